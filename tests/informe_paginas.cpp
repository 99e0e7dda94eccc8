// The report's pages printed without a window: the page arithmetic, the
// heading, the frame and the feed holes, and the layouts of the banking
// games, Póker and Siete y media, from hand logs filled as the drivers fill
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Superficie.h"
#include "reports/EstadoInforme.h"
#include "reports/Hoja.h"
#include "reports/Paginas.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "table/Dibujo.h"
#include "tests/InformePrueba.h"

namespace {

using prueba::Escrito;
using prueba::HojaAnotada;
namespace tinta = ::tinta;

class PaginasInforme : public prueba::InformePrueba {
 protected:
  // Prints the page of the active game from PrimeraMano.
  void ImprimeDesde(int primera) {
    PrimeraMano = primera;
    hoja = HojaAnotada();
    ImprimePagina(hoja);
  }
  // The page number of the heading.
  std::string NumeroDePagina() const {
    for (const Escrito& e : hoja.escritos) {
      if (e.texto.rfind("Página: ", 0) == 0) return e.texto;
    }
    return "";
  }
  std::vector<std::string> TextosEn(int y) const {
    std::vector<std::string> textos;
    for (const Escrito& e : hoja.EnLinea(y)) textos.push_back(e.texto);
    return textos;
  }
  plataforma::Color Papel(int x, int y) { return hoja.Papel().pixel(x, y); }

