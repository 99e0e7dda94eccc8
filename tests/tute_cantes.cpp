// Cantes and Tute, and the end of a hand of Tute or Brisca: who sings what,
// who wins the hand, what the message says and what the hand log keeps.
#include <gtest/gtest.h>

#include <string>

#include "platform/Bucle.h"
#include "table/Continuar.h"
#include "state/Jugada.h"
#include "tests/ManoTute.h"
#include "tricks/Cantes.h"
#include "tricks/FinalMano.h"

namespace {

using prueba::DaMano;

class Cantes : public prueba::MesaTute {};

// Seat 3 holds all four kings and seat 2 all four knights; the search names seat 3 and makes it
// the winner of the last trick, so FaseCantes records a Tute of number 12 for it and adds no
// points to its column.
TEST_F(Cantes, LosReyesAlRepartirGananALosCaballos) {
  PreparaTute(4);
  DaMano(1, "AO 2O 3O 4O 5O 6O 7O SO AC 2C");
  DaMano(2, "CO CC CE CB 3C 4C 5C 6C 7C SC");
  DaMano(3, "RO RC RE RB AE 2E 3E 4E 5E 6E");
  DaMano(4, "7E SE AB 2B 3B 4B 5B 6B 7B SB");
  EXPECT_EQ(BuscaTuteEnReparto(), 3);
  EXPECT_EQ(GanadorUltimaBaza, 3);
  FaseCantes();
  EXPECT_TRUE(TuteCantado);
  EXPECT_EQ(JugadorCante, 3);
  EXPECT_EQ(NumeroTute, 12);
  EXPECT_EQ(Tantos[3][1], 0);
}

// Neither seat holds four of a kind, so the search returns 0 and leaves the last winner that was
// set by hand.
TEST_F(Cantes, SinTuteAlRepartirNadieGana) {
  PreparaTute(2);
  DaMano(1, "CO CC CE RB 3C 4C");
  DaMano(2, "RO RC RE CB 3E 4E");
  GanadorUltimaBaza = 2;
  EXPECT_EQ(BuscaTuteEnReparto(), 0);
  EXPECT_EQ(GanadorUltimaBaza, 2);
}

struct CasoCante {
  const char* mano;
  int triunfo;
  // Cantado holds, for each suit, the seat that sang it.
  int cantadoAntes;  // suit already sung by seat 2, 0 none
  int palo;          // suit sung, 0 none
  int tantos;
};

// Only the winner of the last trick sings here. The points are added both to its column of Tantos
// and to the trick's total, which starts at 13, and Bazas[4][1][4] keeps the suit sung in trick 4
// by seat 1.
TEST_F(Cantes, ElPaloQueSeCanta) {
  const CasoCante casos[] = {
      {"CO RO 3O CC RC 5C", 2, 0, 2, 40},  // equal counts: the trump pair
      {"CE RE CC RC 2B", 4, 0, 2, 20},     // equal counts, no trump: the lower suit
      {"CO RO AO CE RE", 4, 0, 3, 20},     // the suit with fewer cards
      {"CE RE CC RC 2B", 4, 2, 3, 20},     // a suit sung already is not sung again
      {"CE SE CC 2B", 4, 0, 0, 0},         // no pair
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mano);
    PreparaTute(2);
    // Each case clears every record that singing writes, so one case cannot leak into the next.
    Cantado = {};
    Tantos = {};
    TantosBaza = {};
    Bazas = {};
    TuteCantado = false;
    PaloTriunfo = caso.triunfo;
    if (caso.cantadoAntes != 0) Cantado[caso.cantadoAntes] = 2;
    DaMano(1, caso.mano);
    NumeroBaza = 4;
    TantosBaza[4] = 13;
    GanadorUltimaBaza = 1;
    FaseCantes();
    EXPECT_FALSE(TuteCantado);
    EXPECT_EQ(Tantos[1][1], caso.tantos);
    EXPECT_EQ(TantosBaza[4], 13 + caso.tantos);
    EXPECT_EQ(Bazas[4][1][4], caso.palo);
    if (caso.palo != 0) {
      EXPECT_EQ(Cantado[caso.palo], 1);
    }
  }
}

