#include "table/Opciones.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "state/Tablas.h"
#include "table/Cartas.h"
#include "table/Entrada.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Procedimientos.h"

Tabla<bool, 11> OpcionesActivas;
int FilasMenu = 0;
int FilaMenuMarcada = 0;
int OpcionMenu = 0;
bool OrdenManual = false;

namespace {

using plataforma::RGB;

constexpr plataforma::Color kFondoMenu = 0xC0C0C0;
constexpr plataforma::Color kAzul = RGB(0, 0, 255);
constexpr plataforma::Color kGrisBorde = RGB(128, 128, 128);

const plataforma::Fuente& FuenteMenu() {
  static const plataforma::Fuente fuente{"Arial", 8.25};
  return fuente;
}

const plataforma::Fuente& FuenteMarca() {
  static const plataforma::Fuente fuente{"Arial", 8.25, true};
  return fuente;
}

using Serie = Tabla<int, 55, 6>;

void Intercambia(Serie& serie, int a, int b) {
  std::swap(serie[a], serie[b]);
}

// Póker: the cards that make the best combination first, by the category's
// keys.
void OrdenaPorJugada(int Jugador) {
  const auto evalua = ProcedimientosActivos().EvaluaJugada;
  if (!evalua) return;
  const JugadaEvaluada jugada = evalua(Jugador);
  Serie& serie = Cartas[Jugador][SerieActual];
  int pos = 1;
  // Each card of number n, or only the first, to the next place from the front.
  const auto reune = [&](int n, bool soloPrimera) {
    if (n <= 0) return;
    for (int j = 1; j <= MaxCartasMano && j <= 54; ++j) {
      if (serie[j][kCampoPalo] == 0 || serie[j][kCampoNumero] != n) continue;
      Intercambia(serie, j, pos);
      ++pos;
      if (soloPrimera) return;
    }
  };
  const int c = jugada.Categoria;
  if (c == JugRepoker || c == JugPoker) {
    reune(jugada.Claves[1], false);
  } else if (c == JugFull || c == JugTrio || c == JugDoblePareja) {
    reune(jugada.Claves[1], false);
    reune(jugada.Claves[2], false);
  } else if (c == JugPareja) {
    for (int i = 1; i <= 3; ++i) reune(jugada.Claves[i], false);
  } else {
    for (int i = 1; i <= 5; ++i) reune(jugada.Claves[i], true);
  }
}

// The other games: a text key per card, sorted.
std::string ClaveOrden(int Palo, int Numero) {
  switch (CodigoJuego) {
    case kJuegoTute:
    case kJuegoBrisca:
      return plataforma::Format(Palo, "0") +
             plataforma::Format(10 - JerarquiaNumero[std::clamp(Numero, 0, 13)], "00");
    case kJuegoCinquillo:
      return plataforma::Format(Palo, "0") + plataforma::Format(Numero, "00");
    default:
      return plataforma::Format(Numero, "00") + plataforma::Format(Palo, "0");
  }
}

void OrdenaPorClave(int Jugador) {
  Serie& serie = Cartas[Jugador][SerieActual];
  // The sorted list: key and the slot the card stands in; cards of equal
  // keys keep their order.
  std::vector<std::pair<std::string, int>> lista;
  for (int j = 1; j <= MaxCartasMano && j <= 54; ++j) {
    if (serie[j][kCampoPalo] != 0) {
      lista.emplace_back(ClaveOrden(serie[j][kCampoPalo], serie[j][kCampoNumero]), j);
    }
  }
  std::stable_sort(lista.begin(), lista.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The i-th card of the list goes to slot i + 1; the card found there goes
  // to the slot the list's card left, and the list follows it.
  const int cuantas = static_cast<int>(lista.size());
  for (int i = 0; i < cuantas; ++i) {
    const int j = lista[static_cast<std::size_t>(i)].second;
    Intercambia(serie, j, i + 1);
    for (int r = i; r < cuantas; ++r) {
      if (lista[static_cast<std::size_t>(r)].second == i + 1)
        lista[static_cast<std::size_t>(r)].second = j;
    }
  }
}

}  // namespace

void MuestraOpciones() {
  Mesa& m = mesa();
  plataforma::Control& menu = m.Pic_SelOpciones;
  const int ancho = kAnchoMenuOpciones;
  // 1.
  menu.redimensiona(ancho, ancho, kFondoMenu);
  plataforma::Superficie& s = menu.superficie();
  s.rellena(kFondoMenu);
  FilasMenu = 0;
  // 2. One row per option shown, the highlighted one white on blue.
  for (int k = 1; k <= 10; ++k) {
    if (!OpcionesActivas[k]) continue;
    const int y = FilasMenu * kAltoFilaMenu + 4;
    plataforma::Color tinta = plataforma::kNegro;
    if (FilasMenu + 1 == FilaMenuMarcada) {
      s.caja(2, y - 2, ancho - 3, y + 15, kAzul);
      tinta = plataforma::kBlanco;
    }
    if (k == kOpcionOrdenManual && OrdenManual) s.texto(5, y, "X", FuenteMarca(), tinta);
    s.texto(14, y, TextoMenuOpciones[k], FuenteMenu(), tinta);
    ++FilasMenu;
  }
  // 3. and 4. Its height, and a raised border.
  const int alto = FilasMenu * kAltoFilaMenu + 4;
  menu.redimensiona(ancho, alto, kFondoMenu);
  s.marco(0, 0, ancho - 1, alto - 1, kGrisBorde);
  s.marco(1, 1, ancho - 2, alto - 2, kGrisBorde);
  s.linea(0, 0, ancho, 0, plataforma::kBlanco);
  s.linea(0, 1, ancho - 1, 1, plataforma::kBlanco);
  s.linea(0, 0, 0, alto, plataforma::kBlanco);
  s.linea(1, 0, 1, alto - 1, plataforma::kBlanco);
  // 5. At the press, moved in where it would leave the screen.
  const int x = RatonX + ancho > AnchoPantalla ? AnchoPantalla - ancho : RatonX;
  const int y = RatonY + alto > AltoPantalla ? AltoPantalla - alto : RatonY;
  menu.mueve(x, y);
  // 6.
  if (FilasMenu >= 1) {
    menu.alFrente();
    menu.muestra();
  }
  menu.refresca();
}

void Pic_SelOpciones_MouseMove(int X, int Y) {
  (void)X;
  // Row 1 covers Y 2..19, row 2 Y 20..37 ..., as the blue bars; the bottom
  // two pixels give a row past the last one.
  const int fila = Y + 16 >= 0 ? (Y + 16) / kAltoFilaMenu : 0;
  CursorActual = 0;
  mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
  if (fila != FilaMenuMarcada) {
    FilaMenuMarcada = fila;
    MuestraOpciones();
  }
}

void Pic_SelOpciones_MouseUp(int X, int Y) {
  (void)X;
  (void)Y;
  if (FilaMenuMarcada == 0) return;
  // 1.
  mesa().Pic_SelOpciones.oculta();
  OpcionMenu = 0;
  int fila = 0;
  for (int k = 1; k <= 10 && OpcionMenu == 0; ++k) {
    if (OpcionesActivas[k] && ++fila == FilaMenuMarcada) OpcionMenu = k;
  }
  // 2.
  if (OpcionMenu == kOpcionOrdenManual) OrdenManual = !OrdenManual;
  // 3.
  if (OpcionMenu == kOpcionOrdenAutomatico) {
    OrdenaCartasAutomatico(ZonaJugador);
    EligeCartaTrasOrdenar(ZonaJugador);
  }
}

void OrdenaCartasAutomatico(int Jugador) {
  if (Jugador < 1 || Jugador > 4) return;
  switch (CodigoJuego) {
    case kJuegoPoker:
      OrdenaPorJugada(Jugador);
      break;
    case kJuegoBlackJack:
    case kJuegoTute:
    case kJuegoBrisca:
    case kJuegoSieteYMedia:
    case kJuegoCinquillo:
      OrdenaPorClave(Jugador);
      break;
    default:
      return;
  }
  DibujaMano(Jugador);
}

void ReiniciaOpciones() {
  OpcionesActivas = {};
  FilasMenu = FilaMenuMarcada = OpcionMenu = 0;
  OrdenManual = false;
}
