// A Póker game in the program's own lifecycle, through the headless runner:
// left with the exit button at a betting wait, in the draw and at the
// showdown, saved with the chips the hand started with and resumed at the
// same hand; a new game asked for in a computer's turn stops the old one
// before it moves another chip; and a person playing seat 4 through the
// table window's own clicks.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "betting/Apostadora.h"
#include "betting/EstadoPoker.h"
#include "betting/JuegaPoker.h"
#include "betting/ReglasApuesta.h"
#include "platform/Bucle.h"
#include "platform/Ventana.h"
#include "shell/Conductores.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Botonera.h"
#include "table/Continuar.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "tests/CarpetaPrueba.h"
#include "tests/ClicsMesa.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

using Asientos = std::array<int, 5>;

class CicloPoker : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa_{prueba::CarpetaNuevaDePrueba()};

  // A new Póker game with these settings after the common ones; `alEsperar`
  // runs at every wait.
  static automatica::Partida Poker(std::uint64_t semilla, std::function<void()> ajusta,
                                   std::function<void()> alEsperar) {
    automatica::Partida p;
    p.codigo = kJuegoPoker;
    p.semilla = semilla;
    p.ajustes = [ajusta = std::move(ajusta)] {
      for (int s = 1; s <= 4; ++s) NivelJuego[s] = 30 + 20 * s;
      RestoInicial = 100;
      ApuestaMaxima = 25;
      if (ajusta) ajusta();
    };
    p.enCadaEspera = std::move(alEsperar);
    return p;
  }

  static Asientos Fondos() {
    Asientos f = {};
    for (int p = 0; p <= 4; ++p) f[static_cast<std::size_t>(p)] = ValorFichas(p);
    return f;
  }

  static std::string Registros(int hasta) {
    std::string texto;
    for (int h = 1; h <= hasta; ++h) {
      const RegistroMano& r = RegistroManos[static_cast<std::size_t>(h)];
      // The file keeps the texts padded to their columns.
      auto recorta = [](std::string t) {
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
      };
      texto += r.Nombre + " " + std::to_string(r.Importe);
      for (int p = 1; p <= 4; ++p) {
        texto +=
            " " + std::to_string(r.Gana[p][1]) + recorta(r.Texto1[p]) + "/" + recorta(r.Texto2[p]);
      }
      texto += "\n";
    }
    return texto;
  }
};

// Where the user leaves the game.
enum class Momento { Apuestas, Descartes, Resolucion };

