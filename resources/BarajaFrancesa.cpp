// The French deck: the faces of a free SVG deck, rendered cell by cell and
// cut to the program's own card outline.
#include <QSvgRenderer>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"

namespace recursos {

QImage DibujaBarajaFrancesa(const std::string& barajaSvg) {
  QImage baraja = NuevaImagen(13 * kAnchoCarta, 4 * kAltoCarta, Qt::black);
  QSvgRenderer svg(QString::fromStdString(barajaSvg));
  if (!svg.isValid()) {
    Falla("no se puede leer la baraja francesa " + barajaSvg);
    return baraja;
  }
  // Rows of the deck picture: diamonds, hearts, spades, clubs.
  const char* const palos[4] = {"diamond", "heart", "spade", "club"};
  const char* const figuras[3] = {"jack", "queen", "king"};
  for (int palo = 0; palo < 4; ++palo) {
    for (int numero = 1; numero <= 13; ++numero) {
      const QString id = numero > 10 ? QString("%1_%2").arg(figuras[numero - 11], palos[palo])
                                     : QString("%1_%2").arg(numero).arg(palos[palo]);
      if (!svg.elementExists(id)) {
        Falla("la baraja francesa no tiene la carta " + id.toStdString());
        continue;
      }
      const int x0 = (numero - 1) * kAnchoCarta;
      const int y0 = palo * kAltoCarta;
      {
        QPainter p(&baraja);
        Suaviza(p);
        p.fillRect(QRect(x0, y0, kAnchoCarta, kAltoCarta), Qt::white);
        // The drawing's own border is covered by the outline painted below.
        svg.render(&p, id, QRectF(x0, y0, kAnchoCarta, kAltoCarta));
      }
      RecortaCarta(baraja, x0, y0, QColor(70, 70, 70));
    }
  }
  return baraja;
}

}  // namespace recursos
