// Whole games of Black Jack played headless through the shared runner: the
// money and the shoe stay whole at every wait, games reach their end with
// one record per hand, a person plays by clicks, a game left in the middle
// of a hand resumes at its start, and stray input changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "betting/Apostadora.h"
#include "betting/ManoApuestas.h"
#include "betting/ReglasBlackJack.h"
#include "platform/Texto.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Reparto.h"
#include "tests/BancaPrueba.h"
#include "tests/CarpetaPrueba.h"
#include "tests/ClicsMesa.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

using prueba::DineroCuadra;

constexpr int kResto = 100;

// The shoe holds six decks, the part before SiguienteCarta dealt; unless
// the shoe was renewed during the hand, every card on the table is a dealt one.
testing::AssertionResult ZapatoCompleto() {
  // Before the first deal nothing is shuffled yet.
  if (Mazo[1][1] == 0 && SiguienteCarta + CartasRestantes <= 1) return testing::AssertionSuccess();
  std::string fallos;
  if (SiguienteCarta - 1 + CartasRestantes != 312) fallos += "el zapato no suma 312; ";
  std::map<std::pair<int, int>, int> zapato;
  std::map<std::pair<int, int>, int> repartidas;
  for (int k = 1; k <= 312; ++k) {
    ++zapato[{Mazo[k][1], Mazo[k][2]}];
    if (k < SiguienteCarta) ++repartidas[{Mazo[k][1], Mazo[k][2]}];
  }
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 13; ++numero) {
      if (zapato[{palo, numero}] != 6) {
        fallos += "carta " + std::to_string(palo) + "/" + std::to_string(numero) + " " +
                  std::to_string(zapato[{palo, numero}]) + " veces; ";
      }
    }
  }
  std::map<std::pair<int, int>, int> enMesa;
  int cartas = 0;
  for (int p = 1; p <= 4; ++p) {
    for (int s = 1; s <= 4; ++s) {
      for (int k = 1; k <= NumCartas[p][s]; ++k) {
        ++enMesa[{Cartas[p][s][k][kCampoPalo], Cartas[p][s][k][kCampoNumero]}];
        ++cartas;
      }
    }
  }
  if (cartas <= SiguienteCarta - 1) {
    for (const auto& [carta, n] : enMesa) {
      if (n > repartidas[carta]) fallos += "carta en la mesa que no salió del zapato; ";
    }
  }
  if (fallos.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fallos;
}

// Seats 1, 3 and 4 against the bank, of mixed levels and characters.
void AjustesBase() {
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = 1;
    ControlJuego[p] = 1;
  }
  NivelJuego[1] = 0;
  CaracterJugador[1] = kAgresivo;
  NivelJuego[3] = 60;
  CaracterJugador[3] = kConservador;
  NivelJuego[4] = 100;
  CaracterJugador[4] = kMedio;
  RestoInicial = kResto;
  ApuestaMaxima = 50;
}

// Seat 4 the person's, seat 3 out: seat 4 starts every hand.
void AjustesPersona() {
  AjustesBase();
  ControlJuego[4] = 2;
  EstadoJugador[3] = 2;
  NivelJuego[1] = 100;
  CaracterJugador[1] = kMedio;
}

class PartidaBJ : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa_{prueba::CarpetaNuevaDePrueba()};

  // The invariants, at every wait.
  void Comprueba() {
    ++comprobaciones;
    EXPECT_TRUE(DineroCuadra(4 * kResto)) << "mano " << NumeroMano;
    EXPECT_TRUE(ZapatoCompleto()) << "mano " << NumeroMano;
    // A seat that began the hand without funds neither bets nor gets cards.
    for (int p : {1, 3, 4}) {
      if (RestoInicioMano[p] > 0) continue;
      EXPECT_EQ(NumCartas[p][1], 0) << "asiento " << p;
      EXPECT_EQ(ApuestaTotal(p, 1), 0) << "asiento " << p;
    }
  }

  int comprobaciones = 0;
};

