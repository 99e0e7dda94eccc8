// The general settings file NPX31.INI: the active game, sound and speed.
#pragma once

// Reads the general settings from the work folder at start-up.
void LeeConfiguracionGeneral();

// Writes the general settings to the work folder; false when it could not.
bool GrabaConfiguracionGeneral();
