// The program's named mouse cursors (ABRIRSE, CAMBIAR, MANOCERRADA, MANOINDICE,
// MANOROJA, MANOVERDE, ORDENAR, VOLTEAR), built into it with their hot spots.
// Windows and controls take them with ponCursor(name); names are matched
// without regard to case.
#pragma once

#include <string_view>

namespace plataforma {

bool ExisteCursor(std::string_view nombre);

// Size and hot spot of a named cursor; false when there is none of that name.
bool DatosCursor(std::string_view nombre, int& ancho, int& alto, int& calienteX, int& calienteY);

// Hides the mouse pointer everywhere (while a widget animates under it), or
// shows it again.
void MuestraPunteroRaton(bool visible);
bool PunteroRatonVisible();

}  // namespace plataforma
