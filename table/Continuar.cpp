/*
 * Draws and runs the controls through which a running game waits for the user: the Continue button
 * and the hand buttons beside the seat in turn. TextoBotonContinuar picks the captions from game,
 * phase and seat. PreparaBotonContinuar paints them and sets EsperandoUsuario, and
 * EsperaJugadaUsuario keeps delivering input while that flag and PartidaEnCurso both hold.
 * BotonesMano decides which hand buttons apply, OcultaBotonesMano and DibujaBotonesMano hide or
 * draw them, and the Sitio functions place each one along its seat's strip. The MouseDown handlers
 * paint the pressed face, pause, then set a request flag (PideCarta, PideServido, PideSeguro,
 * PideDoblar) or change SerieActual, and close the wait.
 */
#include "table/Continuar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Bucle.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/CeldasHoja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Arrastre.h"
#include "table/Cartas.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"

namespace {

using plataforma::Color;
using plataforma::RGB;

constexpr Color kAmarillo = RGB(255, 255, 0);
// Drawn under the white caption: one pixel lower on horizontal buttons, one pixel right and lower
// on vertical ones.
constexpr Color kSombraBoton = RGB(80, 69, 80);

using celdas::Celda;
using celdas::Rumbo;

// A hand button as its face in the sprite sheet: long along its seat's edge.
constexpr int kLargoBoton = celdas::kManoHorizontal.ancho;
constexpr int kFondoBoton = celdas::kManoHorizontal.alto;
constexpr int kLargoDobSeg = 88;  // the double / insurance button, the long face cut
constexpr int kCorteDobSeg = 80;  // ... to its first 80 pixels and its last 8
constexpr int kLadoFlecha = celdas::kFlechas.primera.ancho;

// Built once on first use and shared by every caption on the Continue and hand buttons.
const plataforma::Fuente& FuenteBoton() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 8, true};
  return fuente;
}

// Seats 2 and 4 get buttons lying along their strip (long side across); seats 1 and 3 get the same
// faces turned upright.
bool Horizontal(int Jugador) {
  return Jugador == 2 || Jugador == 4;
}

// Prints a caption on a hand button: in one letter-spaced line on a
// horizontal button, one character under the other on a vertical one; the
// shadow first, then the white text.
void EscribeRotulo(plataforma::Superficie& s, int Jugador, const std::string& horizontal,
                   const std::string& vertical, int x, int arriba) {
  if (Horizontal(Jugador)) {
    // The shadow is drawn first so that the white text at y 4 covers all of it except its lowest
    // pixel row.
    s.texto(x, 5, horizontal, FuenteBoton(), kSombraBoton);
    s.texto(x, 4, horizontal, FuenteBoton(), plataforma::kBlanco);
    return;
  }
  // The vertical caption ignores x: each character is centred in a 9-pixel column starting at x 7,
  // rows 11 pixels apart from `arriba`. For example, a letter 5 wide gives lx = 2 + 7 = 9, and
  // with a text height of 13 the third letter sits at ly = -1 + 22 + arriba.
  const int alto = plataforma::Superficie::altoTexto(FuenteBoton());
  for (int o = 1; o >= 0; --o) {
    // At most seven characters fit; pass o = 1 paints every shadow, offset by one pixel, before
    // pass o = 0 paints the white letters.
    for (int i = 1; i <= std::min(7, plataforma::Len(vertical)); ++i) {
      const std::string letra = plataforma::Mid(vertical, i, 1);
      const int ancho = plataforma::Superficie::anchoTexto(letra, FuenteBoton());
      const int lx = Redondea((9 - ancho) / 2.0) + 7;
      const int ly = Redondea((11 - alto) / 2.0) + 11 * (i - 1) + arriba;
      s.texto(lx + o, ly + o, letra, FuenteBoton(), o == 1 ? kSombraBoton : plataforma::kBlanco);
    }
  }
}

