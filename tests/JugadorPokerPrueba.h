// A Póker table for the tests of the computer player: seats with a hand, a
// level, a character and funds, the chip values set and nothing staked.
#pragma once

#include <string>

#include "betting/JugadorPoker.h"
#include "betting/RepartoFichas.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "tests/ManoPoker.h"

class JugadorPokerPrueba : public PruebaPoker<> {
 protected:
  void SetUp() override {
    PruebaPoker::SetUp();
    ReiniciaDinero();
    ReiniciaJugada();
    ReiniciaJugadorPoker();
    ValorFicha = {0, 1, 2, 5, 10, 20, 50};
    CodigoJuego = kJuegoPoker;
    LeyApertura = 14;
  }

  // Seat `jugador` in the hand with these cards, level, character and funds.
  static void Sienta(int jugador, const std::string& mano, int nivel, int caracter,
                     int fondos = 100) {
    Reparte(jugador, mano);
    NivelJuego[jugador] = nivel;
    CaracterJugador[jugador] = caracter;
    RepartirFichasJugador(jugador, fondos);
  }
};
