#include "tricks/Bazas.h"

#include <algorithm>

#include "state/Baraja.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Cartas.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/PiezasMesa.h"
#include "table/Reparto.h"
#include "table/Sugerencia.h"
#include "table/Vuelo.h"
#include "tricks/EleccionBrisca.h"
#include "tricks/EleccionTute.h"
#include "tricks/Simulacion.h"

int FuerzaEnBaza(int Palo, int Numero, int Salida, int Triunfo) {
  const int fuerza = JerarquiaNumero[Numero];
  if (Palo == Triunfo) return fuerza + 20;
  if (Palo == Salida) return fuerza + 10;
  return fuerza;
}

int ValorCartaBaza(int Palo, int Numero) {
  return FuerzaEnBaza(Palo, Numero, PaloSalida, PaloTriunfo);
}

int PosicionGanadoraBaza(const NaipeBaza* Jugadas, int n, int Triunfo) {
  int mejor = 0;
  int fuerzaMejor = -1;
  for (int i = 0; i < n; ++i) {
    const int f = FuerzaEnBaza(Jugadas[i].palo, Jugadas[i].numero, Jugadas[0].palo, Triunfo);
    if (f > fuerzaMejor) {
      mejor = i;
      fuerzaMejor = f;
    }
  }
  return mejor;
}

int ClaseObligada(NaipeBaza Carta, NaipeBaza Salida, int Triunfo) {
  if (Carta.palo == Salida.palo) {
    return JerarquiaNumero[Carta.numero] > JerarquiaNumero[Salida.numero] ? 1 : 2;
  }
  return Carta.palo == Triunfo ? 3 : 4;
}

void DeterminaGanadorBaza() {
  // The cards in the order they were played, from the leader.
  NaipeBaza cartas[4];
  int asientos[4];
  int n = 0;
  int p = SaleBaza >= 1 && SaleBaza <= 4 ? SaleBaza : 1;
  TantosBazaActual = 0;
  for (int vistos = 0; vistos < 4; ++vistos, JugadorSiguiente(p)) {
    if (EstadoJugador[p] != 1 || CartaBaza[p][1] == 0) continue;
    cartas[n] = {CartaBaza[p][1], CartaBaza[p][2]};
    asientos[n++] = p;
    TantosBazaActual += static_cast<int>(ValorCarta[CartaBaza[p][2]]);
  }
  if (n == 0) return;
  GanadorUltimaBaza = asientos[PosicionGanadoraBaza(cartas, n, PaloTriunfo)];
}

void MarcaGanadorBaza() {
  Mesa& m = mesa();
  auto dibuja = [](int p) {
    PonCarta({Sitio::Baza, p}, XCartaBaza[p], YCartaBaza[p], 1, CartaBaza[p][1], CartaBaza[p][2],
             kCaraVista, 0);
  };
  Espera(150);
  for (int vez = 1; vez <= 2; ++vez) {
    Espera(420);
    QuitaPiezas(Sitio::Baza);
    int p = GanadorUltimaBaza;
    for (JugadorSiguiente(p); p != GanadorUltimaBaza; JugadorSiguiente(p)) {
      if (EstadoJugador[p] == 1 && CartaBaza[p][1] != 0) dibuja(p);
    }
    m.ventana.refresca();
    Espera(180);
    dibuja(GanadorUltimaBaza);
    TocaSonido(1, SonidoParpadeo);
    m.ventana.refresca();
  }
  Espera(500);
}

void RobanCartas() {
  JugadorActual = GanadorUltimaBaza;
  if (CartasRestantes <= 0) return;
  int p = GanadorUltimaBaza;
  for (int vistos = 0; vistos < 4; ++vistos, JugadorSiguiente(p)) {
    if (EstadoJugador[p] != 1) continue;
    if (CartasRestantes == 0) {
      // The talon is spent: the turned-up trump is the last card to draw. It
      // goes to the stock's last position, whatever deck the stock was built
      // with.
      const int ultima = CartasMazo > 0 ? CartasMazo : TotalCartas;
      Mazo[ultima][1] = PaloTriunfo;
      Mazo[ultima][2] = NumeroMuestra;
      SiguienteCarta = ultima;
      CartasRestantes = 1;
    }
    RobaCartas(p, 1, 0);
    Espera(80);
  }
  JugadorActual = GanadorUltimaBaza;
}

int NumeroDeCambio() {
  if (ValorCarta[NumeroMuestra] > 0) return 7;
  return NumeroEnBaraja[2] ? 2 : 4;
}

bool CambioAbierto() {
  return CartasRestantes > (CodigoJuego == kJuegoBrisca ? NumJugadores : 0);
}

int CambioOfrecido() {
  if (!CambioAbierto()) return 0;
  const int numero = NumeroDeCambio();
  if (JugadorActual == GanadorUltimaBaza && TieneCarta(JugadorActual, PaloTriunfo, numero)) {
    return numero;
  }
  return 0;
}

int NumeroComoMuestra(int Palo, int Numero) {
  if (CambioAbierto() && Palo == PaloTriunfo && Numero == NumeroDeCambio()) return NumeroMuestra;
  return Numero;
}

std::vector<int> HuecosPorNaipe(int Jugador) {
  std::vector<int> huecos;
  for (int k = 1; k <= NumCartas[Jugador][1] && k <= 54; ++k) huecos.push_back(k);
  std::stable_sort(huecos.begin(), huecos.end(), [Jugador](int a, int b) {
    const auto& ca = Cartas[Jugador][1][a];
    const auto& cb = Cartas[Jugador][1][b];
    return ca[kCampoPalo] * 16 + ca[kCampoNumero] < cb[kCampoPalo] * 16 + cb[kCampoNumero];
  });
  return huecos;
}

