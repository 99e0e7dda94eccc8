// The pictures built into the program and the deck files beside it: sizes,
// cell layouts, the card outline they share and the colours the table relies
// on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/Superficie.h"

namespace {

using plataforma::Color;
using plataforma::kBlanco;
using plataforma::kNegro;
using plataforma::Superficie;

constexpr int kAncho = 101;
constexpr int kAlto = 141;
constexpr Color kVerde = 0x008000;

Superficie Recurso(const char* nombre) {
  Superficie imagen;
  EXPECT_TRUE(imagen.cargaRecurso(nombre)) << nombre;
  return imagen;
}

Superficie Baraja(const char* fichero) {
  Superficie imagen;
  std::string error;
  EXPECT_TRUE(imagen.cargaImagen(std::string(NAIPERAS_CARPETA_PROGRAMA) + "/" + fichero, error))
      << error;
  return imagen;
}

// The outline mask: black inside the card, white outside.
const Superficie& Perfiles() {
  static const Superficie perfiles = Recurso("CarPerfi");
  return perfiles;
}
bool DentroCarta(int x, int y) {
  return Perfiles().pixel(x, y) == kNegro;
}

struct Tamano {
  const char* nombre;
  int ancho, alto;
};

TEST(RecursosImagenes, CadaImagenTieneSuTamano) {
  const Tamano tamanos[] = {
      {"BmpVario", 459, 222},
      {"FichasApu", 198, 33},
      {"Comodin", 101, 141},
      {"CarPerfi", 404, 141},
      {"NumerosCristal", 100, 17},
      {"Careta", 500, 365},
      {"Si", 55, 55},
      {"No", 55, 55},
      {"DireInve", 123, 246},
      {"Carpeta", 51, 42},
  };
  for (const Tamano& t : tamanos) {
    const Superficie imagen = Recurso(t.nombre);
    EXPECT_EQ(imagen.ancho(), t.ancho) << t.nombre;
    EXPECT_EQ(imagen.alto(), t.alto) << t.nombre;
  }
  const Superficie icono = Recurso("Icono");
  EXPECT_GE(icono.ancho(), 32);
  EXPECT_EQ(icono.ancho(), icono.alto());
  EXPECT_FALSE(Superficie().cargaRecurso("NoExiste"));

  const Tamano barajas[] = {{"Baraja01.bmp", 1313, 564}, {"Baraja02.bmp", 1212, 564}};
  for (const Tamano& t : barajas) {
    Superficie imagen;
    std::string error;
    EXPECT_TRUE(imagen.cargaImagen(std::string(NAIPERAS_CARPETA_PROGRAMA) + "/" + t.nombre, error,
                                   t.ancho, t.alto))
        << error;
  }
}

TEST(RecursosImagenes, LaMascaraEsRedondeadaYSirveCabezaAbajo) {
  int blancos = 0;
  for (int y = 0; y < kAlto; ++y) {
    for (int x = 0; x < kAncho; ++x) {
      const Color c = Perfiles().pixel(x, y);
      ASSERT_TRUE(c == kNegro || c == kBlanco) << x << "," << y;
      // The upside-down card reuses the mask: a half turn leaves it as it is.
      EXPECT_EQ(c, Perfiles().pixel(kAncho - 1 - x, kAlto - 1 - y)) << x << "," << y;
      EXPECT_EQ(c, Perfiles().pixel(kAncho - 1 - x, y)) << x << "," << y;
      if (c == kBlanco) {
        ++blancos;
        // White only in the four rounded corners.
        EXPECT_TRUE((x < 10 || x > kAncho - 11) && (y < 10 || y > kAlto - 11)) << x << "," << y;
      }
    }
  }
  EXPECT_FALSE(DentroCarta(0, 0));
  EXPECT_FALSE(DentroCarta(kAncho - 1, kAlto - 1));
  EXPECT_TRUE(DentroCarta(0, kAlto / 2));
  EXPECT_TRUE(DentroCarta(kAncho / 2, 0));
  EXPECT_GT(blancos, 8);
}

// Every cell is black outside the outline (so the table shows through the
// corners) and shows an edge inside it (so the card stands out on the table).
void CompruebaCeldas(const Superficie& imagen, int columnas, int filas, const char* nombre) {
  for (int f = 0; f < filas; ++f) {
    for (int c = 0; c < columnas; ++c) {
      int bordeVisible = 0;
      for (int y = 0; y < kAlto; ++y) {
        for (int x = 0; x < kAncho; ++x) {
          const Color p = imagen.pixel(c * kAncho + x, f * kAlto + y);
          if (!DentroCarta(x, y)) {
            ASSERT_EQ(p, kNegro) << nombre << " celda " << c << "," << f << " en " << x << "," << y;
          } else if ((x == 0 || y == 0) && p != kNegro) {
            ++bordeVisible;
          }
        }
      }
      EXPECT_GT(bordeVisible, 150) << nombre << " celda " << c << "," << f;
    }
  }
}

TEST(RecursosImagenes, LasCartasSonNegrasFueraDelPerfil) {
  CompruebaCeldas(Baraja("Baraja01.bmp"), 13, 4, "Baraja01");
  CompruebaCeldas(Baraja("Baraja02.bmp"), 12, 4, "Baraja02");
  CompruebaCeldas(Recurso("Comodin"), 1, 1, "Comodin");
  // The red and the blue back.
  Superficie reversos(2 * kAncho, kAlto);
  reversos.copia(0, 0, 2 * kAncho, kAlto, Perfiles(), kAncho, 0);
  CompruebaCeldas(reversos, 2, 1, "reversos");
}

// The manual deal shows each card as the 12-pixel strip of its index corner;
// no two cards may look alike there.
void CompruebaMiniaturas(const Superficie& baraja, int columnas, int altoMiniatura,
                         const char* nombre) {
  struct Tira {
    int columna, fila;
    std::vector<Color> pixeles;
  };
  std::vector<Tira> tiras;
  for (int f = 0; f < 4; ++f) {
    for (int c = 0; c < columnas; ++c) {
      Tira tira{c, f, {}};
      for (int y = 0; y < altoMiniatura - 2; ++y) {
        for (int x = 0; x < 12; ++x)
          tira.pixeles.push_back(baraja.pixel(c * kAncho + 4 + x, f * kAlto + 5 + y));
      }
      tiras.push_back(std::move(tira));
    }
  }
  for (std::size_t i = 0; i < tiras.size(); ++i) {
    for (std::size_t j = i + 1; j < tiras.size(); ++j) {
      int distintos = 0;
      for (std::size_t k = 0; k < tiras[i].pixeles.size(); ++k) {
        if (tiras[i].pixeles[k] != tiras[j].pixeles[k]) ++distintos;
      }
      EXPECT_GE(distintos, 15) << nombre << ": " << tiras[i].columna + 1 << " del palo "
                               << tiras[i].fila + 1 << " y " << tiras[j].columna + 1 << " del palo "
                               << tiras[j].fila + 1;
    }
  }
}

TEST(RecursosImagenes, LasMiniaturasDeLasCartasSeDistinguen) {
  CompruebaMiniaturas(Baraja("Baraja01.bmp"), 13, 38, "Baraja01");
  CompruebaMiniaturas(Baraja("Baraja02.bmp"), 12, 46, "Baraja02");
}

// Every French card is drawn, in red for diamonds and hearts and in black for
// spades and clubs; the 2, the 4, the 10 and the figures read the same upside
// down (their lower pips and the lower half of a figure turned round).
TEST(RecursosImagenes, LaBarajaFrancesaTieneCadaCartaEnElColorDeSuPalo) {
  const Superficie baraja = Baraja("Baraja01.bmp");
  const auto rojo = [](Color c) {
    return plataforma::Rojo(c) > 150 && plataforma::Verde(c) < 100 && plataforma::Azul(c) < 100;
  };
  const auto negro = [](Color c) {
    return plataforma::Rojo(c) < 90 && plataforma::Verde(c) < 90 && plataforma::Azul(c) < 90;
  };
  // Inside the card and off its edge line.
  const auto dentro = [](int x, int y) {
    return x > 0 && y > 0 && x < kAncho - 1 && y < kAlto - 1 && DentroCarta(x - 1, y - 1) &&
           DentroCarta(x + 1, y - 1) && DentroCarta(x - 1, y + 1) && DentroCarta(x + 1, y + 1);
  };
  const auto enIndice = [](int x, int y) {
    return (x < 17 && y < 37) || (x >= kAncho - 17 && y >= kAlto - 37);
  };
  const char* const palos[4] = {"diamantes", "corazones", "picas", "tréboles"};
  for (int f = 0; f < 4; ++f) {
    const bool esRojo = f < 2;
    for (int c = 0; c < 13; ++c) {
      const std::string carta = std::to_string(c + 1) + " de " + palos[f];
      const auto pixel = [&](int x, int y) { return baraja.pixel(c * kAncho + x, f * kAlto + y); };
      // The two index corners, the second upside down.
      for (const bool girada : {false, true}) {
        int rojos = 0, negros = 0;
        for (int y = 5; y < 37; ++y) {
          for (int x = 4; x < 17; ++x) {
            const Color p = girada ? pixel(kAncho - 1 - x, kAlto - 1 - y) : pixel(x, y);
            rojos += rojo(p);
            negros += negro(p);
          }
        }
        EXPECT_GT(esRojo ? rojos : negros, 40) << carta << (girada ? " abajo" : " arriba");
        EXPECT_EQ(esRojo ? negros : rojos, 0) << carta << (girada ? " abajo" : " arriba");
      }
      // The face between the index corners.
      int blancos = 0, rojos = 0, negros = 0, asimetricos = 0;
      for (int y = 0; y < kAlto; ++y) {
        for (int x = 0; x < kAncho; ++x) {
          if (!dentro(x, y) || enIndice(x, y)) continue;
          const Color p = pixel(x, y);
          const Color vuelta = pixel(kAncho - 1 - x, kAlto - 1 - y);
          blancos += p == kBlanco;
          rojos += rojo(p);
          negros += negro(p);
          asimetricos += std::abs(plataforma::Rojo(p) - plataforma::Rojo(vuelta)) > 60 ||
                         std::abs(plataforma::Verde(p) - plataforma::Verde(vuelta)) > 60 ||
                         std::abs(plataforma::Azul(p) - plataforma::Azul(vuelta)) > 60;
        }
      }
      EXPECT_GT(blancos, 2000) << carta;
      if (c < 10) {
        EXPECT_GT(esRojo ? rojos : negros, 150) << carta;
        EXPECT_EQ(esRojo ? negros : rojos, 0) << carta;
      } else {
        EXPECT_GT(kAncho * kAlto - blancos, 3000) << carta;
      }
      if (c == 1 || c == 3 || c >= 9) {
        EXPECT_LT(asimetricos, 20) << carta;
      }
    }
  }
}

struct Media {
  int rojo = 0, verde = 0, azul = 0;
};

Media ColorMedio(const Superficie& s, int x0, int y0, int ancho, int alto,
                 const std::function<bool(int, int)>& cuenta) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      if (!cuenta(x, y)) continue;
      const Color c = s.pixel(x0 + x, y0 + y);
      r += plataforma::Rojo(c);
      g += plataforma::Verde(c);
      b += plataforma::Azul(c);
      ++n;
    }
  }
  if (n == 0) return {};
  return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

