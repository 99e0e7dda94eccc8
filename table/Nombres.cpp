#include "table/Nombres.h"

#include <algorithm>
#include <string>

#include "platform/Texto.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Cartas.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

Tabla<std::string, 5, 5> TextoMano;
Tabla<plataforma::Color, 5, 5> ColorTextoMano;
Tabla<int, 5, 5> ParpadeoTextoMano;
int PosX = 0;
int PosY = 0;

namespace {

constexpr plataforma::Color kColorNombre = 0xC0C0C0;
constexpr plataforma::Color kSombraTexto = 0x004000;
constexpr int kLetrasNombre = 9;
constexpr int kLadoIndicador = 32;
constexpr int kIndicadorY = 102;

const plataforma::Fuente& FuenteMesa() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 9, true};
  return fuente;
}

int AnchoLetra(const std::string& letra) {
  return plataforma::Superficie::anchoTexto(letra, FuenteMesa());
}

// The strip a seat's name is printed in: (x, y, width, height) for BorraZona.
Caja FranjaNombre(int p) {
  switch (p) {
    case 1:
      return {0, ZonaSup[1] - 17, 141, 14};
    case 2:
      return {ZonaDer[2] + 1, ZonaSup[2], 14, 141};
    case 3:
      return {ZonaDer[3] - 141, ZonaInf[3] + 2, 141, 14};
    default:
      return {ZonaIzq[4] - 17, ZonaInf[4] - 141, 14, 141};
  }
}

}  // namespace

LetraNombre PosicionLetraNombre(int Jugador, int i, int L) {
  // Seats 1 and 3 write along the edge, 11 pixels a letter; seats 2 and 4 one
  // letter under the other, 15 pixels apart. The whole name is centred, also
  // when only its first nine letters are printed.
  const bool horizontal = Jugador == 1 || Jugador == 3;
  const int m = Redondea((141 - (horizontal ? 11 : 15) * L) / 2.0);
  switch (Jugador) {
    case 1:
      return {ZonaIzq[1] + m + 11 * i, ZonaSup[1] - 18};
    case 2:
      return {ZonaDer[2] + 9, ZonaSup[2] + m + 15 * (i - 1)};
    case 3:
      return {ZonaIzq[3] + 15 + m + 11 * i, ZonaInf[3] + 1};
    default:
      return {ZonaIzq[4] - 10, ZonaSup[4] + 20 + m + 15 * (i - 1)};
  }
}

void DibujaNombres() {
  plataforma::Superficie& s = mesa().superficie();
  for (int p = 1; p <= 4; ++p) {
    const Caja franja = FranjaNombre(p);
    BorraZona(franja.x, franja.y, franja.ancho, franja.alto);
    if (EstadoJugador[p] != 1) continue;
    const std::string& nombre = Nombres[p];
    const int largo = plataforma::Len(nombre);
    for (int i = 1; i <= std::min(largo, kLetrasNombre); ++i) {
      const std::string letra = plataforma::Mid(nombre, i, 1);
      const LetraNombre sitio = PosicionLetraNombre(p, i, largo);
      s.texto(sitio.centroX - AnchoLetra(letra) / 2, sitio.arriba, letra, FuenteMesa(),
              kColorNombre);
    }
  }
}

void DibujaTextoMano(int Jugador) {
  if (Jugador < 1 || Jugador > 4) return;
  plataforma::Superficie& s = mesa().superficie();
  const std::string& texto = TextoMano[Jugador][SerieActual];
  const plataforma::Color color = ColorTextoMano[Jugador][SerieActual];
  const int largo = plataforma::Len(texto);

  if (Jugador == 2 || Jugador == 4) {
    // A line along the strip on the zone's side towards the table centre.
    const int arribaFranja = Jugador == 2 ? ZonaInf[2] - 19 : ZonaSup[4];
    BorraZona(ZonaIzq[Jugador], arribaFranja, 250, 19);
    RepintaPilas(Jugador, ZonaIzq[Jugador], arribaFranja, 250, 19);
    const int y0 = Jugador == 2 ? ZonaInf[2] - 15 : ZonaSup[4] + 1;
    int ancho = 0;
    for (int i = 1; i <= largo; ++i) ancho += AnchoLetra(plataforma::Mid(texto, i, 1)) + 2;
    const int m = Redondea((250 - ancho) / 2.0);
    // The shadow first, 2 pixels right and 1 below the text.
    for (int o = 1; o >= 0; --o) {
      int x = ZonaIzq[Jugador] + m + o;
      for (int i = 1; i <= largo; ++i) {
        const std::string letra = plataforma::Mid(texto, i, 1);
        s.texto(x + o, y0 + o, letra, FuenteMesa(), o == 1 ? kSombraTexto : color);
        x += AnchoLetra(letra) + 2;
      }
    }
    return;
  }

  // Seats 1 and 3: one letter under the other, centred in 11-pixel cells.
  const int izquierdaFranja = Jugador == 1 ? ZonaDer[1] - 19 : ZonaIzq[3];
  BorraZona(izquierdaFranja, ZonaSup[Jugador], 19, 250);
  RepintaPilas(Jugador, izquierdaFranja, ZonaSup[Jugador], 19, 250);
  const int xc = Jugador == 1 ? ZonaDer[1] - 9 : ZonaIzq[3] + 10;
  const int m = Redondea((250 - 11 * largo) / 2.0);
  const int alto = plataforma::Superficie::altoTexto(FuenteMesa());
  for (int o = 1; o >= 0; --o) {
    for (int i = 1; i <= largo; ++i) {
      const std::string letra = plataforma::Mid(texto, i, 1);
      const int x = xc - AnchoLetra(letra) / 2 + o;
      const int y = Redondea(ZonaSup[Jugador] + m + 11 * (i - 1) + (11 - alto) / 2.0) + o;
      s.texto(x, y, letra, FuenteMesa(), o == 1 ? kSombraTexto : color);
    }
  }
}

