#include "table/Arrastre.h"

#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Mano.h"
#include "table/Cartas.h"
#include "table/Dibujo.h"
#include "table/Entrada.h"
#include "table/Espera.h"
#include "table/EventosMesa.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/PiezasMesa.h"
#include "table/Procedimientos.h"
#include "table/Reparto.h"

bool ArrastraCartaReparto = false;
int PosicionOrigen = 0;

namespace {

constexpr int kNumeroComodin = 90;  // the jokers of the fifth grid row are 91 and 92
constexpr plataforma::Color kGrisClaro = 0xC0C0C0;

// Pic_Mover takes the miniature at the press, a little left of and above
// the pointer.
void SituaMiniatura(int X, int Y) {
  mesa().Pic_Mover.mueve(X - 11, Redondea(Y - 0.66 * AltoMiniCarta), kAnchoMiniCarta,
                         AltoMiniCarta);
}

// Places the grid card carried on the seat: the first empty slot of series 1
// takes it face up, half covered in Siete y media.
void ColocaCartaRejilla(int Jugador) {
  Mesa& m = mesa();
  auto& serie = Cartas[Jugador][1];
  int hueco = 1;
  while (hueco <= MaxCartasMano && hueco <= 54 && serie[hueco][kCampoPalo] != 0) ++hueco;
  if (hueco > MaxCartasMano || hueco > 54) return;
  ArrastraCartaReparto = false;
  ++NumCartas[Jugador][1];
  const int numero = FilaRejilla == kPaloComodin ? ColumnaRejilla + kNumeroComodin : ColumnaRejilla;
  serie[hueco] = {0, FilaRejilla, numero, kCaraVista, 2, CodigoJuego == kJuegoSieteYMedia ? 1 : 0};
  CartaEnRejilla[FilaRejilla][ColumnaRejilla] = false;
  DibujaMano(Jugador);
  // The seat that got the last card gives the trump in Tute with three or four.
  JugadorUltimaCarta = Jugador;
  m.Pic_Mover.oculta();
  TocaSonido(0, SonidoCaidaCarta);
  m.ventana.ponPuntero(plataforma::kPunteroDefecto);
  CursorActual = 0;
}

// The limits that keep the reorder miniature inside the dragged seat's zone,
// applied in this order.
void LimitaPosicion(int Jugador) {
  const auto alMenos = [](int& v, int minimo) {
    if (v < minimo) v = minimo;
  };
  const auto aLoSumo = [](int& v, int maximo) {
    if (v > maximo) v = maximo;
  };
  switch (Jugador) {
    case 1:
      alMenos(PosY, ZonaSup[1] + 39);
      aLoSumo(PosY, ZonaInf[1] - 11);
      aLoSumo(PosX, ZonaDer[1] - 31);
      alMenos(PosX, 15);
      break;
    case 2:
      alMenos(PosY, 35);
      aLoSumo(PosY, ZonaInf[2] - 29);
      aLoSumo(PosX, ZonaDer[2] - 14);
      alMenos(PosX, ZonaIzq[2] + 18);
      break;
    case 3:
      alMenos(PosY, ZonaSup[3] + 37);
      aLoSumo(PosY, ZonaInf[3] - 12);
      alMenos(PosX, ZonaIzq[3] + 35);
      aLoSumo(PosX, AnchoMesa - 12);
      break;
    default:
      aLoSumo(PosY, ZonaInf[4] - 9);
      alMenos(PosY, ZonaSup[4] + 56);
      aLoSumo(PosX, ZonaDer[4] - 14);
      alMenos(PosX, ZonaIzq[4] + 18);
      break;
  }
}

}  // namespace

bool RecibeCartaRejilla(int Jugador) {
  if (Jugador < 1 || Jugador > 4 || NumCartas[Jugador][1] >= CartasReparto) return false;
  switch (CodigoJuego) {
    case kJuegoPoker:
      return ApuestaTotal(Jugador, 1) != 0 || ValorFichas(Jugador) > 0;
    case kJuegoBlackJack:
      if (Jugador == JugadorBanca && NumCartas[Jugador][1] >= 1) return false;
      return ValorFichas(Jugador) > 0;
    case kJuegoSieteYMedia:
      return ValorFichas(Jugador) > 0;
    default:
      return EstadoJugador[Jugador] != 2;
  }
}

