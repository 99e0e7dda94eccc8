/*
 * Shared machinery of the resource generator: the card and chip pixel masks, a deck picture
 * assembled from per-card painting callbacks, small painting helpers, and the writing of output
 * files. Three function-local statics hold the state every writer shares: the output folder, the
 * names of committed files and a failure flag. PonCarpetaSalida must run before writing for its
 * folder to apply. GuardaImagen and GuardaTexto both end in GuardaBytes, which records each
 * committed file; every failure goes through Falla, which only sets the flag, so generation
 * carries on.
 */
#include "resources/Dibujo.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <cstdio>

namespace recursos {

namespace {

std::string& CarpetaSalida() {
  static std::string carpeta = ".";
  return carpeta;
}

std::set<std::string>& Escritos() {
  static std::set<std::string> escritos;
  return escritos;
}

bool& Fallo() {
  static bool fallo = false;
  return fallo;
}

QString RutaCompleta(const std::string& ruta) {
  const QString completa = QString::fromStdString(CarpetaSalida() + "/" + ruta);
  QDir().mkpath(QFileInfo(completa).path());
  return completa;
}

// Pixel centres measured in half pixels, so that the tests are exact integers
// and the outline comes out symmetric.
bool DentroRectanguloRedondeado(int x, int y, int ancho, int alto, int radio) {
  const int px = 2 * x + 1;
  const int py = 2 * y + 1;
  const int r2 = 2 * radio;
  // Clamps the point into the rectangle inset by the radius, so away from the corners a pixel is
  // its own nearest point and lies inside. With radius 6 (r2 12): pixel (1, 1) has centre 3,
  // distance squared 81 + 81 = 162 > 144, outside; pixel (2, 1) gives 49 + 81 = 130, inside.
  const int cx = px < r2 ? r2 : (px > 2 * ancho - r2 ? 2 * ancho - r2 : px);
  const int cy = py < r2 ? r2 : (py > 2 * alto - r2 ? 2 * alto - r2 : py);
  const int dx = px - cx;
  const int dy = py - cy;
  return dx * dx + dy * dy <= r2 * r2;
}

}  // namespace

bool DentroCarta(int x, int y) {
  // The range check makes neighbours beyond the cell count as outside, so BordeCarta marks the
  // outermost rows and columns as edge.
  if (x < 0 || y < 0 || x >= kAnchoCarta || y >= kAltoCarta) return false;
  return DentroRectanguloRedondeado(x, y, kAnchoCarta, kAltoCarta, kRadioCarta);
}

bool BordeCarta(int x, int y) {
  return DentroCarta(x, y) && (!DentroCarta(x - 1, y) || !DentroCarta(x + 1, y) ||
                               !DentroCarta(x, y - 1) || !DentroCarta(x, y + 1));
}

// Pixels inside the outline and off the edge keep what was painted; the default invalid colour
// skips the edge line.
void RecortaCarta(QImage& imagen, int x0, int y0, QColor borde) {
  for (int y = 0; y < kAltoCarta; ++y) {
    for (int x = 0; x < kAnchoCarta; ++x) {
      if (!DentroCarta(x, y)) {
        imagen.setPixel(x0 + x, y0 + y, qRgb(0, 0, 0));
      } else if (borde.isValid() && BordeCarta(x, y)) {
        imagen.setPixel(x0 + x, y0 + y, borde.rgb());
      }
    }
  }
}

QImage DibujaBaraja(int columnas, const std::function<void(QPainter&, int, int)>& carta) {
  QImage baraja = NuevaImagen(columnas * kAnchoCarta, 4 * kAltoCarta, Qt::black);
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= columnas; ++numero) {
      const int x0 = (numero - 1) * kAnchoCarta;
      const int y0 = (palo - 1) * kAltoCarta;
      {
        // One painter per cell, ended with its block before RecortaCarta writes pixels directly;
        // the clip keeps a card from spilling into its neighbours, and the translation gives it
        // cell coordinates.
        QPainter p(&baraja);
        Suaviza(p);
        p.setClipRect(QRect(x0, y0, kAnchoCarta, kAltoCarta));
        p.translate(x0, y0);
        carta(p, palo, numero);
      }
      RecortaCarta(baraja, x0, y0, QColor(70, 70, 70));
    }
  }
  return baraja;
}

void DibujaYGira(QPainter& p, const std::function<void()>& dibujo) {
  for (int giro = 0; giro < 2; ++giro) {
    p.save();
    // The second pass maps (x, y) to (101 - x, 141 - y); save and restore keep each pass, and the
    // caller, free of the other's transform.
    if (giro == 1) {
      p.translate(kAnchoCarta, kAltoCarta);
      p.rotate(180);
    }
    dibujo();
    p.restore();
  }
}

