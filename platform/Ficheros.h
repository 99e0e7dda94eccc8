// Files and folders. Data files are read and written whole, as bytes
// (Windows-1252 with CR LF line ends); a write replaces the old file only once
// the new one is complete on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plataforma {

// The folder that holds the program file, without a trailing separator.
std::string CarpetaPrograma();

// The per-user data folder of the program (created when missing), the place
// for the work folder when the program folder cannot be written.
std::string CarpetaDatosUsuario();

// `carpeta` + "/" + `nombre`, with no doubled separator.
std::string Ruta(std::string_view carpeta, std::string_view nombre);

bool Existe(const std::string& ruta);
bool CreaCarpeta(const std::string& ruta);  // true also when it exists already
bool BorraFichero(const std::string& ruta);
bool CopiaFichero(const std::string& origen, const std::string& destino);

// Whole contents, or nothing when the file cannot be read.
std::optional<std::string> LeeFichero(const std::string& ruta);

// Writes a new file beside the old one and renames it over the old one, so
// that a crash or a full disk leaves the old file whole.
bool EscribeFichero(const std::string& ruta, std::string_view bytes);

// Appends bytes at the end in one write (the file is created when missing).
bool AnadeAFichero(const std::string& ruta, std::string_view bytes);

// Tests point the program folder elsewhere; an empty text brings the real one back.
void PonCarpetaProgramaDePrueba(const std::string& carpeta);
void PonCarpetaDatosUsuarioDePrueba(const std::string& carpeta);

}  // namespace plataforma
