// Whole games of Póker played by the computer at every seat, headless and at
// full speed, over decks, jokers, antes, opening laws and table sizes: at
// every wait no chip has appeared or vanished, the pot holds exactly the
// stakes and every card is in one place; every game reaches its end, and a
// seed plays the same game again.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "platform/Ventana.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "tests/CarpetaPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

// A game's settings: seats from 1, deck, jokers, ante, opening law.
struct Mesa {
  int jugadores = 4;
  int cartasEnBaraja = 1;  // 1 full deck, 2..6 short
  int comodines = 1;       // 1 none, 2 one, 3 two
  int ante = 5;
  int ley = 14;
  int resto = 100;
  int maxima = 25;
  bool pausa = false;
};

void Ajusta(const Mesa& m) {
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = p <= m.jugadores ? 1 : 2;
    NivelJuego[p] = (37 * p + m.ante + m.ley) % 101;
    CaracterJugador[p] = 1 + (p + m.comodines) % 3;
    VisibilidadCartas[p] = 1 + p % 2;
  }
  NumJugadores = m.jugadores;
  CartasEnBaraja = m.cartasEnBaraja;
  ComodinesEnJuego = m.comodines;
  ApuestaSalida = m.ante;
  LeyApertura = m.ley;
  RestoInicial = m.resto;
  ApuestaMaxima = m.maxima;
  PausaEntreJugadas = m.pausa;
}

// Every chip still on the table, and the pot made of the stakes.
testing::AssertionResult DineroCuadra(int total) {
  int suma = 0;
  int apostado = 0;
  for (int p = 0; p <= 4; ++p) suma += ValorFichas(p);
  for (int p = 1; p <= 4; ++p) apostado += ApuestaTotal(p, 1);
  if (suma != total) {
    return testing::AssertionFailure() << "mano " << NumeroMano << " fase " << Fase << ": fondos y "
                                       << "bote " << suma << " de " << total;
  }
  if (ValorFichas(0) != apostado && Fase >= 2) {
    return testing::AssertionFailure() << "mano " << NumeroMano << " fase " << Fase << ": bote "
                                       << ValorFichas(0) << ", apuestas " << apostado;
  }
  return testing::AssertionSuccess();
}

// Before the stock and the discards are merged every card is in one place:
// a hand, the stock or the discard pile; once the draw has merged them (the
// second round, or a showdown after the draw) the pile counts what no hand
// holds.
testing::AssertionResult CartasCuadran() {
  int enManos = 0;
  std::map<std::pair<int, int>, int> cuenta;
  for (int p = 1; p <= 4; ++p) {
    enManos += NumCartas[p][1];
    for (int k = 1; k <= NumCartas[p][1]; ++k) {
      ++cuenta[{Cartas[p][1][k][kCampoPalo], Cartas[p][1][k][kCampoNumero]}];
    }
  }
  if (Fase >= 5 || (Fase == 4 && !ManoEnCurso)) {
    if (enManos + NumDescartes == TotalCartas) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "mano " << NumeroMano << ": " << enManos
                                       << " en las manos y " << NumDescartes << " en el montón";
  }
  for (int i = 0; i < CartasRestantes; ++i) {
    ++cuenta[{Mazo[SiguienteCarta + i][1], Mazo[SiguienteCarta + i][2]}];
  }
  for (int i = 1; i <= NumDescartes; ++i) ++cuenta[{Descartes[i][1], Descartes[i][2]}];
  int total = 0;
  for (const auto& [carta, n] : cuenta) {
    total += n;
    if (n != 1) {
      return testing::AssertionFailure() << "mano " << NumeroMano << " fase " << Fase << ": carta "
                                         << carta.first << "/" << carta.second << " x" << n;
    }
  }
  if (total != TotalCartas) {
    return testing::AssertionFailure() << "mano " << NumeroMano << " fase " << Fase << ": " << total
                                       << " cartas de " << TotalCartas;
  }
  return testing::AssertionSuccess();
}

// At the showdown's wait: the exit button is off only when a second betting
// round was played (no stake of the first round at the hand's maximum) and
// two or more seats are still in the hand.
testing::AssertionResult BotonesDeLaResolucion() {
  if (ManoEnCurso) return testing::AssertionSuccess();
  int enMano = 0;
  bool alMaximo = false;
  for (int p = 1; p <= 4; ++p) {
    enMano += NumCartas[p][1] > 0 ? 1 : 0;
    const int primeraRonda = Apuestas[p][1][2] - ApuestaArrastrada[p] + Apuestas[p][1][3];
    alMaximo = alMaximo || primeraRonda == ApuestaMaxima;
  }
  const bool apagado = mesa().Pic_Boton[7].puntero() == plataforma::kPunteroProhibido;
  if (apagado == (enMano >= 2 && !alMaximo)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "mano " << NumeroMano << ": " << enMano << " en la mano, salir "
         << (apagado ? "apagado" : "encendido");
}

// The hand log as text, every field of every hand.
std::string TextoRegistros() {
  std::string texto;
  for (int h = 1; h <= NumeroMano && h < static_cast<int>(RegistroManos.size()); ++h) {
    const RegistroMano& r = RegistroManos[static_cast<std::size_t>(h)];
    texto += std::to_string(h) + " " + r.Nombre + " " + std::to_string(r.Importe);
    for (int p = 1; p <= 4; ++p) {
      texto += " | " + std::to_string(r.Gana[p][1]) + " " + r.Texto1[p] + " / " + r.Texto2[p];
    }
    texto += "\n";
  }
  return texto;
}

class PartidaPoker : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa{prueba::CarpetaNuevaDePrueba()};

  // Plays the game checking money and cards at every wait.
  automatica::Resultado Juega(const Mesa& m, std::uint64_t semilla) {
    automatica::Partida p;
    p.codigo = kJuegoPoker;
    p.semilla = semilla;
    p.ajustes = [m] { Ajusta(m); };
    const int total = m.jugadores * m.resto;
    p.enCadaEspera = [total] {
      EXPECT_TRUE(DineroCuadra(total));
      EXPECT_TRUE(CartasCuadran());
      EXPECT_TRUE(BotonesDeLaResolucion());
    };
    p.maxEsperas = 100000;
    return automatica::JuegaPartida(p);
  }
};

