// The equilibrium of a singly reinforced beam in compression and bending near
// its capacity, through the store's public interface: the forces of the
// ultimate plane against the closed-form parabola-rectangle block, a ladder of
// moments up to that plane's, the axial force on an edge of the section
// (biaxial bending), force triples inside the capacity that a search
// restarting from its best plane missed, and the interaction contour. Then
// the same beam in tension with the concrete below the bars compressed
// (negative curvature), about its centroid: equilibria that a search taking
// fixed steps across the planes where the whole concrete is cracked never
// reached, and the contour on that branch.
//
// The beam: 300 x 500 mm (y 0 to 0.3, z 0 to 0.5), three bars of 20 mm at
// z = 0.05 (d = 0.45), C30 parabola-rectangle (fcd 20 MPa, 2 and 3.5 per mille),
// B500 bars perfectly plastic at fyd = 500 / 1.15, 5 % in tension, nothing in
// compression. The load frame is the section's axes: origin at the corner
// (0, 0), so a force triple with Mz = 0 has its axial force on the edge y = 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "aide_solveurs.hpp"
#include "mechanics/store/sc2_lois.hpp"

namespace {

using namespace aide;
using vec3 = std::array<double, 3>;

constexpr int el = 1010;
constexpr double b = 0.3, h = 0.5, z_barres = 0.05, d_utile = h - z_barres;
constexpr double fcd = 20.0, ec2 = 0.002, ecu2 = 0.0035, es = 200000.0, fyd = 500.0 / 1.15, eud = 0.05;
const double as1 = std::numbers::pi * 0.01 * 0.01;
const double as = 3.0 * as1;
constexpr double n_ed = 0.271;  // MN, compression

// ---- Independent models

// Closed-form parabola-rectangle block over the depth x for a top strain ec:
// force alpha b x fcd, its moment about the neutral axis mu b x^2 fcd.
struct bloc {
  double alpha, mu;
};
bloc bloc_de(double ec) {
  const double k = ec / ec2;
  return k <= 1.0 ? bloc{k - k * k / 3.0, 2.0 * k / 3.0 - k * k / 4.0}
                  : bloc{1.0 - 1.0 / (3.0 * k), 0.5 - 1.0 / (12.0 * k * k)};
}
double sigma_acier(double e) { return std::max(-fyd, std::min(0.0, es * e)); }

// Forces of the plane of top strain ec and neutral-axis depth x (no Rz), about
// the corner: the block, the bars, and Mz = -0.15 N by symmetry.
vec3 forces_bloc(double ec, double x) {
  const bloc k = bloc_de(ec);
  const double c = k.alpha * b * x * fcd, t = as * sigma_acier(ec * (x - d_utile) / x);
  const double n = c + t;
  return {n, c * (h - x + k.mu / k.alpha * x) + t * z_barres, -n * b / 2.0};
}
vec3 plan_bloc(double ec, double x) { return {ec - ec / x * h, ec / x, 0.0}; }

// Depth of the neutral axis that carries n_ed at the top strain ec (bisection).
double profondeur(double ec) {
  double bas = 1e-4, haut = 10.0 * h;
  for (int i = 0; i < 200; ++i) {
    const double x = 0.5 * (bas + haut);
    (forces_bloc(ec, x)[0] > n_ed ? haut : bas) = x;
  }
  return 0.5 * (bas + haut);
}

// The same section integrated by the tests' own slicing (indep), for any plane.
const indep::loi beton = parabole_rectangle(fcd, ec2);
const indep::loi acier{{-1.0, -fyd / es, 0.0}, {{-fyd}, {0.0, es}, {0.0}}};
const std::vector<point> contour{{0, 0}, {b, 0}, {b, h}, {0, h}};
const std::vector<point> barres{{0.05, z_barres}, {0.15, z_barres}, {0.25, z_barres}};

vec3 forces_indep(const vec3& d) {
  vec3 fc{}, fs{};
  indep::mat6 m{};
  indep::polygone(contour, beton, d, fc, m);
  indep::semis(barres, as1, acier, d, fs, m);
  return {fc[0] + fs[0], fc[1] + fs[1], fc[2] + fs[2]};
}
double deformation(const vec3& d, const point& p) { return d[0] + d[1] * p[1] - d[2] * p[0]; }
double max_beton(const vec3& d) {
  double e = -1e9;
  for (const point& p : contour) e = std::max(e, deformation(d, p));
  return e;
}
double min_barres(const vec3& d) {
  double e = 1e9;
  for (const point& p : barres) e = std::min(e, deformation(d, p));
  return e;
}

// Ultimate plane of gradient direction phi carrying the axial force n: 3.5 per
// mille at the most compressed corner, the curvature found by bisection.
vec3 plan_ultime(double n, double phi) {
  const double cy = -std::sin(phi), cz = std::cos(phi);  // strain gradient in (y, z) per unit curvature
  point coin = contour[0];
  for (const point& p : contour)
    if (cy * p[0] + cz * p[1] > cy * coin[0] + cz * coin[1]) coin = p;
  const auto plan = [&](double w) {
    return vec3{ecu2 - w * (cy * coin[0] + cz * coin[1]), w * cz, w * std::sin(phi)};
  };
  double bas = 0.0, haut = 1.0;
  for (int i = 0; i < 42; ++i) {
    const double w = 0.5 * (bas + haut);
    (forces_indep(plan(w))[0] > n ? bas : haut) = w;
  }
  return plan(0.5 * (bas + haut));
}

// My of the ultimate planes carrying n with Mz = 0 about the corner: one per
// change of sign of Mz as the direction turns (the two branches of the contour).
std::vector<double> moments_ultimes_mz_nul(double n, int pas = 24) {
  std::vector<double> r;
  const auto mz = [&](double phi) { return forces_indep(plan_ultime(n, phi))[2]; };
  double a = -std::numbers::pi, mz_a = mz(a);
  for (int k = 1; k <= pas; ++k) {
    const double c = -std::numbers::pi + 2.0 * std::numbers::pi * k / pas, mz_c = mz(c);
    if ((mz_a < 0.0) != (mz_c < 0.0)) {
      double bas = a, haut = c;
      for (int i = 0; i < 32; ++i) {
        const double m = 0.5 * (bas + haut);
        ((mz(m) < 0.0) == (mz_a < 0.0) ? bas : haut) = m;
      }
      const vec3 d = plan_ultime(n, 0.5 * (bas + haut));
      EXPECT_GE(min_barres(d), -eud) << "the bars would govern: the model does not apply";
      r.push_back(forces_indep(d)[1]);
    }
    a = c;
    mz_a = mz_c;
  }
  return r;
}

// ---- The beam in the store

struct PoutreComprimee : bibliotheque_vide {
  void SetUp() override {
    bibliotheque_vide::SetUp();
    paire ier{};
    sc2_loi_parabole_rectangle(1, el, fcd, ec2, ecu2, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    sc2_loi_passif_ec2_elu(2, el, es, fyd, fyd, eud, false, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    constructeur c(1);
    c.zone(1, sc2_par_contour, 1, contour).zone(2, sc2_par_semis, 2, barres, true, 1).param(2, as1, as1);
  }
  static paire equilibre(bool bornes, const vec3& f, vec3& d) {
    paire ier{-1, -1};
    std::vector<double> plan(3, 0.0);
    sc2_solliciter_section(bornes, 1, el, vd(f.begin(), f.end()), plan, ier);
    d = {plan[0], plan[1], plan[2]};
    return ier;
  }
  static vec3 forces(const vec3& d) {
    paire ier{};
    std::vector<double> f(3, 0.0);
    sc2_deformer_section(1, el, vd(d.begin(), d.end()), f, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    return {f[0], f[1], f[2]};
  }
};

// The plane of the hand calculation: 3.5 per mille at the top, the depth that
// carries N with the bars yielded (C = N + As fyd = 0.68 MN).
TEST_F(PoutreComprimee, ForcesDuPlanUltimeContreLeBloc) {
  const double alpha = bloc_de(ecu2).alpha;  // 17/21
  const double x = (n_ed + as * fyd) / (alpha * b * fcd);
  EXPECT_NEAR(x, 0.14016, 1e-5);
  ASSERT_LT(ecu2 * (x - d_utile) / x, -fyd / es);  // bars yielded
  const vec3 attendu = forces_bloc(ecu2, x);
  EXPECT_NEAR(attendu[0], n_ed, 1e-12);
  // About the centroid, the rectangular block of EN 1992-1-1 3.1.7(3) (lambda 0.8, eta 1) gives
  // 0.2135 MN.m; it approximates the parabola-rectangle within one per cent here.
  const double c = n_ed + as * fyd, x_bloc = c / (0.8 * b * fcd);
  const double m_bloc = c * (h / 2.0 - 0.4 * x_bloc) + as * fyd * (h / 2.0 - z_barres);
  EXPECT_NEAR(m_bloc, 0.2135, 0.00005);
  EXPECT_NEAR(attendu[1] - n_ed * h / 2.0, m_bloc, 0.01 * m_bloc);
  const vec3 f = forces(plan_bloc(ecu2, x));
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(f[k], attendu[k], 1e-10) << k;
}

// Moments up to that plane's with its Mz (the axial force in the plane of
// symmetry): equilibrium within the bounds at the plane of strain
// compatibility; just beyond, the concrete exceeds 3.5 per mille.
TEST_F(PoutreComprimee, EchelleDeMomentsJusquAuPlanUltime) {
  const double x_u = profondeur(ecu2);
  const vec3 f_u = forces_bloc(ecu2, x_u);
  for (const double k : {0.8, 0.9, 0.95, 0.98, 0.99, 0.999, 1.0}) {
    const vec3 f{n_ed, k * f_u[1], f_u[2]};
    // The plane of strain compatibility: top strain by bisection on the moment.
    double bas = 1e-5, haut = ecu2;
    for (int i = 0; i < 100; ++i) {
      const double ec = 0.5 * (bas + haut);
      (forces_bloc(ec, profondeur(ec))[1] < f[1] ? bas : haut) = ec;
    }
    const double ec = 0.5 * (bas + haut);
    const vec3 attendu = plan_bloc(ec, profondeur(ec));
    vec3 d{};
    ASSERT_EQ(equilibre(true, f, d), (paire{0, 0})) << k;
    // At the capacity the moment hardly changes with the curvature: the force
    // tolerance leaves the plane looser there.
    const double tolerance = k < 1.0 ? 1e-4 : 2e-3;
    EXPECT_NEAR(d[0], attendu[0], tolerance * attendu[1] * h) << k;
    EXPECT_NEAR(d[1] / attendu[1], 1.0, tolerance) << k;
    EXPECT_NEAR(d[2], 0.0, tolerance * attendu[1]) << k;
    EXPECT_LE(d[0] + d[1] * h, ecu2) << k;
  }
  const vec3 f{n_ed, 1.001 * f_u[1], f_u[2]};
  vec3 d{};
  EXPECT_EQ(equilibre(true, f, d), (paire{err_equilibre, 0}));
  EXPECT_EQ(equilibre(false, f, d), (paire{err_epsilon_lim, 1}));
  EXPECT_GT(d[0] + d[1] * h, ecu2);
}

// Mz = 0 about the corner: the axial force acts on the edge y = 0 and the beam
// bends about an inclined axis. Its capacity at N = 0.271 MN is 0.2571 MN.m
// about z = 0, below the 0.2802 of the plane without Rz; the equilibrium
// follows the biaxial capacity, not the uniaxial one.
TEST_F(PoutreComprimee, EffortNormalSurUnBordFlexionDeviee) {
  const std::vector<double> m = moments_ultimes_mz_nul(n_ed);
  ASSERT_EQ(m.size(), 2u);
  const double m_u = std::max(m[0], m[1]);
  EXPECT_NEAR(m_u, 0.2571, 0.0001);
  vec3 d{};
  ASSERT_EQ(equilibre(true, {n_ed, 0.99 * m_u, 0.0}, d), (paire{0, 0}));
  EXPECT_LE(max_beton(d), ecu2);
  EXPECT_GT(d[2], 0.0);  // the compressed corner is at y = 0
  EXPECT_EQ(equilibre(true, {n_ed, 1.01 * m_u, 0.0}, d), (paire{err_equilibre, 0}));
  EXPECT_EQ(equilibre(false, {n_ed, 1.01 * m_u, 0.0}, d), (paire{err_epsilon_lim, 1}));
  EXPECT_GT(max_beton(d), ecu2);
  // The moments that the uniaxial capacity would allow have no equilibrium at all.
  for (const double my : {0.265, 0.275, 0.280}) {
    EXPECT_EQ(equilibre(true, {n_ed, my, 0.0}, d), (paire{err_equilibre, 0})) << my;
    EXPECT_EQ(equilibre(false, {n_ed, my, 0.0}, d), (paire{err_equilibre, 0})) << my;
  }
}

// Force triples well inside the capacity, in biaxial bending. A first Newton
// step from the zero plane overshoots, and a restart from the plane of
// smallest residual can lead to planes where the section is nearly all
// cracked or yielded; the search still finds the equilibrium, and its planes
// are checked by the independent integration: they balance the forces within
// the strain bounds.
TEST_F(PoutreComprimee, EquilibresInterieursDeLaFlexionDeviee) {
  for (const vec3& f : {vec3{0.45, 0.20, 0.0}, vec3{0.5, 0.23, 0.0}, vec3{0.175, 0.01, 0.0}, vec3{0.8, 0.13, -0.06},
                        vec3{0.8, 0.35, -0.04}, vec3{0.8, 0.1, -0.065}}) {
    vec3 d{};
    const paire ier = equilibre(true, f, d);
    EXPECT_EQ(ier, (paire{0, 0})) << f[0] << " " << f[1] << " " << f[2];
    if (ier[0] != 0) continue;
    const vec3 g = forces_indep(d);
    const double tolerance = 2e-5 * std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(g[k], f[k], tolerance) << k;
    EXPECT_LE(max_beton(d), ecu2);
    EXPECT_GE(min_barres(d), -eud);
  }
}

// The verdict and the plane do not depend on the start plane: from a plane
// far off (biaxial, the bars stretched) a force beyond even the unbounded
// capacity leaves the plane past its size limit, with bounds and without,
// and a force inside is balanced at the plane found from the zero plane.
TEST_F(PoutreComprimee, UnDepartLointainMemesVerdicts) {
  const vec3 depart{0.0005, 0.001, 0.002};
  const auto depuis = [&](bool bornes, const vec3& f, vec3& d) {
    paire ier{-1, -1};
    std::vector<double> plan(depart.begin(), depart.end());
    sc2_solliciter_section(bornes, 1, el, vd(f.begin(), f.end()), plan, ier);
    d = {plan[0], plan[1], plan[2]};
    return ier;
  };
  for (const bool bornes : {true, false}) {
    trace_test trace;
    vec3 d{};
    EXPECT_EQ(depuis(bornes, {n_ed, 0.28, 0.0}, d), (paire{err_equilibre, 0})) << bornes;
    const std::vector<std::string> l = trace.fermer();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2].rfind("                ==> Echec_equilibre par deformee absolue depassee : ", 0), 0u)
        << l[l.size() - 2];
  }
  const vec3 f{0.45, 0.20, 0.0};
  vec3 d_zero{}, d{};
  ASSERT_EQ(equilibre(true, f, d_zero), (paire{0, 0}));
  ASSERT_EQ(depuis(true, f, d), (paire{0, 0}));
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(d[k], d_zero[k], 1e-9) << k;
}

// The contour of the capacity in the plane (My, N) at Mz = 0 about the corner:
// every point away from the two ends lies on the independent capacity (one of
// the two branches at its N), none inside.
TEST_F(PoutreComprimee, ContourMyNAvecMzNul) {
  sc2_matrice plan(3, 3);
  plan(0, 1) = 1.0;  // x = My
  plan(1, 0) = 1.0;  // y = N
  plan(2, 2) = 1.0;  // Mz = 0
  constexpr int np = 40;
  sc2_matrice xy(2, np);
  paire ier{};
  sc2_diagramme_interaction(true, 1, el, plan, 0.0, xy, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  int verifies = 0;
  for (int k = 0; k < np; ++k) {
    const double my = xy(0, k), n = xy(1, k);
    if (n < -0.1 || n > 0.65) continue;  // the two ends, where My turns fast with N
    double ecart = 1e9;
    for (const double m : moments_ultimes_mz_nul(n)) ecart = std::min(ecart, std::abs(m - my));
    EXPECT_LT(ecart, 0.001) << "N = " << n << ", My = " << my;
    ++verifies;
  }
  EXPECT_GE(verifies, 20);
}

// ---- The beam in tension, concrete below the bars compressed

// The load frame at the centroid of the rectangle (y 0.15, z 0.25), where a
// triple with Mz = 0 keeps the planes without Rz. In tension, the branch of
// negative curvature is reached across the planes where the whole concrete
// is cracked: there only the row of bars resists, and the stiffness is
// singular (three bars at one level carry no moment of their own).
constexpr double yg = b / 2.0, zg = h / 2.0;
vec3 forces_au_centre(const vec3& f) { return {f[0], f[1] - zg * f[0], f[2] + yg * f[0]}; }
vec3 plan_au_coin(const vec3& d) { return {d[0] - zg * d[1] + yg * d[2], d[1], d[2]}; }
vec3 plan_au_centre(const vec3& d) { return {d[0] + zg * d[1] - yg * d[2], d[1], d[2]}; }

struct PoutreTendue : PoutreComprimee {
  void SetUp() override {
    PoutreComprimee::SetUp();
    paire ier{};
    sc2_fixer_repere_sollicitation(1, yg, zg, 0.0, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
};

// Forces about the centroid of the plane of strain e0 at z = 0 and curvature
// -k (k > 0, the bottom fibre most compressed), with the bars elastic: the
// parabolic block over the compressed depth e0 / k in closed form.
vec3 forces_sous_les_barres(double e0, double k) {
  const auto primitive = [](double e) { return e * e / ec2 - e * e * e / (3.0 * ec2 * ec2); };  // of 2e/ec2 - (e/ec2)^2
  const double c = b * fcd / k * primitive(e0);
  // Moment about z = 0 of the block: z = (e0 - e) / k, so the integral of sigma(e) (e0 - e) de / k^2.
  const double m0 = b * fcd / (k * k) *
                    (e0 * primitive(e0) - (2.0 * e0 * e0 * e0 / (3.0 * ec2) - e0 * e0 * e0 * e0 / (4.0 * ec2 * ec2)));
  const double t = as * es * (e0 - k * z_barres);
  return forces_au_centre({c + t, m0 + t * z_barres, -(c + t) * yg});
}

// The plane of 0.76 per mille at z = 0 and curvature -0.04 /m: the concrete
// is compressed over 19 mm (0.3 x 20 x 0.2522e-3 / 0.04 = 0.03783 MN), the
// bars are at -1.24 per mille (-248 MPa, 9.425 cm2: -0.23374 MN); about the
// centroid N = -0.1959 MN and My = 0.0375 MN.m. The triples near it,
// N = -0.19658 MN with My from 0.0336 to 0.038, lie between the capacity of
// that branch (3.5 per mille in the bottom fibre: My = 0.03355) and the line
// of the bars alone (My = 0.2 |N| = 0.0393). The search finds each of them,
// with or without the strain bounds, on a plane that the independent
// integration confirms.
TEST_F(PoutreTendue, EquilibresDeLaBrancheComprimeeSousLesBarres) {
  const vec3 f0 = forces_sous_les_barres(0.76e-3, 0.04);
  EXPECT_NEAR(f0[0], 0.03783 - 0.23374, 1e-5);
  const vec3 g0 = forces_au_centre(forces_indep({0.76e-3, -0.04, 0.0}));
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(g0[k], f0[k], 1e-9) << k;
  EXPECT_NEAR(f0[1], 0.0375, 0.0001);
  EXPECT_NEAR(f0[2], 0.0, 1e-12);
  vec3 d{};
  ASSERT_EQ(equilibre(true, f0, d), (paire{0, 0}));
  const vec3 attendu = plan_au_centre({0.76e-3, -0.04, 0.0});
  EXPECT_NEAR(d[0], attendu[0], 1e-4 * 0.04 * zg);
  EXPECT_NEAR(d[1], attendu[1], 1e-4 * 0.04);
  EXPECT_NEAR(d[2], 0.0, 1e-4 * 0.04);
  const vec3 ultime = plan_ultime(-0.19658, std::numbers::pi);
  EXPECT_NEAR(forces_au_centre(forces_indep(ultime))[1], 0.03355, 0.00001);
  EXPECT_GT(min_barres(ultime), -eud);
  for (const double my : {0.0336, 0.0345, 0.036, 0.038})
    for (const bool bornes : {true, false}) {
      const vec3 f{-0.19658, my, 0.0};
      ASSERT_EQ(equilibre(bornes, f, d), (paire{0, 0})) << my << " " << bornes;
      const vec3 coin = plan_au_coin(d);
      const vec3 g = forces_au_centre(forces_indep(coin));
      const double tolerance = 2e-5 * std::sqrt(f[0] * f[0] + f[1] * f[1]);
      for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(g[k], f[k], tolerance) << my << " " << k;
      EXPECT_LT(d[1], 0.0) << my;  // the bottom fibre compressed
      EXPECT_LE(max_beton(coin), ecu2) << my;
      EXPECT_GE(min_barres(coin), -eud) << my;
    }
}

// Planes of that branch under tension, the bottom fibre below or past 2 per
// mille, the compressed depth from 5 to 35 mm, the bars elastic or yielded:
// the search balances the forces of each plane (integrated independently)
// within the strain bounds. With the bars elastic the plane is the same; with
// the bars yielded only the small concrete block sets it, and the force
// tolerance leaves it looser.
TEST_F(PoutreTendue, PlansDeLaBrancheComprimeeSousLesBarres) {
  int cas = 0, elastiques = 0;
  for (const double e_bas : {0.5e-3, 1.5e-3, 3e-3})
    for (const double x : {0.005, 0.01, 0.02, 0.035}) {
      const double k = e_bas / x;
      const vec3 plan{e_bas, -k, 0.0};
      const vec3 f = forces_au_centre(forces_indep(plan));
      if (f[0] >= 0.0) continue;
      ++cas;
      vec3 d{};
      ASSERT_EQ(equilibre(true, f, d), (paire{0, 0})) << e_bas << " " << x;
      const vec3 coin = plan_au_coin(d);
      const vec3 g = forces_au_centre(forces_indep(coin));
      const double tolerance = 2e-5 * std::sqrt(f[0] * f[0] + f[1] * f[1]);
      for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(g[j], f[j], tolerance) << e_bas << " " << x << " " << j;
      EXPECT_LE(max_beton(coin), ecu2);
      EXPECT_GE(min_barres(coin), -eud);
      const vec3 attendu = plan_au_centre(plan);
      if (min_barres(plan) < -fyd / es) continue;
      ++elastiques;
      for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(d[j], attendu[j], 1e-5 * k) << e_bas << " " << x << " " << j;
    }
  EXPECT_GE(cas, 10);
  EXPECT_GE(elastiques, 3);
}

// The contour in the plane (My, N) about the centroid: every point of the
// branch of negative curvature under tension (below the line of the bars
// alone, My = -0.2 N) lies on the capacity, reached at 3.5 per mille in the
// bottom fibre (an ultimate plane of the independent integration), within the
// contour's own precision: a thousandth of its extent in each coordinate.
// 150 points, so that this thin branch holds enough of them whatever the
// order in which the contour's refinement splits its sides.
TEST_F(PoutreTendue, ContourMyNBrancheComprimeeSousLesBarres) {
  sc2_matrice plan(3, 3);
  plan(0, 1) = 1.0;  // x = My
  plan(1, 0) = 1.0;  // y = N
  plan(2, 2) = 1.0;  // Mz = 0
  constexpr int np = 150;
  sc2_matrice xy(2, np);
  paire ier{};
  sc2_diagramme_interaction(true, 1, el, plan, 0.0, xy, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  double x_min = 1e9, x_max = -1e9, y_min = 1e9, y_max = -1e9;
  for (int k = 0; k < np; ++k) {
    x_min = std::min(x_min, xy(0, k));
    x_max = std::max(x_max, xy(0, k));
    y_min = std::min(y_min, xy(1, k));
    y_max = std::max(y_max, xy(1, k));
  }
  const double ex = 0.001 * (x_max - x_min), ey = 0.001 * (y_max - y_min);
  const auto capacite = [](double n) {
    const vec3 d = plan_ultime(n, std::numbers::pi);
    EXPECT_GE(min_barres(d), -eud) << "the bars would govern: the model does not apply";
    return forces_au_centre(forces_indep(d))[1];
  };
  int verifies = 0;
  for (int k = 0; k < np; ++k) {
    const double my = xy(0, k), n = xy(1, k);
    if (n >= 0.0 || n < -0.37 || my > (z_barres - zg) * n) continue;  // the bars alone: My = N (z_barres - zg)
    const double c1 = capacite(n - ey), c2 = capacite(n + ey);
    EXPECT_GE(my, std::min(c1, c2) - ex) << "N = " << n;
    EXPECT_LE(my, std::max(c1, c2) + ex) << "N = " << n;
    ++verifies;
  }
  EXPECT_GE(verifies, 8) << verifies;
}

}  // namespace
