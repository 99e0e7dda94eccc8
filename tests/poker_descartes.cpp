// The Póker discard choice: the combination each hand is played for by level
// and character, the marks that keep it, and the same choice checked against
// the layout of the combination over a large sample of hands.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "platform/Reloj.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "tests/JugadorPokerPrueba.h"

namespace {

constexpr int kJugador = 3;

class DescartePoker : public JugadorPokerPrueba {
 protected:
  // The marks of slots 1..5 as a text of 0 and 1.
  static std::string Marcas() {
    std::string texto;
    for (int slot = 1; slot <= 5; ++slot) texto += static_cast<char>('0' + MarcaDescarte[slot]);
    return texto;
  }
};

struct CasoDescarte {
  const char* mano;
  int nivel;
  int caracter;
  int comodines;
  int cartas;  // the deck without its jokers
  const char* marcas;
};

TEST_F(DescartePoker, MarcasPorJugadaNivelYCaracter) {
  const CasoDescarte casos[] = {
      // A Trio is never broken, in the full deck and in a short one.
      {"71 72 73 K1 24", 0, kConservador, 0, 52, "00011"},
      {"71 72 73 K1 24", 100, kAgresivo, 0, 52, "00011"},
      {"71 72 73 K1 Q4", 50, kMedio, 0, 40, "00011"},
      // A Color holding an open straight-flush draw: only Medio plays the draw.
      {"51 61 71 81 K1", 100, kConservador, 0, 52, "00000"},
      {"51 61 71 81 K1", 0, kMedio, 0, 52, "00001"},
      {"51 61 71 81 K1", 100, kAgresivo, 0, 52, "00000"},
      // Figuras with two pairs: Medio keeps both pairs, Agresivo the better one.
      {"A1 A2 K3 K4 Q1", 100, kConservador, 0, 52, "00000"},
      {"A1 A2 K3 K4 Q1", 100, kMedio, 0, 52, "00001"},
      {"A1 A2 K3 K4 Q1", 100, kAgresivo, 0, 52, "00111"},
      // Doble Pareja: Agresivo breaks it for three suited cards in a row.
      {"51 53 61 62 71", 100, kMedio, 0, 52, "00001"},
      {"51 53 61 62 71", 100, kAgresivo, 0, 52, "01010"},
      // Carta mayor with a Rey: kept by Conservador and Medio, not by Agresivo.
      {"K1 92 73 44 21", 100, kConservador, 0, 52, "01111"},
      {"K1 92 73 44 21", 100, kMedio, 0, 52, "01111"},
      {"K1 92 73 44 21", 100, kAgresivo, 0, 52, "11111"},
      {"Q1 92 73 44 21", 0, kConservador, 0, 52, "01111"},
      {"Q1 92 73 44 21", 0, kMedio, 0, 52, "11111"},
      {"A1 92 73 44 K1", 0, kAgresivo, 0, 52, "01111"},
      // A pair of Ases made with a joker stays a pair; a pair of Cincos made
      // with a joker is a high card above level 59. The second joker goes.
      {"A1 *1 72 43 94", 59, kConservador, 1, 52, "00111"},
      {"A1 *1 72 43 94", 60, kConservador, 1, 52, "00111"},
      {"51 *1 *2 32 23", 59, kConservador, 2, 52, "00111"},
      {"51 *1 *2 32 23", 60, kConservador, 2, 52, "10111"},
      {"51 *1 *2 32 23", 59, kMedio, 2, 52, "00111"},
      {"51 *1 *2 32 23", 60, kMedio, 2, 52, "10111"},
      {"51 *1 *2 32 23", 59, kAgresivo, 2, 52, "00111"},
      {"51 *1 *2 32 23", 60, kAgresivo, 2, 52, "10111"},
      // Two jokers in a Póker: the one in the lower slot is kept.
      {"*2 71 72 73 *1", 0, kMedio, 2, 52, "00001"},
      // A Carta mayor whose only draw is a gutshot straight-flush draw.
      {"51 61 81 91 K2", 24, kAgresivo, 0, 52, "11111"},
      {"51 61 81 91 K2", 25, kAgresivo, 0, 52, "00001"},
      {"51 61 81 91 K2", 24, kMedio, 0, 52, "11110"},
      {"51 61 81 91 K2", 25, kMedio, 0, 52, "00001"},
      {"51 61 81 91 K2", 100, kConservador, 0, 52, "11110"},
      // Gate 49/50: a pair holding an open straight-flush draw.
      {"51 61 71 81 52", 49, kConservador, 0, 52, "01110"},
      {"51 61 71 81 52", 50, kConservador, 0, 52, "01110"},
      {"51 61 71 81 52", 49, kMedio, 0, 52, "01110"},
      {"51 61 71 81 52", 50, kMedio, 0, 52, "00001"},
      {"51 61 71 81 52", 49, kAgresivo, 0, 52, "01110"},
      {"51 61 71 81 52", 50, kAgresivo, 0, 52, "00001"},
      // Gate 49/50: a Carta mayor holding an open straight draw.
      {"K1 Q2 J3 T4 32", 49, kConservador, 0, 52, "01111"},
      {"K1 Q2 J3 T4 32", 50, kConservador, 0, 52, "01111"},
      {"K1 Q2 J3 T4 32", 49, kMedio, 0, 52, "01111"},
      {"K1 Q2 J3 T4 32", 50, kMedio, 0, 52, "00001"},
      {"K1 Q2 J3 T4 32", 49, kAgresivo, 0, 52, "11111"},
      {"K1 Q2 J3 T4 32", 50, kAgresivo, 0, 52, "00001"},
      // Gate 59/60: a Carta mayor holding a flush draw.
      {"21 51 81 J1 K2", 59, kConservador, 0, 52, "11110"},
      {"21 51 81 J1 K2", 60, kConservador, 0, 52, "11110"},
      {"21 51 81 J1 K2", 59, kMedio, 0, 52, "11110"},
      {"21 51 81 J1 K2", 60, kMedio, 0, 52, "00001"},
      {"21 51 81 J1 K2", 59, kAgresivo, 0, 52, "11111"},
      {"21 51 81 J1 K2", 60, kAgresivo, 0, 52, "00001"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.mano) + " nivel " + std::to_string(c.nivel) + " caracter " +
                 std::to_string(c.caracter));
    PreparaBarajaPoker(c.cartas, c.comodines);
    Sienta(kJugador, c.mano, c.nivel, c.caracter);
    JugadorActual = kJugador;
    MarcaDescarte = {1, 1, 1, 1, 1, 1};
    DecideDescartePoker();
    EXPECT_EQ(Marcas(), c.marcas);
    EXPECT_EQ(NumeroOrden, HallaNroOrden(MejorJugada[kJugador], kJugador));
  }
}

