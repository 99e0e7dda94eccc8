// Nothing on the table is ever cut or left over: at every still wait of
// seeded whole games of the six games (every seat played by the computer,
// a wait after every play) on three screens, the table's picture is the
// painting of what lies on it, one piece over the other on a bare cloth,
// and what lies on it is what the game holds: each seat's cards and chips,
// the stakes, the won tricks, the stock and the discards, the trick or the
// layout in the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Superficie.h"
#include "platform/Texto.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Tablas.h"
#include "table/Cartas.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "table/PiezasMesa.h"
#include "tests/CarpetaPrueba.h"
#include "tests/ImagenesPrueba.h"
#include "tests/automatica/PartidaAutomatica.h"

namespace {

const char* NombreSitio(Sitio s) {
  switch (s) {
    case Sitio::Cartas:
      return "cartas";
    case Sitio::Rotulo:
      return "rotulo";
    case Sitio::Nombre:
      return "nombre";
    case Sitio::Pila:
      return "pila";
    case Sitio::ImporteFichas:
      return "importe de fichas";
    case Sitio::BazasGanadas:
      return "bazas ganadas";
    case Sitio::Apuesta:
      return "apuesta";
    case Sitio::ImporteApuesta:
      return "importe de apuesta";
    case Sitio::Mazo:
      return "mazo";
    case Sitio::Baza:
      return "baza";
    case Sitio::Cinquillo:
      return "cinquillo";
    case Sitio::Indicador:
      return "indicador";
    case Sitio::Rejilla:
      return "rejilla";
  }
  return "?";
}

std::string Texto(const Caja& c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")-(" +
         std::to_string(c.x + c.ancho) + ", " + std::to_string(c.y + c.alto) + ")";
}

// ---------------------------------------------------------------- the picture

// The boxes round the stretches where the table differs from a fresh
// painting of its pieces, each with the pieces that cross it; empty when
// none differs.
std::string DiferenciaConSuPintura() {
  const plataforma::Superficie& tapete = mesa().superficie();
  // Painted at every wait: its memory is kept from one to the next.
  static plataforma::Superficie pintura;
  prueba::PintaLaMesa(pintura);
  const int ancho = tapete.ancho();
  const std::uint32_t* a = tapete.datos();
  const std::uint32_t* b = pintura.datos();
  // Each run of differing pixels along a row, one row deep so that runs on
  // neighbouring rows meet; joined, they make the stretches.
  constexpr std::size_t kMaxTramos = 400;
  std::vector<Caja> tramos;
  int distintos = 0;
  for (int y = 0; y < tapete.alto(); ++y) {
    const std::size_t fila = static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho);
    // Nearly every row is the same: it is told at once, a whole row at a time.
    if (std::memcmp(a + fila, b + fila, static_cast<std::size_t>(ancho) * sizeof(*a)) == 0) {
      continue;
    }
    for (int x = 0; x < ancho; ++x) {
      if (a[fila + static_cast<std::size_t>(x)] == b[fila + static_cast<std::size_t>(x)]) continue;
      int fin = x;
      while (fin + 1 < ancho && a[fila + static_cast<std::size_t>(fin + 1)] !=
                                    b[fila + static_cast<std::size_t>(fin + 1)]) {
        ++fin;
      }
      distintos += fin - x + 1;
      if (tramos.size() < kMaxTramos) tramos.push_back({x, y, fin - x, 1});
      x = fin;
    }
  }
  if (distintos == 0) return "";
  std::ostringstream o;
  o << distintos << " pixeles distintos de su pintura";
  for (Caja caja : UneCajas(tramos)) {
    --caja.alto;
    o << "\n    en " << Texto(caja) << "; piezas ahi:";
    for (const Pieza& p : PiezasEnLaMesa()) {
      if (SeCruzan(p.caja, caja)) {
        o << " [" << NombreSitio(p.clave.sitio) << " " << p.clave.n << "/" << p.clave.m << " "
          << Texto(p.caja) << "]";
      }
    }
  }
  return o.str();
}

// ---------------------------------------------------------------- what lies on it

std::vector<const Pieza*> Piezas(Sitio sitio, int n = kCualquiera) {
  std::vector<const Pieza*> piezas;
  for (const Pieza& p : PiezasEnLaMesa()) {
    if (p.clave.sitio == sitio && (n == kCualquiera || p.clave.n == n)) piezas.push_back(&p);
  }
  return piezas;
}

