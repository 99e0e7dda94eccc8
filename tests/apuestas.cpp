// Chips added to stakes and taken back: the limits a stake keeps with their
// messages, money neither made nor lost over long runs of chips, automatic
// bets and undos, the chip flight and the pace of an automatic bet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "betting/Apuestas.h"
#include "betting/RepartoFichas.h"
#include "platform/Reloj.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Vuelo.h"
#include "tests/ApuestasPrueba.h"

namespace {

using prueba::ColorFicha;
using prueba::Tapete;

// Everything a chip may change.
struct Dinero {
  Tabla<int, 5, 7> fichas;
  Tabla<int, 5, 5, 6> apuestas;
  Tabla<std::vector<int>, 5, 5> registro;
  int enCurso = 0;
  bool operator==(const Dinero&) const = default;
};

Dinero DineroActual() {
  return {Fichas, Apuestas, FichasApostadas, ApuestaEnCurso};
}

using prueba::Mensaje;

class Apuestas_ : public prueba::ApuestasPrueba {};

// ---------------------------------------------------------------- the limits

TEST_F(Apuestas_, LimitesDeUnaFichaEnSuOrden) {
  const std::string maximo100 =
      "No puede sobrepasar el límite establecido como  máxima apuesta permitida en cada mano,  "
      "que tiene seleccionado actualmente un valor de 100. Si desea modificar este límite, puede "
      "hacerlo en la pantalla de Normas de Juego.";
  const std::string maximo5 =
      "No puede sobrepasar el límite establecido como  máxima apuesta permitida en cada mano,  "
      "que tiene seleccionado actualmente un valor de   5. Si desea modificar este límite, puede "
      "hacerlo en la pantalla de Normas de Juego.";
  const std::string noSubir =
      "Todos los demás jugadores han ido con su resto, por lo tanto,  no puede subir la apuesta,  "
      "sólo  puede igualar la máxima apuesta realizada.";
  // The other three all in at 25 (ante and round); seat 4 is 5 short of the round.
  const auto todosConSuResto = [] {
    ApuestaAIgualar = 20;
    for (int q = 1; q <= 3; ++q) {
      Fichas[q] = {};
      Apuestas[q][1][2] = 5;
      Apuestas[q][1][3] = 20;
    }
    Apuestas[4][1][2] = 5;
    Apuestas[4][1][3] = 15;
  };
  struct Caso {
    std::string nombre;
    int juego;
    int fase;
    std::function<void()> prepara;  // stakes, funds and rules beyond Juego()
    int ficha;                      // denomination 1..6
    Mensaje rechazo;                // empty title: accepted
  };
  const std::vector<Caso> casos = {
      {"siete y media 95 + 10",
       kJuegoSieteYMedia,
       2,
       [] { Apuestas[4][1][2] = 95; },
       4,
       {"Límite sobrepasado", maximo100, 4, kBotonesSalir}},
      {"siete y media 95 + 5", kJuegoSieteYMedia, 2, [] { Apuestas[4][1][2] = 95; }, 3, {}},
      {"siete y media sobre la banca",
       kJuegoSieteYMedia,
       2,
       [] {
         RepartirFichasJugador(2, 30);
         Apuestas[4][1][2] = 25;
       },
       4,
       {"Límite sobrepasado",
        "Su apuesta en esta mano no puede ser superior al resto del jugador banca (30).", 2,
        kBotonesSalir}},
      {"siete y media hasta la banca",
       kJuegoSieteYMedia,
       2,
       [] {
         RepartirFichasJugador(2, 30);
         Apuestas[4][1][2] = 20;
       },
       4,
       {}},
      {"máximo de 5",
       kJuegoSieteYMedia,
       2,
       [] {
         ApuestaMaxima = 5;
         Apuestas[4][1][2] = 5;
       },
       1,
       {"Límite sobrepasado", maximo5, 4, kBotonesSalir}},
      {"black jack apuesta sobre el máximo",
       kJuegoBlackJack,
       2,
       [] { Apuestas[4][1][2] = 95; },
       4,
       {"Límite sobrepasado", maximo100, 4, kBotonesSalir}},
      {"black jack doblando sobre el máximo",
       kJuegoBlackJack,
       3,
       [] {
         Apuestas[4][1][2] = 100;
         Apuestas[4][1][3] = 60;
       },
       6,
       {}},
      {"black jack seguro hasta doce máximos",
       kJuegoBlackJack,
       5,
       [] {
         RepartirFichasJugador(4, 2000);
         Apuestas[4][1][2] = 100;
         Apuestas[4][1][3] = 1000;
         Apuestas[4][1][5] = 80;
       },
       5,
       {}},
      {"black jack seguro sobre doce máximos",
       kJuegoBlackJack,
       5,
       [] {
         RepartirFichasJugador(4, 2000);
         Apuestas[4][1][2] = 100;
         Apuestas[4][1][3] = 1000;
         Apuestas[4][1][5] = 95;
       },
       4,
       {"Límite sobrepasado",
        "Su apuesta en esta mano no puede ser superior al resto del jugador banca (1,200).", 2,
        kBotonesSalir}},
      {"póker ante sobre el máximo",
       kJuegoPoker,
       2,
       [] { Apuestas[4][1][2] = 95; },
       4,
       {"Límite sobrepasado", maximo100, 4, kBotonesSalir}},
      // A pot carried from hands without bets is not part of this hand's stake.
      {"póker ante sobre lo arrastrado",
       kJuegoPoker,
       2,
       [] { Apuestas[4][1][2] = ApuestaArrastrada[4] = 95; },
       4,
       {}},
      {"póker ante de la mano sobre el máximo con arrastre",
       kJuegoPoker,
       2,
       [] {
         ApuestaArrastrada[4] = 50;
         Apuestas[4][1][2] = 50 + 95;
       },
       4,
       {"Límite sobrepasado", maximo100, 4, kBotonesSalir}},
      {"póker apuesta hasta el máximo con arrastre",
       kJuegoPoker,
       3,
       [] {
         ApuestaArrastrada[4] = 40;
         Apuestas[4][1][2] = 40 + 5;
         Apuestas[4][1][3] = 90;
       },
       3,
       {}},
      {"póker apuesta sobre el máximo con arrastre",
       kJuegoPoker,
       5,
       [] {
         ApuestaArrastrada[4] = 40;
         Apuestas[4][1][2] = 40 + 5;
         Apuestas[4][1][3] = 90;
       },
       4,
       {"Límite sobrepasado", maximo100, 4, kBotonesSalir}},
      {"póker ante con todos sin fondos",
       kJuegoPoker,
       2,
       [] {
         for (int q = 1; q <= 3; ++q) Fichas[q] = {};
       },
       4,
       {}},
      {"póker subir con todos con su resto",
       kJuegoPoker,
       3,
       todosConSuResto,
       4,
       {"No puede subir la apuesta", noSubir, 3, kBotonesSalir}},
      {"póker igualar con todos con su resto", kJuegoPoker, 3, todosConSuResto, 3, {}},
      {"póker subir con quien tiene fondos",
       kJuegoPoker,
       5,
       [] {
         ApuestaAIgualar = 20;
         Fichas[1] = {};
         Fichas[2] = {};
         Apuestas[4][1][5] = 20;
       },
       4,
       {}},
      {"póker sobre el mayor resto, empatado",
       kJuegoPoker,
       3,
       [] {
         // Seat 1 folded: its money does not count. Seats 2 and 3 reach 60.
         NumCartas[1][1] = 0;
         RepartirFichasJugador(2, 50);
         Apuestas[2][1][2] = 10;
         RepartirFichasJugador(3, 55);
         Apuestas[3][1][2] = 5;
         Apuestas[4][1][2] = 10;
         Apuestas[4][1][3] = 45;
       },
       4,
       {"Límite sobrepasado",
        "Su apuesta acumulada no puede ser superior al resto de Jugador2, que es el mayor resto "
        "(60) de entre los otros jugadores que están en juego.",
        3, kBotonesSalir}},
      {"póker hasta el mayor resto",
       kJuegoPoker,
       3,
       [] {
         NumCartas[1][1] = 0;
         RepartirFichasJugador(2, 50);
         Apuestas[2][1][2] = 10;
         Apuestas[4][1][2] = 10;
         Apuestas[4][1][3] = 45;
       },
       3,
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Juego(c.juego, c.fase);
    c.prepara();
    mensajes.clear();
    const Dinero antes = DineroActual();
    const int fondos = ValorFichas(4);
    const int valor = ValorFicha[c.ficha];
    AnadeFichaApuesta(4, c.ficha);
    if (c.rechazo.titulo.empty()) {
      EXPECT_TRUE(mensajes.empty());
      EXPECT_EQ(Apuestas[4][1][c.fase], antes.apuestas[4][1][c.fase] + valor);
      EXPECT_EQ(ValorFichas(4), fondos - valor);
      EXPECT_EQ(FichasApostadas[4][1], std::vector<int>{c.ficha});
    } else {
      ASSERT_EQ(mensajes.size(), 1u);
      EXPECT_EQ(mensajes[0].titulo, c.rechazo.titulo);
      EXPECT_EQ(mensajes[0].texto, c.rechazo.texto);
      EXPECT_EQ(mensajes[0].lineas, c.rechazo.lineas);
      EXPECT_EQ(mensajes[0].botones, kBotonesSalir);
      EXPECT_TRUE(DineroActual() == antes);
    }
  }
}

TEST_F(Apuestas_, UnaFichaQueLosFondosNoPaganNoSeApuesta) {
  Juego(kJuegoSieteYMedia, 2);
  RepartirFichasJugador(4, 7);
  const Dinero antes = DineroActual();
  AnadeFichaApuesta(4, 4);  // a 10 with 7 in hand
  EXPECT_TRUE(DineroActual() == antes);
}

TEST_F(Apuestas_, LaFichaSaleDeSuPilaYElRestoSeRehaceConCambio) {
  struct Caso {
    int fondos;
    int ficha;
    Tabla<int, 7> quedan;
  };
  const Caso casos[] = {
      {50, 6, {}},                     // the one 50 staked: nothing left
      {50, 3, {0, 1, 2, 2, 1, 1, 0}},  // 45: 20, 10, 2 x 5, 2 x 2, 1
      {15, 3, {0, 1, 2, 1, 0, 0, 0}},  // 10: 5, 2 x 2, 1
      {10, 3, {0, 1, 2, 0, 0, 0, 0}},  // 5: 2 x 2, 1
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.fondos) + " menos ficha " + std::to_string(c.ficha));
    Juego(kJuegoPoker, 2);
    Fichas[4] = {};
    if (c.fondos == 50 && c.ficha == 6) {
      Fichas[4][6] = 1;
    } else {
      RepartirFichasJugador(4, c.fondos);
    }
    const Tabla<int, 7> bote = Fichas[0];
    AnadeFichaApuesta(4, c.ficha);
    EXPECT_EQ(Fichas[4], c.quedan);
    // In Póker the chip lands on the pot's pile of its denomination.
    Tabla<int, 7> boteEsperado = bote;
    ++boteEsperado[c.ficha];
    EXPECT_EQ(Fichas[0], boteEsperado);
    EXPECT_EQ(ApuestaEnCurso, ValorFicha[c.ficha]);
  }
}

