// The start of a hand of Tute, Brisca and Cinquillo: the starter, the
// cleared state, the deal and the trump.
#include <gtest/gtest.h>

#include <string>

#include "platform/Bucle.h"
#include "shell/Partida.h"
#include "state/Dinero.h"
#include "table/Geometria.h"
#include "table/ManoBarajaEspanola.h"
#include "table/Nombres.h"
#include "table/PreparaJuego.h"
#include "tests/PartidaPrueba.h"

namespace {

class ManoBarajaEspanola : public prueba::PartidaPrueba {
 protected:
  // The game prepared as a game start does it, with `jugadores` seats from
  // seat 1 playing (the others sit out) and the turn direction given.
  void Prepara(int juego, int jugadores, int sentido = 1) {
    FicheroJuego(juego, [jugadores, sentido] {
      for (int p = 1; p <= 4; ++p) EstadoJugador[p] = p <= jugadores ? 1 : 2;
      NumJugadores = jugadores;
      SentidoJuego = sentido;
      PasoSentido = sentido == 1 ? 1 : -1;
      for (int p = 1; p <= 4; ++p) VisibilidadCartas[p] = 1;
    });
    CodigoJuego = juego;
    IniciaJuego();
    PartidaEnCurso = true;
    NumeroMano = 0;
  }
};

TEST_F(ManoBarajaEspanola, ElQueSaleAvanzaPorLosAsientosQueJuegan) {
  Prepara(kJuegoBrisca, 4);
  EstadoJugador[3] = 2;
  NumJugadores = 3;
  InicializaTablas();
  JugadorMano = 2;
  // Hand 1 keeps the drawn starter; then seat 3, which sits out, is skipped.
  const int esperados[] = {2, 4, 1, 2};
  for (int mano = 1; mano <= 4; ++mano) {
    SCOPED_TRACE(mano);
    IniciaManoBarajaEspanola();
    EXPECT_EQ(NumeroMano, mano);
    EXPECT_EQ(JugadorMano, esperados[mano - 1]);
    EXPECT_TRUE(prueba::BarajaCompleta(true));
  }
}

TEST_F(ManoBarajaEspanola, TodoLoDeLaManoAnteriorSeBorra) {
  Prepara(kJuegoCinquillo, 4);
  AccionesDePrueba();
  for (int n = 1; n <= 8; ++n) DesactivaBoton(n);
  JugadorMano = 1;
  PaloTriunfo = 2;
  NumeroMuestra = 5;
  NumeroCambio = 7;
  ObligacionesActivas = true;
  NumeroBaza = 9;
  Fichas[1][3] = 4;
  Apuestas[2][1][2] = 10;
  Bazas[3][2][1] = 4;
  TantosBaza[3] = 11;
  CartasVistas[1][1] = 3;
  Fallo[2][3] = true;
  Cantado[4] = 1;
  Tantos[1][1] = 20;
  GanadorBaza[3] = 2;
  TextoMano[2][1] = "Gana";
  NumSeries[3] = 3;
  SerieActual = SerieEnJuego = 2;
  IniciaManoBarajaEspanola();
  EXPECT_EQ(PaloTriunfo, 0);
  EXPECT_EQ(NumeroMuestra, 0);
  EXPECT_EQ(NumeroCambio, 0);
  EXPECT_FALSE(ObligacionesActivas);
  EXPECT_EQ(NumeroBaza, 0);
  EXPECT_EQ(Fichas, (Tabla<int, 5, 7>{}));
  EXPECT_EQ(Apuestas, (Tabla<int, 5, 5, 6>{}));
  EXPECT_EQ(Bazas, (Tabla<int, 41, 5, 5>{}));
  EXPECT_EQ(TantosBaza, (Tabla<double, 41>{}));
  EXPECT_EQ(CartasVistas, (Tabla<int, 5, 14>{}));
  EXPECT_EQ(Fallo, (Tabla<bool, 5, 5>{}));
  EXPECT_EQ(Cantado, (Tabla<int, 5>{}));
  EXPECT_EQ(Tantos, (Tabla<double, 5, 5>{}));
  // The winners of the tricks stay for the points boxes.
  EXPECT_EQ(GanadorBaza[3], 2);
  EXPECT_EQ(TextoMano[2][1], "");
  EXPECT_EQ(NumSeries[3], 1);
  EXPECT_EQ(SerieActual, 1);
  EXPECT_EQ(SerieEnJuego, 1);
  // Cinquillo: ten cards each, no trump, no stock left.
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(NumCartas[p][1], 10);
  EXPECT_EQ(CartasRestantes, 0);
  EXPECT_TRUE(prueba::BarajaCompleta());
  EXPECT_TRUE(ManoEnCurso);
  EXPECT_EQ(MazoX, MazoInicialX);
  for (int n : {2, 3, 4, 7, 8})
    EXPECT_NE(mesa().Pic_Boton[n].puntero(), plataforma::kPunteroProhibido) << n;
  for (int n : {1, 5, 6})
    EXPECT_EQ(mesa().Pic_Boton[n].puntero(), plataforma::kPunteroProhibido) << n;
}

TEST_F(ManoBarajaEspanola, LaMuestraSaleDelMazoEnBriscaYEnTuteDeDos) {
  struct Caso {
    int juego;
    int jugadores;
  };
  for (const Caso& c : {Caso{kJuegoBrisca, 3}, Caso{kJuegoBrisca, 4}, Caso{kJuegoTute, 2}}) {
    SCOPED_TRACE(std::to_string(c.juego) + " con " + std::to_string(c.jugadores));
    Prepara(c.juego, c.jugadores);
    JugadorMano = 1;
    sonidos->tocados.clear();
    IniciaManoBarajaEspanola();
    // The card after the deal, out of the stock's count.
    ASSERT_GE(SiguienteCarta, 2);
    EXPECT_EQ(PaloTriunfo, Mazo[SiguienteCarta - 1][1]);
    EXPECT_EQ(NumeroMuestra, Mazo[SiguienteCarta - 1][2]);
    EXPECT_NE(PaloTriunfo, 0);
    EXPECT_EQ(CartasRestantes, TotalCartas - c.jugadores * CartasReparto - 1);
    EXPECT_TRUE(prueba::BarajaCompleta(true));
    // The stock lies beside the free seat with the trump showing under it.
    EXPECT_EQ(MazoX, MazoAsientoX);
    EXPECT_EQ(MazoY, MazoAsientoY);
    EXPECT_EQ(mesa().superficie().pixel(MazoAsientoX - 18 + 5, MazoAsientoY + 30),
              prueba::ColorArriba(PaloTriunfo, NumeroMuestra));
    // The stock's old place at the centre is empty.
    EXPECT_EQ(mesa().superficie().pixel(MazoInicialX + 50, MazoInicialY + 70), kVerdeMesa);
    EXPECT_EQ(sonidos->tocados.back(), (std::pair<int, bool>{SonidoSalidaCarta, false}));
  }
}

TEST_F(ManoBarajaEspanola, EnTuteDeTresOCuatroLaMuestraEsLaUltimaCartaRepartida) {
  struct Caso {
    int jugadores;
    int sentido;
    int mano;
    int asiento;  // the seat served last
    int hueco;    // its last slot
  };
  const Caso casos[] = {
      {4, 1, 2, 1, 10},  // seat 1 is before seat 2
      {4, 2, 2, 3, 10},  // the other way round, seat 3
      {3, 1, 1, 3, 12},  // seat 4 sits out: before seat 1 comes seat 3
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.jugadores) + " jugadores, sale " + std::to_string(c.mano));
    Prepara(kJuegoTute, c.jugadores, c.sentido);
    JugadorMano = c.mano;
    sonidos->tocados.clear();
    IniciaManoBarajaEspanola();
    EXPECT_EQ(CartasReparto, c.hueco);
    const auto& carta = Cartas[c.asiento][1][c.hueco];
    EXPECT_EQ(PaloTriunfo, carta[kCampoPalo]);
    EXPECT_EQ(NumeroMuestra, carta[kCampoNumero]);
    EXPECT_NE(PaloTriunfo, 0);
    // Blinked three times, then back to the seat's own face; it stays in the hand.
    EXPECT_EQ(sonidos->Cuantos(SonidoParpadeo), 3);
    EXPECT_EQ(carta[kCampoCara], VisibilidadCartas[c.asiento]);
    EXPECT_EQ(CartasRestantes, 0);
    EXPECT_TRUE(prueba::BarajaCompleta());
  }
}

TEST_F(ManoBarajaEspanola, CinquilloNoTieneMuestra) {
  Prepara(kJuegoCinquillo, 4);
  JugadorMano = 3;
  IniciaManoBarajaEspanola();
  EXPECT_EQ(PaloTriunfo, 0);
  EXPECT_EQ(NumeroMuestra, 0);
  EXPECT_EQ(sonidos->Cuantos(SonidoParpadeo), 0);
}

TEST_F(ManoBarajaEspanola, LaPartidaAcabadaDuranteElRepartoLoCorta) {
  Prepara(kJuegoTute, 4);
  JugadorMano = 1;
  plataforma::Programa(0, [] { PartidaEnCurso = false; });
  IniciaManoBarajaEspanola();
  EXPECT_FALSE(ManoEnCurso);
  EXPECT_EQ(PaloTriunfo, 0);
  EXPECT_FALSE(RepartoManual);
  EXPECT_LT(NumCartas[1][1] + NumCartas[2][1] + NumCartas[3][1] + NumCartas[4][1], 40);
}

}  // namespace
