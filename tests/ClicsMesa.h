// The user's clicks on the table window, as the tests of the betting games
// make them: on a control, a bet-panel button, a pile of seat 4's chips or
// one of its cards, each where the user sees it.
#pragma once

#include <gtest/gtest.h>

#include "betting/Apostadora.h"
#include "platform/Ventana.h"
#include "state/Dinero.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "tests/MesaPrueba.h"

namespace prueba {

inline void Mueve(int x, int y) {
  mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Mover, x, y);
}

// A move there, then a press and its release.
inline void Clic(int x, int y) {
  Mueve(x, y);
  mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Pulsar, x, y);
  mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Soltar, x, y);
}

// A click on the middle of a control of the table; a hidden one is not
// there to be pressed.
inline void PulsaEnMesa(const plataforma::Control& control) {
  ASSERT_TRUE(control.visible());
  Clic(control.x() + control.ancho() / 2, control.y() + control.alto() / 2);
}

// A click on a bet-panel button.
inline void PulsaApostadora(int boton) {
  const plataforma::Control& panel = mesa().Pic_Apostadora;
  const plataforma::Control& b = apostadora().boton(boton);
  ASSERT_TRUE(panel.visible() && b.visible()) << "botón " << boton;
  Clic(panel.x() + b.x() + 20, panel.y() + b.y() + 10);
}

// A click on the top chip of seat 4's pile of denomination k.
inline void ClicEnFicha(int k) {
  ASSERT_GT(Fichas[4][k], 0) << "ficha " << k;
  Clic(XFichas[4][k] + DesplazamientoFichaX(4, Fichas[4][k]) + 16,
       YFichas[4][k] + DesplazamientoFichaY(4, Fichas[4][k]) + 16);
}

// A click on seat 4's card k of the series shown, where no later card
// covers it.
inline void ClicEnCarta(int k) {
  const Punto punto = EnCarta(4, k);
  Clic(punto.x, punto.y);
}

}  // namespace prueba
