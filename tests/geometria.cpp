// The table layout for several screens and the turned card and chip pictures.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/Pantalla.h"
#include "platform/Superficie.h"
#include "platform/Ventana.h"
#include "state/CeldasHoja.h"
#include "state/Estado.h"
#include "table/Dibujo.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

namespace {

using plataforma::Color;
using plataforma::Superficie;

class Geometria : public testing::Test {
 protected:
  void SetUp() override {
    CreaMesa();
    ReiniciaGeometria();
    ReiniciaEstado();
  }
  void TearDown() override { plataforma::PonPantallaDePrueba({0, 0}); }

  static void Dispone(int ancho, int alto) {
    plataforma::PonPantallaDePrueba({ancho, alto});
    CalculaPosicionesMesa();
  }
};

struct Punto {
  int x;
  int y;
};

struct CasoPantalla {
  std::string nombre;
  plataforma::Tamano pantalla;
  struct {
    int anchoPantalla, altoPantalla, centroX, centroY, anchoMesa, centroMesaX, centroMesaY;
  } area;
  std::array<std::array<int, 4>, 5> zonas;  // seat 1..4: left, top, right, bottom
  Punto descartes;
  std::array<Punto, 5> bazas;     // seat 1..4
  std::array<Punto, 5> fichas;    // denomination 1 of row 0 (the pot) .. 4
  std::array<Punto, 5> apuestas;  // stake spot of seat 1..4
  int arribaContinuar;
};

const std::vector<CasoPantalla>& CasosPantalla() {
  static const CasoPantalla k800{
      "800x600",
      {800, 600},
      {800, 600, 400, 300, 710, 355, 300},
      {{{}, {0, 175, 160, 424}, {230, 0, 479, 160}, {549, 175, 710, 424}, {230, 438, 479, 599}}},
      {412, 230},
      {{{}, {259, 230}, {304, 164}, {350, 230}, {304, 295}}},
      {{{352, 321}, {59, 428}, {225, 59}, {650, 170}, {483, 539}}},
      {{{}, {147, 284}, {338, 146}, {563, 284}, {338, 449}}},
      520};
  static const std::vector<CasoPantalla> casos = [] {
    std::vector<CasoPantalla> v;
    v.push_back(k800);
    // A smaller screen is laid out exactly as 800 x 600.
    CasoPantalla pequena = k800;
    pequena.nombre = "640x480";
    pequena.pantalla = {640, 480};
    v.push_back(pequena);
    // An odd width: the centres round halves to the even neighbour.
    v.push_back(
        {"801x600",
         {801, 600},
         {801, 600, 400, 300, 711, 356, 300},
         {{{}, {0, 175, 160, 424}, {230, 0, 479, 160}, {550, 175, 711, 424}, {230, 438, 479, 599}}},
         {412, 230},
         {{{}, {260, 230}, {306, 164}, {351, 230}, {306, 295}}},
         {{{353, 321}, {59, 428}, {225, 59}, {651, 170}, {483, 539}}},
         {{{}, {147, 284}, {340, 146}, {564, 284}, {340, 449}}},
         520});
    // Wide but low: only the height is raised.
    v.push_back(
        {"1024x480",
         {1024, 480},
         {1024, 600, 512, 300, 934, 467, 300},
         {{{}, {0, 175, 160, 424}, {342, 0, 591, 160}, {773, 175, 934, 424}, {342, 438, 591, 599}}},
         {580, 230},
         {{{}, {371, 230}, {416, 164}, {462, 230}, {416, 295}}},
         {{{464, 321}, {59, 428}, {337, 59}, {874, 170}, {595, 539}}},
         {{{}, {147, 284}, {450, 146}, {787, 284}, {450, 449}}},
         520});
    v.push_back(
        {"1024x768",
         {1024, 768},
         {1024, 768, 512, 384, 934, 467, 384},
         {{{}, {0, 259, 160, 508}, {342, 0, 591, 160}, {773, 259, 934, 508}, {342, 606, 591, 767}}},
         {580, 314},
         {{{}, {371, 314}, {416, 248}, {462, 314}, {416, 379}}},
         {{{464, 405}, {59, 512}, {337, 59}, {874, 254}, {595, 707}}},
         {{{}, {147, 368}, {450, 146}, {787, 368}, {450, 617}}},
         604});
    return v;
  }();
  return casos;
}

TEST_F(Geometria, DisponeLaMesaSegunLaPantalla) {
  for (const CasoPantalla& c : CasosPantalla()) {
    SCOPED_TRACE(c.nombre);
    ReiniciaGeometria();
    Dispone(c.pantalla.ancho, c.pantalla.alto);
    EXPECT_EQ(AnchoPantalla, c.area.anchoPantalla);
    EXPECT_EQ(AltoPantalla, c.area.altoPantalla);
    EXPECT_EQ(CentroPantallaX, c.area.centroX);
    EXPECT_EQ(CentroPantallaY, c.area.centroY);
    EXPECT_EQ(AnchoMesa, c.area.anchoMesa);
    EXPECT_EQ(CentroMesaX, c.area.centroMesaX);
    EXPECT_EQ(CentroMesaY, c.area.centroMesaY);
    for (int p = 1; p <= 4; ++p) {
      SCOPED_TRACE("asiento " + std::to_string(p));
      EXPECT_EQ(ZonaIzq[p], c.zonas[p][0]);
      EXPECT_EQ(ZonaSup[p], c.zonas[p][1]);
      EXPECT_EQ(ZonaDer[p], c.zonas[p][2]);
      EXPECT_EQ(ZonaInf[p], c.zonas[p][3]);
      EXPECT_EQ(XCartaBaza[p], c.bazas[p].x);
      EXPECT_EQ(YCartaBaza[p], c.bazas[p].y);
      EXPECT_EQ(XFichas[10 + p][1], c.apuestas[p].x);
      EXPECT_EQ(YFichas[10 + p][1], c.apuestas[p].y);
    }
    for (int fila = 0; fila <= 4; ++fila) {
      SCOPED_TRACE("fila de fichas " + std::to_string(fila));
      EXPECT_EQ(XFichas[fila][1], c.fichas[fila].x);
      EXPECT_EQ(YFichas[fila][1], c.fichas[fila].y);
    }
    EXPECT_EQ(DescartesX, c.descartes.x);
    EXPECT_EQ(DescartesY, c.descartes.y);

    // The window covers the area laid out; the bar is a full-height strip
    // at its right edge.
    Mesa& m = mesa();
    EXPECT_EQ(m.ventana.ancho(), c.area.anchoPantalla);
    EXPECT_EQ(m.ventana.alto(), c.area.altoPantalla);
    EXPECT_EQ(m.Pic_Botonera.x(), c.area.anchoPantalla - 90);
    EXPECT_EQ(m.Pic_Botonera.y(), 0);
    EXPECT_EQ(m.Pic_Botonera.ancho(), 90);
    EXPECT_EQ(m.Pic_Botonera.alto(), c.area.altoPantalla);
    EXPECT_EQ(m.Pic_BotContinuar.x(), 3);
    EXPECT_EQ(m.Pic_BotContinuar.y(), c.arribaContinuar);
    EXPECT_EQ(m.Pic_BotContinuar.ancho(), 86);
    EXPECT_EQ(m.Pic_BotContinuar.alto(), 36);
    EXPECT_FALSE(m.Pic_BotContinuar.visible());
  }
}

TEST_F(Geometria, MontonesDeFichasA800x600) {
  Dispone(800, 600);
  // Denominations 1..6 of each block: the pot and the four seats, each turned
  // towards its own edge.
  const std::array<std::array<Punto, 7>, 5> esperado{{
      {{{}, {352, 321}, {390, 321}, {352, 283}, {390, 283}, {352, 245}, {390, 245}}},
      {{{}, {59, 428}, {59, 466}, {97, 428}, {97, 466}, {135, 428}, {135, 466}}},
      {{{}, {225, 59}, {187, 59}, {225, 97}, {187, 97}, {225, 135}, {187, 135}}},
      {{{}, {650, 170}, {650, 132}, {612, 170}, {612, 132}, {574, 170}, {574, 132}}},
      {{{}, {483, 539}, {521, 539}, {483, 501}, {521, 501}, {483, 463}, {521, 463}}},
  }};
  for (int fila = 0; fila < 15; ++fila) {
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE("fila " + std::to_string(fila) + ", columna " + std::to_string(k));
      if (fila <= 4 && k >= 1) {
        EXPECT_EQ(XFichas[fila][k], esperado[fila][k].x);
        EXPECT_EQ(YFichas[fila][k], esperado[fila][k].y);
      } else if (fila >= 11 && k == 1) {
        continue;  // the stake spots, checked with the layouts
      } else {
        EXPECT_EQ(XFichas[fila][k], 0);
        EXPECT_EQ(YFichas[fila][k], 0);
      }
    }
  }
}

