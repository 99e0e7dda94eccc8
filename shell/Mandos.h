// The widgets of the two settings windows, each a picture control of its
// window painted from the table's sprite sheet: the check box (a round light
// with a caption), the selector (a framed box with a title, a push button and
// the current option), the potentiometer (a scale 0 to 10 with a knob for a
// value 0..100) and the spinner (a caption, a number box and two arrows).
// The widgets hold no value of their own: every drawing repaints the whole
// widget from the setting the window passes.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Superficie.h"
#include "platform/Ventana.h"
#include "state/Tabla.h"

// Option texts of settings selector 0..34, options 0..15: 22 characters each,
// filled by the window that shows the selector when it loads. Options start
// at 1; the first option of 22 blanks ends the list.
extern Tabla<std::string, 35, 16> TextoOpcion;
// Captions of the check boxes of the seats window, 22 characters each.
extern Tabla<std::string, 3> TextoBuleano;

constexpr int kLargoOpcion = 22;
constexpr int kSelectores = 35;  // selector indexes 0..34
// Check box indexes 0..70: the seats window uses 1 and 2, the rules window the
// game codes.
constexpr int kBuleanos = 71;
constexpr int kPotenciometros = 15;  // 0..14: speed 1, levels 11..14
constexpr int kSpins = 25;           // 0..24: the rules' spinners 21..24

// Sizes of the widget surfaces.
constexpr int kAltoSelector = 38;
constexpr int kAnchoPotenciometro = 131;
constexpr int kAltoPotenciometro = 43;
constexpr int kAnchoSpin = 190;
constexpr int kAltoSpin = 28;
constexpr int kAltoBuleano = 17;

// The press area of a selector's button, inside the selector.
inline bool EnBotonSelector(int X, int Y) {
  return X >= 4 && X <= 33 && Y >= 14 && Y <= 34;
}

// The light grey of the settings windows and their widgets, the grey of their
// shaded edges and the blue of their engraved captions.
constexpr plataforma::Color kGrisAjustes = 0xC0C0C0;
constexpr plataforma::Color kGrisSombra = 0x808080;
constexpr plataforma::Color kAzulGrabado = 0xFF0000;

// The captions' font: MS Sans Serif 8 point; the name and number boxes take
// it bold.
const plataforma::Fuente& FuenteAjustes();
const plataforma::Fuente& FuenteCajaAjustes();

// A settings window with its widgets: control arrays by widget index, each
// widget hidden until a drawing shows it, and the spinners' number boxes.
class VentanaAjustes {
 public:
  VentanaAjustes(int ancho, int alto, const std::string& titulo);
  virtual ~VentanaAjustes() = default;
  VentanaAjustes(const VentanaAjustes&) = delete;
  VentanaAjustes& operator=(const VentanaAjustes&) = delete;

  plataforma::Ventana ventana;
  plataforma::ArregloControles Pic_Buleano;
  plataforma::ArregloControles Pic_Selector;
  plataforma::ArregloControles Pic_Potenciometro;
  plataforma::ArregloControles Pic_Spin;
  // The number box of spinner k, made with the spinner's first drawing.
  plataforma::CajaTexto& Tex_Spin(int k);
  bool TieneTexSpin(int k) const { return tex_spin_[static_cast<std::size_t>(k)] != nullptr; }
  plataforma::Control Pic_BotAyuda;
  plataforma::Control Pic_BotSalir;

 private:
  std::array<std::unique_ptr<plataforma::CajaTexto>, kSpins> tex_spin_;
};

// Prints a caption engraved: white on an opaque background of the widgets'
// grey at (X, Y), then blue, transparent, one pixel right and down.
void EscribeGrabado(plataforma::Superficie& Destino, int X, int Y, const std::string& Texto);

// The settings windows' 2-pixel raised border inside their client area.
void DibujaBordeAjustes(plataforma::Superficie& Destino);

// Puts a widget at (X, Y) of its window and shows it.
void Coloca(plataforma::Control& Control, int X, int Y);

// The pointer of a selector at (X, Y) inside it: the pointing hand over its
// button, the default elsewhere.
void ApuntaSelector(plataforma::Control& Selector, int X, int Y);

// The width of a selector's frame: 145 for the per-seat selectors 11..14 and
// 21..34, 175 for the others.
int AnchoMarcoSelector(int Indice);

// Draws check box Indice lit (Valor) or dark with its caption, the widget as
// wide as the caption without its blanks plus 20.
void DibujaBuleano(VentanaAjustes& Ventana, const std::string& Texto, int Indice, bool Valor);

// Draws selector Indice at rest showing TextoOpcion(Indice, Opcion).
void DibujaSelector(VentanaAjustes& Ventana, int Indice, int Opcion);

// A press of selector Indice's button: the pointer hidden, sound 6, the next
// option (after the last one, the first; the opening law 2 never below
// CartasEnBaraja), the pressed face for 190 ms of the game's pace, the
// selector at rest again, sound 7, the pointer shown. Opcion is advanced.
void CambiaSelector(VentanaAjustes& Ventana, int Indice, int& Opcion);

// The option after Opcion of selector Indice, as a press gives it.
int SiguienteOpcion(int Indice, int Opcion);

// Draws potentiometer Indice with its knob at Valor 0..100 and its caption.
void DibujaPotenciometro(VentanaAjustes& Ventana, int Indice, int Valor, const std::string& Texto);

// Draws the knob of potentiometer Indice with its top-left corner at (X, Y).
void DibujaMandoPotenciometro(VentanaAjustes& Ventana, int Indice, int X, int Y);

// Moves the knob of potentiometer Indice from value Anterior to Nuevo: the
// scale under the old knob comes back, the knob is drawn at the new place.
void MueveMandoPotenciometro(VentanaAjustes& Ventana, int Indice, int Anterior, int Nuevo);

// Draws spinner Indice with its caption and puts Valor in its number box.
void DibujaSpin(VentanaAjustes& Ventana, int Indice, int Valor, const std::string& Texto);

// The arrows of spinner Indice: the up (Arriba) or down one pressed or released.
void DibujaFlechaSpin(VentanaAjustes& Ventana, int Indice, bool Arriba, bool Pulsada);

// Mode 1 shows the mouse pointer, any other hides it; returns the display
// count (0 shown, -1 hidden).
int MuestraCursor(int Modo);
