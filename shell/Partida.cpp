#include "shell/Partida.h"

#include <string>
#include <utility>

#include "betting/ManoApuestas.h"
#include "betting/RepartoFichas.h"
#include "platform/Ayuda.h"
#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Ventana.h"
#include "shell/Conductores.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "state/Tablas.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Dibujo.h"
#include "table/Entrada.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Historico.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Opciones.h"
#include "table/PiezasMesa.h"
#include "table/PreparaJuego.h"
#include "table/Reparto.h"
#include "table/Sugerencia.h"
#include "table/Vuelo.h"

namespace {

constexpr int kTemaDescripcionGeneral = 1020;

// Asked for while a driver runs: the running game ends and `inicio` runs
// once its driver has returned. True when it was put off so.
bool AplazaSiHayPartida(void (*inicio)()) {
  if (!plataforma::PartidaEjecutandose()) return false;
  PartidaEnCurso = false;
  plataforma::Pide(inicio);
  return true;
}

// The table as a game start finds it: no pointer of the old game, no
// points, no buttons of a hand, no bet panel, no hint.
void LimpiaMesaParaPartida() {
  Mesa& m = mesa();
  CursorActual = 0;
  m.ventana.ponPuntero(plataforma::kPunteroDefecto);
  for (int p = 1; p <= 4; ++p) m.Pic_Tantos[p].oculta();
  BorraMesa();
  OcultaBotonContinuar();
  m.Pic_Apostadora.oculta();
  for (int i = 1; i <= 2; ++i) {
    m.Pic_BotSuperior[i].oculta();
    m.Pic_BotLateral[i].oculta();
  }
  m.Pic_BotDobSeg.oculta();
  OcultaSugerencia();
}

// The first active seat: the starter until the draw decides, so that a game
// saved during its draw never starts with a seat that does not play.
int PrimerAsientoActivo() {
  for (int p = 1; p <= 4; ++p) {
    if (EstadoJugador[p] == 1) return p;
  }
  return 4;
}

// The body of a new game, run as the outermost game.
void ComienzaPartida() {
  // 1. A game in progress, with the deck its rules ask for.
  PartidaEnCurso = true;
  PreparaBarajaPendiente();

  // 2. A clean table.
  LimpiaMesaParaPartida();

  // 3 and 5. Nothing of the game before, its hands won included (before the
  // draw, so that a game saved during it does not carry them).
  BorraManosJugadas();
  OrdenManual = false;
  RondaApuestas = false;
  TuteCantado = false;
  CambioBanca = false;
  CantoSieteYMedia = 0;
  if (CodigoJuego == kJuegoSieteYMedia) {
    JugadorBanca = PrimerAsientoActivo();
  } else if (CodigoJuego != kJuegoBlackJack) {
    JugadorMano = PrimerAsientoActivo();
  }

  // 7 (before the draw, so that a game saved during it holds its stakes).
  // The betting games: RestoInicial to every active seat, nothing to the pot
  // and to the seats that do not play; that is the start of the first hand.
  if (EsJuegoDeApuestas()) {
    for (int p = 0; p <= 4; ++p) {
      RepartirFichasJugador(p, p >= 1 && EstadoJugador[p] == 1 ? RestoInicial : 0);
    }
    Apuestas = {};
    GuardaInicioMano();
  }

  // 4. The draw, except in Black Jack, whose bank is always seat 2. A game
  // ended meanwhile goes no further.
  if (CodigoJuego != kJuegoBlackJack) {
    SorteaJugadorInicial();
    if (!PartidaEnCurso) return;
  }

  // 6. The new game button.
  ActivaBoton(1);

  // 8. The driver. Every game has one; a test that takes it away finds the
  // table waiting.
  if (!JuegaPartidaActiva()) QuitaPartidaDeLaMesa();
}

// The card of the draw that decides: an As of the Spanish deck, a Jota of the French.
int NumeroDecisivo() {
  return TipoBaraja == 1 ? 1 : 11;
}

// One deck without jokers in random order, built slot by slot.
void BarajaDelSorteo() {
  Mazo = {};
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 13; ++numero) {
      if (!NumeroEnBaraja[numero]) continue;
      int hueco = 0;
      do {
        hueco = static_cast<int>(plataforma::Int(plataforma::Aleatorio() * CartasSinComodin + 1));
      } while (hueco < 1 || hueco > CartasSinComodin || Mazo[hueco][1] != 0);
      Mazo[hueco][1] = palo;
      Mazo[hueco][2] = numero;
    }
  }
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

}  // namespace

