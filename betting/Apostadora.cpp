#include "betting/Apostadora.h"

#include <algorithm>
#include <memory>

#include "betting/Apuestas.h"
#include "platform/Superficie.h"
#include "platform/Texto.h"
#include "state/CeldasHoja.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Continuar.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"

Tabla<std::string, 5> TextoBotonApuesta;

namespace {

using plataforma::Color;
using plataforma::RGB;

constexpr Color kAmarillo = RGB(255, 255, 0);
constexpr Color kSombra = RGB(80, 69, 80);
constexpr Color kVerdeRotulo = RGB(0, 255, 0);
constexpr Color kGrisRotulo = RGB(224, 224, 224);
// The panel: a darker cloth than the table's, framed light above and left.
constexpr Color kFondoApostadora = RGB(0, 88, 0);
constexpr Color kMarcoClaro = RGB(0, 160, 0);
constexpr Color kMarcoOscuro = RGB(0, 48, 0);

constexpr int kCajaImporteAncho = 53;
constexpr int kCajaImporteAlto = 21;
constexpr int kPrimerBotonY = 65;
constexpr int kPasoBotones = 30;

const plataforma::Fuente& FuenteNombre() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 10, true};
  return fuente;
}

const plataforma::Fuente& FuenteRotulo() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 8, false};
  return fuente;
}

const plataforma::Fuente& FuenteBoton() {
  static const plataforma::Fuente fuente{"MS Sans Serif", 8, true};
  return fuente;
}

bool EsPoker() {
  return CodigoJuego == kJuegoPoker;
}

// An amount box: placed, given its crystal background and the amount.
void CajaImporte(plataforma::Control& caja, int x, long long importe) {
  caja.mueve(x, 36, kCajaImporteAncho, kCajaImporteAlto);
  plataforma::Superficie& s = caja.superficie();
  // One less than the box on purpose: the background takes Ancho + 1 columns,
  // so 52 fills the 53 of the box and no more.
  DibujaFondoContador(s, 0, 0, kCajaImporteAncho - 1, kCajaImporteAlto);
  EscribeNumeroCristal(s, importe);
  caja.muestra();
}

// The press every button starts with: pressed face, its sound, a short wait.
void Pulsa(int Indice) {
  plataforma::Control& boton = apostadora().boton(Indice);
  DibujaBotonApostadora(boton, Indice, 2);
  TocaSonido(0, SonidoPulsar);
  Espera(160);
}

void Suelta(int Indice) {
  DibujaBotonApostadora(apostadora().boton(Indice), Indice, 1);
}

}  // namespace

ControlesApostadora::ControlesApostadora(plataforma::Control& panel)
    : Pic_APApoJugAct(mesa().ventana, &panel),
      Pic_APApoJugAcu(mesa().ventana, &panel),
      Pic_APBotPasar(mesa().ventana, &panel),
      Pic_APBotIgualar(mesa().ventana, &panel),
      Pic_APBotApostar(mesa().ventana, &panel),
      Pic_APBotAnular(mesa().ventana, &panel) {
  Pic_APApoJugAcu.oculta();
  for (int i = kBotonPasar; i <= kBotonAnular; ++i) {
    boton(i).redimensiona(kAnchoBotonApuesta, kAltoBotonApuesta);
    boton(i).oculta();
  }
  Pic_APBotPasar.alPulsar = [](const plataforma::EventoRaton&) { Pic_APBotPasar_MouseDown(); };
  Pic_APBotIgualar.alPulsar = [](const plataforma::EventoRaton&) { Pic_APBotIgualar_MouseDown(); };
  Pic_APBotApostar.alPulsar = [](const plataforma::EventoRaton&) { Pic_APBotApostar_MouseDown(); };
  Pic_APBotAnular.alPulsar = [](const plataforma::EventoRaton&) { Pic_APBotAnular_MouseDown(); };
}

