// The Tute driver: a game played hand after hand, each hand trick after
// trick, until a seat (or a pair) has won LimitePartida hands.
#pragma once

// Plays the game in progress to its end, or until PartidaEnCurso clears.
void JuegaTute();

// The hint for the user's turn: the random ones first, then the exchange.
int SugerenciaTute(float Azar, int Cambio);
