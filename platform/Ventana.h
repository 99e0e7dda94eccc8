// Windows and the controls inside them. A window is a fixed-size picture
// surface that keeps what is drawn on it; its controls are picture surfaces of
// their own placed on it (and on each other), each with its own mouse pointer,
// tooltip and mouse and key events. Input made while the program pauses is
// held back and delivered at its next wait (see Bucle.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Superficie.h"

namespace plataforma {

// Stock mouse pointers, by the codes the program uses.
constexpr int kPunteroDefecto = 0;
constexpr int kPunteroFlecha = 1;
constexpr int kPunteroFlechasHorizontales = 9;
constexpr int kPunteroRelojArena = 11;
constexpr int kPunteroProhibido = 12;
constexpr int kPunteroPropio = 99;  // a named cursor (see ponCursor)

// Mouse buttons and shift keys of a mouse event.
constexpr int kBotonIzquierdo = 1;
constexpr int kBotonDerecho = 2;
constexpr int kBotonCentral = 4;
constexpr int kTeclaMayusculas = 1;
constexpr int kTeclaControl = 2;
constexpr int kTeclaAlt = 4;

// Key codes of key-down events (the character keys give their character in
// key-press events instead).
constexpr int kTeclaF1 = 112;
constexpr int kTeclaEscape = 27;
constexpr int kTeclaIntro = 13;

struct EventoRaton {
  int boton = kBotonIzquierdo;  // the button pressed or released; on a move, those held
  int mayusculas = 0;           // shift keys held
  int x = 0;                    // pixels, relative to the control (or window) that gets it
  int y = 0;
};

class Control;
class CajaTexto;

class Ventana {
 public:
  struct Opciones {
    std::string titulo;
    bool conTitulo = true;          // a caption bar, or a bare frame
    bool pantallaCompleta = false;  // covers the whole screen (the table)
  };

  Ventana(int ancho, int alto, Opciones opciones);
  ~Ventana();
  Ventana(const Ventana&) = delete;
  Ventana& operator=(const Ventana&) = delete;

  int ancho() const;
  int alto() const;
  // Fixed size: the window cannot be resized by the user, only by code.
  void redimensiona(int ancho, int alto);
  // Position on the screen, in the program's pixels.
  void mueve(int x, int y);
  void ponTitulo(std::string_view titulo);

  // The window's own drawing (its client area).
  Superficie& superficie();

  // Shows the window and returns (modeless).
  void muestra();
  // Shows the window and returns when it is closed; input to the program's
  // other windows waits meanwhile.
  void muestraModal();
  // Hides the window (and ends a modal display).
  void cierra();
  bool visible() const;
  // Shows what was drawn at once, even inside a pause.
  void refresca();
  void minimiza();

  // Pointer over the window's own area: a stock code, or 99 with a named
  // cursor. The hourglass (11) also shows over every control of the window.
  void ponPuntero(int codigo);
  void ponCursor(std::string_view nombre);
  int puntero() const;

  // Events on the window's own area (outside its controls).
  std::function<void(const EventoRaton&)> alPulsar;
  std::function<void(const EventoRaton&)> alMover;
  std::function<void(const EventoRaton&)> alSoltar;
  // A character typed (its code: 13 Enter, 27 Esc, 32 blank, letters...).
  std::function<void(int codigo)> alTeclear;
  // A key pressed, by key code (kTeclaF1 ...) and shift keys.
  std::function<void(int tecla, int mayusculas)> alBajarTecla;
  // The window became the active one (called from the loop just after; the
  // handler may close or destroy the window).
  std::function<void()> alActivarse;
  // The user asked to close the window (its close box, Alt+F4). Without a
  // handler the window closes; with one, the handler decides (it may call
  // cierra() itself or leave the window open).
  std::function<void()> alPedirCierre;

