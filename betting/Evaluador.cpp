#include "betting/Evaluador.h"

#include <algorithm>
#include <array>

#include "betting/Disposicion.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"

Tabla<int, 5, 18, 9> Jugadas;
Tabla<int, 5> MejorJugada;
Tabla<int, 6, 3> CartasOrdenadas;
int CartasJugada = 0;

namespace {

using Fila = std::array<int, 9>;

// A joker's place in a run (its own number is written when the run is kept).
constexpr int kHuecoComodin = 99;
// The As above the Rey while walking the numbers of a straight.
constexpr int kAsAlto = 14;

// What one evaluation counts of the five cards.
struct Recuento {
  int comodines = 0;                         // jokers in the hand, 0..2
  int ultimoComodin = 0;                     // number (91, 92) of the joker in the highest slot
  int otroComodin = 0;                       // the other joker's number, with two
  std::array<int, 5> porPalo = {};           // natural cards of each suit 1..4
  std::array<int, 15> porNumero = {};        // natural cards of each number 1..13
  std::array<unsigned, 5> numerosPalo = {};  // bit n: the suit holds number n
};

// The windows of five numbers of the deck that a straight can span: from the
// As below the lowest number, then from each number of the deck up to the
// Rey; the last ones end short at the As above the Rey.
struct Ventanas {
  int clave = -1;
  int cuantas = 0;
  std::array<std::array<int, 5>, 14> numeros = {};  // 1..14 (14 the As above the Rey)
  std::array<int, 14> largo = {};
};

const Ventanas& VentanasDeLaBaraja() {
  static Ventanas ventanas;
  int clave = CartasEnBarajaEnUso();
  for (int numero = 1; numero <= 13; ++numero) {
    if (NumeroEnBaraja[numero]) clave |= 1 << (numero + 3);
  }
  if (ventanas.clave == clave) return ventanas;

  ventanas = {};
  ventanas.clave = clave;
  auto anade = [&](int inicio) {
    auto& ventana = ventanas.numeros[ventanas.cuantas];
    int largo = 0;
    for (int numero = inicio; numero <= kAsAlto && largo < 5; ++numero) {
      if (NumeroEnBaraja[numero == kAsAlto ? 1 : numero]) ventana[largo++] = numero;
    }
    ventanas.largo[ventanas.cuantas++] = largo;
  };
  anade(1);
  for (int inicio = std::max(CartasEnBarajaEnUso() + 1, 2); inicio <= 13; ++inicio) anade(inicio);
  return ventanas;
}

// One run of a straight or straight draw laid in five slots.
struct Corrida {
  std::array<int, 6> huecos = {};  // slot 1..5: number (14 the As above the Rey), joker, or 0
  int alto = 0;                    // the slot of the last number placed
  int vacios = 0;                  // empty slots inside the run
  int cartas = 0;                  // cards of the run, the joker included
  int hueco = 0;                   // the joker's slot, 0 without one
  int subcaso = 0;
};

// Lays the held numbers of a window (and one joker) in slots and judges the
// run. `posiciones` are the numbers' places in the window, so that numbers out
// of the deck leave no slot.
void AnalizaCorrida(const int* numeros, const int* posiciones, int cuantos, bool conComodin,
                    Corrida& corrida) {
  corrida = {};
  const int base = posiciones[0];
  for (int i = 0; i < cuantos; ++i) corrida.huecos[posiciones[i] - base + 1] = numeros[i];
  corrida.alto = posiciones[cuantos - 1] - base + 1;
  corrida.vacios = corrida.alto - cuantos;
  corrida.cartas = cuantos;
  auto& huecos = corrida.huecos;

  if (conComodin) {
    // Above the run when it has no gap, else into its highest gap; never
    // above an As that closes the run. With no room it goes below.
    int destino = 0;
    for (int k = corrida.vacios == 0 ? 5 : corrida.alto; k >= 2; --k) {
      if (huecos[k] == 0 && huecos[k - 1] != 0 && huecos[k - 1] != kAsAlto) {
        destino = k;
        break;
      }
    }
    if (destino != 0) {
      huecos[destino] = kHuecoComodin;
      corrida.hueco = destino;
      if (corrida.vacios > 0) --corrida.vacios;
    } else {
      for (int k = 4; k >= 1; --k) huecos[k + 1] = huecos[k];
      huecos[1] = kHuecoComodin;
      corrida.hueco = 1;
    }
    ++corrida.cartas;
  }

  const auto esAs = [](int numero) { return numero == 1 || numero == kAsAlto; };
  if (corrida.cartas >= 5) {
    corrida.subcaso = 1;
  } else if (corrida.cartas == 4) {
    const bool abierta = corrida.vacios == 0 && !esAs(huecos[1]) && !esAs(huecos[corrida.alto]);
    corrida.subcaso = abierta ? 1 : 2;
  } else if (corrida.vacios >= 1) {
    corrida.subcaso = corrida.vacios == 2 ? 3 : 2;
  } else {
    int debajo = 2;
    if (huecos[1] == 1) {
      debajo = 0;
    } else if (huecos[1] == CartasEnBarajaEnUso() + 1) {
      debajo = 1;
    }
    const int tope = huecos[corrida.alto] + (corrida.hueco == corrida.alto + 1 ? 1 : 0);
    int encima = 0;
    if (tope == 13) {
      encima = 1;
    } else if (tope >= 2 && tope <= 12) {
      encima = 2;
    }
    corrida.subcaso = 5 - debajo - encima;
  }
}

// Keeps a run as category `fila` unless a draw of that category with a lower
// sub-case is kept already; the keys are the run's cards from the highest.
void GuardaCorrida(Fila& fila, const Corrida& corrida, int palo, const Recuento& recuento) {
  if (fila[kItemTiene] == 1 && corrida.cartas < 5 && corrida.subcaso > fila[kItemSubcaso]) return;
  fila[kItemTiene] = 1;
  fila[kItemSubcaso] = corrida.subcaso;
  for (int item = 1; item <= 6; ++item) fila[item] = 0;
  int clave = 1;
  for (int k = 5; k >= 1; --k) {
    const int numero = corrida.huecos[k];
    if (numero == 0) continue;
    if (k == corrida.hueco) {
      fila[clave] = recuento.ultimoComodin;
      if (k == 1) {
        fila[kItemComodin] = corrida.huecos[2] - 1;
      } else if (corrida.huecos[k - 1] == 13) {
        fila[kItemComodin] = 1;
      } else if (corrida.huecos[k - 1] == 1) {
        // Right above a low As the joker is the lowest number of the deck.
        fila[kItemComodin] = CartasEnBarajaEnUso() + 1;
      } else {
        fila[kItemComodin] = corrida.huecos[k - 1] + 1;
      }
    } else {
      fila[clave] = numero == kAsAlto ? 1 : numero;
    }
    ++clave;
  }
  fila[kItemPalo] = palo;
}

// The plain and suited passes over the numbers a window holds so far.
void JuzgaVentana(Tabla<int, 18, 9>& filas, const int* numeros, const int* posiciones, int cuantos,
                  const Recuento& recuento) {
  const bool conComodin = recuento.comodines > 0;
  Corrida corrida;
  AnalizaCorrida(numeros, posiciones, cuantos, conComodin, corrida);
  const int llana = corrida.cartas >= 5   ? JugEscalera
                    : corrida.cartas == 4 ? JugProyectoEscalera
                                          : JugProyecto3Escalera;
  GuardaCorrida(filas[llana], corrida, 0, recuento);

  // The last suit with two or more cards among the numbers held.
  int palo = 0;
  int delPalo = 0;
  for (int candidato = 1; candidato <= 4; ++candidato) {
    int cuenta = 0;
    for (int i = 0; i < cuantos; ++i) {
      const int numero = numeros[i] == kAsAlto ? 1 : numeros[i];
      if (recuento.numerosPalo[candidato] & (1u << numero)) ++cuenta;
    }
    if (cuenta >= 2) {
      palo = candidato;
      delPalo = cuenta;
    }
  }
  if (palo == 0 || (delPalo < 3 && !(delPalo == 2 && conComodin))) return;
  std::array<int, 5> marcados = {};
  std::array<int, 5> posicionesMarcadas = {};
  int cuantosMarcados = 0;
  for (int i = 0; i < cuantos; ++i) {
    const int numero = numeros[i] == kAsAlto ? 1 : numeros[i];
    if (recuento.numerosPalo[palo] & (1u << numero)) {
      marcados[cuantosMarcados] = numeros[i];
      posicionesMarcadas[cuantosMarcados++] = posiciones[i];
    }
  }
  AnalizaCorrida(marcados.data(), posicionesMarcadas.data(), cuantosMarcados, conComodin, corrida);
  const int deColor = corrida.cartas >= 5   ? JugEscaleraColor
                      : corrida.cartas == 4 ? JugProyEscalColor
                                            : JugProy3EscalColor;
  GuardaCorrida(filas[deColor], corrida, palo, recuento);
}

// Straights, straight flushes and their draws, window by window from the
// lowest; each window is judged again as every further number of it is met.
void BuscaEscaleras(Tabla<int, 18, 9>& filas, const Recuento& recuento) {
  const Ventanas& ventanas = VentanasDeLaBaraja();
  const int minimo = recuento.comodines > 0 ? 2 : 3;
  for (int v = 0; v < ventanas.cuantas; ++v) {
    std::array<int, 5> numeros = {};
    std::array<int, 5> posiciones = {};
    int cuantos = 0;
    for (int i = 0; i < ventanas.largo[v]; ++i) {
      const int numero = ventanas.numeros[v][i];
      if (recuento.porNumero[numero == kAsAlto ? 1 : numero] == 0) continue;
      numeros[cuantos] = numero;
      posiciones[cuantos++] = i;
      if (cuantos >= minimo) {
        JuzgaVentana(filas, numeros.data(), posiciones.data(), cuantos, recuento);
      }
    }
  }
}

// The numbers from the As down to the 2, by strength.
template <class Accion>
void RecorrePorFuerza(Accion&& accion) {
  for (int posicion = 13; posicion >= 1; --posicion) accion(JerarquiaNumero[posicion]);
}

// Keys of Color, Figuras, Proyecto Figuras and Carta mayor: every natural card
// by strength (a pair gives two equal keys). In Figuras and its draw a joker
// comes first as an As; in Color it takes the strongest number missing.
void ClavesFigura(Fila& fila, const Recuento& recuento, bool comodinComoAs, bool comodinFalta) {
  int clave = 1;
  if (comodinComoAs && recuento.comodines > 0) {
    fila[clave++] = recuento.ultimoComodin;
    fila[kItemComodin] = 1;
  }
  bool colocado = false;
  RecorrePorFuerza([&](int numero) {
    if (recuento.porNumero[numero] == 0) {
      if (comodinFalta && recuento.comodines > 0 && !colocado && clave <= 5) {
        fila[clave++] = recuento.ultimoComodin;
        fila[kItemComodin] = numero;
        colocado = true;
      }
      return;
    }
    for (int i = 0; i < recuento.porNumero[numero] && clave <= 5; ++i) fila[clave++] = numero;
  });
  if (recuento.comodines == 2 && clave <= 5) fila[clave] = recuento.otroComodin;
}

// Keys of the groups: the group's number first (found by `esGrupo`), then
// every other natural card by strength.
template <class EsGrupo>
void ClavesGrupo(Fila& fila, const Recuento& recuento, EsGrupo&& esGrupo) {
  int clave = 2;
  RecorrePorFuerza([&](int numero) {
    const int cuenta = recuento.porNumero[numero];
    if (cuenta == 0) return;
    if (fila[1] == 0 && esGrupo(cuenta)) {
      fila[1] = numero;
      return;
    }
    for (int i = 0; i < cuenta && clave <= 5; ++i) fila[clave++] = numero;
  });
}

bool IgualesClaves(const Fila& a, const Fila& b) {
  for (int item = 1; item <= 5; ++item) {
    if (a[item] != b[item]) return false;
  }
  return true;
}

// A straight draw and a figure draw that would throw away the same card are
// one draw: Proyecto Figuras gives way.
void DescartaProyectoFiguras(int Jugador, int codigoEscalera) {
  auto& filas = Jugadas[Jugador];
  if (filas[JugProyectoFiguras][kItemTiene] == 0) return;
  const Disposicion disposicion = DisponeCartas(Jugador, codigoEscalera);
  if (disposicion.cartas[5][2] == filas[JugProyectoFiguras][5]) {
    filas[JugProyectoFiguras][kItemTiene] = 0;
  }
}

}  // namespace

