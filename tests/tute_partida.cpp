// Whole hands and games of Tute played by the computer at every seat,
// headless and at full speed: after every turn each card is in exactly one
// place, every card played is one the rules allow, and a hand's points add
// up; games reach their end and their record; the user's hint leaves with
// the user's card.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "shell/Partida.h"
#include "state/Jugada.h"
#include "table/Botonera.h"
#include "table/Historico.h"
#include "tests/CarpetaPrueba.h"
#include "tests/ManoTute.h"
#include "tests/PartidaPrueba.h"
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

class PartidaTute : public prueba::PartidaPrueba {
 protected:
  void TearDown() override {
    *vivo_ = false;
    PartidaPrueba::TearDown();
  }

  // From now on, at every wait of the driver `enEspera` runs and then
  // Continue is pressed while the wait is still open.
  void Automatiza(std::function<void()> enEspera) {
    auto vivo = vivo_;
    paso_ = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> debil = paso_;
    *paso_ = [vivo, enEspera, debil] {
      if (!*vivo) return;
      if (EsperandoUsuario && PartidaEnCurso) {
        if (enEspera) enEspera();
        if (EsperandoUsuario && PartidaEnCurso) PulsaContinuar();
      }
      if (auto paso = debil.lock()) plataforma::Programa(0, *paso);
    };
    plataforma::Programa(0, *paso_);
  }

  // A new game of Tute with `jugadores` seats from seat 1, all automatic.
  void Empieza(int jugadores, bool parejas, int limite, std::uint64_t semilla,
               const std::function<void()>& ajusta = {}) {
    FicheroJuego(kJuegoTute, [&] {
      for (int p = 1; p <= 4; ++p) {
        EstadoJugador[p] = p <= jugadores ? 1 : 2;
        ControlJuego[p] = 1;
        NivelJuego[p] = 25 * p;
        CaracterJugador[p] = 1 + p % 3;
      }
      NumJugadores = jugadores;
      ModalidadJuego = parejas ? 2 : 1;
      LimitePartida = limite;
      PausaEntreJugadas = true;
      if (ajusta) ajusta();
    });
    CodigoJuego = kJuegoTute;
    IniciaJuego();
    plataforma::SiembraAleatorio(semilla);
    NuevaPartida();
  }

  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
  std::shared_ptr<std::function<void()>> paso_;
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
  Automatiza([&] {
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
        for (int p = 1; p <= 4; ++p) tantos += Tantos[p][1];
        for (int b = 1; b <= NumeroBaza; ++b) bazas += TantosBaza[b];
        for (int palo = 1; palo <= 4; ++palo) {
          if (Cantado[palo] != 0) cantes += palo == PaloTriunfo ? 40 : 20;
        }
        EXPECT_EQ(tantos, cantes);
        EXPECT_EQ(bazas, cantes);
        EXPECT_EQ(NumCartas[GanadorUltimaBaza][1], 0);
      }
      if (++manosJugadas >= conf.manos) PartidaEnCurso = false;
      return;
    }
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
    turnos.push_back(t);
  });
  Empieza(conf.jugadores, conf.parejas, 999, conf.semilla);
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
    avisos.clear();
    respuestas["Histórico de partidas jugadas"] = BotonMensaje::Si;
    std::remove(Ruta(NombreFicheroHistorico(kJuegoTute)).c_str());
    Automatiza({});
    Empieza(caso.jugadores, caso.parejas, 2, 30 + static_cast<std::uint64_t>(caso.jugadores));
    EXPECT_FALSE(PartidaEnCurso);
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos[avisos.size() - 2].titulo, "Final de Partida");
    const int g = GanadorPartida;
    EXPECT_EQ(ManosGanadas[g], 2);
    int manos = 0;
    for (int k = 1; k <= 4; ++k) manos += ManosGanadas[k];
    EXPECT_EQ(manos, NumeroMano);
    for (int h = 1; h <= NumeroMano; ++h) {
      int ganadores = 0;
      for (int p = 1; p <= 4; ++p) ganadores += RegistroManos[h].Gana[p][1];
      EXPECT_EQ(ganadores, 1) << "mano " << h;
      EXPECT_FALSE(RegistroManos[h].Nombre.empty());
    }
    const auto historia = LeeHistorico(kJuegoTute);
    ASSERT_EQ(historia.size(), 1u);
    EXPECT_EQ(historia[0].Modalidad, caso.parejas ? "2" : "1");
    EXPECT_EQ(std::stoi(historia[0].ValoresGanadores[1]), 2);
    const std::string ganador = caso.parejas ? Nombres[g] : Nombres[g];
    EXPECT_EQ(historia[0].Ganadores[1].substr(0, ganador.size()), ganador);
  }
}

