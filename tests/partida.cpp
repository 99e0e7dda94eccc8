// The game lifecycle with scripted drivers: resuming at start-up, the help
// offer, new games with their confirmation, a new game, a change of game and
// the exit asked for during a driver's wait, and games without a driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/ManoApuestas.h"
#include "betting/RepartoFichas.h"
#include "platform/Bucle.h"
#include "shell/Partida.h"
#include "state/Dinero.h"
#include "state/Mano.h"
#include "table/Fichas.h"
#include "tests/PartidaPrueba.h"

namespace {

using prueba::Aviso;

const char* const kTextoContinuar =
    "Continua  el  desarrollo  de  la  partida  que  no  finalizó en la sesión anterior.";
const char* const kTextoAyuda =
    "Si   desea   consultar   una   descripción   general   de   este programa  para  conocer  "
    "rápidamente  su  funcionamiento, pulse el botón de Ayuda.";

class Partida : public prueba::PartidaPrueba {
 protected:
  // A saved game of `codigo` with hand `mano` under way (the file keeps the
  // hands completed), seats 1 and 2 holding 150 and 50 when it is played
  // with chips.
  void PartidaGuardada(int codigo, int mano = 3) {
    FicheroJuego(codigo, [codigo, mano] {
      PartidaEnCurso = true;
      NumeroMano = mano;
      ManosGanadas = {0, 1, 0, 1, 0};
      if (codigo == kJuegoPoker || codigo == kJuegoSieteYMedia || codigo == kJuegoBlackJack) {
        RepartirFichasJugador(1, 150);
        RepartirFichasJugador(2, 50);
      }
      for (int h = 1; h < mano; ++h) RegistroDeMano(h).Nombre = "Mano" + std::to_string(h);
    });
    CodigoJuego = codigo;
    GrabaConfiguracionGeneral();
  }

  std::vector<std::string> Titulos() const {
    std::vector<std::string> titulos;
    for (const Aviso& a : avisos) titulos.push_back(a.titulo);
    return titulos;
  }

  static bool Encendido(int n) {
    return mesa().Pic_Boton[n].puntero() != plataforma::kPunteroProhibido;
  }
};

// ---------------------------------------------------------------- start-up

TEST_F(Partida, AlArrancarSeReanudaLaPartidaGuardada) {
  struct Caso {
    int juego;
    bool ayuda;  // the user asks for the general description
  };
  for (const Caso& c :
       {Caso{kJuegoTute, true}, Caso{kJuegoPoker, false}, Caso{kJuegoBlackJack, false}}) {
    SCOPED_TRACE(c.juego);
    registro.clear();
    avisos.clear();
    temas.clear();
    sonidos->tocados.clear();
    PartidaGuardada(c.juego);
    ConductorGuionado(c.juego, [this] {
      registro.push_back("cartas en el mazo " + std::to_string(CartasRestantes));
    });
    respuestas["NAIPERAS"] = c.ayuda ? BotonMensaje::Ayuda : BotonMensaje::Salir;
    AvisoInicial = true;
    CartasRestantes = 0;
    IniciaJuego();

    // The notice, then (first call of the run) the help offer.
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].titulo, "Continuar la partida anterior");
    EXPECT_EQ(avisos[0].texto, kTextoContinuar);
    EXPECT_EQ(avisos[0].lineas, 2);
    EXPECT_EQ(avisos[0].botones, kBotonesSalir);
    EXPECT_EQ(avisos[1].titulo, "NAIPERAS");
    EXPECT_EQ(avisos[1].texto, kTextoAyuda);
    EXPECT_EQ(avisos[1].lineas, 3);
    EXPECT_EQ(avisos[1].botones, kBotonesAyudaSalir);
    EXPECT_EQ(temas, c.ayuda ? std::vector<int>{1020} : std::vector<int>{});
    EXPECT_FALSE(AvisoInicial);

