// The Siete y media computer player on fixed tables and random numbers: the
// bet by first card and character with its bluffs, its kept Cuatro, its
// fives and its caps; a player's stand, the peeks at the stock's next card,
// the face-down card shown or kept hidden and the split; the banker's
// balance; the Tutor's level. Then the change of a Cuatro: the deck kept
// whole, where it draws from, short and stacked stocks, and the offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "betting/JugadorSiete.h"
#include "platform/Reloj.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Entrada.h"
#include "tests/SietePrueba.h"

namespace {

using prueba::SietePrueba;

float Debajo(double umbral) {
  return std::nextafter(static_cast<float>(umbral), 0.0F);
}

// ---------------------------------------------------------------- bets

struct CasoApuesta {
  const char* nombre;
  const char* carta;  // seat 1's first card
  int maxima = 20;
  int caracter = kMedio;
  int nivel = 50;
  float azar = 0;
  const char* otro = "";  // seat 3's series (a seven and a half that shows)
  int fondos = 500;
  int fondosBanca = 500;
  int esperado = 0;
  bool farol = false;
  bool mantiene = false;
  int numeroAux = -1;  // -1: not checked
};

class ApuestaSiete : public SietePrueba {
 protected:
  void Decide(const CasoApuesta& c) {
    Pon(1, 1, c.carta);
    if (*c.otro) Pon(3, 1, c.otro);
    ApuestaMaxima = c.maxima;
    CaracterJugador[1] = c.caracter;
    NivelJuego[1] = c.nivel;
    Azar = c.azar;
    RepartirFichasJugador(1, c.fondos);
    RepartirFichasJugador(2, c.fondosBanca);
    Fase = 2;
    Farol = MantieneCuatro = false;
    ApuestaDecidida = 0;
    DecideJugadaSiete();
  }
};

TEST_F(ApuestaSiete, TablaDeCasos) {
  const CasoApuesta casos[] = {
      {"tres conservador sin azar", "3", 20, kConservador, 50, 0, "", 500, 500, 4},
      {"tres agresivo azar alto", "3", 20, kAgresivo, 50, 0.99F, "", 500, 500, 10},
      {"figura cuenta como ocho", "C", 20, kConservador, 50, 0, "", 500, 500, 14, false, false, 8},
      {"siete como siete", "7", 20, kConservador, 50, 0, "", 500, 500, 12, false, false, 7},
      {"cinco en multiplos de cinco desde 30", "7", 30, kConservador, 50, 0.3F, "", 500, 500, 15},
      {"sin multiplos por debajo de 30", "7", 25, kConservador, 50, 0.3F, "", 500, 500, 16},
      {"cinco que no pasa del quinto", "3", 30, kConservador, 50, 0, "", 500, 500, 6},
      // Bluff on a Cinco: Medio under 0.1, Agresivo under 0.25, level above 35.
      {"farol medio", "5", 20, kMedio, 40, 0.05F, "", 500, 500, 12, true},
      {"farol medio al limite de azar", "5", 20, kMedio, 40, 0.1F, "", 500, 500, 8},
      {"farol medio nivel 35", "5", 20, kMedio, 35, 0.05F, "", 500, 500, 8},
      {"farol agresivo", "5", 20, kAgresivo, 40, Debajo(0.25), "", 500, 500, 14, true},
      {"sin farol conservador", "5", 20, kConservador, 90, 0, "", 500, 500, 8},
      // Bluff on a Cuatro when a seven and a half shows: Agresivo above 50.
      {"farol cuatro con siete y media", "4", 20, kAgresivo, 51, 0.5F, "7 S", 500, 500, 14, true},
      {"sin siete y media no hay farol", "4", 20, kAgresivo, 51, 0.5F, "", 500, 500, 9},
      {"siete y media tapada no cuenta", "4", 20, kAgresivo, 51, 0.5F, "7* S", 500, 500, 9},
      {"nivel 50 no farolea", "4", 20, kAgresivo, 50, 0.5F, "7 S", 500, 500, 9},
      {"azar 0.8 no farolea", "4", 20, kAgresivo, 51, 0.8F, "7 S", 500, 500, 11},
      // Keeping the Cuatro: level above 65 and R under 0.2.
      {"mantiene el cuatro", "4", 20, kMedio, 66, Debajo(0.2), "", 500, 500, 7, false, true},
      {"nivel 65 lo cambia", "4", 20, kMedio, 65, 0.1F, "", 500, 500, 6},
      {"azar 0.2 lo cambia", "4", 20, kMedio, 90, 0.2F, "", 500, 500, 7},
      // The caps: maximum, own funds, the bank's funds, at least 1.
      {"tope de los fondos", "7", 20, kAgresivo, 50, 0.9F, "", 3, 500, 3},
      {"tope de la banca", "7", 20, kAgresivo, 50, 0.9F, "", 500, 2, 2},
      {"al menos uno", "3", 5, kConservador, 50, 0, "", 500, 0, 1},
  };
  for (const CasoApuesta& c : casos) {
    SCOPED_TRACE(c.nombre);
    Cartas = {};
    NumCartas = {};
    Decide(c);
    EXPECT_EQ(ApuestaDecidida, c.esperado);
    EXPECT_EQ(Farol, c.farol);
    EXPECT_EQ(MantieneCuatro, c.mantiene);
    if (c.numeroAux >= 0) {
      EXPECT_EQ(NumeroAux, c.numeroAux);
    }
  }
}

TEST_F(ApuestaSiete, FarolYCuatroSoloSeEncienden) {
  // Set earlier in the turn, they stay set whatever a later call decides.
  Pon(1, 1, "6");
  Fase = 2;
  Azar = 0.9F;
  Farol = MantieneCuatro = true;
  DecideJugadaSiete();
  EXPECT_TRUE(Farol);
  EXPECT_TRUE(MantieneCuatro);
}

// ---------------------------------------------------------------- a player's play

struct CasoJugada {
  const char* nombre;
  const char* serie;
  int caracter = kMedio;
  int nivel = 50;
  float azar = 0.5F;
  int siguiente = 0;  // number of the stock's only card, 0 for an empty stock
  int fondos = 500;
  // What holds before: "A" the split offered, "F" a bluff, "M" the Cuatro
  // kept, "V" seat 3 shows a seven and a half.
  const char* antes = "";
  // What it decides: "P" stand, "D" turn up, "A" split.
  const char* decide = "";
};

bool Tiene(const char* letras, char c) {
  return std::string(letras).find(c) != std::string::npos;
}

class JugadaSiete : public SietePrueba {
 protected:
  void Decide(const CasoJugada& c) {
    Cartas = {};
    NumCartas = {};
    Pon(1, 1, c.serie);
    if (Tiene(c.antes, 'V')) Pon(3, 1, "7 S");
    PonMazo(c.siguiente == 0 ? std::vector<int>{} : std::vector<int>{c.siguiente});
    CaracterJugador[1] = c.caracter;
    NivelJuego[1] = c.nivel;
    Azar = c.azar;
    RepartirFichasJugador(1, c.fondos);
    AbrirPosible = Tiene(c.antes, 'A');
    Farol = Tiene(c.antes, 'F');
    MantieneCuatro = Tiene(c.antes, 'M');
    Fase = 4;
    DecideJugadaSiete();
  }
};

TEST_F(JugadaSiete, TablaDeCasos) {
  // RestoInicial 100: reserves 120, 80 and 50.
  const CasoJugada casos[] = {
      {"medio nivel 60 se planta a 5.5", "5* S", kMedio, 60, 0.5F, 0, 500, "", "P"},
      {"medio nivel 60 pide a 5", "5*", kMedio, 60, 0.5F, 0, 500, "", ""},
      {"una siete y media vista baja el umbral", "5*", kMedio, 61, 0.5F, 0, 500, "V", "P"},
      {"azar bajo rebaja el umbral", "4* 1", kAgresivo, 71, 0.1F, 0, 500, "", "P"},
      {"el farol se planta", "1*", kMedio, 50, 0.5F, 0, 500, "F", "P"},
      // Above level 90 the seat sees that the next card takes it over.
      {"ve que se pasa", "5*", kAgresivo, 91, 0.5F, 3, 500, "", "P"},
      {"nivel 90 no lo ve", "5*", kAgresivo, 90, 0.5F, 3, 500, "", ""},
      {"sin mazo no mira", "5*", kAgresivo, 91, 0.5F, 0, 500, "", ""},
      // Above level 80, with funds, it sees that the next card fits and takes it.
      {"ve que cabe y pide", "6*", kMedio, 81, 0.2F, 1, 500, "", ""},
      {"conservador no lo mira", "6*", kConservador, 81, 0.2F, 1, 500, "", "P"},
      {"sin fondos no lo mira", "6*", kMedio, 81, 0.2F, 1, 160, "", "P"},
      {"la que cabe gana al farol", "2*", kMedio, 81, 0.2F, 1, 500, "F", "D"},
      // Its face-down seven and a half shown: 4 in 7 for Medio, funds above the reserve.
      {"canta su siete y media", "7* S", kMedio, 50, Debajo(2 / 3.5), 0, 81, "", "PD"},
      {"fondos en la reserva no canta", "7* S", kMedio, 50, 0, 0, 80, "", "P"},
      {"azar alto no canta", "7* S", kMedio, 50, 2 / 3.5F, 0, 500, "", "P"},
      {"otra siete y media a la vista", "7* S", kMedio, 50, 0, 0, 500, "V", "P"},
      // A card taken: a high face-down card stays hidden, a low one is turned up.
      {"el siete tapado sigue tapado", "7*", kMedio, 85, 0.1F, 10, 500, "", ""},
      {"la figura tapada se descubre", "S* 4", kMedio, 50, 0.5F, 0, 500, "", "D"},
      {"el tres tapado del conservador sigue", "3* 1", kConservador, 50, 0, 0, 500, "", ""},
      {"el as tapado del conservador se descubre", "1* 2", kConservador, 50, 0, 0, 500, "", "D"},
      {"el cuatro mantenido sigue tapado", "4*", kMedio, 50, 0.5F, 0, 500, "M", ""},
      // Opening: Int(3R) + 1 at most the character, funds above half the reserve.
      {"conservador abre", "S* C", kConservador, 50, Debajo(1 / 3.0), 0, 500, "A", "DA"},
      {"conservador no abre", "S* C", kConservador, 50, 1 / 3.0F, 0, 500, "A", "D"},
      {"medio abre", "S* C", kMedio, 50, Debajo(2 / 3.0), 0, 500, "A", "DA"},
      {"agresivo siempre", "S* C", kAgresivo, 50, 0.99F, 0, 500, "A", "DA"},
      {"sin fondos no abre", "S* C", kAgresivo, 50, 0, 0, 25, "A", "D"},
      {"sin oferta no abre", "S* C", kAgresivo, 50, 0, 0, 500, "", "D"},
  };
  for (const CasoJugada& c : casos) {
    SCOPED_TRACE(c.nombre);
    Decide(c);
    EXPECT_EQ(DecidePlantarse, Tiene(c.decide, 'P'));
    EXPECT_EQ(DecideDescubrir, Tiene(c.decide, 'D'));
    EXPECT_EQ(DecideAbrir, Tiene(c.decide, 'A'));
  }
}

TEST_F(JugadaSiete, ElTutorJuegaANivel100YDevuelveElNivel) {
  // Level 0 takes a card at 5 as Agresivo; at level 100 it sees the Tres.
  const CasoJugada c{"tutor", "5*", kAgresivo, 0, 0.5F, 3};
  Decide(c);
  EXPECT_FALSE(DecidePlantarse);
  ModoTutor = true;
  Decide(c);
  ModoTutor = false;
  EXPECT_TRUE(DecidePlantarse);
  EXPECT_EQ(NivelJuego[1], 0);
}

TEST_F(JugadaSiete, CartasVistasSeRehacen) {
  CartasVistas[1][1] = 4;
  Pon(3, 1, "6 S");
  Cartas[3][1][2][kCampoCara] = kCaraDorso;
  Fase = 4;
  DecideJugadaSiete();
  EXPECT_EQ(CartasVistas[1][1], 0);
  EXPECT_EQ(CartasVistas[1][6], 3);
  EXPECT_EQ(CartasVistas[2][10], 0);
}

// ---------------------------------------------------------------- the banker

class BancaSiete : public SietePrueba {
 protected:
  void SetUp() override {
    SietePrueba::SetUp();
    JugadorActual = 2;
    Fase = 4;
  }
};

TEST_F(BancaSiete, BalanceCeroPideYPositivoSePlanta) {
  // Level 0 judges by what shows: one card is the character + 4.
  NivelJuego[2] = 0;
  Azar = 0.5F;
  Pon(2, 1, "5");
  Pon(1, 1, "3*");  // Conservador: 5, the bank wins
  Pon(3, 1, "3*");  // Medio: 6, the bank loses
  CaracterJugador[1] = kConservador;
  Apuestas[1][1][2] = 10;
  Apuestas[3][1][2] = 10;
  DecideJugadaSiete();
  EXPECT_FALSE(DecidePlantarse);
  Apuestas[3][1][2] = 9;
  DecideJugadaSiete();
  EXPECT_TRUE(DecidePlantarse);
}

TEST_F(BancaSiete, Estimaciones) {
  // One player series against a banker at 6: it stands when it takes the
  // player to hold 6 or less.
  struct Caso {
    const char* nombre;
    const char* serie;
    int caracter;
    int nivel;
    float azar;
    bool plantarse;
  };
  const Caso casos[] = {
      {"real total a nivel alto", "7*", kConservador, 100, 0.5F, false},
      {"real total bajo", "2* 1", kAgresivo, 100, 0.5F, true},
      {"nivel que no alcanza", "2* 1", kAgresivo, 65, 0.5F, false},    // v 1 < 4: 6.5
      {"visible bajo", "6* 1", kConservador, 0, 0.5F, true},           // 5.5
      {"visible alto con tope", "1* 4 2", kAgresivo, 0, 0.5F, false},  // min(3 + 6, 7)
      {"visible tope cuatro", "1* 4", kConservador, 0, 0.5F, true},    // 1 + 4 = 5
      {"siete y media a la vista", "7 S", kConservador, 0, 0.5F, false},
  };
  NivelJuego[2] = 0;
  Pon(2, 1, "6");
  Apuestas[1][1][2] = 10;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Pon(1, 1, c.serie);
    CaracterJugador[1] = c.caracter;
    NivelJuego[2] = c.nivel;
    Azar = c.azar;
    DecideJugadaSiete();
    EXPECT_EQ(DecidePlantarse, c.plantarse);
  }
}

