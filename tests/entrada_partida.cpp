// A hand of Tute played through the table's input alone: dealt by dragging
// the grid's cards, the user's hand sorted from the options menu and then by
// a drag, and a card played by a click, with the driver waiting as the games
// do. It runs headless and, where there is one, on a virtual display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MesaEntrada.h"
#include "platform/Bucle.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Tablas.h"
#include "table/Continuar.h"
#include "table/Opciones.h"
#include "table/Reparto.h"

namespace {

using prueba::MesaEntrada;

class EntradaPartida_ : public MesaEntrada {
 protected:
  void SetUp() override {
    MesaEntrada::SetUp();
    LlenaTablasFijas();
    prueba::BarajaEspanola();
    prueba::PonImagenes();
    CodigoJuego = kJuegoTute;
    ASSERT_TRUE(PreparaBaraja());
    SistemaReparto = 2;
    ManoEnCurso = true;
    Cartas = {};
    NumCartas = {};
    EsperandoUsuario = false;
  }
  void TearDown() override {
    ReiniciaTablas();
    ReiniciaBaraja();
    MesaEntrada::TearDown();
  }

  // Slots of seat 4's cards of suit Oros, as the Tute card choice would list
  // the legal cards when Oros must be followed.
  static void ListaOros() {
    OrdenEleccion = {};
    NumOrdenEleccion = 0;
    for (int k = 1; k <= NumCartas[4][1]; ++k) {
      if (Cartas[4][1][k][kCampoPalo] == 1) OrdenEleccion[++NumOrdenEleccion][2] = k;
    }
  }

  // The first slot of seat 4 holding a card of the suit, or not of it.
  static int HuecoDePalo(int palo, bool delPalo) {
    for (int k = 1; k <= NumCartas[4][1]; ++k) {
      if ((Cartas[4][1][k][kCampoPalo] == palo) == delPalo) return k;
    }
    return 0;
  }
};

TEST_F(EntradaPartida_, RepartoOrdenYJugadaConElRaton) {
  // The deal: the user drags the grid's cards round the table, in deck order.
  std::vector<std::string> pasos;
  plataforma::Programa(0, [&pasos] {
    int siguiente = 0;
    for (int fila = 1; fila <= 4; ++fila) {
      for (int columna = 1; columna <= 12; ++columna) {
        if (!CartaEnRejilla[fila][columna]) continue;
        Lleva(fila, columna, siguiente % 4 + 1);
        ++siguiente;
      }
    }
    pasos.push_back("repartidas " + std::to_string(siguiente));
  });
  RepartirCartas();
  ASSERT_EQ(pasos, std::vector<std::string>{"repartidas 40"});
  EXPECT_FALSE(RepartoManual);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(NumCartas[p][1], CartasReparto);
  EXPECT_TRUE(prueba::BarajaCompleta());

  // The user's turn under the obligation to follow Oros.
  ProcedimientosDePrueba(kJuegoTute);
  ProcedimientosDe(kJuegoTute).EligeCarta = [this] {
    llamadas.push_back("EligeCarta");
    ListaOros();
  };
  JugadorActual = 4;
  ControlJuego[4] = 2;
  EligiendoCartas = true;
  ObligacionesActivas = true;
  SaleBaza = 1;
  ListaOros();
  ASSERT_GT(NumOrdenEleccion, 0);
  int oros = 0;
  plataforma::Programa(0, [&oros] {
    // Sorted from the menu: Oros first, the strongest first.
    const Punto carta = EnCarta(4, 2);
    Clic(carta.x, carta.y, plataforma::kBotonDerecho);
    const plataforma::Control& menu = mesa().Pic_SelOpciones;
    Clic(menu.x() + 40, menu.y() + 25);
    // Manual ordering on, and the first card dragged after the third.
    Clic(carta.x, carta.y, plataforma::kBotonDerecho);
    Clic(menu.x() + 40, menu.y() + 10);
    const Punto primera = EnCarta(4, 1);
    const Punto tercera = EnCarta(4, 3);
    Mueve(primera.x, primera.y);
    Pulsa(primera.x, primera.y);
    Mueve(tercera.x + 2, tercera.y + 16);
    Suelta(tercera.x + 2, tercera.y + 16);
    // Ordering off by a click outside the seats, then a card that may not
    // be played, and one that may.
    Clic(CentroMesaX, CentroMesaY - 120);
    const int ajena = HuecoDePalo(1, false);
    const Punto noJugable = EnCarta(4, ajena);
    Clic(noJugable.x, noJugable.y);
    oros = HuecoDePalo(1, true);
    const Punto jugable = EnCarta(4, oros);
    Clic(jugable.x, jugable.y);
  });
  const std::vector<int> antes = [] {
    std::vector<int> v;
    for (int k = 1; k <= NumCartas[4][1]; ++k) v.push_back(Cartas[4][1][k][kCampoPalo]);
    return v;
  }();
  ASSERT_TRUE(EsperaJugadaUsuario());
  EXPECT_EQ(llamadas, (std::vector<std::string>{"EligeCarta", "EligeCarta"}));
  EXPECT_FALSE(OrdenManual);
  EXPECT_TRUE(JugadaUsuario);
  ASSERT_NE(oros, 0);
  EXPECT_EQ(CartaElegida, oros);
  EXPECT_EQ(Cartas[4][1][CartaElegida][kCampoPalo], 1);
  // The sort put the Oros first; the drag moved the first card two places on.
  int primeros = 0;
  for (int palo : antes) primeros += palo == 1 ? 1 : 0;
  ASSERT_GE(primeros, 2);
  EXPECT_EQ(Cartas[4][1][1][kCampoPalo], 1);
  EXPECT_EQ(Cartas[4][1][3][kCampoPalo], 1);
  EXPECT_TRUE(prueba::BarajaCompleta());
}

}  // namespace
