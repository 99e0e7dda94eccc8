// A long run of Póker at full speed with four computer seats: games one
// after another, seeded, until the hands asked for have been played. At
// every wait the chips on the table must add up to what the seats started
// with and the pot must hold exactly the stakes; the run stops at the first
// hand where they do not. Prints the hands played per second of the
// processor's time (one core, whatever else the machine runs) and of the
// clock's. A command run by hand, not a benchmark:
//
//   naiperas_aguante_poker [manos] [semilla]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/Bucle.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "table/Fichas.h"
#include "tests/automatica/PartidaAutomatica.h"

int main(int argc, char** argv) {
  const int manos = argc > 1 ? std::atoi(argv[1]) : 10000;
  const std::uint64_t semilla = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  if (manos < 1) {
    std::fprintf(stderr, "uso: %s [manos] [semilla]\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plataforma::IniciaAplicacion(argc, argv);
  automatica::MesaAutomatica mesa(std::filesystem::temp_directory_path() /
                                  ("naiperas_aguante_poker_" + std::to_string(getpid())));

  constexpr int kResto = 200;
  int jugadas = 0;
  int partidas = 0;
  int terminadas = 0;
  std::string fallo;
  const auto inicio = std::chrono::steady_clock::now();
  const std::clock_t inicioProcesador = std::clock();
  while (jugadas < manos && fallo.empty()) {
    automatica::Partida partida;
    partida.codigo = kJuegoPoker;
    partida.semilla = semilla + static_cast<std::uint64_t>(partidas);
    const int variante = partidas % 3;
    partida.ajustes = [variante] {
      for (int p = 1; p <= 4; ++p) {
        EstadoJugador[p] = 1;
        NivelJuego[p] = 25 * p;
        CaracterJugador[p] = 1 + (p + variante) % 3;
      }
      NumJugadores = 4;
      ComodinesEnJuego = 1 + variante;
      RestoInicial = kResto;
      ApuestaMaxima = 25;
      PausaEntreJugadas = false;
    };
    partida.enCadaEspera = [&fallo] {
      int fondos = 0;
      int apostado = 0;
      for (int p = 0; p <= 4; ++p) fondos += ValorFichas(p);
      for (int p = 1; p <= 4; ++p) apostado += ApuestaTotal(p, 1);
      if (fondos != 4 * kResto || ValorFichas(0) != apostado) {
        fallo = "mano " + std::to_string(NumeroMano) + ": fondos " + std::to_string(fondos) +
                ", bote " + std::to_string(ValorFichas(0)) + ", apuestas " +
                std::to_string(apostado);
        PartidaEnCurso = false;
      }
    };
    const automatica::Resultado r = automatica::JuegaPartida(partida);
    jugadas += r.manos;
    ++partidas;
    terminadas += r.terminada ? 1 : 0;
  }
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  const double procesador =
      static_cast<double>(std::clock() - inicioProcesador) / static_cast<double>(CLOCKS_PER_SEC);
  std::printf("Póker: %d manos en %d partidas (%d terminadas)\n", jugadas, partidas, terminadas);
  std::printf("  %.1f s de procesador: %.0f manos por segundo\n", procesador,
              procesador > 0 ? jugadas / procesador : 0.0);
  std::printf("  %.1f s de reloj: %.0f manos por segundo\n", segundos,
              segundos > 0 ? jugadas / segundos : 0.0);
  if (!fallo.empty()) {
    std::printf("las fichas no cuadran en la %s\n", fallo.c_str());
    return 1;
  }
  return 0;
}
