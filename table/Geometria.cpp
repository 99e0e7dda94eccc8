#include "table/Geometria.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/Pantalla.h"
#include "state/CeldasHoja.h"
#include "state/Estado.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Mesa.h"
#include "table/PiezasMesa.h"

// The smallest layout until the table is laid out for the real screen: a
// message shown before that centres itself on it.
int AnchoPantalla = kAnchoMinimo;
int AltoPantalla = kAltoMinimo;
int CentroPantallaX = 0;
int CentroPantallaY = 0;
int AnchoMesa = kAnchoMinimo - kAnchoBotonera;
int CentroMesaX = 0;
int CentroMesaY = 0;

Tabla<int, 5> ZonaIzq;
Tabla<int, 5> ZonaSup;
Tabla<int, 5> ZonaDer;
Tabla<int, 5> ZonaInf;

Tabla<int, 5> XCartaBaza;
Tabla<int, 5> YCartaBaza;
Tabla<int, 15, 7> XFichas;
Tabla<int, 15, 7> YFichas;
int MazoAsientoX = 0;
int MazoAsientoY = 0;
int MazoInicialX = 0;
int MazoInicialY = 0;

Tabla<int, 9> XBoton;
Tabla<int, 9> YBoton;

namespace {

// Frame of the bar: its outline, and the lit top and left edges over it.
constexpr plataforma::Color kSombraBotonera = 0x2040E0;
constexpr plataforma::Color kLuzBotonera = 0x6080E0;
// The bar itself, between its lit and its shaded edge.
constexpr plataforma::Color kFondoBotonera = 0x4060E0;

// Top to bottom the bar holds buttons 1, 3, 2, 8, 4, 5, 6, 7; the settings
// button sits four pixels to the right of the others.
constexpr int kXBotones[9] = {0, 20, 24, 20, 20, 20, 20, 20, 20};
constexpr int kYBotones[9] = {0, 5, 125, 65, 245, 305, 365, 425, 185};

// Buttons that start switched off, in this order: rules, statistics, tutor.
constexpr int kBotonesApagados[] = {3, 8, 4};

// One block of six chip stacks, 38 pixels apart: (dx, dy) from the block's
// reference point for denominations 1..6, and the position of denomination k
// at (base x + dx(k), base y + dy(k)).
void PonBloqueFichas(int fila, int baseX, int baseY, const int (&dx)[7], const int (&dy)[7]) {
  for (int k = 1; k <= 6; ++k) {
    XFichas[fila][k] = baseX + dx[k];
    YFichas[fila][k] = baseY + dy[k];
  }
}

void CalculaFichas() {
  // The pot: denominations 1 and 2 side by side at the bottom, 3 and 4 above,
  // 5 and 6 on top, the odd one on the left. Each seat's block is that layout
  // turned towards its own table edge.
  const int xP = CentroMesaX - 7;
  const int yP = Redondea(CentroMesaY - 79.5);
  PonBloqueFichas(0, xP, yP, {0, 4, 42, 4, 42, 4, 42}, {0, 101, 101, 63, 63, 25, 25});
  PonBloqueFichas(1, ZonaDer[1], ZonaInf[1], {0, -101, -101, -63, -63, -25, -25},
                  {0, 4, 42, 4, 42, 4, 42});
  PonBloqueFichas(2, ZonaIzq[2], ZonaInf[2], {0, -5, -43, -5, -43, -5, -43},
                  {0, -101, -101, -63, -63, -25, -25});
  PonBloqueFichas(3, ZonaIzq[3], ZonaSup[3], {0, 101, 101, 63, 63, 25, 25},
                  {0, -5, -43, -5, -43, -5, -43});
  PonBloqueFichas(4, ZonaDer[4], ZonaSup[4], {0, 4, 42, 4, 42, 4, 42},
                  {0, 101, 101, 63, 63, 25, 25});

  // Stake spots; the four offsets from the zones differ on purpose.
  XFichas[11][1] = ZonaDer[1] - 13;
  YFichas[11][1] = Redondea(CentroPantallaY - 16.5);
  XFichas[12][1] = Redondea(CentroMesaX - 16.5);
  YFichas[12][1] = ZonaInf[2] - 14;
  XFichas[13][1] = ZonaIzq[3] + 14;
  YFichas[13][1] = Redondea(CentroPantallaY - 16.5);
  XFichas[14][1] = Redondea(CentroMesaX - 16.5);
  YFichas[14][1] = ZonaSup[4] + 11;
}

void CalculaZonas() {
  // Each zone is a 250-pixel strip along its edge, as deep as a raised card.
  ZonaIzq[1] = 0;
  ZonaSup[1] = Redondea((AltoPantalla - 250) / 2.0);
  ZonaDer[1] = 160;
  ZonaInf[1] = ZonaSup[1] + 249;

  ZonaIzq[2] = Redondea((AnchoMesa - 250) / 2.0);
  ZonaSup[2] = 0;
  ZonaDer[2] = ZonaIzq[2] + 249;
  ZonaInf[2] = 160;

  ZonaIzq[3] = AnchoMesa - 161;
  ZonaSup[3] = ZonaSup[1];
  ZonaDer[3] = AnchoMesa;
  ZonaInf[3] = ZonaInf[1];

  ZonaIzq[4] = Redondea((AnchoMesa - 250) / 2.0);
  ZonaSup[4] = AltoPantalla - 162;
  ZonaDer[4] = ZonaIzq[4] + 249;
  ZonaInf[4] = AltoPantalla - 1;
}

void CalculaCartas() {
  MazoX = MazoInicialX;
  MazoY = MazoInicialY;
  DescartesX = Redondea((ZonaIzq[3] - CentroMesaX - 101) / 2.0 + CentroMesaX + 10);
  DescartesY = Redondea(CentroPantallaY - 70.5);
  // A cross of upright cards round the centre of the play area.
  XCartaBaza[1] = CentroMesaX - 96;
  YCartaBaza[1] = Redondea(CentroMesaY - 70.5);
  XCartaBaza[2] = Redondea(CentroMesaX - 50.5);
  YCartaBaza[2] = CentroMesaY - 136;
  XCartaBaza[3] = CentroMesaX - 5;
  YCartaBaza[3] = Redondea(CentroMesaY - 70.5);
  XCartaBaza[4] = Redondea(CentroMesaX - 50.5);
  YCartaBaza[4] = CentroMesaY - 5;
}

void EnmarcaBotonera(plataforma::Superficie& barra) {
  const int ancho = barra.ancho();
  const int alto = barra.alto();
  barra.marco(0, 0, ancho - 1, alto - 1, kSombraBotonera);
  barra.linea(0, 0, ancho, 0, kLuzBotonera);
  barra.linea(0, 0, 0, alto, kLuzBotonera);
}

// Gives copies 2..4 of a picture their sizes (the sideways ones with width
// and height swapped) and turns the picture into them.
void GiraCompleta(std::span<plataforma::Superficie> Imagen) {
  const int w = Imagen[1].ancho();
  const int h = Imagen[1].alto();
  Imagen[2].redimensiona(h, w);
  Imagen[3].redimensiona(w, h);
  Imagen[4].redimensiona(h, w);
  GiraImagen(Imagen, true);
}

}  // namespace

