/*
 * Shows the history of finished games of the current game as a binder in a modal window. The
 * constructor reads the records through LeeHistorico, orders them newest first and draws the first
 * page. Two views share the binder surface: ListaPartidas draws two lines a game, and ListaTotales
 * draws the rankings that CalculaTotales builds when the rankings button is pressed. Clicks and
 * moves on the bottom corners go through PaginaTrasClic, which moves primera_ by a page in
 * whichever view is active. cerrada_ is checked again after each sound so that nothing draws once
 * the exit has begun, and MuestraHistorico keeps Abierto pointing at the window while it runs.
 */
#include "reports/Historic.h"

#include <algorithm>
#include <string>

#include "platform/Ayuda.h"
#include "platform/Texto.h"
#include "reports/Hoja.h"
#include "reports/Marcador.h"
#include "state/CeldasHoja.h"
#include "state/Estado.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

namespace {

using tinta::kAzul;
using tinta::kBlanco;
using tinta::kGrisClaro;
using tinta::kNegro;
using tinta::kRojo;
using tinta::kVerdeVivo;
constexpr plataforma::Color kVerdeOscuro = tinta::kVerde;
constexpr plataforma::Color kGris = tinta::kGrisMedio;

// Values of punteroPagina_: 7 while the pointer is over a corner that would turn the page, 0
// elsewhere.
constexpr int kPunteroOrdinario = 0;
constexpr int kPunteroEsquina = 7;
// Help topic that F1 opens once the rankings are shown.
constexpr int kTemaResumenes = 2187;
// Passed to TocaSonido by every call here; the callers check cerrada_ again once it returns.
constexpr int kSonidoSincrono = 0;

// The corners that turn the page: 25 x 16 at the bottom of the page.
constexpr int kAnchoEsquina = 25;
constexpr int kAltoEsquina = 16;

void Escribe(Lienzo& s, int x, int y, const std::string& texto, plataforma::Color color,
             bool negrita, bool cursiva) {
  s.Escribe(x, y, texto, FuenteCarpeta(negrita, cursiva), color);
}

int Ancho(const std::string& texto, bool negrita, bool cursiva) {
  return plataforma::Superficie::anchoTexto(texto, FuenteCarpeta(negrita, cursiva));
}

// Centres the text on x by taking off half its width in the chosen font and rounding the result
// with Redondea.
void EscribeCentrado(Lienzo& s, double x, int y, const std::string& texto, plataforma::Color color,
                     bool negrita, bool cursiva) {
  Escribe(s, Redondea(x - Ancho(texto, negrita, cursiva) / 2.0), y, texto, color, negrita, cursiva);
}

// The filled slots of a side of a record, blanks around removed, joined.
std::string Junta(const Tabla<std::string, 4>& campos, int cuantos, const std::string& union_) {
  // Example: slots " Ana ", "" and "Luis" with cuantos 3 and ", " give "Ana, Luis"; slots that are
  // all blank give an empty string.
  std::string texto;
  for (int i = 1; i <= cuantos; ++i) {
    const std::string campo = plataforma::Trim(campos[static_cast<std::size_t>(i)]);
    if (campo.empty()) continue;
    if (!texto.empty()) texto += union_;
    texto += campo;
  }
  return texto;
}

std::string TituloTotales(int tipo) {
  // Betting games count earnings and the others count hands won; any tipo other than the three
  // named ones, kValoresPareja among them, takes the pair title for values.
  const bool apuestas = EsJuegoDeApuestas();
  switch (tipo) {
    case kPartidasJugador:
      return "Partidas ganadas por jugador";
    case kValoresJugador:
      return apuestas ? "Ganancias obtenidas por jugador" : "Manos ganadas por jugador";
    case kPartidasPareja:
      return "Partidas ganadas por pareja";
    default:
      return apuestas ? "Ganancias obtenidas por pareja" : "Manos ganadas por pareja";
  }
}

std::string CabeceraTotales(int tipo) {
  // The runs of spaces place the words over the table's two columns, which are split by the rule
  // at x 205, since the heading is written from x 70.
  const bool apuestas = EsJuegoDeApuestas();
  switch (tipo) {
    case kPartidasJugador:
      return "                  Jugador                   Partidas";
    case kValoresJugador:
      return apuestas ? "                  Jugador                  Ganancias"
                      : "                  Jugador                    Manos  ";
    case kPartidasPareja:
      return "                    Pareja                    Partidas";
    default:
      return apuestas ? "                   Pareja                   Ganancias"
                      : "                    Pareja                      Manos  ";
  }
}

Historic*& Abierto() {
  // The window being shown modally, or null when there is none; only MuestraHistorico sets it and
  // restores it.
  static Historic* abierto = nullptr;
  return abierto;
}

}  // namespace

