// Small helpers of the table's drawing: rounding to whole pixels and boxes.
#pragma once

#include "platform/Texto.h"

// The nearest whole pixel, halves to the even neighbour (230.5 gives 230).
inline int Redondea(double valor) {
  return static_cast<int>(plataforma::Round(valor));
}

// A box of the table, as BorraZona takes it.
struct Caja {
  int x = 0;
  int y = 0;
  int ancho = 0;  // the box covers x .. x + ancho, far edge included
  int alto = 0;
};
