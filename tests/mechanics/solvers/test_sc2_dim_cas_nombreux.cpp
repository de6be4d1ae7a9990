// Sizing under many load cases: the simplex is given the rows of the cases
// that bind, every other case follows its linearised equilibrium, and the
// result is that of the whole envelope, which is that of its governing cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "mechanics/solvers/splx_x2.hpp"
#include "test_sc2_dim_commun.hpp"

namespace {

using namespace aide_dim;

struct CasNombreux : Dimensionnement {
  static paire dimensionner(const cas& c) {
    paire ier{-1, -1};
    sc2_dimensionner(num_section, c.etats_lim, c.etats, c.efforts, sc2_par_base_preferentielle_reduite, ier);
    return ier;
  }
};

// The rectangle with a bar at each corner, each its own sizeable zone (2 to 5), saved as state etat_actif.
void rectangle_quatre_barres() {
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, rectangle(-b / 2, -h / 2, b / 2, h / 2));
  nappe(c, 2, {{-0.1, -0.2}});
  nappe(c, 3, {{0.1, -0.2}});
  nappe(c, 4, {{-0.1, 0.2}});
  nappe(c, 5, {{0.1, 0.2}});
  sauver_etat();
}

// Five force triples (N, My, Mz) that need steel in different corners.
const std::vector<vec3> maitres{
    {0.5, 0.12, 0.03}, {1.5, -0.10, 0.04}, {-0.2, 0.05, -0.05}, {2.5, 0.02, -0.02}, {0.0, -0.08, -0.06}};

// The five triples, then n - 5 others, each one of them scaled down by a factor from 0.2 to 0.95: a
// section that carries a triple and the zero triple carries every triple between them.
std::vector<vec3> maitres_et_reduits(int n) {
  std::vector<vec3> f = maitres;
  for (int k = 0; static_cast<int>(f.size()) < n; ++k) {
    const vec3& m = maitres[static_cast<std::size_t>(k % 5)];
    const double t = 0.2 + 0.75 * ((k * 37) % 101) / 100.0;
    f.push_back({t * m[0], t * m[1], t * m[2]});
  }
  return f;
}

// 200 moments about Oy on the one-layer rectangle: 0.15 MN.m and 199 others from 0.09 / 200 to
// 0.09 MN.m, in a scrambled order. The bar gets the least area whose resisting moment reaches
// 0.15 MN.m, by the independent integration.
TEST_F(CasNombreux, LAireEstCelleDuPlusGrandMoment) {
  rectangle_une_nappe();
  std::vector<vec3> f;
  for (int k = 0; k < 200; ++k) f.push_back({0.0, k == 100 ? 0.15 : 0.09 * ((k * 73) % 200 + 1) / 200.0, 0.0});
  EXPECT_EQ(dimensionner(cas(f)), (paire{0, 1}));
  const double attendu = aire_minimale(0.15);
  EXPECT_NEAR(remplissage(2) * 1e-4, attendu, 1e-6 * attendu);
}

// 200 cases, of which only the five triples they are scaled from govern: the four bars get the areas
// of the sizing under those five alone.
TEST_F(CasNombreux, LEnveloppeDonneLesAiresDeSesCasGouvernants) {
  rectangle_quatre_barres();
  ASSERT_EQ(dimensionner(cas(maitres)), (paire{0, 1}));
  std::vector<double> attendu;
  for (int z = 2; z <= 5; ++z) attendu.push_back(remplissage(z) * 1e-4);
  ASSERT_GT(*std::max_element(attendu.begin(), attendu.end()), 1e-4);

  EXPECT_EQ(dimensionner(cas(maitres_et_reduits(200))), (paire{0, 1}));
  for (int z = 2; z <= 5; ++z) EXPECT_NEAR(remplissage(z) * 1e-4, attendu[static_cast<std::size_t>(z - 2)], 1e-8) << z;
}

// One solve of a linearisation of 30 cases (every bar at 4 cm2): the solution, starting from no
// retained case, is that of the simplex given the whole programme, and the flags hold a base of the
// whole programme.
TEST_F(CasNombreux, LaSolutionEstCelleDuProgrammeEntier) {
  rectangle_quatre_barres();
  const cas c(maitres_et_reduits(30));
  construire(c);
  // every bar at 4 cm2, where the linearisation of some cases leaves their
  // strain limits when the steel is taken off
  for (int z = 2; z <= 5; ++z) {
    paire e{};
    sc2_fixer_c_remplissage(num_section, z, 4e-4 / 1e-4, e);
  }
  dim_travail travail(sc2_par_base_preferentielle_reduite);
  paire ier{};
  dim_int_initialiser(sc2_par_sans_bornes, c.etats_lim, c.etats, c.efforts, travail.deforms_depart, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const int ns = 30;
  for (int s = 1; s <= ns; ++s) {
    dim_int_lineariser_cas(c.etats_lim, c.etats, c.efforts, s, travail.deforms_depart[static_cast<std::size_t>(s - 1)],
                           ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }

  // the whole programme, stored by columns
  const dim_matrice_programme& a = sc2_dim::glob_a;
  const std::size_t m = static_cast<std::size_t>(a.lignes()), n = static_cast<std::size_t>(a.colonnes());
  std::vector<double> dense(m * n);
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t i = 0; i < m; ++i) dense[j * m + i] = a(static_cast<int>(i), static_cast<int>(j));
  std::vector<double> x_entier(n);
  std::vector<int> flags_entier = travail.ilign;
  double f = 0.0;
  int code = -1;
  splx_solve(splx_matrice{dense, m, n}, sc2_dim::glob_b, travail.c, x_entier, f, code, flags_entier);
  ASSERT_EQ(code, 0);

  std::vector<int> retenus;
  std::vector<int> flags = travail.ilign;
  ASSERT_EQ(dim_int_resoudre(travail.c, flags, retenus), 0);
  EXPECT_FALSE(retenus.empty());
  EXPECT_LT(retenus.size(), 10u);
  EXPECT_TRUE(std::is_sorted(retenus.begin(), retenus.end()));
  for (std::size_t j = 0; j < n; ++j) EXPECT_NEAR(sc2_dim::glob_x[j], x_entier[j], 1e-12) << j;
  // every row holds, those of the base with equality (rows scaled to unit norm)
  EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), static_cast<long>(n));
  EXPECT_EQ(std::count(flags.begin(), flags.end(), 0), static_cast<long>(m - n));
  for (std::size_t i = 0; i < m; ++i) {
    double ax = 0.0, norme = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
      ax += dense[j * m + i] * sc2_dim::glob_x[j];
      norme += dense[j * m + i] * dense[j * m + i];
    }
    const double ecart = (ax - sc2_dim::glob_b[i]) / std::sqrt(norme);
    EXPECT_LE(ecart, 1e-9) << i;
    if (flags[i] == 1) {
      EXPECT_NEAR(ecart, 0.0, 1e-9) << i;
    }
  }
}

}  // namespace
