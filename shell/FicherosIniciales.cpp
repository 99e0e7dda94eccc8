/*
 * Writes whichever settings and history files a folder lacks, putting the global state at a fresh
 * start before each settings write, because the program's writers take their values and the work
 * folder from that state; at the end the state is reset with an empty work folder.
 */
#include "shell/FicherosIniciales.h"

#include "platform/Ficheros.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Historico.h"

namespace {

// A fresh start, with the work folder in `carpeta`.
void EstadoInicial(const std::string& carpeta) {
  ReiniciaEstado();
  ReiniciaConfiguracion();
  ReiniciaDinero();
  CarpetaTrabajo = carpeta;
}

bool Falta(const std::string& carpeta, const std::string& nombre) {
  return !plataforma::Existe(plataforma::Ruta(carpeta, nombre));
}

}  // namespace

bool EscribeFicherosIniciales(const std::string& destino) {
  // A copy: the folder given may be the work folder, which a fresh start clears.
  const std::string carpeta = destino;
  bool escritos = plataforma::CreaCarpeta(carpeta);
  if (Falta(carpeta, kFicheroGeneral)) {
    EstadoInicial(carpeta);
    escritos = GrabaConfiguracionGeneral() && escritos;
  }
  for (int codigo : kCodigosJuego) {
    if (Falta(carpeta, NombreFicheroJuego(codigo))) {
      EstadoInicial(carpeta);
      // Set before the write, which names its file from CodigoJuego.
      CodigoJuego = codigo;
      ValoresPorDefectoJuego();
      // The write comes before && so it runs even after an earlier failure.
      escritos = GrabaConfiguracionJuego() && escritos;
    }
  }
  for (int codigo : kCodigosJuego) {
    const std::string historico = NombreFicheroHistorico(codigo);
    if (Falta(carpeta, historico)) {
      escritos = plataforma::EscribeFichero(plataforma::Ruta(carpeta, historico), "") && escritos;
    }
  }
  EstadoInicial(std::string());
  return escritos;
}
