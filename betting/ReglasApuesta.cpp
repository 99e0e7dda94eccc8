/*
 * Answers the two betting questions about the seat in turn from the shared game state. The first
 * asks whether every other seat still holding cards is all in. The second asks whether the seat's
 * hand meets the opening law.
 */
#include "betting/ReglasApuesta.h"

#include "betting/Evaluador.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Fichas.h"

namespace {

// LeyApertura's value for a table without an opening law.
constexpr int kSinLeyApertura = 14;

}  // namespace

bool TodosConSuResto() {
  for (int jugador = 1; jugador <= 4; ++jugador) {
    if (jugador == JugadorActual || NumCartas[jugador][1] <= 0) continue;
    if (ValorFichas(jugador) > 0) return false;
  }
  return true;
}

bool CumpleLeyApertura() {
  if (LeyApertura == kSinLeyApertura) return true;
  const int jugador = JugadorActual;
  EvaluaJugada(jugador);
  const int mejor = MejorJugada[jugador];
  const int pareja = Jugadas[jugador][JugPareja][1];
  // Pareja holds the rank of the pair, with As as 1, so an As pair always opens. With LeyApertura
  // 10, pairs of 11 to 13 open and 2 to 10 do not.
  const bool abre =
      mejor > JugPareja || (mejor == JugPareja && (pareja <= 1 || pareja >= LeyApertura + 1));
  return abre || Fase != 3 || ApuestaAIgualar != 0;
}
