#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "aide_solveurs.hpp"
#include "mechanics/solvers/sc2_diagramme.hpp"

namespace {

using namespace aide;
using vec3 = std::array<double, 3>;

constexpr int el = 1010;

sc2_matrice identite() {
  sc2_matrice p(3, 3);
  for (int k = 0; k < 3; ++k) p(k, k) = 1.0;
  return p;
}

// The plane (My, Mz) at a given N.
sc2_matrice plan_moments() {
  sc2_matrice p(3, 3);
  p(0, 1) = 1.0;
  p(1, 2) = 1.0;
  p(2, 0) = 1.0;
  return p;
}

struct Diagramme : bibliotheque_vide {
  static paire tracer(sc2_matrice& xy, const sc2_matrice& plan = identite(), double c = 0.0, bool bornes = true,
                      int num_section = 1) {
    paire ier{-1, -1};
    sc2_err_effacer();
    dgi_interaction(bornes, section_de(num_section), el, plan, c, xy, ier);
    return ier;
  }
};

// 300 x 600 mm with three bars of 20 mm at 50 mm from each face; parabola-rectangle concrete fcd = 20 MPa
// crushing at 3.5 per mille, elastic-plastic steel fyd = 500 / 1.15 MPa failing at -10 per mille.
struct DiagrammeRectangleArme : Diagramme {
  static constexpr double b = 0.3, h = 0.6, zs = 0.25, ecu = 0.0035, eud = 0.01;
  static inline const double a_barre = std::acos(-1.0) * 0.01 * 0.01;
  static inline const std::vector<point> barres{{-0.1, -zs}, {0.0, -zs}, {0.1, -zs},
                                                {-0.1, zs},  {0.0, zs},  {0.1, zs}};
  indep::loi beton, acier;

  void SetUp() override {
    Diagramme::SetUp();
    beton = stocker(1, el, parabole_rectangle(20.0, 0.002));
    acier = stocker(2, el, acier_palier(200000.0, 500.0 / 1.15), sc2_par_sans_trou);
    paire ier{};
    sc2_fixer_bornes_loi(1, el, std::nullopt, ecu, ier);
    sc2_fixer_bornes_loi(2, el, -eud, std::nullopt, ier);
    construire(1, 1.0, 0.0);
  }

  // The section as section num_section, its sizes multiplied by `echelle`
  // and moved by dz along z.
  static void construire(int num_section, double echelle, double dz) {
    std::vector<point> b_s;
    for (const point& p : barres) b_s.push_back({echelle * p[0], echelle * p[1] + dz});
    const double a = echelle * echelle * a_barre;
    constructeur c(num_section);
    c.zone(1, sc2_par_contour, 1,
           rectangle(-echelle * b / 2, -echelle * h / 2 + dz, echelle * b / 2, echelle * h / 2 + dz))
        .zone(2, sc2_par_semis, 2, b_s, true, 1)
        .param(2, a, a);
  }

  // (N, My) of the plane (Ex, Ry, 0), integrated independently of the solvers.
  std::array<double, 2> efforts(double ex, double ry) const {
    vec3 e_b{}, e_a{};
    std::array<double, 6> m{};
    indep::polygone(rectangle(-b / 2, -h / 2, b / 2, h / 2), beton, {ex, ry, 0.0}, e_b, m);
    indep::semis(barres, a_barre, acier, {ex, ry, 0.0}, e_a, m);
    return {e_b[0] + e_a[0], e_b[1] + e_a[1]};
  }

  // The boundary of the diagram: the image of the edges of the admissible planes, the quadrilateral of
  // (Ex, Ry) where the concrete reaches 3.5 per mille at a face or the steel -10 per mille at a layer.
  std::vector<std::array<double, 2>> frontiere() const {
    const double ry_a = (ecu + eud) / (h / 2 + zs);
    const std::array<std::array<double, 2>, 4> sommets{
        {{ecu - ry_a * h / 2, ry_a}, {ecu, 0.0}, {ecu - ry_a * h / 2, -ry_a}, {-eud, 0.0}}};
    std::vector<std::array<double, 2>> f;
    for (std::size_t s = 0; s < 4; ++s) {
      const auto& p = sommets[s];
      const auto& q = sommets[(s + 1) % 4];
      for (int k = 0; k < 4000; ++k) {
        const double t = k / 4000.0;
        f.push_back(efforts(p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])));
      }
    }
    return f;
  }
};

