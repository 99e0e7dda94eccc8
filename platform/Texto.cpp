/*
 * Turns numbers and UTF-8 text into the forms the program prints and stores, and back. A small
 * private UTF-8 decoder and encoder sit under the character-wise functions (Len, Mid, Left, Right,
 * the case changes), so positions count characters, not bytes. Format rounds a value into a
 * zero-padded digit string and then adds the sign, the thousands commas and the fraction. The text
 * form of Format pads by characters, and the Windows-1252 conversions work through the same
 * code-point table in both directions.
 */
#include "platform/Texto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace plataforma {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252 (0 where the byte is unused).
constexpr std::array<char32_t, 32> kCp1252Alto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one code point at `i` and advances it; malformed bytes read as U+FFFD.
char32_t DecodificaUtf8(std::string_view s, std::size_t& i) {
  // Reads the lead byte and moves `i` past it. A bad continuation byte is left unread, so the next
  // call starts from it. Example: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = 0;
  char32_t cp = 0;
  if ((b & 0xE0) == 0xC0) {
    extra = 1;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    cp = b & 0x07;
  } else {
    return 0xFFFD;
  }
  // A sequence cut short by the end of the text or by a byte not of the form 10xxxxxx gives U+FFFD
  // and keeps the bytes already consumed.
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// Writes 1 to 4 bytes, chosen by the size of the code point. For example 0xE9 is below 0x800, so
// it becomes 0xC3 0xA9.
void CodificaUtf8(char32_t cp, std::string& salida) {
  if (cp < 0x80) {
    salida += static_cast<char>(cp);
  } else if (cp < 0x800) {
    salida += static_cast<char>(0xC0 | (cp >> 6));
    salida += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    salida += static_cast<char>(0xE0 | (cp >> 12));
    salida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    salida += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    salida += static_cast<char>(0xF0 | (cp >> 18));
    salida += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    salida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    salida += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Byte offset of character number `n` (0-based), or the size when past the end.
std::size_t OffsetCaracter(std::string_view s, int n) {
  std::size_t i = 0;
  // Stops at the end of the text, so an `n` past the last character gives the size.
  for (int k = 0; k < n && i < s.size(); ++k) DecodificaUtf8(s, i);
  return i;
}

// Case mapping for the Latin-1 letters the program's names and texts use.
char32_t CambiaCaso(char32_t cp, bool aMayuscula) {
  if (aMayuscula) {
    // In both Latin-1 ranges a capital and its small letter differ by 0x20; the one excluded code
    // in each range is not a letter. 0xFF has its capital outside Latin-1, so it is paired by hand
    // with 0x178.
    if ((cp >= 'a' && cp <= 'z') || (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) return cp - 0x20;
    if (cp == 0xFF) return 0x178;
  } else {
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 0x20;
    if (cp == 0x178) return 0xFF;
  }
  return cp;
}

std::string CambiaCasoTexto(std::string_view texto, bool aMayuscula) {
  std::string salida;
  for (std::size_t i = 0; i < texto.size();)
    CodificaUtf8(CambiaCaso(DecodificaUtf8(texto, i), aMayuscula), salida);
  return salida;
}

// Rounds |valor| to `decimales` digits, halves away from zero, as the digits of
// a text: "1234" with decimales 2 means 12.34. The tiny allowance lets values
// such as 0.125, stored as 0.12499999..., round as they are written.
std::string DigitosRedondeados(double valor, int decimales) {
  // Example: -12.345 with 2 decimals is scaled to 1234.5 and floored after adding a half, giving
  // "1235". The width of decimales + 1 keeps at least one integer digit, so 0.05 gives "005".
  const double escalado = std::fabs(valor) * std::pow(10.0, decimales);
  const double redondeado = std::floor(escalado + 0.5 + 1e-9 * std::max(1.0, escalado));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%0*.0f", decimales + 1, redondeado);
  return buffer;
}

}  // namespace

long long Round(double valor) {
  const double base = std::floor(valor);
  const double diferencia = valor - base;
  auto resultado = static_cast<long long>(base);
  // Because floor is used, negative halves also go to even: for -2.5 the base is -3, which is odd,
  // so the result goes up to -2.
  if (diferencia > 0.5 || (diferencia == 0.5 && resultado % 2 != 0)) ++resultado;
  return resultado;
}

long long Int(double valor) {
  return static_cast<long long>(std::floor(valor));
}

double RedondeaDecimal4(double valor) {
  return static_cast<double>(Round(valor * 10000.0)) / 10000.0;
}

std::string Format(double valor, std::string_view patron) {
  // With a text pattern the number is first printed with up to 15 significant digits, then padded
  // like any text.
  if (!patron.empty() && (patron[0] == '@' || patron[0] == '!')) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", valor);
    return Format(std::string_view(buffer), patron);
  }
  const auto punto = patron.find('.');
  const std::string_view parteEntera = patron.substr(0, punto);
  // Every character after the '.' counts as one decimal, whether it is '0' or '#'.
  const int decimales =
      punto == std::string_view::npos ? 0 : static_cast<int>(patron.size() - punto - 1);
  const bool agrupa = parteEntera.find(',') != std::string_view::npos;
  int ceros = 0;  // integer digits always shown
  for (char c : parteEntera) ceros += c == '0';

  std::string digitos = DigitosRedondeados(valor, decimales);
  std::string enteros = digitos.substr(0, digitos.size() - static_cast<std::size_t>(decimales));
  const std::string fraccion = digitos.substr(enteros.size());
  // All leading zeros are dropped, then restored up to `ceros`. With "#.00", 0.5 gives digits
  // "050", the integer part becomes empty and the result is ".50".
  enteros.erase(0, enteros.find_first_not_of('0'));
  if (static_cast<int>(enteros.size()) < ceros) {
    enteros = std::string(static_cast<std::size_t>(ceros) - enteros.size(), '0') + enteros;
  }
  // A value that rounds to all zeros gets no minus sign: -0.001 with "0.00" gives "0.00".
  const bool esCero = digitos.find_first_not_of('0') == std::string::npos;
  std::string resultado;
  if (valor < 0 && !esCero) resultado += '-';
  for (std::size_t k = 0; k < enteros.size(); ++k) {
    // A comma goes before each digit that has a multiple of three digits after it: "1234567"
    // becomes "1,234,567".
    if (agrupa && k > 0 && (enteros.size() - k) % 3 == 0) resultado += ',';
    resultado += enteros[k];
  }
  if (decimales > 0) resultado += "." + fraccion;
  return resultado;
}

std::string Format(std::string_view texto, std::string_view patron) {
  const bool desdeIzquierda = !patron.empty() && patron[0] == '!';
  int posiciones = 0;
  // Only the '@' characters count, so a leading '!' takes no position. For example "ab" with
  // "@@@@" gives "  ab", and with "!@@@@" gives "ab  ".
  for (char c : patron) posiciones += c == '@';
  const int largo = Len(texto);
  if (largo >= posiciones) return std::string(texto);
  const std::string relleno(static_cast<std::size_t>(posiciones - largo), ' ');
  return desdeIzquierda ? std::string(texto) + relleno : relleno + std::string(texto);
}

std::string FormatFecha(const FechaHora& fecha) {
  static constexpr std::array<const char*, 12> kMeses = {"ene", "feb", "mar", "abr", "may", "jun",
                                                         "jul", "ago", "sep", "oct", "nov", "dic"};
  // A month outside 1..12 prints as the first name instead of reading past the array.
  const int mes = fecha.mes >= 1 && fecha.mes <= 12 ? fecha.mes : 1;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d %s %04d", fecha.dia,
                kMeses[static_cast<std::size_t>(mes - 1)], fecha.anio);
  return buffer;
}

std::string FormatHoraLarga(const FechaHora& fecha) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", fecha.hora, fecha.minuto, fecha.segundo);
  return buffer;
}

