#include "shell/Arranque.h"

#include <algorithm>
#include <string>

#include "platform/Bucle.h"
#include "platform/Ficheros.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "reports/Estadis.h"
#include "reports/Historic.h"
#include "reports/Marcador.h"
#include "shell/Conductores.h"
#include "shell/FicherosConfiguracion.h"
#include "shell/Normas.h"
#include "shell/Partida.h"
#include "shell/Personal.h"
#include "shell/Tutor.h"
#include "state/Configuracion.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"

namespace {

const std::string kTituloResolucion = "Resolución de pantalla";
const std::string kTituloCambioResolucion = "Cambio de resolución de pantalla";
// The display mode is never changed (a system-wide change is not the
// program's to make): the table is shown scaled down instead.
const std::string kTextoMesaReducida =
    "No se ha cambiado la resolución de la pantalla.  La mesa de juego se mostrará reducida "
    "para que quepa en ella.";

// The folder can be written: the probe file can be created (and goes at once).
bool CarpetaEscribible(const std::string& carpeta) {
  const std::string prueba = plataforma::Ruta(carpeta, kFicheroPrueba);
  if (!plataforma::AnadeAFichero(prueba, "")) return false;
  plataforma::BorraFichero(prueba);
  return true;
}

// Copies into the work folder the data files it lacks; what it holds already,
// saved games and histories above all, is never overwritten.
void CompletaCarpetaTrabajo(const std::string& programa) {
  for (std::string_view nombre : kFicherosDatos) {
    const std::string origen = plataforma::Ruta(programa, nombre);
    const std::string destino = plataforma::Ruta(CarpetaTrabajo, nombre);
    if (plataforma::Existe(destino) || !plataforma::Existe(origen)) continue;
    plataforma::CopiaFichero(origen, destino);
  }
}

}  // namespace

bool Main() {
  // 1. The splash, alone on the screen for 1.2 s.
  MuestraCareta();

  // 2. The line break inside multi-line messages.
  SaltoLinea = "\r\n";

  // 3 and 4. The work folder, fixed for the whole run.
  PreparaCarpetaTrabajo();

  // 5. A screen too narrow for the table: the user may leave here.
  if (!CompruebaPantalla()) return false;

  // 6. The table window, not shown yet.
  CreaMesa();

  // 7. Every position on the table, for this screen.
  CalculaPosicionesMesa();
  PonAccionBoton(kBotonPersonal, MuestraPersonal);
  PonAccionBoton(kBotonNormas, MuestraNormas);
  ConectaCicloDeVida();
  ConectaMarcador();
  ConectaHistorico();
  ConectaEstadis();
  ConectaTutor();
  ConectaBotonera();

  // 8. The active game, sound and speed.
  LeeConfiguracionGeneral();

  // 9. A pause at the speed just read.
  Espera(800);

  // 10 and 11. The table shows; the once-per-run notices are still to come.
  AvisoInicial = true;
  mesa().ventana.muestra();

  // 12. The active game, played by its driver; from here on the program
  // lives in the event loop.
  ConductoresDelPrograma();
  IniciaJuego();
  return true;
}

void DibujaCareta(plataforma::Superficie& careta) {
  careta.redimensiona(kAnchoCareta, kAltoCareta, kVerdeMesa);
  plataforma::Superficie imagen;
  if (imagen.cargaRecurso("Careta")) {
    careta.copia(0, 0, kAnchoCareta, kAltoCareta, imagen, 0, 0);
    return;
  }
  careta.marco(0, 0, kAnchoCareta - 1, kAltoCareta - 1, plataforma::kBlanco, 2);
  const plataforma::Fuente fuente{"Arial", 40.0, true};
  const std::string nombre = "NAIPERAS";
  const int x = (kAnchoCareta - plataforma::Superficie::anchoTexto(nombre, fuente)) / 2;
  const int y = (kAltoCareta - plataforma::Superficie::altoTexto(fuente)) / 2;
  careta.texto(x, y, nombre, fuente, plataforma::kBlanco);
}

void MuestraCareta() {
  plataforma::Ventana careta(kAnchoCareta, kAltoCareta, {"NAIPERAS", false, false});
  DibujaCareta(careta.superficie());
  // Centred on the screen, in the units every window is laid out in.
  const plataforma::Tamano pantalla = PantallaEnUnidades();
  careta.mueve(static_cast<int>(plataforma::Round((pantalla.ancho - kAnchoCareta) / 2.0)),
               static_cast<int>(plataforma::Round((pantalla.alto - kAltoCareta) / 2.0)));
  careta.muestra();
  careta.refresca();
  // A run starts silent and at normal speed; the general settings read after
  // the splash replace both, and a missing file is recreated with them.
  Sonido = false;
  VelocidadJuego = 50;
  Espera(1200);
  careta.cierra();
}

void PreparaCarpetaTrabajo() {
  const std::string programa = plataforma::CarpetaPrograma();
  CarpetaTrabajo = programa;
  if (CarpetaEscribible(programa)) return;

  // The program folder is read-only: the user's own data folder takes its
  // place. A folder shared by every user of the machine would let anyone
  // change another's files, so none is used.
  CarpetaTrabajo = plataforma::CarpetaDatosUsuario();
  plataforma::CreaCarpeta(CarpetaTrabajo);

  // A new work folder, or one that lost its general settings, gets the data
  // files it lacks.
  if (!plataforma::LeeFichero(plataforma::Ruta(CarpetaTrabajo, kFicherosDatos[0]))) {
    CompletaCarpetaTrabajo(programa);
  }
}

plataforma::Tamano PantallaEnUnidades() {
  const plataforma::Tamano pantalla = plataforma::TamanoPantalla();
  const double escala = std::min({1.0, pantalla.ancho / static_cast<double>(kAnchoMinimo),
                                  pantalla.alto / static_cast<double>(kAltoMinimo)});
  if (escala <= 0) return pantalla;
  return {static_cast<int>(plataforma::Round(pantalla.ancho / escala)),
          static_cast<int>(plataforma::Round(pantalla.alto / escala))};
}

bool PantallaSuficiente(plataforma::Tamano pantalla) {
  return pantalla.ancho >= kAnchoMinimo;
}

std::string TextoResolucion(plataforma::Tamano pantalla) {
  return "Este  programa  se  ha  diseñado  para  funcionar  con  una resolución mínima de "
         "pantalla de 800x600 con profundidad de color de 16 bits o superior.  La resolución "
         "seleccionada actualmente es de (" +
         plataforma::Format(std::to_string(pantalla.ancho), "@@@") + "x" +
         plataforma::Format(std::to_string(pantalla.alto), "@@@") +
         ").  Pulse  Aceptar  para cambiar  la  resolución  de  la  pantalla  a  800x600  o  "
         "Cancelar  para abandonar el programa.";
}

bool CompruebaPantalla() {
  const plataforma::Tamano pantalla = plataforma::TamanoPantalla();
  if (PantallaSuficiente(pantalla)) return true;
  // Until the table is laid out the messages centre themselves on the whole
  // screen, in the units they are drawn in.
  const plataforma::Tamano unidades = PantallaEnUnidades();
  AnchoMesa = unidades.ancho;
  AltoPantalla = unidades.alto;
  MuestraMensaje(kTituloResolucion, TextoResolucion(pantalla), 6, kBotonesSiNo);
  if (!RespuestaMensaje) return false;
  MuestraMensaje(kTituloCambioResolucion, kTextoMesaReducida, 2, kBotonesSalir);
  return true;
}
