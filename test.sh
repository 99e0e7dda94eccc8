#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test
# without a display.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
cmake -S . -B build-pruebas -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNAIPERAS_TESTS=ON -DNAIPERAS_SANITIZE=ON -DNAIPERAS_WERROR=ON >/dev/null
cmake --build build-pruebas
ctest --test-dir build-pruebas --output-on-failure -j "$(nproc)" "$@"
