// The draw-outcome file that the build places in the program folder: every
// record well formed, its outcomes adding up to the number of possible draws,
// and that number the one the cards kept leave to draw; and each record the
// outcomes that most hands of its category and sub-case have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
  // Three 2s with an As and a 3, whose draws end as those of most trios of
  // sub-case 1. Keeping the three 2s, the As and the 3 are gone and 47 cards
  // are left: the last 2, three Ases, three 3s and four of each of the ten
  // other numbers. Of the 1081 draws of two, 46 hold the last 2 (Póker),
  // 3 + 3 + 60 are a pair (Full) and the other 969 stay a Trio.
  const std::string registro = "520" + std::string("101") + "0001081" + "0000000" + "0000000" +
                               "0000000" + "0000969" + "0000000" + "0000000" + "0000000" +
                               "0000066" + "0000046" + "0000000" + "0000000";
  ASSERT_EQ(registro.size(), 90u);
  EXPECT_NE(contenido_->find(registro + "\r\n"), std::string::npos);
}

// ------------------------------------------------------------------------
// Each record against real hands of its category and sub-case.

constexpr int kJugador = 2;

// Draws ending with each best category 7..17.
using Resultados = std::array<long, 18>;

Resultados ResultadosDelRegistro(const FrecuenciaDescarte& registro) {
  Resultados resultados = {};
  for (int final = 7; final <= kJugadas; ++final) resultados[final] = registro.Casos[final];
  return resultados;
}

std::string Texto(const Resultados& resultados) {
  std::ostringstream texto;
  for (int final = 7; final <= kJugadas; ++final) {
    if (resultados[final] != 0) texto << " " << NombreJugada[final] << " " << resultados[final];
  }
  return texto.str();
}

void PonEnMano(int lugar, const Naipe& naipe) {
  Cartas[kJugador][1][lugar][kCampoPalo] = naipe.palo;
  Cartas[kJugador][1][lugar][kCampoNumero] = naipe.numero;
}

// The hand of those positions of CartasDeLaBaraja, dealt to the seat and
// evaluated.
void DaMano(const std::vector<Naipe>& baraja, const std::array<int, 5>& mano) {
  for (int i = 0; i < 5; ++i) {
    PonEnMano(i + 1, baraja[static_cast<std::size_t>(mano[static_cast<std::size_t>(i)])]);
  }
  NumCartas[kJugador][1] = 5;
  EvaluaJugada(kJugador);
}

// What the hand ends with when it keeps the cards that the layout of
// `codigo` puts first and draws the others from the cards that are not in
// it, by dealing every such draw.
Resultados CuentaDescartes(const std::vector<Naipe>& baraja, const std::array<int, 5>& mano,
                           int codigo) {
  DaMano(baraja, mano);
  OrdenaCartasJugada(kJugador, codigo);
  const int guarda = CartasJugada;
  std::vector<Naipe> guardadas;
  for (int lugar = 1; lugar <= guarda; ++lugar) {
    guardadas.push_back({CartasOrdenadas[lugar][1], CartasOrdenadas[lugar][2]});
  }
  std::vector<Naipe> quedan;
  for (int i = 0; i < static_cast<int>(baraja.size()); ++i) {
    if (std::find(mano.begin(), mano.end(), i) == mano.end()) {
      quedan.push_back(baraja[static_cast<std::size_t>(i)]);
    }
  }
  Resultados resultados = {};
  const int roba = 5 - guarda;
  std::vector<int> robadas(static_cast<std::size_t>(roba));
  const auto cuenta = [&](const auto& sigue, int desde, int cuantas) -> void {
    if (cuantas == roba) {
      for (int i = 0; i < guarda; ++i) PonEnMano(i + 1, guardadas[static_cast<std::size_t>(i)]);
      for (int i = 0; i < roba; ++i) {
        PonEnMano(guarda + i + 1,
                  quedan[static_cast<std::size_t>(robadas[static_cast<std::size_t>(i)])]);
      }
      EvaluaJugada(kJugador);
      ++resultados[static_cast<std::size_t>(MejorJugada[kJugador])];
      return;
    }
    for (int i = desde; i < static_cast<int>(quedan.size()); ++i) {
      robadas[static_cast<std::size_t>(cuantas)] = i;
      sigue(sigue, i + 1, cuantas + 1);
    }
  };
  cuenta(cuenta, 0, 0);
  return resultados;
}

