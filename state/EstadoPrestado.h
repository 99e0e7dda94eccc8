// State that other parts of the program own and the table and the game
// lifecycle read or reset: the trump, the tricks and the trick score of Tute
// and Brisca, the bust flags of the banking games, the slot of a card dragged
// within a hand, the cursor set over the table and manual ordering. They are
// declared here, with their owners' names and meanings, until the owners' own
// headers hold them; the table and the lifecycle only reset them (the manual
// deal CursorActual, the Spanish-deck hand start the tricks, a new game the
// flags).
#pragma once

#include "state/Tabla.h"

extern int PaloTriunfo;               // trump suit 1..4 of Tute and Brisca, 0 = none
extern int NumeroMuestra;             // number of the turned-up trump card, 0 = none
extern int NumeroBaza;                // current trick (or Cinquillo round) 0..40
extern Tabla<int, 41> GanadorBaza;    // seat that won each trick 1..40
extern Tabla<double, 5, 5> Tantos;    // points won per seat and series, four fractional digits
extern Tabla<bool, 5, 5> SePaso;      // the series of the seat has gone bust (banking games)
extern int PosicionOrigen;            // slot of the card being dragged within a hand
extern int CursorActual;              // cursor set over the table 0..8 (0 the default pointer)
extern bool OrdenManual;              // the user reorders a hand by dragging its cards
extern bool TuteCantado;              // a Tute has been sung in the game (Tute)
extern bool ObligacionesActivas;      // the Tute rules of obligation apply (talon exhausted)
extern Tabla<int, 41, 5, 5> Bazas;    // trick 0..40 x seat x item (1 suit, 2 number, 3 won, 4 sung)
extern Tabla<double, 41> TantosBaza;  // points of each trick, four fractional digits
extern Tabla<int, 5, 14> CartasVistas;  // suit x number: seat that played or shows it, 0 none
extern Tabla<bool, 5, 5> Fallo;         // seat x suit: the seat has shown it holds none of the suit
extern Tabla<int, 5> Cantado;           // suit: seat that sang in it, 0 none

// Erases everything above.
void ReiniciaEstadoPrestado();
