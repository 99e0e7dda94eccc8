// The Tute computer player: the cards the rules allow a seat, the pick by
// level and character, the error of the weak levels and the Tutor's level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/Jugada.h"
#include "tests/ManoTute.h"
#include "tricks/EleccionTute.h"

namespace {

using prueba::DaMano;
using prueba::PonEnBaza;
constexpr auto Lista = prueba::ListaEleccion;
constexpr auto Elegida = prueba::CartaElegidaDe;

class EleccionTute : public prueba::MesaTute {
 protected:
  static std::set<std::string> Conjunto(int jugador) {
    std::set<std::string> s;
    for (int k = 1; k <= NumOrdenEleccion; ++k) {
      const auto& c = Cartas[jugador][1][OrdenEleccion[k][2]];
      s.insert(prueba::TextoTute(c[kCampoPalo], c[kCampoNumero]));
    }
    return s;
  }
  // Seat `jugador` to play the trick led by seat 1, with `baza` on it (from seat 1).
  void Turno(int jugador, std::initializer_list<const char*> baza) {
    CartaBaza = {};
    PaloSalida = 0;
    SaleBaza = 1;
    int p = 1;
    for (const char* c : baza) PonEnBaza(p++, c);
    JugadorActual = jugador;
    JugadasEnRonda = static_cast<int>(baza.size()) + 1;
  }
};

TEST_F(EleccionTute, LasCartasQueObliganLasReglas) {
  struct Caso {
    const char* mano;
    std::set<std::string> legales;
  };
  const Caso casos[] = {
      {"4C 3C AO 2E", {"3C"}},        // must beat the card led
      {"4C 2C AO 2E", {"4C", "2C"}},  // cannot beat it: follows suit
      {"2O 4O RE", {"2O", "4O"}},     // no Copas: trumps, under the As on the trick too
      {"RE 2B", {"RE", "2B"}},        // neither: any card
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mano);
    PreparaTute(4);
    PaloTriunfo = 1;
    ObligacionesActivas = true;
    DaMano(3, caso.mano);
    Turno(3, {"5C", "AO"});
    Azar = 0.5F;
    EligeCartaTute();
    EXPECT_EQ(Conjunto(3), caso.legales);
    EXPECT_TRUE(caso.legales.count(Elegida(3)));
  }
  // The leader, and any seat while there are no obligations, may play anything.
  DaMano(1, "4C 3C AO");
  Turno(1, {});
  EligeCartaTute();
  EXPECT_EQ(NumOrdenEleccion, 3);
  ObligacionesActivas = false;
  DaMano(3, "4C 3C AO");
  Turno(3, {"5C", "AO"});
  EligeCartaTute();
  EXPECT_EQ(NumOrdenEleccion, 3);
}

TEST_F(EleccionTute, LaCartaSuperiorQueQuedaFuera) {
  PreparaTute(2);
  DaMano(1, "7C 2B");
  // As, Tres and Rey of Copas out, Sota and Caballo seen: the last of the scan, the Rey.
  CartasVistas[2][10] = 2;
  CartasVistas[2][11] = 2;
  EXPECT_EQ(CartaSuperior(1, 2, 7), 8);
  CartasVistas[2][12] = 2;
  EXPECT_EQ(CartaSuperior(1, 2, 7), 9);
  DaMano(1, "7C AC 3C");
  EXPECT_EQ(CartaSuperior(1, 2, 7), 0);
}

TEST_F(EleccionTute, LosNivelesBajosSeEquivocan) {
  struct Caso {
    int nivel;
    float azar;
    int entrada;
  };
  // Last to play, unable to beat the As led: the weak levels throw their
  // dearest card (the last entry) unless they err.
  const Caso casos[] = {{50, 0.6F, 4}, {50, 0.4F, 5}, {20, 0.99F, 5}, {20, 0.3F, 2}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.nivel) + " " + std::to_string(caso.azar));
    PreparaTute(2);
    PaloTriunfo = 4;
    ObligacionesActivas = true;
    NivelJuego[2] = caso.nivel;
    DaMano(2, "2C 4C 5C 6C 7C");
    Turno(2, {"AC"});
    Azar = caso.azar;
    EligeCartaTute();
    ASSERT_EQ(NumOrdenEleccion, 5);
    EXPECT_EQ(CartaElegida, OrdenEleccion[caso.entrada][2]);
  }
}

TEST_F(EleccionTute, ElTutorJuegaAlNivelCienYDevuelveElNivel) {
  PreparaTute(2);
  PaloTriunfo = 4;
  ObligacionesActivas = true;
  NivelJuego[2] = 50;
  DaMano(2, "2C 4C 5C 6C 7C");
  Turno(2, {"AC"});
  Azar = 0.4F;
  ModoTutor = true;
  EligeCartaTute();
  ModoTutor = false;
  EXPECT_EQ(CartaElegida, OrdenEleccion[1][2]);  // at 100 the cheapest, not the dearest
  EXPECT_EQ(NivelJuego[2], 50);
}

TEST_F(EleccionTute, ConUnTuteEnManoGanaSinGastarUnRey) {
  struct Caso {
    int nivel;
    const char* mano;
    const char* salida;
    const char* elegida;
  };
  const Caso casos[] = {
      {60, "RO RC RE RB 5C AE", "4C", "5C"},  // the cheapest winner that is no Rey
      {60, "RO RC RE RB 2E AE", "4C", "2E"},  // only a Rey wins: the cheapest card
      {10, "RO RC RE RB 2E AE", "4C", "RC"},  // below level 20 a Rey goes too
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mano);
    PreparaTute(2);
    PaloTriunfo = 4;
    NumeroMuestra = 2;
    CartasRestantes = 10;
    NivelJuego[2] = caso.nivel;
    DaMano(2, caso.mano);
    Turno(2, {caso.salida});
    Azar = 0.05F;
    EligeCartaTute();
    EXPECT_EQ(Elegida(2), caso.elegida);
  }
}

TEST_F(EleccionTute, ElConservadorSoloGanaConUnAsOUnTres) {
  struct Caso {
    const char* mano;
    const char* elegida;
  };
  const Caso casos[] = {
      {"5E 6E 3E 2O 7O", "3E"},  // the first winner worth 10 points
      {"5E 6E CE 2O 7O", "2O"},  // none: the cheapest card
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mano);
    PreparaTute(2);
    PaloTriunfo = 4;
    NumeroMuestra = 2;
    CartasRestantes = 10;
    NivelJuego[2] = 40;
    CaracterJugador[2] = 1;
    DaMano(2, caso.mano);
    Turno(2, {"4E"});
    Azar = 0.1F;
    EligeCartaTute();
    EXPECT_EQ(Elegida(2), caso.elegida);
  }
}

TEST_F(EleccionTute, ElSieteQueSePuedeCambiarValeLaMuestra) {
  PreparaTute(2);
  PaloTriunfo = 1;
  CartasRestantes = 10;
  DaMano(1, "7O AC");
  Turno(1, {});
  NumeroMuestra = 1;
  EligeCartaTute();
  EXPECT_EQ(Lista(1), "AC 7O");  // worth the As of trumps under the talon
  NumeroMuestra = 4;
  EligeCartaTute();
  EXPECT_EQ(Lista(1), "7O AC");
}

}  // namespace
