// The Tutor's advice in Black Jack and Siete y media, its own work only: the
// decision at level 100, the label and button drawn and blinked, the state
// given back. The pauses are left out (full speed on a clock that jumps), so
// what is measured is what the user would wait for beyond the blinks' pace;
// each should stay well under 10 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "betting/ReglasBlackJack.h"
#include "betting/RepartoFichas.h"
#include "platform/Pantalla.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "shell/Tutor.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "tests/ImagenesPrueba.h"

namespace {

// The table at 800 x 600 with the synthetic pictures, seat 4 the user's in
// a hand against the bank at seat 2, a wait open.
void PreparaMesa(int codigo) {
  CreaMesa();
  if (codigo == kJuegoSieteYMedia) {
    prueba::BarajaEspanola();
  } else {
    prueba::BarajaFrancesa();
  }
  prueba::PonImagenes();
  plataforma::PonPantallaDePrueba({800, 600});
  CalculaPosicionesMesa();
  CodigoJuego = codigo;
  PreparaBaraja();
  plataforma::PonSonidoDePrueba([](int, bool) {});
  auto reloj = std::make_shared<std::uint32_t>(1000);
  plataforma::PonRelojDePrueba([reloj] { return *reloj += 1000; });
  VelocidadJuego = 100;
  Sonido = true;
  ValorFicha = {0, 1, 2, 5, 10, 20, 50};
  Orientacion = {1, 2, 3, 4, 1};
  RestoInicial = 100;
  ApuestaMaxima = 20;
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = 1;
    VisibilidadCartas[p] = 2;
    ControlJuego[p] = 1;
    NumSeries[p] = 1;
    NivelJuego[p] = 0;
    CaracterJugador[p] = kMedio;
    RepartirFichasJugador(p, 500);
  }
  ControlJuego[4] = 2;
  JugadorBanca = 2;
  JugadorActual = 4;
  SerieActual = SerieEnJuego = 1;
  PartidaEnCurso = ManoEnCurso = true;
  Cartas = {};
  NumCartas = {};
  Cartas[2][1][1] = {0, 2, 6, kCaraVista, 0, 0};
  NumCartas[2][1] = 1;
}

void Termina() {
  PartidaEnCurso = ManoEnCurso = EsperandoUsuario = false;
  plataforma::PonSonidoDePrueba({});
  plataforma::PonRelojDePrueba({});
  plataforma::PonPantallaDePrueba({0, 0});
  ReiniciaBaraja();
}

// Series 1 of seat 4: cards by number, the ones in `tapadas` dealt face down.
void Serie(const std::vector<int>& numeros, const std::vector<bool>& tapadas = {}) {
  Cartas[4][1] = {};
  int k = 0;
  for (int n : numeros) {
    ++k;
    const bool tapada = static_cast<std::size_t>(k) <= tapadas.size() && tapadas[k - 1];
    Cartas[4][1][k] = {0, 1 + k % 4, n, kCaraVista, 0, tapada ? 1 : 0};
  }
  NumCartas[4][1] = k;
}

// One press of the Tutor on the turn as laid out; the label is given back
// its text so that every press blinks it alike.
void Aconseja(benchmark::State& estado) {
  for (auto _ : estado) {
    TextoMano[4][1].clear();
    EsperandoUsuario = true;
    AconsejaJugada();
    benchmark::DoNotOptimize(mesa().superficie().datos());
  }
}

// The bet: "Apostar n" blinking green.
void BM_TutorBlackJackApuesta(benchmark::State& estado) {
  PreparaMesa(kJuegoBlackJack);
  Fase = 2;
  Azar = 0.5F;
  Aconseja(estado);
  Termina();
}
BENCHMARK(BM_TutorBlackJackApuesta)->Unit(benchmark::kMillisecond);

// The play: a pair of 8s with every offer open; the bank's card an As asks
// for insurance, so that each decision of the decider is taken.
void BM_TutorBlackJackJugada(benchmark::State& estado) {
  PreparaMesa(kJuegoBlackJack);
  Fase = 4;
  Cartas[2][1][1][kCampoNumero] = 1;
  Serie({8, 8});
  Apuestas[4][1][2] = 10;
  SeguroPosible = SeguroOfrecido(4);
  AbrirPosible = AbrirOfrecido(4, 1);
  Azar = 0.5F;
  Aconseja(estado);
  Termina();
}
BENCHMARK(BM_TutorBlackJackJugada)->Unit(benchmark::kMillisecond);

// The bet on a first card Cuatro whose change is offered.
void BM_TutorSieteApuesta(benchmark::State& estado) {
  PreparaMesa(kJuegoSieteYMedia);
  Fase = 2;
  RondaApuestas = true;
  Serie({4}, {true});
  CambioCuatroPosible = true;
  Azar = 0.5F;
  Aconseja(estado);
  Termina();
}
BENCHMARK(BM_TutorSieteApuesta)->Unit(benchmark::kMillisecond);

// The play with the face-down card shown while " Carta" blinks: the most
// drawing of the Siete y media advice.
void BM_TutorSieteJugada(benchmark::State& estado) {
  PreparaMesa(kJuegoSieteYMedia);
  Fase = 4;
  Serie({1, 2}, {true, false});
  Mazo[1][1] = 1;
  Mazo[1][2] = 3;
  SiguienteCarta = 1;
  CartasRestantes = 1;
  Azar = 0.5F;
  Aconseja(estado);
  Termina();
}
BENCHMARK(BM_TutorSieteJugada)->Unit(benchmark::kMillisecond);

}  // namespace
