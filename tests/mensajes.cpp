// The message dialog: its layout, its answers by click, key, Esc and the
// window frame, its drawing, and the wrapping of its text.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bucle.h"
#include "platform/Sonido.h"
#include "platform/Superficie.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "shell/Arranque.h"
#include "state/Baraja.h"
#include "state/CeldasHoja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/LineasFichero.h"
#include "state/Tablas.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/MensajesFichero.h"
#include "table/Mesa.h"
#include "table/PreparaJuego.h"
#include "tests/CarpetaPrueba.h"

namespace {

using plataforma::Ventana;

class DialogoMensajes : public testing::Test {
 protected:
  void SetUp() override {
    RespuestaMensaje = false;
    AyudaPedida = false;
    MensajeCentrado = false;
    AnchoPantalla = 800;
    AltoPantalla = 600;
    AnchoMesa = 710;
    Sonido = true;
    plataforma::PonSonidoDePrueba(
        [this](int id, bool asincrono) { sonidos.emplace_back(id, asincrono); });
  }
  void TearDown() override {
    plataforma::PonSonidoDePrueba({});
    DesviaMensajes({});
  }

  // Shows a message and gives `entrada` the open window once it is up.
  void Muestra(int lineas, int botones, std::function<void(Ventana&)> entrada,
               const std::string& texto = "Un texto de prueba.") {
    abierta = false;
    plataforma::Programa(20, [this, entrada] {
      if (Ventana* v = VentanaMensajeAbierta()) {
        abierta = true;
        entrada(*v);
      }
    });
    // So that a dialog that ignores its input fails the test instead of hanging it.
    plataforma::Programa(5000, [] {
      if (Ventana* v = VentanaMensajeAbierta()) v->cierra();
    });
    MuestraMensaje("Título", texto, lineas, botones);
    EXPECT_TRUE(abierta);
    EXPECT_EQ(VentanaMensajeAbierta(), nullptr);
  }

  static void Pulsa(Ventana& v, const SitioBoton& sitio) {
    ASSERT_GT(sitio.lado, 0);
    v.simulaRaton(Ventana::TipoRaton::Pulsar, sitio.x + sitio.lado / 2, sitio.y + sitio.lado / 2);
    v.simulaRaton(Ventana::TipoRaton::Soltar, sitio.x + sitio.lado / 2, sitio.y + sitio.lado / 2);
  }

