// The per-game settings file with the saved game: its bytes, every field read
// back for every game, the starter stepped back, the Black Jack bank, and
// missing, damaged, cut, out-of-range and unwritable files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ficheros_prueba.h"
#include "platform/Texto.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Mano.h"

namespace {

using prueba::Blancos;
using prueba::Linea;

// The six game codes; loops over this array check every game's file and name.
constexpr int kJuegos[] = {kJuegoPoker,  kJuegoBlackJack,   kJuegoTute,
                           kJuegoBrisca, kJuegoSieteYMedia, kJuegoCinquillo};

// Builds the missing-file text with the given file name; the double spaces are part of the exact
// comparison.
std::string Falta(const std::string& fichero) {
  return "No se encuentra el fichero de inicialización " + fichero +
         ". Se ha  procedido  a  crearlo automáticamente  con  los  valores establecidos por "
         "defecto.";
}

// Everything the file keeps, to compare a state with another.
struct Instantanea {
  // Each field mirrors one global the game file keeps, so two states can be compared field by
  // field.
  Tabla<std::string, 5> nombres;
  Tabla<int, 5> nivel{}, estado{}, visibilidad{}, control{}, caracter{};
  bool pausa = false;
  int modalidad = 0, ley = 0, sentido = 0, reparto = 0, comodines = 0, jugadores = 0, cartas = 0,
      ventana = 0;
  bool partida = false, mano = false;
  int numeroMano = 0, jugadorMano = 0, banca = 0, resto = 0, salida = 0, maxima = 0, limite = 0;
  // Chips for seats 0 to 4, six per seat; slot 0 of the second index goes unused by these tests.
  Tabla<int, 5, 7> fichas{};
  Tabla<int, 5> apuestas{}, ganadas{};
  std::vector<RegistroMano> registros;  // hands 1..numeroMano
};

// Compares field by field so a failure names the field that differs instead of the whole record.
void EsperaIgual(const RegistroMano& a, const RegistroMano& b) {
  EXPECT_EQ(a.Nombre, b.Nombre);
  EXPECT_EQ(a.Gana, b.Gana);
  EXPECT_EQ(a.Texto1, b.Texto1);
  EXPECT_EQ(a.Texto2, b.Texto2);
  EXPECT_EQ(a.Cuenta, b.Cuenta);
  EXPECT_EQ(a.Importe, b.Importe);
}

void EsperaIgual(const Instantanea& a, const Instantanea& b) {
  EXPECT_EQ(a.nombres, b.nombres);
  EXPECT_EQ(a.nivel, b.nivel);
  EXPECT_EQ(a.estado, b.estado);
  EXPECT_EQ(a.visibilidad, b.visibilidad);
  EXPECT_EQ(a.control, b.control);
  EXPECT_EQ(a.caracter, b.caracter);
  EXPECT_EQ(a.pausa, b.pausa);
  EXPECT_EQ(a.modalidad, b.modalidad);
  EXPECT_EQ(a.ley, b.ley);
  EXPECT_EQ(a.sentido, b.sentido);
  EXPECT_EQ(a.reparto, b.reparto);
  EXPECT_EQ(a.comodines, b.comodines);
  EXPECT_EQ(a.jugadores, b.jugadores);
  EXPECT_EQ(a.cartas, b.cartas);
  EXPECT_EQ(a.ventana, b.ventana);
  EXPECT_EQ(a.partida, b.partida);
  EXPECT_EQ(a.mano, b.mano);
  EXPECT_EQ(a.numeroMano, b.numeroMano);
  EXPECT_EQ(a.jugadorMano, b.jugadorMano);
  EXPECT_EQ(a.banca, b.banca);
  EXPECT_EQ(a.resto, b.resto);
  EXPECT_EQ(a.salida, b.salida);
  EXPECT_EQ(a.maxima, b.maxima);
  EXPECT_EQ(a.limite, b.limite);
  EXPECT_EQ(a.fichas, b.fichas);
  EXPECT_EQ(a.apuestas, b.apuestas);
  EXPECT_EQ(a.ganadas, b.ganadas);
  // The sizes are asserted first so the loop below can index both vectors.
  ASSERT_EQ(a.registros.size(), b.registros.size());
  for (std::size_t h = 0; h < a.registros.size(); ++h) {
    SCOPED_TRACE(testing::Message() << "hand " << h + 1);
    EsperaIgual(a.registros[h], b.registros[h]);
  }
}

// Copies the live globals. Only the third slot of each seat's bets is kept, and hand records are
// taken from 1 to `registros`; callers pass the count of hands they wrote.
Instantanea Toma(int registros) {
  Instantanea i;
  i.nombres = Nombres;
  i.nivel = NivelJuego;
  i.estado = EstadoJugador;
  i.visibilidad = VisibilidadCartas;
  i.control = ControlJuego;
  i.caracter = CaracterJugador;
  i.pausa = PausaEntreJugadas;
  i.modalidad = ModalidadJuego;
  i.ley = LeyApertura;
  i.sentido = SentidoJuego;
  i.reparto = SistemaReparto;
  i.comodines = ComodinesEnJuego;
  i.jugadores = NumJugadores;
  i.cartas = CartasEnBaraja;
  i.ventana = VentanaInformacion;
  i.partida = PartidaEnCurso;
  i.mano = ManoEnCurso;
  i.numeroMano = NumeroMano;
  i.jugadorMano = JugadorMano;
  i.banca = JugadorBanca;
  i.resto = RestoInicial;
  i.salida = ApuestaSalida;
  i.maxima = ApuestaMaxima;
  i.limite = LimitePartida;
  i.fichas = Fichas;
  for (int p = 0; p <= 4; ++p) i.apuestas[p] = Apuestas[p][1][2];
  i.ganadas = ManosGanadas;
  // RegistroDeMano hands back a reference, so push_back stores a copy, and later changes to the
  // live record do not reach the snapshot.
  for (int h = 1; h <= registros; ++h) i.registros.push_back(RegistroDeMano(h));
  return i;
}

class FicheroJuego : public prueba::FicherosDeConfiguracion {
 protected:
  // A game in progress with `manos` completed hands and every field set to a
  // value of its own, all of them values the file keeps as they are.
  void PartidaDePrueba(int codigo, int manos) {
    CodigoJuego = codigo;
    // In Black Jack seat 2 is named "Banca" with every seat's cards at visibility 2, the values
    // the read forces there, so the round trip stays exact.
    const bool banca = codigo == kJuegoBlackJack;
    const bool parejas = codigo == kJuegoTute || codigo == kJuegoBrisca;
    Nombres = {"", "Ana María", banca ? "Banca" : "Luis", "Pepe", "Zoé"};
    NivelJuego = {0, 0, 100, 37, 99};
    // Tute and Brisca are played in pairs, which need four players, so seat 3 is active there.
    // Elsewhere it is state 2 and the game has three players.
    EstadoJugador = {0, 1, 1, parejas ? 1 : 2, 1};
    VisibilidadCartas = banca ? Tabla<int, 5>{0, 2, 2, 2, 2} : Tabla<int, 5>{0, 2, 1, 2, 1};
    ControlJuego = {0, 2, 1, 1, 2};
    CaracterJugador = {0, 1, 2, 3, 1};
    PausaEntreJugadas = false;
    ModalidadJuego = parejas ? 2 : 1;
    NumJugadores = parejas ? 4 : 3;
    LeyApertura = 13;
    SentidoJuego = 2;
    PasoSentido = -1;
    SistemaReparto = banca ? 1 : 2;
    ComodinesEnJuego = 3;
    CartasEnBaraja = 6;
    VentanaInformacion = 2;
    PartidaEnCurso = true;
    ManoEnCurso = true;
    // The game is in the hand after the completed ones; the file keeps only the completed count.
    NumeroMano = manos + 1;
    JugadorMano = 3;
    JugadorBanca = 2;
    RestoInicial = 995;
    ApuestaSalida = 0;
    ApuestaMaxima = 5;
    LimitePartida = 999;
    for (int p = 0; p <= 4; ++p) {
      // Each chip is a different two-digit value. Seat 0 gives 7, 14, 21, 28, 35 and 42, which is
      // the "071421283542" the byte test expects.
      for (int k = 1; k <= 6; ++k) Fichas[p][k] = (p * 6 + k * 7) % 100;
    }
    for (int p = 1; p <= 4; ++p) {
      // Seat 2 holds a bet of 2222 and 222 hands won, written as "2222222": four columns of bet
      // and three of hands.
      Apuestas[p][1][2] = p * 1111;
      ManosGanadas[p] = p * 111;
    }
    for (int h = 1; h <= manos; ++h) {
      RegistroMano& r = RegistroDeMano(h);
      r.Nombre = Nombres[h % 4 + 1];
      // For h = 1 the amount is -9986, so negative amounts using all five columns are exercised.
      r.Importe = h * 13 % 20000 - 9999;
      for (int p = 1; p <= 4; ++p) {
        for (int s = 1; s <= 4; ++s) r.Gana[p][s] = (h + p + s) % 10;
        // Texts are padded to full width with an ñ in them. Texto1 is 17 columns and Texto2 15, so
        // a correct read gives back equal strings.
        r.Texto1[p] =
            plataforma::AjustaIzquierda("Mano " + std::to_string(h) + " ñ" + std::to_string(p), 17);
        r.Texto2[p] = plataforma::AjustaIzquierda("K K 9 7 " + std::to_string(p), 15);
        r.Cuenta[p] = h * p % 10;
      }
    }
  }

