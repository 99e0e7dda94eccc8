// The layout of a seat's cards for one category, the showdown text of a hand
// and the binomial coefficient of the hand counts.
#include <array>
#include <string>

#include "betting/Disposicion.h"
#include "betting/Evaluador.h"
#include "platform/Texto.h"
#include "state/Baraja.h"
#include "state/Estado.h"

namespace {

bool EsUnaDe(int codigo, std::initializer_list<int> codigos) {
  for (int c : codigos) {
    if (c == codigo) return true;
  }
  return false;
}

// Order of the cards left out of the category: the As above the Rey and a
// joker above everything.
int ValorResto(int numero) {
  return numero == 1 ? 14 : numero;
}

const std::string& NombreDe(const Tabla<std::string, 15>& nombres, int numero) {
  static const std::string kNinguno;
  return numero >= 0 && numero <= 14 ? nombres[static_cast<std::size_t>(numero)] : kNinguno;
}

}  // namespace

Disposicion DisponeCartas(int Jugador, int Codigo) {
  Disposicion disposicion;
  if (Codigo < 1 || Codigo > kJugadas) {
    disposicion.cartasJugada = -1;
    return disposicion;
  }
  const auto& fila = Jugadas[Jugador][Codigo];
  std::array<int, 6> palo = {};
  std::array<int, 6> numero = {};
  for (int slot = 1; slot <= 5; ++slot) {
    palo[slot] = Cartas[Jugador][1][slot][kCampoPalo];
    numero[slot] = Cartas[Jugador][1][slot][kCampoNumero];
  }
  std::array<bool, 6> ocupado = {};
  const auto coloca = [&](int lugar, int slot) {
    disposicion.cartas[lugar][1] = palo[slot];
    disposicion.cartas[lugar][2] = numero[slot];
    ocupado[lugar] = true;
  };
  std::array<int, 5> resto = {};
  int enResto = 0;
  int& cartasJugada = disposicion.cartasJugada;

  if (EsUnaDe(Codigo, {JugEscalera, JugEscaleraColor, JugColor, JugFiguras, JugProyectoFiguras,
                       JugProyectoEscalera, JugProyectoColor, JugProyEscalColor,
                       JugProyecto3Escalera, JugProy3EscalColor})) {
    // Each card on the place of its key (a joker on the place keyed by its
    // own number); in the suited categories only cards of the suit.
    if (EsUnaDe(Codigo, {JugEscalera, JugColor, JugFiguras, JugEscaleraColor})) {
      cartasJugada = 5;
    } else if (EsUnaDe(Codigo, {JugProyecto3Escalera, JugProy3EscalColor})) {
      cartasJugada = 3;
    } else {
      cartasJugada = 4;
    }
    const bool conPalo = EsUnaDe(
        Codigo, {JugEscaleraColor, JugProyEscalColor, JugProy3EscalColor, JugProyectoColor});
    for (int slot = 1; slot <= 5; ++slot) {
      bool colocada = false;
      for (int lugar = 1; lugar <= 5 && !colocada; ++lugar) {
        const bool deSuPalo =
            !conPalo || palo[slot] == kPaloComodin || palo[slot] == fila[kItemPalo];
        if (numero[slot] == fila[lugar] && !ocupado[lugar] && deSuPalo) {
          coloca(lugar, slot);
          colocada = true;
        }
      }
      if (!colocada) resto[enResto++] = slot;
    }
  } else if (EsUnaDe(Codigo, {JugCartaMayor, JugPareja, JugTrio, JugPoker, JugRepoker})) {
    // The group's natural cards first; then a joker closes the group on its
    // last place when that place is still free, and any other joker is rest.
    if (Codigo == JugCartaMayor) {
      cartasJugada = 1;
    } else if (Codigo == JugPareja) {
      cartasJugada = 2;
    } else if (Codigo == JugTrio) {
      cartasJugada = 3;
    } else if (Codigo == JugPoker) {
      cartasJugada = 4;
    } else {
      cartasJugada = 5;
    }
    int delGrupo = 0;
    std::array<bool, 6> sobra = {};
    for (int slot = 1; slot <= 5; ++slot) {
      if (palo[slot] != kPaloComodin && numero[slot] == fila[1] && delGrupo < cartasJugada) {
        coloca(++delGrupo, slot);
      } else {
        sobra[slot] = true;
      }
    }
    for (int slot = 1; slot <= 5; ++slot) {
      if (!sobra[slot]) continue;
      if (palo[slot] == kPaloComodin && !ocupado[cartasJugada]) {
        coloca(cartasJugada, slot);
      } else {
        resto[enResto++] = slot;
      }
    }
  } else if (Codigo == JugDoblePareja || Codigo == JugFull) {
    // Stronger pair, weaker pair, fifth card; a Full as its trio (or the
    // stronger pair and the joker on place 3) then its pair.
    const bool full = Codigo == JugFull;
    cartasJugada = full ? 5 : 4;
    const int finPrimera = full ? 3 : 2;
    int primera = 0;
    int segunda = finPrimera;
    std::array<bool, 6> sobra = {};
    for (int slot = 1; slot <= 5; ++slot) {
      const bool natural = palo[slot] != kPaloComodin;
      if (natural && numero[slot] == fila[1] && primera < finPrimera) {
        coloca(++primera, slot);
      } else if (natural && numero[slot] == fila[2] && segunda < 4 + (full ? 1 : 0)) {
        coloca(++segunda, slot);
      } else {
        sobra[slot] = true;
      }
    }
    for (int slot = 1; slot <= 5; ++slot) {
      if (!sobra[slot]) continue;
      if (full && palo[slot] == kPaloComodin && !ocupado[3]) {
        coloca(3, slot);
      } else {
        resto[enResto++] = slot;
      }
    }
  } else {
    disposicion.cartasJugada = -1;
    return disposicion;
  }

  // The rest fills the free places after the category, then any free place
  // the category left (only a category the hand does not hold leaves one).
  int lugarLibre = cartasJugada + 1;
  for (int i = 0; i < enResto; ++i) {
    while (lugarLibre <= 5 && ocupado[lugarLibre]) ++lugarLibre;
    if (lugarLibre > 5) {
      lugarLibre = 1;
      while (ocupado[lugarLibre]) ++lugarLibre;
    }
    coloca(lugarLibre, resto[i]);
  }

  auto& cartas = disposicion.cartas;
  for (int i = cartasJugada + 1; i <= 4; ++i) {
    for (int j = i + 1; j <= 5; ++j) {
      if (ValorResto(cartas[i][2]) < ValorResto(cartas[j][2])) std::swap(cartas[i], cartas[j]);
    }
  }
  return disposicion;
}

