// Roundings of the sizing's note lines, the smallest bar diameter and the
// choice of bar of an automatic zone.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "section/vek_classe_selection_acier.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

namespace {

struct cas_aire {
  double c, p_matiere;
  int nb_points;
  int cm2;   // area shown
  int d_mm;  // smallest diameter shown
};

TEST(Arrondis, AiresEtDiametres) {
  const cas_aire cas[] = {
      {1.0, 3.2e-8, 1, 1, 1},     // 3.2e-4 cm2 rounded up; sqrt(3.2e-8/(pi/4)) = 0.20 mm
      {1.0, 1.4e-15, 3, 1, 1},    // a need of a section a million times smaller is still one
      {1.0, 2e-7, 1, 1, 1},       // 0.002 cm2 rounded up; sqrt(2e-7/(pi/4)) = 0.505 mm
      {0.6, 2e-4, 4, 5, 13},      // 4.8 cm2; sqrt(0.6 x 2e-4/(pi/4)) = 12.36 mm
      {0.0, 2e-4, 4, 0, 0},       // a fill of 0
      {1.0, 3.14159e-4, 3, 10, 20},  // 9.42 cm2 of three 20 mm bars
  };
  for (const cas_aire& x : cas) {
    SCOPED_TRACE(x.p_matiere);
    EXPECT_EQ(vek_aire_cm2(vek_aire_acier_zone(x.c, x.p_matiere, x.nb_points)), x.cm2);
    EXPECT_EQ(vek_diametre_minimal_mm(x.c, x.p_matiere, x.nb_points), x.d_mm);
  }
  // The area itself: c x p x n, however small.
  EXPECT_DOUBLE_EQ(vek_aire_acier_zone(0.6, 2e-4, 4), 4.8e-4);
  EXPECT_DOUBLE_EQ(vek_aire_acier_zone(1.0, 5e-8, 2), 1e-7);
  EXPECT_DOUBLE_EQ(vek_aire_acier_zone(0.5, 1e-14, 3), 1.5e-14);
}

TEST(Arrondis, ArrondiSuperieur) {
  EXPECT_EQ(vek_arrondi_superieur(4.0), 4);  // a whole number stays
  EXPECT_EQ(vek_arrondi_superieur(4.000001), 5);
  EXPECT_EQ(vek_arrondi_superieur(0.0), 0);
  EXPECT_EQ(vek_arrondi_superieur(-0.5), 0);
  // Nothing to show: the unset integer ("Non renseigne").
  EXPECT_EQ(vek_arrondi_superieur(1e300), 2147483647);
  EXPECT_EQ(vek_arrondi_superieur(std::nan("")), 2147483647);
}

// A zone of 4 points whose bars may be 10 mm, then 12 mm.
TEST(Arrondis, ChoixDeBarre) {
  uef_vector selections;
  selections.creer("selections", vek_selection_acier{});
  vek_ajouter_selection(selections, "P_10");
  vek_ajouter_selection(selections, "P_12");
  const double a10 = std::numbers::pi * 0.01 * 0.01 / 4;
  const double a12 = std::numbers::pi * 0.012 * 0.012 / 4;
  EXPECT_NEAR(vek_cp_selection_acier(selections.lire(1)).m_aire_acier, a10, 1e-15);

  // 3.1 cm2 on 4 points: 0.775 cm2 per point, below one 10 mm bar (0.785 cm2).
  EXPECT_EQ(vek_rang_selection_acier(selections, 3.1e-4 / 4, 1), 1);
  // Just above one 10 mm bar: the 12 mm one.
  EXPECT_EQ(vek_rang_selection_acier(selections, a10 * 1.0001, 1), 2);
  // 5 cm2: 1.25 cm2 per point, more than a 12 mm bar (1.131 cm2): none.
  EXPECT_EQ(vek_rang_selection_acier(selections, 5e-4 / 4, 1), 0);
  // With 2 layers of the 12 mm bar: 5 / 2 / 1.131 = 2.2, so 3 bars per layer.
  EXPECT_EQ(vek_nb_points_necessaires_par_lit(5e-4, 2, a12), 3);
  EXPECT_EQ(vek_nb_points_necessaires_par_lit(4 * a12, 2, a12), 2);
}

// The same zone with its bars in groups of 2 ("GROU 2"): a position is two
// bars, 2 pi d2 / 4.
TEST(Arrondis, ChoixDeBarreEnGroupes) {
  uef_vector selections;
  selections.creer("selections", vek_selection_acier{});
  vek_ajouter_selection(selections, "P_10");
  vek_ajouter_selection(selections, "P_12");
  const double g10 = 2 * std::numbers::pi * 0.01 * 0.01 / 4;   // 1.571 cm2
  const double g12 = 2 * std::numbers::pi * 0.012 * 0.012 / 4;  // 2.262 cm2
  const vek_selection_acier p10 = vek_cp_selection_acier(selections.lire(1));
  const vek_selection_acier p12 = vek_cp_selection_acier(selections.lire(2));
  EXPECT_NEAR(vek_aire_position_barres(2, p10), g10, 1e-15);
  EXPECT_NEAR(vek_aire_position_barres(2, p12), g12, 1e-15);
  EXPECT_NEAR(vek_aire_position_barres(1, p12), g12 / 2, 1e-15);
  // 4.5 cm2 on 4 positions: 1.125 cm2 each, more than one 10 mm bar (0.785)
  // and less than one 12 mm bar (1.131), but two 10 mm bars (1.571) hold it.
  EXPECT_EQ(vek_rang_selection_acier(selections, 4.5e-4 / 4, 1), 2);
  EXPECT_EQ(vek_rang_selection_acier(selections, 4.5e-4 / 4, 2), 1);
  // Just above a pair of 10 mm bars: a pair of 12 mm bars; above that, none.
  EXPECT_EQ(vek_rang_selection_acier(selections, g10 * 1.0001, 2), 2);
  EXPECT_EQ(vek_rang_selection_acier(selections, g12 * 1.0001, 2), 0);
  // 10 cm2 in 1 layer of pairs of 12 mm bars: 10 / 2.262 = 4.42, so 5 positions.
  EXPECT_EQ(vek_nb_points_necessaires_par_lit(10e-4, 1, g12), 5);
}

}  // namespace
