/*
 * Turns the program's global game state into a text snapshot and compares two snapshots name by
 * name. InstantaneaEstado passes one Volcado through the Vuelca functions in a fixed order; each
 * writes a "== section" header, then one "name = value" line per variable, with the value
 * formatted by the Valor overloads. DiferenciasEstado and SeccionDe parse snapshots back with
 * PorNombre, so they depend on that exact line format. Floats are printed in hexadecimal, and the
 * two large simulation tables are reduced to a fingerprint so they stay one short line.
 */
#include "tests/EstadoJuegoPrueba.h"

#include <array>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "betting/Apostadora.h"
#include "betting/EstadoPoker.h"
#include "betting/Evaluador.h"
#include "betting/JugadorPoker.h"
#include "betting/JugadorSiete.h"
#include "betting/ManoApuestas.h"
#include "platform/Reloj.h"
#include "platform/Ventana.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/EstadoBazas.h"
#include "state/Jugada.h"
#include "table/Arrastre.h"
#include "table/Cartas.h"
#include "table/Entrada.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Opciones.h"
#include "table/Reparto.h"
#include "table/Sugerencia.h"
#include "table/Vuelo.h"
#include "tricks/Bazas.h"
#include "tricks/Simulacion.h"

namespace prueba {

namespace {

// ---------------------------------------------------------------- values as text
void Valor(std::ostream& o, bool v) {
  // Booleans print as 1 or 0, the same text as the ints 1 and 0.
  o << (v ? 1 : 0);
}
void Valor(std::ostream& o, int v) {
  o << v;
}
void Valor(std::ostream& o, std::uint32_t v) {
  o << v;
}
// Exact: two values print alike only when they are equal.
void Valor(std::ostream& o, double v) {
  // The stream is switched back to defaultfloat so that values written after this one are not
  // printed in hexadecimal.
  o << std::hexfloat << v << std::defaultfloat;
}
void Valor(std::ostream& o, float v) {
  o << std::hexfloat << v << std::defaultfloat;
}
void Valor(std::ostream& o, const std::string& v) {
  // Quotes make an empty string visible as "" rather than as nothing after " = ".
  o << '"' << v << '"';
}
void Valor(std::ostream& o, const NaipeBaza& v) {
  // A card prints as suit/number, for example 2/7.
  o << v.palo << '/' << v.numero;
}
void Valor(std::ostream& o, const CandidatoSimulacion& v) {
  // The candidate's text in quotes, a colon, then its hueco, for example "x":3.
  o << '"' << v.texto << "\":" << v.hueco;
}

// Declared here, before the array template, because an unqualified call inside a template is
// looked up where the template is defined. Without this declaration an array of vectors could not
// reach the vector overload. The vector template's body comes after the array one, so a vector of
// arrays already finds it.
template <class T>
void Valor(std::ostream& o, const std::vector<T>& v);

// Elements go between braces, separated by spaces, and nesting recurses: an array of two arrays
// {1,2} and {3,4} prints {{1 2} {3 4}}.
template <class T, std::size_t N>
void Valor(std::ostream& o, const std::array<T, N>& v) {
  o << '{';
  for (std::size_t i = 0; i < N; ++i) {
    if (i != 0) o << ' ';
    Valor(o, v[i]);
  }
  o << '}';
}

template <class T>
void Valor(std::ostream& o, const std::vector<T>& v) {
  o << '{';
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i != 0) o << ' ';
    Valor(o, v[i]);
  }
  o << '}';
}

// The record's fields in declaration order, separated by spaces; Importe goes straight to the
// stream.
void Valor(std::ostream& o, const RegistroMano& r) {
  Valor(o, r.Nombre);
  o << ' ';
  Valor(o, r.Gana);
  o << ' ';
  Valor(o, r.Texto1);
  o << ' ';
  Valor(o, r.Texto2);
  o << ' ';
  Valor(o, r.Cuenta);
  o << ' ' << r.Importe;
}

// ---------------------------------------------------------------- lines
class Volcado {
 public:
  // PorNombre recognises a header by its "== " prefix, and the rest of the line is the section
  // name.
  void Seccion(const std::string& nombre) { o_ << "== " << nombre << '\n'; }