  // Forgets what the file holds, as another game would have left it.
  void Olvida() {
    ReiniciaEstado();
    ReiniciaConfiguracion();
    ReiniciaDinero();
    // After the resets the working folder points back at the test folder, so the next read or
    // write uses the files written there.
    CarpetaTrabajo = carpeta.string();
  }
};

// ---------------------------------------------------------------- the bytes

TEST_F(FicheroJuego, ElFicheroPorDefectoEsByteAByteElEsperado) {
  // The same 225-byte default file is written for every game; only its name changes with the code.
  EXPECT_EQ(prueba::FicheroPorDefecto().size(), 225u);
  for (int codigo : kJuegos) {
    Olvida();
    CodigoJuego = codigo;
    ValoresPorDefectoJuego();
    ASSERT_TRUE(GrabaConfiguracionJuego());
    EXPECT_EQ(Lee(NombreFicheroJuego(codigo)), prueba::FicheroPorDefecto()) << codigo;
  }
  // The names follow the pattern the assertions show: "NPX", the two-digit code, then "31.INI".
  EXPECT_EQ(NombreFicheroJuego(kJuegoPoker), "NPX0131.INI");
  EXPECT_EQ(NombreFicheroJuego(kJuegoCinquillo), "NPX7031.INI");
}

TEST_F(FicheroJuego, UnaPartidaGuardadaSeEscribeByteAByte) {
  PartidaDePrueba(kJuegoTute, 1);
  RegistroMano& r = RegistroDeMano(1);
  // Hand 1 is emptied first so only the fields set below appear in the expected hand line.
  r = RegistroMano{};
  r.Nombre = "Pepe";
  r.Importe = -25;
  r.Gana[1] = {0, 1, 0, 0, 0};
  r.Texto1[1] = "Pareja de K";
  r.Texto2[1] = "K K 9 7 3";
  r.Cuenta[1] = 2;
  ASSERT_TRUE(GrabaConfiguracionJuego());

  // Four 16-column seat blocks hold the name in 9 columns, then the level in 3 and state,
  // visibility, control and character in 1 each; seat 2 is "Luis" + "100" + "1112". Booleans are
  // "-1" or "0 ". The count "001 " is the completed hands and "4" the stepped-back starter. The
  // name bytes \xED and \xE9 show one byte per accented letter.
  const std::string cabecera = std::string("Ana Mar\xED") + "a0001221" + "Luis     1001112" +
                               "Pepe     0371213" + "Zo\xE9      0991121" + "0 " + "02" + "13" +
                               "2" + "2" + "3" + "4" + "6" + "2" + Blancos(13) + "-1-1" +
                               Blancos(3) + "001 " + "4" + " " + "2" + "0" + Blancos(2) + "-0" +
                               "0995" + "000" + "005" + "999" + Blancos(4);
  // Adjacent literals join into one 60-column line: seats 0 to 4 with twelve columns each.
  const std::string fichas =
      "071421283542"
      "132027344148"
      "192633404754"
      "253239465360"
      "313845525966";
  const std::string apuestas = "1111111222222233333334444444";
  // Each seat takes 38 columns: four win marks, Texto1 in 17, Texto2 in 15 and the count in 1.
  // After the 9-column name and 5-column amount that makes 166 columns, and 8 blanks bring it to
  // 170.
  std::string mano =
      "Pepe     " + std::string("  -25") + "1000" + "Pareja de K      " + "K K 9 7 3      " + "2";
  for (int p = 2; p <= 4; ++p) mano += "0000" + Blancos(17) + Blancos(15) + "0";
  mano += Blancos(8);
  // Checking the expected strings' lengths first makes a mistake in them show up as itself. The
  // fixed part, 125 + 60 + 28 columns, fills the 225 bytes; each 170-column hand adds 174.
  ASSERT_EQ(cabecera.size(), 125u);
  ASSERT_EQ(mano.size(), 170u);
  EXPECT_EQ(Lee("NPX5131.INI"), Linea(cabecera) + Linea(fichas) + Linea(apuestas) + Linea(mano));
  // The starter was stepped back in memory too (3, against the direction).
  EXPECT_EQ(JugadorMano, 4);
}

TEST_F(FicheroJuego, CadaCampoDeCadaJuegoSeLeeComoSeEscribio) {
  for (int codigo : kJuegos) {
    for (int manos : {0, 1, 3}) {
      SCOPED_TRACE(testing::Message() << "game " << codigo << ", " << manos << " hands");
      PartidaDePrueba(codigo, manos);
      ASSERT_TRUE(GrabaConfiguracionJuego());
      // Taken after the write, so it already holds the stepped-back starter that the file keeps.
      Instantanea escrito = Toma(manos);
      // The file keeps the completed hands and the seat before the starter.
      escrito.numeroMano = manos;
      // The fixed 225 bytes plus 174 for each completed hand; zero hands give the 225-byte size.
      EXPECT_EQ(std::filesystem::file_size(Ruta(NombreFicheroJuego(codigo))), 225u + 174u * manos);
      Olvida();
      // The read chooses its file by the current game code, so the code is set again after Olvida.
      CodigoJuego = codigo;
      LeeConfiguracionJuego();
      EXPECT_TRUE(mensajes.empty());
      EXPECT_EQ(ErrorFichero, 0);
      EsperaIgual(Toma(manos), escrito);
      // The direction step is not part of the snapshot, so it is checked on its own.
      EXPECT_EQ(PasoSentido, -1);
    }
  }
}

TEST_F(FicheroJuego, ElJugadorQueSaleSeGuardaUnAsientoAtrasDesdeLaSegundaMano) {
  struct Caso {
    int numeroMano, jugadorMano, paso;
    std::string columnas;  // 97-101
    int guardado;
  };
  // Columns 97 to 100 hold the number of hands minus one and 101 the starter one seat back; from
  // hand 2 onward the step is against PasoSentido. Hand 0 writes "-001" and hand 1001 writes
  // "1000" with no blank after it.
  const Caso casos[] = {
      {4, 2, 1, "003 1", 1},     // three hands done, seat 2 starts the fourth
      {1, 3, 1, "000 3", 3},     // saved in the first hand: unchanged
      {0, 3, 1, "-0013", 3},     // before the first hand
      {2, 1, 1, "001 4", 4},     // 0 wraps to 4
      {5, 4, -1, "004 1", 1},    // reverse direction: 5 wraps to 1
      {1001, 2, 1, "10001", 1},  // a thousand hands take a fourth column
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columnas);
    PartidaDePrueba(kJuegoCinquillo, 0);
    NumeroMano = c.numeroMano;
    JugadorMano = c.jugadorMano;
    PasoSentido = c.paso;
    SentidoJuego = c.paso == 1 ? 1 : 2;
    ASSERT_TRUE(GrabaConfiguracionJuego());
    EXPECT_EQ(JugadorMano, c.guardado);
    const std::string fichero = Lee("NPX7031.INI");
    EXPECT_EQ(fichero.substr(97, 5), c.columnas);  // column 97 is byte 97 after the quote
    Olvida();
    CodigoJuego = kJuegoCinquillo;
    LeeConfiguracionJuego();
    // The read gives back the written count, never below 0. For hand 0 it reads -1 and comes back
    // as 0.
    EXPECT_EQ(NumeroMano, std::max(c.numeroMano - 1, 0));
    EXPECT_EQ(JugadorMano, c.guardado);
    // The resumed hand starts with the same seat as before the save.
    if (c.numeroMano > 1) {
      // One step forward undoes the save's step back, so only the hands from 2 onward are checked.
      JugadorSiguiente(JugadorMano);
      EXPECT_EQ(JugadorMano, c.jugadorMano);
    }
  }
  EXPECT_TRUE(mensajes.empty());
}

