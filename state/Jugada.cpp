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
bool DecideSeguro = false;
bool DecideAbrir = false;
bool DecideDoblar = false;
bool DecidePlantarse = false;
bool DecideDescubrir = false;
int CartaElegida = 0;
float Azar = 0;

void ReiniciaJugada() {
  EsperandoUsuario = JugadaUsuario = ModoTutor = RondaApuestas = EligiendoCartas = false;
  AbrirPosible = CambioCuatroPosible = DoblarPosible = SeguroPosible = false;
  PideCarta = PideServido = PideDoblar = PideSeguro = PideAbrir = false;
  DecideSeguro = DecideAbrir = DecideDoblar = DecidePlantarse = DecideDescubrir = false;
  CartaElegida = 0;
  Azar = 0;
}
