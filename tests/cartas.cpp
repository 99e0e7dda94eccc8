// Cards, hands, the stock and the discard pile drawn on the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MesaPrueba.h"
#include "state/Dinero.h"
#include "table/Cartas.h"
#include "table/Fichas.h"
#include "table/PiezasMesa.h"

namespace {

using plataforma::Color;
using prueba::ColorAbajo;
using prueba::ColorArriba;
using prueba::Tapete;

class Cartas_ : public prueba::MesaPrueba {};

void PonCarta(int p, int s, int k, int palo, int numero, int cara = kCaraVista, int marca = 2,
              int tapada = 0) {
  Cartas[p][s][k] = {0, palo, numero, cara, marca, tapada};
}

// A hand of n cards in series 1 of the seat: suit 1..4 in turn, numbers from 1.
void PonMano(int p, int n) {
  for (int k = 1; k <= n; ++k) PonCarta(p, 1, k, (k - 1) % 4 + 1, (k - 1) / 4 + 1);
  NumCartas[p][1] = n;
}

TEST_F(Cartas_, EspaciadoSegunLasCartas) {
  const int espaciado[14] = {101, 101, 101, 74, 49, 37, 29, 24, 21, 18, 16, 14, 13, 12};
  for (int n = 0; n <= 13; ++n) {
    SCOPED_TRACE(std::to_string(n) + " cartas");
    EXPECT_EQ(EspaciadoCartas(n), espaciado[n]);
  }
}

TEST_F(Cartas_, PosicionesDeCincoCartasEn800x600) {
  struct Caso {
    int jugador;
    std::vector<int> x, y;  // not raised
    int xAlzada, yAlzada;   // of the first card, raised
  };
  const std::vector<Caso> casos = {
      {4, {230, 267, 304, 341, 378}, {458, 458, 458, 458, 458}, 230, 438},
      {2, {378, 341, 304, 267, 230}, {0, 0, 0, 0, 0}, 378, 20},
      {1, {0, 0, 0, 0, 0}, {176, 213, 250, 287, 324}, 20, 176},
      {3, {569, 569, 569, 569, 569}, {323, 286, 249, 212, 175}, 549, 323},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("asiento " + std::to_string(c.jugador));
    for (int k = 1; k <= 5; ++k) {
      PosicionCarta(c.jugador, k, 5);
      EXPECT_EQ(CartaX, c.x[k - 1]);
      EXPECT_EQ(CartaY, c.y[k - 1]);
    }
    EXPECT_EQ(LargoZonaMano[c.jugador], 249);
    Cartas[c.jugador][1][1][kCampoMarca] = 1;
    PosicionCarta(c.jugador, 1, 5);
    EXPECT_EQ(CartaX, c.xAlzada);
    EXPECT_EQ(CartaY, c.yAlzada);
  }
  // A single card at the bottom starts at 304: 230 + 74.5 rounds to the even 304.
  PosicionCarta(4, 1, 1);
  EXPECT_EQ(CartaX, 304);
  // A seat outside 1..4 leaves the result as it was.
  PosicionCarta(0, 1, 1);
  EXPECT_EQ(CartaX, 304);
}

TEST_F(Cartas_, ManosDe1A12CartasCentradasEnSuFranja) {
  for (const auto& [ancho, alto] : {std::pair{800, 600}, std::pair{1024, 768}}) {
    Prepara(ancho, alto);
    for (int p = 1; p <= 4; ++p) {
      const bool horizontal = p == 2 || p == 4;
      // Along the strip: the seat's first card comes first in its direction.
      const int sentido = p == 4 || p == 1 ? 1 : -1;
      const int inicioFranja = horizontal ? ZonaIzq[p] : ZonaSup[p];
      for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(std::to_string(ancho) + "x" + std::to_string(alto) + " asiento " +
                     std::to_string(p) + ", " + std::to_string(n) + " cartas");
        const int e = EspaciadoCartas(n);
        int menor = 1 << 20;
        int mayor = -(1 << 20);
        int anterior = 0;
        for (int k = 1; k <= n; ++k) {
          PosicionCarta(p, k, n);
          const int a = horizontal ? CartaX : CartaY;
          const int b = horizontal ? CartaY : CartaX;
          if (k > 1) {
            EXPECT_EQ(a - anterior, sentido * e);
          }
          anterior = a;
          menor = std::min(menor, a);
          mayor = std::max(mayor, a + kAnchoCarta);
          // Across: 20 pixels from the table edge, nearer the centre when raised.
          const int borde = p == 4 ? ZonaSup[4] + 20 : p == 3 ? ZonaIzq[3] + 20 : 0;
          EXPECT_EQ(b, borde);
        }
        EXPECT_EQ(LargoZonaMano[p], mayor - menor);
        // The hand lies inside the 250-pixel strip, centred to a pixel.
        const int antes = menor - inicioFranja;
        const int despues = inicioFranja + kLargoZona - mayor;
        EXPECT_GE(antes, 0);
        EXPECT_GE(despues, 0);
        // The right seat's hand, running upwards from one pixel above the zone's
        // bottom edge, sits up to a pixel nearer the top.
        if (p == 3) {
          EXPECT_GE(despues - antes, 0);
          EXPECT_LE(despues - antes, 2);
        } else {
          EXPECT_LE(std::abs(antes - despues), 1);
        }
      }
    }
  }
}