void CambiaSieteTriunfo() {
  const int p = JugadorActual;
  if (NumeroCambio == 0 || p < 1 || p > 4 || !TieneCarta(p, PaloTriunfo, NumeroCambio)) return;
  // 1. The old turned-up card leaves the stock's picture.
  const NaipeBaza muestra{PaloTriunfo, NumeroMuestra};
  PaloTriunfo = 0;
  DibujaMazo(MazoX, MazoY, CartasRestantes);
  // 2 and 3. It flies to the slot of the card given.
  const int hueco = PosicionEncontrada;
  auto& carta = Cartas[p][1][hueco];
  PosicionCarta(p, hueco, NumCartas[p][1]);
  MueveCarta(muestra.palo, muestra.numero, static_cast<float>(MazoX), static_cast<float>(MazoY), 1,
             kCaraVista, CartaX, CartaY, Orientacion[p], carta[kCampoCara], 0, {Sitio::Cartas, p});
  // 4. The swap; the slot keeps its face and marks.
  PaloTriunfo = carta[kCampoPalo];
  NumeroMuestra = carta[kCampoNumero];
  carta[kCampoPalo] = muestra.palo;
  carta[kCampoNumero] = muestra.numero;
  DibujaMano(p);
  // 5 and 6. The card given lies under the talon.
  MueveCarta(PaloTriunfo, NumeroMuestra, static_cast<float>(CartaX), static_cast<float>(CartaY),
             Orientacion[p], kCaraVista, MazoAsientoX - 18, MazoAsientoY, 1, kCaraVista, 0,
             {Sitio::Mazo, MazoX, MazoY});
  DibujaMazo(MazoX, MazoY, CartasRestantes);
  // 7 and 8. No further exchange; the choice sees the new hand. A search of
  // this trick saw the old one, so it runs again.
  NumeroCambio = 0;
  if (SimulacionHecha) SimulaFinalMano();
  if (CodigoJuego == kJuegoTute) EligeCartaTute();
  if (CodigoJuego == kJuegoBrisca) EligeCartaBrisca();
}

int CuentaCartasPalo(int Jugador, int Palo) {
  int n = 0;
  for (int k = 1; k <= NumCartas[Jugador][SerieActual] && k <= 54; ++k) {
    if (Cartas[Jugador][SerieActual][k][kCampoPalo] == Palo) ++n;
  }
  return n;
}

NaipeBaza SacaCartaJugada(int Jugador, int Hueco) {
  auto& mano = Cartas[Jugador][1];
  // The card is shown raised for a moment.
  mano[Hueco][kCampoCara] = kCaraVista;
  mano[Hueco][kCampoMarca] = 1;
  DibujaMano(Jugador);
  Espera(500);
  // Out of the hand; its place is where its flight starts.
  const NaipeBaza carta{mano[Hueco][kCampoPalo], mano[Hueco][kCampoNumero]};
  --NumCartas[Jugador][1];
  for (int campo = 1; campo <= 4; ++campo) mano[Hueco][campo] = 0;
  CompactaMano(Jugador);
  DibujaMano(Jugador);
  PosicionCarta(Jugador, Hueco, NumCartas[Jugador][1] + 1);
  return carta;
}

void PonCartaEnBaza() {
  const int p = JugadorActual;
  const int hueco = CartaElegida;
  // 10, 11 and 13. Shown and taken out of the hand.
  const NaipeBaza carta = SacaCartaJugada(p, hueco);
  // 11 and 12. It is on the trick; a follower that does not follow suit (or
  // trump) under obligations has shown it lacks that suit.
  CartaBaza[p][1] = carta.palo;
  CartaBaza[p][2] = carta.numero;
  OrdenBaza[JugadasEnRonda] = hueco;
  if (PaloSalida == 0) {
    PaloSalida = carta.palo;
  } else if (ObligacionesActivas && carta.palo != PaloSalida) {
    Fallo[p][PaloSalida] = true;
    if (carta.palo != PaloTriunfo) Fallo[p][PaloTriunfo] = true;
  }
  // 14. Over to the trick.
  MueveCarta(carta.palo, carta.numero, static_cast<float>(CartaX), static_cast<float>(CartaY),
             Orientacion[p], kCaraVista, XCartaBaza[p], YCartaBaza[p], 1, kCaraVista, 0,
             {Sitio::Baza, p});
  // 15. The hint was for the turn just played.
  mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
  OcultaSugerencia();
}

void AnotaBaza(bool DiezDeUltimas) {
  // 1 to 3. Winner and points; the hand's last trick may be worth 10 more.
  NumeroCambio = 0;
  DeterminaGanadorBaza();
  const int g = GanadorUltimaBaza;
  if (DiezDeUltimas && NumCartas[g][1] == 0) TantosBazaActual += 10;
  MarcaGanadorBaza();
  // 4 to 6. Credited, cleared and noted.
  GanadorBaza[NumeroBaza] = g;
  Tantos[g][1] += TantosBazaActual;
  TantosBaza[NumeroBaza] = TantosBazaActual;
  QuitaPiezas(Sitio::Baza);
  for (int p = 1; p <= 4; ++p) {
    MuestraTantos(p);
    if (CartaBaza[p][1] == 0) continue;
    Bazas[NumeroBaza][p][1] = CartaBaza[p][1];
    Bazas[NumeroBaza][p][2] = CartaBaza[p][2];
    Bazas[NumeroBaza][p][3] = p == g ? 1 : 0;
    CartasVistas[CartaBaza[p][1]][CartaBaza[p][2]] = p;
  }
}
