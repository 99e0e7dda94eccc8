#include "table/Entrada.h"

#include "state/Baraja.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "table/Cartas.h"
#include "table/Geometria.h"
#include "table/Reparto.h"

int RatonX = 0;
int RatonY = 0;
int BotonRaton = 0;
int ZonaJugador = 0;
int JugadorTocado = 0;
int CartaTocada = 0;
int FilaRejilla = 0;
int ColumnaRejilla = 0;
int FichaTocada = 0;
int ModoCursor = 0;
int CursorActual = 0;

namespace {

const char* const kCursores[] = {"",        "ManoIndice",  "ManoVerde", "ManoRoja", "Ordenar",
                                 "Cambiar", "ManoCerrada", "Voltear",   "Abrirse"};

// Whether a point is on a seat's hand strip: seat 1's hand runs downwards
// from S, 2's leftwards, 3's upwards and 4's rightwards. Seat 2's first card
// ends on column S itself, so its strip is S - L + 1 .. S.
bool EnTiraDeMano(int Jugador, int X, int Y) {
  const int s = InicioZonaMano[Jugador];
  const int l = LargoZonaMano[Jugador];
  switch (Jugador) {
    case 1:
      return X <= ZonaDer[1] && s <= Y && Y <= s + l;
    case 2:
      return s - l + 1 <= X && X <= s && Y <= ZonaInf[2];
    case 3:
      return X >= ZonaIzq[3] && s - l <= Y && Y <= s;
    default:
      return s <= X && X <= s + l - 1 && Y >= ZonaSup[4];
  }
}

bool EnOrdenEleccion(int Hueco) {
  for (int i = 1; i <= NumOrdenEleccion && i <= 26; ++i) {
    if (OrdenEleccion[i][2] == Hueco) return true;
  }
  return false;
}

}  // namespace

const char* NombreCursorMesa(int Modo) {
  return Modo >= 1 && Modo <= 8 ? kCursores[Modo] : "";
}

void DetectaZonaCartas(int X, int Y) {
  ZonaJugador = 0;
  if (X <= ZonaDer[1] && ZonaSup[1] <= Y && Y <= ZonaInf[1]) ZonaJugador = 1;
  if (ZonaIzq[2] <= X && X <= ZonaDer[2] && Y <= ZonaInf[2]) ZonaJugador = 2;
  if (X >= ZonaIzq[3] && ZonaSup[3] <= Y && Y <= ZonaInf[3]) ZonaJugador = 3;
  if (ZonaIzq[4] <= X && X <= ZonaDer[4] && Y >= ZonaSup[4]) ZonaJugador = 4;
}

void DetectaJdorYCar(int X, int Y) {
  JugadorTocado = 0;
  CartaTocada = 0;
  for (int p = 1; p <= 4; ++p) {
    const int n = NumCartas[p][SerieActual];
    // The strip of the hand as it lies now, whatever was drawn last.
    PosicionCarta(p, 1, n);
    if (!EnTiraDeMano(p, X, Y)) continue;
    JugadorTocado = p;
    CartaTocada = 0;
    // Cards lie sideways at seats 1 and 3.
    const bool tumbada = p == 1 || p == 3;
    const int ancho = tumbada ? kAltoCarta : kAnchoCarta;
    const int alto = tumbada ? kAnchoCarta : kAltoCarta;
    // The last hit wins: of overlapping cards, the one drawn on top.
    for (int k = 1; k <= n && k <= 54; ++k) {
      PosicionCarta(p, k, n);
      if (CartaX <= X && X <= CartaX + ancho - 1 && CartaY <= Y && Y <= CartaY + alto - 1) {
        CartaTocada = k;
      }
    }
  }
}

void HallaFilyCol(int X, int Y) {
  // A cell is 29 x (AltoMiniCarta + 2); its card covers the top-left
  // 27 x AltoMiniCarta and the rest is gap.
  const int alto = AltoMiniCarta + 2;
  const int dy = Y - RejillaY;
  const int dx = X - RejillaX;
  FilaRejilla = dy < 0 ? 0 : dy / alto + 1;
  if (FilaRejilla > FilasRejilla || dy > alto * FilaRejilla - 3) FilaRejilla = 0;
  ColumnaRejilla = dx < 0 ? 0 : dx / kAnchoCeldaRejilla + 1;
  if (ColumnaRejilla > CartasImagen / 4 || dx > kAnchoCeldaRejilla * ColumnaRejilla - 3) {
    ColumnaRejilla = 0;
  }
}

bool EsCartaJugable() {
  switch (CodigoJuego) {
    case kJuegoTute:
      return !ObligacionesActivas || JugadorActual == SaleBaza || EnOrdenEleccion(CartaTocada);
    case kJuegoCinquillo:
      return EnOrdenEleccion(CartaTocada);
    default:
      return true;
  }
}

void ReiniciaEntrada() {
  RatonX = RatonY = BotonRaton = 0;
  ZonaJugador = JugadorTocado = CartaTocada = 0;
  FilaRejilla = ColumnaRejilla = FichaTocada = ModoCursor = CursorActual = 0;
}
