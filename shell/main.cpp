// The program's entry point.
#include "platform/Bucle.h"
#include "platform/Pantalla.h"
#include "platform/Superficie.h"
#include "platform/Ventana.h"

int main(int argc, char** argv) {
  plataforma::IniciaAplicacion(argc, argv);
  const plataforma::Tamano pantalla = plataforma::TamanoPantalla();
  const int ancho = pantalla.ancho < 800 ? 800 : pantalla.ancho;
  const int alto = pantalla.alto < 600 ? 600 : pantalla.alto;
  plataforma::Ventana mesa(ancho, alto, {"Naiperas", true, true});
  mesa.superficie().rellena(plataforma::RGB(0, 128, 0));
  mesa.superficie().caja(ancho - 90, 0, ancho - 1, alto - 1, plataforma::RGB(32, 64, 224));
  mesa.alPedirCierre = [] { plataforma::TerminaAplicacion(); };
  mesa.muestra();
  return plataforma::EjecutaAplicacion();
}
