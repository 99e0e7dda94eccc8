// Whole hands and games of Cinquillo through the headless runner: after
// every turn each card is in a hand or on the layout, every card laid was
// playable, a seat passes only with nothing to lay, each vuelta keeps the
// cards laid in it; games reach their end and their history record; the
// user's clicks lay only playable cards; a game left in its third hand is
// resumed; an edited settings file still plays four seats each on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Botonera.h"
#include "table/Historico.h"
#include "tests/CarpetaPrueba.h"
#include "tests/ManoTute.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

class PartidaCinquillo : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa{prueba::CarpetaNuevaDePrueba()};

  static automatica::Partida Cinquillo(int limite, std::uint64_t semilla) {
    automatica::Partida p;
    p.codigo = kJuegoCinquillo;
    p.semilla = semilla;
    p.ajustes = [limite] {
      for (int s = 1; s <= 4; ++s) {
        NivelJuego[s] = 30 * s - 20;
        CaracterJugador[s] = 1 + s % 3;
      }
      LimitePartida = limite;
    };
    return p;
  }
};

using Carta = std::pair<int, int>;

// A card may be laid next to the layout `mesa`: any 5, or one whose
// neighbour towards the 5 lies there (the 7 below the Sota).
bool Jugable(const std::set<Carta>& mesa, Carta c) {
  const int n = c.second;
  if (n == 5) return true;
  const int interior = n == 10 ? 7 : n > 5 ? n - 1 : n + 1;
  return mesa.count({c.first, interior}) != 0;
}

std::set<Carta> Tendidas() {
  std::set<Carta> mesa;
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 12; ++numero) {
      if (CartasVistas[palo][numero] != 0) mesa.insert({palo, numero});
    }
  }
  return mesa;
}

std::vector<Carta> ManoDe(int p) {
  std::vector<Carta> mano;
  for (int k = 1; k <= NumCartas[p][1]; ++k) {
    mano.push_back({Cartas[p][1][k][kCampoPalo], Cartas[p][1][k][kCampoNumero]});
  }
  return mano;
}

// What the table looked like at the last wait of a turn.
struct Foto {
  int mano = 0;
  int jugador = 0;
  std::set<Carta> mesa;
  std::vector<Carta> manos[5];
};

Foto Fotografia() {
  Foto f;
  f.mano = NumeroMano;
  f.jugador = JugadorActual;
  f.mesa = Tendidas();
  for (int p = 1; p <= 4; ++p) f.manos[p] = ManoDe(p);
  return f;
}

// From the wait `antes` to now: the seat of `antes` laid one card it held,
// playable then; unless that card ended the hand, every seat after it and
// before the one to play now passed, holding nothing playable.
void CompruebaTurnos(const Foto& antes, int jugadorAhora, bool finDeMano = false) {
  const std::set<Carta> ahora = Tendidas();
  std::vector<Carta> nuevas;
  for (const Carta& c : ahora) {
    if (!antes.mesa.count(c)) nuevas.push_back(c);
  }
  ASSERT_EQ(nuevas.size(), 1u);
  const Carta puesta = nuevas[0];
  EXPECT_EQ(CartasVistas[puesta.first][puesta.second], antes.jugador);
  const auto& mano = antes.manos[antes.jugador];
  EXPECT_NE(std::find(mano.begin(), mano.end(), puesta), mano.end());
  EXPECT_TRUE(Jugable(antes.mesa, puesta)) << prueba::TextoTute(puesta.first, puesta.second);
  if (finDeMano) return;
  int p = antes.jugador;
  for (JugadorSiguiente(p); p != jugadorAhora; JugadorSiguiente(p)) {
    for (const Carta& c : antes.manos[p]) {
      EXPECT_FALSE(Jugable(ahora, c))
          << "el asiento " << p << " pasó con " << prueba::TextoTute(c.first, c.second);
    }
  }
}

// At the end of a hand: each card laid is in the vuelta history of its seat
// once, a seat lays at most one card a vuelta, and the winner holds nothing.
void CompruebaVueltas() {
  std::set<Carta> enVueltas;
  for (int v = 1; v <= NumeroBaza; ++v) {
    for (int p = 1; p <= 4; ++p) {
      if (Bazas[v][p][1] == 0) {
        EXPECT_EQ(Bazas[v][p][2], 0);
        continue;
      }
      const Carta c{Bazas[v][p][1], Bazas[v][p][2]};
      EXPECT_EQ(CartasVistas[c.first][c.second], p);
      EXPECT_TRUE(enVueltas.insert(c).second);
    }
  }
  EXPECT_EQ(enVueltas, Tendidas());
  EXPECT_EQ(NumCartas[GanadorMano][1], 0);
}

