// The Brisca computer player: which card JugadorActual plays in the trick
// under way. Every card may be played; each is valued by the seat's level
// and character, a few pick rules read the trick (and, at the strong levels,
// the hands still to play), the weak levels err now and then, and the
// end-game search's card replaces the pick unless, while the talon lasts, it
// throws away points for little.
#pragma once

// Builds OrdenEleccion (the whole hand, cheapest first) and sets CartaElegida
// to one of its slots; CartaSimulacion is the search's recommendation or 0.
// While ModoTutor is set the seat plays at level 100; its own level is
// restored on return.
void EligeCartaBrisca();
