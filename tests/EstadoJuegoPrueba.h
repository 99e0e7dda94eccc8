// The whole state of a game as text, for tests that must show an action
// changed nothing but what it means to: one line per variable (tables of
// seats one line per seat), "name = value", grouped in sections, so two
// snapshots compare line by line and a difference names its variable.
#pragma once

#include <string>
#include <vector>

namespace prueba {

// Every variable a driver, a table handler or a settings file reads: the
// game and hand, the seats, the cards (with their raised marks on lines of
// their own, "Marcas[p][s]"), the stock, chips, stakes and chip log, the
// settings and the hand log, the user's offers and requests, Azar and the
// random generator's state, the hand labels, the computer players' answers
// and work tables, the trick state, which hand buttons and panels show and
// which main-bar buttons are on. The section "dibujo" holds what the drawing
// leaves behind for nobody (the last card position computed, a flight's
// step): it changes whenever anything is drawn.
std::string InstantaneaEstado();

// The names of the lines whose values differ between two snapshots, and of
// lines found in only one of them, in the order of the later one.
std::vector<std::string> DiferenciasEstado(const std::string& antes, const std::string& despues);

// The section a line name belongs to in a snapshot ("dibujo", "cartas"...).
std::string SeccionDe(const std::string& instantanea, const std::string& nombre);

}  // namespace prueba
