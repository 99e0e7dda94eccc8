// The state of a trick under way in Tute and Brisca, and of the card choice
// of the Spanish-deck games, that the drivers, the computer players and the
// table's input share: who leads and how far the trick has come, the cards on
// it, the candidate cards of the seat to play and the cante state of the seat
// examined last. The trump, the trick history and the points of the hand are
// in state/EstadoPrestado.h.
#pragma once

#include "state/Tabla.h"

// ---------------------------------------------------------------- the trick under way
extern int SaleBaza;                // seat that leads the trick, 1..4
extern int JugadasEnRonda;          // cards played in the trick so far, 0..4
extern int PaloSalida;              // suit of the trick's first card, 0 before it
extern Tabla<int, 5, 3> CartaBaza;  // seat 0..4 x field (1 suit, 2 number): card put on the trick
extern int TantosBazaActual;        // points of the trick under way (and of a cante)
extern int GanadorUltimaBaza;       // seat that won the last finished trick, 0 none yet
extern Tabla<int, 5> OrdenBaza;     // position 1..4 in the trick: hand slot it was played from
extern bool SimulacionHecha;        // the end-game search ran at the start of this trick

// ---------------------------------------------------------------- the card choice
constexpr int kMaxOrdenEleccion = 26;
// Entry k 1..NumOrdenEleccion x field (1 the card's value or key, 2 its hand
// slot): the cards the seat to play may play, cheapest first.
extern Tabla<int, kMaxOrdenEleccion + 1, 3> OrdenEleccion;
extern int NumOrdenEleccion;  // entries of OrdenEleccion, 0..26
extern int CartaSimulacion;   // hand slot the end-game search recommends, 0 none

// ---------------------------------------------------------------- cantes (Tute)
extern Tabla<bool, 5, 14> CartasEnMano;  // suit x number: held by the seat examined last
extern Tabla<bool, 5> CantePosible;      // suit: that seat holds its Caballo and Rey, unsung
extern bool HayCante;                    // some CantePosible is true
extern int NumeroTute;                   // 12 four Reyes, 11 four Caballos, 0 no Tute held
extern int JugadorCante;                 // seat whose cantes are examined; after a Tute its singer

// Erases everything above.
void ReiniciaEstadoBazas();
