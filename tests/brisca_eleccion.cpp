// The Brisca computer player: the value of each card, the pick of a seat that
// follows by level and character, the strong levels' reading of the hands,
// the trump that may be exchanged, and when the end-game search's card is
// taken instead.
#include <gtest/gtest.h>

#include <string>

#include "state/Jugada.h"
#include "state/Mano.h"
#include "tests/ManoTute.h"
#include "tricks/Bazas.h"
#include "tricks/EleccionBrisca.h"
#include "tricks/JuegaBrisca.h"
#include "tricks/JuegaTute.h"
#include "tricks/PartidaBazas.h"
#include "tricks/Simulacion.h"

namespace {

using prueba::DaMano;
using prueba::PonEnBaza;
constexpr auto Lista = prueba::ListaEleccion;
constexpr auto Elegida = prueba::CartaElegidaDe;

class EleccionBrisca : public prueba::MesaTute {
 protected:
  // Brisca for `jugadores`, trumps Oros under a turned-up 4 (no points), the
  // talon still long; every seat level 100, Medio.
  void Prepara(int jugadores, bool parejas = false) {
    PreparaTute(jugadores, parejas, kJuegoBrisca);
    PaloTriunfo = 1;
    NumeroMuestra = 4;
    CartasRestantes = 10;
  }
  // The value the list gives the card.
  static int ValorDe(int jugador, const std::string& carta) {
    for (int k = 1; k <= NumOrdenEleccion; ++k) {
      const auto& c = Cartas[jugador][1][OrdenEleccion[k][2]];
      if (prueba::TextoTute(c[kCampoPalo], c[kCampoNumero]) == carta) return OrdenEleccion[k][1];
    }
    return -1;
  }
  // Seat `jugador` to play the trick led by seat `sale`, with `baza` on it
  // in order of play.
  void Turno(int jugador, int sale, std::initializer_list<const char*> baza) {
    CartaBaza = {};
    PaloSalida = 0;
    SaleBaza = sale;
    int p = sale;
    for (const char* c : baza) {
      PonEnBaza(p, c);
      JugadorSiguiente(p);
    }
    JugadorActual = jugador;
    JugadasEnRonda = static_cast<int>(baza.size()) + 1;
  }
};

TEST_F(EleccionBrisca, ElValorDeCadaCarta) {
  struct Caso {
    int caracter;
    bool sale;
    const char* mano;
    const char* lista;  // cheapest first
    int valores[3];
  };
  const Caso casos[] = {
      // A Sota is 2 points and strength 6, halved by a Conservador; the
      // short suit adds (3 - cards of the suit) x 2.
      {1, true, "SE CB RC", "SE CB RC", {11, 12, 14}},
      // Trumps: 3 x character more for the leader, 5 x for a seat that follows.
      {3, true, "SE 4O CB", "SE 4O CB", {13, 15, 16}},
      {3, false, "SE 4O CB", "SE CB 4O", {13, 16, 21}},
      // Two of a suit is shorter by one step; a Caballo's 8.5 goes to the even 8.
      {2, true, "6E RE 2B", "2B 6E RE", {5, 6, 14}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mano);
    Prepara(2);
    CaracterJugador[2] = caso.caracter;
    DaMano(2, caso.mano);
    if (caso.sale) {
      Turno(2, 2, {});
    } else {
      Turno(2, 1, {"5C"});
    }
    Azar = 0.5F;
    EligeCartaBrisca();
    EXPECT_EQ(Lista(2), caso.lista);
    ASSERT_EQ(NumOrdenEleccion, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(OrdenEleccion[k][1], caso.valores[k - 1]) << k;
  }
}

TEST_F(EleccionBrisca, ElQueSaleJuegaSuCartaMasBarata) {
  // Whatever the level and character: no pick rule reads a trick not yet led.
  for (int caracter = 1; caracter <= 3; ++caracter) {
    for (int nivel : {0, 50, 100}) {
      SCOPED_TRACE(std::to_string(caracter) + " " + std::to_string(nivel));
      Prepara(4, true);
      NivelJuego[3] = nivel;
      CaracterJugador[3] = caracter;
      DaMano(3, "AO 3C 6E");
      Turno(3, 3, {});
      Azar = 0.001F;  // an error that cannot move off the first entry
      EligeCartaBrisca();
      EXPECT_EQ(CartaElegida, OrdenEleccion[1][2]);
      EXPECT_EQ(Elegida(3), "6E");
    }
  }
}

TEST_F(EleccionBrisca, UnaSolaCartaSeJuega) {
  Prepara(3);
  CartasRestantes = 0;
  NivelJuego[2] = 10;
  DaMano(2, "RB");
  Turno(2, 1, {"AB"});
  Azar = 0.99F;
  EligeCartaBrisca();
  EXPECT_EQ(NumOrdenEleccion, 1);
  EXPECT_EQ(CartaElegida, 1);
}

TEST_F(EleccionBrisca, ElTriunfoQueSePuedeCambiarValeLaMuestra) {
  // Three seats: no 2s, so the 4 of trumps goes for a muestra without points.
  Prepara(3);
  NumeroMuestra = 6;
  GanadorUltimaBaza = 1;
  DaMano(1, "4O SC 7E");
  Turno(1, 1, {});
  EXPECT_EQ(NumeroDeCambio(), 4);
  EXPECT_EQ(CambioOfrecido(), 4);
  EligeCartaBrisca();
  EXPECT_EQ(Lista(1), "7E SC 4O");
  EXPECT_EQ(ValorDe(1, "4O"), 4 + 6 + 4);  // the strength of the 6, not of the 4
  // With as many talon cards as players the exchange is over: the 4 is a 4.
  CartasRestantes = 3;
  EXPECT_EQ(CambioOfrecido(), 0);
  EligeCartaBrisca();
  EXPECT_EQ(ValorDe(1, "4O"), 2 + 6 + 4);
  // A muestra with points: the 7 is offered.
  NumeroMuestra = 12;
  CartasRestantes = 4;
  DaMano(1, "7O SC 4O");
  EXPECT_EQ(CambioOfrecido(), 7);
}

TEST_F(EleccionBrisca, ElCambioTerminaCuandoElMazoLlegaAlNumeroDeJugadores) {
  struct Caso {
    int codigo;
    int jugadores;
    int restantes;
    int cambio;
  };
  const Caso casos[] = {
      {kJuegoBrisca, 2, 3, 2}, {kJuegoBrisca, 2, 2, 0}, {kJuegoBrisca, 2, 1, 0},
      {kJuegoBrisca, 4, 5, 2}, {kJuegoBrisca, 4, 4, 0}, {kJuegoTute, 2, 1, 2},
      {kJuegoTute, 2, 0, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.codigo) + " " + std::to_string(caso.jugadores) + " " +
                 std::to_string(caso.restantes));
    PreparaTute(caso.jugadores, false, caso.codigo);
    PaloTriunfo = 3;
    NumeroMuestra = 5;
    CartasRestantes = caso.restantes;
    GanadorUltimaBaza = 2;
    JugadorActual = 2;
    DaMano(2, "2E AC");
    EXPECT_EQ(CambioOfrecido(), caso.cambio);
    JugadorActual = 1;  // not the winner of the last trick
    DaMano(1, "2E AC");
    EXPECT_EQ(CambioOfrecido(), 0);
  }
}

TEST_F(EleccionBrisca, UltimoConLaBazaDelCompanero) {
  // Pairs, seat 4 last, its partner's As holds the trick; nothing of seat 4
  // can win. Levels 60 to 95 leave it to the scan, which gives points by
  // character.
  struct Caso {
    int caracter;
    const char* elegida;
  };
  const Caso casos[] = {
      {1, "RE"},  // the cheapest losing card worth more than 2 points
      {2, "SB"},  // the cheapest losing card with points
      {3, "6E"},  // the cheapest losing card
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caracter);
    Prepara(4, true);
    NivelJuego[4] = 80;
    CaracterJugador[4] = caso.caracter;
    DaMano(4, "6E SB RE");
    Turno(4, 1, {"4C", "AC", "5C"});
    Azar = 0.5F;
    EligeCartaBrisca();
    EXPECT_EQ(Lista(4), "6E SB RE");
    EXPECT_EQ(Elegida(4), caso.elegida);
  }
}

