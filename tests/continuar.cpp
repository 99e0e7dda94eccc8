// The Continue button and the wait for the user; the hand buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MesaPrueba.h"
#include "platform/Bucle.h"
#include "platform/Ventana.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "tests/PuntaFlecha.h"

namespace {

using plataforma::Control;
using plataforma::Ventana;
using prueba::Tapete;

// Fixture for the Continue-button and hand-button tests. Each test starts with a game and a hand
// in progress and seat 4 in turn, and each case changes the table's globals before it calls the
// table code.
class Continuar_ : public prueba::MesaPrueba {
 protected:
  // The base setup runs first, and these flags are set after it, so every test starts from these
  // values.
  void SetUp() override {
    MesaPrueba::SetUp();
    PartidaEnCurso = true;
    ManoEnCurso = true;
    JugadorActual = 4;
  }

  // A press on a control as the user would make it, at its middle.
  static void Pulsa(Control& control) {
    int x = control.x() + control.ancho() / 2;
    int y = control.y() + control.alto() / 2;
    // The Continue button's x is taken relative to Pic_Botonera, so the point in the window adds
    // that panel's x. Only x is shifted; y is used as it is.
    if (&control == &mesa().Pic_BotContinuar) x += mesa().Pic_Botonera.x();
    // A press and then a release at the same point, as a click delivers them, so the control's
    // handlers see a whole click.
    mesa().ventana.simulaRaton(Ventana::TipoRaton::Pulsar, x, y);
    mesa().ventana.simulaRaton(Ventana::TipoRaton::Soltar, x, y);
  }

  // Rows of the Continue button that hold its yellow caption.
  static std::pair<int, int> FilasDelRotulo() {
    // Scans every pixel of the button's surface and keeps the first and last row holding pure
    // yellow. The result is {-1, -1} when no pixel matches.
    const auto& s = mesa().Pic_BotContinuar.superficie();
    int primera = -1;
    int ultima = -1;
    for (int y = 0; y < s.alto(); ++y) {
      for (int x = 0; x < s.ancho(); ++x) {
        // Only exact (255, 255, 0) counts, so blended edge pixels of the caption are ignored.
        if (s.pixel(x, y) != plataforma::RGB(255, 255, 0)) continue;
        if (primera < 0) primera = y;
        ultima = y;
      }
    }
    return {primera, ultima};
  }
};

TEST_F(Continuar_, RotulosSegunElJuegoLaFaseYElAsiento) {
  struct Caso {
    std::string nombre;
    int juego;
    int fase;
    bool manual;
    int series;
    bool marcada;
    bool manoEnCurso;
    TextoContinuar texto;
  };
  // Each case gives the game, phase, whether seat 4 is played by hand, its series count, whether
  // card 3 is marked, whether a hand is running, and the two expected caption lines. A hand played
  // by hand shows the name and "automático". Another seat's turn shows a verb and the name. With
  // no hand running the caption is "Continuar"; the last case expects two empty lines.
  const std::vector<Caso> casos = {
      {"sin mano", kJuegoTute, 4, true, 1, false, false, {"Continuar", ""}},
      {"póker, apuesta propia", kJuegoPoker, 3, true, 1, false, true, {"Ana", "automático"}},
      {"póker, apuesta ajena", kJuegoPoker, 5, false, 1, false, true, {"Apuesta", "Ana"}},
      {"póker, descarte ajeno", kJuegoPoker, 4, false, 1, false, true, {"Descarta", "Ana"}},
      {"póker, descarte propio sin marcar",
       kJuegoPoker,
       4,
       true,
       1,
       false,
       true,
       {"Ana", "automático"}},
      {"póker, descarte propio marcado",
       kJuegoPoker,
       4,
       true,
       1,
       true,
       true,
       {"Descartar", "elegidas"}},
      {"tute, propio", kJuegoTute, 2, true, 1, false, true, {"Ana", "automático"}},
      {"brisca, ajeno", kJuegoBrisca, 2, false, 1, false, true, {"Juega", "Ana"}},
      {"cinquillo, ajeno", kJuegoCinquillo, 2, false, 1, false, true, {"Juega", "Ana"}},
      {"black jack, apuesta ajena de dos series",
       kJuegoBlackJack,
       2,
       false,
       2,
       false,
       true,
       {"Apuesta", "Ana (2)"}},
      {"black jack, apuesta ajena", kJuegoBlackJack, 2, false, 1, false, true, {"Apuesta", "Ana"}},
      {"siete y media, juego ajeno de dos series",
       kJuegoSieteYMedia,
       4,
       false,
       3,
       false,
       true,
       {"Juega", "Ana (2)"}},
      {"siete y media, juego propio",
       kJuegoSieteYMedia,
       4,
       true,
       3,
       false,
       true,
       {"Ana", "automático"}},
      {"black jack, otra fase", kJuegoBlackJack, 5, true, 1, false, true, {"", ""}},
  };
  // The caption's series suffix comes from SerieActual and appears only when the seat holds more
  // than one series. For example, black jack with NumSeries 2 and siete y media with NumSeries 3
  // both expect "Ana (2)", while one series gives plain "Ana".
  Nombres[4] = "Ana";
  SerieActual = 2;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CodigoJuego = c.juego;
    Fase = c.fase;
    // 2 marks the seat as played by hand, 1 as played by the computer.
    ControlJuego[4] = c.manual ? 2 : 1;
    NumSeries[4] = c.series;
    ManoEnCurso = c.manoEnCurso;
    // 1 marks card 3 of series 1 and 2 clears the mark. Only the póker discard with a marked card
    // turns the caption into "Descartar" / "elegidas".
    Cartas[4][1][3][kCampoMarca] = c.marcada ? 1 : 2;
    const TextoContinuar texto = TextoBotonContinuar();
    EXPECT_EQ(texto.linea1, c.texto.linea1);
    EXPECT_EQ(texto.linea2, c.texto.linea2);
  }
}

