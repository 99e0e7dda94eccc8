// The seats window: its panels per game, the refused selectors, the active
// seats settled on closing, the questions of hidden cards played by hand,
// names, knobs, check boxes, direction, help and the close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Punteros.h"
#include "platform/Superficie.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Botonera.h"
#include "tests/AjustesPrueba.h"

namespace {

// Test fixture for the seats window. Each test starts from the same baseline set here: Poker, no
// game or hand in progress, and all four seats at level 50 and character 2.
class VentanaPersonal : public prueba::AjustesPrueba {
 protected:
  void SetUp() override {
    // The base setup runs first, so these values override whatever it leaves in the shared
    // globals.
    AjustesPrueba::SetUp();
    CodigoJuego = kJuegoPoker;
    PartidaEnCurso = false;
    ManoEnCurso = false;
    NumeroMano = 0;
    ModalidadJuego = 1;
    SentidoJuego = 1;
    PasoSentido = 1;
    VentanaInformacion = 1;
    // Seats are numbered 1 to 4 in these arrays, so index 0 is not touched.
    for (int p = 1; p <= 4; ++p) {
      NivelJuego[p] = 50;
      CaracterJugador[p] = 2;
    }
  }

  // Closes the window with its exit button.
  static void Sal(Personal& v) { Pulsa(v, v.Pic_BotSalir, 25, 25); }

  // Which of a seat's widgets show: Estado, Control, Cartas, level, Carácter.
  static std::string Panel(Personal& v, int p) {
    // Builds one letter per widget, or a dash when the widget is hidden. For example, "E-----"
    // means only the Estado selector shows.
    std::string s;
    s += v.Pic_Selector[kSelectorEstado + p].visible() ? "E" : "-";
    s += v.Pic_Selector[kSelectorControl + p].visible() ? "C" : "-";
    s += v.Pic_Selector[kSelectorCartas + p].visible() ? "V" : "-";
    s += v.Pic_Potenciometro[kPotenciometroNivel + p].visible() ? "N" : "-";
    s += v.Pic_Selector[kSelectorCaracter + p].visible() ? "K" : "-";
    // Unlike the other five letters, the name letter depends on the text box being enabled, not
    // visible.
    s += v.Txt_Nombre(p).habilitada() ? "n" : "-";
    return s;
  }
};

// Each case opens the window for one game, with at most one seat switched off, and compares all
// four panels. Black Jack hides everything but Estado for seat 2. A switched-off Tute seat keeps
// Estado and an enabled name box. The window size and a few fixed widget positions are checked in
// every case.
TEST_F(VentanaPersonal, LosPanelesMuestranLoQueCadaAsientoPuedeCambiar) {
  struct Caso {
    int juego;
    int inactivo;  // seat switched off, 0 none
    std::string paneles;
  };
  const Caso casos[] = {
      {kJuegoPoker, 0, "ECVNKn ECVNKn ECVNKn ECVNKn"},
      {kJuegoBlackJack, 0, "ECVNKn E----- ECVNKn ECVNKn"},
      {kJuegoTute, 3, "ECVNKn ECVNKn E----n ECVNKn"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.juego);
    CodigoJuego = c.juego;
    // Status 2 marks the switched-off seat and 1 marks every other seat.
    for (int p = 1; p <= 4; ++p) EstadoJugador[p] = p == c.inactivo ? 2 : 1;
    AbrePersonal([&](Personal& v) {
      std::string paneles;
      for (int p = 1; p <= 4; ++p) paneles += (p > 1 ? " " : "") + Panel(v, p);
      EXPECT_EQ(paneles, c.paneles);
      EXPECT_EQ(v.ventana.ancho(), 779);
      EXPECT_EQ(v.ventana.alto(), 470);
      // Seat 4's panel and its widgets in place.
      EXPECT_EQ(v.Pic_Selector[14].x(), 235 + 157);
      EXPECT_EQ(v.Pic_Selector[14].y(), 311 + 5);
      EXPECT_EQ(v.Pic_Potenciometro[14].x(), 235 + 16);
      EXPECT_EQ(v.Pic_Potenciometro[14].y(), 311 + 95);
      EXPECT_EQ(v.Pic_Selector[kSelectorSentido].x(), 29);
      EXPECT_EQ(v.Pic_Buleano[kBuleanoSonido].x(), 603);
      EXPECT_EQ(v.Pic_BotSalir.x(), 705);
      Sal(v);
    });
  }
}

// Pressing a selector the game does not allow must show one "Selector desactivado" notice of three
// lines. It must play no press sound, leave the watched values as they were, and not ask for a
// restart.
TEST_F(VentanaPersonal, SelectoresQueNoSePuedenCambiar) {
  struct Caso {
    int juego;
    int selector;
    std::string texto;  // the start of the refusal
  };
  const Caso casos[] = {
      {kJuegoBlackJack, kSelectorEstado + 2, "En  el  juego  del  Black Jack  este  es"},
      {kJuegoBlackJack, kSelectorCartas + 1, "En  el  juego  del  Black  Jack  las  cartas"},
      {kJuegoCinquillo, kSelectorEstado + 3, "El juego del Cinquillo se juega con cuatro"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.selector);
    CodigoJuego = c.juego;
    // Notices are cleared per case, so the expected count of one covers only this press.
    avisos.clear();
    // The snapshot holds exactly the values the three cases try to change.
    const auto antes = std::vector<int>{EstadoJugador[2], EstadoJugador[3], VisibilidadCartas[1]};
    AbrePersonal([&](Personal& v) {
      // Sounds played while opening the window are cleared so that only the refused press is
      // counted.
      sonidos->tocados.clear();
      PulsaSelector(v, c.selector);
      EXPECT_EQ(sonidos->Cuantos(SonidoPulsar), 0);
      Sal(v);
    });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].titulo, "Selector desactivado");
    // rfind with position 0 checks only that the text starts with the expected text; the doubled
    // blanks are part of the message.
    EXPECT_EQ(avisos[0].texto.rfind(c.texto, 0), 0u) << avisos[0].texto;
    EXPECT_EQ(avisos[0].lineas, 3);
    EXPECT_EQ((std::vector<int>{EstadoJugador[2], EstadoJugador[3], VisibilidadCartas[1]}), antes);
    EXPECT_FALSE(ReiniciarPartida);
  }
}

