// The sprite sheet: every button face and widget piece that the windows copy
// from one 459 x 222 picture.
//
// Cells (x, y, width x height), all drawn here:
//
//   main bar faces        (51 (i - 1), 0)  50 x 50, i = 1..8: chequered flag,
//                         settings form, rule book, lifebuoy, score sheet,
//                         information sign, exit arrow, bar chart
//   help button           (408, 0) 51 x 50: a greyed information sign on the
//                         grey of the windows; the face is 50 wide from x 409
//                         and column 408 repeats column 409, so that a copy of
//                         50 x 50 from x 408 or from x 409 shows it whole
//   history button        (0, 51)    50 x 50
//   summaries button      (51, 51)   50 x 50
//   exit button           (102, 51)  50 x 50 (the exit arrow on grey)
//   potentiometer scale   (153, 51)  121 x 23: numerals 0, 5, 10 over long
//                         marks in the cell's columns 10, 60 and 110; the knob
//                         body and its erasing are slices of it
//   counter cap           (275, 51)  5 x 21, filler column (279, 51) 1 x 21
//   paging strip          (294, 51)  113 x 26; its buttons' normal faces at
//                         (295 + 29 (b - 1), 52), pressed faces at
//                         (295 + 29 (b - 1), 78), 24 x 24, b = 1..4
//   hand button, upright  (408, 51) released, (433, 51) pressed, 24 x 109
//   spinner arrows        (153, 75)  15 x 19; pressed up (169, 75) and
//                         pressed down (169, 85), 15 x 9
//   selector button       (186, 75) released, (216, 75) pressed, 29 x 20
//   check box             (246, 75) lit, (264, 75) dark, 17 x 17
//   chip mask             (177, 95)  33 x 33, black disc on white
//   suit icons            (204 + 7 s, 96) 7 x 7, s = 1..4 diamonds, hearts,
//                         spades, clubs; 5 the joker
//   seat markers          (32 (p - 1), 102) 32 x 32, p = 1..4
//   sad face              (129, 102) 32 x 32
//   hand button, lying    (211, 104) released, (211, 129) pressed, 109 x 24
//   Continue button       (0, 135) released, (87, 135) pressed, 86 x 36 (green)
//
// Moved cell: the series arrows do not lie at (172, 0) and (196, 0), where
// they would cover the main bar faces 4 and 5 and the settings widgets. They
// lie at
//
//   series arrows         released (340, 104 + 24 k), pressed (364, 104 + 24 k),
//                         24 x 24, k = 0 left, 1 right, 2 down, 3 up
//
// that is, the whole block moved by (+168, +104): an arrow face that would be
// at (x, y) is at (x + 168, y + 104).
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"

