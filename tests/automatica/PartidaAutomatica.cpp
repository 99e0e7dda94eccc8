#include "tests/automatica/PartidaAutomatica.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <utility>

#include "platform/Ayuda.h"
#include "platform/Bucle.h"
#include "platform/Pantalla.h"
#include "platform/Reloj.h"
#include "platform/Sonido.h"
#include "platform/Ventana.h"
#include "shell/Conductores.h"
#include "shell/FicherosConfiguracion.h"
#include "shell/Partida.h"
#include "shell/Tutor.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "state/Tablas.h"
#include "table/Arrastre.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Entrada.h"
#include "table/Espera.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/Opciones.h"
#include "table/Vuelo.h"
#include "tests/ImagenesPrueba.h"

namespace automatica {

namespace {

// What moves when a game makes progress: a card played, dealt or drawn
// changes a hand's count or the stock, a chip changes its holder or its
// stake, a hand starts or ends.
struct Progreso {
  int mano = 0;
  bool manoEnCurso = false;
  Tabla<int, 5, 5> cartas{};
  int restantes = 0;
  Tabla<int, 5, 7> fichas{};
  Tabla<int, 5, 5, 6> apuestas{};
  bool operator==(const Progreso&) const = default;
};

Progreso ProgresoActual() {
  Progreso p;
  p.mano = NumeroMano;
  p.manoEnCurso = ManoEnCurso;
  p.cartas = NumCartas;
  p.restantes = CartasRestantes;
  p.fichas = Fichas;
  p.apuestas = Apuestas;
  return p;
}

// What the live runner keeps between the calls the program makes into it.
struct Estado {
  const Partida* partida = nullptr;
  Resultado* resultado = nullptr;
  std::uint32_t reloj = 1000;
  int vigilada = 0;          // number of the game the watchdog watches, 0 between games
  Progreso progreso;         // the table at the watchdog's last look
  int pasosSinProgreso = 0;  // looks in a row that found it unchanged
};
Estado* vivo = nullptr;
// Games played so far in this run, on any table: numbers each watched game,
// so that a look armed for an earlier one ends itself.
int partidasVigiladas = 0;

AvisoDeAtasco avisoDeAtasco;  // where a stalled game is reported; empty: the standard error

std::string InformeDeAtasco(const Partida& partida) {
  std::ostringstream o;
  const std::string nombre =
      partida.codigo >= 1 && partida.codigo < 100 ? NombreJuego[partida.codigo] : std::string();
  o << "La partida de " << (nombre.empty() ? "juego" : nombre) << " (codigo " << partida.codigo
    << ", semilla " << partida.semilla << ") no avanza: " << kPasosSinProgreso
    << " pasos seguidos sin jugar una carta, mover una ficha ni acabar una mano.\n"
    << "La mesa al pararla:\n"
    << VolcadoMesa();
  return o.str();
}

// One look of the watchdog at the game numbered `vigilada`, from the event
// loop, with the next one armed for the next time events are handled. While
// a real pause runs (only below full speed) the loop turns with the game
// standing still by design: such a turn is not counted, and the next look
// comes a millisecond later instead of keeping the loop busy.
void Vigila(int vigilada, int milisegundos) {
  plataforma::Programa(milisegundos, [vigilada] {
    if (!vivo || vivo->vigilada != vigilada) return;
    if (plataforma::EnPausa()) {
      Vigila(vigilada, 1);
      return;
    }
    Vigila(vigilada, 0);
    if (!PartidaEnCurso || vivo->resultado->atascada) return;
    const Progreso ahora = ProgresoActual();
    if (ahora != vivo->progreso) {
      vivo->progreso = ahora;
      vivo->pasosSinProgreso = 0;
      return;
    }
    if (++vivo->pasosSinProgreso < kPasosSinProgreso) return;
    vivo->resultado->atascada = true;
    vivo->resultado->atasco = InformeDeAtasco(*vivo->partida);
    PartidaEnCurso = false;
  });
}

BotonMensaje Responde(const std::string& titulo, const std::string& texto, int lineas,
                      int botones) {
  if (vivo->resultado) vivo->resultado->mensajes.push_back({titulo, texto, lineas, botones});
  if (vivo->partida) {
    const auto r = vivo->partida->respuestas.find(titulo);
    if (r != vivo->partida->respuestas.end()) return r->second;
  }
  return botones == kBotonesSiNo ? BotonMensaje::No : BotonMensaje::Salir;
}

// The user's part at a wait: the caller's step, then Continue while the wait
// is still open. Run from the wait's own loop, never from inside the driver's
// call that opened it.
void AlEsperar() {
  plataforma::Programa(0, [] {
    if (!vivo || !vivo->partida || !EsperandoUsuario || !PartidaEnCurso) return;
    Resultado& r = *vivo->resultado;
    if (++r.esperas > vivo->partida->maxEsperas) {
      r.abandonada = true;
      PartidaEnCurso = false;
      return;
    }
    if (vivo->partida->enCadaEspera) vivo->partida->enCadaEspera();
    if (EsperandoUsuario && PartidaEnCurso) PulsaContinuar();
  });
}

}  // namespace

MesaAutomatica::MesaAutomatica(std::filesystem::path carpeta, int ancho, int alto)
    : carpeta_(std::move(carpeta)) {
  vivo = new Estado;
  std::filesystem::remove_all(carpeta_);
  std::filesystem::create_directories(carpeta_);

  CreaMesa();
  ReiniciaEstado();
  ReiniciaGeometria();
  ReiniciaDinero();
  ReiniciaConfiguracion();
  ReiniciaJugada();
  ReiniciaEstadoBazas();
  ReiniciaEntrada();
  ReiniciaOpciones();
  ReiniciaArrastre();
  ReiniciaBotonera();
  ReiniciaBaraja();
  ReiniciaTablas();
  ConductoresDelPrograma();
  InicioEspera = 0;
  prueba::BarajaFrancesa();
  prueba::PonImagenes();
  plataforma::PonPantallaDePrueba({ancho, alto});
  CalculaPosicionesMesa();

  // The work folder with both deck pictures, which the deck set-up loads.
  CarpetaTrabajo = carpeta_.string();
  const prueba::Imagenes& im = prueba::ImagenesPrueba();
  im.francesa.guarda((carpeta_ / kImagenBarajaFrancesa).string());
  im.espanola.guarda((carpeta_ / kImagenBarajaEspanola).string());

  DesviaMensajes(Responde);
  plataforma::PonAyudaDePrueba([](int) {});
  PonFinDelProgramaDePrueba([] {
    if (vivo->resultado) ++vivo->resultado->finesDelPrograma;
  });
  plataforma::PonSonidoDePrueba([](int, bool) {});
  plataforma::PonRelojDePrueba([] {
    if (vivo->partida && vivo->partida->alLeerElReloj) vivo->partida->alLeerElReloj();
    return ++vivo->reloj;
  });
  PonAlEsperarUsuario(AlEsperar);
  ConectaCicloDeVida();
  ConectaTutor();
  ConectaBotonera();
  Sonido = false;
  AvisoInicial = false;
  VelocidadJuego = 100;
  PermiteVuelosDirectos(true);
}

MesaAutomatica::~MesaAutomatica() {
  PartidaEnCurso = false;
  PermiteVuelosDirectos(false);
  PonAlEsperarUsuario({});
  ConductoresDelPrograma();
  ReiniciaBotonera();
  PonFinDelProgramaDePrueba({});
  plataforma::PonAyudaDePrueba({});
  plataforma::PonRelojDePrueba({});
  plataforma::PonSonidoDePrueba({});
  plataforma::PonAleatorioDePrueba({});
  plataforma::PonPantallaDePrueba({0, 0});
  DesviaMensajes({});
  std::error_code ignorado;
  std::filesystem::remove_all(carpeta_, ignorado);
  delete vivo;
  vivo = nullptr;
}

namespace {

// Runs `arranque` (which starts the driver) with the caller's steps and
// answers live, and gathers what the game showed.
Resultado Juega(const Partida& partida, const std::function<void()>& arranque) {
  Resultado resultado;
  vivo->partida = &partida;
  vivo->resultado = &resultado;
  vivo->vigilada = ++partidasVigiladas;
  vivo->progreso = ProgresoActual();
  vivo->pasosSinProgreso = 0;
  Vigila(vivo->vigilada, 0);
  arranque();
  vivo->vigilada = 0;
  resultado.manos = NumeroMano;
  for (const Mensaje& m : resultado.mensajes) {
    if (m.titulo == "Final de Partida") resultado.terminada = true;
  }
  vivo->partida = nullptr;
  vivo->resultado = nullptr;
  if (resultado.atascada) {
    if (avisoDeAtasco) {
      avisoDeAtasco(resultado.atasco);
    } else {
      std::cerr << resultado.atasco << std::flush;
    }
  }
  return resultado;
}

}  // namespace

AvisoDeAtasco PonAvisoDeAtasco(AvisoDeAtasco aviso) {
  std::swap(aviso, avisoDeAtasco);
  return aviso;
}

const std::vector<Mensaje>& MensajesMostrados() {
  static const std::vector<Mensaje> ninguno;
  return vivo && vivo->resultado ? vivo->resultado->mensajes : ninguno;
}

Resultado JuegaPartida(const Partida& partida) {
  if (partida.reanuda) {
    return Juega(partida, [&partida] {
      CodigoJuego = partida.codigo;
      plataforma::SiembraAleatorio(partida.semilla);
      IniciaJuego();
    });
  }
  return Juega(partida, [&partida] {
    // 1. The game's settings file: its defaults, every seat played by the
    // computer, then the caller's settings; no game saved in it.
    CodigoJuego = partida.codigo;
    ValoresPorDefectoJuego();
    for (int p = 1; p <= 4; ++p) ControlJuego[p] = 1;
    PausaEntreJugadas = true;
    SistemaReparto = 1;
    VentanaInformacion = 2;
    if (partida.ajustes) partida.ajustes();
    PartidaEnCurso = false;
    GrabaConfiguracionJuego();

    // 2. The game prepared as at a switch of game, then a new one started the
    // way the new-game button starts it.
    IniciaJuego();
    plataforma::SiembraAleatorio(partida.semilla);
    NuevaPartida();
  });
}

Resultado ReanudaPartida(const Partida& partida) {
  return Juega(partida, [] { IniciaJuego(); });
}

namespace {

// Hands 1..mano-1 of the log: the starter's name and Texto1 of every seat,
// trailing blanks left out (the file keeps the texts padded).
std::vector<std::string> Registros(int mano) {
  std::vector<std::string> registros;
  for (int h = 1; h < mano; ++h) {
    std::string texto = RegistroManos[h].Nombre;
    for (int p = 1; p <= 4; ++p) {
      std::string t = RegistroManos[h].Texto1[p];
      t.erase(t.find_last_not_of(' ') + 1);
      texto += "/" + t;
    }
    registros.push_back(texto);
  }
  return registros;
}

}  // namespace

Reanudacion SaleYReanuda(Partida partida, int mano, const std::function<void()>& antesDeReanudar) {
  Reanudacion r;
  partida.respuestas["Posponer la partida en curso"] = BotonMensaje::Si;
  partida.enCadaEspera = [&r, mano] {
    if (!r.salido && NumeroMano == mano && ManoEnCurso) {
      r.salido = true;
      r.saleAlSalir = JugadorMano;
      r.registros = Registros(mano);
      PulsaBoton(kBotonSalir);
    }
  };
  r.salida = JuegaPartida(partida);
  if (!r.salido) return r;
  for (int p = 1; p <= 4; ++p) r.ganadas.push_back(ManosGanadas[p]);

  // The next run: nothing of the game but its settings file.
  ManosGanadas = {};
  RegistroManos.assign(RegistroManos.size(), RegistroMano{});
  NumeroMano = 0;
  JugadorMano = 0;
  if (antesDeReanudar) antesDeReanudar();
  Partida reanudada;
  reanudada.respuestas = partida.respuestas;
  reanudada.enCadaEspera = [&r, mano] {
    if (r.manoReanudada == 0) {
      r.manoReanudada = NumeroMano;
      r.saleReanudada = JugadorMano;
      r.reanudados = Registros(mano);
    }
  };
  r.resultado = ReanudaPartida(reanudada);
  return r;
}

namespace {

void Clic(int x, int y) {
  mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Mover, x, y);
  mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Pulsar, x, y);
  mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Soltar, x, y);
}

}  // namespace

