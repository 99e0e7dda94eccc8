// A Póker table in the middle of a hand, with every seat's cards in its own
// orientation (one hand face down, raised and half-covered cards among the
// others), the stock, the discard pile, the pot and every seat's chips, the
// names and a label per seat; and the full redraw of it. For the picture
// test, the screenshot and the benchmarks. The table must be laid out and
// given its pictures first.
#pragma once

#include <string>

#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Cartas.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "tests/ImagenesPrueba.h"

namespace prueba {

// The card seat p holds in slot k of the full table.
inline int PaloMesa(int p, int k) {
  return (p + k) % 4 + 1;
}
inline int NumeroMesa(int p, int k) {
  return (3 * p + 2 * k) % 13 + 1;
}

inline void PreparaMesaCompleta() {
  CodigoJuego = kJuegoPoker;
  BarajaFrancesa();
  Fase = 3;
  NumeroMano = 7;
  ManoEnCurso = true;
  JugadorActual = 4;
  Orientacion = {1, 2, 3, 4, 1};
  ValorFicha = {0, 1, 2, 5, 10, 20, 50};
  const char* const nombres[5] = {"", "Lucía", "Bartolomé", "Eva", "Tú"};
  const char* const etiquetas[5] = {"", "Pareja", "Pasa", "Color", "Trío de Reyes"};
  const Color colores[5] = {0, kColorTextoBlanco, kColorTextoCian, kColorTextoBlanco,
                            kColorTextoVerde};
  Cartas = {};
  NumCartas = {};
  for (int p = 1; p <= 4; ++p) {
    Nombres[p] = nombres[p];
    EstadoJugador[p] = 1;
    NumSeries[p] = 1;
    NumCartas[p][1] = 5;
    for (int k = 1; k <= 5; ++k) {
      Cartas[p][1][k] = {0, PaloMesa(p, k), NumeroMesa(p, k), p == 2 ? kCaraDorso : kCaraVista, 2,
                         0};
    }
    TextoMano[p][1] = etiquetas[p];
    ColorTextoMano[p][1] = colores[p];
    ParpadeoTextoMano[p][1] = 0;
  }
  Cartas[3][1][2][kCampoMarca] = 1;   // raised
  Cartas[4][1][4][kCampoMarca] = 1;   // marked for discard
  Cartas[4][1][5][kCampoTapada] = 1;  // half covered
  SerieActual = SerieEnJuego = 1;
  Fichas = {};
  Fichas[0] = {0, 2, 3, 4, 2, 1, 0};
  Fichas[1] = {0, 5, 2, 3, 1, 2, 1};
  Fichas[2] = {0, 1, 4, 0, 3, 0, 2};
  Fichas[3] = {0, 7, 0, 2, 2, 1, 0};
  Fichas[4] = {0, 3, 3, 3, 3, 3, 3};
  MazoX = CentroMesaX - 160;
  MazoY = CentroMesaY - 70;
  NumBarajas = 1;
  CartasRestantes = 27;
  NumDescartes = 5;
}

// Everything drawn anew: names, hands with their labels, the stock, the
// discard pile and the chips.
inline void DibujaMesaCompleta() {
  mesa().superficie().rellena(kVerdeMesa);
  DibujaNombres();
  for (int p = 1; p <= 4; ++p) DibujaMano(p);
  DibujaMazo(MazoX, MazoY, CartasRestantes);
  DibujaMazo(DescartesX, DescartesY, NumDescartes);
  for (int p = 0; p <= 4; ++p) DibujaFichasJugador(p);
}

}  // namespace prueba
