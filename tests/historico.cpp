// The end of a game and the history file: the winner's announcement, the
// record byte by byte, the append, and the reading of a damaged file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/RepartoFichas.h"
#include "platform/Reloj.h"
#include "platform/Texto.h"
#include "state/Dinero.h"
#include "table/Historico.h"
#include "tests/PartidaPrueba.h"

namespace {

// Builds a run of n blanks. The expected records use it for the blank name slots, value slots and
// tail.
std::string B(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The fixture puts names in seats 1 to 4 and leaves index 0 empty, so seat numbers index Nombres
// directly. It starts each test with a Tute game in progress in mode 1.
class Historico : public prueba::PartidaPrueba {
 protected:
  void SetUp() override {
    PartidaPrueba::SetUp();
    Nombres = {"", "Álvaro", "Begoña", "Carlos", "Dolores"};
    PartidaEnCurso = true;
    ModalidadJuego = 1;
    CodigoJuego = kJuegoTute;
  }

  // Reads the whole history file of whichever game CodigoJuego names at the moment of the call, so
  // it follows changes made inside a test.
  std::string Fichero() const { return Lee(NombreFicheroHistorico(CodigoJuego)); }
};

// Seconds are not kept in the record: this date gives the stamp "202603070905".
const plataforma::FechaHora kFecha{2026, 3, 7, 9, 5, 41};

// ---------------------------------------------------------------- the record

TEST_F(Historico, RegistroIndividualYPorParejasColumnaAColumna) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> ganadores;
    std::vector<int> valoresGanadores;
    std::vector<std::string> perdedores;
    std::vector<int> valoresPerdedores;
    bool parejas;
    std::string registro;
  };
  // Record layout by column: 1-12 date and time, 13-39 three winner names of 9, 40-54 three winner
  // values of 5, 55-81 three loser names, 82-96 three loser values, 97 the mode, 98-180 blanks.
  // That gives 12+27+15+27+15+1+83 = 180. Names are left-aligned and values right-aligned.
  const Caso casos[] = {
      // Seat 2 wins alone against seats 1 and 4: the third loser slot blank.
      {"individual",
       {"Begoña"},
       {3},
       {"Álvaro", "Dolores"},
       {1, 2},
       false,
       "202603070905" + std::string("Begoña   ") + B(18) + "    3" + B(10) + "Álvaro   " +
           "Dolores  " + B(9) + "    1" + "    2" + B(5) + "1" + B(83)},
      // Pair 2 wins: both names, one value on each side, "2" in column 97.
      {"parejas",
       {"Begoña", "Dolores"},
       {5},
       {"Álvaro", "Carlos"},
       {4},
       true,
       "202603070905" + std::string("Begoña   ") + "Dolores  " + B(9) + "    5" + B(10) +
           "Álvaro   " + "Carlos   " + B(9) + "    4" + B(10) + "2" + B(83)},
      // Three on each side; long names cut to 9; money won and lost.
      {"tres y tres",
       {"Maximiliano", "Eva", "Íñigo"},
       {12345, 7, -20},
       {"Z", "Bartolomeu", "Ana"},
       {-200, 0, 99999},
       false,
       "202603070905" + std::string("Maximilia") + "Eva      " + "Íñigo    " + "12345" + "    7" +
           "  -20" + "Z        " + "Bartolome" + "Ana      " + " -200" + "    0" + "99999" + "1" +
           B(83)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string r = FormaRegistroHistorico(kFecha, c.ganadores, c.valoresGanadores,
                                                 c.perdedores, c.valoresPerdedores, c.parejas);
    // The length is measured in characters by plataforma::Len, not in UTF-8 bytes, so accented
    // names still give 180.
    EXPECT_EQ(plataforma::Len(r), 180);
    EXPECT_EQ(r, c.registro);
  }
}

// Values too wide for five columns are clamped, not widened: 123456 becomes "99999" and -123456
// becomes "-9999", so the later columns never shift.
TEST_F(Historico, ValoresQueNoCabenSeQuedanEnCincoColumnas) {
  const std::string r = FormaRegistroHistorico(kFecha, {"A"}, {123456}, {"B"}, {-123456}, false);
  // Mid counts from column 1, so column 40 is the first winner value and column 82 is the first
  // loser value.
  EXPECT_EQ(plataforma::Mid(r, 40, 5), "99999");
  EXPECT_EQ(plataforma::Mid(r, 82, 5), "-9999");
  EXPECT_EQ(plataforma::Len(r), 180);
}

// ---------------------------------------------------------------- the end of a game

struct CasoFinal {
  const char* nombre;
  int juego;
  int modalidad;
  int ganador;
  const char* texto;
  // Columns 13-180 only, because the first 12 hold the real time of the end and the test cannot
  // fix them in advance.
  std::string registro;  // columns 13-180, as the file holds them (Windows-1252)
};

// The expected values come from the state set below. In Tute, seat 2 has 3 hands and loses to
// seats 1 and 4 with 1 and 2; seat 3 is left out. With pairs, seats 2 and 4 count 3 and seats 1
// and 3 count 1. In Poker, seat 1 is dealt 600 against RestoInicial 200, giving 400, and each
// loser with no chips shows -200.
TEST_F(Historico, FinalDePartidaAnunciaYAnadeElRegistro) {
  const CasoFinal casos[] = {
      {"Tute, gana el asiento 2 contra 1 y 4", kJuegoTute, 1, 2, "Ha ganado la partida Begoña",
       "Begoña   " + B(18) + "    3" + B(10) + "Álvaro   " + "Dolores  " + B(9) + "    1" +
           "    2" + B(5) + "1" + B(83)},
      {"Brisca por parejas, gana la pareja 2", kJuegoBrisca, 2, 2,
       "Begoña y Dolores, habéis ganado la partida. ",
       "Begoña   " + std::string("Dolores  ") + B(9) + "    3" + B(10) + "Álvaro   " + "Carlos   " +
           B(9) + "    1" + B(10) + "2" + B(83)},
      {"Brisca por parejas, gana la pareja 1", kJuegoBrisca, 2, 1,
       "Han ganado la partida Álvaro y Carlos",
       "Álvaro   " + std::string("Carlos   ") + B(9) + "    1" + B(10) + "Begoña   " + "Dolores  " +
           B(9) + "    3" + B(10) + "2" + B(83)},
      {"Cinquillo, gana el asiento de abajo", kJuegoCinquillo, 1, 4,
       "Dolores, has ganado la partida. ",
       "Dolores  " + B(18) + "    2" + B(10) + "Álvaro   " + "Begoña   " + B(9) + "    1" +
           "    3" + B(5) + "1" + B(83)},
      {"Póker: el dinero ganado y perdido", kJuegoPoker, 1, 1, "Ha ganado la partida Álvaro",
       "Álvaro   " + B(18) + "  400" + B(10) + "Begoña   " + "Dolores  " + B(9) + " -200" +
           " -200" + B(5) + "1" + B(83)},
  };
  for (const CasoFinal& c : casos) {
    SCOPED_TRACE(c.nombre);
    CodigoJuego = c.juego;
    ModalidadJuego = c.modalidad;
    GanadorPartida = c.ganador;
    PartidaEnCurso = true;
    // Seat 3 sits out unless pairs are played; pairs count their hands in 1 and 2.
    EstadoJugador = {0, 1, 1, c.modalidad == 2 ? 1 : 2, 1};
    // In pair mode only entries 1 and 2 are filled, the values for pair 1 and pair 2; entry 4 then
    // stays at 0.
    ManosGanadas = c.modalidad == 2 ? Tabla<int, 5>{0, 1, 3, 0, 0} : Tabla<int, 5>{0, 1, 3, 0, 2};
    RestoInicial = 200;
    Fichas = {};
    RepartirFichasJugador(1, 600);
    // Answers Yes to the question whose title is the history title. Without this answer no record
    // would be appended.
    respuestas["Histórico de partidas jugadas"] = BotonMensaje::Si;
    avisos.clear();
    // The clock is read before and after FinalPartida, so a record stamped in either minute passes
    // even if the minute turns during the call.
    const plataforma::FechaHora antes = plataforma::Ahora();
    FinalPartida();
    const plataforma::FechaHora despues = plataforma::Ahora();

    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].titulo, "Final de Partida");
    EXPECT_EQ(avisos[0].texto, c.texto);
    EXPECT_EQ(avisos[0].lineas, 1);
    EXPECT_EQ(avisos[0].botones, kBotonesSalir);
    EXPECT_EQ(avisos[1].titulo, "Histórico de partidas jugadas");
    EXPECT_EQ(avisos[1].texto, "¿Se actualiza el Histórico de partidas?");
    EXPECT_EQ(avisos[1].lineas, 1);
    EXPECT_EQ(avisos[1].botones, kBotonesSiNo);

