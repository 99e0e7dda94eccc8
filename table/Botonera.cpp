#include "table/Botonera.h"

#include <map>
#include <string>
#include <utility>

#include "betting/ManoApuestas.h"
#include "platform/Ayuda.h"
#include "platform/Bucle.h"
#include "platform/Ventana.h"
#include "shell/Baraja.h"
#include "shell/FicherosConfiguracion.h"
#include "shell/Partida.h"
#include "table/Espera.h"
#include "table/Estado.h"
#include "table/EstadoPrestado.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Reparto.h"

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

std::function<void()>& FinDePrueba() {
  static std::function<void()> fin;
  return fin;
}

void TerminaPrograma() {
  if (FinDePrueba()) {
    FinDePrueba()();
    return;
  }
  mesa().ventana.cierra();
  plataforma::TerminaAplicacion();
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
      if (ConfirmaAbandonarPartida()) NuevaPartida();
      break;
    case kBotonPersonal:
      ReiniciarPartida = false;
      MuestraVentana(Index);
      if (ReiniciarPartida) {
        // The new deck is set up only once the running game has unwound.
        PartidaEnCurso = false;
        plataforma::Pide([] {
          ConfiguraBaraja();
          NuevaPartida();
        });
      }
      break;
    case kBotonNormas:
      JuegoAnterior = CodigoJuego;
      MuestraVentana(Index);
      if (CodigoJuego != JuegoAnterior) {
        m.ventana.ponPuntero(plataforma::kPunteroRelojArena);
        m.ventana.refresca();
        IniciaJuego();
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
      SaleDelPrograma();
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

void SaleDelPrograma() {
  // 1. Only when the user agrees to leave the game for another time.
  if (!ConfirmaPosponerPartida()) return;
  // 2. A manual deal under way is dropped.
  if (RepartoManual) {
    RepartoManual = false;
    ManoEnCurso = false;
  }
  // 3. The betting games save the funds and stakes of the start of the hand.
  if (EsJuegoDeApuestas()) RestauraApuestasMano();
  // 4. Both settings files, the game still in progress.
  GrabaConfiguracionGeneral();
  GrabaConfiguracionJuego();
  // 5. The running game leaves without playing on; then the program ends.
  PartidaEnCurso = false;
  plataforma::Pide(TerminaPrograma);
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

void PonFinDelProgramaDePrueba(std::function<void()> fin) {
  FinDePrueba() = std::move(fin);
}

void ReiniciaBotonera() {
  Acciones().clear();
  ReiniciarPartida = false;
  JuegoAnterior = 0;
}