void TomaCartaRejilla() {
  // Only a cell that still holds its card, found at the press itself.
  HallaFilyCol(RatonX, RatonY);
  if (FilaRejilla == 0 || ColumnaRejilla == 0 || !CartaEnRejilla[FilaRejilla][ColumnaRejilla]) {
    return;
  }
  Mesa& m = mesa();
  TocaSonido(1, SonidoSalidaCarta);
  ArrastraCartaReparto = true;
  SituaMiniatura(RatonX, RatonY);
  int columna = ColumnaRejilla;
  DibujaMiniCarta(m.Pic_Mover, FilaRejilla, columna);
  // The cell shows empty while its card is carried; it is still the grid's.
  QuitaPiezas(Sitio::Rejilla, FilaRejilla, ColumnaRejilla);
  m.Pic_Mover.muestra();
  m.ventana.refresca();
}

void LlevaCartaRejilla(int X, int Y) {
  mesa().Pic_Mover.mueve(X - 12, Y - 35);
  DetectaZonaCartas(X, Y);
  if (RecibeCartaRejilla(ZonaJugador)) ColocaCartaRejilla(ZonaJugador);
}

void SueltaCartaRejilla() {
  Mesa& m = mesa();
  ArrastraCartaReparto = false;
  m.Pic_Mover.oculta();
  int columna = ColumnaRejilla;
  DibujaMiniCarta(m, FilaRejilla, columna);
  m.ventana.refresca();
  TocaSonido(0, SonidoCaidaCarta);
}

void DevuelveCartaRejilla() {
  // The dealt card under the press itself.
  DetectaJdorYCar(RatonX, RatonY);
  const int p = JugadorTocado;
  const int k = CartaTocada;
  if (p == 0 || k == 0 || k > NumCartas[p][1] || Cartas[p][1][k][kCampoPalo] == 0) return;
  Espera(100);
  int numero = Cartas[p][1][k][kCampoNumero];
  DibujaMiniCarta(mesa(), Cartas[p][1][k][kCampoPalo], numero);
  Cartas[p][1][k] = {};
  --NumCartas[p][1];
  CompactaMano(p);
  DibujaMano(p);
}

void EmpiezaArrastreMano() {
  // The shown card under the press itself.
  DetectaJdorYCar(RatonX, RatonY);
  if (JugadorTocado == 0 || CartaTocada == 0 || VisibilidadCartas[JugadorTocado] != 2) return;
  Mesa& m = mesa();
  ArrastraCarta = true;
  PosicionOrigen = CartaTocada;
  SituaMiniatura(RatonX, RatonY);
  m.Pic_Mover.superficie().rellena(kVerdeMesa);
  // A copy: the miniature would turn a joker's number into its column.
  const auto& carta = Cartas[JugadorTocado][SerieActual][PosicionOrigen];
  int numero = carta[kCampoNumero];
  DibujaMiniCarta(m.Pic_Mover, carta[kCampoPalo], numero);
  m.Pic_Mover.superficie().marco(0, 0, kAnchoMiniCarta - 1, AltoMiniCarta - 1, kGrisClaro);
  // The hand shows the gap the card left.
  DibujaMano(JugadorTocado);
  TocaSonido(0, SonidoSalidaCarta);
  Form_MouseMove(RatonX, RatonY);
}

void LlevaCartaMano(int X, int Y) {
  Mesa& m = mesa();
  PosX = X;
  PosY = Y;
  LimitaPosicion(JugadorTocado);
  m.Pic_Mover.mueve(PosX - 15, PosY - 35);
  if (!m.Pic_Mover.visible()) m.Pic_Mover.muestra();
}

void SueltaCartaMano() {
  Mesa& m = mesa();
  m.Pic_Mover.oculta();
  const int p = JugadorTocado;
  const int origen = PosicionOrigen;
  // The drop point is the miniature's centre; the card moves only within its
  // own hand, inserted right after the card found there.
  DetectaJdorYCar(Redondea(m.Pic_Mover.x() + 13.5),
                  Redondea(m.Pic_Mover.y() + AltoMiniCarta / 2.0));
  if (p >= 1 && p <= 4 && JugadorTocado == p) {
    int k = CartaTocada;
    if (k < origen) ++k;
    if (k != origen) {
      auto& serie = Cartas[p][SerieActual];
      const auto carta = serie[origen];
      serie[origen] = {};
      CompactaMano(p);
      for (int j = NumCartas[p][SerieActual]; j > k; --j) serie[j] = serie[j - 1];
      serie[k] = carta;
    }
  }
  JugadorTocado = p;
  CompactaMano(p);
  ArrastraCarta = false;
  for (int q = 1; q <= 4; ++q) {
    if (EstadoJugador[q] == 1) DibujaMano(q);
  }
  EligeCartaTrasOrdenar(p);
  TocaSonido(0, SonidoCaidaCarta);
}

void ReiniciaArrastre() {
  ArrastraCartaReparto = false;
  PosicionOrigen = 0;
}
