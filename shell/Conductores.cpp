#include "shell/Conductores.h"

#include <map>
#include <utility>

#include "state/Estado.h"

namespace {

std::map<int, ConductorJuego>& Conductores() {
  static std::map<int, ConductorJuego> conductores;
  return conductores;
}

}  // namespace

void PonConductor(int codigo, ConductorJuego conductor) {
  if (conductor) {
    Conductores()[codigo] = std::move(conductor);
  } else {
    Conductores().erase(codigo);
  }
}

bool HayConductor(int codigo) {
  return Conductores().count(codigo) != 0;
}

bool JuegaPartidaActiva() {
  const auto conductor = Conductores().find(CodigoJuego);
  if (conductor == Conductores().end()) return false;
  // A copy: the driver may replace the table's entries while it runs.
  const ConductorJuego juega = conductor->second;
  juega();
  return true;
}

void ConductoresDelPrograma() {
  // No game has its driver yet: each game adds its own here as it comes.
  Conductores().clear();
}
