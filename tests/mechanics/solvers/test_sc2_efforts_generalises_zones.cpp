#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_sc2_efforts_generalises_aide.hpp"

namespace {

using namespace aide;

struct PreparationFluage : bibliotheque_vide {
  // Concrete (material 1, parabola-rectangle, degree 2) and steel (material 2, linear, hole by its material).
  void SetUp() override {
    bibliotheque_vide::SetUp();
    stocker(1, el, parabole_rectangle(20.0, 0.002));
    creer_loi(2, el, {0.0}, {{0.0, 200000.0}}, sc2_par_materiau);
  }
};

TEST_F(PreparationFluage, DonneesDeFluageDesZones) {
  // Creeping concrete 2 x 1 with a hole, steel bars that do not creep, and an inactive creeping zone.
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 2, 1))
      .zone(2, sc2_par_contour, sc2_par_sans_materiau, rectangle(0.2, 0.2, 0.4, 0.4), false, 1)
      .zone(3, sc2_par_semis, 2, {{0.1, 0.1}, {1.9, 0.1}}, true, 1)
      .param(3, 3e-4, 5e-4)
      .zone(4, sc2_par_contour, 1, rectangle(3, 0, 4, 1), false);
  fluer(1, 1, 6e-5);
  fluer(1, 4, 3e-5);
  ASSERT_EQ(preparer_fluage(c.section()), (paire{0, 0}));
  ASSERT_EQ(eff_g_nbre_zones(), 4);
  const Zone_g_loc_type& beton = *eff_g_zone_loc(1);
  const Zone_g_loc_type& trou = *eff_g_zone_loc(2);
  const Zone_g_loc_type& barres = *eff_g_zone_loc(3);
  const Zone_g_loc_type& inactive = *eff_g_zone_loc(4);

  EXPECT_TRUE(beton.fluante);
  EXPECT_EQ(beton.c_fluage, 6e-5);
  EXPECT_EQ(beton.loi.coeffs.lignes(), 3);  // the law itself, degree 2
  // The approximation: degree 1, limit state -1, the zero interval first, the plateau last.
  const gbd_loi& approx = beton.loi_aff_par_mor;
  EXPECT_EQ(approx.num_etat_lim, -1);
  ASSERT_EQ(approx.coeffs.lignes(), 2);
  ASSERT_GE(approx.epsilons.size(), 4u);
  EXPECT_EQ(approx.epsilons[1], 0.0);
  EXPECT_EQ(approx.coeffs(0, 0), 0.0);
  EXPECT_EQ(approx.epsilons.back(), 0.002);
  EXPECT_EQ(approx.coeffs(0, static_cast<int>(approx.epsilons.size()) - 1), 20.0);
  // Every chord meets the parabola at its ends.
  const indep::loi pr = parabole_rectangle(20.0, 0.002);
  for (std::size_t i = 1; i + 1 < approx.epsilons.size(); ++i)
    EXPECT_NEAR(approx.coeffs(0, static_cast<int>(i)) + approx.coeffs(1, static_cast<int>(i)) * approx.epsilons[i],
                pr.sigma(approx.epsilons[i]), 1e-9)
        << i;

  EXPECT_FALSE(barres.fluante);
  EXPECT_EQ(barres.c_fluage, 0.0);
  EXPECT_TRUE(barres.loi_aff_par_mor.epsilons.empty());
  EXPECT_EQ(barres.p_encombrement, 3e-4);

  EXPECT_FALSE(trou.fluante);
  EXPECT_FALSE(trou.active_non_vide);
  EXPECT_EQ(trou.rang_zone_mere, 1);
  EXPECT_EQ(beton.tab_rangs_filles, (std::vector<int>{2, 3}));

  // Inactive: its creep data and approximation, but no law copy.
  EXPECT_FALSE(inactive.active_non_vide);
  EXPECT_TRUE(inactive.fluante);
  EXPECT_EQ(inactive.c_fluage, 3e-5);
  EXPECT_EQ(inactive.loi_aff_par_mor.epsilons, approx.epsilons);
  EXPECT_TRUE(inactive.loi.epsilons.empty());

  EXPECT_DOUBLE_EQ(eff_g_surface_rang_zone(1), 2.0 - 0.04 - 2 * 3e-4);
  EXPECT_DOUBLE_EQ(eff_g_surface_rang_zone(3), 2 * 3e-4);
  EXPECT_EQ(eff_g_surface_rang_zone(2), 0.0);
  EXPECT_EQ(eff_g_surface_rang_zone(4), 0.0);
}

