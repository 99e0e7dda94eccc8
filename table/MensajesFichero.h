// The messages the settings files give the user.
#pragma once

#include <set>
#include <string>
#include <string_view>

// Title of every message of a settings reader.
inline constexpr const char* kTituloErrorCarga = "Error en la carga de datos iniciales";

// The text for a missing settings file, which is then recreated.
std::string TextoFicheroNoEncontrado(std::string_view fichero);

// Tells the user that a settings file could not be written and that the old
// one is kept as it was.
void AvisaFicheroNoGrabado(std::string_view fichero);

// The readers' error step: the number is kept in ErrorFichero and, unless it
// is an overflow, shown, each number once per read (a short or cut file
// fails in every field that follows, and one message says it all); reading
// then goes on with the next field.
class ErroresLectura {
 public:
  // `fichero` is named when it is missing; any other number is shown after
  // `prefijo` ("IDC ERROR " for the general file, "IDCS ERROR " for a game's).
  ErroresLectura(std::string fichero, std::string prefijo);
  void Trata(int numero);
  // A number field; on error the variable keeps its value.
  void Entero(std::string_view texto, int& destino);
  void Booleano(std::string_view texto, bool& destino);

 private:
  std::string fichero_;
  std::string prefijo_;
  std::set<int> mostrados_;
};
