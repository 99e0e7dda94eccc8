// The statistics pages of Tute and Brisca, Cinquillo, Black Jack and Siete
// y media, printed without their window, and the pictures of every page in
// its window.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "betting/Evaluador.h"
#include "betting/Recuento.h"
#include "reports/Estadis.h"
#include "reports/EstadoInforme.h"
#include "reports/PaginaEstadis.h"
#include "state/Baraja.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "tests/EstadisPrueba.h"
#include "tests/ManoPoker.h"

namespace {

namespace c = color_estadis;

// Page tests for the trick and series games. `BmpVario` is loaded for the pictures that some pages
// draw.
class EstadisticaPaginas : public prueba::EstadisPrueba {
 protected:
  void SetUp() override {
    EstadisPrueba::SetUp();
    mesa().Pic_BmpVario.cargaRecurso("BmpVario");
  }

  // A trick of Tute or Brisca: the cards of seats 1..4 ({0, 0} for a seat
  // that did not play), its winner and points; the cards played are marked.
  static void Baza(int t, std::vector<std::pair<int, int>> cartas, int ganador, double tantos) {
    // `cartas` must have four entries, one per seat. Field 3 marks the winner. `CartasVistas`
    // records which seat showed each card; a {0, 0} seat leaves nothing marked.
    for (int j = 1; j <= 4; ++j) {
      const auto [palo, numero] = cartas[static_cast<std::size_t>(j - 1)];
      Bazas[t][j][1] = palo;
      Bazas[t][j][2] = numero;
      Bazas[t][j][3] = j == ganador ? 1 : 0;
      if (palo != 0) CartasVistas[palo][numero] = j;
    }
    TantosBaza[t] = tantos;
  }