TEST_F(FicheroJuego, ElRegistroCreceConLaPartidaYSeGuardaEntero) {
  constexpr int kManos = 2500;
  PartidaDePrueba(kJuegoBrisca, kManos);
  ASSERT_TRUE(GrabaConfiguracionJuego());
  EXPECT_EQ(std::filesystem::file_size(Ruta("NPX5831.INI")), 225u + 174u * kManos);
  // These are copies, because RegistroDeMano returns a reference into the live records, which the
  // read below replaces.
  const RegistroMano ultimo = RegistroDeMano(kManos);
  const RegistroMano milesimo = RegistroDeMano(1000);
  Olvida();
  CodigoJuego = kJuegoBrisca;
  LeeConfiguracionJuego();
  EXPECT_TRUE(mensajes.empty());
  EXPECT_EQ(NumeroMano, kManos);
  // The thousandth and the last record both come back whole, so records far past the first are
  // kept in order.
  EsperaIgual(RegistroDeMano(kManos), ultimo);
  EsperaIgual(RegistroDeMano(1000), milesimo);
}

TEST_F(FicheroJuego, UnTextoMasLargoQueSusColumnasSeCortaYNoPisaElSiguiente) {
  PartidaDePrueba(kJuegoBlackJack, 1);
  RegistroMano& r = RegistroDeMano(1);
  // Each text is cut to its own columns: 9 for the name, 17 for Texto1 and 15 for Texto2.
  r.Nombre = "Bancarrota";             // 10 characters for 9 columns
  r.Texto1[2] = "Diecisiete y medio";  // 18 for 17
  r.Texto2[2] = "";
  r.Texto2[3] = "Quince caracteres y más";  // 23 for 15
  ASSERT_TRUE(GrabaConfiguracionJuego());
  Olvida();
  CodigoJuego = kJuegoBlackJack;
  LeeConfiguracionJuego();
  const RegistroMano& leido = RegistroDeMano(1);
  EXPECT_EQ(leido.Nombre, "Bancarrot");
  EXPECT_EQ(leido.Texto1[2], "Diecisiete y medi");
  // An empty text is read back as its full width of blanks, not as an empty string.
  EXPECT_EQ(leido.Texto2[2], Blancos(15));
  EXPECT_EQ(leido.Texto2[3], "Quince caracter");
  // Seat 3's count is 1 × 3 % 10 = 3, so the long Texto2 did not run into the next field.
  EXPECT_EQ(leido.Cuenta[3], 3);
  EXPECT_TRUE(mensajes.empty());
}

