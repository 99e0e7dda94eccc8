// How the Siete y media computer player fares against the bank: seeded
// hands of three player seats (1, 3 and 4) of one level and character
// against a level-100 Medio bank at seat 2 that never changes, every seat
// with funds above twice every reserve and the maximum bet at 25. Prints
// the players' return per unit staked with its 95 % interval. A command run
// by hand (it takes minutes), not a benchmark:
//
//   naiperas_fuerza_siete [manos] [nivel] [caracter 1..3] [semilla]
//
// The hands are played by the computer player's own decisions and the
// driver's own rules (the change of a Cuatro, the split, the face-down card,
// the stand at a shown seven and a half, the settlement), without the
// pauses, flights and waits of the table, so that a million hands take
// minutes; the soak of whole games through the driver is the last line.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "betting/FinalSiete.h"
#include "betting/JuegaSiete.h"
#include "betting/JugadorSiete.h"
#include "betting/ManoApuestas.h"
#include "betting/RepartoFichas.h"
#include "betting/SeparaSerie.h"
#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "state/Baraja.h"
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

constexpr int kBanca = 2;
constexpr int kFondos = 1000;  // above twice the largest reserve (1.2 x 200)
constexpr int kJugadores[] = {3, 4, 1};

// The sums over hands of the stake a and the net result n that the return
// per unit (sum n / sum a) and its interval are made of.
struct Cuenta {
  double apostado = 0;    // sum a
  double neto = 0;        // sum n
  double netos2 = 0;      // sum n^2
  double cruzados = 0;    // sum n a
  double apostados2 = 0;  // sum a^2
  long manos = 0;
};

// One card from the stock into series s of the seat, as a deal does.
void DaCarta(int p, int s, int tapada) {
  const int n = ++NumCartas[p][s];
  auto& carta = Cartas[p][s][n];
  carta[kCampoPalo] = Mazo[SiguienteCarta][1];
  carta[kCampoNumero] = Mazo[SiguienteCarta][2];
  carta[kCampoCara] = kCaraVista;
  carta[kCampoTapada] = tapada;
  ++SiguienteCarta;
  --CartasRestantes;
}

void Descubre(int p, int s) {
  for (int k = 1; k <= NumCartas[p][s]; ++k) Cartas[p][s][k][kCampoTapada] = 0;
}

// The change of a Cuatro while the seat does not keep it.
void CambiaSiOfrecido(int p, int s) {
  while (CambioCuatroPosible && !MantieneCuatro) {
    Descubre(p, s);
    CambiaCuatro();
  }
}

// The play of series s of seat p until it stands or busts; the banker's too.
void JuegaSerie(int p, int s) {
  const bool banca = p == kBanca;
  for (;;) {
    Azar = plataforma::Aleatorio();
    const bool canta = SerieCantada(p, s);
    DecideJugadaSiete();
    if (canta) return;
    CambiaSiOfrecido(p, s);
    if (DecideDescubrir) Descubre(p, s);
    if (DecidePlantarse) return;
    if (DecideAbrir) DivideSerie();
    CambioCuatroPosible = false;
    AbrirPosible = false;
    if (CartasRestantes <= 0) return;
    DaCarta(p, s, CartaNuevaTapada(p, s));
    const float total = ValorMano(p, s);
    if (total < kSieteYMedia) {
      AbrirPosible = OfreceAbrirSiete(p, s);
      continue;
    }
    if (total == kSieteYMedia && !banca) continue;
    if (total > kSieteYMedia) SePaso[p][s] = true;
    return;
  }
}

void JuegaMano(Cuenta& cuenta) {
  // The hand's start: funds, a new deck, one card each from the starter.
  Cartas = {};
  NumCartas = {};
  SePaso = {};
  Apuestas = {};
  for (int p = 1; p <= 4; ++p) {
    NumSeries[p] = 1;
    RepartirFichasJugador(p, kFondos);
  }
  MezclaBaraja();
  for (int p : kJugadores) DaCarta(p, 1, 1);
  DaCarta(kBanca, 1, 1);

  // The players' series: each bet, then played.
  double neto = 0;
  double apostado = 0;
  for (int p : kJugadores) {
    JugadorActual = p;
    for (int s = 1; s <= NumSeries[p] && s <= 4; ++s) {
      SerieActual = SerieEnJuego = s;
      Fase = 2;
      Farol = MantieneCuatro = false;
      ApuestaDecidida = 0;
      CambioCuatroPosible = s == 1 && OfreceCambioCuatro(p);
      Azar = plataforma::Aleatorio();
      DecideJugadaSiete();
      CambiaSiOfrecido(p, s);
      DecideJugadaSiete();
      Apuestas[p][s][2] = ApuestaDecidida;
      RepartirFichasJugador(p, ValorFichas(p) - ApuestaDecidida);
      apostado += ApuestaDecidida;
      CambioCuatroPosible = false;
      AbrirPosible = false;
      Fase = 4;
      JuegaSerie(p, s);
      SerieActual = s;
    }
  }

  // The bank plays while a player's series is live.
  JugadorActual = kBanca;
  SerieActual = SerieEnJuego = 1;
  Descubre(kBanca, 1);
  int vivas = 0;
  for (int p : kJugadores) {
    for (int s = 1; s <= NumSeries[p]; ++s) vivas += SePaso[p][s] ? 0 : 1;
  }
  if (vivas > 0) {
    CambioCuatroPosible = OfreceCambioCuatro(kBanca);
    MantieneCuatro = false;
    Farol = false;
    JuegaSerie(kBanca, 1);
  }

  // The settlement, by the driver's rules.
  CantoSieteYMedia = BuscaCantorSiete();
  for (int p : kJugadores) {
    for (int s = 1; s <= NumSeries[p]; ++s) {
      const float v = ValorMano(p, s);
      const int apuesta = Apuestas[p][s][2];
      if (v > 0 && v <= kSieteYMedia && GanaSerieSiete(v)) {
        neto += PagoSerieSiete(p, s);
      } else {
        neto -= apuesta;
      }
    }
  }
  cuenta.apostado += apostado;
  cuenta.neto += neto;
  cuenta.netos2 += neto * neto;
  cuenta.cruzados += neto * apostado;
  cuenta.apostados2 += apostado * apostado;
  ++cuenta.manos;
}

