// Directed lists.
#include <string>

#include "analyseur_test.hpp"
#include "reader/and_interne.hpp"

namespace {

// Expands lists nested in angle brackets and compares the delivered terms with the expected ones.
// Most tests hand a text to termes, which returns the terms as a type letter and a value, closed
// by FIN, and leaves the console text in console_, so it has to run before console_ is checked.
// One test reads with and_lire_terme instead, to look at a queue between two terms. After an
// error, reading resumes on the next line.
struct cas_liste {
  const char* texte;
  Termes attendu;
};

const std::string incorrect = "E10: LISTE DIRIGEE : DERNIER TERME LU INCORRECT";
const std::string non_numerique = "E10: TERME INCORRECT DANS LISTE NUMERIQUE";

// The body is evaluated anew in each round: 0 A (I) with I = 1 then 2 gives 0 1, then 0 1 2. An
// error takes the place of the whole list, so I = 1 12AB delivers no value for the good 1.
TEST_F(Analyseur, ListesDirigees) {
  const cas_liste cas[] = {
      {"< < (2*I) > I = 1 A 3 >", {"I2", "I4", "I6", "FIN"}},
      // The outermost level varies slowest.
      {"< < < (I) (J) > I = 1 A 3 > J = 10 20 >",
       {"I1", "I10", "I2", "I10", "I3", "I10", "I1", "I20", "I2", "I20", "I3", "I20", "FIN"}},
      // CPTR counts over all rounds of the outer levels.
      {"< < < (CPTR('I')) > I = 1 A 3 > j = 1 2 >", {"I1", "I2", "I3", "I4", "I5", "I6", "FIN"}},
      {"< < < (CPTR('j')) > i = 1 2 > J = 7 >", {"I1", "I1", "FIN"}},
      {"< < 0 A (I) > I = 1 2 >", {"I0", "I1", "I0", "I1", "I2", "FIN"}},
      {"< <\n  (I) X\n> I = 1 2 >", {"I1", "NX", "I2", "NX", "FIN"}},
      {"< < (I) > I = 2 A 3\n> 9", {"I2", "I3", "I9", "FIN"}},
      {"< < (i*1.5) > I = 1 -2 >", {"R1.5", "R-3", "FIN"}},
      // The level's name hides a global variable of the same name.
      {"< I = 100 >\n< < (I) > I = 1 >\n(I)", {"I1", "I100", "FIN"}},
      {"< 5 >", {incorrect, "FIN"}},
      {"< < (I) > I 1 >", {incorrect, "FIN"}},
      {"< < (I) > = 1 >", {incorrect, "FIN"}},
      {"< < (I) > ABCDEFGHIJKLMNOPQ = 1 >", {incorrect, "FIN"}},
      {"< < > I = 1 >", {incorrect, "FIN"}},
      {"< < < (I) > I = 1 >", {incorrect, "FIN"}},  // a level without its name: the end of the file
      {"<<<<<<<<<<< 1 > A = 1 >", {"E10: LISTE_DIRIGEE : NOMBRE MAXI NIVEAUX DEPASSE", "FIN"}},
      {"< < (I) > I = X >", {non_numerique, "FIN"}},
      {"< < (I) > I = 1 12AB >", {"E9:12 : TERME INCORRECT OU AMBIGU", "FIN"}},
  };
  for (const cas_liste& c : cas) EXPECT_EQ(termes(c.texte), c.attendu) << c.texte;
}

// Ten brackets are the list's own and nine levels; two values per level give 2^9 = 512 rounds of
// the body. An eleventh bracket is refused in the table above.
TEST_F(Analyseur, DixNiveaux) {
  Termes attendu;
  for (int k = 0; k < 512; ++k) attendu.push_back("I1");
  attendu.push_back("FIN");
  EXPECT_EQ(termes("<<<<<<<<<< 1 > A1 = 1 2 > A2 = 1 2 > A3 = 1 2 > A4 = 1 2 > A5 = 1 2 > A6 = 1 2 > "
                   "A7 = 1 2 > A8 = 1 2 > A9 = 1 2 >"),
            attendu);
}

TEST_F(Analyseur, LesValeursDesNiveauxSontRetirees) {
  preparer("< V = 3 >\n< < (I) > I = 1 A 3 >\n(V)");
  capturer();
  bool erreur = false;
  and_lire_terme(erreur);
  EXPECT_EQ(and_nb_termes(liste, variables), 1);  // the assignment's value only
  // The first read delivered 1; these three deliver 2, 3 and then (V), whose value must have
  // survived the removal of I's values.
  for (int k = 0; k < 3; ++k) and_lire_terme(erreur);
  EXPECT_EQ(decrire(), "I3");
  console();
}

TEST_F(Analyseur, ErreurDansUnNiveau) {
  EXPECT_EQ(termes("< < < (I) > I = 1 X > J = 5 >\nZ"), (Termes{non_numerique, "NZ", "FIN"}));
  EXPECT_EQ(console_,
            "\n  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE :\n\n"
            " ANALYSE> < < < ( I ) >\n"
            " ANALYSE> I = 1 X\n"
            " MESSAGE>  TERME INCORRECT DANS LISTE NUMERIQUE\n"
            " MESSAGE>  ERREUR DURANT EVALUATION LISTE DIRIGEE - NIVEAU :     2\n"
            " MESSAGE> VARIABLE J                = 5\n");
}

// The body fails in the first round, at level 1: both variables are listed with their first
// values, innermost first.
TEST_F(Analyseur, ErreurDansLeCorps) {
  EXPECT_EQ(termes("< < < (I+Y) > I = 1 2 > J = 7 8 >"),
            (Termes{"E10:Y                : VARIABLE INCORRECTE DANS EXPRESSION", "FIN"}));
  EXPECT_EQ(console_,
            "\n  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE :\n\n"
            " ANALYSE> < < < ( I + Y )\n"
            " MESSAGE> Y                : VARIABLE INCORRECTE DANS EXPRESSION\n"
            " MESSAGE>  ERREUR DURANT EVALUATION LISTE DIRIGEE - NIVEAU :     1\n"
            " MESSAGE> VARIABLE I                = 1\n"
            " MESSAGE> VARIABLE J                = 7\n");
}

TEST_F(Analyseur, UneListeDirigeeSansFinRempliLaSortie) {
  // The body runs until the output of the level overflows: the run goes on.
  const Termes r = termes("< < < 1 2 3 > I = 1 A 100000 > J = 1 A 100000 >\n7");
  // The overflow error, the 7 of the next line and the end: none of the values laid before the
  // overflow is delivered.
  ASSERT_EQ(r.size(), 3U);
  EXPECT_EQ(r[0].substr(0, 4), "E12:");
  EXPECT_EQ(r[1], "I7");
}

}  // namespace