plataforma::Control& ControlesApostadora::boton(int Indice) {
  switch (Indice) {
    case kBotonPasar:
      return Pic_APBotPasar;
    case kBotonIgualar:
      return Pic_APBotIgualar;
    case kBotonApostar:
      return Pic_APBotApostar;
    default:
      return Pic_APBotAnular;
  }
}

ControlesApostadora& apostadora() {
  static std::unique_ptr<ControlesApostadora> controles;
  if (!controles) controles = std::make_unique<ControlesApostadora>(mesa().Pic_Apostadora);
  return *controles;
}

Tabla<BotonApuesta, 5> BotonesApostadora() {
  Tabla<BotonApuesta, 5> botones;
  const int p = JugadorActual;
  if (EsPoker()) {
    if (ApuestaEnCurso == 0) {
      botones[kBotonPasar] = {true, ApuestaAIgualar != 0 ? "No voy" : "Me reservo"};
    }
    const int falta = ApuestaAIgualar - Apuestas[p][1][Fase];
    if (falta > 0) {
      botones[kBotonIgualar] = {
          true, ValorFichas(p) > falta ? "Igualar a " + plataforma::Format(ApuestaAIgualar, "##0")
                                       : "Voy con mi resto"};
    }
  }
  if (ApuestaEnCurso > 0) {
    botones[kBotonApostar] = {true, "Finalizar apuesta"};
    botones[kBotonAnular] = {true, "Anular apostado"};
  }
  return botones;
}

void DibujaApostadora() {
  Mesa& m = mesa();
  ControlesApostadora& c = apostadora();
  plataforma::Control& panel = m.Pic_Apostadora;

  // 1. Place and clear.
  panel.mueve(AnchoMesa - 144, ZonaInf[4] - 158, kAnchoApostadora, kAltoApostadora);
  plataforma::Superficie& s = panel.superficie();
  s.rellena(kFondoApostadora);
  s.marco(0, 0, kAnchoApostadora - 1, kAltoApostadora - 1, kMarcoOscuro);
  s.caja(0, 0, kAnchoApostadora - 2, 0, kMarcoClaro);
  s.caja(0, 0, 0, kAltoApostadora - 2, kMarcoClaro);

  // 2. The seat's name, centred over its shadow (a long one is clipped).
  const std::string& nombre = Nombres[JugadorActual];
  const int x = Redondea(
      (kAnchoApostadora - plataforma::Superficie::anchoTexto(nombre, FuenteNombre())) / 2.0);
  s.texto(x, 4, nombre, FuenteNombre(), kSombra);
  s.texto(x - 1, 3, nombre, FuenteNombre(), kAmarillo);

  // 3. The labels of the amounts.
  if (EsPoker()) {
    s.texto(20, 22, "A c t u a l", FuenteRotulo(), kVerdeRotulo);
    s.texto(72, 22, "Acumulado", FuenteRotulo(), kGrisRotulo);
  } else {
    s.texto(42, 22, "A p u e s t a", FuenteRotulo(), kVerdeRotulo);
  }

  // 4. The amounts.
  DibujaImportesApuesta();

  // 5. The buttons that apply, from the top.
  const Tabla<BotonApuesta, 5> botones = BotonesApostadora();
  for (int i = kBotonPasar; i <= kBotonAnular; ++i) c.boton(i).oculta();
  int y = kPrimerBotonY;
  for (int i = kBotonPasar; i <= kBotonAnular; ++i) {
    if (!botones[i].visible) continue;
    TextoBotonApuesta[i] = botones[i].texto;
    c.boton(i).mueve((kAnchoApostadora - kAnchoBotonApuesta) / 2, y, kAnchoBotonApuesta,
                     kAltoBotonApuesta);
    DibujaBotonApostadora(c.boton(i), i, 1);
    y += kPasoBotones;
  }

  // 6. Shown.
  panel.muestra();
  panel.refresca();
}