TEST(RecursosImagenes, CadaFichaTieneSuColorYLaMascaraDeLaHoja) {
  const Superficie hoja = Recurso("BmpVario");
  const Superficie fichas = Recurso("FichasApu");
  const auto enFicha = [&hoja](int x, int y) { return hoja.pixel(177 + x, 95 + y) == kNegro; };
  // The mask: a black disc on white, round like a chip.
  for (int y = 0; y < 33; ++y) {
    for (int x = 0; x < 33; ++x) {
      const Color c = hoja.pixel(177 + x, 95 + y);
      ASSERT_TRUE(c == kNegro || c == kBlanco);
      EXPECT_EQ(enFicha(x, y), enFicha(32 - x, y));
      EXPECT_EQ(enFicha(x, y), enFicha(y, x));
    }
  }
  EXPECT_TRUE(enFicha(16, 16) && enFicha(16, 0) && enFicha(0, 16));
  EXPECT_FALSE(enFicha(0, 0) || enFicha(32, 32));

  // 1 red, 2 blue, 5 green, 10 yellow, 20 magenta, 50 grey.
  const std::function<bool(const Media&)> colores[6] = {
      [](const Media& m) { return m.rojo > m.verde + 60 && m.rojo > m.azul + 60; },
      [](const Media& m) { return m.azul > m.rojo + 60 && m.azul > m.verde + 30; },
      [](const Media& m) { return m.verde > m.rojo + 50 && m.verde > m.azul + 50; },
      [](const Media& m) { return m.rojo > 140 && m.verde > 120 && m.azul < m.verde - 60; },
      [](const Media& m) { return m.rojo > m.verde + 60 && m.azul > m.verde + 60; },
      [](const Media& m) {
        return std::abs(m.rojo - m.verde) < 25 && std::abs(m.verde - m.azul) < 25 && m.rojo > 90;
      },
  };
  for (int k = 0; k < 6; ++k) {
    for (int y = 0; y < 33; ++y) {
      for (int x = 0; x < 33; ++x) {
        if (!enFicha(x, y)) {
          ASSERT_EQ(fichas.pixel(33 * k + x, y), kNegro) << "ficha " << k + 1;
        }
      }
    }
    const Media m = ColorMedio(fichas, 33 * k, 0, 33, 33, enFicha);
    EXPECT_TRUE(colores[k](m)) << "ficha " << k + 1 << ": " << m.rojo << "," << m.verde << ","
                               << m.azul;
  }
}

