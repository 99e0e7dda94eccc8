// The end of a Siete y media hand once the banker has played: the summary,
// the settlement of every live series against the bank, the change of bank
// (to the seat that sang seven and a half, or past a broke banker), the hand
// record and the end of the game.
#pragma once

#include <string>

// A series total as the summary says it: "Una" .. "Siete", with " y media"
// for a half, "Media" for a half alone, "Se ha pasado" above seven and a half.
std::string ResultadoResumenSiete(float Total);

// A series total as the hand record keeps it: "1" .. "7", with " y 1/2" for
// a half, "Media" for a half alone, "Se pasó" above seven and a half.
std::string ResultadoRegistroSiete(float Total);

// The seat that sang: the first, in the order of play from JugadorMano up to
// the bank, holding a series of seven and a half with no card face down; 0
// when none did.
int BuscaCantorSiete();

// A player's series of total Total (0 < Total <= 7.5) beats the bank: the
// bank went over, or holds less (a tie is the bank's).
bool GanaSerieSiete(float Total);

// What the bank pays on a winning series: its stake, twice for the singer,
// at most what the bank holds.
int PagoSerieSiete(int Jugador, int Serie);

// The change of bank for the next hand and its text: the singer takes the
// bank unless the banker also holds seven and a half; else a banker without
// funds gives it to the next seat with funds. Only while two seats or more
// have funds. Sets CambioBanca and CantoSieteYMedia; the text is empty when
// the bank stays, with its line count in Lineas.
std::string DecideCambioBanca(int& Lineas);

// From the end of the banker's play to the next hand: false when the game
// ended (FinalPartida) or stopped being in progress.
bool FinalJugadaSiete();
