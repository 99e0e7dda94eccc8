// Siete y media hands played through the table's input by a user at seat 4
// (chips, the bet panel, the hand buttons, the card pointers, the series
// arrows), with the seat's cards and the stock laid out by hand when its
// turn comes; refused and idle input; a new game and an exit during a wait,
// and a game resumed; a saved game whose bank has no funds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "betting/Apostadora.h"
#include "betting/JuegaSiete.h"
#include "betting/ManoApuestas.h"
#include "betting/RepartoFichas.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "tests/CarpetaPrueba.h"
#include "tests/ClicsMesa.h"
#include "tests/MesaPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

// A click on seat 4's smallest pile of chips worth at least `valor`; the
// chip's value, 0 when it holds none.
int ClicEnFichas(int valor) {
  for (int k = 1; k <= 6; ++k) {
    if (Fichas[4][k] <= 0 || ValorFicha[k] < valor) continue;
    prueba::ClicEnFicha(k);
    return ValorFicha[k];
  }
  return 0;
}
// The pointer's name over seat 4's card k, where no later card covers it.
std::string CursorSobreCarta(int k) {
  const prueba::Punto punto = prueba::EnCarta(4, k);
  prueba::Mueve(punto.x, punto.y);
  std::string nombre;
  mesa().ventana.punteroEn(punto.x, punto.y, &nombre);
  return nombre;
}

// Series 1 of seat 4 holds these numbers, the first face down.
void DaCartas(const std::vector<int>& numeros) {
  Cartas[4][1] = {};
  for (std::size_t i = 0; i < numeros.size(); ++i) {
    auto& carta = Cartas[4][1][static_cast<int>(i) + 1];
    carta[kCampoPalo] = static_cast<int>(i) % 4 + 1;
    carta[kCampoNumero] = numeros[i];
    carta[kCampoCara] = kCaraVista;
    carta[kCampoTapada] = i == 0 ? 1 : 0;
  }
  NumCartas[4][1] = static_cast<int>(numeros.size());
}

// Every card left in the stock becomes a number `n` card.
void MazoDe(int n) {
  for (int k = SiguienteCarta; k < SiguienteCarta + CartasRestantes; ++k) Mazo[k][2] = n;
}

int Dinero() {
  int suma = 0;
  for (int q = 1; q <= 4; ++q) {
    suma += ValorFichas(q);
    for (int s = 1; s <= 4; ++s) suma += ApuestaTotal(q, s);
  }
  return suma;
}

bool HayMensaje(const automatica::Resultado& r, const std::string& titulo,
                const std::string& parte = "") {
  for (const automatica::Mensaje& m : r.mensajes) {
    if (m.titulo == titulo && m.texto.find(parte) != std::string::npos) return true;
  }
  return false;
}

class ManoSiete : public testing::Test {
 protected:
  // The first hand of a game with seat 4 played by the user; `paso` acts at
  // every wait of seat 4's turns in that hand; the game is left at the
  // wait after the hand's settlement. The first seed that does not give the
  // bank to seat 4 is played.
  automatica::Resultado PrimeraMano(const std::function<void()>& paso) {
    automatica::Resultado r;
    for (std::uint64_t semilla = 1; semilla <= 20; ++semilla) {
      bool bancaEnCuatro = false;
      automatica::Partida p;
      p.codigo = kJuegoSieteYMedia;
      p.semilla = semilla;
      p.ajustes = [] {
        ControlJuego[4] = 2;
        RestoInicial = 100;
        ApuestaMaxima = 25;
      };
      p.enCadaEspera = [&paso, &bancaEnCuatro] {
        if (Fase == 5 || NumeroMano >= 2 || JugadorBanca == 4) {
          bancaEnCuatro = JugadorBanca == 4 && NumeroMano == 1;
          PartidaEnCurso = false;
          return;
        }
        if (JugadorActual == 4 && Fase != 5) paso();
      };
      r = automatica::JuegaPartida(p);
      if (!bancaEnCuatro) break;
    }
    return r;
  }

  automatica::MesaAutomatica mesa_{prueba::CarpetaNuevaDePrueba()};
};

