// A table for the tests: laid out for a given screen with small synthetic
// pictures whose colours tell every card, every half of a card, the backs,
// the chips, the digits and the sprites apart; sounds recorded instead of
// played; waits at full speed on a clock that moves one millisecond at every
// reading, so nothing waits for real. Also the check that the cards on the
// table are exactly the deck.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "betting/Dinero.h"
#include "platform/Pantalla.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "platform/Superficie.h"
#include "shell/Configuracion.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Estado.h"
#include "table/EstadoPrestado.h"
#include "table/Geometria.h"
#include "table/Jugada.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Reparto.h"

namespace prueba {

using plataforma::Color;
using plataforma::RGB;
using plataforma::Superficie;

// ---------------------------------------------------------------- colours of the pictures
// Each card face is one colour in its upper half and another in its lower
// half, both telling suit and number, so that a probe shows which card lies
// where and which way up.
inline Color ColorArriba(int palo, int numero) {
  return RGB(10 + 15 * numero, 40 * palo, 90);
}
inline Color ColorAbajo(int palo, int numero) {
  return RGB(10 + 15 * numero, 40 * palo, 170);
}
constexpr Color kComodinArriba = RGB(250, 250, 0);
constexpr Color kComodinAbajo = RGB(250, 0, 250);
constexpr Color kDorsoFrances = RGB(200, 30, 30);
constexpr Color kDorsoEspanol = RGB(30, 30, 200);
constexpr Color kDorsoBazas = RGB(90, 60, 20);
inline Color ColorFicha(int k) {
  static const Color colores[7] = {0,
                                   RGB(220, 0, 0),
                                   RGB(0, 0, 220),
                                   RGB(0, 180, 0),
                                   RGB(230, 230, 0),
                                   RGB(220, 0, 220),
                                   RGB(128, 128, 128)};
  return colores[k];
}
inline Color ColorCifra(int d) {
  return RGB(20 * d + 5, 200, 60);
}
inline Color ColorIndicador(int p) {
  return RGB(50 * p, 20, 200);
}
constexpr Color kCaraTriste = RGB(255, 128, 0);
constexpr Color kTapaContador = RGB(40, 40, 40);
constexpr Color kRellenoContador = RGB(70, 70, 70);
constexpr Color kFondoContinuar = RGB(0, 90, 0);
constexpr Color kFondoContinuarPulsado = RGB(0, 60, 0);
constexpr Color kFondoBotonMano = RGB(100, 100, 160);
constexpr Color kFondoBotonManoPulsado = RGB(60, 60, 120);
inline Color ColorFlecha(int cara, bool pulsada) {
  return RGB(150 + cara, pulsada ? 50 : 100, 30);
}

// The four 3 x 3 corners outside a card's rounded outline.
inline bool FueraDelContorno(int x, int y, int ancho, int alto) {
  return (x < 3 || x >= ancho - 3) && (y < 3 || y >= alto - 3);
}

inline Superficie Lienzo(int ancho, int alto, Color fondo = plataforma::kNegro) {
  return Superficie(ancho, alto, fondo);
}

// Paints one 101 x 141 card cell at (x0, y0): the two halves, black outside the outline.
inline void PintaCelda(Superficie& s, int x0, int y0, Color arriba, Color abajo) {
  for (int y = 0; y < kAltoCarta; ++y) {
    for (int x = 0; x < kAnchoCarta; ++x) {
      if (FueraDelContorno(x, y, kAnchoCarta, kAltoCarta)) continue;
      s.ponPixel(x0 + x, y0 + y, y < kAltoCarta / 2 ? arriba : abajo);
    }
  }
}

struct Imagenes {
  Superficie perfil;
  Superficie francesa;
  Superficie espanola;
  Superficie comodin;
  Superficie fichas;
  Superficie cifras;
  Superficie hoja;
};

inline const Imagenes& ImagenesPrueba() {
  static const Imagenes imagenes = [] {
    Imagenes im;
    // Outline mask (black inside, white corners), the two backs and the small back.
    im.perfil = Lienzo(4 * kAnchoCarta, kAltoCarta);
    for (int y = 0; y < kAltoCarta; ++y) {
      for (int x = 0; x < kAnchoCarta; ++x) {
        const bool fuera = FueraDelContorno(x, y, kAnchoCarta, kAltoCarta);
        im.perfil.ponPixel(x, y, fuera ? plataforma::kBlanco : plataforma::kNegro);
        im.perfil.ponPixel(101 + x, y, fuera ? plataforma::kNegro : kDorsoFrances);
        im.perfil.ponPixel(202 + x, y, fuera ? plataforma::kNegro : kDorsoEspanol);
        im.perfil.ponPixel(303 + x, y, x < 76 && y < 107 ? kDorsoBazas : kVerdeMesa);
      }
    }
    // Both decks, every cell painted, and the joker.
    im.francesa = Lienzo(13 * kAnchoCarta, 4 * kAltoCarta);
    im.espanola = Lienzo(12 * kAnchoCarta, 4 * kAltoCarta);
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= 13; ++numero) {
        const int x0 = (numero - 1) * kAnchoCarta;
        const int y0 = (palo - 1) * kAltoCarta;
        PintaCelda(im.francesa, x0, y0, ColorArriba(palo, numero), ColorAbajo(palo, numero));
        if (numero <= 12) {
          PintaCelda(im.espanola, x0, y0, ColorArriba(palo, numero), ColorAbajo(palo, numero));
        }
      }
    }
    im.comodin = Lienzo(kAnchoCarta, kAltoCarta);
    PintaCelda(im.comodin, 0, 0, kComodinArriba, kComodinAbajo);
    // Six chips, a disc each, black around it.
    im.fichas = Lienzo(6 * 33, 33);
    for (int k = 1; k <= 6; ++k) im.fichas.circulo((k - 1) * 33 + 16, 16, 14, ColorFicha(k));
    // Digits 0..9, one colour each.
    im.cifras = Lienzo(100, 17);
    for (int d = 0; d <= 9; ++d) im.cifras.caja(d * 10, 0, d * 10 + 9, 16, ColorCifra(d));
    // The sprite sheet: the cells the table draws from.
    im.hoja = Lienzo(459, 222, RGB(255, 255, 255));
    // The arrows' last row is the chip mask's first: the mask is painted over it.
    for (int cara = 0; cara <= 72; cara += 24) {
      im.hoja.caja(172, cara, 195, cara + 23, ColorFlecha(cara, false));
      im.hoja.caja(196, cara, 219, cara + 23, ColorFlecha(cara, true));
    }
    im.hoja.caja(177, 95, 177 + 32, 95 + 32, plataforma::kBlanco);
    im.hoja.circulo(177 + 16, 95 + 16, 14, plataforma::kNegro);
    for (int p = 1; p <= 4; ++p) {
      im.hoja.caja((p - 1) * 32, 102, (p - 1) * 32 + 31, 133, ColorIndicador(p));
    }
    im.hoja.caja(129, 102, 129 + 31, 133, kCaraTriste);
    im.hoja.caja(275, 51, 278, 51 + 22, kTapaContador);
    im.hoja.caja(279, 51, 279, 51 + 22, kRellenoContador);
    im.hoja.caja(0, 135, 85, 170, kFondoContinuar);
    im.hoja.caja(87, 135, 172, 170, kFondoContinuarPulsado);
    im.hoja.caja(211, 104, 319, 127, kFondoBotonMano);
    im.hoja.caja(211, 129, 319, 152, kFondoBotonManoPulsado);
    im.hoja.caja(408, 51, 431, 159, kFondoBotonMano);
    im.hoja.caja(433, 51, 456, 159, kFondoBotonManoPulsado);
    return im;
  }();
  return imagenes;
}

