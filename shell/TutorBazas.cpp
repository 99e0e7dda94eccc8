#include "shell/TutorJuegos.h"

#include <vector>

#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Tabla.h"
#include "table/Cartas.h"
#include "tricks/EleccionBrisca.h"
#include "tricks/EleccionCinquillo.h"
#include "tricks/EleccionTute.h"
#include "tricks/Simulacion.h"

namespace {

// Everything the card choosers write: the driver reads the candidate list and
// the chosen card after the wait (the table checks the user's card against
// the list), so the advice gives them back as they were.
struct EleccionGuardada {
  Tabla<int, kMaxOrdenEleccion + 1, 3> orden = OrdenEleccion;
  int numOrden = NumOrdenEleccion;
  int elegida = CartaElegida;
  int simulacion = CartaSimulacion;
  std::vector<CandidatoSimulacion> candidatos = Lis_GanadasSim;
  Tabla<bool, 5, 14> enMano = CartasEnMano;
  Tabla<bool, 5> cantePosible = CantePosible;
  bool hayCante = HayCante;
  int numeroTute = NumeroTute;
  int jugadorCante = JugadorCante;
  Tabla<int, 5> niveles = NivelJuego;

  void Restaura() const {
    OrdenEleccion = orden;
    NumOrdenEleccion = numOrden;
    CartaElegida = elegida;
    CartaSimulacion = simulacion;
    Lis_GanadasSim = candidatos;
    CartasEnMano = enMano;
    CantePosible = cantePosible;
    HayCante = hayCante;
    NumeroTute = numeroTute;
    JugadorCante = jugadorCante;
    NivelJuego = niveles;
  }
};

}  // namespace

void AconsejaBazas(int p) {
  const EleccionGuardada guardada;
  // A chooser that finds nothing to play leaves no card chosen.
  CartaElegida = 0;
  switch (CodigoJuego) {
    case kJuegoTute:
      EligeCartaTute();
      break;
    case kJuegoBrisca:
      EligeCartaBrisca();
      break;
    default:
      EligeCartaCinquillo();
      break;
  }
  const int carta = CartaElegida;
  guardada.Restaura();
  // The blink leaves its card with no mark at all; the card keeps the one it had.
  const int marca = Cartas[p][SerieActual][carta][kCampoMarca];
  ParpadeaCarta(p, carta, 2);
  Cartas[p][SerieActual][carta][kCampoMarca] = marca;
}
