// The help pages: one page per topic number, opened in the desktop's browser.
#pragma once

#include <functional>

namespace plataforma {

// Opens the help at a topic, or at its index for topic 0.
void AbreAyuda(int tema);

// Tests record the request instead of opening a browser; an empty function
// brings the browser back.
void PonAyudaDePrueba(std::function<void(int tema)> registro);

}  // namespace plataforma
