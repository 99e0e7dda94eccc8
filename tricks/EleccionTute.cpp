#include "tricks/EleccionTute.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "tricks/Bazas.h"
#include "tricks/Cantes.h"
#include "tricks/Simulacion.h"

namespace {

constexpr int kAs = 1;
constexpr int kTres = 3;
constexpr int kCaballo = 11;
constexpr int kRey = 12;

int Cercano(double x) {
  return static_cast<int>(std::nearbyint(x));
}

bool Sostiene(int Jugador, int Palo, int Numero) {
  for (int k = 1; k <= NumCartas[Jugador][1] && k <= 54; ++k) {
    if (Cartas[Jugador][1][k][kCampoPalo] == Palo &&
        Cartas[Jugador][1][k][kCampoNumero] == Numero) {
      return true;
    }
  }
  return false;
}

int Puntos(int Numero) {
  return static_cast<int>(ValorCarta[Numero]);
}

// Everything the rules of one call read, worked out once.
struct Contexto {
  int jugador = 0;
  int L = 0;
  int C = 0;
  int T = 0;
  int P = 0;
  int rival = 0;
  bool triunfoFuera = false;
  int limiteReserva = 0;
  int cartas = 0;
  bool sale = false;
  bool ultimo = false;
  bool obligado = false;  // obligations apply to this seat (it follows)
  NaipeBaza salida;       // the leader's card
  int a1 = 0, a2 = 0, a3 = 0, a0 = 0;
  int ganadoras = 0;
  bool parejas = false;
};

bool TresForzadas(const Contexto& x, int Palo) {
  return (x.a1 == 3 && Palo == PaloSalida) || (x.a3 == 3 && Palo == PaloTriunfo) || x.a0 == 3;
}

int Triunfos(int Jugador) {
  int n = 0;
  for (int k = 1; k <= NumCartas[Jugador][1]; ++k) {
    n += Cartas[Jugador][1][k][kCampoPalo] == PaloTriunfo ? 1 : 0;
  }
  return n;
}

// The value of one card: low to play it now, high to hold it back.
int ValoraCarta(Contexto& x, int s, int n) {
  const int L = x.L;
  const int C = x.C;
  const int p = x.jugador;

  // V1. While the talon lasts, the trump card that may be exchanged is worth
  // the turned-up card.
  const int n1 = NumeroComoMuestra(s, n);

  // V2 to V4. Base, trump, short suit.
  int v = Cercano(Puntos(n1) * C / 2.0 + JerarquiaNumero[n1]);
  if (s == PaloTriunfo) v += 5 * C;
  v += (CartasReparto - CuentaCartasPalo(p, s)) * (ObligacionesActivas ? 4 : 2);

  // V5 to V8. Caballos and Reyes: a Tute held or within reach, a pair.
  if (n == kCaballo || n == kRey) {
    const int t = CartasRestantes > 0 ? CartasRestantes + 1 : 0;
    if (n == NumeroTute) {
      v += 1500;
    } else if (CartasVistas[1][n] == 0 && CartasVistas[2][n] == 0 && CartasVistas[3][n] == 0 &&
               CartasVistas[4][n] == 0) {
      int c = 0;
      for (int palo = 1; palo <= 4; ++palo) c += CartasEnMano[palo][n] ? 1 : 0;
      if (static_cast<double>(t) / NumJugadores + c >= 4) {
        const int b = Cercano(L / 33.0 * c * c * t / 28.0);
        v += Cercano(C / 2.0 * b);
      }
    }
    if (CantePosible[s]) {
      v = Cercano(v + L / 100.0 * (s == PaloTriunfo ? 90 : 80));
    } else if (Cantado[s] == 0 && CartasVistas[s][kCaballo] == 0 && CartasVistas[s][kRey] == 0 &&
               t > 0) {
      const int b = Cercano(L / (s == PaloTriunfo ? 3.0 : 6.0) * t / 28.0 + (n - 11));
      v += Cercano(C / 1.8 * b);
    }
  }

  // V10. The As of a pair to sing.
  if (n == kAs && L > 80 && CantePosible[s]) {
    if (x.sale) {
      if (x.cartas == 3 && C == 3) v -= 400;
    } else if (TresForzadas(x, s) && C != 1) {
      v -= 400;
    }
  }

  if (ObligacionesActivas && x.sale) {
    // V11. Breaking the opponent's pair (two players).
    if (NumJugadores == 2 && x.rival != 0) {
      CompruebaCantes(x.rival);
      if (NumCartas[x.rival][1] >= 3 && HayCante && L > 90 && CantePosible[s]) {
        const int h = CartaSuperior(p, s, n);
        v = h == 0 ? -v - 300 : -v - 2 * JerarquiaNumero[n] - 250;
      }
      CompruebaCantes(p);
    }
    // V12. Suits the others lack without trumping.
    if (Puntos(n) == 0 && s != PaloTriunfo && L > 90) {
      int d = 0;
      for (int q = 1; q <= 4; ++q) {
        if (Fallo[q][s] && !Fallo[q][PaloTriunfo]) d += x.parejas && q == Companero[p] ? 1 : -1;
      }
      v -= 20 * d;
    }
    // V13. Fishing for a pair.
    if (CuentaCartasPalo(p, s) >= 2 && Puntos(n) <= 2 && Cantado[s] == 0 &&
        CartasVistas[s][kCaballo] == 0 && CartasVistas[s][kRey] == 0 && !Sostiene(p, s, kCaballo) &&
        !Sostiene(p, s, kRey) &&
        (!x.parejas || !(Sostiene(Companero[p], s, kCaballo) && Sostiene(Companero[p], s, kRey)))) {
      v = Cercano(-v - L / 100.0 * 15);
    }
    // V14. Winners.
    if (L > 85) {
      const int h = CartaSuperior(p, s, n);
      const bool reserva = x.cartas <= x.limiteReserva && C >= 2;
      if (h == 0) {
        if (s == PaloTriunfo || !x.triunfoFuera) {
          ++x.ganadoras;
          if (reserva) v += 500;
        }
      } else if (s == PaloTriunfo && Puntos(n) <= 4 && h >= 6 && Triunfos(p) >= 2 && reserva) {
        v -= 10 * Triunfos(p);
      }
    }
  }

  if (ObligacionesActivas && !x.sale) {
    // V15. The Tres of a pair to sing.
    if (CantePosible[s] && n == kTres && L >= 96 && TresForzadas(x, s)) {
      bool asEnBaza = false;
      for (int q = 1; q <= 4; ++q) asEnBaza |= CartaBaza[q][1] == s && CartaBaza[q][2] == kAs;
      v += asEnBaza || (!x.ultimo && CartaSuperior(p, s, n) != 0) ? 120 : -350;
    }
    // V16. A card nothing unseen beats.
    const int m = JerarquiaNumero[n] + (s == PaloTriunfo ? 20 : 0);
    bool batida = false;
    for (int palo = 1; palo <= 4 && !batida; ++palo) {
      for (int numero = 1; numero <= 12; ++numero) {
        if (!NumeroEnBaraja[numero] || CartasVistas[palo][numero] != 0 ||
            Sostiene(p, palo, numero)) {
          continue;
        }
        if (JerarquiaNumero[numero] + (palo == PaloTriunfo ? 20 : 0) > m) {
          batida = true;
          break;
        }
      }
    }
    if (!batida && x.cartas <= x.limiteReserva && C >= 2) v += 500;
  }
  return v;
}

}  // namespace

