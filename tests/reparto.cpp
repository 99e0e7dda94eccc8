// The shuffle, the deal of every game, the manual deal's grid and the draws
// with the Póker and Black Jack reshuffles. After each of them the cards on
// the table are exactly the deck.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MesaPrueba.h"
#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Dinero.h"
#include "state/Mano.h"
#include "table/Mensajes.h"
#include "table/Reparto.h"

namespace {

using prueba::BarajaCompleta;
using prueba::Tapete;

// The deck, the deal and the seats of a game, every seat with 100 in chips.
void Juego(int codigo, int jugadores = 4) {
  CodigoJuego = codigo;
  switch (codigo) {
    case kJuegoPoker:
      prueba::BarajaFrancesa();
      CartasReparto = 5;
      CartasPorVuelta = 1;
      MaxCartasMano = 5;
      break;
    case kJuegoBlackJack:
      prueba::ZapatoBlackJack();
      CartasReparto = 2;
      CartasPorVuelta = 1;
      MaxCartasMano = 11;
      JugadorBanca = 2;
      break;
    case kJuegoSieteYMedia:
      prueba::BarajaEspanola();
      CartasReparto = 1;
      CartasPorVuelta = 1;
      MaxCartasMano = 14;
      break;
    case kJuegoTute:
      prueba::BarajaEspanola();
      CartasReparto = jugadores == 4 ? 10 : jugadores == 3 ? 12 : 6;
      CartasPorVuelta = jugadores == 4 ? 5 : 3;
      if (jugadores == 3) {  // the 2s are left out: 36 cards
        NumeroEnBaraja[2] = false;
        CartasSinComodin = TotalCartas = 36;
      }
      MaxCartasMano = CartasReparto;
      break;
    case kJuegoBrisca:
      prueba::BarajaEspanola();
      CartasReparto = 3;
      CartasPorVuelta = 1;
      MaxCartasMano = 3;
      break;
    default:
      prueba::BarajaEspanola();
      CartasReparto = 10;
      CartasPorVuelta = 5;
      MaxCartasMano = 10;
      break;
  }
  prueba::PonImagenes();
  NumJugadores = jugadores;
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = p <= jugadores ? 1 : 2;
    Fichas[p] = {0, 0, 0, 0, 10, 0, 0};
  }
}

class Reparto_ : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    orden = std::make_shared<std::vector<int>>();
    previas = std::make_shared<Tabla<int, 5>>();
    // The seat whose cards grew when a card takes off: the order of the deal.
    plataforma::PonSonidoDePrueba([s = sonidos, o = orden, antes = previas](int id, bool asinc) {
      s->tocados.emplace_back(id, asinc);
      if (id != SonidoSalidaCarta) return;
      for (int p = 1; p <= 4; ++p) {
        int total = 0;
        for (int serie = 1; serie <= 4; ++serie) total += NumCartas[p][serie];
        if (total > (*antes)[p]) o->push_back(p);
        (*antes)[p] = total;
      }
    });
    // Messages are noted instead of shown.
    mensajes = std::make_shared<std::vector<Mensaje>>();
    DesviaMensajes([m = mensajes](const std::string& titulo, const std::string& texto, int lineas,
                                  int botones) {
      m->push_back({titulo, texto, lineas, botones});
      return BotonMensaje::Salir;
    });
    PartidaEnCurso = true;
    ManoEnCurso = true;
    MazoX = CentroMesaX - 50;
    MazoY = CentroMesaY - 70;
  }

  // Seat p discards the cards in the given slots of series 1, onto the pile.
  static void Descarta(int p, const std::vector<int>& huecos) {
    SerieActual = 1;
    for (int k : huecos) {
      ++NumDescartes;
      Descartes[NumDescartes][1] = Cartas[p][1][k][kCampoPalo];
      Descartes[NumDescartes][2] = Cartas[p][1][k][kCampoNumero];
      Cartas[p][1][k] = {};
    }
    CompactaMano(p);
    NumCartas[p][1] -= static_cast<int>(huecos.size());
  }

  void TearDown() override {
    DesviaMensajes({});
    MesaPrueba::TearDown();
  }

  // Starts the record of the deal order again, for a table cleared by hand.
  void ReiniciaOrden() {
    orden->clear();
    *previas = {};
  }

  struct Mensaje {
    std::string titulo;
    std::string texto;
    int lineas = 0;
    int botones = 0;
  };

  std::shared_ptr<std::vector<int>> orden;
  std::shared_ptr<Tabla<int, 5>> previas;  // cards per seat at the last take-off
  std::shared_ptr<std::vector<Mensaje>> mensajes;
};

