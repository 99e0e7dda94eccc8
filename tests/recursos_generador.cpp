// The resource generator on a full disk: it names every file it could not
// write whole, leaves none of them cut short, and fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/ficheros_prueba.h"

namespace {

class GeneradorRecursos : public prueba::FicherosDeConfiguracion {};

TEST_F(GeneradorRecursos, UnDiscoLlenoNombraCadaFicheroQueNoCabeYNoDejaNingunoCortado) {
  constexpr int kLimite = 20 * 1024;  // the help pages fit; the decks and the splash do not
  const std::string orden = std::string("ASAN_OPTIONS=detect_leaks=0 ") + NAIPERAS_GENERADOR +
                            " --salida " + carpeta.string() + " 2>&1";
  std::string salida;
  int estado = 0;
  {
    prueba::DiscoLleno lleno(kLimite);
    FILE* tubo = popen(orden.c_str(), "r");
    ASSERT_NE(tubo, nullptr);
    char trozo[512];
    while (std::fgets(trozo, sizeof trozo, tubo)) salida += trozo;
    estado = pclose(tubo);
  }
  EXPECT_NE(estado, 0) << salida;

  for (const char* grande : {"programa/Baraja01.bmp", "programa/Baraja02.bmp",
                             "imagenes/BmpVario.png", "imagenes/Careta.jpg", "sonidos/20.wav"}) {
    EXPECT_NE(salida.find(std::string("no se pudo escribir ") + grande), std::string::npos)
        << grande << "\n"
        << salida;
  }
  int ficheros = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(carpeta)) {
    if (!f.is_regular_file()) continue;
    ++ficheros;
    const std::string nombre = std::filesystem::relative(f.path(), carpeta).string();
    EXPECT_LT(f.file_size(), static_cast<std::uintmax_t>(kLimite)) << nombre << " cortado";
    EXPECT_EQ(salida.find("no se pudo escribir " + nombre), std::string::npos)
        << nombre << " dado por no escrito, pero está";
  }
  // The small files were written all the same.
  EXPECT_GT(ficheros, 30);
}

}  // namespace
