// What the Black Jack computer player returns: seeded rounds against the
// bank through the game's own rules (the six-deck shoe, the offers, the
// bank's draw, the settlement) and its own decisions, three player seats of
// one level and character betting a flat 10 with funds well above their
// reserve and an unlimited bank. Prints the return per unit of the initial
// stake with its 95 % interval, computed from the per-round sums, for levels
// 0, 25, 50, 75, 90 and 100 by character, and for a basic-strategy
// yardstick: the level-100 tables, never insuring, doubling 9 only against
// 3 to 6 and 11 only against 2 to 9, and splitting Ases never against an As
// and 8s never against 10 or an As. A command run by hand (it takes
// minutes), not a benchmark:
//
//   naiperas_fuerza_blackjack [rondas] [semilla] [nivel caracter | base]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "betting/JugadorBlackJack.h"
#include "betting/ReglasBlackJack.h"
#include "betting/RepartoFichas.h"
#include "betting/SeparaSerie.h"
#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Fichas.h"
#include "table/PreparaJuego.h"
#include "table/Reparto.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

constexpr int kApuesta = 10;
constexpr int kFondos = 100000;         // far above any reserve: nothing is withdrawn for money
constexpr int kAsientos[] = {3, 4, 1};  // the order of play after the bank (seat 2)

// The yardstick's decision for JugadorActual, in the decider's answers.
void DecideBase() {
  const int p = JugadorActual;
  const int s = SerieActual;
  const int banca = Cartas[JugadorBanca][1][1][kCampoNumero];
  const int b = banca >= 10 ? 10 : banca;
  DecideSeguro = false;
  DecideAbrir = false;
  if (AbrirPosible) {
    const int n = Cartas[p][s][1][kCampoNumero];
    DecideAbrir = AbreSegunTabla(n, banca);
    if (n == 1 && b == 1) DecideAbrir = false;
    if (n == 8 && (b == 1 || b == 10)) DecideAbrir = false;
  }
  DecideDoblar = false;
  if (DoblarPosible) {
    const int t = PuntosSerie(p, s);
    DecideDoblar = DoblaSegunTabla(t, banca);
    if (t == 9 && b == 2) DecideDoblar = false;
    if (t == 11 && (b == 1 || b == 10)) DecideDoblar = false;
  }
  DecidePlantarse = true;
  if (!DecideAbrir) {
    const int t = PuntosSerie(p, s);
    DecidePlantarse = PlantaSegunTabla(t, ManoDura, banca);
  }
}

// One card from the shoe to the seat's series; a spent shoe is renewed whole.
void DaCarta(int p, int s) {
  if (CartasRestantes < 1) MezclaBaraja();
  const int k = ++NumCartas[p][s];
  Cartas[p][s][k][kCampoPalo] = Mazo[SiguienteCarta][1];
  Cartas[p][s][k][kCampoNumero] = Mazo[SiguienteCarta][2];
  Cartas[p][s][k][kCampoCara] = kCaraVista;
  ++SiguienteCarta;
  --CartasRestantes;
}

// One series of a player as the driver plays it, the computer deciding.
void JuegaSerie(int p, int s, bool base) {
  SerieActual = s;
  bool carta = NumCartas[p][s] != 2;
  for (;;) {
    if (carta) {
      DaCarta(p, s);
      AbrirPosible = DoblarPosible = false;
      if (PuntosSerie(p, s) == kVeintiuna) return;
    }
    carta = false;
    DoblarPosible = DoblarOfrecido(p, s);
    AbrirPosible = AbrirOfrecido(p, s);
    if (PuntosSerie(p, s) > kVeintiuna) {
      SePaso[p][s] = true;
      return;
    }
    if (SerieSinDecision(p, s)) return;
    Azar = plataforma::Aleatorio();
    if (base) {
      DecideBase();
    } else {
      DecideJugadaBJ();
    }
    const bool seguro = SeguroPosible && DecideSeguro;
    SeguroPosible = false;
    if (seguro) {
      Apuestas[p][s][5] = kApuesta / 2;
    } else if (DecideAbrir) {
      DivideSerie();
      RepartirFichasJugador(p, kFondos);
      carta = true;
    } else if (DecideDoblar) {
      Apuestas[p][s][3] = Apuestas[p][s][2];
      carta = true;
    } else if (!DecidePlantarse) {
      carta = true;
    } else {
      return;
    }
  }
}

