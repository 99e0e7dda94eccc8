// Chips, amounts and counters on the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MesaPrueba.h"
#include "platform/Reloj.h"
#include "state/Dinero.h"
#include "table/Cartas.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Nombres.h"

namespace {

using plataforma::Color;
using prueba::BarajaCompleta;
using prueba::ColorCifra;
using prueba::ColorFicha;
using prueba::Tapete;

class Fichas_ : public prueba::MesaPrueba {};

// Pixels of a box of the table that are not table green.
int NoVerdes(int x, int y, int ancho, int alto) {
  int n = 0;
  for (int j = y; j <= y + alto; ++j) {
    for (int i = x; i <= x + ancho; ++i) n += Tapete().pixel(i, j) != kVerdeMesa ? 1 : 0;
  }
  return n;
}

// Pixels of a box of the table that differ from the same box of a picture.
int Distintos(const plataforma::Superficie& antes, const Caja& c) {
  int n = 0;
  for (int j = c.y; j < c.y + c.alto; ++j) {
    for (int i = c.x; i < c.x + c.ancho; ++i) n += Tapete().pixel(i, j) != antes.pixel(i, j);
  }
  return n;
}

TEST_F(Fichas_, SumasDeFondosYApuestas) {
  Fichas[3] = {0, 3, 1, 2, 0, 1, 4};  // 3 + 2 + 10 + 20 + 200
  EXPECT_EQ(ValorFichas(3), 235);
  EXPECT_EQ(ValorFichas(2), 0);
  // Rows 1 and 4 are not stakes.
  Apuestas[2][1] = {0, 100, 5, 7, 1000, 11};
  EXPECT_EQ(ApuestaTotal(2, 1), 23);
  EXPECT_EQ(ApuestaTotal(2, 2), 0);
}

TEST_F(Fichas_, InclinacionDeLasPilas) {
  // One pixel every two chips, halves to the even neighbour, at most five.
  const int d[14] = {0, 0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 5, 5};
  for (int n = 1; n <= 13; ++n) {
    SCOPED_TRACE("ficha " + std::to_string(n));
    // Every pile leans up and to the right as its owner sees it.
    EXPECT_EQ(DesplazamientoFichaX(0, n), d[n]);
    EXPECT_EQ(DesplazamientoFichaY(0, n), -d[n]);
    EXPECT_EQ(DesplazamientoFichaX(1, n), d[n]);
    EXPECT_EQ(DesplazamientoFichaY(1, n), d[n]);
    EXPECT_EQ(DesplazamientoFichaX(2, n), -d[n]);
    EXPECT_EQ(DesplazamientoFichaY(2, n), d[n]);
    EXPECT_EQ(DesplazamientoFichaX(3, n), -d[n]);
    EXPECT_EQ(DesplazamientoFichaY(3, n), -d[n]);
    EXPECT_EQ(DesplazamientoFichaX(4, n), d[n]);
    EXPECT_EQ(DesplazamientoFichaY(4, n), -d[n]);
  }
}

TEST_F(Fichas_, UnaFichaEnCadaOrientacion) {
  // The chip of each denomination shows its own colour in every orientation,
  // and the table stays green round the disc.
  for (int o = 1; o <= 4; ++o) {
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE("orientación " + std::to_string(o) + " ficha " + std::to_string(k));
      BorraMesa();
      DibujaFicha(100, 100, k, o, {Sitio::Pila, 0, k});
      EXPECT_EQ(Tapete().pixel(116, 116), ColorFicha(k));
      EXPECT_EQ(Tapete().pixel(100, 100), kVerdeMesa);
      EXPECT_EQ(Tapete().pixel(132, 132), kVerdeMesa);
    }
  }
  BorraMesa();
  DibujaFicha(100, 100, 0, 1, {Sitio::Pila, 0, 1});
  EXPECT_EQ(NoVerdes(100, 100, 40, 40), 0);
}

TEST_F(Fichas_, PilasDeCadaAsientoConSuInclinacion) {
  // Twelve chips of 50 at every seat: the top chip of the pile lies at its
  // corner plus the lean of the twelfth chip.
  for (int p = 0; p <= 4; ++p) {
    SCOPED_TRACE("asiento " + std::to_string(p));
    Fichas[p][6] = 12;
    DibujaFichasJugador(p);
    const int x = XFichas[p][6] + DesplazamientoFichaX(p, 12);
    const int y = YFichas[p][6] + DesplazamientoFichaY(p, 12);
    EXPECT_EQ(Tapete().pixel(x + 16, y + 16), ColorFicha(6));
    EXPECT_EQ(Tapete().pixel(XFichas[p][6] + 16, YFichas[p][6] + 16), ColorFicha(6));
  }
}

