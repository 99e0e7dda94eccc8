// The mechanics of a trick of Tute and Brisca: its winner and points, the
// strength of a card in it, the drawing from the talon and the exchange of
// the trump card.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "table/Reparto.h"
#include "tests/ManoTute.h"
#include "tricks/Bazas.h"

namespace {

using prueba::DaMano;
using prueba::ManoDe;
using prueba::PonEnBaza;

class Bazas : public prueba::MesaTute {};

struct CasoBaza {
  const char* cartas;  // from seat 1, which leads
  int ganador;
  int tantos;
};

TEST_F(Bazas, ElGanadorYLosTantosDeUnaBaza) {
  const CasoBaza casos[] = {
      {"3C AC 2O RE", 3, 25},  // a trump beats the suit led
      {"4O SO", 2, 2},         // trumps led: the higher trump
      {"2C AE 3B RE", 1, 25},  // nobody follows or trumps: the leader
      {"2C 4E 5B 6E", 1, 0},   // no points, still a winner
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.cartas);
    std::istringstream lector(caso.cartas);
    std::vector<std::string> cartas;
    for (std::string c; lector >> c;) cartas.push_back(c);
    PreparaTute(static_cast<int>(cartas.size()));
    PaloTriunfo = 1;
    CartaBaza = {};
    PaloSalida = 0;
    SaleBaza = 1;
    for (std::size_t i = 0; i < cartas.size(); ++i) PonEnBaza(static_cast<int>(i) + 1, cartas[i]);
    DeterminaGanadorBaza();
    EXPECT_EQ(GanadorUltimaBaza, caso.ganador);
    EXPECT_EQ(TantosBazaActual, caso.tantos);
  }
}

TEST_F(Bazas, ElQueSaleNoTieneQueSerElAsientoUno) {
  PreparaTute(4);
  PaloTriunfo = 4;
  SaleBaza = 3;
  PonEnBaza(3, "5E");
  PonEnBaza(4, "AC");
  PonEnBaza(1, "RE");
  PonEnBaza(2, "2B");
  DeterminaGanadorBaza();
  EXPECT_EQ(GanadorUltimaBaza, 2);
  EXPECT_EQ(TantosBazaActual, 15);
}

TEST_F(Bazas, FuerzaDeUnaCartaEnLaBaza) {
  PreparaTute(2);
  PaloTriunfo = 1;
  PaloSalida = 1;
  EXPECT_EQ(ValorCartaBaza(1, 10), 26);  // a trump when trumps are led: + 20 only
  PaloSalida = 2;
  EXPECT_EQ(ValorCartaBaza(2, 1), 20);
  EXPECT_EQ(ValorCartaBaza(3, 1), 10);
  EXPECT_EQ(ValorCartaBaza(1, 2), 21);
}

TEST_F(Bazas, CuentaLasCartasDeUnPalo) {
  PreparaTute(2);
  DaMano(1, "AO 3O RC");
  EXPECT_EQ(CuentaCartasPalo(1, 1), 2);
  EXPECT_EQ(CuentaCartasPalo(1, 3), 0);
  EXPECT_EQ(CuentaCartasPalo(2, 1), 0);
}

// Two seats at the talon's last card: the stock's last position holds it.
class Robo : public Bazas {
 protected:
  void PreparaRobo(const std::string& muestra) {
    PreparaTute(2);
    CartasMazo = TotalCartas;
    const NaipeBaza m = prueba::NaipeTute(muestra);
    PaloTriunfo = m.palo;
    NumeroMuestra = m.numero;
    Mazo[TotalCartas - 1][1] = 2;
    Mazo[TotalCartas - 1][2] = 4;  // the talon's last card: 4 of Copas
    SiguienteCarta = TotalCartas - 1;
    CartasRestantes = 1;
    DaMano(1, "AO 3O RC CC 5E");
    DaMano(2, "2B 4B 5B 6B 7O");
  }
};

TEST_F(Robo, ElGanadorRobaLaUltimaYElOtroLaMuestra) {
  PreparaRobo("AB");
  GanadorUltimaBaza = 2;
  RobanCartas();
  EXPECT_EQ(ManoDe(2), "2B 4B 5B 6B 7O 4C");
  EXPECT_EQ(ManoDe(1), "AO 3O RC CC 5E AB");
  EXPECT_EQ(CartasRestantes, 0);
  EXPECT_EQ(JugadorActual, 2);
  // With the talon and the trump card gone, a further draw only names the winner.
  GanadorUltimaBaza = 1;
  RobanCartas();
  EXPECT_EQ(JugadorActual, 1);
  EXPECT_EQ(NumCartas[1][1], 6);
}

TEST_F(Robo, ElSieteCambiadoLoRecibeQuienRobaElUltimo) {
  PreparaRobo("AB");
  DaMano(2, "2B 7B 5B 6B 7O");
  JugadorActual = 2;
  NumeroCambio = 7;
  CambiaSieteTriunfo();
  EXPECT_EQ(ManoDe(2), "2B AB 5B 6B 7O");
  EXPECT_EQ(PaloTriunfo, 4);
  EXPECT_EQ(NumeroMuestra, 7);
  EXPECT_EQ(NumeroCambio, 0);
  GanadorUltimaBaza = 2;
  RobanCartas();
  EXPECT_EQ(ManoDe(1), "AO 3O RC CC 5E 7B");
}

TEST_F(Robo, SinElTriunfoPedidoNoHayCambio) {
  PreparaRobo("AB");
  JugadorActual = 1;
  NumeroCambio = 7;
  CambiaSieteTriunfo();
  EXPECT_EQ(ManoDe(1), "AO 3O RC CC 5E");
  EXPECT_EQ(NumeroMuestra, 1);
}

}  // namespace
