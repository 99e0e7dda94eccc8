/*
 * Builds and runs the modal statistics window. The page is printed first, by ImprimePagina, onto a
 * white sheet whose measured heights size the window; the constructor copies the printed part into
 * the Texto control, drops the sheet and frames the window around it. The three handlers share
 * cerrada_, so only the first close action has any effect. MuestraEstadis keeps a static pointer
 * to the open window for as long as the modal display lasts, and ConectaEstadis ties it to the
 * bar's button.
 */
#include "reports/Estadis.h"

#include "platform/Ayuda.h"
#include "reports/EstadoInforme.h"
#include "state/CeldasHoja.h"
#include "state/Estado.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

namespace {

constexpr int kSonidoSincrono = 0;

// A function-local static, returned by reference so callers can both read and set it.
Estadis*& Abierta() {
  static Estadis* abierta = nullptr;
  return abierta;
}

}  // namespace

// When ImprimeEstadis has not framed the page, its background is drawn here; the heights are read
// only after that, from the finished page.
Estadis::PaginaImpresa Estadis::ImprimePagina() {
  PaginaImpresa impresa{
      plataforma::Superficie(kAnchoTextoEstadis, kAltoLienzoEstadis, plataforma::kBlanco)};
  PaginaEstadis pagina(impresa.hoja);
  ImprimeEstadis(pagina);
  if (!pagina.Enmarcada()) pagina.DibujaFondo();
  impresa.altoVentana = pagina.AltoVentana();
  impresa.altoTexto = pagina.AltoTexto();
  return impresa;
}

// The window is made without a caption bar and not full screen.
Estadis::Estadis()
    : impresa_(ImprimePagina()),
      ventana(kAnchoEstadis, impresa_.altoVentana, {"Estadísticas", false, false}),
      Texto(ventana),
      Pic_BotAyuda(ventana),
      Pic_BotSalir(ventana) {
  // 1. The table's pointer back to the default.
  if (MesaCreada()) mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
  // 2. The game's help topic, also for the F1 key.
  tema_ = TemaAyudaEstadis(CodigoJuego);
  // 3. The page, printed on a surface as tall as the screen (impresa_), framed.
  Texto.redimensiona(kAnchoTextoEstadis, impresa_.altoTexto, plataforma::kBlanco);
  // Only the altoTexto rows that were printed are copied; the sheet itself is then dropped, as it
  // is no longer needed.
  Texto.superficie().copia(0, 0, kAnchoTextoEstadis, impresa_.altoTexto, impresa_.hoja, 0, 0);
  impresa_.hoja = plataforma::Superficie();
  // Called after Texto has its size, since the frame is drawn from Texto's position and size.
  DibujaFondo(impresa_.altoVentana, impresa_.altoTexto);

  Pic_BotAyuda.ponAyuda("Ayuda sobre Estadísticas");
  Pic_BotSalir.ponAyuda("Salir de estadísticas");
  Pic_BotAyuda.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotAyuda_MouseDown(); };
  Pic_BotSalir.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotSalir_MouseDown(); };
  // Any character closes the window; its code is ignored.
  ventana.alTeclear = [this](int) { Form_KeyPress(); };
  // The close box goes the same way as the exit button, so it plays the sound and sets cerrada_.
  ventana.alPedirCierre = [this] { Pic_BotSalir_MouseDown(); };
  ventana.alBajarTecla = [this](int tecla, int) {
    if (tecla == plataforma::kTeclaF1 && tema_ != 0 && !cerrada_) plataforma::AbreAyuda(tema_);
  };
}

