// The ordinal of a Póker hand: how many five-card hands of the deck in use
// rank at or below it. It is not found by walking the hands: the counts of
// the lower categories come from the combination table, and the count inside
// the hand's own category from its keys, with the numbers of suit patterns of
// each shape. With jokers in the deck the count inside the category is worked
// out for the deck without jokers and scaled by how much the jokers enlarge
// the category; hands made with a joker sit a few units below the natural
// hand of the same numbers.
#include <array>
#include <cstdint>
#include <vector>

#include "betting/Evaluador.h"
#include "platform/Texto.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"

namespace {

// A key the hand lacks (its place is taken by a joker that the category does
// not use) ranks as high as the place allows: the count takes in every hand
// that shares the keys it has.
constexpr int kSinClave = 1000;

// Suit patterns of each shape: a trio and a pair; a trio and two singles; two
// pairs and a single; a pair and three singles; five different numbers that
// are not a flush; the suits of a flush.
constexpr int kFormasFull = 24;
constexpr int kFormasTrio = 64;
constexpr int kFormasDoblePareja = 144;
constexpr int kFormasPareja = 384;
constexpr int kFormasCartaMayor = 1020;
constexpr int kFormasColor = 4;

std::int64_t R(double valor) {
  return plataforma::Round(valor);
}

// The numbers of ranked hands: 1 the 2 ... 12 the Rey, 13 the As.
struct Claves {
  std::array<int, 6> k = {};  // k[1..5]
  int base = 1;               // rank of the lowest number of the deck
};

Claves LeeClaves(const Tabla<int, 9>& fila) {
  Claves claves;
  claves.base = 14 - NumerosBaraja;
  for (int i = 1; i <= 5; ++i) {
    int clave = fila[i];
    if (clave == 0) {
      claves.k[i] = kSinClave;
      continue;
    }
    clave -= 1;
    if (clave >= 90) clave = fila[kItemComodin] - 1;
    if (clave == 0) clave = 13;
    claves.k[i] = clave;
  }
  return claves;
}

// Lexicographic order of a tuple against the keys, a missing key above all.
template <std::size_t N>
bool Pasada(const std::array<int, N>& tupla, const std::array<int, N>& tope) {
  for (std::size_t i = 0; i < N; ++i) {
    if (tupla[i] != tope[i]) return tupla[i] > tope[i];
  }
  return false;
}

// The count of code `codigo` in the same deck without jokers.
std::int32_t CuentaSinComodines(int codigo) {
  std::int32_t total = 0;
  Tabla<std::int32_t, 18> porJugada = {};
  if (!FilaCombinaciones(CartasSinComodin, 0, total, porJugada)) return 0;
  return porJugada[codigo];
}

// The count inside the category scaled by what the jokers add to it.
std::int64_t Reescala(std::int64_t cuenta, int codigo) {
  if (NumComodines == 0) return cuenta;
  const std::int32_t sinComodines = CuentaSinComodines(codigo);
  if (sinComodines == 0) return cuenta;
  return R(static_cast<double>(cuenta) / sinComodines * CombinacionesJugada[codigo]);
}

// Position of five different ranks, from the highest, among the sets of five
// different ranks of the deck that are not a straight (the As with the four
// lowest ranks is one), in the order of the nested walk from the lowest; the
// count of all such sets when the keys are none of them. Kept per deck.
int PosicionConjunto(const Claves& claves) {
  static std::array<std::vector<int>, 15> posiciones;
  const int base = claves.base;
  std::vector<int>& tabla = posiciones[static_cast<std::size_t>(base)];
  if (tabla.empty()) {
    tabla.assign(1 << 14, 0);
    int cuenta = 0;
    for (int a = base + 4; a <= 13; ++a) {
      for (int b = base + 3; b < a; ++b) {
        for (int c = base + 2; c < b; ++c) {
          for (int d = base + 1; d < c; ++d) {
            for (int e = base; e < d; ++e) {
              if (a == e + 4) continue;
              if (a == 13 && b == base + 3 && c == base + 2 && d == base + 1 && e == base) continue;
              const int mascara = (1 << a) | (1 << b) | (1 << c) | (1 << d) | (1 << e);
              tabla[static_cast<std::size_t>(mascara)] = ++cuenta;
            }
          }
        }
      }
    }
    for (int& posicion : tabla) {
      if (posicion == 0) posicion = cuenta;
    }
  }
  const auto& k = claves.k;
  const bool validas =
      k[1] <= 13 && k[1] > k[2] && k[2] > k[3] && k[3] > k[4] && k[4] > k[5] && k[5] >= base;
  if (!validas) return tabla[0];
  const int mascara = (1 << k[1]) | (1 << k[2]) | (1 << k[3]) | (1 << k[4]) | (1 << k[5]);
  return tabla[static_cast<std::size_t>(mascara)];
}

// Figuras: the hands of every valid shape of figure ranks up to the keys.
// A shape is valid unless it holds four of a rank, a trio and a pair, or (in
// the decks where a Trio beats Figuras) any trio.
std::int64_t CuentaFiguras(const Claves& claves) {
  const std::array<int, 5> tope = {claves.k[1], claves.k[2], claves.k[3], claves.k[4], claves.k[5]};
  std::int64_t cuenta = 0;
  for (int a = 10; a <= 13; ++a) {
    for (int b = 10; b <= a; ++b) {
      for (int c = 10; c <= b; ++c) {
        for (int d = 10; d <= c; ++d) {
          for (int e = 10; e <= d; ++e) {
            const std::array<int, 5> tupla = {a, b, c, d, e};
            std::array<int, 14> veces = {};
            for (int rango : tupla) ++veces[static_cast<std::size_t>(rango)];
            bool trio = false;
            bool pareja = false;
            bool valida = true;
            std::int64_t manos = 1;
            for (int rango = 10; rango <= 13; ++rango) {
              const int n = veces[static_cast<std::size_t>(rango)];
              if (n > 3 || (n == 3 && CartasEnBarajaEnUso() >= 4)) valida = false;
              trio = trio || n == 3;
              pareja = pareja || n == 2;
              manos *= CalculaCombinaciones(4, n);
            }
            if (trio && pareja) valida = false;
            if (!valida) continue;
            cuenta += manos;
            if (tupla == tope) return cuenta;
          }
        }
      }
    }
  }
  return cuenta;
}

}  // namespace