  // The number rows of the grid: the numbers' names printed at x 17.
  static std::vector<std::string> FilasRejilla(const prueba::PaginaAnotada& p) {
    // Only black texts at x 17 count, so other texts at that x are left out.
    std::vector<std::string> filas;
    for (const prueba::Texto& t : p.textos) {
      if (t.x == 17 && t.color == c::kNegro) filas.push_back(t.texto);
    }
    return filas;
  }
};

// The ten number names in the order the Tute grid lists its rows.
const std::vector<std::string> kAscendente = {"As",   "Dos",   "Tres", "Cuatro",  "Cinco",
                                              "Seis", "Siete", "Sota", "Caballo", "Rey"};

// ---------------------------------------------------------------- Tute and Brisca

TEST_F(EstadisticaPaginas, TuteAlEmpezarSinBazasYConLaRejillaVacia) {
  Juego(kJuegoTute);
  PaloTriunfo = 2;
  JugadorMano = 2;
  JugadorActual = 2;
  // Ten cards in hand keep every Tute possible, so no "Imposible" line is expected.
  NumCartas[2][1] = 10;
  NumeroBaza = 1;
  const auto p = Pagina();
  EXPECT_EQ(p->Linea(5), "Baza|Ana|Luis|Eva|Juan|Tantos|Acuses");
  EXPECT_EQ(p->Busca("Luis")->color, c::kRojo);
  EXPECT_EQ(p->Busca("Ana")->color, c::kNegro);
  EXPECT_EQ(p->Busca("Tantos")->x, 37 + 135 * 4);
  EXPECT_EQ(p->Busca("Copas")->color, c::kRojo);  // the trump
  EXPECT_EQ(FilasRejilla(*p), kAscendente);
  // The grid top is 45 and it has ten rows of 13, so "Acuses" sits 16 below at 191. "As", the
  // first row, is at 58, and `TextoY` ends 5 below "Acuses", at 196.
  EXPECT_EQ(p->Busca("Acuses", 17)->y, 44 + 1 + 13 * 10 + 16);
  EXPECT_EQ(p->Busca("Imposible"), nullptr);
  EXPECT_EQ(TextoY, 44 + 1 + 13 * 10 + 16 + 5);
  EXPECT_EQ(p->Busca("As")->y, 58);
}

TEST_F(EstadisticaPaginas, ConTresJugadoresNueveFilasYUnaColumnaMenos) {
  // Seat 4 is set apart, which leaves three players: "Dos" is dropped from the grid and "Tantos"
  // moves to 37 + 135 × 3 = 442.
  EstadoJugador = {0, 1, 1, 1, 2};
  NumJugadores = 3;
  for (int codigo : {kJuegoTute, kJuegoBrisca}) {
    Juego(codigo);
    JugadorMano = 1;
    NumeroBaza = 1;
    const auto p = Pagina();
    std::vector<std::string> nueve = kAscendente;
    nueve.erase(nueve.begin() + 1);
    EXPECT_EQ(FilasRejilla(*p), nueve) << codigo;
    EXPECT_EQ(p->Busca("Tantos")->x, 37 + 135 * 3);
    EXPECT_EQ(p->Busca("Juan"), nullptr);
    // The box: 144 high in Brisca and 162 in Tute with four players, 13 less here.
    const int alto = codigo == kJuegoTute ? 162 - 13 : 144 - 13;
    const plataforma::Superficie& s = p->Superficie();
    // Row 367 at the box's bottom line is grey and the row just below is not. That bottom line is
    // at 45 + 149 in Tute and 45 + 131 in Brisca.
    EXPECT_EQ(s.pixel(367, 45 + alto), c::kGris) << codigo;
    EXPECT_NE(s.pixel(367, 45 + alto + 1), c::kGris) << codigo;
  }
}

TEST_F(EstadisticaPaginas, BazasJugadasAcusesYTutesImposibles) {
  Juego(kJuegoTute);
  PaloTriunfo = 1;
  JugadorMano = 1;
  JugadorActual = 3;
  NumCartas[3][1] = 8;
  // Trick 1: the Caballo de Oros falls to the As; Luis sings in Copas.
  Baza(1, {{1, 11}, {1, 1}, {2, 4}, {3, 5}}, 2, 14);
  // Field 4 of a seat's trick entry holds the suit sung. Here suit 2, Copas, is not trump, so it
  // reads "Veinte". The sung Oros in trick 2 is trump and reads "Cuarenta".
  Bazas[1][2][4] = 2;
  Cantado[2] = 2;
  // Trick 2: Eva wins and sings in Oros, the trump.
  Baza(2, {{2, 3}, {2, 5}, {2, 1}, {4, 7}}, 3, 21);
  Bazas[2][3][4] = 1;
  Cantado[1] = 3;
  NumeroBaza = 3;
  ManoEnCurso = true;
  const auto p = Pagina();
  EXPECT_EQ(p->Linea(25),
            "1|Caballo de Oros|As de Oros|Cuatro de Copas|Cinco de Espadas|14|"
            "Veinte en Copas");
  EXPECT_EQ(p->Linea(38),
            "2|Tres de Copas|Cinco de Copas|As de Copas|Siete de Bastos|21|"
            "Cuarenta en Oros");
  // The winning As is blue.
  EXPECT_EQ(p->Busca("As de Oros")->color, c::kAzul);
  EXPECT_EQ(p->Busca("Caballo de Oros")->color, c::kGris);
  EXPECT_EQ(p->Busca("Caballo de Oros")->x, 45);
  // Card columns start at x = 45 + 135 × (seat − 1). Tantos end at 45 + 405 + 155 = 605, and the
  // song starts 16 further on, at 621.
  EXPECT_EQ(p->Busca("Cinco de Espadas")->x, 45 + 3 * 135);
  EXPECT_EQ(p->TerminaEn(26, 25)->texto, "1");
  EXPECT_EQ(p->TerminaEn(45 + 3 * 135 + 155, 25)->texto, "14");
  EXPECT_EQ(p->Busca("Veinte en Copas")->x, 45 + 3 * 135 + 155 + 16);
  // The trick under way is not listed; at the end of the hand it is.
  EXPECT_TRUE(p->EnLinea(51).empty());
  // Acuses: who sang, or "Imposible" with the Caballo of Oros gone.
  const int acuses = p->Busca("Acuses", 17)->y;
  EXPECT_EQ(p->Linea(acuses), "Acuses|Eva|Luis");
  // Two seats have sung: neither Tute can be made.
  EXPECT_NE(p->Busca("Imposible conseguir Tute de Caballos"), nullptr);
  EXPECT_NE(p->Busca("Imposible conseguir Tute de Reyes"), nullptr);
  // The grid names who played each card.
  const prueba::Texto* ana = nullptr;
  // Keeps the last dark-red "Ana", the grid cell naming who played a card. It is centred on x 112.
  for (const prueba::Texto& t : p->textos) {
    if (t.texto == "Ana" && t.color == c::kRojoOscuro) ana = &t;
  }
  ASSERT_NE(ana, nullptr);
  EXPECT_NEAR(ana->x + ana->ancho / 2.0, 112, 1);
}

TEST_F(EstadisticaPaginas, SinCantesSoloElCaballoJugadoHaceImposibleSuTute) {
  Juego(kJuegoTute);
  PaloTriunfo = 3;
  JugadorMano = 1;
  JugadorActual = 1;
  NumCartas[1][1] = 9;
  Baza(1, {{1, 11}, {1, 4}, {1, 5}, {1, 6}}, 1, 3);
  NumeroBaza = 1;
  // With the hand not in progress, trick 1, the current one, is listed.
  ManoEnCurso = false;
  const auto p = Pagina();
  EXPECT_EQ(p->Linea(25), "1|Caballo de Oros|Cuatro de Oros|Cinco de Oros|Seis de Oros|3");
  const int acuses = p->Busca("Acuses", 17)->y;
  // No one has sung and the Caballo de Oros is out, so the only acuse reads "Imposible". It is
  // centred on x 112, like the grid's seat name above.
  EXPECT_EQ(p->Linea(acuses), "Acuses|Imposible");
  EXPECT_NEAR(p->EnLinea(acuses)[1].x + p->EnLinea(acuses)[1].ancho / 2.0, 112, 1);
  EXPECT_NE(p->Busca("Imposible conseguir Tute de Caballos"), nullptr);
  EXPECT_EQ(p->Busca("Imposible conseguir Tute de Reyes"), nullptr);
  // Fewer than four cards in the hand of the seat to play: no Tute at all.
  NumCartas[1][1] = 3;
  EXPECT_NE(Pagina()->Busca("Imposible conseguir Tute de Reyes"), nullptr);
}

TEST_F(EstadisticaPaginas, BriscaSinAcusesYUnRegistroFueraDeSuTablaNoListaNada) {
  Juego(kJuegoBrisca);
  PaloTriunfo = 4;
  JugadorMano = 4;
  Baza(1, {{1, 3}, {1, 1}, {4, 2}, {1, 12}}, 3, 25);
  Bazas[1][3][4] = 2;  // nobody sings in Brisca: a stray mark is not printed
  // `NumeroBaza` 2 lists trick 1. Both 41 and −1 list nothing, which `filas` 0 expects.
  for (const auto& [baza, filas] : std::vector<std::pair<int, int>>{{2, 1}, {41, 0}, {-1, 0}}) {
    NumeroBaza = baza;
    const auto p = Pagina();
    EXPECT_EQ(p->Busca("Acuses"), nullptr);
    EXPECT_EQ(p->Busca("Veinte en Copas"), nullptr);
    EXPECT_EQ(p->Busca("Tres de Oros") != nullptr, filas == 1) << baza;
  }
}

// ---------------------------------------------------------------- Cinquillo

TEST_F(EstadisticaPaginas, CinquilloVueltasEnOrdenDeJuegoYRejillaDelReyAlAs) {
  Juego(kJuegoCinquillo);
  JugadorMano = 3;
  NumeroBaza = 0;
  auto p = Pagina();
  // The vueltas start from the mano, seat 3, so the seats read 3, 4, 1, 2, with Eva in red. Juan's
  // column is centred on x 247.
  EXPECT_EQ(p->Linea(5), "Vuelta|Eva|Juan|Ana|Luis");
  EXPECT_EQ(p->Busca("Eva")->color, c::kRojo);
  EXPECT_NEAR(p->Busca("Juan")->x + p->Busca("Juan")->ancho / 2.0, 247, 1);
  EXPECT_EQ(FilasRejilla(*p), std::vector<std::string>(kAscendente.rbegin(), kAscendente.rend()));
  // The grid runs from Rey down to As, and Rey's row is at 12 + 32 + 1 + 13 = 58.
  EXPECT_EQ(p->Busca("Rey")->y, 12 + 32 + 1 + 13);

  // A vuelta where only the starter laid a card, and one where Ana passed.
  Bazas[1][3][1] = 1;
  Bazas[1][3][2] = 5;
  CartasVistas[1][5] = 3;
  Bazas[2][3][1] = 1;
  Bazas[2][3][2] = 6;
  Bazas[2][4][1] = 1;
  Bazas[2][4][2] = 4;
  // Seat 1, Ana, has no card in vuelta 2: she passed.
  Bazas[2][2][1] = 2;
  Bazas[2][2][2] = 5;
  NumeroBaza = 2;
  p = Pagina();
  EXPECT_EQ(p->Linea(25), "1|Cinco de Oros");
  EXPECT_EQ(p->Busca("Cinco de Oros")->x, 62);
  EXPECT_EQ(p->Linea(38), "2|Seis de Oros|Cuatro de Oros|Cinco de Copas");
  // Columns are 132 apart from 62, so Luis's fourth column starts at 62 + 3 × 132 = 458. Ana's
  // pass leaves her column empty.
  EXPECT_EQ(p->Busca("Cinco de Copas")->x, 458);
  EXPECT_EQ(p->TerminaEn(36, 38)->texto, "2");
}

// ---------------------------------------------------------------- Black Jack

class EstadisticaBlackJack : public EstadisticaPaginas {
 protected:
  // The banker, seat 2, holds a 10 then a 5, and Eva bets 10 on her first series. Every test in
  // this group sees this setup.
  void SetUp() override {
    EstadisticaPaginas::SetUp();
    Juego(kJuegoBlackJack);
    Nombres = {"", "Ana", "Banca", "Eva", "Juan"};
    JugadorBanca = 2;
    JugadorActual = 3;
    SerieActual = 1;
    Pon(2, 1, {{1, 10}, {2, 5}});
    Apuestas[3][1][2] = 10;
  }
  // The letter printed in the cell at (x, y), 19 wide.
  static const prueba::Texto* Letra(const prueba::PaginaAnotada& p, int x, int y) {
    // Returns the first text whose origin lies strictly inside the cell, 19 wide and 18 high, or
    // null when the cell is empty.
    for (const prueba::Texto& t : p.textos) {
      if (t.x > x && t.x < x + 19 && t.y > y && t.y < y + 18) return &t;
    }
    return nullptr;
  }
};

TEST_F(EstadisticaBlackJack, ManoBlandaContraUnDiez) {
  Pon(3, 1, {{1, 1}, {2, 6}});
  const auto p = Pagina();
  EXPECT_NE(p->Busca("OPCIONES EN MANO BLANDA"), nullptr);
  EXPECT_EQ(p->Busca("OPCIONES EN MANO DURA"), nullptr);
  // The series line of Eva.
  EXPECT_EQ(p->Linea(28), "Eva|1|10|0|17|(|11|/|6|)");
  EXPECT_EQ(p->Busca("Eva")->x, 295);
  EXPECT_EQ(p->TerminaEn(290 + 153, 28)->texto, "10");
  // Row (A,6) and column 10 marked; the cell there reads C in green.
  const int fila = 64 + 18 * 4;
  const int columna = 57 + 19 * 9;
  EXPECT_TRUE(MarcaFila(*p, 20, fila));
  EXPECT_FALSE(MarcaFila(*p, 20, fila - 18));
  EXPECT_TRUE(MarcaColumna(*p, columna, fila - 18));
  EXPECT_FALSE(MarcaColumna(*p, columna - 19, fila - 18));
  const prueba::Texto* c = Letra(*p, columna, fila);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->texto, "C");
  EXPECT_EQ(c->color, c::kVerde);
  EXPECT_EQ(p->Busca("(A,6)")->color, c::kNegro);
  EXPECT_NE(p->Busca("C:Carta   P:Plantarse"), nullptr);
  // Nine soft rows end at 64 + 18 × 8, and `TextoY` is 5 below that.
  EXPECT_EQ(TextoY, 64 + 18 * 8 + 5);
}

