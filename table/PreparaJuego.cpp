#include "table/PreparaJuego.h"

#include <string>

#include "platform/Ficheros.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Tablas.h"
#include "table/Cartas.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/MensajesFichero.h"
#include "table/Mesa.h"
#include "table/Reparto.h"

namespace {

using plataforma::Operacion;

constexpr plataforma::Color kGrisBorde = plataforma::RGB(70, 70, 70);

// The blank face of a card: white inside the card's outline with a thin grey
// edge, black outside it, so that the XOR step of the drawing leaves the
// table there.
plataforma::Superficie CaraEnBlanco() {
  plataforma::Superficie cara(kAnchoCarta, kAltoCarta, plataforma::kBlanco);
  cara.copia(0, 0, kAnchoCarta, kAltoCarta, mesa().Pic_CarPerfi[1], 0, 0, Operacion::OExclusivo);
  plataforma::Superficie conBorde = cara;
  const auto fuera = [&cara](int x, int y) {
    return x < 0 || y < 0 || x >= kAnchoCarta || y >= kAltoCarta ||
           cara.pixel(x, y) == plataforma::kNegro;
  };
  for (int y = 0; y < kAltoCarta; ++y) {
    for (int x = 0; x < kAnchoCarta; ++x) {
      if (fuera(x, y)) continue;
      if (fuera(x - 1, y) || fuera(x + 1, y) || fuera(x, y - 1) || fuera(x, y + 1)) {
        conBorde.ponPixel(x, y, kGrisBorde);
      }
    }
  }
  return conBorde;
}

// The colour of a suit: red and black in the French deck, the four colours
// of the Spanish one.
plataforma::Color TintaPalo(bool francesa, int palo) {
  if (francesa) return palo <= 2 ? plataforma::RGB(200, 0, 0) : plataforma::kNegro;
  constexpr plataforma::Color kTintas[] = {0, plataforma::RGB(170, 120, 0),
                                           plataforma::RGB(190, 0, 0), plataforma::RGB(0, 0, 160),
                                           plataforma::RGB(0, 110, 0)};
  return kTintas[palo];
}

// The number and suit marks of a card's index corner, as the decks print them.
std::string MarcaNumero(bool francesa, int numero) {
  if (francesa) {
    switch (numero) {
      case 1:
        return "A";
      case 11:
        return "J";
      case 12:
        return "Q";
      case 13:
        return "K";
      default:
        break;
    }
  }
  return std::to_string(numero);
}
std::string MarcaPalo(bool francesa, int palo) {
  if (francesa) {
    constexpr const char* kSignos[] = {"", "\u2666", "\u2665", "\u2660", "\u2663"};
    return kSignos[palo];
  }
  return NombrePaloBaraja(1, palo).substr(0, 1);
}

// A text centred on x.
void Centrado(plataforma::Superficie& s, int x, int y, const std::string& texto,
              const plataforma::Fuente& fuente, plataforma::Color tinta) {
  s.texto(x - plataforma::Superficie::anchoTexto(texto, fuente) / 2, y, texto, fuente, tinta);
}

// The deck picture drawn when its file cannot be used: each card a blank face
// with its marks in two opposite index corners (where a spread hand and the
// manual deal's miniatures show it) and its name in the middle.
void DibujaBarajaSencilla(plataforma::Superficie& baraja) {
  const bool francesa = TipoBaraja == 2;
  const int numeros = francesa ? 13 : 12;
  baraja.redimensiona(numeros * kAnchoCarta, 4 * kAltoCarta, plataforma::kNegro);
  const plataforma::Superficie enBlanco = CaraEnBlanco();
  const plataforma::Fuente indice{"Arial", 8.0, true};
  // A suit sign is smaller than a letter of the same size: the French
  // ones are drawn larger.
  const plataforma::Fuente signo{"Arial", francesa ? 11.0 : 8.0, true};
  const plataforma::Fuente nombre{"Arial", 9.0, true};
  // The index corner, round the strip the manual deal's miniatures show (12
  // pixels wide from x 4 and y 5).
  constexpr int kEsquinaX = 3;
  constexpr int kEsquinaY = 4;
  constexpr int kAnchoEsquina = 14;
  constexpr int kAltoEsquina = 32;
  for (int palo = 1; palo <= 4; ++palo) {
    const plataforma::Color tinta = TintaPalo(francesa, palo);
    for (int numero = 1; numero <= numeros; ++numero) {
      plataforma::Superficie cara = enBlanco;
      const int centroEsquina = kEsquinaX + kAnchoEsquina / 2;
      Centrado(cara, centroEsquina, kEsquinaY + 1, MarcaNumero(francesa, numero), indice, tinta);
      Centrado(cara, centroEsquina, kEsquinaY + 15, MarcaPalo(francesa, palo), signo, tinta);
      plataforma::Superficie esquina(kAnchoEsquina, kAltoEsquina);
      esquina.copia(0, 0, kAnchoEsquina, kAltoEsquina, cara, kEsquinaX, kEsquinaY);
      cara.copia(kAnchoCarta - kEsquinaX - kAnchoEsquina, kAltoCarta - kEsquinaY - kAltoEsquina,
                 kAnchoEsquina, kAltoEsquina, esquina.volteada(plataforma::Volteo::MediaVuelta), 0,
                 0);
      const int medio = kAnchoCarta / 2;
      Centrado(cara, medio, 48, NombreNumero[static_cast<std::size_t>(numero)], nombre, tinta);
      Centrado(cara, medio, 63, "de", nombre, tinta);
      Centrado(cara, medio, 78, NombrePaloBaraja(TipoBaraja, palo), nombre, tinta);
      baraja.copia((numero - 1) * kAnchoCarta, (palo - 1) * kAltoCarta, kAnchoCarta, kAltoCarta,
                   cara, 0, 0);
    }
  }
}

}  // namespace

