// Nothing on the table is ever cut, left over, missing or painted wrong: at
// every still wait of seeded whole games of the six games (every seat played
// by the computer, a wait after every play) on three screens, and each time
// the markers blink, the table's picture is the painting of what lies on it,
// one piece over the other on a bare cloth; each piece paints as it is drawn
// (an amount box with its own green, a picture laid over others by its
// outline); what lies on it is what the game holds (each seat's cards and
// chips, the stakes, the won tricks, the stock and the discards, the trick or
// the layout in the middle); and what the rules show is there (the names,
// the label of the seat in turn, the chips and stakes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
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
#include "table/Nombres.h"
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

std::string DescribePieza(const Pieza& p) {
  const std::string texto = p.contenido.texto.empty() ? "" : " \"" + p.contenido.texto + "\"";
  return "[" + std::string(NombreSitio(p.clave.sitio)) + " " + std::to_string(p.clave.n) + "/" +
         std::to_string(p.clave.m) + texto + " " + Texto(p.caja) + "]";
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
      if (SeCruzan(p.caja, caja)) o << " " << DescribePieza(p);
    }
  }
  return o.str();
}

// ---------------------------------------------------------------- how each piece paints

using plataforma::Superficie;

// The pieces that cross `caja`, in their order from index `desde` on, `sin`
// left out, painted over bare cloth on a canvas of the box.
Superficie PinturaDeLaCaja(const Caja& caja, std::size_t desde, const Pieza* sin = nullptr) {
  Superficie lienzo(caja.ancho + 1, caja.alto + 1, kVerdeMesa);
  const std::vector<Pieza>& piezas = PiezasEnLaMesa();
  for (std::size_t i = desde; i < piezas.size(); ++i) {
    if (&piezas[i] != sin && SeCruzan(piezas[i].caja, caja))
      piezas[i].pinta(lienzo, caja.x, caja.y);
  }
  return lienzo;
}

// The box of the table itself, cut to the table.
Caja EnLaMesa(Caja c) {
  const Superficie& tapete = mesa().superficie();
  const int x1 = std::min(c.x + c.ancho, tapete.ancho() - 1);
  const int y1 = std::min(c.y + c.alto, tapete.alto() - 1);
  c.x = std::max(0, c.x);
  c.y = std::max(0, c.y);
  c.ancho = x1 - c.x;
  c.alto = y1 - c.y;
  return c;
}

// The pixels of the box where the table is not `debe`, where `cuenta` says so.
int Distintos(const Caja& caja, const Superficie& debe,
              const std::function<bool(int x, int y)>& cuenta) {
  const Superficie& tapete = mesa().superficie();
  int distintos = 0;
  for (int y = 0; y <= caja.alto; ++y) {
    for (int x = 0; x <= caja.ancho; ++x) {
      if (cuenta(x, y) && tapete.pixel(caja.x + x, caja.y + y) != debe.pixel(x, y)) ++distintos;
    }
  }
  return distintos;
}

