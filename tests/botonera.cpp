// The main button bar: switched-off buttons, the actions and their pointer,
// sound and centring, and the buttons switched on and off through a game's
// phases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Ventana.h"
#include "shell/Partida.h"
#include "table/Historico.h"
#include "table/ManoBarajaEspanola.h"
#include "tests/PartidaPrueba.h"

namespace {

class Botonera : public prueba::PartidaPrueba {
 protected:
  // What the user sees over the middle of button n.
  static int PunteroSobre(int n, std::string* cursor = nullptr) {
    const plataforma::Control& boton = mesa().Pic_Boton[n];
    return mesa().ventana.punteroEn(mesa().Pic_Botonera.x() + boton.x() + 25, boton.y() + 25,
                                    cursor);
  }

  // The buttons that are on, as "1 3 7", by their own pointers (the pointer
  // shown over them may be the table's hourglass, or the pressed button's).
  static std::string Encendidos() {
    std::string lista;
    for (int n = 1; n <= 8; ++n) {
      if (mesa().Pic_Boton[n].puntero() == plataforma::kPunteroProhibido) continue;
      lista += (lista.empty() ? "" : " ") + std::to_string(n);
    }
    return lista;
  }
};

TEST_F(Botonera, SinSuVentanaUnBotonSeQuedaApagado) {
  // No seats window, rules window, tutor, report or statistics yet.
  for (int n = 1; n <= 8; ++n) ActivaBoton(n);
  EXPECT_EQ(Encendidos(), "1 6 7");
  for (int n : {1, 6, 7}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(PunteroSobre(n), plataforma::kPunteroPropio);
  }
  for (int n : {2, 3, 4, 5, 8}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(PunteroSobre(n), plataforma::kPunteroProhibido);
  }
  std::string cursor;
  EXPECT_EQ(PunteroSobre(6, &cursor), plataforma::kPunteroPropio);
  EXPECT_EQ(cursor, "ManoIndice");
  // Once it has one, the button follows the phases.
  PonAccionBoton(5, [] {});
  ActivaBoton(5);
  EXPECT_EQ(Encendidos(), "1 5 6 7");
  DesactivaBoton(5);
  EXPECT_EQ(Encendidos(), "1 6 7");
}

TEST_F(Botonera, UnBotonApagadoNoHaceNadaSalvoCerrarElMenu) {
  AccionesDePrueba();
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    DesactivaBoton(n);
    mesa().Pic_SelOpciones.muestra();
    OrdenManual = true;
    mesa().ventana.ponPuntero(plataforma::kPunteroFlecha);
    sonidos->tocados.clear();
    PulsaBoton(n);
    EXPECT_FALSE(mesa().Pic_SelOpciones.visible());
    EXPECT_FALSE(OrdenManual);
    EXPECT_TRUE(sonidos->tocados.empty());
    EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroFlecha);
  }
  EXPECT_TRUE(registro.empty());
  EXPECT_TRUE(temas.empty());
  EXPECT_TRUE(avisos.empty());
}

TEST_F(Botonera, CadaBotonHaceLoSuyo) {
  struct Caso {
    int boton;
    int numeroMano;
    std::vector<std::string> registro;  // what the press did
    std::vector<int> temas;             // help topics opened
    int sonidos;                        // presses' sounds
  };
  const Caso casos[] = {
      {2, 0, {"ventana 2 reloj centrado"}, {}, 1},
      {3, 0, {"ventana 3 reloj centrado"}, {}, 1},
      {4, 0, {"ventana 4 reloj"}, {}, 0},
      {5, 0, {"ventana 5 reloj"}, {}, 1},
      {6, 0, {}, {0}, 1},
      {8, 0, {}, {}, 1},
      {8, 3, {"ventana 8 reloj"}, {}, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.boton) + " en la mano " + std::to_string(c.numeroMano));
    registro.clear();
    temas.clear();
    sonidos->tocados.clear();
    for (int n : {2, 3, 4, 5, 8}) {
      PonAccionBoton(n, [this, n] {
        std::string visto = "ventana " + std::to_string(n);
        if (mesa().ventana.puntero() == plataforma::kPunteroRelojArena) visto += " reloj";
        if (MensajeCentrado) visto += " centrado";
        registro.push_back(visto);
      });
    }
    ActivaBoton(c.boton);
    NumeroMano = c.numeroMano;
    PulsaBoton(c.boton);
    EXPECT_EQ(registro, c.registro);
    EXPECT_EQ(temas, c.temas);
    EXPECT_EQ(sonidos->Cuantos(SonidoBoton), c.sonidos);
    EXPECT_EQ(sonidos->tocados.size(), static_cast<std::size_t>(c.sonidos));
    EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroDefecto);
    EXPECT_FALSE(MensajeCentrado);
  }
}

TEST_F(Botonera, SobreLaBarraLaMesaVuelveAlPunteroNormal) {
  CursorActual = 5;
  mesa().ventana.ponCursor("Ordenar");
  mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Mover, mesa().Pic_Botonera.x() + 5, 5);
  EXPECT_EQ(CursorActual, 0);
  EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroDefecto);
}

// A short Tute to the limit of one hand, played by the table's own hand start
// and end of a game; the buttons are noted at each phase.
TEST_F(Botonera, LosBotonesSiguenLasFasesDeLaPartida) {
  for (const bool ventanas : {true, false}) {
    SCOPED_TRACE(ventanas ? "con todas las ventanas" : "sin las ventanas que faltan");
    registro.clear();
    ReiniciaBotonera();
    if (ventanas) AccionesDePrueba();
    CalculaPosicionesMesa();
    ConectaBotonera();
    std::vector<std::string> fases = {"arranque " + Encendidos()};
    FicheroJuego(kJuegoTute, [] { LimitePartida = 1; });
    CodigoJuego = kJuegoTute;
    IniciaJuego();
    fases.push_back("mesa en espera " + Encendidos());
    PonConductor(kJuegoTute, [&fases] {
      fases.push_back("partida nueva " + Encendidos());
      // The main bar is looked at while the cards are dealt.
      plataforma::Programa(0, [&fases] { fases.push_back("reparto " + Encendidos()); });
      IniciaManoBarajaEspanola();
      fases.push_back("mano " + Encendidos());
      DesactivaBoton(4);
      ManosGanadas[JugadorMano] = 1;
      GanadorPartida = JugadorMano;
      FinalPartida();
    });
    PulsaBoton(1);
    fases.push_back("final " + Encendidos());
    const std::vector<std::string> esperado =
        ventanas
            ? std::vector<std::string>{"arranque 1 2 5 6 7",        "mesa en espera 1 2 3 5 6 7",
                                       "partida nueva 1 2 3 5 6 7", "reparto 1 2 5 6 7",
                                       "mano 1 2 3 4 5 6 7 8",      "final 1 2 3 5 6 7 8"}
            : std::vector<std::string>{"arranque 1 6 7",      "mesa en espera 1 6 7",
                                       "partida nueva 1 6 7", "reparto 1 6 7",
                                       "mano 1 6 7",          "final 1 6 7"};
    EXPECT_EQ(fases, esperado);
    EXPECT_FALSE(PartidaEnCurso);
  }
}

}  // namespace
