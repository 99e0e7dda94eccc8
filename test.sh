#!/usr/bin/env bash
# Installs what is missing, builds the program as ./run.sh does with its
# warnings as errors, builds with the sanitizers and runs every test without a
# display.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
# Some warnings show only when optimising fully, as the test build does not.
cmake -S . -B build-avisos -G Ninja -DCMAKE_BUILD_TYPE=Release -DNAIPERAS_WERROR=ON >/dev/null
cmake --build build-avisos
# Line tables (-g1) are all the sanitizers' reports need; full debug info
# makes the test build a quarter slower.
cmake -S . -B build-pruebas -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DNAIPERAS_TESTS=ON -DNAIPERAS_SANITIZE=ON -DNAIPERAS_WERROR=ON >/dev/null
cmake --build build-pruebas
ctest --test-dir build-pruebas --output-on-failure -j "$(nproc)" "$@"