void IniciaJuego() {
  if (AplazaSiHayPartida(IniciaJuego)) return;

  // 1-3. The stock's home, the game's settings and saved game, its tables.
  PosicionMazo();
  LeeConfiguracionJuego();
  InicializaTablas();
  // A bank change left by another game never carries over.
  CambioBanca = false;
  CantoSieteYMedia = 0;

  // 4 and 5. The default pointer on a clean table.
  LimpiaMesaParaPartida();

  // 6. No hand yet. A saved game stands at the start of its interrupted
  // hand, which is what undoing the stakes returns to.
  ManoEnCurso = false;
  OrdenManual = false;
  RondaApuestas = false;
  GuardaInicioMano();

  // 7. A saved game is announced. Without a driver, which only a test takes
  // away, it is kept as it is.
  const bool jugable = HayConductor(CodigoJuego);
  if (PartidaEnCurso) {
    if (jugable) {
      MuestraMensaje("Continuar la partida anterior",
                     "Continua  el  desarrollo  de  la  partida  que  no  finalizó en la sesión "
                     "anterior.",
                     2, kBotonesSalir);
    } else {
      // The file holds the hand under way less one and its starter one seat
      // back, as a hand start finds them; the state goes where a hand start
      // puts it, so that saving it again gives the same saved game.
      ++NumeroMano;
      if (NumeroMano > 1) JugadorSiguiente(JugadorMano);
    }
    ActivaBoton(1);
  }

  // 8. Once per run, the general description on offer.
  if (AvisoInicial) {
    AyudaPedida = false;
    MuestraMensaje("NAIPERAS",
                   "Si   desea   consultar   una   descripción   general   de   este programa  "
                   "para  conocer  rápidamente  su  funcionamiento, pulse el botón de Ayuda.",
                   3, kBotonesAyudaSalir);
    if (AyudaPedida) plataforma::AbreAyuda(kTemaDescripcionGeneral);
    AvisoInicial = false;
  }

  // 9. The saved game goes on with its driver; otherwise the table waits.
  if (PartidaEnCurso && jugable) {
    mesa().ventana.refresca();
    plataforma::EjecutaPartida([] {
      // Black Jack resumes with a fresh shoe.
      if (CodigoJuego == kJuegoBlackJack) MezclaBaraja();
      JuegaPartidaActiva();
    });
    return;
  }
  ActivaBoton(3);
}

void NuevaPartida() {
  if (AplazaSiHayPartida(NuevaPartida)) return;
  plataforma::EjecutaPartida(ComienzaPartida);
}

void SorteaJugadorInicial() {
  // 1. The stock face down at the centre of the play area.
  MazoX = Redondea(CentroMesaX - 50.5);
  MazoY = Redondea(CentroPantallaY - 70.5);
  DibujaMazo(MazoX, MazoY, CartasSinComodin);

  // 2 and 3. Cards to the seats in turn, passing over the seats that do not
  // play, until an active seat receives the deciding card; a deck that runs
  // out first is followed by another.
  JugadorActual = 4;
  const int decisivo = NumeroDecisivo();
  bool hayActivo = false;
  for (int p = 1; p <= 4; ++p) hayActivo = hayActivo || EstadoJugador[p] == 1;
  bool decidido = !hayActivo || CartasSinComodin < 1 || !NumeroEnBaraja[decisivo];
  if (decidido) JugadorActual = PrimerAsientoActivo();
  while (!decidido) {
    BarajaDelSorteo();
    DibujaMazo(MazoX, MazoY, CartasSinComodin);
    for (int k = 1; k <= CartasSinComodin && !decidido; ++k) {
      JugadorSiguiente(JugadorActual);
      if (EstadoJugador[JugadorActual] != 1) continue;
      const int palo = Mazo[k][1];
      const int NumeroAux = Mazo[k][2];
      DibujaMazo(MazoX, MazoY, CartasSinComodin - k);
      PosicionCarta(JugadorActual, 1, 1);
      MueveCarta(palo, NumeroAux, static_cast<float>(MazoX), static_cast<float>(MazoY), 1,
                 kCaraVista, CartaX, CartaY, Orientacion[JugadorActual], kCaraVista, 0,
                 {Sitio::Cartas, JugadorActual});
      plataforma::ProcesaEventosPendientes();
      if (!PartidaEnCurso) return;
      if (NumeroAux == decisivo) {
        decidido = true;
      } else {
        Espera(120);
      }
    }
  }

  // 4 and 5. Who starts, or who holds the bank.
  const std::string nombre = Nombres[JugadorActual];
  std::string texto;
  if (CodigoJuego == kJuegoSieteYMedia) {
    JugadorBanca = JugadorActual;
    texto = "Se  ha  sorteado  el  jugador  que  comienza  siendo  banca." + SaltoLinea +
            "El primer jugador banca es " + nombre + ".";
  } else {
    JugadorMano = JugadorActual;
    texto = "Se  ha  sorteado  el  jugador  que  comienza  la  partida." + SaltoLinea + "Sale " +
            nombre + ".";
  }
  MuestraMensaje("Comienza la Partida", texto, 2, kBotonesSalir);
}

bool ConfirmaPosponerPartida() {
  if (!PartidaEnCurso) return true;
  MuestraMensaje("Posponer la partida en curso",
                 "¿Desea  abandonar  el  programa  para  continuar  en  otro momento la partida "
                 "que está jugando?",
                 2, kBotonesSiNo);
  return RespuestaMensaje;
}

bool ConfirmaAbandonarPartida() {
  if (!PartidaEnCurso) return true;
  MuestraMensaje("Abandonar la partida en curso",
                 "¿Desea  abandonar  la  partida  que  está  jugando  para comenzar una nueva "
                 "partida?",
                 2, kBotonesSiNo);
  return RespuestaMensaje;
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

void PonFinDelProgramaDePrueba(std::function<void()> fin) {
  FinDePrueba() = std::move(fin);
}

void ConectaCicloDeVida() {
  PonCicloDeVida({ConfirmaAbandonarPartida, NuevaPartida, IniciaJuego, SaleDelPrograma});
}
