#include "table/Cartas.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Texto.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "table/Arrastre.h"
#include "table/Continuar.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/PiezasMesa.h"
#include "table/Reparto.h"

int CartaX = 0;
int CartaY = 0;
Tabla<int, 5> InicioZonaMano;
Tabla<int, 5> LargoZonaMano;
int MitadAltoCarta = 70;

namespace {

using plataforma::Operacion;

// What a card shows (with cantidad, a pile of that many cards).
Contenido ContenidoCarta(int Palo, int Numero, int Cara, int Mitad, int Cantidad = 0) {
  Contenido c;
  c.palo = Palo;
  c.numero = Numero;
  c.cara = Cara;
  c.mitad = Mitad;
  c.cantidad = Cantidad;
  return c;
}

// The widest band of whole rows, or of whole columns, that are black in the
// ancho x alto corner of an outline mask: there a card paints every pixel
// whatever lies under it, as AND with black leaves nothing of it.
Caja MideNucleo(const plataforma::Superficie& perfil, int ancho, int alto) {
  ancho = std::min(ancho, perfil.ancho());
  alto = std::min(alto, perfil.alto());
  Caja mejor = kSinNucleo;
  long long area = 0;
  const auto prueba = [&](const Caja& c) {
    const long long a = static_cast<long long>(c.ancho + 1) * (c.alto + 1);
    if (a > area) {
      area = a;
      mejor = c;
    }
  };
  int desde = -1;
  for (int y = 0; y <= alto; ++y) {
    bool negra = y < alto;
    for (int x = 0; x < ancho && negra; ++x) negra = perfil.pixel(x, y) == plataforma::kNegro;
    if (negra && desde < 0) desde = y;
    if (!negra && desde >= 0) {
      prueba({0, desde, ancho - 1, y - 1 - desde});
      desde = -1;
    }
  }
  for (int x = 0; x <= ancho; ++x) {
    bool negra = x < ancho;
    for (int y = 0; y < alto && negra; ++y) negra = perfil.pixel(x, y) == plataforma::kNegro;
    if (negra && desde < 0) desde = x;
    if (!negra && desde >= 0) {
      prueba({desde, 0, x - 1 - desde, alto - 1});
      desde = -1;
    }
  }
  return mejor;
}

// The core of a card of that orientation lying at (X, Y), from the outline
// mask it is painted with. A mask is measured once and again after it
// changes; the pieces already down forget their cores then, as theirs were
// measured on the mask before.
Caja NucleoCarta(int X, int Y, int Orientacion) {
  const bool tumbada = Orientacion == 2 || Orientacion == 4;
  const std::size_t k = tumbada ? 1 : 0;
  struct Medida {
    std::weak_ptr<bool> testigo;  // alive while the mask is the one measured
    Caja nucleo;
  };
  static Medida medidas[2];
  Medida& medida = medidas[k];
  if (medida.testigo.expired()) {
    plataforma::Superficie& perfil = mesa().Pic_CarPerfi[tumbada ? 2 : 1];
    auto testigo = std::make_shared<bool>(true);
    perfil.ponAvisoCambio([testigo, k] {
      medidas[k].testigo.reset();
      OlvidaNucleos();
    });
    medida.testigo = testigo;
    medida.nucleo =
        MideNucleo(perfil, tumbada ? kAltoCarta : kAnchoCarta, tumbada ? kAnchoCarta : kAltoCarta);
  }
  Caja n = medida.nucleo;
  n.x += X;
  n.y += Y;
  return n;
}

// The back of the French deck is red, that of the Spanish deck blue.
int DesplazamientoDorso() {
  return TipoBaraja == 1 ? 202 : 101;
}

}  // namespace

void DibujaCartasMano(int p) {
  QuitaPiezas(Sitio::Cartas, p);
  const int s = SerieActual;
  const int total = NumCartas[p][s];
  for (int k = 1; k <= total && k <= 54; ++k) {
    if (ArrastraCarta && k == PosicionOrigen) continue;
    PosicionCarta(p, k, total);
    const auto& carta = Cartas[p][s][k];
    PonCarta({Sitio::Cartas, p}, CartaX, CartaY, Orientacion[p], carta[kCampoPalo],
             carta[kCampoNumero], carta[kCampoCara], carta[kCampoTapada]);
  }
}

