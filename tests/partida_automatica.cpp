// The headless runner on a small driver of its own: it reaches the end of a
// game, plays every wait, lets a step act as the user, replays a seed, gives
// up on a driver that never ends, and stops and reports one that goes on
// without playing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "shell/Conductores.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Continuar.h"
#include "table/Historico.h"
#include "table/Reparto.h"
#include "tests/CarpetaPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

// A driver of `jugadas` plays, each a card dealt from a shuffled stock and a
// wait, then the end of the game; with jugadas < 0 it never ends.
void ConductorDePrueba(int codigo, int jugadas, std::vector<std::string>& visto) {
  PonConductor(codigo, [jugadas, &visto] {
    MezclaBaraja();
    for (int j = 1; jugadas < 0 || j <= jugadas; ++j) {
      NumeroMano = j;
      visto.push_back(std::to_string(Mazo[SiguienteCarta + j][1]) + "/" +
                      std::to_string(Mazo[SiguienteCarta + j][2]));
      if (!EsperaJugadaUsuario()) return;
    }
    GanadorPartida = 1;
    FinalPartida();
  });
}

class PartidaAutomatica_ : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa{prueba::CarpetaNuevaDePrueba()};
};

TEST_F(PartidaAutomatica_, JuegaHastaElFinalPasandoPorCadaEspera) {
  std::vector<std::string> visto;
  ConductorDePrueba(kJuegoTute, 5, visto);
  int pasos = 0;
  automatica::Partida p;
  p.codigo = kJuegoTute;
  p.semilla = 7;
  p.enCadaEspera = [&] {
    ++pasos;
    EXPECT_TRUE(EsperandoUsuario);
  };
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_TRUE(r.terminada);
  EXPECT_FALSE(r.abandonada);
  EXPECT_EQ(r.esperas, 5);
  EXPECT_EQ(pasos, 5);
  EXPECT_EQ(r.manos, 5);
  EXPECT_FALSE(PartidaEnCurso);
  // The history question is answered No: the file stays empty.
  EXPECT_TRUE(LeeHistorico(kJuegoTute).empty());
}

