#include "reports/Paginas.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Texto.h"
#include "reports/EstadoInforme.h"
#include "reports/Hoja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/LineasFichero.h"
#include "state/Mano.h"

namespace {

using namespace tinta;

constexpr int kAnchoTablaApuestas = 682;  // table width of the banking and Póker pages

bool EnBlanco(std::string_view texto) {
  return plataforma::Trim(texto).empty();
}

// The hands of the page: from PrimeraMano, at most a page of them, none
// after the last complete one.
int UltimaDeLaPagina() {
  return std::min(PrimeraMano + ManosPorPagina - 1, UltimaMano);
}

// The frame of a table whose column rules all run down to its bottom.
void ImprimeMarcoTabla(Impresora& hoja, int posicion, int ancho,
                       std::initializer_list<int> reglas) {
  ImprimeContorno(hoja, posicion, ancho);
  for (int x : reglas) ImprimeReglaColumna(hoja, x, TextoY);
}

plataforma::Color ColorGanada(const RegistroMano& r, int asiento, int serie) {
  return r.Gana[asiento][serie] == 1 ? kRojo : kAzul;
}

// ---------------------------------------------------------------- Black Jack

// The banker of the report. Before the first hand of a game there is none
// yet, and the bank of Black Jack is seat 2.
int BancaDelInforme() {
  return JugadorBanca >= 1 && JugadorBanca <= 4 ? JugadorBanca : 2;
}

// The seat of each column 1..4: in the order of play from the seat after the
// banker, the banker last.
std::array<int, 5> ColumnasBJ() {
  std::array<int, 5> asientos{};
  asientos[4] = BancaDelInforme();
  int asiento = asientos[4];
  for (int n = 1; n <= 3; ++n) {
    JugadorSiguiente(asiento);
    asientos[static_cast<std::size_t>(n)] = asiento;
  }
  return asientos;
}

// A series' result from its 7-character field (`inicio` 1 or 8), without its
// blanks; a Black Jack is written out in full.
std::string TextoCeldaBJ(const std::string& texto, int inicio) {
  std::string celda = plataforma::Trim(plataforma::Mid(texto, inicio, 7));
  if (plataforma::Minusculas(celda) == "black j") return "BlackJack";
  return celda;
}

void ImprimeManoBJ(Impresora& hoja, const RegistroMano& r, const std::array<int, 5>& asientos) {
  // 3.3 First line: series 1 and 2 of each seat, the banker's in the middle
  // of its column, between the row's two lines.
  for (int n = 1; n <= 4; ++n) {
    const int asiento = asientos[static_cast<std::size_t>(n)];
    const bool banca = n == 4;
    if (!banca && !EnBlanco(r.Texto1[asiento])) {
      hoja.Papel().linea(144 * n - 12, TextoY + 1, 144 * n - 12, TextoY + 31, kGrisPalido);
      hoja.Papel().linea(144 * n - 81, TextoY + 15, 144 * n + 63, TextoY + 15, kGrisPalido);
    }
    const int y = banca ? TextoY + 7 : TextoY;
    const int dx = banca ? 36 : 0;
    ImprimeCentrado(hoja, 144 * n - 46 + dx, y, TextoCeldaBJ(r.Texto1[asiento], 1),
                    ColorGanada(r, asiento, 1));
    ImprimeCentrado(hoja, 144 * n + 26 + dx, y, TextoCeldaBJ(r.Texto1[asiento], 8),
                    ColorGanada(r, asiento, 2));
  }
  // 3.4 The banker's gain.
  Imprime(hoja, 653, TextoY + 7, plataforma::Format(std::to_string(r.Importe), "@@@@"), kAzul);
  // 3.5 Second line: series 3 and 4 of the players.
  const int y = TextoY + kAltoLineaPapel;
  for (int n = 1; n <= 3; ++n) {
    const int asiento = asientos[static_cast<std::size_t>(n)];
    ImprimeCentrado(hoja, 144 * n - 46, y, TextoCeldaBJ(r.Texto2[asiento], 1),
                    ColorGanada(r, asiento, 3));
    ImprimeCentrado(hoja, 144 * n + 26, y, TextoCeldaBJ(r.Texto2[asiento], 8),
                    ColorGanada(r, asiento, 4));
  }
}

// ---------------------------------------------------------------- Póker and Siete y media

// The two 7-character halves of a Siete y media text, printed as they are.
void ImprimeMitadesSyM(Impresora& hoja, const RegistroMano& r, const std::string& texto, int j,
                       int y, int serie) {
  Imprime(hoja, 126 * j + 12, y, plataforma::Mid(texto, 1, 7), ColorGanada(r, j, serie));
  Imprime(hoja, 126 * j + 75, y, plataforma::Mid(texto, 8, 7), ColorGanada(r, j, serie + 1));
}

void ImprimeManoPS(Impresora& hoja, const RegistroMano& r, bool poker) {
  // 3.3 The starter or the banker.
  Imprime(hoja, 67, TextoY, plataforma::Format(r.Nombre, "!@@@@@@@@@@@"), kAzul);
  // 3.4 First line.
  for (int j = 1; j <= 4; ++j) {
    if (poker) {
      Imprime(hoja, 126 * j + 10, TextoY, r.Texto1[j], ColorGanada(r, j, 1));
      continue;
    }
    // A player's cell is split in four for the four series; the banker's is not.
    if (!EnBlanco(r.Texto1[j]) && Nombres[j] != r.Nombre) {
      hoja.Papel().linea(126 * j + 69, TextoY + 1, 126 * j + 69, TextoY + 31, kGrisPalido);
      hoja.Papel().linea(126 * j + 7, TextoY + 15, 126 * j + 133, TextoY + 15, kGrisPalido);
    }
    ImprimeMitadesSyM(hoja, r, r.Texto1[j], j, TextoY, 1);
  }
  // 3.5 The pot or the banker's gain.
  Imprime(hoja, 653, TextoY, plataforma::Format(std::to_string(r.Importe), "@@@@"), kAzul);
  // 3.6 Second line: the cards of Póker, series 3 and 4 of Siete y media.
  const int y = TextoY + kAltoLineaPapel;
  for (int j = 1; j <= 4; ++j) {
    if (poker) {
      Imprime(hoja, 126 * j + 10, y, r.Texto2[j], kAzul);
    } else {
      ImprimeMitadesSyM(hoja, r, r.Texto2[j], j, y, 3);
    }
  }
}

// Siete y media: the bank changed hands at hand k (or k starts the page).
bool CambiaLaBanca(int k) {
  if (k == PrimeraMano) return true;
  const RegistroMano* anterior = RegistroImpreso(k - 1);
  const RegistroMano* actual = RegistroImpreso(k);
  const std::string antes = anterior ? anterior->Nombre : std::string();
  const std::string ahora = actual ? actual->Nombre : std::string();
  return plataforma::Minusculas(antes) != plataforma::Minusculas(ahora);
}

// ---------------------------------------------------------------- Tute, Brisca and Cinquillo

constexpr int kAnchoTablaBaraja = 612;   // table width of the Spanish-deck pages
constexpr int kAltoFilaBaraja = 29;      // rows of those pages are this far apart
constexpr int kPrimeraLineaBaraja = 14;  // a row's first line below the previous row's second

// A seat's first line is red when the seat, or in pairs play its partner,
// won the hand.
plataforma::Color ColorAsientoTBC(const RegistroMano& r, int j) {
  if (r.Gana[j][1] == 1) return kRojo;
  if (ModalidadJuego == 2 && r.Gana[Companero[j]][1] == 1) return kRojo;
  return kAzul;
}

// The row below the print position y, its first line at `primera`.
void ImprimeManoTBC(Impresora& hoja, const RegistroMano& r, int y, int primera) {
  const bool cinquillo = CodigoJuego == kJuegoCinquillo;
  Imprime(hoja, 67, primera, plataforma::Format(r.Nombre, "!@@@@@@@@@@@"), kAzul);
  for (int j = 1; j <= 4; ++j) {
    if (EstadoJugador[j] != 1) continue;
    Imprime(hoja, 126 * j + 10, primera, PrimeraLineaTBC(r, j, cinquillo), ColorAsientoTBC(r, j));
    Imprime(hoja, 126 * j + 14, y + kAltoFilaBaraja, r.Texto2[j],
            cinquillo ? kAzul : ColorAsientoTBC(r, j));
  }
}

// The hands won so far, under the rows of the page that holds the last hand;
// `y` is the line's top.
void ImprimeManosGanadas(Impresora& hoja, int y) {
  if (ModalidadJuego != 2) {
    Imprime(hoja, 35, y, "Manos ganadas", kNegro, true);
    for (int j = 1; j <= 4; ++j) {
      if (EstadoJugador[j] != 1) continue;
      Imprime(hoja, 126 * j + 52, y, plataforma::Format(std::to_string(ManosGanadas[j]), "@@@"),
              kVerde, true);
    }
    return;
  }
  Imprime(hoja, 35, y, "Manos ganadas:", kNegro, true);
  const auto pareja = [&hoja, y](int x, int a, int b, int ganadas) {
    const std::string nombres = Nombres[a] + " y " + Nombres[b];
    Imprime(hoja, x, y, nombres, kMarino, true);
    x += AnchoEnPapel(nombres, true);
    Imprime(hoja, x, y, " = ", kNegro, true);
    x += AnchoEnPapel(" = ", true);
    Imprime(hoja, x, y, plataforma::Format(ganadas, "##0"), kVerde, true);
  };
  pareja(174, 1, 3, ManosGanadas[1] + ManosGanadas[3]);
  pareja(425, 2, 4, ManosGanadas[2] + ManosGanadas[4]);
}

}  // namespace