namespace {

bool HayCartaAlzada(int p) {
  for (int k = 1; k <= NumCartas[p][SerieActual] && k <= 54; ++k) {
    if (Cartas[p][SerieActual][k][kCampoMarca] == 1) return true;
  }
  return false;
}

}  // namespace

void DibujaCarta(plataforma::Superficie& hDC, int X, int Y, int Orientacion, int Palo, int Numero,
                 int Cara, int Mitad) {
  Mesa& m = mesa();
  if (Orientacion < 1 || Orientacion > 4) Orientacion = 1;
  const int b = DesplazamientoDorso();
  const bool tumbada = Orientacion == 2 || Orientacion == 4;
  const int ancho = tumbada ? kAltoCarta : kAnchoCarta;
  const int alto = tumbada ? kAnchoCarta : kAltoCarta;
  const plataforma::Superficie& perfil = m.Pic_CarPerfi[tumbada ? 2 : 1];

  // The outline mask by AND, then the back or the face by XOR.
  hDC.copia(X, Y, ancho, alto, perfil, 0, 0, Operacion::Y);
  if (Cara == kCaraDorso) {
    hDC.copia(X, Y, ancho, alto, perfil, tumbada ? 0 : b, tumbada ? b : 0, Operacion::OExclusivo);
  } else if (Palo == kPaloComodin) {
    hDC.copia(X, Y, ancho, alto, m.Pic_Comodin[Orientacion], 0, 0, Operacion::OExclusivo);
  } else {
    const int c = NumerosImagen;
    const int s = Palo;
    const int n = Numero;
    int celdaX = 0;
    int celdaY = 0;
    switch (Orientacion) {
      case 1:
        celdaX = (n - 1) * kAnchoCarta;
        celdaY = (s - 1) * kAltoCarta;
        break;
      case 2:
        celdaX = (4 - s) * kAltoCarta;
        celdaY = (n - 1) * kAnchoCarta;
        break;
      case 3:
        celdaX = (c - n) * kAnchoCarta;
        celdaY = (4 - s) * kAltoCarta;
        break;
      default:
        celdaX = (s - 1) * kAltoCarta;
        celdaY = (c - n) * kAnchoCarta;
        break;
    }
    // A card outside the picture (no suit) leaves only its black outline.
    if (s >= 1 && s <= 4 && n >= 1) {
      hDC.copia(X, Y, ancho, alto, m.Pic_Baraja[Orientacion], celdaX, celdaY,
                Operacion::OExclusivo);
    }
  }

  // Half covered: the 70 pixels nearer the owner's edge show the back again,
  // and the other 71 the face. The odd row goes to the face on purpose: the
  // covered half is the rounded-down half (rows 71..140 of an upright card),
  // the depth MitadAltoCarta that the rest of the table measures by.
  if (Mitad != 1) return;
  MitadAltoCarta = kAltoCarta / 2;
  const int cubierta = MitadAltoCarta;
  const int vista = kAltoCarta - cubierta;
  int x = X;
  int y = Y;
  int w = kAnchoCarta;
  int h = cubierta;
  int sx = 0;
  int sy = 0;
  switch (Orientacion) {
    case 1:
      y = Y + vista;
      sy = vista;
      break;
    case 2:
      w = cubierta;
      h = kAnchoCarta;
      break;
    case 3:
      break;
    default:
      x = X + vista;
      w = cubierta;
      h = kAnchoCarta;
      sx = vista;
      break;
  }
  hDC.copia(x, y, w, h, perfil, sx, sy, Operacion::Y);
  hDC.copia(x, y, w, h, perfil, tumbada ? sx : sx + b, tumbada ? sy + b : sy,
            Operacion::OExclusivo);
}

Caja CajaCarta(int X, int Y, int Orientacion) {
  const bool tumbada = Orientacion == 2 || Orientacion == 4;
  return {X, Y, (tumbada ? kAltoCarta : kAnchoCarta) - 1, (tumbada ? kAnchoCarta : kAltoCarta) - 1};
}

void PonCarta(const Clave& Dueno, int X, int Y, int Orientacion, int Palo, int Numero, int Cara,
              int Mitad) {
  if (Orientacion < 1 || Orientacion > 4) Orientacion = 1;
  PonPieza(
      Dueno, CajaCarta(X, Y, Orientacion), ContenidoCarta(Palo, Numero, Cara, Mitad),
      [=](plataforma::Superficie& s, int ox, int oy) {
        DibujaCarta(s, X - ox, Y - oy, Orientacion, Palo, Numero, Cara, Mitad);
      },
      NucleoCarta(X, Y, Orientacion));
}

