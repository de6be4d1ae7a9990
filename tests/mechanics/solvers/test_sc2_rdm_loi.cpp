#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "aide_solveurs.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"

namespace {

gbd_loi loi_de(std::vector<double> epsilons, const std::vector<std::vector<double>>& colonnes) {
  return aide::vers_gbd({std::move(epsilons), colonnes});
}

// Three cubics: interval 1 from -inf, 2 from 0, 3 from 0.002.
gbd_loi loi_cubique() {
  return loi_de({-1.0, 0.0, 0.002}, {{1.0, 2.0, 3.0, 4.0}, {-5.0, 1.0e3, -2.0e5, 3.0e7}, {7.0, -1.0, 0.5, 0.0}});
}

// The law's polynomial of interval i (1-based) evaluated by powers, independently of Horner's rule.
double par_puissances(const gbd_loi& loi, int i, double x) {
  double s = 0.0;
  for (int j = 0; j < loi.coeffs.lignes(); ++j) s += loi.coeffs(j, i - 1) * std::pow(x, j);
  return s;
}

TEST(RdmLoi, IntervalleDUneDeformation) {
  const std::vector<double> starts{-1.0, 0.0, 0.002};
  struct cas {
    double epsilon;
    int intervalle;
  };
  for (const cas c : {cas{-5.0, 1}, cas{-1.0, 1}, cas{-1e-9, 1}, cas{0.0, 2}, cas{0.001, 2}, cas{0.002, 3},
                      cas{1.0, 3}, cas{std::nan(""), 3}})
    EXPECT_EQ(rdm_intervalle(c.epsilon, starts), c.intervalle) << c.epsilon;
  EXPECT_EQ(rdm_intervalle(7.0, std::vector<double>{3.0}), 1);
  EXPECT_EQ(rdm_intervalle(7.0, std::vector<double>{}), 1);
}

TEST(RdmLoi, ContrainteParIntervalleEtAuxRuptures) {
  const gbd_loi loi = loi_cubique();
  struct cas {
    double epsilon;
    int intervalle;
  };
  // A breakpoint belongs to the interval that starts there; the end polynomials extend beyond the starts.
  for (const cas c : {cas{-3.0, 1}, cas{-1e-4, 1}, cas{0.0, 2}, cas{0.0015, 2}, cas{0.002, 3}, cas{0.5, 3}})
    EXPECT_NEAR(rdm_contrainte_materiau(loi, c.epsilon), par_puissances(loi, c.intervalle, c.epsilon),
                1e-13 * std::abs(par_puissances(loi, c.intervalle, c.epsilon)) + 1e-15)
        << c.epsilon;
}

TEST(RdmLoi, PuissancesNullesEnTeteIgnorees) {
  // A linear law stored with degree 3: the zero powers are not evaluated, so an infinite strain gives
  // an infinite stress, not a number that is not one.
  const gbd_loi loi = loi_de({0.0}, {{1.0, 2.0, 0.0, 0.0}});
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(rdm_contrainte_materiau(loi, inf), inf);
  EXPECT_EQ(rdm_pente_polynome(loi.coeffs, 0, inf), 2.0);
  EXPECT_DOUBLE_EQ(rdm_pente_polynome(loi_cubique().coeffs, 1, 0.001), 1.0e3 - 4.0e5 * 0.001 + 9.0e7 * 1e-6);
}

TEST(RdmLoi, LoiModifieeSansRhoDecaleeEtAbaissee) {
  // rho 1 and epsilon_b 0: the law shifted by -epsilon_a along the strains and lowered by sigma(0).
  const gbd_loi avant = loi_cubique();
  gbd_zone zone = gbd_zone_vide(4);
  const double ea = 0.0007;
  gbd_zone_fixer_modif_loi(zone, 1.0, ea, 0.0, 0.0031);
  gbd_loi apres = loi_cubique();
  rdm_modifier_loi(zone, apres);
  const double s0 = rdm_contrainte_materiau(avant, 0.0);
  for (double x : {-2.0, -0.0008, -ea, -1e-5, 0.0, 0.0013, 0.0014, 0.003, 0.2}) {
    const double attendu = rdm_contrainte_materiau(avant, x + ea) - s0;
    EXPECT_NEAR(rdm_contrainte_materiau(apres, x), attendu, 1e-11 * (std::abs(attendu) + 1.0)) << x;
  }
  EXPECT_EQ(apres.epsilons, (std::vector<double>{-1.0 - ea, -ea, 0.002 - ea}));
}

TEST(RdmLoi, LoiModifieeAvecRho) {
  const gbd_loi avant = loi_cubique();
  gbd_zone zone = gbd_zone_vide(4);
  const double rho = 0.6, ea = -0.0004, eb = 0.0011, ep = 0.0025;
  gbd_zone_fixer_modif_loi(zone, rho, ea, eb, ep);
  gbd_loi apres = loi_cubique();
  apres.epsilon_min = -0.01;
  apres.epsilon_max = 0.0035;
  rdm_modifier_loi(zone, apres);
  const double sp = rdm_contrainte_materiau(avant, ep);
  const double sc = sp - rho * sp - rdm_contrainte_materiau(avant, eb);
  for (double x : {-1.5, -0.3, 0.0001, 0.0005, 0.0019, 0.0024, 0.05}) {
    const double attendu = rho * rdm_contrainte_materiau(avant, x + ea) + sc;
    EXPECT_NEAR(rdm_contrainte_materiau(apres, x), attendu, 1e-11 * (std::abs(attendu) + 1.0)) << x;
  }
  EXPECT_EQ(apres.epsilon_min, -0.01);  // bounds unchanged
  EXPECT_EQ(apres.epsilon_max, 0.0035);
}

TEST(RdmLoi, FormeDeLaLoiModifiee) {
  // The shape scales by rho: a grouted tendon (rho 1, 0.6) keeps its law's,
  // within its bounds and beyond them; an ungrouted one (rho 0) keeps its
  // tension whatever its strain and falls nowhere.
  struct cas {
    double rho;
    bool decroissante, hors_bornes;
    bool attendu_decroissante, attendu_hors_bornes;
  };
  const cas table[] = {
      {1.0, true, false, true, false}, {1.0, false, true, false, true}, {0.6, true, false, true, false},
      {0.6, false, true, false, true}, {0.0, true, false, false, false}, {0.0, false, true, false, false},
  };
  for (const cas& c : table) {
    gbd_zone zone = gbd_zone_vide(4);
    gbd_zone_fixer_modif_loi(zone, c.rho, 0.0004, 0.0011, 0.0025);
    gbd_loi loi = loi_cubique();
    loi.decroissante = c.decroissante;
    loi.decroissante_hors_bornes = c.hors_bornes;
    rdm_modifier_loi(zone, loi);
    EXPECT_EQ(loi.decroissante, c.attendu_decroissante) << c.rho;
    EXPECT_EQ(loi.decroissante_hors_bornes, c.attendu_hors_bornes) << c.rho;
  }
}

TEST(RdmLoi, LoiDeDegreZeroModifiee) {
  gbd_zone zone = gbd_zone_vide(1);
  gbd_zone_fixer_modif_loi(zone, 2.0, 0.001, 0.0, 0.0);
  gbd_loi loi = loi_de({0.0}, {{5.0}});
  rdm_modifier_loi(zone, loi);
  // 2 * 5 + (5 - 2 * 5 - 5) = 0
  EXPECT_EQ(loi.coeffs.lignes(), 1);
  EXPECT_DOUBLE_EQ(rdm_contrainte_materiau(loi, 0.3), 0.0);
}

}  // namespace
