#include "table/ManoBarajaEspanola.h"

#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Mano.h"
#include "table/Cartas.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Nombres.h"
#include "table/PiezasMesa.h"
#include "table/Reparto.h"
#include "table/Vuelo.h"

namespace {

// Steps 3 and 4's restart point: the table and the hand's state cleared.
void PreparaMesaMano() {
  PaloTriunfo = 0;
  NumeroMuestra = 0;
  NumeroCambio = 0;
  ObligacionesActivas = false;
  NumeroBaza = 0;
  BorraMesa();
  MazoX = MazoInicialX;
  MazoY = MazoInicialY;
  Cartas = {};
  NumCartas = {};
  Mazo = {};
  Fichas = {};
  Apuestas = {};
  Bazas = {};
  TantosBaza = {};
  CartasVistas = {};
  Fallo = {};
  Cantado = {};
  Tantos = {};
  SerieActual = 1;
  SerieEnJuego = 1;
  for (int p = 1; p <= 4; ++p) {
    NumSeries[p] = 1;
    TextoMano[p][1] = "";
    MuestraTantos(p);
  }
}

// Brisca, and Tute for two: the next card of the stock is turned up and the
// stock moves beside the free seat with the trump under it.
void MuestraDelMazo() {
  PaloTriunfo = Mazo[SiguienteCarta][1];
  NumeroMuestra = Mazo[SiguienteCarta][2];
  --CartasRestantes;
  MueveCarta(PaloTriunfo, NumeroMuestra, static_cast<float>(MazoX), static_cast<float>(MazoY), 1,
             kCaraVista, MazoAsientoX - 18, MazoAsientoY, 1, kCaraVista, 0,
             {Sitio::Mazo, MazoAsientoX, MazoAsientoY});
  Espera(500);
  ++SiguienteCarta;
  DibujaMazo(MazoX, MazoY, 0);
  MazoX = MazoAsientoX;
  MazoY = MazoAsientoY;
  DibujaMazo(MazoX, MazoY, CartasRestantes);
  TocaSonido(0, SonidoSalidaCarta);
}

// Tute for three or four: no stock is left; the trump is the last card dealt,
// in the last slot of the seat served last, and stays in that hand.
void MuestraDeLaMano() {
  int asiento = JugadorUltimaCarta;
  if (SistemaReparto != 2 || asiento < 1 || asiento > 4) {
    // The active seat before the starter is served last in every pass.
    asiento = JugadorMano;
    for (int vistos = 0; vistos < 4; ++vistos) {
      JugadorAnterior(asiento);
      if (EstadoJugador[asiento] == 1) break;
    }
  }
  auto& carta = Cartas[asiento][1][CartasReparto];
  PaloTriunfo = carta[kCampoPalo];
  NumeroMuestra = carta[kCampoNumero];
  carta[kCampoCara] = kCaraVista;
  ParpadeaCarta(asiento, CartasReparto, 3);
  carta[kCampoCara] = VisibilidadCartas[asiento];
  DibujaMano(asiento);
}

}  // namespace

void IniciaManoBarajaEspanola() {
  // 1. No rules window while the hand is being prepared.
  DesactivaBoton(3);

  // 2. The hand, and its starter from the second hand on (a resumed game
  // gives back the same hand and starter: its file stores both one step back).
  ++NumeroMano;
  if (NumeroMano > 1) {
    for (int vistos = 0; vistos < 4; ++vistos) {
      JugadorSiguiente(JugadorMano);
      if (EstadoJugador[JugadorMano] == 1) break;
    }
  }

  // 3 and 4. A clear table and the deal, again while a manual deal is given up.
  for (;;) {
    PreparaMesaMano();
    RepartoManual = false;
    RepartirCartas();
    if (!PartidaEnCurso) {
      RepartoManual = false;
      return;
    }
    if (!RepartoManual) break;
  }

  // 5. The trump; Cinquillo has none.
  if (CodigoJuego == kJuegoBrisca || (CodigoJuego == kJuegoTute && NumJugadores == 2)) {
    MuestraDelMazo();
  } else if (CodigoJuego == kJuegoTute) {
    MuestraDeLaMano();
  }

  // 6 and 7. The names, and the hand under way.
  DibujaNombres();
  ManoEnCurso = true;

  // 8. The buttons a hand may use.
  ActivaBoton(3);
  ActivaBoton(2);
  ActivaBoton(8);
  ActivaBoton(4);
  ActivaBoton(7);
}
