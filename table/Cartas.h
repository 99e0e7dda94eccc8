// Cards on the table: one card in any orientation, face up, face down or half
// covered; where each card of a seat's spread hand lies; a seat's whole area
// with its cards, label, stake and hand buttons; the stock and the discard
// pile; turning a series up and blinking a card. Nothing else knows how a
// hand is laid out: drawing, flights and hit-tests all ask PosicionCarta.
#pragma once

#include "platform/Superficie.h"
#include "state/Tabla.h"
#include "table/Dibujo.h"
#include "table/PiezasMesa.h"

constexpr int kAnchoCarta = 101;  // an upright card; sideways it is 141 x 101
constexpr int kAltoCarta = 141;
constexpr int kLargoZona = 250;  // the strip along a table edge a hand spreads in
constexpr int kRealce = 20;      // a raised card stands this much nearer the centre

extern int CartaX;  // top-left corner of the card PosicionCarta was asked for
extern int CartaY;
extern Tabla<int, 5> InicioZonaMano;  // per seat, where its spread hand begins along its strip
extern Tabla<int, 5> LargoZonaMano;   // per seat, the length of its spread hand
extern int MitadAltoCarta;            // 70: the depth of the covered half of a card

// Paints a card at (X, Y) of hDC: Orientacion 1..4, Cara 1 the back and any
// other value the face, Mitad 1 the half nearer its owner covered by the back.
// A joker (Palo 5) comes from the joker picture.
void DibujaCarta(plataforma::Superficie& hDC, int X, int Y, int Orientacion, int Palo, int Numero,
                 int Cara, int Mitad);

// The box a card at (X, Y) covers in orientation 1..4.
Caja CajaCarta(int X, int Y, int Orientacion);

// Puts a card down on the table at (X, Y) as a piece of Dueno, over
// everything, with DibujaCarta's arguments.
void PonCarta(const Clave& Dueno, int X, int Y, int Orientacion, int Palo, int Numero, int Cara,
              int Mitad);

// The gap between two cards of a hand of CartasMano cards: whole cards side
// by side while they fit, then closer so that the hand fills its strip.
int EspaciadoCartas(int CartasMano);

// CartaX, CartaY for card Posicion of a hand of CartasMano cards of seat
// 1..4, and that seat's InicioZonaMano and LargoZonaMano. A raised card
// (field 4 = 1 in series SerieActual) stands nearer the table centre.
void PosicionCarta(int Jugador, int Posicion, int CartasMano);

// Puts the cards of seat 1..4's series SerieActual on top of the table in
// place of those it held, in slot order, each over the one before; a dragged
// card leaves its gap.
void DibujaCartasMano(int p);

// Redraws seat 1..4 for its series SerieActual: hand buttons, cards, label
// (blinking it when asked), stake and, in Black Jack, points.
void DibujaMano(int Jugador);

// Takes the seat's cards and hand label off the table, and with `ConApuesta`
// what lies on its stake spot and the amount beside it, all in one erase;
// whatever else reaches into its zone stays whole.
void QuitaMano(int Jugador, bool ConApuesta);

// A face-down pile of NumCartas cards at (X, Y), one back per started group
// of 4 x NumBarajas cards, in place of the one there before; in Tute and
// Brisca the turned-up trump shows to its left. With 0 cards it only takes
// the pile away.
void DibujaMazo(int X, int Y, int NumCartas);

// Turns series Serie of the seat face up (every seat when Jugador is 0),
// redrawing each with a pause.
void DescubreCartas(int Jugador, int Serie);

// Blinks card Posicion of the seat's series SerieActual Veces times; it ends
// not raised. Posicion 0 blinks no card, with the same pauses and sounds.
void ParpadeaCarta(int Jugador, int Posicion, int Veces);

// Erases the results above.
void ReiniciaCartas();