// The colours a probe finds at a point of a card drawn at (x, y): the upper
// half of the face towards the card's own top.
struct Sonda {
  int dx, dy;
  bool arriba;
};

std::vector<Sonda> SondasDe(int orientacion) {
  switch (orientacion) {
    case 1:
      return {{50, 30, true}, {50, 110, false}};
    case 2:  // turned clockwise: the top is on the right
      return {{110, 50, true}, {30, 50, false}};
    case 3:
      return {{50, 30, false}, {50, 110, true}};
    default:
      return {{30, 50, true}, {110, 50, false}};
  }
}

TEST_F(Cartas_, CadaCartaEnCadaOrientacion) {
  for (const int tipo : {2, 1}) {
    if (tipo == 1) {
      prueba::BarajaEspanola();
    } else {
      prueba::BarajaFrancesa();
    }
    prueba::PonImagenes();
    for (int o = 1; o <= 4; ++o) {
      for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= NumerosImagen; ++numero) {
          SCOPED_TRACE("baraja " + std::to_string(tipo) + " orientación " + std::to_string(o) +
                       " carta " + std::to_string(palo) + "/" + std::to_string(numero));
          Tapete().rellena(kVerdeMesa);
          DibujaCarta(Tapete(), 100, 100, o, palo, numero, kCaraVista, 0);
          for (const Sonda& s : SondasDe(o)) {
            EXPECT_EQ(Tapete().pixel(100 + s.dx, 100 + s.dy),
                      s.arriba ? ColorArriba(palo, numero) : ColorAbajo(palo, numero));
          }
          // The table shows through the rounded corners.
          EXPECT_EQ(Tapete().pixel(100, 100), kVerdeMesa);
        }
      }
      // The joker and the backs of both decks.
      Tapete().rellena(kVerdeMesa);
      DibujaCarta(Tapete(), 100, 100, o, kPaloComodin, 91, kCaraVista, 0);
      for (const Sonda& s : SondasDe(o)) {
        EXPECT_EQ(Tapete().pixel(100 + s.dx, 100 + s.dy),
                  s.arriba ? prueba::kComodinArriba : prueba::kComodinAbajo);
      }
      DibujaCarta(Tapete(), 100, 100, o, 2, 3, kCaraDorso, 0);
      EXPECT_EQ(Tapete().pixel(150, 150),
                tipo == 1 ? prueba::kDorsoEspanol : prueba::kDorsoFrances);
    }
  }
}

TEST_F(Cartas_, MediaCartaTapadaDelLadoDeSuDueno) {
  struct Caso {
    int orientacion;
    bool filas;  // the cover runs across rows (upright) or columns (sideways)
    int desde;   // first covered row or column
  };
  // 70 pixels nearest the owner's table edge show the back, the other 71 the face.
  const Caso casos[] = {{1, true, 71}, {2, false, 0}, {3, true, 0}, {4, false, 71}};
  for (const Caso& c : casos) {
    SCOPED_TRACE("orientación " + std::to_string(c.orientacion));
    Tapete().rellena(kVerdeMesa);
    DibujaCarta(Tapete(), 100, 100, c.orientacion, 1, 5, kCaraVista, 1);
    for (int i = 0; i < kAltoCarta; ++i) {
      const Color color = c.filas ? Tapete().pixel(150, 100 + i) : Tapete().pixel(100 + i, 150);
      const bool tapado = i >= c.desde && i < c.desde + 70;
      EXPECT_EQ(color == prueba::kDorsoFrances, tapado) << "píxel " << i;
    }
    EXPECT_EQ(MitadAltoCarta, 70);
    // Face down, a half-covered card looks like any other back.
    DibujaCarta(Tapete(), 100, 100, c.orientacion, 1, 5, kCaraDorso, 1);
    for (int i = 3; i < kAltoCarta - 3; ++i) {
      const Color color = c.filas ? Tapete().pixel(150, 100 + i) : Tapete().pixel(100 + i, 150);
      EXPECT_EQ(color, prueba::kDorsoFrances) << "píxel " << i;
    }
  }
}

