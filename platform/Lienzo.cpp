// The Qt widget behind a window: it paints the window and its controls, and
// turns the window system's mouse, key, close, activation and modality events
// into the layer's input.
#include <QCloseEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/Bucle.h"
#include "platform/Interno.h"
#include "platform/Ventana.h"

namespace plataforma {

namespace {

int BotonDe(Qt::MouseButton boton) {
  switch (boton) {
    case Qt::LeftButton:
      return kBotonIzquierdo;
    case Qt::RightButton:
      return kBotonDerecho;
    case Qt::MiddleButton:
      return kBotonCentral;
    default:
      return 0;
  }
}

int BotonesDe(Qt::MouseButtons botones) {
  return (botones & Qt::LeftButton ? kBotonIzquierdo : 0) |
         (botones & Qt::RightButton ? kBotonDerecho : 0) |
         (botones & Qt::MiddleButton ? kBotonCentral : 0);
}

int MayusculasDe(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? kTeclaMayusculas : 0) |
         (m & Qt::ControlModifier ? kTeclaControl : 0) | (m & Qt::AltModifier ? kTeclaAlt : 0);
}

// Key codes as the program knows them: F1..F12 are 112..123, the arrows 37..40,
// letters and digits their upper-case character.
int CodigoTecla(int tecla) {
  if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12) return kTeclaF1 + (tecla - Qt::Key_F1);
  switch (tecla) {
    case Qt::Key_Escape:
      return kTeclaEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kTeclaIntro;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Space:
      return 32;
    default:
      break;
  }
  if ((tecla >= Qt::Key_A && tecla <= Qt::Key_Z) || (tecla >= Qt::Key_0 && tecla <= Qt::Key_9)) {
    return tecla;
  }
  return 0;
}

// Draws a control and its children inside the clip of its parent.
void PintaControl(QPainter& pintor, const Control& control, int origenX, int origenY,
                  const QRect& recorte) {
  const auto& impl = control.impl();
  if (!impl.visible) return;
  const QRect area(origenX + impl.x, origenY + impl.y, impl.superficie.ancho(),
                   impl.superficie.alto());
  const QRect visible = area.intersected(recorte);
  if (visible.isEmpty()) return;
  pintor.save();
  pintor.setClipRect(visible);
  pintor.drawImage(area.topLeft(), interno::VistaDe(impl.superficie));
  for (const Control* hijo : impl.hijos) PintaControl(pintor, *hijo, area.x(), area.y(), visible);
  pintor.restore();
}

}  // namespace

namespace interno {

void PintaVentana(QPainter& pintor, const Ventana::Impl& impl) {
  pintor.drawImage(0, 0, interno::VistaDe(impl.superficie));
  const QRect todo(0, 0, impl.superficie.ancho(), impl.superficie.alto());
  for (const Control* control : impl.controles) PintaControl(pintor, *control, 0, 0, todo);
}

namespace {

class LienzoQt : public QWidget {
 public:
  explicit LienzoQt(Ventana::Impl& ventana) : ventana_(ventana) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
    const QIcon icono(":/imagenes/Icono.png");
    if (!icono.isNull()) setWindowIcon(icono);
  }

