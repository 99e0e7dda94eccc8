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

// A plain box of one colour as a piece of `clave`, far edge included; with
// `nucleo`, it says it paints that part of it whole, as it does.
void PonCuadro(const Clave& clave, const Caja& c, Color color, const Caja& nucleo = kSinNucleo) {
  PonPieza(
      clave, c, {},
      [c, color](plataforma::Superficie& s, int ox, int oy) {
        s.caja(c.x - ox, c.y - oy, c.x + c.ancho - ox, c.y + c.alto - oy, color);
      },
      nucleo);
}

// A ring of one colour round a box's green middle: only its edge covers
// what lies under it.
void PonAnillo(const Clave& clave, const Caja& c, Color color) {
  PonPieza(clave, c, {}, [c, color](plataforma::Superficie& s, int ox, int oy) {
    s.marco(c.x - ox, c.y - oy, c.x + c.ancho - ox, c.y + c.alto - oy, color, 2);
  });
}

bool MesaIgualASuPintura() {
  return Tapete().pixeles() == prueba::PinturaDeLaMesa().pixeles();
}

// Each box smeared with a colour no piece has and erased: whatever the erase
// does not paint again stays smeared, and the table is no longer its painting.
void BorraManchadas(const std::vector<Caja>& cajas) {
  for (const Caja& c : cajas) {
    SCOPED_TRACE(Texto(c));
    Tapete().caja(c.x, c.y, c.x + c.ancho, c.y + c.alto, RGB(255, 0, 255));
    BorraZona(c.x, c.y, c.ancho, c.alto);
    ASSERT_TRUE(MesaIgualASuPintura());
  }
}

