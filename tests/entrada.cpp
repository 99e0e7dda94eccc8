// Where the pointer is on the table: the seat zones, the card under a point,
// the deal-grid cell and whether the card found may be played.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MesaPrueba.h"
#include "state/Baraja.h"
#include "state/EstadoBazas.h"
#include "table/Cartas.h"
#include "table/Entrada.h"
#include "table/Geometria.h"
#include "table/Reparto.h"

namespace {

// The tests repeat at each listed screen size, so the geometry is checked at two scales.
struct Pantalla {
  int ancho;
  int alto;
};
const Pantalla kPantallas[] = {{800, 600}, {1920, 1080}};

class Entrada_ : public prueba::MesaPrueba {
 protected:
  // Five cards in series 1 of every seat.
  static void ManosDeCinco() {
    SerieActual = 1;
    for (int p = 1; p <= 4; ++p) {
      // Every card is face up (kCaraVista), and the second field cycles through 1 to 4 as k % 4 +
      // 1.
      for (int k = 1; k <= 5; ++k) Cartas[p][1][k] = {0, k % 4 + 1, k, kCaraVista, 2, 0};
      NumCartas[p][1] = 5;
    }
  }
};

// Where card k of a seat's five lies.
struct Sitio {
  int x;
  int y;
};
// Uses the seat's current card count, so the position matches the layout of the dealt hand.
// PosicionCarta leaves its result in the globals CartaX and CartaY.
Sitio Carta(int p, int k) {
  PosicionCarta(p, k, NumCartas[p][SerieActual]);
  return {CartaX, CartaY};
}

TEST_F(Entrada_, CartaBajoElPuntoEnCadaAsientoYPantalla) {
  // Each case gives a point from the cards' own positions and the seat and
  // card expected there. Seats 2 and 4 hold upright cards 101 wide; 1 and 3
  // sideways ones 101 high. Along each hand the free edge is that of card 5
  // for seats 1 and 4, of card 1 for seats 2 and 3.
  struct Caso {
    std::string nombre;
    int asiento;
    std::function<Sitio()> punto;
    int jugador;
    int carta;
  };
  // Upright cards span 101 pixels, so +100 is their last pixel and +101 the first past it. Off the
  // cards, seats 2 and 4 report seat 0 and card 0, while seats 1 and 3 still report the seat with
  // card 0. Where cards overlap, the card expected is the one drawn on top, for example card 3 at
  // card 3's x + 1 in seat 4, and card 2 at card 1's x + 40 in seat 2.
  const std::vector<Caso> casos = {
      {"4: último píxel de la última carta", 4,
       [] {
         return Sitio{Carta(4, 5).x + 100, Carta(4, 5).y + 70};
       },
       4, 5},
      {"4: uno más allá", 4,
       [] {
         return Sitio{Carta(4, 5).x + 101, Carta(4, 5).y + 70};
       },
       0, 0},
      {"4: solape de 2 y 3", 4,
       [] {
         return Sitio{Carta(4, 3).x + 1, Carta(4, 3).y + 70};
       },
       4, 3},
      {"4: primer píxel de la primera", 4,
       [] {
         return Sitio{Carta(4, 1).x, Carta(4, 1).y};
       },
       4, 1},
      {"2: último píxel de la primera carta", 2,
       [] {
         return Sitio{Carta(2, 1).x + 100, Carta(2, 1).y + 70};
       },
       2, 1},
      {"2: uno más allá", 2,
       [] {
         return Sitio{Carta(2, 1).x + 101, Carta(2, 1).y + 70};
       },
       0, 0},
      {"2: solape de 1 y 2", 2,
       [] {
         return Sitio{Carta(2, 1).x + 40, Carta(2, 1).y + 70};
       },
       2, 2},
      {"2: primer píxel de la última", 2,
       [] {
         return Sitio{Carta(2, 5).x, Carta(2, 5).y};
       },
       2, 5},
      {"1: último píxel de la última carta", 1,
       [] {
         return Sitio{Carta(1, 5).x + 70, Carta(1, 5).y + 100};
       },
       1, 5},
      {"1: uno más allá", 1,
       [] {
         return Sitio{Carta(1, 5).x + 70, Carta(1, 5).y + 101};
       },
       1, 0},
      {"1: solape de 3 y 4", 1,
       [] {
         return Sitio{Carta(1, 4).x + 70, Carta(1, 4).y};
       },
       1, 4},
      {"3: último píxel de la primera carta", 3,
       [] {
         return Sitio{Carta(3, 1).x + 70, Carta(3, 1).y + 100};
       },
       3, 1},
      {"3: uno más allá", 3,
       [] {
         return Sitio{Carta(3, 1).x + 70, Carta(3, 1).y + 101};
       },
       3, 0},
      {"3: solape de 1 y 2", 3,
       [] {
         return Sitio{Carta(3, 1).x + 70, Carta(3, 1).y + 40};
       },
       3, 2},
      {"3: borde de fuera de la última", 3,
       [] {
         // Sideways cards are 141 wide, so +140 is the outer pixel of card 5 in seat 3.
         return Sitio{Carta(3, 5).x + 140, Carta(3, 5).y + 5};
       },
       3, 5},
  };
  for (const Pantalla& pantalla : kPantallas) {
    Prepara(pantalla.ancho, pantalla.alto);
    ManosDeCinco();
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(pantalla.ancho) + "x" + std::to_string(pantalla.alto) + " " +
                   c.nombre);
      // Points are computed at run time, so the same cases work at each screen size.
      const Sitio s = c.punto();
      DetectaJdorYCar(s.x, s.y);
      EXPECT_EQ(JugadorTocado, c.jugador);
      EXPECT_EQ(CartaTocada, c.carta);
    }
  }
}