  std::vector<std::pair<int, bool>> sonidos;
  bool abierta = false;
};

// ---------------------------------------------------------------- layout

TEST_F(DialogoMensajes, LaDisposicionCreceConLasLineasYColocaLosBotonesDeCadaJuego) {
  struct Caso {
    int lineas;
    int botones;
    int alto;
    SitioBoton si, no, ayuda, salir;
  };
  const Caso casos[] = {
      {1, kBotonesSalir, 152, {}, {}, {}, {337, 89, 50}},
      {3, kBotonesSalir, 184, {}, {}, {}, {337, 121, 50}},
      {6, kBotonesSiNo, 232, {85, 162, 55}, {250, 162, 55}, {}, {}},
      {2, kBotonesSiNo, 168, {85, 98, 55}, {250, 98, 55}, {}, {}},
      {3, kBotonesAyudaSalir, 184, {}, {}, {172, 121, 50}, {337, 121, 50}},
      {0, kBotonesSalir, 136, {}, {}, {}, {337, 73, 50}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.lineas << " lines, set " << c.botones);
    const DisposicionMensaje d = CalculaDisposicionMensaje(c.lineas, c.botones);
    EXPECT_EQ(d.ancho, 400);
    EXPECT_EQ(d.alto, c.alto);
    EXPECT_EQ(d.altoTexto, 16 * c.lineas + 3);
    for (auto [real, esperado] : {std::pair{d.si, c.si}, std::pair{d.no, c.no},
                                  std::pair{d.ayuda, c.ayuda}, std::pair{d.salir, c.salir}}) {
      EXPECT_EQ(real.lado, esperado.lado);
      if (esperado.lado == 0) continue;
      EXPECT_EQ(real.x, esperado.x);
      EXPECT_EQ(real.y, esperado.y);
    }
  }
}

TEST_F(DialogoMensajes, SeCentraSobreLaZonaDeJuegoOSobreLaPantallaEntera) {
  struct Caso {
    bool centrado;
    int anchoPantalla, altoPantalla, anchoMesa, lineas;
    int izquierda, arriba;
  };
  const Caso casos[] = {
      {false, 800, 600, 710, 1, 155, 224},  // the play area, left of the button bar
      {true, 800, 600, 710, 1, 200, 224},   // a settings window is open
      {false, 1024, 768, 934, 6, 267, 268},
      {false, 800, 480, 640, 6, 120, 124},  // the resolution question on a small screen
  };
  for (const Caso& c : casos) {
    MensajeCentrado = c.centrado;
    AnchoPantalla = c.anchoPantalla;
    AltoPantalla = c.altoPantalla;
    AnchoMesa = c.anchoMesa;
    const DisposicionMensaje d = CalculaDisposicionMensaje(c.lineas, kBotonesSalir);
    EXPECT_EQ(d.izquierda, c.izquierda);
    EXPECT_EQ(d.arriba, c.arriba);
  }
}

TEST_F(DialogoMensajes, LaVentanaMuestraSoloLosBotonesDeSuJuegoConElPunteroDeMano) {
  struct Caso {
    int lineas;
    int botones;
    std::vector<SitioBoton> visibles;
    std::vector<SitioBoton> ocultos;  // where the buttons of other sets would be
  };
  const DisposicionMensaje uno = CalculaDisposicionMensaje(1, kBotonesSalir);
  const DisposicionMensaje seis = CalculaDisposicionMensaje(6, kBotonesSiNo);
  const DisposicionMensaje tres = CalculaDisposicionMensaje(3, kBotonesAyudaSalir);
  const std::vector<Caso> casos = {
      {1, kBotonesSalir, {uno.salir}, {CalculaDisposicionMensaje(1, kBotonesAyudaSalir).ayuda}},
      {6, kBotonesSiNo, {seis.si, seis.no}, {CalculaDisposicionMensaje(6, kBotonesSalir).salir}},
      {3,
       kBotonesAyudaSalir,
       {tres.ayuda, tres.salir},
       {CalculaDisposicionMensaje(3, kBotonesSiNo).no}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "set " << c.botones);
    Muestra(c.lineas, c.botones, [&](Ventana& v) {
      EXPECT_EQ(v.ancho(), 400);
      EXPECT_EQ(v.alto(), 136 + 16 * c.lineas);
      for (const SitioBoton& sitio : c.visibles) {
        std::string cursor;
        EXPECT_EQ(v.punteroEn(sitio.x + 2, sitio.y + 2, &cursor), plataforma::kPunteroPropio);
        EXPECT_EQ(cursor, "ManoIndice");
        EXPECT_EQ(v.punteroEn(sitio.x + sitio.lado - 1, sitio.y + sitio.lado - 1, &cursor),
                  plataforma::kPunteroPropio);
        // Just outside the button there is no button any more.
        EXPECT_EQ(v.punteroEn(sitio.x + sitio.lado, sitio.y + sitio.lado, nullptr),
                  plataforma::kPunteroDefecto);
      }
      for (const SitioBoton& sitio : c.ocultos) {
        EXPECT_EQ(v.punteroEn(sitio.x + 5, sitio.y + 5, nullptr), plataforma::kPunteroDefecto);
      }
      v.simulaTeclaEspecial(plataforma::kTeclaEscape);
    });
  }
}

// ---------------------------------------------------------------- answers

TEST_F(DialogoMensajes, UnClicEnCadaBotonDaSuRespuesta) {
  struct Caso {
    int botones;
    BotonMensaje boton;
    bool respuestaAntes;
    bool respuestaDespues;
    bool ayudaDespues;
  };
  const Caso casos[] = {
      {kBotonesSiNo, BotonMensaje::Si, false, true, false},
      {kBotonesSiNo, BotonMensaje::No, true, false,
       false},  // the earlier answer never leaks through
      {kBotonesAyudaSalir, BotonMensaje::Ayuda, true, true, true},
      {kBotonesAyudaSalir, BotonMensaje::Salir, true, true, false},
      {kBotonesSalir, BotonMensaje::Salir, true, true, false},
      {kBotonesSalir, BotonMensaje::Salir, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message()
                 << "set " << c.botones << ", button " << static_cast<int>(c.boton));
    RespuestaMensaje = c.respuestaAntes;
    AyudaPedida = false;
    sonidos.clear();
    const DisposicionMensaje d = CalculaDisposicionMensaje(2, c.botones);
    const SitioBoton sitio = c.boton == BotonMensaje::Si      ? d.si
                             : c.boton == BotonMensaje::No    ? d.no
                             : c.boton == BotonMensaje::Ayuda ? d.ayuda
                                                              : d.salir;
    Muestra(2, c.botones, [&](Ventana& v) { Pulsa(v, sitio); });
    EXPECT_EQ(RespuestaMensaje, c.respuestaDespues);
    EXPECT_EQ(AyudaPedida, c.ayudaDespues);
    // The press sounds once, to its end, before the window goes.
    EXPECT_EQ(sonidos, (std::vector<std::pair<int, bool>>{{SonidoBoton, false}}));
  }
}

TEST_F(DialogoMensajes, UnaTeclaPulsaElBotonPorDefectoYEscElQueCancela) {
  struct Caso {
    int botones;
    std::function<void(Ventana&)> teclas;
    bool respuesta;
    bool ayuda;
  };
  // A real key comes as a key-down and then as its character.
  const auto escape = [](Ventana& v) {
    v.simulaTeclaEspecial(plataforma::kTeclaEscape);
    v.simulaTecla(plataforma::kTeclaEscape);
  };
  const auto intro = [](Ventana& v) {
    v.simulaTeclaEspecial(plataforma::kTeclaIntro);
    v.simulaTecla(plataforma::kTeclaIntro);
  };
  const auto letra = [](Ventana& v) {
    v.simulaTeclaEspecial('A');
    v.simulaTecla('a');
  };
  const auto cierre = [](Ventana& v) { v.simulaPeticionCierre(); };
  const std::vector<Caso> casos = {
      {kBotonesSiNo, letra, true, false},         {kBotonesSiNo, intro, true, false},
      {kBotonesSiNo, escape, false, false},       {kBotonesSiNo, cierre, false, false},
      {kBotonesAyudaSalir, letra, false, true},   {kBotonesAyudaSalir, intro, false, true},
      {kBotonesAyudaSalir, escape, false, false}, {kBotonesAyudaSalir, cierre, false, false},
      {kBotonesSalir, letra, false, false},       {kBotonesSalir, escape, false, false},
  };
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(testing::Message() << "case " << i);
    RespuestaMensaje = false;
    AyudaPedida = false;
    sonidos.clear();
    Muestra(1, c.botones, c.teclas);
    EXPECT_EQ(RespuestaMensaje, c.respuesta);
    EXPECT_EQ(AyudaPedida, c.ayuda);
    EXPECT_EQ(sonidos.size(), 1u);  // the key answers once, though it arrives twice
  }
}

