#include "betting/Banca.h"

#include <string>
#include <vector>

#include "betting/Apuestas.h"
#include "betting/RepartoFichas.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Geometria.h"
#include "table/Historico.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"

void BancaPagaJugador(int Jugador, int Importe) {
  const int p = Jugador;
  const int b = JugadorBanca;
  if (Importe < 1 || p < 1 || p > 4 || b < 1 || b > 4 || p == b) return;
  // 1. The amount in chips, the largest first.
  DibujaFichasJugador(p);
  DesglosaFichas(Importe);
  const Tabla<int, 7> desglose = DesgloseFichas;
  for (int k = 6; k >= 1; --k) {
    for (int n = 0; n < desglose[k]; ++n) {
      // 2a. The seat gains the chip, its funds split again with change.
      ++Fichas[p][k];
      RepartirFichasJugador(p, ValorFichas(p));
      // 2b. It flies off the top of the bank's pile onto the seat's.
      AnimaFicha(k, CimaPilaX(b, k), CimaPilaY(b, k), static_cast<int>(CimaPilaX(p, k)),
                 static_cast<int>(CimaPilaY(p, k)), Orientacion[p], 0, 0, {Sitio::Pila, p, k});
      DibujaFichasJugador(p);
      // 2c. The bank loses it; a pile without such a chip pays in others.
      --Fichas[b][k];
      RepartirFichasJugador(b, ValorFichas(b));
      DibujaFichasJugador(b);
      Espera(70);
    }
  }
}

void CobraApuestaJugador(int Jugador, int Destino, int Modo) {
  const int p = Jugador;
  const int w = Destino;
  const int s = SerieActual;
  if (p < 1 || p > 4 || w < 1 || w > 4) return;
  const int seguro = Apuestas[p][s][5];
  std::vector<int>& registro = FichasApostadas[p][s];
  const int spotX = XFichas[p + 10][1];
  const int spotY = YFichas[p + 10][1];

  // 1. 2. From the last placed chip down: a = value looked at, t = value moved.
  int a = 0;
  int t = 0;
  for (int n = static_cast<int>(registro.size()); n >= 1; --n) {
    if (Modo == kCobraSeguro && seguro <= 0) break;
    const int k = registro[static_cast<std::size_t>(n - 1)];
    a += ValorFicha[k];
    // 2b. The insurance chips stay on top of the spot.
    if (Modo == kCobraApuesta && a <= seguro) continue;
    ++Fichas[w][k];
    // 2c. The chip it uncovers: the one under it, or in mode 3 the top
    // insurance chip once the bet's last chip leaves.
    registro.erase(registro.begin() + (n - 1));
    int debajo = 0;
    if (n >= 2) {
      debajo = registro[static_cast<std::size_t>(n - 2)];
    } else if (!registro.empty()) {
      debajo = registro.back();
    }
    if (registro.empty()) BorraFichas(p + 10);
    // 2d. The amount left on the spot.
    t += ValorFicha[k];
    DibujaImporteApuesta(p, std::to_string(ApuestaTotal(p, s) - t));
    // 2e. The flight, onto the top of the destination's pile.
    AnimaFicha(k, static_cast<float>(spotX), static_cast<float>(spotY),
               static_cast<int>(CimaPilaX(w, k)), static_cast<int>(CimaPilaY(w, k)), Orientacion[w],
               debajo, p, {Sitio::Pila, w, k});
    RepartirFichasJugador(w, ValorFichas(w));
    DibujaFichasJugador(w);
    // 2f. The insurance is taken once its value has gone.
    if (Modo == kCobraSeguro && a >= seguro) break;
  }

  // 3. The rows moved.
  if (Modo == kCobraTodo || Modo == kCobraSeguro) Apuestas[p][s][5] = 0;
  if (Modo == kCobraTodo || Modo == kCobraApuesta) {
    Apuestas[p][s][2] = 0;
    Apuestas[p][s][3] = 0;
  }

  // 4. What is left on the spot.
  DibujaImporteApuesta(p, std::to_string(ApuestaTotal(p, s)));
  mesa().ventana.refresca();
}

void ParpadeaJugador() {
  const int p = JugadorActual;
  if (p < 0 || p > 4) return;
  Mesa& m = mesa();
  for (int vez = 1; vez <= 2; ++vez) {
    BorraFichas(p);
    m.ventana.refresca();
    Espera(180);
    DibujaFichasJugador(p);
    m.ventana.refresca();
    Espera(380);
  }
}

void SenalaApuestaPerdida(int Jugador) {
  if (Jugador < 1 || Jugador > 4) return;
  Mesa& m = mesa();
  Espera(90);
  BorraFichas(Jugador + 10);
  for (int vez = 1; vez <= 2; ++vez) {
    DibujaCaraTriste(Jugador);
    m.ventana.refresca();
    TocaSonido(0, SonidoPerdida);
    Espera(420);
    BorraFichas(Jugador + 10);
    m.ventana.refresca();
    Espera(180);
  }
  DibujaCaraTriste(Jugador);
  m.ventana.refresca();
}

std::string TextoFinalPartidaBJ() {
  return ValorFichas(JugadorBanca) <= 0 ? "La banca se ha quedado sin fondos"
                                        : "Todos los jugadores se han quedado sin fondos";
}

void FinalPartidaBJ() {
  // 1. 2. The announcement.
  MuestraMensaje("Final de Partida", TextoFinalPartidaBJ(), 1, kBotonesSalir);

  // 3. The history: the seats left with funds win what they gained, the
  // active seats without any lose theirs; seat order, no pairs.
  MuestraMensaje("Histórico de partidas jugadas", "¿Se actualiza el Histórico de partidas?", 1,
                 kBotonesSiNo);
  if (RespuestaMensaje) {
    std::vector<std::string> ganadores;
    std::vector<int> valoresGanadores;
    std::vector<std::string> perdedores;
    std::vector<int> valoresPerdedores;
    for (int p = 1; p <= 4; ++p) {
      if (EstadoJugador[p] != 1) continue;
      const int fondos = ValorFichas(p);
      if (fondos > 0) {
        ganadores.push_back(Nombres[p]);
        valoresGanadores.push_back(fondos - RestoInicial);
      } else {
        perdedores.push_back(Nombres[p]);
        valoresPerdedores.push_back(fondos - RestoInicial);
      }
    }
    ActualizaHistorico(ganadores, valoresGanadores, perdedores, valoresPerdedores, false);
  }

  // 4. No game any more, and the table waits for a new one.
  QuitaPartidaDeLaMesa();
}