    const std::string fichero = Fichero();
    // 182 bytes means 180 record characters plus CR LF, each character one byte once converted to
    // Windows-1252.
    ASSERT_EQ(fichero.size(), 182u);
    // Byte offset 12 is column 13. The expected text is converted the same way, so accented names
    // compare byte for byte.
    EXPECT_EQ(fichero.substr(12, 168), plataforma::ACp1252(c.registro));
    EXPECT_EQ(fichero.substr(180), "\r\n");
    // Date and time of the end, yyyymmddhhmm.
    const auto sello = [](const plataforma::FechaHora& f) {
      return plataforma::Format(f.anio, "0000") + plataforma::Format(f.mes, "00") +
             plataforma::Format(f.dia, "00") + plataforma::Format(f.hora, "00") +
             plataforma::Format(f.minuto, "00");
    };
    const std::string fecha = fichero.substr(0, 12);
    // Streams the stamp found in the file, so a failure shows it.
    EXPECT_TRUE(fecha == sello(antes) || fecha == sello(despues)) << fecha;
    EXPECT_FALSE(PartidaEnCurso);
    // Deletes the file so that the next case starts from no file and its size check again expects
    // exactly one record.
    std::filesystem::remove(Ruta(NombreFicheroHistorico(CodigoJuego)));
  }
}

