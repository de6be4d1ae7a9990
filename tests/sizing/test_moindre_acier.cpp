// The tests' own least-steel model (moindre_acier.hpp) against closed forms
// of EN 1992-1-1: the parabola-rectangle block of a rectangle, a singly
// reinforced rectangle with its bars yielding (the concrete at εcu2) or at
// their strain limit (the bars at εud), the doubly reinforced beam with both
// layers yielding; and against itself turned and moved, which must not change
// its least.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "moindre_acier.hpp"

namespace {

// C30 and B500 class A at the ultimate limit state, the strains and γs in
// single precision as the program holds them (EN 1992-1-1 Table 3.1, 2.4.2.4,
// Annex C): εc2 = 2 ‰, εcu2 = 3.5 ‰, εuk = 2.5 %, fyd = 500 / 1.15.
constexpr double fcd = 20.0, es = 200000.0;
constexpr double ec2 = double(0.002f), ecu2 = double(0.0035f), eud = double(0.025f);
constexpr double fyd = 500.0 / double(1.15f);

// Mean stress over fcd of the parabola-rectangle from 0 to a top strain ec,
// EN 1992-1-1 (3.17) integrated by hand: ξ − ξ²/3 with ξ = ec / εc2 on the
// parabola, 1 − εc2 / (3 ec) past it.
double alpha_r(double ec) {
  const double xi = ec / ec2;
  return ec <= ec2 ? xi - xi * xi / 3.0 : 1.0 - ec2 / (3.0 * ec);
}

// Depth of the resultant of that block from its top fibre over its depth x:
// 1 − ∫σ ε dε / (ec ∫σ dε), ∫σ ε dε / fcd = 2 ec³/(3 εc2) − ec⁴/(4 εc2²) on the
// parabola, 5 εc2²/12 + (ec² − εc2²)/2 past it.
double beta(double ec) {
  const double m1 = ec <= ec2 ? 2.0 * ec * ec * ec / (3.0 * ec2) - ec * ec * ec * ec / (4.0 * ec2 * ec2)
                              : 5.0 * ec2 * ec2 / 12.0 + (ec * ec - ec2 * ec2) / 2.0;
  return 1.0 - m1 / (ec * ec * alpha_r(ec));
}

std::vector<point_yz> rectangle(double b, double h) { return {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}}; }

double aire_barre(double diametre_mm) { return std::numbers::pi * diametre_mm * diametre_mm / 4e6; }

// A rectangle b x h of C30 with one layer of four bars at depth d from its top.
section_ba une_nappe(double b, double h, double d, bool comprime) {
  section_ba s{rectangle(b, h), beton_elu_ec(30), {}};
  const double z = h / 2 - d;
  s.zones.push_back({{{-0.15, z}, {-0.05, z}, {0.05, z}, {0.15, z}}, aire_barre(20), acier_elu_classe_a(500, comprime)});
  return s;
}

// The steel of a layer at depth d carrying M alone (N = 0) with the concrete
// at εcu2: αR b fcd x (d − β x) = M for x, the bars' strain εcu2 (d − x)/x.
double acier_pivot_beton(double b, double d, double m, double* eps_acier) {
  const double k = alpha_r(ecu2) * b * fcd, bt = beta(ecu2);
  const double x = (d - std::sqrt(d * d - 4.0 * bt * m / k)) / (2.0 * bt);
  *eps_acier = ecu2 * (d - x) / x;
  return k * x / fyd;
}

// The same with the bars at εud and the concrete below εcu2: the top strain
// ec found by bisection on M(ec) = αR b fcd x (d − β x), x = d ec / (ec + εud).
double acier_pivot_acier(double b, double d, double m, double* eps_beton) {
  double bas = 1e-6, haut = ecu2;
  const auto moment = [&](double ec) {
    const double x = d * ec / (ec + eud);
    return alpha_r(ec) * b * fcd * x * (d - beta(ec) * x);
  };
  for (int i = 0; i < 200; ++i) {
    const double ec = 0.5 * (bas + haut);
    (moment(ec) < m ? bas : haut) = ec;
  }
  *eps_beton = haut;
  const double x = d * haut / (haut + eud);
  return alpha_r(haut) * b * fcd * x / fyd;
}

