// The Tutor's advice in Black Jack and Siete y media on tables laid out by
// hand: what the user is shown (the button that blinks, the label), the
// best play for every two-card Black Jack hand, the series in play brought
// back, the face-down card shown only while the button blinks, the sounds
// and pauses of a blink, and every answer the decider writes given back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "betting/JugadorBlackJack.h"
#include "betting/JugadorSiete.h"
#include "betting/ReglasBlackJack.h"
#include "betting/RepartoFichas.h"
#include "platform/Sonido.h"
#include "shell/Tutor.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "tests/ImagenesPrueba.h"
#include "tests/MesaPrueba.h"
#include "tests/SietePrueba.h"

namespace {

// What the table showed when a sound played.
struct Momento {
  int sonido = 0;
  bool asincrono = false;
  std::uint32_t reloj = 0;
  std::string pulsado;  // the hand button drawn pressed, "" none
  std::string rotulo;   // the label of the seat's series shown
};

// The hand buttons drawn pressed, for telling which one the advice presses.
struct BotonesPulsados {
  std::vector<plataforma::Color> carta, servido, seguro, doblar;
};

BotonesPulsados DibujaPulsados(int p) {
  Mesa& m = mesa();
  BotonesPulsados b;
  DibujaBotonesCartaServido(p, 2, 1);
  b.carta = m.Pic_BotSuperior[1].superficie().pixeles();
  DibujaBotonesCartaServido(p, 2, 2);
  b.servido = m.Pic_BotSuperior[2].superficie().pixeles();
  DibujaBotonesDoblarSeguro(p, 2, "Seguro");
  b.seguro = m.Pic_BotDobSeg.superficie().pixeles();
  DibujaBotonesDoblarSeguro(p, 2, "Doblar");
  b.doblar = m.Pic_BotDobSeg.superficie().pixeles();
  m.Pic_BotSuperior[1].oculta();
  m.Pic_BotSuperior[2].oculta();
  m.Pic_BotDobSeg.oculta();
  return b;
}

std::string BotonPulsado(const BotonesPulsados& b) {
  Mesa& m = mesa();
  const auto igual = [](plataforma::Control& c, const std::vector<plataforma::Color>& ref) {
    return c.visible() && c.superficie().pixeles() == ref;
  };
  if (igual(m.Pic_BotSuperior[1], b.carta)) return " Carta";
  if (igual(m.Pic_BotSuperior[2], b.servido)) return "Servido";
  if (igual(m.Pic_BotDobSeg, b.seguro)) return "Seguro";
  if (igual(m.Pic_BotDobSeg, b.doblar)) return "Doblar";
  return "";
}

// A seat 4 played by the user, waiting for him, and the sounds noted with
// what the table showed at that moment.
class TutorBanca {
 public:
  void PreparaTutor(std::uint32_t* reloj) {
    reloj_ = reloj;
    Sonido = true;
    ControlJuego[4] = 2;
    JugadorActual = 4;
    SerieActual = SerieEnJuego = 1;
    PartidaEnCurso = true;
    ManoEnCurso = true;
    pulsados = DibujaPulsados(4);
    plataforma::PonSonidoDePrueba([this](int id, bool asincrono) {
      momentos.push_back(
          {id, asincrono, *reloj_, BotonPulsado(pulsados), TextoMano[JugadorActual][SerieActual]});
    });
  }

  // The Tutor pressed during the user's wait.
  void Aconseja() {
    momentos.clear();
    EsperandoUsuario = true;
    JugadaUsuario = true;
    AconsejaJugada();
  }

  // The advice the user saw: the label that blinked green, else the button
  // pressed at each sound; "" when the two sounds disagree.
  std::string Consejo() const {
    std::string visto;
    for (const Momento& m : momentos) {
      if (m.sonido != SonidoAviso) continue;
      const std::string este = m.pulsado.empty() ? m.rotulo : m.pulsado;
      if (!visto.empty() && visto != este) return "";
      visto = este;
    }
    return visto;
  }
  int Avisos() const {
    int n = 0;
    for (const Momento& m : momentos) n += m.sonido == SonidoAviso ? 1 : 0;
    return n;
  }

