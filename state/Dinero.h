// The money of the betting games: chips held per seat, the stakes on the
// table by series and betting row, and the log of the chips placed.
#pragma once

#include "state/Tabla.h"

extern Tabla<int, 7> ValorFicha;      // chip value per denomination 1..6: 1, 2, 5, 10, 20, 50
extern Tabla<int, 5, 7> Fichas;       // chips held, seat 0..4 (0 = Póker pot) x denomination 1..6
extern Tabla<int, 5, 5, 6> Apuestas;  // stake in money, seat x series x row (the Fase when placed)
extern Tabla<int, 5, 5, 151>
    FichasApostadas;  // chip log: denomination of the n-th chip placed, n 1..150
extern Tabla<int, 5, 5> NumFichasApostadas;  // chips in the log, seat x series, at most 150
extern Tabla<int, 7> DesgloseFichas;         // chips of the last greedy split, per denomination
extern int ApuestaEnCurso;                   // money put on the table this turn; -1 after a fold
extern bool ApuestasAnteJugador;  // stakes stay on the seat's bet spot (Black Jack, Siete y media)
extern int ApuestaAIgualar;       // Póker: highest stake of the round, to be matched

// Erases everything above.
void ReiniciaDinero();
