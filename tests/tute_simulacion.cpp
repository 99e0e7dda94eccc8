// The end-game search: its tables on a small hand worked out by hand, the
// same tables from a plain count of every continuation written here (in Tute
// and in Brisca positions), the totals every search must add up to, and the
// choice it leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "state/Jugada.h"
#include "tests/ManoTute.h"
#include "tricks/EleccionTute.h"
#include "tricks/Simulacion.h"

namespace {

using prueba::DaMano;

// Clave turns first-trick hand slots (1-based, 0 when not given) into an index of SimGanadas and
// SimTantos. The comparison test relies on the same index as Conteo builds, k1 + 13*(k2 + 13*(k3 +
// 13*k4)), so Clave(1, 1) is 14.
class Simulacion : public prueba::MesaTute {
 protected:
  static int Clave(int k1, int k2 = 0, int k3 = 0, int k4 = 0) {
    return IndiceSimulacion(k1, k2, k3, k4);
  }
};

// Worked by hand. Seat 1 leads the As of Oros, and seat 2 can only follow with the Tres: 21 points
// to seat 1. Seat 2's 5 then beats the 4 of Copas for the last trick's 10. If seat 1 leads the 4
// of Copas, the 5 wins it, and the As takes the Tres with the last trick: 31 points to seat 1,
// none to seat 2.
TEST_F(Simulacion, DosAsientosConElMazoAgotado) {
  PreparaTute(2);
  PaloTriunfo = 4;
  CartasRestantes = 0;
  ObligacionesActivas = true;
  DaMano(1, "AO 4C");
  DaMano(2, "3O 5C");
  SaleBaza = 1;
  SimulaFinalMano();
  // Clave(1) holds the leader's outcome after its slot 1, and Clave(1, 1) holds seat 2's.
  EXPECT_EQ(SimGanadas[Clave(1)], 1);
  EXPECT_EQ(SimTantos[Clave(1)], 21);
  EXPECT_EQ(SimGanadas[Clave(1, 1)], 0);
  EXPECT_EQ(SimTantos[Clave(1, 1)], 10);
  EXPECT_EQ(SimGanadas[Clave(2)], 1);
  EXPECT_EQ(SimTantos[Clave(2)], 31);
  EXPECT_EQ(SimGanadas[Clave(2, 2)], 0);
  EXPECT_EQ(SimTantos[Clave(2, 2)], 0);
  // Seat 2 may not answer the As with the 5 of Copas, nor the 4 with the 3 of Oros.
  EXPECT_EQ(SimTantos[Clave(1, 2)], 0);
  EXPECT_EQ(SimTantos[Clave(2, 1)], 0);

  // Seat 1 to lead with the search done, so EligeCartaTute draws on the tables just filled.
  JugadorActual = 1;
  JugadasEnRonda = 1;
  SimulacionHecha = true;
  Azar = 0.5F;
  EligeCartaTute();
  ASSERT_EQ(Lis_GanadasSim.size(), 2u);
  // The second figure matches 21 points over the best 31, as 67.74 per cent.
  EXPECT_EQ(Lis_GanadasSim[0].texto.substr(0, 13), "100.00/067.74");
  EXPECT_EQ(Lis_GanadasSim[1].texto.substr(0, 13), "100.00/100.00");
  EXPECT_EQ(CartaSimulacion, 2);
  EXPECT_EQ(CartaElegida, 2);  // the 4 of Copas
}

// ---------------------------------------------------------------- a plain count
// Every continuation of a position, counted without the program's rules: the
// order of the cards, the points, who must follow or trump, who wins a trick.
struct Posicion {
  // Indexed by seat 1..4; index 0 stays empty.
  std::vector<NaipeBaza> manos[5];
  int jugadores = 0;
  int asientos[4] = {};  // seats in order of play from the leader of the first trick
  int triunfo = 0;
  bool mazoAgotado = true;
  bool parejas = false;
  // Points each seat already holds before the position, by seat.
  int tantos[5] = {};
};

int Fuerza(int numero) {
  return prueba::FuerzaTute(numero);
}

// Only As, Tres, Rey, Caballo and Sota score, so each suit holds 30 points.
int PuntosCarta(int numero) {
  const std::map<int, int> puntos = {{1, 11}, {3, 10}, {12, 4}, {11, 3}, {10, 2}};
  return puntos.count(numero) ? puntos.at(numero) : 0;
}

// Walks every legal continuation by brute force. It keeps running points per seat and files each
// leaf's outcome under the first trick's cards.
class Conteo {
 public:
  // Every hand is taken to hold as many cards as the leader's.
  explicit Conteo(const Posicion& pos)
      : pos_(pos), n_(static_cast<int>(pos.manos[pos.asientos[0]].size())) {
    // Starting totals are copied so Hoja can measure each seat's gain against pos.tantos.
    for (int p = 1; p <= 4; ++p) puntos_[p] = pos.tantos[p];
  }

