// The Tutor pressed during whole games of Black Jack and Siete y media,
// played headless with the real drivers and deciders and the user at seat
// 4: at every wait the game is the same before and after the press but for
// the advice's own label, and a game with the Tutor pressed at every wait
// ends exactly as the same seed played without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "betting/JugadorSiete.h"
#include "platform/Ventana.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Botonera.h"
#include "table/Continuar.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "tests/CarpetaPrueba.h"
#include "tests/EstadoJuegoPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

constexpr int kUsuario = 4;

// Seat 4 the user's at `nivel`, a Medio; the others of mixed levels, one
// at 100; in Black Jack seat 2 is the bank. Each seat starts with `resto`
// and bets at most 10.
std::function<void()> Ajustes(int nivel, int resto = 50) {
  return [nivel, resto] {
    for (int p = 1; p <= 4; ++p) {
      EstadoJugador[p] = 1;
      ControlJuego[p] = 1;
    }
    ControlJuego[kUsuario] = 2;
    NivelJuego[kUsuario] = nivel;
    CaracterJugador[kUsuario] = kMedio;
    NivelJuego[1] = 100;
    CaracterJugador[1] = kAgresivo;
    NivelJuego[2] = 60;
    CaracterJugador[2] = kMedio;
    NivelJuego[3] = 20;
    CaracterJugador[3] = kConservador;
    RestoInicial = resto;
    ApuestaMaxima = 10;
  };
}

bool TutorEncendido() {
  return mesa().Pic_Boton[kBotonTutor].puntero() != plataforma::kPunteroProhibido;
}

// The user's own turn, with the Tutor on.
bool TurnoDelUsuario() {
  return EsperandoUsuario && JugadorActual == kUsuario && ControlJuego[kUsuario] == 2 &&
         TutorEncendido();
}

// What the advice may change on purpose.
struct Permitido {
  Tabla<std::string, 5, 5> texto = TextoMano;
  Tabla<plataforma::Color, 5, 5> color = ColorTextoMano;
  Tabla<int, 5, 5> parpadeo = ParpadeoTextoMano;
  bool jugadaUsuario = JugadaUsuario;
  int serieActual = SerieActual;

  void Pon() const {
    TextoMano = texto;
    ColorTextoMano = color;
    ParpadeoTextoMano = parpadeo;
    JugadaUsuario = jugadaUsuario;
    SerieActual = serieActual;
  }
};

// The variables that differ from the snapshot `antes`, but for what drawing
// leaves behind for nobody.
std::vector<std::string> Cambios(const std::string& antes) {
  const std::string ahora = prueba::InstantaneaEstado();
  std::vector<std::string> cambios;
  for (const std::string& nombre : prueba::DiferenciasEstado(antes, ahora)) {
    if (prueba::SeccionDe(ahora, nombre) != "dibujo") cambios.push_back(nombre);
  }
  return cambios;
}

struct Cuenta {
  int consejos = 0;  // presses that advised
  int apagados = 0;  // presses at a computer seat's wait
  int hojeadas = 0;  // presses with another series in view (Black Jack)
};

// The Tutor pressed at this wait: the game is as before but for the label
// of the seat's series in play, JugadaUsuario false and the series in play
// shown; the levels are the seats' own. At a computer seat's wait (the
// button off) the first presses of each game are checked to change nothing.
void PulsaTutorYCompara(Cuenta& cuenta) {
  const bool turno = TurnoDelUsuario();
  if (!turno && cuenta.apagados >= 20) return;
  const int p = JugadorActual;
  const std::string antes = prueba::InstantaneaEstado();
  const Permitido previo;
  const Tabla<int, 5> niveles = NivelJuego;
  // A user may look at another of his series before asking: the advice
  // brings back the view of the series in play, as it was.
  if (turno && NumSeries[p] > 1 && SerieEnJuego > 1 && SerieActual == SerieEnJuego) {
    Pic_BotLateral_MouseDown(1);
    if (SerieActual != SerieEnJuego) ++cuenta.hojeadas;
  }
  automatica::PulsaBoton(kBotonTutor);
  EXPECT_FALSE(ModoTutor);
  EXPECT_EQ(NivelJuego, niveles);
  EXPECT_TRUE(EsperandoUsuario);
  if (!turno) {
    ++cuenta.apagados;
    EXPECT_EQ(Cambios(antes), std::vector<std::string>{})
        << "mano " << NumeroMano << " asiento " << p;
    return;
  }
  ++cuenta.consejos;
  EXPECT_EQ(SerieActual, SerieEnJuego);
  EXPECT_FALSE(JugadaUsuario);
  EXPECT_EQ(ColorTextoMano[p][SerieEnJuego], kColorTextoVerde);
  EXPECT_EQ(ParpadeoTextoMano[p][SerieEnJuego], 2);
  for (int q = 0; q <= 4; ++q) {
    if (q == p) continue;
    EXPECT_EQ(TextoMano[q], previo.texto[q]);
    EXPECT_EQ(ColorTextoMano[q], previo.color[q]);
  }
  // The rest of the game, with the allowed items put back for the comparison.
  const Permitido despues;
  previo.Pon();
  EXPECT_EQ(Cambios(antes), std::vector<std::string>{})
      << "mano " << NumeroMano << " fase " << Fase << " serie " << SerieEnJuego;
  despues.Pon();
}

class TutorBancaPartida : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa_{prueba::CarpetaNuevaDePrueba()};
};