int CartasEnBarajaEnUso() {
  return 14 - NumerosBaraja;
}

bool EsFigura(int Numero) {
  return Numero == 1 || Numero == 11 || Numero == 12 || Numero == 13;
}

void EvaluaJugada(int Jugador) {
  auto& filas = Jugadas[Jugador];
  const auto tiene = [&](int codigo) { return filas[codigo][kItemTiene] == 1; };
  const auto pon = [&](int codigo, bool valor) { filas[codigo][kItemTiene] = valor ? 1 : 0; };

  // 1. Count the cards.
  Recuento recuento;
  for (int slot = 1; slot <= 5; ++slot) {
    const int palo = Cartas[Jugador][1][slot][kCampoPalo];
    const int numero = Cartas[Jugador][1][slot][kCampoNumero];
    if (palo == kPaloComodin) {
      ++recuento.comodines;
      recuento.ultimoComodin = numero;
    } else if (palo >= 1 && palo <= 4 && numero >= 1 && numero <= 13) {
      ++recuento.porPalo[palo];
      ++recuento.porNumero[numero];
      recuento.numerosPalo[palo] |= 1u << numero;
    }
  }
  recuento.otroComodin = recuento.ultimoComodin == 91 ? 92 : 91;
  const bool conComodin = recuento.comodines > 0;

  // 2. Every category not held, sub-case 1.
  for (int codigo = 1; codigo <= kJugadas; ++codigo) {
    filas[codigo] = {};
    filas[codigo][kItemSubcaso] = 1;
  }

  // 3. Groups of equal numbers; a group never takes a second joker.
  int parejas = 0;
  for (int numero = 1; numero <= 13; ++numero) {
    switch (recuento.porNumero[numero]) {
      case 2:
        ++parejas;
        break;
      case 3:
        pon(conComodin ? JugPoker : JugTrio, true);
        break;
      case 4:
        pon(conComodin ? JugRepoker : JugPoker, true);
        break;
      default:
        break;
    }
  }
  filas[JugPareja][kItemTiene] = parejas;
  if (parejas == 1 && conComodin) {
    pon(JugPareja, false);
    pon(JugTrio, true);
  } else if (parejas == 2) {
    pon(JugPareja, true);
    pon(conComodin ? JugFull : JugDoblePareja, true);
  }

  // 4. Figuras: five figures, or four and a joker; one card short is the draw.
  int noFiguras = 0;
  for (int numero = 2; numero <= 10; ++numero) noFiguras += recuento.porNumero[numero];
  if (noFiguras == 0) {
    pon(recuento.comodines == 2 ? JugProyectoFiguras : JugFiguras, true);
  } else if (noFiguras == 1 && recuento.comodines != 2) {
    pon(JugProyectoFiguras, true);
  }
  if (tiene(JugProyectoFiguras)) ClavesFigura(filas[JugProyectoFiguras], recuento, true, false);

  // 5. A natural trio and a natural pair.
  if (tiene(JugTrio) && tiene(JugPareja)) pon(JugFull, true);

  // 6. Color: five of a suit, or four and exactly one joker.
  for (int palo = 1; palo <= 4; ++palo) {
    if (recuento.porPalo[palo] == 5 || (recuento.porPalo[palo] == 4 && recuento.comodines == 1)) {
      pon(JugColor, true);
      break;
    }
  }

  // 7. Straights, straight flushes and their draws.
  BuscaEscaleras(filas, recuento);

  // 8. Proyecto Color: four of a suit, or three and a joker.
  for (int palo = 1; palo <= 4; ++palo) {
    if (recuento.porPalo[palo] == 4 || (recuento.porPalo[palo] == 3 && conComodin)) {
      pon(JugProyectoColor, true);
      filas[JugProyectoColor][kItemPalo] = palo;
      break;
    }
  }

  // 9. Nothing made: the highest card, or with a joker a pair.
  bool hecha = false;
  for (int codigo = JugCartaMayor; codigo <= kJugadas; ++codigo) hecha = hecha || tiene(codigo);
  if (!hecha) pon(conComodin ? JugPareja : JugCartaMayor, true);

  // 10. Exclusions, in this order.
  if (tiene(JugRepoker) || tiene(JugEscaleraColor) || tiene(JugPoker) || tiene(JugEscalera) ||
      tiene(JugFull)) {
    pon(JugFiguras, false);
  }
  if (tiene(JugTrio) && JugTrio > JugFiguras) pon(JugFiguras, false);
  if (tiene(JugEscalera)) {
    pon(JugProyectoFiguras, false);
    pon(JugProyectoEscalera, false);
    pon(JugProyecto3Escalera, false);
  }
  if (tiene(JugEscaleraColor)) {
    for (int codigo : {JugColor, JugEscalera, JugProyEscalColor, JugProy3EscalColor,
                       JugProyectoEscalera, JugProyecto3Escalera, JugProyectoColor}) {
      pon(codigo, false);
    }
  }
  if (tiene(JugProyectoEscalera)) {
    DescartaProyectoFiguras(Jugador, JugProyectoEscalera);
    if (tiene(JugProyecto3Escalera) &&
        filas[JugProyecto3Escalera][kItemSubcaso] >= filas[JugProyectoEscalera][kItemSubcaso]) {
      pon(JugProyecto3Escalera, false);
    }
  }
  if (tiene(JugProyEscalColor)) {
    pon(JugProyectoColor, false);
    DescartaProyectoFiguras(Jugador, JugProyEscalColor);
    if (tiene(JugProy3EscalColor) &&
        filas[JugProy3EscalColor][kItemSubcaso] >= filas[JugProyEscalColor][kItemSubcaso]) {
      pon(JugProy3EscalColor, false);
    }
  }
  if (tiene(JugProyecto3Escalera) && tiene(JugProy3EscalColor) &&
      IgualesClaves(filas[JugProyecto3Escalera], filas[JugProy3EscalColor])) {
    pon(JugProyecto3Escalera, false);
  }
  if (tiene(JugProyectoEscalera) && tiene(JugProyEscalColor) &&
      IgualesClaves(filas[JugProyectoEscalera], filas[JugProyEscalColor])) {
    pon(JugProyectoEscalera, false);
  }

  // 11. Keys of the categories still held (the straights and the figure draw
  // have theirs already).
  if (tiene(JugRepoker)) {
    RecorrePorFuerza([&](int numero) {
      if (recuento.porNumero[numero] == 4) filas[JugRepoker][1] = numero;
    });
  }
  if (tiene(JugPoker)) {
    RecorrePorFuerza([&](int numero) {
      if (recuento.porNumero[numero] >= 3) filas[JugPoker][1] = numero;
      if (recuento.porNumero[numero] == 1) filas[JugPoker][2] = numero;
    });
  }
  if (tiene(JugFull)) {
    RecorrePorFuerza([&](int numero) {
      const int cuenta = recuento.porNumero[numero];
      if (cuenta == 3) filas[JugFull][1] = numero;
      if (cuenta == 2) {
        if (conComodin && filas[JugFull][1] == 0) filas[JugFull][1] = numero;
        filas[JugFull][2] = numero;
      }
    });
  }
  if (tiene(JugColor)) ClavesFigura(filas[JugColor], recuento, false, true);
  if (tiene(JugTrio)) {
    ClavesGrupo(filas[JugTrio], recuento,
                [&](int cuenta) { return cuenta == 3 || (cuenta == 2 && conComodin); });
  }
  if (tiene(JugFiguras)) ClavesFigura(filas[JugFiguras], recuento, true, false);
  if (tiene(JugDoblePareja)) {
    RecorrePorFuerza([&](int numero) {
      const int cuenta = recuento.porNumero[numero];
      if (cuenta == 2) filas[JugDoblePareja][filas[JugDoblePareja][1] == 0 ? 1 : 2] = numero;
      if (cuenta == 1) filas[JugDoblePareja][3] = numero;
    });
  }
  if (tiene(JugPareja)) {
    ClavesGrupo(filas[JugPareja], recuento,
                [&](int cuenta) { return cuenta == 2 || (cuenta == 1 && conComodin); });
  }
  if (tiene(JugCartaMayor)) ClavesFigura(filas[JugCartaMayor], recuento, false, false);
  if (tiene(JugProyectoColor)) {
    Fila& fila = filas[JugProyectoColor];
    const int palo = fila[kItemPalo];
    int clave = 1;
    RecorrePorFuerza([&](int numero) {
      if ((recuento.numerosPalo[palo] & (1u << numero)) && clave <= 5) fila[clave++] = numero;
    });
    if (conComodin) fila[4] = recuento.ultimoComodin;
  }

  // 12. Sub-cases.
  const auto subcaso = [&](int codigo) -> int& { return filas[codigo][kItemSubcaso]; };
  subcaso(JugCartaMayor) = EsFigura(filas[JugCartaMayor][1]) ? 1 : 2;
  for (int codigo : {JugPareja, JugTrio}) {
    subcaso(codigo) = (EsFigura(filas[codigo][1]) ? 2 : 1) + (conComodin ? 2 : 0);
  }
  subcaso(JugDoblePareja) =
      EsFigura(filas[JugDoblePareja][1]) && EsFigura(filas[JugDoblePareja][2]) ? 2 : 1;
  subcaso(JugPoker) = conComodin ? 2 : 1;
  if (tiene(JugPareja)) subcaso(JugProyectoFiguras) = 2;
  if (tiene(JugDoblePareja)) subcaso(JugProyectoFiguras) = 3;
  if (tiene(JugTrio)) subcaso(JugProyectoFiguras) = 4;
  for (int codigo : {JugProyectoEscalera, JugProyEscalColor}) {
    int figuras = 0;
    for (int item = 1; item <= 4; ++item) figuras += EsFigura(filas[codigo][item]) ? 1 : 0;
    if (figuras == 4 || (figuras == 3 && conComodin)) subcaso(codigo) = 3;
    if (conComodin) subcaso(codigo) += 3;
  }

  // 13. The best category held.
  MejorJugada[Jugador] = 0;
  for (int codigo = kJugadas; codigo >= 1; --codigo) {
    if (tiene(codigo)) {
      MejorJugada[Jugador] = codigo;
      break;
    }
  }
}

void ReiniciaEvaluador() {
  Jugadas = {};
  MejorJugada = {};
  CartasOrdenadas = {};
  CartasJugada = 0;
}