TEST(RecursosImagenes, LasCifrasDeCristalEncajanEnElContador) {
  const Superficie cifras = Recurso("NumerosCristal");
  const Superficie hoja = Recurso("BmpVario");
  // Digits are drawn from row 3 of a counter whose body is the filler column.
  const Color cuerpo = hoja.pixel(279, 51 + 3);
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(cifras.pixel(10 * d, 0), cuerpo) << d;
    EXPECT_EQ(cifras.pixel(10 * d + 9, 16), cuerpo) << d;
    for (int e = d + 1; e < 10; ++e) {
      int distintos = 0;
      for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 10; ++x)
          distintos += cifras.pixel(10 * d + x, y) != cifras.pixel(10 * e + x, y);
      }
      EXPECT_GT(distintos, 5) << d << " y " << e;
    }
  }
  for (int y = 2; y < 20; ++y) EXPECT_EQ(hoja.pixel(279, 51 + y), cuerpo) << y;
}

struct Celda {
  const char* nombre;
  int x, y, ancho, alto;
};

// Every cell of the sprite sheet that the windows copy. The series arrows lie
// at (340, 104), away from the main faces and the settings widgets.
const Celda kCeldas[] = {
    {"bandera", 0, 0, 50, 50},
    {"formulario", 51, 0, 50, 50},
    {"libro", 102, 0, 50, 50},
    {"salvavidas", 153, 0, 50, 50},
    {"tanteo", 204, 0, 50, 50},
    {"informacion", 255, 0, 50, 50},
    {"salida", 306, 0, 50, 50},
    {"barras", 357, 0, 50, 50},
    {"ayuda", 408, 0, 51, 50},
    {"historico", 0, 51, 50, 50},
    {"resumenes", 51, 51, 50, 50},
    {"salir", 102, 51, 50, 50},
    {"escala", 153, 51, 121, 23},
    {"contador", 275, 51, 5, 21},
    {"tira", 294, 51, 113, 26},
    {"paginas pulsadas", 295, 78, 111, 24},
    {"mano vertical", 408, 51, 24, 109},
    {"mano vertical pulsada", 433, 51, 24, 109},
    {"spin", 153, 75, 15, 19},
    {"spin pulsado", 169, 75, 15, 19},
    {"selector", 186, 75, 29, 20},
    {"selector pulsado", 216, 75, 29, 20},
    {"luz", 246, 75, 17, 17},
    {"luz apagada", 264, 75, 17, 17},
    {"mascara ficha", 177, 95, 33, 33},
    {"palos", 211, 96, 35, 7},
    {"marcadores", 0, 102, 128, 32},
    {"cara triste", 129, 102, 32, 32},
    {"mano horizontal", 211, 104, 109, 24},
    {"mano horizontal pulsada", 211, 129, 109, 24},
    {"continuar", 0, 135, 86, 36},
    {"continuar pulsado", 87, 135, 86, 36},
    {"flechas serie", 340, 104, 24, 96},
    {"flechas serie pulsadas", 364, 104, 24, 96},
};

