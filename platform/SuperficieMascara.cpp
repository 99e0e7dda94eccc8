// Pictures drawn on a plain background laid over others by the coverage of
// their mask.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/Superficie.h"

namespace plataforma {

namespace {

// Channel c (16 red, 8 green, 0 blue) of a stored pixel, 0xFFRRGGBB.
int Canal(std::uint32_t pixel, int c) {
  return static_cast<int>((pixel >> c) & 0xFF);
}

// (d * g) / 255 rounded to the nearest, halves away from zero.
int Escala(int d, int g) {
  const int t = d * g;
  return t >= 0 ? (t + 127) / 255 : -((-t + 127) / 255);
}

}  // namespace

void Superficie::copiaConMascara(int x, int y, int w, int h, const Superficie& origen, int sx,
                                 int sy, const Superficie& mascara, int mx, int my, Color fondo) {
  // Clip against the three surfaces, moving all corners alike.
  const int izquierda = std::max({0, -x, -sx, -mx});
  const int arriba = std::max({0, -y, -sy, -my});
  x += izquierda;
  sx += izquierda;
  mx += izquierda;
  w -= izquierda;
  y += arriba;
  sy += arriba;
  my += arriba;
  h -= arriba;
  w = std::min({w, ancho_ - x, origen.ancho_ - sx, mascara.ancho_ - mx});
  h = std::min({h, alto_ - y, origen.alto_ - sy, mascara.alto_ - my});
  if (w <= 0 || h <= 0) return;
  // A picture or mask within this surface is read as it was before the copy.
  const Superficie instantanea = &origen == this || &mascara == this ? *this : Superficie();
  const Superficie& imagen = &origen == this ? instantanea : origen;
  const Superficie& cobertura = &mascara == this ? instantanea : mascara;
  const int fondos[3] = {Rojo(fondo), Verde(fondo), Azul(fondo)};
  constexpr int kCanales[3] = {16, 8, 0};
  for (int fila = 0; fila < h; ++fila) {
    const std::uint32_t* p =
        imagen.pixeles_.data() + static_cast<std::ptrdiff_t>(sy + fila) * imagen.ancho_ + sx;
    const std::uint32_t* m =
        cobertura.pixeles_.data() + static_cast<std::ptrdiff_t>(my + fila) * cobertura.ancho_ + mx;
    std::uint32_t* d = pixeles_.data() + static_cast<std::ptrdiff_t>(y + fila) * ancho_ + x;
    for (int k = 0; k < w; ++k) {
      // The mask's grey: what the picture leaves of what lies below.
      const int gris = (Canal(m[k], 16) + Canal(m[k], 8) + Canal(m[k], 0)) / 3;
      std::uint32_t salida = 0xFF000000u;
      for (int c = 0; c < 3; ++c) {
        const int debajo = Canal(d[k], kCanales[c]) - fondos[c];
        const int valor = std::clamp(Canal(p[k], kCanales[c]) + Escala(debajo, gris), 0, 255);
        salida |= static_cast<std::uint32_t>(valor) << kCanales[c];
      }
      d[k] = salida;
    }
  }
  avisaCambio();
}

}  // namespace plataforma