const plataforma::Fuente& FuenteCarpeta(bool negrita, bool cursiva) {
  // Static so that the references handed out stay valid for the whole run; the table is indexed
  // [negrita][cursiva], and all four fonts are Arial 8.25.
  static const plataforma::Fuente fuentes[2][2] = {
      {{"Arial", 8.25, false, false}, {"Arial", 8.25, false, true}},
      {{"Arial", 8.25, true, false}, {"Arial", 8.25, true, true}}};
  return fuentes[negrita ? 1 : 0][cursiva ? 1 : 0];
}

// ---------------------------------------------------------------- the page of games

void ListaPartidas(Lienzo& pagina, const plataforma::Superficie& anillas,
                   const std::vector<RegistroHistorico>& datos, int primera) {
  plataforma::Superficie& carpeta = pagina.Superficie();
  const int w = carpeta.ancho();
  const int h = carpeta.alto();
  // 1. The binder: the rings repeated down the left edge, the stacked
  // sheets' edge on the right.
  carpeta.rellena(kBlanco);
  // The rings image goes at the top and its rows from 25 go at 272; its rows 2 to 24 are tiled
  // every 23 pixels from 25 to 232 and once more at 255, filling the left edge.
  carpeta.copia(0, 0, anillas.ancho(), anillas.alto(), anillas, 0, 0);
  carpeta.copia(0, 272, 51, 17, anillas, 0, 25);
  for (int y = 25; y <= 232; y += 23) carpeta.copia(0, y, 51, 23, anillas, 0, 2);
  carpeta.copia(0, 255, 51, 17, anillas, 0, 2);
  // The rings' columns 26 to 50 become the sheets' edge at x 340; they are read from a snapshot,
  // so the source is not the surface being written.
  const plataforma::Superficie antes = carpeta;
  carpeta.copia(340, 0, 25, 289, antes, 26, 0);

  // 2. The sheet with its frame and rules.
  carpeta.caja(26, 0, 50, 288, kBlanco);
  carpeta.linea(26, 0, 340, 0, kNegro);
  carpeta.linea(26, 288, 340, 288, kNegro);
  // A red frame, a heading rule at y 20 and column rules at x 85 and 292; then seven green rules
  // every 32 pixels from y 50 to 242.
  carpeta.marco(15, 5, w - 5, h - 17, kRojo);
  carpeta.linea(15, 20, w - 5, 20, kRojo);
  carpeta.linea(85, 5, 85, h - 17, kRojo);
  carpeta.linea(292, 5, 292, h - 17, kRojo);
  for (int y = 50; y <= 242; y += 32) carpeta.linea(16, y, w - 5, y, kVerdeVivo);

  // 3. The header.
  Escribe(pagina, 18, 6,
          EsJuegoDeApuestas()
              ? "Fecha / Hora            Ganadores / Perdedores               Ganancias"
              : "Fecha / Hora            Ganadores / Perdedores                 Manos  ",
          kNegro, true, false);

  // 4. Two lines a game.
  const bool blackJack = EsBlackJack();
  // Lines from primera up to primera + kLineasPaginaHistorico - 1, cut at the end of the records.
  const int ultima = std::min(primera + kLineasPaginaHistorico, static_cast<int>(datos.size()));
  for (int i = std::max(primera, 0); i < ultima; ++i) {
    const RegistroHistorico& r = datos[static_cast<std::size_t>(i)];
    // Each game takes two text lines and a 4-pixel gap.
    const int y = 21 + (2 * kAltoLineaCarpeta + 4) * (i - primera);
    // A record whose Modalidad is "2" shows one value per side; any other record shows up to
    // three, joined with "/".
    const int valores = r.Modalidad == "2" ? 1 : 3;
    // 4.1 Date, winners and their values.
    const std::string& t = r.Linea;
    // The date is rebuilt from Linea at positions 7, 5 and 1 (lengths 2, 2 and 4), in that order
    // with hyphens; the time below it comes from positions 9 and 11.
    Escribe(
        pagina, 22, y,
        plataforma::Mid(t, 7, 2) + "-" + plataforma::Mid(t, 5, 2) + "-" + plataforma::Mid(t, 1, 4),
        kAzul, false, true);
    EscribeCentrado(pagina, 189, y, Junta(r.Ganadores, 3, ", "), kAzul, false, true);
    EscribeCentrado(pagina, 325, y, Junta(r.ValoresGanadores, valores, "/"), kAzul, false, true);
    // 4.2 Time, losers and their values.
    const int y2 = y + kAltoLineaCarpeta;
    Escribe(pagina, 35, y2, plataforma::Mid(t, 9, 2) + ":" + plataforma::Mid(t, 11, 2), kAzul,
            false, true);
    EscribeCentrado(pagina, 189, y2, Junta(r.Perdedores, 3, ", "), kAzul, false, true);
    // In Black Jack the losers' values give way to "Bancarrota".
    EscribeCentrado(pagina, 325, y2,
                    blackJack ? "Bancarrota" : Junta(r.ValoresPerdedores, valores, "/"), kAzul,
                    false, true);
  }
}

