// Numbers and texts as the program writes them: rounding, the Format patterns
// of its messages, files and reports, the Windows-1252 bytes of its data files
// and character-wise operations on the UTF-8 text it keeps in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plataforma {

// Nearest integer, halves to the even neighbour (229.5 -> 230, 230.5 -> 230).
long long Round(double valor);

// Largest integer not above the value (Int(-2.5) = -3).
long long Int(double valor);

// Rounds to four fractional digits, halves to even: the fixed-point decimals
// in which card values, points and wait factors are kept.
double RedondeaDecimal4(double valor);

// Format(value, pattern) of the program's texts.
//   numeric: "0" digit always shown, "#" digit shown when significant, "," groups
//   thousands (with ","), "." starts the fraction; halves round away from zero;
//   a negative value gets a leading "-" ("000" on -1 gives "-001").
//   text: "@" a character position filled from the right (blanks on the left);
//   a leading "!" fills from the left instead. A longer text is never cut.
std::string Format(double valor, std::string_view patron);
std::string Format(std::string_view texto, std::string_view patron);

// Local date and time.
struct FechaHora {
  int anio = 2000;  // four digits
  int mes = 1;      // 1..12
  int dia = 1;      // 1..31
  int hora = 0;     // 0..23
  int minuto = 0;   // 0..59
  int segundo = 0;  // 0..59
};

// "d mmm yyyy" in Spanish ("4 dic 2026") and the long time format ("9:05:03").
std::string FormatFecha(const FechaHora& fecha);
std::string FormatHoraLarga(const FechaHora& fecha);

// Windows-1252 bytes of the data files <-> UTF-8 in memory. A character that
// Windows-1252 cannot hold is written as "?"; every byte reads back.
std::string ACp1252(std::string_view utf8);
std::string DesdeCp1252(std::string_view bytes);

// Character-wise (not byte-wise) operations on UTF-8 text; positions count
// from 1 as in the program's texts.
int Len(std::string_view texto);
std::string Mid(std::string_view texto, int inicio, int cuantos = -1);
std::string Left(std::string_view texto, int cuantos);
std::string Right(std::string_view texto, int cuantos);
// Pads on the right with blanks, or cuts, to exactly `ancho` characters.
std::string AjustaIzquierda(std::string_view texto, int ancho);
// Latin letters with their accents (á -> Á, ñ -> Ñ).
std::string Mayusculas(std::string_view texto);
std::string Minusculas(std::string_view texto);
// Blanks removed at both ends.
std::string Trim(std::string_view texto);

// Integer value of a text of digits with an optional sign and blanks around;
// false when it holds anything else (a letter, nothing at all).
bool LeeEntero(std::string_view texto, long long& valor);

}  // namespace plataforma
