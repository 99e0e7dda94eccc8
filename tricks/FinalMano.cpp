/*
 * Decides who won a finished hand, builds the closing message and, once the user dismisses it,
 * records the hand. FinalDeManoTB drives the sequence: DecideGanadorMano picks the winner from
 * Tantos, a sung Tute or the trick history. TextoFinalMano then builds the text and its line count
 * for MuestraMensaje. The record is written only after EsperaJugadaUsuario returns true.
 */
#include "tricks/FinalMano.h"

#include <cmath>

#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Mensajes.h"
#include "table/Nombres.h"

namespace {

// Rounded to whole points, so the tie tests below compare whole points.
int Puntos(int Jugador) {
  return static_cast<int>(std::nearbyint(Tantos[Jugador][1]));
}

bool EnParejas() {
  return ModalidadJuego == 2;
}

// Seats 3 and 4 stand for their pairs 1 and 2.
int Pareja(int Jugador) {
  return Jugador > 2 ? Jugador - 2 : Jugador;
}

}  // namespace

int DecideGanadorMano() {
  // A sung Tute wins outright, whatever the points; in pairs play it goes to the singer's pair.
  if (TuteCantado) return EnParejas() ? Pareja(JugadorCante) : JugadorCante;
  if (EnParejas()) {
    const int pareja1 = Puntos(1) + Puntos(3);
    const int pareja2 = Puntos(2) + Puntos(4);
    if (pareja1 != pareja2) return pareja1 > pareja2 ? 1 : 2;
    // Equal pair totals go to the pair that took the last trick, seat 3 or 4 mapped to its pair.
    return Pareja(GanadorUltimaBaza);
  }
  // The highest score; the last seat of equal ones, as a sorted list keeps them.
  int ganador = 1;
  int empatados = 0;
  for (int p = 1; p <= 4; ++p) {
    // The >= keeps the last seat with the top score: scores 30, 40, 40, 10 give seat 3, with two
    // tied.
    if (Puntos(p) >= Puntos(ganador)) ganador = p;
  }
  for (int p = 1; p <= 4; ++p) empatados += Puntos(p) == Puntos(ganador) ? 1 : 0;
  if (empatados > 1) {
    // Scanning down from the current trick finds the latest one won by a tied seat. In the
    // example, if seat 2 took a later trick than seat 3, seat 2 wins. With no such trick the last
    // tied seat stands.
    for (int baza = NumeroBaza; baza >= 1; --baza) {
      const int p = GanadorBaza[baza];
      if (p >= 1 && p <= 4 && Puntos(p) == Puntos(ganador)) return p;
    }
  }
  return ganador;
}

MensajeFinalMano TextoFinalMano(int ganador) {
  MensajeFinalMano m;
  if (TuteCantado) {
    m.texto = "Se ha cantado Tute de " + NombreNumeroPlural[NumeroTute] + SaltoLinea + SaltoLinea;
    m.lineas = 2;
  } else if (!EnParejas()) {
    for (int p = 1; p <= 4; ++p) {
      if (EstadoJugador[p] != 1) continue;
      m.texto += Nombres[p] + " : " + std::to_string(Puntos(p)) + " tantos." + SaltoLinea;
      ++m.lineas;
    }
    m.texto += SaltoLinea;
    ++m.lineas;
  } else {
    for (int k = 1; k <= 2; ++k) {
      m.texto += Nombres[k] + " y " + Nombres[Companero[k]] + " : " +
                 std::to_string(Puntos(k) + Puntos(Companero[k])) + " tantos." + SaltoLinea;
    }
    m.texto += SaltoLinea;
    m.lineas = 3;
  }
  if (!EnParejas()) {
    // Seat 4 is addressed in the second person; in pairs play, pair 2, which holds seat 4, is.
    m.texto += ganador == 4 ? Nombres[4] + ", has ganado la mano. "
                            : "Ha ganado la mano " + Nombres[ganador];
  } else {
    m.texto += ganador == 2 ? Nombres[2] + " y " + Nombres[4] + ", habéis ganado la mano. "
                            : "Han ganado la mano " + Nombres[1] + " y " + Nombres[3];
  }
  // The winner's line, counted for all three layouts.
  ++m.lineas;
  return m;
}

void FinalDeManoTB() {
  // 1. No rules, tutor or exit until the next hand starts.
  ManoEnCurso = false;
  DesactivaBoton(3);
  DesactivaBoton(4);
  DesactivaBoton(7);

  // 2 and 3. The winner, announced.
  GanadorMano = DecideGanadorMano();
  TocaSonido(1, SonidoFinMano);
  ParpadeaIndicador(GanadorMano);

  // 4 to 6. The message and the wait.
  const MensajeFinalMano mensaje = TextoFinalMano(GanadorMano);
  Espera(750);
  MuestraMensaje("Final de la mano", mensaje.texto, mensaje.lineas, kBotonesSalir);
  if (!EsperaJugadaUsuario()) return;

  // 7 to 10. The hand recorded and counted.
  DesactivaBoton(8);
  RegistroMano& registro = RegistroDeMano(NumeroMano);
  for (int p = 1; p <= 4; ++p) {
    if (EstadoJugador[p] != 1) continue;
    registro.Gana[p][1] = p == GanadorMano ? 1 : 0;
    registro.Texto1[p] = std::to_string(Puntos(p));
    int cantes = 0;
    // Cantado holds the singer of each suit, so this counts the suits this seat sang.
    for (int palo = 1; palo <= 4; ++palo) cantes += Cantado[palo] == p ? 1 : 0;
    registro.Cuenta[p] = cantes;
    registro.Texto2[p] =
        TuteCantado && p == JugadorCante ? "Tute de " + NombreNumeroPlural[NumeroTute] : "";
  }
  // In pairs play GanadorMano is a pair number, so hands are counted per pair.
  ++ManosGanadas[GanadorMano];
  OcultaBotonContinuar();
}