int Mensajes(const automatica::Resultado& r, const std::string& titulo) {
  int n = 0;
  for (const automatica::Mensaje& m : r.mensajes) n += m.titulo == titulo ? 1 : 0;
  return n;
}

int JugadoresConFondos() {
  int n = 0;
  for (int p : {1, 3, 4}) n += ValorFichas(p) > 0 ? 1 : 0;
  return n;
}

TEST_F(PartidaBJ, TresJugadoresContraLaBancaHastaElFinal) {
  for (std::uint64_t semilla = 1; semilla <= 20; ++semilla) {
    automatica::Partida partida;
    partida.codigo = kJuegoBlackJack;
    partida.semilla = semilla;
    partida.ajustes = AjustesBase;
    partida.enCadaEspera = [this] { Comprueba(); };
    const automatica::Resultado r = automatica::JuegaPartida(partida);
    ASSERT_TRUE(r.terminada) << "semilla " << semilla;
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_TRUE(ValorFichas(2) <= 0 || JugadoresConFondos() == 0) << "semilla " << semilla;
    EXPECT_TRUE(DineroCuadra(4 * kResto)) << "semilla " << semilla;
    EXPECT_EQ(Mensajes(r, "Final de la mano"), r.manos) << "semilla " << semilla;
    // One record per hand, and the bank's gains add up to its funds.
    int ganancias = 0;
    for (int h = 1; h <= r.manos; ++h) {
      const RegistroMano& registro = RegistroManos[static_cast<std::size_t>(h)];
      EXPECT_EQ(registro.Nombre, "Banca") << "mano " << h;
      for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(plataforma::Len(registro.Texto1[p]), 15) << "mano " << h;
        EXPECT_GE(registro.Cuenta[p], 1);
      }
      ganancias += registro.Importe;
    }
    EXPECT_EQ(ganancias, ValorFichas(2) - kResto) << "semilla " << semilla;
  }
  EXPECT_GT(comprobaciones, 100);
}

// ---------------------------------------------------------------- a person at seat 4

// Card `numero` comes `d` cards after the next one of the shoe: swapped
// with one further on, so that the shoe keeps its six decks.
void Amana(int d, int numero) {
  const int q = SiguienteCarta + d;
  for (int r = q; r < SiguienteCarta + CartasRestantes; ++r) {
    if (Mazo[r][2] != numero) continue;
    std::swap(Mazo[q], Mazo[r]);
    return;
  }
  FAIL() << "no queda un " << numero << " en el zapato";
}
void AmanaSerie(const std::vector<int>& numeros) {
  for (std::size_t d = 0; d < numeros.size(); ++d) Amana(static_cast<int>(d), numeros[d]);
}

