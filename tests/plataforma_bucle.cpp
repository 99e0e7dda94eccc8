// The event model: waits that block for input, pauses that hold input back,
// and requests that wait for the running game to unwind.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bucle.h"
#include "platform/Interno.h"
#include "platform/Pantalla.h"
#include "platform/Sonido.h"
#include "platform/Ventana.h"

namespace {

using plataforma::EsperaEventos;
using plataforma::Programa;
using plataforma::Ventana;

double SegundosDeProcesador() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
         static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

TEST(Bucle, UnaEsperaTerminaCuandoUnClicBorraSuIndicador) {
  Ventana ventana(200, 100, {"prueba", true, false});
  bool esperando = true;
  ventana.alPulsar = [&](const plataforma::EventoRaton& e) {
    EXPECT_EQ(e.x, 40);
    EXPECT_EQ(e.y, 30);
    esperando = false;
  };
  Programa(30, [&] { ventana.simulaRaton(Ventana::TipoRaton::Pulsar, 40, 30); });
  EsperaEventos([&] { return esperando; });
  EXPECT_FALSE(esperando);
}

TEST(Bucle, LaEntradaDuranteUnaPausaLlegaEnLaEsperaSiguiente) {
  Ventana ventana(200, 100, {"prueba", true, false});
  ventana.muestra();
  std::vector<std::string> registro;
  ventana.alPulsar = [&](const plataforma::EventoRaton&) {
    registro.push_back(plataforma::EnPausa() ? "clic en pausa" : "clic");
  };
  ventana.alTeclear = [&](int codigo) { registro.push_back("tecla " + std::to_string(codigo)); };
  // A real mouse press on the window and a key, both made during the pause.
  QWidget* lienzo = plataforma::interno::WidgetDe(ventana);
  Programa(20, [&] {
    QTest::mouseClick(lienzo, Qt::LeftButton, {}, QPoint(10, 10));
    ventana.simulaTecla(13);
  });
  plataforma::Pausa(120);
  EXPECT_TRUE(registro.empty()) << "nothing reaches the game inside the pause";
  plataforma::ProcesaEventosPendientes();
  ASSERT_EQ(registro.size(), 2u);
  EXPECT_EQ(registro[0], "clic");
  EXPECT_EQ(registro[1], "tecla 13");
  ventana.cierra();
}

TEST(Bucle, UnaVentanaAbiertaEnUnaPausaRecibeSuEntradaYLaDeAntesEspera) {
  Ventana vieja(200, 100, {"vieja", true, false});
  vieja.muestra();
  std::vector<std::string> registro;
  const auto anota = [&registro](const std::string& quien) {
    return [&registro, quien](const plataforma::EventoRaton&) {
      registro.push_back(quien + (plataforma::EnPausa() ? " en la pausa" : ""));
    };
  };
  vieja.alPulsar = anota("vieja");
  std::unique_ptr<Ventana> nueva;
  Programa(10, [&] {
    QTest::mouseClick(plataforma::interno::WidgetDe(vieja)->windowHandle(), Qt::LeftButton, {},
                      QPoint(10, 10));
    nueva = std::make_unique<Ventana>(100, 50, Ventana::Opciones{"nueva", true, false});
    nueva->alPulsar = anota("nueva");
    nueva->muestra();
    QTest::mouseClick(plataforma::interno::WidgetDe(*nueva)->windowHandle(), Qt::LeftButton, {},
                      QPoint(10, 10));
  });
  plataforma::Pausa(60);
  plataforma::ProcesaEventosPendientes();
  EXPECT_EQ(registro, (std::vector<std::string>{"nueva en la pausa", "vieja"}));
  nueva->cierra();
  vieja.cierra();
}

TEST(Bucle, UnaTeclaRealDaSuCodigoYLuegoSuCaracter) {
  Ventana ventana(200, 100, {"prueba", true, false});
  ventana.muestra();
  std::vector<std::string> registro;
  ventana.alBajarTecla = [&](int tecla, int mayusculas) {
    registro.push_back("tecla " + std::to_string(tecla) + " " + std::to_string(mayusculas));
  };
  ventana.alTeclear = [&](int codigo) { registro.push_back("carácter " + std::to_string(codigo)); };
  QWidget* lienzo = plataforma::interno::WidgetDe(ventana);
  // Made during a pause, they wait for the next wait and keep their order.
  Programa(10, [&] {
    QTest::keyClick(lienzo, Qt::Key_Escape);
    QTest::keyClick(lienzo, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(lienzo, Qt::Key_Q);
  });
  plataforma::Pausa(60);
  EXPECT_TRUE(registro.empty());
  plataforma::ProcesaEventosPendientes();
  const std::vector<std::string> esperado = {"tecla 27 0", "carácter 27", "tecla 112 1",
                                             "tecla 81 0", "carácter 113"};
  EXPECT_EQ(registro, esperado);
  ventana.cierra();
}

TEST(Bucle, UnaEsperaDeEntradaNoGastaProcesador) {
  bool esperando = true;
  Programa(2000, [&] { esperando = false; });
  const double antes = SegundosDeProcesador();
  const auto inicio = std::chrono::steady_clock::now();
  EsperaEventos([&] { return esperando; });
  const double real =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  const double usado = SegundosDeProcesador() - antes;
  EXPECT_GE(real, 1.9);
  EXPECT_LT(usado / real, 0.05) << usado << " s of processor in " << real << " s";
}

// A stand-in for a game driver: it plays a move each time its wait ends and
// leaves at once when its game is no longer in progress.
struct JuegoDePrueba {
  std::vector<std::string>& registro;
  bool enCurso = false;
  bool esperando = false;
  int jugadas = 0;

  void juega(const std::string& nombre) {
    registro.push_back(nombre + " empieza");
    enCurso = true;
    while (enCurso) {
      esperando = true;
      EsperaEventos([&] { return esperando && enCurso; });
      if (!enCurso) break;
      ++jugadas;
    }
    registro.push_back(nombre + " termina");
  }
};

TEST(Bucle, UnaPartidaNuevaPedidaDuranteUnaEsperaEmpiezaCuandoLaViejaTermina) {
  std::vector<std::string> registro;
  JuegoDePrueba vieja{registro};
  JuegoDePrueba nueva{registro};
  // The user makes one move in the old game, then asks for a new game from
  // inside its wait; later the new game is left too.
  Programa(10, [&] { vieja.esperando = false; });
  Programa(40, [&] {
    registro.push_back("petición");
    plataforma::Pide([&] { plataforma::EjecutaPartida([&] { nueva.juega("nueva"); }); });
    EXPECT_TRUE(plataforma::HayPeticionPendiente());
    vieja.enCurso = false;  // what the new-game button does to the running game
  });
  Programa(80, [&] { nueva.enCurso = false; });

  plataforma::EjecutaPartida([&] { vieja.juega("vieja"); });

  const std::vector<std::string> esperado = {"vieja empieza", "petición", "vieja termina",
                                             "nueva empieza", "nueva termina"};
  EXPECT_EQ(registro, esperado);
  EXPECT_EQ(vieja.jugadas, 1);
  EXPECT_EQ(nueva.jugadas, 0);
  EXPECT_FALSE(plataforma::PartidaEjecutandose());
  EXPECT_FALSE(plataforma::HayPeticionPendiente());
}

TEST(Bucle, SinPartidaEnMarchaUnaPeticionSeCumpleEnseguida) {
  bool hecha = false;
  plataforma::Pide([&] { hecha = true; });
  EXPECT_TRUE(hecha);
}

TEST(Bucle, CerrarLaVentanaPreguntaAlPrograma) {
  Ventana ventana(200, 100, {"prueba", true, false});
  ventana.muestra();
  int peticiones = 0;
  ventana.alPedirCierre = [&] { ++peticiones; };
  QWidget* lienzo = plataforma::interno::WidgetDe(ventana);
  lienzo->close();  // as the window manager's close box does
  plataforma::ProcesaEventosPendientes();
  EXPECT_EQ(peticiones, 1);
  EXPECT_TRUE(ventana.visible()) << "the program decides; here it kept the window";
  ventana.alPedirCierre = nullptr;
  ventana.simulaPeticionCierre();
  plataforma::ProcesaEventosPendientes();
  EXPECT_FALSE(ventana.visible());
}

TEST(Bucle, UnaVentanaPuedeDestruirseAlActivarse) {
  // A window that goes away as soon as it is activated, as a splash does.
  auto ventana = std::make_unique<Ventana>(100, 50, Ventana::Opciones{"prueba", false, false});
  int activaciones = 0;
  ventana->alActivarse = [&] {
    ++activaciones;
    ventana.reset();
  };
  QEvent activacion(QEvent::WindowActivate);
  QCoreApplication::sendEvent(plataforma::interno::WidgetDe(*ventana), &activacion);
  for (int i = 0; i < 10 && activaciones == 0; ++i) plataforma::ProcesaEventosPendientes();
  EXPECT_EQ(activaciones, 1);
  EXPECT_EQ(ventana, nullptr);
}

TEST(Bucle, UnaVentanaModalVuelveAlCerrarse) {
  Ventana dialogo(100, 50, {"modal", true, false});
  dialogo.alPulsar = [&](const plataforma::EventoRaton&) { dialogo.cierra(); };
  Programa(20, [&] { dialogo.simulaRaton(Ventana::TipoRaton::Pulsar, 5, 5); });
  dialogo.muestraModal();
  EXPECT_FALSE(dialogo.visible());
}

}  // namespace

namespace {

double Segundos(const std::function<void()>& accion) {
  const auto inicio = std::chrono::steady_clock::now();
  accion();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// With or without a sound device: a synchronous sound holds the caller for
// its length, an asynchronous one does not, and nothing hangs.
TEST(Sonido, SincronoEsperaSuDuracionYAsincronoNo) {
  plataforma::DatosSonido pagina;
  ASSERT_TRUE(plataforma::LeeDatosSonido(10, pagina));
  EXPECT_GE(Segundos([] { plataforma::TocaSonidoRecurso(10, false); }),
            pagina.milisegundos / 1000.0 - 0.01);
  EXPECT_LT(Segundos([] { plataforma::TocaSonidoRecurso(14, true); }), 1.0);
  // A new sound cuts the one playing; an unknown one is simply not played.
  EXPECT_LT(Segundos([] { plataforma::TocaSonidoRecurso(9, false); }), 1.0);
  EXPECT_LT(Segundos([] { plataforma::TocaSonidoRecurso(999, false); }), 0.1);
}

TEST(Ventana, UnaPantallaPequenaMuestraLasVentanasReducidas) {
  plataforma::PonPantallaDePrueba({640, 480});
  Ventana ventana(800, 600, {"prueba", true, false});
  QWidget* lienzo = plataforma::interno::WidgetDe(ventana);
  EXPECT_EQ(lienzo->width(), 640);
  EXPECT_EQ(lienzo->height(), 480);
  // The program keeps its own pixels: a click at the window's far corner
  // arrives as the far corner of the 800 x 600 layout.
  int x = 0;
  int y = 0;
  ventana.alPulsar = [&](const plataforma::EventoRaton& e) {
    x = e.x;
    y = e.y;
  };
  ventana.muestra();
  QTest::mouseClick(lienzo, Qt::LeftButton, {}, QPoint(639, 479));
  plataforma::ProcesaEventosPendientes();
  EXPECT_GE(x, 798);
  EXPECT_GE(y, 598);
  ventana.cierra();
  plataforma::PonPantallaDePrueba({0, 0});
}

TEST(Ventana, CajaDeTextoConLargoMaximo) {
  Ventana ventana(200, 100, {"prueba", true, false});
  plataforma::CajaTexto caja(ventana);
  caja.ponLargoMaximo(9);
  int cambios = 0;
  caja.alCambiar = [&] { ++cambios; };
  caja.ponTexto("Maximiliano");
  EXPECT_EQ(caja.texto(), "Maximilia");
  caja.ponTexto("Íñigo");
  EXPECT_EQ(caja.texto(), "Íñigo");
  EXPECT_EQ(cambios, 2);
}

}  // namespace