TEST_F(PreparationFluage, LoiModifieeApprocheeAvantSaModification) {
  creer_loi(3, el, {0.0}, {{0.0, 200000.0}});
  constructeur c(1);
  c.zone(1, sc2_par_semis, 3, {{0.5, 0.2}}).param(1, 1e-4, 1e-4);
  fluer(1, 1, 1e-6);
  paire ier{};
  sc2_fixer_modif_lois_zone(1, 1, 1.0, 0.004, 0.0, 0.004, 0.0065, 0.001, ier);
  ASSERT_EQ(preparer_fluage(c.section()), (paire{0, 0}));
  const Zone_g_loc_type& cable = *eff_g_zone_loc(1);
  EXPECT_EQ(cable.epsilon_z, 0.001);
  EXPECT_DOUBLE_EQ(cable.loi.epsilons[0], -0.004);
  EXPECT_DOUBLE_EQ(cable.loi.coeffs(0, 0), 800.0);
  EXPECT_EQ(cable.loi_aff_par_mor.epsilons, (std::vector<double>{0.0}));
  EXPECT_EQ(cable.loi_aff_par_mor.coeffs(0, 0), 0.0);
  EXPECT_EQ(cable.loi_aff_par_mor.coeffs(1, 0), 200000.0);
}

TEST_F(PreparationFluage, SectionBrute) {
  constructeur c(1);
  carre_arme(c);
  fluer(1, 1, 6e-5);
  ASSERT_EQ(preparer_fluage(c.section(), sc2_par_etat_lim_brut), (paire{0, 0}));
  // A plate, like the bars, neither counts nor makes a hole in the gross section.
  for (int rang : {2, 3}) {
    EXPECT_EQ(eff_g_zone_loc(rang)->c_remplissage, 0.0) << rang;
    EXPECT_EQ(eff_g_zone_loc(rang)->p_encombrement, 0.0) << rang;
  }
  EXPECT_EQ(eff_g_zone_loc(3)->p_matiere, 1e-2);
  // Unit elastic law, its own approximation for the creeping concrete.
  const Zone_g_loc_type& beton = *eff_g_zone_loc(1);
  EXPECT_EQ(beton.loi.epsilons, (std::vector<double>{0.0}));
  EXPECT_EQ(beton.loi.coeffs(1, 0), 1.0);
  EXPECT_EQ(beton.loi_aff_par_mor.epsilons, (std::vector<double>{0.0}));
  EXPECT_EQ(beton.loi_aff_par_mor.coeffs(1, 0), 1.0);
  EXPECT_DOUBLE_EQ(eff_g_surface_rang_zone(1), 1.0);
}

TEST_F(PreparationFluage, EchecsEtLeursNoms) {
  // A creeping zone whose law has an open curved last interval cannot be approximated.
  creer_loi(4, el, {0.0}, {{0.0, 1000.0, -1.0}});
  {
    constructeur c(1);
    c.zone(1, sc2_par_contour, 4, rectangle(0, 0, 1, 1));
    fluer(1, 1, 1e-5);
    EXPECT_EQ(preparer_fluage(c.section()), (paire{err_non_aff_bornes, 1}));
    EXPECT_EQ(pile_noms(), (std::vector<std::string>{"Creation_Loi_Approximation_Aff_", "LOC_G_Zone_Calcul",
                                                     "EFF_G_Section_Calcul"}));
  }
  {
    // Without creep the same law is taken as it is.
    constructeur c(2);
    c.zone(1, sc2_par_contour, 4, rectangle(0, 0, 1, 1));
    EXPECT_EQ(preparer_fluage(c.section()), (paire{0, 0}));
  }
}

TEST_F(PreparationFluage, TableSepareeDeCelleDuSolveurOrdinaire) {
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1));
  constructeur d(2);
  d.zone(1, sc2_par_contour, 1, rectangle(0, 0, 2, 1)).zone(2, sc2_par_contour, 1, rectangle(3, 0, 4, 1));
  paire ier{};
  eff_section_calcul(c.section(), el, ier);
  ASSERT_EQ(preparer_fluage(d.section()), (paire{0, 0}));
  EXPECT_EQ(eff_nbre_zones(), 1);
  EXPECT_DOUBLE_EQ(eff_surface_rang_zone(1), 1.0);
  EXPECT_EQ(eff_g_nbre_zones(), 2);
  EXPECT_DOUBLE_EQ(eff_g_surface_rang_zone(1), 2.0);
  eff_g_vider();
  EXPECT_EQ(eff_g_nbre_zones(), 2);  // kept
  EXPECT_EQ(eff_g_zone_loc(1), nullptr);
  EXPECT_DOUBLE_EQ(eff_surface_rang_zone(1), 1.0);
  eff_g_vider();  // nothing left: nothing done
}

}  // namespace
