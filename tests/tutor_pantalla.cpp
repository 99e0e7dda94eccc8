// The Tutor at the user's betting turn of a real Póker game, through the
// table window's own input, also on a virtual display: the advice shows as a
// green label over seat 4 while no chip or stake moves.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Sonido.h"
#include "platform/Superficie.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "tests/CarpetaPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

// Pixels of the advice's green in the lower half of the table, seat 4's side.
int VerdesAbajo() {
  const plataforma::Superficie& s = mesa().superficie();
  int n = 0;
  for (int y = CentroMesaY; y < s.alto(); ++y) {
    for (int x = 0; x < s.ancho(); ++x) n += s.pixel(x, y) == kColorTextoVerde ? 1 : 0;
  }
  return n;
}

TEST(EntradaPartida_Tutor, RotuloVerdeSobreElAsiento4SinMoverFichas) {
  automatica::MesaAutomatica mesaAutomatica(prueba::CarpetaNuevaDePrueba());
  bool hecho = false;
  int verdesAntes = -1;
  std::vector<int> verdesAlSonar;
  automatica::Partida partida;
  partida.codigo = kJuegoPoker;
  partida.semilla = 4;
  partida.ajustes = [] {
    ControlJuego[4] = 2;
    RestoInicial = 40;
    ApuestaMaxima = 20;
    ApuestaSalida = 2;
    LeyApertura = 14;
  };
  partida.enCadaEspera = [&] {
    if (hecho || JugadorActual != 4 || (Fase != 3 && Fase != 5) || !EsperandoUsuario) return;
    hecho = true;
    const Tabla<int, 5, 7> fichas = Fichas;
    const Tabla<int, 5, 5, 6> apuestas = Apuestas;
    const int enCurso = ApuestaEnCurso;
    verdesAntes = VerdesAbajo();
    Sonido = true;
    plataforma::PonSonidoDePrueba([&verdesAlSonar](int id, bool) {
      if (id == SonidoAviso) verdesAlSonar.push_back(VerdesAbajo());
    });
    automatica::PulsaBoton(kBotonTutor);
    Sonido = false;
    plataforma::PonSonidoDePrueba([](int, bool) {});
    EXPECT_EQ(Fichas, fichas);
    EXPECT_EQ(Apuestas, apuestas);
    EXPECT_EQ(ApuestaEnCurso, enCurso);
    EXPECT_TRUE(EsperandoUsuario);
    EXPECT_EQ(ColorTextoMano[4][1], kColorTextoVerde);
    PartidaEnCurso = false;
  };
  automatica::JuegaPartida(partida);
  ASSERT_TRUE(hecho);
  ASSERT_EQ(verdesAlSonar.size(), 3U);
  for (int verdes : verdesAlSonar) EXPECT_GT(verdes, verdesAntes);
}

}  // namespace
