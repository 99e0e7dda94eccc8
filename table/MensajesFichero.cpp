/*
 * Builds the texts and warnings about settings files; a failed write is shown through the message
 * dialog as a three-line notice with only Salir.
 */
#include "table/MensajesFichero.h"

#include "table/Mensajes.h"

// Only builds the text; the caller shows it.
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
