// Every five-card hand of every Póker deck: the best categories the
// evaluator gives must be the hand counts of the combination table, and in the
// decks without jokers the ordinal of every hand must be the exact number of
// hands at or below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "betting/Evaluador.h"
#include "betting/Recuento.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Tablas.h"
#include "tests/ManoPoker.h"

namespace {

struct Baraja {
  int cartas;
  int comodines;
};

void PrintTo(const Baraja& b, std::ostream* os) {
  *os << b.cartas << " cartas y " << b.comodines << " comodines";
}

std::string NombreBaraja(const testing::TestParamInfo<Baraja>& info) {
  return "de" + std::to_string(info.param.cartas) + "con" + std::to_string(info.param.comodines);
}

// The category the combination table gives a hand. It counts as the
// evaluator does, except for the hands of both jokers and three natural
// cards: three of one suit are a Color, three different figures are Figuras,
// and where Figuras beats Trio so is a pair of figures with a third figure.
int CategoriaDeLaTabla(int jugador) {
  const int mejor = MejorJugada[jugador];
  int comodines = 0;
  std::array<int, 5> palos = {};
  std::array<int, 14> numeros = {};
  bool todasFiguras = true;
  for (int slot = 1; slot <= 5; ++slot) {
    const int palo = Cartas[jugador][1][slot][kCampoPalo];
    const int numero = Cartas[jugador][1][slot][kCampoNumero];
    if (palo == kPaloComodin) {
      ++comodines;
      continue;
    }
    ++palos[static_cast<std::size_t>(palo)];
    ++numeros[static_cast<std::size_t>(numero)];
    todasFiguras = todasFiguras && EsFigura(numero);
  }
  if (comodines != 2) return mejor;
  const auto veces = [&](int n) { return std::count(numeros.begin(), numeros.end(), n); };
  const bool distintos = veces(1) == 3;
  const bool parejaYOtra = veces(2) == 1 && veces(1) == 1;
  if (distintos && std::find(palos.begin(), palos.end(), 3) != palos.end()) return JugColor;
  if (todasFiguras && distintos) return JugFiguras;
  if (todasFiguras && parejaYOtra && JugFiguras > JugTrio) return JugFiguras;
  return mejor;
}

// A hand's place in the order of hands: its category, then its keys as ranks
// (the As above the Rey; a missing key below every number).
std::uint64_t ClaveDeOrden(int jugador) {
  const int codigo = MejorJugada[jugador];
  std::uint64_t clave = static_cast<std::uint64_t>(codigo);
  for (int item = 1; item <= 5; ++item) {
    const int numero = Jugadas[jugador][codigo][item];
    clave = clave * 16 + static_cast<std::uint64_t>(numero == 1 ? 14 : numero);
  }
  return clave;
}

class CensoPoker : public PruebaPoker<testing::TestWithParam<Baraja>> {
 protected:
  void SetUp() override {
    PruebaPoker::SetUp();
    PreparaBarajaPoker(GetParam().cartas, GetParam().comodines);
  }
};

TEST_P(CensoPoker, LasMejoresJugadasSonLasDeLaTablaDeCombinaciones) {
  constexpr int kJugador = 1;
  std::array<std::int64_t, 18> segunReglas = {};
  std::array<std::int64_t, 18> segunTabla = {};
  std::int64_t manos = 0;
  // Without jokers the ordinal of every hand, beside its place in the order.
  const bool exacto = GetParam().comodines == 0;
  std::vector<std::pair<std::uint64_t, std::int32_t>> ordinales;
  if (exacto) ordinales.reserve(static_cast<std::size_t>(TotalCombinaciones));

  RecorreManos(kJugador, [&](const std::array<int, 5>&) {
    ++manos;
    const int mejor = MejorJugada[kJugador];
    ASSERT_GE(mejor, JugCartaMayor);
    ++segunReglas[static_cast<std::size_t>(mejor)];
    ++segunTabla[static_cast<std::size_t>(CategoriaDeLaTabla(kJugador))];
    if (exacto) ordinales.emplace_back(ClaveDeOrden(kJugador), HallaNroOrden(mejor, kJugador));
  });

  EXPECT_EQ(manos, TotalCombinaciones);
  for (int codigo = JugCartaMayor; codigo <= kJugadas; ++codigo) {
    EXPECT_EQ(segunTabla[static_cast<std::size_t>(codigo)], CombinacionesJugada[codigo])
        << "código " << codigo;
    if (GetParam().comodines < 2) {
      EXPECT_EQ(segunReglas[static_cast<std::size_t>(codigo)], CombinacionesJugada[codigo])
          << "código " << codigo;
    }
  }

  if (!exacto) return;
  // Ordered by the hands' order, every group of equal hands must carry the
  // count of the hands up to the group's end.
  std::sort(ordinales.begin(), ordinales.end());
  std::int64_t alFinal = 0;
  int erroneos = 0;
  for (std::size_t i = 0; i < ordinales.size(); ++i) {
    std::size_t fin = i;
    while (fin + 1 < ordinales.size() && ordinales[fin + 1].first == ordinales[i].first) ++fin;
    alFinal = static_cast<std::int64_t>(fin) + 1;
    for (std::size_t j = i; j <= fin; ++j) {
      if (ordinales[j].second != alFinal && ++erroneos <= 5) {
        ADD_FAILURE() << "clave " << std::hex << ordinales[j].first << std::dec << ": ordinal "
                      << ordinales[j].second << ", manos hasta ella " << alFinal;
      }
    }
    i = fin;
  }
  EXPECT_EQ(erroneos, 0);
  EXPECT_EQ(alFinal, TotalCombinaciones);
}

INSTANTIATE_TEST_SUITE_P(Barajas, CensoPoker,
                         testing::Values(Baraja{52, 0}, Baraja{48, 0}, Baraja{44, 0}, Baraja{40, 0},
                                         Baraja{36, 0}, Baraja{32, 0}, Baraja{52, 1}, Baraja{48, 1},
                                         Baraja{44, 1}, Baraja{40, 1}, Baraja{36, 1}, Baraja{32, 1},
                                         Baraja{52, 2}, Baraja{48, 2}, Baraja{44, 2}, Baraja{40, 2},
                                         Baraja{36, 2}, Baraja{32, 2}),
                         NombreBaraja);

}  // namespace
