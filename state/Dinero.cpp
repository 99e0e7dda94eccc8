/*
 * Defines the chip and stake globals, all empty at start. ReiniciaDinero empties them again and
 * leaves ValorFicha at zero too.
 */
#include "state/Dinero.h"

Tabla<int, 7> ValorFicha;
Tabla<int, 5, 7> Fichas;
Tabla<int, 5, 5, 6> Apuestas;
Tabla<std::vector<int>, 5, 5> FichasApostadas;
Tabla<int, 7> DesgloseFichas;
int ApuestaEnCurso = 0;
int ApuestaDecidida = 0;
bool ApuestasAnteJugador = false;
int ApuestaAIgualar = 0;
Tabla<int, 5> ApuestaArrastrada;

void ReiniciaDinero() {
  ValorFicha = {};
  Fichas = {};
  Apuestas = {};
  FichasApostadas = {};
  DesgloseFichas = {};
  ApuestaEnCurso = 0;
  ApuestaDecidida = 0;
  ApuestasAnteJugador = false;
  ApuestaAIgualar = 0;
  ApuestaArrastrada = {};
}