TEST_F(PartidaBJ, UnaPersonaJuegaConClics) {
  struct Visto {
    int fondosTrasMano1 = -1;
    int cartasDoblada = 0;
    int fondosTrasMano2 = -1;
    std::vector<int> registroMano3;
    int apuestaMano3 = 0;
    std::vector<std::string> pasos;
  };
  Visto visto;
  automatica::Partida partida;
  partida.codigo = kJuegoBlackJack;
  partida.semilla = 5;
  partida.ajustes = AjustesPersona;
  partida.enCadaEspera = [&] {
    EXPECT_TRUE(DineroCuadra(3 * kResto)) << "mano " << NumeroMano;
    const int mano = NumeroMano;
    const bool turno = JugadorActual == 4;
    if (Fase == 2 && turno && mano == 1) {
      // A shoe of known cards: seat 4 a pair of 8s, seat 1 20, the bank a
      // 6; then 3 and 5 for the split's first series, 2 and 8 for the
      // second, two 10s for the bank.
      MezclaBaraja();
      AmanaSerie({8, 10, 6, 8, 10, 3, 5, 2, 8, 10, 10});
      prueba::ClicEnFicha(4);
      prueba::PulsaApostadora(kBotonApostar);
      visto.pasos.push_back("apuesta");
    } else if (Fase == 2 && turno && mano == 2) {
      // Seat 4 19, seat 1 20, the bank As and K.
      AmanaSerie({10, 10, 1, 9, 10, 13});
      prueba::ClicEnFicha(4);
      prueba::PulsaApostadora(kBotonApostar);
    } else if (Fase == 2 && turno && mano == 3) {
      // A chip placed, then Continue: the computer bets instead.
      prueba::ClicEnFicha(1);
      EXPECT_EQ(Apuestas[4][1][2], 1);
    } else if (Fase == 4 && turno && mano == 1) {
      if (NumSeries[4] == 1 && AbrirPosible) {
        prueba::ClicEnCarta(1);
        visto.pasos.push_back("abre");
      } else if (SerieEnJuego == 1 && DoblarPosible) {
        prueba::PulsaEnMesa(mesa().Pic_BotDobSeg);
        visto.pasos.push_back("dobla");
      } else if (SerieEnJuego == 2 && NumCartas[4][2] == 2) {
        prueba::PulsaEnMesa(mesa().Pic_BotSuperior[1]);
        visto.pasos.push_back("carta");
      } else if (SerieEnJuego == 2) {
        prueba::PulsaEnMesa(mesa().Pic_BotLateral[1]);
        EXPECT_EQ(SerieActual, 1);
        prueba::PulsaEnMesa(mesa().Pic_BotLateral[2]);
        EXPECT_EQ(SerieActual, 2);
        prueba::PulsaEnMesa(mesa().Pic_BotSuperior[2]);
        visto.pasos.push_back("servido");
      }
    } else if (Fase == 4 && turno && mano == 2) {
      if (SeguroPosible) {
        prueba::PulsaEnMesa(mesa().Pic_BotDobSeg);
        visto.pasos.push_back("seguro");
      } else {
        prueba::PulsaEnMesa(mesa().Pic_BotSuperior[2]);
      }
    } else if (Fase == 2 && JugadorActual == 1 && mano == 3) {
      visto.registroMano3 = FichasApostadas[4][1];
      visto.apuestaMano3 = Apuestas[4][1][2];
    } else if (Fase == 5 && mano == 1) {
      visto.fondosTrasMano1 = ValorFichas(4);
      visto.cartasDoblada = NumCartas[4][1];
    } else if (Fase == 5 && mano == 2) {
      visto.fondosTrasMano2 = ValorFichas(4);
    }
  };
  const automatica::Resultado r = automatica::JuegaPartida(partida);
  EXPECT_TRUE(r.terminada);
  EXPECT_EQ(visto.pasos,
            (std::vector<std::string>{"apuesta", "abre", "dobla", "carta", "servido", "seguro"}));
  // Hand 1: a doubled 16 (one card after the double) and an 18 against a
  // bank bust at 26: 20 and 10 won.
  EXPECT_EQ(visto.cartasDoblada, 3);
  EXPECT_EQ(visto.fondosTrasMano1, kResto + 30);
  const RegistroMano& mano1 = RegistroManos[1];
  EXPECT_EQ(mano1.Cuenta[4], 2);
  EXPECT_EQ(mano1.Texto1[4], "16     18      ");
  EXPECT_EQ(mano1.Gana[4][1], 1);
  EXPECT_EQ(mano1.Gana[4][2], 1);
  EXPECT_EQ(mano1.Texto1[2], "Se pasó        ");
  // Seat 1's 20 (a bet of 20) wins too.
  EXPECT_EQ(mano1.Importe, -50);
  // Hand 2: the insurance pays twice against the bank's natural, the bet is lost.
  EXPECT_EQ(visto.fondosTrasMano2, kResto + 30);
  EXPECT_EQ(RegistroManos[2].Texto1[2], "Black J        ");
  // Hand 3: the chip placed went back and the computer's bet came, largest chips first.
  EXPECT_GT(visto.apuestaMano3, 0);
  int suma = 0;
  for (std::size_t i = 0; i < visto.registroMano3.size(); ++i) {
    suma += ValorFicha[visto.registroMano3[i]];
    if (i > 0) {
      EXPECT_LE(visto.registroMano3[i], visto.registroMano3[i - 1]);
    }
  }
  EXPECT_EQ(suma, visto.apuestaMano3);
}

