#include "platform/Ventana.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Bucle.h"
#include "platform/Interno.h"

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

void PintaVentana(QPainter& pintor, const Ventana::Impl& impl) {
  pintor.drawImage(0, 0, interno::VistaDe(impl.superficie));
  const QRect todo(0, 0, impl.superficie.ancho(), impl.superficie.alto());
  for (const Control* control : impl.controles) PintaControl(pintor, *control, 0, 0, todo);
}

}  // namespace

namespace interno {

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

QWidget* WidgetDe(Ventana& ventana) {
  return ventana.impl().lienzo.get();
}

}  // namespace interno

// ---------------------------------------------------------------- Ventana::Impl

Control* Ventana::Impl::controlEn(int x, int y, int& rx, int& ry) const {
  // Topmost first: the last drawn is the one on top.
  std::function<Control*(const std::vector<Control*>&, int, int)> busca =
      [&](const std::vector<Control*>& lista, int px, int py) -> Control* {
    for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
      auto& c = (*it)->impl();
      if (!c.visible) continue;
      const int lx = px - c.x;
      const int ly = py - c.y;
      if (lx < 0 || ly < 0 || lx >= c.superficie.ancho() || ly >= c.superficie.alto()) continue;
      if (Control* hijo = busca(c.hijos, lx, ly)) return hijo;
      rx = lx;
      ry = ly;
      return *it;
    }
    return nullptr;
  };
  return busca(controles, x, y);
}

namespace {

// Cuts a control and its children off their window, which lets go of them:
// they draw and receive nothing more.
void SueltaDeLaVentana(Control& control) {
  auto& impl = control.impl();
  if (impl.ventana) {
    auto& v = impl.ventana->impl();
    if (v.captura == &control) v.captura = nullptr;
    if (v.foco == &control) v.foco = nullptr;
    impl.ventana = nullptr;
  }
  for (Control* hijo : impl.hijos) SueltaDeLaVentana(*hijo);
}

// Position of a control on its window.
void OrigenEnVentana(const Control& control, int& x, int& y) {
  x = 0;
  y = 0;
  for (const Control* c = &control; c; c = c->impl().padre) {
    x += c->impl().x;
    y += c->impl().y;
  }
}

}  // namespace

void Ventana::Impl::recibe(std::function<void()> entrada) {
  std::weak_ptr<bool> sigueViva = vivo;
  interno::EntregaEntrada(numero, [sigueViva, this, entrada = std::move(entrada)] {
    // Input held while a modal window came up is never delivered past it.
    if (sigueViva.expired() || bloqueada) return;
    entrada();
  });
}

void Ventana::Impl::recibeRaton(TipoRaton tipo, int x, int y, int boton, int mayusculas,
                                int otrosBotones) {
  recibe([this, tipo, x, y, boton, mayusculas, otrosBotones] {
    despachaRaton(tipo, x, y, boton, mayusculas, otrosBotones);
  });
}

void Ventana::Impl::sueltaRaton() {
  captura = nullptr;
  botonesPulsados = 0;
}

