// The bank's payments and collections chip by chip, the split of a series
// and the end of a Black Jack game with its history record.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "betting/Banca.h"
#include "betting/RepartoFichas.h"
#include "betting/SeparaSerie.h"
#include "platform/Sonido.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Historico.h"
#include "table/Mensajes.h"
#include "tests/ApuestasPrueba.h"
#include "tests/BancaPrueba.h"
#include "tests/CarpetaPrueba.h"

namespace {

using prueba::DineroCuadra;
using prueba::DineroEnMesa;
using prueba::PonFichas;

// Fixture for the bank's money moves: a Black Jack table of 4 seats with the bank in seat 2. The
// total is taken after seat 2 gets its 1000, so every DineroCuadra(total) checks that no move
// creates or loses money.
class Banca_ : public prueba::ApuestasPrueba {
 protected:
  void SetUp() override {
    ApuestasPrueba::SetUp();
    Juego(kJuegoBlackJack, 4);
    RepartirFichasJugador(2, 1000);
    total = DineroEnMesa();
  }
  void TearDown() override {
    // Drops the sound hook EscuchaLlegadas may have installed, so no later test keeps a listener
    // bound to this fixture's shared counters.
    plataforma::PonSonidoDePrueba({});
    ApuestasPrueba::TearDown();
  }

  // At every chip landing, how much the seat's funds rose since the last one.
  void EscuchaLlegadas(int p) {
    // Both are shared because the hook copies its captures and its call operator is const: the
    // test reads the same vector through registroLlegadas, and the last value must change from one
    // landing to the next.
    auto llegadas = std::make_shared<std::vector<int>>();
    auto antes = std::make_shared<int>(ValorFichas(p));
    plataforma::PonSonidoDePrueba([=](int id, bool) {
      // Only chip sounds mark a landing; each one records the rise in funds since the previous
      // landing, e.g. 50 then 20 while 87 is paid.
      if (id != SonidoFicha) return;
      llegadas->push_back(ValorFichas(p) - *antes);
      *antes = ValorFichas(p);
    });
    registroLlegadas = llegadas;
  }

