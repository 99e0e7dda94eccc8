// The end of a Siete y media hand on tables laid out by hand: who sings, the
// summary, the bank paying and collecting every live series with its chips,
// the change of bank with its texts, the hand record, and the results as the
// summary and the record write them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/Apuestas.h"
#include "betting/Banca.h"
#include "betting/FinalSiete.h"
#include "betting/ManoApuestas.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "state/Tablas.h"
#include "table/Continuar.h"
#include "table/Fichas.h"
#include "table/Mensajes.h"
#include "tests/SietePrueba.h"

namespace {

// One message caught by the redirected message hook: its title, its text and the line count it was
// given.
struct Aviso {
  std::string titulo;
  std::string texto;
  int lineas = 0;
};

// The bank is seat 2 and seat 3 starts: the order of play is 3, 4, 1.
class FinalSiete : public prueba::SietePrueba {
 protected:
  void SetUp() override {
    SietePrueba::SetUp();
    LlenaTablasFijas();
    // Each message is stored in order and answered with Salir, so no dialog waits on a user; the
    // fourth argument is ignored.
    DesviaMensajes([this](const std::string& titulo, const std::string& texto, int lineas, int) {
      avisos.push_back({titulo, texto, lineas});
      return BotonMensaje::Salir;
    });
    // The wait after the settlement ends as soon as it opens.
    PonAlEsperarUsuario([] { EsperandoUsuario = false; });
    PartidaEnCurso = true;
    ManoEnCurso = true;
    NumeroMano = 1;
    // The table is refilled with empty records; the hand just settled is read back from index 1 by
    // Registro.
    RegistroManos.assign(kRegistrosManos, RegistroMano{});
    ApuestaMaxima = 100;
    JugadorBanca = 2;
    JugadorMano = 3;
    // Cleared because Serie and the tests mark busts in it by hand, and a mark left over would
    // change who wins.
    SePaso = {};
    // Every seat starts with 100 in chips, so the expected funds below are 100 plus or minus the
    // stakes.
    for (int p = 1; p <= 4; ++p) RepartirFichasJugador(p, 100);
  }
  void TearDown() override {
    // The hooks set in SetUp are removed again, so later tests get the normal wait and normal
    // messages.
    PonAlEsperarUsuario({});
    DesviaMensajes({});
    ReiniciaTablas();
    SietePrueba::TearDown();
  }

  // The funds of the hand's start are taken here: call before the stakes.
  static void Empieza() {
    GuardaInicioMano();
    Fase = 2;
  }

  // Series `serie` of the seat with these cards and this stake placed chip by chip.
  static void Serie(int jugador, int serie, const std::string& cartas, int apuesta) {
    // The seat and series are made current before the stake is placed. A total above 7.5 is marked
    // bust; "2 5" counts 7 and is not.
    Pon(jugador, serie, cartas);
    JugadorActual = jugador;
    SerieActual = serie;
    ApuestaAutomatica(jugador, apuesta);
    if (ValorMano(jugador, serie) > 7.5F) SePaso[jugador][serie] = true;
  }

  static int Dinero() {
    // Chips in hand plus every stake on every series of the four seats; the settlement only moves
    // money between them, so this sum must not change.
    int suma = 0;
    for (int q = 1; q <= 4; ++q) {
      suma += ValorFichas(q);
      for (int s = 1; s <= 4; ++s) suma += ApuestaTotal(q, s);
    }
    return suma;
  }

  bool Termina() {
    // Runs the settlement and then checks two rules: the money is the same, and no stake is left
    // on any series. The result says whether the game goes on.
    Fase = 4;
    const int antes = Dinero();
    const bool sigue = FinalJugadaSiete();
    EXPECT_EQ(Dinero(), antes);
    for (int q = 1; q <= 4; ++q) {
      for (int s = 1; s <= 4; ++s) EXPECT_EQ(ApuestaTotal(q, s), 0) << q << "/" << s;
    }
    return sigue;
  }

  const RegistroMano& Registro() const { return RegistroManos[1]; }

