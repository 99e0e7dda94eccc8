// How strong the Tute computer player is: one-hand games of level 100
// against level 0, the levels changing sides every game, seeded so that a run
// can be repeated. Prints level 100's share of the hands won with its 95 %
// interval. A command run by hand (it takes minutes), not a benchmark:
//
//   naiperas_fuerza_tute [partidas] [dos|parejas] [semilla]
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
  const int partidas = argc > 1 ? std::atoi(argv[1]) : 2000;
  const bool parejas = argc > 2 && std::string(argv[2]) == "parejas";
  const std::uint64_t semilla = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  if (partidas < 1) {
    std::fprintf(stderr, "uso: %s [partidas] [dos|parejas] [semilla]\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plataforma::IniciaAplicacion(argc, argv);
  automatica::MesaAutomatica mesa(std::filesystem::temp_directory_path() /
                                  ("naiperas_fuerza_tute_" + std::to_string(getpid())));

  int ganadas = 0;
  int jugadas = 0;
  for (int i = 0; i < partidas; ++i) {
    // Level 100 plays seat 2 (pair 2 with seat 4) in even games and seat 4
    // (pair 1 with seat 3, seat 1 alone against it) in odd ones.
    const bool fuerteEnDos = i % 2 == 0;
    automatica::Partida partida;
    partida.codigo = kJuegoTute;
    partida.semilla = semilla + static_cast<std::uint64_t>(i);
    partida.ajustes = [parejas, fuerteEnDos] {
      for (int p = 1; p <= 4; ++p) {
        const bool juega = parejas || p == 2 || p == 4;
        EstadoJugador[p] = juega ? 1 : 2;
        CaracterJugador[p] = 2;
        const bool fuerte = parejas ? ((p % 2 == 0) == fuerteEnDos) : ((p == 2) == fuerteEnDos);
        NivelJuego[p] = fuerte ? 100 : 0;
      }
      NumJugadores = parejas ? 4 : 2;
      ModalidadJuego = parejas ? 2 : 1;
      LimitePartida = 1;
      PausaEntreJugadas = false;
    };
    const automatica::Resultado r = automatica::JuegaPartida(partida);
    if (!r.terminada) continue;
    ++jugadas;
    // The winner: seat 2, or in pairs pair 2 (seats 2 and 4).
    const bool ganaLaDos = GanadorPartida == 2;
    if (ganaLaDos == fuerteEnDos) ++ganadas;
  }
  const double p = jugadas > 0 ? static_cast<double>(ganadas) / jugadas : 0;
  const double margen = jugadas > 0 ? 1.96 * std::sqrt(p * (1 - p) / jugadas) : 0;
  std::printf("Tute %s: nivel 100 contra nivel 0, %d partidas de una mano (%d terminadas)\n",
              parejas ? "por parejas" : "de dos", partidas, jugadas);
  std::printf("nivel 100 gana %d: %.1f %% (95 %%: %.1f %% a %.1f %%)\n", ganadas, 100 * p,
              100 * (p - margen), 100 * (p + margen));
  return 0;
}
