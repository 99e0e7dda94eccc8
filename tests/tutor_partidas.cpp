// The Tutor pressed at every turn of the user in whole games of Póker, Tute,
// Brisca and Cinquillo, played by the real drivers and computer players:
// each press changes nothing but the advice's own marks on the table, its
// pauses and sounds are those of a blink, the card it blinks is one the seat
// may play (in Cinquillo the best of level 100), and the game then ends
// exactly as the same seed ends when the user only presses Continue.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "platform/Ventana.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "tests/CarpetaPrueba.h"
#include "tests/EstadoJuegoPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"
#include "tricks/Bazas.h"
#include "tricks/EleccionCinquillo.h"
#include "tricks/ReglasCinquillo.h"

namespace {

struct Caso {
  int codigo;
  int nivel;  // of the user's seat 4
  std::uint64_t semilla;
};

std::string Nombre(const Caso& c) {
  return std::to_string(c.codigo) + " nivel " + std::to_string(c.nivel) + " semilla " +
         std::to_string(c.semilla);
}

void PrintTo(const Caso& c, std::ostream* os) {
  *os << Nombre(c);
}

// Seat 4 is the user's at the case's level; the others at assorted levels
// and characters, one at 100. Póker short enough to end; one hand elsewhere.
void Ajusta(const Caso& c) {
  const int niveles[] = {0, 35, 100, 70};
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = 1;
    NivelJuego[p] = niveles[p - 1];
    CaracterJugador[p] = 1 + p % 3;
  }
  NumJugadores = 4;
  ControlJuego[4] = 2;
  NivelJuego[4] = c.nivel;
  if (c.codigo == kJuegoPoker) {
    RestoInicial = 20;
    ApuestaSalida = 2;
    ApuestaMaxima = 20;
    LeyApertura = 14;
  } else {
    LimitePartida = 1;
  }
}

// The user may be advised: his seat's turn, open, with button 4 on.
bool TurnoDelUsuario() {
  return EsperandoUsuario && ManoEnCurso && ControlJuego[JugadorActual] == 2 &&
         mesa().Pic_Boton[kBotonTutor].puntero() != plataforma::kPunteroProhibido;
}

// What a press may change: the advice's label of the seat, the marks the
// Póker draw lowers with the "Servido" they bring back, JugadaUsuario and
// the series shown; and what any drawing leaves behind.
bool Permitido(const std::string& antes, const std::string& nombre, int p) {
  if (prueba::SeccionDe(antes, nombre) == "dibujo") return true;
  const std::string s = "[" + std::to_string(p) + "]";
  const std::set<std::string> permitidos = {"TextoMano" + s, "ColorTextoMano" + s,
                                            "ParpadeoTextoMano" + s, "JugadaUsuario",
                                            "SerieActual"};
  if (permitidos.count(nombre)) return true;
  return CodigoJuego == kJuegoPoker && Fase == 4 &&
         (nombre == "Marcas" + s + "[1]" || nombre == "Visible.Pic_BotSuperior[2]");
}

// How a game ended: its settings file as written, the hand log and the chips.
struct Final {
  bool terminada = false;
  std::string fichero;
  std::string registro;
  std::string fichas;
};

