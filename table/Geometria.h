// Where everything lies on the table, and the card and chip pictures turned
// for the four orientations. Coordinates are pixels of the table window,
// origin at its top-left corner, x to the right and y downwards. The stock
// and discard positions (MazoX, MazoY, DescartesX, DescartesY) live with the
// game state in state/Estado.h.
#pragma once

#include <span>

#include "platform/Superficie.h"
#include "state/Tabla.h"

// Smallest area the table is laid out on; a smaller screen shows it scaled down.
constexpr int kAnchoMinimo = 800;
constexpr int kAltoMinimo = 600;
// Width of the button bar at the right edge of the table.
constexpr int kAnchoBotonera = 90;
// Size of a main-bar button and of the Continue button.
constexpr int kLadoBoton = 50;
constexpr int kAnchoBotonContinuar = 86;
constexpr int kAltoBotonContinuar = 36;

// ---------------------------------------------------------------- screen and play area
extern int AnchoPantalla;    // width laid out: the screen's, at least 800
extern int AltoPantalla;     // height laid out: the screen's, at least 600
extern int CentroPantallaX;  // Round(AnchoPantalla / 2)
extern int CentroPantallaY;  // Round(AltoPantalla / 2)
extern int AnchoMesa;        // width of the play area left of the bar: AnchoPantalla - 90
extern int CentroMesaX;      // Round(AnchoMesa / 2)
extern int CentroMesaY;      // CentroPantallaY

// ---------------------------------------------------------------- seat zones (seat 1..4; 0 unused)
extern Tabla<int, 5> ZonaIzq;  // left edge of the seat's rectangle
extern Tabla<int, 5> ZonaSup;  // top edge
extern Tabla<int, 5> ZonaDer;  // right edge
extern Tabla<int, 5> ZonaInf;  // bottom edge

// ---------------------------------------------------------------- cards and chips on the table
extern Tabla<int, 5> XCartaBaza;  // top-left corner of the card each seat 1..4 played to the trick
extern Tabla<int, 5> YCartaBaza;
// Top-left corner of the chip stacks: rows 0..4 seat (0 the pot) x columns 1..6
// denomination; rows 11..14 column 1 the stake spot of seat 1..4.
extern Tabla<int, 15, 7> XFichas;
extern Tabla<int, 15, 7> YFichas;
extern int MazoAsientoX;  // where the Spanish-deck games put the stock when a seat is free
extern int MazoAsientoY;
extern int MazoInicialX;  // home of the stock for the active game (0 until a game starts)
extern int MazoInicialY;

// ---------------------------------------------------------------- button bar (button 1..8)
extern Tabla<int, 9> XBoton;  // position of each main button inside the bar
extern Tabla<int, 9> YBoton;

// Lays the table out for the screen: window size, seat zones, stock, discards,
// trick spots, chip stacks, the button bar with its faces and the Continue
// button; buttons 3, 8 and 4 start switched off. Makes the turned chips.
void CalculaPosicionesMesa();

// Where the Spanish-deck games put the stock when fewer than four play: beside
// the first switched-off seat.
void SituaMazo();

// MazoInicialX and MazoInicialY, the stock's home for CodigoJuego (in Siete
// y media in front of the banker JugadorBanca); unchanged for another code.
void PosicionMazo();

// Makes the turned copies of the deck (once Pic_Baraja(1) holds the active
// game's deck), the joker and the card outline.
void PreparaImagenesCartas();

// Turns Imagen(1) a quarter turn clockwise into Imagen(2) and, when Completa,
// half round into Imagen(3) and three quarters into Imagen(4). Elements 2..4
// come with their final sizes; a missing picture leaves its copy as it was.
void GiraImagen(std::span<plataforma::Superficie> Imagen, bool Completa);

// Erases everything above; the screen area goes back to the smallest layout
// (tests start from a clean layout).
void ReiniciaGeometria();
