// The court figures of the Spanish deck: the Sota, a page standing with his
// suit's sign; the Caballo, a rider on a horse; the Rey, a crowned and bearded
// king in a long robe. Each suit dresses them in its own colours.
#include <QPainterPath>

#include "resources/PalosEspanoles.h"
#include "resources/Retratos.h"

namespace recursos {

namespace {

struct Colores {
  QColor ropa;      // tunic or robe
  QColor adorno;    // trims, cape, tights
  QColor sombrero;  // hat or cap
};

Colores ColoresDePalo(int palo) {
  switch (palo) {
    case kOros:
      return {QColor(200, 40, 40), QColor(240, 190, 40), QColor(40, 80, 180)};
    case kCopas:
      return {QColor(40, 85, 190), QColor(215, 45, 45), QColor(240, 190, 40)};
    case kEspadas:
      return {QColor(230, 175, 35), QColor(45, 95, 195), QColor(200, 40, 40)};
    default:
      return {QColor(45, 140, 65), QColor(200, 45, 45), QColor(240, 190, 40)};
  }
}

// How a figure holds its sign: where the sign stands, how long it is and how
// it leans, by suit (oros, copas, espadas, bastos).
struct Sujecion {
  QPointF centro;
  double tamano;
  double grados;
};

// The sign in the hand: the hand closes over a cup's stem, a sword's grip or
// a club; a coin is held up in front of it.
void SignoEnLaMano(QPainter& p, int palo, QPointF mano, double radioMano,
                   const Sujecion (&como)[4]) {
  const Sujecion& s = como[palo - 1];
  if (palo == kOros) Relleno(p, Elipse(mano, radioMano, radioMano * 1.1), kPiel, 0.8);
  DibujaSignoPalo(p, palo, s.centro, s.tamano, s.grados);
  if (palo != kOros) Relleno(p, Elipse(mano, radioMano, radioMano * 1.1), kPiel, 0.8);
}

// --- Sota -------------------------------------------------------------------------

void Sota(QPainter& p, int palo, const Colores& col) {
  // Legs in tights and shoes.
  Miembro(p, QPointF(26, 78), QPointF(25, 112), 5.5, col.adorno);
  Miembro(p, QPointF(36, 78), QPointF(37, 112), 5.5, col.adorno);
  Relleno(p, Poligono({QPointF(19, 111), QPointF(28, 111), QPointF(28, 117), QPointF(18, 117)}),
          kTinta);
  Relleno(p, Poligono({QPointF(34, 111), QPointF(43, 111), QPointF(44, 117), QPointF(34, 117)}),
          kTinta);
  // The arm that hangs, behind the tunic.
  Miembro(p, QPointF(18, 40), QPointF(13, 56), 6, col.ropa, QPointF(14, 68));
  Relleno(p, Elipse(QPointF(14, 70), 3, 3.3), kPiel, 0.8);
  // Tunic with its skirt, belt and hem.
  QPainterPath tunica;
  tunica.moveTo(18, 38);
  tunica.lineTo(44, 38);
  tunica.cubicTo(46, 50, 43, 58, 42, 62);
  tunica.lineTo(48, 80);
  tunica.cubicTo(38, 83, 24, 83, 14, 80);
  tunica.lineTo(20, 62);
  tunica.cubicTo(19, 58, 16, 50, 18, 38);
  tunica.closeSubpath();
  Relleno(p, tunica, col.ropa);
  p.save();
  p.setClipPath(tunica);
  p.fillRect(QRectF(0, 59, 62, 4), col.adorno);
  p.fillRect(QRectF(0, 76, 62, 8), col.adorno);
  p.setPen(QPen(col.ropa.darker(140), 0.9));
  for (double x = 20; x <= 44; x += 4) p.drawLine(QPointF(x, 64), QPointF(x + (x - 31) * 0.35, 76));
  p.restore();
  p.setPen(Trazo(0.9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tunica);
  // Buttons and collar.
  p.setBrush(col.adorno);
  for (double y = 43; y < 58; y += 5) p.drawEllipse(QPointF(31, y), 1.1, 1.1);
  Relleno(p, Poligono({QPointF(24, 35), QPointF(38, 35), QPointF(35, 41), QPointF(27, 41)}),
          Qt::white, 0.8);
  // Head with its hair and cap.
  Relleno(p, Elipse(QPointF(31, 23.5), 9.5, 9), kPelo);
  Cara(p, QPointF(31, 26), 7.5, false);
  QPainterPath gorra;
  gorra.moveTo(19, 19);
  gorra.cubicTo(20, 9, 42, 9, 43, 19);
  gorra.cubicTo(36, 16, 26, 16, 19, 19);
  gorra.closeSubpath();
  Relleno(p, gorra, col.sombrero);
  QPainterPath pluma;
  pluma.moveTo(38, 15);
  pluma.cubicTo(44, 6, 50, 4, 54, 2);
  pluma.cubicTo(50, 8, 46, 12, 40, 16);
  Relleno(p, pluma, Qt::white, 0.8);
  // The arm that holds the sign.
  const QPointF mano(46, 56);
  Miembro(p, QPointF(43, 40), QPointF(50, 49), 6, col.ropa, mano);
  SignoEnLaMano(p, palo, mano, 3,
                {{QPointF(47, 52), 22, 0},
                 {QPointF(47, 47), 24, 0},
                 {QPointF(49, 33), 58, 6},
                 {QPointF(48, 33), 58, 8}});
}

// --- Rey ----------------------------------------------------------------------------

void Rey(QPainter& p, int palo, const Colores& col) {
  // The cape behind.
  Relleno(p, Poligono({QPointF(15, 40), QPointF(47, 40), QPointF(58, 116), QPointF(4, 116)}),
          col.adorno);
  // The robe.
  QPainterPath manto;
  manto.moveTo(17, 40);
  manto.lineTo(45, 40);
  manto.cubicTo(48, 70, 51, 95, 53, 116);
  manto.cubicTo(38, 119, 24, 119, 9, 116);
  manto.cubicTo(11, 95, 14, 70, 17, 40);
  manto.closeSubpath();
  Relleno(p, manto, col.ropa);
  p.save();
  p.setClipPath(manto);
  p.setPen(QPen(col.ropa.darker(140), 0.8));
  for (double x = 16; x < 48; x += 5) p.drawLine(QPointF(x, 70), QPointF(x + (x - 31) * 0.4, 116));
  p.restore();
  // The ermine down the front and along the hem, and the feet under it.
  Armino(p, Poligono({QPointF(28, 44), QPointF(34, 44), QPointF(36, 116), QPointF(26, 116)}));
  QPainterPath bajo;
  bajo.moveTo(9, 110);
  bajo.cubicTo(24, 113, 38, 113, 53, 110);
  bajo.lineTo(53, 116);
  bajo.cubicTo(38, 119, 24, 119, 9, 116);
  bajo.closeSubpath();
  Armino(p, bajo);
  Relleno(p, Poligono({QPointF(20, 117), QPointF(29, 117), QPointF(29, 121), QPointF(18, 121)}),
          kTinta);
  Relleno(p, Poligono({QPointF(33, 117), QPointF(42, 117), QPointF(44, 121), QPointF(33, 121)}),
          kTinta);
  // The belt.
  Relleno(p, Poligono({QPointF(15.5, 64), QPointF(46.5, 64), QPointF(47, 68), QPointF(15, 68)}),
          col.adorno, 0.8);
  // The ermine collar over the shoulders.
  QPainterPath cuello;
  cuello.moveTo(14, 46);
  cuello.cubicTo(16, 36, 46, 36, 48, 46);
  cuello.cubicTo(40, 42, 22, 42, 14, 46);
  cuello.closeSubpath();
  Armino(p, cuello);
  // The free hand on the belt.
  Miembro(p, QPointF(17, 46), QPointF(13, 58), 6, col.ropa, QPointF(23, 64));
  Relleno(p, Elipse(QPointF(24, 64), 3, 3.2), kPiel, 0.8);
  // Head, beard and crown.
  Relleno(p, Elipse(QPointF(31, 24), 9.5, 9.5), kBarba.darker(115));
  Cara(p, QPointF(31, 25), 7.5, true);
  Corona(p, QPointF(31, 18), 17);
  // The arm that holds the sign.
  const QPointF mano(47, 60);
  Miembro(p, QPointF(45, 46), QPointF(51, 55), 6, col.ropa, mano);
  SignoEnLaMano(p, palo, mano, 3,
                {{QPointF(48, 56), 21, 0},
                 {QPointF(49, 50), 24, 0},
                 {QPointF(50, 40), 56, 4},
                 {QPointF(50, 40), 56, 6}});
}

// --- Caballo --------------------------------------------------------------------------

void Caballo(QPainter& p, int palo, const Colores& col) {
  // Each suit rides a horse of its own coat.
  const QColor pelajes[4] = {QColor(238, 232, 220), QColor(165, 95, 45), QColor(110, 105, 115),
                             QColor(195, 125, 60)};
  const QColor pelaje = pelajes[palo - 1];
  const QColor crin = palo == kOros ? QColor(150, 140, 130) : QColor(60, 35, 20);
  // The far legs, a shade darker.
  Miembro(p, QPointF(19, 94), QPointF(13, 104), 4, pelaje.darker(125), QPointF(15, 114));
  Miembro(p, QPointF(48, 93), QPointF(52, 105), 4, pelaje.darker(125), QPointF(52, 116));
  // The tail.
  QPainterPath cola;
  cola.moveTo(53, 76);
  cola.cubicTo(63, 80, 62, 98, 60, 110);
  cola.cubicTo(57, 100, 55, 90, 51, 83);
  cola.closeSubpath();
  Relleno(p, cola, crin);
  // Body and neck in one piece, then the head.
  QPainterPath cuerpo = Elipse(QPointF(34, 84), 21, 11.5);
  cuerpo =
      cuerpo.united(Poligono({QPointF(12, 88), QPointF(5, 62), QPointF(15, 54), QPointF(26, 75)}));
  QPainterPath cabeza;
  cabeza.moveTo(6, 50);
  cabeza.cubicTo(3, 55, 0, 62, 0.5, 68);
  cabeza.cubicTo(1, 71, 5, 72, 7, 70);
  cabeza.cubicTo(9, 66, 12, 62, 16, 59);
  cabeza.cubicTo(16, 54, 12, 49, 6, 50);
  cabeza.closeSubpath();
  cuerpo = cuerpo.united(cabeza);
  Relleno(p, cuerpo, pelaje);
  // Ears, mane, eye, nostril and mouth.
  Relleno(p, Poligono({QPointF(8, 51), QPointF(9, 44), QPointF(12.5, 50)}), pelaje);
  QPainterPath melena;
  melena.moveTo(11, 49);
  melena.cubicTo(18, 53, 23, 64, 28, 76);
  melena.lineTo(24, 77);
  melena.cubicTo(21, 68, 17, 60, 12, 55);
  melena.closeSubpath();
  Relleno(p, melena, crin, 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(kTinta);
  p.drawEllipse(QPointF(7.5, 56), 1.2, 1.2);
  p.drawEllipse(QPointF(2.3, 66.5), 0.8, 0.9);
  p.setPen(QPen(kTinta, 0.7));
  p.drawLine(QPointF(1.5, 69.5), QPointF(5, 69));
  // The bridle.
  p.setPen(QPen(QColor(120, 30, 30), 1.1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(3, 63), QPointF(12, 58));
  p.drawLine(QPointF(10, 50), QPointF(5.5, 67));
  // The near legs with their hooves.
  Miembro(p, QPointF(22, 93), QPointF(21, 105), 4.5, pelaje, QPointF(22, 115));
  Miembro(p, QPointF(44, 93), QPointF(46, 105), 4.5, pelaje, QPointF(45, 116));
  for (const QPointF& casco :
       {QPointF(22, 116.5), QPointF(45, 117.5), QPointF(15, 115.5), QPointF(52, 117.5)}) {
    Relleno(p,
            Poligono({casco + QPointF(-2.8, -1.5), casco + QPointF(2.8, -1.5),
                      casco + QPointF(3.3, 2), casco + QPointF(-3.3, 2)}),
            kTinta, 0.6);
  }
  // The saddle cloth.
  QPainterPath gualdrapa;
  gualdrapa.moveTo(28, 73);
  gualdrapa.lineTo(45, 73);
  gualdrapa.cubicTo(47, 81, 46, 87, 45, 93);
  gualdrapa.lineTo(28, 93);
  gualdrapa.cubicTo(27, 87, 26, 81, 28, 73);
  gualdrapa.closeSubpath();
  Relleno(p, gualdrapa, col.adorno);
  p.save();
  p.setClipPath(gualdrapa);
  p.fillRect(QRectF(20, 89, 30, 4), col.sombrero);
  p.restore();
  // The reins from the rider's hand to the bit.
  p.setPen(QPen(QColor(120, 30, 30), 0.9));
  p.drawLine(QPointF(4, 66), QPointF(30, 63));
  // The rider: leg, body, arms and head.
  Miembro(p, QPointF(36, 73), QPointF(31, 83), 4.5, col.adorno, QPointF(32, 94));
  Relleno(p, Poligono({QPointF(28, 93), QPointF(35, 93), QPointF(36, 97), QPointF(27, 97)}), kTinta,
          0.6);
  QPainterPath jinete;
  jinete.moveTo(30, 52);
  jinete.lineTo(42, 52);
  jinete.lineTo(43, 74);
  jinete.cubicTo(38, 76, 33, 76, 29, 74);
  jinete.closeSubpath();
  Relleno(p, jinete, col.ropa);
  p.save();
  p.setClipPath(jinete);
  p.fillRect(QRectF(20, 66, 30, 3), col.adorno);
  p.restore();
  Miembro(p, QPointF(31, 55), QPointF(28, 62), 4, col.ropa, QPointF(31, 64));
  Relleno(p, Elipse(QPointF(31, 63.5), 2.3, 2.5), kPiel, 0.7);
  Cara(p, QPointF(36, 44), 6, false);
  QPainterPath sombrero = Elipse(QPointF(36, 38.5), 9.5, 2.5);
  sombrero = sombrero.united(Poligono(
      {QPointF(30.5, 38.5), QPointF(31.5, 31.5), QPointF(40.5, 31.5), QPointF(41.5, 38.5)}));
  Relleno(p, sombrero, col.sombrero);
  const QPointF mano(49, 46);
  Miembro(p, QPointF(41, 54), QPointF(47, 52), 4, col.ropa, mano);
  SignoEnLaMano(p, palo, mano, 2.3,
                {{QPointF(51, 41), 17, 0},
                 {QPointF(51, 38), 19, 0},
                 {QPointF(53, 27), 44, 10},
                 {QPointF(53, 28), 44, 12}});
}

}  // namespace

void DibujaFigura(QPainter& p, int palo, int numero) {
  const Colores colores = ColoresDePalo(palo);
  p.save();
  switch (numero) {
    case 10:
      Sota(p, palo, colores);
      break;
    case 11:
      Caballo(p, palo, colores);
      break;
    default:
      Rey(p, palo, colores);
      break;
  }
  p.restore();
}

}  // namespace recursos