TEST_F(BancaSiete, ConFondosNoSeConformaAnteUnaSieteYMedia) {
  // Winning on balance, a rich banker still draws when a seven and a half shows.
  NivelJuego[2] = 0;
  Pon(2, 1, "6");
  Pon(1, 1, "2*");
  Pon(3, 1, "7 S");
  Apuestas[1][1][2] = 30;
  Apuestas[3][1][2] = 10;
  DecideJugadaSiete();
  EXPECT_FALSE(DecidePlantarse);
  RepartirFichasJugador(2, 2 * ReservaSiete(kMedio));
  DecideJugadaSiete();
  EXPECT_TRUE(DecidePlantarse);
}

// ---------------------------------------------------------------- the change of a Cuatro

class CambioCuatro : public SietePrueba {
 protected:
  void TearDown() override {
    plataforma::PonAleatorioDePrueba({});
    SietePrueba::TearDown();
  }

  // A whole shuffled deck dealt one card to seats 1, 3 and 4 and the bank 2;
  // seat 1 holds a Cuatro.
  void Reparte(std::uint64_t semilla) {
    plataforma::SiembraAleatorio(semilla);
    Cartas = {};
    NumCartas = {};
    std::vector<std::pair<int, int>> baraja;
    for (int palo = 1; palo <= 4; ++palo) {
      for (int n = 1; n <= 12; ++n) {
        if (NumeroEnBaraja[n]) baraja.emplace_back(palo, n);
      }
    }
    for (std::size_t i = baraja.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(plataforma::Aleatorio() * static_cast<float>(i));
      std::swap(baraja[i - 1], baraja[std::min(j, i - 1)]);
    }
    const auto cuatro = std::find(baraja.begin(), baraja.end(), std::make_pair(2, 4));
    std::iter_swap(baraja.begin(), cuatro);
    Mazo = {};
    for (std::size_t i = 0; i < baraja.size(); ++i) {
      Mazo[static_cast<int>(i) + 1][1] = baraja[i].first;
      Mazo[static_cast<int>(i) + 1][2] = baraja[i].second;
    }
    SiguienteCarta = 1;
    CartasRestantes = 40;
    for (int p : {1, 3, 4, 2}) {
      auto& carta = Cartas[p][1][1];
      carta[kCampoPalo] = Mazo[SiguienteCarta][1];
      carta[kCampoNumero] = Mazo[SiguienteCarta][2];
      carta[kCampoCara] = kCaraVista;
      carta[kCampoTapada] = 1;
      NumCartas[p][1] = 1;
      ++SiguienteCarta;
      --CartasRestantes;
    }
  }

