// The report's sheet of continuous printer paper: what every page has in
// common (the heading, the frame of the table, the feed holes and the printer
// slot), the page arithmetic, and the feed in which the paper rises out of
// the printer. A page is printed on an Impresora: the report window's own
// pictures, or plain pictures of the same sizes, so that a page can be
// printed and looked at without a window.
#pragma once

#include <string>
#include <string_view>

#include "platform/Superficie.h"
#include "state/Configuracion.h"

// ---------------------------------------------------------------- sizes and places, in pixels
constexpr int kAnchoMarcador = 776;  // the report window's client area
constexpr int kAltoMarcador = 461;
constexpr int kCuerpoX = 17;  // the printer body on the window
constexpr int kCuerpoY = 5;
constexpr int kAnchoCuerpo = 744;
constexpr int kAltoCuerpo = 385;
constexpr int kPapelX = 5;  // the paper inside the printer body
constexpr int kAnchoPapel = 733;
constexpr int kAltoPapel = 380;
constexpr int kAltoLineaPapel = 15;  // a line of the paper's font

// ---------------------------------------------------------------- colours of the report, the
// history and the statistics pages
namespace tinta {
constexpr plataforma::Color kNegro = plataforma::RGB(0, 0, 0);
constexpr plataforma::Color kAzul = plataforma::RGB(0, 0, 255);
constexpr plataforma::Color kRojo = plataforma::RGB(255, 0, 0);
constexpr plataforma::Color kVerde = plataforma::RGB(0, 128, 0);
constexpr plataforma::Color kPurpura = plataforma::RGB(128, 0, 128);
constexpr plataforma::Color kMarino = plataforma::RGB(0, 0, 128);
constexpr plataforma::Color kGrisClaro = plataforma::RGB(192, 192, 192);
constexpr plataforma::Color kGrisPalido = plataforma::RGB(224, 224, 224);
constexpr plataforma::Color kGrisMedio = plataforma::RGB(128, 128, 128);
constexpr plataforma::Color kBlanco = plataforma::RGB(255, 255, 255);
constexpr plataforma::Color kRojoOscuro = plataforma::RGB(128, 0, 0);
constexpr plataforma::Color kTurquesa = plataforma::RGB(0, 128, 128);
constexpr plataforma::Color kVerdeVivo = plataforma::RGB(0, 255, 0);
constexpr plataforma::Color kMagenta = plataforma::RGB(255, 0, 255);
}  // namespace tinta

// Where a page is printed.
class Impresora {
 public:
  virtual ~Impresora() = default;
  // The window's own surface, the printer body and the paper sheet.
  virtual plataforma::Superficie& Fondo() = 0;
  virtual plataforma::Superficie& Cuerpo() = 0;
  virtual plataforma::Superficie& Papel() = 0;
  // Shows the printer body at its place and size.
  virtual void ColocaCuerpo() {}
  // Puts the paper's top edge at `arriba` inside the printer body and shows
  // the printer at once.
  virtual void ColocaPapel(int arriba) = 0;
  // The window shows: a page printed now comes up with a paper feed.
  virtual bool Visible() const = 0;
  // The window has been closed: nothing more is drawn on it.
  virtual bool Cerrada() const = 0;
  // Every text printed on the paper goes through here.
  virtual void EscribeEnPapel(int x, int y, std::string_view texto, bool negrita,
                              plataforma::Color color);
};

// Plain pictures with the window's sizes, never shown.
class HojaSuelta : public Impresora {
 public:
  HojaSuelta();
  plataforma::Superficie& Fondo() override { return fondo_; }
  plataforma::Superficie& Cuerpo() override { return cuerpo_; }
  plataforma::Superficie& Papel() override { return papel_; }
  void ColocaPapel(int arriba) override { arriba_ = arriba; }
  bool Visible() const override { return false; }
  bool Cerrada() const override { return false; }
  int ArribaPapel() const { return arriba_; }

 private:
  plataforma::Superficie fondo_;
  plataforma::Superficie cuerpo_;
  plataforma::Superficie papel_;
  int arriba_ = 0;
};

// ---------------------------------------------------------------- pages
// Sets the paging for the current game: ten hands a page, the last complete
// hand (the one under way is not, while the game is in progress), the first
// hand of the last page, and that page as the one to show.
void PreparaPaginas();

// The page shown (from PrimeraMano) and the number of pages (at least 1).
int PaginaMostrada();
int NumeroPaginas();

// The record of hand k as the report prints it, or null for a hand the log
// holds nothing of (beyond its end, or never filled in, as the hands of a
// saved game whose lines were cut short). The log is only read.
const RegistroMano* RegistroImpreso(int k);

// ---------------------------------------------------------------- printing on the paper
// The paper's font: Courier New 9 points, bold or regular, 7 pixels a character.
const plataforma::Fuente& FuentePapel(bool negrita);
int AnchoEnPapel(std::string_view texto, bool negrita = false);
void Imprime(Impresora& hoja, int x, int y, std::string_view texto, plataforma::Color color,
             bool negrita = false);
// Starts at x minus half the text's width.
void ImprimeCentrado(Impresora& hoja, int x, int y, std::string_view texto, plataforma::Color color,
                     bool negrita = false);
// Ends at x.
void ImprimeAlineadoDerecha(Impresora& hoja, int x, int y, std::string_view texto,
                            plataforma::Color color);

// The hand number as the banking and Póker pages print it: with a leading
// blank, right-aligned in four characters, ending at x 55.
void ImprimeNumeroMano(Impresora& hoja, int k, int y);

// A light grey rule across the table at y, `ancho` pixels long.
void ImprimeReglaMano(Impresora& hoja, int y, int ancho, plataforma::Color color);

// Starts a page: the window's bevel, the printer body, the paper cleared and
// the heading (date and time, title, page number). The paper's font is left
// bold for the column headings.
void ImprimeCabecera(Impresora& hoja);

// The table frame's outline: TextoY becomes the print position `posicion`
// (the top of the last line printed) plus a line and 2; the outline runs
// from (25, 39) to (25 + ancho, TextoY - 1).
void ImprimeContorno(Impresora& hoja, int posicion, int ancho);
// A column rule from (x, 39) down to y `hasta`.
void ImprimeReglaColumna(Impresora& hoja, int x, int hasta);

// Ends a page: the feed holes, the dotted margins and the printer slot; then
// the paper feed when the window shows.
void ImprimePie(Impresora& hoja);

// The paper rises out of the printer in 191 steps of 2 pixels, each taking
// at least a millisecond scaled by the game speed and letting the window's
// handlers run. Stops early when another feed took over (Animando cleared)
// or the window was closed.
void PapelSubiendo(Impresora& hoja);