std::int32_t HallaNroOrden(int Codigo, int Jugador) {
  // No deck set up for Póker (every Póker deck has 8 numbers or more): no ordinal.
  if (Codigo < 1 || Codigo > kJugadas || NumerosBaraja < 8) return 0;
  std::int64_t debajo = 0;
  for (int codigo = 1; codigo < Codigo; ++codigo) debajo += CombinacionesJugada[codigo];
  std::int64_t orden = debajo;

  const auto& fila = Jugadas[Jugador][Codigo];
  const Claves claves = LeeClaves(fila);
  const auto& k = claves.k;
  const int base = claves.base;
  const int n = NumerosBaraja;
  const int enCategoria = CombinacionesJugada[Codigo];
  const int comodin = fila[kItemComodin] == 1 ? 14 : fila[kItemComodin];
  const bool barajaLarga = CartasEnBarajaEnUso() < 4;
  std::int64_t dentro = 0;

  if (Codigo == JugEscalera || Codigo == JugEscaleraColor) {
    orden = R(static_cast<double>(orden) +
              static_cast<double>(enCategoria) / (n - 3) * (k[1] - base - 2));
    orden -= comodin;
  } else if (Codigo == JugRepoker || Codigo == JugPoker) {
    const int desplazamiento = Codigo == JugRepoker ? 1 : 0;
    dentro = R(static_cast<double>(enCategoria) / n * (k[1] - base + desplazamiento));
    if (Codigo == JugPoker) {
      double peso = 4;
      if (NumComodines == 1) peso = 20;
      if (NumComodines == 2) peso = 36.333;
      int acompanante = k[2];
      if (acompanante == kSinClave) acompanante = k[1] == 13 ? 12 : 13;
      dentro = R(static_cast<double>(dentro) + peso * (acompanante - base + 1));
      if (acompanante > k[1]) dentro = R(static_cast<double>(dentro) - peso);
    }
    orden += dentro;
  } else if (Codigo == JugColor) {
    orden += Reescala(static_cast<std::int64_t>(kFormasColor) * PosicionConjunto(claves), Codigo);
  } else if (Codigo == JugFull) {
    const std::array<int, 2> tope = {k[1], k[2]};
    for (int t = base; t <= 13 && !Pasada(std::array<int, 2>{t, base}, tope); ++t) {
      for (int q = base; q <= 13; ++q) {
        if (Pasada(std::array<int, 2>{t, q}, tope)) break;
        if (q != t) dentro += kFormasFull;
      }
    }
    orden += Reescala(dentro, Codigo);
  } else if (Codigo == JugTrio) {
    const int sinFiguras = CalculaCombinaciones(CartasSinComodin - 4, 2) - (n - 1) * 6;
    for (int t = base; t < k[1] && t <= 13; ++t) {
      dentro += 4 * (sinFiguras - (barajaLarga && t > 9 ? 48 : 0));
    }
    const std::array<int, 2> tope = {k[2], k[3]};
    for (int q = base; q <= 13 && q <= k[2]; ++q) {
      if (q == k[1]) continue;
      for (int s = base; s <= q; ++s) {
        if (Pasada(std::array<int, 2>{q, s}, tope)) break;
        const bool soloFiguras = barajaLarga && k[1] > 9 && q > 9 && s > 9;
        if (s != k[1] && s != q && !soloFiguras) dentro += kFormasTrio;
      }
    }
    orden += Reescala(dentro, Codigo);
  } else if (Codigo == JugFiguras) {
    orden += Reescala(CuentaFiguras(claves), Codigo);
    orden -= comodin;
  } else if (Codigo == JugDoblePareja) {
    const std::array<int, 3> tope = {k[1], k[2], k[3]};
    bool fin = false;
    for (int a = base + 1; a <= 13 && !fin; ++a) {
      for (int q = base; q < a && !fin; ++q) {
        const int maximo = a > 9 && q > 9 ? 9 : 13;
        for (int s = base; s <= maximo; ++s) {
          if (Pasada(std::array<int, 3>{a, q, s}, tope)) {
            fin = true;
            break;
          }
          if (s != a && s != q) dentro += kFormasDoblePareja;
        }
      }
    }
    orden += dentro;
  } else if (Codigo == JugPareja) {
    const int sinRepetir = CalculaCombinaciones(CartasSinComodin - 4, 3) - (n - 1) * 4 -
                           (n - 1) * 6 * (CartasSinComodin - 8);
    for (int t = base; t < k[1] && t <= 13; ++t) {
      dentro += 6 * (sinRepetir - (t > 9 ? 64 : 0));
    }
    const std::array<int, 3> tope = {k[2], k[3], k[4]};
    // A joker hand goes one place below the natural hands of its numbers. With
    // both jokers (no fourth key) there may be none: the count then ends on the
    // best lower hand, and the joker hand goes one place above it instead.
    bool compartida = k[4] != kSinClave;
    bool fin = false;
    for (int q = base; q <= 13 && q <= k[2] && !fin; ++q) {
      if (q == k[1]) continue;
      for (int s = base; s <= q && !fin; ++s) {
        if (s == k[1]) continue;
        for (int u = base; u <= s; ++u) {
          if (Pasada(std::array<int, 3>{q, s, u}, tope)) {
            fin = true;
            break;
          }
          const bool distintas = q != s && s != u && q != u;
          const bool figuras = k[1] > 9 && q > 9 && s > 9 && u > 9;
          if (u != k[1] && distintas && !figuras) {
            dentro += kFormasPareja;
            compartida = compartida || (q == k[2] && s == k[3]);
          }
        }
      }
    }
    orden += Reescala(dentro, Codigo);
    if (fila[kItemSubcaso] >= 3) orden += compartida ? -1 : 1;
  } else if (Codigo == JugCartaMayor) {
    orden += static_cast<std::int64_t>(kFormasCartaMayor) * PosicionConjunto(claves);
  }
  // A made hand is above every hand of the lower categories even when no
  // natural hand shares its keys (a Trio of the lowest number with the next
  // one and two jokers).
  if (Codigo >= JugCartaMayor && orden <= debajo) orden = debajo + 1;
  return static_cast<std::int32_t>(orden);
}
