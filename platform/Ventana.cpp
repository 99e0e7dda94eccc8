/*
 * Runs a program window on a Qt widget (lienzo) made by interno::CreaLienzo, while the window's
 * pixels live in the Impl's surface, whose change notice queues a repaint of the widget. Sizes and
 * positions are in program pixels and are multiplied by interno::Escala() before they reach the
 * widget. A modal display runs the event loop through EsperaEventos until the window is hidden or
 * destroyed, and the shared vivo pointer is how the loop tells the two apart. The mouse cursor is
 * worked out by punteroEn at the last mouse position the Impl recorded.
 */
#include "platform/Ventana.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "platform/Bucle.h"
#include "platform/Interno.h"

namespace plataforma {

// Asks the window which cursor the user would see at the last recorded mouse position, so a new
// pointer shows without waiting for the mouse to move; before the widget exists it does nothing.
void Ventana::Impl::actualizaCursor() {
  if (!lienzo) return;
  std::string nombre;
  const int codigo = yo->punteroEn(ultimoX, ultimoY, &nombre);
  lienzo->setCursor(interno::CursorDe(codigo, nombre));
}

// Hidden windows are not repainted; update() queues the paint instead of painting at once.
void Ventana::Impl::programaRepintado() {
  if (lienzo && visible) lienzo->update();
}

// ---------------------------------------------------------------- Ventana

Ventana::Ventana(int ancho, int alto, Opciones opciones) : impl_(std::make_unique<Impl>()) {
  // Set first so Impl code that reaches back to the window, such as actualizaCursor, finds it.
  impl_->yo = this;
  impl_->opciones = std::move(opciones);
  impl_->lienzo = interno::CreaLienzo(*impl_);
  impl_->lienzo->setWindowTitle(QString::fromStdString(impl_->opciones.titulo));
  // Without a caption the window is a bare frameless dialog; a captioned window that is not
  // full-screen gets only a title and a close button, and a full-screen one keeps the default
  // flags.
  if (!impl_->opciones.conTitulo) {
    impl_->lienzo->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  } else if (!impl_->opciones.pantallaCompleta) {
    impl_->lienzo->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint);
  }
  // The raw Impl pointer stays valid because impl_ owns the surface that keeps this notice.
  impl_->superficie.ponAvisoCambio([impl = impl_.get()] { impl->programaRepintado(); });
  redimensiona(ancho, alto);
}

Ventana::~Ventana() {
  // Controls still on the window are detached so that, if they outlive it, they draw and receive
  // nothing; resetting vivo makes the weak pointer held by a pending muestraModal expire.
  for (Control* c : impl_->controles) interno::SueltaDeLaVentana(*c);
  impl_->vivo.reset();
}

int Ventana::ancho() const {
  return impl_->superficie.ancho();
}
int Ventana::alto() const {
  return impl_->superficie.alto();
}

void Ventana::redimensiona(int ancho, int alto) {
  // The new black surface takes the old drawing from the top-left corner, so a 100 x 50 window
  // made 80 x 60 keeps its left 80 x 50 and gets black rows below.
  Superficie nueva(ancho, alto, kNegro);
  nueva.copia(0, 0, ancho, alto, impl_->superficie, 0, 0);
  impl_->superficie = std::move(nueva);
  // Full-screen windows are left at the screen's size; otherwise, with a scale of 1.25, 640 x 480
  // becomes a fixed 800 x 600 widget.
  if (!impl_->opciones.pantallaCompleta) {
    const double e = interno::Escala();
    impl_->lienzo->setFixedSize(static_cast<int>(std::lround(ancho * e)),
                                static_cast<int>(std::lround(alto * e)));
  }
}

void Ventana::mueve(int x, int y) {
  // Rounded to the nearest widget pixel: x 101 at scale 1.5 gives 151.5, placed at 152.
  const double e = interno::Escala();
  impl_->lienzo->move(static_cast<int>(std::lround(x * e)), static_cast<int>(std::lround(y * e)));
}

void Ventana::ponTitulo(std::string_view titulo) {
  impl_->opciones.titulo = std::string(titulo);
  impl_->lienzo->setWindowTitle(QString::fromStdString(impl_->opciones.titulo));
}

Superficie& Ventana::superficie() {
  return impl_->superficie;
}

void Ventana::muestra() {
  // Set before showing so the repaints that showing triggers are not skipped by programaRepintado.
  impl_->visible = true;
  if (impl_->opciones.pantallaCompleta) {
    // Where no window manager honours the full-screen request, the window
    // takes the screen's area by itself.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
      // The geometry is set first so the window covers the primary screen even where
      // showFullScreen has no effect.
      impl_->lienzo->setGeometry(pantalla->geometry());
    }
    impl_->lienzo->showFullScreen();
  } else {
    impl_->lienzo->show();
  }
  impl_->lienzo->raise();
  impl_->lienzo->activateWindow();
}

void Ventana::muestraModal() {
  // Blocks input to the program's other windows for the length of the wait.
  impl_->lienzo->setWindowModality(Qt::ApplicationModal);
  muestra();
  // The wait ends when the window is hidden or destroyed; expired() is tested before impl_ is
  // touched, so a handler that destroys the window during the wait never leaves the predicate or
  // the modality reset reading freed memory.
  std::weak_ptr<bool> vivo = impl_->vivo;
  EsperaEventos([this, vivo] { return !vivo.expired() && impl_->visible; });
  if (!vivo.expired()) impl_->lienzo->setWindowModality(Qt::NonModal);
}

void Ventana::cierra() {
  // visible false is also what ends a modal wait in muestraModal.
  impl_->visible = false;
  impl_->sueltaRaton();
  impl_->lienzo->hide();
}

bool Ventana::visible() const {
  return impl_->visible;
}

void Ventana::refresca() {
  // repaint() paints at once, unlike the queued update(), so the drawing shows even during a
  // pause.
  if (impl_->visible) impl_->lienzo->repaint();
}

void Ventana::minimiza() {
  impl_->lienzo->showMinimized();
}

bool Ventana::minimizada() const {
  return impl_->lienzo->isMinimized();
}

void Ventana::ponPuntero(int codigo) {
  impl_->puntero = codigo;
  impl_->actualizaCursor();
}

void Ventana::ponCursor(std::string_view nombre) {
  // The code is set to kPunteroPropio so puntero() reports 99 while a named cursor is in use.
  impl_->puntero = kPunteroPropio;
  impl_->cursor = std::string(nombre);
  impl_->actualizaCursor();
}

int Ventana::puntero() const {
  return impl_->puntero;
}

Superficie Ventana::captura() const {
  // PintaVentana paints the window and its controls with a QPainter on the QImage that
  // interno::VistaDe makes of salida, which is then returned.
  Superficie salida(ancho(), alto());
  QImage vista = interno::VistaDe(salida);
  QPainter pintor(&vista);
  interno::PintaVentana(pintor, *impl_);
  return salida;
}

}  // namespace plataforma
