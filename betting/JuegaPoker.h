// The Póker driver: five-card draw for two to four seats with a pot, played
// hand after hand (the deal with its ante, a betting round, the draw, a
// second betting round, the showdown and the payout) until one seat is left
// with money.
#pragma once

#include <string>

// Plays the game in progress to its end, or until PartidaEnCurso clears.
void JuegaPoker();

// JugadoresEnMano: the seats 1..4 whose series 1 still holds cards.
void CuentaJugadoresEnMano();

// The hand record of a showdown: the pot, each seat's place, the category
// and cards of each hand held, "----" for a seat with neither funds nor
// stake; then the pot is paid out (PagaGanancias).
void AnotaRegistroMano();

// The five cards of CartasOrdenadas as the record writes them: "K K 9 7 3",
// "A", "J", "Q", "K", "#" for a joker, the number otherwise.
std::string TextoCartasOrdenadas();

// A hand that ended without bets keeps its stakes in the pot as the ante
// row (row 2) of each seat, so that the next hand's rounds start from
// nothing and a saved game keeps them.
void ArrastraApuestas();