// ---------------------------------------------------------------- conservation

// Long seeded runs of chips, automatic bets and undos, with turns and phases
// changing as the drivers change them: no unit of money appears or goes.
TEST_F(Apuestas_, ElDineroSeConservaEnLargasSeriesDeOperaciones) {
  VelocidadJuego = 100;
  for (int juego : {kJuegoPoker, kJuegoBlackJack, kJuegoSieteYMedia}) {
    SCOPED_TRACE(juego);
    Juego(juego, 2);
    ApuestaMaxima = 995;
    JugadorBanca = 2;
    if (juego == kJuegoSieteYMedia) RepartirFichasJugador(2, 900);
    std::mt19937 azar(20261214u + static_cast<unsigned>(juego));
    auto uno = [&azar](int desde, int hasta) {
      return std::uniform_int_distribution<int>(desde, hasta)(azar);
    };
    int total = 0;
    for (int p = 0; p <= 4; ++p) total += ValorFichas(p);
    for (int paso = 0; paso < 2500; ++paso) {
      const int p = uno(1, 4);
      const int accion = uno(0, 9);
      JugadorActual = p;
      // The banking games keep one phase per log; Póker empties it per turn.
      if (juego == kJuegoPoker && accion == 9) {
        Fase = std::vector<int>{2, 3, 5}[static_cast<std::size_t>(uno(0, 2))];
        ApuestaAIgualar = uno(0, 60);
        for (int q = 1; q <= 4; ++q) FichasApostadas[q][1].clear();
        ApuestaEnCurso = 0;
        continue;
      }
      if (juego != kJuegoPoker && p == JugadorBanca) continue;
      if (accion <= 5) {
        const int k = uno(1, 6);
        if (ValorFichas(p) >= ValorFicha[k]) AnadeFichaApuesta(p, k);
      } else if (accion <= 7) {
        ApuestaAutomatica(p, uno(0, std::min(ValorFichas(p), 80)));
      } else {
        AnulaApuesta(p);
      }
      int ahora = 0;
      int apostado = 0;
      for (int q = 0; q <= 4; ++q) {
        ahora += ValorFichas(q);
        for (int k = 1; k <= 6; ++k) ASSERT_GE(Fichas[q][k], 0) << "paso " << paso;
        for (int fila = 1; fila <= 5; ++fila) ASSERT_GE(Apuestas[q][1][fila], 0);
        if (q > 0) apostado += ApuestaTotal(q, 1);
      }
      if (juego == kJuegoPoker) {
        // The stakes are in the pot.
        ASSERT_EQ(ahora, total) << "paso " << paso;
        ASSERT_EQ(ValorFichas(0), apostado) << "paso " << paso;
      } else {
        ASSERT_EQ(ahora + apostado, total) << "paso " << paso;
        for (int q = 1; q <= 4; ++q) {
          int enRegistro = 0;
          for (int k : FichasApostadas[q][1]) enRegistro += ValorFicha[k];
          ASSERT_EQ(enRegistro, ApuestaTotal(q, 1)) << "paso " << paso << " asiento " << q;
        }
      }
    }
  }
}

