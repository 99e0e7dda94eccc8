#include "table/Historico.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/Ficheros.h"
#include "platform/Reloj.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "state/LineasFichero.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/PiezasMesa.h"

namespace {

// Columns (from 1) where each slot of a record begins.
constexpr int kColumnaGanador[] = {0, 13, 22, 31};
constexpr int kColumnaValorGanador[] = {0, 40, 45, 50};
constexpr int kColumnaPerdedor[] = {0, 55, 64, 73};
constexpr int kColumnaValorPerdedor[] = {0, 82, 87, 92};
constexpr int kColumnaModalidad = 97;

// A value in its 5 columns, right-aligned; values that would not fit are
// held at the widest that does.
std::string TextoValor(int valor) {
  valor = std::clamp(valor, -9999, 99999);
  return plataforma::Format(std::to_string(valor), "@@@@@");
}

// A line of the file (its line end taken off, a short one padded with
// blanks) is a record: 180 characters, a date and time of digits and a
// pairs mark.
bool RegistroValido(std::string_view registro) {
  if (registro.size() != static_cast<std::size_t>(kLargoRegistroHistorico)) return false;
  for (int i = 0; i < 12; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(registro[static_cast<std::size_t>(i)])))
      return false;
  }
  const char modalidad = registro[kColumnaModalidad - 1];
  return modalidad == '1' || modalidad == '2';
}

RegistroHistorico DesglosaRegistro(std::string_view linea) {
  const std::string texto =
      plataforma::DesdeCp1252(linea.substr(0, static_cast<std::size_t>(kLargoRegistroHistorico)));
  RegistroHistorico r;
  r.Linea = texto;
  r.Fecha = plataforma::Mid(texto, 1, 8);
  r.Hora = plataforma::Mid(texto, 9, 4);
  for (int i = 1; i <= 3; ++i) {
    r.Ganadores[i] = plataforma::Mid(texto, kColumnaGanador[i], kLargoNombreHistorico);
    r.ValoresGanadores[i] = plataforma::Mid(texto, kColumnaValorGanador[i], kLargoValorHistorico);
    r.Perdedores[i] = plataforma::Mid(texto, kColumnaPerdedor[i], kLargoNombreHistorico);
    r.ValoresPerdedores[i] = plataforma::Mid(texto, kColumnaValorPerdedor[i], kLargoValorHistorico);
  }
  r.Modalidad = plataforma::Mid(texto, kColumnaModalidad, 1);
  return r;
}

std::string RutaHistorico() {
  return plataforma::Ruta(CarpetaTrabajo, NombreFicheroHistorico(CodigoJuego));
}

// The winners and losers of the game that ends, as the record holds them.
struct Resultado {
  std::vector<std::string> ganadores;
  std::vector<int> valoresGanadores;
  std::vector<std::string> perdedores;
  std::vector<int> valoresPerdedores;
};

Resultado ResultadoPartida(bool parejas) {
  Resultado r;
  const int w = GanadorPartida;
  if (parejas) {
    // The pair's two names; one value, the pair's hands won.
    const int otra = w == 1 ? 2 : 1;
    r.ganadores = {Nombres[w], Nombres[w + 2]};
    r.valoresGanadores = {ManosGanadas[w]};
    r.perdedores = {Nombres[otra], Nombres[otra + 2]};
    r.valoresPerdedores = {ManosGanadas[otra]};
    return r;
  }
  // Hands won in the games of hands; the money won in the betting games.
  const auto valor = [](int p) {
    return EsJuegoDeManos() ? ManosGanadas[p] : ValorFichas(p) - RestoInicial;
  };
  r.ganadores = {Nombres[w]};
  r.valoresGanadores = {valor(w)};
  for (int p = 1; p <= 4; ++p) {
    if (p == w || EstadoJugador[p] != 1) continue;
    r.perdedores.push_back(Nombres[p]);
    r.valoresPerdedores.push_back(valor(p));
  }
  return r;
}

}  // namespace

std::string NombreFicheroHistorico(int codigo) {
  return "NPX" + plataforma::Format(codigo, "00") + "31.HIS";
}

std::string FormaRegistroHistorico(const plataforma::FechaHora& fecha,
                                   const std::vector<std::string>& Ganadores,
                                   const std::vector<int>& ValoresGanadores,
                                   const std::vector<std::string>& Perdedores,
                                   const std::vector<int>& ValoresPerdedores, bool Parejas) {
  // Built in the file's bytes (one column per byte), names cut to their
  // columns first.
  const auto nombre = [](const std::string& texto) {
    return plataforma::ACp1252(plataforma::AjustaIzquierda(texto, kLargoNombreHistorico));
  };
  // 1. Blanks.
  std::string registro = LineaEnBlanco(kLargoRegistroHistorico);
  // 2. Date and time, yyyymmddhhmm.
  PonEnColumna(registro, 1,
               plataforma::Format(fecha.anio, "0000") + plataforma::Format(fecha.mes, "00") +
                   plataforma::Format(fecha.dia, "00") + plataforma::Format(fecha.hora, "00") +
                   plataforma::Format(fecha.minuto, "00"));
  // 3. Up to three names and values on each side.
  for (int i = 1; i <= 3; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    if (k < Ganadores.size()) PonEnColumna(registro, kColumnaGanador[i], nombre(Ganadores[k]));
    if (k < ValoresGanadores.size())
      PonEnColumna(registro, kColumnaValorGanador[i], TextoValor(ValoresGanadores[k]));
    if (k < Perdedores.size()) PonEnColumna(registro, kColumnaPerdedor[i], nombre(Perdedores[k]));
    if (k < ValoresPerdedores.size())
      PonEnColumna(registro, kColumnaValorPerdedor[i], TextoValor(ValoresPerdedores[k]));
  }
  // 4. The pairs mark.
  PonEnColumna(registro, kColumnaModalidad, Parejas ? "2" : "1");
  return plataforma::DesdeCp1252(registro);
}

