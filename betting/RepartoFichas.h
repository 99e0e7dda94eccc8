// A seat's money as chips: the split of an amount into the six
// denominations that keeps some small change in hand, and the seats that
// still have money.
#pragma once

// Replaces the chips of seat 0..4 (0 the pot) by Importe split with change:
// from the 50 down, one chip of a denomination is given back as smaller
// chips when what is left would not make every smaller chip at least once
// (100 gives 1 x 50, 1 x 20, 2 x 10, 1 x 5, 2 x 2, 1 x 1). Nothing is drawn.
void RepartirFichasJugador(int Jugador, int Importe);

// The active seats 1..4 with money left; Ultimo is the last of them, 0 when
// there is none (the game's winner when only one is left).
int CuentaJugadoresConFondos(int& Ultimo);