  // The first trick is led by the seat at index 0 of asientos.
  void Cuenta() { Nivel(1, 0); }

  std::map<int, long> ganadas, tantos;
  // Number of complete lines of play reached.
  long hojas = 0;

 private:
  // The seat at position i of a trick led by the seat at index `sale` of the
  // first trick's order.
  int Asiento(int sale, int i) const { return pos_.asientos[(sale + i) % pos_.jugadores]; }

  void Nivel(int d, int sale) {
    std::vector<int> huecos;
    std::vector<NaipeBaza> baza;
    Jugada(d, sale, 0, huecos, baza);
  }

  // Cards are ranked against the card led, not the current best. The order is: those that beat it
  // in suit, else any of its suit, else any trump (no need to overtrump), else anything. With the
  // 5 of Copas led, a hand 4C 3C AO may play only the 3.
  std::vector<int> Legales(int p, const std::vector<NaipeBaza>& baza) const {
    std::vector<int> todas, mayores, delPalo, triunfos;
    for (int k = 0; k < n_; ++k) {
      if (usada_[p][k]) continue;
      const NaipeBaza c = pos_.manos[p][static_cast<std::size_t>(k)];
      todas.push_back(k);
      if (baza.empty()) continue;
      if (c.palo == baza[0].palo) {
        delPalo.push_back(k);
        if (Fuerza(c.numero) > Fuerza(baza[0].numero)) mayores.push_back(k);
      } else if (c.palo == pos_.triunfo) {
        triunfos.push_back(k);
      }
    }
    if (baza.empty()) return todas;
    if (!mayores.empty()) return mayores;
    if (!delPalo.empty()) return delPalo;
    if (!triunfos.empty()) return triunfos;
    return todas;
  }

  // Depth-first over position i of trick d. Each card is marked used and pushed before recursing,
  // then popped and unmarked, so siblings see the same hand.
  void Jugada(int d, int sale, int i, std::vector<int>& huecos, std::vector<NaipeBaza>& baza) {
    if (i == pos_.jugadores) {
      FinBaza(d, sale, huecos, baza);
      return;
    }
    const int p = Asiento(sale, i);
    for (int k : Legales(p, baza)) {
      usada_[p][k] = true;
      huecos.push_back(k + 1);
      baza.push_back(pos_.manos[p][static_cast<std::size_t>(k)]);
      // Only the first trick's slots, stored 1-based, feed the table keys.
      if (d == 1) primera_[i] = k + 1;
      Jugada(d, sale, i + 1, huecos, baza);
      baza.pop_back();
      huecos.pop_back();
      usada_[p][k] = false;
    }
  }

  // A card takes the lead if it is stronger in the leading card's suit, or a trump against a
  // non-trump. A later off-suit plain card never wins.
  void FinBaza(int d, int sale, const std::vector<int>&, const std::vector<NaipeBaza>& baza) {
    int gana = 0;
    int puntos = 0;
    for (int i = 0; i < pos_.jugadores; ++i) {
      const NaipeBaza c = baza[static_cast<std::size_t>(i)];
      const NaipeBaza m = baza[static_cast<std::size_t>(gana)];
      puntos += PuntosCarta(c.numero);
      const bool sube =
          c.palo == m.palo ? Fuerza(c.numero) > Fuerza(m.numero) : c.palo == pos_.triunfo;
      if (sube) gana = i;
    }
    // The last trick of the hand carries 10 more points.
    if (d == n_) puntos += 10;
    const int indiceGanador = (sale + gana) % pos_.jugadores;
    const int p = pos_.asientos[indiceGanador];
    puntos_[p] += puntos;
    // With cards left in the talon only one trick is searched. Otherwise every trick to the end is
    // searched, each led by the previous winner.
    if (d < (pos_.mazoAgotado ? n_ : 1)) {
      Nivel(d + 1, indiceGanador);
    } else {
      Hoja();
    }
    // Undone after the subtree so the next branch starts from the same totals.
    puntos_[p] -= puntos;
  }

