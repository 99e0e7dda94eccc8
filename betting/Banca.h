// The bank's side of Black Jack and Siete y media: every stake stays on its
// seat's bet spot during the hand, and at the settlement the bank pays the
// seat from its own piles or the stake's chips leave the spot, last placed
// first, for the bank or back home. One chip at a time, with its flight and
// both piles redrawn. Also the blink of a seat about to bet, the mark of a
// lost bet and the end of a Black Jack game.
#pragma once

#include <string>

// What CobraApuestaJugador moves off the spot of series SerieActual.
constexpr int kCobraTodo = 1;     // every chip: bet, double and insurance
constexpr int kCobraSeguro = 2;   // the insurance (row 5): the last chips placed
constexpr int kCobraApuesta = 3;  // bet and double: all but the insurance chips

// The bank (JugadorBanca) pays Importe to the seat, chip by chip from the 50
// down, each flying from the bank's pile to the seat's with 70 ms after it;
// both seats' chips are split again with change after every chip. The
// caller keeps Importe within the bank's funds; nothing below 1.
void BancaPagaJugador(int Jugador, int Importe);

// Moves the chips of the seat's bet spot for series SerieActual to seat
// Destino (the bank when the stake is lost, Jugador itself when it goes
// back), last placed first, as Modo says; the amount box counts down as each
// chip flies. The rows moved become 0 and the chip log keeps exactly the
// chips left on the spot, so that the insurance chips kept by mode 3 are all
// a later mode 2 finds. Mode 2 without insurance moves nothing.
void CobraApuestaJugador(int Jugador, int Destino, int Modo);

// The chip piles of JugadorActual blink twice before it bets.
void ParpadeaJugador();

// The lost bet of seat 1..4: its spot cleared and the sad face shown twice
// with the sound of a loss, then left on the table.
void SenalaApuestaPerdida(int Jugador);

// The announcement of the end of a Black Jack game: the bank's funds gone,
// or every player's.
std::string TextoFinalPartidaBJ();

// The end of a Black Jack game: the announcement, the history record when
// the user wants it (the seats left with funds win, the active seats without
// any lose) and the table left waiting for a new game.
void FinalPartidaBJ();
