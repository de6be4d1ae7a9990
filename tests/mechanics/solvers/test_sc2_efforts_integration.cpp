#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "aide_solveurs.hpp"
#include "integration_independante.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"

namespace {

using namespace aide;
using vec3 = std::array<double, 3>;
using mat6 = std::array<double, 6>;

constexpr int el = 1010;

sc2_matrice vers_matrice(const std::vector<point>& pts) {
  sc2_matrice m(2, static_cast<int>(pts.size()));
  for (std::size_t k = 0; k < pts.size(); ++k) {
    m(0, static_cast<int>(k)) = pts[k][0];
    m(1, static_cast<int>(k)) = pts[k][1];
  }
  return m;
}

// The law stored under (materiau, el).
indep::loi stocker(int materiau, const indep::loi& l, int type_trou = sc2_par_encombrement) {
  return aide::stocker(materiau, el, l, type_trou);
}

// Largest |a - b| relative to the largest |b| of the vector.
template <std::size_t N>
double ecart(const std::array<double, N>& a, const std::array<double, N>& b) {
  double m = 0.0, e = 0.0;
  for (std::size_t k = 0; k < N; ++k) {
    m = std::max(m, std::abs(b[k]));
    e = std::max(e, std::abs(a[k] - b[k]));
  }
  return m > 0.0 ? e / m : e;
}

void contour(const std::vector<point>& pts, const indep::loi& l, const vec3& d, vec3& eff, mat6& mat) {
  eff = {};
  mat = {};
  eff_integrer_contour(vers_matrice(pts), vers_gbd(l), d, eff, &mat);
}

TEST(Integration, RectangleLoiLineaireFormesFermees) {
  const double e_mod = 30000.0, y0 = -0.1, y1 = 0.3, z0 = 0.2, z1 = 0.7;
  const double b = y1 - y0, h = z1 - z0;
  const double a = b * h;
  const double sy = a * (y0 + y1) / 2.0, sz = a * (z0 + z1) / 2.0;  // int y, int z
  const double iyy = h * (y1 * y1 * y1 - y0 * y0 * y0) / 3.0, izz = b * (z1 * z1 * z1 - z0 * z0 * z0) / 3.0;
  const double iyz = (y1 * y1 - y0 * y0) / 2.0 * (z1 * z1 - z0 * z0) / 2.0;
  const indep::loi l{{0.0}, {{0.0, e_mod}}};
  const mat6 k_attendu{e_mod * a, e_mod * sz, e_mod * izz, -e_mod * sy, -e_mod * iyz, e_mod * iyy};
  for (const vec3 d : {vec3{0.001, 0.0, 0.0}, vec3{-0.0004, 0.003, 0.0}, vec3{0.0002, -0.001, 0.004}}) {
    vec3 eff{};
    mat6 mat{};
    contour(rectangle(y0, z0, y1, z1), l, d, eff, mat);
    const vec3 f_attendu{e_mod * (d[0] * a + d[1] * sz - d[2] * sy), e_mod * (d[0] * sz + d[1] * izz - d[2] * iyz),
                         -e_mod * (d[0] * sy + d[1] * iyz - d[2] * iyy)};
    EXPECT_LT(ecart(eff, f_attendu), 1e-13) << d[0] << " " << d[1] << " " << d[2];
    EXPECT_LT(ecart(mat, k_attendu), 1e-13) << d[0] << " " << d[1] << " " << d[2];
  }
}

// Polygons of about a metre around a point off the origin, one of them not convex.
std::vector<std::vector<point>> polygones() {
  return {
      rectangle(-0.2, 0.1, 0.5, 1.1),
      {{0.0, -0.3}, {0.9, 0.2}, {0.1, 0.8}},
      {{-0.3, -0.2}, {0.6, -0.2}, {0.6, 0.1}, {0.0, 0.1}, {0.0, 0.9}, {-0.3, 0.9}},  // an L
      {{0.2, -0.4}, {0.35, 0.05}, {0.8, 0.1}, {0.4, 0.3}, {0.55, 0.8}, {0.2, 0.45}, {-0.15, 0.8}, {0.0, 0.3},
       {-0.4, 0.1}, {0.05, 0.05}},  // a star
  };
}

// Piecewise cubic laws whose terms are of the order of 10 at strains of the order of 1e-3, discontinuous.
indep::loi loi_cubique(std::mt19937& g) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  indep::loi l;
  l.starts = {-1.0, -0.001, 0.0005, 0.002};
  for (int i = 0; i < 4; ++i) l.colonnes.push_back({10.0 * u(g), 1e4 * u(g), 1e7 * u(g), 1e10 * u(g)});
  return l;
}

TEST(Integration, PolygonesLoisCubiquesContreGauss) {
  std::mt19937 g(20240611);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  int cas = 0;
  for (const auto& pts : polygones())
    for (int essai = 0; essai < 12; ++essai) {
      const indep::loi l = loi_cubique(g);
      // Planes crossing several breakpoints; every fourth without rotation.
      vec3 d{5e-4 + 1.5e-3 * u(g), 5e-3 * u(g), essai % 4 == 0 ? 0.0 : 5e-3 * u(g)};
      vec3 eff{}, eff_i{};
      mat6 mat{}, mat_i{};
      contour(pts, l, d, eff, mat);
      indep::polygone(pts, l, d, eff_i, mat_i);
      EXPECT_LT(ecart(eff, eff_i), 1e-10) << "polygone " << cas;
      EXPECT_LT(ecart(mat, mat_i), 1e-10) << "polygone " << cas;
      ++cas;
    }
}

