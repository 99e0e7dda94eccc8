// Whole hands and games of Tute through the headless runner: after every
// turn each card is in exactly one place, every card played is one the rules
// allow, and a hand's points add up; games reach their end and their history
// record; a game left in its third hand is resumed; the user's seat plays no
// card the rules refuse, and the user's hint leaves with the user's card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/FicherosConfiguracion.h"
#include "shell/Partida.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "table/Historico.h"
#include "tests/CarpetaPrueba.h"
#include "tests/ManoTute.h"
#include "tests/automatica/PartidaAutomatica.h"
#include "tricks/Bazas.h"
#include "tricks/JuegaTute.h"
#include "tricks/PartidaBazas.h"

namespace {

// What a seat held and saw when its turn's wait opened.
struct Turno {
  int baza = 0;
  int jugador = 0;
  bool sale = false;
  bool obligado = false;
  int triunfo = 0;
  NaipeBaza salida;
  std::vector<NaipeBaza> mano;
};

// The turn of the seat whose wait is open.
Turno TurnoActual() {
  Turno t;
  t.baza = NumeroBaza;
  t.jugador = JugadorActual;
  t.sale = JugadorActual == SaleBaza;
  t.obligado = ObligacionesActivas;
  t.triunfo = PaloTriunfo;
  t.salida = {CartaBaza[SaleBaza][1], CartaBaza[SaleBaza][2]};
  for (int k = 1; k <= NumCartas[JugadorActual][1]; ++k) {
    t.mano.push_back(
        {Cartas[JugadorActual][1][k][kCampoPalo], Cartas[JugadorActual][1][k][kCampoNumero]});
  }
  return t;
}

class PartidaTute : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa{prueba::CarpetaNuevaDePrueba()};

  // Tute with seats 1..jugadores playing, every seat automatic.
  static automatica::Partida Tute(int jugadores, bool parejas, int limite, std::uint64_t semilla) {
    automatica::Partida p;
    p.codigo = kJuegoTute;
    p.semilla = semilla;
    p.ajustes = [jugadores, parejas, limite] {
      for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = s <= jugadores ? 1 : 2;
        NivelJuego[s] = 25 * s;
        CaracterJugador[s] = 1 + s % 3;
      }
      NumJugadores = jugadores;
      ModalidadJuego = parejas ? 2 : 1;
      LimitePartida = limite;
    };
    return p;
  }
};

// The card a turn played is one the rules allowed it.
testing::AssertionResult JugadaLegal(const Turno& t, NaipeBaza jugada) {
  bool tenia = false;
  int mejorClase = 4;
  for (const auto& c : t.mano) {
    tenia |= c.palo == jugada.palo && c.numero == jugada.numero;
    int clase = 4;
    if (c.palo == t.salida.palo) {
      clase = prueba::FuerzaTute(c.numero) > prueba::FuerzaTute(t.salida.numero) ? 1 : 2;
    } else if (c.palo == t.triunfo) {
      clase = 3;
    }
    mejorClase = std::min(mejorClase, clase);
  }
  if (!tenia) return testing::AssertionFailure() << "carta que no tenía";
  if (t.sale || !t.obligado || mejorClase == 4) return testing::AssertionSuccess();
  const bool delPalo = jugada.palo == t.salida.palo;
  const bool mayor =
      delPalo && prueba::FuerzaTute(jugada.numero) > prueba::FuerzaTute(t.salida.numero);
  const bool bien = (mejorClase == 1 && mayor) || (mejorClase == 2 && delPalo) ||
                    (mejorClase == 3 && jugada.palo == t.triunfo);
  if (bien) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "baza " << t.baza << " asiento " << t.jugador << " jugó "
                                     << prueba::TextoTute(jugada.palo, jugada.numero);
}

class ManosTute : public PartidaTute, public testing::WithParamInterface<prueba::ManosDeBazas> {};

