#include "shell/Mandos.h"

#include "platform/Punteros.h"
#include "platform/Texto.h"
#include "state/CeldasHoja.h"
#include "state/Configuracion.h"
#include "state/Tablas.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Mesa.h"

Tabla<std::string, 35, 16> TextoOpcion;
Tabla<std::string, 3> TextoBuleano;

namespace {

using celdas::Celda;

constexpr int kLadoBotonVentana = 50;

// The scale lies at (5, 15) of the potentiometer; the knob, as tall as the
// scale's rows under it, has its top left at (value + 8, 17).
constexpr int kEscalaX = 5;
constexpr int kEscalaY = 15;
constexpr int kMandoDesdeValor = 8;
constexpr int kMandoArriba = kEscalaY + celdas::kFranjaMando.y - celdas::kEscala.y;
constexpr int kAnchoMando = 13;
constexpr int kAltoMando = celdas::kFranjaMando.alto;
// A potentiometer column shows the sheet's column 148 further on.
constexpr int kEscalaDesdeWidget = celdas::kEscala.x - kEscalaX;

constexpr plataforma::Color kTintaOpcionSombra = plataforma::RGB(117, 149, 117);
constexpr plataforma::Color kRojoMando = plataforma::RGB(255, 0, 0);

const plataforma::Superficie& Hoja() {
  return mesa().Pic_BmpVario;
}

// Nearest integer of a half-pixel centring, halves to the even neighbour.
int Centra(int espacio, int ancho) {
  return static_cast<int>(plataforma::Round((espacio - ancho) / 2.0));
}

// The empty value box of a selector.
void FondoValor(plataforma::Superficie& s, int indice) {
  DibujaFondoContador(s, 35, 14, AnchoMarcoSelector(indice) - 38, 20);
}

bool OpcionVacia(int indice, int opcion) {
  return opcion < 0 || opcion > 15 ||
         plataforma::Trim(
             TextoOpcion[static_cast<std::size_t>(indice)][static_cast<std::size_t>(opcion)])
             .empty();
}

}  // namespace

const plataforma::Fuente& FuenteAjustes() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 8.0, false, false, false};
  return fuente;
}

const plataforma::Fuente& FuenteCajaAjustes() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 8.0, true, false, false};
  return fuente;
}

VentanaAjustes::VentanaAjustes(int ancho, int alto, const std::string& titulo)
    : ventana(ancho, alto, {titulo, true, false}),
      Pic_Buleano(ventana, kBuleanos),
      Pic_Selector(ventana, kSelectores),
      Pic_Potenciometro(ventana, kPotenciometros),
      Pic_Spin(ventana, kSpins),
      Pic_BotAyuda(ventana),
      Pic_BotSalir(ventana) {
  ventana.superficie().rellena(kGrisAjustes);
  for (int i = 0; i < kBuleanos; ++i) Pic_Buleano[i].oculta();
  for (int i = 0; i < kSelectores; ++i) {
    Pic_Selector[i].oculta();
    Pic_Selector[i].redimensiona(AnchoMarcoSelector(i) + 3, kAltoSelector, kGrisAjustes);
  }
  for (int i = 0; i < kPotenciometros; ++i) {
    Pic_Potenciometro[i].oculta();
    Pic_Potenciometro[i].redimensiona(kAnchoPotenciometro, kAltoPotenciometro, kGrisAjustes);
  }
  for (int i = 0; i < kSpins; ++i) {
    Pic_Spin[i].oculta();
    Pic_Spin[i].redimensiona(kAnchoSpin, kAltoSpin, kGrisAjustes);
  }
  Pic_BotAyuda.redimensiona(kLadoBotonVentana, kLadoBotonVentana, kGrisAjustes);
  Pic_BotSalir.redimensiona(kLadoBotonVentana, kLadoBotonVentana, kGrisAjustes);
  Pic_BotAyuda.superficie().copia(0, 0, kLadoBotonVentana, kLadoBotonVentana, Hoja(),
                                  celdas::kAyuda.x, celdas::kAyuda.y);
  Pic_BotSalir.superficie().copia(0, 0, kLadoBotonVentana, kLadoBotonVentana, Hoja(),
                                  celdas::kSalir.x, celdas::kSalir.y);
  PonCursor(Pic_BotAyuda, "ManoIndice");
  PonCursor(Pic_BotSalir, "ManoIndice");
}

plataforma::CajaTexto& VentanaAjustes::Tex_Spin(int k) {
  auto& caja = tex_spin_.at(static_cast<std::size_t>(k));
  if (!caja) {
    caja = std::make_unique<plataforma::CajaTexto>(ventana);
    caja->ponFuente(FuenteCajaAjustes());
    caja->ponLargoMaximo(3);
    caja->ponTexto("999");
    caja->oculta();
  }
  return *caja;
}

void EscribeGrabado(plataforma::Superficie& Destino, int X, int Y, const std::string& Texto) {
  Destino.texto(X, Y, Texto, FuenteAjustes(), plataforma::kBlanco, true, kGrisAjustes);
  Destino.texto(X + 1, Y + 1, Texto, FuenteAjustes(), kAzulGrabado);
}

