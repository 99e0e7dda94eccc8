// The French suit signs: the diamond, the heart, the spade and the club,
// each an outline in a 100-unit box scaled to the size asked for.
#include "resources/PalosFranceses.h"

namespace recursos {

namespace {

QPainterPath Rombo() {
  // Sides bowed slightly inwards, as printed diamonds are.
  QPainterPath rombo;
  rombo.moveTo(0, -50);
  rombo.quadTo(14, -20, 38, 0);
  rombo.quadTo(14, 20, 0, 50);
  rombo.quadTo(-14, 20, -38, 0);
  rombo.quadTo(-14, -20, 0, -50);
  rombo.closeSubpath();
  return rombo;
}

QPainterPath Corazon() {
  QPainterPath corazon;
  corazon.moveTo(0, 48);
  corazon.cubicTo(-12, 30, -48, 10, -48, -18);
  corazon.cubicTo(-48, -38, -36, -48, -24, -48);
  corazon.cubicTo(-12, -48, -3, -40, 0, -28);
  corazon.cubicTo(3, -40, 12, -48, 24, -48);
  corazon.cubicTo(36, -48, 48, -38, 48, -18);
  corazon.cubicTo(48, 10, 12, 30, 0, 48);
  corazon.closeSubpath();
  return corazon;
}

// The flared stem under a spade and a club, from y 12 down to y 50.
QPainterPath Tallo() {
  QPainterPath tallo;
  tallo.moveTo(-4, 12);
  tallo.lineTo(4, 12);
  tallo.cubicTo(4, 30, 10, 44, 20, 50);
  tallo.lineTo(-20, 50);
  tallo.cubicTo(-10, 44, -4, 30, -4, 12);
  tallo.closeSubpath();
  return tallo;
}

QPainterPath Pica() {
  // A heart upside down on top of the stem.
  QPainterPath hoja;
  hoja.moveTo(0, -50);
  hoja.cubicTo(-12, -30, -46, -14, -46, 10);
  hoja.cubicTo(-46, 28, -34, 36, -23, 36);
  hoja.cubicTo(-12, 36, -4, 30, 0, 20);
  hoja.cubicTo(4, 30, 12, 36, 23, 36);
  hoja.cubicTo(34, 36, 46, 28, 46, 10);
  hoja.cubicTo(46, -14, 12, -30, 0, -50);
  hoja.closeSubpath();
  return hoja.united(Tallo()).simplified();
}

QPainterPath Trebol() {
  // Three leaves joined by a knot, on the stem.
  QPainterPath trebol;
  for (const QPointF& centro : {QPointF(0, -27), QPointF(-24, 12), QPointF(24, 12)}) {
    QPainterPath hoja;
    hoja.addEllipse(centro, 22, 22);
    trebol = trebol.united(hoja);
  }
  QPainterPath nudo;
  nudo.addRect(QRectF(-10, -10, 20, 24));
  return trebol.united(nudo).united(Tallo()).simplified();
}

}  // namespace

QPainterPath FormaPalo(int palo) {
  switch (palo) {
    case kDiamantes:
      return Rombo();
    case kCorazones:
      return Corazon();
    case kPicas:
      return Pica();
    default:
      return Trebol();
  }
}

QColor ColorPalo(int palo) {
  return palo == kDiamantes || palo == kCorazones ? QColor(205, 20, 35) : QColor(20, 20, 25);
}

void DibujaPalo(QPainter& p, int palo, QPointF c, double alto, bool girado) {
  static const QPainterPath formas[4] = {FormaPalo(kDiamantes), FormaPalo(kCorazones),
                                         FormaPalo(kPicas), FormaPalo(kTreboles)};
  p.save();
  p.translate(c);
  if (girado) p.rotate(180);
  p.scale(alto / 100.0, alto / 100.0);
  p.setPen(Qt::NoPen);
  p.setBrush(ColorPalo(palo));
  p.drawPath(formas[palo - 1]);
  p.restore();
}

}  // namespace recursos
