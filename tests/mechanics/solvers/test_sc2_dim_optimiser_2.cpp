/*
 * Runs the second steel optimiser on small sections and checks both its result and the trace it
 * writes. One test follows a convergence from the saved initial fill; the others drive the method
 * into err_echec_optim by a stiffness that is not positive, a programme the simplex refuses, or
 * steel that never settles. Each test builds its case first, since the optimiser starts from the
 * variables and fill held in the sc2_dim globals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "test_sc2_dim_commun.hpp"

namespace {

using namespace aide_dim;

const double nan = std::numeric_limits<double>::quiet_NaN();

struct Optimiseur2 : Dimensionnement {
  static paire optimiser(const cas& c) {
    // Starting from -1 shows that a returned {0, 0} was written by the optimiser and not left
    // over.
    paire ier{-1, -1};
    loc_optimiser_2(c.etats_lim, c.etats, c.efforts, std::nullopt, ier);
    return ier;
  }
};

// From the fill of the initial fill again (whatever the fill in between), every step checked by the
// exact equilibria: the least area within the tolerance on steel changes.
TEST_F(Optimiseur2, RepartDuRemplissageInitialEtConverge) {
  const cas flexion = flexion_une_nappe();
  construire(flexion);
  paire ier{};
  sc2_fixer_c_remplissage(num_section, 2, 123.0, ier);
  EXPECT_EQ(optimiser(flexion), (paire{0, 0}));
  const double attendu = aire_minimale(0.15);
  // The fill counts units of 1e-4 m2, so the product is the steel area; the margin is relative,
  // half a percent.
  EXPECT_NEAR(remplissage(2) * 1e-4, attendu, 0.005 * attendu);
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "  Debut LOC_Optimiser_2 "), 1);
  EXPECT_EQ(compter(t, "   ==> Fin Initialisation Deformations"), 1);
  // The number of iterations is left free: the counts are compared with each other, one stiffness
  // line and one search per iteration, each search opening with the full step, coefficient 1.
  EXPECT_EQ(compter(t, "           Vp rigidite pos  :"), compter(t, "     Optimisation Iteration :"));
  EXPECT_EQ(compter(t, "           Recherche du coefficient moderateur - Iteration :           1  Coefficient  : 1"),
            compter(t, "     Optimisation Iteration :"));
  EXPECT_EQ(compter(t, "           Fin Recherche du coefficient moderateur "),
            compter(t, "     Optimisation Iteration :"));
  // With a single variable, each coefficient tried prints one steel change, so this count may
  // exceed the number of iterations.
  EXPECT_EQ(compter(t, "               Delta_vale                1 : "), compter(t, "Recherche du coefficient moderateur - Iteration :"));
  EXPECT_EQ(compter(t, "            ==> Optimisation realisee avec succes - Variation :  "), 1);
  EXPECT_EQ(compter(t, "  Fin LOC_Optimiser_2 "), 1);
  EXPECT_EQ(compter(t, "Echec"), 0);
  // the first linearisation is made at the equilibrium of the initial fill
  const std::string libelle = "           Deform_Section   : ";
  // rfind from position 0 accepts the label only at the start of a line; the first match belongs
  // to the first iteration.
  const auto ligne = std::find_if(t.begin(), t.end(), [&](const std::string& l) { return l.rfind(libelle, 0) == 0; });
  ASSERT_NE(ligne, t.end());
  std::istringstream premier(ligne->substr(libelle.size()));
  vec3 d_trace{};
  premier >> d_trace[0] >> d_trace[1] >> d_trace[2];
  // The optimiser has left its final fill in the zone, so the initial one is put back before
  // solving. The saved vector counts from 0: index 1 is zone 2.
  sc2_fixer_c_remplissage(num_section, 2, sc2_dim::glob_sauve_c_rempl[1], ier);
  std::vector<double> d{0.0, 0.0, 0.0};
  sc2_solliciter_section(sc2_par_avec_bornes, num_section, el, std::vector<double>{0.0, 0.15, 0.0}, d, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(d_trace[k], d[k], 1e-12) << k;
}

TEST_F(Optimiseur2, RaideurNonPositiveALaPremiereIteration) {
  const cas traction = tirant_plastifie();
  construire(traction);
  // Empties the error stack, so that the names read below come from this call alone.
  sc2_err_effacer();
  EXPECT_EQ(optimiser(traction), (paire{err_echec_optim, 0}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"LOC_Optimiser_2"}));
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "  ==> Echec optimisation iteration            1 : Echec initial"), 1);
  // This early exit leaves out the closing trace line, unlike the same failure in the first
  // method.
  EXPECT_EQ(compter(t, "Fin LOC_Optimiser_2"), 0);
}

TEST_F(Optimiseur2, UnProgrammeRefuseParLeSimplexeEstUnEchec) {
  const cas flexion = flexion_une_nappe();
  sc2_par_precis_deforms = nan;
  construire(flexion);
  EXPECT_EQ(optimiser(flexion), (paire{err_echec_optim, 0}));
  EXPECT_EQ(compter(trace(), "  ==> Echec optimisation iteration            1  : simplex en echec"), 1);
}

// There is no force test and no bound on the plane size; only the steel decides, here never.
TEST_F(Optimiseur2, NombreDIterationsBorne) {
  const cas flexion = flexion_une_nappe();
  construire(flexion);
  // Comparisons with NaN are false, so the test for settled steel cannot pass and the iteration
  // limit ends the run.
  sc2_par_precis_acier = nan;
  // This bound stops the first method at iteration 1; reaching 201 here shows that it plays no
  // part.
  sc2_par_deform_max = -0.5;
  EXPECT_EQ(optimiser(flexion), (paire{err_echec_optim, 0}));
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "    Optimisation Iteration :"), 201);
  EXPECT_EQ(compter(t, "  ==> Echec optimisation iteration          201  : Nombre d iterations maximal depasse pour "
                       "optimiseur"),
            1);
}

}  // namespace
