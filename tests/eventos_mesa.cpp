// The table's own input: the cursor the pointer shows, what a click does
// with it, the right click and the keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MesaEntrada.h"
#include "state/Baraja.h"
#include "state/Dinero.h"
#include "table/Botonera.h"
#include "table/Continuar.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Opciones.h"
#include "table/Reparto.h"

namespace {

using prueba::MesaEntrada;

// An empty fixture: each test works through MesaEntrada's helpers and recorders as used below,
// such as Prepara, Mueve, Clic, Pulsa, Suelta, Tecla, EnCarta, CursorEn, llamadas, avisos and
// sonidos.
class EventosMesa_ : public MesaEntrada {};

// A chip pile of the user: its top-left corner with the lean, and its size.
struct Pila {
  int x;
  int y;
  int ancho;
  int alto;
};
// The box grows by the chip's lean. A lean left or up moves the corner by that much, and a lean
// either way widens the box by its size. For example, dx = -4 and dy = 6 give the corner (XFichas
// - 4, YFichas) and a size of 37 x 39.
Pila PilaDe(int p, int k) {
  const int dx = DesplazamientoFichaX(p, Fichas[p][k]);
  const int dy = DesplazamientoFichaY(p, Fichas[p][k]);
  return {XFichas[p][k] + std::min(dx, 0), YFichas[p][k] + std::min(dy, 0), 33 + std::abs(dx),
          33 + std::abs(dy)};
}

// Each case runs on a freshly prepared 800 x 600 table with a dealt hand, then applies its own
// changes. The expected cursor must come both from CursorEn at the point and from the name of
// CursorActual after the move.
TEST_F(EventosMesa_, CursorSegunElJuegoElEstadoYElPunto) {
  struct Caso {
    std::string nombre;
    std::function<void()> prepara;
    std::function<Punto()> punto;
    std::string cursor;
  };
  // Returns a function rather than a point, so EnCarta is worked out only after Prepara and the
  // case's changes have set the seats' geometry.
  const auto carta = [](int p, int k) { return [p, k] { return EnCarta(p, k); }; };
  const std::vector<Caso> casos = {
      {"póker, carta propia", [] {}, carta(4, 2), "ManoVerde"},
      {"póker, carta de otro", [] {}, carta(2, 2), ""},
      {"póker, turno de la máquina", [] { ControlJuego[4] = 1; }, carta(4, 2), ""},
      {"tute obligado, fuera de la lista",
       [] {
         CodigoJuego = kJuegoTute;
         ObligacionesActivas = true;
         SaleBaza = 1;
         NumOrdenEleccion = 1;
         OrdenEleccion[1][2] = 3;
       },
       carta(4, 2), "ManoRoja"},
      {"tute obligado, en la lista",
       [] {
         CodigoJuego = kJuegoTute;
         ObligacionesActivas = true;
         SaleBaza = 1;
         NumOrdenEleccion = 1;
         OrdenEleccion[1][2] = 3;
       },
       carta(4, 3), "ManoVerde"},
      {"tute obligado pero sale el usuario",
       [] {
         CodigoJuego = kJuegoTute;
         ObligacionesActivas = true;
         SaleBaza = 4;
       },
       carta(4, 2), "ManoVerde"},
      {"cinquillo sin jugables", [] { CodigoJuego = kJuegoCinquillo; }, carta(4, 1), "ManoRoja"},
      {"siete y media, carta tapada",
       [] {
         CodigoJuego = kJuegoSieteYMedia;
         Cartas[4][1][1][kCampoTapada] = 1;
       },
       carta(4, 1), "Voltear"},
      {"siete y media, se puede abrir",
       [] {
         CodigoJuego = kJuegoSieteYMedia;
         Cartas[4][1][1][kCampoTapada] = 1;
         AbrirPosible = true;
       },
       carta(4, 1), "Abrirse"},
      {"siete y media, cambio del cuatro en la apuesta",
       [] {
         CodigoJuego = kJuegoSieteYMedia;
         RondaApuestas = true;
         CambioCuatroPosible = true;
       },
       carta(4, 1), "Cambiar"},
      {"black jack, carta descubierta", [] { CodigoJuego = kJuegoBlackJack; }, carta(4, 1), ""},
      {"tute, cambio del siete sobre la muestra",
       [] {
         CodigoJuego = kJuegoTute;
         NumeroCambio = 7;
       },
       [] {
         // This point and the one in the next case bound the cursor for the Siete change: the
         // first gives "Cambiar" and the second gives none.
         return Punto{MazoX - 18, MazoY + 141};
       },
       "Cambiar"},
      {"tute, cambio del siete fuera de la muestra",
       [] {
         CodigoJuego = kJuegoTute;
         NumeroCambio = 7;
       },
       [] {
         return Punto{MazoX - 19, MazoY + 5};
       },
       ""},
      {"apuesta, dentro de la pila",
       [] {
         RondaApuestas = true;
         Fichas[4][2] = 9;
       },
       [] {
         // One pixel in from the corner counts as inside the pile.
         return Punto{PilaDe(4, 2).x + 1, PilaDe(4, 2).y + 1};
       },
       "ManoIndice"},
      {"apuesta, último punto dentro",
       [] {
         RondaApuestas = true;
         Fichas[4][2] = 9;
       },
       [] {
         const Pila p = PilaDe(4, 2);
         // The last pixel before the far corner is still inside.
         return Punto{p.x + p.ancho - 1, p.y + p.alto - 1};
       },
       "ManoIndice"},
      {"apuesta, borde izquierdo",
       [] {
         RondaApuestas = true;
         Fichas[4][2] = 9;
       },
       [] {
         // The left edge itself is outside: the hit test needs x strictly past the pile's x.
         return Punto{PilaDe(4, 2).x, PilaDe(4, 2).y + 5};
       },
       ""},
      {"apuesta, borde derecho",
       [] {
         RondaApuestas = true;
         Fichas[4][2] = 9;
       },
       [] {
         // The pixel at x + ancho is outside, so the pile answers only strictly between its two
         // edges.
         return Punto{PilaDe(4, 2).x + PilaDe(4, 2).ancho, PilaDe(4, 2).y + 5};
       },
       ""},
      {"orden manual, asiento con cartas vistas",
       [] {
         OrdenManual = true;
         ControlJuego[4] = 1;
       },
       carta(2, 3), "Ordenar"},
      {"orden manual, asiento con cartas ocultas",
       [] {
         OrdenManual = true;
         VisibilidadCartas[2] = 1;
       },
       carta(2, 3), ""},
      {"arrastre en curso",
       [] {
         ArrastraCarta = true;
         JugadorTocado = 4;
         PosicionOrigen = 2;
       },
       carta(1, 1), "ManoCerrada"},
      {"reparto manual, carta en la rejilla",
       [] {
         RepartoManual = true;
         CartaEnRejilla[1][1] = true;
       },
       [] {
         // The first cell of the grid holds a card, so the point over it shows "Ordenar"; the
         // point 27 to the right, in the next case, is a gap and shows none.
         return Punto{RejillaX + 5, RejillaY + 5};
       },
       "Ordenar"},
      {"reparto manual, hueco de la rejilla",
       [] {
         RepartoManual = true;
         CartaEnRejilla[1][1] = true;
       },
       [] {
         return Punto{RejillaX + 27, RejillaY + 5};
       },
       ""},
      {"reparto manual, carta repartida", [] { RepartoManual = true; }, carta(3, 5), "ManoVerde"},
  };
  // The grid sizes and position are set before c.prepara, so a case can still override them.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prepara(800, 600);
    PreparaMano();
    AltoMiniCarta = 38;
    CartasImagen = 52;
    FilasRejilla = 4;
    RejillaX = 166;
    RejillaY = 200;
    c.prepara();
    const Punto p = c.punto();
    Mueve(p.x, p.y);
    EXPECT_EQ(CursorEn(p.x, p.y), c.cursor);
    // Checks the cursor that was actually loaded, not just the one the point calls for.
    EXPECT_EQ(std::string(NombreCursorMesa(CursorActual)), c.cursor);
    // Cleared after each case so the drag set up by "arrastre en curso" does not carry into the
    // next case.
    ArrastraCarta = false;
  }
}