TEST_F(Geometria, LaPilaSigueSuCasaDeSalida) {
  MazoInicialX = 123;
  MazoInicialY = 45;
  Dispone(800, 600);
  EXPECT_EQ(MazoX, 123);
  EXPECT_EQ(MazoY, 45);
}

// The sprite sheet with each 50 x 50 face cell of the top row in its own colour.
Color ColorCara(int i) {
  return plataforma::RGB(10 * i, 200 - 10 * i, 30 + i);
}

TEST_F(Geometria, BotoneraConSusCarasYPunteros) {
  Mesa& m = mesa();
  Superficie hoja(celdas::kAnchoHoja, celdas::kAltoHoja, plataforma::kBlanco);
  for (int i = 1; i <= 9; ++i) {
    const celdas::Celda c = celdas::kCarasBarra.cara(i);
    hoja.caja(c.x, c.y, c.x + c.ancho - 1, c.y + c.alto - 1, ColorCara(i));
  }
  const Superficie guardada = m.Pic_BmpVario;
  m.Pic_BmpVario = hoja;
  Dispone(1024, 768);
  m.Pic_BmpVario = guardada;

  struct Boton {
    int indice, x, y;
    bool apagado;
  };
  // Top to bottom: 1, 3, 2, 8, 4, 5, 6, 7; rules, statistics and tutor start off.
  const Boton botones[] = {{1, 20, 5, false},   {3, 20, 65, true},  {2, 24, 125, false},
                           {8, 20, 185, true},  {4, 20, 245, true}, {5, 20, 305, false},
                           {6, 20, 365, false}, {7, 20, 425, false}};
  for (const Boton& b : botones) {
    SCOPED_TRACE("botón " + std::to_string(b.indice));
    const plataforma::Control& boton = m.Pic_Boton[b.indice];
    EXPECT_EQ(XBoton[b.indice], b.x);
    EXPECT_EQ(YBoton[b.indice], b.y);
    EXPECT_EQ(boton.x(), b.x);
    EXPECT_EQ(boton.y(), b.y);
    EXPECT_EQ(boton.ancho(), 50);
    EXPECT_EQ(boton.alto(), 50);
    // The face of button i is cell i of the sheet, corner to corner.
    Superficie& cara = m.Pic_Boton[b.indice].superficie();
    EXPECT_EQ(cara.pixel(0, 0), ColorCara(b.indice));
    EXPECT_EQ(cara.pixel(49, 49), ColorCara(b.indice));
    // What the user sees over the button's middle.
    std::string cursor;
    const int puntero = m.ventana.punteroEn(1024 - 90 + b.x + 25, b.y + 25, &cursor);
    if (b.apagado) {
      EXPECT_EQ(puntero, plataforma::kPunteroProhibido);
    } else {
      EXPECT_EQ(puntero, plataforma::kPunteroPropio);
      EXPECT_EQ(cursor, "ManoIndice");
    }
  }
}