bool Solapan(const Celda& a, const Celda& b) {
  return a.x < b.x + b.ancho && b.x < a.x + a.ancho && a.y < b.y + b.alto && b.y < a.y + a.alto;
}

TEST(RecursosImagenes, LaHojaTieneCadaCeldaEnSuSitioSinSolaparse) {
  const Superficie hoja = Recurso("BmpVario");
  for (const Celda& c : kCeldas) {
    EXPECT_LE(c.x + c.ancho, hoja.ancho()) << c.nombre;
    EXPECT_LE(c.y + c.alto, hoja.alto()) << c.nombre;
    // Something is drawn there: not one flat colour.
    int distintos = 0;
    const Color primero = hoja.pixel(c.x, c.y);
    for (int y = 0; y < c.alto; ++y) {
      for (int x = 0; x < c.ancho; ++x) distintos += hoja.pixel(c.x + x, c.y + y) != primero;
    }
    EXPECT_GT(distintos, c.ancho * c.alto / 10) << c.nombre;
    for (const Celda& otra : kCeldas) {
      if (&otra != &c) {
        EXPECT_FALSE(Solapan(c, otra)) << c.nombre << " y " << otra.nombre;
      }
    }
  }
}

bool MismoBloque(const Superficie& s, int x1, int y1, int x2, int y2, int ancho, int alto) {
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      if (s.pixel(x1 + x, y1 + y) != s.pixel(x2 + x, y2 + y)) return false;
    }
  }
  return true;
}

