// Two questions about the Póker betting round that the chip checks, the
// betting round and the computer player all ask of the seat whose turn it is
// (JugadorActual): may it still raise anyone, and may it open.
#pragma once

// True when no other seat 1..4 still in the hand (cards in series 1) has
// funds left, that is every other player in the hand is all in. Reads only.
bool TodosConSuResto();

// The opening law (LeyApertura) for JugadorActual: True with no law (14);
// otherwise the seat's hand is evaluated (its rows of Jugadas are refreshed)
// and it opens with anything above a pair, or a pair of Ases, or a pair of
// at least LeyApertura + 1. A hand short of it is refused only in the first
// betting round (Fase 3) while nobody has bet (ApuestaAIgualar 0).
bool CumpleLeyApertura();
