/*
 * Feeds a polynomial root finder with polynomials whose real roots are known beforehand, and
 * checks the roots, their multiplicities, their count and the zeros left in the unused slots.
 * Coefficients are stored from power 0 upward, and most table rows are built by multiplying out
 * chosen factors, so the expected answer does not come from the solver. Further tests cover error
 * codes, array sizes and coefficients that are not numbers, then the evaluation and derivative
 * helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mechanics/solvers/rac_racines.hpp"

namespace {

constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();

// Coefficients (index = power) of lead * prod (x - r).
std::vector<double> depuis_racines(double lead, std::initializer_list<double> racines) {
  // Starts from the constant lead and multiplies by one factor (x - r) per pass, raising the
  // degree by one. With lead -1 and roots 1 and 2: {-1}, then {1, -1}, then {-2, 3, -1}.
  std::vector<double> p{lead};
  for (double r : racines) {
    std::vector<double> q(p.size() + 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i) {
      // The x part of the factor moves the coefficient up one power; the next statement adds the
      // -r part at the same power.
      q[i + 1] += p[i];
      q[i] -= r * p[i];
    }
    p = q;
  }
  return p;
}

// Product of two polynomials.
std::vector<double> produit(const std::vector<double>& a, const std::vector<double>& b) {
  // Degrees add, so the sizes add less one; both operands need at least one coefficient. {-1, 0,
  // 1} times {-4, 0, 1} gives {4, 0, -5, 0, 1}.
  std::vector<double> p(a.size() + b.size() - 1, 0.0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) p[i + j] += a[i] * b[j];
  return p;
}

// The rows fill this by position, so the order of the fields matters; the fields with defaults
// come last and can be left out.
struct cas_racines {
  std::string nom;
  std::vector<double> poly;
  std::vector<double> racines;  // expected, in the returned order
  // Multiplicity of the root at the same index: (x - 1)^2 (x - 2) expects roots {1, 2} with ranks
  // {2, 1}.
  std::vector<int> rangs;
  // Rows with multiple roots often loosen this, because a rounding error e in the coefficients
  // moves a double root by about the square root of e.
  double tol = 1e-10;           // relative to max(1, |root|)
  // Both bounds are inclusive: the root 1 is kept with a lower bound of 1 and dropped with an
  // upper bound of 0.999.
  std::optional<double> x_inf{};
  std::optional<double> x_sup{};
  // True drops double roots, so (x - 1)^2 (x - 2) leaves only 2; false gives the same result as no
  // value.
  std::optional<bool> impaires{};
};

// A case prints as its name in the messages of the test.
void PrintTo(const cas_racines& c, std::ostream* os) { *os << c.nom; }

// Factors may be listed in any order, but the expected roots are distinct and ascending.
// Quadratics such as 1 + x + x^2, which have no real root, raise the degree without adding a root.
std::vector<cas_racines> table_racines() {
  const double r5 = std::pow(0.7, 0.2);
  const double grande = 1245730939.615517;  // x^2 is below the last bit of x^5 there
  return {
      {"lineaire", {-3.0, 2.0}, {1.5}, {1}},
      {"lineaire borne incluse", {-1.0, 1.0}, {1.0}, {1}, 1e-15, 1.0},
      {"lineaire hors borne", {-1.0, 1.0}, {}, {}, 1e-15, std::nullopt, 0.999},
      {"carre double", {1.0, -2.0, 1.0}, {1.0}, {2}},
      {"carre double impaires", {1.0, -2.0, 1.0}, {}, {}, 1e-15, {}, {}, true},
      {"carre double impaires faux", {1.0, -2.0, 1.0}, {1.0}, {2}, 1e-15, {}, {}, false},
      {"sans racine reelle", {1.0, 0.0, 1.0}, {}, {}},
      {"b nul", {-4.0, 0.0, 1.0}, {-2.0, 2.0}, {1, 1}},
      {"carre negatif", depuis_racines(-1.0, {1.0, 2.0}), {1.0, 2.0}, {1, 1}},
      {"carre racines de signes opposes", depuis_racines(3.0, {-5.0, 0.25}), {-5.0, 0.25}, {1, 1}},
      {"cubique trois racines", depuis_racines(1.0, {1.0, 2.0, 3.0}), {1.0, 2.0, 3.0}, {1, 1, 1}},
      {"cubique bornee", depuis_racines(1.0, {1.0, 2.0, 3.0}), {2.0, 3.0}, {1, 1}, 1e-10, 1.5, 3.5},
      {"cubique triple", {0.0, 0.0, 0.0, 1.0}, {0.0}, {3}},
      {"x3 moins 1", {-1.0, 0.0, 0.0, 1.0}, {1.0}, {1}},
      {"cubique double puis simple", depuis_racines(1.0, {1.0, 1.0, 2.0}), {1.0, 2.0}, {2, 1}, 1e-8},
      {"cubique double impaires", depuis_racines(1.0, {1.0, 1.0, 2.0}), {2.0}, {1}, 1e-8, {}, {}, true},
      {"cubique simple puis double", depuis_racines(1.0, {-2.0, 1.0, 1.0}), {-2.0, 1.0}, {1, 2}, 1e-8},
      {"cubique une racine reelle", produit(depuis_racines(1.0, {2.0}), {1.0, 1.0, 1.0}), {2.0}, {1}},
      {"cubique q nul", depuis_racines(2.0, {-1.0, 0.0, 1.0}), {-1.0, 0.0, 1.0}, {1, 1, 1}},
      {"quartique symetrique", produit({-1.0, 0.0, 1.0}, {-4.0, 0.0, 1.0}), {-2.0, -1.0, 1.0, 2.0},
       {1, 1, 1, 1}},
      {"quartique symetrique fois -3", produit({3.0, 0.0, -3.0}, {-4.0, 0.0, 1.0}),
       {-2.0, -1.0, 1.0, 2.0}, {1, 1, 1, 1}},
      {"quartique quelconque", depuis_racines(2.5, {4.0, -2.0, 1.5, 0.5}), {-2.0, 0.5, 1.5, 4.0},
       {1, 1, 1, 1}},
      {"quartique double et deux simples", depuis_racines(1.0, {1.0, 1.0, 3.0, 4.0}), {1.0, 3.0, 4.0},
       {2, 1, 1}, 1e-8},
      {"quartique deux doubles", depuis_racines(1.0, {1.0, 1.0, 3.0, 3.0}), {1.0, 3.0}, {2, 2}, 1e-8},
      {"quartique triple", depuis_racines(1.0, {1.0, 1.0, 1.0, -2.0}), {-2.0, 1.0}, {1, 3}, 1e-8},
      {"quartique quadruple", depuis_racines(1.0, {0.5, 0.5, 0.5, 0.5}), {0.5}, {4}, 1e-8},
      {"quartique double et complexes", produit(depuis_racines(1.0, {1.0, 1.0}), {1.0, 0.0, 1.0}),
       {1.0}, {2}, 1e-8},
      {"quartique sans racine", {5.0, 0.0, 0.0, 0.0, 1.0}, {}, {}},
      {"quartique deux racines et complexes", produit(depuis_racines(-2.0, {-1.0, 3.0}), {2.0, 2.0, 1.0}),
       {-1.0, 3.0}, {1, 1}},
      {"quartique bornee impaires", depuis_racines(1.0, {1.0, 1.0, 3.0, 4.0}), {3.0}, {1}, 1e-10, 2.0,
       3.5, true},
      {"x5 moins 0.7", {-0.7, 0.0, 0.0, 0.0, 0.0, 1.0}, {r5}, {1}},
      {"quintique cinq racines", depuis_racines(-1.0, {1.3, -0.7, 2.9, -3.1, 0.2}),
       {-3.1, -0.7, 0.2, 1.3, 2.9}, {1, 1, 1, 1, 1}},
      {"quintique racine nulle", depuis_racines(1.0, {0.0, 1.0, -1.0, 2.0, -2.0}),
       {-2.0, -1.0, 0.0, 1.0, 2.0}, {1, 1, 1, 1, 1}},
      {"quintique une racine et complexes",
       produit(depuis_racines(4.0, {-0.3}), produit({1.0, 0.0, 1.0}, {5.0, 2.0, 1.0})), {-0.3}, {1}},
      {"quintique triple", depuis_racines(1.0, {2.0, 2.0, 2.0, -1.0, 0.5}), {-1.0, 0.5, 2.0}, {1, 1, 3},
       1e-6},
      {"quintique quintuple", {0.0, 0.0, 0.0, 0.0, 0.0, 3.0}, {0.0}, {5}},
      // far from 0 the bisection bracket cannot narrow to 1e-8: x^5 + x^2 = 3e45
      {"quintique grande racine", {-3e45, 0.0, 1.0, 0.0, 0.0, 1.0}, {grande}, {1}, 1e-15},
      {"zeros au-dessus du degre", {-6.0, 11.0, -6.0, 1.0, 0.0, 0.0, 0.0, 0.0}, {1.0, 2.0, 3.0}, {1, 1, 1}},
  };
}

class RacRacines : public testing::TestWithParam<cas_racines> {};

TEST_P(RacRacines, RacinesConnues) {
  const cas_racines& c = GetParam();
  // Six slots leave at least one beyond the five roots a quintic can have, and the -99 filling
  // shows whether the unused ones are really reset.
  std::vector<double> racs(6, -99.0);
  std::vector<int> rangs(6, -99);
  int n = -1, ier = -1;
  rac_chercher(c.poly, n, racs, std::span<int>(rangs), c.x_inf, c.x_sup, c.impaires, &ier);
  EXPECT_EQ(ier, 0);
  // Must stop the test on a mismatch, since the loops below index the expected lists and the tail
  // with n.
  ASSERT_EQ(n, static_cast<int>(c.racines.size()));
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(racs[i], c.racines[i], c.tol * std::max(1.0, std::fabs(c.racines[i]))) << "racine " << i;
    EXPECT_EQ(rangs[i], c.rangs[i]) << "racine " << i;
    if (c.rangs[i] == 1) {
      // a simple root is polished until the polynomial is small against its terms there
      double echelle = 0.0;
      // Sum of the absolute terms at the root: for x^3 - 6x^2 + 11x - 6 at 2 it is 6 + 22 + 24 + 8
      // = 60, allowing a residual of 6e-11. For a simple root at 0 the constant term is 0 and the
      // sum shrinks with the residual, so only an exact 0 passes.
      for (std::size_t k = 0; k < c.poly.size(); ++k)
        echelle += std::fabs(c.poly[k]) * std::pow(std::fabs(racs[i]), static_cast<double>(k));
      EXPECT_LE(std::fabs(gen_valeur_poly(c.poly, racs[i])), 1e-12 * echelle) << "racine " << i;
    }
  }
  for (std::size_t i = n; i < racs.size(); ++i) {
    EXPECT_EQ(racs[i], 0.0);
    EXPECT_EQ(rangs[i], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RacRacines, testing::ValuesIn(table_racines()),
                         [](const testing::TestParamInfo<cas_racines>& info) {
                           // Test names accept only letters, digits and underscores, and must be
                           // unique: two rows whose names differ only in punctuation would
                           // collide.
                           std::string s;
                           for (char ch : info.param.nom) s += (std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_');
                           return s;
                         });

// The room needed follows the degree left after the zeros on top are ignored, and both arrays must
// reach it. A null polynomial is reported through n, with no error code.
TEST(RacRacinesErreurs, DegresEtDimensions) {
  struct cas {
    std::vector<double> poly;
    std::size_t place_racs, place_rangs;
    int n_attendu, ier_attendu;
  } const table[] = {
      {{0.0, 0.0, 0.0}, 3, 3, rac_infinite, 0},
      {{0.0}, 0, 0, rac_infinite, 0},
      {{2.0}, 0, 0, 0, 0},
      {{}, 3, 3, 0, rac_err_dims},
      {{1, 0, 0, 0, 0, 0, 1}, 6, 6, 0, rac_err_degre},
      {{1, 0, 0, 0, 0, 0, 1, 0}, 8, 8, 0, rac_err_degre},
      {depuis_racines(1.0, {1.0, 2.0, 3.0}), 2, 3, 0, rac_err_dims},
      {depuis_racines(1.0, {1.0, 2.0, 3.0}), 3, 2, 0, rac_err_dims},
      {{nan_, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 0, 0, 0, 0},  // a not-a-number constant is of degree 0
  };
  for (const auto& c : table) {
    std::vector<double> racs(c.place_racs, 7.0);
    std::vector<int> rangs(c.place_rangs, 7);
    int n = 99, ier = -1;
    rac_chercher(c.poly, n, racs, std::span<int>(rangs), std::nullopt, std::nullopt, std::nullopt, &ier);
    EXPECT_EQ(n, c.n_attendu);
    EXPECT_EQ(ier, c.ier_attendu);
    // Both arrays are cleared in each case, errors included, whatever their size.
    for (double r : racs) EXPECT_EQ(r, 0.0);
    for (int k : rangs) EXPECT_EQ(k, 0);
  }
}

TEST(RacRacinesErreurs, SansArgumentsOptionnels) {
  // the law inversion passes only its bounds: an error reads as an empty list
  std::vector<double> racs(3, 1.0);
  int n = 5;
  rac_chercher(std::vector<double>{1, 0, 0, 0, 0, 0, 1}, n, racs);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(racs, std::vector<double>(3, 0.0));
  // The bounds [0, 1] discard -1 and keep 0.5; the ranks are declined with an empty optional.
  rac_chercher(depuis_racines(1.0, {-1.0, 0.5}), n, racs, std::nullopt, 0.0, 1.0);
  EXPECT_EQ(n, 1);
  EXPECT_DOUBLE_EQ(racs[0], 0.5);
}

// The number of roots is left open here; the error code must still be 0.
TEST(RacRacinesErreurs, CoefficientsQuiNeSontPasDesNombres) {
  // every degree ends, and what is not a number is never returned as a root
  const std::vector<std::vector<double>> table{
      {nan_, 1.0},
      {nan_, 1.0, 1.0},
      {1.0, nan_, 0.0, 1.0},
      {1.0, 0.0, nan_, 0.0, 1.0},
      {1.0, nan_, 0.0, 0.0, 0.0, 1.0},
      {nan_, 0.0, 0.0, 0.0, 0.0, 1.0},
      {1.0, 0.0, 0.0, 0.0, 0.0, nan_},
      {1e300, 0.0, 0.0, 0.0, 0.0, std::numeric_limits<double>::infinity()},
  };
  for (const auto& p : table) {
    std::vector<double> racs(5, 0.0);
    int n = -1, ier = -1;
    rac_chercher(p, n, racs, std::nullopt, std::nullopt, std::nullopt, std::nullopt, &ier);
    EXPECT_EQ(ier, 0);
    EXPECT_GE(n, 0);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(std::isfinite(racs[i]));
  }
}

// The small integer values are exact in floating point, hence the strict equalities: at 2, 16 - 6
// + 1 = 11.
TEST(RacRacinesOutils, ValeursEtDerivee) {
  const std::vector<double> p{1.0, -3.0, 0.0, 2.0, 0.0};  // 2x^3 - 3x + 1, a zero on top
  EXPECT_EQ(gen_valeur_poly(p, 2.0), 11.0);
  EXPECT_EQ(gen_valeur_poly(std::vector<double>{}, 2.0), 0.0);
  EXPECT_EQ(gen_valeurs_poly(p, std::vector<double>{0.0, 1.0, -1.0}), (std::vector<double>{1.0, 0.0, 2.0}));
  // The derivative has one coefficient fewer and keeps the zero on top; a constant or an empty
  // polynomial gives an empty list.
  EXPECT_EQ(rac_poly_derivee(p), (std::vector<double>{-3.0, 0.0, 6.0, 0.0}));
  EXPECT_TRUE(rac_poly_derivee(std::vector<double>{4.0}).empty());
  EXPECT_TRUE(rac_poly_derivee(std::vector<double>{}).empty());
}

}  // namespace
