#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "mechanics/solvers/splx_x2.hpp"
#include "test_sc2_dim_commun.hpp"

namespace {

using namespace aide_dim;

const double nan = std::numeric_limits<double>::quiet_NaN();

struct Optimiseur1 : Dimensionnement {
  static paire optimiser(const cas& c, std::optional<int> choix = std::nullopt) {
    paire ier{-1, -1};
    loc_optimiser_1(c.etats_lim, c.etats, c.efforts, choix, ier);
    return ier;
  }
};

// The number after the label of the first line that holds it.
double nombre_apres(const std::vector<std::string>& lignes, const std::string& libelle) {
  for (const std::string& l : lignes) {
    const std::size_t p = l.find(libelle);
    if (p != std::string::npos) return std::strtod(l.c_str() + p + libelle.size(), nullptr);
  }
  ADD_FAILURE() << libelle;
  return 0.0;
}

TEST_F(Optimiseur1, ConvergeVersLAireMinimaleEtLaConfirme) {
  const cas flexion = flexion_une_nappe();
  for (const std::optional<int> choix : {std::optional<int>{}, std::optional<int>{sc2_par_base_preferentielle_reduite},
                                         std::optional<int>{sc2_par_base_preferentielle_complete}}) {
    dim_int_liberer();
    construire(flexion);
    EXPECT_EQ(optimiser(flexion, choix), (paire{0, 0}));
    const double attendu = aire_minimale(0.15);
    EXPECT_NEAR(remplissage(2) * 1e-4, attendu, 1e-6 * attendu);
  }
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "  Debut LOC_Optimiser_1 "), 3);
  EXPECT_EQ(compter(t, " Optimisation Iteration :           1"), 3);
  EXPECT_EQ(compter(t, "           Composantes      :       Ux                          Ry                       RZ"),
            compter(t, "     Optimisation Iteration :"));
  EXPECT_EQ(compter(t, "            ==> Optimisation realisee avec succes "), 3);
  EXPECT_EQ(compter(t, "               ==> Controle  sous sollicitation  :           1  ok"), 3);
  EXPECT_EQ(compter(t, "  Fin   LOC_Optimiser_1 "), 3);
  EXPECT_EQ(compter(t, "Echec"), 0);
}

// The initial fill leaves more steel than needed; the programme asks to shed it at once, and the step is
// scaled so that the bar loses a quarter of the initial-fill area.
TEST_F(Optimiseur1, UnPasQuiRetireTropDAcierEstRamene) {
  const cas flexion = flexion_une_nappe();
  construire(flexion);
  const double acier_max = sc2_dim::glob_sect_acier_max;
  ASSERT_EQ(optimiser(flexion), (paire{0, 0}));
  const std::vector<std::string> t = trace();
  // the trace keeps 15 significant digits
  EXPECT_NEAR(nombre_apres(t, "          Delta_valeur       :           1 : "), -0.25 * acier_max, 1e-14 * acier_max);
  const double coeff = nombre_apres(t, "Coeff Moderateur: ");
  EXPECT_GT(coeff, 0.0);
  EXPECT_LT(coeff, 1.0);
}

TEST_F(Optimiseur1, RaideurNonPositiveALaPremiereIteration) {
  const cas traction = tirant_plastifie();
  construire(traction);
  EXPECT_EQ(sc2_dim::glob_nbre_vars, 0);
  sc2_err_effacer();
  EXPECT_EQ(optimiser(traction), (paire{err_echec_optim, 0}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"LOC_Optimiser_1"}));
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "  ==> Echec optimisation iteration            1  Echec initial "), 1);
  EXPECT_EQ(compter(t, "  Fin   LOC_Optimiser_1 "), 1);
  EXPECT_EQ(compter(t, "Solution optimale"), 0);
}

