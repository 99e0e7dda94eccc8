#include "betting/RepartoFichas.h"

#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Fichas.h"

void RepartirFichasJugador(int Jugador, int Importe) {
  // 1. The seat's chips go.
  for (int k = 1; k <= 6; ++k) Fichas[Jugador][k] = 0;
  // 2. From the largest chip down; the change kept under each denomination is
  // the sum of all the smaller ones (38 under the 50, 18 under the 20...).
  for (int k = 6; k >= 1; --k) {
    const int valor = ValorFicha[k];
    if (valor <= 0) continue;
    int n = Importe / valor;
    Importe -= n * valor;
    int cambio = 0;
    for (int menor = 1; menor < k; ++menor) cambio += ValorFicha[menor];
    if (n > 0 && Importe < cambio) {
      --n;
      Importe += valor;
    }
    Fichas[Jugador][k] = n;
  }
}

int CuentaJugadoresConFondos(int& Ultimo) {
  Ultimo = 0;
  int jugadores = 0;
  for (int p = 1; p <= 4; ++p) {
    if (EstadoJugador[p] == 1 && ValorFichas(p) > 0) {
      ++jugadores;
      Ultimo = p;
    }
  }
  return jugadores;
}
