// What lies on the table and the one erase: when two boxes meet, what taking
// a piece off paints back, which piece lies on top, and pictures laid over
// others by their outline.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MesaPrueba.h"
#include "platform/Reloj.h"
#include "state/EstadoBazas.h"
#include "table/Cartas.h"
#include "table/Fichas.h"
#include "table/Nombres.h"
#include "table/PiezasMesa.h"

namespace {

using plataforma::Color;
using plataforma::RGB;
using prueba::ColorArriba;
using prueba::Tapete;

class PiezasMesa : public prueba::MesaPrueba {};

std::string Texto(const Caja& c) {
  return "{" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.ancho) +
         ", " + std::to_string(c.alto) + "}";
}

// A plain box of one colour as a piece of `clave`, far edge included.
void PonCuadro(const Clave& clave, const Caja& c, Color color) {
  PonPieza(clave, c, {}, [c, color](plataforma::Superficie& s, int ox, int oy) {
    s.caja(c.x - ox, c.y - oy, c.x + c.ancho - ox, c.y + c.alto - oy, color);
  });
}

bool MesaIgualASuPintura() {
  return Tapete().pixeles() == prueba::PinturaDeLaMesa().pixeles();
}

TEST(CajasMesa, SeCruzanCuandoCompartenUnPixelAunqueSeaElDelBorde) {
  // (10, 10, 5, 5) covers columns and rows 10..15.
  const Caja a{10, 10, 5, 5};
  struct Caso {
    Caja b;
    bool cruzan;
  };
  const Caso casos[] = {
      {{15, 10, 5, 5}, true},    // its far column is the other's first
      {{16, 10, 5, 5}, false},   // one column beyond
      {{10, 15, 5, 5}, true},    // its far row
      {{10, 16, 5, 5}, false},   // one row beyond
      {{15, 15, 0, 0}, true},    // the far corner pixel alone
      {{16, 16, 0, 0}, false},   // diagonally beyond it
      {{5, 0, 4, 100}, false},   // ends one column before its first
      {{5, 0, 5, 100}, true},    // ends on its first column
      {{12, 12, 0, 0}, true},    // a pixel inside
      {{0, 0, 100, 100}, true},  // round it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(Texto(c.b));
    EXPECT_EQ(SeCruzan(a, c.b), c.cruzan);
    EXPECT_EQ(SeCruzan(c.b, a), c.cruzan);
  }
}

TEST(CajasMesa, LasQueSeCruzanSeUnenHastaQueNingunaCruzaOtra) {
  // The first and the last meet only through the middle one.
  std::vector<Caja> unidas = UneCajas({{0, 0, 10, 10}, {20, 20, 5, 5}, {10, 10, 10, 10}});
  ASSERT_EQ(unidas.size(), 1u);
  EXPECT_EQ(Texto(unidas[0]), Texto({0, 0, 25, 25}));
  // One column apart they stay two.
  unidas = UneCajas({{0, 0, 10, 10}, {11, 0, 5, 5}});
  EXPECT_EQ(unidas.size(), 2u);
}

TEST_F(PiezasMesa, BorraZonaConLaEsquinaLejanaIncluida) {
  struct Caso {
    int x, y, ancho, alto;
    int pintados;
  };
  const Caso casos[] = {{10, 10, 0, 0, 1}, {10, 10, 2, 3, 12}, {0, 0, 99, 79, 8000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.ancho) + " x " + std::to_string(c.alto));
    BorraMesa();
    Tapete().rellena(plataforma::kNegro);
    BorraZona(c.x, c.y, c.ancho, c.alto);
    int verdes = 0;
    for (plataforma::Color p : Tapete().pixeles()) verdes += p == kVerdeMesa ? 1 : 0;
    EXPECT_EQ(verdes, c.pintados);
    EXPECT_EQ(Tapete().pixel(c.x + c.ancho, c.y + c.alto), kVerdeMesa);
  }
}

