#include "table/Mensajes.h"

int LineasMensaje = 0;
bool RespuestaMensaje = false;
int BotonesMensaje = 0;
bool AyudaPedida = false;
bool MensajeCentrado = false;

void MuestraMensaje(const std::string&, const std::string&, int Lineas, int Botones) {
  LineasMensaje = Lineas;
  BotonesMensaje = Botones;
}
