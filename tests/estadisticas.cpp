// The statistics window: its frame sized from the page, its buttons, keys
// and help topics, its opening from the main bar; and the Póker page.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "betting/Recuento.h"
#include "platform/Bucle.h"
#include "platform/Texto.h"
#include "reports/Estadis.h"
#include "reports/EstadoInforme.h"
#include "reports/PaginaEstadis.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Mesa.h"
#include "tests/EstadisPrueba.h"
#include "tests/ManoPoker.h"

namespace {

using plataforma::Ventana;
namespace c = color_estadis;

// Each test opens the real statistics window from the main bar through the helpers below and
// compares what it shows, the help topics it asks for (`temas`) and the sounds it plays
// (`sonidos`).
class VentanaEstadisticas : public prueba::EstadisPrueba {
 protected:
  // Opens the window from the main bar; `accion` runs once it shows, and
  // the window is closed afterwards in any case. False when it never opened.
  static bool Abre(const std::function<void(Estadis&)>& accion) {
    bool abierta = false;
    // The action is registered before the button is pressed. If no window is open when it runs, it
    // returns without running `accion`, so `abierta` stays false and `Abre` reports that the
    // window never opened.
    plataforma::Programa(0, [&] {
      Estadis* e = EstadisAbierta();
      if (e == nullptr) return;
      abierta = true;
      accion(*e);
      // The window is closed only if the action left this same window open, so
      // `Pic_BotSalir_MouseDown` never runs on a window that a key or the Salir button already
      // closed.
      if (EstadisAbierta() == e && !e->Cerrada()) e->Pic_BotSalir_MouseDown();
    });
    ConectaEstadis();
    // The button is switched on before the press, so the outcome does not depend on the state an
    // earlier test left it in.
    ActivaBoton(kBotonEstadisticas);
    Pic_Boton_MouseDown(kBotonEstadisticas);
    plataforma::ProcesaEventosPendientes();
    // Once the press has been handled, no window may remain open and the table's pointer must be
    // back to the default one.
    EXPECT_EQ(EstadisAbierta(), nullptr);
    EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroDefecto);
    return abierta;
  }
  // Presses and releases 25 pixels right of and below the control's top-left corner, inside the
  // button, so the window sees a full click.
  static void Pulsa(Estadis& e, plataforma::Control& boton) {
    e.ventana.simulaRaton(Ventana::TipoRaton::Pulsar, boton.x() + 25, boton.y() + 25);
    e.ventana.simulaRaton(Ventana::TipoRaton::Soltar, boton.x() + 25, boton.y() + 25);
  }
  // Callers note `tocados.size()` before acting, so only the sounds of that action are returned
  // and compared.
  std::vector<std::pair<int, bool>> SonidosDesde(std::size_t desde) const {
    return {sonidos->tocados.begin() + static_cast<std::ptrdiff_t>(desde), sonidos->tocados.end()};
  }
};

// The entry that one button sound leaves in the sound record.
const std::pair<int, bool> kBoton{SonidoBoton, false};

// ---------------------------------------------------------------- the frame

TEST_F(VentanaEstadisticas, ElMarcoSeAjustaALaLineaMasBaja) {
  EXPECT_EQ(AnchoEstadis("0123456789"), 70);
  struct Caso {
    int textoY;
    int altoVentana;
    int altoTexto;
    int textoYFinal;
  };
  // A text bottom above 170 is raised to 170, which gives a 280 window and a 200 text area.
  // Further down, the window is `TextoY` + 110 and the text `TextoY` + 30: 171 gives 281 and 201,
  // and 400 gives 510 and 430.
  for (const Caso& caso : {Caso{5, 280, 200, 170}, Caso{170, 280, 200, 170},
                           Caso{171, 281, 201, 171}, Caso{400, 510, 430, 400}}) {
    prueba::PaginaAnotada p(kAnchoTextoEstadis, kAltoLienzoEstadis);
    TextoY = caso.textoY;
    p.DibujaFondo();
    EXPECT_EQ(p.AltoVentana(), caso.altoVentana) << caso.textoY;
    EXPECT_EQ(p.AltoTexto(), caso.altoTexto) << caso.textoY;
    EXPECT_EQ(TextoY, caso.textoYFinal) << caso.textoY;
  }
}

