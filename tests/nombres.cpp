// Seat names, hand labels, the winner's marker and the seat in turn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MesaPrueba.h"
#include "platform/Reloj.h"
#include "table/Nombres.h"

namespace {

using plataforma::Color;
using prueba::Tapete;

class Nombres_ : public prueba::MesaPrueba {
 protected:
  // Looks at the table at every reading of the clock, that is, during every
  // wait: what a player sees while the program pauses.
  void MiraDuranteLasEsperas(std::function<void()> mira) {
    plataforma::PonRelojDePrueba([r = reloj, mira = std::move(mira)] {
      mira();
      return ++*r;
    });
  }
};

// The box of the pixels of one colour inside a box of the table: left, top,
// right, bottom; left > right when there is none.
struct Extension {
  int izq = 1 << 20, arriba = 1 << 20, der = -1, abajo = -1;
};
Extension ExtensionDe(Color color, int x0, int y0, int x1, int y1) {
  Extension e;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (Tapete().pixel(x, y) != color) continue;
      e.izq = std::min(e.izq, x);
      e.der = std::max(e.der, x);
      e.arriba = std::min(e.arriba, y);
      e.abajo = std::max(e.abajo, y);
    }
  }
  return e;
}

int NoVerdes(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) n += Tapete().pixel(x, y) != kVerdeMesa ? 1 : 0;
  }
  return n;
}

