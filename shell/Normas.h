// The rules window "Normas": the six games as check boxes (the lit one is
// the active game; choosing another switches to it after a question) and the
// rules of the active game: selectors for the deal, the opening law, the
// jokers, the deck and the pairs mode, spinners for the initial stake, the
// ante, the highest bet and the match limit. A rule is stored as soon as it
// changes.
#pragma once

#include <vector>

#include "shell/Mandos.h"

// Spinner working state, shared by the spinner handlers.
extern int ValorSpin;   // the value being edited
extern int MinimoSpin;  // its limits and step, set by LimitesSpin
extern int MaximoSpin;
extern int PasoSpin;
extern bool SubeSpin;  // the up arrow is held
extern bool BajaSpin;  // the down arrow is held

constexpr int kAltoNormas = 360;
constexpr int kAnchoNormas = 447;
constexpr int kAnchoNormasPoker = 665;

// Selectors and spinners of the window, by index.
constexpr int kSelectorReparto = 1;
constexpr int kSelectorLey = 2;
constexpr int kSelectorComodines = 3;
constexpr int kSelectorModalidad = 4;
constexpr int kSelectorBaraja = 5;
constexpr int kSpinResto = 21;
constexpr int kSpinSalida = 22;
constexpr int kSpinApuesta = 23;
constexpr int kSpinLimite = 24;

// A widget of the rules column and its place in the window.
struct SitioNorma {
  int indice = 0;  // selector 1..5 or spinner 21..24
  int x = 0;
  int y = 0;
  bool operator==(const SitioNorma&) const = default;
};

// The selectors and the spinners the active game shows, in their places.
void ColumnaNormas(std::vector<SitioNorma>& Selectores, std::vector<SitioNorma>& Spins);

class Normas : public VentanaAjustes {
 public:
  Normas();

  void Form_Load();
  void DibujaNormas();
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();
  void Pic_Buleano_MouseDown(int Index);
  void Pic_Selector_MouseDown(int Index, int X, int Y);
  void Pic_Selector_MouseMove(int Index, int X, int Y);
  void Pic_Spin_MouseDown(int Index, int X, int Y);
  void Pic_Spin_MouseMove(int Index, int X, int Y);
  void Pic_Spin_MouseUp(int Index);
  void Tex_Spin_Change(int Index);
  void LimitesSpin(int Index);
  void ActualizaSpin(int Index);

  // A spinner's repeat loop is running: no other widget acts meanwhile.
  bool Repitiendo() const { return repitiendo_; }

 private:
  void Conecta();
  void DibujaListaJuegos();
  void Encabezado(const std::string& Texto, int& Y, bool Subrayado);
  void RehaceBaraja();
  void RepiteSpin(int Index, bool Arriba);

  bool cargando_ = false;    // typing events of the number boxes are ignored
  bool repitiendo_ = false;  // inside a spinner's repeat loop
};

// Opens the window modally and returns once it is closed (button 3 of the bar).
void MuestraNormas();

// The window while it is open, or null: tests drive it with simulated input.
Normas* NormasAbierto();

// The number a spinner's box holds: its leading digits (with a sign), 0 for
// none.
int ValorTextoSpin(const std::string& Texto);
