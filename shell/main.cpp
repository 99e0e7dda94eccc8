// The program's entry point: start-up, then the event loop until the user leaves.
#include "platform/Bucle.h"
#include "shell/Arranque.h"

int main(int argc, char** argv) {
  plataforma::IniciaAplicacion(argc, argv);
  if (!Main()) return 0;
  return plataforma::EjecutaAplicacion();
}
