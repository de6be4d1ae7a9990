#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mechanics/solvers/sc2_rdm.hpp"
#include "mechanics/store/sc2_approx_loi.hpp"
#include "test_sc2_efforts_generalises_aide.hpp"

namespace {

using namespace aide;
using vec3 = std::array<double, 3>;

struct EquilibreFluage : bibliotheque_vide {
  static paire newton(bool bornes, const vec3& f, vec3& d, std::vector<vec3>& tab) {
    paire ier{-1, -1};
    eff_g_solliciter_section(bornes, f, d, tab, ier);
    return ier;
  }
  static paire permanent(bool bornes, const vec3& f, vec3& d, sc2_tab_deform& tab, int& nb) {
    paire ier{-1, -1};
    eff_solliciter_permanent_section(bornes, f, d, tab, nb, ier);
    return ier;
  }
  static paire final_(bool bornes, const sc2_tab_deform& tab, int nb, const vec3& f, vec3& d) {
    paire ier{-1, -1};
    eff_solliciter_final_section(bornes, tab, nb, f, d, ier);
    return ier;
  }
  // One rectangle of material 1, prepared for the creep solver.
  static void rectangle_seul(double y0, double z0, double y1, double z1, double c = -1.0) {
    constructeur s(1);
    s.zone(1, sc2_par_contour, 1, rectangle(y0, z0, y1, z1));
    if (c >= 0.0) fluer(1, 1, c);
    ASSERT_EQ(preparer_fluage(s.section()), (paire{0, 0}));
  }
  static int compter(const std::vector<std::string>& lignes, const std::string& texte) {
    int n = 0;
    for (const std::string& l : lignes) n += l == texte;
    return n;
  }
};

void expect_plan(const vec3& d, const vec3& attendu, double rel, const char* quoi) {
  const double echelle = std::abs(attendu[0]) + std::abs(attendu[1]) + std::abs(attendu[2]);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(d[k], attendu[k], rel * echelle) << quoi << " " << k;
}

// ---- Permanent and final states with closed forms

TEST_F(EquilibreFluage, ZoneLineaireParLInterfaceDuMagasin) {
  // sigma = E e, creep c: the permanent mechanical plane is the elastic one, the total plane (1 + c E)
  // times it; under a centred axial load the strain is N/A (1/E + c). The final plane adds the elastic
  // plane of the total forces to the creep c E times the permanent elastic plane. The elastic planes
  // are the plain solver's.
  const double e_mod = 30000.0, c = 2e-5;
  struct cas {
    std::vector<point> rect;
    vec3 f_perm, f_tot;
  };
  for (const cas& k : {cas{rectangle(-0.25, -0.5, 0.25, 0.5), {1.2, 0.0, 0.0}, {2.0, 0.0, 0.0}},
                       cas{rectangle(-0.1, 0.2, 0.3, 0.7), {1.2, 0.1, -0.05}, {2.0, 0.2, 0.1}}}) {
    sc2_quitter();
    creer_loi(1, el, {0.0}, {{0.0, e_mod}});
    constructeur s(1);
    s.zone(1, sc2_par_contour, 1, k.rect);
    fluer(1, 1, c);
    paire ier{-1, -1};
    vec3 d_perm{}, d_tot{};
    eff_section_calcul(s.section(), el, ier);
    eff_solliciter_section(true, k.f_perm, d_perm, ier);
    eff_solliciter_section(true, k.f_tot, d_tot, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    sc2_tab_deform tab{};
    int nb = -1;
    vd d{0.0, 0.0, 0.0};
    sc2_solliciter_permanent_section(true, 1, el, {k.f_perm.data(), 3}, d, tab, nb, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    // Step 1 instantaneous, step 2 with the creep of step 1, step 3 the same plane again.
    EXPECT_EQ(nb, 3);
    expect_plan(tab[0], d_perm, 1e-10, "instantane");
    expect_plan({d[0], d[1], d[2]}, {(1.0 + c * e_mod) * d_perm[0], (1.0 + c * e_mod) * d_perm[1],
                                     (1.0 + c * e_mod) * d_perm[2]},
                1e-10, "permanent");
    if (k.f_perm[1] == 0.0) {
      EXPECT_NEAR(d[0], k.f_perm[0] / 0.5 * (1.0 / e_mod + c), 1e-15);
    }
    vd d_fin{0.0, 0.0, 0.0};
    sc2_solliciter_final_section(true, 1, el, tab, nb, {k.f_tot.data(), 3}, d_fin, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    expect_plan({d_fin[0], d_fin[1], d_fin[2]},
                {d_tot[0] + c * e_mod * d_perm[0], d_tot[1] + c * e_mod * d_perm[1], d_tot[2] + c * e_mod * d_perm[2]},
                1e-10, "final");
  }
  // The final entry released the creep solver's preparation.
  EXPECT_EQ(eff_g_zone_loc(1), nullptr);
}

TEST_F(EquilibreFluage, ParaboleRectangleEnCompressionCentree) {
  // Uniform strain: the mechanical strain inverts the law, sigma(e_m) = N / A, at every step; the creep
  // strain is c times the approximation's stress there. Each search holds the forces within 1e-5 of
  // them, the strains within about 1e-8 (1e-5 x 6 / (12600 x 0.5)).
  const double fcd = 20.0, ec2 = 0.002, c = 5e-5, a = 0.5;
  const indep::loi pr = stocker(1, el, parabole_rectangle(fcd, ec2));
  rectangle_seul(-0.25, -0.5, 0.25, 0.5, c);
  gbd_loi approx;
  paire ier{};
  creation_loi_approximation_aff_par_mor(eff_g_zone_loc(1)->loi, approx, ier);
  const auto inverse = [&](double sigma) { return ec2 * (1.0 - std::sqrt(1.0 - sigma / fcd)); };
  const double n_perm = 0.6 * fcd * a, n_tot = 0.8 * fcd * a;
  const double em_perm = inverse(n_perm / a);
  const double fluage = c * rdm_contrainte_materiau(approx, em_perm);
  EXPECT_GT(std::abs(fluage - c * pr.sigma(em_perm)), 0.0);  // the chords, not the parabola
  sc2_tab_deform tab{};
  int nb = 0;
  vec3 d{0.0, 0.0, 0.0};
  ASSERT_EQ(permanent(true, {n_perm, 0.0, 0.0}, d, tab, nb), (paire{0, 0}));
  EXPECT_EQ(nb, 3);
  EXPECT_NEAR(tab[0][0], em_perm, 2e-8);
  EXPECT_NEAR(d[0], em_perm + fluage, 2e-8);
  EXPECT_NEAR(d[1], 0.0, 1e-15);
  // From the permanent plane (from 0 the creep would leave the concrete in tension, without stiffness).
  vec3 d_fin = d;
  ASSERT_EQ(final_(true, tab, nb, {n_tot, 0.0, 0.0}, d_fin), (paire{0, 0}));
  EXPECT_NEAR(d_fin[0], inverse(n_tot / a) + fluage, 2e-8);
}

TEST_F(EquilibreFluage, ParaboleRectangleEnFlexionComposee) {
  // An eccentric load: the creep strain varies over the height, so the zone is cut into pieces. The
  // planes found balance the forces by an independent pointwise integration of the creep recurrence.
  const double c = 5e-5;
  stocker(1, el, parabole_rectangle(20.0, 0.002));
  rectangle_seul(-0.25, -0.5, 0.25, 0.5, c);
  const Zone_g_loc_type& beton = *eff_g_zone_loc(1);
  const auto forces = [&](const std::vector<vec3>& planes) {
    reference_ponctuelle ref{indep_de(beton.loi), indep_de(beton.loi_aff_par_mor), c, planes};
    vec3 eff{};
    std::array<double, 6> mat{};
    ref.rectangle(-0.25, 0.25, -0.5, 0.5, eff, mat);
    return eff;
  };
  const vec3 f_perm{2.0, 0.15, 0.0}, f_tot{3.0, 0.25, 0.0};
  sc2_tab_deform tab{};
  int nb = 0;
  vec3 d{0.0, 0.0, 0.0};
  ASSERT_EQ(permanent(true, f_perm, d, tab, nb), (paire{0, 0}));
  EXPECT_GE(nb, 3);
  const std::vector<vec3> historique(tab.begin(), tab.begin() + nb);
  expect_plan(forces(historique), f_perm, 2e-5, "permanent");
  const vec3& avant = tab[static_cast<std::size_t>(nb - 2)];
  EXPECT_LE(std::hypot(d[0] - avant[0], d[1] - avant[1], d[2] - avant[2]),
            0.001 * std::hypot(d[0], d[1], d[2]));
  // The creep strain adds to the instantaneous one, more at the more compressed face.
  EXPECT_GT(d[0], tab[0][0] + 1e-4);
  EXPECT_GT(d[1], tab[0][1]);
  vec3 d_fin = d;
  ASSERT_EQ(final_(true, tab, nb, f_tot, d_fin), (paire{0, 0}));
  std::vector<vec3> avec_final = historique;
  avec_final.push_back(d_fin);
  expect_plan(forces(avec_final), f_tot, 2e-5, "final");
}

// ---- Without creep, as the plain solver

TEST_F(EquilibreFluage, SansFluageCommeLeSolveurOrdinaire) {
  stocker(1, el, parabole_rectangle(20.0, 0.002));
  stocker(2, el, acier_palier(200000.0, 435.0), sc2_par_materiau);
  constructeur s(1);
  s.zone(1, sc2_par_contour, 1, rectangle(-0.2, -0.4, 0.2, 0.4))
      .zone(2, sc2_par_semis, 2, {{-0.15, -0.35}, {0.15, -0.35}, {-0.15, 0.35}, {0.15, 0.35}}, true, 1)
      .param(2, 5e-4, 5e-4);
  fluer(1, 1, 0.0);  // creeps, with a coefficient of 0
  ASSERT_EQ(preparer_fluage(s.section()), (paire{0, 0}));
  paire ier{};
  eff_section_calcul(s.section(), el, ier);
  const vec3 f_perm{1.5, 0.1, -0.02}, f_tot{2.2, 0.25, 0.03};
  vec3 d_ordinaire{0.0, 0.0, 0.0}, d_tot_ordinaire{0.0, 0.0, 0.0};
  eff_solliciter_section(true, f_perm, d_ordinaire, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  eff_solliciter_section(true, f_tot, d_tot_ordinaire, ier);
  ASSERT_EQ(ier, (paire{0, 0}));

  // The Newton search with one column takes the plain search's steps.
  std::vector<vec3> tab(1);
  vec3 d{0.0, 0.0, 0.0};
  ASSERT_EQ(newton(true, f_perm, d, tab), (paire{0, 0}));
  expect_plan(d, d_ordinaire, 1e-13, "newton");
  EXPECT_EQ(tab[0], d);

  // The permanent search settles at its second step with the instantaneous plane recorded twice.
  sc2_tab_deform hist{};
  int nb = 0;
  d = {0.0, 0.0, 0.0};
  ASSERT_EQ(permanent(true, f_perm, d, hist, nb), (paire{0, 0}));
  EXPECT_EQ(nb, 2);
  expect_plan(hist[0], d_ordinaire, 1e-13, "pas 1");
  expect_plan(d, d_ordinaire, 1e-6, "permanent");  // one more search, within its tolerance
  EXPECT_EQ(hist[1], d);
  // The final search: the total forces; without any history it is the instantaneous equilibrium.
  for (const int n : {nb, 0}) {
    vec3 d_fin{0.0, 0.0, 0.0};
    ASSERT_EQ(final_(true, hist, n, f_tot, d_fin), (paire{0, 0}));
    expect_plan(d_fin, d_tot_ordinaire, 1e-13, "final");
  }
}

TEST_F(EquilibreFluage, DepartDejaEnEquilibre) {
  const double e_mod = 30000.0, c = 2e-5;
  creer_loi(1, el, {0.0}, {{0.0, e_mod}});
  const vec3 f{1.2, 0.0, 0.0};
  const vec3 d_inst{1.2 / 0.5 / e_mod, 0.0, 0.0};
  sc2_tab_deform tab{};
  int nb = 0;
  // Without creep the start plane stays put: one step.
  rectangle_seul(-0.25, -0.5, 0.25, 0.5);
  vec3 d = d_inst;
  ASSERT_EQ(permanent(true, f, d, tab, nb), (paire{0, 0}));
  EXPECT_EQ(nb, 1);
  expect_plan(d, d_inst, 1e-12, "sans fluage");
  // With creep the instantaneous state is only the first step.
  fluer(1, 1, c);
  ASSERT_EQ(preparer_fluage(section_de(1)), (paire{0, 0}));
  d = d_inst;
  ASSERT_EQ(permanent(true, f, d, tab, nb), (paire{0, 0}));
  EXPECT_EQ(nb, 3);
  EXPECT_NEAR(d[0], 1.2 / 0.5 * (1.0 / e_mod + c), 1e-15);
}

// ---- Start planes scaled, and a search that does not settle

struct Homothetie : EquilibreFluage {
  // No stress and no stiffness below the strain 0.001, E (e - 0.001) above.
  static constexpr double e_mod = 30000.0;
  void SetUp() override {
    EquilibreFluage::SetUp();
    creer_loi(1, el, {0.0, 0.001}, {{0.0}, {-e_mod * 0.001, e_mod}});
    rectangle_seul(-0.5, -0.5, 0.5, 0.5);
  }
};

TEST_F(Homothetie, UnDepartSansRaideurNEmpechePasLEquilibre) {
  // Start 0.00095: no stress and no stiffness there. The permanent plane is
  // 0.001 + 3 / E at once (no creep: the second step finds the same).
  sc2_tab_deform tab{};
  int nb = 0;
  vec3 d{0.00095, 0.0, 0.0};
  trace_test trace(false);
  ASSERT_EQ(permanent(true, {3.0, 0.0, 0.0}, d, tab, nb), (paire{0, 0}));
  const std::vector<std::string> l = trace.fermer();
  EXPECT_EQ(nb, 2);
  EXPECT_NEAR(d[0], 0.001 + 3.0 / e_mod, 1e-15);
  EXPECT_NEAR(tab[0][0], 0.0011, 1e-15);  // the plane found at the first step
  ASSERT_EQ(l.size(), 4u);
  for (const std::size_t k : {std::size_t{0}, std::size_t{2}})
    EXPECT_EQ(l[k].rfind("                ==> Equilibre atteint  -  Residu    : ", 0), 0u) << l[k];
}

TEST_F(Homothetie, SeptEssaisPuisEchec) {
  // A tension: the law carries none. From each start plane (0, then 1.25^k
  // times 0) the plane leaves its size limit.
  sc2_tab_deform tab{};
  int nb = 0;
  vec3 d{0.0, 0.0, 0.0};
  trace_test trace(false);
  EXPECT_EQ(permanent(true, {-3.0, 0.0, 0.0}, d, tab, nb), (paire{err_equilibre, 0}));
  const std::vector<std::string> l = trace.fermer();
  EXPECT_EQ(nb, 1);
  std::vector<std::string> attendu;
  for (int k = 0; k < 7; ++k) {
    attendu.push_back("                ==> Echec_equilibre par deformee max depassee");
    attendu.push_back("");
  }
  EXPECT_EQ(l, attendu);
}

struct ParVaEtVient : EquilibreFluage {
  // Creeping concrete between two steel strips, all centred, of the same axial stiffness (30000 each):
  // under a centred axial load the creep moves load to the steel and back. With
  // c E_concrete (E A)_steel / (E A)_total = 3 the creep strain of a step swings between two values and
  // never settles.
  void SetUp() override {
    EquilibreFluage::SetUp();
    creer_loi(1, el, {0.0}, {{0.0, 30000.0}});
    creer_loi(2, el, {0.0}, {{0.0, 200000.0}});
    constructeur s(1);
    s.zone(1, sc2_par_contour, 1, rectangle(-0.5, -0.5, 0.5, 0.5))
        .zone(2, sc2_par_contour, 2, rectangle(-1.0375, -0.5, -0.9625, 0.5))
        .zone(3, sc2_par_contour, 2, rectangle(0.9625, -0.5, 1.0375, 0.5));
    fluer(1, 1, 2e-4);
    ASSERT_EQ(preparer_fluage(s.section()), (paire{0, 0}));
  }
};

TEST_F(ParVaEtVient, PasStabiliseApresDixPlans) {
  sc2_tab_deform tab{};
  int nb = 0;
  vec3 d{0.0, 0.0, 0.0};
  const vec3 f{60.0, 0.0, 0.0};
  EXPECT_EQ(permanent(true, f, d, tab, nb), (paire{err_equilibre_fluage, 0}));
  EXPECT_EQ(nb, sc2_par_nb_max_iterations_fluage);
  // Creep strains 0, 0.006, -0.003, 0.006, ... (c times the weighted concrete stresses 30, then
  // alternately -15 and 30): planes 0.001, 0.004, -0.0005, 0.004, ...
  EXPECT_NEAR(tab[0][0], 0.001, 1e-15);
  EXPECT_NEAR(tab[1][0], 0.004, 1e-15);
  EXPECT_NEAR(tab[2][0], -0.0005, 1e-15);
  EXPECT_NEAR(tab[8][0], -0.0005, 1e-15);
  EXPECT_NEAR(tab[9][0], 0.004, 1e-15);
  // Through the public entry, in print-and-stop mode, the run ends there.
  sc2_quitter();
  SetUp();
  ATTENDRE_ARRET_SC2(lignes_arret("SC2_Solliciter_Permanent_Section", "ERR_EQUILIBRE_FLUAGE"), {
    vd plan{0.0, 0.0, 0.0};
    paire ier{};
    sc2_solliciter_permanent_section(true, 1, el, {f.data(), 3}, plan, tab, nb, ier);
  });
}

// ---- The Newton search

struct Newton : EquilibreFluage {
  static constexpr double e_mod = 30000.0;
};

TEST_F(Newton, EffortsNulsTraceDeDeuxIterations) {
  creer_loi(1, el, {0.0}, {{0.0, e_mod}});
  rectangle_seul(-0.5, -0.5, 0.5, 0.5);
  std::vector<vec3> tab(2, vec3{0.0, 0.0, 0.0});
  vec3 d{0.0, 0.0, 0.0};
  trace_test trace;
  EXPECT_EQ(newton(true, {0.0, 0.0, 0.0}, d, tab), (paire{0, 0}));
  const std::vector<std::string> l = trace.fermer();
  EXPECT_EQ(d, (vec3{0.0, 0.0, 0.0}));
  // Stiffness diag(30000, 2500, 2500), taken on the section's scale (half
  // extent L = 0.5 m: 30000 / L^2 = 120000, 2500 / L^4 = 40000): smallest
  // eigenvalue 40000.
  const std::vector<std::string> attendu{
      "      Iteration       :           1  - vp min : 40000  - ite neg/nul :           0  - Residu :  0"
      "  - Inc def :  1",
      "           Deformations     : 0 0 0",
      "           Delta_Efforts    : 0 0 0",
      "      Iteration       :           2  - vp min : 40000  - ite neg/nul :           0  - Residu :  0"
      "  - Inc def :  0",
      "           Deformations     : 0 0 0",
      "           Delta_Efforts    : 0 0 0",
      "                ==> Equilibre atteint  -  Residu    : 0",
      "",
  };
  EXPECT_EQ(l, attendu);
}

TEST_F(Newton, DejaEnEquilibreDeuxEvaluations) {
  creer_loi(1, el, {0.0}, {{0.0, e_mod}});
  rectangle_seul(-0.5, -0.5, 0.5, 0.5);
  std::vector<vec3> tab(1);
  vec3 d{1.0 / e_mod, 0.0, 0.0};
  trace_test trace;
  EXPECT_EQ(newton(true, {1.0, 0.0, 0.0}, d, tab), (paire{0, 0}));
  const std::vector<std::string> l = trace.fermer();
  EXPECT_EQ(l.size(), 8u);
  EXPECT_NEAR(d[0], 1.0 / e_mod, 1e-18);
}

TEST_F(Newton, Echecs) {
  struct cas {
    const char* nom;
    std::vector<double> starts;
    std::vector<vd> colonnes;
    vec3 f, depart;
    int max_iter;
    paire attendu;
    std::vector<std::string> fin_trace;  // the last lines of the trace
  };
  const double plateau = e_mod * 0.001;
  for (const cas& k : {
           // Beyond the plateau's force (30 MN on the unit square) the potential
           // falls for ever as the section shortens: no equilibrium.
           cas{"deformee", {0.0, 0.001}, {{0.0, e_mod}, {plateau}}, {2.0 * plateau, 0, 0}, {0.0, 0, 0}, 200,
               {err_equilibre, 0}, {"                ==> Echec_equilibre par deformee max depassee", ""}},
           // The same past the peak of a law that then softens (30 MPa at
           // 0.001, down to 0 at 0.002): the flight shows nothing.
           cas{"deformee, loi adoucissante", {0.0, 0.001, 0.002}, {{0.0, e_mod}, {2.0 * plateau, -e_mod}, {0.0}},
               {2.0 * plateau, 0, 0}, {0.0, 0, 0}, 200, {err_equilibre_non_determine, 0},
               {"                ==> Echec_equilibre par deformee max depassee", ""}},
           // A search stopped short shows neither an equilibrium nor its absence.
           cas{"iterations", {0.0, 0.001}, {{0.0, e_mod}, {plateau}}, {0.5 * plateau, 0, 0}, {0.0002, 0, 0}, 1,
               {err_equilibre_non_determine, 0},
               {"                ==> Echec_equilibre par nombre iterations max depasses", ""}},
       }) {
    sc2_quitter();
    creer_loi(1, el, k.starts, k.colonnes);
    rectangle_seul(-0.5, -0.5, 0.5, 0.5);
    sc2_par_max_iter = k.max_iter;
    std::vector<vec3> tab(1);
    vec3 d = k.depart;
    trace_test trace(false);
    EXPECT_EQ(newton(true, k.f, d, tab), k.attendu) << k.nom;
    const std::vector<std::string> l = trace.fermer();
    EXPECT_EQ(l, k.fin_trace) << k.nom;
    EXPECT_EQ(d, tab[0]) << k.nom;  // the last plane integrated
  }
}

TEST_F(Newton, SansRaideurOuPresquePlatEquilibre) {
  // Planes the section reaches across stretches of no or almost no stiffness
  // (a unit square, a centred axial force, sigma = N):
  struct cas {
    const char* nom;
    std::vector<double> starts;
    std::vector<vd> colonnes;
    double n, depart, attendu;
  };
  const double plateau = e_mod * 0.001;
  for (const cas& k : {
           // nothing below 0.001, E (e - 0.001) above; from a start without
           // stiffness: 0.001 + 3 / E.
           cas{"rigidite nulle", {0.0, 0.001}, {{0.0}, {-plateau, e_mod}}, 3.0, 0.0005, 0.0011},
           // E to 0.1, a slope of 1 MPa to 0.2, E again: 4500 MPa at
           // 0.2 + (4500 - 3000.1) / E = 0.24999667.
           cas{"presque plat",
               {0.0, 0.1, 0.2},
               {{0.0, e_mod}, {0.1 * e_mod - 0.1, 1.0}, {0.1 * e_mod + 0.1 - 0.2 * e_mod, e_mod}},
               0.15 * e_mod, 0.0, 0.2 + (4500.0 - 3000.1) / e_mod},
       }) {
    sc2_quitter();
    creer_loi(1, el, k.starts, k.colonnes);
    rectangle_seul(-0.5, -0.5, 0.5, 0.5);
    std::vector<vec3> tab(1);
    vec3 d{k.depart, 0.0, 0.0};
    EXPECT_EQ(newton(true, {k.n, 0.0, 0.0}, d, tab), (paire{0, 0})) << k.nom;
    EXPECT_NEAR(d[0], k.attendu, 1e-12) << k.nom;
    EXPECT_NEAR(d[1], 0.0, 1e-12) << k.nom;
    EXPECT_NEAR(d[2], 0.0, 1e-12) << k.nom;
  }
}

TEST_F(Newton, BornesAccepteesOuNon) {
  creer_loi(1, el, {0.0}, {{0.0, e_mod}});
  paire ier{};
  sc2_fixer_bornes_loi(1, el, -0.0035, 0.002, ier);
  rectangle_seul(-0.5, -0.5, 0.5, 0.5);
  for (const bool bornes : {true, false}) {
    std::vector<vec3> tab(1);
    vec3 d{0.0, 0.0, 0.0};
    trace_test trace(false);
    const paire attendu = bornes ? paire{err_epsilon_lim, 1} : paire{0, 0};
    EXPECT_EQ(newton(bornes, {90.0, 0.0, 0.0}, d, tab), attendu);
    const std::vector<std::string> l = trace.fermer();
    EXPECT_NEAR(d[0], 0.003, 1e-15);
    ASSERT_EQ(l.size(), 2u);
    const std::string fin = bornes ? " mais Bornes de deformations depassees et non acceptees"
                                   : " mais Bornes de deformations depassees et  acceptees";
    EXPECT_EQ(l[0].substr(l[0].size() - fin.size()), fin);
    EXPECT_EQ(l[1], "");
    // In the permanent search a bound exceeded makes every try fail when bounds are enforced.
    sc2_tab_deform hist{};
    int nb = 0;
    d = {0.0, 0.0, 0.0};
    EXPECT_EQ(permanent(bornes, {90.0, 0.0, 0.0}, d, hist, nb), attendu);
    EXPECT_EQ(nb, bornes ? 1 : 2);
  }
}

TEST_F(Newton, CiblesHorsDAtteinteEtHistoriqueHorsCapacite) {
  creer_loi(1, el, {0.0}, {{0.0, e_mod}});
  rectangle_seul(-0.5, -0.5, 0.5, 0.5);
  const double nan = std::nan("");
  for (const vec3 f : {vec3{nan, 1.0, 0.0}, vec3{1e300, 1e300, 0.0}}) {
    std::vector<vec3> tab(1);
    vec3 d{0.0, 0.0, 0.0};
    EXPECT_EQ(newton(false, f, d, tab), (paire{err_equilibre, 0}));
  }
  for (const std::size_t n : {std::size_t{0}, std::size_t(eff_g_nb_max_deform + 1)}) {
    std::vector<vec3> tab(n);
    vec3 d{0.0, 0.0, 0.0};
    EXPECT_EQ(newton(true, {1.0, 0.0, 0.0}, d, tab), (paire{err_dim_tab, static_cast<int>(n)}));
  }
  sc2_tab_deform hist{};
  vec3 d{0.0, 0.0, 0.0};
  EXPECT_EQ(final_(true, hist, sc2_par_nb_max_iterations_fluage + 1, {1.0, 0.0, 0.0}, d),
            (paire{err_dim_tab, sc2_par_nb_max_iterations_fluage + 1}));
  EXPECT_EQ(final_(true, hist, -1, {1.0, 0.0, 0.0}, d), (paire{err_dim_tab, -1}));
}

}  // namespace