// The smallest and the largest coordinates of the points.
std::array<std::array<double, 2>, 2> bornes(const std::vector<std::array<double, 2>>& ligne) {
  std::array<double, 2> mn = ligne[0], mx = ligne[0];
  for (const auto& q : ligne)
    for (std::size_t k = 0; k < 2; ++k) {
      mn[k] = std::min(mn[k], q[k]);
      mx[k] = std::max(mx[k], q[k]);
    }
  return {mn, mx};
}

// Distance of p to the closed polyline, coordinates divided by the polyline's extents.
double distance_relative(const std::array<double, 2>& p, const std::vector<std::array<double, 2>>& ligne) {
  const auto [mn, mx] = bornes(ligne);
  const double ex = mx[0] - mn[0], ey = mx[1] - mn[1];
  double d = 1e300;
  for (std::size_t i = 0; i < ligne.size(); ++i) {
    const auto& a = ligne[i];
    const auto& c = ligne[(i + 1) % ligne.size()];
    const double ax = a[0] / ex, ay = a[1] / ey, cx = c[0] / ex, cy = c[1] / ey, px = p[0] / ex, py = p[1] / ey;
    const double l2 = (cx - ax) * (cx - ax) + (cy - ay) * (cy - ay);
    double t = l2 > 0.0 ? ((px - ax) * (cx - ax) + (py - ay) * (cy - ay)) / l2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    d = std::min(d, std::hypot(px - ax - t * (cx - ax), py - ay - t * (cy - ay)));
  }
  return d;
}

TEST_F(DiagrammeRectangleArme, ContourSurLaFrontiereAnalytiqueDansLOrdre) {
  sc2_matrice xy(2, 100);
  ASSERT_EQ(tracer(xy), (paire{0, 0}));
  const std::vector<std::array<double, 2>> f = frontiere();
  double pire = 0.0;
  for (int k = 0; k < 100; ++k) {
    const double d = distance_relative({xy(0, k), xy(1, k)}, f);
    pire = std::max(pire, d);
    EXPECT_LT(d, 0.005) << "point " << k << ": " << xy(0, k) << " " << xy(1, k);
  }
  RecordProperty("ecart_relatif_max", std::to_string(pire));
  // Counter-clockwise about the mean point: each turn of angle positive and one full turn in all.
  double ym = 0.0, zm = 0.0;
  for (int k = 0; k < 100; ++k) {
    ym += xy(0, k) / 100.0;
    zm += xy(1, k) / 100.0;
  }
  double tour = 0.0;
  for (int k = 0; k < 100; ++k) {
    const int j = (k + 1) % 100;
    const double a = std::atan2((xy(0, k) - ym) * (xy(1, j) - zm) - (xy(1, k) - zm) * (xy(0, j) - ym),
                                (xy(0, k) - ym) * (xy(0, j) - ym) + (xy(1, k) - zm) * (xy(1, j) - zm));
    EXPECT_GT(a, 0.0) << k;
    tour += a;
  }
  EXPECT_NEAR(tour, 2.0 * std::acos(-1.0), 1e-9);
  // The first point is the region's end along +x: no point lies farther.
  for (int k = 1; k < 100; ++k) EXPECT_LE(xy(0, k), xy(0, 0)) << k;
}

// Each point of the contour is a force that the section carries (the
// equilibrium from the zero plane, bounds enforced, succeeds), within a
// ten-thousandth of the extents of the boundary's closed form: the drawn
// diagram never promises more than the section gives.
TEST_F(DiagrammeRectangleArme, PointsPortesParLaSection) {
  sc2_matrice xy(2, 100);
  ASSERT_EQ(tracer(xy), (paire{0, 0}));
  const std::vector<std::array<double, 2>> f = frontiere();
  for (int k = 0; k < 100; ++k) {
    vec3 d{0.0, 0.0, 0.0};
    paire ier{-1, -1};
    eff_solliciter_section(true, {xy(0, k), xy(1, k), 0.0}, d, ier);
    EXPECT_EQ(ier[0], 0) << "point " << k << ": " << xy(0, k) << " " << xy(1, k);
    EXPECT_LT(distance_relative({xy(0, k), xy(1, k)}, f), 3e-4) << k;
  }
}

