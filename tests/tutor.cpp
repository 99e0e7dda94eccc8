// The Tutor button on hand-laid tables: the text of a Póker betting advice,
// the draw's advice (which cards blink, the user's marks gone, Continue left
// to the computer), a Cinquillo seat with nothing to lay, the pauses and
// sounds of every blink against a scripted clock, and a press that finds no
// turn open or the button off, which changes nothing, not even a pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "betting/Recuento.h"
#include "betting/RepartoFichas.h"
#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "shell/Tutor.h"
#include "shell/TutorJuegos.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Tablas.h"
#include "table/Botonera.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "tests/EstadoJuegoPrueba.h"
#include "tests/ManoPoker.h"
#include "tests/MesaPrueba.h"

namespace {

// ---------------------------------------------------------------- the text rule
struct CasoTexto {
  int d;  // decided
  int a;  // to match
  int s;  // staked in the round
  int fondos;
  const char* texto;
};

TEST(TextoConsejoPoker, CadaDecisionConSuTextoYElRestoLosReemplaza) {
  const CasoTexto casos[] = {
      {-1, 10, 0, 80, "Tirar las cartas"},
      {0, 0, 0, 80, "Reservarse"},
      {0, 10, 10, 80, "Reservarse"},
      {15, 0, 0, 80, "Apostar 15"},
      {10, 10, 0, 80, "Igualar a 10"},
      {6, 20, 14, 80, "Igualar a 20"},  // what is still owed makes up the round's stake
      {25, 10, 0, 80, "Subir a 25"},
      {20, 30, 15, 80, "Subir a 35"},  // the seat's total for the round
      {5, 20, 10, 80, ""},             // less than the call fits no text
      {120, 0, 0, 200, "Apostar 120"},
      // Going all in replaces whatever the move would have said.
      {80, 0, 0, 80, "Ir con el resto de 80"},
      {10, 10, 0, 10, "Ir con el resto de 10"},
      {40, 10, 0, 40, "Ir con el resto de 40"},
      {5, 20, 10, 5, "Ir con el resto de 5"},
      // Nothing to go with: a check or a fold stays what it is.
      {0, 0, 0, 0, "Reservarse"},
      {-1, 10, 0, 0, "Tirar las cartas"},
  };
  for (const CasoTexto& c : casos) {
    EXPECT_EQ(TextoConsejoPoker(c.d, c.a, c.s, c.fondos), c.texto)
        << "D " << c.d << " A " << c.a << " S " << c.s << " fondos " << c.fondos;
  }
}

// ---------------------------------------------------------------- the table
// What the advice did, in order: "E<ms>" a pause, "S<id>" a sound.
class TutorMesa : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    ReiniciaBaraja();
    ReiniciaEvaluador();
    ReiniciaJugadorPoker();
    ReiniciaBotonera();
    LlenaTablasFijas();
    ConectaTutor();
    ConectaBotonera();
    // A clock that moves one millisecond per reading and by the whole of a
    // pause, at normal speed: each wait shows as one pause of its length.
    VelocidadJuego = 50;
    Sonido = true;
    plataforma::PonRelojDePrueba([r = reloj] { return ++*r; });
    plataforma::PonPausaDePrueba([this](int ms) {
      *reloj += static_cast<std::uint32_t>(ms);
      sucesos.push_back("E" + std::to_string(ms));
      if (alPausar) alPausar(ms);
    });
    plataforma::PonSonidoDePrueba([this](int id, bool) {
      sucesos.push_back("S" + std::to_string(id));
      if (alSonar) alSonar(id);
    });
  }

  void TearDown() override {
    plataforma::PonPausaDePrueba({});
    ReiniciaBotonera();
    ReiniciaTablas();
    MesaPrueba::TearDown();
  }

  // A turn of seat 4, played by the user, waiting for him.
  static void TurnoAbierto(int codigo, int fase) {
    CodigoJuego = codigo;
    Fase = fase;
    PartidaEnCurso = true;
    ManoEnCurso = true;
    JugadorActual = 4;
    ControlJuego[4] = 2;
    SerieActual = 1;
    SerieEnJuego = 1;
    EsperandoUsuario = true;
    ActivaBoton(kBotonTutor);
  }

  // A Póker table: four seats with hands and 100 of funds, seat 4 at level 0.
  static void MesaPoker(int fase, const std::string& mano4, int caracter4) {
    PreparaBarajaPoker(52, 0);
    const char* manos[] = {"", "31 T2 J3 Q4 23", "32 T3 J4 Q1 22", "33 T4 J1 Q2 21"};
    for (int p = 1; p <= 3; ++p) {
      Reparte(p, manos[p]);
      NivelJuego[p] = 50;
      CaracterJugador[p] = kMedio;
      RepartirFichasJugador(p, 100);
    }
    Reparte(4, mano4);
    NivelJuego[4] = 0;
    CaracterJugador[4] = caracter4;
    RepartirFichasJugador(4, 100);
    ApuestaSalida = 5;
    ApuestaMaxima = 50;
    LeyApertura = 14;
    TurnoAbierto(kJuegoPoker, fase);
  }

  // The user's press on button 4 of the bar.
  static void PulsaTutor() {
    Mesa& m = mesa();
    const plataforma::Control& boton = m.Pic_Boton[kBotonTutor];
    const int x = m.Pic_Botonera.x() + boton.x() + 25;
    const int y = boton.y() + 25;
    m.ventana.simulaRaton(plataforma::Ventana::TipoRaton::Pulsar, x, y);
    m.ventana.simulaRaton(plataforma::Ventana::TipoRaton::Soltar, x, y);
  }

  std::shared_ptr<std::uint32_t> reloj = std::make_shared<std::uint32_t>(5000);
  std::vector<std::string> sucesos;
  std::function<void(int)> alSonar;
  std::function<void(int)> alPausar;
};