    // The driver goes on with the interrupted hand (two completed, hand 3
    // comes next); Black Jack with a whole new shoe.
    const std::string empieza =
        "empieza " + std::to_string(c.juego) + " partida " + std::to_string(partidas) + " mano 2";
    ASSERT_EQ(Lineas("empieza"), std::vector<std::string>{empieza});
    EXPECT_EQ(RegistroManos[2].Nombre, "Mano2");
    EXPECT_EQ(ManosGanadas[3], 1);
    if (c.juego == kJuegoBlackJack) {
      EXPECT_EQ(Lineas("cartas")[0], "cartas en el mazo 312");
      EXPECT_EQ(sonidos->Cuantos(SonidoBarajar), 1);
    } else {
      EXPECT_EQ(Lineas("cartas")[0], "cartas en el mazo 0");
    }
  }
}

TEST_F(Partida, SinPartidaGuardadaLaMesaEspera) {
  AccionesDePrueba();
  FicheroJuego(kJuegoCinquillo);
  CodigoJuego = kJuegoCinquillo;
  ConductorGuionado(kJuegoCinquillo);
  for (int n = 1; n <= 8; ++n) DesactivaBoton(n);
  AvisoInicial = true;
  IniciaJuego();
  EXPECT_EQ(Titulos(), std::vector<std::string>{"NAIPERAS"});
  EXPECT_TRUE(temas.empty());
  EXPECT_TRUE(Lineas("empieza").empty());
  EXPECT_FALSE(PartidaEnCurso);
  // The rules may be changed; a new game waits for its button.
  EXPECT_TRUE(Encendido(3));
  EXPECT_FALSE(Encendido(1));
}

TEST_F(Partida, LaAyudaSeOfreceUnaVezPorEjecucion) {
  FicheroJuego(kJuegoTute);
  FicheroJuego(kJuegoBrisca);
  CodigoJuego = kJuegoTute;
  AvisoInicial = true;
  IniciaJuego();
  CodigoJuego = kJuegoBrisca;
  IniciaJuego();
  CodigoJuego = kJuegoTute;
  IniciaJuego();
  EXPECT_EQ(Titulos(), std::vector<std::string>{"NAIPERAS"});
}

// ---------------------------------------------------------------- new games

TEST_F(Partida, NuevaPartidaSinPartidaEnCursoNoPregunta) {
  FicheroJuego(kJuegoBrisca);
  CodigoJuego = kJuegoBrisca;
  IniciaJuego();
  ConductorGuionado(kJuegoBrisca);
  ManosGanadas = {0, 2, 2, 2, 2};
  RegistroDeMano(1).Nombre = "vieja";
  PulsaBoton(1);
  EXPECT_EQ(Titulos(), std::vector<std::string>{"Comienza la Partida"});
  EXPECT_EQ(Lineas("empieza"), std::vector<std::string>{"empieza 58 partida 1 mano 0"});
  EXPECT_EQ(ManosGanadas, (Tabla<int, 5>{}));
  EXPECT_EQ(RegistroManos[1].Nombre, "");
  EXPECT_EQ(sonidos->Cuantos(SonidoBoton), 1);
}

TEST_F(Partida, UnDobleClicEnNuevaPartidaEmpiezaUnaSolaPartidaSinPreguntar) {
  FicheroJuego(kJuegoBrisca);
  CodigoJuego = kJuegoBrisca;
  IniciaJuego();
  ConductorGuionado(kJuegoBrisca);
  // The user goes on with the Continue button at the game's first wait.
  guion = {[] { PulsaContinuar(); }};
  DobleClicEnBoton(1);
  EXPECT_EQ(Titulos(), std::vector<std::string>{"Comienza la Partida"});
  EXPECT_EQ(Lineas("empieza"), std::vector<std::string>{"empieza 58 partida 1 mano 0"});
  EXPECT_EQ(Lineas("jugada"), (std::vector<std::string>{"jugada 1.1", "jugada 1.2"}));
}

