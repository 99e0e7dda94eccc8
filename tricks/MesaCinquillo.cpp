#include "tricks/MesaCinquillo.h"

#include <algorithm>
#include <cmath>

#include "state/Baraja.h"
#include "state/Estado.h"
#include "table/Cartas.h"
#include "table/Geometria.h"
#include "table/Mesa.h"
#include "table/PiezasMesa.h"

int CinquilloX = 0;
int CinquilloY = 0;

namespace {

// The card above a number in its column: the next number up, the Sota above
// the 7; 0 above the Rey.
int NumeroEncima(int Numero) {
  if (Numero == 12) return 0;
  return Numero == 7 ? 10 : Numero + 1;
}

}  // namespace

void PosicionCartaCinquillo(int Palo, int Numero) {
  // 1 and 2. Four columns between the left and the right seat.
  const int ancho = ZonaIzq[3] - ZonaDer[1] - 1;
  const int columna = std::min((ancho - kAnchoCarta) / 3, 106);
  CinquilloX = CentroMesaX - 2 - 2 * columna + (Palo - 1) * columna;

  // 3 and 4. Ten rows between the top and the bottom seat; when they are
  // tight, the last card laid above a 5 stands higher.
  const int alto = ZonaSup[4] - ZonaInf[2];
  int paso = (alto - kAltoCarta) / 9;
  bool alzada = false;
  if (paso < 22) {
    --paso;
    const int encima = NumeroEncima(Numero);
    alzada = encima != 0 && CartasVistas[Palo][encima] == 0;
    if (Numero == 5 && CartasVistas[Palo][4] == 0) alzada = false;
  }

  // 5 and 6. Row 0 the Rey down to row 9 the As, centred on the table.
  const int fila = 12 - Numero > 2 ? 10 - Numero : 12 - Numero;
  CinquilloY =
      static_cast<int>(std::nearbyint(CentroMesaY - (9.0 * paso + kAltoCarta) / 2.0 + fila * paso));
  if (alzada) CinquilloY -= 9;
}

void DibujaMesaCinquillo() {
  QuitaPiezas(Sitio::Cinquillo);
  for (int palo = 1; palo <= 4; ++palo) {
    for (int numero = 13; numero >= 1; --numero) {
      if (!NumeroEnBaraja[numero] || CartasVistas[palo][numero] == 0) continue;
      PosicionCartaCinquillo(palo, numero);
      PonCarta({Sitio::Cinquillo, palo, numero}, CinquilloX, CinquilloY, 1, palo, numero,
               kCaraVista, 0);
    }
  }
  mesa().ventana.refresca();
}
