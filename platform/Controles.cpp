// The tree of controls on a window: where each lies, which one is under a
// point, and what becomes of them when a parent or the window goes first.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Interno.h"
#include "platform/Ventana.h"

namespace plataforma {

namespace interno {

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

}  // namespace interno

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
    interno::SueltaDeLaVentana(*hijo);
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

}  // namespace plataforma
