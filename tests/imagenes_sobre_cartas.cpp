// The pictures drawn on the table's green that the table lays over whatever
// lies there (the seat markers, the sad face, the won-tricks pile upright and
// lying), with the real generated pictures and masks: over a card they bring
// nothing of the green they were drawn on, and on bare cloth they look as
// their cells do.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "MesaPrueba.h"
#include "platform/Reloj.h"
#include "state/CeldasHoja.h"
#include "state/EstadoBazas.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Nombres.h"
#include "table/PiezasMesa.h"

namespace {

using plataforma::Color;
using plataforma::Superficie;
using prueba::Tapete;

// A shade of green: the green channel above both others by more than what
// rounding leaves in a grey.
bool TonoVerde(Color c) {
  constexpr int kMargen = 8;
  return plataforma::Verde(c) > plataforma::Rojo(c) + kMargen &&
         plataforma::Verde(c) > plataforma::Azul(c) + kMargen;
}

class ImagenesSobreCartas : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    Mesa& m = mesa();
    ASSERT_TRUE(m.Pic_BmpVario.cargaRecurso("BmpVario"));
    ASSERT_TRUE(m.Pic_Mascaras.cargaRecurso("Mascaras"));
    ASSERT_TRUE(m.Pic_CarPerfi[1].cargaRecurso("CarPerfi"));
    GiraImagen(m.Pic_CarPerfi, false);
    CodigoJuego = kJuegoTute;
  }

  struct Vista {
    Superficie tapete;  // the table while the picture lies on it
    Caja caja;          // the box the picture takes on the table
  };

  // The table with the picture of `sitio` and `n` laid by `pon`, over a
  // white card round `bajo` when it is given; the markers are seen while
  // they blink, at the first reading of the clock they are shown.
  std::optional<Vista> Mira(Sitio sitio, int n, const std::function<void()>& pon,
                            std::optional<Caja> bajo) {
    BorraMesa();
    if (bajo) {
      const Caja carta{bajo->x - 4, bajo->y - 4, bajo->ancho + 8, bajo->alto + 8};
      PonPieza({Sitio::Cartas, 1}, carta, {}, [carta](Superficie& s, int ox, int oy) {
        s.caja(carta.x - ox, carta.y - oy, carta.x + carta.ancho - ox, carta.y + carta.alto - oy,
               plataforma::kBlanco);
      });
    }
    auto vista = std::make_shared<std::optional<Vista>>();
    const auto toma = [vista, sitio, n] {
      if (*vista) return;
      for (const Pieza& p : PiezasEnLaMesa()) {
        if (p.clave.sitio == sitio && p.clave.n == n) *vista = Vista{Tapete(), p.caja};
      }
    };
    plataforma::PonRelojDePrueba([r = reloj, toma] {
      toma();
      return ++*r;
    });
    pon();
    toma();
    return *vista;
  }
};

TEST_F(ImagenesSobreCartas, NoTraenVerdeSobreUnaCartaYSobreElTapeteSonSuCelda) {
  const Mesa& m = mesa();
  struct Caso {
    std::string nombre;
    Sitio sitio;
    int n;
    std::function<void()> pon;
    const Superficie* imagen;
    celdas::Celda celda;
  };
  std::vector<Caso> casos;
  for (int p = 1; p <= 4; ++p) {
    casos.push_back({"marcador " + std::to_string(p), Sitio::Indicador, p,
                     [p] { ParpadeaIndicador(p); }, &m.Pic_BmpVario, celdas::kMarcadores.cara(p)});
  }
  casos.push_back({"cara triste", Sitio::Apuesta, 2, [] { DibujaCaraTriste(2); }, &m.Pic_BmpVario,
                   celdas::kCaraTriste});
  casos.push_back({"bazas derechas", Sitio::BazasGanadas, 1,
                   [] {
                     Orientacion[1] = 1;
                     Tantos[1][1] = 12;
                     MuestraTantos(1);
                   },
                   &m.Pic_CarPerfi[1], celdas::kBazas});
  casos.push_back({"bazas tumbadas", Sitio::BazasGanadas, 2,
                   [] {
                     Orientacion[2] = 2;
                     Tantos[2][1] = 12;
                     MuestraTantos(2);
                   },
                   &m.Pic_CarPerfi[2], celdas::kBazasTumbadas});

  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const celdas::Celda celda = c.celda;
    // On bare cloth: the cell as it is, pixel for pixel.
    const std::optional<Vista> tapete = Mira(c.sitio, c.n, c.pon, std::nullopt);
    ASSERT_TRUE(tapete);
    const Caja caja = tapete->caja;
    ASSERT_EQ(caja.ancho + 1, celda.ancho);
    ASSERT_EQ(caja.alto + 1, celda.alto);
    int distintos = 0;
    for (int y = 0; y < celda.alto; ++y) {
      for (int x = 0; x < celda.ancho; ++x) {
        distintos += tapete->tapete.pixel(caja.x + x, caja.y + y) !=
                     c.imagen->pixel(celda.x + x, celda.y + y);
      }
    }
    EXPECT_EQ(distintos, 0);

    // Where the green can reach into the picture: within two pixels of the
    // cell's pixels of the bare table green (its antialiased edge and its
    // shadow). Further in, a green shade is the picture's own colour.
    const auto borde = [&](int x, int y) {
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const int u = x + dx;
          const int v = y + dy;
          if (u < 0 || v < 0 || u >= celda.ancho || v >= celda.alto) continue;
          if (c.imagen->pixel(celda.x + u, celda.y + v) == kVerdeMesa) return true;
        }
      }
      return false;
    };
    // The edge drawn on the cloth takes its green: what must not come along.
    int verdesEnLaCelda = 0;
    for (int y = 0; y < celda.alto; ++y) {
      for (int x = 0; x < celda.ancho; ++x) {
        const Color p = c.imagen->pixel(celda.x + x, celda.y + y);
        verdesEnLaCelda += borde(x, y) && p != kVerdeMesa && TonoVerde(p);
      }
    }
    EXPECT_GT(verdesEnLaCelda, 20);

    // Over a white card: no shade of green anywhere on its edge.
    const std::optional<Vista> carta = Mira(c.sitio, c.n, c.pon, caja);
    ASSERT_TRUE(carta);
    int verdes = 0;
    std::string primero;
    for (int y = 0; y < celda.alto; ++y) {
      for (int x = 0; x < celda.ancho; ++x) {
        const Color p = carta->tapete.pixel(caja.x + x, caja.y + y);
        if (!borde(x, y) || !TonoVerde(p)) continue;
        if (verdes++ == 0) {
          primero = std::to_string(x) + "," + std::to_string(y) + ": " +
                    std::to_string(plataforma::Rojo(p)) + " " +
                    std::to_string(plataforma::Verde(p)) + " " +
                    std::to_string(plataforma::Azul(p));
        }
      }
    }
    EXPECT_EQ(verdes, 0) << "el primero en " << primero;
  }
}

}  // namespace
