// Where the pointer is on the table: three hit-tests turn a pixel into a
// seat, a card or a cell of the manual-deal grid, and the test of whether the
// user may play the card found. The table's handlers (EventosMesa.h) and the
// card drags (Arrastre.h) work from their results.
#pragma once

// ---------------------------------------------------------------- the pointer
extern int RatonX;  // the last press on the table (pixels)
extern int RatonY;
extern int BotonRaton;      // button of that press: 1 left, 2 right
extern int ZonaJugador;     // seat 1..4 whose zone holds the point last tested, 0 none
extern int JugadorTocado;   // seat 1..4 whose hand strip holds the point, 0 none; during a
                            // reorder drag the dragged seat
extern int CartaTocada;     // slot 1..54 of the top card under the point in that seat's
                            // series SerieActual, 0 none
extern int FilaRejilla;     // grid row (suit 1..5) under the point, 0 none; during a grid
                            // drag the row of the card carried
extern int ColumnaRejilla;  // grid column (number 1..13) likewise
extern int FichaTocada;     // denomination 1..6 of the user's chip pile under the pointer
extern int ModoCursor;      // cursor mode 0..8 wanted at the pointer (kCursor...)
extern int CursorActual;    // cursor mode 0..8 set over the table now (0 the default pointer)

// Cursor modes of the table (ModoCursor, CursorActual).
constexpr int kCursorNormal = 0;   // the window's default pointer: nothing to do here
constexpr int kCursorFicha = 1;    // "ManoIndice": a click bets a chip of this pile
constexpr int kCursorJugable = 2;  // "ManoVerde": a card to play or mark; a dealt card to take back
constexpr int kCursorProhibida =
    3;                              // "ManoRoja": a card of the seat to play that may not be played
constexpr int kCursorOrdenar = 4;   // "Ordenar": a card that may be dragged
constexpr int kCursorCambiar = 5;   // "Cambiar": an exchange is open here
constexpr int kCursorArrastre = 6;  // "ManoCerrada": a card is being dragged
constexpr int kCursorVoltear = 7;   // "Voltear": a click turns the series face up
constexpr int kCursorAbrirse = 8;   // "Abrirse": a click splits the series

// The named cursor of a mode 1..8 ("" for 0).
const char* NombreCursorMesa(int Modo);

// ZonaJugador for a point; of overlapping zones the later seat wins.
void DetectaZonaCartas(int X, int Y);
// JugadorTocado and CartaTocada for a point: the seat whose hand strip holds
// it and, of the cards of its series SerieActual there, the one drawn last
// (a raised card where it is drawn).
void DetectaJdorYCar(int X, int Y);
// FilaRejilla and ColumnaRejilla of the deal-grid cell whose miniature card
// holds the point; 0 in the gaps between cells and outside the grid.
void HallaFilyCol(int X, int Y);

// May the user play card CartaTocada of JugadorActual now: in Tute under its
// obligations, when not leading the trick, and always in Cinquillo, only the
// cards of OrdenEleccion.
bool EsCartaJugable();

// Erases the state above.
void ReiniciaEntrada();
