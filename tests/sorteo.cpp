// The draw for the first player or banker: seeded draws in which the first
// deciding card falls to a seat that does not play, a draw that needs a
// second deck, and a draw stopped by the end of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Reloj.h"
#include "shell/Partida.h"
#include "table/Cartas.h"
#include "table/Vuelo.h"
#include "tests/PartidaPrueba.h"

namespace {

struct CasoSorteo {
  const char* nombre;
  int juego;
  Tabla<int, 5> estados;  // seat 1..4: 1 plays, 2 sits out
  int baraja;             // Póker deck option (2..6 the short decks)
  int decisivo;           // As (Spanish deck) or Jota (French deck)
};

class Sorteo : public prueba::PartidaPrueba {
 protected:
  // Draws with 40 seeds: only a seat that plays ever starts, the first
  // deciding card dealt to one decides, and every card before it flies.
  void SoloUnAsientoQueJuegaPuedeSalir(const CasoSorteo& c);
};

void Sorteo::SoloUnAsientoQueJuegaPuedeSalir(const CasoSorteo& c) {
  {
    SCOPED_TRACE(c.nombre);
    FicheroJuego(c.juego, [&c] {
      EstadoJugador = c.estados;
      NumJugadores = 0;
      for (int p = 1; p <= 4; ++p) NumJugadores += c.estados[p] == 1 ? 1 : 0;
      CartasEnBaraja = c.baraja;
    });
    CodigoJuego = c.juego;
    IniciaJuego();
    int activos = 0;
    for (int p = 1; p <= 4; ++p) activos += EstadoJugador[p] == 1 ? 1 : 0;
    const int porBaraja = CartasSinComodin / 4 * activos;  // cards flown in a whole deck

    int primeroAInactivo = 0;  // draws whose first deciding card fell to a seat out
    int variasBarajas = 0;     // draws that needed more than one deck
    for (std::uint64_t semilla = 1; semilla <= 40; ++semilla) {
      SCOPED_TRACE(semilla);
      plataforma::SiembraAleatorio(semilla);
      sonidos->tocados.clear();
      avisos.clear();
      PartidaEnCurso = true;
      SorteaJugadorInicial();
      const int ganador = c.juego == kJuegoSieteYMedia ? JugadorBanca : JugadorMano;
      ASSERT_GE(ganador, 1);
      ASSERT_LE(ganador, 4);
      EXPECT_EQ(EstadoJugador[ganador], 1);

      // In the last deck the cards go to seats 1, 2, 3, 4, 1...: the first
      // deciding card that reaches a seat that plays decides, and every card
      // given to a seat that plays before it flew face up.
      int decide = 0;
      int volados = 0;
      int primero = 0;
      for (int k = 1; k <= CartasSinComodin && decide == 0; ++k) {
        const int asiento = (k - 1) % 4 + 1;
        if (Mazo[k][2] == c.decisivo && primero == 0) primero = asiento;
        if (EstadoJugador[asiento] != 1) continue;
        ++volados;
        if (Mazo[k][2] == c.decisivo) decide = asiento;
      }
      EXPECT_EQ(decide, ganador);
      const int vuelos = sonidos->Cuantos(SonidoSalidaCarta);
      ASSERT_GE(vuelos, volados);
      EXPECT_EQ((vuelos - volados) % porBaraja, 0);
      if (vuelos > volados) {
        ++variasBarajas;
      } else if (EstadoJugador[primero] != 1) {
        ++primeroAInactivo;
      }

      // The winner is named.
      ASSERT_EQ(avisos.size(), 1u);
      EXPECT_EQ(avisos[0].titulo, "Comienza la Partida");
      EXPECT_EQ(avisos[0].lineas, 2);
      EXPECT_EQ(avisos[0].botones, kBotonesSalir);
      EXPECT_EQ(avisos[0].texto,
                c.juego == kJuegoSieteYMedia
                    ? "Se  ha  sorteado  el  jugador  que  comienza  siendo  banca.\r\nEl primer "
                      "jugador banca es " +
                          Nombres[ganador] + "."
                    : "Se  ha  sorteado  el  jugador  que  comienza  la  partida.\r\nSale " +
                          Nombres[ganador] + ".");
      // The deciding card lies face up where the winner's hand begins.
      if (ganador == 4) {
        PosicionCarta(4, 1, 1);
        bool hallada = false;
        for (int palo = 1; palo <= 4; ++palo) {
          hallada = hallada || mesa().superficie().pixel(CartaX + 10, CartaY + 20) ==
                                   prueba::ColorArriba(palo, c.decisivo);
        }
        EXPECT_TRUE(hallada);
      }
    }
    // The seeds cover both faults the draw must not make.
    EXPECT_GT(primeroAInactivo, 0);
    if (activos == 2) {
      EXPECT_GT(variasBarajas, 0);
    }
  }
}

TEST_F(Sorteo, TuteConDosJugadores) {
  SoloUnAsientoQueJuegaPuedeSalir({"Tute, juegan 2 y 4", kJuegoTute, {0, 2, 1, 2, 1}, 1, 1});
}

TEST_F(Sorteo, BancaDeSieteYMedia) {
  SoloUnAsientoQueJuegaPuedeSalir(
      {"Siete y media, no juega el 2", kJuegoSieteYMedia, {0, 1, 2, 1, 1}, 1, 1});
}

TEST_F(Sorteo, PokerCortoBuscaUnaJota) {
  SoloUnAsientoQueJuegaPuedeSalir(
      {"Póker de 32 cartas, no juega el 4", kJuegoPoker, {0, 1, 1, 1, 2}, 6, 11});
}

TEST_F(Sorteo, LaPartidaAcabadaDuranteElSorteoNoSigue) {
  FicheroJuego(kJuegoBrisca);
  CodigoJuego = kJuegoBrisca;
  IniciaJuego();
  ConductorGuionado(kJuegoBrisca);
  // The game ends as the first card lands (a new game or a change of game
  // asked for from the bar does this).
  plataforma::Programa(0, [] { PartidaEnCurso = false; });
  NuevaPartida();
  EXPECT_EQ(sonidos->Cuantos(SonidoSalidaCarta), 1);
  EXPECT_TRUE(avisos.empty());
  EXPECT_TRUE(Lineas("empieza").empty());
  EXPECT_FALSE(PartidaEnCurso);
}

}  // namespace