TEST_F(Partida, NuevaPartidaDuranteUnaEsperaConSuConfirmacion) {
  for (const BotonMensaje respuesta : {BotonMensaje::No, BotonMensaje::Si}) {
    SCOPED_TRACE(respuesta == BotonMensaje::Si ? "Sí" : "No");
    registro.clear();
    avisos.clear();
    partidas = 0;
    PartidaGuardada(kJuegoTute);
    ConductorGuionado(kJuegoTute);
    respuestas["Abandonar la partida en curso"] = respuesta;
    // At the first wait of the resumed game the user asks for a new game;
    // after a "No" he goes on with the Continue button.
    guion = {[respuesta] {
      PulsaBoton(1);
      if (respuesta == BotonMensaje::No) PulsaContinuar();
    }};
    IniciaJuego();

    ASSERT_GE(avisos.size(), 2u);
    EXPECT_EQ(avisos[1].titulo, "Abandonar la partida en curso");
    EXPECT_EQ(avisos[1].texto,
              "¿Desea  abandonar  la  partida  que  está  jugando  para comenzar una nueva "
              "partida?");
    EXPECT_EQ(avisos[1].lineas, 2);
    EXPECT_EQ(avisos[1].botones, kBotonesSiNo);
    if (respuesta == BotonMensaje::No) {
      // Nothing changes: the game goes on with its next move.
      EXPECT_EQ(registro, (std::vector<std::string>{"mensaje Continuar la partida anterior",
                                                    "empieza 51 partida 1 mano 2", "jugada 1.1",
                                                    "mensaje Abandonar la partida en curso",
                                                    "jugada 1.2", "sale 1"}));
    } else {
      // The old game leaves at once; the new one is drawn and started once.
      EXPECT_EQ(
          registro,
          (std::vector<std::string>{
              "mensaje Continuar la partida anterior", "empieza 51 partida 1 mano 2", "jugada 1.1",
              "mensaje Abandonar la partida en curso", "sale 1", "mensaje Comienza la Partida",
              "empieza 51 partida 2 mano 0", "jugada 2.1", "sale 2"}));
      EXPECT_EQ(ManosGanadas, (Tabla<int, 5>{}));
      EXPECT_EQ(RegistroManos[1].Nombre, "");
    }
    EXPECT_FALSE(plataforma::PartidaEjecutandose());
    EXPECT_FALSE(plataforma::HayPeticionPendiente());
  }
}

TEST_F(Partida, NuevaPartidaDeApuestasRepartaElRestoInicial) {
  struct Caso {
    int juego;
    bool sorteo;
  };
  for (const Caso& c : {Caso{kJuegoPoker, true}, Caso{kJuegoSieteYMedia, true},
                        Caso{kJuegoBlackJack, false}, Caso{kJuegoTute, true}}) {
    SCOPED_TRACE(c.juego);
    avisos.clear();
    FicheroJuego(c.juego, [] {
      RestoInicial = 300;
      EstadoJugador[3] = 2;
      NumJugadores = 3;
    });
    CodigoJuego = c.juego;
    IniciaJuego();
    Fichas[0] = {0, 1, 1, 1, 1, 1, 1};
    Fichas[3] = {0, 0, 0, 0, 0, 0, 9};
    ConductorGuionado(c.juego, [this] {
      std::string fondos = "fondos";
      for (int p = 0; p <= 4; ++p) fondos += " " + std::to_string(ValorFichas(p));
      registro.push_back(fondos);
    });
    JugadorBanca = 2;
    NuevaPartida();
    const bool apuestas = c.juego != kJuegoTute;
    EXPECT_EQ(Lineas("fondos").back(), apuestas ? "fondos 0 300 300 0 300" : "fondos 88 0 0 450 0");
    EXPECT_EQ(Titulos(), c.sorteo ? std::vector<std::string>{"Comienza la Partida"}
                                  : std::vector<std::string>{});
    // Black Jack keeps seat 2 as the bank.
    if (c.juego == kJuegoBlackJack) {
      EXPECT_EQ(JugadorBanca, 2);
    }
  }
}