void CargaImagenBaraja() {
  if (!MesaCreada()) return;
  const bool francesa = TipoBaraja == 2;
  const std::string fichero = francesa ? kImagenBarajaFrancesa : kImagenBarajaEspanola;
  std::string error;
  plataforma::Superficie& baraja = mesa().Pic_Baraja[1];
  if (baraja.cargaImagen(plataforma::Ruta(CarpetaTrabajo, fichero), error, francesa ? 1313 : 1212,
                         564)) {
    return;
  }
  // Without its picture the deck is still played: each card shows its name
  // on a blank face, never the black of an empty picture nor another deck's.
  DibujaBarajaSencilla(baraja);
  const std::string texto = "No se puede cargar la imagen de la baraja " + fichero +
                            " de la carpeta de trabajo. " + error +
                            " Las cartas se muestran con su nombre en lugar de su dibujo.";
  MuestraMensaje(kTituloErrorCarga, texto, LineasDeMensaje(texto), kBotonesSalir);
}

void ConfiguraBaraja() {
  // A set-up left for the next deal is done now.
  PonBarajaPendiente({});
  if (!PreparaBaraja()) return;
  if (CodigoJuego == kJuegoPoker && !LeeFrecuenciasDescarte()) {
    MuestraMensaje(kTituloErrorCarga,
                   std::string("El fichero ") + kFicheroFrecuencias +
                       " está dañado. Las probabilidades de los descartes pueden quedar"
                       " incompletas.",
                   2, kBotonesSalir);
  }
  CargaImagenBaraja();
}

void InicializaTablas() {
  // 1. Partners, orientations, turn step, chips and the other constant tables.
  Companero = {0, 3, 4, 1, 2};
  Orientacion = {1, 2, 3, 4, 1};
  PasoSentido = SentidoJuego == 1 ? 1 : -1;
  ValorFicha = {0, 1, 2, 5, 10, 20, 50};
  LlenaTablasFijas();

  // 2. The stock's place for the seats in use.
  SituaMazo();

  // 3. Every game starts with no offer open and no wait pending.
  ApuestasAnteJugador = false;
  EsperandoUsuario = false;
  ModoTutor = false;
  AbrirPosible = false;
  DoblarPosible = false;
  SeguroPosible = false;
  MensajeCentrado = false;
  if (MesaCreada()) mesa().Pic_BotDobSeg.oculta();

  // 4. The deck of the game and its turned pictures.
  ConfiguraBaraja();
  PreparaImagenesCartas();
}