TEST_F(Apuestas_, TrescientasUnidadesApostadasYAnuladas) {
  Juego(kJuegoSieteYMedia, 2);
  ApuestaMaxima = 995;
  RepartirFichasJugador(2, 1000);
  RepartirFichasJugador(4, 400);
  const Tabla<int, 7> antes = Fichas[4];
  for (int n = 0; n < 300; ++n) AnadeFichaApuesta(4, 1);
  EXPECT_TRUE(mensajes.empty());
  ASSERT_EQ(FichasApostadas[4][1].size(), 300u);
  EXPECT_EQ(Apuestas[4][1][2], 300);
  EXPECT_EQ(ValorFichas(4), 100);
  AnulaApuesta(4);
  EXPECT_EQ(Fichas[4], antes);
  EXPECT_TRUE(FichasApostadas[4][1].empty());
  EXPECT_EQ(Apuestas[4][1][2], 0);
  EXPECT_EQ(ApuestaEnCurso, 0);
}

// ---------------------------------------------------------------- automatic bets

TEST_F(Apuestas_, ApuestaAutomaticaDeMayorAMenorSinSaltarseLasRechazadas) {
  Juego(kJuegoSieteYMedia, 2);
  RepartirFichasJugador(2, 40);
  // 87 is 50, 20, 10, 5, 2 on top of 5: the 50 and the 2 would pass the
  // bank's 40, the chips between them still go.
  Apuestas[4][1][2] = 5;
  ApuestaAutomatica(4, 87);
  EXPECT_EQ(FichasApostadas[4][1], (std::vector<int>{5, 4, 3}));
  EXPECT_EQ(Apuestas[4][1][2], 40);
  ASSERT_EQ(mensajes.size(), 2u);
  EXPECT_EQ(mensajes[0].titulo, "Límite sobrepasado");
  // Nothing below 1 and no pause either.
  mensajes.clear();
  const Dinero antes = DineroActual();
  const std::uint32_t reloj0 = *reloj;
  ApuestaAutomatica(4, 0);
  ApuestaAutomatica(4, -3);
  EXPECT_TRUE(DineroActual() == antes);
  EXPECT_EQ(*reloj, reloj0);
}