// ---------------------------------------------------------------- the page of rankings

void ListaTotales(Lienzo& pagina, const std::vector<LineaTotal>& totales, int primera) {
  plataforma::Superficie& carpeta = pagina.Superficie();
  const int w = carpeta.ancho();
  const int h = carpeta.alto();
  // 2. A clean sheet inside the binder.
  carpeta.caja(15, 5, w - 5, h - 17, kBlanco);
  if (primera < 0 || primera >= static_cast<int>(totales.size())) return;
  // 1. The kind of the page.
  const int tipo = totales[static_cast<std::size_t>(primera)].Tipo;
  if (tipo == 0) return;

  // 3. The title.
  EscribeCentrado(pagina, w / 2.0, 15, TituloTotales(tipo), kVerdeOscuro, true, false);

  // 4. The table's frame.
  carpeta.marco(90, 45, 290, 260, kRojo);
  carpeta.linea(90, 60, 290, 60, kRojo);
  carpeta.linea(205, 45, 205, 260, kRojo);
  for (int y = 85; y <= 235; y += 25) carpeta.linea(91, y, 290, y, kVerdeVivo);

  // 5. The column heading.
  Escribe(pagina, 70, 46, CabeceraTotales(tipo), kNegro, true, false);

  // 6. The lines, fillers left blank.
  const int ultima = std::min(primera + kLineasPaginaHistorico, static_cast<int>(totales.size()));
  for (int i = primera; i < ultima; ++i) {
    const LineaTotal& l = totales[static_cast<std::size_t>(i)];
    // A line of kind 0 keeps its slot empty, so the rows below it stay in place.
    if (l.Tipo == 0) continue;
    // Rows are 25 pixels apart from y 68, between the green rules drawn every 25 pixels from 85.
    const int y = 68 + 25 * (i - primera);
    if (l.Tipo == kPartidasPareja || l.Tipo == kValoresPareja) {
      Escribe(pagina, 96, y, l.Nombre1 + " y " + l.Nombre2, kAzul, false, true);
    } else {
      Escribe(pagina, 110, y, l.Nombre1, kAzul, false, true);
    }
    const std::string total = plataforma::Format(static_cast<double>(l.Total), "#####0");
    // Right-aligned on x 255 by taking off the number's width in italic.
    Escribe(pagina, 255 - Ancho(total, false, true), y, total, kAzul, false, true);
  }
}

int PaginaTrasClic(int primera, int lineas, int x, int y) {
  // Returns the first line of the page that a click at x, y turns to, or primera when there is
  // none. Only the bottom kAltoEsquina rows of the binder count. Example: with 25 lines and
  // primera 20, the right corner turns the page only if 20 + kLineasPaginaHistorico is at most 24.
  const int ultima = lineas - 1;
  if (y < kAltoCarpeta - kAltoEsquina || y > kAltoCarpeta) return primera;
  if (primera + kLineasPaginaHistorico <= ultima && x >= kAnchoCarpeta - kAnchoEsquina &&
      x <= kAnchoCarpeta) {
    return primera + kLineasPaginaHistorico;
  }
  // The left corner turns back only when a whole page lies before this one.
  if (primera - kLineasPaginaHistorico >= 0 && x >= 0 && x <= kAnchoEsquina) {
    return primera - kLineasPaginaHistorico;
  }
  return primera;
}

