// The deck and rule set-up of every game, the reading of the draw outcomes and
// the loading of the deck picture from the work folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Ficheros.h"
#include "platform/Superficie.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Tablas.h"
#include "table/Cartas.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/PreparaJuego.h"
#include "tests/ficheros_prueba.h"

namespace {

class BarajaConfiguracion : public prueba::FicherosDeConfiguracion {
 protected:
  void SetUp() override {
    FicherosDeConfiguracion::SetUp();
    ReiniciaBaraja();
    ReiniciaJugada();
    LlenaTablasFijas();
  }
  void TearDown() override {
    ReiniciaTablas();
    FicherosDeConfiguracion::TearDown();
  }

  static void Configura(int juego, int jugadores, int cartasEnBaraja = 1, int comodines = 1) {
    CodigoJuego = juego;
    NumJugadores = jugadores;
    CartasEnBaraja = cartasEnBaraja;
    ComodinesEnJuego = comodines;
    ConfiguraBaraja();
  }

  // The numbers in play as text: A, 2..9, T 10, J 11, Q 12, K 13 (the Sota is T).
  static std::string NumerosEnJuego() {
    const std::string nombres = "?A23456789TJQK";
    std::string texto;
    for (int numero = 1; numero <= 13; ++numero) {
      if (NumeroEnBaraja[numero]) texto += nombres[static_cast<std::size_t>(numero)];
    }
    return texto;
  }
};

struct CasoBaraja {
  const char* nombre;
  int juego;
  int jugadores;
  int cartasEnBaraja;
  int comodines;  // ComodinesEnJuego
  int tipo;
  int barajas;
  const char* numeros;
  int numerosBaraja;
  int sinComodin;
  int numComodines;
  int reparto;
  int porVuelta;
  int maxMano;
};

TEST_F(BarajaConfiguracion, BarajaYRepartoDeCadaJuego) {
  const CasoBaraja casos[] = {
      {"Póker completa", kJuegoPoker, 4, 1, 1, 2, 1, "A23456789TJQK", 13, 52, 0, 5, 1, 5},
      {"Póker desde el 4", kJuegoPoker, 4, 3, 2, 2, 1, "A456789TJQK", 11, 44, 1, 5, 1, 5},
      {"Póker desde el 5", kJuegoPoker, 4, 4, 3, 2, 1, "A56789TJQK", 10, 40, 2, 5, 1, 5},
      {"Póker desde el 7", kJuegoPoker, 3, 6, 1, 2, 1, "A789TJQK", 8, 32, 0, 5, 1, 5},
      {"Black Jack", kJuegoBlackJack, 4, 5, 3, 2, 6, "A23456789TJQK", 13, 312, 0, 2, 1, 11},
      {"Siete y media", kJuegoSieteYMedia, 4, 1, 1, 1, 1, "A234567TJQ", 10, 40, 0, 1, 1, 14},
      {"Tute de 2", kJuegoTute, 2, 1, 1, 1, 1, "A234567TJQ", 10, 40, 0, 6, 3, 6},
      {"Tute de 3", kJuegoTute, 3, 1, 1, 1, 1, "A34567TJQ", 9, 36, 0, 12, 3, 12},
      {"Tute de 4", kJuegoTute, 4, 1, 1, 1, 1, "A234567TJQ", 10, 40, 0, 10, 5, 10},
      {"Brisca de 3", kJuegoBrisca, 3, 1, 1, 1, 1, "A34567TJQ", 9, 36, 0, 3, 1, 3},
      {"Brisca de 4", kJuegoBrisca, 4, 1, 1, 1, 1, "A234567TJQ", 10, 40, 0, 3, 1, 3},
      {"Cinquillo", kJuegoCinquillo, 4, 1, 1, 1, 1, "A234567TJQ", 10, 40, 0, 10, 5, 10},
  };
  for (const CasoBaraja& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Configura(caso.juego, caso.jugadores, caso.cartasEnBaraja, caso.comodines);
    EXPECT_EQ(TipoBaraja, caso.tipo);
    EXPECT_EQ(NumBarajas, caso.barajas);
    EXPECT_EQ(NumerosEnJuego(), caso.numeros);
    EXPECT_EQ(NumerosBaraja, caso.numerosBaraja);
    EXPECT_EQ(CartasSinComodin, caso.sinComodin);
    EXPECT_EQ(NumComodines, caso.numComodines);
    EXPECT_EQ(TotalCartas, caso.sinComodin + caso.numComodines);
    EXPECT_EQ(CartasReparto, caso.reparto);
    EXPECT_EQ(CartasPorVuelta, caso.porVuelta);
    EXPECT_EQ(MaxCartasMano, caso.maxMano);
    EXPECT_EQ(CartasImagen, caso.tipo == 2 ? 52 : 48);
    EXPECT_EQ(NumerosImagen, CartasImagen / 4);
    EXPECT_EQ(AltoMiniCarta, caso.tipo == 2 ? 38 : 46);
  }
}

TEST_F(BarajaConfiguracion, CodigosYCombinacionesDePoker) {
  Configura(kJuegoPoker, 4, 4, 3);  // from the 5, two jokers
  EXPECT_EQ(TotalCartas, 42);
  EXPECT_EQ(JugTrio, 11);
  EXPECT_EQ(JugFiguras, 10);
  EXPECT_EQ(JugColor, 14);
  EXPECT_EQ(JugFull, 13);
  EXPECT_EQ(NombreJugada[10], "Figuras     ");
  EXPECT_EQ(NombreJugada[11], "Trio        ");
  EXPECT_EQ(NombreJugada[13], "Full        ");
  EXPECT_EQ(NombreJugada[14], "Color       ");
  EXPECT_EQ(TablaCombinaciones[16].substr(0, 3), "402");
  EXPECT_EQ(TotalCombinaciones, 850668);
  const Tabla<std::int32_t, 18> fila16 = {
      0, 0, 0, 0, 0, 0, 0, 249900, 419208, 50112, 3504, 94320, 21756, 5400, 2908, 3280, 260, 20};
  EXPECT_EQ(CombinacionesJugada, fila16);

  Configura(kJuegoPoker, 4, 3, 1);  // from the 4: no exchange
  EXPECT_EQ(TotalCartas, 44);
  EXPECT_EQ(JugTrio, 10);
  EXPECT_EQ(JugFiguras, 11);
  EXPECT_EQ(JugColor, 13);
  EXPECT_EQ(JugFull, 14);
  EXPECT_EQ(NombreJugada[10], "Trio");
  EXPECT_EQ(TotalCombinaciones, 1086008);
  EXPECT_EQ(CombinacionesJugada[JugCartaMayor], 463080);
  for (int posicion = 1; posicion <= 13; ++posicion) {
    EXPECT_EQ(JerarquiaNumero[posicion], posicion == 13 ? 1 : posicion + 1);
  }
  EXPECT_FALSE(ApuestasAnteJugador);
  EXPECT_EQ(NumeroCambio, 0);
}

TEST_F(BarajaConfiguracion, ValoresFuerzasYReglasQueCadaJuegoFija) {
  CartasEnBaraja = 4;
  LeyApertura = 7;
  CambioCuatroPosible = true;
  Configura(kJuegoBlackJack, 4, 4);
  EXPECT_EQ(CartasEnBaraja, 1);
  EXPECT_EQ(LeyApertura, 14);
  EXPECT_FALSE(CambioCuatroPosible);
  EXPECT_TRUE(ApuestasAnteJugador);
  EXPECT_EQ(ValorCarta[1], 1);
  EXPECT_EQ(ValorCarta[9], 9);
  EXPECT_EQ(ValorCarta[13], 10);

  // To Tute: only the numbers in play change their values.
  Configura(kJuegoTute, 4);
  EXPECT_EQ(ValorCarta[10], 2);
  EXPECT_EQ(ValorCarta[11], 3);
  EXPECT_EQ(ValorCarta[12], 4);
  EXPECT_EQ(ValorCarta[1], 11);
  EXPECT_EQ(ValorCarta[3], 10);
  EXPECT_EQ(ValorCarta[7], 0);
  EXPECT_EQ(ValorCarta[8], 8);
  EXPECT_EQ(ValorCarta[9], 9);
  EXPECT_EQ(ValorCarta[13], 10);
  const int fuerzas[13] = {10, 1, 9, 2, 3, 4, 5, 0, 0, 6, 7, 8, 0};
  for (int numero : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}) {
    EXPECT_EQ(JerarquiaNumero[numero], fuerzas[numero - 1]) << numero;
  }

