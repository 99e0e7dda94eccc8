// Whole hands and games of Brisca through the headless runner: after every
// turn each card is in exactly one place, the exchange keeps to its rules,
// every hand's points add up to 120 and its record has no counts; games
// reach their end and their history record; the user's clicks play the card
// clicked and make the exchange; the user's hint leaves with the user's
// card; a game left in its third hand is resumed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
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
#include "tricks/JuegaBrisca.h"

namespace {

class PartidaBrisca : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa{prueba::CarpetaNuevaDePrueba()};

  // Brisca with seats 1..jugadores playing, every seat automatic.
  static automatica::Partida Brisca(int jugadores, bool parejas, int limite,
                                    std::uint64_t semilla) {
    automatica::Partida p;
    p.codigo = kJuegoBrisca;
    p.semilla = semilla;
    p.ajustes = [jugadores, parejas, limite] {
      for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = s <= jugadores ? 1 : 2;
        NivelJuego[s] = 30 * s - 20;
        CaracterJugador[s] = 1 + s % 3;
      }
      NumJugadores = jugadores;
      ModalidadJuego = parejas ? 2 : 1;
      LimitePartida = limite;
    };
    return p;
  }
};

// The hand just finished: its points, its tricks' points and its record.
void CompruebaFinDeMano() {
  double tantos = 0, bazas = 0;
  for (int p = 1; p <= 4; ++p) tantos += Tantos[p][1];
  for (int b = 1; b <= NumeroBaza; ++b) bazas += TantosBaza[b];
  EXPECT_EQ(tantos, 120) << "mano " << NumeroMano;
  EXPECT_EQ(bazas, 120) << "mano " << NumeroMano;
  EXPECT_EQ(NumeroBaza, (NumJugadores == 3 ? 36 : 40) / NumJugadores);
}

void CompruebaRegistro(int mano) {
  const RegistroMano& r = RegistroManos[mano];
  int tantos = 0;
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(r.Cuenta[p], 0) << "mano " << mano;
    EXPECT_TRUE(r.Texto2[p].find_first_not_of(' ') == std::string::npos) << "mano " << mano;
    if (EstadoJugador[p] == 1) tantos += std::stoi(r.Texto1[p]);
  }
  EXPECT_EQ(tantos, 120) << "mano " << mano;
}

class ManosBrisca : public PartidaBrisca,
                    public testing::WithParamInterface<prueba::ManosDeBazas> {};