TEST_F(FicheroJuego, SinPartidaEnCursoNoSeLeeNingunaMano) {
  PartidaDePrueba(kJuegoPoker, 3);
  ASSERT_TRUE(GrabaConfiguracionJuego());
  // The flag alone is changed: the hand lines are still in the file.
  std::string fichero = Lee("NPX0131.INI");
  // Columns 90 and 91 hold the game-in-progress flag as "-1"; "0 " turns it off while the hand
  // lines stay behind it.
  fichero.replace(90, 2, "0 ");
  Escribe("NPX0131.INI", fichero);
  Olvida();
  LeeConfiguracionJuego();
  EXPECT_TRUE(mensajes.empty());
  EXPECT_FALSE(PartidaEnCurso);
  EXPECT_EQ(NumeroMano, 0);
  // Even with the hand lines present, no record is loaded once the flag is off.
  EXPECT_EQ(RegistroDeMano(1).Nombre, "");
}

// ---------------------------------------------------------------- names and the bank

TEST_F(FicheroJuego, LosNombresSeLeenConCadaPalabraEnMayuscula) {
  struct Caso {
    std::string escrito;
    std::string leido;
  };
  // Each word is capitalised and the rest lower-cased. Leading blanks are dropped, inner blanks
  // are kept, and the name is cut to 9 columns. Only a blank starts a word, so the letter after
  // the apostrophe is lower-cased.
  const Caso casos[] = {
      {"ana maría", "Ana María"},
      {"jOSÉ pAZ", "José Paz"},
      {"maría josefina", "María Jos"},
      {"   luis", "Luis"},
      {"ÑU  ñu", "Ñu  Ñu"},
      {"o'BRIEN", "O'brien"},
      {"jo\"e", "Jo\"e"},  // a quote inside the line's string
      {"", ""},
  };
  for (const Caso& c : casos) {
    PartidaDePrueba(kJuegoPoker, 0);
    Nombres[3] = c.escrito;
    ASSERT_TRUE(GrabaConfiguracionJuego());
    Olvida();
    LeeConfiguracionJuego();
    EXPECT_EQ(Nombres[3], c.leido) << c.escrito;
  }
}

