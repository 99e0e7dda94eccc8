// The Cinquillo layout at the centre of the table: four columns, one per
// suit, each card of a column overlapping the one above it so that a strip
// of every card shows, the Rey at the top and the As at the bottom. On a
// small table the rows are tight, and the card at the growing end of a
// column stands a little higher so that it is seen to be the last one laid.
#pragma once

extern int CinquilloX;  // left edge of the card PosicionCartaCinquillo was asked for, pixels
extern int CinquilloY;  // its top edge, pixels

// CinquilloX and CinquilloY for the card (Palo, Numero) in the layout of
// CartasVistas, from the seats' areas and the table's centre.
void PosicionCartaCinquillo(int Palo, int Numero);

// Draws every card of the layout at its place, each column from the Rey
// down, and refreshes the table window.
void DibujaMesaCinquillo();