// Everything stray input could change.
struct Foto {
  Tabla<int, 5, 7> fichas;
  Tabla<int, 5, 5, 6> apuestas;
  Tabla<std::vector<int>, 5, 5> registro;
  Tabla<int, 5, 5> cartas;
  bool pide[5];
  bool operator==(const Foto& o) const {
    return fichas == o.fichas && apuestas == o.apuestas && registro == o.registro &&
           cartas == o.cartas && pide[0] == o.pide[0] && pide[1] == o.pide[1] &&
           pide[2] == o.pide[2] && pide[3] == o.pide[3] && pide[4] == o.pide[4];
  }
};
Foto FotoActual() {
  return {Fichas,
          Apuestas,
          FichasApostadas,
          NumCartas,
          {PideCarta, PideServido, PideDoblar, PideSeguro, PideAbrir}};
}

TEST_F(PartidaBJ, SalirTrasAbrirYDoblarYReanudar) {
  Tabla<int, 5> fondosInicio{};
  RegistroMano mano1;
  bool salio = false;
  automatica::Partida partida;
  partida.codigo = kJuegoBlackJack;
  partida.semilla = 9;
  partida.ajustes = AjustesPersona;
  partida.respuestas["Posponer la partida en curso"] = BotonMensaje::Si;
  partida.enCadaEspera = [&] {
    if (NumeroMano != 2 || JugadorActual != 4 || salio) return;
    if (Fase == 2) {
      AmanaSerie({8, 10, 6, 8, 10, 3, 5, 2});
      prueba::ClicEnFicha(4);
      prueba::PulsaApostadora(kBotonApostar);
    } else if (Fase == 4 && NumSeries[4] == 1 && AbrirPosible) {
      prueba::ClicEnCarta(1);
    } else if (Fase == 4 && SerieEnJuego == 1 && DoblarPosible) {
      prueba::PulsaEnMesa(mesa().Pic_BotDobSeg);
    } else if (Fase == 4 && SerieEnJuego == 2) {
      ASSERT_EQ(Apuestas[4][1][3], 10);
      for (int p = 0; p <= 4; ++p) fondosInicio[p] = RestoInicioMano[p];
      mano1 = RegistroManos[1];
      salio = true;
      automatica::PulsaBoton(7);
    }
  };
  const automatica::Resultado r = automatica::JuegaPartida(partida);
  ASSERT_TRUE(salio);
  EXPECT_FALSE(r.terminada);

  // The file as the next start reads it: the funds of the hand's start and
  // the completed hand.
  Fichas = {};
  RegistroManos.assign(kRegistrosManos, RegistroMano{});
  LeeConfiguracionJuego();
  EXPECT_TRUE(PartidaEnCurso);
  EXPECT_EQ(NumeroMano, 1);
  for (int p = 0; p <= 4; ++p) EXPECT_EQ(ValorFichas(p), fondosInicio[p]) << "asiento " << p;
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(plataforma::Left(RegistroManos[1].Texto1[p], 15), mano1.Texto1[p]);
  }
  EXPECT_EQ(RegistroManos[1].Importe, mano1.Importe);

  // The start goes on with that hand, from a fresh shoe.
  int primeraMano = -1;
  bool zapatoNuevo = false;
  Tabla<int, 5> fondosAlSeguir{};
  automatica::Partida sigue;
  sigue.codigo = kJuegoBlackJack;
  sigue.semilla = 10;
  sigue.reanuda = true;
  sigue.enCadaEspera = [&] {
    EXPECT_TRUE(DineroCuadra(3 * kResto));
    if (primeraMano >= 0) return;
    primeraMano = NumeroMano;
    zapatoNuevo = SiguienteCarta == 1 && CartasRestantes == 312;
    for (int p = 0; p <= 4; ++p) fondosAlSeguir[p] = ValorFichas(p);
  };
  const automatica::Resultado r2 = automatica::JuegaPartida(sigue);
  EXPECT_EQ(Mensajes(r2, "Continuar la partida anterior"), 1);
  EXPECT_EQ(primeraMano, 2);
  EXPECT_TRUE(zapatoNuevo);
  EXPECT_EQ(fondosAlSeguir, fondosInicio);
  EXPECT_TRUE(r2.terminada);
}

