// Whole command files read through the typed readers by a small command loop
// in the manner of the program: the first word VEK, then keywords and their
// data up to FIN_, the loop ending at the first command that sets the flag.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "analyseur_test.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilitaires.hpp"
#include "commun/textes_test.hpp"

namespace {

// One call to lire_commandes runs a whole file: the values read land in lus_ and the console text
// in console_, which a test compares once the call has returned.
class Fichier : public Analyseur {
 protected:
  // Reads the command file; what the commands read is kept in `lus_`.
  bool lire_commandes(const std::string& texte) {
    preparer(texte, true);
    // Capture starts before the first read because lines are echoed while they are read.
    capturer();
    bool erco = false;
    chaine<4> mot;
    and_lire_deb_nom(mot, 4, erco);
    if (!erco && mot == "VEK") {
      for (;;) {
        and_lire_deb_nom(mot, 4, erco);
        // The word is read into four characters, so FIN_VEK arrives here as FIN_ and ends the loop
        // without error.
        if (erco || mot == "FIN_") break;
        commande(mot, erco);
        if (erco) break;
      }
    }
    console_ = console();
    return erco;
  }

  void commande(const chaine<4>& mot, bool& erco) {
    if (mot == "TITR") {
      chaine<vek_par_lg_titre> titre;
      vek_decoder_titre(titre, erco);
      if (!erco) lus_.push_back("titre " + std::string(titre.trim()));
    } else if (mot == "LONG") {
      double l = 0;
      and_lire_reel_d(l, erco);
      if (!erco) lus_.push_back("long " + fmt_court(l));
    } else if (mot == "NOMS") {
      // A count, then that many names.
      std::array<chaine<8>, 10> noms;
      auto vues = and_vues(noms);
      int nb = 0;
      and_lire_entier(nb, erco);
      // The clamp keeps the span within the ten names whatever count was read: 3 gives three
      // views, 12 gives ten and -1 gives none.
      if (!erco) and_lire_n_noms(std::span(vues).first(static_cast<std::size_t>(std::clamp(nb, 0, 10))), nb, 8, erco);
      if (erco) return;
      std::string l = "noms";
      for (int k = 0; k < nb; ++k) l.append(" ").append(noms[static_cast<std::size_t>(k)].trim());
      lus_.push_back(l);
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
  }

  // Filled in reading order, and only by commands read without error, so it also shows where the
  // loop stopped.
  std::vector<std::string> lus_;
};

std::string ligne_console(const std::string& l) { return l + "\n"; }
std::string ligne_erreurs(const std::string& l) { return ajuster(l, 200) + "\n"; }

TEST_F(Fichier, FichierComplet) {
  const bool erco = lire_commandes(
      "VEK\n"
      "TITR 'Poutre \"P1\"'\n"
      "< N = 3 >  $ trois travees\n"
      "LONG 12.5 LONG (N*0.5D0)\n"
      "NOMS 3 a1 B2 c3 LONG 0.1\n"
      "FIN_VEK\n"
      "ignore\n");
  EXPECT_FALSE(erco);
  // 0.1 has no D exponent, so it is read as a single, and widening it to double shows
  // 0.10000000149011612. The expression N*0.5D0 gives 3 * 0.5 = 1.5, and names come back in upper
  // case.
  EXPECT_EQ(lus_, (std::vector<std::string>{"titre Poutre \"P1\"", "long 12.5", "long 1.5", "noms A1 B2 C3",
                                            "long 0.10000000149011612"}));
  EXPECT_EQ(console_, ligne_console("VEK") + ligne_console("TITR 'Poutre \"P1\"'") +
                          ligne_console("< N = 3 >  $ trois travees") + ligne_console("LONG 12.5 LONG (N*0.5D0)") +
                          ligne_console("NOMS 3 a1 B2 c3 LONG 0.1") + ligne_console("FIN_VEK"));
  // Unlike the console echo, these lines are rebuilt from the terms read: quotes round the title
  // and the comment are gone, the expression is replaced by its value, and the assignment leaves
  // no line.
  EXPECT_EQ(erreurs(), ligne_erreurs("VEK") + ligne_erreurs("TITR Poutre \"P1\"") +
                           ligne_erreurs("LONG 12.5 LONG 0.15000000000000D+01") +
                           ligne_erreurs("NOMS 3 A1 B2 C3 LONG 0.1") + ligne_erreurs("FIN_VEK"));
}

TEST_F(Fichier, ErreurDeLecturePuisPlusRien) {
  const bool erco = lire_commandes(
      "VEK\n"
      "LONG X LONG 2\n"
      "LONG 3\n"
      "FIN_\n");
  EXPECT_TRUE(erco);
  EXPECT_TRUE(lus_.empty());
  // X is a name where a number is due. Neither the second LONG of that line nor the next line is
  // read, so LONG 3 is missing from the echo.
  EXPECT_EQ(console_, ligne_console("VEK") + ligne_console("LONG X LONG 2") +
                          "\n  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :\n"
                          "     - TERME LU : X\n"
                          "     - TERME LU INCORRECT : NON ENTIER REEL OU REEL DOUBLE\n");
  EXPECT_EQ(erreurs(), ligne_erreurs("VEK") + ligne_erreurs("LONG X LONG 2"));
}

TEST_F(Fichier, MotClefInconnu) {
  const bool erco = lire_commandes("VEK\nLONG 1\nEDI 2\nLONG 3\n");
  EXPECT_TRUE(erco);
  EXPECT_EQ(lus_, (std::vector<std::string>{"long 1"}));
  const std::string erreur = " Erreur de commande : \n      -  Mot clef  EDI  incorrect dans ce contexte\n";
  // The unknown keyword is reported after the echo of its line, and the loop stops there, so LONG
  // 3 is neither echoed nor read.
  EXPECT_EQ(console_, ligne_console("VEK") + ligne_console("LONG 1") + ligne_console("EDI 2") + en_console(erreur));
  EXPECT_EQ(erreurs(), ligne_erreurs("VEK") + ligne_erreurs("LONG 1") + ligne_erreurs("EDI 2") + erreur);
}

}  // namespace