TEST_P(ManosTute, CadaBazaCuadra) {
  const prueba::ManosDeBazas conf = GetParam();
  std::vector<Turno> turnos;
  int manosJugadas = 0;
  int comprobadas = 0;
  automatica::Partida p = Tute(conf.jugadores, conf.parejas, 999, conf.semilla);
  p.enCadaEspera = [&] {
    EXPECT_TRUE(prueba::CadaCartaEnUnSitio());
    if (!ManoEnCurso) {
      // "Final de la mano": the hand's turns against its tricks, and its points.
      for (const auto& t : turnos) {
        const NaipeBaza jugada{Bazas[t.baza][t.jugador][1], Bazas[t.baza][t.jugador][2]};
        EXPECT_TRUE(JugadaLegal(t, jugada));
        ++comprobadas;
      }
      turnos.clear();
      if (!TuteCantado) {
        double tantos = 0, bazas = 0;
        int cantes = 130;
        for (int s = 1; s <= 4; ++s) tantos += Tantos[s][1];
        for (int b = 1; b <= NumeroBaza; ++b) bazas += TantosBaza[b];
        for (int palo = 1; palo <= 4; ++palo) {
          if (Cantado[palo] != 0) cantes += palo == PaloTriunfo ? 40 : 20;
        }
        EXPECT_EQ(tantos, cantes) << "mano " << NumeroMano;
        EXPECT_EQ(bazas, cantes) << "mano " << NumeroMano;
        EXPECT_EQ(NumCartas[GanadorUltimaBaza][1], 0) << "mano " << NumeroMano;
      }
      if (++manosJugadas >= conf.manos) PartidaEnCurso = false;
      return;
    }
    turnos.push_back(TurnoActual());
  };
  automatica::JuegaPartida(p);
  EXPECT_EQ(manosJugadas, conf.manos);
  EXPECT_GT(comprobadas, conf.manos * 10);
}

INSTANTIATE_TEST_SUITE_P(Asientos, ManosTute,
                         testing::Values(prueba::ManosDeBazas{2, false, 100, 11},
                                         prueba::ManosDeBazas{3, false, 70, 12},
                                         prueba::ManosDeBazas{4, false, 70, 13},
                                         prueba::ManosDeBazas{4, true, 70, 14}),
                         prueba::NombreManosDeBazas);

