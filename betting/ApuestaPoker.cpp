// The bet of a Póker computer seat: how strong its hand is for the round,
// what it assumes of its rivals, the amount by class and character, and the
// limits every amount goes through.
#include <algorithm>

#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "betting/ReglasApuesta.h"
#include "platform/Texto.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Dibujo.h"
#include "table/Fichas.h"

namespace {

constexpr int kPrimeraRonda = 3;

int Entero(double valor) {
  return static_cast<int>(plataforma::Int(valor));
}

bool EnMano(int Jugador) {
  return NumCartas[Jugador][1] > 0;
}

// What one decision knows of the seat and the table.
struct Situacion {
  int jugador = 0;
  int nivel = 0;     // L
  int caracter = 0;  // C
  double azar = 0;   // R
  bool primera = false;
  int aIgualar = 0;         // A
  int enRonda = 0;          // s, the seat's stake in this round
  int margen = 0;           // M
  int jugada = 0;           // J
  int clase = 1;            // 1 weak, 2 medium, 3 strong
  int superiores = 0;       // Sup: rivals assumed to beat J
  int rivalSuperior = 0;    // RivSup: the last of them in seat order
  int mejores = 0;          // Mej: rivals whose real category beats J
  int mejorRival = 0;       // the best real category among the rivals
  int caracterRivales = 0;  // k
};

// 2. The most the seat plans to stake in this round: in the first, half of
// what the hand limit leaves after the ante, but never less than the bet to
// match; in the second, all the hand limit leaves.
int Margen(const Situacion& s) {
  const int p = s.jugador;
  if (!s.primera) return ApuestaMaxima - ApuestaDeLaMano(p);
  const int ante = Apuestas[p][1][2] - ApuestaArrastrada[p];
  const int margen = Entero((ApuestaMaxima - ante) / 2.0) - Apuestas[p][1][3];
  return std::max(margen, s.aIgualar);
}

// 5. The class of the hand; in the first round a draw counts as a medium
// hand for a strong seat of a bold enough character.
int Clase(const Situacion& s) {
  const int J = s.jugada;
  const int C = s.caracter;
  if (!s.primera) {
    if (J > JugTrio || (J == JugTrio && C == kAgresivo)) return 3;
    if (J > JugPareja || (J == JugPareja && C == kAgresivo)) return 2;
    return 1;
  }
  const bool corta = CartasEnBarajaEnUso() >= 4;  // 40 cards or fewer: Trio above Figuras
  if ((J > JugDoblePareja && !corta) || (J > JugFiguras && corta)) {
    return 3;
  }
  if (J > JugCartaMayor) return 2;
  if (s.nivel <= 80) return 1;
  const auto& filas = Jugadas[s.jugador];
  const auto tiene = [&](int codigo) { return filas[codigo][kItemTiene] != 0; };
  const auto subcaso1 = [&](int codigo) { return filas[codigo][kItemSubcaso] == 1; };
  if (C == kMedio) {
    if ((tiene(JugProyEscalColor) && subcaso1(JugProyEscalColor)) ||
        (tiene(JugProyectoColor) && subcaso1(JugProyectoColor))) {
      return 2;
    }
  }
  if (C == kAgresivo) {
    if (tiene(JugProyEscalColor) || tiene(JugProyectoColor) ||
        (tiene(JugProyectoEscalera) && (corta || subcaso1(JugProyectoEscalera)))) {
      return 2;
    }
  }
  return 1;
}

// 3. The rivals' real hands, evaluated: how many beat J and the best of them.
void LeeManosRivales(Situacion& s) {
  for (int q = 1; q <= 4; ++q) {
    if (q == s.jugador || !EnMano(q)) continue;
    EvaluaJugada(q);
    if (MejorJugada[q] > s.jugada) ++s.mejores;
    s.mejorRival = std::max(s.mejorRival, MejorJugada[q]);
  }
}

// 6. The rivals' assumed hands: the top of the range their draw suggests
// when their stake in this round is large against the seat's margin (the
// bolder the rival, the larger the stake needed).
void SuponeManosRivales(Situacion& s) {
  for (int q = 1; q <= 4; ++q) {
    if (q == s.jugador || !EnMano(q)) continue;
    const int apostado = Apuestas[q][1][Fase];
    int supuesta = JugadaSupuestaMin[q];
    const int caracter = CaracterJugador[q];
    if ((caracter == kConservador && apostado > 0.05 * s.margen) ||
        (caracter == kMedio && apostado >= 0.15 * s.margen) ||
        (caracter == kAgresivo && apostado >= 0.30 * s.margen)) {
      supuesta = JugadaSupuestaMax[q];
    }
    if (supuesta > s.jugada) {
      ++s.superiores;
      s.rivalSuperior = q;
    }
  }
}

// 7. Nobody has bet in this round.
int Apertura(const Situacion& s) {
  const double M = s.margen;
  const double R = s.azar;
  const int C = s.caracter;
  const int k = s.caracterRivales;
  switch (s.clase) {
    case 3: {
      int importe = Redondea(M / (Entero(2 * R + 1) + 2 * (4 - C)));
      if (k == 1) importe = Redondea(importe * 0.6);
      if (!s.primera && s.superiores > 1) importe = 0;
      return importe;
    }
    case 2: {
      const int importe = Redondea(M / (Entero(3 * R + 1) + 3 * (4 - C)));
      return k == 1 && C == kConservador ? 0 : importe;
    }
    default:
      // The bold seat's bluff against timid rivals, one time in five.
      if (k == 1 && C == kAgresivo && Entero(5 * R + 1) == 1)
        return Redondea(M / Entero(2 * R + 2));
      return 0;
  }
}

// The further raise of a strong seat in the second round when no rival's
// real hand is of its category or above (an equal category can still win on
// its keys, so it does not count as beaten).
bool SubeSinRivalMejor(const Situacion& s) {
  return !s.primera && s.nivel > 90 - 15 * s.caracter && s.mejorRival < s.jugada;
}

// 8. A bet is pending; later rules override earlier ones.
int Respuesta(const Situacion& s) {
  const int A = s.aIgualar;
  const int X = A - s.enRonda;
  const double M = s.margen;
  const double R = s.azar;
  const int C = s.caracter;
  const int L = s.nivel;
  const int k = s.caracterRivales;
  const int fondos = ValorFichas(s.jugador);
  int importe = 0;
  switch (s.clase) {
    case 3:
      if (C == kConservador) {
        importe = X;
      } else if (C == kMedio) {
        importe = Redondea((k / 3.0 * R + 1) * X);
        if (!s.primera && s.superiores > 0) importe = X;
      } else {
        importe = Redondea((k * s.jugada / 10.0 * R + 1) * X);
        if (!s.primera && s.superiores > 1) importe = X;
      }
      if (SubeSinRivalMejor(s)) importe = Redondea((C * R + 1) * X);
      if (L > 90 && s.mejores > 0 && (X > 0.35 * M || X > 0.3 * fondos)) importe = -1;
      return importe;
    case 2:
      importe = X;
      if (s.primera) {
        if (k == 1 && s.enRonda == 0 && X >= (C / 5.0 + 0.1) * M) importe = -1;
        if (C < kAgresivo && L > 80 && X >= M / 2) importe = -1;
      } else {
        if (s.superiores > 1) {
          importe = -1;
        } else if (C == kAgresivo && Entero(5 * R + 1) == 1 && s.superiores == 1 &&
                   CaracterJugador[s.rivalSuperior] == kConservador) {
          importe = 2 * A;
        }
        if (SubeSinRivalMejor(s)) importe = Redondea((C / 2.0 * R + 1) * X);
        if (L > 90 && s.mejores > 0 && (X > 0.15 * M || X > 0.1 * fondos)) importe = -1;
      }
      return importe;
    default:
      importe = -1;
      if (C == kAgresivo && k <= 2 && Entero(8 * R + 1) == 1) importe = 2 * A;
      if (k >= 2 && s.primera && Entero(9.0 / C * R + 1) == 1) importe = X;
      return importe;
  }
}

}  // namespace