TEST_F(Geometria, MesaVerdeYBotoneraEnmarcada) {
  Dispone(800, 600);
  Mesa& m = mesa();
  const Color verde = plataforma::RGB(0, 128, 0);
  EXPECT_EQ(m.superficie().pixel(0, 0), verde);
  EXPECT_EQ(m.superficie().pixel(709, 599), verde);
  const Superficie& barra = m.Pic_Botonera.superficie();
  const Color luz = plataforma::RGB(224, 128, 96);
  const Color sombra = plataforma::RGB(224, 64, 32);
  EXPECT_EQ(barra.pixel(0, 0), luz);
  EXPECT_EQ(barra.pixel(89, 0), luz);
  EXPECT_EQ(barra.pixel(0, 599), luz);
  EXPECT_EQ(barra.pixel(89, 1), sombra);
  EXPECT_EQ(barra.pixel(89, 599), sombra);
  EXPECT_EQ(barra.pixel(1, 599), sombra);
  EXPECT_NE(barra.pixel(45, 580), luz);
  EXPECT_NE(barra.pixel(45, 580), sombra);
}

// ---------------------------------------------------------------- the stock's home

TEST_F(Geometria, MazoDelAsientoLibre) {
  struct Caso {
    plataforma::Tamano pantalla;
    int jugadores;
    std::array<int, 5> estados;  // seat 1..4: 1 active, 2 free
    Punto esperado;
  };
  const Caso casos[] = {
      {{800, 600}, 4, {0, 1, 1, 1, 1}, {30, 2}},
      {{800, 600}, 3, {0, 2, 1, 1, 1}, {30, 230}},
      {{800, 600}, 3, {0, 1, 2, 1, 1}, {350, 2}},
      {{800, 600}, 3, {0, 1, 1, 2, 1}, {579, 230}},
      {{800, 600}, 3, {0, 1, 1, 1, 2}, {350, 444}},
      // The first free seat decides.
      {{800, 600}, 2, {0, 1, 1, 2, 2}, {579, 230}},
      {{800, 600}, 2, {0, 1, 2, 2, 1}, {350, 2}},
      // Fewer players but no seat marked free: the corner stays.
      {{800, 600}, 3, {0, 1, 1, 1, 1}, {30, 2}},
      // Top and bottom centre on the screen, not the play area.
      {{1024, 768}, 3, {0, 1, 2, 1, 1}, {462, 2}},
      {{1024, 768}, 3, {0, 1, 1, 1, 2}, {462, 612}},
      {{1024, 768}, 3, {0, 1, 1, 2, 1}, {803, 314}},
      {{801, 600}, 3, {0, 1, 2, 1, 1}, {350, 2}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.pantalla.ancho) + "x" + std::to_string(c.pantalla.alto) + ", " +
                 std::to_string(c.jugadores) + " jugadores, estados " +
                 std::to_string(c.estados[1]) + std::to_string(c.estados[2]) +
                 std::to_string(c.estados[3]) + std::to_string(c.estados[4]));
    Dispone(c.pantalla.ancho, c.pantalla.alto);
    NumJugadores = c.jugadores;
    for (int p = 1; p <= 4; ++p) EstadoJugador[p] = c.estados[p];
    MazoAsientoX = MazoAsientoY = -1;
    SituaMazo();
    EXPECT_EQ(MazoAsientoX, c.esperado.x);
    EXPECT_EQ(MazoAsientoY, c.esperado.y);
  }
}