void DibujaBordeAjustes(plataforma::Superficie& Destino) {
  const int w = Destino.ancho();
  const int h = Destino.alto();
  Destino.linea(1, 1, w - 1, 1, plataforma::kBlanco, 2);
  Destino.linea(1, 1, 1, h - 1, plataforma::kBlanco, 2);
  Destino.linea(w - 1, h - 1, w - 1, 1, kGrisSombra, 2);
  Destino.linea(w - 1, h - 1, 1, h - 1, kGrisSombra, 2);
}

void Coloca(plataforma::Control& Control, int X, int Y) {
  Control.mueve(X, Y);
  Control.muestra();
}

void ApuntaSelector(plataforma::Control& Selector, int X, int Y) {
  if (EnBotonSelector(X, Y)) {
    if (Selector.puntero() == plataforma::kPunteroDefecto) PonCursor(Selector, "ManoIndice");
  } else if (Selector.puntero() != plataforma::kPunteroDefecto) {
    Selector.ponPuntero(plataforma::kPunteroDefecto);
  }
}

int AnchoMarcoSelector(int Indice) {
  const bool estrecho = (Indice >= 11 && Indice <= 14) || (Indice >= 21 && Indice <= 34);
  return estrecho ? 145 : 175;
}

void DibujaBuleano(VentanaAjustes& Ventana, const std::string& Texto, int Indice, bool Valor) {
  plataforma::Control& c = Ventana.Pic_Buleano[Indice];
  // 1-2. The light, and a width that clips the caption's trailing blanks.
  const int ancho =
      plataforma::Superficie::anchoTexto(plataforma::Trim(Texto), FuenteAjustes()) + 20;
  c.redimensiona(ancho, kAltoBuleano, kGrisAjustes);
  plataforma::Superficie& s = c.superficie();
  s.rellena(kGrisAjustes);
  const Celda luz = Valor ? celdas::kLuzEncendida : celdas::kLuzApagada;
  s.copia(0, 0, luz.ancho, luz.alto, Hoja(), luz.x, luz.y);
  // 3. The caption as written, blanks and all.
  EscribeGrabado(s, 19, 1, Texto);
  // 4.
  s.avisaCambio();
}

void DibujaSelector(VentanaAjustes& Ventana, int Indice, int Opcion) {
  plataforma::Superficie& s = Ventana.Pic_Selector[Indice].superficie();
  const int w = AnchoMarcoSelector(Indice);
  s.rellena(kGrisAjustes);
  // 1. The button at rest.
  const Celda boton = celdas::kSelector;
  s.copia(4, 14, boton.ancho, boton.alto, Hoja(), boton.x, boton.y);
  // 2. The etched frame.
  s.marco(0, 6, w, 36, plataforma::kBlanco);
  s.marco(1, 7, w + 1, 37, kGrisSombra);
  // 3. The title across the frame's top edge.
  const std::string& titulo = TituloSelector[static_cast<std::size_t>(Indice)];
  const int x = Centra(w, plataforma::Superficie::anchoTexto(titulo, FuenteAjustes()));
  EscribeGrabado(s, x, -2, titulo);
  // 4. The value box.
  FondoValor(s, Indice);
  // 5. The option, centred in the box with its shadow.
  const std::string texto =
      OpcionVacia(Indice, Opcion)
          ? std::string()
          : plataforma::Trim(
                TextoOpcion[static_cast<std::size_t>(Indice)][static_cast<std::size_t>(Opcion)]);
  const int x2 = Centra(w - 37, plataforma::Superficie::anchoTexto(texto, FuenteAjustes())) + 35;
  s.texto(x2 + 1, 19, texto, FuenteAjustes(), kTintaOpcionSombra);
  s.texto(x2, 18, texto, FuenteAjustes(), plataforma::kNegro);
  s.avisaCambio();
}

int SiguienteOpcion(int Indice, int Opcion) {
  // The opening law never falls below the lowest pair the deck still holds.
  const int suelo = Indice == 2 ? CartasEnBaraja : 0;
  int opcion = Opcion;
  for (int vuelta = 0; vuelta < 32; ++vuelta) {
    ++opcion;
    if (OpcionVacia(Indice, opcion)) opcion = 1;
    if (opcion >= suelo) break;
  }
  return opcion;
}

void CambiaSelector(VentanaAjustes& Ventana, int Indice, int& Opcion) {
  plataforma::Control& c = Ventana.Pic_Selector[Indice];
  // 1-2. The pointer away, and the press heard before anything moves.
  MuestraCursor(2);
  TocaSonido(0, SonidoPulsar);
  // 3. The next option.
  Opcion = SiguienteOpcion(Indice, Opcion);
  // 4. The pressed face over an empty value box.
  plataforma::Superficie& s = c.superficie();
  const Celda pulsado = celdas::kSelectorPulsado;
  s.copia(4, 14, pulsado.ancho, pulsado.alto, Hoja(), pulsado.x, pulsado.y);
  FondoValor(s, Indice);
  s.avisaCambio();
  Ventana.ventana.refresca();
  // 5-8. Held for a moment, then at rest with the new option.
  Espera(190);
  DibujaSelector(Ventana, Indice, Opcion);
  Ventana.ventana.refresca();
  TocaSonido(0, SonidoSoltar);
  MuestraCursor(1);
}

