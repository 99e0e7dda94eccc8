// Hands of Póker written as text for the tests: each card is its number (A, 2
// .. 9, T, J, Q, K) and its suit (1..4), and a joker is *1 (91) or *2 (92):
// "K1 K2 K3 A1 Q4", "71 72 *1 K3 34".
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

#include "betting/Evaluador.h"
#include "betting/Recuento.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Tablas.h"

inline Naipe NaipeDeTexto(const std::string& texto) {
  if (texto.size() != 2) throw std::invalid_argument("carta: " + texto);
  if (texto[0] == '*') return {kPaloComodin, 90 + (texto[1] - '0')};
  const std::string numeros = "A23456789TJQK";
  const auto numero = numeros.find(texto[0]);
  if (numero == std::string::npos || texto[1] < '1' || texto[1] > '4') {
    throw std::invalid_argument("carta: " + texto);
  }
  return {texto[1] - '0', static_cast<int>(numero) + 1};
}

// Deals the five cards to series 1 of the seat.
inline void Reparte(int jugador, const std::string& mano) {
  std::istringstream lector(mano);
  std::string carta;
  int slot = 0;
  while (lector >> carta) {
    const Naipe naipe = NaipeDeTexto(carta);
    ++slot;
    Cartas[jugador][1][slot][kCampoPalo] = naipe.palo;
    Cartas[jugador][1][slot][kCampoNumero] = naipe.numero;
  }
  if (slot != 5) throw std::invalid_argument("mano de " + std::to_string(slot) + " cartas");
  NumCartas[jugador][1] = 5;
}

// The text of a card as the hands above write it.
inline std::string TextoDeNaipe(int palo, int numero) {
  if (palo == kPaloComodin) return "*" + std::to_string(numero - 90);
  const std::string numeros = "?A23456789TJQK";
  return std::string(
             1, numero >= 1 && numero <= 13 ? numeros[static_cast<std::size_t>(numero)] : '?') +
         std::to_string(palo);
}

// The draw outcomes of the deck in use as the game has them: read from the
// file that the build places in the program folder.
inline void LeeFrecuenciasDelPrograma() {
  const std::string carpeta = CarpetaTrabajo;
  CarpetaTrabajo = NAIPERAS_CARPETA_PROGRAMA;
  LeeFrecuenciasDescarte();
  CarpetaTrabajo = carpeta;
}

// A clean state with the constant tables, for the tests of the Póker
// evaluator; the deck is set up by each test.
template <class Base = testing::Test>
class PruebaPoker : public Base {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    ReiniciaConfiguracion();
    ReiniciaBaraja();
    ReiniciaEvaluador();
    LlenaTablasFijas();
  }
  void TearDown() override { ReiniciaTablas(); }

  // Deals the hand to the seat in that deck and evaluates it.
  static void Evalua(int jugador, int cartas, int comodines, const std::string& mano) {
    PreparaBarajaPoker(cartas, comodines);
    Reparte(jugador, mano);
    EvaluaJugada(jugador);
  }
};
