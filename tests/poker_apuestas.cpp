// The Póker bet decision on fixed hands, stakes and random numbers: the
// margin, the amounts by class and character, each random threshold from
// just below and at it, the folds of strong seats that read the real hands,
// the limits, and the average character of the rivals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "betting/JugadorPoker.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "tests/JugadorPokerPrueba.h"

namespace {

// Checks the Póker bet decision by building whole tables in the shared game state and reading back
// the chosen bet for seat 1. Each case describes the deciding seat and up to three rivals. Decide
// resets every state group and seats the players with their hands, stakes and assumed hands. It
// then sets the round, limits and random number, and runs the discard choice followed by the bet
// decision. The result is read from ApuestaDecidida, and also from MargenApuesta where a case
// gives a margin. A second test feeds sets of characters to the rivals' average directly.
constexpr int kYo = 1;

// Hands of the full deck.
constexpr const char* kNada = "K1 92 73 44 21";      // Carta mayor
constexpr const char* kPareja = "51 52 93 K4 21";    // Pareja of Cincos
constexpr const char* kDoble = "51 52 93 94 K1";     // Doble Pareja
constexpr const char* kTrio = "71 72 73 K1 24";      // Trio
constexpr const char* kEscalera = "51 62 73 84 92";  // Escalera
// This second Escalera is used where a rival holds the same category as the seat.
constexpr const char* kOtraEscalera = "61 72 83 94 T1";
// Full, used for rivals that beat the seat's Trio in the second round.
constexpr const char* kFull = "Q1 Q2 Q3 31 32";

// One seat of the table. A default seat has no hand, so it stays out and SientaAsiento leaves it
// untouched.
struct Asiento {
  const char* mano = nullptr;  // nullptr: not in the hand
  // Each case expects this level to be unchanged after the decision.
  int nivel = 50;
  // kMedio by default; cases also use 1 to 3 directly for the character classes C1 to C3.
  int caracter = kMedio;
  // Funds of 0 mark a rival with nothing left, as in the case where everyone is on their rest.
  int fondos = 200;
  // The slot each stake lands in matches the phase number: round one goes in slot 3 and round two
  // in slot 5.
  int ronda1 = 0;      // stake of the first betting round
  int ronda2 = 0;      // stake of the second
  int arrastrado = 0;  // in the pot from earlier hands without bets, on top of the ante
  // These are pointers so a case can leave the assumed hands unset; a null pointer stores 0.
  const int* supuestaMin = nullptr;
  const int* supuestaMax = nullptr;
};

// One decision: the table, the random number and the expected bet.
struct CasoApuesta {
  const char* nombre;
  // Phase 3 is the first betting round and 5 the second, as the second-round cases set.
  int fase = 3;
  int maxima = 100;
  // What the seat must put in to call; 0 when nobody has bet.
  int aIgualar = 0;
  // The random number the decision draws on, set per case. Debajo and En place it just below a
  // threshold or at it.
  float azar = 0;
  Asiento yo;
  // A rival left as {} stays out of the hand. This lets a case leave seat 2 empty, as the one
  // where the richest rival folded does.
  Asiento rivales[3] = {};  // seats 2, 3 and 4
  // Expected ApuestaDecidida: -1 folds, 0 passes, and a positive amount calls or bets that much,
  // as the case names show.
  int esperado = 0;
  int margen = -1;  // -1: not checked
  // Opening law; the cases named as having none set 5.
  int ley = 14;
  // In tutor mode the seat decides as level 100 while its stored level stays as set.
  bool tutor = false;
  // Deck size. With 40 cards the ranking changes so that a Trio beats Figuras.
  int cartas = 52;  // the deck without jokers
};

// Returns the largest float below the threshold's float. Stepping toward zero gives that for these
// positive thresholds, so a case sits just under the threshold.
float Debajo(double umbral) {
  const auto valor = static_cast<float>(umbral);
  return std::nextafter(valor, 0.0f);
}
// The threshold rounded to float, which these cases treat as reaching it.
float En(double umbral) {
  return static_cast<float>(umbral);
}

// Helpers that turn a case into the global game state and run the decision on it.
class ApuestaPoker : public JugadorPokerPrueba {
 protected:
  // Seats a player with hand, level, character and funds, then writes the stakes. Slot 2 gets the
  // ante of 5 plus what earlier hands carried, and slots 3 and 5 get the two rounds.
  static void SientaAsiento(int jugador, const Asiento& a) {
    if (a.mano == nullptr) return;
    Sienta(jugador, a.mano, a.nivel, a.caracter, a.fondos);
    Apuestas[jugador][1][2] = 5 + a.arrastrado;
    // The carried amount is also kept apart, so the decision can tell it from this hand's stake,
    // as the carried-amount cases check.
    ApuestaArrastrada[jugador] = a.arrastrado;
    Apuestas[jugador][1][3] = a.ronda1;
    Apuestas[jugador][1][5] = a.ronda2;
    JugadaSupuestaMin[jugador] = a.supuestaMin ? *a.supuestaMin : 0;
    JugadaSupuestaMax[jugador] = a.supuestaMax ? *a.supuestaMax : 0;
  }

