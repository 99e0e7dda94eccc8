// The data files a new program folder is shipped with, as far as the settings
// are concerned: the general settings file and the six per-game files with
// their defaults, written by the program's own writers, and the six history
// files, empty.
#pragma once

#include <string>

// Writes into `carpeta` those of the thirteen files that it lacks; a file
// already there (a saved game, a history) is kept. False when a file could
// not be written. It leaves the game state as a fresh start has it.
bool EscribeFicherosIniciales(const std::string& carpeta);
