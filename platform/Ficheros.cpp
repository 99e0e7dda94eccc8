/*
 * Wraps Qt's file and folder calls behind std::string paths for the rest of the program.
 * CarpetaPrograma and CarpetaDatosUsuario check a folder set by tests first and fall back to the
 * real location only when that folder is empty. Writes go through QSaveFile, so the bytes land in
 * a temporary file that replaces the target only on commit. Appends go straight to the existing
 * file.
 */
#include "platform/Ficheros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace plataforma {

namespace {

// A function-local static exists before its first use, whatever the order of static
// initialisation; an empty text means no test folder.
std::string& CarpetaProgramaDePrueba() {
  static std::string carpeta;
  return carpeta;
}

std::string& CarpetaDatosDePrueba() {
  static std::string carpeta;
  return carpeta;
}

// Paths reach Qt through fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& texto) {
  return QString::fromStdString(texto);
}

}  // namespace

std::string CarpetaPrograma() {
  if (!CarpetaProgramaDePrueba().empty()) return CarpetaProgramaDePrueba();
  return QCoreApplication::applicationDirPath().toStdString();
}

std::string CarpetaDatosUsuario() {
  std::string carpeta = CarpetaDatosDePrueba();
  if (carpeta.empty()) {
    carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  }
  // The folder is made on every call, the test folder included, so callers can write into it
  // straight away.
  QDir().mkpath(Q(carpeta));
  return carpeta;
}

std::string Ruta(std::string_view carpeta, std::string_view nombre) {
  std::string ruta(carpeta);
  // Only the end of carpeta is checked: Ruta("a", "b") and Ruta("a/", "b") both give "a/b", while
  // Ruta("", "b") gives "b" with no leading separator.
  if (!ruta.empty() && ruta.back() != '/') ruta += '/';
  ruta += nombre;
  return ruta;
}

bool Existe(const std::string& ruta) {
  return QFile::exists(Q(ruta));
}

bool CreaCarpeta(const std::string& ruta) {
  return QDir().mkpath(Q(ruta));
}

bool BorraFichero(const std::string& ruta) {
  return QFile::remove(Q(ruta));
}

bool CopiaFichero(const std::string& origen, const std::string& destino) {
  // QFile::copy returns false when destino already exists, so callers must remove it first to
  // replace it.
  return QFile::copy(Q(origen), Q(destino));
}

std::optional<std::string> LeeFichero(const std::string& ruta) {
  QFile fichero(Q(ruta));
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray datos = fichero.readAll();
  // readAll can return part of the file on a read error, so that error turns into nothing; an
  // empty file gives an empty string, not nothing.
  if (fichero.error() != QFileDevice::NoError) return std::nullopt;
  return datos.toStdString();
}

bool EscribeFichero(const std::string& ruta, std::string_view bytes) {
  QSaveFile fichero(Q(ruta));
  if (!fichero.open(QIODevice::WriteOnly)) return false;
  const auto escritos = fichero.write(bytes.data(), static_cast<qint64>(bytes.size()));
  // The write may only have filled the buffer: a full disk shows when it is
  // flushed, and the commit does not look at that error itself.
  if (escritos != static_cast<qint64>(bytes.size()) || !fichero.flush()) {
    // Drops the temporary file, leaving any old file at ruta untouched.
    fichero.cancelWriting();
    return false;
  }
  // commit renames the temporary over ruta and reports whether that rename succeeded.
  return fichero.commit();
}

bool AnadeAFichero(const std::string& ruta, std::string_view bytes) {
  QFile fichero(Q(ruta));
  if (!fichero.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  const auto escritos = fichero.write(bytes.data(), static_cast<qint64>(bytes.size()));
  // Without a save file, a short write or a failed flush may leave part of the bytes already
  // appended.
  return escritos == static_cast<qint64>(bytes.size()) && fichero.flush();
}

void PonCarpetaProgramaDePrueba(const std::string& carpeta) {
  CarpetaProgramaDePrueba() = carpeta;
}

void PonCarpetaDatosUsuarioDePrueba(const std::string& carpeta) {
  CarpetaDatosDePrueba() = carpeta;
}

}  // namespace plataforma
