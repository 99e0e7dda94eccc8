#include "shell/Tutor.h"

#include "shell/TutorBanca.h"
#include "shell/TutorJuegos.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Botonera.h"
#include "table/Espera.h"

namespace {

// Advice needs a turn the driver holds open for the user: with no hand under
// way (the seats window may switch the button on between hands) a decider
// would read stale or empty hands.
bool HayTurnoAbierto() {
  return PartidaEnCurso && ManoEnCurso && EsperandoUsuario && JugadorActual >= 1 &&
         JugadorActual <= 4;
}

}  // namespace

void AconsejaJugada() {
  if (!HayTurnoAbierto()) return;
  // 1. The deciders play at level 100 from here on.
  ModoTutor = true;
  Espera(60);

  // 2. The advice for the seat in turn.
  const int p = JugadorActual;
  switch (CodigoJuego) {
    case kJuegoPoker:
      AconsejaPoker(p);
      break;
    case kJuegoBlackJack:
      AconsejaBlackJack(p);
      break;
    case kJuegoSieteYMedia:
      AconsejaSiete(p);
      break;
    case kJuegoTute:
    case kJuegoBrisca:
    case kJuegoCinquillo:
      AconsejaBazas(p);
      break;
    default:
      break;
  }

  // 3. A Continue without a new move of the user's lets the computer play.
  ModoTutor = false;
  JugadaUsuario = false;
}

void ParpadeaBotonMano(const std::function<void(bool pulsado)>& Dibuja) {
  for (int vez = 1; vez <= 2; ++vez) {
    Espera(180);
    Dibuja(true);
    TocaSonido(1, SonidoAviso);
    Espera(420);
    Dibuja(false);
  }
}

void ConectaTutor() {
  PonAccionBoton(kBotonTutor, AconsejaJugada);
}
