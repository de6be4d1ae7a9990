// Variables and assignment.
#include <string>

#include "analyseur_test.hpp"

namespace {

const std::string syntaxe = "E10: ERREUR SYNTAXIQUE DANS AFFECTATION";

struct cas_affectation {
  const char* texte;
  Termes attendu;
};

TEST_F(Analyseur, Affectations) {
  const cas_affectation cas[] = {
      // Names compare without regard to case; a new value replaces the old.
      {"< X = 2 >\n< x = (X+1) >\n(X)", {"I3", "FIN"}},
      {"< X = 1 A 1 >\n(X)", {"I1", "FIN"}},
      {"< X = 5 >\n< X = 1 A 2 >\n(X)", {syntaxe, "I5", "FIN"}},
      {"< X = 'A' >", {"E10: ERREUR AFFECTATION : TERME AFFECTE NON NUMERIQUE", "FIN"}},
      {"< ABCDEFGHIJKLMNOPQ = 1 >", {"E10: ERREUR AFFECTATION : LONGUEUR DE VARIABLE INCORRECTE", "FIN"}},
      {"< ABCDEFGHIJKLMNOP = 1.5 >\n(abcdefghijklmnop*2)", {"R3", "FIN"}},
      {"< X = 2\nY", {syntaxe, "NY", "FIN"}},
      {"< X 2 >", {syntaxe, "FIN"}},
      {"< X = 1 2 >\n(X)", {syntaxe, "E10:X                : VARIABLE INCORRECTE DANS EXPRESSION", "FIN"}},
      {"< X = -2.5D0 > (X)", {"D-2.5", "FIN"}},
      // The list's and the assignment's messages follow the faulty term on the console.
      {"< X = 12AB >", {"E9:12 : TERME INCORRECT OU AMBIGU", "FIN"}},
      // A variable defined before a data error is still defined after it.
      {"< X = 4 >\n12AB\n(X)", {"E9:12 : TERME INCORRECT OU AMBIGU", "I4", "FIN"}},
  };
  for (const cas_affectation& c : cas) EXPECT_EQ(termes(c.texte), c.attendu) << c.texte;
}

TEST_F(Analyseur, MessageDUneAffectationRefusee) {
  termes("< X = 'A' > Y\n");
  EXPECT_EQ(console_,
            "\n  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE :\n\n"
            " ANALYSE> < X = 'A'\n"
            " MESSAGE>  ERREUR AFFECTATION : TERME AFFECTE NON NUMERIQUE\n");
}

TEST_F(Analyseur, AuPlus1999Affectations) {
  std::string texte;
  for (int k = 0; k < 1998; ++k) texte += "< V" + std::to_string(k % 50) + " = 1 >\n";
  texte += "< W = 7 >\n(W)\n< W = 8 >\n(W)\n";
  EXPECT_EQ(termes(texte),
            (Termes{"I7", "E10: ERREUR AFFECTATION : NOMBRE AFFECTATIONS >  NB_MAXI_VARIABLES_GLOBALES", "I7", "FIN"}));
}

TEST_F(Analyseur, LesValeursPartagentLaPlaceDesCaracteres) {
  // 8036 characters for every value ever assigned, each with its text and a separator.
  std::string texte;
  for (int k = 0; k < 1005; ++k) texte += "< V = 1234567 >\n";
  texte += "< V = 1 >\n(V)\n";
  const Termes r = termes(texte);
  ASSERT_EQ(r.size(), 3U);
  EXPECT_EQ(r[0], "E12: DEPASSEMENT CAPACITE  DANS LISTE   VARIABLE");
  EXPECT_EQ(r[1], "I1");
  // A capacity error stands alone in its phrase.
  EXPECT_EQ(console_,
            "\n  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE :\n\n"
            " ANALYSE> < V = 1234567 >\n"
            " MESSAGE>  DEPASSEMENT CAPACITE  DANS LISTE   VARIABLE\n");
}

}  // namespace
