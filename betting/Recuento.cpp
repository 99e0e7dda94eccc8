#include "betting/Recuento.h"

#include <cstdio>
#include <map>
#include <utility>

#include "betting/Disposicion.h"
#include "betting/Evaluador.h"
#include "state/Configuracion.h"
#include "state/Estado.h"

namespace {

void PonCarta(int Jugador, int slot, const Naipe& naipe) {
  Cartas[Jugador][1][slot][kCampoPalo] = naipe.palo;
  Cartas[Jugador][1][slot][kCampoNumero] = naipe.numero;
}

// Calls `visita` with every choice of `cuantas` positions out of `total`, in
// lexicographic order.
template <class Visita>
void RecorreCombinaciones(int total, int cuantas, Visita&& visita) {
  std::array<int, 5> elegidas = {};
  if (cuantas == 0) {
    visita(elegidas);
    return;
  }
  for (int i = 0; i < cuantas; ++i) elegidas[static_cast<std::size_t>(i)] = i;
  while (true) {
    visita(elegidas);
    int i = cuantas - 1;
    while (i >= 0 && elegidas[static_cast<std::size_t>(i)] == total - cuantas + i) --i;
    if (i < 0) return;
    ++elegidas[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < cuantas; ++j) {
      elegidas[static_cast<std::size_t>(j)] = elegidas[static_cast<std::size_t>(j - 1)] + 1;
    }
  }
}

}  // namespace

void PreparaBarajaPoker(int CartasSinComodines, int Comodines) {
  CodigoJuego = kJuegoPoker;
  CartasEnBaraja = 14 - CartasSinComodines / 4;
  ComodinesEnJuego = Comodines + 1;
  PreparaBaraja();
}

std::vector<Naipe> CartasDeLaBaraja() {
  std::vector<Naipe> cartas;
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 13; ++numero) {
      if (NumeroEnBaraja[numero]) cartas.push_back({palo, numero});
    }
  }
  for (int comodin = 1; comodin <= NumComodines; ++comodin) {
    cartas.push_back({kPaloComodin, 90 + comodin});
  }
  return cartas;
}

void RecorreManos(int Jugador, const std::function<void(const std::array<int, 5>&)>& visita) {
  const std::vector<Naipe> baraja = CartasDeLaBaraja();
  const int total = static_cast<int>(baraja.size());
  NumCartas[Jugador][1] = 5;
  for (int a = 0; a < total; ++a) {
    PonCarta(Jugador, 1, baraja[static_cast<std::size_t>(a)]);
    for (int b = a + 1; b < total; ++b) {
      PonCarta(Jugador, 2, baraja[static_cast<std::size_t>(b)]);
      for (int c = b + 1; c < total; ++c) {
        PonCarta(Jugador, 3, baraja[static_cast<std::size_t>(c)]);
        for (int d = c + 1; d < total; ++d) {
          PonCarta(Jugador, 4, baraja[static_cast<std::size_t>(d)]);
          for (int e = d + 1; e < total; ++e) {
            PonCarta(Jugador, 5, baraja[static_cast<std::size_t>(e)]);
            EvaluaJugada(Jugador);
            visita({a, b, c, d, e});
          }
        }
      }
    }
  }
}

std::array<std::int64_t, 18> CuentaMejoresJugadas(int Jugador) {
  std::array<std::int64_t, 18> cuentas = {};
  RecorreManos(Jugador, [&](const std::array<int, 5>&) {
    ++cuentas[static_cast<std::size_t>(MejorJugada[Jugador])];
  });
  return cuentas;
}

std::vector<FrecuenciaDescarte> CalculaFrecuenciasDescarte(int Jugador) {
  // The first hand, in the order of the walk, holding each code and sub-case.
  std::map<std::pair<int, int>, std::array<int, 5>> representantes;
  RecorreManos(Jugador, [&](const std::array<int, 5>& mano) {
    for (int codigo = 1; codigo <= kJugadas; ++codigo) {
      if (Jugadas[Jugador][codigo][kItemTiene] != 1) continue;
      representantes.try_emplace({codigo, Jugadas[Jugador][codigo][kItemSubcaso]}, mano);
    }
  });

  const std::vector<Naipe> baraja = CartasDeLaBaraja();
  std::vector<FrecuenciaDescarte> frecuencias;
  for (const auto& [clave, mano] : representantes) {
    for (int slot = 1; slot <= 5; ++slot) {
      PonCarta(Jugador, slot,
               baraja[static_cast<std::size_t>(mano[static_cast<std::size_t>(slot - 1)])]);
    }
    EvaluaJugada(Jugador);
    const Disposicion disposicion = DisponeCartas(Jugador, clave.first);
    const int guardadas = disposicion.cartasJugada;

    // What is left to draw from: the deck without the five cards of the hand.
    std::vector<Naipe> quedan;
    for (int i = 0; i < static_cast<int>(baraja.size()); ++i) {
      bool enMano = false;
      for (int posicion : mano) enMano = enMano || posicion == i;
      if (!enMano) quedan.push_back(baraja[static_cast<std::size_t>(i)]);
    }

    FrecuenciaDescarte frecuencia;
    frecuencia.Jugada = clave.first;
    frecuencia.Subcaso = clave.second;
    for (int lugar = 1; lugar <= guardadas; ++lugar) {
      PonCarta(Jugador, lugar, {disposicion.cartas[lugar][1], disposicion.cartas[lugar][2]});
    }
    RecorreCombinaciones(
        static_cast<int>(quedan.size()), 5 - guardadas, [&](const std::array<int, 5>& robadas) {
          for (int i = 0; i < 5 - guardadas; ++i) {
            PonCarta(Jugador, guardadas + 1 + i,
                     quedan[static_cast<std::size_t>(robadas[static_cast<std::size_t>(i)])]);
          }
          EvaluaJugada(Jugador);
          ++frecuencia.Total;
          ++frecuencia.Casos[static_cast<std::size_t>(MejorJugada[Jugador])];
        });
    frecuencias.push_back(frecuencia);
  }
  return frecuencias;
}

std::string RegistroFrecuencias(const FrecuenciaDescarte& frecuencia) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d%01d%02d%01d%07d", CartasSinComodin, NumComodines,
                frecuencia.Jugada, frecuencia.Subcaso, static_cast<int>(frecuencia.Total));
  std::string registro = texto;
  for (int codigo = 7; codigo <= kJugadas; ++codigo) {
    std::snprintf(texto, sizeof texto, "%07d", static_cast<int>(frecuencia.Casos[codigo]));
    registro += texto;
  }
  return registro;
}
