/*
 * Runs the rules window: it fills the option texts, lays out the games' check boxes and the rules
 * column the active game needs, and stores each rule in its global setting as soon as its widget
 * changes it. Selectors advance the setting in place through CambiaSelector. Spinners share the
 * file-level working state: LimitesSpin loads it before each edit, and ActualizaSpin writes it
 * back clamped. An arrow press runs a blocking repeat loop that pumps pending events, so a release
 * or a move off the arrows can clear the held flag. While that loop runs, repitiendo_ makes the
 * other handlers return at once.
 */
#include "shell/Normas.h"

#include <algorithm>
#include <string>

#include "betting/ManoApuestas.h"
#include "platform/Ayuda.h"
#include "platform/Bucle.h"
#include "platform/Texto.h"
#include "shell/FicherosConfiguracion.h"
#include "shell/Partida.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Tablas.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/PreparaJuego.h"
#include "table/Reparto.h"

int ValorSpin = 0;
int MinimoSpin = 0;
int MaximoSpin = 0;
int PasoSpin = 1;
bool SubeSpin = false;
bool BajaSpin = false;

namespace {

constexpr int kAyudaNormas = 2121;
constexpr int kSonidoSincrono = 0;

// A function-local static returned by reference, so MuestraNormas can set it and clear it; it is
// null outside the modal run.
Normas*& Abierto() {
  static Normas* abierto = nullptr;
  return abierto;
}

// Fits each option text to the 22-character width that TextoOpcion holds.
std::string Opcion(const std::string& texto) {
  return plataforma::AjustaIzquierda(texto, kLargoOpcion);
}

// The setting a spinner edits, with its limits and step.
struct Limites {
  int* ajuste;
  int minimo;
  int maximo;
  int paso;
};

// Any index other than 21..23 falls to the match limit. The initial stake and the highest bet move
// in steps of 5; the ante and the limit move in steps of 1.
Limites LimitesDe(int indice) {
  switch (indice) {
    case kSpinResto:
      return {&RestoInicial, kRestoMinimo, kRestoMaximo, 5};
    case kSpinSalida:
      return {&ApuestaSalida, kSalidaMinima, kSalidaMaxima, 1};
    case kSpinApuesta:
      return {&ApuestaMaxima, kApuestaMinima, kApuestaTope, 5};
    default:
      return {&LimitePartida, kLimiteMinimo, kLimiteMaximo, 1};
  }
}

const char* CaptionSpin(int indice) {
  switch (indice) {
    case kSpinResto:
      return "Resto inicial...:";
    case kSpinSalida:
      return "Apuesta de salida...:";
    case kSpinApuesta:
      return "Apuesta máxima...:";
    default:
      return "Límite de la partida...:";
  }
}

// Returns a reference, so CambiaSelector advances the global setting itself. The deck selector,
// and any index not listed, maps to CartasEnBaraja.
int& AjusteSelector(int indice) {
  switch (indice) {
    case kSelectorReparto:
      return SistemaReparto;
    case kSelectorLey:
      return LeyApertura;
    case kSelectorComodines:
      return ComodinesEnJuego;
    case kSelectorModalidad:
      return ModalidadJuego;
    default:
      return CartasEnBaraja;
  }
}

// The betting games get the stake and highest-bet spinners; every other game gets the match limit
// instead.
bool Apuestas() {
  return CodigoJuego == kJuegoPoker || CodigoJuego == kJuegoBlackJack ||
         CodigoJuego == kJuegoSieteYMedia;
}

// Counts the seats 1..4 whose EstadoJugador is 1; the pairs mode is offered only when all four
// play.
int Activos() {
  int n = 0;
  for (int p = 1; p <= 4; ++p) n += EstadoJugador[p] == 1 ? 1 : 0;
  return n;
}

// The arrows of a spinner, in its own pixels.
bool EnFlechas(int x, int y) {
  // Columns FlechaSubeX to FlechaSubeX+15, rows from the top of the up arrow to 9 below the top of
  // the down arrow.
  return x >= FlechaSubeX && x <= FlechaSubeX + 15 && y >= FlechaSubeY && y <= FlechaBajaY + 9;
}

}  // namespace