TEST_F(EventosMesa_, ElCursorSoloSeCargaAlCambiarYLaBarraLoDevuelve) {
  const Punto a = EnCarta(4, 1);
  const Punto b = EnCarta(4, 2);
  Mueve(a.x, a.y);
  EXPECT_EQ(CursorEn(a.x, a.y), "ManoVerde");
  // Another card with the same mode: the pointer is left as it is.
  mesa().ventana.ponPuntero(plataforma::kPunteroFlecha);
  Mueve(b.x, b.y);
  EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroFlecha);
  // Over the bar the table's cursor goes; back on a card it comes again.
  ConectaBotonera();
  // Over the button bar CursorActual drops to 0 and the window shows the default pointer. Because
  // of that, the next move onto a card finds a changed mode and loads the hand cursor again.
  Mueve(mesa().Pic_Botonera.x() + 5, 5);
  EXPECT_EQ(CursorActual, 0);
  EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroDefecto);
  Mueve(a.x, a.y);
  EXPECT_EQ(CursorEn(a.x, a.y), "ManoVerde");
}

TEST_F(EventosMesa_, PokerMarcaYDesmarcaConLosRotulosDeContinuar) {
  ProcedimientosDePrueba(kJuegoPoker);
  // The poker phase in which the user picks cards to discard.
  Fase = 4;
  EligiendoCartas = true;
  const Punto p = EnCarta(4, 3);
  Clic(p.x, p.y);
  // The first click marks the card 1 and relabels Continue to "Descartar elegidas". The wait stays
  // open so more cards can be chosen.
  EXPECT_EQ(Cartas[4][1][3][kCampoMarca], 1);
  EXPECT_TRUE(JugadaUsuario);
  EXPECT_EQ(TextoBotonContinuar().linea1, "Descartar");
  EXPECT_EQ(TextoBotonContinuar().linea2, "elegidas");
  EXPECT_TRUE(EsperandoUsuario);
  // The raised card is found where it now stands.
  const Punto alzada = EnCarta(4, 3);
  Clic(alzada.x, alzada.y);
  // A second click sets mark 2, and the button reads "automático" again.
  EXPECT_EQ(Cartas[4][1][3][kCampoMarca], 2);
  EXPECT_EQ(TextoBotonContinuar().linea2, "automático");
  EXPECT_TRUE(EsperandoUsuario);
  // A card a blink left with no mark goes up.
  Cartas[4][1][5][kCampoMarca] = 0;
  const Punto q = EnCarta(4, 5);
  Clic(q.x, q.y);
  EXPECT_EQ(Cartas[4][1][5][kCampoMarca], 1);
  // One falling-card sound for each of the three clicks.
  EXPECT_EQ(sonidos->Cuantos(SonidoCaidaCarta), 3);
}