  CartasEnBaraja = 3;
  LeyApertura = 9;
  Configura(kJuegoSieteYMedia, 4, 3);
  EXPECT_EQ(CartasEnBaraja, 1);
  EXPECT_EQ(LeyApertura, 14);
  EXPECT_DOUBLE_EQ(ValorCarta[10], 0.5);
  EXPECT_DOUBLE_EQ(ValorCarta[7], 7);
  EXPECT_TRUE(ApuestasAnteJugador);
}

TEST_F(BarajaConfiguracion, NombresDeLosNumeros) {
  Configura(kJuegoPoker, 4);
  EXPECT_EQ(NombreNumero[1], "As");
  EXPECT_EQ(NombreNumero[11], "Jota");
  EXPECT_EQ(NombreNumero[14], "As");
  EXPECT_EQ(NombreNumeroPlural[10], "Dieces");
  EXPECT_EQ(NombreNumeroPlural[14], "Ases");
  Configura(kJuegoBrisca, 4);
  EXPECT_EQ(NombreNumero[10], "Sota");
  EXPECT_EQ(NombreNumero[11], "Caballo");
  EXPECT_EQ(NombreNumero[12], "Rey");
  EXPECT_EQ(NombreNumeroPlural[11], "Caballos");
  // What the Spanish deck does not name keeps the French names.
  EXPECT_EQ(NombreNumero[13], "Rey");
  EXPECT_EQ(NombreNumero[14], "As");
}

