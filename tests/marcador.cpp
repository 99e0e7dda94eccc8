// The report window: its opening on the last page with the paper feed, the
// paging strip with its pointers, sounds and presses, help, the history
// button, a page turned during a feed, and closes at any moment of a feed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Ventana.h"
#include "reports/EstadoInforme.h"
#include "reports/Hoja.h"
#include "reports/Marcador.h"
#include "reports/Paginas.h"
#include "shell/FicherosConfiguracion.h"
#include "state/CeldasHoja.h"
#include "state/Estado.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Mesa.h"
#include "tests/InformePrueba.h"

namespace {

using plataforma::Ventana;

constexpr int kPasosSubida = 191;

class VentanaMarcador : public prueba::InformePrueba {
 protected:
  void SetUp() override {
    InformePrueba::SetUp();
    Sonido = true;
    // The clock of the test table, which also lets a test act at a given
    // step of a feed: each step reads it before moving the paper.
    plataforma::PonRelojDePrueba([this] {
      ++*reloj;
      ++lecturas;
      if (Marcador* m = MarcadorAbierto()) alturas.push_back(m->Pic_Papel.y());
      if (!pasos.empty()) VigilaPaso();
      return *reloj;
    });
  }

  // Runs `accion` inside step `paso` (0..190) of the next feed that gets
  // there; steps of feeds one inside another count within each feed.
  void EnElPaso(int paso, std::function<void()> accion) {
    pasos.push_back({paso, std::move(accion)});
  }

  void VigilaPaso() {
    Marcador* m = MarcadorAbierto();
    if (!m) return;
    // Read before step p moves the paper, which then stands where step p - 1
    // left it (at the slot for step 0).
    const int p = pasos.front().first;
    if (m->Pic_Papel.y() != kAltoPapel - 2 * std::max(0, p - 1)) return;
    auto accion = std::move(pasos.front().second);
    pasos.pop_front();
    plataforma::Programa(0, std::move(accion));
  }

  void Abre(const std::function<void(Marcador&)>& tras = {}) { subida = AbreMarcador(tras); }

  // A press or a move of the mouse on strip button b.
  static void Tira(Marcador& m, int b, Ventana::TipoRaton tipo = Ventana::TipoRaton::Pulsar) {
    const int x = m.Pic_BotAdeAtr.x() + 1 + 29 * (b - 1) + 12;
    const int y = m.Pic_BotAdeAtr.y() + 12;
    m.ventana.simulaRaton(tipo, x, y);
    if (tipo == Ventana::TipoRaton::Pulsar) m.ventana.simulaRaton(Ventana::TipoRaton::Soltar, x, y);
  }
  static void Pulsa(Marcador& m, plataforma::Control& boton) {
    const int x = boton.x() + 25;
    const int y = boton.y() + 25;
    m.ventana.simulaRaton(Ventana::TipoRaton::Pulsar, x, y);
    m.ventana.simulaRaton(Ventana::TipoRaton::Soltar, x, y);
  }
  // A press whose release comes while the press is still at work (the new
  // page rising, the history open), as a real mouse's does.
  static void PulsaYSueltaDespues(Marcador& m, int x, int y) {
    plataforma::Programa(0,
                         [&m, x, y] { m.ventana.simulaRaton(Ventana::TipoRaton::Soltar, x, y); });
    m.ventana.simulaRaton(Ventana::TipoRaton::Pulsar, x, y);
  }
  // The sounds played from now on.
  std::vector<std::pair<int, bool>> SonidosDesde(std::size_t desde) const {
    return {sonidos->tocados.begin() + static_cast<long>(desde), sonidos->tocados.end()};
  }

  // A game of `manos` complete hands, each noted with its number, in progress.
  void JuegoDeManos(int codigo, int manos) {
    Juego(codigo, manos + 1);
    for (int k = 1; k <= manos; ++k) Textos(Mano(k, "Ana", k), 1, std::to_string(k));
  }

