// The table's input: a pointer move with nothing carried, one while a grid
// card or a hand card is carried, and the drop of a hand card with the
// redraw of the hands, on the small and a large screen. A move is meant to
// stay well under a millisecond and a drop under five.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "platform/Pantalla.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "table/Arrastre.h"
#include "table/Cartas.h"
#include "table/Entrada.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Opciones.h"
#include "table/Reparto.h"
#include "tests/ImagenesPrueba.h"

namespace {

using Tipo = plataforma::Ventana::TipoRaton;

// The user's Póker turn on a table of the given size, five cards a seat.
void PreparaMesa(const benchmark::State& estado) {
  CreaMesa();
  ReiniciaEstado();
  ReiniciaEstadoBazas();
  ReiniciaEntrada();
  ReiniciaOpciones();
  ReiniciaArrastre();
  prueba::BarajaFrancesa();
  prueba::PonImagenes();
  plataforma::PonPantallaDePrueba(
      {static_cast<int>(estado.range(0)), static_cast<int>(estado.range(1))});
  CalculaPosicionesMesa();
  plataforma::PonSonidoDePrueba([](int, bool) {});
  auto reloj = std::make_shared<std::uint32_t>(1000);
  plataforma::PonRelojDePrueba([reloj] { return ++*reloj; });
  VelocidadJuego = 100;
  Orientacion = {1, 2, 3, 4, 1};
  CodigoJuego = kJuegoPoker;
  PartidaEnCurso = ManoEnCurso = EsperandoUsuario = EligiendoCartas = true;
  JugadorActual = 4;
  SerieActual = SerieEnJuego = 1;
  MaxCartasMano = 5;
  AltoMiniCarta = 38;
  CartasImagen = 52;
  for (int p = 1; p <= 4; ++p) {
    ControlJuego[p] = p == 4 ? 2 : 1;
    EstadoJugador[p] = NumSeries[p] = 1;
    VisibilidadCartas[p] = 2;
    for (int k = 1; k <= 5; ++k) Cartas[p][1][k] = {0, k % 4 + 1, k, kCaraVista, 2, 0};
    NumCartas[p][1] = 5;
    DibujaMano(p);
  }
}

void Termina() {
  RepartoManual = OrdenManual = PartidaEnCurso = false;
  plataforma::PonSonidoDePrueba({});
  plataforma::PonRelojDePrueba({});
  plataforma::PonPantallaDePrueba({0, 0});
}

// The middle of the visible part of seat 4's card k.
void SobreCarta(int k, int& x, int& y) {
  PosicionCarta(4, k, NumCartas[4][1]);
  x = CartaX + 8;
  y = CartaY + 70;
}

void Mueve(int x, int y) {
  mesa().ventana.simulaRaton(Tipo::Mover, x, y);
}

// Between a card and the middle of the table: the cursor changes every time.
void BM_MovimientoSinArrastre(benchmark::State& estado) {
  PreparaMesa(estado);
  int x = 0;
  int y = 0;
  SobreCarta(2, x, y);
  bool enCarta = false;
  for (auto _ : estado) {
    enCarta = !enCarta;
    if (enCarta) {
      Mueve(x, y);
    } else {
      Mueve(CentroMesaX, CentroMesaY);
    }
    benchmark::DoNotOptimize(CursorActual);
  }
  Termina();
}
BENCHMARK(BM_MovimientoSinArrastre)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

// A grid card carried back and forth over the middle of the table.
void BM_MovimientoArrastreRejilla(benchmark::State& estado) {
  PreparaMesa(estado);
  RepartoManual = true;
  FilasRejilla = 4;
  RejillaX = CentroMesaX - 188;
  RejillaY = CentroMesaY - 80;
  for (int fila = 1; fila <= 4; ++fila) {
    for (int columna = 1; columna <= 13; ++columna) CartaEnRejilla[fila][columna] = true;
  }
  const int x = RejillaX + 13;
  const int y = RejillaY + 19;
  Mueve(x, y);
  mesa().ventana.simulaRaton(Tipo::Pulsar, x, y);
  int paso = 0;
  for (auto _ : estado) {
    paso = (paso + 1) % 40;
    Mueve(x + paso, y - 60);
    benchmark::DoNotOptimize(mesa().Pic_Mover.x());
  }
  mesa().ventana.simulaRaton(Tipo::Soltar, x, y);
  Termina();
}
BENCHMARK(BM_MovimientoArrastreRejilla)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

// A hand card carried along its hand.
void BM_MovimientoArrastreMano(benchmark::State& estado) {
  PreparaMesa(estado);
  OrdenManual = true;
  int x = 0;
  int y = 0;
  SobreCarta(1, x, y);
  Mueve(x, y);
  mesa().ventana.simulaRaton(Tipo::Pulsar, x, y);
  int paso = 0;
  for (auto _ : estado) {
    paso = (paso + 1) % 150;
    Mueve(x + paso, y);
    benchmark::DoNotOptimize(mesa().Pic_Mover.x());
  }
  mesa().ventana.simulaRaton(Tipo::Soltar, x, y);
  Termina();
}
BENCHMARK(BM_MovimientoArrastreMano)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

// The drop of a hand card after the next one: the cards move and every hand
// is drawn again. The press that takes the card is left out of the time.
void BM_SoltarConRedibujo(benchmark::State& estado) {
  PreparaMesa(estado);
  OrdenManual = true;
  for (auto _ : estado) {
    estado.PauseTiming();
    int x = 0;
    int y = 0;
    SobreCarta(2, x, y);
    Mueve(x, y);
    mesa().ventana.simulaRaton(Tipo::Pulsar, x, y);
    SobreCarta(3, x, y);
    Mueve(x + 2, y + 16);
    estado.ResumeTiming();
    mesa().ventana.simulaRaton(Tipo::Soltar, x + 2, y + 16);
    benchmark::DoNotOptimize(Cartas[4][1][3][kCampoNumero]);
  }
  Termina();
}
BENCHMARK(BM_SoltarConRedibujo)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
