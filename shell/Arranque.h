// The start of the program: the splash window, the work folder where every
// data file lives, the check of the screen and the table window with its
// button bar, which holds the way out.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Pantalla.h"
#include "platform/Superficie.h"

// The data files of a work folder, in the order they are copied into a new one.
constexpr std::array<std::string_view, 16> kFicherosDatos = {
    "NPX31.INI",   "NPX0131.INI",  "NPX3131.INI",  "NPX5131.INI", "NPX5831.INI", "NPX6531.INI",
    "NPX7031.INI", "NPX0131.HIS",  "NPX3131.HIS",  "NPX5131.HIS", "NPX5831.HIS", "NPX6531.HIS",
    "NPX7031.HIS", "Baraja01.bmp", "Baraja02.bmp", "PkFDes.npx"};

// The empty file whose creation tells that a folder can be written; it is
// deleted at once.
constexpr std::string_view kFicheroPrueba = "CSCD.WRK";

// Size of the splash window "careta".
constexpr int kAnchoCareta = 500;
constexpr int kAltoCareta = 365;

// Starts the program: splash, work folder, screen check, the table laid out
// with the general settings read, then the active game. False when the user
// chose to leave at the screen check: nothing was created or written then.
bool Main();

// Shows the splash for 1.2 s at normal speed (VelocidadJuego is set to 50).
void MuestraCareta();

// The splash picture, or the program's name on the table green when the
// picture cannot be had.
void DibujaCareta(plataforma::Superficie& careta);

// Sets CarpetaTrabajo: the program folder when it can be written, otherwise the
// user's own data folder, which receives the data files it lacks when it has
// no general settings file. Never reports an error.
void PreparaCarpetaTrabajo();

// The screen's size in the units windows are laid out in: a screen smaller
// than the table's smallest layout shows every window scaled down to fit,
// so it is larger in those units than in pixels.
plataforma::Tamano PantallaEnUnidades();

// The screen is wide enough for the table without the question.
bool PantallaSuficiente(plataforma::Tamano pantalla);

// The question shown on a narrower screen, naming its size.
std::string TextoResolucion(plataforma::Tamano pantalla);

// Asks on a narrow screen whether to go on; false when the user chose to leave.
bool CompruebaPantalla();
