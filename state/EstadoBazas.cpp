#include "state/EstadoBazas.h"

int SaleBaza = 0;
int JugadasEnRonda = 0;
int PaloSalida = 0;
Tabla<int, 5, 3> CartaBaza;
int TantosBazaActual = 0;
int GanadorUltimaBaza = 0;
Tabla<int, 5> OrdenBaza;
bool SimulacionHecha = false;
Tabla<int, kMaxOrdenEleccion + 1, 3> OrdenEleccion;
int NumOrdenEleccion = 0;
int CartaSimulacion = 0;
Tabla<bool, 5, 14> CartasEnMano;
Tabla<bool, 5> CantePosible;
bool HayCante = false;
int NumeroTute = 0;
int JugadorCante = 0;

void ReiniciaEstadoBazas() {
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
}
