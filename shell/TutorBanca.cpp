#include "shell/TutorBanca.h"

#include <string>

#include "betting/JugadorBlackJack.h"
#include "betting/JugadorSiete.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "shell/Tutor.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "table/Nombres.h"

namespace {

// Hand buttons " Carta" and "Servido" (DibujaBotonesCartaServido).
constexpr int kBotonCarta = 1;
constexpr int kBotonServido = 2;

// Everything DecideJugadaBJ writes, kept when made and put back once the
// advice is shown: the driver decides again after the wait and reads these,
// so they must read as the seat's own call left them.
struct DecisionBlackJackGuardada {
  int decidida = ApuestaDecidida;
  bool seguro = DecideSeguro;
  bool abrir = DecideAbrir;
  bool doblar = DecideDoblar;
  bool plantarse = DecidePlantarse;
  bool manoDura = ManoDura;  // ValorMano's work flags
  bool manoBlanda = ManoBlanda;
  Tabla<int, 5> niveles = NivelJuego;

  void Restaura() const {
    ApuestaDecidida = decidida;
    DecideSeguro = seguro;
    DecideAbrir = abrir;
    DecideDoblar = doblar;
    DecidePlantarse = plantarse;
    ManoDura = manoDura;
    ManoBlanda = manoBlanda;
    NivelJuego = niveles;
  }
};

// Everything DecideJugadaSiete writes. Farol and MantieneCuatro above all:
// only the driver clears them, before each bet, and it reads them after the
// wait, so a latch left by the level-100 advice would skip the change of the
// seat's Cuatro or make its own play stand at once.
struct DecisionSieteGuardada {
  int decidida = ApuestaDecidida;
  bool farol = Farol;
  bool mantieneCuatro = MantieneCuatro;
  bool cambioCuatro = CambioCuatroPosible;  // the offer the advice reads
  int numeroAux = NumeroAux;
  bool plantarse = DecidePlantarse;
  bool descubrir = DecideDescubrir;
  bool abrir = DecideAbrir;
  Tabla<int, 5, 14> vistas = CartasVistas;
  bool manoDura = ManoDura;
  bool manoBlanda = ManoBlanda;
  Tabla<int, 5> niveles = NivelJuego;

  void Restaura() const {
    ApuestaDecidida = decidida;
    Farol = farol;
    MantieneCuatro = mantieneCuatro;
    CambioCuatroPosible = cambioCuatro;
    NumeroAux = numeroAux;
    DecidePlantarse = plantarse;
    DecideDescubrir = descubrir;
    DecideAbrir = abrir;
    CartasVistas = vistas;
    ManoDura = manoDura;
    ManoBlanda = manoBlanda;
    NivelJuego = niveles;
  }
};

bool AsientoValido(int p) {
  return p >= 1 && p <= 4 && SerieEnJuego >= 1 && SerieEnJuego <= 4;
}

// The user may have browsed to another series: the advice is about the one
// in play, so that one is shown.
bool VuelveASerieEnJuego(int p) {
  if (SerieActual == SerieEnJuego) return false;
  SerieActual = SerieEnJuego;
  DibujaMano(p);
  return true;
}

// The label of the series in play turns green and blinks twice when drawn.
void EtiquetaVerde(int p) {
  ColorTextoMano[p][SerieActual] = kColorTextoVerde;
  ParpadeoTextoMano[p][SerieActual] = 2;
}

void PonTexto(int p, const std::string& texto) {
  TextoMano[p][SerieActual] = texto;
}

std::string TextoApuesta() {
  return "Apostar " + plataforma::Format(ApuestaDecidida, "##0");
}

void ParpadeaCartaServido(int p, int Boton) {
  ParpadeaBotonMano(
      [p, Boton](bool pulsado) { DibujaBotonesCartaServido(p, pulsado ? 2 : 1, Boton); });
}

void ParpadeaDoblarSeguro(int p, const std::string& texto) {
  ParpadeaBotonMano(
      [p, texto](bool pulsado) { DibujaBotonesDoblarSeguro(p, pulsado ? 2 : 1, texto); });
}

// The play advice of Black Jack, the first answer that holds.
void MuestraJugadaBlackJack(int p) {
  if (DecideSeguro) {
    ParpadeaDoblarSeguro(p, "Seguro");
  } else if (DecideAbrir) {
    PonTexto(p, "Abrir el par");
  } else if (DecideDoblar) {
    ParpadeaDoblarSeguro(p, "Doblar");
  } else if (DecidePlantarse) {
    ParpadeaCartaServido(p, kBotonServido);
  } else {
    ParpadeaCartaServido(p, kBotonCarta);
  }
}

// A player's play advice in Siete y media: the button blinks, with the
// face-down card face up meanwhile when the seat would turn it up; the card
// goes face down again afterwards, as the user's own turn needs it.
void MuestraJugadaSiete(int p) {
  const int s = SerieActual;
  int tapada = 0;
  if (DecideDescubrir) {
    for (int k = 1; k <= NumCartas[p][s] && k <= 54; ++k) {
      if (Cartas[p][s][k][kCampoTapada] == 1) {
        tapada = k;
        break;
      }
    }
  }
  if (tapada != 0) {
    Cartas[p][s][tapada][kCampoTapada] = 0;
    DibujaMano(p);
  }
  ParpadeaCartaServido(p, DecidePlantarse ? kBotonServido : kBotonCarta);
  if (tapada != 0) Cartas[p][s][tapada][kCampoTapada] = 1;
}

}  // namespace

void AconsejaBlackJack(int p) {
  if (!AsientoValido(p)) return;
  const DecisionBlackJackGuardada antes;
  // 1. The series in play, its label green.
  VuelveASerieEnJuego(p);
  EtiquetaVerde(p);
  // 2. The decision at the best level.
  DecideJugadaBJ();
  // 3. Shown by phase; in the others only the label changes.
  if (Fase == 2) {
    PonTexto(p, TextoApuesta());
  } else if (Fase == 4) {
    MuestraJugadaBlackJack(p);
  }
  // 4.
  DibujaMano(p);
  Espera(180);
  antes.Restaura();
}

void AconsejaSiete(int p) {
  if (!AsientoValido(p)) return;
  Mesa& m = mesa();
  const DecisionSieteGuardada antes;
  // 1. The series in play; during a bet its chips and the bet panel too.
  if (VuelveASerieEnJuego(p) && RondaApuestas) {
    DibujaFichasJugador(p);
    m.Pic_Apostadora.muestra();
  }
  EtiquetaVerde(p);
  // 2. The decision at the best level, shown by phase.
  if (Fase == 2) {
    DecideJugadaSiete();
    PonTexto(p, CambioCuatroPosible && !MantieneCuatro ? "Cambiar el cuatro" : TextoApuesta());
  } else if (Fase == 4) {
    DecideJugadaSiete();
    if (p == JugadorBanca && CambioCuatroPosible && !MantieneCuatro) {
      m.Pic_BotSuperior[kBotonCarta].oculta();
      m.Pic_BotSuperior[kBotonServido].oculta();
      PonTexto(p, "Cambiar el cuatro");
    } else if (DecideAbrir) {
      PonTexto(p, "Abrir la jugada");
    } else {
      MuestraJugadaSiete(p);
    }
  }
  // 3.
  DibujaMano(p);
  Espera(180);
  antes.Restaura();
}
