/*
 * A single-line text box on a window, backed by a Qt line edit that sits on the window's canvas.
 * Impl keeps the box's place, size and font in unscaled units, and the setters hand them to the
 * edit scaled by interno::Escala. Typed keys and text written through escribe both pass through
 * alTeclear, which may refuse a character; alCambiar hears every text change and alSalir each loss
 * of focus. Once the edit has been destroyed, the QPointer turns null and the methods stop
 * touching it, returning empty text, false or 0.
 */
#include "platform/Ventana.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QString>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Interno.h"

namespace plataforma {

// Geometry is kept in unscaled units even when no edit exists, so mueve can scale it again.
struct CajaTexto::Impl {
  QPointer<QLineEdit> edicion;
  int x = 0;
  int y = 0;
  int ancho = 0;
  int alto = 0;
  Fuente fuente;
};

namespace {

class EdicionQt : public QLineEdit {
 public:
  EdicionQt(QWidget* padre, CajaTexto& caja) : QLineEdit(padre), caja_(caja) {}

 protected:
  // Only a key whose text starts with a printable character is offered to alTeclear, and false
  // drops the key; keys without text, such as arrows or backspace, always reach the edit.
  void keyPressEvent(QKeyEvent* evento) override {
    const QString texto = evento->text();
    if (!texto.isEmpty() && texto.at(0).isPrint() && caja_.alTeclear &&
        !caja_.alTeclear(static_cast<int>(texto.at(0).unicode()))) {
      return;
    }
    QLineEdit::keyPressEvent(evento);
  }
  void focusOutEvent(QFocusEvent* evento) override {
    // The base handler runs first, so the edit has already lost focus when alSalir runs.
    QLineEdit::focusOutEvent(evento);
    if (caja_.alSalir) caja_.alSalir();
  }

 private:
  CajaTexto& caja_;
};

}  // namespace

CajaTexto::CajaTexto(Ventana& ventana) : impl_(std::make_unique<Impl>()) {
  // As a child of the canvas, the edit is deleted along with it, and the QPointer then reads null.
  auto* edicion = new EdicionQt(ventana.impl().lienzo.get(), *this);
  impl_->edicion = edicion;
  edicion->setFrame(true);
  QObject::connect(edicion, &QLineEdit::textChanged, [this] {
    if (alCambiar) alCambiar();
  });
  ponFuente(impl_->fuente);
}

CajaTexto::~CajaTexto() {
  // When the canvas already deleted the edit, data() is null and this delete does nothing.
  delete impl_->edicion.data();
}

void CajaTexto::mueve(int x, int y, int ancho, int alto) {
  impl_->x = x;
  impl_->y = y;
  impl_->ancho = ancho;
  impl_->alto = alto;
  if (!impl_->edicion) return;
  // Each value is scaled and rounded: x = 10 at scale 1.5 places the edit at 15.
  const double e = interno::Escala();
  impl_->edicion->setGeometry(
      static_cast<int>(std::lround(x * e)), static_cast<int>(std::lround(y * e)),
      static_cast<int>(std::lround(ancho * e)), static_cast<int>(std::lround(alto * e)));
}

void CajaTexto::muestra() {
  if (impl_->edicion) impl_->edicion->show();
}
void CajaTexto::oculta() {
  if (impl_->edicion) impl_->edicion->hide();
}
bool CajaTexto::visible() const {
  return impl_->edicion && !impl_->edicion->isHidden();
}

void CajaTexto::ponLargoMaximo(int caracteres) {
  if (impl_->edicion) impl_->edicion->setMaxLength(caracteres);
}

void CajaTexto::ponFuente(const Fuente& fuente) {
  impl_->fuente = fuente;
  if (!impl_->edicion) return;
  impl_->edicion->setFont(interno::FuenteQt(fuente, interno::Escala()));
}

void CajaTexto::ponColores(Color tinta, Color fondo) {
  if (!impl_->edicion) return;
  QPalette paleta = impl_->edicion->palette();
  paleta.setColor(QPalette::Text, QColor(Rojo(tinta), Verde(tinta), Azul(tinta)));
  paleta.setColor(QPalette::Base, QColor(Rojo(fondo), Verde(fondo), Azul(fondo)));
  impl_->edicion->setPalette(paleta);
}

void CajaTexto::ponAlineacionDerecha(bool derecha) {
  if (impl_->edicion) impl_->edicion->setAlignment(derecha ? Qt::AlignRight : Qt::AlignLeft);
}

std::string CajaTexto::texto() const {
  return impl_->edicion ? impl_->edicion->text().toStdString() : std::string();
}

void CajaTexto::ponTexto(std::string_view texto) {
  if (impl_->edicion)
    impl_->edicion->setText(QString::fromUtf8(texto.data(), static_cast<int>(texto.size())));
}

void CajaTexto::enfoca() {
  if (impl_->edicion) impl_->edicion->setFocus();
}

void CajaTexto::habilita(bool habilitada) {
  if (impl_->edicion) impl_->edicion->setEnabled(habilitada);
}

bool CajaTexto::habilitada() const {
  return impl_->edicion && impl_->edicion->isEnabled();
}

int CajaTexto::posicionCursor() const {
  return impl_->edicion ? impl_->edicion->cursorPosition() : 0;
}

void CajaTexto::ponPosicionCursor(int posicion) {
  if (impl_->edicion) impl_->edicion->setCursorPosition(posicion);
}

void CajaTexto::escribe(std::string_view texto) {
  // A disabled box takes nothing; each character is checked on its own, and the accepted ones are
  // inserted at the cursor in order.
  if (!impl_->edicion || !impl_->edicion->isEnabled()) return;
  const QString caracteres = QString::fromUtf8(texto.data(), static_cast<int>(texto.size()));
  for (const QChar c : caracteres) {
    if (alTeclear && !alTeclear(static_cast<int>(c.unicode()))) continue;
    impl_->edicion->insert(QString(c));
  }
}

}  // namespace plataforma