  bool subida = false;
  long lecturas = 0;
  std::vector<int> alturas;  // where the paper stood at each reading of the clock
  std::deque<std::pair<int, std::function<void()>>> pasos;
};

constexpr std::pair<int, bool> kPulsarAsincrono{SonidoPulsar, true};
constexpr std::pair<int, bool> kPulsarSincrono{SonidoPulsar, false};
constexpr std::pair<int, bool> kBotonSincrono{SonidoBoton, false};

// ---------------------------------------------------------------- opening

TEST_F(VentanaMarcador, SeAbreCentradaEnLaUltimaPaginaConElPapelSubiendo) {
  JuegoDeManos(kJuegoPoker, 24);
  Abre([](Marcador& m) {
    EXPECT_EQ(m.ventana.ancho(), 776);
    EXPECT_EQ(m.ventana.alto(), 461);
    EXPECT_EQ(PrimeraMano, 21);
    EXPECT_EQ(m.Pic_Informe.x(), 17);
    EXPECT_EQ(m.Pic_Papel.x(), 5);
    EXPECT_EQ(m.Pic_BotAdeAtr.x(), 776 / 2 - 53);
    EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroDefecto);
  });
  EXPECT_TRUE(subida);
}

TEST_F(VentanaMarcador, LosBotonesDeLaTiraSegunLaPagina) {
  struct Caso {
    int numeroMano;
    bool usables[4];
  };
  const Caso casos[] = {
      {1, {false, false, false, false}},
      {25, {true, true, false, false}},
  };
  for (const Caso& c : casos) {
    JuegoDeManos(kJuegoTute, c.numeroMano - 1);
    Abre([this, &c](Marcador& m) {
      for (int b = 1; b <= 4; ++b) {
        std::string cursor;
        Tira(m, b, Ventana::TipoRaton::Mover);
        const int puntero = m.ventana.punteroEn(m.Pic_BotAdeAtr.x() + 29 * (b - 1) + 13,
                                                m.Pic_BotAdeAtr.y() + 12, &cursor);
        if (c.usables[b - 1]) {
          EXPECT_EQ(cursor, "ManoIndice") << c.numeroMano << " " << b;
        } else {
          EXPECT_EQ(puntero, plataforma::kPunteroProhibido) << c.numeroMano << " " << b;
        }
      }
      // A refused press does nothing at all.
      const std::size_t antes = sonidos->tocados.size();
      const int primera = PrimeraMano;
      for (int b = 1; b <= 4; ++b) {
        if (!c.usables[b - 1]) Tira(m, b);
      }
      EXPECT_EQ(PrimeraMano, primera);
      EXPECT_TRUE(SonidosDesde(antes).empty());
    });
  }
}

TEST_F(VentanaMarcador, UnaPaginaPasadaSuenaAlPulsarYCuandoEstaEnSuSitio) {
  JuegoDeManos(kJuegoBrisca, 24);
  Abre([this](Marcador& m) {
    const std::size_t antes = sonidos->tocados.size();
    Tira(m, 1);
    EXPECT_EQ(PrimeraMano, 1);
    EXPECT_EQ(SonidosDesde(antes),
              (std::vector<std::pair<int, bool>>{kPulsarAsincrono, kPulsarSincrono}));
    EXPECT_EQ(m.Pic_Papel.y(), 0);
    EXPECT_FALSE(Animando);
    // Next, then last.
    Tira(m, 3);
    EXPECT_EQ(PrimeraMano, 11);
    Tira(m, 4);
    EXPECT_EQ(PrimeraMano, 21);
  });
}

TEST_F(VentanaMarcador, DosPulsacionesDeRetrocederEnLaSegundaPaginaPasanUnaSola) {
  JuegoDeManos(kJuegoCinquillo, 15);
  Abre([this](Marcador& m) {
    ASSERT_EQ(PrimeraMano, 11);
    const std::size_t antes = sonidos->tocados.size();
    Tira(m, 2);
    Tira(m, 2);
    EXPECT_EQ(PrimeraMano, 1);
    EXPECT_EQ(SonidosDesde(antes).size(), 2u);
  });
}

TEST_F(VentanaMarcador, LaAyudaAbreElTemaDelJuegoTambienConF1) {
  const std::pair<int, int> casos[] = {{kJuegoPoker, 2177},       {kJuegoBlackJack, 2178},
                                       {kJuegoTute, 2179},        {kJuegoBrisca, 2180},
                                       {kJuegoSieteYMedia, 2181}, {kJuegoCinquillo, 2182}};
  for (const auto& [codigo, tema] : casos) {
    temas.clear();
    JuegoDeManos(codigo, 3);
    Abre([this](Marcador& m) {
      const std::size_t antes = sonidos->tocados.size();
      Pulsa(m, m.Pic_BotAyuda);
      EXPECT_EQ(SonidosDesde(antes), (std::vector<std::pair<int, bool>>{kBotonSincrono}));
      m.ventana.simulaTeclaEspecial(plataforma::kTeclaF1);
    });
    EXPECT_EQ(temas, (std::vector<int>{tema, tema})) << codigo;
  }
}