std::string Carta(int palo, int numero, int cara, int mitad) {
  std::string t = std::to_string(palo) + "/" + std::to_string(numero);
  if (cara == kCaraDorso) t += "*";
  if (mitad == 1) t += "½";
  return t;
}

// The cards of the seat's series s as the table shows them.
std::string CartasDeLaSerie(int p, int s) {
  std::string t;
  for (int k = 1; k <= NumCartas[p][s] && k <= 54; ++k) {
    const auto& c = Cartas[p][s][k];
    t += Carta(c[kCampoPalo], c[kCampoNumero], c[kCampoCara], c[kCampoTapada]) + " ";
  }
  return t;
}

std::string CartasEnLaMesa(int p) {
  std::string t;
  for (const Pieza* pieza : Piezas(Sitio::Cartas, p)) {
    const Contenido& c = pieza->contenido;
    t += Carta(c.palo, c.numero, c.cara, c.mitad) + " ";
  }
  return t;
}

// The series of the seat whose cards the table shows, 0 when it shows none of them.
int SerieALaVista(int p) {
  const std::string vistas = CartasEnLaMesa(p);
  const int primera = p == JugadorActual ? SerieActual : 1;
  if (CartasDeLaSerie(p, primera) == vistas) return primera;
  for (int s = 1; s <= 4; ++s) {
    if (CartasDeLaSerie(p, s) == vistas) return s;
  }
  return 0;
}

bool JuegoDeApuestas() {
  return CodigoJuego == kJuegoPoker || CodigoJuego == kJuegoBlackJack ||
         CodigoJuego == kJuegoSieteYMedia;
}

// The seat shows its won tricks once it has won one this hand or has points
// (a cante's) without one.
bool MuestraBazasGanadas(int p) {
  for (int b = 1; b <= std::min(NumeroBaza, 40); ++b) {
    if (Bazas[b][p][3] == 1) return true;
  }
  return plataforma::Round(Tantos[p][1]) >= 1;
}

// The trick under way has been scored: its cards are noted and off the table.
bool BazaAnotada() {
  if (NumeroBaza < 1 || NumeroBaza > 40) return false;
  for (int p = 1; p <= 4; ++p) {
    if (Bazas[NumeroBaza][p][1] != 0) return true;
  }
  return false;
}

// What the seats' places hold against the game: cards, won tricks, stakes.
void DiferenciasDeLosAsientos(std::ostringstream& o) {
  for (int p = 1; p <= 4; ++p) {
    // The seat's cards: those of one of its series, in slot order.
    const int s = SerieALaVista(p);
    if (s == 0) {
      o << "asiento " << p << ": la mesa muestra [" << CartasEnLaMesa(p) << "], el juego tiene ["
        << CartasDeLaSerie(p, p == JugadorActual ? SerieActual : 1) << "]; ";
    }
    // The won tricks, as long as the seat has won one this hand.
    const bool bazas = !Piezas(Sitio::BazasGanadas, p).empty();
    if (!JuegoDeApuestas() && bazas != MuestraBazasGanadas(p)) {
      o << "asiento " << p << ": bazas ganadas " << (bazas ? "a la vista" : "sin mostrar") << "; ";
    }
    // The stake spot: the last chip placed on the series shown, or the sad
    // face of a series gone bust, with the amount staked beside it.
    if (ApuestasAnteJugador && p != JugadorBanca) {
      const int serie = s != 0 ? s : SerieActual;
      const std::vector<const Pieza*> sitio = Piezas(Sitio::Apuesta, p);
      const std::vector<int>& fichas = FichasApostadas[p][serie];
      std::string visto = "nada";
      if (!sitio.empty()) {
        const Contenido& c = sitio.back()->contenido;
        visto = c.ficha != 0 ? "ficha " + std::to_string(c.ficha) : c.texto;
      }
      if (!sitio.empty() && !fichas.empty() && visto != "ficha " + std::to_string(fichas.back())) {
        o << "asiento " << p << ": en su sitio de apuesta " << visto << ", apostada la ficha "
          << fichas.back() << "; ";
      }
      if (!sitio.empty() && fichas.empty() && visto != kTextoCaraTriste) {
        o << "asiento " << p << ": en su sitio de apuesta " << visto << " sin apuesta; ";
      }
      const std::vector<const Pieza*> importe = Piezas(Sitio::ImporteApuesta, p);
      const int apostado = importe.empty() ? 0 : importe.back()->contenido.cantidad;
      if (!importe.empty() && apostado != ApuestaTotal(p, serie)) {
        o << "asiento " << p << ": importe de apuesta " << apostado << ", apostado "
          << ApuestaTotal(p, serie) << "; ";
      }
    }
  }
}

