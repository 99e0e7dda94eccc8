// Pieces of the court figures shared by both decks: the ink and its pen,
// filled shapes, limbs, faces, crowns and ermine. Coordinates are the
// painter's own, in pixels of a 101 x 141 card.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <initializer_list>

namespace recursos {

// Dark outline colour shared by the drawings, and its round-ended pen.
inline const QColor kTinta(35, 25, 20);
QPen Trazo(double ancho = 1.0);

// Skin, brown hair and a white beard.
inline const QColor kPiel(250, 215, 180);
inline const QColor kPelo(140, 85, 30);
inline const QColor kBarba(235, 235, 230);

// A shape filled with `color` and outlined in ink `trazo` pixels wide.
void Relleno(QPainter& p, const QPainterPath& camino, QColor color, double trazo = 1.0);
// Closed shapes: a polygon through the points, an ellipse.
QPainterPath Poligono(std::initializer_list<QPointF> puntos);
QPainterPath Elipse(QPointF c, double rx, double ry);
// A limb: a thick rounded stroke from a to b (and on to c when c.x() >= 0).
void Miembro(QPainter& p, QPointF a, QPointF b, double ancho, QColor color,
             QPointF c = QPointF(-1, -1));
// A face of radius `r` looking at the viewer; bearded for a king.
void Cara(QPainter& p, QPointF c, double r, bool barba);
// A gold crown `ancho` pixels wide, 12 high, standing on `base`.
void Corona(QPainter& p, QPointF base, double ancho);
// Ermine (white with black tails) filling `zona`.
void Armino(QPainter& p, const QPainterPath& zona);

}  // namespace recursos
