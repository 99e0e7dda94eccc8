#include "betting/JuegaDescartes.h"

#include "betting/JugadorPoker.h"
#include "platform/Bucle.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Opciones.h"
#include "table/Reparto.h"
#include "table/Sugerencia.h"
#include "table/Vuelo.h"

namespace {

// Field 4 of a Póker card during the draw.
constexpr int kDescartar = 1;
constexpr int kConservar = 2;

void PunteroNormal() {
  mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
}

// Step 5: the hint a Manual seat gets, by the last betting turn's Azar.
int SugerenciaDescarte(float AzarTurno) {
  if (AzarTurno < 0.2F) return 9;
  if (AzarTurno < 0.4F) return 8;
  if (AzarTurno < 0.6F) return 50;
  if (AzarTurno < 0.8F) return 15;
  return 10;
}

// One seat's draw, steps 3 to 16; false when the game stopped.
bool DescartaJugador() {
  const int p = JugadorActual;
  // 3.
  TextoMano[p][1] = "";
  SenalaJugadorEnTurno();
  OrdenManual = false;
  JugadaUsuario = false;
  EligiendoCartas = false;
  PideServido = false;

  // 4. 5. The user marks his cards, with "Servido", the Tutor and a hint.
  const bool manual = ControlJuego[p] == 2;
  if (manual) {
    ActivaBoton(kBotonTutor);
    EligiendoCartas = true;
    DibujaBotonesCartaServido(p, 1, 2);
    MuestraSugerencia(SugerenciaDescarte(Azar));
  } else {
    DesactivaBoton(kBotonTutor);
  }

  // 6.
  if (manual || PausaEntreJugadas) {
    if (!EsperaJugadaUsuario()) return false;
  }

  // 7.
  DesactivaBoton(kBotonTutor);
  mesa().Pic_BotSuperior[2].oculta();

  // 8. 9. The computer's marks, unless the user marked or kept his cards.
  DecideDescartePoker();
  if (!PideServido && !JugadaUsuario) {
    for (int slot = 1; slot <= 5; ++slot) {
      Cartas[p][1][slot][kCampoMarca] = MarcaDescarte[slot] == 1 ? kDescartar : kConservar;
    }
  }

  // 10. The marked cards show raised.
  DibujaMano(p);

  // 11. The marked cards join the discard pile.
  int n = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    auto& carta = Cartas[p][1][slot];
    if (carta[kCampoPalo] == 0 || carta[kCampoMarca] != kDescartar) continue;
    if (NumDescartes < 54) {
      ++NumDescartes;
      Descartes[NumDescartes][1] = carta[kCampoPalo];
      Descartes[NumDescartes][2] = carta[kCampoNumero];
    }
    for (int campo = kCampoPalo; campo <= kCampoTapada; ++campo) carta[campo] = 0;
    --NumCartas[p][1];
    ++n;
  }

  // 12. 13. One flight to the pile, and as many new cards.
  if (n > 0) {
    Espera(600);
    CompactaMano(p);
    DibujaMano(p);
    PosicionCarta(p, CartasReparto / 2, CartasReparto);
    MueveCarta(0, 0, static_cast<float>(CartaX), static_cast<float>(CartaY), Orientacion[p],
               kCaraDorso, DescartesX, DescartesY, 1, kCaraDorso, 0,
               {Sitio::Mazo, DescartesX, DescartesY});
    DibujaMazo(DescartesX, DescartesY, NumDescartes);
    RobaCartas(p, n, 0);
  }

  // 14.
  TextoMano[p][1] = TextoDescarte(n);
  ColorTextoMano[p][1] = kColorTextoBlanco;
  ParpadeoTextoMano[p][1] = 0;
  DibujaMano(p);

  // 15. What the others may suppose it holds.
  const JugadaSupuesta supuesta = RangoSupuesto(n);
  JugadaSupuestaMin[p] = supuesta.minima;
  JugadaSupuestaMax[p] = supuesta.maxima;

  // 16.
  OcultaSugerencia();
  mesa().ventana.refresca();
  PunteroNormal();
  DesactivaBoton(kBotonEstadisticas);
  OcultaBotonContinuar();
  return true;
}

}  // namespace

JugadaSupuesta RangoSupuesto(int Cambiadas) {
  switch (Cambiadas) {
    case 0:
      return {JugFiguras, JugFiguras};
    case 1:
      return {JugProyectoEscalera, JugEscalera};
    case 2:
      return {JugTrio, JugPoker};
    case 3:
      return {JugPareja, JugTrio};
    case 4:
      return {JugCartaMayor, JugPareja};
    default:
      return {0, 0};
  }
}

std::string TextoDescarte(int Cambiadas) {
  if (Cambiadas < 1 || Cambiadas > 5) return "No quiero cartas";
  return "Descarto " + plataforma::Format(Cambiadas, "0") + " carta" + (Cambiadas > 1 ? "s" : "");
}

bool JuegaDescartes() {
  JugadasEnRonda = 0;
  JugadorActual = JugadorMano;
  JugadorAnterior(JugadorActual);
  int sinCartas = 0;
  while (JugadasEnRonda < JugadoresEnMano && sinCartas < 4) {
    // 1. The next seat still in the hand.
    JugadorSiguiente(JugadorActual);
    if (!PartidaEnCurso) return false;
    PunteroNormal();
    if (NumCartas[JugadorActual][1] == 0) {
      ++sinCartas;
      continue;
    }
    sinCartas = 0;

    // 2. Input made meanwhile is handled now.
    plataforma::ProcesaEventosPendientes();
    if (!PartidaEnCurso) return false;
    if (VisibilidadCartas[JugadorActual] == 2) ActivaBoton(kBotonEstadisticas);
    ++JugadasEnRonda;

    if (!DescartaJugador()) return false;
  }

  // Phase end: the stock and the discards become one pile in the corner.
  mesa().Pic_BotSuperior[2].oculta();
  Espera(1000);
  DibujaMazo(MazoX, MazoY, 0);
  DibujaMazo(DescartesX, DescartesY, 0);
  NumDescartes += CartasRestantes;
  DibujaMazo(1, 1, NumDescartes);
  EligiendoCartas = false;
  return true;
}