void ActualizaHistorico(const std::vector<std::string>& Ganadores,
                        const std::vector<int>& ValoresGanadores,
                        const std::vector<std::string>& Perdedores,
                        const std::vector<int>& ValoresPerdedores, bool Parejas) {
  const std::string registro = plataforma::ACp1252(FormaRegistroHistorico(
      plataforma::Ahora(), Ganadores, ValoresGanadores, Perdedores, ValoresPerdedores, Parejas));
  // 5. A last line without its line end (a record cut short) is completed
  // with blanks and a CR LF, so that the new record starts a line of its own
  // (the reader keeps the completed one when it lost only blanks).
  const std::string ruta = RutaHistorico();
  std::string bytes;
  if (const std::optional<std::string> actual = plataforma::LeeFichero(ruta);
      actual && !actual->empty() && actual->back() != '\n') {
    if (actual->back() == '\r') {
      bytes += '\n';
    } else {
      const std::size_t posicion = actual->find_last_of('\n');
      const std::size_t inicio = posicion == std::string::npos ? 0 : posicion + 1;
      const std::size_t largo = actual->size() - inicio;
      if (largo < static_cast<std::size_t>(kLargoRegistroHistorico)) {
        bytes.assign(static_cast<std::size_t>(kLargoRegistroHistorico) - largo, ' ');
      }
      bytes += "\r\n";
    }
  }
  bytes += registro + "\r\n";
  plataforma::AnadeAFichero(ruta, bytes);
}

std::vector<RegistroHistorico> LeeHistorico(int codigo) {
  std::vector<RegistroHistorico> registros;
  const std::optional<std::string> contenido =
      plataforma::LeeFichero(plataforma::Ruta(CarpetaTrabajo, NombreFicheroHistorico(codigo)));
  if (!contenido) return registros;
  registros.reserve(contenido->size() / kLargoLineaHistorico + 1);
  // Record by record along the line ends, as the settings files are read,
  // so that one record of the wrong length loses no other; the file is only
  // read.
  for (std::string_view leida : PartePorLineas(*contenido)) {
    std::string linea(leida);
    // An editor may have stripped the trailing blanks.
    if (linea.size() < static_cast<std::size_t>(kLargoRegistroHistorico)) {
      linea.resize(static_cast<std::size_t>(kLargoRegistroHistorico), ' ');
    }
    if (RegistroValido(linea)) registros.push_back(DesglosaRegistro(linea));
  }
  return registros;
}

void QuitaPartidaDeLaMesa() {
  BorraMesa();
  for (int p = 1; p <= 4; ++p) mesa().Pic_Tantos[p].oculta();
  PartidaEnCurso = false;
  ActivaBoton(7);
  ActivaBoton(1);
  ActivaBoton(3);
}

void FinalPartida() {
  const bool parejas = ModalidadJuego == 2;
  const int w = std::clamp(GanadorPartida, 1, parejas ? 2 : 4);
  GanadorPartida = w;

  // 1. The winner; the second person goes to the bottom seat and its pair.
  std::string Cadena;
  if (!parejas) {
    Cadena =
        w == 4 ? Nombres[4] + ", has ganado la partida. " : "Ha ganado la partida " + Nombres[w];
  } else if (w == 2) {
    Cadena = Nombres[2] + " y " + Nombres[4] + ", habéis ganado la partida. ";
  } else {
    Cadena = "Han ganado la partida " + Nombres[1] + " y " + Nombres[3];
  }

  // 2 and 3. The announcement and the question.
  MuestraMensaje("Final de Partida", Cadena, 1, kBotonesSalir);
  MuestraMensaje("Histórico de partidas jugadas", "¿Se actualiza el Histórico de partidas?", 1,
                 kBotonesSiNo);

  // 4. The record, when the user wants it.
  if (RespuestaMensaje) {
    const Resultado r = ResultadoPartida(parejas);
    ActualizaHistorico(r.ganadores, r.valoresGanadores, r.perdedores, r.valoresPerdedores, parejas);
  }

  // 5 to 7. A clear table, no game in progress, and the exit, new game and
  // rules buttons usable.
  QuitaPartidaDeLaMesa();
}
