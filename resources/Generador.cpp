// The resource generator: draws every picture, synthesises every sound and
// writes the cursors and help pages of the program, so that the repository
// holds the code that makes them rather than the files themselves.
//
//   naiperas_generador --salida CARPETA [--muestras CARPETA] [--esperados NOMBRE...]
//
// With --esperados the run fails unless it wrote exactly those files (names
// relative to the output folder), so that the build's list of outputs and the
// generator never drift apart.
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"

namespace {

struct Opciones {
  std::string salida;
  std::string muestras;
  std::vector<std::string> esperados;
  bool comprobarEsperados = false;
};

bool LeeOpciones(int argc, char** argv, Opciones& opciones) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--esperados") {
      opciones.comprobarEsperados = true;
      for (++i; i < argc; ++i) opciones.esperados.emplace_back(argv[i]);
      break;
    }
    if (i + 1 >= argc) return false;
    if (arg == "--salida") {
      opciones.salida = argv[++i];
    } else if (arg == "--muestras") {
      opciones.muestras = argv[++i];
    } else {
      return false;
    }
  }
  return !opciones.salida.empty();
}

// Every expected file written and nothing else.
bool CompruebaEsperados(const std::vector<std::string>& esperados) {
  const std::set<std::string> lista(esperados.begin(), esperados.end());
  const std::set<std::string>& escritos = recursos::FicherosEscritos();
  bool bien = true;
  for (const std::string& nombre : lista) {
    if (!escritos.count(nombre)) {
      std::fprintf(stderr, "naiperas_generador: la lista del build espera %s y no se generó\n",
                   nombre.c_str());
      bien = false;
    }
  }
  for (const std::string& nombre : escritos) {
    if (!lista.count(nombre)) {
      std::fprintf(stderr,
                   "naiperas_generador: se generó %s, que falta en la lista de "
                   "resources/CMakeLists.txt\n",
                   nombre.c_str());
      bien = false;
    }
  }
  return bien;
}

}  // namespace

int main(int argc, char** argv) {
  Opciones opciones;
  if (!LeeOpciones(argc, argv, opciones)) {
    std::fprintf(stderr,
                 "uso: naiperas_generador --salida CARPETA [--muestras CARPETA] "
                 "[--esperados NOMBRE...]\n");
    return 2;
  }
  // Drawing text needs the font database of a GUI application, not a screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // A build machine has no runtime folder; Qt's notice about it says nothing
  // about the files written.
  static const QtMessageHandler anterior = qInstallMessageHandler(nullptr);
  qInstallMessageHandler(
      [](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        if (texto.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
        if (anterior) {
          anterior(tipo, contexto, texto);
        } else {
          std::fprintf(stderr, "%s\n", qPrintable(texto));
        }
      });
  QGuiApplication aplicacion(argc, argv);
  using namespace recursos;
  PonCarpetaSalida(opciones.salida);

  const QImage francesa = DibujaBarajaFrancesa();
  const QImage espanola = DibujaBarajaEspanola();
  const QImage comodin = DibujaComodin();
  const QImage perfiles = DibujaPerfilesYReversos();
  const QImage hoja = DibujaHojaSprites();
  const QImage fichas = DibujaFichas();
  GuardaImagen(francesa, "programa/Baraja01.bmp", "BMP");
  GuardaImagen(espanola, "programa/Baraja02.bmp", "BMP");
  GuardaImagen(comodin, "imagenes/Comodin.png", "PNG");
  GuardaImagen(perfiles, "imagenes/CarPerfi.png", "PNG");
  GuardaImagen(hoja, "imagenes/BmpVario.png", "PNG");
  GuardaImagen(DibujaMascaras(), "imagenes/Mascaras.png", "PNG");
  GuardaImagen(fichas, "imagenes/FichasApu.png", "PNG");
  GuardaImagen(DibujaNumerosCristal(), "imagenes/NumerosCristal.png", "PNG");
  GuardaImagen(DibujaBotonSi(), "imagenes/Si.png", "PNG");
  GuardaImagen(DibujaBotonNo(), "imagenes/No.png", "PNG");
  GuardaImagen(DibujaDireccion(), "imagenes/DireInve.png", "PNG");
  GuardaImagen(DibujaAnillas(), "imagenes/Carpeta.png", "PNG");
  GuardaImagen(DibujaIcono(francesa, espanola), "imagenes/Icono.png", "PNG");
  GuardaImagen(DibujaCareta(francesa, espanola, fichas), "imagenes/Careta.jpg", "JPG", 92);
  GeneraSonidos();
  GeneraCursores();
  GeneraAyuda();

  if (opciones.comprobarEsperados && !CompruebaEsperados(opciones.esperados)) return 1;
  if (!opciones.muestras.empty()) {
    GeneraMuestras(opciones.muestras, francesa, espanola, comodin, perfiles, hoja);
  }
  return HuboFallos() ? 1 : 0;
}
