#include "betting/Recuento.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <unordered_map>

#include "betting/Disposicion.h"
#include "betting/Evaluador.h"
#include "state/Configuracion.h"
#include "state/Estado.h"

namespace {

void PonCarta(int Jugador, int slot, const Naipe& naipe) {
  Cartas[Jugador][1][slot][kCampoPalo] = naipe.palo;
  Cartas[Jugador][1][slot][kCampoNumero] = naipe.numero;
}

// Calls `visita` with every choice of `cuantas` positions out of `total`, in
// lexicographic order.
template <class Visita>
void RecorreCombinaciones(int total, int cuantas, Visita&& visita) {
  std::array<int, 5> elegidas = {};
  if (cuantas == 0) {
    visita(elegidas);
    return;
  }
  for (int i = 0; i < cuantas; ++i) elegidas[static_cast<std::size_t>(i)] = i;
  while (true) {
    visita(elegidas);
    int i = cuantas - 1;
    while (i >= 0 && elegidas[static_cast<std::size_t>(i)] == total - cuantas + i) --i;
    if (i < 0) return;
    ++elegidas[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < cuantas; ++j) {
      elegidas[static_cast<std::size_t>(j)] = elegidas[static_cast<std::size_t>(j - 1)] + 1;
    }
  }
}

// Draws that end with each best category, Carta mayor (7) .. Repóker (17) at
// 0..10.
using Finales = std::array<std::int32_t, 11>;

struct DispersaFinales {
  std::size_t operator()(const Finales& finales) const {
    std::uint64_t valor = 1469598103934665603ULL;
    for (std::int32_t casos : finales) {
      valor = (valor ^ static_cast<std::uint32_t>(casos)) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(valor);
  }
};

// The hands that share one outcome of a draw, and the first of them in the
// order of the walk.
struct Votos {
  std::int64_t manos = 0;
  std::int64_t primeraMano = 0;
};

// The outcome shared by more hands wins; between two shared by as many, the
// one met first.
bool MenosComun(const Votos& a, const Votos& b) {
  return a.manos < b.manos || (a.manos == b.manos && a.primeraMano > b.primeraMano);
}

// A set of cards of a hand, by the places 0..4 of its cards in the hand.
constexpr int kTodas = 31;

// What a hand keeps for a category, packed in 16 bits: the code, the
// sub-case, the places kept, and a mark on the last category of the hand.
constexpr int kBitsCodigo = 5;
constexpr int kBitsSubcaso = 4;
constexpr std::uint16_t kUltimaDeLaMano = 1U << 15;

class Binomiales {
 public:
  Binomiales() {
    for (std::size_t n = 0; n < valores_.size(); ++n) {
      valores_[n][0] = 1;
      for (std::size_t k = 1; k < valores_[n].size() && n > 0; ++k) {
        valores_[n][k] = valores_[n - 1][k - 1] + valores_[n - 1][k];
      }
    }
  }
  std::int64_t operator()(int n, int k) const {
    return valores_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
  }

 private:
  std::array<std::array<std::int64_t, 6>, 56> valores_ = {};  // n 0..55 x k 0..5
};

// How many cards a set of places of a hand holds.
constexpr std::array<int, kTodas + 1> kCuantas = [] {
  std::array<int, kTodas + 1> cuantas = {};
  for (int parte = 1; parte <= kTodas; ++parte) cuantas[parte] = cuantas[parte & (parte - 1)] + 1;
  return cuantas;
}();

// The place of every set of cards of a hand among the sets of as many cards
// of a deck of `cartas`. Sets are placed in the reverse of the order of the
// walk (for q0 < q1 < ..., q = cartas - 1 - the position in the deck's list,
// the sum of C(q_j, j + 1)), so that the hands the walk visits one after the
// other touch neighbouring entries of the tables.
class Rangos {
 public:
  Rangos(const Binomiales& binomiales, int cartas, const std::array<int, 5>& mano) {
    for (int parte = 1; parte <= kTodas; ++parte) {
      const int baja = std::countr_zero(static_cast<unsigned>(parte));
      rangos_[static_cast<std::size_t>(parte)] =
          rangos_[static_cast<std::size_t>(parte & (parte - 1))] +
          static_cast<std::size_t>(binomiales(cartas - 1 - mano[static_cast<std::size_t>(baja)],
                                              kCuantas[static_cast<std::size_t>(parte)]));
    }
  }
  std::size_t De(int parte) const { return rangos_[static_cast<std::size_t>(parte)]; }