TEST_F(EstadisticaBlackJack, ParesConApertura) {
  struct Caso {
    int n1;
    int n2;
    int fila;  // row of the pair grid, 1 (A,A) .. 10 (D,D)
    const char* letras;
  };
  // Caballo and Rey count as a pair of tens and fall in row 10, (D,D). The 9,9 row shows one
  // letter per banker card from A to 10.
  for (const Caso& caso : {Caso{8, 8, 8, "SSSSSSSSSS"}, Caso{12, 13, 10, "NNNNNNNNNN"},
                           Caso{1, 1, 1, "SSSSSSSSSS"}, Caso{9, 9, 9, "NSSSSSNSSN"}}) {
    Pon(3, 1, {{1, caso.n1}, {2, caso.n2}});
    AbrirPosible = true;
    DoblarPosible = true;
    const auto p = Pagina();
    const int y0 = 28 + 33;
    EXPECT_EQ(p->Busca("OPCIONES DE ABRIR EL PAR")->y, y0);
    for (int n = 1; n <= 10; ++n) {
      EXPECT_EQ(MarcaFila(*p, 340, y0 + 36 + 18 * n), n == caso.fila) << caso.n1 << " " << n;
    }
    std::string letras;
    // The pair grid's row n is at y0 + 36 + 18n, and its columns are 19 apart from 376.
    for (int k = 0; k < 10; ++k) letras += Letra(*p, 376 + 19 * k, y0 + 36 + 18 * caso.fila)->texto;
    EXPECT_EQ(letras, caso.letras);
    const int leyenda = p->Busca("S: Si abrir    N: No abrir")->y;
    EXPECT_EQ(p->Busca("Puede abrir su juego actual")->y, leyenda + 39);
    EXPECT_EQ(p->Busca("Puede doblar su apuesta")->y, leyenda + 39 + 14);
    EXPECT_EQ(p->Busca("Puede asegurar su apuesta"), nullptr);
    // The lowest line: the offers, or the legend of a hard hand's grid.
    const bool blanda = caso.n1 == 1;
    // For a soft pair no hard grid is drawn, so only the offers can be lowest. Otherwise the hard
    // grid's legend at 64 + 18 × 18 + 5 = 393 may be lower.
    EXPECT_EQ(TextoY, std::max(leyenda + 39 + 14, blanda ? 0 : 64 + 18 * 18 + 5));
  }
}

