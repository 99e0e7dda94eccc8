/*
 * Holds the Póker hand's betting-round and showdown state as globals that all start at zero, false
 * or empty.
 */
#include "betting/EstadoPoker.h"

int UltimoEnSubir = 0;
int TurnosSinSubir = 0;
bool ManoSinApuestas = false;
int ApuestaJugada = 0;
Tabla<std::int32_t, 5> OrdenJugador;
Tabla<int, 5> PuestoJugador;
int EmpatadosPrimero = 0;
Tabla<int, 5> Ganancias;

void ReiniciaEstadoPoker() {
  UltimoEnSubir = 0;
  TurnosSinSubir = 0;
  ManoSinApuestas = false;
  ApuestaJugada = 0;
  // Assigning {} zeroes every slot, including unused index 0.
  OrdenJugador = {};
  PuestoJugador = {};
  EmpatadosPrimero = 0;
  Ganancias = {};
}
