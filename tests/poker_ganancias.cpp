// The division of the Póker pot: side pots by stake level, checked on the
// cases that decide who is paid what, and on random tables against a
// separate simple division (the classic peel of the smallest stake).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "betting/Ganancias.h"
#include "platform/Reloj.h"

namespace {

using Asientos = std::array<int, 5>;  // seat 0 unused, seats 1..4

Tabla<int, 5> ComoTabla(const Asientos& a) {
  Tabla<int, 5> t = {};
  for (int p = 0; p <= 4; ++p) t[p] = a[static_cast<std::size_t>(p)];
  return t;
}

std::string Texto(const Tabla<int, 5>& t) {
  return std::to_string(t[1]) + " " + std::to_string(t[2]) + " " + std::to_string(t[3]) + " " +
         std::to_string(t[4]);
}

TEST(Ganancias, CadaCapaVaALaMejorManoQueLaAlcanzo) {
  struct Caso {
    const char* nombre;
    Asientos apostado;
    Asientos puesto;  // 0 = no cards
    int bote;
    Asientos esperado;
  };
  const Caso casos[] = {
      {"uno con su resto de 20 gana solo; el segundo cobra lo que el ganador no cubre",
       {0, 20, 50, 10, 50},
       {0, 1, 3, 0, 2},
       130,
       {0, 70, 0, 0, 60}},
      {"el mismo bote con el segundo empatado al ganador",
       {0, 20, 50, 10, 50},
       {0, 1, 3, 0, 1},
       130,
       {0, 35, 0, 0, 95}},
      {"el segundo con su resto de 10 no cobra lo que solo igualó el tercero",
       {0, 20, 10, 50, 0},
       {0, 1, 2, 3, 0},
       80,
       {0, 50, 0, 30, 0}},
      {"dos con su resto de 10 y 30 empatan primero, el tercero segundo",
       {0, 10, 30, 50, 0},
       {0, 1, 1, 2, 0},
       90,
       {0, 15, 55, 20, 0}},
      {"la unidad impar al asiento más bajo",
       {0, 11, 11, 11, 0},
       {0, 1, 1, 2, 0},
       33,
       {0, 17, 16, 0, 0}},
      {"empate de cuatro, con el impar al asiento 1",
       {0, 10, 10, 10, 10},
       {0, 1, 1, 1, 1},
       41,
       {0, 11, 10, 10, 10}},
      {"un bote arrastrado de una mano sin apuestas va con la capa más baja",
       {0, 10, 10, 10, 10},
       {0, 2, 1, 3, 0},
       60,
       {0, 0, 60, 0, 0}},
      {"quien se retiró tras la apuesta más alta recupera lo que nadie igualó",
       {0, 30, 30, 50, 0},
       {0, 2, 1, 0, 0},
       110,
       {0, 0, 90, 20, 0}},
      {"una capa solo de retirados se suma a la más baja",
       {0, 20, 20, 50, 50},
       {0, 1, 2, 0, 0},
       140,
       {0, 140, 0, 0, 0}},
      {"uno solo queda en la mano", {0, 5, 25, 5, 5}, {0, 0, 1, 0, 0}, 40, {0, 0, 40, 0, 0}},
      {"sin apuestas, el bote arrastrado a la mejor mano",
       {0, 0, 0, 0, 0},
       {0, 2, 0, 1, 0},
       15,
       {0, 0, 0, 15, 0}},
  };
  for (const Caso& c : casos) {
    const Tabla<int, 5> g = DivideBote(ComoTabla(c.apostado), ComoTabla(c.puesto), c.bote);
    EXPECT_EQ(Texto(g), Texto(ComoTabla(c.esperado))) << c.nombre;
  }
}

// The oracle: peel the smallest stake still standing off every seat that
// has some left; that pot goes back to its only owner, or to the best hand
// among the seats it was peeled from, shared with the odd units to the
// lowest seat. Pots no hand reached, and a carried pot, join the first pot,
// or go to the best hand on the table when the first has no hand either.
Asientos Oraculo(Asientos resto, const Asientos& puesto, int bote) {
  auto mejores = [&](const Asientos& entre) {
    int mejor = 0;
    for (std::size_t p = 1; p <= 4; ++p) {
      if (entre[p] && puesto[p] > 0 && (mejor == 0 || puesto[p] < mejor)) mejor = puesto[p];
    }
    Asientos cobran = {};
    for (std::size_t p = 1; p <= 4; ++p) cobran[p] = entre[p] && mejor != 0 && puesto[p] == mejor;
    return cobran;
  };
  struct Bote {
    int importe;
    Asientos cobran;
  };
  std::vector<Bote> botes;
  int suelto = bote;
  for (std::size_t p = 1; p <= 4; ++p) suelto -= resto[p];
  bool primeroSinMano = false;
  for (bool primero = true;; primero = false) {
    int menor = 0;
    for (std::size_t p = 1; p <= 4; ++p) {
      if (resto[p] > 0 && (menor == 0 || resto[p] < menor)) menor = resto[p];
    }
    if (menor == 0) break;
    Bote b{0, {}};
    Asientos dentro = {};
    int n = 0;
    for (std::size_t p = 1; p <= 4; ++p) {
      if (resto[p] <= 0) continue;
      resto[p] -= menor;
      b.importe += menor;
      dentro[p] = 1;
      ++n;
    }
    b.cobran = n == 1 ? dentro : mejores(dentro);
    if (std::count(b.cobran.begin(), b.cobran.end(), 1) == 0) {
      suelto += b.importe;
      if (primero) primeroSinMano = true;
      continue;
    }
    botes.push_back(b);
  }
  if (botes.empty() || primeroSinMano) {
    botes.insert(botes.begin(), Bote{0, mejores({0, 1, 1, 1, 1})});
  }
  botes.front().importe += suelto;
  Asientos g = {};
  for (const Bote& b : botes) {
    const int n = static_cast<int>(std::count(b.cobran.begin(), b.cobran.end(), 1));
    if (n == 0) continue;
    bool primeroEnCobrar = true;
    for (std::size_t p = 1; p <= 4; ++p) {
      if (!b.cobran[p]) continue;
      g[p] += b.importe / n + (primeroEnCobrar ? b.importe % n : 0);
      primeroEnCobrar = false;
    }
  }
  return g;
}

TEST(Ganancias, NingunaFichaSePierdeNiSeCobraLoQueNoSeIguala) {
  plataforma::SiembraAleatorio(17);
  auto hasta = [](int n) {
    return std::min(n - 1, static_cast<int>(plataforma::Aleatorio() * static_cast<float>(n)));
  };
  for (int vuelta = 0; vuelta < 5000; ++vuelta) {
    Asientos apostado = {};
    Asientos puesto = {};
    Asientos orden = {};
    int conCartas = 0;
    for (int p = 1; p <= 4; ++p) {
      const auto i = static_cast<std::size_t>(p);
      apostado[i] = hasta(4) == 0 ? 0 : 1 + hasta(60);
      if (hasta(3) != 0) {
        orden[i] = 1 + hasta(4);
        ++conCartas;
      }
    }
    if (conCartas == 0) continue;
    // Places from the ordinals: 1 for the highest, consecutive on ties.
    for (int p = 1; p <= 4; ++p) {
      const auto i = static_cast<std::size_t>(p);
      if (orden[i] == 0) continue;
      std::array<bool, 6> mayores = {};
      for (int q = 1; q <= 4; ++q) {
        if (orden[static_cast<std::size_t>(q)] > orden[i]) {
          mayores[static_cast<std::size_t>(orden[static_cast<std::size_t>(q)])] = true;
        }
      }
      puesto[i] = 1 + static_cast<int>(std::count(mayores.begin(), mayores.end(), true));
    }
    int bote = 0;
    for (int p = 1; p <= 4; ++p) bote += apostado[static_cast<std::size_t>(p)];
    if (hasta(4) == 0) bote += hasta(30);

    const Tabla<int, 5> g = DivideBote(ComoTabla(apostado), ComoTabla(puesto), bote);
    int suma = 0;
    for (int p = 1; p <= 4; ++p) {
      EXPECT_GE(g[p], 0);
      suma += g[p];
    }
    ASSERT_EQ(suma, bote) << "vuelta " << vuelta;
    EXPECT_EQ(Texto(g), Texto(ComoTabla(Oraculo(apostado, puesto, bote))))
        << "vuelta " << vuelta << ": apostado " << Texto(ComoTabla(apostado)) << ", puestos "
        << Texto(ComoTabla(puesto)) << ", bote " << bote;
  }
}

}  // namespace
