#include "shell/ConfiguracionGeneral.h"

// The settings file is not read or written yet: the settings keep the values
// of a fresh start.
void LeeConfiguracionGeneral() {}

bool GrabaConfiguracionGeneral() {
  return true;
}
