/*
 * Reports the primary screen's size, or the one tests set, and derives from it the scale at which
 * windows are shown.
 */
#include "platform/Pantalla.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "platform/Interno.h"

namespace plataforma {

namespace {

Tamano pantallaDePrueba;  // the screen tests pretend; 0 x 0 for the real one

}  // namespace

Tamano TamanoPantalla() {
  // Only the width is checked: any positive width turns the test size on.
  if (pantallaDePrueba.ancho > 0) return pantallaDePrueba;
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  // With no screen at all, the smallest layout is assumed, which gives scale 1.
  if (!pantalla) return {800, 600};
  const QSize tamano = pantalla->size();
  return {tamano.width(), tamano.height()};
}

void PonPantallaDePrueba(Tamano tamano) {
  pantallaDePrueba = tamano;
}

namespace interno {

double Escala() {
  const Tamano pantalla = TamanoPantalla();
  if (pantalla.ancho <= 0 || pantalla.alto <= 0) return 1.0;
  // A 640 x 480 screen gives min(1, 0.8, 0.8) = 0.8; a 1024 x 600 screen gives min(1, 1.28, 1) =
  // 1.
  return std::min({1.0, pantalla.ancho / 800.0, pantalla.alto / 600.0});
}

}  // namespace interno

}  // namespace plataforma