TEST(MoindreAcier, LoisDesMateriaux) {
  const beton_elu b = beton_elu_ec(30);
  EXPECT_DOUBLE_EQ(b.fcd, 20.0);
  EXPECT_DOUBLE_EQ(contrainte_beton(b, -1e-3), 0.0);
  EXPECT_NEAR(contrainte_beton(b, 0.001), 15.0, 1e-6);  // 20 (1 − 0.5²)
  EXPECT_DOUBLE_EQ(contrainte_beton(b, 0.003), 20.0);
  const acier_elu a = acier_elu_classe_a(500, true), t = acier_elu_classe_a(500, false);
  EXPECT_DOUBLE_EQ(a.fyd, fyd);
  EXPECT_DOUBLE_EQ(contrainte_acier(a, 0.001), 200.0);
  EXPECT_DOUBLE_EQ(contrainte_acier(a, 0.01), a.fyd);
  EXPECT_DOUBLE_EQ(contrainte_acier(t, 0.01), 0.0);
  EXPECT_DOUBLE_EQ(contrainte_acier(t, -0.01), -t.fyd);
}

// The concrete of a rectangle 0.3 x 0.5 without bars under planes with the top
// fibre at εcu2 and at 1 per mil, the neutral axis at x below it, and under
// the uniform strain εc2: N and My from the block's closed form.
TEST(MoindreAcier, BlocDuRectangle) {
  const section_ba s{rectangle(0.3, 0.5), beton_elu_ec(30), {}};
  for (const double ec : {ecu2, 0.001}) {
    for (const double x : {0.12, 0.31}) {
      SCOPED_TRACE(testing::Message() << "ec " << ec << " x " << x);
      const double ry = ec / x;  // ε = ex + ry z, ec at z = 0.25 and 0 at 0.25 − x
      const efforts_3 e = efforts_section(s, {}, {ec - ry * 0.25, ry, 0.0});
      const double n = alpha_r(ec) * 0.3 * fcd * x;
      EXPECT_NEAR(e[0], n, 1e-12 * n);
      EXPECT_NEAR(e[1], n * (0.25 - beta(ec) * x), 1e-12 * n);
      EXPECT_NEAR(e[2], 0.0, 1e-14);
    }
  }
  const efforts_3 u = efforts_section(s, {}, {ec2, 0.0, 0.0});
  EXPECT_NEAR(u[0], 0.15 * fcd, 1e-12);
}

// A plane across the diagonal of a square integrates as a fine grid of fibres
// does (midpoint rule, 600 x 600: a relative error below 1e-5); the same plane
// and square turned together by 30° give the same forces turned.
TEST(MoindreAcier, PlanBiaxial) {
  const section_ba s{{{0.1, -0.2}, {0.5, -0.2}, {0.5, 0.2}, {0.1, 0.2}}, beton_elu_ec(30), {}};
  const plan_deformation p{0.0005, 0.008, -0.006};
  const efforts_3 e = efforts_section(s, {}, p);
  const int n = 600;
  const double h = 0.4 / n;
  efforts_3 f{};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double y = 0.1 + (i + 0.5) * h, z = -0.2 + (j + 0.5) * h;
      const double sig = contrainte_beton(s.beton, p.ex + p.ry * z - p.rz * y) * h * h;
      f[0] += sig;
      f[1] += sig * z;
      f[2] -= sig * y;
    }
  ASSERT_GT(e[0], 0.5);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(e[k], f[k], 1e-5 * e[0]) << k;
  // Turned by a: points (y, z) → (y c − z s, y s + z c); the plane's gradient
  // (−rz, ry) turns alike, and the moments (My, −Mz) = ∫σ (z, y) turn as the points.
  const double a = std::numbers::pi / 6, c = std::cos(a), sn = std::sin(a);
  section_ba t = s;
  for (point_yz& q : t.contour) q = {q[0] * c - q[1] * sn, q[0] * sn + q[1] * c};
  const double gy = -p.rz * c - p.ry * sn, gz = -p.rz * sn + p.ry * c;
  const efforts_3 et = efforts_section(t, {}, {p.ex, gz, -gy});
  EXPECT_NEAR(et[0], e[0], 1e-12 * e[0]);
  const double sy = -e[2], sz = e[1];  // ∫σ y, ∫σ z
  EXPECT_NEAR(-et[2], sy * c - sz * sn, 1e-12 * e[0]);
  EXPECT_NEAR(et[1], sy * sn + sz * c, 1e-12 * e[0]);
}

