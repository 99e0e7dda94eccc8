// The include check of the layers, run on small trees of its own: each case
// is one file added to a tree that otherwise keeps to its layers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/CarpetaPrueba.h"

namespace {

// The exit code of the check run on `raiz`, its report kept in `salida`.
int EjecutaComprobacion(const std::filesystem::path& raiz, std::string& salida) {
  const std::filesystem::path informe = raiz / "informe.txt";
  const std::string orden = "sh '" NAIPERAS_CARPETA_FUENTES "/scripts/capas.sh' '" + raiz.string() +
                            "' > '" + informe.string() + "' 2>&1";
  const int estado = std::system(orden.c_str());
  salida = prueba::LeeBytes(informe);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

struct Caso {
  const char* fichero;  // added to the tree, relative to its root
  const char* texto;
  bool pasa;
};

TEST(Capas, LaComprobacionRechazaLoQueSubeOSeCruza) {
  const Caso casos[] = {
      {"table/Nuevo.cpp", "#include \"state/Estado.h\"\n#include \"platform/Texto.h\"\n", true},
      {"shell/Nuevo.cpp", "#include \"reports/Informe.h\"\n#include \"tricks/Tute.h\"\n", true},
      {"tricks/Nuevo.h", "#include \"tricks/Otro.h\"\n#include <vector>\n", true},
      {"platform/Nuevo.cpp", "#include <QWidget>\n", true},
      {"state/Nuevo.h", "// #include \"table/Mesa.h\" was here once\n", true},
      {"table/Nuevo.cpp", "#include \"shell/Partida.h\"\n", false},
      {"state/Nuevo.h", "#include \"table/Mesa.h\"\n", false},
      {"platform/Nuevo.h", "#include \"state/Estado.h\"\n", false},
      {"betting/Nuevo.cpp", "#include \"tricks/Tute.h\"\n", false},
      {"tricks/Nuevo.cpp", "  #  include \"betting/Poker.h\"\n", false},
      {"reports/Nuevo.cpp", "#include \"shell/Partida.h\"\n", false},
      {"table/Nuevo.cpp", "#include \"tests/MesaPrueba.h\"\n", false},
      {"shell/Nuevo.cpp", "#include <QString>\n", false},
      {"state/Nuevo.h", "#include <QtCore/QObject>\n", false},
  };
  const std::filesystem::path base = prueba::CarpetaNuevaDePrueba();
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fichero) + ": " + c.texto);
    // A tree that keeps to its layers, with the case's file added.
    const std::filesystem::path raiz = base / std::to_string(++n);
    for (const char* carpeta : {"platform", "state", "table", "betting", "tricks", "shell"}) {
      std::filesystem::create_directories(raiz / carpeta);
    }
    prueba::EscribeBytes(raiz / "state/Estado.h", "#include \"platform/Texto.h\"\n");
    prueba::EscribeBytes(raiz / "shell/Partida.cpp",
                         "#include \"betting/Poker.h\"\n#include \"state/Estado.h\"\n");
    std::filesystem::create_directories((raiz / c.fichero).parent_path());
    prueba::EscribeBytes(raiz / c.fichero, c.texto);

    std::string salida;
    const int codigo = EjecutaComprobacion(raiz, salida);
    if (c.pasa) {
      EXPECT_EQ(codigo, 0) << salida;
      EXPECT_EQ(salida, "");
    } else {
      EXPECT_EQ(codigo, 1) << salida;
      // The report names the file that breaks the layering.
      EXPECT_NE(salida.find(c.fichero), std::string::npos) << salida;
    }
  }
  std::filesystem::remove_all(base);
}

}  // namespace
