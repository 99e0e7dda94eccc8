// The messages the settings files give the user.
#pragma once

#include <string>
#include <string_view>

// Title of every message of a settings reader.
inline constexpr const char* kTituloErrorCarga = "Error en la carga de datos iniciales";

// The text for a missing settings file, which is then recreated.
std::string TextoFicheroNoEncontrado(std::string_view fichero);

// Tells the user that a settings file could not be written and that the old
// one is kept as it was.
void AvisaFicheroNoGrabado(std::string_view fichero);
