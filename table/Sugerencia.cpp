/*
 * Shows a hint window at the table's bottom left with the hint's text cut into five lines, a "más
 * ayuda" link and a close button. MuestraSugerencia records the hint's help topic and number. The
 * link opens that topic, and the close handler checks it. Closing any hint other than the closing
 * notice shows that notice. Closing the notice sets VentanaInformacion to 2, after which
 * MuestraSugerencia returns at once.
 */
#include "table/Sugerencia.h"

#include <string>

#include "platform/Ayuda.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/Configuracion.h"
#include "state/Tablas.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

int ContextoSugerencia = 0;
int NumeroSugerencia = 0;

namespace {

using plataforma::RGB;

constexpr plataforma::Color kAzul = RGB(0, 0, 255);
constexpr plataforma::Color kFondo = RGB(255, 255, 225);
constexpr plataforma::Color kGrisBorde = RGB(128, 128, 128);
constexpr plataforma::Color kCaraBoton = 0xC0C0C0;
constexpr int kLadoCerrar = 15;
constexpr int kCaracteresLinea = 29;

// Five lines of 29 characters in 205 pixels, 10 pixels apart.
const plataforma::Fuente& FuenteSugerencia() {
  static const plataforma::Fuente fuente{"Arial", 7};
  return fuente;
}

const plataforma::Fuente& FuenteEnlace() {
  static const plataforma::Fuente fuente{"Arial", 7, false, false, true};
  return fuente;
}

// A small raised button with a cross.
void DibujaBotonCerrar(plataforma::Superficie& s) {
  const int l = kLadoCerrar;
  s.rellena(kCaraBoton);
  s.linea(0, 0, l - 1, 0, plataforma::kBlanco);
  s.linea(0, 0, 0, l - 1, plataforma::kBlanco);
  s.linea(l - 1, 0, l - 1, l, kGrisBorde);
  s.linea(0, l - 1, l, l - 1, kGrisBorde);
  // Each pass sets two pixels on each diagonal to make a cross two pixels thick; i = 4 sets (4,4),
  // (5,4), (10,4) and (11,4).
  for (int i = 4; i <= 10; ++i) {
    s.ponPixel(i, i, plataforma::kNegro);
    s.ponPixel(i + 1, i, plataforma::kNegro);
    s.ponPixel(14 - i, i, plataforma::kNegro);
    s.ponPixel(15 - i, i, plataforma::kNegro);
  }
}

}  // namespace

void MuestraSugerencia(int NumSugerencia) {
  // Hints show only while VentanaInformacion is 1, and only for numbers 0..50.
  if (VentanaInformacion != 1 || NumSugerencia < 0 || NumSugerencia > 50) return;
  Mesa& m = mesa();
  // 1. The window at the bottom left corner of the table.
  plataforma::Control& ventana = m.Pic_Sugerencia;
  ventana.mueve(0, AltoPantalla - kAltoSugerencia, kAnchoSugerencia, kAltoSugerencia);
  plataforma::Superficie& s = ventana.superficie();
  s.rellena(kFondo);
  s.marco(0, 0, kAnchoSugerencia - 1, kAltoSugerencia - 1, kGrisBorde);
  // 2. The link.
  plataforma::Control& enlace = m.Pic_MasAyuda;
  enlace.mueve(5, 0, 55, 19);
  enlace.superficie().rellena(kFondo);
  PonCursor(enlace, "ManoIndice");
  enlace.superficie().texto(0, 3, "más ayuda", FuenteEnlace(), kAzul);
  enlace.muestra();
  // 3. The close button, 5 pixels from the right edge.
  plataforma::Control& cerrar = m.Bot_CerrarSuge;
  cerrar.mueve(kAnchoSugerencia - kLadoCerrar - 5, 1, kLadoCerrar, kLadoCerrar);
  DibujaBotonCerrar(cerrar.superficie());
  PonCursor(cerrar, "ManoIndice");
  cerrar.ponAyuda("Cerrar esta ventana");
  cerrar.muestra();
  // 4. Five lines of 29 characters, cut without regard to words.
  const std::string& texto = Sugerencias[NumSugerencia].Texto;
  for (int i = 1; i <= 5; ++i) {
    const std::string linea =
        plataforma::Mid(texto, kCaracteresLinea * i - kCaracteresLinea + 1, kCaracteresLinea);
    // Baselines at y 20, 30 … 60.
    s.texto(3, 10 * i + 10, linea, FuenteSugerencia(), kAzul);
  }
  // 5.
  ContextoSugerencia = Sugerencias[NumSugerencia].Ayuda;
  NumeroSugerencia = NumSugerencia;
  // 6.
  ventana.muestra();
  m.ventana.refresca();
}

void OcultaSugerencia() {
  mesa().Pic_Sugerencia.oculta();
}

void Bot_CerrarSuge_MouseDown() {
  // The window shown is the closing notice: closing it turns hints off for good.
  if (ContextoSugerencia == kTemaAvisoCierre) {
    VentanaInformacion = 2;
    OcultaSugerencia();
    return;
  }
  // Any other hint is replaced by the closing notice rather than hidden.
  MuestraSugerencia(kSugerenciaCierre);
}

void Pic_MasAyuda_MouseDown() {
  // A missing page changes nothing on the table.
  plataforma::AbreAyuda(ContextoSugerencia);
}

void ReiniciaSugerencia() {
  ContextoSugerencia = 0;
  NumeroSugerencia = 0;
}
