// The two settings files of the work folder: the general settings NPX31.INI
// (active game, sound, speed) and one file per game, "NPX" + the two-digit
// game code + "31.INI", with the seats, the rules and the saved game with its
// hand log. Both are read at a game start and written at exit and at a change
// of game; every write replaces the whole file at once, so a failed write
// leaves the old file as it was.
#pragma once

#include <string>

#include "state/Estado.h"
#include "state/LineasFichero.h"

constexpr const char* kFicheroGeneral = "NPX31.INI";

// Ranges of the rules kept in the files, as the rules window allows them.
constexpr int kRestoMinimo = 5;  // RestoInicial, in steps of 5
constexpr int kRestoMaximo = 995;
constexpr int kSalidaMinima = 0;  // ApuestaSalida
constexpr int kSalidaMaxima = 999;
constexpr int kApuestaMinima = 5;  // ApuestaMaxima, in steps of 5
constexpr int kApuestaTope = 995;
constexpr int kLimiteMinimo = 1;  // LimitePartida
constexpr int kLimiteMaximo = 999;

// Reads NPX31.INI into CodigoJuego, Sonido and VelocidadJuego, bringing them
// into range. A missing or damaged file gives its message (a missing one
// names the file), the settings that could not be read keep their values,
// and the file is written anew.
void LeeConfiguracionGeneral();

// Writes NPX31.INI from the three settings. When the file cannot be written
// the user is told so and the old file stays; false then.
bool GrabaConfiguracionGeneral();

// The settings file of a game: NPX0131.INI for Póker (code 1) and so on.
std::string NombreFicheroJuego(int codigo);

// Reads the active game's file: seats, rules and, when a game was left in
// progress, its header, chips, carried stakes, hands won and hand log. A
// missing file is recreated with the defaults after a message that names it.
// Any other fault gives an "IDCS ERROR" message (each number once per read),
// the fields concerned keep their values and the file is left untouched. The
// values are then brought into range, and in Black Jack seat 2 is the bank.
void LeeConfiguracionJuego();

// Writes the active game's file from the state. As the file stores the seat
// before the starter once a hand has been completed, JugadorMano steps back
// one seat when NumeroMano is above 1. When the file cannot be written the
// user is told so and the old file stays; false then.
bool GrabaConfiguracionJuego();

// The settings of a game with no file: names, levels, seats, rules, and no
// game in progress.
void ValoresPorDefectoJuego();