// Four points: the ends of the region along +x, +y, -x, -y, those of the
// closed form's boundary (here N from -6 As fyd to b h fcd + 6 As fyd at
// My = 0, and the largest moments of either sign), each within a
// ten-thousandth of the extent, and each on the boundary.
TEST_F(DiagrammeRectangleArme, QuatrePointsAuxExtremites) {
  sc2_matrice xy(2, 4);
  ASSERT_EQ(tracer(xy), (paire{0, 0}));
  const std::vector<std::array<double, 2>> f = frontiere();
  const auto [mn, mx] = bornes(f);
  const double ex = mx[0] - mn[0], ey = mx[1] - mn[1];
  const double n_rd = b * h * 20.0 + 6.0 * a_barre * 500.0 / 1.15;
  EXPECT_NEAR(mx[0], n_rd, 1e-4 * n_rd);  // the closed form's own top
  EXPECT_NEAR(xy(0, 0), mx[0], 1e-4 * ex);
  EXPECT_NEAR(xy(1, 1), mx[1], 1e-4 * ey);
  EXPECT_NEAR(xy(0, 2), mn[0], 1e-4 * ex);
  EXPECT_NEAR(xy(1, 3), mn[1], 1e-4 * ey);
  // Pure compression and pure tension at My = 0, the section being symmetric.
  EXPECT_NEAR(xy(1, 0), 0.0, 1e-4 * ey);
  EXPECT_NEAR(xy(1, 2), 0.0, 1e-4 * ey);
  for (int k = 0; k < 4; ++k) EXPECT_LT(distance_relative({xy(0, k), xy(1, k)}, f), 3e-4) << k;
}

TEST_F(DiagrammeRectangleArme, PlanEnMzAEffortNormalFixe) {
  // Plane (My, Mz) at N = 1 MN: by symmetry of the section, My and Mz limits are reached at Mz = 0, My = 0.
  sc2_matrice xy(2, 24);
  ASSERT_EQ(tracer(xy, plan_moments(), 1.0), (paire{0, 0}));
  double my_max = 0.0;
  for (int k = 0; k < 24; ++k) my_max = std::max(my_max, xy(0, k));
  EXPECT_GT(my_max, 0.0);
  EXPECT_NEAR(xy(1, 0), 0.0, 1e-3 * my_max);
}

// The polygon's largest side, in coordinates divided by its extents: the
// points go round the whole boundary, none piled on another.
double plus_grand_cote_relatif(const sc2_matrice& xy) {
  std::vector<std::array<double, 2>> points;
  for (int k = 0; k < xy.colonnes(); ++k) points.push_back({xy(0, k), xy(1, k)});
  const auto [mn, mx] = bornes(points);
  double l = 0.0;
  for (int k = 0; k < xy.colonnes(); ++k) {
    const int j = (k + 1) % xy.colonnes();
    l = std::max(l, std::hypot((xy(0, j) - xy(0, k)) / (mx[0] - mn[0]), (xy(1, j) - xy(1, k)) / (mx[1] - mn[1])));
  }
  return l;
}

// The same section from 3 cm to 30 m deep: N scales as the square of the
// size and My as its cube, so its diagram is the closed form's scaled, each
// point on it within the same relative tolerance, the points spread round
// it (no tie of sides judged in absolute units), the top at the section's
// resistance in pure compression, 0.3 x 0.6 x 20 + 6 x pi 0.01^2 x 500 /
// 1.15 = 4.4195 MN at scale 1, at My = 0 (a symmetric section).
TEST_F(DiagrammeRectangleArme, TailleDeLaSection) {
  const std::vector<std::array<double, 2>> f1 = frontiere();
  const double n_rd = b * h * 20.0 + 6.0 * a_barre * 500.0 / 1.15;
  int num = 2;
  for (const double s : {0.05, 0.1, 1.0, 10.0, 50.0}) {
    construire(num, s, 0.0);
    std::vector<std::array<double, 2>> f;
    for (const auto& p : f1) f.push_back({s * s * p[0], s * s * s * p[1]});
    sc2_matrice xy(2, 100);
    ASSERT_EQ(tracer(xy, identite(), 0.0, true, num), (paire{0, 0})) << s;
    for (int k = 0; k < 100; ++k) EXPECT_LT(distance_relative({xy(0, k), xy(1, k)}, f), 3e-4) << s << " " << k;
    EXPECT_LT(plus_grand_cote_relatif(xy), 0.1) << s;
    // The +x point (the first) is pure compression: x is N here.
    EXPECT_NEAR(xy(0, 0), s * s * n_rd, 1e-4 * s * s * n_rd) << s;
    EXPECT_NEAR(xy(1, 0), 0.0, 1e-4 * s * s * s * 0.3) << s;
    ++num;
  }
}

