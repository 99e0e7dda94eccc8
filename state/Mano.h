// The small operations on the game state that every game uses: the turn
// order, closing the gaps of a hand, finding a card and the points of a Black
// Jack or Siete y media hand, and the best total of each.
#pragma once

constexpr int kVeintiuna = 21;        // Black Jack's best total; above it a series has gone bust
constexpr float kSieteYMedia = 7.5F;  // Siete y media's best total; likewise

// Jugador passes to the next seat in the turn direction (5 wraps to 1, 0 to
// 4). It does not skip inactive seats.
void JugadorSiguiente(int& Jugador);
// Jugador passes to the previous seat; the inverse of JugadorSiguiente.
void JugadorAnterior(int& Jugador);

// Closes the gaps of series SerieActual of the seat, keeping the cards' order.
// NumCartas is the caller's to keep.
void CompactaMano(int Jugador);

// True when series SerieActual of the seat holds the card; PosicionEncontrada
// is the slot of the first match, 0 when there is none.
bool TieneCarta(int Jugador, int Palo, int Numero);

// Points of a series. In Black Jack one As counts 11 when that keeps the total
// at 21 or less (ManoBlanda), otherwise every As counts 1 (ManoDura); in Siete
// y media the plain total, figures worth a half.
float ValorMano(int Jugador, int Serie);
