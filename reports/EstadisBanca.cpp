// The statistics pages of the banking games: Black Jack (the series on the
// table and the advice grids for the hand to play against the banker's
// card) and Siete y media (the series, the cards in sight, the values still
// to come and the odds of the next card).
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "betting/ReglasBlackJack.h"
#include "platform/Texto.h"
#include "reports/EstadoInforme.h"
#include "reports/PaginaEstadis.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Fichas.h"

namespace c = color_estadis;

namespace {

// Converts a signed index for use with the tables' subscripts.
std::size_t I(int i) {
  return static_cast<std::size_t>(i);
}

using Valores = std::vector<std::pair<std::string, plataforma::Color>>;

// ---------------------------------------------------------------- Black Jack

// The advice grids: a row of ten letters against the banker's card A, 2..10.
const char* FilaDura(int total) {
  // Totals up to 8 always draw, 13 to 16 stand only against 2 to 6, and 17 or more always stand.
  // For example, a hard 12 against a banker's 4 takes letter 4, 'P'.
  if (total <= 8) return "CCCCCCCCCC";
  switch (total) {
    case 9:
      return "CCDDDDCCCC";
    case 10:
      return "CDDDDDDDDC";
    case 11:
      return "CDDDDDDDDD";
    case 12:
      return "CCCPPPCCCC";
    default:
      return total <= 16 ? "CPPPPPCCCC" : "PPPPPPPPPP";
  }
}

// The soft hand (A, n), n 2..9.
const char* FilaBlanda(int n) {
  // (A,2) to (A,6) always draw, (A,7) stands against 2 to 8, and (A,8) and (A,9) always stand.
  if (n <= 6) return "CCCCCCCCCC";
  return n == 7 ? "CPPPPPPPCC" : "PPPPPPPPPP";
}

// The pair (n, n), n 1 (Ases) .. 10 (any card worth 10).
const char* FilaPar(int n) {
  // The default row covers the pairs of 2, 3 and 7.
  switch (n) {
    case 1:
    case 8:
      return "SSSSSSSSSS";
    case 4:
      return "NNNNSSNNNN";
    case 5:
    case 10:
      return "NNNNNNNNNN";
    case 6:
      return "NSSSSSNNNN";
    case 9:
      return "NSSSSSNSSN";
    default:
      return "NSSSSSSNNN";
  }
}

// Only a one-letter cell is coloured, so labels such as "12" or "(A,2)", and the column head "A",
// stay black.
plataforma::Color ColorLetra(const std::string& texto) {
  if (texto.size() != 1) return c::kNegro;
  switch (texto[0]) {
    case 'S':
    case 's':
    case 'C':
    case 'c':
      return c::kVerde;
    case 'N':
    case 'n':
    case 'P':
    case 'p':
      return c::kRojo;
    case 'D':
    case 'd':
      return c::kAzul;
    default:
      return c::kNegro;
  }
}

// One cell at (TextoX, y), `ancho` wide and 18 high; TextoX moves past it.
void Celda(PaginaEstadis& p, int y, int ancho, const std::string& texto, bool fila, bool columna) {
  // A marked row gets extra lines inside its top and bottom, and a marked column inside its left
  // and right, so they look bolder. Text is centred: 7 pixels of text in a 19-wide cell starts 6
  // pixels in.
  constexpr int kAlto = 18;
  const int x = TextoX;
  p.Marco(x, y, ancho, kAlto, c::kNegro);
  if (fila) {
    p.Linea(x, y + 1, x + ancho, y + 1, c::kNegro);
    p.Linea(x, y + kAlto - 1, x + ancho, y + kAlto - 1, c::kNegro);
  }
  if (columna) {
    p.Linea(x + 1, y, x + 1, y + kAlto, c::kNegro);
    p.Linea(x + ancho - 1, y, x + ancho - 1, y + kAlto, c::kNegro);
  }
  p.Imprime(x + (ancho - AnchoEstadis(texto)) / 2, y + (kAlto - AltoEstadis()) / 2, texto,
            ColorLetra(texto));
  TextoX += ancho;
}

// The heads of the banker's card columns from x at y, the one of `u` marked.
void CabezasColumnas(PaginaEstadis& p, int x, int y, int u) {
  TextoX = x;
  // Ten columns 19 wide make 190, the width of the "Carta de la banca" cell above them; u = 0
  // marks no column.
  for (int k = 1; k <= 10; ++k) Celda(p, y, 19, k == 1 ? "A" : std::to_string(k), false, k == u);
}

// A row of a grid: its label cell, then its ten letters.
void FilaRejilla(PaginaEstadis& p, int x, int y, int anchoEtiqueta, const std::string& etiqueta,
                 const char* letras, bool marcada, int u) {
  TextoX = x;
  Celda(p, y, anchoEtiqueta, etiqueta, marcada, false);
  // letras must hold at least ten letters, one for each column.
  for (int k = 1; k <= 10; ++k) Celda(p, y, 19, std::string(1, letras[k - 1]), marcada, k == u);
}

// The point value of a card number (0 for none).
int PuntosCarta(int numero) {
  // Numbers outside 1..13 give 0, so a banker with no card gives u = 0.
  return numero >= 1 && numero <= 13 ? static_cast<int>(ValorCarta[I(numero)]) : 0;
}

}  // namespace

