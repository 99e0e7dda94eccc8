// The Tute driver: a game played hand after hand, each hand trick after
// trick, until a seat (or a pair) has won LimitePartida hands.
#pragma once

// Plays the game in progress to its end, or until PartidaEnCurso clears.
void JuegaTute();

// The seats as they can be played: the active seats counted (all four when
// fewer than two are active), pairs only with four, and a first starter that
// plays. The deck is set up again when the count changes.
void AjustaAsientosTute();
