#include "platform/Ayuda.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

#include "platform/Ficheros.h"

namespace plataforma {

namespace {

std::function<void(int)>& AyudaDePrueba() {
  static std::function<void(int)> registro;
  return registro;
}

std::function<bool(const std::string&)>& NavegadorDePrueba() {
  static std::function<bool(const std::string&)> navegador;
  return navegador;
}

std::function<void(const std::string&)>& AvisoAyudaNoAbierta() {
  static std::function<void(const std::string&)> aviso;
  return aviso;
}

bool AbrePagina(const std::string& pagina) {
  if (NavegadorDePrueba()) return NavegadorDePrueba()(pagina);
  // False when no program to show the page could be started.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pagina)));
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
  if (Existe(pagina) && AbrePagina(pagina)) return;
  if (AvisoAyudaNoAbierta()) {
    const auto aviso = AvisoAyudaNoAbierta();  // it may replace itself
    aviso(pagina);
  }
}

void PonAvisoAyudaNoAbierta(std::function<void(const std::string& pagina)> aviso) {
  AvisoAyudaNoAbierta() = std::move(aviso);
}

void PonAyudaDePrueba(std::function<void(int tema)> registro) {
  AyudaDePrueba() = std::move(registro);
}

void PonNavegadorDePrueba(std::function<bool(const std::string& pagina)> navegador) {
  NavegadorDePrueba() = std::move(navegador);
}

}  // namespace plataforma
