// The text that belongs to the seats and the signals that point a seat out:
// the names along the table edges, the label of each seat's hand (a total, a
// result, advice), the winner's blinking marker and the double flash of the
// seat whose turn begins.
#pragma once

#include <string>

#include "platform/Superficie.h"
#include "state/Tabla.h"

// ---------------------------------------------------------------- hand labels
extern Tabla<std::string, 5, 5> TextoMano;  // label of each series of each seat; "" = none
extern Tabla<plataforma::Color, 5, 5> ColorTextoMano;  // its colour: white, cyan or green
extern Tabla<int, 5, 5> ParpadeoTextoMano;  // times it blinks when the seat is redrawn; 0 steady

// The label colours the games use.
constexpr plataforma::Color kColorTextoBlanco = 0xFFFFFF;
constexpr plataforma::Color kColorTextoCian = 0xFFFF00;
constexpr plataforma::Color kColorTextoVerde = 0x00FF00;

// ---------------------------------------------------------------- the winner's marker
extern int PosX;  // top-left corner of the marker computed by PosicionIndicador; during a
extern int PosY;  // reorder drag the pointer, kept inside the dragged seat's zone

// Where letter i (1..9) of a name of L characters goes at seat 1..4: the
// letter is centred on centroX with its top at arriba.
struct LetraNombre {
  int centroX = 0;
  int arriba = 0;
};
LetraNombre PosicionLetraNombre(int Jugador, int i, int L);

// Prints the names of the active seats in place of those there before.
void DibujaNombres();

// Prints TextoMano(seat, SerieActual) of seat 1..4 in place of its label
// before.
void DibujaTextoMano(int Jugador);

// The marker of seat 1..4 lies just beyond its cards, or at the table edge
// when the winner of a trick game holds none.
void PosicionIndicador(int Jugador);

// Blinks the marker of the seat (and of its partner in pairs play) four
// times; the markers end erased.
void ParpadeaIndicador(int Jugador);

// Flashes the hand of JugadorActual twice and leaves it redrawn.
void SenalaJugadorEnTurno();

// Erases the labels and the marker position.
void ReiniciaNombres();
