// The mechanics of a trick that Tute and Brisca share: which card wins a
// trick and how strong a card is in it, which cards a follower may play, the
// points of a finished trick, the drawing from the talon after it, the
// exchange of a trump card for the one turned up under the talon, and the
// count of a seat's cards of one suit. The drivers, the computer players, the
// end-game search and the table's test of a playable card all use these, and
// none keeps a rule of its own.
#pragma once

#include <vector>

// A card: suit 1..4 (0 none) and number.
struct NaipeBaza {
  int palo = 0;
  int numero = 0;
};

// Strength of a card in a trick whose first card has suit Salida, with
// Triunfo the trump suit: its trick strength, plus 20 for a trump, otherwise
// plus 10 for the suit led. The higher value always wins the trick.
int FuerzaEnBaza(int Palo, int Numero, int Salida, int Triunfo);

// Strength of a card in the trick under way (PaloSalida, PaloTriunfo).
int ValorCartaBaza(int Palo, int Numero);

// Which of the n cards of a trick, in the order they were played (the first
// is the lead), wins it with Triunfo as trumps: its index 0..n-1.
int PosicionGanadoraBaza(const NaipeBaza* Jugadas, int n, int Triunfo);

// The class of a follower's card against the trick's first card under the
// rule of obligation: 1 of the suit led and stronger than the first card, 2 of
// the suit led, 3 a trump, 4 any other. A follower may play only the cards of
// the lowest class it holds.
int ClaseObligada(NaipeBaza Carta, NaipeBaza Salida, int Triunfo);

// The winner and the points of the finished trick, from CartaBaza of the
// active seats: GanadorUltimaBaza and TantosBazaActual.
void DeterminaGanadorBaza();

// Blinks the winner's card on the table twice, with a sound each time.
void MarcaGanadorBaza();

// The drawing after a trick: while the talon lasts every active seat draws
// one card, the winner first; the seat drawing last after the talon runs out
// takes the turned-up trump. Leaves JugadorActual = GanadorUltimaBaza.
void RobanCartas();

// The trump number that may be exchanged for the turned-up trump: the 7 when
// the turned-up card has points, otherwise the lowest trump of the deck (the
// 2, or the 4 in a deck without 2s).
int NumeroDeCambio();

// Whether the exchange is still open: while the talon lasts in Tute, and in
// Brisca while it holds more cards than there are players (never in the
// last drawing pass).
bool CambioAbierto();

// The number JugadorActual may exchange at its turn: NumeroDeCambio while
// the exchange is open, when the seat holds that trump and won the last
// trick; 0 otherwise.
int CambioOfrecido();

// The number a card is worth as: the turned-up trump's for the trump card
// that may still be exchanged for it, its own otherwise.
int NumeroComoMuestra(int Palo, int Numero);

// The hand slots 1..NumCartas of the seat's series 1 in suit and number
// order: a list of values sorted from it keeps equal values in an order that
// does not depend on how the hand is arranged, so reordering a hand never
// changes a choice.
std::vector<int> HuecosPorNaipe(int Jugador);

// JugadorActual gives its trump card NumeroCambio for the turned-up trump;
// both cards fly, NumeroCambio becomes 0, and the seat's card choice is made
// again for its new hand (the end-game search of this trick first, when it
// has run).
void CambiaSieteTriunfo();

// Cards of suit Palo in the seat's series SerieActual.
int CuentaCartasPalo(int Jugador, int Palo);

// The first steps of playing slot Hueco of the seat's series 1, in every
// game of this folder: the card shown raised for a moment, then taken out of
// the hand (the gap closed, NumCartas one less) and the hand redrawn, with
// CartaX and CartaY left at the place it had, where its flight starts.
NaipeBaza SacaCartaJugada(int Jugador, int Hueco);

// Plays slot CartaElegida of JugadorActual's hand onto the trick: shown
// raised, taken out of the hand (closing the gap), noted in CartaBaza and
// OrdenBaza(JugadasEnRonda), the suit led or the suits the seat has shown it
// lacks under obligations noted, and flown to the seat's trick place.
void PonCartaEnBaza();

// The end of a trick: its winner and points (10 more for the hand's last
// trick when DiezDeUltimas) blinked, credited and noted in the trick
// history, the trick area cleared and the points boxes redrawn.
void AnotaBaza(bool DiezDeUltimas);
