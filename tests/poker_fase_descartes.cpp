// The Póker draw with a scripted user at seat 4: his marks and "Servido"
// decide what he changes, Continue without a mark lets the computer choose,
// and each count of changed cards tells the others what he may hold.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "betting/JuegaDescartes.h"
#include "betting/JuegaPoker.h"
#include "betting/JugadorPoker.h"
#include "state/Baraja.h"
#include "tests/PokerGuionado.h"

namespace {

using prueba::PokerGuionado;

const std::array<std::string, 5> kManos = {"", "A1 A2 A3 K4 K1", "K2 K3 Q1 Q2 J1", "21 32 43 54 74",
                                           "91 92 T3 T4 84"};

class Descartes_ : public PokerGuionado {
 protected:
  // The draw from a fresh stock, seats 1..3 left to the computer.
  void Descarta(std::vector<std::string> deCuatro) {
    Mano(kManos, {0, 100, 100, 100, 100});
    // The shuffle draws its own numbers; the turns keep the fixed one.
    plataforma::PonAleatorioDePrueba({});
    plataforma::SiembraAleatorio(3);
    MezclaBaraja();
    AzarFijo(0.1F);
    // The stock without the cards already in the hands.
    int queda = SiguienteCarta;
    for (int i = SiguienteCarta; i < SiguienteCarta + CartasRestantes; ++i) {
      bool enMano = false;
      for (int p = 1; p <= 4; ++p) {
        for (int k = 1; k <= 5; ++k) {
          enMano = enMano || (Cartas[p][1][k][1] == Mazo[i][1] && Cartas[p][1][k][2] == Mazo[i][2]);
        }
      }
      if (enMano) continue;
      Mazo[queda][1] = Mazo[i][1];
      Mazo[queda][2] = Mazo[i][2];
      ++queda;
    }
    CartasRestantes = queda - SiguienteCarta;
    Fase = 4;
    CuentaJugadoresEnMano();
    guion = {"c", "c", "c"};
    for (auto& paso : deCuatro) guion.push_back(paso);
    ASSERT_TRUE(JuegaDescartes());
    EXPECT_TRUE(guion.empty());
  }

  // Seat 4's cards as text, in slot order.
  static std::string CartasDeCuatro() {
    std::string texto;
    for (int k = 1; k <= NumCartas[4][1]; ++k) {
      texto += (k > 1 ? " " : "") + TextoDeNaipe(Cartas[4][1][k][1], Cartas[4][1][k][2]);
    }
    return texto;
  }
};

TEST_F(Descartes_, LasMarcasDelUsuarioYServidoDecidenLoQueCambia) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> guion;
    const char* texto;
    const char* conservadas;  // the first cards of seat 4 afterwards
  };
  const Caso casos[] = {
      {"Continuar sin marcar: cambia lo que elige el ordenador",
       {"c"},
       "Descarto 1 carta",
       "91 92 T3 T4"},
      {"una carta pulsada dos veces vuelve a quedarse",
       {"m1", "m1", "c"},
       "No quiero cartas",
       "91 92 T3 T4 84"},
      {"Servido tras marcar dos cartas las cambia",
       {"m1", "m2", "s"},
       "Descarto 2 cartas",
       "T3 T4 84"},
      {"Servido sin marcar no cambia nada", {"s"}, "No quiero cartas", "91 92 T3 T4 84"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Descarta(c.guion);
    EXPECT_EQ(TextoMano[4][1], c.texto);
    EXPECT_EQ(NumCartas[4][1], 5);
    EXPECT_EQ(CartasDeCuatro().substr(0, std::string(c.conservadas).size()), c.conservadas);
    for (int k = 1; k <= 5; ++k) EXPECT_NE(Cartas[4][1][k][kCampoMarca], 1) << "carta " << k;
    EXPECT_FALSE(EligiendoCartas);
  }
}

TEST_F(Descartes_, AlFinalElMazoYLosDescartesSonUnSoloMonton) {
  Descarta({"m1", "m2", "m5", "c"});
  int enManos = 0;
  for (int p = 1; p <= 4; ++p) enManos += NumCartas[p][1];
  EXPECT_EQ(enManos + NumDescartes, TotalCartas);
  EXPECT_EQ(JugadaSupuestaMin[4], JugPareja);
  EXPECT_EQ(JugadaSupuestaMax[4], JugTrio);
}

class RangoSupuesto_ : public PruebaPoker<> {};

TEST_F(RangoSupuesto_, SigueLosNombresAunqueLaBarajaCortaCambieLosCodigos) {
  struct Caso {
    int cambiadas;
    const char* minima;
    const char* maxima;
  };
  const Caso casos[] = {
      {0, "Figuras", "Figuras"}, {1, "Proyecto Escalera", "Escalera"}, {2, "Trio", "Póker"},
      {3, "Pareja", "Trio"},     {4, "Carta mayor", "Pareja"},
  };
  // The short decks pad some names.
  auto nombre = [](int codigo) {
    std::string n = NombreJugada[codigo];
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
  };
  for (int cartas : {52, 36}) {
    PreparaBarajaPoker(cartas, 0);
    for (const Caso& c : casos) {
      const JugadaSupuesta s = RangoSupuesto(c.cambiadas);
      EXPECT_EQ(nombre(s.minima), c.minima) << cartas << " cartas, " << c.cambiadas;
      EXPECT_EQ(nombre(s.maxima), c.maxima) << cartas << " cartas, " << c.cambiadas;
    }
    EXPECT_EQ(RangoSupuesto(5).minima, 0);
    EXPECT_EQ(RangoSupuesto(5).maxima, 0);
  }
}

}  // namespace
