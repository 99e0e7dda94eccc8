// The bet panel ("apostadora") at the lower right of the play area while the
// user bets for a seat: the seat's name, what it has staked in crystal
// digits, and the buttons that apply to the betting state (fold or check,
// call, finish the bet, take back the chips placed), with what each does.
#pragma once

#include <string>

#include "platform/Ventana.h"
#include "state/Tabla.h"

// Buttons of the panel, also the index of their captions.
constexpr int kBotonPasar = 1;    // "No voy" / "Me reservo"
constexpr int kBotonIgualar = 2;  // "Igualar a " + amount / "Voy con mi resto"
constexpr int kBotonApostar = 3;  // "Finalizar apuesta"
constexpr int kBotonAnular = 4;   // "Anular apostado"

constexpr int kAnchoApostadora = 141;
constexpr int kAltoApostadora = 157;
constexpr int kAnchoBotonApuesta = 109;
constexpr int kAltoBotonApuesta = 24;

extern Tabla<std::string, 5> TextoBotonApuesta;  // caption of button 1..4 as last drawn

// The panel's amount boxes and buttons, inside the table's Pic_Apostadora;
// made with their first use.
struct ControlesApostadora {
  explicit ControlesApostadora(plataforma::Control& panel);
  plataforma::Control Pic_APApoJugAct;  // stake of the current phase
  plataforma::Control Pic_APApoJugAcu;  // stake of the whole hand (Póker)
  plataforma::Control Pic_APBotPasar;
  plataforma::Control Pic_APBotIgualar;
  plataforma::Control Pic_APBotApostar;
  plataforma::Control Pic_APBotAnular;
  plataforma::Control& boton(int Indice);
};
ControlesApostadora& apostadora();

// Whether a button shows and with which caption.
struct BotonApuesta {
  bool visible = false;
  std::string texto;
};

// The buttons the panel shows for JugadorActual in the betting state now:
// in Póker fold or check while nothing is placed this turn, and the call
// while the round's stake is below the bet to match ("Voy con mi resto" when
// the funds do not exceed what is missing); in every game finish and undo
// once chips are placed this turn.
Tabla<BotonApuesta, 5> BotonesApostadora();

// Draws the whole panel for JugadorActual and shows it: the buttons that
// apply stand from y 65 down, 30 pixels apart.
void DibujaApostadora();

// Redraws the amount boxes; while the user is awaited also the Continue
// button's captions.
void DibujaImportesApuesta();

// Draws button Destino with caption TextoBotonApuesta(Indice), Estado 1
// released or 2 pressed, and shows it.
void DibujaBotonApostadora(plataforma::Control& Destino, int Indice, int Estado);

// Presses on the four buttons; each acts on JugadorActual.
void Pic_APBotPasar_MouseDown();
void Pic_APBotIgualar_MouseDown();
void Pic_APBotApostar_MouseDown();
void Pic_APBotAnular_MouseDown();
