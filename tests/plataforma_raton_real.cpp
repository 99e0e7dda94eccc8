// Real mouse input, as the window system hands it to the program: a press
// that opens a modal window, the releases that modality keeps away, and
// double clicks.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "platform/Bucle.h"
#include "platform/Interno.h"
#include "platform/Ventana.h"

namespace {

using plataforma::Control;
using plataforma::EventoRaton;
using plataforma::Programa;
using plataforma::Ventana;

QWindow* VentanaQt(Ventana& ventana) {
  return plataforma::interno::WidgetDe(ventana)->windowHandle();
}

// A table with an "ask" button that opens a modal question, an "exit"
// button, and the table's own area; everything they get is noted.
class MesaConPregunta : public testing::Test {
 protected:
  MesaConPregunta() : mesa(300, 200, {"mesa", true, false}), pregunta(mesa), salir(mesa) {
    pregunta.mueve(10, 10, 50, 50);
    salir.mueve(240, 10, 50, 50);
    Anota(pregunta, "pregunta");
    Anota(salir, "salir");
    mesa.alPulsar = [this](const EventoRaton& e) {
      registro.push_back("mesa pulsa " + std::to_string(e.x) + "," + std::to_string(e.y));
    };
    mesa.alSoltar = [this](const EventoRaton&) { registro.push_back("mesa suelta"); };
    mesa.muestra();
  }
  ~MesaConPregunta() override { mesa.cierra(); }

  void Anota(Control& control, const std::string& nombre) {
    control.alPulsar = [this, nombre](const EventoRaton&) {
      registro.push_back(nombre + " pulsa");
      if (nombre == "pregunta") Pregunta();
    };
    control.alSoltar = [this, nombre](const EventoRaton&) {
      registro.push_back(nombre + " suelta");
    };
  }

  // The modal question, shown from inside the press; `responde` is what the
  // user does while it is open.
  void Pregunta() {
    Ventana dialogo(120, 60, {"pregunta", true, false});
    Control si(dialogo);
    si.mueve(10, 10, 40, 40);
    si.alPulsar = [&](const EventoRaton&) {
      registro.push_back("sí");
      dialogo.cierra();
    };
    Programa(0, [&] { responde(dialogo); });
    dialogo.muestraModal();
  }

  Ventana mesa;
  Control pregunta;
  Control salir;
  std::function<void(Ventana& dialogo)> responde;
  std::vector<std::string> registro;
};

TEST_F(MesaConPregunta, TrasUnDialogoAbiertoAlPulsarElClicSiguienteLlegaDondeSeHace) {
  struct Caso {
    const char* nombre;
    bool real;                               // through the window system, or simulated
    std::function<void(Ventana&)> responde;  // with the question open
    std::vector<std::string> durante;        // noted while it was open
  };
  QWindow* ventanaMesa = VentanaQt(mesa);
  const auto sueltaEnLaMesa = [ventanaMesa] {
    // The user lets go of the button that opened the question: the table is
    // blocked, so the release goes nowhere.
    QTest::mouseRelease(ventanaMesa, Qt::LeftButton, {}, QPoint(30, 30));
  };
  const Caso casos[] = {
      {"contestado con su botón",
       true,
       [sueltaEnLaMesa](Ventana& d) {
         sueltaEnLaMesa();
         QTest::mouseClick(VentanaQt(d), Qt::LeftButton, {}, QPoint(20, 20));
       },
       {"pregunta pulsa", "sí"}},
      {"cerrado por el gestor de ventanas",
       true,
       [sueltaEnLaMesa](Ventana& d) {
         sueltaEnLaMesa();
         VentanaQt(d)->close();
       },
       {"pregunta pulsa"}},
      {"con la entrada simulada",
       false,
       [this](Ventana& d) {
         mesa.simulaRaton(Ventana::TipoRaton::Soltar, 30, 30);
         d.simulaRaton(Ventana::TipoRaton::Pulsar, 20, 20);
         d.simulaRaton(Ventana::TipoRaton::Soltar, 20, 20);
       },
       {"pregunta pulsa", "sí"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    registro.clear();
    responde = c.responde;
    const auto clic = [&](int x, int y) {
      if (c.real) {
        QTest::mouseClick(ventanaMesa, Qt::LeftButton, {}, QPoint(x, y));
      } else {
        mesa.simulaRaton(Ventana::TipoRaton::Pulsar, x, y);
        mesa.simulaRaton(Ventana::TipoRaton::Soltar, x, y);
      }
      plataforma::ProcesaEventosPendientes();
    };
    if (c.real) {
      QTest::mousePress(ventanaMesa, Qt::LeftButton, {}, QPoint(30, 30));
    } else {
      mesa.simulaRaton(Ventana::TipoRaton::Pulsar, 30, 30);
    }
    plataforma::ProcesaEventosPendientes();
    EXPECT_EQ(registro, c.durante);
    // Later clicks reach what lies under the pointer, and only that.
    registro.clear();
    clic(150, 120);
    clic(260, 30);
    const std::vector<std::string> despues = {"mesa pulsa 150,120", "mesa suelta", "salir pulsa",
                                              "salir suelta"};
    EXPECT_EQ(registro, despues);
  }
}

TEST_F(MesaConPregunta, UnDobleClicEsUnaPulsacionConSuSoltar) {
  QTest::mouseDClick(VentanaQt(mesa), Qt::LeftButton, {}, QPoint(260, 30));
  plataforma::ProcesaEventosPendientes();
  EXPECT_EQ(registro, (std::vector<std::string>{"salir pulsa", "salir suelta"}));
  // A release whose press the window never got reaches nothing either.
  registro.clear();
  mesa.simulaRaton(Ventana::TipoRaton::Soltar, 260, 30);
  mesa.simulaRaton(Ventana::TipoRaton::DobleClic, 260, 30);
  mesa.simulaRaton(Ventana::TipoRaton::Soltar, 150, 120);
  plataforma::ProcesaEventosPendientes();
  EXPECT_TRUE(registro.empty());
}

}  // namespace
