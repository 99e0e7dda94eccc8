/*
 * Sets up the deck of the active game and the tables that depend on it. PreparaBaraja chooses the
 * deck, the deal and the card values by CodigoJuego, then sets the image counts and the number
 * names; for Póker it also loads the category counts of that deck from TablaCombinaciones through
 * FilaCombinaciones. LeeFrecuenciasDescarte keeps only the draw records whose card and joker
 * counts match CartasSinComodin and NumComodines, so it must run after PreparaBaraja.
 * ReiniciaBaraja empties every table here and puts the category codes back in their base order.
 * The tables are filled from index 1 up.
 */
#include "state/Baraja.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/Ficheros.h"
#include "platform/Texto.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Tablas.h"

int NumerosBaraja = 0;
Tabla<int, 14> JerarquiaNumero;
int CartasImagen = 0;
int AltoMiniCarta = 0;
Tabla<std::string, 15> NombreNumero;
Tabla<std::string, 15> NombreNumeroPlural;
int NumeroCambio = 0;

// Póker category codes, rising with the category's rank. AsignaCodigosJugadas swaps Trio with
// Figuras and Color with Full for stripped decks, so code that ranks categories must compare these
// variables, not fixed numbers.
int JugProyecto3Escalera = 1;
int JugProy3EscalColor = 2;
int JugProyectoFiguras = 3;
int JugProyectoEscalera = 4;
int JugProyectoColor = 5;
int JugProyEscalColor = 6;
int JugCartaMayor = 7;
int JugPareja = 8;
int JugDoblePareja = 9;
int JugTrio = 10;
int JugFiguras = 11;
int JugEscalera = 12;
int JugColor = 13;
int JugFull = 14;
int JugPoker = 15;
int JugEscaleraColor = 16;
int JugRepoker = 17;
Tabla<std::string, 18> NombreJugada;

std::int32_t TotalCombinaciones = 0;
Tabla<std::int32_t, 18> CombinacionesJugada;
// The current deck's draw records in file order from index 1; slots after the last one read stay
// zeroed.
Tabla<FrecuenciaDescarte, kMaxFrecuencias + 1> FrecuenciasDescarte;

