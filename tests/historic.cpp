// The history window: the page of games with its corners, the rankings by
// player and by pair, the buttons with their sounds, closes at any moment and
// the pictures of its pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bucle.h"
#include "platform/Texto.h"
#include "reports/Historic.h"
#include "reports/Marcador.h"
#include "reports/Totales.h"
#include "state/Estado.h"
#include "table/Espera.h"
#include "table/Historico.h"
#include "table/Mesa.h"
#include "tests/InformePrueba.h"
#include "tests/LienzoPrueba.h"

namespace {

using plataforma::Ventana;

const plataforma::FechaHora kFecha{2026, 3, 7, 9, 5, 41};

// A record as the end of a game writes it, at `minuto` minutes past nine of
// 7 March 2026 (so that records order by it).
std::string Registro(int minuto, const std::vector<std::string>& ganadores,
                     const std::vector<int>& valores, const std::vector<std::string>& perdedores,
                     const std::vector<int>& valoresPerdedores, bool parejas = false) {
  plataforma::FechaHora fecha = kFecha;
  fecha.minuto = minuto;
  return FormaRegistroHistorico(fecha, ganadores, valores, perdedores, valoresPerdedores, parejas);
}

// A record whose first two winner slots are blank, values included.
std::string SoloTercerGanador() {
  std::string r = Registro(5, {"", "", "Rosa"}, {}, {"Luis"}, {-20});
  r.replace(49, 5, "   40");
  return r;
}

class VentanaHistorico : public prueba::InformePrueba {
 protected:
  void SetUp() override {
    InformePrueba::SetUp();
    CodigoJuego = kJuegoTute;
  }

  // The history file of the active game with these records (UTF-8), each
  // ended by CR LF.
  void Historial(const std::vector<std::string>& registros) {
    std::string bytes;
    for (const std::string& r : registros) bytes += plataforma::ACp1252(r) + "\r\n";
    Escribe(NombreFicheroHistorico(CodigoJuego), bytes);
  }
  // n games, the k-th won by "J" + k at minute k.
  void Partidas(int n) {
    std::vector<std::string> registros;
    for (int k = 1; k <= n; ++k) {
      registros.push_back(Registro(k, {"J" + std::to_string(k)}, {k}, {"Eva"}, {0}));
    }
    Historial(registros);
  }

  // Opens the window as the report's button does; `accion` runs once it
  // shows, and the window is closed afterwards in any case.
  static void Abre(const std::function<void(Historic&)>& accion) {
    bool hecho = false;
    plataforma::Programa(0, [&] {
      Historic* h = HistoricoAbierto();
      ASSERT_NE(h, nullptr);
      hecho = true;
      accion(*h);
      if (HistoricoAbierto() == h && !h->Cerrada()) h->Pic_BotSalir_MouseDown();
    });
    MuestraHistorico();
    EXPECT_TRUE(hecho);
    EXPECT_EQ(HistoricoAbierto(), nullptr);
  }

  static void Clic(Historic& h, int x, int y, Ventana::TipoRaton tipo = Ventana::TipoRaton::Pulsar,
                   int boton = plataforma::kBotonIzquierdo) {
    h.ventana.simulaRaton(tipo, kCarpetaX + x, kCarpetaY + y, boton);
    if (tipo == Ventana::TipoRaton::Pulsar) {
      h.ventana.simulaRaton(Ventana::TipoRaton::Soltar, kCarpetaX + x, kCarpetaY + y, boton);
    }
  }
  static void Pulsa(Historic& h, plataforma::Control& boton) {
    h.ventana.simulaRaton(Ventana::TipoRaton::Pulsar, boton.x() + 25, boton.y() + 25);
    h.ventana.simulaRaton(Ventana::TipoRaton::Soltar, boton.x() + 25, boton.y() + 25);
  }

  std::vector<std::pair<int, bool>> SonidosDesde(std::size_t desde) const {
    return {sonidos->tocados.begin() + static_cast<std::ptrdiff_t>(desde), sonidos->tocados.end()};
  }