  // Every card on the table or in the stock, counted.
  static std::map<std::pair<int, int>, int> Cuenta() {
    std::map<std::pair<int, int>, int> cuenta;
    for (int p = 1; p <= 4; ++p) {
      for (int k = 1; k <= NumCartas[p][1]; ++k) {
        ++cuenta[{Cartas[p][1][k][kCampoPalo], Cartas[p][1][k][kCampoNumero]}];
      }
    }
    for (int k = SiguienteCarta; k < SiguienteCarta + CartasRestantes; ++k) {
      ++cuenta[{Mazo[k][1], Mazo[k][2]}];
    }
    return cuenta;
  }
};

TEST_F(CambioCuatro, LaBarajaQuedaEnteraYElMazoNoSeMueve) {
  for (std::uint64_t semilla = 1; semilla <= 40; ++semilla) {
    SCOPED_TRACE(semilla);
    Reparte(semilla);
    JugadorActual = 1;
    Fase = 2;
    CambioCuatroPosible = true;
    CambiaCuatro();
    const auto cuenta = Cuenta();
    EXPECT_EQ(cuenta.size(), 40U);
    for (const auto& [carta, veces] : cuenta) EXPECT_EQ(veces, 1);
    EXPECT_EQ(CartasRestantes, 36);
    EXPECT_EQ(SiguienteCarta, 5);
    EXPECT_EQ(NumCartas[1][1], 1);
    EXPECT_NE(std::make_pair(Cartas[1][1][1][kCampoPalo], Cartas[1][1][1][kCampoNumero]),
              std::make_pair(2, 4));
  }
}