TEST_F(Nombres_, LetrasDeLosNombresCentradas) {
  struct Caso {
    int jugador;
    int largo;
    std::vector<std::pair<int, int>> letras;  // centre x, top y of letters 1..
  };
  // At 800 x 600: seat 1 x 0..160 y 175..424, seat 2 x 230..479 y 0..160,
  // seat 3 x 549..710 y 175..424, seat 4 x 230..479 y 438..599.
  const std::vector<Caso> casos = {
      // 5 letters: m = 43; 12 letters: m = 4 (4.5 to the even 4), 9 printed.
      {1, 5, {{54, 157}, {65, 157}, {76, 157}, {87, 157}, {98, 157}}},
      {1, 12, {{15, 157}, {26, 157}}},
      {3, 5, {{549 + 15 + 43 + 11, 425}, {549 + 15 + 43 + 22, 425}}},
      // One under the other, 15 pixels apart: m = Round(33) = 33.
      {2, 5, {{488, 33}, {488, 48}, {488, 63}}},
      {4, 5, {{220, 438 + 20 + 33}, {220, 438 + 20 + 48}}},
      // 4 letters at 15: m = Round(40.5) = 40.
      {4, 4, {{220, 438 + 20 + 40}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("asiento " + std::to_string(c.jugador) + ", " + std::to_string(c.largo));
    for (std::size_t i = 0; i < c.letras.size(); ++i) {
      const LetraNombre letra = PosicionLetraNombre(c.jugador, static_cast<int>(i) + 1, c.largo);
      EXPECT_EQ(letra.centroX, c.letras[i].first);
      EXPECT_EQ(letra.arriba, c.letras[i].second);
    }
  }
}

TEST_F(Nombres_, NombresDeLosAsientosActivos) {
  Nombres[1] = "Bartolomeo12";  // 12 letters: only 9 are printed
  Nombres[3] = "Ana";
  DibujaNombres();
  // Seat 1: the ninth letter is centred at 4 + 11 x 9 = 103; nothing further.
  EXPECT_GT(NoVerdes(0, ZonaSup[1] - 17, 110, ZonaSup[1] - 3), 0);
  EXPECT_EQ(NoVerdes(112, ZonaSup[1] - 17, 141, ZonaSup[1] - 3), 0);
  // A seat switched off: its strip is erased and stays empty.
  EXPECT_GT(NoVerdes(ZonaDer[3] - 141, ZonaInf[3] + 2, ZonaDer[3], ZonaInf[3] + 16), 0);
  EstadoJugador[3] = 2;
  DibujaNombres();
  EXPECT_EQ(NoVerdes(ZonaDer[3] - 141, ZonaInf[3] + 2, ZonaDer[3], ZonaInf[3] + 16), 0);
  // The vertical names of seats 2 and 4 are there too.
  EXPECT_GT(NoVerdes(ZonaDer[2] + 1, 0, ZonaDer[2] + 15, 141), 0);
  EXPECT_GT(NoVerdes(ZonaIzq[4] - 17, ZonaInf[4] - 141, ZonaIzq[4] - 3, ZonaInf[4]), 0);
}

TEST_F(Nombres_, SombraDeLasEtiquetas) {
  // A bar-shaped letter shows its shadow 2 pixels right and 1 below on the
  // horizontal seats, 1 and 1 on the vertical ones.
  struct Caso {
    int jugador;
    int dx;
    int dy;
  };
  for (const Caso c : {Caso{4, 2, 1}, Caso{2, 2, 1}, Caso{1, 1, 1}, Caso{3, 1, 1}}) {
    SCOPED_TRACE("asiento " + std::to_string(c.jugador));
    Tapete().rellena(kVerdeMesa);
    TextoMano[c.jugador][1] = "l";
    ColorTextoMano[c.jugador][1] = kColorTextoBlanco;
    DibujaTextoMano(c.jugador);
    const Extension texto = ExtensionDe(kColorTextoBlanco, ZonaIzq[c.jugador], ZonaSup[c.jugador],
                                        ZonaDer[c.jugador], ZonaInf[c.jugador]);
    const Extension sombra = ExtensionDe(0x004000, ZonaIzq[c.jugador], ZonaSup[c.jugador],
                                         ZonaDer[c.jugador], ZonaInf[c.jugador]);
    ASSERT_LE(texto.izq, texto.der);
    EXPECT_EQ(sombra.der - texto.der, c.dx);
    EXPECT_EQ(sombra.abajo - texto.abajo, c.dy);
  }
}

TEST_F(Nombres_, EtiquetasVaciasYLargas) {
  // A label too wide for the strip starts left of the zone.
  TextoMano[4][1] = std::string(60, 'W');
  ColorTextoMano[4][1] = kColorTextoBlanco;
  DibujaTextoMano(4);
  EXPECT_LT(ExtensionDe(kColorTextoBlanco, 0, ZonaSup[4], AnchoMesa - 1, ZonaSup[4] + 18).izq,
            ZonaIzq[4]);
  // An empty label only erases its strip.
  TextoMano[4][1] = "Pasa";
  DibujaTextoMano(4);
  EXPECT_GT(NoVerdes(ZonaIzq[4], ZonaSup[4], ZonaDer[4], ZonaSup[4] + 19), 0);
  TextoMano[4][1] = "";
  DibujaTextoMano(4);
  EXPECT_EQ(NoVerdes(ZonaIzq[4], ZonaSup[4], ZonaDer[4], ZonaSup[4] + 19), 0);
  // The vertical strip of seat 1 lies on its side towards the centre.
  TextoMano[1][1] = "Serie 2";
  DibujaTextoMano(1);
  EXPECT_GT(NoVerdes(ZonaDer[1] - 19, ZonaSup[1], ZonaDer[1], ZonaInf[1]), 0);
  EXPECT_EQ(NoVerdes(ZonaIzq[1], ZonaSup[1], ZonaDer[1] - 20, ZonaInf[1]), 0);
  // Any other seat does nothing.
  DibujaTextoMano(0);
  DibujaTextoMano(5);
}

TEST_F(Nombres_, SitioDelIndicador) {
  struct Caso {
    std::string nombre;
    int juego;
    int cartasGanador;
    int jugador;
    int x, y;
  };
  const std::vector<Caso> casos = {
      {"bazas, ganador sin cartas, izquierda", kJuegoTute, 0, 1, 1, 175 + 109},
      {"bazas, ganador sin cartas, abajo", kJuegoBrisca, 0, 4, 230 + 109, 599 - 33},
      {"bazas, ganador con cartas, izquierda", kJuegoCinquillo, 3, 1, 142, 175 + 109},
      {"bazas, ganador con cartas, arriba", kJuegoTute, 3, 2, 230 + 109, 142},
      {"bazas, ganador sin cartas, derecha", kJuegoTute, 0, 3, 710 - 33, 175 + 109},
      {"Póker, siempre más allá de las cartas", kJuegoPoker, 0, 3, 710 - 141 - 33, 175 + 109},
      {"Póker, abajo", kJuegoPoker, 0, 4, 230 + 109, 599 - 141 - 33},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CodigoJuego = c.juego;
    GanadorMano = 2;
    NumCartas[2][1] = c.cartasGanador;
    PosicionIndicador(c.jugador);
    EXPECT_EQ(PosX, c.x);
    EXPECT_EQ(PosY, c.y);
  }
}

TEST_F(Nombres_, IndicadoresDeUnaParejaParpadeanJuntos) {
  CodigoJuego = kJuegoTute;
  ModalidadJuego = 2;
  Companero = {0, 3, 4, 1, 2};
  GanadorMano = 2;
  NumCartas[2][1] = 0;
  auto vistos = std::make_shared<int>(0);
  MiraDuranteLasEsperas([vistos] {
    // Each seat shows its own marker.
    PosicionIndicador(2);
    const bool propio = Tapete().pixel(PosX + 5, PosY + 5) == prueba::ColorIndicador(2);
    PosicionIndicador(4);
    const bool companero = Tapete().pixel(PosX + 5, PosY + 5) == prueba::ColorIndicador(4);
    if (propio && companero) ++*vistos;
  });
  ParpadeaIndicador(2);
  // Shown once per blink (the 490 ms wait), and erased at the end.
  EXPECT_GE(*vistos, 4);
  PosicionIndicador(2);
  EXPECT_EQ(NoVerdes(PosX, PosY, PosX + 31, PosY + 31), 0);
  PosicionIndicador(4);
  EXPECT_EQ(NoVerdes(PosX, PosY, PosX + 31, PosY + 31), 0);
}

TEST_F(Nombres_, ElAsientoEnTurnoDesapareceYVuelve) {
  CodigoJuego = kJuegoSieteYMedia;
  JugadorActual = 3;
  JugadorBanca = 1;
  ApuestasAnteJugador = true;
  NumCartas[3][1] = 1;
  Cartas[3][1][1] = {0, 2, 5, kCaraVista, 2, 0};
  DibujaMano(3);
  PosicionCarta(3, 1, 1);
  const int x = CartaX + 30;
  const int y = CartaY + 50;
  ASSERT_EQ(Tapete().pixel(x, y), prueba::ColorArriba(2, 5));
  auto vacia = std::make_shared<int>(0);
  MiraDuranteLasEsperas([vacia, x, y] { *vacia += Tapete().pixel(x, y) == kVerdeMesa ? 1 : 0; });
  SenalaJugadorEnTurno();
  EXPECT_GE(*vacia, 2);
  EXPECT_EQ(Tapete().pixel(x, y), prueba::ColorArriba(2, 5));
}

}  // namespace