// Gives the table the synthetic pictures and the deck of the deck type.
inline void PonImagenes() {
  const Imagenes& im = ImagenesPrueba();
  Mesa& m = mesa();
  m.Pic_CarPerfi[1] = im.perfil;
  m.Pic_CarPerfi[2].redimensiona(kAltoCarta, 4 * kAnchoCarta);
  m.Pic_Baraja[1] = TipoBaraja == 1 ? im.espanola : im.francesa;
  m.Pic_Comodin[1] = im.comodin;
  m.Pic_FichasApu[1] = im.fichas;
  m.Pic_NumerosCristal = im.cifras;
  m.Pic_BmpVario = im.hoja;
  PreparaImagenesCartas();
}

// ---------------------------------------------------------------- decks
inline void BarajaFrancesa(int comodines = 0, int desde = 1) {
  TipoBaraja = 2;
  NumerosImagen = 13;
  NumeroEnBaraja = {};
  int numeros = 0;
  for (int n = 1; n <= 13; ++n) {
    NumeroEnBaraja[n] = n == 1 || n >= desde;
    numeros += NumeroEnBaraja[n] ? 1 : 0;
  }
  NumBarajas = 1;
  NumComodines = comodines;
  CartasSinComodin = 4 * numeros;
  TotalCartas = CartasSinComodin + comodines;
}

inline void BarajaEspanola() {
  TipoBaraja = 1;
  NumerosImagen = 12;
  NumeroEnBaraja = {};
  for (int n = 1; n <= 12; ++n) NumeroEnBaraja[n] = n <= 7 || n >= 10;
  NumBarajas = 1;
  NumComodines = 0;
  CartasSinComodin = 40;
  TotalCartas = 40;
}

inline void ZapatoBlackJack() {
  BarajaFrancesa();
  NumBarajas = 6;
  CartasSinComodin = TotalCartas = 312;
}

// The table's own drawing.
inline Superficie& Tapete() {
  return mesa().superficie();
}

// ---------------------------------------------------------------- the fixture
struct Sonidos {
  std::vector<std::pair<int, bool>> tocados;  // id, asynchronous
  int Cuantos(int id) const {
    int n = 0;
    for (const auto& t : tocados) n += t.first == id ? 1 : 0;
    return n;
  }
};