TEST_F(DialogoMensajes, SinSonidoLaRespuestaEsLaMisma) {
  Sonido = false;
  Muestra(1, kBotonesSiNo,
          [](Ventana& v) { Pulsa(v, CalculaDisposicionMensaje(1, kBotonesSiNo).si); });
  EXPECT_TRUE(RespuestaMensaje);
  EXPECT_TRUE(sonidos.empty());
}

TEST_F(DialogoMensajes, UnMensajeNuevoCierraElQueSigueAbierto) {
  // The first message is still open when the second comes; the second is
  // answered, and the first closes without an answer of its own.
  bool segundaAbierta = false;
  Muestra(1, kBotonesSiNo, [&](Ventana&) {
    plataforma::Programa(20, [&] {
      if (Ventana* v = VentanaMensajeAbierta()) {
        segundaAbierta = true;
        Pulsa(*v, CalculaDisposicionMensaje(2, kBotonesSiNo).si);
      }
    });
    MuestraMensaje("Segundo", "Otro texto.", 2, kBotonesSiNo);
  });
  EXPECT_TRUE(segundaAbierta);
  EXPECT_TRUE(RespuestaMensaje);
  EXPECT_EQ(LineasMensaje, 2);
}

// ---------------------------------------------------------------- inside a pause

TEST_F(DialogoMensajes, UnMensajeAbiertoEnUnaPausaSeContestaYLaMesaRecibeDespuesLoSuyo) {
  Ventana tablero(300, 200, {"mesa", true, false});
  tablero.muestra();
  std::vector<std::string> registro;
  tablero.alPulsar = [&](const plataforma::EventoRaton&) {
    registro.push_back(plataforma::EnPausa() ? "mesa en la pausa" : "mesa");
  };
  // During the pause the user clicks on the table; then a timed action asks
  // a question, which the user answers with Sí.
  plataforma::Programa(10, [&] {
    tablero.simulaRaton(Ventana::TipoRaton::Pulsar, 5, 5);
    tablero.simulaRaton(Ventana::TipoRaton::Soltar, 5, 5);
  });
  plataforma::Programa(20, [&] {
    plataforma::Programa(20, [] {
      if (Ventana* v = VentanaMensajeAbierta())
        Pulsa(*v, CalculaDisposicionMensaje(1, kBotonesSiNo).si);
    });
    // A question that cannot be answered fails the test instead of hanging it.
    plataforma::Programa(5000, [] {
      if (Ventana* v = VentanaMensajeAbierta()) v->cierra();
    });
    MuestraMensaje("Pregunta", "¿Seguimos?", 1, kBotonesSiNo);
    registro.push_back(RespuestaMensaje ? "sí" : "sin respuesta");
  });
  plataforma::Pausa(60);
  registro.push_back("fin de la pausa");
  plataforma::ProcesaEventosPendientes();
  EXPECT_EQ(registro, (std::vector<std::string>{"sí", "fin de la pausa", "mesa"}));
  tablero.cierra();
}