  template <class T>
  void Linea(const std::string& nombre, const T& valor) {
    // PorNombre splits at the first " = ", so a name must not itself contain " = ".
    o_ << nombre << " = ";
    Valor(o_, valor);
    o_ << '\n';
  }

  // A table of seats (or of any first index), one line per element.
  template <class T, std::size_t N>
  void Filas(const std::string& nombre, const std::array<T, N>& tabla) {
    // Element i becomes its own line, named for example Fichas[4]. A difference then names the
    // seat, not just the table.
    for (std::size_t i = 0; i < N; ++i) Linea(nombre + "[" + std::to_string(i) + "]", tabla[i]);
  }

  // A large table as a fingerprint of its values: equal tables, equal
  // fingerprints, and a change anywhere changes it.
  template <class T, std::size_t N>
  void Huella(const std::string& nombre, const std::array<T, N>& tabla) {
    // These are the 64-bit FNV-1a offset basis and prime, applied here to each element, narrowed
    // to 32 bits, instead of to each byte.
    std::uint64_t h = 1469598103934665603ULL;
    for (const T& v : tabla) {
      h = (h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))) * 1099511628211ULL;
    }
    o_ << nombre << " = #" << h << '\n';
  }

  std::string Texto() const { return o_.str(); }

 private:
  std::ostringstream o_;
};

// Formats two indices, for example Dos(2, 3) gives "[2][3]".
std::string Dos(int a, int b) {
  return "[" + std::to_string(a) + "][" + std::to_string(b) + "]";
}

void VuelcaPartida(Volcado& v) {
  v.Seccion("partida");
  v.Linea("CodigoJuego", CodigoJuego);
  v.Linea("PartidaEnCurso", PartidaEnCurso);
  v.Linea("ManoEnCurso", ManoEnCurso);
  v.Linea("NumeroMano", NumeroMano);
  v.Linea("JugadorMano", JugadorMano);
  v.Linea("JugadorActual", JugadorActual);
  v.Linea("JugadorBanca", JugadorBanca);
  v.Linea("JugadoresEnMano", JugadoresEnMano);
  v.Linea("Fase", Fase);
  v.Linea("GanadorMano", GanadorMano);
  v.Linea("GanadorPartida", GanadorPartida);
  v.Linea("ArrastraCarta", ArrastraCarta);
  v.Linea("PosicionEncontrada", PosicionEncontrada);
  v.Linea("ManoBlanda", ManoBlanda);
  v.Linea("ManoDura", ManoDura);
  v.Linea("SerieEnJuego", SerieEnJuego);
  v.Linea("SerieActual", SerieActual);
  v.Linea("MaxCartasMano", MaxCartasMano);
  v.Linea("ManosGanadas", ManosGanadas);
}

void VuelcaAsientos(Volcado& v) {
  v.Seccion("asientos");
  v.Linea("Nombres", Nombres);
  v.Linea("EstadoJugador", EstadoJugador);
  v.Linea("VisibilidadCartas", VisibilidadCartas);
  v.Linea("ControlJuego", ControlJuego);
  v.Linea("CaracterJugador", CaracterJugador);
  v.Linea("NivelJuego", NivelJuego);
  v.Linea("Companero", Companero);
  v.Linea("Orientacion", Orientacion);
  v.Linea("NumJugadores", NumJugadores);
  v.Linea("SentidoJuego", SentidoJuego);
  v.Linea("PasoSentido", PasoSentido);
}