TEST_F(EstadisticaBlackJack, TotalesYValoresDeLasCartas) {
  struct Caso {
    std::vector<std::pair<int, int>> cartas;
    int series;
    std::string linea;
    plataforma::Color colorTotal;
  };
  const Caso casos[] = {
      {{{1, 1}, {2, 1}, {3, 9}}, 1, "Eva|1|10|0|21|(|11|/|1|/|9|)", c::kRojoOscuro},
      {{{1, 1}, {2, 13}}, 1, "Eva|1|10|0|BJ|(|11|/|10|)", c::kRojoOscuro},
      {{{1, 1}, {2, 13}}, 2, "Eva|1|10|0|21|(|11|/|10|)", c::kRojoOscuro},
      {{{1, 10}, {2, 9}, {3, 5}}, 1, "Eva|1|10|0|24|(|10|/|9|/|5|)", c::kRojo},
  };
  for (const Caso& caso : casos) {
    // Seat 3 is reset to one series with an empty second series, so that the second series of the
    // case before does not carry over.
    NumSeries[3] = 1;
    NumCartas[3][2] = 0;
    int k = 0;
    for (const auto& [palo, numero] : caso.cartas) {
      ++k;
      Cartas[3][1][k][kCampoPalo] = palo;
      Cartas[3][1][k][kCampoNumero] = numero;
    }
    NumCartas[3][1] = k;
    if (caso.series == 2) Pon(3, 2, {{4, 7}});
    const auto p = Pagina();
    EXPECT_EQ(p->Linea(28), caso.linea);
    EXPECT_EQ(p->TerminaEn(290 + 255, 28)->color, caso.colorTotal);
  }
}

