// Where a running game hands control to the user: the Continue button with
// its two caption lines and the wait for the user's move, and the hand
// buttons beside the seat in turn (" Carta", "Servido", "Doblar", "Seguro"
// and the two series arrows), which record the user's requests.
#pragma once

#include <functional>
#include <string>

// The two caption lines of the Continue button for the current game, phase
// and seat; an empty second line centres the first.
struct TextoContinuar {
  std::string linea1;
  std::string linea2;
};
TextoContinuar TextoBotonContinuar();

// Draws the Continue button (Estado 1 released, 2 pressed) with its captions,
// shows it and opens the wait (EsperandoUsuario).
void PreparaBotonContinuar(int Estado);

// Hides the Continue button and closes the wait.
void OcultaBotonContinuar();

// The wait for the user's move: shows the Continue button and delivers input
// until a handler closes the wait, calling TrasEventos (when given) after
// every batch of input. Returns whether the game is still in progress; when
// it is not, the driver returns at once without playing on.
bool EsperaJugadaUsuario(const std::function<void()>& TrasEventos = {});

// Called at the start of every wait for the user, once the wait is open:
// the headless runner plays the user there. An empty function (the program)
// leaves every wait to real input.
void PonAlEsperarUsuario(std::function<void()> aviso);

// Which hand buttons the seat in turn shows now.
struct BotonesManoVisibles {
  bool carta = false;      // " Carta"
  bool servido = false;    // "Servido"
  bool anterior = false;   // previous series
  bool siguiente = false;  // next series
  bool seguro = false;     // "Seguro"
  bool doblar = false;     // "Doblar"
};
BotonesManoVisibles BotonesMano(int Jugador);
// Hides the buttons that are not shown (the Doblar/Seguro one only when
// neither applies), and draws released those that are.
void OcultaBotonesMano(const BotonesManoVisibles& botones);
void DibujaBotonesMano(int Jugador, const BotonesManoVisibles& botones);

// Top-left corner of a hand button beside seat 1..4.
struct SitioBotonMano {
  int x = 0;
  int y = 0;
};
SitioBotonMano SitioBotonCartaServido(int Jugador, int Boton);
SitioBotonMano SitioBotonDoblarSeguro(int Jugador);
SitioBotonMano SitioBotonLateral(int Jugador, int Indice);

// Hand button Boton (1 " Carta", 2 "Servido") beside the seat, Estado 1
// released or 2 pressed, shown with the pointing hand.
void DibujaBotonesCartaServido(int Jugador, int Estado, int Boton);
// The double / insurance button with caption Texto ("Doblar" or "Seguro").
void DibujaBotonesDoblarSeguro(int Jugador, int Estado, const std::string& Texto);
// Series arrow Indice (1 previous, 2 next).
void DibujaBotonLateral(int Jugador, int Estado, int Indice);

// Presses on the buttons.
void Pic_BotContinuar_MouseDown();
void Pic_BotSuperior_MouseDown(int Index);
void Pic_BotDobSeg_MouseDown();
void Pic_BotLateral_MouseDown(int Index);
