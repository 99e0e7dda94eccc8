// The Póker evaluator on hands chosen for each rule: which categories a hand
// holds, their keys, suit, sub-case and the number a joker stands for, and
// the best category, in the full deck and the short ones, with and without
// jokers.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "betting/Evaluador.h"
#include "betting/Recuento.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Tablas.h"
#include "tests/ManoPoker.h"

namespace {

constexpr int kJugador = 2;

class EvaluadorPoker : public PruebaPoker<> {
 protected:
  static void Evalua(int cartas, int comodines, const std::string& mano) {
    PruebaPoker::Evalua(kJugador, cartas, comodines, mano);
  }
};

struct CasoJugada {
  int cartas;
  int comodines;
  const char* mano;
  const int* codigo;          // the category, through its code of that deck
  std::array<int, 5> claves;  // items 1..5
  int palo;                   // item 6
  int subcaso;                // item 7
  int comodin;                // item 8
};

TEST_F(EvaluadorPoker, CategoriasConSusClavesPaloSubcasoYComodin) {
  const CasoJugada casos[] = {
      // Groups; a second joker is never used by a group.
      {52, 0, "A1 A2 K1 K2 Q3", &JugDoblePareja, {1, 13, 12, 0, 0}, 0, 2, 0},
      {52, 0, "A1 A2 K1 K2 Q3", &JugFiguras, {1, 1, 13, 13, 12}, 0, 1, 0},
      {40, 0, "K1 K2 K3 A1 Q4", &JugTrio, {13, 1, 12, 0, 0}, 0, 2, 0},
      {52, 0, "A1 A2 A3 K1 K2", &JugFull, {1, 13, 0, 0, 0}, 0, 1, 0},
      {52, 1, "Q1 Q2 *1 31 32", &JugFull, {12, 3, 0, 0, 0}, 0, 1, 0},
      {52, 1, "71 72 *1 K3 34", &JugTrio, {7, 13, 3, 0, 0}, 0, 3, 0},
      {52, 2, "71 72 *1 *2 K3", &JugTrio, {7, 13, 0, 0, 0}, 0, 3, 0},
      {52, 0, "71 72 73 74 K1", &JugPoker, {7, 13, 0, 0, 0}, 0, 1, 0},
      {52, 2, "71 72 73 *1 *2", &JugPoker, {7, 0, 0, 0, 0}, 0, 2, 0},
      {52, 1, "71 72 73 74 *1", &JugRepoker, {7, 0, 0, 0, 0}, 0, 1, 0},
      // A joker with nothing else made pairs the strongest card.
      {52, 1, "K1 92 73 54 *1", &JugPareja, {13, 9, 7, 5, 0}, 0, 4, 0},
      {52, 1, "91 72 53 34 *1", &JugPareja, {9, 7, 5, 3, 0}, 0, 3, 0},
      {52, 2, "K1 92 73 *2 *1", &JugPareja, {13, 9, 7, 0, 0}, 0, 4, 0},
      {52, 0, "51 52 A3 K4 94", &JugPareja, {5, 1, 13, 9, 0}, 0, 1, 0},
      {52, 0, "A1 92 83 54 24", &JugCartaMayor, {1, 9, 8, 5, 2}, 0, 1, 0},
      {52, 0, "91 82 73 54 24", &JugCartaMayor, {9, 8, 7, 5, 2}, 0, 2, 0},
      // Color: the joker takes the strongest number missing.
      {52, 1, "21 61 T1 K1 *1", &JugColor, {91, 13, 10, 6, 2}, 0, 1, 1},
      {52, 1, "K1 Q1 91 71 *1", &JugColor, {91, 13, 12, 9, 7}, 0, 1, 1},
      {52, 1, "21 61 T1 K1 *1", &JugProyectoColor, {13, 10, 6, 91, 0}, 1, 1, 0},
      {52, 2, "K1 81 31 *1 *2", &JugProyectoColor, {13, 8, 3, 92, 0}, 1, 1, 0},
      // Figuras and its draw: a joker first, as an As.
      {52, 2, "K1 K2 Q3 *1 *2", &JugProyectoFiguras, {92, 13, 13, 12, 91}, 0, 4, 1},
      {52, 2, "K1 K2 Q3 *1 *2", &JugTrio, {13, 12, 0, 0, 0}, 0, 4, 0},
      {52, 1, "*1 A2 K1 K2 J4", &JugFiguras, {91, 1, 13, 13, 11}, 0, 1, 1},
      // Straights: highest card first, no wrap past the As.
      {52, 0, "A1 22 33 44 51", &JugEscalera, {5, 4, 3, 2, 1}, 0, 1, 0},
      {52, 0, "T1 J2 Q3 K4 A1", &JugEscalera, {1, 13, 12, 11, 10}, 0, 1, 0},
      {32, 0, "A1 72 83 94 T1", &JugEscalera, {10, 9, 8, 7, 1}, 0, 1, 0},
      {52, 0, "71 81 91 T1 J1", &JugEscaleraColor, {11, 10, 9, 8, 7}, 1, 1, 0},
      {52, 1, "J1 Q2 K3 A4 *1", &JugEscalera, {1, 13, 12, 11, 91}, 0, 1, 10},
      {52, 1, "51 62 73 84 *1", &JugEscalera, {91, 8, 7, 6, 5}, 0, 1, 9},
      {52, 1, "51 62 83 94 *1", &JugEscalera, {9, 8, 91, 6, 5}, 0, 1, 7},
      // In a short deck a joker right above a low As is the deck's lowest number.
      {32, 1, "A1 *1 82 93 T4", &JugEscalera, {10, 9, 8, 91, 1}, 0, 1, 7},
      {52, 1, "A1 *1 32 43 54", &JugEscalera, {5, 4, 3, 91, 1}, 0, 1, 2},
      // Four-card straight draws.
      {52, 0, "51 62 73 84 K1", &JugProyectoEscalera, {8, 7, 6, 5, 0}, 0, 1, 0},
      {52, 0, "51 62 83 94 K1", &JugProyectoEscalera, {9, 8, 6, 5, 0}, 0, 2, 0},
      {52, 0, "A1 22 33 44 K1", &JugProyectoEscalera, {4, 3, 2, 1, 0}, 0, 2, 0},
      {52, 0, "J1 Q2 K3 A4 51", &JugProyectoEscalera, {1, 13, 12, 11, 0}, 0, 3, 0},
      {52, 1, "61 72 83 *1 K2", &JugProyectoEscalera, {91, 8, 7, 6, 0}, 0, 4, 9},
      {52, 1, "Q1 K2 A3 *1 52", &JugProyectoEscalera, {1, 13, 12, 91, 0}, 0, 6, 11},
      {52, 2, "51 62 73 *1 *2", &JugProyectoEscalera, {92, 7, 6, 5, 0}, 0, 4, 8},
      {52, 2, "51 61 81 *1 *2", &JugProyEscalColor, {8, 92, 6, 5, 0}, 1, 4, 7},
      // Three-card straight draws.
      {52, 0, "51 62 73 J4 K1", &JugProyecto3Escalera, {7, 6, 5, 0, 0}, 0, 1, 0},
      {52, 0, "21 32 43 94 K1", &JugProyecto3Escalera, {4, 3, 2, 0, 0}, 0, 2, 0},
      {52, 0, "J1 Q2 K3 54 34", &JugProyecto3Escalera, {13, 12, 11, 0, 0}, 0, 2, 0},
      {52, 0, "A1 22 33 84 T1", &JugProyecto3Escalera, {3, 2, 1, 0, 0}, 0, 3, 0},
      {52, 0, "Q1 K2 A3 54 34", &JugProyecto3Escalera, {1, 13, 12, 0, 0}, 0, 3, 0},
      {52, 0, "51 62 83 K4 K3", &JugProyecto3Escalera, {8, 6, 5, 0, 0}, 0, 2, 0},
      {52, 0, "51 72 93 K4 K3", &JugProyecto3Escalera, {9, 7, 5, 0, 0}, 0, 3, 0},
      {52, 1, "K1 A2 *1 64 24", &JugProyecto3Escalera, {1, 13, 91, 0, 0}, 0, 2, 12},
  };
  for (const CasoJugada& caso : casos) {
    SCOPED_TRACE(std::string(caso.mano) + " de " + std::to_string(caso.cartas) + " con " +
                 std::to_string(caso.comodines));
    Evalua(caso.cartas, caso.comodines, caso.mano);
    const auto& fila = Jugadas[kJugador][*caso.codigo];
    ASSERT_EQ(fila[kItemTiene], 1) << NombreJugada[*caso.codigo];
    EXPECT_EQ((std::array<int, 5>{fila[1], fila[2], fila[3], fila[4], fila[5]}), caso.claves);
    EXPECT_EQ(fila[kItemPalo], caso.palo);
    EXPECT_EQ(fila[kItemSubcaso], caso.subcaso);
    EXPECT_EQ(fila[kItemComodin], caso.comodin);
  }
}

struct CasoNoTiene {
  int cartas;
  int comodines;
  const char* mano;
  const int* codigo;
};

TEST_F(EvaluadorPoker, CategoriasQueLasReglasExcluyen) {
  const CasoNoTiene casos[] = {
      {40, 0, "K1 K2 K3 A1 Q4", &JugFiguras},          // a Trio beats Figuras here
      {52, 0, "A1 A2 A3 K1 K2", &JugFiguras},          // a Full beats Figuras
      {52, 2, "K1 K2 Q3 *1 *2", &JugFiguras},          // two jokers: only the draw
      {52, 2, "K1 81 31 *1 *2", &JugColor},            // two jokers never make a Color
      {52, 2, "51 61 81 *1 *2", &JugProyectoColor},    // the straight flush draw replaces it
      {52, 0, "Q1 K2 A3 24 31", &JugEscalera},         // no wrap past the As
      {52, 2, "51 62 73 *1 *2", &JugEscalera},         // only one joker in a straight
      {52, 0, "J1 Q2 K3 A4 51", &JugProyectoFiguras},  // throws away the same 5
      {52, 2, "K1 Q2 J3 *1 *2", &JugProyectoFiguras},  // throws away the same joker
      {52, 0, "71 81 91 T1 J1", &JugColor},            // inside the straight flush
      {52, 0, "71 81 91 T1 J1", &JugEscalera},
  };
  for (const CasoNoTiene& caso : casos) {
    SCOPED_TRACE(std::string(caso.mano) + " de " + std::to_string(caso.cartas));
    Evalua(caso.cartas, caso.comodines, caso.mano);
    EXPECT_EQ(Jugadas[kJugador][*caso.codigo][kItemTiene], 0) << NombreJugada[*caso.codigo];
  }
}

struct CasoMejor {
  int cartas;
  int comodines;
  const char* mano;
  const int* mejor;
  int codigoEsperado;  // the literal code, where the deck exchanges codes
};

TEST_F(EvaluadorPoker, MejorJugadaEsLaMasAltaYSiempreHecha) {
  const CasoMejor casos[] = {
      {52, 0, "A1 A2 K1 K2 Q3", &JugFiguras, 11}, {40, 0, "A1 A2 K1 K2 Q3", &JugFiguras, 10},
      {52, 0, "K1 K2 K3 A1 Q4", &JugFiguras, 11}, {40, 0, "K1 K2 K3 A1 Q4", &JugTrio, 11},
      {52, 0, "A1 A2 A3 K1 K2", &JugFull, 14},    {36, 0, "A1 A2 A3 K1 K2", &JugFull, 13},
      {36, 0, "A1 91 T1 K1 Q1", &JugColor, 14},   {52, 0, "K1 92 73 54 21", &JugCartaMayor, 7},
      {52, 1, "K1 92 73 54 *1", &JugPareja, 8},   {52, 2, "K1 92 73 *2 *1", &JugPareja, 8},
      {52, 2, "K1 81 31 *1 *2", &JugPareja, 8},   {52, 2, "71 72 73 *1 *2", &JugPoker, 15},
      {52, 1, "71 72 73 74 *1", &JugRepoker, 17}, {52, 1, "T1 J1 Q1 K1 *1", &JugEscaleraColor, 16},
  };
  for (const CasoMejor& caso : casos) {
    SCOPED_TRACE(std::string(caso.mano) + " de " + std::to_string(caso.cartas));
    Evalua(caso.cartas, caso.comodines, caso.mano);
    EXPECT_EQ(MejorJugada[kJugador], *caso.mejor);
    EXPECT_EQ(MejorJugada[kJugador], caso.codigoEsperado);
  }
}

TEST_F(EvaluadorPoker, OtrosAsientosNoCambian) {
  PreparaBarajaPoker(52, 1);
  Reparte(1, "A1 A2 K1 K2 Q3");
  EvaluaJugada(1);
  const auto antes = Jugadas[1];
  Reparte(kJugador, "71 72 73 74 *1");
  EvaluaJugada(kJugador);
  EXPECT_EQ(Jugadas[1], antes);
  EXPECT_EQ(MejorJugada[1], JugFiguras);
}

TEST(EsFigura, SoloAsJotaDamaYRey) {
  for (int numero = 0; numero <= 92; ++numero) {
    const bool figura = numero == 1 || numero == 11 || numero == 12 || numero == 13;
    EXPECT_EQ(EsFigura(numero), figura) << numero;
  }
}

}  // namespace
