// The settings widgets against their coordinates on a sprite sheet whose every
// pixel tells where it came from, and the selector's press.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Punteros.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "platform/Superficie.h"
#include "platform/Texto.h"
#include "shell/Mandos.h"
#include "state/CeldasHoja.h"
#include "state/Configuracion.h"
#include "state/Tablas.h"
#include "table/Mesa.h"
#include "tests/MesaPrueba.h"

namespace {

using plataforma::Color;
using plataforma::Superficie;

// A sheet pixel's colour names its place: red x mod 256, green y, blue 100 +
// x / 256 (never the widgets' grey, white, blue or black).
Color ColorHoja(int x, int y) {
  return plataforma::RGB(x % 256, y, 100 + x / 256);
}

bool Gris(Color c) {
  return c == kGrisAjustes;
}
bool Azulado(Color c) {
  return plataforma::Azul(c) > plataforma::Rojo(c) + 60 &&
         plataforma::Azul(c) > plataforma::Verde(c) + 60;
}

class Mandos : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    Superficie hoja(celdas::kAnchoHoja, celdas::kAltoHoja);
    for (int y = 0; y < hoja.alto(); ++y) {
      for (int x = 0; x < hoja.ancho(); ++x) hoja.ponPixel(x, y, ColorHoja(x, y));
    }
    mesa().Pic_BmpVario = hoja;
    LlenaTablasFijas();
    TextoOpcion = {};
    ventana = std::make_unique<VentanaAjustes>(700, 400, "Prueba");
  }
  void TearDown() override {
    ventana.reset();
    MuestraCursor(1);
    MesaPrueba::TearDown();
  }

  // The block w x h at (x, y) of s is the sheet's block at (dx, dy) of `celda`.
  static testing::AssertionResult DeHoja(const Superficie& s, int x, int y, int w, int h,
                                         celdas::Celda celda, int dx = 0, int dy = 0) {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        if (s.pixel(x + i, y + j) != ColorHoja(celda.x + dx + i, celda.y + dy + j)) {
          return testing::AssertionFailure() << "(" << x + i << ", " << y + j << ")";
        }
      }
    }
    return testing::AssertionSuccess();
  }

  // Options of selector i, from 1; the rest 22 blanks.
  static void Opciones(int i, const std::vector<std::string>& textos) {
    for (int k = 0; k <= 15; ++k) TextoOpcion[i][k] = std::string(kLargoOpcion, ' ');
    for (std::size_t k = 0; k < textos.size(); ++k) {
      TextoOpcion[i][k + 1] = plataforma::AjustaIzquierda(textos[k], kLargoOpcion);
    }
  }

  std::unique_ptr<VentanaAjustes> ventana;
};

// The engraved caption inside the box (x0, y0)..(x1, y1): its blue print
// starts one pixel right of and below its white print.
void CompruebaGrabado(const Superficie& s, int x0, int y0, int x1, int y1) {
  int blancoX = 9999, blancoY = 9999, azulX = 9999, azulY = 9999;
  for (int y = std::max(0, y0); y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Color c = s.pixel(x, y);
      if (Gris(c)) continue;
      if (Azulado(c)) {
        azulX = std::min(azulX, x);
        azulY = std::min(azulY, y);
      } else {
        blancoX = std::min(blancoX, x);
        blancoY = std::min(blancoY, y);
      }
    }
  }
  ASSERT_LT(blancoX, 9999) << "no caption";
  ASSERT_LT(azulX, 9999) << "no blue print";
  // One pixel right and down, give or take the glyphs' smoothed edges.
  EXPECT_GE(azulX, blancoX + 1);
  EXPECT_LE(azulX, blancoX + 2);
  EXPECT_GE(azulY, blancoY + 1);
  EXPECT_LE(azulY, blancoY + 2);
}