// Places a drawn hand button, refreshes it and shows it with the pointing hand.
void ColocaBoton(plataforma::Control& boton, SitioBotonMano sitio) {
  // Moved and refreshed before being shown, so the button never appears at its old place or with
  // its old face.
  boton.mueve(sitio.x, sitio.y);
  boton.refresca();
  PonCursor(boton, "ManoIndice");
  boton.muestra();
}

}  // namespace

TextoContinuar TextoBotonContinuar() {
  // Outside a hand the button reads just "Continuar" with an empty second line, so
  // PreparaBotonContinuar centres it vertically.
  if (!ManoEnCurso) return {"Continuar", ""};
  const int p = JugadorActual;
  const std::string& nombre = Nombres[p];
  // Whenever the seat's ControlJuego is 2, the caption is the seat's name over "automático"
  // instead of the action.
  const bool manual = ControlJuego[p] == 2;
  const TextoContinuar automatico{nombre, "automático"};
  const std::string serie =
      NumSeries[p] > 1 ? " (" + plataforma::Format(SerieActual, "0") + ")" : std::string();
  switch (CodigoJuego) {
    case kJuegoPoker:
      if (Fase != 4) return manual ? automatico : TextoContinuar{"Apuesta", nombre};
      if (!manual) return {"Descarta", nombre};
      // Only series 1's five slots are checked: any card marked with kCampoMarca 1 turns the
      // caption into "Descartar elegidas".
      for (int k = 1; k <= 5; ++k) {
        if (Cartas[p][1][k][kCampoMarca] == 1) return {"Descartar", "elegidas"};
      }
      return automatico;
    case kJuegoBlackJack:
    case kJuegoSieteYMedia:
      if (Fase == 2) return manual ? automatico : TextoContinuar{"Apuesta", nombre + serie};
      if (Fase == 4) return manual ? automatico : TextoContinuar{"Juega", nombre + serie};
      // Other phases of Black Jack and Siete y Media give two empty lines, leaving the button
      // blank.
      return {"", ""};
    default:
      return manual ? automatico : TextoContinuar{"Juega", nombre};
  }
}

void PreparaBotonContinuar(int Estado) {
  Mesa& m = mesa();
  plataforma::Control& boton = m.Pic_BotContinuar;
  plataforma::Superficie& s = boton.superficie();
  const Celda cara = Estado == 2 ? celdas::kContinuarPulsado : celdas::kContinuar;
  s.copia(0, 0, kAnchoBotonContinuar, kAltoBotonContinuar, m.Pic_BmpVario, cara.x, cara.y);
  PonCursor(boton, "ManoIndice");
  const TextoContinuar texto = TextoBotonContinuar();
  const std::string linea1 = plataforma::Trim(texto.linea1);
  const int ancho1 = plataforma::Superficie::anchoTexto(linea1, FuenteBoton());
  // A single line sits at y 10; with a second line the first moves up to y 3 and the second goes
  // to y 18, both centred across kAnchoBotonContinuar.
  s.texto(Redondea((kAnchoBotonContinuar - ancho1) / 2.0), texto.linea2.empty() ? 10 : 3, linea1,
          FuenteBoton(), kAmarillo);
  if (!texto.linea2.empty()) {
    const int ancho2 = plataforma::Superficie::anchoTexto(texto.linea2, FuenteBoton());
    s.texto(Redondea((kAnchoBotonContinuar - ancho2) / 2.0), 18, texto.linea2, FuenteBoton(),
            kAmarillo);
  }
  boton.muestra();
  boton.refresca();
  // Set after the button is visible. The pressed redraw in Pic_BotContinuar_MouseDown also sets
  // this flag, which is why that handler clears it afterwards.
  EsperandoUsuario = true;
}

void OcultaBotonContinuar() {
  mesa().Pic_BotContinuar.oculta();
  EsperandoUsuario = false;
}

namespace {
// Empty unless PonAlEsperarUsuario stores a hook.
std::function<void()> AlEsperarUsuario;
}  // namespace