void VuelcaCartasEnJuego(Volcado& v) {
  v.Seccion("cartas");
  v.Linea("NumCartas", NumCartas);
  v.Linea("NumSeries", NumSeries);
  // Seats 0..4, series 0..4 and slots 0..54 are all written, empty or not, so each Cartas line
  // always holds 55 × 5 = 275 values.
  for (int p = 0; p <= 4; ++p) {
    for (int s = 0; s <= 4; ++s) {
      // Suit, number, face and half cover of every slot; the raised marks
      // apart, as they move while the cards stay.
      std::vector<int> cartas;
      std::vector<int> marcas;
      for (int k = 0; k <= 54; ++k) {
        const auto& c = Cartas[p][s][k];
        // Field 0 is written together with the named fields, so every field the slot holds except
        // the mark is covered.
        for (int campo : {0, kCampoPalo, kCampoNumero, kCampoCara, kCampoTapada}) {
          cartas.push_back(c[campo]);
        }
        // Marks go on their own Marcas line, so a mark that moves shows as a Marcas difference and
        // leaves the Cartas line equal.
        marcas.push_back(c[kCampoMarca]);
      }
      v.Linea("Cartas" + Dos(p, s), cartas);
      v.Linea("Marcas" + Dos(p, s), marcas);
    }
  }
  v.Seccion("mazo");
  v.Linea("Mazo", Mazo);
  v.Linea("SiguienteCarta", SiguienteCarta);
  v.Linea("CartasRestantes", CartasRestantes);
  v.Linea("Descartes", Descartes);
  v.Linea("NumDescartes", NumDescartes);
  v.Linea("TipoBaraja", TipoBaraja);
  v.Linea("NumerosImagen", NumerosImagen);
  v.Linea("NumeroEnBaraja", NumeroEnBaraja);
  v.Linea("NumBarajas", NumBarajas);
  v.Linea("NumComodines", NumComodines);
  v.Linea("CartasSinComodin", CartasSinComodin);
  v.Linea("TotalCartas", TotalCartas);
  v.Linea("CartasReparto", CartasReparto);
  v.Linea("CartasPorVuelta", CartasPorVuelta);
  v.Linea("ValorCarta", ValorCarta);
  v.Linea("NumerosBaraja", NumerosBaraja);
  v.Linea("JerarquiaNumero", JerarquiaNumero);
  v.Linea("NumeroCambio", NumeroCambio);
  v.Linea("CartasMazo", CartasMazo);
  v.Linea("RepartoManual", RepartoManual);
  v.Linea("CartaEnRejilla", CartaEnRejilla);
  v.Linea("JugadorUltimaCarta", JugadorUltimaCarta);
  v.Linea("ArrastraCartaReparto", ArrastraCartaReparto);
}

void VuelcaDinero(Volcado& v) {
  v.Seccion("dinero");
  v.Linea("ValorFicha", ValorFicha);
  v.Filas("Fichas", Fichas);
  v.Filas("Apuestas", Apuestas);
  v.Filas("FichasApostadas", FichasApostadas);
  v.Linea("DesgloseFichas", DesgloseFichas);
  v.Linea("ApuestaEnCurso", ApuestaEnCurso);
  v.Linea("ApuestaDecidida", ApuestaDecidida);
  v.Linea("ApuestasAnteJugador", ApuestasAnteJugador);
  v.Linea("ApuestaAIgualar", ApuestaAIgualar);
  v.Linea("RestoInicioMano", RestoInicioMano);
  v.Filas("ApuestasInicioMano", ApuestasInicioMano);
  v.Linea("CambioBanca", CambioBanca);
  v.Linea("CantoSieteYMedia", CantoSieteYMedia);
  v.Linea("TextoBotonApuesta", TextoBotonApuesta);
}

void VuelcaAjustes(Volcado& v) {
  v.Seccion("ajustes");
  v.Linea("CarpetaTrabajo", CarpetaTrabajo);
  v.Linea("Sonido", Sonido);
  v.Linea("VelocidadJuego", VelocidadJuego);
  v.Linea("ErrorFichero", ErrorFichero);
  v.Linea("PausaEntreJugadas", PausaEntreJugadas);
  v.Linea("ModalidadJuego", ModalidadJuego);
  v.Linea("LeyApertura", LeyApertura);
  v.Linea("SistemaReparto", SistemaReparto);
  v.Linea("ComodinesEnJuego", ComodinesEnJuego);
  v.Linea("CartasEnBaraja", CartasEnBaraja);
  v.Linea("VentanaInformacion", VentanaInformacion);
  v.Linea("RestoInicial", RestoInicial);
  v.Linea("ApuestaSalida", ApuestaSalida);
  v.Linea("ApuestaMaxima", ApuestaMaxima);
  v.Linea("LimitePartida", LimitePartida);
  v.Seccion("registro");
  // The count comes first, so growth of the log shows even when the new records are all default
  // ones that get no line below.
  v.Linea("RegistroManos.size", static_cast<int>(RegistroManos.size()));
  // Default-constructed record to compare against: only records whose printed form differs from it
  // get a line, named with their index h.
  const RegistroMano vacio;
  for (std::size_t h = 0; h < RegistroManos.size(); ++h) {
    std::ostringstream uno;
    std::ostringstream otro;
    Valor(uno, RegistroManos[h]);
    Valor(otro, vacio);
    // The comparison uses the printed text, so it follows Valor's formatting exactly, floats
    // included. A record that goes back to default loses its line, and DiferenciasEstado reports
    // its name as present only before.
    if (uno.str() != otro.str())
      v.Linea("RegistroManos[" + std::to_string(h) + "]", RegistroManos[h]);
  }
}

