// Random Póker betting turns for the property test and the measurements of
// the computer player: two to four seats in the hand with different cards,
// levels, characters, funds (some all in), stakes within the hand limit, the
// ranges assumed from their draws, either betting round, and the seat to
// play. Everything is drawn from the platform's seeded generator.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "betting/JugadorPoker.h"
#include "betting/Recuento.h"
#include "betting/RepartoFichas.h"
#include "platform/Reloj.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"

struct MesaPoker {
  int cartas = 52;  // the deck without its jokers
  int comodines = 0;
  int fase = 3;
  int maxima = 100;
  int ley = 14;
  int aIgualar = 0;
  float azar = 0;
  bool tutor = false;
  int jugador = 1;
  std::array<std::array<Naipe, 6>, 5> manos = {};  // seat x slot 1..5; none: out of the hand
  std::array<int, 5> fondos = {};
  std::array<int, 5> nivel = {};
  std::array<int, 5> caracter = {};
  std::array<int, 5> ante = {};
  std::array<int, 5> ronda1 = {};
  std::array<int, 5> ronda2 = {};
  std::array<int, 5> supuestaMin = {};
  std::array<int, 5> supuestaMax = {};
};

// A whole number 0..n-1.
inline int AzarHasta(int n) {
  if (n <= 1) return 0;
  return std::min(n - 1, static_cast<int>(plataforma::Aleatorio() * static_cast<float>(n)));
}

// Draws a turn with `jugadores` seats in the hand; with `variaBaraja` the deck
// is one of the full and short decks with 0 to 2 jokers, otherwise the full
// deck with one joker. Leaves that deck set up.
inline MesaPoker MesaPokerAzar(int jugadores, bool variaBaraja) {
  static constexpr std::array<std::array<int, 2>, 8> kBarajas = {
      {{52, 0}, {52, 1}, {52, 2}, {48, 0}, {44, 1}, {40, 0}, {36, 2}, {32, 1}}};
  MesaPoker m;
  const auto baraja =
      variaBaraja ? kBarajas[static_cast<std::size_t>(AzarHasta(8))] : std::array<int, 2>{52, 1};
  m.cartas = baraja[0];
  m.comodines = baraja[1];
  PreparaBarajaPoker(m.cartas, m.comodines);
  std::vector<Naipe> mazo = CartasDeLaBaraja();
  for (std::size_t i = mazo.size() - 1; i > 0; --i) {
    std::swap(mazo[i], mazo[static_cast<std::size_t>(AzarHasta(static_cast<int>(i) + 1))]);
  }

  std::array<bool, 5> enMano = {};
  for (int puestos = 0; puestos < jugadores;) {
    const auto q = static_cast<std::size_t>(1 + AzarHasta(4));
    if (!enMano[q]) {
      enMano[q] = true;
      ++puestos;
    }
  }
  do {
    m.jugador = 1 + AzarHasta(4);
  } while (!enMano[static_cast<std::size_t>(m.jugador)]);

  static constexpr std::array<int, 7> kMaximas = {10, 25, 50, 100, 200, 500, 995};
  m.maxima = kMaximas[static_cast<std::size_t>(AzarHasta(7))];
  m.fase = AzarHasta(2) == 0 ? 3 : 5;
  m.ley = AzarHasta(2) == 0 ? 14 : 1 + AzarHasta(13);
  m.azar = plataforma::Aleatorio();
  m.tutor = AzarHasta(10) == 0;
  const int ante = 1 + AzarHasta(std::min(10, m.maxima));
  const int primera = m.fase == 5 ? AzarHasta(m.maxima - ante + 1) : 0;
  const int apuesta = AzarHasta(3) == 0 ? 0 : 1 + AzarHasta(m.maxima - ante - primera);

  std::size_t siguiente = 0;
  for (std::size_t q = 1; q <= 4; ++q) {
    if (!enMano[q]) continue;
    for (std::size_t slot = 1; slot <= 5; ++slot) m.manos[q][slot] = mazo[siguiente++];
    m.nivel[q] = AzarHasta(101);
    m.caracter[q] = 1 + AzarHasta(3);
    m.ante[q] = ante;
    m.ronda1[q] = primera;
    // Some seats went all in below the bet; the seat to play has funds.
    const bool corto = AzarHasta(4) == 0 && static_cast<int>(q) != m.jugador;
    const int ronda = corto || AzarHasta(3) == 0 ? AzarHasta(apuesta + 1) : apuesta;
    if (m.fase == 3) {
      m.ronda1[q] = ronda;
    } else {
      m.ronda2[q] = ronda;
    }
    m.fondos[q] = corto ? 0 : 1 + AzarHasta(400);
    static constexpr std::array<int, 6> kCambios = {0, 1, 2, 3, 4, 5};
    const int cambiadas = kCambios[static_cast<std::size_t>(AzarHasta(6))];
    const std::array<int, 6> minimos = {JugFiguras, JugProyectoEscalera, JugTrio,
                                        JugPareja,  JugCartaMayor,       0};
    const std::array<int, 6> maximos = {JugFiguras, JugEscalera, JugPoker, JugTrio, JugPareja, 0};
    m.supuestaMin[q] = minimos[static_cast<std::size_t>(cambiadas)];
    m.supuestaMax[q] = maximos[static_cast<std::size_t>(cambiadas)];
  }
  // The bet to match is the highest stake of the round.
  const auto& fila = m.fase == 3 ? m.ronda1 : m.ronda2;
  m.aIgualar = *std::max_element(fila.begin(), fila.end());
  return m;
}

// Puts the turn on the table (the deck must be the one it was drawn for).
inline void PonMesaPoker(const MesaPoker& m) {
  for (int q = 1; q <= 4; ++q) {
    const auto i = static_cast<std::size_t>(q);
    const bool enMano = m.manos[i][1].palo != 0;
    for (int slot = 1; slot <= 5; ++slot) {
      Cartas[q][1][slot][kCampoPalo] = m.manos[i][static_cast<std::size_t>(slot)].palo;
      Cartas[q][1][slot][kCampoNumero] = m.manos[i][static_cast<std::size_t>(slot)].numero;
    }
    NumCartas[q][1] = enMano ? 5 : 0;
    RepartirFichasJugador(q, m.fondos[i]);
    NivelJuego[q] = m.nivel[i];
    CaracterJugador[q] = m.caracter[i];
    Apuestas[q][1][2] = m.ante[i];
    Apuestas[q][1][3] = m.ronda1[i];
    Apuestas[q][1][5] = m.ronda2[i];
    JugadaSupuestaMin[q] = m.supuestaMin[i];
    JugadaSupuestaMax[q] = m.supuestaMax[i];
  }
  Fase = m.fase;
  ApuestaMaxima = m.maxima;
  LeyApertura = m.ley;
  ApuestaAIgualar = m.aIgualar;
  Azar = m.azar;
  ModoTutor = m.tutor;
  JugadorActual = m.jugador;
  SerieActual = 1;
}
