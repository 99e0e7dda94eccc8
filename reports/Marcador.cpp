#include "reports/Marcador.h"

#include <utility>

#include "platform/Ayuda.h"
#include "reports/EstadoInforme.h"
#include "reports/Paginas.h"
#include "state/CeldasHoja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "table/Botonera.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

namespace {

constexpr int kTwipsPorPixel = 15;
constexpr int kAnchoTwips = 11645;  // the window's size in twips: 776 x 461 pixels
constexpr int kAltoTwips = 6915;

// The paging strip and its buttons on the sprite sheet.
constexpr celdas::Celda kTira = celdas::kTiraPaginas;
constexpr int kAnchoTira = kTira.ancho;
constexpr int kAltoTira = kTira.alto;
constexpr int kLadoCara = celdas::kPaginas.primera.ancho;
constexpr int kLadoBotonMarcador = 50;

constexpr int kPunteroOrdinario = 0;
constexpr int kPunteroUsable = 7;
constexpr int kPunteroInutil = 12;

constexpr int kSonidoAsincrono = 1;  // TocaSonido: 1 returns at once, any other value waits
constexpr int kSonidoSincrono = 0;

const char* const kAyudasTira[] = {"", "Ir al principio ", "Retroceder una página ",
                                   "Avanzar una página ", "Ir al final "};

// Left edge of strip button b on the strip.
int IzquierdaBoton(int b) {
  return celdas::kPaginas.cara(b).x - kTira.x;
}

std::function<void()>& VentanaHistorico() {
  static std::function<void()> abre;
  return abre;
}

Marcador*& Abierto() {
  static Marcador* abierto = nullptr;
  return abierto;
}

}  // namespace

int TemaAyudaMarcador(int codigo) {
  switch (codigo) {
    case kJuegoPoker:
      return 2177;
    case kJuegoBlackJack:
      return 2178;
    case kJuegoTute:
      return 2179;
    case kJuegoBrisca:
      return 2180;
    case kJuegoSieteYMedia:
      return 2181;
    case kJuegoCinquillo:
      return 2182;
    default:
      return 0;
  }
}

int CualBoton(int x, int y) {
  if (y < 1 || y > kLadoCara) return 0;
  for (int b = 1; b <= 4; ++b) {
    if (x >= IzquierdaBoton(b) && x <= IzquierdaBoton(b) + kLadoCara - 1) return b;
  }
  return 0;
}

bool BotonTiraUsable(int b) {
  switch (b) {
    case 1:
      return PrimeraMano != 1;
    case 2:
      return PrimeraMano - ManosPorPagina >= 1;
    case 3:
      return PrimeraMano + ManosPorPagina <= UltimaMano;
    case 4:
      return PrimeraMano != InicioUltimaPagina;
    default:
      return false;
  }
}

// ---------------------------------------------------------------- opening

Marcador::Marcador()
    : ventana(kAnchoMarcador, kAltoMarcador, {"Marcador", false, false}),
      Pic_Informe(ventana),
      Pic_Papel(ventana, &Pic_Informe),
      Pic_BotAdeAtr(ventana),
      Pic_BotAyuda(ventana),
      Pic_BotHistorico(ventana),
      Pic_BotSalir(ventana) {
  // 1. Centred on the screen area.
  ventana.mueve((AnchoPantalla * kTwipsPorPixel - kAnchoTwips) / 2 / kTwipsPorPixel,
                (AltoPantalla * kTwipsPorPixel - kAltoTwips) / 2 / kTwipsPorPixel);
  ventana.superficie().rellena(tinta::kGrisClaro);
  Pic_Informe.redimensiona(kAnchoCuerpo, kAltoCuerpo, tinta::kGrisClaro);
  Pic_Papel.mueve(kPapelX, 0, kAnchoPapel, kAltoPapel);
  Pic_Papel.superficie().rellena(tinta::kBlanco);

  // 2 and 3. The paging, on the last page.
  PreparaPaginas();
  Animando = false;
  marcador::BotonRaton = 0;
  PunteroBotonera = kPunteroOrdinario;
  PunteroMostrado = kPunteroOrdinario;

  // 4. The page, drawn without a feed: the window does not show yet.
  ImprimePagina(*this);

  // 5. The strip and the three buttons.
  ColocaBotones();

  // 6. The game's help topic, also for the F1 key.
  tema_ = TemaAyudaMarcador(CodigoJuego);

  // 7. The table's own pointer back to the arrow.
  if (MesaCreada()) mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);

  // 8. The paper waits at the slot for the activation's feed.
  ColocaPapel(kAltoPapel);
  SinAnimacion = false;

  ventana.alActivarse = [this] { Form_Activate(); };
  ventana.alPedirCierre = [this] { Pic_BotSalir_MouseDown(); };
  ventana.alBajarTecla = [this](int tecla, int) {
    if (tecla == plataforma::kTeclaF1 && tema_ != 0 && !cerrada_) plataforma::AbreAyuda(tema_);
  };
}

