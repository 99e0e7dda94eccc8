/*
 * Fills the program's fixed text and number tables: two menu texts, numbers in words, the
 * FlechaSube and FlechaBaja coordinates, the Póker combination rows, selector captions, game names
 * and numbered hints with their help topics. LlenaTablasFijas copies compile-time sources into the
 * shared Tabla variables, and ReiniciaTablas erases them all again. A read before
 * LlenaTablasFijas, or after ReiniciaTablas, sees empty strings and zero coordinates. The hint
 * list and the combination rows sit in an unnamed namespace, so only this file reads them
 * directly.
 */
#include "state/Tablas.h"

#include <array>
#include <string_view>

#include "platform/Texto.h"
#include "state/Baraja.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "state/Jugada.h"

// Only slots 4 and 5 receive text; the other nine stay empty strings.
Tabla<std::string, 11> TextoMenuOpciones;
// Index n holds the word for n from 1 to 7; index 0 is the empty string.
Tabla<std::string, 8> NumeroEnLetra;
// Both X values are 170; only the Y values differ, 4 against 14.
int FlechaSubeX = 0;
int FlechaSubeY = 0;
int FlechaBajaX = 0;
int FlechaBajaY = 0;
// Row fila, from 1 to kFilasCombinaciones, holds kFilasTabla[fila - 1] as a std::string;
// LlenaTablasFijas never writes row 0.
Tabla<std::string, kFilasCombinaciones + 1> TablaCombinaciones;
// Indexed by selector number, up to 34; a slot without a caption holds an empty string.
Tabla<std::string, 35> TituloSelector;
// Indexed by the game codes, so each code used must be below 100; slots without a name stay empty.
Tabla<std::string, 100> NombreJuego;
// Indexed by hint number 0..50. Numbers missing from kTextosSugerencias, such as 11 to 14, keep an
// empty text and a value-initialized entry.
Tabla<Sugerencia, 51> Sugerencias;

