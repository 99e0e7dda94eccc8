#include "shell/Partida.h"

// No game is prepared or resumed yet: the table waits for the user.
void IniciaJuego() {}
