// The message dialog "mensajes": every notice, warning and question of the
// program, with a title, a text of a given number of lines and one of three
// button sets.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plataforma {
class Ventana;
}  // namespace plataforma

constexpr int kBotonesSalir = 1;       // a notice: Salir
constexpr int kBotonesSiNo = 2;        // a question: Sí and No
constexpr int kBotonesAyudaSalir = 3;  // an offer of help: Ayuda and Salir

extern int LineasMensaje;      // text lines of the message shown
extern int BotonesMensaje;     // its button set, 1..3
extern bool RespuestaMensaje;  // answer of the last Sí/No message: true = Sí
extern bool AyudaPedida;      // a set-3 message was answered with Ayuda; the dialog never clears it
extern bool MensajeCentrado;  // centre messages on the whole screen, not the play area

// Shows the message modally and returns when it is closed; the answer is in
// RespuestaMensaje (set 2) and AyudaPedida (set 3). A set-2 message starts
// with RespuestaMensaje false, so only Sí answers true. A click on a button
// answers with that button; Esc (or closing the window from its frame)
// answers with the cancelling one, No or Salir, and any other key with the
// default one: Salir, Sí or Ayuda. A set other than 1..3 shows Salir only.
void MuestraMensaje(const std::string& Titulo, const std::string& Texto, int Lineas, int Botones);

// Says that the help page `pagina` could not be opened (no browser to show
// it, or no page), naming it; the program goes on after Salir.
void AvisaAyudaNoAbierta(const std::string& pagina);

// ---------------------------------------------------------------- answers
enum class BotonMensaje { Ninguno, Si, No, Ayuda, Salir };

// The button a key presses in button set Botones: Esc the cancelling one,
// any other character the default one.
BotonMensaje BotonDeTecla(int Botones, bool Escape);

// ---------------------------------------------------------------- layout
// Top-left corner and side of a square button; side 0 when the set hides it.
struct SitioBoton {
  int x = 0;
  int y = 0;
  int lado = 0;
};

// Where the window and its buttons go, in pixels: the window on the screen,
// the controls inside it.
struct DisposicionMensaje {
  int izquierda = 0;
  int arriba = 0;
  int ancho = 0;
  int alto = 0;       // 136 + 16 x lines
  int altoTexto = 0;  // height of the text label: 16 x lines + 3
  SitioBoton si;
  SitioBoton no;
  SitioBoton ayuda;
  SitioBoton salir;
};

constexpr int kAnchoMensaje = 400;
constexpr int kAltoLineaMensaje = 16;  // pixels per text line
constexpr int kAnchoEtiquetaMensaje = 365;

// The layout of a message of Lineas lines with button set Botones, centred
// on AnchoPantalla (MensajeCentrado) or AnchoMesa, and on AltoPantalla.
DisposicionMensaje CalculaDisposicionMensaje(int Lineas, int Botones);

// Splits a text into the lines a label `ancho` pixels wide shows: at its line
// breaks (CR LF, CR or LF) and, inside a paragraph, before a word that would
// not fit. The blanks at a wrap are dropped; those between words and at the
// start of a paragraph are kept. A word wider than the label is cut where it
// stops fitting. `mide` gives the printed width of a text.
std::vector<std::string> ParteTextoEnLineas(std::string_view texto, int ancho,
                                            const std::function<int(std::string_view)>& mide);

// The lines the dialog's text label takes to show Texto whole, in its own
// font and width: the line count for a message whose text is not fixed (it
// names a file or a page). Never more than a dialog the screen's height
// holds; at least 1.
int LineasDeMensaje(std::string_view Texto);

// ---------------------------------------------------------------- without the window
// Sends every message to `destino` instead of showing the window: tests use
// it to record what is shown, and build tools, which have no window, to print
// it. The button it returns answers the message just as a press would
// (RespuestaMensaje, AyudaPedida), with no sound. An empty function brings the
// window back.
using DestinoMensajes = std::function<BotonMensaje(
    const std::string& Titulo, const std::string& Texto, int Lineas, int Botones)>;
void DesviaMensajes(DestinoMensajes destino);

// The dialog's window while a message is shown, or null: tests drive it with
// the window's simulated input while MuestraMensaje waits.
plataforma::Ventana* VentanaMensajeAbierta();
