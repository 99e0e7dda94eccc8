// The sprite sheet: every button face and widget drawing that the windows copy
// from one picture. Where each face lies is the list in state/CeldasHoja.h,
// which the windows cut by; this file draws each face into its cell there.
// The seat markers and the sad face, laid over cards too, are drawn on their
// own first, so that their masks (Mascaras.cpp) come from the same drawing.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"
#include "state/CeldasHoja.h"

namespace recursos {

namespace {

using celdas::Celda;

// Converts a cell of the sheet's list into the integer rectangle that the fills, bevels and button
// faces below take, keeping its corner and size as they are.
QRect Rect(Celda c) {
  return QRect(c.x, c.y, c.ancho, c.alto);
}

const QColor kBoton(120, 90, 175);  // the hand and bet-panel buttons

// --- tiles -------------------------------------------------------------------

void Azulejo(QPainter& p, QRect r, QColor arriba, QColor abajo) {
  // A vertical gradient from `arriba` at the top edge to `abajo` at the bottom, then two frames:
  // the outer one in white and dark brown, the second one pixel inside it in lightened and
  // darkened tones of the gradient's own two ends.
  QLinearGradient degradado(r.topLeft(), r.bottomLeft());
  degradado.setColorAt(0, arriba);
  degradado.setColorAt(1, abajo);
  p.fillRect(r, degradado);
  Bisel(p, r, QColor(255, 255, 255), QColor(60, 40, 20), 1);
  Bisel(p, r.adjusted(1, 1, -1, -1), arriba.lighter(110), abajo.darker(120), 1);
}

// The cream tile behind each of the eight faces of the main bar.
void AzulejoBarra(QPainter& p, QRect r) {
  Azulejo(p, r, QColor(255, 248, 225), QColor(222, 200, 160));
}

// The grey tile behind the four faces drawn through `caraGris`: help, history, summaries and exit.
void AzulejoGris(QPainter& p, QRect r) {
  Azulejo(p, r, QColor(220, 220, 220), QColor(175, 175, 175));
}

// A push button face, raised or pressed, filling the rectangle.
void CaraBoton(QPainter& p, QRect r, QColor color, bool pulsado) {
  // Raised, the gradient runs from lighter(135) down to darker(125); pressed, from darker(130) to
  // darker(105), so the pressed face is darker overall and flatter.
  QLinearGradient degradado(r.topLeft(), r.bottomLeft());
  degradado.setColorAt(0, pulsado ? color.darker(130) : color.lighter(135));
  degradado.setColorAt(1, pulsado ? color.darker(105) : color.darker(125));
  p.fillRect(r, degradado);
  p.save();
  // With antialiasing off, the one-pixel outline lands on whole pixels; shrinking the rectangle by
  // one keeps it inside `r`, since a QRect outline covers one column more than its width (a face
  // at x 0, 50 wide, gets its outline on columns 0 and 49).
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(color.darker(250));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.restore();
  const QRect dentro = r.adjusted(1, 1, -1, -1);
  if (pulsado) {
    // The pressed face swaps the order of dark and light in its inner frame, so it reads as sunk
    // rather than raised.
    Bisel(p, dentro, color.darker(170), color.lighter(120), 1);
  } else {
    Bisel(p, dentro, color.lighter(175), color.darker(160), 1);
  }
}

// A grey push button of the windows, raised or sunken.
void BotonGris(QPainter& p, QRect r, bool pulsado) {
  p.fillRect(r, kGrisVentana);
  if (pulsado) {
    // Pressed, both rings put their dark colour where the raised button puts white, reversing the
    // lighting.
    Bisel(p, r, QColor(64, 64, 64), Qt::white, 1);
    Bisel(p, r.adjusted(1, 1, -1, -1), kGrisOscuro, kGrisVentana, 1);
  } else {
    Bisel(p, r, Qt::white, QColor(64, 64, 64), 1);
    Bisel(p, r.adjusted(1, 1, -1, -1), QColor(225, 225, 225), kGrisOscuro, 1);
  }
}

// A triangle whose tip lies 0.6 × `lado` along +x and whose base lies 0.4 × `lado` behind, 1.1 ×
// `lado` tall; it is turned first and then moved to `centro`, so 0 degrees points right, 90 down,
// 180 left and -90 up (y grows downwards). With lado 10, 0 degrees and centro (20, 20): tip (26,
// 20), base at x 14 from y 14.5 to 25.5.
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
  // Coordinates ending in .5 put one-pixel lines on pixel centres, so they stay one pixel wide;
  // the faces below use the same offset.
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
  // Seven columns of 4.1-wide squares span x 13.5 to 42.2, about the cloth's width; each column is
  // shifted up or down by 0.9 × sin(0.9 × col) so the checks follow a wave, and the clip trims
  // them to the cloth's outline.
  for (int fila = 0; fila < 5; ++fila) {
    for (int col = 0; col < 7; ++col) {
      p.fillRect(QRectF(13.5 + col * 4.1, 2 + fila * 5.5 + 0.9 * std::sin(col * 0.9), 4.1, 5.5),
                 (fila + col) % 2 == 0 ? Qt::black : Qt::white);
    }
  }
  // The outline is stroked after the clip is dropped, so it lies over the checks' edges in full.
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
  // Three tick boxes at y 17, 25 and 33; the middle one (i == 1) stays empty.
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
  // The pages are drawn first and set further right and down than the cover, so the cover hides
  // all but their right and bottom edges.
  p.drawRect(QRectF(13.5, 10.5, 27, 33));
  QLinearGradient tapa(10, 0, 38, 0);
  tapa.setColorAt(0, QColor(110, 20, 25));
  tapa.setColorAt(1, QColor(180, 40, 40));
  p.setPen(QPen(QColor(60, 10, 10), 1));
  p.setBrush(tapa);
  p.drawRoundedRect(QRectF(9.5, 6.5, 28, 33), 2, 2);
  // A darker strip down the left of the cover stands for the spine.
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
  // Two circles in one path: QPainterPath fills by the odd-even rule by default, so the inner one
  // becomes a hole and the path is a ring 9 wide.
  aro.addEllipse(c, 18, 18);
  aro.addEllipse(c, 9, 9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  // The grey shadow is the same ring moved 1.5 down and right, drawn before the white ring covers
  // most of it.
  p.drawPath(aro.translated(1.5, 1.5));
  p.setBrush(Qt::white);
  p.drawPath(aro);
  p.save();
  p.setClipPath(aro);
  p.setBrush(QColor(220, 35, 35));
  // Four 45-degree red slices starting at 22, 112, 202 and 292 degrees (Qt takes angles in
  // sixteenths), trimmed by the clip to the ring alone.
  for (int i = 0; i < 4; ++i) p.drawPie(QRectF(5, 5, 40, 40), (i * 90 + 22) * 16, 45 * 16);
  p.restore();
  p.setPen(QPen(QColor(90, 20, 20), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(aro);
  // The rope round it.
  p.setPen(QPen(QColor(200, 170, 110), 1.4, Qt::DashLine));
  // The dashed rope runs at radius 13.5, midway between the ring's radii of 9 and 18.
  p.drawEllipse(c, 13.5, 13.5);
}

void Tanteo(QPainter& p) {
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8.5, 5.5, 30, 39));
  p.setPen(QPen(QColor(200, 60, 60), 1));
  // The red lines are the header rule at y 12.5 and the margin at x 20.5; the blue rules follow
  // every five pixels from 17.5 to 42.5.
  p.drawLine(QPointF(9, 12.5), QPointF(38, 12.5));
  p.drawLine(QPointF(20.5, 6), QPointF(20.5, 44));
  p.setPen(QPen(QColor(140, 180, 220), 1));
  for (int y = 17; y < 44; y += 5) p.drawLine(QPointF(9, y + 0.5), QPointF(38, y + 0.5));
  p.setPen(QColor(30, 30, 120));
  p.setFont(Letra("Sans", 6));
  const char* const cifras[] = {"12", "7", "20", "15", "9"};
  // The five figures sit at y 16, 21, 26, 31 and 36, one per ruled row, right of the margin.
  for (int i = 0; i < 5; ++i) p.drawText(QPointF(24, 16 + 5 * i), cifras[i]);
  // The pencil across the sheet.
  p.save();
  // The pencil is drawn upright about its own origin and then turned by -50 degrees about (33,
  // 33): body from -14 to 6, point from 6 to 12, eraser from -17 to -14.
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
  // The gradient's centre lies up and left of the ball's centre, giving a highlight there;
  // `apagada` swaps in greyer, paler blues for the help cell's copy.
  QRadialGradient esfera(c - QPointF(6, 7), 24);
  esfera.setColorAt(0, apagada ? QColor(150, 180, 230) : QColor(110, 170, 255));
  esfera.setColorAt(1, apagada ? QColor(60, 90, 150) : QColor(10, 60, 190));
  p.setPen(QPen(apagada ? QColor(50, 60, 90) : QColor(0, 30, 110), 1.2));
  p.setBrush(esfera);
  p.drawEllipse(c, 18, 18);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(25, 15), 3.2, 3.2);
  // The stem of the "i" with its serifs, traced as one outline from the top-left corner clockwise.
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
  // The open door leaf runs from the frame's left edge at x 10.5 to x 19, its bottom ending at y
  // 46, lower than the dark opening's bottom at 43.5.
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
    // Each bar is six wide, eight apart from x 11.5, and its bottom sits at y 41, just above the
    // axis at 42; the first, 14 tall, spans y 27 to 41.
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
    // Boxes eleven wide at x 8.5, 19.5 and 30.5 touch edge to edge, all with bottoms at 42.5; the
    // middle one, 22 tall, tops out at 20.5, so the cup's foot at 19.5 stands just above it.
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

void Potenciometro(QPainter& p) {
  // Everything here is placed from the cell's own corner, since this face is drawn without moving
  // the painter's origin.
  const int x0 = celdas::kEscala.x;
  const int y0 = celdas::kEscala.y;
  p.fillRect(Rect(celdas::kEscala), kGrisVentana);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // The groove.
  p.setPen(kGrisOscuro);
  // Three one-pixel lines, grey, darker and white, make the groove look cut into the face;
  // antialiasing is off so each lands on a single row.
  p.drawLine(x0 + 10, y0 + 14, x0 + 110, y0 + 14);
  p.setPen(QColor(64, 64, 64));
  p.drawLine(x0 + 10, y0 + 15, x0 + 110, y0 + 15);
  p.setPen(Qt::white);
  p.drawLine(x0 + 10, y0 + 16, x0 + 110, y0 + 16);
  // Marks every tenth of the scale, long ones at 0, 5 and 10.
  for (int i = 0; i <= 10; ++i) {
    // Eleven marks ten pixels apart cover the hundred pixels from x0 + 10 to x0 + 110; marks at 0,
    // 5 and 10 reach two pixels further on both sides.
    const int x = x0 + 10 + 10 * i;
    const bool larga = i % 5 == 0;
    p.setPen(Qt::black);
    p.drawLine(x, y0 + (larga ? 9 : 11), x, y0 + 12);
    p.drawLine(x, y0 + 18, x, y0 + (larga ? 22 : 20));
  }
  p.restore();
  p.setPen(Qt::black);
  p.setFont(Letra("Sans", 8));
  // The labels 0, 5 and 10 lie fifty pixels apart, over the long marks, and are drawn after
  // restore, with the painter's earlier antialiasing setting back.
  for (int i = 0; i <= 2; ++i)
    TextoCentrado(p, QPointF(x0 + 10.5 + 50 * i, y0 + 4), QString::number(5 * i));
}

void TapaContador(QImage& hoja) {
  // Column 0 the sunken frame's dark outer line, column 1 its inner shadow,
  // then the crystal; the last column (the filler) repeats to the right.
  const Celda tapa = celdas::kTapaContador;
  for (int y = 0; y < tapa.alto; ++y) {
    for (int x = 0; x < tapa.ancho; ++x) {
      QColor c = kCristal;
      // The tests are taken in order, so the bottom row is white along its whole length, its left
      // pixel included, and the outer dark line wins over the inner shadow where they meet.
      if (y == tapa.alto - 1) {
        c = Qt::white;
      } else if (x == 0) {
        c = kGrisOscuro;
      } else if (y == 0) {
        c = kGrisOscuro;
      } else if (x == 1 || y == 1) {
        c = QColor(64, 64, 64);
      }
      hoja.setPixel(tapa.x + x, tapa.y + y, c.rgb());
    }
  }
}

// The order matches the four page buttons, which `TiraPaginas` turns into values through
// static_cast<Icono>(b).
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
  const QRect tira = Rect(celdas::kTiraPaginas);
  p.fillRect(tira, kGrisVentana);
  Bisel(p, tira, Qt::white, kGrisOscuro, 1);
  // Cells are numbered from 1, hence b + 1; a pressed button's icon moves one pixel right and
  // down, as if pushed in.
  for (int b = 0; b < 4; ++b) {
    for (int pulsado = 0; pulsado < 2; ++pulsado) {
      const QRect cara = Rect((pulsado ? celdas::kPaginasPulsadas : celdas::kPaginas).cara(b + 1));
      BotonGris(p, cara, pulsado == 1);
      Suaviza(p);
      IconoPaginacion(p, QPointF(cara.x() + 12 + pulsado, cara.y() + 12 + pulsado),
                      static_cast<Icono>(b));
    }
  }
}

void LuzCasilla(QPainter& p, bool encendida) {
  const Celda casilla = encendida ? celdas::kLuzEncendida : celdas::kLuzApagada;
  // The light's centre is 8.5 pixels into the cell on both axes; the grey rim of radius 7.8
  // surrounds a lamp of radius 5.8 whose gradient is lit from up and left.
  const QPointF c(casilla.x + 8.5, casilla.y + 8.5);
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

void BotonSelector(QPainter& p, bool pulsado) {
  const QRect r = Rect(pulsado ? celdas::kSelectorPulsado : celdas::kSelector);
  BotonGris(p, r, pulsado);
  Suaviza(p);
  // A pressed button's triangle moves one pixel right and down.
  const int d = pulsado ? 1 : 0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 110, 0));
  p.drawPath(Triangulo(QPointF(r.x() + 15.5 + d, r.y() + 10 + d), 9, 0));
}

