// The masks of the pictures laid over whatever lies on the table: the
// coverage of each, the alpha of its drawing on a transparent picture, in
// the cells of the list. Black where it covers all, white where it leaves
// what lies below.
#include "resources/Dibujo.h"
#include "resources/Generadores.h"
#include "state/CeldasHoja.h"

namespace recursos {

namespace {

// The grey of a coverage: what the picture leaves of what lies below.
QRgb Gris(QRgb dibujo) {
  const int gris = 255 - qAlpha(dibujo);
  return qRgb(gris, gris, gris);
}

// The coverage of the drawing's top-left block of the cell's size.
void PonCobertura(QImage& mascaras, celdas::Celda celda, const QImage& dibujo) {
  for (int y = 0; y < celda.alto; ++y) {
    for (int x = 0; x < celda.ancho; ++x)
      mascaras.setPixel(celda.x + x, celda.y + y, Gris(dibujo.pixel(x, y)));
  }
}

// The same turned a quarter clockwise, as the program turns the backs strip:
// the drawing's (x, y) goes to (alto - 1 - y, x) of the cell, alto being the
// upright block's height (the cell's width).
void PonCoberturaGirada(QImage& mascaras, celdas::Celda celda, const QImage& dibujo) {
  for (int y = 0; y < celda.ancho; ++y) {
    for (int x = 0; x < celda.alto; ++x)
      mascaras.setPixel(celda.x + celda.ancho - 1 - y, celda.y + x, Gris(dibujo.pixel(x, y)));
  }
}

}  // namespace

QImage DibujaMascaras() {
  QImage mascaras = NuevaImagen(celdas::kAnchoMascaras, celdas::kAltoMascaras, Qt::white);
  for (int jugador = 1; jugador <= 4; ++jugador) {
    PonCobertura(mascaras, celdas::kMascaraMarcadores.cara(jugador), DibujaMarcador(jugador));
  }
  PonCobertura(mascaras, celdas::kMascaraCaraTriste, DibujaCaraTriste());
  const QImage bazas = DibujaBazas();
  PonCobertura(mascaras, celdas::kMascaraBazas, bazas);
  PonCoberturaGirada(mascaras, celdas::kMascaraBazasTumbadas, bazas);
  return mascaras;
}

}  // namespace recursos