TEST_F(DialogoMensajes, LaEntradaRetenidaParaUnaVentanaQueElMensajeBloqueaSePierde) {
  Ventana tablero(300, 200, {"mesa", true, false});
  tablero.muestra();
  int clics = 0;
  tablero.alPulsar = [&](const plataforma::EventoRaton&) { ++clics; };
  plataforma::Programa(10, [&] { tablero.simulaRaton(Ventana::TipoRaton::Pulsar, 5, 5); });
  plataforma::Pausa(40);
  // Straight after the pause, before any wait, the program shows a notice.
  Muestra(1, kBotonesSalir,
          [](Ventana& v) { Pulsa(v, CalculaDisposicionMensaje(1, kBotonesSalir).salir); });
  plataforma::ProcesaEventosPendientes();
  EXPECT_EQ(clics, 0);
  tablero.cierra();
}

// ---------------------------------------------------------------- drawing

TEST_F(DialogoMensajes, DibujaElRelieveLasEtiquetasYLasCarasDeLaHojaDeBotones) {
  CreaMesa();
  // A sprite sheet with the two cells the dialog uses in colours of their own.
  plataforma::Superficie hoja(celdas::kAnchoHoja, celdas::kAltoHoja, plataforma::kNegro);
  const auto pinta = [&hoja](celdas::Celda c, plataforma::Color color) {
    hoja.caja(c.x, c.y, c.x + c.ancho - 1, c.y + c.alto - 1, color);
  };
  pinta(celdas::kSalir, plataforma::RGB(200, 10, 10));
  pinta(celdas::kAyuda, plataforma::RGB(10, 200, 10));
  mesa().Pic_BmpVario = hoja;
  mesa().ventana.ponPuntero(plataforma::kPunteroRelojArena);
  plataforma::Superficie captura;
  Muestra(
      3, kBotonesAyudaSalir,
      [&](Ventana& v) {
        captura = v.captura();
        v.simulaTeclaEspecial(plataforma::kTeclaEscape);
      },
      "Texto con tinta");
  ASSERT_EQ(captura.ancho(), 400);
  ASSERT_EQ(captura.alto(), 184);
  // A message shows the arrow over the table.
  EXPECT_EQ(mesa().ventana.puntero(), plataforma::kPunteroDefecto);
  constexpr plataforma::Color kGris = 0xC0C0C0;
  EXPECT_EQ(captura.pixel(200, 45), kGris);  // background between the labels
  // Raised outer relief: white top and left, grey right and bottom.
  EXPECT_EQ(captura.pixel(200, 1), plataforma::kBlanco);
  EXPECT_EQ(captura.pixel(200, 2), plataforma::kBlanco);
  EXPECT_EQ(captura.pixel(1, 90), plataforma::kBlanco);
  EXPECT_EQ(captura.pixel(399, 90), 0x808080u);
  EXPECT_EQ(captura.pixel(200, 183), 0x808080u);
  // Sunken frame round the text label (at 20, 50, 365 x 51): grey above, white below.
  EXPECT_EQ(captura.pixel(200, 49), 0x808080u);
  EXPECT_EQ(captura.pixel(14, 60), 0x808080u);
  EXPECT_EQ(captura.pixel(200, 101), plataforma::kBlanco);
  EXPECT_EQ(captura.pixel(385, 60), plataforma::kBlanco);
  // Ink in the labels: navy in the title, black in the text.
  bool azul = false;
  bool negro = false;
  for (int y = 15; y < 35; ++y) {
    for (int x = 20; x < 120; ++x) azul = azul || captura.pixel(x, y) == 0x800000u;
  }
  for (int y = 50; y < 66; ++y) {
    for (int x = 20; x < 120; ++x) negro = negro || captura.pixel(x, y) == plataforma::kNegro;
  }
  EXPECT_TRUE(azul);
  EXPECT_TRUE(negro);
  // The Ayuda and Salir faces are the sheet's cells.
  const DisposicionMensaje d = CalculaDisposicionMensaje(3, kBotonesAyudaSalir);
  EXPECT_EQ(captura.pixel(d.salir.x, d.salir.y), plataforma::RGB(200, 10, 10));
  EXPECT_EQ(captura.pixel(d.salir.x + 49, d.salir.y + 49), plataforma::RGB(200, 10, 10));
  EXPECT_EQ(captura.pixel(d.ayuda.x + 25, d.ayuda.y + 25), plataforma::RGB(10, 200, 10));
}