int LimitaApuestaPoker(int Importe) {
  if (Importe == 0) return 0;
  if (Importe < 0) return CumpleLeyApertura() ? Importe : 0;
  const int p = JugadorActual;
  const int A = ApuestaAIgualar;
  const int s = Apuestas[p][1][Fase];
  const int X = A - s;
  const int total = ApuestaTotal(p, 1);
  // 9.1 A raise too small to be one becomes a fifth of the bet.
  if (A < s + Importe && s + Importe < 1.25 * A) Importe = Redondea(1.2 * A - s);
  // 9.2 Round amounts above 15, never below the call.
  if (Importe > 15) Importe = std::max(Entero(Importe / 5.0) * 5, X);
  // 9.3 to 9.5 The margin, the hand limit and the funds.
  Importe = std::min({Importe, MargenApuesta, ApuestaMaxima - ApuestaDeLaMano(p), ValorFichas(p)});
  // 9.6 What the richest rival still in the hand can cover; a bet cut below
  // nothing is a check, never a fold.
  int alcance = 0;
  for (int q = 1; q <= 4; ++q) {
    if (q != p && EnMano(q)) alcance = std::max(alcance, ApuestaTotal(q, 1) + ValorFichas(q));
  }
  Importe = std::max(0, std::min(Importe, alcance - total));
  // 9.7 Every rival all in: only a call.
  if (TodosConSuResto() && s + Importe > A) Importe = A - s;
  // 9.8 The opening law.
  if (!CumpleLeyApertura()) Importe = 0;
  return Importe;
}

void DecideApuestaPoker() {
  Situacion s;
  s.jugador = JugadorActual;
  const int p = s.jugador;

  // 1. The Tutor advises at level 100.
  const int nivelPropio = NivelJuego[p];
  if (ModoTutor) NivelJuego[p] = 100;
  s.nivel = NivelJuego[p];
  s.caracter = CaracterJugador[p];
  s.azar = Azar;
  s.primera = Fase == kPrimeraRonda;
  s.aIgualar = ApuestaAIgualar;
  s.enRonda = Apuestas[p][1][Fase];

  // 2. The margin.
  s.margen = Margen(s);
  MargenApuesta = s.margen;

  // 4. The seat's hand, evaluated before the rivals' are compared with it
  // (3), so that the comparison never reads a stale row.
  EvaluaJugada(p);
  s.jugada = MejorJugada[p];

  // 3. Second round: the rivals' real hands.
  if (!s.primera) LeeManosRivales(s);

  // 5. The class of the hand.
  s.clase = Clase(s);

  // 6. Second round: the rivals' assumed hands.
  if (!s.primera) SuponeManosRivales(s);
  s.caracterRivales = HallaCaracterRivales();

  // 7. and 8. The amount; 9. its limits.
  const int importe = s.aIgualar == 0 ? Apertura(s) : Respuesta(s);
  ApuestaDecidida = LimitaApuestaPoker(importe);

  // 10. The seat's own level back.
  NivelJuego[p] = nivelPropio;
}
