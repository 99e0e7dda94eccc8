/*
 * Works out what a seat can sing from its series 1 hand and runs the singing after a trick.
 * CompruebaCantes overwrites the shared CartasEnMano, CantePosible, HayCante and NumeroTute for
 * one seat, so PaloACantar must follow it for that same seat. BuscaTuteEnReparto and FaseCantes
 * call it seat by seat. They then act on what it left: the Tute holder, or a pair to show and
 * score.
 */
#include "tricks/Cantes.h"

#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "table/Cartas.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "tricks/Bazas.h"

namespace {

constexpr int kCaballo = 11;
constexpr int kRey = 12;

// Three blinks of the seat's cards that `muestra` picks, face up and raised;
// the cards end lowered, and with the seat's own face when `tapa` is set.
template <class Elige>
void EnsenaCartas(int Jugador, Elige muestra, bool tapa) {
  auto& mano = Cartas[Jugador][1];
  Espera(500);
  for (int vez = 1; vez <= 3; ++vez) {
    for (int k = 1; k <= NumCartas[Jugador][1]; ++k) {
      if (muestra(mano[k][kCampoPalo], mano[k][kCampoNumero])) {
        mano[k][kCampoCara] = kCaraVista;
        mano[k][kCampoMarca] = 1;
      }
    }
    Espera(180);
    TocaSonido(1, SonidoParpadeo);
    DibujaMano(Jugador);
    Espera(420);
    for (int k = 1; k <= NumCartas[Jugador][1]; ++k) {
      mano[k][kCampoMarca] = 0;
      // Only after the third blink are faces restored; a Tute passes tapa as false, so its cards
      // stay face up.
      if (tapa && vez == 3) mano[k][kCampoCara] = VisibilidadCartas[Jugador];
    }
    DibujaMano(Jugador);
  }
}

}  // namespace

void CompruebaCantes(int Jugador) {
  CartasEnMano = {};
  CantePosible = {};
  for (int k = 1; k <= NumCartas[Jugador][1] && k <= 54; ++k) {
    const int palo = Cartas[Jugador][1][k][kCampoPalo];
    const int numero = Cartas[Jugador][1][k][kCampoNumero];
    // Numbers or suits outside the table's range are skipped rather than written out of bounds.
    if (palo >= 0 && palo <= 4 && numero >= 0 && numero <= 13) CartasEnMano[palo][numero] = true;
  }
  auto cuatro = [](int numero) {
    return CartasEnMano[1][numero] && CartasEnMano[2][numero] && CartasEnMano[3][numero] &&
           CartasEnMano[4][numero];
  };
  NumeroTute = 0;
  if (cuatro(kCaballo)) NumeroTute = kCaballo;
  // Checked after the Caballos, so a seat holding both fours sings the Reyes.
  if (cuatro(kRey)) NumeroTute = kRey;
  HayCante = false;
  for (int palo = 1; palo <= 4; ++palo) {
    if (CartasEnMano[palo][kCaballo] && CartasEnMano[palo][kRey] && Cantado[palo] == 0) {
      CantePosible[palo] = true;
      HayCante = true;
    }
  }
}

int PaloACantar(int Jugador) {
  int elegido = 0;
  // Ties keep the lower suit, since the test is strict, unless the tie is the trump suit. For
  // example, with suits 1 and 3 both at two cards and 3 trumps, suit 3 is chosen.
  int minimo = 12;
  for (int palo = 1; palo <= 4; ++palo) {
    if (!CantePosible[palo]) continue;
    const int cuenta = CuentaCartasPalo(Jugador, palo);
    if (cuenta < minimo || (cuenta == minimo && palo == PaloTriunfo)) {
      elegido = palo;
      minimo = cuenta;
    }
  }
  return elegido;
}

int BuscaTuteEnReparto() {
  int reyes = 0;
  int caballos = 0;
  for (int p = 1; p <= 4; ++p) {
    if (EstadoJugador[p] != 1) continue;
    CompruebaCantes(p);
    if (NumeroTute == kRey) reyes = p;
    if (NumeroTute == kCaballo) caballos = p;
  }
  // A later seat overwrites an earlier one of the same kind, and any Reyes holder outranks any
  // Caballos holder.
  const int tute = reyes != 0 ? reyes : caballos;
  if (tute != 0) GanadorUltimaBaza = tute;
  return tute;
}

void FaseCantes() {
  JugadorCante = GanadorUltimaBaza;
  for (;;) {
    const int p = JugadorCante;
    // 1 and 2. A Tute ends the hand; its cards stay face up.
    CompruebaCantes(p);
    if (NumeroTute != 0) {
      const int numero = NumeroTute;
      EnsenaCartas(
          p, [numero](int, int n) { return n == numero; }, false);
      TuteCantado = true;
      return;
    }
    // 3 and 4. At most one pair per seat and trick.
    const int palo = PaloACantar(p);
    if (palo != 0) {
      EnsenaCartas(
          p, [palo](int s, int n) { return s == palo && (n == kCaballo || n == kRey); }, true);
      TantosBazaActual = palo == PaloTriunfo ? 40 : 20;
      Tantos[p][1] += TantosBazaActual;
      TantosBaza[NumeroBaza] += TantosBazaActual;
      MuestraTantos(p);
      // Marking the suit sung stops later CompruebaCantes calls from offering it again this hand.
      Cantado[palo] = p;
      Bazas[NumeroBaza][p][4] = palo;
    }
    // 5. In pairs play the winner's partner may sing too.
    if (ModalidadJuego == 2 && NumJugadores == 4 && p == GanadorUltimaBaza) {
      JugadorCante = Companero[p];
      continue;
    }
    return;
  }
}