void PonAlEsperarUsuario(std::function<void()> aviso) {
  AlEsperarUsuario = std::move(aviso);
}

bool EsperaJugadaUsuario(const std::function<void()>& TrasEventos) {
  // The wait is opened before the hook runs, so a hook that presses a button sees EsperandoUsuario
  // set and can close it.
  PreparaBotonContinuar(1);
  if (AlEsperarUsuario) AlEsperarUsuario();
  // TrasEventos runs only while the wait is still open and the game still running; the loop stops
  // as soon as either becomes false.
  plataforma::EsperaEventos([&TrasEventos] {
    if (TrasEventos && EsperandoUsuario && PartidaEnCurso) TrasEventos();
    return EsperandoUsuario && PartidaEnCurso;
  });
  return PartidaEnCurso;
}

BotonesManoVisibles BotonesMano(int Jugador) {
  BotonesManoVisibles b;
  // A seat outside 1..4 gets every button hidden.
  if (Jugador < 1 || Jugador > 4) return b;
  const int p = Jugador;
  const int s = SerieActual;
  const bool manual = ControlJuego[p] == 2;
  if (CodigoJuego == kJuegoPoker) {
    // "Servido" keeps all five cards: only while none is marked for discard.
    bool alzada = false;
    for (int k = 1; k <= NumCartas[p][s] && k <= 54; ++k) {
      // The card being dragged away is not counted, so lifting a marked card out of the hand does
      // not by itself bring "Servido" back.
      if (ArrastraCarta && k == PosicionOrigen) continue;
      if (Cartas[p][s][k][kCampoMarca] == 1) alzada = true;
    }
    b.servido = manual && EsperandoUsuario && Fase == 4 && !ModoTutor && !alzada;
    return b;
  }
  // Games that are neither Póker nor a banker game show no hand buttons.
  if (!EsJuegoDeBanca()) return b;
  const bool jugando = manual && Fase == 4 && s == SerieEnJuego;
  // The banker left alone in the hand gets neither " Carta" nor "Servido".
  const bool bancaSola = p == JugadorBanca && JugadoresEnMano <= 1;
  b.servido = jugando && !SePaso[p][s] && !bancaSola;
  b.carta = b.servido;
  // A pair of Ases that may be split takes no further card before splitting.
  if (Cartas[p][s][1][kCampoNumero] == 1 && NumSeries[p] > 1 && AbrirPosible) b.carta = false;
  // Arrows only with several series and a ControlJuego of 2, and none past the ends: series 1 has
  // no previous arrow, the last has no next.
  if (NumSeries[p] > 1 && manual) {
    b.anterior = s > 1;
    b.siguiente = s < NumSeries[p];
  }
  if (CodigoJuego == kJuegoBlackJack && manual && s == SerieEnJuego) {
    b.seguro = SeguroPosible;
    b.doblar = DoblarPosible;
    // While insurance or doubling is offered, moving to another series is not.
    if (b.seguro || b.doblar) b.anterior = b.siguiente = false;
  }
  return b;
}

void OcultaBotonesMano(const BotonesManoVisibles& botones) {
  Mesa& m = mesa();
  if (!botones.carta) m.Pic_BotSuperior[1].oculta();
  if (!botones.servido) m.Pic_BotSuperior[2].oculta();
  if (!botones.anterior) m.Pic_BotLateral[1].oculta();
  if (!botones.siguiente) m.Pic_BotLateral[2].oculta();
  // Both requests share one control, so it is hidden only when neither applies.
  if (!botones.seguro && !botones.doblar) m.Pic_BotDobSeg.oculta();
}

