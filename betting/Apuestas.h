// Stakes of the betting games placed and taken back chip by chip: the
// greedy split of an amount, one chip added to a stake with the limits a
// stake must keep, a computer seat's bet placed chip by chip, the flight of
// a chip across the table and the undo of the chips placed in a turn.
#pragma once

#include <string>

#include "table/PiezasMesa.h"

// Where the chip on top of the seat's pile of Denominacion lies now (seat 0
// the pot): chips fly off it and onto it.
float CimaPilaX(int Jugador, int Denominacion);
float CimaPilaY(int Jugador, int Denominacion);

// Fills DesgloseFichas with the greedy split of Importe, from the 50 down
// (87 gives 50, 20, 10, 5 and 2).
void DesglosaFichas(int Importe);

// Why a chip may not join a stake: the message that says so, or nothing.
struct RechazoFicha {
  bool rechazada = false;
  std::string titulo;
  std::string texto;
  int lineas = 0;
};

// The limits one more chip of Denominacion must keep on the seat's stake on
// SerieActual in the current Fase, in their order: the hand's maximum
// (ApuestaMaxima; in Black Jack only for the bet), in Póker past the ante no
// raise when every other seat in the hand is all in and no stake above the
// largest reach (stake plus funds) of a rival still in the hand, and in the
// banking games no stake above the banker's funds (Siete y media) or twelve
// maximums (Black Jack). Reads only.
RechazoFicha CompruebaFicha(int Jugador, int Denominacion);

// Adds one chip of Denominacion to the seat's stake on SerieActual in row
// Fase, or shows why not and changes nothing. The chip flies to the seat's
// bet spot (Black Jack, Siete y media) or onto the pot's pile (Póker), the
// funds left are split again with change and the chip is logged. A chip the
// seat's funds do not cover is ignored.
void AnadeFichaApuesta(int Jugador, int Denominacion);

// Places Importe for the seat chip by chip, largest first, 140 ms after each
// chip and 90 ms at the end; nothing below 1. A refused chip shows its
// message and the others are still tried.
void ApuestaAutomatica(int Jugador, int Importe);

// Flies a chip of Denominacion from (X, Y) to (DestinoX, DestinoY) in
// Orientacion, 30 pixels a frame, and plays the landing; the chip stays there
// as a piece of Destino (the pile or the stake spot it joins). With
// FichaDebajo above 0 a chip of that denomination is first put at the start,
// on the stake spot of seat JugadorDebajo as it sees it: the one the flying
// chip uncovers.
void AnimaFicha(int Denominacion, float X, float Y, int DestinoX, int DestinoY, int Orientacion,
                int FichaDebajo, int JugadorDebajo, const Clave& Destino);

// Takes back the seat's logged chips on SerieActual, last placed first, each
// flying home from the bet spot or out of the pot; the funds are split again
// with change and the log is left empty.
void AnulaApuesta(int Jugador);