// Each pile of chips shows the chips its seat holds of its denomination (the
// games hide a seat's piles at times: piles not shown are no fault).
void DiferenciasDeLasFichas(std::ostringstream& o) {
  for (int p = 0; p <= 4; ++p) {
    const std::vector<const Pieza*> pilas = Piezas(Sitio::Pila, p);
    if (pilas.empty()) continue;
    for (int k = 1; k <= 6; ++k) {
      int vistas = 0;
      int piezas = 0;
      for (const Pieza* pila : pilas) {
        if (pila->clave.m != k) continue;
        vistas = pila->contenido.cantidad;
        ++piezas;
      }
      if (vistas != Fichas[p][k] || piezas > 1) {
        o << "asiento " << p << ": pila de " << k << " con " << vistas << " fichas en " << piezas
          << " piezas, tiene " << Fichas[p][k] << "; ";
      }
    }
    const std::vector<const Pieza*> importe = Piezas(Sitio::ImporteFichas, p);
    const int visto = importe.empty() ? 0 : importe.back()->contenido.cantidad;
    if (visto != ValorFichas(p)) {
      o << "asiento " << p << ": fondos " << visto << ", tiene " << ValorFichas(p) << "; ";
    }
  }
}

// The stock and the discard piles hold the cards the game says.
void DiferenciasDeLosMazos(std::ostringstream& o) {
  for (const Pieza* mazo : Piezas(Sitio::Mazo)) {
    const int x = mazo->clave.n;
    const int y = mazo->clave.m;
    const int cartas = mazo->contenido.cantidad;
    int debe = -1;
    if (x == MazoX && y == MazoY) debe = CartasRestantes;
    if ((x == DescartesX && y == DescartesY) || (x == 1 && y == 1)) debe = NumDescartes;
    if (cartas != debe) {
      o << "mazo en (" << x << ", " << y << ") con " << cartas << " cartas, el juego " << debe
        << "; ";
    }
    const bool muestra = (CodigoJuego == kJuegoTute || CodigoJuego == kJuegoBrisca) && x == MazoX &&
                         y == MazoY && PaloTriunfo != 0;
    if (muestra &&
        (mazo->contenido.palo != PaloTriunfo || mazo->contenido.numero != NumeroMuestra)) {
      o << "muestra " << mazo->contenido.palo << "/" << mazo->contenido.numero << ", triunfo "
        << PaloTriunfo << "/" << NumeroMuestra << "; ";
    }
  }
  const bool conMazo = CodigoJuego != kJuegoBlackJack && CartasRestantes > 0 && ManoEnCurso;
  if (conMazo && Piezas(Sitio::Mazo).empty()) o << "sin mazo, quedan " << CartasRestantes << "; ";
}

// The trick in the middle until it is scored, the layout of Cinquillo, and
// nothing of a blink or of a manual deal.
void DiferenciasDelCentro(std::ostringstream& o) {
  for (int p = 1; p <= 4; ++p) {
    const std::vector<const Pieza*> baza = Piezas(Sitio::Baza, p);
    const std::string vista =
        baza.empty() ? "" : Carta(baza.back()->contenido.palo, baza.back()->contenido.numero, 0, 0);
    const std::string jugada =
        CartaBaza[p][1] == 0 || BazaAnotada() ? "" : Carta(CartaBaza[p][1], CartaBaza[p][2], 0, 0);
    if (vista != jugada || baza.size() > 1) {
      o << "baza del asiento " << p << ": [" << vista << "], jugada [" << jugada << "]; ";
    }
  }
  std::map<std::pair<int, int>, int> cinquillo;
  for (const Pieza* c : Piezas(Sitio::Cinquillo))
    ++cinquillo[{c->contenido.palo, c->contenido.numero}];
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= 13; ++numero) {
      const bool jugada = CodigoJuego == kJuegoCinquillo && CartasVistas[palo][numero] != 0;
      const int vistas = cinquillo.count({palo, numero}) ? cinquillo[{palo, numero}] : 0;
      if (vistas != (jugada ? 1 : 0)) {
        o << "cinquillo " << palo << "/" << numero << " " << vistas << " veces; ";
      }
    }
  }
  if (!Piezas(Sitio::Indicador).empty()) o << "un indicador queda; ";
  if (!Piezas(Sitio::Rejilla).empty()) o << "la rejilla queda; ";
}

