#include "tricks/Simulacion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"

Tabla<std::int32_t, kClavesSimulacion> SimGanadas;
Tabla<std::int32_t, kClavesSimulacion> SimTantos;
Tabla<NaipeBaza, 5, 13> ManosSimuladas;
int CartasSimuladas = 0;
std::vector<CandidatoSimulacion> Lis_GanadasSim;

namespace {

// The seats of the trick in order of play from `sale`, active ones only.
int OrdenDeJuego(int sale, int (&asientos)[4]) {
  int n = 0;
  int p = sale;
  for (int vistos = 0; vistos < 4; ++vistos, JugadorSiguiente(p)) {
    if (EstadoJugador[p] == 1) asientos[n++] = p;
  }
  return n;
}

// The enumeration, on its own copy of the hands.
class Busqueda {
 public:
  Busqueda() {
    jugadores_ = OrdenDeJuego(SaleBaza, asientosSalida_);
    n_ = CartasSimuladas;
    niveles_ = CartasRestantes == 0 ? n_ : 1;
    triunfo_ = PaloTriunfo;
    parejas_ = ModalidadJuego == 2 && jugadores_ == 4;
    for (int p = 1; p <= 4; ++p) {
      puntos_[p] = static_cast<int>(std::nearbyint(Tantos[p][1]));
      base_[p] = puntos_[p];
    }
  }

  void Ejecuta() { Nivel(1, SaleBaza); }

 private:
  struct Baza {
    int asientos[4];
    int huecos[4];
    NaipeBaza cartas[4];
  };

  void Nivel(int d, int sale) {
    Baza baza;
    OrdenDeJuego(sale, baza.asientos);
    Posicion<0>(d, baza);
  }

  // Every playable card of position i of the trick at level d. The position
  // is a constant of each instance, so that the trick's four places are
  // never indexed past the last: a trick is complete once every seat in
  // play has played, at the latest after the fourth card, so the instance
  // past the fourth place has no card of its own to play.
  template <int i>
  void Posicion(int d, Baza& baza) {
    if (i == jugadores_) {
      BazaCompleta(d, baza);
      return;
    }
    if constexpr (i < 4) {
      const int p = baza.asientos[i];
      int claseMinima = 1;
      if (i > 0) {
        claseMinima = 4;
        for (int k = 1; k <= n_; ++k) {
          if (!jugada_[p][k]) {
            claseMinima = std::min(claseMinima,
                                   ClaseObligada(ManosSimuladas[p][k], baza.cartas[0], triunfo_));
          }
        }
      }
      for (int k = 1; k <= n_; ++k) {
        if (jugada_[p][k]) continue;
        if (i > 0 && ClaseObligada(ManosSimuladas[p][k], baza.cartas[0], triunfo_) != claseMinima) {
          continue;
        }
        baza.huecos[i] = k;
        baza.cartas[i] = ManosSimuladas[p][k];
        jugada_[p][k] = true;
        if (d == 1) primera_[i] = k;
        Posicion<i + 1>(d, baza);
        jugada_[p][k] = false;
      }
    }
  }

  void BazaCompleta(int d, const Baza& baza) {
    int tantos = d == n_ ? 10 : 0;
    for (int i = 0; i < jugadores_; ++i)
      tantos += static_cast<int>(ValorCarta[baza.cartas[i].numero]);
    const int ganador = baza.asientos[PosicionGanadoraBaza(baza.cartas, jugadores_, triunfo_)];
    puntos_[ganador] += tantos;
    if (d < niveles_) {
      Nivel(d + 1, ganador);
    } else {
      Hoja();
    }
    puntos_[ganador] -= tantos;
  }

  void Hoja() {
    int mejor = 0;
    int ganancia[5] = {};
    for (int p = 1; p <= 4; ++p) {
      ganancia[p] = puntos_[p] - base_[p];
      if (ganancia[p] > 0 && (mejor == 0 || ganancia[p] > ganancia[mejor])) mejor = p;
    }
    int clave[4] = {0, 0, 0, 0};
    for (int u = 0; u < jugadores_; ++u) {
      clave[u] = primera_[u];
      const int indice = IndiceSimulacion(clave[0], clave[1], clave[2], clave[3]);
      const int s = asientosSalida_[u];
      SimGanadas[indice] += s == mejor ? 1 : 0;
      SimTantos[indice] += ganancia[s];
      if (parejas_) {
        const int c = asientosSalida_[(u + 2) % 4];
        SimGanadas[indice] += c == mejor ? 1 : 0;
        SimTantos[indice] += ganancia[c];
      }
    }
  }

  int jugadores_ = 0;
  int n_ = 0;
  int niveles_ = 1;
  int triunfo_ = 0;
  bool parejas_ = false;
  int asientosSalida_[4] = {};
  int primera_[4] = {};
  int puntos_[5] = {};
  int base_[5] = {};
  Tabla<bool, 5, 13> jugada_ = {};
};

// The slot of a card in the hand the search saw for the seat, 0 when absent.
int HuecoSimulado(int p, int palo, int numero) {
  for (int k = 1; k <= CartasSimuladas; ++k) {
    if (ManosSimuladas[p][k].palo == palo && ManosSimuladas[p][k].numero == numero) return k;
  }
  return 0;
}

std::string Formato(const char* patron, double valor) {
  char texto[32];
  std::snprintf(texto, sizeof texto, patron, valor);
  return texto;
}

}  // namespace

