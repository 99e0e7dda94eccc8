#include "reports/Hoja.h"

#include <algorithm>
#include <string>

#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "platform/Texto.h"
#include "reports/EstadoInforme.h"
#include "state/Estado.h"
#include "table/Dibujo.h"
#include "table/Espera.h"

namespace {

constexpr int kArribaTabla = 39;  // top edge of the table frame on the paper
constexpr int kRanura = 380;      // top of the paper while it waits at the printer slot

bool EnBlanco(std::string_view texto) {
  return plataforma::Trim(texto).empty();
}

}  // namespace

void Impresora::EscribeEnPapel(int x, int y, std::string_view texto, bool negrita,
                               plataforma::Color color) {
  Papel().texto(x, y, texto, FuentePapel(negrita), color);
}

HojaSuelta::HojaSuelta()
    : fondo_(kAnchoMarcador, kAltoMarcador, tinta::kGrisClaro),
      cuerpo_(kAnchoCuerpo, kAltoCuerpo, tinta::kGrisClaro),
      papel_(kAnchoPapel, kAltoPapel, tinta::kBlanco) {}

// ---------------------------------------------------------------- pages

void PreparaPaginas() {
  ManosPorPagina = 10;
  // The hand under way is not complete; a game not yet started has none.
  UltimaMano = std::max(0, PartidaEnCurso ? NumeroMano - 1 : NumeroMano);
  InicioUltimaPagina =
      std::max(1, static_cast<int>(plataforma::Int((UltimaMano - 1) / 10.0)) * ManosPorPagina + 1);
  PrimeraMano = InicioUltimaPagina;
}

int PaginaMostrada() {
  return static_cast<int>(
      plataforma::Int((PrimeraMano + ManosPorPagina - 1) / static_cast<double>(ManosPorPagina)));
}

int NumeroPaginas() {
  const auto paginas = static_cast<int>(
      plataforma::Int((UltimaMano + ManosPorPagina - 1) / static_cast<double>(ManosPorPagina)));
  return paginas == 0 ? 1 : paginas;
}

