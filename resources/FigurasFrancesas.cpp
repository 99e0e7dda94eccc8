// The court figures of the French deck: the jack, a young page in a feathered
// cap with a halberd; the queen, with long hair, a small crown and a flower;
// the king, crowned and bearded, with a sceptre. Each is a bust framed in the
// top half of the card and repeated upside down in the bottom half, dressed
// in the colours of its suit.
#include <QTransform>

#include "resources/Dibujo.h"
#include "resources/PalosFranceses.h"
#include "resources/Retratos.h"

namespace recursos {

namespace {

struct Colores {
  QColor ropa;    // the robe or doublet
  QColor adorno;  // bands, trims and the cap
  QColor forro;   // the cap's button and the flower
};

// Red for the red suits, black and blue for the black ones.
Colores ColoresDePalo(int palo) {
  switch (palo) {
    case kDiamantes:
      return {QColor(200, 35, 40), QColor(240, 190, 45), QColor(45, 90, 185)};
    case kCorazones:
      return {QColor(200, 35, 40), QColor(45, 90, 185), QColor(240, 190, 45)};
    case kPicas:
      return {QColor(40, 40, 50), QColor(200, 35, 40), QColor(240, 190, 45)};
    default:
      return {QColor(45, 85, 170), QColor(240, 190, 45), QColor(200, 35, 40)};
  }
}

const QColor kOro(240, 195, 50);
const QColor kRubio(225, 175, 70);
const QColor kCanoso(215, 215, 210);

// The middle of the frame's width, and where its two halves meet: the
// middle of the card, so that a half turn of the card maps one half onto the
// other.
constexpr double kEje = kAnchoCarta / 2.0;
constexpr double kMitad = kAltoCarta / 2.0;

// The shoulders and chest, cut by the middle line: a robe in `ropa`, as
// wide as the frame there, with a band down the front in `adorno` and the
// suit's sign on a medallion.
void Busto(QPainter& p, int palo, const Colores& col) {
  QPainterPath ropa;
  ropa.moveTo(18, kMitad + 1);
  ropa.lineTo(18, 63);
  ropa.cubicTo(19, 54, 28, 48, 41, 47);
  ropa.lineTo(60, 47);
  ropa.cubicTo(73, 48, 82, 54, 83, 63);
  ropa.lineTo(83, kMitad + 1);
  ropa.closeSubpath();
  Relleno(p, ropa, col.ropa);
  p.save();
  p.setClipPath(ropa);
  p.fillRect(QRectF(kEje - 6, 40, 12, 40), col.adorno);
  p.setPen(QPen(kTinta, 0.8));
  p.drawLine(QPointF(kEje - 6, 47), QPointF(kEje - 6, kMitad + 1));
  p.drawLine(QPointF(kEje + 6, 47), QPointF(kEje + 6, kMitad + 1));
  // Folds of the cloth.
  p.setPen(QPen(col.ropa.lighter(160), 0.8));
  p.drawLine(QPointF(29, 58), QPointF(27, kMitad + 1));
  p.drawLine(QPointF(36, 55), QPointF(35, kMitad + 1));
  p.restore();
  Relleno(p, Elipse(QPointF(kEje, 64.5), 5.5, 5.5), Qt::white, 0.8);
  DibujaPalo(p, palo, QPointF(kEje, 64.5), 7.5);
}

// The forearm on the right, raised from the middle line to the hand that
// holds the figure's staff, drawn over it.
void Brazo(QPainter& p, const Colores& col, QPointF mano) {
  Miembro(p, QPointF(mano.x() - 7, kMitad - 2), mano, 5, col.ropa.lighter(125));
  Relleno(p, Elipse(mano, 3, 3.3), kPiel, 0.8);
}

void Jota(QPainter& p, int palo, const Colores& col) {
  Busto(p, palo, col);
  // The halberd in the right hand.
  Miembro(p, QPointF(70, kMitad + 2), QPointF(70, 28), 2, QColor(150, 100, 50));
  QPainterPath hacha;
  hacha.moveTo(70, 19);
  hacha.lineTo(72.5, 28);
  hacha.cubicTo(79, 27, 80, 33, 78, 37);
  hacha.cubicTo(75, 34, 73, 33, 70, 34);
  hacha.cubicTo(67, 33, 65, 32, 64, 30);
  hacha.lineTo(67.5, 28);
  hacha.closeSubpath();
  Relleno(p, hacha, QColor(200, 205, 215), 0.8);
  // A white collar.
  Relleno(p, Poligono({QPointF(40, 48), QPointF(61, 48), QPointF(57, 53), QPointF(44, 53)}),
          Qt::white, 0.8);
  // Short hair, face and a flat cap with a feather.
  Relleno(p, Elipse(QPointF(kEje, 40), 9.5, 9), kPelo);
  Cara(p, QPointF(kEje, 42), 7.5, false);
  QPainterPath pluma;
  pluma.moveTo(56, 32);
  pluma.cubicTo(59, 26, 63, 23, 66, 21);
  pluma.cubicTo(65, 26, 62, 30, 58, 33);
  pluma.closeSubpath();
  Relleno(p, pluma, Qt::white, 0.8);
  QPainterPath gorra;
  gorra.moveTo(39, 35);
  gorra.cubicTo(38, 24, 63, 24, 62, 35);
  gorra.cubicTo(55, 32, 46, 32, 39, 35);
  gorra.closeSubpath();
  Relleno(p, gorra, col.adorno);
  p.setPen(Trazo(0.8));
  p.setBrush(col.forro);
  p.drawEllipse(QPointF(kEje, 30), 1.8, 1.8);
  Brazo(p, col, QPointF(70, 57));
}

void Reina(QPainter& p, int palo, const Colores& col) {
  // Long hair falling to the shoulders, behind the head and the robe.
  QPainterPath pelo;
  pelo.moveTo(kEje, 30);
  pelo.cubicTo(kEje + 13, 30, kEje + 12, 46, kEje + 14, 57);
  pelo.lineTo(kEje - 14, 57);
  pelo.cubicTo(kEje - 12, 46, kEje - 13, 30, kEje, 30);
  pelo.closeSubpath();
  Relleno(p, pelo, kRubio);
  Busto(p, palo, col);
  // The flower's stem, held in her right hand.
  p.setPen(QPen(QColor(40, 110, 50), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(70, 58), QPointF(72, 38));
  Relleno(p, Poligono({QPointF(71, 48), QPointF(77, 45), QPointF(72, 44)}), QColor(60, 150, 70),
          0.6);
  // A square neckline edged in white lace.
  Relleno(p, Poligono({QPointF(42, 48), QPointF(59, 48), QPointF(57, 55), QPointF(44, 55)}), kPiel,
          0.8);
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(43.5, 55.5), QPointF(57.5, 55.5));
  Cara(p, QPointF(kEje, 42), 7.5, false);
  // A fringe over the forehead and a small crown.
  QPainterPath flequillo;
  flequillo.moveTo(kEje - 8, 40);
  flequillo.cubicTo(kEje - 9, 30, kEje + 9, 30, kEje + 8, 40);
  flequillo.cubicTo(kEje + 4, 35, kEje - 4, 35, kEje - 8, 40);
  flequillo.closeSubpath();
  Relleno(p, flequillo, kRubio, 0.8);
  Corona(p, QPointF(kEje, 33), 12);
  // The flower.
  for (int i = 0; i < 5; ++i) {
    QTransform giro;
    giro.translate(72, 35);
    giro.rotate(72 * i);
    Relleno(p, giro.map(Elipse(QPointF(0, -3), 2.6, 3.2)), col.forro, 0.6);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kOro);
  p.drawEllipse(QPointF(72, 35), 1.6, 1.6);
  Brazo(p, col, QPointF(70, 58));
}

void Rey(QPainter& p, int palo, const Colores& col) {
  Busto(p, palo, col);
  // The ermine collar over the shoulders.
  QPainterPath cuello;
  cuello.moveTo(23, 61);
  cuello.cubicTo(25, 44, 76, 44, 78, 61);
  cuello.cubicTo(67, 54, 34, 54, 23, 61);
  cuello.closeSubpath();
  Armino(p, cuello);
  // The sceptre in the right hand, topped with a gold orb and cross.
  Miembro(p, QPointF(71, kMitad + 2), QPointF(71, 31), 2.2, kOro);
  Relleno(p, Elipse(QPointF(71, 28), 3.6, 3.6), kOro, 0.8);
  p.setPen(QPen(kTinta, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(71, 24.5), QPointF(71, 20));
  p.drawLine(QPointF(69, 22), QPointF(73, 22));
  // Grey hair, a bearded face and the crown.
  Relleno(p, Elipse(QPointF(kEje, 41), 9.5, 9.5), kCanoso);
  Cara(p, QPointF(kEje, 42), 7.5, true);
  Corona(p, QPointF(kEje, 35), 18);
  Brazo(p, col, QPointF(71, 58));
}

}  // namespace

void DibujaFiguraFrancesa(QPainter& p, int palo, int numero) {
  const Colores colores = ColoresDePalo(palo);
  const QRectF mitad(kMarcoFigura.left(), kMarcoFigura.top(), kMarcoFigura.width(),
                     kMitad - kMarcoFigura.top());
  DibujaYGira(p, [&] {
    p.setClipRect(mitad, Qt::IntersectClip);
    // The bust a little larger than drawn, growing up and out from the
    // middle line.
    p.save();
    p.translate(kEje, kMitad);
    p.scale(1.1, 1.1);
    p.translate(-kEje, -kMitad);
    switch (numero) {
      case 11:
        Jota(p, palo, colores);
        break;
      case 12:
        Reina(p, palo, colores);
        break;
      default:
        Rey(p, palo, colores);
        break;
    }
    p.restore();
    // The suit's sign in the frame's corner.
    DibujaPalo(p, palo, QPointF(kMarcoFigura.left() + 6, kMarcoFigura.top() + 7), 9);
  });
  p.save();
  p.setPen(QPen(kTinta, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kMarcoFigura);
  p.drawLine(QPointF(kMarcoFigura.left(), kMitad), QPointF(kMarcoFigura.right(), kMitad));
  p.restore();
}

}  // namespace recursos