TEST(Integration, InvarianceParRotation) {
  std::mt19937 g(7);
  const indep::loi l = loi_cubique(g);
  const std::vector<point> pts = polygones()[3];
  const vec3 d{4e-4, 3e-3, -2e-3};
  const double th = 0.7, c = std::cos(th), s = std::sin(th);
  std::vector<point> tournes;
  for (const point& p : pts) tournes.push_back({c * p[0] - s * p[1], s * p[0] + c * p[1]});
  // The strain gradient (-Rz, Ry) turns with the section.
  const double gy = -d[2], gz = d[1];
  const vec3 d_t{d[0], s * gy + c * gz, -(c * gy - s * gz)};
  vec3 eff{}, eff_t{};
  mat6 mat{}, mat_t{};
  contour(pts, l, d, eff, mat);
  contour(tournes, l, d_t, eff_t, mat_t);
  // First moments (int s y, int s z) = (-Mz, My) turn; so do (-K13, K12); the second moments as a tensor.
  const double sy = -eff[2], sz = eff[1];
  const vec3 eff_attendu{eff[0], s * sy + c * sz, -(c * sy - s * sz)};
  const double ky = -mat[3], kz = mat[1];
  const double jyy = mat[5], jzz = mat[2], jyz = -mat[4];
  const double jyy_t = c * c * jyy - 2.0 * c * s * jyz + s * s * jzz;
  const double jzz_t = s * s * jyy + 2.0 * c * s * jyz + c * c * jzz;
  const double jyz_t = c * s * jyy + (c * c - s * s) * jyz - c * s * jzz;
  const mat6 mat_attendu{mat[0], s * ky + c * kz, jzz_t, -(c * ky - s * kz), -jyz_t, jyy_t};
  EXPECT_LT(ecart(eff_t, eff_attendu), 1e-11);
  EXPECT_LT(ecart(mat_t, mat_attendu), 1e-11);
}

TEST(Integration, ContourHoraireDonneLesOpposes) {
  std::mt19937 g(11);
  const indep::loi l = loi_cubique(g);
  for (const auto& pts : polygones()) {
    std::vector<point> inverse(pts.rbegin(), pts.rend());
    for (const vec3 d : {vec3{5e-4, 2e-3, 0.0}, vec3{1e-4, -1e-3, 3e-3}}) {
      vec3 eff{}, eff_h{};
      mat6 mat{}, mat_h{};
      contour(pts, l, d, eff, mat);
      contour(inverse, l, d, eff_h, mat_h);
      for (double& x : eff_h) x = -x;
      for (double& x : mat_h) x = -x;
      EXPECT_LT(ecart(eff_h, eff), 1e-12);
      EXPECT_LT(ecart(mat_h, mat), 1e-12);
    }
  }
}

TEST(Integration, UnRzAussiPetitQuIlSoitEstIntegre) {
  // The contour integral holds in axes along which the strain does not vary: an Rz left out, however
  // small, is a strain error of Rz times the points' distance from the origin (a section written
  // at its corner, a load frame away from it), which the equilibrium cannot remove.
  std::mt19937 g(3);
  const indep::loi l = loi_cubique(g);
  for (const double rz : {1e-14, 1e-10, 1e-9, 1e-7})
    for (const point decalage : {point{0.0, 0.0}, point{3.0, -2.0}}) {
      std::vector<point> pts = polygones()[2];
      for (point& p : pts) p = {p[0] + decalage[0], p[1] + decalage[1]};
      // The same strains at the moved points.
      const vec3 d{5e-4 - 3e-3 * decalage[1] + rz * decalage[0], 3e-3, rz};
      vec3 eff{}, eff_i{};
      mat6 mat{}, mat_i{};
      contour(pts, l, d, eff, mat);
      indep::polygone(pts, l, d, eff_i, mat_i);
      EXPECT_LT(ecart(eff, eff_i), 1e-10) << rz << " " << decalage[0];
      EXPECT_LT(ecart(mat, mat_i), 1e-10) << rz << " " << decalage[0];
    }
}

TEST(Integration, DeformationEgaleAUneRuptureAppartientALIntervalleQuiCommence) {
  // A uniform strain exactly on the start of interval 3: the stress of interval 3 everywhere.
  const indep::loi l{{-1.0, 0.0, 0.25}, {{1.0}, {2.0}, {3.0, 4.0}}};
  vec3 eff{};
  mat6 mat{};
  contour(rectangle(0, 0, 2, 1), l, {0.25, 0.0, 0.0}, eff, mat);
  EXPECT_DOUBLE_EQ(eff[0], 2.0 * 4.0);
  EXPECT_DOUBLE_EQ(mat[0], 2.0 * 4.0);
}

