// The pace and feel of the games: waits scaled by the game speed, the short
// sounds, the named cursors and the switching of the main-bar buttons.
#pragma once

#include <cstdint>
#include <string_view>

namespace plataforma {
class Control;
class Ventana;
}  // namespace plataforma

// Sounds of the program, by their resource numbers.
constexpr int SonidoSpin = 4;          // a spinner step in the rules window
constexpr int SonidoPulsar = 6;        // a hand, selector or bet-panel button pressed
constexpr int SonidoSoltar = 7;        // a selector button released
constexpr int SonidoBoton = 9;         // the Continue button, the main bar, window buttons
constexpr int SonidoPagina = 10;       // a history page turned
constexpr int SonidoPerdida = 11;      // a lost bet
constexpr int SonidoAviso = 12;        // a green hand label, the Tutor's advice
constexpr int SonidoFinMano = 14;      // the end of a hand
constexpr int SonidoBarajar = 20;      // the shuffle
constexpr int SonidoFicha = 22;        // a chip landing
constexpr int SonidoSalidaCarta = 24;  // a card leaving
constexpr int SonidoCaidaCarta = 25;   // a card landing
constexpr int SonidoParpadeo = 26;     // a card blinking

// Start of the next wait, in milliseconds of the clock (0 = not set). A caller
// that stamps it before drawing a frame makes the drawing time part of the
// wait, so that an animation keeps its pace.
extern std::uint32_t InicioEspera;

// The factor by which the game speed stretches a wait: ((100 - speed) / 50)
// to the power 1.5, squared when above 1, to four fractional digits.
double FactorEspera(int velocidad);

// Waits Milisegundos times the speed factor, from InicioEspera when it is set.
// The windows stay painted; clicks and keys wait for the game's next wait.
void Espera(int Milisegundos);

// Plays sound IdSonido when sounds are on: Modo 1 returns at once, any other
// value when the sound has ended.
void TocaSonido(int Modo, int IdSonido);

// Gives a control or window one of the named cursors ("ManoIndice" ...).
void PonCursor(plataforma::Control& Objeto, std::string_view NombreCursor);
void PonCursor(plataforma::Ventana& Objeto, std::string_view NombreCursor);

// Switches main-bar button n (1..8) on (hand cursor) or off (no-drop pointer,
// which makes the bar ignore its presses).
void ActivaBoton(int n);
void DesactivaBoton(int n);