TEST_F(Continuar_, BotonConUnaODosLineas) {
  Control& boton = mesa().Pic_BotContinuar;
  // One line, lower: from row 10.
  ManoEnCurso = false;
  // The argument picks the face: 1 leaves the released background at pixel (1,1) and 2 the pressed
  // one. Showing the button also sets EsperandoUsuario and the pointing-hand cursor.
  PreparaBotonContinuar(1);
  EXPECT_TRUE(boton.visible());
  EXPECT_TRUE(EsperandoUsuario);
  EXPECT_EQ(boton.nombreCursor(), "ManoIndice");
  EXPECT_GE(FilasDelRotulo().first, 10);
  EXPECT_EQ(boton.superficie().pixel(1, 1), prueba::kFondoContinuar);
  // Two lines from row 3; the pressed face.
  ManoEnCurso = true;
  // Tute with seat 4 played by hand gives the two-line caption "Ana" / "automático".
  CodigoJuego = kJuegoTute;
  ControlJuego[4] = 2;
  PreparaBotonContinuar(2);
  // The two-line caption starts between rows 3 and 9 and reaches at least row 18, while a one-line
  // caption starts at row 10 or lower.
  EXPECT_GE(FilasDelRotulo().first, 3);
  EXPECT_LT(FilasDelRotulo().first, 10);
  EXPECT_GE(FilasDelRotulo().second, 18);
  EXPECT_EQ(boton.superficie().pixel(1, 1), prueba::kFondoContinuarPulsado);
  // Hiding the button also ends the wait flag.
  OcultaBotonContinuar();
  EXPECT_FALSE(boton.visible());
  EXPECT_FALSE(EsperandoUsuario);
}

TEST_F(Continuar_, LaEsperaAcabaConElBotonContinuar) {
  JugadaUsuario = false;
  // The press is registered before the wait begins, because the test stays inside
  // EsperaJugadaUsuario until something ends it. Delay 0 lets it run as soon as the wait starts
  // processing events.
  plataforma::Programa(0, [] { Pulsa(mesa().Pic_BotContinuar); });
  // A wait ended by the button returns true, clears both flags, hides the button and plays
  // SonidoBoton once with false as its second member.
  EXPECT_TRUE(EsperaJugadaUsuario());
  EXPECT_FALSE(EsperandoUsuario);
  EXPECT_FALSE(JugadaUsuario);
  EXPECT_FALSE(mesa().Pic_BotContinuar.visible());
  ASSERT_EQ(sonidos->tocados.size(), 1u);
  EXPECT_EQ(sonidos->tocados[0], std::make_pair(SonidoBoton, false));
}

TEST_F(Continuar_, LaEsperaAcabaAlTerminarLaPartida) {
  plataforma::Programa(0, [] { PartidaEnCurso = false; });
  // Ending the game makes the wait return false.
  EXPECT_FALSE(EsperaJugadaUsuario());
  // The wait is left with the game over, whatever the button shows.
  EXPECT_TRUE(sonidos->tocados.empty());
}