TEST_F(FicheroJuego, EnBlackJackElAsiento2EsSiempreLaBanca) {
  PartidaDePrueba(kJuegoBlackJack, 0);
  Nombres[2] = "Pepe";
  // Every seat-2 field here differs from what Black Jack forces, so each line below shows one
  // forced value.
  EstadoJugador[2] = 2;
  ControlJuego[2] = 2;
  NivelJuego[2] = 20;
  VisibilidadCartas = {0, 1, 1, 1, 1};
  SistemaReparto = 2;
  ASSERT_TRUE(GrabaConfiguracionJuego());
  const std::string fichero = Lee("NPX3131.INI");
  Olvida();
  CodigoJuego = kJuegoBlackJack;
  LeeConfiguracionJuego();
  EXPECT_EQ(Nombres[2], "Banca");
  EXPECT_EQ(EstadoJugador[2], 1);
  EXPECT_EQ(ControlJuego[2], 1);
  EXPECT_EQ(NivelJuego[2], 100);
  EXPECT_EQ(VisibilidadCartas, (Tabla<int, 5>{0, 2, 2, 2, 2}));
  EXPECT_EQ(SistemaReparto, 1);
  EXPECT_EQ(Nombres[1], "Ana María");  // the other seats as written
  // The forced values change memory only; the file keeps what was written.
  EXPECT_EQ(Lee("NPX3131.INI"), fichero);
  EXPECT_TRUE(mensajes.empty());
  // Another game keeps its seat 2 as written.
  Olvida();
  PartidaDePrueba(kJuegoSieteYMedia, 0);
  Nombres[2] = "Pepe";
  ASSERT_TRUE(GrabaConfiguracionJuego());
  Olvida();
  CodigoJuego = kJuegoSieteYMedia;
  LeeConfiguracionJuego();
  EXPECT_EQ(Nombres[2], "Pepe");
}

// ---------------------------------------------------------------- missing and damaged files

