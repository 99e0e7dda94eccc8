// Time and chance: the millisecond clock that paces waits and animations, the
// one random generator behind every shuffle, draw and computer decision, and
// the local date and time of reports and histories.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Texto.h"

namespace plataforma {

// Milliseconds of a 32-bit clock that wraps around after about 49.7 days.
std::uint32_t Milisegundos();

// Milliseconds elapsed from `desde` to `hasta`, right across the wrap.
inline std::uint32_t Transcurrido(std::uint32_t desde, std::uint32_t hasta) {
  return hasta - desde;
}

// Tests replace the clock; an empty function brings the real one back.
void PonRelojDePrueba(std::function<std::uint32_t()> reloj);

// A uniform number in [0, 1), in single precision. The generator is seeded
// once, from a fine clock, the first time it is used.
float Aleatorio();

// Restarts the generator from a known seed, so that a deal can be replayed.
void SiembraAleatorio(std::uint64_t semilla);

// The seeded generator's whole state as text: equal texts draw equal numbers
// from here on (tests compare it to see that nothing was drawn).
std::string EstadoAleatorio();

// Tests replace the generator (for a fixed sequence of draws); an empty
// function brings the seeded generator back.
void PonAleatorioDePrueba(std::function<float()> generador);

// Local date and time now.
FechaHora Ahora();

// Tests fix the date and time (for pictures that show them); an empty
// function brings the real clock back.
void PonAhoraDePrueba(std::function<FechaHora()> ahora);

}  // namespace plataforma