void DibujaPotenciometro(VentanaAjustes& Ventana, int Indice, int Valor, const std::string& Texto) {
  plataforma::Control& c = Ventana.Pic_Potenciometro[Indice];
  plataforma::Superficie& s = c.superficie();
  s.rellena(kGrisAjustes);
  // 1-2. The scale and the knob on it.
  const Celda escala = celdas::kEscala;
  s.copia(kEscalaX, kEscalaY, escala.ancho, escala.alto, Hoja(), escala.x, escala.y);
  DibujaMandoPotenciometro(Ventana, Indice, Valor + kMandoDesdeValor, kMandoArriba);
  // 3. The etched frame.
  s.marco(0, 5, 129, 41, plataforma::kBlanco);
  s.marco(1, 6, 130, 42, kGrisSombra);
  // 4. The caption centred on the widget.
  const int x = Centra(s.ancho(), plataforma::Superficie::anchoTexto(Texto, FuenteAjustes()));
  EscribeGrabado(s, x, 0, Texto);
  s.avisaCambio();
}

void DibujaMandoPotenciometro(VentanaAjustes& Ventana, int Indice, int X, int Y) {
  plataforma::Superficie& s = Ventana.Pic_Potenciometro[Indice].superficie();
  // 1. The body: a slice of the scale from two columns past the knob's own,
  // slightly widened.
  s.copiaEstirada(X, Y, kAnchoMando, kAltoMando, Hoja(), X + kEscalaDesdeWidget + 2,
                  celdas::kFranjaMando.y, 11, kAltoMando);
  // 2-3. Lit top and left edges, shaded right and bottom ones.
  s.marco(X, Y, X + 12, Y + 18, plataforma::kBlanco);
  s.linea(X + 12, Y, X + 12, Y + 19, kGrisSombra);
  s.linea(X, Y + 18, X + 12, Y + 18, kGrisSombra);
  // 4. The pointer line.
  s.linea(X + 6, Y + 1, X + 6, Y + 17, kRojoMando);
  // 5.
  s.avisaCambio();
}

void MueveMandoPotenciometro(VentanaAjustes& Ventana, int Indice, int Anterior, int Nuevo) {
  plataforma::Superficie& s = Ventana.Pic_Potenciometro[Indice].superficie();
  // The scale's own pixels under the old knob: widget column c shows sheet
  // column c + 148, so the erase reads from the value + 156. Deliberately not
  // the body's slice, two columns further on: the erase must give back the
  // scale exactly as it was drawn, marks and all.
  const int x = Anterior + kMandoDesdeValor;
  s.copia(x, kMandoArriba, kAnchoMando, kAltoMando, Hoja(), x + kEscalaDesdeWidget,
          celdas::kFranjaMando.y);
  DibujaMandoPotenciometro(Ventana, Indice, Nuevo + kMandoDesdeValor, kMandoArriba);
}

void DibujaSpin(VentanaAjustes& Ventana, int Indice, int Valor, const std::string& Texto) {
  plataforma::Control& c = Ventana.Pic_Spin[Indice];
  plataforma::Superficie& s = c.superficie();
  // 1. The number box inside the spinner.
  plataforma::CajaTexto& caja = Ventana.Tex_Spin(Indice);
  caja.mueve(c.x() + 130, c.y() + 4, 35, 19);
  s.rellena(kGrisAjustes);
  // 2. Both arrows at rest.
  const Celda flechas = celdas::kSpin;
  s.copia(FlechaSubeX, FlechaSubeY, flechas.ancho, flechas.alto, Hoja(), flechas.x, flechas.y);
  // 3. The frame.
  const int w = s.ancho();
  const int h = s.alto();
  s.marco(0, 0, w - 3, h - 3, plataforma::kBlanco);
  s.marco(1, 1, w - 1, h - 1, kGrisSombra);
  // 4-5. The caption, and the number.
  EscribeGrabado(s, 3, 7, Texto);
  s.avisaCambio();
  caja.ponTexto(plataforma::Format(Valor, "###0"));
}

void DibujaFlechaSpin(VentanaAjustes& Ventana, int Indice, bool Arriba, bool Pulsada) {
  plataforma::Superficie& s = Ventana.Pic_Spin[Indice].superficie();
  const int x = Arriba ? FlechaSubeX : FlechaBajaX;
  const int y = Arriba ? FlechaSubeY : FlechaBajaY;
  const Celda cara = Arriba ? (Pulsada ? celdas::kSpinSubePulsada : celdas::kSpinSube)
                            : (Pulsada ? celdas::kSpinBajaPulsada : celdas::kSpinBaja);
  s.copia(x, y, cara.ancho, cara.alto, Hoja(), cara.x, cara.y);
  s.avisaCambio();
  Ventana.ventana.refresca();
}

int MuestraCursor(int Modo) {
  const bool visible = Modo == 1;
  plataforma::MuestraPunteroRaton(visible);
  return visible ? 0 : -1;
}