TEST_F(ManoSiete, ApuestaCartaYCantoConElRaton) {
  int esperas = 0;
  std::vector<std::string> visto;
  const automatica::Resultado r = PrimeraMano([&] {
    ++esperas;
    if (RondaApuestas) {
      DaCartas({7});
      MazoDe(10);
      CambioCuatroPosible = false;
      const int ficha = ClicEnFichas(1);
      visto.push_back("apuesta " + std::to_string(ApuestaTotal(4, 1) == ficha ? 1 : 0));
      prueba::PulsaApostadora(kBotonApostar);
      return;
    }
    if (NumCartas[4][1] == 1) {
      visto.push_back(std::string("botones ") + (mesa().Pic_BotSuperior[1].visible() ? "C" : "") +
                      (mesa().Pic_BotSuperior[2].visible() ? "S" : ""));
      prueba::PulsaEnMesa(mesa().Pic_BotSuperior[1]);
      return;
    }
    // The Sota came face up beside the face-down Siete: turning it up sings.
    visto.push_back("cursor " + CursorSobreCarta(1));
    prueba::ClicEnCarta(1);
    visto.push_back(EsperandoUsuario ? "sigue esperando" : "espera terminada");
  });
  EXPECT_FALSE(r.abandonada);
  EXPECT_EQ(visto, (std::vector<std::string>{"apuesta 1", "botones CS", "cursor Voltear",
                                             "espera terminada"}));
  EXPECT_EQ(NumCartas[4][1], 2);
  EXPECT_EQ(RegistroManos[1].Texto1[4], "7 y 1/2" + std::string(8, ' '));
  EXPECT_TRUE(HayMensaje(r, "Final de la mano", "Jugador4 : Siete y media"));
}

TEST_F(ManoSiete, CartaPedidaEnUnaSieteYMediaVistaNoSeSirve) {
  const automatica::Resultado r = PrimeraMano([&] {
    if (RondaApuestas) {
      DaCartas({7, 10});
      Cartas[4][1][1][kCampoTapada] = 0;
      MazoDe(1);
      CambioCuatroPosible = false;
      ClicEnFichas(1);
      prueba::PulsaApostadora(kBotonApostar);
      return;
    }
    prueba::PulsaEnMesa(mesa().Pic_BotSuperior[1]);
  });
  EXPECT_FALSE(r.abandonada);
  EXPECT_EQ(NumCartas[4][1], 2) << "no card after a shown seven and a half";
}

TEST_F(ManoSiete, CuatroCambiadoDosFigurasAbiertasYLasFlechas) {
  std::vector<std::string> visto;
  int restantes = 0;
  const automatica::Resultado r = PrimeraMano([&] {
    if (RondaApuestas && SerieEnJuego == 1) {
      DaCartas({4});
      MazoDe(10);
      CambioCuatroPosible = OfreceCambioCuatro(4);
      restantes = CartasRestantes;
      visto.push_back("cursor " + CursorSobreCarta(1));
      prueba::ClicEnCarta(1);
      visto.push_back("nueva " + std::to_string(Cartas[4][1][1][kCampoNumero]) +
                      (CambioCuatroPosible ? " ofrecido" : " cerrado"));
      EXPECT_EQ(CartasRestantes, restantes);
      ClicEnFichas(1);
      prueba::PulsaApostadora(kBotonApostar);
      return;
    }
    if (RondaApuestas) {
      // Series 2: the arrows hide the panel on series 1 and bring it back.
      prueba::PulsaEnMesa(mesa().Pic_BotLateral[1]);
      visto.push_back(std::string("panel ") + (mesa().Pic_Apostadora.visible() ? "si" : "no"));
      prueba::PulsaEnMesa(mesa().Pic_BotLateral[2]);
      visto.push_back(std::string("panel ") + (mesa().Pic_Apostadora.visible() ? "si" : "no"));
      ClicEnFichas(1);
      prueba::PulsaApostadora(kBotonApostar);
      return;
    }
    if (SerieEnJuego == 1 && NumCartas[4][1] == 1 && NumSeries[4] == 1) {
      prueba::PulsaEnMesa(mesa().Pic_BotSuperior[1]);
      return;
    }
    if (SerieEnJuego == 1 && NumSeries[4] == 1) {
      visto.push_back("cursor " + CursorSobreCarta(2));
      prueba::ClicEnCarta(2);
      visto.push_back("series " + std::to_string(NumSeries[4]));
    }
    prueba::PulsaEnMesa(mesa().Pic_BotSuperior[2]);
  });
  EXPECT_FALSE(r.abandonada);
  EXPECT_EQ(visto, (std::vector<std::string>{"cursor Cambiar", "nueva 10 cerrado", "cursor Abrirse",
                                             "series 2", "panel no", "panel si"}));
  EXPECT_EQ(RegistroManos[1].Cuenta[4], 2);
}

TEST_F(ManoSiete, FichaPorEncimaDeLaBancaSeRechazaSinCambiarNada) {
  const automatica::Resultado r = PrimeraMano([&] {
    if (!RondaApuestas) return;
    RepartirFichasJugador(JugadorBanca, 3);
    const int fondos = ValorFichas(4);
    ASSERT_GT(ClicEnFichas(5), 3);
    EXPECT_EQ(ApuestaTotal(4, 1), 0);
    EXPECT_EQ(ValorFichas(4), fondos);
    // A click on nothing, and the panel's finish while nothing is placed.
    prueba::Clic(CentroMesaX, CentroMesaY);
    EXPECT_TRUE(EsperandoUsuario);
    EXPECT_EQ(ValorFichas(4), fondos);
    PartidaEnCurso = false;
  });
  EXPECT_TRUE(HayMensaje(r, "Límite sobrepasado",
                         "Su apuesta en esta mano no puede ser superior al resto del jugador "
                         "banca (3)."));
}

