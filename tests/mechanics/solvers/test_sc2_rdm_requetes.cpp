#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "aide_solveurs.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"

namespace {

using namespace aide;

constexpr int el = 1010;

struct cas_inverse {
  const char* nom;
  indep::loi loi;
  double sigma;
  double epsilon;
};

TEST(RdmInverse, DeformationDonnantUneContrainte) {
  const double es = 200000.0, fyd = 500.0 / 1.15;
  const cas_inverse table[] = {
      {"elastique", {{0.0}, {{0.0, 30000.0}}}, -12.0, -12.0 / 30000.0},
      // The plateau at fyd is reached over [fyd / es, infinity): its end nearer to zero.
      {"palier en compression", acier_palier(es, fyd), fyd, fyd / es},
      {"palier en traction", acier_palier(es, fyd), -fyd, -fyd / es},
      {"branche elastique", acier_palier(es, fyd), 100.0, 100.0 / es},
      // The parabola 20 (2 e/0.002 - (e/0.002)^2) = 10 at e/0.002 = 1 - 1/sqrt(2); its other root lies
      // beyond the interval.
      {"parabole", parabole_rectangle(20.0, 0.002), 10.0, 0.002 * (1.0 - 1.0 / std::sqrt(2.0))},
      // Zero stress: everywhere in tension and at zero on the parabola; the nearest to zero is 0.
      {"traction nulle", parabole_rectangle(20.0, 0.002), 0.0, 0.0},
      {"loi nulle d'un intervalle", {{0.0}, {{0.0}}}, 0.0, 0.0},
      // A cubic with three roots in its single interval: -0.5, 0.25, 2 (x^3 - 1.75 x^2 - 0.625 x + 0.25 = 0).
      {"trois racines", {{0.0}, {{0.25 + 1.0, -0.625, -1.75, 1.0}}}, 1.0, 0.25},
  };
  for (const cas_inverse& c : table) {
    double e = 99.0;
    paire ier{-1, -1};
    rdm_deformation_materiau(vers_gbd(c.loi), c.sigma, e, ier);
    EXPECT_EQ(ier, (paire{0, 0})) << c.nom;
    EXPECT_NEAR(e, c.epsilon, 1e-12 * (std::abs(c.epsilon) + 1e-3)) << c.nom;
  }
}

TEST(RdmInverse, ContrainteJamaisAtteinte) {
  sc2_err_effacer();
  double e = 99.0;
  paire ier{};
  rdm_deformation_materiau(vers_gbd(parabole_rectangle(20.0, 0.002)), 25.0, e, ier);
  EXPECT_EQ(ier, (paire{err_non_epsilon, 0}));
  EXPECT_EQ(e, 0.0);
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"RDM_Deformation_Materiau"});
}

TEST(RdmInverse, RechercheSansErreur) {
  // The search alone: the same strain where one exists, false and nothing recorded where none does.
  sc2_err_effacer();
  const gbd_loi l = vers_gbd(parabole_rectangle(20.0, 0.002));
  double e = 99.0;
  EXPECT_TRUE(rdm_chercher_deformation_materiau(l, 10.0, e));
  EXPECT_NEAR(e, 0.002 * (1.0 - 1.0 / std::sqrt(2.0)), 1e-15);
  e = 99.0;
  EXPECT_FALSE(rdm_chercher_deformation_materiau(l, 25.0, e));
  EXPECT_EQ(e, 0.0);
  EXPECT_EQ(sc2_err_nbre_messages(), 0);
}

TEST(RdmInverse, ModuleDuPremierDegre) {
  // The first-degree coefficient of the interval, whatever the strain within it; 0 for degree 0.
  const gbd_loi l = vers_gbd(parabole_rectangle(20.0, 0.002));
  EXPECT_EQ(rdm_young_materiau(l, 0.0005), 20000.0);
  EXPECT_EQ(rdm_young_materiau(l, 0.0019), 20000.0);
  EXPECT_EQ(rdm_young_materiau(l, 0.003), 0.0);
  EXPECT_EQ(rdm_young_materiau(vers_gbd({{0.0}, {{5.0}}}), 1.0), 0.0);
}

