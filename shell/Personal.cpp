/*
 * Runs the seats window. The constructor builds the four name boxes and, through Conecta, sends
 * every selector, check box, knob, name box and button to its handler with its index captured.
 * MuestraPersonal then calls Form_Load, shows the window modally and calls Form_Unload, in that
 * order, and keeps a pointer to the open window meanwhile. The handlers change the shared game
 * globals (EstadoJugador, VisibilidadCartas, ControlJuego, NivelJuego, SentidoJuego and the rest)
 * as soon as they run, and redraw. The active seats are only settled when the exit button compares
 * them with the snapshot Form_Load took.
 */
#include "shell/Personal.h"

#include <algorithm>
#include <string>

#include "platform/Ayuda.h"
#include "platform/Texto.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Reparto.h"

namespace {

// The help topic the help button opens.
constexpr int kAyudaPersonal = 2141;
// The longest name a name box accepts, in characters.
constexpr int kLargoNombre = 9;
// Where the direction picture goes on the window, and the side of each of the two square pictures
// stacked in Pic_DireInve.
constexpr int kDireccionX = 328;
constexpr int kDireccionY = 172;
constexpr int kLadoDireccion = 123;
// The colour of the cross behind the panels, and the fill of Pic_DireInve when its resource does
// not load.
constexpr plataforma::Color kVerdeCruz = 0x008000;
constexpr int kSinBoton = 0;

// The window that is open, set and cleared only by MuestraPersonal; PersonalAbierto reads it.
Personal*& Abierto() {
  static Personal* abierto = nullptr;
  return abierto;
}

// Fits an option text to the left of a field kLargoOpcion characters wide, the same width as the
// blank texts Form_Load starts from.
std::string Opcion(const char* texto) {
  return plataforma::AjustaIzquierda(texto, kLargoOpcion);
}

// A seat's per-seat widgets show for a seat that plays, but for the Black
// Jack bank.
bool PanelCompleto(int p) {
  // Seat 2 is the Black Jack bank, so its panel shows only the state selector.
  return EstadoJugador[p] == 1 && !(CodigoJuego == kJuegoBlackJack && p == 2);
}

// The games whose hands are drawn series by series, for each seat in turn.
bool EsBancaOCartas() {
  return CodigoJuego == kJuegoBlackJack || CodigoJuego == kJuegoSieteYMedia;
}

// Counts seats 1..4 whose state is 1 and ignores slot 0; {x,1,0,1,1} gives 3.
int ActivosEn(const Tabla<int, 5>& estados) {
  int n = 0;
  for (int p = 1; p <= 4; ++p) n += estados[p] == 1 ? 1 : 0;
  return n;
}

}  // namespace

// Strips the leading blanks, then walks the characters with 1-based Mid, upper-casing each one
// that follows a blank. "  juan  PEREZ" becomes "Juan  Perez". Inner and trailing blanks stay; the
// exit button trims the trailing ones.
std::string CapitalizaNombre(const std::string& Texto) {
  std::string texto = Texto;
  while (!texto.empty() && texto.front() == ' ') texto.erase(texto.begin());
  std::string salida;
  bool trasBlanco = true;
  for (int i = 1; i <= plataforma::Len(texto); ++i) {
    const std::string c = plataforma::Mid(texto, i, 1);
    salida += trasBlanco ? plataforma::Mayusculas(c) : plataforma::Minusculas(c);
    trasBlanco = c == " ";
  }
  return salida;
}

// Slot 0 of the name boxes stays empty. Each box sits 66 to the right of its panel's corner and 18
// below it. When the "DireInve" resource is missing, the surface is made 123 by 246 in green, so
// DibujaDireccion always has both halves to copy.
Personal::Personal() : VentanaAjustes(kAnchoPersonal, kAltoPersonal, "Personalizar") {
  for (int p = 1; p <= 4; ++p) {
    txt_nombre_[static_cast<std::size_t>(p)] = std::make_unique<plataforma::CajaTexto>(ventana);
    plataforma::CajaTexto& caja = Txt_Nombre(p);
    caja.ponFuente(FuenteCajaAjustes());
    caja.ponLargoMaximo(kLargoNombre);
    caja.mueve(kPanelX[p] + 66, kPanelY[p] + 18, 83, 19);
  }
  if (!Pic_DireInve.cargaRecurso("DireInve")) {
    Pic_DireInve.redimensiona(kLadoDireccion, 2 * kLadoDireccion, kVerdeCruz);
  }
  Pic_BotAyuda.ponAyuda("Ayuda sobre Personalizar");
  Pic_BotSalir.ponAyuda("Salir de Personalizar");
  Conecta();
}

