// What taking things off the table costs: the erase of a small box (the four
// stake amounts), of the four seat zones, one hand redrawn, the whole table
// redrawn, and the deal grid drawn again and taken away. Each stands beside a
// plain copy of the same pixels (Superficie::copia from a picture of the
// table's size) in the same run, so that their ratio says what an erase costs
// whatever the machine: an erase is meant to stay within five such copies.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Pantalla.h"
#include "platform/Sonido.h"
#include "platform/Superficie.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "table/Cartas.h"
#include "table/Dibujo.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/PiezasMesa.h"
#include "table/Reparto.h"
#include "tests/ImagenesPrueba.h"
#include "tests/MesaCompleta.h"

namespace {

// The full Póker table of the picture test on a screen of the given size,
// with an amount staked beside each seat's stake spot.
void PreparaMesa(int ancho, int alto) {
  CreaMesa();
  prueba::BarajaFrancesa();
  prueba::PonImagenes();
  plataforma::PonPantallaDePrueba({ancho, alto});
  CalculaPosicionesMesa();
  prueba::PreparaMesaCompleta();
  VaciaMesa();
  prueba::DibujaMesaCompleta();
  for (int p = 1; p <= 4; ++p) DibujaImporteApuesta(p, std::to_string(5 * p));
  plataforma::PonSonidoDePrueba([](int, bool) {});
}

void PreparaMesa(const benchmark::State& estado) {
  PreparaMesa(static_cast<int>(estado.range(0)), static_cast<int>(estado.range(1)));
}

void Termina() {
  VaciaMesa();
  plataforma::PonSonidoDePrueba({});
  plataforma::PonPantallaDePrueba({0, 0});
}

// The four stake amount boxes, as DibujaImporteApuesta lays them.
std::vector<Caja> CajasImportes() {
  std::vector<Caja> cajas;
  for (const Pieza& p : PiezasEnLaMesa()) {
    if (p.clave.sitio == Sitio::ImporteApuesta) cajas.push_back(p.caja);
  }
  return cajas;
}

std::vector<Caja> ZonasAsientos() {
  std::vector<Caja> zonas;
  for (int p = 1; p <= 4; ++p) {
    zonas.push_back({ZonaIzq[p], ZonaSup[p], ZonaDer[p] - ZonaIzq[p], ZonaInf[p] - ZonaSup[p]});
  }
  return zonas;
}

// The boxes, far edges included, copied onto the table from a picture of
// its size: the plain copy each erase is set against.
void CopiaCajas(benchmark::State& estado, const std::vector<Caja>& cajas) {
  plataforma::Superficie& tapete = mesa().superficie();
  const plataforma::Superficie origen = tapete;
  for (auto _ : estado) {
    for (const Caja& c : cajas) tapete.copia(c.x, c.y, c.ancho + 1, c.alto + 1, origen, c.x, c.y);
    benchmark::DoNotOptimize(tapete.datos());
  }
}

void BorraCajas(benchmark::State& estado, const std::vector<Caja>& cajas) {
  for (auto _ : estado) {
    for (const Caja& c : cajas) BorraZona(c.x, c.y, c.ancho, c.alto);
    benchmark::DoNotOptimize(mesa().superficie().datos());
  }
}

void BM_BorraImportesApuesta(benchmark::State& estado) {
  PreparaMesa(estado);
  BorraCajas(estado, CajasImportes());
  Termina();
}
BENCHMARK(BM_BorraImportesApuesta)->Args({800, 600})->Unit(benchmark::kMicrosecond);

void BM_CopiaImportesApuesta(benchmark::State& estado) {
  PreparaMesa(estado);
  CopiaCajas(estado, CajasImportes());
  Termina();
}
BENCHMARK(BM_CopiaImportesApuesta)->Args({800, 600})->Unit(benchmark::kMicrosecond);

void BM_BorraZonasAsientos(benchmark::State& estado) {
  PreparaMesa(estado);
  BorraCajas(estado, ZonasAsientos());
  Termina();
}
BENCHMARK(BM_BorraZonasAsientos)->Args({800, 600})->Unit(benchmark::kMicrosecond);

void BM_CopiaZonasAsientos(benchmark::State& estado) {
  PreparaMesa(estado);
  CopiaCajas(estado, ZonasAsientos());
  Termina();
}
BENCHMARK(BM_CopiaZonasAsientos)->Args({800, 600})->Unit(benchmark::kMicrosecond);

// The bottom seat's hand, its label and its stake drawn again, as a play does.
void BM_ManoRedibujada(benchmark::State& estado) {
  PreparaMesa(estado);
  for (auto _ : estado) {
    DibujaMano(4);
    benchmark::DoNotOptimize(mesa().superficie().datos());
  }
  Termina();
}
BENCHMARK(BM_ManoRedibujada)->Args({800, 600})->Unit(benchmark::kMicrosecond);

void BM_CopiaZonaMano(benchmark::State& estado) {
  PreparaMesa(estado);
  CopiaCajas(estado, {ZonasAsientos()[3]});
  Termina();
}
BENCHMARK(BM_CopiaZonaMano)->Args({800, 600})->Unit(benchmark::kMicrosecond);

void BM_MesaRedibujada(benchmark::State& estado) {
  PreparaMesa(estado);
  for (auto _ : estado) {
    prueba::DibujaMesaCompleta();
    benchmark::DoNotOptimize(mesa().superficie().datos());
  }
  Termina();
}
BENCHMARK(BM_MesaRedibujada)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void BM_CopiaMesa(benchmark::State& estado) {
  PreparaMesa(estado);
  const plataforma::Superficie& tapete = mesa().superficie();
  CopiaCajas(estado, {{0, 0, tapete.ancho() - 1, tapete.alto() - 1}});
  Termina();
}
BENCHMARK(BM_CopiaMesa)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The deal grid of 52 miniatures in the middle of a table with the names only,
// as the deal by hand lays it.
void PreparaRejilla(const benchmark::State& estado) {
  PreparaMesa(estado);
  VaciaMesa();
  DibujaNombres();
  AltoMiniCarta = 38;
  FilasRejilla = 4;
  RejillaX = CentroMesaX - 13 * kAnchoCeldaRejilla / 2;
  RejillaY = CentroMesaY - (AltoMiniCarta + 2) * FilasRejilla / 2;
}

void PonRejilla() {
  for (int fila = 1; fila <= 4; ++fila) {
    for (int columna = 1; columna <= 13; ++columna) {
      int c = columna;
      DibujaMiniCarta(mesa(), fila, c);
    }
  }
}

Caja CajaRejilla() {
  return {RejillaX, RejillaY, 13 * kAnchoCeldaRejilla - 1, (AltoMiniCarta + 2) * FilasRejilla - 1};
}

void BM_RejillaOtraVez(benchmark::State& estado) {
  PreparaRejilla(estado);
  PonRejilla();
  for (auto _ : estado) {
    PonRejilla();
    benchmark::DoNotOptimize(mesa().superficie().datos());
  }
  Termina();
}
BENCHMARK(BM_RejillaOtraVez)->Args({800, 600})->Unit(benchmark::kMicrosecond);

void BM_RejillaQuitada(benchmark::State& estado) {
  PreparaRejilla(estado);
  for (auto _ : estado) {
    estado.PauseTiming();
    PonRejilla();
    estado.ResumeTiming();
    QuitaPiezas(Sitio::Rejilla);
    benchmark::DoNotOptimize(mesa().superficie().datos());
  }
  Termina();
}
BENCHMARK(BM_RejillaQuitada)->Args({800, 600})->Unit(benchmark::kMicrosecond);

void BM_CopiaRejilla(benchmark::State& estado) {
  PreparaRejilla(estado);
  PonRejilla();
  CopiaCajas(estado, {CajaRejilla()});
  Termina();
}
BENCHMARK(BM_CopiaRejilla)->Args({800, 600})->Unit(benchmark::kMicrosecond);

}  // namespace
