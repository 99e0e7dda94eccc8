// The Cinquillo driver: four seats lay their cards on the layout one turn
// after another, a seat with nothing to lay passing, until one has laid its
// last card; the others pay for the cards they hold. Hand after hand until a
// seat has won LimitePartida hands.
#pragma once

#include <string>

// Plays the game in progress to its end, or until PartidaEnCurso clears.
void JuegaCinquillo();

// The seats as Cinquillo is played: four, each on its own.
void AjustaAsientosCinquillo();

// The numbers of the seat's cards in hand order, each followed by a blank,
// the As written "A": how the hand record keeps what a loser held.
std::string CartasQueQuedan(int Jugador);

// The "Final de la mano" text for winner `ganador` (penalties already in
// `penalizaciones`, seats 1..4): one line per loser, the lowest penalty
// first, an empty line and the winner's.
std::string TextoFinalCinquillo(int ganador, const int (&penalizaciones)[5]);
