// The table at the start of a betting hand, in seeded games on three screens
// and in a game resumed: no card of the hand before stays on it, and the
// piles of the seat that bets are whole while its turn is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Superficie.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "tests/CarpetaPrueba.h"
#include "tests/ImagenesPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

using plataforma::Color;
using prueba::Tapete;

struct Pantalla {
  int ancho;
  int alto;
};
constexpr Pantalla kPantallas[] = {{800, 600}, {1024, 768}, {1920, 1080}};

constexpr int kManos = 4;  // hands played in each game
constexpr int kFaseApuesta = 2;

std::string Nombre(const Pantalla& p) {
  return std::to_string(p.ancho) + " x " + std::to_string(p.alto);
}

// A colour some card face of the synthetic decks shows.
bool EsColorDeCara(Color c) {
  if (c == prueba::kComodinArriba || c == prueba::kComodinAbajo) return true;
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 13; ++numero) {
      if (c == prueba::ColorArriba(palo, numero) || c == prueba::ColorAbajo(palo, numero)) {
        return true;
      }
    }
  }
  return false;
}

bool MuestraAlgunaCara(int p) {
  for (int k = 1; k <= NumCartas[p][SerieActual]; ++k) {
    if (Cartas[p][SerieActual][k][kCampoCara] == kCaraVista) return true;
  }
  return false;
}

// The seats whose cards in view are all face down (or none) while their
// zone shows some card face, with the pixels of it: what the hand before left.
std::string CarasQueSobran() {
  std::string sobran;
  for (int p = 1; p <= 4; ++p) {
    if (MuestraAlgunaCara(p)) continue;
    int caras = 0;
    for (int y = ZonaSup[p]; y <= ZonaInf[p]; ++y) {
      for (int x = ZonaIzq[p]; x <= ZonaDer[p]; ++x) caras += EsColorDeCara(Tapete().pixel(x, y));
    }
    if (caras > 0) sobran += "asiento " + std::to_string(p) + ": " + std::to_string(caras) + "; ";
  }
  return sobran;
}

// Pixels of seat p's piles box that a fresh drawing of its piles changes;
// the table is left as it was.
int PilasDistintas(int p) {
  const plataforma::Superficie antes = Tapete();
  DibujaFichasJugador(p);
  const Caja f = ZonaFichas(p);
  int distintos = 0;
  for (int y = f.y; y < f.y + f.alto; ++y) {
    for (int x = f.x; x < f.x + f.ancho; ++x)
      distintos += antes.pixel(x, y) != Tapete().pixel(x, y);
  }
  Tapete() = antes;
  return distintos;
}

// What every wait checks: at the first wait of a hand after the first one
// (or of a resumed game), the table holds no card of the hand before; at the
// bet on a seat's first series, its piles are whole.
struct Revision {
  int mano = 0;                              // hand of the last wait
  int primerasEsperas = 0;                   // first waits of a hand checked
  std::vector<int> apuestas{0, 0, 0, 0, 0};  // bets checked, per seat
  bool reanudada = false;                    // the first wait is that of a resumed hand

  void operator()() {
    if (NumeroMano != mano) {
      mano = NumeroMano;
      if (NumeroMano >= 2 || reanudada) {
        ++primerasEsperas;
        EXPECT_EQ(CarasQueSobran(), "") << "mano " << NumeroMano;
      }
    }
    if (CodigoJuego == kJuegoSieteYMedia && Fase == kFaseApuesta && SerieEnJuego == 1 &&
        JugadorActual >= 1 && JugadorActual <= 4) {
      ++apuestas[JugadorActual];
      EXPECT_EQ(PilasDistintas(JugadorActual), 0)
          << "mano " << NumeroMano << ", asiento " << JugadorActual;
    }
    if (NumeroMano > kManos) PartidaEnCurso = false;
  }
};

TEST(InicioManoEnPantalla, NadaDeLaManoAnteriorQuedaYLasPilasDeQuienApuestaEstanEnteras) {
  for (const Pantalla& pantalla : kPantallas) {
    for (const int juego : {kJuegoPoker, kJuegoBlackJack, kJuegoSieteYMedia}) {
      SCOPED_TRACE(Nombre(pantalla) + ", juego " + std::to_string(juego));
      automatica::MesaAutomatica mesaAutomatica(prueba::CarpetaNuevaDePrueba(), pantalla.ancho,
                                                pantalla.alto);
      Revision revision;
      automatica::Partida partida;
      partida.codigo = juego;
      partida.semilla = 3;
      partida.enCadaEspera = [&revision] { revision(); };
      automatica::JuegaPartida(partida);
      EXPECT_EQ(revision.primerasEsperas, kManos);
      // The top seat, whose piles cross its cards' strip, bet in some hand.
      if (juego == kJuegoSieteYMedia) {
        EXPECT_GT(revision.apuestas[2], 0);
      }
    }
  }
}

TEST(InicioManoEnPantalla, LaManoReanudadaEmpiezaEnUnaMesaLimpia) {
  for (const int juego : {kJuegoBlackJack, kJuegoSieteYMedia}) {
    SCOPED_TRACE("juego " + std::to_string(juego));
    automatica::MesaAutomatica mesaAutomatica(prueba::CarpetaNuevaDePrueba(), 1024, 768);
    // Left at the first wait of the second hand, with the cards of the
    // first one still in memory.
    automatica::Partida partida;
    partida.codigo = juego;
    partida.semilla = 5;
    partida.respuestas["Posponer la partida en curso"] = BotonMensaje::Si;
    bool salido = false;
    partida.enCadaEspera = [&salido] {
      if (salido || NumeroMano < 2) return;
      salido = true;
      automatica::PulsaBoton(kBotonSalir);
    };
    automatica::JuegaPartida(partida);
    ASSERT_TRUE(salido);

    Revision revision;
    revision.reanudada = true;
    automatica::Partida sigue;
    sigue.codigo = juego;
    sigue.reanuda = true;
    sigue.enCadaEspera = [&revision] { revision(); };
    automatica::JuegaPartida(sigue);
    EXPECT_GE(revision.primerasEsperas, 1);
  }
}

}  // namespace