// Leading blanks are skipped and one sign is taken. Digits are read while the value is under
// 100000, so "  -12ab" gives -12 and "1234567" gives 123456. A text with no digits gives 0.
int ValorTextoSpin(const std::string& Texto) {
  std::size_t i = 0;
  while (i < Texto.size() && Texto[i] == ' ') ++i;
  bool negativo = false;
  if (i < Texto.size() && (Texto[i] == '-' || Texto[i] == '+')) negativo = Texto[i++] == '-';
  long long valor = 0;
  while (i < Texto.size() && Texto[i] >= '0' && Texto[i] <= '9' && valor < 100000) {
    valor = valor * 10 + (Texto[i++] - '0');
  }
  return static_cast<int>(negativo ? -valor : valor);
}

// Selectors go at x 235 from y 30, every 60 pixels. Poker, for example, gets the deal at 30, the
// deck at 90, the jokers at 150 and the law at 210. Tute with four seats gets the deal at 30 and
// the pairs mode at 90.
void ColumnaNormas(std::vector<SitioNorma>& Selectores, std::vector<SitioNorma>& Spins) {
  Selectores.clear();
  Spins.clear();
  const bool poker = CodigoJuego == kJuegoPoker;
  const bool bazas = CodigoJuego == kJuegoTute || CodigoJuego == kJuegoBrisca;
  std::vector<int> selectores;
  if (CodigoJuego != kJuegoBlackJack) selectores.push_back(kSelectorReparto);
  if (bazas && Activos() == 4) selectores.push_back(kSelectorModalidad);
  if (poker) {
    selectores.insert(selectores.end(), {kSelectorBaraja, kSelectorComodines, kSelectorLey});
  }
  // The spinners go on from where the selectors end, in the same column. Black Jack has no
  // selectors, so its stake sits at y 30 and its highest bet at y 90.
  int y = 30;
  for (int indice : selectores) {
    Selectores.push_back({indice, 235, y});
    y += 60;
  }
  std::vector<int> spins;
  if (Apuestas()) spins.push_back(kSpinResto);
  if (poker) spins.push_back(kSpinSalida);
  if (Apuestas()) spins.push_back(kSpinApuesta);
  if (!Apuestas()) spins.push_back(kSpinLimite);
  int x = 228;
  // Poker's column is full, so its spinners start a second column: the stake at (445, 37), the
  // ante at 97, the highest bet at 157.
  if (poker) {
    x = 445;
    y = 37;
  }
  for (int indice : spins) {
    Spins.push_back({indice, x, y});
    y += 60;
  }
}

// Reaching each number box of spinners 21..24 through Tex_Spin makes it exist before Conecta hooks
// its change event.
Normas::Normas() : VentanaAjustes(kAnchoNormas, kAltoNormas, "Normas de juego") {
  Pic_BotAyuda.ponAyuda("Ayuda sobre Normas de juego");
  Pic_BotSalir.ponAyuda("Salir de Normas de juego");
  for (int k = kSpinResto; k <= kSpinLimite; ++k) Tex_Spin(k);
  Conecta();
}