TEST_F(PiezasMesa, QuitarUnaPiezaPintaOtraVezLoQueCruzabaYLoDemasQuedaEncima) {
  // A chip between two cards that overlap it: under the first, over the second.
  BorraMesa();
  PonCarta({Sitio::Cartas, 4}, 100, 100, 1, 1, 5, kCaraVista, 0);
  DibujaFicha(160, 200, 3, 1, {Sitio::Apuesta, 4});
  PonCarta({Sitio::Cartas, 3}, 180, 150, 1, 2, 6, kCaraVista, 0);
  const plataforma::Superficie conFicha = Tapete();
  QuitaPiezas(Sitio::Apuesta, 4);
  // As if the chip had never been there.
  BorraMesa();
  PonCarta({Sitio::Cartas, 4}, 100, 100, 1, 1, 5, kCaraVista, 0);
  PonCarta({Sitio::Cartas, 3}, 180, 150, 1, 2, 6, kCaraVista, 0);
  const plataforma::Superficie sinFicha = Tapete();
  BorraMesa();
  PonCarta({Sitio::Cartas, 4}, 100, 100, 1, 1, 5, kCaraVista, 0);
  DibujaFicha(160, 200, 3, 1, {Sitio::Apuesta, 4});
  PonCarta({Sitio::Cartas, 3}, 180, 150, 1, 2, 6, kCaraVista, 0);
  EXPECT_TRUE(Tapete().pixeles() == conFicha.pixeles());
  QuitaPiezas(Sitio::Apuesta, 4);
  EXPECT_TRUE(Tapete().pixeles() == sinFicha.pixeles());
  // The second card still covers the first where they overlap.
  EXPECT_EQ(Tapete().pixel(190, 170), ColorArriba(2, 6));
  EXPECT_TRUE(MesaIgualASuPintura());
}