std::vector<int> Repite(std::vector<int> vuelta, int veces) {
  std::vector<int> todo;
  for (int i = 0; i < veces; ++i) todo.insert(todo.end(), vuelta.begin(), vuelta.end());
  return todo;
}

std::vector<int> Paquetes(std::vector<int> asientos, int cartas) {
  std::vector<int> todo;
  for (int p : asientos) todo.insert(todo.end(), static_cast<std::size_t>(cartas), p);
  return todo;
}

// ---------------------------------------------------------------- the shuffle

TEST_F(Reparto_, LaMezclaEsLaBarajaEntera) {
  struct Caso {
    std::string nombre;
    std::function<void()> baraja;
    int cartas;
  };
  const std::vector<Caso> casos = {
      {"póker con dos comodines", [] { prueba::BarajaFrancesa(2); }, 54},
      {"póker del siete", [] { prueba::BarajaFrancesa(0, 7); }, 32},
      {"española", [] { prueba::BarajaEspanola(); }, 40},
      {"zapato", [] { prueba::ZapatoBlackJack(); }, 312},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.baraja();
    CodigoJuego = c.cartas == 312 ? kJuegoBlackJack : kJuegoPoker;
    NumCartas = {};
    Cartas = {};
    NumDescartes = 5;
    sonidos->tocados.clear();
    MezclaBaraja();
    EXPECT_EQ(CartasRestantes, c.cartas);
    EXPECT_EQ(CartasMazo, c.cartas);
    EXPECT_EQ(SiguienteCarta, 1);
    EXPECT_EQ(NumDescartes, 0);
    EXPECT_TRUE(BarajaCompleta());
    if (c.cartas < 312) {
      EXPECT_EQ(Mazo[c.cartas + 1][1], 0);
    }
    ASSERT_FALSE(sonidos->tocados.empty());
    EXPECT_EQ(sonidos->tocados[0], std::make_pair(SonidoBarajar, false));
  }
}

TEST_F(Reparto_, LaMezclaUsaElGeneradorSinResembrarlo) {
  const auto mezcla = [] {
    MezclaBaraja();
    return Mazo;
  };
  plataforma::SiembraAleatorio(12345);
  const auto primera = mezcla();
  const auto segunda = mezcla();
  plataforma::SiembraAleatorio(12345);
  // The same seed gives the same deck; the next shuffle another one.
  EXPECT_EQ(mezcla(), primera);
  EXPECT_NE(segunda, primera);
}

TEST_F(Reparto_, ElMazoTieneLasCartasDeSuBaraja) {
  // A deck size that does not match the numbers in play neither hangs the
  // shuffle nor leaves empty places in the stock.
  for (int total : {40, 60}) {
    SCOPED_TRACE(total);
    prueba::BarajaFrancesa();
    TotalCartas = total;
    MezclaBaraja();
    EXPECT_EQ(CartasRestantes, 52);
    TotalCartas = 52;
    EXPECT_TRUE(BarajaCompleta());
  }
}

TEST_F(Reparto_, ElMazoSeVeSalvoEnBlackJack) {
  Juego(kJuegoPoker);
  MezclaBaraja();
  EXPECT_EQ(Tapete().pixel(MazoX + 12 + 50, MazoY + 1 + 50), prueba::kDorsoFrances);
  Tapete().rellena(kVerdeMesa);
  Juego(kJuegoBlackJack);
  MezclaBaraja();
  EXPECT_EQ(Tapete().pixel(MazoX + 12 + 50, MazoY + 1 + 50), kVerdeMesa);
}

// ---------------------------------------------------------------- the automatic deal

