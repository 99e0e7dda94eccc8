// What the game lifecycle tests share: the test table in a fresh work folder
// with both deck pictures and the settings files of the games, messages
// answered by title and recorded, the help and the program's end recorded,
// and scripted drivers that note what they do and act at each wait.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "betting/ManoApuestas.h"
#include "platform/Ayuda.h"
#include "platform/Bucle.h"
#include "platform/Ventana.h"
#include "shell/Conductores.h"
#include "shell/FicherosConfiguracion.h"
#include "shell/Partida.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Tablas.h"
#include "table/Botonera.h"
#include "table/Continuar.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/PreparaJuego.h"
#include "tests/CarpetaPrueba.h"
#include "tests/MesaPrueba.h"

namespace prueba {

struct Aviso {
  std::string titulo;
  std::string texto;
  int lineas = 0;
  int botones = 0;
};

class PartidaPrueba : public MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    ReiniciaManoApuestas();
    ReiniciaBotonera();
    ReiniciaBaraja();
    ReiniciaTablas();
    ConductoresDelPrograma();
    carpeta = CarpetaNuevaDePrueba();
    CarpetaTrabajo = carpeta.string();
    const Imagenes& im = ImagenesPrueba();
    im.francesa.guarda(Ruta(kImagenBarajaFrancesa));
    im.espanola.guarda(Ruta(kImagenBarajaEspanola));
    DesviaMensajes(
        [this](const std::string& titulo, const std::string& texto, int lineas, int botones) {
          avisos.push_back({titulo, texto, lineas, botones});
          registro.push_back("mensaje " + titulo);
          const auto r = respuestas.find(titulo);
          if (r != respuestas.end()) return r->second;
          return botones == kBotonesSiNo ? BotonMensaje::No : BotonMensaje::Salir;
        });
    plataforma::PonAyudaDePrueba([this](int tema) { temas.push_back(tema); });
    PonFinDelProgramaDePrueba([this] { registro.push_back("fin del programa"); });
    ConectaCicloDeVida();
    ConectaBotonera();
    Sonido = true;
    AvisoInicial = false;
    VelocidadJuego = 100;
  }

  void TearDown() override {
    PartidaEnCurso = false;
    ConductoresDelPrograma();
    ReiniciaBotonera();
    PonCicloDeVida({});
    PonFinDelProgramaDePrueba({});
    plataforma::PonAyudaDePrueba({});
    DesviaMensajes({});
    MesaPrueba::TearDown();
    std::filesystem::remove_all(carpeta);
  }

  std::string Ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }
  std::string Lee(const std::string& nombre) const { return LeeBytes(Ruta(nombre)); }
  void Escribe(const std::string& nombre, const std::string& bytes) const {
    EscribeBytes(Ruta(nombre), bytes);
  }

  // The settings file of a game: the defaults with `ajusta` applied to them.
  void FicheroJuego(int codigo, const std::function<void()>& ajusta = {}) {
    const int activo = CodigoJuego;
    CodigoJuego = codigo;
    ValoresPorDefectoJuego();
    NumeroMano = 0;
    Fichas = {};
    Apuestas = {};
    ManosGanadas = {};
    RegistroManos.assign(2001, RegistroMano{});
    JugadorMano = 1;
    JugadorBanca = codigo == kJuegoBlackJack ? 2 : 1;
    if (ajusta) ajusta();
    GrabaConfiguracionJuego();
    CodigoJuego = activo;
  }

  // Buttons 2, 3, 4, 5 and 8 given stand-in windows that note their opening.
  void AccionesDePrueba() {
    for (int n : {2, 3, 4, 5, 8}) {
      PonAccionBoton(n, [this, n] { registro.push_back("ventana " + std::to_string(n)); });
    }
  }

  // A press on main-bar button n, as the user makes it.
  static void PulsaBoton(int n) {
    const plataforma::Control& boton = mesa().Pic_Boton[n];
    const int x = mesa().Pic_Botonera.x() + boton.x() + 25;
    const int y = boton.y() + 25;
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Pulsar, x, y);
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Soltar, x, y);
  }

  // A double click on main-bar button n, as the window system gives it: the
  // first press does what the button does, and the rest of the double click
  // (release, second press, release) comes while that runs.
  static void DobleClicEnBoton(int n) {
    const plataforma::Control& boton = mesa().Pic_Boton[n];
    const int x = mesa().Pic_Botonera.x() + boton.x() + 25;
    const int y = boton.y() + 25;
    plataforma::Programa(0, [x, y] {
      using Tipo = plataforma::Ventana::TipoRaton;
      for (Tipo tipo : {Tipo::Soltar, Tipo::DobleClic, Tipo::Soltar}) {
        mesa().ventana.simulaRaton(tipo, x, y);
      }
    });
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Pulsar, x, y);
  }

  // A press on the Continue button.
  static void PulsaContinuar() {
    const plataforma::Control& boton = mesa().Pic_BotContinuar;
    const int x = mesa().Pic_Botonera.x() + boton.x() + boton.ancho() / 2;
    const int y = boton.y() + boton.alto() / 2;
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Pulsar, x, y);
    mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Soltar, x, y);
  }

  // A driver for game `codigo` that notes its start, then makes moves one
  // after another, each followed by a wait for the user. At each wait the
  // next scripted action is done from inside the wait; with none left the
  // game is ended as if abandoned. `antes` runs at the start of each driver.
  void ConductorGuionado(int codigo, std::function<void()> antes = {}) {
    PonConductor(codigo, [this, codigo, antes] {
      const int partida = ++partidas;
      registro.push_back("empieza " + std::to_string(codigo) + " partida " +
                         std::to_string(partida) + " mano " + std::to_string(NumeroMano));
      if (antes) antes();
      for (int jugada = 1;; ++jugada) {
        registro.push_back("jugada " + std::to_string(partida) + "." + std::to_string(jugada));
        std::function<void()> accion = [] { PartidaEnCurso = false; };
        if (!guion.empty()) {
          accion = guion.front();
          guion.pop_front();
        }
        plataforma::Programa(0, accion);
        if (!EsperaJugadaUsuario()) {
          registro.push_back("sale " + std::to_string(partida));
          return;
        }
      }
    });
  }

  // The lines of the record that start with `prefijo`.
  std::vector<std::string> Lineas(const std::string& prefijo) const {
    std::vector<std::string> lineas;
    for (const auto& l : registro) {
      if (l.rfind(prefijo, 0) == 0) lineas.push_back(l);
    }
    return lineas;
  }

  std::filesystem::path carpeta;
  std::vector<Aviso> avisos;
  std::map<std::string, BotonMensaje> respuestas;  // by title
  std::vector<int> temas;                          // help topics opened
  std::vector<std::string> registro;               // what happened, in order
  std::deque<std::function<void()>> guion;         // what the user does at each wait
  int partidas = 0;                                // drivers started
};

}  // namespace prueba
