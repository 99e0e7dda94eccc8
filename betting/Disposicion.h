// The layout of a seat's five cards for one category, shared by the layout
// procedure and by the evaluator, which compares the card that two draws
// would throw away without touching the program-wide layout.
#pragma once

#include "state/Tabla.h"

struct Disposicion {
  Tabla<int, 6, 3> cartas = {};  // place 1..5 x field (1 suit, 2 number)
  int cartasJugada = 0;          // places holding the category; -1 for a code that has none
};

// The layout of the seat's cards (series 1, slots 1..5) for Codigo, from the
// seat's row of Jugadas.
Disposicion DisponeCartas(int Jugador, int Codigo);
