// The start of a hand of Póker, Black Jack and Siete y media: who starts and
// who holds the bank, the stakes kept or erased, the start-of-hand copy, the
// ante and the deal, a manual deal given up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "betting/InicioMano.h"
#include "betting/ManoApuestas.h"
#include "betting/RepartoFichas.h"
#include "platform/Bucle.h"
#include "shell/Partida.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Botonera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Reparto.h"
#include "tests/PartidaPrueba.h"

namespace {

class InicioManoApuestas_ : public prueba::PartidaPrueba {
 protected:
  // Game `juego` started as a game start does it, with the given funds per
  // seat 1..4 and the ante.
  void Prepara(int juego, Tabla<int, 5> fondos, int salida = 5) {
    FicheroJuego(juego);
    CodigoJuego = juego;
    IniciaJuego();
    AccionesDePrueba();
    PartidaEnCurso = true;
    NumeroMano = 0;
    ApuestaSalida = salida;
    ApuestaMaxima = 100;
    Fichas = {};
    for (int p = 1; p <= 4; ++p) RepartirFichasJugador(p, fondos[p]);
  }

  static int CartasRepartidas() {
    int n = 0;
    for (int p = 1; p <= 4; ++p) n += NumCartas[p][1];
    return n;
  }

  static bool Encendido(int n) {
    return mesa().Pic_Boton[n].puntero() != plataforma::kPunteroProhibido;
  }
};

TEST_F(InicioManoApuestas_, QuienEmpiezaYQuienLlevaLaBanca) {
  struct Caso {
    std::string nombre;
    int juego;
    Tabla<int, 5> fondos;
    int numeroMano;  // before the call
    int mano;        // JugadorMano before
    int banca;       // JugadorBanca before
    bool cambio;     // CambioBanca, with CantoSieteYMedia 3
    int manoEsperada;
    int bancaEsperada;
  };
  const std::vector<Caso> casos = {
      {"póker, primera mano", kJuegoPoker, {0, 100, 100, 100, 100}, 0, 3, 0, false, 3, 0},
      {"póker, luego el siguiente", kJuegoPoker, {0, 100, 100, 100, 100}, 4, 3, 0, false, 4, 0},
      {"póker, sin los arruinados", kJuegoPoker, {0, 100, 0, 100, 0}, 4, 3, 0, false, 1, 0},
      {"black jack, banca 2 con cambio",
       kJuegoBlackJack,
       {0, 100, 900, 0, 100},
       2,
       1,
       2,
       true,
       4,
       2},
      {"siete y media, sin cambio",
       kJuegoSieteYMedia,
       {0, 100, 100, 100, 100},
       2,
       4,
       1,
       false,
       2,
       1},
      {"siete y media, cambio de banca",
       kJuegoSieteYMedia,
       {0, 100, 100, 100, 0},
       2,
       4,
       1,
       true,
       1,
       3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prepara(c.juego, c.fondos);
    NumeroMano = c.numeroMano;
    JugadorMano = c.mano;
    JugadorBanca = c.banca;
    CambioBanca = c.cambio;
    CantoSieteYMedia = 3;
    IniciaManoApuestas();
    EXPECT_EQ(NumeroMano, c.numeroMano + 1);
    EXPECT_EQ(JugadorMano, c.manoEsperada);
    if (c.juego != kJuegoPoker) {
      EXPECT_EQ(JugadorBanca, c.bancaEsperada);
    }
    EXPECT_EQ(Fase, c.juego == kJuegoPoker ? 2 : 1);
    EXPECT_TRUE(ManoEnCurso);
    // The stock in front of the game's (and the bank's) place.
    PosicionMazo();
    EXPECT_EQ(MazoX, MazoInicialX);
    EXPECT_EQ(MazoY, MazoInicialY);
    // Black Jack deals after the bets.
    if (c.juego == kJuegoBlackJack) {
      EXPECT_EQ(CartasRepartidas(), 0);
    } else {
      EXPECT_GT(CartasRepartidas(), 0);
      EXPECT_TRUE(prueba::BarajaCompleta());
    }
    EXPECT_TRUE(Encendido(kBotonNormas));
    EXPECT_TRUE(Encendido(kBotonMarcador));
    EXPECT_TRUE(Encendido(kBotonSalir));
    EXPECT_EQ(Encendido(kBotonEstadisticas), c.juego == kJuegoSieteYMedia);
  }
  // In Siete y media the stock sits in front of the new bank.
  EXPECT_EQ(MazoX, ZonaIzq[3] - 127);
}

TEST_F(InicioManoApuestas_, ElAnteDeCadaUnoYLoQueQuedaDeLaManoAnterior) {
  Prepara(kJuegoPoker, {0, 100, 3, 0, 100});
  JugadorMano = 1;
  NumCartas[2][1] = 5;
  SePaso[1][1] = true;
  Apuestas[3][2][2] = 7;
  IniciaManoApuestas();
  // A short seat antes what it has, a broke one nothing.
  EXPECT_EQ(Apuestas[1][1][2], 5);
  EXPECT_EQ(Apuestas[2][1][2], 3);
  EXPECT_EQ(Apuestas[3][1][2], 0);
  EXPECT_EQ(Apuestas[4][1][2], 5);
  EXPECT_EQ(Apuestas[3][2][2], 0);
  EXPECT_EQ(ValorFichas(0), 13);
  EXPECT_EQ(ValorFichas(2), 0);
  // The broke seat gets no cards; the others five each.
  EXPECT_EQ(NumCartas[3][1], 0);
  EXPECT_EQ(NumCartas[2][1], 5);
  EXPECT_FALSE(SePaso[1][1]);
  // The copy of the start: before the ante.
  EXPECT_EQ(RestoInicioMano[1], 100);
  EXPECT_EQ(RestoInicioMano[2], 3);
  EXPECT_EQ(RestoInicioMano[0], 0);
}

TEST_F(InicioManoApuestas_, UnBoteQueSeArrastraGuardaSusFilas) {
  Prepara(kJuegoPoker, {0, 100, 100, 100, 100});
  NumeroMano = 3;
  JugadorMano = 2;
  RepartirFichasJugador(0, 20);
  for (int p = 1; p <= 4; ++p) Apuestas[p][1][2] = 5;
  IniciaManoApuestas();
  // The rows stay with the pot, in the copy too, and the ante goes on top.
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(ApuestasInicioMano[p][2], 5) << p;
    EXPECT_EQ(Apuestas[p][1][2], 10) << p;
  }
  EXPECT_EQ(RestoInicioMano[0], 20);
  EXPECT_EQ(ValorFichas(0), 40);
  // Put back, the hand starts over from the carried pot.
  RestauraApuestasMano();
  EXPECT_EQ(ValorFichas(0), 20);
  EXPECT_EQ(ValorFichas(1), 100);
  EXPECT_EQ(Apuestas[1][1][2], 5);
}

TEST_F(InicioManoApuestas_, ConElBoteVacioLasApuestasSeBorranTrasLaCopia) {
  Prepara(kJuegoSieteYMedia, {0, 100, 100, 100, 100});
  JugadorBanca = 1;
  Apuestas[3][1][2] = 15;
  FichasApostadas[3][1] = {4, 3};
  IniciaManoApuestas();
  EXPECT_EQ(ApuestasInicioMano[3][2], 15);
  EXPECT_EQ(Apuestas[3][1][2], 0);
  EXPECT_TRUE(FichasApostadas[3][1].empty());
}

TEST_F(InicioManoApuestas_, RepartoManualAbandonadoPorCambioDeSistema) {
  Prepara(kJuegoPoker, {0, 100, 100, 100, 100});
  SistemaReparto = 2;
  NumeroMano = 1;
  JugadorMano = 4;
  plataforma::Programa(0, [] { SistemaReparto = 1; });
  IniciaManoApuestas();
  EXPECT_FALSE(RepartoManual);
  EXPECT_EQ(NumeroMano, 2);
  EXPECT_EQ(JugadorMano, 1);
  // Dealt again automatically, after one ante each.
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(NumCartas[p][1], 5) << p;
    EXPECT_EQ(Apuestas[p][1][2], 5) << p;
    EXPECT_EQ(ValorFichas(p), 95) << p;
  }
  EXPECT_EQ(ValorFichas(0), 20);
  EXPECT_TRUE(prueba::BarajaCompleta());
  EXPECT_TRUE(ManoEnCurso);
}

