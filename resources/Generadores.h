// The drawings and syntheses of the resource generator, one per kind of file.
#pragma once

#include <QImage>

#include <string>

namespace recursos {

// Decks: 13 x 4 French cards (rows diamonds, hearts, spades, clubs) and
// 12 x 4 Spanish cards (rows Oros, Copas, Espadas, Bastos), 101 x 141 each,
// black outside the card outline.
QImage DibujaBarajaFrancesa();
QImage DibujaBarajaEspanola();

// The joker, and the strip of the outline mask and the backs.
QImage DibujaComodin();
QImage DibujaPerfilesYReversos();

// The sprite sheet of buttons and widgets.
QImage DibujaHojaSprites();

// The pictures laid over whatever lies on the table, each on a transparent
// picture of its cell's size, so that its alpha is its coverage: a seat's
// marker, the sad face and the backs strip's cell of the won-tricks pile
// (101 x 141, the pile in its top-left corner). On the table's green they
// are their cells of the sprite sheet and the backs strip.
QImage DibujaMarcador(int jugador);
QImage DibujaCaraTriste();
QImage DibujaBazas();
// The masks of those pictures, in the cells of the list.
QImage DibujaMascaras();

// Chips, crystal digits, dialog buttons, direction picture, binder rings,
// window icon and splash picture.
QImage DibujaFichas();
QImage DibujaNumerosCristal();
QImage DibujaBotonSi();
QImage DibujaBotonNo();
QImage DibujaDireccion();
QImage DibujaAnillas();
QImage DibujaIcono(const QImage& francesa, const QImage& espanola);
QImage DibujaCareta(const QImage& francesa, const QImage& espanola, const QImage& fichas);

// Writes the thirteen sounds, the eight cursors and the help pages.
void GeneraSonidos();
void GeneraCursores();
void GeneraAyuda();

// Contact sheets for a person to look at, written into `carpeta`.
void GeneraMuestras(const std::string& carpeta, const QImage& francesa, const QImage& espanola,
                    const QImage& comodin, const QImage& perfiles, const QImage& hoja);

}  // namespace recursos
