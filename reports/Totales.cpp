#include "reports/Totales.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/Texto.h"

namespace {

// A total under way: the names as they are shown and the running sum.
struct Cuenta {
  std::string nombre1;
  std::string nombre2;
  long long total = 0;
};

// Totals by player, or by unordered pair of names.
class Recuento {
 public:
  void Suma(const std::string& nombre, long long valor) {
    Cuenta& c = cuentas_[{nombre, std::string()}];
    c.nombre1 = nombre;
    c.total += valor;
  }
  // The pair shows its names in the order of the record counted last.
  void SumaPareja(const std::string& a, const std::string& b, long long valor) {
    Cuenta& c = cuentas_[std::minmax(a, b)];
    c.nombre1 = a;
    c.nombre2 = b;
    c.total += valor;
  }
  // The kind's lines, best first, padded with fillers up to a page.
  void Vuelca(int tipo, bool pareja, std::vector<LineaTotal>& lineas) const {
    std::vector<std::pair<std::string, const Cuenta*>> orden;
    for (const auto& [clave, c] : cuentas_) {
      // The key the ties are decided by: the names right-aligned in nine.
      std::string nombres = plataforma::Format(c.nombre1, "@@@@@@@@@");
      if (pareja) nombres += plataforma::Format(c.nombre2, "@@@@@@@@@");
      orden.emplace_back(std::move(nombres), &c);
    }
    std::sort(orden.begin(), orden.end(), [](const auto& x, const auto& y) {
      if (x.second->total != y.second->total) return x.second->total > y.second->total;
      return x.first > y.first;
    });
    for (const auto& [nombres, c] : orden) {
      lineas.push_back({tipo, c->total, c->nombre1, c->nombre2});
    }
    while (lineas.size() % kLineasPaginaHistorico != 0) lineas.push_back({});
  }

 private:
  std::map<std::pair<std::string, std::string>, Cuenta> cuentas_;
};

std::string Nombre(const RegistroHistorico& r, int i) {
  return plataforma::Trim(r.Ganadores[static_cast<std::size_t>(i)]);
}

bool EnBlanco(const std::string& campo) {
  return plataforma::Trim(campo).empty();
}

}  // namespace

long long ValorCampoHistorico(std::string_view campo) {
  std::size_t i = 0;
  while (i < campo.size() && campo[i] == ' ') ++i;
  bool negativo = false;
  if (i < campo.size() && (campo[i] == '-' || campo[i] == '+')) {
    negativo = campo[i] == '-';
    ++i;
  }
  long long valor = 0;
  for (; i < campo.size() && std::isdigit(static_cast<unsigned char>(campo[i])) != 0; ++i) {
    // The fields are five characters; a longer text is held at its first 18 digits.
    if (valor < 100000000000000000LL) valor = valor * 10 + (campo[i] - '0');
  }
  return negativo ? -valor : valor;
}

std::vector<LineaTotal> CalculaTotales(const std::vector<RegistroHistorico>& registros) {
  Recuento partidas;
  Recuento valores;
  Recuento partidasPareja;
  Recuento valoresPareja;
  for (const RegistroHistorico& r : registros) {
    // Games won: the winner slots up to the last one filled (at least the first).
    const int ganadores = !EnBlanco(r.Ganadores[3]) ? 3 : !EnBlanco(r.Ganadores[2]) ? 2 : 1;
    for (int i = 1; i <= ganadores; ++i) partidas.Suma(Nombre(r, i), 1);
    // Values won: every slot with a name or a positive value.
    for (int i = 1; i <= 3; ++i) {
      const std::string n = Nombre(r, i);
      const long long v = ValorCampoHistorico(r.ValoresGanadores[static_cast<std::size_t>(i)]);
      if (!n.empty() || v > 0) valores.Suma(n, v);
    }
    // The pair of the first two winners, in a game played in pairs.
    if (r.Modalidad == "2") {
      partidasPareja.SumaPareja(Nombre(r, 1), Nombre(r, 2), 1);
      valoresPareja.SumaPareja(Nombre(r, 1), Nombre(r, 2),
                               ValorCampoHistorico(r.ValoresGanadores[1]));
    }
  }
  std::vector<LineaTotal> lineas;
  partidas.Vuelca(kPartidasJugador, false, lineas);
  valores.Vuelca(kValoresJugador, false, lineas);
  partidasPareja.Vuelca(kPartidasPareja, true, lineas);
  valoresPareja.Vuelca(kValoresPareja, true, lineas);
  return lineas;
}
