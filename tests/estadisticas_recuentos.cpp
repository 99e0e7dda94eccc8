// The statistics pages against the tests' own counts: the Tute, Brisca and
// Cinquillo pages after every trick or vuelta of whole computer games against
// a replay of the hand's log, the Siete y media odds against the unseen cards
// of seeded states (and a seeded sample of next cards), and the Black Jack
// totals, card values, grids and marks against every series and up card.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Reloj.h"
#include "platform/Texto.h"
#include "reports/EstadoInforme.h"
#include "reports/PaginaEstadis.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "tests/CarpetaPrueba.h"
#include "tests/EstadisPrueba.h"
#include "tests/LienzoPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

namespace c = color_estadis;

std::unique_ptr<prueba::PaginaAnotada> PaginaActual() {
  auto p = std::make_unique<prueba::PaginaAnotada>(kAnchoTextoEstadis, kAltoLienzoEstadis);
  ImprimeEstadis(*p);
  return p;
}

// ---------------------------------------------------------------- Tute, Brisca and Cinquillo,
// whole games

// The seats of a game of Tute or Brisca: the seats from 1 on that play, and
// whether in pairs; a new one with each seed. Cinquillo is always four.
struct Mesa {
  int jugadores;
  bool parejas;
};
constexpr Mesa kMesas[] = {{4, false}, {4, true}, {3, false}, {2, false}};

std::string NombreDelJuego(const testing::TestParamInfo<int>& info) {
  switch (info.param) {
    case kJuegoTute:
      return "Tute";
    case kJuegoBrisca:
      return "Brisca";
    default:
      return "Cinquillo";
  }
}

// A suit and a card as the pages name them.
std::string Palo(int palo) {
  static const char* const kPalos[] = {"", "Oros", "Copas", "Espadas", "Bastos"};
  return kPalos[palo];
}
std::string Carta(int palo, int numero) {
  return NombreNumero[numero] + " de " + Palo(palo);
}

// The text on line y whose centre is at x, give or take a pixel, in colour
// `color`; empty for none.
std::string CentradoEn(const prueba::PaginaAnotada& p, int x, int y, plataforma::Color color) {
  for (const prueba::Texto& t : p.EnLinea(y)) {
    if (t.color == color && std::abs(t.x + t.ancho / 2.0 - x) <= 1) return t.texto;
  }
  return "";
}

class EstadisticasPartidas : public testing::TestWithParam<int> {};