TEST_F(EleccionBrisca, ElConservadorFlojoUltimoAunRevisaSusCartas) {
  // Pairs, seat 4 last, trumps Bastos under an As; a weak Conservador holds
  // the 2 of trumps, the Caballo of Copas and the Rey of Espadas. Its dearest
  // card that wins is the 2 of trumps, the cheapest entry, so the scan still
  // has its say: it gives the Caballo to a partner's trick and trumps a
  // rival's.
  struct Caso {
    const char* baza[3];  // seats 1, 2 and 3, seat 1 leading
    const char* elegida;
  };
  const Caso casos[] = {
      {{"4O", "CO", "5C"}, "CC"},  // the partner's Caballo holds the trick
      {{"4O", "5O", "CO"}, "2B"},  // a rival's Caballo holds it
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.elegida);
    Prepara(4, true);
    PaloTriunfo = 4;
    NumeroMuestra = 1;
    CartasRestantes = 20;
    NivelJuego[4] = 50;
    CaracterJugador[4] = 1;
    DaMano(4, "2B CC RE");
    Turno(4, 1, {caso.baza[0], caso.baza[1], caso.baza[2]});
    Azar = 0.1F;
    EligeCartaBrisca();
    EXPECT_EQ(Lista(4), "2B CC RE");
    EXPECT_EQ(Elegida(4), caso.elegida);
  }
}

