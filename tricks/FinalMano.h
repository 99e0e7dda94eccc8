// The end of a hand of Tute or Brisca: its winner, the "Final de la mano"
// message, the wait for the user, the hand record and the hand counted.
#pragma once

#include <string>

// The hand's winner from the points, the tricks and a Tute sung: a seat in
// individual play (a tie goes to the tied seat that won the latest trick), a
// pair 1 or 2 in pairs play (a tie goes to the pair that won the last trick).
int DecideGanadorMano();

// The message of the hand's end for winner `ganador`, and its line count.
struct MensajeFinalMano {
  std::string texto;
  int lineas = 0;
};
MensajeFinalMano TextoFinalMano(int ganador);

// Closes the hand: GanadorMano decided and announced, the user's wait, then
// the hand record and ManosGanadas. When the game stops being in progress
// during the wait, nothing is recorded or counted.
void FinalDeManoTB();
