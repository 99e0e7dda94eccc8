/*
 * Keeps a table from game code to driver function, and sets the procedures the table's clicks,
 * menu and drags call in each game. ConductoresDelPrograma refills both, registering six drivers.
 * JuegaPartidaActiva then runs the driver stored for CodigoJuego. PonConductor lets any code add,
 * replace or remove a driver afterwards.
 */
#include "shell/Conductores.h"

#include <map>
#include <utility>

#include "betting/Apostadora.h"
#include "betting/Apuestas.h"
#include "betting/Evaluador.h"
#include "betting/JuegaBlackJack.h"
#include "betting/JuegaPoker.h"
#include "betting/JuegaSiete.h"
#include "betting/JugadorSiete.h"
#include "betting/ReglasApuesta.h"
#include "betting/SeparaSerie.h"
#include "state/Estado.h"
#include "table/Procedimientos.h"
#include "tricks/Bazas.h"
#include "tricks/EleccionBrisca.h"
#include "tricks/EleccionCinquillo.h"
#include "tricks/EleccionTute.h"
#include "tricks/JuegaBrisca.h"
#include "tricks/JuegaCinquillo.h"
#include "tricks/JuegaTute.h"

namespace {

// A function-local static, built on its first call, so the table exists before any other function
// here touches it.
std::map<int, ConductorJuego>& Conductores() {
  static std::map<int, ConductorJuego> conductores;
  return conductores;
}

}  // namespace

// An empty conductor removes the code's entry. A non-empty one replaces any driver already stored
// for that code.
void PonConductor(int codigo, ConductorJuego conductor) {
  if (conductor) {
    Conductores()[codigo] = std::move(conductor);
  } else {
    Conductores().erase(codigo);
  }
}

bool HayConductor(int codigo) {
  return Conductores().count(codigo) != 0;
}

// Returns false without running anything when CodigoJuego has no driver. Otherwise it returns true
// once the driver returns.
bool JuegaPartidaActiva() {
  const auto conductor = Conductores().find(CodigoJuego);
  if (conductor == Conductores().end()) return false;
  // A copy: the driver may replace the table's entries while it runs.
  const ConductorJuego juega = conductor->second;
  juega();
  return true;
}

namespace {

// The Póker hand of a seat as the table's automatic order reads it.
JugadaEvaluada EvaluaParaLaMesa(int Jugador) {
  EvaluaJugada(Jugador);
  JugadaEvaluada j;
  // The fields are read only after EvaluaJugada has run for this seat. Claves 1 to 5 come from the
  // row of Jugadas for the best category.
  j.Categoria = MejorJugada[Jugador];
  for (int k = 1; k <= 5; ++k) j.Claves[k] = Jugadas[Jugador][j.Categoria][k];
  return j;
}

// What the table's clicks, menu and drags call in each game.
void ProcedimientosDelPrograma() {
  // The three betting games share the chip and bettor procedures, and Blackjack and Siete y Media
  // share SeparaSerie. Tute, Brisca and Cinquillo each get their own card choice.
  ReiniciaProcedimientos();
  for (int codigo : {kJuegoPoker, kJuegoBlackJack, kJuegoSieteYMedia}) {
    ProcedimientosJuego& p = ProcedimientosDe(codigo);
    p.AnadeFichaApuesta = AnadeFichaApuesta;
    p.DibujaApostadora = DibujaApostadora;
  }
  for (int codigo : {kJuegoBlackJack, kJuegoSieteYMedia}) {
    ProcedimientosDe(codigo).SeparaSerie = SeparaSerie;
  }
  ProcedimientosJuego& poker = ProcedimientosDe(kJuegoPoker);
  poker.EvaluaJugada = EvaluaParaLaMesa;
  poker.CumpleLeyApertura = CumpleLeyApertura;
  ProcedimientosDe(kJuegoSieteYMedia).CambiaCuatro = CambiaCuatro;
  ProcedimientosJuego& tute = ProcedimientosDe(kJuegoTute);
  tute.CambiaSieteTriunfo = CambiaSieteTriunfo;
  tute.EligeCarta = EligeCartaTute;
  ProcedimientosJuego& brisca = ProcedimientosDe(kJuegoBrisca);
  brisca.CambiaSieteTriunfo = CambiaSieteTriunfo;
  brisca.EligeCarta = EligeCartaBrisca;
  ProcedimientosDe(kJuegoCinquillo).EligeCarta = EligeCartaCinquillo;
}

}  // namespace

void ConductoresDelPrograma() {
  // Cleared first, so a repeated call leaves only the six drivers listed below.
  Conductores().clear();
  PonConductor(kJuegoPoker, JuegaPoker);
  PonConductor(kJuegoBlackJack, JuegaBlackJack);
  PonConductor(kJuegoTute, JuegaTute);
  PonConductor(kJuegoBrisca, JuegaBrisca);
  PonConductor(kJuegoCinquillo, JuegaCinquillo);
  PonConductor(kJuegoSieteYMedia, JuegaSieteYMedia);
  ProcedimientosDelPrograma();
}