// Every difference between what the table holds and what the game holds.
std::string DiferenciasConElJuego() {
  std::ostringstream o;
  DiferenciasDeLosAsientos(o);
  DiferenciasDeLasFichas(o);
  DiferenciasDeLosMazos(o);
  DiferenciasDelCentro(o);
  return o.str();
}

// ---------------------------------------------------------------- the games

struct Caso {
  int juego;
  int ancho;
  int alto;
  std::uint64_t semilla;
};

std::string NombreJuegoCaso(int juego) {
  switch (juego) {
    case kJuegoPoker:
      return "Poker";
    case kJuegoBlackJack:
      return "BlackJack";
    case kJuegoTute:
      return "Tute";
    case kJuegoBrisca:
      return "Brisca";
    case kJuegoSieteYMedia:
      return "SieteYMedia";
    default:
      return "Cinquillo";
  }
}

void PrintTo(const Caso& c, std::ostream* o) {
  *o << NombreJuegoCaso(c.juego) << " en " << c.ancho << " x " << c.alto << ", semilla "
     << c.semilla;
}

// Four seats of mixed levels and characters; short games: little money, or
// two hands to win. Tute is played in pairs.
void Ajustes(int juego) {
  for (int p = 1; p <= 4; ++p) {
    EstadoJugador[p] = 1;
    NivelJuego[p] = 30 * p - 20;
    CaracterJugador[p] = 1 + p % 3;
  }
  NumJugadores = 4;
  ModalidadJuego = juego == kJuegoTute ? 2 : 1;
  LimitePartida = 2;
  RestoInicial = 30;
  ApuestaMaxima = 15;
}

class MesaPintada : public testing::TestWithParam<Caso> {};

TEST_P(MesaPintada, CadaEsperaMuestraLoQueHayEnLaMesaYLoQueHayEsElJuego) {
  const Caso& c = GetParam();
  automatica::MesaAutomatica mesaAutomatica(prueba::CarpetaNuevaDePrueba(), c.ancho, c.alto);
  int esperas = 0;
  int fallos = 0;
  automatica::Partida partida;
  partida.codigo = c.juego;
  partida.semilla = c.semilla;
  partida.ajustes = [&c] { Ajustes(c.juego); };
  partida.enCadaEspera = [&] {
    ++esperas;
    // One report per kind of fault is enough to find it; the count says the rest.
    const std::string dibujo = DiferenciaConSuPintura();
    const std::string juego = DiferenciasConElJuego();
    if (dibujo.empty() && juego.empty()) return;
    if (++fallos > 3) return;
    ADD_FAILURE() << NombreJuegoCaso(c.juego) << " en " << c.ancho << " x " << c.alto << ", espera "
                  << esperas << " (mano " << NumeroMano << ", turno " << JugadorActual << ", fase "
                  << Fase << "):\n"
                  << (dibujo.empty() ? "" : "  la mesa: " + dibujo + "\n")
                  << (juego.empty() ? "" : "  lo que hay: " + juego + "\n")
                  << automatica::VolcadoMesa();
  };
  const automatica::Resultado r = automatica::JuegaPartida(partida);
  EXPECT_TRUE(r.terminada);
  EXPECT_EQ(fallos, 0) << "esperas con fallos de " << esperas;
  EXPECT_GT(esperas, 10);
}

std::vector<Caso> Casos() {
  std::vector<Caso> casos;
  const int pantallas[][2] = {{800, 600}, {1024, 768}, {1920, 1080}};
  std::uint64_t semilla = 1;
  for (const auto& pantalla : pantallas) {
    for (int juego : {kJuegoPoker, kJuegoBlackJack, kJuegoTute, kJuegoBrisca, kJuegoSieteYMedia,
                      kJuegoCinquillo}) {
      casos.push_back({juego, pantalla[0], pantalla[1], semilla++});
    }
  }
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Juegos, MesaPintada, testing::ValuesIn(Casos()),
                         [](const testing::TestParamInfo<Caso>& caso) {
                           return NombreJuegoCaso(caso.param.juego) + "_" +
                                  std::to_string(caso.param.ancho) + "x" +
                                  std::to_string(caso.param.alto);
                         });

}  // namespace