void PosicionIndicador(int Jugador) {
  // Just beyond a card's length towards the centre, or at the table edge when
  // the winner of a trick game has played all his cards.
  const bool juegoDeBazas =
      CodigoJuego == kJuegoTute || CodigoJuego == kJuegoBrisca || CodigoJuego == kJuegoCinquillo;
  const bool sinCartas = GanadorMano >= 0 && GanadorMano <= 4 && NumCartas[GanadorMano][1] == 0;
  const int d = juegoDeBazas && sinCartas ? 0 : 141;
  switch (Jugador) {
    case 1:
      PosX = d + 1;
      PosY = ZonaSup[1] + 109;
      break;
    case 2:
      PosX = ZonaIzq[2] + 109;
      PosY = d + 1;
      break;
    case 3:
      PosX = ZonaDer[3] - d - 33;
      PosY = ZonaSup[3] + 109;
      break;
    case 4:
      PosX = ZonaIzq[4] + 109;
      PosY = ZonaInf[4] - d - 33;
      break;
    default:
      break;
  }
}

void ParpadeaIndicador(int Jugador) {
  if (Jugador < 1 || Jugador > 4) return;
  Mesa& m = mesa();
  PosicionIndicador(Jugador);
  const int x1 = PosX;
  const int y1 = PosY;
  const bool parejas = ModalidadJuego == 2 && Companero[Jugador] >= 1 && Companero[Jugador] <= 4;
  const int companero = parejas ? Companero[Jugador] : 0;
  int x2 = 0;
  int y2 = 0;
  if (parejas) {
    PosicionIndicador(companero);
    x2 = PosX;
    y2 = PosY;
  }
  for (int vez = 1; vez <= 4; ++vez) {
    m.superficie().copia(x1, y1, kLadoIndicador, kLadoIndicador, m.Pic_BmpVario,
                         (Jugador - 1) * kLadoIndicador, kIndicadorY);
    if (parejas) {
      m.superficie().copia(x2, y2, kLadoIndicador, kLadoIndicador, m.Pic_BmpVario,
                           (companero - 1) * kLadoIndicador, kIndicadorY);
    }
    m.ventana.refresca();
    Espera(490);
    BorraZona(x1, y1, kLadoIndicador, kLadoIndicador);
    if (parejas) BorraZona(x2, y2, kLadoIndicador, kLadoIndicador);
    m.ventana.refresca();
    Espera(200);
  }
}

void SenalaJugadorEnTurno() {
  const int p = JugadorActual;
  if (p < 1 || p > 4) return;
  for (int vez = 1; vez <= 2; ++vez) {
    if (ApuestasAnteJugador && p != JugadorBanca) BorraFichas(p + 10);
    BorraZona(ZonaIzq[p], ZonaSup[p], ZonaDer[p] - ZonaIzq[p], ZonaInf[p] - ZonaSup[p]);
    RepintaPilas(p, ZonaIzq[p], ZonaSup[p], ZonaDer[p] - ZonaIzq[p], ZonaInf[p] - ZonaSup[p]);
    mesa().ventana.refresca();
    Espera(140);
    DibujaMano(p);
    Espera(340);
  }
}

void ReiniciaNombres() {
  TextoMano = {};
  ColorTextoMano = {};
  ParpadeoTextoMano = {};
  PosX = PosY = 0;
}
