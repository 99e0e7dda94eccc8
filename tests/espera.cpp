// Waits scaled by the game speed and the switching of the main-bar buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Reloj.h"
#include "platform/Ventana.h"
#include "state/Configuracion.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Mesa.h"

namespace {

TEST(Espera, FactorSegunLaVelocidad) {
  struct Caso {
    int velocidad;
    double factor;
  };
  // Below 50 the factor is squared once it exceeds 1.
  const Caso casos[] = {{0, 7.9998},  {10, 5.8322}, {25, 3.3749}, {40, 1.7279},
                        {49, 1.0611}, {50, 1.0},    {51, 0.9702}, {60, 0.7155},
                        {75, 0.3536}, {90, 0.0894}, {100, 0.0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE("velocidad " + std::to_string(c.velocidad));
    EXPECT_DOUBLE_EQ(FactorEspera(c.velocidad), c.factor);
  }
}

// A clock that reads the given values in turn, then keeps moving on; it
// remembers the last value read.
struct RelojGuionado {
  std::vector<std::uint32_t> lecturas;
  std::size_t siguiente = 0;
  std::uint32_t ultima = 0;
};

std::shared_ptr<RelojGuionado> PonReloj(std::vector<std::uint32_t> lecturas) {
  auto reloj = std::make_shared<RelojGuionado>();
  reloj->lecturas = std::move(lecturas);
  plataforma::PonRelojDePrueba([reloj] {
    reloj->ultima = reloj->siguiente < reloj->lecturas.size() ? reloj->lecturas[reloj->siguiente]
                                                              : reloj->ultima + 1000;
    ++reloj->siguiente;
    return reloj->ultima;
  });
  return reloj;
}

class EsperaConReloj : public testing::Test {
 protected:
  void SetUp() override {
    ReiniciaConfiguracion();
    InicioEspera = 0;
  }
  void TearDown() override {
    plataforma::PonRelojDePrueba({});
    ReiniciaConfiguracion();
  }
};

TEST_F(EsperaConReloj, TerminaEnCuantoElRelojPasaDelPlazo) {
  struct Caso {
    std::string nombre;
    int velocidad;
    int milisegundos;
    std::uint32_t inicio;
    std::uint32_t fin;  // first elapsed count later than the scaled delay
  };
  const Caso casos[] = {
      {"normal", 50, 1000, 5000, 1001},
      {"rápida, plazo fraccionario", 75, 1000, 5000, 354},  // 353.6 ms
      {"lentísima", 0, 100, 5000, 800},                     // 799.98 ms
      {"instantánea: el siguiente tic", 100, 1000, 5000, 1},
      {"a través de la vuelta del reloj", 50, 1000, 0xFFFFFF00u, 1001},
      {"al pasar 2^31", 50, 1000, 0x7FFFFF00u, 1001},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VelocidadJuego = c.velocidad;
    // The start, a reading just short of the end, the end and one past it.
    const std::uint32_t antes = c.fin >= 2 ? c.fin - 2 : 0;
    auto reloj = PonReloj(
        {c.inicio, c.inicio + antes, c.inicio + c.fin - 1, c.inicio + c.fin, c.inicio + c.fin + 1});
    Espera(c.milisegundos);
    EXPECT_EQ(reloj->ultima, static_cast<std::uint32_t>(c.inicio + c.fin));
    EXPECT_EQ(InicioEspera, 0u);
  }
}

TEST_F(EsperaConReloj, ContandoDesdeUnInicioMarcadoAntes) {
  // A frame stamped the start before a slow drawing: the wait ends at the
  // stamped time plus the delay, at once when that has passed already.
  InicioEspera = 10000;
  auto reloj = PonReloj({10400, 10401});
  Espera(300);
  EXPECT_EQ(reloj->siguiente, 1u);
  EXPECT_EQ(InicioEspera, 0u);

  InicioEspera = 10000;
  reloj = PonReloj({10100, 10299, 10300, 10301, 10302});
  Espera(300);
  EXPECT_EQ(reloj->ultima, 10301u);
}

// ---------------------------------------------------------------- the table

class EsperaEnMesa : public testing::Test {
 protected:
  void SetUp() override {
    CreaMesa();
    mesa().ventana.redimensiona(100, 80);
    mesa().superficie().rellena(plataforma::kNegro);
  }
};

TEST_F(EsperaEnMesa, BotonesEncendidosYApagadosPorSuPuntero) {
  // The report button, given something to show.
  PonAccionBoton(5, [] {});
  plataforma::Control& boton = mesa().Pic_Boton[5];
  DesactivaBoton(5);
  EXPECT_EQ(boton.puntero(), plataforma::kPunteroProhibido);
  ActivaBoton(5);
  EXPECT_EQ(boton.puntero(), plataforma::kPunteroPropio);
  EXPECT_EQ(boton.nombreCursor(), "ManoIndice");
  DesactivaBoton(5);
  EXPECT_EQ(boton.puntero(), plataforma::kPunteroProhibido);
  // Only the button asked for changes.
  ActivaBoton(6);
  EXPECT_EQ(boton.puntero(), plataforma::kPunteroProhibido);
  ReiniciaBotonera();
}

}  // namespace
