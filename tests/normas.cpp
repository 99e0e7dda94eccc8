// The rules window: its column per game, the deck and law coupling, the
// spinners (held arrows, typing, bad input, the exit's reading), the game
// switch, and a change of the Póker deck made during a hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "betting/Evaluador.h"
#include "betting/ManoApuestas.h"
#include "platform/Ficheros.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Baraja.h"
#include "state/CeldasHoja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Botonera.h"
#include "table/Fichas.h"
#include "table/PreparaJuego.h"
#include "table/Reparto.h"
#include "tests/AjustesPrueba.h"

namespace {

// Pixel (dx, dy) of a cell of the table's sprite sheet.
plataforma::Color PixelDeLaHoja(celdas::Celda celda, int dx, int dy) {
  return mesa().Pic_BmpVario.pixel(celda.x + dx, celda.y + dy);
}

class VentanaNormas : public prueba::AjustesPrueba {
 protected:
  void SetUp() override {
    AjustesPrueba::SetUp();
    // Póker as both the current and the previous game, with no game or hand under way, so a rule
    // change takes effect at once; every selector starts at its first choice and the four spinners
    // at values the tests' numbers count from.
    CodigoJuego = kJuegoPoker;
    JuegoAnterior = kJuegoPoker;
    PartidaEnCurso = false;
    ManoEnCurso = false;
    SistemaReparto = 1;
    LeyApertura = 1;
    ComodinesEnJuego = 1;
    CartasEnBaraja = 1;
    ModalidadJuego = 1;
    RestoInicial = 200;
    ApuestaSalida = 5;
    ApuestaMaxima = 100;
    LimitePartida = 3;
  }

  // The exit button, pressed inside its face; the exit is also where every spinner's box is read
  // back into its rule.
  static void Sal(Normas& v) { Pulsa(v, v.Pic_BotSalir, 25, 25); }

  // A held arrow of spinner k (up or down): press, then `mientras` runs at
  // each step's sound with the step's number; the release comes when it
  // returns true.
  void Sostiene(Normas& v, int k, bool arriba, const std::function<bool(int)>& mientras) {
    // The step's number counts only the spinner's own sound, so other sounds played during the
    // hold do not advance it.
    const plataforma::Control& spin = v.Pic_Spin[k];
    // Row 8 is the up arrow and row 18 the down arrow, both at column 175, the same point used for
    // the press and for the release.
    const int y = arriba ? 8 : 18;
    int pasos = 0;
    bool soltada = false;
    // The release is scheduled with Programa instead of being sent from inside the sound hook, so
    // it arrives as a pending event between steps; `soltada` stops a second release once
    // `mientras` has asked for one.
    plataforma::PonSonidoDePrueba([&, y](int id, bool asincrono) {
      sonidos->tocados.emplace_back(id, asincrono);
      if (id != SonidoSpin) return;
      ++pasos;
      if (mientras(pasos) && !soltada) {
        soltada = true;
        plataforma::Programa(0, [&v, &spin, y] {
          v.ventana.simulaRaton(TipoRaton::Soltar, spin.x() + 175, spin.y() + y);
        });
      }
    });
    // The pointer is put on the arrow with no button held before the press, so the press lands
    // where the window expects the pointer.
    Mueve(v, spin, 175, y, 0);
    v.ventana.simulaRaton(TipoRaton::Pulsar, spin.x() + 175, spin.y() + y);
    // The repeat runs here, and so does any release the hook has scheduled.
    plataforma::ProcesaEventosPendientes();
    // When `mientras` never asks for a release, as when the value is already at its limit and no
    // step is made, the arrow is let go once the pending events are done.
    if (!soltada) v.ventana.simulaRaton(TipoRaton::Soltar, spin.x() + 175, spin.y() + y);
    // The hook above holds references to this call's locals, so it is replaced by one that only
    // records sounds.
    plataforma::PonSonidoDePrueba(
        [s = sonidos](int id, bool asincrono) { s->tocados.emplace_back(id, asincrono); });
  }

