// Money split into chips with change, the seats that still have money, and
// the start-of-hand copy of funds and stakes put back when a game is saved
// mid-hand.
#include <gtest/gtest.h>

#include "betting/ManoApuestas.h"
#include "betting/RepartoFichas.h"
#include "state/Dinero.h"
#include "state/Estado.h"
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

TEST_F(ManoApuestas, CuentaLosJugadoresActivosQueTienenDinero) {
  struct Caso {
    const char* nombre;
    Tabla<int, 5> fondos;   // seat 0..4, 0 the pot
    Tabla<int, 5> estados;  // 1 active, 2 sitting out
    int jugadores;
    int ultimo;
  };
  const Caso casos[] = {
      {"todos con dinero", {0, 10, 20, 30, 40}, {0, 1, 1, 1, 1}, 4, 4},
      {"solo queda uno", {0, 0, 50, 0, 0}, {0, 1, 1, 1, 1}, 1, 2},
      {"el bote no cuenta", {90, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, 0, 0},
      {"quien no juega no cuenta", {0, 5, 0, 7, 9}, {0, 1, 1, 1, 2}, 2, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int p = 0; p <= 4; ++p) {
      RepartirFichasJugador(p, c.fondos[p]);
      EstadoJugador[p] = c.estados[p];
    }
    int ultimo = -1;
    EXPECT_EQ(CuentaJugadoresConFondos(ultimo), c.jugadores);
    EXPECT_EQ(ultimo, c.ultimo);
  }
}

}  // namespace
