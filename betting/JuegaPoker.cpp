#include "betting/JuegaPoker.h"

#include "betting/EstadoPoker.h"
#include "betting/Evaluador.h"
#include "betting/InicioMano.h"
#include "betting/JuegaDescartes.h"
#include "betting/RepartoFichas.h"
#include "betting/ResuelveManoPoker.h"
#include "betting/RondaApuestas.h"
#include "platform/Texto.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Historico.h"

namespace {

// Step 7: a seat (folded or not) staked exactly the hand's maximum.
bool AlgunoEnElMaximo() {
  for (int p = 1; p <= 4; ++p) {
    if (ApuestaDeLaMano(p) == ApuestaMaxima) return true;
  }
  return false;
}

void DibujaFichasEnMano(bool soloActivos) {
  for (int p = 1; p <= 4; ++p) {
    if (NumCartas[p][1] == 0 || (soloActivos && EstadoJugador[p] != 1)) continue;
    DibujaFichasJugador(p);
  }
}

// How a betting round left the hand.
enum class TrasRonda { Sigue, SinApuestas, Abandonada };

// The betting round of Fase: a round without bets ends the hand and carries
// its stakes over; otherwise the seats still in the hand are counted.
TrasRonda Ronda() {
  if (!JuegaRondaApuestas()) return TrasRonda::Abandonada;
  if (ManoSinApuestas) {
    ArrastraApuestas();
    return TrasRonda::SinApuestas;
  }
  CuentaJugadoresEnMano();
  return TrasRonda::Sigue;
}

// One hand from its deal to its record; false when the game stopped being
// in progress.
bool JuegaMano() {
  // 1. 2. 3. The deal, the new game button and the hand's starter.
  IniciaManoApuestas();
  if (!PartidaEnCurso) return false;
  ActivaBoton(kBotonNuevaPartida);
  RegistroDeMano(NumeroMano).Nombre = Nombres[JugadorMano];

  // 4. The first betting round; without bets the pot waits for the next hand.
  Fase = 3;
  const TrasRonda primera = Ronda();
  if (primera != TrasRonda::Sigue) return primera == TrasRonda::SinApuestas;

  // 5. Everybody else folded: straight to the showdown, cards unseen.
  if (JugadoresEnMano > 1) {
    // 6. The draw.
    Fase = 4;
    Espera(1000);
    DibujaFichasEnMano(false);
    if (!JuegaDescartes()) return false;

    // 7. A stake at the maximum leaves nothing to bet on.
    if (!AlgunoEnElMaximo()) {
      // 8. The second betting round; cards folded now go to the merged pile.
      Fase = 5;
      DibujaFichasEnMano(true);
      DescartesX = 1;
      DescartesY = 1;
      const TrasRonda segunda = Ronda();
      if (segunda != TrasRonda::Sigue) return segunda == TrasRonda::SinApuestas;
      if (JugadoresEnMano > 1) {
        OcultaBotonContinuar();
        Espera(750);
        DesactivaBoton(kBotonNormas);
        DesactivaBoton(kBotonNuevaPartida);
        DesactivaBoton(kBotonEstadisticas);
        DesactivaBoton(kBotonMarcador);
        DesactivaBoton(kBotonSalir);
      }
    }
    // 9. The cards face up.
    if (JugadoresEnMano > 1) DescubreCartas(0, 1);
  }

  // 10. 11. The showdown, the record and the payout.
  if (!ResuelveMano()) return false;
  AnotaRegistroMano();
  return true;
}

}  // namespace

void CuentaJugadoresEnMano() {
  JugadoresEnMano = 0;
  for (int p = 1; p <= 4; ++p) {
    if (NumCartas[p][1] != 0) ++JugadoresEnMano;
  }
}

std::string TextoCartasOrdenadas() {
  std::string texto;
  for (int k = 1; k <= 5; ++k) {
    const int numero = CartasOrdenadas[k][2];
    std::string simbolo;
    switch (numero) {
      case 1:
        simbolo = "A";
        break;
      case 11:
        simbolo = "J";
        break;
      case 12:
        simbolo = "Q";
        break;
      case 13:
        simbolo = "K";
        break;
      case 91:
      case 92:
        simbolo = "#";
        break;
      default:
        simbolo = plataforma::Format(numero, "#0");
        break;
    }
    if (k > 1) texto += " ";
    texto += simbolo;
  }
  return texto;
}

void AnotaRegistroMano() {
  RegistroMano& registro = RegistroDeMano(NumeroMano);
  // 1.
  registro.Importe = ValorFichas(0);
  // 2. Places, hands and cards; "----" for a seat out of money and stake.
  for (int p = 1; p <= 4; ++p) {
    registro.Gana[p][1] = PuestoJugador[p];
    if (NumCartas[p][1] > 0) {
      registro.Texto1[p] = NombreJugada[MejorJugada[p]];
      EvaluaJugada(p);
      OrdenaCartasJugada(p, MejorJugada[p]);
      registro.Texto2[p] = TextoCartasOrdenadas();
    }
    if (ValorFichas(p) == 0 && ApuestaTotal(p, 1) == 0) registro.Texto1[p] = "----";
  }
  // 3.
  PagaGanancias();
}

void ArrastraApuestas() {
  for (int p = 1; p <= 4; ++p) {
    Apuestas[p][1][2] += Apuestas[p][1][3] + Apuestas[p][1][5];
    Apuestas[p][1][3] = 0;
    Apuestas[p][1][5] = 0;
  }
}

void JuegaPoker() {
  for (;;) {
    if (!JuegaMano()) return;
    // 12. The game goes on while two seats have money, or one and a pot
    // that a hand without bets left on the table.
    const int conFondos = CuentaJugadoresConFondos(GanadorPartida);
    OcultaBotonContinuar();
    if (conFondos > 1 || (conFondos == 1 && ValorFichas(0) > 0)) continue;
    FinalPartida();
    return;
  }
}
