// The draw-outcome file that the build places in the program folder: every
// record well formed, its outcomes adding up to the number of possible draws,
// and that number the one the cards kept leave to draw.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "betting/Evaluador.h"
#include "betting/Recuento.h"
#include "platform/Ficheros.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Tablas.h"
#include "tests/ManoPoker.h"

namespace {

long Numero(const std::string& registro, int columna, int largo) {
  return std::stol(
      registro.substr(static_cast<std::size_t>(columna - 1), static_cast<std::size_t>(largo)));
}

// How many cards the layout keeps for each category, by its code in the deck
// in use.
int CartasQueSeGuardan(int codigo) {
  if (codigo == JugCartaMayor) return 1;
  if (codigo == JugPareja) return 2;
  if (codigo == JugTrio || codigo == JugProyecto3Escalera || codigo == JugProy3EscalColor) return 3;
  if (codigo == JugDoblePareja || codigo == JugPoker || codigo == JugProyectoFiguras ||
      codigo == JugProyectoEscalera || codigo == JugProyectoColor || codigo == JugProyEscalColor) {
    return 4;
  }
  return 5;
}

class FicheroFrecuencias : public PruebaPoker<> {
 protected:
  void SetUp() override {
    PruebaPoker::SetUp();
    contenido_ =
        plataforma::LeeFichero(plataforma::Ruta(NAIPERAS_CARPETA_PROGRAMA, kFicheroFrecuencias));
    ASSERT_TRUE(contenido_.has_value()) << "falta " << kFicheroFrecuencias;
  }

  std::optional<std::string> contenido_;
};

TEST_F(FicheroFrecuencias, CadaRegistroSumaSuTotalYElTotalEsElDeLaBaraja) {
  const std::string& datos = *contenido_;
  ASSERT_EQ(datos.size() % 92, 0u);
  std::map<std::pair<int, int>, int> registrosPorBaraja;
  std::set<std::tuple<int, int, int, int>> claves;
  for (std::size_t inicio = 0; inicio < datos.size(); inicio += 92) {
    const std::string registro = datos.substr(inicio, 90);
    SCOPED_TRACE(registro);
    ASSERT_EQ(datos.substr(inicio + 90, 2), "\r\n");
    ASSERT_EQ(registro.find_first_not_of("0123456789"), std::string::npos);
    const int cartas = static_cast<int>(Numero(registro, 1, 2));
    const int comodines = static_cast<int>(Numero(registro, 3, 1));
    const int codigo = static_cast<int>(Numero(registro, 4, 2));
    const int subcaso = static_cast<int>(Numero(registro, 6, 1));
    PreparaBarajaPoker(cartas, comodines);
    ASSERT_EQ(CartasSinComodin, cartas);
    ASSERT_EQ(NumComodines, comodines);
    ASSERT_GE(codigo, 1);
    ASSERT_LE(codigo, kJugadas);
    ASSERT_GE(subcaso, 1);
    EXPECT_TRUE(claves.insert({cartas, comodines, codigo, subcaso}).second) << "repetido";
    ++registrosPorBaraja[{cartas, comodines}];

    const long total = Numero(registro, 7, 7);
    const int faltan = 5 - CartasQueSeGuardan(codigo);
    EXPECT_EQ(total, CalculaCombinaciones(TotalCartas - 5, faltan));
    long suma = 0;
    for (int final = 7; final <= kJugadas; ++final)
      suma += Numero(registro, 7 * (final - 7) + 14, 7);
    EXPECT_EQ(suma, total);
  }
  // Every deck has its records, within what the set-up keeps.
  EXPECT_EQ(registrosPorBaraja.size(), 18u);
  for (const auto& [baraja, cuantos] : registrosPorBaraja) {
    EXPECT_GE(cuantos, 20);
    EXPECT_LE(cuantos, kMaxFrecuencias);
  }
}

TEST_F(FicheroFrecuencias, ElJuegoLeeLosRegistrosDeSuBaraja) {
  CarpetaTrabajo = NAIPERAS_CARPETA_PROGRAMA;
  CodigoJuego = kJuegoPoker;
  CartasEnBaraja = 1;
  ComodinesEnJuego = 1;
  PreparaBaraja();
  LeeFrecuenciasDescarte();
  // Four of a kind kept: any card keeps it a Póker. A straight flush kept
  // draws nothing.
  bool vistoPoker = false;
  bool vistaEscaleraColor = false;
  for (int n = 1; n <= kMaxFrecuencias && FrecuenciasDescarte[n].Jugada != 0; ++n) {
    const FrecuenciaDescarte& registro = FrecuenciasDescarte[n];
    if (registro.Jugada == JugPoker && registro.Subcaso == 1) {
      vistoPoker = true;
      EXPECT_EQ(registro.Total, 47);
      EXPECT_EQ(registro.Casos[JugPoker], 47);
    }
    if (registro.Jugada == JugEscaleraColor) {
      vistaEscaleraColor = true;
      EXPECT_EQ(registro.Total, 1);
      EXPECT_EQ(registro.Casos[JugEscaleraColor], 1);
    }
  }
  EXPECT_TRUE(vistoPoker);
  EXPECT_TRUE(vistaEscaleraColor);
}

TEST_F(FicheroFrecuencias, ElTrioMasBajoDeLaBarajaCompletaContadoAMano) {
  // The first hand holding a Trio of sub-case 1 is As, 2, 3 of suit 1 with
  // the 2 of suits 2 and 3. Keeping the three 2s, the As and the 3 are gone
  // and 47 cards are left: the last 2, three Ases, three 3s and four of each
  // of the ten other numbers. Of the 1081 draws of two, 46 hold the last 2
  // (Póker), 3 + 3 + 60 are a pair (Full) and the other 969 stay a Trio.
  const std::string registro = "520" + std::string("101") + "0001081" + "0000000" + "0000000" +
                               "0000000" + "0000969" + "0000000" + "0000000" + "0000000" +
                               "0000066" + "0000046" + "0000000" + "0000000";
  ASSERT_EQ(registro.size(), 90u);
  EXPECT_NE(contenido_->find(registro + "\r\n"), std::string::npos);
}

}  // namespace