TEST_F(Reparto_, OrdenDelRepartoDeCadaJuego) {
  struct Caso {
    std::string nombre;
    std::function<void()> prepara;
    std::vector<int> orden;
    std::vector<int> cartas;  // per seat 1..4
  };
  const std::vector<Caso> casos = {
      {"Black Jack: la segunda vuelta acaba en la banca",
       [] {
         Juego(kJuegoBlackJack);
         JugadorMano = 3;
         for (int p : {1, 3, 4}) Apuestas[p][1][2] = 10;
       },
       {3, 4, 1, 2, 3, 4, 1},
       {2, 1, 2, 2}},
      {"Black Jack: sin apuesta no hay cartas",
       [] {
         Juego(kJuegoBlackJack);
         JugadorMano = 3;
         for (int p : {1, 3}) Apuestas[p][1][2] = 10;
       },
       {3, 1, 2, 3, 1},
       {2, 1, 2, 0}},
      {"Tute de cuatro: dos vueltas de cinco",
       [] {
         Juego(kJuegoTute, 4);
         JugadorMano = 2;
       },
       Repite(Paquetes({2, 3, 4, 1}, 5), 2),
       {10, 10, 10, 10}},
      {"Tute de cuatro al revés",
       [] {
         Juego(kJuegoTute, 4);
         JugadorMano = 2;
         PasoSentido = -1;
       },
       Repite(Paquetes({2, 1, 4, 3}, 5), 2),
       {10, 10, 10, 10}},
      {"Tute de tres: cuatro vueltas de tres",
       [] {
         Juego(kJuegoTute, 3);
         JugadorMano = 1;
       },
       Repite(Paquetes({1, 2, 3}, 3), 4),
       {12, 12, 12, 0}},
      {"Tute de dos",
       [] {
         Juego(kJuegoTute, 2);
         JugadorMano = 2;
       },
       Repite(Paquetes({2, 1}, 3), 2),
       {6, 6, 0, 0}},
      {"Brisca: tres vueltas de una",
       [] {
         Juego(kJuegoBrisca, 4);
         JugadorMano = 4;
       },
       Repite({4, 1, 2, 3}, 3),
       {3, 3, 3, 3}},
      {"Cinquillo: dos vueltas de cinco",
       [] {
         Juego(kJuegoCinquillo, 4);
         JugadorMano = 1;
       },
       Repite(Paquetes({1, 2, 3, 4}, 5), 2),
       {10, 10, 10, 10}},
      {"Póker con apuesta de salida: sólo quien la puso",
       [] {
         Juego(kJuegoPoker);
         JugadorMano = 2;
         ApuestaSalida = 5;
         for (int p : {1, 2, 4}) Apuestas[p][1][2] = 5;
       },
       Repite({2, 4, 1}, 5),
       {5, 5, 0, 5}},
      {"Póker sin apuesta de salida: quien tiene dinero",
       [] {
         Juego(kJuegoPoker);
         JugadorMano = 1;
         Fichas[3] = {};
       },
       Repite({1, 2, 4}, 5),
       {5, 5, 0, 5}},
      {"Siete y media: una carta a quien tiene dinero",
       [] {
         Juego(kJuegoSieteYMedia);
         JugadorMano = 3;
         Fichas[2] = {};
       },
       {3, 4, 1},
       {1, 0, 1, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    NumCartas = {};
    Cartas = {};
    Apuestas = {};
    ApuestaSalida = 0;
    PasoSentido = 1;
    CartasRestantes = 0;
    c.prepara();
    ReiniciaOrden();
    RepartirCartas();
    EXPECT_FALSE(RepartoManual);
    EXPECT_EQ(*orden, c.orden);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(NumCartas[p][1], c.cartas[p - 1]) << "asiento " << p;
    EXPECT_TRUE(BarajaCompleta());
  }
}

TEST_F(Reparto_, CaraYTapaDeLasCartasRepartidas) {
  // Siete y media: the card is dealt half covered; a hidden seat's face down.
  Juego(kJuegoSieteYMedia);
  JugadorMano = 1;
  VisibilidadCartas[2] = 1;
  RepartirCartas();
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Cartas[p][1][1][kCampoCara], p == 2 ? kCaraDorso : kCaraVista);
    EXPECT_EQ(Cartas[p][1][1][kCampoMarca], 2);
    EXPECT_EQ(Cartas[p][1][1][kCampoTapada], 1);
  }
  // Seat 4's card lies where its hand puts it, its near half showing the back.
  PosicionCarta(4, 1, 1);
  EXPECT_EQ(Tapete().pixel(CartaX + 50, CartaY + 30),
            prueba::ColorArriba(Cartas[4][1][1][kCampoPalo], Cartas[4][1][1][kCampoNumero]));
  EXPECT_EQ(Tapete().pixel(CartaX + 50, CartaY + 110), prueba::kDorsoEspanol);
  // Other games: not covered.
  Juego(kJuegoBrisca);
  NumCartas = {};
  Cartas = {};
  RepartirCartas();
  EXPECT_EQ(Cartas[3][1][2][kCampoTapada], 0);
}

