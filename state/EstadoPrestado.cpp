/*
 * Defines the borrowed variables with zero, false or erased-table starting values.
 * ReiniciaEstadoPrestado returns every one of them to those values in a single call.
 */
#include "state/EstadoPrestado.h"

int PaloTriunfo = 0;
int NumeroMuestra = 0;
int NumeroBaza = 0;
Tabla<int, 41> GanadorBaza;
Tabla<double, 5, 5> Tantos;
Tabla<bool, 5, 5> SePaso;
int PosicionOrigen = 0;
int CursorActual = 0;
bool OrdenManual = false;
bool TuteCantado = false;
bool ObligacionesActivas = false;
Tabla<int, 41, 5, 5> Bazas;
Tabla<double, 41> TantosBaza;
Tabla<int, 5, 14> CartasVistas;
Tabla<bool, 5, 5> Fallo;
Tabla<int, 5> Cantado;

void ReiniciaEstadoPrestado() {
  PaloTriunfo = NumeroMuestra = NumeroBaza = 0;
  GanadorBaza = {};
  Tantos = {};
  // An erased SePaso leaves no series of any seat marked as bust.
  SePaso = {};
  PosicionOrigen = 0;
  CursorActual = 0;
  OrdenManual = TuteCantado = ObligacionesActivas = false;
  Bazas = {};
  TantosBaza = {};
  CartasVistas = {};
  Fallo = {};
  Cantado = {};
}
