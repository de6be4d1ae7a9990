#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "aide_solveurs.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "platform/format.hpp"

namespace {

using namespace aide;
using vec3 = std::array<double, 3>;

constexpr int el = 1010;

struct Equilibre : bibliotheque_vide {
  static paire resoudre(bool bornes, const vec3& f, vec3& d) {
    paire ier{-1, -1};
    eff_solliciter_section(bornes, f, d, ier);
    return ier;
  }
  static void preparer(gbd_section& s) {
    paire ier{};
    eff_section_calcul(s, el, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
};

// A linear elastic rectangle off the origin.
struct EquilibreLineaire : Equilibre {
  static constexpr double e_mod = 30000.0;
  void SetUp() override {
    Equilibre::SetUp();
    creer_loi(1, el, {0.0}, {{0.0, e_mod}});
    constructeur c(1);
    c.zone(1, sc2_par_contour, 1, rectangle(-0.1, 0.2, 0.3, 0.7));
    preparer(c.section());
  }
  // K^-1 F by Cramer's rule from the closed-form stiffness of the rectangle.
  static vec3 solution(const vec3& f) {
    const double y0 = -0.1, y1 = 0.3, z0 = 0.2, z1 = 0.7, b = y1 - y0, h = z1 - z0, a = b * h;
    const double sy = a * (y0 + y1) / 2.0, sz = a * (z0 + z1) / 2.0;
    const double iyy = h * (y1 * y1 * y1 - y0 * y0 * y0) / 3.0, izz = b * (z1 * z1 * z1 - z0 * z0 * z0) / 3.0;
    const double iyz = (y1 * y1 - y0 * y0) / 2.0 * (z1 * z1 - z0 * z0) / 2.0;
    const double k[3][3] = {{a, sz, -sy}, {sz, izz, -iyz}, {-sy, -iyz, iyy}};
    const auto det3 = [](const double m[3][3]) {
      return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
             m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    vec3 d{};
    for (int j = 0; j < 3; ++j) {
      double kj[3][3];
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) kj[r][c] = c == j ? f[static_cast<std::size_t>(r)] / e_mod : k[r][c];
      d[static_cast<std::size_t>(j)] = det3(kj) / det3(k);
    }
    return d;
  }
};

TEST_F(EquilibreLineaire, AtteintKMoinsUnF) {
  for (const vec3 f : {vec3{12.0, 3.0, -1.5}, vec3{-4.0, 0.0, 2.0}, vec3{0.5, -2.0, 0.0}}) {
    vec3 d{0.0, 0.0, 0.0};
    EXPECT_EQ(resoudre(true, f, d), (paire{0, 0}));
    const vec3 attendu = solution(f);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(d[k], attendu[k], 1e-10 * std::abs(attendu[k]) + 1e-15) << k;
  }
}

TEST_F(EquilibreLineaire, CibleNulleRevientAuPlanNul) {
  vec3 d{0.0, 0.0, 0.0};
  EXPECT_EQ(resoudre(true, {0.0, 0.0, 0.0}, d), (paire{0, 0}));
  EXPECT_EQ(d, (vec3{0.0, 0.0, 0.0}));
}

TEST_F(EquilibreLineaire, UnNombreQuiNEnEstPasNeConvergeJamais) {
  const double nan = std::nan("");
  vec3 d{0.0, 0.0, 0.0};
  EXPECT_EQ(resoudre(true, {nan, 1.0, 0.0}, d), (paire{err_equilibre, 0}));
  d = {nan, 0.0, 0.0};
  EXPECT_EQ(resoudre(false, {1.0, 0.0, 0.0}, d), (paire{err_equilibre, 0}));
  d = {0.0, 0.0, 0.0};
  EXPECT_EQ(resoudre(false, {1e300, 1e300, 0.0}, d), (paire{err_equilibre, 0}));
}

// The numbers of a trace line after its label: the words that read whole as numbers.
std::vector<double> nombres(const std::string& ligne, const std::string& libelle) {
  std::vector<double> v;
  std::istringstream mots(ligne.substr(libelle.size()));
  for (std::string mot; mots >> mot;) {
    char* fin = nullptr;
    const double x = std::strtod(mot.c_str(), &fin);
    if (fin == mot.c_str() + mot.size()) v.push_back(x);
  }
  return v;
}

TEST_F(EquilibreLineaire, TraceDUnPlanDejaEnEquilibre) {
  // Starting at the equilibrium still costs two evaluations: the first iteration never ends the search.
  const vec3 f{12.0, 3.0, -1.5};
  vec3 d = solution(f);
  trace_test trace;
  EXPECT_EQ(resoudre(true, f, d), (paire{0, 0}));
  const std::vector<std::string> l = trace.fermer();
  const std::vector<std::string> libelles{
      "",
      "      Recherche equilibre   : ",
      "           Deformations ini :",
      "           Efforts_Section  :",
      "      Iteration       :           1  - Inc def :  0",
      "           Deformations Inc : 0 0 0",
      "           Deformations Cum :",
      "           Matrice contour  : ",
      "           Residu_Efforts   :",
      "           Val spectrale min:",
      "      Iteration       :           2  - Inc def : ",
      "           Deformations Inc :",
      "           Deformations Cum :",
      "           Matrice contour  : ",
      "           Residu_Efforts   :",
      "           Val spectrale min:",
      "                ==> Equilibre atteint  -  Residu    :",
      "",
  };
  ASSERT_EQ(l.size(), libelles.size());
  for (std::size_t k = 0; k < l.size(); ++k) EXPECT_EQ(l[k].substr(0, libelles[k].size()), libelles[k]) << k;
  EXPECT_EQ(nombres(l[2], libelles[2]).size(), 3u);
  EXPECT_EQ(nombres(l[3], libelles[3]), (std::vector<double>{12.0, 3.0, -1.5}));
  // The smallest eigenvalue, the residual and the tolerance in single precision.
  const std::vector<double> v = nombres(l[9], libelles[9]);
  ASSERT_EQ(v.size(), 3u);
  std::istringstream mots(l[9].substr(libelles[9].size()));
  for (std::string mot; mots >> mot;)
    if (mot.find_first_of("0123456789") == 0) {
      EXPECT_EQ(fmt_reel_libre(std::strtof(mot.c_str(), nullptr)), mot) << l[9];
    }
  EXPECT_NE(l[9].find(" - Res cou : "), std::string::npos);
  EXPECT_NE(l[9].find(" - res max : "), std::string::npos);
  // The tolerance is measured about the middle (0.1, 0.45) of the rectangle, where the
  // target is (12, 3 - 12 x 0.45, -1.5 + 12 x 0.1) = (12, -2.4, -0.3), its moments
  // divided by the larger half extent, 0.25: (12, -9.6, -1.2).
  EXPECT_FLOAT_EQ(v[2], static_cast<float>(1e-5 * std::sqrt(12.0 * 12.0 + 9.6 * 9.6 + 1.2 * 1.2)));
}

TEST_F(Equilibre, RaideurNulleAuDepartNEmpechePasLEquilibre) {
  // A start plane where nothing carries (the whole square in tension, no
  // stiffness) is no obstacle: a compression through the centre of the unit
  // square is carried at the uniform strain N / (E A) = 1 / 30000.
  creer_loi(1, el, {-1.0, 0.0}, {{0.0}, {0.0, 30000.0}});  // nothing in tension
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1));
  preparer(c.section());
  vec3 d{-1e-3, 0.0, 0.0};
  EXPECT_EQ(resoudre(true, {1.0, 0.5, -0.5}, d), (paire{0, 0}));
  EXPECT_NEAR(d[0], 1.0 / 30000.0, 1e-12);
  EXPECT_NEAR(d[1], 0.0, 1e-12);
  EXPECT_NEAR(d[2], 0.0, 1e-12);
}

// ---- The same forces in several load frames

// A load frame: its origin in the section's axes and its angle (rad).
struct repere {
  double y, z, angle;
};

// Frames at the section, at its corner, turned, and 22 km and 141 km away.
const repere reperes[] = {{0.0, 0.0, 0.0},  {0.5, 0.5, 0.0},      {0.0, 0.5, 0.0},
                          {0.5, 0.5, 0.5236}, {20000.0, 10000.0, 0.0}, {-1e5, 1e5, 1.0}};

// Forces given about the point (yc, zc) of the section's axes, written in the frame r: their moments
// carried to the frame's origin, then turned onto its axes.
vec3 efforts_dans_repere(const vec3& f, double yc, double zc, const repere& r) {
  const double mmy = f[1] + f[0] * (zc - r.z), mmz = f[2] - f[0] * (yc - r.y);
  const double c = std::cos(r.angle), s = std::sin(r.angle);
  return {f[0], mmy * c + mmz * s, mmz * c - mmy * s};
}

// Strain at the point (y, z) of the section's axes of zone 1, for the plane d of the section's frame.
double deformation_point(double y, double z, const vd& d) {
  double e0 = 0.0, e = 0.0, de = 0.0;
  paire ier{};
  sc2_deformation_point_zone(1, 1, y, z, d, e0, e, de, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  return e;
}

// A unit square of concrete (E = 30000) holding two tendons of 1000 mm2 at
// (0.2, 0.5) and (0.8, 0.5), tensioned (final own plane at -0.005: 0.15 MN
// each), no hole. Under a target (N, My, Mz) about the centre the concrete
// carries N + 0.3 MN: strain (N + 0.3) / 30000 at the centre, curvatures
// My / (E / 12) and Mz / (E / 12).
struct CablesTendusReperes : Equilibre {
  static constexpr double e_mod = 30000.0;
  void SetUp() override {
    Equilibre::SetUp();
    creer_loi(1, el, {0.0}, {{0.0, e_mod}});
    constructeur c(1);
    c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1))
        .zone(2, sc2_par_semis, 1, {{0.2, 0.5}, {0.8, 0.5}}, true, 1)
        .param(2, 1e-3, 0.0);
    paire ier{};
    sc2_fixer_deform_zone(1, 2, sc2_par_cumul_non, sc2_par_def_finale, vd{-0.005, 0.0, 0.0}, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
};

TEST_F(CablesTendusReperes, MemesDeformationsDansChaqueRepere) {
  // Prestress alone (the target 0: a tolerance that no frame may loosen), then with forces.
  for (const vec3 f : {vec3{0.0, 0.0, 0.0}, vec3{0.2, 0.03, 0.02}}) {
    const double ec = (f[0] + 0.3) / e_mod, ry = f[1] / (e_mod / 12.0), rz = f[2] / (e_mod / 12.0);
    for (const repere& r : reperes) {
      paire ier{};
      sc2_fixer_repere_sollicitation(1, r.y, r.z, r.angle, ier);
      vd d(3, 0.0);
      const vec3 f_r = efforts_dans_repere(f, 0.5, 0.5, r);
      sc2_solliciter_section(true, 1, el, vd(f_r.begin(), f_r.end()), d, ier);
      EXPECT_EQ(ier, (paire{0, 0})) << r.y << " " << f[0];
      // Within what the search's tolerance leaves on the forces about the centre (1e-5 of them, or
      // 1e-8 MN for a target 0): a residual r moves a corner's strain by at most
      // r (1 / (E A) + 0.5 / (E I) + 0.5 / (E I)) = 13 r / E.
      const double tolerance = 13.0 * (1e-5 * std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]) + 1e-8) / e_mod;
      for (const point& p : rectangle(0, 0, 1, 1))
        EXPECT_NEAR(deformation_point(p[0], p[1], d), ec + ry * (p[1] - 0.5) - rz * (p[0] - 0.5), tolerance)
            << r.y << " " << r.angle << " " << f[0] << " corner " << p[0] << " " << p[1];
    }
  }
}