TEST_F(Reparto_, ElZapatoQueSeAcabaSeRenuevaAntesDeLaCarta) {
  Juego(kJuegoBlackJack);
  JugadorMano = 3;
  for (int p : {1, 3, 4}) Apuestas[p][1][2] = 10;
  MezclaBaraja();
  // Three cards left: the fourth card of the deal comes from a new shoe.
  SiguienteCarta = 310;
  CartasRestantes = 3;
  sonidos->tocados.clear();
  RepartirCartas();
  EXPECT_EQ(sonidos->Cuantos(SonidoBarajar), 1);
  EXPECT_EQ(*orden, (std::vector<int>{3, 4, 1, 2, 3, 4, 1}));
  EXPECT_EQ(SiguienteCarta, 5);
  EXPECT_EQ(CartasRestantes, 308);
  // The new shoe holds every card again.
  Cartas = {};
  NumCartas = {};
  SiguienteCarta = 1;
  CartasRestantes = 312;
  EXPECT_TRUE(BarajaCompleta());
}

TEST_F(Reparto_, ElRepartoSeDetieneAlAcabarLaPartida) {
  Juego(kJuegoTute, 4);
  JugadorMano = 1;
  // The game is ended from the main bar while the deal delivers input.
  plataforma::Programa(0, [] { PartidaEnCurso = false; });
  RepartirCartas();
  int repartidas = 0;
  for (int p = 1; p <= 4; ++p) repartidas += NumCartas[p][1];
  EXPECT_EQ(repartidas, 1);
  EXPECT_EQ(orden->size(), 1u);
}

// ---------------------------------------------------------------- draws

TEST_F(Reparto_, RobarSigueAlFinalDeLaSerie) {
  Juego(kJuegoSieteYMedia);
  JugadorMano = 1;
  VisibilidadCartas[3] = 1;
  RepartirCartas();
  SerieActual = 1;
  // Covered: the seat's own face; uncovered: face up for everybody.
  RobaCartas(3, 1, 1);
  RobaCartas(3, 2, 0);
  EXPECT_EQ(NumCartas[3][1], 4);
  EXPECT_EQ(Cartas[3][1][2][kCampoCara], kCaraDorso);
  EXPECT_EQ(Cartas[3][1][2][kCampoTapada], 1);
  EXPECT_EQ(Cartas[3][1][3][kCampoCara], kCaraVista);
  EXPECT_EQ(Cartas[3][1][4][kCampoTapada], 0);
  EXPECT_EQ(SiguienteCarta, 8);
  EXPECT_EQ(CartasRestantes, 33);
  EXPECT_TRUE(BarajaCompleta());
  // The cards come in stock order.
  EXPECT_EQ(Cartas[3][1][4][kCampoPalo], Mazo[7][1]);
  EXPECT_EQ(Cartas[3][1][4][kCampoNumero], Mazo[7][2]);
}

TEST_F(Reparto_, RobarNoPisaUnaCartaTrasUnHueco) {
  // A series whose count was lowered without closing its gap: the drawn card
  // fills the gap and no card is lost.
  Juego(kJuegoBrisca);
  JugadorMano = 1;
  RepartirCartas();
  const auto tercera = Cartas[2][1][3];
  Cartas[2][1][2] = {};
  NumCartas[2][1] = 2;
  SerieActual = 1;
  const int palo = Mazo[SiguienteCarta][1];
  RobaCartas(2, 1, 0);
  EXPECT_EQ(Cartas[2][1][3], tercera);
  EXPECT_EQ(Cartas[2][1][2][kCampoPalo], palo);
  EXPECT_EQ(NumCartas[2][1], 3);
}