int EspaciadoCartas(int CartasMano) {
  if (CartasMano <= 1) return kAnchoCarta;
  // 149 is the strip less one card: the hand always fits.
  return std::min(kAnchoCarta, (kLargoZona - kAnchoCarta) / (CartasMano - 1));
}

void PosicionCarta(int Jugador, int Posicion, int CartasMano) {
  if (Jugador < 1 || Jugador > 4) return;
  const int e = EspaciadoCartas(CartasMano);
  const int largo = e * (CartasMano - 1) + kAnchoCarta;
  LargoZonaMano[Jugador] = largo;
  const bool alzada =
      Posicion >= 0 && Posicion <= 54 && Cartas[Jugador][SerieActual][Posicion][kCampoMarca] == 1;
  const int d = alzada ? kRealce : 0;
  const double margen = (kLargoZona - largo) / 2.0;
  const int k = Posicion - 1;
  switch (Jugador) {
    case 1:  // top to bottom
      InicioZonaMano[1] = Redondea(ZonaSup[1] + margen);
      CartaX = ZonaIzq[1] + d;
      CartaY = InicioZonaMano[1] + k * e;
      break;
    case 2:  // right to left
      InicioZonaMano[2] = Redondea(ZonaDer[2] - margen);
      CartaX = InicioZonaMano[2] - kAnchoCarta - k * e + 1;
      CartaY = ZonaSup[2] + d;
      break;
    case 3:  // bottom to top
      InicioZonaMano[3] = Redondea(ZonaInf[3] - margen);
      CartaX = ZonaIzq[3] + kRealce - d;
      CartaY = InicioZonaMano[3] - kAnchoCarta - k * e;
      break;
    default:  // left to right
      InicioZonaMano[4] = Redondea(ZonaIzq[4] + margen);
      CartaX = InicioZonaMano[4] + k * e;
      CartaY = ZonaSup[4] + kRealce - d;
      break;
  }
}

void QuitaMano(int Jugador, bool ConApuesta) {
  const int p = Jugador;
  if (ConApuesta) {
    QuitaPiezas({{Sitio::Cartas, p, kCualquiera},
                 {Sitio::Rotulo, p, kCualquiera},
                 {Sitio::Apuesta, p, kCualquiera},
                 {Sitio::ImporteApuesta, p, kCualquiera}});
  } else {
    QuitaPiezas({{Sitio::Cartas, p, kCualquiera}, {Sitio::Rotulo, p, kCualquiera}});
  }
}

void DibujaMano(int Jugador) {
  if (Jugador < 1 || Jugador > 4) return;
  Mesa& m = mesa();
  const int p = Jugador;
  const int s = SerieActual;

  // 1. The hand buttons of the seat in turn: those whose rule fails go.
  BotonesManoVisibles botones;
  if (p == JugadorActual) {
    botones = BotonesMano(p);
    OcultaBotonesMano(botones);
  }

  // 2.-3. The seat's cards and label go, in one erase with a stake kept on
  // the seat's spot and its amount; whatever else reaches into its zone
  // stays whole, under the cards.
  const bool apuestaEnSitio = p != JugadorBanca && Cartas[p][s][1][kCampoMarca] != 1 &&
                              ApuestasAnteJugador && !RepartoManual;
  QuitaMano(p, apuestaEnSitio);

  // 4. The cards.
  DibujaCartasMano(p);

  // 5.-7. The label: a blinking one is shown and erased its number of times
  // and is gone afterwards; a steady one stays.
  if (!TextoMano[p][s].empty()) {
    m.Pic_BotDobSeg.oculta();
    if (ParpadeoTextoMano[p][s] != 0) {
      const std::string texto = TextoMano[p][s];
      for (int vez = 1; vez <= ParpadeoTextoMano[p][s]; ++vez) {
        TextoMano[p][s] = texto;
        Espera(250);
        DibujaTextoMano(p);
        if (ColorTextoMano[p][s] == kColorTextoVerde) TocaSonido(1, SonidoAviso);
        m.ventana.refresca();
        Espera(500);
        TextoMano[p][s].clear();
        DibujaTextoMano(p);
        m.ventana.refresca();
      }
    } else {
      DibujaTextoMano(p);
    }
    // The label's strip lies in the band a raised card moves into: the
    // cards go down again after it, so that a raised card lies over the
    // label.
    if (HayCartaAlzada(p)) DibujaCartasMano(p);
  }

  // 8. The stake: the last chip placed with the amount beside it, or the sad
  // face of a series gone bust.
  if (apuestaEnSitio) {
    const std::vector<int>& fichas = FichasApostadas[p][s];
    if (!fichas.empty()) {
      DibujaFicha(XFichas[p + 10][1], YFichas[p + 10][1], fichas.back(), Orientacion[p],
                  {Sitio::Apuesta, p});
      DibujaImporteApuesta(p, std::to_string(ApuestaTotal(p, SerieActual)));
    } else if (SePaso[p][s]) {
      DibujaCaraTriste(p);
    }
  }

  // 9. The buttons that apply, released.
  DibujaBotonesMano(p, botones);

  // 10. The Black Jack points follow the hand.
  if (CodigoJuego == kJuegoBlackJack && m.Pic_Tantos[p].visible()) MuestraTantos(p);

  // 11.
  m.ventana.refresca();
}