// A strain tolerance that is not a number puts a value that is not finite in the strain rows: the
// simplex refuses them, which the optimiser takes as a failure of the method.
TEST_F(Optimiseur1, UnProgrammeRefuseParLeSimplexeEstUnEchec) {
  const cas flexion = flexion_une_nappe();
  sc2_par_precis_deforms = nan;
  construire(flexion);
  sc2_err_effacer();
  EXPECT_EQ(optimiser(flexion), (paire{err_echec_optim, 0}));
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "  ==> Echec optimisation iteration            1  : Echec simplex"), 1);
  EXPECT_EQ(compter(t, "  Fin   LOC_Optimiser_1 "), 1);
}

// The first method compares the squared norm of a plane with the bound itself; the equilibrium search
// compares it with the square of the bound, which a negative bound leaves free.
TEST_F(Optimiseur1, PlanTropGrand) {
  const cas flexion = flexion_une_nappe();
  sc2_par_deform_max = -0.5;
  construire(flexion);
  EXPECT_EQ(optimiser(flexion), (paire{err_echec_optim, 0}));
  EXPECT_EQ(compter(trace(), "  ==> Echec optimisation iteration            1  : deformation max depassee"), 1);
}

// A steel tolerance that is not a number never lets the steel settle: the method stops after the 201st solve.
TEST_F(Optimiseur1, NombreDIterationsBorne) {
  const cas flexion = flexion_une_nappe();
  construire(flexion);
  sc2_par_precis_acier = nan;
  EXPECT_EQ(optimiser(flexion), (paire{err_echec_optim, 0}));
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "    Optimisation Iteration :"), 201);
  EXPECT_EQ(compter(t, "  ==> Echec optimisation iteration          201  : Nombre d iterations maximal depasse"), 1);
}

TEST(Simplexe, CodesDuSimplexePourLOptimiseur) {
  const struct {
    int code;
    dim_paire attendu;
  } tableau[] = {
      {0, {0, 0}},
      {splx_err_dimensions, {err_dimen, 0}},
      {splx_err_allocation, {err_alloc, 0}},
      {splx_err_rang, {err_echec_optim, 0}},
      {splx_err_vide, {err_echec_optim, 0}},
      {splx_err_solution, {err_echec_optim, 0}},
      {splx_err_bouclage, {err_echec_optim, 0}},
      {splx_err_ligne_nulle, {err_echec_optim, 0}},
  };
  for (const auto& t : tableau) EXPECT_EQ(dim_int_code_simplex(t.code), t.attendu) << t.code;
}

// With automatic symmetry the pairs of the kind holding more than ten times the steel of the other kind
// cost 0.9 of their price, never compounded.
TEST(CoutsSymetriques, LaFamilleDominanteCouteMoins) {
  dim_int_liberer();
  sc2_dim::glob_nbre_vars = 3;
  sc2_dim::glob_sym_vars = {glob_simple, glob_sym_oy, glob_sym_oz};
  sc2_dim::glob_c = {1.0, 0.9, 0.9};
  const struct {
    bool automatique;
    double oy, oz;
    std::vector<double> attendu;
  } tableau[] = {
      {true, 11.0, 1.0, {1.0, 0.9 * 0.9, 0.9}},
      {true, 1.0, 11.0, {1.0, 0.9, 0.9 * 0.9}},
      {true, 5.0, 1.0, {1.0, 0.9, 0.9}},
      {false, 11.0, 1.0, {1.0, 0.9, 0.9}},
  };
  for (const auto& t : tableau) {
    sc2_par_sym_auto = t.automatique;
    sc2_dim::glob_b = {100.0, t.oy, t.oz};
    std::vector<double> c{1.0, 0.9, 0.9, 0.0, 0.0, 0.0};
    dim_int_ajuster_couts_symetriques(c);
    dim_int_ajuster_couts_symetriques(c);
    EXPECT_EQ(std::vector<double>(c.begin(), c.begin() + 3), t.attendu) << t.oy << " " << t.oz;
  }
  sc2_par_sym_auto = false;
  dim_int_liberer();
}

}  // namespace