TEST_F(EleccionBrisca, LosNivelesAltosLeenLasManos) {
  // Pairs, seat 4 last, its partner's 6 holds the trick; seat 4 can beat it
  // with the 7 or the Rey.
  struct Caso {
    int nivel;
    int caracter;
    int restantes;
    float azar;
    const char* elegida;
  };
  const Caso casos[] = {
      // Nine turns in ten the cheapest card that beats the partner's. The 7
      // is the first entry too: a pick of the reading stands without the scan.
      {100, 2, 10, 0.5F, "7C"},
      {96, 3, 10, 0.95F, "7C"},
      {100, 1, 0, 0.5F, "7C"},  // a Conservador only once the talon is spent
      // The tenth turn: the scan, which for a Medio on a trick without
      // points goes on to the last card that wins.
      {100, 2, 10, 0.05F, "RC"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.nivel) + " " + std::to_string(caso.caracter));
    Prepara(4, true);
    NivelJuego[4] = caso.nivel;
    CaracterJugador[4] = caso.caracter;
    CartasRestantes = caso.restantes;
    DaMano(4, "7C RC 6E");
    Turno(4, 1, {"4C", "6C", "2C"});
    Azar = caso.azar;
    EligeCartaBrisca();
    EXPECT_EQ(Elegida(4), caso.elegida);
  }
  // Not last: the hands still to play count. The Tres beats the Rey led
  // unless seat 3 holds the As, when nothing wins for sure: the cheapest card.
  for (const char* tercero : {"5E 6E 4B", "AC 5E 6E"}) {
    SCOPED_TRACE(tercero);
    Prepara(4, true);
    DaMano(2, "7C 3C 5B");
    DaMano(3, tercero);
    Turno(2, 1, {"RC"});
    Azar = 0.5F;
    EligeCartaBrisca();
    EXPECT_EQ(Elegida(2), tercero[0] == 'A' ? "7C" : "3C");
  }
}

TEST_F(EleccionBrisca, LaCartaDeLaBusquedaSoloSiNoTiraTantos) {
  struct Caso {
    const char* mano;
    int caracter;
    const char* busqueda;
    int restantes;
    bool ultimo;
    const char* elegida;
  };
  const Caso casos[] = {
      {"4E AC 5B", 2, "AC", 10, false, "4E"},  // its own card has no points: kept
      {"SE CB AC", 2, "AC", 10, false, "SE"},  // 9 points more: kept
      {"SE CB AC", 2, "CB", 10, false, "CB"},  // 1 point more: the search's
      {"SE CB RC", 2, "RC", 10, false, "RC"},  // 2 points more: the search's
      {"SE 4O CB", 3, "4O", 10, false, "4O"},  // fewer points: the search's
      {"4E AC 5B", 2, "AC", 0, false, "AC"},   // the talon spent: always the search's
      {"4E AC 5B", 2, "AC", 10, true, "AC"},   // last to play: always the search's
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.mano) + " " + caso.busqueda);
    Prepara(2);
    CaracterJugador[1] = caso.caracter;
    CartasRestantes = caso.restantes;
    DaMano(1, caso.mano);
    DaMano(2, "2E 2C 4B");
    if (caso.ultimo) {
      Turno(1, 2, {"2E"});
    } else {
      Turno(1, 1, {});
    }
    // The search's tables, made so that the opening with `busqueda` wins
    // every continuation and the others half of theirs (or, after seat 2's
    // lead from its slot 1, a larger share).
    SimGanadas = {};
    SimTantos = {};
    ManosSimuladas = {};
    CartasSimuladas = 3;
    for (int k = 1; k <= 3; ++k) {
      ManosSimuladas[1][k] = {Cartas[1][1][k][kCampoPalo], Cartas[1][1][k][kCampoNumero]};
      ManosSimuladas[2][k] = {Cartas[2][1][k][kCampoPalo], Cartas[2][1][k][kCampoNumero]};
      const bool buena = prueba::TextoTute(ManosSimuladas[1][k].palo,
                                           ManosSimuladas[1][k].numero) == caso.busqueda;
      if (caso.ultimo) {
        SimGanadas[IndiceSimulacion(1, k, 0, 0)] = buena ? 2 : 1;
      } else {
        SimGanadas[IndiceSimulacion(k, 0, 0, 0)] = 1;
        if (!buena) SimGanadas[IndiceSimulacion(k, 1, 0, 0)] = 1;
      }
    }
    SimulacionHecha = true;
    Azar = 0.5F;
    EligeCartaBrisca();
    ASSERT_FALSE(Lis_GanadasSim.empty());
    const auto& mejor = Cartas[1][1][Lis_GanadasSim.back().hueco];
    ASSERT_EQ(prueba::TextoTute(mejor[kCampoPalo], mejor[kCampoNumero]), caso.busqueda);
    EXPECT_EQ(Elegida(1), caso.elegida);
  }
}

