// The Póker statistics page: the deck in use and, for the seat to play,
// every category its five cards hold with the cards that make it, its place
// among all the hands of the deck and, before the second betting round, the
// chances of each final category when the category is kept and the rest
// drawn.
#include <algorithm>
#include <cstdint>
#include <string>

#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "platform/Texto.h"
#include "reports/EstadoInforme.h"
#include "reports/PaginaEstadis.h"
#include "state/Baraja.h"
#include "state/CeldasHoja.h"
#include "state/Estado.h"
#include "table/Mesa.h"

namespace c = color_estadis;

namespace {

std::size_t I(int i) {
  return static_cast<std::size_t>(i);
}

// A card's number as the page shows it: "A", "J", "Q", "K", "#" for a joker,
// the others their digits, each in two characters.
std::string TextoNumero(int numero) {
  std::string t;
  switch (numero) {
    case 1:
      t = "A";
      break;
    case 11:
      t = "J";
      break;
    case 12:
      t = "Q";
      break;
    case 13:
      t = "K";
      break;
    case 91:
    case 92:
      t = "#";
      break;
    default:
      t = plataforma::Trim(plataforma::Format(numero, "#0"));
      break;
  }
  return t.size() == 1 ? " " + t : t;
}

// A share in per cent as the probabilities show it.
std::string Porcentaje(float v) {
  return v < 0.01F ? "<0.01" : plataforma::Format(v, "#0.00");
}

bool Listada(int p, int g) {
  return Jugadas[I(p)][I(g)][kItemTiene] != 0 && g != JugProyecto3Escalera &&
         g != JugProy3EscalColor;
}

}  // namespace

