// Start-up: the work folder, the screen check and the splash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Ficheros.h"
#include "platform/Pantalla.h"
#include "platform/Reloj.h"
#include "platform/Superficie.h"
#include "shell/Arranque.h"
#include "state/Configuracion.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- work folder

// Contents of every file of a folder, by name.
std::map<std::string, std::string> Contenido(const fs::path& carpeta) {
  std::map<std::string, std::string> contenido;
  std::error_code error;
  for (const auto& entrada : fs::directory_iterator(carpeta, error)) {
    const std::string nombre = entrada.path().filename().string();
    if (entrada.is_directory()) {
      contenido[nombre] = "<carpeta>";
      continue;
    }
    std::ifstream fichero(entrada.path(), std::ios::binary);
    contenido[nombre] = std::string(std::istreambuf_iterator<char>(fichero), {});
  }
  return contenido;
}

void Escribe(const fs::path& ruta, const std::string& texto) {
  std::ofstream(ruta, std::ios::binary) << texto;
}

std::string Lee(const fs::path& ruta) {
  std::ifstream fichero(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(fichero), {});
}

bool EsRoot() {
  return geteuid() == 0;
}

// Ways a program folder cannot take the probe file. As root a read-only
// folder can still be written, so a folder standing where the probe file
// would go is the way that holds for everyone.
enum class Bloqueo { SoloLectura, CarpetaEnLugarDelFichero };

class CarpetaTrabajoPrueba : public testing::Test {
 protected:
  void SetUp() override {
    char plantilla[] = "/tmp/naiperas-arranque-XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    raiz_ = plantilla;
    programa_ = raiz_ / "programa";
    usuario_ = raiz_ / "usuario";
    fs::create_directories(programa_);
    for (std::string_view nombre : kFicherosDatos) {
      Escribe(programa_ / nombre, "original de " + std::string(nombre));
    }
    plataforma::PonCarpetaProgramaDePrueba(programa_.string());
    plataforma::PonCarpetaDatosUsuarioDePrueba(usuario_.string());
    ReiniciaConfiguracion();
  }

