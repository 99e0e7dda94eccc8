// Both settings windows opened from the main bar as the user does it: a name
// and the speed changed in the seats window, a rule and then the game changed
// in the rules window, the program left; both settings files hold the new
// values and nothing else changed.
#include <gtest/gtest.h>

#include <string>

#include "platform/Reloj.h"
#include "shell/FicherosConfiguracion.h"
#include "shell/Partida.h"
#include "state/Estado.h"
#include "table/Botonera.h"
#include "tests/AjustesPrueba.h"

namespace {

class AjustesExtremo : public prueba::AjustesPrueba {};

TEST_F(AjustesExtremo, DesdeLaBotoneraHastaLosFicheros) {
  // Slower than full speed the waits are real: the real clock paces them.
  plataforma::PonRelojDePrueba({});
  FicheroJuego(kJuegoPoker);
  FicheroJuego(kJuegoBrisca);
  CodigoJuego = kJuegoPoker;
  Sonido = true;
  VelocidadJuego = 100;
  GrabaConfiguracionGeneral();
  IniciaJuego();
  const std::string pokerAntes = Lee(NombreFicheroJuego(kJuegoPoker));
  const std::string briscaAntes = Lee(NombreFicheroJuego(kJuegoBrisca));
  PonAccionBoton(kBotonPersonal, MuestraPersonal);
  PonAccionBoton(kBotonNormas, MuestraNormas);
  ActivaBoton(kBotonPersonal);
  ActivaBoton(kBotonNormas);

  // The seats window: seat 4's name, and the speed knob from 100 to 75.
  plataforma::Programa(0, [] {
    Personal* v = PersonalAbierto();
    ASSERT_NE(v, nullptr);
    v->Txt_Nombre(4).ponTexto("");
    v->Txt_Nombre(4).escribe("eva");
    const plataforma::Control& velocidad = v->Pic_Potenciometro[kPotenciometroVelocidad];
    Mueve(*v, velocidad, 114, 25, 0);
    v->ventana.simulaRaton(TipoRaton::Pulsar, velocidad.x() + 114, velocidad.y() + 25);
    Mueve(*v, velocidad, 89, 25, plataforma::kBotonIzquierdo);
    v->ventana.simulaRaton(TipoRaton::Soltar, velocidad.x() + 89, velocidad.y() + 25);
    Pulsa(*v, v->Pic_BotSalir, 25, 25);
  });
  PulsaBoton(kBotonPersonal);
  EXPECT_EQ(PersonalAbierto(), nullptr);
  EXPECT_EQ(Nombres[4], "Eva");
  EXPECT_EQ(VelocidadJuego, 75);
  EXPECT_FALSE(ReiniciarPartida);

  // The rules window: the manual deal, then Brisca.
  respuestas["Lista 'Juego Activado'"] = BotonMensaje::Si;
  plataforma::Programa(0, [] {
    Normas* v = NormasAbierto();
    ASSERT_NE(v, nullptr);
    PulsaSelector(*v, kSelectorReparto);
    Pulsa(*v, v->Pic_Buleano[kJuegoBrisca], 5, 5);
  });
  PulsaBoton(kBotonNormas);
  EXPECT_EQ(NormasAbierto(), nullptr);
  EXPECT_EQ(CodigoJuego, kJuegoBrisca);

  // The way out.
  PulsaBoton(kBotonSalir);
  ASSERT_FALSE(registro.empty());
  EXPECT_EQ(registro.back(), "fin del programa");

  EXPECT_EQ(Lee(kFicheroGeneral), "\"58-1075" + std::string(118, ' ') + "\"\r\n");
  // The Póker file: seat 4's name (columns 49..57) and the deal (column 72).
  std::string poker = pokerAntes;
  poker.replace(1 + 48, 9, "Eva      ");
  poker[1 + 71] = '2';
  EXPECT_EQ(Lee(NombreFicheroJuego(kJuegoPoker)), poker);
  EXPECT_EQ(Lee(NombreFicheroJuego(kJuegoBrisca)), briscaAntes);
}

}  // namespace