// Only the sound and pause check boxes get handlers. The knobs get press, move and release, which
// together make up a drag.
void Personal::Conecta() {
  for (int i = 0; i < kSelectores; ++i) {
    Pic_Selector[i].alPulsar = [this, i](const plataforma::EventoRaton& e) {
      Pic_Selector_MouseDown(i, e.x, e.y);
    };
    Pic_Selector[i].alMover = [this, i](const plataforma::EventoRaton& e) {
      Pic_Selector_MouseMove(i, e.x, e.y);
    };
  }
  for (int i : {kBuleanoSonido, kBuleanoPausa}) {
    Pic_Buleano[i].alPulsar = [this, i](const plataforma::EventoRaton&) {
      Pic_Buleano_MouseDown(i);
    };
  }
  for (int i = 0; i < kPotenciometros; ++i) {
    Pic_Potenciometro[i].alPulsar = [this, i](const plataforma::EventoRaton& e) {
      Pic_Potenciometro_MouseDown(i, e.x);
    };
    Pic_Potenciometro[i].alMover = [this, i](const plataforma::EventoRaton& e) {
      Pic_Potenciometro_MouseMove(i, e.boton, e.x, e.y);
    };
    Pic_Potenciometro[i].alSoltar = [this, i](const plataforma::EventoRaton&) {
      Pic_Potenciometro_MouseUp(i);
    };
  }
  for (int p = 1; p <= 4; ++p) Txt_Nombre(p).alCambiar = [this, p] { Txt_Nombre_Change(p); };
  Pic_BotAyuda.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotAyuda_MouseDown(); };
  Pic_BotSalir.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotSalir_MouseDown(); };
  // The window's close box is its exit button.
  ventana.alPedirCierre = [this] { Pic_BotSalir_MouseDown(); };
  // On activation the help button comes to the front.
  ventana.alActivarse = [this] { Pic_BotAyuda.alFrente(); };
}

// The EstadoJugador snapshot must come before any handler runs, because the exit button compares
// the seats against it to decide whether a new game is needed.
void Personal::Form_Load() {
  // 1. Centred on the screen area.
  ventana.mueve((AnchoPantalla - kAnchoPersonal) / 2, (AltoPantalla - kAltoPersonal) / 2);
  // 2. The active seats on opening.
  estadoAlAbrir_ = EstadoJugador;
  // 3. The bank's name is not the user's to change.
  for (int p = 1; p <= 4; ++p) Txt_Nombre(p).habilita(true);
  // Seat 2 is the Black Jack bank, whose name box stays disabled.
  if (CodigoJuego == kJuegoBlackJack) Txt_Nombre(2).habilita(false);
  // 4. Option texts and captions.
  for (int i = 1; i < kSelectores; ++i) {
    // Slots 0..10 of every selector from 1 upward start as kLargoOpcion blanks, before the named
    // options below are set.
    for (int k = 0; k <= 10; ++k) TextoOpcion[i][k] = std::string(kLargoOpcion, ' ');
  }
  // An option's slot number is the value it stands for: SentidoJuego 1 is Directo and 2 Inverso,
  // and the character selector has three values.
  TextoOpcion[kSelectorSentido][1] = Opcion("Directo");
  TextoOpcion[kSelectorSentido][2] = Opcion("Inverso");
  TextoOpcion[kSelectorInformacion][1] = Opcion("Activada");
  TextoOpcion[kSelectorInformacion][2] = Opcion("Desactivada");
  for (int p = 1; p <= 4; ++p) {
    TextoOpcion[kSelectorEstado + p][1] = Opcion("Activado");
    TextoOpcion[kSelectorEstado + p][2] = Opcion("Desactivado");
    TextoOpcion[kSelectorCartas + p][1] = Opcion("Ocultas");
    TextoOpcion[kSelectorCartas + p][2] = Opcion("Visibles");
    TextoOpcion[kSelectorControl + p][1] = Opcion("Automático");
    TextoOpcion[kSelectorControl + p][2] = Opcion("Manual");
    TextoOpcion[kSelectorCaracter + p][1] = Opcion("Conservador");
    TextoOpcion[kSelectorCaracter + p][2] = Opcion("Medio");
    TextoOpcion[kSelectorCaracter + p][3] = Opcion("Agresivo");
  }
  TextoBuleano[kBuleanoSonido] = Opcion("Sonido");
  TextoBuleano[kBuleanoPausa] = Opcion("Pausa entre jugadas");
  // 5. The window, and the table's own pointer back.
  DibujaPersonal();
  if (MesaCreada()) mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
}