void Marcador::CopiaDeHoja(plataforma::Control& control, int x, int y, int sw, int sh, int sx,
                           int sy) {
  if (!MesaCreada()) return;
  control.superficie().copia(x, y, sw, sh, mesa().Pic_BmpVario, sx, sy);
}

void Marcador::ColocaBotones() {
  const int w = ventana.superficie().ancho();
  const int h = ventana.superficie().alto();
  // The strip sits 53 pixels left of the window's centre line.
  Pic_BotAdeAtr.mueve(w / 2 - 53, 405, kAnchoTira, kAltoTira);
  CopiaDeHoja(Pic_BotAdeAtr, 0, 0, kAnchoTira, kAltoTira, kTira.x, kTira.y);
  Pic_BotAdeAtr.alMover = [this](const plataforma::EventoRaton& e) {
    Pic_BotAdeAtr_MouseMove(e.x, e.y);
  };
  Pic_BotAdeAtr.alPulsar = [this](const plataforma::EventoRaton& e) {
    Pic_BotAdeAtr_MouseDown(e.x, e.y);
  };

  struct Boton {
    plataforma::Control& control;
    int x;
    int y;
    celdas::Celda cara;
    const char* ayuda;
  };
  const Boton botones[] = {
      {Pic_BotSalir, w - kLadoBotonMarcador - 19, 405, celdas::kSalir, "Salir del Marcador"},
      {Pic_BotAyuda, 25, h - 58, celdas::kAyuda, "Ayuda sobre el Marcador"},
      {Pic_BotHistorico, 95, h - 58, celdas::kHistorico, "Histórico de partidas jugadas"},
  };
  for (const Boton& b : botones) {
    b.control.mueve(b.x, b.y, kLadoBotonMarcador, kLadoBotonMarcador);
    CopiaDeHoja(b.control, 0, 0, kLadoBotonMarcador, kLadoBotonMarcador, b.cara.x, b.cara.y);
    b.control.ponAyuda(b.ayuda);
    PonCursor(b.control, "ManoIndice");
  }
  // Without a history window to open, its button is switched off.
  if (!VentanaHistorico()) Pic_BotHistorico.ponPuntero(plataforma::kPunteroProhibido);

  Pic_BotSalir.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotSalir_MouseDown(); };
  Pic_BotAyuda.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotAyuda_MouseDown(); };
  Pic_BotHistorico.alPulsar = [this](const plataforma::EventoRaton&) {
    Pic_BotHistorico_MouseDown();
  };
}

// ---------------------------------------------------------------- the printer

void Marcador::ColocaCuerpo() {
  if (cerrada_) return;
  Pic_Informe.mueve(kCuerpoX, kCuerpoY, kAnchoCuerpo, kAltoCuerpo);
  Pic_Informe.muestra();
}

void Marcador::ColocaPapel(int arriba) {
  if (cerrada_) return;
  Pic_Papel.mueve(kPapelX, arriba);
  Pic_Informe.refresca();
}

bool Marcador::Visible() const {
  return !cerrada_ && ventana.visible();
}

// ---------------------------------------------------------------- handlers

void Marcador::Form_Activate() {
  // Every time the report becomes the active window (its opening, coming
  // back from its help or from another window or program) the page rises
  // out of the printer again; once the history has been visited it stays in
  // place until the report is closed.
  if (cerrada_ || SinAnimacion) return;
  PapelSubiendo(*this);
}

