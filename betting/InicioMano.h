// The start of every hand of Póker, Black Jack and Siete y media.
#pragma once

// Starts a betting hand: the next hand number; the starter (Póker, from the
// second hand on the next seat with funds) or the bank and the first seat
// with funds after it (Black Jack always seat 2; Siete y media the seat that
// took the bank); a clear table; the start-of-hand copy of funds and stakes;
// the stakes erased unless a pot carries over, and the chip log in the
// banking games; the stock in its place; the Póker ante, before an automatic
// deal and after a manual one; the deal (not in Black Jack), made again
// with the same hand number while a manual deal is given up. Returns at
// once, with no ante and no button switched on, when the game ends during
// the deal: the caller checks PartidaEnCurso. Otherwise Póker is left in
// Fase 2 and the banking games in Fase 1, with ManoEnCurso set.
void IniciaManoApuestas();
