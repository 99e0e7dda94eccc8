// Whole games of Siete y media played by the computer at every seat, headless
// and at full speed: at every wait the money is all there and none is below
// zero, the forty cards are each in one place, no series holds two cards
// face down and the banker none once it plays; every game reaches its end
// with one seat left with money, and the bank changes hands both ways.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Fichas.h"
#include "tests/CarpetaPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

// The money of the seats and their stakes add up to what the game handed out.
testing::AssertionResult DineroCompleto(int total) {
  int suma = 0;
  for (int q = 0; q <= 4; ++q) {
    for (int d = 1; d <= 6; ++d) {
      if (Fichas[q][d] < 0) {
        return testing::AssertionFailure() << "asiento " << q << " fichas de " << d << " < 0";
      }
    }
    suma += ValorFichas(q);
    for (int s = 1; s <= 4; ++s) suma += ApuestaTotal(q, s);
  }
  if (suma != total) return testing::AssertionFailure() << "dinero " << suma << " de " << total;
  return testing::AssertionSuccess();
}

// The forty cards, each once, in the seats' series and the stock; at most
// one face down per series, none in the bank's once it plays.
testing::AssertionResult CartasEnSuSitio() {
  std::map<std::pair<int, int>, int> cuenta;
  for (int q = 1; q <= 4; ++q) {
    for (int s = 1; s <= 4; ++s) {
      int tapadas = 0;
      for (int k = 1; k <= NumCartas[q][s]; ++k) {
        const auto& carta = Cartas[q][s][k];
        ++cuenta[{carta[kCampoPalo], carta[kCampoNumero]}];
        tapadas += carta[kCampoTapada] == 1 ? 1 : 0;
      }
      if (tapadas > 1) {
        return testing::AssertionFailure()
               << "asiento " << q << " serie " << s << ": " << tapadas << " tapadas";
      }
      const bool bancaJugando = q == JugadorBanca && (Fase == 5 || JugadorActual == JugadorBanca);
      if (bancaJugando && tapadas > 0) {
        return testing::AssertionFailure() << "la banca " << q << " tiene una carta tapada";
      }
    }
  }
  for (int k = SiguienteCarta; k < SiguienteCarta + CartasRestantes; ++k) {
    ++cuenta[{Mazo[k][1], Mazo[k][2]}];
  }
  int total = 0;
  for (const auto& [carta, n] : cuenta) {
    total += n;
    const bool valida = carta.first >= 1 && carta.first <= 4 && NumeroEnBaraja[carta.second];
    if (n != 1 || !valida) {
      return testing::AssertionFailure()
             << "carta " << carta.first << "/" << carta.second << " x" << n;
    }
  }
  if (total != 40) return testing::AssertionFailure() << total << " cartas";
  return testing::AssertionSuccess();
}

class PartidaSiete : public testing::Test {
 protected:
  automatica::MesaAutomatica mesa{prueba::CarpetaNuevaDePrueba()};
};

TEST_F(PartidaSiete, CuatroAsientosHastaElFinal) {
  int cambiosPorCanto = 0;
  int cambiosPorQuiebra = 0;
  for (std::uint64_t semilla = 1; semilla <= 20; ++semilla) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    int fallos = 0;
    automatica::Partida p;
    p.codigo = kJuegoSieteYMedia;
    p.semilla = semilla;
    p.ajustes = [semilla] {
      for (int q = 1; q <= 4; ++q) {
        EstadoJugador[q] = 1;
        NivelJuego[q] = static_cast<int>((semilla * 37 + q * 29) % 101);
        CaracterJugador[q] = 1 + static_cast<int>((semilla + q) % 3);
      }
      NumJugadores = 4;
      RestoInicial = 40;
      ApuestaMaxima = 25;
    };
    p.enCadaEspera = [&fallos] {
      if (fallos > 0) return;
      const testing::AssertionResult dinero = DineroCompleto(4 * 40);
      const testing::AssertionResult cartas = CartasEnSuSitio();
      EXPECT_TRUE(dinero);
      EXPECT_TRUE(cartas);
      if (!dinero || !cartas) ++fallos;
    };
    const automatica::Resultado r = automatica::JuegaPartida(p);
    EXPECT_TRUE(r.terminada);
    EXPECT_FALSE(r.abandonada);
    int conFondos = 0;
    for (int q = 1; q <= 4; ++q) conFondos += ValorFichas(q) > 0 ? 1 : 0;
    EXPECT_EQ(conFondos, 1);
    EXPECT_EQ(ValorFichas(GanadorPartida), 4 * 40);
    for (const automatica::Mensaje& m : r.mensajes) {
      if (m.texto.find("Es el nuevo jugador banca") != std::string::npos) ++cambiosPorCanto;
      if (m.texto.find("se ha quedado sin fondos") != std::string::npos) ++cambiosPorQuiebra;
    }
  }
  EXPECT_GT(cambiosPorCanto, 0);
  EXPECT_GT(cambiosPorQuiebra, 0);
}

}  // namespace
