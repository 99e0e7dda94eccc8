#include "betting/InicioMano.h"

#include <algorithm>

#include "betting/Apuestas.h"
#include "betting/ManoApuestas.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Mano.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/PiezasMesa.h"
#include "table/Reparto.h"

namespace {

// Jugador moves on in the order of play to the next seat with funds; it
// stays where it was when none has any.
void SiguienteConFondos(int& Jugador) {
  int asiento = Jugador;
  for (int vistos = 0; vistos < 4; ++vistos) {
    JugadorSiguiente(asiento);
    if (ValorFichas(asiento) > 0) {
      Jugador = asiento;
      return;
    }
  }
}

// The Póker ante, into row 2, from the starter round the table: the ante or
// all a seat has when that is less; a seat without funds places nothing.
void CobraApuestaSalida() {
  Fase = 2;
  int p = JugadorMano;
  do {
    const int importe = std::min(ApuestaSalida, ValorFichas(p));
    if (importe > 0) ApuestaAutomatica(p, importe);
    JugadorSiguiente(p);
  } while (p != JugadorMano);
}

}  // namespace

void IniciaManoApuestas() {
  const bool poker = CodigoJuego == kJuegoPoker;
  const bool blackJack = CodigoJuego == kJuegoBlackJack;

  // 1. No rules window while the hand is being prepared.
  DesactivaBoton(kBotonNormas);

  // 2. The hand.
  Fase = 1;
  ++NumeroMano;

  // 3. Who starts: in Póker the turn passes on from the second hand; in the
  // banking games the seat after the bank does.
  if (poker) {
    if (NumeroMano > 1) SiguienteConFondos(JugadorMano);
  } else {
    if (CambioBanca) JugadorBanca = CantoSieteYMedia;
    if (blackJack) JugadorBanca = 2;
    JugadorMano = JugadorBanca;
    SiguienteConFondos(JugadorMano);
  }

  for (;;) {
    // 4. A clear table, without the bet panel.
    BorraMesa();
    mesa().Pic_Apostadora.oculta();

    // 6. The start-of-hand copy, before anything is erased.
    GuardaInicioMano();

    // 7. The hand's state. A pot left by a hand without bets keeps the stakes
    // that made it, which this hand's maximum does not count.
    if (ValorFichas(0) == 0) Apuestas = {};
    for (int p = 0; p <= 4; ++p) ApuestaArrastrada[p] = ApuestaTotal(p, 1);
    TextoMano = {};
    SePaso = {};
    NumCartas = {};
    Cartas = {};
    if (!poker) FichasApostadas = {};

    // 8. One series each.
    SerieActual = 1;
    SerieEnJuego = 1;
    for (int p = 1; p <= 4; ++p) NumSeries[p] = 1;

    // 5. The piles of the seats with funds, on the table cleared above. The
    // Black Jack bank's are not drawn: it starts the hand without them.
    for (int p = 1; p <= 4; ++p) {
      if (ValorFichas(p) > 0 && !(blackJack && p == JugadorBanca)) DibujaFichasJugador(p);
    }

    // 9. The stock's home.
    PosicionMazo();
    MazoX = MazoInicialX;
    MazoY = MazoInicialY;

    // 10. The automatic deal serves the seats that put up the ante.
    if (poker && SistemaReparto == 1) {
      DibujaFichasJugador(0);
      CobraApuestaSalida();
    }

    // 11. The deal; Black Jack deals once the bets are placed.
    mesa().ventana.refresca();
    RepartoManual = false;
    if (!blackJack) RepartirCartas();

    // A game ended meanwhile: nothing more of this hand.
    if (!PartidaEnCurso) {
      RepartoManual = false;
      return;
    }

    // 12. A manual deal given up starts the table over, same hand and starter.
    if (!RepartoManual) break;
    RepartoManual = false;
  }

  // 13. After a manual deal the ante comes now.
  if (poker && SistemaReparto == 2) CobraApuestaSalida();

  // 14. Names, pot and stock.
  DibujaNombres();
  DibujaFichasJugador(0);
  DibujaMazo(MazoX, MazoY, CartasRestantes);

  // 15. 16. The hand is under way, with the buttons it may use.
  ManoEnCurso = true;
  ActivaBoton(kBotonNormas);
  ActivaBoton(kBotonMarcador);
  if (CodigoJuego == kJuegoSieteYMedia) ActivaBoton(kBotonEstadisticas);
  ActivaBoton(kBotonSalir);
}
