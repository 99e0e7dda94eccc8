// The help pages: one small HTML page per topic number that the program
// opens, and an index with the six games and their rules in brief.
#include <QString>

#include <string>

#include "resources/Dibujo.h"
#include "resources/Generadores.h"

namespace recursos {

namespace {

// One help page. numero is both the output file name (numero.html, as GeneraAyuda writes it) and
// the target that other pages link to, so the hrefs in the bodies and in the index depend on it.
// Two entries with the same numero would be written to the same path.
struct Tema {
  int numero;
  // Placed unescaped in the page's <title>, in its <h1> and in its index entry, so it must already
  // be valid HTML text.
  const char* titulo;
  // Inserted verbatim right after the <h1>. Links inside it use bare file names, so they resolve
  // only among pages written to the same folder.
  const char* cuerpo;  // HTML
};

// Style sheet embedded in every page's <style> element by Pagina, so each page needs no outside
// file. The nav rule styles the footer link that Pagina appends. The ul.juegos rule matches only
// the games list that Indice writes with that class.
const char* const kEstilo =
    "body{font-family:'Liberation Sans',Arial,sans-serif;max-width:46em;margin:1.5em auto;"
    "padding:0 1em;line-height:1.45;color:#222;background:#fbfaf5}"
    "h1{color:#0b5a1e;border-bottom:2px solid #0b5a1e;padding-bottom:.2em}"
    "h2{color:#0b5a1e;margin-top:1.4em}a{color:#1a4fa0}"
    "nav{margin-top:2em;padding-top:.6em;border-top:1px solid #ccc;font-size:.9em}"
    "ul.juegos li{margin-bottom:.7em}";

// The table drives everything: GeneraAyuda writes one page per entry, and Indice lists every entry
// but 1020 in this order. Each href in these bodies names a numero present in the table, or
// index.html, so every such link has a generated page. Removing or renumbering an entry leaves the
// links to it pointing at no page.
const Tema kTemas[] = {
    {1020, "Descripción general de NAIPERAS",
     "<p>NAIPERAS reúne seis juegos de naipes en una sola mesa: <b>Póker</b>, <b>Black Jack</b>, "
     "<b>Siete y media</b>, <b>Tute</b>, <b>Brisca</b> y <b>Cinquillo</b>. Usted juega en el "
     "asiento de abajo contra tres jugadores que lleva el ordenador; también puede llevar otros "
     "asientos o dejar que el ordenador juegue por usted.</p>"
     "<h2>La barra de botones</h2><ul>"
     "<li><b>Bandera a cuadros</b>: comenzar una partida nueva.</li>"
     "<li><b>Formulario</b>: <a href=\"2141.html\">personalizar</a> jugadores, velocidad y "
     "sonido.</li>"
     "<li><b>Libro</b>: <a href=\"2121.html\">normas de juego</a> y elección del juego.</li>"
     "<li><b>Salvavidas</b>: el <a href=\"2170.html\">tutor de juego</a> aconseja la jugada.</li>"
     "<li><b>Hoja de tanteo</b>: el marcador de la partida y el histórico.</li>"
     "<li><b>Información</b>: esta ayuda.</li>"
     "<li><b>Flecha de salida</b>: salir; la partida en curso se guarda y continúa al volver.</li>"
     "<li><b>Gráfico de barras</b>: estadísticas y probabilidades de la mano.</li></ul>"
     "<p>El <a href=\"2195.html\">botón verde</a> de la parte inferior derecha sigue el juego "
     "cuando le toca a usted. La <a href=\"2149.html\">ventana de información</a> explica en cada "
     "momento lo que puede hacer.</p>"},
    {2121, "Normas de juego",
     "<p>En esta ventana se elige el juego marcando su casilla y se fijan sus normas:</p><ul>"
     "<li><b>Sistema de reparto</b>: automático, o manual arrastrando cada carta de la rejilla a "
     "su jugador (el Black Jack siempre se reparte solo).</li>"
     "<li><b>Modalidad</b>: individual o por parejas (Tute y Brisca con cuatro jugadores).</li>"
     "<li><b>Límite de la partida</b>: manos que hay que ganar.</li>"
     "<li>En los juegos de apuestas: <b>resto inicial</b>, <b>apuesta de salida</b> y "
     "<b>apuesta máxima</b>; en el Póker también la <b>ley de apertura</b>, los "
     "<b>comodines</b> y las <b>cartas de la baraja</b>.</li></ul>"
     "<p>Cambiar de juego guarda la partida del juego anterior.</p>"},
    {2141, "Personalizar",
     "<p>Para cada uno de los cuatro asientos se elige el nombre, si está activo, el <b>nivel de "
     "juego</b> (0 a 100), el <b>carácter</b> (conservador, medio o agresivo), si sus cartas se "
     "ven o van ocultas y si lo controla el ordenador o usted (manual).</p>"
     "<p>Además: el <b>sentido del juego</b> (directo o inverso), la <b>ventana de "
     "información</b>, la <b>velocidad de juego</b>, el <b>sonido</b> y la <b>pausa entre "
     "jugadas</b>, que detiene el juego tras cada jugada del ordenador hasta que pulse el botón "
     "verde.</p>"},
    {2149, "La ventana de información",
     "<p>La pequeña ventana de la esquina inferior izquierda de la mesa explica lo que puede "
     "hacer en cada fase de la mano. Su enlace <i>más ayuda</i> abre la página de ayuda del "
     "tema.</p><p>Si la cierra, un aviso le recuerda que puede volver a activarla en el selector "
     "<b>Ventana de información</b> de <a href=\"2141.html\">Personalizar</a>; al cerrar ese "
     "aviso la ventana queda desactivada.</p>"},
    {2162, "Estadísticas del Póker",
     "<p>Muestra, para la baraja en uso, cuántas manos de cinco cartas hay de cada jugada y su "
     "probabilidad, y para cada jugador la jugada que tiene, sus cartas y el número de orden de "
     "su mano entre todas las posibles.</p>"},
    {2163, "Estadísticas del Black Jack",
     "<p>Muestra las series que hay en la mesa con sus apuestas, seguros y puntos, y las tablas "
     "de la mejor decisión (pedir, plantarse, doblar, abrir) según los puntos del jugador y la "
     "carta descubierta de la banca, con manos duras y blandas.</p>"},
    {2164, "Estadísticas del Tute",
     "<p>Muestra baza a baza las cartas jugadas en la mano, quién ganó cada baza, los tantos y "
     "los cantes de cada jugador o pareja.</p>"},
    {2165, "Estadísticas de la Brisca",
     "<p>Muestra baza a baza las cartas jugadas en la mano, quién ganó cada baza y los tantos "
     "de cada jugador o pareja.</p>"},
    {2166, "Estadísticas de Siete y media",
     "<p>Muestra las series jugadas en la mano con sus apuestas, sus puntos y las cartas de "
     "cada jugador, y las que quedan en el mazo.</p>"},
    {2167, "Estadísticas del Cinquillo",
     "<p>Muestra vuelta a vuelta las cartas colocadas por cada jugador y los pases.</p>"},
    {2170, "El tutor de juego",
     "<p>El botón del salvavidas pide al programa la mejor jugada para el asiento al que le "
     "toca, calculada al máximo nivel. El consejo se muestra en la mesa (la carta parpadea, el "
     "botón se ve pulsado o la apuesta aparece junto a sus cartas) pero no se juega: la decisión "
     "sigue siendo suya.</p>"},
    {2177, "Marcador del Póker",
     "<p>El marcador imprime la partida en curso en papel continuo, diez manos por página: "
     "quién abrió, lo que apostó cada jugador y el bote. La tira de cuatro botones va al "
     "principio, retrocede, avanza o va al final. El botón del archivador abre el histórico de "
     "partidas terminadas.</p>"},
    {2178, "Marcador del Black Jack",
     "<p>Cada mano muestra el resultado de las series de cada jugador, el de la banca y lo que "
     "ganó o perdió la banca. La tira de botones pasa las páginas; el archivador abre el "
     "histórico.</p>"},
    {2179, "Marcador del Tute",
     "<p>Cada mano muestra los tantos, los cantes y las notas de cada jugador, y quién la ganó. "
     "La tira de botones pasa las páginas; el archivador abre el histórico.</p>"},
    {2180, "Marcador de la Brisca",
     "<p>Cada mano muestra los tantos de cada jugador o pareja y quién la ganó. La tira de "
     "botones pasa las páginas; el archivador abre el histórico.</p>"},
    {2181, "Marcador de Siete y media",
     "<p>Cada mano muestra quién tenía la banca, lo que ganó o perdió cada jugador y lo que "
     "ganó la banca. La tira de botones pasa las páginas; el archivador abre el histórico.</p>"},
    {2182, "Marcador del Cinquillo",
     "<p>Cada mano muestra las cartas que le quedaban a cada jugador y quién la ganó. La tira "
     "de botones pasa las páginas; el archivador abre el histórico.</p>"},
    {2187, "Resúmenes del histórico",
     "<p>A partir de todas las partidas guardadas en el histórico del juego se calculan cuatro "
     "clasificaciones: partidas ganadas por jugador, manos o ganancias por jugador, y las mismas "
     "por pareja. Las páginas se pasan pulsando en las esquinas inferiores de la hoja.</p>"},
    {2195, "El botón verde: seguir el juego",
     "<p>Cuando el juego espera por usted aparece el botón verde en la parte inferior derecha. "
     "Su rótulo dice de quién es el turno. Si lo pulsa sin haber jugado, el ordenador hace la "
     "jugada por su asiento (<i>automático</i>): apuesta, descarta o juega la carta que mejor le "
     "parece. Cualquier tecla equivale a pulsarlo.</p>"},
    {2300, "Apostar con las fichas",
     "<p>Pulse sobre los montones de sus fichas para llevarlas a su apuesta, una cada vez: "
     "1, 2, 5, 10, 20 y 50. La apostadora muestra lo apostado. No se puede pasar de la "
     "<b>apuesta máxima</b> ni de lo que tenga. Termine con <b>Finalizar apuesta</b> o deshaga "
     "lo apostado con <b>Anular apostado</b>.</p>"},
    {2400, "Elegir las cartas",
     "<p>En el Póker, pulse sobre las cartas que quiere descartar (suben un poco) y pulse el "
     "botón verde, que dice <i>Descartar elegidas</i>; <b>Servido</b> se queda con las cinco. "
     "En Siete y media y en Black Jack, <b>Carta</b> pide otra carta y <b>Servido</b> se "
     "planta.</p>"},
    {2500, "La apostadora",
     "<p>La apostadora muestra el nombre del jugador, lo apostado en esta ronda y, en el Póker, "
     "lo acumulado en la mano. Sus botones: <b>No voy</b> (abandonar la mano) o <b>Me reservo</b> "
     "(pasar sin apostar), <b>Igualar a</b> la mayor apuesta de la ronda (o <b>Voy con mi "
     "resto</b>), <b>Finalizar apuesta</b> y <b>Anular apostado</b>. Para seguir en la mano hay "
     "que igualar la mayor apuesta.</p>"},
    {2710, "Abrir el juego en dos series",
     "<p>En Black Jack, si sus dos primeras cartas tienen el mismo valor, puede separarlas en "
     "dos series con la misma apuesta cada una (hasta cuatro series). Ponga el cursor sobre sus "
     "cartas y, cuando muestre las cartas separándose, haga clic. Las flechas junto a las "
     "cartas pasan de una serie a otra.</p>"},
    {2720, "Cambiar una carta",
     "<p>En Siete y media, quien recibe un <b>Cuatro</b> como primera carta puede cambiarlo por "
     "otra. En Tute y Brisca, quien tiene la carta de triunfo que se puede cambiar (el "
     "<b>siete</b>, o la más baja del palo) la cambia por la carta que pinta. Ponga el "
     "cursor sobre el mazo o sobre sus cartas y, cuando muestre las flechas, haga clic.</p>"},
    {2730, "La carta tapada en Siete y media",
     "<p>La primera carta se recibe tapada; sólo puede haber una carta tapada a la vez. Para "
     "recibir boca abajo la siguiente, vuelva la tapada poniendo el cursor sobre ella y haciendo "
     "clic. Quien consigue siete y media debe enseñar la carta tapada para cantarla: cobra doble "
     "y se queda con la banca.</p>"},
    {3100, "Reglas de los juegos",
     "<p>NAIPERAS juega tres juegos de apuestas con fichas (<a href=\"3110.html\">Póker</a>, "
     "<a href=\"3120.html\">Black Jack</a> y <a href=\"3150.html\">Siete y media</a>) y tres "
     "juegos de la baraja española sin apuestas (Tute, Brisca y Cinquillo). El "
     "<a href=\"index.html\">índice</a> resume las reglas de todos.</p>"},
    {3110, "Reglas del Póker",
     "<p>Póker de cinco cartas con descarte, con baraja francesa (entera o corta, desde el 3 "
     "hasta desde el 7) y con uno o dos comodines si se eligen. Cada jugador pone la apuesta de "
     "salida y recibe cinco cartas. Hay una ronda de apuestas, los descartes (se cambian las "
     "cartas que no ligan) y una segunda ronda. La <b>ley de apertura</b> exige una pareja "
     "mínima para abrir la primera ronda. Gana el bote la mejor jugada: repóker, escalera de "
     "color, póker, full, color, escalera, trío, doble pareja, pareja y carta mayor (con baraja "
     "corta el color vale más que el full).</p>"},
    {3120, "Reglas del Black Jack",
     "<p>Se juega con seis barajas francesas contra la banca. Cada jugador apuesta, recibe dos "
     "cartas y pide carta o se planta intentando acercarse a 21 sin pasarse. Las figuras valen "
     "10 y el As 1 u 11. Con dos cartas que suman 9, 10 u 11 se puede <b>doblar</b> la apuesta y "
     "recibir una sola carta; con dos cartas del mismo valor se puede <b>abrir</b> el juego; si "
     "la banca muestra un As se puede tomar un <b>seguro</b>. La banca pide hasta tener 17 o "
     "más.</p>"},
    {3150, "Reglas de Siete y media",
     "<p>Baraja española de cuarenta cartas. Las cartas del As al 7 valen su número y las "
     "figuras (Sota, Caballo y Rey) medio punto. Cada jugador apuesta sobre su primera carta, "
     "que recibe tapada, y pide cartas para acercarse a siete y media sin pasarse; luego juega "
     "la banca. Dos medias iniciales se pueden <b>abrir</b> en dos series. Quien consigue siete "
     "y media la enseña, cobra doble y pasa a ser la banca.</p>"},
};

// Wraps a title and a body in a full HTML5 document. The title is used twice: as the window title
// with a " - NAIPERAS" suffix, and as the page heading. Every page, the index included, ends with
// a nav link back to index.html.
QString Pagina(const QString& titulo, const QString& cuerpo) {
  // The chain begins with a literal plus the QString titulo, so every later + works on QString and
  // kEstilo is joined as text. The utf-8 meta tag declares the encoding for the accented Spanish
  // text.
  return "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + titulo +
         " - NAIPERAS</title>\n<style>" + kEstilo + "</style>\n</head>\n<body>\n<h1>" + titulo +
         "</h1>\n" + cuerpo +
         "\n<nav><a href=\"index.html\">Índice de la ayuda</a></nav>\n</body>\n</html>\n";
}

// Builds the index page. It opens with a fixed introduction summarising all six games; only the
// three betting games link to rule pages, while Tute, Brisca and Cinquillo are summed up only
// here. It then lists the table's topics.
QString Indice() {
  // The literal ends with an open <ul> for the topic list, which is closed after the loop.
  QString cuerpo =
      "<p>Seis juegos de naipes contra el ordenador en una sola mesa. Empiece por la "
      "<a href=\"1020.html\">descripción general</a>.</p>\n<h2>Los juegos</h2>\n"
      "<ul class=\"juegos\">"
      "<li><b><a href=\"3110.html\">Póker</a></b>: cinco cartas con descarte y dos rondas de "
      "apuestas; gana el bote la mejor jugada.</li>"
      "<li><b><a href=\"3120.html\">Black Jack</a></b>: contra la banca, acercarse a 21 sin "
      "pasarse; la banca pide hasta 17.</li>"
      "<li><b><a href=\"3150.html\">Siete y media</a></b>: contra la banca, acercarse a siete y "
      "media; las figuras valen medio punto.</li>"
      "<li><b>Tute</b>: baraja española de cuarenta cartas; se gana por tantos en las bazas "
      "(As 11, Tres 10, Rey 4, Caballo 3, Sota 2 y diez de últimas). Quien tiene Caballo y Rey "
      "de un palo canta 20, o 40 en el palo de triunfo; los cuatro Reyes o los cuatro Caballos "
      "son <b>Tute</b> y ganan la mano.</li>"
      "<li><b>Brisca</b>: tres cartas en la mano y una muestra que marca el triunfo; tras cada "
      "baza se roba del mazo. Gana la mano quien suma más tantos.</li>"
      "<li><b>Cinquillo</b>: empieza el cinco de oros; cada jugador coloca un cinco o la carta "
      "siguiente o anterior de una escalera ya empezada, o pasa. Gana quien se queda antes sin "
      "cartas.</li></ul>\n<h2>Ventanas y avisos</h2>\n<ul>";
  // Entries are listed in table order, so reordering kTemas reorders the index.
  for (const Tema& tema : kTemas) {
    // 1020 is skipped because the introduction already links to it. Every other entry gets a list
    // item, the rules pages included, even the three that the games list above also links.
    if (tema.numero == 1020) continue;
    // The chained arg calls fill %1 with the number and then %2 with the title. For {2141,
    // "Personalizar"} the item is <li><a href="2141.html">Personalizar</a></li>. The title is
    // substituted last, so any % marker inside it is not replaced again.
    cuerpo += QString("<li><a href=\"%1.html\">%2</a></li>").arg(tema.numero).arg(tema.titulo);
  }
  cuerpo += "</ul>";
  // Pagina gives the index the title "Ayuda de NAIPERAS", so its window title reads "Ayuda de
  // NAIPERAS - NAIPERAS".
  return Pagina("Ayuda de NAIPERAS", cuerpo);
}

}  // namespace

// Writes the whole help folder: one file per table entry, then the index that links to them. Paths
// are built as relative strings under programa/help/.
void GeneraAyuda() {
  for (const Tema& tema : kTemas) {
    // The file name is the decimal numero, the same name the hrefs use; for example, 2141 gives
    // programa/help/2141.html. titulo and cuerpo convert from const char* to QString for Pagina.
    GuardaTexto(Pagina(tema.titulo, tema.cuerpo),
                "programa/help/" + std::to_string(tema.numero) + ".html");
  }
  // The index is built only from kTemas and its own text, so it does not depend on the topic pages
  // already written.
  GuardaTexto(Indice(), "programa/help/index.html");
}

}  // namespace recursos
