#include "table/Espera.h"

#include <algorithm>
#include <cmath>

#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/Configuracion.h"
#include "table/Botonera.h"
#include "table/Mesa.h"

std::uint32_t InicioEspera = 0;

double FactorEspera(int velocidad) {
  double factor = plataforma::RedondeaDecimal4(std::pow((100.0 - velocidad) / 50.0, 1.5));
  if (factor > 1) factor = plataforma::RedondeaDecimal4(factor * factor);
  return factor;
}

void Espera(int Milisegundos) {
  if (InicioEspera == 0) InicioEspera = plataforma::Milisegundos();
  // The deadline is a fixed-point time; a whole count of milliseconds is later
  // than it exactly when it is later than its whole part (353.6 ends at 354).
  const auto total = static_cast<std::uint32_t>(std::floor(
      std::max(0.0, plataforma::RedondeaDecimal4(Milisegundos * FactorEspera(VelocidadJuego)))));
  // The elapsed time is taken modulo 2^32, so a wait across the clock's wrap
  // ends on time. The pause sleeps instead of spinning; it ends once the clock
  // is past the deadline, as a busy wait would.
  for (;;) {
    const std::uint32_t pasado = plataforma::Transcurrido(InicioEspera, plataforma::Milisegundos());
    if (pasado > total) break;
    plataforma::Pausa(static_cast<int>(total - pasado) + 1);
  }
  InicioEspera = 0;
}

void TocaSonido(int Modo, int IdSonido) {
  if (!Sonido) return;
  plataforma::TocaSonidoRecurso(IdSonido, Modo == 1);
}

void PonCursor(plataforma::Control& Objeto, std::string_view NombreCursor) {
  Objeto.ponCursor(NombreCursor);
}

void PonCursor(plataforma::Ventana& Objeto, std::string_view NombreCursor) {
  Objeto.ponCursor(NombreCursor);
}

void ActivaBoton(int n) {
  // A button without an action stays off.
  if (!BotonConAccion(n)) {
    DesactivaBoton(n);
    return;
  }
  PonCursor(mesa().Pic_Boton[n], "ManoIndice");
}

void DesactivaBoton(int n) {
  mesa().Pic_Boton[n].ponPuntero(plataforma::kPunteroProhibido);
}