TEST_F(Geometria, CasaDelMazoPorJuego) {
  Dispone(800, 600);
  struct Caso {
    int juego;
    int banca;
    int x;
    int y;
  };
  const int centroX = Redondea(CentroMesaX - 50.5);
  const int centroY = Redondea(CentroPantallaY - 70.5);
  const Caso casos[] = {
      {kJuegoPoker, 0, Redondea((CentroMesaX - ZonaDer[1] - 101) / 2.0 + ZonaDer[1] - 10), centroY},
      {kJuegoBlackJack, 2, centroX, ZonaInf[2] + 11},
      {kJuegoTute, 0, centroX, centroY},
      {kJuegoBrisca, 0, centroX, centroY},
      {kJuegoCinquillo, 0, centroX, centroY},
      {kJuegoSieteYMedia, 1, ZonaDer[1] + 18, centroY},
      {kJuegoSieteYMedia, 2, centroX, ZonaInf[2] + 11},
      {kJuegoSieteYMedia, 3, ZonaIzq[3] - 127, centroY},
      {kJuegoSieteYMedia, 4, centroX, ZonaSup[4] - 167},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.juego) + " banca " + std::to_string(c.banca));
    CodigoJuego = c.juego;
    JugadorBanca = c.banca;
    MazoInicialX = MazoInicialY = -1;
    PosicionMazo();
    EXPECT_EQ(MazoInicialX, c.x);
    EXPECT_EQ(MazoInicialY, c.y);
  }
  // Any other code leaves it where it was.
  CodigoJuego = 2;
  PosicionMazo();
  EXPECT_EQ(MazoInicialX, centroX);
  // On an 800 x 600 table the Póker stock lies between seat 1 and the centre.
  CodigoJuego = kJuegoPoker;
  PosicionMazo();
  EXPECT_GT(MazoInicialX, ZonaDer[1]);
  EXPECT_LT(MazoInicialX + 101, CentroMesaX + 101);
}

