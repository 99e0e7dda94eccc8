// The card drags: dealing by hand from the grid, and reordering a hand.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "MesaEntrada.h"
#include "state/Baraja.h"
#include "state/Dinero.h"
#include "table/Arrastre.h"
#include "table/Dibujo.h"
#include "table/EventosMesa.h"
#include "table/Geometria.h"
#include "table/Reparto.h"

namespace {

using prueba::MesaEntrada;
using prueba::Tapete;

// Fixture that adds two things to the MesaEntrada helpers: a way to lay out a manual deal, and a
// check that the deck stays whole. The tests drive the table only through pointer moves, presses
// and releases.
class Arrastre_ : public MesaEntrada {
 protected:
  // A manual deal under way: the whole deck in the grid and no seat served.
  static void RepartoEnCurso(int juego, int comodines = 0) {
    CodigoJuego = juego;
    prueba::BarajaFrancesa(comodines);
    // All 52 cards of the French deck are available as images, with no jokers among them.
    CartasImagen = 52;
    AltoMiniCarta = 38;
    CartasReparto = 5;
    MaxCartasMano = 5;
    RepartoManual = true;
    OrdenManual = false;
    // A fifth grid row is used only when the deck has jokers.
    FilasRejilla = comodines != 0 ? 5 : 4;
    // The grid's 13 columns are centred on CentroMesaX: half of their total width lies on each
    // side of it.
    RejillaX = Redondea(CentroMesaX - 13 * kAnchoCeldaRejilla / 2.0);
    // Each row is AltoMiniCarta + 2 pixels high. With 4 rows of 40 pixels the grid spans 160
    // pixels, from 80 above CentroMesaY to 80 below it.
    RejillaY = Redondea(CentroMesaY - (AltoMiniCarta + 2) * FilasRejilla / 2.0);
    // All flags are cleared before the cells are drawn again, so nothing carries over from an
    // earlier case that called this again.
    CartaEnRejilla = {};
    for (int p = 1; p <= 4; ++p) {
      Cartas[p][1] = {};
      NumCartas[p][1] = 0;
      // Each seat gets 10 in the second slot of its chips. The "póker sin apuesta ni fondos" case
      // empties it to show that a seat without chips refuses a card.
      Fichas[p] = {0, 10, 0, 0, 0, 0, 0};
    }
    for (int fila = 1; fila <= 4; ++fila) {
      for (int columna = 1; columna <= 13; ++columna) {
        int c = columna;
        DibujaMiniCarta(mesa(), fila, c);
      }
    }
    // Jokers go in row 5, columns 1 to comodines, after the four suit rows.
    for (int j = 1; j <= comodines; ++j) {
      int c = j;
      DibujaMiniCarta(mesa(), 5, c);
    }
  }

  // Every card of the deck exactly once, in the grid or in series 1 of a
  // seat, and no gap among any seat's NumCartas cards.
  static testing::AssertionResult CadaCartaUnaVez() {
    std::map<std::pair<int, int>, int> cuenta;
    std::string fallos;
    for (int fila = 1; fila <= 5; ++fila) {
      for (int columna = 1; columna <= 13; ++columna) {
        if (CartaEnRejilla[fila][columna]) {
          // A joker in row 5 is keyed 90 + column. This is the number a joker carries in a hand,
          // so the second joker counts as (5, 92) in the grid or in a hand.
          ++cuenta[{fila, fila == 5 ? columna + 90 : columna}];
        }
      }
    }
    for (int p = 1; p <= 4; ++p) {
      // All 54 slots of series 1 are read, so a card left beyond NumCartas is also caught.
      for (int k = 1; k <= 54; ++k) {
        const auto& c = Cartas[p][1][k];
        if (k <= NumCartas[p][1]) {
          // A slot inside the count whose suit is 0 is a gap in the hand.
          if (c[kCampoPalo] == 0)
            fallos += "hueco " + std::to_string(p) + "/" + std::to_string(k) + "; ";
          // This map's operator[] inserts a zero for keys not yet seen. The final loop therefore
          // skips entries whose count is 0.
          ++cuenta[{c[kCampoPalo], c[kCampoNumero]}];
        } else if (c[kCampoPalo] != 0) {
          fallos += "carta tras las NumCartas en " + std::to_string(p) + "; ";
        }
      }
    }
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= 13; ++numero) {
        if (cuenta[{palo, numero}] != 1) {
          fallos += std::to_string(palo) + "/" + std::to_string(numero) + " " +
                    std::to_string(cuenta[{palo, numero}]) + " veces; ";
        }
        // Each deck card is erased once it has been checked, so the last loop sees only cards that
        // are not in the deck.
        cuenta.erase({palo, numero});
      }
    }
    // Only NumComodines jokers are expected, keyed (5, 91) onwards.
    for (int j = 1; j <= NumComodines; ++j) {
      if (cuenta[{5, 90 + j}] != 1) fallos += "comodín " + std::to_string(j) + "; ";
      cuenta.erase({5, 90 + j});
    }
    for (const auto& [carta, n] : cuenta) {
      if (n != 0)
        fallos +=
            "ajena " + std::to_string(carta.first) + "/" + std::to_string(carta.second) + "; ";
    }
    if (fallos.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fallos;
  }
};