// ---------------------------------------------------------------- the window

Historic::Historic()
    : ventana(kAnchoHistoric, kAltoHistoric, {"Fichero Histórico de resultados", true, false}),
      Pic_Carpeta(ventana),
      Pic_BotHisTt(ventana),
      Pic_BotSalir(ventana) {
  // 1. The table's pointer back to the default.
  if (MesaCreada()) mesa().ventana.ponPuntero(plataforma::kPunteroDefecto);
  // 2. Centred on the screen area.
  ventana.mueve((AnchoPantalla - kAnchoHistoric) / 2, (AltoPantalla - kAltoHistoric) / 2);

  // 3. The raised edge.
  plataforma::Superficie& fondo = ventana.superficie();
  const int w = fondo.ancho();
  const int h = fondo.alto();
  // A white 2-pixel frame, with grey right and bottom edges drawn over it, gives the raised look.
  fondo.rellena(kGrisClaro);
  fondo.marco(1, 1, w - 1, h - 1, kBlanco, 2);
  fondo.linea(w - 1, h - 1, w - 1, 1, kGris, 2);
  fondo.linea(w - 1, h - 1, 1, h - 1, kGris, 2);

  // 4. The buttons, from the table's sprite sheet.
  Pic_Carpeta.mueve(kCarpetaX, kCarpetaY, kAnchoCarpeta, kAltoCarpeta);
  Pic_BotHisTt.mueve(216, 375, kLadoBoton, kLadoBoton);
  Pic_BotSalir.mueve(397, 382, kLadoBoton, kLadoBoton);
  // Without the table, the buttons keep blank surfaces.
  if (MesaCreada()) {
    const plataforma::Superficie& hoja = mesa().Pic_BmpVario;
    Pic_BotHisTt.superficie().copia(0, 0, kLadoBoton, kLadoBoton, hoja, celdas::kResumenes.x,
                                    celdas::kResumenes.y);
    Pic_BotSalir.superficie().copia(0, 0, kLadoBoton, kLadoBoton, hoja, celdas::kSalir.x,
                                    celdas::kSalir.y);
  }
  Pic_BotHisTt.ponAyuda("Resúmenes del Histórico de partidas");
  Pic_BotSalir.ponAyuda("Salir del Histórico de partidas");
  PonCursor(Pic_BotSalir, "ManoIndice");
  // The rings image that ListaPartidas repeats down the binder's left edge.
  anillas_.cargaRecurso("Carpeta");

  // 5 and 6. The games, newest first: a record begins with its date and
  // time, so its text orders it.
  datos_ = LeeHistorico(CodigoJuego);
  // The file runs from the oldest game: reversed, it is in order but for a
  // record put in by hand.
  std::reverse(datos_.begin(), datos_.end());
  // Newest first by Linea's text. is_sorted spares the sort when the reversed file is already in
  // order, and stable_sort keeps records with equal text in reversed-file order.
  const auto masNueva = [](const RegistroHistorico& a, const RegistroHistorico& b) {
    return a.Linea > b.Linea;
  };
  if (!std::is_sorted(datos_.begin(), datos_.end(), masNueva)) {
    std::stable_sort(datos_.begin(), datos_.end(), masNueva);
  }

  // 7. The rankings only with something to rank.
  if (datos_.empty()) {
    // The forbidden pointer is what Pic_BotHisTt_MouseDown reads as the button being off.
    Pic_BotHisTt.ponPuntero(plataforma::kPunteroProhibido);
  } else {
    PonCursor(Pic_BotHisTt, "ManoIndice");
  }

  // 8. The first page of games.
  DibujaPagina();

  // Handlers are attached only after the first page has been drawn.
  Pic_Carpeta.alPulsar = [this](const plataforma::EventoRaton& e) {
    Pic_Carpeta_MouseDown(e.x, e.y);
  };
  Pic_Carpeta.alMover = [this](const plataforma::EventoRaton& e) {
    Pic_Carpeta_MouseMove(e.x, e.y);
  };
  Pic_BotHisTt.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotHisTt_MouseDown(); };
  Pic_BotSalir.alPulsar = [this](const plataforma::EventoRaton&) { Pic_BotSalir_MouseDown(); };
  ventana.alPedirCierre = [this] { Pic_BotSalir_MouseDown(); };
  ventana.alBajarTecla = [this](int tecla, int) {
    // F1 opens help only once tema_ holds a topic; Pic_BotHisTt_MouseDown sets it to
    // kTemaResumenes.
    if (tecla == plataforma::kTeclaF1 && tema_ != 0 && !cerrada_) plataforma::AbreAyuda(tema_);
  };
}

