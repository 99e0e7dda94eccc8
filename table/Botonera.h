// The main button bar at the right edge of the table: eight buttons, the
// user's only way to start a game, open the settings windows, ask the tutor,
// read the reports, open the help and leave the program. A button is usable
// while it shows the pointing hand; a press on one showing the no-drop
// pointer is ignored.
#pragma once

#include <functional>

// Buttons of the bar.
constexpr int kBotonNuevaPartida = 1;  // "Comenzar nueva partida"
constexpr int kBotonPersonal = 2;      // "Personalizar la aplicación"
constexpr int kBotonNormas = 3;        // "Normas de juego"
constexpr int kBotonTutor = 4;         // "Tutor de juego"
constexpr int kBotonMarcador = 5;      // "Marcador / Histórico"
constexpr int kBotonAyuda = 6;         // "Ayuda de la aplicación"
constexpr int kBotonSalir = 7;         // "Salir de la aplicación"
constexpr int kBotonEstadisticas = 8;  // "Estadísticas"

extern bool ReiniciarPartida;  // the seats window's changes need a new game
extern int JuegoAnterior;      // the game code before the rules window opened

// What buttons 2 (the seats window), 3 (the rules window), 4 (the tutor's
// advice), 5 (the report) and 8 (the statistics) show: each part of the
// program puts its own here. Until it has one, a button stays switched off,
// whatever phase switches it on. An empty function takes it away.
void PonAccionBoton(int n, std::function<void()> accion);

// The game lifecycle lives above the table: the program's start-up puts here
// what buttons 1, 3 and 7 (and the close box) set going. A button whose part
// is missing does nothing.
struct CicloDeVida {
  std::function<bool()> ConfirmaAbandonarPartida;  // the user agrees to leave the game in progress
  std::function<void()> NuevaPartida;              // a new game of the active game
  std::function<void()> IniciaJuego;               // the active game prepared after it changed
  std::function<void()> SaleDelPrograma;           // the exit
};
void PonCicloDeVida(CicloDeVida ciclo);

// Whether button n can do anything in this program: new game, help and exit
// always, the others once their action is there.
bool BotonConAccion(int n);

// A press on button Index (1..8), from the bar, the table's keys or the
// window's close box.
void Pic_Boton_MouseDown(int Index);

// The pointer over the bar: the table's own cursor goes back to the default.
void Pic_Botonera_MouseMove();

// Gives the buttons their presses and tooltips, the bar its pointer and the
// window's close box the exit; switches off the buttons without an action.
void ConectaBotonera();

// Takes every action put above away and clears the bar's state; the
// lifecycle stays.
void ReiniciaBotonera();