using Sucesos = std::vector<std::string>;

// A card or button blink: twice a pause, the sound, a pause.
Sucesos Parpadeo(int sonido) {
  const std::string s = "S" + std::to_string(sonido);
  return {"E180", s, "E420", "E180", s, "E420"};
}

Sucesos Mas(Sucesos a, const Sucesos& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---------------------------------------------------------------- Póker
TEST_F(TutorMesa, PokerApuestaEnRotuloVerdeSinTocarFichasNiApuestas) {
  MesaPoker(3, "A1 A2 A3 K4 91", kMedio);
  ApuestaAIgualar = 0;
  const int fondos = ValorFichas(4);
  const auto apuestas = Apuestas;
  const int decididaAntes = ApuestaDecidida = 7;
  std::vector<std::string> rotulos;
  alSonar = [&rotulos](int) { rotulos.push_back(TextoMano[4][1]); };
  PulsaTutor();

  ASSERT_EQ(rotulos.size(), 3U);
  const std::string texto = rotulos[0];
  EXPECT_EQ(rotulos, std::vector<std::string>(3, texto));
  EXPECT_TRUE(texto.rfind("Apostar ", 0) == 0 || texto.rfind("Ir con el resto de ", 0) == 0)
      << texto;
  EXPECT_EQ(ColorTextoMano[4][1], kColorTextoVerde);
  EXPECT_EQ(ParpadeoTextoMano[4][1], 3);
  EXPECT_EQ(ValorFichas(4), fondos);
  EXPECT_EQ(Apuestas, apuestas);
  EXPECT_EQ(ApuestaDecidida, decididaAntes);
  EXPECT_EQ(NivelJuego[4], 0);
  EXPECT_FALSE(ModoTutor);
  EXPECT_TRUE(EsperandoUsuario);
  // The pause, then the label's own three blinks with the advice's sound;
  // never the bar's press sound.
  EXPECT_EQ(sucesos,
            (Sucesos{"E60", "E250", "S12", "E500", "E250", "S12", "E500", "E250", "S12", "E500"}));
}

TEST_F(TutorMesa, PokerIgualarOSubirDicenElTotalDeLaRondaNoLoQueFalta) {
  // Seat 4 has 5 in the round and 10 to match: a call adds 5 but says 10.
  MesaPoker(3, "A1 A2 A3 A4 K1", kAgresivo);
  Apuestas[4][1][3] = 5;
  ApuestaAIgualar = 10;
  std::string texto;
  alSonar = [&texto](int) { texto = TextoMano[4][1]; };
  PulsaTutor();
  if (texto.rfind("Subir a ", 0) == 0) {
    EXPECT_GT(std::stoi(texto.substr(8)), 10) << texto;
  } else {
    EXPECT_EQ(texto, "Igualar a 10");
  }
  EXPECT_EQ(Apuestas[4][1][3], 5);
}

// The cards of seat 4 raised whenever the advice's blink sounds.
class TutorDescartes : public TutorMesa {
 protected:
  void SetUp() override {
    TutorMesa::SetUp();
    alSonar = [this](int id) {
      if (id != SonidoParpadeo) return;
      std::string alzadas;
      for (int k = 1; k <= 5; ++k) alzadas += Cartas[4][1][k][kCampoMarca] == 1 ? '1' : '0';
      vistas.insert(alzadas);
    };
  }
  std::set<std::string> vistas;
};

struct CasoDescarteTutor {
  const char* mano;
  int caracter;
  const char* marcas;  // the cards the advice changes, slots 1..5
};

// The advice is the discard of level 100 whatever the seat's own level: the
// marks worked out by hand from the computer player's rules.
TEST_F(TutorDescartes, ConsejaLosDescartesDelNivel100) {
  const CasoDescarteTutor casos[] = {
      // A pair of Cincos holding an open straight-flush draw: only level 100
      // (above 49) lets Medio and Agresivo play the draw.
      {"51 61 71 81 52", kConservador, "01110"},
      {"51 61 71 81 52", kMedio, "00001"},
      {"51 61 71 81 52", kAgresivo, "00001"},
      {"92 43 71 A4 94", kMedio, "01110"},  // a pair of Nueves, the rest changed
      {"71 72 73 K1 24", kConservador, "00011"},
      {"51 53 61 62 K1", kMedio, "00001"},     // two pairs keep their four cards
      {"51 53 61 62 71", kAgresivo, "01010"},  // broken for three suited in a row
      {"51 52 53 54 K1", kMedio, "00001"},
      {"51 61 71 81 K1", kMedio, "00001"},  // a Color broken for the draw it holds
      {"51 61 71 81 K1", kConservador, "00000"},
      {"51 62 73 84 91", kAgresivo, "00000"},
      {"51 52 53 K1 K2", kMedio, "00000"},
      {"51 61 71 81 91", kConservador, "00000"},
  };
  for (const CasoDescarteTutor& c : casos) {
    SCOPED_TRACE(std::string(c.mano) + " carácter " + std::to_string(c.caracter));
    MesaPoker(4, c.mano, c.caracter);
    for (int k = 1; k <= 5; ++k) Cartas[4][1][k][kCampoMarca] = 2;
    sucesos.clear();
    vistas.clear();
    PulsaTutor();
    if (std::string(c.marcas) == "00000") {
      // Keeping every card: "Servido" blinks, no card rises.
      EXPECT_TRUE(vistas.empty());
      EXPECT_EQ(sucesos, Mas({"E60"}, Parpadeo(SonidoAviso)));
    } else {
      EXPECT_EQ(vistas, std::set<std::string>{c.marcas});
      EXPECT_EQ(sucesos, Mas({"E60"}, Parpadeo(SonidoParpadeo)));
    }
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Cartas[4][1][k][kCampoMarca], 2) << k;
    EXPECT_TRUE(mesa().Pic_BotSuperior[2].visible());
    EXPECT_EQ(NivelJuego[4], 0);
    EXPECT_FALSE(ModoTutor);
  }
}

