#include "betting/Ganancias.h"

#include <algorithm>
#include <vector>

#include "betting/EstadoPoker.h"
#include "table/Fichas.h"

namespace {

// One layer of the stakes: its money and the seats that take it.
struct Capa {
  int importe = 0;
  std::vector<int> aportan;  // seats whose stake reached it, in seat order
  std::vector<int> cobran;   // seats that share it, in seat order
};

// The seats of `candidatos` that hold cards and share the best place among them.
std::vector<int> MejorPuesto(const std::vector<int>& candidatos, const Tabla<int, 5>& Puesto) {
  int mejor = 0;
  for (int p : candidatos) {
    if (Puesto[p] > 0 && (mejor == 0 || Puesto[p] < mejor)) mejor = Puesto[p];
  }
  std::vector<int> cobran;
  if (mejor == 0) return cobran;
  for (int p : candidatos) {
    if (Puesto[p] == mejor) cobran.push_back(p);
  }
  return cobran;
}

}  // namespace

Tabla<int, 5> DivideBote(const Tabla<int, 5>& Apostado, const Tabla<int, 5>& Puesto, int Bote) {
  // 1. The distinct stake levels, lowest first, and the layer under each.
  std::vector<int> niveles;
  int apostado = 0;
  for (int p = 1; p <= 4; ++p) {
    if (Apostado[p] > 0) {
      niveles.push_back(Apostado[p]);
      apostado += Apostado[p];
    }
  }
  std::sort(niveles.begin(), niveles.end());
  niveles.erase(std::unique(niveles.begin(), niveles.end()), niveles.end());
  std::vector<Capa> capas;
  int debajo = 0;
  for (int nivel : niveles) {
    Capa capa;
    for (int p = 1; p <= 4; ++p) {
      if (Apostado[p] >= nivel) capa.aportan.push_back(p);
    }
    capa.importe = (nivel - debajo) * static_cast<int>(capa.aportan.size());
    debajo = nivel;
    capas.push_back(std::move(capa));
  }

  // 2. Who takes each layer: its only owner, or the best hand that reached it.
  int sinDueno = Bote - apostado;
  for (Capa& capa : capas) {
    capa.cobran = capa.aportan.size() == 1 ? capa.aportan : MejorPuesto(capa.aportan, Puesto);
    if (capa.cobran.empty()) {
      sinDueno += capa.importe;
      capa.importe = 0;
    }
  }

  // 3. Money nobody holding cards reached, and a pot carried over, join the
  // lowest layer; without one it goes to the best hand on the table.
  std::vector<int> todos = {1, 2, 3, 4};
  if (capas.empty() || capas.front().cobran.empty()) {
    Capa capa;
    capa.cobran = MejorPuesto(todos, Puesto);
    if (capa.cobran.empty() && !capas.empty()) capa.cobran = capas.front().aportan;
    capas.insert(capas.begin(), std::move(capa));
  }
  if (sinDueno >= 0) {
    capas.front().importe += sinDueno;
  } else {
    // A pot short of its stakes (never in play): the top layers give it up.
    for (auto capa = capas.rbegin(); capa != capas.rend() && sinDueno < 0; ++capa) {
      const int quita = std::min(capa->importe, -sinDueno);
      capa->importe -= quita;
      sinDueno += quita;
    }
  }

  // 4. Each layer shared evenly, the odd units to the lowest seat.
  Tabla<int, 5> ganancias = {};
  for (const Capa& capa : capas) {
    if (capa.cobran.empty() || capa.importe == 0) continue;
    const int n = static_cast<int>(capa.cobran.size());
    const int parte = capa.importe / n;
    for (int p : capa.cobran) ganancias[p] += parte;
    ganancias[capa.cobran.front()] += capa.importe - parte * n;
  }
  return ganancias;
}

void CalculaGanancias() {
  Tabla<int, 5> apostado = {};
  for (int p = 1; p <= 4; ++p) apostado[p] = ApuestaTotal(p, 1);
  Ganancias = DivideBote(apostado, PuestoJugador, ValorFichas(0));
}