TEST_F(FicheroJuego, UnFicheroQueFaltaSeAvisaPorSuNombreYSeCreaConLosValoresPorDefecto) {
  for (int codigo : kJuegos) {
    SCOPED_TRACE(codigo);
    // What another game left in memory does not reach the new file.
    PartidaDePrueba(kJuegoPoker, 5);
    mensajes.clear();
    CodigoJuego = codigo;
    const std::string nombre = NombreFicheroJuego(codigo);
    LeeConfiguracionJuego();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].titulo, "Error en la carga de datos iniciales");
    EXPECT_EQ(mensajes[0].texto, Falta(nombre));
    EXPECT_EQ(mensajes[0].lineas, 3);
    EXPECT_EQ(mensajes[0].botones, kBotonesSalir);
    EXPECT_EQ(ErrorFichero, kErrorFicheroNoEncontrado);
    // The file holds the defaults, the bank forcing of Black Jack aside.
    std::string esperado = prueba::FicheroPorDefecto();
    // Columns 101 and 103 take the starter and the banker left in memory after the read; both are
    // one digit, so each replaces one column.
    esperado.replace(101, 1, std::to_string(JugadorMano));
    esperado.replace(103, 1, std::to_string(JugadorBanca));
    EXPECT_EQ(Lee(nombre), esperado);
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_EQ(NumeroMano, 0);
    EXPECT_EQ(Fichas[1][1], 0);
    EXPECT_EQ(RegistroDeMano(1).Nombre, "");
    EXPECT_EQ(Nombres[1], "Jugador1");
    EXPECT_EQ(Nombres[2], codigo == kJuegoBlackJack ? "Banca" : "Jugador2");
    EXPECT_EQ(RestoInicial, 200);
  }
}

TEST_F(FicheroJuego, UnNivelConLetrasValeCeroYUnaReglaConLetrasAvisaYTomaSuValorPorDefecto) {
  PartidaDePrueba(kJuegoPoker, 0);
  ValoresPorDefectoJuego();
  ASSERT_TRUE(GrabaConfiguracionJuego());
  std::string fichero = Lee("NPX0131.INI");
  // The opening quote, seat 1's 16 columns and seat 2's 9-column name put seat 2's level at
  // columns 26 to 28.
  fichero.replace(1 + 16 + 9, 3, "abc");  // level of seat 2, columns 26-28
  fichero.replace(69, 2, "x1");           // opening law, columns 69-70
  Escribe("NPX0131.INI", fichero);
  LeyApertura = 7;
  LeeConfiguracionJuego();
  EXPECT_EQ(NivelJuego[2], 0);
  EXPECT_EQ(LeyApertura, 1);  // the default, not the value before the read
  // Only the rule warns; the level with letters becomes 0 silently, so a single message is
  // expected.
  EXPECT_EQ(Textos(), (std::vector<std::string>{"IDCS ERROR 13"}));
  EXPECT_EQ(mensajes[0].titulo, "Error en la carga de datos iniciales");
  EXPECT_EQ(ErrorFichero, kErrorTipoNoValido);
  // Although a warning was raised, the read leaves the damaged file as it found it.
  EXPECT_EQ(Lee("NPX0131.INI"), fichero);  // a damaged file is not rewritten
}