TEST_F(ManoSiete, UnaPartidaNuevaDuranteUnaEsperaNoLiquidaNada) {
  automatica::Partida p;
  p.codigo = kJuegoSieteYMedia;
  p.semilla = 5;
  p.respuestas["Abandonar la partida en curso"] = BotonMensaje::Si;
  std::vector<int> fondos;
  bool pulsado = false;
  p.enCadaEspera = [&] {
    if (!pulsado && NumeroMano == 2 && Fase == 4) {
      pulsado = true;
      automatica::PulsaBoton(1);
      return;
    }
    if (pulsado && fondos.empty()) {
      for (int q = 1; q <= 4; ++q) fondos.push_back(ValorFichas(q) + ApuestaTotal(q, 1));
      PartidaEnCurso = false;
    }
  };
  const automatica::Resultado r = automatica::JuegaPartida(p);
  // After the press, the next message is the draw of the new game's bank.
  std::size_t i = 0;
  int finales = 0;
  while (i < r.mensajes.size() && r.mensajes[i].titulo != "Abandonar la partida en curso") {
    if (r.mensajes[i].titulo == "Final de la mano") ++finales;
    ++i;
  }
  ASSERT_LT(i + 1, r.mensajes.size());
  EXPECT_GE(finales, 1) << "hand 1 was settled";
  EXPECT_NE(r.mensajes[i + 1].titulo, "Final de la mano");
  EXPECT_EQ(fondos, (std::vector<int>{200, 200, 200, 200}));
}

TEST_F(ManoSiete, SalirTrasUnCambioDeBancaYReanudarRepiteLaMano) {
  // Leave at the first wait of a hand whose bank changed hands.
  automatica::Partida p;
  p.codigo = kJuegoSieteYMedia;
  p.semilla = 1;
  p.respuestas["Posponer la partida en curso"] = BotonMensaje::Si;
  int bancaAnterior = 0;
  int mano = 0;
  int banca = 0;
  Tabla<int, 5> inicio = {};
  p.enCadaEspera = [&] {
    if (mano != 0) return;
    if (Fase == 5) {
      bancaAnterior = JugadorBanca;
      return;
    }
    if (bancaAnterior != 0 && JugadorBanca != bancaAnterior) {
      mano = NumeroMano;
      banca = JugadorBanca;
      inicio = RestoInicioMano;
      automatica::PulsaBoton(7);
    }
  };
  automatica::JuegaPartida(p);
  ASSERT_NE(mano, 0) << "the bank never changed";

  automatica::Partida sigue;
  sigue.codigo = kJuegoSieteYMedia;
  sigue.reanuda = true;
  bool visto = false;
  sigue.enCadaEspera = [&] {
    if (visto) return;
    visto = true;
    EXPECT_EQ(NumeroMano, mano);
    EXPECT_EQ(JugadorBanca, banca);
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(RestoInicioMano[q], inicio[q]) << q;
    PartidaEnCurso = false;
  };
  automatica::JuegaPartida(sigue);
  EXPECT_TRUE(visto);
}

TEST_F(ManoSiete, UnaBancaGuardadaSinFondosJuegaPorNadaYPasaLaBanca) {
  // A saved game (edited by hand) whose bank, seat 2, has nothing.
  CodigoJuego = kJuegoSieteYMedia;
  ValoresPorDefectoJuego();
  for (int q = 1; q <= 4; ++q) ControlJuego[q] = 1;
  PausaEntreJugadas = true;
  PartidaEnCurso = true;
  NumeroMano = 1;
  JugadorBanca = 2;
  Fichas = {};
  Apuestas = {};
  ValorFicha = {0, 1, 2, 5, 10, 20, 50};
  for (int q : {1, 3, 4}) RepartirFichasJugador(q, 100);
  GrabaConfiguracionJuego();
  PartidaEnCurso = false;

  automatica::Partida p;
  p.codigo = kJuegoSieteYMedia;
  p.reanuda = true;
  bool mal = false;
  p.enCadaEspera = [&mal] {
    if (Dinero() != 300) mal = true;
  };
  const automatica::Resultado r = automatica::JuegaPartida(p);
  EXPECT_FALSE(r.abandonada);
  EXPECT_TRUE(r.terminada);
  EXPECT_FALSE(mal);
  EXPECT_TRUE(HayMensaje(r, "Límite sobrepasado"));
  EXPECT_TRUE(HayMensaje(r, "Final de la mano", "se ha quedado sin fondos, Jugador3 es el nuevo"));
}

}  // namespace