namespace recursos {

namespace {

constexpr int kAnchoHoja = 459;
constexpr int kAltoHoja = 222;

// Where the series arrows lie in this sheet.
constexpr int kFlechasX = 340;
constexpr int kFlechasY = 104;

const QColor kBoton(120, 90, 175);  // the hand and bet-panel buttons

// --- tiles -------------------------------------------------------------------

void Azulejo(QPainter& p, QRect r, QColor arriba, QColor abajo) {
  QLinearGradient degradado(r.topLeft(), r.bottomLeft());
  degradado.setColorAt(0, arriba);
  degradado.setColorAt(1, abajo);
  p.fillRect(r, degradado);
  Bisel(p, r, QColor(255, 255, 255), QColor(60, 40, 20), 1);
  Bisel(p, r.adjusted(1, 1, -1, -1), arriba.lighter(110), abajo.darker(120), 1);
}

void AzulejoBarra(QPainter& p, QRect r) {
  Azulejo(p, r, QColor(255, 248, 225), QColor(222, 200, 160));
}

void AzulejoGris(QPainter& p, QRect r) {
  Azulejo(p, r, QColor(220, 220, 220), QColor(175, 175, 175));
}

// A push button face, raised or pressed, filling the rectangle.
void CaraBoton(QPainter& p, QRect r, QColor color, bool pulsado) {
  QLinearGradient degradado(r.topLeft(), r.bottomLeft());
  degradado.setColorAt(0, pulsado ? color.darker(130) : color.lighter(135));
  degradado.setColorAt(1, pulsado ? color.darker(105) : color.darker(125));
  p.fillRect(r, degradado);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(color.darker(250));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.restore();
  const QRect dentro = r.adjusted(1, 1, -1, -1);
  if (pulsado) {
    Bisel(p, dentro, color.darker(170), color.lighter(120), 1);
  } else {
    Bisel(p, dentro, color.lighter(175), color.darker(160), 1);
  }
}

// A grey push button of the windows, raised or sunken.
void BotonGris(QPainter& p, QRect r, bool pulsado) {
  p.fillRect(r, kGrisVentana);
  if (pulsado) {
    Bisel(p, r, QColor(64, 64, 64), Qt::white, 1);
    Bisel(p, r.adjusted(1, 1, -1, -1), kGrisOscuro, kGrisVentana, 1);
  } else {
    Bisel(p, r, Qt::white, QColor(64, 64, 64), 1);
    Bisel(p, r.adjusted(1, 1, -1, -1), QColor(225, 225, 225), kGrisOscuro, 1);
  }
}

QPainterPath Triangulo(QPointF centro, double lado, double grados) {
  QPainterPath t;
  t.moveTo(lado * 0.6, 0);
  t.lineTo(-lado * 0.4, -lado * 0.55);
  t.lineTo(-lado * 0.4, lado * 0.55);
  t.closeSubpath();
  return QTransform().translate(centro.x(), centro.y()).rotate(grados).map(t);
}

// --- main bar faces --------------------------------------------------------------
// Each draws its picture into the 50 x 50 face whose top-left corner is the
// painter's origin.

void Bandera(QPainter& p) {
  p.setPen(QPen(QColor(90, 50, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 44), QPointF(12, 7));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 190, 60));
  p.drawEllipse(QPointF(12, 6.5), 2.5, 2.5);
  QPainterPath tela;
  tela.moveTo(13.5, 8);
  tela.cubicTo(22, 3, 30, 12, 42, 7);
  tela.lineTo(42, 27);
  tela.cubicTo(30, 32, 22, 23, 13.5, 28);
  tela.closeSubpath();
  p.save();
  p.setClipPath(tela);
  for (int fila = 0; fila < 5; ++fila) {
    for (int col = 0; col < 7; ++col) {
      p.fillRect(QRectF(13.5 + col * 4.1, 2 + fila * 5.5 + 0.9 * std::sin(col * 0.9), 4.1, 5.5),
                 (fila + col) % 2 == 0 ? Qt::black : Qt::white);
    }
  }
  p.restore();
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tela);
}

void Formulario(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9.5, 6.5, 31, 37));
  p.fillRect(QRectF(10, 7, 30, 6), QColor(40, 80, 170));
  for (int i = 0; i < 3; ++i) {
    const double y = 17 + 8 * i;
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13.5, y, 5, 5));
    if (i != 1) {
      p.setPen(QPen(QColor(0, 140, 0), 1.6));
      p.drawLine(QPointF(14.5, y + 2.5), QPointF(16, y + 4));
      p.drawLine(QPointF(16, y + 4), QPointF(19, y - 0.5));
    }
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    p.drawLine(QPointF(21, y + 2.5), QPointF(36, y + 2.5));
  }
  // A slider at the bottom.
  p.setPen(QPen(QColor(90, 90, 90), 1.5));
  p.drawLine(QPointF(14, 40), QPointF(36, 40));
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(220, 40, 40));
  p.drawRect(QRectF(25, 37, 4, 6));
}