int Historic::LineasVista() const {
  // The number of lines in whichever view is shown, which bounds PaginaTrasClic.
  return static_cast<int>(vistaTotales_ ? totales_.size() : datos_.size());
}

void Historic::DibujaPagina() {
  // Draws into the binder's own surface, then shows the result with refresca.
  Lienzo pagina(Pic_Carpeta.superficie());
  if (vistaTotales_) {
    ListaTotales(pagina, totales_, primera_);
  } else {
    ListaPartidas(pagina, anillas_, datos_, primera_);
  }
  Pic_Carpeta.refresca();
}

void Historic::Pic_Carpeta_MouseDown(int x, int y) {
  if (cerrada_) return;
  // 1 and 2. Only a corner with a page beyond it.
  const int nueva = PaginaTrasClic(primera_, LineasVista(), x, y);
  // An unchanged first line means that no corner was hit or that no page lies beyond it.
  if (nueva == primera_) return;
  primera_ = nueva;
  // 3. The page turns once its sound has ended; a window closed meanwhile
  // is left as it is.
  TocaSonido(kSonidoSincrono, SonidoPagina);
  // Checked again because the exit can be handled while the sound plays.
  if (cerrada_) return;
  DibujaPagina();
  // Recomputes the pointer, since the corner under it may not turn a page on the new page.
  Pic_Carpeta_MouseMove(x, y);
}

void Historic::Pic_Carpeta_MouseMove(int x, int y) {
  if (cerrada_) return;
  // The cursor is set only when this state changes from the one cached in punteroPagina_.
  const int estado = PaginaTrasClic(primera_, LineasVista(), x, y) != primera_ ? kPunteroEsquina
                                                                               : kPunteroOrdinario;
  if (estado == punteroPagina_) return;
  punteroPagina_ = estado;
  if (estado == kPunteroEsquina) {
    PonCursor(Pic_Carpeta, "ManoIndice");
  } else {
    Pic_Carpeta.ponPuntero(plataforma::kPunteroDefecto);
  }
}

void Historic::Pic_BotHisTt_MouseDown() {
  // 1. An empty history has nothing to rank.
  if (cerrada_ || Pic_BotHisTt.puntero() == plataforma::kPunteroProhibido ||
      !Pic_BotHisTt.visible()) {
    return;
  }
  // 2.
  TocaSonido(kSonidoSincrono, SonidoBoton);
  // Checked again for the same reason as after the page sound.
  if (cerrada_) return;
  tema_ = kTemaResumenes;
  // Hidden, so the rankings are built once per opening; the guard above then rejects any further
  // press.
  Pic_BotHisTt.oculta();
  // 3 to 8. The rankings of the file as it is now.
  totales_ = CalculaTotales(LeeHistorico(CodigoJuego));
  // 9. Their first page.
  vistaTotales_ = true;
  // Paging and the cached pointer state start over for the new view; the next move sets the corner
  // pointer again where it applies.
  primera_ = 0;
  punteroPagina_ = kPunteroOrdinario;
  Pic_Carpeta.ponPuntero(plataforma::kPunteroDefecto);
  DibujaPagina();
}

void Historic::Pic_BotSalir_MouseDown() {
  if (cerrada_) return;
  // Closed from here on: a press handled during the sound draws nothing.
  cerrada_ = true;
  TocaSonido(kSonidoSincrono, SonidoBoton);
  ventana.cierra();
}

// ---------------------------------------------------------------- the window from outside

void MuestraHistorico() {
  // The outer window, if any, is restored after this one's modal loop, so HistoricoAbierto stays
  // right under nested openings.
  Historic* const anterior = Abierto();
  Historic historico;
  // Points at a local object, so it is valid only while muestraModal runs.
  Abierto() = &historico;
  historico.ventana.muestraModal();
  Abierto() = anterior;
}

Historic* HistoricoAbierto() {
  return Abierto();
}

void ConectaHistorico() {
  // Registers MuestraHistorico as the way to open this window.
  PonVentanaHistorico(MuestraHistorico);
}