TEST_F(VentanaEstadisticas, LaVentanaTomaElTamanoDeSuPaginaYSusBotonesSuSitio) {
  Juego(kJuegoCinquillo);
  NumeroMano = 1;
  JugadorMano = 1;
  // The frame follows the page: the text box sits at (10, 10), 758 wide and `TextoY` + 30 high.
  // The help button is 58 above the bottom edge and Salir 70 in from the right.
  ASSERT_TRUE(Abre([](Estadis& e) {
    EXPECT_EQ(e.ventana.ancho(), 780);
    EXPECT_EQ(e.ventana.alto(), TextoY + 110);
    EXPECT_EQ(e.Texto.x(), 10);
    EXPECT_EQ(e.Texto.y(), 10);
    EXPECT_EQ(e.Texto.ancho(), 758);
    EXPECT_EQ(e.Texto.alto(), TextoY + 30);
    EXPECT_EQ(e.Pic_BotAyuda.x(), 25);
    EXPECT_EQ(e.Pic_BotAyuda.y(), e.ventana.alto() - 58);
    EXPECT_EQ(e.Pic_BotSalir.x(), 780 - 70);
    EXPECT_EQ(e.Pic_BotSalir.nombreCursor(), "ManoIndice");
    EXPECT_EQ(e.Pic_BotAyuda.nombreCursor(), "ManoIndice");
    // The page is the printed one: the "Vuelta" heading at (5, 5).
    EXPECT_NE(
        e.Texto.superficie().pixeles(),
        std::vector<plataforma::Color>(e.Texto.superficie().pixeles().size(), plataforma::kBlanco));
  }));
}

TEST_F(VentanaEstadisticas, SoloTrasEmpezarUnaManoYCadaJuegoConSuTemaDeAyuda) {
  Juego(kJuegoTute);
  NumeroMano = 0;
  // With `NumeroMano` at 0 no hand has started, so pressing the button opens no window.
  EXPECT_FALSE(Abre([](Estadis&) {}));
  NumeroMano = 1;
  for (const auto& [codigo, tema] : std::vector<std::pair<int, int>>{{kJuegoPoker, 2162},
                                                                     {kJuegoBlackJack, 2163},
                                                                     {kJuegoTute, 2164},
                                                                     {kJuegoBrisca, 2165},
                                                                     {kJuegoSieteYMedia, 2166},
                                                                     {kJuegoCinquillo, 2167}}) {
    Juego(codigo);
    JugadorBanca = 2;
    JugadorActual = 1;
    // Cleared per game so that `temas` holds only this game's requests.
    temas.clear();
    // A structured binding cannot be captured directly in C++17, so `tema` is copied into the
    // lambda by an init-capture.
    ASSERT_TRUE(Abre([this, tema = tema](Estadis& e) {
      EXPECT_EQ(e.TemaAyuda(), tema);
      const std::size_t desde = sonidos->tocados.size();
      Pulsa(e, e.Pic_BotAyuda);
      // The help button makes exactly one button sound. F1 then asks for the same topic a second
      // time, which the check after the window closes expects.
      EXPECT_EQ(SonidosDesde(desde), (std::vector<std::pair<int, bool>>{kBoton}));
      e.ventana.simulaTeclaEspecial(plataforma::kTeclaF1);
    })) << codigo;
    EXPECT_EQ(temas, (std::vector<int>{tema, tema})) << codigo;
  }
}