TEST_F(DialogoMensajes, SinImagenesLosBotonesTienenUnaCaraSencilla) {
  // No table yet (or no sprite sheet, and no Sí and No pictures): every
  // button still shows a face of its own and answers.
  plataforma::Superficie captura;
  Muestra(1, kBotonesSiNo, [&](Ventana& v) {
    captura = v.captura();
    Pulsa(v, CalculaDisposicionMensaje(1, kBotonesSiNo).si);
  });
  EXPECT_TRUE(RespuestaMensaje);
  const DisposicionMensaje d = CalculaDisposicionMensaje(1, kBotonesSiNo);
  for (const SitioBoton& b : {d.si, d.no}) {
    bool distinto = false;
    for (int y = b.y; y < b.y + b.lado; ++y) {
      for (int x = b.x; x < b.x + b.lado; ++x)
        distinto = distinto || captura.pixel(x, y) != 0xC0C0C0u;
    }
    EXPECT_TRUE(distinto);
  }
}

// ---------------------------------------------------------------- without the window

TEST_F(DialogoMensajes, ElDestinoDePruebaRecibeElMensajeYSuBotonEsLaRespuesta) {
  std::vector<std::string> vistos;
  BotonMensaje boton = BotonMensaje::Si;
  DesviaMensajes([&](const std::string& titulo, const std::string& texto, int lineas, int botones) {
    vistos.push_back(titulo + "|" + texto + "|" + std::to_string(lineas) + "|" +
                     std::to_string(botones));
    return boton;
  });
  MuestraMensaje("T", "X", 4, kBotonesSiNo);
  EXPECT_TRUE(RespuestaMensaje);
  EXPECT_EQ(LineasMensaje, 4);
  EXPECT_EQ(BotonesMensaje, kBotonesSiNo);
  boton = BotonMensaje::Salir;  // no answer on a set-2 message: No, as the preset says
  MuestraMensaje("T", "X", 4, kBotonesSiNo);
  EXPECT_FALSE(RespuestaMensaje);
  boton = BotonMensaje::Ayuda;
  MuestraMensaje("T", "Y", 3, kBotonesAyudaSalir);
  EXPECT_TRUE(AyudaPedida);
  EXPECT_EQ(vistos, (std::vector<std::string>{"T|X|4|2", "T|X|4|2", "T|Y|3|3"}));
  EXPECT_TRUE(sonidos.empty());
}

