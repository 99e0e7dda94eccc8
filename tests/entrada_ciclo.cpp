// The table's input and information window at the edges of a game: a key
// that starts a game when none is in progress, and the hint that a game
// start takes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PartidaPrueba.h"
#include "state/Configuracion.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Sugerencia.h"

namespace {

class EntradaCiclo_ : public prueba::PartidaPrueba {
 protected:
  void SetUp() override {
    PartidaPrueba::SetUp();
    FicheroJuego(kJuegoTute, [] { VentanaInformacion = 1; });
    CodigoJuego = kJuegoTute;
  }
};

TEST_F(EntradaCiclo_, UnaTeclaSinPartidaEmpiezaUnaSoloConElBotonEncendido) {
  ConductorGuionado(kJuegoTute);
  IniciaJuego();
  ASSERT_FALSE(PartidaEnCurso);
  DesactivaBoton(kBotonNuevaPartida);
  mesa().ventana.simulaTecla('a');
  EXPECT_TRUE(Lineas("empieza").empty());
  ActivaBoton(kBotonNuevaPartida);
  mesa().ventana.simulaTecla('a');
  EXPECT_EQ(Lineas("empieza").size(), 1U);
}

TEST_F(EntradaCiclo_, EmpezarUnJuegoOUnaPartidaOcultaLaSugerencia) {
  ConductorGuionado(kJuegoTute, [this] {
    registro.push_back(std::string("sugerencia ") +
                       (mesa().Pic_Sugerencia.visible() ? "visible" : "oculta"));
  });
  IniciaJuego();
  MuestraSugerencia(5);
  ASSERT_TRUE(mesa().Pic_Sugerencia.visible());
  IniciaJuego();
  EXPECT_FALSE(mesa().Pic_Sugerencia.visible());
  MuestraSugerencia(5);
  NuevaPartida();
  EXPECT_EQ(Lineas("sugerencia"), std::vector<std::string>{"sugerencia oculta"});
}

}  // namespace