std::array<int, 5> ManoDeTexto(const std::vector<Naipe>& baraja, const std::string& texto) {
  std::istringstream lector(texto);
  std::array<int, 5> mano = {};
  std::string carta;
  for (int& posicion : mano) {
    lector >> carta;
    const Naipe naipe = NaipeDeTexto(carta);
    posicion =
        static_cast<int>(std::find_if(baraja.begin(), baraja.end(),
                                      [&](const Naipe& n) {
                                        return n.palo == naipe.palo && n.numero == naipe.numero;
                                      }) -
                         baraja.begin());
  }
  std::sort(mano.begin(), mano.end());
  return mano;
}

// The records of the deck, read as the game reads them.
std::vector<FrecuenciaDescarte> Registros(int cartas, int comodines) {
  CarpetaTrabajo = NAIPERAS_CARPETA_PROGRAMA;
  CodigoJuego = kJuegoPoker;
  PreparaBarajaPoker(cartas, comodines);
  LeeFrecuenciasDescarte();
  std::vector<FrecuenciaDescarte> registros;
  for (int n = 1; n <= kMaxFrecuencias && FrecuenciasDescarte[n].Jugada != 0; ++n) {
    registros.push_back(FrecuenciasDescarte[n]);
  }
  return registros;
}

const FrecuenciaDescarte* Registro(const std::vector<FrecuenciaDescarte>& registros, int codigo,
                                   int subcaso) {
  for (const FrecuenciaDescarte& registro : registros) {
    if (registro.Jugada == codigo && registro.Subcaso == subcaso) return &registro;
  }
  return nullptr;
}

struct Baraja {
  int cartas;
  int comodines;
};

void PrintTo(const Baraja& b, std::ostream* os) {
  *os << b.cartas << " cartas y " << b.comodines << (b.comodines == 1 ? " comodín" : " comodines");
}

std::string NombreBaraja(const testing::TestParamInfo<Baraja>& info) {
  return "de" + std::to_string(info.param.cartas) + "con" + std::to_string(info.param.comodines);
}

using DescartesDeManos = PruebaPoker<testing::TestWithParam<Baraja>>;
using DescartesContados = PruebaPoker<>;

