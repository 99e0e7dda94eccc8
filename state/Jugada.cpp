/*
 * Defines the wait, offer, request and decision flags as false, with no chosen card and Azar at 0.
 * ReiniciaJugada restores all of them, so no stale offer or request survives into the next wait.
 */
#include "state/Jugada.h"

bool EsperandoUsuario = false;
bool JugadaUsuario = false;
bool ModoTutor = false;
bool RondaApuestas = false;
bool EligiendoCartas = false;
bool AbrirPosible = false;
bool CambioCuatroPosible = false;
bool DoblarPosible = false;
bool SeguroPosible = false;
bool PideCarta = false;
bool PideServido = false;
bool PideDoblar = false;
bool PideSeguro = false;
bool PideAbrir = false;
int CartaElegida = 0;
bool DecidePlantarse = false;
bool DecideAbrir = false;
bool DecideDescubrir = false;
float Azar = 0;

void ReiniciaJugada() {
  EsperandoUsuario = JugadaUsuario = ModoTutor = RondaApuestas = EligiendoCartas = false;
  AbrirPosible = CambioCuatroPosible = DoblarPosible = SeguroPosible = false;
  PideCarta = PideServido = PideDoblar = PideSeguro = PideAbrir = false;
  CartaElegida = 0;
  DecidePlantarse = DecideAbrir = DecideDescubrir = false;
  // Zero lies inside Azar's range 0 <= x < 1, so a read before the next draw still sees a valid
  // value.
  Azar = 0;
}
