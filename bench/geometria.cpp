// Turning the French deck picture for the three other orientations, as every
// game start does: one pixel pass for the quarter turn and two flipped copies.
#include <benchmark/benchmark.h>

#include "platform/Superficie.h"
#include "state/Tabla.h"
#include "table/Geometria.h"

namespace {

void BM_GiraBarajaFrancesa(benchmark::State& estado) {
  Tabla<plataforma::Superficie, 5> baraja;
  baraja[1] = plataforma::Superficie(1313, 564, plataforma::RGB(200, 30, 30));
  baraja[2] = plataforma::Superficie(564, 1313);
  baraja[3] = plataforma::Superficie(1313, 564);
  baraja[4] = plataforma::Superficie(564, 1313);
  for (auto _ : estado) {
    GiraImagen(baraja, true);
    benchmark::DoNotOptimize(baraja[4].datos());
  }
}
BENCHMARK(BM_GiraBarajaFrancesa)->Unit(benchmark::kMillisecond);

}  // namespace
