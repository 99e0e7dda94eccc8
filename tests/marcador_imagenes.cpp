// The report window as the user sees it once the paper has come up, for a
// game of each layout, compared with reviewed pictures (tests/imagenes).
#include <gtest/gtest.h>

#include <string>

#include "reports/Marcador.h"
#include "state/Configuracion.h"
#include "state/Estado.h"
#include "tests/InformePrueba.h"

namespace {

// Fixture for every report-window picture test; index 0 of each player table is left blank so
// players are counted from 1, and the pairing table sends 1 to 3 and 2 to 4 and back.
class ImagenesMarcador : public prueba::InformePrueba {
 protected:
  // Runs the base setup first, then sets names, pairing and mode, so each test starts from these
  // values and may override them before calling Juego.
  void SetUp() override {
    InformePrueba::SetUp();
    Nombres = {"", "Ana", "Luis", "Eva", "Juan"};
    Companero = {0, 3, 4, 1, 2};
    ModalidadJuego = 1;
  }

  // The window once the paper is up, against its picture.
  static void Compara(const std::string& nombre) {
    // Both checks must pass: the outer one on what AbreMarcador returns, the inner one on the
    // captured window against the picture named by nombre.
    EXPECT_TRUE(AbreMarcador([&nombre](Marcador& m) {
      EXPECT_TRUE(prueba::ComoLaImagen(m.ventana.captura(), nombre));
    }));
  }
};

TEST_F(ImagenesMarcador, BlackJack) {
  // Player 2 is renamed Banca and made JugadorBanca, so each hand below is recorded under that
  // name.
  Nombres = {"", "Ana", "Banca", "Eva", "Juan"};
  JugadorBanca = 2;
  Juego(kJuegoBlackJack, 4);
  // Eva plays four series, one a Black Jack; Ana sits the second hand out.
  RegistroMano& r1 = Mano(1, "Banca", -30);
  Textos(r1, 3, "18     Black J", "Se pasó21");
  r1.Gana[3][2] = 1;
  r1.Gana[3][4] = 1;
  Textos(r1, 4, "20");
  r1.Gana[4][1] = 1;
  Textos(r1, 1, "17");
  Textos(r1, 2, "19");
  RegistroMano& r2 = Mano(2, "Banca", 25);
  Textos(r2, 3, "Se pasó");
  Textos(r2, 4, "19     20");
  r2.Gana[4][2] = 1;
  Textos(r2, 2, "Black J");
  r2.Gana[2][1] = 1;
  RegistroMano& r3 = Mano(3, "Banca", 5);
  Textos(r3, 1, "21");
  Textos(r3, 3, "12");
  Textos(r3, 4, "16");
  Textos(r3, 2, "Se pasó");
  Compara("marcador_blackjack");
}

TEST_F(ImagenesMarcador, Poker) {
  Juego(kJuegoPoker, 3);
  RegistroMano& r1 = Mano(1, "Ana", 60);
  Textos(r1, 1, "Doble pareja", "K K 5 5 2");
  Textos(r1, 2, "Doble pareja", "K K 5 5 3");
  Textos(r1, 3, "Pareja", "9 9 7 4 2");
  Textos(r1, 4, "Carta alta", "A J 8 6 3");
  r1.Gana[1][1] = 1;
  r1.Gana[2][1] = 1;
  r1.Gana[3][1] = 3;
  r1.Gana[4][1] = 4;
  RegistroMano& r2 = Mano(2, "Luis", 85);
  Textos(r2, 1, "Trío", "Q Q Q 7 2");
  Textos(r2, 2, "----");
  Textos(r2, 3, "Color", "J 9 6 4 3");
  Textos(r2, 4, "Escalera", "8 7 6 5 4");
  r2.Gana[3][1] = 1;
  Compara("marcador_poker");
}

TEST_F(ImagenesMarcador, SieteYMedia) {
  Juego(kJuegoSieteYMedia, 6);
  const char* bancas[] = {"", "Ana", "Ana", "Ana", "Luis", "Luis"};
  for (int k = 1; k <= 5; ++k) {
    // Hands alternate: odd k gives -5 and even k gives 10; bancas gives Ana for hands 1 to 3 and
    // Luis for 4 and 5, matching banca below.
    RegistroMano& r = Mano(k, bancas[k], k % 2 == 0 ? 10 : -5);
    const int banca = k <= 3 ? 1 : 2;
    for (int j = 1; j <= 4; ++j) {
      if (j == banca) {
        Textos(r, j, "7");
      } else {
        // Only hand 2, player 3 gets the two-part text with Media; every other non-banker shows 6
        // y 1/2.
        Textos(r, j, k == 2 && j == 3 ? "7 y 1/2Se pasó" : "6 y 1/2",
               k == 2 && j == 3 ? "Media" : "");
        r.Gana[j][1] = j % 2;
      }
    }
    // Set after the inner loop, which skips the banker, so the banker's entry is 1 on even hands
    // and 0 on odd ones.
    r.Gana[banca][1] = k % 2 == 0 ? 1 : 0;
  }
  Compara("marcador_sieteymedia");
}

TEST_F(ImagenesMarcador, TuteIndividualConUnTute) {
  Juego(kJuegoTute, 3);
  RegistroMano& r1 = Mano(1, "Ana");
  Textos(r1, 1, "65");
  Textos(r1, 2, "22");
  Textos(r1, 3, "0");
  Textos(r1, 4, "43");
  r1.Cuenta[1] = 2;
  r1.Cuenta[3] = 1;
  r1.Gana[1][1] = 1;
  RegistroMano& r2 = Mano(2, "Luis");
  Textos(r2, 1, "0");
  Textos(r2, 2, "0", "Tute de Reyes");
  Textos(r2, 3, "0");
  Textos(r2, 4, "0");
  r2.Gana[2][1] = 1;
  // One for player 1 and one for player 2, as each has one hand's Gana set above.
  ManosGanadas = {0, 1, 1, 0, 0};
  Compara("marcador_tute");
}

TEST_F(ImagenesMarcador, TuteEnParejasConLasManosGanadas) {
  ModalidadJuego = 2;
  Juego(kJuegoTute, 13);
  for (int k = 1; k <= 12; ++k) {
    // The name cycles through seats: k = 5 gives Nombres[1], Ana, and k = 12 gives Nombres[4],
    // Juan.
    RegistroMano& r = Mano(k, Nombres[(k - 1) % 4 + 1]);
    // Each cell is distinct, for example hand 12, player 3 shows 42.
    for (int j = 1; j <= 4; ++j) Textos(r, j, std::to_string(10 * j + k));
    // Odd hands go to 1 and even hands to 2, six each, which is what ManosGanadas below records.
    r.Gana[k % 2 == 0 ? 2 : 1][1] = 1;
    // Marks only hands 3, 6, 9 and 12.
    r.Cuenta[3] = k % 3 == 0 ? 1 : 0;
  }
  ManosGanadas = {0, 6, 6, 0, 0};
  Compara("marcador_tute_parejas");
}

TEST_F(ImagenesMarcador, Brisca) {
  // Set before Juego; player 4 also gets no texts in these hands.
  EstadoJugador[4] = 2;
  Juego(kJuegoBrisca, 3);
  RegistroMano& r1 = Mano(1, "Ana");
  Textos(r1, 1, "58");
  Textos(r1, 2, "34");
  Textos(r1, 3, "28");
  r1.Gana[1][1] = 1;
  RegistroMano& r2 = Mano(2, "Luis");
  Textos(r2, 1, "30");
  Textos(r2, 2, "20");
  Textos(r2, 3, "70");
  r2.Gana[3][1] = 1;
  ManosGanadas = {0, 1, 0, 1, 0};
  Compara("marcador_brisca");
}

TEST_F(ImagenesMarcador, Cinquillo) {
  Juego(kJuegoCinquillo, 3);
  RegistroMano& r1 = Mano(1, "Ana");
  Textos(r1, 1, "14");
  r1.Gana[1][1] = 1;
  Textos(r1, 2, "7", "A 4 12 ");
  Textos(r1, 3, "0");
  Textos(r1, 4, "7", "3 6 ");
  RegistroMano& r2 = Mano(2, "Luis");
  Textos(r2, 1, "5", "5 ");
  Textos(r2, 2, "9");
  r2.Gana[2][1] = 1;
  Textos(r2, 3, "1", "A ");
  Textos(r2, 4, "3", "3 ");
  ManosGanadas = {0, 1, 1, 0, 0};
  Compara("marcador_cinquillo");
}

TEST_F(ImagenesMarcador, PartidaVacia) {
  // No hands are recorded, so the window is compared with no rows filled in.
  Juego(kJuegoTute, 1);
  Compara("marcador_vacio");
}

}  // namespace
