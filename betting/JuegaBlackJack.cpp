#include "betting/JuegaBlackJack.h"

#include <functional>
#include <string>

#include "betting/Apostadora.h"
#include "betting/Apuestas.h"
#include "betting/Banca.h"
#include "betting/InicioMano.h"
#include "betting/JugadorBlackJack.h"
#include "betting/ReglasBlackJack.h"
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

bool Manual(int p) {
  return ControlJuego[p] == 2;
}

// Input made meanwhile is handled; false when the game stopped.
bool SigueLaPartida() {
  plataforma::ProcesaEventosPendientes();
  return PartidaEnCurso;
}

void PunteroPorDefecto() {
  mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
}

// A label of the series under way, drawn with the seat.
void Rotula(int p, int s, const std::string& texto, plataforma::Color color, int parpadeos) {
  TextoMano[p][s] = texto;
  ColorTextoMano[p][s] = color;
  ParpadeoTextoMano[p][s] = parpadeos;
}

// ---------------------------------------------------------------- bets

// One seat's bet: the user's through the bet panel, or the computer's.
bool ApuestaDelAsiento(int p) {
  Mesa& m = mesa();
  // 1.
  PunteroPorDefecto();
  SerieActual = 1;
  if (!SigueLaPartida()) return false;
  ParpadeaJugador();
  // 2.
  ApuestaEnCurso = 0;
  ApuestaDecidida = 0;
  JugadaUsuario = false;
  Azar = plataforma::Aleatorio();
  DecideJugadaBJ();
  // 3. 4. The bet panel and the hints.
  const bool manual = Manual(p);
  if (manual) {
    DibujaApostadora();
    ActivaBoton(kBotonTutor);
    MuestraSugerencia(Azar < 0.33f ? 21 : Azar < 0.66f ? 15 : 49);
  } else {
    DesactivaBoton(kBotonTutor);
    if (Azar < 0.2f) MuestraSugerencia(20);
  }
  // 5.
  if (manual || PausaEntreJugadas) {
    if (!EsperaJugadaUsuario()) return false;
  } else {
    Espera(150);
  }
  DesactivaBoton(kBotonTutor);
  // 6. Unless the user finished his bet, the chips he placed go back and
  // the computer's bet is placed.
  if (!JugadaUsuario) {
    if (ApuestaEnCurso > 0) AnulaApuesta(p);
    DecideJugadaBJ();
    ApuestaAutomatica(p, ApuestaDecidida);
  }
  // 7. During the play the seat shows its points instead of its piles.
  PunteroPorDefecto();
  BorraFichas(p);
  Espera(300);
  m.Pic_Apostadora.oculta();
  OcultaSugerencia();
  OcultaBotonContinuar();
  return true;
}

// Every seat with funds bets in turn, up to the bank.
bool FaseApuestas() {
  JugadorActual = JugadorMano;
  JugadorAnterior(JugadorActual);
  RondaApuestas = true;
  Fase = 2;
  for (int vistos = 0; vistos < 4; ++vistos) {
    JugadorSiguiente(JugadorActual);
    if (JugadorActual == JugadorBanca) break;
    if (ValorFichas(JugadorActual) <= 0) continue;
    if (!ApuestaDelAsiento(JugadorActual)) return false;
  }
  return true;
}

// ---------------------------------------------------------------- the play

// A computer's choice pressed on its hand button for all to see: `dibuja`
// draws the button released (1) or pressed (2).
void PulsaBotonMano(const std::function<void(int Estado)>& dibuja) {
  Mesa& m = mesa();
  dibuja(1);
  m.ventana.refresca();
  Espera(360);
  dibuja(2);
  TocaSonido(0, SonidoPulsar);
  m.ventana.refresca();
  Espera(420);
  dibuja(1);
}

