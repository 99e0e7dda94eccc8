// The Spanish deck, drawn by code: Oros, Copas, Espadas and Bastos from the
// As to the 9, and the Sota (10), the Caballo (11) and the Rey (12).
//
// Every card has a frame line whose breaks ("pintas") tell the suit at a
// glance when the cards are spread: none for oros, one for copas, two for
// espadas and three for bastos, in its top and bottom sides. The index (the
// number with a small sign of the suit under it) stands in the left margin at
// the top and, upside down, in the right margin at the bottom; the miniature
// cards of the manual deal show the strip of 12 pixels from x 4, y 5.
#include <QFontMetricsF>
#include <QTransform>

#include <cmath>
#include <vector>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"
#include "resources/PalosEspanoles.h"

namespace recursos {

namespace {

// The frame line: x 18 and 82, y 5 and 135 (symmetric under a half turn).
constexpr int kMarcoIzq = 18;
constexpr int kMarcoDer = kAnchoCarta - 1 - kMarcoIzq;
constexpr int kMarcoSup = 5;
constexpr int kMarcoInf = kAltoCarta - 1 - kMarcoSup;
constexpr int kAnchoPinta = 7;

const QColor kFondo(255, 254, 250);
const QColor kLineaMarco(60, 40, 35);

std::vector<int> CentrosPintas(int palo) {
  switch (palo) {
    case kCopas:
      return {50};
    case kEspadas:
      return {38, 62};
    case kBastos:
      return {32, 50, 68};
    default:
      return {};
  }
}

void Marco(QPainter& p, int palo) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(kLineaMarco);
  p.drawLine(kMarcoIzq, kMarcoSup, kMarcoIzq, kMarcoInf);
  p.drawLine(kMarcoDer, kMarcoSup, kMarcoDer, kMarcoInf);
  // Top and bottom sides, broken at the pintas; the bottom side mirrors the
  // top one so that the card reads the same upside down.
  std::vector<int> cortes = CentrosPintas(palo);
  int x = kMarcoIzq;
  for (int centro : cortes) {
    const int desde = centro - kAnchoPinta / 2;
    p.drawLine(x, kMarcoSup, desde - 1, kMarcoSup);
    p.drawLine(kAnchoCarta - 1 - x, kMarcoInf, kAnchoCarta - desde, kMarcoInf);
    x = desde + kAnchoPinta;
  }
  p.drawLine(x, kMarcoSup, kMarcoDer, kMarcoSup);
  p.drawLine(kAnchoCarta - 1 - x, kMarcoInf, kMarcoIzq, kMarcoInf);
  p.restore();
}

// Number over a small sign, in the margin left of the frame.
void Indice(QPainter& p, int palo, int numero) {
  const QString texto = QString::number(numero);
  const QFont letra = Letra("Serif", 15, true);
  p.setFont(letra);
  const double ancho = QFontMetricsF(letra).horizontalAdvance(texto);
  const double maximo = 11.5;
  const double escala = ancho > maximo ? maximo / ancho : 1.0;
  p.save();
  p.translate(10, 13);
  p.scale(escala, 1.0);
  p.setPen(palo == kOros || palo == kCopas ? QColor(170, 20, 20) : QColor(20, 20, 90));
  p.drawText(QRectF(-20, -10, 40, 20), Qt::AlignCenter, texto);
  p.restore();
  switch (palo) {
    case kOros:
      DibujaOro(p, QPointF(10, 29), 10.5);
      break;
    case kCopas:
      DibujaCopa(p, QPointF(10, 29), 12.5);
      break;
    case kEspadas:
      DibujaEspada(p, QPointF(10, 29), 15);
      break;
    default:
      DibujaBasto(p, QPointF(10, 29), 15);
      break;
  }
}

struct Pinta {
  double x, y;
};

std::vector<Pinta> Posiciones(int numero) {
  switch (numero) {
    case 1:
      return {{50, 70}};
    case 2:
      return {{50, 37}, {50, 103}};
    case 3:
      return {{50, 29}, {50, 70}, {50, 111}};
    case 4:
      return {{35, 37}, {65, 37}, {35, 103}, {65, 103}};
    case 5:
      return {{35, 33}, {65, 33}, {50, 70}, {35, 107}, {65, 107}};
    case 6:
      return {{35, 29}, {65, 29}, {35, 70}, {65, 70}, {35, 111}, {65, 111}};
    case 7:
      return {{35, 29}, {65, 29}, {50, 49}, {35, 70}, {65, 70}, {35, 111}, {65, 111}};
    case 8:
      return {{35, 29}, {65, 29}, {50, 49}, {35, 70}, {65, 70}, {50, 91}, {35, 111}, {65, 111}};
    default:
      return {{32, 29}, {50, 29},  {68, 29},  {32, 70}, {50, 70},
              {68, 70}, {32, 111}, {50, 111}, {68, 111}};
  }
}

// Length of each sign by number: long signs (swords, clubs) and round ones.
double Tamano(int palo, int numero) {
  static const double oros[10] = {0, 56, 30, 28, 28, 26, 24, 23, 22, 19};
  static const double copas[10] = {0, 78, 38, 32, 36, 32, 30, 26, 26, 28};
  static const double largos[10] = {0, 118, 54, 38, 54, 44, 38, 36, 34, 34};
  if (palo == kOros) return oros[numero];
  if (palo == kCopas) return copas[numero];
  return largos[numero];
}

void Pintas(QPainter& p, int palo, int numero) {
  const double tamano = Tamano(palo, numero);
  for (const Pinta& pinta : Posiciones(numero)) {
    // Long signs lean in from both sides, as if crossing behind the middle.
    double grados = 0;
    if (numero > 1 && (palo == kEspadas || palo == kBastos)) {
      if (pinta.x < 45) grados = 14;
      if (pinta.x > 55) grados = -14;
    }
    DibujaSignoPalo(p, palo, QPointF(pinta.x, pinta.y), tamano, grados);
  }
}

void Carta(QPainter& p, int palo, int numero) {
  p.fillRect(QRect(0, 0, kAnchoCarta, kAltoCarta), kFondo);
  Marco(p, palo);
  DibujaYGira(p, [&] { Indice(p, palo, numero); });
  if (numero >= 10) {
    p.save();
    p.translate(kMarcoIzq + 1.5, 10);
    DibujaFigura(p, palo, numero);
    p.restore();
  } else {
    Pintas(p, palo, numero);
  }
}

}  // namespace

QImage DibujaBarajaEspanola() {
  return DibujaBaraja(12, Carta);
}

}  // namespace recursos
