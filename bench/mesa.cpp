// Drawing the table: a full redraw of a table in the middle of a hand, one
// frame of a card flight, the copy of the table a flight takes off with, the
// shuffle of the Black Jack shoe, and a whole flight at normal speed, whose
// wall time shows the pace (12 frames of 12 ms and the tick that ends each).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "platform/Pantalla.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "state/Configuracion.h"
#include "table/Cartas.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Reparto.h"
#include "table/Vuelo.h"
#include "tests/ImagenesPrueba.h"
#include "tests/MesaCompleta.h"

namespace {

// The table laid out at 800 x 600 with the synthetic pictures and a hand in play.
void PreparaMesa() {
  CreaMesa();
  prueba::BarajaFrancesa();
  prueba::PonImagenes();
  plataforma::PonPantallaDePrueba({800, 600});
  CalculaPosicionesMesa();
  prueba::PreparaMesaCompleta();
  prueba::DibujaMesaCompleta();
  plataforma::PonSonidoDePrueba([](int, bool) {});
}

void Termina() {
  plataforma::PonSonidoDePrueba({});
  plataforma::PonRelojDePrueba({});
  plataforma::PonPantallaDePrueba({0, 0});
}

void BM_RedibujaMesaCompleta(benchmark::State& estado) {
  PreparaMesa();
  for (auto _ : estado) {
    prueba::DibujaMesaCompleta();
    benchmark::DoNotOptimize(mesa().superficie().datos());
  }
  Termina();
}
BENCHMARK(BM_RedibujaMesaCompleta)->Unit(benchmark::kMillisecond);

void BM_RedibujaUnaMano(benchmark::State& estado) {
  PreparaMesa();
  for (auto _ : estado) {
    DibujaMano(4);
    benchmark::DoNotOptimize(mesa().superficie().datos());
  }
  Termina();
}
BENCHMARK(BM_RedibujaUnaMano)->Unit(benchmark::kMicrosecond);

// One frame as a flight draws it, without its wait: stamp, restore the
// background, move, draw the card and show the table; back and forth over a
// diagonal so that every frame moves.
void BM_FotogramaDeVuelo(benchmark::State& estado) {
  PreparaMesa();
  TomaEspejo();
  float x = 100;
  float y = 100;
  int destinoX = 560;
  int destinoY = 420;
  CalculaPasoMovimiento(100, 100, destinoX, destinoY, kPasoCarta);
  for (auto _ : estado) {
    if (x == static_cast<float>(destinoX) && y == static_cast<float>(destinoY)) {
      destinoX = destinoX == 560 ? 100 : 560;
      destinoY = destinoY == 420 ? 100 : 420;
      CalculaPasoMovimiento(static_cast<int>(x), static_cast<int>(y), destinoX, destinoY,
                            kPasoCarta);
    }
    InicioEspera = plataforma::Milisegundos();
    RestauraFondo(static_cast<int>(x), static_cast<int>(y), kAnchoCarta, kAltoCarta);
    AvanzaVuelo(x, y, destinoX, destinoY);
    DibujaCarta(mesa().superficie(), static_cast<int>(x), static_cast<int>(y), 1, 0, 0, kCaraDorso,
                0);
    mesa().ventana.refresca();
    benchmark::DoNotOptimize(mesa().superficie().datos());
  }
  InicioEspera = 0;
  Termina();
}
BENCHMARK(BM_FotogramaDeVuelo)->Unit(benchmark::kMicrosecond);

void BM_EspejoAlDespegar(benchmark::State& estado) {
  PreparaMesa();
  for (auto _ : estado) {
    TomaEspejo();
    benchmark::DoNotOptimize(mesa().Pic_Espejo.datos());
  }
  Termina();
}
BENCHMARK(BM_EspejoAlDespegar)->Unit(benchmark::kMicrosecond);

// The shoe of six decks, on a clock that moves a millisecond per reading so
// that the shuffle's pause takes no time.
void BM_MezclaZapato(benchmark::State& estado) {
  PreparaMesa();
  auto ahora = std::make_shared<std::uint32_t>(1000);
  plataforma::PonRelojDePrueba([ahora] { return ++*ahora; });
  VelocidadJuego = 100;
  CodigoJuego = kJuegoBlackJack;
  prueba::ZapatoBlackJack();
  for (auto _ : estado) {
    MezclaBaraja();
    benchmark::DoNotOptimize(Mazo.data());
  }
  VelocidadJuego = 50;
  Termina();
}
BENCHMARK(BM_MezclaZapato)->Unit(benchmark::kMicrosecond);

// A whole flight of 300 pixels at normal speed on the real clock: 12 frames
// at 13 ms each make about 156 ms, whatever the drawing costs below that.
void BM_VueloANormalVelocidad(benchmark::State& estado) {
  PreparaMesa();
  VelocidadJuego = 50;
  for (auto _ : estado) {
    MueveCarta(1, 1, 300, 100, 1, kCaraDorso, 300, 400, 1, kCaraVista, 0, {Sitio::Cartas, 4});
  }
  Termina();
}
BENCHMARK(BM_VueloANormalVelocidad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

}  // namespace