// The hidden hand is shown for the song (three blink sounds), then laid face down again with no
// marks left on its cards; CE and RE make seat 1 the singer of suit 3.
TEST_F(Cantes, UnaManoOcultaVuelveATaparseTrasCantar) {
  PreparaTute(2);
  PaloTriunfo = 1;
  VisibilidadCartas[1] = 1;
  DaMano(1, "CE RE 2B");
  for (int k = 1; k <= 3; ++k) Cartas[1][1][k][kCampoCara] = kCaraDorso;
  NumeroBaza = 1;
  GanadorUltimaBaza = 1;
  FaseCantes();
  EXPECT_EQ(Cantado[3], 1);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Cartas[1][1][k][kCampoCara], kCaraDorso);
    EXPECT_EQ(Cartas[1][1][k][kCampoMarca], 0);
  }
  EXPECT_EQ(sonidos->Cuantos(SonidoParpadeo), 3);
}

// Seat 1 won the trick but has no pair, so its partner, seat 3, sings CC RC: the 20 points raise
// the trick from 5 to 25, and suit 2 is recorded as sung by seat 3.
TEST_F(Cantes, EnParejasCantaTambienElCompanero) {
  PreparaTute(4, true);
  PaloTriunfo = 4;
  DaMano(1, "2O 3O");
  DaMano(3, "CC RC 4C");
  DaMano(2, "CE RE");  // the other pair sings nothing after a trick it lost
  NumeroBaza = 2;
  TantosBaza[2] = 5;
  GanadorUltimaBaza = 1;
  FaseCantes();
  EXPECT_EQ(Tantos[1][1], 0);
  EXPECT_EQ(Tantos[3][1], 20);
  EXPECT_EQ(Tantos[2][1], 0);
  EXPECT_EQ(TantosBaza[2], 25);
  EXPECT_EQ(Cantado[2], 3);
  EXPECT_EQ(Bazas[2][3][4], 2);
}

// ---------------------------------------------------------------- end of a hand
class FinalMano : public prueba::MesaTute {
 protected:
  // Sets the first column of Tantos for seats 1 to 4.
  void Puntos(int a, int b, int c, int d) {
    Tantos[1][1] = a;
    Tantos[2][1] = b;
    Tantos[3][1] = c;
    Tantos[4][1] = d;
  }
};

// Seats 1 and 2 tie at 60 and the tie goes to whichever of them won the later trick: with winners
// 1, 2, 3 that is seat 2, and with 2, 1, 3 it is seat 1. Seat 3 won the last trick but is not
// tied, and once the points differ (70 against 50) seat 2 wins on points.
TEST_F(FinalMano, UnEmpateLoGanaQuienGanoLaBazaMasTardia) {
  PreparaTute(3);
  Puntos(60, 60, 10, 0);
  NumeroBaza = 3;
  GanadorBaza = {0, 1, 2, 3};
  EXPECT_EQ(DecideGanadorMano(), 2);
  GanadorBaza = {0, 2, 1, 3};
  EXPECT_EQ(DecideGanadorMano(), 1);
  Puntos(50, 70, 10, 0);
  EXPECT_EQ(DecideGanadorMano(), 2);
}

// The pairs tie at 30 + 35 = 65 and 40 + 25 = 65, and each pair is returned as its lower seat.
// After a last trick won by seat 4 the answer is 2, and after one won by seat 3 it is 1; at 75
// against 65 the pair 1 and 3 wins whatever the last trick.
TEST_F(FinalMano, EnParejasUnEmpateLoGanaLaParejaDeLaUltimaBaza) {
  PreparaTute(4, true);
  Puntos(30, 40, 35, 25);
  GanadorUltimaBaza = 4;
  EXPECT_EQ(DecideGanadorMano(), 2);
  GanadorUltimaBaza = 3;
  EXPECT_EQ(DecideGanadorMano(), 1);
  Puntos(30, 40, 45, 25);
  GanadorUltimaBaza = 4;
  EXPECT_EQ(DecideGanadorMano(), 1);
}