// ---------------------------------------------------------------- turned pictures

constexpr int kAnchoCarta = 101;
constexpr int kAltoCarta = 141;
const Color kMarca = plataforma::kBlanco;

Color ColorCarta(int palo, int numero) {
  return plataforma::RGB(40 * palo, 15 * numero, 90);
}

// A deck picture of `numeros` columns by four suits: every card in its own
// colour, with a white mark in its top-left corner to tell its turn.
Superficie BarajaDePrueba(int numeros) {
  Superficie baraja(numeros * kAnchoCarta, 4 * kAltoCarta);
  for (int s = 1; s <= 4; ++s) {
    for (int n = 1; n <= numeros; ++n) {
      const int x = (n - 1) * kAnchoCarta;
      const int y = (s - 1) * kAltoCarta;
      baraja.caja(x, y, x + kAnchoCarta - 1, y + kAltoCarta - 1, ColorCarta(s, n));
      baraja.caja(x, y, x + 9, y + 9, kMarca);
    }
  }
  return baraja;
}

// The cell of card (s, n) in copy `o` of a deck of c numbers, and the corner
// where its mark must lie.
struct Celda {
  int x, y, ancho, alto;
  Punto marca;
};

Celda CeldaCarta(int o, int c, int s, int n) {
  Celda celda{};
  switch (o) {
    case 2:
      celda = {(4 - s) * kAltoCarta, (n - 1) * kAnchoCarta, kAltoCarta, kAnchoCarta, {}};
      celda.marca = {celda.x + celda.ancho - 3, celda.y + 2};  // top-right
      break;
    case 3:
      celda = {(c - n) * kAnchoCarta, (4 - s) * kAltoCarta, kAnchoCarta, kAltoCarta, {}};
      celda.marca = {celda.x + celda.ancho - 3, celda.y + celda.alto - 3};  // bottom-right
      break;
    default:
      celda = {(s - 1) * kAltoCarta, (c - n) * kAnchoCarta, kAltoCarta, kAnchoCarta, {}};
      celda.marca = {celda.x + 2, celda.y + celda.alto - 3};  // bottom-left
      break;
  }
  return celda;
}

void CompruebaBaraja(int numeros) {
  const Mesa& m = mesa();
  const int w = numeros * kAnchoCarta;
  const int h = 4 * kAltoCarta;
  EXPECT_EQ(m.Pic_Baraja[2].ancho(), h);
  EXPECT_EQ(m.Pic_Baraja[2].alto(), w);
  EXPECT_EQ(m.Pic_Baraja[3].ancho(), w);
  EXPECT_EQ(m.Pic_Baraja[3].alto(), h);
  EXPECT_EQ(m.Pic_Baraja[4].ancho(), h);
  EXPECT_EQ(m.Pic_Baraja[4].alto(), w);
  for (int o = 2; o <= 4; ++o) {
    for (int s = 1; s <= 4; ++s) {
      for (int n = 1; n <= numeros; ++n) {
        SCOPED_TRACE("orientación " + std::to_string(o) + ", palo " + std::to_string(s) +
                     ", número " + std::to_string(n));
        const Celda c = CeldaCarta(o, numeros, s, n);
        const Superficie& copia = m.Pic_Baraja[o];
        EXPECT_EQ(copia.pixel(c.x + c.ancho / 2, c.y + c.alto / 2), ColorCarta(s, n));
        EXPECT_EQ(copia.pixel(c.marca.x, c.marca.y), kMarca);
        // The corner diagonally opposite the mark shows the card, not a mark.
        const int ox = c.marca.x < c.x + c.ancho / 2 ? c.x + c.ancho - 3 : c.x + 2;
        const int oy = c.marca.y < c.y + c.alto / 2 ? c.y + c.alto - 3 : c.y + 2;
        EXPECT_EQ(copia.pixel(ox, oy), ColorCarta(s, n));
      }
    }
  }
}

