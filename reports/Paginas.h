// The three page layouts of the report, one row of two lines per hand: the
// banking game of Black Jack; Póker and Siete y media; Tute, Brisca and
// Cinquillo. Each prints the page that starts at PrimeraMano, from the
// heading to the printer slot, and ends with the paper feed when the window
// shows.
#pragma once

#include <string>

#include "state/Configuracion.h"

class Impresora;

void ImprimePaginaBJ(Impresora& hoja);
void ImprimePaginaPS(Impresora& hoja);
void ImprimePaginaTBC(Impresora& hoja);

// The layout of the active game (CodigoJuego); another code prints nothing.
void ImprimePagina(Impresora& hoja);

// The first line of a seat's cell on the Tute, Brisca and Cinquillo page:
// its points (" 65 ptos"), a Cinquillo loser's penalty as negative points
// ("-7 ptos", or "-" without any), and the cantes sung (" / 2 acus").
std::string PrimeraLineaTBC(const RegistroMano& r, int j, bool cinquillo);