  // The spinner's number box, as the user types into it.
  static void Escribe(Normas& v, int k, const std::string& texto) {
    // The box is emptied first so the typed text replaces the old number instead of being added to
    // it.
    v.Tex_Spin(k).ponTexto("");
    v.Tex_Spin(k).escribe(texto);
  }
};

TEST_F(VentanaNormas, CadaJuegoMuestraSusNormasEnSuSitio) {
  struct Caso {
    int juego;
    int activos;
    std::vector<SitioNorma> selectores;
    std::vector<SitioNorma> spins;
    int ancho;
  };
  // The two Tute rows differ only in the number of active seats: with 4 selector 4 appears and
  // spinner 24 moves down to row 150. The Póker window is 665 wide against 447 for the others.
  const Caso casos[] = {
      {kJuegoPoker,
       4,
       {{1, 235, 30}, {5, 235, 90}, {3, 235, 150}, {2, 235, 210}},
       {{21, 445, 37}, {22, 445, 97}, {23, 445, 157}},
       665},
      {kJuegoBlackJack, 4, {}, {{21, 228, 30}, {23, 228, 90}}, 447},
      {kJuegoSieteYMedia, 3, {{1, 235, 30}}, {{21, 228, 90}, {23, 228, 150}}, 447},
      {kJuegoTute, 4, {{1, 235, 30}, {4, 235, 90}}, {{24, 228, 150}}, 447},
      {kJuegoBrisca, 4, {{1, 235, 30}, {4, 235, 90}}, {{24, 228, 150}}, 447},
      {kJuegoTute, 3, {{1, 235, 30}}, {{24, 228, 90}}, 447},
      {kJuegoCinquillo, 4, {{1, 235, 30}}, {{24, 228, 90}}, 447},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.juego) + " con " + std::to_string(c.activos));
    CodigoJuego = c.juego;
    // Seats up to `activos` are marked 1 and the rest 2.
    for (int p = 1; p <= 4; ++p) EstadoJugador[p] = p <= c.activos ? 1 : 2;
    AbreNormas([&](Normas& v) {
      EXPECT_EQ(v.ventana.ancho(), c.ancho);
      EXPECT_EQ(v.ventana.alto(), 360);
      std::vector<SitioNorma> selectores;
      std::vector<SitioNorma> spins;
      for (int i = 1; i <= 5; ++i) {
        if (v.Pic_Selector[i].visible())
          selectores.push_back({i, v.Pic_Selector[i].x(), v.Pic_Selector[i].y()});
      }
      for (int k = 21; k <= 24; ++k) {
        if (v.Pic_Spin[k].visible()) spins.push_back({k, v.Pic_Spin[k].x(), v.Pic_Spin[k].y()});
        // Each number box is shown exactly when its spinner is.
        EXPECT_EQ(v.Tex_Spin(k).visible(), v.Pic_Spin[k].visible());
      }
      // Selectors are collected by index, so they are sorted by height to compare with the list,
      // which is in screen order.
      std::sort(selectores.begin(), selectores.end(),
                [](const SitioNorma& a, const SitioNorma& b) { return a.y < b.y; });
      EXPECT_EQ(selectores, c.selectores);
      EXPECT_EQ(spins, c.spins);
      // The game list, the lit game and the buttons.
      const int ys[] = {92, 122, 197, 227, 257, 287};
      for (std::size_t i = 0; i < kCodigosJuego.size(); ++i) {
        plataforma::Control& casilla = v.Pic_Buleano[kCodigosJuego[i]];
        EXPECT_TRUE(casilla.visible());
        EXPECT_EQ(casilla.x(), 70);
        EXPECT_EQ(casilla.y(), ys[i]);
        // A light counts as lit when its pixel (8, 8) matches the lit cell of the sprite sheet;
        // only the current game's light may be lit.
        const bool encendida =
            casilla.superficie().pixel(8, 8) == PixelDeLaHoja(celdas::kLuzEncendida, 8, 8);
        EXPECT_EQ(encendida, kCodigosJuego[i] == c.juego);
      }
      EXPECT_EQ(v.Pic_BotAyuda.x(), 225);
      EXPECT_EQ(v.Pic_BotSalir.x(), c.juego == kJuegoPoker ? 590 : 372);
      Sal(v);
    });
  }
}

