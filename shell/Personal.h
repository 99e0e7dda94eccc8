// The seats window "Personal": per seat the name, whether it plays, whether
// its cards show, who plays it, the computer's character and level; for the
// table the sound, the pause after automatic plays, the speed, the direction
// of play and the information window. Every change acts on the running game
// at once but the set of active seats, which the exit button settles (a new
// game through ReiniciarPartida when it changed).
#pragma once

#include <array>
#include <memory>

#include "platform/Superficie.h"
#include "platform/Ventana.h"
#include "shell/Mandos.h"
#include "state/Tabla.h"

constexpr int kAnchoPersonal = 779;
constexpr int kAltoPersonal = 470;

// Selectors, potentiometers and check boxes of the window, by index (p the seat).
constexpr int kSelectorSentido = 8;
constexpr int kSelectorInformacion = 9;
constexpr int kSelectorEstado = 10;    // + p
constexpr int kSelectorCartas = 20;    // + p
constexpr int kSelectorControl = 24;   // + p
constexpr int kSelectorCaracter = 30;  // + p
constexpr int kPotenciometroVelocidad = 1;
constexpr int kPotenciometroNivel = 10;  // + p
constexpr int kBuleanoSonido = 1;
constexpr int kBuleanoPausa = 2;

class Personal : public VentanaAjustes {
 public:
  Personal();

  // The seat panels' top-left corners, seats 1..4.
  static constexpr std::array<int, 5> kPanelX = {0, 9, 235, 458, 235};
  static constexpr std::array<int, 5> kPanelY = {0, 162, 13, 162, 311};

  // The name box of seat 1..4.
  plataforma::CajaTexto& Txt_Nombre(int p) { return *txt_nombre_.at(static_cast<std::size_t>(p)); }

  void Form_Load();
  void Form_Unload();
  void DibujaPersonal();
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();
  void Pic_Buleano_MouseDown(int Index);
  void Pic_Selector_MouseDown(int Index, int X, int Y);
  void Pic_Selector_MouseMove(int Index, int X, int Y);
  void Pic_Potenciometro_MouseDown(int Index, int X);
  void Pic_Potenciometro_MouseMove(int Index, int Boton, int X, int Y);
  void Pic_Potenciometro_MouseUp(int Index);
  void Txt_Nombre_Change(int p);

 private:
  void Conecta();
  void DibujaPanel(int p);
  void DibujaDireccion();
  int& ValorPotenciometro(int Index);
  void PulsaCartas(int p);
  void PulsaControl(int p);
  void AplicaVisibilidad();

  std::array<std::unique_ptr<plataforma::CajaTexto>, 5> txt_nombre_;
  plataforma::Superficie Pic_DireInve;  // the two direction pictures, 123 x 123 each
  Tabla<int, 5> estadoAlAbrir_ = {};    // EstadoJugador of seats 1..4 when the window opened
  int xArrastre_ = 0;                   // pointer x at the last step of a knob drag
  bool cambiandoNombre_ = false;        // a name is being put back into its box
};

// Opens the window modally and returns once it is closed (button 2 of the bar).
void MuestraPersonal();

// The window while it is open, or null: tests drive it with simulated input.
Personal* PersonalAbierto();

// A name as typed, made a name: leading blanks gone, the first character and
// every one after a blank upper case, the others lower case.
std::string CapitalizaNombre(const std::string& Texto);