TEST(Integration, ProfilEtSemisContreGauss) {
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  const std::vector<point> ligne{{-0.4, 0.1}, {0.3, 0.5}, {0.6, -0.2}, {0.9, 0.0}};
  for (int essai = 0; essai < 8; ++essai) {
    const indep::loi l = loi_cubique(g);
    const vec3 d{5e-4 + 1e-3 * u(g), 5e-3 * u(g), 5e-3 * u(g)};
    vec3 eff{}, eff_i{};
    mat6 mat{}, mat_i{};
    eff_integrer_profil(vers_matrice(ligne), 0.012, vers_gbd(l), d, eff, &mat);
    indep::polyligne(ligne, 0.012, l, d, eff_i, mat_i);
    EXPECT_LT(ecart(eff, eff_i), 1e-10) << essai;
    EXPECT_LT(ecart(mat, mat_i), 1e-10) << essai;
    eff = {};
    mat = {};
    eff_integrer_semis(vers_matrice(ligne), 3e-4, vers_gbd(l), d, eff, &mat);
    indep::semis(ligne, 3e-4, l, d, eff_i, mat_i);
    EXPECT_LT(ecart(eff, eff_i), 1e-13) << essai;
    EXPECT_LT(ecart(mat, mat_i), 1e-13) << essai;
  }
  // One point, or no thickness: nothing.
  vec3 eff{};
  mat6 mat{};
  eff_integrer_profil(vers_matrice({{0.1, 0.2}}), 0.01, vers_gbd(loi_cubique(g)), {1e-3, 0, 0}, eff, &mat);
  eff_integrer_profil(vers_matrice(ligne), 0.0, vers_gbd(loi_cubique(g)), {1e-3, 0, 0}, eff, &mat);
  EXPECT_EQ(eff, (vec3{}));
  EXPECT_EQ(mat, (mat6{}));
}

