#include "table/PiezasMesa.h"

#include <algorithm>
#include <utility>

#include "table/Mesa.h"

namespace {

std::vector<Pieza>& Piezas() {
  static std::vector<Pieza> piezas;
  return piezas;
}

// Whether a piece's owner is the one named, whose n and m may be kCualquiera.
bool Coincide(const Clave& clave, const Clave& nombrada) {
  return clave.sitio == nombrada.sitio && (nombrada.n == kCualquiera || clave.n == nombrada.n) &&
         (nombrada.m == kCualquiera || clave.m == nombrada.m);
}

// Pixels of a box, far edges included.
long long Area(const Caja& c) {
  return static_cast<long long>(c.ancho + 1) * static_cast<long long>(c.alto + 1);
}

// Whether every pixel of `dentro` lies in `fuera`.
bool Contiene(const Caja& fuera, const Caja& dentro) {
  return fuera.x <= dentro.x && fuera.y <= dentro.y &&
         dentro.x + dentro.ancho <= fuera.x + fuera.ancho &&
         dentro.y + dentro.alto <= fuera.y + fuera.alto;
}

// The boxes of the pieces taken off, as the erases that paint them again: the
// one box round them all when the green between them costs less than the
// erases it saves, else those that meet joined.
std::vector<Caja> CajasARepintar(std::vector<Caja> cajas) {
  // An erase of its own costs about as much as painting this many pixels more.
  constexpr long long kPixelesPorBorrado = 2048;
  if (cajas.size() < 2) return cajas;
  int x0 = cajas.front().x;
  int y0 = cajas.front().y;
  int x1 = x0 + cajas.front().ancho;
  int y1 = y0 + cajas.front().alto;
  long long suma = 0;
  for (const Caja& c : cajas) {
    x0 = std::min(x0, c.x);
    y0 = std::min(y0, c.y);
    x1 = std::max(x1, c.x + c.ancho);
    y1 = std::max(y1, c.y + c.alto);
    suma += Area(c);
  }
  const Caja todas{x0, y0, x1 - x0, y1 - y0};
  const long long ahorro = kPixelesPorBorrado * static_cast<long long>(cajas.size() - 1);
  if (Area(todas) - suma <= ahorro) return {todas};
  return UneCajas(std::move(cajas));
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

void PonPieza(const Clave& clave, const Caja& caja, const Contenido& contenido, Pintor pinta,
              bool opaca) {
  pinta(mesa().superficie(), 0, 0);
  Piezas().push_back({clave, caja, contenido, std::move(pinta), opaca});
}

void CambiaPieza(const Clave& clave, const Caja& caja, const Contenido& contenido, Pintor pinta,
                 bool opaca) {
  std::vector<Pieza>& piezas = Piezas();
  const auto es = [&clave](const Pieza& p) { return Coincide(p.clave, clave); };
  const auto vieja = std::find_if(piezas.begin(), piezas.end(), es);
  // Painted over the old one, the new one leaves nothing of it to show; it
  // keeps the old one's place among the pieces, which is the same as on top
  // while nothing later crosses it.
  if (opaca && vieja != piezas.end() && Contiene(caja, vieja->caja) &&
      std::none_of(vieja + 1, piezas.end(),
                   [&](const Pieza& p) { return es(p) || SeCruzan(p.caja, caja); })) {
    pinta(mesa().superficie(), 0, 0);
    *vieja = {clave, caja, contenido, std::move(pinta), opaca};
    return;
  }
  QuitaPiezas({clave});
  PonPieza(clave, caja, contenido, std::move(pinta), opaca);
}

void QuitaPiezas(Sitio sitio, int n, int m) {
  QuitaPiezas({Clave{sitio, n, m}});
}

void QuitaPiezas(std::initializer_list<Clave> duenos) {
  std::vector<Pieza>& piezas = Piezas();
  const auto nombrada = [&duenos](const Pieza& p) {
    return std::any_of(duenos.begin(), duenos.end(),
                       [&p](const Clave& d) { return Coincide(p.clave, d); });
  };
  std::vector<Caja> quitadas;
  for (const Pieza& p : piezas) {
    if (nombrada(p)) quitadas.push_back(p.caja);
  }
  if (quitadas.empty()) return;
  std::erase_if(piezas, nombrada);
  for (const Caja& c : CajasARepintar(std::move(quitadas))) BorraZona(c.x, c.y, c.ancho, c.alto);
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
  const std::vector<Pieza>& piezas = Piezas();
  // Nothing under the last opaque piece that covers the whole box shows:
  // the painting starts from it, on no green.
  std::size_t desde = piezas.size();
  while (desde > 0 && !(piezas[desde - 1].opaca && Contiene(piezas[desde - 1].caja, zona))) --desde;
  const bool verde = desde == 0;
  if (!verde) --desde;
  bool dentro = true;
  bool alguna = false;
  for (std::size_t i = desde; i < piezas.size(); ++i) {
    if (!SeCruzan(piezas[i].caja, zona)) continue;
    alguna = true;
    dentro = dentro && Contiene(zona, piezas[i].caja);
  }
  // Pieces that lie wholly inside the box are painted on the table itself.
  if (!alguna || dentro) {
    if (verde) tapete.caja(x0, y0, x1, y1, kVerdeMesa);
    for (std::size_t i = desde; i < piezas.size(); ++i) {
      if (SeCruzan(piezas[i].caja, zona)) piezas[i].pinta(tapete, 0, 0);
    }
    return;
  }
  // Otherwise the box is painted apart and copied at once, so that no piece
  // spills out of it. One canvas serves every erase: its memory stays
  // between them, up to the size of the boxes erased most often.
  constexpr long long kPixelesLienzo = 128 * 1024;
  static plataforma::Superficie lienzo;
  lienzo.redimensiona(zona.ancho + 1, zona.alto + 1, kVerdeMesa);
  for (std::size_t i = desde; i < piezas.size(); ++i) {
    if (SeCruzan(piezas[i].caja, zona)) piezas[i].pinta(lienzo, x0, y0);
  }
  tapete.copia(x0, y0, zona.ancho + 1, zona.alto + 1, lienzo, 0, 0);
  if (Area(zona) > kPixelesLienzo) lienzo = plataforma::Superficie();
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