  HojaAnotada hoja;
};

// Rows of the banking and Póker pages: row i of the page has its first line
// at this y and its second line 15 below.
int FilaApuestas(int i) {
  return 65 + 30 * i;
}

// ---------------------------------------------------------------- paging

TEST_F(PaginasInforme, LaPaginacionSigueALaManoYAlEstadoDeLaPartida) {
  struct Caso {
    int numeroMano;
    bool enCurso;
    int ultima;
    int inicioUltima;
    const char* pagina;
  };
  const Caso casos[] = {
      {1, true, 0, 1, "Página: 1 de 1"},     {0, true, 0, 1, "Página: 1 de 1"},
      {12, true, 11, 11, "Página: 2 de 2"},  {11, false, 11, 11, "Página: 2 de 2"},
      {25, true, 24, 21, "Página: 3 de 3"},  {30, false, 30, 21, "Página: 3 de 3"},
      {31, false, 31, 31, "Página: 4 de 4"},
  };
  for (const Caso& c : casos) {
    Juego(kJuegoTute, c.numeroMano, c.enCurso);
    PreparaPaginas();
    EXPECT_EQ(UltimaMano, c.ultima) << c.numeroMano;
    EXPECT_EQ(InicioUltimaPagina, c.inicioUltima) << c.numeroMano;
    EXPECT_EQ(PrimeraMano, c.inicioUltima) << c.numeroMano;
    ImprimeDesde(PrimeraMano);
    EXPECT_EQ(NumeroDePagina(), c.pagina) << c.numeroMano;
  }
}

TEST_F(PaginasInforme, UnaPaginaAnteriorCuentaTodasLasPaginasDelInforme) {
  Juego(kJuegoTute, 30, false);
  PreparaPaginas();
  ImprimeDesde(21);
  EXPECT_EQ(NumeroDePagina(), "Página: 3 de 3");
  Juego(kJuegoTute, 31, false);
  PreparaPaginas();
  ImprimeDesde(21);
  EXPECT_EQ(NumeroDePagina(), "Página: 3 de 4");
}

// ---------------------------------------------------------------- what every page has

TEST_F(PaginasInforme, LaCabeceraLlevaFechaTituloYPagina) {
  Juego(kJuegoBlackJack, 1);
  PreparaPaginas();
  ImprimeDesde(1);
  const std::vector<Escrito> cabecera = hoja.EnLinea(5);
  ASSERT_EQ(cabecera.size(), 3u);
  EXPECT_EQ(cabecera[0].x, 24);
  EXPECT_EQ(cabecera[0].texto, "4 dic 2026  9:05:03");
  EXPECT_EQ(cabecera[0].color, tinta::kPurpura);
  EXPECT_EQ(cabecera[1].x, 280);
  EXPECT_EQ(cabecera[1].texto, "INFORME DE LA PARTIDA ACTUAL");
  EXPECT_EQ(cabecera[1].color, tinta::kVerde);
  EXPECT_EQ(cabecera[2].x, 598);
  EXPECT_EQ(cabecera[2].color, tinta::kPurpura);
  for (const Escrito& e : cabecera) EXPECT_TRUE(e.negrita);
  // The title's underline, 208 pixels long.
  EXPECT_EQ(Papel(275, 18), tinta::kVerde);
  EXPECT_EQ(Papel(482, 18), tinta::kVerde);
  EXPECT_EQ(Papel(483, 18), tinta::kBlanco);
}

TEST_F(PaginasInforme, ElPapelTieneVeinteAgujerosEnCadaMargenYLaRanura) {
  Juego(kJuegoPoker, 1);
  PreparaPaginas();
  ImprimeDesde(1);
  for (int x : {7, 725}) {
    int agujeros = 0;
    int ultimo = -1;
    for (int y = 0; y < kAltoPapel; ++y) {
      const bool gris = Papel(x, y) == tinta::kGrisClaro;
      if (gris && (y == 0 || Papel(x, y - 1) != tinta::kGrisClaro)) ++agujeros;
      if (gris) ultimo = y;
    }
    EXPECT_EQ(agujeros, 20) << x;
    EXPECT_EQ(ultimo, 371 + 3) << x;  // the lowest hole's centre at 371, radius 3
  }
  // Dotted margins: every other pixel.
  EXPECT_NE(Papel(15, 100), Papel(15, 101));
  // The slot on the printer body, the paper's own width of pale grey inside it.
  EXPECT_EQ(hoja.Cuerpo().pixel(2, 376), tinta::kNegro);
  EXPECT_EQ(hoja.Cuerpo().pixel(300, 382), tinta::kGrisPalido);
  EXPECT_EQ(hoja.Cuerpo().pixel(300, 384), tinta::kBlanco);
}

TEST_F(PaginasInforme, SinManosElMarcoCierraBajoLosEncabezados) {
  Juego(kJuegoBlackJack, 1);
  PreparaPaginas();
  ImprimeDesde(1);
  EXPECT_EQ(TextoY, 43 + 15 + 17);
  EXPECT_EQ(Papel(300, TextoY - 1), tinta::kNegro);
  EXPECT_EQ(Papel(300, TextoY), tinta::kBlanco);
}

TEST_F(PaginasInforme, OtroJuegoDejaElPapelEnBlanco) {
  Juego(99, 5);
  PreparaPaginas();
  ImprimeDesde(1);
  EXPECT_TRUE(hoja.escritos.empty());
  EXPECT_EQ(Papel(300, 39), tinta::kBlanco);
}

// ---------------------------------------------------------------- Black Jack

class PaginaBlackJack : public PaginasInforme {
 protected:
  void SetUp() override {
    PaginasInforme::SetUp();
    Nombres = {"", "Ana", "Banca", "Luis", "Eva"};
    JugadorBanca = 2;
  }
};

TEST_F(PaginaBlackJack, LasColumnasSiguenElTurnoDesdeLaBancaYAcabanEnElla) {
  struct Caso {
    int banca;
    int paso;
    std::vector<std::string> columnas;
  };
  const Caso casos[] = {
      {2, 1, {"Mano", "Luis", "Eva", "Ana", "Banca", "Resultado"}},
      {2, -1, {"Mano", "Ana", "Eva", "Luis", "Banca", "Resultado"}},
      {4, 1, {"Mano", "Ana", "Banca", "Luis", "Eva", "Resultado"}},
      // Before the first hand there is no banker yet: the bank is seat 2.
      {0, 1, {"Mano", "Luis", "Eva", "Ana", "Banca", "Resultado"}},
  };
  for (const Caso& c : casos) {
    JugadorBanca = c.banca;
    PasoSentido = c.paso;
    Juego(kJuegoBlackJack, 1);
    PreparaPaginas();
    ImprimeDesde(1);
    EXPECT_EQ(TextosEn(43), c.columnas) << c.banca << " " << c.paso;
    // Each seat's name centred on its column: 144 n - 10.
    const std::vector<Escrito> encabezados = hoja.EnLinea(43);
    for (int n = 1; n <= 4; ++n) {
      const Escrito& e = encabezados[static_cast<std::size_t>(n)];
      EXPECT_EQ(e.x, Redondea(144 * n - 10 - AnchoEnPapel(e.texto, true) / 2.0));
    }
  }
}

TEST_F(PaginaBlackJack, UnBlackJackSeEscribeEnteroYCentradoEnCualquieraDeLasCuatroCeldas) {
  struct Caso {
    int serie;
    int centro;  // x of the cell of seat 3 (column 1)
    int linea;   // 0 first line, 1 second
  };
  const Caso casos[] = {{1, 98, 0}, {2, 170, 0}, {3, 98, 1}, {4, 170, 1}};
  for (const Caso& c : casos) {
    Juego(kJuegoBlackJack, 2);
    RegistroMano& r = Mano(1, "Banca", 10);
    std::string textos[5] = {"", "20     ", "20     ", "20     ", "20     "};
    textos[c.serie] = c.serie % 2 == 1 ? "black j" : "Black J";
    Textos(r, 3, textos[1] + textos[2], textos[3] + textos[4]);
    r.Gana[3][c.serie] = 1;
    PreparaPaginas();
    ImprimeDesde(1);
    const Escrito* e = hoja.Busca("BlackJack");
    ASSERT_NE(e, nullptr) << c.serie;
    EXPECT_EQ(e->x, Redondea(c.centro - 9 * 7 / 2.0)) << c.serie;
    EXPECT_EQ(e->y, FilaApuestas(0) + 15 * c.linea) << c.serie;
    EXPECT_EQ(e->color, tinta::kRojo) << c.serie;
  }
}

TEST_F(PaginaBlackJack, LaBancaYSuResultadoVanEntreLasDosLineasYSinCuadricula) {
  Juego(kJuegoBlackJack, 2);
  RegistroMano& r = Mano(1, "Banca", -35);
  Textos(r, 3, "21     19", "");  // column 1: a player with two series
  Textos(r, 2, "20");             // the banker, column 4
  r.Gana[3][1] = 1;
  PreparaPaginas();
  ImprimeDesde(1);
  const int y = FilaApuestas(0);
  const Escrito* banca = hoja.Busca("20");
  ASSERT_NE(banca, nullptr);
  EXPECT_EQ(banca->y, y + 7);
  EXPECT_EQ(banca->x, Redondea(144 * 4 - 46 + 36 - 7));
  EXPECT_EQ(banca->color, tinta::kAzul);
  const Escrito* importe = hoja.Busca(" -35");
  ASSERT_NE(importe, nullptr);
  EXPECT_EQ(importe->x, 653);
  EXPECT_EQ(importe->y, y + 7);
  EXPECT_EQ(hoja.Busca("21")->color, tinta::kRojo);
  EXPECT_EQ(hoja.Busca("19")->color, tinta::kAzul);
  // The player's cell is split in four; the banker's cell and a seat out of
  // the hand (Ana, column 3) are not.
  EXPECT_EQ(Papel(144 - 12, y + 5), tinta::kGrisPalido);
  EXPECT_EQ(Papel(144 - 60, y + 15), tinta::kGrisPalido);
  EXPECT_EQ(Papel(144 * 3 - 12, y + 5), tinta::kBlanco);
  EXPECT_EQ(Papel(144 * 4 - 12, y + 5), tinta::kBlanco);
}

TEST_F(PaginaBlackJack, SieteManosCierranElMarco17PixelesBajoLaSeptimaFila) {
  Juego(kJuegoBlackJack, 8);
  for (int k = 1; k <= 7; ++k) Textos(Mano(k, "Banca", k), 3, "18");
  PreparaPaginas();
  ImprimeDesde(1);
  const int segunda = FilaApuestas(6) + 15;
  EXPECT_EQ(TextoY, segunda + 17);
  // The frame's two-pixel bottom line is the last thing drawn.
  EXPECT_EQ(Papel(300, TextoY - 1), tinta::kNegro);
  EXPECT_EQ(Papel(300, TextoY - 2), tinta::kNegro);
  EXPECT_EQ(Papel(300, TextoY), tinta::kBlanco);
  // Hand numbers right-aligned to end at x 55.
  const Escrito* siete = hoja.Busca("   7");
  ASSERT_NE(siete, nullptr);
  EXPECT_EQ(siete->x + AnchoEnPapel("   7"), 55);
  EXPECT_EQ(siete->color, tinta::kAzul);
  EXPECT_EQ(hoja.Busca("   8"), nullptr);
  // Column rules down to the frame's bottom.
  for (int x : {62, 206, 350, 494, 638}) EXPECT_EQ(Papel(x, TextoY - 5), tinta::kNegro) << x;
}

// ---------------------------------------------------------------- hands the log holds nothing of

TEST_F(PaginasInforme, UnaManoQueElRegistroNoTieneSoloMuestraSuNumero) {
  for (int codigo : {kJuegoBlackJack, kJuegoPoker, kJuegoSieteYMedia}) {
    Juego(codigo, 4);
    Textos(Mano(1, "Ana", 10), 1, "Pareja", "AS 2C");
    // Hand 2 as a missing line of a saved game reads: blank texts, no name.
    RegistroMano& vacia = RegistroManos[2];
    for (int p = 1; p <= 4; ++p) {
      vacia.Texto1[p] = std::string(17, ' ');
      vacia.Texto2[p] = std::string(15, ' ');
    }
    // Hand 3 lies beyond a log that holds fewer records.
    RegistroManos.resize(3);
    PreparaPaginas();
    ImprimeDesde(1);
    for (int fila : {1, 2}) {
      EXPECT_EQ(TextosEn(FilaApuestas(fila)),
                std::vector<std::string>{"   " + std::to_string(fila + 1)})
          << codigo;
      EXPECT_TRUE(TextosEn(FilaApuestas(fila) + 7).empty()) << codigo;
      EXPECT_TRUE(TextosEn(FilaApuestas(fila) + 15).empty()) << codigo;
    }
    EXPECT_EQ(RegistroManos.size(), 3u);
  }
}

// ---------------------------------------------------------------- Póker and Siete y media

TEST_F(PaginasInforme, PokerBoteCompartidoEnRojoYCartasSiempreEnAzul) {
  Nombres = {"", "Ana", "Luis", "Eva", "Juan"};
  Juego(kJuegoPoker, 2);
  RegistroMano& r = Mano(1, "Luis", 120);
  Textos(r, 1, "Doble pareja", "KP KC 5D 5T 2C");
  Textos(r, 2, "Doble pareja", "KD KT 5C 5P 3C");
  Textos(r, 3, "----", "");
  Textos(r, 4, "Pareja", "9C 9D 4P 3T 2D");
  r.Gana[1][1] = 1;
  r.Gana[2][1] = 1;
  r.Gana[4][1] = 2;
  PreparaPaginas();
  ImprimeDesde(1);
  EXPECT_EQ(TextosEn(43), (std::vector<std::string>{"Mano   Sale        ", "Ana", "Luis", "Eva",
                                                    "Juan", "Ganancias"}));
  const int y = FilaApuestas(0);
  const std::vector<Escrito> primera = hoja.EnLinea(y);
  // Number, name padded to 12, the four seats, the pot.
  ASSERT_EQ(primera.size(), 7u);
  EXPECT_EQ(primera[1].texto, "Luis       ");
  EXPECT_EQ(primera[1].x, 67);
  const plataforma::Color colores[] = {tinta::kRojo, tinta::kRojo, tinta::kAzul, tinta::kAzul};
  for (int j = 1; j <= 4; ++j) {
    const Escrito& e = primera[static_cast<std::size_t>(j + 1)];
    EXPECT_EQ(e.x, 126 * j + 10) << j;
    EXPECT_EQ(e.color, colores[j - 1]) << j;
  }
  EXPECT_EQ(primera[6].texto, " 120");
  EXPECT_EQ(primera[6].x, 653);
  for (const Escrito& e : hoja.EnLinea(y + 15)) EXPECT_EQ(e.color, tinta::kAzul) << e.texto;
  EXPECT_EQ(hoja.EnLinea(y + 15).size(), 4u);
  // No black rule over the rows of Póker.
  EXPECT_EQ(Papel(300, y), tinta::kGrisClaro);
}

TEST_F(PaginasInforme, SieteYMediaMarcaCadaCambioDeBancaConUnaReglaNegra) {
  Nombres = {"", "Ana", "Luis", "Eva", "Juan"};
  Juego(kJuegoSieteYMedia, 14);
  for (int k = 1; k <= 13; ++k) {
    RegistroMano& r = Mano(k, k <= 3 ? "Ana" : (k == 4 ? "LUIS" : "Luis"), 5);
    Textos(r, 3, "7 y m. Se pasa", "5 y m.");
  }
  PreparaPaginas();
  for (int primera : {1, 11}) {
    ImprimeDesde(primera);
    for (int fila = 0; fila < 10 && primera + fila <= 13; ++fila) {
      const int k = primera + fila;
      const bool negra = k == 1 || k == 4 || k == primera;
      EXPECT_EQ(Papel(300, FilaApuestas(fila)), negra ? tinta::kNegro : tinta::kGrisClaro) << k;
    }
  }
  EXPECT_EQ(TextosEn(43).front(), "Mano   Banca       ");
  EXPECT_EQ(TextosEn(43).back(), "Resultado");
}

TEST_F(PaginasInforme, SieteYMediaCuadriculaSoloLasCeldasDeLosJugadores) {
  Nombres = {"", "Ana", "Luis", "Eva", "Juan"};
  Juego(kJuegoSieteYMedia, 2);
  RegistroMano& r = Mano(1, "Luis", -5);
  Textos(r, 1, "7 y m. Cinco", "Seis   Se pasa");
  Textos(r, 2, "Siete");  // the banker
  r.Gana[1][2] = 1;
  r.Gana[1][3] = 1;
  PreparaPaginas();
  ImprimeDesde(1);
  const int y = FilaApuestas(0);
  EXPECT_EQ(Papel(126 + 69, y + 5), tinta::kGrisPalido);
  EXPECT_EQ(Papel(126 + 20, y + 15), tinta::kGrisPalido);
  EXPECT_EQ(Papel(2 * 126 + 69, y + 5), tinta::kBlanco);  // the banker
  EXPECT_EQ(Papel(3 * 126 + 69, y + 5), tinta::kBlanco);  // blank Texto1
  // The halves as they are, coloured by the series they belong to.
  const Escrito* s1 = hoja.Busca("7 y m. ");
  const Escrito* s2 = hoja.Busca("Cinco  ");
  const Escrito* s3 = hoja.Busca("Seis   ");
  const Escrito* s4 = hoja.Busca("Se pasa");
  ASSERT_TRUE(s1 && s2 && s3 && s4);
  EXPECT_EQ(s1->color, tinta::kAzul);
  EXPECT_EQ(s2->color, tinta::kRojo);
  EXPECT_EQ(s3->color, tinta::kRojo);
  EXPECT_EQ(s4->color, tinta::kAzul);
  EXPECT_EQ(s1->x, 126 + 12);
  EXPECT_EQ(s2->x, 126 + 75);
  EXPECT_EQ(s3->y, y + 15);
}

// ---------------------------------------------------------------- Tute, Brisca and Cinquillo

TEST(PrimeraLineaTBC, PuntosPenasYCantes) {
  struct Caso {
    const char* texto1;
    int cuenta;
    int gana;
    bool cinquillo;
    const char* linea;
  };
  const Caso casos[] = {
      {"65               ", 2, 0, false, " 65 ptos / 2 acus"},
      {"0", 1, 0, false, " 1 acus"},
      {"", 0, 1, false, ""},
      {"65", 0, 1, false, " 65 ptos"},
      {"120", 0, 1, false, "120 ptos"},
      {"7", 0, 0, true, "-7 ptos"},
      {"0", 0, 0, true, "-"},
      {"21", 0, 1, true, " 21 ptos"},
  };
  for (const Caso& c : casos) {
    RegistroMano r;
    r.Texto1[2] = c.texto1;
    r.Cuenta[2] = c.cuenta;
    r.Gana[2][1] = c.gana;
    EXPECT_EQ(PrimeraLineaTBC(r, 2, c.cinquillo), c.linea) << c.texto1;
  }
}

class PaginaBaraja : public PaginasInforme {
 protected:
  void SetUp() override {
    PaginasInforme::SetUp();
    Nombres = {"", "Ana", "Luis", "Eva", "Juan"};
    Companero = {0, 3, 4, 1, 2};
    ModalidadJuego = 1;
  }
  // A game of `manos` complete hands in progress; seat 1 wins every hand
  // with 70 points and sings once, the others score 20.
  void Partida(int codigo, int manos) {
    Juego(codigo, manos + 1);
    for (int k = 1; k <= manos; ++k) {
      RegistroMano& r = Mano(k, "Luis");
      for (int j = 1; j <= 4; ++j)
        Textos(r, j, j == 1 ? "70" : "20", j == 1 ? "Tute de reyes" : "");
      r.Gana[1][1] = 1;
      r.Cuenta[1] = 1;
    }
    ManosGanadas = {0, manos, 0, 0, 0};
  }
  // Row i of the page: the print position above it.
  static int Fila(int i) { return 41 + 29 * i; }
};

TEST_F(PaginaBaraja, LosNumerosDeManoSeAlineanPorLaDerecha) {
  Partida(kJuegoTute, 12);
  PreparaPaginas();
  ImprimeDesde(1);
  EXPECT_EQ(hoja.EnLinea(Fila(4) + 14).front().texto, "  5");
  EXPECT_EQ(hoja.EnLinea(Fila(4) + 14).front().x, 31);
  ImprimeDesde(11);
  EXPECT_EQ(hoja.EnLinea(Fila(1) + 14).front().texto, " 12");
}

TEST_F(PaginaBaraja, LaPrimeraLineaDeLaBriscaVaCincoPixelesMasAbajo) {
  for (int codigo : {kJuegoTute, kJuegoBrisca}) {
    Partida(codigo, 1);
    PreparaPaginas();
    ImprimeDesde(1);
    const int primera = Fila(0) + 14 + (codigo == kJuegoBrisca ? 5 : 0);
    EXPECT_EQ(TextosEn(primera),
              (std::vector<std::string>{"  1", "Luis       ", " 70 ptos / 1 acus", " 20 ptos",
                                        " 20 ptos", " 20 ptos"}))
        << codigo;
    EXPECT_EQ(hoja.Busca("Tute de reyes  ")->y, Fila(0) + 29) << codigo;
    // The rule above the row stays where it is.
    EXPECT_EQ(Papel(300, Fila(0) + 14), tinta::kGrisClaro) << codigo;
  }
}

TEST_F(PaginaBaraja, ColoresDelGanadorDeSuParejaYDelCinquillo) {
  struct Caso {
    int codigo;
    int modalidad;
    plataforma::Color primera[4];
    plataforma::Color segunda;  // seat 1's second line
  };
  const Caso casos[] = {
      {kJuegoTute, 1, {tinta::kRojo, tinta::kAzul, tinta::kAzul, tinta::kAzul}, tinta::kRojo},
      {kJuegoTute, 2, {tinta::kRojo, tinta::kAzul, tinta::kRojo, tinta::kAzul}, tinta::kRojo},
      {kJuegoCinquillo, 1, {tinta::kRojo, tinta::kAzul, tinta::kAzul, tinta::kAzul}, tinta::kAzul},
  };
  for (const Caso& c : casos) {
    Partida(c.codigo, 1);
    ModalidadJuego = c.modalidad;
    PreparaPaginas();
    ImprimeDesde(1);
    const std::vector<Escrito> primera = hoja.EnLinea(Fila(0) + 14);
    ASSERT_EQ(primera.size(), 6u);
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(primera[static_cast<std::size_t>(j + 1)].x, 126 * j + 10);
      EXPECT_EQ(primera[static_cast<std::size_t>(j + 1)].color, c.primera[j - 1])
          << c.codigo << " " << c.modalidad << " " << j;
    }
    const Escrito* segunda = hoja.Busca("Tute de reyes  ");
    ASSERT_NE(segunda, nullptr);
    EXPECT_EQ(segunda->x, 126 + 14);
    EXPECT_EQ(segunda->color, c.segunda) << c.codigo;
  }
}