TEST_F(Mandos, CasillaConSuLuzYUnAnchoQueRecortaLosBlancos) {
  struct Caso {
    std::string texto;
    bool valor;
  };
  for (const Caso& c : {Caso{"Sonido", true}, Caso{"Pausa entre jugadas   ", false},
                        Caso{"Póker", true}, Caso{"Siete y media", false}}) {
    SCOPED_TRACE(c.texto);
    DibujaBuleano(*ventana, c.texto, 3, c.valor);
    const Superficie& s = ventana->Pic_Buleano[3].superficie();
    EXPECT_TRUE(DeHoja(s, 0, 0, 17, 17, c.valor ? celdas::kLuzEncendida : celdas::kLuzApagada));
    EXPECT_EQ(s.ancho(), Superficie::anchoTexto(plataforma::Trim(c.texto), FuenteAjustes()) + 20);
    CompruebaGrabado(s, 17, 0, s.ancho() - 1, s.alto() - 1);
  }
}

TEST_F(Mandos, SelectorAnchoYEstrecho) {
  Opciones(8, {"Directo", "Inverso"});
  Opciones(21, {"Ocultas", "Visibles"});
  struct Caso {
    int indice;
    int w;
  };
  for (const Caso& c : {Caso{8, 175}, Caso{21, 145}}) {
    SCOPED_TRACE(c.indice);
    DibujaSelector(*ventana, c.indice, 2);
    const Superficie& s = ventana->Pic_Selector[c.indice].superficie();
    EXPECT_EQ(s.ancho(), c.w + 3);
    EXPECT_EQ(s.alto(), 38);
    // The button at rest.
    EXPECT_TRUE(DeHoja(s, 4, 14, 29, 20, celdas::kSelector));
    // The etched frame: white outside, grey inside, on the left, right and bottom.
    EXPECT_EQ(s.pixel(0, 25), plataforma::kBlanco);
    EXPECT_EQ(s.pixel(1, 25), kGrisSombra);
    EXPECT_EQ(s.pixel(c.w, 25), plataforma::kBlanco);
    EXPECT_EQ(s.pixel(c.w + 1, 25), kGrisSombra);
    EXPECT_EQ(s.pixel(c.w + 2, 25), kGrisAjustes);
    EXPECT_EQ(s.pixel(c.w / 2, 36), plataforma::kBlanco);
    EXPECT_EQ(s.pixel(c.w / 2, 37), kGrisSombra);
    // The value box: its cap, then its filler to x = 35 + (W - 38).
    EXPECT_TRUE(DeHoja(s, 35, 14, 5, 20, celdas::kTapaContador));
    EXPECT_TRUE(DeHoja(s, 40, 14, 1, 4, celdas::kRellenoContador));
    EXPECT_TRUE(DeHoja(s, c.w - 3, 14, 1, 4, celdas::kRellenoContador));
    EXPECT_EQ(s.pixel(c.w - 2, 20), kGrisAjustes);
    // The title cuts the frame's top edge: white left and right of it, the
    // window's grey somewhere under it.
    const std::string& titulo = TituloSelector[c.indice];
    const int tw = Superficie::anchoTexto(titulo, FuenteAjustes());
    const int tx = static_cast<int>(plataforma::Round((c.w - tw) / 2.0));
    EXPECT_EQ(s.pixel(tx - 1, 6), plataforma::kBlanco);
    EXPECT_EQ(s.pixel(tx + tw + 1, 6), plataforma::kBlanco);
    bool cortado = false;
    for (int x = tx; x < tx + tw; ++x) cortado = cortado || Gris(s.pixel(x, 6));
    EXPECT_TRUE(cortado);
    CompruebaGrabado(s, tx, 0, tx + tw, 12);
    // The option "Inverso" or "Visibles" centred on the value box, black over
    // its shadow one pixel right and down.
    int negroMin = 9999, negroMax = -1;
    for (int y = 15; y < 33; ++y) {
      for (int x = 36; x < c.w - 2; ++x) {
        if (plataforma::Azul(s.pixel(x, y)) < 50) {
          negroMin = std::min(negroMin, x);
          negroMax = std::max(negroMax, x);
        }
      }
    }
    ASSERT_LE(negroMin, negroMax);
    const double centro = (negroMin + negroMax) / 2.0;
    EXPECT_NEAR(centro, 35 + (c.w - 37) / 2.0, 2.5);
  }
}