std::string PrimeraLineaTBC(const RegistroMano& r, int j, bool cinquillo) {
  std::string texto;
  const int puntos = ValorNumerico(r.Texto1[j]);
  if (puntos > 0) texto = plataforma::Format(std::to_string(puntos), "@@@") + " ptos";
  // A Cinquillo loser's penalty counts against him.
  if (cinquillo && r.Gana[j][1] != 1) {
    std::string negativo(1, '-');
    negativo += plataforma::Trim(texto);
    texto = std::move(negativo);
  }
  if (r.Cuenta[j] > 0) {
    if (!texto.empty()) texto += " /";
    texto += ' ';
    texto += plataforma::Format(std::to_string(r.Cuenta[j]), "@");
    texto += " acus";
  }
  return texto;
}

void ImprimePaginaBJ(Impresora& hoja) {
  // 1.
  ImprimeCabecera(hoja);

  // 2. Column headings: the seats in the order of play, the banker last.
  const std::array<int, 5> asientos = ColumnasBJ();
  Imprime(hoja, 31, 43, "Mano", kNegro, true);
  for (int n = 1; n <= 4; ++n) {
    ImprimeCentrado(hoja, 144 * n - 10, 43, Nombres[asientos[static_cast<std::size_t>(n)]], kNegro,
                    true);
  }
  Imprime(hoja, 642, 43, "Resultado", kNegro, true);

  // 3. One row of two lines per hand.
  int posicion = 43 + kAltoLineaPapel;
  TextoY = 65;
  for (int k = PrimeraMano; k <= UltimaDeLaPagina(); ++k) {
    ImprimeReglaMano(hoja, TextoY, kAnchoTablaApuestas, kGrisClaro);
    ImprimeNumeroMano(hoja, k, TextoY);
    if (const RegistroMano* r = RegistroImpreso(k)) ImprimeManoBJ(hoja, *r, asientos);
    posicion = TextoY + kAltoLineaPapel;
    TextoY += 2 * kAltoLineaPapel;
  }

  // 4 and 5.
  ImprimeMarcoTabla(hoja, posicion, kAnchoTablaApuestas, {62, 206, 350, 494, 638});
  ImprimePie(hoja);
}

