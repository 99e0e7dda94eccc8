// The Tutor's advice in Póker and in the card-choice games, one procedure per
// family; shell/Tutor.cpp calls them for seat p with ModoTutor set.
#pragma once

#include <string>

// The advice of a Póker betting turn as text: D the amount decided (-1 fold,
// 0 check, else what to add), A the stake to match in the round, S what the
// seat has staked in it already, Fondos the value of its chips. Empty when
// the decision fits none of the texts; going all in replaces any of them.
std::string TextoConsejoPoker(int D, int A, int S, int Fondos);

// Póker: in a betting round the decision as p's green label; in the draw the
// user's marks lowered and the cards to change blinked (or "Servido" when it
// keeps them all). Any other phase has no advice.
void AconsejaPoker(int p);

// Tute, Brisca and Cinquillo: the card to play blinks twice; with none to
// play (Cinquillo) the blink keeps its pauses and sounds and raises nothing.
void AconsejaBazas(int p);
