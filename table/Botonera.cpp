#include "table/Botonera.h"

#include <map>
#include <string>
#include <utility>

#include "platform/Ayuda.h"
#include "platform/Bucle.h"
#include "platform/Ventana.h"
#include "state/Estado.h"
#include "table/Entrada.h"
#include "table/Espera.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Opciones.h"
#include "table/PreparaJuego.h"

bool ReiniciarPartida = false;
int JuegoAnterior = 0;

namespace {

const char* const kAyudas[] = {"",
                               "Comenzar nueva partida",
                               "Personalizar la aplicación",
                               "Normas de juego",
                               "Tutor de juego",
                               "Marcador / Histórico",
                               "Ayuda de la aplicación",
                               "Salir de la aplicación",
                               "Estadísticas"};

std::map<int, std::function<void()>>& Acciones() {
  static std::map<int, std::function<void()>> acciones;
  return acciones;
}

CicloDeVida& Ciclo() {
  static CicloDeVida ciclo;
  return ciclo;
}

// The action put for button n; none is a no-op.
void Accion(int n) {
  const auto accion = Acciones().find(n);
  if (accion == Acciones().end()) return;
  const std::function<void()> copia = accion->second;
  copia();
}

// A window shown from the bar centres its messages on the whole screen.
void MuestraVentana(int n) {
  MensajeCentrado = true;
  Accion(n);
  MensajeCentrado = false;
}

}  // namespace

void PonAccionBoton(int n, std::function<void()> accion) {
  if (accion) {
    Acciones()[n] = std::move(accion);
  } else {
    Acciones().erase(n);
  }
}

bool BotonConAccion(int n) {
  return n == kBotonNuevaPartida || n == kBotonAyuda || n == kBotonSalir ||
         Acciones().count(n) != 0;
}

void Pic_Boton_MouseDown(int Index) {
  if (Index < 1 || Index > 8) return;
  Mesa& m = mesa();
  // 1. Any press closes the options menu and ends manual ordering.
  m.Pic_SelOpciones.oculta();
  OrdenManual = false;
  // 2. A switched-off button does nothing else.
  if (m.Pic_Boton[Index].puntero() == plataforma::kPunteroProhibido) return;
  // 3 and 4. The hourglass, and the press's sound but for the tutor.
  m.ventana.ponPuntero(plataforma::kPunteroRelojArena);
  if (Index != kBotonTutor) TocaSonido(0, SonidoBoton);
  // 5. The action.
  switch (Index) {
    case kBotonNuevaPartida:
      if (Ciclo().ConfirmaAbandonarPartida && Ciclo().ConfirmaAbandonarPartida() &&
          Ciclo().NuevaPartida) {
        Ciclo().NuevaPartida();
      }
      break;
    case kBotonPersonal:
      ReiniciarPartida = false;
      MuestraVentana(Index);
      if (ReiniciarPartida) {
        // The new deck is set up only once the running game has unwound.
        PartidaEnCurso = false;
        plataforma::Pide([nueva = Ciclo().NuevaPartida] {
          ConfiguraBaraja();
          if (nueva) nueva();
        });
      }
      break;
    case kBotonNormas:
      JuegoAnterior = CodigoJuego;
      MuestraVentana(Index);
      if (CodigoJuego != JuegoAnterior) {
        m.ventana.ponPuntero(plataforma::kPunteroRelojArena);
        m.ventana.refresca();
        if (Ciclo().IniciaJuego) Ciclo().IniciaJuego();
      }
      break;
    case kBotonTutor:
    case kBotonMarcador:
      Accion(Index);
      break;
    case kBotonAyuda:
      plataforma::AbreAyuda(0);
      break;
    case kBotonSalir:
      if (Ciclo().SaleDelPrograma) Ciclo().SaleDelPrograma();
      break;
    case kBotonEstadisticas:
      if (NumeroMano > 0) Accion(Index);
      break;
    default:
      break;
  }
  // 6. The default pointer again.
  m.ventana.ponPuntero(plataforma::kPunteroDefecto);
}

void Pic_Botonera_MouseMove() {
  CursorActual = 0;
  mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
}

void PonCicloDeVida(CicloDeVida ciclo) {
  Ciclo() = std::move(ciclo);
}

void ConectaBotonera() {
  Mesa& m = mesa();
  for (int i = 1; i <= 8; ++i) {
    m.Pic_Boton[i].alPulsar = [i](const plataforma::EventoRaton&) { Pic_Boton_MouseDown(i); };
    m.Pic_Boton[i].ponAyuda(kAyudas[i]);
    if (!BotonConAccion(i)) DesactivaBoton(i);
  }
  m.Pic_Botonera.alMover = [](const plataforma::EventoRaton&) { Pic_Botonera_MouseMove(); };
  m.ventana.alPedirCierre = [] { Pic_Boton_MouseDown(kBotonSalir); };
  // Help opened from the bar, a key or an offer that cannot be shown is said.
  plataforma::PonAvisoAyudaNoAbierta(AvisaAyudaNoAbierta);
}

void ReiniciaBotonera() {
  Acciones().clear();
  ReiniciarPartida = false;
  JuegoAnterior = 0;
}