// The page after every trick (Tute, Brisca) or vuelta (Cinquillo) of
// computer-only games, until 50 hands have been played: one row per trick or
// vuelta as the log has it, each card in its place and colour; the grid
// naming whoever played each card of the log; and "Imposible" exactly where
// the test's own rule puts it.
TEST_P(EstadisticasPartidas, CadaBazaOVueltaComoLaRegistraLaMano) {
  const int codigo = GetParam();
  const bool tute = codigo == kJuegoTute;
  const bool cinquillo = codigo == kJuegoCinquillo;
  automatica::MesaAutomatica mesa{prueba::CarpetaNuevaDePrueba()};
  prueba::PaginaAnotada p(0, 0);  // notes the texts and draws nothing
  int manos = 0;
  int paginas = 0;
  std::pair<int, bool> vista{0, false};  // the trick and hand state of the last page
  for (std::uint64_t semilla = 1; manos < 50 && semilla <= 40; ++semilla) {
    const Mesa asientos = cinquillo ? Mesa{4, false} : kMesas[semilla % 4];
    automatica::Partida partida;
    partida.codigo = codigo;
    partida.semilla = semilla;
    partida.ajustes = [asientos] {
      for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = s <= asientos.jugadores ? 1 : 2;
        NivelJuego[s] = 30 * s - 20;
        CaracterJugador[s] = 1 + s % 3;
      }
      NumJugadores = asientos.jugadores;
      ModalidadJuego = asientos.parejas ? 2 : 1;
      LimitePartida = 3;
    };
    partida.enCadaEspera = [&] {
      // Once a trick or vuelta: when one has been added to the log or the
      // hand has ended.
      if (NumeroBaza < 1 || std::pair{NumeroBaza, ManoEnCurso} == vista) return;
      vista = {NumeroBaza, ManoEnCurso};
      ++paginas;
      p.Borra();
      ImprimeEstadis(p);
      // A trick is listed once finished; a vuelta from its start.
      const int ultima = ManoEnCurso && !cinquillo ? NumeroBaza - 1 : NumeroBaza;

      // The heading: a column per seat in play, in seat order (Tute, Brisca)
      // or in playing order from the starter (Cinquillo), the starter in red.
      std::vector<int> orden;
      for (int j = JugadorMano; cinquillo && orden.size() < 4; JugadorSiguiente(j)) {
        orden.push_back(j);
      }
      for (int j = 1; !cinquillo && j <= 4; ++j) {
        if (EstadoJugador[j] == 1) orden.push_back(j);
      }
      for (std::size_t k = 1; k <= orden.size(); ++k) {
        const int j = orden[k - 1];
        const int x = cinquillo ? 135 * static_cast<int>(k) - 23 : 135 * static_cast<int>(k) - 43;
        ASSERT_EQ(CentradoEn(p, x, 5, j == JugadorMano ? c::kRojo : c::kNegro), Nombres[j]) << k;
      }

      // The rows, from the log.
      for (int t = 1; t <= ultima; ++t) {
        const int y = 12 + 13 * t;
        std::vector<std::tuple<int, std::string, plataforma::Color>> esperada;
        if (cinquillo) {
          ASSERT_NE(p.TerminaEn(36, y), nullptr) << t;
          EXPECT_EQ(p.TerminaEn(36, y)->texto, std::to_string(t));
          for (std::size_t k = 1; k <= orden.size(); ++k) {
            const auto& jugada = Bazas[t][orden[k - 1]];
            if (jugada[1] == 0) continue;  // a pass leaves its place empty
            esperada.emplace_back(132 * static_cast<int>(k) - 70, Carta(jugada[1], jugada[2]),
                                  c::kAzul);
          }
        } else {
          ASSERT_NE(p.TerminaEn(26, y), nullptr) << t;
          EXPECT_EQ(p.TerminaEn(26, y)->texto, std::to_string(t));
          int x = 45;
          std::vector<int> cantados;
          for (int j = 1; j <= 4; ++j) {
            if (Bazas[t][j][4] != 0) cantados.push_back(Bazas[t][j][4]);
            if (Bazas[t][j][1] == 0) continue;
            esperada.emplace_back(x, Carta(Bazas[t][j][1], Bazas[t][j][2]),
                                  Bazas[t][j][3] != 0 ? c::kAzul : c::kGris);
            x += 135;
          }
          const int tantos = x - 135 + 155;
          ASSERT_NE(p.TerminaEn(tantos, y), nullptr) << t;
          EXPECT_EQ(p.TerminaEn(tantos, y)->texto, plataforma::Format(TantosBaza[t], "##0"));
          if (!cantados.empty()) {
            const std::string cante =
                ModalidadJuego == 2 && cantados.size() >= 2
                    ? Palo(cantados[0]) + " y " + Palo(cantados[1])
                    : (cantados[0] == PaloTriunfo ? "Cuarenta en " : "Veinte en ") +
                          Palo(cantados[0]);
            esperada.emplace_back(tantos + 16, cante, c::kAzul);
          }
        }
        std::vector<std::tuple<int, std::string, plataforma::Color>> impresa;
        for (const prueba::Texto& texto : p.EnLinea(y)) {
          if (texto.color != c::kRojoOscuro)
            impresa.emplace_back(texto.x, texto.texto, texto.color);
        }
        ASSERT_EQ(impresa, esperada) << "fila " << t;
      }

      // The grid, from the log of the tricks or vueltas played so far.
      Tabla<int, 5, 14> jugadas{};
      for (int t = 1; t <= NumeroBaza; ++t) {
        for (int j = 1; j <= 4; ++j) {
          if (Bazas[t][j][1] != 0) jugadas[Bazas[t][j][1]][Bazas[t][j][2]] = j;
        }
      }
      int y = 12 + 13 * std::max(ultima, 0) + 32 + 1;
      int filas = 0;
      for (int n = 1; n <= 12; ++n) {
        const int numero = cinquillo ? 13 - n : n;  // Cinquillo from the Rey down
        if (!NumeroEnBaraja[numero]) continue;
        ++filas;
        y += 13;
        const prueba::Texto* nombre = p.Busca(NombreNumero[numero], 17);
        ASSERT_NE(nombre, nullptr) << numero;
        ASSERT_EQ(nombre->y, y) << numero;
        for (int palo = 1; palo <= 4; ++palo) {
          const int quien = jugadas[palo][numero];
          ASSERT_EQ(CentradoEn(p, 73 * palo + 39, y, c::kRojoOscuro),
                    quien == 0 ? std::string() : Nombres[quien])
              << palo << "/" << numero;
        }
      }
      // Ten numbers of each suit, but for the 2 with three players.
      ASSERT_EQ(filas, NumJugadores == 3 && !cinquillo ? 9 : 10);
      ASSERT_EQ(p.Busca(NombreNumero[2], 17) != nullptr, filas == 10);

      // "Imposible": in Tute, in the cantes' row for each suit nobody sang whose
      // Caballo or Rey has been played, and a line for each Tute out of
      // reach; nowhere in the other games.
      int imposibles = 0;
      for (const prueba::Texto& t : p.textos) {
        imposibles += t.texto.find("Imposible") != std::string::npos ? 1 : 0;
      }
      if (!tute) {
        ASSERT_EQ(imposibles, 0);
        return;
      }
      y += 16;
      int esperados = 0;
      for (int palo = 1; palo <= 4; ++palo) {
        const bool imposible =
            Cantado[palo] == 0 && (jugadas[palo][11] != 0 || jugadas[palo][12] != 0);
        esperados += imposible ? 1 : 0;
        ASSERT_EQ(CentradoEn(p, 73 * palo + 39, y, c::kRojo), imposible ? "Imposible" : "") << palo;
      }
      std::set<int> cantores;
      for (int palo = 1; palo <= 4; ++palo) {
        if (Cantado[palo] != 0) cantores.insert(Cantado[palo]);
      }
      const bool pocasCartas =
          JugadorActual < 1 || JugadorActual > 4 || NumCartas[JugadorActual][1] < 4;
      y += 5;
      for (const auto& [numero, texto] : {std::pair{11, "Imposible conseguir Tute de Caballos"},
                                          std::pair{12, "Imposible conseguir Tute de Reyes"}}) {
        bool jugado = false;
        for (int palo = 1; palo <= 4; ++palo) jugado = jugado || jugadas[palo][numero] != 0;
        if (!jugado && !pocasCartas && cantores.size() < 2) continue;
        y += 13;
        ++esperados;
        const prueba::Texto* linea = p.Busca(texto, 82);
        ASSERT_NE(linea, nullptr) << texto;
        ASSERT_EQ(linea->y, y) << texto;
      }
      ASSERT_EQ(imposibles, esperados);
    };
    const automatica::Resultado r = automatica::JuegaPartida(partida);
    EXPECT_TRUE(r.terminada) << semilla;
    manos += r.manos;
  }
  EXPECT_GE(manos, 50);
  EXPECT_GT(paginas, 50 * 5);
}

