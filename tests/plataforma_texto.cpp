// Rounding, the Format patterns and the text encodings of the data files.
#include <gtest/gtest.h>

#include <string>

#include "platform/Texto.h"

namespace {

using plataforma::Format;

// Round sends an exact half to the even neighbour, so 229.5 and 230.5 both give 230 and -2.5 gives
// -2; any other value goes to the nearest integer, as 0.51 to 1.
TEST(Redondeo, RoundLlevaLasMitadesAlPar) {
  struct Caso {
    double valor;
    long long esperado;
  };
  for (const Caso& c : {Caso{229.5, 230},
                        {230.5, 230},
                        {411.5, 412},
                        {400.5, 400},
                        {2.5, 2},
                        {3.5, 4},
                        {-2.5, -2},
                        {-3.5, -4},
                        {0.49, 0},
                        {0.51, 1},
                        {-0.4, 0}}) {
    EXPECT_EQ(plataforma::Round(c.valor), c.esperado) << c.valor;
  }
}

// Int floors rather than truncating: -2.1 gives -3, not -2.
TEST(Redondeo, IntEsElEnteroNoMayor) {
  EXPECT_EQ(plataforma::Int(2.9), 2);
  EXPECT_EQ(plataforma::Int(-2.1), -3);
  EXPECT_EQ(plataforma::Int(-3.0), -3);
  // In float, 0.99999f * 100 + 1 is about 100.999, and flooring it gives 100.
  EXPECT_EQ(plataforma::Int(0.99999f * 100 + 1), 100);
}

TEST(Redondeo, DecimalesFijosACuatroCifras) {
  EXPECT_DOUBLE_EQ(plataforma::RedondeaDecimal4(1.03005), 1.03);  // half to even
  // Past the fourth decimal, anything other than an exact half rounds to the nearer side: 0.353553
  // becomes 0.3536.
  EXPECT_DOUBLE_EQ(plataforma::RedondeaDecimal4(0.353553), 0.3536);
  EXPECT_DOUBLE_EQ(plataforma::RedondeaDecimal4(7.99984), 7.9998);
}

// In these patterns, "0" is a digit always shown and "#" is one shown only when needed. A ","
// groups thousands, and the digits after the point are fixed. Integer digits beyond the pattern
// are never dropped (1000 with "000"), and a carry can reach the integer part (99.995 gives
// "100.00"). Halves here go away from zero: 2.5 with "0" is "3", while Round(2.5) is 2.
TEST(Formato, PatronesNumericos) {
  struct Caso {
    double valor;
    const char* patron;
    const char* esperado;
  };
  for (const Caso& c : {
           Caso{1, "00", "01"},
           {65, "00", "65"},
           {-1, "00", "-01"},
           {-1, "000", "-001"},
           {1000, "000", "1000"},
           {7, "0", "7"},
           {0, "0", "0"},
           {5, "##0", "5"},
           {0, "##0", "0"},
           {123, "##0", "123"},
           {0, "#0", "0"},
           {2598960, "#,###,##0", "2,598,960"},
           {999, "#,##0", "999"},
           {1234, "#,##0", "1,234"},
           {-1234, "#,##0", "-1,234"},
           {50, "0000", "0050"},
           {3.456, "##0.00", "3.46"},
           {0, "#0.00", "0.00"},
           {0.125, "#0.00", "0.13"},
           {99.995, "#0.00", "100.00"},
           {12.5, "000.00", "012.50"},
           {0.03925, "#0.0000", "0.0393"},
           {2.5, "0", "3"},
           {-0.4, "0", "0"},
           {85, "#####0", "85"},
           {100, "###0", "100"},
       }) {
    EXPECT_EQ(Format(c.valor, c.patron), c.esperado) << c.valor << " " << c.patron;
  }
}

// Each "@" is one position, filled from the right so the value ends right-aligned. A leading "!"
// aligns it left instead, and text longer than the positions is kept whole.
TEST(Formato, PatronesDeTexto) {
  EXPECT_EQ(Format(640, "@@@"), "640");
  EXPECT_EQ(Format(48, "@@@"), " 48");
  EXPECT_EQ(Format(-5, "@@@@@"), "   -5");
  EXPECT_EQ(Format("Ana", "@@@@@@@@@"), "      Ana");
  EXPECT_EQ(Format("Ana", "!@@@@@@@@@@@"), "Ana        ");   // eleven positions
  EXPECT_EQ(Format("Jugadoooooor", "@@@"), "Jugadoooooor");  // never cut
  EXPECT_EQ(Format("Tomás", "@@@@@@"), " Tomás");            // counts characters, not bytes
}

// The month is a three-letter Spanish abbreviation. The day and hour are unpadded, while minutes
// and seconds take two digits.
TEST(Formato, FechaYHoraEnCastellano) {
  const plataforma::FechaHora f{2026, 12, 4, 9, 5, 3};
  EXPECT_EQ(plataforma::FormatFecha(f), "4 dic 2026");
  EXPECT_EQ(plataforma::FormatHoraLarga(f), "9:05:03");
  EXPECT_EQ(plataforma::FormatFecha({1999, 1, 31, 23, 59, 59}), "31 ene 1999");
}

// One byte per character, so the encoded size equals Len. All 256 bytes survive decoding and
// re-encoding, including those the code page leaves undefined.
TEST(Codificacion, Cp1252IdaYVuelta) {
  const std::string texto = "Póker ñ Ü € “comillas” – ¿Sí?";
  const std::string bytes = plataforma::ACp1252(texto);
  EXPECT_EQ(bytes.size(), static_cast<std::size_t>(plataforma::Len(texto)));
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xF3);  // ó
  EXPECT_EQ(plataforma::DesdeCp1252(bytes), texto);
  // A character the code page lacks becomes "?", and every byte reads back.
  EXPECT_EQ(plataforma::ACp1252("a\u4e00b"), "a?b");
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  EXPECT_EQ(plataforma::ACp1252(plataforma::DesdeCp1252(todos)), todos);
}

