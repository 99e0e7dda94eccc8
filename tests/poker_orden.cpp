// What is built on the evaluator: the layout of the cards of a category, the
// showdown text of a hand, the binomial coefficient and the hand ordinal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "betting/Evaluador.h"
#include "betting/Recuento.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Tablas.h"
#include "tests/ManoPoker.h"

namespace {

constexpr int kJugador = 3;

class OrdenPoker : public PruebaPoker<> {
 protected:
  static void Evalua(int cartas, int comodines, const std::string& mano) {
    PruebaPoker::Evalua(kJugador, cartas, comodines, mano);
  }

  // The layout of CartasOrdenadas as the hands are written.
  static std::string Disposicion() {
    std::string texto;
    for (int lugar = 1; lugar <= 5; ++lugar) {
      if (lugar > 1) texto += ' ';
      texto += TextoDeNaipe(CartasOrdenadas[lugar][1], CartasOrdenadas[lugar][2]);
    }
    return texto;
  }

  // The ordinal of the hand's best category.
  static std::int32_t Ordinal(int cartas, int comodines, const std::string& mano) {
    Evalua(cartas, comodines, mano);
    return HallaNroOrden(MejorJugada[kJugador], kJugador);
  }
};

struct CasoDisposicion {
  int cartas;
  int comodines;
  const char* mano;
  const int* codigo;
  const char* disposicion;
  int cartasJugada;
};

TEST_F(OrdenPoker, DisposicionDeLasCartasDeCadaCategoria) {
  const CasoDisposicion casos[] = {
      {52, 1, "K1 92 73 44 *1", &JugPareja, "K1 *1 92 73 44", 2},
      {52, 2, "K1 92 *2 44 *1", &JugPareja, "K1 *2 *1 92 44", 2},
      {52, 1, "*1 K3 71 34 72", &JugTrio, "71 72 *1 K3 34", 3},
      {52, 2, "*1 71 *2 72 73", &JugPoker, "71 72 73 *1 *2", 4},
      {52, 1, "71 72 73 74 *1", &JugRepoker, "71 72 73 74 *1", 5},
      {52, 1, "31 Q2 *1 32 Q1", &JugFull, "Q2 Q1 *1 31 32", 5},
      {52, 0, "31 K2 32 K1 A3", &JugDoblePareja, "K2 K1 31 32 A3", 4},
      {52, 1, "51 62 *1 83 94", &JugEscalera, "94 83 *1 62 51", 5},
      {52, 0, "A1 22 33 44 51", &JugEscalera, "51 44 33 22 A1", 5},
      {52, 0, "51 52 63 74 83", &JugProyectoEscalera, "83 74 63 51 52", 4},
      {52, 0, "K1 K3 51 81 21", &JugProyectoColor, "K1 81 51 21 K3", 4},
      {52, 0, "21 91 A1 53 82", &JugCartaMayor, "A1 91 82 53 21", 1},
      {52, 0, "A1 51 K2 52 93", &JugPareja, "51 52 A1 K2 93", 2},
      {52, 1, "K1 Q1 91 71 *1", &JugColor, "*1 K1 Q1 91 71", 5},
      // A Pareja held in a hand of two natural pairs and a joker: the joker
      // finds its place taken by the pair and joins the rest.
      {52, 1, "Q1 Q2 31 32 *1", &JugPareja, "Q1 Q2 *1 32 31", 2},
  };
  for (const CasoDisposicion& caso : casos) {
    SCOPED_TRACE(caso.mano);
    Evalua(caso.cartas, caso.comodines, caso.mano);
    ASSERT_EQ(Jugadas[kJugador][*caso.codigo][kItemTiene], 1) << NombreJugada[*caso.codigo];
    OrdenaCartasJugada(kJugador, *caso.codigo);
    EXPECT_EQ(Disposicion(), caso.disposicion);
    EXPECT_EQ(CartasJugada, caso.cartasJugada);
  }
}

TEST_F(OrdenPoker, LaDisposicionSiempreSonLasCincoCartas) {
  // Every hand of the deck that has most hands per card and two jokers, laid
  // out for every code, held or not.
  PreparaBarajaPoker(32, 2);
  std::int64_t fallos = 0;
  RecorreManos(kJugador, [&](const std::array<int, 5>&) {
    std::vector<std::pair<int, int>> mano;
    for (int slot = 1; slot <= 5; ++slot) {
      mano.emplace_back(Cartas[kJugador][1][slot][1], Cartas[kJugador][1][slot][2]);
    }
    std::sort(mano.begin(), mano.end());
    for (int codigo = 1; codigo <= kJugadas; ++codigo) {
      OrdenaCartasJugada(kJugador, codigo);
      std::vector<std::pair<int, int>> dispuestas;
      for (int lugar = 1; lugar <= 5; ++lugar) {
        dispuestas.emplace_back(CartasOrdenadas[lugar][1], CartasOrdenadas[lugar][2]);
      }
      std::sort(dispuestas.begin(), dispuestas.end());
      if (dispuestas != mano && ++fallos <= 3) {
        ADD_FAILURE() << "código " << codigo << ": " << Disposicion();
      }
    }
  });
  EXPECT_EQ(fallos, 0);
}

TEST_F(OrdenPoker, UnCodigoSinCategoriaNoDisponeNada) {
  Evalua(52, 0, "A1 51 K2 52 93");
  OrdenaCartasJugada(kJugador, JugPareja);
  OrdenaCartasJugada(kJugador, 0);
  EXPECT_EQ(CartasJugada, 2);
  EXPECT_EQ(CartasOrdenadas, (Tabla<int, 6, 3>{}));
}

struct CasoDescripcion {
  int cartas;
  const char* mano;
  const int* codigo;
  const char* texto;
};

TEST_F(OrdenPoker, DescripcionDeLasJugadas) {
  const CasoDescripcion casos[] = {
      {52, "A1 A2 K3 Q4 94", &JugPareja, "Pareja de Ases"},
      {52, "K1 K2 71 72 33", &JugDoblePareja, "Doble Pareja de Reyes y Sietes"},
      {52, "Q1 Q2 Q3 31 32", &JugFull, "Full de Damas y Treses"},
      {52, "J1 J2 J3 J4 21", &JugPoker, "Póker de Jotas"},
      {52, "T1 T2 T3 41 52", &JugTrio, "Trio de Dieces"},
      {52, "A1 22 33 44 51", &JugEscalera, "Escalera al Cinco"},
      {52, "T1 J2 Q3 K4 A1", &JugEscalera, "Escalera al As"},
      {52, "T1 J2 Q3 K4 *1", &JugEscalera, "Escalera al As"},
      {52, "81 92 T3 J4 Q1", &JugEscalera, "Escalera a la Dama"},
      {52, "71 81 91 T1 J1", &JugEscaleraColor, "Escalera de color a la Jota"},
      {52, "A1 91 82 53 24", &JugCartaMayor, "Carta mayor al As"},
      {52, "K1 Q1 91 71 *1", &JugColor, "Color al Rey"},
      {52, "71 72 73 74 *1", &JugRepoker, "Repóker de Sietes"},
      {40, "K1 K2 K3 A1 Q4", &JugTrio, "Trio de Reyes"},
      {40, "A1 A2 K1 K2 Q3", &JugFiguras, "Figuras al As"},
      {40, "A1 91 T1 K1 Q1", &JugColor, "Color al As"},
  };
  for (const CasoDescripcion& caso : casos) {
    SCOPED_TRACE(caso.mano);
    Evalua(caso.cartas, 1, caso.mano);
    ASSERT_EQ(Jugadas[kJugador][*caso.codigo][kItemTiene], 1);
    EXPECT_EQ(DescribeJugada(kJugador, *caso.codigo), caso.texto);
  }
}

TEST(CalculaCombinaciones, Binomiales) {
  struct Caso {
    int n, k, resultado;
  };
  for (const Caso caso : {Caso{48, 3, 17296}, Caso{12, 2, 66}, Caso{12, 3, 220}, Caso{44, 2, 946},
                          Caso{5, 0, 1}, Caso{7, 7, 1}, Caso{52, 5, 2598960}}) {
    EXPECT_EQ(CalculaCombinaciones(caso.n, caso.k), caso.resultado) << caso.n << " " << caso.k;
  }
}

struct CasoOrdinal {
  int cartas;
  const char* mano;
  std::int32_t ordinal;
};

TEST_F(OrdenPoker, OrdinalesFijosSinComodines) {
  // Full deck: codes 7..14 add up to 2598296, 7..11 to 2579244.
  const CasoOrdinal casos[] = {
      {52, "71 52 43 34 21", 1020},
      {52, "A1 K2 Q3 J4 92", 1302540},
      {52, "A1 A2 K3 Q4 T1", 2399244},
      {52, "21 22 K3 64 33", 1302540 + 47616},
      {52, "21 22 K3 54 43", 1302540 + 47232},
      {52, "A1 22 33 44 51", 2579244 + 1020},
      {52, "T1 J2 Q3 K4 A1", 2579244 + 10200},
      {52, "21 22 23 24 31", 2598296 + 4},
      {52, "31 32 33 34 21", 2598296 + 52},
      {52, "T1 J1 Q1 K1 A1", 2598960},
      // 40 cards: codes 7..9 are 621036, 10 is Figuras, 11 Trio, 13 Full, 14 Color.
      {40, "A1 K2 Q3 J4 92", 249900},
      {40, "A1 A2 A3 K4 Q1", 624300 + 23040},
      {40, "A1 A2 A3 K1 K2", 654480 + 2160},
      {40, "A1 K1 Q1 J1 91", 656640 + 980},
  };
  for (const CasoOrdinal& caso : casos) {
    SCOPED_TRACE(caso.mano);
    EXPECT_EQ(Ordinal(caso.cartas, 0, caso.mano), caso.ordinal);
  }
  Evalua(52, 0, "51 62 73 84 K1");
  for (int codigo = 1; codigo <= 6; ++codigo) EXPECT_EQ(HallaNroOrden(codigo, kJugador), 0);
}

struct CasoComodin {
  int cartas;
  int comodines;
  const char* conComodin;
  const char* referencia;
  int diferencia;  // ordinal of the reference minus that of the hand
};

TEST_F(OrdenPoker, OrdinalesConComodines) {
  const CasoComodin casos[] = {
      // Joker hands sit just below the natural hand of the same numbers.
      {52, 1, "51 62 83 94 *1", "51 62 73 83 94", 7},
      {52, 1, "J1 Q2 K3 A4 *1", "T1 J1 Q2 K3 A4", 10},
      {52, 1, "*1 K1 K2 Q3 J4", "A1 K1 K2 Q3 J4", 14},
      {52, 1, "K1 92 73 54 *1", "K1 K2 92 73 54", 1},
      {52, 1, "71 72 *1 K3 34", "71 72 73 K3 34", 0},
      // In a short deck the joker above a low As stands for the 7.
      {32, 1, "A1 *1 82 93 T4", "A1 72 82 93 T4", 7},
      // With two jokers a missing key ranks as high as its place allows.
      {52, 2, "K1 92 73 *2 *1", "K1 K2 92 73 64", 1},
      {52, 2, "71 72 *1 *2 K3", "71 72 73 K3 Q4", 0},
      {52, 2, "71 72 73 *1 *2", "71 72 73 74 A1", 0},
      {36, 2, "A1 A2 A3 *1 *2", "A1 A2 A3 A4 K1", 0},
  };
  for (const CasoComodin& caso : casos) {
    SCOPED_TRACE(caso.conComodin);
    const std::int32_t referencia = Ordinal(caso.cartas, caso.comodines, caso.referencia);
    EXPECT_EQ(referencia - Ordinal(caso.cartas, caso.comodines, caso.conComodin), caso.diferencia);
  }
}

TEST_F(OrdenPoker, ConDosComodinesLaJugadaQuedaEnSuCategoria) {
  // The lowest Trio with two jokers (no natural Trio shares its keys) is
  // still above every Doble Pareja.
  const std::int32_t mejorDoblePareja = Ordinal(52, 2, "A1 A2 K1 K2 T3");
  EXPECT_EQ(mejorDoblePareja, 1302540 + 1453320 + 121824);
  EXPECT_EQ(Ordinal(52, 2, "21 22 33 *1 *2"), mejorDoblePareja + 1);
  // A Pareja of two jokers ranks above every Pareja with lower keys.
  EXPECT_GT(Ordinal(52, 2, "K1 92 73 *2 *1"), Ordinal(52, 2, "K1 K2 92 73 54"));
  EXPECT_LT(Ordinal(52, 2, "K1 92 73 *2 *1"), Ordinal(52, 2, "K1 K2 92 83 24"));
  // Where no natural Pareja shares its numbers, it still beats the best
  // Pareja below it.
  const struct {
    const char* conComodines;
    const char* debajo;
  } casos[] = {{"A4 34 21 *1 *2", "K1 K2 A3 Q4 T1"}, {"61 52 23 *1 *2", "61 62 43 34 21"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.conComodines);
    EXPECT_GT(Ordinal(52, 2, caso.conComodines), Ordinal(52, 2, caso.debajo));
  }
}

}  // namespace
