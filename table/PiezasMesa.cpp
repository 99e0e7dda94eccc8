#include "table/PiezasMesa.h"

#include <algorithm>
#include <utility>

#include "table/Mesa.h"

namespace {

std::vector<Pieza>& Piezas() {
  static std::vector<Pieza> piezas;
  return piezas;
}

bool Coincide(const Clave& clave, Sitio sitio, int n, int m) {
  return clave.sitio == sitio && (n == kCualquiera || clave.n == n) &&
         (m == kCualquiera || clave.m == m);
}

}  // namespace

std::vector<Caja> UneCajas(std::vector<Caja> cajas) {
  for (bool unidas = true; unidas;) {
    unidas = false;
    for (std::size_t i = 0; i < cajas.size() && !unidas; ++i) {
      for (std::size_t j = i + 1; j < cajas.size() && !unidas; ++j) {
        if (!SeCruzan(cajas[i], cajas[j])) continue;
        const Caja& a = cajas[i];
        const Caja& b = cajas[j];
        const int x0 = std::min(a.x, b.x);
        const int y0 = std::min(a.y, b.y);
        const int x1 = std::max(a.x + a.ancho, b.x + b.ancho);
        const int y1 = std::max(a.y + a.alto, b.y + b.alto);
        cajas[i] = {x0, y0, x1 - x0, y1 - y0};
        cajas.erase(cajas.begin() + static_cast<std::ptrdiff_t>(j));
        unidas = true;
      }
    }
  }
  return cajas;
}

bool SeCruzan(const Caja& a, const Caja& b) {
  return a.x <= b.x + b.ancho && b.x <= a.x + a.ancho && a.y <= b.y + b.alto && b.y <= a.y + a.alto;
}

void PonPieza(const Clave& clave, const Caja& caja, const Contenido& contenido, Pintor pinta) {
  pinta(mesa().superficie(), 0, 0);
  Piezas().push_back({clave, caja, contenido, std::move(pinta)});
}

void CambiaPieza(const Clave& clave, const Caja& caja, const Contenido& contenido, Pintor pinta) {
  QuitaPiezas(clave.sitio, clave.n, clave.m);
  PonPieza(clave, caja, contenido, std::move(pinta));
}

void QuitaPiezas(Sitio sitio, int n, int m) {
  std::vector<Pieza>& piezas = Piezas();
  std::vector<Caja> quitadas;
  for (const Pieza& p : piezas) {
    if (Coincide(p.clave, sitio, n, m)) quitadas.push_back(p.caja);
  }
  if (quitadas.empty()) return;
  std::erase_if(piezas, [&](const Pieza& p) { return Coincide(p.clave, sitio, n, m); });
  for (const Caja& c : UneCajas(std::move(quitadas))) BorraZona(c.x, c.y, c.ancho, c.alto);
}

void BorraZona(int X, int Y, int Ancho, int Alto) {
  plataforma::Superficie& tapete = mesa().superficie();
  // Only the part of the box on the table is painted.
  const int x0 = std::max(0, X);
  const int y0 = std::max(0, Y);
  const int x1 = std::min(tapete.ancho() - 1, X + Ancho);
  const int y1 = std::min(tapete.alto() - 1, Y + Alto);
  if (x1 < x0 || y1 < y0) return;
  const Caja zona{x0, y0, x1 - x0, y1 - y0};
  const auto cruza = [&zona](const Pieza& p) { return SeCruzan(p.caja, zona); };
  if (std::none_of(Piezas().begin(), Piezas().end(), cruza)) {
    tapete.caja(x0, y0, x1, y1, kVerdeMesa);
    return;
  }
  // The box is painted apart and copied at once, so that no piece spills out
  // of it. One canvas serves every erase: its memory stays between them.
  static plataforma::Superficie lienzo;
  lienzo.redimensiona(zona.ancho + 1, zona.alto + 1, kVerdeMesa);
  for (const Pieza& p : Piezas()) {
    if (cruza(p)) p.pinta(lienzo, x0, y0);
  }
  tapete.copia(x0, y0, zona.ancho + 1, zona.alto + 1, lienzo, 0, 0);
}

void VaciaMesa() {
  Piezas().clear();
  mesa().superficie().rellena(kVerdeMesa);
}

void BorraMesa() {
  VaciaMesa();
  mesa().ventana.refresca();
}

const std::vector<Pieza>& PiezasEnLaMesa() {
  return Piezas();
}
