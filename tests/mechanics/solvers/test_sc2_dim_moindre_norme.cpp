// The levelling's own arithmetic: rows made orthonormal, the least sum of a
// set of equality rows over columns with lower bounds (the least steel), and
// the point of least norm among those points (the least differing fills),
// each against a closed form by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "mechanics/solvers/sc2_dim.hpp"

namespace {

using vecteur = std::vector<double>;

// Every row holds at w within tol.
void tiennent(const std::vector<dim_egalite>& lignes, const vecteur& w, double tol) {
  for (const dim_egalite& l : lignes) {
    double s = 0.0;
    for (std::size_t i = 0; i < w.size(); ++i) s += l.a[i] * w[i];
    EXPECT_NEAR(s, l.b, tol);
  }
}

void egaux(const vecteur& w, const vecteur& attendu, double tol) {
  ASSERT_EQ(w.size(), attendu.size());
  for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], attendu[i], tol) << "colonne " << i;
}

// Four corner bars at (y, z) = (-+0.15, -+0.15) (1 (-,-), 2 (+,-), 3 (-,+),
// 4 (+,+)), each carrying a tension T >= 0 (MN): sum T, sum T z and sum T y
// given, times k (a size: the rows of a section k times larger).
std::vector<dim_egalite> quatre_coins(double n, double mz, double my, double k = 1.0) {
  const double y[] = {-0.15, 0.15, -0.15, 0.15}, z[] = {-0.15, -0.15, 0.15, 0.15};
  dim_egalite l1{vecteur(4, 1.0), n}, l2{vecteur(4), mz * k}, l3{vecteur(4), my * k};
  for (std::size_t i = 0; i < 4; ++i) {
    l2.a[i] = z[i] * k;
    l3.a[i] = y[i] * k;
  }
  return {l1, l2, l3};
}

TEST(MoindreNorme, LesLignesLieesSontLaissees) {
  // the second row twice the first, the third within a millionth of the first
  const std::vector<dim_egalite> lignes{{{1.0, 1.0, 0.0}, 1.0},
                                        {{2.0, 2.0, 0.0}, 2.0},
                                        {{1.0, 1.0 + 1e-6, 0.0}, 1.0},
                                        {{0.0, 0.0, 0.0}, 0.0},
                                        {{0.0, 1.0, 1.0}, 3.0}};
  const std::vector<dim_egalite> base = dim_orthonormer(lignes, 1e-3);
  ASSERT_EQ(base.size(), 2u);
  for (const dim_egalite& q : base) {
    double norme = 0.0;
    for (const double v : q.a) norme += v * v;
    EXPECT_NEAR(norme, 1.0, 1e-14);
  }
  // what they ask of a point is what the rows asked: w = (1, 0, 3) and (0, 1, 2) hold both
  tiennent(base, {1.0, 0.0, 3.0}, 1e-14);
  tiennent(base, {0.0, 1.0, 2.0}, 1e-14);
}

// The least sum of squares of the four forces with the sum and both
// moments given: T = a + b z + c y, a = N / 4, b = Mz / 0.09, c = My / 0.09
// (the columns 1, z, y orthogonal, sums of squares 4, 0.09, 0.09). Under
// N = 0.3, Mz = 0.00368, My = 0.01867: a = 0.075, 0.15 b = 0.0061333,
// 0.15 c = 0.0311167, T = 0.037750, 0.099983, 0.050017, 0.112250 (the fills
// of docs 13 times 0.136591), the least steel 0.3 with any of them; at any
// size of the rows.
TEST(MoindreNorme, QuatreCoinsLaMoindreSommeDeCarres) {
  for (const double k : {1.0, 1e-3, 1e3}) {
    SCOPED_TRACE(k);
    const std::vector<dim_egalite> lignes = quatre_coins(0.3, 0.00368, 0.01867, k);
    const std::optional<vecteur> somme = dim_moindre_somme(lignes, vecteur(4, 1.0), vecteur(4, 0.0));
    ASSERT_TRUE(somme.has_value());
    double total = 0.0;
    for (const double v : *somme) total += v;
    EXPECT_NEAR(total, 0.3, 1e-12);
    tiennent(lignes, *somme, 1e-12 * std::max(1.0, k));
    const std::optional<vecteur> w = dim_moindre_norme(dim_orthonormer(lignes, 1e-9), vecteur(4, 0.0), *somme);
    ASSERT_TRUE(w.has_value());
    egaux(*w, {0.037750, 0.099983, 0.050017, 0.112250}, 1e-6);
  }
}