TEST_F(VentanaNormas, LaBarajaArrastraLaLeyYSeRehace) {
  ConfiguraBaraja();
  struct Caso {
    std::string nombre;
    int baraja;  // CartasEnBaraja before the press
    int ley;
    int barajaDespues;
    int leyDespues;
    int pulsaciones;  // selector presses heard (sound 6)
  };
  // In the first case the deck moves from 3 to 4 and drags the law from 2 to 4, so two press and
  // release pairs are heard; from 6 the deck wraps to 1, and in the last case the law needs no
  // change, so one pair is heard in each.
  const Caso casos[] = {
      {"Desde el 5 con la pareja de 3", 3, 2, 4, 4, 2},
      {"Baraja completa tras Desde el 7", 6, 9, 1, 9, 1},
      {"Desde el 4 con la ley de sobra", 2, 7, 3, 7, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CartasEnBaraja = c.baraja;
    LeyApertura = c.ley;
    ConfiguraBaraja();
    AbreNormas([&](Normas& v) {
      sonidos->tocados.clear();
      PulsaSelector(v, kSelectorBaraja);
      EXPECT_EQ(sonidos->Cuantos(SonidoPulsar), c.pulsaciones);
      EXPECT_EQ(sonidos->Cuantos(SonidoSoltar), c.pulsaciones);
      Sal(v);
    });
    EXPECT_EQ(CartasEnBaraja, c.barajaDespues);
    EXPECT_EQ(LeyApertura, c.leyDespues);
    // The deck rebuilt at once, no hand being played.
    EXPECT_EQ(NumerosBaraja, 14 - c.barajaDespues);
    EXPECT_EQ(CartasEnBarajaEnUso(), c.barajaDespues);
  }
  // The jokers too.
  AbreNormas([&](Normas& v) {
    PulsaSelector(v, kSelectorComodines);
    Sal(v);
  });
  // One press takes the jokers rule from 1 to 2, which puts one joker in the deck.
  EXPECT_EQ(ComodinesEnJuego, 2);
  EXPECT_EQ(NumComodines, 1);
}

TEST_F(VentanaNormas, LaLeyNuncaBajaDeLaBaraja) {
  CartasEnBaraja = 4;
  LeyApertura = 14;
  AbreNormas([&](Normas& v) {
    // With deck 4 the press past law 14 lands on 4, the deck's value, and not on a lower law.
    PulsaSelector(v, kSelectorLey);
    EXPECT_EQ(LeyApertura, 4);
    PulsaSelector(v, kSelectorReparto);
    EXPECT_EQ(SistemaReparto, 2);
    Sal(v);
  });
}

TEST_F(VentanaNormas, FlechaSostenidaHastaElMaximoYSueltaAlSoltar) {
  RestoInicial = 990;
  AbreNormas([&](Normas& v) {
    // At 990 one step to 995, and the repeat stops there.
    Sostiene(v, kSpinResto, true, [](int) { return false; });
    EXPECT_EQ(RestoInicial, 995);
    EXPECT_EQ(v.Tex_Spin(kSpinResto).texto(), "995");
    EXPECT_EQ(sonidos->Cuantos(SonidoSpin), 1);
    // At 995 a press does nothing.
    sonidos->tocados.clear();
    Sostiene(v, kSpinResto, true, [](int) { return false; });
    EXPECT_EQ(sonidos->Cuantos(SonidoSpin), 0);
    EXPECT_EQ(RestoInicial, 995);
    // Down, let go after the third step.
    Sostiene(v, kSpinResto, false, [](int paso) { return paso == 3; });
    EXPECT_EQ(RestoInicial, 980);
    EXPECT_FALSE(BajaSpin);
    EXPECT_FALSE(v.Repitiendo());
    // The arrows drawn at rest again.
    const plataforma::Superficie& s = v.Pic_Spin[kSpinResto].superficie();
    // The down arrow shows the sheet's resting spinner pixel again, not a pressed one.
    EXPECT_EQ(s.pixel(175, 18), PixelDeLaHoja(celdas::kSpin, 5, 14));
    Sal(v);
  });
  EXPECT_EQ(RestoInicial, 980);
}

TEST_F(VentanaNormas, LaRepeticionParaSiElPunteroSaleDeLaFlecha) {
  struct Caso {
    std::string nombre;
    int x;  // where the pointer goes while held, inside the spinner
    int y;
  };
  for (const Caso& c : {Caso{"fuera de las flechas", 100, 8}, Caso{"a la flecha de abajo", 175, 18},
                        Caso{"fuera del spin", 175, -20}}) {
    SCOPED_TRACE(c.nombre);
    ApuestaSalida = 5;
    AbreNormas([&](Normas& v) {
      const plataforma::Control& spin = v.Pic_Spin[kSpinSalida];
      const plataforma::Control& selector = v.Pic_Selector[kSelectorReparto];
      // At step 2 the pointer is moved with the left button still held. Each of the three
      // destinations must stop the repeat, so Salida goes from 5 to 7 in steps of 1 and never
      // reaches step 20.
      Sostiene(v, kSpinSalida, true, [&](int paso) {
        if (paso == 2) {
          plataforma::Programa(0, [&] {
            Mueve(v, spin, c.x, c.y, plataforma::kBotonIzquierdo);
            // Meanwhile no other widget acts.
            Pulsa(v, selector, 10, 20);
          });
        }
        // A safety net: the release long after.
        return paso == 20;
      });
      EXPECT_EQ(ApuestaSalida, 7);
      EXPECT_EQ(SistemaReparto, 1);
      Sal(v);
    });
  }
}

TEST_F(VentanaNormas, LoEscritoSeGuardaDentroDeSusLimites) {
  struct Caso {
    int spin;
    std::string texto;
    int guardado;
  };
  // Typed values are clamped or repaired: 998 becomes 995, 0 in Resto becomes 5, 0 in Limite
  // becomes 1, and a trailing letter is dropped, so "7x" gives 7. The loop never resets the rules,
  // so each case starts from what the one before it stored.
  const Caso casos[] = {
      {kSpinApuesta, "998", 995}, {kSpinApuesta, "12", 12}, {kSpinResto, "0", 5},
      {kSpinResto, "ab", 5},      {kSpinResto, "", 5},      {kSpinLimite, "7x", 7},
      {kSpinLimite, "0", 1},      {kSpinSalida, "0", 0},
  };
  CodigoJuego = kJuegoPoker;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.spin) + " '" + c.texto + "'");
    AbreNormas([&](Normas& v) {
      Escribe(v, c.spin, c.texto);
      EXPECT_EQ(v.Tex_Spin(c.spin).texto(), c.texto);
      // Closed directly, without the exit button, so only what the typing itself stored is
      // checked.
      v.ventana.cierra();
    });
    // Indexed by spin number minus 20, so spins 21 to 24 map to the four rules in this order and
    // slot 0 is unused.
    const int ajustes[] = {0, RestoInicial, ApuestaSalida, ApuestaMaxima, LimitePartida};
    EXPECT_EQ(ajustes[c.spin - 20], c.guardado);
  }
}

