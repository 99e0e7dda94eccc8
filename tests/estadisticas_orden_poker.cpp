// The Póker page's place of a hand among all the hands of its deck, against
// the test's own order of the hands, written from the ranking rules: every
// kind of hand of the six decks without jokers gets "Nro.Orden" = 1 + the
// hands above it and "% Orden" = the hands at or below it over all of them;
// with jokers a better hand never gets a lower ordinal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "betting/Evaluador.h"
#include "betting/Recuento.h"
#include "platform/Reloj.h"
#include "platform/Texto.h"
#include "reports/EstadoInforme.h"
#include "reports/PaginaEstadis.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "tests/EstadisPrueba.h"
#include "tests/LienzoPrueba.h"
#include "tests/ManoPoker.h"

namespace {

// ---------------------------------------------------------------- the test's own order

// The categories, weakest first; the short decks (from the 5 up) swap
// Trio with Figuras and Color with Full.
enum Categoria {
  kCartaMayor,
  kPareja,
  kDoblePareja,
  kTrio,
  kFiguras,
  kEscalera,
  kColor,
  kFull,
  kPoker,
  kEscaleraColor,
  kRepoker,
  kCategorias
};

const char* const kNombres[kCategorias] = {
    "Carta mayor", "Pareja", "Doble Pareja",      "Trio",   "Figuras", "Escalera", "Color",
    "Full",        "Póker",  "Escalera de color", "Repóker"};

int Rango(Categoria c, bool corta) {
  if (corta && (c == kTrio || c == kFiguras)) return c == kTrio ? kFiguras : kTrio;
  if (corta && (c == kColor || c == kFull)) return c == kColor ? kFull : kColor;
  return c;
}

// A deck without jokers: its cards and its lowest number (the As above all).
struct Baraja {
  int cartas;
  int bajo() const { return 2 + (52 - cartas) / 4; }
  bool corta() const { return cartas <= 40; }
};

// A hand's strength: the rank of its category, then the numbers that order
// hands of that category, the As as 14. Higher is better.
struct Fuerza {
  Categoria categoria = kCartaMayor;
  std::array<int, 6> orden = {};  // the category's rank, then up to five numbers
  bool operator<(const Fuerza& otra) const { return orden < otra.orden; }
  bool operator==(const Fuerza& otra) const { return orden == otra.orden; }
};

// Five numbers (2 .. 14) and whether the five share a suit.
Fuerza Valora(std::array<int, 5> n, bool mismoPalo, const Baraja& baraja) {
  std::sort(n.begin(), n.end(), std::greater<>());
  std::map<int, int> veces;
  for (int x : n) ++veces[x];
  // The numbers by how often they appear, then by height: 7 7 7 K 2 gives 7 K 2.
  std::vector<std::pair<int, int>> grupos;
  for (const auto& [x, k] : veces) grupos.emplace_back(k, x);
  std::sort(grupos.begin(), grupos.end(), std::greater<>());
  std::vector<int> porGrupos;
  for (const auto& g : grupos) porGrupos.push_back(g.second);

  const bool distintas = veces.size() == 5;
  const int b = baraja.bajo();
  int alta = 0;  // the top card of a straight
  if (distintas && n[0] - n[4] == 4) alta = n[0];
  if (distintas && n == std::array<int, 5>{14, b + 3, b + 2, b + 1, b}) alta = b + 3;
  const bool color = distintas && mismoPalo;
  const bool figuras = n[4] >= 11;
  const int mayor = grupos[0].first;
  const int segundo = grupos.size() > 1 ? grupos[1].first : 0;

  Categoria c = kCartaMayor;
  std::vector<int> claves(n.begin(), n.end());
  if (mayor == 5) {
    c = kRepoker;
  } else if (alta != 0 && color) {
    c = kEscaleraColor;
    claves = {alta};
  } else if (mayor == 4) {
    c = kPoker;
    claves = porGrupos;
  } else if (mayor == 3 && segundo == 2) {
    c = kFull;
    claves = porGrupos;
  } else if (color) {
    c = kColor;
  } else if (alta != 0) {
    c = kEscalera;
    claves = {alta};
  } else if (figuras && !(mayor == 3 && baraja.corta())) {
    c = kFiguras;
  } else if (mayor == 3) {
    c = kTrio;
    claves = porGrupos;
  } else if (mayor == 2 && segundo == 2) {
    c = kDoblePareja;
    claves = porGrupos;
  } else if (mayor == 2) {
    c = kPareja;
    claves = porGrupos;
  }
  Fuerza f;
  f.categoria = c;
  f.orden[0] = Rango(c, baraja.corta());
  for (std::size_t i = 0; i < claves.size() && i < 5; ++i) f.orden[i + 1] = claves[i];
  return f;
}

// A kind of hand: its numbers, whether they share a suit, and how many hands
// of the deck are of it.
struct Clase {
  std::vector<int> numeros;  // 2 .. 14, highest first
  bool mismoPalo = false;
  std::int64_t manos = 0;
};

int Combinaciones(int n, int k) {
  int r = 1;
  for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
  return r;
}

// Every kind of hand of `cartas` natural cards of the deck, each number at
// most four times; those of different numbers twice, with and without a
// shared suit.
std::vector<Clase> Clases(const Baraja& baraja, int cartas) {
  std::vector<Clase> clases;
  std::vector<int> numeros;
  const auto recorre = [&](const auto& self, int hasta) -> void {
    if (static_cast<int>(numeros.size()) == cartas) {
      std::map<int, int> veces;
      for (int x : numeros) ++veces[x];
      std::int64_t manos = 1;
      for (const auto& [x, k] : veces) manos *= Combinaciones(4, k);
      if (static_cast<int>(veces.size()) == cartas) {
        clases.push_back({numeros, true, 4});
        manos -= 4;
      }
      clases.push_back({numeros, false, manos});
      return;
    }
    for (int x = hasta; x >= baraja.bajo(); --x) {
      const auto veces = std::count(numeros.begin(), numeros.end(), x);
      if (veces == 4) continue;
      numeros.push_back(x);
      self(self, x);
      numeros.pop_back();
    }
  };
  recorre(recorre, 14);
  return clases;
}

// The cards of a kind of hand as the hands are written ("A1 K2 ..."), the
// jokers after them: the copies of a number in suits 1, 2, 3 ...; different
// numbers without a shared suit all in suit 1 but the last.
std::string Naipes(const Clase& clase, int comodines) {
  const std::string nombres = "??23456789TJQKA";
  std::string mano;
  std::map<int, int> vistas;
  for (std::size_t i = 0; i < clase.numeros.size(); ++i) {
    const int x = clase.numeros[i];
    int palo = 1 + vistas[x]++;
    const bool distintas = std::count(clase.numeros.begin(), clase.numeros.end(), x) == 1;
    if (!clase.mismoPalo && distintas && vistas.size() == clase.numeros.size() &&
        i + 1 == clase.numeros.size()) {
      palo = 2;
    }
    mano += std::string(1, nombres[static_cast<std::size_t>(x)]) + std::to_string(palo) + " ";
  }
  for (int k = 1; k <= comodines; ++k) mano += "*" + std::to_string(k) + " ";
  return mano;
}

// A natural hand with a joker as the best of the hands it can stand for: any
// number of the deck in any suit.
Fuerza ValoraConComodin(const Clase& clase, const Baraja& baraja) {
  Fuerza mejor;
  for (int x = baraja.bajo(); x <= 14; ++x) {
    std::array<int, 5> n = {};
    std::copy(clase.numeros.begin(), clase.numeros.end(), n.begin());
    n[4] = x;
    // The joker in the suit the four share, or in another.
    for (const bool mismoPalo : {clase.mismoPalo, false}) {
      const Fuerza f = Valora(n, mismoPalo, baraja);
      if (mejor < f) mejor = f;
    }
  }
  return mejor;
}

// Thousands grouped by commas: 2598960 gives "2,598,960".
std::string Miles(std::int64_t v) {
  std::string s = std::to_string(v);
  for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) {
    s.insert(static_cast<std::size_t>(i), ",");
  }
  return s;
}

