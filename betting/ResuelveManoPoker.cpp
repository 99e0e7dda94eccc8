/*
 * Closes a Póker showdown. ResuelveMano evaluates each hand still held and turns HallaNroOrden's
 * ordinals into places with CalculaPuestos. It then sets EmpatadosPrimero and GanadorMano, has
 * CalculaGanancias divide the pot, and shows the text built by TextoFinalManoPoker. PagaGanancias
 * pays out the Ganancias left by that division: it flies chips from the pot's piles to each payee,
 * then credits the winnings as chips.
 */
#include "betting/ResuelveManoPoker.h"

#include <vector>

#include "betting/Apuestas.h"
#include "betting/EstadoPoker.h"
#include "betting/Evaluador.h"
#include "betting/Ganancias.h"
#include "platform/Ventana.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Nombres.h"

Tabla<int, 5> CalculaPuestos(const Tabla<std::int32_t, 5>& Orden) {
  Tabla<int, 5> puesto = {};
  // Each pass gives the next place to every seat sharing the highest remaining ordinal. For
  // example, ordinals 9, 9, 4, 0 give places 1, 1, 2, 0. The loop ends when no seat with an
  // ordinal is left unplaced.
  for (int lugar = 1;; ++lugar) {
    // The best ordinal among the seats still without a place.
    std::int32_t mejor = 0;
    bool quedan = false;
    for (int p = 1; p <= 4; ++p) {
      if (Orden[p] == 0 || puesto[p] != 0) continue;
      // The first unplaced seat found seeds mejor, so no ordinal value is needed as a starting
      // minimum.
      if (!quedan || Orden[p] > mejor) mejor = Orden[p];
      quedan = true;
    }
    if (!quedan) return puesto;
    for (int p = 1; p <= 4; ++p) {
      if (Orden[p] == mejor && puesto[p] == 0) puesto[p] = lugar;
    }
  }
}

std::string NombresEmpatados(const Tabla<int, 5>& Puesto) {
  std::vector<std::string> nombres;
  for (int p = 1; p <= 4; ++p) {
    if (Puesto[p] == 1) nombres.push_back(Nombres[p]);
  }
  std::string texto;
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    if (i > 0) texto += i + 1 == nombres.size() ? " y " : ", ";
    texto += nombres[i];
  }
  return texto;
}

MensajeFinalManoPoker TextoFinalManoPoker() {
  MensajeFinalManoPoker m;
  // 1. The hands shown, when there is more than one.
  if (JugadoresEnMano > 1) {
    for (int p = 1; p <= 4; ++p) {
      // Seats that folded have no cards in series 1 and are left out of the list.
      if (EstadoJugador[p] != 1 || NumCartas[p][1] == 0) continue;
      m.texto += Nombres[p] + " : " + DescribeJugada(p, MejorJugada[p]) + SaltoLinea;
      ++m.lineas;
    }
    m.texto += SaltoLinea;
    ++m.lineas;
  }
  // 3. 4. The winner, or the seats that share the pot.
  if (GanadorMano != 0) {
    m.texto += GanadorMano == 4 ? Nombres[4] + ", has ganado la mano. "
                                : "Ha ganado la mano " + Nombres[GanadorMano];
  } else {
    m.texto += "Han empatado la mano " + NombresEmpatados(PuestoJugador);
    if (EmpatadosPrimero == 4) ++m.lineas;
  }
  ++m.lineas;
  return m;
}

bool ResuelveMano() {
  // 1. The hand is over; the bubbles go.
  ManoEnCurso = false;
  for (int p = 1; p <= 4; ++p) {
    TextoMano[p][1] = "";
    DibujaMano(p);
  }

  // 2. Every hand still held, ranked.
  for (int p = 1; p <= 4; ++p) {
    // A seat without cards keeps ordinal 0, which CalculaPuestos leaves without a place.
    OrdenJugador[p] = 0;
    if (NumCartas[p][1] == 0) continue;
    EvaluaJugada(p);
    OrdenJugador[p] = HallaNroOrden(MejorJugada[p], p);
  }

  // 3. Places.
  PuestoJugador = CalculaPuestos(OrdenJugador);
  EmpatadosPrimero = 0;
  for (int p = 1; p <= 4; ++p) EmpatadosPrimero += PuestoJugador[p] == 1 ? 1 : 0;

  // 4. A winner alone is celebrated.
  GanadorMano = 0;
  // On a tie, GanadorMano stays 0, and neither the sound nor the blink happens.
  if (EmpatadosPrimero == 1) {
    for (int p = 1; p <= 4; ++p) {
      if (PuestoJugador[p] == 1) GanadorMano = p;
    }
    TocaSonido(1, SonidoFinMano);
    ParpadeaIndicador(GanadorMano);
  }

  // 5. The pot divided, the result announced.
  CalculaGanancias();
  const MensajeFinalManoPoker mensaje = TextoFinalManoPoker();

  // 6. Whoever plays the seats, the user reads it.
  MuestraMensaje("Final de la mano", mensaje.texto, mensaje.lineas, kBotonesSalir);
  return EsperaJugadaUsuario();
}

void PagaGanancias() {
  // 1. One chip flies per denomination in the pot and payee.
  std::vector<int> cobran;
  for (int p = 1; p <= 4; ++p) {
    if (Ganancias[p] > 0) cobran.push_back(p);
  }
  for (int c = 1; c <= 6; ++c) {
    const int n = Fichas[0][c];
    if (n > 0) {
      for (std::size_t i = 0; i < cobran.size(); ++i) {
        const int p = cobran[i];
        // The pot's pile of this denomination is emptied and redrawn as its last flight starts.
        if (i + 1 == cobran.size()) {
          Fichas[0][c] = 0;
          DibujaFichasJugador(0);
        }
        // The payee's current count sets the landing offset, so the chip lands on top of that
        // seat's pile. The pot's count n sets where it takes off.
        const int k = Fichas[p][c];
        AnimaFicha(c, static_cast<float>(XFichas[0][c] + DesplazamientoFichaX(0, n)),
                   static_cast<float>(YFichas[0][c] + DesplazamientoFichaY(0, n)),
                   XFichas[p][c] + DesplazamientoFichaX(p, k),
                   YFichas[p][c] + DesplazamientoFichaY(p, k), Orientacion[p], 0, 0,
                   {Sitio::Pila, p, c});
      }
    }
    mesa().ventana.refresca();
  }

  // 2. The winnings as chips; the pot is empty.
  for (int p : cobran) {
    // Winnings are added to the payee's chips, not put in their place, using the split that
    // DesglosaFichas leaves in DesgloseFichas.
    DesglosaFichas(Ganancias[p]);
    for (int d = 1; d <= 6; ++d) Fichas[p][d] += DesgloseFichas[d];
  }
  // Zeroing the pot again also empties it when nobody has Ganancias, because the flight loop above
  // clears a pile only for a payee.
  for (int c = 1; c <= 6; ++c) Fichas[0][c] = 0;
}