void DibujaImportesApuesta() {
  ControlesApostadora& c = apostadora();
  const int p = JugadorActual;
  // 1. This phase's stake, centred in the banking games.
  CajaImporte(c.Pic_APApoJugAct, EsPoker() ? 16 : 44, Apuestas[p][SerieActual][Fase]);
  // 2. The hand's stake, in Póker only.
  c.Pic_APApoJugAcu.oculta();
  if (EsPoker()) CajaImporte(c.Pic_APApoJugAcu, 72, ApuestaTotal(p, SerieActual));
  // 3. The Continue captions follow the stake.
  if (EsperandoUsuario) PreparaBotonContinuar(1);
}

void DibujaBotonApostadora(plataforma::Control& Destino, int Indice, int Estado) {
  if (Destino.ancho() != kAnchoBotonApuesta || Destino.alto() != kAltoBotonApuesta) {
    Destino.redimensiona(kAnchoBotonApuesta, kAltoBotonApuesta);
  }
  plataforma::Superficie& s = Destino.superficie();
  // A bet-panel button wears the face of a hand button of the top and bottom seats.
  const celdas::Celda cara = Estado == 2 ? celdas::kManoHorizontalPulsada : celdas::kManoHorizontal;
  s.copia(0, 0, kAnchoBotonApuesta, kAltoBotonApuesta, mesa().Pic_BmpVario, cara.x, cara.y);
  const std::string& texto = TextoBotonApuesta[std::clamp(Indice, 1, 4)];
  const int x = Redondea(
      (kAnchoBotonApuesta - plataforma::Superficie::anchoTexto(texto, FuenteBoton())) / 2.0);
  s.texto(x + 1, 5, texto, FuenteBoton(), kSombra);
  s.texto(x, 4, texto, FuenteBoton(), plataforma::kBlanco);
  Destino.muestra();
  PonCursor(Destino, "ManoIndice");
  Destino.refresca();
}

void Pic_APBotPasar_MouseDown() {
  Pulsa(kBotonPasar);
  Suelta(kBotonPasar);
  mesa().Pic_SelOpciones.oculta();
  // With a bet to match it is a fold; with none, a check that stakes nothing.
  if (ApuestaAIgualar != 0) ApuestaEnCurso = -1;
  EsperandoUsuario = false;
  JugadaUsuario = true;
}

void Pic_APBotIgualar_MouseDown() {
  Pulsa(kBotonIgualar);
  Suelta(kBotonIgualar);
  const int p = JugadorActual;
  // What is missing to match, or all the funds when they fall short.
  const int importe = std::min(ApuestaAIgualar - Apuestas[p][1][Fase], ValorFichas(p));
  if (importe > 0) {
    DesglosaFichas(importe);
    const Tabla<int, 7> desglose = DesgloseFichas;
    for (int k = 6; k >= 1; --k) {
      for (int n = 0; n < desglose[k]; ++n) AnadeFichaApuesta(p, k);
    }
  }
  // All in: the bet is over, as if "Finalizar apuesta" were pressed, on the
  // panel drawn again so that the press shows on that button.
  DibujaApostadora();
  if (ValorFichas(p) == 0) Pic_APBotApostar_MouseDown();
}

void Pic_APBotApostar_MouseDown() {
  Pulsa(kBotonApostar);
  mesa().Pic_SelOpciones.oculta();
  if (EsperandoUsuario) {
    const int p = JugadorActual;
    // In Póker a seat with funds left must at least match the bet.
    if (EsPoker() && ValorFichas(p) > 0 && Apuestas[p][SerieActual][Fase] < ApuestaAIgualar) {
      MuestraMensaje("Apuesta insuficiente",
                     "Debe subir a un mínimo de " + plataforma::Format(ApuestaAIgualar, "##0") +
                         " para poder igualar la máxima apuesta y seguir jugando la mano.",
                     2, kBotonesSalir);
    } else {
      JugadaUsuario = true;
      EsperandoUsuario = false;
    }
  }
  Suelta(kBotonApostar);
}

void Pic_APBotAnular_MouseDown() {
  Pulsa(kBotonAnular);
  Suelta(kBotonAnular);
  AnulaApuesta(JugadorActual);
  DibujaApostadora();
}