std::string Recorta(const std::string& s) {
  const auto fin = s.find_last_not_of(' ');
  return fin == std::string::npos ? "" : s.substr(0, fin + 1);
}

// ---------------------------------------------------------------- the page

// A deck: its cards without jokers, and its jokers.
struct Mazo {
  int cartas;
  int comodines;
};

void PrintTo(const Mazo& m, std::ostream* os) {
  *os << m.cartas << " cartas y " << m.comodines << " comodines";
}

std::string NombreMazo(const testing::TestParamInfo<Mazo>& info) {
  return "de" + std::to_string(info.param.cartas) + "con" + std::to_string(info.param.comodines);
}

class OrdenPokerEnLaPagina : public prueba::EstadisPrueba,
                             public testing::WithParamInterface<Mazo> {
 protected:
  static constexpr int kJugador = 3;

  void SetUp() override {
    EstadisPrueba::SetUp();
    ReiniciaBaraja();
    ReiniciaEvaluador();
    CodigoJuego = kJuegoPoker;
    JugadorActual = kJugador;
    Fase = 5;  // after the draw: the ordinals without the probabilities
  }

  // The seat holds the hand; its best category's code and ordinal.
  static std::pair<int, std::int32_t> Evalua(const std::string& mano) {
    Reparte(kJugador, mano);
    EvaluaJugada(kJugador);
    const int mejor = MejorJugada[kJugador];
    return {mejor, HallaNroOrden(mejor, kJugador)};
  }
};