class ManosCinquillo : public PartidaCinquillo,
                       public testing::WithParamInterface<std::uint64_t> {};

TEST_P(ManosCinquillo, CadaTurnoCuadra) {
  constexpr int kManos = 75;
  int manosJugadas = 0;
  int pasos = 0;
  Foto antes;
  automatica::Partida p = Cinquillo(999, GetParam());
  p.enCadaEspera = [&] {
    ASSERT_TRUE(prueba::CadaCartaEnUnSitio());
    if (!ManoEnCurso) {
      if (antes.mano == NumeroMano) CompruebaTurnos(antes, JugadorActual, true);
      CompruebaVueltas();
      antes = {};
      if (++manosJugadas >= kManos) PartidaEnCurso = false;
      return;
    }
    if (antes.mano == NumeroMano) {
      CompruebaTurnos(antes, JugadorActual);
      int q = antes.jugador;
      for (JugadorSiguiente(q); q != JugadorActual; JugadorSiguiente(q)) ++pasos;
    }
    antes = Fotografia();
  };
  automatica::JuegaPartida(p);
  EXPECT_EQ(manosJugadas, kManos);
  EXPECT_GT(pasos, kManos);
}

// 300 hands in all, in four runs that the tests run side by side.
INSTANTIATE_TEST_SUITE_P(Semillas, ManosCinquillo, testing::Values(91, 191, 291, 391),
                         [](const testing::TestParamInfo<std::uint64_t>& semilla) {
                           return "Semilla" + std::to_string(semilla.param);
                         });

TEST_F(PartidaCinquillo, PartidaEnteraHastaSuFinal) {
  automatica::Partida p = Cinquillo(2, 92);
  p.respuestas["Histórico de partidas jugadas"] = BotonMensaje::Si;
  const automatica::Resultado r = automatica::JuegaPartida(p);
  ASSERT_TRUE(r.terminada);
  EXPECT_FALSE(PartidaEnCurso);
  const int g = GanadorPartida;
  EXPECT_EQ(ManosGanadas[g], 2);
  int manos = 0;
  for (int s = 1; s <= 4; ++s) manos += ManosGanadas[s];
  EXPECT_EQ(manos, NumeroMano);
  for (int h = 1; h <= NumeroMano; ++h) {
    const RegistroMano& registro = RegistroManos[h];
    int ganador = 0, suma = 0;
    for (int s = 1; s <= 4; ++s) {
      if (registro.Gana[s][1] == 1) ganador = s;
    }
    ASSERT_NE(ganador, 0) << "mano " << h;
    for (int s = 1; s <= 4; ++s) {
      if (s == ganador) continue;
      suma += std::stoi(registro.Texto1[s]);
      EXPECT_FALSE(registro.Texto2[s].empty());
    }
    EXPECT_EQ(std::stoi(registro.Texto1[ganador]), suma) << "mano " << h;
  }
  int finales = 0;
  for (const auto& m : r.mensajes) {
    if (m.titulo != "Final de la mano") continue;
    ++finales;
    EXPECT_EQ(m.lineas, 5);
  }
  EXPECT_EQ(finales, NumeroMano);
  const auto historia = LeeHistorico(kJuegoCinquillo);
  ASSERT_EQ(historia.size(), 1u);
  EXPECT_EQ(historia[0].Modalidad, "1");
  EXPECT_EQ(std::stoi(historia[0].ValoresGanadores[1]), 2);
  EXPECT_EQ(historia[0].Ganadores[1].substr(0, Nombres[g].size()), Nombres[g]);
}

