/*
 * Holds the Póker computer player's decision state, with helpers that average the rivals'
 * character, spot a joker and clear that state.
 */
#include "betting/JugadorPoker.h"

#include "platform/Texto.h"
#include "state/Estado.h"

Tabla<int, 6> MarcaDescarte;
std::int32_t NumeroOrden = 0;
int MargenApuesta = 0;
Tabla<int, 5> JugadaSupuestaMin;
Tabla<int, 5> JugadaSupuestaMax;

int HallaCaracterRivales() {
  int suma = 0;
  int rivales = 0;
  for (int jugador = 1; jugador <= 4; ++jugador) {
    // Skips the deciding seat and any seat whose series 1 is empty, the ones CuentaJugadoresEnMano
    // counts as out of the hand.
    if (jugador == JugadorActual || NumCartas[jugador][1] == 0) continue;
    suma += CaracterJugador[jugador];
    ++rivales;
  }
  // Guards the division below.
  if (rivales == 0) return 0;
  return static_cast<int>(plataforma::Round(static_cast<double>(suma) / rivales));
}

bool TieneComodin(int Jugador) {
  for (int slot = 1; slot <= NumCartas[Jugador][SerieActual]; ++slot) {
    if (Cartas[Jugador][SerieActual][slot][kCampoPalo] == kPaloComodin) return true;
  }
  return false;
}

void ReiniciaJugadorPoker() {
  MarcaDescarte = {};
  NumeroOrden = 0;
  MargenApuesta = 0;
  JugadaSupuestaMin = {};
  JugadaSupuestaMax = {};
}