void DibujaBotonesMano(int Jugador, const BotonesManoVisibles& botones) {
  // "Servido" is Boton 2 and " Carta" Boton 1, matching Pic_BotSuperior's indices.
  if (botones.servido) DibujaBotonesCartaServido(Jugador, 1, 2);
  if (botones.carta) DibujaBotonesCartaServido(Jugador, 1, 1);
  if (botones.anterior) DibujaBotonLateral(Jugador, 1, 1);
  if (botones.siguiente) DibujaBotonLateral(Jugador, 1, 2);
  if (botones.seguro) DibujaBotonesDoblarSeguro(JugadorActual, 1, "Seguro");
  if (botones.doblar) DibujaBotonesDoblarSeguro(JugadorActual, 1, "Doblar");
}

SitioBotonMano SitioBotonCartaServido(int Jugador, int Boton) {
  const int p = Jugador;
  if (!EsJuegoDeBanca()) {
    // Póker's single "Servido" is centred in the strip.
    const double centrado = (kLargoZona - kLargoBoton) / 2.0;
    switch (p) {
      case 1:
        return {ZonaDer[1] - 13, Redondea(ZonaSup[1] + centrado)};
      case 2:
        return {Redondea(ZonaIzq[2] + centrado), ZonaInf[2] - 14};
      case 3:
        return {ZonaIzq[3] - 9, Redondea(ZonaSup[3] + centrado)};
      default:
        return {Redondea(ZonaIzq[4] + centrado), ZonaSup[4] - 9};
    }
  }
  // Side by side in the two halves of the strip, " Carta" first along the
  // direction the hand runs; a player's buttons stand clear of his stake spot.
  const int d = p != JugadorBanca ? 38 : 0;
  switch (p) {
    case 1:
      return {ZonaDer[1] - 13 + d, ZonaSup[1] + (Boton == 2 ? 133 : 8)};
    case 2:
      return {ZonaIzq[2] + (Boton == 1 ? 133 : 8), ZonaInf[2] - 14 + d};
    case 3:
      return {ZonaIzq[3] - 9 - d, ZonaSup[3] + (Boton == 1 ? 133 : 8)};
    default:
      return {ZonaIzq[4] + (Boton == 2 ? 133 : 8), ZonaSup[4] - 9 - d};
  }
}

SitioBotonMano SitioBotonDoblarSeguro(int Jugador) {
  switch (Jugador) {
    case 1:
      // The double / insurance button starts 8 pixels into the strip, at the same end as the first
      // half of the Carta/Servido pair.
      return {ZonaDer[1] - 8, ZonaSup[1] + 8};
    case 2:
      return {ZonaIzq[2] + 8, ZonaInf[2] - 14};
    case 3:
      return {ZonaIzq[3] - 14, ZonaSup[3] + 8};
    default:
      return {ZonaIzq[4] + 8, ZonaSup[4] - 16};
  }
}

namespace {

// The way a series arrow points: away from its sibling along the strip, the
// previous series back against the way the hand runs, the next one with it.
Rumbo RumboFlecha(int Jugador, int Indice) {
  switch (Jugador) {
    case 1:  // the hand runs down
      return Indice == 1 ? Rumbo::Arriba : Rumbo::Abajo;
    case 2:  // to the left
      return Indice == 2 ? Rumbo::Izquierda : Rumbo::Derecha;
    case 3:  // up
      return Indice == 2 ? Rumbo::Arriba : Rumbo::Abajo;
    default:  // to the right
      return Indice == 1 ? Rumbo::Izquierda : Rumbo::Derecha;
  }
}

}  // namespace

SitioBotonMano SitioBotonLateral(int Jugador, int Indice) {
  // The previous-series arrow comes first along the direction the hand runs.
  switch (Jugador) {
    case 1:
      // The two arrows sit at opposite ends of the strip, each inset by its own side so that it
      // stays within the zone.
      return {ZonaDer[1] - 13, Indice == 1 ? ZonaSup[1] : ZonaInf[1] - kLadoFlecha};
    case 2:
      return {Indice == 2 ? ZonaIzq[2] : ZonaDer[2] - kLadoFlecha, ZonaInf[2] - 14};
    case 3:
      return {ZonaIzq[3] - 9, Indice == 2 ? ZonaSup[3] : ZonaInf[3] - kLadoFlecha};
    default:
      return {Indice == 1 ? ZonaIzq[4] : ZonaDer[4] - kLadoFlecha, ZonaSup[4] - 9};
  }
}