TEST_F(EstadisticaBlackJack, LaBancaJuegaYLaTablaEmpiezaALaIzquierdaSinRejilla) {
  JugadorActual = 2;
  Pon(3, 1, {{1, 9}, {2, 9}});
  Pon(4, 1, {{1, 2}, {2, 3}});
  Pon(4, 2, {{3, 4}});
  Apuestas[4][2][2] = 5;
  // Index 5 of the bet is printed in the Seguro column: Juan's second series reads serie 2, bet 5,
  // insurance 2, total 4.
  Apuestas[4][2][5] = 2;
  const auto p = Pagina();
  EXPECT_EQ(p->Busca("Jugador  Serie  Apuesta  Seguro     Jugada")->x, 5);
  EXPECT_EQ(p->Linea(28), "Eva|1|10|0|18|(|9|/|9|)");
  EXPECT_EQ(p->Linea(46), "Juan|1|0|0|5|(|2|/|3|)");
  EXPECT_EQ(p->Linea(59), "2|5|2|4|(|4|)");
  // Seat 1, Ana, holds no cards and gets no row. The banker's row comes last, at 77.
  EXPECT_EQ(p->Linea(77), "Banca|15|(|10|/|5|)");
  EXPECT_EQ(p->Busca("Ana"), nullptr);
  EXPECT_EQ(p->Busca("OPCIONES EN MANO DURA"), nullptr);
  // No grid is drawn while the banker plays, so `TextoY` stays at the 170 floor.
  EXPECT_EQ(TextoY, 170);
}

