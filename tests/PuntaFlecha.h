// Which way the white triangle of an arrow face points, read from its pixels
// alone: for the series arrows of the real sprite sheet.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "platform/Superficie.h"
#include "state/CeldasHoja.h"

namespace prueba {

inline bool Blanco(plataforma::Color c) {
  return plataforma::Rojo(c) >= 225 && plataforma::Verde(c) >= 225 && plataforma::Azul(c) >= 225;
}

// The white triangle in the w x h block at (x0, y0) has a flat side, its
// base, and a tip opposite: the box round its white pixels holds many of
// them along the base and only one or two along each other side. The arrow
// points away from the base; nothing when no side stands out as one.
inline std::optional<celdas::Rumbo> HaciaDondeApunta(const plataforma::Superficie& s, int x0,
                                                     int y0, int w, int h) {
  int izquierda = w, derecha = -1, arriba = h, abajo = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!Blanco(s.pixel(x0 + x, y0 + y))) continue;
      izquierda = std::min(izquierda, x);
      derecha = std::max(derecha, x);
      arriba = std::min(arriba, y);
      abajo = std::max(abajo, y);
    }
  }
  if (derecha < 0) return std::nullopt;
  const auto columna = [&](int x) {
    int n = 0;
    for (int y = arriba; y <= abajo; ++y) n += Blanco(s.pixel(x0 + x, y0 + y));
    return n;
  };
  const auto fila = [&](int y) {
    int n = 0;
    for (int x = izquierda; x <= derecha; ++x) n += Blanco(s.pixel(x0 + x, y0 + y));
    return n;
  };
  // The sides in the order of the way an arrow with its base there points.
  const std::array<int, 4> lados = {columna(derecha), columna(izquierda), fila(arriba),
                                    fila(abajo)};
  const auto base = std::max_element(lados.begin(), lados.end());
  for (auto lado = lados.begin(); lado != lados.end(); ++lado) {
    if (lado != base && *lado + 4 > *base) return std::nullopt;
  }
  return static_cast<celdas::Rumbo>(base - lados.begin());
}

}  // namespace prueba