  std::vector<Aviso> avisos;
};

TEST_F(FinalSiete, UnEmpateEsDeLaBanca) {
  // Seat 3's 6 ties the bank's 6 and loses, while seat 4's 7 wins, so the bank ends at 100 + 10 -
  // 10 and its net Importe is 0.
  Empieza();
  Serie(3, 1, "6* ", 10);
  Serie(4, 1, "2 5", 10);
  Pon(2, 1, "6");
  EXPECT_TRUE(Termina());
  EXPECT_EQ(ValorFichas(3), 90);
  EXPECT_EQ(ValorFichas(4), 110);
  EXPECT_EQ(ValorFichas(2), 100);
  EXPECT_EQ(Registro().Gana[3][1], 0);
  EXPECT_EQ(Registro().Gana[4][1], 1);
  EXPECT_EQ(Registro().Gana[2][1], 0);
  EXPECT_EQ(Registro().Importe, 0);
  EXPECT_FALSE(CambioBanca);
  ASSERT_EQ(avisos.size(), 1U) << "only the summary";
}

TEST_F(FinalSiete, ElCantorCobraDobleCadaSerieGanadaYTomaLaBanca) {
  // The winning series are paid double: 7.5 gets 2 × 10 and "6 1" gets 2 × 15, while "2 1" loses
  // 5. The bank pays 50 and takes 15, so its net is -35.
  Empieza();
  Serie(3, 1, "7 S", 10);
  Serie(3, 2, "6 1", 15);
  Serie(3, 3, "2 1", 5);
  Serie(4, 1, "3", 10);
  Pon(2, 1, "6");
  EXPECT_TRUE(Termina());
  EXPECT_EQ(CantoSieteYMedia, 3);
  EXPECT_TRUE(CambioBanca);
  EXPECT_EQ(ValorFichas(3), 100 + 20 + 30 - 5);
  EXPECT_EQ(ValorFichas(2), 100 - 50 + 5 + 10);
  EXPECT_EQ(Registro().Importe, -35);
  EXPECT_EQ(Registro().Gana[2][1], 0);
  ASSERT_EQ(avisos.size(), 2U);
  EXPECT_EQ(avisos[1].titulo, "Final de la mano");
  EXPECT_EQ(avisos[1].texto, "Ha cantado siete y media Jugador3." + SaltoLinea +
                                 "Es el nuevo jugador banca" + SaltoLinea);
  EXPECT_EQ(avisos[1].lineas, 2);
}

TEST_F(FinalSiete, ElCantorEmpatadoConLaBancaEnSieteYMediaPierdeYNoTomaLaBanca) {
  // The bank keeps a tie even at seven and a half: the singer loses 10, and the bank does not
  // change hands.
  Empieza();
  Serie(3, 1, "7 S", 10);
  Pon(2, 1, "7 C");
  EXPECT_TRUE(Termina());
  EXPECT_EQ(ValorFichas(3), 90);
  EXPECT_EQ(ValorFichas(2), 110);
  EXPECT_EQ(Registro().Gana[2][1], 1);
  EXPECT_FALSE(CambioBanca);
  EXPECT_EQ(avisos.size(), 1U);
}

TEST_F(FinalSiete, LaSieteYMediaTapadaNoCantaYLaVistaDeDespuesSi) {
  // The face-down 7* S does not sing and is paid once (+10). Seat 4's face-up 6 C 1 sings and is
  // paid double (+20), so it takes the bank.
  Empieza();
  Serie(3, 1, "7* S", 10);
  Serie(4, 1, "6 C 1", 10);
  Pon(2, 1, "5");
  EXPECT_TRUE(Termina());
  EXPECT_EQ(CantoSieteYMedia, 4);
  EXPECT_EQ(ValorFichas(3), 110);
  EXPECT_EQ(ValorFichas(4), 120);
  ASSERT_EQ(avisos.size(), 2U);
  EXPECT_EQ(avisos[1].texto,
            "Jugador4, has cantado siete y media. Eres el nuevo jugador banca. " + SaltoLinea);
  // Every first series ends face up.
  EXPECT_EQ(Cartas[3][1][1][kCampoTapada], 0);
}

TEST_F(FinalSiete, LaBancaPasadaPagaPorOrdenHastaQuedarseSinFondos) {
  // The bust bank holds only 15 and pays in play order: seat 3 gets 10, seat 4 gets the last 5,
  // and seat 1 only gets its stake back. Each of them still counts as a win.
  RepartirFichasJugador(2, 15);
  Empieza();
  Serie(3, 1, "3", 10);
  Serie(4, 1, "4", 10);
  Serie(1, 1, "5", 10);
  Pon(2, 1, "7 5");
  SePaso[2][1] = true;
  EXPECT_TRUE(Termina());
  EXPECT_EQ(ValorFichas(3), 110);
  EXPECT_EQ(ValorFichas(4), 105);
  EXPECT_EQ(ValorFichas(1), 100);
  EXPECT_EQ(ValorFichas(2), 0);
  EXPECT_EQ(Registro().Importe, -15);
  for (int q : {1, 3, 4}) EXPECT_EQ(Registro().Gana[q][1], 1) << q;
  // The broke bank passes to the next seat with funds, named.
  EXPECT_TRUE(CambioBanca);
  EXPECT_EQ(CantoSieteYMedia, 3);
  ASSERT_EQ(avisos.size(), 2U);
  EXPECT_EQ(avisos[1].texto, SaltoLinea +
                                 "Como el banquero se ha quedado sin fondos, Jugador3 es el nuevo "
                                 "jugador banca." +
                                 SaltoLinea);
  EXPECT_EQ(avisos[1].lineas, 4);
}

TEST_F(FinalSiete, LaBancaSinFondosPasaAlAsientoCuatroEnSegundaPersona) {
  // Seat 3 has no funds, so the bank skips it and goes to seat 4, and the text speaks to seat 4
  // directly.
  RepartirFichasJugador(2, 5);
  RepartirFichasJugador(3, 0);
  Empieza();
  Serie(4, 1, "4", 5);
  Pon(2, 1, "3");
  EXPECT_TRUE(Termina());
  EXPECT_EQ(CantoSieteYMedia, 4);
  ASSERT_EQ(avisos.size(), 2U);
  EXPECT_EQ(avisos[1].texto, SaltoLinea +
                                 "Jugador4, como el banquero se ha quedado sin fondos, eres el "
                                 "nuevo jugador banca. " +
                                 SaltoLinea);
}

TEST_F(FinalSiete, ResumenYRegistroDeTresSeries) {
  // The summary lists the series in play order (3, 4) and then the bank; seat 1, with no cards, is
  // left out.
  Empieza();
  Serie(3, 1, "S", 5);
  Serie(3, 2, "7 S", 5);
  Serie(3, 3, "5 4", 5);
  // The bust series' stake went to the bank during the play.
  SerieActual = 3;
  CobraApuestaJugador(3, 2, kCobraTodo);
  Serie(4, 1, "3 S", 5);
  Pon(2, 1, "3");
  Pon(1, 1, "");
  EXPECT_TRUE(Termina());
  ASSERT_GE(avisos.size(), 1U);
  EXPECT_EQ(avisos[0].titulo, "Final de la mano");
  EXPECT_EQ(avisos[0].texto, "Jugador3 / 1 : Media" + SaltoLinea + "Jugador3 / 2 : Siete y media" +
                                 SaltoLinea + "Jugador3 / 3 : Se ha pasado" + SaltoLinea +
                                 "Jugador4 : Tres y media" + SaltoLinea + "Jugador2 : Tres" +
                                 SaltoLinea);
  EXPECT_EQ(avisos[0].lineas, 5);
  // Texto1 holds the first two series, each padded to 7 characters and a space, 15 in all; the
  // third goes to Texto2. Cuenta is 1 even for a seat with no cards.
  EXPECT_EQ(Registro().Texto1[3], "Media  7 y 1/2 ");
  EXPECT_EQ(Registro().Texto2[3], "Se pasó" + std::string(8, ' '));
  EXPECT_EQ(Registro().Cuenta[3], 3);
  EXPECT_EQ(Registro().Texto1[4], "3 y 1/2" + std::string(8, ' '));
  EXPECT_EQ(Registro().Texto1[1], std::string(15, ' '));
  EXPECT_EQ(Registro().Texto1[2], "3" + std::string(14, ' '));
  EXPECT_EQ(Registro().Cuenta[1], 1);
  EXPECT_EQ(Registro().Gana[3][1], 0);
  EXPECT_EQ(Registro().Gana[3][2], 1);
  EXPECT_EQ(Registro().Gana[4][1], 1);
}

TEST_F(FinalSiete, ResultadosEscritos) {
  struct Caso {
    float total;
    const char* resumen;
    const char* registro;
  };
  // Half points are written as "y media" or "1/2", and any total above 7.5 reads as a bust, 12.5
  // as well.
  for (const Caso& c :
       {Caso{0.5F, "Media", "Media"}, Caso{1, "Una", "1"}, Caso{1.5F, "Una y media", "1 y 1/2"},
        Caso{7, "Siete", "7"}, Caso{7.5F, "Siete y media", "7 y 1/2"},
        Caso{8, "Se ha pasado", "Se pasó"}, Caso{12.5F, "Se ha pasado", "Se pasó"}}) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(ResultadoResumenSiete(c.total), c.resumen);
    EXPECT_EQ(ResultadoRegistroSiete(c.total), c.registro);
  }
}

TEST_F(FinalSiete, ElUltimoConFondosGanaLaPartida) {
  // The bank collects the last player's whole stake.
  RepartirFichasJugador(1, 0);
  RepartirFichasJugador(3, 0);
  RepartirFichasJugador(4, 10);
  Empieza();
  Serie(4, 1, "3", 10);
  Pon(2, 1, "5");
  EXPECT_FALSE(Termina());
  EXPECT_EQ(GanadorPartida, 2);
  EXPECT_FALSE(PartidaEnCurso);
  bool anunciada = false;
  for (const Aviso& a : avisos) anunciada = anunciada || a.titulo == "Final de Partida";
  EXPECT_TRUE(anunciada);
}

}  // namespace
