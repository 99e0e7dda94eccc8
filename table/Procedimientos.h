// What the table asks of the games: the procedures its clicks, its options
// menu and its drags call in the game being played. Each game puts its own
// in the entry of its game code when the program starts (as it puts its
// driver), so that the table never reaches into a game's folder; a procedure
// a game has not put is simply not called, and the click or the choice that
// would call it does nothing.
#pragma once

#include <functional>

#include "state/Tabla.h"

// A Póker hand as the evaluator rates it: its best category and that
// category's keys 1..5 (card numbers, As 1, a joker its own 91 or 92; 0 for
// none).
struct JugadaEvaluada {
  int Categoria = 0;
  Tabla<int, 6> Claves = {};
};

struct ProcedimientosJuego {
  // Póker: evaluates the seat's five cards (refreshing the evaluator's rows
  // of the seat); the automatic order brings the category's cards forward.
  std::function<JugadaEvaluada(int Jugador)> EvaluaJugada;
  // Póker: whether JugadorActual may bet under the opening law.
  std::function<bool()> CumpleLeyApertura;
  // The betting games: one chip of denomination Ficha 1..6 from the seat's
  // pile onto its stake, with the limit checks and their messages.
  std::function<void(int Jugador, int Ficha)> AnadeFichaApuesta;
  // The betting games: redraws the bet panel.
  std::function<void()> DibujaApostadora;
  // Black Jack and Siete y media: splits series SerieActual of JugadorActual.
  std::function<void()> SeparaSerie;
  // Siete y media: changes the Cuatro of JugadorActual.
  std::function<void()> CambiaCuatro;
  // Tute and Brisca: JugadorActual changes its trump card NumeroCambio for
  // the turned-up one.
  std::function<void()> CambiaSieteTriunfo;
  // Tute (EligeCartaTute), Brisca (EligeCartaBrisca) and Cinquillo
  // (EligeCartaCinquillo): the card choice of JugadorActual, which rebuilds
  // OrdenEleccion from the hand's current slots; the table calls it after
  // the user reorders that hand (Tute and Cinquillo, whose lists limit the
  // user's clicks).
  std::function<void()> EligeCarta;
};

// The entry of game `codigo`, for the game to fill in (each procedure on its
// own, so that the parts of a game may each put theirs).
ProcedimientosJuego& ProcedimientosDe(int codigo);

// The entry of the game being played (CodigoJuego); empty for no game.
const ProcedimientosJuego& ProcedimientosActivos();

// Takes every procedure away (tests start from here).
void ReiniciaProcedimientos();

// After the user reordered the hand of seat Jugador: when it is the seat to
// play, Tute and Cinquillo make its card choice again, so that the list of
// its legal or playable cards names the cards' new slots.
void EligeCartaTrasOrdenar(int Jugador);