// One round; the players' net result in units of money.
int Ronda(bool base) {
  Cartas = {};
  NumCartas = {};
  Apuestas = {};
  SePaso = {};
  FichasApostadas = {};
  for (int p = 1; p <= 4; ++p) NumSeries[p] = 1;
  for (int p : kAsientos) {
    Apuestas[p][1][2] = kApuesta;
    FichasApostadas[p][1] = {4};
  }
  // The deal: two passes, the bank's second card never dealt.
  for (int pasada = 1; pasada <= 2; ++pasada) {
    for (int p : kAsientos) DaCarta(p, 1);
    if (pasada == 1) DaCarta(JugadorBanca, 1);
  }
  // The players' play.
  Fase = 4;
  for (int p : kAsientos) {
    JugadorActual = p;
    SeguroPosible = SeguroOfrecido(p);
    for (int s = 1; s <= NumSeries[p]; ++s) JuegaSerie(p, s, base);
  }
  // The bank.
  if (SeriesVivas() > 1) {
    while (BancaPideCarta()) DaCarta(JugadorBanca, 1);
  }
  // The settlement.
  int neto = 0;
  const bool natural = BancaTieneNatural();
  for (int p : kAsientos) {
    for (int s = 1; s <= NumSeries[p]; ++s) {
      const int seguro = Apuestas[p][s][5];
      if (seguro > 0) neto += natural ? 2 * seguro : -seguro;
      const int apuesta = Apuestas[p][s][2] + Apuestas[p][s][3];
      if (PuntosSerie(p, s) > kVeintiuna) {
        neto -= apuesta;
        continue;
      }
      const Liquidacion l = LiquidaSerie(p, s);
      if (l.resultado == ResultadoSerie::Pierde) neto -= apuesta;
      if (l.resultado == ResultadoSerie::Gana) neto += l.premio;
    }
  }
  return neto;
}

struct Cifra {
  double media = 0;
  double margen = 0;
};

Cifra Simula(long rondas, std::uint64_t semilla, int nivel, int caracter, bool base) {
  plataforma::SiembraAleatorio(semilla);
  for (int p : kAsientos) {
    NivelJuego[p] = nivel;
    CaracterJugador[p] = caracter;
    RepartirFichasJugador(p, kFondos);
  }
  RepartirFichasJugador(JugadorBanca, kFondos);
  CartasRestantes = 0;
  double suma = 0;
  double cuadrados = 0;
  const double unidades = kApuesta * 3.0;
  for (long r = 0; r < rondas; ++r) {
    const double x = Ronda(base) / unidades;
    suma += x;
    cuadrados += x * x;
  }
  const double media = suma / static_cast<double>(rondas);
  const double varianza = cuadrados / static_cast<double>(rondas) - media * media;
  return {media, 1.96 * std::sqrt(varianza / static_cast<double>(rondas))};
}

void Imprime(const std::string& quien, const Cifra& c) {
  std::printf("%-22s %+7.2f %% (95 %%: %+.2f %% a %+.2f %%)\n", quien.c_str(), 100 * c.media,
              100 * (c.media - c.margen), 100 * (c.media + c.margen));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const long rondas = argc > 1 ? std::atol(argv[1]) : 1000000;
  const std::uint64_t semilla = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  if (rondas < 2) {
    std::fprintf(stderr, "uso: %s [rondas] [semilla] [nivel caracter | base]\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plataforma::IniciaAplicacion(argc, argv);
  automatica::MesaAutomatica mesa(std::filesystem::temp_directory_path() /
                                  ("naiperas_fuerza_blackjack_" + std::to_string(getpid())));
  // The game's own start: chip values, the six-deck shoe and its rules.
  CodigoJuego = kJuegoBlackJack;
  InicializaTablas();
  JugadorBanca = 2;
  RestoInicial = 200;
  ApuestaMaxima = 25;

  std::printf("Black Jack: %ld rondas de tres asientos por fila, apuesta fija de %d\n", rondas,
              kApuesta);
  const char* caracteres[] = {"", "Conservador", "Medio", "Agresivo"};
  if (argc > 3 && std::string(argv[3]) == "base") {
    Imprime("estrategia base", Simula(rondas, semilla, 100, kMedio, true));
    return 0;
  }
  if (argc > 4) {
    const int nivel = std::atoi(argv[3]);
    const int caracter = std::atoi(argv[4]);
    Imprime(std::string(caracteres[caracter]) + " " + std::to_string(nivel),
            Simula(rondas, semilla, nivel, caracter, false));
    return 0;
  }
  Imprime("estrategia base", Simula(rondas, semilla, 100, kMedio, true));
  for (int caracter = kConservador; caracter <= kAgresivo; ++caracter) {
    for (int nivel : {0, 25, 50, 75, 90, 100}) {
      Imprime(std::string(caracteres[caracter]) + " " + std::to_string(nivel),
              Simula(rondas, semilla, nivel, caracter, false));
    }
  }
  return 0;
}
