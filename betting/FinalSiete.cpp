/*
 * Ends a hand of Siete y media: it hides the play controls, finds the first player who sang seven
 * and a half, shows every series' result, settles each live player series against the bank,
 * decides whether the bank changes hands and writes the hand record. FinalJugadaSiete runs these
 * steps in that order, and settlement has to come before the bank change because that choice reads
 * the seats' funds after payment. CantoSieteYMedia carries the singer and, after a broke banker,
 * the new banker's seat, while CambioBanca tells whether the bank moves. Results are written two
 * ways, in words for the summary and in digits for the record.
 */
#include "betting/FinalSiete.h"

#include <algorithm>
#include <string>

#include "betting/Banca.h"
#include "betting/JugadorSiete.h"
#include "betting/ManoApuestas.h"
#include "betting/RepartoFichas.h"
#include "platform/Texto.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"
#include "state/Mano.h"
#include "state/Tablas.h"
#include "table/Botonera.h"
#include "table/Cartas.h"
#include "table/Continuar.h"
#include "table/Espera.h"
#include "table/Fichas.h"
#include "table/Historico.h"
#include "table/Mensajes.h"
#include "table/Mesa.h"
#include "table/Nombres.h"
#include "table/Sugerencia.h"

namespace {

constexpr int kAnchoResultado = 7;  // characters of a series result in the hand record

// True when Total has a fractional part, as 3.5 does; a whole total compares equal to its integer
// part.
bool TieneMedia(float Total) {
  return Total != static_cast<float>(plataforma::Int(Total));
}

// Calls `haz` for every seat from JugadorMano in the order of play up to the
// one before the bank.
template <class F>
void PorJugadores(F haz) {
  int q = JugadorMano;
  // The count of four bounds the walk if the bank is never reached.
  for (int vistos = 0; vistos < 4 && q != JugadorBanca; ++vistos) {
    haz(q);
    JugadorSiguiente(q);
  }
}

// 5. Every series of every seat, from JugadorMano round the table.
std::string Resumen(int& lineas) {
  std::string cadena;
  lineas = 0;
  int q = JugadorMano;
  for (int vistos = 0; vistos < 4; ++vistos) {
    for (int s = 1; s <= NumSeries[q] && s <= 4; ++s) {
      const float total = ValorMano(q, s);
      // A series worth nothing held no cards and gives no line.
      if (total <= 0) continue;
      cadena += Nombres[q];
      if (NumSeries[q] > 1) cadena += " / " + plataforma::Format(s, "0");
      cadena += " : " + ResultadoResumenSiete(total) + SaltoLinea;
      ++lineas;
    }
    JugadorSiguiente(q);
  }
  return cadena;
}

// 6. Every live series of the players against the bank.
void LiquidaSeries() {
  RegistroMano& registro = RegistroDeMano(NumeroMano);
  PorJugadores([&registro](int q) {
    for (int s = 1; s <= NumSeries[q] && s <= 4; ++s) {
      const float v = ValorMano(q, s);
      // Only series above zero and up to seven and a half are settled here; series that went over
      // or hold nothing are passed over.
      if (!(v > 0 && v <= kSieteYMedia)) continue;
      if (NumSeries[q] > 1) {
        TextoMano[q][s] = "Serie " + plataforma::Format(s, "0");
        ColorTextoMano[q][s] = kColorTextoCian;
        ParpadeoTextoMano[q][s] = 1;
      }
      SerieActual = s;
      DescubreCartas(q, s);
      Espera(500);
      // A tie goes to the bank: a player's 5 against the bank's 5 is not less, so the bank takes
      // the whole stake.
      if (GanaSerieSiete(v)) {
        BancaPagaJugador(q, PagoSerieSiete(q, s));
        CobraApuestaJugador(q, q, kCobraApuesta);
        registro.Gana[q][s] = 1;
      } else {
        CobraApuestaJugador(q, JugadorBanca, kCobraTodo);
      }
      RepartirFichasJugador(q, ValorFichas(q));
    }
  });
}

// 8. The seat's series results, two to a text of 15 characters.
void AnotaRegistro() {
  RegistroMano& registro = RegistroDeMano(NumeroMano);
  for (int q = 1; q <= 4; ++q) {
    Tabla<std::string, 5> campo;
    for (int s = 1; s <= 4; ++s) {
      // Series the seat does not have, and series worth nothing, leave a field of seven blanks.
      const float total = s <= NumSeries[q] ? ValorMano(q, s) : 0;
      campo[s] = plataforma::AjustaIzquierda(total > 0 ? ResultadoRegistroSiete(total) : "",
                                             kAnchoResultado);
    }
    registro.Texto1[q] = campo[1] + campo[2] + " ";
    registro.Texto2[q] = campo[3] + campo[4] + " ";
    registro.Cuenta[q] = NumSeries[q];
  }
  // The bank's gain over the hand, counted as a win only when it is above zero.
  const int ganancia = ValorFichas(JugadorBanca) - RestoInicioMano[JugadorBanca];
  registro.Gana[JugadorBanca][1] = ganancia > 0 ? 1 : 0;
  registro.Importe = ganancia;
}

}  // namespace

