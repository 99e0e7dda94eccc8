#include "betting/JugadorSiete.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "platform/Reloj.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Cartas.h"
#include "table/Entrada.h"
#include "table/Fichas.h"
#include "table/Mesa.h"
#include "table/Vuelo.h"

bool Farol = false;
bool MantieneCuatro = false;
int NumeroAux = 0;

namespace {

constexpr int kCuatro = 4;

bool EsTapada(const Tabla<int, 6>& carta) {
  return carta[kCampoTapada] == 1;
}

// The total of the series' cards the other seats see (those not face down).
double TotalVisible(int Jugador, int Serie) {
  double v = 0;
  for (int k = 1; k <= NumCartas[Jugador][Serie]; ++k) {
    const Tabla<int, 6>& carta = Cartas[Jugador][Serie][k];
    if (!EsTapada(carta)) v += ValorCarta[carta[kCampoNumero]];
  }
  return v;
}

// Step 2: every card that shows its face, by the seat that holds it.
void AnotaCartasVistas() {
  CartasVistas = {};
  for (int q = 1; q <= 4; ++q) {
    for (int r = 1; r <= NumSeries[q] && r <= 4; ++r) {
      for (int n = 1; n <= NumCartas[q][r]; ++n) {
        const Tabla<int, 6>& carta = Cartas[q][r][n];
        if (carta[kCampoCara] != kCaraVista) continue;
        const int palo = carta[kCampoPalo];
        const int numero = carta[kCampoNumero];
        if (palo >= 0 && palo <= 4 && numero >= 0 && numero <= 13) CartasVistas[palo][numero] = q;
      }
    }
  }
}

// Step 4: a player's bet on its first card.
void DecideApuesta(int p, int s, int L, int C, double R, bool sieteVisible) {
  int n = Cartas[p][s][1][kCampoNumero];
  if (n >= 10) n = 8;
  NumeroAux = n;
  if (R < 0.8 && C == kAgresivo && L > 50 && n == kCuatro && sieteVisible) Farol = true;
  if (L > 35 && n == 5 && ((C == kMedio && R < 0.1) || (C == kAgresivo && R < 0.25))) Farol = true;
  if (L > 65 && n == kCuatro && R < 0.2) MantieneCuatro = true;
  // The first factor in tenths (0.4 for an As ... 0.7 for a figure), exact.
  const int maxima = ApuestaMaxima;
  long long importe =
      plataforma::Round((std::abs(n - 3) + 2) * maxima / 10.0 + maxima / 10.0 * R * C);
  if (Farol) importe = plataforma::Round(static_cast<double>(importe) * 1.5);
  if (importe > 0.2 * maxima && maxima >= 30) importe = importe / 5 * 5;
  importe = std::min<long long>(importe, maxima);
  importe = std::min<long long>(importe, ValorFichas(p));
  importe = std::min<long long>(importe, ValorFichas(JugadorBanca));
  ApuestaDecidida = static_cast<int>(std::max<long long>(importe, 1));
}

// Step 5: a player stands, takes a card, shows its face-down card, splits.
void DecideJugadaJugador(int p, int s, int L, int C, double R, bool sieteVisible, int reserva) {
  const double t = ValorMano(p, s);
  // 1. The stand threshold.
  double umbral = C / 2.0 + 4.5;
  if (L > 60 && sieteVisible) umbral -= 0.5;
  if (L > 70 && R < 0.15) umbral -= C / 2.0 + 0.5;
  // 2.
  DecideAbrir = false;
  DecidePlantarse = false;
  DecideDescubrir = false;
  if (t >= umbral || Farol) DecidePlantarse = true;
  // 3. to 5. The strongest seats see the stock's next card, while there is one.
  if (CartasRestantes > 0) {
    const double siguiente = t + ValorCarta[Mazo[SiguienteCarta][2]];
    if (L > 90 && R < 0.8 && t >= 5 && siguiente > kSieteYMedia) DecidePlantarse = true;
    if (ValorFichas(p) > 2 * reserva && C != kConservador && L > 80 && R < 0.3 &&
        siguiente <= kSieteYMedia) {
      DecidePlantarse = false;
    }
  }
  // 6. Singing its seven and a half.
  if (t == kSieteYMedia && !sieteVisible && R < C / 3.5 && ValorFichas(p) > reserva) {
    DecideDescubrir = true;
  }
  // 7. A card taken: the series is turned up, unless a high card stays hidden.
  if (!DecidePlantarse) {
    DecideDescubrir = true;
    const long long alto = plataforma::Round(2 * R + 2 + C / 3.0);
    for (int k = 1; k <= NumCartas[p][s]; ++k) {
      const Tabla<int, 6>& carta = Cartas[p][s][k];
      if (EsTapada(carta) && ValorCarta[carta[kCampoNumero]] >= static_cast<double>(alto)) {
        DecideDescubrir = false;
      }
    }
    if (MantieneCuatro) DecideDescubrir = false;
  }
  // 8. Opening a second series.
  if (AbrirPosible && ValorFichas(p) > reserva / 2.0 &&
      plataforma::Int(3 * R) + 1 <= static_cast<long long>(C)) {
    DecideAbrir = true;
  }
}

// What the banker takes a player's series to hold.
double EstimaTotal(int q, int r, int L, double R) {
  const double real = ValorMano(q, r);
  const double v = TotalVisible(q, r);
  if (real == kSieteYMedia && v == kSieteYMedia) return kSieteYMedia;
  if (R * 130 < L) return real;
  const int cq = CaracterJugador[q];
  if (NumCartas[q][r] == 1) return cq + 4;
  if (v < 4) return cq / 2.0 + 5;
  return std::min(cq + v, 7.0);
}

// Step 6: the banker stands when it expects to win more than it loses.
void DecideJugadaBanca(int p, int L, double R, bool sieteVisible, int reserva) {
  DecidePlantarse = false;
  const double propio = ValorMano(p, 1);
  long long balance = 0;
  for (int q = 1; q <= 4; ++q) {
    if (q == p) continue;
    for (int r = 1; r <= NumSeries[q] && r <= 4; ++r) {
      if (NumCartas[q][r] <= 0) continue;
      const double estimado = EstimaTotal(q, r, L, R);
      balance += propio >= estimado ? ApuestaTotal(q, r) : -ApuestaTotal(q, r);
    }
  }
  if (balance > 0) {
    DecidePlantarse = true;
    if (ValorFichas(p) > 2 * reserva && sieteVisible) DecidePlantarse = false;
  }
}

// The first and the last stock positions the change may draw from.
struct Alcance {
  int desde = 0;
  int hasta = -1;
};
Alcance AlcanceCambio() {
  if (CartasRestantes <= 0) return {};
  const int a = PosicionCambioCuatro(0.0F);
  const int b = PosicionCambioCuatro(std::nextafter(1.0F, 0.0F));
  return {std::min(a, b), std::max(a, b)};
}

}  // namespace

