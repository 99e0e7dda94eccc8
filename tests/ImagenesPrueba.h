// Small synthetic pictures for the table, whose colours tell every card,
// every half of a card, the backs, the chips, the digits and the sprites
// apart, and the decks of the games: for the tests and the benchmarks.
#pragma once

#include <algorithm>
#include <string>

#include "platform/Superficie.h"
#include "state/CeldasHoja.h"
#include "state/Estado.h"
#include "table/Cartas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/PiezasMesa.h"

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
inline Color ColorFlecha(celdas::Rumbo rumbo, bool pulsada) {
  return RGB(150 + 24 * static_cast<int>(rumbo), pulsada ? 50 : 100, 30);
}

// The four 3 x 3 corners outside a card's rounded outline.
inline bool FueraDelContorno(int x, int y, int ancho, int alto) {
  return (x < 3 || x >= ancho - 3) && (y < 3 || y >= alto - 3);
}

inline Superficie Lienzo(int ancho, int alto, Color fondo = plataforma::kNegro) {
  return Superficie(ancho, alto, fondo);
}

// Paints one 101 x 141 card cell at (x0, y0): the two halves, black outside
// the outline, and the card's name in the middle band (rows 40 to 100), away
// from the points the tests probe.
inline void PintaCelda(Superficie& s, int x0, int y0, Color arriba, Color abajo,
                       const std::string& nombre = "") {
  for (int y = 0; y < kAltoCarta; ++y) {
    for (int x = 0; x < kAnchoCarta; ++x) {
      if (FueraDelContorno(x, y, kAnchoCarta, kAltoCarta)) continue;
      s.ponPixel(x0 + x, y0 + y, y < kAltoCarta / 2 ? arriba : abajo);
    }
  }
  if (nombre.empty()) return;
  const plataforma::Fuente fuente{"Arial", 16, true};
  const int ancho = Superficie::anchoTexto(nombre, fuente);
  s.caja(x0 + 20, y0 + 45, x0 + 80, y0 + 95, plataforma::kBlanco);
  s.texto(x0 + (kAnchoCarta - ancho) / 2, y0 + 58, nombre, fuente, plataforma::kNegro);
}

// The name a synthetic card shows: its number and the initial of its suit.
inline std::string NombreCarta(bool espanola, int palo, int numero) {
  static const char* const francesas[14] = {"",  "A", "2", "3",  "4", "5", "6",
                                            "7", "8", "9", "10", "J", "Q", "K"};
  static const char* const espanolas[13] = {"",  "1", "2", "3", "4", "5", "6",
                                            "7", "8", "9", "S", "C", "R"};
  static const char* const palosFranceses[5] = {"", "P", "C", "D", "T"};
  static const char* const palosEspanoles[5] = {"", "O", "C", "E", "B"};
  return std::string(espanola ? espanolas[numero] : francesas[numero]) + " " +
         (espanola ? palosEspanoles[palo] : palosFranceses[palo]);
}

// The pictures drawn on the table's green (the won tricks, the sad face, the
// markers) leave it in their corners, as round shapes do: the three pixels
// along each edge from a corner.
inline bool EsquinaVerde(int x, int y, int ancho, int alto) {
  const int dx = std::min(x, ancho - 1 - x);
  const int dy = std::min(y, alto - 1 - y);
  return dx + dy < 3;
}

inline void PintaSobreVerde(Superficie& s, int x0, int y0, int ancho, int alto, Color color) {
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      s.ponPixel(x0 + x, y0 + y, EsquinaVerde(x, y, ancho, alto) ? kVerdeMesa : color);
    }
  }
}