void DibujaBotonesCartaServido(int Jugador, int Estado, int Boton) {
  if (Jugador < 1 || Jugador > 4 || Boton < 1 || Boton > 2) return;
  Mesa& m = mesa();
  plataforma::Control& boton = m.Pic_BotSuperior[Boton];
  const bool pulsado = Estado == 2;
  // A horizontal button is long by deep; a vertical one swaps both dimensions and uses the upright
  // face from the sprite sheet.
  if (Horizontal(Jugador)) {
    const Celda cara = pulsado ? celdas::kManoHorizontalPulsada : celdas::kManoHorizontal;
    boton.redimensiona(kLargoBoton, kFondoBoton);
    boton.superficie().copia(0, 0, kLargoBoton, kFondoBoton, m.Pic_BmpVario, cara.x, cara.y);
  } else {
    const Celda cara = pulsado ? celdas::kManoVerticalPulsada : celdas::kManoVertical;
    boton.redimensiona(kFondoBoton, kLargoBoton);
    boton.superficie().copia(0, 0, kFondoBoton, kLargoBoton, m.Pic_BmpVario, cara.x, cara.y);
  }
  if (Boton == 1) {
    // Horizontal captions are letter-spaced by hand; vertical ones stack the plain word.
    EscribeRotulo(boton.superficie(), Jugador, "  C a r t a", " Carta", 25, 15);
  } else {
    EscribeRotulo(boton.superficie(), Jugador, "S e r v i d o", "Servido", 25, 15);
  }
  ColocaBoton(boton, SitioBotonCartaServido(Jugador, Boton));
}

void DibujaBotonesDoblarSeguro(int Jugador, int Estado, const std::string& Texto) {
  if (Jugador < 1 || Jugador > 4) return;
  Mesa& m = mesa();
  plataforma::Control& boton = m.Pic_BotDobSeg;
  plataforma::Superficie& s = boton.superficie();
  const bool pulsado = Estado == 2;
  // corte is 8: the 88-pixel button takes the face's first 80 pixels and then its last 8, so both
  // rounded ends of the face are kept.
  const int corte = kLargoDobSeg - kCorteDobSeg;
  const int finCara = kLargoBoton - corte;
  if (Horizontal(Jugador)) {
    const Celda cara = pulsado ? celdas::kManoHorizontalPulsada : celdas::kManoHorizontal;
    boton.redimensiona(kLargoDobSeg, kFondoBoton);
    s.copia(0, 0, kCorteDobSeg, kFondoBoton, m.Pic_BmpVario, cara.x, cara.y);
    s.copia(kCorteDobSeg, 0, corte, kFondoBoton, m.Pic_BmpVario, cara.x + finCara, cara.y);
  } else {
    const Celda cara = pulsado ? celdas::kManoVerticalPulsada : celdas::kManoVertical;
    boton.redimensiona(kFondoBoton, kLargoDobSeg);
    s.copia(0, 0, kFondoBoton, kCorteDobSeg, m.Pic_BmpVario, cara.x, cara.y);
    s.copia(0, kCorteDobSeg, kFondoBoton, corte, m.Pic_BmpVario, cara.x, cara.y + finCara);
  }
  const std::string espaciado = Texto == "Seguro" ? "S e g u r o" : "D o b l a r";
  EscribeRotulo(s, Jugador, espaciado, Texto, 17, 10);
  ColocaBoton(boton, SitioBotonDoblarSeguro(Jugador));
}