// SentidoJuego 1 copies the top half of Pic_DireInve (y 0). Any other value copies the bottom half
// (y 123), into the 123-square area at 328,172.
void Personal::DibujaDireccion() {
  const int y = SentidoJuego == 1 ? 0 : kLadoDireccion;
  ventana.superficie().copia(kDireccionX, kDireccionY, kLadoDireccion, kLadoDireccion, Pic_DireInve,
                             0, y);
}

// Draws a 312 by 144 panel, raised with a shadow frame and white top and left edges. The name is
// put back into its box under cambiandoNombre_, so the change event that ponTexto may raise does
// not re-store it. The state selector always shows. The other four controls show only for a seat
// PanelCompleto accepts.
void Personal::DibujaPanel(int p) {
  plataforma::Superficie& s = ventana.superficie();
  const int X = kPanelX[p];
  const int Y = kPanelY[p];
  s.caja(X, Y, X + 312, Y + 144, kGrisAjustes);
  s.marco(X, Y, X + 312, Y + 144, kGrisSombra);
  s.marco(X + 1, Y + 1, X + 311, Y + 143, kGrisSombra);
  s.linea(X, Y, X + 312, Y, plataforma::kBlanco);
  s.linea(X + 1, Y + 1, X + 311, Y + 1, plataforma::kBlanco);
  s.linea(X, Y, X, Y + 144, plataforma::kBlanco);
  s.linea(X + 1, Y + 1, X + 1, Y + 143, plataforma::kBlanco);
  EscribeGrabado(s, X + 13, Y + 20, "Nombre..:");
  plataforma::CajaTexto& caja = Txt_Nombre(p);
  cambiandoNombre_ = true;
  caja.ponTexto(Nombres[p]);
  cambiandoNombre_ = false;
  caja.muestra();

  Coloca(Pic_Selector[kSelectorEstado + p], X + 157, Y + 5);
  DibujaSelector(*this, kSelectorEstado + p, EstadoJugador[p]);
  plataforma::Control& control = Pic_Selector[kSelectorControl + p];
  plataforma::Control& cartas = Pic_Selector[kSelectorCartas + p];
  plataforma::Control& nivel = Pic_Potenciometro[kPotenciometroNivel + p];
  plataforma::Control& caracter = Pic_Selector[kSelectorCaracter + p];
  // Switching a seat off hides its four controls. Hidden controls keep their last place until the
  // seat is switched on again.
  if (!PanelCompleto(p)) {
    control.oculta();
    cartas.oculta();
    nivel.oculta();
    caracter.oculta();
    return;
  }
  Coloca(control, X + 6, Y + 50);
  DibujaSelector(*this, kSelectorControl + p, ControlJuego[p]);
  Coloca(cartas, X + 157, Y + 50);
  DibujaSelector(*this, kSelectorCartas + p, VisibilidadCartas[p]);
  Coloca(nivel, X + 16, Y + 95);
  DibujaPotenciometro(*this, kPotenciometroNivel + p, NivelJuego[p], " Nivel de Juego  ");
  Coloca(caracter, X + 157, Y + 95);
  DibujaSelector(*this, kSelectorCaracter + p, CaracterJugador[p]);
}

