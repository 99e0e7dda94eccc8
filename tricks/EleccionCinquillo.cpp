#include "tricks/EleccionCinquillo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "tricks/Bazas.h"
#include "tricks/ReglasCinquillo.h"

namespace {

int Cercano(double x) {
  return static_cast<int>(std::nearbyint(x));
}

// The next card away from the 5 (the Sota after the 7); for the 5 the 6, its
// other one being the 4.
int VecinoExterior(int Numero) {
  if (Numero == 7) return 10;
  return Numero >= 5 ? Numero + 1 : Numero - 1;
}

}  // namespace

int ClaveCinquillo(int Jugador, int Palo, int Numero, int Nivel, int Caracter) {
  const int posicion = PosicionEnPalo(Numero);
  const bool conCuatro = TieneCarta(Jugador, Palo, 4);
  const bool conSeis = TieneCarta(Jugador, Palo, 6);
  const bool conExterior = Numero != 5 && TieneCarta(Jugador, Palo, VecinoExterior(Numero));
  int sumaPropia = 0, cuentaPropia = 0, sumaAjena = 0, cuentaAjena = 0;
  for (int j = 1; j <= 12; ++j) {
    // 1. The cards beyond it: on the far side from the 5, or every other
    // card of the suit for the 5.
    if (!NumeroEnBaraja[j] || j == Numero || j == 5) continue;
    if (Numero < 5 && j > Numero) continue;
    if (Numero > 5 && j < Numero) continue;
    const int distancia = std::abs(posicion - PosicionEnPalo(j));
    const bool exterior = Numero == 5 ? (j == 4 || j == 6) : j == VecinoExterior(Numero);
    if (TieneCarta(Jugador, Palo, j)) {
      // 2. The seat's own, but the next card out, which it may lay at once.
      if (exterior && Nivel >= 60) continue;
      sumaPropia += distancia;
      ++cuentaPropia;
    } else {
      // 3. The others', unless the seat holds the card that keeps them shut.
      if (Nivel >= 75) {
        if (Numero != 5 && conExterior) continue;
        if (Numero == 5 && j < 5 && conCuatro) continue;
        if (Numero == 5 && j > 5 && conSeis) continue;
      }
      sumaAjena += distancia;
      ++cuentaAjena;
    }
  }
  // 4 and 5. The averages in tenths; an Agresivo cares less for the others.
  const int propia = cuentaPropia == 0 ? 0 : Cercano(10.0 * sumaPropia / cuentaPropia);
  int ajena = cuentaAjena == 0 ? 0 : Cercano(10.0 * sumaAjena / cuentaAjena);
  if (Caracter == 3) ajena = Cercano(ajena * 0.8);
  // 6.
  return 100 * propia + 28 - ajena;
}

void EligeCartaCinquillo() {
  const int p = JugadorActual;
  OrdenEleccion = {};
  NumOrdenEleccion = 0;
  CartaElegida = 0;
  if (p < 1 || p > 4) return;
  const int nivelPropio = NivelJuego[p];
  if (ModoTutor) NivelJuego[p] = 100;
  const int L = NivelJuego[p];

  // The playable cards ranked by key, highest first; equal keys in suit and
  // number order, so that reordering the hand never changes the choice.
  struct Elemento {
    int clave;
    int hueco;
  };
  std::vector<Elemento> lista;
  for (int k : HuecosPorNaipe(p)) {
    const int palo = Cartas[p][1][k][kCampoPalo];
    const int numero = Cartas[p][1][k][kCampoNumero];
    if (!EsJugableCinquillo(palo, numero)) continue;
    lista.push_back({ClaveCinquillo(p, palo, numero, L, CaracterJugador[p]), k});
  }
  std::stable_sort(lista.begin(), lista.end(),
                   [](const Elemento& a, const Elemento& b) { return a.clave > b.clave; });
  for (const Elemento& e : lista) {
    if (NumOrdenEleccion >= kMaxOrdenEleccion) break;
    ++NumOrdenEleccion;
    OrdenEleccion[NumOrdenEleccion][1] = e.clave;
    OrdenEleccion[NumOrdenEleccion][2] = e.hueco;
  }

  // The pick: the best, unless a seat below level 90 errs.
  if (NumOrdenEleccion > 0) {
    int k = 1;
    if (L < 90 && static_cast<int>(100.0F * Azar + 1.0F) > L) {
      k = static_cast<int>(static_cast<float>(NumOrdenEleccion) * Azar + 1.0F);
      k = std::clamp(k, 1, NumOrdenEleccion);
    }
    CartaElegida = OrdenEleccion[k][2];
  }
  if (ModoTutor) NivelJuego[p] = nivelPropio;
}
