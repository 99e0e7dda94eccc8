// The table window's own mouse and key handlers. The pointer's cursor tells
// what a click would do where it is; a click bets a chip, marks a discard,
// plays, turns up, exchanges or splits, records the move for the waiting
// driver and ends its wait; the right click opens the options menu; the keys
// minimise the table or act as the Continue and new-game buttons. The card
// drags (Arrastre.h) run in the same handlers.
#pragma once

class Mesa;

// Button 1 left, 2 right; X and Y in pixels of the table.
void Form_MouseDown(int Button, int X, int Y);
void Form_MouseMove(int X, int Y);
void Form_MouseUp(int X, int Y);
// After a press and release on the table: the right click and the click
// outside every seat.
void Form_Click();
// A character typed on the table.
void Form_KeyPress(int KeyAscii);

// Gives the table window, its options menu, its drag miniature and its
// information window their handlers.
void ConectaEntradaMesa(Mesa& m);

// Erases the handlers' own state.
void ReiniciaEventosMesa();