const RegistroMano* RegistroImpreso(int k) {
  if (k < 1 || static_cast<std::size_t>(k) >= RegistroManos.size()) return nullptr;
  const RegistroMano& r = RegistroManos[static_cast<std::size_t>(k)];
  // A line missing from a saved game is read as a record with nothing in it;
  // every hand a driver notes has at least its starter's or banker's name.
  if (!EnBlanco(r.Nombre) || r.Importe != 0) return &r;
  for (int p = 1; p <= 4; ++p) {
    if (!EnBlanco(r.Texto1[p]) || !EnBlanco(r.Texto2[p]) || r.Cuenta[p] != 0) return &r;
    for (int s = 1; s <= 4; ++s) {
      if (r.Gana[p][s] != 0) return &r;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- printing on the paper

const plataforma::Fuente& FuentePapel(bool negrita) {
  static const plataforma::Fuente regular{"Courier New", 9.0, false};
  static const plataforma::Fuente gruesa{"Courier New", 9.0, true};
  return negrita ? gruesa : regular;
}

int AnchoEnPapel(std::string_view texto, bool negrita) {
  return plataforma::Superficie::anchoTexto(texto, FuentePapel(negrita));
}

void Imprime(Impresora& hoja, int x, int y, std::string_view texto, plataforma::Color color,
             bool negrita) {
  if (texto.empty()) return;
  hoja.EscribeEnPapel(x, y, texto, negrita, color);
}

void ImprimeCentrado(Impresora& hoja, int x, int y, std::string_view texto, plataforma::Color color,
                     bool negrita) {
  Imprime(hoja, Redondea(x - AnchoEnPapel(texto, negrita) / 2.0), y, texto, color, negrita);
}

void ImprimeAlineadoDerecha(Impresora& hoja, int x, int y, std::string_view texto,
                            plataforma::Color color) {
  Imprime(hoja, x - AnchoEnPapel(texto), y, texto, color);
}

void ImprimeNumeroMano(Impresora& hoja, int k, int y) {
  std::string numero(1, ' ');
  numero += std::to_string(k);
  ImprimeAlineadoDerecha(hoja, 55, y, plataforma::Format(numero, "@@@@"), tinta::kAzul);
}

void ImprimeReglaMano(Impresora& hoja, int y, int ancho, plataforma::Color color) {
  hoja.Papel().linea(25, y, 25 + ancho, y, color);
}

void ImprimeCabecera(Impresora& hoja) {
  // 1. The window's bevel.
  plataforma::Superficie& fondo = hoja.Fondo();
  const int w = fondo.ancho();
  const int h = fondo.alto();
  fondo.linea(1, 1, w - 1, 1, tinta::kBlanco, 2);
  fondo.linea(1, 1, 1, h - 1, tinta::kBlanco, 2);
  fondo.linea(w - 1, h - 1, w - 1, 1, tinta::kGrisMedio, 2);
  fondo.linea(w - 1, h - 1, 1, h - 1, tinta::kGrisMedio, 2);

  // 2. The printer body in its place.
  hoja.ColocaCuerpo();

  // 3. A clean sheet.
  hoja.Papel().rellena(tinta::kBlanco);

  // 4. Date and time.
  const plataforma::FechaHora ahora = plataforma::Ahora();
  Imprime(hoja, 24, 5, plataforma::FormatFecha(ahora) + "  " + plataforma::FormatHoraLarga(ahora),
          tinta::kPurpura, true);

  // 5. The title, underlined.
  Imprime(hoja, 280, 5, "INFORME DE LA PARTIDA ACTUAL", tinta::kVerde, true);
  hoja.Papel().linea(275, 18, 275 + 208, 18, tinta::kVerde);

  // 6. The page number.
  Imprime(hoja, 598, 5,
          "Página: " + plataforma::Format(PaginaMostrada(), "##0") + " de " +
              plataforma::Format(NumeroPaginas(), "##0"),
          tinta::kPurpura, true);
}

void ImprimeContorno(Impresora& hoja, int posicion, int ancho) {
  TextoY = posicion + kAltoLineaPapel + 2;
  hoja.Papel().marco(25, kArribaTabla, 25 + ancho, TextoY - 1, tinta::kNegro, 2);
}

void ImprimeReglaColumna(Impresora& hoja, int x, int hasta) {
  hoja.Papel().linea(x, kArribaTabla, x, hasta, tinta::kNegro);
}

void ImprimePie(Impresora& hoja) {
  plataforma::Superficie& papel = hoja.Papel();
  // 1. Twenty feed holes down each margin.
  for (int i = 0; i <= 19; ++i) {
    papel.circulo(7, 10 + 19 * i, 3, tinta::kGrisClaro);
    papel.circulo(725, 10 + 19 * i, 3, tinta::kGrisClaro);
  }
  // 2. The dotted margins.
  papel.linea(15, 0, 15, kAltoPapel, tinta::kGrisMedio, 1, true);
  papel.linea(717, 0, 717, kAltoPapel, tinta::kGrisMedio, 1, true);
  // 3. The printer slot.
  plataforma::Superficie& cuerpo = hoja.Cuerpo();
  cuerpo.caja(0, 374, 742, 384, tinta::kNegro);
  cuerpo.caja(5, 380, 737, 384, tinta::kGrisPalido);
  cuerpo.linea(742, 374, 742, 385, tinta::kBlanco);
  cuerpo.linea(0, 384, 742, 384, tinta::kBlanco);
  // 4. A window on the screen shows the page coming up.
  if (hoja.Visible()) PapelSubiendo(hoja);
}

void PapelSubiendo(Impresora& hoja) {
  // 1. Only the paper's top edge shows, at the slot.
  hoja.ColocaPapel(kRanura);
  // 2.
  Animando = true;
  // 3. A feed started meanwhile (a page turned) takes over, and a window
  // closed meanwhile is left alone.
  for (int k = 0; k <= kRanura; k += 2) {
    if (!Animando) return;
    InicioEspera = plataforma::Milisegundos();
    hoja.ColocaPapel(kRanura - k);
    plataforma::ProcesaEventosPendientes();
    if (hoja.Cerrada()) {
      Animando = false;
      return;
    }
    Espera(1);
  }
  // 4.
  Animando = false;
}
