// A Póker betting round: the first after the deal (Fase 3) or the second
// after the draw (Fase 5). Each seat in the hand bets in turn, from the
// starter, until the turn comes back to the last raiser, nobody has bet
// after a whole round of turns, or nobody left can be raised; a computer
// seat decides through the computer player, a seat the user plays gets the
// bet panel. Also the pass and the fold of the seat in turn, and the pure
// choices of a turn: its bubble and its hint.
#pragma once

#include <string>

// Plays the betting round of Fase from JugadorMano on. Leaves the stakes
// in Apuestas, folded seats without cards and ManoSinApuestas set when the
// round closed without a bet (after "Fin de la mano"). False when the game
// stopped being in progress meanwhile: the driver then returns at once.
bool JuegaRondaApuestas();

// What JugadorActual's turn did, by ApuestaJugada: 0 the pass bubble ("Me
// reservo" or "P a s o" by Azar), below 0 the fold: its cards fly face down
// to the discard pile at (X, Y) and join it; its stakes stay in the pot.
void PasaOSeRetira(int X, int Y);

// The bubble of a turn that added chips: Apostado is the seat's stake of the
// round after it, AIgualar the stake to match before it ("Voy con ",
// "Apuesto ", "Las veo", "Igualo a ", "Subo a ", nothing for less than a
// call); a seat left without funds says "Voy con mi resto : ".
std::string TextoApuesta(int Apostado, int AIgualar, bool SinFondos, int FaseRonda, int Turnos,
                         int EnMano, float AzarTurno);

// The hint a Manual seat gets at the start of its turn, 0 for none: with
// chips already in the round (ConFichas) or without.
int SugerenciaApuesta(bool ConFichas, int FaseRonda, float AzarTurno);