  // Sets the table of the case and decides for seat 1 as the driver does:
  // the discard choice first, then the bet.
  static void Decide(const CasoApuesta& c) {
    // Every state group is reset first because the cases run one after another, inside a single
    // test, over the same globals.
    ReiniciaEstado();
    ReiniciaDinero();
    ReiniciaJugada();
    ReiniciaJugadorPoker();
    // Chip values for the amounts, written fresh for each case.
    ValorFicha = {0, 1, 2, 5, 10, 20, 50};
    PreparaBarajaPoker(c.cartas, 0);
    SientaAsiento(kYo, c.yo);
    // Rivals fill seats 2 to 4 in order; entries left unset leave their seat empty.
    for (int i = 0; i < 3; ++i) SientaAsiento(i + 2, c.rivales[i]);
    Fase = c.fase;
    ApuestaMaxima = c.maxima;
    ApuestaAIgualar = c.aIgualar;
    LeyApertura = c.ley;
    Azar = c.azar;
    ModoTutor = c.tutor;
    // The decision is made for seat 1.
    JugadorActual = kYo;
    DecideDescartePoker();
    // Leaves the chosen bet in ApuestaDecidida and the margin in MargenApuesta, which the test
    // reads.
    DecideApuestaPoker();
  }
};

// Runs every case through Decide and checks the bet, the margin where one is given, and that the
// seat's level is unchanged.
TEST_F(ApuestaPoker, CasosDeLaDecision) {
  // Seats in the hand with Carta mayor and no stake that differ only in character; cases use them
  // as rivals.
  const Asiento medio = {.mano = kNada, .caracter = kMedio, .fondos = 200};
  const Asiento conservador = {.mano = kNada, .caracter = kConservador, .fondos = 200};
  // Cases are grouped by the rule they exercise. Pairs built with Debajo and En pin each random
  // threshold from just below and at it, so a threshold that moved by one float would flip one
  // case of its pair.
  const CasoApuesta casos[] = {
      // The margin and the opening amounts.
      {.nombre = "clase 3, Medio, M 40",
       .maxima = 85,
       .azar = 0.7f,
       .yo = {.mano = kTrio, .caracter = kMedio},
       .rivales = {medio, medio},
       .esperado = 7,
       .margen = 40},
      {.nombre = "M 47 sin apuestas",
       .yo = {.mano = kNada, .caracter = kConservador},
       .rivales = {medio},
       .esperado = 0,
       .margen = 47},
      {.nombre = "M 60 con A 60",
       .aIgualar = 60,
       .azar = 0.9f,
       .yo = {.mano = kNada, .caracter = kConservador},
       .rivales = {{.mano = kNada, .ronda1 = 60}},
       .esperado = -1,
       .margen = 60},
      // What earlier hands without bets left in the pot is not this hand's
      // stake: the margins are those of a hand without it.
      {.nombre = "M 47 con 20 arrastrados",
       .yo = {.mano = kNada, .caracter = kConservador, .arrastrado = 20},
       .rivales = {{.mano = kNada, .arrastrado = 20}},
       .esperado = 0,
       .margen = 47},
      {.nombre = "clase 3 con lo arrastrado en el máximo",
       .maxima = 25,
       .azar = 0.7f,
       .yo = {.mano = kTrio, .caracter = kAgresivo, .arrastrado = 20},
       .rivales = {{.mano = kNada, .arrastrado = 20}},
       .esperado = 2,
       .margen = 10},
      {.nombre = "segunda ronda con lo arrastrado sobre el máximo",
       .fase = 5,
       .maxima = 25,
       .azar = 0.7f,
       .yo = {.mano = kFull, .caracter = kAgresivo, .ronda1 = 10, .arrastrado = 15},
       .rivales = {{.mano = kNada, .ronda1 = 10, .arrastrado = 15}},
       .esperado = 2,
       .margen = 10},
      {.nombre = "clase 3 ante rivales Conservador: seis décimas",
       .yo = {.mano = kTrio, .caracter = kAgresivo},
       .rivales = {conservador},
       .esperado = 10},
      // Figuras is a strong hand in the full deck, a medium one where a Trio
      // beats it.
      {.nombre = "Figuras, baraja de 52",
       .azar = 0.7f,
       .yo = {.mano = "A1 A2 K3 K4 Q1", .caracter = kMedio},
       .rivales = {medio},
       .esperado = 8},
      {.nombre = "Figuras, baraja de 40",
       .azar = 0.7f,
       .yo = {.mano = "A1 A2 K3 K4 Q1", .caracter = kMedio},
       .rivales = {medio},
       .esperado = 5,
       .cartas = 40},
      {.nombre = "Trio, baraja de 40",
       .azar = 0.7f,
       .yo = {.mano = "71 72 73 K1 Q4", .caracter = kMedio},
       .rivales = {medio},
       .esperado = 8,
       .cartas = 40},
      // Adjustments of step 9.
      {.nombre = "igualar 17 no baja a 15",
       .aIgualar = 17,
       .yo = {.mano = kTrio, .caracter = kConservador},
       .rivales = {{.mano = kNada, .ronda1 = 17}},
       .esperado = 17},
      {.nombre = "subir 23 baja a 20",
       .aIgualar = 17,
       .azar = 0.53f,
       .yo = {.mano = kTrio, .caracter = kMedio},
       .rivales = {{.mano = kNada, .ronda1 = 17}},
       .esperado = 20},
      {.nombre = "subir de 10 a 11 sube a 12",
       .aIgualar = 10,
       .azar = 0.15f,
       .yo = {.mano = kTrio, .caracter = kMedio},
       .rivales = {{.mano = kNada, .ronda1 = 10}},
       .esperado = 12},
      {.nombre = "subir de 10 a 13 se queda",
       .aIgualar = 10,
       .azar = 0.45f,
       .yo = {.mano = kTrio, .caracter = kMedio},
       .rivales = {{.mano = kNada, .ronda1 = 10}},
       .esperado = 13},
      {.nombre = "todos con su resto: como mucho igualar",
       .aIgualar = 20,
       .azar = 0.9f,
       .yo = {.mano = kEscalera, .caracter = kAgresivo, .ronda1 = 10},
       .rivales = {{.mano = kNada, .fondos = 0, .ronda1 = 20}},
       .esperado = 10},
      {.nombre = "el rival más rico se retiró: pasar sigue siendo pasar",
       .fase = 5,
       .yo = {.mano = kEscalera, .caracter = kMedio, .ronda1 = 40},
       .rivales = {Asiento{}, {.mano = kNada, .fondos = 0, .ronda1 = 20}},
       .esperado = 0},
      {.nombre = "sin ley de apertura, clase 2",
       .yo = {.mano = kPareja, .caracter = kAgresivo},
       .rivales = {medio},
       .esperado = 0,
       .ley = 5},
      {.nombre = "sin ley de apertura, farol",
       .azar = 0.1f,
       .yo = {.mano = kNada, .caracter = kAgresivo},
       .rivales = {conservador},
       .esperado = 0,
       .ley = 5},
      // Class 1 in the second round folds where the first round would call.
      {.nombre = "clase 1 en la segunda ronda no iguala",
       .fase = 5,
       .aIgualar = 10,
       .azar = 0.05f,
       .yo = {.mano = kNada, .caracter = kConservador, .ronda1 = 10},
       .rivales = {{.mano = kNada, .ronda1 = 10, .ronda2 = 10}},
       .esperado = -1},
      {.nombre = "clase 1 en la primera ronda iguala",
       .aIgualar = 10,
       .azar = 0.05f,
       .yo = {.mano = kNada, .caracter = kConservador},
       .rivales = {{.mano = kNada, .ronda1 = 10}},
       .esperado = 10},
      // Class 2 folds of the first round.
      {.nombre = "clase 2, Conservador ante un Conservador: 15 de 47 es mucho",
       .aIgualar = 15,
       .yo = {.mano = kPareja, .caracter = kConservador},
       .rivales = {{.mano = kNada, .caracter = kConservador, .ronda1 = 15}},
       .esperado = -1},
      {.nombre = "clase 2, Conservador ante un Conservador: 14 de 47 se iguala",
       .aIgualar = 14,
       .yo = {.mano = kPareja, .caracter = kConservador},
       .rivales = {{.mano = kNada, .caracter = kConservador, .ronda1 = 14}},
       .esperado = 14},
      {.nombre = "clase 2, Medio de nivel 80 iguala media apuesta",
       .aIgualar = 24,
       .yo = {.mano = kPareja, .nivel = 80, .caracter = kMedio},
       .rivales = {{.mano = kNada, .ronda1 = 24}},
       .esperado = 24},
      {.nombre = "clase 2, Medio de nivel 81 no",
       .aIgualar = 24,
       .yo = {.mano = kPareja, .nivel = 81, .caracter = kMedio},
       .rivales = {{.mano = kNada, .ronda1 = 24}},
       .esperado = -1},
      {.nombre = "el tutor decide a nivel 100",
       .aIgualar = 24,
       .yo = {.mano = kPareja, .nivel = 10, .caracter = kMedio},
       .rivales = {{.mano = kNada, .ronda1 = 24}},
       .esperado = -1,
       .tutor = true},
      // Second round: the real hands above level 90.
      {.nombre = "nivel 95 se retira ante una jugada mejor: 35 % del margen",
       .fase = 5,
       .aIgualar = 40,
       .yo = {.mano = kTrio, .nivel = 95, .caracter = kAgresivo, .ronda1 = 10},
       .rivales = {{.mano = kFull,
                    .ronda1 = 10,
                    .ronda2 = 40,
                    .supuestaMin = &JugPareja,
                    .supuestaMax = &JugTrio}},
       .esperado = -1},
      {.nombre = "nivel 90 iguala la misma jugada",
       .fase = 5,
       .aIgualar = 40,
       .yo = {.mano = kTrio, .nivel = 90, .caracter = kAgresivo, .ronda1 = 10},
       .rivales = {{.mano = kFull,
                    .ronda1 = 10,
                    .ronda2 = 40,
                    .supuestaMin = &JugPareja,
                    .supuestaMax = &JugTrio}},
       .esperado = 40},
      {.nombre = "nivel 95 se retira ante una jugada mejor: 30 % de sus fondos",
       .fase = 5,
       .aIgualar = 20,
       .yo = {.mano = kTrio, .nivel = 95, .caracter = kAgresivo, .fondos = 50, .ronda1 = 10},
       .rivales = {{.mano = kFull,
                    .ronda1 = 10,
                    .ronda2 = 20,
                    .supuestaMin = &JugPareja,
                    .supuestaMax = &JugTrio}},
       .esperado = -1},
      // The further raise of a seat that knows it is not beaten.
      {.nombre = "nivel 95 sin rival igual o mejor sube",
       .fase = 5,
       .aIgualar = 10,
       .azar = 0.5f,
       .yo = {.mano = kEscalera, .nivel = 95, .caracter = kConservador, .ronda1 = 10},
       .rivales = {{.mano = kNada, .ronda1 = 10, .ronda2 = 10}},
       .esperado = 15},
      {.nombre = "nivel 95 ante la misma categoría solo iguala",
       .fase = 5,
       .aIgualar = 10,
       .azar = 0.5f,
       .yo = {.mano = kEscalera, .nivel = 95, .caracter = kConservador, .ronda1 = 10},
       .rivales = {{.mano = kOtraEscalera, .ronda1 = 10, .ronda2 = 10}},
       .esperado = 10},
      {.nombre = "nivel 75 Conservador no sube",
       .fase = 5,
       .aIgualar = 10,
       .azar = 0.5f,
       .yo = {.mano = kEscalera, .nivel = 75, .caracter = kConservador, .ronda1 = 10},
       .rivales = {{.mano = kNada, .ronda1 = 10, .ronda2 = 10}},
       .esperado = 10},
      // Second round: the assumed hands.
      {.nombre = "dos rivales servidos: clase 3 no abre",
       .fase = 5,
       .yo = {.mano = kTrio, .caracter = kAgresivo, .ronda1 = 10},
       .rivales =
           {{.mano = kNada, .ronda1 = 10, .supuestaMin = &JugFiguras, .supuestaMax = &JugFiguras},
            {.mano = kNada, .ronda1 = 10, .supuestaMin = &JugFiguras, .supuestaMax = &JugFiguras}},
       .esperado = 0},
      // Divisors of the opening amounts at their thresholds.
      {.nombre = "clase 3 C1 /7",
       .azar = Debajo(0.5),
       .yo = {.mano = kTrio, .caracter = 1},
       .rivales = {medio},
       .esperado = 7},
      {.nombre = "clase 3 C1 /8",
       .azar = En(0.5),
       .yo = {.mano = kTrio, .caracter = 1},
       .rivales = {medio},
       .esperado = 6},
      {.nombre = "clase 3 C2 /5",
       .azar = Debajo(0.5),
       .yo = {.mano = kTrio, .caracter = 2},
       .rivales = {medio},
       .esperado = 9},
      {.nombre = "clase 3 C2 /6",
       .azar = En(0.5),
       .yo = {.mano = kTrio, .caracter = 2},
       .rivales = {medio},
       .esperado = 8},
      {.nombre = "clase 3 C3 /3",
       .azar = Debajo(0.5),
       .yo = {.mano = kTrio, .caracter = 3},
       .rivales = {medio},
       .esperado = 15},
      {.nombre = "clase 3 C3 /4",
       .azar = En(0.5),
       .yo = {.mano = kTrio, .caracter = 3},
       .rivales = {medio},
       .esperado = 12},
      {.nombre = "clase 2 C1 /10",
       .maxima = 269,
       .azar = Debajo(1.0 / 3),
       .yo = {.mano = kPareja, .caracter = 1},
       .rivales = {medio},
       .esperado = 13},
      {.nombre = "clase 2 C1 /11",
       .maxima = 269,
       .azar = En(1.0 / 3),
       .yo = {.mano = kPareja, .caracter = 1},
       .rivales = {medio},
       .esperado = 12},
      {.nombre = "clase 2 C1 /11 bis",
       .maxima = 269,
       .azar = Debajo(2.0 / 3),
       .yo = {.mano = kPareja, .caracter = 1},
       .rivales = {medio},
       .esperado = 12},
      {.nombre = "clase 2 C1 /12",
       .maxima = 269,
       .azar = En(2.0 / 3),
       .yo = {.mano = kPareja, .caracter = 1},
       .rivales = {medio},
       .esperado = 11},
      {.nombre = "clase 2 C2 /7",
       .maxima = 125,
       .azar = Debajo(1.0 / 3),
       .yo = {.mano = kPareja, .caracter = 2},
       .rivales = {medio},
       .esperado = 9},
      {.nombre = "clase 2 C2 /8",
       .maxima = 125,
       .azar = En(1.0 / 3),
       .yo = {.mano = kPareja, .caracter = 2},
       .rivales = {medio},
       .esperado = 8},
      {.nombre = "clase 2 C2 /8 bis",
       .maxima = 125,
       .azar = Debajo(2.0 / 3),
       .yo = {.mano = kPareja, .caracter = 2},
       .rivales = {medio},
       .esperado = 8},
      {.nombre = "clase 2 C2 /9",
       .maxima = 125,
       .azar = En(2.0 / 3),
       .yo = {.mano = kPareja, .caracter = 2},
       .rivales = {medio},
       .esperado = 7},
      {.nombre = "clase 2 C3 /4",
       .maxima = 125,
       .azar = Debajo(1.0 / 3),
       .yo = {.mano = kPareja, .caracter = 3},
       .rivales = {medio},
       .esperado = 15},
      {.nombre = "clase 2 C3 /5",
       .maxima = 125,
       .azar = En(1.0 / 3),
       .yo = {.mano = kPareja, .caracter = 3},
       .rivales = {medio},
       .esperado = 12},
      {.nombre = "clase 2 C3 /5 bis",
       .maxima = 125,
       .azar = Debajo(2.0 / 3),
       .yo = {.mano = kPareja, .caracter = 3},
       .rivales = {medio},
       .esperado = 12},
      {.nombre = "clase 2 C3 /6",
       .maxima = 125,
       .azar = En(2.0 / 3),
       .yo = {.mano = kPareja, .caracter = 3},
       .rivales = {medio},
       .esperado = 10},
      // Bluffs and the weak call at their thresholds.
      {.nombre = "farol al abrir",
       .azar = Debajo(0.2),
       .yo = {.mano = kNada, .caracter = 3},
       .rivales = {conservador},
       .esperado = 20},
      {.nombre = "sin farol al abrir",
       .azar = En(0.2),
       .yo = {.mano = kNada, .caracter = 3},
       .rivales = {conservador},
       .esperado = 0},
      {.nombre = "farol al subir",
       .aIgualar = 10,
       .azar = Debajo(0.125),
       .yo = {.mano = kNada, .caracter = 3},
       .rivales = {{.mano = kNada, .caracter = kConservador, .ronda1 = 10}},
       .esperado = 20},
      {.nombre = "sin farol al subir",
       .aIgualar = 10,
       .azar = En(0.125),
       .yo = {.mano = kNada, .caracter = 3},
       .rivales = {{.mano = kNada, .caracter = kConservador, .ronda1 = 10}},
       .esperado = -1},
      {.nombre = "C1 iguala con poco",
       .aIgualar = 10,
       .azar = Debajo(1.0 / 9),
       .yo = {.mano = kNada, .caracter = 1},
       .rivales = {{.mano = kNada, .ronda1 = 10}},
       .esperado = 10},
      {.nombre = "C1 no iguala",
       .aIgualar = 10,
       .azar = En(1.0 / 9),
       .yo = {.mano = kNada, .caracter = 1},
       .rivales = {{.mano = kNada, .ronda1 = 10}},
       .esperado = -1},
      {.nombre = "C2 iguala con poco",
       .aIgualar = 10,
       .azar = Debajo(2.0 / 9),
       .yo = {.mano = kNada, .caracter = 2},
       .rivales = {{.mano = kNada, .ronda1 = 10}},
       .esperado = 10},
      {.nombre = "C2 no iguala",
       .aIgualar = 10,
       .azar = En(2.0 / 9),
       .yo = {.mano = kNada, .caracter = 2},
       .rivales = {{.mano = kNada, .ronda1 = 10}},
       .esperado = -1},
      {.nombre = "C3 iguala con poco",
       .aIgualar = 10,
       .azar = Debajo(3.0 / 9),
       .yo = {.mano = kNada, .caracter = 3},
       .rivales = {{.mano = kNada, .ronda1 = 10}},
       .esperado = 10},
      {.nombre = "C3 no iguala",
       .aIgualar = 10,
       .azar = En(3.0 / 9),
       .yo = {.mano = kNada, .caracter = 3},
       .rivales = {{.mano = kNada, .ronda1 = 10}},
       .esperado = -1},
      {.nombre = "farol contra un Conservador que parece mejor",
       .fase = 5,
       .aIgualar = 10,
       .azar = Debajo(0.2),
       .yo = {.mano = kDoble, .nivel = 40, .caracter = 3, .ronda1 = 10},
       .rivales = {{.mano = kNada,
                    .caracter = kConservador,
                    .ronda1 = 10,
                    .ronda2 = 10,
                    .supuestaMin = &JugProyectoEscalera,
                    .supuestaMax = &JugEscalera}},
       .esperado = 20},
      {.nombre = "sin farol contra el Conservador",
       .fase = 5,
       .aIgualar = 10,
       .azar = En(0.2),
       .yo = {.mano = kDoble, .nivel = 40, .caracter = 3, .ronda1 = 10},
       .rivales = {{.mano = kNada,
                    .caracter = kConservador,
                    .ronda1 = 10,
                    .ronda2 = 10,
                    .supuestaMin = &JugProyectoEscalera,
                    .supuestaMax = &JugEscalera}},
       .esperado = 10},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Decide resets the state, so each case starts from its own table alone.
    Decide(c);
    EXPECT_EQ(ApuestaDecidida, c.esperado);
    // Cases without a margin leave -1 and skip this check.
    if (c.margen >= 0) {
      EXPECT_EQ(MargenApuesta, c.margen);
    }
    // The tutor case sets level 10 yet decides as level 100. This check shows the stored level is
    // not overwritten.
    EXPECT_EQ(NivelJuego[kYo], c.yo.nivel);
  }
}

// Averages the characters of the rivals of seat 1, leaving out seats that are not in the hand.
TEST_F(ApuestaPoker, CaracterMedioDeLosRivalesEnLaMano) {
  struct Caso {
    std::array<int, 4> caracteres;  // seats 1..4, 0 = not in the hand
    int esperado;
  };
  const Caso casos[] = {
      {{3, 2, 3, 0}, 2}, {{3, 1, 2, 0}, 2}, {{3, 1, 1, 3}, 2},
      {{1, 1, 1, 2}, 1}, {{1, 2, 3, 3}, 3}, {{2, 0, 0, 1}, 1},
  };
  // The deck is prepared once. Each case rewrites both arrays for all four seats, so nothing
  // carries between cases.
  PreparaBarajaPoker(52, 0);
  // Seat 1 is the one deciding, so its character is not counted. {3,2,3,0} averages seats 2 and 3
  // to 2.5 and expects 2, not the 3 that counting seat 1 would give.
  JugadorActual = 1;
  for (const auto& c : casos) {
    for (int jugador = 1; jugador <= 4; ++jugador) {
      const int caracter = c.caracteres[static_cast<std::size_t>(jugador - 1)];
      // Five cards mark a seat as in the hand, and none as out of it.
      NumCartas[jugador][1] = caracter == 0 ? 0 : 5;
      CaracterJugador[jugador] = caracter;
    }
    // The cases settle how the averages round. 2.5 from {2,3} gives 2, and 1.5 from {1,2} also
    // gives 2. 5/3 from {1,1,3} gives 2, and 4/3 from {1,1,2} gives 1. The failure message prints
    // the three rivals' characters.
    EXPECT_EQ(HallaCaracterRivales(), c.esperado)
        << c.caracteres[1] << c.caracteres[2] << c.caracteres[3];
  }
}

}  // namespace