bool TieneCartaTapada(int Jugador, int Serie) {
  for (int k = 1; k <= NumCartas[Jugador][Serie]; ++k) {
    if (EsTapada(Cartas[Jugador][Serie][k])) return true;
  }
  return false;
}

int ReservaSiete(int Caracter) {
  double factor = 1.2;
  if (Caracter == kMedio) factor = 0.8;
  if (Caracter == kAgresivo) factor = 0.5;
  return static_cast<int>(plataforma::Round(RestoInicial * factor));
}

bool SerieCantada(int Jugador, int Serie) {
  return NumCartas[Jugador][Serie] > 0 && ValorMano(Jugador, Serie) == kSieteYMedia &&
         !TieneCartaTapada(Jugador, Serie);
}

bool SieteYMediaVisible() {
  for (int q = 1; q <= 4; ++q) {
    for (int r = 1; r <= NumSeries[q] && r <= 4; ++r) {
      if (SerieCantada(q, r)) return true;
    }
  }
  return false;
}

void DecideJugadaSiete() {
  const int p = JugadorActual;
  const int s = SerieActual;
  if (p < 1 || p > 4 || s < 1 || s > 4) return;
  // 1. The Tutor advises at the best level.
  const int nivel = NivelJuego[p];
  if (ModoTutor) NivelJuego[p] = 100;
  const int L = NivelJuego[p];
  const int C = CaracterJugador[p];
  const double R = Azar;
  // 2. 3.
  AnotaCartasVistas();
  const bool sieteVisible = SieteYMediaVisible();
  const int reserva = ReservaSiete(C);
  // 4. to 6.
  if (Fase == 2 && p != JugadorBanca) {
    DecideApuesta(p, s, L, C, R, sieteVisible);
  } else if (Fase == 4 && p != JugadorBanca) {
    DecideJugadaJugador(p, s, L, C, R, sieteVisible, reserva);
  } else if (Fase == 4) {
    DecideJugadaBanca(p, L, R, sieteVisible, reserva);
  }
  // 7.
  if (ModoTutor) NivelJuego[p] = nivel;
}