TEST_F(Arrastre_, LaCartaSeColocaAlEntrarEnUnAsientoQueLaAdmite) {
  RepartoEnCurso(kJuegoPoker);
  const Punto desde = EnCelda(2, 5);
  Mueve(desde.x, desde.y);
  // Over a grid card the cursor reads "Ordenar".
  EXPECT_EQ(CursorEn(desde.x, desde.y), "Ordenar");
  Pulsa(desde.x, desde.y);
  EXPECT_TRUE(ArrastraCartaReparto);
  EXPECT_TRUE(mesa().Pic_Mover.visible());
  // The cell shows empty but the card is still the grid's.
  EXPECT_EQ(Tapete().pixel(desde.x, desde.y), kVerdeMesa);
  EXPECT_TRUE(CartaEnRejilla[2][5]);
  // Carried over the table, in no seat's zone: the hand closed on it.
  Mueve(CentroMesaX, 175);
  EXPECT_TRUE(ArrastraCartaReparto);
  EXPECT_EQ(CursorEn(CentroMesaX, 175), "ManoCerrada");
  const Punto zona = EnZona(3);
  Mueve(zona.x, zona.y);
  // Placed before the release, face up and kept down.
  EXPECT_FALSE(ArrastraCartaReparto);
  EXPECT_FALSE(mesa().Pic_Mover.visible());
  EXPECT_EQ(NumCartas[3][1], 1);
  // The row gives the suit and the column gives the number. Cell 2/5 becomes suit 2, number 5,
  // face up.
  EXPECT_EQ(Cartas[3][1][1], (Tabla<int, 6>{0, 2, 5, kCaraVista, 2, 0}));
  EXPECT_FALSE(CartaEnRejilla[2][5]);
  EXPECT_EQ(JugadorUltimaCarta, 3);
  EXPECT_EQ(CursorActual, 0);
  // The first card moved plays exactly one take-off sound and one drop sound.
  const int sonidos24 = sonidos->Cuantos(SonidoSalidaCarta);
  const int sonidos25 = sonidos->Cuantos(SonidoCaidaCarta);
  EXPECT_EQ(sonidos24, 1);
  EXPECT_EQ(sonidos25, 1);
  EXPECT_TRUE(sonidos->tocados.front().second);  // the take-off, asynchronous
  // The release finds no drag.
  Suelta(zona.x, zona.y);
  EXPECT_EQ(NumCartas[3][1], 1);
  // The release adds no second drop sound.
  EXPECT_EQ(sonidos->Cuantos(SonidoCaidaCarta), 1);
  EXPECT_TRUE(CadaCartaUnaVez());
}

