// The statistics pages of the games of the Spanish deck played in turns:
// Tute and Brisca (the tricks of the hand, who played each card, the cantes
// and the Tutes still within reach) and Cinquillo (the vueltas and the
// layout).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/Texto.h"
#include "reports/EstadoInforme.h"
#include "reports/PaginaEstadis.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Mano.h"

namespace c = color_estadis;

namespace {

std::size_t I(int i) {
  return static_cast<std::size_t>(i);
}

// A card as the pages name it: "Caballo de Oros".
std::string NombreCarta(int palo, int numero) {
  const std::string nombre = numero >= 1 && numero <= 14 ? NombreNumero[I(numero)] : "";
  return nombre + " de " + NombrePalo(palo);
}

// The last trick or vuelta there is to list: the one under way is left out
// while the hand goes on; none outside the trick log.
int UltimaBaza(bool sinLaDeEnCurso) {
  const int ultima = sinLaDeEnCurso ? NumeroBaza - 1 : NumeroBaza;
  if (NumeroBaza < 0 || NumeroBaza > 40) return 0;
  return std::max(ultima, 0);
}

int NumerosEnBaraja() {
  int n = 0;
  for (int numero = 1; numero <= 12; ++numero) n += NumeroEnBaraja[I(numero)] ? 1 : 0;
  return n;
}

// The cantes sung after trick t: "Veinte en Copas", "Cuarenta en Oros", or
// in pairs play, when both partners sang, the two suits.
std::string CantesBaza(int t) {
  std::vector<int> palos;
  for (int p = 1; p <= 4; ++p) {
    const int palo = Bazas[I(t)][I(p)][4];
    if (palo >= 1 && palo <= 4) palos.push_back(palo);
  }
  if (palos.empty()) return "";
  if (ModalidadJuego == 2 && palos.size() >= 2) {
    return NombrePalo(palos[0]) + " y " + NombrePalo(palos[1]);
  }
  return (palos[0] == PaloTriunfo ? "Cuarenta en " : "Veinte en ") + NombrePalo(palos[0]);
}

}  // namespace

// ---------------------------------------------------------------- Tute and Brisca