void VuelcaJugada(Volcado& v) {
  v.Seccion("jugada");
  v.Linea("EsperandoUsuario", EsperandoUsuario);
  v.Linea("JugadaUsuario", JugadaUsuario);
  v.Linea("ModoTutor", ModoTutor);
  v.Linea("RondaApuestas", RondaApuestas);
  v.Linea("EligiendoCartas", EligiendoCartas);
  v.Linea("AbrirPosible", AbrirPosible);
  v.Linea("CambioCuatroPosible", CambioCuatroPosible);
  v.Linea("DoblarPosible", DoblarPosible);
  v.Linea("SeguroPosible", SeguroPosible);
  v.Linea("PideCarta", PideCarta);
  v.Linea("PideServido", PideServido);
  v.Linea("PideDoblar", PideDoblar);
  v.Linea("PideSeguro", PideSeguro);
  v.Linea("PideAbrir", PideAbrir);
  v.Linea("DecideSeguro", DecideSeguro);
  v.Linea("DecideAbrir", DecideAbrir);
  v.Linea("DecideDoblar", DecideDoblar);
  v.Linea("DecidePlantarse", DecidePlantarse);
  v.Linea("DecideDescubrir", DecideDescubrir);
  v.Linea("CartaElegida", CartaElegida);
  v.Linea("Azar", Azar);
  // The generator's state is part of the snapshot, so a run that drew random numbers differently
  // shows a difference here even when every other value matches.
  v.Linea("GeneradorAleatorio", plataforma::EstadoAleatorio());
  v.Linea("Farol", Farol);
  v.Linea("MantieneCuatro", MantieneCuatro);
  v.Linea("NumeroAux", NumeroAux);
}

void VuelcaRotulos(Volcado& v) {
  v.Seccion("rotulos");
  v.Filas("TextoMano", TextoMano);
  v.Filas("ColorTextoMano", ColorTextoMano);
  v.Filas("ParpadeoTextoMano", ParpadeoTextoMano);
  v.Linea("NumeroSugerencia", NumeroSugerencia);
  v.Linea("ContextoSugerencia", ContextoSugerencia);
}

void VuelcaPoker(Volcado& v) {
  v.Seccion("poker");
  v.Linea("MarcaDescarte", MarcaDescarte);
  v.Linea("NumeroOrden", NumeroOrden);
  v.Linea("MargenApuesta", MargenApuesta);
  v.Linea("JugadaSupuestaMin", JugadaSupuestaMin);
  v.Linea("JugadaSupuestaMax", JugadaSupuestaMax);
  v.Filas("Jugadas", Jugadas);
  v.Linea("MejorJugada", MejorJugada);
  v.Linea("CartasOrdenadas", CartasOrdenadas);
  v.Linea("CartasJugada", CartasJugada);
  v.Linea("UltimoEnSubir", UltimoEnSubir);
  v.Linea("TurnosSinSubir", TurnosSinSubir);
  v.Linea("ManoSinApuestas", ManoSinApuestas);
  v.Linea("ApuestaJugada", ApuestaJugada);
  v.Linea("OrdenJugador", OrdenJugador);
  v.Linea("PuestoJugador", PuestoJugador);
  v.Linea("EmpatadosPrimero", EmpatadosPrimero);
  v.Linea("Ganancias", Ganancias);
}