void Libro(QPainter& p) {
  // Pages seen from the bottom edge, then the cover.
  p.setPen(QPen(QColor(120, 100, 70), 1));
  p.setBrush(QColor(250, 245, 225));
  p.drawRect(QRectF(13.5, 10.5, 27, 33));
  QLinearGradient tapa(10, 0, 38, 0);
  tapa.setColorAt(0, QColor(110, 20, 25));
  tapa.setColorAt(1, QColor(180, 40, 40));
  p.setPen(QPen(QColor(60, 10, 10), 1));
  p.setBrush(tapa);
  p.drawRoundedRect(QRectF(9.5, 6.5, 28, 33), 2, 2);
  p.fillRect(QRectF(10, 7, 4, 32), QColor(80, 10, 15));
  p.setPen(QPen(QColor(235, 195, 80), 1.5));
  p.drawRect(QRectF(17.5, 12.5, 16, 10));
  p.setPen(QPen(QColor(235, 195, 80), 1));
  p.drawLine(QPointF(18, 27), QPointF(33, 27));
  p.drawLine(QPointF(18, 31), QPointF(33, 31));
  p.setPen(QColor(255, 220, 120));
  p.setFont(Letra("Serif", 9, true));
  TextoCentrado(p, QPointF(25.5, 17.5), "§");
}

void Salvavidas(QPainter& p) {
  const QPointF c(25, 25);
  QPainterPath aro;
  aro.addEllipse(c, 18, 18);
  aro.addEllipse(c, 9, 9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawPath(aro.translated(1.5, 1.5));
  p.setBrush(Qt::white);
  p.drawPath(aro);
  p.save();
  p.setClipPath(aro);
  p.setBrush(QColor(220, 35, 35));
  for (int i = 0; i < 4; ++i) p.drawPie(QRectF(5, 5, 40, 40), (i * 90 + 22) * 16, 45 * 16);
  p.restore();
  p.setPen(QPen(QColor(90, 20, 20), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(aro);
  // The rope round it.
  p.setPen(QPen(QColor(200, 170, 110), 1.4, Qt::DashLine));
  p.drawEllipse(c, 13.5, 13.5);
}

void Tanteo(QPainter& p) {
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8.5, 5.5, 30, 39));
  p.setPen(QPen(QColor(200, 60, 60), 1));
  p.drawLine(QPointF(9, 12.5), QPointF(38, 12.5));
  p.drawLine(QPointF(20.5, 6), QPointF(20.5, 44));
  p.setPen(QPen(QColor(140, 180, 220), 1));
  for (int y = 17; y < 44; y += 5) p.drawLine(QPointF(9, y + 0.5), QPointF(38, y + 0.5));
  p.setPen(QColor(30, 30, 120));
  p.setFont(Letra("Sans", 6));
  const char* const cifras[] = {"12", "7", "20", "15", "9"};
  for (int i = 0; i < 5; ++i) p.drawText(QPointF(24, 16 + 5 * i), cifras[i]);
  // The pencil across the sheet.
  p.save();
  p.translate(33, 33);
  p.rotate(-50);
  p.setPen(QPen(QColor(60, 40, 0), 0.8));
  p.setBrush(QColor(250, 200, 40));
  p.drawRect(QRectF(-3, -14, 6, 20));
  p.setBrush(QColor(240, 200, 160));
  QPainterPath punta;
  punta.moveTo(-3, 6);
  punta.lineTo(3, 6);
  punta.lineTo(0, 12);
  punta.closeSubpath();
  p.drawPath(punta);
  p.setBrush(QColor(230, 120, 140));
  p.drawRect(QRectF(-3, -17, 6, 3));
  p.restore();
}

void Informacion(QPainter& p, bool apagada) {
  const QPointF c(25, 25);
  QRadialGradient esfera(c - QPointF(6, 7), 24);
  esfera.setColorAt(0, apagada ? QColor(150, 180, 230) : QColor(110, 170, 255));
  esfera.setColorAt(1, apagada ? QColor(60, 90, 150) : QColor(10, 60, 190));
  p.setPen(QPen(apagada ? QColor(50, 60, 90) : QColor(0, 30, 110), 1.2));
  p.setBrush(esfera);
  p.drawEllipse(c, 18, 18);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(25, 15), 3.2, 3.2);
  QPainterPath palo;
  palo.moveTo(20.5, 21);
  palo.lineTo(27.5, 21);
  palo.lineTo(27.5, 35);
  palo.lineTo(30, 35);
  palo.lineTo(30, 38);
  palo.lineTo(20, 38);
  palo.lineTo(20, 35);
  palo.lineTo(22.5, 35);
  palo.lineTo(22.5, 24);
  palo.lineTo(20.5, 24);
  palo.closeSubpath();
  p.drawPath(palo);
}

