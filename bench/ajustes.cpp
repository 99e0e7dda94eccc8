// Drawing the settings windows: a whole seats window (four panels, eleven
// selectors, five knobs) and a whole rules window of Póker, the widest, each
// to stay well under 5 ms.
#include <benchmark/benchmark.h>

#include "platform/Pantalla.h"
#include "shell/Normas.h"
#include "shell/Personal.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Tablas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

namespace {

// Prepares both settings windows with Póker's settings, all four seats active with levels 25, 50,
// 75 and 100 and the rule switches on, on an 800 by 600 test screen set before the table positions
// are computed.
void PreparaAjustes(int juego) {
  CreaMesa();
  mesa().Pic_BmpVario.cargaRecurso("BmpVario");
  plataforma::PonPantallaDePrueba({800, 600});
  CalculaPosicionesMesa();
  LlenaTablasFijas();
  CodigoJuego = juego;
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = 1;
    VisibilidadCartas[p] = 2;
    ControlJuego[p] = 1;
    CaracterJugador[p] = 2;
    NivelJuego[p] = 25 * p;
    Nombres[p] = "Jugador" + std::to_string(p);
  }
  SentidoJuego = 1;
  VentanaInformacion = 1;
  SistemaReparto = 1;
  LeyApertura = 1;
  ComodinesEnJuego = 1;
  CartasEnBaraja = 1;
  RestoInicial = 200;
  ApuestaSalida = 5;
  ApuestaMaxima = 100;
}

void BM_DibujaPersonal(benchmark::State& estado) {
  PreparaAjustes(kJuegoPoker);
  Personal ventana;
  // Form_Load runs once, outside the timed loop, so only the repeated drawing is measured.
  ventana.Form_Load();
  for (auto _ : estado) {
    ventana.DibujaPersonal();
    // Touching the window's pixel data keeps the compiler from dropping the draw as unused work.
    benchmark::DoNotOptimize(ventana.ventana.superficie().datos());
  }
  // A 0 by 0 test screen is put back afterwards, so later benchmarks do not inherit the 800 by 600
  // one.
  plataforma::PonPantallaDePrueba({0, 0});
}
BENCHMARK(BM_DibujaPersonal)->Unit(benchmark::kMillisecond);

void BM_DibujaNormas(benchmark::State& estado) {
  PreparaAjustes(kJuegoPoker);
  Normas ventana;
  ventana.Form_Load();
  for (auto _ : estado) {
    ventana.DibujaNormas();
    benchmark::DoNotOptimize(ventana.ventana.superficie().datos());
  }
  plataforma::PonPantallaDePrueba({0, 0});
}
BENCHMARK(BM_DibujaNormas)->Unit(benchmark::kMillisecond);

}  // namespace
