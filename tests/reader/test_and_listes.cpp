// Term lists and list generators.
#include <string>

#include "analyseur_test.hpp"

namespace {

struct cas_liste {
  const char* texte;
  Termes attendu;
};

const std::string precedence = "E10: ERREUR DE PRECEDENCE DANS REPETITEUR OU INCREMENTATEUR";
const std::string extremites = "E10: EXTREMITES INTERVALLE INCREMENTATION INCORRECTES";
const std::string incrementation = "E10: PARAMETRES INCREMENTATION INCORRECTS";
const std::string repetiteur = "E10: PARAMETRES REPETITEUR INCORRECTS";

TEST_F(Analyseur, Generateurs) {
  const cas_liste cas[] = {
      {"0 A 9 INC 2", {"I0", "I2", "I4", "I6", "I8", "I9", "FIN"}},
      {"0 A 10 INC 2", {"I0", "I2", "I4", "I6", "I8", "I10", "FIN"}},
      {"1 A 4", {"I1", "I2", "I3", "I4", "FIN"}},
      {"4 a 1", {"I4", "I3", "I2", "I1", "FIN"}},
      {"1.0 A 3.5", {"R1", "R2", "R3", "R3.5", "FIN"}},
      {"1 A 2", {"I1", "I2", "FIN"}},
      {"1 A 1", {"I1", "FIN"}},
      {"1.D0 A 1.5D0", {"D1.5", "FIN"}},
      {"0. A 1. INC 0.5", {"R0", "R0.5", "R1", "FIN"}},
      {"3 * 1.5", {"R1.5", "R1.5", "R1.5", "FIN"}},
      {"1 * X", {precedence, "FIN"}},  // the whole list is refused
      {"1 REP 3 INC 2", {"I1", "I3", "I5", "I7", "FIN"}},
      {"1 REP 1 INC 2", {"I1", "I3", "FIN"}},
      {"0 A 10 DIV 4", {"I0", "I2", "I4", "I6", "I10", "FIN"}},
      {"0. A 10. DIV 4", {"R0", "R2.5", "R5", "R7.5", "R10", "FIN"}},
      {"0 A 10 DIV 1", {"I0", "I10", "FIN"}},
      {"10 A 0 INC -5", {"I10", "I5", "I0", "FIN"}},
      {"1 2 -3 +4", {"I1", "I2", "I-3", "I4", "FIN"}},
      {"1 A 3 5", {"I1", "I2", "I3", "I5", "FIN"}},
      {"-2 A -1.", {extremites, "FIN"}},
      {"(1, 2) 3", {"I1", "I2", "I3", "FIN"}},
      {"1 A (3)", {"I1", "I2", "I3", "FIN"}},
      {"(0) A (2) INC (1)", {"I0", "I1", "I2", "FIN"}},
      // Reals with and without D mix: the list is of doubles.
      {"0. A 1.D0 INC 0.5", {"D0", "D0.5", "D1", "FIN"}},
      {"1.5D0 REP 2 INC 1.", {"D1.5", "D2.5", "D3.5", "FIN"}},
      // One step within 1E-4: the start and the end.
      {"0. A 0.99999 INC 1.", {"R0", "R0.99999", "FIN"}},
      {"2147483000 A 2147483647 INC 100",
       {"I2147483000", "I2147483100", "I2147483200", "I2147483300", "I2147483400", "I2147483500", "I2147483600",
        "I2147483647", "FIN"}},
  };
  for (const cas_liste& c : cas) EXPECT_EQ(termes(c.texte), c.attendu) << c.texte;
}

TEST_F(Analyseur, GenerateursRefuses) {
  const cas_liste cas[] = {
      {"1 A 1.5", {extremites, "FIN"}},
      {"1 A 2.D0", {extremites, "FIN"}},
      {"1. A 3.D0 INC 1", {incrementation, "FIN"}},
      // A step larger than the range, under 1E-6, or between equal ends.
      {"0. A 0.9 INC 2.", {incrementation, "FIN"}},
      {"0. A 1.D-5 INC 1.D-7", {incrementation, "FIN"}},
      {"1. A 1. INC 0.5", {incrementation, "FIN"}},
      {"1. A 1. DIV 2", {incrementation, "FIN"}},
      {"1 A 3 DIV 3", {incrementation, "FIN"}},  // integer step 0
      // More steps than a generator lays.
      {"0 A 100001 INC 1", {incrementation, "FIN"}},
      {"0. A 1. DIV 100002", {incrementation, "FIN"}},
      {"1 REP 100001 INC 1", {incrementation, "FIN"}},
      {"100001 * 1.5", {repetiteur, "FIN"}},
      {"1 A 100003", {extremites, "FIN"}},
      {"0 A 1 INC 0.5", {incrementation, "FIN"}},
      {"0 A 10 INC -2", {incrementation, "FIN"}},
      {"0 A 10 INC 0", {incrementation, "FIN"}},
      {"0 A 10 INC 20", {incrementation, "FIN"}},
      {"0 * 1", {repetiteur, "FIN"}},
      {"1.5 * 2", {repetiteur, "FIN"}},
      {"1000000 * 1", {repetiteur, "FIN"}},
      {"1 REP 3", {precedence, "FIN"}},
      {"1 REP 0 INC 2", {incrementation, "FIN"}},
      {"1 REP 2 INC 0.5", {incrementation, "FIN"}},
      {"1 A (1, 2)", {precedence, "FIN"}},
      {"1 A 5 INC 2 DIV 2", {precedence, "FIN"}},
      {"1 DIV 2", {precedence, "FIN"}},
      {"A 2", {precedence, "FIN"}},
      {"0 A 1 DIV 2", {incrementation, "FIN"}},  // integer step 0
      {"1 A 1 DIV 2", {incrementation, "FIN"}},
      {"0 A 10 DIV 2.", {incrementation, "FIN"}},
      // Values beyond the integer range are refused, not wrapped.
      {"-2000000000 A 2000000000 DIV 1", {incrementation, "FIN"}},
      {"2000000000 REP 10 INC 2000000000", {incrementation, "FIN"}},
      {"99999999999.E25 REP 100000 INC 99999999999.E25", {incrementation, "FIN"}},
      {"- X", {"E10: OPERATEUR UNAIRE SUIVI D UN OPERANDE NON NUMERIQUE", "FIN"}},
      {"1 A 12AB",
       {"E9:12 : TERME INCORRECT OU AMBIGU", "FIN"}},
  };
  for (const cas_liste& c : cas) EXPECT_EQ(termes(c.texte), c.attendu) << c.texte;
}

// The largest lists a generator lays, and what one line holds: 100,000
// terms, its end included, with 400,000 characters, each value taking the
// characters of its text and one more.
TEST_F(Analyseur, ListesLesPlusLongues) {
  const std::string capacite = "E12: DEPASSEMENT CAPACITE  DANS LISTE   SORTIE";
  struct cas_longueur {
    const char* texte;
    std::size_t valeurs;  // 0: refused for want of room
  };
  const cas_longueur cas[] = {
      {"99999 * 1", 99999},
      {"100000 * 1", 0},
      // 1 to 60000 written out: 9 x 2 + 90 x 3 + 900 x 4 + 9000 x 5 + 50001 x 6
      // = 348,894 characters; to 70000, 408,894.
      {"1 A 60000", 60000},
      {"1 A 70000", 0},
      // Reals take more: 99,998 of them, at least "1.000" and a blank each.
      {"1. A 99998. INC 1.", 0},
  };
  for (const cas_longueur& c : cas) {
    const Termes t = termes(std::string(c.texte) + "\n");
    if (c.valeurs == 0) {
      EXPECT_EQ(t, (Termes{capacite, "FIN"})) << c.texte;
    } else {
      ASSERT_EQ(t.size(), c.valeurs + 1) << c.texte;
      EXPECT_EQ(t.back(), "FIN");
    }
  }
}

TEST_F(Analyseur, TermeFautifDansUneListeSuiviDeSonMessage) {
  termes("1 A 12AB\n");
  EXPECT_EQ(console_,
            "\n  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE :\n\n"
            " ANALYSE> 1 A\n"
            " MESSAGE> 12 : TERME INCORRECT OU AMBIGU\n"
            " MESSAGE>  ERREUR DANS ANALYSE LISTE TERMES ( TERME , INCREMENTATEUR OU  REPETITEUR)\n");  // whole
}

TEST_F(Analyseur, ValeursGenereesAvecLeurTexteDansLEcho) {
  // The values an incrementer delivers have no text of their own (its start
  // value included); the end value keeps its lexeme.
  termes("-3 1 A 3 0. A 1. INC 0.5 1.D0 A 3.D0\n");
  EXPECT_EQ(erreurs(),
            ajuster("-3 1 2 3 0.000 0.5000 1. 0.10000000000000D+01 0.20000000000000D+01 3.D0", 200) + "\n");
}

TEST_F(Analyseur, UneValeurDeNomVenantDUneExpressionEstUneListe) {
  EXPECT_EQ(termes("('P'+12) 1 A ('X')"), (Termes{"NP12", precedence, "FIN"}));
}

}  // namespace