TEST_F(TutorDescartes, LasMarcasDelUsuarioSeVanYContinuarDejaElegirAlOrdenador) {
  MesaPoker(4, "71 72 73 K1 24", kMedio);
  // The user raised two cards of his own: Continue would discard them.
  Cartas[4][1][1][kCampoMarca] = 1;
  Cartas[4][1][2][kCampoMarca] = 1;
  for (int k = 3; k <= 5; ++k) Cartas[4][1][k][kCampoMarca] = 2;
  JugadaUsuario = true;
  PreparaBotonContinuar(1);
  ASSERT_EQ(TextoBotonContinuar().linea1, "Descartar");
  const std::string marcasComputador = [] {
    std::string m;
    for (int k = 1; k <= 5; ++k) m += static_cast<char>('0' + MarcaDescarte[k]);
    return m;
  }();

  PulsaTutor();

  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Cartas[4][1][k][kCampoMarca], 2) << k;
  EXPECT_FALSE(JugadaUsuario);
  EXPECT_EQ(TextoBotonContinuar().linea1, Nombres[4]);
  EXPECT_EQ(TextoBotonContinuar().linea2, "automático");
  EXPECT_TRUE(mesa().Pic_BotSuperior[2].visible());
  EXPECT_TRUE(EsperandoUsuario);
  EXPECT_EQ(vistas, std::set<std::string>{"00011"});
  // The computer's own marks, read by the driver after the wait, are as before.
  std::string despues;
  for (int k = 1; k <= 5; ++k) despues += static_cast<char>('0' + MarcaDescarte[k]);
  EXPECT_EQ(despues, marcasComputador);
}

TEST_F(TutorMesa, PokerFueraDeLasRondasYLosDescartesNoAconseja) {
  MesaPoker(2, "71 72 73 K1 24", kMedio);
  const std::string antes = prueba::InstantaneaEstado();
  PulsaTutor();
  EXPECT_EQ(sucesos, Sucesos{"E60"});
  EXPECT_EQ(prueba::DiferenciasEstado(antes, prueba::InstantaneaEstado()),
            std::vector<std::string>{});
}

