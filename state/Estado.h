// The program-wide game state shared by the six games: seats, the cards each
// seat holds and those in sight, the stock and the discard pile, the deck in
// use, and how far the game and the hand have come. It lives for the whole
// run; every part of the program reads and writes it directly and there is
// no other copy.
//
// Indices follow the state's own bounds: a seat table has elements 0..4 (0 is
// the pot where a game has one, otherwise unused), and so on. Booleans are
// bool here; the files store them as -1 and 0.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "state/Tabla.h"

// Game codes (CodigoJuego); they also name each game's files ("NPX" + "01"...).
constexpr int kJuegoPoker = 1;
constexpr int kJuegoBlackJack = 31;
constexpr int kJuegoTute = 51;
constexpr int kJuegoBrisca = 58;
constexpr int kJuegoSieteYMedia = 65;
constexpr int kJuegoCinquillo = 70;

// The six games, each with its settings file and its history file.
inline constexpr std::array<int, 6> kCodigosJuego = {
    kJuegoPoker, kJuegoBlackJack, kJuegoTute, kJuegoBrisca, kJuegoSieteYMedia, kJuegoCinquillo};

// `codigo` is one of the six games.
inline bool EsCodigoJuego(int codigo) {
  return std::find(kCodigosJuego.begin(), kCodigosJuego.end(), codigo) != kCodigosJuego.end();
}

// The kinds of the active game (CodigoJuego):
bool EsJuegoDeApuestas();  // played with chips: Póker, Black Jack and Siete y media
bool EsJuegoDeBanca();     // played against a banker: Black Jack and Siete y media
bool EsJuegoDeBazas();     // played in tricks: Tute and Brisca
bool EsJuegoDeManos();     // won by hands: Tute, Brisca and Cinquillo
bool EsBlackJack();

// Fields of a card in Cartas(seat, series, slot, field).
constexpr int kCampoPalo = 1;    // suit 1..4, 5 joker, 0 empty slot
constexpr int kCampoNumero = 2;  // 1..13, 91 or 92 for a joker
constexpr int kCampoCara = 3;    // 1 back shown, 2 face shown
constexpr int kCampoMarca = 4;   // 1 raised (discard mark or blink), other values not
constexpr int kCampoTapada = 5;  // 1 dealt half covered
constexpr int kPaloComodin = 5;
constexpr int kCaraDorso = 1;
constexpr int kCaraVista = 2;

// Characters of a seat (CaracterJugador).
constexpr int kConservador = 1;
constexpr int kMedio = 2;
constexpr int kAgresivo = 3;

// ---------------------------------------------------------------- seats
extern Tabla<std::string, 5> Nombres;    // seat name ("Jugador1".., the Black Jack bank "Banca")
extern Tabla<int, 5> EstadoJugador;      // 1 Activado (plays), 2 Desactivado (sits out)
extern Tabla<int, 5> VisibilidadCartas;  // 1 Ocultas (dealt face down), 2 Visibles
extern Tabla<int, 5> ControlJuego;       // 1 Automático (computer), 2 Manual (user)
extern Tabla<int, 5> CaracterJugador;    // 1 Conservador, 2 Medio, 3 Agresivo
extern Tabla<int, 5> NivelJuego;         // playing level 0..100
extern Tabla<int, 5> Companero;          // partner in pairs play: 1 and 3, 2 and 4
extern Tabla<int, 5> Orientacion;  // drawing orientation 1..4 (seat 0 and 4: 1, 1: 2, 2: 3, 3: 4)
extern int NumJugadores;           // active seats, 2..4
extern int SentidoJuego;           // turn direction setting: 1 "Directo", 2 "Inverso"
extern int PasoSentido;            // +1 with "Directo" (1, 2, 3, 4, 1...), -1 with "Inverso"

// ---------------------------------------------------------------- cards held
extern Tabla<int, 5, 5, 55, 6> Cartas;  // seat 0..4, series 0..4, slot 0..54, field 0..5
extern Tabla<int, 5, 5> NumCartas;      // cards in each series of each seat; 0 = out of the hand
extern Tabla<int, 5> NumSeries;         // series each seat plays this hand, 1..4
extern int SerieEnJuego;                // series the game is playing or betting, 1..4
extern int SerieActual;                 // series shown and handled for the current seat, 1..4
extern int MaxCartasMano;               // most cards one series can hold in the current game
extern Tabla<bool, 5, 5> SePaso;        // seat x series: the series went bust (banking games)
extern Tabla<int, 5, 14> CartasVistas;  // suit x number: seat that played or shows it, 0 none

// ---------------------------------------------------------------- stock and discards
extern Tabla<int, 313, 3> Mazo;      // position 0..312 x field (1 suit, 2 number): card drawn k-th
extern int SiguienteCarta;           // position of the next card to draw
extern int CartasRestantes;          // cards left in the stock
extern Tabla<int, 55, 3> Descartes;  // Póker discard pile in discarding order, 1..NumDescartes
extern int NumDescartes;             // size of the discard pile
extern int MazoX;                    // where the stock is drawn (pixels)
extern int MazoY;
extern int DescartesX;  // where the discard pile is drawn (pixels)
extern int DescartesY;

// ---------------------------------------------------------------- the deck in use
extern int TipoBaraja;                  // 1 Spanish, 2 French
extern int NumerosImagen;               // numbers per suit in the deck picture: 12 or 13
extern Tabla<bool, 14> NumeroEnBaraja;  // number 0..13 is in play
extern int NumBarajas;                  // decks in the stock: 6 in Black Jack, else 1
extern int NumComodines;                // jokers in the deck, 0..2
extern int CartasSinComodin;            // cards of the deck without its jokers
extern int TotalCartas;                 // CartasSinComodin + NumComodines, up to 312
extern int CartasReparto;               // cards dealt to each seat
extern int CartasPorVuelta;             // cards given to a seat in one pass of the deal
extern Tabla<double, 14> ValorCarta;    // point value per number, four fractional digits

// ---------------------------------------------------------------- game and hand
extern int CodigoJuego;      // active game: 1, 31, 51, 58, 65 or 70 (kJuego...)
extern bool PartidaEnCurso;  // a game is being played; drivers and their waits end when it clears
extern bool ManoEnCurso;     // a hand is being played
extern int NumeroMano;       // current hand of the game, 1 = first; 0 before the first
extern int JugadorMano;      // seat that starts the hand
extern int JugadorActual;    // seat whose turn it is
extern int JugadorBanca;     // banker seat (Black Jack always 2, Siete y media)
extern int JugadoresEnMano;  // seats taking part in the hand
extern int Fase;             // phase of the hand 1..5; also the stake row of the betting games
extern int GanadorMano;      // winner of the hand: seat, or pair 1..2 in pairs play
extern int GanadorPartida;   // winner of the game: seat, or pair 1..2 in pairs play
extern bool ArrastraCarta;   // a card of a hand is being dragged on the table

// ---------------------------------------------------------------- results of the hand operations
extern int PosicionEncontrada;  // slot found by TieneCarta, 0 = not found
extern bool ManoBlanda;         // ValorMano counted an As as 11 (Black Jack)
extern bool ManoDura;           // ValorMano counted every As as 1 (Black Jack)

// Erases everything above (tests start from a clean table).
void ReiniciaEstado();
