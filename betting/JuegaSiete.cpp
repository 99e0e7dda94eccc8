#include "betting/JuegaSiete.h"

#include <string>

#include "betting/Apostadora.h"
#include "betting/Apuestas.h"
#include "betting/Banca.h"
#include "betting/FinalSiete.h"
#include "betting/InicioMano.h"
#include "betting/JugadorSiete.h"
#include "betting/SeparaSerie.h"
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
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Opciones.h"
#include "table/Reparto.h"
#include "table/Sugerencia.h"

namespace {

// Hints of the information window.
constexpr int kSugerenciaReglas = 15;
constexpr int kSugerenciaApuestaAutomatica = 30;
constexpr int kSugerenciaApuestaManual = 31;
constexpr int kSugerenciaCambioCuatro = 32;
constexpr int kSugerenciaAbrir = 33;
constexpr int kSugerenciaUnaTapada = 34;
constexpr int kSugerenciaCartaOServido = 35;
constexpr int kSugerenciaCantar = 36;
constexpr int kSugerenciaTutorApuesta = 49;
constexpr int kSugerenciaTutorJugada = 50;

// Set at the start of every series' bet and of the banker's turn, cleared
// after a computer seat's first play decision: a computer seat pauses once
// per series.
bool primeraDecision = false;

bool Manual(int Jugador) {
  return ControlJuego[Jugador] == 2;
}

void OcultaBotonesMano() {
  Mesa& m = mesa();
  m.Pic_BotSuperior[1].oculta();
  m.Pic_BotSuperior[2].oculta();
  m.Pic_BotLateral[2].oculta();
  m.Pic_BotLateral[1].oculta();
}

void PunteroNormal() {
  mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
}

// The wait of a seat played by the user, or of any seat when the user asked
// to follow every play; otherwise a short pause. False when the game stopped.
bool EsperaTurno(int Jugador) {
  if (Manual(Jugador) || PausaEntreJugadas) return EsperaJugadaUsuario();
  Espera(100);
  return true;
}

// The user looked at another series during the wait: back to the one played.
void VuelveASerieEnJuego(int Jugador) {
  if (SerieActual == SerieEnJuego) return;
  SerieActual = SerieEnJuego;
  DibujaMano(Jugador);
}

void PonRotulo(int Jugador, int Serie, const std::string& texto, plataforma::Color color,
               int parpadeos) {
  TextoMano[Jugador][Serie] = texto;
  ColorTextoMano[Jugador][Serie] = color;
  ParpadeoTextoMano[Jugador][Serie] = parpadeos;
}

// A computer seat changes its Cuatro while the change is offered and it does
// not keep it: shown, blinked, changed, perhaps again.
void CambiaCuatroAutomatico(int Jugador) {
  while (CambioCuatroPosible && !MantieneCuatro) {
    DescubreCartas(Jugador, SerieActual);
    ParpadeaCarta(Jugador, 1, 3);
    CambiaCuatro();
  }
}

// A hand button shown pressed for the computer's choice.
void PulsaBotonMano(int Jugador, int Boton) {
  Espera(180);
  DibujaBotonesCartaServido(Jugador, 2, Boton);
  TocaSonido(0, SonidoPulsar);
  mesa().ventana.refresca();
  Espera(420);
  DibujaBotonesCartaServido(Jugador, 1, Boton);
}

// The bet on the seat's next series; false when the game stopped.
bool ApuestaSerie(int p) {
  // 1.
  primeraDecision = true;
  PunteroNormal();
  ++SerieActual;
  SerieEnJuego = SerieActual;
  RondaApuestas = true;
  Fase = 2;
  plataforma::ProcesaEventosPendientes();
  if (!PartidaEnCurso) return false;
  const int s = SerieActual;
  // 2.
  if (ValorFichas(p) > 0) DibujaFichasJugador(p);
  Espera(400);
  SenalaJugadorEnTurno();
  // 3.
  if (s >= 2) {
    PonRotulo(p, s, "Serie " + plataforma::Format(s, "0"), kColorTextoCian, 1);
    DibujaMano(p);
  }
  // 4. The computer's bet, which the user may take up.
  ApuestaEnCurso = 0;
  ApuestaDecidida = 0;
  MantieneCuatro = false;
  Farol = false;
  JugadaUsuario = false;
  Azar = plataforma::Aleatorio();
  DecideJugadaSiete();
  // 5. 6.
  if (Manual(p)) {
    DibujaApostadora();
    ActivaBoton(kBotonTutor);
    if (Azar < 0.3F) {
      MuestraSugerencia(kSugerenciaApuestaManual);
    } else if (Azar < 0.6F) {
      MuestraSugerencia(kSugerenciaReglas);
    } else {
      MuestraSugerencia(kSugerenciaTutorApuesta);
    }
  } else {
    DesactivaBoton(kBotonTutor);
    if (Azar < 0.2F) MuestraSugerencia(kSugerenciaApuestaAutomatica);
  }
  // 7. 8. 9.
  if (!EsperaTurno(p)) return false;
  VuelveASerieEnJuego(p);
  DesactivaBoton(kBotonTutor);
  mesa().Pic_Apostadora.oculta();
  // 10. Unless the user finished the bet himself, the computer bets: the
  // chips of the turn back, the Cuatro changed, the decided stake.
  if (!JugadaUsuario) {
    if (ApuestaEnCurso > 0) AnulaApuesta(p);
    CambiaCuatroAutomatico(p);
    DecideJugadaSiete();
    ApuestaAutomatica(p, ApuestaDecidida);
  }
  // 11.
  CambioCuatroPosible = false;
  PunteroNormal();
  Espera(300);
  mesa().Pic_Apostadora.oculta();
  RondaApuestas = false;
  Fase = 4;
  DibujaFichasJugador(p);
  AbrirPosible = false;
  return true;
}

// Step 4 of a play decision: the hint shown to the user.
void SugerenciaJugada(int p, int s) {
  const bool banca = p == JugadorBanca;
  if (Azar < 0.2F) {
    MuestraSugerencia(kSugerenciaTutorJugada);
  } else if (CambioCuatroPosible) {
    MuestraSugerencia(kSugerenciaCambioCuatro);
  } else if (AbrirPosible) {
    MuestraSugerencia(kSugerenciaAbrir);
  } else if (ValorMano(p, s) == kSieteYMedia && !banca) {
    MuestraSugerencia(kSugerenciaCantar);
  } else if (Azar > 0.7F && !banca) {
    MuestraSugerencia(kSugerenciaUnaTapada);
  } else {
    MuestraSugerencia(kSugerenciaCartaOServido);
  }
}

// A player's series went over seven and a half: shown, and its stake to the bank.
void PierdeSerie(int p, int s) {
  for (int k = 1; k <= NumCartas[p][s]; ++k) {
    Cartas[p][s][k][kCampoCara] = kCaraVista;
    Cartas[p][s][k][kCampoTapada] = 0;
  }
  SenalaApuestaPerdida(p);
  DibujaMano(p);
  CobraApuestaJugador(p, JugadorBanca, kCobraTodo);
  DibujaMano(p);
}

// The play of series SerieEnJuego of the seat (a player or the banker), one
// decision per pass, until it stands, busts or (the banker) reaches seven
// and a half; false when the game stopped.
bool JuegaSerie(int p) {
  const bool banca = p == JugadorBanca;
  for (;;) {
    // 1. 2.
    PunteroNormal();
    OrdenManual = false;
    JugadaUsuario = false;
    EligiendoCartas = false;
    plataforma::ProcesaEventosPendientes();
    if (!PartidaEnCurso) return false;
    PideCarta = false;
    PideServido = false;
    DibujaMano(p);
    // 3. 4.
    const bool manual = Manual(p);
    if (manual) {
      ActivaBoton(kBotonTutor);
      EligiendoCartas = true;
    } else {
      DesactivaBoton(kBotonTutor);
    }
    Azar = plataforma::Aleatorio();
    if (manual) SugerenciaJugada(p, SerieEnJuego);
    // 5. 6.
    if (primeraDecision && (manual || PausaEntreJugadas)) {
      if (!EsperaJugadaUsuario()) return false;
    }
    VuelveASerieEnJuego(p);
    if (!manual) primeraDecision = false;
    DesactivaBoton(kBotonTutor);
    const int s = SerieEnJuego;
    // 7. A seven and a half that shows stands, whatever was asked.
    const bool canta = SerieCantada(p, s);
    if (canta) {
      PideServido = true;
      PonRotulo(p, s, "Siete y media", kColorTextoVerde, 3);
      DibujaMano(p);
    }
    // 8. 9. The computer's decision, unless the user chose.
    DecideJugadaSiete();
    if (!PideServido && !PideCarta && !JugadaUsuario) {
      Espera(400);
      CambiaCuatroAutomatico(p);
      if (DecideDescubrir) DescubreCartas(p, s);
      if (DecidePlantarse) {
        PideServido = true;
        PulsaBotonMano(p, 2);
      } else {
        PideCarta = true;
        if (DecideAbrir) {
          PonRotulo(p, s, "Abro mi juego", kColorTextoBlanco, 2);
          DibujaMano(p);
          SeparaSerie();
        }
        PulsaBotonMano(p, 1);
      }
      Espera(280);
    }
    // 10.
    CambioCuatroPosible = false;
    AbrirPosible = false;
    OcultaSugerencia();
    // 11. The card; an empty stock has none to give and the seat stands.
    if (PideCarta && !canta && CartasRestantes <= 0) PideServido = true;
    if (PideCarta && !canta && !PideServido) {
      RobaCartas(p, 1, CartaNuevaTapada(p, s));
      Espera(100);
      const float total = ValorMano(p, s);
      if (total < kSieteYMedia) {
        AbrirPosible = OfreceAbrirSiete(p, s);
        continue;
      }
      if (total == kSieteYMedia) {
        if (banca) return true;
        mesa().Pic_BotSuperior[1].oculta();
        continue;
      }
      SePaso[p][s] = true;
      mesa().Pic_BotSuperior[1].oculta();
      mesa().Pic_BotSuperior[2].oculta();
      if (!banca) PierdeSerie(p, s);
      return true;
    }
    // 12.
    if (PideServido) {
      if (!banca) Espera(300);
      return true;
    }
  }
}

// The banker's turn: its card up, and its play while a player's series is
// live; its Cuatro may be changed at its first decision, and it keeps none.
bool TurnoBanca() {
  const int b = JugadorBanca;
  SerieActual = 1;
  SerieEnJuego = 1;
  JugadoresEnMano = 0;
  for (int q = 1; q <= 4; ++q) {
    for (int r = 1; r <= NumSeries[q] && r <= 4; ++r) {
      if (NumCartas[q][r] > 0 && !SePaso[q][r]) ++JugadoresEnMano;
    }
  }
  DescubreCartas(b, 1);
  // A bank without a card (it had no funds) has nothing to play.
  if (JugadoresEnMano > 1 && NumCartas[b][1] > 0) {
    AbrirPosible = false;
    MantieneCuatro = false;
    Farol = false;
    Fase = 4;
    if (!JuegaSerie(b)) return false;
  }
  return true;
}

// The seats from the one after the bank round to the bank, each with its
// series; false when the game stopped.
bool JuegaAsientos() {
  for (int vistos = 0; vistos < 4; ++vistos) {
    // 1. The next seat holding a card; the bank ends the round even without one.
    JugadorSiguiente(JugadorActual);
    const int p = JugadorActual;
    if (p != JugadorBanca && NumCartas[p][1] == 0) continue;
    // 2. 3. 4.
    CambioCuatroPosible = OfreceCambioCuatro(p);
    OcultaBotonesMano();
    primeraDecision = true;
    SerieActual = 0;
    // 5.
    if (p == JugadorBanca) return TurnoBanca();
    // 6. Series added by a split are played after the one being played.
    while (SerieActual < NumSeries[p] && SerieActual < 4) {
      if (!ApuestaSerie(p)) return false;
      if (!JuegaSerie(p)) return false;
    }
  }
  return true;
}

}  // namespace

