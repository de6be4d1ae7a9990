/*
 * Tests the settings that utl_02_initialiser leaves in shared globals, then the indenting, opening
 * and line cutting used to write a note. Files are read back only after their unit is closed, and
 * utl_02_ouvrir_fichier opens the units that the last utl_02_initialiser chose. The line cutting
 * needs no fixture, since it works on its arguments alone.
 */
#include <gtest/gtest.h>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "outils_note.hpp"

namespace {

using EtatNote = RepertoireNote;

TEST_F(EtatNote, InitialisationSansArgument) {
  // Values unlike the defaults come first, so the second call must put them back: the separation
  // goes from 5 to 3 and the language from "en" to "fr".
  utl_02_initialiser(
      {.opt_unit_txt = 9, .opt_lg_separation = 5, .opt_numeroter_titres = true, .opt_langue_entete = "en"});
  utl_02_initialiser();
  EXPECT_TRUE(glb_edition_txt);
  EXPECT_TRUE(glb_edition_html);
  EXPECT_EQ(glb_unit_txt, 0);
  EXPECT_EQ(glb_unit_html, 0);
  EXPECT_EQ(glb_lg_separation, 3);
  EXPECT_EQ(glb_lg_ligne, 300);
  EXPECT_EQ(glb_logiciel, 0);
  EXPECT_FALSE(glb_renseigner_sommaire);
  EXPECT_FALSE(glb_numeroter_titres);
  EXPECT_FALSE(glb_ecrire_sommaire);
  EXPECT_FALSE(glb_ecrire_sommaire_dynam);
  EXPECT_EQ(glb_profondeur_sommaire_voulue, 5);
  EXPECT_EQ(glb_langue_entete.vue(), "fr");
}

TEST_F(EtatNote, ProfondeurEtEnregistrementDesTitres) {
  struct cas {
    utl_02_initialiser_opt opt;
    int profondeur;
    bool renseigner;
  };
  const cas table[] = {
      {{.opt_profondeur_sommaire_voulue = 10}, 5, false},
      {{.opt_profondeur_sommaire_voulue = 3}, 3, false},
      {{.opt_numeroter_titres = true}, 5, true},
      {{.opt_numeroter_titres = true, .opt_ecrire_sommaire = false}, 5, true},
      {{.opt_numeroter_titres = false, .opt_ecrire_sommaire = false, .opt_ecrire_sommaire_dynam = true}, 5, true},
      {{.opt_numeroter_titres = false, .opt_ecrire_sommaire = false}, 5, false},
  };
  for (const cas& c : table) {
    // Cleared for each row, otherwise the flag set by the fifth row would still be true in the
    // last one, which expects false.
    utl_str_sommaire = utl_01_type_sommaire{};
    utl_02_initialiser(c.opt);
    EXPECT_EQ(glb_profondeur_sommaire_voulue, c.profondeur);
    EXPECT_EQ(glb_renseigner_sommaire, c.renseigner);
    // Recording empties the table of contents.
    EXPECT_EQ(utl_str_sommaire.tab_sommaire_initialise, c.renseigner);
  }
}

TEST_F(EtatNote, AlineaEtSautsDeLigne) {
  ouvrir(30, "a.txt");
  // Two blanks per level, so 3 gives six, and the line stays open for the text that follows.
  loc_alinea(30, 3);
  plt_ecrire(30, "abc");
  loc_alinea(30, 0);
  plt_ecrire(30, "def");
  loc_saut_ligne(30, 2);
  loc_saut_ligne(30, 0);
  plt_ecrire(30, "fin");
  EXPECT_EQ(fermer_et_lire(30), "      abc\ndef\n\n\nfin\n");
}

TEST_F(EtatNote, OuvertureDesNotes) {
  utl_02_initialiser({.opt_unit_txt = 31, .opt_unit_html = 32});
  // Neither a success nor the expected 1, so the check proves that the call sets it.
  int ier = -5;
  utl_02_ouvrir_fichier("n.txt  ", std::nullopt, std::nullopt, ier);
  EXPECT_EQ(ier, 1);  // the HTML note is on but has no path
  EXPECT_TRUE(plt_est_ouverte(31));
  // The failed call still left the text unit open; it is closed before the next opening uses it
  // again.
  plt_fermer(31);
  utl_02_ouvrir_fichier("n.txt", "n.html", "REPLACE", ier);
  EXPECT_EQ(ier, 0);
  plt_ecrire(31, "t");
  plt_ecrire(32, "h");
  utl_02_fermer_fichier();
  EXPECT_FALSE(plt_est_ouverte(31));
  EXPECT_FALSE(plt_est_ouverte(32));
  EXPECT_EQ(lire("n.txt"), "t\n");
  EXPECT_EQ(lire("n.html"), "h\n");
  utl_02_ouvrir_fichier("n.txt", "absent/n.html", "NEW", ier);
  EXPECT_NE(ier, 0);  // the HTML open is reported
  utl_02_fermer_fichier();
}

TEST(CoupureLignes, MotsEtMotsTropLongs) {
  struct cas {
    std::string texte;
    int largeur;
    std::vector<std::string> attendu;
  };
  // A remainder that fits is kept whole, even when empty. In "ab cd ef" at width 5, the window "ab
  // cd" has its last blank after "ab", so "cd ef" is left and fits.
  const cas table[] = {
      {"", 5, {""}},
      {"abcde", 5, {"abcde"}},
      {"ab cd ef", 5, {"ab", "cd ef"}},                               // the break is the last blank inside the width
      {"ab  cd", 3, {"ab", " cd"}},                                   // only the blank that ends the line goes
      {"abcdefghij k", 4, {"abcd", "efgh", "ij k"}},                  // a word longer than the width is cut
      {"   abcdefgh", 4, {"   a", "bcde", "fgh"}},                    // no word ends in the window
      {"a b c d e f g h", 3, {"a", "b", "c", "d", "e", "f", "g h"}},  // more than six lines
  };
  for (const cas& c : table) {
    const auto l = utl_02_int_couper_lignes(c.texte, c.largeur);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.end()), c.attendu) << c.texte;
  }
}

}  // namespace
