// The history and statistics windows: a history of 10,000 finished games
// opened to its first page, its rankings with 200 players and 100 pairs,
// and each game's statistics page printed and framed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "betting/Recuento.h"
#include "platform/Ficheros.h"
#include "platform/Pantalla.h"
#include "platform/Sonido.h"
#include "platform/Texto.h"
#include "reports/Estadis.h"
#include "reports/Historic.h"
#include "reports/PaginaEstadis.h"
#include "reports/Totales.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Tablas.h"
#include "table/Geometria.h"
#include "table/Historico.h"
#include "table/Mesa.h"
#include "tests/ImagenesPrueba.h"

namespace {

constexpr int kPartidas = 10000;

// Shared setup for the benchmarks here: the table, test pictures, an 800 x 600 test screen, a
// sound hook that does nothing, and the fixed tables. Table positions are calculated after the
// test screen is set.
void PreparaMesa() {
  CreaMesa();
  prueba::PonImagenes();
  mesa().Pic_BmpVario.cargaRecurso("BmpVario");
  plataforma::PonPantallaDePrueba({800, 600});
  CalculaPosicionesMesa();
  plataforma::PonSonidoDePrueba([](int, bool) {});
  LlenaTablasFijas();
}

// A Tute history of 10,000 games in a folder of its own: 200 players, half
// the games in pairs among 100 pairs.
std::filesystem::path PreparaHistorico() {
  // The folder name is fixed, so a run overwrites the file a previous run left; each benchmark
  // removes the folder after its loop.
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "naiperas_medicion_historico";
  std::filesystem::create_directories(carpeta);
  CarpetaTrabajo = carpeta.string();
  CodigoJuego = kJuegoTute;
  std::string bytes;
  for (int k = 0; k < kPartidas; ++k) {
    // The first field steps every 500 games, so 10,000 games take 20 values; the other fields
    // cycle with periods 12, 28, 24 and 60.
    const plataforma::FechaHora fecha{2000 + k / 500, 1 + k % 12, 1 + k % 28, k % 24, k % 60, 0};
    const std::string a = "J" + std::to_string(k % 200);
    // Players run from J0 to J199; for k = 199 the game is J199 against J0.
    const std::string b = "J" + std::to_string((k + 1) % 200);
    const bool parejas = k % 2 == 0;
    // Even games are pairs: for k = 37 the pair J74 and J75 faces J37 and J38. Odd games set one
    // player against the next.
    const std::string registro =
        parejas
            ? FormaRegistroHistorico(
                  fecha, {"J" + std::to_string(k % 100 * 2), "J" + std::to_string(k % 100 * 2 + 1)},
                  {k % 7}, {a, b}, {k % 5}, true)
            : FormaRegistroHistorico(fecha, {a}, {k % 9}, {b}, {1}, false);
    // Each record is converted to Windows-1252 and ended by CRLF, and the whole file is written
    // once after the loop.
    bytes += plataforma::ACp1252(registro) + "\r\n";
  }
  plataforma::EscribeFichero((carpeta / NombreFicheroHistorico(kJuegoTute)).string(), bytes);
  return carpeta;
}

void BM_HistoricoPrimeraPagina(benchmark::State& estado) {
  PreparaMesa();
  const std::filesystem::path carpeta = PreparaHistorico();
  for (auto _ : estado) {
    // A new window is built on each iteration, so the time covers the whole construction.
    Historic historico;
    benchmark::DoNotOptimize(historico.Pic_Carpeta.superficie().datos());
  }
  // After timing, the folder is removed and the sound hook set in PreparaMesa is cleared.
  std::filesystem::remove_all(carpeta);
  plataforma::PonSonidoDePrueba({});
}
BENCHMARK(BM_HistoricoPrimeraPagina)->Unit(benchmark::kMillisecond);

void BM_HistoricoResumenes(benchmark::State& estado) {
  PreparaMesa();
  const std::filesystem::path carpeta = PreparaHistorico();
  // The window is built once outside the loop, so only the rankings are timed.
  Historic historico;
  for (auto _ : estado) {
    // The button is used once per window: the rankings and their first page.
    historico.Pic_BotHisTt.muestra();
    historico.Pic_BotHisTt_MouseDown();
    benchmark::DoNotOptimize(historico.Totales().data());
  }
  std::filesystem::remove_all(carpeta);
  plataforma::PonSonidoDePrueba({});
}
BENCHMARK(BM_HistoricoResumenes)->Unit(benchmark::kMillisecond);

// The state of a hand well under way for each game.
void PreparaJuego(int codigo) {
  CodigoJuego = codigo;
  PreparaBaraja();
  for (int p = 1; p <= 4; ++p) {
    Nombres[p] = "Jugador" + std::to_string(p);
    EstadoJugador[p] = 1;
  }
  NumJugadores = 4;
  ManoEnCurso = true;
  JugadorMano = 1;
  JugadorBanca = 2;
  JugadorActual = 3;
  SerieActual = 1;
  // The per-seat arrays are indexed from 1, with slot 0 unused, as these five-element initialisers
  // show.
  ControlJuego = {0, 1, 1, 2, 1};
  NumCartas = {};
  NumSeries = {0, 1, 1, 1, 1};
  // Writes the cards face up from slot 1 and sets the count, so a second call for the same seat
  // and series replaces the first.
  const auto pon = [](int j, int s, std::vector<std::pair<int, int>> cartas) {
    for (std::size_t k = 0; k < cartas.size(); ++k) {
      Cartas[j][s][k + 1][kCampoPalo] = cartas[k].first;
      Cartas[j][s][k + 1][kCampoNumero] = cartas[k].second;
      Cartas[j][s][k + 1][kCampoCara] = kCaraVista;
    }
    NumCartas[j][s] = static_cast<int>(cartas.size());
  };
  switch (codigo) {
    case kJuegoPoker:
      Fase = 3;
      pon(3, 1, {{1, 9}, {1, 10}, {1, 11}, {1, 12}, {3, 12}});
      {
        // At most kMaxFrecuencias discard frequencies for seat 3 are copied, from index 1. The
        // hand is then laid again, so seat 3 holds those five cards after the calculation.
        const std::vector<FrecuenciaDescarte> f = CalculaFrecuenciasDescarte(3);
        for (std::size_t i = 0; i < f.size() && i < kMaxFrecuencias; ++i) {
          FrecuenciasDescarte[i + 1] = f[i];
        }
      }
      pon(3, 1, {{1, 9}, {1, 10}, {1, 11}, {1, 12}, {3, 12}});
      break;
    case kJuegoBlackJack:
    case kJuegoSieteYMedia:
      pon(2, 1, {{1, 6}, {2, 10}});
      pon(3, 1, {{1, 8}, {2, 8}});
      pon(4, 1, {{3, 1}, {4, 6}});
      pon(1, 1, {{3, 2}});
      break;
    default:
      // Twenty tricks or vueltas played, every card named in the grid.
      NumeroBaza = 10;
      for (int t = 1; t <= 10; ++t) {
        for (int j = 1; j <= 4; ++j) {
          const int palo = j;
          // Numbers run 1 to 7, then 10 to 12: t = 8 gives 10 and t = 10 gives 12.
          const int numero = t <= 7 ? t : t + 2;
          Bazas[t][j][1] = palo;
          Bazas[t][j][2] = numero;
          Bazas[t][j][3] = j == 1 ? 1 : 0;
          // CartasVistas keeps the seat number for each of the 40 cards placed.
          CartasVistas[palo][numero] = j;
        }
      }
      break;
  }
}

void BM_PaginaEstadisticas(benchmark::State& estado) {
  PreparaMesa();
  // The argument is a game code from the list below, so each of the six games is timed on its own.
  const int codigo = static_cast<int>(estado.range(0));
  PreparaJuego(codigo);
  for (auto _ : estado) {
    // The page is constructed on each iteration, so the timing includes the full page.
    Estadis estadis;
    benchmark::DoNotOptimize(estadis.Texto.superficie().datos());
  }
  plataforma::PonSonidoDePrueba({});
}
BENCHMARK(BM_PaginaEstadisticas)
    ->Arg(kJuegoPoker)
    ->Arg(kJuegoBlackJack)
    ->Arg(kJuegoTute)
    ->Arg(kJuegoBrisca)
    ->Arg(kJuegoSieteYMedia)
    ->Arg(kJuegoCinquillo)
    ->Unit(benchmark::kMillisecond);

}  // namespace