TEST_F(VentanaNormas, SieteYLaFlechaAbajoDanCeroEnLaCajaYCincoEnLaNorma) {
  AbreNormas([&](Normas& v) {
    Escribe(v, kSpinResto, "7");
    EXPECT_EQ(RestoInicial, 7);
    Sostiene(v, kSpinResto, false, [](int) { return false; });
    // Seven minus a step shows 0 in the box, but the rule is stored at its minimum of 5.
    EXPECT_EQ(v.Tex_Spin(kSpinResto).texto(), "0");
    EXPECT_EQ(RestoInicial, 5);
    // A typed 12 steps up to 15.
    Escribe(v, kSpinApuesta, "12");
    // Asking for a release at the first step gives exactly one step: from 12 that step lands on
    // 15.
    Sostiene(v, kSpinApuesta, true, [](int) { return true; });
    EXPECT_EQ(ApuestaMaxima, 15);
    Sal(v);
  });
  EXPECT_EQ(RestoInicial, 5);
}

TEST_F(VentanaNormas, AlSalirSeLeenTodosLosSpinsTambienLosOcultos) {
  struct Caso {
    int juego;
    int resto, salida, apuesta, limite;
  };
  // Hidden spinners are read as well. In Tute only spinner 24 is shown, and the other three come
  // back as 995, 999 and 995 instead of the 200, 5 and 100 set before; each game gets back its own
  // mix.
  const Caso casos[] = {
      {kJuegoPoker, 200, 5, 100, 999},
      {kJuegoTute, 995, 999, 995, 3},
      {kJuegoBlackJack, 200, 999, 100, 999},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.juego);
    CodigoJuego = c.juego;
    RestoInicial = 200;
    ApuestaSalida = 5;
    ApuestaMaxima = 100;
    LimitePartida = 3;
    AbreNormas([&](Normas& v) {
      sonidos->tocados.clear();
      Sal(v);
      // The exit plays only the button sound, once, and not synchronously.
      EXPECT_EQ(sonidos->tocados, (std::vector<std::pair<int, bool>>{{SonidoBoton, false}}));
    });
    EXPECT_EQ(RestoInicial, c.resto);
    EXPECT_EQ(ApuestaSalida, c.salida);
    EXPECT_EQ(ApuestaMaxima, c.apuesta);
    EXPECT_EQ(LimitePartida, c.limite);
  }
}

