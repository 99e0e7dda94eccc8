// The general settings file NPX31.INI: its bytes, reading it back, and what
// happens to a missing, damaged or unwritable one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ficheros_prueba.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Estado.h"

namespace {

using prueba::Blancos;
using prueba::Linea;

// Title shared by every load warning in these tests; the missing-file and damaged-file cases both
// compare against it.
const std::string kTitulo = "Error en la carga de datos iniciales";
// The whole text is compared character for character, double spaces included, so any change to the
// message must be copied here exactly.
const std::string kFaltaGeneral =
    "No se encuentra el fichero de inicialización NPX31.INI. Se ha  procedido  a  crearlo "
    "automáticamente  con  los  valores establecidos por defecto.";

// The line the file holds for these settings.
std::string LineaGeneral(int codigo, bool sonido, int velocidad) {
  // Rebuilds the seven field columns: a two-digit code, "-1" or "0 " for sound, and a three-digit
  // speed. For example, (58, false, 7) gives "580 007". The 16-byte buffer holds those seven
  // characters with room to spare.
  char campos[16];
  std::snprintf(campos, sizeof campos, "%02d%s%03d", codigo, sonido ? "-1" : "0 ", velocidad);
  // The 118 blanks after the seven fields make the 125 columns that the writing test also expects.
  return Linea(campos + Blancos(118));
}

// Pon sets the three globals the general file holds and EsperaValores checks them. The base
// fixture supplies the folder, the file helpers and the captured messages.
class FicheroGeneral : public prueba::FicherosDeConfiguracion {
 protected:
  void Pon(int codigo, bool sonido, int velocidad) {
    CodigoJuego = codigo;
    Sonido = sonido;
    VelocidadJuego = velocidad;
  }
  void EsperaValores(int codigo, bool sonido, int velocidad) {
    EXPECT_EQ(CodigoJuego, codigo);
    EXPECT_EQ(Sonido, sonido);
    EXPECT_EQ(VelocidadJuego, velocidad);
  }
};

TEST_F(FicheroGeneral, SeEscribeByteAByteYSeLeeIgual) {
  struct Caso {
    int codigo;
    bool sonido;
    int velocidad;
    std::string campos;  // columns 1-7
  };
  // Codes with one and two significant digits, and speeds of 0, 7, 99 and 100, show the zero
  // padding of each field.
  const Caso casos[] = {
      {1, true, 50, "01-1050"},  {31, false, 100, "310 100"}, {51, true, 0, "51-1000"},
      {58, false, 7, "580 007"}, {65, true, 99, "65-1099"},   {70, false, 50, "700 050"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos);
    Pon(c.codigo, c.sonido, c.velocidad);
    ASSERT_TRUE(GrabaConfiguracionGeneral());
    EXPECT_EQ(Lee("NPX31.INI"), Linea(c.campos + Blancos(118)));
    // Every field is set to a value no case expects, so a read that left memory alone would fail
    // here rather than pass.
    Pon(0, !c.sonido, -1);
    LeeConfiguracionGeneral();
    EsperaValores(c.codigo, c.sonido, c.velocidad);
    EXPECT_EQ(ErrorFichero, 0);
  }
  EXPECT_TRUE(mensajes.empty());
}

TEST_F(FicheroGeneral, UnFicheroLegibleNoSeReescribeAunqueSusValoresSeCorrijan) {
  struct Caso {
    std::string campos;
    int codigo;
    bool sonido;
    int velocidad;
  };
  // Memory is corrected while the file is kept. "990 200" becomes game 1 and speed 50, and "58
  // 5-01" reads " 5" as sound on and the negative speed as 50.
  const Caso casos[] = {
      {"31-1100", 31, true, 100},
      {"990 200", 1, false, 50},  // an unknown game and a speed too high
      {"02-1050", 1, true, 50},
      {"58 5-01", 58, true, 50},  // any number but 0 is sound on; a negative speed
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos);
    // Columns beyond the fields show whether the file was written again.
    const std::string bytes = Linea(c.campos + " notas" + Blancos(112));
    Escribe("NPX31.INI", bytes);
    // These starting values differ from every expected result in at least the sound field, so each
    // case checks that the read really set it.
    Pon(65, !c.sonido, 10);
    LeeConfiguracionGeneral();
    EsperaValores(c.codigo, c.sonido, c.velocidad);
    EXPECT_EQ(ErrorFichero, 0);
    EXPECT_EQ(Lee("NPX31.INI"), bytes);
  }
  EXPECT_TRUE(mensajes.empty());
}

TEST_F(FicheroGeneral, SinFicheroSeAvisaUnaVezYSeCreaConLosValoresDeArranque) {
  struct Caso {
    int codigo;
    bool sonido;
    std::string campos;
  };
  // Whatever the settings held before the call, after validation, is written.
  const Caso casos[] = {{0, false, "010 050"}, {1, true, "01-1050"}, {70, true, "70-1050"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos);
    // Each case starts with the file gone and the message list empty, so exactly one warning per
    // read can be counted.
    std::filesystem::remove(Ruta("NPX31.INI"));
    mensajes.clear();
    Pon(c.codigo, c.sonido, 50);
    LeeConfiguracionGeneral();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].titulo, kTitulo);
    EXPECT_EQ(mensajes[0].texto, kFaltaGeneral);
    EXPECT_EQ(mensajes[0].lineas, 3);
    EXPECT_EQ(mensajes[0].botones, kBotonesSalir);
    EXPECT_EQ(ErrorFichero, kErrorFicheroNoEncontrado);
    EXPECT_EQ(Lee("NPX31.INI"), Linea(c.campos + Blancos(118)));
  }
}