void CalculaPosicionesMesa() {
  Mesa& m = mesa();

  // 1. The screen's size, each side raised to the smallest layout on its own;
  // the table window covers that area (scaled down on a smaller screen).
  const plataforma::Tamano pantalla = plataforma::TamanoPantalla();
  AnchoPantalla = std::max(pantalla.ancho, kAnchoMinimo);
  AltoPantalla = std::max(pantalla.alto, kAltoMinimo);
  m.ventana.redimensiona(AnchoPantalla, AltoPantalla);
  VaciaMesa();

  // 2. Centre of the screen area.
  CentroPantallaX = Redondea(AnchoPantalla / 2.0);
  CentroPantallaY = Redondea(AltoPantalla / 2.0);

  // 3. The bar, a full-height strip at the right edge; the play area is the rest.
  m.Pic_Botonera.mueve(AnchoPantalla - kAnchoBotonera, 0);
  m.Pic_Botonera.redimensiona(kAnchoBotonera, AltoPantalla, kFondoBotonera);
  m.Pic_Botonera.superficie().rellena(kFondoBotonera);
  AnchoMesa = AnchoPantalla - m.Pic_Botonera.ancho();
  CentroMesaX = Redondea(AnchoMesa / 2.0);
  CentroMesaY = CentroPantallaY;

  // 4. Seat zones, stock, discards, trick spots and chips.
  CalculaZonas();
  CalculaCartas();
  CalculaFichas();

  // 5. The bar's frame, lit at the top and on the left.
  EnmarcaBotonera(m.Pic_Botonera.superficie());

  // 6. The eight buttons, usable.
  for (int i = 1; i <= 8; ++i) {
    XBoton[i] = kXBotones[i];
    YBoton[i] = kYBotones[i];
    plataforma::Control& boton = m.Pic_Boton[i];
    boton.mueve(XBoton[i], YBoton[i]);
    boton.redimensiona(kLadoBoton, kLadoBoton, kFondoBotonera);
    PonCursor(boton, "ManoIndice");
  }

  // 7. Rules, statistics and tutor start switched off.
  for (int n : kBotonesApagados) DesactivaBoton(n);

  // 8. The Continue button, centred in the strip between the bottom of the
  // exit button and the bottom of the screen.
  plataforma::Control& continuar = m.Pic_BotContinuar;
  const int arriba = m.Pic_Boton[7].y() + kLadoBoton;
  continuar.mueve(3, Redondea((AltoPantalla - arriba - continuar.alto()) / 2.0 + arriba));

  // 9. The faces of the eight buttons, from the sprite sheet.
  for (int i = 1; i <= 8; ++i) {
    const celdas::Celda cara = celdas::kCarasBarra.cara(i);
    m.Pic_Boton[i].superficie().copia(0, 0, kLadoBoton, kLadoBoton, m.Pic_BmpVario, cara.x, cara.y);
  }

  // 10. The chips turned for the other three orientations.
  GiraCompleta(m.Pic_FichasApu);
}

