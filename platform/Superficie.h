// Picture surfaces: images that keep what is drawn on them, as the table, the
// controls and the hidden pictures (decks, chips, the sprite sheet) of the
// program. Raster copies combine pixels bit by bit, so a card painted as its
// outline mask by AND and then its face by XOR gives exactly the face's
// colours inside the outline and leaves the table untouched outside it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plataforma {

// A colour written &HBBGGRR: red in the low byte, blue in the high byte.
using Color = std::uint32_t;

constexpr Color RGB(int rojo, int verde, int azul) {
  return static_cast<Color>((rojo & 0xFF) | ((verde & 0xFF) << 8) | ((azul & 0xFF) << 16));
}
constexpr int Rojo(Color c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int Verde(Color c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int Azul(Color c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

constexpr Color kNegro = 0x000000;
constexpr Color kBlanco = 0xFFFFFF;

// How a raster copy combines the source pixel with the one below it.
enum class Operacion {
  Copia,       // the source replaces the destination
  Y,           // bitwise AND (the mask step)
  O,           // bitwise OR
  OExclusivo,  // bitwise XOR (the image step)
};

// A font as the program names them ("MS Sans Serif", "Arial", "Courier New")
// with its size in points; each face maps to an installed one with the same
// metrics.
struct Fuente {
  std::string nombre = "MS Sans Serif";
  double puntos = 8.0;
  bool negrita = false;
  bool cursiva = false;
  bool subrayada = false;
};

// Which way a flipped copy turns its source.
enum class Volteo { Horizontal, Vertical, MediaVuelta };

class Superficie {
 public:
  Superficie() = default;
  Superficie(int ancho, int alto, Color fondo = kNegro);
  // Copies take the picture only: a surface keeps its own change notice, so
  // assigning a picture to a control's surface repaints that control.
  Superficie(const Superficie& otra);
  Superficie& operator=(const Superficie& otra);
  Superficie(Superficie&& otra) noexcept;
  Superficie& operator=(Superficie&& otra) noexcept;
  ~Superficie() = default;

  int ancho() const { return ancho_; }
  int alto() const { return alto_; }
  bool vacia() const { return ancho_ == 0 || alto_ == 0; }

  // New size; what was drawn is lost and the surface is filled with `fondo`.
  void redimensiona(int ancho, int alto, Color fondo = kNegro);

  // Loads a BMP, JPEG or PNG file. When the size is given it must match. On
  // failure the surface is unchanged and the text says why, naming the file
  // by its name alone. A picture that cannot be read whole (a file cut short,
  // data the decoder finds damaged) fails as one that cannot be read.
  bool cargaImagen(const std::string& ruta, std::string& error, int anchoEsperado = 0,
                   int altoEsperado = 0);

  // Loads one of the pictures built into the program ("BmpVario", "FichasApu",
  // "Comodin", ...). False when there is none of that name.
  bool cargaRecurso(std::string_view nombre);

  // Writes the surface as a PNG, BMP or JPEG file (by the name's ending).
  bool guarda(const std::string& ruta) const;

  // --- pixels -----------------------------------------------------------
  Color pixel(int x, int y) const;
  void ponPixel(int x, int y, Color color);
  // Every pixel, rows from the top, as colours.
  std::vector<Color> pixeles() const;
  // Replaces size and pixels at once (rows from the top).
  void ponPixeles(int ancho, int alto, const std::vector<Color>& pixeles);

  // --- raster copies ----------------------------------------------------
  // Copies the w x h block at (sx, sy) of `origen` to (x, y), clipped to both.
  void copia(int x, int y, int w, int h, const Superficie& origen, int sx, int sy,
             Operacion op = Operacion::Copia);
  // Copies the sw x sh block at (sx, sy) of `origen` onto the dw x dh block at
  // (x, y), nearest pixel. A negative extent mirrors that axis: the block then
  // runs from x towards smaller x (x, x - 1, ..., x + dw + 1).
  void copiaEstirada(int x, int y, int dw, int dh, const Superficie& origen, int sx, int sy, int sw,
                     int sh, Operacion op = Operacion::Copia);
  // A copy of the whole surface turned over.
  Superficie volteada(Volteo volteo) const;

  // --- pictures laid by their coverage -------------------------------------
  // Lays the w x h block at (sx, sy) of `origen`, a picture drawn on plain
  // `fondo`, over what lies at (x, y) by the coverage of its mask: the block
  // at (mx, my) of `mascara`, grey from black (the picture covers fully) to
  // white (it leaves what lies below). Each channel becomes
  // P + (D - fondo) * grey / 255, rounded and kept to 0..255, where P is the
  // picture's pixel and D the one below: over `fondo` the picture exactly as
  // drawn, over anything else its edges and shadows without `fondo` in them.
  // Clipped to all three surfaces.
  void copiaConMascara(int x, int y, int w, int h, const Superficie& origen, int sx, int sy,
                       const Superficie& mascara, int mx, int my, Color fondo);

  // --- drawing ------------------------------------------------------------
  void rellena(Color color);
  // Filled box from (x1, y1) to (x2, y2), both corners included.
  void caja(int x1, int y1, int x2, int y2, Color color);
  // Outlined box, both corners included, with lines of width 1 or 2 (the
  // second pixel goes inwards).
  void marco(int x1, int y1, int x2, int y2, Color color, int grosor = 1);
  // Line from (x1, y1) towards (x2, y2); the end point itself is not drawn.
  // Width 2 adds the pixel below (or to the right of, on steep lines) each one.
  // A dotted line draws every other pixel.
  void linea(int x1, int y1, int x2, int y2, Color color, int grosor = 1, bool punteada = false);
  // Filled circle of radius r round (cx, cy).
  void circulo(int cx, int cy, int radio, Color color);

  // --- text ------------------------------------------------------------
  // Draws text with its top-left corner at (x, y); with `opaco` the text's
  // box is first filled with `fondo`. Returns the x where the text ends.
  int texto(int x, int y, std::string_view utf8, const Fuente& fuente, Color tinta,
            bool opaco = false, Color fondo = kBlanco);
  static int anchoTexto(std::string_view utf8, const Fuente& fuente);
  static int altoTexto(const Fuente& fuente);

  // Raw pixel rows (0xFFRRGGBB, rows from the top) for the layer's own use.
  const std::uint32_t* datos() const { return pixeles_.data(); }
  std::uint32_t* datos() { return pixeles_.data(); }

  // Called after every change; a window uses it to schedule its repaint.
  void ponAvisoCambio(std::function<void()> aviso) { aviso_ = std::move(aviso); }
  void avisaCambio() const {
    if (aviso_) aviso_();
  }

 private:
  // The block of `copia`, clipped to both surfaces, one row at a time.
  void copiaFilas(int x, int y, int w, int h, const Superficie& origen, int sx, int sy,
                  const std::function<void(std::uint32_t*, const std::uint32_t*, int)>& combina);

  int ancho_ = 0;
  int alto_ = 0;
  std::vector<std::uint32_t> pixeles_;
  std::function<void()> aviso_;
};

}  // namespace plataforma