void Normas::Conecta() {
  for (int i = kSelectorReparto; i <= kSelectorBaraja; ++i) {
    Pic_Selector[i].alPulsar = [this, i](const plataforma::EventoRaton& e) {
      Pic_Selector_MouseDown(i, e.x, e.y);
    };
    Pic_Selector[i].alMover = [this, i](const plataforma::EventoRaton& e) {
      Pic_Selector_MouseMove(i, e.x, e.y);
    };
  }
  // Only the codes in kCodigosJuego react to a press; any other check box has no handler.
  for (int codigo : kCodigosJuego) {
    Pic_Buleano[codigo].alPulsar = [this, codigo](const plataforma::EventoRaton&) {
      Pic_Buleano_MouseDown(codigo);
    };
  }
  for (int k = kSpinResto; k <= kSpinLimite; ++k) {
    Pic_Spin[k].alPulsar = [this, k](const plataforma::EventoRaton& e) {
      Pic_Spin_MouseDown(k, e.x, e.y);
    };
    Pic_Spin[k].alMover = [this, k](const plataforma::EventoRaton& e) {
      Pic_Spin_MouseMove(k, e.x, e.y);
    };
    Pic_Spin[k].alSoltar = [this, k](const plataforma::EventoRaton&) { Pic_Spin_MouseUp(k); };
    Tex_Spin(k).alCambiar = [this, k] { Tex_Spin_Change(k); };
  }
  Pic_BotAyuda.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotAyuda_MouseDown(); };
  Pic_BotSalir.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotSalir_MouseDown(); };
  // The window's close box is its exit button.
  ventana.alPedirCierre = [this] { Pic_BotSalir_MouseDown(); };
  // On activation the help button comes to the front.
  ventana.alActivarse = [this] { Pic_BotAyuda.alFrente(); };
}

