// Whole games played headless by four computer seats at full speed, as the
// tests and the soak commands play them: hands per second (items per second)
// on one core. Target for Póker: at least 200.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "state/Configuracion.h"
#include "state/Estado.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

void ManosSinVer(benchmark::State& estado, int codigo) {
  automatica::MesaAutomatica mesa(std::filesystem::temp_directory_path() /
                                  ("naiperas_mediciones_aguante_" + std::to_string(getpid())));
  std::uint64_t semilla = 1;
  std::int64_t manos = 0;
  for (auto _ : estado) {
    automatica::Partida partida;
    partida.codigo = codigo;
    partida.semilla = semilla++;
    partida.ajustes = [] {
      for (int p = 1; p <= 4; ++p) {
        EstadoJugador[p] = 1;
        NivelJuego[p] = 25 * p;
        CaracterJugador[p] = 1 + p % 3;
      }
      NumJugadores = 4;
      RestoInicial = 200;
      ApuestaMaxima = 25;
      PausaEntreJugadas = false;
    };
    manos += automatica::JuegaPartida(partida).manos;
  }
  estado.SetItemsProcessed(manos);
}

void PartidasDePoker(benchmark::State& estado) {
  ManosSinVer(estado, kJuegoPoker);
}
BENCHMARK(PartidasDePoker)->Unit(benchmark::kMillisecond)->Iterations(10);

void PartidasDeSieteYMedia(benchmark::State& estado) {
  ManosSinVer(estado, kJuegoSieteYMedia);
}
BENCHMARK(PartidasDeSieteYMedia)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