TEST_F(DescartePoker, ElTutorDecideANivel100YDevuelveElNivel) {
  PreparaBarajaPoker(52, 0);
  Sienta(kJugador, "51 61 71 81 52", 10, kMedio);
  JugadorActual = kJugador;
  ModoTutor = true;
  DecideDescartePoker();
  EXPECT_EQ(Marcas(), "00001");  // the draw of level 100, not the pair of level 10
  EXPECT_EQ(NivelJuego[kJugador], 10);
}

TEST_F(DescartePoker, SoloCambiaLasMarcasYNoDependeDelAzar) {
  PreparaBarajaPoker(52, 1);
  Sienta(kJugador, "K1 Q2 J3 T4 *1", 100, kAgresivo);
  JugadorActual = kJugador;
  const auto cartas = Cartas;
  Azar = 0.1f;
  DecideDescartePoker();
  const auto primeras = MarcaDescarte;
  Azar = 0.9f;
  DecideDescartePoker();
  EXPECT_EQ(MarcaDescarte, primeras);
  EXPECT_EQ(Cartas, cartas);
  EXPECT_EQ(NivelJuego[kJugador], 100);
}

TEST_F(DescartePoker, TieneComodinMiraLaSerieActual) {
  PreparaBarajaPoker(52, 1);
  Reparte(kJugador, "21 32 43 54 *1");
  EXPECT_TRUE(TieneComodin(kJugador));
  Reparte(kJugador, "21 32 43 54 61");
  EXPECT_FALSE(TieneComodin(kJugador));
  EXPECT_FALSE(TieneComodin(1));  // an empty series
}

