// The card outline mask, the two backs, the small back of the won-tricks pile
// and the joker.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"
#include "state/CeldasHoja.h"

namespace recursos {

namespace {

// A back filling the card rectangle `r` (any size): a white margin and a
// panel of fine lattice round an oval medallion.
void DibujaReverso(QPainter& p, QRectF r, QColor color) {
  // Card units are mapped onto r with separate x and y factors, so any size of rectangle can be
  // filled; DibujaBazas uses this for its 70×98 backs.
  const double escala = r.width() / kAnchoCarta;
  p.save();
  p.translate(r.topLeft());
  p.scale(escala, r.height() / kAltoCarta);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(0, 0, kAnchoCarta, kAltoCarta));
  // The coloured panel is inset 6 units on every side, leaving the white margin around it.
  const QRectF panel(6, 6, kAnchoCarta - 12, kAltoCarta - 12);
  QPainterPath marco;
  marco.addRoundedRect(panel, 4, 4);
  p.fillPath(marco, color);
  p.save();
  p.setClipPath(marco);
  p.setPen(QPen(color.lighter(150), 0.9));
  // Each pass draws two lines at 45 degrees, one each way, since each line runs kAltoCarta across
  // and kAltoCarta down. The offsets d step by 7 from −140 to 203, and the clip trims the lines to
  // the panel.
  for (int i = -20; i < 30; ++i) {
    const double d = i * 7.0;
    p.drawLine(QPointF(d, 0), QPointF(d + kAltoCarta, kAltoCarta));
    p.drawLine(QPointF(d + kAltoCarta, 0), QPointF(d, kAltoCarta));
  }
  p.setPen(QPen(color.darker(140), 0.6));
  for (int i = -20; i < 30; ++i) {
    // A second set of lines, darker and running one way only, lies halfway (3.5) between the light
    // lines.
    const double d = i * 7.0 + 3.5;
    p.drawLine(QPointF(d, 0), QPointF(d + kAltoCarta, kAltoCarta));
  }
  // Restoring here drops the clip before the panel's edge and the inner white line are drawn.
  p.restore();
  p.setPen(QPen(color.darker(160), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(marco);
  p.setPen(QPen(Qt::white, 1.2));
  p.drawRoundedRect(panel.adjusted(3, 3, -3, -3), 3, 3);
  // The medallion in the middle, the same upside down.
  const QPointF c(kAnchoCarta / 2.0, kAltoCarta / 2.0);
  p.setPen(QPen(color.darker(160), 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(c, 25, 34);
  p.setPen(QPen(color, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 21, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  // Petals 25 long point up from the centre and are turned by 90·i. The transform scales before it
  // turns, so the sideways petals (odd i) are narrowed to 0.62 of their width.
  for (int i = 0; i < 4; ++i) {
    QPainterPath petalo;
    petalo.moveTo(0, 0);
    petalo.cubicTo(7, -8, 6, -20, 0, -25);
    petalo.cubicTo(-6, -20, -7, -8, 0, 0);
    p.drawPath(QTransform()
                   .translate(c.x(), c.y())
                   .rotate(90 * i)
                   .scale(i % 2 ? 0.62 : 1.0, 1.0)
                   .map(petalo));
  }
  p.setBrush(Qt::white);
  p.drawEllipse(c, 4, 4);
  p.setBrush(color.lighter(130));
  p.drawEllipse(c, 2.2, 2.2);
  p.restore();
}

// The jester's hat with its three bells, in a box of width w round `c`.
void GorroBufon(QPainter& p, QPointF c, double w) {
  // The hat is laid out in a box 40 units wide and scaled by w/40; width 58 gives 1.45.
  const double s = w / 40.0;
  p.save();
  p.translate(c);
  p.scale(s, s);
  const QColor colores[3] = {QColor(200, 30, 40), QColor(240, 190, 20), QColor(40, 90, 200)};
  const double puntas[3][2] = {{-19, -4}, {0, -17}, {19, -4}};
  for (int i = 0; i < 3; ++i) {
    QPainterPath punta;
    // Point i stands on a base 12 wide, centred at x −10 + 10·i and at y 8, and curves up to its
    // tip in puntas. For i = 0 the base runs from −16 to −4 and the tip is at (−19, −4).
    punta.moveTo(-10 + 10 * i - 6, 8);
    punta.cubicTo(-10 + 10 * i - 6, -2, puntas[i][0] - 3, puntas[i][1] + 6, puntas[i][0],
                  puntas[i][1]);
    punta.cubicTo(puntas[i][0] + 4, puntas[i][1] + 8, -10 + 10 * i + 6, 0, -10 + 10 * i + 6, 8);
    punta.closeSubpath();
    p.setPen(QPen(QColor(30, 20, 30), 1.2));
    p.setBrush(colores[i]);
    p.drawPath(punta);
  }
  // The bells are drawn after all three points, so no point covers a bell. The pen set in the loop
  // above still outlines the bells and the band.
  for (int i = 0; i < 3; ++i) {
    p.setBrush(QColor(250, 215, 60));
    p.drawEllipse(QPointF(puntas[i][0], puntas[i][1]), 3, 3);
  }
  p.setBrush(QColor(120, 40, 150));
  p.drawRoundedRect(QRectF(-18, 6, 36, 6), 2, 2);
  p.restore();
}

}  // namespace

QImage DibujaPerfilesYReversos() {
  // Four card cells in a row: cell 0 gets the mask, and cells 1 and 2 get the red and blue backs.
  QImage tira = NuevaImagen(4 * kAnchoCarta, kAltoCarta, Qt::black);
  {
    QPainter p(&tira);
    Suaviza(p);
    DibujaReverso(p, QRectF(kAnchoCarta, 0, kAnchoCarta, kAltoCarta), QColor(180, 20, 35));
    DibujaReverso(p, QRectF(2 * kAnchoCarta, 0, kAnchoCarta, kAltoCarta), QColor(25, 55, 160));
    // The won-tricks pile on the table's green, cut from the cell's top-left corner.
    PonSobreVerde(p, QPoint(celdas::kBazas.x, celdas::kBazas.y), DibujaBazas());
  }
  // The painter's block has ended, so these pixel writes come after all painting. Every pixel of
  // cell 0 becomes black where DentroCarta holds and white elsewhere.
  for (int y = 0; y < kAltoCarta; ++y) {
    for (int x = 0; x < kAnchoCarta; ++x) {
      tira.setPixel(x, y, DentroCarta(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
  RecortaCarta(tira, kAnchoCarta, 0, QColor(70, 70, 70));
  RecortaCarta(tira, 2 * kAnchoCarta, 0, QColor(70, 70, 70));
  return tira;
}

QImage DibujaBazas() {
  QImage celda = NuevaImagenTransparente(kAnchoCarta, kAltoCarta);
  QPainter p(&celda);
  Suaviza(p);
  // A few small backs stacked, each with its shadow: a translucent dark, so
  // that over a card it darkens the card.
  for (int i = 0; i < 3; ++i) {
    // Each back is 70×98. Back i = 0 sits at (5, 1), i = 1 at (3, 3) and i = 2 at (1, 5); each is
    // lower and further left than the last and is drawn over it.
    const QRectF carta(1 + 2 * (2 - i), 1 + 2 * i, 70, 98);
    p.setPen(Qt::NoPen);
    // The shadow is the card's shape offset 1.5 pixels right and down, at alpha 70.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(carta.translated(1.5, 1.5), 4, 4);
    QPainterPath forma;
    forma.addRoundedRect(carta, 4, 4);
    p.save();
    // Clipping to the rounded shape hides the square corners of the white margin that
    // DibujaReverso draws.
    p.setClipPath(forma);
    DibujaReverso(p, carta, QColor(25, 55, 160));
    p.restore();
    p.setPen(QPen(QColor(50, 50, 50), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);
  }
  return celda;
}

QImage DibujaComodin() {
  QImage carta = NuevaImagen(kAnchoCarta, kAltoCarta, Qt::white);
  {
    QPainter p(&carta);
    Suaviza(p);
    // The index corners: a small hat over a star, the same upside down.
    DibujaYGira(p, [&] {
      GorroBufon(p, QPointF(13, 15), 19);
      p.setPen(QPen(QColor(60, 0, 90), 0.8));
      p.setBrush(QColor(130, 40, 180));
      p.drawPath(Estrella(QPointF(13, 25.5), 5.5, 2.4));
    });
    // The jester in the middle.
    const QPointF c(50.5, 64);
    p.setPen(QPen(QColor(40, 20, 40), 1.2));
    // The ruff.
    for (int i = 0; i < 7; ++i) {
      // Seven ruff puffs at 200 to 320 degrees in steps of 20, on an ellipse 17 wide and 6 tall
      // centred 36 below c. These angles have negative sine, so the puffs rise above that line.
      // Their colours alternate red and gold.
      const double a = (200 + 20 * i) * M_PI / 180.0;
      p.setBrush(i % 2 ? QColor(240, 190, 20) : QColor(200, 30, 40));
      p.drawEllipse(QPointF(c.x() + 17 * std::cos(a), c.y() + 30 + 6 * std::sin(a) + 6), 7, 5);
    }
    QPainterPath cuerpo;
    cuerpo.moveTo(c.x() - 26, c.y() + 58);
    cuerpo.cubicTo(c.x() - 24, c.y() + 36, c.x() - 12, c.y() + 30, c.x(), c.y() + 30);
    cuerpo.cubicTo(c.x() + 12, c.y() + 30, c.x() + 24, c.y() + 36, c.x() + 26, c.y() + 58);
    cuerpo.closeSubpath();
    // A motley of diamonds, red and gold on one side, purple and green on the
    // other.
    p.save();
    p.setClipPath(cuerpo);
    for (int fila = 0; fila < 6; ++fila) {
      for (int col = -4; col <= 4; ++col) {
        // Odd rows shift 3.5 to the right. The diamonds are 7 wide and 12 tall with rows 6 pixels
        // apart, so rows overlap, and the clip to the body trims the edges.
        const QPointF centro(c.x() + col * 7.0 + (fila % 2) * 3.5, c.y() + 30 + fila * 6.0);
        // Each diamond's side is chosen by its centre, and a centre exactly on c.x counts as
        // right. Parity uses == 0, so negative sums such as −1 count as odd.
        const bool izquierda = centro.x() < c.x();
        const bool par = (col + fila) % 2 == 0;
        const QColor color = izquierda ? (par ? QColor(205, 35, 45) : QColor(245, 195, 40))
                                       : (par ? QColor(130, 40, 180) : QColor(40, 150, 70));
        QPainterPath rombo;
        rombo.moveTo(centro + QPointF(0, -6));
        rombo.lineTo(centro + QPointF(3.5, 0));
        rombo.lineTo(centro + QPointF(0, 6));
        rombo.lineTo(centro + QPointF(-3.5, 0));
        rombo.closeSubpath();
        p.fillPath(rombo, color);
      }
    }
    p.restore();
    // The 1.2 pen set before the ruff is still on, so it outlines the body, the buttons, the head,
    // the eyes and the nose.
    p.setBrush(Qt::NoBrush);
    p.drawPath(cuerpo);
    p.setBrush(QColor(250, 215, 60));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(c.x(), c.y() + 38 + 6 * i), 1.6, 1.6);
    p.setBrush(QColor(250, 220, 190));
    p.drawEllipse(QPointF(c.x(), c.y() + 12), 15, 17);
    // Face.
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(c.x() - 5.5, c.y() + 9), 1.8, 2.3);
    p.drawEllipse(QPointF(c.x() + 5.5, c.y() + 9), 1.8, 2.3);
    p.setBrush(QColor(220, 60, 60));
    p.drawEllipse(QPointF(c.x(), c.y() + 14), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 20, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The
    // span from 200 to 340 degrees is the lower part of the ellipse, which gives a smile.
    p.drawArc(QRectF(c.x() - 8, c.y() + 12, 16, 10), 200 * 16, 140 * 16);
    // The large hat is drawn after the head, so its band lies over the top of the head.
    GorroBufon(p, QPointF(c.x(), c.y() - 12), 58);
    p.setPen(QColor(90, 20, 120));
    p.setFont(Letra("Serif", 13, true));
    TextoCentrado(p, QPointF(c.x(), 22), "JOKER");
  }
  // The outline is cut after the painter's block has ended, so it comes after all drawing on the
  // card.
  RecortaCarta(carta, 0, 0, QColor(70, 70, 70));
  return carta;
}

}  // namespace recursos
