#include "table/Fichas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Texto.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Mano.h"
#include "table/Cartas.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

Tabla<bool, 5> PilasALaVista;

namespace {

using plataforma::Color;
using plataforma::RGB;

constexpr Color kMarcoOscuro = RGB(0, 64, 0);
constexpr Color kMarcoClaro = RGB(0, 192, 0);
constexpr Color kTintaImporte = RGB(223, 223, 255);

// Chip mask and counter background in the sprite sheet.
constexpr int kMascaraFichaX = 177;
constexpr int kMascaraFichaY = 95;
constexpr int kTapaContadorX = 275;
constexpr int kRellenoContadorX = 279;
constexpr int kContadorY = 51;
// The sad face of a lost bet in the sprite sheet.
constexpr int kCaraTristeX = 129;
constexpr int kCaraTristeY = 102;
constexpr int kLadoCaraTriste = 32;
// Pieces of the small back from which the won-tricks pile is cut.
constexpr int kLargoBazas = 107;
constexpr int kAnchoBazas = 76;

const plataforma::Fuente& FuenteImporte() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 9, false};
  return fuente;
}

// The numeric value of an amount text, 0 when it holds none.
long long ValorTexto(const std::string& texto) {
  long long valor = 0;
  return plataforma::LeeEntero(texto, valor) ? valor : 0;
}

// A sunken frame: dark from (x, y), light one pixel right and down.
void MarcoHundido(plataforma::Superficie& s, int x, int y, int ancho, int alto) {
  s.marco(x, y, x + ancho, y + alto, kMarcoOscuro);
  s.marco(x + 1, y + 1, x + ancho + 1, y + alto + 1, kMarcoClaro);
}

// A text printed over its shadow, one pixel right and down.
void TextoConSombra(plataforma::Superficie& s, int x, int y, const std::string& texto) {
  s.texto(x + 1, y + 1, texto, FuenteImporte(), kMarcoOscuro);
  s.texto(x, y, texto, FuenteImporte(), kTintaImporte);
}

// The funds box of seat 0..4: where it lies and its size (tall on the side seats).
Caja CajaImporteFichas(int p) {
  switch (p) {
    case 0:
      return {XFichas[0][1] + 17, YFichas[0][1] + 38, 34, 17};
    case 1:
      return {5, ZonaInf[1] + 13, 15, 50};
    case 2:
      return {ZonaIzq[2] - 34 - 24, 4, 34, 17};
    case 3:
      return {ZonaDer[3] - 15 - 7, ZonaSup[3] - 50 - 15, 15, 50};
    default:
      return {ZonaDer[4] + 22, ZonaInf[4] - 17 - 6, 34, 17};
  }
}

}  // namespace

int ValorFichas(int Jugador) {
  int total = 0;
  for (int k = 1; k <= 6; ++k) total += Fichas[Jugador][k] * ValorFicha[k];
  return total;
}

int ApuestaTotal(int Jugador, int Serie) {
  return Apuestas[Jugador][Serie][2] + Apuestas[Jugador][Serie][3] + Apuestas[Jugador][Serie][5];
}

int ApuestaDeLaMano(int Jugador) {
  return ApuestaTotal(Jugador, 1) - ApuestaArrastrada[Jugador];
}

void DibujaFicha(int X, int Y, int Denominacion, int Orientacion) {
  if (Denominacion < 1 || Denominacion > 6) return;
  if (Orientacion < 1 || Orientacion > 4) Orientacion = 1;
  Mesa& m = mesa();
  plataforma::Superficie& mesaSup = m.superficie();
  mesaSup.copia(X, Y, kLadoFicha, kLadoFicha, m.Pic_BmpVario, kMascaraFichaX, kMascaraFichaY,
                plataforma::Operacion::Y);
  // The strips of orientations 3 and 4 run the other way.
  const int celda = (Orientacion <= 2 ? Denominacion - 1 : 6 - Denominacion) * kLadoFicha;
  const bool tumbada = Orientacion == 2 || Orientacion == 4;
  mesaSup.copia(X, Y, kLadoFicha, kLadoFicha, m.Pic_FichasApu[Orientacion], tumbada ? 0 : celda,
                tumbada ? celda : 0, plataforma::Operacion::OExclusivo);
}