// Under N = 0.5, Mz = -0.05, My = 0.05 the sum of squares is least with
// bar 3 at -0.041667: held at 0, the other three set by the rows,
// 1/12, 1/3, 0, 1/12 (the table of sizings at every size finds them).
TEST(MoindreNorme, UneColonneTenueASaBorne) {
  const std::vector<dim_egalite> lignes = quatre_coins(0.5, -0.05, 0.05);
  const std::optional<vecteur> somme = dim_moindre_somme(lignes, vecteur(4, 1.0), vecteur(4, 0.0));
  ASSERT_TRUE(somme.has_value());
  const std::optional<vecteur> w = dim_moindre_norme(dim_orthonormer(lignes, 1e-9), vecteur(4, 0.0), *somme);
  ASSERT_TRUE(w.has_value());
  egaux(*w, {1.0 / 12, 1.0 / 3, 0.0, 1.0 / 12}, 1e-12);
}

// A column held at its bound at the start is released when the least needs
// it: w1 + w2 = 2 from (2, 0) is (1, 1); from (0, 2) too.
TEST(MoindreNorme, UneColonneTenueAuDepartEstLiberee) {
  const std::vector<dim_egalite> lignes{{{1.0, 1.0}, 2.0}};
  for (const vecteur& depart : {vecteur{2.0, 0.0}, vecteur{0.0, 2.0}}) {
    const std::optional<vecteur> w = dim_moindre_norme(dim_orthonormer(lignes, 1e-9), {0.0, 0.0}, depart);
    ASSERT_TRUE(w.has_value());
    egaux(*w, {1.0, 1.0}, 1e-14);
  }
}

// From a point with two columns at their bounds, on a line of points (four
// columns, three rows): the same least as above, (1/12, 1/3, 0, 1/12), the
// two columns moving together. The start (0, 5/12, 1/12, 0) holds every
// row; were both held there, each would be released alone and neither can
// move without the other.
TEST(MoindreNorme, DeuxColonnesASaBorneAuDepartSurUneLigne) {
  const std::vector<dim_egalite> lignes = quatre_coins(0.5, -0.05, 0.05);
  const vecteur depart{0.0, 5.0 / 12, 1.0 / 12, 0.0};
  tiennent(lignes, depart, 1e-15);
  for (const double k : {1.0, 1e-3}) {
    SCOPED_TRACE(k);
    vecteur d = depart;
    for (double& v : d) v *= k;
    std::vector<dim_egalite> l = quatre_coins(0.5 * k, -0.05 * k, 0.05 * k);
    const std::optional<vecteur> w = dim_moindre_norme(dim_orthonormer(l, 1e-9), vecteur(4, 0.0), d);
    ASSERT_TRUE(w.has_value());
    egaux(*w, {k / 12, k / 3, 0.0, k / 12}, 1e-12 * k);
  }
}

// The least sum with weights: w1 + w2 + w3 = 1, weights 1, 1, 2: the third
// column costs more and takes nothing; the least, 1, has a line of points,
// whose least norm is (0.5, 0.5, 0). A lower bound of 0.2 on the third
// column: the least sum is 1.2, and (0.4, 0.4, 0.2).
TEST(MoindreNorme, LaMoindreSommePuisLaMoindreNorme) {
  const std::vector<dim_egalite> lignes{{{1.0, 1.0, 1.0}, 1.0}};
  const vecteur poids{1.0, 1.0, 2.0};
  for (const double borne : {0.0, 0.2}) {
    SCOPED_TRACE(borne);
    const vecteur l{0.0, 0.0, borne};
    const std::optional<vecteur> somme = dim_moindre_somme(lignes, poids, l);
    ASSERT_TRUE(somme.has_value());
    EXPECT_NEAR((*somme)[0] + (*somme)[1] + 2.0 * (*somme)[2], 1.0 + borne, 1e-12);
    std::vector<dim_egalite> face = lignes;
    face.push_back({poids, 1.0 + borne});
    const std::optional<vecteur> w = dim_moindre_norme(dim_orthonormer(face, 1e-9), l, *somme);
    ASSERT_TRUE(w.has_value());
    const double reste = (1.0 - borne) / 2.0;
    egaux(*w, {reste, reste, borne}, 1e-12);
  }
}