// ---------------------------------------------------------------- the exit

TEST_F(Partida, SalirDuranteUnaEsperaGuardaLaPartidaConLasApuestasDeshechas) {
  for (const BotonMensaje respuesta : {BotonMensaje::No, BotonMensaje::Si}) {
    SCOPED_TRACE(respuesta == BotonMensaje::Si ? "Sí" : "No");
    registro.clear();
    avisos.clear();
    partidas = 0;
    PartidaGuardada(kJuegoPoker);
    std::filesystem::remove(Ruta(kFicheroGeneral));
    const std::string antes = Lee(NombreFicheroJuego(kJuegoPoker));
    respuestas["Posponer la partida en curso"] = respuesta;
    // The hand starts (funds and stakes noted), seat 1 stakes 40 and seat 2
    // goes all in; then the user leaves during the wait.
    ConductorGuionado(kJuegoPoker, [] {
      ++NumeroMano;
      JugadorSiguiente(JugadorMano);
      GuardaInicioMano();
      RepartirFichasJugador(1, 110);
      RepartirFichasJugador(2, 0);
      RepartirFichasJugador(0, 90);
      Apuestas[1][1][3] = 40;
      Apuestas[2][1][3] = 50;
    });
    guion = {[respuesta] {
      PulsaBoton(7);
      if (respuesta == BotonMensaje::No) PulsaContinuar();
    }};
    IniciaJuego();

    ASSERT_GE(avisos.size(), 2u);
    EXPECT_EQ(avisos[1].titulo, "Posponer la partida en curso");
    EXPECT_EQ(avisos[1].texto,
              "¿Desea  abandonar  el  programa  para  continuar  en  otro momento la partida "
              "que está jugando?");
    EXPECT_EQ(avisos[1].lineas, 2);
    EXPECT_EQ(avisos[1].botones, kBotonesSiNo);
    if (respuesta == BotonMensaje::No) {
      EXPECT_EQ(Lineas("jugada").size(), 2u);
      EXPECT_TRUE(Lineas("fin").empty());
      EXPECT_FALSE(std::filesystem::exists(Ruta(kFicheroGeneral)));
      continue;
    }
    // No move after the request; the program ends once the driver is out.
    EXPECT_EQ(registro.back(), "fin del programa");
    EXPECT_EQ(registro[registro.size() - 2], "sale 1");
    EXPECT_EQ(Lineas("jugada").size(), 1u);
    // Both files: the game in progress with the funds of the start of the
    // hand, exactly as it was read.
    EXPECT_TRUE(std::filesystem::exists(Ruta(kFicheroGeneral)));
    EXPECT_EQ(Lee(NombreFicheroJuego(kJuegoPoker)), antes);
    PartidaEnCurso = false;
    Fichas = {};
    LeeConfiguracionJuego();
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_EQ(ValorFichas(1), 150);
    EXPECT_EQ(ValorFichas(2), 50);
    EXPECT_EQ(ValorFichas(0), 0);
  }
}

TEST_F(Partida, SalirSinPartidaNoPreguntaYCierraLaVentanaIgual) {
  FicheroJuego(kJuegoBrisca);
  CodigoJuego = kJuegoBrisca;
  IniciaJuego();
  // The close box of the window does what the exit button does.
  mesa().ventana.simulaPeticionCierre();
  EXPECT_TRUE(avisos.empty());
  EXPECT_EQ(registro.back(), "fin del programa");
  EXPECT_TRUE(std::filesystem::exists(Ruta(kFicheroGeneral)));
}

