#include "table/Geometria.h"

void CalculaPosicionesMesa() {}

void SituaMazo() {}

void PreparaImagenesCartas() {}