TEST_F(Entrada_, UnaCartaAlzadaSeEncuentraDondeSeDibuja) {
  for (const Pantalla& pantalla : kPantallas) {
    Prepara(pantalla.ancho, pantalla.alto);
    ManosDeCinco();
    for (int p = 1; p <= 4; ++p) {
      SCOPED_TRACE(std::to_string(pantalla.ancho) + " asiento " + std::to_string(p));
      const Sitio abajo = Carta(p, 3);
      // Mark 1 raises the card, and its drawn position must change.
      Cartas[p][1][3][kCampoMarca] = 1;
      const Sitio alzada = Carta(p, 3);
      EXPECT_NE(abajo.x + abajo.y, alzada.x + alzada.y);
      // The raised card's corner nearest the centre is only on it; a point on
      // the old place that the card left is on no card.
      const int ancho = p == 1 || p == 3 ? 141 : 101;
      const int alto = p == 1 || p == 3 ? 101 : 141;
      // If the card moved right or down, the corner taken is its far edge; otherwise it is its
      // origin.
      const int cx = alzada.x + (alzada.x > abajo.x ? ancho - 1 : 0);
      const int cy = alzada.y + (alzada.y > abajo.y ? alto - 1 : 0);
      DetectaJdorYCar(cx + (p == 2 || p == 4 ? 5 : 0), cy + (p == 1 || p == 3 ? 5 : 0));
      EXPECT_EQ(JugadorTocado, p);
      EXPECT_EQ(CartaTocada, 3);
      // Back to 2, the value ManosDeCinco gives, before the next seat.
      Cartas[p][1][3][kCampoMarca] = 2;
    }
  }
}

TEST_F(Entrada_, ZonaDeCadaAsiento) {
  for (const Pantalla& pantalla : kPantallas) {
    Prepara(pantalla.ancho, pantalla.alto);
    for (int p = 1; p <= 4; ++p) {
      SCOPED_TRACE(std::to_string(pantalla.ancho) + " asiento " + std::to_string(p));
      // The middle of each zone and its far corner both map to the zone's seat, so the zone bounds
      // are inclusive. The table centre maps to seat 0.
      DetectaZonaCartas((ZonaIzq[p] + ZonaDer[p]) / 2, (ZonaSup[p] + ZonaInf[p]) / 2);
      EXPECT_EQ(ZonaJugador, p);
      // The zone's far corner is still in it.
      DetectaZonaCartas(ZonaDer[p], ZonaInf[p]);
      EXPECT_EQ(ZonaJugador, p);
    }
    DetectaZonaCartas(CentroMesaX, CentroMesaY);
    EXPECT_EQ(ZonaJugador, 0);
  }
}