TEST_F(VentanaEstadisticas, UnaTeclaCierraSinSonidoYSalirConElSuyo) {
  Juego(kJuegoBrisca);
  NumeroMano = 2;
  for (int tecla : std::vector<int>{'x', plataforma::kTeclaEscape, plataforma::kTeclaIntro}) {
    // Captured by reference, so the count noted inside the window is still readable after it has
    // closed.
    std::size_t desde = 0;
    ASSERT_TRUE(Abre([&](Estadis& e) {
      desde = sonidos->tocados.size();
      e.ventana.simulaTecla(tecla);
      EXPECT_TRUE(e.Cerrada());
    }));
    // Keys `'x'`, Escape and Enter all close the window without a sound. The Salir button below
    // closes it with the button sound.
    EXPECT_TRUE(SonidosDesde(desde).empty()) << tecla;
  }
  std::size_t desde = 0;
  ASSERT_TRUE(Abre([&](Estadis& e) {
    desde = sonidos->tocados.size();
    Pulsa(e, e.Pic_BotSalir);
    EXPECT_TRUE(e.Cerrada());
  }));
  EXPECT_EQ(SonidosDesde(desde), (std::vector<std::pair<int, bool>>{kBoton}));
}

// A key pressed or the window closed while the help's sound plays: the
// window closes once and opens no help afterwards.
TEST_F(VentanaEstadisticas, CerrarDuranteElSonidoDeLaAyuda) {
  Juego(kJuegoBrisca);
  NumeroMano = 2;
  for (bool tecla : {true, false}) {
    // The sound hook runs while the help button's sound plays and closes the window from there, by
    // Escape (27) on one pass and by a close request on the other. Once the window is gone or
    // closed, later calls do nothing.
    plataforma::PonSonidoDePrueba([tecla](int, bool) {
      Estadis* e = EstadisAbierta();
      if (e == nullptr || e->Cerrada()) return;
      if (tecla) {
        e->ventana.simulaTecla(27);
      } else {
        e->ventana.simulaPeticionCierre();
      }
    });
    temas.clear();
    ASSERT_TRUE(Abre([](Estadis& e) {
      e.Pic_BotAyuda_MouseDown();
      EXPECT_TRUE(e.Cerrada());
    }));
    // No topic was requested, so help did not open after the close.
    EXPECT_TRUE(temas.empty());
  }
  // Clears the hook so that later tests play sounds normally.
  plataforma::PonSonidoDePrueba({});
}

// ---------------------------------------------------------------- Póker

class EstadisticaPoker : public prueba::EstadisPrueba {
 protected:
  // Seat 3 plays in phase 3, before the draw. Phase 5, used below, is after it.
  void SetUp() override {
    EstadisPrueba::SetUp();
    ReiniciaBaraja();
    ReiniciaEvaluador();
    mesa().Pic_BmpVario.cargaRecurso("BmpVario");
    CodigoJuego = kJuegoPoker;
    JugadorActual = 3;
    Fase = 3;
  }
  // The seat to play holds `mano` in a deck, with the draw outcomes of that
  // deck that the game ships.
  static void Mano(const std::string& mano, int cartas = 52, int comodines = 0) {
    // The deck is built first, then the shipped draw frequencies for it are read, then the hand is
    // dealt and seat 3's holding is evaluated. The Póker page reads all of these.
    PreparaBarajaPoker(cartas, comodines);
    LeeFrecuenciasDelPrograma();
    Reparte(3, mano);
    EvaluaJugada(3);
  }
  // The rows of the categories: the name in red at x 5 below the heading.
  static std::vector<int> Filas(const prueba::PaginaAnotada& p) {
    std::vector<int> filas;
    for (const prueba::Texto& t : p.textos) {
      if (t.x == 5 && t.color == c::kRojo) filas.push_back(t.y);
    }
    return filas;
  }
};

TEST_F(EstadisticaPoker, LineaDeLaBarajaYSinCincoCartasNadaMas) {
  Mano("A1 K2 93 54 32");
  // With only four cards counted, the page shows the deck line alone: 5 texts. `TextoY` stays at
  // the 170 floor, giving a 280 window.
  NumCartas[3][1] = 4;
  const auto p = Pagina();
  EXPECT_EQ(p->Linea(5),
            "Cartas normales:     Comodines:     Total cartas baraja:      Combinaciones "
            "posibles:|52|0|52|2,598,960");
  EXPECT_NE(p->Busca("52"), nullptr);
  EXPECT_EQ(p->Busca("52")->x, 119);
  // 2,598,960 is the number of five-card hands from 52 cards, C(52,5).
  EXPECT_EQ(p->TerminaEn(665, 5)->texto, "2,598,960");
  EXPECT_EQ(p->textos.size(), 5u);
  EXPECT_EQ(TextoY, 170);
  EXPECT_EQ(p->AltoVentana(), 280);
}