TEST_F(Continuar_, ConPausaEntreJugadasElBotonQuedaPulsado) {
  // With a pause between moves, the wait still ends, but the button stays shown on its pressed
  // face and the options pop-up is closed.
  PausaEntreJugadas = true;
  mesa().Pic_SelOpciones.muestra();
  plataforma::Programa(0, [] { Pulsa(mesa().Pic_BotContinuar); });
  EXPECT_TRUE(EsperaJugadaUsuario());
  EXPECT_TRUE(mesa().Pic_BotContinuar.visible());
  EXPECT_EQ(mesa().Pic_BotContinuar.superficie().pixel(1, 1), prueba::kFondoContinuarPulsado);
  EXPECT_FALSE(mesa().Pic_SelOpciones.visible());
  // A press while nothing waits only closes the options pop-up.
  sonidos->tocados.clear();
  mesa().Pic_SelOpciones.muestra();
  // The handler is called directly with no wait running.
  Pic_BotContinuar_MouseDown();
  EXPECT_FALSE(mesa().Pic_SelOpciones.visible());
  EXPECT_TRUE(sonidos->tocados.empty());
  EXPECT_FALSE(EsperandoUsuario);
}

TEST_F(Continuar_, BotonesDeLaManoSegunLaJugada) {
  struct Caso {
    std::string nombre;
    std::function<void()> prepara;
    // The fields are, in order: carta, servido, anterior, siguiente, seguro, doblar. {} expects
    // every button hidden.
    BotonesManoVisibles botones;
  };
  // Baseline: black jack, seat 4 played by hand in phase 4, banker seat 2, three players, and one
  // series of two cards in play and on view. The cases below change one or two values from it.
  const auto blackJack = [] {
    CodigoJuego = kJuegoBlackJack;
    ControlJuego[4] = 2;
    Fase = 4;
    JugadorBanca = 2;
    JugadoresEnMano = 3;
    SerieActual = SerieEnJuego = 1;
    NumSeries[4] = 1;
    NumCartas[4][1] = 2;
    Cartas[4][1][1] = {0, 1, 5, 2, 2, 0};
    Cartas[4][1][2] = {0, 2, 9, 2, 2, 0};
  };
  const std::vector<Caso> casos = {
      {"black jack, jugando", blackJack, {true, true, false, false, false, false}},
      {"black jack, el ordenador juega el asiento",
       [&] {
         blackJack();
         // The seat is played by the computer, so no hand button is shown.
         ControlJuego[4] = 1;
       },
       {}},
      {"black jack, pasado",
       [&] {
         blackJack();
         // A seat that has gone over shows no buttons.
         SePaso[4][1] = true;
       },
       {}},
      {"black jack, apostando",
       [&] {
         blackJack();
         // Phase 2 is the betting phase; no hand button is shown there.
         Fase = 2;
       },
       {}},
      {"black jack, doblar",
       [&] {
         blackJack();
         DoblarPosible = true;
       },
       {true, true, false, false, false, true}},
      {"black jack, dos series con seguro: sin flechas",
       [&] {
         blackJack();
         // With two series and series 1 both in play and on view, neither arrow is shown, while
         // the insurance button is.
         NumSeries[4] = 2;
         SeguroPosible = true;
       },
       {true, true, false, false, true, false}},
      {"black jack, segunda de tres series",
       [&] {
         blackJack();
         NumSeries[4] = 3;
         // Series 2 of 3 in play and on view: both arrows are shown along with Carta and Servido.
         SerieActual = SerieEnJuego = 2;
         NumCartas[4][2] = 1;
         Cartas[4][2][1] = {0, 3, 4, 2, 2, 0};
       },
       {true, true, true, true, false, false}},
      {"black jack, mirando otra serie",
       [&] {
         blackJack();
         NumSeries[4] = 2;
         // The player is looking at series 2 while series 1 is in play. Only the previous arrow is
         // shown, and Carta and Servido stay hidden because the series on view is not the one in
         // play.
         SerieActual = 2;
       },
       {false, false, true, false, false, false}},
      {"black jack, un as que puede abrirse no pide carta",
       [&] {
         blackJack();
         NumSeries[4] = 2;
         Cartas[4][1][1][kCampoNumero] = 1;
         // Card 1's number field is set to 1 and splitting is allowed. Carta is then hidden while
         // Servido and the next arrow are shown.
         AbrirPosible = true;
       },
       {false, true, false, true, false, false}},
      {"siete y media, la banca sola",
       [&] {
         blackJack();
         CodigoJuego = kJuegoSieteYMedia;
         // Seat 4 is the banker and the only player in the hand, so nothing is shown.
         JugadorBanca = 4;
         JugadoresEnMano = 1;
       },
       {}},
      {"siete y media, sin doblar ni seguro",
       [&] {
         blackJack();
         CodigoJuego = kJuegoSieteYMedia;
         // Siete y media never shows doblar or seguro, even when both are allowed.
         DoblarPosible = SeguroPosible = true;
       },
       {true, true, false, false, false, false}},
      {"póker, descartes",
       [] {
         CodigoJuego = kJuegoPoker;
         ControlJuego[4] = 2;
         Fase = 4;
         EsperandoUsuario = true;
         NumCartas[4][1] = 5;
       },
       {false, true, false, false, false, false}},
      {"póker, una carta marcada",
       [] {
         CodigoJuego = kJuegoPoker;
         ControlJuego[4] = 2;
         Fase = 4;
         EsperandoUsuario = true;
         NumCartas[4][1] = 5;
         // Any marked card hides Servido during the discard, unless that card is the one being
         // dragged, as the next case shows.
         Cartas[4][1][2][kCampoMarca] = 1;
       },
       {}},
      {"póker, la marcada es la que se arrastra",
       [] {
         CodigoJuego = kJuegoPoker;
         ControlJuego[4] = 2;
         Fase = 4;
         EsperandoUsuario = true;
         NumCartas[4][1] = 5;
         Cartas[4][1][2][kCampoMarca] = 1;
         ArrastraCarta = true;
         PosicionOrigen = 2;
       },
       {false, true, false, false, false, false}},
      {"póker, el tutor calcula",
       [] {
         CodigoJuego = kJuegoPoker;
         ControlJuego[4] = 2;
         Fase = 4;
         EsperandoUsuario = true;
         // While the tutor computes, no button is shown.
         ModoTutor = true;
       },
       {}},
      {"tute",
       [] {
         CodigoJuego = kJuegoTute;
         ControlJuego[4] = 2;
         Fase = 4;
       },
       {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The globals persist from case to case, so every input a case may change is cleared before
    // its setup runs.
    Cartas = {};
    NumCartas = {};
    SePaso = {};
    DoblarPosible = SeguroPosible = AbrirPosible = ModoTutor = ArrastraCarta = false;
    EsperandoUsuario = false;
    c.prepara();
    const BotonesManoVisibles b = BotonesMano(4);
    EXPECT_EQ(b.carta, c.botones.carta);
    EXPECT_EQ(b.servido, c.botones.servido);
    EXPECT_EQ(b.anterior, c.botones.anterior);
    EXPECT_EQ(b.siguiente, c.botones.siguiente);
    EXPECT_EQ(b.seguro, c.botones.seguro);
    EXPECT_EQ(b.doblar, c.botones.doblar);
    // The redraw of the seat in turn shows exactly those buttons.
    DibujaMano(4);
    Mesa& m = mesa();
    EXPECT_EQ(m.Pic_BotSuperior[1].visible(), c.botones.carta);
    EXPECT_EQ(m.Pic_BotSuperior[2].visible(), c.botones.servido);
    EXPECT_EQ(m.Pic_BotLateral[1].visible(), c.botones.anterior);
    EXPECT_EQ(m.Pic_BotLateral[2].visible(), c.botones.siguiente);
    EXPECT_EQ(m.Pic_BotDobSeg.visible(), c.botones.seguro || c.botones.doblar);
  }
}

TEST_F(Continuar_, SitioDeLosBotonesDeLaMano) {
  // At 800 x 600: seat 1 x 0..160 y 175..424, seat 2 x 230..479 y 0..160,
  // seat 3 x 549..710 y 175..424, seat 4 x 230..479 y 438..599.
  struct Caso {
    std::string nombre;
    int juego;
    int jugador;
    int boton;
    SitioBotonMano sitio;
  };
  // The banker seat matters in banking games. The banker keeps póker's y of 146 on top, while
  // player seats move 38 pixels in: bottom 429 to 391, left 147 to 185, right 540 to 502. The
  // banker's Carta and Servido x (363, 238) are swapped against the bottom player's (238, 363).
  JugadorBanca = 2;
  const std::vector<Caso> casos = {
      // Póker: "Servido" centred, 230 + 70.5 to the even 300, 175 + 70.5 to 246.
      {"póker arriba", kJuegoPoker, 2, 2, {300, 146}},
      {"póker abajo", kJuegoPoker, 4, 2, {300, 429}},
      {"póker izquierda", kJuegoPoker, 1, 2, {147, 246}},
      {"póker derecha", kJuegoPoker, 3, 2, {540, 246}},
      // Banking games: a player's buttons 38 pixels nearer the centre.
      {"banca arriba, carta", kJuegoBlackJack, 2, 1, {363, 146}},
      {"banca arriba, servido", kJuegoBlackJack, 2, 2, {238, 146}},
      {"jugador abajo, carta", kJuegoBlackJack, 4, 1, {238, 391}},
      {"jugador abajo, servido", kJuegoBlackJack, 4, 2, {363, 391}},
      {"jugador izquierda, servido", kJuegoSieteYMedia, 1, 2, {185, 308}},
      {"jugador derecha, carta", kJuegoSieteYMedia, 3, 1, {502, 308}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CodigoJuego = c.juego;
    const SitioBotonMano s = SitioBotonCartaServido(c.jugador, c.boton);
    EXPECT_EQ(s.x, c.sitio.x);
    EXPECT_EQ(s.y, c.sitio.y);
  }
  // The previous-series arrow comes first in the direction the hand runs:
  // at the right end of the top strip, at the left end of the bottom one.
  EXPECT_EQ(SitioBotonLateral(2, 1).x, 479 - 24);
  // The arrows are 24 pixels square, so "479 - 24" puts the arrow's far edge on the strip's right
  // end.
  EXPECT_EQ(SitioBotonLateral(2, 2).x, 230);
  EXPECT_EQ(SitioBotonLateral(4, 1).x, 230);
  EXPECT_EQ(SitioBotonLateral(4, 2).x, 479 - 24);
  EXPECT_EQ(SitioBotonLateral(1, 1).y, 175);
  EXPECT_EQ(SitioBotonLateral(3, 1).y, 424 - 24);
  // The double/insurance button sits 16 pixels above the bottom seat's top edge, and 14 pixels
  // left of the right seat's left edge.
  EXPECT_EQ(SitioBotonDoblarSeguro(4).y, 438 - 16);
  EXPECT_EQ(SitioBotonDoblarSeguro(3).x, 549 - 14);
}

TEST_F(Continuar_, BotonesDibujadosEnSuSitio) {
  Mesa& m = mesa();
  CodigoJuego = kJuegoBlackJack;
  JugadorBanca = 2;
  // Horizontal: 109 x 24 at its place with the pointing hand; pressed face.
  DibujaBotonesCartaServido(4, 2, 1);
  Control& carta = m.Pic_BotSuperior[1];
  EXPECT_TRUE(carta.visible());
  EXPECT_EQ(carta.ancho(), 109);
  EXPECT_EQ(carta.alto(), 24);
  EXPECT_EQ(carta.x(), 238);
  EXPECT_EQ(carta.nombreCursor(), "ManoIndice");
  EXPECT_EQ(carta.superficie().pixel(2, 2), prueba::kFondoBotonManoPulsado);
  // Vertical for the side seats, released.
  DibujaBotonesCartaServido(1, 1, 2);
  Control& servido = m.Pic_BotSuperior[2];
  EXPECT_EQ(servido.ancho(), 24);
  EXPECT_EQ(servido.alto(), 109);
  EXPECT_EQ(servido.superficie().pixel(2, 2), prueba::kFondoBotonMano);
  // The short double button: 88 long.
  DibujaBotonesDoblarSeguro(3, 1, "Seguro");
  EXPECT_EQ(m.Pic_BotDobSeg.ancho(), 24);
  EXPECT_EQ(m.Pic_BotDobSeg.alto(), 88);
  EXPECT_EQ(m.Pic_BotDobSeg.x(), 535);
  // The arrows show the face that points along the strip.
  DibujaBotonLateral(4, 1, 1);
  EXPECT_EQ(m.Pic_BotLateral[1].superficie().pixel(5, 5),
            prueba::ColorFlecha(celdas::Rumbo::Izquierda, false));
  DibujaBotonLateral(1, 2, 2);
  EXPECT_EQ(m.Pic_BotLateral[2].superficie().pixel(5, 5),
            prueba::ColorFlecha(celdas::Rumbo::Abajo, true));
}

TEST_F(Continuar_, LosBotonesDeLaManoAnotanLaPeticion) {
  struct Caso {
    std::string nombre;
    std::function<void()> pulsa;
    // Points at the request flag that the case's press must set.
    bool* peticion;
  };
  const std::vector<Caso> casos = {
      {" Carta",
       [] {
         DibujaBotonesCartaServido(4, 1, 1);
         Pulsa(mesa().Pic_BotSuperior[1]);
       },
       &PideCarta},
      {"Servido",
       [] {
         DibujaBotonesCartaServido(4, 1, 2);
         Pulsa(mesa().Pic_BotSuperior[2]);
       },
       &PideServido},
      {"Doblar",
       [] {
         DibujaBotonesDoblarSeguro(4, 1, "Doblar");
         Pulsa(mesa().Pic_BotDobSeg);
       },
       &PideDoblar},
      {"Seguro",
       [] {
         // The loop clears SeguroPosible before each case, so this case has to set it inside its
         // own press.
         SeguroPosible = true;
         DibujaBotonesDoblarSeguro(4, 1, "Seguro");
         Pulsa(mesa().Pic_BotDobSeg);
       },
       &PideSeguro},
  };
  CodigoJuego = kJuegoBlackJack;
  JugadorBanca = 2;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PideCarta = PideServido = PideDoblar = PideSeguro = SeguroPosible = false;
    sonidos->tocados.clear();
    // The press runs inside the wait, so each case also proves that a hand button ends the wait.
    plataforma::Programa(0, c.pulsa);
    EXPECT_TRUE(EsperaJugadaUsuario());
    EXPECT_TRUE(*c.peticion);
    // The four bools add up as integers, so exactly one request may be set per press.
    EXPECT_EQ(PideCarta + PideServido + PideDoblar + PideSeguro, 1);
    EXPECT_EQ(sonidos->Cuantos(SonidoPulsar), 1);
    EXPECT_FALSE(EsperandoUsuario);
  }
}

TEST_F(Continuar_, FlechasDeLasSeries) {
  CodigoJuego = kJuegoBlackJack;
  JugadorBanca = 2;
  ControlJuego[4] = 2;
  Fase = 4;
  NumSeries[4] = 3;
  // Three series of one card each. Each card carries its series number in its second field, so the
  // card drawn shows which series is on view.
  for (int s = 1; s <= 3; ++s) {
    NumCartas[4][s] = 1;
    Cartas[4][s][1] = {0, s, 8, 2, 2, 0};
  }
  // Previous on series 1 changes nothing.
  SerieActual = SerieEnJuego = 1;
  // Previous from series 1 stays on series 1 and shows no label.
  Pic_BotLateral_MouseDown(1);
  EXPECT_EQ(SerieActual, 1);
  EXPECT_EQ(TextoMano[4][1], "");
  // Next from series 2 of 3 shows series 3 with its cyan label, blinked once.
  SerieActual = 2;
  sonidos->tocados.clear();
  // Next from series 2 of 3 moves to series 3. Its label is cyan, blinks once and is empty after
  // the blink, and SonidoPulsar plays once.
  Pic_BotLateral_MouseDown(2);
  EXPECT_EQ(SerieActual, 3);
  EXPECT_EQ(ColorTextoMano[4][3], kColorTextoCian);
  EXPECT_EQ(ParpadeoTextoMano[4][3], 1);
  EXPECT_EQ(TextoMano[4][3], "");  // gone after its blink
  EXPECT_EQ(sonidos->Cuantos(SonidoPulsar), 1);
  PosicionCarta(4, 1, 1);
  // The pixel at the centre of card 1 has the colour of the values 3 and 8 stored in series 3's
  // card, so the hand is redrawn with the series now on view.
  EXPECT_EQ(Tapete().pixel(CartaX + 50, CartaY + 30), prueba::ColorArriba(3, 8));
  // The arrows do not end the wait.
  EsperandoUsuario = true;
  // Previous from series 3 gives 2 while EsperandoUsuario stays true.
  Pic_BotLateral_MouseDown(1);
  EXPECT_EQ(SerieActual, 2);
  EXPECT_TRUE(EsperandoUsuario);
}

// With the real sprite sheet, each series arrow shows a whole arrow face
// pointing away from its sibling along the strip: the previous series
// against the way the seat's hand runs, the next one with it. Released and
// pressed alike.
TEST_F(Continuar_, LasFlechasDeSerieDeLaHojaRealApuntanALoLargoDeLaMano) {
  Mesa& m = mesa();
  // A copy of the synthetic sprite surface is kept so that it can be put back at the end, after
  // the real sheet is loaded over it.
  const plataforma::Superficie sintetica = m.Pic_BmpVario;
  ASSERT_TRUE(m.Pic_BmpVario.cargaRecurso("BmpVario"));
  using celdas::Rumbo;
  for (int p = 1; p <= 4; ++p) {
    // The way the hand runs: from its first card to its second.
    PosicionCarta(p, 1, 2);
    const int x1 = CartaX;
    const int y1 = CartaY;
    PosicionCarta(p, 2, 2);
    // The direction comes from card 1 to card 2 of a two-card hand. x is checked before y, so a
    // hand that moves in x is read as horizontal.
    const Rumbo corre = CartaX > x1   ? Rumbo::Derecha
                        : CartaX < x1 ? Rumbo::Izquierda
                        : CartaY > y1 ? Rumbo::Abajo
                                      : Rumbo::Arriba;
    const Rumbo contra = corre == Rumbo::Derecha     ? Rumbo::Izquierda
                         : corre == Rumbo::Izquierda ? Rumbo::Derecha
                         : corre == Rumbo::Abajo     ? Rumbo::Arriba
                                                     : Rumbo::Abajo;
    const SitioBotonMano anterior = SitioBotonLateral(p, 1);
    const SitioBotonMano siguiente = SitioBotonLateral(p, 2);
    for (int estado = 1; estado <= 2; ++estado) {
      SCOPED_TRACE("asiento " + std::to_string(p) + (estado == 2 ? " pulsada" : ""));
      DibujaBotonLateral(p, estado, 1);
      DibujaBotonLateral(p, estado, 2);
      const plataforma::Superficie& s1 = m.Pic_BotLateral[1].superficie();
      const plataforma::Superficie& s2 = m.Pic_BotLateral[2].superficie();
      // The previous arrow must point against the hand's direction and the next arrow with it, on
      // both faces.
      EXPECT_EQ(prueba::HaciaDondeApunta(s1, 0, 0, s1.ancho(), s1.alto()), contra);
      EXPECT_EQ(prueba::HaciaDondeApunta(s2, 0, 0, s2.ancho(), s2.alto()), corre);
      // Each at the end of the strip it points to.
      const int dx = siguiente.x - anterior.x;
      const int dy = siguiente.y - anterior.y;
      EXPECT_EQ(corre, dx > 0   ? Rumbo::Derecha
                       : dx < 0 ? Rumbo::Izquierda
                       : dy > 0 ? Rumbo::Abajo
                                : Rumbo::Arriba);
      // A whole face: its outermost ring in one colour.
      for (const plataforma::Superficie* s : {&s1, &s2}) {
        for (int i = 0; i < s->ancho(); ++i) {
          EXPECT_EQ(s->pixel(i, 0), s->pixel(0, 0)) << i;
          EXPECT_EQ(s->pixel(i, s->alto() - 1), s->pixel(0, 0)) << i;
          EXPECT_EQ(s->pixel(0, i), s->pixel(0, 0)) << i;
          EXPECT_EQ(s->pixel(s->ancho() - 1, i), s->pixel(0, 0)) << i;
        }
      }
    }
  }
  // The synthetic surface is restored so that later tests draw with it again.
  m.Pic_BmpVario = sintetica;
}

TEST_F(Continuar_, FlechasYPanelDeApuestasEnSieteYMedia) {
  CodigoJuego = kJuegoSieteYMedia;
  JugadorBanca = 2;
  // A betting round in siete y media, with series 1 in play and the betting panel open.
  RondaApuestas = true;
  NumSeries[4] = 2;
  SerieActual = SerieEnJuego = 1;
  Mesa& m = mesa();
  m.Pic_Apostadora.muestra();
  // Showing series 2 hides the betting panel, and going back to series 1 shows it again.
  Pic_BotLateral_MouseDown(2);
  EXPECT_FALSE(m.Pic_Apostadora.visible());
  Pic_BotLateral_MouseDown(1);
  EXPECT_TRUE(m.Pic_Apostadora.visible());
}

}  // namespace
