// Expressions: precedence, typed arithmetic, strings, variables and refusals.
#include <string>

#include "analyseur_test.hpp"

namespace {

// The text to read and the terms it must give, in order: a type letter with its value, or E with a
// number and a message, then FIN.
struct cas_expression {
  const char* texte;
  Termes attendu;
};

const std::string precedence = "E10: SYNTAXE EXPRESSION INCORRECTE : ERREUR PRECEDENCE";
const std::string operation = "E10: OPERATION IMPOSSIBLE DANS EXPRESSION (DIVISION PAR ZERO OU DEPASSEMENT)";
const std::string concatenation = "E10: OPERANDES DE CONCATENATION INCORRECTS DANS EXPRESSION";

// A text may hold several expressions, whose terms come out in one list. Integers stay integers
// and divide towards zero: 2**(-1) gives 0, 7/2 gives 3 and -7/2 gives -3. The limits are
// approached from inside: 46340**2 is 2147395600, under 2147483647, where 46341**2 would pass it.
TEST_F(Analyseur, ExpressionsTypees) {
  const cas_expression cas[] = {
      {"(1+2*3)", {"I7", "FIN"}},
      {"(2**3) (2**(-1)) (7/2) (-7/2) (7/(-2))", {"I8", "I0", "I3", "I-3", "I-3", "FIN"}},
      {"((-1)**(-3)) (1**(-5)) (0**0) ((-2)**31) (2**30)",
       {"I-1", "I1", "I1", "I-2147483648", "I1073741824", "FIN"}},
      {"((-2147483647-1)**1) (46340**2) ((-3)**19)", {"I-2147483648", "I2147395600", "I-1162261467", "FIN"}},
      {"(1/2.0) (1+0.1) (2.5*2)", {"R0.5", "R1.1", "R5", "FIN"}},
      {"(1+2.D0)", {"D3", "FIN"}},
      // An integer mixed with a real passes through single precision.
      {"(16777217+0.) (16777217+0.D0)", {"R16777216", "D16777216", "FIN"}},
      // Integer division is exact in 32 bits.
      {"(16777217/1) (2147483647/2)", {"I16777217", "I1073741823", "FIN"}},
      {"(0.1+0.2D0)", {joindre("D", fmt_court(double(0.1f) + 0.2)), "FIN"}},
      {"(2.D0**0.5D0)", {joindre("D", fmt_court(1.4142135623730951)), "FIN"}},
      {"(1, 2, 3) (5)", {"I1", "I2", "I3", "I5", "FIN"}},
      {"(1, (2, 3)) 4", {"I1", "I2", "I3", "I4", "FIN"}},
      {"(2*(-3)) (-2.5) (+3) (-(2)) (((4)))", {"I-6", "R-2.5", "I3", "I-2", "I4", "FIN"}},
      {"('AB'+'CD') ('P'+12) ('P'+(-5)) (\"Q\"+'R')", {"NABCD", "NP12", "NP-5", "NQR", "FIN"}},
      {"('It''s'+'x')", {"NIT'SX", "FIN"}},  // a name, upper-cased
      {"(1 +\n  2)", {"I3", "FIN"}},
  };
  for (const cas_expression& c : cas) EXPECT_EQ(termes(c.texte), c.attendu) << c.texte;
}

// What follows a refused expression on its line is dropped, so the three divisions by zero give
// one error. A sign after an operator needs its own parentheses: (2*-3) fails where (2*(-3)) gives
// -6. Unknown names are cut or padded to 16 characters, which takes the q off the 17-letter one.
// 1.E20*1.E20 is 1E40, beyond the single range of about 3.4E38.
TEST_F(Analyseur, ExpressionsRefusees) {
  const cas_expression cas[] = {
      {"(2*-3)", {precedence, "FIN"}},
      {"(2**3**2)", {precedence, "FIN"}},
      {"(1 2)", {precedence, "FIN"}},
      {"()", {precedence, "FIN"}},
      {"(1+)", {precedence, "FIN"}},
      {"(1;2)", {precedence, "FIN"}},
      {"(1+2", {precedence, "FIN"}},  // the end of the file ends nothing but the file
      {"(12+'P')", {concatenation, "FIN"}},
      {"('P'+1.5)", {concatenation, "FIN"}},
      {"(X+1)", {"E10:X                : VARIABLE INCORRECTE DANS EXPRESSION", "FIN"}},
      {"(abcdefghijklmnopq)", {"E10:abcdefghijklmnop : VARIABLE INCORRECTE DANS EXPRESSION", "FIN"}},
      {"(1/0) (1./0.) (1.D0/0.D0)", {operation, "FIN"}},
      {"(2147483647+1)", {operation, "FIN"}},
      {"(-2147483647-2)", {operation, "FIN"}},
      {"(65536*65536)", {operation, "FIN"}},
      {"((-2147483647-1)/(-1))", {operation, "FIN"}},
      {"(2**31)", {operation, "FIN"}},
      {"(3**100)", {operation, "FIN"}},
      {"((-2147483647-1)**3)", {operation, "FIN"}},
      {"(10.**100)", {operation, "FIN"}},
      {"((-8.)**(1./3.))", {operation, "FIN"}},
      {"(1.E20*1.E20)", {operation, "FIN"}},
      {"(12AB)", {"E9:12 : TERME INCORRECT OU AMBIGU", "FIN"}},
  };
  for (const cas_expression& c : cas) EXPECT_EQ(termes(c.texte), c.attendu) << c.texte;
}

// Both comparisons take the whole of console_, so each call of termes must start it afresh. The
// echo stops at the refused sign, and X does not appear.
TEST_F(Analyseur, MessagesDUneExpressionRefusee) {
  termes("(2*-3) X\n");
  EXPECT_EQ(console_,
            "\n  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE :\n\n"
            " ANALYSE> ( 2 * -\n"
            " MESSAGE>  SYNTAXE EXPRESSION INCORRECTE : ERREUR PRECEDENCE\n");
  // 12AB fails as a term before the expression does, so there are two messages, the second without
  // the precedence wording, and the echo stops at 1.
  termes("(1 12AB)\n");
  EXPECT_EQ(console_,
            "\n  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE :\n\n"
            " ANALYSE> ( 1\n"
            " MESSAGE> 12 : TERME INCORRECT OU AMBIGU\n"
            " MESSAGE>  SYNTAXE EXPRESSION INCORRECTE\n");
}

TEST_F(Analyseur, ParenthesesProfondes) {
  EXPECT_EQ(termes(std::string(99, '(') + "1" + std::string(99, ')')), (Termes{"I1", "FIN"}));
  EXPECT_EQ(termes(std::string(101, '(') + "1" + std::string(101, ')') + "\n7"),
            (Termes{"E12: ERREUR TRAITEMENT EXPRESSION : DEPASSEMENT CAPACITE OPERATEURS", "I7", "FIN"}));
  // Nested calls fill the argument counts.
  std::string appels;
  // Breaks fall after k = 39 and k = 79, which makes lines of 161, 160 and 189 characters,
  // parentheses included.
  for (int k = 0; k < 101; ++k) appels += k % 40 == 39 ? "ABS(\n" : "ABS(";  // lines of 200 characters at most
  EXPECT_EQ(termes("(" + appels + "1." + std::string(102, ')') + ")"),
            (Termes{"E12: ERREUR TRAITEMENT EXPRESSION : DEPASSEMENT CAPACITE OPERATEURS", "FIN"}));
}

TEST_F(Analyseur, OperandesTropLongs) {
  const std::string a(150, 'a');
  // The commas keep three separate operands of 150 characters, 450 in all, which is more than the
  // operands may take together.
  EXPECT_EQ(termes("('" + a + "',\n'" + a + "',\n'" + a + "')"),
            (Termes{"E12: ERREUR TRAITEMENT EXPRESSION : DEPASSEMENT CAPACITE OPERANDES", "FIN"}));
  // A joined string longer than the term register is refused.
  EXPECT_EQ(termes("('" + a + "'+\n'" + std::string(60, 'b') + "')"), (Termes{concatenation, "FIN"}));
  // 150 + 49 = 199 characters still fit, where the 210 above did not. The result is a name, hence
  // the capitals.
  EXPECT_EQ(termes("('" + a + "'+\n'" + std::string(49, 'b') + "')"),
            (Termes{joindre("N", std::string(150, 'A') + std::string(49, 'B')), "FIN"}));
}

// The echo holds the computed values in place of the expressions, each written according to its
// type, on a line padded to 200 characters.
TEST_F(Analyseur, TexteDesValeursDansLEcho) {
  termes("(1+2.D0) (7/2) (1/2.) ('P'+12)\n");
  EXPECT_EQ(erreurs(), ajuster("0.30000000000000D+01 3 0.5000 P12", 200) + "\n");
}

}  // namespace