// Boxes across, inside and round a stretch of the table, and along and over
// its edges.
std::vector<Caja> CajasAlrededor(const Caja& c) {
  return {c,
          {c.x + 5, c.y + 5, 10, 10},
          {c.x - 20, c.y - 20, c.ancho + 40, c.alto + 40},
          {c.x - 7, c.y + 3, 30, c.alto / 2},
          {c.x + c.ancho / 2, c.y - 9, c.ancho, c.alto},
          {c.x + c.ancho, c.y, 4, c.alto},
          {c.x + 1, c.y + c.alto - 2, c.ancho - 2, 6},
          {-30, -30, 60, 60},
          {700, 500, 200, 200}};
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

TEST_F(PiezasMesa, UnBorradoPintaDesdeElUltimoNucleoQueLoCubreYNoDejaNadaSinPintar) {
  // A ring under a box that paints its middle whole, a ring over that, and
  // a box without a core beside them all, crossing.
  const Color gris = RGB(90, 90, 90);
  BorraMesa();
  PonAnillo({Sitio::Pila, 1}, {40, 40, 80, 60}, RGB(0, 0, 200));
  PonCuadro({Sitio::Pila, 2}, {60, 50, 80, 60}, gris, {70, 55, 60, 50});
  PonAnillo({Sitio::Pila, 3}, {90, 70, 50, 60}, RGB(200, 0, 0));
  PonCuadro({Sitio::Pila, 4}, {20, 90, 60, 40}, RGB(0, 160, 160));
  BorraManchadas(CajasAlrededor({60, 50, 80, 60}));
  BorraManchadas({{75, 60, 40, 30}, {69, 54, 62, 52}, {71, 56, 58, 48}, {0, 0, 799, 599}});
  // The core's box stays gris where the upper ring leaves it bare.
  EXPECT_EQ(Tapete().pixel(100, 80), gris);
}

TEST_F(PiezasMesa, LasCartasYElMazoSePintanOtraVezEnteros) {
  // Overlapping cards in the four orientations, one half covered and one
  // face down, the stock, and a chip over them.
  BorraMesa();
  for (int k = 0; k < 5; ++k) {
    PonCarta({Sitio::Cartas, 4}, 200 + 37 * k, 400 - (k == 2 ? 10 : 0), 1, 1 + k % 4, 2 + k,
             k == 3 ? kCaraDorso : kCaraVista, k == 4 ? 1 : 0);
  }
  for (int k = 0; k < 3; ++k) {
    PonCarta({Sitio::Cartas, 1}, 20, 150 + 30 * k, 2, 2, 5 + k, kCaraVista, 0);
    PonCarta({Sitio::Cartas, 2}, 500 - 30 * k, 20, 3, 3, 5 + k, kCaraVista, 0);
    PonCarta({Sitio::Cartas, 3}, 600, 150 + 30 * k, 4, 4, 5 + k, kCaraVista, k == 1 ? 1 : 0);
  }
  NumBarajas = 1;
  DibujaMazo(300, 200, 17);
  DibujaFicha(230, 430, 2, 1, {Sitio::Pila, 4, 2});
  ASSERT_TRUE(MesaIgualASuPintura());
  BorraManchadas(CajasAlrededor({200, 390, 250, 150}));
  BorraManchadas(CajasAlrededor({20, 150, 141, 160}));
  BorraManchadas(CajasAlrededor({440, 20, 160, 101}));
  BorraManchadas(CajasAlrededor({295, 195, 110, 160}));
  BorraManchadas({{0, 0, 799, 599}});
}

TEST_F(PiezasMesa, UnaMascaraNuevaHaceOlvidarLoQueLasCartasCubrian) {
  // Cards measured on a mask that is black inside, then painted with one
  // that is white all over: a card then covers nothing and shows what lies
  // under it, as the fresh painting shows it.
  BorraMesa();
  PonCuadro({Sitio::Pila, 1}, {120, 120, 40, 40}, RGB(0, 0, 200));
  PonCarta({Sitio::Cartas, 4}, 100, 100, 1, 1, 5, kCaraVista, 0);
  PonCarta({Sitio::Cartas, 4}, 137, 100, 1, 2, 5, kCaraVista, 0);
  ASSERT_TRUE(MesaIgualASuPintura());
  const plataforma::Superficie mascara = mesa().Pic_CarPerfi[1];
  mesa().Pic_CarPerfi[1].rellena(plataforma::kBlanco);
  BorraManchadas(CajasAlrededor({100, 100, 137, 140}));
  mesa().Pic_CarPerfi[1] = mascara;
  // Measured again on the mask as it is now.
  PonCarta({Sitio::Cartas, 3}, 300, 100, 1, 3, 5, kCaraVista, 0);
  BorraManchadas(CajasAlrededor({100, 100, 300, 140}));
}

TEST_F(PiezasMesa, CambiarUnaPiezaQueSeCubreASiMismaLaDejaEncimaDeLoQueLaCruza) {
  const Color azul = RGB(0, 0, 200);
  const Color rojo = RGB(200, 0, 0);
  const Color verde = RGB(0, 200, 0);
  const Caja caja{100, 100, 20, 20};
  struct Caso {
    const char* nombre;
    bool cruzaDespues;  // a piece put down later crosses it
  };
  for (const Caso& c : {Caso{"sola", false}, Caso{"con otra encima", true}}) {
    SCOPED_TRACE(c.nombre);
    BorraMesa();
    PonCuadro({Sitio::Pila, 1}, {90, 90, 15, 15}, azul);
    PonCuadro({Sitio::Rejilla, 1, 1}, caja, rojo, caja);
    if (c.cruzaDespues) PonCuadro({Sitio::Pila, 2}, {115, 115, 15, 15}, azul);
    CambiaPieza(
        {Sitio::Rejilla, 1, 1}, caja, {},
        [caja, verde](plataforma::Superficie& s, int ox, int oy) {
          s.caja(caja.x - ox, caja.y - oy, caja.x + caja.ancho - ox, caja.y + caja.alto - oy,
                 verde);
        },
        caja);
    EXPECT_EQ(PiezasEnLaMesa().size(), c.cruzaDespues ? 3u : 2u);
    EXPECT_EQ(Tapete().pixel(118, 118), verde);  // on top of all
    EXPECT_EQ(Tapete().pixel(92, 92), azul);
    EXPECT_TRUE(MesaIgualASuPintura());
  }
}

TEST_F(PiezasMesa, QuitarLasPiezasDeVariosDuenosDeUnaVez) {
  const Color azul = RGB(0, 0, 200);
  BorraMesa();
  PonCuadro({Sitio::Cartas, 4}, {100, 100, 60, 40}, RGB(1, 1, 1));
  PonCuadro({Sitio::Cartas, 4}, {140, 100, 60, 40}, RGB(2, 2, 2));
  PonCuadro({Sitio::Rotulo, 4}, {100, 145, 100, 10}, RGB(3, 3, 3));
  PonCuadro({Sitio::Cartas, 3}, {150, 120, 30, 30}, azul);  // another seat's, across them
  PonCuadro({Sitio::Indicador, 1}, {0, 0, 20, 20}, RGB(4, 4, 4));
  PonCuadro({Sitio::Indicador, 2}, {760, 560, 20, 20}, RGB(5, 5, 5));
  QuitaPiezas({{Sitio::Cartas, 4, kCualquiera}, {Sitio::Rotulo, 4, kCualquiera}});
  ASSERT_EQ(PiezasEnLaMesa().size(), 3u);
  EXPECT_EQ(Tapete().pixel(160, 130), azul);
  EXPECT_EQ(Tapete().pixel(120, 110), kVerdeMesa);
  EXPECT_TRUE(MesaIgualASuPintura());
  // Far apart, at opposite corners.
  QuitaPiezas({{Sitio::Indicador, kCualquiera, kCualquiera}});
  ASSERT_EQ(PiezasEnLaMesa().size(), 1u);
  EXPECT_EQ(Tapete().pixel(10, 10), kVerdeMesa);
  EXPECT_EQ(Tapete().pixel(770, 570), kVerdeMesa);
  EXPECT_TRUE(MesaIgualASuPintura());
}

}  // namespace
