// Writes PkFDes.npx, the table of Póker draw outcomes that the statistics
// page shows, from the game's own hand evaluator.
//
// For each deck (52, 48, 44, 40, 36 and 32 cards, with no joker, then one,
// then two; the order of the combination table) and for each category code
// and sub-case that some five-card hand of that deck holds, one record:
//
// - Its hand is the representative of that code and sub-case: the first
//   five-card hand holding that code with that sub-case, walking the hands as
//   combinations, in lexicographic order, of the deck's cards in their order
//   (suit 1 to 4, each from the As to the Rey with the numbers in play, then
//   the jokers 91 and 92).
// - The cards kept are the first CartasJugada cards of the layout that
//   OrdenaCartasJugada gives that hand for that code.
// - Total is the number of ways to draw the missing 5 - CartasJugada cards
//   from the TotalCartas - 5 cards that are not in the hand (the discarded
//   cards are not drawn again), and Casos(k) is the number of those draws
//   whose new five-card hand has best category k, counted exactly by
//   evaluating every draw.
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
