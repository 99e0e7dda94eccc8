// The "Tutor de juego" button of the main bar: the computer player's move for
// the seat in turn, decided at level 100 and shown on the table (a green
// blinking label, a blinking hand button or a blinking card) without being
// played. Nothing is staked, played, drawn or asked, and the user's turn stays
// open: whatever a decider writes on the way is given back once the advice is
// shown.
#pragma once

#include <functional>

// The button's action: the advice for JugadorActual by the active game, only
// while a game and a hand are in progress and a driver waits for the user;
// otherwise nothing changes and nothing is shown. Ends with ModoTutor and
// JugadaUsuario false.
void AconsejaJugada();

// A hand button blinks twice: after 180 ms it is drawn pressed
// (Dibuja(true)) with the advice's sound, and 420 ms later released again
// (Dibuja(false)).
void ParpadeaBotonMano(const std::function<void(bool pulsado)>& Dibuja);

// Gives button 4 of the main bar its action.
void ConectaTutor();