struct SectionPreparee : bibliotheque_vide {
  static vec3 efforts(const vec3& d, mat6* mat = nullptr, paire* ier = nullptr) {
    vec3 f{};
    paire code{};
    eff_efforts_section(d, f, mat, ier != nullptr ? *ier : code);
    return f;
  }
  static void preparer(gbd_section& s) {
    paire ier{};
    eff_section_calcul(s, el, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
  // The principal angle and inertias of the section `numero`, made of the
  // outline `l` of material 1 alone.
  struct axes_principaux {
    double alpha, e_iy, e_iz;
  };
  static axes_principaux axes_du_contour(int numero, const std::vector<point>& l) {
    constructeur c(numero);
    c.zone(1, sc2_par_contour, 1, l);
    paire ier{};
    // An angle no section gets, so that one left unset shows.
    double y = 0, z = 0, al = -1, e_sx = 0, e_iy = 0, e_iz = 0;
    sc2_caracteristiques_mecaniques(numero, el, y, z, al, e_sx, e_iy, e_iz, std::nullopt, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    return {al, e_iy, e_iz};
  }
};

// 300 x 500 mm, d = 450 mm, three bars of 20 mm (3 pi 100 = 942.48 mm2), parabola-rectangle concrete
// fcd = 20 MPa, steel fyd = 500 / 1.15 MPa with a horizontal branch; metres and MPa, compression positive.
struct RectangleArme : SectionPreparee {
  static constexpr double b = 0.3, h = 0.5, d_utile = 0.45, fcd = 20.0, ec2 = 0.002, ecu2 = 0.0035, es = 200000.0;
  static constexpr double fyd = 500.0 / 1.15;
  static inline const double as = 3.0 * std::acos(-1.0) * 0.01 * 0.01;
  void SetUp() override {
    SectionPreparee::SetUp();
    stocker(1, parabole_rectangle(fcd, ec2));
    stocker(2, acier_palier(es, fyd));
    constructeur c(1);
    const double zb = h / 2.0 - d_utile;
    c.zone(1, sc2_par_contour, 1, rectangle(-b / 2, -h / 2, b / 2, h / 2))
        .zone(2, sc2_par_semis, 2, {{-0.1, zb}, {0.0, zb}, {0.1, zb}}, true, 1)
        .param(2, as / 3.0, as / 3.0);
    preparer(c.section());
  }
  // The plane of top strain ecu2 and neutral axis at depth x.
  static vec3 plan(double x) {
    const double ry = ecu2 / x;
    return {ecu2 - ry * h / 2.0, ry, 0.0};
  }
};

TEST_F(RectangleArme, CasExactParaboleRectangle) {
  // Neutral axis depth where N = 0, by bisection on the integrated N.
  double bas = 0.01, haut = 0.4;
  for (int k = 0; k < 100; ++k) {
    const double x = 0.5 * (bas + haut);
    (efforts(plan(x))[0] > 0.0 ? haut : bas) = x;
  }
  const double x = 0.5 * (bas + haut);
  const double moment = efforts(plan(x))[1];
  // Stress block of the parabola-rectangle at ecu2 = 3.5 per mille: area 17/21, centroid 99/238 x from the top.
  const double x_attendu = as * fyd / (17.0 / 21.0 * b * fcd);
  const double m_attendu = as * fyd * (d_utile - 99.0 / 238.0 * x_attendu);
  EXPECT_NEAR(x / x_attendu, 1.0, 1e-6);
  EXPECT_NEAR(moment / m_attendu, 1.0, 1e-6);
  EXPECT_NEAR(x * 1000.0, 84.365, 5e-4);       // mm
  EXPECT_NEAR(moment * 1000.0, 170.0177, 5e-5);  // kN.m
}

TEST_F(SectionPreparee, PlanBiaxialAxeNeutreA30Degres) {
  const indep::loi l = stocker(1, parabole_rectangle(20.0, 0.002));
  constructeur c(1);
  const std::vector<point> pts = rectangle(-0.15, -0.25, 0.15, 0.25);
  c.zone(1, sc2_par_contour, 1, pts);
  preparer(c.section());
  // Strain gradient normal to a neutral axis at 30 degrees to y: (-Rz, Ry) = w (-sin 30, cos 30).
  const double w = 0.012, a = std::acos(-1.0) / 6.0;
  const vec3 d{0.001, w * std::cos(a), w * std::sin(a)};
  mat6 mat{}, mat_i{};
  vec3 eff_i{};
  const vec3 eff = efforts(d, &mat);
  indep::polygone(pts, l, d, eff_i, mat_i);
  EXPECT_LT(ecart(eff, eff_i), 1e-10);
  EXPECT_LT(ecart(mat, mat_i), 1e-10);
  EXPECT_GT(eff[0], 0.0);
  EXPECT_GT(eff[2], 0.0);  // compression on the side of negative y: -int s y > 0
}

TEST_F(SectionPreparee, FilleSemisRempliePourMoitie) {
  // Concrete E = 30000 with two bars (footprint 5e-4, steel 3e-4, E = 200000) filled 0.5.
  const indep::loi beton = stocker(1, {{0.0}, {{0.0, 30000.0}}});
  const indep::loi acier_l = stocker(2, {{0.0}, {{0.0, 200000.0}}});
  const std::vector<point> barres{{0.1, 0.1}, {0.4, 0.6}};
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 0.5, 0.7))
      .zone(2, sc2_par_semis, 2, barres, true, 1)
      .param(2, 3e-4, 5e-4)
      .remplissage(2, 0.5);
  preparer(c.section());
  const vec3 d{2e-4, 1e-3, -5e-4};
  mat6 mat{};
  const vec3 eff = efforts(d, &mat);
  vec3 e_b{}, e_t{}, e_a{};
  mat6 m_b{}, m_t{}, m_a{};
  indep::polygone(rectangle(0, 0, 0.5, 0.7), beton, d, e_b, m_b);
  indep::semis(barres, 5e-4, beton, d, e_t, m_t);
  indep::semis(barres, 3e-4, acier_l, d, e_a, m_a);
  vec3 f_attendu{};
  mat6 k_attendu{};
  for (std::size_t k = 0; k < 3; ++k) f_attendu[k] = e_b[k] - 0.5 * e_t[k] + 0.5 * e_a[k];
  for (std::size_t k = 0; k < 6; ++k) k_attendu[k] = m_b[k] - 0.5 * m_t[k] + 0.5 * m_a[k];
  EXPECT_LT(ecart(eff, f_attendu), 1e-13);
  EXPECT_LT(ecart(mat, k_attendu), 1e-13);
  // The zone alone at fill 1 less the concrete it displaces, at fill 1 too.
  vec3 acier_seul{};
  for (std::size_t k = 0; k < 3; ++k) acier_seul[k] = e_a[k] - e_t[k];
  EXPECT_LT(ecart(eff_mat_acier(2, d), acier_seul), 1e-13);
  EXPECT_EQ(eff_zone_loc(2)->c_remplissage, 0.5);  // restored
  // Stiffness of the bars alone at the zero plane, fill applied.
  indep::semis(barres, 3e-4, acier_l, {0, 0, 0}, e_a, m_a);
  mat6 k_barres{};
  for (std::size_t k = 0; k < 6; ++k) k_barres[k] = 0.5 * m_a[k];
  EXPECT_LT(ecart(eff_mat_zone(2), k_barres), 1e-13);
}

TEST_F(SectionPreparee, TrameAvecTrouDeduiteDeSaMere) {
  std::mt19937 g(17);
  const indep::loi l1 = stocker(1, loi_cubique(g));
  const indep::loi l2 = stocker(2, loi_cubique(g));
  const std::vector<point> mere = rectangle(0, 0, 2, 2), trame = rectangle(0.5, 0.5, 1.5, 1.5),
                           trou = rectangle(0.6, 0.6, 0.85, 0.8);
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, mere)
      .zone(2, sc2_par_trame, 2, trame, true, 1)
      .remplissage(2, 0.4)
      .zone(3, sc2_par_contour, sc2_par_sans_materiau, trou, false, 2);
  preparer(c.section());
  const vec3 d{5e-4, 2e-3, 1e-3};
  mat6 mat{};
  const vec3 eff = efforts(d, &mat);
  vec3 e_m{}, e_d{}, e_g{}, e_d2{}, e_g2{};
  mat6 m_m{}, m_d{}, m_g{}, m_d2{}, m_g2{};
  indep::polygone(mere, l1, d, e_m, m_m);
  indep::polygone(trame, l1, d, e_d, m_d);
  indep::polygone(trou, l1, d, e_g, m_g);
  indep::polygone(trame, l2, d, e_d2, m_d2);
  indep::polygone(trou, l2, d, e_g2, m_g2);
  vec3 f_attendu{};
  mat6 k_attendu{};
  for (std::size_t k = 0; k < 3; ++k)
    f_attendu[k] = e_m[k] - (e_g[k] + 0.4 * (e_d[k] - e_g[k])) + 0.4 * (e_d2[k] - e_g2[k]);
  for (std::size_t k = 0; k < 6; ++k)
    k_attendu[k] = m_m[k] - (m_g[k] + 0.4 * (m_d[k] - m_g[k])) + 0.4 * (m_d2[k] - m_g2[k]);
  EXPECT_LT(ecart(eff, f_attendu), 1e-10);
  EXPECT_LT(ecart(mat, k_attendu), 1e-10);
}