TEST_F(VentanaNormas, ElMismoJuegoSeEnciendeSinPreguntar) {
  AbreNormas([&](Normas& v) {
    sonidos->tocados.clear();
    Pulsa(v, v.Pic_Buleano[kJuegoPoker], 5, 5);
    EXPECT_TRUE(avisos.empty());
    EXPECT_TRUE(v.ventana.visible());
    // Pressing the game already chosen asks nothing and keeps the window open; only the card-drop
    // sound is played.
    EXPECT_EQ(sonidos->tocados, (std::vector<std::pair<int, bool>>{{SonidoCaidaCarta, false}}));
    // Help, then the close box as the exit.
    Pulsa(v, v.Pic_BotAyuda, 25, 25);
    EXPECT_EQ(temas, std::vector<int>{2121});
    Escribe(v, kSpinResto, "3");
    // The close box works as the exit does: the typed 3 is read and stored as the minimum of 5.
    v.ventana.simulaPeticionCierre();
    EXPECT_FALSE(v.ventana.visible());
  });
  EXPECT_EQ(CodigoJuego, kJuegoPoker);
  EXPECT_EQ(RestoInicial, 5);
}

TEST_F(VentanaNormas, CambioDeJuegoConSiYConNo) {
  // A Póker game in its second hand: the funds were 100 each at its start.
  FicheroJuego(kJuegoPoker);
  FicheroJuego(kJuegoTute);
  PartidaEnCurso = true;
  ManoEnCurso = true;
  NumeroMano = 2;
  JugadorMano = 2;
  for (int p = 1; p <= 4; ++p) RestoInicioMano[p] = 100;
  RestoInicioMano[0] = 0;
  Fichas = {};
  Fichas[1][5] = 3;  // seat 1 holds 60 now, 40 on the table
  // Two chips of kind 5 on the table, matching the 40 that seat 1 has put down.
  Fichas[0][5] = 2;

  respuestas["Lista 'Juego Activado'"] = BotonMensaje::No;
  AbreNormas([&](Normas& v) {
    Pulsa(v, v.Pic_Buleano[kJuegoTute], 5, 5);
    ASSERT_EQ(avisos.size(), 1u);
    // Answering No keeps Póker: its light stays lit, Tute's stays off, and the window stays open
    // after a five-line notice.
    EXPECT_EQ(avisos[0].lineas, 5);
    EXPECT_TRUE(v.ventana.visible());
    EXPECT_EQ(CodigoJuego, kJuegoPoker);
    EXPECT_EQ(v.Pic_Buleano[kJuegoTute].superficie().pixel(8, 8),
              PixelDeLaHoja(celdas::kLuzApagada, 8, 8));
    EXPECT_EQ(v.Pic_Buleano[kJuegoPoker].superficie().pixel(8, 8),
              PixelDeLaHoja(celdas::kLuzEncendida, 8, 8));
    Sal(v);
  });
  respuestas["Lista 'Juego Activado'"] = BotonMensaje::Si;
  AbreNormas([&](Normas& v) {
    Pulsa(v, v.Pic_Buleano[kJuegoTute], 5, 5);
    EXPECT_FALSE(v.ventana.visible());
  });
  EXPECT_EQ(CodigoJuego, kJuegoTute);
  // The old game's file holds the funds of the hand's start; the general
  // file the new game.
  EXPECT_EQ(Lee(kFicheroGeneral).substr(0, 3), "\"51");
  CodigoJuego = kJuegoPoker;
  Fichas = {};
  LeeConfiguracionJuego();
  EXPECT_TRUE(PartidaEnCurso);
  // Póker's file gives back 100 for each seat, the funds at the start of the hand, and not the 60
  // and 40 split made during it.
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(ValorFichas(p), 100) << p;
  EXPECT_EQ(ValorFichas(0), 0);
  PartidaEnCurso = false;
  ManoEnCurso = false;
}

