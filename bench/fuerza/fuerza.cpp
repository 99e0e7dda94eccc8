// How strong the computer players of the games won by hands are: one-hand
// games of level 100 against level 0, seeded so that a run can be repeated.
// In Tute and Brisca the levels change sides every game (two seats, or two
// pairs); in Cinquillo one seat plays at 100 against three at 0, the strong
// seat moving round the table. Prints level 100's share of the hands won
// with its 95 % interval. A command run by hand (it takes minutes), not a
// benchmark:
//
//   naiperas_fuerza [tute|brisca|cinquillo] [partidas] [dos|parejas] [semilla]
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

namespace {

// The settings of game i and whether level 100 won it.
struct Enfrentamiento {
  int codigo = kJuegoTute;
  bool parejas = false;

  void Ajusta(int i) const {
    for (int p = 1; p <= 4; ++p) {
      CaracterJugador[p] = 2;
      NivelJuego[p] = Fuerte(i, p) ? 100 : 0;
      EstadoJugador[p] = codigo == kJuegoCinquillo || parejas || p % 2 == 0 ? 1 : 2;
    }
    NumJugadores = codigo == kJuegoCinquillo || parejas ? 4 : 2;
    ModalidadJuego = parejas ? 2 : 1;
    LimitePartida = 1;
    PausaEntreJugadas = false;
  }

  // Cinquillo: the strong seat goes round. Tute and Brisca: level 100 plays
  // seat 2 (pair 2 with seat 4) in even games and seat 4 (pair 1 with seat 3,
  // or alone against seat 2) in odd ones.
  bool Fuerte(int i, int p) const {
    if (codigo == kJuegoCinquillo) return p == i % 4 + 1;
    const bool fuerteEnDos = i % 2 == 0;
    return parejas ? ((p % 2 == 0) == fuerteEnDos) : ((p == 2) == fuerteEnDos);
  }

  bool GanaElFuerte(int i) const {
    if (codigo == kJuegoCinquillo) return GanadorPartida == i % 4 + 1;
    // The winner: seat 2, or in pairs pair 2 (seats 2 and 4).
    return (GanadorPartida == 2) == (i % 2 == 0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string juego = argc > 1 ? argv[1] : "tute";
  const int partidas = argc > 2 ? std::atoi(argv[2]) : 2000;
  Enfrentamiento e;
  e.parejas = argc > 3 && std::string(argv[3]) == "parejas";
  const std::uint64_t semilla = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
  if (juego == "brisca") {
    e.codigo = kJuegoBrisca;
  } else if (juego == "cinquillo") {
    e.codigo = kJuegoCinquillo;
    e.parejas = false;
  } else if (juego != "tute") {
    e.codigo = 0;
  }
  if (partidas < 1 || e.codigo == 0) {
    std::fprintf(stderr, "uso: %s [tute|brisca|cinquillo] [partidas] [dos|parejas] [semilla]\n",
                 argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plataforma::IniciaAplicacion(argc, argv);
  automatica::MesaAutomatica mesa(std::filesystem::temp_directory_path() /
                                  ("naiperas_fuerza_" + std::to_string(getpid())));

  int ganadas = 0;
  int jugadas = 0;
  for (int i = 0; i < partidas; ++i) {
    automatica::Partida partida;
    partida.codigo = e.codigo;
    partida.semilla = semilla + static_cast<std::uint64_t>(i);
    partida.ajustes = [&e, i] { e.Ajusta(i); };
    const automatica::Resultado r = automatica::JuegaPartida(partida);
    if (!r.terminada) continue;
    ++jugadas;
    if (e.GanaElFuerte(i)) ++ganadas;
  }
  const double p = jugadas > 0 ? static_cast<double>(ganadas) / jugadas : 0;
  const double margen = jugadas > 0 ? 1.96 * std::sqrt(p * (1 - p) / jugadas) : 0;
  const char* modo = e.codigo == kJuegoCinquillo ? "uno contra tres"
                     : e.parejas                 ? "por parejas"
                                                 : "de dos";
  std::printf("%s %s: nivel 100 contra nivel 0, %d partidas de una mano (%d terminadas)\n",
              juego.c_str(), modo, partidas, jugadas);
  std::printf("nivel 100 gana %d: %.1f %% (95 %%: %.1f %% a %.1f %%)\n", ganadas, 100 * p,
              100 * (p - margen), 100 * (p + margen));
  return 0;
}