SerieEstadisBj DescribeSerieBj(int asiento, int serie) {
  SerieEstadisBj descrita;
  // ManoBlanda is read straight after ValorMano for this series; EstadisBj saves and restores it
  // around these calls.
  const float total = ValorMano(asiento, serie);
  const bool blanda = ManoBlanda;
  const int cartas = NumCartas[I(asiento)][I(serie)];
  descrita.total = EsBlackJackNatural(asiento, serie) ? "BJ" : plataforma::Format(total, "#0");
  descrita.pasada = total > kVeintiuna;
  // The As the total counts as 11, the first one, shows 11.
  bool onceMostrado = false;
  for (int k = 1; k <= cartas && k <= 54; ++k) {
    const int numero = Cartas[I(asiento)][I(serie)][I(k)][kCampoNumero];
    std::string v = plataforma::Format(PuntosCarta(numero), "#0");
    // Only the first Ace of a soft hand shows 11: A, A, 9 shows "11", "1", "9".
    if (numero == 1 && blanda && !onceMostrado) {
      v = "11";
      onceMostrado = true;
    }
    descrita.valores.push_back(v);
  }
  return descrita;
}

void EstadisBj(PaginaEstadis& p) {
  const bool blanda0 = ManoBlanda;
  const bool dura0 = ManoDura;
  const bool juegaJugador = JugadorActual != JugadorBanca;
  // While a player is in turn, the series table moves 290 pixels right to leave room for the
  // grids.
  const int l = juegaJugador ? 290 : 0;

  // 1 and 2. The series table.
  p.Imprime(l + 5, 5, "Jugador  Serie  Apuesta  Seguro     Jugada", c::kNegro);
  p.Linea(l, 19, l + 360, 19, c::kNegro);
  TextoY = 10;
  TablaSeries(5, [&](int j, int s, int y) {
    const bool banca = j == JugadorBanca;
    // 3.1
    if (s == 1) p.Imprime(l + 5, y, banca ? "Banca" : Nombres[I(j)], c::kNegro);
    // 3.2
    if (!banca) {
      p.Imprime(l + 82, y, plataforma::Format(s, "#"), c::kRojoOscuro);
      p.ImprimeDerecha(
          l + 153, y, plataforma::Format(Apuestas[I(j)][I(s)][2] + Apuestas[I(j)][I(s)][3], "###0"),
          c::kTurquesa);
      p.ImprimeDerecha(l + 208, y, plataforma::Format(Apuestas[I(j)][I(s)][5], "##0"),
                       c::kTurquesa);
    }
    // 3.3 and 3.4 The total and the cards.
    const SerieEstadisBj serie = DescribeSerieBj(j, s);
    p.ImprimeDerecha(l + 255, y, serie.total, serie.pasada ? c::kRojo : c::kRojoOscuro);
    Valores valores;
    for (const std::string& v : serie.valores) valores.emplace_back(v, c::kAzul);
    ImprimeCartasSerie(p, l + 265, y, valores);
  });
  // The row y's come from TablaSeries, so TextoY is read here as the bottom of the series table.
  const int fondoTabla = TextoY;
  int mayor = TextoY;

  // The grids appear only when a player is in turn and both the player's and the banker's seats
  // are 1 to 4; the series is clamped to 1..4.
  if (juegaJugador && JugadorActual >= 1 && JugadorActual <= 4 && JugadorBanca >= 1 &&
      JugadorBanca <= 4) {
    const int serie = std::clamp(SerieActual, 1, 4);
    const int u = NumCartas[I(JugadorBanca)][1] > 0
                      ? PuntosCarta(Cartas[I(JugadorBanca)][1][1][kCampoNumero])
                      : 0;
    const int total = static_cast<int>(ValorMano(JugadorActual, serie));
    if (!ManoBlanda) {
      // Hard hand.
      p.Imprime(60, 10, "OPCIONES EN MANO DURA", c::kNegro);
      TextoX = 57;
      Celda(p, 28, 190, "Carta de la banca", false, false);
      TextoX = 15;
      Celda(p, 46, 42, "Puntos", false, false);
      CabezasColumnas(p, 57, 46, u);
      // 18 rows, totals 4 to 21, 18 pixels apart from y 64; the row of the current total is marked
      // and the legend goes at 64 + 324 + 5 = 393.
      for (int t = 4; t <= 21; ++t) {
        FilaRejilla(p, 15, 64 + 18 * (t - 4), 42, plataforma::Format(t, "#0"), FilaDura(t),
                    t == total, u);
      }
      mayor = 64 + 18 * 18 + 5;
      p.Imprime(20, mayor, "C:Carta   P:Plantarse   D:Doblar", c::kNegro);
    } else {
      // Soft hand.
      p.Imprime(58, 10, "OPCIONES EN MANO BLANDA", c::kNegro);
      TextoX = 57;
      Celda(p, 28, 190, "Carta de la banca", false, false);
      TextoX = 20;
      Celda(p, 46, 37, "Juego", false, false);
      CabezasColumnas(p, 57, 46, u);
      for (int n = 2; n <= 9; ++n) {
        // A soft total counts the Ace as 11, so a soft 18 marks row (A,7).
        FilaRejilla(p, 20, 64 + 18 * (n - 2), 37, "(A," + std::to_string(n) + ")", FilaBlanda(n),
                    n == total - 11, u);
      }
      mayor = 64 + 18 * 8 + 5;
      p.Imprime(60, mayor, "C:Carta   P:Plantarse", c::kNegro);
    }
    mayor = std::max(mayor, fondoTabla);

    // The pair, while a split is offered.
    int b = fondoTabla;
    if (AbrirPosible) {
      // The row matching the first card's points is marked; row 10 is labelled "D".
      const int v = NumCartas[I(JugadorActual)][I(serie)] > 0
                        ? PuntosCarta(Cartas[I(JugadorActual)][I(serie)][1][kCampoNumero])
                        : 0;
      const int y0 = fondoTabla + 33;
      p.Imprime(377, y0, "OPCIONES DE ABRIR EL PAR", c::kNegro);
      TextoX = 376;
      Celda(p, y0 + 18, 190, "Carta de la banca", false, false);
      TextoX = 340;
      Celda(p, y0 + 36, 36, "Par", false, false);
      CabezasColumnas(p, 376, y0 + 36, u);
      for (int n = 1; n <= 10; ++n) {
        const std::string c1 = n == 1 ? "A" : n == 10 ? "D" : std::to_string(n);
        FilaRejilla(p, 340, y0 + 36 + 18 * n, 36, "(" + c1 + "," + c1 + ")", FilaPar(n), n == v, u);
      }
      b = y0 + 36 + 18 * 11 + 5;
      p.Imprime(380, b, "S: Si abrir    N: No abrir", c::kNegro);
      mayor = std::max(mayor, b);
    }

    // The offers open to the seat.
    if (ManoEnCurso) {
      // Only the open offers print, 14 pixels apart and starting 39 below b; mayor follows the
      // lowest one.
      int y = b + 39;
      for (const auto& [abierta, texto] : std::array<std::pair<bool, const char*>, 3>{
               {{SeguroPosible, "Puede asegurar su apuesta"},
                {AbrirPosible, "Puede abrir su juego actual"},
                {DoblarPosible, "Puede doblar su apuesta"}}}) {
        if (!abierta) continue;
        p.Imprime(340, y, texto, c::kRojoOscuro);
        mayor = std::max(mayor, y);
        y += 14;
      }
    }
  }
  // The page ends at the lowest line printed, and the hand flags that ValorMano changed are put
  // back before the background is drawn.
  TextoY = mayor;
  ManoBlanda = blanda0;
  ManoDura = dura0;
  p.DibujaFondo();
}