INSTANTIATE_TEST_SUITE_P(Juegos, EstadisticasPartidas,
                         testing::Values(kJuegoTute, kJuegoBrisca, kJuegoCinquillo),
                         NombreDelJuego);

// ---------------------------------------------------------------- Siete y media

// The points a card adds to a Siete y media series: its number up to the 7,
// half a point for a figure.
double PuntosSiete(int numero) {
  return numero <= 7 ? numero : 0.5;
}

class EstadisticasSiete : public prueba::EstadisPrueba {
 protected:
  void SetUp() override {
    EstadisPrueba::SetUp();
    Juego(kJuegoSieteYMedia);
    ControlJuego = {0, 2, 2, 2, 2};
    ManoEnCurso = true;
  }

  // A seeded hand under way: the 40 cards shuffled, one to three cards to
  // each seat, each face shown or not, the banker and the seat to play drawn.
  static void EstadoAlAzar() {
    std::vector<std::pair<int, int>> baraja;
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= 12; ++numero) {
        if (NumeroEnBaraja[numero]) baraja.emplace_back(palo, numero);
      }
    }
    for (std::size_t i = baraja.size() - 1; i > 0; --i) {
      const auto k = static_cast<std::size_t>(plataforma::Aleatorio() * static_cast<float>(i + 1));
      std::swap(baraja[i], baraja[std::min(k, i)]);
    }
    NumCartas = {};
    NumSeries = {0, 1, 1, 1, 1};
    std::size_t siguiente = 0;
    for (int j = 1; j <= 4; ++j) {
      const int cartas = 1 + static_cast<int>(plataforma::Aleatorio() * 3);
      for (int k = 1; k <= cartas; ++k) {
        Cartas[j][1][k][kCampoPalo] = baraja[siguiente].first;
        Cartas[j][1][k][kCampoNumero] = baraja[siguiente].second;
        Cartas[j][1][k][kCampoCara] = plataforma::Aleatorio() < 0.6F ? kCaraVista : kCaraDorso;
        ++siguiente;
      }
      NumCartas[j][1] = cartas;
    }
    JugadorBanca = 1 + static_cast<int>(plataforma::Aleatorio() * 4);
    JugadorActual = JugadorBanca % 4 + 1;
    SerieActual = 1;
  }
};