std::string ACp1252(std::string_view utf8) {
  std::string salida;
  salida.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodificaUtf8(utf8, i);
    // Latin-1 letters keep their code; a control code of 0x80..0x9F stands for
    // a byte the code page leaves unused, and goes back to it.
    const bool libre = cp >= 0x80 && cp < 0xA0 && kCp1252Alto[cp - 0x80] == 0;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || libre) {
      salida += static_cast<char>(cp);
      continue;
    }
    char byte = '?';
    // Looks for the code point among the table's used entries. A character not found, U+FFFD from
    // malformed input included, stays as '?'.
    for (std::size_t k = 0; k < kCp1252Alto.size(); ++k) {
      if (kCp1252Alto[k] != 0 && kCp1252Alto[k] == cp) byte = static_cast<char>(0x80 + k);
    }
    salida += byte;
  }
  return salida;
}

std::string DesdeCp1252(std::string_view bytes) {
  std::string salida;
  salida.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    char32_t cp = b;
    // An unused byte keeps its own value, so that every byte reads back.
    if (b >= 0x80 && b < 0xA0 && kCp1252Alto[b - 0x80] != 0) cp = kCp1252Alto[b - 0x80];
    CodificaUtf8(cp, salida);
  }
  return salida;
}

int Len(std::string_view texto) {
  int n = 0;
  // Counts decoded code points. Each malformed lead byte counts as one character.
  for (std::size_t i = 0; i < texto.size(); ++n) DecodificaUtf8(texto, i);
  return n;
}