namespace {

// The Póker hand counts, one row per deck: cards without jokers, jokers, the
// five-card hands, and the hands whose best category is each code 7..17 in the
// code numbering of that deck (Trio/Figuras and Color/Full exchange codes in
// the decks of 40, 36 and 32 cards). Rows 1-6 have no joker, 7-12 one, 13-18
// two.
constexpr std::array<std::string_view, kFilasCombinaciones> kFilasTabla = {
    "520259896013025401096704012182400541440004032001020000051080003744000062400000400000000",
    "480171230407986600758784009331200414720004032000918000031320003168000052800000360000000",
    "440108600804630800505344006955200309120004032000816000018160002640000044000000320000000",
    "400065800802499000321024005011200032640023040000714000021600000980000036000000280000000",
    "360037699201224000192000003456000032640016128000612000017280000480000028800000240000000",
    "320020137600520200105984002246400032640010752000510000013440000204000022400000200000000",
    "521286968513025401266552012182401353600005184002053200078040006552000312000002040000013",
    "481190688407986600874200009331201036800005184001850400049640005544000264000001840000012",
    "441122175904630800580188006955200772800005184001647600030040004620000220000001640000011",
    "401074939802499000366636005011200032640057600001444800037800001704000180000001440000010",
    "361043589701224000217452003456000032640040320001242000030240000884000144000001240000009",
    "321023733600520200118332002246400032640026880001039200023520000400000112000001040000008",
    "522316251013025401453320012182402200320006864003086400116440009360000566800003680000026",
    "482211876007986601002576009331201687680006864002782800076760007920000480000003320000024",
    "442137075404630800664692006955201260000006864002479200048520006600000400400002960000022",
    "402085066802499000419208005011200035040094320002175600054000002908000328000002600000020",
    "362050194201224000247704003456000035040066240001872000043200001624000262800002240000018",
    "322027825600520200133800002246400035040044352001568400033600000820000204800001880000016",
};

// A hint: its number, its text (padded to 145 characters when stored) and its
// help topic.
struct TextoSugerencia {
  // The slot of Sugerencias that this entry fills, which must stay within 0..50.
  int numero;
  std::string_view texto;
  // Copied unchanged into the slot's Ayuda.
  int ayuda;
};

// The element type and count are deduced from the initializers, so a hint is added by appending an
// entry. Its numero alone decides where it lands, not its place in the list; of two entries with
// the same numero, the later one would remain.
constexpr std::array kTextosSugerencias = {
    TextoSugerencia{0,
                    "Si cierra esta ventana puede reactivarla  en  el selector 'Ventana de "
                    "información'  de la opción Personalizar.",
                    2149},
    TextoSugerencia{1,
                    "En esta fase,  cada  jugador realiza su apuesta según las probabilidades  de  "
                    "ligar un buen juego  con  las  cartas obtenidas en el reparto",
                    3110},
    TextoSugerencia{2,
                    "Este jugador tiene que subir su apuesta para  igualar  la máxima  apuesta  "
                    "que,  hasta ahora, se ha realizado en la ronda actual.",
                    2500},
    TextoSugerencia{3,
                    "Vaya pulsando  en las fichas de  apuestas hasta completar la cantidad que va "
                    "a apostar según las probabilidades  de ligar jugada con el descarte.",
                    2300},
    TextoSugerencia{4,
                    "Vaya pulsando  en las fichas de  apuestas hasta completar la cantidad que va "
                    "a apostar en base a la  jugada  que ha ligado tras el descarte.",
                    2300},
    TextoSugerencia{5,
                    "Cuando  haya  finalizado  su apuesta puede pulsar el botónde la apostadora  "
                    "'Finalizar apuesta'  para que  el juego continúe.",
                    2500},
    TextoSugerencia{6,
                    "Si  desea  que  el  programa realize la apuesta por Usted puede   pulsar    "
                    "el   botón 'Apuesta automática'  en  la parte inferior derecha.",
                    2195},
    TextoSugerencia{7,
                    "Se van  a  efectuar apuestas en base a la jugada que cada jugador va a  "
                    "intentar hacer creer que ha ligado tras los descartes.",
                    3110},
    TextoSugerencia{8,
                    "Esta es la fase de descartes donde los jugadores desechan las cartas que no "
                    "ligan, que serán  sustituidas  por  las que le repartirá el mano.",
                    3110},
    TextoSugerencia{9,
                    "Seleccione con el cursor las cartas a descartar  y  pulse 'Descartar  "
                    "elegidas'   para finalizar.  Pulse  'Servido' si no va a descartar ninguna.",
                    2400},
    TextoSugerencia{10,
                    "Si  desea  que  el  programa realize su descarte de forma automática  pulse  "
                    "el  botón verde  situado  en  la parte inferior derecha.",
                    2195},
    TextoSugerencia{15,
                    "Para ampliar la  información sobre las reglas y  mecánica de este juego,pulse "
                    "el botón 'más  ayuda'   en  la  parte superior de esta ventana.",
                    3100},
    TextoSugerencia{20,
                    "Antes del reparto de cartas, cada  jugador  debe realizar su apuesta. Pulse  "
                    "el  botón verde de la  parte  inferior derecha para continuar.",
                    2195},
    TextoSugerencia{21,
                    "Antes del reparto de cartas, cada  jugador  debe realizar su apuesta. Pulse "
                    "las fichas de apuestas hasta  completar la cantidad que va a apostar",
                    2300},
    TextoSugerencia{22,
                    "Cuando el crupier  tiene  un As, puede asegurarse  contra la posibilidad de "
                    "que  tenga Black Jack.   El  coste será la mitad la apuesta inicial.",
                    3120},
    TextoSugerencia{23,
                    "Si  sus  dos primeras cartas son iguales,  puede abrir su juego en 2 series "
                    "distintas. Para ello coloque el  cursor sobre sus cartas y haga clic.",
                    2710},
    TextoSugerencia{24,
                    "Si sus dos cartas  iniciales suman   9 , 10 u 11  tantos, puede doblar la "
                    "suma  de  su apuesta. En ese caso sólo se puede pedir una nueva carta.",
                    3120},
    TextoSugerencia{25,
                    "Debe decidir si está servido o desea pedir  carta.  Tenga en cuenta que no "
                    "puede pasar de 21 puntos.",
                    3120},
    TextoSugerencia{30,
                    "En esta fase,  cada  jugador realiza su apuesta según  la carta  que  haya "
                    "recibido en el reparto inicial. Pulse el botón verde para continuar.",
                    2195},
    TextoSugerencia{31,
                    "En esta fase,  cada  jugador realiza su apuesta según  la carta recibida. "
                    "Pulse en las fichas de apuestas hasta que complete la apuesta deseada.",
                    2300},
    TextoSugerencia{32,
                    "Cuando su primera  carta  es un  Cuatro  puede  cambiarla por otra. Para ello "
                    "ponga el cursor sobre  sus  cartas  y haga clic.",
                    2720},
    TextoSugerencia{33,
                    "Si  sus  dos primeras cartas son  medias,  puede abrirlas en 2 series "
                    "distintas.  Para ello coloque el cursor sobre sus cartas y haga clic.",
                    3150},
    TextoSugerencia{34,
                    "Solo puede tener  una  carta tapada.  Para que la próxima la reciba bocabajo "
                    "vuelva la tapada colocando sobre  ella el cursor y haciendo clic.",
                    2730},
    TextoSugerencia{35,
                    "Debe decidir si está servido o  desea pedir carta.  Tenga en cuenta que "
                    "perderá  si se pasa de 7 y media.",
                    2400},
    TextoSugerencia{36,
                    "Cuando se consigue  siete  y media, para cantarla, cobrar doble la apuesta y "
                    "conseguir la banca,  tiene que enseñar la carta tapada.",
                    2730},
    TextoSugerencia{42,
                    "Puede cambiar  su  siete por la carta que pinta.  Si va a cambiarla  ponga  "
                    "el  cursor sobre el mazo de  reparto  y haga clic.",
                    2720},
    TextoSugerencia{43,
                    "Puede cambiar la  carta  que pinta por la más baja de ese palo.  Para hacerlo "
                    "ponga el cursor en el mazo de reparto y haga clic.",
                    2720},
    TextoSugerencia{49,
                    "Si duda sobre la apuesta que debe realizar,pulse el botón Tutor de juego para "
                    " que  el programa le aconseje.",
                    2170},
    TextoSugerencia{50,
                    "Si duda sobre la  decisión a tomar, pulse el botón 'Tutor de juego'  y  el "
                    "programa le aconsejará.",
                    2170},
};

}  // namespace

