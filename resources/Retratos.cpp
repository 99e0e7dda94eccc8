// Pieces of the court figures, shared by the Spanish and the French decks.
#include "resources/Retratos.h"

#include <QLinearGradient>

namespace recursos {

// Every ink outline of the figures uses this pen, so ink lines have round ends and round corners.
QPen Trazo(double ancho) {
  return QPen(kTinta, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The pen and brush stay set on the painter after the call, so later drawing that does not reset
// them inherits them.
void Relleno(QPainter& p, const QPainterPath& camino, QColor color, double trazo) {
  p.setPen(Trazo(trazo));
  p.setBrush(color);
  p.drawPath(camino);
}

// The first point opens the path with moveTo and each later point adds a straight edge;
// closeSubpath then joins the last point back to the first.
QPainterPath Poligono(std::initializer_list<QPointF> puntos) {
  QPainterPath camino;
  bool primero = true;
  for (const QPointF& punto : puntos) {
    if (primero) {
      camino.moveTo(punto);
      primero = false;
    } else {
      camino.lineTo(punto);
    }
  }
  camino.closeSubpath();
  return camino;
}

QPainterPath Elipse(QPointF c, double rx, double ry) {
  QPainterPath camino;
  camino.addEllipse(c, rx, ry);
  return camino;
}

// A limb: a thick rounded stroke from a to b (and on to c when given).
void Miembro(QPainter& p, QPointF a, QPointF b, double ancho, QColor color, QPointF c) {
  QPainterPath camino;
  camino.moveTo(a);
  camino.lineTo(b);
  // The default c of (−1, −1) fails this test, so a limb has two points unless a third with x ≥ 0
  // is given. A real point with negative x is skipped as well.
  if (c.x() >= 0) camino.lineTo(c);
  // Ink is stroked 2 pixels wider first and the colour over it, leaving 1 pixel of ink on each
  // side; with ancho 4 the ink stroke is 6 wide.
  p.setPen(QPen(kTinta, ancho + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(camino);
  p.setPen(QPen(color, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(camino);
}

// A face looking at the viewer; with a beard for the king.
void Cara(QPainter& p, QPointF c, double r, bool barba) {
  // All features scale with r: the eyes sit at ±0.38·r, the cheeks at ±0.55·r, and the mouth or
  // beard below. The face is 12% taller than it is wide.
  Relleno(p, Elipse(c, r, r * 1.12), kPiel);
  p.setPen(Qt::NoPen);
  p.setBrush(kTinta);
  p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.12), r * 0.13, r * 0.16);
  p.drawEllipse(c + QPointF(r * 0.38, -r * 0.12), r * 0.13, r * 0.16);
  p.setPen(QPen(QColor(170, 90, 60), 0.8));
  p.drawLine(c + QPointF(0, -r * 0.05), c + QPointF(-r * 0.12, r * 0.3));
  p.setBrush(QColor(240, 150, 140));
  p.setPen(Qt::NoPen);
  p.drawEllipse(c + QPointF(-r * 0.55, r * 0.3), r * 0.2, r * 0.13);
  p.drawEllipse(c + QPointF(r * 0.55, r * 0.3), r * 0.2, r * 0.13);
  if (barba) {
    QPainterPath b;
    // The beard is an outer curve from the left cheek down to the chin at 2.2·r and up to the
    // right cheek, then an inner arch back through 0.45·r below the centre, leaving the face above
    // that arch uncovered. With r = 10 the chin tip is 22 pixels below the centre, past the face's
    // bottom at 11.2.
    b.moveTo(c + QPointF(-r * 0.95, r * 0.1));
    b.cubicTo(c + QPointF(-r * 1.0, r * 1.3), c + QPointF(-r * 0.4, r * 2.1),
              c + QPointF(0, r * 2.2));
    b.cubicTo(c + QPointF(r * 0.4, r * 2.1), c + QPointF(r * 1.0, r * 1.3),
              c + QPointF(r * 0.95, r * 0.1));
    b.cubicTo(c + QPointF(r * 0.6, r * 0.7), c + QPointF(r * 0.3, r * 0.45),
              c + QPointF(0, r * 0.45));
    b.cubicTo(c + QPointF(-r * 0.3, r * 0.45), c + QPointF(-r * 0.6, r * 0.7),
              c + QPointF(-r * 0.95, r * 0.1));
    Relleno(p, b, kBarba, 0.9);
    p.setPen(QPen(QColor(150, 150, 150), 0.7));
    p.drawLine(c + QPointF(0, r * 0.9), c + QPointF(0, r * 1.8));
    p.drawLine(c + QPointF(-r * 0.4, r * 0.9), c + QPointF(-r * 0.3, r * 1.6));
    p.drawLine(c + QPointF(r * 0.4, r * 0.9), c + QPointF(r * 0.3, r * 1.6));
  } else {
    p.setPen(QPen(QColor(170, 40, 40), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r * 0.25, r * 0.6), c + QPointF(r * 0.25, r * 0.6));
  }
}

void Corona(QPainter& p, QPointF base, double ancho) {
  // w is the half-width. The outer points lean 1 pixel beyond the base and reach height 9, the
  // dips at ±w/2 reach 5, and the centre point reaches 12. With ancho 20 the outer points stand at
  // x ±11.
  const double w = ancho / 2;
  QPainterPath corona;
  corona.moveTo(base + QPointF(-w, 0));
  corona.lineTo(base + QPointF(-w - 1, -9));
  corona.lineTo(base + QPointF(-w * 0.5, -5));
  corona.lineTo(base + QPointF(0, -12));
  corona.lineTo(base + QPointF(w * 0.5, -5));
  corona.lineTo(base + QPointF(w + 1, -9));
  corona.lineTo(base + QPointF(w, 0));
  corona.closeSubpath();
  QLinearGradient oro(base + QPointF(0, -12), base);
  oro.setColorAt(0, QColor(255, 235, 120));
  oro.setColorAt(1, QColor(215, 150, 20));
  p.setPen(Trazo(0.9));
  p.setBrush(oro);
  p.drawPath(corona);
  p.setBrush(QColor(255, 235, 120));
  // The band spans from 3 pixels above the base to 0.5 below it, covering the feet of the points.
  p.drawRect(QRectF(base.x() - w, base.y() - 3, ancho, 3.5));
  p.setPen(Qt::NoPen);
  for (const QPointF& joya : {QPointF(-w - 1, -9), QPointF(0, -12), QPointF(w + 1, -9)}) {
    p.setBrush(QColor(255, 240, 170));
    p.drawEllipse(base + joya, 1.6, 1.6);
  }
  p.setBrush(QColor(210, 30, 40));
  p.drawEllipse(base + QPointF(0, -1.5), 1.4, 1.2);
  p.setBrush(QColor(40, 110, 210));
  p.drawEllipse(base + QPointF(-w * 0.6, -1.5), 1.2, 1.1);
  p.drawEllipse(base + QPointF(w * 0.6, -1.5), 1.2, 1.1);
}

// Ermine: white with black tails.
void Armino(QPainter& p, const QPainterPath& zona) {
  Relleno(p, zona, QColor(250, 250, 245), 0.9);
  // save and restore limit the clip to the tails; the outline from Relleno was drawn before the
  // clip was set, so it is not cut.
  p.save();
  p.setClipPath(zona);
  p.setPen(Qt::NoPen);
  p.setBrush(kTinta);
  const QRectF caja = zona.boundingRect();
  for (double y = caja.top() + 1.5; y < caja.bottom(); y += 4) {
    // Tails are placed every 4 pixels both ways. Rows where int(y) % 8 is under 4 start 1 pixel in
    // and the others start 3 pixels in, so alternate rows are staggered by 2. Example: y = 1.5
    // gives 1 and starts at +1; y = 5.5 gives 5 and starts at +3.
    for (double x = caja.left() + (static_cast<int>(y) % 8 < 4 ? 1 : 3); x < caja.right(); x += 4) {
      p.drawEllipse(QPointF(x, y), 0.6, 1.1);
    }
  }
  p.restore();
}

}  // namespace recursos
