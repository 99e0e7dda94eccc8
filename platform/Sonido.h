// The short sounds built into the program, WAVE images by number, played on
// one channel: a new sound cuts off the one still playing. On a machine with
// no sound device they play silently, taking the same time.
#pragma once

#include <functional>

namespace plataforma {

// Plays sound `id`. Asynchronous: returns at once. Synchronous: returns when
// the sound has ended (the windows stay painted; input waits, as in a pause).
void TocaSonidoRecurso(int id, bool asincrono);

struct DatosSonido {
  int frecuencia = 0;    // samples per second
  int bits = 0;          // 8 or 16
  int canales = 0;       // 1 mono
  int milisegundos = 0;  // length
};

// Format and length of sound `id`; false when there is no such sound.
bool LeeDatosSonido(int id, DatosSonido& datos);

// Tests record what is played (and nothing waits); an empty function brings
// the sound device back.
void PonSonidoDePrueba(std::function<void(int id, bool asincrono)> registro);

}  // namespace plataforma