int PosicionCambioCuatro(float r) {
  const int n = CartasRestantes;
  if (n <= 0) return 0;
  if (n >= 3) {
    return static_cast<int>(
        plataforma::Round(static_cast<double>(r) * (n - 4) + SiguienteCarta + 2));
  }
  // Too few cards to keep clear of the ends: any of them alike.
  const int k = static_cast<int>(plataforma::Int(static_cast<double>(r) * n));
  return SiguienteCarta + std::clamp(k, 0, n - 1);
}

bool CambioCuatroUtil() {
  const Alcance a = AlcanceCambio();
  for (int k = a.desde; k <= a.hasta; ++k) {
    if (Mazo[k][2] != kCuatro) return true;
  }
  return false;
}

void CambiaCuatro() {
  const int p = JugadorActual;
  const int s = SerieActual;
  const auto terminaOferta = [] {
    CambioCuatroPosible = false;
    CursorActual = 0;
    mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
  };
  if (p < 1 || p > 4 || s < 1 || s > 4 || NumCartas[p][s] != 1 ||
      Cartas[p][s][1][kCampoNumero] != kCuatro || !CambioCuatroUtil()) {
    terminaOferta();
    return;
  }
  // 1. A fresh random number, not the turn's.
  const int k = PosicionCambioCuatro(plataforma::Aleatorio());
  // 2. Where the seat's first card lies.
  PosicionCarta(p, 1, NumCartas[p][s]);
  const int x = CartaX;
  const int y = CartaY;
  // 3. The stock's card becomes the seat's; a player's comes face down, the
  // banker's face up.
  Tabla<int, 6>& carta = Cartas[p][s][1];
  const int paloCuatro = carta[kCampoPalo];
  carta[kCampoPalo] = Mazo[k][1];
  carta[kCampoNumero] = Mazo[k][2];
  carta[kCampoCara] = VisibilidadCartas[p];
  if (p == JugadorBanca) {
    carta[kCampoCara] = kCaraVista;
    carta[kCampoTapada] = 0;
  } else {
    carta[kCampoTapada] = 1;
  }
  // 4. The Cuatro takes its place in the stock.
  Mazo[k][1] = paloCuatro;
  Mazo[k][2] = kCuatro;
  // 5. The seat's place shown empty while the cards fly.
  NumCartas[p][s] = 0;
  DibujaMano(p);
  NumCartas[p][s] = 1;
  // 6. The Cuatro flies to the stock face up, the new card back from it.
  MueveCarta(paloCuatro, kCuatro, static_cast<float>(x), static_cast<float>(y), Orientacion[p],
             kCaraVista, MazoX, MazoY, 1, kCaraDorso, 0, {Sitio::Mazo, MazoX, MazoY});
  DibujaMazo(MazoX, MazoY, CartasRestantes);
  MueveCarta(carta[kCampoPalo], carta[kCampoNumero], static_cast<float>(MazoX),
             static_cast<float>(MazoY), 1, kCaraDorso, x, y, Orientacion[p], carta[kCampoCara],
             carta[kCampoTapada], {Sitio::Cartas, p});
  // 7.
  DecideJugadaSiete();
  // 8. Another Cuatro keeps the offer while the change can bring something else.
  if (carta[kCampoNumero] != kCuatro || !CambioCuatroUtil()) terminaOferta();
}

void ReiniciaJugadorSiete() {
  Farol = false;
  MantieneCuatro = false;
  NumeroAux = 0;
}