class MesaPrueba : public testing::Test {
 protected:
  void SetUp() override { Prepara(800, 600); }

  void Prepara(int ancho, int alto) {
    CreaMesa();
    ReiniciaEstado();
    ReiniciaGeometria();
    ReiniciaDinero();
    ReiniciaConfiguracion();
    ReiniciaJugada();
    ReiniciaNombres();
    ReiniciaCartas();
    ReiniciaReparto();
    ReiniciaEstadoPrestado();
    InicioEspera = 0;
    BarajaFrancesa();
    PonImagenes();
    plataforma::PonPantallaDePrueba({ancho, alto});
    CalculaPosicionesMesa();
    Mesa& m = mesa();
    m.Pic_BotContinuar.oculta();
    m.Pic_BotDobSeg.oculta();
    for (int i = 1; i <= 2; ++i) {
      m.Pic_BotSuperior[i].oculta();
      m.Pic_BotLateral[i].oculta();
    }
    for (int p = 1; p <= 4; ++p) m.Pic_Tantos[p].oculta();
    m.Pic_Apostadora.oculta();
    m.Pic_SelOpciones.oculta();
    Orientacion = {1, 2, 3, 4, 1};
    ValorFicha = {0, 1, 2, 5, 10, 20, 50};
    for (int p = 1; p <= 4; ++p) {
      EstadoJugador[p] = 1;
      VisibilidadCartas[p] = 2;
      ControlJuego[p] = 1;
      Nombres[p] = "Jugador" + std::to_string(p);
      NumSeries[p] = 1;
    }
    NumJugadores = 4;
    VelocidadJuego = 100;
    sonidos = std::make_shared<Sonidos>();
    plataforma::PonSonidoDePrueba(
        [s = sonidos](int id, bool asincrono) { s->tocados.emplace_back(id, asincrono); });
    reloj = std::make_shared<std::uint32_t>(1000);
    plataforma::PonRelojDePrueba([r = reloj] { return ++*r; });
  }

  void TearDown() override {
    plataforma::PonRelojDePrueba({});
    plataforma::PonSonidoDePrueba({});
    plataforma::PonAleatorioDePrueba({});
    plataforma::PonPantallaDePrueba({0, 0});
    PartidaEnCurso = false;
  }

  std::shared_ptr<Sonidos> sonidos;
  std::shared_ptr<std::uint32_t> reloj;
};

// ---------------------------------------------------------------- the whole deck
// The cards in the hands, in the stock still to be drawn, on the discard pile
// and the turned-up trump (when it is out of the stock) are exactly the deck
// in use, NumBarajas times over, and no series has an empty slot among its
// NumCartas cards or a card beyond them.
inline testing::AssertionResult BarajaCompleta(bool conMuestra = false) {
  std::map<std::pair<int, int>, int> cuenta;
  std::string fallos;
  for (int p = 0; p <= 4; ++p) {
    for (int s = 0; s <= 4; ++s) {
      for (int k = 1; k <= 54; ++k) {
        const int palo = Cartas[p][s][k][kCampoPalo];
        const std::string sitio = "asiento " + std::to_string(p) + " serie " + std::to_string(s) +
                                  " hueco " + std::to_string(k);
        if (k <= NumCartas[p][s]) {
          if (palo == 0) fallos += sitio + " vacío; ";
          ++cuenta[{palo, Cartas[p][s][k][kCampoNumero]}];
        } else if (palo != 0) {
          fallos += sitio + " tras las NumCartas; ";
        }
      }
    }
  }
  for (int pos = SiguienteCarta; pos < SiguienteCarta + CartasRestantes; ++pos) {
    if (pos < 1 || pos > 312 || Mazo[pos][1] == 0) {
      fallos += "mazo " + std::to_string(pos) + " vacío; ";
      continue;
    }
    ++cuenta[{Mazo[pos][1], Mazo[pos][2]}];
  }
  for (int i = 1; i <= NumDescartes; ++i) ++cuenta[{Descartes[i][1], Descartes[i][2]}];
  if (conMuestra) ++cuenta[{PaloTriunfo, NumeroMuestra}];

  std::map<std::pair<int, int>, int> baraja;
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 13; ++numero) {
      if (NumeroEnBaraja[numero]) baraja[{palo, numero}] = NumBarajas;
    }
  }
  for (int j = 1; j <= NumComodines; ++j) baraja[{5, 90 + j}] = 1;
  for (const auto& [carta, n] : baraja) {
    const auto hay = cuenta.count(carta) ? cuenta.at(carta) : 0;
    if (hay != n) {
      fallos += "carta " + std::to_string(carta.first) + "/" + std::to_string(carta.second) +
                " está " + std::to_string(hay) + " veces; ";
    }
  }
  for (const auto& [carta, n] : cuenta) {
    if (!baraja.count(carta)) {
      fallos += "carta ajena " + std::to_string(carta.first) + "/" + std::to_string(carta.second) +
                " (" + std::to_string(n) + "); ";
    }
  }
  if (fallos.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fallos;
}

}  // namespace prueba