TEST_F(Arrastre_, CasosDelRepartoAMano) {
  struct Caso {
    std::string nombre;
    int juego;
    int comodines;
    std::function<void()> prepara;
    int fila;
    int columna;
    int asiento;
    Tabla<int, 6> recibida;  // the card the seat's last slot holds; suit 0 = not placed
  };
  const std::vector<Caso> casos = {
      {"siete y media, medio tapada",
       kJuegoSieteYMedia,
       0,
       [] {},
       1,
       3,
       4,
       {0, 1, 3, kCaraVista, 2, 1}},
      {"cartas ocultas, boca arriba",
       kJuegoTute,
       0,
       [] { VisibilidadCartas[2] = 1; },
       3,
       1,
       2,
       {0, 3, 1, kCaraVista, 2, 0}},
      {"comodín del quinto renglón", kJuegoPoker, 2, [] {}, 5, 2, 1, {0, 5, 92, kCaraVista, 2, 0}},
      {"asiento lleno", kJuegoPoker, 0, [] { CartasReparto = 0; }, 1, 1, 1, {}},
      {"póker sin apuesta ni fondos", kJuegoPoker, 0, [] { Fichas[1] = {}; }, 1, 1, 1, {}},
      {"tute, asiento que no juega", kJuegoTute, 0, [] { EstadoJugador[2] = 2; }, 1, 1, 2, {}},
      {"black jack, la banca ya tiene su carta",
       kJuegoBlackJack,
       0,
       [] {
         // Seat 2 is made the bank and already holds card 4/4. Its grid cell is cleared so the
         // deck check still counts that card once.
         JugadorBanca = 2;
         Cartas[2][1][1] = {0, 4, 4, kCaraVista, 2, 0};
         NumCartas[2][1] = 1;
         CartaEnRejilla[4][4] = false;
       },
       1,
       1,
       2,
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from a fresh table, so the state one case leaves does not reach the next.
    Prepara(800, 600);
    PreparaMano();
    RepartoEnCurso(c.juego, c.comodines);
    // The case's own setup runs after RepartoEnCurso so it can override the defaults, for example
    // CartasReparto = 0 for the full seat.
    c.prepara();
    const int antes = NumCartas[c.asiento][1];
    Lleva(c.fila, c.columna, c.asiento);
    EXPECT_FALSE(ArrastraCartaReparto);
    // An expected suit of 0 marks a case where the seat must refuse the card.
    if (c.recibida[kCampoPalo] != 0) {
      EXPECT_EQ(NumCartas[c.asiento][1], antes + 1);
      EXPECT_EQ(Cartas[c.asiento][1][antes + 1], c.recibida);
      EXPECT_FALSE(CartaEnRejilla[c.fila][c.columna]);
    } else {
      // Released over a seat that may not take it: back to its cell.
      EXPECT_EQ(NumCartas[c.asiento][1], antes);
      EXPECT_TRUE(CartaEnRejilla[c.fila][c.columna]);
      const Punto celda = EnCelda(c.fila, c.columna);
      // A point 15 pixels above the cell's centre must not be table green, which shows the card
      // was drawn back in its cell.
      EXPECT_NE(Tapete().pixel(celda.x, celda.y - 15), kVerdeMesa);
    }
    EXPECT_TRUE(CadaCartaUnaVez());
  }
}

TEST_F(Arrastre_, UnaCartaRepartidaVuelveALaRejillaConUnClic) {
  RepartoEnCurso(kJuegoPoker);
  // Cells 1/1, 1/2 and 1/3 go to seat 4, so its hand holds numbers 1, 2 and 3.
  for (int columna = 1; columna <= 3; ++columna) Lleva(1, columna, 4);
  ASSERT_EQ(NumCartas[4][1], 3);
  const Punto p = EnCarta(4, 1);
  Mueve(p.x, p.y);
  EXPECT_EQ(CursorEn(p.x, p.y), "ManoVerde");
  Pulsa(p.x, p.y);
  Suelta(p.x, p.y);
  EXPECT_TRUE(CartaEnRejilla[1][1]);
  EXPECT_EQ(NumCartas[4][1], 2);
  // Taking back slot 1 shifts the remaining cards down, with no gap left.
  EXPECT_EQ(Cartas[4][1][1][kCampoNumero], 2);
  EXPECT_EQ(Cartas[4][1][2][kCampoNumero], 3);
  // A second press with no move takes back only the card now under it.
  Pulsa(p.x, p.y);
  Suelta(p.x, p.y);
  EXPECT_TRUE(CadaCartaUnaVez());
}

TEST_F(Arrastre_, UnaPulsacionEnUnHuecoNoTomaNada) {
  RepartoEnCurso(kJuegoPoker);
  // The cursor was set on a card; the press comes in the gap beside it.
  const Punto carta = EnCelda(1, 1);
  Mueve(carta.x, carta.y);
  // The cursor is left over a card first, so the press must be judged by its own point and not by
  // where the pointer last hovered.
  const int hueco = RejillaX + 27;
  Pulsa(hueco, carta.y);
  EXPECT_FALSE(ArrastraCartaReparto);
  Suelta(hueco, carta.y);
  // Nor on a cell whose card has gone.
  Lleva(1, 2, 4);
  const Punto vacia = EnCelda(1, 2);
  // The pointer hovers over column 3's card before pressing on column 2's empty cell.
  Mueve(EnCelda(1, 3).x, vacia.y);
  Pulsa(vacia.x, vacia.y);
  EXPECT_FALSE(ArrastraCartaReparto);
  Suelta(vacia.x, vacia.y);
  EXPECT_EQ(NumCartas[4][1], 1);
  EXPECT_TRUE(CadaCartaUnaVez());
}

TEST_F(Arrastre_, DuranteElRepartoSoloArrastraLaRejilla) {
  RepartoEnCurso(kJuegoPoker);
  Lleva(1, 1, 4);
  Lleva(1, 2, 4);
  // Manual ordering left on from the hand before.
  OrdenManual = true;
  const Punto p = EnCarta(4, 1);
  Mueve(p.x, p.y);
  Pulsa(p.x, p.y);
  EXPECT_FALSE(ArrastraCarta);
  Suelta(p.x, p.y);
  EXPECT_TRUE(CadaCartaUnaVez());
}

class Reordena_ : public Arrastre_ {
 protected:
  void SetUp() override {
    Arrastre_::SetUp();
    AltoMiniCarta = 38;
    // Manual ordering is on for every test. The miniature height of 38 is what the drop arithmetic
    // below assumes.
    OrdenManual = true;
    ControlJuego[4] = 1;
  }

  // Numbers of the seat's cards in slot order.
  static std::vector<int> Numeros(int p) {
    std::vector<int> n;
    for (int k = 1; k <= NumCartas[p][1]; ++k) n.push_back(Cartas[p][1][k][kCampoNumero]);
    return n;
  }

  // Card `desde` of seat 4 dragged so that the miniature's centre lands on
  // the point given.
  static void Arrastra(int p, int desde, Punto centro) {
    // This works for any seat p. The pointer presses on card desde, then makes a single move and
    // releases at the same point.
    const Punto inicio = EnCarta(p, desde);
    Mueve(inicio.x, inicio.y);
    Pulsa(inicio.x, inicio.y);
    // The miniature's centre lies 1.5 left of and 16 above the pointer.
    Mueve(centro.x + 2, centro.y + 16);
    Suelta(centro.x + 2, centro.y + 16);
  }
};

TEST_F(Reordena_, CasosDelOrdenManual) {
  struct Caso {
    std::string nombre;
    int desde;
    std::function<Punto()> centro;
    std::vector<int> queda;
  };
  // The position is computed lazily, after PonMano has laid out the hand for the case.
  const auto carta = [](int k) { return [k] { return EnCarta(4, k); }; };
  // The dragged card lands right after the card its centre covers. For example, card 4 dropped on
  // card 1 gives 1, 4, 2, 3, 5, and card 3 dropped on card 2 changes nothing.
  const std::vector<Caso> casos = {
      {"sobre sí misma", 3, carta(3), {1, 2, 3, 4, 5}},
      {"sobre la anterior", 3, carta(2), {1, 2, 3, 4, 5}},
      {"sobre la siguiente", 3, carta(4), {1, 2, 4, 3, 5}},
      {"sobre la última", 1, carta(5), {2, 3, 4, 5, 1}},
      {"sobre la primera", 4, carta(1), {1, 4, 2, 3, 5}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The hand is restored to 1 to 5 before each case.
    PonMano(4, 5);
    Arrastra(4, c.desde, c.centro());
    EXPECT_FALSE(ArrastraCarta);
    EXPECT_EQ(Numeros(4), c.queda);
  }
}

TEST_F(Reordena_, DondeCaeElCentroDeLaMiniatura) {
  // The pointer keeps the miniature inside the seat's zone; the drop itself
  // looks only at the miniature's centre, put here where the pointer cannot.
  struct Caso {
    std::string nombre;
    std::function<Punto()> centro;
    std::vector<int> queda;
  };
  const std::vector<Caso> casos = {
      {"en la franja sin carta: al principio",
       [] {
         // Card 5's position is set first, and the point 150 pixels right of it lies in seat 4's
         // strip where no card is.
         PosicionCarta(4, 1, 5);
         return Punto{CartaX + 150, ZonaSup[4] + 5};
       },
       {5, 1, 2, 3, 4}},
      {"fuera de toda franja",
       [] {
         return Punto{CentroMesaX, CentroMesaY};
       },
       {1, 2, 3, 4, 5}},
      {"en la franja de otro asiento", [] { return EnCarta(1, 2); }, {1, 2, 3, 4, 5}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PonMano(4, 5);
    PonMano(1, 5);
    const Punto inicio = EnCarta(4, 5);
    Mueve(inicio.x, inicio.y);
    Pulsa(inicio.x, inicio.y);
    ASSERT_TRUE(ArrastraCarta);
    const Punto centro = c.centro();
    // The miniature's top-left is set 13 pixels left of the point and AltoMiniCarta / 2 pixels
    // above it, which puts its centre on the point. Form_MouseUp is then called directly, so no
    // pointer move can pull the miniature back into the zone.
    mesa().Pic_Mover.mueve(centro.x - 13, centro.y - AltoMiniCarta / 2);
    Form_MouseUp(centro.x, centro.y);
    EXPECT_FALSE(ArrastraCarta);
    EXPECT_EQ(Numeros(4), c.queda);
    EXPECT_EQ(Numeros(1), (std::vector<int>{1, 2, 3, 4, 5}));
    // Seat 0 must never receive a card.
    EXPECT_EQ(NumCartas[0][1], 0);
    // This later release finds no drag in progress and only ends the press.
    Suelta(inicio.x, inicio.y);
  }
}

TEST_F(Reordena_, LaCartaNoSaleDeSuMano) {
  // A short hand leaves room in its zone off its strip.
  PonMano(4, 2);
  // The points tried are two corners of seat 4's zone, the screen origin, and another seat's card.
  // None of them may move the card out of its hand.
  for (const Punto centro :
       {Punto{ZonaIzq[4], ZonaInf[4]}, Punto{ZonaDer[4], ZonaSup[4]}, Punto{0, 0}, EnCarta(1, 1)}) {
    Arrastra(4, 2, centro);
    EXPECT_EQ(Numeros(4), (std::vector<int>{1, 2}));
    EXPECT_EQ(Numeros(1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(NumCartas[0][1], 0);
  }
}

TEST_F(Reordena_, ElComodinArrastradoGuardaSuNumero) {
  Cartas[4][1][2] = {0, kPaloComodin, 92, kCaraVista, 2, 0};
  Arrastra(4, 2, EnCarta(4, 4));
  // A joker keeps its suit and its number 92 when it moves to slot 4.
  EXPECT_EQ(Cartas[4][1][4][kCampoPalo], kPaloComodin);
  EXPECT_EQ(Cartas[4][1][4][kCampoNumero], 92);
  // A reorder plays one take-off sound and one drop sound.
  EXPECT_EQ(sonidos->Cuantos(SonidoSalidaCarta), 1);
  EXPECT_EQ(sonidos->Cuantos(SonidoCaidaCarta), 1);
}

TEST_F(Reordena_, ElAsientoQueJuegaRehaceSuListaDeCartas) {
  for (int juego : {kJuegoTute, kJuegoCinquillo, kJuegoBrisca}) {
    SCOPED_TRACE(juego);
    CodigoJuego = juego;
    ProcedimientosDePrueba(juego);
    // The list is cleared after ProcedimientosDePrueba, so only the calls the drags cause are
    // compared.
    llamadas.clear();
    Arrastra(2, 1, EnCarta(2, 3));
    Arrastra(4, 1, EnCarta(4, 3));
    // Only seat 4's reorder records a call, and only in Tute and Cinquillo. Seat 2's drag records
    // nothing, and Brisca records none.
    EXPECT_EQ(llamadas, juego == kJuegoBrisca ? std::vector<std::string>{}
                                              : std::vector<std::string>{"EligeCarta 4"});
  }
}

TEST_F(Arrastre_, PulsacionesAlAzarNoPierdenNiDuplicanCartas) {
  // A fixed seed makes every run play the same sequence.
  std::mt19937 azar(14122026);
  const auto punto = [&azar] {
    const int x = static_cast<int>(azar() % static_cast<unsigned>(AnchoMesa));
    const int y = static_cast<int>(azar() % static_cast<unsigned>(AltoPantalla));
    return Punto{x, y};
  };
  for (int ronda = 0; ronda < 20; ++ronda) {
    SCOPED_TRACE("ronda " + std::to_string(ronda));
    const bool reparto = ronda % 2 == 0;
    // Siete y media is played when ronda is a multiple of 4, and the joker count cycles 0, 1, 2.
    RepartoEnCurso(ronda % 4 == 0 ? kJuegoSieteYMedia : kJuegoPoker, ronda % 3);
    if (!reparto) {
      // Hands dealt from the grid, then reordered.
      for (int p = 1; p <= 4; ++p) {
        // Seat p takes grid row p, columns k + ronda % 5. With ronda 9, for example, it takes
        // columns 5 to 9, and the highest column reached is 9, within 13.
        for (int k = 1; k <= 5; ++k) Lleva(p, k + (ronda % 5), p);
      }
      RepartoManual = false;
      OrdenManual = true;
    }
    bool pulsado = false;
    for (int paso = 0; paso < 500; ++paso) {
      // Actions 0 to 5 are moves (60%) and 6 to 7 are presses. Actions 8 to 9 release a held
      // button, or press if none is held.
      const int accion = static_cast<int>(azar() % 10);
      Punto p = punto();
      // Half the points on the cards and the grid, where things happen.
      if (azar() % 2 == 0) {
        p = azar() % 2 == 0
                ? EnCelda(1 + static_cast<int>(azar() % 5), 1 + static_cast<int>(azar() % 13))
                : EnCarta(1 + static_cast<int>(azar() % 4), 1 + static_cast<int>(azar() % 5));
        // A jitter of up to 4 pixels either way reaches card edges and the gaps between cells.
        p.x += static_cast<int>(azar() % 9) - 4;
        p.y += static_cast<int>(azar() % 9) - 4;
      }
      if (accion < 6) {
        Mueve(p.x, p.y);
      } else if (accion < 8 || !pulsado) {
        Pulsa(p.x, p.y);
        pulsado = true;
      } else {
        Suelta(p.x, p.y);
        pulsado = false;
      }
      // The deck is checked after every step, so the first step that loses or duplicates a card is
      // the one reported.
      ASSERT_TRUE(CadaCartaUnaVez()) << "paso " << paso;
    }
    // A press still held is released at the origin, so no drag is left at the end of the round.
    if (pulsado) Suelta(0, 0);
    EXPECT_FALSE(ArrastraCarta);
    EXPECT_FALSE(ArrastraCartaReparto);
    ASSERT_TRUE(CadaCartaUnaVez());
  }
}

}  // namespace
