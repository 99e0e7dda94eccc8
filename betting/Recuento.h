// Walks over every five-card hand of a Póker deck: the census of best
// categories and the outcomes of every kind of draw that PkFDes.npx ships.
// Used by the tool that writes that file, by the tests and by the
// measurements; the game itself reads only the file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/Baraja.h"

// A card as Cartas holds it.
struct Naipe {
  int palo = 0;    // 1..4, 5 joker
  int numero = 0;  // 1..13, 91 or 92
};

// Sets up the Póker deck of that many cards without jokers (52 .. 32) and
// that many jokers (0..2), as ConfiguraBaraja does but without reading any
// file. Needs the tables of LlenaTablasFijas.
void PreparaBarajaPoker(int CartasSinComodines, int Comodines);

// The cards of the deck in use in their order: suits 1 to 4, each from the As
// to the Rey (the numbers in play), then the jokers 91 and 92.
std::vector<Naipe> CartasDeLaBaraja();

// Deals every five-card hand of the deck in use to series 1 of the seat, as
// combinations of CartasDeLaBaraja in lexicographic order, evaluates it and
// calls `visita` with the positions of its five cards in that list.
void RecorreManos(int Jugador, const std::function<void(const std::array<int, 5>&)>& visita);

// How many hands of the deck in use have each best category 7..17.
std::array<std::int64_t, 18> CuentaMejoresJugadas(int Jugador);

// The draw outcomes of the deck in use: one record for each category code and
// sub-case that some hand holds, in the order of the codes and sub-cases, with
// the outcomes that most hands of that code and sub-case have. See the tool
// that writes PkFDes.npx for how each is counted.
std::vector<FrecuenciaDescarte> CalculaFrecuenciasDescarte(int Jugador);

// The 90 characters of a record of PkFDes.npx for the deck in use.
std::string RegistroFrecuencias(const FrecuenciaDescarte& frecuencia);
