// A Póker hand set up on the test table for the driver's phases: chosen
// cards, funds, antes and maximum, every seat played by the user, and a
// script of what the user does at each wait ("p" the pass or fold button,
// "i" the call button, "a10" ten in chips and "Finalizar apuesta", "c10" ten
// in chips and Continue, "c" Continue alone, "m2" a click on card 2, "s"
// "Servido"). A wait with no step left ends the game as if abandoned.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "betting/Apostadora.h"
#include "betting/Apuestas.h"
#include "betting/EstadoPoker.h"
#include "betting/RepartoFichas.h"
#include "platform/Bucle.h"
#include "platform/Reloj.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Fichas.h"
#include "tests/ManoPoker.h"
#include "tests/PartidaPrueba.h"

namespace prueba {

class PokerGuionado : public PartidaPrueba {
 protected:
  void SetUp() override {
    PartidaPrueba::SetUp();
    FicheroJuego(kJuegoPoker);
    CodigoJuego = kJuegoPoker;
    IniciaJuego();
    PonAlEsperarUsuario([this] { plataforma::Programa(0, [this] { Actua(); }); });
    AzarFijo(0.1F);
  }
  void TearDown() override {
    PonAlEsperarUsuario({});
    plataforma::PonAleatorioDePrueba({});
    ReiniciaEstadoPoker();
    PartidaPrueba::TearDown();
  }

  static void AzarFijo(float azar) {
    plataforma::PonAleatorioDePrueba([azar] { return azar; });
  }

  // A hand in progress: the cards of seats 1..4 ("" for none), their funds
  // after an ante of `ante` each, every seat played by the user.
  void Mano(const std::array<std::string, 5>& manos, const std::array<int, 5>& fondos, int ante = 5,
            int maxima = 50) {
    PartidaEnCurso = true;
    ManoEnCurso = true;
    NumeroMano = 1;
    JugadorMano = 1;
    SerieActual = SerieEnJuego = 1;
    ApuestaMaxima = maxima;
    PausaEntreJugadas = false;
    Apuestas = {};
    FichasApostadas = {};
    Cartas = {};
    NumCartas = {};
    NumDescartes = 0;
    int bote = 0;
    for (int p = 1; p <= 4; ++p) {
      const auto i = static_cast<std::size_t>(p);
      ControlJuego[p] = 2;
      EstadoJugador[p] = manos[i].empty() ? 2 : 1;
      RepartirFichasJugador(p, fondos[i]);
      if (manos[i].empty()) continue;
      Reparte(p, manos[i]);
      for (int k = 1; k <= 5; ++k) {
        Cartas[p][1][k][kCampoCara] = kCaraVista;
        Cartas[p][1][k][kCampoMarca] = 2;
      }
      Apuestas[p][1][2] = ante;
      bote += ante;
    }
    RepartirFichasJugador(0, bote);
  }

  // One user step at the current wait.
  void Actua() {
    if (!EsperandoUsuario || !PartidaEnCurso) return;
    ++esperas;
    if (guion.empty()) {
      PartidaEnCurso = false;
      return;
    }
    const std::string paso = guion.front();
    guion.pop_front();
    decididas.push_back(ApuestaDecidida);
    const int importe = paso.size() > 1 && paso[0] != 'm' ? std::stoi(paso.substr(1)) : 0;
    if (paso[0] == 'a' || paso[0] == 'c') {
      DesglosaFichas(importe);
      const Tabla<int, 7> desglose = DesgloseFichas;
      for (int k = 6; k >= 1; --k) {
        for (int n = 0; n < desglose[k]; ++n) AnadeFichaApuesta(JugadorActual, k);
      }
    }
    switch (paso[0]) {
      case 'p':
        Pic_APBotPasar_MouseDown();
        break;
      case 'i':
        Pic_APBotIgualar_MouseDown();
        if (EsperandoUsuario) Pic_APBotApostar_MouseDown();
        break;
      case 'a':
        Pic_APBotApostar_MouseDown();
        break;
      case 'm': {
        // A click on the card where seat 4 shows it; more steps of this
        // wait follow.
        PosicionCarta(JugadorActual, paso[1] - '0', NumCartas[JugadorActual][1]);
        const int x = CartaX + 8;
        const int y = CartaY + 70;
        using Tipo = plataforma::Ventana::TipoRaton;
        for (Tipo tipo : {Tipo::Mover, Tipo::Pulsar, Tipo::Soltar}) {
          mesa().ventana.simulaRaton(tipo, x, y);
        }
        --esperas;
        plataforma::Programa(0, [this] { Actua(); });
        break;
      }
      case 's':
        Pic_BotSuperior_MouseDown(2);
        break;
      default:
        PulsaContinuar();
        break;
    }
  }

  static std::string Bocadillos() {
    std::string texto;
    for (int p = 1; p <= 4; ++p) texto += (p > 1 ? "|" : "") + TextoMano[p][1];
    return texto;
  }

  std::deque<std::string> guion;
  std::vector<int> decididas;  // ApuestaDecidida as each wait found it
  int esperas = 0;
};

}  // namespace prueba
