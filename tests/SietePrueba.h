// A Siete y media table for the tests: the Spanish deck set up, seats with
// series written as short texts, funds and stock laid out by hand.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "betting/JugadorSiete.h"
#include "betting/ManoApuestas.h"
#include "betting/RepartoFichas.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "tests/MesaPrueba.h"

namespace prueba {

class SietePrueba : public MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    BarajaEspanola();
    PonImagenes();
    CodigoJuego = kJuegoSieteYMedia;
    ASSERT_TRUE(PreparaBaraja());
    ReiniciaJugadorSiete();
    ReiniciaManoApuestas();
    ApuestasAnteJugador = true;
    RestoInicial = 100;
    ApuestaMaxima = 20;
    JugadorBanca = 2;
    JugadorActual = 1;
    SerieActual = SerieEnJuego = 1;
    Cartas = {};
    NumCartas = {};
    Apuestas = {};
    Mazo = {};
    SiguienteCarta = 1;
    CartasRestantes = 0;
    for (int p = 1; p <= 4; ++p) {
      NumSeries[p] = 1;
      NivelJuego[p] = 50;
      CaracterJugador[p] = kMedio;
      RepartirFichasJugador(p, 500);
    }
  }
  void TearDown() override {
    ReiniciaBaraja();
    MesaPrueba::TearDown();
  }

  // The number a card text names: "1".."7", "S" Sota, "C" Caballo, "R" Rey.
  static int Numero(char c) {
    switch (c) {
      case 'S':
        return 10;
      case 'C':
        return 11;
      case 'R':
        return 12;
      default:
        return c - '0';
    }
  }

  // Series `serie` of the seat holds the cards of `texto`, blank-separated,
  // each a number and, for the card dealt face down, a '*' after it ("7* S").
  // The suits go round so that no two cards of one series repeat.
  static void Pon(int jugador, int serie, const std::string& texto) {
    std::istringstream in(texto);
    std::string c;
    int k = 0;
    Cartas[jugador][serie] = {};
    while (in >> c) {
      ++k;
      auto& carta = Cartas[jugador][serie][k];
      carta[kCampoPalo] = (k - 1) % 4 + 1;
      carta[kCampoNumero] = Numero(c[0]);
      carta[kCampoCara] = kCaraVista;
      carta[kCampoTapada] = c.size() > 1 && c[1] == '*' ? 1 : 0;
    }
    NumCartas[jugador][serie] = k;
    if (NumSeries[jugador] < serie) NumSeries[jugador] = serie;
  }

  // The stock holds exactly these numbers (suit Oros unless given), the next
  // first.
  static void PonMazo(const std::vector<int>& numeros, int desde = 1) {
    Mazo = {};
    SiguienteCarta = desde;
    CartasRestantes = static_cast<int>(numeros.size());
    for (std::size_t i = 0; i < numeros.size(); ++i) {
      Mazo[desde + static_cast<int>(i)][1] = static_cast<int>(i) % 4 + 1;
      Mazo[desde + static_cast<int>(i)][2] = numeros[i];
    }
  }
};

}  // namespace prueba
