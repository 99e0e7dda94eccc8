// The information window: its hints, its close button and its help link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MesaEntrada.h"
#include "state/Configuracion.h"
#include "state/Tablas.h"
#include "table/Geometria.h"
#include "table/Sugerencia.h"

namespace {

using plataforma::Superficie;
using prueba::MesaEntrada;

// Before each test the fixed tables are filled, so the hints have their texts, and the window
// setting is 1, the value under which hints show; after each test the tables are reset.
class Sugerencia_ : public MesaEntrada {
 protected:
  void SetUp() override {
    MesaEntrada::SetUp();
    LlenaTablasFijas();
    VentanaInformacion = 1;
  }
  void TearDown() override {
    ReiniciaTablas();
    MesaEntrada::TearDown();
  }

  // A press on a control inside the information window.
  static void PulsaEn(const plataforma::Control& control) {
    // Control coordinates are relative to the window, so the window's origin is added; the press
    // lands on the control's centre and is followed by a release, making a full click.
    const plataforma::Control& ventana = mesa().Pic_Sugerencia;
    const int x = ventana.x() + control.x() + control.ancho() / 2;
    const int y = ventana.y() + control.y() + control.alto() / 2;
    Pulsa(x, y);
    Suelta(x, y);
  }
};

// With the setting at 2, showing hint 7 changes no pixel of the table, leaves the window hidden,
// and keeps the number 3 and the context of the hint shown before.
TEST_F(Sugerencia_, DesactivadaNoTocaLaMesa) {
  MuestraSugerencia(3);
  const int contexto = ContextoSugerencia;
  OcultaSugerencia();
  VentanaInformacion = 2;
  const Superficie antes = mesa().ventana.captura();
  MuestraSugerencia(7);
  EXPECT_EQ(mesa().ventana.captura().pixeles(), antes.pixeles());
  EXPECT_FALSE(mesa().Pic_Sugerencia.visible());
  EXPECT_EQ(ContextoSugerencia, contexto);
  EXPECT_EQ(NumeroSugerencia, 3);
}

TEST_F(Sugerencia_, EnLaEsquinaConSuTemaDeAyuda) {
  // At both sizes the window sits at the left edge and rests on the bottom: y is 600 - 80 = 520 in
  // the first case and 1080 - 80 = 1000 in the second.
  for (const auto& [ancho, alto] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
    Prepara(ancho, alto);
    PreparaMano();
    MuestraSugerencia(5);
    const plataforma::Control& ventana = mesa().Pic_Sugerencia;
    EXPECT_TRUE(ventana.visible());
    EXPECT_EQ(ventana.x(), 0);
    EXPECT_EQ(ventana.y(), alto - 80);
    EXPECT_EQ(ventana.ancho(), 211);
    EXPECT_EQ(ventana.alto(), 80);
    EXPECT_EQ(mesa().Bot_CerrarSuge.x(), 191);
    EXPECT_EQ(mesa().Bot_CerrarSuge.y(), 1);
    EXPECT_EQ(NumeroSugerencia, 5);
    EXPECT_EQ(ContextoSugerencia, Sugerencias[5].Ayuda);
    const plataforma::Control& enlace = mesa().Pic_MasAyuda;
    // The link's x is not offset by the window's x because that x was just shown to be 0.
    EXPECT_EQ(CursorEn(enlace.x() + 10, ventana.y() + enlace.y() + 10), "ManoIndice");
  }
}

// The first close swaps in hint 0, whose topic is 2149, and keeps the setting at 1; only the
// second close hides the window and sets it to 2, after which hint 5 no longer shows.
TEST_F(Sugerencia_, CerrarDosVecesLaDesactiva) {
  MuestraSugerencia(5);
  PulsaEn(mesa().Bot_CerrarSuge);
  EXPECT_TRUE(mesa().Pic_Sugerencia.visible());
  EXPECT_EQ(NumeroSugerencia, 0);
  EXPECT_EQ(ContextoSugerencia, 2149);
  EXPECT_EQ(VentanaInformacion, 1);
  // "más ayuda" on the closing notice opens its topic and leaves the window.
  PulsaEn(mesa().Pic_MasAyuda);
  EXPECT_EQ(temas, std::vector<int>{2149});
  EXPECT_TRUE(mesa().Pic_Sugerencia.visible());
  PulsaEn(mesa().Bot_CerrarSuge);
  EXPECT_FALSE(mesa().Pic_Sugerencia.visible());
  EXPECT_EQ(VentanaInformacion, 2);
  MuestraSugerencia(5);
  EXPECT_FALSE(mesa().Pic_Sugerencia.visible());
  // Its keys go on reaching the table.
  EsperandoUsuario = true;
  // A space pressed while the game waits for the user clears the wait even though the window is
  // hidden.
  Tecla(' ');
  EXPECT_FALSE(EsperandoUsuario);
}

TEST_F(Sugerencia_, CadaLineaCabeEnSusPixeles) {
  // Every line of every hint ends before x = 3 + 205 in its row band.
  for (int n = 0; n <= 50; ++n) {
    // Numbers with no text have no hint to draw and are skipped.
    if (Sugerencias[n].Texto.empty()) continue;
    SCOPED_TRACE("sugerencia " + std::to_string(n));
    MuestraSugerencia(n);
    const Superficie& s = mesa().Pic_Sugerencia.superficie();
    // The background is sampled at row 19, just above the text rows 20 to 78, and any pixel of
    // another colour counts as ink.
    const plataforma::Color fondo = s.pixel(100, 19);
    int tinta = 0;
    for (int y = 20; y <= 78; ++y) {
      for (int x = 1; x <= 209; ++x) {
        if (s.pixel(x, y) == fondo) continue;
        ++tinta;
        EXPECT_LT(x, 208) << "y " << y;
      }
    }
    // Ink must exist, so a hint that draws nothing cannot pass the width check.
    EXPECT_GT(tinta, 0);
  }
}

}  // namespace