  // The page of games, drawn without the window.
  static std::unique_ptr<prueba::LienzoAnotado> PaginaPartidas(
      const std::vector<RegistroHistorico>& datos, int primera = 0) {
    auto pagina = std::make_unique<prueba::LienzoAnotado>(kAnchoCarpeta, kAltoCarpeta);
    plataforma::Superficie anillas;
    anillas.cargaRecurso("Carpeta");
    ListaPartidas(*pagina, anillas, datos, primera);
    return pagina;
  }
};

const std::pair<int, bool> kPagina{SonidoPagina, false};
const std::pair<int, bool> kBoton{SonidoBoton, false};

// The corners, at the bottom of the page.
constexpr int kAdelanteX = kAnchoCarpeta - 10;
constexpr int kAtrasX = 10;
constexpr int kEsquinaY = kAltoCarpeta - 5;

// ---------------------------------------------------------------- the page of games

TEST_F(VentanaHistorico, LasPartidasMasNuevasPrimeroYLasEsquinasPasanDeOchoEnOcho) {
  struct Caso {
    int partidas;
    std::vector<int> primeras;  // the first line after each click: forward, forward, back, back
  };
  const Caso casos[] = {
      {0, {0, 0, 0, 0}}, {8, {0, 0, 0, 0}}, {9, {8, 8, 0, 0}}, {17, {8, 16, 8, 0}}};
  for (const Caso& c : casos) {
    Partidas(c.partidas);
    Abre([&](Historic& h) {
      ASSERT_EQ(static_cast<int>(h.Datos().size()), c.partidas);
      if (c.partidas > 0) {
        EXPECT_EQ(plataforma::Trim(h.Datos()[0].Ganadores[1]), "J" + std::to_string(c.partidas));
      }
      std::vector<int> primeras;
      std::size_t sonidosEsperados = 0;
      int antes = 0;
      const std::size_t desde = sonidos->tocados.size();
      for (int x : {kAdelanteX, kAdelanteX, kAtrasX, kAtrasX}) {
        Clic(h, x, kEsquinaY, Ventana::TipoRaton::Pulsar,
             x == kAtrasX ? plataforma::kBotonDerecho : plataforma::kBotonIzquierdo);
        primeras.push_back(h.Primera());
        if (h.Primera() != antes) ++sonidosEsperados;
        antes = h.Primera();
      }
      EXPECT_EQ(primeras, c.primeras) << c.partidas;
      EXPECT_EQ(SonidosDesde(desde),
                (std::vector<std::pair<int, bool>>(sonidosEsperados, kPagina)));
    });
  }
  // On the last page of 9 the oldest game stands alone.
  Partidas(9);
  const std::vector<RegistroHistorico> datos = [] {
    std::vector<RegistroHistorico> d = LeeHistorico(kJuegoTute);
    return std::vector<RegistroHistorico>(d.rbegin(), d.rend());
  }();
  const auto pagina = PaginaPartidas(datos, 8);
  EXPECT_EQ(pagina->Linea(21), "07-03-2026|J1|1");
  EXPECT_EQ(pagina->Linea(35), "09:01|Eva|0");
  EXPECT_TRUE(pagina->EnLinea(21 + 32).empty());
}

// A file whose records are out of time order (one put in by hand) is still
// listed newest first.
TEST_F(VentanaHistorico, RegistrosDesordenadosSeListanPorFechaYHora) {
  Historial({Registro(3, {"C"}, {1}, {"X"}, {0}), Registro(1, {"A"}, {1}, {"X"}, {0}),
             Registro(4, {"D"}, {1}, {"X"}, {0}), Registro(2, {"B"}, {1}, {"X"}, {0})});
  Abre([](Historic& h) {
    std::string orden;
    for (const RegistroHistorico& r : h.Datos()) orden += plataforma::Trim(r.Ganadores[1]);
    EXPECT_EQ(orden, "DCBA");
  });
}

TEST_F(VentanaHistorico, ClicsFueraDeUnaEsquinaUtilNoHacenNadaNiSuenan) {
  Partidas(20);
  Abre([&](Historic& h) {
    const std::size_t desde = sonidos->tocados.size();
    // Just outside the forward corner, the backward corner on the first page,
    // and the middle of the page.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{kAnchoCarpeta - 26, kEsquinaY},
                                                               {kAdelanteX, kAltoCarpeta - 17},
                                                               {kAtrasX, kEsquinaY},
                                                               {180, 150}}) {
      Clic(h, x, y);
      EXPECT_EQ(h.Primera(), 0) << x << "," << y;
    }
    EXPECT_TRUE(SonidosDesde(desde).empty());
    // The pointer shows the hand only over a corner that turns.
    Clic(h, kAtrasX, kEsquinaY, Ventana::TipoRaton::Mover);
    EXPECT_NE(h.Pic_Carpeta.nombreCursor(), "ManoIndice");
    Clic(h, kAdelanteX, kEsquinaY, Ventana::TipoRaton::Mover);
    EXPECT_EQ(h.Pic_Carpeta.nombreCursor(), "ManoIndice");
    Clic(h, 180, 150, Ventana::TipoRaton::Mover);
    EXPECT_EQ(h.Pic_Carpeta.puntero(), plataforma::kPunteroDefecto);
  });
}

