// The Póker hand evaluator and what is built on it: for each seat, every
// category its five cards hold (made hands and draws) with the key numbers
// that rank it, the layout of the cards of one category, its description for
// the showdown and its ordinal among all hands of the deck in use.
//
// The evaluator reads series 1, slots 1..5 of the seat in Cartas and the deck
// set up by ConfiguraBaraja (NumerosBaraja, NumeroEnBaraja, JerarquiaNumero
// and the category codes Jug...).
#pragma once

#include <cstdint>
#include <string>

#include "state/Tabla.h"

// Items of Jugadas(seat, code, item).
constexpr int kItemTiene = 0;    // 1 the hand holds the category, 0 not
constexpr int kItemPalo = 6;     // suit 1..4 of the suited draws and straight flush, else 0
constexpr int kItemSubcaso = 7;  // sub-case 1..6, the key of the draw-outcome records
constexpr int kItemComodin =
    8;  // number 1..13 a joker stands for (straights, Color, Figuras), else 0
// Items 1..5 are the keys: card numbers (As 1, a joker its own 91 or 92), 0 for none.

extern Tabla<int, 5, 18, 9> Jugadas;      // seat 0..4 x category code 0..17 x item 0..8
extern Tabla<int, 5> MejorJugada;         // best category of each seat, a made one 7..17
extern Tabla<int, 6, 3> CartasOrdenadas;  // layout place 1..5 x field (1 suit, 2 number)
extern int CartasJugada;                  // places from 1 holding the category's cards, 1..5

// The deck in use as CartasEnBaraja counts it (1 full, 2..6 from the 3..7
// up), from the numbers it was set up with: a change of the rule made during
// a hand waits for the next deal, and the hand is ranked with its own deck.
int CartasEnBarajaEnUso();

// True for the numbers that make Figuras: As, Jota, Dama and Rey.
bool EsFigura(int Numero);

// Rewrites every category row of the seat from its five cards and sets its
// best category. Rows of other seats are untouched; CartasOrdenadas too.
void EvaluaJugada(int Jugador);

// Lays out the seat's five cards for category Codigo from its row of Jugadas:
// the cards making the category first, in key order, then the rest from the
// highest (As above the Rey, a joker above all). The layout is always the five
// cards, each once.
void OrdenaCartasJugada(int Jugador, int Codigo);

// "Pareja de Ases", "Escalera al Cinco", "Full de Damas y Treses"...: the
// category name and the names of its keys, for the showdown.
std::string DescribeJugada(int Jugador, int Codigo);

// Ways of choosing K things out of N.
int CalculaCombinaciones(int N, int K);

// The ordinal of the seat's hand in category Codigo: the number of five-card
// hands of the deck in use that rank at or below it, ties included, so that a
// better hand has a higher ordinal and equal hands equal ones. 0 for the draws
// (codes 1..6). Needs the seat's rows from EvaluaJugada.
std::int32_t HallaNroOrden(int Codigo, int Jugador);

// Erases everything above.
void ReiniciaEvaluador();
