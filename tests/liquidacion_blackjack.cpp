// The end of a Black Jack hand on tables of known cards: the bank's draw,
// the summary, the settlement of every series against the bank (naturals,
// insurance, splits, a short bank), the hand record and the end test; and
// the offers a series gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "betting/Apuestas.h"
#include "betting/JuegaBlackJack.h"
#include "betting/ManoApuestas.h"
#include "betting/ReglasBlackJack.h"
#include "betting/RepartoFichas.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Continuar.h"
#include "table/Fichas.h"
#include "tests/ApuestasPrueba.h"
#include "tests/BancaPrueba.h"

namespace {

using prueba::DineroCuadra;
using prueba::DineroEnMesa;
using prueba::PonFichas;

// Fixture: a four-seat Black Jack hand in phase 4. Seat 2 is the bank, seat 3 plays first, and
// every seat holds 100.
class LiquidacionBJ : public prueba::ApuestasPrueba {
 protected:
  void SetUp() override {
    ApuestasPrueba::SetUp();
    Juego(kJuegoBlackJack, 4, 100);
    ASSERT_TRUE(PreparaBaraja());
    // Blank records, so RegistroManos[1] can be read once the hand is settled.
    RegistroManos.assign(kRegistrosManos, RegistroMano{});
    for (int p = 1; p <= 4; ++p) RepartirFichasJugador(p, 100);
    Nombres[2] = "Banca";
    RestoInicial = 100;
    PartidaEnCurso = true;
    NumeroMano = 1;
    JugadorMano = 3;
    // The hand's starting snapshot is taken after the funds are dealt. A test that changes funds
    // has to take it again.
    GuardaInicioMano();
    Fase = 4;
    // Any wait for the user ends at once, so end-of-hand messages don't block.
    PonAlEsperarUsuario([] { EsperandoUsuario = false; });
    NumCartas = {};
    Cartas = {};
  }
  void TearDown() override {
    // The wait callback is removed before the base teardown.
    PonAlEsperarUsuario({});
    ApuestasPrueba::TearDown();
  }

