// Test helpers of the note library: a fresh working directory per test (with
// its parent, where "../exe/" and "../EXE/" live), file reading and writing.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "commun/arrets.hpp"
#include "commun/fichiers_test.hpp"
#include "platform/unites.hpp"

class RepertoireNote : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nom = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : nom)
      if (c == '/') c = '_';
    racine_ = std::filesystem::temp_directory_path() / ("vek_note_" + std::to_string(::getpid()) + "_" + nom);
    std::filesystem::remove_all(racine_);
    std::filesystem::create_directories(racine_ / "run");
    ancien_ = std::filesystem::current_path();
    std::filesystem::current_path(racine_ / "run");
  }
  void TearDown() override {
    for (int u : unites_ouvertes_) plt_fermer(u);
    std::filesystem::current_path(ancien_);
    std::filesystem::remove_all(racine_);
  }

  // Opens `unite` on a new file of the working directory.
  void ouvrir(int unite, const std::string& nom) {
    ASSERT_EQ(plt_ouvrir(unite, nom, plt_mode::remplacer), 0);
    unites_ouvertes_.push_back(unite);
  }
  // Closes `unite` and returns the content of its file.
  static std::string fermer_et_lire(int unite) {
    const std::string nom = plt_nom_fichier(unite);
    plt_fermer(unite);
    return lire(nom);
  }
  static std::string lire(const std::filesystem::path& p) { return lire_fichier(p); }
  static void poser(const std::filesystem::path& p, const std::string& texte) { ecrire_fichier(p, texte); }
  // Lines joined with LF, the last one ended too.
  static std::string lignes(const std::vector<std::string>& l) {
    std::string s;
    for (const std::string& x : l) s += x + "\n";
    return s;
  }

  std::filesystem::path racine_;
  std::filesystem::path ancien_;
  std::vector<int> unites_ouvertes_;
};

// What xmllint's HTML parser says of `texte` (its errors; empty when it has
// none, or when xmllint is absent), the text written to `nom` in the working directory.
inline std::string erreurs_html(const std::string& texte, const std::string& nom = "verif.html") {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) return {};
  ecrire_fichier(nom, texte);
  if (std::system(("xmllint --html --noout " + nom + " 2>" + nom + ".err").c_str()) != 0) return "xmllint failed";
  return lire_fichier(nom + ".err");
}

#include "commun/note_vek.hpp"
#include "note/utl_02_ecriture_resu.hpp"

// Number of the last entry as the numbering rule reads it: at each level from
// the entry's own up, the entries of that level since the nearest earlier entry
// one level up (since the first entry when there is none), then that entry.
inline std::vector<int> numero_par_la_regle(const std::vector<int>& niveaux) {
  const auto niveau = [&](int e) { return niveaux[static_cast<std::size_t>(e - 1)]; };
  const int n = static_cast<int>(niveaux.size());
  std::vector<int> c(static_cast<std::size_t>(std::max(niveau(n), 0)), 0);
  int u = n;
  for (int l = niveau(n); l >= 1; --l) {
    int p = 0;  // the nearest earlier entry one level up, 0 when none
    if (l >= 2)
      for (p = u - 1; p >= 1 && niveau(p) != l - 1;) --p;
    p = std::max(p, 0);
    for (int e = p + 1; e <= u; ++e) c[static_cast<std::size_t>(l - 1)] += niveau(e) == l ? 1 : 0;
    u = p;
  }
  return c;
}

// A grid of texts given row by row.
inline utl_01_grille<std::string> grille_textes(const std::vector<std::vector<std::string>>& lignes) {
  utl_01_grille<std::string> g(static_cast<int>(lignes.size()), lignes.empty() ? 0 : static_cast<int>(lignes[0].size()));
  for (int i = 1; i <= g.lignes(); ++i)
    for (int j = 1; j <= g.colonnes(); ++j)
      g(i, j) = lignes[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
  return g;
}

// End banner of the French text note: 12 empty lines, the rows, 7 empty lines.
inline std::string banniere_fr() {
  return std::string(12, '\n') +
         "  XXXXXX XX XX   XX    XXXX   XXXXX    XX     XXXX      XX   XX XXXX     XX  \n"
         "  XX     XX XXX  XX    XX XX  XX       XX    XX  XX     XXX  XX XX XX   X  X \n"
         "  XX     XX XXX  XX    XX  XX XX       XX    XX  XX     XXX  XX XX  XX XX  XX\n"
         "  XXXX   XX XX X XX    XX  XX XXXX     XX    XXXXXX     XX X XX XX  XX XX    \n"
         "  XX     XX XX X XX    XX  XX XX       XX    XX  XX     XX X XX XX  XX XX    \n"
         "  XX     XX XX  XXX    XX  XX XX       XX    XX  XX     XX  XXX XX  XX XX  XX\n"
         "  XX     XX XX  XXX    XX XX  XX       XX    XX  XX     XX  XXX XX XX   X  X \n"
         "  XX     XX XX   XX    XXXX   XXXXX    XXXXX XX  XX     XX   XX XXXX     XX  \n" +
         std::string(7, '\n');
}

// The writer initialised as the program does it (text unit 9, HTML unit 10,
// titles numbered, collapsible table of contents, depth 10, "fr"), in a fresh
// directory. `ecrire` runs a sequence of calls on two fresh notes and keeps what
// they hold (the headings held back written, as closing the notes does).
class NoteDouble : public RepertoireNote {
 protected:
  void SetUp() override {
    RepertoireNote::SetUp();
    initialiser();
  }
  static void initialiser() { initialiser_note_vek(); }
  void ecrire(const std::function<void()>& appels) {
    ASSERT_EQ(plt_ouvrir(9, "n.txt", plt_mode::remplacer), 0);
    ASSERT_EQ(plt_ouvrir(10, "n.html", plt_mode::remplacer), 0);
    appels();
    utl_02_ecrire_titres_en_attente_html();
    txt_ = fermer_et_lire(9);
    html_ = fermer_et_lire(10);
  }
  std::string txt_;
  std::string html_;
};
