// Functions of expressions and the clothoid.
#include <cmath>
#include <string>

#include "analyseur_test.hpp"
#include "reader/and_interne.hpp"

namespace {

// Here the expected terms are one string, joined by blanks when a text gives several, without the
// closing FIN.
struct cas_fonction {
  std::string texte;
  std::string attendu;
};

// R takes a float and D a double, so that an expected value is written in the precision its
// function must work in.
std::string R(float v) { return joindre("R", fmt_court(v)); }
std::string D(double v) { return joindre("D", fmt_court(v)); }
// The name is padded to 16 characters because the message gives it a fixed width: SIN is followed
// by 13 blanks.
std::string refus(const char* nom) {
  return "E10: ARGUMENT(S) DE " + ajuster(nom, 16) + " INCORRECT(S) (TYPE ,NOMBRE OU VALEUR)";
}

TEST_F(Analyseur, FonctionsAuxValeursOrdinaires) {
  const cas_fonction cas[] = {
      {"(SIN(1.))", R(std::sin(1.0f))},
      {"(sin(1.))", R(std::sin(1.0f))},
      {"(SIN(1.D0))", D(std::sin(1.0))},
      {"(COS(0.5))", R(std::cos(0.5f))},
      {"(COS(0.5D0))", D(std::cos(0.5))},
      {"(TAN(0.5))", R(std::tan(0.5f))},
      {"(TAN(0.5D0))", D(std::tan(0.5))},
      {"(ASIN(1.))", R(std::asin(1.0f))},
      {"(ASIN(-0.5D0))", D(std::asin(-0.5))},
      {"(ACOS(-1.D0))", D(3.141592653589793)},
      {"(ACOS(0.5))", R(std::acos(0.5f))},
      {"(ATAN(1.))", R(std::atan(1.0f))},
      {"(ATAN(1.D0)*4.D0)", D(3.141592653589793)},
      {"(LOG(2.))", R(std::log(2.0f))},
      {"(LOG(2.E-6))", R(std::log(2e-6f))},
      {"(LOG(10.D0))", D(std::log(10.0))},
      {"(EXP(1.))", R(std::exp(1.0f))},
      {"(EXP(100.D0))", D(std::exp(100.0))},
      {"(ABS(-3)) (ABS(-2.5)) (ABS(-2.5D0))", "I3 R2.5 D2.5"},
      {"(ENT(-2.7)) (ENT(2.7D0)) (ENT(7))", "I-2 I2 I7"},
      {"(REEL(2)) (REEL(0.1D0)) (REEL(1.5))", "R2 " + R(0.1f) + " R1.5"},
      {"(DBLE(0.1)) (DBLE(3)) (DBLE(0.1D0))", "D0.10000000149011612 D3 D0.1"},
      {"(MAX(1, 2.5)) (MAX(1, 2)) (MIN(1, 2.5)) (MIN(-1, -2))", "R2.5 I2 R1 I-2"},
      {"(MAX(1.D0, 2)) (MIN(3.D0, 2.5))", "D2 D2.5"},
      {"(MAX(2, 3) * MIN(4, 5) + ABS(-1))", "I13"},
      // At s = 0 both are zero (y is -0: the cosine of the start angle 2 is negative).
      {"(XCLOT(100., 50., 0.)) (YCLOT(100., 50., 0.))", "R0 R-0"},
  };
  for (const cas_fonction& c : cas) {
    const Termes r = termes(c.texte);
    std::string lu;
    // The test k + 1 < r.size() leaves out the closing FIN and also copes with an empty list,
    // where r.size() - 1 would wrap round.
    for (std::size_t k = 0; k + 1 < r.size(); ++k) lu += (k > 0 ? " " : "") + r[k];
    EXPECT_EQ(lu, c.attendu) << c.texte;
  }
}

// Some limits depend on the precision: EXP(100.) is about 2.7E43, too large for a single, while
// EXP(100.D0) is accepted above. LOG takes 2.E-6 but not 1.E-7. ABS refuses -2147483648 because
// 2147483648 does not fit in 32 bits, and ENT refuses 3.E9 for the same reason.
TEST_F(Analyseur, FonctionsRefusees) {
  const cas_fonction cas[] = {
      {"(SIN(1))", refus("SIN")},  // one argument: no conversion of an integer
      {"(SIN(1., 2.))", refus("SIN")},
      {"(ASIN(1.5))", refus("ASIN")},
      {"(ACOS(-1.01D0))", refus("ACOS")},
      {"(LOG(0.))", refus("LOG")},
      {"(LOG(1.E-7))", refus("LOG")},
      {"(LOG(1.D-11))", refus("LOG")},
      {"(LOG(-1.))", refus("LOG")},
      {"(TAN(1.5707964))", refus("TAN")},
      {"(TAN(1.5707963267949D0))", refus("TAN")},
      {"(EXP(100.))", refus("EXP")},
      {"(EXP(1000.D0))", refus("EXP")},
      {"(ENT(3.E9))", refus("ENT")},
      {"(ENT(-3.D9))", refus("ENT")},
      {"(REEL(1.D100))", refus("REEL")},
      {"(ABS(-2147483647-1))", refus("ABS")},
      {"(XCLOT(0., 50., 10.))", refus("XCLOT")},
      {"(YCLOT(100., 0., 10.))", refus("YCLOT")},
      {"(XCLOT(100, 50, 10))", refus("XCLOT")},
      {"(XCLOT(1., 1.E6, 10.))", refus("XCLOT")},  // the series does not converge
      {"(CPTR('I'))", refus("CPTR")},
      {"(CPTR(1))", refus("CPTR")},
      {"(MAX(1))", refus("MAX")},
      {"(MAX('A', 'B'))", refus("MAX")},
      {"(XCLOTH(1., 1., 1.))", "E10: FONCTION XCLOTH           NON DEFINIE"},
      {"(sinus(1.))", "E10: FONCTION sinus            NON DEFINIE"},
  };
  for (const cas_fonction& c : cas) EXPECT_EQ(termes(c.texte), (Termes{c.attendu, "FIN"})) << c.texte;
}

// The clothoid point as the integral, from the point of radius r over the arc
// length s, of the direction of the tangent relative to its direction there:
// theta(u) = u**2 / (2 a**2), from u = a**2 / r (Simpson's rule).
void clothoide_integree(double a, double r, double s, double& x, double& y) {
  // u0 is the arc length from the origin of the curve to the start. With a = 100 and r = 50 it is
  // 200, and t0 is 40000 / 20000 = 2 radians. A negative r makes u0 negative.
  const double u0 = a * a / r;
  const double t0 = u0 * u0 / (2 * a * a);
  const int n = 20000;
  const double h = s / n;
  x = 0;
  y = 0;
  for (int i = 0; i <= n; ++i) {
    const double u = u0 + i * h;
    // The weights run 1, 4, 2, 4 and so on to 4, 1, which needs an even n. The common factor h / 3
    // is applied after the loop.
    const double w = (i == 0 || i == n) ? 1 : (i % 2 != 0 ? 4 : 2);
    // Taking t0 off makes the x axis the tangent at the start, so a short arc gives x near s and y
    // near 0.
    const double t = u * u / (2 * a * a) - t0;
    x += w * std::cos(t);
    y += w * std::sin(t);
  }
  x *= h / 3;
  y *= h / 3;
}

TEST(Clothoide, PointContreLIntegraleDeLaTangente) {
  const struct {
    double a, r, s;
  } cas[] = {{100, 50, 10}, {100, -50, 10}, {100, 200, 40}, {30, 1e9, 25}, {50, 20, 5}};
  for (const auto& c : cas) {
    double x = 0, y = 0, xi = 0, yi = 0;
    // The flag starts true, so the check below fails unless clotho clears it.
    bool erreur = true;
    clotho(c.a, c.r, c.s, x, y, erreur);
    clothoide_integree(c.a, c.r, c.s, xi, yi);
    EXPECT_FALSE(erreur) << c.a << " " << c.r << " " << c.s;
    // The tolerance grows with the arc: 1e-6 for s = 10, 4e-6 for s = 40.
    EXPECT_NEAR(x, xi, 1e-7 * c.s) << c.a << " " << c.r << " " << c.s;
    EXPECT_NEAR(y, yi, 1e-7 * c.s) << c.a << " " << c.r << " " << c.s;
  }
}

TEST(Clothoide, DebutALOrigineEtDomaine) {
  // Starting from 1 shows that clotho itself writes the zeros. In the first call a**2/r is 10000 /
  // 1e9 = 1e-5.
  double x = 1, y = 1;
  bool erreur = true;
  clotho(100, 1e9, 0, x, y, erreur);  // a**2/r below 0.001 starts at the origin
  EXPECT_FALSE(erreur);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  clotho(0, 50, 10, x, y, erreur);
  EXPECT_TRUE(erreur);
  clotho(100, 1e-7, 10, x, y, erreur);
  EXPECT_TRUE(erreur);
}

TEST_F(Analyseur, ClothoideDoubleEtSimple) {
  double x = 0, y = 0;
  clothoide_integree(100, 50, 10, x, y);
  const Termes r = termes("(XCLOT(100.D0, 50.D0, 10.D0)) (YCLOT(100.D0, 50.D0, 10.D0)) (XCLOT(100., 50, 10.))");
  // Three values and FIN. The assertion ends the test before r is indexed if the count is wrong.
  ASSERT_EQ(r.size(), 4U);
  EXPECT_NEAR(std::stod(r[0].substr(1)), x, 1e-6);
  EXPECT_NEAR(std::stod(r[1].substr(1)), y, 1e-6);
  EXPECT_EQ(r[2][0], 'R');  // reals with an integer: all converted to single
  // Singles between 8 and 16 are about 1e-6 apart, so the tolerance is wider than for the doubles.
  EXPECT_NEAR(std::stod(r[2].substr(1)), x, 1e-5);
  // A second call with the same values gives the same result.
  EXPECT_EQ(termes("(XCLOT(100.D0, 50.D0, 10.D0))")[0], r[0]);
}

}  // namespace