// Every kind of hand of each deck without jokers, in the test's own order:
// the evaluator's best category is the test's, and its ordinal counts the
// hands at or below it. A seeded sample of kinds of each deck, and the lowest
// and highest of each category, on the page: the last row names the
// category and shows 1 + the hands above it and the share at or below.
class OrdenSinComodines : public OrdenPokerEnLaPagina {};
class OrdenConComodines : public OrdenPokerEnLaPagina {};

TEST_P(OrdenSinComodines, CadaClaseDeManoEnSuLugar) {
  prueba::PaginaAnotada p(0, 0);  // notes the texts and draws nothing
  const int cartas = GetParam().cartas;
  plataforma::SiembraAleatorio(static_cast<std::uint64_t>(cartas));
  const Baraja baraja{cartas};
  PreparaBarajaPoker(cartas, 0);
  std::vector<std::pair<Fuerza, Clase>> clases;
  std::int64_t total = 0;
  for (const Clase& clase : Clases(baraja, 5)) {
    std::array<int, 5> n = {};
    std::copy(clase.numeros.begin(), clase.numeros.end(), n.begin());
    clases.emplace_back(Valora(n, clase.mismoPalo, baraja), clase);
    total += clase.manos;
  }
  ASSERT_EQ(total, Combinaciones(cartas, 5));
  ASSERT_EQ(TotalCombinaciones, total);
  std::sort(clases.begin(), clases.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });

  // The kinds of hand that go on the page: a sample, and each category's ends.
  std::vector<bool> enPagina(clases.size(), false);
  for (std::size_t i = 0; i < clases.size(); ++i) {
    const bool primera = i == 0 || clases[i - 1].first.categoria != clases[i].first.categoria;
    const bool ultima =
        i + 1 == clases.size() || clases[i + 1].first.categoria != clases[i].first.categoria;
    enPagina[i] = primera || ultima || plataforma::Aleatorio() < 0.01F;
  }

  std::int64_t hastaAqui = 0;  // the hands at or below the kind
  for (std::size_t i = 0; i < clases.size(); ++i) {
    const auto& [fuerza, clase] = clases[i];
    // Kinds of equal strength tie: the count runs to the last of them.
    if (i == 0 || !(clases[i - 1].first == fuerza)) {
      for (std::size_t k = i; k < clases.size() && clases[k].first == fuerza; ++k) {
        hastaAqui += clases[k].second.manos;
      }
    }
    const std::string mano = Naipes(clase, 0);
    const auto [mejor, ordinal] = Evalua(mano);
    ASSERT_EQ(Recorta(NombreJugada[mejor]), kNombres[fuerza.categoria]) << mano;
    ASSERT_EQ(ordinal, hastaAqui) << mano;
    if (!enPagina[i]) continue;

    p.Borra();
    ImprimeEstadis(p);
    const prueba::Texto* fila = nullptr;  // the last row, the best category's
    for (const prueba::Texto& t : p.textos) {
      if (t.x == 5 && t.y > 27 && t.color == color_estadis::kRojo) fila = &t;
    }
    ASSERT_NE(fila, nullptr) << mano;
    EXPECT_EQ(Recorta(fila->texto), kNombres[fuerza.categoria]) << mano;
    const prueba::Texto* nro = p.TerminaEn(348, fila->y);
    const prueba::Texto* porcentaje = p.TerminaEn(411, fila->y);
    ASSERT_NE(nro, nullptr) << mano;
    ASSERT_NE(porcentaje, nullptr) << mano;
    EXPECT_EQ(nro->texto, Miles(1 + total - hastaAqui)) << mano;
    EXPECT_EQ(porcentaje->texto,
              plataforma::Format(static_cast<float>(static_cast<double>(hastaAqui) / total * 100),
                                 "#0.0000"))
        << mano;
  }
}