void VuelcaBazas(Volcado& v) {
  v.Seccion("bazas");
  v.Linea("SaleBaza", SaleBaza);
  v.Linea("JugadasEnRonda", JugadasEnRonda);
  v.Linea("PaloSalida", PaloSalida);
  v.Linea("CartaBaza", CartaBaza);
  v.Linea("TantosBazaActual", TantosBazaActual);
  v.Linea("GanadorUltimaBaza", GanadorUltimaBaza);
  v.Linea("OrdenBaza", OrdenBaza);
  v.Linea("SimulacionHecha", SimulacionHecha);
  v.Linea("OrdenEleccion", OrdenEleccion);
  v.Linea("NumOrdenEleccion", NumOrdenEleccion);
  v.Linea("CartaSimulacion", CartaSimulacion);
  v.Linea("CartasEnMano", CartasEnMano);
  v.Linea("CantePosible", CantePosible);
  v.Linea("HayCante", HayCante);
  v.Linea("NumeroTute", NumeroTute);
  v.Linea("JugadorCante", JugadorCante);
  v.Linea("PaloTriunfo", PaloTriunfo);
  v.Linea("NumeroMuestra", NumeroMuestra);
  v.Linea("NumeroBaza", NumeroBaza);
  v.Linea("GanadorBaza", GanadorBaza);
  v.Linea("Tantos", Tantos);
  v.Linea("SePaso", SePaso);
  v.Linea("TuteCantado", TuteCantado);
  v.Linea("ObligacionesActivas", ObligacionesActivas);
  v.Linea("Bazas", Bazas);
  v.Linea("TantosBaza", TantosBaza);
  v.Linea("CartasVistas", CartasVistas);
  v.Linea("Fallo", Fallo);
  v.Linea("Cantado", Cantado);
  v.Huella("SimGanadas", SimGanadas);
  v.Huella("SimTantos", SimTantos);
  v.Linea("ManosSimuladas", ManosSimuladas);
  v.Linea("CartasSimuladas", CartasSimuladas);
  v.Linea("Lis_GanadasSim", Lis_GanadasSim);
}

void VuelcaMesa(Volcado& v) {
  v.Seccion("mesa");
  v.Linea("PosicionOrigen", PosicionOrigen);
  v.Linea("CursorActual", CursorActual);
  v.Linea("OrdenManual", OrdenManual);
  v.Linea("RatonX", RatonX);
  v.Linea("RatonY", RatonY);
  v.Linea("BotonRaton", BotonRaton);
  v.Linea("ZonaJugador", ZonaJugador);
  v.Linea("JugadorTocado", JugadorTocado);
  v.Linea("CartaTocada", CartaTocada);
  v.Linea("FilaRejilla", FilaRejilla);
  v.Linea("ColumnaRejilla", ColumnaRejilla);
  v.Linea("FichaTocada", FichaTocada);
  v.Linea("ModoCursor", ModoCursor);
  v.Linea("OpcionesActivas", OpcionesActivas);
  v.Linea("FilasMenu", FilasMenu);
  v.Linea("FilaMenuMarcada", FilaMenuMarcada);
  v.Linea("OpcionMenu", OpcionMenu);
  v.Linea("LineasMensaje", LineasMensaje);
  v.Linea("BotonesMensaje", BotonesMensaje);
  v.Linea("RespuestaMensaje", RespuestaMensaje);
  v.Linea("AyudaPedida", AyudaPedida);
  v.Linea("MensajeCentrado", MensajeCentrado);

  // What shows: the Continue button, the hand buttons, the panels, the
  // main bar's switched-on buttons.
  Mesa& m = mesa();
  // Visibility is written as 1 or 0 for each control.
  v.Linea("Visible.Pic_BotContinuar", m.Pic_BotContinuar.visible());
  v.Linea("Visible.Pic_BotDobSeg", m.Pic_BotDobSeg.visible());
  for (int i = 1; i <= 2; ++i) {
    v.Linea("Visible.Pic_BotSuperior[" + std::to_string(i) + "]", m.Pic_BotSuperior[i].visible());
    v.Linea("Visible.Pic_BotLateral[" + std::to_string(i) + "]", m.Pic_BotLateral[i].visible());
  }
  v.Linea("Visible.Pic_Apostadora", m.Pic_Apostadora.visible());
  v.Linea("Visible.Pic_SelOpciones", m.Pic_SelOpciones.visible());
  v.Linea("Visible.Pic_Sugerencia", m.Pic_Sugerencia.visible());
  for (int i = 1; i <= 8; ++i) {
    // Main-bar buttons 1..8, each with the value of its puntero().
    v.Linea("Puntero.Pic_Boton[" + std::to_string(i) + "]", m.Pic_Boton[i].puntero());
  }
}