TEST_F(Partida, SalirDuranteUnRepartoAManoLoDeja) {
  FicheroJuego(kJuegoTute, [] { SistemaReparto = 2; });
  CodigoJuego = kJuegoTute;
  IniciaJuego();
  respuestas["Posponer la partida en curso"] = BotonMensaje::Si;
  PonConductor(kJuegoTute, [this] {
    ManoEnCurso = true;
    plataforma::Programa(0, [] { PulsaBoton(7); });
    RepartirCartas();
    registro.push_back(RepartoManual ? "reparto a mano sigue" : "reparto a mano dejado");
  });
  NuevaPartida();
  EXPECT_EQ(Lineas("reparto"), std::vector<std::string>{"reparto a mano dejado"});
  EXPECT_EQ(registro.back(), "fin del programa");
  // Saved with no hand under way.
  ManoEnCurso = true;
  LeeConfiguracionJuego();
  EXPECT_TRUE(PartidaEnCurso);
  EXPECT_FALSE(ManoEnCurso);
}

TEST_F(Partida, SalirDuranteElSorteoGuardaUnaPartidaNuevaSinManosGanadas) {
  // The file of a game that ended keeps its hands won; the new game is left
  // as its first card of the draw lands.
  FicheroJuego(kJuegoTute, [] { ManosGanadas = {0, 3, 1, 0, 2}; });
  CodigoJuego = kJuegoTute;
  IniciaJuego();
  ConductorGuionado(kJuegoTute);
  respuestas["Posponer la partida en curso"] = BotonMensaje::Si;
  plataforma::Programa(0, [] { PulsaBoton(7); });
  NuevaPartida();
  EXPECT_TRUE(Lineas("empieza").empty());
  EXPECT_EQ(registro.back(), "fin del programa");
  // The game saved is the new one, with nothing of the one before.
  ManosGanadas = {0, 9, 9, 9, 9};
  LeeConfiguracionJuego();
  EXPECT_TRUE(PartidaEnCurso);
  EXPECT_EQ(NumeroMano, 0);
  EXPECT_EQ(ManosGanadas, (Tabla<int, 5>{}));
}

// ---------------------------------------------------------------- a change of game

TEST_F(Partida, CambioDeJuegoDuranteUnaEspera) {
  PartidaGuardada(kJuegoSieteYMedia);
  FicheroJuego(kJuegoBrisca);
  ConductorGuionado(kJuegoSieteYMedia, [] {
    // The hand starts and makes the rules usable; a bank change decided at
    // the end of a hand is not carried out yet.
    ++NumeroMano;
    ActivaBoton(3);
    CambioBanca = true;
    CantoSieteYMedia = 3;
  });
  ConductorGuionado(kJuegoBrisca);
  // A rules window that switches to Brisca as the user would.
  PonAccionBoton(3, [] {
    RestauraApuestasMano();
    GrabaConfiguracionJuego();
    CodigoJuego = kJuegoBrisca;
    GrabaConfiguracionGeneral();
  });
  guion = {[] { PulsaBoton(3); }};
  CodigoJuego = kJuegoSieteYMedia;
  IniciaJuego();

  // The old game makes no further move; Brisca, without a saved game, waits.
  EXPECT_EQ(Lineas("jugada"), std::vector<std::string>{"jugada 1.1"});
  EXPECT_EQ(Lineas("sale"), std::vector<std::string>{"sale 1"});
  EXPECT_EQ(Lineas("empieza").size(), 1u);
  EXPECT_EQ(CodigoJuego, kJuegoBrisca);
  EXPECT_FALSE(PartidaEnCurso);
  EXPECT_FALSE(CambioBanca);
  EXPECT_EQ(CantoSieteYMedia, 0);
  EXPECT_TRUE(Encendido(3));
  // The old game was saved in progress.
  CodigoJuego = kJuegoSieteYMedia;
  LeeConfiguracionJuego();
  EXPECT_TRUE(PartidaEnCurso);

  // Back to Siete y media from the waiting table: it is resumed at once.
  CodigoJuego = kJuegoBrisca;
  PonAccionBoton(3, [] { CodigoJuego = kJuegoSieteYMedia; });
  PulsaBoton(3);
  EXPECT_EQ(Lineas("empieza").size(), 2u);
  EXPECT_EQ(Lineas("empieza").back(), "empieza 65 partida 2 mano 2");
}