void Salida(QPainter& p) {
  // A door frame and a green arrow leaving it.
  p.setPen(QPen(QColor(80, 50, 20), 1));
  p.setBrush(QColor(120, 75, 35));
  p.drawRect(QRectF(7.5, 6.5, 20, 37));
  p.setBrush(QColor(30, 20, 10));
  p.drawRect(QRectF(10.5, 9.5, 14, 34));
  QPainterPath puerta;
  puerta.moveTo(10.5, 9.5);
  puerta.lineTo(19, 12);
  puerta.lineTo(19, 46);
  puerta.lineTo(10.5, 43.5);
  puerta.closeSubpath();
  p.setBrush(QColor(190, 130, 70));
  p.drawPath(puerta);
  QPainterPath flecha;
  flecha.moveTo(20, 22);
  flecha.lineTo(32, 22);
  flecha.lineTo(32, 15);
  flecha.lineTo(45, 27);
  flecha.lineTo(32, 39);
  flecha.lineTo(32, 32);
  flecha.lineTo(20, 32);
  flecha.closeSubpath();
  p.setPen(QPen(QColor(0, 70, 0), 1.2));
  p.setBrush(QColor(40, 190, 40));
  p.drawPath(flecha);
}

void Barras(QPainter& p) {
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  p.drawLine(QPointF(8, 7), QPointF(8, 42));
  p.drawLine(QPointF(8, 42), QPointF(44, 42));
  const struct {
    double alto;
    QColor color;
  } barras[] = {{14, QColor(220, 50, 50)},
                {26, QColor(40, 110, 220)},
                {20, QColor(40, 170, 60)},
                {31, QColor(240, 190, 30)}};
  for (int i = 0; i < 4; ++i) {
    const QRectF barra(11.5 + 8 * i, 41 - barras[i].alto, 6, barras[i].alto);
    p.setPen(QPen(barras[i].color.darker(170), 1));
    p.setBrush(barras[i].color);
    p.drawRect(barra);
  }
}

void Archivador(QPainter& p) {
  p.setPen(QPen(QColor(20, 40, 90), 1));
  p.setBrush(QColor(50, 90, 170));
  p.drawRoundedRect(QRectF(11.5, 6.5, 27, 37), 2, 2);
  p.fillRect(QRectF(12, 7, 5, 36), QColor(30, 60, 130));
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(21.5, 12.5, 13, 9));
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawLine(QPointF(23, 15.5), QPointF(33, 15.5));
  p.drawLine(QPointF(23, 18.5), QPointF(31, 18.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 200, 210));
  p.drawEllipse(QPointF(28, 33), 3.5, 3.5);
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(28, 33), 1.6, 1.6);
}

void Podio(QPainter& p) {
  const struct {
    double x, alto;
    QColor color;
    const char* puesto;
  } escalones[] = {{8, 14, QColor(190, 190, 200), "2"},
                   {19, 22, QColor(235, 190, 40), "1"},
                   {30, 9, QColor(200, 120, 60), "3"}};
  p.setFont(Letra("Sans", 8, true));
  for (const auto& e : escalones) {
    const QRectF caja(e.x + 0.5, 42.5 - e.alto, 11, e.alto);
    p.setPen(QPen(e.color.darker(180), 1));
    p.setBrush(e.color);
    p.drawRect(caja);
    p.setPen(QColor(40, 30, 10));
    TextoCentrado(p, caja.center(), e.puesto);
  }
  // The cup on the highest step.
  p.setPen(QPen(QColor(120, 80, 0), 1));
  p.setBrush(QColor(250, 205, 50));
  QPainterPath copa;
  copa.moveTo(18, 6);
  copa.lineTo(32, 6);
  copa.cubicTo(32, 14, 28, 16, 26, 16);
  copa.lineTo(26, 18);
  copa.lineTo(29, 19.5);
  copa.lineTo(21, 19.5);
  copa.lineTo(24, 18);
  copa.lineTo(24, 16);
  copa.cubicTo(22, 16, 18, 14, 18, 6);
  copa.closeSubpath();
  p.drawPath(copa);
}

