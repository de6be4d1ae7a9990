/*
 * Checks the dense matrix routines: Gauss solving, inversion, products, copies, norms and a
 * convergence test. Matrices are flat arrays stored column by column, with their dimensions passed
 * apart. Larger solutions and the inverses are judged by multiplying back with the original
 * matrix. Failures come out in two ways: a singular or non-finite system sets an error flag or a
 * zero determinant, while dimensions that do not fit the arrays stop the process, which the last
 * test observes from outside.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "commun/capture.hpp"
#include "containers/uti_divers.hpp"
#include "uti_console.hpp"

namespace {

// A (m x n, column by column) times x.
std::vector<double> produit(const std::vector<double>& a, const std::vector<double>& x, int m, int n) {
  std::vector<double> r(static_cast<std::size_t>(m), 0.0);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < m; ++i) r[i] += a[j * m + i] * x[j];
  return r;
}

// A well-conditioned but full matrix of order n: strong diagonal, mixed signs.
std::vector<double> matrice_test(int n) {
  std::vector<double> a(static_cast<std::size_t>(n * n));
  // Off-diagonal sines stay within 1 in size, so for the orders used, at most 7, they add up to at
  // most 6 in a row against a diagonal of at least 10: the matrix is certainly invertible.
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) a[j * n + i] = i == j ? 10.0 + i : std::sin(1.0 + i + 3.0 * j);
  return a;
}

TEST(UtiGauss, CasDeReferenceAvecPivotComplet) {
  std::vector<double> mat = {1, 3, 2, 4};  // rows (1, 2) and (3, 4)
  std::vector<double> smb = {5, 6};
  // Receives the pivot columns, counted from 1 and not from 0.
  std::vector<int> pnt(2);
  bool erreur = true;
  // Solves x + 2y = 5, 3x + 4y = 6. The right-hand side is replaced by the solution: -4 + 9 = 5
  // and -12 + 18 = 6.
  uti_resolve_gauss_d(mat, smb, pnt, 2, 1e-10, erreur);
  ASSERT_FALSE(erreur);
  EXPECT_NEAR(smb[0], -4.0, 1e-14);
  EXPECT_NEAR(smb[1], 4.5, 1e-14);
  EXPECT_EQ(pnt[0], 2);  // the first pivot, 4, is in column 2
}

TEST(UtiGauss, SystemeVerifieParLeResidu) {
  for (int n : {1, 3, 7}) {
    const std::vector<double> a = matrice_test(n);
    std::vector<double> b(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) b[i] = 1.0 - 0.5 * i;
    // The solution overwrites x, and the solver gets its own copy of the matrix, so the residual
    // below can be formed from the original a and b.
    std::vector<double> mat = a, x = b;
    std::vector<int> pnt(static_cast<std::size_t>(n));
    bool erreur = true;
    uti_resolve_gauss_d(mat, x, pnt, n, 1e-10, erreur);
    ASSERT_FALSE(erreur) << n;
    const std::vector<double> r = produit(a, x, n, n);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(r[i], b[i], 1e-13) << n << " " << i;

    std::vector<float> mats(a.begin(), a.end()), xs(b.begin(), b.end());
    uti_resolve_gauss_s(mats, xs, pnt, n, 1e-6f, erreur);
    ASSERT_FALSE(erreur) << n;
    for (int i = 0; i < n; ++i) EXPECT_NEAR(xs[i], x[i], 1e-5) << n << " " << i;
  }
}

TEST(UtiGauss, IdentiteEtSeuils) {
  std::vector<double> id = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<double> smb = {3, -2, 7};
  std::vector<int> pnt(3);
  bool erreur = true;
  uti_resolve_gauss_d(id, smb, pnt, 3, 1e-10, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(smb, (std::vector<double>{3, -2, 7}));

  std::vector<double> mat = {1, 3, 2, 4}, s2 = {5, 6};
  uti_resolve_gauss_d(mat, s2, pnt, 2, 10.0, erreur);  // every element below the threshold
  EXPECT_TRUE(erreur);
}

TEST(UtiGauss, MatriceSinguliereOuNonFinieEstUneErreur) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each kind fails at a different place: {1, 2, 2, 4} leaves 1 - 2 * 2 / 4 = 0 after the first
  // pivot; dividing by an infinite pivot would give a plausible 0; and with pivots of 1e-300 the
  // elimination succeeds but 1e300 / 1e-300 is infinite, so the solution must be tested too.
  struct {
    std::vector<double> mat;
    double epsilo;
  } const cas[] = {
      {{1, 2, 2, 4}, 1e-10},    // rank 1
      {{1, 2, 2, 4}, 0.0},      // an exactly zero pivot even without a threshold
      {{0, 0, 0, 0}, 0.0},
      {{1, nan, 0, 1}, 1e-10},  // a NaN never passes for a solution
      {{inf, 0, 0, 1}, 1e-10},
      {{1e-300, 0, 0, 1e-300}, 0.0},  // the solution overflows
  };
  for (const auto& c : cas) {
    std::vector<double> mat = c.mat, smb = {1, 1e300};
    std::vector<int> pnt(2);
    bool erreur = false;
    uti_resolve_gauss_d(mat, smb, pnt, 2, c.epsilo, erreur);
    EXPECT_TRUE(erreur) << c.mat[0] << " " << c.mat[1] << " " << c.epsilo;
  }
  // An order of 1 has no elimination step, so the zero has to be caught on the last pivot itself.
  std::vector<double> un = {0.0}, s1 = {1.0};
  std::vector<int> p1(1);
  bool erreur = false;
  uti_resolve_gauss_d(un, s1, p1, 1, 1e-10, erreur);
  EXPECT_TRUE(erreur);
}

TEST(UtiInversion, InverseVerifieeParLeProduit) {
  // Order 3 held with 5 values per column; determinant 263 by cofactors.
  const int n = 3, ivp = 5;
  const double a[3][3] = {{4, -2, 1}, {3, 6, -4}, {2, 1, 8}};
  // Two spare places per column, filled with 99, show whether the inversion strays outside the
  // order.
  std::vector<double> vp(static_cast<std::size_t>(ivp * n), 99.0);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) vp[j * ivp + i] = a[i][j];
  std::vector<int> k(3);
  double det = 0;
  uti_inversion_matrice_non_symetrique_d(vp, n, ivp, k, det);
  EXPECT_NEAR(det, 263.0, 1e-12);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      double s = 0;
      for (int l = 0; l < n; ++l) s += a[i][l] * vp[j * ivp + l];
      EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14) << i << " " << j;
    }
  }
  EXPECT_EQ(vp[3], 99.0);  // values beyond the order are not touched
}

TEST(UtiInversion, PermutationEtMatricesSingulieres) {
  // The zero in the first place rules out a plain diagonal pivot; one exchange gives the
  // determinant -1, and the matrix is its own inverse.
  std::vector<double> p = {0, 1, 1, 0};
  std::vector<int> k(2);
  double det = 0;
  uti_inversion_matrice_non_symetrique_d(p, 2, 2, k, det);
  EXPECT_EQ(det, -1.0);
  EXPECT_EQ(p, (std::vector<double>{0, 1, 1, 0}));

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The first matrix has determinant 4e-14 + 3e-14 = 7e-14, small but not zero, and must still be
  // reported as singular through det = 0. m is a copy, so the inversion may overwrite it.
  for (std::vector<double> m : {std::vector<double>{1e-14, -1e-14, 3, 4}, std::vector<double>{2, 1, 4, 2},
                                std::vector<double>{nan, 1, 1, 1}, std::vector<double>{1, nan, 0, 1}}) {
    det = 1;
    uti_inversion_matrice_non_symetrique_d(m, 2, 2, k, det);
    EXPECT_EQ(det, 0.0);
  }
}

TEST(UtiInversion, MatriceSymetriqueEnStockageCompact) {
  // (4 1 2 / 1 3 0 / 2 0 5), determinant 43.
  const std::vector<double> vpi = {4, 1, 3, 2, 0, 5};
  std::vector<double> s(9), vps(6);
  std::vector<int> k(3);
  double det = 0;
  uti_inversion_matrice_symetrique_d(vpi, 3, k, det, s, vps);
  EXPECT_NEAR(det, 43.0, 1e-12);
  const auto el = [](const std::vector<double>& p, int i, int j) {
    // One triangle is stored, so (2, 0) is looked up as (0, 2), at 2 * 3 / 2 + 0 = 3, which holds
    // 2.
    if (i > j) std::swap(i, j);
    return p[static_cast<std::size_t>(j * (j + 1) / 2 + i)];
  };
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double r = 0;
      for (int l = 0; l < 3; ++l) r += el(vpi, i, l) * el(vps, l, j);
      EXPECT_NEAR(r, i == j ? 1.0 : 0.0, 1e-15) << i << " " << j;
    }
  }
}

TEST(UtiConvergence, Cas) {
  const std::vector<double> v = {3, 4}, dv = {0, 0}, zero = {0, 0}, petit = {0.3, 0.4};
  // 0 means converged. The bound is inclusive, so a zero vector passes even with a zero tolerance.
  EXPECT_EQ(uti_convergence_vecteur_d(v, dv, zero, 2, 0.0), 0);
  EXPECT_EQ(uti_convergence_vecteur_d(v, dv, petit, 2, 0.0), 1);
  EXPECT_EQ(uti_convergence_vecteur_d(v, dv, petit, 2, 0.1), 0);   // 0.5 <= 0.1 * 5
  // dv is zero here, so the reference length is the 5 of v; 0.09 * 5 = 0.45 falls short of 0.5.
  EXPECT_EQ(uti_convergence_vecteur_d(v, dv, petit, 2, 0.09), 1);
  const std::vector<double> nan = {std::nan(""), 0};
  // With NaN the comparison is false, which has to count as not converged, or an iteration would
  // stop on a ruined result.
  EXPECT_EQ(uti_convergence_vecteur_d(v, dv, nan, 2, 1.0), 1);
}

TEST(UtiProduits, QuatreSensDeLecture) {
  // b = (1 2 3 / 4 5 6), c = (7 8 / 9 10 / 11 12): b.c = (58 64 / 139 154).
  const std::vector<double> b = {1, 4, 2, 5, 3, 6}, bt = {1, 2, 3, 4, 5, 6};
  const std::vector<double> c = {7, 9, 11, 8, 10, 12}, ct = {7, 8, 9, 10, 11, 12};
  const std::vector<double> attendu = {58, 139, 64, 154};
  std::vector<double> a(4, -1);
  // Dimensions are rows of the result, common length, columns of the result. First element: 1 * 7
  // + 2 * 9 + 3 * 11 = 58.
  uti_produit_matrice_a_b_d(a, b, c, 2, 3, 2);
  EXPECT_EQ(a, attendu);
  uti_produit_matrice_at_b_d(a, bt, c, 2, 3, 2);
  EXPECT_EQ(a, attendu);
  uti_produit_matrice_a_bt_d(a, b, ct, 2, 3, 2);
  EXPECT_EQ(a, attendu);
  uti_produit_matrice_t_ab_d(a, bt, ct, 2, 3, 2);
  EXPECT_EQ(a, attendu);

  const std::vector<float> bs(b.begin(), b.end()), bts(bt.begin(), bt.end());
  const std::vector<float> cs(c.begin(), c.end()), cts(ct.begin(), ct.end());
  const std::vector<float> attendus(attendu.begin(), attendu.end());
  std::vector<float> as(4);
  uti_produit_matrice_a_b_s(as, bs, cs, 2, 3, 2);
  EXPECT_EQ(as, attendus);
  uti_produit_matrice_at_b_s(as, bts, cs, 2, 3, 2);
  EXPECT_EQ(as, attendus);
  uti_produit_matrice_a_bt_s(as, bs, cts, 2, 3, 2);
  EXPECT_EQ(as, attendus);
  uti_produit_matrice_t_ab_s(as, bts, cts, 2, 3, 2);
  EXPECT_EQ(as, attendus);

  // a still holds the former product, so the zeros show that the result is cleared even without a
  // term to add.
  uti_produit_matrice_a_b_d(a, b, c, 2, 0, 2);  // no terms: zeros
  EXPECT_EQ(a, (std::vector<double>{0, 0, 0, 0}));
}

TEST(UtiCopies, TransposeeTransfertEtExtractions) {
  const std::vector<double> b = {1, 2, 3, 4, 5, 6};  // 3 x 2: (1 4 / 2 5 / 3 6)
  std::vector<double> a(6);
  uti_transpose_matrice_d(a, b, 2, 3);
  EXPECT_EQ(a, (std::vector<double>{1, 4, 2, 5, 3, 6}));
  std::vector<float> as(6);
  uti_transpose_matrice_s(as, std::vector<float>(b.begin(), b.end()), 2, 3);
  EXPECT_EQ(as, (std::vector<float>{1, 4, 2, 5, 3, 6}));

  std::vector<float> t(8, 0);  // 4 values per column
  uti_transfert_matrice_s(t, std::vector<float>{1, 2, 3, 4, 5, 6}, 4, 3, 2);
  EXPECT_EQ(t, (std::vector<float>{1, 2, 3, 0, 4, 5, 6, 0}));

  std::vector<double> tabc(4, 7);
  // The place below the diagonal is written as 0 rather than left at 7.
  uti_extraction_triangulaire_sup_d(tabc, std::vector<double>{1, 2, 3}, 2);
  EXPECT_EQ(tabc, (std::vector<double>{1, 0, 2, 3}));  // rows (1, 2) and (0, 3)
  std::vector<float> tabcs(4, 7);
  uti_extraction_triangulaire_sup_s(tabcs, std::vector<float>{1, 2, 3}, 2);
  EXPECT_EQ(tabcs, (std::vector<float>{1, 0, 2, 3}));

  // tabs 3 x 3 with 3 per column: element (i, j) = 10 i + j.
  const std::vector<int> tabs = {11, 21, 31, 12, 22, 32, 13, 23, 33};
  std::vector<int> tabe(4);
  // After the column length 3 and the size 2 x 2 come the first column and then the first row,
  // counted from 1.
  uti_extraction_ss_matrice_p_e(tabs, tabe, 3, 2, 2, 2, 1);  // rows 1-2, columns 2-3
  EXPECT_EQ(tabe, (std::vector<int>{12, 22, 13, 23}));
  uti_extraction_ss_matrice_p_e(tabs, tabe, 3, 2, 2, 1, 2);  // rows 2-3, columns 1-2
  EXPECT_EQ(tabe, (std::vector<int>{21, 31, 22, 32}));
  const std::vector<float> tabsf(tabs.begin(), tabs.end());
  std::vector<float> tabef(4);
  uti_extraction_ss_matrice_p_s(tabsf, tabef, 3, 2, 2, 2, 2);
  EXPECT_EQ(tabef, (std::vector<float>{22, 32, 23, 33}));
  uti_extraction_ss_matrice_s(tabsf, tabef, 3, 2, 2);
  EXPECT_EQ(tabef, (std::vector<float>{11, 21, 12, 22}));
}

TEST(UtiNormes, Cas) {
  const std::vector<double> v = {3, -4, 12};
  EXPECT_EQ(uti_norme_euclidienne_d(v, 2), 5.0);
  EXPECT_EQ(uti_norme_euclidienne_d(v, 3), 13.0);
  EXPECT_EQ(uti_norme_euclidienne_s(std::vector<float>{3, -4}, 2), 5.0f);
  EXPECT_EQ(uti_norme_superieure_d(v, 2), 4.0);
  EXPECT_EQ(uti_norme_superieure_d(v, 0), 0.0);
  EXPECT_EQ(uti_norme_infinie_vecteur_d(v, 3), 12.0);
  EXPECT_EQ(uti_norme_superieure_s(std::vector<float>{-7, 2}, 2), 7.0f);
  EXPECT_EQ(uti_norme_infinie_vecteur_s(std::vector<float>{-7, 2}, 1), 7.0f);
  // The NaN sits between two numbers: a maximum kept by plain comparison would drop it and return
  // 2.
  EXPECT_TRUE(std::isnan(uti_norme_superieure_d(std::vector<double>{1, std::nan(""), 2}, 3)));
  // Columns (3, 4) and (0, -6).
  EXPECT_EQ(uti_norme_max_vecteur_d(std::vector<double>{3, 4, 0, -6}, 2, 2), 6.0);
  EXPECT_EQ(uti_norme_max_vecteur_d(std::vector<double>{3, 4, 0, -6}, 2, 1), 5.0);
  EXPECT_EQ(uti_norme_max_vecteur_d(std::vector<double>{}, 2, 0), 0.0);
  EXPECT_EQ(uti_produit_scalaire_d(v, std::vector<double>{1, 1, 2}, 3), 23.0);
  EXPECT_EQ(uti_produit_scalaire_s(std::vector<float>{1, 2}, std::vector<float>{3, 4}, 2), 11.0f);
  EXPECT_EQ(uti_produit_scalaire_d(v, v, 0), 0.0);
}

TEST(UtiMatricesArret, DimensionsHorsDuTableau) {
  std::vector<double> a(3), b(4), c(4), vp(4), smb(2);
  std::vector<int> k(2), k1(1), e(4);
  double det = 0;
  bool erreur = false;
  // In the second case the column length 1 is below the order 2, a contradiction in the dimensions
  // themselves, unlike an array that is merely too short. In the last, two columns starting at 3
  // would need a fourth column in a 3 x 3 table.
  struct {
    std::function<void()> appel;
    std::string nom, raison;
  } const cas[] = {
      {[&] { uti_produit_matrice_a_b_d(a, b, c, 2, 2, 2); }, "UTI_PRODUIT_MATRICE_A_B_D", "tableau trop court"},
      {[&] { uti_inversion_matrice_non_symetrique_d(vp, 2, 1, k, det); }, "UTI_INVERSION_MATRICE_NON_SYMETRIQUE_D",
       "dimensions incorrectes"},
      {[&] { uti_inversion_matrice_non_symetrique_d(vp, 2, 2, k1, det); }, "UTI_INVERSION_MATRICE_NON_SYMETRIQUE_D",
       "tableau trop court"},
      {[&] { uti_resolve_gauss_d(a, smb, k, 2, 1e-10, erreur); }, "UTI_RESOLVE_GAUSS_D", "tableau trop court"},
      {[&] { uti_extraction_ss_matrice_p_e(std::vector<int>(9), e, 3, 2, 2, 3, 1); },
       "UTI_EXTRACTION_SS_MATRICE_P_E", "tableau trop court"},
  };
  for (const auto& c : cas) {
    // The refusal ends the process with status 1, so each call runs in one of its own and its
    // output is read back.
    const auto r = executer_dans_processus(c.appel);
    EXPECT_EQ(r.statut, 1) << c.nom;
    EXPECT_EQ(r.sortie, uti_test_refus(c.nom, c.raison));
  }
}

}  // namespace
