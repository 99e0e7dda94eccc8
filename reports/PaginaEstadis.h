// The pages of the statistics window, one per game, and what they share:
// the page surface with its fixed-pitch font, the frame's size worked out
// from the lowest line printed, the suit names, the grid of the deck that
// names who played or shows each card, and the table of the series of the
// banking games. A page prints at explicit positions and leaves in TextoY
// (reports/EstadoInforme.h) its lowest line; it reads the game state and
// writes none of it, but for the Póker analysis and the cards in sight of
// Siete y media.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Superficie.h"
#include "reports/Hoja.h"
#include "reports/Lienzo.h"

// ---------------------------------------------------------------- sizes, in pixels
constexpr int kAnchoEstadis = 780;       // the window's width
constexpr int kAnchoTextoEstadis = 758;  // the page surface's width
constexpr int kAltoMinimoEstadis = 170;  // the lowest line a frame is sized for, at least
constexpr int kAltoLienzoEstadis = 600;  // the surface a page is drawn on: the screen's height

// ---------------------------------------------------------------- colours of the pages
// Those of the report, by the names the pages use.
namespace color_estadis {
using tinta::kAzul;
using tinta::kGrisClaro;
using tinta::kMarino;
using tinta::kNegro;
using tinta::kRojo;
using tinta::kVerde;
constexpr plataforma::Color kGris = tinta::kGrisMedio;
using tinta::kMagenta;
using tinta::kRojoOscuro;
using tinta::kTurquesa;
using tinta::kVerdeVivo;
}  // namespace color_estadis

// The pages' font: Courier New 8.25 points, 7 pixels a character.
const plataforma::Fuente& FuenteEstadis();
int AnchoEstadis(std::string_view texto);
int AltoEstadis();

// The help topic of a game's statistics; 0 for a code of no game.
int TemaAyudaEstadis(int codigo);

// The page surface. DibujaFondo, the page's last step, raises TextoY to the
// smallest frame and sizes the window and the page surface from it.
class PaginaEstadis : public Lienzo {
 public:
  explicit PaginaEstadis(plataforma::Superficie& texto) : Lienzo(texto) {}

  void Imprime(int x, int y, std::string_view texto, plataforma::Color color);
  // Ends at x.
  void ImprimeDerecha(int x, int y, std::string_view texto, plataforma::Color color);
  // Starts at x minus half the text's width.
  void ImprimeCentrado(int x, int y, std::string_view texto, plataforma::Color color);
  // A line from (x1, y1) towards (x2, y2), its end point left out.
  void Linea(int x1, int y1, int x2, int y2, plataforma::Color color);
  // The outline of an ancho x alto box from (x, y).
  void Marco(int x, int y, int ancho, int alto, plataforma::Color color);

  void DibujaFondo();
  bool Enmarcada() const { return enmarcada_; }
  int AltoVentana() const { return altoVentana_; }  // the window's height
  int AltoTexto() const { return altoTexto_; }      // the page surface's height

 private:
  bool enmarcada_ = false;
  int altoVentana_ = 0;
  int altoTexto_ = 0;
};

// The suit's name: 1 "Oros", 2 "Copas", 3 "Espadas", 4 "Bastos", "" for any other.
std::string NombrePalo(int Palo);

// The grid of the deck from the top `arriba`: a column per suit (the heads at
// `arriba`, the suit `paloRojo` in red), a row per number in the deck, the As
// first (or last with `descendente`), and in each cell the name of the seat
// CartasVistas gives for the card. The box is `alto` pixels high. TextoY ends
// on the last row.
void RejillaCartas(PaginaEstadis& p, int arriba, int alto, bool descendente, int paloRojo);

// The seats the series tables of the banking games list, in the order of
// play: from the seat after the banker up to the seat to play, those holding
// cards; at most the four seats, none when either seat is not one.
std::vector<int> AsientosConSeries();

// The table of series: for each seat of AsientosConSeries, TextoY moves down
// `separacion` and then a line (13 pixels lower each) per series, on which
// `linea`(seat, series, y) prints.
void TablaSeries(int separacion, const std::function<void(int asiento, int serie, int y)>& linea);

// A series' cards from x: "(", the values in their colours with "/" between
// them, and ")".
void ImprimeCartasSerie(PaginaEstadis& p, int x, int y,
                        const std::vector<std::pair<std::string, plataforma::Color>>& valores);

// A Black Jack series as its line of the page shows it: the total ("BJ" for
// a natural of a seat playing a single series), whether it passed 21, and
// each card's value, the As the total counts as 11 showing 11. It leaves
// ManoBlanda and ManoDura as ValorMano sets them.
struct SerieEstadisBj {
  std::string total;
  bool pasada = false;
  std::vector<std::string> valores;
};
SerieEstadisBj DescribeSerieBj(int asiento, int serie);

// The pages, each ending with DibujaFondo.
void EstadisPoker(PaginaEstadis& p);
void EstadisBj(PaginaEstadis& p);
void EstadisTB(PaginaEstadis& p);
void EstadisSiete(PaginaEstadis& p);
void EstadisC(PaginaEstadis& p);

// The page of the active game (CodigoJuego); another code frames an empty page.
void ImprimeEstadis(PaginaEstadis& p);
