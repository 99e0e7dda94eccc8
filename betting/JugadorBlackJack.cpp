#include "betting/JugadorBlackJack.h"

#include <algorithm>

#include "platform/Texto.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "table/Fichas.h"

namespace {

// Figures and the 10 share one column of the tables.
int Columna(int Banca) {
  return std::min(Banca, 10);
}

// The bet of the bets phase (Fase 2) for seat p of level L and character C.
int Apuesta(int p, int L, int C, int reserva) {
  const int fondos = ValorFichas(p);
  const double R = Azar;
  // 1. The base fraction of the maximum, in tenths.
  const int decimas = (fondos > reserva && L < 75 ? 4 : 2) + C;
  // 2.
  long long importe = plataforma::Round(ApuestaMaxima * decimas / 10.0);
  // 3. The random extra, unless a strong seat is short of money.
  if (!(L >= 75 && fondos <= 2 * reserva)) {
    importe = plataforma::Round(static_cast<double>(importe) + (C * R + 1) * ApuestaMaxima / 10.0);
  }
  // 4. Round sums with a large maximum.
  if (importe > 0.2 * ApuestaMaxima && ApuestaMaxima >= 30) importe = importe / 5 * 5;
  // 5. The limits, and at least one unit.
  importe = std::min<long long>(importe, ApuestaMaxima);
  importe = std::min<long long>(importe, fondos);
  importe = std::min<long long>(importe, ValorFichas(JugadorBanca));
  return static_cast<int>(std::max<long long>(importe, 1));
}

// A seat short of money (funds below `limite`) takes back a split or double
// the table asked for, the more surely the more cautious its character.
bool Retira(int fondos, double limite, int C) {
  return fondos < limite && plataforma::Int(3 * static_cast<double>(Azar)) + 1 >= C;
}

// A weak seat with money takes every split and double it is offered.
bool Arriesga(int fondos, int reserva, int L, int C) {
  return fondos > reserva && L < 25 * C;
}

}  // namespace

int ReservaBlackJack(int Caracter) {
  const double factor = Caracter == kAgresivo ? 0.5 : Caracter == kMedio ? 0.8 : 1.2;
  return static_cast<int>(plataforma::Round(RestoInicial * factor));
}

bool AbreSegunTabla(int Numero, int Banca) {
  const int b = Columna(Banca);
  switch (Numero) {
    case 1:
    case 8:
      return true;
    case 9:
      return (b >= 2 && b <= 6) || b == 8 || b == 9;
    case 7:
    case 2:
    case 3:
      return b >= 2 && b <= 7;
    case 6:
      return b >= 2 && b <= 6;
    case 4:
      return b == 5 || b == 6;
    default:
      return false;
  }
}

bool DoblaSegunTabla(int Total, int Banca) {
  const int b = Columna(Banca);
  switch (Total) {
    case 9:
      return b >= 2 && b <= 6;
    case 10:
      return b >= 2 && b <= 9;
    case 11:
      return true;
    default:
      return false;
  }
}

bool PlantaSegunTabla(int Total, bool Dura, int Banca) {
  const int b = Columna(Banca);
  const bool altaOAs = b == 1 || b >= 7;
  if (Dura) {
    if (Total >= 4 && Total <= 11) return false;
    if (Total == 12) return b >= 4 && b <= 6;
    if (Total >= 13 && Total <= 16) return !altaOAs;
    return true;
  }
  if (Total >= 13 && Total <= 17) return false;
  if (Total == 18) return b >= 2 && b <= 8;
  return true;
}

void DecideJugadaBJ() {
  const int p = JugadorActual;
  const int s = SerieActual;
  if (p < 1 || p > 4 || s < 1 || s > 4) return;
  // 1. The tutor plays at the best level.
  const int nivelPropio = NivelJuego[p];
  if (ModoTutor) NivelJuego[p] = 100;
  const int L = NivelJuego[p];
  const int C = std::clamp(CaracterJugador[p], kConservador, kAgresivo);
  // 2.
  const int reserva = ReservaBlackJack(C);
  const int fondos = ValorFichas(p);
  const int B = Cartas[JugadorBanca][1][1][kCampoNumero];

  if (Fase == 2) {
    // 3.
    ApuestaDecidida = Apuesta(p, L, C, reserva);
  } else if (Fase == 4) {
    // 4.1 Insurance.
    DecideSeguro = false;
    if (SeguroPosible) {
      const int t = static_cast<int>(ValorMano(p, s));
      DecideSeguro = fondos < reserva || (t >= 12 && t <= 18);
      if (t == 11 && C != kConservador && L > 75) DecideSeguro = false;
    }
    // 4.2 Split.
    DecideAbrir = false;
    if (AbrirPosible) {
      const bool tabla = AbreSegunTabla(Cartas[p][s][1][kCampoNumero], B);
      DecideAbrir = tabla ? !Retira(fondos, reserva / 2.0, C) : Arriesga(fondos, reserva, L, C);
    }
    // 4.3 Double.
    DecideDoblar = false;
    if (DoblarPosible) {
      const bool tabla = DoblaSegunTabla(static_cast<int>(ValorMano(p, s)), B);
      DecideDoblar = tabla ? !Retira(fondos, reserva / 1.5, C) : Arriesga(fondos, reserva, L, C);
    }
    // 4.4 Stand or another card; nothing more once the pair is split.
    DecidePlantarse = true;
    if (!DecideAbrir) {
      const int t = static_cast<int>(ValorMano(p, s));
      DecidePlantarse = PlantaSegunTabla(t, ManoDura, B);
      // The weaker play: a seat of level L stands early in 100 - L cases of 100.
      if (plataforma::Int(100 * static_cast<double>(Azar)) + 1 > L && t >= C + 13) {
        DecidePlantarse = true;
      }
    }
  }

  // 5.
  if (ModoTutor) NivelJuego[p] = nivelPropio;
}