// Before FinalPartida the test enables buttons through AccionesDePrueba, disables all eight, shows
// a points picture and paints the surface white. The later checks can then only pass if
// FinalPartida clears the table and sets the buttons itself.
TEST_F(Historico, ConUnNoElFicheroNoCambiaYLaMesaSeLimpiaIgual) {
  const std::string previo =
      plataforma::ACp1252(FormaRegistroHistorico(kFecha, {"Ana"}, {2}, {"Eva"}, {1}, false)) +
      "\r\n";
  // A one-record file already exists, to show that answering No leaves it byte for byte as it was.
  Escribe(NombreFicheroHistorico(kJuegoTute), previo);
  AccionesDePrueba();
  for (int n = 1; n <= 8; ++n) DesactivaBoton(n);
  mesa().Pic_Tantos[2].muestra();
  mesa().superficie().rellena(plataforma::kBlanco);
  GanadorPartida = 1;
  respuestas["Histórico de partidas jugadas"] = BotonMensaje::No;
  FinalPartida();
  EXPECT_EQ(Fichero(), previo);
  // And with no file at all, none is made.
  CodigoJuego = kJuegoBrisca;
  PartidaEnCurso = true;
  FinalPartida();
  EXPECT_FALSE(std::filesystem::exists(Ruta(NombreFicheroHistorico(kJuegoBrisca))));

  // The table waits for a new game: cleared, no points, exit, new game and
  // rules usable, the other buttons as the driver left them.
  EXPECT_FALSE(PartidaEnCurso);
  // The white paint was replaced by the table green, which shows the table was cleared.
  EXPECT_EQ(mesa().superficie().pixel(300, 300), kVerdeMesa);
  EXPECT_FALSE(mesa().Pic_Tantos[2].visible());
  for (int n = 1; n <= 8; ++n) {
    // Only buttons 1, 3 and 7 are expected to be usable; the other five stay disabled as the test
    // left them.
    const bool encendido = n == 1 || n == 3 || n == 7;
    EXPECT_EQ(mesa().Pic_Boton[n].puntero() != plataforma::kPunteroProhibido, encendido) << n;
  }
}