TEST_F(EstadisticaBlackJack, ManoDuraConElAsDeLaBancaYElSeguro) {
  Pon(2, 1, {{1, 1}, {2, 5}});
  Pon(3, 1, {{1, 10}, {2, 6}});
  SeguroPosible = true;
  const auto p = Pagina();
  EXPECT_NE(p->Busca("OPCIONES EN MANO DURA"), nullptr);
  // Row 16 and column A marked.
  const int fila = 64 + 18 * 12;
  EXPECT_TRUE(MarcaFila(*p, 15, fila));
  EXPECT_TRUE(MarcaColumna(*p, 57, 46));
  EXPECT_FALSE(MarcaColumna(*p, 76, 46));
  // With no pair or soft grid, the insurance offer takes the top of the right side: y 28 + 39 and
  // x 340.
  EXPECT_EQ(p->Busca("Puede asegurar su apuesta")->y, 28 + 39);
  EXPECT_EQ(p->Busca("Puede asegurar su apuesta")->x, 340);
  EXPECT_EQ(TextoY, 64 + 18 * 18 + 5);
  // Every hard total against every card: its row's letters.
  const char* filas[] = {"CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC",
                         "CCDDDDCCCC", "CDDDDDDDDC", "CDDDDDDDDD", "CCCPPPCCCC", "CPPPPPCCCC",
                         "CPPPPPCCCC", "CPPPPPCCCC", "CPPPPPCCCC", "PPPPPPPPPP", "PPPPPPPPPP",
                         "PPPPPPPPPP", "PPPPPPPPPP", "PPPPPPPPPP"};
  for (int t = 4; t <= 21; ++t) {
    std::string letras;
    // Row t − 4 from y 64 and column k from x 57 hold the letter for hard total t against the
    // banker's card k + 1.
    for (int k = 0; k < 10; ++k) letras += Letra(*p, 57 + 19 * k, 64 + 18 * (t - 4))->texto;
    EXPECT_EQ(letras, filas[t - 4]) << t;
  }
}

// ---------------------------------------------------------------- Siete y media

class EstadisticaSiete : public EstadisticaPaginas {
 protected:
  void SetUp() override {
    EstadisticaPaginas::SetUp();
    Juego(kJuegoSieteYMedia);
    JugadorBanca = 1;
    JugadorActual = 2;
    SerieActual = 1;
    // Seat 2, the one to play, has control 2. The machine test below sets it to 1.
    ControlJuego = {0, 1, 2, 1, 1};
    Apuestas[2][1][2] = 20;
  }
  // The value table's row of value index v (1..8), below the grid's top t.
  static std::string FilaValor(const prueba::PaginaAnotada& p, int v) {
    const int t = p.Busca("Valor Vistas Quedan %Absol %Relat")->y;
    std::string fila;
    // The value table's row v is at t + 1 + 13v. Only texts from x 412 on are joined, so texts
    // further left on that line are left out.
    for (const prueba::Texto& x : p.EnLinea(t + 1 + 13 * v)) {
      if (x.x >= 412) fila += (fila.empty() ? "" : "|") + x.texto;
    }
    return fila;
  }
};

