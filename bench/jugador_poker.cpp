// The Póker computer player on random four-seat turns: one discard choice and
// one bet decision per iteration, each on the next of a set of turns drawn
// beforehand. Both should take well under 20 microseconds, so that the Tutor
// answers at once.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "betting/JugadorPoker.h"
#include "platform/Reloj.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Tablas.h"
#include "tests/MesaPokerAzar.h"

namespace {

std::vector<MesaPoker> TurnosAzar() {
  LlenaTablasFijas();
  ValorFicha = {0, 1, 2, 5, 10, 20, 50};
  plataforma::SiembraAleatorio(16);
  std::vector<MesaPoker> turnos;
  for (int i = 0; i < 512; ++i) turnos.push_back(MesaPokerAzar(4, false));
  return turnos;
}

template <void (*Decide)()>
void DecideSobreTurnos(benchmark::State& estado) {
  const std::vector<MesaPoker> turnos = TurnosAzar();
  std::vector<MesaPoker>::size_type siguiente = 0;
  for (auto _ : estado) {
    PonMesaPoker(turnos[siguiente]);
    siguiente = (siguiente + 1) % turnos.size();
    Decide();
    benchmark::DoNotOptimize(MarcaDescarte);
    benchmark::DoNotOptimize(ApuestaDecidida);
  }
  estado.SetItemsProcessed(estado.iterations());
}

// Putting a turn on the table alone, to be taken from the two below.
void PonTurno() {}

BENCHMARK_TEMPLATE(DecideSobreTurnos, PonTurno)->Name("PonTurnoPoker");
BENCHMARK_TEMPLATE(DecideSobreTurnos, DecideDescartePoker)->Name("DecideDescartePoker");
BENCHMARK_TEMPLATE(DecideSobreTurnos, DecideApuestaPoker)->Name("DecideApuestaPoker");

}  // namespace
