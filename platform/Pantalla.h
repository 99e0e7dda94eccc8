// The screen the program runs on.
#pragma once

namespace plataforma {

struct Tamano {
  int ancho = 0;
  int alto = 0;
};

// The screen's size in pixels. The program never changes the display mode: on a
// screen smaller than its smallest layout (800 x 600) its windows are shown
// scaled down to fit.
Tamano TamanoPantalla();

// Tests pretend another screen; a 0 x 0 size brings the real one back.
void PonPantallaDePrueba(Tamano tamano);

}  // namespace plataforma