std::string Mid(std::string_view texto, int inicio, int cuantos) {
  // A start below 1 reads as 1, and a negative count takes the rest of the text. For example,
  // Mid("añob", 2, 2) gives "ño".
  if (inicio < 1) inicio = 1;
  const std::size_t desde = OffsetCaracter(texto, inicio - 1);
  if (cuantos < 0) return std::string(texto.substr(desde));
  const std::string_view resto = texto.substr(desde);
  return std::string(resto.substr(0, OffsetCaracter(resto, cuantos)));
}

std::string Left(std::string_view texto, int cuantos) {
  return cuantos <= 0 ? std::string() : Mid(texto, 1, cuantos);
}

std::string Right(std::string_view texto, int cuantos) {
  const int largo = Len(texto);
  if (cuantos >= largo) return std::string(texto);
  // Example: with 5 characters and cuantos 2, the result is read from character 4 to the end.
  return cuantos <= 0 ? std::string() : Mid(texto, largo - cuantos + 1);
}

std::string AjustaIzquierda(std::string_view texto, int ancho) {
  std::string salida = Left(texto, ancho);
  const int largo = Len(salida);
  if (largo < ancho) salida.append(static_cast<std::size_t>(ancho - largo), ' ');
  return salida;
}

std::string Mayusculas(std::string_view texto) {
  return CambiaCasoTexto(texto, true);
}
std::string Minusculas(std::string_view texto) {
  return CambiaCasoTexto(texto, false);
}

std::string Trim(std::string_view texto) {
  // Only the blank ' ' is trimmed; tabs and other whitespace stay.
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return {};
  const auto fin = texto.find_last_not_of(' ');
  return std::string(texto.substr(inicio, fin - inicio + 1));
}

bool LeeEntero(std::string_view texto, long long& valor) {
  const std::string limpio = Trim(texto);
  std::size_t i = 0;
  bool negativo = false;
  if (i < limpio.size() && (limpio[i] == '-' || limpio[i] == '+')) negativo = limpio[i++] == '-';
  // An empty text or a lone sign is rejected, and `valor` is left unchanged on any false result.
  if (i == limpio.size()) return false;
  long long resultado = 0;
  for (; i < limpio.size(); ++i) {
    if (limpio[i] < '0' || limpio[i] > '9') return false;
    // The check comes before each new digit, so the most that can be built is 10,000,000,000,009.
    // That is well inside long long, and a longer run of significant digits is rejected rather
    // than overflowing.
    if (resultado > 1'000'000'000'000LL) return false;
    resultado = resultado * 10 + (limpio[i] - '0');
  }
  valor = negativo ? -resultado : resultado;
  return true;
}

}  // namespace plataforma
