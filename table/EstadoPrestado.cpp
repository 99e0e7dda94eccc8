/*
 * Defines the state the header declares, every value starting at zero, and clears all of it in one
 * call.
 */
#include "table/EstadoPrestado.h"

int PaloTriunfo = 0;
int NumeroMuestra = 0;
int NumeroBaza = 0;
Tabla<int, 41> GanadorBaza;
Tabla<double, 5, 5> Tantos;
Tabla<bool, 5, 5> SePaso;
int PosicionOrigen = 0;
int CursorActual = 0;

void ReiniciaEstadoPrestado() {
  PaloTriunfo = NumeroMuestra = NumeroBaza = 0;
  GanadorBaza = {};
  Tantos = {};
  SePaso = {};
  PosicionOrigen = 0;
  CursorActual = 0;
}
