// A file written whole replaces the old one only when every byte is on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ficheros_prueba.h"
#include "platform/Ficheros.h"

namespace {

class EscrituraAtomica : public prueba::FicherosDeConfiguracion {};

TEST_F(EscrituraAtomica, UnDiscoLlenoDejaElFicheroAnteriorEnteroYNingunResto) {
  const std::string ruta = Ruta("datos.txt");
  ASSERT_TRUE(plataforma::EscribeFichero(ruta, "contenido anterior"));
  {
    prueba::DiscoLleno lleno(8);
    EXPECT_FALSE(plataforma::EscribeFichero(ruta, std::string(300, 'x')));
  }
  EXPECT_EQ(Lee("datos.txt"), "contenido anterior");
  int ficheros = 0;
  for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(carpeta)) ++ficheros;
  EXPECT_EQ(ficheros, 1);
  // With room again the new contents go in whole.
  EXPECT_TRUE(plataforma::EscribeFichero(ruta, std::string(300, 'x')));
  EXPECT_EQ(Lee("datos.txt"), std::string(300, 'x'));
}

}  // namespace
