// The per-game settings file: line 1 the seats, the rules and the saved
// game's header (125 columns), line 2 the chips (60), line 3 the carried
// stakes and hands won (28), then one line of 170 columns per completed hand.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/Ficheros.h"
#include "platform/Texto.h"
#include "shell/FicherosConfiguracion.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/LineasFichero.h"
#include "state/Mano.h"
#include "table/Mensajes.h"
#include "table/MensajesFichero.h"

namespace {

constexpr int kLargoCabecera = 125;
constexpr int kLargoFichas = 60;
constexpr int kLargoApuestas = 28;
constexpr int kLargoRegistro = 170;
constexpr int kLargoNombre = 9;
constexpr int kLargoTexto1 = 17;
constexpr int kLargoTexto2 = 15;

// First column of seat p (1..4) in line 1, less one.
int BaseAsiento(int p) {
  return (p - 1) * 16;
}
// First column of seat p in a hand line, less one.
int BaseRegistro(int p) {
  return (p - 1) * 37 + 14;
}
// Column of chip denomination k of seat p (0..4) in line 2.
int ColumnaFicha(int p, int k) {
  return 12 * p + 2 * k - 1;
}
// First column of seat p (1..4) in line 3.
int ColumnaApuesta(int p) {
  return 7 * p - 6;
}

std::string RutaFicheroJuego() {
  return plataforma::Ruta(CarpetaTrabajo, NombreFicheroJuego(CodigoJuego));
}

// A text of the file: Windows-1252, cut to its columns.
std::string TextoEnColumnas(std::string_view utf8, int largo) {
  return plataforma::ACp1252(plataforma::Left(utf8, largo));
}

// A text read back from its columns, blank-filled to their width.
std::string TextoDeColumnas(std::string_view linea, int columna, int largo) {
  std::string bytes = Columnas(linea, columna, largo);
  bytes.resize(static_cast<std::size_t>(largo), ' ');
  return plataforma::DesdeCp1252(bytes);
}

// Every word (blank-separated) with its first letter in upper case and the
// rest in lower case: "jUAN pérez" gives "Juan Pérez".
std::string CapitalizaNombre(std::string_view nombre) {
  std::string salida;
  bool inicioPalabra = true;
  const int largo = plataforma::Len(nombre);
  for (int i = 1; i <= largo; ++i) {
    const std::string letra = plataforma::Mid(nombre, i, 1);
    salida += inicioPalabra ? plataforma::Mayusculas(letra) : plataforma::Minusculas(letra);
    inicioPalabra = letra == " ";
  }
  return salida;
}

// The bytes hold no control character.
bool SinControles(std::string_view bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

void LeeCabecera(const std::string& linea, ErroresLectura& errores) {
  for (int p = 1; p <= 4; ++p) {
    const int b = BaseAsiento(p);
    // A seat field whose columns the line does not reach keeps the value it
    // had, the game's default; so does a name with control characters,
    // which only a damaged file holds.
    const std::string nombre = Columnas(linea, b + 1, kLargoNombre);
    if (!nombre.empty() && SinControles(nombre)) {
      Nombres[p] = plataforma::Trim(plataforma::DesdeCp1252(nombre));
    }
    const auto numero = [&linea](int columna, int cuantas, int& valor) {
      if (static_cast<int>(linea.size()) >= columna)
        valor = ValorNumerico(Columnas(linea, columna, cuantas));
    };
    numero(b + 10, 3, NivelJuego[p]);
    numero(b + 13, 1, EstadoJugador[p]);
    numero(b + 14, 1, VisibilidadCartas[p]);
    numero(b + 15, 1, ControlJuego[p]);
    numero(b + 16, 1, CaracterJugador[p]);
  }
  errores.Booleano(Columnas(linea, 65, 2), PausaEntreJugadas);
  errores.Entero(Columnas(linea, 67, 2), ModalidadJuego);
  errores.Entero(Columnas(linea, 69, 2), LeyApertura);
  errores.Entero(Columnas(linea, 71, 1), SentidoJuego);
  errores.Entero(Columnas(linea, 72, 1), SistemaReparto);
  errores.Entero(Columnas(linea, 73, 1), ComodinesEnJuego);
  errores.Entero(Columnas(linea, 74, 1), NumJugadores);
  errores.Entero(Columnas(linea, 75, 1), CartasEnBaraja);
  errores.Entero(Columnas(linea, 76, 1), VentanaInformacion);
  errores.Booleano(Columnas(linea, 90, 2), PartidaEnCurso);
  errores.Booleano(Columnas(linea, 92, 2), ManoEnCurso);
  // The count of completed hands takes a fourth column from 1000 hands on
  // (and for the -001 of a game saved before its first hand).
  errores.Entero(Columnas(linea, 97, 4), NumeroMano);
  errores.Entero(Columnas(linea, 101, 1), JugadorMano);
  errores.Entero(Columnas(linea, 103, 1), JugadorBanca);
  errores.Entero(Columnas(linea, 107, 2), PasoSentido);
  errores.Entero(Columnas(linea, 109, 4), RestoInicial);
  errores.Entero(Columnas(linea, 113, 3), ApuestaSalida);
  errores.Entero(Columnas(linea, 116, 3), ApuestaMaxima);
  errores.Entero(Columnas(linea, 119, 3), LimitePartida);
}

void LeeRegistro(const std::string& linea, RegistroMano& registro, ErroresLectura& errores) {
  registro.Nombre = plataforma::Trim(plataforma::DesdeCp1252(Columnas(linea, 1, kLargoNombre)));
  errores.Entero(Columnas(linea, 10, 5), registro.Importe);
  for (int p = 1; p <= 4; ++p) {
    const int b = BaseRegistro(p);
    for (int s = 1; s <= 4; ++s) errores.Entero(Columnas(linea, b + s, 1), registro.Gana[p][s]);
    registro.Texto1[p] = TextoDeColumnas(linea, b + 5, kLargoTexto1);
    registro.Texto2[p] = TextoDeColumnas(linea, b + 22, kLargoTexto2);
    errores.Entero(Columnas(linea, b + 37, 1), registro.Cuenta[p]);
  }
}

// The checks the file has always had: names capitalised, and seat
// settings, levels and rules outside their values set to the usual ones.
void ValidaValores() {
  for (int p = 1; p <= 4; ++p) {
    Nombres[p] = CapitalizaNombre(Nombres[p]);
    if (EstadoJugador[p] != 1 && EstadoJugador[p] != 2) EstadoJugador[p] = 1;
    if (VisibilidadCartas[p] != 1 && VisibilidadCartas[p] != 2) VisibilidadCartas[p] = 1;
    if (ControlJuego[p] != 1 && ControlJuego[p] != 2) ControlJuego[p] = 1;
    if (CaracterJugador[p] < 1 || CaracterJugador[p] > 3) CaracterJugador[p] = 2;
  }
  for (int p = 1; p <= 4; ++p) {
    if (NivelJuego[p] < 0 || NivelJuego[p] > 100) NivelJuego[p] = 50;
  }
  if (SentidoJuego != 1 && SentidoJuego != 2) SentidoJuego = 1;
  if (VentanaInformacion != 1 && VentanaInformacion != 2) VentanaInformacion = 1;
  if (SistemaReparto != 1 && SistemaReparto != 2) SistemaReparto = 1;
  if (LeyApertura < 1 || LeyApertura > 14) LeyApertura = 1;
  if (CartasEnBaraja < 1 || CartasEnBaraja > 6) CartasEnBaraja = 1;
  if (ComodinesEnJuego < 1 || ComodinesEnJuego > 3) ComodinesEnJuego = 1;
}

// The values the rest of the program relies on, so that a damaged or
// hand-edited file cannot break a game: the counts, seats, money and rules
// within what the settings windows and the games ever write.
void AcotaValores() {
  if (NumJugadores < 2 || NumJugadores > 4) {
    const int activos =
        static_cast<int>(std::count(EstadoJugador.begin() + 1, EstadoJugador.end(), 1));
    NumJugadores = activos >= 2 ? activos : 4;
  }
  if ((ModalidadJuego != 1 && ModalidadJuego != 2) || NumJugadores != 4) ModalidadJuego = 1;
  RestoInicial = kLimitesRestoInicial.Acota(RestoInicial);
  ApuestaSalida = kLimitesApuestaSalida.Acota(ApuestaSalida);
  ApuestaMaxima = kLimitesApuestaMaxima.Acota(ApuestaMaxima);
  LimitePartida = kLimitesLimitePartida.Acota(LimitePartida);
  if (PasoSentido != 1 && PasoSentido != -1) PasoSentido = SentidoJuego == 2 ? -1 : 1;
  // Seat 0 means "none yet": a game in progress needs a starter, and in
  // Siete y media a banker (the other games have none or set it each hand).
  if (JugadorMano < 0 || JugadorMano > 4 || (JugadorMano == 0 && PartidaEnCurso)) JugadorMano = 1;
  if (JugadorBanca < 0 || JugadorBanca > 4 ||
      (JugadorBanca == 0 && PartidaEnCurso && CodigoJuego == kJuegoSieteYMedia)) {
    JugadorBanca = 1;
  }
  NumeroMano = std::max(NumeroMano, 0);
  for (auto& asiento : Fichas) {
    for (int& fichas : asiento) fichas = std::clamp(fichas, 0, 99);
  }
  for (int p = 1; p <= 4; ++p) {
    Apuestas[p][1][2] = std::max(Apuestas[p][1][2], 0);
    ManosGanadas[p] = std::max(ManosGanadas[p], 0);
  }
}

// Black Jack: seat 2 is always the bank, an automatic seat at level 100;
// every hand is seen and dealt automatically.
void FuerzaBancaBlackJack() {
  if (CodigoJuego != kJuegoBlackJack) return;
  Nombres[2] = "Banca";
  EstadoJugador[2] = 1;
  NivelJuego[2] = 100;
  ControlJuego[2] = 1;
  for (int p = 1; p <= 4; ++p) VisibilidadCartas[p] = 2;
  SistemaReparto = 1;
}

bool EscribeConfiguracionJuego() {
  // Line 1: seats, rules and the saved game's header.
  std::string cabecera = LineaEnBlanco(kLargoCabecera);
  for (int p = 1; p <= 4; ++p) {
    const int b = BaseAsiento(p);
    PonEnColumna(cabecera, b + 1, TextoEnColumnas(Nombres[p], kLargoNombre));
    PonEnColumna(cabecera, b + 10, plataforma::Format(NivelJuego[p], "000"));
    PonEnColumna(cabecera, b + 13, plataforma::Format(EstadoJugador[p], "0"));
    PonEnColumna(cabecera, b + 14, plataforma::Format(VisibilidadCartas[p], "0"));
    PonEnColumna(cabecera, b + 15, plataforma::Format(ControlJuego[p], "0"));
    PonEnColumna(cabecera, b + 16, plataforma::Format(CaracterJugador[p], "0"));
  }
  PonEnColumna(cabecera, 65, FormatoBooleano(PausaEntreJugadas));
  PonEnColumna(cabecera, 67, plataforma::Format(ModalidadJuego, "00"));
  PonEnColumna(cabecera, 69, plataforma::Format(LeyApertura, "00"));
  PonEnColumna(cabecera, 71, plataforma::Format(SentidoJuego, "0"));
  PonEnColumna(cabecera, 72, plataforma::Format(SistemaReparto, "0"));
  PonEnColumna(cabecera, 73, plataforma::Format(ComodinesEnJuego, "0"));
  PonEnColumna(cabecera, 74, plataforma::Format(NumJugadores, "0"));
  PonEnColumna(cabecera, 75, plataforma::Format(CartasEnBaraja, "0"));
  PonEnColumna(cabecera, 76, plataforma::Format(VentanaInformacion, "0"));
  PonEnColumna(cabecera, 90, FormatoBooleano(PartidaEnCurso));
  PonEnColumna(cabecera, 92, FormatoBooleano(ManoEnCurso));
  PonEnColumna(cabecera, 97, plataforma::Format(NumeroMano - 1, "000"));
  // The hand start moves the starter on from the second hand; the resumed
  // hand, played again, then starts with the same seat.
  if (NumeroMano > 1) JugadorAnterior(JugadorMano);
  PonEnColumna(cabecera, 101, plataforma::Format(JugadorMano, "0"));
  PonEnColumna(cabecera, 103, plataforma::Format(JugadorBanca, "0"));
  PonEnColumna(cabecera, 104, "0");
  PonEnColumna(cabecera, 107, plataforma::Left(plataforma::Format(PasoSentido, "00"), 2));
  PonEnColumna(cabecera, 109, plataforma::Format(RestoInicial, "0000"));
  PonEnColumna(cabecera, 113, plataforma::Format(ApuestaSalida, "000"));
  PonEnColumna(cabecera, 116, plataforma::Format(ApuestaMaxima, "000"));
  PonEnColumna(cabecera, 119, plataforma::Format(LimitePartida, "000"));
  std::string fichero = LineaEntreComillas(cabecera);

  // Line 2: the chips of the pot (seat 0) and of the four seats.
  std::string fichas = LineaEnBlanco(kLargoFichas);
  for (int p = 0; p <= 4; ++p) {
    for (int k = 1; k <= 6; ++k)
      PonEnColumna(fichas, ColumnaFicha(p, k), plataforma::Format(Fichas[p][k], "00"));
  }
  fichero += LineaEntreComillas(fichas);

  // Line 3: the stakes that stay for the next hand and the hands won.
  std::string apuestas = LineaEnBlanco(kLargoApuestas);
  for (int p = 1; p <= 4; ++p) {
    const int c = ColumnaApuesta(p);
    PonEnColumna(apuestas, c, plataforma::Format(Apuestas[p][1][2], "0000"));
    PonEnColumna(apuestas, c + 4, plataforma::Format(ManosGanadas[p], "000"));
  }
  fichero += LineaEntreComillas(apuestas);

  // One line per completed hand; the hand in progress is played again.
  for (int h = 1; h <= NumeroMano - 1; ++h) {
    const RegistroMano& registro = RegistroDeMano(h);
    std::string linea = LineaEnBlanco(kLargoRegistro);
    PonEnColumna(linea, 1, TextoEnColumnas(registro.Nombre, kLargoNombre));
    PonEnColumna(linea, 10, plataforma::Format(registro.Importe, "@@@@@"));
    for (int p = 1; p <= 4; ++p) {
      const int b = BaseRegistro(p);
      for (int s = 1; s <= 4; ++s)
        PonEnColumna(linea, b + s, plataforma::Format(registro.Gana[p][s], "0"));
      PonEnColumna(linea, b + 5, TextoEnColumnas(registro.Texto1[p], kLargoTexto1));
      PonEnColumna(linea, b + 22, TextoEnColumnas(registro.Texto2[p], kLargoTexto2));
      PonEnColumna(linea, b + 37, plataforma::Format(registro.Cuenta[p], "0"));
    }
    fichero += LineaEntreComillas(linea);
  }
  return plataforma::EscribeFichero(RutaFicheroJuego(), fichero);
}

}  // namespace

std::string NombreFicheroJuego(int codigo) {
  return "NPX" + plataforma::Format(codigo, "00") + "31.INI";
}

void ValoresPorDefectoJuego() {
  constexpr int kNiveles[] = {0, 50, 50, 50, 100};
  constexpr int kVisibilidad[] = {0, 1, 1, 1, 2};
  constexpr int kControl[] = {0, 1, 1, 1, 2};
  constexpr int kCaracter[] = {0, 2, 3, 1, 2};
  for (int p = 1; p <= 4; ++p) {
    Nombres[p] = "Jugador" + std::to_string(p);
    NivelJuego[p] = kNiveles[p];
    EstadoJugador[p] = 1;
    VisibilidadCartas[p] = kVisibilidad[p];
    ControlJuego[p] = kControl[p];
    CaracterJugador[p] = kCaracter[p];
  }
  PausaEntreJugadas = true;
  SentidoJuego = 1;
  PasoSentido = 1;  // the step of that direction, so that no other game's stays
  VentanaInformacion = 1;
  SistemaReparto = 1;
  ModalidadJuego = 1;
  LeyApertura = 1;
  CartasEnBaraja = 1;
  ComodinesEnJuego = 1;
  RestoInicial = 200;
  ApuestaSalida = 5;
  LimitePartida = 3;
  ApuestaMaxima = 25;
  PartidaEnCurso = false;
  NumJugadores = 4;
  // No starter and no banker until a game deals, so none of another game's stays.
  JugadorMano = 0;
  JugadorBanca = 0;
}

void LeeConfiguracionJuego() {
  // 1. From here every error goes through the error step.
  ErrorFichero = 0;
  ErroresLectura errores(NombreFicheroJuego(CodigoJuego), "IDCS ERROR ");

  // 2. Open the active game's file.
  const std::string ruta = RutaFicheroJuego();
  const std::optional<std::string> contenido = plataforma::LeeFichero(ruta);

  if (!contenido) {
    // 3. Only a missing file is made anew; one that is there but cannot be
    // read is left for the user, and the game starts from the defaults.
    const bool falta = !plataforma::Existe(ruta);
    errores.Trata(falta ? kErrorFicheroNoEncontrado : kErrorPermisoDenegado);
    ValoresPorDefectoJuego();
    BorraPartidaGuardada();
    if (falta && !EscribeConfiguracionJuego()) errores.Trata(kErrorAccesoFichero);
  } else {
    // 4-8. The lines in order. The game's defaults and an empty saved game
    // come first, so that a field that fails keeps its default, never a
    // value of another game or of the blank start-up state.
    ValoresPorDefectoJuego();
    BorraPartidaGuardada();
    LectorLineas lector(*contenido);
    std::string linea;
    if (!lector.Lee(linea)) errores.Trata(kErrorFinDeFichero);
    LeeCabecera(linea, errores);
    // 5. Without a game in progress nothing of the saved game is read.
    if (!PartidaEnCurso) NumeroMano = 0;
    NumeroMano = std::max(NumeroMano, 0);

    // 6. Chips, carried stakes and hands won.
    if (!lector.Lee(linea)) errores.Trata(kErrorFinDeFichero);
    for (int p = 0; p <= 4; ++p) {
      for (int k = 1; k <= 6; ++k)
        errores.Entero(Columnas(linea, ColumnaFicha(p, k), 2), Fichas[p][k]);
    }
    if (!lector.Lee(linea)) errores.Trata(kErrorFinDeFichero);
    for (int p = 1; p <= 4; ++p) {
      const int c = ColumnaApuesta(p);
      errores.Entero(Columnas(linea, c, 4), Apuestas[p][1][2]);
      errores.Entero(Columnas(linea, c + 4, 3), ManosGanadas[p]);
    }

    // 7. The hand log, one line per completed hand; it grows as needed. A
    // line the file does not have leaves its hand without a record.
    for (int h = 1; h <= NumeroMano; ++h) {
      if (!lector.Lee(linea)) {
        errores.Trata(kErrorFinDeFichero);
        continue;
      }
      LeeRegistro(linea, RegistroDeMano(h), errores);
    }

    // 9. Into range.
    ValidaValores();
    AcotaValores();
  }

  // 10. Black Jack, whatever the file says.
  FuerzaBancaBlackJack();
}

bool GrabaConfiguracionJuego() {
  if (EscribeConfiguracionJuego()) return true;
  AvisaFicheroNoGrabado(NombreFicheroJuego(CodigoJuego));
  return false;
}