// The change to seat 3 is applied only on exit. One press switches it off and two presses bring it
// back, so nothing restarts. Once the game is past its first hand, the "Jugadores Activados"
// question is asked. Only Sí then restarts: three players, seat 3's cards emptied, and the pair
// mode dropped back to 1.
TEST_F(VentanaPersonal, LosJugadoresActivadosSeDecidenAlSalir) {
  struct Caso {
    std::string nombre;
    bool partida;
    int mano;
    int pulsaciones;  // presses of seat 3's Estado
    BotonMensaje respuesta;
    bool pregunta;
    bool reinicia;
    int estado3;
  };
  const Caso casos[] = {
      {"sin partida", false, 0, 1, BotonMensaje::No, false, true, 2},
      {"dos veces", false, 0, 2, BotonMensaje::No, false, false, 1},
      {"primera mano", true, 1, 1, BotonMensaje::No, false, true, 2},
      {"segunda mano, No", true, 2, 1, BotonMensaje::No, true, false, 1},
      {"segunda mano, Sí", true, 2, 1, BotonMensaje::Si, true, true, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Everything a previous case may have changed is reset, so each case starts from four active
    // players in mode 2.
    for (int p = 1; p <= 4; ++p) EstadoJugador[p] = 1;
    NumJugadores = 4;
    ModalidadJuego = 2;
    PartidaEnCurso = c.partida;
    NumeroMano = c.mano;
    NumCartas[3][1] = 5;
    ReiniciarPartida = false;
    // This answer is only used in the cases where the question is asked.
    respuestas["Jugadores Activados"] = c.respuesta;
    avisos.clear();
    AbrePersonal([&](Personal& v) {
      for (int i = 0; i < c.pulsaciones; ++i) PulsaSelector(v, kSelectorEstado + 3);
      Sal(v);
    });
    EXPECT_EQ(avisos.size(), c.pregunta ? 1u : 0u);
    if (c.pregunta) {
      EXPECT_EQ(avisos[0].lineas, 6);
    }
    EXPECT_EQ(ReiniciarPartida, c.reinicia);
    EXPECT_EQ(EstadoJugador[3], c.estado3);
    EXPECT_EQ(NumJugadores, c.reinicia ? 3 : 4);
    EXPECT_EQ(NumCartas[3][1], c.reinicia ? 0 : 5);
    // Pairs need four players.
    EXPECT_EQ(ModalidadJuego, c.reinicia ? 1 : 2);
  }
  // The last case leaves a game marked as running, so it is cleared before the test ends.
  PartidaEnCurso = false;
}

// With seats 3 and 4 off, switching seat 2 off leaves one player. Exit is then refused with a
// "Número de Jugadores" notice, and the window stays open with the default pointer on the table.
TEST_F(VentanaPersonal, ConMenosDeDosJugadoresLaVentanaSigueAbierta) {
  for (int p = 1; p <= 4; ++p) EstadoJugador[p] = p <= 2 ? 1 : 2;
  AbrePersonal([&](Personal& v) {
    PulsaSelector(v, kSelectorEstado + 2);
    Sal(v);
    EXPECT_TRUE(v.ventana.visible());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].titulo, "Número de Jugadores");
    EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroDefecto);
    // Put right, the window closes.
    PulsaSelector(v, kSelectorEstado + 2);
    Sal(v);
    EXPECT_FALSE(v.ventana.visible());
  });
  // Seat 2 ends as it began, so no restart is requested.
  EXPECT_FALSE(ReiniciarPartida);
}