TEST_F(Fichas_, BorrarLasPilasNoDejaRastro) {
  // Full piles of every denomination, then the seat loses every chip: the
  // whole area, the two top piles of the left and top seats and the funds box
  // of every seat included, goes back to the table green.
  for (int p = 0; p <= 4; ++p) {
    SCOPED_TRACE("asiento " + std::to_string(p));
    Tapete().rellena(kVerdeMesa);
    for (int k = 1; k <= 6; ++k) Fichas[p][k] = 14;
    DibujaFichasJugador(p);
    EXPECT_GT(NoVerdes(0, 0, AnchoMesa - 1, AltoPantalla - 1), 0);
    Fichas[p] = {};
    DibujaFichasJugador(p);
    EXPECT_EQ(NoVerdes(0, 0, AnchoMesa - 1, AltoPantalla - 1), 0);
  }
}

TEST_F(Fichas_, PilasOcultasSegunElJuegoYLaFase) {
  struct Caso {
    std::string nombre;
    int juego;
    int fase;
    int jugador;
    int cartas;  // in the shown series
    bool ocultas;
  };
  const std::vector<Caso> casos = {
      {"Póker, apuestas", kJuegoPoker, 3, 1, 5, false},
      {"Póker, descartes", kJuegoPoker, 4, 1, 5, true},
      {"Póker, el bote en los descartes", kJuegoPoker, 4, 0, 0, false},
      {"Póker, sin cartas en la ronda", kJuegoPoker, 3, 2, 0, true},
      {"Póker, sin cartas antes de repartir", kJuegoPoker, 2, 2, 0, false},
      {"Black Jack, dos cartas", kJuegoBlackJack, 4, 1, 2, false},
      {"Black Jack, tres cartas", kJuegoBlackJack, 4, 1, 3, true},
      {"Black Jack, la banca", kJuegoBlackJack, 4, 2, 3, false},
      {"Black Jack, apuestas", kJuegoBlackJack, 2, 1, 3, false},
      {"Siete y media, juego", kJuegoSieteYMedia, 4, 3, 1, true},
      {"Siete y media, la banca", kJuegoSieteYMedia, 4, 2, 1, false},
      {"Tute", kJuegoTute, 4, 1, 10, false},
  };
  JugadorBanca = 2;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CodigoJuego = c.juego;
    Fase = c.fase;
    NumCartas = {};
    NumCartas[c.jugador][1] = c.cartas;
    Fichas[c.jugador] = {0, 1, 0, 0, 0, 0, 0};
    Tapete().rellena(kVerdeMesa);
    DibujaFichasJugador(c.jugador);
    const int x = XFichas[c.jugador][1];
    const int y = YFichas[c.jugador][1];
    EXPECT_EQ(Tapete().pixel(x + 16, y + 16) == ColorFicha(1), !c.ocultas);
    EXPECT_EQ(FichasOcultas(c.jugador), c.ocultas);
  }
}

TEST_F(Fichas_, LasPilasNoCortanLasCartasDeSuAsiento) {
  // The piles' box of the top and right seats reaches into their hand's
  // strip: erasing or redrawing the piles, or the trick games' points in
  // their place, leaves the cards whole.
  struct Caso {
    std::string nombre;
    int juego;
    int fase;
    bool tantos;  // MuestraTantos, else DibujaFichasJugador
  };
  const std::vector<Caso> casos = {
      {"Póker, apuestas", kJuegoPoker, 3, false},
      {"Póker, descartes", kJuegoPoker, 4, false},
      {"Tute, tantos", kJuegoTute, 4, true},
  };
  for (const Caso& c : casos) {
    for (const int p : {2, 3}) {
      SCOPED_TRACE(c.nombre + ", asiento " + std::to_string(p));
      CodigoJuego = c.juego;
      Fase = c.fase;
      NumCartas = {};
      NumCartas[p][1] = 5;
      for (int k = 1; k <= 5; ++k) {
        Cartas[p][1][k] = {};
        Cartas[p][1][k][kCampoPalo] = 1;
        Cartas[p][1][k][kCampoNumero] = k;
        Cartas[p][1][k][kCampoCara] = kCaraDorso;
      }
      Fichas[p] = {};
      if (!c.tantos) Fichas[p] = {0, 3, 3, 3, 3, 3, 3};
      BorraMesa();
      DibujaMano(p);
      const Caja f = ZonaFichas(p);
      const int x = std::max(f.x, ZonaIzq[p]);
      const int y = std::max(f.y, ZonaSup[p]);
      const int ancho = std::min(f.x + f.ancho, ZonaDer[p]) - x;
      const int alto = std::min(f.y + f.alto, ZonaInf[p]) - y;
      ASSERT_GT(ancho, 0);
      ASSERT_GT(alto, 0);
      const int antes = NoVerdes(x, y, ancho, alto);
      ASSERT_GT(antes, 0);
      if (c.tantos) {
        MuestraTantos(p);
      } else {
        DibujaFichasJugador(p);
      }
      // An erased box gives back exactly the cards; piles lie over them.
      if (c.tantos || FichasOcultas(p)) {
        EXPECT_EQ(NoVerdes(x, y, ancho, alto), antes);
      } else {
        EXPECT_GE(NoVerdes(x, y, ancho, alto), antes);
      }
    }
  }
}

