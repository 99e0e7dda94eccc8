// The end of a Póker hand that reached the showdown: the hands still on the
// table ranked into places (equal hands share one), the announcement of the
// winner or the tie, the division of the pot and the payment of the chips.
#pragma once

#include <cstdint>
#include <string>

#include "state/Tabla.h"

// Places from the ordinals of seats 1..4 (0 for a seat without cards, which
// gets no place): 1 for the highest, the next distinct ordinal 2, and so on,
// whatever the size of a tie.
Tabla<int, 5> CalculaPuestos(const Tabla<std::int32_t, 5>& Orden);

// The names of the seats in place 1, in seat order: "A", "A y B", "A, B y C".
std::string NombresEmpatados(const Tabla<int, 5>& Puesto);

// The text of "Final de la mano" and its line count: each hand still held
// (when more than one is), an empty line, then the winner ("Ha ganado la
// mano " + name, seat 4 addressed as the user) or the tie ("Han empatado la
// mano " + names). Reads the places, GanadorMano and the evaluated hands.
struct MensajeFinalManoPoker {
  std::string texto;
  int lineas = 0;
};
MensajeFinalManoPoker TextoFinalManoPoker();

// The showdown: every hand evaluated, the places, GanadorMano (0 on a tie),
// the winner's sound and blink, Ganancias, and "Final de la mano" with its
// wait. False when the game stopped being in progress during the wait.
bool ResuelveMano();

// Pays Ganancias out of the pot: one chip flight per denomination in the
// pot and payee, then each payee gets its winnings as chips (the greedy
// split) and the pot is left empty.
void PagaGanancias();
