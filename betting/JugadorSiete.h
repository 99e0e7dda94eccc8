// The Siete y media computer player and the change of a first-card Cuatro.
// The decision reads the table as the seat to play (JugadorActual) sees it,
// its level (NivelJuego, 100 while ModoTutor is set), its character
// (CaracterJugador) and the turn's random number (Azar), and only leaves its
// answers in the state below, in ApuestaDecidida and in the decision flags of
// state/Jugada.h: the same table and Azar always give the same answer.
#pragma once

extern bool Farol;           // the seat bluffs this turn: bets half as much again and stands
extern bool MantieneCuatro;  // the seat keeps its first-card Cuatro this turn
extern int NumeroAux;        // number of the first card the last bet was decided on, figures as 8

// The seat's money kept out of risk by its character: RestoInicial x 1.2
// (Conservador), x 0.8 (Medio), x 0.5 (Agresivo), rounded halves to even.
int ReservaSiete(int Caracter);

// The seat's series holds a card dealt face down (half covered), whose value
// the other seats do not see.
bool TieneCartaTapada(int Jugador, int Serie);

// The series holds seven and a half with every card face up: it sings, and
// its seat stands.
bool SerieCantada(int Jugador, int Serie);

// Some series of a seat 1..4 totals seven and a half with no card face down:
// a seven and a half that shows on the table.
bool SieteYMediaVisible();

// The decision for series SerieActual of JugadorActual. In the bets (Fase 2,
// a player) ApuestaDecidida, and Farol and MantieneCuatro set (never
// cleared: the driver clears them once per turn). In the play (Fase 4) a
// player's DecidePlantarse, DecideDescubrir and DecideAbrir, or the banker's
// DecidePlantarse from what it judges the players hold. A seat that sees
// the stock's next card does so only while the stock holds one. Rebuilds
// CartasVistas; gives back the seat's level after a Tutor's call.
void DecideJugadaSiete();

// Whether the change of a Cuatro can bring anything else: the stock holds a
// card that is no Cuatro among those the change may draw.
bool CambioCuatroUtil();

// The stock position the change draws from for a random number 0 <= r < 1:
// away from the next two cards and the last one while the stock holds 3
// cards or more, otherwise any card left alike. Inside the stock always; 0
// for an empty stock.
int PosicionCambioCuatro(float r);

// Changes the first card (a Cuatro) of series SerieActual of JugadorActual
// for a card drawn from the stock, where the Cuatro goes: the stock keeps
// its size and its next card. Two flights; the seat decides again; the offer
// (CambioCuatroPosible) ends, with the pointer back to the default, unless
// the new card is a Cuatro again and the change can still bring another
// card. Nothing happens, and the offer ends, when there is no Cuatro to
// change or nothing to change it for.
void CambiaCuatro();

// Erases the state above.
void ReiniciaJugadorSiete();
