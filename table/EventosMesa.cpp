#include "table/EventosMesa.h"

#include <cstdlib>
#include <string>

#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Arrastre.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Entrada.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Opciones.h"
#include "table/Procedimientos.h"
#include "table/Reparto.h"
#include "table/Sugerencia.h"

namespace {

constexpr int kAnchoPila = kLadoFicha;  // a chip pile's box before its lean

bool EsJuegoDeBanca() {
  return CodigoJuego == kJuegoBlackJack || CodigoJuego == kJuegoSieteYMedia;
}

// Whether a press on the table found the window's handlers, so that its
// release makes a click.
bool pulsadoEnMesa = false;

// The point is on card k of the seat to play.
bool EnCartaDelTurno() {
  return JugadorTocado != 0 && JugadorTocado == JugadorActual && CartaTocada != 0;
}

// ---------------------------------------------------------------- cursor steps
// 3. What a click would do with the card or the stock under the pointer on
// the user's own turn.
void CursorDeJuego(int X, int Y) {
  DetectaJdorYCar(X, Y);
  if (EnCartaDelTurno()) {
    if (EsJuegoDeBanca()) {
      if (!RondaApuestas) {
        if (Cartas[JugadorActual][SerieActual][CartaTocada][kCampoTapada] == 1) {
          ModoCursor = kCursorVoltear;
        }
        if (AbrirPosible) ModoCursor = kCursorAbrirse;
      }
      if (CambioCuatroPosible) ModoCursor = kCursorCambiar;
    } else if (!RondaApuestas) {
      ModoCursor = EsCartaJugable() ? kCursorJugable : kCursorProhibida;
    }
  }
  // The stock with the turned-up trump card lying 18 pixels left of it.
  if (NumeroCambio != 0 && MazoX - 18 <= X && X <= MazoX + kAnchoCarta && MazoY <= Y &&
      Y <= MazoY + kAltoCarta) {
    ModoCursor = kCursorCambiar;
  }
}

// 4. The user's chip pile under the pointer, its border excluded.
void CursorDeFichas(int X, int Y) {
  ModoCursor = kCursorNormal;
  const int p = JugadorActual;
  for (int k = 1; k <= 6; ++k) {
    if (Fichas[p][k] <= 0) continue;
    const int dx = DesplazamientoFichaX(p, Fichas[p][k]);
    const int dy = DesplazamientoFichaY(p, Fichas[p][k]);
    const int x = XFichas[p][k] + (dx < 0 ? dx : 0);
    const int y = YFichas[p][k] + (dy < 0 ? dy : 0);
    if (x < X && X < x + kAnchoPila + std::abs(dx) && y < Y && Y < y + kAnchoPila + std::abs(dy)) {
      ModoCursor = kCursorFicha;
      FichaTocada = k;
      return;
    }
  }
}

// 5. Manual ordering: any shown card may be dragged.
void CursorDeOrden(int X, int Y) {
  ModoCursor = kCursorNormal;
  DetectaJdorYCar(X, Y);
  if (JugadorTocado != 0 && CartaTocada != 0 && VisibilidadCartas[JugadorTocado] == 2) {
    ModoCursor = kCursorOrdenar;
  }
}

bool DentroDeRejilla(int X, int Y) {
  return X >= RejillaX && X <= RejillaX + kAnchoCeldaRejilla * CartasImagen / 4 && Y >= RejillaY &&
         Y <= RejillaY + (AltoMiniCarta + 2) * FilasRejilla;
}

// 6. The manual deal: a dealt card goes back by a click, a grid card is taken.
void CursorDeReparto(int X, int Y) {
  ModoCursor = kCursorNormal;
  DetectaJdorYCar(X, Y);
  if (!DentroDeRejilla(X, Y)) {
    if (JugadorTocado != 0 && CartaTocada != 0) ModoCursor = kCursorJugable;
    return;
  }
  HallaFilyCol(X, Y);
  if (FilaRejilla != 0 && ColumnaRejilla != 0 && CartaEnRejilla[FilaRejilla][ColumnaRejilla]) {
    ModoCursor = kCursorOrdenar;
  }
}

// 7. A cursor is loaded only when the mode changes.
void PonCursorMesa() {
  if (ModoCursor == CursorActual) return;
  Mesa& m = mesa();
  if (ModoCursor == kCursorNormal) {
    m.ventana.ponPuntero(plataforma::kPunteroDefecto);
  } else {
    PonCursor(m.ventana, NombreCursorMesa(ModoCursor));
  }
  CursorActual = ModoCursor;
}

// ---------------------------------------------------------------- click actions
// 2. A chip of the pile under the pointer onto the stake, under the Póker
// opening law. A game without an opening law bets freely.
void ApuestaFicha() {
  const ProcedimientosJuego& juego = ProcedimientosActivos();
  if (juego.CumpleLeyApertura && !juego.CumpleLeyApertura()) {
    const int numero = LeyApertura + 1;
    const std::string pareja =
        numero >= 1 && numero <= 14 ? NombreNumeroPlural[numero] : std::string();
    MuestraMensaje("Ley de apertura",
                   "Para  abrir  la  ronda  de  apuestas es necesario tener una pareja de " +
                       pareja + " como mínimo (Ley de apertura).",
                   2, kBotonesSalir);
    return;
  }
  if (juego.AnadeFichaApuesta) juego.AnadeFichaApuesta(JugadorActual, FichaTocada);
  const auto dibuja = ProcedimientosActivos().DibujaApostadora;
  if (dibuja) dibuja();
}

// 6. A card of the seat to play chosen: marked in Póker, played in the trick
// and layout games.
void EligeCartaTocada() {
  DetectaJdorYCar(RatonX, RatonY);
  if (!EnCartaDelTurno()) return;
  auto& carta = Cartas[JugadorActual][SerieActual][CartaTocada];
  switch (CodigoJuego) {
    case kJuegoPoker:
      // Raised means to discard; any other mark (a blink leaves none) goes up.
      carta[kCampoMarca] = carta[kCampoMarca] == 1 ? 2 : 1;
      JugadaUsuario = true;
      PreparaBotonContinuar(1);
      break;
    case kJuegoTute:
    case kJuegoBrisca:
    case kJuegoCinquillo:
      if (EsCartaJugable()) {
        JugadaUsuario = true;
        CartaElegida = CartaTocada;
        EsperandoUsuario = false;
      }
      break;
    default:
      break;
  }
  DibujaMano(JugadorTocado);
  TocaSonido(0, SonidoCaidaCarta);
}

// 7. The half-covered card of the series shows; seven and a half ends the turn.
void VolteaSerie() {
  TocaSonido(0, SonidoCaidaCarta);
  const int p = JugadorActual;
  for (int k = 1; k <= NumCartas[p][SerieActual] && k <= 54; ++k) {
    Cartas[p][SerieActual][k][kCampoTapada] = 0;
  }
  DibujaMano(p);
  if (ValorMano(p, SerieActual) == kSieteYMedia) EsperandoUsuario = false;
}

// 8. An exchange or a split, each only while it is still on offer: a second
// press without a move finds it used up.
void CambiaOSepara() {
  const ProcedimientosJuego& juego = ProcedimientosActivos();
  if (CursorActual == kCursorCambiar) {
    if ((CodigoJuego == kJuegoTute || CodigoJuego == kJuegoBrisca) && NumeroCambio != 0) {
      const auto cambia = juego.CambiaSieteTriunfo;
      if (cambia) cambia();
    } else if (CodigoJuego == kJuegoSieteYMedia && CambioCuatroPosible) {
      const auto cambia = juego.CambiaCuatro;
      if (cambia) cambia();
    }
    return;
  }
  if (!AbrirPosible) return;
  if (CodigoJuego == kJuegoSieteYMedia) {
    const auto separa = juego.SeparaSerie;
    if (separa) separa();
  } else if (CodigoJuego == kJuegoBlackJack) {
    PideAbrir = true;
    EsperandoUsuario = false;
  }
}

bool Arrastrando() {
  return ArrastraCarta || ArrastraCartaReparto;
}

}  // namespace

