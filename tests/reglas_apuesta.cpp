// The two questions of the Póker betting round: is every other player in
// the hand all in, and may the seat open under the opening law.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "betting/ReglasApuesta.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "tests/JugadorPokerPrueba.h"

namespace {

class ReglasApuesta : public JugadorPokerPrueba {};

TEST_F(ReglasApuesta, TodosConSuRestoMiraSoloALosOtrosQueSiguenEnLaMano) {
  struct Caso {
    const char* nombre;
    std::array<int, 5> fondos;  // seats 1..4; -1 = no cards
    bool esperado;
  };
  const Caso casos[] = {
      {"todos los demás sin fondos", {0, 50, 0, 0, -1}, true},
      {"uno con fondos", {0, 50, 0, 3, 0}, false},
      {"el único con fondos se retiró", {0, 50, -1, 0, 0}, true},
      {"el que juega no cuenta", {0, 0, 0, 0, 0}, true},
      {"dos con fondos", {0, 50, 20, 20, -1}, false},
  };
  PreparaBarajaPoker(52, 0);
  JugadorActual = 1;
  for (const auto& c : casos) {
    for (int jugador = 1; jugador <= 4; ++jugador) {
      const int fondos = c.fondos[static_cast<std::size_t>(jugador)];
      NumCartas[jugador][1] = fondos < 0 ? 0 : 5;
      RepartirFichasJugador(jugador, fondos < 0 ? 40 : fondos);
    }
    EXPECT_EQ(TodosConSuResto(), c.esperado) << c.nombre;
  }
}

TEST_F(ReglasApuesta, LeyDeApertura) {
  struct Caso {
    const char* mano;
    int ley;
    int fase;
    int aIgualar;
    bool esperado;
  };
  const Caso casos[] = {
      // Pairs of 6 or better open with law 5.
      {"51 52 93 K4 21", 5, 3, 0, false},
      {"61 62 93 K4 21", 5, 3, 0, true},
      {"A1 A2 93 K4 21", 5, 3, 0, true},
      {"51 52 93 94 21", 5, 3, 0, true},
      {"K1 92 73 44 21", 5, 3, 0, false},
      // Once somebody opened, and in the second round, anything goes.
      {"51 52 93 K4 21", 5, 3, 10, true},
      {"K1 92 73 44 21", 5, 5, 0, true},
      // Only Ases with 13; any pair with 1; no law with 14.
      {"K1 K2 93 54 21", 13, 3, 0, false},
      {"A1 A2 93 54 21", 13, 3, 0, true},
      {"21 22 93 54 K1", 1, 3, 0, true},
      {"K1 92 73 44 21", 14, 3, 0, true},
      // A pair made with a joker counts by the card it pairs.
      {"K1 *1 73 44 21", 12, 3, 0, true},
      {"Q1 *1 73 44 21", 12, 3, 0, false},
  };
  JugadorActual = 2;
  for (const auto& c : casos) {
    PreparaBarajaPoker(52, 1);
    Reparte(2, c.mano);
    LeyApertura = c.ley;
    Fase = c.fase;
    ApuestaAIgualar = c.aIgualar;
    EXPECT_EQ(CumpleLeyApertura(), c.esperado)
        << c.mano << " ley " << c.ley << " fase " << c.fase << " a igualar " << c.aIgualar;
  }
}

}  // namespace