TEST_F(Partida, NormasSinCambiarDeJuegoNoReiniciaNada) {
  PartidaGuardada(kJuegoTute);
  ConductorGuionado(kJuegoTute, [] { ActivaBoton(3); });
  PonAccionBoton(3, [this] { registro.push_back("normas"); });
  guion = {[] {
    PulsaBoton(3);
    PulsaContinuar();
  }};
  IniciaJuego();
  EXPECT_EQ(registro, (std::vector<std::string>{"mensaje Continuar la partida anterior",
                                                "empieza 51 partida 1 mano 2", "jugada 1.1",
                                                "normas", "jugada 1.2", "sale 1"}));
}

TEST_F(Partida, CambioDeJugadoresActivosEmpiezaOtraPartida) {
  PartidaGuardada(kJuegoTute);
  ConductorGuionado(kJuegoTute, [] { ActivaBoton(2); });
  PonAccionBoton(2, [] {
    EstadoJugador[2] = 2;
    NumJugadores = 3;
    ReiniciarPartida = true;
  });
  guion = {[] { PulsaBoton(2); }};
  IniciaJuego();
  EXPECT_EQ(Lineas("empieza"), (std::vector<std::string>{"empieza 51 partida 1 mano 2",
                                                         "empieza 51 partida 2 mano 0"}));
  EXPECT_EQ(Lineas("jugada").size(), 2u);
  // The new deck is that of three players: no 2s.
  EXPECT_EQ(TotalCartas, 36);
  EXPECT_NE(JugadorMano, 2);
}

// ---------------------------------------------------------------- games without a driver

TEST_F(Partida, UnJuegoSinConductorDejaLaMesaEsperando) {
  PonConductor(kJuegoCinquillo, {});
  FicheroJuego(kJuegoCinquillo);
  CodigoJuego = kJuegoCinquillo;
  IniciaJuego();
  PulsaBoton(1);
  // The draw is made; then the game cannot go on and the table waits.
  EXPECT_EQ(Titulos(), std::vector<std::string>{"Comienza la Partida"});
  EXPECT_FALSE(PartidaEnCurso);
  EXPECT_TRUE(Encendido(1));
  EXPECT_TRUE(Encendido(7));
}

TEST_F(Partida, UnaPartidaGuardadaSinConductorSeConserva) {
  PonConductor(kJuegoPoker, {});
  PartidaGuardada(kJuegoPoker, 4);
  // The saved game as it reads.
  const auto estado = [] {
    std::string e = std::to_string(PartidaEnCurso) + " mano " + std::to_string(NumeroMano) +
                    " sale " + std::to_string(JugadorMano) + " banca " +
                    std::to_string(JugadorBanca) + " fondos";
    for (int p = 0; p <= 4; ++p) e += " " + std::to_string(ValorFichas(p));
    for (int p = 1; p <= 4; ++p) e += " " + std::to_string(ManosGanadas[p]);
    for (int h = 1; h <= NumeroMano; ++h) e += " " + RegistroManos[h].Nombre;
    return e;
  };
  LeeConfiguracionJuego();
  const std::string antes = estado();
  ASSERT_EQ(antes, "1 mano 3 sale 4 banca 1 fondos 0 150 50 0 0 1 0 1 0 Mano1 Mano2 Mano3");

  IniciaJuego();
  EXPECT_TRUE(Titulos().empty());
  // Leaving keeps the saved game as it was.
  respuestas["Posponer la partida en curso"] = BotonMensaje::Si;
  PulsaBoton(7);
  EXPECT_EQ(registro.back(), "fin del programa");
  LeeConfiguracionJuego();
  EXPECT_EQ(estado(), antes);
}

}  // namespace
