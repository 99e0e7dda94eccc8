// Picture surfaces: raster operations pixel by pixel, flips and turns, box and
// line ends, text, and picture files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/Superficie.h"
#include "tests/CarpetaPrueba.h"

namespace {

using plataforma::Color;
using plataforma::Operacion;
using plataforma::RGB;
using plataforma::Superficie;

constexpr Color kVerdeMesa = 0x008000;

TEST(Superficie, ColoresEnFormatoBGR) {
  EXPECT_EQ(RGB(255, 0, 0), 0x0000FFu);
  EXPECT_EQ(RGB(0, 128, 0), kVerdeMesa);
  EXPECT_EQ(RGB(224, 64, 32), 0x2040E0u);
  Superficie s(2, 1, RGB(1, 2, 3));
  EXPECT_EQ(s.pixel(1, 0), RGB(1, 2, 3));
}

// A card is its outline mask by AND (black inside, white outside) and then its
// face by XOR (the colours inside, black outside): inside the outline the face
// shows exactly, outside it the table stays as it was.
TEST(Superficie, MascaraYCaraDanLosColoresExactos) {
  Superficie mesa(4, 1, kVerdeMesa);
  Superficie mascara(4, 1);
  mascara.ponPixel(0, 0, plataforma::kBlanco);  // a corner outside the outline
  Superficie cara(4, 1);
  cara.ponPixel(1, 0, RGB(200, 30, 40));
  cara.ponPixel(2, 0, plataforma::kBlanco);
  cara.ponPixel(3, 0, RGB(0, 0, 128));

  mesa.copia(0, 0, 4, 1, mascara, 0, 0, Operacion::Y);
  mesa.copia(0, 0, 4, 1, cara, 0, 0, Operacion::OExclusivo);

  EXPECT_EQ(mesa.pixel(0, 0), kVerdeMesa);
  EXPECT_EQ(mesa.pixel(1, 0), RGB(200, 30, 40));
  EXPECT_EQ(mesa.pixel(2, 0), plataforma::kBlanco);
  EXPECT_EQ(mesa.pixel(3, 0), RGB(0, 0, 128));
}

TEST(Superficie, OperacionesBitABit) {
  const Color a = RGB(0xF0, 0x0F, 0xAA);
  const Color b = RGB(0x3C, 0xFF, 0x55);
  struct Caso {
    Operacion op;
    Color esperado;
  };
  for (const Caso& c : {Caso{Operacion::Copia, b},
                        {Operacion::Y, RGB(0x30, 0x0F, 0x00)},
                        {Operacion::O, RGB(0xFC, 0xFF, 0xFF)},
                        {Operacion::OExclusivo, RGB(0xCC, 0xF0, 0xFF)}}) {
    Superficie destino(1, 1, a);
    Superficie origen(1, 1, b);
    destino.copia(0, 0, 1, 1, origen, 0, 0, c.op);
    EXPECT_EQ(destino.pixel(0, 0), c.esperado) << static_cast<int>(c.op);
  }
}

TEST(Superficie, CopiaRecortadaEnLosBordes) {
  Superficie destino(5, 5, plataforma::kNegro);
  Superficie origen(3, 3, plataforma::kBlanco);
  origen.ponPixel(0, 0, RGB(1, 1, 1));
  destino.copia(-1, -1, 3, 3, origen, 0, 0);  // the top-left source pixel falls outside
  EXPECT_EQ(destino.pixel(0, 0), plataforma::kBlanco);
  EXPECT_EQ(destino.pixel(1, 1), plataforma::kBlanco);
  EXPECT_EQ(destino.pixel(2, 2), plataforma::kNegro);
  destino.copia(4, 4, 3, 3, origen, 0, 0);  // only one pixel fits
  EXPECT_EQ(destino.pixel(4, 4), RGB(1, 1, 1));
  destino.copia(0, 0, 9, 9, origen, 2, 2);  // the source ends first
  EXPECT_EQ(destino.pixel(0, 0), plataforma::kBlanco);
  EXPECT_EQ(destino.pixel(1, 0), plataforma::kBlanco);  // untouched from before
}

TEST(Superficie, CopiaConMascaraPoneLaImagenPorSuCoberturaSinElFondoEnLosBordes) {
  // A 3 x 1 picture drawn on green: a pixel it covers fully, an edge pixel
  // it covers by half (its red drawn half over the green) and one it leaves
  // green. The mask lies at (4, 2) of a larger picture, away from (0, 0).
  const Color verde = RGB(0, 128, 0);
  Superficie imagen(3, 1, verde);
  imagen.ponPixel(0, 0, RGB(200, 40, 10));
  imagen.ponPixel(1, 0, RGB(100, 84, 5));
  Superficie mascara(8, 4, plataforma::kNegro);
  mascara.ponPixel(5, 2, RGB(128, 128, 128));
  mascara.ponPixel(6, 2, plataforma::kBlanco);
  struct Caso {
    const char* debajo;
    Color fondo;
    Color borde;  // the half-covered pixel over it: half the red, half what lies below
  };
  const Caso casos[] = {
      {"el verde del fondo", verde, RGB(100, 84, 5)},  // the picture exactly as drawn
      {"blanco", plataforma::kBlanco, RGB(228, 148, 133)},
      {"azul oscuro", RGB(0, 0, 90), RGB(100, 20, 50)},
      {"negro", plataforma::kNegro, RGB(100, 20, 5)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.debajo);
    Superficie destino(4, 1, c.fondo);
    destino.copiaConMascara(1, 0, 3, 1, imagen, 0, 0, mascara, 4, 2, verde);
    EXPECT_EQ(destino.pixel(0, 0), c.fondo);  // outside the block
    EXPECT_EQ(destino.pixel(1, 0), RGB(200, 40, 10));
    EXPECT_EQ(destino.pixel(2, 0), c.borde);
    EXPECT_EQ(destino.pixel(3, 0), c.fondo);  // uncovered: nothing of the green
  }
}

TEST(Superficie, CopiaConMascaraSeRecortaYSeQuedaEnLosLimitesDeCadaCanal) {
  // A picture that is not green where its mask leaves all that lies below:
  // the sum passes 255 over white and 0 over black, and stays there.
  const Color verde = RGB(0, 128, 0);
  Superficie imagen(2, 2, RGB(250, 10, 250));
  const Superficie mascara(2, 2, plataforma::kBlanco);
  Superficie blanco(2, 2, plataforma::kBlanco);
  blanco.copiaConMascara(0, 0, 2, 2, imagen, 0, 0, mascara, 0, 0, verde);
  EXPECT_EQ(blanco.pixel(1, 1), RGB(255, 137, 255));
  Superficie negro(2, 2, plataforma::kNegro);
  negro.copiaConMascara(0, 0, 2, 2, imagen, 0, 0, mascara, 0, 0, verde);
  EXPECT_EQ(negro.pixel(1, 1), RGB(250, 0, 250));
  // Clipped to the destination and to the source: one corner pixel lands,
  // read from the source's and the mask's own last pixel.
  imagen.ponPixel(1, 1, RGB(1, 2, 3));
  Superficie pequena(3, 3, verde);
  pequena.copiaConMascara(-1, -1, 2, 2, imagen, 0, 0, Superficie(2, 2, plataforma::kNegro), 0, 0,
                          verde);
  EXPECT_EQ(pequena.pixel(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(pequena.pixel(1, 0), verde);
  EXPECT_EQ(pequena.pixel(0, 1), verde);
  pequena.copiaConMascara(2, 2, 5, 5, imagen, 1, 1, Superficie(2, 2, plataforma::kNegro), 1, 1,
                          verde);
  EXPECT_EQ(pequena.pixel(2, 2), RGB(1, 2, 3));
  EXPECT_EQ(pequena.pixel(1, 1), verde);
}

// A 3 x 2 picture with every pixel distinct.
Superficie Muestra() {
  Superficie s(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) s.ponPixel(x, y, RGB(10 * x + 1, 10 * y + 1, 0));
  }
  return s;
}

TEST(Superficie, CopiaEstiradaConExtensionesNegativasVoltea) {
  const Superficie origen = Muestra();
  Superficie media(3, 2);
  // Origin at the far corner and negative extents: a half turn.
  media.copiaEstirada(2, 1, -3, -2, origen, 0, 0, 3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(media.pixel(x, y), origen.pixel(2 - x, 1 - y));
  }
  EXPECT_EQ(origen.volteada(plataforma::Volteo::MediaVuelta).pixeles(), media.pixeles());
  const Superficie espejo = origen.volteada(plataforma::Volteo::Horizontal);
  EXPECT_EQ(espejo.pixel(0, 0), origen.pixel(2, 0));
  EXPECT_EQ(espejo.pixel(0, 1), origen.pixel(2, 1));
}

TEST(Superficie, CopiaEstiradaAmpliaPorVecinoMasCercano) {
  const Superficie origen = Muestra();
  Superficie doble(6, 4);
  doble.copiaEstirada(0, 0, 6, 4, origen, 0, 0, 3, 2);
  EXPECT_EQ(doble.pixel(0, 0), origen.pixel(0, 0));
  EXPECT_EQ(doble.pixel(1, 1), origen.pixel(0, 0));
  EXPECT_EQ(doble.pixel(5, 3), origen.pixel(2, 1));
  EXPECT_EQ(doble.pixel(2, 2), origen.pixel(1, 1));
}

TEST(Superficie, CuartoDeVueltaPorPixeles) {
  // The quarter turn clockwise that the card pictures are made with: source
  // (x, y) goes to (h - 1 - y, x) on the screen.
  const Superficie origen = Muestra();
  const auto pix = origen.pixeles();
  std::vector<Color> girado(pix.size());
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x)
      girado[static_cast<std::size_t>(x * 2 + (2 - 1 - y))] =
          pix[static_cast<std::size_t>(y * 3 + x)];
  }
  Superficie destino;
  destino.ponPixeles(2, 3, girado);
  EXPECT_EQ(destino.ancho(), 2);
  EXPECT_EQ(destino.alto(), 3);
  EXPECT_EQ(destino.pixel(1, 0), origen.pixel(0, 0));  // top-left goes to top-right
  EXPECT_EQ(destino.pixel(0, 2), origen.pixel(2, 1));  // bottom-right goes to bottom-left
  destino.ponPixeles(5, 5, girado);                    // a wrong size changes nothing
  EXPECT_EQ(destino.ancho(), 2);
}