TEST(RecursosImagenes, LasCarasPulsadasSeDistinguenYLasCompartidasCoinciden) {
  const Superficie hoja = Recurso("BmpVario");
  // Released and pressed faces.
  const int pares[][6] = {
      {0, 135, 87, 135, 86, 36},  {211, 104, 211, 129, 109, 24}, {408, 51, 433, 51, 24, 109},
      {153, 75, 169, 75, 15, 9},  {153, 85, 169, 85, 15, 9},     {186, 75, 216, 75, 29, 20},
      {246, 75, 264, 75, 17, 17},
  };
  for (const auto& par : pares) {
    EXPECT_FALSE(MismoBloque(hoja, par[0], par[1], par[2], par[3], par[4], par[5]))
        << par[0] << "," << par[1];
  }
  for (int b = 0; b < 4; ++b) {
    EXPECT_FALSE(MismoBloque(hoja, 295 + 29 * b, 52, 295 + 29 * b, 78, 24, 24)) << "página " << b;
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(MismoBloque(hoja, 340, 104 + 24 * k, 364, 104 + 24 * k, 24, 24)) << "flecha " << k;
    for (int j = k + 1; j < 4; ++j)
      EXPECT_FALSE(MismoBloque(hoja, 340, 104 + 24 * k, 340, 104 + 24 * j, 24, 24));
  }
  // The help face reads the same from x 408 and from x 409.
  for (int y = 0; y < 50; ++y) EXPECT_EQ(hoja.pixel(408, y), hoja.pixel(409, y)) << y;
}

TEST(RecursosImagenes, LosSpritesDeLaMesaLlevanElVerdeDeLaMesa) {
  const Superficie hoja = Recurso("BmpVario");
  // Markers and the sad face are copied onto the table as they are.
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(hoja.pixel(32 * p, 102), kVerde) << p + 1;
    EXPECT_EQ(hoja.pixel(32 * p + 31, 133), kVerde) << p + 1;
  }
  EXPECT_EQ(hoja.pixel(129, 102), kVerde);
  EXPECT_EQ(hoja.pixel(160, 133), kVerde);
  // The Continue button is the green one the hints speak of.
  const Media m = ColorMedio(hoja, 0, 135, 86, 36, [](int, int) { return true; });
  EXPECT_GT(m.verde, m.rojo + 50);
  EXPECT_GT(m.verde, m.azul + 50);
  // The won-tricks pile is cut from the table-green cell of the backs strip.
  EXPECT_EQ(Perfiles().pixel(303 + 100, 140), kVerde);
  EXPECT_EQ(Perfiles().pixel(303 + 80, 2), kVerde);
}

}  // namespace
