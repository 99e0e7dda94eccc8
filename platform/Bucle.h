// The program's single thread and its event loop. A game runs as one long
// procedure inside the call that started it and lets the user act only in its
// waits: EsperaEventos blocks until input arrives and delivers it; Pausa keeps
// the windows painted but holds input back until the next wait. Requests that
// would start over the running game (a new game, another game, the exit) are
// kept until the game has unwound and then carried out from the outside.
#pragma once

#include <functional>

namespace plataforma {

// Starts the toolkit; before any window. Headless when QT_QPA_PLATFORM says so.
void IniciaAplicacion(int& argc, char** argv);

// Runs the event loop until TerminaAplicacion; returns at once when the end
// was asked for already.
int EjecutaAplicacion();
void TerminaAplicacion();

// Delivers input and other events as they come, sleeping in between, while
// `seguir` says so (it is asked after every batch of events).
void EsperaEventos(const std::function<bool()>& seguir);

// Delivers the events already waiting (input held back included) and returns.
void ProcesaEventosPendientes();

// Waits the given milliseconds of real time. Windows are repainted meanwhile;
// clicks and keys are held back and delivered at the next wait.
void Pausa(int milisegundos);
bool EnPausa();

// Tests replace what a pause does (a scripted clock moves on by the pause
// instead of real time passing); an empty function brings the real one back.
void PonPausaDePrueba(std::function<void(int milisegundos)> pausa);

// Runs `accion` after `milisegundos`, once, from whichever loop runs then: a
// wait, a pause (it is not input, so it is not held back) or the outermost
// loop.
void Programa(int milisegundos, std::function<void()> accion);

// Runs a game: everything that Pide received meanwhile runs after `juego`
// has returned, in order.
void EjecutaPartida(const std::function<void()>& juego);
bool PartidaEjecutandose();

// Runs `accion` now when no game is running; otherwise keeps it until the
// running game has returned (the caller makes it return). Only the last
// request is kept: a later one replaces an earlier one.
void Pide(std::function<void()> accion);
bool HayPeticionPendiente();

}  // namespace plataforma
