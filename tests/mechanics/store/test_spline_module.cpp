/*
 * Builds interpolating cubic splines from knots, values and one slope condition per knot, then
 * compares them with results known in closed form. Each test owns its spline: spline_definir fills
 * it, and the query functions read values, derivatives or piece coefficients from it. Outcomes
 * come back through ier, which each call that takes it overwrites, so it has to be checked before
 * the next one. The last test rebuilds the same natural spline through matrices that depend on the
 * abscissae alone, and requires both routes to agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mechanics/store/spline_module.hpp"

namespace {

using vd = std::vector<double>;

// A cubic and its derivatives.
double f(double x) { return 2.0 - x + 0.5 * x * x + 0.25 * x * x * x; }
double fp(double x) { return -1.0 + x + 0.75 * x * x; }

TEST(Spline, CubiqueReproduiteAvecPentesImposees) {
  const vd x{0.0, 0.5, 1.5, 2.0, 3.0};
  vd y, yp;
  for (double xi : x) y.push_back(f(xi));
  // Imposing the true end slopes is what makes exact reproduction possible. Free ends would force
  // a zero second derivative there, while this cubic has 1 at x = 0 and 5.5 at x = 3.
  yp = {fp(0.0), spline_par_libre, spline_par_libre, spline_par_libre, fp(3.0)};
  spline_type s;
  int ier = -1;
  spline_definir(s, x, y, yp, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(spline_n_valeurs(s), 5);
  // The step 0.125 is exact in binary, so the samples land precisely on the knots and on the last
  // abscissa 3.0.
  for (double t = 0.0; t <= 3.0; t += 0.125) {
    double v = 0, p = 0, q = 0;
    spline_valeurs(s, t, v, p, q, ier);
    EXPECT_NEAR(v, f(t), 1e-12) << t;
    EXPECT_NEAR(p, fp(t), 1e-12) << t;
    EXPECT_NEAR(q, 1.0 + 1.5 * t, 1e-11) << t;
  }
  // In absolute powers every piece is the cubic itself.
  for (int k = 1; k <= 4; ++k) {
    vd c(4);
    spline_coefficients_abs(s, k, c, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(c[0], 2.0, 1e-11);
    EXPECT_NEAR(c[1], -1.0, 1e-11);
    EXPECT_NEAR(c[2], 0.5, 1e-11);
    EXPECT_NEAR(c[3], 0.25, 1e-11);
  }
}

TEST(Spline, BoutsLibresADeriveeSecondeNulle) {
  const vd x{0.0, 1.0, 2.5, 4.0};
  const vd y{0.0, 1.0, 0.5, 2.0};
  const vd yp(4, spline_par_libre);
  spline_type s;
  int ier = -1;
  spline_definir(s, x, y, yp, ier);
  ASSERT_EQ(ier, 0);
  double v = 0, p = 0, q = 0;
  spline_valeurs(s, 0.0, v, p, q, ier);
  EXPECT_NEAR(q, 0.0, 1e-14);
  spline_valeurs(s, 4.0, v, p, q, ier);
  EXPECT_NEAR(q, 0.0, 1e-14);
  EXPECT_NEAR(v, 2.0, 1e-14);
  // Continuity of the second derivative at the inner knots.
  for (int k = 1; k <= 2; ++k) {
    double va, pa, qa, vb, pb, qb;
    // The second derivative is linear on each piece, so moving 1e-9 to either side changes it far
    // less than the 1e-6 tolerance; a larger gap would be a real jump.
    spline_valeurs(s, x[k] - 1e-9, va, pa, qa, ier);
    spline_valeurs(s, x[k] + 1e-9, vb, pb, qb, ier);
    EXPECT_NEAR(qa, qb, 1e-6);
  }
  // Outside the knots: the values of the nearest end.
  double v2 = 0, p2 = 0, q2 = 0;
  spline_valeurs(s, 9.0, v2, p2, q2, ier);
  spline_valeurs(s, 4.0, v, p, q, ier);
  EXPECT_EQ(v2, v);
  EXPECT_EQ(p2, p);
  vd ty(4);
  spline_tab_y(s, ty, ier);
  EXPECT_EQ(ier, 0);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(ty[i], y[i], 1e-14);
  vd tx(4);
  spline_tab_x(s, tx, ier);
  EXPECT_EQ(tx, x);
}

TEST(Spline, DeuxNoeudsLibresDonnentLaDroite) {
  spline_type s;
  int ier = -1;
  spline_definir(s, vd{1.0, 3.0}, vd{2.0, 6.0}, vd{spline_par_libre, spline_par_libre}, ier);
  ASSERT_EQ(ier, 0);
  vd c(4);
  spline_coefficients(s, 1, c, ier);
  // Coefficients are in powers of the distance from the left knot: value 2 at x = 1, slope (6 - 2)
  // / (3 - 1) = 2. In absolute powers the constant term would be 0.
  EXPECT_EQ(c, (vd{2.0, 2.0, 0.0, 0.0}));
}

TEST(Spline, NoeudRepeteEtAlignement) {
  spline_type s;
  int ier = -1;
  // A repeated inner knot splits the definition into two independent segments.
  spline_definir(s, vd{0.0, 1.0, 1.0, 2.0}, vd{0.0, 1.0, 5.0, 5.0}, vd(4, spline_par_libre), ier);
  ASSERT_EQ(ier, 0);
  vd c(4);
  spline_coefficients(s, 1, c, ier);
  EXPECT_EQ(c, (vd{0.0, 1.0, 0.0, 0.0}));  // the line through (0, 0) and (1, 1)
  // The zero-length interval between the repeated knots still counts as piece 2, so the segment
  // from 1 to 2 is piece 3, constant at 5.
  spline_coefficients(s, 3, c, ier);
  EXPECT_EQ(c, (vd{5.0, 0.0, 0.0, 0.0}));
  spline_definir(s, vd{0.0, 0.0, 1.0}, vd{0.0, 1.0, 2.0}, vd(3, spline_par_libre), ier);
  EXPECT_EQ(ier, spline_err_monotonie);
  EXPECT_EQ(spline_n_valeurs(s), 0);  // not defined after a failure
  spline_definir(s, vd{0.0, 1.0, 0.5}, vd{0.0, 1.0, 2.0}, vd(3, spline_par_libre), ier);
  EXPECT_EQ(ier, spline_err_monotonie);
  // A repeated last knot would leave free slopes unsolved: refused.
  spline_definir(s, vd{0.0, 1.0, 2.0, 2.0}, vd{0.0, 1.0, 2.0, 3.0}, vd(4, spline_par_libre), ier);
  EXPECT_EQ(ier, spline_err_monotonie);

  // Knot 2 aligned after a free knot 1: piece 2 is the chord.
  spline_definir(s, vd{0.0, 1.0, 3.0}, vd{0.0, 2.0, 3.0}, vd{spline_par_libre, spline_par_libre, spline_par_aligne},
                 ier);
  ASSERT_EQ(ier, 0);
  spline_coefficients(s, 2, c, ier);
  // Value 2 at the left knot, then chord slope (3 - 2) / (3 - 1) = 0.5.
  EXPECT_EQ(c, (vd{2.0, 0.5, 0.0, 0.0}));
  double v = 0, p = 0, q = 0;
  spline_valeurs(s, 1.0, v, p, q, ier);
  EXPECT_DOUBLE_EQ(p, 0.5);
  // Alignment concerns the piece ending at the knot, and the first knot has none before it.
  spline_definir(s, vd{0.0, 1.0}, vd{0.0, 1.0}, vd{spline_par_aligne, spline_par_libre}, ier);
  EXPECT_EQ(ier, spline_err_alignement);
  // Two aligned knots in a row are refused; here the chords have slopes 1 and -1, which cannot
  // both hold at the shared knot.
  spline_definir(s, vd{0.0, 1.0, 2.0}, vd{0.0, 1.0, 0.0}, vd{spline_par_libre, spline_par_aligne, spline_par_aligne},
                 ier);
  EXPECT_EQ(ier, spline_err_alignement);
  spline_definir(s, vd{0.0, 1.0}, vd{0.0, 1.0, 2.0}, vd{0.0, 0.0}, ier);
  EXPECT_EQ(ier, spline_err_dimensions);
  spline_definir(s, vd{0.0}, vd{0.0}, vd{0.0}, ier);
  EXPECT_EQ(ier, spline_err_dimensions);
}

TEST(Spline, RequetesEtMessages) {
  spline_type s;
  int ier = 0;
  // The nonzero fill shows that a failing query clears its output instead of leaving old data.
  vd c(4, 9.0);
  spline_coefficients(s, 1, c, ier);
  EXPECT_EQ(ier, spline_err_non_init);
  EXPECT_EQ(c, vd(4, 0.0));
  double v = 0, p = 0, q = 0;
  spline_valeurs(s, 0.0, v, p, q, ier);
  EXPECT_EQ(ier, spline_err_non_init);
  spline_definir(s, vd{0.0, 1.0}, vd{0.0, 1.0}, vd{0.0, 0.0}, ier);
  // Two knots give a single piece numbered 1, so both 0 and 2 are out of range.
  spline_coefficients(s, 0, c, ier);
  EXPECT_EQ(ier, spline_err_intervalle);
  spline_coefficients(s, 2, c, ier);
  EXPECT_EQ(ier, spline_err_intervalle);
  vd c3(3);
  spline_coefficients(s, 1, c3, ier);
  EXPECT_EQ(ier, spline_err_dimensions);
  // Three slots for two knots are refused too: the size must match exactly, not merely suffice.
  vd tx(3);
  spline_tab_x(s, tx, ier);
  EXPECT_EQ(ier, spline_err_dimensions);
  spline_vider(s);
  EXPECT_EQ(spline_n_valeurs(s), 0);

  // The text has 32 characters, and 48 blanks bring it to the fixed width of 80. An unknown code
  // gives 80 blanks.
  EXPECT_EQ(spline_err_message(4110050), std::string("Systeme non inversible (SPLINE_)") + std::string(48, ' '));
  EXPECT_EQ(spline_err_message(0).substr(0, 32), "Aucune erreur detectee (SPLINE_)");
  EXPECT_EQ(spline_err_message(4110080).size(), 80u);
  EXPECT_EQ(spline_err_message(123), std::string(80, ' '));
}

TEST(Spline, OperateursDeLaSplineNaturelle) {
  const vd x{0.0, 1.0, 2.5, 4.0, 4.5};
  const vd y{0.0, 1.0, 0.5, 2.0, -1.0};
  const int n = 4;
  spline_type s;
  int ier = -1;
  spline_definir(s, x, y, vd(5, spline_par_libre), ier);
  ASSERT_EQ(ier, 0);
  sc2_matrice ys(n + 1, n + 1), yp(n + 1, n + 1);
  spline_matrice_ys(x, ys, ier);
  ASSERT_EQ(ier, 0);
  // Needs ys already filled, since the slopes are derived from the second-derivative matrix. Row i
  // of either matrix holds the weights of each y[j] at knot i.
  spline_matrice_yp(x, ys, yp);
  for (int i = 0; i <= n; ++i) {
    double v = 0, p = 0, q = 0;
    spline_valeurs(s, x[i], v, p, q, ier);
    double q_op = 0.0, p_op = 0.0;
    for (int j = 0; j <= n; ++j) {
      q_op += ys(i, j) * y[j];
      p_op += yp(i, j) * y[j];
    }
    EXPECT_NEAR(q_op, q, 1e-12) << i;
    EXPECT_NEAR(p_op, p, 1e-12) << i;
  }
  // The integral of the spline, piece by piece, against the weights.
  vd w(n + 1);
  spline_vecteur_surface(x, w, ier);
  ASSERT_EQ(ier, 0);
  double integrale = 0.0, somme = 0.0;
  for (int k = 1; k <= n; ++k) {
    vd c(4);
    spline_coefficients(s, k, c, ier);
    const double h = x[k] - x[k - 1];
    // Term-by-term integral of the piece over its length h, valid because the coefficients are
    // local to the left knot.
    integrale += c[0] * h + c[1] * h * h / 2 + c[2] * h * h * h / 3 + c[3] * h * h * h * h / 4;
  }
  for (int j = 0; j <= n; ++j) somme += w[j] * y[j];
  EXPECT_NEAR(somme, integrale, 1e-12);
  // Values at slave abscissae.
  const vd esclaves{0.0, 0.3, 2.5, 4.2, 4.5 + 1e-10};
  sc2_matrice mc(5, n + 1);
  spline_matrice_controle(x, esclaves, mc, ier);
  ASSERT_EQ(ier, 0);
  for (int i = 0; i < 5; ++i) {
    double v = 0, p = 0, q = 0, v_op = 0.0;
    spline_valeurs(s, esclaves[i], v, p, q, ier);
    for (int j = 0; j <= n; ++j) v_op += mc(i, j) * y[j];
    EXPECT_NEAR(v_op, v, 1e-12) << i;
  }
  spline_matrice_controle(x, vd{5.0}, mc, ier);
  EXPECT_EQ(ier, spline_err_dimensions);  // the matrix has 5 rows for 1 slave
  sc2_matrice m1(1, n + 1, 3.0);
  spline_matrice_controle(x, vd{5.0}, m1, ier);
  EXPECT_EQ(ier, spline_err_x_esclave);
  EXPECT_EQ(m1, sc2_matrice(1, n + 1, 0.0));
  sc2_matrice faux(3, 3, 1.0);
  spline_matrice_ys(x, faux, ier);
  EXPECT_EQ(ier, spline_err_dimensions);
  EXPECT_EQ(faux, sc2_matrice(3, 3, 0.0));
  // Three abscissae match the 3 by 3 matrix, so the size check passes and the repeated knot is
  // what fails. Unlike spline_definir, this function refuses a repeated knot.
  spline_matrice_ys(vd{0.0, 1.0, 1.0}, faux, ier);
  EXPECT_EQ(ier, spline_err_monotonie);
}

}  // namespace
