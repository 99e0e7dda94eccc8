// Inside the platform layer only: the Qt side of windows and controls, and the
// input queue that pauses hold back.
#pragma once

#include <QCursor>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ventana.h"

namespace plataforma::interno {

// Delivers a piece of user input now, or keeps it for the next wait while a
// pause is running (or earlier input is still waiting), so that input keeps
// its order.
void EntregaEntrada(std::function<void()> entrega);

// Scale at which windows are shown: below 1 only on a screen smaller than the
// smallest layout (800 x 600).
double Escala();

// The cursor of a stock code or a named cursor.
QCursor CursorDe(int codigo, const std::string& nombre);

// Keeps the layer's windows quiet and silent where the machine has no sound or
// no display features: drops the toolkit's own chatter about them.
void InstalaFiltroMensajes();

class LienzoQt;

// The Qt widget behind a window (for the layer's own tests).
QWidget* WidgetDe(Ventana& ventana);

}  // namespace plataforma::interno

namespace plataforma {

struct Control::Impl {
  Ventana* ventana = nullptr;
  Control* padre = nullptr;
  Control* yo = nullptr;
  int x = 0;
  int y = 0;
  bool visible = true;
  Superficie superficie;
  int puntero = kPunteroDefecto;
  std::string cursor;
  std::string ayuda;
  std::vector<Control*> hijos;  // in drawing order, the last one on top
};

struct Ventana::Impl {
  Ventana* yo = nullptr;
  std::unique_ptr<interno::LienzoQt> lienzo;
  Superficie superficie;
  Opciones opciones;
  int puntero = kPunteroDefecto;
  std::string cursor;
  bool visible = false;
  bool modal = false;
  std::vector<Control*> controles;  // top level, in drawing order
  Control* captura = nullptr;       // the control that got the press, until release
  Control* foco = nullptr;          // the control that gets typed characters
  int botonesPulsados = 0;
  int ultimoX = -1;  // last mouse position, in the program's pixels
  int ultimoY = -1;
  std::shared_ptr<bool> vivo = std::make_shared<bool>(true);

  // The control under (x, y) and the point relative to it; null for the window.
  Control* controlEn(int x, int y, int& rx, int& ry) const;
  void despachaRaton(TipoRaton tipo, int x, int y, int boton, int mayusculas);
  void despachaTecla(int codigo);
  void despachaTeclaEspecial(int tecla, int mayusculas);
  void actualizaCursor();
  void programaRepintado();
};

}  // namespace plataforma