void EstadisTB(PaginaEstadis& p) {
  const bool tute = CodigoJuego == kJuegoTute;
  // The active seats, each with its column.
  std::vector<int> activos;
  for (int j = 1; j <= 4; ++j) {
    if (EstadoJugador[I(j)] == 1) activos.push_back(j);
  }
  const int a = static_cast<int>(activos.size());

  // Header.
  p.Imprime(5, 5, "Baza", c::kNegro);
  for (int k = 1; k <= a; ++k) {
    const int j = activos[I(k - 1)];
    p.ImprimeCentrado(-43 + 135 * k, 5, Nombres[I(j)], j == JugadorMano ? c::kRojo : c::kNegro);
  }
  p.Imprime(37 + 135 * a, 5, "Tantos", c::kNegro);
  if (tute) p.Imprime(37 + 135 * a + 80, 5, "Acuses", c::kNegro);
  p.Linea(5, 19, 5 + 135 * a + (tute ? 202 : 72), 19, c::kNegro);

  // A row per finished trick.
  TextoY = 12;
  const int ultima = UltimaBaza(ManoEnCurso);
  for (int t = 1; t <= ultima; ++t) {
    TextoY += 13;
    p.ImprimeDerecha(26, TextoY, plataforma::Format(t, "#0"), c::kRojoOscuro);
    int x = 45;
    int ultimaCarta = 45;
    for (int j = 1; j <= 4; ++j) {
      const int palo = Bazas[I(t)][I(j)][1];
      if (palo == 0) continue;
      p.Imprime(x, TextoY, NombreCarta(palo, Bazas[I(t)][I(j)][2]),
                Bazas[I(t)][I(j)][3] != 0 ? c::kAzul : c::kGris);
      ultimaCarta = x;
      x += 135;
    }
    p.ImprimeDerecha(ultimaCarta + 155, TextoY, plataforma::Format(TantosBaza[I(t)], "##0"),
                     c::kRojoOscuro);
    if (tute) p.Imprime(ultimaCarta + 155 + 16, TextoY, CantesBaza(t), c::kAzul);
  }

  // Who played each card; in Tute a row more for the cantes.
  const int arriba = TextoY + 32;
  const int alto = 14 + 13 * NumerosEnBaraja() + (tute ? 18 : 0);
  RejillaCartas(p, arriba, alto, false, PaloTriunfo);

  if (tute) {
    TextoY += 16;
    p.Imprime(17, TextoY, "Acuses", c::kAzul);
    for (int palo = 1; palo <= 4; ++palo) {
      const int canto = Cantado[I(palo)];
      if (canto >= 1 && canto <= 4) {
        p.ImprimeCentrado(73 * palo + 39, TextoY, Nombres[I(canto)], c::kRojoOscuro);
      } else if (CartasVistas[I(palo)][11] != 0 || CartasVistas[I(palo)][12] != 0) {
        p.ImprimeCentrado(73 * palo + 39, TextoY, "Imposible", c::kRojo);
      }
    }
    // The Tutes out of reach: a card of the number played, a seat to play
    // with fewer than four cards, or two seats that have sung.
    TextoY += 5;
    std::set<int> cantores;
    for (int palo = 1; palo <= 4; ++palo) {
      if (Cantado[I(palo)] != 0) cantores.insert(Cantado[I(palo)]);
    }
    const bool pocasCartas = JugadorActual < 0 || JugadorActual > 4 ||
                             NumCartas[I(std::clamp(JugadorActual, 0, 4))][1] < 4;
    for (int numero : {11, 12}) {
      bool jugada = false;
      for (int palo = 1; palo <= 4; ++palo)
        jugada = jugada || CartasVistas[I(palo)][I(numero)] != 0;
      if (jugada || pocasCartas || cantores.size() >= 2) {
        TextoY += 13;
        p.Imprime(82, TextoY, "Imposible conseguir Tute de " + NombreNumeroPlural[I(numero)],
                  c::kRojo);
      }
    }
  }
  p.DibujaFondo();
}

// ---------------------------------------------------------------- Cinquillo

void EstadisC(PaginaEstadis& p) {
  // The seats in playing order from the one that started the hand.
  std::vector<int> orden;
  if (JugadorMano >= 1 && JugadorMano <= 4) {
    int j = JugadorMano;
    for (int paso = 0; paso < 4; ++paso) {
      orden.push_back(j);
      JugadorSiguiente(j);
      if (j == JugadorMano || j < 1 || j > 4) break;
    }
  }

  // 1 to 3. The heading.
  p.Imprime(5, 5, "Vuelta", c::kNegro);
  for (std::size_t k = 1; k <= orden.size(); ++k) {
    const int j = orden[k - 1];
    p.ImprimeCentrado(135 * static_cast<int>(k) - 23, 5, Nombres[I(j)],
                      j == JugadorMano ? c::kRojo : c::kNegro);
  }
  p.Linea(5, 19, 617, 19, c::kNegro);

  // 4. A row per vuelta begun; a pass leaves its place empty.
  TextoY = 12;
  const int ultima = UltimaBaza(false);
  for (int v = 1; v <= ultima; ++v) {
    TextoY += 13;
    p.ImprimeDerecha(36, TextoY, plataforma::Format(v, "#0"), c::kRojoOscuro);
    for (std::size_t k = 1; k <= orden.size(); ++k) {
      const int j = orden[k - 1];
      const int palo = Bazas[I(v)][I(j)][1];
      if (palo == 0) continue;
      p.Imprime(132 * static_cast<int>(k) - 70, TextoY, NombreCarta(palo, Bazas[I(v)][I(j)][2]),
                c::kAzul);
    }
  }

  // The layout, Rey first.
  RejillaCartas(p, TextoY + 32, 144, true, 0);
  p.DibujaFondo();
}
