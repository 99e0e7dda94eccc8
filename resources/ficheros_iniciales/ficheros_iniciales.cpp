// Build tool: puts the initial settings files (the defaults, written by the
// program's own writers) and the empty history files into the program folder
// given, keeping any that it already holds.
#include <iostream>
#include <string>

#include "shell/FicherosIniciales.h"
#include "table/Mensajes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: " << argv[0] << " carpeta-del-programa\n";
    return 2;
  }
  // There is no window here: whatever the writers would tell the user goes
  // to the build's output, and fails the build.
  bool avisado = false;
  DesviaMensajes([&avisado](const std::string& titulo, const std::string& texto, int, int) {
    std::cerr << titulo << ": " << texto << "\n";
    avisado = true;
    return BotonMensaje::Salir;
  });
  const bool escritos = EscribeFicherosIniciales(argv[1]);
  return escritos && !avisado ? 0 : 1;
}