// ---- Steel on one line or at one point, the concrete cracked through

// Bars of 3 cm2 x t^2 (E = 200000, linear both ways) at abscissae s t along
// a line through p0 = (0.1, -0.15) t turned by `angle_ligne`, alone or in a
// concrete rectangle [-0.4, 0.4] t x [-0.5, 0.5] t that carries nothing in
// tension (E = 30000 in compression), the section scaled by t. The bars
// are given the strains e(s) = a + b s of a plane whose gradient runs along
// their line (a = -8e-4, b = 4e-4 per unit of s; one bar: a alone), so
// that the concrete is in tension everywhere (|b| x 0.7 < |a| at every
// corner): the forces F_i = E A e_i and their sum F = sum F_i (1, z_i,
// -y_i) are the target, written in the load frame. The section carries it
// by its bars alone, and the plane is that one: the strains of the bars,
// and no curvature about their line (none at all for one bar).
struct cas_ligne {
  const char* nom;
  std::vector<double> s;
  double angle_ligne;
  bool beton;
  double t;
  repere r;
};

std::ostream& operator<<(std::ostream& o, const cas_ligne& c) { return o << c.nom; }

const cas_ligne cas_lignes[] = {
    {"UneBarre", {0.0}, 0.0, true, 1.0, {0.3, -0.2, 0.5236}},
    {"UneBarreSeule", {0.0}, 0.0, false, 0.03, {2000.0, 1000.0, 1.0}},
    {"DeuxBarres", {-0.3, 0.3}, 0.3, true, 30.0, {-1e5, 1e5, 1.0}},
    {"DeuxBarresSeules", {-0.3, 0.25}, std::acos(-1.0) / 2.0, false, 1.0, {20000.0, 10000.0, 0.0}},
    {"TroisBarres", {-0.3, 0.05, 0.3}, -1.1, true, 0.03, {0.01, 0.0, -0.7}},
    {"TroisBarresSeules", {-0.3, -0.1, 0.3}, 0.0, false, 30.0, {0.0, 0.0, 0.0}},
};