// Only one choice, card 3, is listed as allowed, with seat 1 leading. Tute and Cinquillo refuse a
// card off the list and keep the wait; Brisca plays any card.
TEST_F(EventosMesa_, CartaJugadaEnTuteYCinquillo) {
  struct Caso {
    std::string nombre;
    int juego;
    int carta;
    bool jugada;
  };
  const std::vector<Caso> casos = {
      {"tute, en la lista", kJuegoTute, 3, true},
      {"tute, fuera de la lista", kJuegoTute, 2, false},
      {"cinquillo, en la lista", kJuegoCinquillo, 3, true},
      {"cinquillo, fuera de la lista", kJuegoCinquillo, 4, false},
      {"brisca, cualquiera", kJuegoBrisca, 4, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CodigoJuego = c.juego;
    EligiendoCartas = true;
    EsperandoUsuario = true;
    JugadaUsuario = false;
    CartaElegida = 0;
    ObligacionesActivas = true;
    SaleBaza = 1;
    NumOrdenEleccion = 1;
    // Puts card 3 at the single place of the allowed list.
    OrdenEleccion[1][2] = 3;
    const Punto p = EnCarta(4, c.carta);
    Clic(p.x, p.y);
    EXPECT_EQ(!EsperandoUsuario, c.jugada);
    EXPECT_EQ(JugadaUsuario, c.jugada);
    EXPECT_EQ(CartaElegida, c.jugada ? c.carta : 0);
  }
}

TEST_F(EventosMesa_, SieteYMediaAlVoltearSoloTerminaConSieteYMedia) {
  CodigoJuego = kJuegoSieteYMedia;
  // Indexed by card number: 1 to 7 count their face value and the Sota, Caballo and Rey count half
  // a point.
  ValorCarta = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0.5, 0.5, 0.5, 0};
  EligiendoCartas = true;
  for (bool sieteYMedia : {false, true}) {
    SCOPED_TRACE(sieteYMedia ? "siete y media" : "siete");
    EsperandoUsuario = true;
    Cartas[4][1] = {};
    Cartas[4][1][1] = {0, 1, 7, kCaraVista, 2, 1};
    NumCartas[4][1] = 1;
    if (sieteYMedia) {
      // With the Sota the series is 7 + 0.5 = 7 1/2. Only then does turning the first card up also
      // end the user's wait; with the 7 alone, 7 points, the wait stays open.
      Cartas[4][1][2] = {0, 2, 10, kCaraVista, 2, 0};
      NumCartas[4][1] = 2;
    }
    const Punto p = EnCarta(4, 1);
    Clic(p.x, p.y);
    // Both times the click turns the covered card up.
    EXPECT_EQ(Cartas[4][1][1][kCampoTapada], 0);
    EXPECT_EQ(EsperandoUsuario, !sieteYMedia);
  }
}