// Changing seat 4's cards or control while the other setting disagrees asks "Selecciones
// incompatibles". Sí moves both settings together, from 2,2 to 1,1 or from 1,1 to 2,2. No leaves
// both unchanged. Only the move to manual play (2,2) starts card selection.
TEST_F(VentanaPersonal, CartasOcultasYControlManualNoVanJuntos) {
  struct Caso {
    std::string nombre;
    int cartas;   // before
    int control;  // before
    int selector;
    BotonMensaje respuesta;
    int cartasDespues;
    int controlDespues;
    bool eligiendo;
  };
  const Caso casos[] = {
      {"Ocultas, Sí", 2, 2, kSelectorCartas + 4, BotonMensaje::Si, 1, 1, false},
      {"Ocultas, No", 2, 2, kSelectorCartas + 4, BotonMensaje::No, 2, 2, false},
      {"Manual, Sí", 1, 1, kSelectorControl + 4, BotonMensaje::Si, 2, 2, true},
      {"Manual, No", 1, 1, kSelectorControl + 4, BotonMensaje::No, 1, 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VisibilidadCartas[4] = c.cartas;
    ControlJuego[4] = c.control;
    EligiendoCartas = false;
    // Two cards whose face field starts equal to the card setting, so the later check shows the
    // faces following the new setting.
    NumCartas[4][1] = 2;
    Cartas[4][1][1][kCampoPalo] = 1;
    Cartas[4][1][2][kCampoPalo] = 2;
    Cartas[4][1][1][kCampoCara] = Cartas[4][1][2][kCampoCara] = c.cartas;
    respuestas["Selecciones incompatibles"] = c.respuesta;
    avisos.clear();
    AbrePersonal([&](Personal& v) {
      PulsaSelector(v, c.selector);
      Sal(v);
    });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].lineas, 5);
    EXPECT_EQ(VisibilidadCartas[4], c.cartasDespues);
    EXPECT_EQ(ControlJuego[4], c.controlDespues);
    EXPECT_EQ(EligiendoCartas, c.eligiendo);
    // The cards face as the setting says.
    EXPECT_EQ(Cartas[4][1][1][kCampoCara], c.cartasDespues);
    EXPECT_EQ(Cartas[4][1][2][kCampoCara], c.cartasDespues);
  }
}

// In Siete y Media, turning seat 1's cards from 2 to 1 turns face down only the card with
// kCampoTapada set. The second card stays face up.
TEST_F(VentanaPersonal, EnSieteYMediaOcultasSoloTapaLaCartaCubierta) {
  CodigoJuego = kJuegoSieteYMedia;
  VisibilidadCartas[1] = 2;
  NumCartas[1][1] = 2;
  Cartas[1][1][1][kCampoPalo] = 1;
  Cartas[1][1][1][kCampoCara] = kCaraVista;
  Cartas[1][1][1][kCampoTapada] = 1;
  Cartas[1][1][2][kCampoPalo] = 2;
  Cartas[1][1][2][kCampoCara] = kCaraVista;
  AbrePersonal([&](Personal& v) {
    PulsaSelector(v, kSelectorCartas + 1);
    Sal(v);
  });
  EXPECT_EQ(VisibilidadCartas[1], 1);
  EXPECT_EQ(Cartas[1][1][1][kCampoCara], kCaraDorso);
  EXPECT_EQ(Cartas[1][1][2][kCampoCara], kCaraVista);
}

