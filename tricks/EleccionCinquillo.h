// The Cinquillo computer player: the cards JugadorActual may lay, ranked by
// how much each frees for the seat itself against how much it frees for the
// others, and the one it lays, spoiled now and then below level 90. The
// table asks it for the playable cards and the Tutor for its advice.
#pragma once

// Builds OrdenEleccion (the playable cards, best first: field 1 the key,
// field 2 the hand slot) and sets CartaElegida to the slot to lay, 0 when
// nothing is playable. While ModoTutor is set the seat plays at level 100;
// its own level is restored on return.
void EligeCartaCinquillo();

// The key of the seat's playable card (suit Palo, number Numero) at level
// Nivel and character Caracter: 100 x the average distance to the seat's own
// cards it frees + 28 - the average distance to the others' cards it frees,
// each average in tenths; from -22 to 5028.
int ClaveCinquillo(int Jugador, int Palo, int Numero, int Nivel, int Caracter);
