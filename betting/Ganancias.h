// The division of the Póker pot at the showdown: side pots by stake level,
// so that no seat wins from another more than it staked itself, and every
// chip of the pot goes to somebody.
#pragma once

#include "state/Tabla.h"

// What each seat 1..4 takes from a pot of Bote, from every seat's stake in
// the hand (Apostado, folded seats included) and its place (Puesto: 1 the
// best hand, shared on a tie; 0 for a seat without cards). The stakes are
// cut at each distinct level; each layer (its height times the seats whose
// stake reached it) goes to the best place among the seats holding cards
// that reached it, split evenly, the odd units to the lowest seat number. A
// layer only one seat reached goes back to it. A layer that no seat holding
// cards reached, and whatever the pot holds beyond the stakes (a pot carried
// over), joins the lowest layer. The result adds up to Bote and none is
// below 0; element 0 is unused.
Tabla<int, 5> DivideBote(const Tabla<int, 5>& Apostado, const Tabla<int, 5>& Puesto, int Bote);

// Ganancias for this hand: the stakes ApuestaTotal(seat, 1), the places
// PuestoJugador and the pot ValorFichas(0).
void CalculaGanancias();
