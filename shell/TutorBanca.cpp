#include "shell/TutorBanca.h"

void AconsejaBlackJack(int p) {
  static_cast<void>(p);
}

void AconsejaSiete(int p) {
  static_cast<void>(p);
}
