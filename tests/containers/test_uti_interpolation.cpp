/*
 * Checks the interpolators that take points of a curve y(s), z(s) and write, for an abscissa s0,
 * the four values y, z, dy/ds, dz/ds. The expected values come mainly from polynomials that the
 * interpolators must reproduce exactly, beyond the given points as well as between them. Most
 * calls go through a console capture, since several members print progress text, and one
 * table-driven test also compares that text. The remaining tests cover imposed slopes and
 * coinciding abscissae.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "containers/uti_divers.hpp"
#include "uti_console.hpp"
#include "commun/textes_test.hpp"

namespace {

using A1 = std::array<double, 1>;
using A2 = std::array<double, 2>;
using A3 = std::array<double, 3>;
using A4 = std::array<double, 4>;

// A parabola for y and another for z, with their derivatives.
double py(double s) { return 1.0 + 2.0 * s - s * s; }
// Derived by hand, like dpz: a change to py or pz must be carried over, since these give both the
// imposed and the expected slopes.
double dpy(double s) { return 2.0 - 2.0 * s; }
double pz(double s) { return 0.5 * s * s - 3.0; }
double dpz(double s) { return s; }

// Equally spaced abscissae: every chord slope used as an estimate is then the
// exact slope of a parabola at the middle point, so each member reproduces it.
constexpr A4 abscisses = {2.0, 3.5, 5.0, 6.5};

template <std::size_t N>
std::array<double, N> points(double (*f)(double)) {
  // N may not exceed the four abscissae. For py and N = 2 the result is py(2) = 1 and py(3.5) =
  // -4.25.
  std::array<double, N> r{};
  for (std::size_t k = 0; k < N; ++k) r[k] = f(abscisses[k]);
  return r;
}

struct CasMembre {
  const char* nom;
  // The lambdas stored here refer to the test's local arrays, so a case must not outlive the test
  // body. The span lets the callee write straight into the caller's v0.
  std::function<void(double, std::span<double, 4>)> appel;
  std::string console;
};

TEST(UtiInterpolation, ChaqueMembreReproduitUneParabole) {
  const A4 y4 = points<4>(py), z4 = points<4>(pz);
  const A3 y3 = points<3>(py), z3 = points<3>(pz);
  const A2 y2 = points<2>(py), z2 = points<2>(pz);
  const A3 s3 = {abscisses[0], abscisses[1], abscisses[2]};
  const A2 s2 = {abscisses[0], abscisses[1]};
  // Slopes sit in the last two places, -2 and 2 at s = 2. The zeros before them differ from the
  // true point (1, -1), so a member that read them as a position would fail.
  const A4 ve = {0, 0, dpy(abscisses[0]), dpz(abscisses[0])};
  const CasMembre cas[] = {
      {"2pt_2tg",
       [&](double s0, std::span<double, 4> v0) { uti_interpolation_cub_arc_2pt_2tg(y4, z4, abscisses, s0, v0); },
       " Debut INTERPO_CUB_2PT_2TG\n"},
      {"3pt_1tg_extr",
       [&](double s0, std::span<double, 4> v0) { uti_interpolation_cub_arc_3pt_1tg_extr(y3, z3, s3, ve, s0, v0); },
       " Debut INTERPO_CUB_3PT_1TG_EXTR\n"},
      {"4pt", [&](double s0, std::span<double, 4> v0) { uti_interpolation_cub_arc_4pt(y4, z4, abscisses, s0, v0); },
       " Debut INTERPO_CUB_4PT\n Fin INTERPO_CUB_4PT\n"},
      {"3pt_1tg_e",
       [&](double s0, std::span<double, 4> v0) { uti_interpolation_cub_arc_3pt_1tg_e(y4, z4, abscisses, s0, v0); },
       " Debut INTERPO_CUBARC_3PT_1TG_E \n Fin INTERPO_CUBARC_3PT_1TG_E\n"},
      {"3pt_1tg_o",
       [&](double s0, std::span<double, 4> v0) { uti_interpolation_cub_arc_3pt_1tg_o(y4, z4, abscisses, s0, v0); },
       " Debut INTERPO_CUBARC_3PT_1TG_O \n Fin INTERPO_CUBARC_3PT_1TG_O\n"},
      {"par_2pt_1tg",
       [&](double s0, std::span<double, 4> v0) { uti_interpolation_par_arc_2pt_1tg(y2, z2, s2, ve, s0, v0); },
       " Debut INTERPO_PARAB_2PT_1TG\n"},
      {"par_3pt", [&](double s0, std::span<double, 4> v0) { uti_interpolation_par_arc_3pt(y3, z3, s3, s0, v0); }, ""},
  };
  for (const CasMembre& c : cas) {
    // For the member with two points, 4.25 is already beyond the last one at 3.5.
    for (double s0 : {2.0, 2.7, 4.25, 6.5, 8.0}) {  // between the points and beyond them
      A4 v0{};
      const std::string console = uti_test_console([&] { c.appel(s0, v0); });
      EXPECT_EQ(console, en_console(c.console)) << c.nom;
      EXPECT_NEAR(v0[0], py(s0), 1e-10) << c.nom << " " << s0;
      EXPECT_NEAR(v0[1], pz(s0), 1e-10) << c.nom << " " << s0;
      EXPECT_NEAR(v0[2], dpy(s0), 1e-10) << c.nom << " " << s0;
      EXPECT_NEAR(v0[3], dpz(s0), 1e-10) << c.nom << " " << s0;
    }
  }
}

TEST(UtiInterpolation, CubiqueParQuatrePoints) {
  // y = s - 2 s^3 / 3 + 1, z = s^3 at unevenly spaced abscissae.
  const A4 s = {0.0, 1.0, 2.0, 3.0};
  A4 y{}, z{};
  for (int k = 0; k < 4; ++k) {
    y[k] = s[k] - 2.0 * s[k] * s[k] * s[k] / 3.0 + 1.0;
    z[k] = s[k] * s[k] * s[k];
  }
  A4 v0{};
  uti_test_console([&] { uti_interpolation_cub_arc_4pt(y, z, s, 1.5, v0); });
  EXPECT_NEAR(v0[1], 3.375, 1e-12);
  EXPECT_NEAR(v0[3], 6.75, 1e-12);
  EXPECT_NEAR(v0[0], 1.5 - 2.25 + 1.0, 1e-12);
  EXPECT_NEAR(v0[2], 1.0 - 2.0 * 2.25, 1e-12);

  // With the exact end slope, three points and the slope give the same cubic.
  const A3 y3 = {y[0], y[1], y[3]}, z3 = {z[0], z[1], z[3]}, s3 = {0.0, 1.0, 3.0};
  // The dropped point at s = 2 is replaced by the slopes at s = 0, y' = 1 and z' = 0: still four
  // conditions, which fix one cubic.
  const A4 ve = {0, 0, 1.0, 0.0};
  uti_test_console([&] { uti_interpolation_cub_arc_3pt_1tg_extr(y3, z3, s3, ve, 1.5, v0); });
  EXPECT_NEAR(v0[1], 3.375, 1e-12);
  EXPECT_NEAR(v0[3], 6.75, 1e-12);
}

TEST(UtiInterpolation, ParaboleParTroisPointsCasDeReference) {
  A4 v0{};
  uti_interpolation_par_arc_3pt(A3{0, 1, 2}, A3{0, 1, 4}, A3{0, 1, 2}, 3.0, v0);
  EXPECT_NEAR(v0[0], 3.0, 1e-12);
  EXPECT_NEAR(v0[1], 9.0, 1e-12);
  EXPECT_NEAR(v0[2], 1.0, 1e-12);
  EXPECT_NEAR(v0[3], 6.0, 1e-12);
}

TEST(UtiInterpolation, ArcSurUneDroite) {
  // Four points of the line y = 2 - s, z = 3 s + 1: the line itself everywhere.
  const A4 s = {-1.0, 0.5, 1.0, 4.0};
  A4 y{}, z{};
  for (int k = 0; k < 4; ++k) {
    y[k] = 2.0 - s[k];
    z[k] = 3.0 * s[k] + 1.0;
  }
  for (double s0 : {-3.0, 0.5, 0.75, 10.0}) {
    A4 v0{};
    uti_test_console([&] { uti_interpolation_cub_arc_2pt_2tg(y, z, s, s0, v0); });
    EXPECT_NEAR(v0[0], 2.0 - s0, 1e-10);
    EXPECT_NEAR(v0[1], 3.0 * s0 + 1.0, 1e-10);
    EXPECT_NEAR(v0[2], -1.0, 1e-10);
    EXPECT_NEAR(v0[3], 3.0, 1e-10);
  }
}

TEST(UtiInterpolation, PenteDeDepartImposee) {
  A4 v0{};
  // The chord slopes are 0.5 and 2.5, so zero slopes at the start have to come from ve; its nines
  // are not the start point and must be ignored.
  const A4 ve = {9, 9, 0.0, 0.0};
  uti_test_console([&] { uti_interpolation_par_arc_2pt_1tg(A2{1, 2}, A2{0, 5}, A2{1, 3}, ve, 1.0, v0); });
  EXPECT_NEAR(v0[0], 1.0, 1e-12);
  EXPECT_NEAR(v0[2], 0.0, 1e-12);
  EXPECT_NEAR(v0[3], 0.0, 1e-12);
}

TEST(UtiInterpolation, DroiteEtConstante) {
  A4 v0{};
  // Abscissae 0.005 apart count as one point: the first point is returned with zero slopes, where
  // a true line would give 7 + 200 * 95 = 19007 for y.
  std::string console =
      uti_test_console([&] { uti_interpolation_lineaire(A2{7, 8}, A2{-1, 2}, A2{5, 5.005}, 100.0, v0); });
  EXPECT_EQ(console, " Interpolation lineaire\n");
  EXPECT_EQ(v0, (A4{7, -1, 0, 0}));
  uti_test_console([&] { uti_interpolation_lineaire(A2{1, 3}, A2{0, -4}, A2{0, 2}, 1.0, v0); });
  EXPECT_EQ(v0, (A4{2, -2, 1, -2}));
  v0 = {5, 5, 5, 5};
  console = uti_test_console([&] { uti_interpolation_constante(A1{4}, A1{-6}, v0); });
  EXPECT_EQ(console, "");
  EXPECT_EQ(v0, (A4{4, -6, 0, 0}));
}

TEST(UtiInterpolation, AbscissesEgalesNeDonnentPasDeValeur) {
  A4 v0{};
  // s0 = 0.5 lies between two distinct abscissae, yet the equal pair at 1 must spoil the four
  // results: NaN is how the failure shows, as the call takes no status argument.
  uti_interpolation_par_arc_3pt(A3{0, 1, 2}, A3{0, 1, 4}, A3{0, 1, 1}, 0.5, v0);
  for (double v : v0) EXPECT_TRUE(std::isnan(v));
  uti_test_console([&] { uti_interpolation_cub_arc_2pt_2tg(A4{0, 1, 2, 3}, A4{0, 1, 2, 3}, A4{0, 1, 1, 3}, 0.5, v0); });
  for (double v : v0) EXPECT_TRUE(std::isnan(v));
}

}  // namespace
