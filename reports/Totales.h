// The rankings of the history of finished games: games won and values won
// (money in the betting games, hands in the others), per player and per pair,
// best first, each kind on pages of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "table/Historico.h"

constexpr int kLineasPaginaHistorico = 8;  // lines on a page of games or of rankings

// Kinds of ranking.
constexpr int kPartidasJugador = 1;
constexpr int kValoresJugador = 2;
constexpr int kPartidasPareja = 3;
constexpr int kValoresPareja = 4;

// One line of the rankings; a filler line, which pads a kind to its last
// page, has kind 0 and lists nothing.
struct LineaTotal {
  int Tipo = 0;         // 1..4, 0 for a filler
  long long Total = 0;  // games or values won
  std::string Nombre1;  // the player, or the pair's first name, without blanks around
  std::string Nombre2;  // the pair's second name; empty for a player
};

// The number a value field holds, read as far as it is a number (blanks
// around, an optional sign, digits): 0 for a blank or unreadable field.
long long ValorCampoHistorico(std::string_view campo);

// The four rankings of the records, kind after kind, each followed by fillers
// up to the next multiple of 8 lines; a kind without lines takes no page.
// Names count exactly as written, blanks around removed (a blank winner slot
// counts as a player without name); a pair counts once whatever the order of
// its names and shows them in the order of its last record. Within a kind
// the highest total comes first; equal totals go by the names right-aligned
// in nine characters, compared as text, the highest first.
std::vector<LineaTotal> CalculaTotales(const std::vector<RegistroHistorico>& registros);
