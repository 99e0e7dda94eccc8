// The options menu and the automatic order of a seat's cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ManoPoker.h"
#include "MesaEntrada.h"
#include "betting/Evaluador.h"
#include "state/Baraja.h"
#include "state/Tablas.h"
#include "table/Geometria.h"
#include "table/Opciones.h"

namespace {

using prueba::MesaEntrada;

class Opciones_ : public MesaEntrada {
 protected:
  void SetUp() override {
    MesaEntrada::SetUp();
    LlenaTablasFijas();
  }
  void TearDown() override {
    ReiniciaTablas();
    ReiniciaBaraja();
    MesaEntrada::TearDown();
  }

  // The deck and rules of a game, as a game start sets them up.
  static void Juego(int codigo) {
    CodigoJuego = codigo;
    ASSERT_TRUE(PreparaBaraja());
  }

  // The Póker evaluator as the Póker game puts it for the table.
  static void EvaluadorDelPoker() {
    ProcedimientosDe(kJuegoPoker).EvaluaJugada = [](int jugador) {
      EvaluaJugada(jugador);
      JugadaEvaluada jugada;
      jugada.Categoria = MejorJugada[jugador];
      for (int i = 1; i <= 5; ++i) jugada.Claves[i] = Jugadas[jugador][jugada.Categoria][i];
      return jugada;
    };
  }

  // The cards of series 1 of the seat as text, slot by slot.
  static std::string Mano(int p) {
    std::string texto;
    for (int k = 1; k <= NumCartas[p][1]; ++k) {
      if (!texto.empty()) texto += " ";
      texto += TextoDeNaipe(Cartas[p][1][k][kCampoPalo], Cartas[p][1][k][kCampoNumero]);
    }
    return texto;
  }

  // Opens the menu on seat p's cards with a right click.
  static void AbreMenu(int p) {
    const Punto punto = EnCarta(p, 2);
    Clic(punto.x, punto.y, plataforma::kBotonDerecho);
  }
  // The pointer to (x, y) of the menu, then a click there: the menu opens
  // on the release of the right click, so its choice is a click of its own.
  static void EligeEnMenu(int y) {
    const plataforma::Control& menu = mesa().Pic_SelOpciones;
    Clic(menu.x() + 50, menu.y() + y);
  }
};

// Whether any pixel of the box differs from the menu's grey.
bool HayTinta(int x1, int y1, int x2, int y2) {
  const plataforma::Superficie& s = mesa().Pic_SelOpciones.superficie();
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (s.pixel(x, y) != 0xC0C0C0) return true;
    }
  }
  return false;
}

TEST_F(Opciones_, DosFilasConLaXDelOrdenManual) {
  CodigoJuego = kJuegoTute;
  for (bool manual : {false, true}) {
    SCOPED_TRACE(manual ? "orden manual" : "sin orden manual");
    OrdenManual = manual;
    AbreMenu(4);
    const plataforma::Control& menu = mesa().Pic_SelOpciones;
    ASSERT_TRUE(menu.visible());
    EXPECT_EQ(FilasMenu, 2);
    EXPECT_EQ(menu.ancho(), 190);
    EXPECT_EQ(menu.alto(), 40);
    EXPECT_EQ(HayTinta(5, 4, 12, 16), manual);
    EXPECT_TRUE(HayTinta(14, 4, 150, 16));
    EXPECT_TRUE(HayTinta(14, 22, 150, 34));
    mesa().Pic_SelOpciones.oculta();
  }
}

