// What the tests of the table's input share: the test table with five cards
// in every seat, the user playing seat 4 in the middle of a hand with a wait
// open, messages and help recorded, stand-ins for the games' procedures that
// note their calls, and the user's pointer and keys given the real events'
// way.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Ayuda.h"
#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Cartas.h"
#include "table/Entrada.h"
#include "table/Geometria.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Procedimientos.h"
#include "table/Reparto.h"
#include "tests/MesaPrueba.h"

namespace prueba {

class MesaEntrada : public MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    DesviaMensajes([this](const std::string& titulo, const std::string& texto, int, int) {
      avisos.push_back(titulo + ": " + texto);
      return BotonMensaje::Salir;
    });
    plataforma::PonAyudaDePrueba([this](int tema) { temas.push_back(tema); });
    PreparaMano();
  }

  // The user's turn in the middle of a Póker hand, every seat with five
  // cards; on a table laid out anew by Prepara too.
  void PreparaMano() {
    Sonido = true;
    PartidaEnCurso = true;
    ManoEnCurso = true;
    EsperandoUsuario = true;
    JugadorActual = 4;
    ControlJuego[4] = 2;
    SerieActual = SerieEnJuego = 1;
    MaxCartasMano = 12;
    CodigoJuego = kJuegoPoker;
    MazoX = CentroMesaX - 50;
    MazoY = CentroMesaY - 70;
    for (int p = 1; p <= 4; ++p) PonMano(p, 5);
  }

  void TearDown() override {
    ReiniciaProcedimientos();
    plataforma::PonAyudaDePrueba({});
    DesviaMensajes({});
    MesaPrueba::TearDown();
  }

  // n cards in series 1 of the seat: numbers 1.. of suits 1..4 in turn.
  static void PonMano(int p, int n) {
    Cartas[p][1] = {};
    for (int k = 1; k <= n; ++k) Cartas[p][1][k] = {0, (k - 1) % 4 + 1, k, kCaraVista, 2, 0};
    NumCartas[p][1] = n;
  }

  // Stand-ins for the procedures of game `codigo` that note their calls.
  void ProcedimientosDePrueba(int codigo) {
    ProcedimientosJuego& p = ProcedimientosDe(codigo);
    p.CumpleLeyApertura = [this] {
      llamadas.push_back("CumpleLeyApertura");
      return leyCumplida;
    };
    p.AnadeFichaApuesta = [this](int jugador, int ficha) {
      llamadas.push_back("AnadeFichaApuesta " + std::to_string(jugador) + " " +
                         std::to_string(ficha));
    };
    p.DibujaApostadora = [this] { llamadas.push_back("DibujaApostadora"); };
    // Each leaves its offer used up, as the games' own do.
    p.SeparaSerie = [this] {
      llamadas.push_back("SeparaSerie");
      AbrirPosible = false;
    };
    p.CambiaCuatro = [this] {
      llamadas.push_back("CambiaCuatro");
      CambioCuatroPosible = false;
    };
    p.CambiaSieteTriunfo = [this] {
      llamadas.push_back("CambiaSieteTriunfo");
      NumeroCambio = 0;
    };
    p.EligeCarta = [this] { llamadas.push_back("EligeCarta " + std::to_string(JugadorActual)); };
  }

  // ---- the user's pointer and keys
  static void Mueve(int x, int y) {
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Mover, x, y);
  }
  static void Pulsa(int x, int y, int boton = plataforma::kBotonIzquierdo) {
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Pulsar, x, y, boton);
  }
  static void Suelta(int x, int y, int boton = plataforma::kBotonIzquierdo) {
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Soltar, x, y, boton);
  }
  // A move there, then a press and its release.
  static void Clic(int x, int y, int boton = plataforma::kBotonIzquierdo) {
    Mueve(x, y);
    Pulsa(x, y, boton);
    Suelta(x, y, boton);
  }
  static void Tecla(int codigo) { mesa().ventana.simulaTecla(codigo); }

  // The cursor the user sees at a point: its name, "" for the default pointer.
  static std::string CursorEn(int x, int y) {
    std::string nombre;
    const int codigo = mesa().ventana.punteroEn(x, y, &nombre);
    if (codigo == plataforma::kPunteroPropio) return nombre;
    return codigo == plataforma::kPunteroDefecto ? "" : "puntero " + std::to_string(codigo);
  }

  using Punto = prueba::Punto;
  static Punto EnCarta(int p, int k) { return prueba::EnCarta(p, k); }

  // The middle of grid cell (fila, columna)'s miniature.
  static Punto EnCelda(int fila, int columna) {
    return {RejillaX + (columna - 1) * kAnchoCeldaRejilla + 13,
            RejillaY + (fila - 1) * (AltoMiniCarta + 2) + 19};
  }
  static Punto EnZona(int p) {
    return {(ZonaIzq[p] + ZonaDer[p]) / 2, (ZonaSup[p] + ZonaInf[p]) / 2};
  }

  // A grid card carried to a seat's zone and released there.
  static void Lleva(int fila, int columna, int p) {
    const Punto desde = EnCelda(fila, columna);
    const Punto hasta = EnZona(p);
    Mueve(desde.x, desde.y);
    Pulsa(desde.x, desde.y);
    Mueve(hasta.x, hasta.y);
    Suelta(hasta.x, hasta.y);
  }

  std::vector<std::string> avisos;    // messages shown: "title: text"
  std::vector<int> temas;             // help topics opened
  std::vector<std::string> llamadas;  // the games' procedures called
  bool leyCumplida = true;            // what the opening law answers
};

}  // namespace prueba
