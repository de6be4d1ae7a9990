/*
 * Builds stress-strain laws for concrete and steel, reads them back and compares them with their
 * formulas, positive values being compression. A builder stores its law under a material and a
 * limit state, and lire_loi fetches it with its knots, polynomial coefficients, strain bounds and
 * hole type. The tests sample the curve at and between the knots, check the bounds derived from
 * stress limits, and check the code and detail of refused input. A last group checks whether each
 * law rises or falls as its formula does. Several tests reuse material numbers, which works
 * because the store is emptied around each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "aide_store.hpp"
#include "commun/lois_test.hpp"
#include "mechanics/store/sc2_lois.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "platform/unites.hpp"

namespace {

using vd = std::vector<double>;
using vi = std::vector<int>;

struct Lois : ::testing::Test {
  void SetUp() override {
    // A law left by another test would make a builder fail on a key already in use.
    sc2_quitter();
    sc2_err_effacer();
  }
  void TearDown() override { sc2_quitter(); }
};

// ---- Multi-linear laws

TEST_F(Lois, PolyligneEtSesControles) {
  paire ier{};
  sc2_loi_multi_lin(1, 1, vd{-1.0, 0.0, 2.0}, vd{-3.0, 0.0, 4.0}, std::nullopt, 1.5, sc2_par_sans_trou, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1);
  // Three points give two segments, each stored by its start, so the strain of the last point is
  // not among the knots.
  EXPECT_EQ(l.eps, (vd{-1.0, 0.0}));  // the last point only fixes the slope
  EXPECT_EQ(l.c(1, 0), 3.0);
  // Coefficients apply to the strain itself and not to the distance from the knot: the constant is
  // 0 although the segment starts at a stress of -3, since 3 times -1 gives it.
  EXPECT_EQ(l.c(0, 0), 0.0);
  EXPECT_EQ(l.c(1, 1), 2.0);
  EXPECT_EQ(l.sigma(-2.0), -6.0);  // the first segment continues below
  EXPECT_EQ(l.sigma(5.0), 10.0);   // the last above
  EXPECT_EQ(l.e_min, sc2_par_sans_limite);
  // The bound is stored beside the curve and does not cut it: the stress at 5.0, far above 1.5, is
  // still 10.
  EXPECT_EQ(l.e_max, 1.5);
  EXPECT_EQ(l.trou, sc2_par_sans_trou);

  struct cas {
    vd eps;
    vd sig;
    paire attendu;
  };
  // For a strain that does not increase, the detail is the interval counted from 1: from 1 to 1 is
  // the second. A single point makes no interval, and three strains against four stresses give
  // detail 4.
  for (const cas& c : {cas{{0, 1, 1}, {0, 1, 2}, {err_def_loi, 2}}, cas{{0}, {0}, {err_nbre_int_loi, 0}},
                       cas{{0, 1, 2}, {0, 1, 2, 3}, {err_dim_tab, 4}}}) {
    sc2_err_effacer();
    sc2_loi_multi_lin(2, 1, c.eps, c.sig, std::nullopt, std::nullopt, std::nullopt, ier);
    EXPECT_EQ(ier, c.attendu);
    EXPECT_EQ(pile_noms(), std::vector<std::string>{"SC2_LOI_Multi_Lin"});
  }
  // A refused hole type or bound leaves no law behind.
  sc2_loi_multi_lin(3, 1, vd{0, 1}, vd{0, 1}, std::nullopt, std::nullopt, 5, ier);
  EXPECT_EQ(ier, (paire{err_type_trou, 5}));
  EXPECT_FALSE(loi_existe(3, 1));
  sc2_err_effacer();
  // Equal bounds are refused as well: the lower one has to be strictly below the upper one.
  sc2_loi_multi_lin(3, 1, vd{0, 1}, vd{0, 1}, 0.5, 0.5, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{err_bornes_loi, 0}));
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"SC2_LOI_Multi_Lin"});  // the removal cleared the stack
  EXPECT_FALSE(loi_existe(3, 1));
  // A second build of the same key keeps the first law.
  sc2_err_effacer();
  sc2_loi_multi_lin(1, 1, vd{0, 1}, vd{0, 7}, std::nullopt, std::nullopt, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{err_loi_existe, 1}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_LOI_LST_Ajouter", "SC2_Creer_Loi", "SC2_LOI_Multi_Lin"}));
  EXPECT_EQ(lire_loi(1, 1).c(1, 1), 2.0);
}

TEST_F(Lois, LoisElastiques) {
  struct cas {
    int type;
    // An empty option stands for an argument the caller leaves out, which differs from 0: a linear
    // law refuses both, a null law accepts both.
    std::optional<double> e;
    std::optional<double> s_min, s_max;
    paire attendu;
  };
  // The sign of a limit has to suit the law. A law without tension refuses a negative limit on
  // either side, a law without compression a positive one, and a null law takes only the no-limit
  // mark.
  const cas table[] = {
      {loi_par_nulle, 0.0, {}, {}, {0, 0}},
      {loi_par_nulle, {}, {}, {}, {0, 0}},
      {loi_par_nulle, 2.0, {}, {}, {err_module, 0}},
      {loi_par_lineaire, {}, {}, {}, {err_module, 0}},
      {loi_par_lineaire, 0.0, {}, {}, {err_module, 0}},
      {10040, {}, {}, {}, {err_module, 0}},  // the modulus is checked first
      {10040, 1.0, {}, {}, {err_type_loi, 10040}},
      {loi_par_nulle, 0.0, 1.0, {}, {err_limites_loi, 0}},
      {loi_par_nulle, 0.0, sc2_par_sans_limite, sc2_par_sans_limite, {0, 0}},
      {loi_par_traction_nulle, 10.0, -1.0, {}, {err_limites_loi, 0}},
      {loi_par_traction_nulle, 10.0, {}, -1.0, {err_limites_loi, 0}},
      {loi_par_compression_nulle, 10.0, {}, 1.0, {err_limites_loi, 0}},
      {loi_par_compression_nulle, 10.0, 1.0, {}, {err_limites_loi, 0}},
  };
  int mat = 1;
  for (const cas& c : table) {
    paire ier{};
    sc2_loi_lin_bilin(mat, 1010, c.type, c.e, c.s_min, c.s_max, std::nullopt, ier);
    EXPECT_EQ(ier, c.attendu) << c.type;
    // A law is stored exactly when the code is 0. The material number moves on after each case, so
    // a refused key is never shared with another case.
    EXPECT_EQ(loi_existe(mat, 1010), c.attendu[0] == 0);
    ++mat;
  }
  const loi_lue nulle = lire_loi(1, 1010);
  EXPECT_EQ(nulle.eps.size(), 1u);
  EXPECT_EQ(nulle.sigma(3.0), 0.0);
  EXPECT_EQ(nulle.e_min, sc2_par_sans_limite);

  paire ier{};
  sc2_loi_lin_bilin(20, 1010, loi_par_lineaire, 30000.0, -3.0, 15.0, std::nullopt, ier);
  const loi_lue lin = lire_loi(20, 1010);
  // Stress limits are stored as strains, divided by the modulus: -3 over 30000 gives -0.0001 and
  // 15 gives 0.0005.
  EXPECT_EQ(lin.e_min, -3.0 / 30000.0);
  EXPECT_EQ(lin.e_max, 15.0 / 30000.0);
  EXPECT_NEAR(lin.e_min, -0.0001, 1e-18);
  EXPECT_NEAR(lin.e_max, 0.0005, 1e-18);
  // The strain is twice the upper bound and the stress goes on to 30, above the limit of 15: the
  // bound does not flatten the line.
  EXPECT_EQ(lin.sigma(0.001), 30.0);
  sc2_loi_lin_bilin(21, 1010, loi_par_traction_nulle, 100.0, sc2_par_sans_limite, 2.0, sc2_par_brut, ier);
  const loi_lue tn = lire_loi(21, 1010);
  EXPECT_EQ(tn.sigma(-0.5), 0.0);
  EXPECT_EQ(tn.sigma(0.01), 1.0);
  // The no-limit mark passes through as it is and is not divided by the modulus, whereas the limit
  // 2 over 100 becomes 0.02.
  EXPECT_EQ(tn.e_min, sc2_par_sans_limite);
  EXPECT_EQ(tn.e_max, 0.02);
  EXPECT_EQ(tn.trou, sc2_par_brut);
  sc2_loi_lin_bilin(22, 1010, loi_par_compression_nulle, 100.0, {}, {}, std::nullopt, ier);
  const loi_lue cn = lire_loi(22, 1010);
  EXPECT_EQ(cn.sigma(-0.01), -1.0);
  EXPECT_EQ(cn.sigma(0.5), 0.0);
}

TEST_F(Lois, TroisEtatsLimitesEtLoisMeca) {
  paire ier{};
  // One call builds a law for each of the three limit states given, and their hole types and
  // stresses can differ: the second state here has a null law.
  sc2_loi_passif_meca(4, vi{1, 2, 3}, 15.0, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(lire_loi(4, 1).trou, sc2_par_brut);
  EXPECT_EQ(lire_loi(4, 2).sigma(1.0), 0.0);
  EXPECT_EQ(lire_loi(4, 2).trou, sc2_par_sans_trou);
  EXPECT_EQ(lire_loi(4, 3).sigma(0.001), 15.0 * 0.001);
  sc2_loi_charpente_meca(5, vi{1, 2, 3}, ier);
  EXPECT_EQ(lire_loi(5, 3).trou, sc2_par_materiau);
  // The law of the second limit state already exists: detail 2, the first law stays.
  sc2_loi_lin_bilin(6, 2, loi_par_lineaire, 1.0, {}, {}, std::nullopt, ier);
  sc2_err_effacer();
  sc2_loi_beton_meca(6, vi{1, 2, 3}, ier);
  EXPECT_EQ(ier, (paire{err_loi_existe, 2}));
  EXPECT_TRUE(loi_existe(6, 1));
  // Building stops at the first refusal, so the first state has its law and the third has none.
  EXPECT_FALSE(loi_existe(6, 3));
  // Exactly three limit states are expected, so a list of two is refused before its values matter.
  sc2_loi_actif_meca(7, vi{1, 2}, 5.0, ier);
  EXPECT_EQ(ier, (paire{err_dim_tab, 0}));
}

TEST_F(Lois, AcierPassifAPalier) {
  paire ier{};
  // The three empty options are the ultimate stress, the strain limit and the hole type. The
  // defaults give a flat branch at the yield stress, a limit of 0.01 and no hole.
  sc2_loi_passif_palier(1, 1010, 200000.0, 434.78, std::nullopt, std::nullopt, std::nullopt, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  const double eps_e = 434.78 / 200000.0;
  EXPECT_EQ(l.eps, (vd{-0.01, -eps_e, eps_e}));
  EXPECT_NEAR(eps_e, 0.0021739, 1e-7);
  EXPECT_NEAR(l.sigma(-0.01), -434.78, 1e-12);
  EXPECT_NEAR(l.sigma(-eps_e), -434.78, 1e-12);
  EXPECT_NEAR(l.sigma(0.001), 200.0, 1e-12);
  EXPECT_NEAR(l.sigma(0.01), 434.78, 1e-12);
  // Only the tension side is bounded, although the curve has its plateau on both sides.
  EXPECT_EQ(l.e_min, -0.01);
  EXPECT_EQ(l.e_max, sc2_par_sans_limite);
  EXPECT_EQ(l.trou, sc2_par_sans_trou);
  // The yield strain is about 0.00217, beyond the limit of 0.002, so the knots would run backwards
  // in the first interval: detail 1.
  sc2_loi_passif_palier(2, 1010, 200000.0, 434.78, std::nullopt, 0.002, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{err_def_loi, 1}));
  // The ultimate stress may not be below the yield stress: 400 against 500.
  sc2_loi_passif_palier(3, 1010, 200000.0, 500.0, 400.0, std::nullopt, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{err_contrainte, 0}));
  sc2_loi_passif_palier(3, 1010, 0.0, 400.0, std::nullopt, std::nullopt, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{err_module, 0}));
}

TEST_F(Lois, AcierBilineaireAvecEcrouissage) {
  // B500B, EN 1992-1-1 3.2.7 (2) a): fyd = 434.8, k fyd = 466.7 at eps_ud = 0.0225, Es = 200000.
  paire ier{};
  const double fyd = 434.8, fud = 466.7, eud = 0.0225, es = 200000.0;
  sc2_loi_passif_ec2_elu(1, 1010, es, fyd, fud, eud, true, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  const double eyd = fyd / es;
  // The yield strain is 0.002174, so the slope is 31.9 over 0.020326, about 1569. At a strain of
  // 0.01 the stress is then about 434.8 + 12.3 = 447.1.
  const double pente_ecrouissage = (fud - fyd) / (eud - eyd);
  EXPECT_NEAR(l.sigma(0.001), 200.0, 1e-12);
  EXPECT_NEAR(l.sigma(eyd), fyd, 1e-12);
  EXPECT_NEAR(l.sigma(0.01), fyd + pente_ecrouissage * (0.01 - eyd), 1e-10);
  EXPECT_NEAR(l.sigma(eud), fud, 1e-10);
  EXPECT_NEAR(l.sigma(-0.01), -(fyd + pente_ecrouissage * (0.01 - eyd)), 1e-10);
  EXPECT_EQ(l.e_min, -eud);
  // Without compression: zero stress for every positive strain.
  sc2_loi_passif_ec2_elu(2, 1010, es, fyd, fud, eud, false, ier);
  const loi_lue t = lire_loi(2, 1010);
  EXPECT_EQ(t.sigma(0.001), 0.0);
  EXPECT_EQ(t.sigma(0.05), 0.0);
  EXPECT_NEAR(t.sigma(-0.001), -200.0, 1e-12);
}

TEST_F(Lois, AcierActifEtElastoplastique) {
  paire ier{};
  sc2_loi_actif_ec2_elu(1, 1010, 195000.0, 1600.0, 0.02, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue a = lire_loi(1, 1010);
  // This strain lies at 0.9 of the elastic limit, so the point is still on the straight branch.
  // The plateau starts at 1600 over 195000, about 0.0082.
  EXPECT_NEAR(a.sigma(-0.9 * 1600.0 / 195000.0), -1440.0, 1e-9);
  EXPECT_NEAR(a.sigma(-0.02), -1600.0, 1e-9);
  EXPECT_NEAR(a.sigma(0.001), 195.0, 1e-12);  // linear in compression too
  EXPECT_EQ(a.e_min, -0.02);
  EXPECT_EQ(a.trou, sc2_par_encombrement);
  // The design stress is given as a positive value even though the law uses it in tension.
  sc2_loi_actif_bpel_elu(2, 1010, 195000.0, -1.0, 0.02, ier);
  EXPECT_EQ(ier, (paire{err_contrainte, 0}));

  sc2_loi_elastoplastique_avec_bornes(3, 1, 0.001, 200.0, 0.01, 300.0, true, -250.0, 300.0, true, 2001, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue e = lire_loi(3, 1);
  EXPECT_EQ(e.e_max, 0.01);  // f_max equal to the rupture stress
  // -250 lies halfway between the yield stress 200 and the rupture stress 300, so the bound is
  // halfway along the plastic branch: 0.001 + 0.0045 = 0.0055, with a minus sign.
  EXPECT_NEAR(e.e_min, -(0.5 * 0.009 + 0.001), 1e-15);
  EXPECT_EQ(e.trou, 2001);
  sc2_loi_elastoplastique_avec_bornes(4, 1, 0.001, 200.0, 0.01, 300.0, true, -100.0, 301.0, true, std::nullopt, ier);
  const loi_lue e2 = lire_loi(4, 1);
  // 301 is above the rupture stress and is never reached, so no upper bound is set.
  EXPECT_EQ(e2.e_max, sc2_par_sans_limite);
  // -100 is below the yield stress, so the bound comes from the elastic branch: half of 0.001.
  EXPECT_EQ(e2.e_min, -100.0 / 200.0 * 0.001);
  sc2_loi_elastoplastique_avec_bornes(5, 1, 0.001, 200.0, 0.01, 300.0, false, 0, 0, false, std::nullopt, ier);
  const loi_lue e3 = lire_loi(5, 1);
  // The flag before the hole type removes compression: positive strains give no stress while
  // tension is unchanged.
  EXPECT_EQ(e3.sigma(0.005), 0.0);
  EXPECT_NEAR(e3.sigma(-0.0005), -100.0, 1e-12);
  // A yield stress of 400 above the rupture stress of 300 would make the plastic branch fall, and
  // is refused.
  sc2_loi_elastoplastique_avec_bornes(6, 1, 0.001, 400.0, 0.01, 300.0, false, 0, 0, true, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{err_contrainte, 0}));
}

TEST_F(Lois, BetonBilineaire) {
  paire ier{};
  sc2_loi_beton_bilin(1, 1010, 20.0, 0.00175, 0.0035, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  EXPECT_EQ(l.sigma(-0.001), 0.0);
  EXPECT_NEAR(l.sigma(0.000875), 10.0, 1e-12);
  EXPECT_EQ(l.sigma(0.003), 20.0);
  EXPECT_EQ(l.e_max, 0.0035);
  // The detail again names the faulty interval: a peak strain of 0 leaves the second one empty,
  // and 0.004 beyond 0.0035 turns the third one round.
  sc2_loi_beton_bilin(2, 1010, 20.0, 0.0, 0.0035, ier);
  EXPECT_EQ(ier, (paire{err_def_loi, 2}));
  sc2_loi_beton_bilin(2, 1010, 20.0, 0.004, 0.0035, ier);
  EXPECT_EQ(ier, (paire{err_def_loi, 3}));
  sc2_loi_beton_bilin_ec2_elu(2, 1010, 0.0, 0.002, 0.0035, ier);
  EXPECT_EQ(ier, (paire{err_contrainte, 0}));
}

// ---- Curved concrete laws

TEST_F(Lois, ParaboleRectangleEN1992) {
  // EN 1992-1-1 3.1.7: fcd 20 MPa, n = 2, eps_c2 2 per mille, eps_cu2 3.5 per mille.
  paire ier{};
  sc2_loi_beton_ec2_elu(1, 1010, 20.0, 0.002, 0.0035, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  // The segment from -1 to 0 carries the zero stress in tension; the last knot starts the plateau.
  EXPECT_EQ(l.eps, (vd{-1.0, 0.0, 0.002}));
  EXPECT_EQ(l.c(0, 1), 0.0);
  // The parabola 20 (1 - (1 - e / 0.002)^2) expands to 20000 e - 5000000 e^2. At 0.001 this is 20
  // - 5 = 15.
  EXPECT_EQ(l.c(1, 1), 20000.0);
  EXPECT_EQ(l.c(2, 1), -5000000.0);
  EXPECT_NEAR(l.sigma(0.001), 15.0, 1e-12);
  // The plateau is compared exactly: it has to be the constant 20 and not the result of a parabola
  // that rounds near it.
  for (double e : {0.002, 0.0025, 0.003, 0.0035}) EXPECT_EQ(l.sigma(e), 20.0);
  EXPECT_EQ(l.sigma(-0.001), 0.0);
  EXPECT_EQ(l.e_max, 0.0035);
  EXPECT_EQ(l.e_min, sc2_par_sans_limite);
  EXPECT_EQ(l.trou, sc2_par_encombrement);

  sc2_loi_parabole_rectangle_avec_bornes(2, 1010, 20.0, 0.002, 0.0035, true, 12.0, ier);
  const double attendu = 0.002 * (1.0 - std::sqrt(1.0 - 12.0 / 20.0));  // sigma = 12 on the parabola
  EXPECT_NEAR(lire_loi(2, 1010).e_max, attendu, 1e-15);
  EXPECT_NEAR(attendu, 0.000735, 1e-6);
  sc2_loi_parabole_rectangle_avec_bornes(3, 1010, 20.0, 0.002, 0.0035, true, 20.0, ier);
  // A limit equal to the strength is met only on the plateau, so the ultimate strain remains the
  // bound.
  EXPECT_EQ(lire_loi(3, 1010).e_max, 0.0035);
  // A negative limit is refused here even though the flag says that no limit applies; the degree n
  // builder ignores the value in that case.
  sc2_loi_parabole_rectangle_avec_bornes(4, 1010, 20.0, 0.002, 0.0035, false, -1.0, ier);
  EXPECT_EQ(ier, (paire{err_contrainte, 0}));
  sc2_loi_parabole_rectangle(4, 1010, 20.0, 0.002, 0.002, ier);
  EXPECT_EQ(ier, (paire{0, 0}));  // eps_c1 = eps_cu accepted
  sc2_loi_parabole_rectangle(5, 1010, 20.0, 0.0, 0.0035, ier);
  EXPECT_EQ(ier, (paire{err_def_loi, 0}));
}

TEST_F(Lois, ParaboleRectangleNonFissuree) {
  paire ier{};
  sc2_loi_parabole_rectangle_nf_avec_bornes(1, 1010, 20.0, 0.002, 0.0035, false, 0.0, 2.9, 33000.0, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  EXPECT_EQ(l.eps.size(), 4u);
  EXPECT_NEAR(l.sigma(-2.9 / 33000.0), -2.9, 1e-12);
  // Tension is lost at cracking: the line goes down to -2.9 at a strain of about -0.000088, and
  // beyond it the stress is zero. This drop is why the shape test counts the law as falling.
  EXPECT_EQ(l.sigma(-0.001), 0.0);
  EXPECT_NEAR(l.sigma(0.001), 15.0, 1e-12);
  EXPECT_EQ(l.e_min, -2.9 / 33000.0);
  EXPECT_EQ(l.e_max, 0.0035);
  sc2_loi_parabole_rectangle_nf_avec_bornes(2, 1010, 20.0, 0.002, 0.0035, false, 0.0, 0.0, 33000.0, ier);
  EXPECT_EQ(ier, (paire{err_contrainte, 0}));
  sc2_loi_parabole_rectangle_nf_avec_bornes(2, 1010, 20.0, 0.002, 0.0035, false, 0.0, 2.9, 0.0, ier);
  EXPECT_EQ(ier, (paire{err_module, 0}));
}

TEST_F(Lois, ParaboleDeDegreN) {
  // sigma = fcd (1 - (1 - eps / eps_c2)^n), n = 1.75 (EN 1992-1-1 table 3.1, fck 60 MPa).
  const double fcd = 40.0, n = 1.75, ec2 = 0.0023, ecu = 0.0029;
  paire ier{};
  sc2_loi_parabole_degre_n(1, 1010, n, fcd, ec2, ecu, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  // The curve is cut at 0, 0.2, 0.9 and 1 times the peak strain. There the cubics match the power
  // law to rounding, and in between they only come close, within 2 % of the strength.
  EXPECT_EQ(l.eps, (vd{-1.0, 0.0, 0.2 * ec2, 0.9 * ec2, ec2}));
  for (double r : {0.0, 0.2, 0.9, 1.0}) {
    const double e = r * ec2;
    EXPECT_NEAR(l.sigma(e), fcd * (1.0 - std::pow(1.0 - e / ec2, n)), 1e-10) << r;
  }
  // Between the knots the spline stays close to the curve.
  for (double r = 0.05; r < 1.0; r += 0.05)
    EXPECT_NEAR(l.sigma(r * ec2), fcd * (1.0 - std::pow(1.0 - r, n)), 0.02 * fcd) << r;
  // The slope is taken just below the peak, still on the spline, which has to join the plateau
  // without a kink.
  EXPECT_NEAR(l.pente(ec2 - 1e-7), 0.0, 1e-3 * fcd / ec2);  // flat at the peak
  EXPECT_EQ(l.sigma(0.0028), fcd);
  EXPECT_EQ(l.sigma(-0.001), 0.0);
  EXPECT_EQ(l.e_max, ecu);

  sc2_loi_parabole_degre_n_avec_bornes(2, 1010, n, fcd, ec2, ecu, true, 30.0, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue b = lire_loi(2, 1010);
  // The bound is checked by putting it back into the stored curve: whatever way it was found, the
  // stress there has to be the limit of 30.
  EXPECT_NEAR(b.sigma(b.e_max), 30.0, 2e-10);
  EXPECT_LT(b.e_max, ec2);
  // Both ends of the degree range are accepted, while 1.39 and 2.01 just outside are refused. The
  // limit state is made from the degree, 14 and 20, so that the two laws have different keys.
  for (double lim : {1.4, 2.0}) {
    sc2_loi_parabole_degre_n(3, static_cast<int>(lim * 10), lim, fcd, ec2, ecu, ier);
    EXPECT_EQ(ier, (paire{0, 0})) << lim;
  }
  for (double lim : {1.39, 2.01}) {
    sc2_loi_parabole_degre_n(4, 1010, lim, fcd, ec2, ecu, ier);
    EXPECT_EQ(ier, (paire{err_degre_loi, 0})) << lim;
  }
}

TEST_F(Lois, DegreNRefuseUneLimiteNonPositive) {
  paire ier{};
  for (double f_lim : {0.0, -5.0}) {
    // The refusals store nothing, so the same key serves for both cases and for the accepted law
    // that follows.
    sc2_loi_parabole_degre_n_avec_bornes(1, 1010, 2.0, 20.0, 0.002, 0.0035, true, f_lim, ier);
    EXPECT_EQ(ier, (paire{err_contrainte, 0})) << f_lim;
    EXPECT_FALSE(loi_existe(1, 1010));
  }
  sc2_loi_parabole_degre_n_avec_bornes(1, 1010, 2.0, 20.0, 0.002, 0.0035, false, -5.0, ier);
  EXPECT_EQ(ier, (paire{0, 0}));  // without a limit the value is not used
}

TEST_F(Lois, DegreNSignaleUneDeformationDePicIncorrecte) {
  paire ier{};
  ::testing::internal::CaptureStdout();
  sc2_loi_parabole_degre_n(1, 1010, 2.0, 20.0, 0.0, 0.0035, ier);
  // The platform's own output has to be flushed first, or the line could still be in its buffer
  // when the capture ends.
  plt_vider_tout();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), " erreur def loi\n");
  EXPECT_EQ(ier, (paire{err_def_loi, 0}));
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"SC2_LOI_Parabole_Degre_n"});
}

TEST_F(Lois, DegreNEurocode) {
  const double fcd = 40.0, n = 1.75, ec2 = 0.0023;
  paire ier{};
  sc2_loi_beton_degre_n_ec2(1, 1010, fcd, n, ec2, 0.0029, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  // This builder also matches the power law at half the peak strain, where the one above is only
  // close.
  for (double r : {0.0, 0.5, 0.9, 1.0}) EXPECT_NEAR(l.sigma(r * ec2), fcd * (1.0 - std::pow(1.0 - r, n)), 1e-10) << r;
  EXPECT_NEAR(l.pente(1e-8), n * fcd / ec2, 1e-3 * n * fcd / ec2);  // the exact initial tangent
  sc2_loi_beton_degre_n_ec2(2, 1010, -1.0, n, ec2, 0.0029, ier);
  EXPECT_EQ(ier, (paire{err_contrainte, 0}));
}

TEST_F(Lois, SarginEurocode) {
  // EN 1992-1-1 3.1.5: sigma / fcm = (k eta - eta^2) / (1 + (k - 2) eta); peak fcm at eps_c1.
  const double fcm = 38.0, ec1 = 0.0022, k = 2.1;
  // At eta = 1 the fraction is (k - 1) / (k - 1), so the curve passes through fcm at ec1 for any k
  // other than 1.
  const auto sargin = [&](double e) {
    const double eta = e / ec1;
    return fcm * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
  };
  paire ier{};
  sc2_loi_sargin_ec2_elu(1, 1010, fcm, ec1, 0.0035, k, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  EXPECT_NEAR(l.sigma(ec1), fcm, 1e-10);
  EXPECT_NEAR(l.pente(ec1), 0.0, 1e-2);
  // The last ratio, about 1.59, is the ultimate strain, so the end of the falling branch is
  // checked as well.
  for (double r : {0.0, 0.5, 1.0, 0.0035 / ec1}) EXPECT_NEAR(l.sigma(r * ec1), sargin(r * ec1), 1e-10) << r;
  EXPECT_EQ(l.e_max, 0.0035);
  // rho exactly 1.05 falls in the third case: knots 0, 0.5, 1, 1.025 and 1.05 eps_c1.
  sc2_loi_sargin_ec2_elu(2, 1010, fcm, 0.002, 0.0021, k, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue t = lire_loi(2, 1010);
  // The starts are -1, 0, 0.001, 0.002 and 0.00205. The ultimate strain 0.0021 closes the last
  // segment and is not stored as a start.
  EXPECT_NEAR(t.eps[3], 0.002, 1e-18);
  EXPECT_NEAR(t.eps[4], (0.0021 / 0.002 + 1.0) * 0.5 * 0.002, 1e-18);
  sc2_loi_sargin_ec2_elu(3, 1010, fcm, 0.002, 0.002, k, ier);  // first case: peak at the last knot
  EXPECT_NEAR(lire_loi(3, 1010).sigma(0.002), fcm, 1e-10);
  sc2_loi_sargin_ec2_elu(4, 1010, fcm, 0.002, 0.0035, 0.0, ier);
  EXPECT_EQ(ier, (paire{err_module, 0}));
}

TEST_F(Lois, SarginParCubiques) {
  // With kp = 0 the law is the Eurocode curve; interpolating cubics pass through its 13 points.
  const double fcd = 30.0, ec1 = 0.002, k = 1.8;
  paire ier{};
  sc2_loi_sargin_bael(1, 1010, fcd, ec1, 0.0035, k, 0.0, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  // Each cubic runs through four points, its ends included: 0, 0.2, 0.4 and 0.6 for the first.
  // Four cubics sharing their ends make the 13 points checked below.
  EXPECT_EQ(l.eps, (vd{-1.0, 0.0, 0.6 * ec1, 1.2 * ec1, 2.1 * ec1}));
  // The last points lie beyond the ultimate strain, which is only 1.75 times ec1: the curve is
  // defined there even though the bound excludes it.
  for (double eta : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.5, 1.8, 2.1, 2.6, 3.1, 3.6})
    EXPECT_NEAR(l.sigma(eta * ec1), fcd * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta), 1e-9) << eta;
  EXPECT_NEAR(l.sigma(ec1), fcd, 1e-9);  // its peak
  sc2_loi_sargin(2, 1010, fcd, ec1, 0.0035, -1.0, 0.0, ier);
  EXPECT_EQ(ier, (paire{err_module, 0}));
}

// ---- BAEL and BPEL laws

TEST_F(Lois, BetonBPELClasseI) {
  const double eb = 35000.0;
  struct cas {
    bool exploitation;
    std::optional<double> k;
    std::optional<int> age;
    std::array<double, 3> bas, haut;
  };
  // Bounds are written as stresses for the three limit states. In the first row -2.1 is 0.7 times
  // -3, and 20 and 24 are 0.5 and 0.6 times 40. With a concrete age of 3 the last factor becomes
  // 0.55, and in service k = 0.1 turns the lower bound into a compression of 4.
  const cas table[] = {
      {false, {}, {}, {-2.1, -2.1, -2.1}, {20, 24, 24}},
      {false, {}, 3, {-2.1, -2.1, -2.1}, {20, 22, 22}},
      {true, 0.1, {}, {4, 4, 4}, {16, 20, 20}},
  };
  int mat = 1;
  for (const cas& c : table) {
    paire ier{};
    sc2_loi_beton_bpel_els_i(mat, vi{1, 2, 3}, eb, 40.0, -3.0, c.exploitation, c.k, c.age, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    for (int e = 0; e < 3; ++e) {
      const loi_lue l = lire_loi(mat, e + 1);
      // The law keeps strains, so the modulus brings the bound back to a stress for the
      // comparison.
      EXPECT_NEAR(l.e_min * eb, c.bas[e], 1e-12) << mat << " " << e;
      EXPECT_NEAR(l.e_max * eb, c.haut[e], 1e-12) << mat << " " << e;
    }
    ++mat;
  }
  paire ier{};
  // Tensile strength is given as a negative value: 3 is refused, and 0 is accepted below.
  sc2_loi_beton_bpel_els_i(9, vi{1, 2, 3}, eb, 40.0, 3.0, true, {}, {}, ier);
  EXPECT_EQ(ier, (paire{err_contrainte, 0}));
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"SC2_LOI_Beton_BPEL_ELS_I"});
  sc2_loi_beton_bpel_els_i(9, vi{1, 2, 3}, eb, 40.0, 0.0, true, {}, {}, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
}

TEST_F(Lois, AutresLoisBAELEtBPEL) {
  paire ier{};
  const double eb = 30000.0;
  sc2_loi_beton_bael_els(1, vi{1, 2, 3}, eb, 25.0, ier);
  EXPECT_NEAR(lire_loi(1, 2).e_max * eb, 15.0, 1e-12);
  EXPECT_EQ(lire_loi(1, 2).sigma(-0.001), 0.0);
  // A zero stress limit for the steel is refused, although zero is allowed for the concrete's
  // tensile strength above.
  sc2_loi_passif_bael_els(2, vi{1, 2, 3}, eb, 15.0, 500.0, 0.0, -200.0, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{err_contrainte, 0}));
  sc2_loi_passif_bael_els(2, vi{1, 2, 3}, eb, 15.0, 500.0, -250.0, -200.0, false, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  // The steel's modulus is the ratio 15 times that of the concrete, so its strain bounds have to
  // be multiplied by both.
  EXPECT_NEAR(lire_loi(2, 1).e_min * 15.0 * eb, -500.0, 1e-9);
  EXPECT_NEAR(lire_loi(2, 3).e_min * 15.0 * eb, -200.0, 1e-9);
  EXPECT_EQ(lire_loi(2, 1).sigma(0.001), 0.0);  // no compression
  EXPECT_EQ(lire_loi(2, 1).trou, sc2_par_sans_trou);
  sc2_loi_beton_bpel_els_ii(3, vi{1, 2, 3}, eb, 40.0, -3.0, true, true, 0.1, {}, ier);
  EXPECT_NEAR(lire_loi(3, 1).e_min * eb, 4.0, 1e-12);
  EXPECT_NEAR(lire_loi(3, 3).e_min * eb, 1.0, 1e-12);
  sc2_loi_beton_bpel_els_iii(4, vi{1, 2, 3}, eb, 40.0, true, true, ier);
  // The first state bars tension with a lower bound of exactly 0, while the second has no lower
  // bound at all.
  EXPECT_EQ(lire_loi(4, 1).e_min, 0.0);
  EXPECT_EQ(lire_loi(4, 2).e_min, sc2_par_sans_limite);
  EXPECT_NEAR(lire_loi(4, 1).e_max * eb, 20.0, 1e-12);
  sc2_loi_passif_bpel_els_iii(5, vi{1, 2, 3}, eb, 15.0, 500.0, -300.0, std::nullopt, true, ier);
  EXPECT_NEAR(lire_loi(5, 1).e_min * 15.0 * eb, -175.0, 1e-9);
  EXPECT_NEAR(lire_loi(5, 3).e_min * 15.0 * eb, -300.0, 1e-9);
  sc2_loi_actif_bpel_els_iii(6, vi{1, 2, 3}, eb, 6.0, -100.0, -50.0, false, ier);
  // Here the first state is unlimited, and the stress limits begin with the second.
  EXPECT_EQ(lire_loi(6, 1).e_min, sc2_par_sans_limite);
  EXPECT_NEAR(lire_loi(6, 2).e_min * 6.0 * eb, -50.0, 1e-9);
  sc2_loi_actif_bpel_els_ii(7, vi{1, 2, 3}, eb, 6.0, ier);
  sc2_loi_passif_bpel_els_ii(8, vi{1, 2, 3}, eb, 15.0, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_NEAR(lire_loi(7, 1).sigma(0.001), 6.0 * eb * 0.001, 1e-9);
  EXPECT_EQ(lire_loi(8, 1).trou, sc2_par_sans_trou);
}

TEST_F(Lois, ToronsBPEL) {
  const double ep = 190000.0, fpu = 1860.0;
  paire ier{};
  sc2_loi_torons_bpel_elu(1, 1010, ep, fpu, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const loi_lue l = lire_loi(1, 1010);
  EXPECT_EQ(l.eps.size(), 4u);
  // This is the last knot, at a strain of about -0.0088. From it onwards, through zero and into
  // compression, the law is the straight line of slope ep.
  EXPECT_EQ(l.eps[3], -(0.9 * fpu / ep));                           // the point s = 0.90
  EXPECT_NEAR(l.sigma(l.eps[3] - 1e-12), l.sigma(l.eps[3]), 1e-6);  // continuous there
  EXPECT_NEAR(l.sigma(l.eps[3]), -0.9 * fpu, 1e-9);
  EXPECT_NEAR(l.sigma(0.001), ep * 0.001, 1e-9);
  const double d = 1.06 - 0.9;
  // Past 0.9 fpu the formula gives the strain from the stress: 100 times 0.16^5 is 0.010486, and
  // with 1.06 fpu / ep = 0.010377 the strain is about 0.02086. The point lies beyond the bound of
  // -0.01, where the curve still has to hold.
  EXPECT_NEAR(l.sigma(-(100.0 * d * d * d * d * d + 1.06 * fpu / ep)), -1.06 * fpu, 1e-8);
  EXPECT_EQ(l.e_min, -0.01);
  sc2_loi_torons_bpel_elu(2, 1010, 0.0, fpu, ier);
  EXPECT_EQ(ier, (paire{err_module, 0}));
}

TEST_F(Lois, EtatPermanentDUnCable) {
  paire ier{};
  // The permanent state is stored on a zone and not in a law, so the section, the point and the
  // zone have to exist first.
  sc2_creer_section(1, ier);
  sc2_creer_point(1, 1, 0.0, 0.0, ier);
  sc2_creer_zone(1, 5, sc2_par_semis, 2, vi{1}, ier);
  sc2_loi_etat_perm_bpel_iii(1, 5, true, 200000.0, 6.0, 0.5, 1000.0, 10.0, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  double r, ea, eb, epp, em, ez;
  sc2_lire_modif_lois_zone(1, 5, r, ea, eb, epp, em, ez, ier);
  EXPECT_EQ(r, 0.5);
  // With these numbers 1000 - 6 * 10 = 940, and over 200000 this gives 0.0047. The shift eb keeps
  // the full 1000 and is 0.005.
  EXPECT_EQ(ea, (1000.0 - 6.0 * 10.0) / 200000.0);
  EXPECT_EQ(epp, ea);
  EXPECT_EQ(eb, 1000.0 / 200000.0);
  EXPECT_EQ(em, 1000.0 / 200000.0);
  EXPECT_EQ(ez, -(6.0 * 10.0 / 200000.0));
  sc2_loi_etat_perm_bpel_elu(1, 5, false, 200000.0, 6.0, 1000.0, 10.0, ier);
  sc2_lire_modif_lois_zone(1, 5, r, ea, eb, epp, em, ez, ier);
  // This builder takes no reduction factor and stores 1. With the flag false, the shifts eb and ez
  // are zero as well.
  EXPECT_EQ(r, 1.0);
  EXPECT_EQ(eb, 0.0);
  EXPECT_EQ(ez, 0.0);
  sc2_err_effacer();
  sc2_loi_etat_perm_bpel_elu(1, 9, false, 200000.0, 6.0, 1000.0, 10.0, ier);
  EXPECT_EQ(ier, (paire{err_non_zone, 9}));
  // Only the outermost name is checked, so the calls underneath may change without breaking the
  // test.
  EXPECT_EQ(pile_noms().back(), "SC2_LOI_Etat_Perm_Bpel_ELU");
  sc2_loi_etat_perm_bpel_elu(1, 5, false, 0.0, 6.0, 1000.0, 10.0, ier);
  EXPECT_EQ(ier, (paire{err_module, 0}));
}

// ---- The shape of each builder's law

// The shape of a law judged on its starts and coefficients as stored, each exact.
bool decroissante_telle_que_stockee(const loi_lue& l) {
  std::vector<uef_ecrit> debuts;
  // Four zero coefficients are laid out for each segment, since a law may store fewer. The loop
  // below fills the rows present and counts on there being at most four.
  std::vector<std::array<uef_ecrit, 4>> coeffs(l.eps.size(),
                                               {uef_ecrit(0.0), uef_ecrit(0.0), uef_ecrit(0.0), uef_ecrit(0.0)});
  for (std::size_t i = 0; i < l.eps.size(); ++i) {
    debuts.emplace_back(l.eps[i]);
    for (int k = 0; k < l.c.lignes(); ++k)
      coeffs[i][static_cast<std::size_t>(k)] = uef_ecrit(l.c(k, static_cast<int>(i)));
  }
  return sc2_loi_decroissante(debuts, coeffs);
}

TEST_F(Lois, ChaqueConstructeurDonneLaFormeDeSaFormule) {
  // Each builder gives its law the shape of its formula; the law as built,
  // judged on its coefficients as stored, has that shape too: the rising
  // laws do not fall by more than the rounding of their coefficients, the
  // softening ones fall.
  struct cas {
    const char* nom;
    // Receives the material number, so that each law of the table has its own key under limit
    // state 1.
    std::function<void(int, paire&)> construire;
    // The shape that follows from the formula. A single falling part is enough for true, as in the
    // second polyline, which rises to 400 and then drops to 0.
    bool decroissante;
  };
  // Flat branches are the delicate entries: the steel with equal yield and ultimate stresses has a
  // slope that is zero only up to rounding, and it must not count as falling.
  const cas table[] = {
      {"polyligne montante",
       [](int m, paire& ier) {
         sc2_loi_multi_lin(m, 1, vd{-1, 0, 2}, vd{-3, 0, 4}, {}, {}, {}, ier);
       },
       false},
      {"polyligne a palier puis adoucissante",
       [](int m, paire& ier) {
         sc2_loi_multi_lin(m, 1, vd{0, 0.002, 0.006, 0.007}, vd{0, 400, 0, 0}, {}, {}, {}, ier);
       },
       true},
      {"acier a palier (EN 1992-1-1 3.2.7)",
       [](int m, paire& ier) { sc2_loi_passif_ec2_elu(m, 1, 200000.0, 434.78, 434.78, 0.05, true, ier); }, false},
      {"acier actif (EN 1992-1-1 3.3.6)",
       [](int m, paire& ier) { sc2_loi_actif_ec2_elu(m, 1, 195000.0, 1617.4, 0.02, ier); }, false},
      {"beton bilineaire", [](int m, paire& ier) { sc2_loi_beton_bilin(m, 1, 20.0, 0.00175, 0.0035, ier); }, false},
      {"parabole-rectangle", [](int m, paire& ier) { sc2_loi_beton_ec2_elu(m, 1, 20.0, 0.002, 0.0035, ier); }, false},
      {"parabole-rectangle non fissuree (la traction tombe a la fissuration)",
       [](int m, paire& ier) {
         sc2_loi_parabole_rectangle_nf_avec_bornes(m, 1, 20.0, 0.002, 0.0035, false, 0.0, 2.9, 33000.0, ier);
       },
       true},
      {"parabole de degre 1.4",
       [](int m, paire& ier) { sc2_loi_parabole_degre_n(m, 1, 1.4, 40.0, 0.0023, 0.0029, ier); }, false},
      {"parabole de degre 1.75",
       [](int m, paire& ier) { sc2_loi_parabole_degre_n(m, 1, 1.75, 40.0, 0.0023, 0.0029, ier); }, false},
      {"parabole de degre 2", [](int m, paire& ier) { sc2_loi_parabole_degre_n(m, 1, 2.0, 40.0, 0.0023, 0.0029, ier); },
       false},
      {"degre n Eurocode", [](int m, paire& ier) { sc2_loi_beton_degre_n_ec2(m, 1, 40.0, 1.4, 0.0023, 0.0029, ier); },
       false},
      {"Sargin Eurocode", [](int m, paire& ier) { sc2_loi_sargin_ec2_elu(m, 1, 38.0, 0.0022, 0.0035, 2.1, ier); },
       true},
      {"Sargin par cubiques", [](int m, paire& ier) { sc2_loi_sargin(m, 1, 30.0, 0.002, 0.0035, 1.8, 0.0, ier); },
       true},
      {"torons BPEL", [](int m, paire& ier) { sc2_loi_torons_bpel_elu(m, 1, 190000.0, 1860.0, ier); }, false},
  };
  int m = 0;
  for (const cas& c : table) {
    paire ier{};
    c.construire(++m, ier);
    ASSERT_EQ(ier, (paire{0, 0})) << c.nom;
    const loi_lue l = lire_loi(m, 1);
    // The shape is judged twice, once as recorded in the law when it was built and once from the
    // coefficients read back, so a loss of precision in storage would separate the two.
    EXPECT_EQ(l.decroissante, c.decroissante) << c.nom;
    EXPECT_EQ(decroissante_telle_que_stockee(l), c.decroissante) << c.nom;
  }
}

// The same negative limit gives a returned code in the tests above; here the run is expected to
// end with lines naming the builder and its error. There is no fixture, so the block empties the
// store itself.
TEST(LoisArret, UneLoiRefuseeArreteLeCalcul) {
  // An error left on the stack by an earlier call (here a tolerated one) is not the one named.
  ATTENDRE_ARRET_SC2(lignes_arret("SC2_LOI_Parabole_Degre_n_avec_bornes", "ERR_CONTRAINTE"), {
    sc2_quitter();
    paire ier{err_equilibre, 0};
    err_traiter("SC2_Solliciter_Section", ier);
    sc2_loi_parabole_degre_n_avec_bornes(1, 1010, 2.0, 20.0, 0.002, 0.0035, true, -1.0, ier);
  });
}

}  // namespace