TEST_F(EstadisticasSiete, ProbabilidadesYValoresContraLasCartasQueNoSeVen) {
  plataforma::SiembraAleatorio(2026);
  for (int estado = 0; estado < 200; ++estado) {
    EstadoAlAzar();
    // The test's own count of the cards in sight and of the rest.
    std::array<int, 9> vistas{};
    std::vector<int> ocultas;  // the numbers of the cards nobody shows
    Tabla<bool, 5, 13> vista{};
    int s = 0;
    for (int j = 1; j <= 4; ++j) {
      for (int k = 1; k <= NumCartas[j][1]; ++k) {
        if (Cartas[j][1][k][kCampoCara] != kCaraVista) continue;
        const int numero = Cartas[j][1][k][kCampoNumero];
        vista[Cartas[j][1][k][kCampoPalo]][numero] = true;
        ++vistas[numero <= 7 ? numero : 8];
        ++s;
      }
    }
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= 12; ++numero) {
        if (NumeroEnBaraja[numero] && !vista[palo][numero]) ocultas.push_back(numero);
      }
    }
    // Each of them in turn drawn onto the series to play, and the series
    // totalled again: the outcomes the next card can have, equally likely.
    std::vector<double> desenlaces;
    for (int nueva : ocultas) {
      double puntos = PuntosSiete(nueva);
      for (int k = 1; k <= NumCartas[JugadorActual][1]; ++k) {
        puntos += PuntosSiete(Cartas[JugadorActual][1][k][kCampoNumero]);
      }
      desenlaces.push_back(puntos);
    }
    std::vector<double> sinPasarse;
    std::copy_if(desenlaces.begin(), desenlaces.end(), std::back_inserter(sinPasarse),
                 [](double puntos) { return puntos <= 7.5; });
    const auto n = static_cast<double>(desenlaces.size());
    const double pasarse = 100.0 * static_cast<double>(desenlaces.size() - sinPasarse.size()) / n;
    const double siete =
        100.0 * static_cast<double>(std::count(desenlaces.begin(), desenlaces.end(), 7.5)) / n;
    const double promedio = sinPasarse.empty()
                                ? 0
                                : std::accumulate(sinPasarse.begin(), sinPasarse.end(), 0.0) /
                                      static_cast<double>(sinPasarse.size());

    const auto p = PaginaActual();
    const prueba::Texto* etiqueta = p->Busca("Posibilidades de pasarse: ");
    ASSERT_NE(etiqueta, nullptr) << estado;
    EXPECT_EQ(p->TerminaEn(639, etiqueta->y)->texto, plataforma::Format(pasarse, "##0.00") + "%");
    EXPECT_EQ(p->TerminaEn(639, etiqueta->y + 14)->texto,
              plataforma::Format(siete, "##0.00") + "%");
    EXPECT_EQ(p->TerminaEn(639, etiqueta->y + 28)->texto,
              plataforma::Format(promedio, "#0.00") + " ");
    // The value table.
    const int t = p->Busca("Valor Vistas Quedan %Absol %Relat")->y;
    for (int v = 1; v <= 8; ++v) {
      const int y = t + 1 + 13 * v;
      const int quedan = (v <= 7 ? 4 : 12) - vistas[v];
      EXPECT_EQ(p->TerminaEn(485, y)->texto, std::to_string(vistas[v]));
      EXPECT_EQ(p->TerminaEn(534, y)->texto, std::to_string(quedan));
      const double relativo = quedan * 100.0 / (40 - s);
      const double absoluto = v <= 7 ? 10 : 30;
      const prueba::Texto* r = p->TerminaEn(649, y);
      EXPECT_EQ(r->texto, plataforma::Format(relativo, "##0.00"));
      EXPECT_EQ(r->color, relativo > absoluto   ? c::kVerde
                          : relativo < absoluto ? c::kRojo
                                                : c::kMarino);
    }

    // In 20 of them, a seeded sample of next cards agrees with the page.
    if (estado % 10 != 0) continue;
    int muestraPasadas = 0;
    int muestraSietes = 0;
    double muestraSuma = 0;
    constexpr int kMuestras = 100000;
    for (int i = 0; i < kMuestras; ++i) {
      const auto k =
          std::min(static_cast<std::size_t>(plataforma::Aleatorio() * n), desenlaces.size() - 1);
      const double nuevo = desenlaces[k];
      if (nuevo > 7.5) {
        ++muestraPasadas;
      } else {
        muestraSuma += nuevo;
        muestraSietes += nuevo == 7.5 ? 1 : 0;
      }
    }
    EXPECT_NEAR(100.0 * muestraPasadas / kMuestras,
                std::stod(p->TerminaEn(639, etiqueta->y)->texto), 0.7);
    EXPECT_NEAR(100.0 * muestraSietes / kMuestras,
                std::stod(p->TerminaEn(639, etiqueta->y + 14)->texto), 0.7);
    if (muestraPasadas < kMuestras) {
      EXPECT_NEAR(muestraSuma / (kMuestras - muestraPasadas),
                  std::stod(p->TerminaEn(639, etiqueta->y + 28)->texto), 0.03);
    }
  }
}

