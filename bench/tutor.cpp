// The Tutor's own work at the user's turn, its waits taken out (full speed on
// a clock that never waits): the Póker betting advice in both rounds and the
// draw's advice; the Tute, Brisca and Cinquillo card advice, Tute and Brisca
// also at the end of a hand, where the choice reads the end-game search the
// driver ran when the trick began.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "betting/Recuento.h"
#include "betting/RepartoFichas.h"
#include "platform/Pantalla.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "shell/Tutor.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Tablas.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "tests/ImagenesPrueba.h"
#include "tricks/Simulacion.h"

namespace {

// The table at 800 x 600, silent, at full speed; seat 4 the user's and in
// turn, waiting for him.
void PreparaMesa(int codigo) {
  CreaMesa();
  ReiniciaEstado();
  ReiniciaDinero();
  ReiniciaJugada();
  ReiniciaEstadoBazas();
  ReiniciaConfiguracion();
  ReiniciaBaraja();
  ReiniciaEvaluador();
  ReiniciaJugadorPoker();
  LlenaTablasFijas();
  if (codigo == kJuegoPoker) {
    prueba::BarajaFrancesa();
  } else {
    prueba::BarajaEspanola();
  }
  prueba::PonImagenes();
  plataforma::PonPantallaDePrueba({800, 600});
  CalculaPosicionesMesa();
  plataforma::PonSonidoDePrueba([](int, bool) {});
  static std::uint32_t reloj = 1000;
  plataforma::PonRelojDePrueba([] { return ++reloj; });
  InicioEspera = 0;
  VelocidadJuego = 100;
  Sonido = false;
  ValorFicha = {0, 1, 2, 5, 10, 20, 50};
  Orientacion = {1, 2, 3, 4, 1};
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = 1;
    VisibilidadCartas[p] = 2;
    ControlJuego[p] = 1;
    NivelJuego[p] = 50;
    CaracterJugador[p] = 2;
    NumSeries[p] = 1;
    Companero[p] = (p + 1) % 4 + 1;
  }
  NumJugadores = 4;
  PasoSentido = 1;
  ControlJuego[4] = 2;
  NivelJuego[4] = 0;
  CodigoJuego = codigo;
  PartidaEnCurso = true;
  ManoEnCurso = true;
  EsperandoUsuario = true;
  JugadorActual = 4;
  SerieActual = 1;
  SerieEnJuego = 1;
}

void Termina() {
  PartidaEnCurso = false;
  plataforma::PonSonidoDePrueba({});
  plataforma::PonRelojDePrueba({});
  plataforma::PonPantallaDePrueba({0, 0});
}

void Reparte(int p, const int (&mano)[5][2]) {
  for (int k = 1; k <= 5; ++k) {
    Cartas[p][1][k][kCampoPalo] = mano[k - 1][0];
    Cartas[p][1][k][kCampoNumero] = mano[k - 1][1];
    Cartas[p][1][k][kCampoCara] = kCaraVista;
    Cartas[p][1][k][kCampoMarca] = 2;
  }
  NumCartas[p][1] = 5;
}

// Four Póker hands, seat 4 holding a pair of Cincos with a straight-flush draw.
void MesaPoker(int fase) {
  PreparaMesa(kJuegoPoker);
  PreparaBarajaPoker(52, 0);
  const int manos[5][5][2] = {{},
                              {{1, 3}, {2, 10}, {3, 11}, {4, 12}, {3, 2}},
                              {{2, 3}, {3, 10}, {4, 11}, {1, 12}, {2, 2}},
                              {{3, 3}, {4, 10}, {1, 11}, {2, 12}, {1, 2}},
                              {{1, 5}, {1, 6}, {1, 7}, {1, 8}, {2, 5}}};
  for (int p = 1; p <= 4; ++p) {
    Reparte(p, manos[p]);
    RepartirFichasJugador(p, 100);
    Apuestas[p][1][2] = 2;
  }
  CaracterJugador[4] = 3;
  ApuestaSalida = 2;
  ApuestaMaxima = 50;
  LeyApertura = 14;
  ApuestaAIgualar = fase == 4 ? 0 : 10;
  Apuestas[1][1][fase] = fase == 4 ? 0 : 10;
  Fase = fase;
  Azar = 0.5F;
}