void Form_MouseMove(int X, int Y) {
  Mesa& m = mesa();
  // 1. Back on the table, the options menu loses its highlight.
  if (m.Pic_SelOpciones.visible() && FilaMenuMarcada >= 1) {
    FilaMenuMarcada = 0;
    MuestraOpciones();
  }
  // 2.
  ModoCursor = kCursorNormal;
  if (Arrastrando()) {
    // During a drag the hand is closed on the card and nothing is hit-tested,
    // so that JugadorTocado keeps the dragged seat.
    ModoCursor = kCursorArrastre;
  } else {
    const bool turnoDelUsuario =
        JugadorActual >= 1 && JugadorActual <= 4 && ControlJuego[JugadorActual] == 2;
    // 3.
    if (turnoDelUsuario && PartidaEnCurso && ManoEnCurso && !OrdenManual && !RepartoManual) {
      CursorDeJuego(X, Y);
    }
    // 4.
    if (turnoDelUsuario && RondaApuestas && ModoCursor != kCursorCambiar && !OrdenManual &&
        !RepartoManual && SerieActual == SerieEnJuego) {
      CursorDeFichas(X, Y);
    }
    // 5.
    if (OrdenManual) CursorDeOrden(X, Y);
    // 6.
    if (RepartoManual) CursorDeReparto(X, Y);
  }
  // 7.
  PonCursorMesa();
  // 8.
  if (ArrastraCartaReparto) LlevaCartaRejilla(X, Y);
  if (ArrastraCarta) LlevaCartaMano(X, Y);
}

