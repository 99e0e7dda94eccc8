// The four French suit signs, drawn as filled shapes, and the court
// figures of the French deck.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace recursos {

// In the order of the rows of the deck picture.
enum PaloFrances { kDiamantes = 1, kCorazones = 2, kPicas = 3, kTreboles = 4 };

// The sign's outline, 100 units tall, centred on the origin.
QPainterPath FormaPalo(int palo);
// Red for diamonds and hearts, black for spades and clubs.
QColor ColorPalo(int palo);
// One sign centred on `c`, `alto` pixels tall; upside down when `girado`.
void DibujaPalo(QPainter& p, int palo, QPointF c, double alto, bool girado = false);

// The frame of a court card (11 jack, 12 queen, 13 king), in card pixels,
// and the figure drawn into it: a bust in its top half and the same bust
// turned half round in the bottom half.
inline const QRectF kMarcoFigura(19.5, 13.5, 62, 114);
void DibujaFiguraFrancesa(QPainter& p, int palo, int numero);

}  // namespace recursos
