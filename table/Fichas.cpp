#include "table/Fichas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/Texto.h"
#include "platform/TextoPintado.h"
#include "state/CeldasHoja.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Mano.h"
#include "table/Cartas.h"
#include "table/Dibujo.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/PiezasMesa.h"

namespace {

using plataforma::Color;
using plataforma::RGB;

constexpr Color kMarcoOscuro = RGB(0, 64, 0);
constexpr Color kMarcoClaro = RGB(0, 192, 0);
constexpr Color kTintaImporte = RGB(223, 223, 255);

constexpr celdas::Celda kCaraTriste = celdas::kCaraTriste;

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

// An amount as the boxes write it, measured and rendered once for the run.
plataforma::TextoPintado ImportePintado(const std::string& texto) {
  return plataforma::TextoPintado::Guardado(texto, FuenteImporte());
}

// A text printed over its shadow, one pixel right and down.
void TextoConSombra(plataforma::Superficie& s, int x, int y,
                    const plataforma::TextoPintado& texto) {
  texto.pinta(s, x + 1, y + 1, kMarcoOscuro);
  texto.pinta(s, x, y, kTintaImporte);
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

void PintaFicha(plataforma::Superficie& Destino, int X, int Y, int Denominacion, int Orientacion) {
  if (Denominacion < 1 || Denominacion > 6) return;
  if (Orientacion < 1 || Orientacion > 4) Orientacion = 1;
  const Mesa& m = mesa();
  Destino.copia(X, Y, kLadoFicha, kLadoFicha, m.Pic_BmpVario, celdas::kMascaraFicha.x,
                celdas::kMascaraFicha.y, plataforma::Operacion::Y);
  // The strips of orientations 3 and 4 run the other way.
  const int celda = (Orientacion <= 2 ? Denominacion - 1 : 6 - Denominacion) * kLadoFicha;
  const bool tumbada = Orientacion == 2 || Orientacion == 4;
  Destino.copia(X, Y, kLadoFicha, kLadoFicha, m.Pic_FichasApu[Orientacion], tumbada ? 0 : celda,
                tumbada ? celda : 0, plataforma::Operacion::OExclusivo);
}

void DibujaFicha(int X, int Y, int Denominacion, int Orientacion, const Clave& Dueno) {
  if (Denominacion < 1 || Denominacion > 6) return;
  Contenido chip;
  chip.ficha = Denominacion;
  Pintor pinta = [=](plataforma::Superficie& s, int ox, int oy) {
    PintaFicha(s, X - ox, Y - oy, Denominacion, Orientacion);
  };
  // A stake spot shows only the last chip placed on it.
  const Caja caja{X, Y, kLadoFicha - 1, kLadoFicha - 1};
  if (Dueno.sitio == Sitio::Apuesta) {
    CambiaPieza(Dueno, caja, chip, std::move(pinta));
  } else {
    PonPieza(Dueno, caja, chip, std::move(pinta));
  }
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

// The box the seat's pile of denomination k takes, lean included, far
// corner included. The piles of a seat never overlap.
Caja CajaPila(int Jugador, int k) {
  const int n = std::max(1, Fichas[Jugador][k]);
  const int dx = DesplazamientoFichaX(Jugador, n);
  const int dy = DesplazamientoFichaY(Jugador, n);
  return {XFichas[Jugador][k] + std::min(0, dx), YFichas[Jugador][k] + std::min(0, dy),
          kLadoFicha - 1 + std::abs(dx), kLadoFicha - 1 + std::abs(dy)};
}

// The seat's pile of denomination k on the table, its chips from the bottom.
void PonPila(int Jugador, int k) {
  const int fichas = Fichas[Jugador][k];
  if (fichas <= 0) return;
  const int x = XFichas[Jugador][k];
  const int y = YFichas[Jugador][k];
  const int orientacion = Orientacion[Jugador];
  Contenido pila;
  pila.ficha = k;
  pila.cantidad = fichas;
  PonPieza({Sitio::Pila, Jugador, k}, CajaPila(Jugador, k), pila,
           [=](plataforma::Superficie& s, int ox, int oy) {
             for (int n = 1; n <= fichas; ++n) {
               PintaFicha(s, x + DesplazamientoFichaX(Jugador, n) - ox,
                          y + DesplazamientoFichaY(Jugador, n) - oy, k, orientacion);
             }
           });
}

}  // namespace

void DibujaFichasJugador(int Jugador) {
  const bool oculto = FichasOcultas(Jugador);
  BorraFichas(Jugador);
  if (oculto) return;
  for (int k = 6; k >= 1; --k) PonPila(Jugador, k);
  const int valor = ValorFichas(Jugador);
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

void BorraFichas(int Jugador) {
  if (Jugador >= 0 && Jugador <= 4) {
    // The won tricks and the points share the chip area.
    QuitaPiezas({{Sitio::Pila, Jugador, kCualquiera},
                 {Sitio::ImporteFichas, Jugador, kCualquiera},
                 {Sitio::BazasGanadas, Jugador, kCualquiera}});
  } else if (Jugador >= 11 && Jugador <= 14) {
    QuitaPiezas(Sitio::Apuesta, Jugador - 10);
    DibujaImporteApuesta(Jugador - 10, " 0");
  }
}

void DibujaCaraTriste(int Jugador) {
  if (Jugador < 1 || Jugador > 4) return;
  const int x = XFichas[Jugador + 10][1];
  const int y = YFichas[Jugador + 10][1];
  Contenido cara;
  cara.texto = kTextoCaraTriste;
  // Only the face covers what lies under it, by its mask: nothing of the
  // green it was drawn on, not even at its edge.
  CambiaPieza({Sitio::Apuesta, Jugador}, {x, y, kCaraTriste.ancho - 1, kCaraTriste.alto - 1}, cara,
              [=](plataforma::Superficie& s, int ox, int oy) {
                const Mesa& m = mesa();
                s.copiaConMascara(x - ox, y - oy, kCaraTriste.ancho, kCaraTriste.alto,
                                  m.Pic_BmpVario, kCaraTriste.x, kCaraTriste.y, m.Pic_Mascaras,
                                  celdas::kMascaraCaraTriste.x, celdas::kMascaraCaraTriste.y,
                                  kVerdeMesa);
              });
}

void DibujaImporteFichas(int Jugador, const std::string& Texto) {
  if (Jugador < 0 || Jugador > 4) return;
  QuitaPiezas(Sitio::ImporteFichas, Jugador);
  const std::string texto = plataforma::Trim(Texto);
  const long long valor = ValorTexto(texto);
  if (valor == 0) return;
  const Caja c = CajaImporteFichas(Jugador);
  Contenido importe;
  importe.cantidad = static_cast<int>(valor);
  importe.texto = texto;
  // Written down the tall boxes one character under the other, in rows of 11
  // pixels; centred across the others.
  const bool vertical = Jugador == 1 || Jugador == 3;
  std::vector<plataforma::TextoPintado> letras;
  if (vertical) {
    for (int i = 1; i <= plataforma::Len(texto); ++i) {
      letras.push_back(ImportePintado(plataforma::Mid(texto, i, 1)));
    }
  } else {
    letras.push_back(ImportePintado(texto));
  }
  // The box paints every pixel of its own: it is its own core.
  const Caja caja{c.x, c.y, c.ancho + 1, c.alto + 1};
  PonPieza(
      {Sitio::ImporteFichas, Jugador}, caja, importe,
      [=, letras = std::move(letras)](plataforma::Superficie& s, int ox, int oy) {
        const int x = c.x - ox;
        const int y = c.y - oy;
        // The box has its own green: on a card it still reads as a box.
        s.caja(x, y, x + c.ancho + 1, y + c.alto + 1, kVerdeMesa);
        MarcoHundido(s, x, y, c.ancho, c.alto);
        if (vertical) {
          const int largo = static_cast<int>(letras.size());
          const int arriba = y + Redondea((50 - 11 * largo) / 2.0);
          for (int i = 0; i < largo; ++i) {
            TextoConSombra(s, x + 5, arriba + 11 * i, letras[static_cast<std::size_t>(i)]);
          }
        } else {
          const plataforma::TextoPintado& t = letras.front();
          TextoConSombra(s, x + Redondea((c.ancho - t.ancho()) / 2.0), y + 3, t);
        }
      },
      caja);
}

void DibujaImporteApuesta(int Jugador, const std::string& Texto) {
  if (Jugador < 1 || Jugador > 4) return;
  QuitaPiezas(Sitio::ImporteApuesta, Jugador);
  const std::string texto = plataforma::Trim(Texto);
  const long long valor = ValorTexto(texto);
  if (valor == 0) return;
  const int fila = Jugador + 10;
  // Below the spot on the side seats, beside it on the top and bottom ones.
  const bool lateral = Jugador == 1 || Jugador == 3;
  const int x = XFichas[fila][1] + (lateral ? 0 : 40);
  const int y = YFichas[fila][1] + (lateral ? 43 : 10);
  Contenido importe;
  importe.cantidad = static_cast<int>(valor);
  importe.texto = texto;
  const plataforma::TextoPintado pintado = ImportePintado(texto);
  const Caja caja{x, y - 3, 32, 17};
  PonPieza(
      {Sitio::ImporteApuesta, Jugador}, caja, importe,
      [=](plataforma::Superficie& s, int ox, int oy) {
        s.caja(x - ox, y - 3 - oy, x - ox + 32, y - 3 - oy + 17, kVerdeMesa);
        MarcoHundido(s, x - ox, y - 3 - oy, 31, 16);
        TextoConSombra(s, x - ox + Redondea((33 - pintado.ancho()) / 2.0), y - oy, pintado);
      },
      caja);
}

void DibujaFondoContador(plataforma::Superficie& Destino, int X, int Y, int Ancho, int Alto) {
  const plataforma::Superficie& hoja = mesa().Pic_BmpVario;
  const celdas::Celda tapa = celdas::kTapaContador;
  const celdas::Celda relleno = celdas::kRellenoContador;
  Destino.copia(X, Y, tapa.ancho, Alto, hoja, tapa.x, tapa.y);
  for (int x = X + tapa.ancho; x <= X + Ancho; ++x)
    Destino.copia(x, Y, relleno.ancho, Alto, hoja, relleno.x, relleno.y);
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

  // 4. The won tricks, a small back turned like the seat's cards; only the
  // backs and their shadow cover what lies under them, by their mask.
  if (EsJuegoDeBazas()) {
    const bool derecha = Orientacion[Jugador] == 1 || Orientacion[Jugador] == 3;
    const celdas::Celda bazas = derecha ? celdas::kBazas : celdas::kBazasTumbadas;
    const celdas::Celda mascara = derecha ? celdas::kMascaraBazas : celdas::kMascaraBazasTumbadas;
    PonPieza({Sitio::BazasGanadas, Jugador}, {px, py, bazas.ancho - 1, bazas.alto - 1}, {},
             [=](plataforma::Superficie& s, int ox, int oy) {
               const Mesa& mesaBazas = mesa();
               s.copiaConMascara(px - ox, py - oy, bazas.ancho, bazas.alto,
                                 mesaBazas.Pic_CarPerfi[derecha ? 1 : 2], bazas.x, bazas.y,
                                 mesaBazas.Pic_Mascaras, mascara.x, mascara.y, kVerdeMesa);
             });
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
