// The headless runner on a small driver of its own: it reaches the end of a
// game, plays every wait, lets a step act as the user, replays a seed, and
// gives up on a driver that never ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Reloj.h"
#include "shell/Conductores.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Jugada.h"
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

}  // namespace
