// The Siete y media driver: hand after hand, each seat from the one after the
// bank bets on its series and plays them (the change of a first-card Cuatro,
// the face-down card, the stand at a shown seven and a half, the bust, the
// split), the banker plays last, and the hand is settled.
#pragma once

// Plays the game in progress until one seat is left with money (then
// FinalPartida) or until the game stops being in progress, which leaves the
// hand under way as it is.
void JuegaSieteYMedia();

// Field 5 of the card a seat takes: 1 (face down) for a player's series that
// holds no face-down card, else 0; the banker's cards all come face up.
int CartaNuevaTapada(int Jugador, int Serie);

// The change of a Cuatro offered to a seat: the first and only card of its
// series 1 is a Cuatro and the change can bring another card.
bool OfreceCambioCuatro(int Jugador);

// The split offered after a card: a player with funds, fewer than 4 series,
// and a series of exactly two figures.
bool OfreceAbrirSiete(int Jugador, int Serie);
