/*
 * Defines the report window's paging, paper-feed and print-position state with its starting
 * values, and ReiniciaEstadoInforme puts every one of them back to those same values.
 */
#include "reports/EstadoInforme.h"

int PrimeraMano = 1;
int UltimaMano = 0;
int ManosPorPagina = 10;
int InicioUltimaPagina = 1;
bool Animando = false;
int TextoY = 0;
int TextoX = 0;

namespace marcador {
int BotonRaton = 0;
}  // namespace marcador
int PunteroBotonera = 0;
int PunteroMostrado = 0;
bool SinAnimacion = false;

void ReiniciaEstadoInforme() {
  PrimeraMano = 1;
  UltimaMano = 0;
  ManosPorPagina = 10;
  InicioUltimaPagina = 1;
  Animando = false;
  TextoY = 0;
  TextoX = 0;
  marcador::BotonRaton = 0;
  PunteroBotonera = 0;
  PunteroMostrado = 0;
  SinAnimacion = false;
}