// Redraws the whole window. The selector handler calls it after a seat's state changes, because
// the panel then shows or hides controls.
void Personal::DibujaPersonal() {
  plataforma::Superficie& s = ventana.superficie();
  s.rellena(kGrisAjustes);
  DibujaBordeAjustes(s);
  // The green cross behind the seat panels, and the direction in its middle.
  s.caja(6, 159, 772, 309, kVerdeCruz);
  s.caja(232, 10, 549, 458, kVerdeCruz);
  DibujaDireccion();
  for (int p = 1; p <= 4; ++p) DibujaPanel(p);
  Coloca(Pic_Selector[kSelectorSentido], 29, 29);
  DibujaSelector(*this, kSelectorSentido, SentidoJuego);
  Coloca(Pic_Selector[kSelectorInformacion], 29, 89);
  DibujaSelector(*this, kSelectorInformacion, VentanaInformacion);
  s.marco(57, 342, 182, 367, plataforma::kBlanco);
  s.marco(58, 343, 183, 368, kGrisSombra);
  Coloca(Pic_Buleano[kBuleanoPausa], 62, 347);
  DibujaBuleano(*this, TextoBuleano[kBuleanoPausa], kBuleanoPausa, PausaEntreJugadas);
  PonCursor(Pic_Buleano[kBuleanoPausa], "ManoIndice");
  s.marco(598, 342, 723, 367, plataforma::kBlanco);
  s.marco(599, 343, 724, 368, kGrisSombra);
  Coloca(Pic_Buleano[kBuleanoSonido], 603, 347);
  DibujaBuleano(*this, TextoBuleano[kBuleanoSonido], kBuleanoSonido, Sonido);
  PonCursor(Pic_Buleano[kBuleanoSonido], "ManoIndice");
  Coloca(Pic_Potenciometro[kPotenciometroVelocidad], 596, 55);
  DibujaPotenciometro(*this, kPotenciometroVelocidad, VelocidadJuego, " Velocidad de juego  ");
  Coloca(Pic_BotAyuda, 25, 400);
  Coloca(Pic_BotSalir, 705, 400);
  // Signals the change once, after all drawing is done.
  s.avisaCambio();
}

// Dispatches by index range: state 11..14, cards 21..24, control 25..28, character 31..34. Clicks
// outside the selector's button are ignored.
void Personal::Pic_Selector_MouseDown(int Index, int X, int Y) {
  if (!EnBotonSelector(X, Y)) return;
  if (Index > kSelectorEstado && Index <= kSelectorEstado + 4) {
    const int p = Index - kSelectorEstado;
    // 1. Who plays.
    if (CodigoJuego == kJuegoBlackJack && p == 2) {
      MuestraMensaje("Selector desactivado",
                     "En  el  juego  del  Black Jack  este  es  el  jugador  banca  o "
                     "'croupier'   y  no  lo  puede  desactivar,  por  tanto,  no  se  le "
                     "permite modificar el valor de este selector.",
                     3, kBotonesSalir);
      return;
    }
    if (CodigoJuego == kJuegoCinquillo) {
      MuestraMensaje("Selector desactivado",
                     "El juego del Cinquillo se juega con cuatro jugadores,  por tanto,  no  "
                     "puede desactivar ninguno  y  no  se  le  permite modificar el valor de "
                     "este selector.",
                     3, kBotonesSalir);
      return;
    }
    // The full redraw is needed because the seat's other controls appear or disappear with its
    // state.
    CambiaSelector(*this, Index, EstadoJugador[p]);
    DibujaPersonal();
  } else if (Index > kSelectorCartas && Index <= kSelectorCartas + 4) {
    PulsaCartas(Index - kSelectorCartas);
  } else if (Index > kSelectorControl && Index <= kSelectorControl + 4) {
    PulsaControl(Index - kSelectorControl);
  } else if (Index > kSelectorCaracter && Index <= kSelectorCaracter + 4) {
    // 4. The character.
    CambiaSelector(*this, Index, CaracterJugador[Index - kSelectorCaracter]);
  } else if (Index == kSelectorSentido) {
    // 5. The direction, followed by the next turn of the game.
    CambiaSelector(*this, Index, SentidoJuego);
    // PasoSentido is the turn step: +1 for Directo, -1 for Inverso.
    PasoSentido = SentidoJuego == 1 ? 1 : -1;
    DibujaDireccion();
    ventana.superficie().avisaCambio();
    ventana.refresca();
  } else if (Index == kSelectorInformacion) {
    // 6. The information window, hidden on closing when switched off.
    CambiaSelector(*this, Index, VentanaInformacion);
  }
}

