/*
 * Defines the shared game state with its start values, and the queries on the active game. The
 * Es... queries read only CodigoJuego, so their answers change as soon as it does. ReiniciaEstado
 * puts every field back to these start values and touches nothing in Configuracion or Dinero.
 */
#include "state/Estado.h"

Tabla<std::string, 5> Nombres;
Tabla<int, 5> EstadoJugador;
Tabla<int, 5> VisibilidadCartas;
Tabla<int, 5> ControlJuego;
Tabla<int, 5> CaracterJugador;
Tabla<int, 5> NivelJuego;
Tabla<int, 5> Companero;
Tabla<int, 5> Orientacion;
int NumJugadores = 0;
// SentidoJuego 1 ("Directo") and PasoSentido +1 start in step, and the reset keeps them so.
int SentidoJuego = 1;
int PasoSentido = 1;

Tabla<int, 5, 5, 55, 6> Cartas;
Tabla<int, 5, 5> NumCartas;
Tabla<int, 5> NumSeries;
int SerieEnJuego = 1;
int SerieActual = 1;
int MaxCartasMano = 0;
Tabla<bool, 5, 5> SePaso;
Tabla<int, 5, 14> CartasVistas;

Tabla<int, 313, 3> Mazo;
int SiguienteCarta = 0;
int CartasRestantes = 0;
Tabla<int, 55, 3> Descartes;
int NumDescartes = 0;
int MazoX = 0;
int MazoY = 0;
int DescartesX = 0;
int DescartesY = 0;

int TipoBaraja = 0;
int NumerosImagen = 0;
Tabla<bool, 14> NumeroEnBaraja;
int NumBarajas = 1;
int NumComodines = 0;
int CartasSinComodin = 0;
int TotalCartas = 0;
int CartasReparto = 0;
int CartasPorVuelta = 0;
Tabla<double, 14> ValorCarta;

// Starting at Póker rather than zero means the kind queries answer for Póker before any game is
// chosen. EsJuegoDeApuestas is then true and the other four are false.
int CodigoJuego = kJuegoPoker;
bool PartidaEnCurso = false;
bool ManoEnCurso = false;
int NumeroMano = 0;
int JugadorMano = 0;
int JugadorActual = 0;
int JugadorBanca = 0;
int JugadoresEnMano = 0;
int Fase = 0;
int GanadorMano = 0;
int GanadorPartida = 0;
bool ArrastraCarta = false;

int PosicionEncontrada = 0;
bool ManoBlanda = false;
bool ManoDura = false;

bool EsJuegoDeApuestas() {
  return CodigoJuego == kJuegoPoker || CodigoJuego == kJuegoBlackJack ||
         CodigoJuego == kJuegoSieteYMedia;
}

bool EsJuegoDeBanca() {
  return CodigoJuego == kJuegoBlackJack || CodigoJuego == kJuegoSieteYMedia;
}

bool EsJuegoDeBazas() {
  return CodigoJuego == kJuegoTute || CodigoJuego == kJuegoBrisca;
}

// Cinquillo is won by hands but not played in tricks, so for it this is true while EsJuegoDeBazas
// is false.
bool EsJuegoDeManos() {
  return CodigoJuego == kJuegoTute || CodigoJuego == kJuegoBrisca || CodigoJuego == kJuegoCinquillo;
}

bool EsBlackJack() {
  return CodigoJuego == kJuegoBlackJack;
}

// Each value here must match the definition above it. A field added to only one place would make a
// reset start from a different table than the run does.
void ReiniciaEstado() {
  Nombres = {};
  EstadoJugador = {};
  VisibilidadCartas = {};
  ControlJuego = {};
  CaracterJugador = {};
  NivelJuego = {};
  Companero = {};
  Orientacion = {};
  NumJugadores = 0;
  SentidoJuego = 1;
  PasoSentido = 1;
  Cartas = {};
  NumCartas = {};
  NumSeries = {};
  SerieEnJuego = 1;
  SerieActual = 1;
  MaxCartasMano = 0;
  SePaso = {};
  CartasVistas = {};
  Mazo = {};
  SiguienteCarta = 0;
  CartasRestantes = 0;
  Descartes = {};
  NumDescartes = 0;
  MazoX = MazoY = DescartesX = DescartesY = 0;
  TipoBaraja = 0;
  NumerosImagen = 0;
  NumeroEnBaraja = {};
  NumBarajas = 1;
  NumComodines = 0;
  CartasSinComodin = 0;
  TotalCartas = 0;
  CartasReparto = 0;
  CartasPorVuelta = 0;
  ValorCarta = {};
  CodigoJuego = kJuegoPoker;
  PartidaEnCurso = false;
  ManoEnCurso = false;
  NumeroMano = 0;
  JugadorMano = JugadorActual = JugadorBanca = JugadoresEnMano = 0;
  Fase = 0;
  GanadorMano = GanadorPartida = 0;
  ArrastraCarta = false;
  PosicionEncontrada = 0;
  ManoBlanda = ManoDura = false;
}