// The same section in load frames at other points along z, and the section
// moved far from the origin with its frame: the same forces at the same
// points of the boundary, whatever the frame. In a frame at z_rep the
// moment of the forces about the section's centre is My - N (0 - z_rep)
// and N stays; the search follows the section, not the frame's origin.
TEST_F(DiagrammeRectangleArme, MemesPointsDansToutRepere) {
  sc2_matrice ref(2, 100);
  ASSERT_EQ(tracer(ref), (paire{0, 0}));
  double n_max = 0.0, my_max = 0.0;
  for (int k = 0; k < 100; ++k) {
    n_max = std::max(n_max, std::abs(ref(0, k)));
    my_max = std::max(my_max, std::abs(ref(1, k)));
  }
  struct cas {
    double dz;     // the section moved along z
    double z_rep;  // the frame's point
  };
  int num = 2;
  for (const cas& c : {cas{0.0, -0.3}, cas{0.0, 0.3}, cas{0.0, 5.0}, cas{0.0, -100.0}, cas{1000.0, 1000.0},
                       cas{-2000.0, 0.0}}) {
    construire(num, 1.0, c.dz);
    paire ier{};
    sc2_fixer_repere_sollicitation(num, 0.0, c.z_rep, 0.0, ier);
    sc2_matrice xy(2, 100);
    ASSERT_EQ(tracer(xy, identite(), 0.0, true, num), (paire{0, 0})) << c.dz << " " << c.z_rep;
    for (int k = 0; k < 100; ++k) {
      EXPECT_NEAR(xy(0, k), ref(0, k), 1e-9 * n_max) << c.dz << " " << c.z_rep << " " << k;
      EXPECT_NEAR(xy(1, k) - xy(0, k) * (c.dz - c.z_rep), ref(1, k), 1e-9 * (my_max + n_max * std::abs(c.dz - c.z_rep)))
          << c.dz << " " << c.z_rep << " " << k;
    }
    ++num;
  }
}

