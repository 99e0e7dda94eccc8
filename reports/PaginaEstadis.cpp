/*
 * Provides what the statistics pages share: a fixed-pitch font and its measures, a help topic per
 * game, and the page surface's drawing calls. It also draws the deck grid and the table of series,
 * and picks the active game's page. Every call prints at explicit coordinates. RejillaCartas and
 * TablaSeries move TextoY down row by row, and DibujaFondo, called last, turns the final TextoY
 * into the window's and the surface's heights.
 */
#include "reports/PaginaEstadis.h"

#include <algorithm>

#include "reports/EstadoInforme.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Mano.h"
#include "table/Dibujo.h"

namespace c = color_estadis;

const plataforma::Fuente& FuenteEstadis() {
  // A function-local static, built on the first call, so every measure and print uses the same
  // font object.
  static const plataforma::Fuente fuente{"Courier New", 8.25, false};
  return fuente;
}

int AnchoEstadis(std::string_view texto) {
  return plataforma::Superficie::anchoTexto(texto, FuenteEstadis());
}

int AltoEstadis() {
  return plataforma::Superficie::altoTexto(FuenteEstadis());
}

int TemaAyudaEstadis(int codigo) {
  switch (codigo) {
    case kJuegoPoker:
      return 2162;
    case kJuegoBlackJack:
      return 2163;
    case kJuegoTute:
      return 2164;
    case kJuegoBrisca:
      return 2165;
    case kJuegoSieteYMedia:
      return 2166;
    case kJuegoCinquillo:
      return 2167;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------- the page surface

void PaginaEstadis::Imprime(int x, int y, std::string_view texto, plataforma::Color color) {
  Escribe(x, y, texto, FuenteEstadis(), color);
}

void PaginaEstadis::ImprimeDerecha(int x, int y, std::string_view texto, plataforma::Color color) {
  Imprime(x - AnchoEstadis(texto), y, texto, color);
}

void PaginaEstadis::ImprimeCentrado(int x, int y, std::string_view texto, plataforma::Color color) {
  // The half width is taken as a double: at x 200 a text 35 pixels wide gives 182.5 before
  // Redondea, where integer division would give 183.
  Imprime(Redondea(x - AnchoEstadis(texto) / 2.0), y, texto, color);
}

void PaginaEstadis::Linea(int x1, int y1, int x2, int y2, plataforma::Color color) {
  Superficie().linea(x1, y1, x2, y2, color);
}

void PaginaEstadis::Marco(int x, int y, int ancho, int alto, plataforma::Color color) {
  Superficie().marco(x, y, x + ancho, y + alto, color);
}

void PaginaEstadis::DibujaFondo() {
  // 1. Never smaller than a page whose lowest line is at 170.
  TextoY = std::max(TextoY, kAltoMinimoEstadis);
  // 2 and 5. The window and the page surface, 110 and 30 pixels below it.
  altoVentana_ = TextoY + 110;
  altoTexto_ = TextoY + 30;
  enmarcada_ = true;
}

// ---------------------------------------------------------------- shared parts

std::string NombrePalo(int Palo) {
  return NombrePaloBaraja(1, Palo);
}

void RejillaCartas(PaginaEstadis& p, int arriba, int alto, bool descendente, int paloRojo) {
  // The suit heads are centred at 73 * palo + 38, so suit 1 sits at 111, between the rules at 76
  // and 148.
  constexpr int kColumnas[] = {76, 148, 221, 294};
  // The box and its columns.
  p.Marco(12, arriba + 1, 355, alto, c::kGris);
  for (int x : kColumnas) p.Linea(x, arriba + 1, x, arriba + 1 + alto, c::kGris);
  // The suits.
  for (int palo = 1; palo <= 4; ++palo) {
    p.ImprimeCentrado(73 * palo + 38, arriba, plataforma::Trim(NombrePalo(palo)),
                      palo == paloRojo ? c::kRojo : c::kNegro);
  }
  p.Linea(12, arriba + 14, 367, arriba + 14, c::kGris);
  // The first row then lands at arriba + 14, on the line under the heads.
  TextoY = arriba + 1;
  // A row per number in the deck.
  for (int k = 1; k <= 12; ++k) {
    // With descendente, k 1 gives number 12, so the Rey comes first.
    const int numero = descendente ? 13 - k : k;
    // A number missing from the deck takes no row and does not move TextoY.
    if (!NumeroEnBaraja[static_cast<std::size_t>(numero)]) continue;
    TextoY += 13;
    p.Imprime(17, TextoY, NombreNumero[static_cast<std::size_t>(numero)], c::kNegro);
    for (int palo = 1; palo <= 4; ++palo) {
      const int asiento =
          CartasVistas[static_cast<std::size_t>(palo)][static_cast<std::size_t>(numero)];
      // Any value outside the seats 1..4 leaves the cell empty.
      if (asiento >= 1 && asiento <= 4) {
        p.ImprimeCentrado(73 * palo + 39, TextoY, Nombres[static_cast<std::size_t>(asiento)],
                          c::kRojoOscuro);
      }
    }
    p.Linea(12, TextoY + 14, 367, TextoY + 14, c::kGrisClaro);
  }
}

std::vector<int> AsientosConSeries() {
  std::vector<int> asientos;
  if (JugadorBanca < 1 || JugadorBanca > 4 || JugadorActual < 1 || JugadorActual > 4) {
    return asientos;
  }
  int asiento = JugadorBanca;
  // Four steps at most: the walk comes round to the banker last.
  for (int paso = 0; paso < 4; ++paso) {
    // After this step, asiento is checked as the next seat in the order of play.
    JugadorSiguiente(asiento);
    if (asiento < 1 || asiento > 4) break;
    // Only seats with cards in their first series and a positive hand value are listed.
    if (NumCartas[static_cast<std::size_t>(asiento)][1] > 0 && ValorMano(asiento, 1) > 0) {
      asientos.push_back(asiento);
    }
    // Seats after the one to play have not played yet and are left out.
    if (asiento == JugadorActual) break;
  }
  return asientos;
}

void TablaSeries(int separacion, const std::function<void(int asiento, int serie, int y)>& linea) {
  for (int asiento : AsientosConSeries()) {
    TextoY += separacion;
    // A seat with no recorded series still gets one line; more than four are shown as four.
    const int series = std::clamp(NumSeries[static_cast<std::size_t>(asiento)], 1, 4);
    for (int s = 1; s <= series; ++s) {
      TextoY += 13;
      linea(asiento, s, TextoY);
    }
  }
}

void ImprimeCartasSerie(PaginaEstadis& p, int x, int y,
                        const std::vector<std::pair<std::string, plataforma::Color>>& valores) {
  p.Imprime(x, y, "(", c::kNegro);
  // For example, with x 100 the first value starts at 108. If it is 7 wide, the next starts at 118
  // + 10 = 128, with its "/" ending there.
  int posicion = x + 8;
  for (std::size_t k = 0; k < valores.size(); ++k) {
    if (k > 0) {
      posicion += 10;
      p.ImprimeDerecha(posicion, y, "/", c::kNegro);
    }
    p.Imprime(posicion, y, valores[k].first, valores[k].second);
    posicion += AnchoEstadis(valores[k].first) + 3;
  }
  p.Imprime(posicion - 2, y, ")", c::kNegro);
}

void ImprimeEstadis(PaginaEstadis& p) {
  switch (CodigoJuego) {
    case kJuegoPoker:
      EstadisPoker(p);
      break;
    case kJuegoBlackJack:
      EstadisBj(p);
      break;
    case kJuegoTute:
    case kJuegoBrisca:
      EstadisTB(p);
      break;
    case kJuegoSieteYMedia:
      EstadisSiete(p);
      break;
    case kJuegoCinquillo:
      EstadisC(p);
      break;
    default:
      // With no page for the code, TextoY 5 is raised to 170, which gives a window of 280 and a
      // surface of 200.
      TextoY = 5;
      p.DibujaFondo();
      break;
  }
}