TEST_F(EstadisticaPoker, OrdinalesDeLasManosExtremas) {
  struct Caso {
    std::string mano;
    std::string categoria;
    std::string nroOrden;
    std::string porcentaje;
  };
  // Both rows fit percentage = (2,598,960 − ordinal + 1) / 2,598,960: ordinal 1 gives 100.0000,
  // and ordinal 2,597,941 leaves 1,020 hands, which is 0.0392. The second hand is 7-5-4-3-2 in
  // mixed suits.
  const Caso casos[] = {
      {"A1 K1 Q1 J1 T1", "Escalera de color", "1", "100.0000"},
      {"71 52 43 34 21", "Carta mayor", "2,597,941", "0.0392"},
  };
  for (const Caso& caso : casos) {
    Mano(caso.mano);
    Fase = 5;
    const auto p = Pagina();
    const prueba::Texto* fila = p->Busca(caso.categoria);
    ASSERT_NE(fila, nullptr) << caso.mano;
    EXPECT_EQ(p->TerminaEn(348, fila->y)->texto, caso.nroOrden) << caso.mano;
    EXPECT_EQ(p->TerminaEn(411, fila->y)->texto, caso.porcentaje) << caso.mano;
    // No probabilities after the draw.
    EXPECT_EQ(p->Busca("Probabilidades de obtener estas jugadas                Probabilidades de"),
              nullptr);
  }
}

// Four to a straight flush: the draws are listed without ordinals, the
// three-card draws never; each probability row against the outcomes it was
// made of, and the three sums add up to 100.
TEST_F(EstadisticaPoker, ProyectosSinOrdinalYProbabilidadesDeCadaJugada) {
  // Nine to Queen of suit 1 plus an odd 2: four to a straight flush.
  Mano("91 T1 J1 Q1 23");
  const auto p = Pagina();
  const std::vector<int> filas = Filas(*p);
  std::vector<std::string> categorias;
  for (int y : filas) categorias.push_back(p->EnLinea(y)[0].texto);
  ASSERT_GE(categorias.size(), 2u);
  for (int g = 1; g <= kJugadas; ++g) {
    const bool tiene = Jugadas[3][g][kItemTiene] != 0;
    const int veces =
        static_cast<int>(std::count(categorias.begin(), categorias.end(), NombreJugada[g]));
    // Three-card draws and categories that seat 3 does not hold must not appear at all.
    if (g == JugProyecto3Escalera || g == JugProy3EscalColor || !tiene) {
      EXPECT_EQ(veces, 0) << g;
      continue;
    }
    // Once among the categories held, once among the probabilities.
    EXPECT_EQ(veces, 2) << g;
    const prueba::Texto* fila = p->Busca(NombreJugada[g]);
    if (g <= JugProyEscalColor) {
      EXPECT_EQ(p->TerminaEn(348, fila->y), nullptr) << g;
      EXPECT_EQ(p->TerminaEn(411, fila->y), nullptr) << g;
    }
  }
  // The probability rows: after the heading, one per record found.
  const int titulo = p->Busca(
                          "   Jugada que     Carta Pare  Doble       Figu  Esca                    "
                          "Escal  Re      obtener  jugada")
                         ->y;
  for (int y : filas) {
    if (y <= titulo) continue;
    const std::string nombre = p->EnLinea(y)[0].texto;
    int g = 0;
    // Keeps the last category whose name matches; 0 if none does.
    for (int k = 1; k <= kJugadas; ++k) g = NombreJugada[k] == nombre ? k : g;
    const FrecuenciaDescarte* r = nullptr;
    // The record used is the first one whose category and subcase match seat 3's evaluation.
    for (int i = 1; i <= kMaxFrecuencias && r == nullptr; ++i) {
      const FrecuenciaDescarte& f = FrecuenciasDescarte[i];
      if (f.Jugada == g && f.Subcaso == Jugadas[3][g][kItemSubcaso]) r = &f;
    }
    ASSERT_NE(r, nullptr) << nombre;
    double suma = 0;
    for (int f = 7; f <= 17; ++f) {
      // Outcome f ends at x = 42 × (f − 6) + 124, so outcome 7 ends at 166 and outcome 17 at 586.
      const prueba::Texto* celda = p->TerminaEn(42 * (f - 6) + 124, y);
      if (r->Casos[f] == 0) {
        EXPECT_EQ(celda, nullptr) << nombre << " " << f;
        continue;
      }
      ASSERT_NE(celda, nullptr) << nombre << " " << f;
      const double v = 100.0 * r->Casos[f] / r->Total;
      // Shares below 0.01 % print as "<0.01". Others print with two decimals.
      EXPECT_EQ(celda->texto, v < 0.01 ? "<0.01" : plataforma::Format(v, "#0.00"));
    }
    for (int x : {642, 684, 726}) {
      const prueba::Texto* s = p->TerminaEn(x, y);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->color, c::kMagenta);
      suma += s->texto == "100 " ? 100 : std::stod(s->texto);
    }
    // The three magenta sums come from rounded figures, so they may miss 100 by a little.
    EXPECT_NEAR(suma, 100, 0.02) << nombre;
  }
}

