// What the settings file tests share: a fresh work folder per test with a
// clean state, the messages the readers show (recorded, not shown), and the
// files' bytes.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Ficheros.h"
#include "state/Configuracion.h"
#include "state/Dinero.h"
#include "state/Estado.h"
#include "table/Mensajes.h"
#include "tests/CarpetaPrueba.h"

namespace prueba {

struct MensajeVisto {
  std::string titulo;
  std::string texto;
  int lineas = 0;
  int botones = 0;
};

class FicherosDeConfiguracion : public testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    ReiniciaConfiguracion();
    ReiniciaDinero();
    carpeta = CarpetaNuevaDePrueba();
    CarpetaTrabajo = carpeta.string();
    DesviaMensajes(
        [this](const std::string& titulo, const std::string& texto, int lineas, int botones) {
          mensajes.push_back({titulo, texto, lineas, botones});
          return BotonMensaje::Salir;
        });
  }
  void TearDown() override {
    DesviaMensajes({});
    std::filesystem::remove_all(carpeta);
  }

  std::string Ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }

  std::string Lee(const std::string& nombre) const { return LeeBytes(Ruta(nombre)); }
  void Escribe(const std::string& nombre, const std::string& bytes) const {
    EscribeBytes(Ruta(nombre), bytes);
  }

  // The texts of the messages shown, in order.
  std::vector<std::string> Textos() const {
    std::vector<std::string> textos;
    for (const auto& m : mensajes) textos.push_back(m.texto);
    return textos;
  }

  std::filesystem::path carpeta;
  std::vector<MensajeVisto> mensajes;
};

// While alive, no file of this process may grow beyond `bytes`: a write past
// it fails as on a full disk.
class DiscoLleno {
 public:
  explicit DiscoLleno(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &anterior_);
    rlimit limite = anterior_;
    limite.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~DiscoLleno() { setrlimit(RLIMIT_FSIZE, &anterior_); }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;

 private:
  rlimit anterior_{};
};

// A line as the settings files hold it.
inline std::string Linea(const std::string& contenido) {
  return "\"" + contenido + "\"\r\n";
}

inline std::string Blancos(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The file of a game with the defaults and no game in progress.
inline std::string FicheroPorDefecto() {
  const std::string cabecera = std::string("Jugador1 0501112") +  // name, level, state,
                               "Jugador2 0501113" +               // cards, control, character
                               "Jugador3 0501111" + "Jugador4 1001222" +
                               "-1" +                   // 65-66 pause after computer plays
                               "01" + "01" +            // 67-70 individual, opening law
                               "111" + "4" +            // 71-74 direction, deal, jokers; players
                               "11" + Blancos(13) +     // 75-76 deck, information window
                               "0 " + "0 " +            // 90-93 no game, no hand
                               Blancos(3) + "-001" +    // 97-100 no hand completed
                               "0" + " " + "0" + "0" +  // 101-104 starter, banker, constant
                               Blancos(2) + "01" +      // 107-108 direction step
                               "0200" + "005" + "025" + "003" + Blancos(4);
  return Linea(cabecera) + Linea(std::string(60, '0')) + Linea(std::string(28, '0'));
}

}  // namespace prueba