std::string ResultadoResumenSiete(float Total) {
  if (Total > kSieteYMedia) return "Se ha pasado";
  // A lone half point is named "Media" instead of being built from its integer part.
  if (Total == 0.5F) return "Media";
  const auto entero = static_cast<int>(plataforma::Int(Total));
  // For example, 6.5 gives the word at NumeroEnLetra[6] followed by " y media"; an integer part
  // outside 0..7 gives no word.
  std::string texto = entero >= 0 && entero <= 7 ? NumeroEnLetra[entero] : "";
  if (TieneMedia(Total)) texto += " y media";
  return texto;
}

std::string ResultadoRegistroSiete(float Total) {
  if (Total > kSieteYMedia) return "Se pasó";
  if (Total == 0.5F) return "Media";
  // For example, 4.5 is written "4 y 1/2".
  std::string texto = plataforma::Format(plataforma::Int(Total), "0");
  if (TieneMedia(Total)) texto += " y 1/2";
  return texto;
}

int BuscaCantorSiete() {
  int cantor = 0;
  PorJugadores([&cantor](int q) {
    // Once a singer is found, the cantor test also stops the loops of later seats, so the first
    // seat in order of play is kept; the result is 0 when nobody sang.
    for (int s = 1; s <= NumSeries[q] && s <= 4 && cantor == 0; ++s) {
      if (SerieCantada(q, s)) cantor = q;
    }
  });
  return cantor;
}

bool GanaSerieSiete(float Total) {
  return SePaso[JugadorBanca][1] || ValorMano(JugadorBanca, 1) < Total;
}

int PagoSerieSiete(int Jugador, int Serie) {
  int importe = ApuestaTotal(Jugador, Serie);
  // For example, a stake of 10 from the singer becomes 20, and a bank holding 15 pays only 15.
  if (Jugador == CantoSieteYMedia) importe *= 2;
  return std::min(importe, ValorFichas(JugadorBanca));
}

std::string DecideCambioBanca(int& Lineas) {
  int conFondos = 0;
  // The bank's seat counts too, so conFondos > 1 means that at least two seats still hold funds.
  for (int q = 1; q <= 4; ++q) conFondos += ValorFichas(q) > 0 ? 1 : 0;
  std::string cadena;
  Lineas = 0;
  CambioBanca = false;
  // 1. The singer takes the bank, unless the banker also holds seven and a half.
  if (ValorMano(JugadorBanca, 1) != kSieteYMedia && CantoSieteYMedia != 0 && conFondos > 1) {
    CambioBanca = true;
    if (CantoSieteYMedia == 4) {
      cadena =
          Nombres[4] + ", has cantado siete y media. Eres el nuevo jugador banca. " + SaltoLinea;
    } else {
      cadena = "Ha cantado siete y media " + Nombres[CantoSieteYMedia] + "." + SaltoLinea +
               "Es el nuevo jugador banca" + SaltoLinea;
    }
    Lineas += 2;
    return cadena;
  }
  // 2. A banker without funds gives the bank to the next seat with funds.
  if (ValorFichas(JugadorBanca) == 0 && conFondos > 1) {
    int q = JugadorBanca;
    for (int vistos = 0; vistos < 4; ++vistos) {
      JugadorSiguiente(q);
      if (ValorFichas(q) > 0) break;
    }
    CambioBanca = true;
    // CantoSieteYMedia is reused here to carry the new banker's seat.
    CantoSieteYMedia = q;
    cadena = SaltoLinea;
    if (q == 4) {
      cadena += Nombres[4] +
                ", como el banquero se ha quedado sin fondos, eres el nuevo jugador banca. " +
                SaltoLinea;
    } else {
      cadena += "Como el banquero se ha quedado sin fondos, " + Nombres[q] +
                " es el nuevo jugador banca." + SaltoLinea;
    }
    Lineas += 4;
  }
  // Empty when the bank stays, which the caller uses to skip the second message.
  return cadena;
}

bool FinalJugadaSiete() {
  Mesa& m = mesa();
  // 1. 2.
  OcultaSugerencia();
  OcultaBotonContinuar();
  Fase = 5;
  m.Pic_BotSuperior[2].oculta();
  m.Pic_BotSuperior[1].oculta();
  EligiendoCartas = false;
  for (int boton : {kBotonSalir, kBotonNuevaPartida, kBotonNormas, kBotonEstadisticas}) {
    DesactivaBoton(boton);
  }
  ManoEnCurso = false;
  // Cleared before settlement because LiquidaSeries marks each won series here.
  RegistroDeMano(NumeroMano).Gana = {};
  // 3. 4.
  CantoSieteYMedia = BuscaCantorSiete();
  DescubreCartas(0, 1);
  // 5.
  int lineas = 0;
  const std::string resumen = Resumen(lineas);
  Espera(500);
  MuestraMensaje("Final de la mano", resumen, lineas, kBotonesSalir);
  // 6. 7.
  LiquidaSeries();
  const std::string cambio = DecideCambioBanca(lineas);
  if (!cambio.empty()) {
    Espera(500);
    MuestraMensaje("Final de la mano", cambio, lineas, kBotonesSalir);
  }
  // 8. 9.
  AnotaRegistro();
  // When EsperaJugadaUsuario returns false, this returns false at once and skips the funds test
  // and FinalPartida.
  if (!EsperaJugadaUsuario()) return false;
  // 10.
  const int conFondos = CuentaJugadoresConFondos(GanadorPartida);
  OcultaBotonContinuar();
  // The game goes on while more than one seat holds funds; otherwise it ends here.
  if (conFondos > 1) return true;
  FinalPartida();
  return false;
}
