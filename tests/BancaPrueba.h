// What the tests of the banking games' money share: the check that no chip
// move made or lost money, and a seat's stake placed chip by chip as the
// bet panel places it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/RepartoFichas.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Fichas.h"

namespace prueba {

// Funds plus stakes of every seat and series.
inline int DineroEnMesa() {
  int total = 0;
  for (int p = 0; p <= 4; ++p) {
    total += ValorFichas(p);
    for (int s = 1; s <= 4; ++s) total += ApuestaTotal(p, s);
  }
  return total;
}

// The money is `total`, no seat holds a negative pile or funds, and every
// chip log holds exactly its series' stake.
inline testing::AssertionResult DineroCuadra(int total) {
  std::string fallos;
  if (DineroEnMesa() != total) {
    fallos +=
        "dinero " + std::to_string(DineroEnMesa()) + " en vez de " + std::to_string(total) + "; ";
  }
  for (int p = 0; p <= 4; ++p) {
    if (ValorFichas(p) < 0) fallos += "asiento " + std::to_string(p) + " con fondos negativos; ";
    for (int k = 1; k <= 6; ++k) {
      if (Fichas[p][k] < 0) fallos += "pila negativa en " + std::to_string(p) + "; ";
    }
    for (int s = 1; s <= 4; ++s) {
      int enRegistro = 0;
      for (int k : FichasApostadas[p][s]) enRegistro += ValorFicha[k];
      if (enRegistro != ApuestaTotal(p, s)) {
        fallos += "registro de " + std::to_string(p) + "/" + std::to_string(s) + " suma " +
                  std::to_string(enRegistro) + " y la apuesta es " +
                  std::to_string(ApuestaTotal(p, s)) + "; ";
      }
    }
  }
  if (fallos.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fallos;
}

// Places chips of the given denominations on the seat's series in row
// `fila`, as if each had flown there: the funds lose them and the log keeps
// them in order.
inline void PonFichas(int p, int s, int fila, const std::vector<int>& denominaciones) {
  for (int k : denominaciones) {
    RepartirFichasJugador(p, ValorFichas(p) - ValorFicha[k]);
    Apuestas[p][s][fila] += ValorFicha[k];
    FichasApostadas[p][s].push_back(k);
  }
}

}  // namespace prueba