  int total = 0;
  std::shared_ptr<std::vector<int>> registroLlegadas;
};

// Whether seat p's chips are its funds split with change, as every move leaves them.
bool PilasCanonicas(int p) {
  // Re-splits the seat's funds with RepartirFichasJugador and compares the piles with the saved
  // ones. It then puts the saved piles back, so the check itself never changes the table.
  const Tabla<int, 7> ahora = Fichas[p];
  RepartirFichasJugador(p, ValorFichas(p));
  const bool canonicas = Fichas[p] == ahora;
  Fichas[p] = ahora;
  return canonicas;
}

// 87 is paid as 50+20+10+5+2, one chip per landing and the largest first; paying 0 lands no chip
// at all.
TEST_F(Banca_, PagarOchentaYSieteDeMayorAMenor) {
  const int banca = ValorFichas(2);
  const int jugador = ValorFichas(4);
  EscuchaLlegadas(4);
  BancaPagaJugador(4, 87);
  EXPECT_EQ(*registroLlegadas, (std::vector<int>{50, 20, 10, 5, 2}));
  EXPECT_EQ(ValorFichas(2), banca - 87);
  EXPECT_EQ(ValorFichas(4), jugador + 87);
  EXPECT_TRUE(PilasCanonicas(2));
  EXPECT_TRUE(PilasCanonicas(4));
  EXPECT_TRUE(DineroCuadra(total));
  // Nothing for nothing.
  registroLlegadas->clear();
  BancaPagaJugador(4, 0);
  EXPECT_TRUE(registroLlegadas->empty());
}

TEST_F(Banca_, ElSeguroQuedaEnElSitioHastaSuPropioCobro) {
  // Bet 10, then insurance 5.
  PonFichas(4, 1, 2, {4});
  PonFichas(4, 1, 5, {3});
  ASSERT_TRUE(DineroCuadra(total));
  const int banca = ValorFichas(2);
  const int jugador = ValorFichas(4);

  // The bank, seat 2, takes the stake of 10. The insurance chip stays in series 1, and
  // ApuestaTotal still counts its 5.
  CobraApuestaJugador(4, 2, kCobraApuesta);
  EXPECT_EQ(ValorFichas(2), banca + 10);
  EXPECT_EQ(FichasApostadas[4][1], std::vector<int>{3});
  EXPECT_EQ(ApuestaTotal(4, 1), 5);
  EXPECT_TRUE(DineroCuadra(total));

  // The insurance goes back to seat 4 itself, and this empties the series. Its spot on the felt is
  // then painted over with the table's green.
  CobraApuestaJugador(4, 4, kCobraSeguro);
  EXPECT_EQ(ValorFichas(4), jugador + 5);
  EXPECT_TRUE(FichasApostadas[4][1].empty());
  EXPECT_EQ(ApuestaTotal(4, 1), 0);
  EXPECT_TRUE(DineroCuadra(total));
  EXPECT_EQ(prueba::Tapete().pixel(XFichas[14][1] + 16, YFichas[14][1] + 16), kVerdeMesa);
}

TEST_F(Banca_, ElSeguroSeCobraAntesQueLaApuestaDeLaMismaSerie) {
  // The settlement's own order: insurance first (mode 2), then the stake.
  PonFichas(4, 1, 2, {5, 1});
  PonFichas(4, 1, 5, {4, 1});
  const int banca = ValorFichas(2);
  // With the insurance taken first, the bank gains its 10+1 and the stake's chips {5, 1} stay
  // where they are until their own collection.
  CobraApuestaJugador(4, 2, kCobraSeguro);
  EXPECT_EQ(ValorFichas(2), banca + 11);
  EXPECT_EQ(FichasApostadas[4][1], (std::vector<int>{5, 1}));
  CobraApuestaJugador(4, 4, kCobraApuesta);
  EXPECT_TRUE(FichasApostadas[4][1].empty());
  EXPECT_TRUE(DineroCuadra(total));
}

TEST_F(Banca_, TodoDeLaUltimaFichaALaPrimera) {
  PonFichas(4, 1, 2, {5, 1, 1, 1});
  EscuchaLlegadas(2);
  CobraApuestaJugador(4, 2, kCobraTodo);
  // Chips land from the last placed to the first: 1, 1 and 1, then 20, making the 23 staked.
  EXPECT_EQ(*registroLlegadas, (std::vector<int>{1, 1, 1, 20}));
  EXPECT_TRUE(FichasApostadas[4][1].empty());
  EXPECT_EQ(ApuestaTotal(4, 1), 0);
  EXPECT_TRUE(PilasCanonicas(2));
  EXPECT_TRUE(DineroCuadra(total));
  EXPECT_EQ(prueba::Tapete().pixel(XFichas[14][1] + 16, YFichas[14][1] + 16), kVerdeMesa);
}

TEST_F(Banca_, SinFichasRegistradasSoloSeBorranLasFilasDelModo) {
  struct Caso {
    int modo;
    Tabla<int, 6> quedan;
  };
  // Apuestas holds amounts with no chips recorded behind them. Each mode zeroes only its own rows:
  // the insurance mode clears row 5's 2, the stake mode clears 8 and 4, and all clears everything.
  // Fichas is unchanged in every case.
  for (const Caso& c :
       {Caso{kCobraTodo, {0, 0, 0, 0, 0, 0}}, Caso{kCobraSeguro, {0, 0, 8, 4, 0, 0}},
        Caso{kCobraApuesta, {0, 0, 0, 0, 0, 2}}}) {
    Apuestas[3][1] = {0, 0, 8, 4, 0, 2};
    const Tabla<int, 5, 7> fichas = Fichas;
    CobraApuestaJugador(3, 2, c.modo);
    EXPECT_EQ(Apuestas[3][1], c.quedan) << "modo " << c.modo;
    EXPECT_EQ(Fichas, fichas) << "modo " << c.modo;
  }
}

TEST_F(Banca_, LaApuestaPerdidaDejaLaCaraTriste) {
  PonFichas(1, 1, 2, {4});
  // The test expects two loss sounds and a sad face drawn where seat 1's chips stood.
  SenalaApuestaPerdida(1);
  EXPECT_EQ(sonidos->Cuantos(SonidoPerdida), 2);
  EXPECT_EQ(prueba::Tapete().pixel(XFichas[11][1] + 16, YFichas[11][1] + 16), prueba::kCaraTriste);
}

// ---------------------------------------------------------------- the split

class Separa_ : public Banca_ {
 protected:
  // Seat 4's series 1 holds the two cards given.
  static void Mano(int n1, int n2) {
    // Seat 4 becomes the current player with a single series of two face-up cards, in different
    // suits, numbered n1 and n2.
    JugadorActual = 4;
    SerieActual = 1;
    NumSeries[4] = 1;
    Cartas[4][1][1] = {0, 1, n1, kCaraVista, 0, 0};
    Cartas[4][1][2] = {0, 3, n2, kCaraVista, 0, 0};
    NumCartas[4][1] = 2;
  }
};

// The funds are 60 and 10 is staked, which leaves 50. The split stakes another 10 on series 2 from
// the player's own funds, leaving 40. The moved card keeps its suit, and the slot it left reads
// suit 0.
TEST_F(Separa_, ParDeAsesConApuestaDeDiezYFondosDeCincuenta) {
  RepartirFichasJugador(4, 60);
  PonFichas(4, 1, 2, {4});
  total = DineroEnMesa();
  Mano(1, 1);
  AbrirPosible = true;
  SeparaSerie();
  EXPECT_EQ(NumSeries[4], 2);
  EXPECT_EQ(SerieActual, 1);
  EXPECT_EQ(NumCartas[4][1], 1);
  EXPECT_EQ(NumCartas[4][2], 1);
  EXPECT_EQ(Cartas[4][1][1][kCampoNumero], 1);
  EXPECT_EQ(Cartas[4][2][1][kCampoNumero], 1);
  EXPECT_EQ(Cartas[4][2][1][kCampoPalo], 3);
  EXPECT_EQ(Cartas[4][1][2][kCampoPalo], 0);
  EXPECT_EQ(Apuestas[4][2][2], 10);
  EXPECT_EQ(ValorFichas(4), 40);
  EXPECT_EQ(FichasApostadas[4][2], FichasApostadas[4][1]);
  EXPECT_FALSE(AbrirPosible);
  EXPECT_TRUE(DineroCuadra(total));
}

// 75 less the bet of 10 and the insurance of 5 leaves 60. The new series copies both, 15 in all,
// which leaves 45.
TEST_F(Separa_, TrasElSeguroLaNuevaSeriePagaApuestaYSeguro) {
  RepartirFichasJugador(4, 75);
  PonFichas(4, 1, 2, {4});
  PonFichas(4, 1, 5, {3});
  total = DineroEnMesa();
  Mano(8, 8);
  SeparaSerie();
  EXPECT_EQ(Apuestas[4][2][5], 5);
  EXPECT_EQ(ValorFichas(4), 45);
  EXPECT_TRUE(DineroCuadra(total));
}

// 27 less 15 staked leaves 12. The split needs 15 more, so it is refused and the funds, series and
// cards stay as they were.
TEST_F(Separa_, SeNiegaSiLosFondosNoCubrenTodaLaApuesta) {
  // Funds of 12 cover the bet of 10, not bet and insurance (15).
  RepartirFichasJugador(4, 27);
  PonFichas(4, 1, 2, {4});
  PonFichas(4, 1, 5, {3});
  Mano(8, 8);
  AbrirPosible = true;
  SeparaSerie();
  EXPECT_EQ(NumSeries[4], 1);
  EXPECT_EQ(NumCartas[4][1], 2);
  EXPECT_EQ(ValorFichas(4), 12);
}

// Four series is the limit, so a split from there changes nothing.
TEST_F(Separa_, NoHayQuintaSerie) {
  Mano(12, 13);
  NumSeries[4] = 4;
  SeparaSerie();
  EXPECT_EQ(NumSeries[4], 4);
  EXPECT_EQ(NumCartas[4][1], 2);
}

// In Siete y Media a split moves no chips and no stakes. The face-down first card ends face up,
// and so does the card moved to series 2.
TEST_F(Separa_, EnSieteYMediaNoSeMueveDinero) {
  CodigoJuego = kJuegoSieteYMedia;
  PonFichas(4, 1, 2, {4});
  const Tabla<int, 5, 7> fichas = Fichas;
  const Tabla<int, 5, 5, 6> apuestas = Apuestas;
  Mano(5, 5);
  // The first card was dealt face down.
  Cartas[4][1][1][kCampoCara] = kCaraDorso;
  SeparaSerie();
  EXPECT_EQ(NumSeries[4], 2);
  EXPECT_EQ(Fichas, fichas);
  EXPECT_EQ(Apuestas, apuestas);
  EXPECT_EQ(Cartas[4][1][1][kCampoCara], kCaraVista);
  EXPECT_EQ(Cartas[4][2][1][kCampoCara], kCaraVista);
}

// ---------------------------------------------------------------- the end of a game

class FinalBJ_ : public Banca_ {
 protected:
  // A new empty folder becomes the work folder, so the history file is written there.
  // PartidaEnCurso starts true so the tests can see the end of the game clear it.
  void SetUp() override {
    Banca_::SetUp();
    carpeta = prueba::CarpetaNuevaDePrueba();
    CarpetaTrabajo = carpeta.string();
    RestoInicial = 100;
    PartidaEnCurso = true;
    Nombres[2] = "Banca";
  }
  void TearDown() override {
    std::filesystem::remove_all(carpeta);
    Banca_::TearDown();
  }
  // Answers the history question with `si`, records every title.
  void Responde(bool si) {
    // Records every message. Yes/No questions get `si`, and any other message is answered Salir.
    DesviaMensajes(
        [this, si](const std::string& titulo, const std::string& texto, int lineas, int botones) {
          mensajes.push_back({titulo, texto, lineas, botones});
          if (botones == kBotonesSiNo) return si ? BotonMensaje::Si : BotonMensaje::No;
          return BotonMensaje::Salir;
        });
  }
  std::filesystem::path carpeta;
};

// The bank's own funds choose the text: at 0 the bank has run out, at 5 the players have.
TEST_F(FinalBJ_, LosDosTextosDelFinal) {
  RepartirFichasJugador(2, 0);
  EXPECT_EQ(TextoFinalPartidaBJ(), "La banca se ha quedado sin fondos");
  RepartirFichasJugador(2, 5);
  EXPECT_EQ(TextoFinalPartidaBJ(), "Todos los jugadores se han quedado sin fondos");
}

// The record stores names padded to nine characters and values right-aligned in five. The seats
// with no funds are listed as losers, and the bank comes after seat 1.
TEST_F(FinalBJ_, SiAnadeUnRegistroConLosQueTienenFondos) {
  RepartirFichasJugador(1, 0);
  RepartirFichasJugador(2, 0);
  RepartirFichasJugador(3, 250);
  RepartirFichasJugador(4, 150);
  Responde(true);
  FinalPartidaBJ();
  ASSERT_EQ(mensajes.size(), 2u);
  EXPECT_EQ(mensajes[0].titulo, "Final de Partida");
  EXPECT_EQ(mensajes[0].texto, "La banca se ha quedado sin fondos");
  EXPECT_EQ(mensajes[1].texto, "¿Se actualiza el Histórico de partidas?");
  const std::vector<RegistroHistorico> historia = LeeHistorico(kJuegoBlackJack);
  ASSERT_EQ(historia.size(), 1u);
  EXPECT_EQ(historia[0].Ganadores[1], "Jugador3 ");
  EXPECT_EQ(historia[0].ValoresGanadores[1], "  150");
  EXPECT_EQ(historia[0].Ganadores[2], "Jugador4 ");
  EXPECT_EQ(historia[0].Perdedores[1], "Jugador1 ");
  EXPECT_EQ(historia[0].Perdedores[2], "Banca    ");
  EXPECT_EQ(historia[0].Modalidad, "1");
  EXPECT_FALSE(PartidaEnCurso);
}

TEST_F(FinalBJ_, NoDejaElHistoricoIntacto) {
  const auto ruta = carpeta / NombreFicheroHistorico(kJuegoBlackJack);
  // The history file holds one 180-byte line. Answering No leaves it byte for byte as it was, and
  // the game still ends.
  prueba::EscribeBytes(ruta, std::string(180, 'x') + "\r\n");
  const std::string antes = prueba::LeeBytes(ruta);
  Responde(false);
  FinalPartidaBJ();
  EXPECT_EQ(prueba::LeeBytes(ruta), antes);
  EXPECT_FALSE(PartidaEnCurso);
}

}  // namespace