bool DentroFicha(int x, int y) {
  // Disc of radius 16 round the centre of the 33 x 33 cell.
  const int dx = 2 * x + 1 - kLadoFicha;
  const int dy = 2 * y + 1 - kLadoFicha;
  // The threshold 32 * 32 + 8 = 1032 decides the rim: in column 0 (dx -32), rows 15 to 17 (dy -2,
  // 0, 2) are inside at 1028 or less, and row 14 gives 1040, outside.
  return x >= 0 && y >= 0 && x < kLadoFicha && y < kLadoFicha && dx * dx + dy * dy <= 32 * 32 + 8;
}

QImage NuevaImagen(int ancho, int alto, QColor fondo) {
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  imagen.fill(fondo);
  return imagen;
}

QImage NuevaImagenTransparente(int ancho, int alto) {
  QImage imagen(ancho, alto, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  return imagen;
}

void PonSobreVerde(QPainter& p, QPoint esquina, const QImage& imagen) {
  p.fillRect(QRect(esquina, imagen.size()), kVerdeMesa);
  p.drawImage(esquina, imagen);
}

void Suaviza(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont Letra(const char* familia, double pixeles, bool negrita, bool cursiva) {
  QFont letra(QString("Liberation ") + familia);
  // Size rounded to whole pixels and kept at least 1: 0.3 gives 1.
  letra.setPixelSize(std::max(1, static_cast<int>(std::lround(pixeles))));
  letra.setBold(negrita);
  letra.setItalic(cursiva);
  letra.setHintingPreference(QFont::PreferFullHinting);
  return letra;
}

void TextoCentrado(QPainter& p, QPointF centro, const QString& texto) {
  const QRectF caja(centro.x() - 200, centro.y() - 100, 400, 200);
  p.drawText(caja, Qt::AlignCenter, texto);
}

void Bisel(QPainter& p, QRect r, QColor claro, QColor oscuro, int grosor) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < grosor; ++i) {
    const int x1 = r.left() + i, y1 = r.top() + i, x2 = r.right() - i, y2 = r.bottom() - i;
    p.setPen(claro);
    // Light lines stop one pixel short of the far ends, so the dark bottom and right lines own the
    // two corners they share with them.
    p.drawLine(x1, y1, x2 - 1, y1);
    p.drawLine(x1, y1, x1, y2 - 1);
    p.setPen(oscuro);
    p.drawLine(x1, y2, x2, y2);
    p.drawLine(x2, y1, x2, y2);
  }
  p.restore();
}

QPainterPath Estrella(QPointF centro, double radioExterior, double radioInterior, int puntas) {
  QPainterPath camino;
  for (int i = 0; i < 2 * puntas; ++i) {
    // Starts at the top (y points down) and alternates outer and inner radius: five points give
    // ten vertices 36 degrees apart.
    const double angulo = -M_PI / 2 + i * M_PI / puntas;
    const double radio = i % 2 == 0 ? radioExterior : radioInterior;
    const QPointF punto(centro.x() + radio * std::cos(angulo),
                        centro.y() + radio * std::sin(angulo));
    if (i == 0) {
      camino.moveTo(punto);
    } else {
      camino.lineTo(punto);
    }
  }
  camino.closeSubpath();
  return camino;
}

void GuardaImagen(const QImage& imagen, const std::string& ruta, const char* formato, int calidad) {
  // Encoded in memory first: the file is then written whole or not at all.
  QByteArray bytes;
  QBuffer memoria(&bytes);
  if (!memoria.open(QIODevice::WriteOnly) || !imagen.save(&memoria, formato, calidad)) {
    Falla("no se pudo codificar " + ruta);
    return;
  }
  GuardaBytes(bytes, ruta);
}

void GuardaBytes(const QByteArray& bytes, const std::string& ruta) {
  // A file written beside the old one and renamed over it once complete, so
  // that a full disk leaves no file cut short and is always told.
  QSaveFile fichero(RutaCompleta(ruta));
  if (!fichero.open(QIODevice::WriteOnly) || fichero.write(bytes) != bytes.size() ||
      !fichero.commit()) {
    Falla("no se pudo escribir " + ruta);
    return;
  }
  // Only files committed whole are recorded, each name once.
  Escritos().insert(ruta);
}

void GuardaTexto(const QString& texto, const std::string& ruta) {
  GuardaBytes(texto.toUtf8(), ruta);
}

void PonCarpetaSalida(const std::string& carpeta) {
  CarpetaSalida() = carpeta;
}

const std::set<std::string>& FicherosEscritos() {
  return Escritos();
}

void Falla(const std::string& mensaje) {
  std::fprintf(stderr, "naiperas_generador: %s\n", mensaje.c_str());
  Fallo() = true;
}

bool HuboFallos() {
  return Fallo();
}

}  // namespace recursos