void SituaMazo() {
  MazoAsientoX = 30;
  MazoAsientoY = 2;
  if (NumJugadores >= 4) return;
  // The first free seat decides; the top and bottom spots centre on the
  // screen, not on the play area.
  for (int asiento = 1; asiento <= 4; ++asiento) {
    if (EstadoJugador[asiento] != 2) continue;
    switch (asiento) {
      case 1:
        MazoAsientoX = 30;
        MazoAsientoY = Redondea(CentroPantallaY - 70.5);
        break;
      case 2:
        MazoAsientoX = Redondea(CentroPantallaX - 50.5);
        MazoAsientoY = 2;
        break;
      case 3:
        MazoAsientoX = AnchoMesa - 131;
        MazoAsientoY = Redondea(CentroPantallaY - 70.5);
        break;
      default:
        MazoAsientoX = Redondea(CentroPantallaX - 50.5);
        MazoAsientoY = AltoPantalla - 156;
        break;
    }
    return;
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

void PreparaImagenesCartas() {
  Mesa& m = mesa();
  // The French and Spanish decks differ in size: the copies follow the deck.
  GiraCompleta(m.Pic_Baraja);
  GiraImagen(m.Pic_CarPerfi, false);
  GiraCompleta(m.Pic_Comodin);
}

void GiraImagen(std::span<plataforma::Superficie> Imagen, bool Completa) {
  if (Imagen.size() < 3) return;
  const plataforma::Superficie& origen = Imagen[1];
  const int w = origen.ancho();
  const int h = origen.alto();

  // A quarter turn clockwise, pixel by pixel: the source's top edge becomes
  // the right edge and its left edge the top one, so the pixel at (x, y)
  // goes to (h - 1 - y, x) of an h x w picture.
  if (!origen.vacia()) {
    const std::vector<plataforma::Color> fuente = origen.pixeles();
    std::vector<plataforma::Color> girada(fuente.size());
    const auto sw = static_cast<std::size_t>(w);
    const auto sh = static_cast<std::size_t>(h);
    for (std::size_t y = 0; y < sh; ++y) {
      for (std::size_t x = 0; x < sw; ++x) girada[x * sh + (sh - 1 - y)] = fuente[y * sw + x];
    }
    Imagen[2].ponPixeles(h, w, girada);
  }

  // The half turns are mirrored copies of the upright and the sideways picture.
  if (!Completa || Imagen.size() < 5) return;
  Imagen[3].copiaEstirada(w - 1, h - 1, -w, -h, Imagen[1], 0, 0, w, h);
  Imagen[4].copiaEstirada(h - 1, w - 1, -h, -w, Imagen[2], 0, 0, h, w);
}

void ReiniciaGeometria() {
  AnchoPantalla = kAnchoMinimo;
  AltoPantalla = kAltoMinimo;
  AnchoMesa = kAnchoMinimo - kAnchoBotonera;
  CentroPantallaX = CentroPantallaY = 0;
  CentroMesaX = CentroMesaY = 0;
  ZonaIzq = {};
  ZonaSup = {};
  ZonaDer = {};
  ZonaInf = {};
  XCartaBaza = {};
  YCartaBaza = {};
  XFichas = {};
  YFichas = {};
  MazoAsientoX = MazoAsientoY = 0;
  MazoInicialX = MazoInicialY = 0;
  XBoton = {};
  YBoton = {};
}
