// The Spanish suit signs: the coin (oros), the cup (copas), the sword
// (espadas) and the club (bastos), each drawn in a unit box and scaled.
#include "resources/PalosEspanoles.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace recursos {

namespace {

// Moves the painter so that a drawing in units of a 100-unit-long sign,
// centred on the origin, lands centred on `c` with length `alto`.
void Coloca(QPainter& p, QPointF c, double alto, double grados) {
  // Order matters here: translate, then rotate, then scale. Later coordinates are scaled by
  // alto/100 and turned about c, while c itself stays in the caller's units. With alto 40 and
  // grados 0, the point (0, -50) lands 20 units above c. Coloca does not save the painter, so each
  // caller wraps it in save and restore.
  p.translate(c);
  p.rotate(grados);
  p.scale(alto / 100.0, alto / 100.0);
}

}  // namespace

// The coin is round, so it takes no angle and Coloca gets 0. Signs under 17 tall get wider outline
// values and a larger red centre. From 20 up, an inner ring and a sun are added; between 17 and
// 20, neither applies.
void DibujaOro(QPainter& p, QPointF c, double alto) {
  p.save();
  Coloca(p, c, alto, 0);
  QRadialGradient oro(QPointF(-18, -20), 70);
  oro.setColorAt(0, QColor(255, 240, 140));
  oro.setColorAt(0.55, QColor(245, 195, 45));
  oro.setColorAt(1, QColor(195, 120, 10));
  p.setPen(Trazo(alto < 17 ? 9 : 4));
  p.setBrush(oro);
  p.drawEllipse(QPointF(0, 0), 48, 48);
  if (alto >= 20) {
    p.setPen(QPen(QColor(170, 100, 10), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 38, 38);
    // The sun in the middle of the coin.
    p.setPen(QPen(QColor(200, 40, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, one every 30 degrees (pi/6), from radius 17 to 30, so they start just outside
    // the red centre of radius 14.
    for (int i = 0; i < 12; ++i) {
      const double a = i * M_PI / 6;
      p.drawLine(QPointF(17 * std::cos(a), 17 * std::sin(a)),
                 QPointF(30 * std::cos(a), 30 * std::sin(a)));
    }
  }
  p.setPen(Trazo(alto < 17 ? 6 : 3));
  p.setBrush(QColor(215, 45, 35));
  p.drawEllipse(QPointF(0, 0), alto < 17 ? 18 : 14, alto < 17 ? 18 : 14);
  p.restore();
}

// Drawn from the rim at y -44 down to the blue base ending at 49, within the 100-unit length
// Coloca expects. Later shapes cover earlier ones: the rim ellipse sits over the bowl's top edge,
// and the foot covers the stem's lower end.
void DibujaCopa(QPainter& p, QPointF c, double alto, double grados) {
  p.save();
  Coloca(p, c, alto, grados);
  const double trazo = alto < 17 ? 7 : 3;
  QLinearGradient oro(-30, 0, 30, 0);
  oro.setColorAt(0, QColor(200, 130, 15));
  oro.setColorAt(0.35, QColor(255, 230, 110));
  oro.setColorAt(1, QColor(210, 140, 20));
  // The bowl.
  QPainterPath copa;
  copa.moveTo(-30, -44);
  copa.cubicTo(-30, -16, -16, -6, -6, -4);
  copa.lineTo(6, -4);
  copa.cubicTo(16, -6, 30, -16, 30, -44);
  copa.closeSubpath();
  p.setPen(Trazo(trazo));
  p.setBrush(oro);
  p.drawPath(copa);
  p.setBrush(QColor(250, 225, 120));
  p.drawEllipse(QPointF(0, -44), 30, 7);
  if (alto >= 20) {
    p.setPen(QPen(QColor(200, 35, 35), 6));
    p.drawLine(QPointF(-27, -28), QPointF(27, -28));
  }
  // Knot, stem and foot.
  p.setPen(Trazo(trazo));
  p.setBrush(QColor(210, 40, 35));
  p.drawEllipse(QPointF(0, 2), 11, 6);
  p.setBrush(oro);
  // The stem runs to 27 and the foot starts at 26, so their one-unit overlap leaves no gap.
  p.drawRect(QRectF(-4.5, 7, 9, 20));
  QPainterPath pie;
  pie.moveTo(-4.5, 26);
  pie.cubicTo(-8, 36, -22, 40, -24, 46);
  pie.lineTo(24, 46);
  pie.cubicTo(22, 40, 8, 36, 4.5, 26);
  pie.closeSubpath();
  p.drawPath(pie);
  p.setBrush(QColor(40, 80, 190));
  p.drawRect(QRectF(-24, 44, 48, 5));
  p.restore();
}

// Spans the full 100 units, from the blade tip at -50 to the pommel circle reaching 50. The guard
// is drawn after the blade and overlaps its base from 14 to 16, hiding the blade's flat end.
void DibujaEspada(QPainter& p, QPointF c, double alto, double grados) {
  p.save();
  Coloca(p, c, alto, grados);
  const double trazo = alto < 17 ? 7 : 3;
  QLinearGradient acero(-6, 0, 6, 0);
  acero.setColorAt(0, QColor(120, 150, 205));
  acero.setColorAt(0.45, QColor(225, 235, 250));
  acero.setColorAt(1, QColor(90, 120, 185));
  QPainterPath hoja;
  hoja.moveTo(0, -50);
  hoja.lineTo(6.5, -38);
  hoja.lineTo(6.5, 16);
  hoja.lineTo(-6.5, 16);
  hoja.lineTo(-6.5, -38);
  hoja.closeSubpath();
  p.setPen(Trazo(trazo));
  p.setBrush(acero);
  p.drawPath(hoja);
  if (alto >= 20) {
    p.setPen(QPen(QColor(90, 115, 170), 1.6));
    p.drawLine(QPointF(0, -36), QPointF(0, 13));
  }
  // The cross guard with curled ends, the grip and the pommel.
  QPainterPath guarda;
  guarda.moveTo(-20, 14);
  guarda.cubicTo(-24, 14, -25, 22, -19, 22);
  guarda.lineTo(19, 22);
  guarda.cubicTo(25, 22, 24, 14, 20, 14);
  guarda.closeSubpath();
  p.setPen(Trazo(trazo));
  p.setBrush(QColor(245, 195, 45));
  p.drawPath(guarda);
  p.setBrush(QColor(190, 35, 35));
  p.drawRect(QRectF(-4, 22, 8, 18));
  if (alto >= 20) {
    p.setPen(QPen(QColor(120, 15, 15), 1.5));
    // Grip wrap: slanted lines at y 26, 30, 34 and 38, each dropping 2 units across the 8-unit
    // grip.
    for (int y = 26; y < 40; y += 4) p.drawLine(QPointF(-4, y), QPointF(4, y + 2));
  }
  p.setPen(Trazo(trazo));
  p.setBrush(QColor(245, 195, 45));
  p.drawEllipse(QPointF(0, 44), 6, 6);
  p.restore();
}

// The branch stubs are drawn before the club, so its body covers their inner ends, which start 2
// units inside its edge.
void DibujaBasto(QPainter& p, QPointF c, double alto, double grados) {
  p.save();
  Coloca(p, c, alto, grados);
  const double trazo = alto < 17 ? 7 : 3;
  QLinearGradient madera(-12, 0, 12, 0);
  madera.setColorAt(0, QColor(55, 110, 35));
  madera.setColorAt(0.4, QColor(140, 190, 70));
  madera.setColorAt(1, QColor(50, 100, 30));
  QPainterPath palo;
  palo.moveTo(-11, -44);
  palo.cubicTo(-12, -52, 12, -52, 11, -44);
  palo.cubicTo(10, -10, 6, 20, 5.5, 44);
  palo.cubicTo(5, 51, -5, 51, -5.5, 44);
  palo.cubicTo(-6, 20, -10, -10, -11, -44);
  palo.closeSubpath();
  // Stubs of cut branches, alternately left and right.
  const struct {
    double y;
    double lado;
  } nudos[] = {{-30, -1}, {-14, 1}, {4, -1}, {22, 1}};
  p.setPen(Trazo(trazo));
  for (const auto& n : nudos) {
    // Approximates the club's half-width at that height, narrowing downwards: y -30 gives 9.5 and
    // y 22 gives 6.9. lado then mirrors the stub to the left (-1) or right (1).
    const double ancho = 10.5 - (n.y + 50) / 20.0;
    QPainterPath rama;
    rama.moveTo(n.lado * (ancho - 2), n.y - 4);
    rama.lineTo(n.lado * (ancho + 6), n.y - 9);
    rama.lineTo(n.lado * (ancho + 8), n.y - 2);
    rama.lineTo(n.lado * (ancho - 2), n.y + 3);
    rama.closeSubpath();
    p.setBrush(QColor(80, 130, 45));
    p.drawPath(rama);
    p.setBrush(QColor(235, 205, 130));
    p.drawEllipse(QPointF(n.lado * (ancho + 7), n.y - 5.5), 3, 4);
  }
  p.setBrush(madera);
  p.drawPath(palo);
  p.setBrush(QColor(235, 205, 130));
  p.drawEllipse(QPointF(0, -46), 9.5, 3.5);
  if (alto >= 20) {
    p.setPen(QPen(QColor(40, 80, 25), 1.3));
    p.drawLine(QPointF(-3, -36), QPointF(-1, -24));
    p.drawLine(QPointF(2, -8), QPointF(3, 4));
    p.drawLine(QPointF(-2, 18), QPointF(-1.5, 30));
  }
  p.restore();
}

// Any palo other than kOros, kCopas or kEspadas is drawn as a club. grados is ignored for oros.
void DibujaSignoPalo(QPainter& p, int palo, QPointF c, double alto, double grados) {
  switch (palo) {
    case kOros:
      DibujaOro(p, c, alto);
      break;
    case kCopas:
      DibujaCopa(p, c, alto, grados);
      break;
    case kEspadas:
      DibujaEspada(p, c, alto, grados);
      break;
    default:
      DibujaBasto(p, c, alto, grados);
      break;
  }
}

}  // namespace recursos