// ---------------------------------------------------------------- the history button

TEST_F(VentanaMarcador, SinVentanaDeHistoricoSuBotonEstaApagado) {
  JuegoDeManos(kJuegoTute, 3);
  Abre([this](Marcador& m) {
    EXPECT_EQ(m.Pic_BotHistorico.puntero(), plataforma::kPunteroProhibido);
    const std::size_t antes = sonidos->tocados.size();
    Pulsa(m, m.Pic_BotHistorico);
    EXPECT_TRUE(SonidosDesde(antes).empty());
    EXPECT_FALSE(SinAnimacion);
  });
}

TEST_F(VentanaMarcador, TrasElHistoricoLaMismaPaginaSinOtraSubida) {
  JuegoDeManos(kJuegoTute, 24);
  int visitas = 0;
  PonVentanaHistorico([&visitas] {
    ++visitas;
    EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroRelojArena);
  });
  Abre([this](Marcador& m) {
    EXPECT_EQ(m.Pic_BotHistorico.nombreCursor(), "ManoIndice");
    Tira(m, 1);
    const std::size_t antes = sonidos->tocados.size();
    const long lecturasAntes = lecturas;
    Pulsa(m, m.Pic_BotHistorico);
    EXPECT_EQ(SonidosDesde(antes), (std::vector<std::pair<int, bool>>{kBotonSincrono}));
    // Coming back to the report, now and after switching windows, brings no feed.
    m.Form_Activate();
    {
      Ventana otra(200, 100, {"Otra", true, false});
      otra.muestra();
      plataforma::ProcesaEventosPendientes();
    }
    m.ventana.muestra();
    plataforma::ProcesaEventosPendientes();
    m.Form_Activate();
    EXPECT_EQ(lecturas, lecturasAntes);
    EXPECT_EQ(PrimeraMano, 1);
    EXPECT_EQ(m.Pic_Papel.y(), 0);
    EXPECT_TRUE(SinAnimacion);
  });
  EXPECT_EQ(visitas, 1);
}

