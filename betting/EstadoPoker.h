// The state of a Póker hand that its betting rounds, its discards and its
// showdown hand to each other through the driver: who raised last and how
// far the round has come, what the last turn did, and the places and
// winnings of the showdown.
#pragma once

#include <cstdint>

#include "state/Tabla.h"

// ---------------------------------------------------------------- the betting round
extern int UltimoEnSubir;     // seat that raised last in the round (the first bet too), 0 none
extern int TurnosSinSubir;    // turns since the last raise: 0 at the start, 1 right after it
extern bool ManoSinApuestas;  // the round closed without a bet: the hand ends, the pot carries
extern int ApuestaJugada;     // what the turn did: -1 fold, 0 check, above 0 the chips added

// ---------------------------------------------------------------- the showdown
extern Tabla<std::int32_t, 5> OrdenJugador;  // ordinal of seat 1..4's hand, 0 without cards
extern Tabla<int, 5> PuestoJugador;          // place 1 = best (shared on equal hands), 2..4; 0 none
extern int EmpatadosPrimero;                 // seats sharing place 1
extern Tabla<int, 5> Ganancias;              // what seat 1..4 takes from the pot this hand, 0..

// Erases everything above.
void ReiniciaEstadoPoker();
