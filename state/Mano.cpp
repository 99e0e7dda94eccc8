/*
 * Works directly on the shared Cartas and NumCartas tables: it steps through seats, closes gaps,
 * finds a card and totals a series. TieneCarta and ValorMano leave their side results in
 * PosicionEncontrada, ManoBlanda and ManoDura.
 */
#include "state/Mano.h"

#include "platform/Texto.h"
#include "state/Estado.h"

void JugadorSiguiente(int& Jugador) {
  // With PasoSentido 1, seat 4 becomes 5 and wraps to 1; with -1, seat 1 becomes 0 and wraps to 4.
  Jugador += PasoSentido;
  if (Jugador == 5) Jugador = 1;
  if (Jugador == 0) Jugador = 4;
}

void JugadorAnterior(int& Jugador) {
  Jugador -= PasoSentido;
  if (Jugador == 5) Jugador = 1;
  if (Jugador == 0) Jugador = 4;
}

void CompactaMano(int Jugador) {
  // While a card is dragged its slot is empty too, one past the limit.
  const int limite = MaxCartasMano + (ArrastraCarta ? 1 : 0);
  auto& serie = Cartas[Jugador][SerieActual];
  for (int i = 1; i < limite; ++i) {
    if (serie[i][kCampoPalo] != 0) continue;
    // Each empty slot pulls down the next filled one, all five fields, and that slot is zeroed: A,
    // gap, gap, B becomes A, B, gap, gap.
    int j = i + 1;
    while (j < limite && serie[j][kCampoPalo] == 0) ++j;
    for (int campo = 1; campo <= 5; ++campo) {
      serie[i][campo] = serie[j][campo];
      serie[j][campo] = 0;
    }
  }
}

bool TieneCarta(int Jugador, int Palo, int Numero) {
  PosicionEncontrada = 0;
  const auto& serie = Cartas[Jugador][SerieActual];
  for (int k = 1; k <= NumCartas[Jugador][SerieActual]; ++k) {
    if (serie[k][kCampoPalo] == Palo && serie[k][kCampoNumero] == Numero) {
      PosicionEncontrada = k;
      return true;
    }
  }
  return false;
}

float ValorMano(int Jugador, int Serie) {
  ManoBlanda = false;
  ManoDura = false;
  // Card values are fixed-point decimals; the running total is kept in them.
  double total = 0;
  bool hayAs = false;
  const auto& serie = Cartas[Jugador][Serie];
  for (int k = 1; k <= NumCartas[Jugador][Serie]; ++k) {
    const int numero = serie[k][kCampoNumero];
    total = plataforma::RedondeaDecimal4(total + ValorCarta[numero]);
    hayAs = hayAs || numero == 1;
  }
  if (CodigoJuego == kJuegoBlackJack) {
    // The bonus is applied at most once: 8 with an As becomes 18 and soft, while 12 with an As
    // stays 12 and hard. Outside Black Jack both flags stay false.
    if (hayAs && total + 10 <= kVeintiuna) {
      total += 10;
      ManoBlanda = true;
    } else {
      ManoDura = true;
    }
  }
  return static_cast<float>(total);
}
