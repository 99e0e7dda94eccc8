// The discard choice: first the combination to play for, by the made hand,
// the character and the level, then the marks that keep it.
#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "state/Jugada.h"

// The tests inside each case run in order and a later choice overrides an
// earlier one.
int ObjetivoDescarte(int Jugador) {
  const int Nivel = NivelJuego[Jugador];
  const int Caracter = CaracterJugador[Jugador];
  const auto& filas = Jugadas[Jugador];
  const auto tiene = [&](int codigo) { return filas[codigo][kItemTiene] != 0; };
  const auto subcaso1 = [&](int codigo) { return filas[codigo][kItemSubcaso] == 1; };
  const int mejor = MejorJugada[Jugador];

  // A made hand from Trio up, Color and Figuras excepted, is never broken.
  if (mejor == JugRepoker || mejor == JugEscaleraColor || mejor == JugPoker || mejor == JugFull ||
      mejor == JugEscalera || mejor == JugTrio) {
    return mejor;
  }
  if (mejor == JugColor) {
    int objetivo = JugColor;
    if (Caracter == kMedio && tiene(JugProyEscalColor)) objetivo = JugProyEscalColor;
    if (Caracter == kAgresivo && tiene(JugProy3EscalColor)) objetivo = JugProy3EscalColor;
    return objetivo;
  }
  if (mejor == JugFiguras) {
    int objetivo = JugFiguras;
    if (Caracter >= kMedio) {
      if (tiene(JugTrio)) objetivo = JugTrio;
      if (tiene(JugDoblePareja)) objetivo = JugDoblePareja;
    }
    if (Caracter == kAgresivo) {
      if (tiene(JugPareja)) objetivo = JugPareja;
      if (tiene(JugProyEscalColor)) objetivo = JugProyEscalColor;
    }
    return objetivo;
  }
  if (mejor == JugDoblePareja) {
    if (Caracter == kAgresivo && tiene(JugProy3EscalColor)) return JugProy3EscalColor;
    return JugDoblePareja;
  }
  if (mejor == JugPareja) {
    int objetivo = JugPareja;
    if (Nivel > 49 && Caracter == kMedio) {
      if (tiene(JugProyEscalColor) && subcaso1(JugProyEscalColor)) objetivo = JugProyEscalColor;
      if (tiene(JugProyectoColor) && subcaso1(JugProyectoColor)) objetivo = JugProyectoColor;
    }
    if (Nivel > 49 && Caracter == kAgresivo) {
      if (tiene(JugProyectoEscalera) && subcaso1(JugProyectoEscalera)) {
        objetivo = JugProyectoEscalera;
      }
      if (tiene(JugProyectoFiguras)) objetivo = JugProyectoFiguras;
      if (tiene(JugProyectoColor)) objetivo = JugProyectoColor;
      if (tiene(JugProyEscalColor)) objetivo = JugProyEscalColor;
    }
    // A pair made with a joker, below Ases, is played as a single high card.
    if (objetivo == JugPareja && TieneComodin(Jugador) && filas[JugPareja][1] != 1 && Nivel > 59) {
      objetivo = JugCartaMayor;
    }
    return objetivo;
  }

  // Carta mayor. Items 3 to 6 drop an earlier choice when they find their
  // draw held but do not take it.
  int objetivo = JugCartaMayor;
  if (tiene(JugProyecto3Escalera)) objetivo = JugProyecto3Escalera;
  if (tiene(JugProy3EscalColor)) objetivo = JugProy3EscalColor;
  if (tiene(JugProyectoFiguras)) {
    objetivo = JugCartaMayor;
    if (Nivel > 49 && Caracter >= kMedio) objetivo = JugProyectoFiguras;
  }
  if (tiene(JugProyectoEscalera)) {
    objetivo = JugCartaMayor;
    if (Nivel > 49) {
      if ((Caracter == kMedio && subcaso1(JugProyectoEscalera)) || Caracter == kAgresivo) {
        objetivo = JugProyectoEscalera;
      }
    } else if (tiene(JugProyectoFiguras)) {
      objetivo = JugProyectoFiguras;
    }
  }
  if (tiene(JugProyectoColor)) {
    objetivo = JugCartaMayor;
    if (Nivel > 59 && Caracter >= kMedio) objetivo = JugProyectoColor;
  }
  if (tiene(JugProyEscalColor)) {
    objetivo = JugCartaMayor;
    if (Nivel > 24) {
      if (Caracter == kMedio && (subcaso1(JugProyEscalColor) || filas[JugCartaMayor][1] != 1)) {
        objetivo = JugProyEscalColor;
      }
      if (Caracter == kAgresivo) objetivo = JugProyEscalColor;
    }
  }
  return objetivo;
}