// Every hand of a seeded sample of the full deck without jokers, at three
// levels and the three characters: the cards of the combination played for
// are kept and the number changed is the one its category allows.
TEST_F(DescartePoker, LasMarcasGuardanLaCombinacionElegida) {
  PreparaBarajaPoker(52, 0);
  const auto baraja = CartasDeLaBaraja();
  plataforma::SiembraAleatorio(20261214);
  JugadorActual = kJugador;
  constexpr int kManos = 200000;
  for (int mano = 0; mano < kManos; ++mano) {
    // Five different cards.
    std::array<int, 5> elegidas = {};
    for (int i = 0; i < 5; ++i) {
      bool repetida = true;
      while (repetida) {
        elegidas[i] = static_cast<int>(plataforma::Aleatorio() * 52);
        repetida = false;
        for (int j = 0; j < i; ++j) repetida = repetida || elegidas[j] == elegidas[i];
      }
      Cartas[kJugador][1][i + 1][kCampoPalo] = baraja[elegidas[i]].palo;
      Cartas[kJugador][1][i + 1][kCampoNumero] = baraja[elegidas[i]].numero;
    }
    NumCartas[kJugador][1] = 5;
    for (int nivel : {0, 50, 100}) {
      for (int caracter : {kConservador, kMedio, kAgresivo}) {
        NivelJuego[kJugador] = nivel;
        CaracterJugador[kJugador] = caracter;
        DecideDescartePoker();
        const int objetivo = ObjetivoDescarte(kJugador);
        int cambiadas = 0;
        for (int slot = 1; slot <= 5; ++slot) cambiadas += MarcaDescarte[slot];
        const auto& carta = Cartas[kJugador][1];
        const std::string traza =
            TextoDeNaipe(carta[1][1], carta[1][2]) + " " + TextoDeNaipe(carta[2][1], carta[2][2]) +
            " " + TextoDeNaipe(carta[3][1], carta[3][2]) + " " +
            TextoDeNaipe(carta[4][1], carta[4][2]) + " " + TextoDeNaipe(carta[5][1], carta[5][2]) +
            " nivel " + std::to_string(nivel) + " caracter " + std::to_string(caracter);
        if (objetivo == JugCartaMayor) {
          ASSERT_TRUE(cambiadas == 4 || cambiadas == 5) << traza;
          continue;
        }
        ASSERT_NE(Jugadas[kJugador][objetivo][kItemTiene], 0) << traza;
        OrdenaCartasJugada(kJugador, objetivo);
        for (int slot = 1; slot <= 5; ++slot) {
          for (int k = 1; k <= CartasJugada; ++k) {
            if (CartasOrdenadas[k][1] == carta[slot][kCampoPalo] &&
                CartasOrdenadas[k][2] == carta[slot][kCampoNumero]) {
              ASSERT_EQ(MarcaDescarte[slot], 0) << traza;
            }
          }
        }
        int esperadas = 5 - CartasJugada;
        if (objetivo == JugPoker || objetivo == JugDoblePareja) esperadas = 1;
        if (objetivo == JugTrio) esperadas = 2;
        if (objetivo == JugPareja) esperadas = 3;
        if (objetivo == JugRepoker || objetivo == JugEscaleraColor || objetivo == JugFull ||
            objetivo == JugColor || objetivo == JugEscalera || objetivo == JugFiguras) {
          esperadas = 0;
        }
        ASSERT_EQ(cambiadas, esperadas) << traza;
      }
    }
  }
}

}  // namespace
