// The Black Jack computer player: its bet, and its insurance, split, double
// and stand by level, character, funds and the bank's card; at level 100
// exactly the strategy tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "betting/JugadorBlackJack.h"
#include "betting/RepartoFichas.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "tests/MesaPrueba.h"

namespace {

// Fixture for the computer player: the bank sits at seat 2 and the player under test at seat 4,
// deciding for series 1. Each test starts from the values set here and overrides only what it
// checks.
class JugadorBJ : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    CodigoJuego = kJuegoBlackJack;
    ASSERT_TRUE(PreparaBaraja());
    JugadorBanca = 2;
    JugadorActual = 4;
    SerieActual = 1;
    RestoInicial = 100;
    ApuestaMaxima = 50;
    // Defaults: the bank holds 1000, seat 4 is level 50, kMedio, with 500, and the bank shows a 6.
    RepartirFichasJugador(2, 1000);
    Asiento(50, kMedio, 500);
    Banca(6);
  }

  static void Asiento(int nivel, int caracter, int fondos) {
    NivelJuego[4] = nivel;
    CaracterJugador[4] = caracter;
    // Only seat 4 changes, so the bank's funds and cards set elsewhere stay as they were.
    RepartirFichasJugador(4, fondos);
  }
  static void Banca(int numero) {
    // The bank has one face-up card, in slot 1 of its series 1, with suit 2; the second field is
    // the suit, as Mano's varied suits show.
    Cartas[2][1][1] = {0, 2, numero, kCaraVista, 0, 0};
    NumCartas[2][1] = 1;
  }
  // Seat 4's series 1 holds these card numbers (suits mixed).
  static void Mano(const std::vector<int>& numeros) {
    // Clearing the whole series first means a shorter hand leaves no cards from the previous case
    // behind the new count.
    Cartas[4][1] = {};
    int k = 0;
    for (int n : numeros) {
      ++k;
      // k % 4 gives suits 2, 3, 4, 1 for k = 1..4, so no hand is all one suit.
      Cartas[4][1][k] = {0, 1 + k % 4, n, kCaraVista, 0, 0};
    }
    NumCartas[4][1] = k;
  }
  // One play decision with the offers given.
  static void Juega(float azar, bool seguro = false, bool abrir = false, bool doblar = false) {
    // Phase 4 asks DecideJugadaBJ for a play decision. The three flags are the offers it may take
    // up.
    Fase = 4;
    Azar = azar;
    SeguroPosible = seguro;
    AbrirPosible = abrir;
    DoblarPosible = doblar;
    DecideJugadaBJ();
  }
  static int Apuesta(float azar) {
    Fase = 2;
    Azar = azar;
    // The -5 sentinel shows a call that wrote no bet, instead of a stale value from an earlier
    // case.
    ApuestaDecidida = -5;
    DecideJugadaBJ();
    return ApuestaDecidida;
  }
};

TEST_F(JugadorBJ, ApuestaDeLaFaseDeApuestas) {
  struct Caso {
    int maximo, nivel, caracter, fondos, banca;
    float azar;
    int apuesta;
  };
  const std::vector<Caso> casos = {
      // 0.6 of 50, plus (2 x 0.5 + 1) x 5, a multiple of 5.
      {50, 50, kMedio, 500, 1000, 0.5f, 40},
      // A maximum of 25 is not rounded to fives; one of 30 is.
      {25, 50, kMedio, 500, 1000, 0.3f, 19},
      {30, 50, kMedio, 500, 1000, 0.3f, 20},
      // A strong seat short of money bets the base alone.
      {50, 80, kMedio, 150, 1000, 0.9f, 20},
      // Funds and the bank's funds limit it; no funds still bet 1.
      {50, 50, kAgresivo, 13, 1000, 0.9f, 13},
      {50, 50, kAgresivo, 500, 7, 0.9f, 7},
      {50, 50, kMedio, 0, 1000, 0.5f, 1},
  };
  // Every case sets the maximum, the seat and the bank's funds before one bet decision. The bank
  // case (funds 7) shows the bank's funds cap the bet like the seat's own funds do.
  for (const Caso& c : casos) {
    ApuestaMaxima = c.maximo;
    Asiento(c.nivel, c.caracter, c.fondos);
    RepartirFichasJugador(2, c.banca);
    EXPECT_EQ(Apuesta(c.azar), c.apuesta) << "máximo " << c.maximo << " nivel " << c.nivel;
  }
}

