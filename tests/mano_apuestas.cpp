// Money split into chips with change, the start-of-hand copy of funds and
// stakes put back when a game is saved mid-hand, and the stock's home per game.
#include <gtest/gtest.h>

#include <string>

#include "betting/ManoApuestas.h"
#include "betting/RepartoFichas.h"
#include "state/Dinero.h"
#include "table/Fichas.h"
#include "tests/MesaPrueba.h"

namespace {

class ManoApuestas : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    ReiniciaManoApuestas();
  }
};

TEST_F(ManoApuestas, ElRepartoDeFichasGuardaCambio) {
  struct Caso {
    int importe;
    Tabla<int, 7> fichas;  // denominations 1..6: 1, 2, 5, 10, 20, 50
  };
  const Caso casos[] = {
      {100, {0, 1, 2, 1, 2, 1, 1}},
      {500, {0, 1, 2, 1, 2, 1, 9}},
      {2, {0, 2, 0, 0, 0, 0, 0}},
      {3, {0, 1, 1, 0, 0, 0, 0}},
      {0, {}},
      {1, {0, 1, 0, 0, 0, 0, 0}},
      {88, {0, 1, 1, 1, 1, 1, 1}},
      {87, {0, 1, 3, 2, 1, 3, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.importe);
    Fichas[2] = {0, 9, 9, 9, 9, 9, 9};
    RepartirFichasJugador(2, c.importe);
    EXPECT_EQ(Fichas[2], c.fichas);
    EXPECT_EQ(ValorFichas(2), c.importe);
  }
}

TEST_F(ManoApuestas, SeDeshaceLoApostadoDesdeElPrincipioDeLaMano) {
  RepartirFichasJugador(1, 200);
  RepartirFichasJugador(2, 35);
  RepartirFichasJugador(0, 12);  // a pot left by the hand before
  Apuestas[1][1][2] = 6;
  Apuestas[2][1][2] = 6;
  GuardaInicioMano();
  // The hand goes on: more stakes, chips into the pot, a second series.
  RepartirFichasJugador(1, 150);
  RepartirFichasJugador(2, 0);
  RepartirFichasJugador(0, 97);
  Apuestas[1][1][3] = 44;
  Apuestas[2][1][5] = 35;
  Apuestas[1][2][2] = 9;
  RestauraApuestasMano();
  EXPECT_EQ(ValorFichas(0), 12);
  EXPECT_EQ(ValorFichas(1), 200);
  EXPECT_EQ(ValorFichas(2), 35);
  // Chips split anew with change, not as they lay.
  EXPECT_EQ(Fichas[1], (Tabla<int, 7>{0, 1, 2, 1, 2, 1, 3}));
  for (int fila = 1; fila <= 5; ++fila) {
    EXPECT_EQ(Apuestas[1][1][fila], fila == 2 ? 6 : 0) << fila;
    EXPECT_EQ(Apuestas[2][1][fila], fila == 2 ? 6 : 0) << fila;
  }
  // Other series are not the copy's.
  EXPECT_EQ(Apuestas[1][2][2], 9);
}

TEST_F(ManoApuestas, CasaDelMazoPorJuego) {
  struct Caso {
    int juego;
    int banca;
    int x;
    int y;
  };
  const int centroX = Redondea(CentroMesaX - 50.5);
  const int centroY = Redondea(CentroPantallaY - 70.5);
  const Caso casos[] = {
      {kJuegoPoker, 0, Redondea((CentroMesaX - ZonaDer[1] - 101) / 2.0 + ZonaDer[1] - 10), centroY},
      {kJuegoBlackJack, 2, centroX, ZonaInf[2] + 11},
      {kJuegoTute, 0, centroX, centroY},
      {kJuegoBrisca, 0, centroX, centroY},
      {kJuegoCinquillo, 0, centroX, centroY},
      {kJuegoSieteYMedia, 1, ZonaDer[1] + 18, centroY},
      {kJuegoSieteYMedia, 2, centroX, ZonaInf[2] + 11},
      {kJuegoSieteYMedia, 3, ZonaIzq[3] - 127, centroY},
      {kJuegoSieteYMedia, 4, centroX, ZonaSup[4] - 167},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.juego) + " banca " + std::to_string(c.banca));
    CodigoJuego = c.juego;
    JugadorBanca = c.banca;
    MazoInicialX = MazoInicialY = -1;
    PosicionMazo();
    EXPECT_EQ(MazoInicialX, c.x);
    EXPECT_EQ(MazoInicialY, c.y);
  }
  // Any other code leaves it where it was.
  CodigoJuego = 2;
  PosicionMazo();
  EXPECT_EQ(MazoInicialX, centroX);
  // On an 800 x 600 table the Póker stock lies between seat 1 and the centre.
  CodigoJuego = kJuegoPoker;
  PosicionMazo();
  EXPECT_GT(MazoInicialX, ZonaDer[1]);
  EXPECT_LT(MazoInicialX + 101, CentroMesaX + 101);
}

}  // namespace