  std::vector<Momento> momentos;
  BotonesPulsados pulsados;

 private:
  std::uint32_t* reloj_ = nullptr;
};

// ---------------------------------------------------------------- Black Jack

class TutorBlackJack : public prueba::MesaPrueba, public TutorBanca {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    CodigoJuego = kJuegoBlackJack;
    ASSERT_TRUE(PreparaBaraja());
    JugadorBanca = 2;
    RestoInicial = 100;
    ApuestaMaxima = 50;
    RepartirFichasJugador(2, 1000);
    // Level 0: the advice is the level-100 play, not the seat's own.
    NivelJuego[4] = 0;
    CaracterJugador[4] = kMedio;
    RepartirFichasJugador(4, 500);
    Apuestas[4][1][2] = 10;
    PreparaTutor(reloj.get());
  }
  void TearDown() override {
    ReiniciaBaraja();
    MesaPrueba::TearDown();
  }

  static void Banca(int numero) {
    Cartas[2][1] = {};
    Cartas[2][1][1] = {0, 2, numero, kCaraVista, 0, 0};
    NumCartas[2][1] = 1;
  }
  static void Serie(int s, const std::vector<int>& numeros) {
    Cartas[4][s] = {};
    int k = 0;
    for (int n : numeros) {
      ++k;
      Cartas[4][s][k] = {0, 1 + k % 4, n, kCaraVista, 0, 0};
    }
    NumCartas[4][s] = k;
    if (NumSeries[4] < s) NumSeries[4] = s;
  }
  // The play decision of series 1 with the offers the driver makes.
  static void Jugada() {
    Fase = 4;
    SerieActual = SerieEnJuego = 1;
    SeguroPosible = SeguroOfrecido(4);
    AbrirPosible = AbrirOfrecido(4, 1);
    DoblarPosible = DoblarOfrecido(4, 1);
    TextoMano[4][1].clear();
    Azar = 0.5F;
  }
};

// The play at level 100 with funds above the reserve, as a player reads it
// off a strategy card: a row per two-card hand, a column per bank card 2,
// 3, ..., 10, As. I insurance, P split, D double, S stand, H a card.
struct Fila {
  const char* mano;  // "16" a hard total of two unequal cards, "A7" soft, "88" a pair
  const char* columnas;
};
const std::vector<Fila>& Estrategia() {
  static const std::vector<Fila> filas = {
      {"5", "HHHHHHHHHH"},  {"6", "HHHHHHHHHH"},  {"7", "HHHHHHHHHH"},  {"8", "HHHHHHHHHH"},
      {"9", "DDDDDHHHHH"},  {"10", "DDDDDDDDHH"}, {"11", "DDDDDDDDDH"}, {"12", "HHSSSHHHHI"},
      {"13", "SSSSSHHHHI"}, {"14", "SSSSSHHHHI"}, {"15", "SSSSSHHHHI"}, {"16", "SSSSSHHHHI"},
      {"17", "SSSSSSSSSI"}, {"18", "SSSSSSSSSI"}, {"19", "SSSSSSSSSS"}, {"A2", "HHHHHHHHHI"},
      {"A3", "HHHHHHHHHI"}, {"A4", "HHHHHHHHHI"}, {"A5", "HHHHHHHHHI"}, {"A6", "HHHHHHHHHI"},
      {"A7", "SSSSSSSHHI"}, {"A8", "SSSSSSSSSS"}, {"A9", "SSSSSSSSSS"}, {"AA", "PPPPPPPPPI"},
      {"22", "PPPPPPHHHH"}, {"33", "PPPPPPHHHH"}, {"44", "HHHPPHHHHH"}, {"55", "DDDDDDDDHH"},
      {"66", "PPPPPHHHHI"}, {"77", "PPPPPPHHHI"}, {"88", "PPPPPPPPPI"}, {"99", "PPPPPSPPSI"},
      {"TT", "SSSSSSSSSS"}};
  return filas;
}

