/*
 * Defines the shared trick, card-choice and cante state that its header declares, each variable
 * starting at zero, false or an erased table. ReiniciaEstadoBazas puts every one back to those
 * same starting values.
 */
#include "state/EstadoBazas.h"

int PaloTriunfo = 0;
int NumeroMuestra = 0;
int NumeroBaza = 0;
Tabla<int, 41> GanadorBaza;
Tabla<int, 41, 5, 5> Bazas;
Tabla<double, 41> TantosBaza;
Tabla<double, 5, 5> Tantos;
Tabla<bool, 5, 5> Fallo;
bool ObligacionesActivas = false;

int SaleBaza = 0;
int JugadasEnRonda = 0;
int PaloSalida = 0;
Tabla<int, 5, 3> CartaBaza;
int TantosBazaActual = 0;
int GanadorUltimaBaza = 0;
Tabla<int, 5> OrdenBaza;
bool SimulacionHecha = false;
// The extra row lets entries 1..kMaxOrdenEleccion be indexed directly by their number.
Tabla<int, kMaxOrdenEleccion + 1, 3> OrdenEleccion;
int NumOrdenEleccion = 0;
int CartaSimulacion = 0;
Tabla<bool, 5, 14> CartasEnMano;
Tabla<bool, 5> CantePosible;
bool HayCante = false;
int NumeroTute = 0;
int JugadorCante = 0;
Tabla<int, 5> Cantado;
bool TuteCantado = false;

// This resets the variables in the order they are defined above. A variable added to the header
// needs its line here too, or it carries over into the next hand.
void ReiniciaEstadoBazas() {
  PaloTriunfo = NumeroMuestra = NumeroBaza = 0;
  GanadorBaza = {};
  Bazas = {};
  TantosBaza = {};
  Tantos = {};
  Fallo = {};
  ObligacionesActivas = false;
  SaleBaza = JugadasEnRonda = PaloSalida = 0;
  CartaBaza = {};
  TantosBazaActual = GanadorUltimaBaza = 0;
  OrdenBaza = {};
  SimulacionHecha = false;
  OrdenEleccion = {};
  NumOrdenEleccion = 0;
  CartaSimulacion = 0;
  CartasEnMano = {};
  CantePosible = {};
  HayCante = false;
  NumeroTute = JugadorCante = 0;
  Cantado = {};
  TuteCantado = false;
}