TEST_F(VentanaHistorico, LineasDeCadaPartida) {
  struct Caso {
    const char* nombre;
    int codigo;
    std::string registro;
    std::string linea1;
    std::string linea2;
  };
  const Caso casos[] = {
      {"individual", kJuegoTute, Registro(5, {"Ana"}, {3}, {"Luis", "Eva"}, {1, 2}),
       "07-03-2026|Ana|3", "09:05|Luis, Eva|1/2"},
      {"parejas: solo los primeros valores", kJuegoBrisca,
       Registro(5, {"Ana", "Eva"}, {3, 7}, {"Luis", "Juan"}, {1, 4}, true), "07-03-2026|Ana, Eva|3",
       "09:05|Luis, Juan|1"},
      {"Black Jack", kJuegoBlackJack, Registro(5, {"Ana"}, {120}, {"Luis", "Eva"}, {-5, 0}),
       "07-03-2026|Ana|120", "09:05|Luis, Eva|Bancarrota"},
      {"solo el tercer ganador", kJuegoPoker, SoloTercerGanador(), "07-03-2026|Rosa|40",
       "09:05|Luis|-20"},
  };
  for (const Caso& c : casos) {
    CodigoJuego = c.codigo;
    Historial({c.registro});
    const auto pagina = PaginaPartidas(LeeHistorico(c.codigo));
    EXPECT_EQ(pagina->Linea(21), c.linea1) << c.nombre;
    EXPECT_EQ(pagina->Linea(35), c.linea2) << c.nombre;
    // Names centred on x 189, values on x 325; date at 22, time at 35.
    const std::vector<prueba::Texto> l1 = pagina->EnLinea(21);
    ASSERT_EQ(l1.size(), 3u) << c.nombre;
    EXPECT_EQ(l1[0].x, 22);
    EXPECT_NEAR(l1[1].x + l1[1].ancho / 2.0, 189, 1) << c.nombre;
    EXPECT_NEAR(l1[2].x + l1[2].ancho / 2.0, 325, 1) << c.nombre;
    EXPECT_EQ(pagina->EnLinea(35)[0].x, 35);
    EXPECT_TRUE(l1[1].cursiva && !l1[1].negrita);
    EXPECT_EQ(l1[1].color, plataforma::RGB(0, 0, 255));
  }
  // The header names the values by game.
  CodigoJuego = kJuegoPoker;
  EXPECT_EQ(PaginaPartidas({})->Linea(6),
            "Fecha / Hora            Ganadores / Perdedores               Ganancias");
  CodigoJuego = kJuegoCinquillo;
  EXPECT_EQ(PaginaPartidas({})->Linea(6),
            "Fecha / Hora            Ganadores / Perdedores                 Manos  ");
}

TEST_F(VentanaHistorico, SinFicheroSoloLaCabeceraYLosResumenesApagados) {
  Abre([&](Historic& h) {
    EXPECT_TRUE(h.Datos().empty());
    EXPECT_EQ(h.Pic_BotHisTt.puntero(), plataforma::kPunteroProhibido);
    EXPECT_EQ(h.Pic_BotSalir.nombreCursor(), "ManoIndice");
    const std::size_t desde = sonidos->tocados.size();
    Pulsa(h, h.Pic_BotHisTt);
    EXPECT_FALSE(h.VistaTotales());
    EXPECT_TRUE(h.Pic_BotHisTt.visible());
    EXPECT_TRUE(SonidosDesde(desde).empty());
  });
  EXPECT_FALSE(std::filesystem::exists(Ruta(NombreFicheroHistorico(kJuegoTute))));
}