int TriunfoMayorFuera(int Jugador, bool Parejas) {
  int M = 0;
  for (int numero = 1; numero <= 12; ++numero) {
    if (!NumeroEnBaraja[numero] || CartasVistas[PaloTriunfo][numero] != 0 ||
        Sostiene(Jugador, PaloTriunfo, numero) ||
        (Parejas && Sostiene(Companero[Jugador], PaloTriunfo, numero))) {
      continue;
    }
    M = std::max(M, JerarquiaNumero[numero]);
  }
  return M;
}

int CartaSuperior(int Jugador, int Palo, int Numero) {
  int resultado = 0;
  for (int m = 1; m <= 12; ++m) {
    if (!NumeroEnBaraja[m] || JerarquiaNumero[m] <= JerarquiaNumero[Numero]) continue;
    if (CartasVistas[Palo][m] != 0 || Sostiene(Jugador, Palo, m)) continue;
    resultado = JerarquiaNumero[m];
  }
  return resultado;
}

void EligeCartaTute() {
  const int p = JugadorActual;
  if (p < 1 || p > 4 || NumCartas[p][1] < 1) return;

  // Step 1. The tutor plays at level 100; the facts of the trick.
  const int nivelPropio = NivelJuego[p];
  if (ModoTutor) NivelJuego[p] = 100;
  Contexto x;
  x.jugador = p;
  x.L = NivelJuego[p];
  x.C = CaracterJugador[p];
  x.cartas = NumCartas[p][1];
  x.sale = p == SaleBaza;
  x.ultimo = JugadasEnRonda == NumJugadores;
  x.parejas = ModalidadJuego == 2;
  x.obligado = ObligacionesActivas && !x.sale;
  x.salida = {CartaBaza[SaleBaza][1], CartaBaza[SaleBaza][2]};
  if (x.parejas) x.P = Puntos(CartaBaza[Companero[p]][2]);
  for (int q = 1; q <= 4; ++q) {
    if (CartaBaza[q][1] != 0) x.T += Puntos(CartaBaza[q][2]);
    if (EstadoJugador[q] == 1 && q != p) x.rival = q;
  }
  x.T -= x.P;
  for (int numero = 1; numero <= 12; ++numero) {
    if (NumeroEnBaraja[numero] && CartasVistas[PaloTriunfo][numero] == 0 &&
        !Sostiene(p, PaloTriunfo, numero)) {
      x.triunfoFuera = true;
    }
  }
  x.limiteReserva = Cercano(x.L / 100.0 * CartasReparto);
  CompruebaCantes(p);

  // V9. The forced categories of the whole hand, only the first that holds cards.
  if (x.obligado) {
    for (int k = 1; k <= x.cartas; ++k) {
      const NaipeBaza carta{Cartas[p][1][k][kCampoPalo], Cartas[p][1][k][kCampoNumero]};
      switch (ClaseObligada(carta, x.salida, PaloTriunfo)) {
        case 1:
          ++x.a1;
          break;
        case 2:
          ++x.a2;
          break;
        case 3:
          ++x.a3;
          break;
        default:
          ++x.a0;
          break;
      }
    }
    if (x.a1 != 0) {
      x.a2 = x.a3 = x.a0 = 0;
    } else if (x.a2 != 0) {
      x.a3 = x.a0 = 0;
    } else if (x.a3 != 0) {
      x.a0 = 0;
    }
  }

  // Step 2. Every card valued; the list in ascending value. Cards are valued
  // in suit and number order, so that equal values keep an order that does
  // not depend on how the hand is arranged: reordering a hand never changes
  // the choice.
  struct Elemento {
    int clave;
    int hueco;
  };
  std::vector<Elemento> lista;
  for (int k : HuecosPorNaipe(p)) {
    const int v = ValoraCarta(x, Cartas[p][1][k][kCampoPalo], Cartas[p][1][k][kCampoNumero]);
    lista.push_back({v + 500, k});
  }
  std::stable_sort(lista.begin(), lista.end(),
                   [](const Elemento& a, const Elemento& b) { return a.clave < b.clave; });

  // Step 3. The legal cards: a follower under obligations plays the lowest
  // class it holds (beat the first card, else follow, else trump), else any.
  OrdenEleccion = {};
  NumOrdenEleccion = 0;
  CompruebaCantes(p);
  int pase = 0;
  if (x.obligado) {
    pase = 4;
    for (const auto& e : lista) {
      const NaipeBaza carta{Cartas[p][1][e.hueco][kCampoPalo], Cartas[p][1][e.hueco][kCampoNumero]};
      pase = std::min(pase, ClaseObligada(carta, x.salida, PaloTriunfo));
    }
    if (pase == 4) pase = 0;
  }
  for (const auto& e : lista) {
    const NaipeBaza carta{Cartas[p][1][e.hueco][kCampoPalo], Cartas[p][1][e.hueco][kCampoNumero]};
    if (pase != 0 && ClaseObligada(carta, x.salida, PaloTriunfo) != pase) continue;
    if (NumOrdenEleccion >= kMaxOrdenEleccion) break;
    ++NumOrdenEleccion;
    OrdenEleccion[NumOrdenEleccion][1] = e.clave;
    OrdenEleccion[NumOrdenEleccion][2] = e.hueco;
  }
  const int N = NumOrdenEleccion;
  auto cartaDe = [p](int entrada) {
    const int hueco = OrdenEleccion[entrada][2];
    return NaipeBaza{Cartas[p][1][hueco][kCampoPalo], Cartas[p][1][hueco][kCampoNumero]};
  };

  // Step 4. The pick.
  int B = 0;
  for (int q = 1; q <= 4; ++q) {
    if (CartaBaza[q][1] != 0) B = std::max(B, ValorCartaBaza(CartaBaza[q][1], CartaBaza[q][2]));
  }
  CartaElegida = 0;
  int k = 1;
  const int L = x.L;
  const int C = x.C;
  if (N > 1) {
    if (!x.ultimo) {
      // P1 and P2: a whole Tute goes last; a hand of winners is played out.
      if (x.cartas > 4 && NumeroTute != 0) k = x.cartas - 4;
      if (L > 75 && x.ganadoras >= 2 && x.cartas - x.ganadoras <= 1) {
        k = x.cartas - x.ganadoras + 1;
      }
    } else if (ObligacionesActivas) {
      if (pase == 1) {
        if (L < 30) {
          k = N;
        } else if (L < 60 && C == 1 && OrdenEleccion[1][1] > 500) {
          for (int i = N; i >= 1; --i) {
            const NaipeBaza c = cartaDe(i);
            if (ValorCartaBaza(c.palo, c.numero) > B) {
              k = i;
              break;
            }
          }
        }
      } else if (pase == 2) {
        if (L < 60) k = N;
      } else if (pase == 3 && L > 80) {
        const int M = TriunfoMayorFuera(p, x.parejas);
        const NaipeBaza c = cartaDe(N);
        if (M > JerarquiaNumero[c.numero] && ValorCartaBaza(c.palo, c.numero) > B) k = N;
      }
    } else {
      // P3 and P4: the scan for a card that wins the trick.
      int z = 0;
      for (int i = 1; i <= N; ++i) {
        const NaipeBaza c = cartaDe(i);
        const int puntos = Puntos(c.numero);
        if (ValorCartaBaza(c.palo, c.numero) < B) {
          if (z == 0 && puntos == 0) z = i;
          continue;
        }
        bool toma = false;
        if (NumeroTute != 0) {
          toma = L < 20 || c.numero != NumeroTute;
        } else if (HayCante) {
          toma = !(L >= 40 && CantePosible[c.palo] && (c.numero == kCaballo || c.numero == kRey));
        } else if (C == 3) {
          toma = true;
        } else if (C == 2) {
          const int t = L < 50 ? 3 : 1;
          toma = x.T >= puntos + x.P + t;
        } else if (C == 1) {
          const int t = L < 50 ? 10 : 4;
          toma = x.T >= puntos + x.P + t || puntos >= t;
        }
        if (toma) {
          k = i;
          break;
        }
      }
      // P5. A trump is not wasted on a poor trick.
      if (!HayCante && NumeroTute == 0) {
        bool guarda = true;
        const int th = Cercano(static_cast<int>(3 * Azar) + 2 * C);
        const NaipeBaza c = cartaDe(k);
        const int puntos = Puntos(c.numero);
        const bool triunfo = c.palo == PaloTriunfo;
        if (x.T + puntos + x.P < th && triunfo) guarda = false;
        if (L > 60 && x.T == 0 && puntos >= 10 && triunfo) guarda = false;
        if (L > 80 && triunfo && x.T < puntos + x.P && C >= 2) guarda = false;
        if (!guarda) k = L > 50 && z != 0 ? z : 1;
      }
    }
  }
  // A pick beyond the legal list (a Tute held by a follower under
  // obligations) plays the list's last card.
  k = std::clamp(k, 1, std::max(1, N));

  // Step 5. The search, the error and the result.
  CartaSimulacion = 0;
  if (SimulacionHecha && !HayCante && NumeroTute == 0) EligeCartaSimulacion();
  if (L < 90 && static_cast<int>(100.0F * Azar + 1.0F) > L) {
    k = static_cast<int>(Azar * static_cast<float>(k) + 1.0F);
  }
  CartaElegida = OrdenEleccion[k][2];
  // The search's card is taken only when it is one the seat may play.
  for (int i = 1; i <= N && CartaSimulacion != 0; ++i) {
    if (OrdenEleccion[i][2] == CartaSimulacion) {
      CartaElegida = CartaSimulacion;
      break;
    }
  }
  if (ModoTutor) NivelJuego[p] = nivelPropio;
}