  // The best seat is the one with the largest positive gain; ties go to the lower seat, and it is
  // 0 when nobody gains.
  void Hoja() {
    ++hojas;
    int mejor = 0;
    int g[5] = {};
    for (int p = 1; p <= 4; ++p) {
      g[p] = puntos_[p] - pos_.tantos[p];
      if (g[p] > 0 && (mejor == 0 || g[p] > g[mejor])) mejor = p;
    }
    int k[4] = {};
    // The key grows with u. The seat at position u is filed under the first-trick slots up to its
    // own: leader slot 2, second slot 1 gives 2 and 15.
    for (int u = 0; u < pos_.jugadores; ++u) {
      k[u] = primera_[u];
      const int clave = k[0] + 13 * (k[1] + 13 * (k[2] + 13 * k[3]));
      std::vector<int> quienes = {pos_.asientos[u]};
      // In pairs the partner, two places on, is credited under the same key, so each leaf counts
      // twice.
      if (pos_.parejas) quienes.push_back(pos_.asientos[(u + 2) % 4]);
      for (int s : quienes) {
        ganadas[clave] += s == mejor ? 1 : 0;
        tantos[clave] += g[s];
      }
    }
  }

  const Posicion& pos_;
  int n_;
  int puntos_[5] = {};
  bool usada_[5][12] = {};
  int primera_[4] = {};
};

TEST_F(Simulacion, LasTablasCuentanCadaContinuacion) {
  std::mt19937 azar(2026);
  int posiciones = 0;
  // 560 random positions of 2, 3 or 4 seats, each table cell checked against Conteo.
  for (int vuelta = 0; vuelta < 560; ++vuelta) {
    const int jugadores = 2 + vuelta % 3;
    const bool parejas = jugadores == 4 && vuelta % 2 == 0;
    // Every fourth position a Brisca one: three cards at most, the same rules
    // of the search.
    const bool brisca = vuelta % 4 == 1;
    PreparaTute(jugadores, parejas, brisca ? kJuegoBrisca : kJuegoTute);
    Posicion pos;
    pos.jugadores = jugadores;
    pos.parejas = parejas;
    pos.triunfo = 1 + static_cast<int>(azar() % 4);
    // Every fifth position keeps the talon, so only one trick is searched.
    pos.mazoAgotado = vuelta % 5 != 0;
    // Small hands keep the brute-force count affordable: at most 3 in Brisca, otherwise 5, 4 or 3
    // by seats.
    const int maximo = brisca ? 3 : 7 - jugadores;
    const int n = 1 + static_cast<int>(azar() % static_cast<unsigned>(maximo));
    std::vector<NaipeBaza> baraja;
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= 12; ++numero) {
        // NumeroEnBaraja leaves out the numbers the prepared game's deck lacks.
        if (NumeroEnBaraja[numero]) baraja.push_back({palo, numero});
      }
    }
    std::shuffle(baraja.begin(), baraja.end(), azar);
    std::size_t siguiente = 0;
    for (int p = 1; p <= jugadores; ++p) {
      std::string mano;
      for (int k = 0; k < n; ++k) {
        const NaipeBaza c = baraja[siguiente++];
        pos.manos[p].push_back(c);
        mano += prueba::TextoTute(c.palo, c.numero) + " ";
      }
      DaMano(p, mano);
      // The same random starting points go to Conteo and to Tantos.
      pos.tantos[p] = static_cast<int>(azar() % 40);
      Tantos[p][1] = pos.tantos[p];
    }
    const int sale = 1 + static_cast<int>(azar() % static_cast<unsigned>(jugadores));
    for (int i = 0; i < jugadores; ++i) pos.asientos[i] = 1 + (sale - 1 + i) % jugadores;
    PaloTriunfo = pos.triunfo;
    // Any nonzero remainder tells the search the talon is not spent.
    CartasRestantes = pos.mazoAgotado ? 0 : 10;
    SaleBaza = sale;
    CartaBaza = {};
    SCOPED_TRACE("posición " + std::to_string(vuelta));