// A file cut in the middle of a record and missing its last CR LF shows
// every game it can read, and is left as it was.
TEST_F(VentanaHistorico, UnFicheroDanadoMuestraLoQueSePuedeLeerSinTocarlo) {
  const std::string ana = plataforma::ACp1252(Registro(1, {"Ana"}, {2}, {"Eva"}, {1}));
  const std::string luis = plataforma::ACp1252(Registro(2, {"Luis"}, {2}, {"Eva"}, {1}));
  const std::string rosa = plataforma::ACp1252(Registro(3, {"Rosa"}, {2}, {"Eva"}, {1}));
  const std::string bytes = ana + "\r\n" + luis.substr(0, 90) + "\r\n" + rosa;
  Escribe(NombreFicheroHistorico(kJuegoTute), bytes);
  Abre([&](Historic& h) {
    ASSERT_EQ(h.Datos().size(), 2u);
    EXPECT_EQ(plataforma::Trim(h.Datos()[0].Ganadores[1]), "Rosa");
    EXPECT_EQ(plataforma::Trim(h.Datos()[1].Ganadores[1]), "Ana");
    Pulsa(h, h.Pic_BotHisTt);
    EXPECT_EQ(h.Totales().front().Nombre1, "Rosa");
  });
  EXPECT_EQ(Lee(NombreFicheroHistorico(kJuegoTute)), bytes);
}

// ---------------------------------------------------------------- the rankings

// The lines of a kind as "name:total" (pairs "a y b:total"), fillers left out.
std::vector<std::string> Clase(const std::vector<LineaTotal>& totales, int tipo) {
  std::vector<std::string> lineas;
  for (const LineaTotal& l : totales) {
    if (l.Tipo != tipo) continue;
    lineas.push_back(l.Nombre1 + (l.Nombre2.empty() ? "" : " y " + l.Nombre2) + ":" +
                     std::to_string(l.Total));
  }
  return lineas;
}

TEST_F(VentanaHistorico, RankingsPorJugadorYPorPareja) {
  using V = std::vector<std::string>;
  struct Caso {
    const char* nombre;
    int codigo;
    std::vector<std::string> registros;
    V tipo1, tipo2, tipo3, tipo4;
  };
  const std::vector<std::string> anchos(11, Registro(1, {"Ana"}, {99999}, {"Luis"}, {0}));
  const Caso casos[] = {
      {"valores negativos de Black Jack",
       kJuegoBlackJack,
       {Registro(1, {"Luis"}, {-5}, {"Eva"}, {0}), Registro(2, {"Luis"}, {-10}, {"Eva"}, {0}),
        Registro(3, {"Ana"}, {50}, {"Eva"}, {0}), Registro(4, {"Ana"}, {50}, {"Eva"}, {0})},
       {"Luis:2", "Ana:2"},
       {"Ana:100", "Luis:-15"},
       {},
       {}},
      {"A y B, luego B y A",
       kJuegoTute,
       {Registro(1, {"A", "B"}, {3}, {"C", "D"}, {1}, true),
        Registro(2, {"B", "A"}, {4}, {"C", "D"}, {2}, true)},
       {"B:2", "A:2"},
       {"B:4", "A:3"},
       {"B y A:2"},
       {"B y A:7"}},
      {"primer ganador en blanco",
       kJuegoPoker,
       {Registro(1, {"", "Eva"}, {0, 30}, {"Luis"}, {-30})},
       {"Eva:1", ":1"},
       {"Eva:30"},
       {},
       {}},
      {"valor cero",
       kJuegoCinquillo,
       {Registro(1, {"Ana"}, {0}, {"Luis"}, {2})},
       {"Ana:1"},
       {"Ana:0"},
       {},
       {}},
      {"nombres distintos solo en mayúsculas",
       kJuegoTute,
       {Registro(1, {"ana"}, {2}, {"Luis"}, {1}), Registro(2, {"Ana"}, {1}, {"Luis"}, {1})},
       {"ana:1", "Ana:1"},
       {"ana:2", "Ana:1"},
       {},
       {}},
      {"totales de más de seis cifras", kJuegoPoker, anchos, {"Ana:11"}, {"Ana:1099989"}, {}, {}},
  };
  for (const Caso& c : casos) {
    CodigoJuego = c.codigo;
    Historial(c.registros);
    const std::vector<LineaTotal> t = CalculaTotales(LeeHistorico(c.codigo));
    EXPECT_EQ(Clase(t, 1), c.tipo1) << c.nombre;
    EXPECT_EQ(Clase(t, 2), c.tipo2) << c.nombre;
    EXPECT_EQ(Clase(t, 3), c.tipo3) << c.nombre;
    EXPECT_EQ(Clase(t, 4), c.tipo4) << c.nombre;
    // Every kind starts a page.
    EXPECT_EQ(t.size() % kLineasPaginaHistorico, 0u) << c.nombre;
    for (std::size_t i = 1; i < t.size(); ++i) {
      if (t[i].Tipo != 0 && t[i].Tipo != t[i - 1].Tipo) {
        EXPECT_EQ(i % kLineasPaginaHistorico, 0u) << c.nombre;
      }
    }
  }
}