void Form_MouseDown(int Button, int X, int Y) {
  // 1. A press anywhere on the table closes the options menu.
  mesa().Pic_SelOpciones.oculta();
  RatonX = X;
  RatonY = Y;
  BotonRaton = Button;
  if (Button != plataforma::kBotonIzquierdo) return;
  // 2.
  if (RondaApuestas && CursorActual == kCursorFicha && FichaTocada >= 1 && FichaTocada <= 6) {
    ApuestaFicha();
  }
  // 3. and 4. During a manual deal only the grid's own actions run.
  if (RepartoManual) {
    if (Arrastrando()) return;
    if (CursorActual == kCursorOrdenar) {
      TomaCartaRejilla();
    } else if (CursorActual == kCursorJugable) {
      DevuelveCartaRejilla();
    }
    return;
  }
  // 5.
  if (OrdenManual && CursorActual == kCursorOrdenar && !Arrastrando()) EmpiezaArrastreMano();
  // 6.
  if (EligiendoCartas && CursorActual == kCursorJugable && !RondaApuestas) EligeCartaTocada();
  // 7.
  if (EligiendoCartas && CursorActual == kCursorVoltear) VolteaSerie();
  // 8.
  if (CursorActual == kCursorCambiar || CursorActual == kCursorAbrirse) CambiaOSepara();
}

void Form_MouseUp(int X, int Y) {
  (void)X;
  (void)Y;
  if (ArrastraCartaReparto) SueltaCartaRejilla();
  if (ArrastraCarta) SueltaCartaMano();
}

void Form_Click() {
  // 1.
  DetectaZonaCartas(RatonX, RatonY);
  // 2. The options menu, only while the user may act.
  if (BotonRaton == plataforma::kBotonDerecho && CodigoJuego != kJuegoBlackJack &&
      (EsperandoUsuario || !PartidaEnCurso)) {
    OpcionesActivas = {};
    if (ZonaJugador != 0 && VisibilidadCartas[ZonaJugador] == 2 && ManoEnCurso) {
      OpcionesActivas[kOpcionOrdenManual] = true;
      OpcionesActivas[kOpcionOrdenAutomatico] = true;
    }
    MuestraOpciones();
  }
  // 3. A click outside every seat's zone ends manual ordering.
  if (ZonaJugador == 0) OrdenManual = false;
}

void Form_KeyPress(int KeyAscii) {
  switch (KeyAscii) {
    case 27:
    case 113:
    case 81:
      mesa().ventana.minimiza();
      return;
    case 3:
      return;
    default:
      break;
  }
  // A key during a drag would end the driver's wait under the card carried.
  if (Arrastrando()) return;
  Pic_BotContinuar_MouseDown();
  if (!PartidaEnCurso) Pic_Boton_MouseDown(kBotonNuevaPartida);
}

void ConectaEntradaMesa(Mesa& m) {
  m.ventana.alPulsar = [](const plataforma::EventoRaton& e) {
    pulsadoEnMesa = true;
    Form_MouseDown(e.boton, e.x, e.y);
  };
  m.ventana.alMover = [](const plataforma::EventoRaton& e) { Form_MouseMove(e.x, e.y); };
  m.ventana.alSoltar = [](const plataforma::EventoRaton& e) {
    Form_MouseUp(e.x, e.y);
    // Only a release whose press was on the table makes a click.
    if (!pulsadoEnMesa) return;
    pulsadoEnMesa = false;
    Form_Click();
  };
  m.ventana.alTeclear = [](int codigo) { Form_KeyPress(codigo); };
  // The miniature carried in a drag lies under the pointer: what the pointer
  // does over it is done on the table.
  m.Pic_Mover.ponCursor(NombreCursorMesa(kCursorArrastre));
  const auto enMesa = [](const plataforma::EventoRaton& e) {
    const plataforma::Control& mover = mesa().Pic_Mover;
    return plataforma::EventoRaton{e.boton, e.mayusculas, e.x + mover.x(), e.y + mover.y()};
  };
  m.Pic_Mover.alMover = [enMesa](const plataforma::EventoRaton& e) {
    const auto t = enMesa(e);
    Form_MouseMove(t.x, t.y);
  };
  m.Pic_Mover.alSoltar = [enMesa](const plataforma::EventoRaton& e) {
    const auto soltar = mesa().ventana.alSoltar;
    if (soltar) soltar(enMesa(e));
  };
  m.Pic_SelOpciones.alMover = [](const plataforma::EventoRaton& e) {
    Pic_SelOpciones_MouseMove(e.x, e.y);
  };
  m.Pic_SelOpciones.alSoltar = [](const plataforma::EventoRaton& e) {
    Pic_SelOpciones_MouseUp(e.x, e.y);
  };
  m.Bot_CerrarSuge.alPulsar = [](const plataforma::EventoRaton&) { Bot_CerrarSuge_MouseDown(); };
  m.Pic_MasAyuda.alPulsar = [](const plataforma::EventoRaton&) { Pic_MasAyuda_MouseDown(); };
}

void ReiniciaEventosMesa() {
  pulsadoEnMesa = false;
}