 private:
  std::array<std::size_t, kTodas + 1> rangos_ = {};
};

// The outcomes of keeping the cards `guarda` of a hand and drawing the others
// anew from the cards that are not in the hand. By inclusion and exclusion:
// the hands that hold the cards kept, less those that also hold one card
// thrown away, plus those that also hold two of them, and so on. `mejores`
// holds the best category of every hand, `sumas`[n] the outcomes summed over
// the hands holding each set of n cards.
Finales FinalesDelDescarte(const Rangos& rangos, int guarda,
                           const std::vector<std::uint8_t>& mejores,
                           const std::array<std::vector<Finales>, 5>& sumas) {
  Finales finales = {};
  const int tiradas = kTodas & ~guarda;
  for (int parte = tiradas;; parte = (parte - 1) & tiradas) {
    const int signo = kCuantas[static_cast<std::size_t>(parte)] % 2 == 0 ? 1 : -1;
    const int cartas = guarda | parte;
    if (cartas == kTodas) {
      finales[static_cast<std::size_t>(mejores[rangos.De(kTodas)] - JugCartaMayor)] += signo;
    } else {
      const Finales& suma =
          sumas[static_cast<std::size_t>(kCuantas[static_cast<std::size_t>(cartas)])]
               [rangos.De(cartas)];
      for (std::size_t k = 0; k < finales.size(); ++k) finales[k] += signo * suma[k];
    }
    if (parte == 0) break;
  }
  return finales;
}

}  // namespace

void PreparaBarajaPoker(int CartasSinComodines, int Comodines) {
  CodigoJuego = kJuegoPoker;
  CartasEnBaraja = 14 - CartasSinComodines / 4;
  ComodinesEnJuego = Comodines + 1;
  PreparaBaraja();
}

std::vector<Naipe> CartasDeLaBaraja() {
  std::vector<Naipe> cartas;
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 13; ++numero) {
      if (NumeroEnBaraja[numero]) cartas.push_back({palo, numero});
    }
  }
  for (int comodin = 1; comodin <= NumComodines; ++comodin) {
    cartas.push_back({kPaloComodin, 90 + comodin});
  }
  return cartas;
}

void RecorreManos(int Jugador, const std::function<void(const std::array<int, 5>&)>& visita) {
  const std::vector<Naipe> baraja = CartasDeLaBaraja();
  const int total = static_cast<int>(baraja.size());
  NumCartas[Jugador][1] = 5;
  for (int a = 0; a < total; ++a) {
    PonCarta(Jugador, 1, baraja[static_cast<std::size_t>(a)]);
    for (int b = a + 1; b < total; ++b) {
      PonCarta(Jugador, 2, baraja[static_cast<std::size_t>(b)]);
      for (int c = b + 1; c < total; ++c) {
        PonCarta(Jugador, 3, baraja[static_cast<std::size_t>(c)]);
        for (int d = c + 1; d < total; ++d) {
          PonCarta(Jugador, 4, baraja[static_cast<std::size_t>(d)]);
          for (int e = d + 1; e < total; ++e) {
            PonCarta(Jugador, 5, baraja[static_cast<std::size_t>(e)]);
            EvaluaJugada(Jugador);
            visita({a, b, c, d, e});
          }
        }
      }
    }
  }
}

std::array<std::int64_t, 18> CuentaMejoresJugadas(int Jugador) {
  std::array<std::int64_t, 18> cuentas = {};
  RecorreManos(Jugador, [&](const std::array<int, 5>&) {
    ++cuentas[static_cast<std::size_t>(MejorJugada[Jugador])];
  });
  return cuentas;
}