// --- widgets -----------------------------------------------------------------------

void Potenciometro(QPainter& p, int x0, int y0) {
  p.fillRect(QRect(x0, y0, 121, 23), kGrisVentana);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // The groove.
  p.setPen(kGrisOscuro);
  p.drawLine(x0 + 10, y0 + 14, x0 + 110, y0 + 14);
  p.setPen(QColor(64, 64, 64));
  p.drawLine(x0 + 10, y0 + 15, x0 + 110, y0 + 15);
  p.setPen(Qt::white);
  p.drawLine(x0 + 10, y0 + 16, x0 + 110, y0 + 16);
  // Marks every tenth of the scale, long ones at 0, 5 and 10.
  for (int i = 0; i <= 10; ++i) {
    const int x = x0 + 10 + 10 * i;
    const bool larga = i % 5 == 0;
    p.setPen(Qt::black);
    p.drawLine(x, y0 + (larga ? 9 : 11), x, y0 + 12);
    p.drawLine(x, y0 + 18, x, y0 + (larga ? 22 : 20));
  }
  p.restore();
  p.setPen(Qt::black);
  p.setFont(Letra("Sans", 8));
  for (int i = 0; i <= 2; ++i)
    TextoCentrado(p, QPointF(x0 + 10.5 + 50 * i, y0 + 4), QString::number(5 * i));
}

void TapaContador(QImage& hoja, int x0, int y0) {
  // Column 0 the sunken frame's dark outer line, column 1 its inner shadow,
  // then the crystal; the last column (the filler) repeats to the right.
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 5; ++x) {
      QColor c = kCristal;
      if (y == 20) {
        c = Qt::white;
      } else if (x == 0) {
        c = kGrisOscuro;
      } else if (y == 0) {
        c = kGrisOscuro;
      } else if (x == 1 || y == 1) {
        c = QColor(64, 64, 64);
      }
      hoja.setPixel(x0 + x, y0 + y, c.rgb());
    }
  }
}

enum class Icono { Principio, Atras, Adelante, Final };

void IconoPaginacion(QPainter& p, QPointF c, Icono icono) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 20));
  switch (icono) {
    case Icono::Principio:
      p.drawRect(QRectF(c.x() - 6, c.y() - 5, 2, 10));
      p.drawPath(Triangulo(c + QPointF(0.5, 0), 10, 180));
      break;
    case Icono::Atras:
      p.drawPath(Triangulo(c + QPointF(-2.5, 0), 9, 180));
      p.drawPath(Triangulo(c + QPointF(3, 0), 9, 180));
      break;
    case Icono::Adelante:
      p.drawPath(Triangulo(c + QPointF(-3, 0), 9, 0));
      p.drawPath(Triangulo(c + QPointF(2.5, 0), 9, 0));
      break;
    case Icono::Final:
      p.drawPath(Triangulo(c + QPointF(-0.5, 0), 10, 0));
      p.drawRect(QRectF(c.x() + 4, c.y() - 5, 2, 10));
      break;
  }
}

void TiraPaginas(QPainter& p) {
  const QRect tira(294, 51, 113, 26);
  p.fillRect(tira, kGrisVentana);
  Bisel(p, tira, Qt::white, kGrisOscuro, 1);
  for (int b = 0; b < 4; ++b) {
    const int x = 295 + 29 * b;
    for (int pulsado = 0; pulsado < 2; ++pulsado) {
      const QRect cara(x, pulsado ? 78 : 52, 24, 24);
      BotonGris(p, cara, pulsado == 1);
      Suaviza(p);
      IconoPaginacion(p, QPointF(x + 12 + pulsado, cara.y() + 12 + pulsado), static_cast<Icono>(b));
    }
  }
}

void LuzCasilla(QPainter& p, int x0, int y0, bool encendida) {
  const QPointF c(x0 + 8.5, y0 + 8.5);
  p.setPen(QPen(kGrisOscuro, 1));
  p.setBrush(QColor(225, 225, 225));
  p.drawEllipse(c, 7.8, 7.8);
  QRadialGradient luz(c - QPointF(2, 2.5), 7);
  luz.setColorAt(0, encendida ? QColor(200, 255, 160) : QColor(70, 110, 70));
  luz.setColorAt(0.6, encendida ? QColor(40, 220, 40) : QColor(25, 70, 25));
  luz.setColorAt(1, encendida ? QColor(0, 130, 0) : QColor(10, 40, 10));
  p.setPen(QPen(QColor(40, 40, 40), 0.8));
  p.setBrush(luz);
  p.drawEllipse(c, 5.8, 5.8);
}