TEST_F(Opciones_, ElMenuSeMueveParaCaberEnLaPantalla) {
  for (const auto& [ancho, alto] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(ancho));
    Prepara(ancho, alto);
    PreparaMano();
    OpcionesActivas = {};
    OpcionesActivas[4] = OpcionesActivas[5] = true;
    struct Caso {
      int x;
      int y;
      int esperadoX;
      int esperadoY;
    };
    for (const Caso& c :
         {Caso{100, 100, 100, 100}, Caso{ancho - 190, alto - 40, ancho - 190, alto - 40},
          Caso{ancho - 189, alto - 39, ancho - 190, alto - 40},
          Caso{ancho - 5, 10, ancho - 190, 10}, Caso{10, alto - 1, 10, alto - 40}}) {
      RatonX = c.x;
      RatonY = c.y;
      MuestraOpciones();
      EXPECT_EQ(mesa().Pic_SelOpciones.x(), c.esperadoX);
      EXPECT_EQ(mesa().Pic_SelOpciones.y(), c.esperadoY);
    }
  }
}

TEST_F(Opciones_, FilaSegunLaAlturaDelPuntero) {
  CodigoJuego = kJuegoTute;
  AbreMenu(4);
  const plataforma::Control& menu = mesa().Pic_SelOpciones;
  // Row 1 Y 2..19, row 2 Y 20..37; the bottom two pixels (H - 2, H - 1)
  // give a row past the last one, and the top two no row.
  const std::vector<std::pair<int, int>> casos = {{0, 0},  {1, 0},  {2, 1},  {19, 1},
                                                  {20, 2}, {37, 2}, {38, 3}, {39, 3}};
  for (const auto& [y, fila] : casos) {
    SCOPED_TRACE("Y " + std::to_string(y));
    Mueve(menu.x() + 50, menu.y() + y);
    EXPECT_EQ(FilaMenuMarcada, fila);
  }
  // The highlighted row is drawn white on blue.
  Mueve(menu.x() + 50, menu.y() + 25);
  EXPECT_EQ(mesa().Pic_SelOpciones.superficie().pixel(184, 21), 0xFF0000U);
  // Back on the table the highlight goes.
  Mueve(CentroMesaX, CentroMesaY);
  EXPECT_EQ(FilaMenuMarcada, 0);
  EXPECT_TRUE(menu.visible());
}

TEST_F(Opciones_, EleccionesDelMenu) {
  CodigoJuego = kJuegoTute;
  // With no row highlighted a release leaves the menu open.
  AbreMenu(4);
  EligeEnMenu(0);
  EXPECT_TRUE(mesa().Pic_SelOpciones.visible());
  // Below the last row: closed without a choice.
  EligeEnMenu(39);
  EXPECT_FALSE(mesa().Pic_SelOpciones.visible());
  EXPECT_EQ(OpcionMenu, 0);
  EXPECT_FALSE(OrdenManual);
  // Row 1 switches manual ordering on, and again off.
  AbreMenu(4);
  EligeEnMenu(10);
  EXPECT_EQ(OpcionMenu, 4);
  EXPECT_TRUE(OrdenManual);
  EXPECT_EQ(FilaMenuMarcada, 1);
  // Opened again, the chosen row is still highlighted until the pointer moves.
  AbreMenu(4);
  EXPECT_EQ(mesa().Pic_SelOpciones.superficie().pixel(184, 3), 0xFF0000U);
}

TEST_F(Opciones_, ElOrdenDelAsientoQueJuegaRehaceSuEleccion) {
  Juego(kJuegoTute);
  ProcedimientosDePrueba(kJuegoTute);
  PonMano(2, 5);
  PonMano(4, 5);
  for (int p : {2, 4}) {
    SCOPED_TRACE("asiento " + std::to_string(p));
    llamadas.clear();
    AbreMenu(p);
    EligeEnMenu(25);
    EXPECT_EQ(OpcionMenu, 5);
    EXPECT_EQ(llamadas, p == JugadorActual ? std::vector<std::string>{"EligeCarta 4"}
                                           : std::vector<std::string>{});
  }
}