TEST_F(SectionPreparee, PlanPropreFinalIndependantDuPlanDeLaSection) {
  stocker(1, {{0.0}, {{0.0, 1000.0}}});
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1));
  paire ier{};
  sc2_fixer_deform_zone(1, 1, false, sc2_par_def_finale, vd{1e-3, 0.0, 0.0}, ier);
  preparer(c.section());
  for (const vec3 d : {vec3{0, 0, 0}, vec3{5e-3, -2e-3, 1e-3}}) {
    const vec3 f = efforts(d);
    EXPECT_DOUBLE_EQ(f[0], 1.0);
    EXPECT_DOUBLE_EQ(f[1], 0.5);
  }
  // The initial kind adds the zone's plane to the section's.
  sc2_fixer_deform_zone(1, 1, false, sc2_par_def_initiale, vd{1e-3, 0.0, 0.0}, ier);
  preparer(c.section());
  EXPECT_DOUBLE_EQ(efforts({1e-3, 0, 0})[0], 2.0);
}

TEST_F(SectionPreparee, ProfilOuSemisSansParametreNeComptentPas) {
  stocker(1, {{0.0}, {{0.0, 1000.0}}});
  constructeur c(1);
  c.zone(1, sc2_par_profil, 1, {{0, 0}, {1, 0}}).zone(2, sc2_par_semis, 1, {{0, 0}}).zone(3, sc2_par_profil, 1,
                                                                                            {{0, 0}});
  c.param(3, 0.5, 0.5);
  preparer(c.section());
  mat6 mat{};
  EXPECT_EQ(efforts({1e-3, 1e-3, 1e-3}, &mat), (vec3{}));
  EXPECT_EQ(mat, (mat6{}));
}

TEST_F(SectionPreparee, BornesDepasseesPremiereZoneSignalee) {
  creer_loi(1, el, {0.0}, {{0.0, 1000.0}});
  paire ier{};
  sc2_fixer_bornes_loi(1, el, -1e-3, 2e-3, ier);
  constructeur c(1);
  c.zone(7, sc2_par_contour, 1, rectangle(0, 0, 1, 1)).zone(3, sc2_par_contour, 1, rectangle(0, 2, 1, 3));
  preparer(c.section());
  // Strain 3e-3 z: zone 7 reaches 3e-3 > 2e-3, zone 3 (first in the table) reaches 9e-3.
  ier = {5, 5};
  efforts({0.0, 3e-3, 0.0}, nullptr, &ier);
  EXPECT_EQ(ier, (paire{err_epsilon_lim, 3}));
  ier = {5, 5};
  efforts({0.0, 1e-4, 0.0}, nullptr, &ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  // A tendon strain lowers both bounds; the law modification's epsilon_a shifts the strains.
  sc2_fixer_modif_lois_zone(1, 7, 1.0, 0.0, 0.0, 0.0, 0.0, 1.5e-3, ier);
  preparer(c.section());
  ier = {0, 0};
  efforts({6e-4, 0.0, 0.0}, nullptr, &ier);
  EXPECT_EQ(ier, (paire{err_epsilon_lim, 7}));  // 6e-4 > 2e-3 - 1.5e-3
}

TEST_F(SectionPreparee, BornesDUnCableParSesParts) {
  // A tendon's law bounded at -2e-3 in tension (strains negative): its part rho, bound to the concrete, is
  // at the plane's strain x plus epsilon_a, its part 1 - rho keeps epsilon_p whatever the plane. Each part
  // is held to the bounds where it exists; the plane strain x is uniform.
  creer_loi(3, el, {0.0}, {{0.0, 195000.0}});
  paire ier{};
  sc2_fixer_bornes_loi(3, el, -2e-3, std::nullopt, ier);
  constructeur c(1);
  c.zone(5, sc2_par_semis, 3, {{0.0, 0.0}}).param(5, 1e-3, 1e-3);
  struct cas {
    const char* nom;
    double rho, epsilon_a, epsilon_p, x;
    bool hors_bornes;
  };
  for (const cas& k : {
           // Not grouted: the tension's strain alone, the plane moves nothing.
           cas{"libre au-dela, plan qui l'y ramenerait", 0.0, -2.5e-3, -2.5e-3, 1e-3, true},
           cas{"libre en deca, plan qui l'en sortirait", 0.0, -1.5e-3, -1.5e-3, -1e-3, false},
           // Grouted whole: the plane's strain only.
           cas{"injecte au-dela", 1.0, -1.5e-3, -2.5e-3, -1e-3, true},
           cas{"injecte en deca", 1.0, -1.5e-3, -2.5e-3, 1e-3, false},
           // Grouted in part: both.
           cas{"part libre au-dela", 0.5, -1.5e-3, -2.5e-3, 0.0, true},
           cas{"part liee au-dela", 0.5, -1.5e-3, -1.5e-3, -1e-3, true},
           cas{"deux parts en deca", 0.5, -1.5e-3, -1.5e-3, 0.0, false},
       }) {
    sc2_fixer_modif_lois_zone(1, 5, k.rho, k.epsilon_a, 0.0, k.epsilon_p, k.epsilon_p, 0.0, ier);
    preparer(c.section());
    ier = {5, 5};
    efforts({k.x, 0.0, 0.0}, nullptr, &ier);
    EXPECT_EQ(ier, (k.hors_bornes ? paire{err_epsilon_lim, 5} : paire{0, 0})) << k.nom;
  }
}

// The numbers after the label of a trace line.
std::vector<double> nombres(const std::string& ligne, std::size_t debut) {
  std::istringstream is(ligne.substr(debut));
  std::vector<double> v;
  for (double x; is >> x;) v.push_back(x);
  return v;
}

TEST_F(SectionPreparee, TraceUneLigneDeRaideurParIntegrale) {
  stocker(1, {{0.0}, {{0.0, 10.0}}});
  stocker(2, {{0.0}, {{0.0, 100.0}}});
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 2))
      .zone(2, sc2_par_semis, 2, {{0.5, 0.5}, {0.5, 1.5}}, true, 1)
      .param(2, 0.02, 0.01)
      .remplissage(2, 0.5)
      .zone(3, sc2_par_profil, 2, {{0.0, 3.0}, {2.0, 3.0}})
      .param(3, 0.1, 0.1);
  preparer(c.section());
  trace_test trace;
  mat6 mat{};
  efforts({0, 0, 0});  // without the stiffness: no line
  efforts({1e-3, 0, 0}, &mat);
  const std::vector<std::string> l = trace.fermer();
  ASSERT_EQ(l.size(), 4u);
  const std::string contour = std::string(" ") + "          Matrice contour  : ";
  const std::string semis = std::string(" ") + "          Matrice semis    :";
  const std::string profil = std::string(" ") + "          Matrice profil   :";
  const auto verifier = [&](const std::string& ligne, const std::string& libelle, const std::vector<double>& attendu) {
    ASSERT_EQ(ligne.substr(0, libelle.size()), libelle);
    const std::vector<double> v = nombres(ligne, libelle.size());
    ASSERT_EQ(v.size(), attendu.size()) << ligne;
    for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(v[k], attendu[k], 1e-12 * std::abs(attendu[k])) << ligne;
  };
  // The concrete rectangle: E A, E int z^2, E int y^2.
  verifier(l[0], contour, {20.0, 10.0 * 8.0 / 3.0, 10.0 * 2.0 / 3.0});
  // The bars deducted with the concrete law and their footprint (0.1 per bar), times their fill 0.5;
  // then the bars with their own law and area (2 per bar), times their fill.
  verifier(l[1], semis, {0.5 * 0.2, 0.5 * 0.1 * 2.5, 0.5 * 0.1 * 0.5, 2, 1004});
  verifier(l[2], semis, {0.5 * 4.0, 0.5 * 2.0 * 2.5, 0.5 * 2.0 * 0.5, 2, 1004});
  // The plate: E t L, E t L z^2, E t L^3 / 3; then its number and type.
  verifier(l[3], profil, {20.0, 20.0 * 9.0, 10.0 * 8.0 / 3.0, 3, 1003});
  // Integers of the free format are right-aligned in 11.
  EXPECT_NE(l[3].find("           3        1003"), std::string::npos);
}

