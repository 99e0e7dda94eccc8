// How strong the Tute computer player is: hands of level 100 against level
// 0, the levels changing sides every hand, seeded so that a run can be
// repeated. Prints level 100's share of the hands won with its 95 %
// interval. A command run by hand (it takes minutes), not a benchmark:
//
//   naiperas_fuerza_tute [manos] [dos|parejas] [semilla]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/Bucle.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "tests/automatica/PartidaAutomatica.h"

int main(int argc, char** argv) {
  const int manos = argc > 1 ? std::atoi(argv[1]) : 2000;
  const bool parejas = argc > 2 && std::string(argv[2]) == "parejas";
  const std::uint64_t semilla = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  if (manos < 1) {
    std::fprintf(stderr, "uso: %s [manos] [dos|parejas] [semilla]\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plataforma::IniciaAplicacion(argc, argv);
  automatica::MesaAutomatica mesa(std::filesystem::temp_directory_path() /
                                  ("naiperas_fuerza_tute_" + std::to_string(getpid())));

  // One-hand games, played as the hands of long games so that only the deal
  // starts anew: level 100 holds seat 2 (pair 2 in pairs) in even hands and
  // the other side in odd ones; every hand is counted.
  int ganadas = 0;
  int jugadas = 0;
  const auto niveles = [parejas](int mano) {
    const bool fuerteEnDos = mano % 2 == 0;
    for (int p = 1; p <= 4; ++p) {
      const bool fuerte = parejas ? ((p % 2 == 0) == fuerteEnDos) : ((p == 2) == fuerteEnDos);
      NivelJuego[p] = fuerte ? 100 : 0;
    }
  };
  for (int juego = 0; jugadas < manos; ++juego) {
    automatica::Partida partida;
    partida.codigo = kJuegoTute;
    partida.semilla = semilla + static_cast<std::uint64_t>(juego);
    partida.ajustes = [parejas, &niveles, &jugadas] {
      for (int p = 1; p <= 4; ++p) {
        EstadoJugador[p] = parejas || p == 2 || p == 4 ? 1 : 2;
        CaracterJugador[p] = 2;
      }
      niveles(jugadas);
      NumJugadores = parejas ? 4 : 2;
      ModalidadJuego = parejas ? 2 : 1;
      LimitePartida = 999;
      PausaEntreJugadas = false;
    };
    // The only waits are the ends of the hands.
    partida.enCadaEspera = [&] {
      if (ManoEnCurso) return;
      // The winner: seat 2, or pair 2 (seats 2 and 4), against the other side.
      const bool fuerteEnDos = jugadas % 2 == 0;
      if ((GanadorMano == 2) == fuerteEnDos) ++ganadas;
      ++jugadas;
      niveles(jugadas);
      if (jugadas % 100 == 0) {
        std::printf("%d manos, nivel 100 gana %d\n", jugadas, ganadas);
        std::fflush(stdout);
      }
      if (jugadas >= manos) PartidaEnCurso = false;
    };
    automatica::JuegaPartida(partida);
  }
  const double p = jugadas > 0 ? static_cast<double>(ganadas) / jugadas : 0;
  const double margen = jugadas > 0 ? 1.96 * std::sqrt(p * (1 - p) / jugadas) : 0;
  std::printf("Tute %s: nivel 100 contra nivel 0, %d manos\n", parejas ? "por parejas" : "de dos",
              jugadas);
  std::printf("nivel 100 gana %d: %.1f %% (95 %%: %.1f %% a %.1f %%)\n", ganadas, 100 * p,
              100 * (p - margen), 100 * (p + margen));
  return 0;
}