// Hands counted by hand: the series to play (seat 1, its cards shown or
// not), the cards seat 3 shows, and the three lines the page prints.
TEST_F(EstadisticasSiete, ProbabilidadesDeManosContadasAMano) {
  struct Caso {
    const char* mano;
    std::vector<std::pair<int, int>> propias;  // {suit, number}
    int cara;
    std::vector<std::pair<int, int>> otras;
    const char* pasarse;
    const char* siete;
    const char* promedio;
  };
  const Caso casos[] = {
      // 39 unseen: the 12 figures make 7 1/2, the 27 other cards bust.
      {"un 7 a la vista", {{1, 7}}, kCaraVista, {}, "69.23%", "30.77%", "7.50 "},
      // The seat's own face-down 7 is one of the 40 cards nobody shows.
      {"un 7 boca abajo", {{1, 7}}, kCaraDorso, {}, "70.00%", "30.00%", "7.50 "},
      // 4 1/2 against 36 unseen: the 15 cards from 4 to 7 bust; 4 Ases make
      // 5 1/2, 4 doses 6 1/2, the 2 treses left 7 1/2, 11 figures 5: 118 / 21.
      {"4 y Sota, dos treses enfrente",
       {{1, 4}, {2, 10}},
       kCaraVista,
       {{3, 3}, {4, 3}},
       "41.67%",
       "5.56%",
       "5.62 "},
      // 1/2 against 39: nothing busts, the four 7s make 7 1/2, and the
      // totals add up to 4 x (1 1/2 + ... + 7 1/2) + 11 x 1 = 137.
      {"una Sota", {{1, 10}}, kCaraVista, {}, "0.00%", "10.26%", "3.51 "},
      // 7 1/2 already: every card busts and no total is left to average.
      {"7 y Rey", {{1, 7}, {1, 12}}, kCaraVista, {}, "100.00%", "0.00%", "0.00 "},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mano);
    Cartas = {};
    NumCartas = {};
    NumSeries = {0, 1, 1, 1, 1};
    const auto pon = [](int j, const std::vector<std::pair<int, int>>& cartas, int cara) {
      for (const auto& [palo, numero] : cartas) {
        const int k = ++NumCartas[j][1];
        Cartas[j][1][k][kCampoPalo] = palo;
        Cartas[j][1][k][kCampoNumero] = numero;
        Cartas[j][1][k][kCampoCara] = cara;
      }
    };
    pon(1, caso.propias, caso.cara);
    pon(3, caso.otras, kCaraVista);
    JugadorBanca = 4;
    JugadorActual = 1;
    SerieActual = 1;
    const auto p = PaginaActual();
    const prueba::Texto* etiqueta = p->Busca("Posibilidades de pasarse: ");
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(p->TerminaEn(639, etiqueta->y)->texto, caso.pasarse);
    EXPECT_EQ(p->TerminaEn(639, etiqueta->y + 14)->texto, caso.siete);
    EXPECT_EQ(p->TerminaEn(639, etiqueta->y + 28)->texto, caso.promedio);
  }
}