TEST_F(EstadisticaSiete, SoloElSietePropioALaVista) {
  Pon(2, 1, {{1, 7}});
  const auto p = Pagina();
  EXPECT_EQ(p->Linea(26), "Luis|1|20|7.0|(|7|)");
  EXPECT_EQ(CartasVistas[1][7], 2);
  // One card of 40 is seen, leaving 39. Value 1 has 4 left: 4/40 = 10.00 and 4/39 = 10.26. The
  // seen 7 leaves 3: 3/39 = 7.69. The twelve half-point cards give 30.00 and 12/39 = 30.77.
  EXPECT_EQ(FilaValor(*p, 1), "1 |0|4|10.00|10.26");
  EXPECT_EQ(FilaValor(*p, 7), "7 |1|3|10.00|7.69");
  EXPECT_EQ(FilaValor(*p, 8), "0.5|0|12|30.00|30.77");
  const int t = p->Busca("Valor Vistas Quedan %Absol %Relat")->y;
  EXPECT_EQ(p->TerminaEn(649, t + 14)->color, c::kVerde);
  EXPECT_EQ(p->TerminaEn(649, t + 1 + 13 * 7)->color, c::kRojo);
  EXPECT_EQ(p->TerminaEn(649, t + 1 + 13 * 8)->color, c::kVerde);
  const prueba::Texto* pasarse = p->Busca("Posibilidades de pasarse: ");
  ASSERT_NE(pasarse, nullptr);
  EXPECT_EQ(pasarse->x, 412);
  // From 7, every card but a half busts: 27 of 39 is 69.23 %. The remaining 12 of 39 is 30.77 %.
  EXPECT_EQ(p->TerminaEn(639, pasarse->y)->texto, "69.23%");
  EXPECT_EQ(p->TerminaEn(639, pasarse->y + 14)->texto, "30.77%");
  EXPECT_EQ(p->TerminaEn(639, pasarse->y + 28)->texto, "7.50 ");
  EXPECT_EQ(TextoY, std::max(pasarse->y + 28, t + 1 + 13 * 10));
}

TEST_F(EstadisticaSiete, NadaALaVistaYSinProbabilidadesParaUnaMaquina) {
  Pon(2, 1, {{1, 3}}, kCaraDorso);
  ControlJuego[2] = 1;
  const auto p = Pagina();
  // The face-down card's value is hidden, and so is the total. The strings stand as printed.
  EXPECT_EQ(p->Linea(26), "Luis|1|20|¿¿??|(|¿?|)");
  for (int v = 1; v <= 8; ++v) {
    const int t = p->Busca("Valor Vistas Quedan %Absol %Relat")->y;
    const std::string fila = FilaValor(*p, v);
    // With nothing seen, the absolute and relative shares are the same: 4 of 40 per value and 12
    // of 40 for the half.
    EXPECT_EQ(fila, v <= 7 ? std::to_string(v) + " |0|4|10.00|10.00" : "0.5|0|12|30.00|30.00");
    EXPECT_EQ(p->TerminaEn(649, t + 1 + 13 * v)->color, c::kMarino);
  }
  EXPECT_EQ(p->Busca("Posibilidades de pasarse: "), nullptr);
  // A hidden card leaves no mark in `CartasVistas`.
  EXPECT_EQ(CartasVistas, (Tabla<int, 5, 14>{}));
}

TEST_F(EstadisticaSiete, UnaSeriePasadaSeMuestraEntera) {
  JugadorActual = 3;
  Pon(2, 1, {{1, 6}, {2, 12}, {3, 2}}, kCaraDorso);
  Pon(3, 1, {{1, 1}});
  const auto p = Pagina();
  // Luis's finished series is shown even face down: 6 + 0.5 for the 12 + 2 makes 8.5, which is
  // over 7.5 and printed in red.
  EXPECT_EQ(p->Linea(26), "Luis|1|20|8.5|(|6|/|0.5|/|2|)");
  EXPECT_EQ(p->TerminaEn(445, 26)->color, c::kRojo);
  EXPECT_EQ(p->Linea(42), "Eva|1|0|1.0|(|1|)");
}

// ---------------------------------------------------------------- what the pages change

