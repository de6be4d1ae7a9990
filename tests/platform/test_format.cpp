/*
 * Compares the text the fmt_ functions return with literal expected strings, blanks, signs and
 * stars included. The tables of reals go through editer or fmt_formater, and the other cases call
 * the functions directly, so the same number can be seen under a fixed descriptor, under a format
 * read at run time and in a free record. Each expectation depends on its own row alone, with no
 * state carried from one to the next, so rows can be added or moved freely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/format.hpp"

namespace {

struct cas_reel {
  char code;  // F, E, D, G, S (ES)
  // e is the number of exponent digits for E, G and ES. With 0 the exponent takes two digits, or
  // three without the letter. F and D ignore it.
  int w, d, e;
  double v;
  const char* attendu;
};

// G is the default branch, so a row with any letter other than F, E, D or S is edited as G.
std::string editer(const cas_reel& c) {
  switch (c.code) {
    case 'F': return fmt_f(c.v, c.w, c.d);
    case 'E': return fmt_e(c.v, c.w, c.d, c.e);
    case 'D': return fmt_d(c.v, c.w, c.d);
    case 'S': return fmt_es(c.v, c.w, c.d, c.e);
    default: return fmt_g(c.v, c.w, c.d, c.e);
  }
}

const double inf = std::numeric_limits<double>::infinity();

const cas_reel cas_reels[] = {
    // G15.5: fixed point from 0.1 to below 10**5, four trailing blanks.
    {'G', 15, 5, 0, 0.25, "    0.25000    "},
    {'G', 15, 5, 0, 12345.0, "     12345.    "},
    {'G', 15, 5, 0, 123456.0, "    0.12346E+06"},
    {'G', 15, 5, 0, 0.0, "     0.0000    "},
    {'G', 15, 5, 0, 9.99996, "     10.000    "},  // decade roll-over
    {'G', 15, 5, 0, 99999.5, "    0.10000E+06"},  // rounds to 10**5: exponent form
    {'G', 15, 5, 0, 0.0999996, "    0.10000    "},
    {'G', 15, 5, 0, 0.0999994, "    0.99999E-01"},
    {'G', 15, 5, 0, -1.5, "    -1.5000    "},
    {'G', 15, 5, 0, 1.03125, "     1.0312    "},  // exact tie: to even
    {'G', 10, 3, 0, 1000.0, " 0.100E+04"},
    {'G', 10, 3, 0, 999.4, "  999.    "},
    {'G', 10, 3, 0, 0.5, " 0.500    "},
    {'G', 14, 7, 0, 1.5, "  1.500000    "},
    // F
    {'F', 12, 4, 0, 3.14159265, "      3.1416"},
    {'F', 8, 1, 0, -12.25, "   -12.2"},
    {'F', 7, 4, 0, -0.00001, "-0.0000"},  // negative rounding to zero keeps its sign
    {'F', 7, 4, 0, -0.0, " 0.0000"},      // negative zero is zero
    {'F', 5, 4, 0, 0.25, ".2500"},        // leading zero dropped to fit
    {'F', 4, 4, 0, 0.25, "****"},
    {'F', 5, 0, 0, 2.5, "   2."},
    {'F', 5, 0, 0, 0.4, "   0."},
    {'F', 4, 1, 0, -0.04, "-0.0"},
    {'F', 9, 3, 0, 123456.0, "*********"},
    {'F', 6, 1, 0, 12345.6, "******"},
    {'F', 12, 4, 0, inf, "    Infinity"},
    {'F', 12, 4, 0, -inf, "   -Infinity"},
    {'F', 12, 4, 0, std::nan(""), "         NaN"},
    // E, D, ES
    {'E', 15, 5, 0, 1.0, "    0.10000E+01"},
    {'E', 15, 5, 0, -2.5e-7, "   -0.25000E-06"},
    {'E', 15, 5, 0, 0.0, "    0.00000E+00"},
    {'E', 15, 5, 0, 1.0e99, "    0.10000+100"},  // three-digit exponent drops its letter
    {'E', 15, 5, 0, 1.0e100, "    0.10000+101"},
    {'E', 10, 3, 0, -1.0, "-0.100E+01"},
    {'E', 9, 3, 0, -1.0, "-.100E+01"},
    {'E', 8, 3, 0, -1.0, "********"},
    {'E', 12, 3, 3, 1.0e5, "  0.100E+006"},
    {'E', 12, 3, 1, 1.0e12, "************"},
    {'D', 24, 14, 0, 0.1, "    0.10000000000000D+00"},
    {'D', 24, 14, 0, -1.0 / 3.0, "   -0.33333333333333D+00"},
    {'S', 12, 3, 0, 12346.0, "   1.235E+04"},
    {'S', 12, 3, 0, 12345.0, "   1.234E+04"},  // exact tie: to even,
    {'S', 12, 3, 0, 0.0, "   0.000E+00"},
};

TEST(Format, EditionDesReels) {
  for (const cas_reel& c : cas_reels)
    EXPECT_EQ(editer(c), c.attendu) << c.code << c.w << "." << c.d << " de " << c.v;
}

// The float widens to double without change, so its error shows at nine digits and rounds away at
// five.
TEST(Format, UnReelSimpleEstEditeParSaValeurExacte) {
  // 0.1f is 0.100000001490116...: 9 significant digits show it.
  EXPECT_EQ(fmt_e(0.1f, 16, 9), " 0.100000001E+00");
  EXPECT_EQ(fmt_g(0.1f, 15, 5), "    0.10000    ");
}

// The third argument of fmt_i is a minimum of digits, and zero with a minimum of 0 is all blanks.
// fmt_a pads on the left but cuts on the right, and width -1 keeps the text's own length.
TEST(Format, EditionDesEntiersEtTextes) {
  EXPECT_EQ(fmt_i(42, 10), "        42");
  EXPECT_EQ(fmt_i(-100, 3), "***");
  EXPECT_EQ(fmt_i(-100, 4), "-100");
  EXPECT_EQ(fmt_i(7, 5, 3), "  007");
  EXPECT_EQ(fmt_i(0, 3, 0), "   ");
  EXPECT_EQ(fmt_i(-2147483648LL, 11), "-2147483648");
  EXPECT_EQ(fmt_a("ABC", 5), "  ABC");
  EXPECT_EQ(fmt_a("ABCDEF", 3), "ABC");
  EXPECT_EQ(fmt_a("AB  ", -1), "AB  ");
  EXPECT_EQ(fmt_l(true, 2), " T");
}

struct cas_format {
  const char* format;
  // The list only refers to its elements. They live as long as the table because each row is built
  // in place with braces; a list stored from a temporary would dangle.
  std::initializer_list<fmt_valeur> valeurs;
  const char* attendu;
};

// fmt_formater widens a field where fmt_f and fmt_i give stars. 1.0e25 under F12.4 loses 7 columns
// to sign, "0." and exponent, leaving 5 digits; 123456 under F6.1 would have none left, so it
// takes 3 and 10 columns. Stars remain for an unreadable format or a real under I.
TEST(Format, TextesDeFormatAExecution) {
  const cas_format cas[] = {
      {"(F8.1)", {2.25}, "     2.2"},
      {"( F9.3 )", {-1.5}, "   -1.500"},
      {"(G10.3)", {0.001}, " 0.100E-02"},
      {"(i5)", {12}, "   12"},
      {"(I4,A)", {12, "ab"}, "  12ab"},
      {"(1X,'N =',I3)", {5}, " N =  5"},
      {"(2F5.1)", {1.0, 2.0}, "  1.0  2.0"},
      {"(3(1X,I2))", {1, 2, 3}, "  1  2  3"},
      {"(I2)", {1, 2}, " 1\n 2"},  // the values outlast the format
      {"(A,I3,A)", {"x", 4}, "x  4"},   // stops at the first descriptor without a value
      {"('it''s')", {}, "it's"},
      {"(E15.5)", {1.0}, "    0.10000E+01"},
      {"(F8.1", {1.0}, "***"},       // unreadable format
      {"(I4)", {1.5}, "****"},       // a real under I
      {"(G6.2)", {42}, "    42"},    // an integer under G
      // A number too wide for its field: a real in exponent form with as many
      // digits as the field holds besides sign, "0." and exponent (at least
      // 3, the field then wider), an integer with all its digits.
      {"(F12.4)", {1.0e25}, " 0.10000E+26"},
      {"(F12.4)", {-1.0e25}, "-0.10000E+26"},
      {"(F12.4)", {1.0e9}, " 0.10000E+10"},
      {"(F6.1)", {123456.0}, " 0.123E+06"},
      {"(F8.1)", {-1.0e300}, "-0.100+301"},
      {"(F20.3)", {2.5e25}, " 0.2500000000000E+26"},
      {"(G6.2)", {1.0e10}, " 0.100E+11"},
      {"(E8.3)", {-1.0}, "-0.100E+01"},
      {"(2F5.1)", {1.0, 1.0e6}, "  1.0 0.100E+07"},
      {"(I3)", {-1000}, " -1000"},
      {"(I5)", {123456}, " 123456"},
      {"(2I2)", {1, 100}, " 1 100"},
      {"(F2.1)", {std::numeric_limits<double>::infinity()}, " Infinity"},
  };
  for (const cas_format& c : cas)
    EXPECT_EQ(fmt_formater(c.format, c.valeurs), c.attendu) << c.format;
}

// A leading text gets one blank, and texts in a row join without one. An integer fills 12 columns,
// its own blanks separating it, while a real takes one blank and its shortest form. An empty text
// still starts the record; no item at all gives an empty one.
TEST(Format, EnregistrementLibre) {
  EXPECT_EQ((fmt_libre() << "abc").texte(), " abc");
  EXPECT_EQ((fmt_libre() << 3).texte(), "           3");
  EXPECT_EQ((fmt_libre() << "abc" << 3 << "x").texte(), " abc           3 x");
  EXPECT_EQ((fmt_libre() << "a" << "b  ").texte(), " ab  ");
  EXPECT_EQ((fmt_libre() << 1 << 2).texte(), "           1           2");
  EXPECT_EQ((fmt_libre() << "v" << 1.5).texte(), " v 1.5");
  EXPECT_EQ((fmt_libre() << "v" << 0.1f).texte(), " v 0.1");
  EXPECT_EQ((fmt_libre() << "").texte(), " ");
  EXPECT_EQ(fmt_libre().texte(), "");
  EXPECT_EQ((fmt_libre() << "n" << -2147483647 - 1).texte(), " n -2147483648");
}

// A double keeps up to 15 significant digits and a float 7, trailing zeros dropped. Above that
// many integer digits the exponent form takes over: 1e14 has 15 digits and stays plain, 1e15 does
// not.
TEST(Format, ReelsDesEnregistrementsLibres) {
  const struct {
    double v;
    const char* attendu;
  } doubles[] = {
      {1.5, "1.5"},
      {0.1, "0.1"},
      {-2.0, "-2"},
      {12345.0, "12345"},
      {100.0, "100"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {0.0001, "0.0001"},
      {0.00001234, "1.234E-05"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {9.9999999999999999e22, "1E+23"},
      {-1.7976931348623157e308, "-1.79769313486232E+308"},
      {5e-324, "4.94065645841247E-324"},
      {0.0, "0"},
      {-0.0, "0"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {std::nan(""), "NaN"},
  };
  for (const auto& c : doubles) EXPECT_EQ(fmt_reel_libre(c.v), c.attendu) << c.v;
  // The argument must stay a float: widened to double, 0.1f would show 0.100000001490116.
  EXPECT_EQ(fmt_reel_libre(0.1f), "0.1");
  EXPECT_EQ(fmt_reel_libre(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(fmt_reel_libre(3.0e38f), "3E+38");
  EXPECT_EQ(fmt_reel_libre(16777216.0f), "1.677722E+07");
  // Round-trip of the digits kept, over many magnitudes.
  for (int k = -300; k <= 300; k += 7) {
    const double v = 1.2345678901234567 * std::pow(10.0, k);
    const double relu = std::strtod(fmt_reel_libre(v).c_str(), nullptr);
    // The ratio makes the tolerance relative, as v runs from about 1e-300 to 1e295. Rounding
    // 1.2345678901234567 to 15 digits moves it by less than 5e-15, within the 1e-14 allowed.
    EXPECT_NEAR(relu / v, 1.0, 1e-14) << v;
  }
}

}  // namespace