TEST_F(Geometria, CartasGiradasEnSuSitio) {
  Mesa& m = mesa();
  // A French deck first, then a switch to the Spanish one: the copies follow.
  for (int numeros : {13, 12}) {
    SCOPED_TRACE(std::to_string(numeros) + " números");
    m.Pic_Baraja[1] = BarajaDePrueba(numeros);
    PreparaImagenesCartas();
    CompruebaBaraja(numeros);
  }
}

TEST_F(Geometria, GiroExactoPixelAPixel) {
  // A 3 x 2 picture whose six pixels all differ: each copy is checked whole.
  Tabla<Superficie, 5> imagen;
  imagen[1] = Superficie(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x)
      imagen[1].ponPixel(x, y, plataforma::RGB(x * 60 + 10, y * 90 + 20, 7));
  }
  imagen[2] = Superficie(2, 3);
  imagen[3] = Superficie(3, 2);
  imagen[4] = Superficie(2, 3);
  GiraImagen(imagen, true);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      SCOPED_TRACE("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
      const Color c = imagen[1].pixel(x, y);
      EXPECT_EQ(imagen[2].pixel(1 - y, x), c);      // a quarter turn clockwise
      EXPECT_EQ(imagen[3].pixel(2 - x, 1 - y), c);  // half round
      EXPECT_EQ(imagen[4].pixel(y, 2 - x), c);      // three quarters
    }
  }
}

TEST_F(Geometria, GiroIncompletoNoTocaLasMediasVueltas) {
  const Color intacto = plataforma::RGB(1, 2, 3);
  Tabla<Superficie, 5> imagen;
  imagen[1] = BarajaDePrueba(2);
  imagen[2] = Superficie(imagen[1].alto(), imagen[1].ancho());
  imagen[3] = Superficie(imagen[1].ancho(), imagen[1].alto(), intacto);
  imagen[4] = Superficie(imagen[1].alto(), imagen[1].ancho(), intacto);
  const Superficie antes3 = imagen[3];
  const Superficie antes4 = imagen[4];
  GiraImagen(imagen, false);
  EXPECT_EQ(imagen[3].pixeles(), antes3.pixeles());
  EXPECT_EQ(imagen[4].pixeles(), antes4.pixeles());
  // The quarter turn is made all the same: card (1, 1) lies at the right.
  EXPECT_EQ(imagen[2].pixel(3 * kAltoCarta + 70, 50), ColorCarta(1, 1));
}

TEST_F(Geometria, SinImagenLasCopiasQuedanComoEstaban) {
  const Color antes = plataforma::RGB(9, 8, 7);
  Tabla<Superficie, 5> imagen;
  for (int o = 2; o <= 4; ++o) imagen[o] = Superficie(4, 4, antes);
  GiraImagen(imagen, true);
  for (int o = 2; o <= 4; ++o) {
    EXPECT_EQ(imagen[o].ancho(), 4);
    EXPECT_EQ(imagen[o].pixel(2, 2), antes);
  }
}