// ---------------------------------------------------------------- Cinquillo
TEST_F(TutorMesa, CinquilloSinCartaQueJugarParpadeaSinAlzarNinguna) {
  prueba::BarajaEspanola();
  const int mano[][2] = {{1, 1}, {1, 2}, {2, 3}, {3, 12}, {4, 7}};
  for (int k = 1; k <= 5; ++k) {
    Cartas[4][1][k][kCampoPalo] = mano[k - 1][0];
    Cartas[4][1][k][kCampoNumero] = mano[k - 1][1];
    Cartas[4][1][k][kCampoCara] = kCaraVista;
  }
  NumCartas[4][1] = 5;
  TurnoAbierto(kJuegoCinquillo, 1);
  std::vector<std::string> alzadas;
  alPausar = [&alzadas](int ms) {
    if (ms != 420) return;
    std::string a;
    for (int k = 0; k <= 5; ++k) a += Cartas[4][1][k][kCampoMarca] == 1 ? '1' : '0';
    alzadas.push_back(a);
  };
  const std::string antes = prueba::InstantaneaEstado();
  PulsaTutor();
  EXPECT_EQ(sucesos, Mas({"E60"}, Parpadeo(SonidoParpadeo)));
  EXPECT_EQ(alzadas, (std::vector<std::string>{"000000", "000000"}));
  for (const std::string& nombre : prueba::DiferenciasEstado(antes, prueba::InstantaneaEstado())) {
    EXPECT_EQ(prueba::SeccionDe(antes, nombre), "dibujo") << nombre;
  }
}

TEST_F(TutorMesa, CinquilloParpadeaLaCartaQueJugaria) {
  prueba::BarajaEspanola();
  // Only the 5 of Copas can be laid.
  const int mano[][2] = {{1, 1}, {2, 5}, {2, 3}, {3, 12}};
  for (int k = 1; k <= 4; ++k) {
    Cartas[4][1][k][kCampoPalo] = mano[k - 1][0];
    Cartas[4][1][k][kCampoNumero] = mano[k - 1][1];
    Cartas[4][1][k][kCampoCara] = kCaraVista;
  }
  NumCartas[4][1] = 4;
  TurnoAbierto(kJuegoCinquillo, 1);
  std::vector<int> alzada;
  alPausar = [&alzada](int ms) {
    if (ms != 420) return;
    for (int k = 1; k <= 4; ++k) {
      if (Cartas[4][1][k][kCampoMarca] == 1) alzada.push_back(k);
    }
  };
  PulsaTutor();
  EXPECT_EQ(alzada, (std::vector<int>{2, 2}));
  EXPECT_EQ(Cartas[4][1][2][kCampoMarca], 0);
  EXPECT_EQ(NumOrdenEleccion, 0);  // the candidate list as it was
  EXPECT_EQ(CartaElegida, 0);
}

// ---------------------------------------------------------------- nothing to advise
struct CasoSinConsejo {
  const char* nombre;
  void (*prepara)();
};

TEST_F(TutorMesa, SinTurnoAbiertoOConElBotonApagadoNadaCambia) {
  const CasoSinConsejo casos[] = {
      {"sin espera", [] { EsperandoUsuario = false; }},
      {"sin mano", [] { ManoEnCurso = false; }},
      {"sin partida", [] { PartidaEnCurso = false; }},
      {"botón apagado", [] { DesactivaBoton(kBotonTutor); }},
  };
  for (const CasoSinConsejo& c : casos) {
    SCOPED_TRACE(c.nombre);
    MesaPoker(3, "A1 A2 A3 K4 91", kMedio);
    DibujaMano(4);
    c.prepara();
    sucesos.clear();
    const std::string antes = prueba::InstantaneaEstado();
    const std::vector<plataforma::Color> pixeles = mesa().superficie().pixeles();
    PulsaTutor();
    EXPECT_EQ(prueba::DiferenciasEstado(antes, prueba::InstantaneaEstado()),
              std::vector<std::string>{});
    EXPECT_TRUE(mesa().superficie().pixeles() == pixeles);
    EXPECT_EQ(sucesos, Sucesos{});
  }
}

TEST_F(TutorMesa, ElParpadeoDeUnBotonDeMano) {
  std::vector<bool> caras;
  ParpadeaBotonMano([&caras](bool pulsado) { caras.push_back(pulsado); });
  EXPECT_EQ(caras, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(sucesos, Parpadeo(SonidoAviso));
}

}  // namespace