std::string LeeTexto(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

class TutorEnPartida : public testing::TestWithParam<Caso> {
 protected:
  automatica::MesaAutomatica mesa_{prueba::CarpetaNuevaDePrueba()};

  // One press of the Tutor at the open turn, timed on a scripted clock at
  // normal speed with the sounds on; the state is compared around it.
  void PulsaTutor() {
    const int p = JugadorActual;
    Mesa& m = mesa();
    const plataforma::Control& boton = m.Pic_Boton[kBotonTutor];
    m.ventana.simulaRaton(plataforma::Ventana::TipoRaton::Mover,
                          m.Pic_Botonera.x() + boton.x() + 25, boton.y() + 25);
    const std::string antes = prueba::InstantaneaEstado();

    std::vector<std::string> sucesos;
    std::vector<int> alzadas;
    plataforma::PonRelojDePrueba([r = reloj] { return ++*r; });
    plataforma::PonPausaDePrueba([&, r = reloj](int ms) {
      *r += static_cast<std::uint32_t>(ms);
      sucesos.push_back("E" + std::to_string(ms));
      if (ms != 420) return;
      for (int k = 1; k <= NumCartas[p][SerieActual]; ++k) {
        if (Cartas[p][SerieActual][k][kCampoMarca] == 1) alzadas.push_back(k);
      }
    });
    plataforma::PonSonidoDePrueba(
        [&sucesos](int id, bool) { sucesos.push_back("S" + std::to_string(id)); });
    VelocidadJuego = 50;
    Sonido = true;
    automatica::PulsaBoton(kBotonTutor);
    VelocidadJuego = 100;
    Sonido = false;
    plataforma::PonPausaDePrueba({});
    plataforma::PonSonidoDePrueba([](int, bool) {});

    const std::string despues = prueba::InstantaneaEstado();
    for (const std::string& nombre : prueba::DiferenciasEstado(antes, despues)) {
      EXPECT_TRUE(Permitido(antes, nombre, p))
          << nombre << " cambió en la mano " << NumeroMano << " fase " << Fase;
    }
    EXPECT_FALSE(ModoTutor);
    EXPECT_TRUE(EsperandoUsuario);
    Comprueba(sucesos, alzadas);
    ++pulsaciones;
  }

  // The pauses and sounds of the advice, and the card it raised.
  void Comprueba(const std::vector<std::string>& sucesos, const std::vector<int>& alzadas) {
    for (const std::string& s : sucesos) EXPECT_NE(s, "S9");
    ASSERT_FALSE(sucesos.empty());
    EXPECT_EQ(sucesos.front(), "E60");
    if (CodigoJuego == kJuegoPoker) return;
    EXPECT_EQ(sucesos,
              (std::vector<std::string>{"E60", "E180", "S26", "E420", "E180", "S26", "E420"}));
    ASSERT_EQ(alzadas.size(), 2U);
    EXPECT_EQ(alzadas[0], alzadas[1]);
    const int k = alzadas[0];
    if (CodigoJuego == kJuegoCinquillo) {
      EXPECT_EQ(k, MejorCartaCinquillo());
      return;
    }
    bool legal = false;
    for (int e = 1; e <= NumOrdenEleccion; ++e) legal = legal || OrdenEleccion[e][2] == k;
    EXPECT_TRUE(legal) << "carta " << k;
  }

  // The card of level 100: the highest key among the playable cards, equal
  // keys in suit and number order.
  static int MejorCartaCinquillo() {
    const int p = JugadorActual;
    int mejor = 0;
    int claveMejor = 0;
    int ordenMejor = 0;
    for (int k = 1; k <= NumCartas[p][1]; ++k) {
      const int palo = Cartas[p][1][k][kCampoPalo];
      const int numero = Cartas[p][1][k][kCampoNumero];
      if (!EsJugableCinquillo(palo, numero)) continue;
      const int clave = ClaveCinquillo(p, palo, numero, 100, CaracterJugador[p]);
      const int orden = palo * 16 + numero;
      if (mejor == 0 || clave > claveMejor || (clave == claveMejor && orden < ordenMejor)) {
        mejor = k;
        claveMejor = clave;
        ordenMejor = orden;
      }
    }
    return mejor;
  }

  // The game of the case, pressing the Tutor (after `antesDelTutor`) at
  // every turn of the user when asked to, else only Continue.
  Final Juega(const Caso& c, bool conTutor, const std::function<void()>& antesDelTutor = {}) {
    automatica::Partida partida;
    partida.codigo = c.codigo;
    partida.semilla = c.semilla;
    partida.ajustes = [c] { Ajusta(c); };
    partida.maxEsperas = 60000;
    partida.enCadaEspera = [this, conTutor, &antesDelTutor] {
      if (!conTutor || !TurnoDelUsuario()) return;
      if (antesDelTutor) antesDelTutor();
      PulsaTutor();
    };
    const automatica::Resultado r = automatica::JuegaPartida(partida);
    Final f;
    f.terminada = r.terminada;
    GrabaConfiguracionJuego();
    f.fichero = LeeTexto(mesa_.carpeta().string() + "/" + NombreFicheroJuego(c.codigo));
    for (int h = 1; h <= NumeroMano; ++h) {
      const RegistroMano& rm = RegistroManos[static_cast<std::size_t>(h)];
      f.registro += rm.Nombre;
      for (int p = 1; p <= 4; ++p) f.registro += "|" + rm.Texto1[p] + "|" + rm.Texto2[p];
      f.registro += "\n";
    }
    for (int p = 0; p <= 4; ++p) f.fichas += std::to_string(ValorFichas(p)) + " ";
    return f;
  }

  std::shared_ptr<std::uint32_t> reloj = std::make_shared<std::uint32_t>(1u << 30);
  int pulsaciones = 0;
};

TEST_P(TutorEnPartida, SoloMuestraYLaPartidaAcabaIgualQueSinEl) {
  const Caso c = GetParam();
  const Final sinTutor = Juega(c, false);
  ASSERT_TRUE(sinTutor.terminada);
  const Final conTutor = Juega(c, true);
  EXPECT_GT(pulsaciones, 0);
  EXPECT_TRUE(conTutor.terminada);
  EXPECT_EQ(conTutor.fichero, sinTutor.fichero);
  EXPECT_EQ(conTutor.registro, sinTutor.registro);
  EXPECT_EQ(conTutor.fichas, sinTutor.fichas);
}

INSTANTIATE_TEST_SUITE_P(Juegos, TutorEnPartida,
                         testing::Values(Caso{kJuegoPoker, 0, 3}, Caso{kJuegoPoker, 50, 8},
                                         Caso{kJuegoPoker, 100, 5}, Caso{kJuegoTute, 0, 2},
                                         Caso{kJuegoTute, 50, 9}, Caso{kJuegoTute, 100, 4},
                                         Caso{kJuegoBrisca, 0, 6}, Caso{kJuegoBrisca, 50, 1},
                                         Caso{kJuegoBrisca, 100, 7}, Caso{kJuegoCinquillo, 0, 3},
                                         Caso{kJuegoCinquillo, 50, 12},
                                         Caso{kJuegoCinquillo, 100, 2}),
                         [](const testing::TestParamInfo<Caso>& i) {
                           std::string n = Nombre(i.param);
                           for (char& ch : n) {
                             if (ch == ' ') ch = '_';
                           }
                           return n;
                         });

// In the draw the user raises two cards, asks the Tutor and presses
// Continue: his marks are gone, so the computer chooses the discards, and
// the game ends as if he had never touched them.
TEST_F(TutorEnPartida, CartasAlzadasEnElDescarteYLuegoContinuar) {
  const Caso c{kJuegoPoker, 0, 3};
  const Final sinTutor = Juega(c, false);
  int alzadas = 0;
  const Final conTutor = Juega(c, true, [&alzadas] {
    if (Fase != 4) return;
    automatica::PulsaCarta(4, 1);
    automatica::PulsaCarta(4, 3);
    ASSERT_TRUE(JugadaUsuario);
    ++alzadas;
  });
  EXPECT_GT(alzadas, 0);
  EXPECT_EQ(conTutor.fichero, sinTutor.fichero);
  EXPECT_EQ(conTutor.registro, sinTutor.registro);
  EXPECT_EQ(conTutor.fichas, sinTutor.fichas);
}

}  // namespace