TEST(Superficie, CajasIncluyenLaEsquinaLejana) {
  Superficie s(20, 20, plataforma::kNegro);
  s.caja(10, 10, 10, 10, kVerdeMesa);  // a one-pixel box
  EXPECT_EQ(s.pixel(10, 10), kVerdeMesa);
  EXPECT_EQ(s.pixel(11, 10), plataforma::kNegro);
  s.caja(2, 3, 4, 5, plataforma::kBlanco);
  EXPECT_EQ(s.pixel(4, 5), plataforma::kBlanco);
  EXPECT_EQ(s.pixel(5, 5), plataforma::kNegro);
  EXPECT_EQ(s.pixel(1, 3), plataforma::kNegro);
  s.caja(18, 18, 30, 30, plataforma::kBlanco);  // clipped, no overflow
  EXPECT_EQ(s.pixel(19, 19), plataforma::kBlanco);
}

TEST(Superficie, MarcosYLineas) {
  Superficie s(12, 12, plataforma::kNegro);
  const Color c = RGB(224, 64, 32);
  s.marco(1, 1, 8, 6, c);
  EXPECT_EQ(s.pixel(1, 1), c);
  EXPECT_EQ(s.pixel(8, 6), c);  // both corners
  EXPECT_EQ(s.pixel(8, 1), c);
  EXPECT_EQ(s.pixel(4, 4), plataforma::kNegro);  // hollow

  Superficie l(12, 12, plataforma::kNegro);
  l.linea(0, 0, 10, 0, c);  // the end point is not drawn
  EXPECT_EQ(l.pixel(9, 0), c);
  EXPECT_EQ(l.pixel(10, 0), plataforma::kNegro);
  l.linea(0, 2, 0, 7, c, 2);  // width 2 on a vertical line goes right
  EXPECT_EQ(l.pixel(1, 4), c);
  EXPECT_EQ(l.pixel(0, 7), plataforma::kNegro);
  l.linea(0, 9, 8, 9, c, 1, true);  // dotted: every other pixel
  EXPECT_EQ(l.pixel(0, 9), c);
  EXPECT_EQ(l.pixel(1, 9), plataforma::kNegro);
  EXPECT_EQ(l.pixel(2, 9), c);
}