  // Series s of seat p holds the card numbers given.
  static void Serie(int p, int s, const std::vector<int>& numeros) {
    int k = 0;
    for (int n : numeros) {
      ++k;
      Cartas[p][s][k] = {0, 1 + k % 4, n, kCaraVista, 0, 0};
    }
    NumCartas[p][s] = k;
    NumSeries[p] = std::max(NumSeries[p], s);
  }
  // The next cards of the shoe.
  static void Zapato(const std::vector<int>& numeros) {
    // The shoe holds suit 2 and the given numbers from slot 1. SiguienteCarta and CartasRestantes
    // make the bank draw them in order.
    Mazo = {};
    int k = 0;
    for (int n : numeros) {
      ++k;
      Mazo[k][1] = 2;
      Mazo[k][2] = n;
    }
    SiguienteCarta = 1;
    CartasRestantes = k;
  }
  std::vector<std::string> Titulos() const {
    std::vector<std::string> t;
    for (const auto& m : mensajes) t.push_back(m.titulo);
    return t;
  }
  std::string Resumen() const {
    for (const auto& m : mensajes) {
      // The summary is the text of the "Final de la mano" message, or "" if that message was never
      // shown.
      if (m.titulo == "Final de la mano") return m.texto;
    }
    return "";
  }
};

TEST_F(LiquidacionBJ, CadaSerieContraLaBanca) {
  struct Caso {
    const char* nombre;
    std::vector<int> jugador;  // seat 4, one series
    std::vector<int> banca;
    int apuesta;
    int seguro;
    int fondos;  // seat 4 after the settlement
    int gana;
  };
  // The expected totals treat chip 4 as 10 and chip 3 as a 5 insurance. A natural against a
  // three-card 21 pays one and a half times: 5 gives 7.5, paid as 7, so 107. Insurance without the
  // bank's natural loses 10 + 5 (85), and with it the insurance pays 10, offsetting the lost bet
  // (100).
  const std::vector<Caso> casos = {
      {"natural contra natural", {1, 13}, {1, 12}, 10, 0, 100, 0},
      {"21 de tres cartas contra natural", {7, 7, 7}, {10, 1}, 10, 0, 90, 0},
      {"natural contra 21 de tres cartas", {13, 1}, {7, 7, 7}, 5, 0, 107, 1},
      {"seguro con natural de la banca", {10, 9}, {1, 13}, 10, 5, 100, 0},
      {"seguro sin natural de la banca", {10, 9}, {1, 9}, 10, 5, 85, 0},
      {"seguro y natural contra natural", {1, 10}, {1, 13}, 10, 5, 110, 0},
      {"empate a 19", {10, 9}, {9, 10}, 10, 0, 100, 0},
      {"banca pasada", {10, 2}, {10, 6, 8}, 10, 0, 110, 1},
  };
  for (const Caso& c : casos) {
    // Each case re-runs SetUp and TearDown so no stakes or cards carry over.
    SetUp();
    Serie(4, 1, c.jugador);
    Serie(2, 1, c.banca);
    std::vector<int> fichas;
    DesglosaFichas(c.apuesta);
    // DesglosaFichas leaves a count per chip kind in DesgloseFichas. Each kind is inserted that
    // many times, highest kind first.
    for (int k = 6; k >= 1; --k) fichas.insert(fichas.end(), DesgloseFichas[k], k);
    PonFichas(4, 1, 2, fichas);
    if (c.seguro > 0) PonFichas(4, 1, 5, {3});
    const int total = DineroEnMesa();
    const int banca = ValorFichas(2);
    EXPECT_TRUE(FinalManoBlackJack()) << c.nombre;
    EXPECT_EQ(ValorFichas(4), c.fondos) << c.nombre;
    // Seat 4 held 100 in funds and stakes: what it lost the bank won.
    EXPECT_EQ(ValorFichas(2), banca + 100 - c.fondos) << c.nombre;
    EXPECT_EQ(RegistroManos[1].Gana[4][1], c.gana) << c.nombre;
    EXPECT_TRUE(FichasApostadas[4][1].empty()) << c.nombre;
    // The total money on the table must equal the total before the settlement.
    EXPECT_TRUE(DineroCuadra(total)) << c.nombre;
    TearDown();
  }
}

TEST_F(LiquidacionBJ, TrasAbrirUnVeintiunoDeDosCartasNoEsBlackJack) {
  Serie(4, 1, {1, 13});
  Serie(4, 2, {1, 10});
  Serie(2, 1, {10, 12});
  PonFichas(4, 1, 2, {4});
  PonFichas(4, 2, 2, {4});
  EXPECT_TRUE(FinalManoBlackJack());
  // 21 against 20 wins the bet, not one and a half times it.
  EXPECT_EQ(ValorFichas(4), 120);
  EXPECT_EQ(Resumen(), "Jugador4 / 1 : 21\r\nJugador4 / 2 : 21\r\nBanca : 20\r\n");
  // Each series' points start at columns 1 and 8 of a 15-character field.
  EXPECT_EQ(RegistroManos[1].Texto1[4], "21     21      ");
  // Against the bank's natural both lose.
  SetUp();
  Serie(4, 1, {1, 13});
  Serie(4, 2, {1, 10});
  Serie(2, 1, {1, 12});
  PonFichas(4, 1, 2, {4});
  PonFichas(4, 2, 2, {4});
  EXPECT_TRUE(FinalManoBlackJack());
  // Both split 21s lose their 10 to the bank's natural: 80.
  EXPECT_EQ(ValorFichas(4), 80);
}

TEST_F(LiquidacionBJ, LaBancaPideConDieciseisYSePlantaConDiecisieteBlando) {
  struct Caso {
    int primera;
    std::vector<int> zapato;
    int cartas;  // the bank's in the end
    int puntos;
  };
  // 10 + 6 = 16 draws the 5 and reaches 21. As + 6 is a soft 17 and stands on two cards. In 9, 5,
  // 2, 1 the As counts 1 (17), since 11 would bust; the 10 stays in the shoe.
  for (const Caso& c : {Caso{10, {6, 5, 9}, 3, 21}, Caso{1, {6, 9}, 2, 17}, Caso{10, {7, 9}, 2, 17},
                        Caso{9, {5, 2, 1, 10}, 4, 17}}) {
    SetUp();
    // Seat 4 holds a live 18 with a stake, so the bank has someone to draw against.
    Serie(4, 1, {10, 8});
    PonFichas(4, 1, 2, {4});
    Serie(2, 1, {c.primera});
    Zapato(c.zapato);
    FinalManoBlackJack();
    EXPECT_EQ(NumCartas[2][1], c.cartas) << "primera " << c.primera;
    EXPECT_EQ(PuntosSerie(2, 1), c.puntos) << "primera " << c.primera;
    TearDown();
  }
}

TEST_F(LiquidacionBJ, TodosPasadosLaBancaNoPideYElSeguroSeLiquida) {
  // Seat 4 took insurance and went bust: its bet went to the bank then.
  Serie(4, 1, {10, 6, 9});
  SePaso[4][1] = true;
  PonFichas(4, 1, 5, {3});
  Serie(2, 1, {1});
  Zapato({13});
  const int banca = ValorFichas(2);
  EXPECT_TRUE(FinalManoBlackJack());
  // With every player bust the bank draws nothing. Its lone As (11) beats no one, and the
  // insurance chip goes to the bank.
  EXPECT_EQ(NumCartas[2][1], 1);
  EXPECT_EQ(ValorFichas(2), banca + 5);
  EXPECT_TRUE(FichasApostadas[4][1].empty());
  EXPECT_EQ(Resumen(), "Jugador4 : Se ha pasado\r\nBanca : 11\r\n");
  EXPECT_EQ(RegistroManos[1].Texto1[4], "Se pasó        ");
}

TEST_F(LiquidacionBJ, UnaBancaCortaPagaALosPrimerosYLaPartidaAcaba) {
  // Seats 3, 4 and 1 in the order of play, each 20 with 10 staked; the bank
  // holds 15 and goes bust.
  RepartirFichasJugador(2, 15);
  // The snapshot is retaken so it holds the bank's 15, not its 100.
  GuardaInicioMano();
  for (int p : {3, 4, 1}) {
    Serie(p, 1, {10, 13});
    PonFichas(p, 1, 2, {4});
  }
  Serie(2, 1, {10, 6, 12});
  const int total = DineroEnMesa();
  // False means the game cannot go on: the messages follow in order and PartidaEnCurso is cleared.
  EXPECT_FALSE(FinalManoBlackJack());
  EXPECT_EQ(ValorFichas(3), 110);
  // In the order of play the 15 pays 10 to seat 3 and the remaining 5 to seat 4. Seat 1 only gets
  // its stake back, yet all three are recorded as wins.
  EXPECT_EQ(ValorFichas(4), 105);
  EXPECT_EQ(ValorFichas(1), 100);
  EXPECT_EQ(ValorFichas(2), 0);
  for (int p : {1, 3, 4}) EXPECT_EQ(RegistroManos[1].Gana[p][1], 1) << p;
  EXPECT_EQ(RegistroManos[1].Importe, -15);
  EXPECT_TRUE(DineroCuadra(total));
  EXPECT_EQ(Titulos(), (std::vector<std::string>{"Final de la mano", "Final de Partida",
                                                 "Histórico de partidas jugadas"}));
  EXPECT_EQ(mensajes[1].texto, "La banca se ha quedado sin fondos");
  EXPECT_FALSE(PartidaEnCurso);
}

TEST_F(LiquidacionBJ, RegistroDeDosSeries) {
  Serie(4, 1, {10, 8});
  Serie(4, 2, {10, 13});
  PonFichas(4, 1, 2, {4});
  PonFichas(4, 2, 2, {4});
  Serie(2, 1, {10, 9});
  EXPECT_TRUE(FinalManoBlackJack());
  const RegistroMano& r = RegistroManos[1];
  EXPECT_EQ(r.Nombre, "");
  EXPECT_EQ(r.Texto1[4], "18     20      ");
  EXPECT_EQ(r.Texto2[4], std::string(15, ' '));
  EXPECT_EQ(r.Cuenta[4], 2);
  EXPECT_EQ(r.Gana[4][1], 0);
  EXPECT_EQ(r.Gana[4][2], 1);
  EXPECT_EQ(r.Texto1[2], "19             ");
  EXPECT_EQ(r.Texto1[1], std::string(15, ' '));
  // 18 lost and 20 won: the bank ends where it began.
  EXPECT_EQ(r.Importe, 0);
  EXPECT_EQ(r.Gana[2][1], 0);
}

// ---------------------------------------------------------------- the offers

TEST_F(LiquidacionBJ, OfertasDeUnaSerie) {
  struct Caso {
    const char* nombre;
    std::vector<int> mano;
    int banca;
    int fondos;
    int seguro;
    int series;
    bool dobla;
    bool abre;
  };
  const std::vector<Caso> casos = {
      {"11 contra un 6", {5, 6}, 6, 90, 0, 1, true, false},
      {"11 contra un As", {5, 6}, 1, 90, 0, 1, false, false},
      {"10 con fondos por debajo de la apuesta", {4, 6}, 6, 9, 0, 1, false, false},
      {"8", {5, 3}, 6, 90, 0, 1, false, false},
      {"12", {5, 7}, 6, 90, 0, 1, false, false},
      {"dos cincos", {5, 5}, 6, 90, 0, 1, true, true},
      {"reina y rey", {12, 13}, 6, 90, 0, 1, false, true},
      {"cuarta serie", {8, 8}, 6, 90, 0, 4, false, false},
      {"tres cartas", {2, 3, 4}, 6, 90, 0, 1, true, false},
      {"fondos para la apuesta y no para el seguro", {8, 8}, 1, 12, 5, 1, false, false},
      {"fondos para apuesta y seguro", {8, 8}, 1, 15, 5, 1, false, true},
  };
  for (const Caso& c : casos) {
    SetUp();
    Serie(2, 1, {c.banca});
    Serie(4, 1, c.mano);
    NumSeries[4] = c.series;
    // The seat is dealt exactly enough that, once the 10 bet and any insurance are staked, fondos
    // is left in funds.
    RepartirFichasJugador(4, c.fondos + 10 + c.seguro);
    PonFichas(4, 1, 2, {4});
    if (c.seguro > 0) PonFichas(4, 1, 5, {3});
    // Three cards are never a double: only two are.
    EXPECT_EQ(DoblarOfrecido(4, 1), c.dobla && c.mano.size() == 2) << c.nombre;
    // Equal values split, queen with king too, but not into a fourth series. With insurance taken,
    // the split needs funds for the bet plus the insurance: 15 allows it, 12 does not.
    EXPECT_EQ(AbrirOfrecido(4, 1), c.abre) << c.nombre;
    EXPECT_FALSE(AbrirOfrecido(2, 1)) << c.nombre;
    TearDown();
  }
}

TEST_F(LiquidacionBJ, SeguroConFondosDeMediaApuesta) {
  Serie(2, 1, {1});
  Serie(4, 1, {10, 9});
  for (const auto& [apuesta, fondos, ofrecido] : std::vector<std::tuple<int, int, bool>>{
           {10, 5, true}, {10, 4, false}, {15, 7, false}, {15, 8, true}}) {
    Apuestas[4][1][2] = apuesta;
    RepartirFichasJugador(4, fondos);
    EXPECT_EQ(SeguroOfrecido(4), ofrecido) << apuesta << " " << fondos;
  }
  EXPECT_FALSE(SeguroOfrecido(2));
  Serie(2, 1, {10});
  EXPECT_FALSE(SeguroOfrecido(4));
}

TEST_F(LiquidacionBJ, SeriesQueAcabanSinDecision) {
  struct Caso {
    const char* nombre;
    std::vector<int> mano;
    int series;
    int doble;
    bool acaba;
  };
  // Split Ases end once dealt their card, unless it is another As. A double ends with its third
  // card (Apuestas slot 3 holds the double). A three-card 21 also ends.
  for (const Caso& c :
       {Caso{"As abierto con un rey", {1, 13}, 2, 0, true},
        Caso{"As abierto con un 5", {1, 5}, 2, 0, true},
        Caso{"As abierto con otro As", {1, 1}, 2, 0, false},
        Caso{"As y 5 sin abrir", {1, 5}, 1, 0, false},
        Caso{"doblada con su carta", {5, 6, 2}, 1, 10, true},
        Caso{"doblada sin su carta", {5, 6}, 1, 10, false},
        Caso{"21 de tres", {7, 7, 7}, 1, 0, true}, Caso{"20", {10, 13}, 1, 0, false}}) {
    SetUp();
    Serie(4, 1, c.mano);
    NumSeries[4] = c.series;
    Apuestas[4][1][3] = c.doble;
    EXPECT_EQ(SerieSinDecision(4, 1), c.acaba) << c.nombre;
    TearDown();
  }
}

}  // namespace