TEST_F(CicloPoker, SalirGuardaLasFichasDelComienzoDeLaManoYSeReanudaEnElla) {
  for (Momento momento : {Momento::Apuestas, Momento::Descartes, Momento::Resolucion}) {
    SCOPED_TRACE(static_cast<int>(momento));
    // The hand to leave: the first one from the third on that starts with an
    // empty pot; its starting chips are the funds plus the antes just placed.
    int mano = 0;
    int inicia = 0;
    Asientos alEmpezar = {};
    std::string anteriores;
    bool salido = false;
    int vista = 0;
    automatica::Partida partida = Poker(5, {}, [&] {
      if (salido) return;
      // A hand that passed without the moment: the next one will do.
      if (mano != 0 && NumeroMano != mano) mano = 0;
      if (NumeroMano != vista) {
        vista = NumeroMano;
        if (mano == 0 && NumeroMano >= 3 && Fase == 3 &&
            RegistroManos[static_cast<std::size_t>(NumeroMano - 1)].Importe != 0) {
          mano = NumeroMano;
          inicia = JugadorMano;
          anteriores = Registros(mano - 1);
          alEmpezar = Fondos();
          alEmpezar[0] = 0;
          for (int p = 1; p <= 4; ++p) {
            alEmpezar[static_cast<std::size_t>(p)] += Apuestas[p][1][2];
          }
        }
      }
      if (mano == 0) return;
      // The exit is switched off at the showdown after a played second round.
      const bool salirActivo =
          mesa().Pic_Boton[kBotonSalir].puntero() != plataforma::kPunteroProhibido;
      const bool ahora = (momento == Momento::Apuestas && Fase == 3) ||
                         (momento == Momento::Descartes && Fase == 4) ||
                         (momento == Momento::Resolucion && !ManoEnCurso && salirActivo);
      if (!ahora) return;
      salido = true;
      automatica::PulsaBoton(kBotonSalir);
    });
    partida.respuestas["Posponer la partida en curso"] = BotonMensaje::Si;
    const automatica::Resultado r = automatica::JuegaPartida(partida);
    ASSERT_TRUE(salido);
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_EQ(r.finesDelPrograma, 1);

    // The file read back: the hand's start, its number and the hands before it.
    LeeConfiguracionJuego();
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_EQ(NumeroMano, mano - 1);
    EXPECT_EQ(Fondos(), alEmpezar);
    EXPECT_EQ(Registros(mano - 1), anteriores);

    // Resumed: the same hand, starter and chips.
    bool visto = false;
    automatica::Partida sigue;
    sigue.codigo = kJuegoPoker;
    sigue.enCadaEspera = [&] {
      if (visto) return;
      visto = true;
      EXPECT_EQ(NumeroMano, mano);
      EXPECT_EQ(JugadorMano, inicia);
      Asientos ahora = Fondos();
      ahora[0] = 0;
      for (int p = 1; p <= 4; ++p) ahora[static_cast<std::size_t>(p)] += Apuestas[p][1][2];
      EXPECT_EQ(ahora, alEmpezar);
      EXPECT_EQ(Registros(mano - 1), anteriores);
      PartidaEnCurso = false;
    };
    automatica::ReanudaPartida(sigue);
    EXPECT_TRUE(visto);
  }
}

TEST_F(CicloPoker, UnaPartidaNuevaEnElTurnoDeUnOrdenadorNoLeDejaApostar) {
  // The old game's driver noted as it returns; the new game is ended at once.
  int conductores = 0;
  Asientos alPedir = {};
  Tabla<int, 5, 5, 6> apuestasAlPedir = {};
  Asientos alVolver = {};
  Tabla<int, 5, 5, 6> apuestasAlVolver = {};
  PonConductor(kJuegoPoker, [&] {
    if (++conductores > 1) {
      PartidaEnCurso = false;
      return;
    }
    JuegaPoker();
    alVolver = Fondos();
    apuestasAlVolver = Apuestas;
  });
  bool pedida = false;
  automatica::Partida partida = Poker(9, {}, [&] {
    if (pedida || Fase != 3 || JugadorActual == 0 || !RondaApuestas) return;
    pedida = true;
    alPedir = Fondos();
    apuestasAlPedir = Apuestas;
    automatica::PulsaBoton(kBotonNuevaPartida);
  });
  partida.respuestas["Abandonar la partida en curso"] = BotonMensaje::Si;
  automatica::JuegaPartida(partida);
  ASSERT_TRUE(pedida);
  EXPECT_EQ(conductores, 2);
  EXPECT_EQ(alVolver, alPedir);
  EXPECT_EQ(apuestasAlVolver, apuestasAlPedir);
}

// The messages with this title that the game has shown so far.
int Avisos(const std::string& titulo) {
  int n = 0;
  for (const auto& m : automatica::MensajesMostrados()) n += m.titulo == titulo ? 1 : 0;
  return n;
}

