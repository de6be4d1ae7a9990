#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aide_store.hpp"
#include "mechanics/store/sc2_approx_loi.hpp"
#include "mechanics/store/sc2_gbd_loi_lst.hpp"
#include "mechanics/store/sc2_lois.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "platform/unites.hpp"

namespace {

using vd = std::vector<double>;

const gbd_loi& loi_du_magasin(int mat, int el) {
  gbd_loi* loi = nullptr;
  paire ier{};
  gbd_loi_lst_chercher(mat, el, &loi, ier);
  EXPECT_NE(loi, nullptr);
  return *loi;
}

gbd_loi loi(const vd& eps, const std::vector<vd>& colonnes, double e_min, double e_max) {
  sc2_matrice c(static_cast<int>(colonnes[0].size()), static_cast<int>(colonnes.size()));
  for (std::size_t i = 0; i < colonnes.size(); ++i)
    for (std::size_t k = 0; k < colonnes[i].size(); ++k) c(static_cast<int>(k), static_cast<int>(i)) = colonnes[i][k];
  gbd_loi l;
  paire ier{};
  gbd_loi_creer(4, 1010, eps, c, l, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  gbd_loi_fixer_bornes(l, e_min, e_max, ier);
  return l;
}

struct Approximation : ::testing::Test {
  void SetUp() override {
    sc2_quitter();
    sc2_err_effacer();
  }
  void TearDown() override { sc2_quitter(); }
};

TEST_F(Approximation, LoiMultiLineaireCopiee) {
  paire ier{};
  sc2_loi_passif_palier(3, 1010, 200000.0, 434.78, std::nullopt, std::nullopt, std::nullopt, ier);
  const gbd_loi& source = loi_du_magasin(3, 1010);
  gbd_loi resultat;
  creation_loi_approximation_aff_par_mor(source, resultat, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(resultat.num_materiau, 3);
  EXPECT_EQ(resultat.num_etat_lim, -1);
  EXPECT_EQ(resultat.epsilons, source.epsilons);
  EXPECT_EQ(resultat.coeffs, source.coeffs);
  EXPECT_EQ(resultat.type_trou, sc2_par_encombrement);
  EXPECT_EQ(resultat.epsilon_min, sc2_par_sans_limite);
  // A law of constants gets a zero slope row.
  creation_loi_approximation_aff_par_mor(loi(vd{0.0, 1.0}, {{3.0}, {4.0}}, sc2_par_sans_limite, sc2_par_sans_limite),
                                         resultat, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(resultat.coeffs.lignes(), 2);
  EXPECT_EQ(resultat.coeffs(0, 1), 4.0);
  EXPECT_EQ(resultat.coeffs(1, 1), 0.0);
}

TEST_F(Approximation, ParaboleRectangleCoupeeEnCordes) {
  paire ier{};
  sc2_loi_parabole_rectangle(1, 1010, 20.0, 0.002, 0.0035, ier);
  const gbd_loi& source = loi_du_magasin(1, 1010);
  gbd_loi r;
  creation_loi_approximation_aff_par_mor(source, r, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const int k = gbd_loi_nbre_interv(r);
  ASSERT_GE(k, 4);
  EXPECT_LE(k, nb_max_intervalles_approximation);
  EXPECT_EQ(gbd_loi_degre(r), 1);
  // The zero interval and the plateau are copied.
  EXPECT_EQ(r.epsilons[0], -1.0);
  EXPECT_EQ(r.coeffs(0, 0), 0.0);
  EXPECT_EQ(r.coeffs(1, 0), 0.0);
  EXPECT_EQ(r.epsilons[k - 1], 0.002);
  EXPECT_EQ(r.coeffs(0, k - 1), 20.0);
  EXPECT_EQ(r.coeffs(1, k - 1), 0.0);
  // Each chord joins two points of the parabola and leaves an area of at most 1e-5 against it
  // (for sigma = b x + c x^2 the area between the curve and a chord of length h is -c h^3 / 6).
  const auto parabole = [](double x) { return 20000.0 * x - 5.0e6 * x * x; };
  EXPECT_EQ(r.epsilons[1], 0.0);
  for (int i = 1; i < k - 1; ++i) {
    const double a = r.epsilons[i];
    const double b = r.epsilons[i + 1];
    ASSERT_LT(a, b);
    EXPECT_NEAR(r.coeffs(0, i) + r.coeffs(1, i) * a, parabole(a), 1e-9);
    EXPECT_NEAR(r.coeffs(0, i) + r.coeffs(1, i) * b, parabole(b), 1e-9);
    EXPECT_LE(5.0e6 * (b - a) * (b - a) * (b - a) / 6.0, precision_approximation * (1 + 1e-9));
  }
}

TEST_F(Approximation, BornesOuvertesEtIntervallesCourbes) {
  paire ier{};
  gbd_loi r;
  // Degree 2 without bounds: a plateau at the end passes, a curved end does not.
  creation_loi_approximation_aff_par_mor(loi(vd{-1.0, 0.0, 0.002}, {{0, 0, 0}, {0, 20000.0, -5.0e6}, {20.0, 0, 0}},
                                             sc2_par_sans_limite, sc2_par_sans_limite),
                                         r, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(r.epsilons[0], -1.0);  // one unit below the second start
  sc2_err_effacer();
  creation_loi_approximation_aff_par_mor(
      loi(vd{-1.0, 0.0}, {{0, 0, 0}, {0, 1.0, -1.0}}, sc2_par_sans_limite, sc2_par_sans_limite), r, ier);
  EXPECT_EQ(ier, (paire{err_non_aff_bornes, 2}));
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"Creation_Loi_Approximation_Aff_"});  // cut to 31
  EXPECT_EQ(gbd_loi_degre(r), -1);                                                      // an empty law after a failure
  creation_loi_approximation_aff_par_mor(
      loi(vd{-1.0, 0.0}, {{0, 1.0, 1.0}, {0, 0, 0}}, sc2_par_sans_limite, sc2_par_sans_limite), r, ier);
  EXPECT_EQ(ier, (paire{err_non_aff_bornes, 1}));
  // With a lower bound the curved first interval is cut from its own start.
  creation_loi_approximation_aff_par_mor(
      loi(vd{-0.001, 0.0}, {{0, 1.0, 100.0}, {0, 0, 0}}, -0.001, sc2_par_sans_limite), r, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(r.epsilons[0], -0.001);
  // A curved interval narrower than the tolerance adds no piece.
  creation_loi_approximation_aff_par_mor(
      loi(vd{-1.0, 0.0, 5.0e-6, 1.0}, {{0, 0, 0}, {0, 0, 1.0e6}, {25.0e-6, 0, 0}, {25.0e-6, 0, 0}}, sc2_par_sans_limite,
          sc2_par_sans_limite),
      r, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(r.epsilons, (vd{-1.0, 5.0e-6, 1.0}));
}

TEST_F(Approximation, LaFormeDeLaLoiApprocheeEstGardee) {
  // The chords of a law have its shape as its values as written gave it,
  // within its bounds and beyond them, not the shape of the chords' own
  // numbers: an elastic-perfectly plastic steel read in single precision
  // (0.002 read 0.0020000000949949026: 400.000019 at the yield strain, then
  // 400) does not fall, though its chords drop by 1.9E-5 MPa; a law a
  // caller says falls (past its bound, or within) falls, though its chords
  // rise. Affine laws are copied, curved ones cut into chords.
  const double e = static_cast<double>(0.002f);
  const std::vector<vd> acier{{-400.0}, {0.0, 200000.0}, {400.0}};
  const std::vector<vd> parabole{{0, 0, 0}, {0, 20000.0, -5.0e6}, {20.0, 0, 0}};
  struct cas {
    const char* nom;
    gbd_loi source;
    bool decroissante, hors_bornes;
  };
  const cas table[] = {
      {"acier lu, plat comme ecrit", loi(vd{-1.0, -e, e}, acier, sc2_par_sans_limite, sc2_par_sans_limite), false,
       false},
      {"acier, chute au-dela de ses bornes", loi(vd{-1.0, -0.002, 0.002}, acier, -0.05, 0.05), false, true},
      {"acier dit decroissant", loi(vd{-1.0, -0.002, 0.002}, acier, -0.05, 0.05), true, false},
      {"parabole-rectangle", loi(vd{-1.0, 0.0, 0.002}, parabole, sc2_par_sans_limite, 0.0035), false, false},
      {"parabole-rectangle, chute au-dela de ses bornes",
       loi(vd{-1.0, 0.0, 0.002}, parabole, sc2_par_sans_limite, 0.0035), false, true},
      {"parabole-rectangle dite decroissante", loi(vd{-1.0, 0.0, 0.002}, parabole, sc2_par_sans_limite, 0.0035), true,
       false},
  };
  for (const cas& c : table) {
    gbd_loi source = c.source;
    source.decroissante = c.decroissante;
    source.decroissante_hors_bornes = c.hors_bornes;
    paire ier{};
    gbd_loi r;
    creation_loi_approximation_aff_par_mor(source, r, ier);
    ASSERT_EQ(ier, (paire{0, 0})) << c.nom;
    EXPECT_EQ(r.decroissante, c.decroissante) << c.nom;
    EXPECT_EQ(r.decroissante_hors_bornes, c.hors_bornes) << c.nom;
  }
}

TEST_F(Approximation, TropDeMorceaux) {
  // 1e6 x^2 over [0, 10] would need some 25000 chords.
  paire ier{};
  gbd_loi r;
  ::testing::internal::CaptureStdout();
  creation_loi_approximation_aff_par_mor(loi(vd{-1.0, 0.0}, {{0, 0, 0}, {0, 0, 1.0e6}}, sc2_par_sans_limite, 10.0), r,
                                         ier);
  plt_vider_tout();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), " erreur approx 2\n");
  EXPECT_EQ(ier, (paire{err_calc_approx, 0}));
  EXPECT_EQ(pile_noms(),
            (std::vector<std::string>{"Approximation_Aff_Par_Mor_Inter", "Creation_Loi_Approximation_Aff_"}));
  EXPECT_EQ(gbd_loi_nbre_interv(r), 0);
}

TEST_F(Approximation, LoiSansTableauxRefusee) {
  paire ier{};
  gbd_loi r;
  creation_loi_approximation_aff_par_mor(gbd_loi_vide(2, 1010), r, ier);
  EXPECT_EQ(ier, (paire{err_loi_approx, 0}));
}

}  // namespace