TEST_F(EstadisticaPoker, FormatoDeLasProbabilidades) {
  Mano("K1 K2 93 54 32");
  // One made-up record for the pair: 0.004 %, nothing, the rest.
  FrecuenciasDescarte = {};
  FrecuenciaDescarte& r = FrecuenciasDescarte[1];
  r.Jugada = JugPareja;
  r.Subcaso = Jugadas[3][JugPareja][kItemSubcaso];
  // 99,996 of 100,000 is 99.996 %, which prints as "100.00". 4 of 100,000 is 0.004 %, which prints
  // as "<0.01".
  r.Total = 100000;
  r.Casos[JugTrio] = 99996;
  r.Casos[JugRepoker] = 4;
  // A record without outcomes lists nothing.
  FrecuenciaDescarte& vacio = FrecuenciasDescarte[2];
  vacio.Jugada = JugCartaMayor;
  vacio.Subcaso = Jugadas[3][JugCartaMayor][kItemSubcaso];
  const auto p = Pagina();
  const int titulo = p->Busca(
                          "Probabilidades de obtener estas jugadas                "
                          "Probabilidades de")
                         ->y;
  std::vector<int> filas;
  for (int y : Filas(*p)) {
    if (y > titulo) filas.push_back(y);
  }
  // The empty record for Carta mayor produces no row, leaving only the pair's.
  ASSERT_EQ(filas.size(), 1u);
  const int y = filas[0];
  EXPECT_EQ(p->Linea(y), "Pareja|100.00|<0.01|0.00|0.00|100 ");
  EXPECT_EQ(p->TerminaEn(42 * (JugRepoker - 6) + 124, y)->texto, "<0.01");
  EXPECT_EQ(p->TerminaEn(726, y)->texto, "100 ");
}

TEST_F(EstadisticaPoker, EnUnaBarajaCortaLaCabeceraCambiaFigurasYColor) {
  Mano("A1 A2 A3 K4 Q1", 32);
  const auto p = Pagina();
  EXPECT_NE(p->Busca("  se  mantiene    mayor  ja   parej  ras   Trio lera   Full Color Póker "
                     "Color poker   Menor Igual Mayor"),
            nullptr);
  // On the 32-card deck the count still ends up at x 119, as 52 does on the full deck.
  EXPECT_EQ(p->Busca("32")->x, 119);
}

}  // namespace
