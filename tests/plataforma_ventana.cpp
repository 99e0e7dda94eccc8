// Windows and controls: drawing order and clipping, which control gets the
// mouse, pointers, and the help and screen services.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ayuda.h"
#include "platform/Bucle.h"
#include "platform/Ficheros.h"
#include "platform/Pantalla.h"
#include "platform/Ventana.h"
#include "tests/CarpetaPrueba.h"

namespace {

using plataforma::Control;
using plataforma::EventoRaton;
using plataforma::RGB;
using plataforma::Ventana;

// Drives windows and controls through simulated input and screen captures to pin down how they
// behave. A test class builds one window with a bar and a button nested inside it. Tests fire
// mouse and key events, then let the pending events run before reading what the callbacks recorded
// or what the capture shows. Other tests tear down windows and parents before their controls to
// check that the orphans stay usable. The rest swap hooks into the help and screen services and
// reset them afterwards, so later tests see the normal services.
constexpr plataforma::Color kVerde = 0x008000;
constexpr plataforma::Color kRojo = 0x0000FF;
constexpr plataforma::Color kAzul = 0xFF0000;

// Builds a 100 by 80 green window. The blue bar runs along its right edge, from x 60 to 99, over
// the full height. The red button sits inside the bar at (5,10) of the bar, which is (65,10) to
// (94,29) of the window.
class VentanaConControles : public testing::Test {
 protected:
  // The bar takes the window as parent and the button takes the bar, so the button's position and
  // clipping are relative to the bar.
  VentanaConControles()
      : ventana(100, 80, {"prueba", true, false}), barra(ventana), boton(ventana, &barra) {
    ventana.superficie().rellena(kVerde);
    barra.mueve(60, 0, 40, 80);
    barra.superficie().rellena(kAzul);
    boton.mueve(5, 10, 30, 20);
    boton.superficie().rellena(kRojo);
  }

  // Delivers a simulated mouse event at once.
  void raton(Ventana::TipoRaton tipo, int x, int y, int boton = plataforma::kBotonIzquierdo) {
    ventana.simulaRaton(tipo, x, y, boton);
    // Runs the queued events so the callbacks have fired before the test checks its log.
    plataforma::ProcesaEventosPendientes();
  }

