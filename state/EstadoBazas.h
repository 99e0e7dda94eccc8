// The state of the Spanish-deck games that the drivers, the computer players,
// the table and the reports share: the trump and the tricks of the hand with
// their points, the trick under way, the cards the seat to play may choose
// and the cantes of Tute. The table draws the trump card and the points,
// answers its clicks from the leader and the cards that may be played, and
// clears the hand's part at every Spanish-deck hand start.
#pragma once

#include "state/Tabla.h"

// ----------------------------------------------------------- the trump and the tricks of the hand
extern int PaloTriunfo;               // trump suit 1..4 of Tute and Brisca, 0 = none
extern int NumeroMuestra;             // number of the turned-up trump card, 0 = none
extern int NumeroBaza;                // current trick (or Cinquillo round) 0..40
extern Tabla<int, 41> GanadorBaza;    // seat that won each trick 1..40
extern Tabla<int, 41, 5, 5> Bazas;    // trick 0..40 x seat x item (1 suit, 2 number, 3 won, 4 sung)
extern Tabla<double, 41> TantosBaza;  // points of each trick, four fractional digits
extern Tabla<double, 5, 5> Tantos;    // points won per seat and series, four fractional digits
extern Tabla<bool, 5, 5> Fallo;       // seat x suit: the seat has shown it holds none of the suit
extern bool ObligacionesActivas;      // the Tute rules of obligation apply (talon exhausted)

// ---------------------------------------------------------------- the trick under way
extern int SaleBaza;                // seat that leads the trick, 1..4
extern int JugadasEnRonda;          // cards played in the trick so far, 0..4
extern int PaloSalida;              // suit of the trick's first card, 0 before it
extern Tabla<int, 5, 3> CartaBaza;  // seat 0..4 x field (1 suit, 2 number): card put on the trick
extern int TantosBazaActual;        // points of the trick under way (and of a cante)
extern int GanadorUltimaBaza;       // seat that won the last finished trick, 0 none yet
extern Tabla<int, 5> OrdenBaza;     // position 1..4 in the trick: hand slot it was played from
extern bool SimulacionHecha;        // the end-game search ran at the start of this trick

// ---------------------------------------------------------------- the card choice
constexpr int kMaxOrdenEleccion = 26;
// Entry k 1..NumOrdenEleccion x field (1 the card's value or key, 2 its hand
// slot): the cards the seat to play may play, cheapest first.
extern Tabla<int, kMaxOrdenEleccion + 1, 3> OrdenEleccion;
extern int NumOrdenEleccion;  // entries of OrdenEleccion, 0..26
extern int CartaSimulacion;   // hand slot the end-game search recommends, 0 none

// ---------------------------------------------------------------- cantes (Tute)
extern Tabla<bool, 5, 14> CartasEnMano;  // suit x number: held by the seat examined last
extern Tabla<bool, 5> CantePosible;      // suit: that seat holds its Caballo and Rey, unsung
extern bool HayCante;                    // some CantePosible is true
extern int NumeroTute;                   // 12 four Reyes, 11 four Caballos, 0 no Tute held
extern int JugadorCante;                 // seat whose cantes are examined; after a Tute its singer
extern Tabla<int, 5> Cantado;            // suit: seat that sang in it, 0 none
extern bool TuteCantado;                 // a Tute has been sung in the hand

// Erases everything above.
void ReiniciaEstadoBazas();
