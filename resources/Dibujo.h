// Shared pieces of the resource generator: the card and chip outlines that
// every picture must agree on, painting helpers and the record of the files
// written.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <set>
#include <string>

namespace recursos {

// --- the card ------------------------------------------------------------
constexpr int kAnchoCarta = 101;
constexpr int kAltoCarta = 141;
constexpr int kRadioCarta = 6;

// Pixel (x, y) of a 101 x 141 cell lies inside the card's rounded outline.
// The outline is symmetric under a half turn and a mirror, so the upside-down
// and sideways copies of a card reuse the same mask.
bool DentroCarta(int x, int y);
// Inside the outline and touching a pixel outside it (the card's edge line).
bool BordeCarta(int x, int y);
// Paints black every pixel of the cell at (x0, y0) outside the outline, and
// the edge line in `borde` when it is valid.
void RecortaCarta(QImage& imagen, int x0, int y0, QColor borde = QColor());
// A deck picture of `columnas` x 4 cells: `carta(p, palo, numero)` paints
// each (palo 1 to 4 by row, numero 1 to `columnas` by column) with the
// painter's origin at the cell's corner and its clip on the cell; every cell
// is then cut to the outline.
QImage DibujaBaraja(int columnas, const std::function<void(QPainter&, int, int)>& carta);
// Calls `dibujo` twice: as the card stands and turned half round about its
// middle, for what a card shows the same either way up.
void DibujaYGira(QPainter& p, const std::function<void()>& dibujo);

// --- the chip --------------------------------------------------------------
constexpr int kLadoFicha = 33;
// Pixel (x, y) of a 33 x 33 cell lies on the chip (a disc).
bool DentroFicha(int x, int y);

// --- colours ---------------------------------------------------------------
inline const QColor kVerdeMesa(0, 128, 0);
inline const QColor kGrisVentana(192, 192, 192);
inline const QColor kGrisOscuro(128, 128, 128);
// The body of the crystal counters: the digits' picture and the counter covers
// of the sprite sheet must match.
inline const QColor kCristal(170, 200, 160);

// --- painting helpers --------------------------------------------------------
QImage NuevaImagen(int ancho, int alto, QColor fondo);
QImage NuevaImagenTransparente(int ancho, int alto);
// A picture drawn on a transparent one, laid on the table's green with its
// top-left corner at `esquina`: the green first, then the picture over it.
void PonSobreVerde(QPainter& p, QPoint esquina, const QImage& imagen);
// A painter with antialiasing switched on.
void Suaviza(QPainter& p);
// Liberation faces: "Sans", "Serif" or "Mono"; size in pixels.
QFont Letra(const char* familia, double pixeles, bool negrita = false, bool cursiva = false);
// Text centred on a point.
void TextoCentrado(QPainter& p, QPointF centro, const QString& texto);
// Raised (or sunken) bevel: light on the top and left edges, dark on the
// bottom and right ones, `grosor` pixels wide, drawn inside the rectangle.
void Bisel(QPainter& p, QRect r, QColor claro, QColor oscuro, int grosor);
// A five-pointed star.
QPainterPath Estrella(QPointF centro, double radioExterior, double radioInterior, int puntas = 5);

// --- the files written ------------------------------------------------------
// Write a picture (formats "PNG", "BMP", "JPG"), bytes or UTF-8 text under the
// output folder, each file whole or not at all; a file not written is a failure.
void GuardaImagen(const QImage& imagen, const std::string& ruta, const char* formato,
                  int calidad = -1);
void GuardaBytes(const QByteArray& bytes, const std::string& ruta);
void GuardaTexto(const QString& texto, const std::string& ruta);
// Folder under which GuardaImagen and GuardaBytes write; the relative names of
// everything written so far.
void PonCarpetaSalida(const std::string& carpeta);
const std::set<std::string>& FicherosEscritos();
// Records a failure; main() ends with an error when there was any.
void Falla(const std::string& mensaje);
bool HuboFallos();

}  // namespace recursos