// The clock is read as the waits do it: each wait reads its start, then the
// time just at its end (not yet past it, so it waits one more millisecond)
// and the time past it. Waits of any other length read it differently.
TEST_F(Apuestas_, ApuestaAutomaticaTardaSusPausas) {
  Juego(kJuegoPoker, 2);
  VelocidadJuego = 50;
  // The pot's piles under the seat's: the chips land where they take off and
  // the flights take no time, leaving the bet's own pauses.
  for (int k = 1; k <= 6; ++k) {
    XFichas[0][k] = XFichas[4][k];
    YFichas[0][k] = YFichas[4][k];
  }
  RepartirFichasJugador(4, 100);
  std::vector<std::uint32_t> lecturas;
  std::uint32_t t = 5000;
  const int esperadas[] = {140, 140, 140, 140, 140, 90};
  for (int ms : esperadas) {
    lecturas.push_back(t);
    lecturas.push_back(t + static_cast<std::uint32_t>(ms));
    lecturas.push_back(t + static_cast<std::uint32_t>(ms) + 1);
    t += static_cast<std::uint32_t>(ms) + 1;
  }
  auto leidas = std::make_shared<std::size_t>(0);
  plataforma::PonRelojDePrueba([lecturas, leidas] {
    const std::size_t i = (*leidas)++;
    return i < lecturas.size() ? lecturas[i] : lecturas.back() + 1000u * static_cast<unsigned>(i);
  });
  ApuestaAutomatica(4, 87);
  // Five waits of 140 ms and one of 90, nothing else.
  EXPECT_EQ(*leidas, lecturas.size());
  EXPECT_EQ(Apuestas[4][1][2], 87);
}