void BM_TutorPoker(benchmark::State& estado) {
  MesaPoker(static_cast<int>(estado.range(0)));
  for (auto _ : estado) {
    AconsejaJugada();
    benchmark::DoNotOptimize(ParpadeoTextoMano[4][1]);
  }
  Termina();
}
// Fase 3 and 5 the betting rounds, 4 the draw.
BENCHMARK(BM_TutorPoker)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// A Tute or Brisca trick at its second card: early in the hand (five cards
// each, the talon alive), or at its end (two cards each, the talon spent),
// where the search has run for the trick.
void MesaBazas(int codigo, bool final) {
  PreparaMesa(codigo);
  PreparaBaraja();
  const int numeros[] = {1, 3, 12, 11, 10, 7, 6, 5, 4, 2};
  const int cartas = final ? 2 : 5;
  int n = 0;
  for (int p = 1; p <= 4; ++p) {
    for (int k = 1; k <= cartas; ++k, ++n) {
      Cartas[p][1][k][kCampoPalo] = 1 + n % 4;
      Cartas[p][1][k][kCampoNumero] = numeros[n / 4];
      Cartas[p][1][k][kCampoCara] = kCaraVista;
    }
    NumCartas[p][1] = cartas;
  }
  PaloTriunfo = 4;
  CartasRestantes = final ? 0 : 12;
  ObligacionesActivas = final && codigo == kJuegoTute;
  SaleBaza = 3;
  JugadasEnRonda = 2;
  Fase = 1;
  Azar = 0.5F;
  if (final) {
    SimulacionHecha = true;
    JugadorActual = SaleBaza;
    JugadasEnRonda = 0;
    SimulaFinalMano();
    JugadorActual = 4;
    JugadasEnRonda = 2;
  }
  // The leader's card is on the trick.
  CartaBaza[3][1] = Cartas[3][1][1][kCampoPalo];
  CartaBaza[3][2] = Cartas[3][1][1][kCampoNumero];
  PaloSalida = CartaBaza[3][1];
}

void BM_TutorBazas(benchmark::State& estado) {
  const int codigo = static_cast<int>(estado.range(0));
  MesaBazas(codigo, estado.range(1) != 0);
  for (auto _ : estado) {
    AconsejaJugada();
    benchmark::DoNotOptimize(CartaElegida);
  }
  Termina();
}
// Tute and Brisca, early in the hand (0) and at its end (1).
BENCHMARK(BM_TutorBazas)
    ->Args({kJuegoTute, 0})
    ->Args({kJuegoTute, 1})
    ->Args({kJuegoBrisca, 0})
    ->Args({kJuegoBrisca, 1})
    ->Unit(benchmark::kMillisecond);

// Cinquillo with the four 5s and a few cards beside them on the table, seat
// 4 holding ten cards of which several may be laid.
void BM_TutorCinquillo(benchmark::State& estado) {
  PreparaMesa(kJuegoCinquillo);
  PreparaBaraja();
  for (int palo = 1; palo <= 4; ++palo) CartasVistas[palo][5] = 1;
  CartasVistas[1][4] = 2;
  CartasVistas[2][6] = 3;
  const int mano[10][2] = {{1, 3}, {1, 6}, {2, 4}, {2, 7},  {3, 4},
                           {3, 6}, {4, 4}, {4, 6}, {1, 12}, {2, 1}};
  for (int k = 1; k <= 10; ++k) {
    Cartas[4][1][k][kCampoPalo] = mano[k - 1][0];
    Cartas[4][1][k][kCampoNumero] = mano[k - 1][1];
    Cartas[4][1][k][kCampoCara] = kCaraVista;
  }
  NumCartas[4][1] = 10;
  for (int p = 1; p <= 3; ++p) NumCartas[p][1] = 8;
  Fase = 1;
  Azar = 0.5F;
  for (auto _ : estado) {
    AconsejaJugada();
    benchmark::DoNotOptimize(CartaElegida);
  }
  Termina();
}
BENCHMARK(BM_TutorCinquillo)->Unit(benchmark::kMillisecond);

}  // namespace