TEST_F(BarajaConfiguracion, ReglasFueraDeRangoDanUnaBarajaQueExiste) {
  Configura(kJuegoPoker, 4, 9, 7);
  EXPECT_EQ(CartasSinComodin, 32);
  EXPECT_EQ(NumComodines, 2);
  EXPECT_EQ(TotalCombinaciones, 278256);
  Configura(kJuegoPoker, 4, 0, 0);
  EXPECT_EQ(CartasSinComodin, 52);
  EXPECT_EQ(NumComodines, 0);
  EXPECT_EQ(TotalCombinaciones, 2598960);
}

// A record of the draw-outcome file: deck, code, sub-case, total and the
// count of code 7 (the other counts 0).
std::string Registro(const char* baraja, int codigo, int subcaso, int total) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%s%02d%d%07d%07d", baraja, codigo, subcaso, total, total);
  return texto + std::string(70, '0') + "\r\n";
}

TEST_F(BarajaConfiguracion, FrecuenciasDeLaBarajaEnUsoEnElOrdenDelFichero) {
  ASSERT_TRUE(plataforma::EscribeFichero(plataforma::Ruta(CarpetaTrabajo, kFicheroFrecuencias),
                                         Registro("520", 7, 1, 100) + Registro("521", 7, 1, 200) +
                                             Registro("520", 8, 2, 300) +
                                             Registro("400", 9, 1, 400)));
  Configura(kJuegoPoker, 4, 1, 1);
  EXPECT_EQ(FrecuenciasDescarte[1].Jugada, 7);
  EXPECT_EQ(FrecuenciasDescarte[1].Total, 100);
  EXPECT_EQ(FrecuenciasDescarte[1].Casos[7], 100);
  EXPECT_EQ(FrecuenciasDescarte[2].Jugada, 8);
  EXPECT_EQ(FrecuenciasDescarte[2].Subcaso, 2);
  EXPECT_EQ(FrecuenciasDescarte[2].Total, 300);
  EXPECT_EQ(FrecuenciasDescarte[3].Total, 0);

  // Another deck with fewer records leaves nothing of the first one.
  Configura(kJuegoPoker, 4, 1, 2);
  EXPECT_EQ(FrecuenciasDescarte[1].Total, 200);
  EXPECT_EQ(FrecuenciasDescarte[2].Total, 0);

  // A missing file leaves the table empty, silently.
  plataforma::BorraFichero(plataforma::Ruta(CarpetaTrabajo, kFicheroFrecuencias));
  Configura(kJuegoPoker, 4, 1, 1);
  EXPECT_EQ(FrecuenciasDescarte[1].Total, 0);
  EXPECT_TRUE(mensajes.empty());
}