TEST_F(JugadorBJ, CincosAbiertosPorUnConservadorFlojoConDinero) {
  Mano({5, 5});
  // Reserve 120: funds above it.
  Asiento(20, kConservador, 200);
  // The split and the double are both offered here; insurance is not.
  Juega(0.5f, false, true, true);
  EXPECT_TRUE(DecideAbrir);
  EXPECT_TRUE(DecidePlantarse);
  // From level 25 on the table refuses it (and doubles the 10).
  Asiento(25, kConservador, 200);
  Juega(0.5f, false, true, true);
  EXPECT_FALSE(DecideAbrir);
  EXPECT_TRUE(DecideDoblar);
  // Short of money a Conservador withdraws a split the table wants.
  Mano({8, 8});
  Asiento(100, kConservador, 50);
  Juega(0.1f, false, true);
  EXPECT_FALSE(DecideAbrir);
}

TEST_F(JugadorBJ, SeguroConOnceSegunCaracterYNivel) {
  Banca(1);
  Mano({5, 6});
  struct Caso {
    int nivel, caracter, fondos;
    bool seguro;
  };
  // Eleven (5 + 6) against the bank's As: the outcome turns on level, character and funds
  // together. The same Conservador at level 90 takes insurance with 100 but not with 500.
  for (const Caso& c : {Caso{90, kConservador, 100, true}, Caso{80, kMedio, 50, false},
                        Caso{80, kAgresivo, 40, false}, Caso{70, kMedio, 50, true},
                        Caso{90, kConservador, 500, false}}) {
    Asiento(c.nivel, c.caracter, c.fondos);
    Juega(0.5f, true);
    EXPECT_EQ(DecideSeguro, c.seguro) << c.nivel << " " << c.caracter << " " << c.fondos;
  }
  // Between 12 and 18 it is taken whatever the money.
  Mano({10, 5});
  Asiento(100, kAgresivo, 500);
  Juega(0.5f, true);
  EXPECT_TRUE(DecideSeguro);
  // Not offered, not taken.
  Juega(0.5f, false);
  EXPECT_FALSE(DecideSeguro);
}

TEST_F(JugadorBJ, DoceDuroYDieciochoBlando) {
  struct Caso {
    std::vector<int> mano;
    int banca;
    int nivel;
    float azar;
    bool planta;
  };
  // Hard 12 and soft 18 are checked at level 0 and level 100. At level 60 the random value decides
  // soft 18 against a 9: 0.7 stands, 0.5 hits. At level 100, 10 + 2 against a 3 is column
  // ColumnaBanca(3) = 1 of the table row "HHSSSHHHHH", which is 'H'.
  for (const Caso& c : {Caso{{10, 2}, 3, 0, 0.5f, false}, Caso{{10, 2}, 4, 0, 0.5f, true},
                        Caso{{10, 2}, 3, 100, 0.5f, false}, Caso{{1, 7}, 8, 100, 0.5f, true},
                        Caso{{1, 7}, 9, 100, 0.5f, false}, Caso{{1, 7}, 9, 60, 0.7f, true},
                        Caso{{1, 7}, 9, 60, 0.5f, false}}) {
    Mano(c.mano);
    Banca(c.banca);
    Asiento(c.nivel, kMedio, 500);
    Juega(c.azar);
    EXPECT_EQ(DecidePlantarse, c.planta)
        << c.mano[0] << "+" << c.mano[1] << " contra " << c.banca << " nivel " << c.nivel;
  }
}

TEST_F(JugadorBJ, NivelCeroSePlantaDesdeCaracterMasTrece) {
  Banca(10);
  // The loop steps through every character from kConservador to kAgresivo by ++, so it relies on
  // those constants being consecutive.
  for (int caracter = kConservador; caracter <= kAgresivo; ++caracter) {
    Asiento(0, caracter, 500);
    for (int total = 12; total <= 16; ++total) {
      // {10, total - 10} builds hard totals 12..16 from a 10 and a 2..6. A random value of 0 keeps
      // chance out of it.
      Mano({10, total - 10});
      Juega(0.0f);
      EXPECT_EQ(DecidePlantarse, total >= caracter + 13) << caracter << " " << total;
    }
  }
}

// The strategy as a player reads it off a card: a row per total, a column
// per bank card 2, 3, ..., 10, As. H hit, S stand; D double; P split.
struct Fila {
  int total;
  // A string of ten letters, indexed by ColumnaBanca.
  const char* columnas;
};
int ColumnaBanca(int banca) {
  // Cards 2..10 give columns 0..8. Face cards 11..13 are clamped to 10, so they share column 8,
  // and the As (1) gets column 9. For example, a queen (12) gives min(12, 10) - 2 = 8.
  return banca == 1 ? 9 : std::min(banca, 10) - 2;
}