TEST_F(PaginaBaraja, UnAsientoInactivoSoloTieneSuEncabezado) {
  Partida(kJuegoBrisca, 2);
  EstadoJugador[3] = 2;
  ManosGanadas = {0, 1, 1, 0, 0};
  PreparaPaginas();
  ImprimeDesde(1);
  EXPECT_EQ(TextosEn(40), (std::vector<std::string>{"Mano   Sale", "Ana", "Luis", "Eva", "Juan"}));
  for (const Escrito& e : hoja.escritos) {
    if (e.y <= 40) continue;
    EXPECT_NE(e.x, 126 * 3 + 10) << e.texto;
    EXPECT_NE(e.x, 126 * 3 + 52) << e.texto;
  }
}

TEST_F(PaginaBaraja, LasManosGanadasSoloEnLaUltimaPaginaYNoTodasACero) {
  Partida(kJuegoTute, 12);
  PreparaPaginas();
  ImprimeDesde(1);
  EXPECT_EQ(hoja.Busca("Manos ganadas"), nullptr);
  // Hands 11 and 12; the line 17 pixels under the last row's second line.
  ImprimeDesde(11);
  const Escrito* ganadas = hoja.Busca("Manos ganadas");
  ASSERT_NE(ganadas, nullptr);
  const int y = Fila(2) + 17;
  EXPECT_EQ(ganadas->y, y);
  EXPECT_EQ(ganadas->x, 35);
  EXPECT_EQ(TextosEn(y), (std::vector<std::string>{"Manos ganadas", " 12", "  0", "  0", "  0"}));
  const Escrito doce = hoja.EnLinea(y)[1];
  EXPECT_EQ(doce.x, 126 + 52);
  EXPECT_EQ(doce.color, tinta::kVerde);
  // The frame closes a line below it; a black rule sets it apart; the first
  // column rule stops above it, the seats' rules run down between the counts.
  EXPECT_EQ(TextoY, y + 17);
  EXPECT_EQ(Papel(300, TextoY - 17), tinta::kNegro);
  EXPECT_EQ(Papel(62, TextoY - 3), tinta::kBlanco);
  EXPECT_EQ(Papel(258, TextoY - 3), tinta::kNegro);
  ManosGanadas = {};
  ImprimeDesde(11);
  EXPECT_EQ(hoja.Busca("Manos ganadas"), nullptr);
  EXPECT_EQ(TextoY, Fila(2) + 17);
}

