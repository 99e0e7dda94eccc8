// The statistics window "estadis": one page of statistics and probabilities
// for the hand of the game in progress, framed to the size of what the page
// printed, with a help button and an exit button. Any character key closes
// it too. It is modal, drawn once when it opens and never refreshed.
#pragma once

#include "platform/Superficie.h"
#include "platform/Ventana.h"
#include "reports/PaginaEstadis.h"

class Estadis {
  // The page as printed before the window is made, so that the window is
  // made at its size: the page's picture and the frame's heights.
  struct PaginaImpresa {
    plataforma::Superficie hoja;
    int altoVentana = 0;
    int altoTexto = 0;
  };
  static PaginaImpresa ImprimePagina();
  PaginaImpresa impresa_;  // first, for the window below is made from it

 public:
  // Creates the window, not shown yet, with the active game's page printed
  // and framed.
  Estadis();

  plataforma::Ventana ventana;
  plataforma::Control Texto;         // the page
  plataforma::Control Pic_BotAyuda;  // the game's help topic
  plataforma::Control Pic_BotSalir;  // closes the window

  // The handlers, each also reachable through the window's input.
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();
  void Form_KeyPress();

  int TemaAyuda() const { return tema_; }
  bool Cerrada() const { return cerrada_; }

 private:
  // Sizes, places and frames the window from the page's height.
  void DibujaFondo(int altoVentana, int altoTexto);

  int tema_ = 0;          // help topic of the game, 0 = none
  bool cerrada_ = false;  // closed: nothing more is done with the window
};

// Shows the statistics of the current game modally; returns when closed.
// The main bar's button 8.
void MuestraEstadis();

// The statistics window while it is open, or null.
Estadis* EstadisAbierta();

// Gives the main bar's button 8 the statistics.
void ConectaEstadis();