TEST_F(Reparto_, ReMezclaDeLosDescartesDelPoker) {
  // 32 cards, four seats of five: 12 left. Seats 1 and 2 change five each (2
  // left, 10 on the pile); seat 3 changes three, the last three of 13 on the pile.
  Juego(kJuegoPoker);
  prueba::BarajaFrancesa(0, 7);
  JugadorMano = 1;
  RepartirCartas();
  ASSERT_TRUE(BarajaCompleta());
  Descarta(1, {1, 2, 3, 4, 5});
  RobaCartas(1, 5, 0);
  Descarta(2, {1, 2, 3, 4, 5});
  RobaCartas(2, 5, 0);
  ASSERT_EQ(CartasRestantes, 2);
  ASSERT_TRUE(BarajaCompleta());
  const int fin = SiguienteCarta + CartasRestantes - 1;
  ASSERT_EQ(fin, 32);
  const std::vector<std::pair<int, int>> quedan = {{Mazo[31][1], Mazo[31][2]},
                                                   {Mazo[32][1], Mazo[32][2]}};
  Descarta(3, {1, 3, 5});
  const auto pila = Descartes;
  ASSERT_TRUE(mensajes->empty());
  RobaCartas(3, 3, 0);
  // The notice, three lines with Salir.
  ASSERT_EQ(mensajes->size(), 1u);
  EXPECT_EQ(mensajes->at(0).titulo, "Mezclar cartas descartadas");
  EXPECT_EQ(mensajes->at(0).texto,
            "Como  no hay suficientes cartas en el mazo para cubrir los descartes de este "
            "jugador se va a proceder a mezclar las cartas de los descartes anteriores.");
  EXPECT_EQ(mensajes->at(0).lineas, 3);
  EXPECT_EQ(mensajes->at(0).botones, kBotonesSalir);
  // The ten earlier discards joined the stock after its last card; the pile
  // holds the seat's own three.
  EXPECT_EQ(NumDescartes, 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Descartes[i], pila[10 + i]);
  std::multiset<std::pair<int, int>> reMezcladas;
  std::multiset<std::pair<int, int>> antes;
  for (int pos = 33; pos <= 42; ++pos) reMezcladas.insert({Mazo[pos][1], Mazo[pos][2]});
  for (int i = 1; i <= 10; ++i) antes.insert({pila[i][1], pila[i][2]});
  EXPECT_EQ(reMezcladas, antes);
  // Drawn: the two left, then the first of the reshuffled ones.
  EXPECT_EQ(NumCartas[3][1], 5);
  EXPECT_EQ(std::make_pair(Cartas[3][1][3][1], Cartas[3][1][3][2]), quedan[0]);
  EXPECT_EQ(std::make_pair(Cartas[3][1][4][1], Cartas[3][1][4][2]), quedan[1]);
  EXPECT_EQ(std::make_pair(Cartas[3][1][5][1], Cartas[3][1][5][2]),
            std::make_pair(Mazo[33][1], Mazo[33][2]));
  EXPECT_EQ(CartasRestantes, 9);
  EXPECT_TRUE(BarajaCompleta());
  // The last seat changes five of the nine left.
  Descarta(4, {1, 2, 3, 4, 5});
  RobaCartas(4, 5, 0);
  EXPECT_EQ(CartasRestantes, 4);
  EXPECT_TRUE(BarajaCompleta());
}

TEST_F(Reparto_, UnCambioDeBarajaDuranteLaManoEsperaALaMezcla) {
  // The rules window changes the deck between the deal and the draws: the
  // stock keeps the size it was shuffled with, so the reshuffle neither loops
  // for ever on places already taken nor deals empty places.
  for (const int desde : {2, 9}) {  // 52 cards, or 24
    SCOPED_TRACE(desde);
    Juego(kJuegoPoker);
    prueba::BarajaFrancesa(0, 7);
    NumCartas = {};
    Cartas = {};
    JugadorMano = 1;
    RepartirCartas();
    prueba::BarajaFrancesa(0, desde);
    Descarta(1, {1, 2, 3, 4, 5});
    RobaCartas(1, 5, 0);
    Descarta(2, {1, 2, 3, 4, 5});
    RobaCartas(2, 5, 0);
    Descarta(3, {1, 3, 5});
    RobaCartas(3, 3, 0);
    prueba::BarajaFrancesa(0, 7);
    EXPECT_TRUE(BarajaCompleta());
    EXPECT_EQ(NumCartas[3][1], 5);
  }
}