  // Input as the user gives it: the window's real mouse, key and close events
  // take this same way (held back during pauses); tests and demos call it
  // directly. A double click comes as a press and its release, then
  // DobleClic (its second press, which no control takes: it is dropped) and
  // a second release, which then finds no press to end and is dropped too.
  // A release of a button the window does not hold pressed reaches nothing.
  enum class TipoRaton { Pulsar, Mover, Soltar, DobleClic };
  void simulaRaton(TipoRaton tipo, int x, int y, int boton = kBotonIzquierdo, int mayusculas = 0);
  void simulaTecla(int codigo);
  void simulaTeclaEspecial(int tecla, int mayusculas = 0);
  void simulaPeticionCierre();
  // The cursor the user would see at (x, y): a stock code, or 99 with the name.
  int punteroEn(int x, int y, std::string* nombreCursor = nullptr) const;

  // A picture of the window with its controls, as it shows on the screen.
  Superficie captura() const;

  struct Impl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

class Control {
 public:
  // A picture control on the window, or inside another control (then placed
  // relative to it and clipped by it). It starts visible, at (0, 0), 0 x 0.
  // A control may outlive its window or its parent: it then draws and
  // receives nothing more.
  explicit Control(Ventana& ventana, Control* padre = nullptr);
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  void mueve(int x, int y);
  void mueve(int x, int y, int ancho, int alto);
  // New size; the drawing keeps its overlap and the rest is `fondo`.
  void redimensiona(int ancho, int alto, Color fondo = kNegro);
  int x() const;
  int y() const;
  int ancho() const;
  int alto() const;

  void muestra();
  void oculta();
  bool visible() const;
  // Above its siblings.
  void alFrente();

  Superficie& superficie();
  void refresca();

  void ponPuntero(int codigo);
  void ponCursor(std::string_view nombre);
  int puntero() const;
  const std::string& nombreCursor() const;
  void ponAyuda(std::string_view textoAyuda);  // tooltip; empty for none

  std::function<void(const EventoRaton&)> alPulsar;
  std::function<void(const EventoRaton&)> alMover;
  std::function<void(const EventoRaton&)> alSoltar;
  // Characters typed while this control holds the focus (it gets it when
  // pressed); without a handler they go to the window.
  std::function<void(int codigo)> alTeclear;

  struct Impl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// A set of controls used by number, such as the eight buttons of a bar
// (numbers 0..cuantos-1; a set used from 1 simply leaves 0 aside).
class ArregloControles {
 public:
  ArregloControles(Ventana& ventana, int cuantos, Control* padre = nullptr);
  Control& operator[](int i) { return *controles_.at(static_cast<std::size_t>(i)); }
  int size() const { return static_cast<int>(controles_.size()); }

 private:
  std::vector<std::unique_ptr<Control>> controles_;
};

// A one-line text box for the user to type in.
class CajaTexto {
 public:
  explicit CajaTexto(Ventana& ventana);
  ~CajaTexto();
  CajaTexto(const CajaTexto&) = delete;
  CajaTexto& operator=(const CajaTexto&) = delete;

  void mueve(int x, int y, int ancho, int alto);
  void muestra();
  void oculta();
  bool visible() const;
  void ponLargoMaximo(int caracteres);
  void ponFuente(const Fuente& fuente);
  void ponColores(Color tinta, Color fondo);
  void ponAlineacionDerecha(bool derecha);
  std::string texto() const;
  void ponTexto(std::string_view texto);
  void enfoca();
  // A box switched off shows its text greyed and takes no typing.
  void habilita(bool habilitada);
  bool habilitada() const;
  // The caret, as the count of characters before it.
  int posicionCursor() const;
  void ponPosicionCursor(int posicion);
  // Text typed at the caret as the user types it: the longest text set
  // with ponLargoMaximo holds, and a character refused by alTeclear is left
  // out. Tests and demos type this way.
  void escribe(std::string_view texto);

  // After every change of the text, by the user or by code.
  std::function<void()> alCambiar;
  // When the box loses the focus.
  std::function<void()> alSalir;
  // A character typed in the box; return false to refuse it.
  std::function<bool(int codigo)> alTeclear;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace plataforma