// Centred in the screen area: a 600-wide area and a 400-wide window give x = 100.
void Estadis::DibujaFondo(int altoVentana, int altoTexto) {
  // 2 and 3. Sized and centred on the screen area.
  if (ventana.alto() != altoVentana) ventana.redimensiona(kAnchoEstadis, altoVentana);
  ventana.mueve((AnchoPantalla - kAnchoEstadis) / 2, (AltoPantalla - altoVentana) / 2);
  plataforma::Superficie& fondo = ventana.superficie();
  fondo.rellena(plataforma::RGB(192, 192, 192));
  const int w = fondo.ancho();
  const int h = fondo.alto();
  // 5. The page.
  Texto.mueve(10, 10, kAnchoTextoEstadis, altoTexto);
  // 4 and 6. The raised edge, in lines 2 pixels wide.
  constexpr plataforma::Color kGris = plataforma::RGB(128, 128, 128);
  // White top and left edges and grey bottom and right edges make the frame look raised.
  fondo.linea(1, 1, w - 1, 1, plataforma::kBlanco, 2);
  fondo.linea(1, 1, 1, h - 1, plataforma::kBlanco, 2);
  fondo.linea(w - 1, h - 1, w - 1, 1, kGris, 2);
  fondo.linea(w - 1, h - 1, 1, h - 1, kGris, 2);
  // 7. The sunken frame round the page.
  const int l = Texto.x();
  const int t = Texto.y();
  const int wt = Texto.ancho();
  const int ht = Texto.alto();
  constexpr plataforma::Color kGrisClaro = plataforma::RGB(208, 208, 208);
  // Drawn one pixel outside the page, grey above and to the left and light grey below and to the
  // right, so the page looks sunken.
  fondo.linea(l - 1, t - 1, l + wt, t - 1, kGris, 2);
  fondo.linea(l - 1, t - 1, l - 1, t + ht, kGris, 2);
  fondo.linea(l + wt, t + ht, l + wt, t, kGrisClaro, 2);
  fondo.linea(l + wt, t + ht, l - 1, t + ht, kGrisClaro, 2);
  // 8 and 9. The buttons.
  Pic_BotAyuda.mueve(25, h - 58, kLadoBoton, kLadoBoton);
  Pic_BotSalir.mueve(w - 70, h - 58, kLadoBoton, kLadoBoton);
  // The icons come from the table's sheet, so without a table the buttons keep blank surfaces.
  if (MesaCreada()) {
    const plataforma::Superficie& hoja = mesa().Pic_BmpVario;
    Pic_BotAyuda.superficie().copia(0, 0, kLadoBoton, kLadoBoton, hoja, celdas::kAyuda.x,
                                    celdas::kAyuda.y);
    Pic_BotSalir.superficie().copia(0, 0, kLadoBoton, kLadoBoton, hoja, celdas::kSalir.x,
                                    celdas::kSalir.y);
  }
  PonCursor(Pic_BotAyuda, "ManoIndice");
  PonCursor(Pic_BotSalir, "ManoIndice");
}

void Estadis::Pic_BotAyuda_MouseDown() {
  // Checked again after the sound, so that help is not opened for a window that was closed
  // meanwhile.
  if (cerrada_) return;
  TocaSonido(kSonidoSincrono, SonidoBoton);
  if (cerrada_) return;
  if (tema_ != 0) plataforma::AbreAyuda(tema_);
}

void Estadis::Pic_BotSalir_MouseDown() {
  if (cerrada_) return;
  // Set before the sound, so that further presses or keys during it do nothing.
  cerrada_ = true;
  TocaSonido(kSonidoSincrono, SonidoBoton);
  ventana.cierra();
}

void Estadis::Form_KeyPress() {
  if (cerrada_) return;
  cerrada_ = true;
  ventana.cierra();
  if (MesaCreada()) mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
}

void MuestraEstadis() {
  // The previous pointer is restored before the local window is destroyed, so EstadisAbierta never
  // returns a dangling window, even when displays are nested.
  Estadis* const anterior = Abierta();
  Estadis estadis;
  Abierta() = &estadis;
  estadis.ventana.muestraModal();
  Abierta() = anterior;
}

Estadis* EstadisAbierta() {
  return Abierta();
}

void ConectaEstadis() {
  PonAccionBoton(kBotonEstadisticas, MuestraEstadis);
}