// With one or two jokers in the deck: the natural hands and those of one
// joker (each as the best hand it can stand for) in the test's own order,
// a better hand never gets a lower ordinal; a hand of both jokers, which uses
// one of them only (a Pareja, a Trio or a Póker), keeps within the ordinals
// of its category.
TEST_P(OrdenConComodines, NuncaFueraDeOrden) {
  const int cartas = GetParam().cartas;
  const int comodines = GetParam().comodines;
  const Baraja baraja{cartas};
  PreparaBarajaPoker(cartas, comodines);
  // The ordinals of each category: above those of the lower ones.
  std::map<std::string, std::pair<std::int64_t, std::int64_t>> tramo;
  std::int64_t debajo = 0;
  for (int codigo = JugCartaMayor; codigo <= JugRepoker; ++codigo) {
    tramo[Recorta(NombreJugada[codigo])] = {debajo + 1, debajo + CombinacionesJugada[codigo]};
    debajo += CombinacionesJugada[codigo];
  }

  std::vector<std::tuple<Fuerza, std::int32_t, std::string>> ordenadas;
  const auto anota = [&](const Fuerza& f, const std::string& mano) {
    const auto [mejor, ordinal] = Evalua(mano);
    ASSERT_EQ(Recorta(NombreJugada[mejor]), kNombres[f.categoria]) << mano;
    ordenadas.emplace_back(f, ordinal, mano);
  };
  for (const Clase& clase : Clases(baraja, 5)) {
    std::array<int, 5> n = {};
    std::copy(clase.numeros.begin(), clase.numeros.end(), n.begin());
    anota(Valora(n, clase.mismoPalo, baraja), Naipes(clase, 0));
  }
  for (const Clase& clase : Clases(baraja, 4)) {
    anota(ValoraConComodin(clase, baraja), Naipes(clase, 1));
  }
  std::sort(ordenadas.begin(), ordenadas.end(),
            [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
  std::int32_t tope = 0;  // the highest ordinal of the weaker hands
  std::string manoTope;
  for (std::size_t i = 0; i < ordenadas.size();) {
    std::size_t fin = i;
    while (fin < ordenadas.size() && std::get<0>(ordenadas[fin]) == std::get<0>(ordenadas[i])) {
      ++fin;
    }
    std::int32_t mayor = 0;
    std::string manoMayor;
    for (std::size_t k = i; k < fin; ++k) {
      const auto& [fuerza, ordinal, mano] = ordenadas[k];
      ASSERT_GT(ordinal, tope) << mano << " no por encima de " << manoTope;
      const auto [desde, hasta] = tramo[kNombres[fuerza.categoria]];
      ASSERT_GE(ordinal, desde) << mano;
      ASSERT_LE(ordinal, hasta) << mano;
      if (ordinal > mayor) {
        mayor = ordinal;
        manoMayor = mano;
      }
    }
    if (mayor > tope) {
      tope = mayor;
      manoTope = manoMayor;
    }
    i = fin;
  }

  if (comodines < 2) return;
  for (const Clase& clase : Clases(baraja, 3)) {
    const std::string mano = Naipes(clase, 2);
    std::map<int, int> veces;
    for (int x : clase.numeros) ++veces[x];
    const int mas = std::max_element(veces.begin(), veces.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                    })->second;
    const char* esperada = mas == 3 ? "Póker" : mas == 2 ? "Trio" : "Pareja";
    const auto [mejor, ordinal] = Evalua(mano);
    ASSERT_EQ(Recorta(NombreJugada[mejor]), esperada) << mano;
    const auto [desde, hasta] = tramo[esperada];
    ASSERT_GE(ordinal, desde) << mano;
    ASSERT_LE(ordinal, hasta) << mano;
  }
}

INSTANTIATE_TEST_SUITE_P(Barajas, OrdenSinComodines,
                         testing::Values(Mazo{52, 0}, Mazo{48, 0}, Mazo{44, 0}, Mazo{40, 0},
                                         Mazo{36, 0}, Mazo{32, 0}),
                         NombreMazo);
INSTANTIATE_TEST_SUITE_P(Barajas, OrdenConComodines,
                         testing::Values(Mazo{52, 1}, Mazo{48, 1}, Mazo{44, 1}, Mazo{40, 1},
                                         Mazo{36, 1}, Mazo{32, 1}, Mazo{52, 2}, Mazo{48, 2},
                                         Mazo{44, 2}, Mazo{40, 2}, Mazo{36, 2}, Mazo{32, 2}),
                         NombreMazo);

}  // namespace
