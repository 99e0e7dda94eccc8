// The French deck, drawn by code: diamonds, hearts, spades and clubs from
// the ace to the 10, and the jack, the queen and the king.
//
// The index (the rank over a small sign of the suit) stands in the top-left
// corner and, upside down, in the bottom-right one; the miniature cards of
// the manual deal show the strip of 12 pixels from x 4, y 5. Number cards
// carry their pips in the usual arrangement, those of the lower half upside
// down, so that the card reads the same either way up.
#include <QFontMetricsF>

#include <vector>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"
#include "resources/PalosFranceses.h"

namespace recursos {

namespace {

// The middle of the card, in the painter's coordinates: a half turn about it
// maps the card onto itself.
constexpr double kCentroX = kAnchoCarta / 2.0;
constexpr double kCentroY = kAltoCarta / 2.0;

// Rank over sign, centred on x 10.5.
void Indice(QPainter& p, int palo, int numero) {
  static const char* const rangos[14] = {"",  "A", "2", "3",  "4", "5", "6",
                                         "7", "8", "9", "10", "J", "Q", "K"};
  const QString texto = QString::fromLatin1(rangos[numero]);
  const QFont letra = Letra("Sans", 15, true);
  p.setFont(letra);
  const double ancho = QFontMetricsF(letra).horizontalAdvance(texto);
  const double maximo = 12.5;
  p.save();
  p.translate(10.5, 13.5);
  // "10" is squeezed to the width of one figure.
  if (ancho > maximo) p.scale(maximo / ancho, 1.0);
  p.setPen(ColorPalo(palo));
  p.drawText(QRectF(-20, -10, 40, 20), Qt::AlignCenter, texto);
  p.restore();
  DibujaPalo(p, palo, QPointF(10.5, 29.5), 11);
}

// Pip centres as offsets from the middle of the card: columns at -19, 0 and
// 19, rows from -48 to 48.
std::vector<QPointF> Pintas(int numero) {
  const double x = 19, y = 48, m = 16;
  std::vector<QPointF> pintas;
  auto par = [&pintas](double px, double py) {
    pintas.emplace_back(px, py);
    pintas.emplace_back(px, -py);
  };
  switch (numero) {
    case 2:
    case 3:
      par(0, y);
      break;
    case 4:
    case 5:
      par(-x, y);
      par(x, y);
      break;
    case 6:
    case 7:
    case 8:
      par(-x, y);
      par(x, y);
      pintas.emplace_back(-x, 0);
      pintas.emplace_back(x, 0);
      break;
    default:
      par(-x, y);
      par(x, y);
      par(-x, m);
      par(x, m);
      break;
  }
  if (numero == 3 || numero == 5 || numero == 9) pintas.emplace_back(0, 0);
  if (numero == 7) pintas.emplace_back(0, -24);
  if (numero == 8) par(0, 24);
  if (numero == 10) par(0, 32);
  return pintas;
}

void Carta(QPainter& p, int palo, int numero) {
  p.fillRect(QRect(0, 0, kAnchoCarta, kAltoCarta), Qt::white);
  DibujaYGira(p, [&] { Indice(p, palo, numero); });
  if (numero == 1) {
    // The ace of spades is printed a little larger than the other aces.
    DibujaPalo(p, palo, QPointF(kCentroX, kCentroY), palo == kPicas ? 54 : 44);
  } else if (numero <= 10) {
    for (const QPointF& pinta : Pintas(numero)) {
      DibujaPalo(p, palo, QPointF(kCentroX, kCentroY) + pinta, 18, pinta.y() > 0);
    }
  } else {
    DibujaFiguraFrancesa(p, palo, numero);
  }
}

}  // namespace

QImage DibujaBarajaFrancesa() {
  return DibujaBaraja(13, Carta);
}

}  // namespace recursos