// The mask of such a picture in its cell: nothing covered in the green
// corners, all of it elsewhere.
inline void PintaMascara(Superficie& s, celdas::Celda c) {
  for (int y = 0; y < c.alto; ++y) {
    for (int x = 0; x < c.ancho; ++x) {
      s.ponPixel(c.x + x, c.y + y,
                 EsquinaVerde(x, y, c.ancho, c.alto) ? plataforma::kBlanco : plataforma::kNegro);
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
  Superficie mascaras;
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
        const celdas::Celda pila = celdas::kBazas;
        const bool bazas =
            x < pila.ancho && y < pila.alto && !EsquinaVerde(x, y, pila.ancho, pila.alto);
        im.perfil.ponPixel(pila.x + x, pila.y + y, bazas ? kDorsoBazas : kVerdeMesa);
      }
    }
    // Both decks, every cell painted, and the joker.
    im.francesa = Lienzo(13 * kAnchoCarta, 4 * kAltoCarta);
    im.espanola = Lienzo(12 * kAnchoCarta, 4 * kAltoCarta);
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= 13; ++numero) {
        const int x0 = (numero - 1) * kAnchoCarta;
        const int y0 = (palo - 1) * kAltoCarta;
        PintaCelda(im.francesa, x0, y0, ColorArriba(palo, numero), ColorAbajo(palo, numero),
                   NombreCarta(false, palo, numero));
        if (numero <= 12) {
          PintaCelda(im.espanola, x0, y0, ColorArriba(palo, numero), ColorAbajo(palo, numero),
                     NombreCarta(true, palo, numero));
        }
      }
    }
    im.comodin = Lienzo(kAnchoCarta, kAltoCarta);
    PintaCelda(im.comodin, 0, 0, kComodinArriba, kComodinAbajo, "JK");
    // Six chips, a disc each, black around it.
    im.fichas = Lienzo(6 * 33, 33);
    for (int k = 1; k <= 6; ++k) im.fichas.circulo((k - 1) * 33 + 16, 16, 14, ColorFicha(k));
    // Digits 0..9, one colour each.
    im.cifras = Lienzo(100, 17);
    for (int d = 0; d <= 9; ++d) im.cifras.caja(d * 10, 0, d * 10 + 9, 16, ColorCifra(d));
    // The sprite sheet: the cells the table draws from, where the real one has them.
    im.hoja = Lienzo(celdas::kAnchoHoja, celdas::kAltoHoja, RGB(255, 255, 255));
    const auto pinta = [&im](celdas::Celda c, Color color) {
      im.hoja.caja(c.x, c.y, c.x + c.ancho - 1, c.y + c.alto - 1, color);
    };
    for (const celdas::Rumbo rumbo : {celdas::Rumbo::Izquierda, celdas::Rumbo::Derecha,
                                      celdas::Rumbo::Abajo, celdas::Rumbo::Arriba}) {
      pinta(celdas::Flecha(rumbo, false), ColorFlecha(rumbo, false));
      pinta(celdas::Flecha(rumbo, true), ColorFlecha(rumbo, true));
    }
    const celdas::Celda ficha = celdas::kMascaraFicha;
    pinta(ficha, plataforma::kBlanco);
    im.hoja.circulo(ficha.x + 16, ficha.y + 16, 14, plataforma::kNegro);
    for (int p = 1; p <= 4; ++p) {
      const celdas::Celda marcador = celdas::kMarcadores.cara(p);
      PintaSobreVerde(im.hoja, marcador.x, marcador.y, marcador.ancho, marcador.alto,
                      ColorIndicador(p));
    }
    const celdas::Celda cara = celdas::kCaraTriste;
    PintaSobreVerde(im.hoja, cara.x, cara.y, cara.ancho, cara.alto, kCaraTriste);
    pinta(celdas::kTapaContador, kTapaContador);
    pinta(celdas::kRellenoContador, kRellenoContador);
    pinta(celdas::kContinuar, kFondoContinuar);
    pinta(celdas::kContinuarPulsado, kFondoContinuarPulsado);
    pinta(celdas::kManoHorizontal, kFondoBotonMano);
    pinta(celdas::kManoHorizontalPulsada, kFondoBotonManoPulsado);
    pinta(celdas::kManoVertical, kFondoBotonMano);
    pinta(celdas::kManoVerticalPulsada, kFondoBotonManoPulsado);
    // The masks of the pictures laid over others.
    im.mascaras = Lienzo(celdas::kAnchoMascaras, celdas::kAltoMascaras, plataforma::kBlanco);
    for (int p = 1; p <= 4; ++p) PintaMascara(im.mascaras, celdas::kMascaraMarcadores.cara(p));
    PintaMascara(im.mascaras, celdas::kMascaraCaraTriste);
    PintaMascara(im.mascaras, celdas::kMascaraBazas);
    PintaMascara(im.mascaras, celdas::kMascaraBazasTumbadas);
    return im;
  }();
  return imagenes;
}

// Gives the table the synthetic pictures and the deck of the deck type. The
// turned copies are made by the table's own PreparaImagenesCartas the first
// time for each deck, then kept.
inline void PonImagenes() {
  const Imagenes& im = ImagenesPrueba();
  Mesa& m = mesa();
  m.Pic_FichasApu[1] = im.fichas;
  m.Pic_NumerosCristal = im.cifras;
  m.Pic_BmpVario = im.hoja;
  m.Pic_Mascaras = im.mascaras;
  struct Giradas {
    bool hechas = false;
    Tabla<Superficie, 5> baraja;
    Tabla<Superficie, 5> comodin;
    Tabla<Superficie, 3> perfil;
  };
  static Giradas giradas[2];
  Giradas& g = giradas[TipoBaraja == 1 ? 1 : 0];
  if (!g.hechas) {
    m.Pic_CarPerfi[1] = im.perfil;
    m.Pic_CarPerfi[2].redimensiona(kAltoCarta, 4 * kAnchoCarta);
    m.Pic_Baraja[1] = TipoBaraja == 1 ? im.espanola : im.francesa;
    m.Pic_Comodin[1] = im.comodin;
    PreparaImagenesCartas();
    g = {true, m.Pic_Baraja, m.Pic_Comodin, m.Pic_CarPerfi};
  }
  m.Pic_Baraja = g.baraja;
  m.Pic_Comodin = g.comodin;
  m.Pic_CarPerfi = g.perfil;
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

// A fresh painting of the pieces on the table, one over the other, on a bare
// cloth of the table's size: what the table must look like. Painted on
// `pintura`, whose memory serves one painting after another.
inline void PintaLaMesa(Superficie& pintura) {
  pintura.redimensiona(Tapete().ancho(), Tapete().alto(), kVerdeMesa);
  for (const Pieza& p : PiezasEnLaMesa()) p.pinta(pintura, 0, 0);
}

inline Superficie PinturaDeLaMesa() {
  Superficie pintura;
  PintaLaMesa(pintura);
  return pintura;
}

// Whether some piece of `sitio` with that n (any, with kCualquiera) lies on
// the table.
inline bool HayPiezas(Sitio sitio, int n = kCualquiera) {
  return std::any_of(PiezasEnLaMesa().begin(), PiezasEnLaMesa().end(), [&](const Pieza& p) {
    return p.clave.sitio == sitio && (n == kCualquiera || p.clave.n == n);
  });
}

}  // namespace prueba
