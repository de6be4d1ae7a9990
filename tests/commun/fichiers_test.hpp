// A fresh temporary directory for one test, removed afterwards, and whole-file
// reads and writes in bytes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

// The whole content of a file, bytes as they are (empty when it cannot be read).
inline std::string lire_fichier(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Writes `texte` as the whole content of a file, making its directory when needed.
inline void ecrire_fichier(const std::filesystem::path& p, std::string_view texte) {
  if (!p.parent_path().empty()) std::filesystem::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary);
  f.write(texte.data(), static_cast<std::streamsize>(texte.size()));
}

// A directory named after the process and the running test, made empty on
// construction and removed with its content on destruction.
class repertoire_temporaire {
 public:
  explicit repertoire_temporaire(std::string_view prefixe) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nom = std::string(prefixe) + "_" + std::to_string(::getpid());
    if (info != nullptr) nom += std::string("_") + info->test_suite_name() + "_" + info->name();
    for (char& c : nom)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / nom;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~repertoire_temporaire() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  repertoire_temporaire(const repertoire_temporaire&) = delete;
  repertoire_temporaire& operator=(const repertoire_temporaire&) = delete;

  const std::filesystem::path& racine() const { return dir_; }
  // The path of `nom` in the directory.
  std::string chemin(std::string_view nom) const { return (dir_ / std::string(nom)).string(); }

 private:
  std::filesystem::path dir_;
};
