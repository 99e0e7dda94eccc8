// Page surfaces that note every text printed on them, for the history and
// statistics pages drawn without their windows.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Superficie.h"
#include "reports/Lienzo.h"
#include "reports/PaginaEstadis.h"

namespace prueba {

struct Texto {
  int x = 0;
  int y = 0;
  std::string texto;
  plataforma::Color color = 0;
  bool negrita = false;
  bool cursiva = false;
  int ancho = 0;  // printed width
};

// A page of kind Base (built on a surface) with a white surface of its own.
template <class Base>
class Anotado : public Base {
 public:
  Anotado(int ancho, int alto) : Base(superficie_), superficie_(ancho, alto, plataforma::kBlanco) {}

  void Escribe(int x, int y, std::string_view texto, const plataforma::Fuente& fuente,
               plataforma::Color color) override {
    if (!texto.empty()) {
      textos.push_back({x, y, std::string(texto), color, fuente.negrita, fuente.cursiva,
                        plataforma::Superficie::anchoTexto(texto, fuente)});
    }
    Base::Escribe(x, y, texto, fuente, color);
  }

  // The texts printed at y, left to right.
  std::vector<Texto> EnLinea(int y) const {
    std::vector<Texto> linea;
    for (const Texto& t : textos) {
      if (t.y == y) linea.push_back(t);
    }
    std::stable_sort(linea.begin(), linea.end(),
                     [](const Texto& a, const Texto& b) { return a.x < b.x; });
    return linea;
  }
  // The texts of the line at y, left to right, joined by "|".
  std::string Linea(int y) const {
    std::string s;
    for (const Texto& t : EnLinea(y)) s += (s.empty() ? "" : "|") + t.texto;
    return s;
  }
  // The first text equal to `texto`, or null.
  const Texto* Busca(std::string_view texto) const {
    for (const Texto& t : textos) {
      if (t.texto == texto) return &t;
    }
    return nullptr;
  }
  // The first text equal to `texto` starting at x, or null.
  const Texto* Busca(std::string_view texto, int x) const {
    for (const Texto& t : textos) {
      if (t.texto == texto && t.x == x) return &t;
    }
    return nullptr;
  }
  // The first text printed with its right edge at x on line y, or null.
  const Texto* TerminaEn(int x, int y) const {
    for (const Texto& t : textos) {
      if (t.y == y && t.x + t.ancho == x) return &t;
    }
    return nullptr;
  }
  void Borra() { textos.clear(); }

  std::vector<Texto> textos;

 private:
  plataforma::Superficie superficie_;
};

using LienzoAnotado = Anotado<::Lienzo>;
using PaginaAnotada = Anotado<PaginaEstadis>;

}  // namespace prueba
