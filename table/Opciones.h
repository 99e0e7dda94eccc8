// The options menu of the table and the automatic card order. A right click
// on a seat whose cards are shown opens a small menu drawn by the program:
// "Ordenar cartas manualmente" switches manual ordering (the drags of
// Arrastre.h) on and off, "Ordenar cartas automáticamente" sorts that seat's
// current series at once by the game's own order.
#pragma once

#include "state/Tabla.h"

constexpr int kOpcionOrdenManual = 4;      // "Ordenar cartas manualmente"
constexpr int kOpcionOrdenAutomatico = 5;  // "Ordenar cartas automáticamente"
constexpr int kAnchoMenuOpciones = 190;
constexpr int kAltoFilaMenu = 18;

extern Tabla<bool, 11> OpcionesActivas;  // options 1..10 the menu shows (only 4 and 5 ever)
extern int FilasMenu;                    // rows drawn
extern int FilaMenuMarcada;              // highlighted row from 1, 0 none; kept after a choice
extern int OpcionMenu;                   // option chosen by the last release, 0 none
extern bool OrdenManual;                 // manual ordering is on: shown hands' cards may be dragged

// Draws the menu for OpcionesActivas and shows it at the last press (RatonX,
// RatonY), moved in to fit the screen, when it has at least one row.
void MuestraOpciones();

// The pointer over the menu (its own pixels): the row under it is highlighted.
void Pic_SelOpciones_MouseMove(int X, int Y);
// The release over the menu: the highlighted row's option, if any.
void Pic_SelOpciones_MouseUp(int X, int Y);

// Sorts series SerieActual of the seat in place and redraws it: Póker brings
// the cards of its best combination forward, in the order of the category's
// keys; Tute and Brisca by suit, the strongest first; Cinquillo by suit, As
// to Rey; Black Jack and Siete y media by number, then suit. Cards end in
// slots 1..count, empty slots last.
void OrdenaCartasAutomatico(int Jugador);

// Erases the state above.
void ReiniciaOpciones();