void VuelcaDibujo(Volcado& v) {
  v.Seccion("dibujo");
  v.Linea("CartaX", CartaX);
  v.Linea("CartaY", CartaY);
  // The flight steps left over from the last CalculaPasoMovimiento or AvanzaVuelo.
  v.Linea("PasoX", PasoX);
  v.Linea("PasoY", PasoY);
  v.Linea("PosX", PosX);
  v.Linea("PosY", PosY);
}

// Builds a map from each line's name to its value text. When given, orden receives names in file
// order, and a repeated name is pushed again while the map keeps its last value. When given,
// secciones maps each name to the header it last appeared under; a name that comes before any
// header maps to an empty section.
std::map<std::string, std::string> PorNombre(
    const std::string& instantanea, std::vector<std::string>* orden = nullptr,
    std::map<std::string, std::string>* secciones = nullptr) {
  std::map<std::string, std::string> lineas;
  std::istringstream entrada(instantanea);
  std::string linea;
  std::string seccion;
  while (std::getline(entrada, linea)) {
    // rfind with position 0 can only match at the start, so this is a prefix test.
    if (linea.rfind("== ", 0) == 0) {
      seccion = linea.substr(3);
      continue;
    }
    const auto igual = linea.find(" = ");
    const std::string nombre = linea.substr(0, igual);
    // A line without " = " becomes a name equal to the whole line, with an empty value.
    lineas[nombre] = igual == std::string::npos ? "" : linea.substr(igual + 3);
    if (orden) orden->push_back(nombre);
    if (secciones) (*secciones)[nombre] = seccion;
  }
  return lineas;
}

}  // namespace

// Sections come in this order each time, so two snapshots of equal state are equal strings.
std::string InstantaneaEstado() {
  Volcado v;
  VuelcaPartida(v);
  VuelcaAsientos(v);
  VuelcaCartasEnJuego(v);
  VuelcaDinero(v);
  VuelcaAjustes(v);
  VuelcaJugada(v);
  VuelcaRotulos(v);
  VuelcaPoker(v);
  VuelcaBazas(v);
  VuelcaMesa(v);
  VuelcaDibujo(v);
  return v.Texto();
}

// Returns the names whose value changed, then the names present only in despues, both in despues's
// line order. Last come the names present only in antes, in the map's alphabetical order. For
// example, with Fase = 1 before and Fase = 2 after, and everything else equal, the result is
// {"Fase"}.
std::vector<std::string> DiferenciasEstado(const std::string& antes, const std::string& despues) {
  std::vector<std::string> orden;
  const auto a = PorNombre(antes);
  const auto d = PorNombre(despues, &orden);
  std::vector<std::string> distintas;
  for (const std::string& nombre : orden) {
    const auto otra = a.find(nombre);
    // The name comes from despues, so at() finds it in d.
    if (otra == a.end() || otra->second != d.at(nombre)) distintas.push_back(nombre);
  }
  for (const auto& [nombre, valor] : a) {
    if (!d.count(nombre)) distintas.push_back(nombre);
  }
  return distintas;
}

// Returns the section of a line, for example "partida" for "Fase". Table rows need their full
// name, such as "Fichas[4]". An unknown name gives an empty string.
std::string SeccionDe(const std::string& instantanea, const std::string& nombre) {
  std::map<std::string, std::string> secciones;
  PorNombre(instantanea, nullptr, &secciones);
  const auto s = secciones.find(nombre);
  return s == secciones.end() ? "" : s->second;
}

}  // namespace prueba
