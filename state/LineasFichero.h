// The lines of the settings files. Each line is one string of fixed length
// written between double quotes and followed by CR LF, in Windows-1252 bytes
// (one byte per character, so columns are byte positions); numbers sit at
// their columns with leading zeros, Booleans as "-1" or "0" and a blank.
// Fields are converted the way the files have always been read: a number
// field must hold a number, a level or state field takes its leading digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Error numbers of the readers, shown as "IDC ERROR nn" (general file) or
// "IDCS ERROR nn" (per-game file) and kept in ErrorFichero; one per cause.
constexpr int kErrorDesbordamiento = 6;        // a number beyond -32768..32767 (kept, never shown)
constexpr int kErrorTipoNoValido = 13;         // a number field holding letters, blanks or nothing
constexpr int kErrorFicheroNoEncontrado = 53;  // the file is not there
constexpr int kErrorFinDeFichero = 62;         // a line read past the end of the file
constexpr int kErrorPermisoDenegado = 70;      // the file is there but cannot be read
constexpr int kErrorAccesoFichero = 75;        // the file cannot be written

// The lines of a text: each ends at CR LF, a lone LF or a lone CR; nothing
// after the last end is a line of its own.
std::vector<std::string_view> SeparaLineas(std::string_view texto);

// Reads the lines of a file in order, each as the string between its quotes.
class LectorLineas {
 public:
  explicit LectorLineas(std::string_view bytes);
  // The next line's string: the bytes between its first and its last double
  // quote (a quote inside the string, as in a name, stays part of it); a line
  // without quotes gives its text up to the first comma, without blanks at
  // either end. False past the end of the file (the string is then empty).
  bool Lee(std::string& campo);

 private:
  std::vector<std::string> lineas_;
  std::size_t siguiente_ = 0;
};

// A line of `largo` blanks, to be filled by PonEnColumna.
std::string LineaEnBlanco(int largo);

// Writes `bytes` over the line from column `columna` (the first is 1), one
// column per byte, never past the line's end: a longer value runs on over
// the columns that follow it.
void PonEnColumna(std::string& linea, int columna, std::string_view bytes);

// The line as the file holds it: between double quotes, followed by CR LF.
std::string LineaEntreComillas(std::string_view linea);

// `cuantas` columns from `columna` (the first is 1); shorter, or empty, past
// the end of the line.
std::string Columnas(std::string_view linea, int columna, int cuantas);

// Format(valor, "0") of a Boolean: "-1" for true, "0" for false.
std::string FormatoBooleano(bool valor);

// A number field as a 16-bit integer, with blanks around it allowed. Returns
// 0, or the error number: kErrorTipoNoValido when the text holds no number
// (letters, only blanks, nothing), kErrorDesbordamiento when the number does
// not fit in 16 bits. On error `valor` is left as it was.
int ConvierteEntero(std::string_view texto, int& valor);

// A Boolean field: a number (0 false, any other true) or "True"/"False".
// Returns 0 or kErrorTipoNoValido; on error `valor` is left as it was.
int ConvierteBooleano(std::string_view texto, bool& valor);

// The leading number of a text (blanks skipped, an optional sign, digits);
// 0 when it starts with anything else. Never an error.
int ValorNumerico(std::string_view texto);