void OrdenaCartasJugada(int Jugador, int Codigo) {
  const Disposicion disposicion = DisponeCartas(Jugador, Codigo);
  CartasOrdenadas = disposicion.cartas;
  if (disposicion.cartasJugada >= 0) CartasJugada = disposicion.cartasJugada;
}

std::string DescribeJugada(int Jugador, int Codigo) {
  if (Codigo < 1 || Codigo > kJugadas) return {};
  const int k1 = Jugadas[Jugador][Codigo][1];
  const int k2 = Jugadas[Jugador][Codigo][2];
  const auto articulo = [](int numero) { return numero == 11 || numero == 12 ? " a la " : " al "; };

  std::string texto = plataforma::Trim(NombreJugada[Codigo]);
  if (EsUnaDe(Codigo, {JugRepoker, JugPoker, JugFull, JugTrio, JugDoblePareja, JugPareja})) {
    texto += " de " + NombreDe(NombreNumeroPlural, k1);
  } else if (Codigo == JugEscalera || Codigo == JugEscaleraColor) {
    // A joker at the top is named by the number it stands for; above the Rey
    // that is 14, the As.
    const int tope = k1 > 90 ? k2 + 1 : k1;
    texto += articulo(tope) + NombreDe(NombreNumero, tope);
  } else {
    const int nombrada = k1 > 90 ? k2 : k1;
    texto += articulo(nombrada) + NombreDe(NombreNumero, nombrada);
  }
  if (Codigo == JugFull || Codigo == JugDoblePareja) {
    texto += " y " + NombreDe(NombreNumeroPlural, k2);
  }
  return texto;
}

int CalculaCombinaciones(int N, int K) {
  double numerador = 1;
  double denominador = 1;
  for (int i = 0; i < K; ++i) {
    numerador *= N - i;
    denominador *= K - i;
  }
  return static_cast<int>(plataforma::Round(numerador / denominador));
}
