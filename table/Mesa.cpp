/*
 * Keeps the single table window behind a function-local pointer: CreaMesa builds it on the first
 * call, mesa() hands it out, and MesaCreada tells whether it exists yet. Building it lays out
 * every control, hides those only a hand or a game needs, binds the Continue, double/insurance,
 * hand and arrow buttons to their handlers, and loads the hidden pictures from built-in resources.
 */
#include "table/Mesa.h"

#include <memory>

#include "table/Continuar.h"
#include "table/EventosMesa.h"
#include "table/Geometria.h"

namespace {

std::unique_ptr<Mesa>& LaMesa() {
  static std::unique_ptr<Mesa> laMesa;
  return laMesa;
}

}  // namespace

Mesa::Mesa()
    : ventana(800, 600, {"Naiperas", true, true}),
      Pic_Botonera(ventana),
      Pic_Boton(ventana, 9, &Pic_Botonera),
      Pic_BotContinuar(ventana, &Pic_Botonera),
      Pic_BotDobSeg(ventana),
      Pic_BotSuperior(ventana, 3),
      Pic_BotLateral(ventana, 3),
      Pic_Tantos(ventana, 5),
      Pic_Apostadora(ventana),
      Pic_SelOpciones(ventana),
      Pic_Mover(ventana),
      Pic_Sugerencia(ventana),
      Pic_MasAyuda(ventana, &Pic_Sugerencia),
      Bot_CerrarSuge(ventana, &Pic_Sugerencia) {
  // Element 0 is not a bar button; the bar uses 1..8.
  Pic_Boton[0].oculta();
  // The Continue button keeps its size and shows only while a game waits for the user.
  Pic_BotContinuar.redimensiona(kAnchoBotonContinuar, kAltoBotonContinuar);
  Pic_BotContinuar.oculta();
  Pic_BotDobSeg.oculta();
  // Hand buttons, points boxes and the pop-ups show only when a hand needs them.
  for (int i = 0; i < 3; ++i) {
    Pic_BotSuperior[i].oculta();
    Pic_BotLateral[i].oculta();
  }
  for (int i = 0; i < 5; ++i) Pic_Tantos[i].oculta();
  Pic_Apostadora.oculta();
  Pic_SelOpciones.oculta();
  Pic_Mover.oculta();
  Pic_Sugerencia.oculta();
  Pic_BotContinuar.alPulsar = [](const plataforma::EventoRaton&) { Pic_BotContinuar_MouseDown(); };
  Pic_BotDobSeg.alPulsar = [](const plataforma::EventoRaton&) { Pic_BotDobSeg_MouseDown(); };
  // Only elements 1 and 2 get a handler, each passing its own index.
  for (int i = 1; i <= 2; ++i) {
    Pic_BotSuperior[i].alPulsar = [i](const plataforma::EventoRaton&) {
      Pic_BotSuperior_MouseDown(i);
    };
    Pic_BotLateral[i].alPulsar = [i](const plataforma::EventoRaton&) {
      Pic_BotLateral_MouseDown(i);
    };
  }
  ConectaEntradaMesa(*this);
  // Only element 1 of the turned tables is loaded here.
  Pic_BmpVario.cargaRecurso("BmpVario");
  Pic_Mascaras.cargaRecurso("Mascaras");
  Pic_FichasApu[1].cargaRecurso("FichasApu");
  Pic_Comodin[1].cargaRecurso("Comodin");
  Pic_CarPerfi[1].cargaRecurso("CarPerfi");
  // The outline strip turned sideways keeps its size with the window.
  Pic_CarPerfi[2].redimensiona(141, 404);
  Pic_NumerosCristal.cargaRecurso("NumerosCristal");
}

// Requires CreaMesa to have run; code that may come earlier asks MesaCreada first.
Mesa& mesa() {
  return *LaMesa();
}

void CreaMesa() {
  if (!LaMesa()) LaMesa() = std::make_unique<Mesa>();
}

bool MesaCreada() {
  return static_cast<bool>(LaMesa());
}
