// A table for the tests: laid out for a given screen with the synthetic
// pictures; sounds recorded instead of played; waits at full speed on a clock
// that moves one millisecond at every reading, so nothing waits for real.
// Also the check that the cards on the table are exactly the deck.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Pantalla.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "platform/Superficie.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "table/Arrastre.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Entrada.h"
#include "table/Espera.h"
#include "table/EventosMesa.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Opciones.h"
#include "table/Procedimientos.h"
#include "table/Reparto.h"
#include "table/Sugerencia.h"
#include "tests/ImagenesPrueba.h"

namespace prueba {

// ---------------------------------------------------------------- the fixture
struct Sonidos {
  std::vector<std::pair<int, bool>> tocados;  // id, asynchronous
  int Cuantos(int id) const {
    int n = 0;
    for (const auto& t : tocados) n += t.first == id ? 1 : 0;
    return n;
  }
};

class MesaPrueba : public testing::Test {
 protected:
  void SetUp() override { Prepara(800, 600); }

  void Prepara(int ancho, int alto) {
    CreaMesa();
    ReiniciaEstado();
    ReiniciaGeometria();
    ReiniciaDinero();
    ReiniciaConfiguracion();
    ReiniciaJugada();
    ReiniciaNombres();
    ReiniciaCartas();
    ReiniciaReparto();
    ReiniciaEntrada();
    ReiniciaEventosMesa();
    ReiniciaArrastre();
    ReiniciaOpciones();
    ReiniciaSugerencia();
    ReiniciaProcedimientos();
    ReiniciaEstadoBazas();
    InicioEspera = 0;
    BarajaFrancesa();
    PonImagenes();
    plataforma::PonPantallaDePrueba({ancho, alto});
    CalculaPosicionesMesa();
    Mesa& m = mesa();
    m.Pic_BotContinuar.oculta();
    m.Pic_BotDobSeg.oculta();
    for (int i = 1; i <= 2; ++i) {
      m.Pic_BotSuperior[i].oculta();
      m.Pic_BotLateral[i].oculta();
    }
    for (int p = 1; p <= 4; ++p) m.Pic_Tantos[p].oculta();
    m.Pic_Apostadora.oculta();
    m.Pic_SelOpciones.oculta();
    m.Pic_Mover.oculta();
    m.Pic_Sugerencia.oculta();
    m.ventana.ponPuntero(plataforma::kPunteroDefecto);
    Orientacion = {1, 2, 3, 4, 1};
    ValorFicha = {0, 1, 2, 5, 10, 20, 50};
    for (int p = 1; p <= 4; ++p) {
      EstadoJugador[p] = 1;
      VisibilidadCartas[p] = 2;
      ControlJuego[p] = 1;
      Nombres[p] = "Jugador" + std::to_string(p);
      NumSeries[p] = 1;
    }
    NumJugadores = 4;
    VelocidadJuego = 100;
    sonidos = std::make_shared<Sonidos>();
    plataforma::PonSonidoDePrueba(
        [s = sonidos](int id, bool asincrono) { s->tocados.emplace_back(id, asincrono); });
    reloj = std::make_shared<std::uint32_t>(1000);
    plataforma::PonRelojDePrueba([r = reloj] { return ++*r; });
  }

  void TearDown() override {
    plataforma::PonRelojDePrueba({});
    plataforma::PonSonidoDePrueba({});
    plataforma::PonAleatorioDePrueba({});
    plataforma::PonPantallaDePrueba({0, 0});
    PartidaEnCurso = false;
  }

  std::shared_ptr<Sonidos> sonidos;
  std::shared_ptr<std::uint32_t> reloj;
};

// ---------------------------------------------------------------- points on the table
struct Punto {
  int x;
  int y;
};

// A point on the part of card k of seat p's series SerieActual that no later
// card covers.
inline Punto EnCarta(int p, int k) {
  PosicionCarta(p, k, NumCartas[p][SerieActual]);
  switch (p) {
    case 1:
      return {CartaX + 70, CartaY + 8};
    case 2:
      return {CartaX + 92, CartaY + 70};
    case 3:
      return {CartaX + 70, CartaY + 92};
    default:
      return {CartaX + 8, CartaY + 70};
  }
}

// ---------------------------------------------------------------- the whole deck
// The cards in the hands, in the stock still to be drawn, on the discard pile
// and the turned-up trump (when it is out of the stock) are exactly the deck
// in use, NumBarajas times over, and no series has an empty slot among its
// NumCartas cards or a card beyond them.
inline testing::AssertionResult BarajaCompleta(bool conMuestra = false) {
  std::map<std::pair<int, int>, int> cuenta;
  std::string fallos;
  for (int p = 0; p <= 4; ++p) {
    for (int s = 0; s <= 4; ++s) {
      for (int k = 1; k <= 54; ++k) {
        const int palo = Cartas[p][s][k][kCampoPalo];
        const std::string sitio = "asiento " + std::to_string(p) + " serie " + std::to_string(s) +
                                  " hueco " + std::to_string(k);
        if (k <= NumCartas[p][s]) {
          if (palo == 0) fallos += sitio + " vacío; ";
          ++cuenta[{palo, Cartas[p][s][k][kCampoNumero]}];
        } else if (palo != 0) {
          fallos += sitio + " tras las NumCartas; ";
        }
      }
    }
  }
  for (int pos = SiguienteCarta; pos < SiguienteCarta + CartasRestantes; ++pos) {
    if (pos < 1 || pos > 312 || Mazo[pos][1] == 0) {
      fallos += "mazo " + std::to_string(pos) + " vacío; ";
      continue;
    }
    ++cuenta[{Mazo[pos][1], Mazo[pos][2]}];
  }
  for (int i = 1; i <= NumDescartes; ++i) ++cuenta[{Descartes[i][1], Descartes[i][2]}];
  if (conMuestra) ++cuenta[{PaloTriunfo, NumeroMuestra}];

  std::map<std::pair<int, int>, int> baraja;
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 13; ++numero) {
      if (NumeroEnBaraja[numero]) baraja[{palo, numero}] = NumBarajas;
    }
  }
  for (int j = 1; j <= NumComodines; ++j) baraja[{5, 90 + j}] = 1;
  for (const auto& [carta, n] : baraja) {
    const auto hay = cuenta.count(carta) ? cuenta.at(carta) : 0;
    if (hay != n) {
      fallos += "carta " + std::to_string(carta.first) + "/" + std::to_string(carta.second) +
                " está " + std::to_string(hay) + " veces; ";
    }
  }
  for (const auto& [carta, n] : cuenta) {
    if (!baraja.count(carta)) {
      fallos += "carta ajena " + std::to_string(carta.first) + "/" + std::to_string(carta.second) +
                " (" + std::to_string(n) + "); ";
    }
  }
  if (fallos.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fallos;
}

}  // namespace prueba
