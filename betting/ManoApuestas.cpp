/*
 * Copies each seat's funds and series-1 stakes at the start of a hand and writes them back later,
 * so GuardaInicioMano must run in a hand before RestauraApuestasMano can restore it.
 */
#include "betting/ManoApuestas.h"

#include "betting/RepartoFichas.h"
#include "state/Dinero.h"
#include "table/Fichas.h"

Tabla<int, 5> RestoInicioMano;
Tabla<int, 5, 6> ApuestasInicioMano;
bool CambioBanca = false;
int CantoSieteYMedia = 0;

void GuardaInicioMano() {
  for (int p = 0; p <= 4; ++p) {
    // Keeps the total value rather than the chips themselves, so restoring rebuilds the mix of
    // chips from that value.
    RestoInicioMano[p] = ValorFichas(p);
    for (int fila = 1; fila <= 5; ++fila) ApuestasInicioMano[p][fila] = Apuestas[p][1][fila];
  }
}

void RestauraApuestasMano() {
  for (int p = 0; p <= 4; ++p) {
    RepartirFichasJugador(p, RestoInicioMano[p]);
    for (int fila = 1; fila <= 5; ++fila) Apuestas[p][1][fila] = ApuestasInicioMano[p][fila];
  }
}

void ReiniciaManoApuestas() {
  RestoInicioMano = {};
  ApuestasInicioMano = {};
  CambioBanca = false;
  CantoSieteYMedia = 0;
}
