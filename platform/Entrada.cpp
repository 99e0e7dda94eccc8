// The window's input: held back by pauses, dropped past a modal window, and
// handed to the control that holds the mouse or lies under it.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Interno.h"
#include "platform/Ventana.h"

namespace plataforma {

void Ventana::Impl::recibe(std::function<void()> entrada) {
  std::weak_ptr<bool> sigueViva = vivo;
  interno::EntregaEntrada(numero, [sigueViva, this, entrada = std::move(entrada)] {
    // Input held while a modal window came up is never
    // delivered past it.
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
    interno::OrigenEnVentana(*captura, ox, oy);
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

}  // namespace plataforma
