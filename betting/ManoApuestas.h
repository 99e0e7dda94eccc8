// What a betting hand keeps from its start: each seat's funds and stakes as
// the hand began, put back when a game is saved in the middle of a hand so
// that the hand is played again on resume; and the bank change of Siete y
// media that the next hand start carries out.
#pragma once

#include "state/Tabla.h"

extern Tabla<int, 5> RestoInicioMano;  // funds of seat 0..4 (0 the pot) at the start of the hand
extern Tabla<int, 5, 6>
    ApuestasInicioMano;       // stakes of series 1 per seat and row 1..5 at the start of the hand
extern bool CambioBanca;      // Siete y media: the bank passes at the next hand start
extern int CantoSieteYMedia;  // Siete y media: seat that takes the bank then, 0 none

// Takes the start-of-hand copy of every seat's funds and stakes of series 1.
void GuardaInicioMano();

// Gives every seat 0..4 back its funds (as chips split with change) and its
// stakes of series 1 as they were at the start of the hand. Nothing is drawn.
void RestauraApuestasMano();

// Erases everything above.
void ReiniciaManoApuestas();
