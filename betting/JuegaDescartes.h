// The draw of Póker (Fase 4): every seat still in the hand, from the
// starter on, throws away the cards it marks and gets as many new ones from
// the stock. The user marks his cards by clicking them and confirms with
// Continue, or keeps them with "Servido"; a computer seat, and a user who
// lets the computer play his turn, follows the computer player's choice.
// What each seat changed tells the others what it may hold.
#pragma once

#include <string>

// Plays the draw; on return every seat in the hand holds five cards and the
// stock and the discards lie as one pile at (1, 1). False when the game
// stopped being in progress meanwhile: the driver then returns at once.
bool JuegaDescartes();

// The categories a seat that changed Cambiadas cards (0..5) is assumed to
// hold, by the category codes of the deck in use: 0 and 0 for five.
struct JugadaSupuesta {
  int minima = 0;
  int maxima = 0;
};
JugadaSupuesta RangoSupuesto(int Cambiadas);

// What the seat says after its draw: "No quiero cartas", "Descarto 1 carta",
// "Descarto 3 cartas".
std::string TextoDescarte(int Cambiadas);