// The card's row: the two values of the hand, figures as T.
std::string FilaDeMano(int a, int b) {
  const auto letra = [](int n) -> std::string {
    if (n == 1) return "A";
    if (n >= 10) return "T";
    return std::to_string(n);
  };
  const int va = std::min(a, 10);
  const int vb = std::min(b, 10);
  if (va == vb) return letra(a) + letra(b);
  if (a == 1) return "A" + (vb == 10 ? std::string("T") : std::to_string(vb));
  if (b == 1) return "A" + (va == 10 ? std::string("T") : std::to_string(va));
  return std::to_string(va + vb);
}

std::string Nombre(char c) {
  static const std::map<char, std::string> nombres = {
      {'I', "Seguro"}, {'P', "Abrir el par"}, {'D', "Doblar"}, {'S', "Servido"}, {'H', " Carta"}};
  return nombres.at(c);
}

TEST_F(TutorBlackJack, CadaManoDeDosCartasContraCadaCartaDeLaBancaSigueLaTabla) {
  std::map<std::string, const char*> tabla;
  for (const Fila& f : Estrategia()) tabla[f.mano] = f.columnas;
  int vistas = 0;
  for (int a = 1; a <= 13; ++a) {
    for (int b = a; b <= 13; ++b) {
      for (int banca = 1; banca <= 13; ++banca) {
        Serie(1, {a, b});
        Banca(banca);
        Jugada();
        if (SerieSinDecision(4, 1)) continue;  // a natural: the driver asks nothing
        const std::string fila = FilaDeMano(a, b);
        ASSERT_TRUE(tabla.count(fila)) << fila;
        const int columna = banca == 1 ? 9 : std::min(banca, 10) - 2;
        const std::string esperado = Nombre(tabla[fila][columna]);
        Aconseja();
        EXPECT_EQ(Consejo(), esperado) << a << "+" << b << " contra " << banca;
        EXPECT_EQ(Avisos(), 2) << a << "+" << b << " contra " << banca;
        EXPECT_EQ(NivelJuego[4], 0);
        EXPECT_FALSE(ModoTutor);
        ++vistas;
      }
    }
  }
  // Every hand but the naturals (As with a 10 or figure, 4 x 13 of them).
  EXPECT_EQ(vistas, 91 * 13 - 4 * 13);
}

TEST_F(TutorBlackJack, LaApuestaSeMuestraEnLaEtiquetaVerde) {
  Fase = 2;
  Cartas[4] = {};
  NumCartas[4] = {};
  Azar = 0.5F;
  Aconseja();
  // Level 100 of a Medio with money: 0.4 of 50, plus (2 x 0.5 + 1) x 5, in fives.
  EXPECT_EQ(Consejo(), "Apostar 30");
  EXPECT_EQ(Avisos(), 2);
  EXPECT_EQ(ColorTextoMano[4][1], kColorTextoVerde);
  EXPECT_EQ(ParpadeoTextoMano[4][1], 2);
  EXPECT_EQ(ApuestaTotal(4, 1), 10);
  EXPECT_EQ(ValorFichas(4), 500);
}

TEST_F(TutorBlackJack, ConOtraSerieALaVistaAconsejaLaSerieEnJuego) {
  // Series 1 in play, a hard 16 against a 10: a card. Series 2, 20, would stand.
  Serie(1, {10, 6});
  Serie(2, {10, 13});
  Banca(10);
  Jugada();
  SerieActual = 2;
  TextoMano[4][2] = "Serie 2";
  ColorTextoMano[4][2] = kColorTextoCian;
  ParpadeoTextoMano[4][2] = 1;
  Aconseja();
  EXPECT_EQ(SerieActual, 1);
  EXPECT_EQ(Consejo(), " Carta");
  EXPECT_EQ(ColorTextoMano[4][1], kColorTextoVerde);
  EXPECT_EQ(ParpadeoTextoMano[4][1], 2);
  EXPECT_EQ(ColorTextoMano[4][2], kColorTextoCian);
  EXPECT_EQ(NumCartas[4][1], 2);
  EXPECT_EQ(NumCartas[4][2], 2);
}

