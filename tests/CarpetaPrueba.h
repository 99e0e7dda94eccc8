// A fresh work folder per test and the whole-file reads and writes the file
// tests check bytes with.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace prueba {

// An empty folder named after the running test and the process, so that no two
// tests (nor two runs side by side) ever share one.
inline std::filesystem::path CarpetaNuevaDePrueba() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  const auto carpeta = std::filesystem::temp_directory_path() /
                       ("naiperas-" + std::string(info->test_suite_name()) + "-" + info->name() +
                        "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

inline std::string LeeBytes(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void EscribeBytes(const std::filesystem::path& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
}

}  // namespace prueba