// ---------------------------------------------------------------- the file

TEST_F(Historico, CadaPartidaAnadeUnRegistroEnteroAlFinal) {
  const std::vector<std::string> nombres = {"Ana", "Eva", "Íñigo"};
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    // Each call appends one record to the file of the active game, Tute. The size must grow by
    // exactly 182 bytes each time.
    ActualizaHistorico({nombres[i]}, {static_cast<int>(i)}, {"Otro"}, {0}, false);
    EXPECT_EQ(Fichero().size(), 182 * (i + 1));
  }
  // Records come back in file order. Their field arrays are indexed from 1, so index 1 is the
  // first winner slot.
  const auto registros = LeeHistorico(kJuegoTute);
  ASSERT_EQ(registros.size(), 3u);
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    EXPECT_EQ(plataforma::Trim(registros[i].Ganadores[1]), nombres[i]);
    EXPECT_EQ(plataforma::Trim(registros[i].ValoresGanadores[1]), std::to_string(i));
    EXPECT_EQ(registros[i].Modalidad, "1");
    // Linea is the record as text again, 180 characters long, not the Windows-1252 bytes.
    EXPECT_EQ(plataforma::Len(registros[i].Linea), 180);
  }
  // Only the active game's file grows.
  EXPECT_TRUE(LeeHistorico(kJuegoBrisca).empty());
}

// The fields keep their padding: the reader cuts columns and does not trim them. Slots left blank
// come back as blanks, not as empty strings.
TEST_F(Historico, LosCamposLeidosSonSusColumnas) {
  const std::string r =
      FormaRegistroHistorico(kFecha, {"Begoña", "Dolores"}, {5}, {"Álvaro", "Carlos"}, {4}, true);
  Escribe(NombreFicheroHistorico(kJuegoBrisca), plataforma::ACp1252(r) + "\r\n");
  const auto registros = LeeHistorico(kJuegoBrisca);
  ASSERT_EQ(registros.size(), 1u);
  const RegistroHistorico& h = registros[0];
  EXPECT_EQ(h.Fecha, "20260307");
  EXPECT_EQ(h.Hora, "0905");
  EXPECT_EQ(h.Ganadores[1], "Begoña   ");
  EXPECT_EQ(h.Ganadores[2], "Dolores  ");
  EXPECT_EQ(h.Ganadores[3], B(9));
  EXPECT_EQ(h.ValoresGanadores[1], "    5");
  EXPECT_EQ(h.ValoresGanadores[2], B(5));
  EXPECT_EQ(h.Perdedores[2], "Carlos   ");
  EXPECT_EQ(h.ValoresPerdedores[1], "    4");
  EXPECT_EQ(h.Modalidad, "2");
  // Linea equals the text record r, so reading undoes the Windows-1252 conversion.
  EXPECT_EQ(h.Linea, r);
}

