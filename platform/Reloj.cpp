/*
 * Holds the clock, the random generator and the local date, each behind a test hook kept in a
 * function-local std::function. Every call asks the hook first and uses the real source only while
 * the hook is empty. The single mt19937_64 engine is seeded from the high-resolution clock on
 * first use, and SiembraAleatorio can reseed it later.
 */
#include "platform/Reloj.h"

#include <chrono>
#include <ctime>
#include <random>
#include <sstream>
#include <string>

namespace plataforma {

namespace {

std::function<std::uint32_t()>& RelojDePrueba() {
  static std::function<std::uint32_t()> reloj;
  return reloj;
}

std::function<float()>& AleatorioDePrueba() {
  static std::function<float()> generador;
  return generador;
}

std::function<FechaHora()>& AhoraDePrueba() {
  static std::function<FechaHora()> ahora;
  return ahora;
}

std::mt19937_64& Generador() {
  static std::mt19937_64 generador(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return generador;
}

}  // namespace

std::uint32_t Milisegundos() {
  if (RelojDePrueba()) return RelojDePrueba()();
  const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
  // Keeping only the low 32 bits of the count gives the wrap; the epoch of steady_clock is
  // arbitrary, so only differences taken through Transcurrido mean anything.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(ahora).count());
}

void PonRelojDePrueba(std::function<std::uint32_t()> reloj) {
  RelojDePrueba() = std::move(reloj);
}

float Aleatorio() {
  if (AleatorioDePrueba()) return AleatorioDePrueba()();
  // 24 random bits give every float of [0, 1) on a 2^-24 grid, never 1.
  const auto bits = Generador()() >> 40;
  return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

void SiembraAleatorio(std::uint64_t semilla) {
  Generador().seed(semilla);
}

std::string EstadoAleatorio() {
  std::ostringstream estado;
  // The standard engine stream output writes the whole state as numbers, which is what makes equal
  // texts draw equal sequences.
  estado << Generador();
  return estado.str();
}

void PonAleatorioDePrueba(std::function<float()> generador) {
  AleatorioDePrueba() = std::move(generador);
}

FechaHora Ahora() {
  if (AhoraDePrueba()) return AhoraDePrueba()();
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the added 1900 and 1.
  return FechaHora{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

void PonAhoraDePrueba(std::function<FechaHora()> ahora) {
  AhoraDePrueba() = std::move(ahora);
}

}  // namespace plataforma