void FlechasSpin(QPainter& p) {
  for (int pulsado = 0; pulsado < 2; ++pulsado) {
    const Celda sube = pulsado ? celdas::kSpinSubePulsada : celdas::kSpinSube;
    const Celda baja = pulsado ? celdas::kSpinBajaPulsada : celdas::kSpinBaja;
    BotonGris(p, Rect(sube), pulsado == 1);
    BotonGris(p, Rect(baja), pulsado == 1);
    const int d = pulsado;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The up half's triangle is turned by -90 degrees and the down half's by 90; both move one
    // pixel when pressed.
    p.drawPath(Triangulo(QPointF(sube.x + 7.5 + d, sube.y + 4.7 + d), 6, -90));
    p.drawPath(Triangulo(QPointF(baja.x + 7.5 + d, baja.y + 3.8 + d), 6, 90));
  }
  // The row between the two halves at rest.
  const Celda spin = celdas::kSpin;
  // The single row just below the up half, across the spin's full width, is filled with window
  // grey.
  p.fillRect(QRect(spin.x, celdas::kSpinSube.y + celdas::kSpinSube.alto, spin.ancho, 1),
             kGrisVentana);
}

void MascaraFicha(QImage& hoja) {
  const Celda mascara = celdas::kMascaraFicha;
  for (int y = 0; y < kLadoFicha; ++y) {
    for (int x = 0; x < kLadoFicha; ++x) {
      // One pixel per chip pixel: black where `DentroFicha` holds, white elsewhere, over a
      // kLadoFicha square.
      hoja.setPixel(mascara.x + x, mascara.y + y,
                    DentroFicha(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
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
  // Each pattern row is read character by character: '#' takes its entry in `colores`, anything
  // else white; cells are numbered from 1, hence s + 1.
  for (int s = 0; s < 5; ++s) {
    const Celda icono = celdas::kPalos.cara(s + 1);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 7; ++x) {
        hoja.setPixel(icono.x + x, icono.y + y,
                      dibujos[s][y][x] == '#' ? colores[s] : qRgb(255, 255, 255));
      }
    }
  }
}

// The marker of a seat round the point c: a gold medallion whose arrow
// points at the seat's edge of the table (left, top, right, bottom).
void Marcador(QPainter& p, QPointF c, int jugador) {
  QRadialGradient oro(c - QPointF(4, 5), 16);
  oro.setColorAt(0, QColor(255, 245, 170));
  oro.setColorAt(0.7, QColor(235, 180, 40));
  oro.setColorAt(1, QColor(170, 110, 10));
  p.setPen(QPen(QColor(100, 60, 0), 1.2));
  p.setBrush(oro);
  p.drawEllipse(c, 14, 14);
  // Indexed by jugador - 1, so `jugador` must be 1 to 4; the arrow of side 17 reaches 10.2 from
  // the centre and its base corners about 11.6, all inside the 14-radius medallion.
  const double rumbos[4] = {180, -90, 0, 90};
  p.setPen(QPen(QColor(90, 0, 0), 1));
  p.setBrush(QColor(210, 20, 20));
  p.drawPath(Triangulo(c, 17, rumbos[jugador - 1]));
}

// The sad face of a lost bet round the point c.
void CaraTriste(QPainter& p, QPointF c) {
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
  // Qt counts arc angles anticlockwise from three o'clock, so 20 to 160 degrees is the ellipse's
  // upper half, below the eyes, which bends the mouth downwards.
  p.drawArc(QRectF(c.x() - 7, c.y() + 4, 14, 10), 20 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 170, 255));
  QPainterPath lagrima;
  // The tear falls from (5, 0) to (5, 7) relative to the centre, under the right eye.
  lagrima.moveTo(c + QPointF(5, 0));
  lagrima.cubicTo(c + QPointF(7, 4), c + QPointF(8, 6), c + QPointF(5, 7));
  lagrima.cubicTo(c + QPointF(2, 6), c + QPointF(3, 4), c + QPointF(5, 0));
  p.drawPath(lagrima);
}

void BotonContinuar(QPainter& p, bool pulsado) {
  CaraBoton(p, Rect(pulsado ? celdas::kContinuarPulsado : celdas::kContinuar), QColor(20, 140, 40),
            pulsado);
}

void BotonesMano(QPainter& p) {
  for (int pulsado = 0; pulsado < 2; ++pulsado) {
    CaraBoton(p, Rect(pulsado ? celdas::kManoHorizontalPulsada : celdas::kManoHorizontal), kBoton,
              pulsado == 1);
    CaraBoton(p, Rect(pulsado ? celdas::kManoVerticalPulsada : celdas::kManoVertical), kBoton,
              pulsado == 1);
  }
}

// The angle a series arrow's triangle is turned by (y downwards).
double Grados(celdas::Rumbo rumbo) {
  // Screen y grows downwards, so "down" is +90 and "up" -90.
  switch (rumbo) {
    case celdas::Rumbo::Izquierda:
      return 180;
    case celdas::Rumbo::Derecha:
      return 0;
    case celdas::Rumbo::Abajo:
      return 90;
    case celdas::Rumbo::Arriba:
      return -90;
  }
  // Any value outside the four named cases gets 0, pointing right.
  return 0;
}

void FlechasSerie(QPainter& p) {
  for (const celdas::Rumbo rumbo : {celdas::Rumbo::Izquierda, celdas::Rumbo::Derecha,
                                    celdas::Rumbo::Abajo, celdas::Rumbo::Arriba}) {
    for (int pulsado = 0; pulsado < 2; ++pulsado) {
      // `Flecha` picks the cell for the direction and state; a pressed arrow moves one pixel right
      // and down.
      const QRect cara = Rect(celdas::Flecha(rumbo, pulsado == 1));
      CaraBoton(p, cara, kBoton, pulsado == 1);
      Suaviza(p);
      p.setPen(QPen(QColor(80, 69, 80), 1));
      p.setBrush(Qt::white);
      p.drawPath(
          Triangulo(QPointF(cara.x() + 12 + pulsado, cara.y() + 12 + pulsado), 12, Grados(rumbo)));
    }
  }
}

}  // namespace