// A seeded sample of the deck's hands, the first few of each category and
// sub-case counted draw by draw: the record is the outcome that the most of
// them share, or one about as common, shared by no fewer than the commonest
// less twice its square root (some sub-cases have two or more outcomes that
// about as many hands share). A hand that keeps one card draws four, 178,365
// ways, too many to deal for a sample; those records are checked below on
// hands of their own.
TEST_P(DescartesDeManos, CadaRegistroEsElDeLaMayoriaDeSusManos) {
  const auto [cartas, comodines] = GetParam();
  const std::vector<FrecuenciaDescarte> registros = Registros(cartas, comodines);
  const std::vector<Naipe> baraja = CartasDeLaBaraja();
  const auto cuantasManos = [](int codigo) {
    if (codigo == JugCartaMayor) return 0;
    if (codigo == JugPareja) return 24;
    if (codigo == JugTrio || codigo == JugProyecto3Escalera || codigo == JugProy3EscalColor) {
      return 60;
    }
    return 120;
  };

  std::map<std::pair<int, int>, std::vector<std::array<int, 5>>> muestra;
  std::mt19937 azar(static_cast<unsigned>(1000 * cartas + comodines));
  std::vector<int> posiciones(baraja.size());
  for (int i = 0; i < static_cast<int>(posiciones.size()); ++i) {
    posiciones[static_cast<std::size_t>(i)] = i;
  }
  for (int n = 0; n < 300000; ++n) {
    std::array<int, 5> mano = {};
    for (std::size_t i = 0; i < 5; ++i) {
      std::uniform_int_distribution<std::size_t> elige(i, posiciones.size() - 1);
      std::swap(posiciones[i], posiciones[elige(azar)]);
      mano[i] = posiciones[i];
    }
    std::sort(mano.begin(), mano.end());
    DaMano(baraja, mano);
    for (int codigo = 1; codigo <= kJugadas; ++codigo) {
      if (Jugadas[kJugador][codigo][kItemTiene] == 0) continue;
      auto& manos = muestra[{codigo, Jugadas[kJugador][codigo][kItemSubcaso]}];
      if (static_cast<int>(manos.size()) < cuantasManos(codigo)) manos.push_back(mano);
    }
  }

  int comprobados = 0;
  for (const FrecuenciaDescarte& registro : registros) {
    const auto manos = muestra.find({registro.Jugada, registro.Subcaso});
    if (manos == muestra.end() || manos->second.empty()) continue;
    SCOPED_TRACE(NombreJugada[registro.Jugada] + " " + std::to_string(registro.Subcaso) + ", " +
                 std::to_string(manos->second.size()) + " manos");
    std::map<Resultados, int> veces;
    for (const std::array<int, 5>& mano : manos->second) {
      ++veces[CuentaDescartes(baraja, mano, registro.Jugada)];
    }
    const auto comun =
        std::max_element(veces.begin(), veces.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const int masComun = comun->second;
    const std::string delComun = Texto(comun->first);
    const int delRegistro = veces[ResultadosDelRegistro(registro)];
    const std::string explicacion = "registro (" + std::to_string(delRegistro) +
                                    "):" + Texto(ResultadosDelRegistro(registro)) +
                                    "\nmás común (" + std::to_string(masComun) + "):" + delComun;
    EXPECT_GE(delRegistro, masComun - 2 * std::sqrt(masComun)) << explicacion;
    ++comprobados;
  }
  // In the full deck every record but those of Carta mayor.
  if (cartas == 52 && comodines == 0) {
    EXPECT_EQ(comprobados, static_cast<int>(registros.size()) - 2);
  }
  EXPECT_GE(comprobados, static_cast<int>(registros.size()) * 3 / 4);
}

// Four to a flush with a card of another suit thrown away, as most such hands
// are: of the 47 cards left, 9 complete the flush, 12 pair a kept card and 26
// leave nothing.
TEST_F(DescartesContados, ProyectoColorDeLaBarajaCompleta) {
  const std::vector<FrecuenciaDescarte> registros = Registros(52, 0);
  const std::vector<Naipe> baraja = CartasDeLaBaraja();
  const std::array<int, 5> mano = ManoDeTexto(baraja, "K2 93 63 53 23");
  DaMano(baraja, mano);
  ASSERT_EQ(Jugadas[kJugador][JugProyectoColor][kItemTiene], 1);
  ASSERT_EQ(Jugadas[kJugador][JugProyectoColor][kItemSubcaso], 1);
  Resultados esperados = {};
  esperados[JugCartaMayor] = 26;
  esperados[JugPareja] = 12;
  esperados[JugColor] = 9;
  EXPECT_EQ(CuentaDescartes(baraja, mano, JugProyectoColor), esperados);
  const FrecuenciaDescarte* registro = Registro(registros, JugProyectoColor, 1);
  ASSERT_NE(registro, nullptr);
  EXPECT_EQ(registro->Total, 47);
  EXPECT_EQ(ResultadosDelRegistro(*registro), esperados);
}

// Carta mayor keeps its highest card and draws four. Its outcomes vary with
// the numbers and suits thrown away and none is shared by one hand in twenty;
// the commonest keep a card whose suit was not thrown away. A hand of that
// kind for each sub-case, counted draw by draw.
TEST_F(DescartesContados, CartaMayorDeLaBarajaCompleta) {
  const std::vector<FrecuenciaDescarte> registros = Registros(52, 0);
  const std::vector<Naipe> baraja = CartasDeLaBaraja();
  for (const auto& [texto, subcaso] : {std::pair<std::string, int>{"K1 82 43 94 Q4", 1},
                                       std::pair<std::string, int>{"21 71 52 63 94", 2}}) {
    SCOPED_TRACE(texto);
    const std::array<int, 5> mano = ManoDeTexto(baraja, texto);
    DaMano(baraja, mano);
    ASSERT_EQ(MejorJugada[kJugador], JugCartaMayor);
    ASSERT_EQ(Jugadas[kJugador][JugCartaMayor][kItemSubcaso], subcaso);
    const FrecuenciaDescarte* registro = Registro(registros, JugCartaMayor, subcaso);
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(ResultadosDelRegistro(*registro), CuentaDescartes(baraja, mano, JugCartaMayor));
  }
}

INSTANTIATE_TEST_SUITE_P(Barajas, DescartesDeManos,
                         testing::Values(Baraja{52, 0}, Baraja{52, 2}, Baraja{44, 1},
                                         Baraja{32, 0}),
                         NombreBaraja);

}  // namespace