// Each piece paints as it is drawn: an amount box is a box, its own green
// inside its frame whatever lies under it; a picture laid over others (the
// sad face, the won tricks, a marker) covers only its outline, and where its
// picture shows the cloth the table shows what lies under it.
// With `solo`, only the pieces of that kind are looked at.
std::string PiezasMalPintadas(std::optional<Sitio> solo = std::nullopt) {
  std::ostringstream o;
  const std::vector<Pieza>& piezas = PiezasEnLaMesa();
  for (std::size_t i = 0; i < piezas.size(); ++i) {
    const Pieza& p = piezas[i];
    const Sitio s = p.clave.sitio;
    if (solo && s != *solo) continue;
    const bool caja = s == Sitio::ImporteFichas || s == Sitio::ImporteApuesta;
    const bool contorno = s == Sitio::BazasGanadas || s == Sitio::Indicador ||
                          (s == Sitio::Apuesta && p.contenido.texto == kTextoCaraTriste);
    if (!caja && !contorno) continue;
    const Caja c = EnLaMesa(p.caja);
    if (caja) {
      // The box over bare cloth with what was put down later over it.
      const int mal = Distintos(c, PinturaDeLaCaja(c, i), [](int, int) { return true; });
      if (mal > 0) o << DescribePieza(p) << ": " << mal << " pixeles no son de su caja; ";
      continue;
    }
    Superficie sola(c.ancho + 1, c.alto + 1, kVerdeMesa);
    p.pinta(sola, c.x, c.y);
    const Superficie debajo = PinturaDeLaCaja(c, 0, &p);
    const int mal =
        Distintos(c, debajo, [&sola](int x, int y) { return sola.pixel(x, y) == kVerdeMesa; });
    if (mal > 0) {
      o << DescribePieza(p) << ": " << mal << " pixeles fuera de su contorno tapan lo de debajo; ";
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
      if (sitio.size() > 1) {
        o << "asiento " << p << ": " << sitio.size() << " piezas en su sitio de apuesta; ";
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

// ---------------------------------------------------------------- what must show

// The text of the seat's only piece of `sitio`, or what is wrong with it.
std::string TextoUnico(Sitio sitio, int p) {
  const std::vector<const Pieza*> piezas = Piezas(sitio, p);
  if (piezas.empty()) return "(ninguno)";
  if (piezas.size() > 1) return "(" + std::to_string(piezas.size()) + " piezas)";
  return piezas.front()->contenido.texto;
}

// Whether the game shows the seat's chips now. In Póker a seat with funds
// shows its piles and their total unless the phase hides them. The banking
// games take a player's piles away once it has bet, for its points box or
// its cards, until the settlement: there the piles and their total come and
// go together.
bool FichasALaVista(int p) {
  if (!JuegoDeApuestas() || ValorFichas(p) <= 0 || FichasOcultas(p)) return false;
  if (CodigoJuego == kJuegoPoker || p == 0) return true;
  return !Piezas(Sitio::ImporteFichas, p).empty() || !Piezas(Sitio::Pila, p).empty();
}

// What the rules show at every wait is on the table: each seat's name, the
// label of the seat in turn, the piles and funds of every seat with chips,
// and the stake chip with its amount while a seat has a stake.
void FaltasEnLaMesa(std::ostringstream& o) {
  for (int p = 1; p <= 4; ++p) {
    if (EstadoJugador[p] != 1) continue;
    const std::string nombre = TextoUnico(Sitio::Nombre, p);
    if (nombre != Nombres[p]) {
      o << "asiento " << p << ": su nombre es " << nombre << ", no " << Nombres[p] << "; ";
    }
  }
  const int turno = JugadorActual;
  if (ManoEnCurso && turno >= 1 && turno <= 4 && !TextoMano[turno][SerieActual].empty()) {
    const std::string rotulo = TextoUnico(Sitio::Rotulo, turno);
    if (rotulo != TextoMano[turno][SerieActual]) {
      o << "asiento " << turno << " en turno: su rotulo es " << rotulo << ", no "
        << TextoMano[turno][SerieActual] << "; ";
    }
  }
  for (int p = 0; p <= 4; ++p) {
    if (!FichasALaVista(p)) continue;
    if (Piezas(Sitio::ImporteFichas, p).empty()) o << "asiento " << p << ": sin sus fondos; ";
    for (int k = 1; k <= 6; ++k) {
      bool vista = false;
      for (const Pieza* pila : Piezas(Sitio::Pila, p)) vista = vista || pila->clave.m == k;
      if (Fichas[p][k] > 0 && !vista) {
        o << "asiento " << p << ": sin su pila de " << k << " (" << Fichas[p][k] << " fichas); ";
      }
    }
  }
  if (!ApuestasAnteJugador || !ManoEnCurso) return;
  for (int p = 1; p <= 4; ++p) {
    if (p == JugadorBanca) continue;
    const int s = SerieALaVista(p);
    const int serie = s != 0 ? s : SerieActual;
    if (FichasApostadas[p][serie].empty() || ApuestaTotal(p, serie) <= 0) continue;
    if (Piezas(Sitio::Apuesta, p).empty()) o << "asiento " << p << ": sin su ficha apostada; ";
    if (Piezas(Sitio::ImporteApuesta, p).empty()) {
      o << "asiento " << p << ": sin el importe de su apuesta; ";
    }
  }
}

// Every difference between what the table holds and what the game holds.
std::string DiferenciasConElJuego() {
  std::ostringstream o;
  DiferenciasDeLosAsientos(o);
  DiferenciasDeLasFichas(o);
  DiferenciasDeLosMazos(o);
  DiferenciasDelCentro(o);
  FaltasEnLaMesa(o);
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
  // One report per kind of fault is enough to find it; the count says the rest.
  const auto informa = [&](const std::string& cuando, const std::string& dibujo,
                           const std::string& juego) {
    if (dibujo.empty() && juego.empty()) return;
    if (++fallos > 3) return;
    ADD_FAILURE() << NombreJuegoCaso(c.juego) << " en " << c.ancho << " x " << c.alto << ", "
                  << cuando << " (mano " << NumeroMano << ", turno " << JugadorActual << ", fase "
                  << Fase << "):\n"
                  << (dibujo.empty() ? "" : "  la mesa: " + dibujo + "\n")
                  << (juego.empty() ? "" : "  lo que hay: " + juego + "\n")
                  << automatica::VolcadoMesa();
  };
  partida.enCadaEspera = [&] {
    ++esperas;
    informa("espera " + std::to_string(esperas), DiferenciaConSuPintura() + PiezasMalPintadas(),
            DiferenciasConElJuego());
  };
  // The markers show only while they blink, in the game's timed pauses:
  // each time they come up the table is looked at once.
  int parpadeos = 0;
  bool indicadorVisto = false;
  partida.alLeerElReloj = [&] {
    const bool indicador = prueba::HayPiezas(Sitio::Indicador);
    if (!indicador || indicadorVisto) {
      indicadorVisto = indicador;
      return;
    }
    indicadorVisto = true;
    ++parpadeos;
    informa("parpadeo tras la espera " + std::to_string(esperas),
            DiferenciaConSuPintura() + PiezasMalPintadas(Sitio::Indicador), "");
  };
  const automatica::Resultado r = automatica::JuegaPartida(partida);
  EXPECT_TRUE(r.terminada);
  EXPECT_EQ(fallos, 0) << "esperas con fallos de " << esperas;
  EXPECT_GT(esperas, 10);
  // The trick games name their winners with the markers.
  if (c.juego == kJuegoTute || c.juego == kJuegoBrisca || c.juego == kJuegoCinquillo) {
    EXPECT_GT(parpadeos, 0);
  }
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