    SimulaFinalMano();
    Conteo conteo(pos);
    conteo.Cuenta();
    for (int clave = 0; clave < kClavesSimulacion; ++clave) {
      const long g = conteo.ganadas.count(clave) ? conteo.ganadas.at(clave) : 0;
      const long t = conteo.tantos.count(clave) ? conteo.tantos.at(clave) : 0;
      ASSERT_EQ(SimGanadas[static_cast<std::size_t>(clave)], g) << "clave " << clave;
      ASSERT_EQ(SimTantos[static_cast<std::size_t>(clave)], t) << "clave " << clave;
    }

    // With the talon spent somebody always gains, and every point is made once.
    if (pos.mazoAgotado) {
      // Starts at 10 for the last trick, plus every card's points.
      long puntosMano = 10;
      for (int p = 1; p <= jugadores; ++p) {
        for (const auto& c : pos.manos[p]) puntosMano += PuntosCarta(c.numero);
      }
      long sumaG = 0, sumaT = 0;
      for (int clave = 0; clave < kClavesSimulacion; ++clave) {
        sumaG += SimGanadas[static_cast<std::size_t>(clave)];
        sumaT += SimTantos[static_cast<std::size_t>(clave)];
      }
      // The last trick always gives somebody a gain, so each leaf has one best seat. Gains sum to
      // all points made; pairs double both totals.
      const long veces = parejas ? 2 : 1;
      EXPECT_EQ(sumaG, veces * conteo.hojas);
      EXPECT_EQ(sumaT, veces * conteo.hojas * puntosMano);
    }
    ++posiciones;
  }
  EXPECT_GE(posiciones, 500);
}

// Reversing a hand's slot order must leave the chosen card unchanged, compared by its text, not
// its slot.
TEST_F(Simulacion, OrdenarLaManoNoCambiaLaCartaElegida) {
  std::mt19937 azar(7);
  for (int vuelta = 0; vuelta < 60; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const int jugadores = 2 + vuelta % 3;
    PreparaTute(jugadores, jugadores == 4 && vuelta % 2 == 1);
    std::vector<NaipeBaza> baraja;
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= 12; ++numero) {
        if (NumeroEnBaraja[numero]) baraja.push_back({palo, numero});
      }
    }
    std::shuffle(baraja.begin(), baraja.end(), azar);
    const int n = 7 - jugadores;
    std::size_t siguiente = 0;
    for (int p = 1; p <= jugadores; ++p) {
      std::string mano;
      for (int k = 0; k < n; ++k) {
        const NaipeBaza c = baraja[siguiente++];
        mano += prueba::TextoTute(c.palo, c.numero) + " ";
        // Dealt cards are marked unseen.
        CartasVistas[c.palo][c.numero] = 0;
      }
      DaMano(p, mano);
    }
    PaloTriunfo = 1 + vuelta % 4;
    CartasRestantes = 0;
    ObligacionesActivas = true;
    SaleBaza = 1;
    CartaBaza = {};
    PaloSalida = 0;
    SimulaFinalMano();
    SimulacionHecha = true;
    Azar = 0.3F;

    // The leader, then the second seat once the leader's card is down.
    for (int posicion = 1; posicion <= 2; ++posicion) {
      JugadorActual = posicion;
      JugadasEnRonda = posicion;
      EligeCartaTute();
      const std::string antes = prueba::TextoTute(Cartas[posicion][1][CartaElegida][kCampoPalo],
                                                  Cartas[posicion][1][CartaElegida][kCampoNumero]);
      // Slots run from 1 to NumCartas, so index 0 is left in place.
      std::reverse(Cartas[posicion][1].begin() + 1,
                   Cartas[posicion][1].begin() + 1 + NumCartas[posicion][1]);
      EligeCartaTute();
      const std::string despues =
          prueba::TextoTute(Cartas[posicion][1][CartaElegida][kCampoPalo],
                            Cartas[posicion][1][CartaElegida][kCampoNumero]);
      EXPECT_EQ(antes, despues) << "posición " << posicion;
      // Seat 2 must choose with the leader's card on the trick and gone from the leader's hand.
      // The later slots shift down one and the last is cleared.
      if (posicion == 1) {
        // The leader plays its card: out of the hand and onto the trick.
        prueba::PonEnBaza(1, antes);
        OrdenBaza[1] = CartaElegida;
        for (int k = CartaElegida; k < n; ++k) Cartas[1][1][k] = Cartas[1][1][k + 1];
        Cartas[1][1][n] = {};
        NumCartas[1][1] = n - 1;
      }
    }
  }
}

}  // namespace