TEST_F(CambioCuatro, PosicionDentroDelMazo) {
  // For every stock size and many random numbers: inside the stock, and
  // away from the next two cards and the last one from 4 cards up.
  for (int n = 0; n <= 36; ++n) {
    SCOPED_TRACE(n);
    SiguienteCarta = 5;
    CartasRestantes = n;
    for (int i = 0; i < 1000; ++i) {
      const float r = i == 999 ? Debajo(1.0) : static_cast<float>(i) / 1000.0F;
      const int k = PosicionCambioCuatro(r);
      if (n == 0) {
        EXPECT_EQ(k, 0);
        continue;
      }
      EXPECT_GE(k, SiguienteCarta);
      EXPECT_LE(k, SiguienteCarta + n - 1);
      if (n >= 4) {
        EXPECT_GE(k, SiguienteCarta + 2);
        EXPECT_LE(k, SiguienteCarta + n - 2);
      }
    }
  }
}

TEST_F(CambioCuatro, MazosCortosYDeCuatros) {
  // Seat 1 holds a Cuatro; a computer seat changes while it is offered. It
  // always ends, every card is kept, and nothing is read past the stock.
  const std::vector<std::vector<int>> mazos = {
      {},        {4},       {7},          {4, 4},       {4, 2},          {4, 4, 4},
      {4, 4, 1}, {1, 4, 4}, {4, 1, 4, 4}, {4, 4, 4, 1}, {4, 1, 4, 1, 4}, {1, 1, 4, 4, 1},
  };
  for (const auto& mazo : mazos) {
    for (std::uint64_t semilla : {1U, 2U, 3U}) {
      std::string nombre;
      for (int n : mazo) nombre += std::to_string(n);
      SCOPED_TRACE("mazo " + nombre + " semilla " + std::to_string(semilla));
      plataforma::SiembraAleatorio(semilla);
      Cartas = {};
      Pon(1, 1, "4*");
      Cartas[1][1][1][kCampoPalo] = 3;
      // Cards beyond the stock that must never come in.
      PonMazo(mazo, 10);
      for (int k = 1; k < 10; ++k) Mazo[k][2] = 99;
      Mazo[10 + static_cast<int>(mazo.size())][2] = 99;
      JugadorActual = 1;
      Fase = 2;
      CambioCuatroPosible = true;
      int vueltas = 0;
      while (CambioCuatroPosible && vueltas < 200) {
        CambiaCuatro();
        ++vueltas;
      }
      EXPECT_LT(vueltas, 200);
      EXPECT_NE(Cartas[1][1][1][kCampoNumero], 99);
      EXPECT_EQ(CartasRestantes, static_cast<int>(mazo.size()));
      EXPECT_EQ(SiguienteCarta, 10);
      const bool soloCuatros = std::all_of(mazo.begin(), mazo.end(), [](int n) { return n == 4; });
      if (soloCuatros) {
        EXPECT_EQ(Cartas[1][1][1][kCampoPalo], 3) << "nothing to change it for";
      }
    }
  }
}

