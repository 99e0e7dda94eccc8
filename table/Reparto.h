// The stock: shuffling it, dealing a new hand (automatically, in passes round
// the table with a flight per card, or by hand from a grid of the whole deck)
// and drawing further cards during a hand, with the Póker reshuffle of the
// earlier discards and the new Black Jack shoe when the stock runs short.
#pragma once

#include <functional>

#include "state/Tabla.h"

class Mesa;
namespace plataforma {
class Control;
}  // namespace plataforma

// ---------------------------------------------------------------- the stock
// Positions of Mazo the stock was built with (the deck's size when it was
// shuffled or dealt by hand): a change of the deck in the rules window during
// a hand takes effect at the next shuffle.
extern int CartasMazo;

// ---------------------------------------------------------------- the manual deal
extern bool RepartoManual;  // the grid is shown and the deal is not complete; still true after
                            // RepartirCartas returns = the deal was given up
extern int FilasRejilla;    // rows of the grid: 4, 5 when the deck has jokers
extern int RejillaX;        // top-left corner of the grid (pixels)
extern int RejillaY;
extern Tabla<bool, 6, 14> CartaEnRejilla;  // row (suit, 5 jokers) x column (number, joker 1..2)
extern int JugadorUltimaCarta;             // seat that got the last card dealt by hand, 0 none

constexpr int kAnchoCeldaRejilla = 29;  // a grid cell; its miniature card is 27 wide
constexpr int kAnchoMiniCarta = 27;

// A change of the deck made while a hand is played is set up only when the
// next hand is dealt, so that the hand in progress is dealt, drawn and ranked
// with one deck to its end: the rules window leaves the set-up here, the deal
// carries it out first thing. An empty function forgets it.
void PonBarajaPendiente(std::function<void()> Preparacion);
bool HayBarajaPendiente();
// Carries out the set-up left, if any, and forgets it.
void PreparaBarajaPendiente();

// Builds the stock anew from the deck in use and shuffles it.
void MezclaBaraja();

// Whether the seat takes part in the automatic deal of the current game.
bool RecibeCartas(int Jugador);

// Deals the new hand into series 1 of the seats taking part. After an
// automatic deal RepartoManual is false; after a manual one it is false when
// the deal was completed and true when it was given up (the deal system or
// the deck changed, or the game ended meanwhile). Leaves at once when the
// game stops being in progress while it delivers input.
void RepartirCartas();

// Draws Cantidad cards from the stock into series SerieActual of the seat,
// each flown from the stock; Cubierta goes to field 5 of every card drawn.
// The seat's cards must lie in slots 1..NumCartas.
void RobaCartas(int Jugador, int Cantidad, int Cubierta);

// The miniature card of grid cell (Fila 1..5, Columna): on the table at its
// cell, marking it as lying in the grid; or at (0, 0) of a drag picture. A
// joker number 91 or 92 becomes its column 1 or 2 in Columna.
void DibujaMiniCarta(Mesa& Objeto, int Fila, int& Columna);
void DibujaMiniCarta(plataforma::Control& Objeto, int Fila, int& Columna);

// Erases the state above.
void ReiniciaReparto();
