// The end of a Black Jack hand: the bank's play, the summary, the
// settlement, the hand record and the end test.
#include <algorithm>
#include <string>

#include "betting/Banca.h"
#include "betting/JuegaBlackJack.h"
#include "betting/ManoApuestas.h"
#include "betting/ReglasBlackJack.h"
#include "betting/RepartoFichas.h"
#include "platform/Texto.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Mano.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Reparto.h"

namespace {

// 1. to 4. The bank completes its single card after the players.
void JuegaBanca() {
  const int b = JugadorBanca;
  OcultaBotonContinuar();
  SerieActual = 1;
  SerieEnJuego = 1;
  JugadorActual = b;
  SenalaJugadorEnTurno();
  // Only while a player's series is live; every 17 stands, a soft one too.
  JugadoresEnMano = SeriesVivas();
  if (JugadoresEnMano > 1) {
    while (BancaPideCarta()) {
      RobaCartas(b, 1, 0);
      MuestraTantos(b);
      Espera(500);
    }
  }
  if (PuntosSerie(b, 1) > kVeintiuna) SePaso[b][1] = true;
  Fase = 5;
  DesactivaBoton(kBotonSalir);
  DesactivaBoton(kBotonNuevaPartida);
  DesactivaBoton(kBotonNormas);
  DesactivaBoton(kBotonEstadisticas);
  ManoEnCurso = false;
}

// The "Final de la mano" message: every series with cards from the starter on.
void MuestraResumen() {
  std::string texto;
  int lineas = 0;
  int p = JugadorMano;
  for (int vistos = 0; vistos < 4; ++vistos, JugadorSiguiente(p)) {
    for (int s = 1; s <= NumSeries[p]; ++s) {
      if (NumCartas[p][s] <= 0) continue;
      texto += LineaResumenMano(p, s) + SaltoLinea;
      ++lineas;
    }
  }
  Espera(650);
  MuestraMensaje("Final de la mano", texto, lineas, kBotonesSalir);
}

// One series of a player against the bank: insurance first, then the stake.
void LiquidaSerieContraBanca(int p, int s) {
  const int b = JugadorBanca;
  const bool sinJuego = NumCartas[p][s] <= 0 || PuntosSerie(p, s) > kVeintiuna;
  // 1.
  if (sinJuego && Apuestas[p][s][5] <= 0) return;
  // 2.
  if (NumSeries[p] > 1) {
    TextoMano[p][s] = "Serie " + plataforma::Format(s, "0");
    ColorTextoMano[p][s] = kColorTextoCian;
    ParpadeoTextoMano[p][s] = 1;
  }
  SerieActual = s;
  DibujaMano(p);
  Espera(500);
  // 3. The insurance pays twice against the bank's natural.
  if (Apuestas[p][s][5] > 0) {
    if (BancaTieneNatural()) {
      BancaPagaJugador(p, std::min(2 * Apuestas[p][s][5], ValorFichas(b)));
      CobraApuestaJugador(p, p, kCobraSeguro);
    } else {
      CobraApuestaJugador(p, b, kCobraSeguro);
    }
  }
  // 4.
  if (sinJuego) return;
  // 5. A short bank pays what it has; the stake still goes home.
  const Liquidacion l = LiquidaSerie(p, s);
  switch (l.resultado) {
    case ResultadoSerie::Empate:
      CobraApuestaJugador(p, p, kCobraApuesta);
      break;
    case ResultadoSerie::Pierde:
      CobraApuestaJugador(p, b, kCobraTodo);
      break;
    case ResultadoSerie::Gana:
      BancaPagaJugador(p, std::min(l.premio, ValorFichas(b)));
      CobraApuestaJugador(p, p, kCobraApuesta);
      RegistroDeMano(NumeroMano).Gana[p][s] = 1;
      break;
  }
  // 6.
  RepartirFichasJugador(p, ValorFichas(p));
}

void Liquida() {
  Mesa& m = mesa();
  const int b = JugadorBanca;
  // 1.
  m.Pic_Tantos[b].oculta();
  DibujaFichasJugador(b);
  // 2. From the starter in the order of play up to the bank.
  int p = JugadorMano;
  for (int vistos = 0; vistos < 4 && p != b; ++vistos, JugadorSiguiente(p)) {
    m.Pic_Tantos[p].oculta();
    DibujaFichasJugador(p);
    for (int s = 1; s <= NumSeries[p]; ++s) LiquidaSerieContraBanca(p, s);
    DibujaFichasJugador(p);
  }
  m.ventana.refresca();
}

void AnotaMano() {
  RegistroMano& r = RegistroDeMano(NumeroMano);
  const int b = JugadorBanca;
  for (int p = 1; p <= 4; ++p) {
    r.Texto1[p] = TextoRegistroBJ(p, 1);
    r.Texto2[p] = TextoRegistroBJ(p, 3);
    r.Cuenta[p] = NumSeries[p];
  }
  const int ganancia = ValorFichas(b) - RestoInicioMano[b];
  r.Gana[b][1] = ganancia > 0 ? 1 : 0;
  r.Importe = ganancia;
}

// Players still in the game: active seats other than the bank with funds.
int JugadoresConFondos() {
  int jugadores = 0;
  for (int p = 1; p <= 4; ++p) {
    if (p != JugadorBanca && EstadoJugador[p] == 1 && ValorFichas(p) > 0) ++jugadores;
  }
  return jugadores;
}

}  // namespace

bool FinalManoBlackJack() {
  JuegaBanca();
  MuestraResumen();
  Liquida();
  AnotaMano();
  // The end of the hand.
  if (!EsperaJugadaUsuario()) return false;
  DesactivaBoton(kBotonEstadisticas);
  const int jugadores = JugadoresConFondos();
  OcultaBotonContinuar();
  if (ValorFichas(JugadorBanca) > 0 && jugadores > 0) return true;
  FinalPartidaBJ();
  return false;
}
