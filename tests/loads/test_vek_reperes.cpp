// Changes of axes of force triples, against the statics of point forces: a
// set of normal forces N_i at points p_i has the resultant (sum N_i,
// sum N_i z_i, -sum N_i y_i) about the origin of any frame, the points taken
// in that frame's coordinates (p' = R(-alpha) (p - o)).
#include <cmath>
#include <numbers>

#include "loads/vek_gestion_sollicitations.hpp"
#include "sollicitations_test.hpp"

namespace {

struct force_ponctuelle {
  double n, y, z;
};

// The resultant of the point forces (given in the geometric frame) about the
// origin of `repere`, in its axes.
std::array<double, 3> resultante(const std::vector<force_ponctuelle>& forces, const std::array<double, 3>& repere) {
  const double c = std::cos(repere[2]), s = std::sin(repere[2]);
  std::array<double, 3> r = {0, 0, 0};
  for (const auto& f : forces) {
    const double dy = f.y - repere[0], dz = f.z - repere[1];
    const double y = c * dy + s * dz;
    const double z = -s * dy + c * dz;
    r[0] += f.n;
    r[1] += f.n * z;
    r[2] -= f.n * y;
  }
  return r;
}

void attendre_proche(const std::array<double, 3>& a, const std::array<double, 3>& b, double tol) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], tol) << "composante " << k;
}

const std::vector<std::vector<force_ponctuelle>> jeux = {
    {{100, 0.5, 0.2}},
    {{1, 0, 0}, {-1, 0.3, -0.7}},
    {{2.5, -1.2, 0.4}, {-0.75, 0.9, 1.1}, {4, 0.05, -0.3}},
    {{-3, 2, 2}, {3, -2, -2}},  // a pure couple
};
const std::vector<std::array<double, 3>> reperes = {
    {0, 0, 0},
    {0.5, 0.2, 0},
    {0, 0, std::numbers::pi / 2},
    {-0.4, 1.3, 0.7},
    {2, -3, -2.5},
    {0.1, -0.2, std::numbers::pi},
};

// Both ways agree with the statics of the same forces seen from each frame.
TEST(ChangementsDeRepere, StatiqueDesForcesPonctuelles) {
  for (const auto& forces : jeux) {
    const std::array<double, 3> geometrique = resultante(forces, {0, 0, 0});
    for (const auto& r : reperes) {
      const std::array<double, 3> dans_repere = resultante(forces, r);
      attendre_proche(vek_efforts_ancien_repere(dans_repere, r), geometrique, 1e-12);
      attendre_proche(vek_efforts_nouveau_repere(geometrique, r), dans_repere, 1e-12);
      // Round trips.
      attendre_proche(vek_efforts_nouveau_repere(vek_efforts_ancien_repere(dans_repere, r), r), dans_repere, 1e-12);
      attendre_proche(vek_efforts_ancien_repere(vek_efforts_nouveau_repere(geometrique, r), r), geometrique, 1e-12);
    }
  }
}

TEST(ChangementsDeRepere, CasSimples) {
  // A shift adds N.z to My and -N.y to Mz.
  const auto a = vek_efforts_ancien_repere({100, 0, 0}, {0.5, 0.2, 0});
  EXPECT_EQ(a[0], 100);
  EXPECT_NEAR(a[1], 20, 1e-12);
  EXPECT_NEAR(a[2], -50, 1e-12);
  // A quarter turn at the origin: My in the frame is Mz in the geometric axes.
  const auto b = vek_efforts_ancien_repere({0, 1, 0}, {0, 0, std::numbers::pi / 2});
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[1], std::cos(std::numbers::pi / 2));
  EXPECT_EQ(b[2], 1);
  // Arguments are left unchanged; the geometric frame changes nothing.
  const std::array<double, 3> f = {1.5, -2.5, 3.25};
  EXPECT_EQ(vek_efforts_nouveau_repere(f, {0, 0, 0}), f);
  EXPECT_EQ(vek_efforts_ancien_repere(f, {0, 0, 0}), f);
}

}  // namespace
