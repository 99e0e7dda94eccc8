#include "table/MensajesFichero.h"

#include <utility>

#include "state/Configuracion.h"
#include "state/LineasFichero.h"

#include "table/Mensajes.h"

std::string TextoFicheroNoEncontrado(std::string_view fichero) {
  return "No se encuentra el fichero de inicialización " + std::string(fichero) +
         ". Se ha  procedido  a  crearlo automáticamente  con  los  valores establecidos por "
         "defecto.";
}

void AvisaFicheroNoGrabado(std::string_view fichero) {
  MuestraMensaje("Error en la grabación de datos",
                 "No se ha podido grabar el fichero " + std::string(fichero) +
                     " en la carpeta de trabajo. El fichero anterior se conserva sin cambios.",
                 3, kBotonesSalir);
}

ErroresLectura::ErroresLectura(std::string fichero, std::string prefijo)
    : fichero_(std::move(fichero)), prefijo_(std::move(prefijo)) {}

void ErroresLectura::Trata(int numero) {
  ErrorFichero = numero;
  if (numero == kErrorDesbordamiento || !mostrados_.insert(numero).second) return;
  const std::string texto = numero == kErrorFicheroNoEncontrado ? TextoFicheroNoEncontrado(fichero_)
                                                                : prefijo_ + std::to_string(numero);
  MuestraMensaje(kTituloErrorCarga, texto, 3, kBotonesSalir);
}

void ErroresLectura::Entero(std::string_view texto, int& destino) {
  if (const int error = ConvierteEntero(texto, destino)) Trata(error);
}

void ErroresLectura::Booleano(std::string_view texto, bool& destino) {
  if (const int error = ConvierteBooleano(texto, destino)) Trata(error);
}
