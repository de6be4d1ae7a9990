// The steels' default coefficients and laws as plain functions, checked
// against the Eurocode formulas rewritten here and the exact doubles of the
// single-precision constants.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "aide_aciers.hpp"
#include "commun/capture.hpp"
#include "commun/lois_test.hpp"
#include "materials/vek_aciers_ec.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_lois.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

namespace {

constexpr double non_renseigne = DBL_MAX;

// ---- Default coefficients

struct cas_ouverture {
  int exposition;
  bool ba;
  double ouverture;
};

TEST(AciersCoefficients, OuverturesParExpositionEtSection) {
  const double w3 = double(0.0003f), w2 = double(0.0002f);
  EXPECT_EQ(w3, 0.0003000000142492354);
  EXPECT_EQ(w2, 0.00019999999494757503);
  const cas_ouverture cas[] = {
      {1, true, w3},  {5, true, w3},  {8, true, w3},  {1, false, w2}, {7, false, w2},
      {2, true, w2},  {4, true, w2},  {9, true, w2},  {11, true, w2}, {2, false, non_renseigne},
      {10, false, non_renseigne}, {12, true, non_renseigne}, {15, true, non_renseigne},
      {13, false, non_renseigne},
  };
  for (const auto& c : cas)
    EXPECT_EQ(vek_ouverture_fissure_defaut_acier(c.exposition, c.ba), c.ouverture)
        << "exposition " << c.exposition << " ba " << c.ba;
}

struct cas_sigma_els {
  double fyk;
  int categorie;
  bool fatigue;
  double sigma;
};

TEST(AciersCoefficients, ContrainteLimiteEls) {
  // EN 1992-1-1 7.2(5): k3 fyk with k3 = 0.8 (2/3 in a pile), capped at 300 MPa by the fatigue criterion.
  const cas_sigma_els cas[] = {
      {500.0, 1, true, 300.0},
      {500.0, 1, false, 400.0000059604645},
      {500.0, 3, false, 400.0000059604645},
      {500.0, 2, false, 333.3333432674408},
      {500.0, 2, true, 300.0},
      {300.0, 1, true, double(0.8f) * 300.0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(vek_sigma_lim_els_acier(c.fyk, c.categorie, c.fatigue), c.sigma) << c.fyk << " " << c.categorie;
  EXPECT_EQ(vek_plafond_fatigue_acier(false), 10000000000.0);
  EXPECT_EQ(vek_coefficient_contrainte_caracteristique_acier(2), 0.6666666865348816);
  EXPECT_EQ(vek_coefficient_contrainte_caracteristique_acier(1), 0.800000011920929);
}

TEST(AciersCoefficients, PlafondParOuverture) {
  EXPECT_EQ(vek_sigma_lim_fissuration_acier(400.0000059604645, double(0.0003f)), 300.0000142492354);
  EXPECT_EQ(vek_sigma_lim_fissuration_acier(400.0000059604645, double(0.0002f)), 199.99999494757503);
  EXPECT_EQ(vek_sigma_lim_fissuration_acier(150.0, double(0.0003f)), 150.0);
  EXPECT_EQ(vek_sigma_lim_fissuration_acier(400.0, non_renseigne), 400.0);
}

TEST(AciersCoefficients, CoefficientPartielParSituation) {
  const double attendus[] = {1.149999976158142, 1.149999976158142, 1.149999976158142, 1.0, 1.0};
  for (int t = 1; t <= 5; ++t) EXPECT_EQ(vek_coefficient_partiel_acier_ec(t), attendus[t - 1]) << t;
}

TEST(AciersCoefficients, ClassesDeDuctilite) {
  struct cas {
    int classe;
    double k, c, eu;
  };
  const cas table[] = {
      {1, 1.0499999523162842, 0.8999999761581421, 0.02500000037252903},
      {2, 1.0800000429153442, 0.8999999761581421, 0.05000000074505806},
      {3, 1.149999976158142, 0.8999999761581421, 0.07500000298023224},
  };
  for (const auto& t : table) {
    const auto r = vek_coefficients_classe_acier_ec(t.classe);
    EXPECT_EQ(r.k, t.k) << t.classe;
    EXPECT_EQ(r.c, t.c) << t.classe;
    EXPECT_EQ(r.epsilon_uk, t.eu) << t.classe;
  }
}

TEST(AciersCoefficients, ClasseOuTypeHorsTableArreteLeCalcul) {
  // Free-format records: one blank before each message.
  const std::string attendu =
      "  Vek_Affectation_coefficents_EC:  Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n";
  const auto r1 = executer_dans_processus([] { vek_coefficients_classe_acier_ec(4); });
  EXPECT_EQ(r1.statut, 1);
  EXPECT_EQ(r1.sortie, attendu);
  const auto r2 = executer_dans_processus([] { vek_module_elasticite_precontrainte(0); });
  EXPECT_EQ(r2.statut, 1);
  EXPECT_EQ(r2.sortie, attendu);
}

TEST(AciersCoefficients, Precontrainte) {
  // Strand fp0,1k 1640, fpk 1860: 0.8 fpk outside construction, min(0.87 fp0,1k, 0.77 fpk) in it.
  for (int t : {1, 2, 4, 5}) EXPECT_EQ(vek_sigma_lim_traction_precontrainte(t, 1640.0, 1860.0), 1488.0000221729279);
  EXPECT_EQ(vek_sigma_lim_traction_precontrainte(3, 1640.0, 1860.0), 1426.8000078201294);
  // The other side of the minimum: 0.87 x 1500 < 0.77 x 1860.
  EXPECT_EQ(vek_sigma_lim_traction_precontrainte(3, 1500.0, 1860.0), double(0.87f) * 1500.0);
  EXPECT_EQ(vek_module_elasticite_precontrainte(1), 195000.0);
  EXPECT_EQ(vek_module_elasticite_precontrainte(2), 205000.0);
  EXPECT_EQ(vek_module_elasticite_precontrainte(3), 205000.0);
  EXPECT_EQ(vek_par_epsilon_rupture_precontrainte, double(1.0f / 45.0f));
  EXPECT_EQ(vek_par_coefficient_contrainte_ult_precontrainte, double(1.1f));
}

TEST(AciersCoefficients, Charpente) {
  // fy 355, E 210000: eps_u = 15 fy / E.
  EXPECT_EQ(vek_epsilon_rupture_acier_charpente(355.0, vek_module_elasticite_acier_charpente), 0.025357142857142856);
  EXPECT_EQ(510.0 / 355.0, 1.4366197183098592);
}

// ---- Laws

struct LoisAciers : MagasinVide {};

// EN 1992-1-1 3.2.7(2) curve A: design law with an inclined top branch.
struct loi_ec2 {
  double fyd, eyd, eud, sigma_ud;
};
loi_ec2 loi_inclinee(double fyk, double gamma, double es, double k, double c, double euk) {
  loi_ec2 l{};
  l.fyd = fyk / gamma;
  l.eyd = l.fyd / es;
  l.eud = c * euk;
  l.sigma_ud = l.eud > l.eyd ? l.fyd + (k - 1.0) * l.fyd * (l.eud - l.eyd) / (euk - l.eyd) : es * l.eud;
  return l;
}

TEST_F(LoisAciers, BilineaireEc2ParClasse) {
  struct cas {
    int classe;
    double euk;  // user ultimate strain; 0: the class's own
  };
  // Classes A, B, C, then class B with c euk below the yield strain (euk itself above it: below, the
  // polyline would not rise and the store refuses it).
  const cas table[] = {{1, 0.0}, {2, 0.0}, {3, 0.0}, {2, 0.0023}};
  int no = 0;
  for (const auto& t : table) {
    ++no;
    const auto cl = vek_coefficients_classe_acier_ec(t.classe);
    const double gamma = vek_coefficient_partiel_acier_ec(1);
    const double euk = t.euk > 0.0 ? t.euk : cl.epsilon_uk;
    const auto p = vek_points_loi_bilineaire(500.0, 200000.0, euk, cl.k, cl.c, gamma);
    const loi_ec2 ref = loi_inclinee(500.0, gamma, 200000.0, cl.k, cl.c, euk);
    vek_ier ier{};
    vek_loi_acier_bilineaire(no, 1010, p, false, sc2_par_sans_trou, ier);
    ASSERT_EQ(ier, (vek_ier{0, 0}));
    const loi_lue l = lire_loi(no, 1010);
    EXPECT_NEAR(p.f_lim, ref.sigma_ud, 1e-9 * ref.sigma_ud) << no;
    EXPECT_NEAR(l.e_max, ref.eud, 1e-15) << no;
    EXPECT_NEAR(l.e_min, -ref.eud, 1e-15) << no;
    EXPECT_NEAR(l.sigma(l.e_min), -ref.sigma_ud, 1e-9 * ref.sigma_ud) << no;
    EXPECT_NEAR(l.sigma(-ref.eyd), -ref.fyd, 1e-9) << no;
    EXPECT_NEAR(l.sigma(-euk), -cl.k * ref.fyd, 1e-9) << no;
    EXPECT_EQ(l.sigma(0.001), 0.0) << no;  // not confined: no compression
    EXPECT_EQ(l.trou, sc2_par_sans_trou);
  }
}

TEST_F(LoisAciers, BilineaireValeursExactes) {
  struct cas {
    double f, e, eu, k, c, g;
    double eps_p, f_p, f_r, f_lim;
  };
  const cas table[] = {
      // Reinforcing steel fyk 500 class B, then class A.
      {500.0, 200000.0, 0.05000000074505806, 1.0800000429153442, 0.8999999761581421, 1.149999976158142,
       0.0021739130885479363, 434.78261770958727, 469.5652457852, 465.92887925480863},
      {500.0, 200000.0, 0.02500000037252903, 1.0499999523162842, 0.8999999761581421, 1.149999976158142,
       0.0021739130885479363, 434.78261770958727, 456.5217278630159, 454.1407771343697},
      // Prestressing strand fp0,1k 1640 (EN 1992-1-1 3.3.6(7): top at k fp0,1k / gamma, k = 1.1).
      {1640.0, 195000.0, 0.02222222276031971, 1.100000023841858, 0.8999999761581421, 1.149999976158142,
       0.007313266595320238, 1426.0869860874463, 1568.6957186967543, 1547.4394768505344},
  };
  for (const auto& t : table) {
    const auto p = vek_points_loi_bilineaire(t.f, t.e, t.eu, t.k, t.c, t.g);
    EXPECT_EQ(p.epsilon_p, t.eps_p);
    EXPECT_EQ(p.f_p, t.f_p);
    EXPECT_EQ(p.f_r, t.f_r);
    EXPECT_EQ(p.f_lim, t.f_lim);
    EXPECT_EQ(p.epsilon_u, t.eu);
  }
  // A user ultimate strain below the yield strain: f_lim on the elastic branch.
  const auto p = vek_points_loi_bilineaire(500.0, 200000.0, 0.002, 1.08, 0.9, 1.15);
  EXPECT_EQ(p.f_lim, 0.9 * 200000.0 * 0.002);
}

TEST_F(LoisAciers, PrecontrainteBilineaire) {
  // 3.3.6(7): fpd = fp0,1k / gamma, top at k fp0,1k / gamma at eps_uk (k the single 1.1); bounds at +-c eps_uk.
  const double fp01k = 1640.0, ep = 195000.0, g = double(1.15f), k = double(1.1f), c = double(0.9f);
  const double euk = vek_par_epsilon_rupture_precontrainte;
  const auto p = vek_points_loi_bilineaire(fp01k, ep, euk, k, c, g);
  vek_ier ier{};
  vek_loi_acier_bilineaire(1, 1010, p, true, sc2_par_encombrement, ier);
  ASSERT_EQ(ier, (vek_ier{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  const double fpd = fp01k / g;
  EXPECT_NEAR(l.sigma(euk), k * fp01k / g, 1e-9);
  EXPECT_NEAR(l.sigma(-euk), -k * fp01k / g, 1e-9);
  EXPECT_NEAR(k * fp01k / g, 1.1 * fp01k / g, 1e-7 * fp01k);
  EXPECT_NEAR(l.sigma(fpd / ep), fpd, 1e-9);
  EXPECT_NEAR(l.e_max, 0.01999999995446866, 1e-15);
  EXPECT_NEAR(l.e_min, -0.01999999995446866, 1e-15);
  EXPECT_EQ(l.trou, sc2_par_encombrement);
}

TEST_F(LoisAciers, CharpentePlastique) {
  const double eu = vek_epsilon_rupture_acier_charpente(355.0, 210000.0);
  const auto p = vek_points_loi_plastique_acier_charpente(355.0, 210000.0, eu, 1.0);
  EXPECT_EQ(p.epsilon_p, 0.0016904761904761904);
  EXPECT_EQ(p.f_p, 355.0);
  EXPECT_EQ(p.f_r, 358.55);
  EXPECT_EQ(p.f_lim, p.f_r);
  vek_ier ier{};
  vek_loi_acier_bilineaire(1, 1010, p, true, sc2_par_materiau, ier);
  ASSERT_EQ(ier, (vek_ier{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  EXPECT_EQ(l.e_max, eu);
  EXPECT_EQ(l.e_min, -eu);
  EXPECT_NEAR(l.sigma(eu), 358.55, 1e-9);
  EXPECT_EQ(l.trou, sc2_par_materiau);
}

// The default bilinear law of a structural steel (c = 1): bounded at +-eps_u
// even where f_p - (f_p - f_r) rounds above f_r (fu above 2 fy: 170 and 352).
TEST_F(LoisAciers, CharpenteBilineaireBorneeAuxDeformationsUltimes) {
  struct cas {
    double fy, fu;
  };
  int no = 0;
  for (const cas& c : {cas{355.0, 510.0}, cas{170.0, 352.0}, cas{324.0, 792.0}}) {
    ++no;
    const double eu = vek_epsilon_rupture_acier_charpente(c.fy, 210000.0);
    const auto p = vek_points_loi_bilineaire(c.fy, 210000.0, eu, c.fu / c.fy, 1.0, 1.0);
    EXPECT_EQ(p.f_lim, p.f_r) << c.fy;
    vek_ier ier{};
    vek_loi_acier_bilineaire(no, 1010, p, true, sc2_par_materiau, ier);
    ASSERT_EQ(ier, (vek_ier{0, 0}));
    const loi_lue l = lire_loi(no, 1010);
    EXPECT_EQ(l.e_max, eu) << c.fy;
    EXPECT_EQ(l.e_min, -eu) << c.fy;
    EXPECT_NEAR(l.sigma(eu), c.fu, 1e-9 * c.fu) << c.fy;
  }
}

TEST_F(LoisAciers, LineaireEls) {
  // Tension limit 0.8 fyk with the fatigue criterion off (7.2(5)).
  const double s = vek_sigma_lim_els_acier(500.0, 1, false);
  vek_ier ier{};
  // Not confined: linear in tension, zero in compression, bounded at -s / E only.
  vek_loi_acier_lineaire_els(1, 1004, 200000.0, s, s, false, sc2_par_sans_trou, ier);
  ASSERT_EQ(ier, (vek_ier{0, 0}));
  const loi_lue l = lire_loi(1, 1004);
  EXPECT_EQ(l.sigma(0.001), 0.0);
  EXPECT_NEAR(l.sigma(-0.001), -200.0, 1e-12);
  EXPECT_EQ(l.e_min, -s / 200000.0);
  EXPECT_EQ(l.e_max, sc2_par_sans_limite);
  // Confined: linear both ways, bounded on both sides.
  vek_loi_acier_lineaire_els(1, 1006, 200000.0, s, 300.0, true, sc2_par_sans_trou, ier);
  ASSERT_EQ(ier, (vek_ier{0, 0}));
  const loi_lue m = lire_loi(1, 1006);
  EXPECT_NEAR(m.sigma(0.001), 200.0, 1e-12);
  EXPECT_EQ(m.e_min, -s / 200000.0);
  EXPECT_EQ(m.e_max, 300.0 / 200000.0);
  // Confined, no compressive limit given.
  vek_loi_acier_lineaire_els(1, 1005, 200000.0, s, non_renseigne, true, sc2_par_sans_trou, ier);
  EXPECT_EQ(lire_loi(1, 1005).e_max, sc2_par_sans_limite);
  // No limit at all.
  vek_loi_acier_lineaire_els(1, 1007, 200000.0, non_renseigne, non_renseigne, false, sc2_par_sans_trou, ier);
  EXPECT_EQ(lire_loi(1, 1007).e_min, sc2_par_sans_limite);
}

TEST_F(LoisAciers, PlateauEls) {
  // fyk 500 over a factor 1.0: elastic to 500 at 0.0025, plateau to 0.005; bounded at -400.
  vek_ier ier{};
  vek_loi_acier_plateau(1, 1004, 500.0, 200000.0, 1.0, true, 400.0, non_renseigne, true, sc2_par_sans_trou, ier);
  ASSERT_EQ(ier, (vek_ier{0, 0}));
  const loi_lue l = lire_loi(1, 1004);
  EXPECT_NEAR(l.sigma(-0.0025), -500.0, 1e-9);
  EXPECT_NEAR(l.sigma(-0.004), -500.0, 1e-9);
  EXPECT_NEAR(l.sigma(0.004), 500.0, 1e-9);
  EXPECT_NEAR(l.e_min, -400.0 / 200000.0, 1e-18);
  EXPECT_EQ(l.e_max, sc2_par_sans_limite);  // the largest double bounds nothing
  // Without limits (the perfectly plastic ultimate law of a prestressing steel).
  vek_loi_acier_plateau(1, 1010, 1640.0, 195000.0, double(1.15f), false, 1640.0, -1640.0, true,
                        sc2_par_encombrement, ier);
  ASSERT_EQ(ier, (vek_ier{0, 0}));
  const loi_lue m = lire_loi(1, 1010);
  EXPECT_EQ(m.e_min, sc2_par_sans_limite);
  EXPECT_EQ(m.e_max, sc2_par_sans_limite);
  EXPECT_EQ(2.0 * 1640.0 / double(1.15f) / 195000.0, 0.014626533190640476);
  EXPECT_NEAR(m.sigma(0.014626533190640476), 1640.0 / double(1.15f), 1e-9);
}

TEST_F(LoisAciers, PlastiqueParfaiteElu) {
  // EN 1992-1-1 3.2.7(2) curve B: horizontal top branch at fyd, bounded in tension at -eps_u.
  const double g = double(1.15f), eu = double(0.05f), fyd = 500.0 / g;
  vek_ier ier{};
  vek_loi_acier_plastique_parfaite_elu(1, 1010, 500.0, 200000.0, eu, g, false, ier);
  ASSERT_EQ(ier, (vek_ier{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  EXPECT_NEAR(l.sigma(-0.01), -fyd, 1e-9);
  EXPECT_NEAR(l.sigma(-fyd / 200000.0), -fyd, 1e-9);
  EXPECT_EQ(l.sigma(0.001), 0.0);
  EXPECT_EQ(l.e_min, -eu);
  EXPECT_EQ(l.e_max, sc2_par_sans_limite);
  EXPECT_EQ(l.trou, sc2_par_sans_trou);
  vek_loi_acier_plastique_parfaite_elu(2, 1010, 500.0, 200000.0, eu, g, true, ier);
  EXPECT_NEAR(lire_loi(2, 1010).sigma(0.01), fyd, 1e-9);
}

TEST_F(LoisAciers, ValeursQueLeMagasinRefuse) {
  // A ratio of ultimate to yield stress below 1: 55030; a modulus 0: 55000 for a linear law, 43020 for an
  // elasto-plastic one.
  vek_ier ier{};
  vek_loi_acier_bilineaire(1, 1010, vek_points_loi_bilineaire(500.0, 200000.0, 0.05, 0.9, 0.9, 1.15), false,
                           sc2_par_sans_trou, ier);
  EXPECT_EQ(ier[0], err_contrainte);
  vek_loi_acier_lineaire_els(1, 1004, 0.0, 400.0, 400.0, false, sc2_par_sans_trou, ier);
  EXPECT_EQ(ier[0], err_module);
  vek_loi_acier_plateau(1, 1005, 500.0, 0.0, 1.0, true, 400.0, non_renseigne, false, sc2_par_sans_trou, ier);
  EXPECT_EQ(ier[0], err_def_loi);
}

}  // namespace
