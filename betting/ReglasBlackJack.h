// The rules of a Black Jack hand that the driver, the computer player, the
// tutor, the statistics and the simulation tool all read: what a series
// counts, which offers are open, when a series ends without a decision,
// when the bank draws, how a series is settled against the bank, and the
// texts of the hand's summary and record. They read the game state and
// change nothing.
#pragma once

#include <string>

// A seat plays at most this many series.
constexpr int kMaxSeriesBlackJack = 4;

// The bank draws while below this and stands on it, a soft one too.
constexpr int kPlantaBanca = 17;

// The total of the seat's series as a whole number.
int PuntosSerie(int Jugador, int Serie);

// Two cards totalling 21 while the seat plays a single series.
bool EsBlackJackNatural(int Jugador, int Serie);

// The offers for the series of the seat in play:
// insurance: the bank's first card is an As, the seat is not the bank and
// its funds reach half its bet;
bool SeguroOfrecido(int Jugador);
// double: two cards totalling 9, 10 or 11, funds of at least the bet, not
// the bank, and the bank's first card is not an As;
bool DoblarOfrecido(int Jugador, int Serie);
// split: two cards of equal value (10 to K all count 10), fewer than four
// series, not the bank, and funds that cover the whole stake of the series
// (bet, double and insurance), which the new series is charged again.
bool AbrirOfrecido(int Jugador, int Serie);

// The series ends without a decision: 21, a doubled series holding its
// third card, or a split As that received a card other than another As.
bool SerieSinDecision(int Jugador, int Serie);

// Series with cards that did not go bust over seats 1..4, the bank's own
// included; the bank draws only when a player's series is among them.
int SeriesVivas();

// The bank takes another card: below 17.
bool BancaPideCarta();

// How a player's series ends against the bank: the stake back, lost, or
// paid Premio (bet and double, one and a half times for a natural, rounded
// down) before the bank's funds limit it.
enum class ResultadoSerie { Empate, Pierde, Gana };
struct Liquidacion {
  ResultadoSerie resultado = ResultadoSerie::Empate;
  int premio = 0;
};
// For a series with cards that did not go bust.
Liquidacion LiquidaSerie(int Jugador, int Serie);

// The bank's two cards total 21: it takes every stake but a natural's, and
// pays the insurance twice.
bool BancaTieneNatural();

// A series in the hand's summary: name, " / " and the series when the seat
// plays several, " : " and "Se ha pasado", "Black Jack" or the total.
std::string LineaResumenMano(int Jugador, int Serie);

// A series in the hand record, 7 characters: the total, "Black J" for a
// natural or "Se pasó", blank-filled; all blanks for a series without cards.
std::string ResultadoRegistroBJ(int Jugador, int Serie);

// A text of the hand record: the results of series Primera and Primera + 1
// of the seat in columns 1-7 and 8-14, 15 columns in all (Texto1 from series
// 1, Texto2 from series 3).
std::string TextoRegistroBJ(int Jugador, int Primera);