QImage DibujaMarcador(int jugador) {
  const Celda celda = celdas::kMarcadores.cara(jugador);
  // A transparent picture the size of the cell with the marker centred in it, so its alpha holds
  // the coverage that the masks are made from.
  QImage imagen = NuevaImagenTransparente(celda.ancho, celda.alto);
  QPainter p(&imagen);
  Suaviza(p);
  Marcador(p, QPointF(celda.ancho / 2.0, celda.alto / 2.0), jugador);
  return imagen;
}

QImage DibujaCaraTriste() {
  const Celda celda = celdas::kCaraTriste;
  QImage imagen = NuevaImagenTransparente(celda.ancho, celda.alto);
  QPainter p(&imagen);
  Suaviza(p);
  CaraTriste(p, QPointF(celda.ancho / 2.0, celda.alto / 2.0));
  return imagen;
}

QImage DibujaHojaSprites() {
  // The whole sheet starts in window grey, so any pixel that no face covers stays that colour.
  QImage hoja = NuevaImagen(celdas::kAnchoHoja, celdas::kAltoHoja, kGrisVentana);
  {
    QPainter p(&hoja);
    // Lambdas without captures convert to plain function pointers, which is how `Informacion` with
    // its extra flag fits among the eight one-argument faces; the order here is the order of cells
    // 1 to 8.
    void (*const caras[8])(QPainter&) = {
        Bandera, Formulario, Libro, Salvavidas, Tanteo, [](QPainter& q) { Informacion(q, false); },
        Salida,  Barras};
    for (int i = 0; i < 8; ++i) {
      const QRect r = Rect(celdas::kCarasBarra.cara(i + 1));
      AzulejoBarra(p, r);
      p.save();
      // Each face draws in its own 50 × 50 coordinates, so the painter is moved to the cell's
      // corner and put back after it.
      p.translate(r.topLeft());
      Suaviza(p);
      caras[i](p);
      p.restore();
    }
    const auto caraGris = [&p](Celda celda, void (*dibuja)(QPainter&)) {
      AzulejoGris(p, Rect(celda));
      p.save();
      p.translate(celda.x, celda.y);
      Suaviza(p);
      dibuja(p);
      p.restore();
    };
    // The help cell reuses the information face in its dim colours, and the exit face appears both
    // on the bar and on its grey cell.
    caraGris(celdas::kAyuda, [](QPainter& q) { Informacion(q, true); });
    caraGris(celdas::kHistorico, Archivador);
    caraGris(celdas::kResumenes, Podio);
    caraGris(celdas::kSalir, Salida);

    Potenciometro(p);
    TiraPaginas(p);
    // Antialiasing goes off before the grey spin and selector buttons, so their bevels stay on
    // whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    FlechasSpin(p);
    BotonSelector(p, false);
    BotonSelector(p, true);
    Suaviza(p);
    LuzCasilla(p, true);
    LuzCasilla(p, false);
    // The pictures also laid over cards: drawn on their own, then on the green.
    for (int jugador = 1; jugador <= 4; ++jugador) {
      const Celda marcador = celdas::kMarcadores.cara(jugador);
      // The markers and the sad face come from the same transparent drawings that the masks use,
      // so the sheet and the masks cannot differ in shape.
      PonSobreVerde(p, QPoint(marcador.x, marcador.y), DibujaMarcador(jugador));
    }
    PonSobreVerde(p, QPoint(celdas::kCaraTriste.x, celdas::kCaraTriste.y), DibujaCaraTriste());
    // Antialiasing is turned off again because the faces after this point begin with `CaraBoton`,
    // whose fill is meant to sit on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    BotonContinuar(p, false);
    BotonContinuar(p, true);
    BotonesMano(p);
    FlechasSerie(p);
  }
  // The help cell's left column is copied pixel by pixel into the one-column cell
  // `kAyudaRepetida`; this must follow the grey faces and the end of the painter's block.
  const Celda repetida = celdas::kAyudaRepetida;
  for (int y = 0; y < repetida.alto; ++y)
    hoja.setPixel(repetida.x, repetida.y + y, hoja.pixel(celdas::kAyuda.x, celdas::kAyuda.y + y));
  // These write single pixels straight into the image, so they run only after the painter above
  // has been destroyed at the end of its block.
  TapaContador(hoja);
  MascaraFicha(hoja);
  IconosPalo(hoja);
  return hoja;
}

}  // namespace recursos
