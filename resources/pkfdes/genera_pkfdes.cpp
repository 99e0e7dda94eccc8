// Writes PkFDes.npx, the table of Póker draw outcomes that the statistics
// page shows, from the game's own hand evaluator.
//
// For each deck (52, 48, 44, 40, 36 and 32 cards, with no joker, then one,
// then two; the order of the combination table) and for each category code
// and sub-case that some five-card hand of that deck holds, one record, the
// outcomes of the draw that most hands of that code and sub-case have:
//
// - A hand keeps the first CartasJugada cards of the layout that
//   OrdenaCartasJugada gives it for the code, and draws the other
//   5 - CartasJugada cards from the TotalCartas - 5 cards that are not in the
//   hand (the discarded cards are not drawn again). Its outcomes are Total,
//   the number of such draws, and Casos(k), how many of them leave a new
//   five-card hand whose best category is k.
// - The outcomes of every hand of the deck holding the code with that
//   sub-case are counted exactly, and the record holds those that the most of
//   these hands share (between two shared by as many hands, those of the hand
//   met first, walking the hands as combinations, in lexicographic order, of
//   the deck's cards in their order: suit 1 to 4, each from the As to the Rey
//   with the numbers in play, then the jokers 91 and 92). Hands that keep the
//   same cards and throw away cards of other numbers or suits often differ:
//   a card thrown away can no longer be drawn.
// - The exact count does not deal every draw of every hand: the best category
//   of every hand of the deck is summed, once, over the hands holding each set
//   of one to four cards, and a hand's outcomes are then the sum over the
//   hands holding the cards kept, less those that also hold one of the cards
//   thrown away, plus those that also hold two of them, and so on.
//
// Records are written in the order of the decks, then of the codes, then of
// the sub-cases: 90 characters each (cards without jokers 2, jokers 1, code 2,
// sub-case 1, Total 7, then Casos(7..17) 7 each) followed by CR LF.
//
// Usage: genera_pkfdes <output file>
#include <cstdio>
#include <string>

#include "betting/Recuento.h"
#include "platform/Ficheros.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "state/Tablas.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <fichero de salida>\n", argv[0]);
    return 2;
  }
  LlenaTablasFijas();
  std::string contenido;
  for (int comodines = 0; comodines <= 2; ++comodines) {
    for (int cartas = 52; cartas >= 32; cartas -= 4) {
      PreparaBarajaPoker(cartas, comodines);
      for (const FrecuenciaDescarte& frecuencia : CalculaFrecuenciasDescarte(1)) {
        contenido += RegistroFrecuencias(frecuencia) + "\r\n";
      }
    }
  }
  if (!plataforma::EscribeFichero(argv[1], contenido)) {
    std::fprintf(stderr, "no se puede escribir %s\n", argv[1]);
    return 1;
  }
  return 0;
}
