#include "table/Reparto.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Mano.h"
#include "table/Cartas.h"
#include "table/Dibujo.h"
#include "table/Entrada.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/PiezasMesa.h"
#include "table/Vuelo.h"

int CartasMazo = 0;
bool RepartoManual = false;
int FilasRejilla = 4;
int RejillaX = 0;
int RejillaY = 0;
Tabla<bool, 6, 14> CartaEnRejilla;
int JugadorUltimaCarta = 0;

namespace {

constexpr int kMaxMazo = 312;
constexpr int kNumeroComodin = 90;  // jokers are numbered 91 and 92

// A random position Desde + 1 .. Desde + Cuantas of the stock that holds no
// card yet, drawn again and again until it is free.
int PosicionLibre(int Desde, int Cuantas) {
  for (;;) {
    const auto r = static_cast<double>(plataforma::Aleatorio());
    const int pos = Desde + std::clamp(static_cast<int>(std::floor(r * Cuantas)) + 1, 1, Cuantas);
    if (Mazo[pos][1] == 0) return pos;
  }
}

void PonEnMazo(int Posicion, int Palo, int Numero) {
  Mazo[Posicion][1] = Palo;
  Mazo[Posicion][2] = Numero;
}

// The cards the deck in use holds: every number in play of every suit once
// per deck, and the jokers.
int CartasDeLaBaraja() {
  int cartas = NumComodines;
  for (int numero = 1; numero <= std::min(NumerosImagen, 13); ++numero) {
    if (NumeroEnBaraja[numero]) cartas += 4 * NumBarajas;
  }
  return std::min(cartas, kMaxMazo);
}

// The last position of the stock that holds a card still to be drawn.
int FinDelMazo() {
  return SiguienteCarta + CartasRestantes - 1;
}

}  // namespace

void MezclaBaraja() {
  // 1. The sound of the shuffle, then a pause.
  TocaSonido(0, SonidoBarajar);
  Espera(400);

  // 2. The stock is as large as the deck it is built from; the pile shows
  // full (the Black Jack shoe is not drawn).
  CartasMazo = CartasDeLaBaraja();
  CartasRestantes = CartasMazo;
  SiguienteCarta = 1;
  NumDescartes = 0;
  if (!EsBlackJack()) DibujaMazo(MazoX, MazoY, CartasRestantes);

  // 3.-5. Each card to a free random position, suits and numbers in order,
  // once per deck, then the jokers. The generator is seeded once for the
  // whole run, from a fine clock.
  Mazo = {};
  int colocadas = 0;
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= std::min(NumerosImagen, 13); ++numero) {
      if (!NumeroEnBaraja[numero]) continue;
      for (int baraja = 1; baraja <= NumBarajas && colocadas < CartasMazo; ++baraja, ++colocadas) {
        PonEnMazo(PosicionLibre(0, CartasMazo), palo, numero);
      }
    }
  }
  for (int j = 1; j <= NumComodines && colocadas < CartasMazo; ++j, ++colocadas) {
    PonEnMazo(PosicionLibre(0, CartasMazo), kPaloComodin, kNumeroComodin + j);
  }
}

bool RecibeCartas(int Jugador) {
  switch (CodigoJuego) {
    case kJuegoPoker:
      return ApuestaTotal(Jugador, 1) > 0 || (ValorFichas(Jugador) > 0 && ApuestaSalida == 0);
    case kJuegoBlackJack:
      return ApuestaTotal(Jugador, 1) > 0 || Jugador == JugadorBanca;
    case kJuegoSieteYMedia:
      return ValorFichas(Jugador) > 0;
    default:
      return EstadoJugador[Jugador] == 1;
  }
}