// CapitalizaNombre drops leading blanks, capitalises the first letter of each word (accented
// letters too) and lowers the rest. It keeps inner double blanks and returns an empty string for
// empty input. Typing into a name box applies it as the user types and stores the result in
// Nombres.
TEST_F(VentanaPersonal, LosNombresSeEscribenComoNombres) {
  struct Caso {
    std::string escrito;
    std::string nombre;
  };
  for (const Caso& c : {Caso{"  jUAN pe", "Juan Pe"}, Caso{"áNGEL", "Ángel"},
                        Caso{"ana  maría", "Ana  María"}, Caso{"", ""}}) {
    EXPECT_EQ(CapitalizaNombre(c.escrito), c.nombre) << c.escrito;
  }
  AbrePersonal([&](Personal& v) {
    plataforma::CajaTexto& caja = v.Txt_Nombre(4);
    caja.ponTexto("");
    caja.enfoca();
    caja.escribe("  jUAN pe");
    EXPECT_EQ(caja.texto(), "Juan Pe");
    EXPECT_EQ(Nombres[4], "Juan Pe");
    // The caret stays where the typing left it.
    caja.ponPosicionCursor(1);
    caja.escribe("X");
    EXPECT_EQ(caja.texto(), "Jxuan Pe");
    EXPECT_EQ(caja.posicionCursor(), 2);
    // Nine characters at most: the tenth is refused.
    caja.ponPosicionCursor(8);
    caja.escribe("dz");
    EXPECT_EQ(caja.texto(), "Jxuan Ped");
    // The trailing blank set here is what the trim on closing removes.
    caja.ponTexto("Eva ");
    Sal(v);
  });
  // Closing keeps no blanks at the ends.
  EXPECT_EQ(Nombres[4], "Eva");
}

// Dragging the level knob from x 104 to 108 raises 90 to 94, one unit per pixel. Moving to 130
// would give 116, which stops at 100 and ends the drag, so moving back to 60 changes nothing.
TEST_F(VentanaPersonal, ElMandoSeArrastraHastaCienYSuelta) {
  NivelJuego[1] = 90;
  AbrePersonal([&](Personal& v) {
    plataforma::Control& nivel = v.Pic_Potenciometro[kPotenciometroNivel + 1];
    // Over the knob (x 98..110) the pointer offers it.
    Mueve(v, nivel, 104, 25, 0);
    EXPECT_EQ(nivel.puntero(), plataforma::kPunteroPropio);
    EXPECT_EQ(nivel.nombreCursor(), "Ordenar");
    // Pressing over the knob switches the pointer to horizontal arrows for the drag.
    v.ventana.simulaRaton(TipoRaton::Pulsar, nivel.x() + 104, nivel.y() + 25);
    EXPECT_EQ(nivel.puntero(), plataforma::kPunteroFlechasHorizontales);
    Mueve(v, nivel, 108, 25, plataforma::kBotonIzquierdo);
    EXPECT_EQ(NivelJuego[1], 94);
    // Past 100 the knob stops; the pointer has left it, the drag is over.
    Mueve(v, nivel, 130, 25, plataforma::kBotonIzquierdo);
    EXPECT_EQ(NivelJuego[1], 100);
    EXPECT_EQ(nivel.puntero(), plataforma::kPunteroDefecto);
    Mueve(v, nivel, 60, 25, plataforma::kBotonIzquierdo);
    EXPECT_EQ(NivelJuego[1], 100);
    v.ventana.simulaRaton(TipoRaton::Soltar, nivel.x() + 60, nivel.y() + 25);
    // The knob drawn at 100, as a fresh drawing.
    const auto pixeles = nivel.superficie().pixeles();
    DibujaPotenciometro(v, kPotenciometroNivel + 1, 100, " Nivel de Juego  ");
    EXPECT_EQ(nivel.superficie().pixeles(), pixeles);
    // The speed the same way, down to 0.
    VelocidadJuego = 5;
    DibujaPotenciometro(v, kPotenciometroVelocidad, 5, " Velocidad de juego  ");
    const plataforma::Control& velocidad = v.Pic_Potenciometro[kPotenciometroVelocidad];
    Mueve(v, velocidad, 19, 20, 0);
    v.ventana.simulaRaton(TipoRaton::Pulsar, velocidad.x() + 19, velocidad.y() + 20);
    // Moving 15 pixels left from a speed of 5 would go below zero, so the speed stops at 0.
    Mueve(v, velocidad, 4, 20, plataforma::kBotonIzquierdo);
    EXPECT_EQ(VelocidadJuego, 0);
    v.ventana.simulaRaton(TipoRaton::Soltar, velocidad.x() + 4, velocidad.y() + 20);
    Sal(v);
  });
}