TEST_F(Cartas_, MazoConUnDorsoPorCadaGrupo) {
  struct Caso {
    std::string nombre;
    int barajas;
    int cartas;
    int dorsos;
  };
  const std::vector<Caso> casos = {{"una baraja de 48", 1, 48, 12}, {"una baraja de 52", 1, 52, 13},
                                   {"una sola carta", 1, 1, 1},     {"zapato de 312", 6, 312, 13},
                                   {"zapato con 24", 6, 24, 1},     {"zapato con 25", 6, 25, 2}};
  const int x = 300;
  const int y = 200;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // In place of a taller pile, of which nothing is left.
    BorraMesa();
    NumBarajas = 1;
    DibujaMazo(x, y, 200);
    NumBarajas = c.barajas;
    DibujaMazo(x, y, c.cartas);
    // The top back lies 1 pixel up and right of the one below it, from (X, Y + 13).
    const int j = c.dorsos - 1;
    EXPECT_EQ(Tapete().pixel(x + j + 50, y + 13 - j), prueba::kDorsoFrances);
    EXPECT_EQ(Tapete().pixel(x + j + 50, y + 12 - j), kVerdeMesa);
    EXPECT_EQ(Tapete().pixel(x + j + 100, y + 80), prueba::kDorsoFrances);
    EXPECT_EQ(Tapete().pixel(x + j + 101, y + 80), kVerdeMesa);
    EXPECT_TRUE(Tapete().pixeles() == prueba::PinturaDeLaMesa().pixeles());
  }
  // With no cards it only takes the pile away.
  DibujaMazo(x, y, 0);
  EXPECT_EQ(Tapete().pixel(x + 50, y + 80), kVerdeMesa);
  EXPECT_FALSE(prueba::HayPiezas(Sitio::Mazo));
}

TEST_F(Cartas_, MuestraDelTriunfoJuntoAlMazo) {
  CodigoJuego = kJuegoBrisca;
  prueba::BarajaEspanola();
  prueba::PonImagenes();
  PaloTriunfo = 3;
  NumeroMuestra = 12;
  // Only once a hand has been dealt, and while cards are left.
  NumeroMano = 0;
  DibujaMazo(300, 200, 20);
  EXPECT_EQ(Tapete().pixel(285, 230), kVerdeMesa);
  NumeroMano = 1;
  DibujaMazo(300, 200, 20);
  EXPECT_EQ(Tapete().pixel(285, 230), ColorArriba(3, 12));
  DibujaMazo(300, 200, 0);
  EXPECT_EQ(Tapete().pixel(285, 230), kVerdeMesa);
}

TEST_F(Cartas_, ManoConSuCartaAlzada) {
  PonMano(4, 5);
  Cartas[4][1][3][kCampoMarca] = 1;
  DibujaMano(4);
  // The third card (1/3 ... suit 3, number 1) stands 20 pixels nearer the centre.
  EXPECT_EQ(Tapete().pixel(310, ZonaSup[4] + 5), ColorArriba(3, 1));
  EXPECT_EQ(Tapete().pixel(272, ZonaSup[4] + 5), kVerdeMesa);
  EXPECT_EQ(Tapete().pixel(272, ZonaSup[4] + 25), ColorArriba(2, 1));
  // A card being dragged leaves its gap.
  ArrastraCarta = true;
  PosicionOrigen = 5;
  DibujaMano(4);
  EXPECT_EQ(Tapete().pixel(460, ZonaSup[4] + 60), kVerdeMesa);
  EXPECT_EQ(Tapete().pixel(400, ZonaSup[4] + 60), ColorArriba(4, 1));
}

TEST_F(Cartas_, EtiquetaFijaYEtiquetaQueParpadea) {
  PonMano(4, 2);
  const auto hayTexto = [] {
    int n = 0;
    for (int x = ZonaIzq[4]; x <= ZonaDer[4]; ++x) {
      for (int y = ZonaSup[4] + 2; y < ZonaSup[4] + 18; ++y) {
        n += Tapete().pixel(x, y) == kColorTextoVerde ? 1 : 0;
      }
    }
    return n > 0;
  };
  // A steady label stays.
  TextoMano[4][1] = "Gana";
  ColorTextoMano[4][1] = kColorTextoVerde;
  ParpadeoTextoMano[4][1] = 0;
  DibujaMano(4);
  EXPECT_TRUE(hayTexto());
  EXPECT_EQ(TextoMano[4][1], "Gana");
  EXPECT_EQ(sonidos->Cuantos(SonidoAviso), 0);

  // A blinking green label plays its sound at every blink and is gone after the last.
  ParpadeoTextoMano[4][1] = 3;
  DibujaMano(4);
  EXPECT_FALSE(hayTexto());
  EXPECT_EQ(TextoMano[4][1], "");
  EXPECT_EQ(ParpadeoTextoMano[4][1], 3);
  EXPECT_EQ(sonidos->Cuantos(SonidoAviso), 3);
}