// A damaged tail after a whole record is skipped or recovered when the file is read. The next
// record appended still starts on a fresh line.
TEST_F(Historico, UnFinalEstropeadoSeIgnoraYNoDanaLoQueSeAnade) {
  const std::string uno =
      plataforma::ACp1252(FormaRegistroHistorico(kFecha, {"Ana"}, {2}, {"Eva"}, {1}, false));
  const std::string dos =
      plataforma::ACp1252(FormaRegistroHistorico(kFecha, {"Rosa"}, {3}, {"Luis"}, {0}, false));
  struct Caso {
    const char* nombre;
    std::string cola;  // what follows the first whole record
    bool recuperada;   // the tail is a record (it lost only blanks or its line end)
  };
  // Recovery depends on column 97. A 100-byte cut still holds the mode and is read; a 50-byte cut
  // is not.
  const Caso casos[] = {
      {"registro sin CR LF", dos, true},
      {"registro con CR y sin LF", dos + "\r", true},
      {"registro cortado tras la columna 97", dos.substr(0, 100), true},
      {"registro cortado antes de la columna 97", dos.substr(0, 50), false},
      {"basura corta", "xyz", false},
      {"una línea corta con su CR LF", "hola\r\n", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string nombre = NombreFicheroHistorico(kJuegoTute);
    Escribe(nombre, uno + "\r\n" + c.cola);
    // Read: the whole record, and the tail when it lost only blanks.
    auto registros = LeeHistorico(kJuegoTute);
    ASSERT_EQ(registros.size(), c.recuperada ? 2u : 1u);
    EXPECT_EQ(plataforma::Trim(registros[0].Ganadores[1]), "Ana");

    // The next game starts on a record boundary of its own.
    ActualizaHistorico({"Nuevo"}, {4}, {"Viejo"}, {1}, false);
    const std::string fichero = Lee(nombre);
    // The new record starts a line of its own.
    ASSERT_GT(fichero.size(), 182u);
    // The byte just before the new 182-byte record must be LF. The append must therefore end an
    // unterminated tail before writing.
    EXPECT_EQ(fichero[fichero.size() - 183], '\n');
    // The record that was already whole is left untouched by the append.
    EXPECT_EQ(fichero.substr(0, 182), uno + "\r\n");
    registros = LeeHistorico(kJuegoTute);
    ASSERT_EQ(registros.size(), c.recuperada ? 3u : 2u);
    if (c.recuperada) {
      EXPECT_EQ(plataforma::Trim(registros[1].Ganadores[1]), "Rosa");
    }
    EXPECT_EQ(plataforma::Trim(registros.back().Ganadores[1]), "Nuevo");
    // Compared from column 13, because the appended record carries the current time rather than
    // kFecha.
    EXPECT_EQ(
        fichero.substr(fichero.size() - 182 + 12),
        plataforma::ACp1252(FormaRegistroHistorico(kFecha, {"Nuevo"}, {4}, {"Viejo"}, {1}, false))
                .substr(12) +
            "\r\n");
  }
}

// Three bad records sit between two good ones: a date that is not digits, a blank mode in column
// 97, and an LF at byte 50. The LF splits that record into two short pieces, both rejected. Only
// the two good records are read.
TEST_F(Historico, RegistrosDanadosEnMedioSeSaltan) {
  const std::string bueno =
      plataforma::ACp1252(FormaRegistroHistorico(kFecha, {"Ana"}, {2}, {"Eva"}, {1}, false)) +
      "\r\n";
  std::string sinFecha = bueno;
  sinFecha.replace(0, 4, "ANO?");
  std::string sinModalidad = bueno;
  sinModalidad[96] = ' ';
  std::string conSalto = bueno;
  conSalto[50] = '\n';
  Escribe(NombreFicheroHistorico(kJuegoTute), bueno + sinFecha + sinModalidad + conSalto + bueno);
  EXPECT_EQ(LeeHistorico(kJuegoTute).size(), 2u);
  // A game with no file reads as an empty list.
  EXPECT_TRUE(LeeHistorico(kJuegoCinquillo).empty());
}

// One record of the wrong length, other line ends or lost blanks hide no
// other record; reading leaves the file as it is, and a game added after it
// lands on a line of its own.
TEST_F(Historico, CadaLineaEsUnRegistroAunqueOtraTengaMalSuLargo) {
  // Builds a record already converted to Windows-1252 and without a line end, so each case below
  // picks its own ending.
  const auto registro = [](const std::string& ganador) {
    return plataforma::ACp1252(FormaRegistroHistorico(kFecha, {ganador}, {2}, {"Eva"}, {1}, false));
  };
  const std::string ana = registro("Ana");
  const std::string luis = registro("Luis");
  const std::string rosa = registro("Rosa");
  // Cuts the record after its last non-blank character. These records end at the mode in column
  // 97, so the result is 97 bytes.
  const auto sinBlancosFinales = [](std::string r) {
    return r.substr(0, r.find_last_not_of(' ') + 1);
  };
  struct Caso {
    const char* nombre;
    std::string bytes;
    std::vector<std::string> ganadores;  // of the records listed, in order
  };
  // A record one byte short is read, since it only lost a trailing blank. A record one byte long
  // has a character inserted at byte 30 that shifts every column, so it is dropped, but Rosa after
  // it is still read. CR, LF and mixed line ends all separate records.
  const Caso casos[] = {
      {"un registro un byte corto",
       ana + "\r\n" + luis.substr(0, 179) + "\r\n" + rosa + "\r\n",
       {"Ana", "Luis", "Rosa"}},
      {"un registro un byte largo",
       ana + "\r\n" + luis.substr(0, 30) + "x" + luis.substr(30) + "\r\n" + rosa + "\r\n",
       {"Ana", "Rosa"}},
      {"fines de línea LF", ana + "\n" + luis + "\n" + rosa + "\n", {"Ana", "Luis", "Rosa"}},
      {"fines de línea CR", ana + "\r" + luis + "\r" + rosa + "\r", {"Ana", "Luis", "Rosa"}},
      {"fines de línea mezclados",
       ana + "\r" + luis + "\n" + rosa + "\r\n",
       {"Ana", "Luis", "Rosa"}},
      {"blancos finales quitados",
       sinBlancosFinales(ana) + "\r\n" + sinBlancosFinales(luis) + "\r\n" +
           sinBlancosFinales(rosa) + "\r\n",
       {"Ana", "Luis", "Rosa"}},
      {"blancos quitados y LF",
       sinBlancosFinales(ana) + "\n" + sinBlancosFinales(luis),
       {"Ana", "Luis"}},
      {"blancos quitados y CR",
       sinBlancosFinales(ana) + "\r" + sinBlancosFinales(luis) + "\r",
       {"Ana", "Luis"}},
      {"último registro cortado",
       ana + "\r\n" + luis + "\r\n" + rosa.substr(0, 60),
       {"Ana", "Luis"}},
  };
  const std::string nombre = NombreFicheroHistorico(kJuegoTute);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Escribe(nombre, c.bytes);
    const auto ganadores = [] {
      std::vector<std::string> lista;
      for (const RegistroHistorico& r : LeeHistorico(kJuegoTute))
        lista.push_back(plataforma::Trim(r.Ganadores[1]));
      return lista;
    };
    EXPECT_EQ(ganadores(), c.ganadores);
    // Reading must leave the file exactly as written, damaged parts included.
    EXPECT_EQ(Fichero(), c.bytes);

    ActualizaHistorico({"Nuevo"}, {4}, {"Viejo"}, {1}, false);
    const std::string fichero = Fichero();
    // The append keeps every earlier byte and only adds after them.
    ASSERT_EQ(fichero.substr(0, c.bytes.size()), c.bytes);
    // Whatever the file ended with, the new record is a whole line of its own.
    const std::size_t inicio = fichero.size() - 182;
    EXPECT_EQ(fichero[inicio - 1], '\n');
    EXPECT_EQ(fichero.substr(inicio + 12, 9), "Nuevo    ");
    EXPECT_EQ(fichero.substr(fichero.size() - 2), "\r\n");
    std::vector<std::string> esperados = c.ganadores;
    esperados.push_back("Nuevo");
    EXPECT_EQ(ganadores(), esperados);
  }
}

}  // namespace
