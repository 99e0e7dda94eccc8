#include "shell/TutorJuegos.h"

#include <cstdint>
#include <string>

#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "shell/Tutor.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Tabla.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "table/Nombres.h"

namespace {

constexpr int kPrimeraRonda = 3;
constexpr int kDescartes = 4;
constexpr int kSegundaRonda = 5;
constexpr int kAlzada = 1;
constexpr int kBajada = 2;

// Everything the two Póker deciders write. The driver decides again after the
// wait and reads the margin, the ordinal and the evaluation rows, so the
// advice gives them back as they were.
struct DecisionPokerGuardada {
  Tabla<int, 6> marcas = MarcaDescarte;
  std::int32_t numeroOrden = NumeroOrden;
  int margen = MargenApuesta;
  int decidida = ApuestaDecidida;
  int aIgualar = ApuestaAIgualar;
  Tabla<int, 5, 18, 9> jugadas = Jugadas;
  Tabla<int, 5> mejor = MejorJugada;
  Tabla<int, 6, 3> ordenadas = CartasOrdenadas;
  int cartasJugada = CartasJugada;
  Tabla<int, 5> niveles = NivelJuego;

  void Restaura() const {
    MarcaDescarte = marcas;
    NumeroOrden = numeroOrden;
    MargenApuesta = margen;
    ApuestaDecidida = decidida;
    ApuestaAIgualar = aIgualar;
    Jugadas = jugadas;
    MejorJugada = mejor;
    CartasOrdenadas = ordenadas;
    CartasJugada = cartasJugada;
    NivelJuego = niveles;
  }
};

std::string Importe(int valor) {
  return plataforma::Format(valor, "##0");
}

// A betting round: the decision as the green label of p's hand.
void AconsejaApuesta(int p) {
  const DecisionPokerGuardada guardada;
  DecideApuestaPoker();
  const std::string texto =
      TextoConsejoPoker(ApuestaDecidida, ApuestaAIgualar, Apuestas[p][1][Fase], ValorFichas(p));
  guardada.Restaura();
  TextoMano[p][1] = texto;
  ColorTextoMano[p][1] = kColorTextoVerde;
  ParpadeoTextoMano[p][1] = 3;
  DibujaMano(p);
}

void DibujaServido(int p, bool pulsado) {
  DibujaBotonesCartaServido(p, pulsado ? 2 : 1, 2);
}

// The draw: the user's marks go, then the cards to change blink (or
// "Servido" when none is to change); the cards end lowered, for the user to
// mark himself.
void AconsejaDescarte(int p) {
  const DecisionPokerGuardada guardada;
  DecideDescartePoker();
  const Tabla<int, 6> marcas = MarcaDescarte;
  guardada.Restaura();
  bool todas = true;
  for (int k = 1; k <= 5; ++k) todas = todas && marcas[k] != 1;

  // 1. The user's marks lowered; a raised one redraws the hand and the
  // buttons that depend on the marks.
  bool alzada = false;
  for (int k = 1; k <= 5; ++k) {
    alzada = alzada || Cartas[p][1][k][kCampoMarca] == kAlzada;
    Cartas[p][1][k][kCampoMarca] = kBajada;
  }
  if (alzada) {
    DibujaMano(p);
    if (todas) DibujaServido(p, false);
    PreparaBotonContinuar(1);
    mesa().ventana.refresca();
  }

  // 2. Keeping them all: "Servido" blinks.
  if (todas) {
    ParpadeaBotonMano([p](bool pulsado) { DibujaServido(p, pulsado); });
    DibujaServido(p, false);
    return;
  }

  // 3. Otherwise the cards to change go up and down twice.
  mesa().Pic_BotSuperior[2].oculta();
  for (int vez = 1; vez <= 2; ++vez) {
    for (int k = 1; k <= 5; ++k) {
      if (marcas[k] == 1) Cartas[p][1][k][kCampoMarca] = kAlzada;
    }
    Espera(180);
    DibujaMano(p);
    TocaSonido(1, SonidoParpadeo);
    Espera(420);
    for (int k = 1; k <= 5; ++k) Cartas[p][1][k][kCampoMarca] = kBajada;
    DibujaMano(p);
  }
  DibujaServido(p, false);
}

}  // namespace

std::string TextoConsejoPoker(int D, int A, int S, int Fondos) {
  std::string texto;
  if (D < 0) {
    texto = "Tirar las cartas";
  } else if (D == 0) {
    texto = "Reservarse";
  } else if (A == 0) {
    texto = "Apostar " + Importe(D);
  } else if (D + S == A) {
    texto = "Igualar a " + Importe(A);
  } else if (D + S > A) {
    texto = "Subir a " + Importe(D + S);
  }
  // Going all in is said whatever the move: only of an amount to put in, as
  // a seat with nothing left has nothing to go with.
  if (D > 0 && D == Fondos) texto = "Ir con el resto de " + Importe(D);
  return texto;
}

void AconsejaPoker(int p) {
  switch (Fase) {
    case kPrimeraRonda:
    case kSegundaRonda:
      AconsejaApuesta(p);
      break;
    case kDescartes:
      AconsejaDescarte(p);
      break;
    default:
      break;
  }
}
