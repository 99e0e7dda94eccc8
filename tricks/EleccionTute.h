// The Tute computer player: which card JugadorActual plays in the trick
// under way, valued by the seat's level and character, held to the rule of
// obligation, spoiled now and then below level 90, and replaced near the end
// of a hand by the end-game search's card. The Tutor asks it at level 100.
#pragma once

// Builds OrdenEleccion (the cards the seat may play, cheapest first) and sets
// CartaElegida to the slot of one of them; CartaSimulacion is the search's
// recommendation or 0. While ModoTutor is set the seat plays at level 100;
// its own level is restored on return.
void EligeCartaTute();

// The strength of the highest card of suit Palo, above number Numero, that
// the seat has not seen played and does not hold: the last such number of a
// scan from 1 to 12, 0 when there is none.
int CartaSuperior(int Jugador, int Palo, int Numero);

// The strength of the strongest trump of the deck the seat has not seen
// played and does not hold (nor, in pairs play, its partner): the trumps that
// may still beat the seat's own; 0 when there is none.
int TriunfoMayorFuera(int Jugador, bool Parejas);
