// Whole games played by nobody: the one headless runner that every game's
// tests and strength tools use. It lays out a table with synthetic pictures
// in a work folder of its own, silences the sounds, runs the clock one
// millisecond per reading at full speed (so no wait lasts), answers every
// message, seeds the one random generator and then starts a new game through
// the program's own lifecycle. Flights land at once, as nobody sees them
// (the table ends as after their frames). At every wait of the driver it
// calls the caller's step (a check of the table, or a scripted user) and,
// when the wait is still open, presses Continue as the user would. A watchdog
// looks at the table each time the event loop turns (at the top of every
// turn, in every wait): a game that keeps going round its waits or turns
// without progress is stopped and reported, so that it fails its test
// instead of hanging it. A loop that never reaches a wait nor the event loop
// is out of the watchdog's sight; CTest's timeout is what stops that one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "table/Mensajes.h"

namespace automatica {

// A message the program showed.
struct Mensaje {
  std::string titulo;
  std::string texto;
  int lineas = 0;
  int botones = 0;
};

// The table and the program's surroundings for headless games, for as long as
// it lives: one at a time. The folder is created empty and removed at the end.
class MesaAutomatica {
 public:
  explicit MesaAutomatica(std::filesystem::path carpeta, int ancho = 800, int alto = 600);
  ~MesaAutomatica();
  MesaAutomatica(const MesaAutomatica&) = delete;
  MesaAutomatica& operator=(const MesaAutomatica&) = delete;

  const std::filesystem::path& carpeta() const { return carpeta_; }

 private:
  std::filesystem::path carpeta_;
};

// One game to play.
struct Partida {
  int codigo = 0;             // the game (kJuego...)
  std::uint64_t semilla = 1;  // the generator is seeded with it right before the game starts
  // After the game's default settings (every seat automatic, automatic deal,
  // a Continue wait after every computer play, no information window) and
  // before the settings file is written and read back: levels, characters,
  // seats, rules.
  std::function<void()> ajustes;
  // At every wait of the driver, the wait being open. It may act as the user
  // (a click, a key); when the wait is still open afterwards, Continue is
  // pressed.
  std::function<void()> enCadaEspera;
  // Every time the game reads the clock, as each timed pause does (the
  // clock reads are the only sign of a pause when nothing waits): for a look
  // at what shows only for a moment, such as a marker's blink. It runs very
  // often, so it must cost nothing while it has nothing to look at.
  std::function<void()> alLeerElReloj;
  // Answers by message title; any other question is answered No, any other
  // message Salir. The history question is answered No unless given here.
  std::map<std::string, BotonMensaje> respuestas;
  // Past this many waits the game is abandoned (a driver that never ends).
  int maxEsperas = 200000;
  // Goes on with the game saved in the work folder, as the program does at
  // its start, instead of starting a new one: the settings file is neither
  // written nor changed by `ajustes`, and the generator is seeded first.
  bool reanuda = false;
};

struct Resultado {
  bool terminada = false;    // the game reached its end ("Final de Partida")
  bool abandonada = false;   // the runner gave up after maxEsperas
  bool atascada = false;     // the watchdog stopped a game that made no progress
  std::string atasco;        // its report: the game, the seed and the table then
  int esperas = 0;           // waits of the driver
  int manos = 0;             // NumeroMano when the driver returned
  int finesDelPrograma = 0;  // times the program ended (the exit button, agreed to)
  std::vector<Mensaje> mensajes;
};

// The watchdog looks at the table every time the program handles events (at
// the top of every turn, in every wait) while a game runs. A look that finds
// no card played, dealt or drawn, no chip moved and no hand started or ended
// since the last one is a step without progress; after this many in a row
// the game is stopped (PartidaEnCurso cleared, so the driver leaves at its
// next check) and reported. Sound games make progress within a few dozen
// steps (a Cinquillo round passes at most three seats before one lays a
// card, every wait ends in a play or a hand's end, the draw for the first
// seat turns at most one deck over; the longest stretch in the whole test
// suite is 34), so the bound is far above any of them, and a game going round
// its waits or turns without progress still stops within seconds. A loop
// that never hands control back to the event loop is never looked at.
inline constexpr int kPasosSinProgreso = 2000;

// Where the watchdog's report goes (the test framework's failure, in the
// tests); without one it is written to the standard error. Returns the
// previous one.
using AvisoDeAtasco = std::function<void(const std::string& informe)>;
AvisoDeAtasco PonAvisoDeAtasco(AvisoDeAtasco aviso);

// The messages the game being played has shown so far, for a step that
// looks at what its own click brought up; none between games.
const std::vector<Mensaje>& MensajesMostrados();

// Plays one game on the live MesaAutomatica from a new game (or the saved
// one) to its end.
Resultado JuegaPartida(const Partida& partida);

// Resumes the game saved in the active game's settings file as the program
// does at its start (IniciaJuego), with the caller's steps and answers, until
// the driver returns.
Resultado ReanudaPartida(const Partida& partida);

// A game the user leaves at the first wait of hand `mano` (the exit button,
// postponing the game), and what the next run of the program makes of it:
// the game's state erased as a fresh start finds it, `antesDeReanudar` run,
// then the game resumed from its settings file and played to its end.
struct Reanudacion {
  Resultado salida;                     // of the game the user left
  bool salido = false;                  // the user left in hand `mano`
  int saleAlSalir = 0;                  // the starter of the hand left
  std::vector<std::string> registros;   // hands before it: name and Texto1 per seat
  std::vector<int> ganadas;             // ManosGanadas 1..4 when leaving
  int manoReanudada = 0;                // the hand the resumed game starts with
  int saleReanudada = 0;                // and its starter
  std::vector<std::string> reanudados;  // the hands before it, as read back
  Resultado resultado;                  // of the resumed game
};
Reanudacion SaleYReanuda(Partida partida, int mano,
                         const std::function<void()>& antesDeReanudar = {});

// A press on the Continue button through the table window's input, as the
// user makes it.
void PulsaContinuar();

// A click, as the user makes it, on main-bar button n, on the part of card
// k of seat p's current series that no later card covers, and on the stock.
void PulsaBoton(int n);
void PulsaCarta(int p, int k);
void PulsaMazo();

// The state a player sees, as text: per seat its name, chips, stakes, points
// and cards (suit/number, face down marked), then the stock and the hand
// count. Two runs of one seed give the same dump.
std::string VolcadoMesa();

}  // namespace automatica