namespace {

// Whether a lone highest card is worth keeping for the character:
// Conservador keeps an As or a figure, Medio an As or a Rey, Agresivo an As.
bool CartaAltaSuficiente(int Numero, int Caracter) {
  switch (Caracter) {
    case kConservador:
      return Numero == 1 || Numero > 10;
    case kMedio:
      return Numero == 1 || Numero == 13;
    default:
      return Numero == 1;
  }
}

bool EsComodin(int Numero) {
  return Numero > 90;
}

// Marks every card outside the combination `objetivo`; only the first joker
// in slot order is kept.
void MarcaPorObjetivo(int Jugador, int objetivo, int Caracter) {
  MarcaDescarte = {};
  const auto& filas = Jugadas[Jugador];
  const auto& mano = Cartas[Jugador][1];

  if (objetivo == JugRepoker || objetivo == JugEscaleraColor || objetivo == JugFull ||
      objetivo == JugColor || objetivo == JugEscalera || objetivo == JugFiguras) {
    return;
  }
  if (objetivo < JugCartaMayor) {
    OrdenaCartasJugada(Jugador, objetivo);
    for (int slot = 1; slot <= 5; ++slot) {
      bool deLaJugada = false;
      for (int k = 1; k <= CartasJugada; ++k) {
        deLaJugada = deLaJugada || (CartasOrdenadas[k][1] == mano[slot][kCampoPalo] &&
                                    CartasOrdenadas[k][2] == mano[slot][kCampoNumero]);
      }
      MarcaDescarte[slot] = deLaJugada ? 0 : 1;
    }
    return;
  }

  bool comodinGuardado = false;
  for (int slot = 1; slot <= 5; ++slot) {
    const int numero = mano[slot][kCampoNumero];
    bool cambia = false;
    if (objetivo == JugDoblePareja) {
      cambia = numero != filas[objetivo][1] && numero != filas[objetivo][2];
    } else if (objetivo == JugCartaMayor) {
      cambia = numero != filas[JugCartaMayor][1] ||
               (!comodinGuardado && !CartaAltaSuficiente(numero, Caracter));
    } else {
      cambia = numero != filas[objetivo][1];
    }
    if (EsComodin(numero) && !comodinGuardado) {
      cambia = false;
      comodinGuardado = true;
    }
    MarcaDescarte[slot] = cambia ? 1 : 0;
  }
}

}  // namespace

void DecideDescartePoker() {
  const int jugador = JugadorActual;

  // 1. The Tutor advises at level 100.
  const int nivelPropio = NivelJuego[jugador];
  if (ModoTutor) NivelJuego[jugador] = 100;

  // 2. The hand and its ordinal.
  EvaluaJugada(jugador);
  NumeroOrden = HallaNroOrden(MejorJugada[jugador], jugador);

  // 3. The combination to play for; 4. the marks that keep it.
  MarcaPorObjetivo(jugador, ObjetivoDescarte(jugador), CaracterJugador[jugador]);

  // 5. The seat's own level back.
  NivelJuego[jugador] = nivelPropio;
}
