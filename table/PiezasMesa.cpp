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

// The part of a box inside another; negative sizes when none.
Caja Corte(const Caja& a, const Caja& b) {
  const int x0 = std::max(a.x, b.x);
  const int y0 = std::max(a.y, b.y);
  return {x0, y0, std::min(a.x + a.ancho, b.x + b.ancho) - x0,
          std::min(a.y + a.alto, b.y + b.alto) - y0};
}

// A stretch of an erased box and where its painting starts: the place, in
// the list of the pieces across the box, of the piece whose core covers it,
// or -1 for bare green.
struct Recuadro {
  Caja caja;
  long desde = -1;
};

// Paints a stretch of an erased box again: on the table itself when the
// pieces to paint lie wholly inside it, else apart and copied at once, so
// that no piece spills out of it.
void PintaRecuadro(const Recuadro& r, const std::vector<std::size_t>& cruzan) {
  plataforma::Superficie& tapete = mesa().superficie();
  const std::vector<Pieza>& piezas = Piezas();
  const Caja& c = r.caja;
  const std::size_t primera = r.desde < 0 ? 0 : static_cast<std::size_t>(r.desde);
  bool dentro = true;
  for (std::size_t k = primera; k < cruzan.size() && dentro; ++k) {
    const Caja& caja = piezas[cruzan[k]].caja;
    dentro = !SeCruzan(caja, c) || Contiene(c, caja);
  }
  if (dentro) {
    if (r.desde < 0) tapete.caja(c.x, c.y, c.x + c.ancho, c.y + c.alto, kVerdeMesa);
    for (std::size_t k = primera; k < cruzan.size(); ++k) {
      const Pieza& p = piezas[cruzan[k]];
      if (SeCruzan(p.caja, c)) p.pinta(tapete, 0, 0);
    }
    return;
  }
  // One canvas serves every erase: its memory stays between them, up to the
  // size of the boxes erased most often.
  constexpr long long kPixelesLienzo = 128 * 1024;
  static plataforma::Superficie lienzo;
  lienzo.redimensiona(c.ancho + 1, c.alto + 1, kVerdeMesa);
  for (std::size_t k = primera; k < cruzan.size(); ++k) {
    const Pieza& p = piezas[cruzan[k]];
    if (SeCruzan(p.caja, c)) p.pinta(lienzo, c.x, c.y);
  }
  tapete.copia(c.x, c.y, c.ancho + 1, c.alto + 1, lienzo, 0, 0);
  if (Area(c) > kPixelesLienzo) lienzo = plataforma::Superficie();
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
              const Caja& nucleo) {
  pinta(mesa().superficie(), 0, 0);
  Piezas().push_back({clave, caja, contenido, std::move(pinta), nucleo});
}

void CambiaPieza(const Clave& clave, const Caja& caja, const Contenido& contenido, Pintor pinta,
                 const Caja& nucleo) {
  std::vector<Pieza>& piezas = Piezas();
  const auto es = [&clave](const Pieza& p) { return Coincide(p.clave, clave); };
  const auto vieja = std::find_if(piezas.begin(), piezas.end(), es);
  // Painted over the old one, the new one leaves nothing of it to show; it
  // keeps the old one's place among the pieces, which is the same as on top
  // while nothing later crosses it.
  if (vieja != piezas.end() && Contiene(nucleo, vieja->caja) &&
      std::none_of(vieja + 1, piezas.end(),
                   [&](const Pieza& p) { return es(p) || SeCruzan(p.caja, caja); })) {
    pinta(mesa().superficie(), 0, 0);
    *vieja = {clave, caja, contenido, std::move(pinta), nucleo};
    return;
  }
  QuitaPiezas({clave});
  PonPieza(clave, caja, contenido, std::move(pinta), nucleo);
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
  const plataforma::Superficie& tapete = mesa().superficie();
  // Only the part of the box on the table is painted.
  const int x0 = std::max(0, X);
  const int y0 = std::max(0, Y);
  const int x1 = std::min(tapete.ancho() - 1, X + Ancho);
  const int y1 = std::min(tapete.alto() - 1, Y + Alto);
  if (x1 < x0 || y1 < y0) return;
  const Caja zona{x0, y0, x1 - x0, y1 - y0};
  const std::vector<Pieza>& piezas = Piezas();
  // The pieces across the box, in their order, from the last one whose core
  // covers it all (nothing under that one shows), and the edges of the cores
  // that lie in it. The lists serve every erase, which never nest.
  static std::vector<std::size_t> cruzan;
  static std::vector<int> xs;
  static std::vector<int> ys;
  cruzan.clear();
  for (std::size_t i = piezas.size(); i > 0; --i) {
    if (!SeCruzan(piezas[i - 1].caja, zona)) continue;
    cruzan.push_back(i - 1);
    if (Contiene(piezas[i - 1].nucleo, zona)) break;
  }
  std::reverse(cruzan.begin(), cruzan.end());
  xs.assign({x0, x1 + 1});
  ys.assign({y0, y1 + 1});
  for (const std::size_t i : cruzan) {
    const Caja n = Corte(piezas[i].nucleo, zona);
    if (n.ancho < 0 || n.alto < 0) continue;
    xs.insert(xs.end(), {n.x, n.x + n.ancho + 1});
    ys.insert(ys.end(), {n.y, n.y + n.alto + 1});
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  // The cores cut the box into cells; in each, the painting starts from the
  // last piece whose core covers the cell, or from bare green. Many small
  // cells would cost more than they spare: then the box is one cell, that
  // starts from a core only where one covers it all.
  constexpr std::size_t kMaxCeldas = 400;
  if ((xs.size() - 1) * (ys.size() - 1) > kMaxCeldas) {
    xs.assign({x0, x1 + 1});
    ys.assign({y0, y1 + 1});
  }
  const std::size_t columnas = xs.size() - 1;
  static std::vector<Recuadro> abiertos;
  static std::vector<Recuadro> fila;
  abiertos.clear();
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    // The row's cells, neighbours that start alike joined.
    fila.clear();
    for (std::size_t i = 0; i < columnas; ++i) {
      const Caja celda{xs[i], ys[j], xs[i + 1] - xs[i] - 1, ys[j + 1] - ys[j] - 1};
      std::size_t desde = cruzan.size();
      while (desde > 0 && !Contiene(piezas[cruzan[desde - 1]].nucleo, celda)) --desde;
      const long inicio = static_cast<long>(desde) - 1;
      if (!fila.empty() && fila.back().desde == inicio) {
        fila.back().caja.ancho += celda.ancho + 1;
      } else {
        fila.push_back({celda, inicio});
      }
    }
    // Joined to the stretch above when they start alike and line up.
    for (Recuadro& r : fila) {
      const auto arriba = std::find_if(abiertos.begin(), abiertos.end(), [&r](const Recuadro& a) {
        return a.desde == r.desde && a.caja.x == r.caja.x && a.caja.ancho == r.caja.ancho &&
               a.caja.y + a.caja.alto + 1 == r.caja.y;
      });
      if (arriba != abiertos.end()) {
        arriba->caja.alto += r.caja.alto + 1;
      } else {
        abiertos.push_back(r);
      }
    }
  }
  for (const Recuadro& r : abiertos) PintaRecuadro(r, cruzan);
}

void OlvidaNucleos() {
  for (Pieza& p : Piezas()) p.nucleo = kSinNucleo;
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