TEST_F(FinalMano, LosTextosDelFinal) {
  struct Caso {
    int jugadores;
    bool parejas;
    int ganador;
    const char* texto;
    int lineas;
  };
  // In these cases the closing line is in the second person when seat 4 is on the winning side and
  // in the third person otherwise. The line count is one per score line plus a blank line and the
  // winner line: 3 + 1 + 1 = 5 for three seats.
  const Caso casos[] = {
      {3, false, 2,
       "Jugador1 : 60 tantos.\r\nJugador2 : 61 tantos.\r\nJugador3 : 9 tantos.\r\n\r\n"
       "Ha ganado la mano Jugador2",
       5},
      {4, false, 4,
       "Jugador1 : 60 tantos.\r\nJugador2 : 61 tantos.\r\nJugador3 : 9 tantos.\r\n"
       "Jugador4 : 0 tantos.\r\n\r\nJugador4, has ganado la mano. ",
       6},
      {4, true, 2,
       "Jugador1 y Jugador3 : 69 tantos.\r\nJugador2 y Jugador4 : 61 tantos.\r\n\r\n"
       "Jugador2 y Jugador4, habéis ganado la mano. ",
       4},
      {4, true, 1,
       "Jugador1 y Jugador3 : 69 tantos.\r\nJugador2 y Jugador4 : 61 tantos.\r\n\r\n"
       "Han ganado la mano Jugador1 y Jugador3",
       4},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    PreparaTute(caso.jugadores, caso.parejas);
    // In pairs these points add up to 60 + 9 = 69 and 61 + 0 = 61.
    Puntos(60, 61, 9, 0);
    const MensajeFinalMano m = TextoFinalMano(caso.ganador);
    EXPECT_EQ(m.texto, caso.texto);
    EXPECT_EQ(m.lineas, caso.lineas);
  }
}

// Seat 3 sings Tute, so its pair, which is recorded under seat 1, wins the hand even though seat 4
// holds points. Seat 1 had sung suits 2 and 4, which is why its count is 2.
TEST_F(FinalMano, UnTuteEnParejasSeAnotaALaPareja) {
  PreparaTute(4, true);
  NumeroMano = 2;
  ManosGanadas = {};
  TuteCantado = true;
  JugadorCante = 3;
  NumeroTute = 12;
  Cantado[2] = 1;
  Cantado[4] = 1;
  Puntos(40, 0, 0, 11);
  // The call scheduled at time 0 ends the wait after the message, so FinalDeManoTB can carry on
  // and record the hand.
  plataforma::Programa(0, [] { EsperandoUsuario = false; });
  PartidaEnCurso = true;
  FinalDeManoTB();
  EXPECT_EQ(GanadorMano, 1);
  EXPECT_EQ(ManosGanadas[1], 1);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].titulo, "Final de la mano");
  EXPECT_EQ(mensajes[0].texto,
            "Se ha cantado Tute de Reyes\r\n\r\nHan ganado la mano Jugador1 y Jugador3");
  EXPECT_EQ(mensajes[0].lineas, 3);
  const RegistroMano& r = RegistroManos[2];
  EXPECT_EQ(r.Texto2[3], "Tute de Reyes");
  EXPECT_EQ(r.Texto2[1], "");
  EXPECT_EQ(r.Gana[1][1], 1);
  EXPECT_EQ(r.Gana[3][1], 0);
  EXPECT_EQ(r.Texto1[1], "40");
  EXPECT_EQ(r.Texto1[4], "11");
  EXPECT_EQ(r.Cuenta[1], 2);  // cantes only, not the Tute
  EXPECT_EQ(r.Cuenta[3], 0);
  EXPECT_FALSE(ManoEnCurso);
}

TEST_F(FinalMano, UnaPartidaAbandonadaEnLaEsperaNoAnotaLaMano) {
  PreparaTute(2);
  NumeroMano = 1;
  ManosGanadas = {};
  Puntos(70, 60, 0, 0);
  // The log is sized so the entry for hand 1 exists, and it stays empty because the end of the
  // game, scheduled during the wait, stops the hand from being recorded.
  RegistroManos.assign(2001, RegistroMano{});
  plataforma::Programa(0, [] { PartidaEnCurso = false; });
  PartidaEnCurso = true;
  FinalDeManoTB();
  EXPECT_EQ(ManosGanadas[1], 0);
  EXPECT_EQ(RegistroManos[1].Texto1[1], "");
}

}  // namespace
