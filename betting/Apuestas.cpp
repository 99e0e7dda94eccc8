#include "betting/Apuestas.h"

#include <string>
#include <vector>

#include "betting/Apostadora.h"
#include "betting/ReglasApuesta.h"
#include "betting/RepartoFichas.h"
#include "platform/Texto.h"
#include "platform/Ventana.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Dibujo.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Vuelo.h"

namespace {

// Black Jack holds doubles and insurances to this many hand maximums.
constexpr int kMaximosBlackJack = 12;

// The bet spot of seat 1..4.
int SitioApuestaX(int p) {
  return XFichas[p + 10][1];
}
int SitioApuestaY(int p) {
  return YFichas[p + 10][1];
}

RechazoFicha Rechazo(std::string titulo, std::string texto, int lineas) {
  return {true, std::move(titulo), std::move(texto), lineas};
}

}  // namespace

float CimaPilaX(int Jugador, int Denominacion) {
  return static_cast<float>(XFichas[Jugador][Denominacion] +
                            DesplazamientoFichaX(Jugador, Fichas[Jugador][Denominacion]));
}
float CimaPilaY(int Jugador, int Denominacion) {
  return static_cast<float>(YFichas[Jugador][Denominacion] +
                            DesplazamientoFichaY(Jugador, Fichas[Jugador][Denominacion]));
}

void DesglosaFichas(int Importe) {
  for (int k = 6; k >= 1; --k) {
    const int valor = ValorFicha[k];
    DesgloseFichas[k] = valor > 0 ? Importe / valor : 0;
    Importe -= DesgloseFichas[k] * valor;
  }
}

RechazoFicha CompruebaFicha(int Jugador, int Denominacion) {
  const int p = Jugador;
  const int v = ValorFicha[Denominacion];
  const int s = SerieActual;
  const int apuesta = ApuestaTotal(p, s);
  const int apuestaDeLaMano = CodigoJuego == kJuegoPoker ? ApuestaDeLaMano(p) : apuesta;
  const bool poker = CodigoJuego == kJuegoPoker;
  const bool blackJack = CodigoJuego == kJuegoBlackJack;
  const bool sieteYMedia = CodigoJuego == kJuegoSieteYMedia;

  // 1. The limit m: in Póker the largest reach of a rival still in the hand
  // (the first seat with it is named), in the banking games the bank's.
  int limite = 0;
  int rival = 0;
  if (poker) {
    for (int q = 1; q <= 4; ++q) {
      if (q == p || NumCartas[q][1] <= 0) continue;
      const int alcance = ApuestaTotal(q, s) + ValorFichas(q);
      if (rival == 0 || alcance > limite) {
        limite = alcance;
        rival = q;
      }
    }
  } else if (sieteYMedia) {
    limite = ValorFichas(JugadorBanca);
  } else if (blackJack) {
    limite = kMaximosBlackJack * ApuestaMaxima;
  }

  // 2. The checks, in their order.
  if ((!blackJack || Fase == 2) && apuestaDeLaMano + v > ApuestaMaxima) {
    return Rechazo("Límite sobrepasado",
                   "No puede sobrepasar el límite establecido como  máxima apuesta permitida en "
                   "cada mano,  que tiene seleccionado actualmente un valor de" +
                       plataforma::Format(ApuestaMaxima, "@@@@") +
                       ". Si desea modificar este límite, puede hacerlo en la pantalla de Normas "
                       "de Juego.",
                   4);
  }
  if (poker && Fase != 2) {
    if (Apuestas[p][1][Fase] + v > ApuestaAIgualar && TodosConSuResto()) {
      return Rechazo("No puede subir la apuesta",
                     "Todos los demás jugadores han ido con su resto, por lo tanto,  no puede "
                     "subir la apuesta,  sólo  puede igualar la máxima apuesta realizada.",
                     3);
    }
    if (apuesta + v > limite) {
      return Rechazo("Límite sobrepasado",
                     "Su apuesta acumulada no puede ser superior al resto de " + Nombres[rival] +
                         ", que es el mayor resto (" + plataforma::Format(limite, "#,##0") +
                         ") de entre los otros jugadores que están en juego.",
                     3);
    }
  }
  if ((blackJack || sieteYMedia) && apuesta + v > limite) {
    return Rechazo("Límite sobrepasado",
                   "Su apuesta en esta mano no puede ser superior al resto del jugador banca (" +
                       plataforma::Format(limite, "#,##0") + ").",
                   2);
  }
  return {};
}

