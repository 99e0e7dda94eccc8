// Card flights: the step of a flight, its frames and pace, its sounds and the
// table it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MesaPrueba.h"
#include "platform/Reloj.h"
#include "table/Vuelo.h"

namespace {

using prueba::Tapete;

class Vuelo_ : public prueba::MesaPrueba {};

struct Punto {
  float x;
  float y;
};

// The positions a flight draws its frames at, as MueveCarta moves it; at
// most `tope` frames.
std::vector<Punto> Recorrido(float x0, float y0, int x1, int y1, int paso = kPasoCarta,
                             int tope = 10000) {
  std::vector<Punto> fotogramas;
  if (x0 == static_cast<float>(x1) && y0 == static_cast<float>(y1)) return fotogramas;
  CalculaPasoMovimiento(static_cast<int>(plataforma::Round(x0)),
                        static_cast<int>(plataforma::Round(y0)), x1, y1, paso);
  float x = x0;
  float y = y0;
  while ((x != static_cast<float>(x1) || y != static_cast<float>(y1)) &&
         static_cast<int>(fotogramas.size()) < tope) {
    AvanzaVuelo(x, y, x1, y1);
    fotogramas.push_back({x, y});
  }
  return fotogramas;
}

TEST_F(Vuelo_, PasoDeCadaFotograma) {
  struct Caso {
    std::string nombre;
    int x0, y0, x1, y1, paso;
    int pasoX, pasoY;
  };
  const std::vector<Caso> casos = {
      {"vertical: pasos enteros", 100, 100, 100, 400, 26, 0, -26},
      {"casi horizontal: la caída en el primer paso", 0, 0, 520, 10, 26, -26, -10},
      {"vertical más larga", 0, 0, 260, 520, 26, -13, -26},
      {"diagonal hacia arriba a la izquierda", 300, 300, 0, 0, 26, 26, 26},
      {"más corta que un paso", 0, 0, 10, 0, 26, -26, 0},
      {"vertical más corta que un paso", 0, 0, 0, 10, 26, 0, -10},
      {"casi vertical: el desvío en el primer paso", 0, 0, 1, 520, 26, -1, -26},
      {"una ficha", 0, 0, 0, 300, 30, 0, -30},
      {"sin moverse", 50, 50, 50, 50, 26, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CalculaPasoMovimiento(c.x0, c.y0, c.x1, c.y1, c.paso);
    EXPECT_EQ(PasoX, c.pasoX);
    EXPECT_EQ(PasoY, c.pasoY);
  }
}

TEST_F(Vuelo_, FotogramasDeLosEjemplos) {
  // 11 frames of 26 pixels, then the remaining 14 in the twelfth.
  const auto vertical = Recorrido(100, 100, 100, 400);
  ASSERT_EQ(vertical.size(), 12u);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(vertical[k].y, 100 + 26 * (k + 1));
  EXPECT_EQ(vertical[11].y, 400);
  // The card drops 10 pixels in its first frame, then flies level: 20 frames.
  const auto horizontal = Recorrido(0, 0, 520, 10);
  ASSERT_EQ(horizontal.size(), 20u);
  EXPECT_EQ(horizontal[0].x, 26);
  EXPECT_EQ(horizontal[0].y, 10);
  for (const Punto& p : horizontal) EXPECT_EQ(p.y, 10);
  // Two pixels down for one across.
  const auto inclinada = Recorrido(0, 0, 260, 520);
  ASSERT_EQ(inclinada.size(), 20u);
  EXPECT_EQ(inclinada[0].x, 13);
  EXPECT_EQ(inclinada[0].y, 26);
}

TEST_F(Vuelo_, TodoVueloEnUnaCajaDe1000AterrizaJusto) {
  // From every point to every point of a grid over a 1000 x 1000 box, and
  // from fractional starts: the flight ends exactly on its target, the longer
  // axis in steps of 26 and never in more than half as many frames again.
  std::vector<int> rejilla;
  for (int v = 0; v <= 1000; v += 50) rejilla.push_back(v);
  rejilla.push_back(1);
  rejilla.push_back(999);
  int peor = 0;
  for (int x0 : rejilla) {
    for (int y0 : rejilla) {
      for (int x1 : rejilla) {
        for (int y1 : rejilla) {
          const auto vuelo = Recorrido(static_cast<float>(x0), static_cast<float>(y0), x1, y1);
          const int largo = std::max(std::abs(x0 - x1), std::abs(y0 - y1));
          const int minimo = (largo + kPasoCarta - 1) / kPasoCarta;
          const int n = static_cast<int>(vuelo.size());
          if (n < minimo || n > minimo * 3 / 2 + 2 ||
              (n > 0 && (vuelo.back().x != x1 || vuelo.back().y != y1))) {
            ADD_FAILURE() << "(" << x0 << ", " << y0 << ") a (" << x1 << ", " << y1 << "): " << n
                          << " fotogramas";
            return;
          }
          peor = std::max(peor, n - minimo);
        }
      }
    }
  }
  EXPECT_GT(peor, 0);  // the shorter axis may trail the longer one by a few frames
  // A start between two pixels still lands.
  for (const Punto inicio : {Punto{100.4f, 100.0f}, Punto{99.6f, 37.5f}, Punto{0.5f, 999.5f}}) {
    for (const auto& [x1, y1] : {std::pair{100, 400}, std::pair{100, 100}, std::pair{0, 1000}}) {
      const auto vuelo = Recorrido(inicio.x, inicio.y, x1, y1, kPasoCarta, 200);
      ASSERT_FALSE(vuelo.empty());
      EXPECT_LT(vuelo.size(), 200u);
      EXPECT_EQ(vuelo.back().x, x1);
      EXPECT_EQ(vuelo.back().y, y1);
    }
  }
}

// A patterned table, so that any pixel left wrong shows.
void PintaDibujo() {
  for (int y = 0; y < AltoPantalla; y += 7) {
    for (int x = 0; x < AnchoPantalla; x += 7) {
      Tapete().caja(x, y, x + 6, y + 6, plataforma::RGB(x % 251, y % 241, (x + y) % 199));
    }
  }
}

TEST_F(Vuelo_, LaMesaQuedaComoEstabaSalvoLaCartaQueAterriza) {
  struct Caso {
    std::string nombre;
    int orientacionVuelo;
    int orientacion;
    int x0, y0, x1, y1;
  };
  const std::vector<Caso> casos = {
      {"boca abajo y derecha, a un asiento de lado", 1, 2, 300, 230, 0, 250},
      {"de lado, a la derecha", 4, 4, 300, 230, 569, 200},
      {"de lado, en diagonal", 2, 2, 600, 450, 10, 20},
      {"cabeza abajo, hacia arriba", 3, 3, 300, 450, 304, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PintaDibujo();
    const plataforma::Superficie antes = Tapete();
    MueveCarta(2, 7, static_cast<float>(c.x0), static_cast<float>(c.y0), c.orientacionVuelo,
               kCaraDorso, c.x1, c.y1, c.orientacion, kCaraVista, 0, {Sitio::Cartas, 4});
    const bool tumbada = c.orientacion == 2 || c.orientacion == 4;
    const int ancho = tumbada ? kAltoCarta : kAnchoCarta;
    const int alto = tumbada ? kAnchoCarta : kAltoCarta;
    int distintos = 0;
    for (int y = 0; y < AltoPantalla; ++y) {
      for (int x = 0; x < AnchoPantalla; ++x) {
        const bool carta = x >= c.x1 && x < c.x1 + ancho && y >= c.y1 && y < c.y1 + alto;
        if (!carta && Tapete().pixel(x, y) != antes.pixel(x, y)) ++distintos;
      }
    }
    EXPECT_EQ(distintos, 0);
    // Landed face up in its own orientation: the face's upper half towards its top.
    const int cx = c.x1 + ancho / 2;
    const int cy = c.y1 + alto / 2;
    const int dx = c.orientacion == 2 ? 30 : c.orientacion == 4 ? -30 : 0;
    const int dy = c.orientacion == 1 ? -30 : c.orientacion == 3 ? 30 : 0;
    EXPECT_EQ(Tapete().pixel(cx + dx, cy + dy), prueba::ColorArriba(2, 7));
  }
}

TEST_F(Vuelo_, UnVueloDirectoDejaLaMesaComoSusFotogramas) {
  // A flight lands at once only when allowed, at full speed, with the table
  // window not shown; then it spends no time and draws no frame.
  struct Cuando {
    bool permitido;
    int velocidad;
    bool visible;
    bool directo;
  };
  const Cuando cuandos[] = {{true, 100, false, true},
                            {false, 100, false, false},
                            {true, 99, false, false},
                            {true, 100, true, false}};
  for (const Cuando& c : cuandos) {
    SCOPED_TRACE("permitido " + std::to_string(c.permitido) + ", velocidad " +
                 std::to_string(c.velocidad) + ", visible " + std::to_string(c.visible));
    PermiteVuelosDirectos(c.permitido);
    VelocidadJuego = c.velocidad;
    if (c.visible) mesa().ventana.muestra();
    EXPECT_EQ(VueloDirecto(), c.directo);
    const std::uint32_t antes = *reloj;
    MueveCarta(2, 7, 300, 230, 1, kCaraDorso, 0, 250, 2, kCaraVista, 0, {Sitio::Cartas, 4});
    EXPECT_EQ(*reloj == antes, c.directo);
    mesa().ventana.cierra();
  }

  // Whatever the flight, the table ends pixel for pixel as after its frames.
  struct Caso {
    int orientacionVuelo;
    int orientacion;
    float x0, y0;
    int x1, y1;
    int mitad;
  };
  const Caso casos[] = {{1, 2, 300, 230, 0, 250, 0},
                        {4, 4, 300.5f, 230, 569, 200, 1},
                        {2, 2, 600, 450, 10, 20, 0},
                        {3, 3, 304, 0, 304, 0, 0}};
  VelocidadJuego = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE("a " + std::to_string(c.x1) + "," + std::to_string(c.y1));
    std::vector<plataforma::Superficie> finales;
    for (const bool directos : {false, true}) {
      PermiteVuelosDirectos(directos);
      PintaDibujo();
      MueveCarta(2, 7, c.x0, c.y0, c.orientacionVuelo, kCaraDorso, c.x1, c.y1, c.orientacion,
                 kCaraVista, c.mitad, {Sitio::Cartas, 4});
      finales.push_back(Tapete());
    }
    EXPECT_TRUE(finales[0].pixeles() == finales[1].pixeles());
  }
  PermiteVuelosDirectos(false);
}

TEST_F(Vuelo_, SonidosDeSalidaYLlegada) {
  MueveCarta(1, 1, 100, 100, 1, kCaraDorso, 100, 400, 1, kCaraVista, 0, {Sitio::Cartas, 4});
  ASSERT_EQ(sonidos->tocados.size(), 2u);
  EXPECT_EQ(sonidos->tocados[0], std::make_pair(SonidoSalidaCarta, true));
  EXPECT_EQ(sonidos->tocados[1], std::make_pair(SonidoCaidaCarta, false));
  // A card already where it lands: no take-off, no frames, the card and the landing.
  sonidos->tocados.clear();
  Tapete().rellena(kVerdeMesa);
  MueveCarta(1, 1, 200, 200, 1, kCaraDorso, 200, 200, 1, kCaraVista, 0, {Sitio::Cartas, 4});
  ASSERT_EQ(sonidos->tocados.size(), 1u);
  EXPECT_EQ(sonidos->tocados[0].first, SonidoCaidaCarta);
  EXPECT_EQ(Tapete().pixel(250, 230), prueba::ColorArriba(1, 1));
  // With the sound off, nothing plays.
  Sonido = false;
  sonidos->tocados.clear();
  MueveCarta(1, 1, 100, 100, 1, kCaraDorso, 300, 400, 1, kCaraVista, 0, {Sitio::Cartas, 4});
  EXPECT_TRUE(sonidos->tocados.empty());
}

// A clock for pacing: a frame is stamped, its drawing takes `coste`
// milliseconds, and the frame's wait then reads the clock at the first count
// past the deadline the wait should keep, and one more each time after that.
struct RelojDeFotogramas {
  std::uint32_t ahora = 50000;
  int coste = 0;
  int plazo = 0;  // whole milliseconds of the frame's scaled wait
  bool dibujando = false;
  std::vector<std::uint32_t> marcas;
};

TEST_F(Vuelo_, ElTiempoDeDibujoCuentaEnElFotograma) {
  struct Caso {
    int velocidad;
    int coste;
    std::uint32_t periodo;
  };
  // At normal speed a frame lasts 12 ms plus the tick that ends it, whatever
  // its drawing took up to that; a slower drawing sets the pace itself.
  const Caso casos[] = {{50, 0, 13},  {50, 6, 13}, {50, 11, 13},
                        {50, 20, 20}, {75, 2, 5},  {75, 9, 9}};
  for (const Caso& c : casos) {
    SCOPED_TRACE("velocidad " + std::to_string(c.velocidad) + ", dibujo de " +
                 std::to_string(c.coste) + " ms");
    VelocidadJuego = c.velocidad;
    auto r = std::make_shared<RelojDeFotogramas>();
    r->coste = c.coste;
    r->plazo = static_cast<int>(std::floor(kEsperaFotograma * FactorEspera(c.velocidad)));
    plataforma::PonRelojDePrueba([r] {
      if (InicioEspera == 0) {  // the stamp of a frame
        r->marcas.push_back(r->ahora);
        r->dibujando = true;
        return r->ahora;
      }
      if (r->dibujando) {
        r->dibujando = false;
        r->ahora += static_cast<std::uint32_t>(r->coste);
      } else {
        r->ahora = std::max(r->ahora + 1, InicioEspera + static_cast<std::uint32_t>(r->plazo) + 1);
      }
      return r->ahora;
    });
    MueveCarta(3, 3, 100, 100, 1, kCaraDorso, 100, 400, 1, kCaraVista, 0, {Sitio::Cartas, 4});
    ASSERT_EQ(r->marcas.size(), 12u);
    for (std::size_t k = 1; k < r->marcas.size(); ++k) {
      EXPECT_EQ(r->marcas[k] - r->marcas[k - 1], c.periodo) << "fotograma " << k;
    }
  }
}

}  // namespace
