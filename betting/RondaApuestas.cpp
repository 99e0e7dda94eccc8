#include "betting/RondaApuestas.h"

#include "betting/Apostadora.h"
#include "betting/Apuestas.h"
#include "betting/EstadoPoker.h"
#include "betting/JuegaPoker.h"
#include "betting/JugadorPoker.h"
#include "betting/ReglasApuesta.h"
#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Opciones.h"
#include "table/Sugerencia.h"
#include "table/Vuelo.h"

namespace {

// The hint that says the chips placed must still reach the bet to match.
constexpr int kSugerenciaIgualar = 5;

void PunteroNormal() {
  mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
}

// Start step 3: every seat in the hand has staked the hand's maximum already.
bool TodosEnElMaximo() {
  for (int p = 1; p <= 4; ++p) {
    if (NumCartas[p][1] > 0 && ApuestaDeLaMano(p) < ApuestaMaxima) return false;
  }
  return true;
}

// Loop step 5: the round is over at this seat.
bool FinDeRonda() {
  if (JugadorActual == UltimoEnSubir) return true;
  if (UltimoEnSubir == 0 && TurnosSinSubir > JugadoresEnMano) return true;
  return TodosConSuResto() && ValorFichas(UltimoEnSubir) != 0;
}

// Turn step 5: the wait of a Manual seat, or of any seat with the pause on.
// Chips placed by the user bring up the hint that they must reach the bet.
bool EsperaTurno(bool manual) {
  return EsperaJugadaUsuario([manual] {
    if (manual && ApuestaEnCurso != 0 && NumeroSugerencia != kSugerenciaIgualar &&
        NumeroSugerencia != 0) {
      MuestraSugerencia(kSugerenciaIgualar);
    }
  });
}

// One seat's turn; false when the game stopped being in progress.
bool JuegaTurno() {
  const int p = JugadorActual;
  // 1. The seat is pointed out.
  TextoMano[p][1] = "";
  SenalaJugadorEnTurno();

  // 2. Only this turn's chips may be taken back.
  FichasApostadas[p][1].clear();
  ApuestaEnCurso = 0;
  ApuestaDecidida = 0;
  JugadaUsuario = false;

  // 3. One random number for the whole turn, and the computer's decisions.
  Azar = plataforma::Aleatorio();
  DecideDescartePoker();
  DecideApuestaPoker();

  // 4. The panel, the Tutor and a hint for the user.
  const bool manual = ControlJuego[p] == 2;
  if (manual) {
    DibujaApostadora();
    ActivaBoton(kBotonTutor);
    const int sugerencia = SugerenciaApuesta(Apuestas[p][1][Fase] != 0, Fase, Azar);
    if (sugerencia != 0) MuestraSugerencia(sugerencia);
  } else {
    DesactivaBoton(kBotonTutor);
  }

  // 5. The wait, or the computer's pause.
  if (manual || PausaEntreJugadas) {
    if (!EsperaTurno(manual)) return false;
  } else {
    Espera(900);
  }

  // 6.
  DesactivaBoton(kBotonTutor);

  // 7. The user's move, or the computer's bet in place of his chips.
  if (JugadaUsuario) {
    ApuestaJugada = ApuestaEnCurso;
  } else {
    if (ApuestaEnCurso > 0) AnulaApuesta(p);
    DecideApuestaPoker();
    ApuestaJugada = ApuestaDecidida;
    ApuestaAutomatica(p, ApuestaDecidida);
  }

  // 8. What the seat says.
  if (ApuestaJugada <= 0) {
    PasaOSeRetira(DescartesX, DescartesY);
    DibujaNombres();
    DibujaFichasJugador(p);
  } else {
    TextoMano[p][1] = TextoApuesta(Apuestas[p][1][Fase], ApuestaAIgualar, ValorFichas(p) == 0, Fase,
                                   TurnosSinSubir, JugadoresEnMano, Azar);
    ColorTextoMano[p][1] = kColorTextoBlanco;
    ParpadeoTextoMano[p][1] = 0;
  }

  // 9.
  DibujaMano(p);

  // 10. A stake above the one to match is a raise (the first bet too).
  if (Apuestas[p][1][Fase] > ApuestaAIgualar) {
    ApuestaAIgualar = Apuestas[p][1][Fase];
    UltimoEnSubir = p;
    TurnosSinSubir = 1;
  }

  // 11.
  PunteroNormal();
  Espera(300);
  mesa().Pic_Apostadora.oculta();
  OcultaSugerencia();
  DesactivaBoton(kBotonEstadisticas);
  OcultaBotonContinuar();
  mesa().ventana.refresca();
  return true;
}

}  // namespace

