// The rules of the Cinquillo layout: each suit grows from its 5 down to the
// As and up through the 6 and the 7 to the Sota, Caballo and Rey. Where a
// number stands in its suit, which card may be laid, and what a card left in
// hand costs at the end of a hand. The driver, the computer player and the
// table's test of a playable card all use these.
#pragma once

// Place 1..10 of a number in its suit's sequence, the 5 at 5: the number for
// 1..7, the number less 2 for the Sota, Caballo and Rey.
int PosicionEnPalo(int Numero);

// The card between a number and the 5 (the 7 for the Sota), which must lie
// on the table before it; 0 for the 5 itself.
int VecinoInterior(int Numero);

// A card may be laid: any 5, or one whose inner neighbour lies on the table
// (CartasVistas).
bool EsJugableCinquillo(int Palo, int Numero);

// What a card left in hand costs: 6 - |position - 5|, from 6 for a 5 down to
// 1 for a Rey.
int PenalizacionCarta(int Numero);

// What the seat's cards in hand cost together.
int PenalizacionMano(int Jugador);