TEST(Superficie, CirculoRelleno) {
  Superficie s(21, 21, plataforma::kNegro);
  s.circulo(10, 10, 5, plataforma::kBlanco);
  EXPECT_EQ(s.pixel(10, 10), plataforma::kBlanco);
  EXPECT_EQ(s.pixel(15, 10), plataforma::kBlanco);
  EXPECT_EQ(s.pixel(10, 5), plataforma::kBlanco);
  EXPECT_EQ(s.pixel(14, 14), plataforma::kNegro);
  EXPECT_EQ(s.pixel(16, 10), plataforma::kNegro);
}

TEST(Superficie, TextoMedidoYDibujado) {
  const plataforma::Fuente normal{"Arial", 10, false, false, false};
  plataforma::Fuente negrita = normal;
  negrita.negrita = true;
  const int ancho = Superficie::anchoTexto("Jugador1", normal);
  EXPECT_GT(ancho, 30);
  EXPECT_LT(ancho, 80);
  EXPECT_GE(Superficie::anchoTexto("Jugador1", negrita), ancho);
  EXPECT_GT(Superficie::altoTexto(normal), 10);
  EXPECT_EQ(Superficie::anchoTexto("", normal), 0);

  Superficie s(120, 30, kVerdeMesa);
  const int fin = s.texto(5, 5, "Póker", normal, plataforma::kBlanco, true, plataforma::kNegro);
  EXPECT_EQ(fin, 5 + Superficie::anchoTexto("Póker", normal));
  EXPECT_EQ(s.pixel(5, 5), plataforma::kNegro);  // the opaque box starts at the corner
  EXPECT_EQ(s.pixel(fin + 1, 5), kVerdeMesa);    // and ends with the text
  int blancos = 0;
  for (const Color c : s.pixeles()) blancos += c == plataforma::kBlanco;
  EXPECT_GT(blancos, 10);
}