// Step 7: the computer's decision becomes the request, shown on the table.
void ActuaDecision(int p, int s) {
  if (DecideSeguro) {
    PideSeguro = true;
    PulsaBotonMano([p](int estado) { DibujaBotonesDoblarSeguro(p, estado, "Seguro"); });
  } else if (DecideAbrir) {
    PideAbrir = true;
    Rotula(p, s, "Abro el par", kColorTextoBlanco, 2);
    DibujaMano(p);
  } else if (DecideDoblar) {
    PideDoblar = true;
    PulsaBotonMano([p](int estado) { DibujaBotonesDoblarSeguro(p, estado, "Doblar"); });
  } else if (DecidePlantarse) {
    PideServido = true;
    PulsaBotonMano([p](int estado) { DibujaBotonesCartaServido(p, estado, 2); });
  } else {
    PideCarta = true;
    PulsaBotonMano([p](int estado) { DibujaBotonesCartaServido(p, estado, 1); });
  }
  Espera(240);
}

// A request the offers no longer allow is dropped (a button that was not
// shown); the play goes on as if the user had asked for nothing.
void DescartaPeticionesNoOfrecidas() {
  if (PideSeguro && !SeguroPosible) PideSeguro = false;
  if (PideAbrir && !AbrirPosible) PideAbrir = false;
  if (PideDoblar && !DoblarPosible) PideDoblar = false;
}

bool HayPeticion() {
  return PideSeguro || PideAbrir || PideDoblar || PideCarta || PideServido;
}

// The seat's series went bust: the bet and double go to the bank, the
// insurance waits for the settlement.
void SePasa(int p, int s) {
  Mesa& m = mesa();
  DibujaFichasJugador(JugadorBanca);
  SePaso[p][s] = true;
  m.Pic_BotSuperior[1].oculta();
  m.Pic_BotSuperior[2].oculta();
  SenalaApuestaPerdida(p);
  DibujaMano(p);
  CobraApuestaJugador(p, JugadorBanca, kCobraApuesta);
  DibujaMano(p);
}

// Places more of the series' stake in row `fila` with the piles in view.
void PonApuestaEnFila(int p, int fila, int importe) {
  mesa().Pic_Tantos[p].oculta();
  DibujaFichasJugador(p);
  Fase = fila;
  ApuestaAutomatica(p, importe);
  Fase = 4;
  BorraFichas(p);
  MuestraTantos(p);
}

enum class Paso { Carta, Decision, Fin };

// A card to the series in play, face up.
Paso PasoCarta(int p, int s, bool& sigue) {
  RobaCartas(p, 1, 0);
  Espera(200);
  AbrirPosible = false;
  DoblarPosible = false;
  if (PuntosSerie(p, s) == kVeintiuna) return Paso::Fin;
  sigue = SigueLaPartida();
  return Paso::Decision;
}

// One decision of the series in play.
Paso PasoDecision(int p, int s, bool& primeraDecision, bool& sigue) {
  Mesa& m = mesa();
  const bool manual = Manual(p);
  // 1. The offers.
  DoblarPosible = DoblarOfrecido(p, s);
  AbrirPosible = AbrirOfrecido(p, s);
  // 2. 3.
  if (PuntosSerie(p, s) > kVeintiuna) {
    SePasa(p, s);
    return Paso::Fin;
  }
  if (SerieSinDecision(p, s)) return Paso::Fin;
  // 4.
  MuestraTantos(p);
  Azar = plataforma::Aleatorio();
  DecideJugadaBJ();
  PideCarta = PideServido = PideDoblar = PideSeguro = PideAbrir = false;
  DibujaMano(p);
  // 5.
  if (manual) {
    ActivaBoton(kBotonTutor);
    int sugerencia = 25;
    if (Azar < 0.2f) {
      sugerencia = 50;
    } else if (SeguroPosible) {
      sugerencia = 22;
    } else if (AbrirPosible) {
      sugerencia = 23;
    } else if (DoblarPosible) {
      sugerencia = 24;
    }
    MuestraSugerencia(sugerencia);
  } else {
    DesactivaBoton(kBotonTutor);
  }
  // 6. The user, or with the pause on a computer seat's first decision.
  if (manual || (PausaEntreJugadas && primeraDecision)) {
    if (!EsperaJugadaUsuario()) {
      sigue = false;
      return Paso::Fin;
    }
    if (SerieActual != SerieEnJuego) {
      SerieActual = SerieEnJuego;
      DibujaMano(p);
    }
  }
  if (!manual) primeraDecision = false;
  DesactivaBoton(kBotonTutor);
  // 7.
  DecideJugadaBJ();
  DescartaPeticionesNoOfrecidas();
  if (!HayPeticion()) ActuaDecision(p, s);
  // 8. Insurance is offered at the first decision only.
  SeguroPosible = false;
  if (PideSeguro) {
    PonApuestaEnFila(p, 5, static_cast<int>(plataforma::Int(Apuestas[p][s][2] / 2.0)));
    m.Pic_BotDobSeg.oculta();
    return Paso::Decision;
  }
  if (PideAbrir) {
    m.Pic_BotDobSeg.oculta();
    SeparaSerie();
    return Paso::Carta;
  }
  if (PideDoblar) {
    PonApuestaEnFila(p, 3, Apuestas[p][s][2]);
    return Paso::Carta;
  }
  if (PideCarta) return Paso::Carta;
  return Paso::Fin;
}