// The pages of Tute, Brisca, Cinquillo and Black Jack read the game and
// change none of it.
TEST_F(EstadisticaPaginas, SoloLeenElEstadoDelJuego) {
  const auto foto = [] {
    // Copies the state that the pages read, so that `==` can compare it from before and after
    // drawing.
    return std::make_tuple(Cartas, NumCartas, NumSeries, Bazas, TantosBaza, CartasVistas, Cantado,
                           NumeroBaza, JugadorActual, JugadorMano, JugadorBanca, SerieActual,
                           ManoBlanda, ManoDura, Apuestas, AbrirPosible, DoblarPosible);
  };
  for (int codigo : {kJuegoTute, kJuegoBrisca, kJuegoCinquillo, kJuegoBlackJack}) {
    Juego(codigo);
    JugadorMano = 2;
    JugadorBanca = 2;
    JugadorActual = 3;
    SerieActual = 1;
    Baza(1, {{1, 11}, {1, 1}, {2, 4}, {3, 5}}, 2, 14);
    NumeroBaza = 2;
    Pon(2, 1, {{1, 1}, {2, 5}});
    Pon(3, 1, {{1, 1}, {2, 6}});
    AbrirPosible = true;
    ManoBlanda = false;
    ManoDura = true;
    const auto antes = foto();
    // Only the side effects matter, so the page's result is discarded.
    Pagina();
    EXPECT_TRUE(foto() == antes) << codigo;
  }
}

// ---------------------------------------------------------------- pictures

TEST_F(EstadisticaPaginas, ImagenesDeCadaPagina) {
  const auto compara = [](const std::string& nombre) {
    // A fresh window is drawn from the current state and its capture is compared with the stored
    // picture of that name.
    Estadis e;
    EXPECT_TRUE(prueba::ComoLaImagen(e.ventana.captura(), nombre));
  };
  // Póker, before and after the draw, and on the short deck.
  CodigoJuego = kJuegoPoker;
  JugadorActual = 1;
  Fase = 3;
  const auto poker = [](int cartas, const std::string& mano) {
    PreparaBarajaPoker(cartas, 0);
    LeeFrecuenciasDelPrograma();
    Reparte(1, mano);
  };
  poker(52, "91 T1 J1 Q1 Q3");
  compara("estadisticas_poker");
  Fase = 5;
  compara("estadisticas_poker_sin_probabilidades");
  Fase = 3;
  poker(32, "A1 A2 K3 K4 Q1");
  compara("estadisticas_poker_baraja_corta");

  // Tute in the middle of a hand.
  Juego(kJuegoTute);
  PaloTriunfo = 1;
  JugadorMano = 1;
  JugadorActual = 3;
  NumCartas[3][1] = 8;
  Baza(1, {{1, 11}, {1, 1}, {2, 4}, {3, 5}}, 2, 14);
  Bazas[1][2][4] = 2;
  Cantado[2] = 2;
  NumeroBaza = 2;
  compara("estadisticas_tute");
  Juego(kJuegoBrisca);
  compara("estadisticas_brisca");
  Juego(kJuegoCinquillo);
  // Seat 4 gets no card in trick 1 for Cinquillo, so Juan appears to have passed.
  Bazas[1][4][1] = 0;
  compara("estadisticas_cinquillo");

  // Black Jack: a player with a pair and its offers, then the banker.
  Juego(kJuegoBlackJack);
  Nombres = {"", "Ana", "Banca", "Eva", "Juan"};
  JugadorBanca = 2;
  JugadorActual = 3;
  NumCartas = {};
  // One series per seat. Seat 3's 8,8 pair gives the pair grid and the open and double offers.
  NumSeries = {0, 1, 1, 1, 1};
  Pon(2, 1, {{1, 6}, {2, 10}});
  Pon(3, 1, {{1, 8}, {2, 8}});
  Pon(4, 1, {{3, 1}, {4, 6}});
  Apuestas[3][1][2] = 10;
  AbrirPosible = true;
  DoblarPosible = true;
  compara("estadisticas_blackjack_jugador");
  JugadorActual = 2;
  compara("estadisticas_blackjack_banca");

  // Siete y media, the user's seat to play.
  Juego(kJuegoSieteYMedia);
  Nombres = {"", "Ana", "Luis", "Eva", "Juan"};
  JugadorBanca = 1;
  JugadorActual = 3;
  // Seat 3, the one to play, is marked with control 2 as the user's seat, and the banker's card
  // lies face down.
  ControlJuego = {0, 1, 1, 2, 1};
  NumCartas = {};
  NumSeries = {0, 1, 1, 1, 1};
  Pon(1, 1, {{1, 4}}, kCaraDorso);
  Pon(2, 1, {{2, 5}, {3, 11}});
  Pon(3, 1, {{4, 3}});
  compara("estadisticas_sieteymedia");
}

}  // namespace
