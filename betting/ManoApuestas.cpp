#include "betting/ManoApuestas.h"

#include "betting/RepartoFichas.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Dibujo.h"
#include "table/Fichas.h"
#include "table/Geometria.h"

Tabla<int, 5> RestoInicioMano;
Tabla<int, 5, 6> ApuestasInicioMano;
bool CambioBanca = false;
int CantoSieteYMedia = 0;

void GuardaInicioMano() {
  for (int p = 0; p <= 4; ++p) {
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

void PosicionMazo() {
  // A card is 101 x 141; halves go to the even neighbour.
  const int centradoX = Redondea(CentroMesaX - 50.5);
  const int centradoY = Redondea(CentroPantallaY - 70.5);
  switch (CodigoJuego) {
    case kJuegoPoker:
      // Halfway between seat 1's area and the table centre.
      MazoInicialX = Redondea((CentroMesaX - ZonaDer[1] - 101) / 2.0 + ZonaDer[1] - 10);
      MazoInicialY = centradoY;
      break;
    case kJuegoBlackJack:
      MazoInicialX = centradoX;
      MazoInicialY = ZonaInf[2] + 11;
      break;
    case kJuegoTute:
    case kJuegoBrisca:
    case kJuegoCinquillo:
      MazoInicialX = centradoX;
      MazoInicialY = centradoY;
      break;
    case kJuegoSieteYMedia:
      // In front of the banker.
      switch (JugadorBanca) {
        case 1:
          MazoInicialX = ZonaDer[1] + 18;
          MazoInicialY = centradoY;
          break;
        case 2:
          MazoInicialX = centradoX;
          MazoInicialY = ZonaInf[2] + 11;
          break;
        case 3:
          MazoInicialX = ZonaIzq[3] - 127;
          MazoInicialY = centradoY;
          break;
        default:
          MazoInicialX = centradoX;
          MazoInicialY = ZonaSup[4] - 167;
          break;
      }
      break;
    default:
      break;
  }
}

void ReiniciaManoApuestas() {
  RestoInicioMano = {};
  ApuestasInicioMano = {};
  CambioBanca = false;
  CantoSieteYMedia = 0;
}
