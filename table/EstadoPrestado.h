// State that other parts of the program own and the table's drawing and
// dealing read: the trump and the trick score of Tute and Brisca, the bust flags of the banking
// games, the slot of a card dragged within a hand and the cursor set over the table. They are
// declared here, with their owners' names and meanings, until the owners' own headers hold them;
// nothing here is written by the table except CursorActual (the manual deal resets it).
#pragma once

#include "table/Tabla.h"

extern int PaloTriunfo;             // trump suit 1..4 of Tute and Brisca, 0 = none
extern int NumeroMuestra;           // number of the turned-up trump card, 0 = none
extern int NumeroBaza;              // current trick (or Cinquillo round) 0..40
extern Tabla<int, 41> GanadorBaza;  // seat that won each trick 1..40
extern Tabla<double, 5, 5> Tantos;  // points won per seat and series, four fractional digits
extern Tabla<bool, 5, 5> SePaso;    // the series of the seat has gone bust (banking games)
extern int PosicionOrigen;          // slot of the card being dragged within a hand
extern int CursorActual;            // cursor set over the table 0..8 (0 the default pointer)

// Erases everything above.
void ReiniciaEstadoPrestado();