void AnadeFichaApuesta(int Jugador, int Denominacion) {
  const int p = Jugador;
  const int k = Denominacion;
  if (p < 0 || p > 4 || k < 1 || k > 6) return;
  const int v = ValorFicha[k];
  const int s = SerieActual;
  // A chip the funds cannot pay would make money out of nothing.
  if (v <= 0 || ValorFichas(p) < v) return;

  // 1.-2. The limits; a refused chip changes nothing.
  const RechazoFicha rechazo = CompruebaFicha(p, k);
  if (rechazo.rechazada) {
    MuestraMensaje(rechazo.titulo, rechazo.texto, rechazo.lineas, kBotonesSalir);
    return;
  }

  // 3a. The stake.
  Apuestas[p][s][Fase] += v;
  ApuestaEnCurso += v;
  // 3b. The chip leaves; the rest is split again so that change stays in
  // hand (a pile the chip was not in as such loses it here).
  --Fichas[p][k];
  RepartirFichasJugador(p, ValorFichas(p));
  DibujaFichasJugador(p);
  // 3c. It takes off from the top of its pile as the pile now stands.
  const float x = CimaPilaX(p, k);
  const float y = CimaPilaY(p, k);
  if (ApuestasAnteJugador) {
    // 3d. Onto the seat's own bet spot, with the stake beside it.
    AnimaFicha(k, x, y, SitioApuestaX(p), SitioApuestaY(p), Orientacion[p], 0, 0,
               {Sitio::Apuesta, p});
    DibujaImporteApuesta(p, std::to_string(ApuestaTotal(p, s)));
  } else {
    // 3e. Onto the pot's pile of its denomination.
    AnimaFicha(k, x, y, static_cast<int>(CimaPilaX(0, k)), static_cast<int>(CimaPilaY(0, k)),
               Orientacion[p], 0, 0, {Sitio::Pila, 0, k});
    ++Fichas[0][k];
    DibujaFichasJugador(0);
  }
  // 3f. The log.
  FichasApostadas[p][s].push_back(k);
}

void ApuestaAutomatica(int Jugador, int Importe) {
  if (Importe < 1) return;
  DesglosaFichas(Importe);
  const Tabla<int, 7> desglose = DesgloseFichas;
  for (int k = 6; k >= 1; --k) {
    for (int n = 0; n < desglose[k]; ++n) {
      AnadeFichaApuesta(Jugador, k);
      mesa().ventana.refresca();
      Espera(140);
    }
  }
  Espera(90);
}

void AnimaFicha(int Denominacion, float X, float Y, int DestinoX, int DestinoY, int Orientacion,
                int FichaDebajo, int JugadorDebajo, const Clave& Destino) {
  Mesa& m = mesa();
  // 1. The chip the flying one uncovers.
  if (FichaDebajo > 0) {
    DibujaFicha(Redondea(X), Redondea(Y), FichaDebajo, ::Orientacion[JugadorDebajo],
                {Sitio::Apuesta, JugadorDebajo});
  }
  // 2.-3. The frames over a copy of the table as it is now; the chip stays
  // where the last one leaves it.
  if (X != static_cast<float>(DestinoX) || Y != static_cast<float>(DestinoY)) {
    if (!VueloDirecto()) {
      TomaEspejo();
      CalculaPasoMovimiento(Redondea(X), Redondea(Y), DestinoX, DestinoY, kPasoFicha);
      VuelaPorLaMesa(X, Y, DestinoX, DestinoY, kLadoFicha, kLadoFicha, [&](int cx, int cy) {
        PintaFicha(m.superficie(), cx, cy, Denominacion, Orientacion);
      });
      RestauraFondo(DestinoX, DestinoY, kLadoFicha, kLadoFicha);
    }
    DibujaFicha(DestinoX, DestinoY, Denominacion, Orientacion, Destino);
  }
  // 4. The landing.
  TocaSonido(1, SonidoFicha);
  m.ventana.refresca();
}

void AnulaApuesta(int Jugador) {
  const int p = Jugador;
  const int s = SerieActual;
  std::vector<int>& registro = FichasApostadas[p][s];
  // 1. Last placed first.
  for (int n = static_cast<int>(registro.size()); n >= 1; --n) {
    const int d = registro[static_cast<std::size_t>(n - 1)];
    const int v = ValorFicha[d];
    Apuestas[p][s][Fase] -= v;
    ApuestaEnCurso -= v;
    ++Fichas[p][d];
    const int destinoX = static_cast<int>(CimaPilaX(p, d));
    const int destinoY = static_cast<int>(CimaPilaY(p, d));
    if (ApuestasAnteJugador) {
      // From the bet spot, uncovering the chip placed before it.
      int debajo = 0;
      if (n == 1) {
        BorraFichas(p + 10);
      } else {
        debajo = registro[static_cast<std::size_t>(n - 2)];
      }
      AnimaFicha(d, static_cast<float>(SitioApuestaX(p)), static_cast<float>(SitioApuestaY(p)),
                 destinoX, destinoY, Orientacion[p], debajo, p, {Sitio::Pila, p, d});
      BorraFichas(p + 10);
      DibujaImporteApuesta(p, std::to_string(Apuestas[p][s][2]));
    } else {
      // Off the top of the pot's pile. A pot split anew since the chip came
      // may lack it as such: its value then leaves in other chips.
      const float x = CimaPilaX(0, d);
      const float y = CimaPilaY(0, d);
      --Fichas[0][d];
      if (Fichas[0][d] < 0) RepartirFichasJugador(0, ValorFichas(0));
      DibujaFichasJugador(0);
      AnimaFicha(d, x, y, destinoX, destinoY, Orientacion[p], 0, 0, {Sitio::Pila, p, d});
    }
    RepartirFichasJugador(p, ValorFichas(p));
    DibujaFichasJugador(p);
    DibujaImportesApuesta();
    Espera(90);
  }
  // 2. The log is empty.
  registro.clear();
}
