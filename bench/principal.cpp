// Benchmark entry: a headless application, then every benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/Bucle.h"

int main(int argc, char** argv) {
  // The offscreen platform is requested before the application starts; the final 0 keeps any value
  // the environment already sets.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plataforma::IniciaAplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
