#include "table/PreparaJuego.h"

#include <string>

#include "platform/Ficheros.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Tablas.h"
#include "table/Cartas.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/MensajesFichero.h"
#include "table/Mesa.h"
#include "table/Reparto.h"

void CargaImagenBaraja() {
  if (!MesaCreada()) return;
  const bool francesa = TipoBaraja == 2;
  const std::string fichero = francesa ? kImagenBarajaFrancesa : kImagenBarajaEspanola;
  std::string error;
  if (!mesa().Pic_Baraja[1].cargaImagen(plataforma::Ruta(CarpetaTrabajo, fichero), error,
                                        francesa ? 1313 : 1212, 564)) {
    MuestraMensaje(kTituloErrorCarga,
                   "No se puede cargar la imagen de la baraja " + fichero +
                       " de la carpeta de trabajo. " + error,
                   3, kBotonesSalir);
  }
}

void ConfiguraBaraja() {
  // A set-up left for the next deal is done now.
  PonBarajaPendiente({});
  if (!PreparaBaraja()) return;
  if (CodigoJuego == kJuegoPoker && !LeeFrecuenciasDescarte()) {
    MuestraMensaje(kTituloErrorCarga,
                   std::string("El fichero ") + kFicheroFrecuencias +
                       " está dañado. Las probabilidades de los descartes pueden quedar"
                       " incompletas.",
                   2, kBotonesSalir);
  }
  CargaImagenBaraja();
}

void InicializaTablas() {
  // 1. Partners, orientations, turn step, chips and the other constant tables.
  Companero = {0, 3, 4, 1, 2};
  Orientacion = {1, 2, 3, 4, 1};
  PasoSentido = SentidoJuego == 1 ? 1 : -1;
  ValorFicha = {0, 1, 2, 5, 10, 20, 50};
  LlenaTablasFijas();

  // 2. The stock's place for the seats in use.
  SituaMazo();

  // 3. Every game starts with no offer open and no wait pending.
  ApuestasAnteJugador = false;
  EsperandoUsuario = false;
  ModoTutor = false;
  AbrirPosible = false;
  DoblarPosible = false;
  SeguroPosible = false;
  MensajeCentrado = false;
  if (MesaCreada()) mesa().Pic_BotDobSeg.oculta();

  // 4. The deck of the game and its turned pictures.
  ConfiguraBaraja();
  PreparaImagenesCartas();
}