// ---------------------------------------------------------------- the flight

TEST_F(Apuestas_, LaFichaAterrizaJustoEnSuDestinoDesdeCualquierSalida) {
  const int destinos[][2] = {{400, 300}, {17, 530}, {700, 12}};
  for (const auto& destino : destinos) {
    const int dx = destino[0];
    const int dy = destino[1];
    // The chip as it lies drawn at the target.
    BorraMesa();
    DibujaFicha(dx, dy, 5, 1, {Sitio::Pila, 0, 5});
    const plataforma::Superficie referencia = Tapete();
    for (int x = 0; x <= 760; x += 76) {
      for (int y = 0; y <= 560; y += 70) {
        SCOPED_TRACE("desde " + std::to_string(x) + "," + std::to_string(y) + " a " +
                     std::to_string(dx) + "," + std::to_string(dy));
        BorraMesa();
        sonidos->tocados.clear();
        AnimaFicha(5, static_cast<float>(x) + 0.5f, static_cast<float>(y), dx, dy, 1, 0, 0,
                   {Sitio::Pila, 0, 5});
        // Exactly the target's picture, and nothing left anywhere else.
        bool igual = true;
        for (int j = 0; j < AltoPantalla && igual; j += 3) {
          for (int i = 0; i < AnchoPantalla && igual; ++i) {
            igual = Tapete().pixel(i, j) == referencia.pixel(i, j);
          }
        }
        EXPECT_TRUE(igual);
        EXPECT_EQ(Tapete().pixel(dx + 16, dy + 16), ColorFicha(5));
        EXPECT_EQ(sonidos->tocados.back(), (std::pair<int, bool>{SonidoFicha, true}));
      }
    }
  }
}

