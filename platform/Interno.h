// Inside the platform layer only: the Qt side of windows and controls, and the
// input queue that pauses hold back.
#pragma once

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ventana.h"

namespace plataforma::interno {

// The number of a window made now, in the order windows are made.
long NumeraVentana();

// Delivers a piece of user input for window number `ventana` now, or keeps it
// for the next wait while a pause that began after the window was made is
// running (or earlier input is still waiting), so that input keeps its order.
// A window made during a pause gets its input at once.
void EntregaEntrada(long ventana, std::function<void()> entrega);

// Scale at which windows are shown: below 1 only on a screen smaller than the
// smallest layout (800 x 600).
double Escala();

// The cursor of a stock code or a named cursor.
QCursor CursorDe(int codigo, const std::string& nombre);

// A QImage over a surface's own pixels, without a copy: read-only, or to draw
// on (drawing through it sends the surface no change notice).
QImage VistaDe(const Superficie& s);
QImage VistaDe(Superficie& s);

// The installed face that stands for a font the program names, at a scale.
QFont FuenteQt(const Fuente& fuente, double escala = 1.0);

// A font the program names, at scale 1, with its metrics: built the first
// time it is asked for and kept for the whole run.
struct FuenteMedida {
  QFont fuente;
  QFontMetrics medidas;
};
const FuenteMedida& FuenteGuardada(const Fuente& fuente);

// Keeps the layer's windows quiet and silent where the machine has no sound or
// no display features: drops the toolkit's own chatter about them.
void InstalaFiltroMensajes();

// The Qt widget behind a window (for the layer's own tests).
QWidget* WidgetDe(Ventana& ventana);

}  // namespace plataforma::interno

namespace plataforma {

struct Control::Impl {
  Ventana* ventana = nullptr;  // the window it is on; null once the window let go of it
  Control* padre = nullptr;    // the control it lies in, or null on the window itself
  int x = 0;                   // top-left corner, relative to the parent or the window
  int y = 0;
  bool visible = true;            // shown (and reached by the mouse) while its parent is
  Superficie superficie;          // its drawing, which also gives its size
  int puntero = kPunteroDefecto;  // stock pointer code, or kPunteroPropio for `cursor`
  std::string cursor;             // the named cursor of kPunteroPropio
  std::string ayuda;              // tooltip text, empty for none
  std::vector<Control*> hijos;    // in drawing order, the last one on top
};

struct Ventana::Impl {
  Ventana* yo = nullptr;                   // the window that owns this
  std::unique_ptr<QWidget> lienzo;         // the Qt widget that shows it
  Superficie superficie;                   // the window's own drawing, its size
  Opciones opciones;                       // caption and frame
  int puntero = kPunteroDefecto;           // stock pointer code, or kPunteroPropio for `cursor`
  std::string cursor;                      // the named cursor of kPunteroPropio
  bool visible = false;                    // shown, until closed
  std::vector<Control*> controles;         // top level, in drawing order
  Control* captura = nullptr;              // the control that got the press, until release
  Control* foco = nullptr;                 // the control that gets typed characters
  int botonesPulsados = 0;                 // mouse buttons held down (kBoton... bits)
  bool bloqueada = false;                  // a modal window of the program blocks its input
  long numero = interno::NumeraVentana();  // in order of making: which pauses
                                           // hold its input
  int ultimoX = -1;                        // last mouse position, in the program's pixels
  int ultimoY = -1;
  // Alive while the window is: input waiting for it checks it before delivery.
  std::shared_ptr<bool> vivo = std::make_shared<bool>(true);

  // The control under (x, y) and the point relative to it; null for the window.
  Control* controlEn(int x, int y, int& rx, int& ry) const;
  // Input for this window as it comes: held back by the pauses that hold it,
  // and dropped if the window is gone or blocked by the time it is due.
  void recibe(std::function<void()> entrada);
  // Mouse input as it comes, held back during pauses. `otrosBotones` are the
  // buttons held besides `boton` as the window system reports them with a
  // press, or -1 where it is unknown (simulated input).
  void recibeRaton(TipoRaton tipo, int x, int y, int boton, int mayusculas, int otrosBotones);
  void despachaRaton(TipoRaton tipo, int x, int y, int boton, int mayusculas, int otrosBotones);
  // Forgets the pressed buttons and the control that holds the mouse: the
  // releases they wait for will never reach this window.
  void sueltaRaton();
  void despachaTecla(int codigo);
  void despachaTeclaEspecial(int tecla, int mayusculas);
  void actualizaCursor();
  void programaRepintado();
};

}  // namespace plataforma

namespace plataforma::interno {

// The Qt widget that shows a window and hands its input to the layer.
std::unique_ptr<QWidget> CreaLienzo(Ventana::Impl& ventana);

// Draws a window's own picture and its visible controls, as it shows.
void PintaVentana(QPainter& pintor, const Ventana::Impl& ventana);

// Cuts a control and its children off their window, which lets go of them:
// they draw and receive nothing more.
void SueltaDeLaVentana(Control& control);

// Position of a control on its window.
void OrigenEnVentana(const Control& control, int& x, int& y);

}  // namespace plataforma::interno
