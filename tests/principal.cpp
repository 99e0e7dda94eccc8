// Test entry: a headless application, then every test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Bucle.h"
#include "tests/automatica/PartidaAutomatica.h"

// The leak check at the end of a test reads the dynamic thread-local blocks
// of the loaded libraries through an interception of the sanitizer runtime
// that mistakes some blocks for an older layout and crashes, depending only on
// where they happen to lie. Without it the check still scans every thread's
// stack and static thread-local storage.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plataforma::IniciaAplicacion(argc, argv);
  // A whole game that stops making progress fails the test that played it.
  automatica::PonAvisoDeAtasco([](const std::string& informe) { ADD_FAILURE() << informe; });
  return RUN_ALL_TESTS();
}
