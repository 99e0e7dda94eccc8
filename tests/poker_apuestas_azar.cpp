// The Póker bet decision over many random turns: every answer is a fold, a
// check or an amount within the limits, the same turn always gets the same
// answer, and nothing but the decision's own outputs is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "betting/ReglasApuesta.h"
#include "platform/Reloj.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Fichas.h"
#include "tests/JugadorPokerPrueba.h"
#include "tests/MesaPokerAzar.h"

namespace {

// Everything the decision may read, and so must leave as it was.
struct Leido {
  decltype(Cartas) cartas;
  decltype(NumCartas) numCartas;
  decltype(Fichas) fichas;
  decltype(Apuestas) apuestas;
  decltype(NivelJuego) nivel;
  decltype(CaracterJugador) caracter;
  decltype(JugadaSupuestaMin) supuestaMin;
  decltype(JugadaSupuestaMax) supuestaMax;
  decltype(MarcaDescarte) marcas;
  decltype(CartasOrdenadas) ordenadas;
  int cartasJugada;
  std::int32_t numeroOrden;
  int fase, maxima, ley, aIgualar, jugador, apuestaEnCurso;
  float azar;
  bool tutor;

  static Leido Toma() {
    return {Cartas,
            NumCartas,
            Fichas,
            Apuestas,
            NivelJuego,
            CaracterJugador,
            JugadaSupuestaMin,
            JugadaSupuestaMax,
            MarcaDescarte,
            CartasOrdenadas,
            CartasJugada,
            NumeroOrden,
            Fase,
            ApuestaMaxima,
            LeyApertura,
            ApuestaAIgualar,
            JugadorActual,
            ApuestaEnCurso,
            Azar,
            ModoTutor};
  }
  bool operator==(const Leido&) const = default;
};

class ApuestaPokerAzar : public JugadorPokerPrueba {};

TEST_F(ApuestaPokerAzar, RespuestaDentroDeLosLimitesYSiempreLaMisma) {
  constexpr int kTurnos = 100000;
  plataforma::SiembraAleatorio(1);
  const float primeraSinSembrar = plataforma::Aleatorio();
  for (int turno = 0; turno < kTurnos; ++turno) {
    plataforma::SiembraAleatorio(static_cast<std::uint64_t>(turno) + 1000);
    const MesaPoker mesa = MesaPokerAzar(2 + turno % 3, true);
    ReiniciaEstado();
    PonMesaPoker(mesa);
    const std::string traza = "turno " + std::to_string(turno);

    DecideDescartePoker();
    const Leido antes = Leido::Toma();
    plataforma::SiembraAleatorio(1);
    ApuestaDecidida = -7;
    DecideApuestaPoker();
    const int decidida = ApuestaDecidida;
    const int margen = MargenApuesta;
    ASSERT_TRUE(Leido::Toma() == antes) << traza;
    ASSERT_EQ(plataforma::Aleatorio(), primeraSinSembrar) << traza << ": drew a number";
    DecideApuestaPoker();
    ASSERT_EQ(ApuestaDecidida, decidida) << traza;
    ASSERT_EQ(MargenApuesta, margen) << traza;

    // A fold, a check or a bet within every limit.
    const int p = mesa.jugador;
    const int enRonda = Apuestas[p][1][Fase];
    const int total = ApuestaTotal(p, 1);
    ASSERT_GE(decidida, -1) << traza;
    if (decidida == -1) {
      ASSERT_NE(ApuestaAIgualar, 0) << traza << ": a fold with nothing to match";
    }
    if (decidida <= 0) continue;
    ASSERT_LE(decidida, margen) << traza;
    ASSERT_LE(decidida, ApuestaMaxima - total) << traza;
    ASSERT_LE(decidida, ValorFichas(p)) << traza;
    int alcance = 0;
    for (int q = 1; q <= 4; ++q) {
      if (q != p && NumCartas[q][1] > 0) {
        alcance = std::max(alcance, ApuestaTotal(q, 1) + ValorFichas(q));
      }
    }
    ASSERT_LE(total + decidida, alcance) << traza;
    if (TodosConSuResto()) {
      ASSERT_LE(enRonda + decidida, ApuestaAIgualar) << traza;
    }
    ASSERT_TRUE(CumpleLeyApertura()) << traza;
  }
}

// The limits alone never turn a fold or a check into a bet, nor a bet into
// a fold.
TEST_F(ApuestaPokerAzar, LosLimitesNoConviertenPasarNiRetirarseEnApostar) {
  plataforma::SiembraAleatorio(77);
  for (int turno = 0; turno < 20000; ++turno) {
    const MesaPoker mesa = MesaPokerAzar(2 + turno % 3, true);
    ReiniciaEstado();
    PonMesaPoker(mesa);
    MargenApuesta = AzarHasta(3) == 0 ? -AzarHasta(20) : AzarHasta(500);
    const std::string traza = "turno " + std::to_string(turno);
    EXPECT_EQ(LimitaApuestaPoker(0), 0) << traza;
    EXPECT_LE(LimitaApuestaPoker(-1), 0) << traza;
    EXPECT_GE(LimitaApuestaPoker(-1), -1) << traza;
    EXPECT_GE(LimitaApuestaPoker(1 + AzarHasta(1000)), 0) << traza;
  }
}

}  // namespace
