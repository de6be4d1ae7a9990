/*
 * Checks a Jacobi eigenvalue solver for symmetric matrices and the smallest-eigenvalue query
 * eff_valeur_propre_minimale_rigidite. Matrices are flat vectors stored by columns, while rows,
 * columns and pivots are numbered from 1. The solver overwrites its matrix, leaving the
 * eigenvalues on the diagonal, and fills v with the eigenvectors by columns, so the tests keep the
 * original matrix for comparison. The steps maxpq (pivot choice) and zeropq (one rotation) are
 * tested alone, then chained by hand to reproduce the solver's result exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "mechanics/solvers/sc2_jacobie.hpp"

namespace {

// Expected with both signs: +grand as the minimum of an empty matrix, -grand when no eigenvalue
// can be given.
constexpr double grand = std::numeric_limits<double>::max();

// n x n matrix stored by columns, from rows given as written.
std::vector<double> par_colonnes(const std::vector<std::vector<double>>& lignes) {
  const std::size_t n = lignes.size();
  std::vector<double> m(n * n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) m[j * n + i] = lignes[i][j];
  return m;
}

// Entry at row i, column j, both from 1: for n = 3, el(m, 3, 2, 3) reads m[7].
double el(const std::vector<double>& m, int n, int i, int j) { return m[(j - 1) * n + (i - 1)]; }

// Q diag(l) Q^T with Q the rotation of angle a about the unit axis (x, y, z).
std::vector<double> spectre_tourne(const std::vector<double>& l, double a, double x, double y, double z) {
  // Rodrigues' formula: x, y, z must have unit length, otherwise Q is not orthogonal and l is no
  // longer the spectrum of the result.
  const double c = std::cos(a), s = std::sin(a), u = 1.0 - c;
  const double q[3][3] = {{c + x * x * u, x * y * u - z * s, x * z * u + y * s},
                          {y * x * u + z * s, c + y * y * u, y * z * u - x * s},
                          {z * x * u - y * s, z * y * u + x * s, c + z * z * u}};
  std::vector<double> m(9, 0.0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) m[j * 3 + i] += q[i][k] * l[k] * q[j][k];
  // Rounding can make the products for (i, j) and (j, i) differ in the last bit, so the upper
  // triangle is copied over the lower one.
  for (int i = 0; i < 3; ++i)  // exactly symmetric
    for (int j = 0; j < i; ++j) m[j * 3 + i] = m[i * 3 + j];
  return m;
}

struct cas_spectre {
  const char* nom;
  std::vector<double> a;
  std::vector<double> valeurs;  // ascending
};

TEST(Sc2Jacobie, SpectresConnusEtResidus) {
  const double r2 = std::sqrt(2.0);
  const double inv3 = 1.0 / std::sqrt(3.0);
  const cas_spectre table[] = {
      {"2x2", par_colonnes({{2, 1}, {1, 2}}), {1, 3}},
      {"2x2 quelconque", par_colonnes({{4, -2}, {-2, 1}}), {0, 5}},
      {"tridiagonale", par_colonnes({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}), {2 - r2, 2, 2 + r2}},
      {"tournee definie", spectre_tourne({3.0, 1e-3, 250.0}, 0.7, inv3, inv3, inv3), {1e-3, 3.0, 250.0}},
      {"tournee indefinie", spectre_tourne({-1.5, 2.0, 7.0}, 2.1, 0.6, 0.0, 0.8), {-1.5, 2.0, 7.0}},
      {"valeur double", spectre_tourne({4.0, 4.0, -2.0}, 1.1, 0.0, 0.6, 0.8), {-2.0, 4.0, 4.0}},
      {"4x4", par_colonnes({{4, 1, 0, 0}, {1, 4, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 4}}),
       {4 - (1 + std::sqrt(5.0)) / 2, 4 - (std::sqrt(5.0) - 1) / 2, 4 + (std::sqrt(5.0) - 1) / 2,
        4 + (1 + std::sqrt(5.0)) / 2}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    const int n = static_cast<int>(c.valeurs.size());
    // The -9 filling shows that the solver sets v itself, without needing an identity from the
    // caller.
    std::vector<double> a = c.a, v(c.a.size(), -9.0);
    int stat = -1;
    uti_analyse_spectrale_matrice_symetrique_jacobie(a, v, n, 1e-14, 200, stat);
    ASSERT_EQ(stat, 0);
    // The largest absolute entry scales the tolerances, so that a spectrum reaching 250 and one
    // reaching 3 are judged alike.
    double norme = 0.0;
    for (double x : c.a) norme = std::max(norme, std::fabs(x));
    std::vector<double> diag;
    for (int k = 1; k <= n; ++k) diag.push_back(el(a, n, k, k));
    // The solver promises no order. Only this copy is sorted; diag keeps its order because entry k
    // belongs to column k of v.
    std::vector<double> triees = diag;
    std::sort(triees.begin(), triees.end());
    for (int k = 0; k < n; ++k) EXPECT_NEAR(triees[k], c.valeurs[k], 1e-12 * norme);
    for (int k = 1; k <= n; ++k) {
      // || A v - lambda v || with the original matrix, and unit eigenvectors
      double residu = 0.0, norme_v = 0.0;
      for (int i = 1; i <= n; ++i) {
        double av = 0.0;
        for (int j = 1; j <= n; ++j) av += el(c.a, n, i, j) * el(v, n, j, k);
        residu += std::pow(av - diag[k - 1] * el(v, n, i, k), 2);
        norme_v += el(v, n, i, k) * el(v, n, i, k);
      }
      EXPECT_LE(std::sqrt(residu), 1e-12 * norme) << "colonne " << k;
      EXPECT_NEAR(norme_v, 1.0, 1e-13);
    }
    EXPECT_NEAR(eff_valeur_propre_minimale_rigidite(c.a, 1e-14, 200, n), c.valeurs[0], 1e-12 * norme);
  }
}

TEST(Sc2Jacobie, UneRotationDeuxParDeux) {
  // theta = 0, t = 1: one rotation of 45 degrees gives 1 and 3 exactly
  std::vector<double> a = par_colonnes({{2, 1}, {1, 2}}), v(4);
  double c = 0, s = 0;
  // zeropq accumulates the rotation into v, so a direct call has to start from the identity.
  v = {1, 0, 0, 1};
  zeropq(a, v, c, s, 2, 1, 2);
  EXPECT_DOUBLE_EQ(c, 1 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(s, 1 / std::sqrt(2.0));
  // With c = s = 1 / sqrt(2), the diagonal 2, 2 moves by t a(1, 2) = 1 each way, giving 1 and 3.
  EXPECT_DOUBLE_EQ(el(a, 2, 1, 1), 1.0);
  EXPECT_DOUBLE_EQ(el(a, 2, 2, 2), 3.0);
  EXPECT_EQ(el(a, 2, 1, 2), 0.0);
  EXPECT_EQ(el(a, 2, 2, 1), 0.0);
  // the scale is not invariant: 0 before the rotation, 2 / 2 after it
  std::vector<double> b = par_colonnes({{1, -1}, {-1, 1}}), w(4);
  // The diagonal goes from (1, 1) to (2, 0): the trace stays 2 but rms does not stay constant.
  EXPECT_EQ(rms(b, 2), 0.0);
  int stat = -1;
  uti_analyse_spectrale_matrice_symetrique_jacobie(b, w, 2, 1e-10, 200, stat);
  EXPECT_EQ(stat, 0);
  EXPECT_DOUBLE_EQ(el(b, 2, 1, 1), 2.0);
  EXPECT_NEAR(el(b, 2, 2, 2), 0.0, 1e-15);
  EXPECT_EQ(el(b, 2, 1, 2), 0.0);
  EXPECT_DOUBLE_EQ(rms(b, 2), 1 / std::sqrt(2.0));
}

TEST(Sc2Jacobie, DiagonaleSansRotation) {
  std::vector<double> a = par_colonnes({{5, 0, 0}, {0, -2, 0}, {0, 0, 7}}), v(9, 3.0);
  const std::vector<double> a0 = a;
  int stat = -1;
  // Even a zero tolerance is met at once when the off-diagonal entries are exactly 0, and v
  // becomes the identity.
  uti_analyse_spectrale_matrice_symetrique_jacobie(a, v, 3, 0.0, 200, stat);
  EXPECT_EQ(stat, 0);
  EXPECT_EQ(a, a0);
  EXPECT_EQ(v, par_colonnes({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
  // A rotation limit of 0 is no failure here, as the matrix is already diagonal.
  EXPECT_EQ(eff_valeur_propre_minimale_rigidite(a0, 1e-6, 0, 3), -2.0);
}

TEST(Sc2Jacobie, PivotLePlusGrandPremierTrouve) {
  struct cas {
    std::vector<std::vector<double>> lignes;
    int p, q;
    double maxa;
  } const table[] = {
      {{{1, 3, -3}, {3, 1, 2}, {-3, 2, 1}}, 1, 3, 3.0},  // a(1, n) wins its ties
      {{{1, 3, 2}, {3, 1, -3}, {2, -3, 1}}, 1, 2, 3.0},  // the earlier of two ties, row by row
      {{{1, 1, 2}, {1, 1, -4}, {2, -4, 1}}, 2, 3, 4.0},
      {{{9, 0, 0}, {0, 9, 0}, {0, 0, 9}}, 1, 3, 0.0},
      {{{7}}, 1, 1, 0.0},  // a 1 x 1 matrix has no off-diagonal entry
  };
  for (const auto& c : table) {
    int p = 0, q = 0;
    double maxa = -1;
    maxpq(par_colonnes(c.lignes), static_cast<int>(c.lignes.size()), p, q, maxa);
    EXPECT_EQ(p, c.p);
    EXPECT_EQ(q, c.q);
    EXPECT_EQ(maxa, c.maxa);
  }
}

TEST(Sc2Jacobie, NombreDeRotationsBorne) {
  // countr + 1 rotations at most: compare with rotations made by hand
  const std::vector<double> a0 = spectre_tourne({1.0, 2.0, 3.0}, 0.9, 0.6, 0.0, 0.8);
  // The limit -1 allows no rotation, leaving the matrix and the identity untouched; 2 allows
  // three. The tolerance 1e-30 is not met in any of these runs, hence stat 1.
  for (int countr : {-1, 0, 1, 2}) {
    std::vector<double> a = a0, v(9), b = a0, w(9, 0.0);
    int stat = -1;
    uti_analyse_spectrale_matrice_symetrique_jacobie(a, v, 3, 1e-30, countr, stat);
    EXPECT_EQ(stat, 1) << countr;
    initialv(w, 3);
    for (int k = 0; k <= countr; ++k) {
      int p, q;
      double maxa, c, s;
      maxpq(b, 3, p, q, maxa);
      zeropq(b, w, c, s, 3, p, q);
    }
    // Exact equality is intended: the same operations in the same order give the same bits.
    EXPECT_EQ(a, b) << countr;
    EXPECT_EQ(v, w) << countr;
  }
  // Without convergence the query returns -grand instead of an unfinished diagonal entry, so a
  // positivity check on the result fails.
  EXPECT_EQ(eff_valeur_propre_minimale_rigidite(a0, 1e-30, 2, 3), -grand);
  EXPECT_NEAR(eff_valeur_propre_minimale_rigidite(a0, 1e-12, 200, 3), 1.0, 1e-12);
}

TEST(Sc2Jacobie, ValeurMinimaleCasLimites) {
  const std::vector<double> rigid = par_colonnes({{4, 1, 0}, {1, 3, 0}, {0, 0, 2}});
  const std::vector<double> copie = rigid;
  // The leading 2 x 2 block has eigenvalues (7 - sqrt(5)) / 2 = 2.38 and 4.62, so the uncoupled 2
  // is the smallest.
  const double l = eff_valeur_propre_minimale_rigidite(rigid, 1e-12, 50, 3);
  EXPECT_NEAR(l, 2.0, 1e-13);
  EXPECT_EQ(rigid, copie);
  EXPECT_EQ(eff_valeur_propre_minimale_rigidite({}, 1e-12, 50, 0), grand);
  EXPECT_EQ(eff_valeur_propre_minimale_rigidite(std::vector<double>{-3.5}, 1e-12, 50, 1), -3.5);
  // Order 4 needs 16 entries and only 9 are given.
  EXPECT_EQ(eff_valeur_propre_minimale_rigidite(rigid, 1e-12, 50, 4), -grand);  // too short
  EXPECT_EQ(eff_valeur_propre_minimale_rigidite(rigid, 1e-12, 50, -1), -grand);
  // a value that is not a number never passes for a positive definite stiffness
  const double nan_ = std::numeric_limits<double>::quiet_NaN();
  // Indices 0, 4 and 8 are diagonal, 1 and 7 are not. Index 8 is uncoupled from the rest, and a
  // plain "less than" search would skip it, since comparisons with NaN are false.
  for (std::size_t k : {0u, 1u, 4u, 7u, 8u}) {
    std::vector<double> m = rigid;
    m[k] = nan_;
    // Off the diagonal the mirrored entry is set too, keeping the matrix symmetric: k = 7 (row 2,
    // column 3) also sets index 5.
    if (k % 4 != 0) m[(k % 3) * 3 + k / 3] = nan_;
    EXPECT_EQ(eff_valeur_propre_minimale_rigidite(m, 1e-12, 50, 3), -grand) << k;
  }
  EXPECT_EQ(eff_valeur_propre_minimale_rigidite(std::vector<double>{nan_}, 1e-12, 50, 1), -grand);
}

}  // namespace
