#include "betting/ReglasApuesta.h"

#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Fichas.h"

bool TodosConSuResto() {
  for (int jugador = 1; jugador <= 4; ++jugador) {
    if (jugador == JugadorActual || NumCartas[jugador][1] <= 0) continue;
    if (ValorFichas(jugador) > 0) return false;
  }
  return true;
}
