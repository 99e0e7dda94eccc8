#include "tricks/EleccionBrisca.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "tricks/Bazas.h"
#include "tricks/EleccionTute.h"
#include "tricks/Simulacion.h"

namespace {

int Puntos(int Numero) {
  return static_cast<int>(ValorCarta[Numero]);
}

NaipeBaza CartaEnHueco(int Jugador, int Hueco) {
  return {Cartas[Jugador][1][Hueco][kCampoPalo], Cartas[Jugador][1][Hueco][kCampoNumero]};
}

// Step 2: low to play it now, high to hold it back.
int ValoraCarta(int Jugador, bool sale, int C, NaipeBaza carta) {
  // BV1 and BV2. The trump that may be exchanged is worth the turned-up card.
  const int n = NumeroComoMuestra(carta.palo, carta.numero);
  int v = static_cast<int>(std::nearbyint(Puntos(n) * C / 2.0 + JerarquiaNumero[n]));
  // BV3. Trumps are held back, more so by a seat that follows.
  if (carta.palo == PaloTriunfo) v += (sale ? 3 : 5) * C;
  // BV4. A short suit goes first.
  v += (3 - CuentaCartasPalo(Jugador, carta.palo)) * 2;
  return v;
}

}  // namespace

void EligeCartaBrisca() {
  const int p = JugadorActual;
  if (p < 1 || p > 4 || NumCartas[p][1] < 1) return;

  // Step 1. The tutor plays at level 100; the facts of the trick.
  const int nivelPropio = NivelJuego[p];
  if (ModoTutor) NivelJuego[p] = 100;
  const int L = NivelJuego[p];
  const int C = CaracterJugador[p];
  const bool parejas = ModalidadJuego == 2;
  const int companero = Companero[p];
  const bool sale = p == SaleBaza;
  const bool ultimo = JugadasEnRonda == NumJugadores;
  const bool talonVivo = CartasRestantes > 0;
  int P = 0;
  if (parejas && CartaBaza[companero][1] != 0) P = Puntos(CartaBaza[companero][2]);
  int T = -P;
  int B = 0;
  int W = 0;
  for (int q = 1; q <= 4; ++q) {
    if (CartaBaza[q][1] == 0) continue;
    T += Puntos(CartaBaza[q][2]);
    const int valor = ValorCartaBaza(CartaBaza[q][1], CartaBaza[q][2]);
    if (valor > B) {
      B = valor;
      W = q;
    }
  }
  const bool companeroMejor = parejas && W == companero;

  // Steps 2 and 3. Every card valued, the whole hand listed in ascending value.
  struct Elemento {
    int valor;
    int hueco;
  };
  std::vector<Elemento> lista;
  for (int k : HuecosPorNaipe(p)) lista.push_back({ValoraCarta(p, sale, C, CartaEnHueco(p, k)), k});
  std::stable_sort(lista.begin(), lista.end(),
                   [](const Elemento& a, const Elemento& b) { return a.valor < b.valor; });
  OrdenEleccion = {};
  NumOrdenEleccion = 0;
  for (const Elemento& e : lista) {
    if (NumOrdenEleccion >= kMaxOrdenEleccion) break;
    ++NumOrdenEleccion;
    OrdenEleccion[NumOrdenEleccion][1] = e.valor;
    OrdenEleccion[NumOrdenEleccion][2] = e.hueco;
  }
  const int N = NumOrdenEleccion;
  auto cartaDe = [p](int entrada) { return CartaEnHueco(p, OrdenEleccion[entrada][2]); };
  auto valorEnBaza = [&cartaDe](int entrada) {
    const NaipeBaza c = cartaDe(entrada);
    return ValorCartaBaza(c.palo, c.numero);
  };

  // Step 4. The pick; the leader plays its cheapest card.
  int k = 1;
  int z = 0;
  // Whether the reading of the hands made the pick: its first entry stands,
  // whereas any other first entry still goes to the scan.
  bool eligioLectura = false;
  if (!sale) {
    // R1. The strong levels read the hands still to play and take the
    // cheapest card none of them can beat.
    if (static_cast<int>(10.0F * Azar + 1.0F) >= 2 && L >= 96 && (C >= 2 || !talonVivo) &&
        !(ultimo && W != companero)) {
      int M = B;
      int q = p;
      for (JugadorSiguiente(q); q != SaleBaza && q != p; JugadorSiguiente(q)) {
        if (EstadoJugador[q] != 1) continue;
        for (int h = 1; h <= NumCartas[q][1]; ++h) {
          M = std::max(M,
                       ValorCartaBaza(Cartas[q][1][h][kCampoPalo], Cartas[q][1][h][kCampoNumero]));
        }
      }
      for (int i = 1; i <= N; ++i) {
        if (valorEnBaza(i) > M) {
          k = i;
          eligioLectura = true;
          break;
        }
      }
    }

    if (ultimo) {
      // 4.1 and 4.2. The weak levels throw their dearest card; a weak
      // Conservador its dearest card that wins.
      if (L < 30) k = N;
      if (C == 1 && L < 60) {
        for (int i = N; i >= 1; --i) {
          if (valorEnBaza(i) > B) {
            k = i;
            break;
          }
        }
      }
      // 4.3. Once the talon is spent, a trump that a stronger one still out
      // could beat later wins the trick now.
      if (L > 80 && !talonVivo) {
        const int M = TriunfoMayorFuera(p, parejas);
        const NaipeBaza c = cartaDe(N);
        if (M > JerarquiaNumero[c.numero] && valorEnBaza(N) > B && !companeroMejor) k = N;
      }
      // 4.4. The scan: points for a partner whose card holds the trick, else
      // the cheapest card that wins it as the character asks.
      if (k == 1 && !eligioLectura) {
        for (int i = 1; i <= N; ++i) {
          const int puntos = Puntos(cartaDe(i).numero);
          if (valorEnBaza(i) < B) {
            if (z == 0 && puntos == 0) z = i;
            if (companeroMejor && (C == 3 || (C == 2 && puntos > 0) || (C == 1 && puntos > 2))) {
              k = i;
              break;
            }
            continue;
          }
          if (z == 0) z = i;
          k = i;
          if (C == 3) break;
          if (C == 2 && T >= P + puntos + (L < 50 ? 3 : 1)) break;
          const int t = L < 50 ? 10 : 4;
          if (C == 1 && (T >= P + puntos + t || puntos >= t)) break;
        }
      }
    }

    // R2. A trump is not wasted on a poor trick.
    const int th = static_cast<int>(3.0F * Azar) + 2 * C;
    const NaipeBaza c = cartaDe(k);
    const int puntos = Puntos(c.numero);
    const bool triunfo = c.palo == PaloTriunfo;
    bool guarda = true;
    if (puntos + T + P < th && triunfo) guarda = false;
    if (L > 60 && puntos >= 10 && triunfo && (T == 0 || (C == 3 && z == 0))) guarda = false;
    if (L > 80 && triunfo && T < P + puntos && z != 0 && C >= 2) guarda = false;
    if (!guarda) k = L > 50 && z != 0 ? z : 1;
  }

  // Step 5. The search, the error and the result.
  CartaSimulacion = 0;
  if (SimulacionHecha) EligeCartaSimulacion();
  if (L < 90 && static_cast<int>(100.0F * Azar + 1.0F) > L) {
    k = static_cast<int>(Azar * static_cast<float>(k) + 1.0F);
  }
  CartaElegida = OrdenEleccion[k][2];
  // While the talon lasts a seat that is not last keeps its own card when the
  // search's would throw away points for little, or its own has none.
  if (CartaSimulacion != 0 && !ultimo && talonVivo) {
    const int pe = Puntos(CartaEnHueco(p, CartaElegida).numero);
    const int ps = Puntos(CartaEnHueco(p, CartaSimulacion).numero);
    if (ps - pe > 2 || pe == 0) CartaSimulacion = 0;
  }
  if (CartaSimulacion >= 1 && CartaSimulacion <= NumCartas[p][1]) CartaElegida = CartaSimulacion;
  if (ModoTutor) NivelJuego[p] = nivelPropio;
}