TEST_F(EventosMesa_, LeyDeAperturaPalabraPorPalabra) {
  ProcedimientosDePrueba(kJuegoPoker);
  RondaApuestas = true;
  Fichas[4][3] = 4;
  LeyApertura = 10;
  NombreNumeroPlural[11] = "Jotas";
  const Pila pila = PilaDe(4, 3);
  // The fake check answers that the law is not met. The click then shows one warning word for word
  // and calls nothing but the check.
  leyCumplida = false;
  Clic(pila.x + 5, pila.y + 5);
  ASSERT_EQ(avisos.size(), 1U);
  EXPECT_EQ(avisos[0],
            "Ley de apertura: Para  abrir  la  ronda  de  apuestas es necesario tener una pareja "
            "de Jotas como mínimo (Ley de apertura).");
  EXPECT_EQ(llamadas, std::vector<std::string>{"CumpleLeyApertura"});
  llamadas.clear();
  // With the law met, the chip from pile 3 of seat 4 goes on the bet and the bettor is redrawn.
  leyCumplida = true;
  Clic(pila.x + 5, pila.y + 5);
  EXPECT_EQ(llamadas, (std::vector<std::string>{"CumpleLeyApertura", "AnadeFichaApuesta 4 3",
                                                "DibujaApostadora"}));
  // Black Jack has no opening law: its chips are bet at once.
  llamadas.clear();
  CodigoJuego = kJuegoBlackJack;
  ProcedimientosDePrueba(kJuegoBlackJack);
  // Removing Black Jack's check makes the click go straight to the bet, with no CumpleLeyApertura
  // in the calls.
  ProcedimientosDe(kJuegoBlackJack).CumpleLeyApertura = {};
  Clic(pila.x + 5, pila.y + 5);
  EXPECT_EQ(llamadas, (std::vector<std::string>{"AnadeFichaApuesta 4 3", "DibujaApostadora"}));
}