TEST(Superficie, FicherosDeImagen) {
  const auto carpeta = prueba::CarpetaNuevaDePrueba();
  const std::string ruta = (carpeta / "Baraja.bmp").string();
  Superficie original = Muestra();
  ASSERT_TRUE(original.guarda(ruta));

  Superficie leida(1, 1, kVerdeMesa);
  std::string error;
  EXPECT_TRUE(leida.cargaImagen(ruta, error, 3, 2)) << error;
  EXPECT_EQ(leida.pixeles(), original.pixeles());

  // A picture of the wrong size or a missing one: a message that names the
  // file by its name, not its folder, and the surface keeps what it had.
  Superficie otra(1, 1, kVerdeMesa);
  EXPECT_FALSE(otra.cargaImagen(ruta, error, 1313, 564));
  EXPECT_NE(error.find("Baraja.bmp"), std::string::npos);
  EXPECT_EQ(error.find(carpeta.string()), std::string::npos) << error;
  EXPECT_NE(error.find("1313"), std::string::npos);
  EXPECT_EQ(otra.ancho(), 1);
  EXPECT_FALSE(otra.cargaImagen((carpeta / "NoEsta.bmp").string(), error));
  EXPECT_EQ(error, "No se puede leer la imagen NoEsta.bmp.");
  // A file that is not a picture.
  const std::string basura = (carpeta / "Basura.bmp").string();
  prueba::EscribeBytes(basura, "BM no es una imagen");
  EXPECT_FALSE(otra.cargaImagen(basura, error));
  EXPECT_EQ(error, "No se puede leer la imagen Basura.bmp.");
  EXPECT_EQ(otra.pixel(0, 0), kVerdeMesa);
  std::filesystem::remove_all(carpeta);
}

// A BMP whose pixels are not all in the file reads with its missing rows
// black; it is refused as a file that cannot be read, whatever is missing.
TEST(Superficie, UnaImagenBmpCortadaNoSeCarga) {
  const auto carpeta = prueba::CarpetaNuevaDePrueba();
  // Rows of 3 bytes a pixel padded to 4-byte words: 7 pixels take 24 bytes.
  Superficie original(7, 5, plataforma::RGB(200, 100, 50));
  const std::string entera = (carpeta / "Entera.bmp").string();
  ASSERT_TRUE(original.guarda(entera));
  const std::string bytes = prueba::LeeBytes(entera);
  struct Caso {
    const char* nombre;
    std::size_t largo;
    bool carga;
  };
  const Caso casos[] = {
      {"entera", bytes.size(), true},        {"sin su último byte", bytes.size() - 1, false},
      {"la mitad", bytes.size() / 2, false}, {"solo la cabecera", 54, false},
      {"media cabecera", 30, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string ruta = (carpeta / "Cortada.bmp").string();
    prueba::EscribeBytes(ruta, bytes.substr(0, c.largo));
    Superficie leida(1, 1, kVerdeMesa);
    std::string error;
    EXPECT_EQ(leida.cargaImagen(ruta, error, 7, 5), c.carga) << error;
    if (c.carga) {
      EXPECT_EQ(leida.pixeles(), original.pixeles());
    } else {
      EXPECT_EQ(error, "No se puede leer la imagen Cortada.bmp.");
      EXPECT_EQ(leida.ancho(), 1);
      EXPECT_EQ(leida.pixel(0, 0), kVerdeMesa);
    }
  }
  std::filesystem::remove_all(carpeta);
}

// A picture whose colour changes smoothly all over it, big enough that a JPEG
// of it carries more compressed data than header, so that half the file
// ends in the middle of its pixels.
Superficie Degradado(int ancho, int alto) {
  Superficie s(ancho, alto);
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      s.ponPixel(
          x, y,
          RGB(x * 255 / (ancho - 1), y * 255 / (alto - 1), (x + y) * 255 / (ancho + alto - 2)));
    }
  }
  return s;
}

