// The eight named mouse cursors, 32 x 32 with their hot spots written into
// the PNG text field "HotSpot" as "x,y".
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <functional>
#include <string>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"

namespace recursos {

namespace {

// Side of each cursor picture; every path below lies inside this square.
constexpr int kLado = 32;

// Pen and brush stay set on the painter afterwards, so anything drawn next must set its own.
void Contorno(QPainter& p, const QPainterPath& camino, QColor relleno) {
  p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(relleno);
  p.drawPath(camino);
}

// The pointing hand, index finger up with its tip at (13, 1).
QPainterPath ManoQueSenala() {
  QPainterPath dedo;
  dedo.addRoundedRect(QRectF(10.5, 0.8, 6, 17), 3, 3);
  QPainterPath palma;
  palma.addRoundedRect(QRectF(10.5, 12.5, 15.5, 14.5), 4, 4);
  QPainterPath nudillos;
  nudillos.addRoundedRect(QRectF(15.5, 10.5, 4.5, 8), 2.2, 2.2);
  nudillos.addRoundedRect(QRectF(19, 11.5, 4.5, 7.5), 2.2, 2.2);
  nudillos.addRoundedRect(QRectF(22.2, 13, 4, 7), 2, 2);
  QPainterPath pulgar;
  pulgar.addRoundedRect(QRectF(0, 0, 11, 5.5), 2.7, 2.7);
  // The thumb is turned 38 degrees about its own top-left corner at the origin, and only then is
  // that corner moved to (4.5, 14.5).
  pulgar = QTransform().translate(4.5, 14.5).rotate(38).map(pulgar);
  QPainterPath puno;
  puno.addRect(QRectF(12.5, 26, 12, 5));
  // Merged into one path so that Contorno strokes only the outer edge, not the overlaps between
  // parts.
  return dedo.united(palma).united(nudillos).united(pulgar).united(puno);
}

// The open hand of a card that may be dragged, middle finger tip at (15, 1).
QPainterPath ManoAbierta() {
  QPainterPath mano;
  // Top of each finger, left to right; each is 16 - top tall, so all end at y 16. Four fingers 4.4
  // wide from x 6.8 span 6.8 to 24.4, the palm's exact width.
  const double puntas[4] = {3.5, 0.8, 1.8, 4.5};
  for (int i = 0; i < 4; ++i) {
    QPainterPath dedo;
    dedo.addRoundedRect(QRectF(6.8 + 4.4 * i, puntas[i], 4.4, 16 - puntas[i]), 2.2, 2.2);
    mano = mano.united(dedo);
  }
  QPainterPath palma;
  palma.addRoundedRect(QRectF(6.8, 11, 17.6, 15), 4.5, 4.5);
  QPainterPath pulgar;
  pulgar.addRoundedRect(QRectF(0, 0, 10, 5), 2.5, 2.5);
  pulgar = QTransform().translate(1.5, 13).rotate(35).map(pulgar);
  QPainterPath puno;
  puno.addRect(QRectF(9, 25, 13, 5.5));
  return mano.united(palma).united(pulgar).united(puno);
}

// The closed hand of a dragged card, knuckles at the top round (15, 6).
QPainterPath ManoCerrada() {
  QPainterPath mano;
  for (int i = 0; i < 4; ++i) {
    QPainterPath nudillo;
    nudillo.addRoundedRect(QRectF(7 + 4.3 * i, 5.5 + (i == 0 || i == 3 ? 1 : 0), 4.3, 9), 2.1, 2.1);
    mano = mano.united(nudillo);
  }
  QPainterPath palma;
  palma.addRoundedRect(QRectF(6, 10, 19.5, 15), 5, 5);
  QPainterPath pulgar;
  pulgar.addRoundedRect(QRectF(0, 0, 11, 5), 2.5, 2.5);
  pulgar = QTransform().translate(3, 15).rotate(-12).map(pulgar);
  QPainterPath puno;
  puno.addRect(QRectF(9, 24, 13, 6));
  return mano.united(palma).united(pulgar).united(puno);
}

// The cuff line at y 26.2 from 12.5 to 24.5 runs along the top of the rectangle that closes
// ManoQueSenala.
void DetallesMano(QPainter& p, bool senala) {
  p.setPen(QPen(QColor(0, 0, 0, 150), 0.8));
  if (senala) {
    p.drawLine(QPointF(19.7, 14), QPointF(19.7, 18.5));
    p.drawLine(QPointF(22.8, 15), QPointF(22.8, 19));
  }
  p.setPen(QPen(Qt::black, 1.0));
  p.drawLine(QPointF(12.5, 26.2), QPointF(24.5, 26.2));
}

// The painter is ended with its block before the image is labelled and returned; a hot spot of
// (13, 1) is stored as the text "13,1".
QImage Cursor(const std::function<void(QPainter&)>& dibuja, int x, int y) {
  QImage imagen = NuevaImagenTransparente(kLado, kLado);
  {
    QPainter p(&imagen);
    Suaviza(p);
    dibuja(p);
  }
  imagen.setText("HotSpot", QString("%1,%2").arg(x).arg(y));
  return imagen;
}

QImage CursorMano(QColor relleno) {
  return Cursor(
      [relleno](QPainter& p) {
        Contorno(p, ManoQueSenala(), relleno);
        DetallesMano(p, true);
      },
      13, 1);
}

// An arrow head at `punta` pointing along `angulo` degrees (0 = right).
QPainterPath Punta(QPointF punta, double angulo, double largo, double ancho) {
  // Built with its tip at the origin pointing along +x; the transform turns it about the tip and
  // then moves the tip to `punta`, so 180 degrees points it left.
  QPainterPath camino;
  camino.moveTo(0, 0);
  camino.lineTo(-largo, -ancho / 2);
  camino.lineTo(-largo, ancho / 2);
  camino.closeSubpath();
  return QTransform().translate(punta.x(), punta.y()).rotate(angulo).map(camino);
}

// A thick arc from `desde` to `hasta` degrees (Qt's sense: anticlockwise on
// screen), with an arrow head at its end.
void ArcoConFlecha(QPainter& p, QPointF centro, double radio, double desde, double barrido,
                   QColor color) {
  QRectF caja(centro.x() - radio, centro.y() - radio, 2 * radio, 2 * radio);
  QPainterPath arco;
  // Starting with a move keeps arcTo from drawing a straight line in from the empty path's current
  // point at the origin.
  arco.arcMoveTo(caja, desde);
  arco.arcTo(caja, desde, barrido);
  const QPointF fin = arco.currentPosition();
  // For CAMBIAR's blue arc, 160 sweeping -150, the end is at 10 degrees and the tangent below is
  // -(10 - 90) = 80, heading down the screen at the right-hand end.
  const double finGrados = desde + barrido;
  // The tangent on screen: Qt's angles run anticlockwise with y pointing down.
  const double tangente = -(finGrados + (barrido > 0 ? 90.0 : -90.0));
  QPainterPathStroker trazo;
  trazo.setWidth(3.6);
  trazo.setCapStyle(Qt::FlatCap);
  QPainterPath cuerpo = trazo.createStroke(arco);
  // The head's tip goes 3.5 pixels past the arc's end, so its 6.5-long body overlaps the
  // flat-capped band by 3 pixels and the union has no gap.
  const QPointF avance(3.5 * std::cos(tangente * M_PI / 180),
                       3.5 * std::sin(tangente * M_PI / 180));
  cuerpo = cuerpo.united(Punta(fin + avance, tangente, 6.5, 8.5));
  Contorno(p, cuerpo, color);
}

QPainterPath CartaPequena(QRectF r) {
  QPainterPath carta;
  carta.addRoundedRect(r, 1.5, 1.5);
  return carta;
}

}  // namespace

// A cursor that fails to encode or write is recorded as a failure by GuardaImagen, and the rest
// are still written.
void GeneraCursores() {
  const auto guarda = [](const QImage& imagen, const char* nombre) {
    GuardaImagen(imagen, std::string("cursores/") + nombre + ".png", "PNG");
  };
  guarda(CursorMano(Qt::white), "MANOINDICE");
  guarda(CursorMano(QColor(90, 230, 90)), "MANOVERDE");
  guarda(CursorMano(QColor(235, 70, 60)), "MANOROJA");
  guarda(Cursor([](QPainter& p) { Contorno(p, ManoAbierta(), Qt::white); }, 15, 1), "ORDENAR");
  guarda(Cursor([](QPainter& p) { Contorno(p, ManoCerrada(), Qt::white); }, 15, 6), "MANOCERRADA");
  guarda(Cursor(
             [](QPainter& p) {
               // The orange arc starts 180 degrees after the blue (-20 against 160) with the same
               // sweep, so it is the blue one turned half round the centre.
               ArcoConFlecha(p, QPointF(15.5, 15.5), 10, 160, -150, QColor(60, 140, 255));
               ArcoConFlecha(p, QPointF(15.5, 15.5), 10, -20, -150, QColor(255, 170, 40));
               p.setPen(Qt::NoPen);
               p.setBrush(Qt::black);
               p.drawEllipse(QPointF(15.5, 15.5), 1.6, 1.6);
             },
             15, 15),
         "CAMBIAR");
  guarda(Cursor(
             [](QPainter& p) {
               // A card half turned over, and the arrow that turns it.
               Contorno(p, CartaPequena(QRectF(8.5, 6.5, 12, 16)), Qt::white);
               // The blue back is inset 2 pixels on every side of the white card.
               QPainterPath reverso = CartaPequena(QRectF(10.5, 8.5, 8, 12));
               p.fillPath(reverso, QColor(40, 80, 200));
               ArcoConFlecha(p, QPointF(14.5, 14.5), 12, 200, -200, QColor(255, 220, 60));
             },
             14, 14),
         "VOLTEAR");
  guarda(Cursor(
             [](QPainter& p) {
               // Two cards moving apart.
               QTransform izquierda =
                   QTransform().translate(10, 15).rotate(-14).translate(-10, -15);
               QTransform derecha = QTransform().translate(19, 15).rotate(14).translate(-19, -15);
               Contorno(p, izquierda.map(CartaPequena(QRectF(5, 8, 10, 14))), Qt::white);
               Contorno(p, derecha.map(CartaPequena(QRectF(14, 8, 10, 14))), Qt::white);
               // The left head, tip at x 1 pointing left, reaches back to x 7 and overlaps its
               // shaft (x 6 to 13) by one pixel; the right one mirrors it from x 28 back to 22.
               Contorno(p, Punta(QPointF(1, 27), 180, 6, 8).united([] {
                 QPainterPath a;
                 a.addRect(QRectF(6, 25.6, 7, 2.8));
                 return a;
               }()),
                        QColor(255, 220, 60));
               Contorno(p, Punta(QPointF(28, 27), 0, 6, 8).united([] {
                 QPainterPath a;
                 a.addRect(QRectF(16, 25.6, 7, 2.8));
                 return a;
               }()),
                        QColor(255, 220, 60));
             },
             14, 14),
         "ABRIRSE");
}

}  // namespace recursos
