// The tables and flags of a game start: the hand-count table, the hints, the
// texts of menus and selectors and the per-game flags.
#include <gtest/gtest.h>

#include <string>

#include "platform/Ficheros.h"
#include "platform/Superficie.h"
#include "platform/Texto.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "state/Tablas.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/PreparaJuego.h"
#include "tests/ficheros_prueba.h"

namespace {

TEST(TablaCombinaciones, CadaFilaSumaSuTotalYRespondeASuBaraja) {
  // The reset comes first so that rows left over from another test cannot hide a fill that does
  // nothing, and the reset at the end leaves later tests empty tables.
  ReiniciaTablas();
  LlenaTablasFijas();
  EXPECT_EQ(
      TablaCombinaciones[1],
      "520259896013025401096704012182400541440004032001020000051080003744000062400000400000000");
  for (int fila = 1; fila <= kFilasCombinaciones; ++fila) {
    SCOPED_TRACE(fila);
    const std::string& texto = TablaCombinaciones[fila];
    // 87 is 10 leading characters plus 11 fields of 7 digits, one field for each code from 7 to
    // 17.
    ASSERT_EQ(texto.size(), 87u);
    ASSERT_EQ(texto.find_first_not_of("0123456789"), std::string::npos);
    // The first two digits step down by 4 across each group of six rows, and the third digit
    // counts the group: row 1 gives 52 and 0, row 7 gives 52 and 1, and row 18 gives 32 and 2.
    EXPECT_EQ(std::stoi(texto.substr(0, 2)), 52 - 4 * ((fila - 1) % 6));
    EXPECT_EQ(std::stoi(texto.substr(2, 1)), (fila - 1) / 6);
    long suma = 0;
    for (int codigo = 7; codigo <= 17; ++codigo) {
      // Code 7 reads characters 10 to 16, and code 17 reads 80 to 86, the last seven characters of
      // the row.
      suma += std::stol(texto.substr(static_cast<std::size_t>(7 * (codigo - 7) + 10), 7));
    }
    // Characters 3 to 9 hold the total that the eleven fields must add up to.
    EXPECT_EQ(suma, std::stol(texto.substr(3, 7)));
  }
  ReiniciaTablas();
}

// Hints as written, blanks and all, before the padding.
struct CasoSugerencia {
  // The hint number, from 0 to 50.
  int numero;
  const char* texto;
  // The help topic that the hint's link opens.
  int ayuda;
};

TEST(Sugerencias, TextosDe145CaracteresYSusTemas) {
  ReiniciaTablas();
  LlenaTablasFijas();
  // The stored texts are padded, so they are compared after Trim.
  const CasoSugerencia literales[] = {
      {0,
       "Si cierra esta ventana puede reactivarla  en  el selector 'Ventana de información'  de la "
       "opción Personalizar.",
       2149},
      {5,
       "Cuando  haya  finalizado  su apuesta puede pulsar el botónde la apostadora  'Finalizar "
       "apuesta'  para que  el juego continúe.",
       2500},
      {9,
       "Seleccione con el cursor las cartas a descartar  y  pulse 'Descartar  elegidas'   para "
       "finalizar.  Pulse  'Servido' si no va a descartar ninguna.",
       2400},
      {50,
       "Si duda sobre la  decisión a tomar, pulse el botón 'Tutor de juego'  y  el programa le "
       "aconsejará.",
       2170},
  };
  for (const CasoSugerencia& caso : literales) {
    EXPECT_EQ(plataforma::Trim(Sugerencias[caso.numero].Texto), caso.texto) << caso.numero;
    EXPECT_EQ(Sugerencias[caso.numero].Ayuda, caso.ayuda) << caso.numero;
  }
  // One topic for each hint from 0 to 50; a 0 marks a number with no hint, whose text must stay
  // empty.
  const int temas[51] = {2149, 3110, 2500, 2300, 2300, 2500, 2195, 3110, 3110, 2400, 2195,
                         0,    0,    0,    0,    3100, 0,    0,    0,    0,    2195, 2300,
                         3120, 2710, 3120, 3120, 0,    0,    0,    0,    2195, 2300, 2720,
                         3150, 2730, 2400, 2730, 0,    0,    0,    0,    0,    2720, 2720,
                         0,    0,    0,    0,    0,    2170, 2170};
  for (int numero = 0; numero <= 50; ++numero) {
    SCOPED_TRACE(numero);
    EXPECT_EQ(Sugerencias[numero].Ayuda, temas[numero]);
    if (temas[numero] == 0) {
      EXPECT_EQ(Sugerencias[numero].Texto, "");
    } else {
      // Every hint that exists is padded to the same length, kLargoSugerencia.
      EXPECT_EQ(plataforma::Len(Sugerencias[numero].Texto), kLargoSugerencia);
    }
  }
  ReiniciaTablas();
}

// Each test starts with the deck, the play and the tables reset and a table created, and blank
// images are saved under both deck image paths so a game start can load them.
class InicioDeJuego : public prueba::FicherosDeConfiguracion {
 protected:
  void SetUp() override {
    FicherosDeConfiguracion::SetUp();
    ReiniciaBaraja();
    ReiniciaJugada();
    ReiniciaTablas();
    CreaMesa();
    plataforma::Superficie(1313, 564).guarda(Ruta(kImagenBarajaFrancesa));
    plataforma::Superficie(1212, 564).guarda(Ruta(kImagenBarajaEspanola));
  }
  void TearDown() override {
    ReiniciaTablas();
    FicherosDeConfiguracion::TearDown();
  }
};

TEST_F(InicioDeJuego, LlenaLasTablasFijas) {
  CodigoJuego = kJuegoTute;
  NumJugadores = 4;
  SentidoJuego = 1;
  // One call fills the fixed tables and also prepares the deck for the game set in CodigoJuego.
  InicializaTablas();
  // Index 0 is unused; the partners pair seat 1 with seat 3 and seat 2 with seat 4.
  EXPECT_EQ(Companero, (Tabla<int, 5>{0, 3, 4, 1, 2}));
  EXPECT_EQ(Orientacion, (Tabla<int, 5>{1, 2, 3, 4, 1}));
  EXPECT_EQ(ValorFicha, (Tabla<int, 7>{0, 1, 2, 5, 10, 20, 50}));
  EXPECT_EQ(TextoMenuOpciones[4], "Ordenar cartas manualmente");
  EXPECT_EQ(TextoMenuOpciones[5], "Ordenar cartas automáticamente");
  EXPECT_EQ(NumeroEnLetra[1], "Una");
  EXPECT_EQ(NumeroEnLetra[7], "Siete");
  EXPECT_EQ(NumeroEnLetra[0], "");
  EXPECT_EQ(FlechaSubeX, 170);
  EXPECT_EQ(FlechaSubeY, 4);
  EXPECT_EQ(FlechaBajaX, 170);
  EXPECT_EQ(FlechaBajaY, 14);
  EXPECT_EQ(NombreJuego[kJuegoPoker], "Póker");
  EXPECT_EQ(NombreJuego[kJuegoSieteYMedia], "Siete y media");
  EXPECT_EQ(NombreJuego[kJuegoCinquillo], "Cinquillo");
  EXPECT_EQ(NombreJuego[2], "");
  EXPECT_EQ(TituloSelector[1], " Sistema de reparto  ");
  EXPECT_EQ(TituloSelector[9], " Ventana de información  ");
  EXPECT_EQ(TituloSelector[14], " Estado del jugador  ");
  EXPECT_EQ(TituloSelector[21], " Cartas del jugador  ");
  EXPECT_EQ(TituloSelector[28], " Control del juego  ");
  EXPECT_EQ(TituloSelector[31], " Carácter del jugador  ");
  EXPECT_EQ(TituloSelector[6], "");
  // This agrees with the row layout checked above: row 18 begins with 32 and group 2.
  EXPECT_EQ(TablaCombinaciones[18].substr(0, 3), "322");
  // The deck of the game is set up too.
  EXPECT_EQ(TotalCartas, 40);
  // Starting the game raised no message.
  EXPECT_TRUE(mensajes.empty());
}

TEST_F(InicioDeJuego, ElPasoSigueAlSentidoDelJuego) {
  CodigoJuego = kJuegoBrisca;
  NumJugadores = 4;
  // Direction 2 is tried before direction 1, so the second call must overwrite the step left by
  // the first.
  for (int sentido : {2, 1}) {
    SentidoJuego = sentido;
    InicializaTablas();
    int jugador = 1;
    JugadorSiguiente(jugador);
    // From seat 1 the next seat is 4 when the step is -1 and 2 when the step is +1.
    EXPECT_EQ(jugador, sentido == 2 ? 4 : 2);
    EXPECT_EQ(PasoSentido, sentido == 2 ? -1 : 1);
  }
}

TEST_F(InicioDeJuego, CadaInicioBorraLosIndicadoresDelJuegoAnterior) {
  CodigoJuego = kJuegoCinquillo;
  NumJugadores = 4;
  // Every flag is set and the double/insure button is shown beforehand, so each check below proves
  // that InicializaTablas clears it.
  EsperandoUsuario = ModoTutor = MensajeCentrado = true;
  AbrirPosible = DoblarPosible = SeguroPosible = ApuestasAnteJugador = true;
  mesa().Pic_BotDobSeg.muestra();
  InicializaTablas();
  EXPECT_FALSE(EsperandoUsuario);
  EXPECT_FALSE(ModoTutor);
  EXPECT_FALSE(MensajeCentrado);
  EXPECT_FALSE(AbrirPosible);
  EXPECT_FALSE(DoblarPosible);
  EXPECT_FALSE(SeguroPosible);
  EXPECT_FALSE(ApuestasAnteJugador);
  EXPECT_FALSE(mesa().Pic_BotDobSeg.visible());
}

}  // namespace