void DibujaMazo(int X, int Y, int NumCartas) {
  QuitaPiezas(Sitio::Mazo, X, Y);
  const bool conMuestra = (CodigoJuego == kJuegoTute || CodigoJuego == kJuegoBrisca) &&
                          NumeroMano != 0 && NumCartas > 0 && PaloTriunfo != 0;
  // One back per started group of four cards of each deck, each one pixel up
  // and to the right of the one before.
  const int paso = 4 * std::max(1, NumBarajas);
  const int dorsos = NumCartas > 0 ? (NumCartas - 1) / paso + 1 : 0;
  if (dorsos > 0 || conMuestra) {
    const int palo = conMuestra ? PaloTriunfo : 0;
    const int numero = conMuestra ? NumeroMuestra : 0;
    // From the turned-up trump's left edge to the top back's right one, and
    // from the top back's top edge to the bottom of the first.
    const int alza = std::max(0, dorsos - 1);
    const int izquierda = conMuestra ? X - 18 : X;
    const int arriba = std::min(Y, Y + 13 - alza);
    const Caja caja{izquierda, arriba, X + alza + kAnchoCarta - 1 - izquierda,
                    Y + 13 + kAltoCarta - 1 - arriba};
    PonPieza(
        {Sitio::Mazo, X, Y}, caja, ContenidoCarta(palo, numero, kCaraDorso, 0, NumCartas),
        [=](plataforma::Superficie& s, int ox, int oy) {
          if (palo != 0) DibujaCarta(s, X - 18 - ox, Y - oy, 1, palo, numero, kCaraVista, 0);
          for (int j = 0; j < dorsos; ++j) {
            DibujaCarta(s, X + j - ox, Y + 13 - j - oy, 1, 0, 0, kCaraDorso, 0);
          }
        },
        dorsos > 0 ? NucleoCarta(X + dorsos - 1, Y + 14 - dorsos, 1) : kSinNucleo);
  }
  mesa().ventana.refresca();
}

void DescubreCartas(int Jugador, int Serie) {
  const int desde = Jugador == 0 ? 1 : Jugador;
  const int hasta = Jugador == 0 ? 4 : Jugador;
  for (int q = desde; q <= hasta; ++q) {
    for (int k = 1; k <= NumCartas[q][Serie] && k <= 54; ++k) {
      Cartas[q][Serie][k][kCampoCara] = kCaraVista;
      Cartas[q][Serie][k][kCampoTapada] = 0;
    }
    SerieActual = Serie;
    DibujaMano(q);
    Espera(220);
  }
}

void ParpadeaCarta(int Jugador, int Posicion, int Veces) {
  // Without a card (slot 0) the blink keeps its pace and sound and raises nothing.
  const bool carta = Posicion >= 1;
  for (int vez = 1; vez <= Veces; ++vez) {
    Espera(180);
    TocaSonido(1, SonidoParpadeo);
    if (carta) Cartas[Jugador][SerieActual][Posicion][kCampoMarca] = 1;
    DibujaMano(Jugador);
    Espera(420);
    if (carta) Cartas[Jugador][SerieActual][Posicion][kCampoMarca] = 0;
    DibujaMano(Jugador);
  }
}

void ReiniciaCartas() {
  CartaX = CartaY = 0;
  InicioZonaMano = {};
  LargoZonaMano = {};
  MitadAltoCarta = 70;
}