std::vector<FrecuenciaDescarte> CalculaFrecuenciasDescarte(int Jugador) {
  const std::vector<Naipe> baraja = CartasDeLaBaraja();
  const int cartas = static_cast<int>(baraja.size());
  const Binomiales binomiales;

  // First walk: the best category of every hand, its sums over the hands that
  // hold each set of one to four cards, and what each hand keeps for every
  // category it holds.
  std::vector<std::uint8_t> mejores(static_cast<std::size_t>(binomiales(cartas, 5)));
  std::array<std::vector<Finales>, 5> sumas;
  for (int tamano = 1; tamano <= 4; ++tamano) {
    sumas[static_cast<std::size_t>(tamano)].assign(
        static_cast<std::size_t>(binomiales(cartas, tamano)), Finales{});
  }
  std::vector<std::uint16_t> guardadas;
  guardadas.reserve(4 * mejores.size());
  RecorreManos(Jugador, [&](const std::array<int, 5>& mano) {
    const Rangos rangos(binomiales, cartas, mano);
    const int mejor = MejorJugada[Jugador];
    mejores[rangos.De(kTodas)] = static_cast<std::uint8_t>(mejor);
    for (int parte = 1; parte < kTodas; ++parte) {
      ++sumas[static_cast<std::size_t>(kCuantas[static_cast<std::size_t>(parte)])][rangos.De(parte)]
             [static_cast<std::size_t>(mejor - JugCartaMayor)];
    }
    for (int codigo = 1; codigo <= kJugadas; ++codigo) {
      if (Jugadas[Jugador][codigo][kItemTiene] != 1) continue;
      const Disposicion disposicion = DisponeCartas(Jugador, codigo);
      int guarda = 0;
      for (int lugar = 1; lugar <= disposicion.cartasJugada; ++lugar) {
        for (int i = 0; i < 5; ++i) {
          const Naipe& naipe = baraja[static_cast<std::size_t>(mano[static_cast<std::size_t>(i)])];
          if (naipe.palo == disposicion.cartas[lugar][1] &&
              naipe.numero == disposicion.cartas[lugar][2]) {
            guarda |= 1 << i;
          }
        }
      }
      guardadas.push_back(static_cast<std::uint16_t>(
          codigo | Jugadas[Jugador][codigo][kItemSubcaso] << kBitsCodigo |
          guarda << (kBitsCodigo + kBitsSubcaso)));
    }
    // Every hand holds its best category, so it always leaves an entry.
    guardadas.back() |= kUltimaDeLaMano;
  });

  // Second walk: the outcomes of each hand's draw for each category it holds,
  // and how many hands share each outcome.
  Tabla<std::unordered_map<Finales, Votos, DispersaFinales>, kJugadas + 1, 1 << kBitsSubcaso> votos;
  std::size_t entrada = 0;
  std::int64_t numeroMano = 0;
  RecorreCombinaciones(cartas, 5, [&](const std::array<int, 5>& mano) {
    const Rangos rangos(binomiales, cartas, mano);
    while (true) {
      const int dato = guardadas[entrada++];
      const int codigo = dato & ((1 << kBitsCodigo) - 1);
      const int subcaso = (dato >> kBitsCodigo) & ((1 << kBitsSubcaso) - 1);
      const int guarda = (dato >> (kBitsCodigo + kBitsSubcaso)) & kTodas;
      const Finales finales = FinalesDelDescarte(rangos, guarda, mejores, sumas);
      ++votos[static_cast<std::size_t>(codigo)][static_cast<std::size_t>(subcaso)]
            .try_emplace(finales, Votos{0, numeroMano})
            .first->second.manos;
      if ((dato & kUltimaDeLaMano) != 0) break;
    }
    ++numeroMano;
  });

  std::vector<FrecuenciaDescarte> frecuencias;
  for (int codigo = 1; codigo <= kJugadas; ++codigo) {
    for (int subcaso = 0; subcaso < 1 << kBitsSubcaso; ++subcaso) {
      const auto& porFinales =
          votos[static_cast<std::size_t>(codigo)][static_cast<std::size_t>(subcaso)];
      if (porFinales.empty()) continue;
      const auto comun = std::max_element(
          porFinales.begin(), porFinales.end(),
          [](const auto& a, const auto& b) { return MenosComun(a.second, b.second); });
      FrecuenciaDescarte frecuencia;
      frecuencia.Jugada = codigo;
      frecuencia.Subcaso = subcaso;
      for (int final = JugCartaMayor; final <= kJugadas; ++final) {
        const std::int32_t casos = comun->first[static_cast<std::size_t>(final - JugCartaMayor)];
        frecuencia.Casos[final] = casos;
        frecuencia.Total += casos;
      }
      frecuencias.push_back(frecuencia);
    }
  }
  return frecuencias;
}

std::string RegistroFrecuencias(const FrecuenciaDescarte& frecuencia) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d%01d%02d%01d%07d", CartasSinComodin, NumComodines,
                frecuencia.Jugada, frecuencia.Subcaso, static_cast<int>(frecuencia.Total));
  std::string registro = texto;
  for (int codigo = 7; codigo <= kJugadas; ++codigo) {
    std::snprintf(texto, sizeof texto, "%07d", static_cast<int>(frecuencia.Casos[codigo]));
    registro += texto;
  }
  return registro;
}
