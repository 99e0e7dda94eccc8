// Money on the table: each seat's chip piles with its funds under them, the
// pot's piles, the amount box of each stake spot, the points boxes beside the
// seats and the crystal-digit counters; and the two sums everything else
// reads, a seat's funds and its stake on a series.
#pragma once

#include <string>

#include "platform/Superficie.h"
#include "state/Tabla.h"
#include "table/Dibujo.h"
#include "table/PiezasMesa.h"

constexpr int kLadoFicha = 33;  // a chip is 33 x 33 pixels
// What the sad face on a stake spot shows, for whoever compares the table
// with the game.
constexpr char kTextoCaraTriste[] = "cara triste";

// Funds of seat 0..4 (0 the pot): the chips held times their values.
int ValorFichas(int Jugador);

// Stake of a seat on a series: rows 2 (ante or bet), 3 (first round or
// double) and 5 (second round or insurance) of Apuestas; rows 1 and 4 are
// not stakes.
int ApuestaTotal(int Jugador, int Serie);

// The stake a Póker seat has placed in this hand, the one held to
// ApuestaMaxima: its stake less what earlier hands without bets left in the
// pot for it (else a few such hands reach the maximum with nobody able to
// bet or ante, and the hands repeat without end).
int ApuestaDeLaMano(int Jugador);

// Paints chip Denominacion 1..6 (0 paints nothing) at (X, Y) of Destino in
// orientation 1..4.
void PintaFicha(plataforma::Superficie& Destino, int X, int Y, int Denominacion, int Orientacion);

// Puts that chip down at (X, Y) of the table as a piece of Dueno.
void DibujaFicha(int X, int Y, int Denominacion, int Orientacion, const Clave& Dueno);

// Offset of the NumFicha-th chip (from 1) of a pile of the seat: every pile
// leans up and to the right as its owner sees it, one pixel every two chips,
// at most five.
int DesplazamientoFichaX(int Jugador, int NumFicha);
int DesplazamientoFichaY(int Jugador, int NumFicha);

// Whether the seat's piles are hidden in the current phase (a Póker discard,
// a Black Jack player with a long hand, a Siete y media player at play).
bool FichasOcultas(int Jugador);

// Takes the piles, the funds and the won tricks of seat 0..4 off the table
// and puts its piles and funds down again.
void DibujaFichasJugador(int Jugador);

// The box a seat's piles take, lean included.
Caja ZonaFichas(int Jugador);

// Takes off the table the piles, the funds and the won tricks of seat 0..4,
// or for 11..14 what lies on the stake spot of seat 1..4 with its amount box.
void BorraFichas(int Jugador);

// The sad face of a lost bet, painted on the stake spot of seat 1..4.
void DibujaCaraTriste(int Jugador);

// The funds of seat 0..4 in a small sunken box under its piles, in place of
// the one there before; none when the amount is 0.
void DibujaImporteFichas(int Jugador, const std::string& Texto);

// The amount box beside the stake spot of seat 1..4, in place of the one
// there before; none when 0.
void DibujaImporteApuesta(int Jugador, const std::string& Texto);

// The background of a crystal counter, Ancho + 1 columns wide from X.
void DibujaFondoContador(plataforma::Superficie& Destino, int X, int Y, int Ancho, int Alto);

// Writes Valor right-aligned in crystal digits, the last one 4 pixels from
// the right edge.
void EscribeNumeroCristal(plataforma::Superficie& Destino, long long Valor);

// The points box of seat 1..4 (Black Jack total, Tute and Brisca points) and,
// in Tute and Brisca, its pile of won tricks; hidden when there is nothing to
// show.
void MuestraTantos(int Jugador);