void SimulaFinalMano() {
  SimGanadas = {};
  SimTantos = {};
  ManosSimuladas = {};
  CartasSimuladas = 0;
  if (SaleBaza < 1 || SaleBaza > 4) return;
  // The hands as they were at the trick's start: a card already on the trick
  // goes back to the end of its seat's hand.
  for (int p = 1; p <= 4; ++p) {
    if (EstadoJugador[p] != 1) continue;
    int k = 0;
    for (int h = 1; h <= NumCartas[p][1] && k < 12; ++h) {
      ManosSimuladas[p][++k] = {Cartas[p][1][h][kCampoPalo], Cartas[p][1][h][kCampoNumero]};
    }
    if (CartaBaza[p][1] != 0 && k < 12) ManosSimuladas[p][++k] = {CartaBaza[p][1], CartaBaza[p][2]};
    if (p == SaleBaza) CartasSimuladas = k;
  }
  if (CartasSimuladas == 0) return;
  Busqueda busqueda;
  busqueda.Ejecuta();
}

void EligeCartaSimulacion() {
  Lis_GanadasSim.clear();
  const int p = JugadorActual;
  const int q = JugadasEnRonda;
  const int h = NumCartas[p][1];
  const int n = CartasSimuladas;
  if (n == 0 || q < 1 || q > 4 || p < 1 || p > 4) return;

  // 1. The key frame: the cards already on the trick, as the search's slots.
  int asientos[4];
  const int jugadores = OrdenDeJuego(SaleBaza, asientos);
  int marco[4] = {0, 0, 0, 0};
  for (int i = 0; i < q - 1; ++i) {
    const int s = asientos[i];
    marco[i] = HuecoSimulado(s, CartaBaza[s][1], CartaBaza[s][2]);
    if (marco[i] == 0) return;
  }
  const bool parejas = ModalidadJuego == 2 && jugadores == 4;
  const bool sinTantos = CodigoJuego == kJuegoBrisca && CartasRestantes > 0;

  // 2. Each card the seat holds.
  for (int c = 1; c <= h; ++c) {
    const int sc = HuecoSimulado(p, Cartas[p][1][c][kCampoPalo], Cartas[p][1][c][kCampoNumero]);
    if (sc == 0) continue;
    int clave[4] = {marco[0], marco[1], marco[2], marco[3]};
    clave[q - 1] = sc;
    const int indice = IndiceSimulacion(clave[0], clave[1], clave[2], clave[3]);
    const double G = SimGanadas[indice];
    const double S = SimTantos[indice];

    // The totals of every opening that starts with the trick's first card:
    // the positions already played hold their cards, the others run free.
    double Gt = 0;
    double St = 0;
    const int x1 = q > 1 ? marco[0] : sc;
    for (int largo = 1; largo <= jugadores; ++largo) {
      int k[4] = {x1, 0, 0, 0};
      int libres[4];
      int numLibres = 0;
      for (int i = 1; i < largo; ++i) {
        if (i < q - 1) {
          k[i] = marco[i];
        } else {
          libres[numLibres++] = i;
          k[i] = 1;
        }
      }
      for (;;) {
        const int j = IndiceSimulacion(k[0], k[1], k[2], k[3]);
        Gt += SimGanadas[j];
        St += SimTantos[j];
        int a = numLibres - 1;
        while (a >= 0 && k[libres[a]] == n) k[libres[a--]] = 1;
        if (a < 0) break;
        ++k[libres[a]];
      }
    }
    if (parejas) {
      Gt = std::nearbyint(Gt / 2);
      St = std::nearbyint(St / 2);
    }
    const double pG = Gt == 0 ? 0 : G * 100 / Gt;
    const double pS = St == 0 ? 0 : S * 100 / St;
    if (pG == 0 && pS == 0) continue;

    int rango = 0;
    for (int b = 1; b <= NumOrdenEleccion; ++b) {
      if (OrdenEleccion[b][2] == c) {
        rango = h - b;
        break;
      }
    }
    std::string texto = Formato("%06.2f", pG) + "/";
    if (!sinTantos) texto += Formato("%06.2f", pS) + "/";
    texto += Formato("%02.0f", rango);
    Lis_GanadasSim.push_back({texto, c});
  }
  std::stable_sort(Lis_GanadasSim.begin(), Lis_GanadasSim.end(),
                   [](const auto& a, const auto& b) { return a.texto < b.texto; });

  // 3. The best card, unless the seat errs.
  if (Lis_GanadasSim.size() >= 2 && static_cast<int>(100.0F * Azar + 1.0F) <= NivelJuego[p]) {
    CartaSimulacion = Lis_GanadasSim.back().hueco;
  }
}