TEST_F(VentanaHistorico, NuevePersonasOcupanDosPaginasYLasCifrasSeLeen) {
  std::vector<std::string> registros;
  for (int k = 1; k <= 9; ++k)
    registros.push_back(Registro(k, {"P" + std::to_string(k)}, {k}, {"X"}, {0}));
  Historial(registros);
  const std::vector<LineaTotal> t = CalculaTotales(LeeHistorico(kJuegoTute));
  // Kind 1: 9 lines, two pages; kind 2 the same; no pair pages.
  ASSERT_EQ(t.size(), 32u);
  EXPECT_EQ(t[8].Tipo, 1);
  EXPECT_EQ(t[9].Tipo, 0);
  EXPECT_EQ(t[16].Tipo, 2);
  EXPECT_EQ(t[16].Nombre1, "P9");
  // Ties of kind 1 by the right-aligned names, highest first.
  EXPECT_EQ(t[0].Nombre1, "P9");
  EXPECT_EQ(t[8].Nombre1, "P1");

  // The second page of kind 1 holds one line; the first of kind 2 its title.
  prueba::LienzoAnotado pagina(kAnchoCarpeta, kAltoCarpeta);
  ListaTotales(pagina, t, 8);
  EXPECT_EQ(pagina.Linea(15), "Partidas ganadas por jugador");
  EXPECT_EQ(pagina.Linea(68), "P1|1");
  EXPECT_TRUE(pagina.EnLinea(93).empty());
  pagina.Borra();
  ListaTotales(pagina, t, 16);
  EXPECT_EQ(pagina.Linea(15), "Manos ganadas por jugador");
  EXPECT_EQ(pagina.Linea(46), "                  Jugador                    Manos  ");
  const std::vector<prueba::Texto> l = pagina.EnLinea(68);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].x, 110);
  EXPECT_EQ(l[1].x + l[1].ancho, 255);
}

TEST_F(VentanaHistorico, ElBotonDeResumenesMuestraLosRankingsYSeVa) {
  CodigoJuego = kJuegoBrisca;
  std::vector<std::string> registros;
  for (int k = 1; k <= 9; ++k) {
    registros.push_back(Registro(k, {"P" + std::to_string(k), "Q"}, {1}, {"X", "Y"}, {0}, true));
  }
  Historial(registros);
  Abre([&](Historic& h) {
    EXPECT_EQ(h.TemaAyuda(), 0);
    Clic(h, kAdelanteX, kEsquinaY);
    EXPECT_EQ(h.Primera(), 8);
    const std::size_t desde = sonidos->tocados.size();
    Pulsa(h, h.Pic_BotHisTt);
    EXPECT_EQ(SonidosDesde(desde), (std::vector<std::pair<int, bool>>{kBoton}));
    EXPECT_TRUE(h.VistaTotales());
    EXPECT_EQ(h.Primera(), 0);
    EXPECT_FALSE(h.Pic_BotHisTt.visible());
    EXPECT_EQ(h.TemaAyuda(), 2187);
    h.ventana.simulaTeclaEspecial(plataforma::kTeclaF1);
    EXPECT_EQ(temas, std::vector<int>{2187});
    // Ten players and nine pairs: two pages a kind, which the corners walk.
    std::vector<int> tipos;
    for (int i = 0; i < 8; ++i) {
      tipos.push_back(h.Totales()[static_cast<std::size_t>(h.Primera())].Tipo);
      Clic(h, kAdelanteX, kEsquinaY);
    }
    EXPECT_EQ(tipos, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(h.Primera(), 56);
    Clic(h, kAtrasX, kEsquinaY);
    EXPECT_EQ(h.Primera(), 48);
  });
}

// ---------------------------------------------------------------- closes

// The close box or the exit button during a page's sound, or during the
// exit's own sound: the window closes once, draws nothing more, and the
// table gets its default pointer back.
TEST_F(VentanaHistorico, CerrarDuranteUnSonidoNoDejaNadaAMedias) {
  Partidas(12);
  for (bool peticion : {false, true}) {
    for (int id : {SonidoPagina, SonidoBoton}) {
      bool cerrado = false;
      plataforma::PonSonidoDePrueba([&, peticion, id](int sonido, bool) {
        sonidos->tocados.emplace_back(sonido, false);
        Historic* h = HistoricoAbierto();
        if (sonido != id || cerrado || h == nullptr) return;
        cerrado = true;
        // The exit button's handler runs inside the sound (the mouse is still
        // held on the control that played it).
        if (peticion) {
          h->ventana.simulaPeticionCierre();
        } else {
          h->Pic_BotSalir_MouseDown();
        }
      });
      Abre([&](Historic& h) {
        if (id == SonidoPagina) {
          Clic(h, kAdelanteX, kEsquinaY);
        } else {
          Pulsa(h, h.Pic_BotHisTt);
        }
        // A close box's request may wait for the window's loop.
        plataforma::ProcesaEventosPendientes();
        EXPECT_TRUE(h.Cerrada()) << peticion << " " << id;
      });
      EXPECT_TRUE(cerrado);
      EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroDefecto);
    }
  }
  plataforma::PonSonidoDePrueba({});
}

