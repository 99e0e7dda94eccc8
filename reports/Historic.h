// The history window "Historic": the finished games of the active game,
// newest first, eight to a page of a ring binder, and on request the four
// rankings of those games in the same pages. The page corners turn the pages.
// It is opened modally from the report window. The pages are drawn apart
// from the window, so that they can be drawn and looked at without one.
#pragma once

#include <string>
#include <vector>

#include "platform/Superficie.h"
#include "platform/Ventana.h"
#include "reports/Lienzo.h"
#include "reports/Totales.h"
#include "table/Historico.h"

// ---------------------------------------------------------------- sizes and places, in pixels
constexpr int kAnchoHistoric = 483;  // the window's client area
constexpr int kAltoHistoric = 461;
constexpr int kCarpetaX = 59;  // the binder page on the window
constexpr int kCarpetaY = 42;
constexpr int kAnchoCarpeta = 365;
constexpr int kAltoCarpeta = 289;
constexpr int kAltoLineaCarpeta = 14;  // a line of the page's font

// The page's font: Arial 8.25 points.
const plataforma::Fuente& FuenteCarpeta(bool negrita, bool cursiva);

// Draws the page of games starting at line `primera` of `datos` (newest
// first) on a surface of the binder page's size; `anillas` is the 51 x 42
// picture of the binder rings. Lines past the end are left out. The header
// and the values follow the active game (CodigoJuego).
void ListaPartidas(Lienzo& carpeta, const plataforma::Superficie& anillas,
                   const std::vector<RegistroHistorico>& datos, int primera);

// Draws the page of rankings starting at line `primera` of `totales` over
// the page drawn before (games or rankings): the binder stays as it was.
void ListaTotales(Lienzo& carpeta, const std::vector<LineaTotal>& totales, int primera);

// The page a click at (x, y) of the binder page turns to, from `primera` in
// a list of `lineas` lines: the forward corner 8 lines on, the backward one 8
// back; `primera` itself when the click turns nothing.
int PaginaTrasClic(int primera, int lineas, int x, int y);

class Historic {
 public:
  // Creates the window, not shown yet, with the first page of games drawn.
  Historic();

  plataforma::Ventana ventana;
  plataforma::Control Pic_Carpeta;   // the binder page
  plataforma::Control Pic_BotHisTt;  // the rankings
  plataforma::Control Pic_BotSalir;  // closes the window

  // The handlers, each also reachable through the window's input.
  void Pic_Carpeta_MouseDown(int x, int y);
  void Pic_Carpeta_MouseMove(int x, int y);
  void Pic_BotHisTt_MouseDown();
  void Pic_BotSalir_MouseDown();

  const std::vector<RegistroHistorico>& Datos() const { return datos_; }
  const std::vector<LineaTotal>& Totales() const { return totales_; }
  int Primera() const { return primera_; }
  bool VistaTotales() const { return vistaTotales_; }
  int TemaAyuda() const { return tema_; }
  bool Cerrada() const { return cerrada_; }

 private:
  void DibujaPagina();
  int LineasVista() const;

  plataforma::Superficie anillas_;        // the binder rings
  std::vector<RegistroHistorico> datos_;  // the games, newest first
  std::vector<LineaTotal> totales_;       // the rankings, once asked for
  int primera_ = 0;                       // first line of the page shown, a multiple of 8
  bool vistaTotales_ = false;             // the rankings are shown instead of the games
  int punteroPagina_ = 0;                 // pointer shown over the page: 0 ordinary, 7 a corner
  int tema_ = 0;                          // help topic of the window, 0 = none
  bool cerrada_ = false;                  // closed: nothing more is drawn on the window
};

// Shows the history of the active game modally; returns when it is closed.
void MuestraHistorico();

// The history window while it is open, or null: tests drive it with the
// window's simulated input.
Historic* HistoricoAbierto();

// Gives the report window's history button this window.
void ConectaHistorico();