  // Scale and offset of the program's pixels inside the widget.
  double escala() const {
    const Superficie& s = ventana_.superficie;
    if (s.vacia()) return 1.0;
    return std::min(
        {1.0, static_cast<double>(width()) / s.ancho(), static_cast<double>(height()) / s.alto()});
  }
  QPointF desplazamiento() const {
    const Superficie& s = ventana_.superficie;
    const double e = escala();
    return {std::max(0.0, (width() - s.ancho() * e) / 2),
            std::max(0.0, (height() - s.alto() * e) / 2)};
  }
  QPoint aPrograma(const QPointF& p) const {
    const QPointF d = desplazamiento();
    const double e = escala();
    return {static_cast<int>(std::floor((p.x() - d.x()) / e)),
            static_cast<int>(std::floor((p.y() - d.y()) / e))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    if (width() > ventana_.superficie.ancho() || height() > ventana_.superficie.alto()) {
      pintor.fillRect(rect(), Qt::black);
    }
    const QPointF d = desplazamiento();
    pintor.translate(d);
    const double e = escala();
    if (e < 1.0) {
      pintor.setRenderHint(QPainter::SmoothPixmapTransform);
      pintor.scale(e, e);
    }
    PintaVentana(pintor, ventana_);
  }

  void mousePressEvent(QMouseEvent* evento) override {
    // The buttons held besides this one, as the window system knows them: a
    // release the window never got (a modal window took it) is not waited for.
    const int boton = BotonDe(evento->button());
    entrega(Ventana::TipoRaton::Pulsar, evento, boton, BotonesDe(evento->buttons()) & ~boton);
  }
  void mouseMoveEvent(QMouseEvent* evento) override {
    entrega(Ventana::TipoRaton::Mover, evento, BotonesDe(evento->buttons()));
  }
  void mouseReleaseEvent(QMouseEvent* evento) override {
    entrega(Ventana::TipoRaton::Soltar, evento, BotonDe(evento->button()));
  }
  void mouseDoubleClickEvent(QMouseEvent* evento) override {
    // Qt gives the second press of a double click only as this event.
    entrega(Ventana::TipoRaton::DobleClic, evento, BotonDe(evento->button()));
  }

  void keyPressEvent(QKeyEvent* evento) override {
    // The key itself, then the character it types.
    const int tecla = CodigoTecla(evento->key());
    if (tecla != 0) ventana_.yo->simulaTeclaEspecial(tecla, MayusculasDe(evento->modifiers()));
    const QString texto = evento->text();
    const int caracter = texto.isEmpty() ? 0 : static_cast<int>(texto.at(0).unicode());
    if (caracter != 0) ventana_.yo->simulaTecla(caracter);
  }

  bool event(QEvent* evento) override {
    if (evento->type() == QEvent::ToolTip) {
      auto* ayuda = static_cast<QHelpEvent*>(evento);
      const QPoint p = aPrograma(ayuda->pos());
      int rx = 0;
      int ry = 0;
      const Control* control = ventana_.controlEn(p.x(), p.y(), rx, ry);
      const std::string* texto = nullptr;
      for (const Control* c = control; c && !texto; c = c->impl().padre) {
        const auto& impl = c->impl();
        if (!impl.ayuda.empty()) texto = &impl.ayuda;
      }
      if (texto) {
        QToolTip::showText(ayuda->globalPos(), QString::fromStdString(*texto), this);
      } else {
        QToolTip::hideText();
        evento->ignore();
      }
      return true;
    }
    if (evento->type() == QEvent::WindowActivate) avisaActivacion();
    if (evento->type() == QEvent::WindowBlocked) {
      // The releases of the presses under way go to nobody now: a control
      // pressed before would keep the mouse for every later click.
      ventana_.bloqueada = true;
      ventana_.sueltaRaton();
    }
    if (evento->type() == QEvent::WindowUnblocked) ventana_.bloqueada = false;
    return QWidget::event(evento);
  }

  void closeEvent(QCloseEvent* evento) override {
    // The program decides; the window is hidden by its own code.
    evento->ignore();
    ventana_.yo->simulaPeticionCierre();
  }

 private:
  // The handler runs once the event is over, from the loop: it may close or
  // even destroy its window, and with it this widget.
  void avisaActivacion() {
    std::weak_ptr<bool> vivo = ventana_.vivo;
    Ventana* v = ventana_.yo;
    Programa(0, [vivo, v] {
      if (vivo.expired() || !v->alActivarse) return;
      auto copia = v->alActivarse;
      copia();
    });
  }

  // Real input takes the same way as the simulated one, held back by pauses.
  void entrega(Ventana::TipoRaton tipo, QMouseEvent* evento, int boton, int otrosBotones = -1) {
    const QPoint p = aPrograma(evento->position());
    ventana_.recibeRaton(tipo, p.x(), p.y(), boton, MayusculasDe(evento->modifiers()),
                         otrosBotones);
  }

  Ventana::Impl& ventana_;
};

}  // namespace

std::unique_ptr<QWidget> CreaLienzo(Ventana::Impl& ventana) {
  return std::make_unique<LienzoQt>(ventana);
}

QWidget* WidgetDe(Ventana& ventana) {
  return ventana.impl().lienzo.get();
}

}  // namespace interno

}  // namespace plataforma
