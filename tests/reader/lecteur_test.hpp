// Fixture of the reader tests: a command text written to a temporary file and
// connected to unit 50, the error file on unit 8, and the console captured.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "commun/fichiers_test.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"

class LecteurTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (capture_) console();
    plt_fermer(50);
    plt_fermer(8);
  }

  std::string chemin(const std::string& nom) const { return rep_.chemin(nom); }

  // Writes the command text and connects it to unit 50.
  void donnees(const std::string& texte) {
    plt_fermer(50);
    const std::string p = chemin("donnees.vek");
    std::ofstream(p, std::ios::binary) << texte;
    ASSERT_EQ(plt_ouvrir(50, p, plt_mode::lecture), 0);
  }

  // Connects the error file to unit 8.
  void ouvrir_erreurs() {
    plt_fermer(8);
    ASSERT_EQ(plt_ouvrir(8, chemin("donnees.err"), plt_mode::remplacer), 0);
  }

  // What the error file holds so far, with the echo of the phrases the
  // reader holds until what they set is computed with (a run writes it when
  // the next command starts).
  std::string erreurs() {
    and_ecrire_echo_retenu();
    plt_vider_tout();
    return contenu(chemin("donnees.err"));
  }

  // Starts capturing the console.
  void capturer() {
    plt_vider_tout();
    ::testing::internal::CaptureStdout();
    capture_ = true;
  }

  // What the console received since `capturer`; the capture ends.
  std::string console() {
    plt_vider_tout();
    capture_ = false;
    return ::testing::internal::GetCapturedStdout();
  }

  static std::string contenu(const std::string& p) { return lire_fichier(p); }

  repertoire_temporaire rep_{"vek_lecteur"};
  bool capture_ = false;
};