// One layer in pure bending: the least is the layer's own closed form, with
// the concrete at εcu2 (M = 0.59375 MN.m, the bars yielding) or with the bars
// at their limit 25 per mil (M = 0.25 MN.m), bars that carry compression or not.
TEST(MoindreAcier, UneNappeEnFlexionSimple) {
  const double b = 0.4, h = 0.8, d = 0.75;
  for (const bool comprime : {false, true}) {
    double eps = 0;
    const double as_b = acier_pivot_beton(b, d, 0.59375, &eps);
    ASSERT_GT(eps, fyd / es);
    ASSERT_LT(eps, eud);
    double ec = 0;
    const double as_a = acier_pivot_acier(b, d, 0.25, &ec);
    ASSERT_LT(ec, ecu2);
    const section_ba s = une_nappe(b, h, d, comprime);
    const moindre_acier mb = rechercher_moindre_acier(s, {{0.0, 0.59375, 0.0}});
    EXPECT_NEAR(mb.aire, as_b, 1e-5 * as_b) << comprime;
    const moindre_acier ma = rechercher_moindre_acier(s, {{0.0, 0.25, 0.0}});
    EXPECT_NEAR(ma.aire, as_a, 1e-5 * as_a) << comprime;
  }
}

// Two layers of bars that carry no compression under moments of both signs:
// each layer carries the moment that stretches it, alone.
TEST(MoindreAcier, MomentsAlternes) {
  const double b = 0.4, d = 0.75;
  section_ba s{rectangle(b, 0.8), beton_elu_ec(30), {}};
  const acier_elu t = acier_elu_classe_a(500, false);
  s.zones.push_back({{{-0.15, -0.35}, {-0.05, -0.35}, {0.05, -0.35}, {0.15, -0.35}}, aire_barre(20), t});
  s.zones.push_back({{{-0.1, 0.35}, {0.0, 0.35}, {0.1, 0.35}}, aire_barre(16), t});
  double e1 = 0, e2 = 0;
  const double inf = acier_pivot_beton(b, d, 0.59375, &e1), sup = acier_pivot_beton(b, d, 0.4375, &e2);
  ASSERT_GT(std::min(e1, e2), fyd / es);
  ASSERT_LT(std::max(e1, e2), eud);
  const moindre_acier m = rechercher_moindre_acier(s, {{0.0, 0.59375, 0.0}, {0.0, -0.4375, 0.0}});
  EXPECT_NEAR(m.remplissages[0] * aire_zone(s, 0), inf, 1e-5 * inf);
  EXPECT_NEAR(m.remplissages[1] * aire_zone(s, 1), sup, 1e-5 * sup);
}

