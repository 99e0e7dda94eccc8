// The help pages: one page per topic number, opened in the desktop's browser.
#pragma once

#include <functional>
#include <string>

namespace plataforma {

// Opens the help at a topic, or at its index for topic 0. When the page
// cannot be opened (it is missing, or no browser can be started), the
// function put with PonAvisoAyudaNoAbierta is told which page it was.
void AbreAyuda(int tema);

// What the program does about a help page that could not be opened, given
// the page's path; an empty function leaves it unsaid.
void PonAvisoAyudaNoAbierta(std::function<void(const std::string& pagina)> aviso);

// Tests record the request instead of opening a browser; an empty function
// brings the browser back.
void PonAyudaDePrueba(std::function<void(int tema)> registro);

// Tests stand in for the desktop's browser: it is given the page and says
// whether it could open it. An empty function brings the browser back.
void PonNavegadorDePrueba(std::function<bool(const std::string& pagina)> navegador);

}  // namespace plataforma
