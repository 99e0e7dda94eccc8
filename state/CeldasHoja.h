// Where each face lies in the pictures the windows cut their faces from: the
// sprite sheet (BmpVario) of buttons and widget drawings, the won-tricks pile
// in the backs strip (CarPerfi) and the masks (Mascaras) of the pictures laid
// over whatever lies on the table. The generator draws every face at these
// places and the windows cut it from them, so neither can move a face
// without the other.
#pragma once

namespace celdas {

// A rectangle of a picture: its top-left corner and its size in pixels.
struct Celda {
  int x = 0;
  int y = 0;
  int ancho = 0;
  int alto = 0;
};

// A row or a column of faces of one size, one every (pasoX, pasoY) pixels.
struct Serie {
  constexpr Serie(Celda primera_, int pasoX_ = 0, int pasoY_ = 0, int cuantas_ = 1)
      : primera(primera_), pasoX(pasoX_), pasoY(pasoY_), cuantas(cuantas_) {}
  // Face n, counting from 1.
  constexpr Celda cara(int n) const {
    return {primera.x + (n - 1) * pasoX, primera.y + (n - 1) * pasoY, primera.ancho, primera.alto};
  }
  Celda primera;
  int pasoX;
  int pasoY;
  int cuantas;
};

// A cell of a picture `altoOrigen` rows tall once the picture is turned a
// quarter clockwise, as the program turns the backs strip: its pixel (x, y)
// goes to (altoOrigen - 1 - y, x).
constexpr Celda Girada(Celda c, int altoOrigen) {
  return {altoOrigen - c.y - c.alto, c.x, c.alto, c.ancho};
}

// ---------------------------------------------------------------- the sprite sheet
constexpr int kAnchoHoja = 459;
constexpr int kAltoHoja = 222;

// Main bar faces 1..8: chequered flag, settings form, rule book, lifebuoy,
// score sheet, information sign, exit arrow, bar chart.
constexpr Serie kCarasBarra{{0, 0, 50, 50}, 51, 0, 8};
// Help button as drawn: its face, and the face's first column once more
// before it, so that a copy from x 408 shows the face whole too.
constexpr Celda kBotonAyuda{408, 0, 51, 50};
constexpr Celda kAyuda{409, 0, 50, 50};  // the face: the information sign greyed
constexpr Celda kAyudaRepetida{408, 0, 1, 50};
constexpr Celda kHistorico{0, 51, 50, 50};   // history button: a binder on grey
constexpr Celda kResumenes{51, 51, 50, 50};  // summaries button: a podium on grey
constexpr Celda kSalir{102, 51, 50, 50};     // exit button: the exit arrow on grey
// Potentiometer scale: numerals 0, 5, 10 over long marks in its columns 10, 60 and 110.
constexpr Celda kEscala{153, 51, 121, 23};
// The scale's rows under the knob: the knob's body and its erase are slices of them.
constexpr Celda kFranjaMando{153, 53, 121, 19};
constexpr Celda kTapaContador{275, 51, 5, 21};  // a crystal counter's sunken left end
// The counter's body, repeated to its right: the end's last column.
constexpr Celda kRellenoContador{279, 51, 1, 21};
constexpr Celda kTiraPaginas{294, 51, 113, 26};  // the report's paging strip, buttons at rest
// Its buttons first page, back, forward, last page: at rest (inside the strip) and pressed.
constexpr Serie kPaginas{{295, 52, 24, 24}, 29, 0, 4};
constexpr Serie kPaginasPulsadas{{295, 78, 24, 24}, 29, 0, 4};
constexpr Celda kManoVertical{408, 51, 24, 109};         // hand button of a side seat
constexpr Celda kManoVerticalPulsada{433, 51, 24, 109};  // ... pressed
constexpr Celda kSpin{153, 75, 15, 19};                  // spinner arrows, both at rest
constexpr Celda kSpinSube{153, 75, 15, 9};               // ... the up half
constexpr Celda kSpinBaja{153, 85, 15, 9};               // ... the down half
constexpr Celda kSpinSubePulsada{169, 75, 15, 9};        // the up half pressed
constexpr Celda kSpinBajaPulsada{169, 85, 15, 9};        // the down half pressed
constexpr Celda kSelector{186, 75, 29, 20};              // selector button
constexpr Celda kSelectorPulsado{216, 75, 29, 20};       // ... pressed
constexpr Celda kLuzEncendida{246, 75, 17, 17};          // check box, lit
constexpr Celda kLuzApagada{264, 75, 17, 17};            // check box, dark
constexpr Celda kMascaraFicha{177, 95, 33, 33};          // a chip's outline: black disc on white
// Suit signs 1..5: diamonds, hearts, spades, clubs, the joker.
constexpr Serie kPalos{{211, 96, 7, 7}, 7, 0, 5};
// Seat markers 1..4 on the table's green: a medallion pointing at the seat's edge.
constexpr Serie kMarcadores{{0, 102, 32, 32}, 32, 0, 4};
constexpr Celda kCaraTriste{129, 102, 32, 32};       // a lost bet, on the table's green
constexpr Celda kManoHorizontal{211, 104, 109, 24};  // hand button of the top and bottom seat
constexpr Celda kManoHorizontalPulsada{211, 129, 109, 24};  // ... pressed
constexpr Celda kContinuar{0, 135, 86, 36};                 // Continue button, green
constexpr Celda kContinuarPulsado{87, 135, 86, 36};         // ... pressed

// Series arrows: one face for each way an arrow points, at rest and pressed.
enum class Rumbo { Izquierda, Derecha, Abajo, Arriba };
constexpr Serie kFlechas{{340, 104, 24, 24}, 0, 24, 4};
constexpr Serie kFlechasPulsadas{{364, 104, 24, 24}, 0, 24, 4};
constexpr Celda Flecha(Rumbo rumbo, bool pulsada) {
  return (pulsada ? kFlechasPulsadas : kFlechas).cara(static_cast<int>(rumbo) + 1);
}

// ---------------------------------------------------------------- the backs strip
constexpr int kAltoPerfiles = 141;
// The won-tricks pile on the table's green, upright; and lying, in the strip
// turned a quarter clockwise.
constexpr Celda kBazas{303, 0, 76, 107};
constexpr Celda kBazasTumbadas = Girada(kBazas, kAltoPerfiles);

// ---------------------------------------------------------------- the masks
// How much of what lies below it each picture drawn on the table's green
// covers: black where it covers all, white where it leaves all (its green),
// greys between; the chip's outline is the same kind of mask, in two levels.
constexpr int kAnchoMascaras = 184;
constexpr int kAltoMascaras = 140;
constexpr Serie kMascaraMarcadores{{0, 0, 32, 32}, 32, 0, 4};  // seat markers 1..4
constexpr Celda kMascaraCaraTriste{129, 0, 32, 32};            // the sad face
constexpr Celda kMascaraBazas{0, 33, 76, 107};                 // the pile, upright
// The pile lying: the upright mask turned as the backs strip is.
constexpr Celda kMascaraBazasTumbadas{77, 33, 107, 76};

// ---------------------------------------------------------------- the whole list
// Every cell of a picture by name, a row of faces as one entry. `dentroDe`
// names the cell an entry lies inside: the only places where two overlap.
struct Entrada {
  const char* nombre;
  Serie serie;
  const char* dentroDe = nullptr;
};

constexpr Entrada kEntradasHoja[] = {
    {"caras de la barra", kCarasBarra},
    {"botón de ayuda", kBotonAyuda},
    {"ayuda", kAyuda, "botón de ayuda"},
    {"columna repetida de la ayuda", kAyudaRepetida, "botón de ayuda"},
    {"histórico", kHistorico},
    {"resúmenes", kResumenes},
    {"salir", kSalir},
    {"escala", kEscala},
    {"franja del mando", kFranjaMando, "escala"},
    {"tapa del contador", kTapaContador},
    {"relleno del contador", kRellenoContador, "tapa del contador"},
    {"tira de páginas", kTiraPaginas},
    {"páginas", kPaginas, "tira de páginas"},
    {"páginas pulsadas", kPaginasPulsadas},
    {"mano vertical", kManoVertical},
    {"mano vertical pulsada", kManoVerticalPulsada},
    {"spin", kSpin},
    {"spin sube", kSpinSube, "spin"},
    {"spin baja", kSpinBaja, "spin"},
    {"spin sube pulsada", kSpinSubePulsada},
    {"spin baja pulsada", kSpinBajaPulsada},
    {"selector", kSelector},
    {"selector pulsado", kSelectorPulsado},
    {"luz encendida", kLuzEncendida},
    {"luz apagada", kLuzApagada},
    {"máscara de ficha", kMascaraFicha},
    {"palos", kPalos},
    {"marcadores", kMarcadores},
    {"cara triste", kCaraTriste},
    {"mano horizontal", kManoHorizontal},
    {"mano horizontal pulsada", kManoHorizontalPulsada},
    {"continuar", kContinuar},
    {"continuar pulsado", kContinuarPulsado},
    {"flechas", kFlechas},
    {"flechas pulsadas", kFlechasPulsadas},
};

constexpr Entrada kEntradasMascaras[] = {
    {"marcadores", kMascaraMarcadores},
    {"cara triste", kMascaraCaraTriste},
    {"bazas", kMascaraBazas},
    {"bazas tumbadas", kMascaraBazasTumbadas},
};

}  // namespace celdas