TEST_F(PartidaBJ, EntradaQueNoCambiaNada) {
  bool limiteProbado = false;
  bool botonesProbados = false;
  bool nueva = false;
  int manoBotones = 0;
  int manoNueva = 0;
  automatica::Partida partida;
  partida.codigo = kJuegoBlackJack;
  partida.semilla = 3;
  partida.ajustes = AjustesPersona;
  partida.respuestas["Abandonar la partida en curso"] = BotonMensaje::Si;
  partida.enCadaEspera = [&] {
    if (JugadorActual != 4 || nueva) return;
    if (NumeroMano == 1 && Fase == 2 && !limiteProbado) {
      // The 50 reaches the maximum; one more unit is refused and changes nothing.
      prueba::ClicEnFicha(6);
      const Foto antes = FotoActual();
      prueba::ClicEnFicha(1);
      EXPECT_TRUE(FotoActual() == antes);
      EXPECT_EQ(Apuestas[4][1][2], 50);
      limiteProbado = true;
      prueba::PulsaApostadora(kBotonApostar);
    } else if (Fase == 4 && !botonesProbados && !DoblarPosible && !SeguroPosible && !AbrirPosible) {
      // The double / insurance button is not shown: a click where it stands
      // asks for nothing and the wait goes on.
      ASSERT_FALSE(mesa().Pic_BotDobSeg.visible());
      const Foto antes = FotoActual();
      const SitioBotonMano sitio = SitioBotonDoblarSeguro(4);
      prueba::Clic(sitio.x + 12, sitio.y + 12);
      EXPECT_TRUE(FotoActual() == antes);
      EXPECT_TRUE(EsperandoUsuario);
      // Once the wait is over, Continue does nothing.
      prueba::PulsaEnMesa(mesa().Pic_BotSuperior[2]);
      const Foto servido = FotoActual();
      automatica::PulsaContinuar();
      EXPECT_TRUE(FotoActual() == servido);
      botonesProbados = true;
      manoBotones = NumeroMano;
    } else if (botonesProbados && NumeroMano > manoBotones && Fase == 4) {
      // A new game in the middle of the hand: this hand is neither summed
      // up nor settled.
      nueva = true;
      manoNueva = NumeroMano;
      automatica::PulsaBoton(1);
    }
  };
  const automatica::Resultado r = automatica::JuegaPartida(partida);
  EXPECT_TRUE(limiteProbado);
  EXPECT_TRUE(botonesProbados);
  ASSERT_TRUE(nueva);
  EXPECT_EQ(Mensajes(r, "Límite sobrepasado"), 1);
  EXPECT_EQ(Mensajes(r, "Abandonar la partida en curso"), 1);
  EXPECT_TRUE(r.terminada);
  // The old game's hands before the one left, and every hand of the new one.
  EXPECT_EQ(Mensajes(r, "Final de la mano"), manoNueva - 1 + r.manos);
}

}  // namespace
