// Helpers shared by the tests of the mechanics store.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/chaine.hpp"

// A regular expression that matches exactly `texte`.
inline std::string regex_exacte(std::string_view texte) {
  std::string r = "^";
  for (char c : texte) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) r += '\\';
    r += c;
  }
  return r + "$";
}

// The two console lines of a print-and-stop.
inline std::string lignes_arret(std::string_view procedure, std::string_view erreur) {
  return "  Erreur dans Procedure :" + std::string(procedure) + "\n  Erreur : " + std::string(erreur) + "\n";
}

// Runs the instructions in a child whose console goes to standard error, with
// the library in print-and-stop mode, and expects exit status 1 and exactly `sortie`.
#define ATTENDRE_ARRET_SC2(sortie, ...)       \
  EXPECT_EXIT(                                \
      {                                       \
        ::dup2(2, 1);                         \
        sc2_err_afficher_erreur_et_arreter(); \
        sc2_err_effacer();                    \
        ([&] { __VA_ARGS__; })();             \
      },                                      \
      ::testing::ExitedWithCode(1), regex_exacte(sortie))

// The procedure names on the error stack, from rank 1.
inline std::vector<std::string> pile_noms() {
  std::vector<std::string> noms;
  for (int r = 1; r <= sc2_err_nbre_messages(); ++r) {
    chaine<31> nom;
    chaine<50> err;
    sc2_err_consulter(r, nom.mutable_vue(), err.mutable_vue());
    noms.emplace_back(nom.trim());
  }
  return noms;
}

using paire = std::array<int, 2>;
