// The sounds and cursors built into the program: format, length and hot spot
// of each.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Punteros.h"
#include "platform/Sonido.h"

namespace {

// Expected format of one built-in sound, looked up by its numeric id.
struct Sonido {
  int id;
  int frecuencia;
  int bits;
  int milisegundos;
};

TEST(RecursosSonidos, CadaSonidoTieneSuFormatoYSuDuracion) {
  const Sonido sonidos[] = {
      {4, 22050, 8, 200},    {6, 22050, 8, 40},    {7, 22050, 8, 50},    {9, 22050, 8, 20},
      {10, 11025, 8, 460},   {11, 24000, 16, 80},  {12, 22050, 8, 270},  {14, 11025, 8, 4190},
      {20, 24000, 16, 2130}, {22, 24000, 16, 150}, {24, 24000, 16, 250}, {25, 24000, 16, 180},
      {26, 24000, 16, 110},
  };
  // Every listed sound must load, be mono, and match its sample rate and bit depth exactly.
  for (const Sonido& s : sonidos) {
    plataforma::DatosSonido datos;
    ASSERT_TRUE(plataforma::LeeDatosSonido(s.id, datos)) << s.id;
    EXPECT_EQ(datos.frecuencia, s.frecuencia) << s.id;
    EXPECT_EQ(datos.bits, s.bits) << s.id;
    EXPECT_EQ(datos.canales, 1) << s.id;
    // Length is only checked to within 10 ms: for id 14, anything from 4180 to 4200 ms passes.
    EXPECT_LE(std::abs(datos.milisegundos - s.milisegundos), 10) << s.id;
  }
  plataforma::DatosSonido datos;
  // Id 5 is not among the built-in sounds, so reading it must report failure.
  EXPECT_FALSE(plataforma::LeeDatosSonido(5, datos));
}

// Expected hot spot of a named cursor; every cursor is also expected to be 32 by 32.
struct Cursor {
  const char* nombre;
  int x, y;
};

TEST(RecursosCursores, CadaCursorTieneSuPuntoCaliente) {
  const Cursor cursores[] = {
      {"MANOINDICE", 13, 1}, {"MANOVERDE", 13, 1},   {"MANOROJA", 13, 1}, {"ORDENAR", 15, 1},
      {"CAMBIAR", 15, 15},   {"MANOCERRADA", 15, 6}, {"VOLTEAR", 14, 14}, {"ABRIRSE", 14, 14},
  };
  for (const Cursor& c : cursores) {
    // The hot spot starts at -1, so a lookup that reports success without filling it in fails the
    // comparison.
    int ancho = 0, alto = 0, x = -1, y = -1;
    ASSERT_TRUE(plataforma::DatosCursor(c.nombre, ancho, alto, x, y)) << c.nombre;
    EXPECT_EQ(ancho, 32) << c.nombre;
    EXPECT_EQ(alto, 32) << c.nombre;
    EXPECT_EQ(x, c.x) << c.nombre;
    EXPECT_EQ(y, c.y) << c.nombre;
  }
  // Callers name them in mixed case.
  EXPECT_TRUE(plataforma::ExisteCursor("ManoIndice"));
  // A name with no cursor behind it must report absence.
  EXPECT_FALSE(plataforma::ExisteCursor("MANOAZUL"));
}

}  // namespace
