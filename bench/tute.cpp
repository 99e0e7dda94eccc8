// The end-game search and the Tute and Brisca card choices that read it, in
// their worst cases: every card always playable (each seat holds a suit
// nobody else holds and no trump), so the search meets (n!) to the power of
// the seats leaves.
#include <benchmark/benchmark.h>

#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "tricks/EleccionBrisca.h"
#include "tricks/EleccionTute.h"
#include "tricks/Simulacion.h"

namespace {

// `jugadores` seats with `cartas` cards each, seat p all of suit p and
// Bastos trumps: nobody can follow another seat's suit, and a seat holding
// trumps holds nothing else, so every card is always playable. The talon is
// spent, so the search runs to the hand's end.
void PreparaPeorCaso(int codigo, int jugadores, int cartas) {
  ReiniciaEstado();
  ReiniciaEstadoBazas();
  CodigoJuego = codigo;
  NumJugadores = jugadores;
  ModalidadJuego = 1;
  PasoSentido = 1;
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = p <= jugadores ? 1 : 2;
    NivelJuego[p] = 100;
    CaracterJugador[p] = 2;
  }
  PreparaBaraja();
  const int numeros[] = {1, 3, 12, 11, 10};
  for (int p = 1; p <= jugadores; ++p) {
    for (int k = 1; k <= cartas; ++k) {
      Cartas[p][1][k][kCampoPalo] = p;
      Cartas[p][1][k][kCampoNumero] = numeros[k - 1];
    }
    NumCartas[p][1] = cartas;
  }
  PaloTriunfo = 4;
  CartasRestantes = 0;
  ObligacionesActivas = codigo == kJuegoTute;
  SaleBaza = 1;
  JugadorActual = 1;
  JugadasEnRonda = 1;
  SimulacionHecha = true;
  Azar = 0.5F;
}

void BusquedaYEleccion(benchmark::State& estado) {
  const int jugadores = static_cast<int>(estado.range(0));
  PreparaPeorCaso(kJuegoTute, jugadores, 7 - jugadores);
  for (auto _ : estado) {
    SimulaFinalMano();
    EligeCartaTute();
    benchmark::DoNotOptimize(CartaElegida);
  }
}
BENCHMARK(BusquedaYEleccion)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Brisca runs the search at every trick whose leader holds more than one
// card: its worst is four seats with three cards each once the talon is spent.
void BusquedaYEleccionBrisca(benchmark::State& estado) {
  PreparaPeorCaso(kJuegoBrisca, 4, 3);
  for (auto _ : estado) {
    SimulaFinalMano();
    EligeCartaBrisca();
    benchmark::DoNotOptimize(CartaElegida);
  }
}
BENCHMARK(BusquedaYEleccionBrisca)->Unit(benchmark::kMillisecond);

}  // namespace
