// The program's settings and the saved game: the general settings, the
// active game's rules, the hands won and the hand log. Read from and written
// to the settings files; edited in the settings windows.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "state/Tabla.h"

// ---------------------------------------------------------------- start-up
extern std::string CarpetaTrabajo;  // work folder of every data file
extern std::string SaltoLinea;      // line break inside multi-line messages (CR LF)
extern bool AvisoInicial;           // the once-per-run notices of the game start are still to come

// ---------------------------------------------------------------- general settings (NPX31.INI)
extern bool Sonido;         // sounds play
extern int VelocidadJuego;  // game speed 0..100; 50 normal, higher faster
extern int ErrorFichero;    // number of the last error met reading a settings file, 0 = none

// ---------------------------------------------------------------- rules of the active game
extern bool PausaEntreJugadas;  // wait for the Continue button after computer plays too
extern int ModalidadJuego;      // 1 Individual, 2 Dos parejas
extern int LeyApertura;         // Póker opening law: 1..13 least opening pair 2..As, 14 none
extern int SistemaReparto;      // 1 automatic deal, 2 manual deal
extern int ComodinesEnJuego;    // Póker jokers: 1 none, 2 one, 3 two
extern int CartasEnBaraja;      // Póker deck: 1 full, 2..6 from the 3..7 up
extern int VentanaInformacion;  // information window: 1 Activada, 2 Desactivada
extern int RestoInicial;        // money each seat starts a betting game with
extern int ApuestaSalida;       // Póker ante
extern int ApuestaMaxima;       // most one seat may stake in one hand, 5..995
extern int LimitePartida;       // hands to win a game of Tute, Brisca or Cinquillo

// The range of a numeric rule, as the rules window allows it; the settings
// reader brings a value from a file into it too.
struct LimitesNorma {
  int Minimo;
  int Maximo;
  constexpr int Acota(int valor) const { return std::clamp(valor, Minimo, Maximo); }
};
inline constexpr LimitesNorma kLimitesRestoInicial = {5, 995};
inline constexpr LimitesNorma kLimitesApuestaSalida = {0, 999};
inline constexpr LimitesNorma kLimitesApuestaMaxima = {5, 995};
inline constexpr LimitesNorma kLimitesLimitePartida = {1, 999};

// ---------------------------------------------------------------- the game in progress
extern Tabla<int, 5> ManosGanadas;  // hands won per seat (pairs play: per pair 1..2)

// One completed hand, as the drivers note it and the report prints it.
struct RegistroMano {
  std::string Nombre;            // seat that opened the hand, or the banker (at most 9 characters)
  Tabla<int, 5, 5> Gana = {};    // marks per seat and series (Póker: series 1 holds the place)
  Tabla<std::string, 5> Texto1;  // first text per seat (17 columns in the file)
  Tabla<std::string, 5> Texto2;  // second text per seat (15 columns in the file)
  Tabla<int, 5> Cuenta = {};     // a count per seat
  int Importe = 0;               // one amount: the pot, the banker's gain
};

// Records of an empty hand log: hand 0 (no hand) and hands 1..2000.
constexpr int kRegistrosManos = 2001;

// The hand log, indexed by hand number (record 0 is no hand). It holds at
// least kRegistrosManos records and grows when a long game needs more.
extern std::vector<RegistroMano> RegistroManos;

// The record of hand `numero`, growing the log when needed.
RegistroMano& RegistroDeMano(int numero);

// Erases the hands of a game: none in progress, none played, no hands won
// and an empty hand log.
void BorraManosJugadas();

// Erases the saved game, as a file with no game in progress holds it: no
// game in progress, its hands erased (BorraManosJugadas), no starter or
// banker seat, no chips or stakes.
void BorraPartidaGuardada();

// Erases everything above and sets the defaults of a fresh start.
void ReiniciaConfiguracion();
