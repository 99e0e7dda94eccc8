// The help pages beside the program: one page for every topic the program
// opens, each a UTF-8 page with a title, and an index that reaches them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kAyuda = std::filesystem::path(NAIPERAS_CARPETA_PROGRAMA) / "help";

// Topics opened by the windows, the hints of the information window and the
// help offer at the first start.
const int kTemas[] = {1020, 2121, 2141, 2149, 2162, 2163, 2164, 2165, 2166, 2167,
                      2170, 2177, 2178, 2179, 2180, 2181, 2182, 2187, 2195, 2300,
                      2400, 2500, 2710, 2720, 2730, 3100, 3110, 3120, 3150};

std::string Lee(const std::filesystem::path& ruta) {
  std::ifstream fichero(ruta, std::ios::binary);
  std::ostringstream texto;
  texto << fichero.rdbuf();
  return texto.str();
}

// Well-formed UTF-8 (the pages are in Spanish, with accents).
bool EsUtf8(const std::string& texto) {
  for (std::size_t i = 0; i < texto.size();) {
    const auto c = static_cast<unsigned char>(texto[i]);
    const int siguen = c < 0x80         ? 0
                       : (c >> 5) == 6  ? 1
                       : (c >> 4) == 14 ? 2
                       : (c >> 3) == 30 ? 3
                                        : -1;
    if (siguen < 0 || i + siguen >= texto.size() + (siguen == 0 ? 1 : 0)) return false;
    for (int k = 1; k <= siguen; ++k) {
      if ((static_cast<unsigned char>(texto[i + k]) >> 6) != 2) return false;
    }
    i += 1 + siguen;
  }
  return true;
}

std::set<std::string> Enlaces(const std::string& pagina) {
  std::set<std::string> enlaces;
  const std::string marca = "href=\"";
  for (auto i = pagina.find(marca); i != std::string::npos; i = pagina.find(marca, i + 1)) {
    const auto desde = i + marca.size();
    const auto hasta = pagina.find('"', desde);
    if (hasta == std::string::npos) break;
    enlaces.insert(pagina.substr(desde, hasta - desde));
  }
  return enlaces;
}

TEST(RecursosAyuda, CadaTemaTieneSuPaginaConTitulo) {
  for (int tema : kTemas) {
    const auto ruta = kAyuda / (std::to_string(tema) + ".html");
    ASSERT_TRUE(std::filesystem::exists(ruta)) << ruta;
    const std::string pagina = Lee(ruta);
    EXPECT_TRUE(EsUtf8(pagina)) << ruta;
    EXPECT_NE(pagina.find("<meta charset=\"utf-8\">"), std::string::npos) << ruta;
    const auto titulo = pagina.find("<title>");
    ASSERT_NE(titulo, std::string::npos) << ruta;
    EXPECT_GT(pagina.find("</title>"), titulo + 10) << ruta;
    EXPECT_NE(pagina.find("<h1>"), std::string::npos) << ruta;
    EXPECT_GT(pagina.size(), 600u) << ruta;
  }
}

TEST(RecursosAyuda, ElIndiceLlegaATodasLasPaginasYNingunEnlaceSePierde) {
  const std::string indice = Lee(kAyuda / "index.html");
  ASSERT_FALSE(indice.empty());
  EXPECT_TRUE(EsUtf8(indice));
  const std::set<std::string> enlaces = Enlaces(indice);
  for (int tema : kTemas) EXPECT_TRUE(enlaces.count(std::to_string(tema) + ".html")) << tema;
  for (const char* juego :
       {"Póker", "Black Jack", "Siete y media", "Tute", "Brisca", "Cinquillo"}) {
    EXPECT_NE(indice.find(juego), std::string::npos) << juego;
  }
  // Links between pages lead to pages that exist.
  for (const auto& entrada : std::filesystem::directory_iterator(kAyuda)) {
    for (const std::string& enlace : Enlaces(Lee(entrada.path()))) {
      EXPECT_TRUE(std::filesystem::exists(kAyuda / enlace)) << entrada.path() << " -> " << enlace;
    }
  }
}

}  // namespace