namespace {

// One card of the automatic deal into slot Hueco of the seat's series 1, with
// its flight; false when the game stopped meanwhile or the stock is empty.
bool DaCarta(int Jugador, int Hueco) {
  // A Black Jack shoe that runs out is renewed before the next card.
  if (EsBlackJack() && CartasRestantes < 1) MezclaBaraja();
  if (CartasRestantes < 1) return false;
  const int palo = Mazo[SiguienteCarta][1];
  const int numero = Mazo[SiguienteCarta][2];
  auto& carta = Cartas[Jugador][1][Hueco];
  carta[kCampoPalo] = palo;
  carta[kCampoNumero] = numero;
  carta[kCampoCara] = VisibilidadCartas[Jugador];
  carta[kCampoMarca] = 2;
  // Siete y media's first card is dealt half covered.
  carta[kCampoTapada] = CodigoJuego == kJuegoSieteYMedia ? 1 : 0;
  NumCartas[Jugador][1] = Hueco;
  --CartasRestantes;
  ++SiguienteCarta;
  DibujaMazo(MazoX, MazoY, CartasRestantes);
  // The banker's single card of Black Jack lies as a one-card hand.
  PosicionCarta(Jugador, Hueco, EsBlackJack() && Jugador == JugadorBanca ? 1 : CartasReparto);
  MueveCarta(palo, numero, static_cast<float>(MazoX), static_cast<float>(MazoY), 1, kCaraDorso,
             CartaX, CartaY, Orientacion[Jugador], carta[kCampoCara], carta[kCampoTapada],
             {Sitio::Cartas, Jugador});
  // The main bar stays usable during the deal.
  plataforma::ProcesaEventosPendientes();
  if (!PartidaEnCurso) return false;
  Espera(40);
  return true;
}

void RepartoAutomatico() {
  // 1. A new deck for every hand; the Black Jack shoe carries over until empty.
  RepartoManual = false;
  if (!EsBlackJack() || CartasRestantes <= 0) MezclaBaraja();

  // 2.-4. Passes round the table from the starting seat, CartasPorVuelta
  // cards each; in Black Jack the second pass ends at the banker, who gets
  // his second card in play.
  const int porVuelta = std::max(1, CartasPorVuelta);
  for (int k = 1; k <= CartasReparto; k += porVuelta) {
    int p = JugadorMano;
    for (int vistos = 0; vistos < 4; ++vistos, JugadorSiguiente(p)) {
      if (p < 1 || p > 4) break;
      if (EsBlackJack() && k == 2 && p == JugadorBanca) break;
      if (!RecibeCartas(p)) continue;
      for (int hueco = k; hueco < k + porVuelta && hueco <= CartasReparto; ++hueco) {
        // 5. A game ended from the main bar stops the deal.
        if (!DaCarta(p, hueco)) return;
      }
    }
  }
}

void PintaMiniCarta(plataforma::Superficie& s, int x, int y, int Fila, int Columna) {
  Mesa& m = mesa();
  const int alto = AltoMiniCarta;
  // White with its corners in the table green, so that it looks rounded.
  s.caja(x, y, x + kAnchoMiniCarta - 1, y + alto - 1, plataforma::kBlanco);
  s.ponPixel(x, y, kVerdeMesa);
  s.ponPixel(x + kAnchoMiniCarta - 1, y, kVerdeMesa);
  s.ponPixel(x, y + alto - 1, kVerdeMesa);
  s.ponPixel(x + kAnchoMiniCarta - 1, y + alto - 1, kVerdeMesa);
  // The card's index corner, or the joker's.
  if (Fila == kPaloComodin) {
    s.copia(x + 3, y + 8, 21, 28, m.Pic_Comodin[1], 3, 3);
  } else {
    s.copia(x + 8, y + 1, 12, alto - 2, m.Pic_Baraja[1], (Columna - 1) * kAnchoCarta + 4,
            (Fila - 1) * kAltoCarta + 5);
  }
}

// The grid column of a card number: jokers 91 and 92 lie in columns 1 and 2.
int ColumnaDe(int Columna) {
  return Columna > kNumeroComodin ? Columna - kNumeroComodin : Columna;
}

// Seats that take part in a hand dealt by hand.
int JugadoresRepartoManual() {
  if (CodigoJuego != kJuegoPoker && CodigoJuego != kJuegoSieteYMedia) return NumJugadores;
  int jugadores = 0;
  for (int p = 1; p <= 4; ++p) jugadores += ValorFichas(p) > 0 ? 1 : 0;
  return jugadores;
}

int CartasRepartidas() {
  return NumCartas[1][1] + NumCartas[2][1] + NumCartas[3][1] + NumCartas[4][1];
}

void RepartoAMano() {
  Mesa& m = mesa();
  // 1. The default pointer; the exit on, the tutor and the statistics off.
  m.ventana.ponPuntero(plataforma::kPunteroDefecto);
  CursorActual = 0;
  ActivaBoton(7);
  DesactivaBoton(4);
  DesactivaBoton(8);

  // 2. An empty stock and grid; the deck's size is remembered.
  RepartoManual = true;
  FilasRejilla = NumComodines != 0 ? 5 : 4;
  CartasRestantes = TotalCartas;
  CartasMazo = TotalCartas;
  NumDescartes = 0;
  Mazo = {};
  CartaEnRejilla = {};
  const int tamanoBaraja = TotalCartas;

  // 3. The grid is centred on the play area.
  RejillaX = Redondea(CentroMesaX - NumerosImagen * kAnchoCeldaRejilla / 2.0);
  RejillaY = Redondea(CentroMesaY - (AltoMiniCarta + 2) * FilasRejilla / 2.0);

  // 4. Laid out card by card, the jokers last.
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 1; numero <= std::min(NumerosImagen, 13); ++numero) {
      if (!NumeroEnBaraja[numero]) continue;
      int columna = numero;
      DibujaMiniCarta(m, palo, columna);
      Espera(25);
    }
  }
  for (int j = 1; j <= std::min(NumComodines, 2); ++j) {
    int columna = j;
    DibujaMiniCarta(m, kPaloComodin, columna);
    m.ventana.refresca();
    Espera(40);
  }

  // 5. Empty seats and their names; a new game and the rules may be asked for.
  for (int p = 1; p <= 4; ++p) DibujaMano(p);
  ActivaBoton(1);
  ActivaBoton(3);
  DibujaNombres();
  m.ventana.refresca();

  // 6. How many cards the seats need.
  JugadoresEnMano = JugadoresRepartoManual();
  const int necesarias = CartasReparto * JugadoresEnMano;
  JugadorUltimaCarta = 0;

  // 7. The user deals by dragging; the wait ends when the deal is complete,
  // or gives it up when the deal system or the deck changed or the game ended.
  const auto completo = [&] { return CartasRepartidas() == necesarias; };
  const auto abandonado = [&] {
    return SistemaReparto == 1 || CartasSinComodin + NumComodines != tamanoBaraja ||
           !PartidaEnCurso;
  };
  plataforma::EsperaEventos([&] { return !completo() && !abandonado(); });
  if (!completo()) return;

  // 8. The grid goes; the dealt cards show their seats' faces.
  RepartoManual = false;
  QuitaPiezas(Sitio::Rejilla);
  for (int p = 1; p <= 4; ++p) {
    for (int k = 1; k <= NumCartas[p][1] && k <= 54; ++k) {
      Cartas[p][1][k][kCampoCara] = VisibilidadCartas[p];
    }
    DibujaMano(p);
    CartasRestantes -= NumCartas[p][1];
  }
  DibujaFichasJugador(0);

  // 9. The stock: positions 1..d stand for the dealt cards and are never drawn
  // from; the cards left in the grid go in random order after them.
  const int repartidas = TotalCartas - CartasRestantes;
  SiguienteCarta = repartidas + 1;
  int libres = CartasRestantes;
  for (int fila = 1; fila <= 5; ++fila) {
    for (int columna = 1; columna <= 13; ++columna) {
      if (!CartaEnRejilla[fila][columna] || libres <= 0) continue;
      const int numero = fila == kPaloComodin ? kNumeroComodin + columna : columna;
      PonEnMazo(PosicionLibre(repartidas, CartasRestantes), fila, numero);
      --libres;
    }
  }

  // 10. The hourglass until the caller goes on.
  m.ventana.ponPuntero(plataforma::kPunteroRelojArena);
}

}  // namespace