// The report's history button, pressed while the report's paper is still
// rising: the history opens and closes, and the report goes on.
TEST_F(VentanaHistorico, AbiertoYCerradoDuranteLaSubidaDelMarcador) {
  Partidas(3);
  ConectaHistorico();
  Juego(kJuegoTute, 4);
  int vistas = 0;
  EXPECT_TRUE(AbreMarcador([&](Marcador&) {}));
  plataforma::Programa(0, [&] {
    Marcador* m = MarcadorAbierto();
    ASSERT_NE(m, nullptr);
    plataforma::Programa(0, [&] {
      Historic* h = HistoricoAbierto();
      ASSERT_NE(h, nullptr);
      ++vistas;
      EXPECT_EQ(h->Datos().size(), 3u);
      Pulsa(*h, h->Pic_BotSalir);
    });
    m->ventana.simulaRaton(Ventana::TipoRaton::Pulsar, m->Pic_BotHistorico.x() + 25,
                           m->Pic_BotHistorico.y() + 25);
    m->ventana.simulaRaton(Ventana::TipoRaton::Soltar, m->Pic_BotHistorico.x() + 25,
                           m->Pic_BotHistorico.y() + 25);
    m->Pic_BotSalir_MouseDown();
  });
  AbreDesdeLaBotonera();
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(HistoricoAbierto(), nullptr);
  EXPECT_FALSE(Animando);
}

// ---------------------------------------------------------------- pictures

TEST_F(VentanaHistorico, ImagenesDeLasPaginas) {
  CodigoJuego = kJuegoTute;
  Historial({Registro(1, {"Ana"}, {3}, {"Luis", "Eva"}, {1, 2}),
             Registro(2, {"Ana", "Eva"}, {3}, {"Luis", "Juan"}, {1}, true),
             Registro(3, {"Begoña"}, {5}, {"Luis", "Eva", "Juan"}, {1, 0, 4}),
             Registro(4, {"Luis", "Juan"}, {2}, {"Ana", "Eva"}, {1}, true)});
  Abre([&](Historic& h) {
    EXPECT_TRUE(prueba::ComoLaImagen(h.ventana.captura(), "historico_partidas"));
    Pulsa(h, h.Pic_BotHisTt);
    for (int tipo = 1; tipo <= 4; ++tipo) {
      EXPECT_EQ(h.Totales()[static_cast<std::size_t>(h.Primera())].Tipo, tipo);
      EXPECT_TRUE(prueba::ComoLaImagen(h.Pic_Carpeta.superficie(),
                                       "historico_totales_" + std::to_string(tipo)));
      Clic(h, kAdelanteX, kEsquinaY);
    }
  });
}

}  // namespace
