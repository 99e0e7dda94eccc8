// The game of the trick games, hand after hand, each hand trick after trick
// and each trick turn after turn, until a seat (or a pair) has won
// LimitePartida hands. Tute and Brisca play it with their own card choice,
// their hints and the few rules one of them has and the other has not.
#pragma once

// What sets one trick game apart in the shared loop.
struct JuegoDeBazas {
  // The card choice of JugadorActual: OrdenEleccion and CartaElegida.
  void (*EligeCarta)() = nullptr;
  // The hint for the user's turn from Azar and NumeroCambio; kSinSugerencia
  // for none.
  int (*Sugerencia)(float Azar, int Cambio) = nullptr;
  // Whether the end-game search runs at a trick whose leader holds `cartas`.
  bool (*BuscaAlSalir)(int cartas) = nullptr;
  bool cantes = false;         // the Tute at the deal and the cantes after a trick
  bool obligaciones = false;   // the rule of obligation once the talon is spent
  bool diezDeUltimas = false;  // the hand's last trick is worth 10 more
};

constexpr int kSinSugerencia = -1;

// Plays the game in progress to its end, or until PartidaEnCurso clears.
void JuegaPartidaDeBazas(const JuegoDeBazas& Juego);

// The seats as they can be played: the active seats counted (all four when
// fewer than two are active), pairs only with four, and a first starter that
// plays. The deck is set up again when the count changes.
void AjustaAsientosBazas();
