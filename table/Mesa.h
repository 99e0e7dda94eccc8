// The table window "mesa": the green table every game is played on, its
// button bar and controls, and the hidden pictures cards, chips and buttons
// are painted from. It lives for the whole run.
#pragma once

#include "platform/Superficie.h"
#include "platform/Ventana.h"
#include "state/Tabla.h"

// The table's green (red 0, green 128, blue 0): what erasing a part of it paints.
constexpr plataforma::Color kVerdeMesa = 0x008000;

class Mesa {
 public:
  Mesa();

  plataforma::Ventana ventana;
  // The table's own drawing, where cards, chips and names are painted.
  plataforma::Superficie& superficie() { return ventana.superficie(); }

  // ---- controls
  plataforma::Control Pic_Botonera;        // the button bar, a strip at the right edge
  plataforma::ArregloControles Pic_Boton;  // main-bar buttons 1..8, inside the bar
  plataforma::Control Pic_BotContinuar;    // the Continue button, inside the bar
  plataforma::Control Pic_BotDobSeg;       // the double / insurance hand button
  // Hand buttons, points boxes and the pictures other parts of the table own.
  plataforma::ArregloControles Pic_BotSuperior;  // hand buttons 1 " Carta" and 2 "Servido"
  plataforma::ArregloControles Pic_BotLateral;   // series arrows 1 previous and 2 next
  plataforma::ArregloControles Pic_Tantos;       // points box of seats 1..4
  plataforma::Control Pic_Apostadora;            // the bet panel
  plataforma::Control Pic_SelOpciones;           // the options pop-up
  plataforma::Control Pic_Mover;                 // the miniature card carried in a drag
  plataforma::Control Pic_Sugerencia;            // the information window, lower left corner
  plataforma::Control Pic_MasAyuda;              // its "más ayuda" link
  plataforma::Control Bot_CerrarSuge;            // its close button

  // ---- hidden pictures; elements 2..4 are the copies turned for orientations 2..4
  Tabla<plataforma::Superficie, 5> Pic_Baraja;     // the active game's deck picture
  Tabla<plataforma::Superficie, 5> Pic_Comodin;    // the joker
  Tabla<plataforma::Superficie, 3> Pic_CarPerfi;   // card outline mask and backs (1, and 2 turned)
  Tabla<plataforma::Superficie, 5> Pic_FichasApu;  // the six chips
  plataforma::Superficie Pic_NumerosCristal;       // digits 0..9 of the counters
  plataforma::Superficie Pic_BmpVario;             // the sprite sheet of buttons and widgets
  // The coverage of the markers, the sad face and the won-tricks pile, which
  // are laid over whatever lies on the table.
  plataforma::Superficie Pic_Mascaras;
  plataforma::Superficie Pic_Espejo;  // the table as a flight found it, to restore its background
};

// The one table window; CreaMesa makes it (once the application runs).
Mesa& mesa();
void CreaMesa();
bool MesaCreada();
