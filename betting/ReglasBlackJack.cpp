/*
 * Derives the Black Jack rules from each series' cards and stakes. Totals come from ValorMano
 * rounded to whole numbers. The offers and the settlement compare them with the bank's series 1.
 * The record texts fit each result into 7 columns. Nothing in the game state is written.
 */
#include "betting/ReglasBlackJack.h"

#include "platform/Texto.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Mano.h"
#include "table/Fichas.h"

namespace {

// A natural outranks every other 21 in the comparison.
constexpr int kPuntosNatural = kVeintiuna + 1;

int PrimeraCartaBanca() {
  // The number field of the bank's first card in its series 1; an As reads as 1.
  return Cartas[JugadorBanca][1][1][kCampoNumero];
}

// Blank-filled to `ancho` columns, or cut to them.
std::string Ajusta(const std::string& texto, int ancho) {
  return plataforma::AjustaIzquierda(texto, ancho);
}

}  // namespace

int PuntosSerie(int Jugador, int Serie) {
  return static_cast<int>(plataforma::Round(ValorMano(Jugador, Serie)));
}

bool EsBlackJackNatural(int Jugador, int Serie) {
  // Requiring a single series keeps a two-card 21 made after a split from counting as a natural.
  return NumCartas[Jugador][Serie] == 2 && NumSeries[Jugador] == 1 &&
         PuntosSerie(Jugador, Serie) == kVeintiuna;
}

bool SeguroOfrecido(int Jugador) {
  // Half the bet compared exactly: funds twice over against the bet.
  return PrimeraCartaBanca() == 1 && Jugador != JugadorBanca &&
         2 * ValorFichas(Jugador) >= Apuestas[Jugador][1][2];
}

bool DoblarOfrecido(int Jugador, int Serie) {
  if (NumCartas[Jugador][Serie] != 2 || Jugador == JugadorBanca) return false;
  const int t = PuntosSerie(Jugador, Serie);
  // Funds are compared with the bet of series 1 (column 2), whatever the series being doubled.
  return t >= 9 && t <= 11 && ValorFichas(Jugador) >= Apuestas[Jugador][1][2] &&
         PrimeraCartaBanca() != 1;
}

bool AbrirOfrecido(int Jugador, int Serie) {
  if (NumCartas[Jugador][Serie] != 2 || Jugador == JugadorBanca) return false;
  const auto& serie = Cartas[Jugador][Serie];
  return ValorCarta[serie[1][kCampoNumero]] == ValorCarta[serie[2][kCampoNumero]] &&
         NumSeries[Jugador] < kMaxSeriesBlackJack &&
         ValorFichas(Jugador) >= ApuestaTotal(Jugador, Serie);
}

bool SerieSinDecision(int Jugador, int Serie) {
  const int cartas = NumCartas[Jugador][Serie];
  // A 21 closes the series whatever its card count.
  if (PuntosSerie(Jugador, Serie) == kVeintiuna) return true;
  // Column 3 holds the double, so a doubled series is closed once its third card is in.
  if (Apuestas[Jugador][Serie][3] > 0 && cartas >= 3) return true;
  const auto& serie = Cartas[Jugador][Serie];
  // A split As (first card As, several series) closes on any second card but another As, which
  // leaves the series open for a further split.
  return cartas >= 2 && serie[1][kCampoNumero] == 1 && NumSeries[Jugador] > 1 &&
         serie[2][kCampoNumero] != 1;
}

int SeriesVivas() {
  int vivas = 0;
  for (int p = 1; p <= 4; ++p) {
    for (int s = 1; s <= NumSeries[p]; ++s) {
      // Bust series are not counted. Series without cards, such as series never dealt, are
      // skipped.
      if (NumCartas[p][s] > 0 && PuntosSerie(p, s) <= kVeintiuna) ++vivas;
    }
  }
  return vivas;
}

bool BancaPideCarta() {
  return PuntosSerie(JugadorBanca, 1) < kPlantaBanca;
}

bool BancaTieneNatural() {
  return NumCartas[JugadorBanca][1] == 2 && PuntosSerie(JugadorBanca, 1) == kVeintiuna;
}

Liquidacion LiquidaSerie(int Jugador, int Serie) {
  int jugador = PuntosSerie(Jugador, Serie);
  // Naturals become 22 on both sides, so a natural beats any other 21 and two naturals tie.
  if (EsBlackJackNatural(Jugador, Serie)) jugador = kPuntosNatural;
  int banca = PuntosSerie(JugadorBanca, 1);
  // The bust test comes before the bank's natural is raised to 22; the other order would treat
  // that natural as bust.
  const bool bancaPasada = banca > kVeintiuna;
  if (BancaTieneNatural()) banca = kPuntosNatural;
  if (!bancaPasada && jugador == banca) return {ResultadoSerie::Empate, 0};
  if (!bancaPasada && jugador < banca) return {ResultadoSerie::Pierde, 0};
  // With the bank bust, every series reaching here wins. The prize is bet plus double, and a
  // natural is paid 1.5 times rounded down: a bet of 5 pays Int(7.5) = 7.
  int premio = Apuestas[Jugador][Serie][2] + Apuestas[Jugador][Serie][3];
  if (jugador == kPuntosNatural) premio = static_cast<int>(plataforma::Int(premio * 1.5));
  return {ResultadoSerie::Gana, premio};
}

std::string LineaResumenMano(int Jugador, int Serie) {
  std::string linea = Nombres[Jugador];
  // The series number is added only once the seat has split.
  if (NumSeries[Jugador] > 1) linea += " / " + plataforma::Format(Serie, "0");
  linea += " : ";
  const int t = PuntosSerie(Jugador, Serie);
  if (t > kVeintiuna) {
    linea += "Se ha pasado";
  } else if (EsBlackJackNatural(Jugador, Serie)) {
    linea += "Black Jack";
  } else {
    linea += std::to_string(t);
  }
  return linea;
}

std::string ResultadoRegistroBJ(int Jugador, int Serie) {
  if (NumCartas[Jugador][Serie] <= 0) return Ajusta("", 7);
  const int t = PuntosSerie(Jugador, Serie);
  if (t > kVeintiuna) return Ajusta("Se pasó", 7);
  if (EsBlackJackNatural(Jugador, Serie)) return Ajusta("Black Jack", 7);
  return Ajusta(std::to_string(t), 7);
}

std::string TextoRegistroBJ(int Jugador, int Primera) {
  // The trailing blank makes 15 columns from two 7-column results.
  return ResultadoRegistroBJ(Jugador, Primera) + ResultadoRegistroBJ(Jugador, Primera + 1) + " ";
}
