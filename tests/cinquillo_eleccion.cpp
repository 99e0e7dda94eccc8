// The Cinquillo rules and computer player: which cards may be laid, the key
// of each by level and character, the error of the weak levels and the
// Tutor; the layout's places on two table sizes; the penalties, the record
// of a loser's cards and the "Final de la mano" text.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "state/Jugada.h"
#include "tests/ManoTute.h"
#include "tricks/EleccionCinquillo.h"
#include "tricks/JuegaCinquillo.h"
#include "tricks/MesaCinquillo.h"
#include "tricks/ReglasCinquillo.h"

namespace {

using prueba::DaMano;
constexpr auto Lista = prueba::ListaEleccion;

class Cinquillo : public prueba::MesaTute {
 protected:
  void SetUp() override {
    MesaTute::SetUp();
    PreparaTute(4, false, kJuegoCinquillo);
    JugadorActual = 1;
  }
  // Cards laid on the layout by seat 2, as text ("5O 6O").
  static void Tendidas(const std::string& cartas) {
    CartasVistas = {};
    std::istringstream lector(cartas);
    std::string texto;
    while (lector >> texto) {
      const NaipeBaza c = prueba::NaipeTute(texto);
      CartasVistas[c.palo][c.numero] = 2;
    }
  }
  static int Clave(const std::string& carta, int nivel = 100, int caracter = 2) {
    const NaipeBaza c = prueba::NaipeTute(carta);
    return ClaveCinquillo(1, c.palo, c.numero, nivel, caracter);
  }
};

TEST_F(Cinquillo, LasCartasQueSePuedenPoner) {
  struct Caso {
    const char* mesa;
    const char* mano;
    const char* jugables;  // in the order the list ranks them
  };
  const Caso casos[] = {
      {"", "5B 5O 4O 6C", "5B 5O"},          // any 5, whatever else lies out
      {"5C 6C", "7C SC 4C", "7C 4C"},        // the 7 needs the 6; the Sota waits for the 7
      {"5C 6C 7C", "SC CC", "SC"},           // after the 7 the Sota, not the Caballo
      {"5E 4E 3E", "AE 2E", "2E"},           // the As needs the 2
      {"5E 4E 3E 2E", "AE CE", "AE"},        //
      {"5O 5C 5E 5B", "4B 6B SB", "6B 4B"},  // both ways from a 5
      {"5O", "7O 3O", ""},                   // nothing: the seat passes
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.mesa) + " / " + caso.mano);
    Tendidas(caso.mesa);
    DaMano(1, caso.mano);
    Azar = 0.5F;
    EligeCartaCinquillo();
    EXPECT_EQ(Lista(1), caso.jugables);
    if (NumOrdenEleccion == 0) {
      EXPECT_EQ(CartaElegida, 0);
    }
  }
}

TEST_F(Cinquillo, LaClaveDeCadaCarta) {
  struct Caso {
    const char* mesa;
    const char* mano;
    const char* carta;
    int nivel;
    int caracter;
    int clave;
  };
  const Caso casos[] = {
      // Nothing beyond an As or a Rey: both averages 0.
      {"5O 4O 3O 2O", "AO", "AO", 100, 2, 28},
      {"5C 6C 7C SC CC", "RC", "RC", 100, 2, 28},
      // A lone 5: the others' nine cards at 1..4 below and 1..5 above, 25 / 9
      // in tenths is 28; an Agresivo counts them at 0.8.
      {"", "5E", "5E", 100, 2, 0},
      {"", "5E", "5E", 100, 3, 6},
      // The 6 frees the 7, Sota, Caballo and Rey: held ones at 1, 2 and 4
      // (own average 23), the others' Caballo at 3 (30).
      {"5B", "6B 7B SB RB", "6B", 40, 2, 2298},
      // From level 60 the next card out (the 7), which the seat lays next,
      // is not counted: 2 and 4 give 30; the others' Caballo at 3 gives 30.
      {"5B", "6B 7B SB RB", "6B", 60, 2, 2998},
      // From level 75 the others' cards behind a card the seat holds do not
      // count either.
      {"5B", "6B 7B SB RB", "6B", 75, 2, 3028},
      // A 5 with its 4 held: from level 75 the others' cards below it count
      // no more, those above do (1..5, 30).
      {"", "5O 4O", "5O", 60, 2, -2},
      {"", "5O 4O", "5O", 75, 2, -2},
      {"", "5O 4O 3O", "5O", 75, 2, 100 * 20 + 28 - 30},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.mano) + " " + std::to_string(caso.nivel));
    Tendidas(caso.mesa);
    DaMano(1, caso.mano);
    EXPECT_EQ(Clave(caso.carta, caso.nivel, caso.caracter), caso.clave);
  }
}