namespace {

// A record holds 2 digits of cards without jokers, 1 of jokers, 2 of category, 1 of subcase and a
// 7-digit total, then eleven 7-digit counts: 13 + 77 = 90 characters.
constexpr int kLargoRegistroFrecuencias = 90;
constexpr int kDigitosCuenta = 7;

// Card-number names of the two decks; index 0 is no number.
constexpr std::array<std::string_view, 15> kNombresFrancesa = {
    "",     "As",    "Dos",  "Tres", "Cuatro", "Cinco", "Seis", "Siete",
    "Ocho", "Nueve", "Diez", "Jota", "Dama",   "Rey",   "As"};
constexpr std::array<std::string_view, 15> kPluralesFrancesa = {
    "",      "Ases",   "Doses",  "Treses", "Cuatros", "Cincos", "Seises", "Sietes",
    "Ochos", "Nueves", "Dieces", "Jotas",  "Damas",   "Reyes",  "Ases"};
constexpr std::array<std::string_view, 5> kPalosEspanola = {"", "Oros", "Copas", "Espadas",
                                                            "Bastos"};
constexpr std::array<std::string_view, 5> kPalosFrancesa = {"", "Diamantes", "Corazones", "Picas",
                                                            "Tréboles"};
constexpr std::array<std::string_view, 13> kNombresEspanola = {
    "",      "As",   "Dos",   "Tres", "Cuatro",  "Cinco", "Seis",
    "Siete", "Ocho", "Nueve", "Sota", "Caballo", "Rey"};
constexpr std::array<std::string_view, 13> kPluralesEspanola = {
    "",       "Ases",  "Doses",  "Treses", "Cuatros",  "Cincos", "Seises",
    "Sietes", "Ochos", "Nueves", "Sotas",  "Caballos", "Reyes"};

bool SoloDigitos(std::string_view texto) {
  return !texto.empty() &&
         std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of a short run of digits, or nothing when it holds anything else.
std::optional<long long> Digitos(std::string_view texto) {
  // At most nine digits keep the value below 10^9, inside the int32 the callers cast it to. An
  // empty field also gives nullopt.
  if (!SoloDigitos(texto) || texto.size() > 9) return std::nullopt;
  long long valor = 0;
  for (char c : texto) valor = valor * 10 + (c - '0');
  return valor;
}

// A 7-digit count of a combination row or a draw record at a 1-based column.
std::int32_t Cuenta(std::string_view registro, int columna) {
  // A field with blanks or a sign reads as 0. substr throws std::out_of_range when the column
  // starts past the end, so callers first check the length (87 or 90 characters).
  return static_cast<std::int32_t>(
      Digitos(registro.substr(static_cast<std::size_t>(columna - 1), kDigitosCuenta)).value_or(0));
}

// The numbers of the Spanish deck: 1..12 without 8 and 9, and with `sinDoses`
// also without the 2 (Tute and Brisca for three).
void NumerosBarajaEspanola(bool sinDoses) {
  NumeroEnBaraja = {};
  for (int numero = 1; numero <= 12; ++numero) NumeroEnBaraja[numero] = true;
  NumeroEnBaraja[8] = NumeroEnBaraja[9] = false;
  // With sinDoses the deck has 9 numbers and 36 cards; otherwise it has 10 numbers and 40 cards.
  if (sinDoses) NumeroEnBaraja[2] = false;
}

// Point values and trick strengths of Tute, Brisca and Cinquillo; the numbers
// out of the deck keep whatever an earlier game left.
void ValoresBarajaEspanola() {
  // Points are As 11, Tres 10, Rey 4, Caballo 3, Sota 2 and the rest 0. Strength runs from the Dos
  // (1) up to the As (10), so the Tres outranks the Rey.
  constexpr std::array<std::pair<int, int>, 10> kValorYFuerza = {
      {{1, 11}, {2, 0}, {3, 10}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {10, 2}, {11, 3}, {12, 4}}};
  constexpr std::array<std::pair<int, int>, 10> kFuerza = {
      {{1, 10}, {2, 1}, {3, 9}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {10, 6}, {11, 7}, {12, 8}}};
  for (auto [numero, valor] : kValorYFuerza) ValorCarta[numero] = valor;
  for (auto [numero, fuerza] : kFuerza) JerarquiaNumero[numero] = fuerza;
}

// The Póker category codes and names of a deck: from the 5 up a Trio beats
// Figuras and a Color beats a Full, and those four names are padded.
void AsignaCodigosJugadas(int CartasEnLaBaraja) {
  JugProyecto3Escalera = 1;
  JugProy3EscalColor = 2;
  JugProyectoFiguras = 3;
  JugProyectoEscalera = 4;
  JugProyectoColor = 5;
  JugProyEscalColor = 6;
  JugCartaMayor = 7;
  JugPareja = 8;
  JugDoblePareja = 9;
  JugTrio = 10;
  JugFiguras = 11;
  JugEscalera = 12;
  JugColor = 13;
  JugFull = 14;
  JugPoker = 15;
  JugEscaleraColor = 16;
  JugRepoker = 17;
  NombreJugada = {"",
                  "Proyecto 3 Escalera",
                  "Proy. 3 Escal.color",
                  "Proyecto Figuras",
                  "Proyecto Escalera",
                  "Proyecto Color",
                  "Proy. Escal.color",
                  "Carta mayor",
                  "Pareja",
                  "Doble Pareja",
                  "Trio",
                  "Figuras",
                  "Escalera",
                  "Color",
                  "Full",
                  "Póker",
                  "Escalera de color",
                  "Repóker"};
  // Example: a 32-card deck (CartasEnBaraja 6) gives JugTrio 11 over JugFiguras 10 and JugColor 14
  // over JugFull 13. The names at 10, 11, 13 and 14 are swapped to match.
  if (CartasEnLaBaraja >= 4) {
    JugTrio = 11;
    JugFiguras = 10;
    JugColor = 14;
    JugFull = 13;
    NombreJugada[10] = "Figuras     ";
    NombreJugada[11] = "Trio        ";
    NombreJugada[13] = "Full        ";
    NombreJugada[14] = "Color       ";
  }
}

void PreparaPoker() {
  // Settings outside their range (a damaged file) are brought to the nearest
  // deck that exists, so that every table below has its row.
  CartasEnBaraja = std::clamp(CartasEnBaraja, 1, 6);
  ComodinesEnJuego = std::clamp(ComodinesEnJuego, 1, 3);

  TipoBaraja = 2;
  NumeroEnBaraja = {};
  for (int numero = 1; numero <= 13; ++numero) NumeroEnBaraja[numero] = true;
  // The numbers 2 to CartasEnBaraja are removed. For example, 6 leaves the As and 7 to 13, so
  // NumerosBaraja is 14 - 6 = 8 and there are 32 cards. ComodinesEnJuego 2 adds one joker, for 33.
  for (int numero = 2; numero <= CartasEnBaraja; ++numero) NumeroEnBaraja[numero] = false;
  NumComodines = ComodinesEnJuego - 1;
  NumerosBaraja = 14 - CartasEnBaraja;
  CartasSinComodin = 4 * NumerosBaraja;
  TotalCartas = CartasSinComodin + NumComodines;
  NumBarajas = 1;
  CartasReparto = 5;
  CartasPorVuelta = 1;
  MaxCartasMano = 5;
  AsignaCodigosJugadas(CartasEnBaraja);
  for (int posicion = 1; posicion <= 12; ++posicion) JerarquiaNumero[posicion] = posicion + 1;
  JerarquiaNumero[13] = 1;

  TotalCombinaciones = 0;
  CombinacionesJugada = {};
  // When no row matches this deck, the total and every count stay zero.
  FilaCombinaciones(CartasSinComodin, NumComodines, TotalCombinaciones, CombinacionesJugada);

  ApuestasAnteJugador = false;
  NumeroCambio = 0;
}

void PreparaBlackJack() {
  TipoBaraja = 2;
  NumBarajas = 6;
  NumerosBaraja = 13;
  NumeroEnBaraja = {};
  for (int numero = 1; numero <= 13; ++numero) {
    NumeroEnBaraja[numero] = true;
    // Jota, Dama and Rey count 10, and the As counts 1 here.
    ValorCarta[numero] = std::min(numero, 10);
  }
  // Six 52-card decks: 6 × 52 = 312.
  CartasSinComodin = 312;
  NumComodines = 0;
  TotalCartas = 312;
  CartasReparto = 2;
  CartasPorVuelta = 1;
  MaxCartasMano = 11;
  NumeroCambio = 0;
  CambioCuatroPosible = false;
  ApuestasAnteJugador = true;
  CartasEnBaraja = 1;
  LeyApertura = 14;
}

void PreparaSieteYMedia() {
  TipoBaraja = 1;
  NumBarajas = 1;
  NumerosBaraja = 10;
  NumerosBarajaEspanola(false);
  for (int numero = 1; numero <= 7; ++numero) ValorCarta[numero] = numero;
  for (int numero = 10; numero <= 12; ++numero) ValorCarta[numero] = 0.5;
  CartasSinComodin = 40;
  NumComodines = 0;
  TotalCartas = 40;
  CartasReparto = 1;
  CartasPorVuelta = 1;
  MaxCartasMano = 14;
  ApuestasAnteJugador = true;
  NumeroCambio = 0;
  CartasEnBaraja = 1;
  LeyApertura = 14;
}

// Tute, Brisca and Cinquillo: one Spanish deck, the deal by game and players.
void PreparaBarajaEspanola() {
  // Three players of Tute or Brisca drop the Doses, which leaves 36 cards, dealt 12 each in
  // threes.
  const bool tresJugadores =
      NumJugadores == 3 && (CodigoJuego == kJuegoTute || CodigoJuego == kJuegoBrisca);
  TipoBaraja = 1;
  NumBarajas = 1;
  NumerosBaraja = tresJugadores ? 9 : 10;
  NumerosBarajaEspanola(tresJugadores);
  CartasSinComodin = 4 * NumerosBaraja;
  NumComodines = 0;
  TotalCartas = CartasSinComodin;
  // The first branch that holds wins, so a three-player Brisca deals 3 cards one by one, not 12.
  if (CodigoJuego == kJuegoBrisca) {
    CartasReparto = 3;
    CartasPorVuelta = 1;
  } else if (CodigoJuego == kJuegoTute && NumJugadores == 2) {
    CartasReparto = 6;
    CartasPorVuelta = 3;
  } else if (tresJugadores) {
    CartasReparto = 12;
    CartasPorVuelta = 3;
  } else {
    CartasReparto = 10;
    CartasPorVuelta = 5;
  }
  MaxCartasMano = CartasReparto;
  ValoresBarajaEspanola();
}

// The names of the numbers of the deck in use; entries the deck does not name
// keep what an earlier deck left.
void NombresNumeros() {
  if (TipoBaraja == 2) {
    // In the French deck entry 14 repeats the As.
    for (int numero = 1; numero <= 14; ++numero) {
      NombreNumero[numero] = std::string(kNombresFrancesa[numero]);
      NombreNumeroPlural[numero] = std::string(kPluralesFrancesa[numero]);
    }
  } else {
    for (int numero = 1; numero <= 12; ++numero) {
      NombreNumero[numero] = std::string(kNombresEspanola[numero]);
      NombreNumeroPlural[numero] = std::string(kPluralesEspanola[numero]);
    }
  }
}

// Reads one record of 90 characters; false when a field is not all digits.
bool LeeRegistroFrecuencias(std::string_view registro, int& cartas, int& comodines,
                            FrecuenciaDescarte& frecuencia) {
  const auto cartasLeidas = Digitos(registro.substr(0, 2));
  const auto comodinesLeidos = Digitos(registro.substr(2, 1));
  const auto jugada = Digitos(registro.substr(3, 2));
  const auto subcaso = Digitos(registro.substr(5, 1));
  const auto total = Digitos(registro.substr(6, kDigitosCuenta));
  if (!cartasLeidas || !comodinesLeidos || !jugada || !subcaso || !total) return false;
  // All 77 count characters are checked before anything is written, so a bad record leaves cartas,
  // comodines and frecuencia as the caller had them.
  if (!SoloDigitos(registro.substr(13, 11 * kDigitosCuenta))) return false;
  cartas = static_cast<int>(*cartasLeidas);
  comodines = static_cast<int>(*comodinesLeidos);
  frecuencia = {};
  frecuencia.Jugada = static_cast<int>(*jugada);
  frecuencia.Subcaso = static_cast<int>(*subcaso);
  frecuencia.Total = static_cast<std::int32_t>(*total);
  for (int codigo = 7; codigo <= kJugadas; ++codigo) {
    // Category 7's count starts at column 14 (1-based), and each later category sits 7 columns
    // further on.
    frecuencia.Casos[codigo] = Cuenta(registro, kDigitosCuenta * (codigo - 7) + 14);
  }
  return true;
}

}  // namespace

bool FilaCombinaciones(int CartasSinComodines, int Comodines, std::int32_t& Total,
                       Tabla<std::int32_t, 18>& PorJugada) {
  // The first matching row wins. A row shorter than 87 characters, or one whose cards or jokers
  // field is not all digits, is passed over, since nullopt never equals an int.
  for (int fila = 1; fila <= kFilasCombinaciones; ++fila) {
    const std::string& texto = TablaCombinaciones[fila];
    if (texto.size() < 87) continue;
    if (Digitos(std::string_view(texto).substr(0, 2)) != CartasSinComodines ||
        Digitos(std::string_view(texto).substr(2, 1)) != Comodines) {
      continue;
    }
    // The total fills columns 4 to 10 and category 7 starts at column 11, with each later category
    // 7 columns further on.
    Total = Cuenta(texto, 4);
    for (int codigo = 7; codigo <= kJugadas; ++codigo) {
      PorJugada[codigo] = Cuenta(texto, kDigitosCuenta * (codigo - 7) + 11);
    }
    return true;
  }
  return false;
}

std::string NombrePaloBaraja(int tipo, int palo) {
  // A suit or deck type out of range gives an empty name.
  if (palo < 1 || palo > 4 || (tipo != 1 && tipo != 2)) return "";
  const auto& nombres = tipo == 1 ? kPalosEspanola : kPalosFrancesa;
  return std::string(nombres[static_cast<std::size_t>(palo)]);
}

bool PreparaBaraja() {
  switch (CodigoJuego) {
    case kJuegoPoker:
      PreparaPoker();
      break;
    case kJuegoBlackJack:
      PreparaBlackJack();
      break;
    case kJuegoSieteYMedia:
      PreparaSieteYMedia();
      break;
    case kJuegoTute:
    case kJuegoBrisca:
    case kJuegoCinquillo:
      PreparaBarajaEspanola();
      break;
    default:
      // An unknown game changes nothing and gives false.
      return false;
  }
  // French images hold 52 cards and Spanish ones 48, so NumerosImagen is 13 or 12 per suit.
  CartasImagen = TipoBaraja == 2 ? 52 : 48;
  NumerosImagen = CartasImagen / 4;
  AltoMiniCarta = TipoBaraja == 2 ? 38 : 46;
  NombresNumeros();
  return true;
}

bool LeeFrecuenciasDescarte() {
  // Emptied first: a shorter or missing file must not leave another deck's
  // figures behind.
  FrecuenciasDescarte = {};
  const auto contenido =
      plataforma::LeeFichero(plataforma::Ruta(CarpetaTrabajo, kFicheroFrecuencias));
  // A missing file is not damage: the table stays empty and the result is true.
  if (!contenido) return true;

  const std::string_view datos(*contenido);
  bool danado = false;
  int leidos = 0;
  for (std::size_t inicio = 0; inicio < datos.size();) {
    const std::string_view registro = datos.substr(inicio, kLargoRegistroFrecuencias);
    inicio += registro.size();
    // A record may be followed by a CR LF pair, which is skipped before the next record.
    if (datos.substr(inicio, 2) == "\r\n") inicio += 2;
    if (registro.size() < kLargoRegistroFrecuencias) {
      // A last line of blanks or line ends is no record.
      danado = danado || registro.find_first_not_of(" \r\n") != std::string_view::npos;
      break;
    }
    int cartas = 0;
    int comodines = 0;
    FrecuenciaDescarte frecuencia;
    // A bad record marks the file as damaged, but reading goes on, so good records after it still
    // load.
    if (!LeeRegistroFrecuencias(registro, cartas, comodines, frecuencia)) {
      danado = true;
      continue;
    }
    // Records of other decks are skipped before the cap is checked, so only the current deck's
    // records count toward kMaxFrecuencias.
    if (cartas != CartasSinComodin || comodines != NumComodines) continue;
    // With more matching records than slots, the first kMaxFrecuencias are kept and the file
    // counts as damaged.
    if (leidos == kMaxFrecuencias) {
      danado = true;
      break;
    }
    FrecuenciasDescarte[++leidos] = frecuencia;
  }
  return !danado;
}

void ReiniciaBaraja() {
  NumerosBaraja = 0;
  JerarquiaNumero = {};
  CartasImagen = 0;
  AltoMiniCarta = 0;
  NombreNumero = {};
  NombreNumeroPlural = {};
  NumeroCambio = 0;
  // Passing 1 restores the base code order and the unpadded names.
  AsignaCodigosJugadas(1);
  TotalCombinaciones = 0;
  CombinacionesJugada = {};
  FrecuenciasDescarte = {};
}