// The sound list holds pairs of a sound id and a flag. Turning Sonido off and on again must leave
// exactly one entry.
TEST_F(VentanaPersonal, LasCasillasSuenanAntesDeCambiar) {
  Sonido = true;
  PausaEntreJugadas = false;
  AbrePersonal([&](Personal& v) {
    sonidos->tocados.clear();
    Pulsa(v, v.Pic_Buleano[kBuleanoSonido], 5, 5);
    EXPECT_FALSE(Sonido);
    Pulsa(v, v.Pic_Buleano[kBuleanoSonido], 5, 5);
    EXPECT_TRUE(Sonido);
    // Switching off still clicks, switching on is silent.
    EXPECT_EQ(sonidos->tocados, (std::vector<std::pair<int, bool>>{{SonidoCaidaCarta, true}}));
    // The pause box turns PausaEntreJugadas from false to true with one press.
    Pulsa(v, v.Pic_Buleano[kBuleanoPausa], 5, 5);
    EXPECT_TRUE(PausaEntreJugadas);
    Sal(v);
  });
}

// The direction picture is drawn at (328, 172), and "DireInve" holds two 123-pixel-high pictures
// stacked vertically. At the start the window matches the upper picture. After one press, nine
// sampled points match the lower picture, SentidoJuego becomes 2 and PasoSentido becomes -1.
TEST_F(VentanaPersonal, ElSentidoCambiaElPasoYElDibujo) {
  plataforma::Superficie dibujos;
  ASSERT_TRUE(dibujos.cargaRecurso("DireInve"));
  AbrePersonal([&](Personal& v) {
    const plataforma::Superficie& s = v.ventana.superficie();
    EXPECT_EQ(s.pixel(328 + 60, 172 + 60), dibujos.pixel(60, 60));
    PulsaSelector(v, kSelectorSentido);
    EXPECT_EQ(SentidoJuego, 2);
    EXPECT_EQ(PasoSentido, -1);
    for (int y : {0, 40, 122}) {
      for (int x : {0, 61, 122}) EXPECT_EQ(s.pixel(328 + x, 172 + y), dibujos.pixel(x, 123 + y));
    }
    PulsaSelector(v, kSelectorSentido);
    EXPECT_EQ(PasoSentido, 1);
    PulsaSelector(v, kSelectorInformacion);
    EXPECT_EQ(VentanaInformacion, 2);
    // Seat 2's character goes 2, 3, then back to 1.
    PulsaSelector(v, kSelectorCaracter + 2);
    EXPECT_EQ(CaracterJugador[2], 3);
    PulsaSelector(v, kSelectorCaracter + 2);
    EXPECT_EQ(CaracterJugador[2], 1);
    // A press outside the button does nothing.
    Pulsa(v, v.Pic_Selector[kSelectorCaracter + 2], 60, 20);
    EXPECT_EQ(CaracterJugador[2], 1);
    Sal(v);
  });
}

// The help button plays SonidoBoton with the flag false and opens topic 2141. Seat 1 is then
// switched off with no game running, so closing the window settles the change without any
// question.
TEST_F(VentanaPersonal, AyudaYCierreDeLaVentana) {
  AbrePersonal([&](Personal& v) {
    sonidos->tocados.clear();
    Pulsa(v, v.Pic_BotAyuda, 25, 25);
    EXPECT_EQ(temas, std::vector<int>{2141});
    EXPECT_EQ(sonidos->tocados, (std::vector<std::pair<int, bool>>{{SonidoBoton, false}}));
    PulsaSelector(v, kSelectorEstado + 1);
    // The close box is the exit button: the change is settled.
    v.ventana.simulaPeticionCierre();
  });
  EXPECT_TRUE(ReiniciarPartida);
  EXPECT_EQ(EstadoJugador[1], 2);
}

// The tutor button's action is made empty, and seat 3 is made the current seat with control 2.
// After closing, the button offers its own pointer only when a hand is in progress. SerieActual is
// set from SerieEnJuego in both cases.
TEST_F(VentanaPersonal, ElTutorSeOfreceAlCerrarSoloConUnaManoEnJuego) {
  PonAccionBoton(kBotonTutor, [] {});
  ControlJuego[3] = 2;
  JugadorActual = 3;
  for (bool mano : {false, true}) {
    SCOPED_TRACE(mano);
    // The button is disabled before each case, so a pointer left by the previous case cannot
    // count.
    DesactivaBoton(kBotonTutor);
    PartidaEnCurso = mano;
    ManoEnCurso = mano;
    NumeroMano = 1;
    SerieEnJuego = 1;
    AbrePersonal([&](Personal& v) { Sal(v); });
    EXPECT_EQ(mesa().Pic_Boton[kBotonTutor].puntero() == plataforma::kPunteroPropio, mano);
    EXPECT_EQ(SerieActual, SerieEnJuego);
  }
  // Leaves no game or hand marked as running after the test.
  PartidaEnCurso = false;
  ManoEnCurso = false;
}

}  // namespace
