// The Póker computer player: which cards a seat changes in the draw and how
// much it adds to its stake in a betting round, by its level (NivelJuego),
// its character (CaracterJugador) and the turn's random number (Azar). Both
// decide for JugadorActual, at level 100 while ModoTutor is set (the seat's
// level is given back), and only leave their answers in the state below and
// in ApuestaDecidida: they move no card or chip, draw and show nothing, and
// the same state and Azar always give the same answer.
#pragma once

#include <cstdint>

#include "state/Tabla.h"

extern Tabla<int, 6> MarcaDescarte;  // slot 1..5: 1 change the card, 0 keep it
extern std::int32_t NumeroOrden;     // ordinal of the last hand the discard choice evaluated
extern int MargenApuesta;  // most the last seat decided for was willing to stake in its round
// Category codes assumed for seat 0..4 from the number of cards it changed
// in the draw (written by the Póker driver), 0 = nothing assumed.
extern Tabla<int, 5> JugadaSupuestaMin;  // the lowest
extern Tabla<int, 5> JugadaSupuestaMax;  // the highest

// The seat's discards in MarcaDescarte: the combination it plays for (its
// made hand, or a draw in its place) is kept, every other card is marked, a
// joker kept. Evaluates the seat's hand and stores its ordinal in NumeroOrden.
// Azar plays no part.
void DecideDescartePoker();

// The combination the seat plays for in the draw at its level and
// character: its made hand, or a draw it holds (codes 1..6), or Carta mayor
// (a joker and the highest card when high enough). Reads the seat's rows of
// Jugadas, which must come from an EvaluaJugada of its current cards.
int ObjetivoDescarte(int Jugador);

// The seat's bet in the current betting round (Fase 3 or 5) in
// ApuestaDecidida: -1 fold, 0 check, above 0 the amount to add to its stake
// of the round, within the hand limit, its funds and what the richest rival
// can still cover, and 0 when the opening law forbids opening. Needs the
// seat's hand evaluated in the same turn (DecideDescartePoker does it); in
// the second round it also evaluates the rivals' hands.
void DecideApuestaPoker();

// The limits every amount of the bet decision goes through, in order, for
// JugadorActual with MargenApuesta set: a raise of less than a quarter made a
// fifth, amounts above 15 down to a multiple of 5 (never below the call), then
// at most the margin, the hand limit, the seat's funds and what the richest
// rival still in the hand can cover; only a call when every rival is all in;
// 0 when the opening law forbids opening. A fold stays a fold (or 0 under the
// opening law), a check a check, and a bet cut below nothing becomes a check.
int LimitaApuestaPoker(int Importe);

// The average character of the rivals of JugadorActual still in the hand,
// rounded with halves to even (1 and 2 give 2, 1, 1 and 2 give 1); 0 when
// no rival holds cards.
int HallaCaracterRivales();

// True when the seat's current series (SerieActual) holds a joker.
bool TieneComodin(int Jugador);

// Erases everything above.
void ReiniciaJugadorPoker();