TEST_F(BarajaConfiguracion, UnFicheroDeFrecuenciasDanadoSeAvisaYSeLeeLoLegible) {
  std::string danado = Registro("520", 7, 1, 100);
  danado += "52x" + Registro("520", 8, 1, 5).substr(3);
  danado += Registro("520", 9, 1, 7);
  danado += "5201";  // cut short
  ASSERT_TRUE(
      plataforma::EscribeFichero(plataforma::Ruta(CarpetaTrabajo, kFicheroFrecuencias), danado));
  Configura(kJuegoPoker, 4, 1, 1);
  EXPECT_EQ(FrecuenciasDescarte[1].Total, 100);
  EXPECT_EQ(FrecuenciasDescarte[2].Jugada, 9);
  EXPECT_EQ(FrecuenciasDescarte[3].Total, 0);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_NE(mensajes[0].texto.find(kFicheroFrecuencias), std::string::npos);
  EXPECT_EQ(mensajes[0].botones, kBotonesSalir);
}

class ImagenBaraja : public BarajaConfiguracion {
 protected:
  void SetUp() override {
    BarajaConfiguracion::SetUp();
    CreaMesa();
    mesa().Pic_Baraja[1] = plataforma::Superficie(7, 7, plataforma::kBlanco);
  }
  void GuardaImagen(const char* nombre, int ancho, int alto) {
    plataforma::Superficie imagen(ancho, alto, plataforma::RGB(10, 20, 30));
    ASSERT_TRUE(imagen.guarda(plataforma::Ruta(CarpetaTrabajo, nombre)));
  }
};

TEST_F(ImagenBaraja, CargaLaImagenDeLaBarajaDelJuego) {
  GuardaImagen(kImagenBarajaFrancesa, 1313, 564);
  GuardaImagen(kImagenBarajaEspanola, 1212, 564);
  Configura(kJuegoPoker, 4);
  EXPECT_EQ(mesa().Pic_Baraja[1].ancho(), 1313);
  EXPECT_EQ(mesa().Pic_Baraja[1].alto(), 564);
  EXPECT_EQ(mesa().Pic_Baraja[1].pixel(5, 5), plataforma::RGB(10, 20, 30));
  Configura(kJuegoTute, 4);
  EXPECT_EQ(mesa().Pic_Baraja[1].ancho(), 1212);
  EXPECT_TRUE(mensajes.empty());
}