TEST_F(Fichas_, LasCartasYSusRotulosNoCortanLasPilas) {
  // The other way round: redrawing the top or right seat's hand, showing the
  // seat in turn or writing its label erases across its piles' box, and the
  // piles are whole again at once, also while the turn is shown. Piles
  // erased before (a Black Jack seat at play shows its points there) or
  // wiped with the whole table stay away.
  struct Caso {
    std::string nombre;
    std::function<void(int)> accion;
  };
  const std::vector<Caso> casos = {
      {"mano", [](int p) { DibujaMano(p); }},
      {"turno",
       [](int p) {
         JugadorActual = p;
         SenalaJugadorEnTurno();
       }},
      {"rótulo",
       [](int p) {
         TextoMano[p][1] = "Serie 2";
         DibujaTextoMano(p);
       }},
  };
  CodigoJuego = kJuegoSieteYMedia;
  Fase = 2;
  for (const int p : {2, 3}) {
    // One card, in the middle of the strip, clear of the piles.
    NumCartas = {};
    NumCartas[p][1] = 1;
    Cartas[p][1][1] = {};
    Cartas[p][1][1][kCampoPalo] = 1;
    Cartas[p][1][1][kCampoNumero] = 4;
    Cartas[p][1][1][kCampoCara] = kCaraDorso;
    Fichas[p] = {0, 3, 3, 3, 3, 3, 3};
    BorraMesa();
    DibujaMano(p);
    DibujaFichasJugador(p);
    const plataforma::Superficie enteras = Tapete();
    const Caja f = ZonaFichas(p);
    int lecturas = 0;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre + ", asiento " + std::to_string(p));
      Tapete() = enteras;
      int cortadas = 0;
      TextoMano = {};
      // Every wait reads the clock: the piles are looked at then too.
      plataforma::PonRelojDePrueba([&, r = reloj] {
        ++lecturas;
        cortadas += Distintos(enteras, f) > 0 ? 1 : 0;
        return ++*r;
      });
      c.accion(p);
      plataforma::PonRelojDePrueba([r = reloj] { return ++*r; });
      EXPECT_EQ(Distintos(enteras, f), 0);
      EXPECT_EQ(cortadas, 0);
    }
    EXPECT_GT(lecturas, 0);

    SCOPED_TRACE("asiento " + std::to_string(p));
    BorraFichas(p);
    DibujaMano(p);
    EXPECT_EQ(NoVerdes(f.x, f.y, f.ancho, f.alto), 0);
    DibujaFichasJugador(p);
    BorraMesa();
    DibujaMano(p);
    EXPECT_EQ(NoVerdes(f.x, f.y, f.ancho, f.alto), 0);
  }
}

TEST_F(Fichas_, ImporteDeLosFondos) {
  // A seat with no chips shows no piles and no box.
  DibujaFichasJugador(4);
  EXPECT_EQ(NoVerdes(0, 0, AnchoMesa - 1, AltoPantalla - 1), 0);
  // With chips, a sunken box under the piles, dark on its top and left edges.
  Fichas[4][2] = 3;
  DibujaFichasJugador(4);
  const int izq = ZonaDer[4] + 22;
  const int arriba = ZonaInf[4] - 23;
  EXPECT_EQ(Tapete().pixel(izq, arriba), plataforma::RGB(0, 64, 0));
  EXPECT_EQ(Tapete().pixel(izq + 35, arriba + 18), plataforma::RGB(0, 192, 0));
  EXPECT_GT(NoVerdes(izq + 2, arriba + 2, 30, 13), 0);
  // "0" leaves only the erased box.
  DibujaImporteFichas(4, "0");
  EXPECT_EQ(NoVerdes(izq, arriba, 35, 18), 0);
}

TEST_F(Fichas_, ImporteDeLaApuesta) {
  // Seat 2's amount lies beside its spot; "0" draws neither frame nor text.
  const int x = XFichas[12][1] + 40;
  const int y = YFichas[12][1] + 10;
  DibujaImporteApuesta(2, " 25");
  EXPECT_EQ(Tapete().pixel(x, y - 3), plataforma::RGB(0, 64, 0));
  EXPECT_GT(NoVerdes(x + 2, y, 28, 11), 0);
  DibujaImporteApuesta(2, "0");
  EXPECT_EQ(NoVerdes(x, y - 3, 32, 17), 0);
  // Erasing the spot leaves an empty amount box and a green spot.
  DibujaFicha(XFichas[12][1], YFichas[12][1], 3, 3, {Sitio::Apuesta, 2});
  DibujaImporteApuesta(2, "7");
  BorraFichas(12);
  EXPECT_EQ(NoVerdes(XFichas[12][1], YFichas[12][1], 33, 33), 0);
  EXPECT_EQ(NoVerdes(x, y - 3, 32, 17), 0);
}

