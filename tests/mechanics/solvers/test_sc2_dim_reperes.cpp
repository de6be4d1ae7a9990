// The sizing gives the same steel in any load frame: a frame far from the
// section, turned, or at its origin changes neither the areas nor the
// outcome, for sizings whose least steel the tests know by an independent
// integration; and the frame of the programme maps planes, forces, strain
// rows and stiffness of the load frame consistently.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mechanics/solvers/sc2_efforts.hpp"
#include "test_sc2_dim_commun.hpp"

namespace {

using namespace aide_dim;

// A load frame: its origin and angle (degrees) in the section's axes.
struct repere {
  const char* nom;
  double y, z, angle;
};

// Forces (N, My, Mz) about the point c in the section's axes, in the frame r:
// the moments taken about its origin, then turned with its axes.
vec3 dans_repere(const vec3& f, const point& c, const repere& r) {
  const double my = f[1] + f[0] * (c[1] - r.z), mz = f[2] - f[0] * (c[0] - r.y);
  const double a = r.angle * std::numbers::pi / 180.0;
  return {f[0], my * std::cos(a) + mz * std::sin(a), mz * std::cos(a) - my * std::sin(a)};
}

const repere reperes[] = {
    {"au centre", 0.0, 100.0, 0.0},      {"a l origine", 0.0, 0.0, 0.0},
    {"a 2 km", 2000.0, -500.0, 0.0},     {"au centre tourne de 90 degres", 0.0, 100.0, 90.0},
    {"loin tourne de 30 degres", -300.0, 400.0, 30.0},
};

// ---- The 0.40 x 0.40 column written about z = 100 (centre (0, 100)):
// three bars of F0 at z = 99.85, three of F1 at z = 100.15, two of F2 at
// z = 100 (y = +-0.15). Steel without strain limit (the horizontal branch
// of EN 1992-1-1 3.2.7 b), concrete limited to 3.5 per mil.
constexpr point centre{0.0, 100.0};
constexpr double demi = 0.2, z_barres = 0.15;
const std::vector<point> barres_f0{{-0.15, -z_barres}, {0.0, -z_barres}, {0.15, -z_barres}};
const std::vector<point> barres_f1{{-0.15, z_barres}, {0.0, z_barres}, {0.15, z_barres}};

std::vector<point> autour_du_centre(const std::vector<point>& pts) {
  std::vector<point> r;
  for (const point& p : pts) r.push_back({centre[0] + p[0], centre[1] + p[1]});
  return r;
}

void colonne() {
  paire ier{};
  sc2_fixer_bornes_loi(acier, el, std::nullopt, std::nullopt, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, autour_du_centre(rectangle(-demi, -demi, demi, demi)));
  nappe(c, 2, autour_du_centre(barres_f0));
  nappe(c, 3, autour_du_centre(barres_f1));
  nappe(c, 4, autour_du_centre({{-0.15, 0.0}, {0.15, 0.0}}));
  sauver_etat();
}

// The two cases about the centre: a tension with a moment that compresses the
// bottom (F1 in tension), a small compression outside the section's top (F0 in tension).
const vec3 e0{-0.74033, -0.26414, 0.0}, e1{0.12784, 0.03726, 0.0};

// Forces about the centre of the column with a0 in F0 and a1 in F1 (m2) under the plane (e, ky) about it.
vec3 efforts_colonne(double a0, double a1, double e, double ky) {
  vec3 f{}, total{};
  indep::mat6 m{};
  indep::polygone(rectangle(-demi, -demi, demi, demi), loi_beton, {e, ky, 0.0}, f, m);
  total = f;
  indep::semis(barres_f0, a0 / 3.0, loi_acier, {e, ky, 0.0}, f, m);
  for (std::size_t k = 0; k < 3; ++k) total[k] += f[k];
  indep::semis(barres_f1, a1 / 3.0, loi_acier, {e, ky, 0.0}, f, m);
  for (std::size_t k = 0; k < 3; ++k) total[k] += f[k];
  return total;
}

// The area of F1 (libre 1) or of F0 (libre 0) that carries the case with the
// other area given, its fibre on the side `bord` (-1 bottom, +1 top) at 3.5
// per mil: on each plane the area comes from N, and the curvature (its sign
// that of bord) from My by bisection.
double aire_pour(const vec3& cas, int libre, double autre, double bord) {
  const auto aire = [&](double ky) {
    const double e = ecu - ky * bord * demi;
    const double a0 = libre == 0 ? 0.0 : autre, a1 = libre == 1 ? 0.0 : autre;
    const vec3 f = efforts_colonne(a0, a1, e, ky);
    const double z = libre == 0 ? -z_barres : z_barres;
    return (cas[0] - f[0]) / loi_acier.sigma(e + ky * z);
  };
  const auto residu = [&](double ky) {
    const double a = aire(ky);
    const double e = ecu - ky * bord * demi;
    return efforts_colonne(libre == 0 ? a : autre, libre == 1 ? a : autre, e, ky)[1] - cas[1];
  };
  double k0 = 0.012 * bord, k1 = 0.2 * bord;
  const double r0 = residu(k0);
  for (int i = 0; i < 200; ++i) {
    const double k = 0.5 * (k0 + k1);
    ((residu(k) > 0.0) == (r0 > 0.0) ? k0 : k1) = k;
  }
  return aire(0.5 * (k0 + k1));
}

// The least steel of the column: both cases at their limit, each area the one
// its case needs given the other (the slopes are small, so the fixed point is
// the least total). About 0.678 cm2 in F0 and 28.05 cm2 in F1.
std::array<double, 2> acier_minimal_colonne() {
  double a0 = 0.0, a1 = 0.0;
  for (int i = 0; i < 40; ++i) {
    a1 = aire_pour(e0, 1, a0, -1.0);
    a0 = aire_pour(e1, 0, a1, 1.0);
  }
  return {a0, a1};
}

struct Reperes : Dimensionnement {
  static paire dimensionner(const repere& r, const std::vector<vec3>& efforts, const point& c) {
    paire ier{};
    sc2_fixer_repere_sollicitation(num_section, r.y, r.z, r.angle * std::numbers::pi / 180.0, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    std::vector<vec3> f;
    for (const vec3& e : efforts) f.push_back(dans_repere(e, c, r));
    // every case in the state the sizing saves at its start, as a sizing of a
    // load set does: a section state keeps the load frame it was saved in
    cas k(f);
    std::fill(k.etats.begin(), k.etats.end(), sc2_par_etat_tampon);
    ier = {-1, -1};
    sc2_dimensionner(num_section, k.etats_lim, k.etats, k.efforts, sc2_par_base_preferentielle_reduite, ier);
    return ier;
  }
};

TEST_F(Reperes, LaColonneALAcierMinimalDansChaqueRepere) {
  colonne();
  const std::array<double, 2> attendu = acier_minimal_colonne();
  ASSERT_NEAR(attendu[0], 0.678e-4, 0.01e-4);
  ASSERT_NEAR(attendu[1], 28.05e-4, 0.01e-4);
  const double total = attendu[0] + attendu[1];
  const double p = 1e-4;  // area of one bar of the layers, fill coefficient 1
  for (const repere& r : reperes) {
    SCOPED_TRACE(r.nom);
    EXPECT_EQ(dimensionner(r, {e0, e1}, centre), (paire{0, sc2_par_dimensionnement_premiere_methode}));
    EXPECT_NEAR(3.0 * p * remplissage(2), attendu[0], 1e-3 * total);
    EXPECT_NEAR(3.0 * p * remplissage(3), attendu[1], 1e-3 * attendu[1]);
    EXPECT_NEAR(2.0 * p * remplissage(4), 0.0, 1e-3 * total);
  }
}

// The one-layer rectangle in pure bending (the least steel by bisection on the
// independent integration), centred on the origin, sized in every frame.
TEST_F(Reperes, LaFlexionSimpleALAcierMinimalDansChaqueRepere) {
  rectangle_une_nappe();
  const double attendu = aire_minimale(0.15);
  for (const repere& r : reperes) {
    SCOPED_TRACE(r.nom);
    EXPECT_EQ(dimensionner(r, {{0.0, 0.15, 0.0}}, {0.0, 0.0}), (paire{0, sc2_par_dimensionnement_premiere_methode}));
    EXPECT_NEAR(remplissage(2) * 1e-4, attendu, 1e-3 * attendu);
  }
}

// ---- Four zones under biaxial cases: a 0.50 x 0.60 rectangle about (0, 100),
// four bars below (z = -0.25), four above, two on each side (y = -+0.2), in
// four sizeable zones of B500 bars that carry no compression (limit -25 per
// mil), under tension, compression and skew bending. An independent model (a
// fibre section with these laws and a least-area search over the four fills)
// puts the least steel at 30.91 cm2 (15.92 below, 7.84 above, 7.15 on the
// left, none on the right). The same section 31.6 times larger (forces N x
// 31.6^2, moments x 31.6^3: the same strains at homologous points) has
// 31.6^2 times the areas.
constexpr int acier_tendu = 4;

void quatre_zones(double k) {
  paire ier{};
  stocker(acier_tendu, el, {{-1.0, -fyd / es, 0.0}, {{-fyd}, {0.0, es}, {0.0}}});
  sc2_fixer_bornes_loi(acier_tendu, el, -0.025, std::nullopt, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const auto autour = [&](const std::vector<point>& pts) {
    std::vector<point> r;
    for (const point& p : pts) r.push_back({centre[0] + k * p[0], centre[1] + k * p[1]});
    return r;
  };
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, autour(rectangle(-0.25, -0.3, 0.25, 0.3)));
  const std::vector<std::vector<point>> nappes{{{-0.18, -0.25}, {-0.06, -0.25}, {0.06, -0.25}, {0.18, -0.25}},
                                               {{-0.18, 0.25}, {-0.06, 0.25}, {0.06, 0.25}, {0.18, 0.25}},
                                               {{-0.2, -0.08}, {-0.2, 0.08}},
                                               {{0.2, -0.08}, {0.2, 0.08}}};
  for (std::size_t z = 0; z < nappes.size(); ++z) {
    const int num = static_cast<int>(z) + 2;
    c.zone(num, sc2_par_semis, acier_tendu, autour(nappes[z])).param(num, 1e-4, 1e-4);
    sc2_fixer_dimensionnable(num_section, num, true, ier);
  }
  sauver_etat();
}

void quatre_zones_dans_chaque_repere(double k) {
  const std::vector<vec3> efforts{{-0.5 * k * k, 0.2 * k * k * k, 0.1 * k * k * k},
                                  {0.0, 0.4 * k * k * k, -0.15 * k * k * k},
                                  {0.3 * k * k, -0.25 * k * k * k, 0.05 * k * k * k},
                                  {-1.0 * k * k, 0.0, 0.0}};
  const std::array<int, 4> points{4, 4, 2, 2};
  std::vector<double> totaux;
  for (const repere& r : reperes) {
    SCOPED_TRACE(r.nom);
    EXPECT_EQ(Reperes::dimensionner(r, efforts, centre), (paire{0, sc2_par_dimensionnement_premiere_methode}));
    double total = 0.0;
    for (int z = 0; z < 4; ++z) total += points[static_cast<std::size_t>(z)] * 1e-4 * remplissage(z + 2);
    // the reference holds 4 digits: the least lies within 30.905 and 30.915 cm2
    EXPECT_GT(total, (1.0 - 1e-4) * 30.905e-4 * k * k);
    EXPECT_LT(total, 1.005 * 30.915e-4 * k * k);
    EXPECT_NEAR(remplissage(5), 0.0, 1e-3 * total / 1e-4);  // nothing on the right
    totaux.push_back(total);
  }
  for (const double t : totaux) EXPECT_NEAR(t, totaux[0], 1e-3 * totaux[0]);
}

TEST_F(Reperes, QuatreZonesALAcierMinimalDansChaqueRepere) {
  quatre_zones(1.0);
  quatre_zones_dans_chaque_repere(1.0);
}

TEST_F(Reperes, QuatreZones31Fois6PlusGrandesALAcierMinimalDansChaqueRepere) {
  quatre_zones(31.6);
  quatre_zones_dans_chaque_repere(31.6);
}

// ---- A wall whose bars lie on one line, the section and its load frame
// turned, moved and scaled together, its places written in double or in
// single precision (the rounding of a section written without D): four
// one-bar zones of 3.14159 cm2 on the axis of a wall 0.2 x 0.8 at z = -0.3,
// -0.1, 0.1, 0.3 under N = -0.581, My = -0.00291 (about its centre, in its
// axes). Every bar yields (fyd = 434.78 MPa, one bar 0.136589 MN), two
// equations for four forces T: sum T = 0.581, sum T z = 0.00291; the fills
// of the least steel that differ least are those of least sum of squares,
// T = a + b z, a = 0.581 / 4, b = 0.00291 / 0.2: 1.031448, 1.052752,
// 1.074057, 1.095362 (sum 4.253618 = 0.581 / 0.136589). Once the row of the
// moment about the bars' line was nought at the origin only, rounding
// elsewhere, and the fills followed the angle.
struct VoileTourne {
  double angle, y, z, k;
  bool simple;  // places rounded to single precision
};

void voile_tourne(const VoileTourne& v) {
  const double a = v.angle * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  const auto place = [&](double py, double pz) {
    double y = v.y + v.k * (py * c - pz * s), z = v.z + v.k * (py * s + pz * c);
    if (v.simple) {
      y = static_cast<float>(y);
      z = static_cast<float>(z);
    }
    return point{y, z};
  };
  constructeur cons(num_section);
  std::vector<point> contour;
  for (const point& p : rectangle(-0.1, -0.4, 0.1, 0.4)) contour.push_back(place(p[0], p[1]));
  cons.zone(1, sc2_par_contour, beton, contour);
  const double zs[] = {-0.3, -0.1, 0.1, 0.3};
  for (int i = 0; i < 4; ++i) nappe(cons, i + 2, {place(0.0, zs[i])}, 3.14159e-4 * v.k * v.k);
  sauver_etat();
}

TEST_F(Reperes, LeVoileDontLesBarresSontSurUneLigneDansChaqueRepere) {
  const std::vector<VoileTourne> voiles{{0.0, 0.0, 0.0, 1.0, false},    {1.0, 0.0, 0.0, 1.0, false},
                                        {37.0, 1.0, -1.0, 1.0, false},  {-60.0, 0.5, 0.25, 1.0, true},
                                        {135.0, 0.0, 0.0, 1e-3, false}, {200.0, 1e5, -1e5, 1.0, false},
                                        {30.0, -2.0, 1.0, 1e3, true}};
  const double une_barre = fyd * 3.14159e-4;
  const double attendu[] = {0.140885 / une_barre, 0.143795 / une_barre, 0.146705 / une_barre, 0.149615 / une_barre};
  for (const VoileTourne& v : voiles) {
    SCOPED_TRACE(testing::Message() << v.angle << " degres en (" << v.y << ", " << v.z << ") x" << v.k
                                    << (v.simple ? " simple" : ""));
    TearDown();
    SetUp();
    voile_tourne(v);
    // the load in the wall's axes, given in the section's: the frame turns it back
    const double a = v.angle * std::numbers::pi / 180.0, my = -0.00291 * v.k * v.k * v.k;
    const repere r{"", v.y, v.z, v.angle};
    EXPECT_EQ(dimensionner(r, {{-0.581 * v.k * v.k, std::cos(a) * my, std::sin(a) * my}}, {v.y, v.z}),
              (paire{0, sc2_par_dimensionnement_premiere_methode}));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(remplissage(i + 2), attendu[i], 1e-3) << "barre " << i + 1;
  }
}

// The frame of a case: a plane's strain at any point, and the forces of the
// stiffness, are the same read in the load frame or in the programme, its
// axes turned or not.
TEST(RepereDuProgramme, PlansEffortsLignesEtRaideurConcordent) {
  const dim_repere reperes_programme[] = {{3.0, 100.0, 0.35}, {3.0, 100.0, 0.35, std::cos(2.2), std::sin(2.2)}};
  for (const dim_repere& r : reperes_programme) {
    SCOPED_TRACE(r.s);
    const vec3 d{-0.8, 0.012, -0.004};  // a plane of the load frame
    const vec3 u = r.plan(d);
    for (const point& q : {point{3.1, 99.8}, point{2.7, 100.2}, point{0.0, 0.0}}) {
      const vec3 ligne = r.efforts({1.0, q[1], -q[0]});  // the strain row of the point in the programme
      const double dans_le_repere = d[0] + d[1] * q[1] - d[2] * q[0];
      EXPECT_NEAR(ligne[0] * u[0] + ligne[1] * u[1] + ligne[2] * u[2], dans_le_repere, 1e-12 * std::fabs(d[0]));
    }
    // the strain at the point is the plane's first term in the programme, its curvatures times l
    EXPECT_NEAR(u[0], d[0] + d[1] * 100.0 - d[2] * 3.0, 1e-15);
    EXPECT_NEAR(u[1], (r.c * 0.012 - r.s * 0.004) * 0.35, 1e-17);
    EXPECT_NEAR(u[2], (-r.c * 0.004 - r.s * 0.012) * 0.35, 1e-17);
    const vec3 retour = r.pas_plan(u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(retour[k], d[k], 1e-12 * std::fabs(d[k]));
    // K d in the load frame, and (A K A^T) u, are the same forces
    const std::array<double, 6> k6{2.0, 0.3, 0.5, -0.1, 0.02, 0.4};
    const std::array<double, 9> k = eff_raideur_pleine(k6);
    vec3 f{};
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t j = 0; j < 3; ++j) f[i] += k[3 * i + j] * d[j];
    const std::array<double, 9> kp = r.raideur(k6);
    const vec3 fp = r.efforts(f);
    for (std::size_t i = 0; i < 3; ++i) {
      double s = 0.0;
      for (std::size_t j = 0; j < 3; ++j) s += kp[3 * i + j] * u[j];
      EXPECT_NEAR(s, fp[i], 1e-9 * std::fabs(f[0]));
      EXPECT_NEAR(kp[3 * i + (i + 1) % 3], kp[3 * ((i + 1) % 3) + i], 1e-12 * std::fabs(kp[4]));  // symmetric
    }
  }
}

}  // namespace
