// Contact sheets for a person to look at: each deck on the table's green
// with the miniature cards of the manual deal under it, the sprite sheet and
// the table's other pictures enlarged.
#include "resources/Dibujo.h"
#include "resources/Generadores.h"

namespace recursos {

namespace {

constexpr int kHueco = 6;

// The card at cell (columna, fila) as the table shows it: the outline mask
// lets the green through outside the card.
void PintaCarta(QImage& destino, int x, int y, const QImage& origen, int sx, int sy) {
  for (int j = 0; j < kAltoCarta; ++j) {
    for (int i = 0; i < kAnchoCarta; ++i) {
      if (DentroCarta(i, j)) destino.setPixel(x + i, y + j, origen.pixel(sx + i, sy + j));
    }
  }
}

// A miniature card of the manual deal: white with green corners and the
// 12-pixel strip of the card's index corner at (8, 1).
void PintaMiniatura(QImage& destino, int x, int y, const QImage& baraja, int sx, int sy, int alto) {
  for (int j = 0; j < alto; ++j) {
    for (int i = 0; i < 27; ++i) {
      const bool esquina = (i == 0 || i == 26) && (j == 0 || j == alto - 1);
      destino.setPixel(x + i, y + j, esquina ? kVerdeMesa.rgb() : qRgb(255, 255, 255));
    }
  }
  for (int j = 0; j < alto - 2; ++j) {
    for (int i = 0; i < 12; ++i)
      destino.setPixel(x + 8 + i, y + 1 + j, baraja.pixel(sx + 4 + i, sy + 5 + j));
  }
}

QImage HojaDeBaraja(const QImage& baraja, int columnas, int altoMini) {
  const int ancho = kHueco + columnas * (kAnchoCarta + kHueco);
  const int altoCartas = kHueco + 4 * (kAltoCarta + kHueco);
  const int altoRejilla = 4 * (altoMini + 2) + 2 * kHueco;
  QImage hoja = NuevaImagen(ancho, altoCartas + altoRejilla, kVerdeMesa);
  for (int fila = 0; fila < 4; ++fila) {
    for (int col = 0; col < columnas; ++col) {
      PintaCarta(hoja, kHueco + col * (kAnchoCarta + kHueco), kHueco + fila * (kAltoCarta + kHueco),
                 baraja, col * kAnchoCarta, fila * kAltoCarta);
      PintaMiniatura(hoja, kHueco + col * 29, altoCartas + kHueco + fila * (altoMini + 2), baraja,
                     col * kAnchoCarta, fila * kAltoCarta, altoMini);
    }
  }
  return hoja;
}

QImage Ampliada(const QImage& imagen, int veces) {
  return imagen.scaled(imagen.width() * veces, imagen.height() * veces, Qt::IgnoreAspectRatio,
                       Qt::FastTransformation);
}

}  // namespace

void GeneraMuestras(const std::string& carpeta, const QImage& francesa, const QImage& espanola,
                    const QImage& comodin, const QImage& perfiles, const QImage& hoja) {
  PonCarpetaSalida(carpeta);
  GuardaImagen(HojaDeBaraja(francesa, 13, 38), "muestra_baraja01.png", "PNG");
  GuardaImagen(HojaDeBaraja(espanola, 12, 46), "muestra_baraja02.png", "PNG");
  GuardaImagen(Ampliada(hoja, 3), "muestra_bmpvario.png", "PNG");
  QImage otras = NuevaImagen(2 * (kAnchoCarta + 4 * kAnchoCarta) + 3 * kHueco,
                             2 * kAltoCarta + 2 * kHueco, kVerdeMesa);
  {
    QPainter p(&otras);
    p.drawImage(QRect(kHueco, kHueco, 2 * kAnchoCarta, 2 * kAltoCarta), comodin);
    p.drawImage(QRect(2 * kHueco + 2 * kAnchoCarta, kHueco, 8 * kAnchoCarta, 2 * kAltoCarta),
                perfiles);
  }
  GuardaImagen(otras, "muestra_comodin_y_reversos.png", "PNG");
}

}  // namespace recursos