namespace {

int InclinacionFicha(int NumFicha) {
  return std::min(5, Redondea((NumFicha - 1) / 2.0));
}

}  // namespace

int DesplazamientoFichaX(int Jugador, int NumFicha) {
  const int d = InclinacionFicha(NumFicha);
  return Jugador == 2 || Jugador == 3 ? -d : d;
}

int DesplazamientoFichaY(int Jugador, int NumFicha) {
  const int d = InclinacionFicha(NumFicha);
  return Jugador == 1 || Jugador == 2 ? d : -d;
}

bool FichasOcultas(int Jugador) {
  if (Jugador <= 0) return false;
  switch (CodigoJuego) {
    case kJuegoPoker:
      return Fase == 4 || (NumCartas[Jugador][1] == 0 && Fase >= 3);
    case kJuegoBlackJack:
      return Fase == 4 && Jugador != JugadorBanca && NumCartas[Jugador][SerieActual] >= 3;
    case kJuegoSieteYMedia:
      return Fase == 4 && Jugador != JugadorBanca;
    default:
      return false;
  }
}

namespace {

// The piles' box of the top and right seats (also where the trick games
// show the won tricks and the points) reaches into the end of their hand's
// strip: erasing it would cut a corner off the cards, so the cards it
// crossed are painted again, before anything goes on top.
void RepintaCartasBajoFichas(int Jugador) {
  if (Jugador < 1 || Jugador > 4 || NumCartas[Jugador][SerieActual] == 0) return;
  const Caja f = ZonaFichas(Jugador);
  const bool cruza = f.x <= ZonaDer[Jugador] && ZonaIzq[Jugador] < f.x + f.ancho &&
                     f.y <= ZonaInf[Jugador] && ZonaSup[Jugador] < f.y + f.alto;
  if (cruza) DibujaCartasMano(Jugador);
}

// The chips of the seat's pile of denomination k, from the bottom; painted
// over themselves they give the same picture.
void PintaPila(int Jugador, int k) {
  for (int n = 1; n <= Fichas[Jugador][k]; ++n) {
    DibujaFicha(XFichas[Jugador][k] + DesplazamientoFichaX(Jugador, n),
                YFichas[Jugador][k] + DesplazamientoFichaY(Jugador, n), k, Orientacion[Jugador]);
  }
}

// The box the seat's pile of denomination k takes, lean included, far
// corner included as BorraZona counts it. The piles of a seat never overlap.
Caja CajaPila(int Jugador, int k) {
  const int n = std::max(1, Fichas[Jugador][k]);
  const int dx = DesplazamientoFichaX(Jugador, n);
  const int dy = DesplazamientoFichaY(Jugador, n);
  return {XFichas[Jugador][k] + std::min(0, dx), YFichas[Jugador][k] + std::min(0, dy),
          kLadoFicha - 1 + std::abs(dx), kLadoFicha - 1 + std::abs(dy)};
}

}  // namespace

void DibujaFichasJugador(int Jugador) {
  const bool oculto = FichasOcultas(Jugador);
  BorraFichas(Jugador);
  if (oculto) return;
  for (int k = 6; k >= 1; --k) PintaPila(Jugador, k);
  const int valor = ValorFichas(Jugador);
  PilasALaVista[Jugador] = valor > 0;
  if (valor != 0) DibujaImporteFichas(Jugador, plataforma::Trim(plataforma::Format(valor, "###0")));
}

Caja ZonaFichas(int Jugador) {
  // The piles of the two top denominations of seats 1 and 2 reach 37 pixels
  // past their corner (33 of chip and 4 of lean), further than the 140 pixels
  // from the table edge.
  switch (Jugador) {
    case 0:
      return {XFichas[0][5], YFichas[0][5] - 5, 76, 140};
    case 1:
      return {0, YFichas[1][1], std::max(140, XFichas[1][5] + 37), 76};
    case 2:
      return {XFichas[2][2] - 5, 0, 76, std::max(140, YFichas[2][5] + 37)};
    case 3:
      return {XFichas[3][6] - 5, YFichas[3][6] - 5, 140, 76};
    default:
      return {XFichas[4][5], YFichas[4][5] - 5, 76, 140};
  }
}

