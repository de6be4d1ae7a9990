#include <gtest/gtest.h>

#include <vector>

#include "test_sc2_efforts_generalises_aide.hpp"

namespace {

using namespace aide;
using vec3 = std::array<double, 3>;
using mat6 = std::array<double, 6>;

struct IntegrationFluage : bibliotheque_vide {
  static void fixer_plan_propre(int section, int zone, int type, const vec3& d) {
    paire ier{};
    sc2_fixer_deform_zone(section, zone, false, type, vd{d[0], d[1], d[2]}, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
  static paire efforts(const vec3& d, const std::vector<vec3>& tab, vec3& eff, mat6& mat) {
    paire ier{-1, -1};
    eff_g_efforts_section(d, tab, eff, &mat, ier);
    return ier;
  }
};

// Every kind of zone, daughter and own plane in one section, with laws that
// have bounds; the concrete is flagged as creeping.
struct SectionComplete : IntegrationFluage {
  void SetUp() override {
    IntegrationFluage::SetUp();
    stocker(1, el, parabole_rectangle(20.0, 0.002));
    paire ier{};
    sc2_fixer_bornes_loi(1, el, -0.01, 0.0035, ier);
    stocker(2, el, acier_palier(200000.0, 435.0), sc2_par_materiau);
    creer_loi(3, el, {0.0}, {{0.0, 195000.0}});
    constructeur c(1);
    c.zone(1, sc2_par_contour, 1, rectangle(-0.3, -0.5, 0.3, 0.5))
        .zone(2, sc2_par_contour, sc2_par_sans_materiau, rectangle(-0.1, -0.1, 0.1, 0.1), false, 1)
        .zone(3, sc2_par_semis, 2, {{-0.25, -0.45}, {0.0, -0.45}, {0.25, -0.45}}, true, 1)
        .param(3, 3e-4, 5e-4)
        .remplissage(3, 0.5)
        .zone(4, sc2_par_profil, 3, {{-0.2, 0.3}, {0.2, 0.35}}, true, 1)
        .param(4, 0.01, 0.012)
        .zone(5, sc2_par_trame, 1, rectangle(1, 0, 2, 1))
        .remplissage(5, 0.7)
        .zone(6, sc2_par_contour, sc2_par_sans_materiau, rectangle(1.2, 0.2, 1.4, 0.5), false, 5)
        .zone(7, sc2_par_contour, 1, rectangle(3, 0, 4, 1))
        .zone(8, sc2_par_semis, 3, {{5.0, 0.0}, {5.0, 1.0}})
        .param(8, 2e-4, 2e-4);
    fixer_plan_propre(1, 7, sc2_par_def_initiale, {1e-4, 2e-4, -1e-4});
    fixer_plan_propre(1, 8, sc2_par_def_finale, {3e-4, -1e-4, 2e-4});
    for (int zone : {1, 5, 7}) fluer(1, zone, 0.0);
    ASSERT_EQ(preparer_fluage(c.section()), (paire{0, 0}));
    eff_section_calcul(c.section(), el, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
};

TEST_F(SectionComplete, SansCoefficientDeFluageCommeLeSolveurOrdinaire) {
  const std::vector<vec3> plans{{0.0008, 0.002, -0.001}, {0.004, 0.0, 0.0}, {-0.001, 0.003, 0.004}};
  for (const vec3& d : plans) {
    vec3 eff{}, eff_ordinaire{};
    mat6 mat{}, mat_ordinaire{};
    paire ier_ordinaire{};
    eff_efforts_section(d, eff_ordinaire, &mat_ordinaire, ier_ordinaire);
    // Whatever the history, only its last column counts when nothing creeps.
    const std::vector<vec3> historique{{0.01, 0.0, 0.0}, {0.0, 0.02, 0.0}, d};
    for (const std::vector<vec3>& tab : {std::vector<vec3>{d}, historique}) {
      EXPECT_EQ(efforts(d, tab, eff, mat), ier_ordinaire);
      EXPECT_EQ(eff, eff_ordinaire);
      EXPECT_EQ(mat, mat_ordinaire);
    }
  }
  // The second plane leaves the concrete's upper bound: the first zone in table order is named.
  vec3 eff{};
  mat6 mat{};
  EXPECT_EQ(efforts(plans[1], {plans[1]}, eff, mat), (paire{err_epsilon_lim, 1}));
  // The per-zone queries as well.
  for (int rang = 1; rang <= eff_g_nbre_zones(); ++rang) {
    EXPECT_EQ(eff_g_mat_zone(rang), eff_mat_zone(rang)) << rang;
    EXPECT_EQ(eff_g_mat_acier(rang, plans[0]), eff_mat_acier(rang, plans[0])) << rang;
  }
  EXPECT_EQ(eff_g_zone_loc(3)->c_remplissage, 0.5);  // restored
}

TEST_F(SectionComplete, UneSeuleColonneAvecFluageCommeLeSolveurOrdinaire) {
  for (int zone : {1, 5, 7}) fluer(1, zone, 5e-5);
  ASSERT_EQ(preparer_fluage(section_de(1)), (paire{0, 0}));
  const vec3 d{0.0005, 0.001, 0.0};
  vec3 eff{}, eff_ordinaire{};
  mat6 mat{}, mat_ordinaire{};
  paire ier_ordinaire{};
  eff_efforts_section(d, eff_ordinaire, &mat_ordinaire, ier_ordinaire);
  ASSERT_EQ(ier_ordinaire, (paire{0, 0}));
  EXPECT_EQ(efforts(d, {d}, eff, mat), (paire{0, 0}));
  EXPECT_EQ(eff, eff_ordinaire);
  EXPECT_EQ(mat, mat_ordinaire);
  // With two columns the creep of the first one takes stress off the concrete.
  EXPECT_EQ(efforts(d, {d, d}, eff, mat), (paire{0, 0}));
  EXPECT_LT(eff[0], eff_ordinaire[0] - 1.0);
}

TEST_F(IntegrationFluage, ContourTroueEnCompressionCentree) {
  // sigma = E e; axial planes e1 then e2: N = E A_net (e2 - c E e1), A_net = 0.6 - 0.04.
  const double e_mod = 30000.0, c = 2e-5, e1 = 0.0004, e2 = 0.0006;
  creer_loi(1, el, {0.0}, {{0.0, e_mod}});
  constructeur s(1);
  s.zone(1, sc2_par_contour, 1, rectangle(0, 0, 0.6, 1))
      .zone(2, sc2_par_contour, sc2_par_sans_materiau, rectangle(0.2, 0.2, 0.4, 0.4), false, 1);
  fluer(1, 1, c);
  ASSERT_EQ(preparer_fluage(s.section()), (paire{0, 0}));
  vec3 eff{};
  mat6 mat{};
  ASSERT_EQ(efforts({e2, 0, 0}, {{e1, 0, 0}, {e2, 0, 0}}, eff, mat), (paire{0, 0}));
  EXPECT_NEAR(eff[0], e_mod * 0.56 * (e2 - c * e_mod * e1), 1e-9);
  EXPECT_NEAR(mat[0], e_mod * 0.56, 1e-8);
}

TEST_F(IntegrationFluage, PlanPropreFinalIgnoreLesPlansDeLaSection) {
  stocker(1, el, parabole_rectangle(20.0, 0.002));
  constructeur s(1);
  s.zone(1, sc2_par_contour, 1, rectangle(0, 0, 0.5, 1));
  fluer(1, 1, 4e-5);
  fixer_plan_propre(1, 1, sc2_par_def_finale, {0.0005, 0.001, 0.0});
  ASSERT_EQ(preparer_fluage(s.section()), (paire{0, 0}));
  vec3 a{}, b{};
  mat6 m{};
  ASSERT_EQ(efforts({0.001, 0, 0}, {{0.002, 0, 0}, {0.001, 0, 0}}, a, m), (paire{0, 0}));
  ASSERT_EQ(efforts({-0.003, 0.01, 0}, {{0.0, 0.0, 0.0}, {-0.003, 0.01, 0}}, b, m), (paire{0, 0}));
  EXPECT_EQ(a, b);
  EXPECT_GT(a[0], 0.0);
}

TEST_F(IntegrationFluage, BornesDesFillesDeduitesEtParametreNul) {
  // A steel bar (zone 5, its own final plane well within its bounds) sits in
  // concrete (zone 1) strained to 0.004 there: deducted from the concrete, its
  // shape is tested with its own bounds at the concrete's strain.
  creer_loi(1, el, {0.0}, {{0.0, 30000.0}});
  creer_loi(2, el, {0.0}, {{0.0, 200000.0}});
  paire ier{};
  sc2_fixer_bornes_loi(2, el, -0.01, 0.003, ier);
  constructeur s(1);
  s.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1))
      .zone(5, sc2_par_semis, 2, {{0.5, 0.5}}, true, 1)
      .param(5, 1e-4, 1e-4)
      .zone(6, sc2_par_profil, 2, {{0.0, 2.0}, {1.0, 2.0}})
      .param(6, 0.0, 0.0);
  fixer_plan_propre(1, 5, sc2_par_def_finale, {0.001, 0.0, 0.0});
  ASSERT_EQ(preparer_fluage(s.section()), (paire{0, 0}));
  vec3 eff{};
  mat6 mat{};
  EXPECT_EQ(efforts({0.004, 0, 0}, {{0.004, 0, 0}}, eff, mat), (paire{err_epsilon_lim, 5}));
  // The plate without thickness, strained far beyond its bounds, is neither integrated nor tested.
  EXPECT_EQ(efforts({0.0, 0.002, 0}, {{0.0, 0.002, 0}}, eff, mat), (paire{0, 0}));
  EXPECT_NEAR(eff[0], 30000.0 * 0.001 - 1e-4 * 30000.0 * 0.001 + 1e-4 * 200000.0 * 0.001, 1e-12);
}

TEST_F(IntegrationFluage, HistoriqueHorsCapacite) {
  creer_loi(1, el, {0.0}, {{0.0, 30000.0}});
  constructeur s(1);
  s.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1));
  ASSERT_EQ(preparer_fluage(s.section()), (paire{0, 0}));
  vec3 eff{};
  mat6 mat{};
  const vec3 d{0.001, 0, 0};
  EXPECT_EQ(efforts(d, {}, eff, mat), (paire{err_dim_tab, 0}));
  EXPECT_EQ(efforts(d, std::vector<vec3>(eff_g_nb_max_deform + 1, d), eff, mat),
            (paire{err_dim_tab, eff_g_nb_max_deform + 1}));
  EXPECT_EQ(eff, (vec3{0.0, 0.0, 0.0}));
  EXPECT_EQ(efforts(d, std::vector<vec3>(eff_g_nb_max_deform, d), eff, mat), (paire{0, 0}));
  EXPECT_DOUBLE_EQ(eff[0], 30.0);
}

}  // namespace
