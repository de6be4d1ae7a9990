// The reader never crashes, hangs or overflows: every input, cut anywhere or
// made of random bytes, is read to its end.
#include <cstdint>
#include <string>

#include "analyseur_test.hpp"

namespace {

// Mixes assignments, nested lists, expressions, strings and comments, so that a cut can fall
// inside any of these.
const std::string echantillon =
    "VEK $ essai\n"
    "< L = 2.5 >\n"
    "MATE BETO 'B25' FCK (L*10.) 1 A 9 INC 2 3 * 1.5 0. A 1. DIV 4 1 REP 2 INC 3\n"
    "< < < (2*I) (SIN(1.*I)) (CPTR('J')) 'x' > I = 1 A 3 > J = 1 2 >\n"
    "('AB'+'CD') (MAX(1, 2.5D0)) (XCLOT(100., 50., 10.)) -7 # fin\n"
    "TITR \"Titre d'essai\" ; (1,\n 2) FIN_VEK\n";

// Reads every term up to the end of the file; false when it does not end.
bool lire_jusqu_a_la_fin() {
  // The bound turns an endless read into a failure. It is far above the roughly 108000 characters
  // of the longest text given here. The error flag is ignored on purpose of the loop: a faulty
  // term must not prevent reaching the end.
  for (int k = 0; k < 400000; ++k) {
    bool erreur = false;
    and_lire_terme(erreur);
    if (and_type_terme == type_fin_fichier) return true;
  }
  return false;
}

TEST_F(Analyseur, FichierCoupeNImporteOu) {
  // Both ends are included: the empty file and the whole sample.
  for (std::size_t n = 0; n <= echantillon.size(); ++n) {
    const std::string texte = echantillon.substr(0, n);
    preparer(texte);
    capturer();
    const bool fin = lire_jusqu_a_la_fin();
    console();
    ASSERT_TRUE(fin) << n;
  }
}

TEST_F(Analyseur, EchantillonLuEnEntier) {
  const Termes r = termes(echantillon);
  // Guards the index below, which would wrap round for fewer than two terms.
  ASSERT_GE(r.size(), 2U);
  EXPECT_EQ(r[r.size() - 2], "NFIN_VEK");
  EXPECT_EQ(console_, "");
}

TEST_F(Analyseur, OctetsAuHasard) {
  // The literal has 31 characters, so a length of 32 takes in its terminating NUL as well; newline
  // and NUL are thus drawn twice as often as the others.
  const std::string alphabet = std::string("<>=()*,+-./'\"$#;_AZazDE09 \t\n\n\xE9\xFF", 32) + std::string(1, '\0');
  const char* mots[] = {" A ", " REP ", " INC ", " DIV ", " SIN(", " XCLOT(", " < < ", " > I = ", " 1E3 ", " 9999999999 "};
  // The fixed seed makes a failing trial number reproducible.
  std::uint32_t graine = 12345;
  const auto hasard = [&graine](std::uint32_t n) {
    graine = graine * 1664525U + 1013904223U;
    // The low bits of such a generator repeat with short periods, so the top 24 are used.
    return (graine >> 8) % n;
  };
  for (int essai = 0; essai < 300; ++essai) {
    std::string texte;
    const std::uint32_t lg = hasard(700);
    while (texte.size() < lg) {
      if (hasard(5) == 0) {
        texte += mots[hasard(10)];
      } else {
        texte += alphabet[hasard(static_cast<std::uint32_t>(alphabet.size()))];
      }
    }
    preparer(texte);
    capturer();
    const bool fin = lire_jusqu_a_la_fin();
    console();
    ASSERT_TRUE(fin) << essai;
  }
}

TEST_F(Analyseur, LignesTresLonguesEtChaineOuverte) {
  // The string and the 3001 opening brackets are never closed.
  const std::string texte = std::string(100000, 'x') + "\n'" + std::string(5000, 'y') + "\n(" +
                            std::string(3000, '(') + "\n";
  preparer(texte);
  capturer();
  EXPECT_TRUE(lire_jusqu_a_la_fin());
  console();
}

}  // namespace
