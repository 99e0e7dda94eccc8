// What the settings window tests share: the lifecycle fixture with the
// tables filled, a window opened modally with a script that acts on it once
// it is up, and presses, moves and releases on its widgets as the user makes
// them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Bucle.h"
#include "platform/Ventana.h"
#include "shell/Mandos.h"
#include "shell/Normas.h"
#include "shell/Personal.h"
#include "state/Tablas.h"
#include "tests/PartidaPrueba.h"

namespace prueba {

class AjustesPrueba : public PartidaPrueba {
 protected:
  using TipoRaton = plataforma::Ventana::TipoRaton;

  void SetUp() override {
    PartidaPrueba::SetUp();
    LlenaTablasFijas();
    // The program's own sheet, whose lit and dark lights differ.
    ASSERT_TRUE(mesa().Pic_BmpVario.cargaRecurso("BmpVario"));
  }

  // Opens the seats window (or the rules window) and runs `guion` on it
  // once it shows; a window still open after it is closed by its exit button.
  void AbrePersonal(const std::function<void(Personal&)>& guion) {
    Abre(MuestraPersonal, [guion] {
      if (Personal* v = PersonalAbierto()) guion(*v);
    });
  }
  void AbreNormas(const std::function<void(Normas&)>& guion) {
    Abre(MuestraNormas, [guion] {
      if (Normas* v = NormasAbierto()) guion(*v);
    });
  }

  // A press and release at (x, y) inside a widget, with the moves before
  // them that the user's pointer makes.
  static void Pulsa(VentanaAjustes& v, const plataforma::Control& c, int x, int y) {
    v.ventana.simulaRaton(TipoRaton::Mover, c.x() + x, c.y() + y, 0);
    v.ventana.simulaRaton(TipoRaton::Pulsar, c.x() + x, c.y() + y);
    v.ventana.simulaRaton(TipoRaton::Soltar, c.x() + x, c.y() + y);
  }
  static void Mueve(VentanaAjustes& v, const plataforma::Control& c, int x, int y, int boton) {
    v.ventana.simulaRaton(TipoRaton::Mover, c.x() + x, c.y() + y, boton);
  }
  // A press on a selector's button.
  static void PulsaSelector(VentanaAjustes& v, int indice) {
    Pulsa(v, v.Pic_Selector[indice], 10, 20);
  }

 private:
  void Abre(const std::function<void()>& muestra, std::function<void()> guion) {
    bool abierta = false;
    plataforma::Programa(0, [&abierta, guion] {
      abierta = true;
      guion();
    });
    // So that a window left open fails the test instead of hanging it.
    plataforma::Programa(20000, [] {
      if (Personal* v = PersonalAbierto()) v->ventana.cierra();
      if (Normas* v = NormasAbierto()) v->ventana.cierra();
    });
    muestra();
    EXPECT_TRUE(abierta);
  }
};

}  // namespace prueba
