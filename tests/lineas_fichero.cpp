// The lines and fields of the settings files: how a line's string is taken,
// how values are placed at their columns and how fields are converted.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/FicherosConfiguracion.h"
#include "state/LineasFichero.h"

namespace {

// Reads fields with Lee until it returns false and collects each one.
std::vector<std::string> Campos(const std::string& bytes) {
  LectorLineas lector(bytes);
  std::vector<std::string> campos;
  std::string campo;
  while (lector.Lee(campo)) campos.push_back(campo);
  // The read that ends the loop must leave the string empty, so a caller never sees the last field
  // twice.
  EXPECT_TRUE(campo.empty());
  return campos;
}

TEST(LectorLineas, TomaElTextoEntreComillasDeCadaLinea) {
  struct Caso {
    std::string bytes;
    std::vector<std::string> campos;
  };
  // Cases: the quotes are stripped, and a quote inside the string stays. Leading blanks are
  // skipped. An unclosed quote takes the rest of the line. Without quotes the field runs to the
  // comma, with its trailing blank dropped. An empty line gives an empty field, and empty input
  // gives none.
  const std::vector<Caso> casos = {
      {"\"01-1050  \"\r\n", {"01-1050  "}},
      {"\"a\"\r\n\"b\"\r\n", {"a", "b"}},
      {"\"a\"\n\"b\"\r\"c\"", {"a", "b", "c"}},  // any line end, or none at the end
      {"\"Jo\"se\"\r\n", {"Jo\"se"}},            // a quote inside the string stays
      {"  \"sangrado\"  \r\n", {"sangrado"}},
      {"\"sin cierre\r\n", {"sin cierre"}},
      {"sin comillas , resto\r\n", {"sin comillas"}},
      {"\r\n\r\n", {"", ""}},
      {"", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Campos(c.bytes), c.campos) << c.bytes;
}

TEST(LineasFichero, UnaLineaAcabaEnCualquierFinDeLinea) {
  struct Caso {
    std::string texto;
    std::vector<std::string_view> lineas;
  };
  // A CR, LF or CR LF each ends a line. An end at the very end adds no empty line, so "\r\n" is
  // one empty line.
  const std::vector<Caso> casos = {
      {"a\r\nb", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR are two ends, not one
      {"a\r\r\nb\n", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(PartePorLineas(c.texto), c.lineas) << c.texto;
}

TEST(LineasFichero, LosValoresOcupanSusColumnasSinAlargarLaLinea) {
  // Columns count from 1. "01" fills columns 1-2, "-001" fills 4-7, and "12345" from column 9 is
  // cut to "12" to keep the length at 10.
  std::string linea = LineaEnBlanco(10);
  PonEnColumna(linea, 1, "01");
  PonEnColumna(linea, 4, "-001");   // a longer value runs on over the next columns
  PonEnColumna(linea, 9, "12345");  // never past the end
  EXPECT_EQ(linea, "01 -001 12");
  EXPECT_EQ(LineaEntreComillas("ab "), "\"ab \"\r\n");
  // Columnas(text, first, count) counts from 1 and is clipped at the end. A start past the end
  // gives "".
  EXPECT_EQ(Columnas("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Columnas("abcdef", 5, 3), "ef");
  EXPECT_EQ(Columnas("abc", 5, 3), "");
  EXPECT_EQ(FormatoBooleano(true), "-1");
  EXPECT_EQ(FormatoBooleano(false), "0");
}

TEST(LineasFichero, UnCampoNumericoHaDeSerUnNumeroDeDieciseisBits) {
  struct Caso {
    std::string texto;
    int error;
    int valor;
  };
  // Leading zeros and blanks are accepted, and the range is -32768..32767. On any error the output
  // keeps its prior value, 7 here.
  const Caso casos[] = {
      {"031", 0, 31},
      {" 5", 0, 5},
      {"-001", 0, -1},
      {"-0", 0, 0},
      {"32767", 0, 32767},
      {"-32768", 0, -32768},
      {"32768", kErrorDesbordamiento, 7},
      {"99999999999999999999", kErrorDesbordamiento, 7},
      {"", kErrorTipoNoValido, 7},
      {"   ", kErrorTipoNoValido, 7},
      {"1a", kErrorTipoNoValido, 7},
      {"ab", kErrorTipoNoValido, 7},
      {"-", kErrorTipoNoValido, 7},
  };
  for (const Caso& c : casos) {
    int valor = 7;
    EXPECT_EQ(ConvierteEntero(c.texto, valor), c.error) << "\"" << c.texto << "\"";
    EXPECT_EQ(valor, c.valor) << "\"" << c.texto << "\"";
  }
}

TEST(LineasFichero, UnBooleanoEsUnNumeroOVerdaderoOFalso) {
  struct Caso {
    std::string texto;
    int error;
    bool valor;
  };
  // Any number counts, with non-zero as true, as does a true/false word in either case. On error
  // the value stays true.
  const Caso casos[] = {
      {"-1", 0, true},
      {"0 ", 0, false},
      {"5", 0, true},
      {"True", 0, true},
      {"false", 0, false},
      {"", kErrorTipoNoValido, true},
      {"ab", kErrorTipoNoValido, true},
  };
  for (const Caso& c : casos) {
    bool valor = true;
    EXPECT_EQ(ConvierteBooleano(c.texto, valor), c.error) << "\"" << c.texto << "\"";
    EXPECT_EQ(valor, c.valor) << "\"" << c.texto << "\"";
  }
}

TEST(LineasFichero, ElValorNumericoTomaLasCifrasDelPrincipio) {
  struct Caso {
    std::string texto;
    int valor;
  };
  // Leading digits with an optional sign are read, and blanks between digits are skipped ("1 2" is
  // 12). Text with no digits gives 0, never an error.
  const Caso casos[] = {
      {"050", 50}, {"5ab", 5}, {"abc", 0}, {"", 0}, {" 7", 7}, {"-05", -5}, {"1 2", 12},
  };
  for (const Caso& c : casos) EXPECT_EQ(ValorNumerico(c.texto), c.valor) << "\"" << c.texto << "\"";
}

}  // namespace
