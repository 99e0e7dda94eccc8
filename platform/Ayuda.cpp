#include "platform/Ayuda.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "platform/Ficheros.h"

namespace plataforma {

namespace {

std::function<void(int)>& AyudaDePrueba() {
  static std::function<void(int)> registro;
  return registro;
}

}  // namespace

void AbreAyuda(int tema) {
  if (AyudaDePrueba()) {
    AyudaDePrueba()(tema);
    return;
  }
  // The page name is built from a number only, inside the program's own folder.
  const std::string carpeta = Ruta(CarpetaPrograma(), "help");
  std::string pagina = Ruta(carpeta, tema > 0 ? std::to_string(tema) + ".html" : "index.html");
  if (!Existe(pagina)) pagina = Ruta(carpeta, "index.html");
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pagina)));
}

void PonAyudaDePrueba(std::function<void(int tema)> registro) {
  AyudaDePrueba() = std::move(registro);
}

}  // namespace plataforma
