// The game lifecycle: preparing the active game and resuming its saved game,
// starting a new game with the draw for the first player, asking before a
// game in progress is left, and handing the game to its driver.
//
// A game starts or is prepared only once the game running before it has
// unwound: asked for while a driver runs (from one of its waits), the start
// ends the running game (PartidaEnCurso false, so that its driver leaves at
// its next check and plays nothing more) and is carried out after the
// driver has returned.
#pragma once

#include <functional>

// Prepares the active game (its settings file, the fixed tables, a clean
// table) and resumes its saved game, or leaves the table waiting for the new
// game button. The first call of a run offers the help's general description.
void IniciaJuego();

// Starts a new game of the active game: resets it, hands out the initial
// stakes of the betting games, draws for the first player (or banker) and
// runs the driver.
void NuevaPartida();

// The draw for the first player (JugadorMano), or in Siete y media for the
// first banker (JugadorBanca): cards fly face up to the active seats in turn
// until one receives an As (Spanish deck) or a Jota (French deck). Stops
// without a word when the game stops being in progress.
void SorteaJugadorInicial();

// True when no game is in progress, or when the user agrees to leave it:
// for a new game, or to leave the program and go on with it next time.
bool ConfirmaAbandonarPartida();
bool ConfirmaPosponerPartida();

// Póker, Black Jack and Siete y media: the games played with chips.
bool EsJuegoDeApuestas();

// The exit: asks while a game is in progress, undoes the stakes of the hand
// in the betting games, writes both settings files and ends the program once
// the running game (if any) has unwound.
void SaleDelPrograma();

// Tests end the program their own way; an empty function brings the real end back.
void PonFinDelProgramaDePrueba(std::function<void()> fin);

// Gives the main bar the lifecycle above: the confirmation, the new game,
// the game's preparation and the exit.
void ConectaCicloDeVida();