// The doubly reinforced beam 0.30 x 0.50 (3 HA16 at z = −0.2, 2 HA12 at
// z = 0.2, bars carrying compression) under My = 0.55: the concrete at εcu2,
// the bottom bars just yielding (x = 0.45 εcu2 / (εcu2 + fyd/Es)), both layers
// at fyd: As + As' = (M − Fc zc) / (0.2 fyd), As − As' = Fc / fyd.
section_ba poutre_deux_nappes() {
  section_ba s{rectangle(0.3, 0.5), beton_elu_ec(30), {}};
  const acier_elu a = acier_elu_classe_a(500, true);
  s.zones.push_back({{{-0.1, -0.2}, {0.0, -0.2}, {0.1, -0.2}}, aire_barre(16), a});
  s.zones.push_back({{{-0.1, 0.2}, {0.1, 0.2}}, aire_barre(12), a});
  return s;
}

TEST(MoindreAcier, PoutreDoublementArmee) {
  const section_ba s = poutre_deux_nappes();
  const double x = 0.45 * ecu2 / (ecu2 + fyd / es);
  const double fc = alpha_r(ecu2) * 0.3 * fcd * x;
  const double total = (0.55 - fc * (0.25 - beta(ecu2) * x)) / (0.2 * fyd);
  const double inf = (total + fc / fyd) / 2, sup = total - inf;
  EXPECT_NEAR(total * 1e4, 42.390, 5e-4);
  const moindre_acier m = rechercher_moindre_acier(s, {{0.0, 0.55, 0.0}});
  EXPECT_NEAR(m.aire, total, 1e-5 * total);
  EXPECT_NEAR(m.remplissages[0] * aire_zone(s, 0), inf, 1e-4 * total);
  EXPECT_NEAR(m.remplissages[1] * aire_zone(s, 1), sup, 1e-4 * total);
  // The plane of the boundary at N = 0, strained towards +z, carries the
  // moment: the top at εcu2, the bottom bars at −fyd/Es, the top ones yielding.
  const plan_deformation p = plan_limite(s, m.remplissages, std::numbers::pi / 2, 0.0);
  const efforts_3 e = efforts_section(s, m.remplissages, p);
  EXPECT_NEAR(e[0], 0.0, 1e-9);
  EXPECT_NEAR(e[1], 0.55, 1e-5);
  EXPECT_NEAR(p.ex + p.ry * 0.25, ecu2, 1e-12);
  EXPECT_NEAR(p.ex - p.ry * 0.2, -fyd / es, 1e-6);
  EXPECT_GT(p.ex + p.ry * 0.2, fyd / es);
  // Just above the least the case holds, just below it does not.
  EXPECT_GT(marge_cas(s, {m.remplissages[0] * 1.001, m.remplissages[1] * 1.001}, {0.0, 0.55, 0.0}), 0.0);
  EXPECT_LT(marge_cas(s, {m.remplissages[0] * 0.999, m.remplissages[1] * 0.999}, {0.0, 0.55, 0.0}), 0.0);
}

// The same beam and moment, the section turned by 30° about the origin and
// moved 3 m along y and −2 m along z, the moment turned with it (then a
// biaxial case) and carried to the origin: the same least.
TEST(MoindreAcier, MemeMoindreTourneEtDeplace) {
  const section_ba s = poutre_deux_nappes();
  const double a = std::numbers::pi / 6, c = std::cos(a), sn = std::sin(a), dy = 3.0, dz = -2.0;
  section_ba t = s;
  const auto placer = [&](point_yz& q) { q = {q[0] * c - q[1] * sn + dy, q[0] * sn + q[1] * c + dz}; };
  for (point_yz& q : t.contour) placer(q);
  for (zone_barres& z : t.zones)
    for (point_yz& q : z.barres) placer(q);
  // My = ∫σ z, Mz = −∫σ y about the origin: the couple (∫σ y, ∫σ z) = (0, 0.55) turned, N = 0.
  const efforts_3 cas{0.0, 0.55 * c, 0.55 * sn};
  const moindre_acier m = rechercher_moindre_acier(s, {{0.0, 0.55, 0.0}});
  const moindre_acier mt = rechercher_moindre_acier(t, {cas});
  EXPECT_NEAR(mt.aire, m.aire, 1e-5 * m.aire);
}

}  // namespace
