/*
 * Defines the settings and saved-game globals with their fresh-start values, and the resets that
 * put them back. ReiniciaConfiguracion restores every default. BorraPartidaGuardada also clears
 * the starter, banker, chips and stakes held in Estado and Dinero, and calls BorraManosJugadas,
 * which clears ManoEnCurso and NumeroMano of Estado as well.
 */
#include "state/Configuracion.h"

#include "state/Dinero.h"
#include "state/Estado.h"

std::string CarpetaTrabajo;
std::string SaltoLinea = "\r\n";
bool AvisoInicial = false;

bool Sonido = true;
int VelocidadJuego = 50;
int ErrorFichero = 0;

bool PausaEntreJugadas = false;
int ModalidadJuego = 1;
int LeyApertura = 14;
int SistemaReparto = 1;
int ComodinesEnJuego = 1;
int CartasEnBaraja = 1;
int VentanaInformacion = 1;
int RestoInicial = 0;
int ApuestaSalida = 0;
int ApuestaMaxima = 0;
int LimitePartida = 0;

Tabla<int, 5> ManosGanadas;

std::vector<RegistroMano> RegistroManos(kRegistrosManos);

// A negative number is treated as record 0. A number past the end grows the log to number + 1
// records, so 2001 on a 2001-record log gives 2002. A growth can move the records, so earlier
// references may no longer hold.
RegistroMano& RegistroDeMano(int numero) {
  if (numero < 0) numero = 0;
  if (static_cast<std::size_t>(numero) >= RegistroManos.size()) {
    RegistroManos.resize(static_cast<std::size_t>(numero) + 1);
  }
  return RegistroManos[static_cast<std::size_t>(numero)];
}

void ReiniciaConfiguracion() {
  CarpetaTrabajo.clear();
  SaltoLinea = "\r\n";
  AvisoInicial = false;
  Sonido = true;
  VelocidadJuego = 50;
  ErrorFichero = 0;
  PausaEntreJugadas = false;
  ModalidadJuego = 1;
  LeyApertura = 14;
  SistemaReparto = 1;
  ComodinesEnJuego = 1;
  CartasEnBaraja = 1;
  VentanaInformacion = 1;
  RestoInicial = ApuestaSalida = ApuestaMaxima = LimitePartida = 0;
  ManosGanadas = {};
  // assign also shrinks a log that a long game grew, back to kRegistrosManos empty records.
  RegistroManos.assign(kRegistrosManos, RegistroMano{});
}

void BorraManosJugadas() {
  ManoEnCurso = false;
  NumeroMano = 0;
  ManosGanadas = {};
  RegistroManos.assign(kRegistrosManos, RegistroMano{});
}

void BorraPartidaGuardada() {
  PartidaEnCurso = false;
  BorraManosJugadas();
  JugadorMano = 0;
  JugadorBanca = 0;
  Fichas = {};
  Apuestas = {};
}
