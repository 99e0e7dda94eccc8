// Chips, crystal digits, the dialog's Sí and No buttons, the direction
// picture of the seats window, the binder rings of the history window, the
// window icon and the splash picture.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <cstring>
#include <iterator>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"

namespace recursos {

namespace {

// One chip: its value, the colour of its face and the colour of the number written on it.
struct Ficha {
  int valor;
  QColor color;
  QColor tinta;
};

// Entry k is chip k both in the strip drawn by DibujaFichas and when DibujaCareta cuts chip k back
// out of that strip; the values run 1, 2, 5, 10, 20, 50.
const Ficha kFichas[6] = {
    {1, QColor(205, 30, 30), Qt::white},   {2, QColor(30, 70, 205), Qt::white},
    {5, QColor(20, 150, 45), Qt::white},   {10, QColor(240, 205, 20), Qt::black},
    {20, QColor(205, 40, 185), Qt::white}, {50, QColor(140, 140, 140), Qt::black},
};

// Draws in layers, each over the last: a darker outer disc of radius 17, six light blocks on its
// rim, a face of radius 10.3 lit from the upper left, a dashed ring just inside the face, then the
// value. The blocks span radius 10.4 to 15.6, so they sit between the face and the edge.
void DibujaUnaFicha(QPainter& p, QPointF c, const Ficha& ficha) {
  const double r = 17.0;
  p.setPen(Qt::NoPen);
  p.setBrush(ficha.color.darker(135));
  p.drawEllipse(c, r, r);
  // The edge inserts: six light blocks round the rim.
  p.setBrush(QColor(250, 250, 245));
  for (int i = 0; i < 6; ++i) {
    p.save();
    p.translate(c);
    // Rotating about the centre puts block i at 15 + 60·i degrees, so the blocks fall at 15, 75,
    // 135 degrees and so on, evenly round the rim.
    p.rotate(i * 60.0 + 15.0);
    p.drawRect(QRectF(-2.6, -15.6, 5.2, 5.2));
    p.restore();
  }
  // The light spot is offset 3 left and 4 up from the centre, so the face is lit from the upper
  // left.
  QRadialGradient brillo(c - QPointF(3, 4), 14);
  brillo.setColorAt(0, ficha.color.lighter(125));
  brillo.setColorAt(1, ficha.color);
  p.setBrush(brillo);
  p.drawEllipse(c, 10.3, 10.3);
  p.setPen(QPen(QColor(255, 255, 255, 170), 0.8, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 8.6, 8.6);
  p.setPen(ficha.tinta);
  // Two-digit values get the smaller 10.5 size so that they fit inside the face of radius 10.3.
  p.setFont(Letra("Sans", ficha.valor >= 10 ? 10.5 : 12, true));
  TextoCentrado(p, c + QPointF(0, 0.5), QString::number(ficha.valor));
}

// A raised square tile with a light grey face.
void Baldosa(QPainter& p, QRect r, QColor cara) {
  p.fillRect(r, cara);
  // The fill comes first. Over its edge go an outer bevel of white against dark grey, then an
  // inner one in lighter and darker shades of the face colour, each 1 pixel wide.
  Bisel(p, r, Qt::white, QColor(90, 90, 90), 1);
  Bisel(p, r.adjusted(1, 1, -1, -1), cara.lighter(115), cara.darker(125), 1);
}

// A triangle with its tip at the origin and its base 9 units behind, 11 units wide. QTransform
// applies the rotation first and the translation second, so the triangle turns about its tip; the
// tip then lands on `punta`, pointing along `angulo`.
QPainterPath Flecha(QPointF punta, double angulo) {
  QPainterPath camino;
  camino.moveTo(0, 0);
  camino.lineTo(-9, -5.5);
  camino.lineTo(-9, 5.5);
  camino.closeSubpath();
  return QTransform().translate(punta.x(), punta.y()).rotate(angulo).map(camino);
}

// One half of the direction picture: a small table with four hands round a
// circle whose arrows run clockwise (directo) or anticlockwise (inverso).
void DibujaMesaPequena(QPainter& p, int y0, bool directo) {
  // The table is 116 pixels square at (3, y0+3), so its centre, which is also the circle's centre,
  // is (61, y0+61).
  const QPointF c(61, y0 + 61);
  p.setPen(QPen(QColor(0, 90, 0), 2));
  p.setBrush(QColor(0, 145, 0));
  p.drawRoundedRect(QRectF(3, y0 + 3, 116, 116), 14, 14);
  // Three small cards for each seat, fanned towards the table's edge.
  const QPointF asientos[4] = {QPointF(15, 61), QPointF(61, 15), QPointF(107, 61),
                               QPointF(61, 107)};
  for (int s = 0; s < 4; ++s) {
    for (int k = -1; k <= 1; ++k) {
      p.save();
      p.translate(asientos[s].x(), y0 + asientos[s].y());
      // Rotation 90·(s−1) turns the hands of the left, top, right and bottom seats by −90, 0, 90
      // and 180 degrees, so each fan faces the table's edge. The 12·k term spreads the three cards
      // 12 degrees apart.
      p.rotate(90.0 * (s - 1) + 12.0 * k);
      p.setPen(QPen(QColor(40, 40, 40), 0.8));
      // Only the front card (k = 1), drawn last, is white; the two behind it are blue.
      p.setBrush(k == 1 ? QColor(255, 255, 255) : QColor(40, 80, 190));
      p.drawRoundedRect(QRectF(-6 + 3 * k, -9, 12, 17), 1.5, 1.5);
      p.restore();
    }
  }
  const QColor color = directo ? QColor(40, 90, 255) : QColor(255, 220, 30);
  // The ring is drawn twice: 6 pixels wide in the dark shade, then 4 pixels in the bright colour
  // over it, leaving a 1-pixel dark edge on each side.
  p.setPen(QPen(color.darker(170), 6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 30, 30);
  p.setPen(QPen(color, 4));
  p.drawEllipse(c, 30, 30);
  // Arrow heads halfway between the seats, pointing along the circle.
  for (int i = 0; i < 4; ++i) {
    const double grados = 45.0 + 90.0 * i;  // on screen, clockwise from the right
    const double rad = grados * M_PI / 180.0;
    const QPointF punto(c.x() + 30 * std::cos(rad), c.y() + 30 * std::sin(rad));
    // Adding 90 degrees gives the tangent in the clockwise sense on screen, because y grows
    // downward. Example, i = 0: grados 45 puts the point at about (82.2, y0+82.2), lower right;
    // rumbo 135 aims the tip down and to the left, which is clockwise; inverso gives −45, up and
    // to the right.
    const double rumbo = grados + (directo ? 90.0 : -90.0);
    const QPainterPath flecha = Flecha(punto, rumbo);
    p.setPen(QPen(color.darker(170), 1.2));
    p.setBrush(color);
    p.drawPath(flecha);
  }
  p.setPen(Qt::white);
  p.setFont(Letra("Sans", 10, true));
  TextoCentrado(p, c, directo ? "Directo" : "Inverso");
}

// Cuts cell (numero, palo) out of a deck picture with suits in rows and numbers in columns, both
// counted from 1. For palo 2, numero 12 the cell starts at x = 11·kAnchoCarta, y = kAltoCarta.
QImage Carta(const QImage& baraja, int palo, int numero) {
  QImage carta =
      baraja.copy((numero - 1) * kAnchoCarta, (palo - 1) * kAltoCarta, kAnchoCarta, kAltoCarta)
          .convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < kAltoCarta; ++y) {
    for (int x = 0; x < kAnchoCarta; ++x) {
      // Pixels for which DentroCarta is false become fully transparent; the ARGB32 conversion
      // above gives the copy the alpha channel this needs.
      if (!DentroCarta(x, y)) carta.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return carta;
}

// Rotation and scale are applied about `centro`, so the card is drawn centred there. The shadow is
// the card's rectangle shifted 3 card units right and down (3·escala pixels) at alpha 60. It is
// drawn before the card, so only the shifted part shows.
void PintaCartaGirada(QPainter& p, const QImage& carta, QPointF centro, double grados,
                      double escala) {
  p.save();
  p.translate(centro);
  p.rotate(grados);
  p.scale(escala, escala);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(QRectF(-kAnchoCarta / 2.0 + 3, -kAltoCarta / 2.0 + 3, kAnchoCarta, kAltoCarta),
                    6, 6);
  p.drawImage(QPointF(-kAnchoCarta / 2.0, -kAltoCarta / 2.0), carta);
  p.restore();
}

}  // namespace

QImage DibujaFichas() {
  QImage imagen = NuevaImagen(6 * kLadoFicha, kLadoFicha, Qt::black);
  {
    // The painter lives in its own block, so it has finished drawing before the pixel pass below
    // rewrites the image.
    QPainter p(&imagen);
    Suaviza(p);
    for (int k = 0; k < 6; ++k) {
      // Each chip is centred 16.5 pixels into its kLadoFicha-wide cell, both across and down.
      DibujaUnaFicha(p, QPointF(k * kLadoFicha + 16.5, 16.5), kFichas[k]);
    }
  }
  // Exactly the chip mask's disc: black round it, a dark rim on its edge.
  for (int k = 0; k < 6; ++k) {
    for (int y = 0; y < kLadoFicha; ++y) {
      for (int x = 0; x < kLadoFicha; ++x) {
        const int px = k * kLadoFicha + x;
        // A pixel inside with any of its four neighbours outside becomes the rim. The rim is
        // therefore one pixel thick and follows DentroFicha exactly.
        if (!DentroFicha(x, y)) {
          imagen.setPixel(px, y, qRgb(0, 0, 0));
        } else if (!DentroFicha(x - 1, y) || !DentroFicha(x + 1, y) || !DentroFicha(x, y - 1) ||
                   !DentroFicha(x, y + 1)) {
          imagen.setPixel(px, y, kFichas[k].color.darker(220).rgb());
        }
      }
    }
  }
  return imagen;
}

QImage DibujaNumerosCristal() {
  // Ten digits, 0 to 9, side by side; each is 10 pixels wide with a 9-pixel face, and digit d
  // starts at x = 10·d.
  QImage imagen = NuevaImagen(100, 17, kCristal);
  QPainter p(&imagen);
  // Seven segments: a top, b top right, c bottom right, d bottom, e bottom
  // left, f top left, g middle.
  const QRect segmentos[7] = {QRect(2, 1, 5, 2),  QRect(7, 2, 2, 6), QRect(7, 9, 2, 6),
                              QRect(2, 14, 5, 2), QRect(0, 9, 2, 6), QRect(0, 2, 2, 6),
                              QRect(2, 7, 5, 2)};
  const char* const encendidos[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                      "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  for (int d = 0; d < 10; ++d) {
    for (int s = 0; s < 7; ++s) {
      // Segment s is lit when the letter 'a'+s appears in the digit's string; for 7, "abc" lights
      // the top and both right segments. Unlit segments are still drawn, a shade darker than the
      // glass, rather than left out.
      const bool encendido = std::strchr(encendidos[d], 'a' + s) != nullptr;
      p.fillRect(segmentos[s].translated(d * 10, 0),
                 encendido ? QColor(20, 35, 25) : kCristal.darker(108));
    }
  }
  return imagen;
}

// A dialog button: a grey tile with a thick mark over its word.
QImage BotonDialogo(const QPainterPath& marca, QColor oscuro, QColor claro,
                    const QString& palabra) {
  QImage imagen = NuevaImagen(55, 55, kGrisVentana);
  QPainter p(&imagen);
  Baldosa(p, imagen.rect(), kGrisVentana);
  Suaviza(p);
  // The mark is stroked twice with round ends, first 9 pixels dark, then 6 pixels light, leaving a
  // 1.5-pixel dark outline. The word is centred across the 55-pixel width at height 47, below the
  // mark.
  p.setPen(QPen(oscuro, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(marca);
  p.setPen(QPen(claro, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(marca);
  p.setPen(oscuro);
  p.setFont(Letra("Sans", 10, true));
  TextoCentrado(p, QPointF(27.5, 47), palabra);
  return imagen;
}

QImage DibujaBotonSi() {
  QPainterPath marca;
  marca.moveTo(13, 29);
  // A tick: down to (23, 39), then up to the right.
  marca.lineTo(23, 39);
  marca.lineTo(42, 14);
  return BotonDialogo(marca, QColor(0, 70, 0), QColor(40, 190, 40), "Sí");
}

QImage DibujaBotonNo() {
  QPainterPath aspa;
  aspa.moveTo(16, 11);
  aspa.lineTo(39, 34);
  // moveTo starts a second stroke, so the path is two crossing diagonals inside the square from 16
  // to 39 across and 11 to 34 down.
  aspa.moveTo(39, 11);
  aspa.lineTo(16, 34);
  return BotonDialogo(aspa, QColor(100, 0, 0), QColor(225, 40, 30), "No");
}

QImage DibujaDireccion() {
  // Two 123-pixel tables stacked, clockwise on top and anticlockwise starting at y 123.
  QImage imagen = NuevaImagen(123, 246, kVerdeMesa);
  QPainter p(&imagen);
  Suaviza(p);
  DibujaMesaPequena(p, 0, true);
  DibujaMesaPequena(p, 123, false);
  return imagen;
}

QImage DibujaAnillas() {
  // Columns 0-25 carry the rings through the punched holes of the sheet;
  // columns 26-50 are the sheet's edge, whose stacked pages show on the right
  // of the open binder. Rows 2-24 repeat down the page; rows 25-41 end it.
  QImage imagen = NuevaImagen(51, 42, Qt::white);
  QPainter p(&imagen);
  Suaviza(p);
  // Each ring is a dark hole at (19, cy) and an arc from just off the left edge (x −3) curving up
  // to it. The arc is stroked 5 pixels dark, then 3 pixels with a vertical metal gradient that is
  // lightest at cy−8.
  const auto anilla = [&p](double cy) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(QPointF(19, cy), 3.4, 3.4);
    QPainterPath arco;
    arco.moveTo(-3, cy + 4);
    arco.cubicTo(3, cy - 9, 14, cy - 9, 19, cy);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(55, 55, 65), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arco);
    QLinearGradient metal(0, cy - 8, 0, cy + 2);
    metal.setColorAt(0, QColor(250, 250, 255));
    metal.setColorAt(0.5, QColor(175, 178, 190));
    metal.setColorAt(1, QColor(120, 122, 135));
    p.setPen(QPen(QBrush(metal), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arco);
  };
  anilla(13.5);
  // Antialiasing is switched off so the page-edge lines at x 46, 48 and 50 and the bottom line at
  // y 41 fall on whole pixels, 1 pixel wide.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int x = 46; x <= 50; x += 2) {
    p.setPen(QColor(170, 170, 170));
    p.drawLine(x, 0, x, 41);
  }
  p.setPen(QColor(170, 170, 170));
  p.drawLine(0, 41, 50, 41);
  return imagen;
}

QImage DibujaIcono(const QImage& francesa, const QImage& espanola) {
  QImage icono = NuevaImagenTransparente(64, 64);
  QPainter p(&icono);
  Suaviza(p);
  // Two cards at 0.40 scale, tilted −14 and +14 degrees about centres 16 pixels apart. The Spanish
  // one is drawn second and so lies on top. The cells are French row 3, column 1 and Spanish row
  // 2, column 12.
  PintaCartaGirada(p, Carta(francesa, 3, 1), QPointF(24, 33), -14, 0.40);
  PintaCartaGirada(p, Carta(espanola, 2, 12), QPointF(40, 33), 14, 0.40);
  return icono;
}

QImage DibujaCareta(const QImage& francesa, const QImage& espanola, const QImage& fichas) {
  QImage careta = NuevaImagen(500, 365, Qt::black);
  QPainter p(&careta);
  Suaviza(p);
  // The felt is brightest at a point above the middle and falls to near black at 330 pixels from
  // it.
  QRadialGradient fieltro(QPointF(250, 170), 330);
  fieltro.setColorAt(0, QColor(20, 150, 55));
  fieltro.setColorAt(0.7, QColor(0, 95, 30));
  fieltro.setColorAt(1, QColor(0, 45, 15));
  p.fillRect(careta.rect(), fieltro);
  // A thin gold border.
  p.setPen(QPen(QColor(210, 170, 60), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(8, 8, 484, 349), 12, 12);
  p.setPen(QPen(QColor(210, 170, 60, 120), 1));
  p.drawRoundedRect(QRectF(14, 14, 472, 337), 9, 9);

  // A fan of cards of both decks.
  const struct {
    const QImage* baraja;
    int palo;
    int numero;
  } abanico[] = {{&espanola, 1, 1},  {&espanola, 2, 12}, {&francesa, 3, 1},
                 {&francesa, 2, 13}, {&espanola, 4, 11}, {&espanola, 3, 10}};
  const int n = static_cast<int>(std::size(abanico));
  for (int i = 0; i < n; ++i) {
    // Cards sit on a circle of radius 150 round (250, 385), below the picture's bottom, and each
    // is turned by its own angle, so they spread out from that point. Angles run from −37.5 to
    // 37.5 in steps of 15. For i = 0, sin −0.609 and cos 0.793 give a centre near (158.7, 266.0).
    // Each later card overlaps the one before.
    const double grados = -37.5 + 15.0 * i;
    const double rad = grados * M_PI / 180.0;
    const QPointF centro(250 + 150 * std::sin(rad), 385 - 150 * std::cos(rad));
    PintaCartaGirada(p, Carta(*abanico[i].baraja, abanico[i].palo, abanico[i].numero), centro,
                     grados, 0.9);
  }
  // Chips in the corners.
  const auto ficha = [&](int k, QPointF donde) {
    // Cuts chip k from the chip strip, makes whatever lies outside DentroFicha transparent, and
    // draws it scaled into a 40-pixel square. Where chips overlap, the later one covers the
    // earlier.
    QImage una = fichas.copy(k * kLadoFicha, 0, kLadoFicha, kLadoFicha)
                     .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < kLadoFicha; ++y) {
      for (int x = 0; x < kLadoFicha; ++x) {
        if (!DentroFicha(x, y)) una.setPixel(x, y, qRgba(0, 0, 0, 0));
      }
    }
    p.drawImage(QRectF(donde, QSizeF(40, 40)), una);
  };
  ficha(5, QPointF(30, 290));
  ficha(3, QPointF(52, 300));
  ficha(0, QPointF(430, 292));
  ficha(1, QPointF(405, 305));

  // The name.
  QFont titulo = Letra("Serif", 74, true);
  titulo.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  QPainterPath texto;
  texto.addText(0, 0, titulo, "NAIPERAS");
  const QRectF caja = texto.boundingRect();
  // addText lays the text on a baseline at y 0, so the bounding box is used to move the text's
  // centre onto (250, 92).
  texto.translate(250 - caja.center().x(), 92 - caja.center().y());
  // The shadow goes first, 3 right and 4 down at alpha 150, then the gold fill over it, then a
  // brown outline.
  p.fillPath(texto.translated(3, 4), QColor(0, 0, 0, 150));
  QLinearGradient oro(0, 55, 0, 130);
  oro.setColorAt(0, QColor(255, 240, 160));
  oro.setColorAt(0.5, QColor(230, 180, 50));
  oro.setColorAt(1, QColor(160, 105, 20));
  p.fillPath(texto, oro);
  p.setPen(QPen(QColor(90, 50, 0), 1.3));
  p.drawPath(texto);
  p.setPen(QColor(250, 240, 200));
  p.setFont(Letra("Serif", 15, false, true));
  TextoCentrado(p, QPointF(250, 152),
                QString("Póker · Black Jack · Siete y media · Tute · Brisca · Cinquillo"));
  return careta;
}

}  // namespace recursos