TEST_F(PiezasMesa, UnaPiezaQueSoloTocaElBordeDeLaQuitadaSePintaOtraVez) {
  const Color azul = RGB(0, 0, 200);
  const Color rojo = RGB(200, 0, 0);
  struct Caso {
    std::string nombre;
    Caja debajo;
  };
  // The box taken off covers (59, 50)..(68, 59).
  const Caso casos[] = {{"a su izquierda", {50, 50, 9, 9}},
                        {"debajo", {59, 59, 9, 9}},
                        {"en su esquina lejana", {68, 59, 9, 9}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    BorraMesa();
    PonCuadro({Sitio::Nombre, 1}, c.debajo, azul);
    PonCuadro({Sitio::Rotulo, 1}, {59, 50, 9, 9}, rojo);
    QuitaPiezas(Sitio::Rotulo, 1);
    EXPECT_TRUE(MesaIgualASuPintura());
    int azules = 0;
    for (Color p : Tapete().pixeles()) azules += p == azul ? 1 : 0;
    EXPECT_EQ(azules, 100);
  }
}

TEST_F(PiezasMesa, QuitarSoloLoQueSeNombra) {
  BorraMesa();
  PonCuadro({Sitio::Pila, 2, 1}, {10, 10, 5, 5}, RGB(1, 1, 1));
  PonCuadro({Sitio::Pila, 2, 3}, {30, 10, 5, 5}, RGB(2, 2, 2));
  PonCuadro({Sitio::Pila, 3, 1}, {50, 10, 5, 5}, RGB(3, 3, 3));
  PonCuadro({Sitio::ImporteFichas, 2}, {70, 10, 5, 5}, RGB(4, 4, 4));
  QuitaPiezas(Sitio::Pila, 2, 3);
  EXPECT_EQ(PiezasEnLaMesa().size(), 3u);
  EXPECT_EQ(Tapete().pixel(32, 12), kVerdeMesa);
  QuitaPiezas(Sitio::Pila, 2);
  ASSERT_EQ(PiezasEnLaMesa().size(), 2u);
  EXPECT_TRUE(prueba::HayPiezas(Sitio::Pila, 3));
  EXPECT_FALSE(prueba::HayPiezas(Sitio::Pila, 2));
  EXPECT_TRUE(prueba::HayPiezas(Sitio::ImporteFichas));
  EXPECT_TRUE(MesaIgualASuPintura());
  // A fresh table holds nothing.
  BorraMesa();
  EXPECT_TRUE(PiezasEnLaMesa().empty());
}

TEST_F(PiezasMesa, UnaImagenPuestaEncimaSoloCubreConSuContorno) {
  // Pictures drawn on the table's green, as the corners of the test's
  // pictures are: their green is not theirs.
  BorraMesa();
  // The sad face on the stake spot of seat 4, over a card.
  const int x = XFichas[14][1];
  const int y = YFichas[14][1];
  PonCarta({Sitio::Cartas, 4}, x - 10, y - 10, 1, 1, 5, kCaraVista, 0);
  DibujaCaraTriste(4);
  EXPECT_EQ(Tapete().pixel(x, y), ColorArriba(1, 5));
  EXPECT_EQ(Tapete().pixel(x + 16, y + 16), prueba::kCaraTriste);
  // The won tricks of seat 3 in Tute, lying as its cards do, over a card.
  CodigoJuego = kJuegoTute;
  Orientacion[3] = 4;
  Tantos[3][1] = 12;
  const int px = XFichas[3][6] + 12;
  const int py = YFichas[3][6] - 5;
  PonCarta({Sitio::Cartas, 3}, px - 10, py - 10, 1, 2, 6, kCaraVista, 0);
  MuestraTantos(3);
  EXPECT_EQ(Tapete().pixel(px, py), ColorArriba(2, 6));
  EXPECT_EQ(Tapete().pixel(px + 30, py + 30), prueba::kDorsoBazas);
  EXPECT_TRUE(MesaIgualASuPintura());
  // The marker of seat 2 over a card, seen while it blinks: its corners
  // show the card, its middle the medallion.
  PosicionIndicador(2);
  const int mx = PosX;
  const int my = PosY;
  PonCarta({Sitio::Cartas, 2}, mx - 10, my - 10, 1, 3, 7, kCaraVista, 0);
  auto visto = std::make_shared<int>(0);
  plataforma::PonRelojDePrueba([r = reloj, visto, mx, my] {
    if (prueba::HayPiezas(Sitio::Indicador, 2)) {
      ++*visto;
      EXPECT_EQ(Tapete().pixel(mx, my), ColorArriba(3, 7));
      EXPECT_EQ(Tapete().pixel(mx + 31, my + 31), ColorArriba(3, 7));
      EXPECT_EQ(Tapete().pixel(mx + 16, my + 16), prueba::ColorIndicador(2));
    }
    return ++*r;
  });
  ParpadeaIndicador(2);
  EXPECT_GT(*visto, 0);
}

// The box of a piece alone on bare cloth, as it must look wherever it lies.
plataforma::Superficie SolaSobreElTapete(const Pieza& pieza) {
  const Caja& c = pieza.caja;
  plataforma::Superficie sola(c.ancho + 1, c.alto + 1, kVerdeMesa);
  pieza.pinta(sola, c.x, c.y);
  return sola;
}

plataforma::Superficie Recorte(const Caja& c) {
  plataforma::Superficie recorte(c.ancho + 1, c.alto + 1);
  recorte.copia(0, 0, c.ancho + 1, c.alto + 1, Tapete(), c.x, c.y);
  return recorte;
}

TEST_F(PiezasMesa, UnImporteSobreUnaCartaSeLeeComoUnaCajaConSuPropioVerde) {
  // The stake amounts of the bottom and the side seat and the funds boxes of
  // the top and the side seat (one character under the other), each drawn
  // over a card that fills its box.
  struct Caso {
    const char* nombre;
    Sitio sitio;
    int p;
  };
  const Caso casos[] = {{"importe de apuesta", Sitio::ImporteApuesta, 4},
                        {"importe de apuesta", Sitio::ImporteApuesta, 1},
                        {"importe de fichas", Sitio::ImporteFichas, 2},
                        {"importe de fichas", Sitio::ImporteFichas, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + " del asiento " + std::to_string(c.p));
    BorraMesa();
    // Where the box lies: drawn once on bare cloth.
    const auto dibuja = [&c] {
      if (c.sitio == Sitio::ImporteApuesta) {
        DibujaImporteApuesta(c.p, "18");
      } else {
        DibujaImporteFichas(c.p, "125");
      }
    };
    dibuja();
    ASSERT_EQ(PiezasEnLaMesa().size(), 1u);
    const Caja caja = PiezasEnLaMesa().back().caja;
    const plataforma::Superficie sola = SolaSobreElTapete(PiezasEnLaMesa().back());
    BorraMesa();
    PonCarta({Sitio::Cartas, c.p}, caja.x - 20, caja.y - 20, 1, 1, 8, kCaraVista, 0);
    dibuja();
    // Nothing of the card shows inside the box: it reads as on bare cloth.
    EXPECT_TRUE(Recorte(caja).pixeles() == sola.pixeles());
    EXPECT_TRUE(MesaIgualASuPintura());
  }
}

TEST_F(PiezasMesa, UnSitioDeApuestaGuardaSoloLoUltimoQueSePusoEnEl) {
  BorraMesa();
  const int x = XFichas[14][1];
  const int y = YFichas[14][1];
  for (int k : {1, 3, 5}) DibujaFicha(x, y, k, 1, {Sitio::Apuesta, 4});
  ASSERT_EQ(PiezasEnLaMesa().size(), 1u);
  EXPECT_EQ(PiezasEnLaMesa().back().contenido.ficha, 5);
  DibujaCaraTriste(4);
  ASSERT_EQ(PiezasEnLaMesa().size(), 1u);
  EXPECT_EQ(PiezasEnLaMesa().back().contenido.texto, kTextoCaraTriste);
  EXPECT_TRUE(MesaIgualASuPintura());
}

}  // namespace
