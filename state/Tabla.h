// Fixed-size tables of the game state: nested std::array, indexed from 0 like
// the state's own bounds (a table declared 0..4 has five elements), with
// bounds checked in test builds. Assigning {} erases a table.
#pragma once

#include <array>
#include <cstddef>

namespace detalle {

template <class T, std::size_t N, std::size_t... Resto>
struct TablaAnidada {
  using tipo = std::array<typename TablaAnidada<T, Resto...>::tipo, N>;
};

template <class T, std::size_t N>
struct TablaAnidada<T, N> {
  using tipo = std::array<T, N>;
};

}  // namespace detalle

// Tabla<int, 5, 5, 55, 6> is indexed [0..4][0..4][0..54][0..5].
template <class T, std::size_t... N>
using Tabla = typename detalle::TablaAnidada<T, N...>::tipo;