TEST_F(JugadorBJ, NivelCienSonLasTablas) {
  struct FilaDura {
    std::vector<int> mano;
    const char* columnas;
  };
  const std::vector<FilaDura> duras = {
      {{2, 3}, "HHHHHHHHHH"},     {{3, 5}, "HHHHHHHHHH"},    {{4, 7}, "HHHHHHHHHH"},
      {{10, 2}, "HHSSSHHHHH"},    {{10, 3}, "SSSSSHHHHH"},   {{10, 6}, "SSSSSHHHHH"},
      {{10, 2, 4}, "SSSSSHHHHH"}, {{10, 7}, "SSSSSSSSSS"},   {{12, 13}, "SSSSSSSSSS"},
      {{1, 10, 5}, "SSSSSHHHHH"}, {{1, 1, 10}, "HHSSSHHHHH"}};
  // Two Ases stand by the table.
  const std::vector<Fila> blandas = {{12, "SSSSSSSSSS"}, {13, "HHHHHHHHHH"}, {17, "HHHHHHHHHH"},
                                     {18, "SSSSSSSHHH"}, {19, "SSSSSSSSSS"}, {21, "SSSSSSSSSS"}};
  // Every character and three random values must give the same answer, so at level 100 neither
  // character nor chance changes a stand.
  for (int caracter = kConservador; caracter <= kAgresivo; ++caracter) {
    Asiento(100, caracter, 500);
    for (int banca = 1; banca <= 13; ++banca) {
      Banca(banca);
      for (float azar : {0.0f, 0.5f, 0.99f}) {
        for (const FilaDura& f : duras) {
          Mano(f.mano);
          Juega(azar);
          EXPECT_EQ(DecidePlantarse, f.columnas[ColumnaBanca(banca)] == 'S')
              << "duro " << f.mano.size() << " cartas contra " << banca;
        }
        for (const Fila& f : blandas) {
          // A soft total is built as an As plus (total - 11): 18 is {1, 7} and 12 is {1, 1}.
          Mano({1, f.total - 11});
          Juega(azar);
          EXPECT_EQ(DecidePlantarse, f.columnas[ColumnaBanca(banca)] == 'S')
              << "blando " << f.total << " contra " << banca;
        }
      }
    }
  }
}

TEST_F(JugadorBJ, NivelCienAbreYDoblaSegunLasTablas) {
  const std::vector<Fila> pares = {{1, "PPPPPPPPPP"}, {2, "PPPPPPHHHH"}, {3, "PPPPPPHHHH"},
                                   {4, "HHHPPHHHHH"}, {5, "HHHHHHHHHH"}, {6, "PPPPPHHHHH"},
                                   {7, "PPPPPPHHHH"}, {8, "PPPPPPPPPP"}, {9, "PPPPPSPPSS"},
                                   {12, "HHHHHHHHHH"}};
  const std::vector<Fila> dobles = {{9, "DDDDDHHHHH"}, {10, "DDDDDDDDHH"}, {11, "DDDDDDDDDD"}};
  for (int caracter = kConservador; caracter <= kAgresivo; ++caracter) {
    Asiento(100, caracter, 500);
    for (int banca = 1; banca <= 13; ++banca) {
      Banca(banca);
      for (const Fila& f : pares) {
        // A pair of total's card. The row for 12 is two queens, never split at level 100; fives
        // are never split either.
        Mano({f.total, f.total});
        // Only the split is offered, so DecideAbrir is judged alone.
        Juega(0.5f, false, true);
        EXPECT_EQ(DecideAbrir, f.columnas[ColumnaBanca(banca)] == 'P')
            << "par de " << f.total << " contra " << banca;
      }
      for (const Fila& f : dobles) {
        // Each total is built as (total - 7) plus a 7: 9 is {2, 7} and 11 is {4, 7}. Only the
        // double is offered.
        Mano({f.total - 7, 7});
        Juega(0.5f, false, false, true);
        EXPECT_EQ(DecideDoblar, f.columnas[ColumnaBanca(banca)] == 'D')
            << "doblar " << f.total << " contra " << banca;
      }
    }
  }
}

TEST_F(JugadorBJ, ElTutorDecideANivelCienYDevuelveElNivel) {
  Mano({10, 4});
  Banca(10);
  Asiento(0, kConservador, 500);
  // At level 0 a Conservador stands on 14 against a 10.
  Juega(0.5f);
  EXPECT_TRUE(DecidePlantarse);
  ModoTutor = true;
  // In tutor mode the same seat decides as at level 100, where hard 14 against a 10 is a hit, so
  // the stand flips.
  Juega(0.5f);
  // ModoTutor is a global, switched off straight after the call so it does not carry into later
  // tests.
  ModoTutor = false;
  EXPECT_FALSE(DecidePlantarse);
  EXPECT_EQ(NivelJuego[4], 0);
}

TEST_F(JugadorBJ, FueraDeApuestasYJuegoNoDecideNada) {
  Mano({10, 6});
  // Phase 5 is neither the bet phase (2) nor the play phase (4). The preset 33 and false must
  // survive the call untouched.
  Fase = 5;
  Azar = 0.5f;
  ApuestaDecidida = 33;
  DecidePlantarse = false;
  DecideJugadaBJ();
  EXPECT_EQ(ApuestaDecidida, 33);
  EXPECT_FALSE(DecidePlantarse);
}

}  // namespace