namespace {
std::function<void()>& BarajaPendiente() {
  static std::function<void()> preparacion;
  return preparacion;
}
}  // namespace

void PonBarajaPendiente(std::function<void()> Preparacion) {
  BarajaPendiente() = std::move(Preparacion);
}

bool HayBarajaPendiente() {
  return static_cast<bool>(BarajaPendiente());
}

void PreparaBarajaPendiente() {
  if (!BarajaPendiente()) return;
  const std::function<void()> preparacion = std::move(BarajaPendiente());
  BarajaPendiente() = nullptr;
  preparacion();
}

void RepartirCartas() {
  PreparaBarajaPendiente();
  if (SistemaReparto == 2 && !EsBlackJack()) {
    RepartoAMano();
  } else {
    RepartoAutomatico();
  }
}

void RobaCartas(int Jugador, int Cantidad, int Cubierta) {
  // 1. A stock too short for the draw.
  if (Cantidad > CartasRestantes) {
    if (CodigoJuego == kJuegoPoker) {
      MuestraMensaje("Mezclar cartas descartadas",
                     "Como  no hay suficientes cartas en el mazo para cubrir los descartes de "
                     "este jugador se va a proceder a mezclar las cartas de los descartes "
                     "anteriores.",
                     3, kBotonesSalir);
      // The earlier discards (all but this seat's own, put on the pile last)
      // go to random places after the last card of the stock, and the pile
      // keeps only this seat's discards.
      const int e = std::min(NumDescartes - Cantidad, kMaxMazo - FinDelMazo());
      if (e > 0) {
        const int fin = FinDelMazo();
        for (int pos = fin + 1; pos <= fin + e; ++pos) PonEnMazo(pos, 0, 0);
        for (int i = 1; i <= e; ++i) {
          PonEnMazo(PosicionLibre(fin, e), Descartes[i][1], Descartes[i][2]);
        }
        for (int i = 1; i <= NumDescartes - e; ++i) {
          Descartes[i][1] = Descartes[i + e][1];
          Descartes[i][2] = Descartes[i + e][2];
        }
        for (int i = NumDescartes - e + 1; i <= NumDescartes; ++i) {
          Descartes[i][1] = Descartes[i][2] = 0;
        }
        NumDescartes -= e;
        CartasRestantes += e;
      }
      DibujaMazo(DescartesX, DescartesY, NumDescartes);
    } else if (EsBlackJack()) {
      // A new shoe; the cards on the table stay where they are.
      MezclaBaraja();
    }
    DibujaMazo(MazoX, MazoY, CartasRestantes);
  }
  // A stock that still falls short gives what it holds, never an empty card.
  Cantidad = std::min(Cantidad, std::max(0, CartasRestantes));

  // 2. Each card to the first empty slot of the series, flown from the stock.
  const int s = SerieActual;
  for (int i = 0; i < Cantidad; ++i) {
    int hueco = 1;
    while (hueco < 54 && Cartas[Jugador][s][hueco][kCampoPalo] != 0) ++hueco;
    const int palo = Mazo[SiguienteCarta + i][1];
    const int numero = Mazo[SiguienteCarta + i][2];
    auto& carta = Cartas[Jugador][s][hueco];
    carta[kCampoPalo] = palo;
    carta[kCampoNumero] = numero;
    // An uncovered Siete y media card is shown to everybody.
    carta[kCampoCara] = VisibilidadCartas[Jugador] == 1 ? kCaraDorso : kCaraVista;
    if (CodigoJuego == kJuegoSieteYMedia && Cubierta == 0) carta[kCampoCara] = kCaraVista;
    carta[kCampoMarca] = 2;
    carta[kCampoTapada] = Cubierta;
    ++NumCartas[Jugador][s];
    --CartasRestantes;
    DibujaMazo(MazoX, MazoY, CartasRestantes);
    PosicionCarta(Jugador, NumCartas[Jugador][s], NumCartas[Jugador][s]);
    MueveCarta(palo, numero, static_cast<float>(MazoX), static_cast<float>(MazoY), 1, kCaraDorso,
               CartaX, CartaY, Orientacion[Jugador], carta[kCampoCara], Cubierta,
               {Sitio::Cartas, Jugador});
    DibujaMano(Jugador);
    Espera(60);
  }
  // 3.
  SiguienteCarta += Cantidad;
}

