// The Brisca driver: the trick games' loop without cantes, obligations or a
// bonus for the last trick; three cards in hand while the talon lasts.
#pragma once

// Plays the game in progress to its end, or until PartidaEnCurso clears.
void JuegaBrisca();

// The hint for the user's turn: the exchange first, then the random ones.
int SugerenciaBrisca(float Azar, int Cambio);