// A change that makes hidden cards meet manual control is reconciled by clicking another selector
// at (5,18) through the same handler. Accept clicks the control selector. Cancel clicks the cards
// selector again to go back on the change. Either way AplicaVisibilidad runs last, on whatever
// value remains.
void Personal::PulsaCartas(int p) {
  // 2. Whether the seat's cards show.
  if (CodigoJuego == kJuegoBlackJack) {
    MuestraMensaje("Selector desactivado",
                   "En  el  juego  del  Black  Jack  las  cartas  de  los  jugadores "
                   "siempre  permanecen  boca arriba ,   por  lo  que  no  puede modificar el "
                   "valor de este selector.",
                   3, kBotonesSalir);
    return;
  }
  // 2.1.
  CambiaSelector(*this, kSelectorCartas + p, VisibilidadCartas[p]);
  // Hands exist on the table only while a game is in progress.
  if (PartidaEnCurso) DibujaMano(p);
  // 2.2. Hidden cards cannot be played by hand.
  if (VisibilidadCartas[p] == 1 && ControlJuego[p] == 2) {
    MuestraMensaje("Selecciones incompatibles",
                   "Si elige 'Ocultas' en 'Cartas del jugador' no podrá seguir con el "
                   "'Control del juego' del jugador seleccionado a 'Manual'. Si pulsa el botón "
                   "Aceptar se actualizará el  'Control del juego' a 'Automático'. Si  pulsa  "
                   "el  botón  Cancelar  no  se  modificará ningún valor.",
                   5, kBotonesSiNo);
    if (RespuestaMensaje) {
      Pic_Selector_MouseDown(kSelectorControl + p, 5, 18);
    } else {
      Pic_Selector_MouseDown(kSelectorCartas + p, 5, 18);
    }
  }
  // 2.3.
  AplicaVisibilidad();
}

// Each card's face field becomes its seat's visibility value. In Siete y media, hiding a seat
// turns down only the cards marked kCampoTapada 1 and leaves the others as they are. Showing turns
// every card face up. The hands of seats that play are redrawn during a game.
void Personal::AplicaVisibilidad() {
  for (int q = 1; q <= 4; ++q) {
    for (int serie = 1; serie <= NumSeries[q]; ++serie) {
      for (int k = 1; k <= NumCartas[q][serie]; ++k) {
        auto& carta = Cartas[q][serie][k];
        // In Siete y media hidden cards are only those dealt half covered.
        if (CodigoJuego == kJuegoSieteYMedia && VisibilidadCartas[q] == 1 &&
            carta[kCampoTapada] != 1) {
          continue;
        }
        carta[kCampoCara] = VisibilidadCartas[q];
      }
    }
    if (EstadoJugador[q] == 1 && PartidaEnCurso) DibujaMano(q);
  }
}

// The mirror of PulsaCartas. Accept clicks the cards selector, only while the cards are still
// hidden. Cancel clicks the control selector again. EligiendoCartas is set whenever the seat ends
// up manual.
void Personal::PulsaControl(int p) {
  // 3. Who plays the seat.
  CambiaSelector(*this, kSelectorControl + p, ControlJuego[p]);
  if (ControlJuego[p] == 2 && VisibilidadCartas[p] == 1) {
    MuestraMensaje("Selecciones incompatibles",
                   "Para que pueda pasar a  'Manual'  el  'Control del juego' de este jugador, "
                   "las 'Cartas del jugador' deben estar 'Visibles'. Si pulsa el botón  "
                   "Aceptar  se  seleccionará  dicho valor de forma automática. Si pulsa el "
                   "botón  Cancelar no cambiará ningún valor.",
                   5, kBotonesSiNo);
    if (RespuestaMensaje) {
      if (VisibilidadCartas[p] == 1) Pic_Selector_MouseDown(kSelectorCartas + p, 5, 18);
    } else {
      Pic_Selector_MouseDown(kSelectorControl + p, 5, 18);
    }
  }
  if (ControlJuego[p] == 2) EligiendoCartas = true;
}