// Every card in sight but the seat's own: nothing to divide by, so the
// odds and the relative shares stay empty.
TEST_F(EstadisticasSiete, ConTodasLasCartasALaVistaNoHayNadaQueDividir) {
  NumCartas = {};
  int j = 1;
  int k = 0;
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 12; ++numero) {
      if (!NumeroEnBaraja[numero]) continue;
      ++k;
      if (k > 10) {
        ++j;
        k = 1;
      }
      Cartas[j][1][k][kCampoPalo] = palo;
      Cartas[j][1][k][kCampoNumero] = numero;
      Cartas[j][1][k][kCampoCara] = kCaraVista;
      NumCartas[j][1] = k;
    }
  }
  JugadorBanca = 4;
  JugadorActual = 1;
  const auto p = PaginaActual();
  const prueba::Texto* etiqueta = p->Busca("Posibilidades de pasarse: ");
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_EQ(p->TerminaEn(639, etiqueta->y), nullptr);
  const int t = p->Busca("Valor Vistas Quedan %Absol %Relat")->y;
  for (int v = 1; v <= 8; ++v) {
    EXPECT_EQ(p->TerminaEn(649, t + 1 + 13 * v), nullptr);
    EXPECT_EQ(p->TerminaEn(534, t + 1 + 13 * v)->texto, "0");
  }
}

// ---------------------------------------------------------------- Black Jack

class EstadisticasBlackJack : public prueba::EstadisPrueba {
 protected:
  void SetUp() override {
    EstadisPrueba::SetUp();
    Juego(kJuegoBlackJack);
    Nombres = {"", "Ana", "Banca", "Eva", "Juan"};
    JugadorBanca = 2;
    SerieActual = 1;
  }
  static std::string Letras(const prueba::PaginaAnotada& p, int x, int y) {
    std::string letras;
    for (int k = 0; k < 10; ++k) {
      for (const prueba::Texto& t : p.textos) {
        if (t.x > x + 19 * k && t.x < x + 19 * (k + 1) && t.y > y && t.y < y + 18)
          letras += t.texto;
      }
    }
    return letras;
  }
};

