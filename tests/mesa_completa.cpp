// A whole table drawn at once, checked at probe points, and written as a
// picture to the build folder for anyone to look at.
#include <gtest/gtest.h>

#include <string>

#include "MesaPrueba.h"
#include "table/Continuar.h"
#include "tests/MesaCompleta.h"

namespace {

using prueba::ColorAbajo;
using prueba::ColorArriba;
using prueba::NumeroMesa;
using prueba::PaloMesa;
using prueba::Tapete;

class MesaCompleta_ : public prueba::MesaPrueba {};

bool HayColor(plataforma::Color color, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (Tapete().pixel(x, y) == color) return true;
    }
  }
  return false;
}

TEST_F(MesaCompleta_, CadaCosaEnSuSitio) {
  prueba::PreparaMesaCompleta();
  prueba::DibujaMesaCompleta();

  // Seat 4, upright, left to right from x 230: card 1 face up the right way;
  // card 4 raised to y 438; card 5 half covered, its lower part a back.
  EXPECT_EQ(Tapete().pixel(235, 478), ColorArriba(PaloMesa(4, 1), NumeroMesa(4, 1)));
  EXPECT_EQ(Tapete().pixel(235, 560), ColorAbajo(PaloMesa(4, 1), NumeroMesa(4, 1)));
  EXPECT_EQ(Tapete().pixel(345, 445), ColorArriba(PaloMesa(4, 4), NumeroMesa(4, 4)));
  EXPECT_EQ(Tapete().pixel(420, 490), ColorArriba(PaloMesa(4, 5), NumeroMesa(4, 5)));
  EXPECT_EQ(Tapete().pixel(420, 580), prueba::kDorsoFrances);

  // Seat 2, face down, right to left from x 478 to 230; its last card lies
  // under the seat's own chips up to x 257.
  EXPECT_EQ(Tapete().pixel(470, 70), prueba::kDorsoFrances);
  EXPECT_EQ(Tapete().pixel(262, 70), prueba::kDorsoFrances);
  EXPECT_EQ(Tapete().pixel(XFichas[2][1] + 16, YFichas[2][1] + 16), prueba::ColorFicha(1));

  // Seat 1, turned clockwise, top to bottom from y 176: the top of each face
  // on the right.
  for (int k = 1; k <= 4; ++k) {
    const int y = 176 + 37 * (k - 1) + 10;
    EXPECT_EQ(Tapete().pixel(120, y), ColorArriba(PaloMesa(1, k), NumeroMesa(1, k))) << k;
    EXPECT_EQ(Tapete().pixel(20, y), ColorAbajo(PaloMesa(1, k), NumeroMesa(1, k))) << k;
  }

  // Seat 3, turned the other way, bottom to top from y 323: the top of each
  // face on the left; card 2 raised, 20 pixels nearer the centre.
  PosicionCarta(3, 1, 5);
  EXPECT_EQ(Tapete().pixel(CartaX + 20, CartaY + 90),
            ColorArriba(PaloMesa(3, 1), NumeroMesa(3, 1)));
  EXPECT_EQ(Tapete().pixel(CartaX + 120, CartaY + 90),
            ColorAbajo(PaloMesa(3, 1), NumeroMesa(3, 1)));
  PosicionCarta(3, 2, 5);
  EXPECT_EQ(CartaX, 549);
  EXPECT_EQ(Tapete().pixel(551, CartaY + 90), ColorArriba(PaloMesa(3, 2), NumeroMesa(3, 2)));

  // The stock: 27 cards, seven backs, the top one at (X + 6, Y + 7).
  EXPECT_EQ(Tapete().pixel(MazoX + 6 + 50, MazoY + 7), prueba::kDorsoFrances);
  EXPECT_EQ(Tapete().pixel(MazoX + 6 + 50, MazoY + 6), kVerdeMesa);
  // The discard pile: two backs.
  EXPECT_EQ(Tapete().pixel(DescartesX + 1 + 50, DescartesY + 12), prueba::kDorsoFrances);
  EXPECT_EQ(Tapete().pixel(DescartesX + 1 + 50, DescartesY + 11), kVerdeMesa);

  // Chips: the top of the pot's pile of 5s and of seat 1's pile of 1s.
  EXPECT_EQ(Tapete().pixel(XFichas[0][3] + 1 + 16, YFichas[0][3] - 2 + 16), prueba::ColorFicha(3));
  EXPECT_EQ(Tapete().pixel(XFichas[1][1] + 2 + 16, YFichas[1][1] + 2 + 16), prueba::ColorFicha(1));
  EXPECT_EQ(Tapete().pixel(XFichas[4][6] + 2 + 16, YFichas[4][6] - 2 + 16), prueba::ColorFicha(6));

  // Labels: the green one of seat 4 and the cyan one of seat 2; names in grey.
  EXPECT_TRUE(HayColor(kColorTextoVerde, ZonaIzq[4], ZonaSup[4], ZonaDer[4], ZonaSup[4] + 18));
  EXPECT_TRUE(HayColor(kColorTextoCian, ZonaIzq[2], ZonaInf[2] - 19, ZonaDer[2], ZonaInf[2]));
  EXPECT_TRUE(HayColor(0xC0C0C0, 0, ZonaSup[1] - 18, 141, ZonaSup[1] - 3));
  EXPECT_TRUE(HayColor(0xC0C0C0, ZonaDer[2] + 1, 0, ZonaDer[2] + 15, 141));
}

