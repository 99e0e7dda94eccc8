#include "table/Geometria.h"

// The smallest layout until the table is laid out for the real screen.
int AnchoPantalla = 800;
int AltoPantalla = 600;
int AnchoMesa = 710;

void CalculaPosicionesMesa() {}

void SituaMazo() {}

void PreparaImagenesCartas() {}