TEST_F(Fichas_, ContadorDeCristal) {
  struct Caso {
    long long valor;
    std::vector<std::pair<int, int>> cifras;  // x, digit
  };
  // In a 43-pixel box the last digit ends 4 pixels from the right edge.
  const std::vector<Caso> casos = {
      {7, {{29, 7}}}, {21, {{19, 2}, {29, 1}}}, {305, {{9, 3}, {19, 0}, {29, 5}}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    plataforma::Superficie caja(43, 21, kVerdeMesa);
    EscribeNumeroCristal(caja, c.valor);
    for (const auto& [x, cifra] : c.cifras) {
      EXPECT_EQ(caja.pixel(x, 3), ColorCifra(cifra));
      EXPECT_EQ(caja.pixel(x + 9, 19), ColorCifra(cifra));
    }
    EXPECT_EQ(caja.pixel(39, 3), kVerdeMesa);
  }
  // The background: the 5-pixel cap (whose last column is the filler's),
  // then filler up to X + Ancho.
  plataforma::Superficie fondo(60, 21, kVerdeMesa);
  DibujaFondoContador(fondo, 2, 0, 42, 21);
  EXPECT_EQ(fondo.pixel(1, 5), kVerdeMesa);
  EXPECT_EQ(fondo.pixel(2, 5), prueba::kTapaContador);
  EXPECT_EQ(fondo.pixel(5, 5), prueba::kTapaContador);
  EXPECT_EQ(fondo.pixel(6, 5), prueba::kRellenoContador);
  EXPECT_EQ(fondo.pixel(44, 20), prueba::kRellenoContador);
  EXPECT_EQ(fondo.pixel(45, 5), kVerdeMesa);
}

TEST_F(Fichas_, CajaDeTantos) {
  Mesa& m = mesa();
  plataforma::Control& caja = m.Pic_Tantos[4];

  // Tute: 0 points and no trick won hides the box.
  CodigoJuego = kJuegoTute;
  DibujaFichasJugador(4);
  MuestraTantos(4);
  EXPECT_FALSE(caja.visible());

  // A seat that won a trick but has 0 points shows the won-tricks pile only.
  NumeroBaza = 3;
  GanadorBaza[2] = 4;
  MuestraTantos(4);
  EXPECT_FALSE(caja.visible());
  EXPECT_EQ(Tapete().pixel(XFichas[4][5] + 5, YFichas[4][5] + 17), prueba::kDorsoBazas);

  // With points the box shows them in crystal digits at its place.
  Tantos[4][1] = 21;
  MuestraTantos(4);
  ASSERT_TRUE(caja.visible());
  EXPECT_EQ(caja.x(), XFichas[4][5] + 17);
  EXPECT_EQ(caja.y(), YFichas[4][5] + 12 + 43);
  EXPECT_EQ(caja.ancho(), 43);
  EXPECT_EQ(caja.superficie().pixel(19, 3), ColorCifra(2));
  EXPECT_EQ(caja.superficie().pixel(29, 3), ColorCifra(1));

  // Black Jack: the total of the shown series in a framed box; the banker's
  // reads nothing while another seat plays.
  CodigoJuego = kJuegoBlackJack;
  ValorCarta = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
  JugadorBanca = 2;
  JugadorActual = 4;
  SerieActual = 1;
  NumCartas[4][1] = 2;
  Cartas[4][1][1] = {0, 1, 1, 2, 2, 0};
  Cartas[4][1][2] = {0, 2, 6, 2, 2, 0};
  MuestraTantos(4);
  ASSERT_TRUE(caja.visible());
  EXPECT_EQ(caja.ancho(), 45);
  EXPECT_EQ(caja.superficie().pixel(21, 3), ColorCifra(1));
  EXPECT_EQ(caja.superficie().pixel(31, 3), ColorCifra(7));
  EXPECT_EQ(caja.superficie().pixel(44, 10), plataforma::RGB(0, 192, 0));
  EXPECT_EQ(caja.superficie().pixel(43, 10), kVerdeMesa);
  NumCartas[2][1] = 1;
  Cartas[2][1][1] = {0, 3, 10, 2, 2, 0};
  MuestraTantos(2);
  EXPECT_FALSE(m.Pic_Tantos[2].visible());
  JugadorActual = 2;
  MuestraTantos(2);
  EXPECT_TRUE(m.Pic_Tantos[2].visible());
}

}  // namespace