void DibujaBotonLateral(int Jugador, int Estado, int Indice) {
  if (Jugador < 1 || Jugador > 4 || Indice < 1 || Indice > 2) return;
  Mesa& m = mesa();
  plataforma::Control& boton = m.Pic_BotLateral[Indice];
  // The cell depends on the arrow's direction for this seat and on whether it is pressed.
  const Celda cara = celdas::Flecha(RumboFlecha(Jugador, Indice), Estado == 2);
  boton.redimensiona(kLadoFlecha, kLadoFlecha);
  boton.superficie().copia(0, 0, kLadoFlecha, kLadoFlecha, m.Pic_BmpVario, cara.x, cara.y);
  ColocaBoton(boton, SitioBotonLateral(Jugador, Indice));
}

void Pic_BotContinuar_MouseDown() {
  // The options panel closes on any press, even when no wait is open.
  mesa().Pic_SelOpciones.oculta();
  if (!EsperandoUsuario) return;
  TocaSonido(0, SonidoBoton);
  // The pressed redraw sets EsperandoUsuario again, so the flag is cleared only after the 420 ms
  // pause that shows it.
  PreparaBotonContinuar(2);
  Espera(420);
  EsperandoUsuario = false;
  // With the pause between plays on, the pressed button stays until the next wait.
  if (!PausaEntreJugadas) OcultaBotonContinuar();
}

void Pic_BotSuperior_MouseDown(int Index) {
  if (Index < 1 || Index > 2) return;
  // Pressed face, click sound and a 160 ms pause come before the request, then the released face
  // and a 50 ms pause; no open wait is required.
  DibujaBotonesCartaServido(JugadorActual, 2, Index);
  TocaSonido(0, SonidoPulsar);
  Espera(160);
  mesa().Pic_SelOpciones.oculta();
  EsperandoUsuario = false;
  if (Index == 1) {
    PideCarta = true;
  } else {
    PideServido = true;
  }
  DibujaBotonesCartaServido(JugadorActual, 1, Index);
  Espera(50);
}

void Pic_BotDobSeg_MouseDown() {
  // Insurance wins whenever it is offered; otherwise the press asks to double.
  const std::string texto = SeguroPosible ? "Seguro" : "Doblar";
  DibujaBotonesDoblarSeguro(JugadorActual, 2, texto);
  TocaSonido(0, SonidoPulsar);
  Espera(160);
  mesa().Pic_SelOpciones.oculta();
  if (SeguroPosible) {
    PideSeguro = true;
  } else {
    PideDoblar = true;
  }
  DibujaBotonesDoblarSeguro(JugadorActual, 1, texto);
  Espera(50);
  EsperandoUsuario = false;
}

void Pic_BotLateral_MouseDown(int Index) {
  if (Index < 1 || Index > 2) return;
  Mesa& m = mesa();
  const int p = JugadorActual;
  DibujaBotonLateral(p, 2, Index);
  TocaSonido(0, SonidoPulsar);
  Espera(340);
  m.Pic_SelOpciones.oculta();
  // Index 1 steps back a series, 2 forward; a step past either end does nothing after the pressed
  // arrow and pause.
  const int nueva = SerieActual + (Index == 1 ? -1 : 1);
  if (p < 1 || p > 4 || nueva < 1 || nueva > NumSeries[p]) return;
  SerieActual = nueva;
  MuestraTantos(p);
  // The new series is labelled "Serie n" in cyan and marked to blink before DibujaMano redraws the
  // seat.
  TextoMano[p][SerieActual] = "Serie " + plataforma::Format(SerieActual, "0");
  ColorTextoMano[p][SerieActual] = kColorTextoCian;
  ParpadeoTextoMano[p][SerieActual] = 1;
  DibujaMano(p);
  // The bet panel belongs to the series being bet.
  if (CodigoJuego == kJuegoSieteYMedia && RondaApuestas) {
    if (SerieActual != SerieEnJuego) {
      m.Pic_Apostadora.oculta();
    } else {
      DibujaFichasJugador(p);
      m.Pic_Apostadora.muestra();
    }
  }
}
