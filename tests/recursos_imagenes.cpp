// The pictures built into the program and the deck files beside it: sizes,
// cell layouts, the card outline they share and the colours the table relies
// on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Superficie.h"
#include "state/CeldasHoja.h"
#include "tests/PuntaFlecha.h"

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
      {"BmpVario", 459, 222}, {"Mascaras", celdas::kAnchoMascaras, celdas::kAltoMascaras},
      {"FichasApu", 198, 33}, {"Comodin", 101, 141},
      {"CarPerfi", 404, 141}, {"NumerosCristal", 100, 17},
      {"Careta", 500, 365},   {"Si", 55, 55},
      {"No", 55, 55},         {"DireInve", 123, 246},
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
  const celdas::Celda mascara = celdas::kMascaraFicha;
  const auto enFicha = [&](int x, int y) {
    return hoja.pixel(mascara.x + x, mascara.y + y) == kNegro;
  };
  // The mask: a black disc on white, round like a chip.
  for (int y = 0; y < 33; ++y) {
    for (int x = 0; x < 33; ++x) {
      const Color c = hoja.pixel(mascara.x + x, mascara.y + y);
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
  const celdas::Celda relleno = celdas::kRellenoContador;
  const Color cuerpo = hoja.pixel(relleno.x, relleno.y + 3);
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
  for (int y = 2; y < 20; ++y) EXPECT_EQ(hoja.pixel(relleno.x, relleno.y + y), cuerpo) << y;
}

using celdas::Celda;
using celdas::Rumbo;

constexpr Rumbo kRumbos[] = {Rumbo::Izquierda, Rumbo::Derecha, Rumbo::Abajo, Rumbo::Arriba};

struct CeldaConNombre {
  std::string nombre;
  Celda celda;
  const char* dentroDe;
};

// The list's cells one by one, each face of a row on its own.
std::vector<CeldaConNombre> CeldasDe(std::span<const celdas::Entrada> entradas) {
  std::vector<CeldaConNombre> lista;
  for (const celdas::Entrada& e : entradas) {
    for (int n = 1; n <= e.serie.cuantas; ++n) {
      const std::string nombre =
          e.serie.cuantas > 1 ? std::string(e.nombre) + " " + std::to_string(n) : e.nombre;
      lista.push_back({nombre, e.serie.cara(n), e.dentroDe});
    }
  }
  return lista;
}

bool Solapan(const Celda& a, const Celda& b) {
  return a.x < b.x + b.ancho && b.x < a.x + a.ancho && a.y < b.y + b.alto && b.y < a.y + a.alto;
}

bool Dentro(const Celda& a, const Celda& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.ancho <= b.x + b.ancho && a.y + a.alto <= b.y + b.alto;
}

// Something is drawn in the cell: not one flat colour.
bool Dibujada(const Superficie& s, const Celda& c) {
  int distintos = 0;
  const Color primero = s.pixel(c.x, c.y);
  for (int y = 0; y < c.alto; ++y) {
    for (int x = 0; x < c.ancho; ++x) distintos += s.pixel(c.x + x, c.y + y) != primero;
  }
  return distintos > c.ancho * c.alto / 10;
}

// Every cell lies inside its picture and holds a drawing (one that lies
// inside another, within that one's drawing); two cells overlap only when
// the list says one lies inside the other, and then it lies wholly inside.
void CompruebaLista(const Superficie& imagen, std::span<const celdas::Entrada> entradas) {
  const std::vector<CeldaConNombre> lista = CeldasDe(entradas);
  for (const CeldaConNombre& c : lista) {
    EXPECT_GE(c.celda.x, 0) << c.nombre;
    EXPECT_GE(c.celda.y, 0) << c.nombre;
    EXPECT_LE(c.celda.x + c.celda.ancho, imagen.ancho()) << c.nombre;
    EXPECT_LE(c.celda.y + c.celda.alto, imagen.alto()) << c.nombre;
    if (c.dentroDe == nullptr) {
      EXPECT_TRUE(Dibujada(imagen, c.celda)) << c.nombre;
    }
    for (const CeldaConNombre& otra : lista) {
      if (&otra == &c || !Solapan(c.celda, otra.celda)) continue;
      const bool dentro = c.dentroDe != nullptr && otra.nombre == c.dentroDe;
      const bool rodea = otra.dentroDe != nullptr && c.nombre == otra.dentroDe;
      EXPECT_TRUE(dentro || rodea) << c.nombre << " y " << otra.nombre;
      if (dentro) {
        EXPECT_TRUE(Dentro(c.celda, otra.celda)) << c.nombre << " en " << otra.nombre;
      }
    }
  }
}

TEST(RecursosImagenes, LaHojaTieneCadaCeldaEnSuSitioSinSolaparse) {
  const Superficie hoja = Recurso("BmpVario");
  EXPECT_EQ(hoja.ancho(), celdas::kAnchoHoja);
  EXPECT_EQ(hoja.alto(), celdas::kAltoHoja);
  CompruebaLista(hoja, celdas::kEntradasHoja);
}

TEST(RecursosImagenes, LasMascarasTienenCadaCeldaEnSuSitioSinSolaparse) {
  CompruebaLista(Recurso("Mascaras"), celdas::kEntradasMascaras);
}

// Each picture drawn on the green and its mask agree: where the mask leaves
// all that lies below, the picture is the bare green; where the picture is
// the bare green, the mask leaves (nearly) all. The lying pile's mask is
// read turned back.
TEST(RecursosImagenes, CadaMascaraCubreLoQueSuImagenDibujaSobreElVerde) {
  const Superficie hoja = Recurso("BmpVario");
  const Superficie mascaras = Recurso("Mascaras");
  struct Par {
    std::string nombre;
    const Superficie* imagen;
    Celda celda;
    Celda mascara;
    bool girada;
  };
  std::vector<Par> pares;
  for (int p = 1; p <= 4; ++p) {
    pares.push_back({"marcador " + std::to_string(p), &hoja, celdas::kMarcadores.cara(p),
                     celdas::kMascaraMarcadores.cara(p), false});
  }
  pares.push_back({"cara triste", &hoja, celdas::kCaraTriste, celdas::kMascaraCaraTriste, false});
  pares.push_back({"bazas", &Perfiles(), celdas::kBazas, celdas::kMascaraBazas, false});
  pares.push_back(
      {"bazas tumbadas", &Perfiles(), celdas::kBazas, celdas::kMascaraBazasTumbadas, true});
  for (const Par& par : pares) {
    SCOPED_TRACE(par.nombre);
    int cubiertos = 0, libres = 0, medios = 0;
    for (int y = 0; y < par.celda.alto; ++y) {
      for (int x = 0; x < par.celda.ancho; ++x) {
        const Color p = par.imagen->pixel(par.celda.x + x, par.celda.y + y);
        // Turned a quarter clockwise, (x, y) of the upright pile is
        // (alto - 1 - y, x) of the lying one.
        const Color m =
            par.girada ? mascaras.pixel(par.mascara.x + par.celda.alto - 1 - y, par.mascara.y + x)
                       : mascaras.pixel(par.mascara.x + x, par.mascara.y + y);
        ASSERT_EQ(plataforma::Rojo(m), plataforma::Verde(m)) << x << "," << y;
        ASSERT_EQ(plataforma::Azul(m), plataforma::Verde(m)) << x << "," << y;
        const int gris = plataforma::Verde(m);
        if (gris == 255) {
          ++libres;
          EXPECT_EQ(p, kVerde) << x << "," << y;
        } else if (gris == 0) {
          ++cubiertos;
        } else {
          ++medios;
        }
        if (p == kVerde) {
          EXPECT_GE(gris, 250) << x << "," << y;
        }
      }
    }
    // Round shapes: most pixels covered, a corner left, an antialiased rim.
    EXPECT_GT(cubiertos, par.celda.ancho * par.celda.alto / 2);
    EXPECT_GT(libres, 8);
    EXPECT_GT(medios, 20);
  }
}

bool MismoBloque(const Superficie& s, const Celda& a, const Celda& b) {
  for (int y = 0; y < a.alto; ++y) {
    for (int x = 0; x < a.ancho; ++x) {
      if (s.pixel(a.x + x, a.y + y) != s.pixel(b.x + x, b.y + y)) return false;
    }
  }
  return true;
}

TEST(RecursosImagenes, LasCarasPulsadasSeDistinguenYLasCompartidasCoinciden) {
  const Superficie hoja = Recurso("BmpVario");
  // Released and pressed faces.
  const std::pair<Celda, Celda> pares[] = {
      {celdas::kContinuar, celdas::kContinuarPulsado},
      {celdas::kManoHorizontal, celdas::kManoHorizontalPulsada},
      {celdas::kManoVertical, celdas::kManoVerticalPulsada},
      {celdas::kSpinSube, celdas::kSpinSubePulsada},
      {celdas::kSpinBaja, celdas::kSpinBajaPulsada},
      {celdas::kSelector, celdas::kSelectorPulsado},
      {celdas::kLuzEncendida, celdas::kLuzApagada},
  };
  for (const auto& [suelta, pulsada] : pares) {
    EXPECT_FALSE(MismoBloque(hoja, suelta, pulsada)) << suelta.x << "," << suelta.y;
  }
  for (int b = 1; b <= 4; ++b) {
    EXPECT_FALSE(MismoBloque(hoja, celdas::kPaginas.cara(b), celdas::kPaginasPulsadas.cara(b)))
        << "página " << b;
  }
  // The help face reads the same from x 408 and from x 409.
  const Celda repetida = celdas::kAyudaRepetida;
  for (int y = 0; y < repetida.alto; ++y) {
    EXPECT_EQ(hoja.pixel(repetida.x, repetida.y + y), hoja.pixel(celdas::kAyuda.x, y)) << y;
  }
}

TEST(RecursosImagenes, CadaFlechaDeSerieApuntaAdondeDiceYEsUnaCaraEntera) {
  const Superficie hoja = Recurso("BmpVario");
  // Every face is a whole button: its outermost ring one colour, the same in
  // all eight, so that no slice of a neighbouring picture comes with it.
  const Celda primera = celdas::Flecha(Rumbo::Izquierda, false);
  const Color contorno = hoja.pixel(primera.x, primera.y);
  for (const Rumbo rumbo : kRumbos) {
    for (const bool pulsada : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(rumbo)) + (pulsada ? " pulsada" : ""));
      const Celda c = celdas::Flecha(rumbo, pulsada);
      for (int i = 0; i < c.ancho; ++i) {
        ASSERT_EQ(hoja.pixel(c.x + i, c.y), contorno) << i;
        ASSERT_EQ(hoja.pixel(c.x + i, c.y + c.alto - 1), contorno) << i;
        ASSERT_EQ(hoja.pixel(c.x, c.y + i), contorno) << i;
        ASSERT_EQ(hoja.pixel(c.x + c.ancho - 1, c.y + i), contorno) << i;
      }
      EXPECT_EQ(prueba::HaciaDondeApunta(hoja, c.x, c.y, c.ancho, c.alto), rumbo);
    }
    EXPECT_FALSE(MismoBloque(hoja, celdas::Flecha(rumbo, false), celdas::Flecha(rumbo, true)));
  }
}