// Every series of two and three cards and the sorted ones of four and
// five, twelve to a page in the banker's turn: each total and card value as
// the test counts them (one As worth 11 while the total stays at 21 or less).
TEST_F(EstadisticasBlackJack, TotalesYValoresDeTodasLasSeries) {
  std::vector<std::vector<int>> series;
  for (int a = 1; a <= 10; ++a) {
    for (int b = 1; b <= 10; ++b) {
      series.push_back({a, b});
      for (int d = 1; d <= 10; ++d) series.push_back({a, b, d});
    }
  }
  for (int a = 1; a <= 10; ++a) {
    for (int b = a; b <= 10; ++b) {
      for (int d = b; d <= 10; ++d) {
        for (int e = d; e <= 10; ++e) {
          series.push_back({a, b, d, e});
          for (int f = e; f <= 10; ++f) series.push_back({a, b, d, e, f});
        }
      }
    }
  }
  JugadorActual = 2;
  Pon(2, 1, {{1, 2}, {1, 3}});
  const int asientos[] = {3, 4, 1};
  prueba::PaginaAnotada p(0, 0);  // notes the texts and draws nothing
  for (std::size_t i = 0; i < series.size(); i += 12) {
    std::vector<std::string> esperadas;
    for (std::size_t k = 0; k < 12; ++k) {
      const std::vector<int>& serie = series[std::min(i + k, series.size() - 1)];
      const int j = asientos[k / 4];
      const int s = static_cast<int>(k % 4) + 1;
      int total = 0;
      bool as = false;
      for (std::size_t n = 0; n < serie.size(); ++n) {
        Cartas[j][s][n + 1][kCampoPalo] = 1;
        Cartas[j][s][n + 1][kCampoNumero] = serie[n] == 10 ? 12 : serie[n];
        total += serie[n];
        as = as || serie[n] == 1;
      }
      NumCartas[j][s] = static_cast<int>(serie.size());
      NumSeries[j] = 4;
      const bool blanda = as && total <= 11;
      std::string linea = s == 1 ? Nombres[j] + "|1" : std::to_string(s);
      linea += "|0|0|" + std::to_string(blanda ? total + 10 : total) + "|(";
      bool once = blanda;
      for (std::size_t n = 0; n < serie.size(); ++n) {
        linea += n == 0 ? "|" : "|/|";
        linea += serie[n] == 1 && once ? "11" : std::to_string(serie[n]);
        once = once && serie[n] != 1;
      }
      esperadas.push_back(linea + "|)");
    }
    p.Borra();
    ImprimeEstadis(p);
    // Seats 3, 4 and 1 in turn, four lines each, then the banker.
    int y = 10;
    for (std::size_t k = 0; k < 12; ++k) {
      y += (k % 4 == 0 ? 5 : 0) + 13;
      ASSERT_EQ(p.Linea(y), esperadas[k]) << i + k;
    }
  }
}

// Every series of two to five cards in every order, as the page's lines
// describe it: the total as the test counts it (one As worth 11 while the
// total stays at 21 or less), "BJ" only for two cards making 21 in a seat's
// only series, the series past 21 marked, and 11 shown on the first As
// alone when an As counts 11. The cards worth 10 take the four numbers in
// turn.
TEST_F(EstadisticasBlackJack, CadaSerieDeDosACincoCartasEnTodoOrden) {
  int series = 0;
  int diez = 0;
  for (int largo = 2; largo <= 5; ++largo) {
    std::vector<int> serie(static_cast<std::size_t>(largo), 1);
    for (bool mas = true; mas; ++series) {
      int total = 0;
      bool as = false;
      for (int n = 0; n < largo; ++n) {
        const int v = serie[static_cast<std::size_t>(n)];
        Cartas[3][1][n + 1][kCampoPalo] = 1 + n % 4;
        Cartas[3][1][n + 1][kCampoNumero] = v == 10 ? 10 + diez++ % 4 : v;
        total += v;
        as = as || v == 1;
      }
      NumCartas[3][1] = largo;
      NumSeries[3] = 1 + series % 2;
      const bool blanda = as && total <= 11;
      const bool natural = largo == 2 && blanda && total == 11 && NumSeries[3] == 1;
      std::vector<std::string> valores;
      bool once = blanda;
      for (const int v : serie) {
        valores.push_back(v == 1 && once ? "11" : std::to_string(v));
        once = once && v != 1;
      }

      const SerieEstadisBj descrita = DescribeSerieBj(3, 1);
      ASSERT_EQ(descrita.total, natural ? "BJ" : std::to_string(blanda ? total + 10 : total))
          << ::testing::PrintToString(serie);
      ASSERT_EQ(descrita.pasada, total > 21) << ::testing::PrintToString(serie);
      ASSERT_EQ(descrita.valores, valores) << ::testing::PrintToString(serie);

      // The next series: the values counted up like the digits of a number.
      std::size_t i = 0;
      while (i < serie.size() && serie[i] == 10) serie[i++] = 1;
      mas = i < serie.size();
      if (mas) ++serie[i];
    }
  }
  EXPECT_EQ(series, 100 + 1000 + 10000 + 100000);
}

