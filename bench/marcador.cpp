// The report of a long game: 5,000 complete hands of Tute at speed 100.
// Opening the report (the window made with its last page printed), turning
// to the first page (the page printed), the paper feed's own drawing (on a
// clock that moves a millisecond per reading, so that no step waits), and
// reading the saved game of those hands followed by opening its report.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Bucle.h"
#include "platform/Pantalla.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "reports/EstadoInforme.h"
#include "reports/Hoja.h"
#include "reports/Marcador.h"
#include "reports/Paginas.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "tests/ImagenesPrueba.h"

namespace {

constexpr int kManos = 5000;

// The table at 800 x 600 and a Tute game at its hand 5,001, every hand noted.
void PreparaPartidaLarga() {
  CreaMesa();
  prueba::BarajaEspanola();
  prueba::PonImagenes();
  mesa().Pic_BmpVario.cargaRecurso("BmpVario");
  plataforma::PonPantallaDePrueba({800, 600});
  CalculaPosicionesMesa();
  plataforma::PonSonidoDePrueba([](int, bool) {});
  VelocidadJuego = 100;
  CodigoJuego = kJuegoTute;
  PartidaEnCurso = true;
  NumeroMano = kManos + 1;
  for (int p = 1; p <= 4; ++p) {
    Nombres[p] = "Jugador" + std::to_string(p);
    EstadoJugador[p] = 1;
  }
  RegistroManos.assign(kManos + 1, RegistroMano{});
  for (int k = 1; k <= kManos; ++k) {
    RegistroMano& r = RegistroManos[static_cast<std::size_t>(k)];
    r.Nombre = Nombres[k % 4 + 1];
    for (int p = 1; p <= 4; ++p) {
      r.Texto1[p] = plataforma::AjustaIzquierda(std::to_string((k * p) % 120), 17);
      r.Texto2[p] = plataforma::AjustaIzquierda(p == 2 ? "Tute de Reyes" : "", 15);
      r.Cuenta[p] = p % 2;
    }
    r.Gana[k % 4 + 1][1] = 1;
  }
  ManosGanadas = {0, 1250, 1250, 1250, 1250};
}

void Termina() {
  plataforma::PonSonidoDePrueba({});
  plataforma::PonRelojDePrueba({});
  plataforma::PonPantallaDePrueba({0, 0});
  VelocidadJuego = 50;
  PartidaEnCurso = false;
}

void BM_AbreMarcadorUltimaPagina(benchmark::State& estado) {
  PreparaPartidaLarga();
  for (auto _ : estado) {
    Marcador marcador;
    benchmark::DoNotOptimize(marcador.Papel().datos());
  }
  Termina();
}
BENCHMARK(BM_AbreMarcadorUltimaPagina)->Unit(benchmark::kMillisecond);

void BM_PasaALaPrimeraPagina(benchmark::State& estado) {
  PreparaPartidaLarga();
  Marcador marcador;
  for (auto _ : estado) {
    PrimeraMano = 1;
    ImprimePagina(marcador);
    benchmark::DoNotOptimize(marcador.Papel().datos());
  }
  Termina();
}
BENCHMARK(BM_PasaALaPrimeraPagina)->Unit(benchmark::kMillisecond);

// The 191 steps of a feed on a window that shows, without their waits.
void BM_SubidaDelPapelSinEsperas(benchmark::State& estado) {
  PreparaPartidaLarga();
  auto ahora = std::make_shared<std::uint32_t>(1000);
  plataforma::PonRelojDePrueba([ahora] { return ++*ahora; });
  Marcador marcador;
  marcador.ventana.muestra();
  for (auto _ : estado) PapelSubiendo(marcador);
  marcador.ventana.cierra();
  Termina();
}
BENCHMARK(BM_SubidaDelPapelSinEsperas)->Unit(benchmark::kMillisecond);

void BM_LeePartidaGuardadaYAbreMarcador(benchmark::State& estado) {
  PreparaPartidaLarga();
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "naiperas_medicion_marcador";
  std::filesystem::create_directories(carpeta);
  CarpetaTrabajo = carpeta.string();
  // A reading error would stop on its message; none is expected.
  DesviaMensajes(
      [](const std::string&, const std::string&, int, int) { return BotonMensaje::Salir; });
  GrabaConfiguracionJuego();
  for (auto _ : estado) {
    LeeConfiguracionJuego();
    // The resumed game's hand start.
    ++NumeroMano;
    Marcador marcador;
    benchmark::DoNotOptimize(marcador.Papel().datos());
  }
  DesviaMensajes({});
  std::filesystem::remove_all(carpeta);
  Termina();
}
BENCHMARK(BM_LeePartidaGuardadaYAbreMarcador)->Unit(benchmark::kMillisecond);

}  // namespace