// Coming back to the report from its help (no browser: the program's own
// message, in its window) or from another window brings the page up again.
TEST_F(VentanaMarcador, AlVolverDeLaAyudaODeOtraVentanaElPapelSubeOtraVez) {
  plataforma::PonAyudaDePrueba({});
  plataforma::PonNavegadorDePrueba([](const std::string&) { return false; });
  DesviaMensajes({});
  bool avisada = false;  // the message about the help was shown
  struct Caso {
    const char* nombre;
    std::function<void(Marcador&)> sale;  // leaves the report and comes back
  };
  const Caso casos[] = {
      {"la ayuda",
       [&avisada](Marcador& m) {
         plataforma::Programa(20, [&avisada] {
           if (Ventana* v = VentanaMensajeAbierta()) {
             avisada = true;
             v->simulaTecla(13);
           }
         });
         Pulsa(m, m.Pic_BotAyuda);
         EXPECT_TRUE(avisada);
         // Without a window manager nothing hands the report the focus back
         // once the message has gone: the test does, as a desktop does.
         m.ventana.muestra();
       }},
      {"otra ventana",
       [](Marcador& m) {
         {
           Ventana otra(200, 100, {"Otra", true, false});
           otra.muestra();
           plataforma::ProcesaEventosPendientes();
         }
         m.ventana.muestra();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    JuegoDeManos(kJuegoTute, 14);
    Abre([&](Marcador& m) {
      EXPECT_EQ(PrimeraMano, 11);
      alturas.clear();
      c.sale(m);
      // The paper went back to the printer's slot and rose step by step.
      const auto subeDesdeLaRanura = [this] {
        const auto enRanura = std::find(alturas.begin(), alturas.end(), kAltoPapel);
        return alturas.end() - enRanura >= kPasosSubida;
      };
      // The activation comes from the loop once the other window has gone;
      // the feed it starts runs whole before the loop asks again.
      auto plazo = std::make_shared<bool>(false);
      plataforma::Programa(3000, [plazo] { *plazo = true; });
      plataforma::EsperaEventos([&] { return !*plazo && !subeDesdeLaRanura(); });
      EXPECT_EQ(VentanaMensajeAbierta(), nullptr);
      EXPECT_TRUE(subeDesdeLaRanura());
      EXPECT_EQ(m.Pic_Papel.y(), 0);
      EXPECT_FALSE(Animando);
      EXPECT_FALSE(SinAnimacion);
      EXPECT_EQ(PrimeraMano, 11);
    });
    EXPECT_TRUE(subida);
  }
  plataforma::PonNavegadorDePrueba({});
}

// ---------------------------------------------------------------- a page turned during a feed

TEST_F(VentanaMarcador, UnaPaginaPasadaDuranteUnaSubidaQuedaEncimaYSuenaAntes) {
  JuegoDeManos(kJuegoTute, 34);
  Abre([this](Marcador& m) {
    const std::size_t antes = sonidos->tocados.size();
    // Back to the first page; during its feed, forward to the last one.
    EnElPaso(60, [&m] { Tira(m, 4); });
    Tira(m, 1);
    EXPECT_EQ(PrimeraMano, 31);
    EXPECT_FALSE(Animando);
    EXPECT_EQ(m.Pic_Papel.y(), 0);
    EXPECT_EQ(SonidosDesde(antes),
              (std::vector<std::pair<int, bool>>{kPulsarAsincrono, kPulsarAsincrono,
                                                 kPulsarSincrono, kPulsarSincrono}));
    // Both faces restored: the strip is as on the sprite sheet.
    for (int x = 0; x < m.Pic_BotAdeAtr.ancho(); ++x) {
      const celdas::Celda tira = celdas::kTiraPaginas;
      ASSERT_EQ(m.Pic_BotAdeAtr.superficie().pixel(x, 12),
                mesa().Pic_BmpVario.pixel(tira.x + x, tira.y + 12))
          << x;
    }
  });
}

// ---------------------------------------------------------------- closes during a feed

TEST_F(VentanaMarcador, CerrarEnCualquierPasoDeUnaSubidaLaDetieneSinTocarLaVentana) {
  enum class Anidada { No, PaginaPasada, Historico, Reactivada };
  struct Caso {
    bool peticion;  // the window manager's close, not the exit button
    Anidada anidada;
    int paso;
  };
  std::vector<Caso> casos;
  for (bool peticion : {false, true}) {
    for (Anidada anidada :
         {Anidada::No, Anidada::PaginaPasada, Anidada::Historico, Anidada::Reactivada}) {
      for (int paso : {0, 95, kPasosSubida - 1}) casos.push_back({peticion, anidada, paso});
    }
  }
  for (const Caso& c : casos) {
    const std::string nombre = std::to_string(c.peticion) + "/" +
                               std::to_string(static_cast<int>(c.anidada)) + "/" +
                               std::to_string(c.paso);
    JuegoDeManos(kJuegoSieteYMedia, 24);
    long lecturasAlCerrar = -1;
    std::size_t sonidosAlCerrar = 0;
    bool cerrada = false;
    const auto cierra = [&, c] {
      Marcador* m = MarcadorAbierto();
      ASSERT_NE(m, nullptr);
      if (c.peticion) {
        m->ventana.simulaPeticionCierre();
      } else {
        Pulsa(*m, m->Pic_BotSalir);
      }
      cerrada = true;
      lecturasAlCerrar = lecturas;
      sonidosAlCerrar = sonidos->tocados.size();
    };
    // The history stands in for a modal window: its own loop takes the
    // pending input (the press's release) before the report is closed.
    PonVentanaHistorico([&, c] {
      if (c.anidada != Anidada::Historico) return;
      plataforma::ProcesaEventosPendientes();
      cierra();
    });
    pasos.clear();
    switch (c.anidada) {
      case Anidada::No:
        EnElPaso(c.paso, cierra);
        break;
      case Anidada::PaginaPasada:
        // The opening's feed is interrupted at step 40 by a page turn, whose
        // own feed is closed at the step.
        EnElPaso(40, [&, c] {
          EnElPaso(c.paso, cierra);
          Marcador* m = MarcadorAbierto();
          ASSERT_NE(m, nullptr);
          PulsaYSueltaDespues(*m, m->Pic_BotAdeAtr.x() + 12, m->Pic_BotAdeAtr.y() + 12);
        });
        break;
      case Anidada::Reactivada:
        // At step 40 the report becomes the active window again, as when
        // its help's message has gone; the feed that brings the page up
        // anew is closed at the step.
        EnElPaso(40, [&, c] {
          EnElPaso(c.paso, cierra);
          Marcador* m = MarcadorAbierto();
          ASSERT_NE(m, nullptr);
          m->Form_Activate();
        });
        break;
      case Anidada::Historico:
        // At the step, a visit to the history, which ends with the report closed.
        EnElPaso(c.paso, [] {
          Marcador* m = MarcadorAbierto();
          ASSERT_NE(m, nullptr);
          PulsaYSueltaDespues(*m, m->Pic_BotHistorico.x() + 25, m->Pic_BotHistorico.y() + 25);
        });
        break;
    }
    // A report left open is closed, so that the test fails instead of
    // hanging; the guard is dropped with this case.
    auto caso = std::make_shared<int>(0);
    plataforma::Programa(10000, [vigente = std::weak_ptr<int>(caso)] {
      if (vigente.expired()) return;
      if (Marcador* m = MarcadorAbierto()) m->Pic_BotSalir_MouseDown();
    });
    AbreDesdeLaBotonera();
    EXPECT_TRUE(cerrada) << nombre;
    // Nothing after the close: no feed step read the clock, no press ended
    // with its sound.
    EXPECT_EQ(lecturas, lecturasAlCerrar) << nombre;
    EXPECT_EQ(sonidos->tocados.size(), sonidosAlCerrar) << nombre;
    EXPECT_EQ(sonidos->tocados.back(), kBotonSincrono) << nombre;
    EXPECT_FALSE(Animando) << nombre;
  }
  // And the report opens again as usual.
  PonVentanaHistorico({});
  Abre();
  EXPECT_TRUE(subida);
}

// ---------------------------------------------------------------- a damaged saved game

TEST_F(VentanaMarcador, UnaPartidaGuardadaCortadaSeVeHastaDondeLlega) {
  // A Brisca game of 12 complete hands, saved; then its file loses the last
  // five hand lines and the end of the seventh.
  FicheroJuego(kJuegoBrisca, [this] {
    Juego(kJuegoBrisca, 13);
    PartidaEnCurso = true;
    for (int k = 1; k <= 12; ++k) Textos(Mano(k, "Jugador1"), 1, std::to_string(k));
  });
  const std::string completo = Lee("NPX5831.INI");
  const std::size_t cabecera = 129 + 64 + 32;
  const std::string cortado = completo.substr(0, cabecera + 6 * 174 + 1 + 165);
  Escribe("NPX5831.INI", cortado);
  CodigoJuego = kJuegoBrisca;
  LeeConfiguracionJuego();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].texto, "IDCS ERROR 62");
  // The resumed game starts its thirteenth hand.
  ASSERT_TRUE(PartidaEnCurso);
  ASSERT_EQ(NumeroMano, 12);
  NumeroMano = 13;

  // What the pages hold, printed without a window.
  const auto pagina = [](int primera) {
    auto hoja = std::make_unique<prueba::HojaAnotada>();
    PreparaPaginas();
    PrimeraMano = primera;
    ImprimePagina(*hoja);
    return hoja;
  };
  const auto soloNumero = [](const prueba::HojaAnotada& hoja, int fila) {
    const std::vector<prueba::Escrito> linea = hoja.EnLinea(41 + 29 * fila + 19);
    return linea.size() == 1 && linea[0].x == 31;
  };
  const auto primera = pagina(1);
  const auto segunda = pagina(11);
  for (int fila = 0; fila < 7; ++fila) EXPECT_FALSE(soloNumero(*primera, fila)) << fila;
  for (int fila = 7; fila < 10; ++fila) EXPECT_TRUE(soloNumero(*primera, fila)) << fila;
  for (int fila = 0; fila < 2; ++fila) EXPECT_TRUE(soloNumero(*segunda, fila)) << fila;
  EXPECT_NE(segunda->Busca("Página: 2 de 2"), nullptr);

  // The window shows those very pages, and writes no file.
  Abre([&](Marcador& m) {
    EXPECT_EQ(m.Papel().pixeles(), segunda->Papel().pixeles());
    Tira(m, 1);
    EXPECT_EQ(m.Papel().pixeles(), primera->Papel().pixeles());
  });
  EXPECT_TRUE(subida);
  EXPECT_EQ(Lee("NPX5831.INI"), cortado);
  EXPECT_EQ(avisos.size(), 1u);
}

}  // namespace
