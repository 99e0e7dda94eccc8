#include "tricks/JuegaCinquillo.h"

#include <algorithm>
#include <vector>

#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Historico.h"
#include "table/ManoBarajaEspanola.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Opciones.h"
#include "table/Sugerencia.h"
#include "table/Vuelo.h"
#include "tricks/Bazas.h"
#include "tricks/EleccionCinquillo.h"
#include "tricks/MesaCinquillo.h"
#include "tricks/ReglasCinquillo.h"

namespace {

// The hand slot CartaElegida is one of the seat's playable cards.
bool EleccionValida() {
  for (int k = 1; k <= NumOrdenEleccion; ++k) {
    if (OrdenEleccion[k][2] == CartaElegida && CartaElegida >= 1) return true;
  }
  return false;
}

// Lays slot CartaElegida of JugadorActual on the layout.
void PonCartaEnMesa() {
  const int p = JugadorActual;
  // 1 to 3. Shown, taken out of the hand, noted in the vuelta and on the
  // layout.
  const NaipeBaza carta = SacaCartaJugada(p, CartaElegida);
  Bazas[NumeroBaza][p][1] = carta.palo;
  Bazas[NumeroBaza][p][2] = carta.numero;
  CartasVistas[carta.palo][carta.numero] = p;
  // 4 to 6. Over to its place in the layout.
  PosicionCartaCinquillo(carta.palo, carta.numero);
  MueveCarta(carta.palo, carta.numero, static_cast<float>(CartaX), static_cast<float>(CartaY),
             Orientacion[p], kCaraVista, CinquilloX, CinquilloY, 1, kCaraVista, 0,
             {Sitio::Cinquillo, carta.palo, carta.numero});
  DibujaMesaCinquillo();
  Espera(500);
  mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
  OcultaSugerencia();
}

enum class Turno { Juega, Pasa, Abandonada };

// One seat's turn.
Turno JuegaTurno() {
  // 1 to 4. The next seat; a hint for the user from the last decision's
  // random number; input made meanwhile.
  JugadorSiguiente(JugadorActual);
  const bool usuario = ControlJuego[JugadorActual] == 2;
  if (usuario) {
    if (Azar < 0.25F) {
      MuestraSugerencia(50);
    } else if (Azar < 0.8F) {
      MuestraSugerencia(15);
    }
  }
  plataforma::ProcesaEventosPendientes();
  if (!PartidaEnCurso) return Turno::Abandonada;
  mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);

  // 5 to 7. A new vuelta starts with the hand's starter, even when it passes;
  // a seat with nothing to lay passes without a word.
  if (JugadorActual == JugadorMano) ++NumeroBaza;
  Azar = plataforma::Aleatorio();
  EligeCartaCinquillo();
  if (NumOrdenEleccion == 0) return Turno::Pasa;

  // 8 to 11.
  SenalaJugadorEnTurno();
  OrdenManual = false;
  JugadaUsuario = false;
  EligiendoCartas = false;
  if (usuario) {
    ActivaBoton(4);
    EligiendoCartas = true;
  } else {
    DesactivaBoton(4);
    Espera(300);
  }
  EligeCartaCinquillo();
  if (usuario && Azar < 0.4F) MuestraSugerencia(50);

  // 12 to 14. The wait; without a card of the user's the computer lays one,
  // at the seat's own level.
  if (usuario || PausaEntreJugadas) {
    if (!EsperaJugadaUsuario()) return Turno::Abandonada;
  }
  EligiendoCartas = false;
  DesactivaBoton(4);
  if (!JugadaUsuario || !EleccionValida()) EligeCartaCinquillo();

  // 15.
  PonCartaEnMesa();
  return Turno::Juega;
}

