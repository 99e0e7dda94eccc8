/*
 * Keeps one procedure set per game code in a map. ProcedimientosDe creates the entry a game fills
 * in, and ProcedimientosActivos reads the entry of CodigoJuego without adding one.
 */
#include "table/Procedimientos.h"

#include <map>

#include "state/Estado.h"

namespace {

std::map<int, ProcedimientosJuego>& Registro() {
  static std::map<int, ProcedimientosJuego> registro;
  return registro;
}

}  // namespace

ProcedimientosJuego& ProcedimientosDe(int codigo) {
  // operator[] inserts an empty set the first time a code is asked for.
  return Registro()[codigo];
}

const ProcedimientosJuego& ProcedimientosActivos() {
  static const ProcedimientosJuego ninguno;
  // find rather than operator[], so a lookup for a game with no entry adds nothing and returns the
  // static empty set.
  const auto entrada = Registro().find(CodigoJuego);
  return entrada == Registro().end() ? ninguno : entrada->second;
}

void EligeCartaTrasOrdenar(int Jugador) {
  if (Jugador != JugadorActual) return;
  if (CodigoJuego != kJuegoTute && CodigoJuego != kJuegoCinquillo) return;
  const auto elige = ProcedimientosActivos().EligeCarta;
  if (elige) elige();
}

void ReiniciaProcedimientos() {
  Registro().clear();
}