TEST_F(PaginaBaraja, EnParejasLasManosGanadasVanPorPareja) {
  Partida(kJuegoTute, 3);
  ModalidadJuego = 2;
  ManosGanadas = {0, 2, 1, 0, 0};
  PreparaPaginas();
  ImprimeDesde(1);
  const int y = Fila(3) + 17;
  const std::vector<Escrito> linea = hoja.EnLinea(y);
  ASSERT_EQ(linea.size(), 7u);
  EXPECT_EQ(linea[0].texto, "Manos ganadas:");
  EXPECT_EQ(linea[1].texto, "Ana y Eva");
  EXPECT_EQ(linea[1].x, 174);
  EXPECT_EQ(linea[1].color, tinta::kMarino);
  EXPECT_EQ(linea[2].texto, " = ");
  EXPECT_EQ(linea[2].x, 174 + AnchoEnPapel("Ana y Eva", true));
  EXPECT_EQ(linea[3].texto, "2");
  EXPECT_EQ(linea[3].color, tinta::kVerde);
  EXPECT_EQ(linea[4].texto, "Luis y Juan");
  EXPECT_EQ(linea[4].x, 425);
  EXPECT_EQ(linea[6].texto, "1");
  // Every column rule stops above the line.
  for (int x : {62, 132, 258, 384, 510}) EXPECT_EQ(Papel(x, TextoY - 3), tinta::kBlanco) << x;
}

}  // namespace
