// The end-game search of Tute and Brisca. Near the end of a hand, at the
// start of a trick, every way the cards still held can be played out (all
// hands known, followers held to the rule of obligation) is enumerated: the
// current trick only while the talon lasts, the rest of the hand once it is
// spent. For every opening of the trick it counts how often the seat that
// made the opening's last move (with its partner in pairs play) comes out
// best and how many points it makes; each seat's card choice then turns
// these counts into percentages and may take the best card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Tabla.h"
#include "tricks/Bazas.h"

// A key is the cards played at positions 1..4 of the trick (position 1 the
// leader, then in order of play), each as its slot 1..12 in the hand its seat
// held when the search ran, 0 for the positions after the opening it names.
constexpr int kClavesSimulacion = 13 * 13 * 13 * 13;
inline int IndiceSimulacion(int k1, int k2, int k3, int k4) {
  return k1 + 13 * (k2 + 13 * (k3 + 13 * k4));
}
extern Tabla<std::int32_t, kClavesSimulacion> SimGanadas;  // continuations won, per key
extern Tabla<std::int32_t, kClavesSimulacion> SimTantos;   // points made, summed, per key
// The hands the search saw: seat 1..4 x slot 1..12; the tables' slots are
// theirs, so a hand reordered since still finds its cards' figures.
extern Tabla<NaipeBaza, 5, 13> ManosSimuladas;
extern int CartasSimuladas;  // cards each active seat held in the search, 0 none run

// One candidate of the last choice: its text "pG/pS/rank" and hand slot, in
// ascending text order (equal texts in the order they came).
struct CandidatoSimulacion {
  std::string texto;
  int hueco = 0;
};
extern std::vector<CandidatoSimulacion> Lis_GanadasSim;

// Runs the search for the trick under way from SaleBaza, with the hands as
// they are and the cards already on the trick given back to their seats.
void SimulaFinalMano();

// For JugadorActual at position JugadasEnRonda of the trick: the percentage
// of continuations won and of points made by each card it holds, ranked in
// Lis_GanadasSim, and CartaSimulacion = the best card's slot when at least
// two cards are ranked and the seat does not err (the caller sets it to 0).
void EligeCartaSimulacion();