TEST_F(CambioCuatro, OtroCuatroMantieneLaOferta) {
  // Stock of 6 from position 1: the change draws from positions 3..5.
  plataforma::PonAleatorioDePrueba([] { return 0.0F; });
  JugadorActual = 1;
  Fase = 2;
  Pon(1, 1, "4*");
  PonMazo({1, 2, 4, 5, 6, 7});
  CambioCuatroPosible = true;
  CambiaCuatro();
  EXPECT_EQ(Cartas[1][1][1][kCampoNumero], 4);
  EXPECT_TRUE(CambioCuatroPosible);
  CambiaCuatro();
  EXPECT_EQ(Cartas[1][1][1][kCampoNumero], 4) << "the Cuatro given back comes again";
  Mazo[3][2] = 5;
  CambiaCuatro();
  EXPECT_EQ(Cartas[1][1][1][kCampoNumero], 5);
  EXPECT_FALSE(CambioCuatroPosible);
  EXPECT_EQ(CursorActual, 0);
}

TEST_F(CambioCuatro, CaraDeLaCartaNueva) {
  plataforma::PonAleatorioDePrueba([] { return 0.0F; });
  Fase = 2;
  VisibilidadCartas[1] = 1;
  VisibilidadCartas[2] = 1;
  struct Caso {
    int jugador;
    int cara;
    int tapada;
  };
  for (const Caso c : {Caso{1, kCaraDorso, 1}, Caso{2, kCaraVista, 0}}) {
    SCOPED_TRACE(c.jugador);
    Pon(c.jugador, 1, "4*");
    PonMazo({1, 2, 6, 5, 6, 7});
    JugadorActual = c.jugador;
    CambioCuatroPosible = true;
    CambiaCuatro();
    EXPECT_EQ(Cartas[c.jugador][1][1][kCampoNumero], 6);
    EXPECT_EQ(Cartas[c.jugador][1][1][kCampoCara], c.cara);
    EXPECT_EQ(Cartas[c.jugador][1][1][kCampoTapada], c.tapada);
    EXPECT_EQ(Mazo[3][2], 4);
  }
}

TEST_F(CambioCuatro, DecideOtraVezConLaCartaNueva) {
  // A Medio seat of level 50 with R 0 bets 6 on a Cuatro, 12 on a Siete.
  plataforma::PonAleatorioDePrueba([] { return 0.0F; });
  Fase = 2;
  Azar = 0;
  JugadorActual = 1;
  Pon(1, 1, "4*");
  PonMazo({1, 2, 7, 5, 6, 7});
  CambioCuatroPosible = true;
  CambiaCuatro();
  EXPECT_EQ(ApuestaDecidida, 12);
}

}  // namespace
