#include "table/Nombres.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Texto.h"
#include "platform/TextoPintado.h"
#include "state/CeldasHoja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Cartas.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/PiezasMesa.h"

Tabla<std::string, 5, 5> TextoMano;
Tabla<plataforma::Color, 5, 5> ColorTextoMano;
Tabla<int, 5, 5> ParpadeoTextoMano;
int PosX = 0;
int PosY = 0;

namespace {

constexpr plataforma::Color kColorNombre = 0xC0C0C0;
constexpr plataforma::Color kSombraTexto = 0x004000;
constexpr int kLetrasNombre = 9;

const plataforma::Fuente& FuenteMesa() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 9, true};
  return fuente;
}

// A letter as the table writes it, measured and rendered once for the run.
plataforma::TextoPintado LetraPintada(const std::string& letra) {
  return plataforma::TextoPintado::Guardado(letra, FuenteMesa());
}

int AnchoLetra(const std::string& letra) {
  return LetraPintada(letra).ancho();
}

// One letter of a text on the table, at (x, y) in its colour.
struct Letra {
  int x = 0;
  int y = 0;
  std::string letra;
  plataforma::Color color = 0;
};

// The letters as one piece of the table, its box round every pixel they may
// paint. Each letter paints back from its rendering, and only where it
// reaches into the picture it is painted on.
void PonLetras(const Clave& clave, const std::string& texto, const std::vector<Letra>& letras) {
  if (letras.empty()) return;
  struct Pintada {
    int x;
    int y;
    plataforma::TextoPintado texto;
    plataforma::Color color;
  };
  std::vector<Pintada> pintadas;
  pintadas.reserve(letras.size());
  const int alto = plataforma::Superficie::altoTexto(FuenteMesa());
  int x0 = letras.front().x;
  int y0 = letras.front().y;
  int x1 = x0;
  int y1 = y0;
  for (const Letra& l : letras) {
    const plataforma::TextoPintado pintada = LetraPintada(l.letra);
    int ex0 = 0;
    int ey0 = 0;
    int ex1 = 0;
    int ey1 = 0;
    pintada.extension(ex0, ey0, ex1, ey1);
    x0 = std::min({x0, l.x, l.x + ex0});
    y0 = std::min({y0, l.y, l.y + ey0});
    x1 = std::max({x1, l.x + pintada.ancho(), l.x + ex1});
    y1 = std::max({y1, l.y + alto, l.y + ey1});
    pintadas.push_back({l.x, l.y, pintada, l.color});
  }
  Contenido contenido;
  contenido.texto = texto;
  PonPieza(clave, {x0, y0, x1 - x0, y1 - y0}, contenido,
           [pintadas = std::move(pintadas)](plataforma::Superficie& s, int ox, int oy) {
             for (const Pintada& l : pintadas) l.texto.pinta(s, l.x - ox, l.y - oy, l.color);
           });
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
  for (int p = 1; p <= 4; ++p) {
    QuitaPiezas(Sitio::Nombre, p);
    if (EstadoJugador[p] != 1) continue;
    const std::string& nombre = Nombres[p];
    const int largo = plataforma::Len(nombre);
    std::vector<Letra> letras;
    for (int i = 1; i <= std::min(largo, kLetrasNombre); ++i) {
      const std::string letra = plataforma::Mid(nombre, i, 1);
      const LetraNombre sitio = PosicionLetraNombre(p, i, largo);
      letras.push_back({sitio.centroX - AnchoLetra(letra) / 2, sitio.arriba, letra, kColorNombre});
    }
    PonLetras({Sitio::Nombre, p}, nombre, letras);
  }
}

void DibujaTextoMano(int Jugador) {
  if (Jugador < 1 || Jugador > 4) return;
  QuitaPiezas(Sitio::Rotulo, Jugador);
  const std::string& texto = TextoMano[Jugador][SerieActual];
  const plataforma::Color color = ColorTextoMano[Jugador][SerieActual];
  const int largo = plataforma::Len(texto);
  std::vector<Letra> letras;

  if (Jugador == 2 || Jugador == 4) {
    // A line along the strip on the zone's side towards the table centre.
    const int y0 = Jugador == 2 ? ZonaInf[2] - 15 : ZonaSup[4] + 1;
    int ancho = 0;
    for (int i = 1; i <= largo; ++i) ancho += AnchoLetra(plataforma::Mid(texto, i, 1)) + 2;
    const int m = Redondea((250 - ancho) / 2.0);
    // The shadow first, 2 pixels right and 1 below the text.
    for (int o = 1; o >= 0; --o) {
      int x = ZonaIzq[Jugador] + m + o;
      for (int i = 1; i <= largo; ++i) {
        const std::string letra = plataforma::Mid(texto, i, 1);
        letras.push_back({x + o, y0 + o, letra, o == 1 ? kSombraTexto : color});
        x += AnchoLetra(letra) + 2;
      }
    }
  } else {
    // Seats 1 and 3: one letter under the other, centred in 11-pixel cells.
    const int xc = Jugador == 1 ? ZonaDer[1] - 9 : ZonaIzq[3] + 10;
    const int m = Redondea((250 - 11 * largo) / 2.0);
    const int alto = plataforma::Superficie::altoTexto(FuenteMesa());
    for (int o = 1; o >= 0; --o) {
      for (int i = 1; i <= largo; ++i) {
        const std::string letra = plataforma::Mid(texto, i, 1);
        const int x = xc - AnchoLetra(letra) / 2 + o;
        const int y = Redondea(ZonaSup[Jugador] + m + 11 * (i - 1) + (11 - alto) / 2.0) + o;
        letras.push_back({x, y, letra, o == 1 ? kSombraTexto : color});
      }
    }
  }
  PonLetras({Sitio::Rotulo, Jugador}, texto, letras);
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
  // Only the medallion covers what lies under it, by its mask.
  const auto pon = [](int p, int x, int y) {
    const celdas::Celda marcador = celdas::kMarcadores.cara(p);
    const celdas::Celda mascara = celdas::kMascaraMarcadores.cara(p);
    PonPieza({Sitio::Indicador, p}, {x, y, marcador.ancho - 1, marcador.alto - 1}, {},
             [=](plataforma::Superficie& s, int ox, int oy) {
               const Mesa& laMesa = mesa();
               s.copiaConMascara(x - ox, y - oy, marcador.ancho, marcador.alto, laMesa.Pic_BmpVario,
                                 marcador.x, marcador.y, laMesa.Pic_Mascaras, mascara.x, mascara.y,
                                 kVerdeMesa);
             });
  };
  for (int vez = 1; vez <= 4; ++vez) {
    pon(Jugador, x1, y1);
    if (parejas) pon(companero, x2, y2);
    m.ventana.refresca();
    Espera(490);
    QuitaPiezas(Sitio::Indicador);
    m.ventana.refresca();
    Espera(200);
  }
}

void SenalaJugadorEnTurno() {
  const int p = JugadorActual;
  if (p < 1 || p > 4) return;
  for (int vez = 1; vez <= 2; ++vez) {
    // The hand, with the stake on its spot, goes for a moment; what lies
    // round it stays.
    QuitaMano(p, ApuestasAnteJugador && p != JugadorBanca);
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
