// What the statistics tests share: the test table with the real sprite
// sheet, the fixed tables and the deck of a game, cards put in a seat's
// series, and a page printed without its window.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "reports/EstadoInforme.h"
#include "reports/PaginaEstadis.h"
#include "state/Baraja.h"
#include "state/Estado.h"
#include "state/Tablas.h"
#include "tests/InformePrueba.h"
#include "tests/LienzoPrueba.h"

namespace prueba {

class EstadisPrueba : public InformePrueba {
 protected:
  void SetUp() override {
    InformePrueba::SetUp();
    LlenaTablasFijas();
    Nombres = {"", "Ana", "Luis", "Eva", "Juan"};
    EstadoJugador = {0, 1, 1, 1, 1};
    NumJugadores = 4;
    ModalidadJuego = 1;
    Companero = {0, 3, 4, 1, 2};
    ManoEnCurso = true;
  }

  // The deck and rules of game `codigo`.
  static void Juego(int codigo) {
    CodigoJuego = codigo;
    PreparaBaraja();
  }

  // Puts the cards {suit, number} in series s of seat j, face shown or not.
  static void Pon(int j, int s, std::initializer_list<std::pair<int, int>> cartas,
                  int cara = kCaraVista) {
    int k = 0;
    for (const auto& [palo, numero] : cartas) {
      ++k;
      Cartas[j][s][k][kCampoPalo] = palo;
      Cartas[j][s][k][kCampoNumero] = numero;
      Cartas[j][s][k][kCampoCara] = cara;
    }
    NumCartas[j][s] = k;
    NumSeries[j] = std::max(NumSeries[j], s);
  }

  // Whether the Black Jack grid's cell at (x, y) has the mark of its row (a
  // second line inside its top edge) or of its column (inside its left edge).
  static bool MarcaFila(const PaginaAnotada& p, int x, int y) {
    return p.Superficie().pixel(x + 4, y + 1) == plataforma::kNegro;
  }
  static bool MarcaColumna(const PaginaAnotada& p, int x, int y) {
    return p.Superficie().pixel(x + 1, y + 6) == plataforma::kNegro;
  }

  // The page of the active game, printed without a window.
  static std::unique_ptr<PaginaAnotada> Pagina() {
    auto p = std::make_unique<PaginaAnotada>(kAnchoTextoEstadis, kAltoLienzoEstadis);
    ImprimeEstadis(*p);
    return p;
  }
};

}  // namespace prueba