void DibujaMiniCarta(Mesa& Objeto, int Fila, int& Columna) {
  Columna = ColumnaDe(Columna);
  if (Fila < 1 || Fila > 5 || Columna < 1 || Columna > 13) return;
  const int x = RejillaX + (Columna - 1) * kAnchoCeldaRejilla;
  const int y = RejillaY + (Fila - 1) * (AltoMiniCarta + 2);
  const int columna = Columna;
  Contenido miniatura;
  miniatura.palo = Fila;
  miniatura.numero = columna;
  miniatura.cara = kCaraVista;
  // A miniature paints every pixel of its box, its core: drawn again, it
  // covers itself.
  const Caja caja{x, y, kAnchoMiniCarta - 1, AltoMiniCarta - 1};
  CambiaPieza(
      {Sitio::Rejilla, Fila, columna}, caja, miniatura,
      [=](plataforma::Superficie& s, int ox, int oy) {
        PintaMiniCarta(s, x - ox, y - oy, Fila, columna);
      },
      caja);
  CartaEnRejilla[Fila][Columna] = true;
  Objeto.ventana.refresca();
}

void DibujaMiniCarta(plataforma::Control& Objeto, int Fila, int& Columna) {
  Columna = ColumnaDe(Columna);
  if (Fila < 1 || Fila > 5 || Columna < 1 || Columna > 13) return;
  PintaMiniCarta(Objeto.superficie(), 0, 0, Fila, Columna);
  mesa().ventana.refresca();
}

void ReiniciaReparto() {
  CartasMazo = 0;
  RepartoManual = false;
  FilasRejilla = 4;
  RejillaX = RejillaY = 0;
  CartaEnRejilla = {};
  JugadorUltimaCarta = 0;
  BarajaPendiente() = nullptr;
}