// The soak: whole games through the driver, headless; chips counted at every wait.
int Remojo(int manos, std::uint64_t semilla) {
  int jugadas = 0;
  int descuadres = 0;
  for (std::uint64_t i = 0; jugadas < manos; ++i) {
    automatica::Partida partida;
    partida.codigo = kJuegoSieteYMedia;
    partida.semilla = semilla + i;
    partida.ajustes = [i] {
      for (int p = 1; p <= 4; ++p) {
        EstadoJugador[p] = 1;
        NivelJuego[p] = static_cast<int>((i * 31 + static_cast<std::uint64_t>(p) * 17) % 101);
        CaracterJugador[p] = 1 + static_cast<int>((i + static_cast<std::uint64_t>(p)) % 3);
      }
      NumJugadores = 4;
    };
    partida.enCadaEspera = [&descuadres] {
      int suma = 0;
      for (int q = 1; q <= 4; ++q) {
        suma += ValorFichas(q);
        for (int s = 1; s <= 4; ++s) suma += ApuestaTotal(q, s);
      }
      if (suma != 4 * RestoInicial) ++descuadres;
    };
    const automatica::Resultado r = automatica::JuegaPartida(partida);
    if (r.abandonada) {
      std::printf("partida %llu abandonada\n", static_cast<unsigned long long>(i));
      ++descuadres;
    }
    jugadas += r.manos;
  }
  return descuadres;
}

}  // namespace

int main(int argc, char** argv) {
  const long manos = argc > 1 ? std::atol(argv[1]) : 1000000;
  const int nivel = argc > 2 ? std::atoi(argv[2]) : 100;
  const int caracter = argc > 3 ? std::atoi(argv[3]) : kMedio;
  const std::uint64_t semilla = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
  const int remojo = argc > 5 ? std::atoi(argv[5]) : 0;
  if (manos < 1 || nivel < 0 || nivel > 100 || caracter < 1 || caracter > 3) {
    std::fprintf(stderr, "uso: %s [manos] [nivel] [caracter 1..3] [semilla] [manos de remojo]\n",
                 argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plataforma::IniciaAplicacion(argc, argv);
  automatica::MesaAutomatica mesa(std::filesystem::temp_directory_path() /
                                  ("naiperas_fuerza_siete_" + std::to_string(getpid())));

  // The table of the hands.
  CodigoJuego = kJuegoSieteYMedia;
  InicializaTablas();
  RestoInicial = 200;
  ApuestaMaxima = 25;
  VelocidadJuego = 100;
  JugadorBanca = kBanca;
  JugadorMano = 3;
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = 1;
    ControlJuego[p] = 1;
    NivelJuego[p] = p == kBanca ? 100 : nivel;
    CaracterJugador[p] = p == kBanca ? kMedio : caracter;
  }
  plataforma::SiembraAleatorio(semilla);
  Cuenta cuenta;
  const auto inicio = std::chrono::steady_clock::now();
  for (long m = 0; m < manos; ++m) JuegaMano(cuenta);
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  // The return is a ratio of two sums over independent hands: its standard
  // error is that of the hands' residuals n - r a, over the total staked.
  const double retorno = cuenta.neto / cuenta.apostado;
  const double residuos =
      cuenta.netos2 - 2 * retorno * cuenta.cruzados + retorno * retorno * cuenta.apostados2;
  const double margen = 1.96 * std::sqrt(std::max(residuos, 0.0)) / cuenta.apostado;
  std::printf(
      "Siete y media: nivel %d caracter %d contra banca nivel 100 Medio, %ld manos, %.0f s\n",
      nivel, caracter, cuenta.manos, segundos);
  std::printf("retorno por unidad apostada %+.4f (95 %%: %+.4f a %+.4f)\n", retorno,
              retorno - margen, retorno + margen);

  if (remojo > 0) {
    const auto comienzo = std::chrono::steady_clock::now();
    const int descuadres = Remojo(remojo, semilla);
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - comienzo).count();
    std::printf("remojo: %d manos o mas por el conductor en %.0f s, %d esperas descuadradas\n",
                remojo, s, descuadres);
  }
  return 0;
}