// The end of the hand won by JugadorActual; false when the game stopped
// being in progress during its wait.
bool FinalDeMano() {
  // 1 to 3.
  const int ganador = JugadorActual;
  OcultaBotonContinuar();
  for (int boton : {1, 3, 8, 7}) DesactivaBoton(boton);
  if (SistemaReparto == 1) DesactivaBoton(2);
  GanadorMano = ganador;
  ManoEnCurso = false;
  DescubreCartas(0, 1);
  TocaSonido(1, SonidoFinMano);
  ParpadeaIndicador(GanadorMano);

  // 4 to 8. The penalties, the message and the wait.
  int penalizaciones[5] = {};
  for (int p = 1; p <= 4; ++p) {
    if (p != ganador) {
      penalizaciones[p] = PenalizacionMano(p);
      penalizaciones[ganador] += penalizaciones[p];
    }
  }
  Espera(750);
  MuestraMensaje("Final de la mano", TextoFinalCinquillo(ganador, penalizaciones), 5,
                 kBotonesSalir);
  if (!EsperaJugadaUsuario()) return false;
  DesactivaBoton(8);
  OcultaBotonContinuar();

  // 9 and 10. The record, the hand counted.
  RegistroMano& registro = RegistroDeMano(NumeroMano);
  for (int p = 1; p <= 4; ++p) {
    if (p == ganador) registro.Gana[p][1] = 1;
    registro.Texto1[p] = std::to_string(penalizaciones[p]);
    registro.Texto2[p] = p == ganador ? "" : CartasQueQuedan(p);
  }
  ++ManosGanadas[ganador];
  return true;
}

// One hand from its deal to its end; false when the game stopped being in
// progress.
bool JuegaMano() {
  // 1 to 4.
  IniciaManoBarajaEspanola();
  if (!PartidaEnCurso) return false;
  ActivaBoton(1);
  RegistroDeMano(NumeroMano).Nombre = Nombres[JugadorMano];
  NumeroBaza = 0;
  JugadorActual = JugadorMano;
  JugadorAnterior(JugadorActual);

  // 5. Turns until a seat has laid its last card.
  for (;;) {
    const Turno turno = JuegaTurno();
    if (turno == Turno::Abandonada) return false;
    if (turno == Turno::Juega && NumCartas[JugadorActual][1] == 0) break;
  }
  return FinalDeMano();
}

}  // namespace

std::string CartasQueQuedan(int Jugador) {
  std::string texto;
  for (int k = 1; k <= NumCartas[Jugador][1]; ++k) {
    const int numero = Cartas[Jugador][1][k][kCampoNumero];
    texto += (numero == 1 ? "A" : std::to_string(numero)) + " ";
  }
  return texto;
}

std::string TextoFinalCinquillo(int ganador, const int (&penalizaciones)[5]) {
  // The losers by penalty, the lowest first; equal ones in seat order.
  std::vector<int> perdedores;
  for (int p = 1; p <= 4; ++p) {
    if (p != ganador) perdedores.push_back(p);
  }
  std::stable_sort(perdedores.begin(), perdedores.end(), [&penalizaciones](int a, int b) {
    return penalizaciones[a] < penalizaciones[b];
  });
  std::string texto;
  for (int p : perdedores) {
    texto += Nombres[p] + " : " + std::to_string(penalizaciones[p]) +
             (penalizaciones[p] == 1 ? " punto negativo." : " puntos negativos.") + SaltoLinea;
  }
  texto += SaltoLinea;
  texto += ganador == 4 ? Nombres[4] + ", has ganado la mano. "
                        : "Ha ganado la mano " + Nombres[ganador];
  return texto;
}

void AjustaAsientosCinquillo() {
  bool cambia = NumJugadores != 4;
  for (int p = 1; p <= 4; ++p) {
    cambia = cambia || EstadoJugador[p] != 1;
    EstadoJugador[p] = 1;
  }
  ModalidadJuego = 1;
  NumJugadores = 4;
  if (cambia) PreparaBaraja();
  if (JugadorMano < 1 || JugadorMano > 4) JugadorMano = 1;
}

void JuegaCinquillo() {
  AjustaAsientosCinquillo();
  while (PartidaEnCurso) {
    if (!JuegaMano()) return;
    if (ManosGanadas[GanadorMano] >= LimitePartida) {
      GanadorPartida = GanadorMano;
      ActivaBoton(2);
      FinalPartida();
      return;
    }
  }
}
