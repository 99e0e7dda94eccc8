// The four Spanish suit signs and the court figures, drawn by code.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

#include "resources/Retratos.h"

namespace recursos {

enum PaloEspanol { kOros = 1, kCopas = 2, kEspadas = 3, kBastos = 4 };

// One sign centred on `c`, `alto` pixels long, turned `grados` clockwise.
void DibujaOro(QPainter& p, QPointF c, double alto);
void DibujaCopa(QPainter& p, QPointF c, double alto, double grados = 0);
void DibujaEspada(QPainter& p, QPointF c, double alto, double grados = 0);
void DibujaBasto(QPainter& p, QPointF c, double alto, double grados = 0);
void DibujaSignoPalo(QPainter& p, int palo, QPointF c, double alto, double grados = 0);

// The figures: 10 Sota, 11 Caballo, 12 Rey, drawn into a box of 62 x 124
// pixels whose top-left corner is the painter's origin.
void DibujaFigura(QPainter& p, int palo, int numero);

}  // namespace recursos