void RepintaPilas(int Jugador, int X, int Y, int Ancho, int Alto) {
  if (Jugador < 1 || Jugador > 4 || !PilasALaVista[Jugador]) return;
  for (int k = 6; k >= 1; --k) {
    const Caja c = CajaPila(Jugador, k);
    const bool cruza =
        c.x <= X + Ancho && X <= c.x + c.ancho && c.y <= Y + Alto && Y <= c.y + c.alto;
    if (cruza) PintaPila(Jugador, k);
  }
}

void BorraFichas(int Jugador) {
  if (Jugador >= 0 && Jugador <= 4) {
    PilasALaVista[Jugador] = false;
    const Caja zona = ZonaFichas(Jugador);
    BorraZona(zona.x, zona.y, zona.ancho, zona.alto);
    RepintaCartasBajoFichas(Jugador);
    // The funds box of the top and right seats lies partly outside the piles' box.
    const Caja importe = CajaImporteFichas(Jugador);
    BorraZona(importe.x, importe.y, importe.ancho + 1, importe.alto + 1);
  } else if (Jugador >= 11 && Jugador <= 14) {
    BorraZona(XFichas[Jugador][1], YFichas[Jugador][1], kLadoFicha, kLadoFicha);
    DibujaImporteApuesta(Jugador - 10, " 0");
  }
}

void DibujaCaraTriste(int Jugador) {
  if (Jugador < 1 || Jugador > 4) return;
  Mesa& m = mesa();
  m.superficie().copia(XFichas[Jugador + 10][1], YFichas[Jugador + 10][1], kLadoCaraTriste,
                       kLadoCaraTriste, m.Pic_BmpVario, kCaraTristeX, kCaraTristeY);
}

void DibujaImporteFichas(int Jugador, const std::string& Texto) {
  if (Jugador < 0 || Jugador > 4) return;
  const std::string texto = plataforma::Trim(Texto);
  const Caja c = CajaImporteFichas(Jugador);
  BorraZona(c.x, c.y, c.ancho + 1, c.alto + 1);
  if (ValorTexto(texto) == 0) return;
  plataforma::Superficie& s = mesa().superficie();
  MarcoHundido(s, c.x, c.y, c.ancho, c.alto);
  if (Jugador == 1 || Jugador == 3) {
    // One character under the other, in rows of 11 pixels.
    const int largo = plataforma::Len(texto);
    const int arriba = c.y + Redondea((50 - 11 * largo) / 2.0);
    for (int i = 1; i <= largo; ++i) {
      TextoConSombra(s, c.x + 5, arriba + 11 * (i - 1), plataforma::Mid(texto, i, 1));
    }
  } else {
    const int ancho = plataforma::Superficie::anchoTexto(texto, FuenteImporte());
    TextoConSombra(s, c.x + Redondea((c.ancho - ancho) / 2.0), c.y + 3, texto);
  }
}

void DibujaImporteApuesta(int Jugador, const std::string& Texto) {
  if (Jugador < 1 || Jugador > 4) return;
  const std::string texto = plataforma::Trim(Texto);
  const int fila = Jugador + 10;
  // Below the spot on the side seats, beside it on the top and bottom ones.
  const bool lateral = Jugador == 1 || Jugador == 3;
  const int x = XFichas[fila][1] + (lateral ? 0 : 40);
  const int y = YFichas[fila][1] + (lateral ? 43 : 10);
  BorraZona(x, y - 3, 32, 17);
  if (ValorTexto(texto) == 0) return;
  plataforma::Superficie& s = mesa().superficie();
  MarcoHundido(s, x, y - 3, 31, 16);
  const int ancho = plataforma::Superficie::anchoTexto(texto, FuenteImporte());
  TextoConSombra(s, x + Redondea((33 - ancho) / 2.0), y, texto);
}

void DibujaFondoContador(plataforma::Superficie& Destino, int X, int Y, int Ancho, int Alto) {
  const plataforma::Superficie& hoja = mesa().Pic_BmpVario;
  Destino.copia(X, Y, 5, Alto, hoja, kTapaContadorX, kContadorY);
  for (int x = X + 5; x <= X + Ancho; ++x)
    Destino.copia(x, Y, 1, Alto, hoja, kRellenoContadorX, kContadorY);
}