int CartaNuevaTapada(int Jugador, int Serie) {
  return Jugador != JugadorBanca && !TieneCartaTapada(Jugador, Serie) ? 1 : 0;
}

bool OfreceCambioCuatro(int Jugador) {
  if (NumCartas[Jugador][1] != 1 || Cartas[Jugador][1][1][kCampoNumero] != 4) return false;
  return CambioCuatroUtil();
}

bool OfreceAbrirSiete(int Jugador, int Serie) {
  return NumSeries[Jugador] < 4 && Jugador != JugadorBanca && ValorFichas(Jugador) > 0 &&
         NumCartas[Jugador][Serie] == 2 && Cartas[Jugador][Serie][1][kCampoNumero] >= 10 &&
         Cartas[Jugador][Serie][2][kCampoNumero] >= 10;
}

void JuegaSieteYMedia() {
  while (PartidaEnCurso) {
    // 1. 2. 3.
    IniciaManoApuestas();
    if (!PartidaEnCurso) return;
    ActivaBoton(kBotonNuevaPartida);
    RegistroDeMano(NumeroMano).Nombre = Nombres[JugadorBanca];
    // 4. 5.
    JugadorActual = JugadorMano;
    JugadorAnterior(JugadorActual);
    FichasApostadas = {};
    // 6.
    if (!JuegaAsientos()) return;
    if (!FinalJugadaSiete()) return;
  }
}