// ---------------------------------------------------------------- Siete y media

void EstadisSiete(PaginaEstadis& p) {
  // 1 and 2. The series table.
  p.Imprime(215, 5, "Jugador   Serie  Apuesta    Jugada", c::kNegro);
  p.Linea(205, 19, 205 + 370, 19, c::kNegro);
  TextoY = 10;
  TablaSeries(3, [&](int j, int s, int y) {
    const bool banca = j == JugadorBanca;
    // 3.1 to 3.3
    if (s == 1) p.Imprime(212, y, banca ? "Banca" : Nombres[I(j)], c::kNegro);
    p.Imprime(299, y, plataforma::Format(s, "#"), c::kRojoOscuro);
    if (!banca) {
      p.ImprimeDerecha(375, y, plataforma::Format(ApuestaTotal(j, s), "#,##0"), c::kTurquesa);
    }
    // 3.4 The total, when it can be known.
    const float total = ValorMano(j, s);
    const int cartas = std::min(NumCartas[I(j)][I(s)], 54);
    const bool pasada = total > kSieteYMedia;
    bool todasVistas = true;
    for (int k = 1; k <= cartas; ++k) {
      todasVistas = todasVistas && Cartas[I(j)][I(s)][I(k)][kCampoCara] == kCaraVista;
    }
    if (todasVistas || pasada) {
      p.ImprimeDerecha(445, y, plataforma::Format(total, "#0.0"),
                       pasada ? c::kRojo : c::kRojoOscuro);
    } else {
      p.ImprimeDerecha(445, y, "¿¿??", c::kGris);
    }
    // 3.5 The cards.
    Valores valores;
    for (int k = 1; k <= cartas; ++k) {
      const auto& carta = Cartas[I(j)][I(s)][I(k)];
      if (carta[kCampoCara] == kCaraVista || pasada) {
        const double v = carta[kCampoNumero] >= 0 && carta[kCampoNumero] <= 13
                             ? ValorCarta[I(carta[kCampoNumero])]
                             : 0;
        // A value below 1 prints as "0.5".
        valores.emplace_back(v < 1 ? "0.5" : plataforma::Format(v, "0"), c::kAzul);
      } else {
        valores.emplace_back("¿?", c::kGris);
      }
    }
    ImprimeCartasSerie(p, 455, y, valores);
  });

  // The cards in sight, by seat and by value.
  TextoY += 13;
  // CartasVistas gets the seat of each face-up card by suit and number; vistas counts values 1 to
  // 7 in their own slots and numbers 8 to 12 in slot 8, and s counts every card seen.
  CartasVistas = {};
  std::array<int, 9> vistas{};
  int s = 0;
  for (int j = 1; j <= 4; ++j) {
    for (int serie = 1; serie <= 4; ++serie) {
      const int cartas = std::min(NumCartas[I(j)][I(serie)], 54);
      for (int k = 1; k <= cartas; ++k) {
        const auto& carta = Cartas[I(j)][I(serie)][I(k)];
        const int palo = carta[kCampoPalo];
        const int numero = carta[kCampoNumero];
        if (carta[kCampoCara] != kCaraVista || palo < 1 || palo > 4 || numero < 1 || numero > 12) {
          continue;
        }
        CartasVistas[I(palo)][I(numero)] = j;
        ++vistas[I(numero <= 7 ? numero : 8)];
        ++s;
      }
    }
  }
  const int t = TextoY + 32;
  RejillaCartas(p, t, 144, false, 0);
  const int b = TextoY;

  // The values: how many are in sight, how many are left and how likely each is.
  p.Marco(412, t + 1, 240, 118, c::kGris);
  for (int x : {456, 505, 554, 603}) p.Linea(x, t + 1, x, t + 1 + 118, c::kGris);
  p.Imprime(418, t, "Valor Vistas Quedan %Absol %Relat", c::kNegro);
  p.Linea(412, t + 14, 652, t + 14, c::kGris);
  TextoY = t + 1;
  for (int v = 1; v <= 8; ++v) {
    TextoY += 13;
    // The counts assume 4 cards of each value 1 to 7 and 12 of the half-point value, out of 40;
    // that gives 10.00 % each, or 30.00 % for the half point.
    const int k = v <= 7 ? 4 : 12;
    const int quedan = k - vistas[I(v)];
    p.Imprime(424, TextoY, v <= 7 ? plataforma::Format(v, "0") + " " : "0.5", c::kNegro);
    p.ImprimeDerecha(485, TextoY, plataforma::Format(vistas[I(v)], "#0"), c::kMarino);
    p.ImprimeDerecha(534, TextoY, plataforma::Format(quedan, "#0"), c::kMarino);
    const double absoluto = k * 100.0 / 40;
    p.ImprimeDerecha(600, TextoY, plataforma::Format(absoluto, "##0.00"), c::kMarino);
    // With every card in sight there is nothing left to compare.
    if (40 - s > 0) {
      // The share among unseen cards: after 10 cards seen, with one 3 among them, 3 left out of 30
      // gives 10.00, equal to the absolute share and so printed in navy; a higher share is green
      // and a lower one red.
      const double relativo = quedan * 100.0 / (40 - s);
      const plataforma::Color color = relativo > absoluto   ? c::kVerde
                                      : relativo < absoluto ? c::kRojo
                                                            : c::kMarino;
      p.ImprimeDerecha(649, TextoY, plataforma::Format(relativo, "##0.00"), color);
    }
    p.Linea(412, TextoY + 14, 652, TextoY + 14, c::kGrisClaro);
  }

  // The next card of the series to play.
  if (JugadorActual >= 1 && JugadorActual <= 4 && ControlJuego[I(JugadorActual)] == 2 &&
      ManoEnCurso) {
    const double actual = ValorMano(JugadorActual, std::clamp(SerieActual, 1, 4));
    int n = 0;
    int pasadas = 0;
    int sietes = 0;
    double suma = 0;
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= 12; ++numero) {
        // Each unseen card still in the deck is counted once; those that take the total above 7
        // 1/2 are busts, and the rest add to the sum and count a 7 1/2 exactly.
        if (!NumeroEnBaraja[I(numero)] || CartasVistas[I(palo)][I(numero)] != 0) continue;
        ++n;
        const double nuevo = actual + ValorCarta[I(numero)];
        if (nuevo > kSieteYMedia) {
          ++pasadas;
        } else {
          suma += nuevo;
          if (nuevo == kSieteYMedia) ++sietes;
        }
      }
    }
    // Nothing is left to draw when every card is in sight: the values stay empty.
    const auto porcentaje = [n](int casos) {
      return n == 0 ? std::string() : plataforma::Format(casos * 100.0 / n, "##0.00") + "%";
    };
    // The average is taken over the cards that do not bust; when every one busts the sum is 0, so
    // 0.00 shows and n - pasadas = 0 is never divided by.
    const std::string promedio =
        n == 0 ? std::string()
               : plataforma::Format(suma == 0 ? 0.0 : suma / (n - pasadas), "#0.00") + " ";
    const std::pair<int, std::pair<const char*, std::string>> lineas[] = {
        {18, {"Posibilidades de pasarse: ", porcentaje(pasadas)}},
        {14, {"Posib. de 7 1/2 directo.: ", porcentaje(sietes)}},
        {14, {"Puntuación promedio.....: ", promedio}}};
    for (const auto& [paso, linea] : lineas) {
      TextoY += paso;
      p.Imprime(412, TextoY, linea.first, c::kRojoOscuro);
      p.ImprimeDerecha(639, TextoY, linea.second, c::kMarino);
    }
  }
  // The page reaches at least the bottom of the card grid, b, even when the odds table ends
  // higher.
  TextoY = std::max(TextoY, b);
  p.DibujaFondo();
}