TEST(BotonDeTecla, EscCancelaYCualquierOtraTeclaAcepta) {
  EXPECT_EQ(BotonDeTecla(kBotonesSalir, false), BotonMensaje::Salir);
  EXPECT_EQ(BotonDeTecla(kBotonesSalir, true), BotonMensaje::Salir);
  EXPECT_EQ(BotonDeTecla(kBotonesSiNo, false), BotonMensaje::Si);
  EXPECT_EQ(BotonDeTecla(kBotonesSiNo, true), BotonMensaje::No);
  EXPECT_EQ(BotonDeTecla(kBotonesAyudaSalir, false), BotonMensaje::Ayuda);
  EXPECT_EQ(BotonDeTecla(kBotonesAyudaSalir, true), BotonMensaje::Salir);
  EXPECT_EQ(BotonDeTecla(7, false), BotonMensaje::Salir);  // an unknown set closes like a notice
}

// ---------------------------------------------------------------- word wrapping

TEST(ParteTextoEnLineas, PartePorPalabrasYRespetaLosSaltosYLosBlancos) {
  // One unit per character, so the widths are easy to follow.
  const auto mide = [](std::string_view t) { return plataforma::Len(t); };
  struct Caso {
    std::string texto;
    int ancho;
    std::vector<std::string> lineas;
  };
  const std::vector<Caso> casos = {
      {"uno dos tres", 7, {"uno dos", "tres"}},
      {"uno dos tres", 12, {"uno dos tres"}},
      {"Se ha  procedido", 20, {"Se ha  procedido"}},  // double blanks stay
      {"aaa   bbb", 5, {"aaa", "bbb"}},                // blanks at the wrap go
      {"aaa   bbb   ccc", 9, {"aaa   bbb", "ccc"}},
      {"  sangrado", 20, {"  sangrado"}},  // a paragraph keeps its indent
      {"uno\r\ndos", 20, {"uno", "dos"}},
      {"uno\r\n\r\ndos", 20, {"uno", "", "dos"}},
      {"uno\ndos\rtres", 20, {"uno", "dos", "tres"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word too long is cut
      {"ab abcdefgh", 4, {"ab", "abcd", "efgh"}},
      {"ñññññ á", 2, {"ññ", "ññ", "ñ", "á"}},  // characters, not bytes
      {"", 10, {}},
      {"fin\r\n", 10, {"fin"}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ParteTextoEnLineas(c.texto, c.ancho, mide), c.lineas)
        << "\"" << c.texto << "\" at " << c.ancho;
  }
}

TEST(ParteTextoEnLineas, LosMensajesDeLosFicherosCabenEnSusLineasConLaFuenteReal) {
  const plataforma::Fuente fuente{"MS Sans Serif", 9.75, false, false, false};
  const auto mide = [&](std::string_view t) {
    return plataforma::Superficie::anchoTexto(t, fuente);
  };
  const std::string textos[] = {
      "No se encuentra el fichero de inicialización NPX7031.INI. Se ha  procedido  a  crearlo "
      "automáticamente  con  los  valores establecidos por defecto.",
      "No se ha podido grabar el fichero NPX7031.INI en la carpeta de trabajo. El fichero anterior "
      "se conserva sin cambios.",
  };
  for (const std::string& texto : textos) {
    const auto lineas = ParteTextoEnLineas(texto, kAnchoEtiquetaMensaje, mide);
    EXPECT_LE(lineas.size(), 3u) << texto;
    std::string juntas;
    for (const std::string& linea : lineas) {
      EXPECT_LE(mide(linea), kAnchoEtiquetaMensaje) << linea;
      juntas += linea;
    }
    // Nothing but blanks at the wraps is lost.
    std::string sinBlancos;
    for (char ch : texto)
      if (ch != ' ') sinBlancos += ch;
    std::string juntasSinBlancos;
    for (char ch : juntas)
      if (ch != ' ') juntasSinBlancos += ch;
    EXPECT_EQ(juntasSinBlancos, sinBlancos);
  }
}

// Every message that names a file or a page shows its whole text in its box,
// however deep the work folder lies and however the file failed.
TEST(MensajesConFichero, CabenEnSuCajaSeaCualSeaLaCarpeta) {
  const std::filesystem::path carpeta =
      prueba::CarpetaNuevaDePrueba() / std::string(60, 'c') / "una carpeta de trabajo bien honda";
  std::filesystem::create_directories(carpeta);
  CarpetaTrabajo = carpeta.string();
  AltoPantalla = 600;
  CreaMesa();
  ReiniciaBaraja();
  LlenaTablasFijas();
  struct Visto {
    std::string texto;
    int lineas;
  };
  std::vector<Visto> vistos;
  DesviaMensajes([&](const std::string&, const std::string& texto, int lineas, int) {
    vistos.push_back({texto, lineas});
    return BotonMensaje::Salir;
  });
  // The settings files, missing or not written.
  for (std::string_view nombre : kFicherosDatos) {
    ErroresLectura(std::string(nombre), "IDCS ERROR ").Trata(kErrorFicheroNoEncontrado);
    AvisaFicheroNoGrabado(nombre);
  }
  // The deck pictures missing, not pictures, of the wrong size or cut short,
  // and a damaged PkFDes.npx.
  const auto configura = [](int juego) {
    CodigoJuego = juego;
    NumJugadores = 4;
    CartasEnBaraja = 1;
    ComodinesEnJuego = 1;
    ConfiguraBaraja();
  };
  configura(kJuegoTute);
  prueba::EscribeBytes(carpeta / kImagenBarajaEspanola, "BM no es una imagen");
  configura(kJuegoTute);
  plataforma::Superficie(1212, 600).guarda((carpeta / kImagenBarajaEspanola).string());
  configura(kJuegoTute);
  plataforma::Superficie(1313, 564).guarda((carpeta / kImagenBarajaFrancesa).string());
  const std::string francesa = prueba::LeeBytes(carpeta / kImagenBarajaFrancesa);
  prueba::EscribeBytes(carpeta / kImagenBarajaFrancesa, francesa.substr(0, francesa.size() / 2));
  prueba::EscribeBytes(carpeta / kFicheroFrecuencias, "esto no es una tabla\r\n");
  configura(kJuegoPoker);
  // A help page that cannot be shown.
  AvisaAyudaNoAbierta((carpeta / "help" / "2177.html").string());
  DesviaMensajes({});
  ReiniciaBaraja();
  ReiniciaTablas();

  ASSERT_EQ(vistos.size(), 2 * kFicherosDatos.size() + 6);
  const plataforma::Fuente fuente{"MS Sans Serif", 9.75, false, false, false};
  const auto mide = [&](std::string_view t) {
    return plataforma::Superficie::anchoTexto(t, fuente);
  };
  for (const Visto& v : vistos) {
    EXPECT_LE(static_cast<int>(ParteTextoEnLineas(v.texto, kAnchoEtiquetaMensaje, mide).size()),
              v.lineas)
        << v.texto;
    EXPECT_LE(CalculaDisposicionMensaje(v.lineas, kBotonesSalir).alto, AltoPantalla) << v.texto;
  }
  std::filesystem::remove_all(carpeta.parent_path().parent_path());
}

}  // namespace