TEST_F(PartidaAutomatica_, UnaSemillaRepiteLaPartidaYOtraNo) {
  std::vector<std::string> a, b, c;
  automatica::Partida p;
  p.codigo = kJuegoTute;
  p.semilla = 11;
  ConductorDePrueba(kJuegoTute, 6, a);
  automatica::JuegaPartida(p);
  ConductorDePrueba(kJuegoTute, 6, b);
  automatica::JuegaPartida(p);
  p.semilla = 12;
  ConductorDePrueba(kJuegoTute, 6, c);
  automatica::JuegaPartida(p);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(PartidaAutomatica_, UnPasoQueCierraLaEsperaNoPulsaContinuar) {
  std::vector<std::string> visto;
  ConductorDePrueba(kJuegoBrisca, 3, visto);
  automatica::Partida p;
  p.codigo = kJuegoBrisca;
  p.enCadaEspera = [] { OcultaBotonContinuar(); };
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_TRUE(r.terminada);
  EXPECT_EQ(r.esperas, 3);
}

TEST_F(PartidaAutomatica_, UnConductorSinFinSeAbandona) {
  std::vector<std::string> visto;
  ConductorDePrueba(kJuegoCinquillo, -1, visto);
  automatica::Partida p;
  p.codigo = kJuegoCinquillo;
  p.maxEsperas = 50;
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_FALSE(r.terminada);
  EXPECT_TRUE(r.abandonada);
  EXPECT_EQ(r.esperas, 51);
}

TEST_F(PartidaAutomatica_, LasRespuestasSeDanPorTitulo) {
  std::vector<std::string> visto;
  ConductorDePrueba(kJuegoTute, 1, visto);
  automatica::Partida p;
  p.codigo = kJuegoTute;
  p.respuestas["Histórico de partidas jugadas"] = BotonMensaje::Si;
  const automatica::Resultado r = automatica::JuegaPartida(p);
  ASSERT_TRUE(r.terminada);
  EXPECT_EQ(LeeHistorico(kJuegoTute).size(), 1u);
  ASSERT_GE(r.mensajes.size(), 2u);
  EXPECT_EQ(r.mensajes.back().texto, "¿Se actualiza el Histórico de partidas?");
}

// The watchdog, on drivers that turn without playing: the reports it makes
// are kept here instead of failing the test.
class Vigilancia : public PartidaAutomatica_ {
 protected:
  void SetUp() override {
    anterior_ = automatica::PonAvisoDeAtasco(
        [this](const std::string& informe) { avisos.push_back(informe); });
  }
  void TearDown() override { automatica::PonAvisoDeAtasco(anterior_); }

  std::vector<std::string> avisos;

 private:
  automatica::AvisoDeAtasco anterior_;
};

TEST_F(Vigilancia, UnaRondaEnQueNadiePuedeJugarSePara) {
  // Every seat passes for ever, as in a Cinquillo hand whose cards can never
  // be laid: the driver handles events at every turn and never waits.
  PonConductor(kJuegoCinquillo, [] {
    NumeroMano = 1;
    ManoEnCurso = true;
    NumCartas[2][1] = 7;
    while (PartidaEnCurso) {
      JugadorSiguiente(JugadorActual);
      plataforma::ProcesaEventosPendientes();
    }
  });
  automatica::Partida p;
  p.codigo = kJuegoCinquillo;
  p.semilla = 4242;
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_TRUE(r.atascada);
  EXPECT_FALSE(r.terminada);
  EXPECT_FALSE(PartidaEnCurso);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0], r.atasco);
  EXPECT_EQ(r.atasco.find("La partida de Cinquillo (codigo 70, semilla 4242) no avanza: " +
                          std::to_string(automatica::kPasosSinProgreso) + " pasos seguidos"),
            0u)
      << r.atasco;
  // The table as it was stopped, after the report's two lines.
  EXPECT_NE(r.atasco.find("La mesa al pararla:\n" + automatica::VolcadoMesa()), std::string::npos)
      << r.atasco;
  EXPECT_NE(r.atasco.find("juego 70 mano 1 "), std::string::npos);
}

TEST_F(Vigilancia, EsperasQueNoLlevanANadaSeParan) {
  // A driver that waits again and again with nothing played in between is
  // stopped long before the runner's own count of waits gives up.
  PonConductor(kJuegoBrisca, [] {
    while (EsperaJugadaUsuario()) {
    }
  });
  automatica::Partida p;
  p.codigo = kJuegoBrisca;
  p.semilla = 8;
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_TRUE(r.atascada);
  EXPECT_FALSE(r.abandonada);
  EXPECT_LE(r.esperas, automatica::kPasosSinProgreso);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(r.atasco.find("La partida de Brisca (codigo 58, semilla 8) no avanza"), 0u);
}

TEST_F(Vigilancia, UnaCartaUnaFichaOUnaManoVuelvenAEmpezarLaCuenta) {
  // Stretches without progress, each a little shorter than the bound and all
  // together far longer, broken by a card drawn, a chip staked, a hand
  // ended...: the game goes on to its end.
  const std::vector<std::function<void()>> avances = {
      [] { --CartasRestantes; }, [] { Apuestas[3][1][2] += 5; }, [] { ManoEnCurso = !ManoEnCurso; },
      [] { ++Fichas[0][6]; },    [] { ++NumCartas[1][1]; },      [] { ++NumeroMano; },
  };
  PonConductor(kJuegoTute, [&avances] {
    ++NumeroMano;
    for (const auto& avance : avances) {
      for (int k = 1; k < automatica::kPasosSinProgreso - 10; ++k) {
        plataforma::ProcesaEventosPendientes();
        if (!PartidaEnCurso) return;
      }
      avance();
    }
    GanadorPartida = 1;
    FinalPartida();
  });
  automatica::Partida p;
  p.codigo = kJuegoTute;
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_TRUE(r.terminada);
  EXPECT_FALSE(r.atascada);
  EXPECT_TRUE(avisos.empty());
}

}  // namespace