void Normas::Form_Load() {
  // 1. Size and place.
  const int ancho = CodigoJuego == kJuegoPoker ? kAnchoNormasPoker : kAnchoNormas;
  ventana.redimensiona(ancho, kAltoNormas);
  ventana.mueve((AnchoPantalla - ancho) / 2, (AltoPantalla - kAltoNormas) / 2);
  // This stays true while DibujaNormas puts values into the number boxes, so those change events
  // do not go back through Tex_Spin_Change.
  cargando_ = true;
  // 2. Option texts.
  for (int i = 1; i <= 28; ++i) {
    for (int k = 0; k <= 15; ++k) TextoOpcion[i][k] = std::string(kLargoOpcion, ' ');
  }
  TextoOpcion[kSelectorReparto][1] = Opcion("Automático");
  TextoOpcion[kSelectorReparto][2] = Opcion("Manual");
  const char* const pares[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  // Options 1..13 are a pair of 2 up to a pair of A; option 14 drops the law.
  for (int k = 1; k <= 13; ++k) {
    TextoOpcion[kSelectorLey][k] = Opcion(std::string("Mínimo pareja de ") + pares[k - 1]);
  }
  TextoOpcion[kSelectorLey][14] = Opcion("No se aplica");
  TextoOpcion[kSelectorComodines][1] = Opcion("Sin comodines");
  TextoOpcion[kSelectorComodines][2] = Opcion("Un comodín");
  TextoOpcion[kSelectorComodines][3] = Opcion("Dos comodines");
  TextoOpcion[kSelectorModalidad][1] = Opcion("Individual");
  TextoOpcion[kSelectorModalidad][2] = Opcion("Dos parejas");
  TextoOpcion[kSelectorBaraja][1] = Opcion("Baraja completa");
  // Options 2..6 read "Desde el 3" up to "Desde el 7".
  for (int k = 2; k <= 6; ++k) {
    TextoOpcion[kSelectorBaraja][k] = Opcion("Desde el " + std::to_string(k + 1));
  }
  // 3. The window.
  DibujaNormas();
  // 4.
  SubeSpin = false;
  BajaSpin = false;
  cargando_ = false;
  if (MesaCreada()) mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
}

// Centres the text over the span 30..200. For example, a text 90 pixels wide gives x = 30 +
// round(80 / 2) = 70. Y moves 10 before the heading and 35 after it.
void Normas::Encabezado(const std::string& Texto, int& Y, bool Subrayado) {
  plataforma::Superficie& s = ventana.superficie();
  Y += 10;
  const int w = plataforma::Superficie::anchoTexto(Texto, FuenteAjustes());
  const int x = 30 + static_cast<int>(plataforma::Round((170 - w) / 2.0));
  EscribeGrabado(s, x, Y, Texto);
  // The underline is doubled like the engraved text: white, then blue one pixel right and down.
  if (Subrayado) {
    s.linea(x, Y + 16, x + w + 2, Y + 16, plataforma::kBlanco);
    s.linea(x + 1, Y + 17, x + w + 3, Y + 17, kAzulGrabado);
  }
  Y += 35;
}

void Normas::DibujaListaJuegos() {
  plataforma::Superficie& s = ventana.superficie();
  s.marco(30, 30, 200, 330, kGrisSombra);
  s.linea(200, 30, 200, 330, plataforma::kBlanco);
  s.linea(30, 330, 200, 330, plataforma::kBlanco);
  // The box's heading across its top edge.
  int y = 12;
  Encabezado(" Juego Activado  ", y, false);
  y = 47;
  // Both deck headings are drawn at codes 1 and 50 before the name test. Codes with no name, or 71
  // and above (outside the check box array), take no row. Each game shown sits 30 pixels below the
  // one before.
  for (int codigo = 1; codigo <= 99; ++codigo) {
    if (codigo == 1) Encabezado("Baraja Francesa", y, true);
    if (codigo == 50) Encabezado("Baraja Española", y, true);
    const std::string& nombre = NombreJuego[static_cast<std::size_t>(codigo)];
    if (nombre.empty() || codigo >= kBuleanos) continue;
    Coloca(Pic_Buleano[codigo], 70, y);
    DibujaBuleano(*this, nombre, codigo, codigo == CodigoJuego);
    PonCursor(Pic_Buleano[codigo], "ManoIndice");
    y += 30;
  }
}

void Normas::DibujaNormas() {
  plataforma::Superficie& s = ventana.superficie();
  s.rellena(kGrisAjustes);
  DibujaBordeAjustes(s);
  DibujaListaJuegos();
  // The rules column; the widgets the game does not use stay out of view.
  for (int i = kSelectorReparto; i <= kSelectorBaraja; ++i) Pic_Selector[i].oculta();
  for (int k = kSpinResto; k <= kSpinLimite; ++k) {
    Pic_Spin[k].oculta();
    Tex_Spin(k).oculta();
  }
  std::vector<SitioNorma> selectores;
  std::vector<SitioNorma> spins;
  ColumnaNormas(selectores, spins);
  for (const SitioNorma& sitio : selectores) {
    Coloca(Pic_Selector[sitio.indice], sitio.x, sitio.y);
    DibujaSelector(*this, sitio.indice, AjusteSelector(sitio.indice));
  }
  for (const SitioNorma& sitio : spins) {
    Coloca(Pic_Spin[sitio.indice], sitio.x, sitio.y);
    DibujaSpin(*this, sitio.indice, *LimitesDe(sitio.indice).ajuste, CaptionSpin(sitio.indice));
    Tex_Spin(sitio.indice).muestra();
  }
  Coloca(Pic_BotAyuda, 225, 285);
  Coloca(Pic_BotSalir, CodigoJuego == kJuegoPoker ? 590 : 372, 285);
  // The surface announces its change once, after all the painting.
  s.avisaCambio();
}

// The deferred rebuild runs when a new game starts, through PreparaBarajaPendiente.
void Normas::RehaceBaraja() {
  // The hand in progress keeps its deck to the showdown; a manual deal under
  // way starts again with the new one.
  if (ManoEnCurso && !RepartoManual) {
    PonBarajaPendiente(ConfiguraBaraja);
  } else {
    ConfiguraBaraja();
  }
}

void Normas::Pic_Selector_MouseDown(int Index, int X, int Y) {
  // A press outside the button area, or during a spinner repeat, changes nothing.
  if (repitiendo_ || !EnBotonSelector(X, Y)) return;
  switch (Index) {
    case kSelectorBaraja:
      CambiaSelector(*this, Index, CartasEnBaraja);
      // No law below the lowest pair left in the deck: the law's own press
      // lands on it.
      if (LeyApertura < CartasEnBaraja) {
        // This is one below the deck's lowest pair, so the animated press lands exactly on it. For
        // example, with the law at 2 and the deck moved to 4, the law is set to 3 and the press
        // brings it to 4.
        LeyApertura = CartasEnBaraja - 1;
        CambiaSelector(*this, kSelectorLey, LeyApertura);
      }
      RehaceBaraja();
      break;
    case kSelectorComodines:
      CambiaSelector(*this, Index, ComodinesEnJuego);
      RehaceBaraja();
      break;
    case kSelectorReparto:
    case kSelectorLey:
    case kSelectorModalidad:
      CambiaSelector(*this, Index, AjusteSelector(Index));
      break;
    default:
      break;
  }
}

void Normas::Pic_Selector_MouseMove(int Index, int X, int Y) {
  ApuntaSelector(Pic_Selector[Index], X, Y);
}

void Normas::LimitesSpin(int Index) {
  const Limites l = LimitesDe(Index);
  MinimoSpin = l.minimo;
  MaximoSpin = l.maximo;
  PasoSpin = l.paso;
  ValorSpin = *l.ajuste;
}

void Normas::ActualizaSpin(int Index) {
  // A value below the minimum (a typed 0, an empty box, a step down from 7)
  // never reaches the rules: the box may show it, the setting is the minimum.
  *LimitesDe(Index).ajuste = std::clamp(ValorSpin, MinimoSpin, MaximoSpin);
}

// Only ValorSpin and the number box change inside the loop; the setting itself is stored at the
// release, when Pic_Spin_MouseUp calls ActualizaSpin.
void Normas::RepiteSpin(int Index, bool Arriba) {
  repitiendo_ = true;
  bool& sostenida = Arriba ? SubeSpin : BajaSpin;
  sostenida = true;
  // The loop ends at the limit in the pressed direction, when the held flag is cleared, or when
  // the window stops being visible.
  while (sostenida && (Arriba ? ValorSpin < MaximoSpin : ValorSpin > MinimoSpin)) {
    // 1-2.
    MuestraCursor(2);
    DibujaFlechaSpin(*this, Index, Arriba, true);
    // 3. One step, onto a multiple of the step (a typed 12 goes to 15 or 10).
    ValorSpin += Arriba ? PasoSpin : -PasoSpin;
    // Rounds toward zero to a multiple of the step. For example, 17 with step 5 becomes 15.
    ValorSpin -= ValorSpin % PasoSpin;
    // 4. The box stores it.
    Tex_Spin(Index).ponTexto(plataforma::Format(ValorSpin, "###0"));
    // 5-6.
    TocaSonido(kSonidoSincrono, SonidoSpin);
    Espera(60);
    DibujaFlechaSpin(*this, Index, Arriba, false);
    Espera(60);
    // The release and the moves of the pointer end the repeat here.
    plataforma::ProcesaEventosPendientes();
    if (!ventana.visible()) break;
  }
  // The pointer comes back and repitiendo_ is cleared on every way out of the loop.
  MuestraCursor(1);
  repitiendo_ = false;
}

// Limits are loaded before the pointer test, so a later release stores a valid ValorSpin. Rows
// between the two arrow bands start no repeat.
void Normas::Pic_Spin_MouseDown(int Index, int /*X*/, int Y) {
  if (repitiendo_) return;
  LimitesSpin(Index);
  // Only over the arrows, which show the pointing hand.
  if (Pic_Spin[Index].puntero() != plataforma::kPunteroPropio) return;
  if (Y <= FlechaSubeY + 9) {
    RepiteSpin(Index, true);
  } else if (Y >= FlechaBajaY) {
    RepiteSpin(Index, false);
  }
}

// During a repeat this runs from inside RepiteSpin's event pump. Moving off the arrows, or into
// the half that is not held, clears both flags and so ends the loop.
void Normas::Pic_Spin_MouseMove(int Index, int X, int Y) {
  plataforma::Control& c = Pic_Spin[Index];
  if (EnFlechas(X, Y)) {
    if (c.puntero() == plataforma::kPunteroDefecto) PonCursor(c, "ManoIndice");
  } else if (c.puntero() != plataforma::kPunteroDefecto) {
    c.ponPuntero(plataforma::kPunteroDefecto);
  }
  // The repeat stops off the arrows, and off the half that is held.
  if (c.puntero() == plataforma::kPunteroDefecto || (SubeSpin && Y > FlechaSubeY + 9) ||
      (BajaSpin && Y < FlechaBajaY)) {
    SubeSpin = false;
    BajaSpin = false;
  }
}

// The setting always takes the clamped ValorSpin as LimitesSpin or the repeat last left it.
void Normas::Pic_Spin_MouseUp(int Index) {
  SubeSpin = false;
  BajaSpin = false;
  ActualizaSpin(Index);
}

void Normas::Tex_Spin_Change(int Index) {
  if (cargando_) return;
  LimitesSpin(Index);
  // Too high a value is cut to the maximum here; too low a one is raised only in the setting, and
  // the box text is left as typed.
  ValorSpin = std::min(ValorTextoSpin(Tex_Spin(Index).texto()), MaximoSpin);
  ActualizaSpin(Index);
}

void Normas::Pic_BotAyuda_MouseDown() {
  if (repitiendo_) return;
  TocaSonido(kSonidoSincrono, SonidoBoton);
  plataforma::AbreAyuda(kAyudaNormas);
}

void Normas::Pic_BotSalir_MouseDown() {
  if (repitiendo_) return;
  Mesa& m = mesa();
  // 1.
  m.ventana.ponPuntero(plataforma::kPunteroRelojArena);
  TocaSonido(kSonidoSincrono, SonidoBoton);
  // 2. Every spinner's box, those out of view too, within its limits.
  for (int k = kSpinResto; k <= kSpinLimite; ++k) {
    // Text that was typed but not yet stored, even in hidden boxes, is read, clamped and stored
    // before the window closes.
    LimitesSpin(k);
    ValorSpin = ValorTextoSpin(Tex_Spin(k).texto());
    ActualizaSpin(k);
  }
  // 3.
  ventana.cierra();
  m.ventana.ponPuntero(plataforma::kPunteroDefecto);
}

void Normas::Pic_Buleano_MouseDown(int Index) {
  if (repitiendo_) return;
  // 1-2. The lights, for a moment.
  TocaSonido(kSonidoSincrono, SonidoCaidaCarta);
  // The lit game and the pressed one swap lights for 600 ms. If the pressed one is already lit,
  // that flash is all that happens.
  DibujaBuleano(*this, NombreJuego[static_cast<std::size_t>(JuegoAnterior)], JuegoAnterior, false);
  DibujaBuleano(*this, NombreJuego[static_cast<std::size_t>(Index)], Index, true);
  ventana.refresca();
  Espera(600);
  // 3. The same game: nothing more.
  if (Index == JuegoAnterior) return;
  // 4.
  MuestraMensaje("Lista 'Juego Activado'",
                 "Cuando se modifica  el  valor  de esta lista,  finaliza  el  juego actual  "
                 "y  se  inicia la modalidad de juego  seleccionada.  Si pulsa  el botón "
                 "Aceptar comenzará el nuevo juego.  Si pulsa el botón Cancelar no se "
                 "modificará ningún valor y continuará el juego actual.",
                 5, kBotonesSiNo);
  ventana.refresca();
  if (RespuestaMensaje) {
    // 5. The old game saved as the hand started; the new one chosen.
    if (EsJuegoDeApuestas()) RestauraApuestasMano();
    // Both files are saved and the window closes, which ends the modal run in MuestraNormas.
    GrabaConfiguracionJuego();
    CodigoJuego = Index;
    GrabaConfiguracionGeneral();
    ventana.cierra();
    return;
  }
  // 6. No: the lights as they were.
  DibujaBuleano(*this, NombreJuego[static_cast<std::size_t>(Index)], Index, false);
  DibujaBuleano(*this, NombreJuego[static_cast<std::size_t>(JuegoAnterior)], JuegoAnterior, true);
  ventana.refresca();
}

// The window lives on the stack only for the modal run. Form_Load runs before it is shown, and
// Abierto goes back to null once it closes.
void MuestraNormas() {
  Normas ventana;
  Abierto() = &ventana;
  ventana.Form_Load();
  ventana.ventana.muestraModal();
  Abierto() = nullptr;
}

Normas* NormasAbierto() {
  return Abierto();
}