TEST_F(PartidaTute, SalirEnLaTerceraManoYVolverAJugarla) {
  respuestas["Posponer la partida en curso"] = BotonMensaje::Si;
  int saleTercera = 0;
  bool salido = false;
  Automatiza([&] {
    if (!salido && NumeroMano == 3 && ManoEnCurso) {
      saleTercera = JugadorMano;
      salido = true;
      PulsaBoton(kBotonSalir);
    }
  });
  Empieza(4, false, 3, 41);
  ASSERT_TRUE(salido);
  EXPECT_FALSE(PartidaEnCurso);
  EXPECT_EQ(Lineas("fin del programa").size(), 1u);
  const auto ganadas = ManosGanadas;
  // The file keeps the texts in their columns, padded with blanks.
  const auto registro = [](int h, int p) {
    std::string t = RegistroManos[h].Texto1[p];
    t.erase(t.find_last_not_of(' ') + 1);
    return t + "/" + RegistroManos[h].Nombre;
  };
  const std::string registro1 = registro(1, 1);
  const std::string registro2 = registro(2, 2);

  // The next run: everything from the settings file.
  ManosGanadas = {};
  RegistroManos.assign(2001, RegistroMano{});
  NumeroMano = 0;
  JugadorMano = 0;
  int manoReanudada = 0;
  int saleReanudada = 0;
  Automatiza([&] {
    if (manoReanudada == 0) {
      manoReanudada = NumeroMano;
      saleReanudada = JugadorMano;
    }
  });
  IniciaJuego();
  EXPECT_EQ(manoReanudada, 3);
  EXPECT_EQ(saleReanudada, saleTercera);
  EXPECT_EQ(registro(1, 1), registro1);
  EXPECT_EQ(registro(2, 2), registro2);
  // Played to its end, counting the two hands kept.
  EXPECT_FALSE(PartidaEnCurso);
  EXPECT_EQ(avisos[avisos.size() - 2].titulo, "Final de Partida");
  int antes = 0, despues = 0;
  for (int p = 1; p <= 4; ++p) {
    antes += ganadas[p];
    despues += ManosGanadas[p];
    EXPECT_GE(ManosGanadas[p], ganadas[p]);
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
  Automatiza([&] {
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
    Turno t;
    t.baza = NumeroBaza;
    t.jugador = 4;
    t.sale = SaleBaza == 4;
    t.obligado = ObligacionesActivas;
    t.triunfo = PaloTriunfo;
    t.salida = {CartaBaza[SaleBaza][1], CartaBaza[SaleBaza][2]};
    for (int k = 1; k <= NumCartas[4][1]; ++k) {
      t.mano.push_back({Cartas[4][1][k][kCampoPalo], Cartas[4][1][k][kCampoNumero]});
    }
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
  });
  Empieza(4, false, 2, 51, [] {
    ControlJuego[4] = 2;
    PausaEntreJugadas = false;
  });
  EXPECT_GE(esperasUsuario, 10);
  EXPECT_GT(rechazadas, 0);
  EXPECT_FALSE(PartidaEnCurso);
}

TEST_F(PartidaTute, AsientosQueNoCuadran) {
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
    FicheroJuego(kJuegoTute);
    CodigoJuego = kJuegoTute;
    IniciaJuego();
    for (int p = 1; p <= 4; ++p) EstadoJugador[p] = caso.estados[p - 1] - '0';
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

// The user's hint through the shared headless runner.
class SugerenciaTute_ : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa_{prueba::CarpetaNuevaDePrueba()};
};

TEST_F(SugerenciaTute_, SeVaConLaCartaDelUsuario) {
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

}  // namespace
