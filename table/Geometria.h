// Where everything lies on the table, and the card and chip pictures turned
// for the four orientations.
#pragma once

// Lays the table out for the screen: seat zones, stock, discards, trick
// spots, chip stacks, the button bar and the Continue button.
void CalculaPosicionesMesa();

// Where the Spanish-deck games put the stock when fewer than four play.
void SituaMazo();

// Makes the turned copies of the deck, the joker and the card outline.
void PreparaImagenesCartas();

// Screen size (at least 800 x 600) and the play area left of the button bar,
// in pixels; every window centres itself on them.
extern int AnchoPantalla;
extern int AltoPantalla;
extern int AnchoMesa;