struct AciersEnLigne : Equilibre, ::testing::WithParamInterface<cas_ligne> {
  static constexpr double e_acier = 200000.0, a = -8e-4, b = 4e-4;
  std::vector<point> barres;
  std::array<double, 2> t_ligne{};
  point p0{};
  double aire = 0.0;
  int zone_barres = 1;

  void SetUp() override {
    Equilibre::SetUp();
    const cas_ligne& c = GetParam();
    creer_loi(1, el, {-1.0, 0.0}, {{0.0}, {0.0, 30000.0}});
    creer_loi(2, el, {0.0}, {{0.0, e_acier}});
    t_ligne = {std::cos(c.angle_ligne), std::sin(c.angle_ligne)};
    p0 = {0.1 * c.t, -0.15 * c.t};
    aire = 3e-4 * c.t * c.t;
    for (const double s : c.s) barres.push_back({p0[0] + s * c.t * t_ligne[0], p0[1] + s * c.t * t_ligne[1]});
    constructeur k(1);
    if (c.beton) {
      k.zone(1, sc2_par_contour, 1, rectangle(-0.4 * c.t, -0.5 * c.t, 0.4 * c.t, 0.5 * c.t));
      zone_barres = 2;
    }
    k.zone(zone_barres, sc2_par_semis, 2, barres, true, c.beton ? 1 : sc2_par_sans_mere)
        .param(zone_barres, aire, aire);
    paire ier{};
    sc2_fixer_repere_sollicitation(1, c.r.y, c.r.z, c.r.angle, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
  // The strain of the plane sought at the point p of the section's axes.
  double attendue(const point& p) const {
    const double s = ((p[0] - p0[0]) * t_ligne[0] + (p[1] - p0[1]) * t_ligne[1]) / GetParam().t;
    return a + (barres.size() > 1 ? b * s : 0.0);
  }
  // The target about the section's origin.
  vec3 cible() const {
    vec3 f{};
    for (const point& p : barres) {
      const double n = e_acier * attendue(p) * aire;
      f[0] += n;
      f[1] += n * p[1];
      f[2] -= n * p[0];
    }
    return f;
  }
  // The target in the load frame.
  vec3 cible_repere(const vec3& f) const { return efforts_dans_repere(f, 0.0, 0.0, GetParam().r); }
  // The plane d (load frame) gives the expected strains at the bars and at
  // the corners of the concrete (or of the bars' box), to 1e-4 of a.
  void verifier_plan(const vd& d) const {
    const double tt = GetParam().t;
    std::vector<point> points = barres;
    for (const point& p : rectangle(-0.4 * tt, -0.5 * tt, 0.4 * tt, 0.5 * tt)) points.push_back(p);
    for (const point& p : points) {
      double e0 = 0.0, e = 0.0, de = 0.0;
      paire ier{};
      sc2_deformation_point_zone(1, zone_barres, p[0], p[1], d, e0, e, de, ier);
      ASSERT_EQ(ier, (paire{0, 0}));
      EXPECT_NEAR(e, attendue(p), 1e-4 * std::abs(a)) << p[0] << " " << p[1];
    }
  }
  // A moment about the bars' line (about both axes for one bar): the moment
  // conjugate to a curvature along the line, of 1e-3 N t.
  vec3 moment_libre(const vec3& f) const {
    const double m = 1e-3 * std::abs(f[0]) * GetParam().t;
    return {f[0], f[1] + m * t_ligne[0], f[2] + m * t_ligne[1]};
  }
};

TEST_P(AciersEnLigne, EquilibreDesAciersSeulsSansPartLibre) {
  const vec3 f = cible_repere(cible());
  vd d(3, 0.0);
  paire ier{-1, -1};
  sc2_solliciter_section(true, 1, el, vd(f.begin(), f.end()), d, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  verifier_plan(d);
  // Bars alone carry no moment about their line: no equilibrium. (In the
  // concrete a small one can be carried by a compressed edge.)
  if (!GetParam().beton) {
    const vec3 g = cible_repere(moment_libre(cible()));
    d.assign(3, 0.0);
    sc2_solliciter_section(false, 1, el, vd(g.begin(), g.end()), d, ier);
    EXPECT_EQ(ier, (paire{err_equilibre, 0}));
  }
}

TEST_P(AciersEnLigne, EquilibreDuCalculAuFluage) {
  // The creep-aware search, on the same section with a creeping concrete
  // (cracked, it carries and creeps nothing): the instantaneous equilibrium
  // of the final state without history, then the permanent state.
  if (GetParam().beton) {
    paire ier{};
    sc2_fixer_fluante(1, 1, true, ier);
    sc2_fixer_c_fluage(1, 1, 2e-5, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
  const vec3 f = cible_repere(cible());
  sc2_tab_deform tab{};
  vd d(3, 0.0);
  paire ier{-1, -1};
  sc2_solliciter_final_section(true, 1, el, tab, 0, vd(f.begin(), f.end()), d, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  verifier_plan(d);
  int nb = -1;
  d.assign(3, 0.0);
  sc2_solliciter_permanent_section(true, 1, el, vd(f.begin(), f.end()), d, tab, nb, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  verifier_plan(d);
  if (!GetParam().beton) {
    const vec3 g = cible_repere(moment_libre(cible()));
    d.assign(3, 0.0);
    sc2_solliciter_final_section(false, 1, el, tab, 0, vd(g.begin(), g.end()), d, ier);
    EXPECT_EQ(ier, (paire{err_equilibre, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, AciersEnLigne, ::testing::ValuesIn(cas_lignes),
                         [](const ::testing::TestParamInfo<cas_ligne>& i) { return std::string(i.param.nom); });

// Top strain ec and neutral axis depth x of the rectangle 300 x 500 with three bars of 20 mm at d = 450 mm
// in equilibrium under N = 0, found from the stress-block closed forms of the parabola-rectangle and the
// elastic-plastic steel, independently of the section integration.
struct solution_rc {
  double x;
  vec3 plan;
  double moment;
};

struct RectangleArmeNewton : Equilibre {
  static constexpr double b = 0.3, h = 0.5, d_utile = 0.45, fcd = 20.0, ec2 = 0.002, es = 200000.0;
  static constexpr double fyd = 500.0 / 1.15;
  static inline const double as = 3.0 * std::acos(-1.0) * 0.01 * 0.01;
  static constexpr double z_barres = h / 2.0 - d_utile;

  void SetUp() override {
    Equilibre::SetUp();
    stocker(1, el, parabole_rectangle(fcd, ec2));
    stocker(2, el, acier_palier(es, fyd));
    constructeur c(1);
    c.zone(1, sc2_par_contour, 1, rectangle(-b / 2, -h / 2, b / 2, h / 2))
        .zone(2, sc2_par_semis, 2, {{-0.1, z_barres}, {0.0, z_barres}, {0.1, z_barres}}, true, 1)
        .param(2, as / 3.0, as / 3.0);
  }
  static solution_rc compatibilite(double ec) {
    // Force and moment (about the neutral axis) coefficients of the stress block over the depth x.
    const double k = ec / ec2;
    const double alpha = k <= 1.0 ? k - k * k / 3.0 : 1.0 - 1.0 / (3.0 * k);
    const double mu = k <= 1.0 ? 2.0 * k / 3.0 - k * k / 4.0 : 0.5 - 1.0 / (12.0 * k * k);
    const auto sigma_s = [](double e) { return std::max(-fyd, std::min(fyd, es * e)); };
    const auto n_de = [&](double x) { return alpha * b * x * fcd + as * sigma_s(ec * (x - d_utile) / x); };
    double bas = 1e-4, haut = d_utile;
    for (int i = 0; i < 200; ++i) {
      const double x = 0.5 * (bas + haut);
      (n_de(x) > 0.0 ? haut : bas) = x;
    }
    const double x = 0.5 * (bas + haut);
    const double z_c = h / 2.0 - x + mu / alpha * x;
    const double moment = alpha * b * x * fcd * z_c + as * sigma_s(ec * (x - d_utile) / x) * z_barres;
    const double ry = ec / x;
    return {x, {ec - ry * h / 2.0, ry, 0.0}, moment};
  }
};

TEST_F(RectangleArmeNewton, AtteintLePlanDeLaCompatibiliteDesDeformations) {
  preparer(section_de(1));
  for (const double ec : {0.0008, 0.0035}) {
    const solution_rc s = compatibilite(ec);
    vec3 d{0.0, 0.0, 0.0};
    EXPECT_EQ(resoudre(true, {0.0, s.moment, 0.0}, d), (paire{0, 0})) << ec;
    EXPECT_NEAR(d[0], s.plan[0], 1e-4 * s.plan[1] * h) << ec;
    EXPECT_NEAR(d[1] / s.plan[1], 1.0, 1e-4) << ec;
    EXPECT_NEAR(d[2], 0.0, 1e-4 * s.plan[1]) << ec;
  }
  EXPECT_NEAR(compatibilite(0.0035).moment * 1000.0, 170.0177, 5e-5);  // kN.m, as the stress block gives it
}

TEST_F(RectangleArmeNewton, MemePlanDansChaqueRepere) {
  // A search of several iterations (cracked concrete, yielded bars) gives the plane of the
  // compatibility of strains whatever the frame: its strain at each corner and at the bars.
  const solution_rc s = compatibilite(0.003);
  for (const repere& r : reperes) {
    paire ier{};
    sc2_fixer_repere_sollicitation(1, r.y, r.z, r.angle, ier);
    const vec3 f = efforts_dans_repere({0.0, s.moment, 0.0}, 0.0, 0.0, r);
    vd d(3, 0.0);
    sc2_activer_zone(1, 1, true, true, ier);
    sc2_solliciter_section(true, 1, el, vd(f.begin(), f.end()), d, ier);
    EXPECT_EQ(ier, (paire{0, 0})) << r.y;
    for (const double z : {-h / 2.0, z_barres, h / 2.0})
      for (const double y : {-b / 2.0, b / 2.0})
        EXPECT_NEAR(deformation_point(y, z, d), s.plan[0] + s.plan[1] * z, 1e-4 * s.plan[1] * h)
            << r.y << " " << r.angle << " " << y << " " << z;
  }
}

TEST_F(RectangleArmeNewton, LaDerniereEvaluationPermisePeutAtteindreLEquilibre) {
  preparer(section_de(1));
  const vec3 f{0.0, compatibilite(0.0035).moment, 0.0};
  const auto evaluations = [&](paire& ier, vec3& d) {
    d = {0.0, 0.0, 0.0};
    trace_test trace;
    ier = resoudre(true, f, d);
    int n = 0;
    for (const std::string& l : trace.fermer()) n += l.rfind("      Iteration       :", 0) == 0 ? 1 : 0;
    return n;
  };
  paire ier{};
  vec3 d{};
  const int n = evaluations(ier, d);
  ASSERT_EQ(ier, (paire{0, 0}));
  ASSERT_GE(n, 6);
  // Evaluation n is iteration max_iter + 1: still allowed to reach the equilibrium.
  sc2_par_max_iter = n - 1;
  EXPECT_EQ(evaluations(ier, d), n);
  EXPECT_EQ(ier, (paire{0, 0}));
  sc2_par_max_iter = n - 2;
  trace_test trace;
  d = {0.0, 0.0, 0.0};
  // One evaluation short: the search has not settled, which shows neither an
  // equilibrium nor its absence.
  EXPECT_EQ(resoudre(true, f, d), (paire{err_equilibre_non_determine, 0}));
  const std::vector<std::string> l = trace.fermer();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[l.size() - 2], "                ==> Echec_equilibre par nombre max iterations depasse");
  EXPECT_EQ(l.back(), "");
}

TEST_F(RectangleArmeNewton, LesTroisVerdicts) {
  paire ier{};
  sc2_fixer_bornes_loi(1, el, std::nullopt, 0.0035, ier);  // concrete crushes at ecu2
  preparer(section_de(1));
  // Beyond the moment reached at 3.5 per mille the equilibrium needs a larger concrete strain.
  const double m = compatibilite(0.0045).moment;
  vec3 d{0.0, 0.0, 0.0};
  EXPECT_EQ(resoudre(false, {0.0, m, 0.0}, d), (paire{err_epsilon_lim, 1}));
  const vec3 plan_hors_bornes = d;
  EXPECT_NEAR(d[0] + d[1] * h / 2.0, 0.0045, 1e-5);
  d = {0.0, 0.0, 0.0};
  EXPECT_EQ(resoudre(true, {0.0, m, 0.0}, d), (paire{err_equilibre, 0}));
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(d[k], plan_hors_bornes[k], 1e-9);  // the plane is returned
  // Within the bounds.
  d = {0.0, 0.0, 0.0};
  EXPECT_EQ(resoudre(true, {0.0, compatibilite(0.003).moment, 0.0}, d), (paire{0, 0}));
}

TEST_F(RectangleArmeNewton, MomentResistantParLInterfacePublique) {
  // With the concrete bounded at 3.5 per mille, the largest moment held is the ultimate moment.
  paire ier{};
  sc2_fixer_bornes_loi(1, el, std::nullopt, 0.0035, ier);
  double k = 0.0;
  sc2_effort_resistant_limite(true, 1, el, vd{0, 0, 0}, vd{0, 1.0, 0}, 0.0, 1.0, k, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_NEAR(k, compatibilite(0.0035).moment, 2e-5);
}

TEST_F(RectangleArmeNewton, SansEquilibreLePlanQuitteSaLimite) {
  preparer(section_de(1));
  // More compression than the whole section can carry: fcd A + As fyd < 4 MN.
  // The section's strain energy less the work of the force falls for ever as
  // the section shortens: the plane leaves its size limit.
  vec3 d{0.0, 0.0, 0.0};
  trace_test trace;
  EXPECT_EQ(resoudre(true, {4.0, 0.0, 0.0}, d), (paire{err_equilibre, 0}));
  const std::vector<std::string> l = trace.fermer();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l.back(), "");
  EXPECT_EQ(l[l.size() - 2].rfind("                ==> Echec_equilibre par deformee absolue depassee : ", 0), 0u)
      << l[l.size() - 2];
  EXPECT_GT(std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2]), 0.5);
}

TEST_F(RectangleArmeNewton, InterfacePubliqueRendLesVerdictsEnModeArret) {
  // In print-and-stop mode the equilibrium failures come back to the caller.
  paire ier{};
  sc2_activer_zone(1, 1, true, true, ier);
  const double m = compatibilite(0.0035).moment;
  vd d(3, 0.0);
  sc2_solliciter_section(true, 1, el, vd{0.0, m, 0.0}, d, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  const solution_rc s = compatibilite(0.0035);
  EXPECT_NEAR(d[1] / s.plan[1], 1.0, 1e-4);
  EXPECT_EXIT(
      {
        sc2_err_afficher_erreur_et_arreter();
        paire code{};
        vd plan(3, 0.0);
        sc2_solliciter_section(true, 1, el, vd{4.0, 0.0, 0.0}, plan, code);
        std::exit(code == paire{err_equilibre, 0} && pile_noms() == std::vector<std::string>{"SC2_Solliciter_Section"}
                      ? 7
                      : 8);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