TEST_F(Apuestas_, UnaFichaQueVuelaDirectaDejaLaMesaComoSusFotogramas) {
  // At full speed with the window not shown: the table as after the frames,
  // the chip uncovered below included, and the same sounds.
  struct Caso {
    float x, y;
    int destinoX, destinoY;
    int debajo;
  };
  const Caso casos[] = {{100.5f, 100, 400, 300, 0}, {700, 500, 17, 530, 4}, {50, 50, 50, 50, 2}};
  VelocidadJuego = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE("a " + std::to_string(c.destinoX) + "," + std::to_string(c.destinoY));
    std::vector<std::vector<plataforma::Color>> finales;
    std::vector<std::vector<std::pair<int, bool>>> sonados;
    for (const bool directos : {false, true}) {
      PermiteVuelosDirectos(directos);
      BorraMesa();
      DibujaFicha(200, 200, 6, 1, {Sitio::Pila, 0, 6});
      sonidos->tocados.clear();
      AnimaFicha(5, c.x, c.y, c.destinoX, c.destinoY, 2, c.debajo, 3, {Sitio::Pila, 0, 5});
      finales.push_back(Tapete().pixeles());
      sonados.push_back(sonidos->tocados);
    }
    EXPECT_TRUE(finales[0] == finales[1]);
    EXPECT_EQ(sonados[0], sonados[1]);
  }
  PermiteVuelosDirectos(false);
}

TEST_F(Apuestas_, LaFichaQueNoSeMueveSoloSuena) {
  BorraMesa();
  const std::uint32_t reloj0 = *reloj;
  AnimaFicha(2, 100.0f, 100.0f, 100, 100, 1, 0, 0, {Sitio::Pila, 0, 5});
  EXPECT_EQ(Tapete().pixel(116, 116), kVerdeMesa);
  EXPECT_EQ(*reloj, reloj0);
  EXPECT_EQ(sonidos->tocados, (std::vector<std::pair<int, bool>>{{SonidoFicha, true}}));
  // The chip below is drawn where the moving one starts.
  AnimaFicha(2, 100.0f, 100.0f, 300, 100, 1, 4, 4, {Sitio::Pila, 0, 5});
  EXPECT_EQ(Tapete().pixel(116, 116), ColorFicha(4));
  EXPECT_EQ(Tapete().pixel(316, 116), ColorFicha(2));
}

// ---------------------------------------------------------------- the undo

TEST_F(Apuestas_, AnularDevuelveLasFichasDeLaUltimaALaPrimera) {
  for (int juego : {kJuegoPoker, kJuegoBlackJack}) {
    SCOPED_TRACE(juego);
    Juego(juego, 2);
    RepartirFichasJugador(4, 137);
    RepartirFichasJugador(0, 23);  // a pot carried over
    const Tabla<int, 5, 7> antes = Fichas;
    for (int k : {6, 1, 4, 4, 2, 5}) AnadeFichaApuesta(4, k);
    ASSERT_EQ(FichasApostadas[4][1], (std::vector<int>{6, 1, 4, 4, 2, 5}));
    sonidos->tocados.clear();
    AnulaApuesta(4);
    // Funds and pot as before, the rest split anew; nothing staked or logged.
    EXPECT_EQ(Fichas, antes);
    EXPECT_EQ(Apuestas[4][1][2], 0);
    EXPECT_EQ(ApuestaEnCurso, 0);
    EXPECT_TRUE(FichasApostadas[4][1].empty());
    // Six flights home, each ending with its landing.
    EXPECT_EQ(sonidos->Cuantos(SonidoFicha), 6);
    if (juego == kJuegoBlackJack) {
      // The bet spot and its amount box are blank.
      EXPECT_EQ(Tapete().pixel(XFichas[14][1] + 16, YFichas[14][1] + 16), kVerdeMesa);
      EXPECT_EQ(Tapete().pixel(XFichas[14][1] + 41, YFichas[14][1] + 8), kVerdeMesa);
    }
  }
}

TEST_F(Apuestas_, UnBoteRehechoDevuelveElValorEnOtrasFichas) {
  Juego(kJuegoPoker, 3);
  RepartirFichasJugador(0, 0);
  AnadeFichaApuesta(4, 6);
  // The pot split anew holds 50 without a 50 chip.
  RepartirFichasJugador(0, 50);
  ASSERT_EQ(Fichas[0][6], 0);
  AnulaApuesta(4);
  EXPECT_EQ(ValorFichas(0), 0);
  EXPECT_EQ(ValorFichas(4), 500);
}

}  // namespace
