// Test entry: a headless application, then every test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Bucle.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plataforma::IniciaAplicacion(argc, argv);
  return RUN_ALL_TESTS();
}
