// The bet panel: which buttons it shows in each betting state, with their
// captions and places, and what each button does when pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/Apostadora.h"
#include "betting/Apuestas.h"
#include "betting/RepartoFichas.h"
#include "platform/Ventana.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "tests/ApuestasPrueba.h"

namespace {

// Fixture for the bet panel; Turno leaves EsperandoUsuario set, so TearDown clears it before the
// base fixture's own TearDown runs.
class Apostadora_ : public prueba::ApuestasPrueba {
 protected:
  void TearDown() override {
    EsperandoUsuario = false;
    ApuestasPrueba::TearDown();
  }

  // Seat 4's betting turn with `fondos` in hand, the driver waiting; the
  // maximum is 995.
  static void Turno(int juego, int fondos) {
    // Póker's betting turn is set up in phase 3 and the banking games' in phase 2; the Póker tests
    // below write seat 4's round stake in Apuestas[4][1][3] to match.
    Juego(juego, juego == kJuegoPoker ? 3 : 2, fondos);
    // A maximum of 995 keeps the maximum-bet limit from rejecting any stake these tests place, the
    // largest being 87.
    ApuestaMaxima = 995;
    // The driver's wait is open and no move has been made yet; the panel's buttons only act inside
    // a wait, as the end of FinalizarPorDebajo... checks.
    EsperandoUsuario = true;
    JugadaUsuario = false;
  }

  // A press on a panel button where the user sees it.
  static void Pulsa(int boton) {
    const plataforma::Control& panel = mesa().Pic_Apostadora;
    const plataforma::Control& b = apostadora().boton(boton);
    // A hidden panel or button fails the test rather than sending a click where nothing answers
    // it; being an ASSERT in a helper, it only leaves this helper.
    ASSERT_TRUE(panel.visible() && b.visible()) << "botón " << boton;
    // The point is 20 right and 10 down inside the button, which is 109 by 24, offset by the
    // panel's own place on the table.
    const int x = panel.x() + b.x() + 20;
    const int y = panel.y() + b.y() + 10;
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Pulsar, x, y);
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Soltar, x, y);
  }

  // The buttons shown, top to bottom, as "caption@y".
  static std::vector<std::string> Vistos() {
    std::vector<std::string> vistos;
    // Buttons are visited from kBotonPasar to kBotonAnular; the expected lists show shown buttons
    // stacked 30 apart starting at y 65.
    for (int i = kBotonPasar; i <= kBotonAnular; ++i) {
      const plataforma::Control& b = apostadora().boton(i);
      if (!b.visible()) continue;
      // Every shown button is also checked for column 16 and size 109 x 24, so each case checks
      // the layout as well as the captions.
      EXPECT_EQ(b.x(), 16);
      EXPECT_EQ(b.ancho(), 109);
      EXPECT_EQ(b.alto(), 24);
      vistos.push_back(TextoBotonApuesta[i] + "@" + std::to_string(b.y()));
    }
    return vistos;
  }
};

