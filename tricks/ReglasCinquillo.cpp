/*
 * Places each number in its suit's run from the 5, tests against CartasVistas whether a card may
 * be laid, and prices the cards left in a hand.
 */
#include "tricks/ReglasCinquillo.h"

#include <cstdlib>

#include "state/Estado.h"

int PosicionEnPalo(int Numero) {
  return Numero >= 10 ? Numero - 2 : Numero;
}

int VecinoInterior(int Numero) {
  if (Numero == 5) return 0;
  // The Sota comes right after the 7 in the run (position 8), so it needs the 7 laid.
  if (Numero == 10) return 7;
  return Numero > 5 ? Numero - 1 : Numero + 1;
}

bool EsJugableCinquillo(int Palo, int Numero) {
  if (Numero == 5) return true;
  const int interior = VecinoInterior(Numero);
  return interior != 0 && CartasVistas[Palo][interior] != 0;
}

int PenalizacionCarta(int Numero) {
  // Example: an As is at position 1, so it costs 6 - 4 = 2.
  return 6 - std::abs(PosicionEnPalo(Numero) - 5);
}

int PenalizacionMano(int Jugador) {
  int total = 0;
  for (int k = 1; k <= NumCartas[Jugador][1]; ++k) {
    total += PenalizacionCarta(Cartas[Jugador][1][k][kCampoNumero]);
  }
  return total;
}