TEST(RecursosImagenes, LosSpritesDeLaMesaLlevanElVerdeDeLaMesa) {
  const Superficie hoja = Recurso("BmpVario");
  // Markers and the sad face are drawn on the table's green, left in their corners.
  for (int p = 1; p <= 4; ++p) {
    const Celda c = celdas::kMarcadores.cara(p);
    EXPECT_EQ(hoja.pixel(c.x, c.y), kVerde) << p;
    EXPECT_EQ(hoja.pixel(c.x + c.ancho - 1, c.y + c.alto - 1), kVerde) << p;
  }
  const Celda cara = celdas::kCaraTriste;
  EXPECT_EQ(hoja.pixel(cara.x, cara.y), kVerde);
  EXPECT_EQ(hoja.pixel(cara.x + cara.ancho - 1, cara.y + cara.alto - 1), kVerde);
  // The Continue button is the green one the hints speak of.
  const Celda continuar = celdas::kContinuar;
  const Media m = ColorMedio(hoja, continuar.x, continuar.y, continuar.ancho, continuar.alto,
                             [](int, int) { return true; });
  EXPECT_GT(m.verde, m.rojo + 50);
  EXPECT_GT(m.verde, m.azul + 50);
  // The won-tricks pile is cut from the table-green cell of the backs strip.
  EXPECT_EQ(Perfiles().pixel(celdas::kBazas.x + 100, 140), kVerde);
  EXPECT_EQ(Perfiles().pixel(celdas::kBazas.x + 80, 2), kVerde);
}

}  // namespace