// Rows of inequality: three columns must carry at least 3 (w1 + w2 + w3 >=
// 3), the third at least 1.5, each at least 0, each unit of steel costing
// 1. The least steel is 3, on the triangle w1 + w2 + w3 = 3 with w3 >= 1.5;
// its point of least norm, by hand, spreads the rest evenly:
// (0.75, 0.75, 1.5).
TEST(MoindreNorme, LesInegalitesLeMoindreAcierPuisLaMoindreNorme) {
  const std::vector<dim_egalite> inegalites{{{-1.0, -1.0, -1.0}, -3.0}, {{0.0, 0.0, -1.0}, -1.5}};
  const vecteur poids{1.0, 1.0, 1.0};
  const std::optional<vecteur> somme = dim_moindre_somme({}, poids, {0.0, 0.0, 0.0}, inegalites);
  ASSERT_TRUE(somme.has_value());
  EXPECT_NEAR((*somme)[0] + (*somme)[1] + (*somme)[2], 3.0, 1e-12);
  std::vector<dim_egalite> face = inegalites;
  face.push_back({poids, 3.0});
  for (std::size_t i = 0; i < 3; ++i) {
    dim_egalite borne{vecteur(3, 0.0), 0.0};
    borne.a[i] = -1.0;
    face.push_back(borne);
  }
  const std::optional<vecteur> w = dim_moindre_norme_bornee({}, face, *somme);
  ASSERT_TRUE(w.has_value());
  egaux(*w, {0.75, 0.75, 1.5}, 1e-12);
}

// Two columns carry w1 + (1 + 3E-7) w2 >= 2: the second is better by less
// than the rounding such rows carry, so that the least steel, all in the
// second column, is a tie with every point of the row. The least norm of
// the points with no more steel is that of the row, (1, 1) within 1E-6, not
// the corner the difference in the rounding would pick.
TEST(MoindreNorme, UnEcartDansLArrondiNeDecidePas) {
  const double e = 3e-7;
  const vecteur poids{1.0, 1.0};
  const std::vector<dim_egalite> porte{{{-1.0, -(1.0 + e)}, -2.0}};
  const std::optional<vecteur> somme = dim_moindre_somme({}, poids, {0.0, 0.0}, porte);
  ASSERT_TRUE(somme.has_value());
  egaux(*somme, {0.0, 2.0 / (1.0 + e)}, 1e-12);
  std::vector<dim_egalite> face = porte;
  face.push_back({poids, (*somme)[0] + (*somme)[1]});
  face.push_back({{-1.0, 0.0}, 0.0});
  face.push_back({{0.0, -1.0}, 0.0});
  const std::optional<vecteur> w = dim_moindre_norme_bornee({}, face, *somme);
  ASSERT_TRUE(w.has_value());
  egaux(*w, {1.0, 1.0}, 1e-6);
}

// No point: a row asks what the bounds forbid, or two rows ask two things.
TEST(MoindreNorme, SansPointRien) {
  EXPECT_FALSE(dim_moindre_somme({{{1.0, 1.0}, -1.0}}, {1.0, 1.0}, {0.0, 0.0}).has_value());
  EXPECT_FALSE(dim_moindre_somme({{{1.0, 1.0}, 1.0}, {{1.0, 1.0}, 2.0}}, {1.0, 1.0}, {0.0, 0.0}).has_value());
  EXPECT_FALSE(dim_moindre_somme({}, {}, {}).has_value());
  // columns held so that the rows cannot hold: (1, 1) asked 2 with the first column held at 5 from a point that is
  // not one of them
  EXPECT_FALSE(dim_moindre_norme({{{1.0, 1.0}, 2.0}, {{1.0, -1.0}, 0.0}}, {5.0, 0.0}, {5.0, 5.0}).has_value());
}

}  // namespace
