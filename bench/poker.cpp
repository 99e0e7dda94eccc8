// The Póker evaluator and the hand ordinal over every hand of the full deck,
// and the census of the best categories of all eighteen decks.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "betting/Evaluador.h"
#include "betting/Recuento.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "state/Tablas.h"

namespace {

constexpr int kJugador = 1;

void EvaluaJugadaBarajaCompleta(benchmark::State& estado) {
  LlenaTablasFijas();
  PreparaBarajaPoker(52, 0);
  std::int64_t manos = 0;
  for (auto _ : estado) {
    RecorreManos(kJugador, [&](const std::array<int, 5>&) {
      benchmark::DoNotOptimize(MejorJugada[kJugador]);
      ++manos;
    });
  }
  estado.SetItemsProcessed(manos);
}
BENCHMARK(EvaluaJugadaBarajaCompleta)->Unit(benchmark::kMillisecond);

// The ordinal alone: the evaluator's row of each hand's best category is
// kept beforehand and put back before each call.
void HallaNroOrdenBarajaCompleta(benchmark::State& estado) {
  LlenaTablasFijas();
  PreparaBarajaPoker(52, 0);
  struct Fila {
    int codigo;
    std::array<int, 9> items;
  };
  std::vector<Fila> filas;
  filas.reserve(2598960);
  RecorreManos(kJugador, [&](const std::array<int, 5>&) {
    const int codigo = MejorJugada[kJugador];
    filas.push_back({codigo, Jugadas[kJugador][codigo]});
  });
  std::int64_t manos = 0;
  for (auto _ : estado) {
    std::int64_t suma = 0;
    for (const Fila& fila : filas) {
      Jugadas[kJugador][fila.codigo] = fila.items;
      suma += HallaNroOrden(fila.codigo, kJugador);
    }
    benchmark::DoNotOptimize(suma);
    manos += static_cast<std::int64_t>(filas.size());
  }
  estado.SetItemsProcessed(manos);
}
BENCHMARK(HallaNroOrdenBarajaCompleta)->Unit(benchmark::kMillisecond);

void CensoDeLasDieciochoBarajas(benchmark::State& estado) {
  LlenaTablasFijas();
  std::int64_t manos = 0;
  for (auto _ : estado) {
    for (int comodines = 0; comodines <= 2; ++comodines) {
      for (int cartas = 52; cartas >= 32; cartas -= 4) {
        PreparaBarajaPoker(cartas, comodines);
        const auto cuentas = CuentaMejoresJugadas(kJugador);
        for (std::int64_t cuenta : cuentas) manos += cuenta;
        benchmark::DoNotOptimize(cuentas);
      }
    }
  }
  estado.SetItemsProcessed(manos);
}
BENCHMARK(CensoDeLasDieciochoBarajas)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
