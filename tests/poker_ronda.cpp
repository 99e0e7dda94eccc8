// The Póker betting round played by a scripted user at every seat: when the
// round ends, what each seat says, who folds, what is staked, and when the
// hand is voided for lack of bets.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "betting/RondaApuestas.h"
#include "tests/PokerGuionado.h"

namespace {

using prueba::PokerGuionado;

// Index 0 is unused. Seat 1 holds four Ases, seat 2 Reyes and Damas, seat 3 no pair, and seat 4
// Nueves and Dieces.
const std::array<std::string, 5> kManos = {"", "A1 A2 A3 A4 K1", "K2 K3 Q1 Q2 J1", "21 32 43 54 74",
                                           "91 92 T3 T4 84"};

// Counts the "Fin de la mano" notices, which appear only when a hand is voided because nobody bet.
class RondaApuestas_ : public PokerGuionado {
 protected:
  int FinesDeMano() const {
    int n = 0;
    for (const auto& a : avisos) n += a.titulo == "Fin de la mano" ? 1 : 0;
    return n;
  }
};

TEST_F(RondaApuestas_, CadaRondaTerminaDondeDebeYCadaAsientoDiceLoQueHizo) {
  struct Caso {
    const char* nombre;
    int fase;
    std::array<int, 5> fondos;
    int ante;
    std::vector<std::string> guion;
    std::string bocadillos;
    // Index 0 of each array is unused.
    std::array<int, 5> apostado;  // row Fase of seats 1..4
    std::array<int, 5> cartas;    // NumCartas of seats 1..4
    bool sinApuestas;
  };
  // Script answers as these cases use them: "p" passes, or folds once a bet is on the table; "aN"
  // bets or raises to N; "i" calls. An empty script means the round gives no turn at all. In the
  // raise case seat 1 answers a second time, so its "Voy con 10" is replaced by "Igualo a 20".
  const Caso casos[] = {
      {"nadie apuesta en la primera ronda",
       3,
       {0, 100, 100, 100, 100},
       5,
       {"p", "p", "p", "p"},
       "Me reservo|Me reservo|Me reservo|Me reservo",
       {0, 0, 0, 0, 0},
       {0, 5, 5, 5, 5},
       true},
      {"nadie apuesta en la segunda ronda",
       5,
       {0, 100, 100, 100, 100},
       5,
       {"p", "p", "p", "p"},
       "Me reservo|Me reservo|Me reservo|Me reservo",
       {0, 0, 0, 0, 0},
       {0, 5, 5, 5, 5},
       true},
      {"una subida termina en quien subió",
       3,
       {0, 100, 100, 100, 100},
       5,
       {"a10", "a20", "i", "i", "i"},
       "Igualo a 20|Subo a 20|Igualo a 20|Igualo a 20",
       {0, 20, 20, 20, 20},
       {0, 5, 5, 5, 5},
       false},
      {"los demás se retiran y la ronda vuelve al que apostó",
       3,
       {0, 100, 100, 100, 100},
       5,
       {"a10", "p", "p", "p"},
       "Voy con 10|||",
       {0, 10, 0, 0, 0},
       {0, 5, 0, 0, 0},
       false},
      {"quien iguala con todo lo que tiene va con su resto",
       3,
       {0, 100, 7, 100, 100},
       5,
       {"a10", "i", "i", "i"},
       "Voy con 10|Voy con mi resto : 7|Igualo a 10|Igualo a 10",
       {0, 10, 7, 10, 10},
       {0, 5, 5, 5, 5},
       false},
      {"el último en igualar la segunda ronda las ve",
       5,
       {0, 100, 100, 100, 100},
       5,
       {"a10", "i", "i", "i"},
       "Voy con 10|Igualo a 10|Igualo a 10|Las veo",
       {0, 10, 10, 10, 10},
       {0, 5, 5, 5, 5},
       false},
      {"todos los demás con su resto: sin turnos ni fin de mano",
       3,
       {0, 100, 0, 0, 0},
       5,
       {},
       "|||",
       {0, 0, 0, 0, 0},
       {0, 5, 5, 5, 5},
       false},
      {"todos en el máximo: sin turnos",
       3,
       {0, 100, 100, 100, 100},
       50,
       {},
       "|||",
       {0, 0, 0, 0, 0},
       {0, 5, 5, 5, 5},
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos.clear();
    esperas = 0;
    TextoMano = {};
    Mano(kManos, c.fondos, c.ante);
    // Phase 3 is the first betting round and phase 5 the second. It is set after Mano so that the
    // round is played in that phase.
    Fase = c.fase;
    guion.assign(c.guion.begin(), c.guion.end());
    // True means the round ended without the game being abandoned at a wait.
    ASSERT_TRUE(JuegaRondaApuestas());
    EXPECT_TRUE(guion.empty());
    // Each scripted answer is consumed by exactly one wait, so the counts match.
    EXPECT_EQ(esperas, static_cast<int>(c.guion.size()));
    EXPECT_EQ(Bocadillos(), c.bocadillos);
    for (int p = 1; p <= 4; ++p) {
      const auto i = static_cast<std::size_t>(p);
      EXPECT_EQ(Apuestas[p][1][c.fase], c.apostado[i]) << "asiento " << p;
      EXPECT_EQ(NumCartas[p][1], c.cartas[i]) << "asiento " << p;
    }
    EXPECT_EQ(ManoSinApuestas, c.sinApuestas);
    // The voiding message goes with ManoSinApuestas: one message when set, none otherwise.
    EXPECT_EQ(FinesDeMano(), c.sinApuestas ? 1 : 0);
    EXPECT_FALSE(RondaApuestas);
  }
}

// Seats 2 and 4 fold, so their ten cards go to the pile in seat order. The pot is 40: four stakes
// of 5 plus the 10s of seats 1 and 3. A folded seat's total is just its stake of 5.
TEST_F(RondaApuestas_, LasCartasDeQuienSeRetiraVanAlMontonYSusFichasQuedanEnElBote) {
  Mano(kManos, {0, 100, 100, 100, 100});
  Fase = 3;
  guion = {"a10", "p", "i", "p"};
  ASSERT_TRUE(JuegaRondaApuestas());
  EXPECT_EQ(NumDescartes, 10);
  EXPECT_EQ(Descartes[1][1], 2);  // seat 2's K2 first
  EXPECT_EQ(Descartes[1][2], 13);
  EXPECT_EQ(ValorFichas(0), 20 + 20);
  EXPECT_EQ(ApuestaTotal(2, 1), 5);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Cartas[2][1][k][kCampoPalo], 0);
}

// "c1" places one chip and then Continue. The computer's decision replaces that chip instead of
// adding to it, so the stake, the funds and the chip log all match the decision.
TEST_F(RondaApuestas_, FichasYContinuarDevuelvenLasFichasYPonenLaApuestaDelOrdenador) {
  Mano(kManos, {0, 100, 100, 100, 100});
  Fase = 3;
  // Seat 1, with four Ases, places 1 and lets the computer bet instead.
  guion = {"c1", "p", "p", "p"};
  ASSERT_TRUE(JuegaRondaApuestas());
  ASSERT_FALSE(decididas.empty());
  const int decidida = decididas.front();
  ASSERT_GT(decidida, 1);
  EXPECT_EQ(Apuestas[1][1][3], decidida);
  EXPECT_EQ(ValorFichas(1), 100 - decidida);
  // The chip log holds the computer's chips only, from the largest.
  int registradas = 0;
  // ValorFicha turns a chip index from the log into its value.
  for (int k : FichasApostadas[1][1]) registradas += ValorFicha[k];
  EXPECT_EQ(registradas, decidida);
}

// Law 5 opens from sixes, so the pair of fives cannot open. The computer's decision is 0 and the
// seat reserves.
TEST_F(RondaApuestas_, LaLeyDeAperturaImpideAbrirConUnaParejaCorta) {
  // Seat 1's pair of fives does not open with the law at sixes; the
  // computer plays its turn and passes; nobody else bets.
  std::array<std::string, 5> manos = kManos;
  manos[1] = "51 52 K4 Q3 24";
  Mano(manos, {0, 100, 100, 100, 100});
  LeyApertura = 5;
  Fase = 3;
  guion = {"c", "p", "p", "p"};
  ASSERT_TRUE(JuegaRondaApuestas());
  EXPECT_EQ(decididas.front(), 0);
  EXPECT_EQ(Apuestas[1][1][3], 0);
  EXPECT_EQ(TextoMano[1][1], "Me reservo");
  EXPECT_TRUE(ManoSinApuestas);
}

// Seat 1's 10 reaches the pot, and then the script runs dry at seat 2's wait. The round returns
// false, and seat 2 neither stakes nor pays.
TEST_F(RondaApuestas_, UnaPartidaNuevaEnMitadDeLaRondaNoMueveMasFichas) {
  Mano(kManos, {0, 100, 100, 100, 100});
  Fase = 3;
  guion = {"a10"};  // then the game is abandoned at seat 2's wait
  const int bote = ValorFichas(0);
  EXPECT_FALSE(JuegaRondaApuestas());
  EXPECT_EQ(ValorFichas(0), bote + 10);
  EXPECT_EQ(Apuestas[2][1][3], 0);
  EXPECT_EQ(ValorFichas(2), 100);
}

// Thresholds on azar: below 0.65 an opening bet reads "Voy con" and from 0.65 "Apuesto". Below
// 0.25 a call reads "Las veo", but only in phase 5 when turnos equals enMano. A stake below the
// amount to match reads empty, unless sinFondos marks it as the seat's whole remaining stake.
TEST(TextoApuesta, CadaSituacionSuBocadillo) {
  struct Caso {
    int apostado, aIgualar;
    bool sinFondos;
    int fase, turnos, enMano;
    float azar;
    const char* esperado;
  };
  const Caso casos[] = {
      {10, 0, false, 3, 1, 4, 0.64F, "Voy con 10"},
      {10, 0, false, 3, 1, 4, 0.65F, "Apuesto 10"},
      {10, 10, false, 5, 4, 4, 0.24F, "Las veo"},
      {10, 10, false, 5, 4, 4, 0.25F, "Igualo a 10"},
      {10, 10, false, 3, 4, 4, 0.1F, "Igualo a 10"},
      {10, 10, false, 5, 3, 4, 0.1F, "Igualo a 10"},
      {25, 10, false, 3, 2, 4, 0.9F, "Subo a 25"},
      {7, 10, false, 3, 2, 4, 0.9F, ""},
      {7, 10, true, 3, 2, 4, 0.9F, "Voy con mi resto : 7"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TextoApuesta(c.apostado, c.aIgualar, c.sinFondos, c.fase, c.turnos, c.enMano, c.azar),
              c.esperado);
  }
}

}  // namespace