void Personal::Pic_Selector_MouseMove(int Index, int X, int Y) {
  ApuntaSelector(Pic_Selector[Index], X, Y);
}

void Personal::Pic_Buleano_MouseDown(int Index) {
  // The click is heard before the toggle: switching sound off still clicks.
  TocaSonido(1, SonidoCaidaCarta);
  if (Index == kBuleanoSonido) {
    Sonido = !Sonido;
    DibujaBuleano(*this, TextoBuleano[Index], Index, Sonido);
  } else if (Index == kBuleanoPausa) {
    PausaEntreJugadas = !PausaEntreJugadas;
    DibujaBuleano(*this, TextoBuleano[Index], Index, PausaEntreJugadas);
  }
}

// Returns a reference the drag writes through. Knobs 11..14 map to NivelJuego of seats 1..4; any
// other index maps to VelocidadJuego.
int& Personal::ValorPotenciometro(int Index) {
  if (Index > kPotenciometroNivel && Index <= kPotenciometroNivel + 4) {
    return NivelJuego[Index - kPotenciometroNivel];
  }
  return VelocidadJuego;
}

// A drag is under way when the pointer is not the default and the left button is down. Example: v
// 40, last x 100, X 170 gives d 70, clamped to 60, so v becomes 100. The knob covers x from v+8 to
// v+20 and y from 17 to 35.
void Personal::Pic_Potenciometro_MouseMove(int Index, int Boton, int X, int Y) {
  plataforma::Control& c = Pic_Potenciometro[Index];
  int& v = ValorPotenciometro(Index);
  // 1. A drag under way moves the knob, within 0..100.
  if (c.puntero() != plataforma::kPunteroDefecto && (Boton & plataforma::kBotonIzquierdo) != 0) {
    int d = X - xArrastre_;
    d = std::clamp(d, -v, 100 - v);
    MueveMandoPotenciometro(*this, Index, v, v + d);
    v += d;
    xArrastre_ = X;
  }
  // 2. The pointer tells whether the knob can be taken; leaving it ends a drag.
  const bool enMando = X >= v + 8 && X <= v + 20 && Y >= 17 && Y <= 35;
  if (enMando) {
    // The grab pointer appears only when no button is held.
    if (Boton == 0 && c.puntero() != plataforma::kPunteroPropio) PonCursor(c, "Ordenar");
  } else if (c.puntero() != plataforma::kPunteroDefecto) {
    c.ponPuntero(plataforma::kPunteroDefecto);
  }
}

// A press starts a drag only when the last move left a non-default pointer, which means the
// pointer was over the knob.
void Personal::Pic_Potenciometro_MouseDown(int Index, int X) {
  plataforma::Control& c = Pic_Potenciometro[Index];
  if (c.puntero() == plataforma::kPunteroDefecto) return;
  xArrastre_ = X;
  c.ponPuntero(plataforma::kPunteroFlechasHorizontales);
}

// Releasing ends the drag; the next move sets the grab pointer again if the pointer is still over
// the knob.
void Personal::Pic_Potenciometro_MouseUp(int Index) {
  Pic_Potenciometro[Index].ponPuntero(plataforma::kPunteroDefecto);
}

// Re-capitalises the box, stores the name and writes it back only when it differs, guarded so the
// write does not re-enter. The cursor is clamped to the new length: " ana" with the cursor at 4
// becomes "Ana" with it at 3.
void Personal::Txt_Nombre_Change(int p) {
  if (cambiandoNombre_) return;
  plataforma::CajaTexto& caja = Txt_Nombre(p);
  const int cursor = caja.posicionCursor();
  const std::string nombre = CapitalizaNombre(caja.texto());
  Nombres[p] = nombre;
  if (caja.texto() != nombre) {
    cambiandoNombre_ = true;
    caja.ponTexto(nombre);
    cambiandoNombre_ = false;
  }
  caja.ponPosicionCursor(std::min(cursor, plataforma::Len(nombre)));
}

void Personal::Pic_BotAyuda_MouseDown() {
  TocaSonido(0, SonidoBoton);
  plataforma::AbreAyuda(kAyudaPersonal);
}