// ---------------------------------------------------------------- whole games
TEST_F(PartidaTute, PartidasEnterasHastaSuFinal) {
  struct Caso {
    int jugadores;
    bool parejas;
  };
  for (const Caso& caso : {Caso{4, true}, Caso{2, false}}) {
    SCOPED_TRACE(caso.jugadores);
    automatica::Partida p = Tute(caso.jugadores, caso.parejas, 2, 30 + caso.jugadores);
    p.respuestas["Histórico de partidas jugadas"] = BotonMensaje::Si;
    std::remove((mesa.carpeta() / NombreFicheroHistorico(kJuegoTute)).string().c_str());
    const automatica::Resultado r = automatica::JuegaPartida(p);
    ASSERT_TRUE(r.terminada);
    EXPECT_FALSE(PartidaEnCurso);
    // The end, then the history question.
    ASSERT_GE(r.mensajes.size(), 2u);
    EXPECT_EQ(r.mensajes[r.mensajes.size() - 2].titulo, "Final de Partida");
    const int g = GanadorPartida;
    EXPECT_EQ(ManosGanadas[g], 2);
    int manos = 0;
    for (int k = 1; k <= 4; ++k) manos += ManosGanadas[k];
    EXPECT_EQ(manos, NumeroMano);
    for (int h = 1; h <= NumeroMano; ++h) {
      int ganadores = 0;
      for (int s = 1; s <= 4; ++s) ganadores += RegistroManos[h].Gana[s][1];
      EXPECT_EQ(ganadores, 1) << "mano " << h;
      EXPECT_FALSE(RegistroManos[h].Nombre.empty()) << "mano " << h;
    }
    const auto historia = LeeHistorico(kJuegoTute);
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

TEST_F(PartidaTute, SalirEnLaTerceraManoYVolverAJugarla) {
  const automatica::Reanudacion r = automatica::SaleYReanuda(Tute(4, false, 3, 41), 3);
  ASSERT_TRUE(r.salido);
  EXPECT_FALSE(r.salida.terminada);
  EXPECT_EQ(r.salida.finesDelPrograma, 1);
  // The next run: the third hand again, with its starter and the two hands
  // before it as the file kept them.
  EXPECT_EQ(r.manoReanudada, 3);
  EXPECT_EQ(r.saleReanudada, r.saleAlSalir);
  EXPECT_EQ(r.reanudados, r.registros);
  // Played to its end, counting the two hands kept.
  ASSERT_TRUE(r.resultado.terminada);
  EXPECT_FALSE(PartidaEnCurso);
  ASSERT_GE(r.resultado.mensajes.size(), 2u);
  EXPECT_EQ(r.resultado.mensajes[r.resultado.mensajes.size() - 2].titulo, "Final de Partida");
  int antes = 0, despues = 0;
  for (int s = 1; s <= 4; ++s) {
    antes += r.ganadas[static_cast<std::size_t>(s - 1)];
    despues += ManosGanadas[s];
    EXPECT_GE(ManosGanadas[s], r.ganadas[static_cast<std::size_t>(s - 1)]);
  }
  EXPECT_EQ(antes, 2);
  EXPECT_EQ(despues, NumeroMano);
}

TEST_F(PartidaTute, ElAsientoDelUsuario) {
  // Seat 4 is the user's: its waits offer its cards; Continue leaves the card
  // to the computer; a card the rules refuse is not played.
  int esperasUsuario = 0;
  int rechazadas = 0;
  std::vector<Turno> turnos;
  automatica::Partida p = Tute(4, false, 2, 51);
  p.ajustes = [ajustes = p.ajustes] {
    ajustes();
    ControlJuego[4] = 2;
    PausaEntreJugadas = false;
  };
  p.enCadaEspera = [&] {
    if (!ManoEnCurso) {
      for (const auto& t : turnos) {
        EXPECT_TRUE(JugadaLegal(t, {Bazas[t.baza][4][1], Bazas[t.baza][4][2]}));
      }
      turnos.clear();
      return;
    }
    if (JugadorActual != 4) return;
    ++esperasUsuario;
    EXPECT_TRUE(EligiendoCartas);
    const Turno t = TurnoActual();
    turnos.push_back(t);
    if (!t.sale && NumOrdenEleccion < NumCartas[4][1]) {
      // A card outside the legal list, as if chosen: the driver plays a legal one.
      for (int k = 1; k <= NumCartas[4][1]; ++k) {
        bool legal = false;
        for (int e = 1; e <= NumOrdenEleccion; ++e) legal |= OrdenEleccion[e][2] == k;
        if (!legal) {
          CartaElegida = k;
          JugadaUsuario = true;
          EsperandoUsuario = false;
          ++rechazadas;
          break;
        }
      }
    }
  };
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_TRUE(r.terminada);
  EXPECT_FALSE(PartidaEnCurso);
  EXPECT_GE(esperasUsuario, 10);
  EXPECT_GT(rechazadas, 0);
}

TEST_F(PartidaTute, LaSugerenciaSeVaConLaCartaDelUsuario) {
  // Seat 4 is the user's, with the information window on; every wait leaves
  // the card to the computer. Two seats also offer the exchange hints.
  for (const char* estados : {"1111", "2121"}) {
    SCOPED_TRACE(estados);
    int mostradas = 0;
    automatica::Partida p;
    p.codigo = kJuegoTute;
    p.semilla = 52;
    p.ajustes = [estados] {
      for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = estados[s - 1] - '0';
        NivelJuego[s] = 25 * s;
      }
      NumJugadores = estados[0] == '1' ? 4 : 2;
      ModalidadJuego = 1;
      LimitePartida = 2;
      ControlJuego[4] = 2;
      VentanaInformacion = 1;
    };
    p.enCadaEspera = [&] { EXPECT_TRUE(prueba::SugerenciaEnLaEspera(SugerenciaTute, mostradas)); };
    const automatica::Resultado r = automatica::JuegaPartida(p);
    EXPECT_TRUE(r.terminada);
    EXPECT_GT(mostradas, 5);
  }
}

TEST_F(PartidaTute, AsientosQueNoCuadran) {
  // A settings file whose seats and count disagree, as the table finds it
  // when a hand starts.
  struct Caso {
    const char* estados;  // seats 1..4: 1 plays, 2 sits out
    int numJugadores;
    int jugadorMano;
    int jugadores;  // afterwards
    int sale;
  };
  const Caso casos[] = {
      {"1111", 3, 2, 4, 2},  // the count is that of the seats that play
      {"1212", 4, 2, 2, 3},  // the starter sits out: the next seat that plays
      {"2221", 2, 4, 4, 4},  // fewer than two: everybody plays
      {"1121", 3, 3, 3, 4},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.estados);
    CodigoJuego = kJuegoTute;
    ValoresPorDefectoJuego();
    PartidaEnCurso = false;
    GrabaConfiguracionJuego();
    IniciaJuego();
    for (int s = 1; s <= 4; ++s) EstadoJugador[s] = caso.estados[s - 1] - '0';
    NumJugadores = caso.numJugadores;
    JugadorMano = caso.jugadorMano;
    NumeroMano = 0;
    ModalidadJuego = 2;
    AjustaAsientosBazas();
    EXPECT_EQ(NumJugadores, caso.jugadores);
    EXPECT_EQ(JugadorMano, caso.sale);
    EXPECT_EQ(ModalidadJuego, caso.jugadores == 4 ? 2 : 1);
    EXPECT_EQ(CartasReparto, caso.jugadores == 2 ? 6 : caso.jugadores == 3 ? 12 : 10);
  }
}

}  // namespace
