// What the user may do and has asked for during a game's wait: the wait
// itself, the offers open to the seat to play and the requests of the hand
// buttons. The drivers set the offers, the table's handlers record the
// requests and end the wait, and the drivers then act on them. Also the
// random number the computer players of one turn decide with.
#pragma once

extern bool EsperandoUsuario;  // a driver waits for the user; handlers clear it to end the wait
extern bool JugadaUsuario;     // the user made the move himself (otherwise the computer plays it)
extern bool ModoTutor;         // the computer players decide at level 100 to advise the user
extern bool RondaApuestas;     // the user's seat may bet chips now
extern bool EligiendoCartas;   // the user's cards may be clicked now
extern bool AbrirPosible;      // a split of the series is offered (Black Jack, Siete y media)
extern bool CambioCuatroPosible;  // the change of a Cuatro is offered (Siete y media)
extern bool DoblarPosible;        // doubling is offered (Black Jack)
extern bool SeguroPosible;        // insurance is offered (Black Jack)
extern bool PideCarta;            // the user asked for a card
extern bool PideServido;          // the user stands
extern bool PideDoblar;           // the user doubles
extern bool PideSeguro;           // the user takes insurance
extern bool PideAbrir;            // the user splits
extern int CartaElegida;          // hand slot of the card chosen to play, 0 = none
// What a computer player of a banking game decided for the series to play.
extern bool DecidePlantarse;  // stand (true) or take a card (false)
extern bool DecideAbrir;      // split the series
extern bool DecideDescubrir;  // Siete y media: turn the face-down card up now
extern float Azar;  // drawn once per turn, 0 <= x < 1; every decision of that turn reads it

// Erases everything above.
void ReiniciaJugada();