// The settings file as written at the end, the hand log and the chips.
std::string Final(const std::filesystem::path& carpeta) {
  GrabaConfiguracionJuego();
  std::ostringstream o;
  o << prueba::LeeBytes(carpeta / NombreFicheroJuego(CodigoJuego)) << "\n";
  for (int h = 1; h <= NumeroMano; ++h) {
    const RegistroMano& r = RegistroManos[static_cast<std::size_t>(h)];
    o << h << " " << r.Nombre << " " << r.Importe;
    for (int q = 1; q <= 4; ++q) {
      o << " [" << r.Texto1[q] << "|" << r.Texto2[q] << "|" << r.Cuenta[q];
      for (int s = 1; s <= 4; ++s) o << " " << r.Gana[q][s];
      o << "]";
    }
    o << "\n";
  }
  for (int q = 0; q <= 4; ++q) {
    for (int k = 1; k <= 6; ++k) o << Fichas[q][k] << " ";
  }
  return o.str();
}

// One game on a table of its own, from the same start as any other.
struct Jugada {
  automatica::Resultado resultado;
  std::string final;
};
Jugada JuegaEnMesaNueva(const automatica::Partida& partida) {
  automatica::MesaAutomatica mesa(prueba::CarpetaNuevaDePrueba());
  Jugada j;
  j.resultado = automatica::JuegaPartida(partida);
  j.final = Final(mesa.carpeta());
  return j;
}

// Games with the Tutor pressed at every wait, the user's seat at each level.
Cuenta PulsaEnCadaEspera(int codigo, const std::vector<std::uint64_t>& semillas) {
  Cuenta total;
  const int niveles[] = {0, 50, 100};
  for (std::size_t i = 0; i < semillas.size() && i < 3; ++i) {
    SCOPED_TRACE("nivel " + std::to_string(niveles[i]) + " semilla " + std::to_string(semillas[i]));
    Cuenta cuenta;
    automatica::Partida partida;
    partida.codigo = codigo;
    partida.semilla = semillas[i];
    partida.ajustes = Ajustes(niveles[i]);
    partida.enCadaEspera = [&cuenta] { PulsaTutorYCompara(cuenta); };
    const automatica::Resultado r = automatica::JuegaPartida(partida);
    EXPECT_TRUE(r.terminada);
    EXPECT_GT(cuenta.consejos, 10);
    EXPECT_GT(cuenta.apagados, 10);
    total.consejos += cuenta.consejos;
    total.hojeadas += cuenta.hojeadas;
  }
  return total;
}

TEST_F(TutorBancaPartida, BlackJackQuedaComoEstabaSalvoElConsejo) {
  const Cuenta cuenta = PulsaEnCadaEspera(kJuegoBlackJack, {3, 4, 8});
  // Some advice came while the user looked at another series.
  EXPECT_GT(cuenta.hojeadas, 0);
}

TEST_F(TutorBancaPartida, SieteYMediaQuedaComoEstabaSalvoElConsejo) {
  const Cuenta cuenta = PulsaEnCadaEspera(kJuegoSieteYMedia, {3, 4, 5});
  // Some advice came while the user looked at another series, in the bet
  // (the bet panel belongs to the series bet) or in the play.
  EXPECT_GT(cuenta.hojeadas, 0);
}

// The Tutor then Continue at every wait of the user, against Continue
// alone: the same game to its end. Returns the number of presses.
int ConYSinTutor(int codigo, std::uint64_t semilla, int& cuatros, int& cincos) {
  SCOPED_TRACE("semilla " + std::to_string(semilla));
  automatica::Partida partida;
  partida.codigo = codigo;
  partida.semilla = semilla;
  partida.ajustes = Ajustes(0, 100);
  const Jugada solo = JuegaEnMesaNueva(partida);
  int consejos = 0;
  partida.enCadaEspera = [&] {
    if (!TurnoDelUsuario()) return;
    if (Fase == 2) {
      const int n = Cartas[kUsuario][SerieActual][1][kCampoNumero];
      if (n == 4 && Azar < 0.2F) ++cuatros;
      if (n == 5 && Azar < 0.1F) ++cincos;
    }
    automatica::PulsaBoton(kBotonTutor);
    ++consejos;
  };
  const Jugada conTutor = JuegaEnMesaNueva(partida);
  EXPECT_TRUE(solo.resultado.terminada);
  EXPECT_EQ(conTutor.resultado.esperas, solo.resultado.esperas);
  EXPECT_EQ(conTutor.final, solo.final);
  return consejos;
}

TEST(TutorBancaPartidas, BlackJackAcabaIgualConYSinTutor) {
  int cuatros = 0;
  int cincos = 0;
  EXPECT_GT(ConYSinTutor(kJuegoBlackJack, 8, cuatros, cincos), 50);
}

// Siete y media at level 0 until the seeds have shown, at the user's bet, a
// first-card Cuatro with a random number below 0.2 and a first-card 5 with
// one below 0.1: where level 100 keeps the Cuatro and bluffs.
TEST(TutorBancaPartidas, SieteYMediaAcabaIgualConYSinTutor) {
  int cuatros = 0;
  int cincos = 0;
  for (std::uint64_t semilla = 1; semilla <= 10 && (cuatros == 0 || cincos == 0); ++semilla) {
    EXPECT_GT(ConYSinTutor(kJuegoSieteYMedia, semilla, cuatros, cincos), 0);
  }
  EXPECT_GT(cuatros, 0);
  EXPECT_GT(cincos, 0);
}

}  // namespace