  void TearDown() override {
    plataforma::PonCarpetaProgramaDePrueba("");
    plataforma::PonCarpetaDatosUsuarioDePrueba("");
    std::error_code error;
    for (const auto& entrada : fs::recursive_directory_iterator(raiz_, error)) {
      fs::permissions(entrada.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::permissions(raiz_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(raiz_, error);
  }

  void Bloquea(Bloqueo bloqueo) {
    if (bloqueo == Bloqueo::SoloLectura) {
      fs::permissions(programa_, fs::perms(0555));
    } else {
      fs::create_directory(programa_ / kFicheroPrueba);
    }
  }

  fs::path raiz_;
  fs::path programa_;
  fs::path usuario_;
};

std::string Nombre(Bloqueo bloqueo) {
  return bloqueo == Bloqueo::SoloLectura ? "carpeta de solo lectura"
                                         : "una carpeta ocupa el nombre del fichero de prueba";
}

TEST_F(CarpetaTrabajoPrueba, CarpetaDelProgramaEscribible) {
  const auto antes = Contenido(programa_);
  PreparaCarpetaTrabajo();
  EXPECT_EQ(CarpetaTrabajo, programa_.string());
  // Nothing copied, nothing left behind: the probe file is gone.
  EXPECT_EQ(Contenido(programa_), antes);
  EXPECT_TRUE(Contenido(usuario_).empty());
}

TEST_F(CarpetaTrabajoPrueba, CarpetaDelProgramaProtegidaUsaLaDelUsuario) {
  for (Bloqueo bloqueo : {Bloqueo::SoloLectura, Bloqueo::CarpetaEnLugarDelFichero}) {
    SCOPED_TRACE(Nombre(bloqueo));
    if (bloqueo == Bloqueo::SoloLectura && EsRoot()) continue;  // root writes anyway
    TearDown();
    SetUp();
    Bloquea(bloqueo);
    const auto programaAntes = Contenido(programa_);

    // First start: the user's folder receives every data file.
    PreparaCarpetaTrabajo();
    EXPECT_EQ(CarpetaTrabajo, usuario_.string());
    auto esperado = programaAntes;
    esperado.erase(std::string(kFicheroPrueba));
    EXPECT_EQ(Contenido(usuario_), esperado);
    EXPECT_EQ(Contenido(programa_), programaAntes);

    // A later start keeps the saved game and copies nothing, not even a
    // history that has gone meanwhile.
    Escribe(usuario_ / "NPX0131.INI", "partida guardada");
    fs::remove(usuario_ / "NPX5131.HIS");
    PreparaCarpetaTrabajo();
    EXPECT_EQ(CarpetaTrabajo, usuario_.string());
    EXPECT_EQ(Lee(usuario_ / "NPX0131.INI"), "partida guardada");
    EXPECT_FALSE(fs::exists(usuario_ / "NPX5131.HIS"));
  }
}

TEST_F(CarpetaTrabajoPrueba, SoloVuelveElFicheroGeneralPerdido) {
  Bloquea(Bloqueo::CarpetaEnLugarDelFichero);
  fs::create_directories(usuario_);
  for (std::string_view nombre : kFicherosDatos) {
    if (nombre != "NPX31.INI") Escribe(usuario_ / nombre, "del usuario");
  }
  PreparaCarpetaTrabajo();
  const auto contenido = Contenido(usuario_);
  ASSERT_EQ(contenido.size(), kFicherosDatos.size());
  for (const auto& [nombre, texto] : contenido) {
    SCOPED_TRACE(nombre);
    EXPECT_EQ(texto, nombre == "NPX31.INI" ? "original de NPX31.INI" : "del usuario");
  }
}

TEST_F(CarpetaTrabajoPrueba, FicherosQueFaltanEnElProgramaSeSaltan) {
  Bloquea(Bloqueo::CarpetaEnLugarDelFichero);
  fs::remove(programa_ / "Baraja02.bmp");
  fs::remove(programa_ / "NPX0131.INI");
  PreparaCarpetaTrabajo();
  const auto contenido = Contenido(usuario_);
  EXPECT_EQ(contenido.size(), kFicherosDatos.size() - 2);
  EXPECT_EQ(contenido.count("Baraja02.bmp"), 0u);
  EXPECT_EQ(contenido.at("PkFDes.npx"), "original de PkFDes.npx");
}

TEST_F(CarpetaTrabajoPrueba, CarpetaDelUsuarioInservible) {
  // The user's folder cannot hold files: a plain file stands in its place,
  // or (for an ordinary user) a folder without any permission. Start-up goes
  // on; the settings readers will meet missing files and recreate them.
  Bloquea(Bloqueo::CarpetaEnLugarDelFichero);
  Escribe(usuario_, "no es una carpeta");
  PreparaCarpetaTrabajo();
  EXPECT_EQ(CarpetaTrabajo, usuario_.string());
  EXPECT_EQ(Lee(usuario_), "no es una carpeta");

  if (!EsRoot()) {
    fs::remove(usuario_);
    fs::create_directories(usuario_);
    fs::permissions(usuario_, fs::perms::none);
    PreparaCarpetaTrabajo();
    EXPECT_EQ(CarpetaTrabajo, usuario_.string());
    fs::permissions(usuario_, fs::perms::owner_all);
    EXPECT_TRUE(Contenido(usuario_).empty());
  }
  EXPECT_EQ(Contenido(programa_).size(), kFicherosDatos.size() + 1);
}

// ---------------------------------------------------------------- screen check

TEST(Pantalla, SoloElAnchoDecide) {
  struct Caso {
    plataforma::Tamano pantalla;
    bool suficiente;
  };
  const Caso casos[] = {{{800, 600}, true},  {{800, 480}, true},  {{1024, 768}, true},
                        {{799, 600}, false}, {{640, 480}, false}, {{640, 1024}, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.pantalla.ancho) + "x" + std::to_string(c.pantalla.alto));
    EXPECT_EQ(PantallaSuficiente(c.pantalla), c.suficiente);
  }
}

TEST(Pantalla, LaPreguntaNombraElTamanoActual) {
  EXPECT_EQ(TextoResolucion({640, 480}),
            "Este  programa  se  ha  diseñado  para  funcionar  con  una resolución mínima de "
            "pantalla de 800x600 con profundidad de color de 16 bits o superior.  La resolución "
            "seleccionada actualmente es de (640x480).  Pulse  Aceptar  para cambiar  la  "
            "resolución  de  la  pantalla  a  800x600  o  Cancelar  para abandonar el programa.");
  // Short values are padded on the left to three places; long ones are not cut.
  struct Caso {
    plataforma::Tamano pantalla;
    std::string tamano;
  };
  const Caso casos[] = {{{99, 5}, "( 99x  5)"}, {{720, 1280}, "(720x1280)"}};
  for (const Caso& c : casos) {
    EXPECT_NE(TextoResolucion(c.pantalla).find(c.tamano), std::string::npos) << c.tamano;
  }
}

// ---------------------------------------------------------------- splash

TEST(Careta, ImagenDeSuTamanoConAlgoDibujado) {
  plataforma::Superficie careta;
  DibujaCareta(careta);
  EXPECT_EQ(careta.ancho(), 500);
  EXPECT_EQ(careta.alto(), 365);
  const auto pixeles = careta.pixeles();
  const std::set<plataforma::Color> colores(pixeles.begin(), pixeles.end());
  EXPECT_GT(colores.size(), 1u);
}

TEST(Careta, DuraSiempreUnSegundoYDosDecimasEnSilencio) {
  // The splash runs silent and at normal speed whatever was set before it.
  const std::uint32_t lecturas[] = {20000, 21199, 21200, 21201, 21202, 21203};
  auto siguiente = std::make_shared<std::size_t>(0);
  auto ultima = std::make_shared<std::uint32_t>(0);
  plataforma::PonRelojDePrueba([lecturas, siguiente, ultima] {
    *ultima = lecturas[std::min<std::size_t>((*siguiente)++, 5)];
    return *ultima;
  });
  VelocidadJuego = 100;
  Sonido = true;
  MuestraCareta();
  plataforma::PonRelojDePrueba({});
  EXPECT_EQ(VelocidadJuego, 50);
  EXPECT_FALSE(Sonido);
  EXPECT_EQ(*ultima, 21201u);  // the first reading past 1200 ms
  ReiniciaConfiguracion();
}

}  // namespace