// Positions count characters, not UTF-8 bytes, and Mid starts at 1: Mid(nombre, 7, 4) takes
// characters 7 to 10, "Peña". AjustaIzquierda pads with spaces or cuts to the width.
TEST(Codificacion, PosicionesPorCaracter) {
  const std::string nombre = "Íñigo Peña";
  EXPECT_EQ(plataforma::Len(nombre), 10);
  EXPECT_EQ(plataforma::Left(nombre, 2), "Íñ");
  EXPECT_EQ(plataforma::Mid(nombre, 7, 4), "Peña");
  EXPECT_EQ(plataforma::Mid(nombre, 9), "ña");
  EXPECT_EQ(plataforma::Right(nombre, 3), "eña");
  EXPECT_EQ(plataforma::AjustaIzquierda("Ñu", 4), "Ñu  ");
  EXPECT_EQ(plataforma::AjustaIzquierda("Maximiliano", 9), "Maximilia");
  EXPECT_EQ(plataforma::Mayusculas("josé ñandú"), "JOSÉ ÑANDÚ");
  EXPECT_EQ(plataforma::Minusculas("ÁLVARO"), "álvaro");
  EXPECT_EQ(plataforma::Trim("  a b  "), "a b");
}

// Leading spaces and a sign are accepted. Trailing text, a decimal point, a bare sign and a value
// beyond the long long range are all refused.
TEST(Codificacion, LeeEnteroRechazaLoQueNoEsNumero) {
  long long v = 0;
  EXPECT_TRUE(plataforma::LeeEntero(" 042", v));
  EXPECT_EQ(v, 42);
  EXPECT_TRUE(plataforma::LeeEntero("-1", v));
  EXPECT_EQ(v, -1);
  for (const char* malo : {"", "  ", "4a", "x1", "-", "1.5", "99999999999999999999"}) {
    EXPECT_FALSE(plataforma::LeeEntero(malo, v)) << malo;
  }
}

}  // namespace