// TextoMenuOpciones, TituloSelector, NombreJuego and Sugerencias are cleared with {} before their
// sparse slots are set, so a second call gives the same result as the first. NumeroEnLetra is
// assigned whole and TablaCombinaciones rows 1 onward are overwritten, so neither needs the clear.
void LlenaTablasFijas() {
  TextoMenuOpciones = {};
  TextoMenuOpciones[4] = "Ordenar cartas manualmente";
  TextoMenuOpciones[5] = "Ordenar cartas automáticamente";
  // The list gives all eight elements, index 0 first, so each word lines up with its number.
  NumeroEnLetra = {"", "Una", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete"};
  FlechaSubeX = 170;
  FlechaSubeY = 4;
  FlechaBajaX = 170;
  FlechaBajaY = 14;

  // The loop bound and the size of kFilasTabla are the same constant, so each source row is copied
  // exactly once.
  for (int fila = 1; fila <= kFilasCombinaciones; ++fila) {
    // std::string copies the view's characters, so the table owns its text apart from the
    // constexpr source.
    TablaCombinaciones[fila] = std::string(kFilasTabla[fila - 1]);
  }

  // Captions carry a leading blank and two trailing ones; the seat selectors
  // of the seats window repeat one caption for seats 1 to 4.
  TituloSelector = {};
  TituloSelector[1] = " Sistema de reparto  ";
  TituloSelector[2] = " Ley de apertura  ";
  TituloSelector[3] = " Comodines en juego  ";
  TituloSelector[4] = " Modalidad de juego  ";
  TituloSelector[5] = " Cartas en la baraja  ";
  // Slots 6 and 7 stay empty between these captions.
  TituloSelector[8] = " Sentido del juego  ";
  TituloSelector[9] = " Ventana de información  ";
  // Seat asiento fills slots 10, 20, 24 and 30 plus asiento: seat 1 gets 11, 21, 25 and 31, and
  // seat 4 gets 14, 24, 28 and 34. The 21..24 and 25..28 ranges therefore meet without
  // overlapping, and 34 is the table's last slot.
  for (int asiento = 1; asiento <= 4; ++asiento) {
    TituloSelector[10 + asiento] = " Estado del jugador  ";
    TituloSelector[20 + asiento] = " Cartas del jugador  ";
    TituloSelector[24 + asiento] = " Control del juego  ";
    TituloSelector[30 + asiento] = " Carácter del jugador  ";
  }

  NombreJuego = {};
  // Each code must be a distinct index below 100, or one name would overwrite another.
  NombreJuego[kJuegoPoker] = "Póker";
  NombreJuego[kJuegoBlackJack] = "Black Jack";
  NombreJuego[kJuegoTute] = "Tute";
  NombreJuego[kJuegoBrisca] = "Brisca";
  NombreJuego[kJuegoSieteYMedia] = "Siete y media";
  NombreJuego[kJuegoCinquillo] = "Cinquillo";

  Sugerencias = {};
  for (const TextoSugerencia& sugerencia : kTextosSugerencias) {
    // plataforma::AjustaIzquierda receives the text and kLargoSugerencia, which sets the stored
    // string's width. Entry 15, for example, writes slot 15 only.
    Sugerencias[sugerencia.numero].Texto =
        plataforma::AjustaIzquierda(sugerencia.texto, kLargoSugerencia);
    Sugerencias[sugerencia.numero].Ayuda = sugerencia.ayuda;
  }
}

// Erases every table that LlenaTablasFijas fills, including the coordinates, and every
// TablaCombinaciones row becomes an empty string. LlenaTablasFijas must run again before any
// caption, game name or hint is read.
void ReiniciaTablas() {
  TextoMenuOpciones = {};
  NumeroEnLetra = {};
  FlechaSubeX = FlechaSubeY = FlechaBajaX = FlechaBajaY = 0;
  TablaCombinaciones = {};
  TituloSelector = {};
  NombreJuego = {};
  Sugerencias = {};
}