void PulsaBoton(int n) {
  const plataforma::Control& boton = mesa().Pic_Boton[n];
  Clic(mesa().Pic_Botonera.x() + boton.x() + 25, boton.y() + 25);
}

void PulsaCarta(int p, int k) {
  PosicionCarta(p, k, NumCartas[p][SerieActual]);
  switch (p) {
    case 1:
      return Clic(CartaX + 70, CartaY + 8);
    case 2:
      return Clic(CartaX + 92, CartaY + 70);
    case 3:
      return Clic(CartaX + 70, CartaY + 92);
    default:
      return Clic(CartaX + 8, CartaY + 70);
  }
}

void PulsaMazo() {
  Clic(MazoX + 40, MazoY + 70);
}

void PulsaContinuar() {
  const plataforma::Control& boton = mesa().Pic_BotContinuar;
  const int x = mesa().Pic_Botonera.x() + boton.x() + boton.ancho() / 2;
  const int y = boton.y() + boton.alto() / 2;
  mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Pulsar, x, y);
  mesa().ventana.simulaRaton(plataforma::Ventana::TipoRaton::Soltar, x, y);
}

std::string VolcadoMesa() {
  std::ostringstream o;
  o << "juego " << CodigoJuego << " mano " << NumeroMano << " fase " << Fase << " turno "
    << JugadorActual << " inicia " << JugadorMano << " banca " << JugadorBanca << "\n";
  for (int p = 0; p <= 4; ++p) {
    o << "asiento " << p << " " << Nombres[p] << " fichas";
    for (int k = 1; k <= 6; ++k) o << " " << Fichas[p][k];
    o << " ganadas " << ManosGanadas[p] << "\n";
    for (int s = 1; s <= 4; ++s) {
      bool apuesta = false;
      for (int f = 1; f <= 5; ++f) apuesta = apuesta || Apuestas[p][s][f] != 0;
      if (NumCartas[p][s] == 0 && !apuesta && Tantos[p][s] == 0) continue;
      o << "  serie " << s << " tantos " << Tantos[p][s] << " apuestas";
      for (int f = 1; f <= 5; ++f) o << " " << Apuestas[p][s][f];
      o << " cartas";
      for (int k = 1; k <= NumCartas[p][s]; ++k) {
        o << " " << Cartas[p][s][k][kCampoPalo] << "/" << Cartas[p][s][k][kCampoNumero];
        if (Cartas[p][s][k][kCampoCara] == kCaraDorso) o << "*";
      }
      o << "\n";
    }
  }
  o << "mazo " << CartasRestantes << " desde " << SiguienteCarta << ":";
  for (int k = SiguienteCarta; k < SiguienteCarta + CartasRestantes && k <= 312; ++k) {
    o << " " << Mazo[k][1] << "/" << Mazo[k][2];
  }
  o << "\n";
  return o.str();
}

}  // namespace automatica