TEST_F(EleccionBrisca, LaBusquedaSoloComparaTantosConElMazoAgotado) {
  // While the talon lasts the search sees one trick and its texts leave the
  // points out: "pG/rank"; once it is spent, "pG/pS/rank".
  for (int restantes : {10, 0}) {
    SCOPED_TRACE(restantes);
    Prepara(2);
    CartasRestantes = restantes;
    DaMano(1, "AC 4E 5B");
    DaMano(2, "3C 6E 2B");
    Turno(1, 1, {});
    SimulaFinalMano();
    SimulacionHecha = true;
    Azar = 0.5F;
    EligeCartaBrisca();
    ASSERT_FALSE(Lis_GanadasSim.empty());
    for (const auto& c : Lis_GanadasSim) {
      EXPECT_EQ(c.texto.size(), restantes > 0 ? 9u : 16u) << c.texto;
    }
  }
}

TEST_F(EleccionBrisca, TrasElCambioLaBusquedaVeLaManoNueva) {
  // The leader exchanges its 7 for the As of trumps at its turn, after the
  // search of the trick ran: the search runs again on the hand it now holds.
  Prepara(2);
  NumeroMuestra = 1;
  GanadorUltimaBaza = 1;
  DaMano(1, "7O 4E 5B");
  DaMano(2, "3C 6E 2B");
  Turno(1, 1, {});
  SimulaFinalMano();
  SimulacionHecha = true;
  Azar = 0.5F;
  NumeroCambio = CambioOfrecido();
  ASSERT_EQ(NumeroCambio, 7);
  CambiaSieteTriunfo();
  EXPECT_EQ(prueba::ManoDe(1), "AO 4E 5B");
  std::string vistas;
  for (int k = 1; k <= CartasSimuladas; ++k) {
    vistas += prueba::TextoTute(ManosSimuladas[1][k].palo, ManosSimuladas[1][k].numero) + " ";
  }
  EXPECT_EQ(vistas, "AO 4E 5B ");
  // The choice was made again for the new hand, the As now listed.
  EXPECT_EQ(NumOrdenEleccion, 3);
  EXPECT_NE(Lista(1).find("AO"), std::string::npos);
  EXPECT_GE(CartaElegida, 1);
  EXPECT_LE(CartaElegida, 3);
}

TEST_F(EleccionBrisca, ElTutorJuegaAlNivelCienYDevuelveElNivel) {
  Prepara(2);
  NivelJuego[2] = 5;
  CaracterJugador[2] = 2;
  DaMano(2, "6E SB RE");
  Turno(2, 1, {"AE"});
  Azar = 0.7F;  // level 5 errs: Int(0.7 x k + 1)
  EligeCartaBrisca();
  EXPECT_EQ(Elegida(2), "RE");  // level 5, last: the dearest card, the error keeps it
  ModoTutor = true;
  EligeCartaBrisca();
  ModoTutor = false;
  EXPECT_EQ(NivelJuego[2], 5);
  EXPECT_EQ(Elegida(2), "6E");  // at level 100 nothing wins: the cheapest card
}

TEST_F(EleccionBrisca, LasSugerencias) {
  struct Caso {
    float azar;
    int cambio;
    int brisca;
    int tute;
  };
  // Brisca offers the exchange before the random hints; Tute after them.
  const Caso casos[] = {
      {0.1F, 7, 42, 50},
      {0.1F, 4, 43, 50},
      {0.3F, 2, 43, 15},
      {0.1F, 0, 50, 50},
      {0.35F, 0, 15, 15},
      {0.5F, 7, 42, 42},
      {0.5F, 4, 43, kSinSugerencia},
      {0.65F, 0, kSinSugerencia, kSinSugerencia},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.azar) + " " + std::to_string(caso.cambio));
    EXPECT_EQ(SugerenciaBrisca(caso.azar, caso.cambio), caso.brisca);
    EXPECT_EQ(SugerenciaTute(caso.azar, caso.cambio), caso.tute);
  }
}

}  // namespace
