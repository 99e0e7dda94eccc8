// The report window "Marcador": the hand log of the current game as pages
// of printer paper, ten hands a page, opened on the last page with the paper
// rising out of the printer. A strip of four buttons turns the pages; the
// other buttons open the game's help topic, the history of finished games
// and close the report. It is modal: the game waits while it is open.
#pragma once

#include <functional>

#include "platform/Superficie.h"
#include "platform/Ventana.h"
#include "reports/Hoja.h"

// The report's help topic for a game code; 0 for a code of no game.
int TemaAyudaMarcador(int codigo);

// The strip button (1..4) at (x, y) of the strip, 0 for none.
int CualBoton(int x, int y);

// Whether strip button b turns the page now: 1 the first page, 2 the
// previous one, 3 the next one, 4 the last one.
bool BotonTiraUsable(int b);

class Marcador : public Impresora {
 public:
  // Creates the window, not shown yet, with the last page printed on the
  // paper waiting at the printer slot.
  Marcador();

  plataforma::Ventana ventana;
  plataforma::Control Pic_Informe;       // the printer body
  plataforma::Control Pic_Papel;         // the paper, inside the printer body
  plataforma::Control Pic_BotAdeAtr;     // the paging strip of four buttons
  plataforma::Control Pic_BotAyuda;      // the game's help topic
  plataforma::Control Pic_BotHistorico;  // the history of finished games
  plataforma::Control Pic_BotSalir;      // closes the report

  plataforma::Superficie& Fondo() override { return ventana.superficie(); }
  plataforma::Superficie& Cuerpo() override { return Pic_Informe.superficie(); }
  plataforma::Superficie& Papel() override { return Pic_Papel.superficie(); }
  void ColocaCuerpo() override;
  void ColocaPapel(int arriba) override;
  bool Visible() const override;
  bool Cerrada() const override { return cerrada_; }

  // The handlers, each also reachable through the window's input.
  void Form_Activate();
  void Pic_BotAdeAtr_MouseMove(int x, int y);
  void Pic_BotAdeAtr_MouseDown(int x, int y);
  void Pic_BotAyuda_MouseDown();
  void Pic_BotHistorico_MouseDown();
  void Pic_BotSalir_MouseDown();

 private:
  void ColocaBotones();
  // Copies the sw x sh block at (sx, sy) of the table's sprite sheet onto
  // the control at (x, y).
  static void CopiaDeHoja(plataforma::Control& control, int x, int y, int sw, int sh, int sx,
                          int sy);

  int tema_ = 0;          // help topic of the game, 0 = none
  bool cerrada_ = false;  // closed: nothing more is drawn on the window
};

// Shows the report of the current game modally; returns when it is closed.
// The main bar's button 5.
void MuestraMarcador();

// The report window while it is open, or null: tests drive it with the
// window's simulated input.
Marcador* MarcadorAbierto();

// What the history button opens, modally. Until there is something, the
// button shows the no-drop pointer and does nothing. An empty function takes
// it away.
void PonVentanaHistorico(std::function<void()> abre);

// Gives the main bar's button 5 the report.
void ConectaMarcador();