void ImprimePaginaPS(Impresora& hoja) {
  const bool poker = CodigoJuego == kJuegoPoker;
  // 1.
  ImprimeCabecera(hoja);

  // 2. Column headings.
  Imprime(hoja, 32, 43, poker ? "Mano   Sale        " : "Mano   Banca       ", kNegro, true);
  for (int j = 1; j <= 4; ++j) ImprimeCentrado(hoja, 70 + 126 * j, 43, Nombres[j], kNegro, true);
  Imprime(hoja, 640, 43, poker ? "Ganancias" : "Resultado", kNegro, true);

  // 3. One row of two lines per hand.
  int posicion = 43 + kAltoLineaPapel;
  TextoY = 65;
  for (int k = PrimeraMano; k <= UltimaDeLaPagina(); ++k) {
    ImprimeReglaMano(hoja, TextoY, kAnchoTablaApuestas, kGrisClaro);
    if (!poker && CambiaLaBanca(k)) ImprimeReglaMano(hoja, TextoY, kAnchoTablaApuestas, kNegro);
    ImprimeNumeroMano(hoja, k, TextoY);
    if (const RegistroMano* r = RegistroImpreso(k)) ImprimeManoPS(hoja, *r, poker);
    posicion = TextoY + kAltoLineaPapel;
    TextoY += 2 * kAltoLineaPapel;
  }

  // 4 and 5.
  ImprimeMarcoTabla(hoja, posicion, kAnchoTablaApuestas, {62, 132, 258, 384, 510, 636});
  ImprimePie(hoja);
}

