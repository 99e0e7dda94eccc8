// The split of a two-card series into two series of one card each ("Abrir
// el par" in Black Jack, "Abro mi juego" in Siete y media), played one after
// the other.
#pragma once

// Splits series SerieActual of JugadorActual: its cards are turned up, the
// second card starts a new last series, both hold one card, the seat is
// redrawn with the landing sound and SerieActual stays on the old series.
// In Black Jack the new series carries the same stake (bet, double and
// insurance rows, and the chip log), paid from the seat's funds. AbrirPosible
// is cleared. Nothing happens to a series of other than two cards, to a seat
// already playing four series, or in Black Jack to a seat whose funds do
// not cover the stake, so that no funds ever go below 0.
void SeparaSerie();

// What SeparaSerie does to the game state, with nothing drawn or played:
// the cards of the series face up and the split itself, with its stake in
// Black Jack, under the same refusals. True when the series was split.
bool DivideSerie();