TEST_F(SectionPreparee, CaracteristiquesLoinDeLOrigine) {
  // An L of unit modulus, the rectangles [0, 0.6] x [0, 0.2] and [0, 0.2] x [0.2, 0.8] (areas 0.12
  // each, centroids (0.3, 0.1) and (0.1, 0.5)), moved up to 1e9 m from the origin: its centroid
  // moves with it, its area, principal inertias and angle stay those of the closed forms within
  // the rounding of its coordinates.
  creer_loi(1, el, {0.0}, {{0.0, 1.0}});
  const double a = 0.24, yc = 0.2, zc = 0.3;
  // About the centroid: each rectangle's own inertia plus its parallel-axis term.
  const double iy = 0.6 * 0.008 / 12.0 + 0.12 * 0.04 + 0.2 * 0.216 / 12.0 + 0.12 * 0.04;
  const double iz = 0.2 * 0.216 / 12.0 + 0.12 * 0.01 + 0.6 * 0.008 / 12.0 + 0.12 * 0.01;
  const double iyz = 0.12 * (0.1 * -0.2) + 0.12 * (-0.1 * 0.2);  // int (y - yc)(z - zc)
  const double alpha = 0.5 * std::atan(2.0 * iyz / (iz - iy));
  const double moyenne = (iy + iz) / 2.0, r = std::sqrt((iy - iz) * (iy - iz) / 4.0 + iyz * iyz);
  int numero = 1;
  for (const point o : {point{0.0, 0.0}, point{3e4, 3e4}, point{1e5, -1e5}, point{-1e9, 1e9}}) {
    std::vector<point> l{{0.0, 0.0}, {0.6, 0.0}, {0.6, 0.2}, {0.2, 0.2}, {0.2, 0.8}, {0.0, 0.8}};
    for (point& p : l) p = {p[0] + o[0], p[1] + o[1]};
    constructeur c(numero);
    c.zone(1, sc2_par_contour, 1, l);
    paire ier{};
    sc2_fixer_repere_sollicitation(numero, 0.5, -1.0, 0.3, ier);
    double y = 0, z = 0, al = 0, e_sx = 0, e_iy = 0, e_iz = 0;
    sc2_caracteristiques_mecaniques(numero, el, y, z, al, e_sx, e_iy, e_iz, std::nullopt, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    // The coordinates' rounding, relative to the L's size.
    const double arrondi = 1e-12 + 1e-15 * std::max(std::abs(o[0]), std::abs(o[1]));
    EXPECT_NEAR(y, o[0] + yc, 1e-13 + 2e-16 * std::abs(o[0])) << o[0];
    EXPECT_NEAR(z, o[1] + zc, 1e-13 + 2e-16 * std::abs(o[1])) << o[0];
    EXPECT_NEAR(e_sx, a, arrondi * a) << o[0];
    EXPECT_NEAR(al, alpha, arrondi) << o[0];
    // Iz < Iy: the principal inertia about y' is the larger one.
    EXPECT_NEAR(e_iy, moyenne + r, arrondi * iy) << o[0];
    EXPECT_NEAR(e_iz, moyenne - r, arrondi * iy) << o[0];
    ++numero;
  }
}

TEST_F(SectionPreparee, InertiesEgalesAxesDuRepere) {
  // A section whose inertia is the same about every axis through its centroid
  // keeps the frame's axes wherever it lies and however it is turned: a
  // square of side 1 (I = 1/12) and a regular hexagon of side s = 0.5
  // (I = 5 sqrt(3) s4 / 16), of unit modulus. The rounding of their
  // corners 100 km away would otherwise choose the axes (-15.7 degrees for
  // the square turned by 0.0028 degree). A rectangle 1.001 x 1, turned by 30
  // degrees, keeps its turn.
  creer_loi(1, el, {0.0}, {{0.0, 1.0}});
  const double pi = 3.141592653589793;
  struct forme {
    int cotes;
    double rayon, inertie;
  };
  int numero = 1;
  for (const forme f : {forme{4, std::sqrt(0.5), 1.0 / 12.0}, forme{6, 0.5, 5.0 * std::sqrt(3.0) / 16.0 / 16.0}}) {
    for (const point o : {point{0.0, 0.0}, point{1e5, 0.0}, point{1e5, 1e5}}) {
      for (const double degres : {0.0, 0.0028, 30.0, -17.3}) {
        SCOPED_TRACE(testing::Message() << f.cotes << " cotes en (" << o[0] << ", " << o[1] << ") tourne de "
                                        << degres);
        std::vector<point> l;
        for (int k = 0; k < f.cotes; ++k) {
          const double t = 2 * pi * k / f.cotes + pi / f.cotes + degres * pi / 180;
          l.push_back({o[0] + f.rayon * std::cos(t), o[1] + f.rayon * std::sin(t)});
        }
        const axes_principaux a = axes_du_contour(numero++, l);
        EXPECT_EQ(a.alpha, 0.0);
        EXPECT_NEAR(a.e_iy, f.inertie, 1e-9 * f.inertie);
        EXPECT_NEAR(a.e_iz, f.inertie, 1e-9 * f.inertie);
      }
    }
  }
  for (const point o : {point{0.0, 0.0}, point{1e5, 1e5}}) {
    SCOPED_TRACE(o[0]);
    const double c30 = std::cos(pi / 6), s30 = std::sin(pi / 6);
    std::vector<point> l;
    for (const point q : rectangle(-0.5005, -0.5, 0.5005, 0.5))
      l.push_back({o[0] + c30 * q[0] - s30 * q[1], o[1] + s30 * q[0] + c30 * q[1]});
    EXPECT_NEAR(axes_du_contour(numero++, l).alpha, pi / 6, 1e-9);
  }
}

TEST_F(SectionPreparee, InertiesEgalesAvecProduitAxesA45Degres) {
  // Sections whose inertias about y and z are equal and whose product is
  // not take the axes at +45 degrees, Y the axis of Iy - Iyz, whatever the
  // sign of the rounding left in Iz - Iy: written as computed, to 12
  // decimals, in single precision, at the origin and far from it. Unit
  // modulus. A 0.30 x 0.60 rectangle turned by 45 degrees, its long sides
  // along (-1, 1) or along (1, 1): 0.3 0.6^3 / 12 = 0.0054 about the axis
  // across them, 0.6 0.3^3 / 12 = 0.00135 about the axis along them; Y
  // along (1, 1).
  // An equal-leg angle, legs 0.6 x 0.2 (rectangles 0.6 x 0.2 and 0.2 x 0.4,
  // centroid 0.08 in from its outer sides): Iy = Iz = 0.6 0.2^3 / 12 + 0.12
  // 0.12^2 + 0.2 0.4^3 / 12 + 0.08 0.18^2 = 0.01736 / 3 and int y z dA =
  // -+(0.12 0.08 0.12 + 0.08 0.12 0.18) = -+0.00288, the larger inertia
  // about its axis of symmetry.
  creer_loi(1, el, {0.0}, {{0.0, 1.0}});
  const double pi = 3.141592653589793;
  const auto tourne = [&](const std::vector<point>& l, double degres) {
    const double c = std::cos(degres * pi / 180), s = std::sin(degres * pi / 180);
    std::vector<point> r;
    for (const point p : l) r.push_back({c * p[0] - s * p[1], s * p[0] + c * p[1]});
    return r;
  };
  struct forme {
    const char* nom;
    std::vector<point> points;
    double e_iy, e_iz;
  };
  const std::vector<forme> formes = {
      {"rectangle long selon (-1, 1)", tourne(rectangle(-0.15, -0.3, 0.15, 0.3), 45.0), 0.0054, 0.00135},
      {"rectangle long selon (1, 1)", tourne(rectangle(-0.15, -0.3, 0.15, 0.3), -45.0), 0.00135, 0.0054},
      {"rectangle ecrit a 12 decimales",
       {{0.106066017178, -0.318198051534},
        {0.318198051534, -0.106066017178},
        {-0.106066017178, 0.318198051534},
        {-0.318198051534, 0.106066017178}},
       0.0054,
       0.00135},
      {"corniere", {{-0.3, -0.3}, {0.3, -0.3}, {0.3, -0.1}, {-0.1, -0.1}, {-0.1, 0.3}, {-0.3, 0.3}},
       0.01736 / 3 + 0.00288, 0.01736 / 3 - 0.00288},
      {"corniere symetrique", {{0.3, 0.3}, {0.1, 0.3}, {0.1, -0.1}, {-0.3, -0.1}, {-0.3, -0.3}, {0.3, -0.3}},
       0.01736 / 3 - 0.00288, 0.01736 / 3 + 0.00288},
  };
  int numero = 1;
  for (const forme& f : formes) {
    for (const point o : {point{0.0, 0.0}, point{1e5, -1e3}, point{-3e4, 3e4}}) {
      for (const bool simple : {false, true}) {
        if (simple && (o[0] != 0.0 || o[1] != 0.0)) continue;  // singles keep no shape far away
        SCOPED_TRACE(testing::Message() << f.nom << " en (" << o[0] << ", " << o[1] << ")"
                                        << (simple ? " en simple precision" : ""));
        std::vector<point> l;
        for (const point p : f.points) {
          const point q{o[0] + p[0], o[1] + p[1]};
          l.push_back(simple ? point{double(float(q[0])), double(float(q[1]))} : q);
        }
        const axes_principaux a = axes_du_contour(numero++, l);
        EXPECT_EQ(a.alpha, 0.7853981633974483);
        // Within what singles leave of the closed forms (2^-24 of each length).
        EXPECT_NEAR(a.e_iy, f.e_iy, 1e-6 * f.e_iy);
        EXPECT_NEAR(a.e_iz, f.e_iz, 1e-6 * f.e_iz);
      }
    }
  }
  // Turned by a thousandth of a degree off the tie, Iz - Iy = (0.0054 -
  // 0.00135) sin(0.002 deg) = 1.4E-7, far above the rounding: the
  // principal axes are the rectangle's own, the axis along its long sides
  // at 45.001 degrees (Y the axis across them, at -44.999) or at 44.999
  // degrees (Y the axis along them).
  for (const double degres : {45.001, 44.999}) {
    SCOPED_TRACE(degres);
    const axes_principaux a = axes_du_contour(numero++, tourne(rectangle(-0.3, -0.15, 0.3, 0.15), degres));
    const bool y_long = degres < 45.0;
    EXPECT_NEAR(a.alpha, (y_long ? degres : degres - 90.0) * pi / 180, 1e-9);
    EXPECT_NEAR(a.e_iy, y_long ? 0.00135 : 0.0054, 1e-12);
    EXPECT_NEAR(a.e_iz, y_long ? 0.0054 : 0.00135, 1e-12);
  }
}

TEST_F(SectionPreparee, InterfacePubliqueCaracteristiquesEtEfforts) {
  // A 0.4 x 0.6 rectangle centred at (1, 2) of unit modulus, whatever the load frame.
  creer_loi(1, el, {0.0}, {{0.0, 1.0}});
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0.8, 1.7, 1.2, 2.3));
  paire ier{};
  sc2_fixer_repere_sollicitation(1, 0.5, -1.0, 0.3, ier);
  double yg = 0, zg = 0, alpha = 1, e_sx = 0, e_iy = 0, e_iz = 0;
  sc2_caracteristiques_mecaniques(1, el, yg, zg, alpha, e_sx, e_iy, e_iz, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_NEAR(yg, 1.0, 1e-14);
  EXPECT_NEAR(zg, 2.0, 1e-14);
  EXPECT_EQ(alpha, 0.0);
  EXPECT_NEAR(e_sx, 0.24, 1e-15);
  EXPECT_NEAR(e_iy, 0.4 * 0.6 * 0.6 * 0.6 / 12.0, 1e-14);
  EXPECT_NEAR(e_iz, 0.6 * 0.4 * 0.4 * 0.4 / 12.0, 1e-14);
  double y = 0, z = 0, a = 0;
  sc2_lire_repere_sollicitation(1, y, z, a, ier);
  EXPECT_EQ((std::array<double, 3>{y, z, a}), (std::array<double, 3>{0.5, -1.0, 0.3}));
  // Forces of a uniform strain in the load frame: N = e A, moments about the frame's origin.
  sc2_fixer_repere_sollicitation(1, 1.0, 0.0, 0.0, ier);
  vd f(3);
  sc2_deformer_section(1, el, vd{1e-3, 0, 0}, f, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_NEAR(f[0], 0.24e-3, 1e-17);
  EXPECT_NEAR(f[1], 0.24e-3 * 2.0, 1e-16);
  EXPECT_NEAR(f[2], 0.0, 1e-16);
}

}  // namespace