TEST_F(FicheroJuego, UnFicheroVacioODanadoDaLosValoresPorDefectoYSeDejaComoEsta) {
  struct Caso {
    const char* nombre;
    std::string bytes;
    std::vector<std::string> avisos;  // each error once
  };
  const Caso casos[] = {
      {"empty", "", {"IDCS ERROR 62", "IDCS ERROR 13"}},
      {"one blank line", "\r\n", {"IDCS ERROR 13", "IDCS ERROR 62"}},
      {"garbled", std::string("\x01\x7f\xfe\xff\x02", 5), {"IDCS ERROR 13", "IDCS ERROR 62"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Escribe("NPX5131.INI", c.bytes);
    // Another game in memory, none of whose values may survive the read.
    PartidaDePrueba(kJuegoTute, 2);
    mensajes.clear();
    // PartidaDePrueba set the code to Tute, so this reads the NPX5131.INI just written with the
    // damaged bytes.
    LeeConfiguracionJuego();
    // The order of the two warnings differs between the empty file and the others, and each
    // appears only once.
    EXPECT_EQ(Textos(), c.avisos);
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_EQ(NumeroMano, 0);
    EXPECT_EQ(Fichas[1][1], 0);
    EXPECT_EQ(ManosGanadas[1], 0);
    // The game's defaults: named seats, the user at seat 4, the usual rules.
    EXPECT_EQ(Nombres, (Tabla<std::string, 5>{"", "Jugador1", "Jugador2", "Jugador3", "Jugador4"}));
    EXPECT_EQ(NivelJuego, (Tabla<int, 5>{0, 50, 50, 50, 100}));
    EXPECT_EQ(ControlJuego, (Tabla<int, 5>{0, 1, 1, 1, 2}));
    EXPECT_EQ(VisibilidadCartas, (Tabla<int, 5>{0, 1, 1, 1, 2}));
    EXPECT_EQ(CaracterJugador, (Tabla<int, 5>{0, 2, 3, 1, 2}));
    EXPECT_EQ(EstadoJugador, (Tabla<int, 5>{0, 1, 1, 1, 1}));
    EXPECT_TRUE(PausaEntreJugadas);
    EXPECT_EQ(NumJugadores, 4);
    EXPECT_EQ(SentidoJuego, 1);
    EXPECT_EQ(LimitePartida, 3);
    EXPECT_EQ(RestoInicial, 200);
    EXPECT_EQ(ApuestaMaxima, 25);
    // A damaged file is not rewritten by reading it.
    EXPECT_EQ(Lee("NPX5131.INI"), c.bytes);

    // The exit writes the defaults file, which reads back unchanged.
    const Instantanea leido = Toma(0);
    ASSERT_TRUE(GrabaConfiguracionJuego());
    EXPECT_EQ(Lee("NPX5131.INI"), prueba::FicheroPorDefecto());
    Olvida();
    CodigoJuego = kJuegoTute;
    mensajes.clear();
    LeeConfiguracionJuego();
    EXPECT_TRUE(mensajes.empty());
    EsperaIgual(Toma(0), leido);
  }
}

TEST_F(FicheroJuego, UnFicheroCortadoEnMitadDeUnaManoConservaLoAnteriorYNoSeToca) {
  PartidaDePrueba(kJuegoSieteYMedia, 3);
  ASSERT_TRUE(GrabaConfiguracionJuego());
  const Instantanea escrito = Toma(3);
  const RegistroMano primera = RegistroDeMano(1);
  // Cut inside the second hand's line, in seat 2's first text.
  const std::string completo = Lee("NPX6531.INI");
  // After the 225 fixed bytes and the first 174-byte hand come the quote and 60 columns. That is
  // the 9-column name, the 5-column amount, seat 1's 38 columns and seat 2's four marks, plus 4
  // columns of its Texto1.
  const std::string cortado = completo.substr(0, 225 + 174 + 1 + 60);
  Escribe("NPX6531.INI", cortado);
  Olvida();
  CodigoJuego = kJuegoSieteYMedia;
  LeeConfiguracionJuego();
  EXPECT_EQ(Textos(), (std::vector<std::string>{"IDCS ERROR 13", "IDCS ERROR 62"}));
  EXPECT_TRUE(PartidaEnCurso);
  // The header and the first hand are read in full before the cut, so the game is still in
  // progress with 3 completed hands.
  EXPECT_EQ(NumeroMano, 3);
  EXPECT_EQ(Fichas, escrito.fichas);
  EsperaIgual(RegistroDeMano(1), primera);
  // The second hand as far as the cut: seat 1 whole, seat 2's marks.
  const RegistroMano& segunda = RegistroDeMano(2);
  EXPECT_EQ(segunda.Nombre, escrito.registros[1].Nombre);
  EXPECT_EQ(segunda.Texto1[1], escrito.registros[1].Texto1[1]);
  EXPECT_EQ(segunda.Gana[2], escrito.registros[1].Gana[2]);
  // The partly read Texto1 still comes back 17 columns wide, while the fields after the cut stay
  // at their reset values.
  EXPECT_EQ(segunda.Texto1[2].size(), 17u);
  EXPECT_EQ(segunda.Cuenta[2], 0);
  EXPECT_EQ(RegistroDeMano(3).Nombre, "");
  EXPECT_EQ(Lee("NPX6531.INI"), cortado);
}

TEST_F(FicheroJuego, UnFicheroQueNoSePuedeLeerSeDejaYSeJuegaConLosValoresPorDefecto) {
  std::filesystem::create_directories(carpeta / "NPX5131.INI");
  PartidaDePrueba(kJuegoTute, 2);
  LeeConfiguracionJuego();
  // Only the read warns here; the default values are used in memory and the folder is left in
  // place.
  EXPECT_EQ(Textos(), (std::vector<std::string>{"IDCS ERROR 70"}));
  EXPECT_EQ(ErrorFichero, kErrorPermisoDenegado);
  EXPECT_FALSE(PartidaEnCurso);
  EXPECT_EQ(Nombres[1], "Jugador1");
  EXPECT_TRUE(std::filesystem::is_directory(carpeta / "NPX5131.INI"));
}

TEST_F(FicheroJuego, LosValoresFueraDeRangoSeTraenASuRango) {
  struct Caso {
    std::string nombre;
    int columna;  // of the line's string, from 1
    std::string bytes;
    std::function<void()> comprueba;
  };
  // Out-of-range values are brought back to a value the tests expect, not always the nearest. A
  // level of 150 becomes 50, a stake of 2000 becomes 995 and a stake of 1 becomes 5. The player
  // count follows the active seats, three in this game.
  const std::vector<Caso> casos = {
      {"level", 1 + 9, "150", [] { EXPECT_EQ(NivelJuego[1], 50); }},
      {"state", 13, "7", [] { EXPECT_EQ(EstadoJugador[1], 1); }},
      {"character", 16, "0", [] { EXPECT_EQ(CaracterJugador[1], 2); }},
      {"law", 69, "15", [] { EXPECT_EQ(LeyApertura, 1); }},
      {"deck", 75, "9", [] { EXPECT_EQ(CartasEnBaraja, 1); }},
      {"jokers", 73, "0", [] { EXPECT_EQ(ComodinesEnJuego, 1); }},
      {"direction", 71, "3", [] { EXPECT_EQ(SentidoJuego, 1); }},
      {"mode", 67, "05", [] { EXPECT_EQ(ModalidadJuego, 1); }},
      {"players", 74, "9", [] { EXPECT_EQ(NumJugadores, 3); }},  // the active seats
      {"stake", 109, "2000", [] { EXPECT_EQ(RestoInicial, 995); }},
      {"stake low", 109, "0001", [] { EXPECT_EQ(RestoInicial, 5); }},
      {"most bet", 116, "001", [] { EXPECT_EQ(ApuestaMaxima, 5); }},
      {"limit", 119, "000", [] { EXPECT_EQ(LimitePartida, 1); }},
      {"starter", 101, "7", [] { EXPECT_EQ(JugadorMano, 1); }},
      {"starter none", 101, "0", [] { EXPECT_EQ(JugadorMano, 1); }},  // a game is in progress
      {"banker none", 103, "0", [] { EXPECT_EQ(JugadorBanca, 1); }},  // Siete y media needs one
      {"hand count", 97, "-005", [] { EXPECT_EQ(NumeroMano, 0); }},
      {"direction step", 107, "-0", [] { EXPECT_EQ(PasoSentido, -1); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PartidaDePrueba(kJuegoSieteYMedia, 0);
    ASSERT_TRUE(GrabaConfiguracionJuego());
    std::string fichero = Lee("NPX6531.INI");
    // The column counts from 1 and is also the byte index, because byte 0 of the file is the
    // opening quote.
    fichero.replace(static_cast<std::size_t>(c.columna), c.bytes.size(), c.bytes);
    Escribe("NPX6531.INI", fichero);
    Olvida();
    CodigoJuego = kJuegoSieteYMedia;
    LeeConfiguracionJuego();
    // Unlike letters in a rule, an out-of-range value is corrected without a message.
    EXPECT_TRUE(mensajes.empty());
    c.comprueba();
  }
  // Chips, stakes and hands won below zero.
  PartidaDePrueba(kJuegoPoker, 0);
  Fichas[2][3] = -5;
  Apuestas[1][1][2] = -12;
  ManosGanadas[4] = -3;
  // The negative values are written out, and the read below turns each one into 0.
  ASSERT_TRUE(GrabaConfiguracionJuego());
  Olvida();
  LeeConfiguracionJuego();
  EXPECT_EQ(Fichas[2][3], 0);
  EXPECT_EQ(Apuestas[1][1][2], 0);
  EXPECT_EQ(ManosGanadas[4], 0);
  // Pairs need four players.
  PartidaDePrueba(kJuegoTute, 0);
  // Tute with three players is read back in mode 1, since pairs need four.
  NumJugadores = 3;
  ASSERT_TRUE(GrabaConfiguracionJuego());
  Olvida();
  CodigoJuego = kJuegoTute;
  LeeConfiguracionJuego();
  EXPECT_EQ(ModalidadJuego, 1);
}

// ---------------------------------------------------------------- writing

TEST_F(FicheroJuego, UnaEscrituraFallidaAvisaYConservaLaPartidaAnterior) {
  PartidaDePrueba(kJuegoPoker, 3);
  ASSERT_TRUE(GrabaConfiguracionJuego());
  const std::string anterior = Lee("NPX0131.INI");
  // Ten hands make the new file longer than the saved one, so any partial write would change its
  // bytes.
  PartidaDePrueba(kJuegoPoker, 10);
  {
    prueba::DiscoLleno lleno(300);
    EXPECT_FALSE(GrabaConfiguracionJuego());
  }
  // The failed write leaves the earlier three-hand file byte for byte.
  EXPECT_EQ(Lee("NPX0131.INI"), anterior);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].titulo, "Error en la grabación de datos");
  EXPECT_NE(mensajes[0].texto.find("NPX0131.INI"), std::string::npos);
}

TEST_F(FicheroJuego, SiElFicheroQueFaltaNoSePuedeCrearSeAvisaYSeSigue) {
  CarpetaTrabajo = (carpeta / "no" / "existe").string();
  CodigoJuego = kJuegoBrisca;
  LeeConfiguracionJuego();
  // The missing-file text comes first and the failed creation second; play goes on with the
  // defaults in memory.
  EXPECT_EQ(Textos(), (std::vector<std::string>{Falta("NPX5831.INI"), "IDCS ERROR 75"}));
  EXPECT_EQ(Nombres[4], "Jugador4");
  EXPECT_FALSE(PartidaEnCurso);
}

}  // namespace
