// Command texts run in the test's own process through the real handlers: the
// text made the reader's input, the console captured, and the loop over the
// command keywords that a test's table of handlers answers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "commun/fichiers_test.hpp"
#include "platform/chaine.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"

// The unit the reader reads the commands from.
inline constexpr int unite_commandes_test = 50;

// Writes `contenu` to the file `chemin`, makes it the input of a fresh reader
// on unit 50 (closed first) and runs `lecture` with the console captured;
// returns the console. With VEK_TEST_CONSOLE set in the environment the
// console is left on the terminal (and an empty text returned).
inline std::string lire_commandes_test(const std::string& chemin, const std::string& contenu,
                                       const std::function<void()>& lecture) {
  plt_fermer(unite_commandes_test);
  ecrire_fichier(chemin, contenu);
  EXPECT_EQ(plt_ouvrir(unite_commandes_test, chemin, plt_mode::lecture), 0);
  and_preparer_lecture();
  plt_vider_tout();
  const bool capture = std::getenv("VEK_TEST_CONSOLE") == nullptr;
  if (capture) ::testing::internal::CaptureStdout();
  lecture();
  plt_vider_tout();
  return capture ? ::testing::internal::GetCapturedStdout() : std::string();
}

// A command of a test's table: its keyword (four letters) and its handler.
struct commande_test {
  std::string_view mot;
  std::function<void(bool&)> lire;
};

// Reads command keywords and runs their handlers up to "FIN_" or the first
// command error; a keyword outside the table goes to `autre`, with the flag.
// True when a command reported an error.
inline bool executer_commandes_test(std::initializer_list<commande_test> commandes,
                                    const std::function<void(const chaine<4>& mot, bool& erco)>& autre) {
  bool erco = false;
  for (;;) {
    chaine<4> mot;
    and_lire_deb_nom(mot, 4, erco);
    if (erco || mot == "FIN_") break;
    const auto c =
        std::find_if(commandes.begin(), commandes.end(), [&](const commande_test& x) { return mot == x.mot; });
    if (c == commandes.end())
      autre(mot, erco);
    else
      c->lire(erco);
    if (erco) break;
  }
  return erco;
}

// The same, a keyword outside the table being a test failure.
inline bool executer_commandes_test(std::initializer_list<commande_test> commandes) {
  return executer_commandes_test(commandes,
                                 [](const chaine<4>& mot, bool&) { ADD_FAILURE() << "commande " << mot.str(); });
}