TEST(RdmInverse, ModuleALOrigineDeChaqueCote) {
  // The first-degree coefficient of the interval just below 0 (tension side,
  // the left limit) and of the interval that holds 0 (the other side).
  struct cas {
    const char* nom;
    indep::loi loi;
    double traction;
    double compression;
  };
  const double es = 200000.0;
  const cas table[] = {
      // -1200 below -0.006, then 200000 eps up to 0, then nothing.
      {"traction seule", {{-1.0, -0.006, 0.0}, {{-1200.0, 0.0}, {0.0, es}, {0.0, 0.0}}}, es, 0.0},
      {"compression seule", {{-1.0, 0.0}, {{0.0, 0.0}, {0.0, 30000.0}}}, 0.0, 30000.0},
      {"elastique plastique", acier_palier(es, 1000.0), es, es},
      {"un intervalle", {{0.0}, {{0.0, 30000.0}}}, 30000.0, 30000.0},
      // Every start above 0: the first interval runs down to the tensions.
      {"debut positif", {{0.001, 0.002}, {{0.0, 150.0}, {0.0, 300.0}}}, 150.0, 150.0},
      {"degre 0", {{0.0}, {{5.0}}}, 0.0, 0.0},
  };
  for (const cas& c : table) {
    const gbd_loi l = vers_gbd(c.loi);
    EXPECT_EQ(rdm_young_origine(l, true), c.traction) << c.nom;
    EXPECT_EQ(rdm_young_origine(l, false), c.compression) << c.nom;
  }
}

struct Point : bibliotheque_vide {};

TEST_F(Point, DeformationsDUnPointDeZone) {
  constructeur c(1);
  c.zone(1, sc2_par_contour, sc2_par_sans_materiau, rectangle(0, 0, 1, 1))
      .zone(2, sc2_par_semis, sc2_par_sans_materiau, {{0.5, 0.5}});
  paire ier{};
  sc2_fixer_modif_lois_zone(1, 2, 1.0, 0.002, 0.0, 0.002, 0.006, 0.0005, ier);
  sc2_fixer_deform_zone(1, 2, false, sc2_par_def_initiale, vd{1e-4, 0.0, 0.0}, ier);
  const std::array<double, 3> d{1e-3, 2e-3, -1e-3};
  const double e_plan = 1e-3 + 2e-3 * 0.4 + 1e-3 * 0.3;  // at (0.3, 0.4)
  double e0 = 0, e = 0, de = 0;
  rdm_deformation_point_zone(section_de(1), *[&] {
    gbd_zone* z = nullptr;
    gbd_sect_chercher_zone(section_de(1), 2, &z);
    return z;
  }(), {0.3, 0.4}, d, e0, e, de);
  EXPECT_DOUBLE_EQ(e0, e_plan);
  EXPECT_DOUBLE_EQ(e, e_plan + 1e-4 + 0.002);
  EXPECT_DOUBLE_EQ(de, e_plan + 1e-4 + 0.0005);
  // Through the public interface, the point given in the section's axes; a final own plane replaces the
  // section's; a tendon not grouted (rho 0) does not follow the section.
  sc2_fixer_repere_sollicitation(1, 0.1, 0.0, 0.0, ier);
  sc2_deformation_point_zone(1, 2, 0.4, 0.4, vd{1e-3, 2e-3, -1e-3}, e0, e, de, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_DOUBLE_EQ(e0, e_plan);
  sc2_fixer_deform_zone(1, 2, false, sc2_par_def_finale, vd{1e-4, 0.0, 0.0}, ier);
  sc2_deformation_point_zone(1, 2, 0.4, 0.4, vd{1e-3, 2e-3, -1e-3}, e0, e, de, ier);
  EXPECT_DOUBLE_EQ(e, 1e-4 + 0.002);
  sc2_fixer_modif_lois_zone(1, 2, 0.0, 0.002, 0.0, 0.002, 0.006, 0.0, ier);
  sc2_fixer_deform_zone(1, 2, false, sc2_par_def_initiale, vd{0.0, 0.0, 0.0}, ier);
  sc2_deformation_point_zone(1, 2, 0.4, 0.4, vd{1e-3, 2e-3, -1e-3}, e0, e, de, ier);
  EXPECT_EQ(e0, 0.0);
  EXPECT_DOUBLE_EQ(e, 0.002);
}

TEST_F(Point, ContrainteDUnPointEtSesBornes) {
  creer_loi(2, el, {0.0}, {{0.0, 200000.0}});
  paire ier{};
  sc2_fixer_bornes_loi(2, el, -0.01, 0.02, ier);
  constructeur c(1);
  c.zone(2, sc2_par_semis, 2, {{0.5, 0.5}});
  sc2_fixer_modif_lois_zone(1, 2, 1.0, 0.003, 0.0, 0.003, 0.006, 0.001, ier);
  double s = 0, ds = 0;
  sc2_contrainte_point_zone(1, 2, el, 0.004, s, ds, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_DOUBLE_EQ(s, 800.0);
  EXPECT_DOUBLE_EQ(ds, 200000.0 * (0.005 - 0.003));
  // Beyond a bound (the strain plus epsilon_z): recorded with the control, only returned without it.
  struct cas {
    double epsilon;
    bool controle;
    paire attendu;
    std::size_t entrees;
  };
  for (const cas k : {cas{-0.0115, true, {err_epsilon_min, 2}, 2}, cas{-0.0115, false, {err_epsilon_min, 2}, 0},
                      cas{0.0195, true, {err_epsilon_max, 2}, 2}, cas{0.0195, false, {err_epsilon_max, 2}, 0},
                      cas{0.0185, true, {0, 0}, 0}}) {
    sc2_contrainte_point_zone(1, 2, el, k.epsilon, s, ds, ier, k.controle);
    EXPECT_EQ(ier, k.attendu) << k.epsilon;
    EXPECT_EQ(pile_noms().size(), k.entrees) << k.epsilon;
    EXPECT_DOUBLE_EQ(s, 200000.0 * k.epsilon);  // the stress is computed all the same
  }
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{}));
  sc2_contrainte_point_zone(1, 2, el, -0.0115, s, ds, ier);
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"RDM_Contrainte_Point_Zone", "SC2_Contrainte_Point_Zone"}));
}