// The hourglass shows while the exit runs. Every path, including the early return, puts the
// default pointer back.
void Personal::Pic_BotSalir_MouseDown() {
  Mesa& m = mesa();
  // 1.
  m.ventana.ponPuntero(plataforma::kPunteroRelojArena);
  TocaSonido(0, SonidoBoton);
  // 2. A game needs two players at least.
  if (ActivosEn(EstadoJugador) < 2) {
    MuestraMensaje("Número de Jugadores",
                   "Ha  modificado  los  jugadores  activados,  pero  debe haber como mínimo "
                   "dos jugadores activados para poder jugar una partida.",
                   3, kBotonesSalir);
    m.ventana.ponPuntero(plataforma::kPunteroDefecto);
    return;
  }
  // 3. Other players: a new game, asked only once a hand has been completed.
  if (EstadoJugador != estadoAlAbrir_) {
    bool acepta = true;
    // Before a hand has been completed, the change takes effect without asking.
    if (PartidaEnCurso && NumeroMano > 1) {
      MuestraMensaje("Jugadores Activados",
                     "Ha modificado los jugadores activados, por lo que se dará por  "
                     "finalizada  la  partida  actual   y  comenzará  una  nueva partida   con "
                     "  los   jugadores   actualmente   seleccionados. Pulse el botón  Aceptar "
                     "para comenzar la nueva partida. Si pulsa  el  botón  Cancelar  no se "
                     "modificarán los jugadores activados y continuará la partida en juego.",
                     6, kBotonesSiNo);
      acepta = RespuestaMensaje;
    }
    if (acepta) {
      NumJugadores = ActivosEn(EstadoJugador);
      for (int p = 1; p <= 4; ++p) {
        if (EstadoJugador[p] == 1) continue;
        // Seats switched off lose their cards in all four series.
        for (int serie = 1; serie <= 4; ++serie) NumCartas[p][serie] = 0;
      }
      // The flag asks for a new game; the deck is placed again at once.
      ReiniciarPartida = true;
      SituaMazo();
    } else {
      // Cancel puts back the seats as they were when the window opened.
      EstadoJugador = estadoAlAbrir_;
    }
  }
  // 4. Pairs need four players.
  if (NumJugadores != 4) ModalidadJuego = 1;
  // 5.
  for (int p = 1; p <= 4; ++p) Nombres[p] = plataforma::Trim(Nombres[p]);
  // 6. The hands as the running game shows them, each seat at its series.
  if (PartidaEnCurso && ManoEnCurso) {
    for (int p = 1; p <= 4; ++p) {
      SerieActual = 1;
      // In Black Jack and Siete y media, the seat whose turn it is shows the series in play and
      // every other seat its last series. Other games show series 1.
      if (EsBancaOCartas()) SerieActual = p == JugadorActual ? SerieEnJuego : NumSeries[p];
      if (EstadoJugador[p] == 1) DibujaMano(p);
    }
    // The table's handlers work on the series in play.
    SerieActual = SerieEnJuego;
    if (PausaEntreJugadas && !RepartoManual) PreparaBotonContinuar(1);
  }
  // 7.
  if (PartidaEnCurso && !EsperandoUsuario) DibujaNombres();
  // 8-9.
  ventana.cierra();
  m.ventana.ponPuntero(plataforma::kPunteroDefecto);
}

// Runs after the modal window has closed.
void Personal::Form_Unload() {
  // The tutor advises a seat played by hand, while there is a hand to advise on.
  if (ManoEnCurso && JugadorActual >= 1 && JugadorActual <= 4 && ControlJuego[JugadorActual] == 2) {
    ActivaBoton(kBotonTutor);
  }
  if (ManoEnCurso) DibujaNombres();
}

// The window lives on this stack frame. The pointer is set before Form_Load and cleared after
// Form_Unload, so PersonalAbierto is null outside this call.
void MuestraPersonal() {
  Personal ventana;
  Abierto() = &ventana;
  ventana.Form_Load();
  ventana.ventana.muestraModal();
  ventana.Form_Unload();
  Abierto() = nullptr;
}

Personal* PersonalAbierto() {
  return Abierto();
}
