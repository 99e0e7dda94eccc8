#include "tricks/JuegaBrisca.h"

#include "tricks/EleccionBrisca.h"
#include "tricks/PartidaBazas.h"

namespace {

// Every trick but the hand's last: the leader holds two or three cards.
bool BuscaAlSalirBrisca(int cartas) {
  return cartas > 1;
}

}  // namespace

int SugerenciaBrisca(float Azar, int Cambio) {
  if (Cambio == 7) return 42;                 // exchange the seven
  if (Cambio == 2 || Cambio == 4) return 43;  // exchange the lowest trump
  if (Azar < 0.3F) return 50;                 // ask the Tutor
  if (Azar < 0.6F) return 15;                 // more help
  return kSinSugerencia;
}

void JuegaBrisca() {
  JuegoDeBazas brisca;
  brisca.EligeCarta = EligeCartaBrisca;
  brisca.Sugerencia = SugerenciaBrisca;
  brisca.BuscaAlSalir = BuscaAlSalirBrisca;
  JuegaPartidaDeBazas(brisca);
}