TEST_F(Cinquillo, ElErrorDeLosNivelesBajosYElTutor) {
  // Four playable cards with different keys.
  Tendidas("5C 5E");
  DaMano(1, "5O 5B 6C 4E RB 7B");
  struct Caso {
    int nivel;
    float azar;
    int entrada;
  };
  const Caso casos[] = {
      {0, 0.0F, 1},   {0, 0.3F, 2},    {0, 0.99F, 4},  // level 0: Int(N x Azar + 1)
      {50, 0.49F, 1}, {50, 0.5F, 3},    // level 50 errs from Int(100 x Azar + 1) > 50
      {90, 0.99F, 1}, {100, 0.99F, 1},  // level 90 and above never err
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.nivel) + " " + std::to_string(caso.azar));
    NivelJuego[1] = caso.nivel;
    Azar = caso.azar;
    EligeCartaCinquillo();
    ASSERT_EQ(NumOrdenEleccion, 4);
    for (int k = 2; k <= 4; ++k) EXPECT_GE(OrdenEleccion[k - 1][1], OrdenEleccion[k][1]);
    EXPECT_EQ(CartaElegida, OrdenEleccion[caso.entrada][2]);
  }
  // The Tutor's advice is always the best card, and the level comes back.
  NivelJuego[1] = 0;
  Azar = 0.99F;
  ModoTutor = true;
  EligeCartaCinquillo();
  ModoTutor = false;
  EXPECT_EQ(CartaElegida, OrdenEleccion[1][2]);
  EXPECT_EQ(NivelJuego[1], 0);
  // Reordering the hand changes the slots, not the card.
  const auto elegida = Cartas[1][1][CartaElegida];
  std::reverse(Cartas[1][1].begin() + 1, Cartas[1][1].begin() + 1 + NumCartas[1][1]);
  NivelJuego[1] = 100;
  EligeCartaCinquillo();
  EXPECT_EQ(Cartas[1][1][CartaElegida], elegida);
}

TEST_F(Cinquillo, LasPenalizacionesYElRegistro) {
  DaMano(1, "AO 5C RE");
  EXPECT_EQ(PenalizacionMano(1), 9);
  EXPECT_EQ(CartasQueQuedan(1), "A 5 12 ");
  DaMano(2, "AB 4C RO");
  EXPECT_EQ(CartasQueQuedan(2), "A 4 12 ");
  EXPECT_EQ(PenalizacionMano(2), 8);
  DaMano(3, "RC");
  EXPECT_EQ(PenalizacionMano(3), 1);
  const int penalizaciones[5] = {0, 9, 8, 1, 18};
  Nombres = {"", "Ana", "Luis", "Eva", "Pepe"};
  EXPECT_EQ(TextoFinalCinquillo(4, penalizaciones),
            "Eva : 1 punto negativo.\r\nLuis : 8 puntos negativos.\r\n"
            "Ana : 9 puntos negativos.\r\n\r\nPepe, has ganado la mano. ");
  const int otras[5] = {0, 3, 12, 3, 3};
  EXPECT_EQ(TextoFinalCinquillo(2, otras),
            "Ana : 3 puntos negativos.\r\nEva : 3 puntos negativos.\r\n"
            "Pepe : 3 puntos negativos.\r\n\r\nHa ganado la mano Luis");
}

TEST_F(Cinquillo, LaMesaEnOchocientosPorSeiscientos) {
  // Free width 388, columns of 95; free height 278, rows of 15, tight: 14.
  CartasVistas = {};
  for (int palo = 1; palo <= 4; ++palo) {
    PosicionCartaCinquillo(palo, 12);
    EXPECT_EQ(CinquilloX, 163 + 95 * (palo - 1));
  }
  const int filas[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};  // As .. Rey
  const int numeros[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
  // Every card laid: nothing stands raised.
  for (int numero : numeros) CartasVistas[2][numero] = 1;
  for (int i = 0; i < 10; ++i) {
    PosicionCartaCinquillo(2, numeros[i]);
    EXPECT_EQ(CinquilloY, 166 + 14 * filas[i]) << numeros[i];
  }
  struct Caso {
    const char* mesa;
    const char* carta;
    bool alzada;
  };
  const Caso casos[] = {
      {"5O", "5O", false},           // a lone 5
      {"5O 4O", "5O", true},         // a 5 with its 4 and no 6
      {"5O 4O", "4O", false},        // the card above the 4 is the 5, laid
      {"5O 6O 7O", "7O", true},      // the topmost card above the 5
      {"5O 6O 7O", "6O", false},     //
      {"5O 6O 7O SO", "7O", false},  // the Sota laid above the 7
      {"5O 6O 7O SO CO RO", "RO", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.mesa) + " " + caso.carta);
    Tendidas(caso.mesa);
    const NaipeBaza c = prueba::NaipeTute(caso.carta);
    PosicionCartaCinquillo(c.palo, c.numero);
    const int fila = c.numero >= 10 ? 12 - c.numero : 10 - c.numero;
    EXPECT_EQ(CinquilloY, 166 + 14 * fila - (caso.alzada ? 9 : 0));
  }
}

TEST_F(Cinquillo, LaMesaGrandeNoAlzaNinguna) {
  Prepara(1024, 768);
  PreparaTute(4, false, kJuegoCinquillo);
  Tendidas("5O 4O 5C 6C 7C");
  int anterior = 0;
  for (int numero : {12, 11, 10, 7, 6, 5, 4, 3, 2, 1}) {
    PosicionCartaCinquillo(1, numero);
    if (numero != 12) {
      EXPECT_EQ(CinquilloY - anterior, 33) << numero;
    }
    anterior = CinquilloY;
  }
  PosicionCartaCinquillo(1, 5);
  const int y5 = CinquilloY;
  CartasVistas[1][4] = 0;
  PosicionCartaCinquillo(1, 5);
  EXPECT_EQ(CinquilloY, y5);
}

}  // namespace
