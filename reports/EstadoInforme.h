// The state of the report window "Marcador": which hands its pages show and
// how its paging strip and its paper feed stand, and the print position that
// the statistics pages share with it. It lives for the whole run;
// the window sets it at every opening and the page layouts read it.
#pragma once

// ---------------------------------------------------------------- paging
extern int PrimeraMano;         // first hand on the page shown, 1, 11, 21...
extern int UltimaMano;          // last complete hand of the report, 0 when there is none
extern int ManosPorPagina;      // hands on a page, always 10
extern int InicioUltimaPagina;  // first hand of the last page, at least 1
extern bool Animando;           // a paper feed is under way
extern int TextoY;  // running y of the rows on the paper; after a page, the bottom of its frame;
                    // on a statistics page the line printed last, at least 170 once framed
extern int TextoX;  // x of the cell under way on a statistics page

// ---------------------------------------------------------------- the paging strip and the feed
// The window's own, apart from the table's button of its last press.
namespace marcador {
extern int BotonRaton;  // strip button under the pointer: 0 none, 1..4
}  // namespace marcador
extern int PunteroBotonera;  // pointer the strip asks for: 0 ordinary, 7 usable, 12 unusable
extern int PunteroMostrado;  // pointer the strip shows (same values; 0 at every opening)
extern bool SinAnimacion;    // the window's activation brings no paper feed

// Erases everything above.
void ReiniciaEstadoInforme();
