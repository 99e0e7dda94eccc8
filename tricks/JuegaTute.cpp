#include "tricks/JuegaTute.h"

#include "state/Estado.h"
#include "tricks/EleccionTute.h"
#include "tricks/PartidaBazas.h"

namespace {

// Near the hand's end only: from 5, 4 or 3 cards in hand (two, three or four
// players) down to 2.
bool BuscaAlSalirTute(int cartas) {
  return cartas >= 2 && cartas <= 7 - NumJugadores;
}

}  // namespace

int SugerenciaTute(float Azar, int Cambio) {
  if (Azar < 0.2F) return 50;  // ask the Tutor
  if (Azar < 0.4F) return 15;  // more help
  if (Cambio == 7) return 42;  // exchange the seven
  if (Cambio == 2) return 43;  // exchange the lowest trump
  return kSinSugerencia;
}

void JuegaTute() {
  JuegoDeBazas tute;
  tute.EligeCarta = EligeCartaTute;
  tute.Sugerencia = SugerenciaTute;
  tute.BuscaAlSalir = BuscaAlSalirTute;
  tute.cantes = true;
  tute.obligaciones = true;
  tute.diezDeUltimas = true;
  JuegaPartidaDeBazas(tute);
}