TEST_F(Geometria, SinBarajaCargadaElArranqueSigue) {
  // A deck picture that could not be loaded leaves empty copies behind, and
  // the joker and outline copies are made all the same.
  Mesa& m = mesa();
  m.Pic_Baraja[1] = BarajaDePrueba(13);
  PreparaImagenesCartas();
  m.Pic_Baraja[1] = Superficie();
  m.Pic_Comodin[1] = Superficie(kAnchoCarta, kAltoCarta, ColorCarta(4, 4));
  PreparaImagenesCartas();
  for (int o = 2; o <= 4; ++o) EXPECT_TRUE(m.Pic_Baraja[o].vacia()) << o;
  EXPECT_EQ(m.Pic_Comodin[3].pixel(50, 70), ColorCarta(4, 4));
}

TEST_F(Geometria, ContornoYComodinGirados) {
  Mesa& m = mesa();
  // Outline strip: four cells side by side; the sideways copy stacks them.
  Superficie perfil(4 * kAnchoCarta, kAltoCarta);
  for (int k = 0; k < 4; ++k) {
    perfil.caja(k * kAnchoCarta, 0, (k + 1) * kAnchoCarta - 1, kAltoCarta - 1,
                ColorCarta(1, k + 1));
  }
  m.Pic_CarPerfi[1] = perfil;
  m.Pic_Comodin[1] = Superficie(kAnchoCarta, kAltoCarta, ColorCarta(4, 4));
  m.Pic_Comodin[1].caja(0, 0, 9, 9, kMarca);
  m.Pic_Baraja[1] = BarajaDePrueba(12);
  PreparaImagenesCartas();

  EXPECT_EQ(m.Pic_CarPerfi[2].ancho(), 141);
  EXPECT_EQ(m.Pic_CarPerfi[2].alto(), 404);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(m.Pic_CarPerfi[2].pixel(70, k * kAnchoCarta + 50), ColorCarta(1, k + 1));
  }
  // The joker's mark goes round the corners: top-left, top-right,
  // bottom-right, bottom-left.
  const std::array<Punto, 5> marca{{{}, {2, 2}, {138, 2}, {98, 138}, {2, 98}}};
  for (int o = 1; o <= 4; ++o) {
    SCOPED_TRACE("orientación " + std::to_string(o));
    const Superficie& comodin = m.Pic_Comodin[o];
    EXPECT_EQ(comodin.ancho(), o % 2 == 1 ? 101 : 141);
    EXPECT_EQ(comodin.alto(), o % 2 == 1 ? 141 : 101);
    EXPECT_EQ(comodin.pixel(marca[o].x, marca[o].y), kMarca);
  }
}

TEST_F(Geometria, FichasGiradasAlArrancar) {
  Mesa& m = mesa();
  Superficie fichas(198, 33);
  for (int k = 1; k <= 6; ++k) fichas.caja((k - 1) * 33, 0, k * 33 - 1, 32, ColorCarta(2, k));
  fichas.caja(0, 0, 3, 3, kMarca);
  m.Pic_FichasApu[1] = fichas;
  Dispone(800, 600);
  EXPECT_EQ(m.Pic_FichasApu[2].ancho(), 33);
  EXPECT_EQ(m.Pic_FichasApu[2].alto(), 198);
  EXPECT_EQ(m.Pic_FichasApu[3].ancho(), 198);
  EXPECT_EQ(m.Pic_FichasApu[3].alto(), 33);
  EXPECT_EQ(m.Pic_FichasApu[4].ancho(), 33);
  EXPECT_EQ(m.Pic_FichasApu[4].alto(), 198);
  // Chip 1's mark in each orientation, and chip 6 at the far end.
  EXPECT_EQ(m.Pic_FichasApu[2].pixel(31, 1), kMarca);
  EXPECT_EQ(m.Pic_FichasApu[3].pixel(196, 31), kMarca);
  EXPECT_EQ(m.Pic_FichasApu[4].pixel(1, 196), kMarca);
  EXPECT_EQ(m.Pic_FichasApu[2].pixel(16, 5 * 33 + 16), ColorCarta(2, 6));
  EXPECT_EQ(m.Pic_FichasApu[3].pixel(16, 16), ColorCarta(2, 6));
  EXPECT_EQ(m.Pic_FichasApu[4].pixel(16, 16), ColorCarta(2, 6));
}

}  // namespace
