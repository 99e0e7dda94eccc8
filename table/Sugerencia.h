// The information window: a small window at the lower left corner of the
// table where the games explain what the user can do at each step, in five
// lines of a hint, with a "más ayuda" link to the hint's help topic and a
// close button. Closing it once shows a notice on how to switch it on again;
// closing that notice switches the window off (VentanaInformacion 2).
#pragma once

constexpr int kAnchoSugerencia = 211;
constexpr int kAltoSugerencia = 80;
constexpr int kSugerenciaCierre = 0;    // the closing notice
constexpr int kTemaAvisoCierre = 2149;  // its help topic

extern int ContextoSugerencia;  // help topic of the hint on show
extern int NumeroSugerencia;    // hint on show 0..50

// Shows hint NumSugerencia 0..50 when VentanaInformacion is 1; otherwise
// nothing changes. A new hint replaces the one on show.
void MuestraSugerencia(int NumSugerencia);

// Hides the window (a game starts, or the window is switched off).
void OcultaSugerencia();

// The close button and the link.
void Bot_CerrarSuge_MouseDown();
void Pic_MasAyuda_MouseDown();

// Erases the state above.
void ReiniciaSugerencia();
