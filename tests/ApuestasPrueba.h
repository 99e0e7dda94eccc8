// What the tests of stakes and the bet panel share: the test table with the
// messages recorded instead of shown, and a betting turn of seat 4.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/RepartoFichas.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Mensajes.h"
#include "tests/MesaPrueba.h"

namespace prueba {

struct Mensaje {
  std::string titulo;
  std::string texto;
  int lineas = 0;
  int botones = 0;
};

class ApuestasPrueba : public MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    DesviaMensajes(
        [this](const std::string& titulo, const std::string& texto, int lineas, int botones) {
          mensajes.push_back({titulo, texto, lineas, botones});
          return BotonMensaje::Salir;
        });
  }
  void TearDown() override {
    DesviaMensajes({});
    MesaPrueba::TearDown();
  }

  // Seat 4 bets in `juego` in Fase `fase` with `fondos` in hand; every other
  // seat holds 500, every seat holds cards, the maximum is 100, nobody has
  // bet, no pot was carried from an earlier hand and the Siete y media bank is
  // seat 2.
  static void Juego(int juego, int fase, int fondos = 500) {
    CodigoJuego = juego;
    ApuestasAnteJugador = juego != kJuegoPoker;
    Fase = fase;
    SerieActual = 1;
    ApuestaMaxima = 100;
    ApuestaAIgualar = 0;
    ApuestaEnCurso = 0;
    JugadorActual = 4;
    JugadorBanca = 2;
    Apuestas = {};
    ApuestaArrastrada = {};
    FichasApostadas = {};
    Fichas = {};
    for (int p = 1; p <= 4; ++p) {
      NumCartas[p][1] = juego == kJuegoBlackJack ? 2 : 5;
      RepartirFichasJugador(p, p == 4 ? fondos : 500);
    }
  }

  std::vector<Mensaje> mensajes;
};

}  // namespace prueba