// A JPEG or PNG that cannot be read whole is refused as the cut BMP is,
// whether the decoder notices the damage (data missing in the middle) or
// not (a JPEG whose end marker alone is missing, a PNG whose last check sum
// is cut, read without a word).
TEST(Superficie, UnaImagenJpegOPngIncompletaNoSeCarga) {
  const auto carpeta = prueba::CarpetaNuevaDePrueba();
  const Superficie original = Degradado(320, 240);
  const auto bytesDe = [&](const char* nombre) {
    const std::string ruta = (carpeta / nombre).string();
    EXPECT_TRUE(original.guarda(ruta)) << nombre;
    return prueba::LeeBytes(ruta);
  };
  const std::string jpeg = bytesDe("Entera.jpg");
  const std::string png = bytesDe("Entera.png");
  ASSERT_EQ(jpeg.substr(jpeg.size() - 2), "\xFF\xD9");
  ASSERT_LT(jpeg.find("\xFF\xDA"), jpeg.size() / 2);  // the pixels start before the cut
  ASSERT_EQ(png.substr(png.size() - 8, 4), "IEND");
  struct Caso {
    const char* nombre;
    const char* fichero;
    std::string bytes;
    bool carga;
  };
  const Caso casos[] = {
      {"JPEG entero", "Baraja.jpg", jpeg, true},
      {"JPEG cortado por la mitad", "Baraja.jpg", jpeg.substr(0, jpeg.size() / 2), false},
      {"JPEG sin su marca final", "Baraja.jpg", jpeg.substr(0, jpeg.size() - 2), false},
      {"JPEG sin su mitad y con su marca final", "Baraja.jpg",
       jpeg.substr(0, jpeg.size() / 2) + "\xFF\xD9", false},
      {"PNG entero", "Baraja.png", png, true},
      {"PNG sin su último bloque", "Baraja.png", png.substr(0, png.size() - 12), false},
      {"PNG cortado por la mitad", "Baraja.png", png.substr(0, png.size() / 2), false},
      {"PNG sin su último byte", "Baraja.png", png.substr(0, png.size() - 1), false},
      // A deck picture is a .bmp file, whatever its contents.
      {"JPEG cortado con nombre de BMP", "Baraja01.bmp", jpeg.substr(0, jpeg.size() / 2), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string ruta = (carpeta / c.fichero).string();
    prueba::EscribeBytes(ruta, c.bytes);
    Superficie leida(1, 1, kVerdeMesa);
    std::string error;
    EXPECT_EQ(leida.cargaImagen(ruta, error, 320, 240), c.carga) << error;
    if (c.carga) {
      EXPECT_EQ(leida.ancho(), 320);
      // JPEG is lossy: each channel of a pixel close to the original's.
      for (const auto& [x, y] : {std::pair{5, 5}, {300, 220}, {160, 120}}) {
        const Color antes = original.pixel(x, y);
        const Color ahora = leida.pixel(x, y);
        EXPECT_NEAR(plataforma::Rojo(ahora), plataforma::Rojo(antes), 16) << x << "," << y;
        EXPECT_NEAR(plataforma::Verde(ahora), plataforma::Verde(antes), 16) << x << "," << y;
        EXPECT_NEAR(plataforma::Azul(ahora), plataforma::Azul(antes), 16) << x << "," << y;
      }
    } else {
      EXPECT_EQ(error, std::string("No se puede leer la imagen ") + c.fichero + ".");
      EXPECT_EQ(leida.ancho(), 1);
      EXPECT_EQ(leida.pixel(0, 0), kVerdeMesa);
    }
  }
  std::filesystem::remove_all(carpeta);
}

TEST(Superficie, CopiarUnaSuperficieAvisaAlDestinoNoAlOrigen) {
  int avisosDestino = 0;
  int avisosOrigen = 0;
  Superficie origen(2, 2);
  origen.ponAvisoCambio([&] { ++avisosOrigen; });
  Superficie destino;
  destino.ponAvisoCambio([&] { ++avisosDestino; });
  destino = origen;
  EXPECT_EQ(avisosDestino, 1);
  destino.caja(0, 0, 0, 0, plataforma::kBlanco);
  EXPECT_EQ(avisosDestino, 2);
  EXPECT_EQ(avisosOrigen, 0);  // the copy did not take the origin's notice along
}

}  // namespace