TEST_F(Reparto_, UnMazoCortoNoDaCartasVacias) {
  // Nothing on the pile to reshuffle: the draw gives what the stock holds.
  Juego(kJuegoPoker);
  JugadorMano = 1;
  RepartirCartas();
  SiguienteCarta = 51;
  CartasRestantes = 2;
  Descarta(4, {1, 2, 3});
  NumDescartes = 3;
  RobaCartas(4, 3, 0);
  EXPECT_EQ(NumCartas[4][1], 4);
  for (int k = 1; k <= 4; ++k) EXPECT_NE(Cartas[4][1][k][kCampoPalo], 0);
  EXPECT_EQ(CartasRestantes, 0);
}

TEST_F(Reparto_, BlackJackAbreUnZapatoNuevoParaRobar) {
  Juego(kJuegoBlackJack);
  JugadorMano = 3;
  for (int p : {1, 3, 4}) Apuestas[p][1][2] = 10;
  RepartirCartas();
  SiguienteCarta = 312;
  CartasRestantes = 1;
  SerieActual = 1;
  sonidos->tocados.clear();
  RobaCartas(4, 2, 0);
  EXPECT_EQ(sonidos->Cuantos(SonidoBarajar), 1);
  EXPECT_EQ(NumCartas[4][1], 4);
  EXPECT_EQ(SiguienteCarta, 3);
  EXPECT_EQ(CartasRestantes, 310);
  EXPECT_EQ(Cartas[4][1][3][kCampoPalo], Mazo[1][1]);
}

// ---------------------------------------------------------------- the manual deal

class RepartoManual_ : public Reparto_ {
 protected:
  void SetUp() override {
    Reparto_::SetUp();
    SistemaReparto = 2;
    AltoMiniCarta = 38;
  }

  // What the user's drags would do: each seat that takes part gets its cards
  // from the grid, taken in order.
  static void RepartePorArrastre(const std::vector<int>& asientos) {
    for (int p : asientos) {
      int dadas = 0;
      for (int fila = 1; fila <= 5 && dadas < CartasReparto; ++fila) {
        for (int columna = 1; columna <= 13 && dadas < CartasReparto; ++columna) {
          if (!CartaEnRejilla[fila][columna]) continue;
          CartaEnRejilla[fila][columna] = false;
          ++dadas;
          Cartas[p][1][dadas] = {0, fila, fila == 5 ? 90 + columna : columna, 2, 2, 0};
          NumCartas[p][1] = dadas;
          JugadorUltimaCarta = p;
        }
      }
    }
  }
};

TEST_F(RepartoManual_, RejillaConElComodinYElMazoQueQueda) {
  Juego(kJuegoPoker);
  prueba::BarajaFrancesa(1);
  Fichas[3] = {};
  JugadorMano = 1;
  plataforma::Programa(0, [] { RepartePorArrastre({1, 2, 4}); });
  RepartirCartas();
  // The grid had five rows, the joker alone in the fifth.
  EXPECT_EQ(FilasRejilla, 5);
  EXPECT_EQ(RejillaX, 355 - 189);  // 355 - 13 x 29 / 2 = 166.5, to the even 166
  EXPECT_EQ(RejillaY, 300 - 100);
  EXPECT_EQ(JugadoresEnMano, 3);
  EXPECT_FALSE(RepartoManual);
  // The 38 cards left lie after the 15 dealt, the joker among them as 91.
  EXPECT_EQ(SiguienteCarta, 16);
  EXPECT_EQ(CartasRestantes, 38);
  EXPECT_EQ(CartasMazo, 53);
  bool comodin = false;
  for (int pos = 16; pos <= 53; ++pos) comodin |= Mazo[pos][1] == 5 && Mazo[pos][2] == 91;
  EXPECT_TRUE(comodin);
  EXPECT_TRUE(BarajaCompleta());
  // The dealt cards show their seats' faces, the grid is gone, the pointer waits.
  EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroRelojArena);
  EXPECT_EQ(Tapete().pixel(RejillaX + 10, RejillaY + 10), kVerdeMesa);
}