void ImprimePaginaTBC(Impresora& hoja) {
  // 1.
  ImprimeCabecera(hoja);

  // 2. Column headings, every seat whether it plays or not.
  Imprime(hoja, 32, 40, "Mano   Sale", kNegro, true);
  for (int j = 1; j <= 4; ++j) ImprimeCentrado(hoja, 70 + 126 * j, 40, Nombres[j], kNegro, true);
  int posicion = 41;

  // 3. One row of two lines per hand, 29 pixels apart.
  for (int k = PrimeraMano; k <= UltimaDeLaPagina(); ++k) {
    const int y = posicion;
    ImprimeReglaMano(hoja, y + kPrimeraLineaBaraja, kAnchoTablaBaraja, kGrisClaro);
    // Brisca's first line sits 5 pixels lower.
    const int primera = y + kPrimeraLineaBaraja + (CodigoJuego == kJuegoBrisca ? 5 : 0);
    std::string numero(1, ' ');
    numero += plataforma::Format(std::to_string(k), "@@");
    Imprime(hoja, 31, primera, numero, kAzul);
    if (const RegistroMano* r = RegistroImpreso(k)) ImprimeManoTBC(hoja, *r, y, primera);
    posicion = y + kAltoFilaBaraja;
  }

  // 4. The hands won, on the page that holds the last hand, once any was won.
  bool ganadas = false;
  if (PrimeraMano + ManosPorPagina - 1 >= UltimaMano && NumeroMano > 0) {
    for (int j = 1; j <= 4; ++j) ganadas = ganadas || ManosGanadas[j] != 0;
  }
  if (ganadas) {
    posicion += 17;
    ImprimeManosGanadas(hoja, posicion);
  }

  // 5. The frame; the hands-won line is set apart by a rule of its own, and
  // the column rules of pairs play stop above it.
  ImprimeContorno(hoja, posicion, kAnchoTablaBaraja);
  const int tope = ganadas ? TextoY - 16 : TextoY;
  if (ganadas) hoja.Papel().linea(25, TextoY - 17, 25 + 611, TextoY - 17, kNegro, 2);
  ImprimeReglaColumna(hoja, 62, tope);
  for (int x : {132, 258, 384, 510, 636}) {
    ImprimeReglaColumna(hoja, x, ModalidadJuego == 2 ? tope : TextoY);
  }

  // 6.
  ImprimePie(hoja);
}

void ImprimePagina(Impresora& hoja) {
  switch (CodigoJuego) {
    case kJuegoBlackJack:
      ImprimePaginaBJ(hoja);
      break;
    case kJuegoPoker:
    case kJuegoSieteYMedia:
      ImprimePaginaPS(hoja);
      break;
    case kJuegoTute:
    case kJuegoBrisca:
    case kJuegoCinquillo:
      ImprimePaginaTBC(hoja);
      break;
    default:
      break;
  }
}
