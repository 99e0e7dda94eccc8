#include "betting/SeparaSerie.h"

#include "betting/RepartoFichas.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Cartas.h"
#include "table/Espera.h"
#include "table/Fichas.h"

namespace {

// A seat plays at most this many series.
constexpr int kMaxSeries = 4;

}  // namespace

bool DivideSerie() {
  const int p = JugadorActual;
  const int s = SerieActual;
  if (p < 1 || p > 4 || s < 1 || s > kMaxSeries) return false;
  const bool blackJack = CodigoJuego == kJuegoBlackJack;
  if (NumCartas[p][s] != 2 || NumSeries[p] >= kMaxSeries) return false;
  if (blackJack && ValorFichas(p) < ApuestaTotal(p, s)) return false;

  // 1. The series face up, none half covered.
  for (int k = 1; k <= NumCartas[p][s]; ++k) {
    Cartas[p][s][k][kCampoCara] = kCaraVista;
    Cartas[p][s][k][kCampoTapada] = 0;
  }

  // 2. 3. 4. The second card opens the new series.
  ++NumSeries[p];
  const int n = NumSeries[p];
  for (int campo = 1; campo <= 5; ++campo) {
    Cartas[p][n][1][campo] = Cartas[p][s][2][campo];
    Cartas[p][s][2][campo] = 0;
  }
  NumCartas[p][s] = 1;
  NumCartas[p][n] = 1;

  // 6. Black Jack: the same stake again, from the funds; the chips are not
  // flown and the piles are drawn the next time chips move.
  if (blackJack) {
    RepartirFichasJugador(p, ValorFichas(p) - ApuestaTotal(p, s));
    for (int fila : {2, 3, 5}) Apuestas[p][n][fila] = Apuestas[p][s][fila];
    FichasApostadas[p][n] = FichasApostadas[p][s];
  }

  // 7. A new offer needs the caller's next check.
  AbrirPosible = false;
  return true;
}

void SeparaSerie() {
  const int p = JugadorActual;
  // 1. The series turned up on the table, then split.
  if (p >= 1 && p <= 4 && SerieActual >= 1 && SerieActual <= kMaxSeries &&
      NumCartas[p][SerieActual] == 2) {
    DescubreCartas(p, SerieActual);
  }
  if (!DivideSerie()) return;
  // 5.
  DibujaMano(p);
  TocaSonido(0, SonidoCaidaCarta);
}
