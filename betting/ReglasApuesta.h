// Two questions about the Póker betting round that the chip checks, the
// betting round and the computer player all ask of the seat whose turn it is
// (JugadorActual): may it still raise anyone, and may it open.
#pragma once

// True when no other seat 1..4 still in the hand (cards in series 1) has
// funds left, that is every other player in the hand is all in. Reads only.
bool TodosConSuResto();