  // Members are built in declaration order, so the window must come before the bar and the bar
  // before the button, because the constructor hands each one to the next.
  Ventana ventana;
  Control barra;
  Control boton;
};

TEST_F(VentanaConControles, LosControlesSePintanSobreLaVentanaYDentroDeSuPadre) {
  const plataforma::Superficie imagen = ventana.captura();
  EXPECT_EQ(imagen.pixel(10, 10), kVerde);
  EXPECT_EQ(imagen.pixel(60, 0), kAzul);
  EXPECT_EQ(imagen.pixel(65, 10), kRojo);  // the button, placed relative to the bar
  EXPECT_EQ(imagen.pixel(94, 29), kRojo);
  EXPECT_EQ(imagen.pixel(95, 30), kAzul);
  // A child that pokes out of its parent is clipped by it.
  boton.mueve(30, 70, 30, 30);
  // The button now spans (90,70) to (119,99) of the window. The bar stops it at x 99 and the
  // window at y 79, so (95,79), the last row, is still red.
  const plataforma::Superficie recortada = ventana.captura();
  EXPECT_EQ(recortada.pixel(95, 75), kRojo);
  EXPECT_EQ(recortada.pixel(95, 79), kRojo);
  boton.oculta();
  // Hiding the button uncovers the bar's blue beneath it.
  EXPECT_EQ(ventana.captura().pixel(95, 75), kAzul);
}

TEST_F(VentanaConControles, ElRatonLlegaAlControlDeArribaConCoordenadasPropias) {
  std::vector<std::string> registro;
  boton.alPulsar = [&](const EventoRaton& e) {
    registro.push_back("boton " + std::to_string(e.x) + "," + std::to_string(e.y));
  };
  barra.alPulsar = [&](const EventoRaton& e) {
    registro.push_back("barra " + std::to_string(e.x) + "," + std::to_string(e.y));
  };
  ventana.alPulsar = [&](const EventoRaton& e) {
    registro.push_back("mesa " + std::to_string(e.x) + "," + std::to_string(e.y));
  };
  // (66,12) lies in the button: 66 - 65 = 1 and 12 - 10 = 2, hence "boton 1,2".
  raton(Ventana::TipoRaton::Pulsar, 66, 12);
  raton(Ventana::TipoRaton::Soltar, 66, 12);
  // (61,70) is in the bar but below the button, so the bar gets it at 61 - 60 = 1 and 70.
  raton(Ventana::TipoRaton::Pulsar, 61, 70);
  raton(Ventana::TipoRaton::Soltar, 61, 70);
  // Outside every control the window itself takes the press, in window coordinates.
  raton(Ventana::TipoRaton::Pulsar, 3, 4);
  raton(Ventana::TipoRaton::Soltar, 3, 4);
  boton.oculta();
  raton(Ventana::TipoRaton::Pulsar, 66, 12);  // a hidden control gets nothing
  // The last entry is the press made after hiding the button: the bar is now topmost at (66,12)
  // and gets it at 6,12.
  const std::vector<std::string> esperado = {"boton 1,2", "barra 1,70", "mesa 3,4", "barra 6,12"};
  EXPECT_EQ(registro, esperado);
}

TEST_F(VentanaConControles, ElControlPulsadoRecibeMovimientosYSueltaAunqueSalgaDeEl) {
  std::vector<std::string> registro;
  boton.alMover = [&](const EventoRaton& e) {
    registro.push_back("mueve " + std::to_string(e.x) + "," + std::to_string(e.y));
  };
  boton.alSoltar = [&](const EventoRaton& e) {
    registro.push_back("suelta " + std::to_string(e.x) + "," + std::to_string(e.y));
  };
  // The press lands in the button at its (5,10), so the button keeps the mouse until the release.
  raton(Ventana::TipoRaton::Pulsar, 70, 20);
  raton(Ventana::TipoRaton::Mover, 10, 40);  // dragged out over the table
  raton(Ventana::TipoRaton::Soltar, 5, 50);
  raton(Ventana::TipoRaton::Mover, 10, 40);  // released: no longer its own
  // Coordinates stay relative to the button's corner at (65,10) even outside it. The move gives 10
  // - 65 = -55 and 40 - 10 = 30; the release gives 5 - 65 = -60 and 50 - 10 = 40.
  const std::vector<std::string> esperado = {"mueve -55,30", "suelta -60,40"};
  EXPECT_EQ(registro, esperado);
}

TEST_F(VentanaConControles, LasTeclasVanAlControlPulsadoOAlaVentana) {
  std::vector<int> deVentana;
  std::vector<int> deBoton;
  ventana.alTeclear = [&](int c) { deVentana.push_back(c); };
  // No control has been pressed yet, so this key is expected at the window.
  ventana.simulaTecla('a');
  boton.alTeclear = [&](int c) { deBoton.push_back(c); };
  raton(Ventana::TipoRaton::Pulsar, 66, 12);
  raton(Ventana::TipoRaton::Soltar, 66, 12);
  // The pressed button now takes key 13, and the window gets nothing more.
  ventana.simulaTecla(13);
  plataforma::ProcesaEventosPendientes();
  EXPECT_EQ(deVentana, std::vector<int>{'a'});
  EXPECT_EQ(deBoton, std::vector<int>{13});
}

TEST_F(VentanaConControles, PunterosPorControlYRelojDeArenaEnToda) {
  boton.ponCursor("ManoIndice");
  barra.ponPuntero(plataforma::kPunteroProhibido);
  std::string nombre;
  // A named cursor reports kPunteroPropio and writes its name through the out-parameter.
  EXPECT_EQ(ventana.punteroEn(66, 12, &nombre), plataforma::kPunteroPropio);
  EXPECT_EQ(nombre, "ManoIndice");
  // (61,70) is in the bar outside the button, and (10,10) is in no control.
  EXPECT_EQ(ventana.punteroEn(61, 70), plataforma::kPunteroProhibido);
  EXPECT_EQ(ventana.punteroEn(10, 10), plataforma::kPunteroDefecto);
  // While the program works the hourglass shows everywhere in the window.
  ventana.ponPuntero(plataforma::kPunteroRelojArena);
  EXPECT_EQ(ventana.punteroEn(66, 12), plataforma::kPunteroRelojArena);
  // Once the window is back at the default it no longer overrides, and the button's own cursor
  // shows again.
  ventana.ponPuntero(plataforma::kPunteroDefecto);
  EXPECT_EQ(ventana.punteroEn(66, 12), plataforma::kPunteroPropio);
}

TEST_F(VentanaConControles, AlFrenteCambiaQuienRecibeElRaton) {
  // This control is made after the bar as another child of the window, so it sits above the bar.
  // It covers (70,20), which is also inside the button.
  Control encima(ventana);
  encima.mueve(60, 0, 40, 40);
  int alEncima = 0;
  encima.alPulsar = [&](const EventoRaton&) { ++alEncima; };
  raton(Ventana::TipoRaton::Pulsar, 70, 20);
  raton(Ventana::TipoRaton::Soltar, 70, 20);
  EXPECT_EQ(alEncima, 1);
  // Raising the bar puts it, with what it holds, above the new control, so the second press never
  // reaches that control.
  barra.alFrente();
  raton(Ventana::TipoRaton::Pulsar, 70, 20);
  raton(Ventana::TipoRaton::Soltar, 70, 20);
  EXPECT_EQ(alEncima, 1);
}

TEST(Ventana, ControlesArregladosYDestruidosEnCualquierOrden) {
  auto ventana = std::make_unique<Ventana>(50, 50, Ventana::Opciones{"prueba", true, false});
  auto sueltos = std::make_unique<plataforma::ArregloControles>(*ventana, 9);
  EXPECT_EQ(sueltos->size(), 9);
  (*sueltos)[8].mueve(1, 1, 5, 5);
  EXPECT_EQ((*sueltos)[8].ancho(), 5);
  ventana.reset();  // the window goes first; its controls must still be safe to drop
  (*sueltos)[3].mueve(2, 2, 3, 3);
  sueltos.reset();
}

TEST(Ventana, LosHijosDeUnControlQueSeVaNoTocanNadaMuerto) {
  // The parent goes first, then the window: its children, one of them
  // pressed and holding the focus until then, must still be safe to draw on,
  // move and drop, and are no longer drawn nor reached by the mouse.
  auto ventana = std::make_unique<Ventana>(50, 50, Ventana::Opciones{"prueba", true, false});
  auto padre = std::make_unique<Control>(*ventana);
  padre->mueve(0, 0, 40, 40);
  auto hijo = std::make_unique<Control>(*ventana, padre.get());
  hijo->mueve(5, 5, 10, 10);
  hijo->superficie().rellena(kRojo);
  auto otro = std::make_unique<Control>(*ventana, padre.get());
  otro->mueve(20, 20, 10, 10);
  otro->superficie().rellena(kAzul);
  std::vector<std::string> registro;
  hijo->alPulsar = [&](const EventoRaton&) { registro.push_back("pulsa"); };
  hijo->alMover = [&](const EventoRaton&) { registro.push_back("mueve"); };
  hijo->alSoltar = [&](const EventoRaton&) { registro.push_back("suelta"); };
  hijo->alTeclear = [&](int) { registro.push_back("tecla"); };
  ventana->simulaRaton(Ventana::TipoRaton::Pulsar, 8, 8);
  plataforma::ProcesaEventosPendientes();
  ASSERT_EQ(registro, std::vector<std::string>{"pulsa"});

  // The parent is dropped while its child holds the press. The move, release and key that follow
  // must not reach that child.
  padre.reset();
  ventana->simulaRaton(Ventana::TipoRaton::Mover, 9, 9);
  ventana->simulaRaton(Ventana::TipoRaton::Soltar, 9, 9);
  ventana->simulaTecla('a');
  plataforma::ProcesaEventosPendientes();
  otro->alFrente();
  // Neither orphan is drawn any more, not even after one is raised: the window shows kNegro where
  // the red and the blue were.
  EXPECT_EQ(ventana->captura().pixel(8, 8), plataforma::kNegro);
  EXPECT_EQ(ventana->captura().pixel(25, 25), plataforma::kNegro);

  ventana.reset();
  // With the window gone too, every operation on both orphans must still be callable.
  for (Control* c : {hijo.get(), otro.get()}) {
    c->superficie().rellena(kVerde);
    c->mueve(1, 1, 12, 12);
    c->oculta();
    c->muestra();
    c->alFrente();
    c->ponCursor("ManoIndice");
    c->refresca();
  }
  hijo.reset();
  otro.reset();
  // Only the press made before the parent left was ever delivered.
  EXPECT_EQ(registro, std::vector<std::string>{"pulsa"});
}

TEST(Ventana, LaAyudaSePideConSuTema) {
  std::vector<int> temas;
  // The hook receives the help requests, so topics are recorded instead of opened; topic 0 is
  // passed on like any other.
  plataforma::PonAyudaDePrueba([&](int tema) { temas.push_back(tema); });
  plataforma::AbreAyuda(0);
  plataforma::AbreAyuda(2149);
  // Clearing the hook lets later tests use the normal help path.
  plataforma::PonAyudaDePrueba(nullptr);
  EXPECT_EQ(temas, (std::vector<int>{0, 2149}));
}

TEST(Ventana, UnaPaginaDeAyudaQueNoSeAbreSeAvisaConSuNombre) {
  const std::filesystem::path programa = prueba::CarpetaNuevaDePrueba();
  std::filesystem::create_directories(programa / "help");
  prueba::EscribeBytes(programa / "help" / "index.html", "<html></html>");
  prueba::EscribeBytes(programa / "help" / "5.html", "<html></html>");
  // This is the path of the help folder with its separator. Cutting its length from each page
  // leaves names like "5.html".
  const std::string ayuda = (programa / "help").string() + "/";
  plataforma::PonCarpetaProgramaDePrueba(programa.string());
  struct Caso {
    int tema;
    bool navegadorAbre;
    bool conCarpeta;
    std::vector<std::string> abiertas;  // pages handed to the browser
    std::vector<std::string> avisos;    // pages said not to open
  };
  // Each case opens one topic. A topic with its own page gets that page, and one without gets the
  // index. When the browser reports failure, the same page is warned about. Without the help
  // folder nothing reaches the browser, and the index is warned about.
  const Caso casos[] = {
      {5, true, true, {"5.html"}, {}},
      {7, true, true, {"index.html"}, {}},  // no page of its own: the index
      {0, false, true, {"index.html"}, {"index.html"}},
      {5, false, true, {"5.html"}, {"5.html"}},
      {5, true, false, {}, {"index.html"}},  // no pages at all: no browser either
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tema) + (c.navegadorAbre ? " abre" : " no abre"));
    // The folder is removed for good, so a case without it must come after every case that needs
    // it.
    if (!c.conCarpeta) std::filesystem::remove_all(programa / "help");
    std::vector<std::string> abiertas;
    std::vector<std::string> avisos;
    // The hook's return value stands for whether the browser opened the page.
    plataforma::PonNavegadorDePrueba([&](const std::string& pagina) {
      abiertas.push_back(pagina.substr(ayuda.size()));
      return c.navegadorAbre;
    });
    plataforma::PonAvisoAyudaNoAbierta(
        [&](const std::string& pagina) { avisos.push_back(pagina.substr(ayuda.size())); });
    plataforma::AbreAyuda(c.tema);
    EXPECT_EQ(abiertas, c.abiertas);
    EXPECT_EQ(avisos, c.avisos);
  }
  // The hooks and the program folder are reset to empty so other tests use the real services.
  plataforma::PonAvisoAyudaNoAbierta({});
  plataforma::PonNavegadorDePrueba({});
  plataforma::PonCarpetaProgramaDePrueba("");
  std::filesystem::remove_all(programa);
}

TEST(Ventana, PantallaDePrueba) {
  // With a 640 by 480 test screen the reported width is 640. Setting {0,0} is expected to bring
  // back a positive width rather than a zero-size screen.
  plataforma::PonPantallaDePrueba({640, 480});
  EXPECT_EQ(plataforma::TamanoPantalla().ancho, 640);
  plataforma::PonPantallaDePrueba({0, 0});
  EXPECT_GT(plataforma::TamanoPantalla().ancho, 0);
}

}  // namespace