TEST_F(CicloPoker, UnaPersonaJuegaElAsientoCuatroConLosClicsDeLaMesa) {
  // What the person managed to do, each at least once.
  int igualadas = 0;
  int apuestas = 0;
  int rechazadas = 0;
  int leyes = 0;
  int descartes = 0;
  bool registrada = false;
  automatica::JuegaPartida(Poker(
      21,
      [] {
        ControlJuego[4] = 2;
        LeyApertura = 1;  // any pair opens
        RestoInicial = 60;
        ApuestaMaxima = 20;
      },
      [&] {
        // Everything done and a hand of seat 4 on the record: the person leaves.
        if (igualadas > 0 && apuestas > 0 && rechazadas > 0 && leyes > 0 && descartes > 0 &&
            NumeroMano > 1 &&
            !RegistroManos[static_cast<std::size_t>(NumeroMano - 1)].Texto2[4].empty()) {
          registrada = true;
          PartidaEnCurso = false;
          return;
        }
        if (JugadorActual != 4 || NumCartas[4][1] == 0) return;
        if (RondaApuestas) {
          const int falta = ApuestaAIgualar - Apuestas[4][1][Fase];
          if (ApuestaAIgualar == 0 && Fase == 3 && !CumpleLeyApertura()) {
            // A chip against the opening law is refused.
            const int antes = Avisos("Ley de apertura");
            prueba::ClicEnFicha(1);
            leyes += Avisos("Ley de apertura") - antes;
            EXPECT_EQ(ApuestaEnCurso, 0);
            return;
          }
          if (falta > 0 && falta < ValorFichas(4)) {
            // A chip past the hand's maximum is refused; "Igualar a " and
            // "Finalizar apuesta" follow.
            for (int k = 6; k >= 1; --k) {
              if (Fichas[4][k] == 0 || ApuestaTotal(4, 1) + ValorFicha[k] <= ApuestaMaxima)
                continue;
              const int antes = Avisos("Límite sobrepasado");
              prueba::ClicEnFicha(k);
              rechazadas += Avisos("Límite sobrepasado") - antes;
              EXPECT_EQ(ApuestaEnCurso, 0);
              break;
            }
            prueba::PulsaApostadora(kBotonIgualar);
            EXPECT_EQ(Apuestas[4][1][Fase], ApuestaAIgualar);
            prueba::PulsaApostadora(kBotonApostar);
            EXPECT_FALSE(EsperandoUsuario);
            ++igualadas;
            return;
          }
          if (falta == 0 && ApuestaAIgualar == 0 && ApuestaTotal(4, 1) + 4 <= ApuestaMaxima &&
              Fichas[4][1] + Fichas[4][2] >= 2) {
            // Two of the smallest chips, then one that the hand's maximum refuses.
            int puesto = 0;
            for (int clic = 0; clic < 2; ++clic) {
              const int k = Fichas[4][1] > 0 ? 1 : 2;
              puesto += ValorFicha[k];
              prueba::ClicEnFicha(k);
            }
            EXPECT_EQ(ApuestaEnCurso, puesto);
            // A chip that would take the stake past the hand's maximum.
            for (int k = 6; k >= 1; --k) {
              if (Fichas[4][k] == 0 || ApuestaTotal(4, 1) + ValorFicha[k] <= ApuestaMaxima)
                continue;
              const int antes = Avisos("Límite sobrepasado");
              prueba::ClicEnFicha(k);
              rechazadas += Avisos("Límite sobrepasado") - antes;
              EXPECT_EQ(ApuestaEnCurso, puesto);
              break;
            }
            prueba::PulsaApostadora(kBotonApostar);
            EXPECT_FALSE(EsperandoUsuario);
            ++apuestas;
          }
          return;
        }
        if (Fase == 4 && EligiendoCartas) {
          // Two cards marked; the Continue button then discards them.
          prueba::ClicEnCarta(1);
          prueba::ClicEnCarta(2);
          EXPECT_EQ(TextoBotonContinuar().linea1, "Descartar");
          EXPECT_EQ(TextoBotonContinuar().linea2, "elegidas");
          ++descartes;
          plataforma::Programa(0, [] {
            if (ManoEnCurso) {
              EXPECT_EQ(TextoMano[4][1], "Descarto 2 cartas");
            }
          });
        }
      }));
  EXPECT_GT(igualadas, 0);
  EXPECT_GT(apuestas, 0);
  EXPECT_GT(rechazadas, 0);
  EXPECT_GT(leyes, 0);
  EXPECT_GT(descartes, 0);
  // The game went on to the record of a hand seat 4 played to the showdown.
  EXPECT_TRUE(registrada);
}

}  // namespace