TEST_F(Opciones_, EjemplosDelOrdenAutomatico) {
  struct Caso {
    std::string nombre;
    int juego;
    std::string mano;
    std::string ordenada;
  };
  const std::vector<Caso> casos = {
      {"póker, full de reyes y sietes", kJuegoPoker, "71 K2 73 K4 K1", "K2 K4 K1 71 73"},
      {"póker, pareja de jotas", kJuegoPoker, "42 J1 93 A4 J2", "J1 J2 A4 93 42"},
      // The Spanish deck's Caballo is 11 (J) and its Rey 12 (Q).
      {"tute, oros antes que copas", kJuegoTute, "42 Q1 31 A1", "A1 31 Q1 42"},
      {"cinquillo, del as al rey", kJuegoCinquillo, "Q2 51 A2 J1", "51 J1 A2 Q2"},
      {"black jack, por número", kJuegoBlackJack, "K2 51 A3 52", "A3 51 52 K2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Juego(c.juego);
    EvaluadorDelPoker();
    Cartas[4][1] = {};
    std::istringstream lector(c.mano);
    std::string carta;
    int k = 0;
    while (lector >> carta) {
      const Naipe n = NaipeDeTexto(carta);
      Cartas[4][1][++k] = {0, n.palo, n.numero, kCaraVista, 2, 0};
    }
    NumCartas[4][1] = k;
    OrdenaCartasAutomatico(4);
    EXPECT_EQ(Mano(4), c.ordenada);
  }
}

TEST_F(Opciones_, ElOrdenEsUnaPermutacionConLosHuecosAlFinal) {
  std::mt19937 azar(20261214);
  for (int juego : {kJuegoPoker, kJuegoBlackJack, kJuegoTute, kJuegoBrisca, kJuegoSieteYMedia,
                    kJuegoCinquillo}) {
    Juego(juego);
    EvaluadorDelPoker();
    for (int mano = 0; mano < 200; ++mano) {
      SCOPED_TRACE(std::to_string(juego) + " mano " + std::to_string(mano));
      // Cards of the deck (identical ones in Black Jack's six decks), with
      // gaps between them and every field set.
      Cartas[4][1] = {};
      std::multiset<std::tuple<int, int, int, int, int>> antes;
      const int cuantas = juego == kJuegoPoker
                              ? 5
                              : 1 + static_cast<int>(azar() % static_cast<unsigned>(
                                                                  std::min(10, MaxCartasMano / 2)));
      std::set<std::pair<int, int>> usadas;
      int ultimo = 0;
      for (int i = 0; i < cuantas; ++i) {
        int numero = 0;
        int palo = 0;
        do {
          numero = 1 + static_cast<int>(azar() % 13);
          palo = 1 + static_cast<int>(azar() % (juego == kJuegoBlackJack ? 1 : 4));
        } while (!NumeroEnBaraja[numero] ||
                 (juego != kJuegoBlackJack && usadas.count({palo, numero})));
        usadas.insert({palo, numero});
        ultimo += 1 + (juego == kJuegoPoker ? 0 : static_cast<int>(azar() % 2));
        Cartas[4][1][ultimo] = {0,
                                palo,
                                numero,
                                1 + static_cast<int>(azar() % 2),
                                1 + static_cast<int>(azar() % 2),
                                static_cast<int>(azar() % 2)};
        antes.insert({palo, numero, Cartas[4][1][ultimo][3], Cartas[4][1][ultimo][4],
                      Cartas[4][1][ultimo][5]});
      }
      NumCartas[4][1] = cuantas;
      OrdenaCartasAutomatico(4);
      std::multiset<std::tuple<int, int, int, int, int>> despues;
      for (int k = 1; k <= 54; ++k) {
        const auto& c = Cartas[4][1][k];
        if (k > cuantas) {
          ASSERT_EQ(c[kCampoPalo], 0) << "carta tras las " << cuantas;
          continue;
        }
        ASSERT_NE(c[kCampoPalo], 0) << "hueco en " << k;
        despues.insert({c[1], c[2], c[3], c[4], c[5]});
      }
      EXPECT_EQ(antes, despues);
    }
  }
}

}  // namespace
