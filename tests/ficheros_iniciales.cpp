// The settings and history files a program folder is shipped with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ficheros_prueba.h"
#include "shell/FicherosConfiguracion.h"
#include "shell/FicherosIniciales.h"
#include "state/Configuracion.h"
#include "state/Estado.h"

namespace {

using prueba::Blancos;
using prueba::Linea;

// Each code names one game's settings file and history file, built as "NPX" + code + "31" with
// .INI or .HIS.
const std::vector<std::string> kCodigos = {"01", "31", "51", "58", "65", "70"};

class FicherosIniciales : public prueba::FicherosDeConfiguracion {};

TEST_F(FicherosIniciales, SonLosValoresPorDefectoEscritosPorLosPropiosEscritores) {
  // The files go into the fresh work folder that SetUp points CarpetaTrabajo at, and the call must
  // succeed before anything is read back.
  ASSERT_TRUE(EscribeFicherosIniciales(CarpetaTrabajo));
  EXPECT_EQ(Lee("NPX31.INI"), Linea("01-1050" + Blancos(118)));
  for (const std::string& codigo : kCodigos) {
    // Each game's settings file must match the default header and counter lines byte for byte, and
    // its history file must exist and be empty.
    EXPECT_EQ(Lee("NPX" + codigo + "31.INI"), prueba::FicheroPorDefecto()) << codigo;
    EXPECT_TRUE(std::filesystem::exists(Ruta("NPX" + codigo + "31.HIS"))) << codigo;
    EXPECT_EQ(Lee("NPX" + codigo + "31.HIS"), "") << codigo;
  }
  // SetUp records, through DesviaMensajes, every message a writer shows, so an empty list means
  // none was shown.
  EXPECT_TRUE(mensajes.empty());
  // The state is left as a fresh start has it.
  EXPECT_EQ(CarpetaTrabajo, "");
  EXPECT_EQ(NumeroMano, 0);
}

TEST_F(FicherosIniciales, LosFicherosQueYaHaySeConservan) {
  // Files that already exist are written before the call and must come back untouched.
  Escribe("NPX0131.INI", "partida guardada");
  Escribe("NPX5831.HIS", "historia");
  ASSERT_TRUE(EscribeFicherosIniciales(CarpetaTrabajo));
  EXPECT_EQ(Lee("NPX0131.INI"), "partida guardada");
  EXPECT_EQ(Lee("NPX5831.HIS"), "historia");
  // A file missing beforehand is still created with the defaults.
  EXPECT_EQ(Lee("NPX3131.INI"), prueba::FicheroPorDefecto());
}

TEST_F(FicherosIniciales, LaCarpetaDelProgramaLosTieneYSeLeenSinAviso) {
  // A copy, so that the program folder is only looked at.
  const std::filesystem::path programa = NAIPERAS_CARPETA_PROGRAMA;
  std::vector<std::string> nombres = {"NPX31.INI"};
  for (const std::string& codigo : kCodigos) {
    nombres.push_back("NPX" + codigo + "31.INI");
    nombres.push_back("NPX" + codigo + "31.HIS");
  }
  for (const std::string& nombre : nombres) {
    ASSERT_TRUE(std::filesystem::is_regular_file(programa / nombre)) << nombre;
    // Copies land in the per-test folder, which TearDown removes.
    std::filesystem::copy_file(programa / nombre, carpeta / nombre);
  }
  LeeConfiguracionGeneral();
  for (int codigo : {kJuegoPoker, kJuegoBlackJack, kJuegoTute, kJuegoBrisca, kJuegoSieteYMedia,
                     kJuegoCinquillo}) {
    // LeeConfiguracionJuego reads the game chosen by CodigoJuego, so it is set before each read.
    CodigoJuego = codigo;
    LeeConfiguracionJuego();
  }
  EXPECT_TRUE(mensajes.empty());
}

}  // namespace
