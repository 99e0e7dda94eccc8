// A work folder of the running test's own, empty at the start and removed at
// the end.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

class CarpetaDePrueba {
 public:
  CarpetaDePrueba() {
    const auto* prueba = testing::UnitTest::GetInstance()->current_test_info();
    ruta_ = (std::filesystem::temp_directory_path() /
             ("naiperas_" + std::string(prueba->name()) + "_" + std::to_string(getpid())))
                .string();
    std::filesystem::remove_all(ruta_);
    std::filesystem::create_directories(ruta_);
  }
  ~CarpetaDePrueba() { std::filesystem::remove_all(ruta_); }
  CarpetaDePrueba(const CarpetaDePrueba&) = delete;
  CarpetaDePrueba& operator=(const CarpetaDePrueba&) = delete;

  const std::string& ruta() const { return ruta_; }

 private:
  std::string ruta_;
};
