// Where the history and statistics pages are drawn: a picture surface, with
// every text printed on it going through one call, so that a page can be
// drawn without its window and its texts looked at one by one.
#pragma once

#include <string_view>

#include "platform/Superficie.h"

class Lienzo {
 public:
  explicit Lienzo(plataforma::Superficie& superficie) : superficie_(&superficie) {}
  virtual ~Lienzo() = default;
  Lienzo(const Lienzo&) = delete;
  Lienzo& operator=(const Lienzo&) = delete;

  plataforma::Superficie& Superficie() { return *superficie_; }
  const plataforma::Superficie& Superficie() const { return *superficie_; }

  // Prints `texto` with its top-left corner at (x, y); nothing for an empty text.
  virtual void Escribe(int x, int y, std::string_view texto, const plataforma::Fuente& fuente,
                       plataforma::Color color) {
    if (!texto.empty()) superficie_->texto(x, y, texto, fuente, color);
  }

 private:
  plataforma::Superficie* superficie_;
};
