// What the sizing says of fills that may not be the least steel: the steel
// its programme could still take off, in m2 of the zones; steps applied zone
// by zone, so that steel traded between pairs and their zones moves nothing;
// and the fills of an optimiser that go round.
#include <gtest/gtest.h>

#include <cmath>

#include "test_sc2_dim_commun.hpp"

namespace {

using namespace aide_dim;

struct Estimation : Dimensionnement {};

// The one-layer rectangle in pure bending with the least steel, then 10 %
// more. With one variable a fill holds exactly when it has the least steel
// or more, so the steel said is what a fill that holds has less: nothing
// from the first; from the second at most the excess, and more than half of
// it, since the step of the programme is halved only while the fill it
// gives lacks steel (the programme linearised at the exact equilibrium takes
// off more than the excess: the concrete's stress block carries the moment
// at a lever arm that shortens with less steel).
TEST_F(Estimation, LAcierEnTropEnM2DesZones) {
  const cas flexion = flexion_une_nappe();
  const double minimale = aire_minimale(0.15);
  for (const double exces : {0.0, 0.1}) {
    SCOPED_TRACE(exces);
    dim_int_liberer();
    construire(flexion);
    paire ier{};
    sc2_fixer_c_remplissage(num_section, 2, (1.0 + exces) * minimale / 1e-4, ier);
    const dim_estimation e = dim_int_estimer_ecart(flexion.etats_lim, flexion.etats, flexion.efforts, std::nullopt);
    ASSERT_TRUE(e.estimee);
    EXPECT_NEAR(e.acier, (1.0 + exces) * minimale, 1e-12);
    EXPECT_LE(e.ecart, exces * minimale + 1e-4 * minimale);
    EXPECT_GT(e.ecart, 0.5 * exces * minimale - 1e-4 * minimale);
    // the fill is left as it was
    EXPECT_NEAR(remplissage(2) * 1e-4, (1.0 + exces) * minimale, 1e-12);
  }
}

// Two mirrored layers and their pair: the pair gains what its zones lose.
TEST_F(Estimation, LesEchangesEntreUnePaireEtSesZonesNeDeplacentRien) {
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, rectangle(-b / 2, -h / 2, b / 2, h / 2));
  nappe(c, 2, {{0.0, -0.2}});
  nappe(c, 3, {{0.0, 0.2}});
  sauver_etat();
  const cas flexion({{0.0, 0.15, 0.0}});
  construire(flexion);
  ASSERT_EQ(sc2_dim::glob_sym_vars, (std::vector<int>{glob_simple, glob_simple, glob_sym_oy}));
  const double c2 = remplissage(2), c3 = remplissage(3);
  sc2_dim::glob_x[0] = -1e-5;
  sc2_dim::glob_x[1] = -1e-5;
  sc2_dim::glob_x[2] = 2e-5;
  EXPECT_EQ(dim_int_pas_zones(), (std::vector<double>{0.0, 0.0, 0.0}));
  EXPECT_EQ(dim_int_pas_acier_2(), 0.0);
  dim_int_appliquer_pas(1.0);
  EXPECT_EQ(remplissage(2), c2);
  EXPECT_EQ(remplissage(3), c3);
  // a step of the pair alone: half to each zone, and no zone below 0
  sc2_dim::glob_x = {0.0, 0.0, 2e-4, 0.0, 0.0, 0.0};
  dim_int_appliquer_pas(-100.0);
  EXPECT_EQ(remplissage(2), 0.0);
  EXPECT_EQ(remplissage(3), 0.0);
}

TEST(CycleDeRemplissages, UnRetourApresUnGrandPasEstUnCycle) {
  struct suite {
    const char* nom;
    std::vector<std::vector<double>> remplissages;
    int cycle;  // iteration at which the fills go round, 0 if never
  } suites[] = {
      // period 3: back to the first fills at the fourth iteration
      {"periode 3", {{1.0, 2.0}, {1.5, 1.8}, {1.2, 2.1}, {1.0, 2.0}}, 4},
      // within 1e-4 of the largest fill after a step of 0.3
      {"retour a 1e-5 pres", {{1.0, 2.0}, {1.3, 2.0}, {1.0, 2.00001}}, 3},
      // a geometric convergence never comes back nearer than its step
      {"convergence", {{1.0, 2.0}, {1.5, 2.0}, {1.25, 2.0}, {1.375, 2.0}, {1.3125, 2.0}, {1.34375, 2.0}}, 0},
      // settled fills: no step
      {"immobile", {{1.0, 2.0}, {1.0, 2.0}, {1.0, 2.0}}, 0},
      // fills that stay as the one before are no cycle: there was no step
      {"arret", {{1.0, 2.0}, {1.5, 2.0}, {1.5, 2.0}, {1.5, 2.0}}, 0},
  };
  for (const suite& s : suites) {
    SCOPED_TRACE(s.nom);
    dim_cycle_remplissages cycle;
    int trouve = 0;
    for (std::size_t k = 0; k < s.remplissages.size() && trouve == 0; ++k)
      if (cycle.tourne(static_cast<int>(k) + 1, s.remplissages[k])) trouve = static_cast<int>(k) + 1;
    EXPECT_EQ(trouve, s.cycle);
  }
}

}  // namespace
