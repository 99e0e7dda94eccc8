// Raster copies as the table paints cards: the outline mask by AND, then the
// face by XOR.
#include <benchmark/benchmark.h>

#include "platform/Superficie.h"

namespace {

void BM_CartaMascaraYCara(benchmark::State& estado) {
  plataforma::Superficie mesa(1024, 768, plataforma::RGB(0, 128, 0));
  plataforma::Superficie mascara(101, 141, plataforma::kBlanco);
  plataforma::Superficie cara(101, 141, plataforma::RGB(200, 30, 30));
  int x = 0;
  for (auto _ : estado) {
    mesa.copia(x, 300, 101, 141, mascara, 0, 0, plataforma::Operacion::Y);
    mesa.copia(x, 300, 101, 141, cara, 0, 0, plataforma::Operacion::OExclusivo);
    x = (x + 7) % 900;
  }
}
BENCHMARK(BM_CartaMascaraYCara);

}  // namespace
