// The two card drags of the table. During a manual deal the user takes cards
// from the grid of the whole deck and carries them to the seats (a card is
// placed as soon as it enters a seat that may receive it, and goes back to
// its cell when released anywhere else), and sends a dealt card back to the
// grid with a click. While manual ordering is on, the user carries a card of
// a seat whose cards are shown to another place of the same hand. A miniature
// of the card carried follows the pointer in Pic_Mover; the card itself stays
// where it was until the drop. They run from the table's mouse handlers
// (EventosMesa.h).
#pragma once

extern bool ArrastraCartaReparto;  // a card taken from the deal grid is being carried
extern int PosicionOrigen;         // slot 1..54 of the hand card carried last, 0 before any

// Whether the grid card carried may be placed on seat 1..4 of the manual
// deal (fewer cards than the deal gives and a seat the game deals to).
bool RecibeCartaRejilla(int Jugador);

// The press at (RatonX, RatonY): takes the grid card under it.
void TomaCartaRejilla();
// The press at (RatonX, RatonY): sends the dealt card under it back to its cell.
void DevuelveCartaRejilla();
// The press at (RatonX, RatonY): starts carrying the hand card under it.
void EmpiezaArrastreMano();

// A pointer move while a card is carried.
void LlevaCartaRejilla(int X, int Y);
void LlevaCartaMano(int X, int Y);

// The release: the grid card back to its cell; the hand card inserted after
// the card under the miniature's centre.
void SueltaCartaRejilla();
void SueltaCartaMano();

// Erases the state above.
void ReiniciaArrastre();
