// The advice of the "Tutor de juego" button for the two banker games: the
// computer player's decision for seat p at level 100, shown on the table as a
// green blinking label over p's series in play or a blinking hand button,
// without playing it. Nothing is staked, drawn or asked and the user's turn
// stays open; every answer and latch the decider writes is given back once
// the advice is shown, so the seat's own play afterwards is as before.
#pragma once

// Black Jack: back to the series in play, its label green blinking twice,
// then by Fase the bet ("Apostar n") or the play (the "Seguro", "Doblar",
// "Servido" or " Carta" button blinks, or the label "Abrir el par").
void AconsejaBlackJack(int p);

// Siete y media: back to the series in play (with the chips and bet panel
// during a bet), its label green blinking twice, then by Fase the bet
// ("Cambiar el cuatro" or "Apostar n") or the play ("Cambiar el cuatro",
// "Abrir la jugada", or "Servido" or " Carta" blinking, the face-down card
// shown face up only meanwhile when the seat would turn it up).
void AconsejaSiete(int p);
