#include "tricks/PartidaBazas.h"

#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Historico.h"
#include "table/ManoBarajaEspanola.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Opciones.h"
#include "table/Sugerencia.h"
#include "tricks/Bazas.h"
#include "tricks/Cantes.h"
#include "tricks/FinalMano.h"
#include "tricks/Simulacion.h"

namespace {

// The hand slot CartaElegida may be played: in the hand and, for a follower
// under obligations, one of the legal cards.
bool EleccionValida() {
  const int p = JugadorActual;
  if (CartaElegida < 1 || CartaElegida > NumCartas[p][1]) return false;
  if (!ObligacionesActivas || p == SaleBaza) return true;
  for (int k = 1; k <= NumOrdenEleccion; ++k) {
    if (OrdenEleccion[k][2] == CartaElegida) return true;
  }
  return false;
}

// One seat's turn; false when the game stopped being in progress.
bool JuegaTurno(const JuegoDeBazas& juego) {
  // 1. The next seat holding cards.
  for (int vistos = 0;; ++vistos) {
    JugadorSiguiente(JugadorActual);
    if (!PartidaEnCurso) return false;
    mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
    if (EstadoJugador[JugadorActual] == 1 && NumCartas[JugadorActual][1] > 0) break;
    if (vistos >= 4) return false;
  }

  // 2. Input made meanwhile is handled first; an abandoned game plays no
  // further card.
  plataforma::ProcesaEventosPendientes();
  if (!PartidaEnCurso) return false;
  ++JugadasEnRonda;
  Espera(400);
  SenalaJugadorEnTurno();
  Azar = plataforma::Aleatorio();

  // 3 to 5. The exchange: the user's to make by a click, a computer seat's at once.
  NumeroCambio = CambioOfrecido();
  OrdenManual = false;
  JugadaUsuario = false;
  EligiendoCartas = false;
  const bool usuario = ControlJuego[JugadorActual] == 2;
  if (usuario) {
    ActivaBoton(4);
    EligiendoCartas = true;
  } else {
    DesactivaBoton(4);
    if (NumeroCambio != 0) CambiaSieteTriunfo();
  }

  // 6 to 8. The legal cards and a default choice, a hint; the wait for the user.
  juego.EligeCarta();
  if (usuario) {
    const int sugerencia = juego.Sugerencia(Azar, NumeroCambio);
    if (sugerencia != kSinSugerencia) MuestraSugerencia(sugerencia);
  }
  if (usuario || PausaEntreJugadas) {
    if (!EsperaJugadaUsuario()) return false;
  }

  // 9. A wait ended without a card (or with one the rules refuse) leaves the
  // choice to the computer, at the seat's level.
  EligiendoCartas = false;
  DesactivaBoton(4);
  if (!JugadaUsuario || !EleccionValida()) juego.EligeCarta();

  // 10 to 15.
  PonCartaEnBaza();
  return true;
}

// Trick start: a clean trick and, near the hand's end, the search.
void IniciaBaza(const JuegoDeBazas& juego) {
  CartaBaza = {};
  OrdenBaza = {};
  TuteCantado = false;
  PaloSalida = 0;
  if (juego.obligaciones && CartasRestantes == 0) ObligacionesActivas = true;
  JugadasEnRonda = 0;
  ++NumeroBaza;
  SimulacionHecha = false;
  if (juego.BuscaAlSalir(NumCartas[SaleBaza][1])) {
    mesa().ventana.ponPuntero(plataforma::kPunteroRelojArena);
    SimulacionHecha = true;
    SimulaFinalMano();
    mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
  }
}

// One hand from its deal to its end; false when the game stopped being in
// progress.
bool JuegaMano(const JuegoDeBazas& juego) {
  // Hand start.
  IniciaManoBarajaEspanola();
  if (!PartidaEnCurso) return false;
  ActivaBoton(1);
  RegistroDeMano(NumeroMano).Nombre = Nombres[JugadorMano];
  CartaBaza = {};
  SaleBaza = JugadorMano;
  JugadorActual = JugadorMano;
  JugadorAnterior(JugadorActual);
  // No trick of this hand is won yet, so nobody may exchange at its first trick.
  GanadorUltimaBaza = 0;
  TuteCantado = false;
  if (juego.cantes && BuscaTuteEnReparto() != 0) FaseCantes();

  // Tricks.
  while (!TuteCantado) {
    IniciaBaza(juego);
    while (JugadasEnRonda < NumJugadores) {
      if (!JuegaTurno(juego)) return false;
    }
    OcultaBotonContinuar();
    AnotaBaza(juego.diezDeUltimas);
    if (juego.cantes) FaseCantes();
    if (TuteCantado) break;
    RobanCartas();
    SaleBaza = GanadorUltimaBaza;
    JugadorActual = GanadorUltimaBaza;
    JugadorAnterior(JugadorActual);
    if (NumCartas[GanadorUltimaBaza][1] == 0) break;
  }

  // Hand end.
  DesactivaBoton(1);
  DesactivaBoton(4);
  FinalDeManoTB();
  return PartidaEnCurso;
}

}  // namespace

void AjustaAsientosBazas() {
  int activos = 0;
  for (int p = 1; p <= 4; ++p) activos += EstadoJugador[p] == 1 ? 1 : 0;
  if (activos < 2) {
    for (int p = 1; p <= 4; ++p) EstadoJugador[p] = 1;
    activos = 4;
  }
  if (ModalidadJuego == 2 && activos != 4) ModalidadJuego = 1;
  // The deck follows the seats that play (the 2s leave with three).
  NumJugadores = activos;
  PreparaBaraja();
  // The first hand keeps its starter, which must play; later hands pass the
  // start on from it to the next seat that plays.
  if (JugadorMano < 1 || JugadorMano > 4) JugadorMano = 1;
  if (NumeroMano == 0) {
    for (int vistos = 0; vistos < 4 && EstadoJugador[JugadorMano] != 1; ++vistos) {
      JugadorSiguiente(JugadorMano);
    }
  }
}

void JuegaPartidaDeBazas(const JuegoDeBazas& Juego) {
  AjustaAsientosBazas();
  while (PartidaEnCurso) {
    if (!JuegaMano(Juego)) return;
    if (ManosGanadas[GanadorMano] >= LimitePartida) {
      GanadorPartida = GanadorMano;
      FinalPartida();
      return;
    }
  }
}