TEST_F(RepartoManual_, LaRejillaSeDibujaCartaACarta) {
  Juego(kJuegoBrisca);
  JugadorMano = 1;
  // Checked while the deal waits, then the deal is given up.
  auto visto = std::make_shared<bool>(false);
  plataforma::Programa(0, [visto] {
    int enRejilla = 0;
    for (int f = 1; f <= 5; ++f) {
      for (int c = 1; c <= 13; ++c) enRejilla += CartaEnRejilla[f][c] ? 1 : 0;
    }
    // Rows of ten cards: columns 8 and 9 are not in the Spanish deck.
    *visto = enRejilla == 40 && !CartaEnRejilla[1][8] && CartaEnRejilla[4][12] &&
             FilasRejilla == 4 && RepartoManual;
    SistemaReparto = 1;
  });
  RepartirCartas();
  EXPECT_TRUE(*visto);
  EXPECT_TRUE(RepartoManual);
}

TEST_F(RepartoManual_, SeAbandonaSiCambiaElSistemaLaBarajaOLaPartida) {
  struct Caso {
    std::string nombre;
    std::function<void()> cambio;
  };
  const std::vector<Caso> casos = {
      {"reparto automático", [] { SistemaReparto = 1; }},
      {"otra baraja", [] { CartasSinComodin = 32; }},
      {"partida terminada", [] { PartidaEnCurso = false; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Juego(kJuegoTute, 4);
    JugadorMano = 1;
    SistemaReparto = 2;
    PartidaEnCurso = true;
    NumCartas = {};
    Cartas = {};
    plataforma::Programa(0, c.cambio);
    RepartirCartas();
    EXPECT_TRUE(RepartoManual);
    // The grid stays on the table for the caller's new start of the hand.
    EXPECT_NE(Tapete().pixel(RejillaX + 2, RejillaY + 20), kVerdeMesa);
  }
}

TEST_F(RepartoManual_, BlackJackSiempreSeRepartePorSiMismo) {
  Juego(kJuegoBlackJack);
  JugadorMano = 3;
  for (int p : {1, 3, 4}) Apuestas[p][1][2] = 10;
  RepartirCartas();
  EXPECT_FALSE(RepartoManual);
  EXPECT_EQ(orden->size(), 7u);
}

TEST_F(RepartoManual_, CartasEnMiniatura) {
  Juego(kJuegoPoker);
  prueba::BarajaFrancesa(2);
  RejillaX = 100;
  RejillaY = 50;
  int columna = 12;
  DibujaMiniCarta(mesa(), 3, columna);
  const int x = 100 + 11 * 29;
  const int y = 50 + 2 * 40;
  // White, rounded corners of table green, and the card's index corner.
  EXPECT_EQ(Tapete().pixel(x, y), kVerdeMesa);
  EXPECT_EQ(Tapete().pixel(x + 26, y + 37), kVerdeMesa);
  EXPECT_EQ(Tapete().pixel(x + 2, y + 20), plataforma::kBlanco);
  EXPECT_EQ(Tapete().pixel(x + 10, y + 5), prueba::ColorArriba(3, 12));
  EXPECT_EQ(Tapete().pixel(x + 10, y + 37), plataforma::kBlanco);
  EXPECT_TRUE(CartaEnRejilla[3][12]);
  // A joker by its number: its column, and the joker's picture.
  columna = 92;
  DibujaMiniCarta(mesa(), 5, columna);
  EXPECT_EQ(columna, 2);
  EXPECT_EQ(Tapete().pixel(100 + 29 + 10, 50 + 4 * 40 + 12), prueba::kComodinArriba);
  EXPECT_TRUE(CartaEnRejilla[5][2]);
  // On the drag picture: at its corner, and the grid is not marked.
  plataforma::Control& mover = mesa().Pic_Mover;
  mover.redimensiona(kAnchoMiniCarta, 38);
  columna = 5;
  DibujaMiniCarta(mover, 1, columna);
  EXPECT_EQ(mover.superficie().pixel(10, 5), prueba::ColorArriba(1, 5));
  EXPECT_FALSE(CartaEnRejilla[1][5]);
}

}  // namespace