void Marcador::Pic_BotAdeAtr_MouseMove(int x, int y) {
  if (cerrada_) return;
  // 1 and 2. The button under the pointer and the pointer it asks for.
  marcador::BotonRaton = CualBoton(x, y);
  PunteroBotonera = kPunteroInutil;
  if (marcador::BotonRaton == 0) {
    PunteroBotonera = kPunteroOrdinario;
  } else {
    Pic_BotAdeAtr.ponAyuda(kAyudasTira[marcador::BotonRaton]);
    if (BotonTiraUsable(marcador::BotonRaton)) PunteroBotonera = kPunteroUsable;
  }
  // 3. The pointer changes only when it must.
  if (PunteroBotonera == PunteroMostrado) return;
  switch (PunteroBotonera) {
    case kPunteroOrdinario:
      Pic_BotAdeAtr.ponPuntero(plataforma::kPunteroDefecto);
      break;
    case kPunteroInutil:
      Pic_BotAdeAtr.ponPuntero(plataforma::kPunteroProhibido);
      break;
    default:
      PonCursor(Pic_BotAdeAtr, "ManoIndice");
      break;
  }
  PunteroMostrado = PunteroBotonera;
}

void Marcador::Pic_BotAdeAtr_MouseDown(int x, int y) {
  if (cerrada_) return;
  // 1. Only a button usable at this moment.
  marcador::BotonRaton = CualBoton(x, y);
  const int b =
      marcador::BotonRaton;  // a press inside this one's feed changes marcador::BotonRaton
  if (b == 0 || !BotonTiraUsable(b)) return;
  const int x0 = IzquierdaBoton(b);
  const int y0 = celdas::kPaginas.primera.y - kTira.y;
  // 2.
  TocaSonido(kSonidoAsincrono, SonidoPulsar);
  // 3. The strip as it is, with the button pressed.
  const celdas::Celda pulsada = celdas::kPaginasPulsadas.cara(b);
  CopiaDeHoja(Pic_BotAdeAtr, 0, 0, kAnchoTira, kAltoTira, kTira.x, kTira.y);
  CopiaDeHoja(Pic_BotAdeAtr, x0, y0, kLadoCara, kLadoCara, pulsada.x, pulsada.y);
  Pic_BotAdeAtr.refresca();
  // 4.
  switch (b) {
    case 1:
      PrimeraMano = 1;
      break;
    case 2:
      PrimeraMano -= ManosPorPagina;
      break;
    case 3:
      PrimeraMano += ManosPorPagina;
      break;
    default:
      PrimeraMano = InicioUltimaPagina;
      break;
  }
  // 5. The new page comes up with its feed, which lets other handlers run:
  // a report closed meanwhile is left as it is.
  ImprimePagina(*this);
  if (cerrada_) return;
  // 6.
  const celdas::Celda normal = celdas::kPaginas.cara(b);
  CopiaDeHoja(Pic_BotAdeAtr, x0, y0, kLadoCara, kLadoCara, normal.x, normal.y);
  Pic_BotAdeAtr.refresca();
  // 7. Heard when the page is in place.
  TocaSonido(kSonidoSincrono, SonidoPulsar);
}

void Marcador::Pic_BotAyuda_MouseDown() {
  if (cerrada_) return;
  TocaSonido(kSonidoSincrono, SonidoBoton);
  if (tema_ != 0) plataforma::AbreAyuda(tema_);
}

void Marcador::Pic_BotHistorico_MouseDown() {
  if (cerrada_ || !VentanaHistorico()) return;
  // 1. Coming back from the history brings no feed.
  SinAnimacion = true;
  // 2. The history window puts the pointer back once it has loaded.
  if (MesaCreada()) mesa().ventana.ponPuntero(plataforma::kPunteroRelojArena);
  // 3.
  TocaSonido(kSonidoSincrono, SonidoBoton);
  // 4.
  const std::function<void()> abre = VentanaHistorico();
  abre();
  // 5.
  SinAnimacion = true;
}

void Marcador::Pic_BotSalir_MouseDown() {
  if (cerrada_) return;
  // Closed from here on: a feed or a press running under this handler stops
  // without drawing on the window again.
  cerrada_ = true;
  Animando = false;
  TocaSonido(kSonidoSincrono, SonidoBoton);
  ventana.cierra();
}

// ---------------------------------------------------------------- the window from outside

void MuestraMarcador() {
  Marcador* const anterior = Abierto();
  Marcador marcador;
  Abierto() = &marcador;
  marcador.ventana.muestraModal();
  Abierto() = anterior;
}

Marcador* MarcadorAbierto() {
  return Abierto();
}

void PonVentanaHistorico(std::function<void()> abre) {
  VentanaHistorico() = std::move(abre);
}

void ConectaMarcador() {
  PonAccionBoton(kBotonMarcador, MuestraMarcador);
}
