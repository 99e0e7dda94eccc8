// The end of a Póker hand at the showdown: places and ties, the message
// "Final de la mano" with its lines, the hand record, and the chips paid.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "betting/EstadoPoker.h"
#include "betting/JuegaPoker.h"
#include "betting/ResuelveManoPoker.h"
#include "tests/PokerGuionado.h"

namespace {

using prueba::PokerGuionado;

// A fixture on PokerGuionado for showdowns. Resuelve deals the given hands and funds with a stake
// of 10 each, names the seats, counts who is still in the hand, answers the one wait with Continue
// and requires ResuelveMano to finish the hand. FinalDeMano then picks the showdown message out of
// the recorded notices.
class Resolucion_ : public PokerGuionado {
 protected:
  // The showdown of these hands with equal stakes of `ante`, Continue at its wait.
  void Resuelve(const std::array<std::string, 5>& manos,
                std::array<int, 5> fondos = {0, 100, 100, 100, 100}) {
    // The cases of one test call Resuelve in a loop, so earlier notices are dropped; otherwise
    // FinalDeMano would find the previous case's message first.
    avisos.clear();
    Mano(manos, fondos, 10);
    // Seat 1 is JugA and seat 4 JugD, the names the expected message lines use.
    for (int p = 1; p <= 4; ++p) Nombres[p] = std::string("Jug") + static_cast<char>('A' + p - 1);
    CuentaJugadoresEnMano();
    // A single scripted "c" covers the showdown's one wait. An empty script ends the game instead,
    // and ResuelveMano then returns false, as the last test of this fixture shows.
    guion = {"c"};
    ASSERT_TRUE(ResuelveMano());
  }
  // Returns the first notice titled "Final de la mano", or nullptr. The pointer is into avisos and
  // holds only until avisos is next cleared.
  const prueba::Aviso* FinalDeMano() const {
    for (const auto& a : avisos) {
      if (a.titulo == "Final de la mano") return &a;
    }
    return nullptr;
  }
};

// Straights to the As in four suits tie; lower hands for the others.
constexpr const char* kEscalera[] = {"", "A1 K2 Q3 J4 T1", "A2 K3 Q4 J1 T2", "A3 K4 Q1 J2 T3",
                                     "A4 K1 Q2 J3 T4"};
// As the expected places show, kNada ranks below kPareja, and both rank below each kEscalera.
constexpr const char* kPareja = "21 22 53 74 94";
constexpr const char* kNada = "31 42 63 84 73";

TEST_F(Resolucion_, ElMensajeNombraAlGanadorOALosEmpatados) {
  struct Caso {
    const char* nombre;
    std::array<std::string, 5> manos;
    const char* ultimaLinea;
    int lineas;
    int ganador;
    std::array<int, 5> puestos;
  };
  // Index 0 of manos and puestos is unused. An empty hand is a seat not in the hand and gets place
  // 0. The winner is 0 whenever the hand is tied.
  const Caso casos[] = {
      {"un solo asiento en la mano",
       {"", "", kPareja, "", ""},
       "Ha ganado la mano JugB",
       1,
       2,
       {0, 0, 1, 0, 0}},
      {"el asiento 4 gana solo",
       {"", kNada, kPareja, "", kEscalera[4]},
       "JugD, has ganado la mano. ",
       5,
       4,
       {0, 3, 2, 0, 1}},
      {"empate de dos",
       {"", kEscalera[1], kPareja, kNada, kEscalera[4]},
       "Han empatado la mano JugA y JugD",
       6,
       0,
       {0, 1, 2, 3, 1}},
      {"empate de tres",
       {"", kEscalera[1], kEscalera[2], kEscalera[3], kNada},
       "Han empatado la mano JugA, JugB y JugC",
       6,
       0,
       {0, 1, 1, 1, 2}},
      {"empate de cuatro, con una línea más",
       {"", kEscalera[1], kEscalera[2], kEscalera[3], kEscalera[4]},
       "Han empatado la mano JugA, JugB, JugC y JugD",
       7,
       0,
       {0, 1, 1, 1, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Resuelve(c.manos);
    const prueba::Aviso* aviso = FinalDeMano();
    ASSERT_NE(aviso, nullptr);
    const std::string& texto = aviso->texto;
    // Takes what follows the last line break, or the whole text when there is none.
    EXPECT_EQ(texto.substr(texto.rfind('\n') == std::string::npos ? 0 : texto.rfind('\n') + 1),
              c.ultimaLinea);
    EXPECT_EQ(aviso->lineas, c.lineas);
    EXPECT_EQ(GanadorMano, c.ganador);
    for (int p = 1; p <= 4; ++p)
      EXPECT_EQ(PuestoJugador[p], c.puestos[static_cast<std::size_t>(p)]);
    EXPECT_FALSE(ManoEnCurso);
  }
}

TEST_F(Resolucion_, ElMensajeListaCadaManoAntesDelGanador) {
  Resuelve({"", kNada, kPareja, "", kEscalera[4]});
  const prueba::Aviso* aviso = FinalDeMano();
  ASSERT_NE(aviso, nullptr);
  // rfind with position 0 is a prefix test: the listing starts with seat 1's line.
  EXPECT_EQ(aviso->texto.rfind("JugA : ", 0), 0U);
  EXPECT_NE(aviso->texto.find(SaltoLinea + "JugB : Pareja de Doses" + SaltoLinea),
            std::string::npos)
      << aviso->texto;
  // A blank line, two breaks in a row, separates the hand listing from the winner's line.
  EXPECT_NE(aviso->texto.find(SaltoLinea + SaltoLinea + "JugD, has"), std::string::npos);
}

// The pot is 30, the stakes of seats 1, 2 and 4. Seat 1 keeps its stake in the pot but loses its
// cards, so only seats 2 and 4 are placed.
TEST_F(Resolucion_, ElRegistroGuardaPuestosJugadasYCartasYElBoteSePaga) {
  // Seat 3 is out of the game (no funds, no stake); seat 1 folded after its ante.
  Mano({"", kNada, kPareja, "", kEscalera[4]}, {0, 100, 100, 0, 100}, 10);
  // The cards are cleared before CuentaJugadoresEnMano, so that seat 1 counts as out of the hand
  // when it is counted.
  for (int k = 1; k <= 5; ++k) Cartas[1][1][k] = {};
  NumCartas[1][1] = 0;
  CuentaJugadoresEnMano();
  guion = {"c"};
  ASSERT_TRUE(ResuelveMano());
  // The record is written from what ResuelveMano left, so it must come after it.
  AnotaRegistroMano();
  const RegistroMano& r = RegistroManos[1];
  EXPECT_EQ(r.Importe, 30);
  const int puestos[] = {0, 0, 2, 0, 1};
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(r.Gana[p][1], puestos[p]) << "asiento " << p;
  EXPECT_EQ(r.Texto1[1], "");
  EXPECT_EQ(r.Texto1[2], "Pareja");
  EXPECT_EQ(r.Texto2[2], "2 2 9 7 5");
  // A seat out of the game shows "----" and no cards, while a folded seat shows an empty text.
  EXPECT_EQ(r.Texto1[3], "----");
  EXPECT_EQ(r.Texto2[3], "");
  EXPECT_EQ(r.Texto1[4], "Escalera");
  EXPECT_EQ(r.Texto2[4], "A K Q J 10");
  // Seat 4's 100 were 50, 20, 2 x 10, 5, 2 x 2, 1; the 30 won come as 20 and 10.
  EXPECT_EQ(ValorFichas(4), 130);
  // By the breakdown above, index 5 counts the 20s (one plus one won) and index 4 the 10s (two
  // plus one won).
  EXPECT_EQ(Fichas[4][5], 2);
  EXPECT_EQ(Fichas[4][4], 3);
  EXPECT_EQ(ValorFichas(0), 0);
  EXPECT_EQ(ValorFichas(2), 100);
}

// With no scripted answer the wait ends the game: nothing is paid and the stakes stay in the pot.
TEST_F(Resolucion_, UnaPartidaNuevaDuranteLaEsperaNoPagaNada) {
  Mano({"", kNada, kPareja, "", kEscalera[4]}, {0, 100, 100, 100, 100}, 10);
  CuentaJugadoresEnMano();
  guion.clear();  // the wait ends the game
  EXPECT_FALSE(ResuelveMano());
  EXPECT_EQ(ValorFichas(0), 30);
}

// Card numbers are written as their symbols: 1, 11, 12 and 13 as A, J, Q and K, 10 as "10", and 91
// as "#".
TEST(CartasOrdenadas, ElRegistroEscribeCadaNumeroComoSuSimbolo) {
  CartasOrdenadas = {};
  const int numeros[] = {13, 13, 9, 7, 3};
  for (int k = 1; k <= 5; ++k) CartasOrdenadas[k][2] = numeros[k - 1];
  EXPECT_EQ(TextoCartasOrdenadas(), "K K 9 7 3");
  const int otros[] = {91, 1, 12, 11, 10};
  for (int k = 1; k <= 5; ++k) CartasOrdenadas[k][2] = otros[k - 1];
  EXPECT_EQ(TextoCartasOrdenadas(), "# A Q J 10");
}

}  // namespace
