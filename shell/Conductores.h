// The driver of each game, chosen by CodigoJuego: one long procedure that
// plays the game hand after hand inside the call that starts it and returns
// when the game ends or stops being in progress. ConductoresDelPrograma puts
// the six games' drivers; tests put scripted drivers in their place.
#pragma once

#include <functional>

using ConductorJuego = std::function<void()>;

// Puts the driver of game `codigo`; an empty function leaves the game without one.
void PonConductor(int codigo, ConductorJuego conductor);

// Whether game `codigo` has a driver.
bool HayConductor(int codigo);

// Runs the driver of CodigoJuego; false (and nothing run) when it has none.
bool JuegaPartidaActiva();

// The drivers the program has, and none other, and the procedures its games
// give the table (tests start from here too).
void ConductoresDelPrograma();