TEST_F(MesaCompleta_, CapturaEnLaCarpetaDeConstruccion) {
  // The picture of the table anyone can open: build folder, mesa_completa.png.
  prueba::PreparaMesaCompleta();
  prueba::DibujaMesaCompleta();
  PreparaBotonContinuar(1);
  const std::string ruta = std::string(NAIPERAS_CARPETA_PROGRAMA) + "/../mesa_completa.png";
  ASSERT_TRUE(mesa().ventana.captura().guarda(ruta));
  plataforma::Superficie leida;
  std::string error;
  // Read back through the same layer: what was written is the table.
  ASSERT_TRUE(leida.cargaImagen(ruta, error)) << error;
  EXPECT_EQ(leida.ancho(), 800);
  EXPECT_EQ(leida.pixel(235, 478) & 0xFFFFFF, ColorArriba(PaloMesa(4, 1), NumeroMesa(4, 1)));
}

TEST_F(MesaCompleta_, CapturaConLosDibujosDelPrograma) {
  // The same table with the program's own pictures and French deck:
  // mesa_programa.png in the build folder.
  Mesa& m = mesa();
  ASSERT_TRUE(m.Pic_BmpVario.cargaRecurso("BmpVario"));
  ASSERT_TRUE(m.Pic_Mascaras.cargaRecurso("Mascaras"));
  ASSERT_TRUE(m.Pic_FichasApu[1].cargaRecurso("FichasApu"));
  ASSERT_TRUE(m.Pic_Comodin[1].cargaRecurso("Comodin"));
  ASSERT_TRUE(m.Pic_CarPerfi[1].cargaRecurso("CarPerfi"));
  ASSERT_TRUE(m.Pic_NumerosCristal.cargaRecurso("NumerosCristal"));
  m.Pic_CarPerfi[2].redimensiona(kAltoCarta, 4 * kAnchoCarta);
  std::string error;
  ASSERT_TRUE(
      m.Pic_Baraja[1].cargaImagen(std::string(NAIPERAS_CARPETA_PROGRAMA) + "/Baraja01.bmp", error))
      << error;
  PreparaImagenesCartas();
  CalculaPosicionesMesa();
  prueba::PreparaMesaCompleta();
  prueba::DibujaMesaCompleta();
  PreparaBotonContinuar(1);
  EXPECT_TRUE(
      m.ventana.captura().guarda(std::string(NAIPERAS_CARPETA_PROGRAMA) + "/../mesa_programa.png"));
}

}  // namespace
