// What the report tests share: the game lifecycle's test table (a fresh work
// folder, messages and help recorded) with a fixed date and time and the
// real sprite sheet, which the report's buttons come from; hand logs filled as the drivers fill
// them; a paper that notes every text printed on it; and the comparison with reviewed pictures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ayuda.h"
#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Superficie.h"
#include "reports/EstadoInforme.h"
#include "reports/Hoja.h"
#include "reports/Marcador.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Mesa.h"
#include "tests/PartidaPrueba.h"

namespace prueba {

// A text printed on the paper.
struct Escrito {
  int x = 0;
  int y = 0;
  std::string texto;
  bool negrita = false;
  plataforma::Color color = 0;
};

// A paper without a window that keeps every text printed on it.
class HojaAnotada : public HojaSuelta {
 public:
  void EscribeEnPapel(int x, int y, std::string_view texto, bool negrita,
                      plataforma::Color color) override {
    escritos.push_back({x, y, std::string(texto), negrita, color});
    HojaSuelta::EscribeEnPapel(x, y, texto, negrita, color);
  }
  // The texts printed at y, left to right.
  std::vector<Escrito> EnLinea(int y) const {
    std::vector<Escrito> linea;
    for (const Escrito& e : escritos) {
      if (e.y == y) linea.push_back(e);
    }
    std::sort(linea.begin(), linea.end(),
              [](const Escrito& a, const Escrito& b) { return a.x < b.x; });
    return linea;
  }
  // The first text equal to `texto`, or null.
  const Escrito* Busca(const std::string& texto) const {
    for (const Escrito& e : escritos) {
      if (e.texto == texto) return &e;
    }
    return nullptr;
  }
  std::vector<Escrito> escritos;
};

class InformePrueba : public PartidaPrueba {
 protected:
  void SetUp() override {
    PartidaPrueba::SetUp();
    ReiniciaEstadoInforme();
    PonVentanaHistorico({});
    mesa().Pic_BmpVario.cargaRecurso("BmpVario");
    plataforma::PonAhoraDePrueba([] { return plataforma::FechaHora{2026, 12, 4, 9, 5, 3}; });
    PasoSentido = 1;
    PartidaEnCurso = true;
  }

  void TearDown() override {
    PonVentanaHistorico({});
    plataforma::PonAhoraDePrueba({});
    PartidaPrueba::TearDown();
  }

  // The game at hand `numero` (the one under way while in progress).
  static void Juego(int codigo, int numero, bool enCurso = true) {
    CodigoJuego = codigo;
    NumeroMano = numero;
    PartidaEnCurso = enCurso;
    RegistroManos.assign(2001, RegistroMano{});
  }

  // A hand record as the drivers write it: the texts per seat 1..4, blank
  // filled to the widths of the saved game.
  static RegistroMano& Mano(int k, const std::string& nombre, int importe = 0) {
    RegistroMano& r = RegistroManos.at(static_cast<std::size_t>(k));
    r.Nombre = nombre;
    r.Importe = importe;
    for (int p = 1; p <= 4; ++p) {
      r.Texto1[p] = std::string(17, ' ');
      r.Texto2[p] = std::string(15, ' ');
    }
    return r;
  }
  static void Textos(RegistroMano& r, int p, const std::string& t1, const std::string& t2 = "") {
    r.Texto1[p] = plataforma::AjustaIzquierda(t1, 17);
    r.Texto2[p] = plataforma::AjustaIzquierda(t2, 15);
  }

  // Opens the report from the main bar, as the user does; `tras` runs once
  // the opening's feed has brought the page up, and may close the report
  // itself. The report is closed afterwards in any case, so that a test
  // fails instead of hanging. False when the page never came up.
  static bool AbreMarcador(const std::function<void(Marcador&)>& tras = {}) {
    bool subida = false;
    int vueltas = 0;
    // The poll runs again and again from the loop until the page is up; once
    // this call has returned, a poll still pending does nothing.
    auto espera = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> propia = espera;
    *espera = [&subida, &vueltas, tras, propia] {
      const auto sigue = propia.lock();
      if (!sigue) return;
      Marcador* m = MarcadorAbierto();
      if (m && m->Pic_Papel.y() == 0 && !Animando) {
        subida = true;
        if (tras) tras(*m);
        if (MarcadorAbierto() == m && !m->Cerrada()) m->Pic_BotSalir_MouseDown();
        return;
      }
      if (++vueltas > 20000) {
        if (m) m->Pic_BotSalir_MouseDown();
        return;
      }
      plataforma::Programa(1, *sigue);
    };
    plataforma::Programa(0, *espera);
    AbreDesdeLaBotonera();
    return subida;
  }

  // The main bar's button 5, pressed.
  static void AbreDesdeLaBotonera() {
    ConectaMarcador();
    ActivaBoton(kBotonMarcador);
    Pic_Boton_MouseDown(kBotonMarcador);
    EXPECT_EQ(MarcadorAbierto(), nullptr);
    EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroDefecto);
  }
};

// ---------------------------------------------------------------- reviewed pictures
// Compares a picture with tests/imagenes/<nombre>.png: it passes when at most
// 0.05 % of its pixels differ by more than 64 in a channel. A failure writes
// the actual picture and one of the differences (red where they differ) to
// the temporary folder. With NAIPERAS_NUEVAS_IMAGENES set, the picture is
// written as the new reference (to be looked at before it is kept).
inline testing::AssertionResult ComoLaImagen(const plataforma::Superficie& actual,
                                             const std::string& nombre) {
  const std::filesystem::path modelo =
      std::filesystem::path(NAIPERAS_CARPETA_FUENTES) / "tests" / "imagenes" / (nombre + ".png");
  if (std::getenv("NAIPERAS_NUEVAS_IMAGENES") != nullptr) {
    std::filesystem::create_directories(modelo.parent_path());
    actual.guarda(modelo.string());
    return testing::AssertionSuccess();
  }
  plataforma::Superficie esperada;
  std::string error;
  if (!esperada.cargaImagen(modelo.string(), error)) return testing::AssertionFailure() << error;
  if (esperada.ancho() != actual.ancho() || esperada.alto() != actual.alto()) {
    return testing::AssertionFailure() << "el tamaño no es el de " << modelo;
  }
  plataforma::Superficie diferencias(actual.ancho(), actual.alto(), plataforma::kBlanco);
  long distintos = 0;
  for (int y = 0; y < actual.alto(); ++y) {
    for (int x = 0; x < actual.ancho(); ++x) {
      const plataforma::Color a = actual.pixel(x, y);
      const plataforma::Color e = esperada.pixel(x, y);
      const bool distinto = std::abs(plataforma::Rojo(a) - plataforma::Rojo(e)) > 64 ||
                            std::abs(plataforma::Verde(a) - plataforma::Verde(e)) > 64 ||
                            std::abs(plataforma::Azul(a) - plataforma::Azul(e)) > 64;
      if (distinto) {
        ++distintos;
        diferencias.ponPixel(x, y, plataforma::RGB(255, 0, 0));
      }
    }
  }
  const long total = static_cast<long>(actual.ancho()) * actual.alto();
  if (distintos * 10000 <= total * 5) return testing::AssertionSuccess();
  const std::filesystem::path salida = std::filesystem::temp_directory_path() / "naiperas_imagenes";
  std::filesystem::create_directories(salida);
  actual.guarda((salida / (nombre + "_actual.png")).string());
  diferencias.guarda((salida / (nombre + "_diferencias.png")).string());
  return testing::AssertionFailure()
         << distintos << " píxeles distintos de " << modelo << "; véanse los de " << salida;
}

}  // namespace prueba