void Ventana::Impl::despachaRaton(TipoRaton tipo, int x, int y, int boton, int mayusculas,
                                  int otrosBotones) {
  ultimoX = x;
  ultimoY = y;
  // 1. The second press of a double click: no control asks for it. The
  // release after it then finds no press to end.
  if (tipo == TipoRaton::DobleClic) return;
  // 2. A press with no other button held starts afresh, even if a release
  // never reached the window.
  if (tipo == TipoRaton::Pulsar && otrosBotones >= 0) {
    botonesPulsados = otrosBotones;
    if (botonesPulsados == 0) captura = nullptr;
  }
  // 3. A release whose press the window did not get, or no longer waits for.
  if (tipo == TipoRaton::Soltar && (botonesPulsados & boton) == 0) return;
  int rx = x;
  int ry = y;
  Control* destino = nullptr;
  if (captura) {
    destino = captura;
    int ox = 0;
    int oy = 0;
    OrigenEnVentana(*captura, ox, oy);
    rx = x - ox;
    ry = y - oy;
  } else {
    destino = controlEn(x, y, rx, ry);
  }
  if (tipo == TipoRaton::Pulsar) {
    botonesPulsados |= boton;
    captura = destino;
    foco = destino;
  } else if (tipo == TipoRaton::Soltar) {
    botonesPulsados &= ~boton;
    if (botonesPulsados == 0) captura = nullptr;
  }
  const EventoRaton evento{boton, mayusculas, rx, ry};
  std::weak_ptr<bool> sigueViva = vivo;
  if (destino) {
    auto& manejador = tipo == TipoRaton::Pulsar  ? destino->alPulsar
                      : tipo == TipoRaton::Mover ? destino->alMover
                                                 : destino->alSoltar;
    if (manejador) {
      auto copia = manejador;  // the handler may replace itself
      copia(evento);
    }
  } else {
    auto& manejador = tipo == TipoRaton::Pulsar  ? yo->alPulsar
                      : tipo == TipoRaton::Mover ? yo->alMover
                                                 : yo->alSoltar;
    if (manejador) {
      auto copia = manejador;
      copia(evento);
    }
  }
  if (!sigueViva.expired()) actualizaCursor();
}

void Ventana::Impl::despachaTecla(int codigo) {
  if (foco && foco->alTeclear) {
    auto copia = foco->alTeclear;
    copia(codigo);
  } else if (yo->alTeclear) {
    auto copia = yo->alTeclear;
    copia(codigo);
  }
}

void Ventana::Impl::despachaTeclaEspecial(int tecla, int mayusculas) {
  if (yo->alBajarTecla) {
    auto copia = yo->alBajarTecla;
    copia(tecla, mayusculas);
  }
}

void Ventana::Impl::actualizaCursor() {
  if (!lienzo) return;
  std::string nombre;
  const int codigo = yo->punteroEn(ultimoX, ultimoY, &nombre);
  lienzo->setCursor(interno::CursorDe(codigo, nombre));
}

void Ventana::Impl::programaRepintado() {
  if (lienzo && visible) lienzo->update();
}

// ---------------------------------------------------------------- Ventana

Ventana::Ventana(int ancho, int alto, Opciones opciones) : impl_(std::make_unique<Impl>()) {
  impl_->yo = this;
  impl_->opciones = std::move(opciones);
  impl_->lienzo = std::make_unique<interno::LienzoQt>(*impl_);
  impl_->lienzo->setWindowTitle(QString::fromStdString(impl_->opciones.titulo));
  if (!impl_->opciones.conTitulo) {
    impl_->lienzo->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  } else if (!impl_->opciones.pantallaCompleta) {
    impl_->lienzo->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint);
  }
  impl_->superficie.ponAvisoCambio([impl = impl_.get()] { impl->programaRepintado(); });
  redimensiona(ancho, alto);
}

Ventana::~Ventana() {
  for (Control* c : impl_->controles) SueltaDeLaVentana(*c);
  impl_->vivo.reset();
}

int Ventana::ancho() const {
  return impl_->superficie.ancho();
}
int Ventana::alto() const {
  return impl_->superficie.alto();
}

void Ventana::redimensiona(int ancho, int alto) {
  Superficie nueva(ancho, alto, kNegro);
  nueva.copia(0, 0, ancho, alto, impl_->superficie, 0, 0);
  impl_->superficie = std::move(nueva);
  if (!impl_->opciones.pantallaCompleta) {
    const double e = interno::Escala();
    impl_->lienzo->setFixedSize(static_cast<int>(std::lround(ancho * e)),
                                static_cast<int>(std::lround(alto * e)));
  }
}