TEST_F(Cartas_, UnaCartaAlzadaTapaLaEtiqueta) {
  // The label's strip lies in the band a raised card moves into: the card
  // covers the label and keeps its top.
  struct Caso {
    int jugador;
    int dx, dy;  // a point of the first card's band, from its corner
  };
  for (const Caso c : {Caso{4, 10, 5}, Caso{2, 90, 135}, Caso{1, 135, 10}, Caso{3, 5, 10}}) {
    SCOPED_TRACE("asiento " + std::to_string(c.jugador));
    PonMano(c.jugador, 1);
    Cartas[c.jugador][1][1][kCampoCara] = kCaraDorso;
    Cartas[c.jugador][1][1][kCampoMarca] = 1;
    TextoMano[c.jugador][1] = std::string(30, 'W');
    ColorTextoMano[c.jugador][1] = kColorTextoBlanco;
    DibujaMano(c.jugador);
    PosicionCarta(c.jugador, 1, 1);
    EXPECT_EQ(Tapete().pixel(CartaX + c.dx, CartaY + c.dy), prueba::kDorsoFrances);
    // Outside the card the label shows.
    EXPECT_EQ(TextoMano[c.jugador][1], std::string(30, 'W'));
  }
}

TEST_F(Cartas_, ApuestaEnElSitioDelAsiento) {
  CodigoJuego = kJuegoBlackJack;
  ApuestasAnteJugador = true;
  JugadorBanca = 2;
  PonMano(1, 2);
  FichasApostadas[1][1] = {3, 5};
  Apuestas[1][1][2] = 25;
  DibujaMano(1);
  // The last chip placed at the spot, the amount below it.
  EXPECT_EQ(Tapete().pixel(XFichas[11][1] + 16, YFichas[11][1] + 16), prueba::ColorFicha(5));
  EXPECT_EQ(Tapete().pixel(XFichas[11][1], YFichas[11][1] + 40), plataforma::RGB(0, 64, 0));
  // A bust series with nothing staked shows the sad face.
  FichasApostadas[1][1].clear();
  SePaso[1][1] = true;
  DibujaMano(1);
  EXPECT_EQ(Tapete().pixel(XFichas[11][1] + 16, YFichas[11][1] + 16), prueba::kCaraTriste);
  // The banker keeps no stake on a spot.
  PonMano(2, 1);
  SePaso[2][1] = true;
  DibujaMano(2);
  EXPECT_NE(Tapete().pixel(XFichas[12][1] + 16, YFichas[12][1] + 16), prueba::kCaraTriste);
}

TEST_F(Cartas_, ParpadeoDeUnaCarta) {
  PonMano(3, 4);
  ParpadeaCarta(3, 2, 0);
  EXPECT_TRUE(sonidos->tocados.empty());
  // It ends not raised, also when it was raised before.
  Cartas[3][1][2][kCampoMarca] = 1;
  ParpadeaCarta(3, 2, 2);
  EXPECT_EQ(sonidos->Cuantos(SonidoParpadeo), 2);
  EXPECT_EQ(Cartas[3][1][2][kCampoMarca], 0);
  for (const auto& [id, asincrono] : sonidos->tocados) EXPECT_TRUE(asincrono);
}

TEST_F(Cartas_, DescubrirLasCartasDeTodos) {
  for (int p = 1; p <= 4; ++p) {
    PonMano(p, 3);
    NumCartas[p][2] = 1;
    PonCarta(p, 2, 1, 4, 9, kCaraDorso, 2, 1);
    for (int k = 1; k <= 3; ++k) Cartas[p][1][k][kCampoCara] = kCaraDorso;
  }
  Cartas[4][1][1][kCampoTapada] = 1;
  SerieActual = 1;
  DescubreCartas(0, 2);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(Cartas[p][2][1][kCampoCara], kCaraVista);
    EXPECT_EQ(Cartas[p][2][1][kCampoTapada], 0);
    // Series 1 is left alone.
    EXPECT_EQ(Cartas[p][1][1][kCampoCara], kCaraDorso);
  }
  EXPECT_EQ(Cartas[4][1][1][kCampoTapada], 1);
  EXPECT_EQ(SerieActual, 2);
  // The shown series is the one turned: seat 4's card 4/9 face up on the table.
  PosicionCarta(4, 1, 1);
  EXPECT_EQ(Tapete().pixel(CartaX + 50, CartaY + 30), ColorArriba(4, 9));
}

}  // namespace