// A table and the seed its game is played with.
struct Caso {
  Mesa mesa;
  std::uint64_t semilla;
};

void PrintTo(const Caso& c, std::ostream* os) {
  const Mesa& m = c.mesa;
  *os << m.jugadores << " jugadores, baraja " << m.cartasEnBaraja << ", comodines " << m.comodines
      << ", ante " << m.ante << ", ley " << m.ley << ", resto " << m.resto << ", maxima "
      << m.maxima << (m.pausa ? ", con pausa" : "") << ", semilla " << c.semilla;
}

class PartidasPoker : public PartidaPoker, public testing::WithParamInterface<Caso> {};

TEST_P(PartidasPoker, LlegaAlFinalSinPerderNiCrearFichas) {
  const Caso& c = GetParam();
  const automatica::Resultado r = Juega(c.mesa, c.semilla);
  EXPECT_TRUE(r.terminada);
  EXPECT_FALSE(r.abandonada);
  EXPECT_LT(r.manos, 1000);
  EXPECT_FALSE(PartidaEnCurso);
  // The one seat left holds every chip.
  EXPECT_EQ(ValorFichas(GanadorPartida), c.mesa.jugadores * c.mesa.resto);
}

// Seats, deck (1 full, 2..6 short), jokers (1 none, 2 one, 3 two), ante,
// opening law (14 none), initial stake, hand maximum, pause after computer
// plays.
INSTANTIATE_TEST_SUITE_P(
    Mesas, PartidasPoker,
    testing::Values(
        Caso{{4, 1, 1, 5, 14, 40, 25, false}, 1}, Caso{{4, 1, 2, 5, 14, 40, 25, false}, 2},
        Caso{{2, 1, 3, 0, 14, 20, 20, false}, 3}, Caso{{3, 1, 1, 5, 5, 40, 25, false}, 4},
        Caso{{2, 1, 1, 5, 14, 40, 25, false}, 5}, Caso{{4, 6, 1, 5, 14, 40, 25, false}, 6},
        Caso{{3, 4, 2, 0, 1, 20, 20, false}, 7}, Caso{{3, 2, 3, 5, 14, 40, 40, false}, 8},
        Caso{{2, 3, 2, 5, 13, 30, 20, false}, 9}, Caso{{4, 1, 1, 5, 14, 40, 25, true}, 10},
        Caso{{3, 5, 1, 5, 5, 40, 100, false}, 11}, Caso{{4, 1, 1, 5, 14, 50, 995, false}, 12}),
    [](const testing::TestParamInfo<Caso>& caso) {
      return "Semilla" + std::to_string(caso.param.semilla);
    });

// Under an opening law many hands end without bets and leave their stakes
// in the pot. Those are not the next hand's stake: every hand the seats ante
// and may bet up to the maximum again, so the pot is played for and the game
// ends, instead of the stakes piling up to the maximum with nobody able to
// ante or bet and the same hand dealt again without end.
TEST_F(PartidaPoker, LoArrastradoEnElBoteNoDetieneLaPartida) {
  for (const int ley : {1, 13}) {
    SCOPED_TRACE("ley " + std::to_string(ley));
    automatica::Partida p;
    p.codigo = kJuegoPoker;
    p.semilla = 1;
    p.ajustes = [ley] {
      for (int q = 1; q <= 4; ++q) {
        EstadoJugador[q] = 1;
        NivelJuego[q] = 25 * q;
        CaracterJugador[q] = 1 + q % 3;
      }
      NumJugadores = 4;
      ComodinesEnJuego = 1;
      ApuestaSalida = 5;
      LeyApertura = ley;
      RestoInicial = 200;
      ApuestaMaxima = 25;
      // A wait at every turn, so that a game that cannot end is given up.
      PausaEntreJugadas = true;
    };
    int arrastres = 0;
    p.enCadaEspera = [&arrastres] {
      EXPECT_TRUE(DineroCuadra(4 * 200));
      for (int q = 1; q <= 4; ++q) {
        EXPECT_LE(ApuestaDeLaMano(q), ApuestaMaxima) << "mano " << NumeroMano;
        arrastres += ApuestaArrastrada[q] > 0 ? 1 : 0;
      }
    };
    p.maxEsperas = 40000;
    const automatica::Resultado r = automatica::JuegaPartida(p);
    EXPECT_TRUE(r.terminada);
    EXPECT_FALSE(r.abandonada);
    EXPECT_LT(r.manos, 2000);
    EXPECT_GT(arrastres, 0);
    EXPECT_EQ(ValorFichas(GanadorPartida), 4 * 200);
  }
}

TEST_F(PartidaPoker, UnaSemillaRepiteSusManosUnaAUna) {
  const Mesa m{2, 1, 2, 5, 5, 20, 25, false};
  Juega(m, 33);
  const std::string registros = TextoRegistros();
  const std::string mesaFinal = automatica::VolcadoMesa();
  Juega(m, 33);
  EXPECT_EQ(TextoRegistros(), registros);
  EXPECT_EQ(automatica::VolcadoMesa(), mesaFinal);
  Juega(m, 34);
  EXPECT_NE(TextoRegistros(), registros);
}

}  // namespace
