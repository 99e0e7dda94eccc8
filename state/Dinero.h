// The money of the betting games: chips held per seat, the stakes on the
// table by series and betting row, and the log of the chips placed.
#pragma once

#include <vector>

#include "state/Tabla.h"

extern Tabla<int, 7> ValorFicha;      // chip value per denomination 1..6: 1, 2, 5, 10, 20, 50
extern Tabla<int, 5, 7> Fichas;       // chips held, seat 0..4 (0 = Póker pot) x denomination 1..6
extern Tabla<int, 5, 5, 6> Apuestas;  // stake in money, seat x series x row (the Fase when placed)
// The chip log, seat x series: the denomination 1..6 of every chip placed, in
// placing order, the last placed at the back. It grows with the chips, so a
// stake of any size made of single units keeps all of them.
extern Tabla<std::vector<int>, 5, 5> FichasApostadas;
extern Tabla<int, 7> DesgloseFichas;  // chips of the last greedy split, per denomination
extern int ApuestaEnCurso;            // money put on the table this turn; -1 after a fold
extern int ApuestaDecidida;  // a computer player's bet: -1 fold, 0 check, else the amount to add
extern bool ApuestasAnteJugador;  // stakes stay on the seat's bet spot (Black Jack, Siete y media)
extern int ApuestaAIgualar;       // Póker: highest stake of the round, to be matched
// Póker, seat 1..4: the part of its stake (row 2) carried in the pot from
// earlier hands that ended without bets, 0 when the pot was empty at the
// hand's start. The hand's maximum holds only what the seat stakes on top.
extern Tabla<int, 5> ApuestaArrastrada;

// Erases everything above.
void ReiniciaDinero();