TEST_F(TutorBlackJack, LasRespuestasDelDecisorVuelvenComoEstaban) {
  // The seat's own decision (level 0 stands on 16) before the wait.
  Serie(1, {10, 6});
  Banca(10);
  Jugada();
  DecideJugadaBJ();
  ASSERT_TRUE(DecidePlantarse);
  ApuestaDecidida = 17;
  DecideSeguro = true;
  DecideAbrir = true;
  DecideDoblar = true;
  ManoDura = false;
  ManoBlanda = true;
  Aconseja();
  EXPECT_EQ(Consejo(), " Carta");
  EXPECT_EQ(ApuestaDecidida, 17);
  EXPECT_TRUE(DecideSeguro);
  EXPECT_TRUE(DecideAbrir);
  EXPECT_TRUE(DecideDoblar);
  EXPECT_TRUE(DecidePlantarse);
  EXPECT_FALSE(ManoDura);
  EXPECT_TRUE(ManoBlanda);
  EXPECT_EQ(NivelJuego[4], 0);
  EXPECT_FALSE(JugadaUsuario);
  EXPECT_FALSE(ModoTutor);
  EXPECT_TRUE(EsperandoUsuario);
}

// Waits counted on the fixture's clock, which moves one millisecond at
// every reading: at speed 95 a pause of n ms reads it Int(n x factor) + 2
// times, and no two of the Tutor's pauses read it alike.
int Lecturas(int milisegundos) {
  return static_cast<int>(std::floor(milisegundos * FactorEspera(95))) + 2;
}

TEST_F(TutorBlackJack, UnBotonParpadeaDosVecesConSuSonidoYSusPausas) {
  ASSERT_NE(Lecturas(180), Lecturas(420));
  ASSERT_NE(Lecturas(60), Lecturas(180));
  Serie(1, {10, 7});
  Banca(10);
  Jugada();
  VelocidadJuego = 95;
  const std::uint32_t antes = *reloj;
  Aconseja();
  const std::uint32_t despues = *reloj;
  ASSERT_EQ(momentos.size(), 2U);
  for (const Momento& m : momentos) {
    EXPECT_EQ(m.sonido, SonidoAviso);
    EXPECT_TRUE(m.asincrono);
    EXPECT_EQ(m.pulsado, "Servido");
  }
  // Pressed after 60 + 180; again after 420 + 180; released after 420, and
  // the advice's last 180.
  const int l60 = Lecturas(60);
  const int l180 = Lecturas(180);
  const int l420 = Lecturas(420);
  EXPECT_EQ(static_cast<int>(momentos[0].reloj - antes), l60 + l180);
  EXPECT_EQ(static_cast<int>(momentos[1].reloj - momentos[0].reloj), l420 + l180);
  EXPECT_EQ(static_cast<int>(despues - momentos[1].reloj), l420 + l180);
  EXPECT_FALSE(mesa().Pic_BotSuperior[2].visible() &&
               mesa().Pic_BotSuperior[2].superficie().pixeles() == pulsados.servido);
}

// ---------------------------------------------------------------- Siete y media

class TutorSiete : public prueba::SietePrueba, public TutorBanca {
 protected:
  void SetUp() override {
    SietePrueba::SetUp();
    JugadorBanca = 2;
    NivelJuego[4] = 0;
    CaracterJugador[4] = kMedio;
    PreparaTutor(reloj.get());
  }
};

TEST_F(TutorSiete, LaCartaTapadaSeVeSoloMientrasParpadeaElBoton) {
  // An As face down and a 2: a card, and the series turned up to ask for it.
  Fase = 4;
  Pon(4, 1, "1* 2");
  PonMazo({3, 5, 6});
  Azar = 0.5F;
  DibujaMano(4);
  PosicionCarta(4, 1, 2);
  // The half nearer the seat: the back while the card lies face down.
  const int x = CartaX + 8;
  const int y = CartaY + 120;
  const plataforma::Color tapada = mesa().superficie().pixel(x, y);
  ASSERT_EQ(tapada, prueba::kDorsoEspanol);
  std::vector<int> campo;
  std::vector<plataforma::Color> vistos;
  plataforma::PonSonidoDePrueba([&](int id, bool) {
    if (id != SonidoAviso) return;
    campo.push_back(Cartas[4][1][1][kCampoTapada]);
    vistos.push_back(mesa().superficie().pixel(x, y));
    momentos.push_back({id, true, 0, BotonPulsado(pulsados), ""});
  });
  Aconseja();
  EXPECT_EQ(Consejo(), " Carta");
  EXPECT_EQ(campo, (std::vector<int>{0, 0}));
  const plataforma::Color cara = prueba::ColorAbajo(Cartas[4][1][1][kCampoPalo], 1);
  EXPECT_EQ(vistos, (std::vector<plataforma::Color>{cara, cara}));
  EXPECT_EQ(Cartas[4][1][1][kCampoTapada], 1);
  EXPECT_EQ(mesa().superficie().pixel(x, y), tapada);
  // A seat that stands shows nothing of its card.
  Pon(4, 1, "7* ");
  campo.clear();
  vistos.clear();
  Aconseja();
  EXPECT_EQ(Consejo(), "Servido");
  EXPECT_EQ(campo, (std::vector<int>{1, 1}));
}

