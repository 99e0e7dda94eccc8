// The program's constant tables, rebuilt at every game start: menu and
// selector texts, game names, number words, the spinner arrows of the rules
// window, the Póker hand counts of every deck and the hints of the
// information window.
#pragma once

#include <string>

#include "state/Tabla.h"

// One hint of the information window.
struct Sugerencia {
  std::string Texto;  // 145 characters (five lines of 29), empty for a number without a hint
  int Ayuda = 0;      // help topic shown by "más ayuda", 0 none
};

constexpr int kLargoSugerencia = 145;
constexpr int kFilasCombinaciones = 18;

// Rows 1..18 of TablaCombinaciones, 87 digits each: cards without jokers (2),
// jokers (1), five-card hands (7), then the hands whose best category is each
// code 7..17 (7 each, in the code numbering of that deck).
extern Tabla<std::string, kFilasCombinaciones + 1> TablaCombinaciones;
extern Tabla<std::string, 11> TextoMenuOpciones;  // options menu rows 0..10 (4 and 5 shown)
extern Tabla<std::string, 8> NumeroEnLetra;       // "Una".."Siete" for 1..7; 0 empty
extern int FlechaSubeX;  // up arrow inside a spinner of the rules window (pixels)
extern int FlechaSubeY;
extern int FlechaBajaX;  // down arrow inside a spinner (pixels)
extern int FlechaBajaY;
extern Tabla<std::string, 35> TituloSelector;  // caption of settings selector 0..34, "" for none
extern Tabla<std::string, 100> NombreJuego;    // game name by game code 1..99, "" for no game
extern Tabla<Sugerencia, 51> Sugerencias;      // hints 0..50

// Fills every table above. InicializaTablas does it at each game start; tools
// and tests that need only the tables call it alone.
void LlenaTablasFijas();

// Erases everything above.
void ReiniciaTablas();