TEST_F(PartidaCinquillo, ElAsientoDelUsuario) {
  // Seat 4 is the user's: a click on a card it may not lay changes nothing
  // and the wait stays open; a click on one it may lay lays it; now and then
  // Continue leaves the card to the computer. Its turns without a playable
  // card pass without a wait, and clicks at the other seats' waits change
  // nothing.
  int rechazadas = 0, puestas = 0, continuar = 0, fueraDeTurno = 0;
  Carta esperada{0, 0};
  automatica::Partida p = Cinquillo(2, 93);
  p.ajustes = [ajustes = p.ajustes] {
    ajustes();
    ControlJuego[4] = 2;
  };
  p.enCadaEspera = [&] {
    if (esperada.first != 0) {
      EXPECT_EQ(CartasVistas[esperada.first][esperada.second], 4);
      esperada = {0, 0};
    }
    if (!ManoEnCurso) return;
    const std::set<Carta> mesa = Tendidas();
    if (JugadorActual != 4) {
      if (NumCartas[4][1] == 0) return;
      const auto antes = ManoDe(4);
      automatica::PulsaCarta(4, 1);
      EXPECT_TRUE(EsperandoUsuario);
      EXPECT_FALSE(JugadaUsuario);
      EXPECT_EQ(ManoDe(4), antes);
      ++fueraDeTurno;
      return;
    }
    ASSERT_GT(NumOrdenEleccion, 0);  // with nothing to lay there is no wait
    EXPECT_TRUE(EligiendoCartas);
    const auto mano = ManoDe(4);
    for (int k = 1; k <= static_cast<int>(mano.size()); ++k) {
      if (Jugable(mesa, mano[static_cast<std::size_t>(k - 1)])) continue;
      automatica::PulsaCarta(4, k);
      EXPECT_TRUE(EsperandoUsuario);
      EXPECT_FALSE(JugadaUsuario);
      EXPECT_EQ(ManoDe(4), mano);
      ++rechazadas;
      break;
    }
    if ((puestas + continuar) % 4 == 3) {
      ++continuar;
      return;
    }
    for (int k = static_cast<int>(mano.size()); k >= 1; --k) {
      const Carta c = mano[static_cast<std::size_t>(k - 1)];
      if (!Jugable(mesa, c)) continue;
      automatica::PulsaCarta(4, k);
      EXPECT_FALSE(EsperandoUsuario);
      EXPECT_TRUE(JugadaUsuario);
      esperada = c;
      ++puestas;
      break;
    }
  };
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_TRUE(r.terminada);
  EXPECT_GT(rechazadas, 5);
  EXPECT_GT(puestas, 5);
  EXPECT_GT(continuar, 0);
  EXPECT_GT(fueraDeTurno, 20);
}

TEST_F(PartidaCinquillo, SalirEnLaTerceraManoYVolverAJugarla) {
  const automatica::Reanudacion r = automatica::SaleYReanuda(Cinquillo(3, 94), 3);
  ASSERT_TRUE(r.salido);
  EXPECT_EQ(r.manoReanudada, 3);
  EXPECT_EQ(r.saleReanudada, r.saleAlSalir);
  ASSERT_EQ(r.registros.size(), 2u);
  EXPECT_EQ(r.reanudados, r.registros);
  ASSERT_TRUE(r.resultado.terminada);
  int antes = 0, despues = 0;
  for (int s = 1; s <= 4; ++s) {
    antes += r.ganadas[static_cast<std::size_t>(s - 1)];
    despues += ManosGanadas[s];
    EXPECT_GE(ManosGanadas[s], r.ganadas[static_cast<std::size_t>(s - 1)]);
  }
  EXPECT_EQ(antes, 2);
  EXPECT_EQ(despues, NumeroMano);
}

TEST_F(PartidaCinquillo, UnFicheroEditadoJuegaConCuatroIndividuales) {
  for (const char* estados : {"1211", "1111", "2221"}) {
    SCOPED_TRACE(estados);
    automatica::Partida p = Cinquillo(1, 95);
    p.ajustes = [estados] {
      for (int s = 1; s <= 4; ++s) EstadoJugador[s] = estados[s - 1] - '0';
      NumJugadores = 4;
      for (int s = 1; s <= 4; ++s) NumJugadores -= EstadoJugador[s] == 2 ? 1 : 0;
      ModalidadJuego = 2;
      LimitePartida = 1;
    };
    p.enCadaEspera = [] { ASSERT_TRUE(prueba::CadaCartaEnUnSitio()); };
    const automatica::Resultado r = automatica::JuegaPartida(p);
    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(NumJugadores, 4);
    EXPECT_EQ(ModalidadJuego, 1);
    EXPECT_TRUE(GanadorPartida >= 1 && GanadorPartida <= 4);
  }
}

}  // namespace
