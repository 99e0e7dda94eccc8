// A text measured and rendered once, to be painted again as often as needed
// without shaping it again: what each glyph covers of each pixel is kept, and
// painting blends the ink through it exactly as the font engine blends it,
// glyph after glyph, so that the pixels are the ones Superficie::texto gives
// on the same background. Where that cannot be vouched for (a glyph the
// engine draws in some other way, a blend that is not the plain one), the
// text is kept as text and drawn by the font engine each time.
#pragma once

#include <memory>
#include <string_view>

#include "platform/Superficie.h"

namespace plataforma {

class TextoPintado {
 public:
  // An empty text: it paints nothing and measures 0 wide.
  TextoPintado() = default;
  TextoPintado(std::string_view utf8, const Fuente& fuente);

  // The same text from those rendered lately: a letter or an amount that
  // comes back again and again is rendered once. Copies share the rendering.
  static TextoPintado Guardado(std::string_view utf8, const Fuente& fuente);

  // What Superficie::anchoTexto and altoTexto give for it.
  int ancho() const;
  int alto() const;

  // Paints it with its top-left corner at (x, y) in `tinta`, only the part
  // inside `destino`: the same pixels as destino.texto(x, y, ...) without a
  // background. Returns the x where the text ends.
  int pinta(Superficie& destino, int x, int y, Color tinta) const;

  // The box, relative to the text's top-left corner, of every pixel painting
  // may change, far edge included; an empty text gives 0, 0, -1, -1.
  void extension(int& x0, int& y0, int& x1, int& y1) const;

  // Whether it paints from its kept coverage rather than through the font engine.
  bool deCobertura() const;

  // The rendering, shared by the copies; made and read by the layer alone.
  struct Datos;

 private:
  std::shared_ptr<const Datos> datos_;
};

}  // namespace plataforma