void EscribeNumeroCristal(plataforma::Superficie& Destino, long long Valor) {
  const std::string texto = std::to_string(Valor);
  const int n = static_cast<int>(texto.size());
  const plataforma::Superficie& cifras = mesa().Pic_NumerosCristal;
  for (int i = 1; i <= n; ++i) {
    const char c = texto[static_cast<std::size_t>(i - 1)];
    const int cifra = c >= '0' && c <= '9' ? c - '0' : 0;
    Destino.copia(Destino.ancho() - 4 - 10 * n + 10 * (i - 1), 3, 10, 17, cifras, cifra * 10, 0);
  }
  Destino.avisaCambio();
}

void MuestraTantos(int Jugador) {
  if (Jugador < 1 || Jugador > 4) return;
  Mesa& m = mesa();
  // 1. The value, and whether the seat has won a trick.
  long long valor = 0;
  bool ganoBaza = false;
  if (CodigoJuego == kJuegoBlackJack) {
    const int serie = Jugador == JugadorActual ? SerieActual : NumSeries[Jugador];
    valor = plataforma::Round(ValorMano(Jugador, serie));
    // The banker's hidden card stays secret while another seat plays.
    if (Jugador == JugadorBanca && Jugador != JugadorActual) valor = 0;
  } else if (EsJuegoDeBazas()) {
    valor = plataforma::Round(Tantos[Jugador][1]);
    for (int baza = 1; baza <= std::min(NumeroBaza, 40); ++baza) {
      if (GanadorBaza[baza] == Jugador) ganoBaza = true;
    }
  }

  // 2. The points share the chip area, which is erased first.
  plataforma::Control& caja = m.Pic_Tantos[Jugador];
  BorraFichas(Jugador);
  caja.oculta();
  if (valor < 1 && !ganoBaza) return;

  // 3. The won-tricks pile at P and the points box at B.
  int px = 0;
  int py = 0;
  int bx = 0;
  int by = 0;
  switch (Jugador) {
    case 1:
      px = XFichas[1][1] - 10;
      py = YFichas[1][1];
      bx = px + 32;
      by = py + 27;
      break;
    case 2:
      px = XFichas[2][2] - 4;
      py = YFichas[2][1] - 9;
      bx = px + 17;
      by = py + 43;
      break;
    case 3:
      px = XFichas[3][6] + 12;
      py = YFichas[3][6] - 5;
      bx = px + 32;
      by = py + 27;
      break;
    default:
      px = XFichas[4][5];
      py = YFichas[4][5] + 12;
      bx = px + 17;
      by = py + 43;
      break;
  }

  // 4. The won tricks, a small back turned like the seat's cards.
  if (EsJuegoDeBazas()) {
    if (Orientacion[Jugador] == 1 || Orientacion[Jugador] == 3) {
      m.superficie().copia(px, py, kAnchoBazas, kLargoBazas, m.Pic_CarPerfi[1], 303, 0);
    } else {
      m.superficie().copia(px, py, kLargoBazas, kAnchoBazas, m.Pic_CarPerfi[2], 34, 303);
    }
  }

  // 5. The box, with a two-pixel frame on its right and bottom in Black Jack.
  if (valor < 1) return;
  plataforma::Superficie& s = caja.superficie();
  caja.mueve(bx, by);
  if (CodigoJuego == kJuegoBlackJack) {
    caja.redimensiona(45, 23, kVerdeMesa);
    s.caja(43, 0, 43, 21, kVerdeMesa);
    s.caja(0, 21, 43, 21, kVerdeMesa);
    s.caja(44, 0, 44, 22, kMarcoClaro);
    s.caja(0, 22, 44, 22, kMarcoClaro);
  } else {
    caja.redimensiona(43, 21, kVerdeMesa);
  }

  // 6. The counter, then the box is shown.
  DibujaFondoContador(s, 0, 0, 42, 21);
  EscribeNumeroCristal(s, valor);
  caja.muestra();
}