TEST_F(Apostadora_, BotonesSegunElEstadoDeLaApuesta) {
  struct Caso {
    std::string nombre;
    int juego;
    int igualar;  // ApuestaAIgualar
    int ronda;    // the seat's stake this round, all of it placed this turn
    int fondos;   // funds left
    std::vector<std::string> botones;
  };
  // For example, "fondos justos" has 40 left against a call of 40, so the call button reads "Voy
  // con mi resto"; with 41 it keeps "Igualar a 40". With 10 already placed and 30 left, the 30
  // still needed equals the funds, giving "Voy con mi resto" again.
  const std::vector<Caso> casos = {
      {"nadie apostó", kJuegoPoker, 0, 0, 300, {"Me reservo@65"}},
      {"hay que igualar", kJuegoPoker, 40, 0, 300, {"No voy@65", "Igualar a 40@95"}},
      {"fondos justos", kJuegoPoker, 40, 0, 40, {"No voy@65", "Voy con mi resto@95"}},
      {"un poco más", kJuegoPoker, 40, 0, 41, {"No voy@65", "Igualar a 40@95"}},
      {"fichas puestas por debajo",
       kJuegoPoker,
       40,
       10,
       300,
       {"Igualar a 40@65", "Finalizar apuesta@95", "Anular apostado@125"}},
      {"fichas puestas cortas de fondos",
       kJuegoPoker,
       40,
       10,
       30,
       {"Voy con mi resto@65", "Finalizar apuesta@95", "Anular apostado@125"}},
      {"igualada con fichas",
       kJuegoPoker,
       40,
       40,
       300,
       {"Finalizar apuesta@65", "Anular apostado@95"}},
      {"subida", kJuegoPoker, 40, 70, 300, {"Finalizar apuesta@65", "Anular apostado@95"}},
      {"black jack sin fichas", kJuegoBlackJack, 0, 0, 300, {}},
      {"black jack con fichas",
       kJuegoBlackJack,
       0,
       25,
       300,
       {"Finalizar apuesta@65", "Anular apostado@95"}},
      {"siete y media con fichas",
       kJuegoSieteYMedia,
       0,
       5,
       300,
       {"Finalizar apuesta@65", "Anular apostado@95"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Turno(c.juego, c.fondos);
    ApuestaAIgualar = c.igualar;
    // The round stake goes both to the phase's stake and to ApuestaEnCurso, since the case says
    // all of it was placed in this turn.
    Apuestas[4][1][Fase] = c.ronda;
    ApuestaEnCurso = c.ronda;
    DibujaApostadora();
    EXPECT_EQ(Vistos(), c.botones);
    const plataforma::Control& panel = mesa().Pic_Apostadora;
    EXPECT_TRUE(panel.visible());
    // The panel sits 144 from the table's right edge and 158 above seat 4's lower zone, 141 by 157
    // in every case.
    EXPECT_EQ(panel.x(), AnchoMesa - 144);
    EXPECT_EQ(panel.y(), ZonaInf[4] - 158);
    EXPECT_EQ(panel.ancho(), 141);
    EXPECT_EQ(panel.alto(), 157);
    // The phase's box, and in Póker the hand's beside it; one centred box in
    // the banking games.
    const ControlesApostadora& a = apostadora();
    EXPECT_TRUE(a.Pic_APApoJugAct.visible());
    EXPECT_EQ(a.Pic_APApoJugAct.y(), 36);
    if (c.juego == kJuegoPoker) {
      EXPECT_EQ(a.Pic_APApoJugAct.x(), 16);
      EXPECT_TRUE(a.Pic_APApoJugAcu.visible());
      EXPECT_EQ(a.Pic_APApoJugAcu.x(), 72);
    } else {
      EXPECT_EQ(a.Pic_APApoJugAct.x(), 44);
      EXPECT_FALSE(a.Pic_APApoJugAcu.visible());
    }
  }
}

TEST_F(Apostadora_, CapturaDelPanel) {
  // The panel in the build folder, apostadora.png, in the middle of a call.
  Turno(kJuegoPoker, 300);
  Nombres[4] = "Margarita";
  ApuestaAIgualar = 40;
  // An ante of 5 and 10 placed this round, so the call to 40 is half done.
  Apuestas[4][1][2] = 5;
  Apuestas[4][1][3] = 10;
  ApuestaEnCurso = 10;
  DibujaApostadora();
  const plataforma::Superficie captura = mesa().ventana.captura();
  const plataforma::Control& panel = mesa().Pic_Apostadora;
  // The name in yellow on the panel's first lines, a button face below.
  bool amarillo = false;
  for (int y = panel.y() + 3; y < panel.y() + 20; ++y) {
    for (int x = panel.x(); x < panel.x() + 141; ++x) {
      // Only the colour bytes are compared; the mask drops the top byte of the pixel.
      amarillo |= (captura.pixel(x, y) & 0xFFFFFF) == plataforma::RGB(255, 255, 0);
    }
  }
  EXPECT_TRUE(amarillo);
  // With chips placed the first shown button is at (16, 65) in the panel, so a pixel just inside
  // it shows the button face.
  EXPECT_EQ(captura.pixel(panel.x() + 16 + 2, panel.y() + 65 + 2) & 0xFFFFFF,
            prueba::kFondoBotonMano);
  EXPECT_TRUE(captura.guarda(std::string(NAIPERAS_CARPETA_PROGRAMA) + "/../apostadora.png"));
}

TEST_F(Apostadora_, NoVoyYMeReservoTerminanElTurno) {
  struct Caso {
    int igualar;
    int enCurso;
  };
  // Caso{0, 0} is "Me reservo", which leaves the stake at 0; Caso{30, -1} is "No voy", which sets
  // ApuestaEnCurso to -1. Funds stay at 300 either way.
  for (const Caso& c : {Caso{0, 0}, Caso{30, -1}}) {
    SCOPED_TRACE(c.igualar);
    Turno(kJuegoPoker, 300);
    ApuestaAIgualar = c.igualar;
    DibujaApostadora();
    sonidos->tocados.clear();
    Pulsa(kBotonPasar);
    EXPECT_EQ(ApuestaEnCurso, c.enCurso);
    EXPECT_FALSE(EsperandoUsuario);
    EXPECT_TRUE(JugadaUsuario);
    EXPECT_EQ(sonidos->tocados.front(), (std::pair<int, bool>{SonidoPulsar, false}));
    EXPECT_EQ(ValorFichas(4), 300);
  }
}

TEST_F(Apostadora_, IgualarConFondosDejaElTurnoAbierto) {
  Turno(kJuegoPoker, 300);
  ApuestaAIgualar = 87;
  Apuestas[4][1][3] = 0;
  DibujaApostadora();
  Pulsa(kBotonIgualar);
  EXPECT_EQ(Apuestas[4][1][3], 87);
  // The 87 goes as 50, 20, 10, 5 and 2 (denominations 6 to 2, largest first), leaving 300 - 87 =
  // 213.
  EXPECT_EQ(FichasApostadas[4][1], (std::vector<int>{6, 5, 4, 3, 2}));
  EXPECT_EQ(ValorFichas(4), 213);
  EXPECT_TRUE(EsperandoUsuario);
  EXPECT_FALSE(JugadaUsuario);
  EXPECT_EQ(Vistos(), (std::vector<std::string>{"Finalizar apuesta@65", "Anular apostado@95"}));
}

TEST_F(Apostadora_, IgualarCortoDeFondosVaConSuRestoYTermina) {
  // Funds of 37 against a call of 100: the call button goes all in, the 37 ends up in the pot
  // (seat 0), the turn ends and no message is shown.
  Turno(kJuegoPoker, 37);
  ApuestaAIgualar = 100;
  DibujaApostadora();
  EXPECT_EQ(Vistos(), (std::vector<std::string>{"No voy@65", "Voy con mi resto@95"}));
  Pulsa(kBotonIgualar);
  EXPECT_EQ(Apuestas[4][1][3], 37);
  EXPECT_EQ(ValorFichas(4), 0);
  EXPECT_EQ(ValorFichas(0), 37);
  EXPECT_FALSE(EsperandoUsuario);
  EXPECT_TRUE(JugadaUsuario);
  EXPECT_TRUE(mensajes.empty());
}

TEST_F(Apostadora_, FinalizarPorDebajoDeLaApuestaAvisaYSigueEsperando) {
  Turno(kJuegoPoker, 300);
  ApuestaAIgualar = 60;
  // Denomination 5 is a 20, short of the 60 to match, so finishing is refused with a message.
  AnadeFichaApuesta(4, 5);
  DibujaApostadora();
  Pulsa(kBotonApostar);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].titulo, "Apuesta insuficiente");
  EXPECT_EQ(mensajes[0].texto,
            "Debe subir a un mínimo de 60 para poder igualar la máxima apuesta y seguir jugando "
            "la mano.");
  EXPECT_EQ(mensajes[0].lineas, 2);
  EXPECT_TRUE(EsperandoUsuario);
  EXPECT_FALSE(JugadaUsuario);
  EXPECT_EQ(Apuestas[4][1][3], 20);
  // Matched, it ends the turn; in the banking games it always does.
  AnadeFichaApuesta(4, 6);
  DibujaApostadora();
  Pulsa(kBotonApostar);
  EXPECT_EQ(mensajes.size(), 1u);
  EXPECT_FALSE(EsperandoUsuario);
  EXPECT_TRUE(JugadaUsuario);
  Turno(kJuegoBlackJack, 300);
  AnadeFichaApuesta(4, 1);
  DibujaApostadora();
  Pulsa(kBotonApostar);
  EXPECT_FALSE(EsperandoUsuario);
  // Outside a wait it does nothing.
  Turno(kJuegoSieteYMedia, 300);
  AnadeFichaApuesta(4, 1);
  DibujaApostadora();
  // The wait is closed after drawing, so the press is ignored and JugadaUsuario keeps the false
  // that Turno set.
  EsperandoUsuario = false;
  Pulsa(kBotonApostar);
  EXPECT_FALSE(JugadaUsuario);
}

TEST_F(Apostadora_, AnularDevuelveLasFichasYElPanelVuelveAlPrincipio) {
  for (int juego : {kJuegoPoker, kJuegoSieteYMedia}) {
    SCOPED_TRACE(juego);
    Turno(juego, 213);
    ApuestaAIgualar = juego == kJuegoPoker ? 30 : 0;
    const Tabla<int, 5, 7> antes = Fichas;
    // These chips are 20 + 1 + 5 + 5 + 2 + 10 = 43 out of 213; the undo must give back every pile
    // as in the snapshot.
    for (int k : {5, 1, 3, 3, 2, 4}) AnadeFichaApuesta(4, k);
    DibujaApostadora();
    Pulsa(kBotonAnular);
    EXPECT_EQ(Fichas, antes);
    EXPECT_EQ(ApuestaEnCurso, 0);
    EXPECT_EQ(Apuestas[4][1][Fase], 0);
    EXPECT_TRUE(FichasApostadas[4][1].empty());
    EXPECT_TRUE(EsperandoUsuario);
    EXPECT_EQ(Vistos(), juego == kJuegoPoker
                            ? (std::vector<std::string>{"No voy@65", "Igualar a 30@95"})
                            : std::vector<std::string>{});
  }
}

}  // namespace