TEST_F(InicioManoApuestas_, RepartoManualAbandonadoPorqueAcabaLaPartida) {
  Prepara(kJuegoPoker, {0, 100, 100, 100, 100});
  SistemaReparto = 2;
  JugadorMano = 4;
  ManoEnCurso = false;
  for (int n = 1; n <= 8; ++n) DesactivaBoton(n);
  plataforma::Programa(0, [] { PartidaEnCurso = false; });
  IniciaManoApuestas();
  // It returns at once: no ante, no new deal, none of the hand's buttons
  // switched on (the deal's own grid switches some).
  EXPECT_FALSE(RepartoManual);
  EXPECT_EQ(NumeroMano, 1);
  EXPECT_EQ(ValorFichas(0), 0);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(ValorFichas(p), 100);
  EXPECT_FALSE(ManoEnCurso);
  EXPECT_FALSE(Encendido(kBotonMarcador));
}

TEST_F(InicioManoApuestas_, RepartoManualCompletoConElAnteDespues) {
  Prepara(kJuegoPoker, {0, 100, 100, 100, 100});
  SistemaReparto = 2;
  JugadorMano = 2;
  // The user deals every seat its five cards from the grid.
  plataforma::Programa(0, [] {
    for (int p = 1; p <= 4; ++p) {
      for (int k = 1; k <= 5; ++k) {
        const int columna = (p - 1) * 5 + k;
        const int fila = columna > 13 ? 2 : 1;
        const int numero = columna > 13 ? columna - 13 : columna;
        CartaEnRejilla[fila][numero] = false;
        Cartas[p][1][k] = {0, fila, numero, 2, 2, 0};
      }
      NumCartas[p][1] = 5;
      JugadorUltimaCarta = p;
    }
  });
  IniciaManoApuestas();
  EXPECT_FALSE(RepartoManual);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(Apuestas[p][1][2], 5) << p;
  EXPECT_EQ(ValorFichas(0), 20);
  EXPECT_EQ(Fase, 2);
}

}  // namespace