// A picture that is missing, not a picture, cut short (a BMP, or a JPEG in
// the .bmp file) or of the wrong size is told in a message that names the
// file but not its folder and fits its box; the cards are then dealt with
// plain faces that tell them apart, never black ones nor those of the other
// deck.
TEST_F(ImagenBaraja, UnaImagenQueNoSePuedeUsarSeAvisaYLasCartasSeVenConSuNombre) {
  const std::string buena = [this] {
    GuardaImagen(kImagenBarajaEspanola, 1212, 564);
    return Lee(kImagenBarajaEspanola);
  }();
  // A JPEG of the French deck's size, striped so that its compressed pixels
  // run through the whole file, cut in half: the decoder gives a whole
  // picture with the lower half made up.
  const std::string jpegCortado = [this] {
    plataforma::Superficie imagen(1313, 564, plataforma::kBlanco);
    for (int x = 0; x < 1313; x += 10) imagen.caja(x, 0, x + 4, 563, plataforma::RGB(x, 40, 200));
    EXPECT_TRUE(imagen.guarda(Ruta("Baraja.jpg")));
    const std::string entera = Lee("Baraja.jpg");
    return entera.substr(0, entera.size() / 2);
  }();
  struct Caso {
    const char* nombre;
    int juego;
    int ancho;  // 0: no picture of that size, the bytes below instead
    int alto;
    std::string bytes;  // the file; none when empty
    int reparto;        // cards dealt to a seat, set up all the same
  };
  const Caso casos[] = {
      {"falta la francesa", kJuegoBlackJack, 0, 0, "", 2},
      {"francesa pequeña", kJuegoPoker, 1212, 564, "", 5},
      {"española alta", kJuegoCinquillo, 1212, 600, "", 10},
      {"española cortada por la mitad", kJuegoTute, 0, 0, buena.substr(0, buena.size() / 2), 10},
      {"española sin su último byte", kJuegoBrisca, 0, 0, buena.substr(0, buena.size() - 1), 3},
      {"española que no es una imagen", kJuegoTute, 0, 0, "BM no es una imagen", 10},
      {"francesa JPEG cortada por la mitad", kJuegoPoker, 0, 0, jpegCortado, 5},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const bool francesa = caso.juego == kJuegoPoker || caso.juego == kJuegoBlackJack;
    const char* fichero = francesa ? kImagenBarajaFrancesa : kImagenBarajaEspanola;
    // The other deck's picture stands in the table window, as after a game of it.
    mesa().Pic_Baraja[1] = plataforma::Superficie(francesa ? 1212 : 1313, 564, plataforma::kBlanco);
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    if (caso.ancho > 0) GuardaImagen(fichero, caso.ancho, caso.alto);
    if (!caso.bytes.empty()) Escribe(fichero, caso.bytes);
    mensajes.clear();
    Configura(caso.juego, 4);
    ASSERT_EQ(mensajes.size(), 1u);
    const std::string& texto = mensajes[0].texto;
    EXPECT_NE(texto.find(fichero), std::string::npos) << texto;
    EXPECT_EQ(texto.find(carpeta.string()), std::string::npos) << texto;
    EXPECT_LE(LineasDeMensaje(texto), mensajes[0].lineas) << texto;
    EXPECT_EQ(mensajes[0].botones, kBotonesSalir);
    if (caso.ancho > 0) {
      const std::string medidas = std::to_string(caso.ancho) + " x " + std::to_string(caso.alto);
      EXPECT_NE(texto.find(medidas), std::string::npos) << texto;
    }
    // The rest of the set-up is done all the same.
    EXPECT_EQ(TipoBaraja, francesa ? 2 : 1);
    EXPECT_EQ(CartasReparto, caso.reparto);

    // The deck's own cells, each card drawn on the table as the deal draws it.
    ASSERT_EQ(mesa().Pic_Baraja[1].ancho(), (francesa ? 13 : 12) * kAnchoCarta);
    ASSERT_EQ(mesa().Pic_Baraja[1].alto(), 4 * kAltoCarta);
    std::vector<std::vector<plataforma::Color>> esquinas;
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= NumerosImagen; ++numero) {
        plataforma::Superficie mesaVerde(kAnchoCarta, kAltoCarta, kVerdeMesa);
        DibujaCarta(mesaVerde, 0, 0, 1, palo, numero, 2, 0);
        int negros = 0;
        for (plataforma::Color c : mesaVerde.pixeles()) negros += c == plataforma::kNegro;
        EXPECT_LT(negros, kAnchoCarta * kAltoCarta / 20) << palo << " " << numero;
        EXPECT_EQ(mesaVerde.pixel(kAnchoCarta / 2, 20), plataforma::kBlanco);
        EXPECT_EQ(mesaVerde.pixel(0, 0), kVerdeMesa);  // the table round the corner
        // The strip of the index corner that a spread hand and the manual
        // deal's miniatures show.
        std::vector<plataforma::Color> esquina;
        for (int y = 5; y < 5 + AltoMiniCarta - 2; ++y) {
          for (int x = 4; x < 16; ++x) esquina.push_back(mesaVerde.pixel(x, y));
        }
        EXPECT_EQ(std::count(esquinas.begin(), esquinas.end(), esquina), 0)
            << palo << " " << numero;
        esquinas.push_back(esquina);
      }
    }
  }
}

}  // namespace
