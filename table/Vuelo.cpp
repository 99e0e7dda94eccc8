#include "table/Vuelo.h"

#include <cmath>
#include <cstdlib>

#include "platform/Reloj.h"
#include "platform/Texto.h"
#include "state/Configuracion.h"
#include "table/Cartas.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"

int PasoX = 0;
int PasoY = 0;

namespace {

bool vuelosDirectos = false;

int Signo(int valor) {
  return (valor > 0) - (valor < 0);
}

}  // namespace

void CalculaPasoMovimiento(int X0, int Y0, int X1, int Y1, int Paso) {
  const int dx = X0 - X1;
  const int dy = Y0 - Y1;
  // 1. The horizontal step is the whole Paso; the vertical one follows the slope.
  PasoX = Signo(dx) * Paso;
  PasoY = dx != 0 ? Redondea(dy / (std::abs(dx) / static_cast<double>(Paso))) : 0;
  // 2. When the vertical distance is the longer one, both scale down to it.
  if (std::abs(PasoY) > Paso) {
    const double escala = std::abs(PasoY) / static_cast<double>(Paso);
    PasoX = Redondea(PasoX / escala);
    PasoY = Redondea(PasoY / escala);
  }
  // 3. An axis whose step rounded to nothing makes its whole move in one frame.
  if (dx != 0 && PasoX == 0) PasoX = dx;
  if (dy != 0 && PasoY == 0) PasoY = dy;
  // 4. ... unless that is a long straight move, which takes steps of Paso.
  if (PasoX == dx && PasoY == 0 && std::abs(PasoX) >= Paso) PasoX = Signo(dx) * Paso;
  if (PasoY == dy && PasoX == 0 && std::abs(PasoY) >= Paso) PasoY = Signo(dy) * Paso;
}

void AvanzaVuelo(float& X, float& Y, int X1, int Y1) {
  // An axis nearer its target than its step lands there. One without a step
  // can only be off by the rounding of a fractional start, and lands too:
  // otherwise the flight would never end.
  if (std::fabs(X - static_cast<float>(X1)) < static_cast<float>(std::abs(PasoX)) || PasoX == 0) {
    X = static_cast<float>(X1);
    PasoX = 0;
  }
  if (std::fabs(Y - static_cast<float>(Y1)) < static_cast<float>(std::abs(PasoY)) || PasoY == 0) {
    Y = static_cast<float>(Y1);
    PasoY = 0;
  }
  X -= static_cast<float>(PasoX);
  Y -= static_cast<float>(PasoY);
}

void TomaEspejo() {
  Mesa& m = mesa();
  // The mirror covers the laid-out area and holds the table as it is now.
  m.Pic_Espejo = m.superficie();
  if (m.Pic_Espejo.ancho() != AnchoPantalla || m.Pic_Espejo.alto() != AltoPantalla) {
    plataforma::Superficie espejo(AnchoPantalla, AltoPantalla, kVerdeMesa);
    espejo.copia(0, 0, AnchoPantalla, AltoPantalla, m.superficie(), 0, 0);
    m.Pic_Espejo = espejo;
  }
}

void PermiteVuelosDirectos(bool permitidos) {
  vuelosDirectos = permitidos;
}

bool VueloDirecto() {
  return vuelosDirectos && FactorEspera(VelocidadJuego) == 0 && !mesa().ventana.visible();
}

void RestauraFondo(int X, int Y, int Ancho, int Alto) {
  Mesa& m = mesa();
  m.superficie().copia(X, Y, Ancho, Alto, m.Pic_Espejo, X, Y);
}

void VuelaPorLaMesa(float& X, float& Y, int X1, int Y1, int Ancho, int Alto,
                    const std::function<void(int X, int Y)>& Dibuja) {
  Mesa& m = mesa();
  while (X != static_cast<float>(X1) || Y != static_cast<float>(Y1)) {
    InicioEspera = plataforma::Milisegundos();
    RestauraFondo(Redondea(X), Redondea(Y), Ancho, Alto);
    AvanzaVuelo(X, Y, X1, Y1);
    Dibuja(Redondea(X), Redondea(Y));
    m.ventana.refresca();
    Espera(kEsperaFotograma);
  }
}

void MueveCarta(int Palo, int Numero, float X0, float Y0, int OrientacionVuelo, int CaraVuelo,
                int X1, int Y1, int Orientacion, int Cara, int Mitad, const Clave& Destino) {
  Mesa& m = mesa();
  // 1. Sideways cards fly 141 x 101.
  const bool tumbada = OrientacionVuelo == 2 || OrientacionVuelo == 4;
  const int ancho = tumbada ? kAltoCarta : kAnchoCarta;
  const int alto = tumbada ? kAnchoCarta : kAltoCarta;
  // 2. The mirror, unless no frame will be drawn over the table.
  const bool directo = VueloDirecto();
  if (!directo) TomaEspejo();
  float x = X0;
  float y = Y0;
  // 3.-5. Take-off and frames, unless the card is already where it lands.
  if (x != static_cast<float>(X1) || y != static_cast<float>(Y1)) {
    CalculaPasoMovimiento(Redondea(X0), Redondea(Y0), X1, Y1, kPasoCarta);
    TocaSonido(1, SonidoSalidaCarta);
    if (!directo) {
      VuelaPorLaMesa(x, y, X1, Y1, ancho, alto, [&](int cx, int cy) {
        DibujaCarta(m.superficie(), cx, cy, OrientacionVuelo, Palo, Numero, CaraVuelo, 0);
      });
    }
  }
  // 6. Landing, in the card's own orientation, face and cover.
  if (!directo) RestauraFondo(Redondea(x), Redondea(y), ancho, alto);
  PonCarta(Destino, X1, Y1, Orientacion, Palo, Numero, Cara, Mitad);
  m.ventana.refresca();
  TocaSonido(0, SonidoCaidaCarta);
}