TEST_F(TutorSiete, LosCerrojosDeLaApuestaNoQuedanPuestos) {
  struct Caso {
    std::string nombre;
    const char* carta;
    int caracter;
    float azar;
    bool cambio;  // the change of the Cuatro is offered
    std::string consejo;
  };
  const std::vector<Caso> casos = {
      // Level 100 keeps a Cuatro with a random number below 0.2.
      {"cuatro que se queda", "4*", kMedio, 0.1F, true, "Apostar 6"},
      // Without the latch the change is advised.
      {"cuatro que se cambia", "4*", kMedio, 0.5F, true, "Cambiar el cuatro"},
      // A Medio bluffs on a 5 with a random number below 0.1: half as much again.
      {"farol con un cinco", "5*", kMedio, 0.05F, false, "Apostar 12"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Fase = 2;
    RondaApuestas = true;
    Pon(4, 1, c.carta);
    PonMazo({3, 5, 6, 7, 1});
    CaracterJugador[4] = c.caracter;
    CambioCuatroPosible = c.cambio;
    Azar = c.azar;
    // The seat's own call at level 0, as the driver makes it before the wait.
    Farol = false;
    MantieneCuatro = false;
    ApuestaDecidida = 0;
    DecideJugadaSiete();
    const int propia = ApuestaDecidida;
    const int numero = NumeroAux;
    const Tabla<int, 5, 14> vistas = CartasVistas;
    Aconseja();
    EXPECT_EQ(Consejo(), c.consejo);
    EXPECT_FALSE(Farol);
    EXPECT_FALSE(MantieneCuatro);
    EXPECT_EQ(ApuestaDecidida, propia);
    EXPECT_EQ(NumeroAux, numero);
    EXPECT_EQ(CartasVistas, vistas);
    EXPECT_EQ(NivelJuego[4], 0);
    EXPECT_TRUE(CambioCuatroPosible == c.cambio);
  }
}

TEST_F(TutorSiete, LaJugadaDelAsientoYDeLaBanca) {
  struct Caso {
    std::string nombre;
    int jugador;
    const char* cartas;
    bool cambio;
    bool abrir;
    float azar;
    std::string consejo;
  };
  const std::vector<Caso> casos = {
      {"la banca con un cuatro", 2, "4", true, false, 0.9F, "Cambiar el cuatro"},
      {"dos figuras que se abren", 4, "S* C", false, true, 0.5F, "Abrir la jugada"},
      {"un cinco y medio que se planta", 4, "5* S", false, false, 0.9F, "Servido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Fase = 4;
    JugadorActual = c.jugador;
    ControlJuego[c.jugador] = 2;
    NivelJuego[c.jugador] = 0;
    Pon(c.jugador, 1, c.cartas);
    PonMazo({7, 7, 7});
    CambioCuatroPosible = c.cambio;
    AbrirPosible = c.abrir;
    Azar = c.azar;
    TextoMano[c.jugador][1].clear();
    Aconseja();
    EXPECT_EQ(Consejo(), c.consejo);
    EXPECT_EQ(Avisos(), 2);
    EXPECT_EQ(ColorTextoMano[c.jugador][1], kColorTextoVerde);
    EXPECT_EQ(NivelJuego[c.jugador], 0);
    EXPECT_TRUE(CambioCuatroPosible == c.cambio);
  }
}

}  // namespace