TEST_F(EventosMesa_, CambiosYAperturasUnaVezPorOferta) {
  struct Caso {
    std::string nombre;
    int juego;
    std::function<void()> oferta;
    std::function<Punto()> punto;
    std::string llamada;
  };
  const std::vector<Caso> casos = {
      {"tute, cambio del siete", kJuegoTute, [] { NumeroCambio = 7; },
       [] {
         return Punto{MazoX + 20, MazoY + 20};
       },
       "CambiaSieteTriunfo"},
      {"brisca, cambio del siete", kJuegoBrisca, [] { NumeroCambio = 2; },
       [] {
         return Punto{MazoX + 20, MazoY + 20};
       },
       "CambiaSieteTriunfo"},
      {"siete y media, cambio del cuatro", kJuegoSieteYMedia, [] { CambioCuatroPosible = true; },
       [] { return EnCarta(4, 1); }, "CambiaCuatro"},
      {"siete y media, abrirse", kJuegoSieteYMedia, [] { AbrirPosible = true; },
       [] { return EnCarta(4, 1); }, "SeparaSerie"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CodigoJuego = c.juego;
    ProcedimientosDePrueba(c.juego);
    llamadas.clear();
    c.oferta();
    const Punto p = c.punto();
    // The first click uses the offer and calls its procedure.
    Clic(p.x, p.y);
    // A second press with no move between (a double click) finds the offer used.
    Pulsa(p.x, p.y);
    Suelta(p.x, p.y);
    EXPECT_EQ(llamadas, std::vector<std::string>{c.llamada});
  }
  // Black Jack's split is the driver's: the request ends the wait.
  CodigoJuego = kJuegoBlackJack;
  AbrirPosible = true;
  const Punto p = EnCarta(4, 1);
  Clic(p.x, p.y);
  EXPECT_TRUE(PideAbrir);
  EXPECT_FALSE(EsperandoUsuario);
}

// ProcedimientosDePrueba is not called here, so the Tute change has no procedure. The click on the
// pile leaves NumeroCambio at 7 and the wait open.
TEST_F(EventosMesa_, SinProcedimientoLaAccionNoHaceNada) {
  CodigoJuego = kJuegoTute;
  NumeroCambio = 7;
  Clic(MazoX + 20, MazoY + 20);
  EXPECT_EQ(NumeroCambio, 7);
  EXPECT_TRUE(EsperandoUsuario);
}

TEST_F(EventosMesa_, ClicDerechoAbreElMenuSoloCuandoCabe) {
  struct Caso {
    std::string nombre;
    int juego;
    bool esperando;
    bool enCurso;
    int asiento;
    bool menu;
  };
  const std::vector<Caso> casos = {
      {"tute en una espera", kJuegoTute, true, true, 2, true},
      {"sin partida", kJuegoPoker, false, false, 4, true},
      {"black jack", kJuegoBlackJack, true, true, 2, false},
      {"conductor ocupado", kJuegoTute, false, true, 2, false},
      {"fuera de todo asiento", kJuegoTute, true, true, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CodigoJuego = c.juego;
    EsperandoUsuario = c.esperando;
    PartidaEnCurso = c.enCurso;
    const Punto p = c.asiento != 0 ? EnCarta(c.asiento, 2) : Punto{CentroMesaX, CentroMesaY};
    // The menu opens only while waiting in a game other than Black Jack, or with no game under
    // way, and only over a seat's card. When it opens it is 40 high and starts at the click's x.
    Clic(p.x, p.y, plataforma::kBotonDerecho);
    EXPECT_EQ(mesa().Pic_SelOpciones.visible(), c.menu);
    if (c.menu) {
      EXPECT_EQ(mesa().Pic_SelOpciones.alto(), 40);
      EXPECT_EQ(mesa().Pic_SelOpciones.x(), p.x);
    }
    // Any press on the table closes it.
    Pulsa(p.x - 5, p.y - 5);
    Suelta(p.x - 5, p.y - 5);
    EXPECT_FALSE(mesa().Pic_SelOpciones.visible());
  }
}

TEST_F(EventosMesa_, UnClicFueraDeLosAsientosAcabaElOrdenManual) {
  OrdenManual = true;
  const Punto p = EnCarta(2, 1);
  // A right click on a seat's card keeps manual ordering on.
  Clic(p.x, p.y, plataforma::kBotonDerecho);
  EXPECT_TRUE(OrdenManual);
  // A right click off every seat ends manual ordering and opens no menu.
  Clic(CentroMesaX, CentroMesaY, plataforma::kBotonDerecho);
  EXPECT_FALSE(OrdenManual);
  EXPECT_FALSE(mesa().Pic_SelOpciones.visible());
}

TEST_F(EventosMesa_, TeclasDeLaMesa) {
  Mesa& m = mesa();
  // Esc, q and Q minimise the table in every state.
  for (int tecla : {27, 113, 81}) {
    for (bool esperando : {true, false}) {
      SCOPED_TRACE(std::to_string(tecla) + (esperando ? " en una espera" : " sin espera"));
      EsperandoUsuario = esperando;
      // The state without a wait also carries a card drag from the deal, so minimising is checked
      // under both.
      ArrastraCartaReparto = !esperando;
      m.ventana.muestra();
      EXPECT_FALSE(m.ventana.minimizada());
      Tecla(tecla);
      EXPECT_TRUE(m.ventana.minimizada());
      m.ventana.muestra();
      // The window is shown and closed again so the next key starts from a visible, unminimised
      // table.
      m.ventana.cierra();
      ArrastraCartaReparto = false;
    }
  }
  // Ctrl+C does nothing; another key ends the wait like the Continue button.
  EsperandoUsuario = true;
  Tecla(3);
  EXPECT_TRUE(EsperandoUsuario);
  // A key during a drag leaves the wait open under the card carried.
  ArrastraCarta = true;
  JugadorTocado = 4;
  // While a card is being dragged, the key leaves the wait open.
  Tecla(' ');
  EXPECT_TRUE(EsperandoUsuario);
  ArrastraCarta = false;
  Tecla(' ');
  EXPECT_FALSE(EsperandoUsuario);
  // Only the last space press sounds the button. The minimising keys, Ctrl+C and the key pressed
  // during the drag add no button sound.
  EXPECT_EQ(sonidos->Cuantos(SonidoBoton), 1);
}

}  // namespace
