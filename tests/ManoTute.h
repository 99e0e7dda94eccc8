// Tute and Brisca tables for the tests: hands written as text, each card its
// number (A, 2 .. 7, S Sota, C Caballo, R Rey) and its suit (O Oros, C Copas,
// E Espadas, B Bastos): "AO 3C RE SB". The fixture sets up the Tute deck for
// a number of seats on the test table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "tests/MesaPrueba.h"
#include "tricks/Bazas.h"
#include "tricks/PartidaBazas.h"

namespace prueba {

inline NaipeBaza NaipeTute(const std::string& texto) {
  const std::string numeros = "A234567SCR";
  const int valores[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
  const std::string palos = "OCEB";
  const auto n = texto.size() == 2 ? numeros.find(texto[0]) : std::string::npos;
  const auto s = texto.size() == 2 ? palos.find(texto[1]) : std::string::npos;
  if (n == std::string::npos || s == std::string::npos) throw std::invalid_argument(texto);
  return {static_cast<int>(s) + 1, valores[n]};
}

inline std::string TextoTute(int palo, int numero) {
  const std::string palos = "?OCEB";
  std::string n = numero == 10 ? "S" : numero == 11 ? "C" : numero == 12 ? "R" : "";
  if (n.empty()) n = numero == 1 ? "A" : std::to_string(numero);
  return n + palos.substr(static_cast<std::size_t>(palo), 1);
}

// A run of whole hands of a trick game: its seats, how many hands, its seed.
struct ManosDeBazas {
  int jugadores;
  bool parejas;
  int manos;
  std::uint64_t semilla;
};

// "4 jugadores en parejas, 70 manos, semilla 14": how a test names its run.
inline void PrintTo(const ManosDeBazas& m, std::ostream* os) {
  *os << m.jugadores << " jugadores" << (m.parejas ? " en parejas" : "") << ", " << m.manos
      << " manos, semilla " << m.semilla;
}

// "Parejas4_Semilla14": the seats and the seed, for the test's name.
inline std::string NombreManosDeBazas(const testing::TestParamInfo<ManosDeBazas>& info) {
  return std::string(info.param.parejas ? "Parejas" : "Jugadores") +
         std::to_string(info.param.jugadores) + "_Semilla" + std::to_string(info.param.semilla);
}

// Every card of the deck in exactly one place. Tute and Brisca: the hands,
// the talon, the turned-up trump while the talon lasts, the finished tricks
// and the trick under way; Cinquillo: the hands and the layout.
inline testing::AssertionResult CadaCartaEnUnSitio() {
  std::map<std::pair<int, int>, int> cuenta;
  for (int p = 1; p <= 4; ++p) {
    for (int k = 1; k <= NumCartas[p][1]; ++k) {
      ++cuenta[{Cartas[p][1][k][kCampoPalo], Cartas[p][1][k][kCampoNumero]}];
    }
  }
  if (CodigoJuego == kJuegoCinquillo) {
    for (int palo = 1; palo <= 4; ++palo) {
      for (int numero = 1; numero <= 12; ++numero) {
        if (CartasVistas[palo][numero] != 0) ++cuenta[{palo, numero}];
      }
    }
  } else {
    for (int i = 0; i < CartasRestantes; ++i) {
      ++cuenta[{Mazo[SiguienteCarta + i][1], Mazo[SiguienteCarta + i][2]}];
    }
    if (CartasRestantes > 0) ++cuenta[{PaloTriunfo, NumeroMuestra}];
    for (int b = 1; b < NumeroBaza; ++b) {
      for (int p = 1; p <= 4; ++p) {
        if (Bazas[b][p][1] != 0) ++cuenta[{Bazas[b][p][1], Bazas[b][p][2]}];
      }
    }
    for (int p = 1; p <= 4; ++p) {
      if (CartaBaza[p][1] != 0) ++cuenta[{CartaBaza[p][1], CartaBaza[p][2]}];
    }
  }
  int total = 0;
  std::string fallos;
  for (const auto& [carta, n] : cuenta) {
    total += n;
    if (n != 1 || !NumeroEnBaraja[carta.second] || carta.first < 1 || carta.first > 4) {
      fallos += TextoTute(carta.first, carta.second) + " x" + std::to_string(n) + " ";
    }
  }
  const int esperado = CodigoJuego != kJuegoCinquillo && NumJugadores == 3 ? 36 : 40;
  if (total != esperado) fallos += std::to_string(total) + " cartas";
  if (fallos.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "mano " << NumeroMano << " baza " << NumeroBaza << ": " << fallos;
}

// The information window at a wait of a trick game whose seat 4 is the
// user's: at the user's turn it shows the hint drawn for that turn, or
// nothing; once the user's card is down it stays hidden, through the other
// seats' turns and the hand's end. `mostradas` counts the user's turns that
// showed a hint.
inline testing::AssertionResult SugerenciaEnLaEspera(int (*Sugerencia)(float, int),
                                                     int& mostradas) {
  const bool visible = mesa().Pic_Sugerencia.visible();
  const bool turnoUsuario = ManoEnCurso && JugadorActual == 4;
  const bool esperada = turnoUsuario && Sugerencia(Azar, NumeroCambio) != kSinSugerencia;
  if (visible && turnoUsuario) ++mostradas;
  if (visible == esperada) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "mano " << NumeroMano << " baza " << NumeroBaza << " asiento " << JugadorActual
         << (visible ? ": sugerencia a la vista" : ": sin sugerencia");
}

// Series 1 of the seat holds exactly these cards, face up, in this order.
inline void DaMano(int jugador, const std::string& mano) {
  std::istringstream lector(mano);
  std::string texto;
  int k = 0;
  for (auto& hueco : Cartas[jugador][1]) hueco = {};
  while (lector >> texto) {
    const NaipeBaza c = NaipeTute(texto);
    ++k;
    Cartas[jugador][1][k][kCampoPalo] = c.palo;
    Cartas[jugador][1][k][kCampoNumero] = c.numero;
    Cartas[jugador][1][k][kCampoCara] = kCaraVista;
  }
  NumCartas[jugador][1] = k;
}

// The cards of series 1 of the seat as text.
inline std::string ManoDe(int jugador) {
  std::string texto;
  for (int k = 1; k <= NumCartas[jugador][1]; ++k) {
    if (!texto.empty()) texto += " ";
    texto += TextoTute(Cartas[jugador][1][k][kCampoPalo], Cartas[jugador][1][k][kCampoNumero]);
  }
  return texto;
}

// The cards of OrdenEleccion, the seat's candidates, as text in list order.
inline std::string ListaEleccion(int jugador) {
  std::string texto;
  for (int k = 1; k <= NumOrdenEleccion; ++k) {
    const auto& c = Cartas[jugador][1][OrdenEleccion[k][2]];
    texto += (texto.empty() ? "" : " ") + TextoTute(c[kCampoPalo], c[kCampoNumero]);
  }
  return texto;
}

// The card at slot CartaElegida of the seat's hand, as text.
inline std::string CartaElegidaDe(int jugador) {
  const auto& c = Cartas[jugador][1][CartaElegida];
  return TextoTute(c[kCampoPalo], c[kCampoNumero]);
}

// The card on the trick of the seat.
inline void PonEnBaza(int jugador, const std::string& carta) {
  const NaipeBaza c = NaipeTute(carta);
  CartaBaza[jugador][1] = c.palo;
  CartaBaza[jugador][2] = c.numero;
  if (PaloSalida == 0) PaloSalida = c.palo;
}

// The trick strength of a number, as the rules of the game rank them.
inline int FuerzaTute(int numero) {
  switch (numero) {
    case 1:
      return 10;
    case 3:
      return 9;
    case 12:
      return 8;
    case 11:
      return 7;
    case 10:
      return 6;
    case 2:
      return 1;
    default:
      return numero - 2;  // 7 .. 4 give 5 .. 2
  }
}

class MesaTute : public MesaPrueba {
 protected:
  struct Mensaje {
    std::string titulo;
    std::string texto;
    int lineas = 0;
  };

  void SetUp() override {
    MesaPrueba::SetUp();
    DesviaMensajes([this](const std::string& titulo, const std::string& texto, int lineas, int) {
      mensajes.push_back({titulo, texto, lineas});
      return BotonMensaje::Salir;
    });
  }
  void TearDown() override {
    DesviaMensajes({});
    MesaPrueba::TearDown();
  }

  // Tute for `jugadores` seats from seat 1 (the others sit out), in pairs
  // when asked; every seat automatic, level 100, character Medio.
  void PreparaTute(int jugadores, bool parejas = false, int codigo = kJuegoTute) {
    CodigoJuego = codigo;
    for (int p = 1; p <= 4; ++p) {
      EstadoJugador[p] = p <= jugadores ? 1 : 2;
      NivelJuego[p] = 100;
      CaracterJugador[p] = 2;
    }
    NumJugadores = jugadores;
    ModalidadJuego = parejas ? 2 : 1;
    Companero = {0, 3, 4, 1, 2};
    PasoSentido = 1;
    SaltoLinea = "\r\n";
    PreparaBaraja();
    MazoX = MazoAsientoX;
    MazoY = MazoAsientoY;
    NumeroMano = 1;
    SerieActual = 1;
  }

  std::vector<Mensaje> mensajes;
};

}  // namespace prueba
