// The start of every hand of Tute, Brisca and Cinquillo: the next hand and
// its starter, a table cleared of the hand before, the deal and the trump.
#pragma once

// Starts the next hand: NumeroMano + 1 and, from the second hand on, the
// next active seat starts; everything of the hand before is erased, the
// cards are dealt (again, when a manual deal was given up) and the trump is
// turned up from the stock (Brisca, Tute for two) or shown from the last
// card dealt (Tute for three or four). Returns with ManoEnCurso true, or at
// once when the game stopped being in progress during the deal.
void IniciaManoBarajaEspanola();