std::string TextoApuesta(int Apostado, int AIgualar, bool SinFondos, int FaseRonda, int Turnos,
                         int EnMano, float AzarTurno) {
  const std::string n = plataforma::Format(Apostado, "##0");
  if (SinFondos) return "Voy con mi resto : " + n;
  if (AIgualar == 0) return AzarTurno < 0.65F ? "Voy con " + n : "Apuesto " + n;
  if (Apostado == AIgualar) {
    if (FaseRonda == 5 && Turnos == EnMano && AzarTurno < 0.25F) return "Las veo";
    return "Igualo a " + n;
  }
  if (Apostado > AIgualar) return "Subo a " + n;
  return "";
}

int SugerenciaApuesta(bool ConFichas, int FaseRonda, float AzarTurno) {
  if (ConFichas) return AzarTurno < 0.3F ? 2 : 0;
  if (AzarTurno < 0.25F) {
    if (FaseRonda == 3) return AzarTurno < 0.15F ? 1 : 3;
    return AzarTurno < 0.15F ? 7 : 4;
  }
  if (AzarTurno < 0.5F) return 49;
  if (AzarTurno < 0.75F) return 15;
  return 6;
}

bool JuegaRondaApuestas() {
  // Start 1. Nobody has bet; the first turn is the starter's.
  UltimoEnSubir = 0;
  ApuestaAIgualar = 0;
  RondaApuestas = true;
  TurnosSinSubir = 0;
  JugadorActual = JugadorMano;
  JugadorAnterior(JugadorActual);
  ManoSinApuestas = false;

  // 2. The seats in the hand as the round starts.
  CuentaJugadoresEnMano();

  // 3. Nobody may add a chip: no turns at all.
  if (TodosEnElMaximo()) {
    RondaApuestas = false;
    return true;
  }

  for (;;) {
    // 1. The next seat.
    JugadorSiguiente(JugadorActual);
    if (!PartidaEnCurso) return false;
    PunteroNormal();
    OrdenManual = false;

    // 2. A seat out of the hand is passed over uncounted.
    const int p = JugadorActual;
    if (NumCartas[p][1] == 0) continue;

    // 3. Input made meanwhile is handled now.
    plataforma::ProcesaEventosPendientes();
    if (!PartidaEnCurso) return false;
    if (VisibilidadCartas[p] == 2) ActivaBoton(kBotonEstadisticas);

    // 4. 5.
    ++TurnosSinSubir;
    if (FinDeRonda()) break;

    // 6. A seat all in has no turn.
    if (ValorFichas(p) == 0) continue;

    // 7.
    if (!JuegaTurno()) return false;
  }

  // End 1.
  mesa().Pic_Apostadora.oculta();
  RondaApuestas = false;

  // 2. Nobody bet on his cards: the hand is dealt again.
  if (ApuestaAIgualar == 0 && !TodosConSuResto()) {
    Espera(750);
    MuestraMensaje("Fin de la mano",
                   "Como ningún jugador ha apostado sobre su juego, se va a comenzar otra mano "
                   "con un nuevo reparto de cartas.",
                   2, kBotonesSalir);
    mesa().ventana.refresca();
    Espera(200);
    ManoSinApuestas = true;
  }
  return true;
}

void PasaOSeRetira(int X, int Y) {
  const int p = JugadorActual;
  if (ApuestaJugada == 0) {
    TextoMano[p][1] = Azar < 0.5F ? "Me reservo" : "P a s o";
    ColorTextoMano[p][1] = kColorTextoBlanco;
    ParpadeoTextoMano[p][1] = 0;
    return;
  }
  if (ApuestaJugada > 0) return;

  // The fold: the five cards join the discard pile in one flight.
  TextoMano[p][1] = "";
  for (int slot = 1; slot <= 5; ++slot) {
    auto& carta = Cartas[p][1][slot];
    if (carta[kCampoPalo] != 0 && NumDescartes < 54) {
      ++NumDescartes;
      Descartes[NumDescartes][1] = carta[kCampoPalo];
      Descartes[NumDescartes][2] = carta[kCampoNumero];
    }
    for (int campo = kCampoPalo; campo <= kCampoMarca; ++campo) carta[campo] = 0;
  }
  NumCartas[p][1] = 0;
  DibujaMano(p);
  PosicionCarta(p, 1, 1);
  MueveCarta(0, 0, static_cast<float>(CartaX), static_cast<float>(CartaY), Orientacion[p],
             kCaraDorso, X, Y, 1, kCaraDorso, 0, {Sitio::Mazo, X, Y});
  DibujaMazo(X, Y, NumDescartes);
}