TEST_F(FicheroGeneral, UnFicheroDanadoAvisaPorCadaCampoConservaLoLeidoYSeRepara) {
  struct Caso {
    std::string nombre;
    std::string bytes;
    std::vector<std::string> avisos;
    int codigo;
    bool sonido;
    int velocidad;
  };
  // Before each read: Brisca, sound on, speed 30.
  const std::vector<Caso> casos = {
      {"empty", "", {"IDC ERROR 62", "IDC ERROR 13", "IDC ERROR 13", "IDC ERROR 13"}, 58, true, 30},
      {"blank line", "\r\n", {"IDC ERROR 13", "IDC ERROR 13", "IDC ERROR 13"}, 58, true, 30},
      {"letters in the game", Linea("3x0 100"), {"IDC ERROR 13"}, 58, false, 100},
      {"letters in the sound", Linea("31ab100"), {"IDC ERROR 13"}, 31, true, 100},
      {"letters in the speed", Linea("31-1a00"), {"IDC ERROR 13"}, 31, true, 30},
      {"cut short", Linea("31-1"), {"IDC ERROR 13"}, 31, true, 30},
      {"no quotes", "70-1080\r\n", {}, 70, true, 80},  // still readable
      {"no quotes, bad",
       "garbage\x01\xff",
       {"IDC ERROR 13", "IDC ERROR 13", "IDC ERROR 13"},
       58,
       true,
       30},
  };
  // A field that fails keeps the value it had before the read, and the other fields are still
  // read. In "letters in the game" the code stays 58, while sound off and speed 100 come from the
  // file.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Escribe("NPX31.INI", c.bytes);
    mensajes.clear();
    Pon(kJuegoBrisca, true, 30);
    LeeConfiguracionGeneral();
    // The warnings are compared as an ordered list, so both their number and their order matter.
    EXPECT_EQ(Textos(), c.avisos);
    for (const auto& m : mensajes) EXPECT_EQ(m.titulo, kTitulo);
    EsperaValores(c.codigo, c.sonido, c.velocidad);
    // After any error the file is written anew with what was read.
    const std::string esperado =
        c.avisos.empty() ? c.bytes : LineaGeneral(c.codigo, c.sonido, c.velocidad);
    EXPECT_EQ(Lee("NPX31.INI"), esperado);
  }
}

TEST_F(FicheroGeneral, UnFicheroQueNoSePuedeLeerNiEscribirNoRompeNada) {
  // A folder where the file should be: it cannot be read, nor written over.
  std::filesystem::create_directories(carpeta / "NPX31.INI");
  Pon(31, true, 70);
  LeeConfiguracionGeneral();
  // Reading fails first and then the repair write fails, giving one warning each. The values set
  // before the read survive both.
  EXPECT_EQ(Textos(), (std::vector<std::string>{"IDC ERROR 70", "IDC ERROR 75"}));
  EsperaValores(31, true, 70);
  EXPECT_EQ(ErrorFichero, kErrorAccesoFichero);
  EXPECT_TRUE(std::filesystem::is_directory(carpeta / "NPX31.INI"));
}

TEST_F(FicheroGeneral, UnaEscrituraFallidaAvisaYDejaElFicheroAnterior) {
  Pon(31, true, 70);
  ASSERT_TRUE(GrabaConfiguracionGeneral());
  const std::string anterior = Lee("NPX31.INI");
  Pon(58, false, 20);
  {
    // The object lives only inside this block, so the read-back below runs without it.
    prueba::DiscoLleno lleno(10);
    EXPECT_FALSE(GrabaConfiguracionGeneral());
  }
  EXPECT_EQ(Lee("NPX31.INI"), anterior);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0].titulo, "Error en la grabación de datos");
  EXPECT_NE(mensajes[0].texto.find("NPX31.INI"), std::string::npos);
  // Nothing but the file is left in the folder.
  int ficheros = 0;
  // Only the entries are counted, which is why the loop variable is unused. A count of 1 means no
  // temporary or partial file was left beside NPX31.INI.
  for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(carpeta)) ++ficheros;
  EXPECT_EQ(ficheros, 1);
}

TEST_F(FicheroGeneral, SinCarpetaDeTrabajoSeAvisaYSeSigue) {
  CarpetaTrabajo = (carpeta / "no" / "existe").string();
  Pon(51, true, 50);
  LeeConfiguracionGeneral();
  // The missing-file text comes first, and then the failed creation is reported. The values in
  // memory are kept unchanged.
  EXPECT_EQ(Textos(), (std::vector<std::string>{kFaltaGeneral, "IDC ERROR 75"}));
  EsperaValores(51, true, 50);
}

}  // namespace