TEST_F(Mandos, PotenciometroConElMandoEnSuSitio) {
  DibujaPotenciometro(*ventana, 1, 100, " Velocidad de juego  ");
  const Superficie& s = ventana->Pic_Potenciometro[1].superficie();
  // The scale around the knob, the knob within x 108..120.
  EXPECT_TRUE(DeHoja(s, 5, 15, 103, 23, celdas::kEscala));
  EXPECT_TRUE(DeHoja(s, 121, 15, 5, 23, celdas::kEscala, 116));
  EXPECT_TRUE(DeHoja(s, 108, 15, 13, 2, celdas::kEscala, 103));
  for (int y = 17; y <= 34; ++y) EXPECT_EQ(s.pixel(108, y), plataforma::kBlanco) << y;
  for (int y = 17; y <= 35; ++y) EXPECT_EQ(s.pixel(120, y), kGrisSombra) << y;
  for (int x = 108; x <= 120; ++x) EXPECT_EQ(s.pixel(x, 35), kGrisSombra) << x;
  for (int y = 18; y <= 33; ++y) EXPECT_EQ(s.pixel(114, y), plataforma::RGB(255, 0, 0)) << y;
  EXPECT_EQ(s.pixel(114, 17), plataforma::kBlanco);
  // The frame, its right edge at 129 and 130.
  EXPECT_EQ(s.pixel(129, 20), plataforma::kBlanco);
  EXPECT_EQ(s.pixel(130, 20), kGrisSombra);
  EXPECT_EQ(s.pixel(0, 20), plataforma::kBlanco);
  const int tw = Superficie::anchoTexto(" Velocidad de juego  ", FuenteAjustes());
  const int tx = static_cast<int>(plataforma::Round((131 - tw) / 2.0));
  CompruebaGrabado(s, tx, 0, tx + tw - 1, 12);
}

TEST_F(Mandos, UnMandoMovidoQuedaComoUnoNuevo) {
  struct Caso {
    int desde;
    int hasta;
  };
  for (const Caso& c : {Caso{0, 100}, Caso{100, 0}, Caso{50, 51}, Caso{37, 36}, Caso{10, 20}}) {
    SCOPED_TRACE(std::to_string(c.desde) + " -> " + std::to_string(c.hasta));
    DibujaPotenciometro(*ventana, 11, c.hasta, " Nivel de Juego  ");
    const std::vector<Color> nuevo = ventana->Pic_Potenciometro[11].superficie().pixeles();
    DibujaPotenciometro(*ventana, 11, c.desde, " Nivel de Juego  ");
    MueveMandoPotenciometro(*ventana, 11, c.desde, c.hasta);
    EXPECT_EQ(ventana->Pic_Potenciometro[11].superficie().pixeles(), nuevo);
  }
}

TEST_F(Mandos, SpinConSusFlechasPulsadasYSueltas) {
  ventana->Pic_Spin[21].mueve(228, 30);
  DibujaSpin(*ventana, 21, 250, "Resto inicial...:");
  const Superficie& s = ventana->Pic_Spin[21].superficie();
  EXPECT_EQ(ventana->Tex_Spin(21).texto(), "250");
  EXPECT_TRUE(DeHoja(s, 170, 4, 15, 19, celdas::kSpin));
  EXPECT_EQ(s.pixel(0, 0), plataforma::kBlanco);
  EXPECT_EQ(s.pixel(s.ancho() - 1, s.alto() - 1), kGrisSombra);
  CompruebaGrabado(s, 2, 2, 120, s.alto() - 4);

  DibujaFlechaSpin(*ventana, 21, true, true);
  EXPECT_TRUE(DeHoja(s, 170, 4, 15, 9, celdas::kSpinSubePulsada));
  EXPECT_TRUE(DeHoja(s, 170, 14, 15, 9, celdas::kSpinBaja));
  DibujaFlechaSpin(*ventana, 21, true, false);
  EXPECT_TRUE(DeHoja(s, 170, 4, 15, 19, celdas::kSpin));
  DibujaFlechaSpin(*ventana, 21, false, true);
  EXPECT_TRUE(DeHoja(s, 170, 4, 15, 9, celdas::kSpinSube));
  EXPECT_TRUE(DeHoja(s, 170, 14, 15, 9, celdas::kSpinBajaPulsada));
  DibujaFlechaSpin(*ventana, 21, false, false);
  EXPECT_TRUE(DeHoja(s, 170, 4, 15, 19, celdas::kSpin));

  DibujaSpin(*ventana, 21, 0, "Resto inicial...:");
  EXPECT_EQ(ventana->Tex_Spin(21).texto(), "0");
}

