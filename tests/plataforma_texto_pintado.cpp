// A text rendered once and painted again from what it covers: the same
// pixels as the font engine drawing it on the same background, whatever the
// background, the ink, the font and where it lies, also partly off the
// picture; measured as the engine measures it; and nothing changed outside
// the box it gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Superficie.h"
#include "platform/TextoPintado.h"

namespace {

using plataforma::Color;
using plataforma::Fuente;
using plataforma::RGB;
using plataforma::Superficie;
using plataforma::TextoPintado;

// The fonts the table writes with, others that lean, run wider or taller,
// and an underlined one, whose line is no glyph.
const Fuente kFuentes[] = {{"MS Sans Serif", 9, true},
                           {"MS Sans Serif", 9, false},
                           {"Arial", 16, true, true},
                           {"Courier New", 10},
                           {"Times New Roman", 13, false, true},
                           {"Arial", 10, false, false, true}};

// Names, labels and amounts as the table writes them, letters alone, glyphs
// that reach into their neighbours' pixels, and a space alone.
const char* const kTextos[] = {"Bartolomé", "Trío de Reyes", "1250", "7",          "Ñ",
                               "ffff",      "fjWAVAy/\\",    " ",    "ÁÉÍÓÚ çñ ¿?"};

// Backgrounds: the table's green, white, black, and a different colour at every pixel.
enum class Fondo { Verde, Blanco, Negro, Ruido };

Superficie Lienzo(Fondo fondo, int ancho, int alto, std::uint32_t semilla) {
  Superficie s(ancho, alto,
               fondo == Fondo::Verde    ? RGB(0, 128, 0)
               : fondo == Fondo::Blanco ? plataforma::kBlanco
                                        : plataforma::kNegro);
  if (fondo != Fondo::Ruido) return s;
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      semilla = semilla * 1664525u + 1013904223u;
      s.ponPixel(x, y, semilla >> 8);
    }
  }
  return s;
}

TEST(TextoPintado, DaLosMismosPixelesQueElMotorSobreCualquierFondo) {
  const Color tintas[] = {RGB(192, 192, 192), RGB(223, 223, 255), RGB(0, 64, 0), RGB(250, 10, 130)};
  std::uint32_t semilla = 7;
  for (const Fuente& fuente : kFuentes) {
    for (const char* texto : kTextos) {
      const TextoPintado pintado(texto, fuente);
      const int ancho = Superficie::anchoTexto(texto, fuente) + 30;
      const int alto = Superficie::altoTexto(fuente) + 20;
      for (const Fondo fondo : {Fondo::Verde, Fondo::Blanco, Fondo::Negro, Fondo::Ruido}) {
        for (const Color tinta : tintas) {
          SCOPED_TRACE(std::string(texto) + " en " + fuente.nombre + " " +
                       std::to_string(fuente.puntos) + ", fondo " +
                       std::to_string(static_cast<int>(fondo)) + ", tinta " +
                       std::to_string(tinta));
          const Superficie antes = Lienzo(fondo, ancho, alto, ++semilla);
          Superficie motor = antes;
          Superficie capas = antes;
          const int fin = motor.texto(12, 9, texto, fuente, tinta);
          EXPECT_EQ(pintado.pinta(capas, 12, 9, tinta), fin);
          ASSERT_TRUE(capas.pixeles() == motor.pixeles());
        }
      }
    }
  }
}

TEST(TextoPintado, LasLetrasDeLaMesaSePintanDeSuCobertura) {
  // The fast way must be the one taken for what the table writes, overlapping
  // glyphs included; another font engine may draw some text in a way that
  // only the engine itself can repeat.
  for (const char* texto : {"Bartolomé", "1250", "ffff", "Ñ"}) {
    SCOPED_TRACE(texto);
    EXPECT_TRUE(TextoPintado(texto, kFuentes[0]).deCobertura());
    EXPECT_TRUE(TextoPintado(texto, kFuentes[1]).deCobertura());
  }
}

TEST(TextoPintado, PartePintadaFueraDelLienzoYMedidas) {
  // At every corner and edge, partly or wholly off the picture, only what
  // falls inside is painted, as the engine paints it.
  const Fuente& fuente = kFuentes[0];
  const std::string texto = "Trío de Reyes";
  const TextoPintado pintado(texto, fuente);
  EXPECT_EQ(pintado.ancho(), Superficie::anchoTexto(texto, fuente));
  EXPECT_EQ(pintado.alto(), Superficie::altoTexto(fuente));
  EXPECT_EQ(TextoPintado().ancho(), 0);
  const int ancho = 40;
  const int alto = 12;
  for (int x : {-200, -60, -5, 0, 17, 35, 39, 40}) {
    for (int y : {-20, -8, -1, 0, 5, 11, 12}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      const Superficie antes = Lienzo(Fondo::Ruido, ancho, alto, static_cast<std::uint32_t>(x * y));
      Superficie motor = antes;
      Superficie capas = antes;
      motor.texto(x, y, texto, fuente, RGB(192, 192, 192));
      pintado.pinta(capas, x, y, RGB(192, 192, 192));
      ASSERT_TRUE(capas.pixeles() == motor.pixeles());
    }
  }
  Superficie vacia;
  EXPECT_EQ(pintado.pinta(vacia, 3, 0, plataforma::kBlanco), 3 + pintado.ancho());
}

TEST(TextoPintado, NadaCambiaFueraDeSuExtension) {
  for (const Fuente& fuente : kFuentes) {
    for (const char* texto : kTextos) {
      SCOPED_TRACE(std::string(texto) + " en " + fuente.nombre);
      const TextoPintado pintado(texto, fuente);
      int x0 = 0;
      int y0 = 0;
      int x1 = 0;
      int y1 = 0;
      pintado.extension(x0, y0, x1, y1);
      const int margen = 40;
      const int ancho = pintado.ancho() + 2 * margen;
      const int alto = pintado.alto() + 2 * margen;
      const Superficie antes = Lienzo(Fondo::Ruido, ancho, alto, 99);
      Superficie despues = antes;
      pintado.pinta(despues, margen, margen, plataforma::kBlanco);
      for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x) {
          const bool dentro =
              x >= margen + x0 && x <= margen + x1 && y >= margen + y0 && y <= margen + y1;
          if (!dentro) {
            ASSERT_EQ(despues.pixel(x, y), antes.pixel(x, y)) << x << ", " << y;
          }
        }
      }
    }
  }
}

TEST(TextoPintado, ElGuardadoEsElMismoTexto) {
  const Fuente& fuente = kFuentes[1];
  const TextoPintado guardado = TextoPintado::Guardado("125", fuente);
  const TextoPintado otraVez = TextoPintado::Guardado("125", fuente);
  Superficie a = Lienzo(Fondo::Ruido, 40, 20, 3);
  Superficie b = a;
  Superficie c = a;
  guardado.pinta(a, 2, 2, plataforma::kBlanco);
  otraVez.pinta(b, 2, 2, plataforma::kBlanco);
  c.texto(2, 2, "125", fuente, plataforma::kBlanco);
  EXPECT_TRUE(a.pixeles() == c.pixeles());
  EXPECT_TRUE(b.pixeles() == c.pixeles());
  // The same letters in another font are another text.
  EXPECT_NE(TextoPintado::Guardado("125", kFuentes[3]).ancho(), guardado.ancho());
}

}  // namespace