TEST_F(VentanaNormas, UnaBarajaCambiadaEnMitadDeLaManoEsperaALaSiguiente) {
  // A full deck; seat 1 holds a Color, seat 2 a Full, seat 3 an Escalera
  // from the As up.
  CartasEnBaraja = 1;
  ConfiguraBaraja();
  // Seat 0 is empty; each card is given as (suit, number).
  const int manos[4][5][2] = {{},
                              {{1, 2}, {1, 5}, {1, 9}, {1, 11}, {1, 13}},
                              {{2, 3}, {3, 3}, {4, 3}, {2, 8}, {3, 8}},
                              {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {1, 5}}};
  for (int p = 1; p <= 3; ++p) {
    NumCartas[p][1] = 5;
    for (int k = 1; k <= 5; ++k) {
      Cartas[p][1][k][kCampoPalo] = manos[p][k - 1][0];
      Cartas[p][1][k][kCampoNumero] = manos[p][k - 1][1];
    }
  }
  PartidaEnCurso = true;
  ManoEnCurso = true;
  const int color = JugColor;
  const int full = JugFull;
  AbreNormas([&](Normas& v) {
    // Five presses take the deck from 1 to 6.
    for (int i = 0; i < 5; ++i) PulsaSelector(v, kSelectorBaraja);
    Sal(v);
  });
  // The rule is stored at once; the hand keeps its deck to the showdown.
  EXPECT_EQ(CartasEnBaraja, 6);
  EXPECT_TRUE(HayBarajaPendiente());
  EXPECT_EQ(CartasEnBarajaEnUso(), 1);
  EXPECT_EQ(JugColor, color);
  EXPECT_EQ(JugFull, full);
  for (int p = 1; p <= 3; ++p) EvaluaJugada(p);
  EXPECT_EQ(MejorJugada[1], JugColor);
  EXPECT_EQ(MejorJugada[2], JugFull);
  EXPECT_EQ(MejorJugada[3], JugEscalera);
  // With the full deck still in use, the Full ranks above the Color.
  EXPECT_GT(HallaNroOrden(MejorJugada[2], 2), HallaNroOrden(MejorJugada[1], 1));
  // The next deal sets the new deck up first.
  ManoEnCurso = false;
  PreparaBarajaPendiente();
  EXPECT_FALSE(HayBarajaPendiente());
  EXPECT_EQ(CartasEnBarajaEnUso(), 6);
  // Once the new deck is set up, the Color and Full categories swap their values.
  EXPECT_EQ(JugColor, full);
  EXPECT_EQ(JugFull, color);
  PartidaEnCurso = false;
}

TEST_F(VentanaNormas, EnUnRepartoAManoLaBarajaCambiaEnSeguida) {
  CartasEnBaraja = 1;
  ConfiguraBaraja();
  ManoEnCurso = true;
  // During a manual deal a deck change is applied at once instead of being left pending.
  RepartoManual = true;
  AbreNormas([&](Normas& v) {
    PulsaSelector(v, kSelectorComodines);
    Sal(v);
  });
  EXPECT_FALSE(HayBarajaPendiente());
  EXPECT_EQ(NumComodines, 1);
  RepartoManual = false;
  ManoEnCurso = false;
}

}  // namespace
