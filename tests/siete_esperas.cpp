// The waits and the hints of Siete y media, over seeded whole games: a
// computer seat that pauses between plays waits once at the bet of each of
// its series and once at the first decision of its play, the bank once at
// its first decision, and without the pause none of them waits; the
// information window shows, at each wait, the hint the step calls for.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Mesa.h"
#include "table/Sugerencia.h"
#include "tests/CarpetaPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

constexpr int kFaseApuesta = 2;
constexpr int kFaseJuego = 4;
constexpr int kFaseFinal = 5;

class EsperasSiete : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa{prueba::CarpetaNuevaDePrueba()};

  // A game of four seats of mixed levels and characters; seat 4 played by
  // the user when `manual` (the runner's Continue then lets the computer
  // play it), the information window on.
  static automatica::Partida Partida(std::uint64_t semilla, bool pausa, bool manual) {
    automatica::Partida p;
    p.codigo = kJuegoSieteYMedia;
    p.semilla = semilla;
    p.ajustes = [semilla, pausa, manual] {
      for (int q = 1; q <= 4; ++q) {
        EstadoJugador[q] = 1;
        NivelJuego[q] = static_cast<int>((semilla * 41 + q * 23) % 101);
        CaracterJugador[q] = 1 + static_cast<int>((semilla + q) % 3);
      }
      if (manual) ControlJuego[4] = 2;
      NumJugadores = 4;
      RestoInicial = 60;
      ApuestaMaxima = 25;
      PausaEntreJugadas = pausa;
      VentanaInformacion = 1;
    };
    return p;
  }
};

// A wait of the driver: the hand, the seat, its series and the step.
using Paso = std::tuple<int, int, int, int>;

TEST_F(EsperasSiete, ConPausaCadaSerieEsperaUnaVezAlApostarYUnaAlJugar) {
  int bancaEspero = 0;
  for (std::uint64_t semilla = 1; semilla <= 6; ++semilla) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    std::map<Paso, int> esperas;
    int fallos = 0;
    automatica::Partida p = Partida(semilla, true, false);
    p.enCadaEspera = [&] {
      if (Fase == kFaseApuesta || Fase == kFaseJuego) {
        ++esperas[{NumeroMano, JugadorActual, SerieEnJuego, Fase}];
        return;
      }
      if (Fase != kFaseFinal || fallos > 0) return;
      // The hand is over: every series a player held was bet on and played
      // after one wait each, and the bank waited at most once.
      for (int q = 1; q <= 4; ++q) {
        if (q == JugadorBanca) {
          const int n = esperas[{NumeroMano, q, 1, kFaseJuego}];
          EXPECT_LE(n, 1) << "mano " << NumeroMano << ", banca " << q;
          bancaEspero += n;
          continue;
        }
        if (NumCartas[q][1] == 0) continue;
        for (int s = 1; s <= NumSeries[q]; ++s) {
          const int apuesta = esperas[{NumeroMano, q, s, kFaseApuesta}];
          const int juego = esperas[{NumeroMano, q, s, kFaseJuego}];
          if (apuesta != 1 || juego != 1) {
            ADD_FAILURE() << "mano " << NumeroMano << ", asiento " << q << ", serie " << s << ": "
                          << apuesta << " esperas al apostar y " << juego << " al jugar";
            ++fallos;
          }
        }
      }
    };
    p.maxEsperas = 4000;
    automatica::JuegaPartida(p);
    EXPECT_EQ(fallos, 0);
  }
  EXPECT_GT(bancaEspero, 0);
}

TEST_F(EsperasSiete, SinPausaLaComputadoraNoEsperaHastaElFinalDeLaMano) {
  for (std::uint64_t semilla = 1; semilla <= 3; ++semilla) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    int enTurnos = 0;
    int finales = 0;
    automatica::Partida p = Partida(semilla, false, false);
    p.enCadaEspera = [&] {
      if (Fase == kFaseFinal) {
        ++finales;
      } else {
        ++enTurnos;
      }
    };
    const automatica::Resultado r = automatica::JuegaPartida(p);
    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(enTurnos, 0);
    EXPECT_EQ(finales, r.manos);
  }
}

// The hint a step shows, as the game's rules give it: at a bet, the user's
// seat 31, 15 or 49 by the turn's chance and a computer seat 30 one time in
// five (else none); at a decision of the user's seat, 50 one time in five,
// else the Cuatro change, the split, singing seven and a half, the one
// face-down card (not for the bank), or the card-or-stand hint.
int SugerenciaEsperada(bool manual, bool banca, int fase, float azar, bool cambio, bool abrir,
                       float total) {
  if (fase == kFaseApuesta) {
    if (!manual) return azar < 0.2F ? 30 : 0;
    if (azar < 0.3F) return 31;
    return azar < 0.6F ? 15 : 49;
  }
  if (azar < 0.2F) return 50;
  if (cambio) return 32;
  if (abrir) return 33;
  if (total == 7.5F && !banca) return 36;
  if (azar > 0.7F && !banca) return 34;
  return 35;
}

TEST_F(EsperasSiete, CadaPasoMuestraSuSugerencia) {
  std::set<int> vistas;
  for (std::uint64_t semilla = 1; semilla <= 12; ++semilla) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    int fallos = 0;
    automatica::Partida p = Partida(semilla, true, true);
    p.enCadaEspera = [&] {
      const int q = JugadorActual;
      const bool manual = ControlJuego[q] == 2;
      // A computer seat's play shows no hint of its own; what stays on show
      // is not its step's.
      if ((Fase != kFaseApuesta && Fase != kFaseJuego) || (Fase == kFaseJuego && !manual)) return;
      const int esperada =
          SugerenciaEsperada(manual, q == JugadorBanca, Fase, Azar, CambioCuatroPosible,
                             AbrirPosible, ValorMano(q, SerieEnJuego));
      const int mostrada = ::mesa().Pic_Sugerencia.visible() ? NumeroSugerencia : 0;
      vistas.insert(mostrada);
      if (mostrada != esperada && fallos++ == 0) {
        ADD_FAILURE() << "mano " << NumeroMano << ", asiento " << q << ", fase " << Fase
                      << ", azar " << Azar << ": sugerencia " << mostrada << ", no " << esperada;
      }
    };
    p.maxEsperas = 3000;
    automatica::JuegaPartida(p);
    EXPECT_EQ(fallos, 0);
  }
  for (const int n : {15, 30, 31, 32, 33, 34, 35, 36, 49, 50}) {
    EXPECT_TRUE(vistas.count(n) == 1) << "sugerencia " << n << " nunca vista";
  }
}

}  // namespace
