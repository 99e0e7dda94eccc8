/*
 * Splits settings-file bytes into lines, reads each line's field and builds fixed-column lines for
 * writing. It also turns field text into integers and Booleans, returning the readers' error
 * numbers. LectorLineas copies the lines once when it is built and hands them out in order through
 * Lee. Writing a line runs LineaEnBlanco, then PonEnColumna for each field, then
 * LineaEntreComillas. Blanks here mean spaces and tabs only.
 */
#include "state/LineasFichero.h"

#include <cctype>
#include <climits>

#include "platform/Texto.h"

namespace {

bool EsBlanco(char c) {
  return c == ' ' || c == '\t';
}

// Trims spaces and tabs at both ends, so "\t 12 " gives "12"; a text of blanks only gives an empty
// string.
std::string SinBlancos(std::string_view texto) {
  std::size_t inicio = 0;
  std::size_t fin = texto.size();
  while (inicio < fin && EsBlanco(texto[inicio])) ++inicio;
  while (fin > inicio && EsBlanco(texto[fin - 1])) --fin;
  return std::string(texto.substr(inicio, fin - inicio));
}

// Compares byte by byte; the cast to unsigned char keeps bytes above 127 within std::tolower's
// valid range.
bool IgualSinCaso(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string_view> SeparaLineas(std::string_view texto) {
  std::vector<std::string_view> lineas;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] != '\r' && texto[i] != '\n') continue;
    lineas.push_back(texto.substr(inicio, i - inicio));
    // CR LF counts as one line end because i skips the LF, so no empty line appears between them.
    // For example, "a\r\nb\n\nc" gives "a", "b", "" and "c".
    if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    inicio = i + 1;
  }
  if (inicio < texto.size()) lineas.push_back(texto.substr(inicio));
  return lineas;
}

LectorLineas::LectorLineas(std::string_view bytes) {
  // Each view becomes an owned std::string, so the lines stay readable after the caller's bytes
  // are gone.
  for (std::string_view linea : SeparaLineas(bytes)) lineas_.emplace_back(linea);
}

bool LectorLineas::Lee(std::string& campo) {
  campo.clear();
  if (siguiente_ >= lineas_.size()) return false;
  const std::string& linea = lineas_[siguiente_++];
  std::size_t i = 0;
  while (i < linea.size() && EsBlanco(linea[i])) ++i;
  if (i < linea.size() && linea[i] == '"') {
    const std::size_t cierre = linea.rfind('"');
    // With a single quote, cierre equals i and the field runs to the end of the line: "ABC gives
    // ABC.
    campo = cierre > i ? linea.substr(i + 1, cierre - i - 1) : linea.substr(i + 1);
  } else {
    // The first comma after the leading blanks ends the field, so " 12 ,3" gives "12".
    const std::size_t coma = linea.find(',', i);
    campo = SinBlancos(std::string_view(linea).substr(
        i, coma == std::string::npos ? std::string::npos : coma - i));
  }
  return true;
}

std::string LineaEnBlanco(int largo) {
  return std::string(static_cast<std::size_t>(largo), ' ');
}

void PonEnColumna(std::string& linea, int columna, std::string_view bytes) {
  // A column below 1 writes nothing, and bytes past the end are dropped: five blanks with "123" at
  // column 4 become "   12".
  if (columna < 1) return;
  const auto inicio = static_cast<std::size_t>(columna - 1);
  for (std::size_t k = 0; k < bytes.size() && inicio + k < linea.size(); ++k)
    linea[inicio + k] = bytes[k];
}

std::string LineaEntreComillas(std::string_view linea) {
  std::string salida;
  salida.reserve(linea.size() + 4);
  salida += '"';
  salida += linea;
  salida += "\"\r\n";
  return salida;
}

std::string Columnas(std::string_view linea, int columna, int cuantas) {
  // Gives nothing for a column below 1, a count of zero or less, or a start past the end. substr
  // clamps the rest, so "ABCDE" from column 4 for 5 gives "DE".
  if (columna < 1 || cuantas <= 0) return {};
  const auto inicio = static_cast<std::size_t>(columna - 1);
  if (inicio >= linea.size()) return {};
  return std::string(linea.substr(inicio, static_cast<std::size_t>(cuantas)));
}

std::string FormatoBooleano(bool valor) {
  return valor ? "-1" : "0";
}

int ConvierteEntero(std::string_view texto, int& valor) {
  long long leido = 0;
  // When LeeEntero rejects the text, it is scanned again. An optional sign followed only by digits
  // counts as too long and gives 6; a bare sign, an empty text or any other byte gives 13.
  if (!plataforma::LeeEntero(SinBlancos(texto), leido)) {
    // Digits too many for any number are an overflow, not a mismatch.
    const std::string limpio = SinBlancos(texto);
    std::size_t i = !limpio.empty() && (limpio[0] == '-' || limpio[0] == '+') ? 1 : 0;
    if (i == limpio.size()) return kErrorTipoNoValido;
    for (; i < limpio.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(limpio[i]))) return kErrorTipoNoValido;
    }
    return kErrorDesbordamiento;
  }
  // This is the 16-bit bound: 40000 gives 6 and leaves valor untouched.
  if (leido < SHRT_MIN || leido > SHRT_MAX) return kErrorDesbordamiento;
  valor = static_cast<int>(leido);
  return 0;
}

int ConvierteBooleano(std::string_view texto, bool& valor) {
  const std::string limpio = SinBlancos(texto);
  // True and False match in any letter case, such as "TRUE". Anything else must be a number that
  // LeeEntero accepts, so "-1" is true and "0" is false.
  if (IgualSinCaso(limpio, "True")) {
    valor = true;
    return 0;
  }
  if (IgualSinCaso(limpio, "False")) {
    valor = false;
    return 0;
  }
  long long leido = 0;
  if (!plataforma::LeeEntero(limpio, leido)) return kErrorTipoNoValido;
  valor = leido != 0;
  return 0;
}

int ValorNumerico(std::string_view texto) {
  std::size_t i = 0;
  while (i < texto.size() && EsBlanco(texto[i])) ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
  long long valor = 0;
  for (; i < texto.size(); ++i) {
    if (EsBlanco(texto[i])) continue;  // blanks between digits are skipped
    if (!std::isdigit(static_cast<unsigned char>(texto[i]))) break;
    // Once valor reaches INT_MAX it stops growing, and the line below clamps it. A long run of
    // digits therefore gives INT_MAX, or -INT_MAX with a minus; " 1 2x" gives 12.
    if (valor < INT_MAX) valor = valor * 10 + (texto[i] - '0');
  }
  if (valor > INT_MAX) valor = INT_MAX;
  return static_cast<int>(negativo ? -valor : valor);
}