TEST_F(Point, InterfacePubliqueDesLois) {
  stocker(3, el, acier_palier(200000.0, 400.0));
  paire ier{};
  double e = 0.0;
  sc2_deformation_materiau(3, el, -400.0, e, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_DOUBLE_EQ(e, -0.002);
  sc2_deformation_materiau(3, el, 500.0, e, ier);
  EXPECT_EQ(ier, (paire{err_non_epsilon, 0}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"RDM_Deformation_Materiau", "SC2_Deformation_Materiau"}));
  sc2_young_materiau(3, el, 0.001, e, ier);
  EXPECT_EQ(e, 200000.0);
  sc2_young_origine(3, el, true, e, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(e, 200000.0);
}

TEST_F(Point, EtatDeFluage) {
  // Linear law E: the permanent stress s = E (e - phi s), that is E e / (1 + E phi).
  const double e_mod = 30000.0, phi = 2.0 / e_mod;
  creer_loi(1, el, {0.0}, {{0.0, e_mod}});
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1));
  paire ier{};
  sc2_fixer_fluante(1, 1, true, ier);
  double ep = 0, ef = 0, efl = 0, sp = 0, sf = 0;
  sc2_etat_point_zone_fluage(1, 1, el, phi, 0.5, 1.0, vd{3e-4, 2e-4, 0.0}, vd{6e-4, 0.0, 0.0}, ep, ef, efl, sp, sf,
                             ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_DOUBLE_EQ(ep, 5e-4);
  EXPECT_DOUBLE_EQ(ef, 6e-4);
  EXPECT_NEAR(sp, e_mod * 5e-4 / 3.0, 1e-6);
  EXPECT_NEAR(efl, phi * sp, 1e-15);
  EXPECT_DOUBLE_EQ(sf, e_mod * (6e-4 - efl));
  // A point in tension does not creep.
  sc2_etat_point_zone_fluage(1, 1, el, phi, 0.5, 1.0, vd{-3e-4, 0.0, 0.0}, vd{-1e-4, 0.0, 0.0}, ep, ef, efl, sp, sf,
                             ier);
  EXPECT_EQ(efl, 0.0);
  EXPECT_DOUBLE_EQ(sp, -9.0);
  EXPECT_DOUBLE_EQ(sf, -3.0);
}

}  // namespace