void BotonSelector(QPainter& p, int x0, int y0, bool pulsado) {
  const QRect r(x0, y0, 29, 20);
  BotonGris(p, r, pulsado);
  Suaviza(p);
  const int d = pulsado ? 1 : 0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 110, 0));
  p.drawPath(Triangulo(QPointF(x0 + 15.5 + d, y0 + 10 + d), 9, 0));
}

void FlechasSpin(QPainter& p) {
  for (int pulsado = 0; pulsado < 2; ++pulsado) {
    const int x = pulsado ? 169 : 153;
    BotonGris(p, QRect(x, 75, 15, 9), pulsado == 1);
    BotonGris(p, QRect(x, 85, 15, 9), pulsado == 1);
    const int d = pulsado;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(Triangulo(QPointF(x + 7.5 + d, 79.7 + d), 6, -90));
    p.drawPath(Triangulo(QPointF(x + 7.5 + d, 88.8 + d), 6, 90));
  }
  p.fillRect(QRect(153, 84, 15, 1), kGrisVentana);
}

void MascaraFicha(QImage& hoja) {
  for (int y = 0; y < kLadoFicha; ++y) {
    for (int x = 0; x < kLadoFicha; ++x) {
      hoja.setPixel(177 + x, 95 + y, DentroFicha(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
}

void IconosPalo(QImage& hoja) {
  // 7 x 7 pixel pictures, '#' the sign's colour on white.
  const char* const dibujos[5][7] = {
      {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."},
      {".##.##.", "#######", "#######", ".#####.", "..###..", "...#...", "......."},
      {"...#...", "..###..", ".#####.", "#######", "#######", "...#...", "..###.."},
      {"..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###.."},
      {"...#...", "...#...", "#######", ".#####.", "..###..", ".##.##.", ".#...#."},
  };
  const QRgb colores[5] = {qRgb(220, 0, 0), qRgb(220, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0),
                           qRgb(120, 0, 170)};
  for (int s = 0; s < 5; ++s) {
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 7; ++x) {
        hoja.setPixel(211 + 7 * s + x, 96 + y,
                      dibujos[s][y][x] == '#' ? colores[s] : qRgb(255, 255, 255));
      }
    }
  }
}

// The marker of a seat: a gold medallion whose arrow points at the seat's
// edge of the table (left, top, right, bottom).
void Marcador(QPainter& p, int jugador) {
  const QPointF c(32 * (jugador - 1) + 16, 118);
  p.fillRect(QRectF(c.x() - 16, 102, 32, 32), kVerdeMesa);
  QRadialGradient oro(c - QPointF(4, 5), 16);
  oro.setColorAt(0, QColor(255, 245, 170));
  oro.setColorAt(0.7, QColor(235, 180, 40));
  oro.setColorAt(1, QColor(170, 110, 10));
  p.setPen(QPen(QColor(100, 60, 0), 1.2));
  p.setBrush(oro);
  p.drawEllipse(c, 14, 14);
  const double rumbos[4] = {180, -90, 0, 90};
  p.setPen(QPen(QColor(90, 0, 0), 1));
  p.setBrush(QColor(210, 20, 20));
  p.drawPath(Triangulo(c, 17, rumbos[jugador - 1]));
}

void CaraTriste(QPainter& p) {
  const QPointF c(145, 118);
  p.fillRect(QRectF(129, 102, 32, 32), kVerdeMesa);
  QRadialGradient amarillo(c - QPointF(4, 5), 16);
  amarillo.setColorAt(0, QColor(255, 250, 150));
  amarillo.setColorAt(1, QColor(235, 190, 20));
  p.setPen(QPen(QColor(120, 80, 0), 1.2));
  p.setBrush(amarillo);
  p.drawEllipse(c, 14.5, 14.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 0));
  p.drawEllipse(c + QPointF(-5, -4), 2, 2.6);
  p.drawEllipse(c + QPointF(5, -4), 2, 2.6);
  p.setPen(QPen(QColor(40, 30, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - 7, c.y() + 4, 14, 10), 20 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 170, 255));
  QPainterPath lagrima;
  lagrima.moveTo(c + QPointF(5, 0));
  lagrima.cubicTo(c + QPointF(7, 4), c + QPointF(8, 6), c + QPointF(5, 7));
  lagrima.cubicTo(c + QPointF(2, 6), c + QPointF(3, 4), c + QPointF(5, 0));
  p.drawPath(lagrima);
}

void BotonContinuar(QPainter& p, int x0, bool pulsado) {
  const QRect r(x0, 135, 86, 36);
  CaraBoton(p, r, QColor(20, 140, 40), pulsado);
}

void BotonesMano(QPainter& p) {
  for (int pulsado = 0; pulsado < 2; ++pulsado) {
    CaraBoton(p, QRect(211, pulsado ? 129 : 104, 109, 24), kBoton, pulsado == 1);
    CaraBoton(p, QRect(pulsado ? 433 : 408, 51, 24, 109), kBoton, pulsado == 1);
  }
}

void FlechasSerie(QPainter& p) {
  const double rumbos[4] = {180, 0, 90, -90};  // left, right, down, up
  for (int k = 0; k < 4; ++k) {
    for (int pulsado = 0; pulsado < 2; ++pulsado) {
      const int x = kFlechasX + 24 * pulsado;
      const int y = kFlechasY + 24 * k;
      CaraBoton(p, QRect(x, y, 24, 24), kBoton, pulsado == 1);
      Suaviza(p);
      p.setPen(QPen(QColor(80, 69, 80), 1));
      p.setBrush(Qt::white);
      p.drawPath(Triangulo(QPointF(x + 12 + pulsado, y + 12 + pulsado), 12, rumbos[k]));
    }
  }
}

}  // namespace

QImage DibujaHojaSprites() {
  QImage hoja = NuevaImagen(kAnchoHoja, kAltoHoja, kGrisVentana);
  {
    QPainter p(&hoja);
    void (*const caras[8])(QPainter&) = {
        Bandera, Formulario, Libro, Salvavidas, Tanteo, [](QPainter& q) { Informacion(q, false); },
        Salida,  Barras};
    for (int i = 0; i < 8; ++i) {
      const QRect r(51 * i, 0, 50, 50);
      AzulejoBarra(p, r);
      p.save();
      p.translate(r.topLeft());
      Suaviza(p);
      caras[i](p);
      p.restore();
    }
    const auto caraGris = [&p](QPoint esquina, void (*dibuja)(QPainter&)) {
      AzulejoGris(p, QRect(esquina, QSize(50, 50)));
      p.save();
      p.translate(esquina);
      Suaviza(p);
      dibuja(p);
      p.restore();
    };
    caraGris(QPoint(409, 0), [](QPainter& q) { Informacion(q, true); });
    caraGris(QPoint(0, 51), Archivador);
    caraGris(QPoint(51, 51), Podio);
    caraGris(QPoint(102, 51), Salida);

    Potenciometro(p, 153, 51);
    TiraPaginas(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    FlechasSpin(p);
    BotonSelector(p, 186, 75, false);
    BotonSelector(p, 216, 75, true);
    Suaviza(p);
    LuzCasilla(p, 246, 75, true);
    LuzCasilla(p, 264, 75, false);
    for (int jugador = 1; jugador <= 4; ++jugador) Marcador(p, jugador);
    CaraTriste(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    BotonContinuar(p, 0, false);
    BotonContinuar(p, 87, true);
    BotonesMano(p);
    FlechasSerie(p);
  }
  // Column 408 repeats the help face's first column.
  for (int y = 0; y < 50; ++y) hoja.setPixel(408, y, hoja.pixel(409, y));
  TapaContador(hoja, 275, 51);
  MascaraFicha(hoja);
  IconosPalo(hoja);
  return hoja;
}

}  // namespace recursos