// One series of the seat from its first card to its end.
bool JuegaSerie(int p, int s) {
  // 1. 2.
  bool primeraDecision = true;
  PunteroPorDefecto();
  OrdenManual = false;
  JugadaUsuario = false;
  SerieActual = s;
  SerieEnJuego = s;
  if (s == 1) {
    SenalaJugadorEnTurno();
  } else {
    Rotula(p, s, "Serie " + plataforma::Format(s, "0"), kColorTextoCian, 1);
    DibujaMano(p);
  }
  // 3. 4. A split series holds one card and receives its second first.
  bool sigue = true;
  Paso paso = NumCartas[p][s] != 2 ? Paso::Carta : Paso::Decision;
  while (paso != Paso::Fin && sigue) {
    paso =
        paso == Paso::Carta ? PasoCarta(p, s, sigue) : PasoDecision(p, s, primeraDecision, sigue);
  }
  if (!sigue || !PartidaEnCurso) return false;
  // 5.
  MuestraTantos(p);
  if (PuntosSerie(p, s) == kVeintiuna) {
    Rotula(p, s, EsBlackJackNatural(p, s) ? "Black Jack" : "Veintiuna", kColorTextoBlanco, 2);
    DibujaMano(p);
  }
  OcultaSugerencia();
  return true;
}

// Every seat holding cards plays its series in turn; the bank ends the round.
bool FaseJugadores() {
  Mesa& m = mesa();
  JugadorActual = JugadorMano;
  JugadorAnterior(JugadorActual);
  for (int vistos = 0; vistos < 4; ++vistos) {
    JugadorSiguiente(JugadorActual);
    const int p = JugadorActual;
    if (NumCartas[p][1] <= 0) continue;
    // 1. 2.
    SerieActual = 0;
    m.Pic_BotSuperior[1].oculta();
    m.Pic_BotSuperior[2].oculta();
    SeguroPosible = SeguroOfrecido(p);
    // 3.
    Espera(500);
    if (p == JugadorBanca) break;
    // 4. A split adds series while they are played.
    for (int s = 1; s <= NumSeries[p]; ++s) {
      if (!JuegaSerie(p, s)) return false;
    }
    // 5.
    OcultaBotonContinuar();
  }
  SeguroPosible = AbrirPosible = DoblarPosible = false;
  return true;
}

}  // namespace

void JuegaBlackJack() {
  while (PartidaEnCurso) {
    // 1.
    IniciaManoApuestas();
    if (!PartidaEnCurso) return;
    ActivaBoton(kBotonNuevaPartida);
    RegistroMano& registro = RegistroDeMano(NumeroMano);
    registro = RegistroMano{};
    registro.Nombre = Nombres[JugadorBanca];
    // 2.
    if (!FaseApuestas()) return;
    OcultaBotonContinuar();
    RondaApuestas = false;
    ApuestaEnCurso = 0;
    ApuestaDecidida = 0;
    RepartirCartas();
    if (!PartidaEnCurso) return;
    // 3.
    ActivaBoton(kBotonEstadisticas);
    Fase = 4;
    // 4.
    if (!FaseJugadores()) return;
    if (!FinalManoBlackJack()) return;
  }
}
