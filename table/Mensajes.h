// The message dialog "mensajes": every notice, warning and question of the
// program, with a title, a text of a given number of lines and one of three
// button sets.
#pragma once

#include <string>

constexpr int kBotonesSalir = 1;       // a notice: Salir
constexpr int kBotonesSiNo = 2;        // a question: Sí and No
constexpr int kBotonesAyudaSalir = 3;  // an offer of help: Ayuda and Salir

extern int LineasMensaje;      // text lines of the message shown
extern int BotonesMensaje;     // its button set, 1..3
extern bool RespuestaMensaje;  // answer of the last Sí/No message: true = Sí
extern bool
    AyudaPedida;  // the last Ayuda/Salir message was answered with Ayuda (never cleared here)
extern bool MensajeCentrado;  // centre messages on the whole screen, not the play area

// Shows the message modally and returns when it is closed; the answer is in
// RespuestaMensaje (set 2) and AyudaPedida (set 3).
void MuestraMensaje(const std::string& Titulo, const std::string& Texto, int Lineas, int Botones);