// A concrete rectangle 0.4 x 1.0 (parabola-rectangle, fcd 20 MPa, no
// tension) holding two bars on its vertical middle line, 1500 mm2 at
// z = -0.3 and 1000 mm2 at z = 0.3, elastic (E = 200000 MPa) and bounded at
// +-2 per mille (+-400 MPa). The lowest N it carries: the concrete cracked
// through, both bars at -400 MPa, -0.6 - 0.4 = -1.0 MN, at My = -0.6 x
// -0.3 - 0.4 x 0.3 = 0.06 MN.m. Near that corner only the bars work, a
// stiffness with nothing about their line: the diagram's end along -N is
// that corner, within a ten-thousandth of its extent.
TEST_F(Diagramme, ExtremiteDesAciersSurUneLigne) {
  stocker(1, el, parabole_rectangle(20.0, 0.002));
  creer_loi(2, el, {0.0}, {{0.0, 200000.0}}, sc2_par_sans_trou);
  paire ier{};
  sc2_fixer_bornes_loi(1, el, std::nullopt, 0.0035, ier);
  sc2_fixer_bornes_loi(2, el, -0.002, 0.002, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(-0.2, -0.5, 0.2, 0.5))
      .zone(2, sc2_par_semis, 2, {{0.0, -0.3}}, true, 1)
      .param(2, 1.5e-3, 1.5e-3)
      .zone(3, sc2_par_semis, 2, {{0.0, 0.3}}, true, 1)
      .param(3, 1e-3, 1e-3);
  sc2_matrice xy(2, 40);
  ASSERT_EQ(tracer(xy), (paire{0, 0}));
  double n_min = xy(0, 0), n_max = xy(0, 0), my_min = xy(1, 0), my_max = xy(1, 0);
  int k_min = 0;
  for (int k = 1; k < 40; ++k) {
    if (xy(0, k) < n_min) k_min = k;
    n_min = std::min(n_min, xy(0, k));
    n_max = std::max(n_max, xy(0, k));
    my_min = std::min(my_min, xy(1, k));
    my_max = std::max(my_max, xy(1, k));
  }
  EXPECT_NEAR(xy(0, k_min), -1.0, 1e-4 * (n_max - n_min));
  EXPECT_NEAR(xy(1, k_min), 0.06, 1e-4 * (my_max - my_min));
  // The corner is a force the section carries, and a little beyond it is not.
  vec3 d{0.0, 0.0, 0.0};
  eff_solliciter_section(true, {-1.0 + 1e-4, 0.06, 0.0}, d, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  d = {0.0, 0.0, 0.0};
  eff_solliciter_section(true, {-1.001, 0.06, 0.0}, d, ier);
  EXPECT_EQ(ier, (paire{err_equilibre, 0}));
}

struct cas_echec {
  const char* nom;
  int lignes_plan, colonnes_plan, lignes_xy, colonnes_xy;
  paire attendu;
  std::vector<std::string> pile;
};

TEST_F(DiagrammeRectangleArme, TableauxRefuses) {
  for (const cas_echec& c :
       {cas_echec{"plan 2 x 3", 2, 3, 2, 10, {err_dim_tab, 0}, {"DGI_Interaction"}},
        cas_echec{"points sur 3 lignes", 3, 3, 3, 10, {err_dim_tab, 0}, {"DGI_Interaction"}},
        cas_echec{"trois points", 3, 3, 2, 3, {err_nbre_pts_dgi, 0}, {"DGI_Interaction"}},
        cas_echec{"plan nul", 3, 3, 2, 10, {err_mat_plan, 0}, {"LOC_Inverser_Mat_Plan", "DGI_Interaction"}}}) {
    sc2_matrice plan(c.lignes_plan, c.colonnes_plan);
    if (std::string(c.nom) != "plan nul")
      for (int k = 0; k < std::min(c.lignes_plan, c.colonnes_plan); ++k) plan(k, k) = 1.0;
    sc2_matrice xy(c.lignes_xy, c.colonnes_xy, 5.0);
    EXPECT_EQ(tracer(xy, plan), c.attendu) << c.nom;
    EXPECT_EQ(pile_noms(), c.pile) << c.nom;
    EXPECT_EQ(xy, sc2_matrice(c.lignes_xy, c.colonnes_xy)) << c.nom;  // zeroed
  }
}

TEST_F(DiagrammeRectangleArme, AucunPointInterieur) {
  // N held at 100 MN: nothing balances it.
  const sc2_matrice plan = plan_moments();
  sc2_matrice xy(2, 10);
  EXPECT_EQ(tracer(xy, plan, 100.0), (paire{err_non_point_int, 0}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"LOC_Chercher_Pt_Interieur", "DGI_Interaction"}));
  // Returned to the caller in print-and-stop mode.
  EXPECT_EXIT(
      {
        sc2_err_afficher_erreur_et_arreter();
        paire ier{};
        sc2_diagramme_interaction(true, 1, el, plan, 100.0, xy, ier);
        std::exit(ier == paire{err_non_point_int, 0} ? 7 : 8);
      },
      ::testing::ExitedWithCode(7), "");
}

TEST_F(Diagramme, RayonToujoursInterieur) {
  // A linear section without bounds balances anything: the first ray never leaves the region.
  creer_loi(1, el, {0.0}, {{0.0, 30000.0}});
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(-0.1, -0.2, 0.1, 0.2));
  sc2_matrice xy(2, 10);
  EXPECT_EQ(tracer(xy), (paire{err_non_point_ext, 0}));
  EXPECT_EQ(pile_noms(),
            (std::vector<std::string>{"LOC_Chercher_Point", "LOC_Ameliorer_Pt_Et_Cadre", "DGI_Interaction"}));
  EXPECT_EQ(xy, sc2_matrice(2, 10));
}

}  // namespace
