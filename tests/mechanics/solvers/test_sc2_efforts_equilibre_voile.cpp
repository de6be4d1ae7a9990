// The equilibrium of a wall in eccentric tension, through the store's public
// interface: the bars on its middle line yield, the concrete is cracked but
// for a sliver at an edge, and the stiffness is singular or nearly so at the
// planes the search meets. Each target is the force of a plane integrated by
// the tests' own slicing (indep), so that the section carries it: the search
// must find an equilibrium within the strain bounds that the independent
// integration confirms, at every size of the wall.
//
// The wall: 0.20 x 1.00 (y -0.1 to 0.1, z -0.5 to 0.5), C30 parabola-rectangle
// (fcd 20 MPa, 2 and 3.5 per mille, nothing in tension), two bars of 20 mm at
// (0, 0.4) and (0, -0.4), perfectly plastic at fyd = 500 / 1.15 in tension
// (nothing in compression), bound 5 %. The load frame at the centre.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "aide_solveurs.hpp"
#include "mechanics/store/sc2_lois.hpp"

namespace {

using namespace aide;
using vec3 = std::array<double, 3>;

constexpr int el = 1010;
constexpr double fcd = 20.0, ec2 = 0.002, ecu2 = 0.0035, es = 200000.0, fyd = 500.0 / 1.15, eud = 0.05;
const double as1 = std::numbers::pi * 0.01 * 0.01;

struct VoileTendu : bibliotheque_vide, ::testing::WithParamInterface<double> {
  // The wall t times larger (t = 1: as described).
  double t = 1.0;
  std::vector<point> contour, barres;
  const indep::loi beton = parabole_rectangle(fcd, ec2);
  const indep::loi acier{{-1.0, -fyd / es, 0.0}, {{-fyd}, {0.0, es}, {0.0}}};

  void SetUp() override {
    bibliotheque_vide::SetUp();
    t = GetParam();
    contour = rectangle(-0.1 * t, -0.5 * t, 0.1 * t, 0.5 * t);
    barres = {{0.0, 0.4 * t}, {0.0, -0.4 * t}};
    paire ier{};
    sc2_loi_parabole_rectangle(1, el, fcd, ec2, ecu2, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    sc2_loi_passif_ec2_elu(2, el, es, fyd, fyd, eud, false, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    constructeur c(1);
    c.zone(1, sc2_par_contour, 1, contour).zone(2, sc2_par_semis, 2, barres, true, 1).param(2, as1 * t * t, as1 * t * t);
  }
  // Forces of the plane (load frame at the centre), integrated independently.
  vec3 forces_indep(const vec3& d) const {
    vec3 fc{}, fs{};
    indep::mat6 m{};
    indep::polygone(contour, beton, d, fc, m);
    indep::semis(barres, as1 * t * t, acier, d, fs, m);
    return {fc[0] + fs[0], fc[1] + fs[1], fc[2] + fs[2]};
  }
  static double deformation(const vec3& d, const point& p) { return d[0] + d[1] * p[1] - d[2] * p[0]; }
  // The section balances f at a plane within the strain bounds that the
  // independent integration confirms (to twice the search's tolerance, the
  // moments weighed by the half extent 0.5 t).
  void verifier(const vec3& f) const {
    paire ier{-1, -1};
    std::vector<double> plan(3, 0.0);
    sc2_solliciter_section(true, 1, el, vd(f.begin(), f.end()), plan, ier);
    ASSERT_EQ(ier, (paire{0, 0})) << f[0] << " " << f[1] << " " << f[2];
    const vec3 d{plan[0], plan[1], plan[2]};
    const vec3 g = forces_indep(d);
    const double l = 0.5 * t;
    const double tolerance = 2e-5 * std::sqrt(f[0] * f[0] + (f[1] / l) * (f[1] / l) + (f[2] / l) * (f[2] / l));
    EXPECT_NEAR(g[0], f[0], tolerance) << f[2];
    EXPECT_NEAR(g[1], f[1], tolerance * l) << f[2];
    EXPECT_NEAR(g[2], f[2], tolerance * l) << f[2];
    for (const point& p : contour) EXPECT_LE(deformation(d, p), ecu2) << f[2];
    for (const point& p : barres) EXPECT_GE(deformation(d, p), -eud) << f[2];
  }
};

// The points of the report of the fault: N -0.1 MN with Mz 1E-5 and 1E-4
// MN.m (both were "Non Equilibre", while 0 and 1E-3 passed), and the
// capacity of that ray far beyond (the bars carry 2 As fyd = 0.273 MN).
TEST_P(VoileTendu, TractionExcentreeAutourDesBarres) {
  for (const double mz : {1e-5, 1e-4, 1e-3, -1e-4}) verifier({-0.1 * t * t, 0.0, mz * t * t * t});
}

// Planes with the bars yielded (strain e_s at y = 0, past fyd / Es =
// 2.174E-3) and the concrete compressed over the depth x from the edge
// y = -0.1: a sliver of 1 to 10 mm carries a small force at a large arm.
TEST_P(VoileTendu, BarresPlastifieesEtLamelleComprimee) {
  int cas = 0;
  for (const double e_s : {-2.3e-3, -5e-3, -20e-3})
    for (const double x : {0.001, 0.005, 0.01}) {
      // Edge strain -e_s x / (0.1 - x), above 0 and at most 2.2 per mille,
      // the strain e_s at the bars.
      const double rz = -e_s / (0.1 - x) / t;
      const vec3 plan{e_s, 0.0, rz};
      ASSERT_GT(deformation(plan, {-0.1 * t, 0.0}), 0.0);
      ASSERT_LE(deformation(plan, {-0.1 * t, 0.0}), ecu2);
      verifier(forces_indep(plan));
      ++cas;
    }
  EXPECT_EQ(cas, 9);
}

INSTANTIATE_TEST_SUITE_P(Tailles, VoileTendu, ::testing::Values(1.0, 0.001, 1000.0),
                         [](const ::testing::TestParamInfo<double>& i) {
                           return i.param == 1.0 ? std::string("x1") : i.param < 1.0 ? "x0_001" : "x1000";
                         });

}  // namespace
