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
      {"2147483000 A 2147483647 INC 100",
       {"I2147483000", "I2147483100", "I2147483200", "I2147483300", "I2147483400", "I2147483500", "I2147483600",
        "I2147483647", "FIN"}},
  };
  for (const cas_liste& c : cas) EXPECT_EQ(termes(c.texte), c.attendu) << c.texte;
}

TEST_F(Analyseur, GenerateursRefuses) {
  const cas_liste cas[] = {
      {"1 A 1.5", {extremites, "FIN"}},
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