TEST_F(Entrada_, CeldasYHuecosDeLaRejilla) {
  struct Baraja {
    std::string nombre;
    std::function<void()> pon;
    int alto;
    int imagen;
    int filas;
  };
  const std::vector<Baraja> barajas = {
      {"francesa con comodín", [] { prueba::BarajaFrancesa(1); }, 38, 52, 5},
      {"española", [] { prueba::BarajaEspanola(); }, 46, 48, 4},
  };
  for (const Baraja& b : barajas) {
    b.pon();
    AltoMiniCarta = b.alto;
    CartasImagen = b.imagen;
    FilasRejilla = b.filas;
    RejillaX = 166;
    RejillaY = 200;
    // Four rows of images per deck give 13 columns for 52 images and 12 for 48.
    const int columnas = b.imagen / 4;
    struct Caso {
      int dx;
      int dy;
      int fila;
      int columna;
    };
    // The row pitch is the card height plus 2 (40 for the French deck, 48 for the Spanish), and
    // the column pitch is 29 with cells 27 wide. Points in a gap give 0 for that axis only. The
    // last cell of the French deck is at +374, +197, which gives row 5 and column 13. Points past
    // the grid, or before its origin, give 0.
    const int h = b.alto + 2;
    const std::vector<Caso> casos = {
        {0, 0, 1, 1},
        {26, b.alto - 1, 1, 1},
        {27, 0, 1, 0},
        {28, 0, 1, 0},
        {29, 0, 1, 2},
        {0, b.alto, 0, 1},
        {0, b.alto + 1, 0, 1},
        {0, h, 2, 1},
        {29 * (columnas - 1) + 26, h * (b.filas - 1) + b.alto - 1, b.filas, columnas},
        {29 * columnas, 0, 1, 0},
        {0, h * b.filas, 0, 1},
        {-1, -1, 0, 0},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(b.nombre + " +" + std::to_string(c.dx) + " +" + std::to_string(c.dy));
      HallaFilyCol(RejillaX + c.dx, RejillaY + c.dy);
      EXPECT_EQ(FilaRejilla, c.fila);
      EXPECT_EQ(ColumnaRejilla, c.columna);
    }
  }
}

TEST_F(Entrada_, CartaJugableSegunElJuego) {
  struct Caso {
    std::string nombre;
    int juego;
    bool obligaciones;
    int sale;
    std::vector<int> lista;
    int carta;
    bool jugable;
  };
  const std::vector<Caso> casos = {
      {"tute sin obligaciones", kJuegoTute, false, 1, {}, 3, true},
      {"tute, obligado y fuera de la lista", kJuegoTute, true, 1, {2, 5}, 3, false},
      {"tute, obligado y en la lista", kJuegoTute, true, 1, {2, 5}, 5, true},
      {"tute, obligado pero sale él", kJuegoTute, true, 4, {2}, 3, true},
      {"cinquillo en la lista", kJuegoCinquillo, false, 1, {1, 3}, 3, true},
      {"cinquillo fuera de la lista", kJuegoCinquillo, false, 1, {1, 3}, 2, false},
      {"cinquillo sin jugables", kJuegoCinquillo, false, 4, {}, 1, false},
      {"brisca", kJuegoBrisca, true, 1, {}, 2, true},
      {"póker", kJuegoPoker, true, 1, {}, 2, true},
  };
  JugadorActual = 4;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CodigoJuego = c.juego;
    ObligacionesActivas = c.obligaciones;
    SaleBaza = c.sale;
    OrdenEleccion = {};
    NumOrdenEleccion = static_cast<int>(c.lista.size());
    // The list is 1-based and the card number is in column 2; NumOrdenEleccion gives its length.
    for (int i = 0; i < NumOrdenEleccion; ++i) OrdenEleccion[i + 1][2] = c.lista[i];
    CartaTocada = c.carta;
    // In tute, the list applies only with obligations active and when seat 4 does not lead the
    // trick (SaleBaza 4 equals JugadorActual). Cinquillo always requires the card to be in the
    // list, so an empty list plays nothing. Brisca and póker accept any card.
    EXPECT_EQ(EsCartaJugable(), c.jugable);
  }
}

}  // namespace