TEST_P(ManosBrisca, CadaBazaCuadra) {
  const prueba::ManosDeBazas conf = GetParam();
  int manosJugadas = 0;
  int cambios = 0;
  int mano = 0, muestra = 0;
  automatica::Partida p = Brisca(conf.jugadores, conf.parejas, 999, conf.semilla);
  p.enCadaEspera = [&] {
    ASSERT_TRUE(prueba::CadaCartaEnUnSitio());
    if (!ManoEnCurso) {
      CompruebaFinDeMano();
      if (++manosJugadas >= conf.manos) PartidaEnCurso = false;
      return;
    }
    if (NumeroMano != mano) {
      if (mano != 0) CompruebaRegistro(mano);
      mano = NumeroMano;
    } else if (NumeroMuestra != muestra && CartasRestantes > 0) {
      // An exchange since the last wait: only while the talon holds more
      // cards than there are players, the 7 for a muestra with points,
      // otherwise the lowest trump.
      ++cambios;
      EXPECT_GT(CartasRestantes, NumJugadores);
      const int esperado = ValorCarta[muestra] > 0 ? 7 : conf.jugadores == 3 ? 4 : 2;
      EXPECT_EQ(NumeroMuestra, esperado);
    }
    muestra = NumeroMuestra;
  };
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_EQ(manosJugadas, conf.manos);
  EXPECT_GT(cambios, conf.manos / 10);
  for (const auto& m : r.mensajes) EXPECT_EQ(m.texto.find("Tute"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Asientos, ManosBrisca,
                         testing::Values(prueba::ManosDeBazas{2, false, 50, 21},
                                         prueba::ManosDeBazas{2, false, 50, 121},
                                         prueba::ManosDeBazas{3, false, 70, 22},
                                         prueba::ManosDeBazas{4, false, 70, 23},
                                         prueba::ManosDeBazas{4, true, 70, 24}),
                         prueba::NombreManosDeBazas);

// ---------------------------------------------------------------- whole games
TEST_F(PartidaBrisca, PartidasEnterasHastaSuFinal) {
  struct Caso {
    int jugadores;
    bool parejas;
  };
  for (const Caso& caso : {Caso{4, true}, Caso{2, false}}) {
    SCOPED_TRACE(caso.jugadores);
    automatica::Partida p = Brisca(caso.jugadores, caso.parejas, 2, 40 + caso.jugadores);
    p.respuestas["Histórico de partidas jugadas"] = BotonMensaje::Si;
    std::remove((mesa.carpeta() / NombreFicheroHistorico(kJuegoBrisca)).string().c_str());
    const automatica::Resultado r = automatica::JuegaPartida(p);
    ASSERT_TRUE(r.terminada);
    EXPECT_FALSE(PartidaEnCurso);
    const int g = GanadorPartida;
    EXPECT_EQ(ManosGanadas[g], 2);
    int manos = 0;
    for (int k = 1; k <= 4; ++k) manos += ManosGanadas[k];
    EXPECT_EQ(manos, NumeroMano);
    for (int h = 1; h <= NumeroMano; ++h) {
      CompruebaRegistro(h);
      int ganadores = 0;
      for (int s = 1; s <= 4; ++s) ganadores += RegistroManos[h].Gana[s][1];
      EXPECT_EQ(ganadores, 1) << "mano " << h;
    }
    const auto historia = LeeHistorico(kJuegoBrisca);
    ASSERT_EQ(historia.size(), 1u);
    EXPECT_EQ(historia[0].Modalidad, caso.parejas ? "2" : "1");
    EXPECT_EQ(std::stoi(historia[0].ValoresGanadores[1]), 2);
    EXPECT_EQ(historia[0].Ganadores[1].substr(0, Nombres[g].size()), Nombres[g]);
    if (caso.parejas) {
      const int companero = Companero[g];
      EXPECT_EQ(historia[0].Ganadores[2].substr(0, Nombres[companero].size()), Nombres[companero]);
    }
  }
}

TEST_F(PartidaBrisca, SalirEnLaTerceraManoYVolverAJugarla) {
  // The next run comes after a Tute game whose last hand ended with a Tute.
  const automatica::Reanudacion r = automatica::SaleYReanuda(Brisca(3, false, 3, 61), 3, [] {
    TuteCantado = true;
    NumeroTute = 12;
  });
  ASSERT_TRUE(r.salido);
  EXPECT_EQ(r.manoReanudada, 3);
  EXPECT_EQ(r.saleReanudada, r.saleAlSalir);
  EXPECT_EQ(r.reanudados, r.registros);
  ASSERT_TRUE(r.resultado.terminada);
  for (const auto& m : r.resultado.mensajes) EXPECT_EQ(m.texto.find("Tute"), std::string::npos);
  int antes = 0, despues = 0;
  for (int s = 1; s <= 4; ++s) {
    antes += r.ganadas[static_cast<std::size_t>(s - 1)];
    despues += ManosGanadas[s];
    EXPECT_GE(ManosGanadas[s], r.ganadas[static_cast<std::size_t>(s - 1)]);
  }
  EXPECT_EQ(antes, 2);
  EXPECT_EQ(despues, NumeroMano);
}

TEST_F(PartidaBrisca, ElAsientoDelUsuario) {
  // Seat 4 is the user's. At its turns it exchanges by a click on the stock
  // when it may, then clicks a card, or now and then leaves the card to the
  // computer with Continue; at the other seats' waits its clicks change
  // nothing.
  struct Jugada {
    int mano, baza;
    NaipeBaza carta;
  };
  std::vector<Jugada> clicadas;
  int turnos = 0, continuar = 0, cambios = 0, fueraDeTurno = 0;
  automatica::Partida p = Brisca(4, true, 3, 74);
  p.ajustes = [ajustes = p.ajustes] {
    ajustes();
    ControlJuego[4] = 2;
  };
  p.enCadaEspera = [&] {
    if (!ManoEnCurso) {
      // Every card clicked in this hand is the card played in its trick.
      for (const Jugada& j : clicadas) {
        if (j.mano != NumeroMano) continue;
        EXPECT_EQ(Bazas[j.baza][4][1], j.carta.palo) << "baza " << j.baza;
        EXPECT_EQ(Bazas[j.baza][4][2], j.carta.numero) << "baza " << j.baza;
      }
      return;
    }
    if (JugadorActual != 4) {
      if (NumCartas[4][1] == 0) return;
      const std::string antes = prueba::ManoDe(4);
      automatica::PulsaCarta(4, 1);
      automatica::PulsaMazo();
      EXPECT_TRUE(EsperandoUsuario);
      EXPECT_FALSE(JugadaUsuario);
      EXPECT_EQ(prueba::ManoDe(4), antes);
      ++fueraDeTurno;
      return;
    }
    EXPECT_TRUE(EligiendoCartas);
    if (NumeroCambio != 0) {
      const NaipeBaza muestra{PaloTriunfo, NumeroMuestra};
      const int dada = NumeroCambio;
      automatica::PulsaMazo();
      EXPECT_EQ(NumeroCambio, 0);
      EXPECT_EQ(NumeroMuestra, dada);
      EXPECT_TRUE(TieneCarta(4, muestra.palo, muestra.numero));
      EXPECT_TRUE(EsperandoUsuario);
      ++cambios;
    }
    if (++turnos % 5 == 0) {
      ++continuar;
      return;
    }
    const int k = NumCartas[4][1] - turnos % NumCartas[4][1];
    clicadas.push_back(
        {NumeroMano, NumeroBaza, {Cartas[4][1][k][kCampoPalo], Cartas[4][1][k][kCampoNumero]}});
    automatica::PulsaCarta(4, k);
    EXPECT_FALSE(EsperandoUsuario);
    EXPECT_TRUE(JugadaUsuario);
  };
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_TRUE(r.terminada);
  EXPECT_GE(turnos, 20);
  EXPECT_GT(continuar, 0);
  EXPECT_GT(fueraDeTurno, 20);
  EXPECT_GT(clicadas.size(), 10u);
  EXPECT_GT(cambios, 0);
}

TEST_F(PartidaBrisca, LaSugerenciaSeVaConLaCartaDelUsuario) {
  // Seat 4 is the user's, with the information window on; every wait leaves
  // the card to the computer.
  int mostradas = 0;
  automatica::Partida p = Brisca(4, true, 2, 74);
  p.ajustes = [ajustes = p.ajustes] {
    ajustes();
    ControlJuego[4] = 2;
    VentanaInformacion = 1;
  };
  p.enCadaEspera = [&] { EXPECT_TRUE(prueba::SugerenciaEnLaEspera(SugerenciaBrisca, mostradas)); };
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_TRUE(r.terminada);
  EXPECT_GT(mostradas, 10);
}

TEST_F(PartidaBrisca, UnFicheroEditadoJuegaConLosAsientosQueJuegan) {
  struct Caso {
    const char* estados;  // seats 1..4: 1 plays, 2 sits out
    int numJugadores;     // as the file says
    bool parejas;         // as the file says
    int jugadores;        // as played
  };
  const Caso casos[] = {
      {"1111", 3, true, 4},
      {"1211", 4, true, 3},
      {"2221", 2, false, 4},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.estados);
    automatica::Partida p = Brisca(4, false, 1, 81);
    p.ajustes = [&caso] {
      for (int s = 1; s <= 4; ++s) EstadoJugador[s] = caso.estados[s - 1] - '0';
      NumJugadores = caso.numJugadores;
      ModalidadJuego = caso.parejas ? 2 : 1;
      LimitePartida = 1;
    };
    p.enCadaEspera = [] { ASSERT_TRUE(prueba::CadaCartaEnUnSitio()); };
    const automatica::Resultado r = automatica::JuegaPartida(p);
    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(NumJugadores, caso.jugadores);
    // Pairs only with four seats.
    EXPECT_TRUE(ModalidadJuego == 1 || NumJugadores == 4);
  }
}

}  // namespace