void EstadisPoker(PaginaEstadis& p) {
  // 1 and 2. The deck.
  p.Imprime(5, 5,
            "Cartas normales:     Comodines:     Total cartas baraja:      Combinaciones posibles:",
            c::kNegro);
  p.Imprime(119, 5, plataforma::Format(CartasSinComodin, "00"), c::kAzul);
  p.Imprime(225, 5, plataforma::Format(NumComodines, "0"), c::kAzul);
  p.Imprime(399, 5, plataforma::Format(TotalCartas, "00"), c::kAzul);
  p.ImprimeDerecha(665, 5, plataforma::Format(TotalCombinaciones, "#,###,##0"), c::kAzul);

  // 3. Without five cards there is nothing more to say.
  const int jugador = JugadorActual;
  if (jugador < 0 || jugador > 4 || NumCartas[I(jugador)][1] != 5) {
    TextoY = 5;
    p.DibujaFondo();
    return;
  }

  // 4 and 5. The categories held.
  EvaluaJugada(jugador);
  p.Imprime(5, 27, "     Jugada              Cartas         Nro.Orden  % Orden", c::kNegro);
  for (const auto& [x1, x2] : {std::pair{6, 124}, {132, 267}, {285, 348}, {363, 411}}) {
    p.Linea(x1, 42, x2, 42, c::kNegro);
  }
  TextoY = 32;

  // 6. A row each.
  for (int g = 1; g <= kJugadas; ++g) {
    if (!Listada(jugador, g)) continue;
    TextoY += 13;
    const int y = TextoY;
    p.Imprime(5, y, NombreJugada[I(g)], c::kRojo);
    OrdenaCartasJugada(jugador, g);
    std::string fila;
    for (int k = 1; k <= 5; ++k) {
      fila += ' ';
      fila += TextoNumero(CartasOrdenadas[I(k)][2]);
      fila += ' ';
      const int palo = CartasOrdenadas[I(k)][1];
      if (MesaCreada() && palo >= 1 && palo <= 5) {
        const celdas::Celda icono = celdas::kPalos.cara(palo);
        p.Superficie().copia(119 + 28 * k, y + 4, icono.ancho, icono.alto, mesa().Pic_BmpVario,
                             icono.x, icono.y);
      }
    }
    p.Imprime(124, y, fila, c::kAzul);
    NumeroOrden = HallaNroOrden(g, jugador);
    if (NumeroOrden != 0 && TotalCombinaciones > 0) {
      p.ImprimeDerecha(348, y,
                       plataforma::Format(static_cast<double>(TotalCombinaciones) - NumeroOrden + 1,
                                          "#,###,##0"),
                       c::kAzul);
      const auto porcentaje =
          static_cast<float>(static_cast<double>(NumeroOrden) / TotalCombinaciones * 100);
      p.ImprimeDerecha(411, y, plataforma::Format(porcentaje, "#0.0000"), c::kAzul);
    }
    p.Superficie().marco(130, y + 2, 130 + 28 * CartasJugada - 3, y + 2 + 10, c::kVerdeVivo);
  }

  // 7. After the draw there is nothing to draw for.
  if (Fase >= 5) {
    p.DibujaFondo();
    return;
  }

  // 8 to 10. The draw probabilities' heading.
  TextoY += 20;
  int y = TextoY;
  p.Linea(131, y + 8, 221, y + 8, c::kNegro);
  p.Linea(496, y + 8, 586, y + 8, c::kNegro);
  p.Imprime(222, y, "Probabilidades de obtener estas jugadas                Probabilidades de",
            c::kNegro);
  TextoY += 11;
  if (CartasEnBarajaEnUso() < 4) {
    p.Imprime(5, TextoY,
              "   Jugada que     Carta Pare  Doble       Figu  Esca                    Escal  Re"
              "      obtener  jugada",
              c::kNegro);
    p.Imprime(5, TextoY + 11,
              "  se  mantiene    mayor  ja   parej  Trio  ras  lera  Color  Full Póker Color poker"
              "   Menor Igual Mayor",
              c::kNegro);
  } else {
    p.Imprime(5, TextoY,
              "   Jugada que     Carta Pare  Doble Figu        Esca                    Escal  Re"
              "      obtener  jugada ",
              c::kNegro);
    p.Imprime(5, TextoY + 11,
              "  se  mantiene    mayor  ja   parej  ras   Trio lera   Full Color Póker Color poker"
              "   Menor Igual Mayor",
              c::kNegro);
  }
  TextoY += 25;
  y = TextoY;
  p.Linea(6, y, 124, y, c::kNegro);
  for (int k = 1; k <= 11; ++k) p.Linea(42 * k + 89, y, 42 * k + 89 + 35, y, c::kNegro);
  for (int k = 1; k <= 3; ++k) {
    p.Linea(42 * k + 565, y, 42 * k + 565 + 35, y, c::kNegro);
    p.Linea(42 * k + 565, y + 1, 42 * k + 565 + 35, y + 1, c::kNegro);
  }
  TextoY -= 8;

  // 11. A row per category with its draw outcomes.
  const int mejor = MejorJugada[I(jugador)];
  for (int g = 1; g <= kJugadas; ++g) {
    if (!Listada(jugador, g)) continue;
    const FrecuenciaDescarte* r = nullptr;
    for (int i = 1; i <= kMaxFrecuencias; ++i) {
      const FrecuenciaDescarte& f = FrecuenciasDescarte[I(i)];
      if (f.Subcaso == Jugadas[I(jugador)][I(g)][kItemSubcaso] && f.Jugada == g) {
        r = &f;
        break;
      }
    }
    // No draw of nothing: a record without outcomes gives no row.
    if (r == nullptr || r->Total <= 0) continue;
    TextoY += 13;
    p.Imprime(5, TextoY, NombreJugada[I(g)], c::kRojo);
    std::int64_t menor = 0;
    std::int64_t igual = 0;
    std::int64_t mayor = 0;
    for (int f = JugCartaMayor; f <= JugRepoker; ++f) {
      const std::int32_t casos = r->Casos[I(f)];
      if (casos > 0) {
        p.ImprimeDerecha(
            42 * (f - 6) + 124, TextoY,
            Porcentaje(static_cast<float>(static_cast<double>(casos) / r->Total * 100)), c::kAzul);
      }
      (f < mejor ? menor : f == mejor ? igual : mayor) += casos;
    }
    int x = 642;
    for (const std::int64_t suma : {menor, igual, mayor}) {
      const auto v = static_cast<float>(static_cast<double>(suma) / r->Total * 100);
      p.ImprimeDerecha(x, TextoY, v == 100.0F ? "100 " : plataforma::Format(v, "#0.00"),
                       c::kMagenta);
      x += 42;
    }
  }

  // 12.
  p.DibujaFondo();
}