// The marks for every total against every up card, and the letters of the
// three grids as the advice table has them.
TEST_F(EstadisticasBlackJack, MarcasDeCadaTotalContraCadaCartaYLetrasDeLasRejillas) {
  JugadorActual = 3;
  const char* duras[] = {"CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC",
                         "CCDDDDCCCC", "CDDDDDDDDC", "CDDDDDDDDD", "CCCPPPCCCC", "CPPPPPCCCC",
                         "CPPPPPCCCC", "CPPPPPCCCC", "CPPPPPCCCC", "PPPPPPPPPP", "PPPPPPPPPP",
                         "PPPPPPPPPP", "PPPPPPPPPP", "PPPPPPPPPP"};
  const char* blandas[] = {"CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC",
                           "CCCCCCCCCC", "CPPPPPPPCC", "PPPPPPPPPP", "PPPPPPPPPP"};
  const char* pares[] = {"SSSSSSSSSS", "NSSSSSSNNN", "NSSSSSSNNN", "NNNNSSNNNN", "NNNNNNNNNN",
                         "NSSSSSNNNN", "NSSSSSSNNN", "SSSSSSSSSS", "NSSSSSNSSN", "NNNNNNNNNN"};
  for (int u = 1; u <= 10; ++u) {
    Pon(2, 1, {{1, u}, {2, 5}});
    // Hard totals 4..21, made without an As.
    for (int total = 4; total <= 21; ++total) {
      const int a = std::min(10, total - 2);
      const int b = total - a;
      if (b <= 10) {
        Pon(3, 1, {{1, a}, {2, b}});
      } else {
        Pon(3, 1, {{1, 10}, {2, 9}, {3, total - 19}});
      }
      AbrirPosible = false;
      const auto p = PaginaActual();
      for (int t = 4; t <= 21; ++t) {
        const int y = 64 + 18 * (t - 4);
        ASSERT_EQ(MarcaFila(*p, 15, y), t == total) << total << " " << u << " " << t;
        for (int k = 1; k <= 10; ++k) {
          ASSERT_EQ(MarcaColumna(*p, 57 + 19 * (k - 1), y), k == u) << total << " " << u;
        }
        if (u == 1 && total == 4) {
          EXPECT_EQ(Letras(*p, 57, y), duras[t - 4]) << t;
        }
      }
    }
    // Soft hands (A, n).
    for (int n = 2; n <= 9; ++n) {
      Pon(3, 1, {{1, 1}, {2, n}});
      const auto p = PaginaActual();
      for (int m = 2; m <= 9; ++m) {
        const int y = 64 + 18 * (m - 2);
        ASSERT_EQ(MarcaFila(*p, 20, y), m == n) << n << " " << u;
        ASSERT_EQ(MarcaColumna(*p, 57 + 19 * (u - 1), y), true);
        if (u == 1 && n == 2) {
          EXPECT_EQ(Letras(*p, 57, y), blandas[m - 2]) << m;
        }
      }
    }
    // Pairs, while a split is offered.
    for (int n = 1; n <= 10; ++n) {
      Pon(3, 1, {{1, n}, {2, n == 10 ? 13 : n}});
      AbrirPosible = true;
      const auto p = PaginaActual();
      const int y0 = 28 + 33 + 36;
      for (int m = 1; m <= 10; ++m) {
        ASSERT_EQ(MarcaFila(*p, 340, y0 + 18 * m), m == n) << n << " " << u;
        for (int k = 1; k <= 10; ++k) {
          ASSERT_EQ(MarcaColumna(*p, 376 + 19 * (k - 1), y0 + 18 * m), k == u);
        }
        if (u == 1 && n == 1) {
          EXPECT_EQ(Letras(*p, 376, y0 + 18 * m), pares[m - 1]) << m;
        }
      }
    }
  }
}

}  // namespace
