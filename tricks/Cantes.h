// Cantes and Tute: a seat holding the Caballo and the Rey of a suit sings
// them after winning a trick (20 points, 40 in trumps), once per suit and
// hand; a seat holding the four Reyes or the four Caballos sings Tute and
// wins the hand. Every seat sings by itself, the user's included.
#pragma once

// The cante state of the seat (CartasEnMano, CantePosible, HayCante,
// NumeroTute) from its series 1.
void CompruebaCantes(int Jugador);

// The suit the seat sings first among those CompruebaCantes left possible:
// the one it holds fewest cards of, the trump suit on equal counts, else the
// lowest suit; 0 when it can sing none.
int PaloACantar(int Jugador);

// Once per hand, right after the deal: the seat holding the four Reyes, or
// else the four Caballos, becomes GanadorUltimaBaza (so that the cante phase
// finds its Tute). Returns that seat, 0 when nobody holds a Tute.
int BuscaTuteEnReparto();

// The cante phase after a trick, for its winner GanadorUltimaBaza and, in
// pairs play, the winner's partner: a Tute ends the hand (TuteCantado, with
// JugadorCante its singer); otherwise each sings at most one pair, whose
// points go to the seat, to the trick just finished and to the points box.
void FaseCantes();
