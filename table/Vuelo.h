// Flights over the table: a card (or a chip) moves step by step along a
// straight line while the table under it is restored from a copy taken when
// it took off. Each frame is stamped before it is drawn, so the drawing time
// is part of the frame's wait and the flight keeps its pace.
#pragma once

#include <functional>

#include "table/PiezasMesa.h"

extern int PasoX;  // pixels subtracted from the flying position at each frame
extern int PasoY;

constexpr int kPasoCarta = 26;  // pixels per frame on the longer axis
constexpr int kPasoFicha = 30;
constexpr int kEsperaFotograma = 12;  // milliseconds per frame at normal speed

// The per-frame step from (X0, Y0) towards (X1, Y1), Paso pixels on the
// longer axis: sets PasoX and PasoY, each with the sign of start minus target.
void CalculaPasoMovimiento(int X0, int Y0, int X1, int Y1, int Paso);

// One frame's move of a flight at (X, Y) towards (X1, Y1): an axis nearer its
// target than its step lands on it (and stops), then both axes step. Changes
// PasoX and PasoY when it lands an axis.
void AvanzaVuelo(float& X, float& Y, int X1, int Y1);

// Copies the table into the mirror a flight restores its background from.
void TomaEspejo();

// Whether flights may land at once, without frames, when nobody could see
// them: at full speed (no wait between frames) with the table window not
// shown. The table ends as after the frames; only the frames are not drawn.
// Off unless asked for: the headless runs and the tools built on them switch
// it on, so that their games are not spent drawing.
void PermiteVuelosDirectos(bool permitidos);

// True when the next flight lands at once (see above).
bool VueloDirecto();

// The frames of a flight of an Ancho x Alto picture from (X, Y) to (X1, Y1),
// with PasoX and PasoY already computed: each frame stamps its start, restores
// the background, moves, draws with Dibuja at the rounded position, shows the
// table and waits its 12 ms. On return (X, Y) is the target.
void VuelaPorLaMesa(float& X, float& Y, int X1, int Y1, int Ancho, int Alto,
                    const std::function<void(int X, int Y)>& Dibuja);

// Restores an Ancho x Alto piece of the table from the mirror.
void RestauraFondo(int X, int Y, int Ancho, int Alto);

// A card flight: the card flies face CaraVuelo in OrientacionVuelo from
// (X0, Y0) and lands at (X1, Y1) with its own Orientacion, Cara and Mitad,
// with the take-off and landing sounds, and stays there as a piece of
// Destino (the hand, the pile or the trick it joins). Returns when the
// landing sound has ended.
void MueveCarta(int Palo, int Numero, float X0, float Y0, int OrientacionVuelo, int CaraVuelo,
                int X1, int Y1, int Orientacion, int Cara, int Mitad, const Clave& Destino);