void Ventana::mueve(int x, int y) {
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
  impl_->visible = true;
  if (impl_->opciones.pantallaCompleta) {
    // Where no window manager honours the full-screen request, the window
    // takes the screen's area by itself.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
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
  impl_->lienzo->setWindowModality(Qt::ApplicationModal);
  muestra();
  std::weak_ptr<bool> vivo = impl_->vivo;
  EsperaEventos([this, vivo] { return !vivo.expired() && impl_->visible; });
  if (!vivo.expired()) impl_->lienzo->setWindowModality(Qt::NonModal);
}

void Ventana::cierra() {
  impl_->visible = false;
  impl_->sueltaRaton();
  impl_->lienzo->hide();
}

bool Ventana::visible() const {
  return impl_->visible;
}

void Ventana::refresca() {
  if (impl_->visible) impl_->lienzo->repaint();
}

void Ventana::minimiza() {
  impl_->lienzo->showMinimized();
}

void Ventana::ponPuntero(int codigo) {
  impl_->puntero = codigo;
  impl_->actualizaCursor();
}

void Ventana::ponCursor(std::string_view nombre) {
  impl_->puntero = kPunteroPropio;
  impl_->cursor = std::string(nombre);
  impl_->actualizaCursor();
}

int Ventana::puntero() const {
  return impl_->puntero;
}

void Ventana::simulaRaton(TipoRaton tipo, int x, int y, int boton, int mayusculas) {
  impl_->recibeRaton(tipo, x, y, boton, mayusculas, -1);
}

void Ventana::simulaTecla(int codigo) {
  Impl* v = impl_.get();
  v->recibe([v, codigo] { v->despachaTecla(codigo); });
}

void Ventana::simulaTeclaEspecial(int tecla, int mayusculas) {
  Impl* v = impl_.get();
  v->recibe([v, tecla, mayusculas] { v->despachaTeclaEspecial(tecla, mayusculas); });
}

void Ventana::simulaPeticionCierre() {
  impl_->recibe([this] {
    if (alPedirCierre) {
      alPedirCierre();
    } else {
      cierra();
    }
  });
}

int Ventana::punteroEn(int x, int y, std::string* nombreCursor) const {
  int codigo = impl_->puntero;
  std::string nombre = impl_->cursor;
  if (codigo != kPunteroRelojArena) {
    int rx = 0;
    int ry = 0;
    const Control* c = impl_->captura ? impl_->captura : impl_->controlEn(x, y, rx, ry);
    if (c) {
      codigo = c->impl().puntero;
      nombre = c->impl().cursor;
    }
  }
  if (nombreCursor) *nombreCursor = codigo == kPunteroPropio ? nombre : std::string();
  return codigo;
}

Superficie Ventana::captura() const {
  Superficie salida(ancho(), alto());
  QImage vista = interno::VistaDe(salida);
  QPainter pintor(&vista);
  PintaVentana(pintor, *impl_);
  return salida;
}

// ---------------------------------------------------------------- Control

Control::Control(Ventana& ventana, Control* padre) : impl_(std::make_unique<Impl>()) {
  impl_->ventana = &ventana;
  impl_->padre = padre;
  auto& lista = padre ? padre->impl_->hijos : ventana.impl().controles;
  lista.push_back(this);
  Ventana::Impl* v = &ventana.impl();
  impl_->superficie.ponAvisoCambio([this, v] {
    if (impl_->ventana && impl_->visible) v->programaRepintado();
  });
}

Control::~Control() {
  // Children left without their parent have no place on the window any more.
  for (Control* hijo : impl_->hijos) {
    hijo->impl_->padre = nullptr;
    SueltaDeLaVentana(*hijo);
  }
  if (impl_->padre) {
    auto& hermanos = impl_->padre->impl_->hijos;
    hermanos.erase(std::remove(hermanos.begin(), hermanos.end(), this), hermanos.end());
  }
  if (!impl_->ventana) return;
  auto& v = impl_->ventana->impl();
  v.controles.erase(std::remove(v.controles.begin(), v.controles.end(), this), v.controles.end());
  if (v.captura == this) v.captura = nullptr;
  if (v.foco == this) v.foco = nullptr;
  v.programaRepintado();
}

void Control::mueve(int x, int y) {
  impl_->x = x;
  impl_->y = y;
  if (impl_->ventana) impl_->ventana->impl().programaRepintado();
}

void Control::mueve(int x, int y, int ancho, int alto) {
  mueve(x, y);
  redimensiona(ancho, alto);
}

void Control::redimensiona(int ancho, int alto, Color fondo) {
  // The same size keeps the whole drawing: nothing to do.
  if (ancho == impl_->superficie.ancho() && alto == impl_->superficie.alto()) return;
  Superficie nueva(ancho, alto, fondo);
  nueva.copia(0, 0, ancho, alto, impl_->superficie, 0, 0);
  impl_->superficie = std::move(nueva);
}

int Control::x() const {
  return impl_->x;
}
int Control::y() const {
  return impl_->y;
}
int Control::ancho() const {
  return impl_->superficie.ancho();
}
int Control::alto() const {
  return impl_->superficie.alto();
}

void Control::muestra() {
  impl_->visible = true;
  if (impl_->ventana) impl_->ventana->impl().programaRepintado();
}

void Control::oculta() {
  impl_->visible = false;
  if (!impl_->ventana) return;
  auto& v = impl_->ventana->impl();
  if (v.captura == this) v.captura = nullptr;
  v.programaRepintado();
}

bool Control::visible() const {
  return impl_->visible;
}

void Control::alFrente() {
  if (!impl_->ventana) return;
  auto& lista = impl_->padre ? impl_->padre->impl_->hijos : impl_->ventana->impl().controles;
  lista.erase(std::remove(lista.begin(), lista.end(), this), lista.end());
  lista.push_back(this);
  impl_->ventana->impl().programaRepintado();
}

Superficie& Control::superficie() {
  return impl_->superficie;
}

void Control::refresca() {
  if (impl_->ventana) impl_->ventana->refresca();
}

void Control::ponPuntero(int codigo) {
  impl_->puntero = codigo;
  if (impl_->ventana) impl_->ventana->impl().actualizaCursor();
}

void Control::ponCursor(std::string_view nombre) {
  impl_->puntero = kPunteroPropio;
  impl_->cursor = std::string(nombre);
  if (impl_->ventana) impl_->ventana->impl().actualizaCursor();
}

int Control::puntero() const {
  return impl_->puntero;
}

const std::string& Control::nombreCursor() const {
  return impl_->cursor;
}

void Control::ponAyuda(std::string_view textoAyuda) {
  impl_->ayuda = std::string(textoAyuda);
}

ArregloControles::ArregloControles(Ventana& ventana, int cuantos, Control* padre) {
  for (int i = 0; i < cuantos; ++i) controles_.push_back(std::make_unique<Control>(ventana, padre));
}

// ---------------------------------------------------------------- CajaTexto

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
  void keyPressEvent(QKeyEvent* evento) override {
    const QString texto = evento->text();
    if (!texto.isEmpty() && texto.at(0).isPrint() && caja_.alTeclear &&
        !caja_.alTeclear(static_cast<int>(texto.at(0).unicode()))) {
      return;
    }
    QLineEdit::keyPressEvent(evento);
  }
  void focusOutEvent(QFocusEvent* evento) override {
    QLineEdit::focusOutEvent(evento);
    if (caja_.alSalir) caja_.alSalir();
  }

 private:
  CajaTexto& caja_;
};

}  // namespace

CajaTexto::CajaTexto(Ventana& ventana) : impl_(std::make_unique<Impl>()) {
  auto* edicion = new EdicionQt(ventana.impl().lienzo.get(), *this);
  impl_->edicion = edicion;
  edicion->setFrame(true);
  QObject::connect(edicion, &QLineEdit::textChanged, [this] {
    if (alCambiar) alCambiar();
  });
  ponFuente(impl_->fuente);
}

CajaTexto::~CajaTexto() {
  delete impl_->edicion.data();
}

void CajaTexto::mueve(int x, int y, int ancho, int alto) {
  impl_->x = x;
  impl_->y = y;
  impl_->ancho = ancho;
  impl_->alto = alto;
  if (!impl_->edicion) return;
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
  if (!impl_->edicion || !impl_->edicion->isEnabled()) return;
  const QString caracteres = QString::fromUtf8(texto.data(), static_cast<int>(texto.size()));
  for (const QChar c : caracteres) {
    if (alTeclear && !alTeclear(static_cast<int>(c.unicode()))) continue;
    impl_->edicion->insert(QString(c));
  }
}

}  // namespace plataforma
