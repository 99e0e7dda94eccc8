// The deck and the scoring rules of the active game: which numbers are in
// play, how many cards a seat is dealt, what each number is worth and how
// strong it is, the names of the numbers, and for Póker the category codes,
// the hand counts of the deck in use and the draw outcomes read from
// PkFDes.npx. Everything is rebuilt by ConfiguraBaraja at every game start and
// whenever a rule that shapes the deck changes.
#pragma once

#include <cstdint>
#include <string>

#include "state/Tabla.h"

// ---------------------------------------------------------------- deck and deal
extern int NumerosBaraja;  // card numbers per suit in play (Póker 13 down to 8)
// Póker: the number at each order position 1..13, from the 2 up to the As;
// the other games: the trick strength 1..10 of each number.
extern Tabla<int, 14> JerarquiaNumero;
extern int CartasImagen;   // cards in the deck picture: 52 French, 48 Spanish
extern int AltoMiniCarta;  // height of a miniature card of the manual deal, 38 or 46
extern Tabla<std::string, 15> NombreNumero;        // name of number 1..14 (14 the As again)
extern Tabla<std::string, 15> NombreNumeroPlural;  // plural name of number 1..14
extern int NumeroCambio;  // trump number the seat to play may change for the turned-up card, 0 none

// The name of suit 1..4, in the order of the rows of the deck picture, of
// deck `tipo`: 1 Spanish (Oros, Copas, Espadas, Bastos), 2 French (Diamantes,
// Corazones, Picas, Tréboles); empty for any other.
std::string NombrePaloBaraja(int tipo, int palo);

// ---------------------------------------------------------------- Póker categories
// Category codes; a higher code is a better hand. In the decks from the 5, 6
// or 7 up a Trio beats Figuras and a Color beats a Full, so those two pairs of
// codes change places. Code them always through these names.
extern int JugProyecto3Escalera;  // 1 three cards towards a straight
extern int JugProy3EscalColor;    // 2 three suited cards towards a straight flush
extern int JugProyectoFiguras;    // 3 four figures, or three and a joker, towards Figuras
extern int JugProyectoEscalera;   // 4 four cards towards a straight
extern int JugProyectoColor;      // 5 four cards towards a flush
extern int JugProyEscalColor;     // 6 four suited cards towards a straight flush
extern int JugCartaMayor;         // 7 nothing made: the highest card
extern int JugPareja;             // 8
extern int JugDoblePareja;        // 9
extern int JugTrio;               // 10, or 11 in the shortest decks
extern int JugFiguras;            // 11 five figures (As, Jota, Dama, Rey), or 10
extern int JugEscalera;           // 12
extern int JugColor;              // 13, or 14 in the shortest decks
extern int JugFull;               // 14, or 13
extern int JugPoker;              // 15
extern int JugEscaleraColor;      // 16
extern int JugRepoker;            // 17 five of a kind, with a joker
constexpr int kJugadas = 17;      // the highest code

extern Tabla<std::string, 18> NombreJugada;  // category name by code 1..17

// ---------------------------------------------------------------- Póker hand counts
extern std::int32_t TotalCombinaciones;              // five-card hands of the deck in use
extern Tabla<std::int32_t, 18> CombinacionesJugada;  // hands of best category 7..17; 0 for 0..6

// The outcomes of keeping the cards of one category and drawing the rest.
struct FrecuenciaDescarte {
  int Jugada = 0;                      // category code of the cards kept, 1..17
  int Subcaso = 0;                     // sub-case of that category, 1..9
  std::int32_t Total = 0;              // possible draws of the missing cards
  Tabla<std::int32_t, 18> Casos = {};  // draws ending with best category 7..17
};
constexpr int kMaxFrecuencias = 180;
// The draw outcomes of the deck in use, from entry 1 in file order.
extern Tabla<FrecuenciaDescarte, kMaxFrecuencias + 1> FrecuenciasDescarte;

// Files of the work folder read here.
constexpr const char* kFicheroFrecuencias = "PkFDes.npx";
constexpr const char* kImagenBarajaFrancesa = "Baraja01.bmp";
constexpr const char* kImagenBarajaEspanola = "Baraja02.bmp";

// The parts of ConfiguraBaraja (table/PreparaJuego.h) that neither draw nor
// speak, for the tools and tests that need only some:
// the deck, deal, values, names, Póker codes and hand counts (no file read),
// false (and nothing set) when CodigoJuego is no game;
bool PreparaBaraja();
// the Póker draw outcomes of the deck in use from PkFDes.npx in the work
// folder (the table is emptied first; a missing file leaves it empty); false
// when the file is damaged, what could be read being kept.
bool LeeFrecuenciasDescarte();

// The figures of the row of TablaCombinaciones for a deck; false when no row
// matches.
bool FilaCombinaciones(int CartasSinComodines, int Comodines, std::int32_t& Total,
                       Tabla<std::int32_t, 18>& PorJugada);

// Erases everything above and puts back the codes of the full deck.
void ReiniciaBaraja();
