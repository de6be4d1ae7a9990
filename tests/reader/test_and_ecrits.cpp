// Values as written: every number carries, beside its value as read, the
// value it would have if every real of the command file had been written with
// D, through expressions, functions, variables, lists and loops.
#include <cmath>
#include <string>
#include <vector>

#include "analyseur_test.hpp"

namespace {

class Ecrits : public Analyseur {
 protected:
  // Every number of the command text through `and_lire_reel_lu`, up to the
  // end of the file; a refused term stops the reading.
  std::vector<and_reel_lu> nombres(const std::string& texte) {
    preparer(texte + "\n");
    capturer();
    std::vector<and_reel_lu> r;
    for (bool erreur = false; !erreur && r.size() < 1000;) {
      and_lire_terme(erreur);
      if (erreur || and_type_terme == type_fin_fichier) break;
      and_relire_donnee();
      and_reel_lu n;
      and_lire_reel_lu(n, erreur);
      if (!erreur) r.push_back(n);
    }
    console_ = console();
    return r;
  }
};

struct cas_ecrit {
  const char* texte;
  std::vector<double> lus;
  std::vector<double> ecrits;
};

// Values as read and as written by hand: a real without D is read as the
// single nearest its text and written as the double of its text; the
// arithmetic as written is that of doubles.
TEST_F(Ecrits, ValeursLuesEtEcrites) {
  const cas_ecrit cas[] = {
      {"0.1 0.1D0 12 1E3 -0.1", {0.10000000149011612, 0.1, 12, 1000, -0.10000000149011612}, {0.1, 0.1, 12, 1000, -0.1}},
      {"100000.45", {100000.453125}, {100000.45}},
      // An exact cancellation: as written 0.28 exactly, as read the single 0.28.
      {"< Y0 = 100000. >\n(Y0-Y0+0.28)", {0.2800000011920929}, {0.28}},
      {"(1E20-1E20+0.21)", {0.20999999344348907}, {0.21}},
      // 100000 + 0.48 in single precision: 61 spacings of 2^-7 above 100000.
      {"< Y0 = 100000. >\n(Y0+0.48)", {100000.4765625}, {100000.48}},
      // The integer 3 passes through single precision, exactly; 0.1 x 3 in doubles.
      {"< X = 0.1 >\n(X*3)", {0.30000001192092896}, {0.30000000000000004}},
      {"(DBLE(0.1)) (REEL(0.1D0)) (MAX(0, 0.28)) (ABS(-0.1))",
       {0.10000000149011612, 0.10000000149011612, 0.2800000011920929, 0.10000000149011612},
       {0.1, 0.10000000149011612, 0.28, 0.1}},
      // 2.9999999999 is the single 3 as read, but an integer has one value,
      // the one as written: ENT gives 2.
      {"(ENT(2.9999999999))", {2}, {2}},
      {"(SIN(1.))", {double(std::sin(1.0f))}, {std::sin(1.0)}},
      // A loop's values, as read in single precision, as written in doubles.
      {"< < (I*0.1) > I = 1 A 3 >", {0.10000000149011612, 0.20000000298023224, 0.30000001192092896},
       {0.1, 0.2, 0.30000000000000004}},
      {"2 * 0.1", {0.10000000149011612, 0.10000000149011612}, {0.1, 0.1}},
      // 1 / 3 as written, added to itself for the second value.
      {"0. A 1. DIV 3", {0, 0.3333333432674408, 0.6666666865348816, 1}, {0, 1.0 / 3, 2.0 / 3, 1}},
      {"1000. REP 2 INC 0.5", {1000, 1000.5, 1001}, {1000, 1000.5, 1001}},
      // A list of what REEL makes is of singles as written too, each value
      // narrowed once: rank 2 is REEL(0.3D0), 3 x 0.1f (0.30000000447034836)
      // rounded to a single.
      {"(REEL(0.1D0)) REP 3 INC (REEL(0.1D0))",
       {0.10000000149011612, 0.20000000298023224, 0.30000001192092896, 0.40000000596046448},
       {0.10000000149011612, 0.20000000298023224, 0.30000001192092896, 0.40000000596046448}},
      // Ends 3.003 apart: the three whole steps short of the end, then the
      // end, which single precision reads 100003 (spacing 2^-7 there).
      {"100000. A 100003.003", {100000, 100001, 100002, 100003, 100003}, {100000, 100001, 100002, 100003, 100003.003}},
  };
  for (const cas_ecrit& c : cas) {
    const std::vector<and_reel_lu> r = nombres(c.texte);
    ASSERT_EQ(r.size(), c.lus.size()) << c.texte << "\n" << console_;
    for (std::size_t k = 0; k < r.size(); ++k) {
      EXPECT_EQ(r[k].lu, c.lus[k]) << c.texte << " " << k;
      EXPECT_EQ(r[k].ecrit, c.ecrits[k]) << c.texte << " " << k;
    }
    EXPECT_EQ(console_, "") << c.texte;
  }
}

// A command file and the same file with every real written with D: the
// values as written of the first are the values as read of the second, which
// are also its values as written, number by number, bit for bit; the lists
// have the same numbers of values.
struct cas_avec_d {
  const char* texte;
  const char* avec_d;
};

TEST_F(Ecrits, CommeSiToutEtaitEcritAvecD) {
  const cas_avec_d cas[] = {
      {"< Y0 = 100000. >\n(Y0-Y0+0.28) (Y0+0.48) (Y0*0.3-1.7)",
       "< Y0 = 100000.D0 >\n(Y0-Y0+0.28D0) (Y0+0.48D0) (Y0*0.3D0-1.7D0)"},
      {"(1E20-1E20+0.21) (2.5E-3/7.) (1.1**2.3) (2**0.5) (7/2.) (16777217+0.5)",
       "(1.D20-1.D20+0.21D0) (2.5D-3/7.D0) (1.1D0**2.3D0) (2**0.5D0) (7/2.D0) (16777217+0.5D0)"},
      {"(SIN(1.)*COS(0.5)+TAN(0.3)-EXP(0.1)/LOG(2.)+ATAN(0.7)+ASIN(0.2)+ACOS(0.4))",
       "(SIN(1.D0)*COS(0.5D0)+TAN(0.3D0)-EXP(0.1D0)/LOG(2.D0)+ATAN(0.7D0)+ASIN(0.2D0)+ACOS(0.4D0))"},
      // What REEL makes is a single as written too, and computes as one.
      {"(REEL(0.1)+REEL(0.2)) (SIN(REEL(0.7))) (REEL(0.1)*3) (DBLE(REEL(0.1))+0.2) (REEL(3)+0.1)",
       "(REEL(0.1D0)+REEL(0.2D0)) (SIN(REEL(0.7D0))) (REEL(0.1D0)*3) (DBLE(REEL(0.1D0))+0.2D0) (REEL(3)+0.1D0)"},
      {"(XCLOT(100., 50., 10.)) (YCLOT(100., 50., 10.)) (XCLOT(REEL(100.), 50., 10.)) (XCLOT(REEL(100.), REEL(50.), "
       "REEL(10.)))",
       "(XCLOT(100.D0, 50.D0, 10.D0)) (YCLOT(100.D0, 50.D0, 10.D0)) (XCLOT(REEL(100.D0), 50.D0, 10.D0)) "
       "(XCLOT(REEL(100.D0), REEL(50.D0), REEL(10.D0)))"},
      {"(ENT(2.9999999999)*1.5) (MAX(1, 0.3)) (MIN(0.1, 0.2)) (ABS(-0.3)) -0.15 +0.15",
       "(ENT(2.9999999999D0)*1.5D0) (MAX(1, 0.3D0)) (MIN(0.1D0, 0.2D0)) (ABS(-0.3D0)) -0.15D0 +0.15D0"},
      {"< X = 0.1 >\n(X*3) (X+X+X)", "< X = 0.1D0 >\n(X*3) (X+X+X)"},
      {"5000.05 A 5000.95 INC 0.1", "5000.05D0 A 5000.95D0 INC 0.1D0"},
      {"1000.1 A 1000.9 INC 0.1 0.05 A 0.95 INC 0.1", "1000.1D0 A 1000.9D0 INC 0.1D0 0.05D0 A 0.95D0 INC 0.1D0"},
      {"100000.9 A 100000. INC -0.1", "100000.9D0 A 100000.D0 INC -0.1D0"},
      {"0.2 A 1.2 1000.3 A 1003.3", "0.2D0 A 1.2D0 1000.3D0 A 1003.3D0"},
      {"1000. A 1001. DIV 3 1000.3 REP 3 INC 0.7 3 * (0.1+0.2)",
       "1000.D0 A 1001.D0 DIV 3 1000.3D0 REP 3 INC 0.7D0 3 * (0.1D0+0.2D0)"},
      {"< < < (I*0.1+J) > I = 1 A 3 > J = 0.5 A 2.5 >", "< < < (I*0.1D0+J) > I = 1 A 3 > J = 0.5D0 A 2.5D0 >"},
      {"< < (I) > I = 0.1 A 0.7 INC 0.2 >", "< < (I) > I = 0.1D0 A 0.7D0 INC 0.2D0 >"},
      {"0. A 0.9 INC 0.1 0. A 0.95 INC 0.1", "0.D0 A 0.9D0 INC 0.1D0 0.D0 A 0.95D0 INC 0.1D0"},
      // Reals with and without D mix in one list, which is of doubles.
      {"0. A 0.9D0 INC 0.1 1000.3 A 1003.3D0 (REEL(0.1)) A 0.9 INC 0.2 1000.3 REP 2 INC 0.7D0 1. A 2.D0 DIV 3",
       "0.D0 A 0.9D0 INC 0.1D0 1000.3D0 A 1003.3D0 (REEL(0.1D0)) A 0.9D0 INC 0.2D0 1000.3D0 REP 2 INC 0.7D0 "
       "1.D0 A 2.D0 DIV 3"},
  };
  for (const cas_avec_d& c : cas) {
    const std::vector<and_reel_lu> f = nombres(c.texte);
    EXPECT_EQ(console_, "") << c.texte;
    const std::vector<and_reel_lu> d = nombres(c.avec_d);
    EXPECT_EQ(console_, "") << c.avec_d;
    ASSERT_EQ(f.size(), d.size()) << c.texte;
    for (std::size_t k = 0; k < f.size(); ++k) {
      EXPECT_EQ(f[k].ecrit, d[k].lu) << c.texte << " " << k;
      EXPECT_EQ(d[k].ecrit, d[k].lu) << c.avec_d << " " << k;
    }
  }
}

// An integer made from reals has one value, the one as written, as read too:
// the same in the file and in the file with every real written with D. A
// real as written within what its computation may be off by of a whole
// number is that number, each decimal and each result in doubles being off
// by up to the spacing of the doubles at its value: 0.6D0/0.2D0 is
// 2.9999999999999996 (3 less one unit at 2^-51, the quotient of two decimals
// off by 1.1E-16 and 2.8E-17 being off by 1.4E-15); 0.7D0-0.2D0 is
// 0.5 - 2^-54 and that over 0.1D0 is 5 less one unit at 2^-50; 1D0 - 1D-16
// lies one unit of 2^-53 below 1, within the 3.3E-16 its 1 and its result
// may be off by, 1D0 - 1D-15 1E-15 below it, beyond. (2.3 - 2.2) * 10 is
// 0.9999999999999964, 3.6E-15 below 1, 2.3 and 2.2 being off by 4.4E-16 each
// (so the product by 9.1E-15); 1E-13 less is 0. With YA = X0 + 0.05 and
// YB = X0 + 0.35, (YB - YA) / 0.1 is 2.9999999999999716 at X0 = 100,
// 2.8E-14 below 3, X0 and each sum being off by 1.4E-14 (the quotient by
// 5.7E-13); 3.000000000000682 at 1000, 3.0000000000291 at 1E5: 3 at every
// place. Lists of such integers count and lay the same values, each once,
// never past their end.
struct cas_entier {
  const char* texte;
  const char* avec_d;
  std::vector<double> valeurs;
};

TEST_F(Ecrits, UnEntierFaitDeReelsAUneValeur) {
  const cas_entier cas[] = {
      {"(ENT(0.6/0.2))", "(ENT(0.6D0/0.2D0))", {3}},
      {"(ENT(-0.6/0.2))", "(ENT(-0.6D0/0.2D0))", {-3}},
      {"(ENT((0.7-0.2)/0.1))", "(ENT((0.7D0-0.2D0)/0.1D0))", {5}},
      {"(ENT(2.9999999999)) (ENT(1.9999999999))", "(ENT(2.9999999999D0)) (ENT(1.9999999999D0))", {2, 1}},
      {"(ENT(0.99999999999)) (ENT(10.9999999999))", "(ENT(0.99999999999D0)) (ENT(10.9999999999D0))", {0, 10}},
      {"(ENT(1.-1E-16)) (ENT(1.-1E-15))", "(ENT(1.D0-1.D-16)) (ENT(1.D0-1.D-15))", {1, 0}},
      // Read as the single 2147483648, beyond the integers; written below.
      {"(ENT(2147483647.5))", "(ENT(2147483647.5D0))", {2147483647}},
      {"(ENT(REEL(2.9999999999)))", "(ENT(REEL(2.9999999999D0)))", {3}},
      {"(10+ENT(2.9999999999))", "(10+ENT(2.9999999999D0))", {12}},
      {"< NS = (ENT(0.6/0.2)) >\n0 A 6 INC (NS)", "< NS = (ENT(0.6D0/0.2D0)) >\n0 A 6 INC (NS)", {0, 3, 6}},
      {"(ENT(0.99999999999)) A 3 DIV 3", "(ENT(0.99999999999D0)) A 3 DIV 3", {0, 1, 2, 3}},
      {"1 A (ENT(0.6/0.2)+1)", "1 A (ENT(0.6D0/0.2D0)+1)", {1, 2, 3, 4}},
      {"1 A 5 INC (ENT(1.9999999999))", "1 A 5 INC (ENT(1.9999999999D0))", {1, 2, 3, 4, 5}},
      {"(ENT(2.9999999999)) * 7", "(ENT(2.9999999999D0)) * 7", {7, 7}},
      {"1 REP (ENT(0.6/0.2)) INC 2", "1 REP (ENT(0.6D0/0.2D0)) INC 2", {1, 3, 5, 7}},
      {"< < (I) > I = 0 A 6 INC (ENT(0.6/0.2)) >", "< < (I) > I = 0 A 6 INC (ENT(0.6D0/0.2D0)) >", {0, 3, 6}},
      {"(10+ENT((2.3-2.2)*10)) (ENT((2.3-2.2)*10-1E-13))", "(10+ENT((2.3D0-2.2D0)*10)) (ENT((2.3D0-2.2D0)*10-1.D-13))",
       {11, 0}},
      {"< X0 = 0. > < YA = (X0+0.05) > < YB = (X0+0.35) >\n(ENT((YB-YA)/0.1))",
       "< X0 = 0.D0 > < YA = (X0+0.05D0) > < YB = (X0+0.35D0) >\n(ENT((YB-YA)/0.1D0))", {3}},
      {"< X0 = 100. > < YA = (X0+0.05) > < YB = (X0+0.35) >\n(ENT((YB-YA)/0.1))",
       "< X0 = 100.D0 > < YA = (X0+0.05D0) > < YB = (X0+0.35D0) >\n(ENT((YB-YA)/0.1D0))", {3}},
      {"< X0 = 1000. > < YA = (X0+0.05) > < YB = (X0+0.35) >\n(ENT((YB-YA)/0.1))",
       "< X0 = 1000.D0 > < YA = (X0+0.05D0) > < YB = (X0+0.35D0) >\n(ENT((YB-YA)/0.1D0))", {3}},
      {"< X0 = 100000. > < YA = (X0+0.05) > < YB = (X0+0.35) >\n(ENT((YB-YA)/0.1))",
       "< X0 = 100000.D0 > < YA = (X0+0.05D0) > < YB = (X0+0.35D0) >\n(ENT((YB-YA)/0.1D0))", {3}},
  };
  for (const cas_entier& c : cas) {
    for (const char* texte : {c.texte, c.avec_d}) {
      const std::vector<and_reel_lu> r = nombres(texte);
      EXPECT_EQ(console_, "") << texte;
      ASSERT_EQ(r.size(), c.valeurs.size()) << texte;
      for (std::size_t k = 0; k < r.size(); ++k) {
        EXPECT_EQ(r[k].lu, c.valeurs[k]) << texte << " " << k;
        EXPECT_EQ(r[k].ecrit, c.valeurs[k]) << texte << " " << k;
      }
    }
  }
}

// A list's value of rank k is its start plus k steps, rounded once, as read
// and as written: from 0 by 0.1 the value of rank 55 is 5.5 (55 additions of
// 0.1 leave 5.4999999999999964), that of rank 7 the double nearest 7 x 0.1D0
// (0.70000000000000007 above 0.7, 0.7000000000000001), and 10 times the value
// of rank k is k within what it may be off by, so ENT(10 Y) is k at every
// round: by every generator, in a loop and outside, upward and downward, with
// or without D, near the origin and 1000 from it (where the value less 1000
// is k / 10 within the spacing of the doubles at 1000, 1.1E-13).
TEST_F(Ecrits, ValeurDeRangDUneListe) {
  for (const char* texte : {"0. A 6. INC 0.1", "0.D0 A 6.D0 INC 0.1D0", "0. A 6. DIV 60", "0. REP 60 INC 0.1"}) {
    const std::vector<and_reel_lu> r = nombres(texte);
    ASSERT_EQ(r.size(), 61U) << texte << "\n" << console_;
    EXPECT_EQ(r[55].ecrit, 5.5) << texte;
    EXPECT_EQ(r[55].lu, 5.5) << texte;
    EXPECT_EQ(r[7].ecrit, 0.7000000000000001) << texte;
    EXPECT_EQ(r[60].ecrit, 6.0) << texte;
  }
  const char* boucles[] = {
      "< < (ENT(10.*Y)) > Y = 0. A 6. INC 0.1 >",
      "< < (ENT(10.D0*Y)) > Y = 0.D0 A 6.D0 INC 0.1D0 >",
      "< < (ENT(10.*Y)) > Y = 0. A 6. DIV 60 >",
      "< < (ENT(10.D0*Y)) > Y = 0.D0 A 6.D0 DIV 60 >",
      "< < (ENT(10.*Y)) > Y = 0. REP 60 INC 0.1 >",
      "< < (ENT(10.D0*Y)) > Y = 0.D0 REP 60 INC 0.1D0 >",
      "< < (60-ENT(10.*Y)) > Y = 6. A 0. INC -0.1 >",
      "< < (60-ENT(10.D0*Y)) > Y = 6.D0 A 0.D0 INC -0.1D0 >",
      "< < (ENT(10.*(Y-1000.))) > Y = 1000. A 1006. INC 0.1 >",
      "< < (ENT(10.D0*(Y-1000.D0))) > Y = 1000.D0 A 1006.D0 INC 0.1D0 >",
      "< < < (ENT(10.*Y)+100*J) > Y = 0. A 6. INC 0.1 > J = 0 A 1 >",
  };
  for (const char* texte : boucles) {
    const std::vector<and_reel_lu> r = nombres(texte);
    EXPECT_EQ(console_, "") << texte;
    ASSERT_EQ(r.size() % 61, 0U) << texte;
    for (std::size_t k = 0; k < r.size(); ++k) {
      const double attendu = static_cast<double>(k % 61 + 100 * (k / 61));
      EXPECT_EQ(r[k].lu, attendu) << texte << " " << k;
      EXPECT_EQ(r[k].ecrit, attendu) << texte << " " << k;
    }
  }
  // From 0 to 10 by 0.1, the value of rank 60 is 6 as written (60 additions
  // leave 5.999999999999995) and as read (60 times the single 0.1 is
  // 6.0000000894, the single 6).
  const std::vector<and_reel_lu> r = nombres("0. A 10. INC 0.1");
  ASSERT_EQ(r.size(), 101U);
  EXPECT_EQ(r[60].lu, 6.0);
  EXPECT_EQ(r[60].ecrit, 6.0);
}

// A number within what its computation may be off by of 0 is 0 as written,
// and as read where it is read as written: 0.1 + 0.2 - 0.3 is 5.6E-17 in
// doubles, its three decimals and their sum being off by up to 1.5E-16; far
// from the origin, 100000.016 - 100000 - 0.016 is 3.3E-12, within the 4.4E-11
// its ends may be off by. 1E-15 more is beyond: a number. The list from -0.3
// to 0.3 by 0.1 has its value of rank 3 2.8E-17 in doubles: 0 as written,
// and as read with D; the single 0.1 thrice less the single 0.3 is -7.5E-9.
TEST_F(Ecrits, ZeroAuxArrondisPres) {
  const cas_ecrit cas[] = {
      {"(0.1+0.2-0.3) (0.1D0+0.2D0-0.3D0)", {0, 0}, {0, 0}},
      {"< X0 = 100000. >\n(X0+0.016-X0-0.016)", {-0.0003750007599592209}, {0}},
      {"< X0 = 100000.D0 >\n(X0+0.016D0-X0-0.016D0)", {0}, {0}},
      {"(0.1+0.2-0.3+1.D-15) (0.1D0+0.2D0-0.3D0+1.D-15)", {1e-15, 1e-15}, {1e-15, 1e-15}},
      {"-0.3D0 A 0.3D0 INC 0.1D0",
       {-0.3, -0.19999999999999998, -0.09999999999999998, 0, 0.10000000000000003, 0.20000000000000004, 0.3},
       {-0.3, -0.19999999999999998, -0.09999999999999998, 0, 0.10000000000000003, 0.20000000000000004, 0.3}},
  };
  for (const cas_ecrit& c : cas) {
    const std::vector<and_reel_lu> r = nombres(c.texte);
    EXPECT_EQ(console_, "") << c.texte;
    ASSERT_EQ(r.size(), c.lus.size()) << c.texte;
    for (std::size_t k = 0; k < r.size(); ++k) {
      EXPECT_EQ(r[k].lu, c.lus[k]) << c.texte << " " << k;
      EXPECT_EQ(r[k].ecrit, c.ecrits[k]) << c.texte << " " << k;
    }
  }
  const std::vector<and_reel_lu> r = nombres("-0.3 A 0.3 INC 0.1");
  ASSERT_EQ(r.size(), 7U);
  EXPECT_EQ(r[3].ecrit, 0.0);
  EXPECT_EQ(r[3].lu, double(0.1f) * 3 - double(0.3f));
}

// Each number handed to a command carries what its value as written may be
// off by, by hand: a real written, the spacing of the doubles at its value
// (0.9 in [2**-1, 1): 2**-53; 1000.9 and 1000 in [2**9, 2**10): 2**-43); a
// difference adds its own (0.8999999999999773: 2**-53); a variable keeps
// its value's; an integer, and a value 0 within it, none.
TEST_F(Ecrits, ArrondiDonneAvecLaValeur) {
  const double e_09 = std::ldexp(1.0, -53), e_1000 = std::ldexp(1.0, -43);
  const std::vector<and_reel_lu> r =
      nombres("0.9 (1000.9-1000.) 7 (0.1+0.2-0.3)\n< Z_SUP = 1000.9 >\n< Z_INF = 1000. >\n(Z_SUP-Z_INF)");
  EXPECT_EQ(console_, "");
  ASSERT_EQ(r.size(), 5U);
  const double attendus[] = {e_09, 2 * e_1000 + e_09, 0, 0, 2 * e_1000 + e_09};
  for (std::size_t k = 0; k < r.size(); ++k) EXPECT_EQ(r[k].arrondi, attendus[k]) << k;
  EXPECT_EQ(r[4].ecrit, 1000.9 - 1000.0);
}

// The count of a run x A y INC d is the count of its numbers as written: a
// quotient (y - x) / d that rounds to a whole number lays y once, the last
// step reaching it, whatever the remainder of the division says.
struct cas_compte {
  const char* texte;
  std::size_t nombre;
};

TEST_F(Ecrits, LongueurDesListesCommeEcrites) {
  const cas_compte cas[] = {
      {"0 A 10 INC 2", 6},
      {"0 A 9 INC 2", 6},
      {"0.D0 A 0.9D0 INC 0.1D0", 10},
      {"0.05D0 A 0.95D0 INC 0.1D0", 10},
      {"0. A 0.9 INC 0.1", 10},
      {"1000.1 A 1000.9 INC 0.1", 9},
      {"5000.05 A 5000.95 INC 0.1", 10},
      {"5000.05D0 A 5000.95D0 INC 0.1D0", 10},
      {"0.9D0 A 0.D0 INC -0.1D0", 10},
      {"5000.95 A 5000.05 INC -0.1", 10},
      {"100000. A 100000.9 INC 0.1", 10},
      {"0. A 0.95 INC 0.1", 11},
      {"0.2D0 A 1.2D0", 2},
      {"1.2D0 A 0.2D0", 2},
      {"0.D0 A 0.5D0", 1},
      // Quotients as written just above a whole number: 0.6000000000000001 /
      // 0.2 and 0.30000000000000004 / 0.1 are 3 and a unit or so.
      {"0.2 A 0.8 INC 0.2", 4},
      {"0.1 A 0.4 INC 0.1", 4},
  };
  for (const cas_compte& c : cas) {
    const std::vector<and_reel_lu> r = nombres(c.texte);
    EXPECT_EQ(r.size(), c.nombre) << c.texte << "\n" << console_;
    // No value laid twice: consecutive values stand at least half a step apart.
    for (std::size_t k = 1; k < r.size(); ++k)
      EXPECT_GT(std::fabs(r[k].ecrit - r[k - 1].ecrit), 0.04) << c.texte << " " << k;
  }
}

// Where the computation as written is refused while the values as read pass,
// the value as read stands as written.
TEST_F(Ecrits, CalculEcritRefuse) {
  // 0.1 - 0.1D0 is 1.5E-9 as read and 0 as written.
  const std::vector<and_reel_lu> r = nombres("(1./(0.1-0.1D0))");
  ASSERT_EQ(r.size(), 1U) << console_;
  EXPECT_EQ(r[0].ecrit, r[0].lu);
  EXPECT_NEAR(r[0].lu, 1 / (0.10000000149011612 - 0.1), 1.0);
}

// An expression refused, then more input on the next line: the message is
// whole on one line, and the next numbers carry their own written values.
TEST_F(Ecrits, ErreurPuisAutresDonnees) {
  preparer("(1E20*1E20) 5\n0.1 (0.2+0.1)\n");
  capturer();
  and_reel_lu n{1, 2, 3};
  bool erreur = false;
  and_lire_reel_lu(n, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(n.lu, 1);
  EXPECT_EQ(n.ecrit, 2);
  EXPECT_EQ(console(),
            "\n  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE :\n\n"
            " ANALYSE> ( 1E20 * 1E20 )\n"
            " MESSAGE>  OPERATION IMPOSSIBLE DANS EXPRESSION (DIVISION PAR ZERO OU DEPASSEMENT)\n");
  capturer();
  and_lire_reel_lu(n, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(n.lu, 0.10000000149011612);
  EXPECT_EQ(n.ecrit, 0.1);
  float f = 0;
  double ecrit = 0;
  and_lire_reel_ecrit(f, ecrit, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(f, 0.2f + 0.1f);
  EXPECT_EQ(ecrit, 0.2 + 0.1);
  EXPECT_EQ(console(), "");
}

// The single-precision reader gives the nearest single and the value as
// written, which a double keeps beyond single precision; a refused term
// leaves both as they were.
TEST_F(Ecrits, LecteurSimpleAvecValeurEcrite) {
  preparer("90.000001 90.000001D0 7 X\n");
  capturer();
  float f = 0;
  double ecrit = 0;
  bool erreur = true;
  and_lire_reel_ecrit(f, ecrit, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(f, 90.0f);
  EXPECT_EQ(ecrit, 90.000001);
  and_lire_reel_ecrit(f, ecrit, erreur);
  EXPECT_EQ(f, 90.0f);
  EXPECT_EQ(ecrit, 90.000001);
  and_lire_reel_ecrit(f, ecrit, erreur);
  EXPECT_EQ(f, 7.0f);
  EXPECT_EQ(ecrit, 7.0);
  and_lire_reel_ecrit(f, ecrit, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(f, 7.0f);
  EXPECT_EQ(ecrit, 7.0);
  console();
}

}  // namespace