TEST_F(Mandos, UnaPulsacionAvanzaLaOpcionConSusSonidosYSuPausa) {
  Opciones(8, {"Directo", "Inverso"});
  Opciones(31, {"Conservador", "Medio", "Agresivo"});
  std::vector<std::string> leyes;
  for (int n = 2; n <= 14; ++n) leyes.push_back("Ley " + std::to_string(n));
  leyes.push_back("No se aplica");
  Opciones(2, leyes);
  struct Caso {
    int indice;
    int baraja;  // CartasEnBaraja
    int desde;
    int hasta;
  };
  const Caso casos[] = {
      {8, 1, 1, 2},  {8, 1, 2, 1}, {31, 1, 2, 3},  {31, 1, 3, 1}, {2, 1, 14, 1},
      {2, 4, 14, 4}, {2, 4, 4, 5}, {2, 6, 13, 14}, {2, 6, 14, 6}, {2, 4, 0, 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.indice) + ": " + std::to_string(c.desde));
    CartasEnBaraja = c.baraja;
    int opcion = c.desde;
    sonidos->tocados.clear();
    std::vector<bool> punteroVisible;
    plataforma::PonSonidoDePrueba([this, &punteroVisible](int id, bool asincrono) {
      sonidos->tocados.emplace_back(id, asincrono);
      punteroVisible.push_back(plataforma::PunteroRatonVisible());
    });
    CambiaSelector(*ventana, c.indice, opcion);
    EXPECT_EQ(opcion, c.hasta);
    EXPECT_EQ(sonidos->tocados, (std::vector<std::pair<int, bool>>{{6, false}, {7, false}}));
    EXPECT_EQ(punteroVisible, (std::vector<bool>{false, false}));
    EXPECT_TRUE(plataforma::PunteroRatonVisible());
    // At rest, as a fresh drawing of the new option.
    const std::vector<Color> despues = ventana->Pic_Selector[c.indice].superficie().pixeles();
    DibujaSelector(*ventana, c.indice, c.hasta);
    EXPECT_EQ(ventana->Pic_Selector[c.indice].superficie().pixeles(), despues);
  }
}

TEST_F(Mandos, LaPausaDeLaPulsacionSigueLaVelocidad) {
  Opciones(9, {"Activada", "Desactivada"});
  // A clock that moves 50 ms at each reading; the sounds note it.
  auto reloj = std::make_shared<std::uint32_t>(1000);
  plataforma::PonRelojDePrueba([reloj] { return *reloj += 50; });
  std::vector<std::uint32_t> momentos;
  plataforma::PonSonidoDePrueba([&](int, bool) { momentos.push_back(*reloj); });
  struct Caso {
    int velocidad;
    std::uint32_t minimo;  // the wait ends at the first reading past it
  };
  for (const Caso& c : {Caso{50, 190}, Caso{75, 67}, Caso{100, 0}}) {
    SCOPED_TRACE(c.velocidad);
    VelocidadJuego = c.velocidad;
    momentos.clear();
    int opcion = 1;
    CambiaSelector(*ventana, 9, opcion);
    ASSERT_EQ(momentos.size(), 2u);
    const std::uint32_t pausa = momentos[1] - momentos[0];
    EXPECT_GT(pausa, c.minimo);
    EXPECT_LE(pausa, c.minimo + 150);
  }
}

}  // namespace
