#include "platform/Bucle.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Interno.h"

namespace plataforma {

namespace {

// The application lives until the process ends: it is never destroyed, so
// nothing of Qt is torn down under objects that still use it at exit.
QApplication*& Aplicacion() {
  static QApplication* aplicacion = nullptr;
  return aplicacion;
}

bool terminada = false;   // the end of the program was asked for
long ventanasHechas = 0;  // windows made so far, numbered from 0 in that order
// For each pause running, outermost first: the windows made before it began,
// whose input it holds back (those made later get theirs at once).
std::vector<long> marcasPausa;
int partidas = 0;                                   // games running, one inside another
std::function<void()> peticion;                     // kept until the running game has returned
std::deque<std::function<void()>> entradaRetenida;  // input held back, oldest first
bool vaciando = false;                              // held-back input is being handed over

// The event that hands held-back input over once the pause is over.
class Repartidor : public QObject {
 public:
  static Repartidor& instancia() {
    static Repartidor repartidor;
    return repartidor;
  }
  void avisa() {
    if (!avisado) {
      avisado = true;
      QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
  }
  bool avisado = false;  // a hand-over event is on its way

 protected:
  void customEvent(QEvent*) override;
};

void VaciaEntradaRetenida() {
  Repartidor::instancia().avisado = false;
  if (vaciando) return;
  vaciando = true;
  // An entry may pause (a pressed button's short wait): later entries then
  // stay held until that pause is over, and keep their order.
  while (marcasPausa.empty() && !entradaRetenida.empty()) {
    auto entrega = std::move(entradaRetenida.front());
    entradaRetenida.pop_front();
    vaciando = false;
    entrega();
    vaciando = true;
  }
  vaciando = false;
}

void Repartidor::customEvent(QEvent*) {
  VaciaEntradaRetenida();
}

}  // namespace

namespace interno {

long NumeraVentana() {
  return ventanasHechas++;
}

void EntregaEntrada(long ventana, std::function<void()> entrega) {
  // The innermost pause began last: a window made before it is held by it.
  const bool retenida = !marcasPausa.empty() && ventana < marcasPausa.back();
  if (retenida || (marcasPausa.empty() && !entradaRetenida.empty())) {
    entradaRetenida.push_back(std::move(entrega));
    if (marcasPausa.empty()) Repartidor::instancia().avisa();
    return;
  }
  entrega();
}

void InstalaFiltroMensajes() {
  // Qt reports a machine without a sound server or a runtime folder on every
  // start; the program plays silently there and has nothing to say about it.
  static const QtMessageHandler anterior = qInstallMessageHandler(nullptr);
  qInstallMessageHandler(
      [](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        for (const char* ruido :
             {"PulseAudioService", "No audio device", "XDG_RUNTIME_DIR", "pa_context_connect",
              "QAudioSink", "QSoundEffect", "does not support raise"}) {
          if (texto.contains(QLatin1String(ruido))) return;
        }
        if (anterior) anterior(tipo, contexto, texto);
      });
}

}  // namespace interno

void IniciaAplicacion(int& argc, char** argv) {
  if (Aplicacion()) return;
  interno::InstalaFiltroMensajes();
  Aplicacion() = new QApplication(argc, argv);
  QApplication::setApplicationName("naiperas");
  QApplication::setOrganizationName("naiperas");
  QApplication::setQuitOnLastWindowClosed(false);
  terminada = false;
}

int EjecutaAplicacion() {
  if (terminada) return 0;
  return QApplication::exec();
}

void TerminaAplicacion() {
  terminada = true;
  QCoreApplication::quit();
}

void EsperaEventos(const std::function<bool()>& seguir) {
  VaciaEntradaRetenida();
  while (!terminada && seguir()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    VaciaEntradaRetenida();
  }
}

void ProcesaEventosPendientes() {
  VaciaEntradaRetenida();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  VaciaEntradaRetenida();
}

namespace {
std::function<void(int)>& PausaDePrueba() {
  static std::function<void(int)> pausa;
  return pausa;
}
}  // namespace

void PonPausaDePrueba(std::function<void(int milisegundos)> pausa) {
  PausaDePrueba() = std::move(pausa);
}

void Pausa(int milisegundos) {
  if (milisegundos <= 0) return;
  if (PausaDePrueba()) {
    PausaDePrueba()(milisegundos);
    return;
  }
  marcasPausa.push_back(ventanasHechas);
  {
    QEventLoop bucle;
    QTimer reloj;
    reloj.setTimerType(Qt::PreciseTimer);
    reloj.setSingleShot(true);
    QObject::connect(&reloj, &QTimer::timeout, &bucle, &QEventLoop::quit);
    reloj.start(milisegundos);
    // Input reaches the windows, and EntregaEntrada holds what is meant for
    // the ones this pause holds: a window opened meanwhile, such as a message
    // shown by a timed action, is answered inside the pause.
    bucle.exec();
  }
  marcasPausa.pop_back();
  if (marcasPausa.empty() && !entradaRetenida.empty()) Repartidor::instancia().avisa();
}

bool EnPausa() {
  return !marcasPausa.empty();
}

void Programa(int milisegundos, std::function<void()> accion) {
  QTimer::singleShot(std::max(0, milisegundos), Qt::PreciseTimer, &Repartidor::instancia(),
                     std::move(accion));
}

void EjecutaPartida(const std::function<void()>& juego) {
  ++partidas;
  juego();
  --partidas;
  while (partidas == 0 && peticion) {
    auto siguiente = std::move(peticion);
    peticion = nullptr;
    siguiente();
  }
}

bool PartidaEjecutandose() {
  return partidas > 0;
}

void Pide(std::function<void()> accion) {
  if (partidas == 0) {
    accion();
  } else {
    peticion = std::move(accion);
  }
}

bool HayPeticionPendiente() {
  return static_cast<bool>(peticion);
}

}  // namespace plataforma
