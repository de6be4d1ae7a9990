// The analysis of thin-walled sections against mean-line thin-wall theory:
// closed forms of the channel, the box, the I-section, one wall and a tube,
// the defining properties of the principal sectorial coordinate, invariances,
// the angle rule and the wall types.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>

#include "commun/capture.hpp"
#include "outils_cisaillement.hpp"
#include "platform/unites.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_matrice_profil.hpp"

namespace {

constexpr double pi = std::numbers::pi;

// Relative closeness; values below `plancher` in magnitude count as that large.
::testing::AssertionResult proche(double a, double b, double tol = 1e-9, double plancher = 1e-300) {
  if (std::fabs(a - b) <= tol * std::max({std::fabs(a), std::fabs(b), plancher})) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

// Channel: web of height h on the z axis (thickness tw), flanges of width b
// towards +y (thickness tf). Points 1 (b, h/2), 2 (0, h/2), 3 (0, -h/2), 4 (b, -h/2).
struct U {
  double b, h, tf, tw;
  std::vector<point_essai> points() const { return {{b, h / 2}, {0, h / 2}, {0, -h / 2}, {b, -h / 2}}; }
  std::vector<paroi_essai> parois() const { return {{1, 2, tf, tf}, {2, 3, tw, tw}, {3, 4, tf, tf}}; }
};

// Rectangular box of mean-line sides b (along y) and h, corners counterclockwise from the origin.
std::vector<point_essai> points_caisson(double b, double h) { return {{0, 0}, {b, 0}, {b, h}, {0, h}}; }
std::vector<paroi_essai> parois_caisson(double t) { return {{1, 2, t, t}, {2, 3, t, t}, {3, 4, t, t}, {4, 1, t, t}}; }

// Doubly symmetric I: flanges of width b at z = +-h/2 (thickness tf), web (tw).
// Points 1..3 top flange left to right, 4..6 bottom flange.
std::vector<point_essai> points_i(double b, double h) {
  return {{-b / 2, h / 2}, {0, h / 2}, {b / 2, h / 2}, {-b / 2, -h / 2}, {0, -h / 2}, {b / 2, -h / 2}};
}
std::vector<paroi_essai> parois_i(double tf, double tw) {
  return {{1, 2, tf, tf}, {2, 3, tf, tf}, {4, 5, tf, tf}, {5, 6, tf, tf}, {5, 2, tw, tw}};
}

}  // namespace

// Channels: shear centre 3 b2 tf / (6 b tf + h tw) behind the web, on the axis
// of symmetry; I_w = tf b3 h2 (3 b tf + 2 h tw) / (12 (6 b tf + h tw)); an open
// section: K_t = K_0 = sum L t3/3, no torsion flow.
TEST(CisAnalyse, ProfilEnU) {
  for (const U u : {U{0.3, 0.8, 0.02, 0.012}, U{0.25, 0.5, 0.01, 0.01}, U{0.4, 0.3, 0.015, 0.03}}) {
    SCOPED_TRACE(u.b);
    cis_cisaillement_section s;
    analyser(s, u.points(), u.parois());
    const double e = 3 * u.b * u.b * u.tf / (6 * u.b * u.tf + u.h * u.tw);
    EXPECT_TRUE(proche(s.m_centre_torsion_rep_travail_y, -e, 1e-12));
    EXPECT_NEAR(s.m_centre_torsion_rep_travail_z, 0.0, 1e-14);
    EXPECT_NEAR(s.m_centre_torsion_rep_principal_curv_final_z, 0.0, 1e-14);
    EXPECT_EQ(s.m_angle_alpha_curv_final, 0.0);
    const double iw = u.tf * std::pow(u.b, 3) * u.h * u.h * (3 * u.b * u.tf + 2 * u.h * u.tw) /
                      (12 * (6 * u.b * u.tf + u.h * u.tw));
    EXPECT_TRUE(proche(s.m_inertie_sectorielle, iw, 1e-12));
    const double k0 = (2 * u.b * std::pow(u.tf, 3) + u.h * std::pow(u.tw, 3)) / 3;
    EXPECT_TRUE(proche(s.m_inertie_torsion_antisymetrique_k0, k0, 1e-14));
    EXPECT_TRUE(proche(s.m_inertie_torsion_totale, k0, 1e-9));
    EXPECT_NEAR(s.m_inertie_torsion_fermee_k1, 0.0, 1e-9 * k0);
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(s.cis_get_pt_paroi(j)->m_flux_torsion, 0.0, 1e-9);
  }
}

// Rectangular boxes: Bredt's K_1 = 4 A2 / (ds/t around the cell) plus K_0, the
// same torsion flow (K_1/K_t)/(2 b h) in every wall, positive along walls run
// counterclockwise; I_w = t b2 h2 (b - h)2 / (24 (b + h)); shear centre at the centroid.
TEST(CisAnalyse, CaissonRectangulaire) {
  const struct {
    double b, h, t;
  } cas[] = {{0.6, 0.4, 0.01}, {0.5, 0.5, 0.02}, {1.2, 0.3, 0.015}};
  for (const auto& c : cas) {
    for (const bool sens_direct : {true, false}) {
      SCOPED_TRACE(c.b + 10 * sens_direct);
      std::vector<paroi_essai> parois = parois_caisson(c.t);
      if (!sens_direct)
        for (paroi_essai& w : parois) std::swap(w.debut, w.fin);
      cis_cisaillement_section s;
      analyser(s, points_caisson(c.b, c.h), parois);
      const double k1 = 4 * c.b * c.b * c.h * c.h / (2 * (c.b + c.h) / c.t);
      const double k0 = 2 * (c.b + c.h) * std::pow(c.t, 3) / 3;
      EXPECT_TRUE(proche(s.m_inertie_torsion_fermee_k1, k1, 1e-10));
      EXPECT_TRUE(proche(s.m_inertie_torsion_totale, k1 + k0, 1e-12));
      const double flux = (k1 / (k1 + k0)) / (2 * c.b * c.h);
      for (int j = 1; j <= 4; ++j)
        EXPECT_TRUE(proche(s.cis_get_pt_paroi(j)->m_flux_torsion, sens_direct ? flux : -flux, 1e-10));
      const double iw = c.t * c.b * c.b * c.h * c.h * (c.b - c.h) * (c.b - c.h) / (24 * (c.b + c.h));
      EXPECT_NEAR(s.m_inertie_sectorielle, iw, 1e-12 * c.t * std::pow(c.b + c.h, 5));
      EXPECT_TRUE(proche(s.m_centre_torsion_rep_travail_y, c.b / 2, 1e-12));
      EXPECT_TRUE(proche(s.m_centre_torsion_rep_travail_z, c.h / 2, 1e-12));
    }
  }
}

// Doubly symmetric I: I_w = tf b3 h2 / 24, w = +-b h / 4 at the flange tips and
// 0 at the web ends; open: K_t = K_0.
TEST(CisAnalyse, ProfilEnI) {
  const double b = 0.3, h = 0.5, tf = 0.02, tw = 0.01;
  cis_cisaillement_section s;
  analyser(s, points_i(b, h), parois_i(tf, tw));
  EXPECT_TRUE(proche(s.m_inertie_sectorielle, tf * b * b * b * h * h / 24, 1e-12));
  const double pointe = b * h / 4;
  const double attendu[] = {pointe, 0, -pointe, -pointe, 0, pointe};
  for (int i = 1; i <= 6; ++i)
    EXPECT_NEAR(std::fabs(s.cis_get_pt_point_jonction(i)->m_aire_sectorielle_principale), std::fabs(attendu[i - 1]),
                1e-14);
  // Tips on one diagonal share their sign.
  EXPECT_GT(s.cis_get_pt_point_jonction(1)->m_aire_sectorielle_principale *
                s.cis_get_pt_point_jonction(6)->m_aire_sectorielle_principale,
            0.0);
  EXPECT_LT(s.cis_get_pt_point_jonction(1)->m_aire_sectorielle_principale *
                s.cis_get_pt_point_jonction(3)->m_aire_sectorielle_principale,
            0.0);
  EXPECT_TRUE(proche(s.m_inertie_torsion_totale, (4 * (b / 2) * std::pow(tf, 3) + h * std::pow(tw, 3)) / 3, 1e-9));
  EXPECT_NEAR(s.m_centre_torsion_rep_travail_y, 0.0, 1e-14);
  EXPECT_NEAR(s.m_centre_torsion_rep_travail_z, 0.0, 1e-14);
}

// One straight wall of length L, thickness t, at several angles: K_0 = L t3/3,
// reduced area 5 L t / 6 for a force along the wall and 0 across it.
TEST(CisAnalyse, UneParoi) {
  const double lg = 2.0, t = 0.05;
  const struct {
    double angle_degres;  // of the wall from y
    bool long_de_y;       // the principal Y axis runs along the wall
  } cas[] = {{0, true}, {30, true}, {60, false}, {90, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.angle_degres);
    const double a = c.angle_degres * pi / 180;
    cis_cisaillement_section s;
    analyser(s, {{1.0, 2.0}, {1.0 + lg * std::cos(a), 2.0 + lg * std::sin(a)}}, {{1, 2, t, t}});
    EXPECT_TRUE(proche(s.m_inertie_torsion_antisymetrique_k0, lg * t * t * t / 3, 1e-14));
    EXPECT_TRUE(proche(s.m_inertie_torsion_totale, lg * t * t * t / 3, 1e-9));
    const double le_long = c.long_de_y ? s.m_section_reduite_effort_tranchant_y : s.m_section_reduite_effort_tranchant_z;
    const double en_travers =
        c.long_de_y ? s.m_section_reduite_effort_tranchant_z : s.m_section_reduite_effort_tranchant_y;
    EXPECT_TRUE(proche(le_long, 5 * lg * t / 6, 1e-9));
    EXPECT_NEAR(en_travers, 0.0, 1e-12);
    // No flow at the free ends of a wall.
    const cis_paroi& w = *s.cis_get_pt_paroi(1);
    for (double q : {w.m_flux_cisaillement_ori_orth_z, w.m_flux_cisaillement_ext_orth_z,
                     w.m_flux_cisaillement_ori_orth_y, w.m_flux_cisaillement_ext_orth_y})
      EXPECT_NEAR(q, 0.0, 1e-9);
  }
}

// A tube of radius R as a polygon of many walls: I -> pi R3 t, K_t -> 2 pi R3 t
// (Bredt's value of the polygon itself to rounding), shear centre at the centre.
TEST(CisAnalyse, TubePolygonal) {
  const int nb = 360;
  const double r = 1.0, t = 0.01, yc = 0.5, zc = -0.3;
  std::vector<point_essai> points;
  std::vector<paroi_essai> parois;
  for (int k = 0; k < nb; ++k) {
    points.push_back({yc + r * std::cos(2 * pi * k / nb), zc + r * std::sin(2 * pi * k / nb)});
    parois.push_back({k + 1, (k + 1) % nb + 1, t, t});
  }
  cis_cisaillement_section s;
  analyser(s, points, parois);
  const double inertie = pi * r * r * r * t;
  EXPECT_TRUE(proche(s.m_i_y_principal_curv_final, inertie, 2e-4));
  EXPECT_TRUE(proche(s.m_i_z_principal_curv_final, inertie, 2e-4));
  EXPECT_TRUE(proche(s.m_inertie_torsion_totale, 2 * inertie, 2e-4));
  const double aire = nb * r * r * std::sin(2 * pi / nb) / 2;
  const double perimetre = nb * 2 * r * std::sin(pi / nb);
  EXPECT_TRUE(proche(s.m_inertie_torsion_fermee_k1, 4 * aire * aire / (perimetre / t), 1e-9));
  EXPECT_NEAR(s.m_centre_torsion_rep_travail_y, yc, 1e-9);
  EXPECT_NEAR(s.m_centre_torsion_rep_travail_z, zc, 1e-9);
  // Thin circular tube: half the area carries the shear.
  EXPECT_TRUE(proche(s.m_section_reduite_effort_tranchant_y, pi * r * t, 1e-3));
}

namespace {

// A section without closed form, its closed cells as (wall, +1 or -1 when run backwards).
struct section_quelconque {
  const char* nom;
  std::vector<point_essai> points;
  std::vector<paroi_essai> parois;
  std::vector<std::vector<std::pair<int, int>>> cellules;
};

std::vector<section_quelconque> sections_quelconques() {
  return {
      // Box with one tapering wall and an open lip: no symmetry.
      {"caisson",
       {{0, 0}, {0.6, 0}, {0.6, 0.4}, {0, 0.4}, {-0.2, 0.5}},
       {{1, 2, 0.01, 0.01}, {2, 3, 0.01, 0.03}, {3, 4, 0.01, 0.01}, {4, 1, 0.01, 0.01}, {4, 5, 0.008, 0.008}},
       {{{1, 1}, {2, 1}, {3, 1}, {4, 1}}}},
      // Open: an angle with tapering legs and a lip.
      {"corniere",
       {{0, 0}, {0.3, 0}, {0, 0.2}, {0.35, 0.08}},
       {{1, 2, 0.02, 0.01}, {3, 1, 0.01, 0.015}, {2, 4, 0.006, 0.006}},
       {}},
      // Two cells, one tapering wall, walls of several thicknesses.
      {"bicellulaire",
       {{0, 0}, {0.3, 0}, {0.8, 0}, {0.8, 0.4}, {0.3, 0.4}, {0, 0.4}},
       {{1, 2, 0.01, 0.01},
        {2, 3, 0.012, 0.012},
        {3, 4, 0.01, 0.025},
        {4, 5, 0.01, 0.01},
        {5, 6, 0.01, 0.01},
        {6, 1, 0.015, 0.015},
        {2, 5, 0.008, 0.008}},
       {{{1, 1}, {7, 1}, {5, 1}, {6, 1}}, {{2, 1}, {3, 1}, {4, 1}, {7, -1}}}},
  };
}

// The console of an analysis refused in a child process, which ends with
// status 3 when the flag was set and `laisse` holds of the section it left,
// 0 otherwise.
resultat_processus analyse_refusee(const std::vector<point_essai>& points, const std::vector<paroi_essai>& parois,
                                   bool (*laisse)(const cis_cisaillement_section&)) {
  return executer_dans_processus([&] {
    cis_cisaillement_section s;
    charger(s, points, parois);
    bool erreur = false;
    s.cis_calcul_cisaillement_torsion(erreur);
    plt_arreter(erreur && laisse(s) ? 3 : 0);
  });
}

// int_0^L dx/t of a wall.
double integrale_1_sur_t(const paroi_analysee& p) {
  return p.e1 == p.e2 ? p.lg / p.e1 : p.lg / (p.e2 - p.e1) * std::log(p.e2 / p.e1);
}

}  // namespace

// The principal frame: integrals along the walls of t, Y t, Z t, Y Z t, Y2 t, Z2 t.
TEST(CisAnalyse, RepereprincipalParIntegration) {
  for (const section_quelconque& c : sections_quelconques()) {
    SCOPED_TRACE(c.nom);
    cis_cisaillement_section s;
    analyser(s, c.points, c.parois);
    const double a = s.m_ax_curv_final;
    const double l = std::sqrt(s.m_i_y_principal_curv_final + s.m_i_z_principal_curv_final);  // a scale of m2
    EXPECT_TRUE(proche(integrale_section(s, [](const paroi_analysee& p, double x) { return p.t(x); }), a, 1e-12));
    EXPECT_NEAR(integrale_section(s, [](const paroi_analysee& p, double x) { return p.y(x) * p.t(x); }), 0, 1e-12 * a);
    EXPECT_NEAR(integrale_section(s, [](const paroi_analysee& p, double x) { return p.z(x) * p.t(x); }), 0, 1e-12 * a);
    EXPECT_NEAR(integrale_section(s, [](const paroi_analysee& p, double x) { return p.y(x) * p.z(x) * p.t(x); }), 0,
                1e-12 * l * l);
    // Only the given walls count: the lip makes every section lopsided.
    EXPECT_NE(s.m_angle_alpha_curv_final, 0.0);
  }
}

// Principal sectorial coordinate: continuous along every wall (its value at a
// wall's end is that of the end point), zero mean, no product with Y or Z (the
// pole is the shear centre); I_w is int w2 t along the walls.
TEST(CisAnalyse, CoordonneeSectorielle) {
  for (const section_quelconque& c : sections_quelconques()) {
    SCOPED_TRACE(c.nom);
    cis_cisaillement_section s;
    analyser(s, c.points, c.parois);
    double w_max = 0;
    for (int i = 1; i <= s.m_nb_points_jonction; ++i)
      w_max = std::max(w_max, std::fabs(s.cis_get_pt_point_jonction(i)->m_aire_sectorielle_principale));
    for (int j = 1; j <= s.m_nb_parois; ++j) {
      const paroi_analysee p = paroi_vue(s, j);
      EXPECT_NEAR(p.omega(p.lg), s.cis_get_pt_paroi(j)->m_pt_point_fin_paroi->m_aire_sectorielle_principale,
                  1e-12 * w_max)
          << "paroi " << j;
    }
    const double a = s.m_ax_curv_final;
    EXPECT_NEAR(integrale_section(s, [](const paroi_analysee& p, double x) { return p.omega(x) * p.t(x); }), 0,
                1e-12 * a * w_max);
    EXPECT_NEAR(integrale_section(s, [](const paroi_analysee& p, double x) { return p.omega(x) * p.y(x) * p.t(x); }),
                0, 1e-12 * a * w_max);
    EXPECT_NEAR(integrale_section(s, [](const paroi_analysee& p, double x) { return p.omega(x) * p.z(x) * p.t(x); }),
                0, 1e-12 * a * w_max);
    const double iw = integrale_section(s, [](const paroi_analysee& p, double x) {
      return p.omega(x) * p.omega(x) * p.t(x);
    });
    EXPECT_TRUE(proche(s.m_inertie_sectorielle, iw, 1e-9));
    EXPECT_GT(s.m_inertie_sectorielle, 0.0);
  }
}

// Torsion under a unit torque (G = 1): around every cell int q/t ds = 2 A_cell / K_t
// (Bredt), and the cells carry the moment K_1 / K_t about any point.
TEST(CisAnalyse, TorsionDesCellules) {
  for (const section_quelconque& c : sections_quelconques()) {
    SCOPED_TRACE(c.nom);
    cis_cisaillement_section s;
    analyser(s, c.points, c.parois);
    for (const auto& cellule : c.cellules) {
      double circulation = 0;
      double aire_double = 0;  // twice the signed area swept by the cell about the centroid
      for (const auto& [j, sens] : cellule) {
        const paroi_analysee p = paroi_vue(s, j);
        circulation += sens * s.cis_get_pt_paroi(j)->m_flux_torsion * integrale_1_sur_t(p);
        aire_double += sens * (p.ys * p.ze - p.zs * p.ye);
      }
      EXPECT_TRUE(proche(circulation, aire_double / s.m_inertie_torsion_totale, 1e-10));
    }
    double moment = 0;
    for (int j = 1; j <= s.m_nb_parois; ++j) {
      const paroi_analysee p = paroi_vue(s, j);
      moment += s.cis_get_pt_paroi(j)->m_flux_torsion * p.rho * p.lg;
    }
    EXPECT_NEAR(moment, s.m_inertie_torsion_fermee_k1 / s.m_inertie_torsion_totale, 1e-10);
    if (c.cellules.empty()) {
      EXPECT_NEAR(s.m_inertie_torsion_fermee_k1, 0.0, 1e-10 * s.m_inertie_torsion_totale);
    }
  }
}

// Unit shear flows of each direction: in balance at every point, resultant 1
// along the force and 0 across, no moment about the shear centre, no twist
// around the cells (int q/t ds = 0); reduced area 1 / sum int q2/t.
TEST(CisAnalyse, FluxDeCisaillement) {
  for (const section_quelconque& c : sections_quelconques()) {
    for (const int direction : {1, 2}) {
      SCOPED_TRACE(std::string(c.nom) + (direction == 1 ? " Y" : " Z"));
      cis_cisaillement_section s;
      analyser(s, c.points, c.parois);
      std::vector<double> bilan(static_cast<std::size_t>(s.m_nb_points_jonction) + 1, 0.0);
      double fy = 0, fz = 0, moment = 0, energie = 0;
      std::vector<double> q_sur_t(static_cast<std::size_t>(s.m_nb_parois) + 1, 0.0);
      for (int j = 1; j <= s.m_nb_parois; ++j) {
        const paroi_analysee p = paroi_vue(s, j);
        const cis_paroi& w = *s.cis_get_pt_paroi(j);
        bilan[w.m_ix_point_debut_paroi] -= flux_unitaire(s, j, direction, 0);
        bilan[w.m_ix_point_fin_paroi] += flux_unitaire(s, j, direction, p.lg);
        const double ext = direction == 1 ? w.m_flux_cisaillement_ext_orth_z : w.m_flux_cisaillement_ext_orth_y;
        EXPECT_NEAR(flux_unitaire(s, j, direction, p.lg), ext, 1e-12);
        const double resultante = simpson([&](double x) { return flux_unitaire(s, j, direction, x); }, p.lg);
        fy += resultante * (p.ye - p.ys) / p.lg;
        fz += resultante * (p.ze - p.zs) / p.lg;
        moment += resultante * p.rho;
        q_sur_t[j] = simpson([&](double x) { return flux_unitaire(s, j, direction, x) / p.t(x); }, p.lg);
        energie += simpson(
            [&](double x) {
              const double q = flux_unitaire(s, j, direction, x);
              return q * q / p.t(x);
            },
            p.lg);
      }
      for (int i = 1; i <= s.m_nb_points_jonction; ++i) EXPECT_NEAR(bilan[i], 0.0, 1e-12) << "point " << i;
      EXPECT_NEAR(fy, direction == 1 ? 1.0 : 0.0, 1e-10);
      EXPECT_NEAR(fz, direction == 2 ? 1.0 : 0.0, 1e-10);
      EXPECT_NEAR(moment, 0.0, 1e-10);
      for (const auto& cellule : c.cellules) {
        double circulation = 0;
        for (const auto& [j, sens] : cellule) circulation += sens * q_sur_t[j];
        EXPECT_NEAR(circulation, 0.0, 1e-9);
      }
      const double aire = direction == 1 ? s.m_section_reduite_effort_tranchant_y : s.m_section_reduite_effort_tranchant_z;
      EXPECT_TRUE(proche(aire, 1.0 / energie, 1e-9));
    }
  }
}

// Bredt with a tapering wall: int ds/t = L ln(e2/e1)/(e2 - e1) on that wall;
// K_0 of a tapering wall is int t3/3 ds = L (e1 + e2)(e12 + e22)/12.
TEST(CisAnalyse, CaissonAParoiVariable) {
  const double b = 0.6, h = 0.4, t = 0.01, e1 = 0.01, e2 = 0.03;
  cis_cisaillement_section s;
  analyser(s, points_caisson(b, h), {{1, 2, t, t}, {2, 3, e1, e2}, {3, 4, t, t}, {4, 1, t, t}});
  const double ds_sur_t = (2 * b + h) / t + h * std::log(e2 / e1) / (e2 - e1);
  const double k0 = (2 * b + h) * t * t * t / 3 + h * (e1 + e2) * (e1 * e1 + e2 * e2) / 12;
  EXPECT_TRUE(proche(s.m_inertie_torsion_antisymetrique_k0, k0, 1e-13));
  EXPECT_TRUE(proche(s.m_inertie_torsion_fermee_k1, 4 * b * b * h * h / ds_sur_t, 1e-10));
  EXPECT_EQ(s.cis_get_pt_paroi(2)->m_type_paroi, 2);
  // The warping inertia: the exact integral of the tapering wall, against Simpson's rule.
  const double iw = integrale_section(s, [](const paroi_analysee& p, double x) { return p.omega(x) * p.omega(x) * p.t(x); });
  EXPECT_TRUE(proche(s.m_inertie_sectorielle, iw, 1e-9));
}

// Swapping a wall's ends reverses its flows and exchanges their start and end
// values; nothing else changes.
TEST(CisAnalyse, ParoiRetournee) {
  for (const section_quelconque& c : sections_quelconques()) {
    SCOPED_TRACE(c.nom);
    cis_cisaillement_section s;
    analyser(s, c.points, c.parois);
    std::vector<paroi_essai> retournees = c.parois;
    const int jr = 2;
    paroi_essai& r = retournees[jr - 1];
    r = {r.fin, r.debut, r.e2, r.e1};
    cis_cisaillement_section t;
    analyser(t, c.points, retournees);
    for (double cis_cisaillement_section::*v : {&cis_cisaillement_section::m_centre_torsion_rep_travail_y,
                                                  &cis_cisaillement_section::m_centre_torsion_rep_travail_z,
                                                  &cis_cisaillement_section::m_section_reduite_effort_tranchant_y,
                                                  &cis_cisaillement_section::m_section_reduite_effort_tranchant_z,
                                                  &cis_cisaillement_section::m_inertie_torsion_totale,
                                                  &cis_cisaillement_section::m_inertie_sectorielle})
      EXPECT_TRUE(proche(s.*v, t.*v, 1e-10, 1e-4));
    for (int j = 1; j <= s.m_nb_parois; ++j) {
      const cis_paroi& a = *s.cis_get_pt_paroi(j);
      const cis_paroi& b = *t.cis_get_pt_paroi(j);
      const double sens = j == jr ? -1.0 : 1.0;
      const auto ori_z = j == jr ? &cis_paroi::m_flux_cisaillement_ext_orth_z : &cis_paroi::m_flux_cisaillement_ori_orth_z;
      const auto ext_z = j == jr ? &cis_paroi::m_flux_cisaillement_ori_orth_z : &cis_paroi::m_flux_cisaillement_ext_orth_z;
      const auto ori_y = j == jr ? &cis_paroi::m_flux_cisaillement_ext_orth_y : &cis_paroi::m_flux_cisaillement_ori_orth_y;
      const auto ext_y = j == jr ? &cis_paroi::m_flux_cisaillement_ori_orth_y : &cis_paroi::m_flux_cisaillement_ext_orth_y;
      EXPECT_NEAR(b.m_flux_cisaillement_ori_orth_z, sens * (a.*ori_z), 1e-10) << j;
      EXPECT_NEAR(b.m_flux_cisaillement_ext_orth_z, sens * (a.*ext_z), 1e-10) << j;
      EXPECT_NEAR(b.m_flux_cisaillement_ori_orth_y, sens * (a.*ori_y), 1e-10) << j;
      EXPECT_NEAR(b.m_flux_cisaillement_ext_orth_y, sens * (a.*ext_y), 1e-10) << j;
      EXPECT_NEAR(b.m_flux_torsion, sens * a.m_flux_torsion, 1e-10) << j;
    }
  }
}

// A section's results follow its size and not its place: each section times
// k = 1e-3 (under a millimetre) or 100, and moved by (1e5, -1e5) m, gives
// lengths times k (the centroid and shear centre in the working frame moved
// with it), areas times k2, inertias and torsion constants times k4, I_w
// times k6, unit shear flows over 1/k and unit torsion flows over 1/k2,
// against the section as given, to a millionth; and where the thin-wall
// theory gives zeros (an angle's shear centre at its corner, K_1 and the
// torsion flows of an open section) the zeros stay zeros of the section's
// scale. An angle 20 x 10 x 1.5 mm, whose smaller principal inertia is
// 2.3e-10 m4, is among them.
TEST(CisAnalyse, TailleEtPlaceSansEffet) {
  std::vector<section_quelconque> sections = sections_quelconques();
  sections.push_back({"corniere 20 x 10", {{0.02, 0}, {0, 0}, {0, 0.01}}, {{1, 2, 0.0015, 0.0015}, {2, 3, 0.0015, 0.0015}}, {}});
  using membre = double cis_cisaillement_section::*;
  for (const section_quelconque& c : sections) {
    SCOPED_TRACE(c.nom);
    cis_cisaillement_section r;
    analyser(r, c.points, c.parois);
    const double l = r.m_etendue;
    for (const double k : {1e-3, 100.0}) {
      for (const std::array<double, 2> d : {std::array<double, 2>{0, 0}, std::array<double, 2>{1e5, -1e5}}) {
        SCOPED_TRACE(k);
        SCOPED_TRACE(d[0]);
        std::vector<point_essai> points;
        for (const point_essai& p : c.points) points.push_back({k * p.y + d[0], k * p.z + d[1]});
        std::vector<paroi_essai> parois;
        for (const paroi_essai& w : c.parois) parois.push_back({w.debut, w.fin, k * w.e1, k * w.e2});
        cis_cisaillement_section s;
        analyser(s, points, parois);
        // A value of the section against the reference's times the scale,
        // to a millionth of the reference's scale `echelle`.
        const auto comparer = [&](double v, double v_ref, double puissance, double echelle, const char* quoi) {
          const double f = std::pow(k, puissance);
          EXPECT_NEAR(v / f, v_ref, 1e-6 * echelle) << quoi;
        };
        const double a = r.m_ax_curv_final;
        comparer(s.m_ax_curv_final, a, 2, a, "A");
        comparer(s.m_y_cg_curv_final - d[0], r.m_y_cg_curv_final, 1, l, "y_G");
        comparer(s.m_z_cg_curv_final - d[1], r.m_z_cg_curv_final, 1, l, "z_G");
        comparer(s.m_centre_torsion_rep_travail_y - d[0], r.m_centre_torsion_rep_travail_y, 1, l, "y_C");
        comparer(s.m_centre_torsion_rep_travail_z - d[1], r.m_centre_torsion_rep_travail_z, 1, l, "z_C");
        EXPECT_NEAR(s.m_angle_alpha_curv_final, r.m_angle_alpha_curv_final, 1e-6);
        for (const auto& [m, puissance, echelle, quoi] :
             {std::tuple<membre, double, double, const char*>{&cis_cisaillement_section::m_centre_torsion_rep_principal_curv_final_y, 1, l, "Y_C"},
              {&cis_cisaillement_section::m_centre_torsion_rep_principal_curv_final_z, 1, l, "Z_C"},
              {&cis_cisaillement_section::m_section_reduite_effort_tranchant_y, 2, a, "A_Y"},
              {&cis_cisaillement_section::m_section_reduite_effort_tranchant_z, 2, a, "A_Z"},
              {&cis_cisaillement_section::m_i_y_principal_curv_final, 4, a * l * l, "I_Y"},
              {&cis_cisaillement_section::m_i_z_principal_curv_final, 4, a * l * l, "I_Z"},
              {&cis_cisaillement_section::m_inertie_torsion_antisymetrique_k0, 4, r.m_inertie_torsion_antisymetrique_k0, "K_0"},
              {&cis_cisaillement_section::m_inertie_torsion_totale, 4, r.m_inertie_torsion_totale, "K_t"},
              {&cis_cisaillement_section::m_inertie_torsion_fermee_k1, 4, r.m_inertie_torsion_totale, "K_1"},
              {&cis_cisaillement_section::m_inertie_polaire_tangente, 4, a * l * l, "I_pt"},
              {&cis_cisaillement_section::m_inertie_sectorielle, 6, a * l * l * l * l, "I_w"}})
          comparer(s.*m, r.*m, puissance, echelle, quoi);
        for (int j = 1; j <= s.m_nb_parois; ++j) {
          const cis_paroi& w = *s.cis_get_pt_paroi(j);
          const cis_paroi& wr = *r.cis_get_pt_paroi(j);
          const double flux = std::max(r.m_flux_maximal_fy, r.m_flux_maximal_fz);
          comparer(w.m_flux_cisaillement_ori_orth_z, wr.m_flux_cisaillement_ori_orth_z, -1, flux, "q_Y");
          comparer(w.m_flux_cisaillement_ext_orth_y, wr.m_flux_cisaillement_ext_orth_y, -1, flux, "q_Z");
          comparer(w.m_flux_torsion, wr.m_flux_torsion, -2, std::max(r.m_flux_maximal_t, 1 / (a * l)), "q_t");
        }
      }
    }
  }
  // The angle's shear centre is its corner, in both frames of the section as given.
  cis_cisaillement_section angle;
  analyser(angle, sections.back().points, sections.back().parois);
  EXPECT_NEAR(angle.m_centre_torsion_rep_travail_y, 0.0, 1e-15);
  EXPECT_NEAR(angle.m_centre_torsion_rep_travail_z, 0.0, 1e-15);
}

// For walls of constant thickness, cutting them to any length changes no section value.
TEST(CisAnalyse, DecoupageSansEffet) {
  std::vector<section_quelconque> sections = sections_quelconques();
  for (section_quelconque& c : sections) {
    for (paroi_essai& w : c.parois) w.e2 = w.e1;
    SCOPED_TRACE(c.nom);
    cis_cisaillement_section reference;
    analyser(reference, c.points, c.parois);
    for (const double lg : {0.15, 0.07, 0.033}) {
      SCOPED_TRACE(lg);
      cis_definition_section_en_parois d;
      cis_definition_section_en_parois coupee;
      remplir_definition(d, c.points, c.parois);
      bool refus = false;
      d.cis_discretiser_parois(uef_ecrit(lg), coupee, refus);
      ASSERT_FALSE(refus);
      cis_cisaillement_section s;
      charger_definition(s, coupee);
      ASSERT_GT(s.m_nb_parois, reference.m_nb_parois);
      bool erreur = false;
      s.cis_calcul_cisaillement_torsion(erreur);
      ASSERT_FALSE(erreur);
      for (double cis_cisaillement_section::*v : {&cis_cisaillement_section::m_ax_curv_final,
                                                    &cis_cisaillement_section::m_i_y_principal_curv_final,
                                                    &cis_cisaillement_section::m_i_z_principal_curv_final,
                                                    &cis_cisaillement_section::m_inertie_torsion_antisymetrique_k0,
                                                    &cis_cisaillement_section::m_inertie_torsion_totale,
                                                    &cis_cisaillement_section::m_inertie_sectorielle,
                                                    &cis_cisaillement_section::m_centre_torsion_rep_travail_y,
                                                    &cis_cisaillement_section::m_centre_torsion_rep_travail_z,
                                                    &cis_cisaillement_section::m_section_reduite_effort_tranchant_y})
        EXPECT_TRUE(proche(s.*v, reference.*v, 1e-9, 1e-4));
    }
  }
}

// The numbering of the points changes nothing but rounding: each section cut
// finely, its points numbered far apart (the systems are then solved in the
// numbering that narrows their profile), gives the results of the points in
// their order, point by point and wall by wall.
TEST(CisAnalyse, NumerotationDesPointsSansEffet) {
  for (const section_quelconque& c : sections_quelconques()) {
    SCOPED_TRACE(c.nom);
    cis_definition_section_en_parois d;
    cis_definition_section_en_parois coupee;
    remplir_definition(d, c.points, c.parois);
    bool refus = false;
    d.cis_discretiser_parois(uef_ecrit(0.005), coupee, refus);
    ASSERT_FALSE(refus);
    const int n = coupee.m_les_points_jonction_parois.nombre();
    std::vector<point_essai> points;
    for (int i = 1; i <= n; ++i) {
      const cis_point_jonction_parois& p = cis_point_de_liste(coupee.m_les_points_jonction_parois, i);
      points.push_back({p.m_y, p.m_z});
    }
    std::vector<paroi_essai> parois;
    for (int j = 1; j <= coupee.m_les_parois.nombre(); ++j) {
      const cis_paroi& w = cis_paroi_de_liste(coupee.m_les_parois, j);
      parois.push_back({w.m_ix_point_debut_paroi, w.m_ix_point_fin_paroi, w.m_epaisseur_debut_paroi,
                        w.m_epaisseur_fin_paroi});
    }
    // Point i becomes point 1 + (k (i - 1) mod n), k prime to n and near n/3.
    int k = n / 3;
    while (std::gcd(k, n) != 1) ++k;
    const auto nouveau = [&](int i) { return 1 + static_cast<int>((static_cast<long long>(k) * (i - 1)) % n); };
    std::vector<point_essai> points_melanges(points.size());
    for (int i = 1; i <= n; ++i) points_melanges[static_cast<std::size_t>(nouveau(i) - 1)] = points[static_cast<std::size_t>(i - 1)];
    std::vector<paroi_essai> parois_melangees = parois;
    for (paroi_essai& w : parois_melangees) {
      w.debut = nouveau(w.debut);
      w.fin = nouveau(w.fin);
    }
    cis_cisaillement_section a;
    analyser(a, points, parois);
    cis_cisaillement_section b;
    analyser(b, points_melanges, parois_melangees);
    // The cut's own order is kept; the scattered one is renumbered.
    for (int i = 1; i < n; ++i) ASSERT_EQ(a.m_position_profil[static_cast<std::size_t>(i)], i);
    int deplaces = 0;
    for (int i = 1; i < n; ++i) deplaces += b.m_position_profil[static_cast<std::size_t>(i)] != i ? 1 : 0;
    EXPECT_GT(deplaces, n / 2);
    for (double cis_cisaillement_section::*v :
         {&cis_cisaillement_section::m_inertie_torsion_totale, &cis_cisaillement_section::m_inertie_sectorielle,
          &cis_cisaillement_section::m_centre_torsion_rep_travail_y,
          &cis_cisaillement_section::m_centre_torsion_rep_travail_z,
          &cis_cisaillement_section::m_section_reduite_effort_tranchant_y,
          &cis_cisaillement_section::m_section_reduite_effort_tranchant_z,
          &cis_cisaillement_section::m_inertie_polaire_tangente})
      EXPECT_TRUE(proche(b.*v, a.*v, 1e-9, 1e-6));
    for (int j = 1; j <= a.m_nb_parois; ++j) {
      const cis_paroi& wa = *a.cis_get_pt_paroi(j);
      const cis_paroi& wb = *b.cis_get_pt_paroi(j);
      for (double cis_paroi::*v : {&cis_paroi::m_flux_cisaillement_ori_orth_y, &cis_paroi::m_flux_cisaillement_ext_orth_y,
                                   &cis_paroi::m_flux_cisaillement_ori_orth_z, &cis_paroi::m_flux_cisaillement_ext_orth_z,
                                   &cis_paroi::m_flux_torsion})
        EXPECT_TRUE(proche(wb.*v, wa.*v, 1e-9, 1.0)) << j;
    }
    for (int i = 1; i <= n; ++i)
      EXPECT_TRUE(proche(b.cis_get_pt_point_jonction(nouveau(i))->m_aire_sectorielle_principale,
                         a.cis_get_pt_point_jonction(i)->m_aire_sectorielle_principale, 1e-9, 1e-4))
          << i;
  }
}

// Principal angle: 0 for a product of inertia that is rounding of a zero (a
// doubly symmetric section), 45 degrees when I_y = I_z whatever the sign of
// I_yz; I_Y and I_Z not sorted; any real product of inertia, however small
// beside the inertias, turns the axes.
TEST(CisAnalyse, AnglePrincipal) {
  const double a = 0.4, t = 0.01;
  // Equal-leg angles along +y and +z (I_yz = -t a3/8) and along +y and -z (+t a3/8):
  // I_y = I_z = 5 t a3/24.
  for (const double sens : {1.0, -1.0}) {
    SCOPED_TRACE(sens);
    cis_cisaillement_section s;
    analyser(s, {{a, 0}, {0, 0}, {0, sens * a}}, {{1, 2, t, t}, {2, 3, t, t}});
    const double iyz = -sens * t * a * a * a / 8;
    const double iy = 5 * t * a * a * a / 24;
    EXPECT_TRUE(proche(s.m_angle_alpha_curv_final, 45.0, 1e-12));
    EXPECT_TRUE(proche(s.m_i_y_principal_curv_final, iy - iyz, 1e-12));
    EXPECT_TRUE(proche(s.m_i_z_principal_curv_final, iy + iyz, 1e-12));
  }
  // A tall I: I_Z < I_Y, kept in that order.
  {
    cis_cisaillement_section s;
    analyser(s, points_i(0.2, 0.8), parois_i(0.02, 0.01));
    EXPECT_EQ(s.m_angle_alpha_curv_final, 0.0);
    EXPECT_GT(s.m_i_y_principal_curv_final, s.m_i_z_principal_curv_final);
  }
  // One wall inclined by theta: I_yz / (I_y + I_z) = sin(2 theta)/2, a real
  // product down to the rounding of the sums (1e-12 of A l2): the axes turn
  // with the wall, on either side of the former cut at sin(2 theta) = 1e-4.
  for (const double theta : {1e-9, 1e-6, 0.99e-4 / 2, 1.01e-4 / 2, 1e-2}) {
    SCOPED_TRACE(theta);
    cis_cisaillement_section s;
    analyser(s, {{0, 0}, {std::cos(theta), std::sin(theta)}}, {{1, 2, t, t}});
    EXPECT_TRUE(proche(s.m_angle_alpha_curv_final, theta * 180 / pi, 1e-6));
  }
}

// Sections whose inertia is the same about every axis through the centroid
// keep the frame's axes, wherever they lie and however turned: regular
// tubes of n sides of length s = 2 R sin(pi / n) at the distance
// h = R cos(pi / n) from their centre (I = n t s (h2 + s2 / 12) / 2, half the
// polar inertia: t a3 / 4 for the equilateral tube of side a, 2 t b3 / 3 for
// the square box of side b) and a cross of arms L (I = 2 t L3 / 3). The
// rounding of their ends, 100 km away, would otherwise choose the principal
// axes at random (-33 degrees for the equilateral tube). A box 0.1 % out of
// square keeps its turn.
TEST(CisAnalyse, InertiesEgalesAxesDuRepere) {
  const double t = 0.006, r = 0.2, l = 0.25;
  struct forme {
    std::string nom;
    std::vector<point_essai> points;  // about the origin, not turned
    std::vector<paroi_essai> parois;
    double inertie;
  };
  std::vector<forme> formes = {
      {"croix", {{0, 0}, {l, 0}, {0, l}, {-l, 0}, {0, -l}}, {{1, 2, t, t}, {1, 3, t, t}, {1, 4, t, t}, {1, 5, t, t}},
       2 * t * l * l * l / 3}};
  for (const int n : {3, 4, 6, 48}) {
    forme f{"tube a " + std::to_string(n) + " cotes", {}, {}, 0.0};
    for (int k = 0; k < n; ++k) {
      f.points.push_back({r * std::cos(2 * pi * k / n), r * std::sin(2 * pi * k / n)});
      f.parois.push_back({k + 1, (k + 1) % n + 1, t, t});
    }
    const double s = 2 * r * std::sin(pi / n), h = r * std::cos(pi / n);
    f.inertie = n * t * s * (h * h + s * s / 12) / 2;
    formes.push_back(f);
  }
  for (const forme& f : formes) {
    for (const point_essai lieu : {point_essai{0, 0}, point_essai{1e5, 0}, point_essai{1e5, 1e5}}) {
      for (const double degres : {0.0, 0.0028, -17.3, 44.0}) {
        SCOPED_TRACE(testing::Message() << f.nom << " en (" << lieu.y << ", " << lieu.z << ") tourne de " << degres);
        const double theta = degres * pi / 180, c = std::cos(theta), sn = std::sin(theta);
        std::vector<point_essai> p;
        for (const point_essai& q : f.points) p.push_back({lieu.y + c * q.y - sn * q.z, lieu.z + sn * q.y + c * q.z});
        cis_cisaillement_section s;
        analyser(s, p, f.parois);
        EXPECT_EQ(s.m_angle_alpha_curv_final, 0.0);
        EXPECT_TRUE(proche(s.m_i_y_principal_curv_final, f.inertie, 1e-9));
        EXPECT_TRUE(proche(s.m_i_z_principal_curv_final, f.inertie, 1e-9));
      }
    }
  }
  // A box of sides 1.001 b and b turned by 30 degrees: its inertias differ by
  // about a thousandth of them, far beyond any rounding, at any place.
  for (const point_essai lieu : {point_essai{0, 0}, point_essai{1e5, 1e5}}) {
    SCOPED_TRACE(lieu.y);
    const double theta = pi / 6, c = std::cos(theta), sn = std::sin(theta);
    std::vector<point_essai> p;
    for (const point_essai& q : points_caisson(1.001 * 0.4, 0.4))
      p.push_back({lieu.y + c * q.y - sn * q.z, lieu.z + sn * q.y + c * q.z});
    cis_cisaillement_section s;
    analyser(s, p, parois_caisson(t));
    EXPECT_TRUE(proche(s.m_angle_alpha_curv_final, 30.0, 1e-6));
  }
}

// A slender I turned by a hair keeps its weak axis: the flanges b = 0.05 wide,
// tf = 0.01, 1.0 apart, web 0.005, turned by theta. A shear force V along
// the principal Y axis (across the web) flows in the flanges only, as in two
// rectangles: the largest flow at the web, V (b2/8) / (2 b3/12) = 0.75 V / b
// (a stress 0.75 V / (b tf)), and A_Y = (5/6) 2 b tf, whatever theta; with the
// product of inertia dropped (the axes left at 0 for I_yz below 1/20000 of
// the polar inertia) a turn of 0.0028 degree gave A_Y 8.2970E-4.
TEST(CisAnalyse, IEtroitTourneDUnCheveu) {
  const double b = 0.05, tf = 0.01, tw = 0.005, h = 1.0, v = 0.1;
  for (const double degres : {0.0, 1e-6, 0.0028, 0.01, 30.0}) {
    SCOPED_TRACE(degres);
    const double theta = degres * pi / 180, c = std::cos(theta), sn = std::sin(theta);
    std::vector<point_essai> p;
    for (const point_essai& q : points_i(b, h)) p.push_back({c * q.y - sn * q.z, sn * q.y + c * q.z});
    cis_cisaillement_section s;
    analyser(s, p, parois_i(tf, tw));
    EXPECT_TRUE(proche(s.m_angle_alpha_curv_final, degres, 1e-6, 1e-9));
    EXPECT_TRUE(proche(s.m_i_z_principal_curv_final, 2 * tf * b * b * b / 12, 1e-9));
    EXPECT_TRUE(proche(s.m_section_reduite_effort_tranchant_y, 5.0 / 6.0 * 2 * b * tf, 1e-9));
    // The unit flow at the web's end of each half-flange, 0.75 / b for V = 1.
    for (int j : {1, 2, 3, 4}) {
      const cis_paroi& w = *s.cis_get_pt_paroi(j);
      const double au_noeud = (j % 2 == 1) ? w.m_flux_cisaillement_ext_orth_z : w.m_flux_cisaillement_ori_orth_z;
      EXPECT_TRUE(proche(std::fabs(au_noeud) * v / tf, 0.75 * v / (b * tf), 1e-9)) << j;
    }
  }
}

// A section symmetric about one axis keeps the frame's axes wherever it
// lies: a T of flange 0.2 x 10 mm and web 0.2 x 8 mm symmetric about z, its
// ends placed in doubles up to 1E7 m away, a flange's tip a rounding step of
// that place off (1.5E-11 m at 1E5 m), as reading it can leave it: a product
// of inertia of about A l times that step. About the centroid, zg = 0.002 x 0.1 / A above
// the web's middle: I_Y = 0.002 (0.1 - zg)^2 + 0.008 x 0.2^3 / 12 + 0.0016
// zg^2, I_Z = 0.01 x 0.2^3 / 12. A tall I turned by 0.0028 degree at 1E5 m
// keeps its turn.
TEST(CisAnalyse, SymetrieLoinDeLOrigine) {
  const double aire = 0.2 * 0.01 + 0.2 * 0.008, zg = 0.002 * 0.1 / aire;
  const double iy = 0.002 * (0.1 - zg) * (0.1 - zg) + 0.008 * 0.008 / 12 + 0.0016 * zg * zg;
  for (const point_essai lieu : {point_essai{0, 0}, point_essai{1e3, 1e3}, point_essai{1e5, 1e5},
                                 point_essai{-1e5, 1e5}, point_essai{1e7, -1e7}}) {
    SCOPED_TRACE(testing::Message() << "te en (" << lieu.y << ", " << lieu.z << ")");
    cis_cisaillement_section s;
    // The right tip read a step off.
    const double pointe = std::nextafter(lieu.y + 0.1, 2 * lieu.y + 1);
    analyser(s, {{lieu.y - 0.1, lieu.z + 0.1}, {lieu.y, lieu.z + 0.1}, {pointe, lieu.z + 0.1}, {lieu.y, lieu.z - 0.1}},
             {{1, 2, 0.01, 0.01}, {2, 3, 0.01, 0.01}, {2, 4, 0.008, 0.008}});
    EXPECT_EQ(s.m_angle_alpha_curv_final, 0.0);
    EXPECT_TRUE(proche(s.m_i_y_principal_curv_final, iy, 1e-7));  // the ends known to 2E-9 m at 1E7 m
    EXPECT_TRUE(proche(s.m_i_z_principal_curv_final, 0.01 * 0.008 / 12, 1e-7));
  }
  const double theta = 0.0028 * pi / 180, c = std::cos(theta), sn = std::sin(theta);
  std::vector<point_essai> p;
  for (const point_essai& q : points_i(0.05, 1.0)) p.push_back({1e5 + c * q.y - sn * q.z, 1e5 + sn * q.y + c * q.z});
  cis_cisaillement_section s;
  analyser(s, p, parois_i(0.01, 0.005));
  EXPECT_TRUE(proche(s.m_angle_alpha_curv_final, 0.0028, 1e-4));
}

// A wall is of constant thickness when |e2 - e1| / e_m <= 0.005: its final
// thicknesses are then both e_m; otherwise the given ones.
TEST(CisAnalyse, TypeDeParoi) {
  const struct {
    double e1, e2;
    int type;
    double finale1, finale2;
  } cas[] = {{399, 401, 1, 400, 400}, {401, 399, 1, 400, 400}, {399, 401.01, 2, 399, 401.01}, {0.2, 0.2, 1, 0.2, 0.2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.e2);
    cis_cisaillement_section s;
    charger(s, {{0, 0}, {1000, 0}}, {{1, 2, c.e1, c.e2}});
    s.cis_calcul_caracteristiques_np_section();
    const cis_paroi& w = *s.cis_get_pt_paroi(1);
    EXPECT_EQ(w.m_type_paroi, c.type);
    EXPECT_EQ(w.m_epaisseur_debut_paroi_finale, c.finale1);
    EXPECT_EQ(w.m_epaisseur_fin_paroi_finale, c.finale2);
    // The sums keep the given linear thickness.
    EXPECT_TRUE(proche(s.m_caracteristiques_section_np_curv[0], 1000 * (c.e1 + c.e2) / 2, 1e-15));
    s.cis_detruire_section();
  }
}

// Two walls of thickness t between the same two points act as one wall of 2t,
// but for K_0 (2 L t3/3 against 8 L t3/3), and so K_t.
TEST(CisAnalyse, ParoisDoublees) {
  const double b = 0.6, h = 0.4, t = 0.01;
  const struct {
    const char* nom;
    std::vector<point_essai> points;
    std::vector<paroi_essai> doublees, epaisse;
    double lg;  // of the doubled wall
  } cas[] = {
      {"caisson", points_caisson(b, h),
       {{1, 2, t, t}, {2, 3, t, t}, {3, 2, t, t}, {3, 4, t, t}, {4, 1, t, t}},
       {{1, 2, t, t}, {2, 3, 2 * t, 2 * t}, {3, 4, t, t}, {4, 1, t, t}}, h},
      {"U", U{0.3, 0.8, t, t}.points(),
       {{1, 2, t, t}, {2, 3, t, t}, {2, 3, t, t}, {3, 4, t, t}},
       {{1, 2, t, t}, {2, 3, 2 * t, 2 * t}, {3, 4, t, t}}, 0.8},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    cis_cisaillement_section s, e;
    analyser(s, c.points, c.doublees);
    analyser(e, c.points, c.epaisse);
    for (double cis_cisaillement_section::*v : {&cis_cisaillement_section::m_ax_curv_final,
                                                  &cis_cisaillement_section::m_i_y_principal_curv_final,
                                                  &cis_cisaillement_section::m_i_z_principal_curv_final,
                                                  &cis_cisaillement_section::m_centre_torsion_rep_travail_y,
                                                  &cis_cisaillement_section::m_centre_torsion_rep_travail_z,
                                                  &cis_cisaillement_section::m_section_reduite_effort_tranchant_y,
                                                  &cis_cisaillement_section::m_section_reduite_effort_tranchant_z,
                                                  &cis_cisaillement_section::m_inertie_sectorielle})
      EXPECT_TRUE(proche(s.*v, e.*v, 1e-10, 1e-4));
    EXPECT_NEAR(s.m_inertie_torsion_fermee_k1, e.m_inertie_torsion_fermee_k1, 1e-10 * e.m_inertie_torsion_totale);
    EXPECT_TRUE(proche(e.m_inertie_torsion_antisymetrique_k0 - s.m_inertie_torsion_antisymetrique_k0,
                       (8 - 2) * c.lg * t * t * t / 3, 1e-10));
  }
}

// Connectivity through shared point positions, whatever the order and direction of the walls.
TEST(CisAnalyse, Connexite) {
  const struct {
    const char* nom;
    int nb_points;
    std::vector<std::pair<int, int>> parois;
    bool connexe;
  } cas[] = {
      {"une paroi", 2, {{1, 2}}, true},
      {"I", 6, {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {5, 2}}, true},
      {"I melange", 6, {{6, 5}, {2, 5}, {3, 2}, {5, 4}, {2, 1}}, true},
      {"chaine a rebours", 6, {{5, 6}, {1, 2}, {4, 5}, {2, 3}, {3, 4}}, true},
      {"deux groupes", 6, {{1, 2}, {2, 3}, {4, 5}, {5, 6}}, false},
      {"groupe isole en dernier", 7, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {6, 7}}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<point_essai> points;
    for (int i = 0; i < c.nb_points; ++i) points.push_back({std::cos(i * 1.3), std::sin(i * 0.7) + i});
    std::vector<paroi_essai> parois;
    for (const auto& [d, f] : c.parois) parois.push_back({d, f, 0.01, 0.01});
    cis_cisaillement_section s;
    charger(s, points, parois);
    bool erreur = false;
    s.cis_verification_connexite_section_a_parois(erreur);
    EXPECT_EQ(erreur, !c.connexe);
  }
}

// The command error that ends the warnings of walls the analysis refuses.
const std::string refus_parois =
    " Erreur de commande :\n"
    "      - Erreur de calcul du Cisaillement/torsion : definition des parois incorrecte\n";

// Walls that do not form one set: a warning, the flag, nothing computed.
TEST(CisAnalyse, NonConnexite) {
  const std::vector<point_essai> points{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  const std::vector<paroi_essai> parois{{1, 2, 0.01, 0.01}, {3, 4, 0.01, 0.01}};
  const resultat_processus r = executer_dans_processus([&] {
    cis_cisaillement_section s;
    charger(s, points, parois);
    bool erreur = false;
    s.cis_calcul_cisaillement_torsion(erreur);
    plt_arreter(erreur && !est_renseigne_double(s.m_ax_curv_final) &&
                        !est_renseigne_double(s.m_inertie_torsion_totale)
                    ? 0
                    : 3);
  });
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie,
            " Avertissement:\n"
            "   -Cisaillement/Torsion - Erreur dans la definition des parois: Non connexite detectee\n" +
                refus_parois);
}

// No wall, a wall of zero or undefined length, a thickness not positive: refused
// before any computation, one warning each, then the command's error, never a
// value that is not a number.
TEST(CisAnalyse, ParoisRefusees) {
  const std::string debut = " Avertissement:\n   -Cisaillement/Torsion - Erreur dans la definition des parois: ";
  const struct {
    const char* nom;
    std::vector<point_essai> points;
    std::vector<paroi_essai> parois;
    std::string console;
  } cas[] = {
      {"aucune paroi", {{0, 0}, {1, 0}}, {}, debut + "Aucune paroi\n" + refus_parois},
      {"longueur nulle", {{0, 0}, {1, 0}, {1, 0}}, {{1, 2, 0.01, 0.01}, {2, 3, 0.01, 0.01}},
       debut + "Longueur nulle ou non definie de la paroi 2\n" + refus_parois},
      {"epaisseurs nulles", {{0, 0}, {1, 0}, {1, 1}}, {{1, 2, 0, 0}, {2, 3, 0.01, -0.01}},
       debut + "Epaisseur non positive de la paroi 1\n" + debut + "Epaisseur non positive de la paroi 2\n" +
           refus_parois},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Nothing computed: the area stays unset.
    const resultat_processus r = analyse_refusee(
        c.points, c.parois, [](const cis_cisaillement_section& s) { return !est_renseigne_double(s.m_ax_curv_final); });
    EXPECT_EQ(r.statut, 3);
    EXPECT_EQ(r.sortie, c.console);
  }
  // A wall whose end point was never set has no defined length.
  const resultat_processus r = executer_dans_processus([] {
    cis_cisaillement_section s;
    s.cis_creer_section(1, 2);
    s.cis_set_point_jonction(1, point_jonction(1, 0, 0));
    s.cis_set_paroi(1, paroi(7, 1, 2, 0.01, 0.01));
    bool erreur = false;
    s.cis_calcul_cisaillement_torsion(erreur);
    plt_arreter(erreur ? 0 : 3);
  });
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie, debut + "Longueur nulle ou non definie de la paroi 7\n" + refus_parois);
}

// Matrices without a usable pivot: command errors that name the row's
// junction point or the rate of twist, the tolerance and the cause, the flag
// set, and the analysis stopped there (the run goes on to its end):
// - a point other than the last that no wall uses (number 1 at (5, 5)): its
//   row of the shear matrix is zero;
// - walls whose conductances e / L lie 1e13 apart (wall 1 of 0.1 / 0.01 =
//   10 from point 1 to 2, wall 2 of 1e-12 / 1 = 1e-12 from point 2 to point
//   3, the reference): the pivot of point 2 is what the weak wall adds to its
//   diagonal entry 10, 1e-13 of it;
// - walls 1e-9 thick and 1 long: the open walls' K_0 = sum L t3 / 3 =
//   6.7e-28 is lost in the closed-cell term sum alpha2 d ~ 1e-10 it is added
//   to, the pivot of the rate of twist.
TEST(CisAnalyse, RigiditeIncorrecte) {
  const std::string debut =
      " Erreur de commande :\n"
      "      - Erreur de calcul du Cisaillement/torsion : Rigidite de cisaillement ou de torsion incorrecte : ";
  const struct {
    std::vector<point_essai> points;
    std::vector<paroi_essai> parois;
    const char* cause;
  } cas[] = {
      {{{5, 5}, {0, 0}, {1, 0}}, {{2, 3, 0.01, 0.01}},
       "pivot du point 1 de la matrice de cisaillement inferieur a 1E-10 fois son terme diagonal (rapports "
       "epaisseur/longueur des parois trop disparates)"},
      {{{0, 0}, {0.01, 0}, {0.01, 1}}, {{1, 2, 0.1, 0.1}, {2, 3, 1e-12, 1e-12}},
       "pivot du point 2 de la matrice de cisaillement inferieur a 1E-10 fois son terme diagonal (rapports "
       "epaisseur/longueur des parois trop disparates)"},
      {{{1, 0}, {0, 0}, {0, 1}}, {{1, 2, 1e-9, 1e-9}, {2, 3, 1e-9, 1e-9}},
       "pivot de la rotation de torsion inferieur a 1E-10 fois son terme diagonal (parois trop minces devant leurs "
       "longueurs)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cause);
    // Nothing after the factorisation: the torsion constant stays unset.
    const resultat_processus r = analyse_refusee(c.points, c.parois, [](const cis_cisaillement_section& s) {
      return !est_renseigne_double(s.m_inertie_torsion_totale);
    });
    EXPECT_EQ(r.statut, 3);
    EXPECT_EQ(r.sortie, debut + c.cause + "\n");
  }
}

// The factorisation: T upper triangular with T^T T = A, over A's profile.
TEST(CisAnalyse, FactorisationDeCholesky) {
  // A = [[4, 2, -2], [2, 10, 1], [-2, 1, 6]]: T = [[2, 1, -1], [0, 3, 2/3], [0, 0, sqrt(6 - 1 - 4/9)]].
  const std::array<std::array<int, 2>, 3> non_nuls{{{1, 2}, {1, 3}, {2, 3}}};
  cis_matrice_profil a(3, non_nuls);
  const double valeurs[3][3] = {{4, 2, -2}, {2, 10, 1}, {-2, 1, 6}};
  for (int i = 1; i <= 3; ++i)
    for (int j = i; j <= 3; ++j) a(i, j) = valeurs[i - 1][j - 1];
  EXPECT_EQ(cis_factorisation_choleski(a, 1e-10), 0);
  const double t[3][3] = {{2, 1, -1}, {0, 3, 2.0 / 3}, {0, 0, std::sqrt(5 - 4.0 / 9)}};
  for (int i = 1; i <= 3; ++i)
    for (int j = i; j <= 3; ++j) EXPECT_NEAR(std::as_const(a)(i, j), t[i - 1][j - 1], 1e-15) << i << " " << j;
  // A pivot that falls to its tolerance (1e-10 of its diagonal entry) is
  // handed back by its row: [[1, 1], [1, d]] leaves d - 1 in row 2.
  const auto deux = [](double d) {
    const std::array<std::array<int, 2>, 1> plein{{{1, 2}}};
    cis_matrice_profil b(2, plein);
    b(1, 1) = 1;
    b(1, 2) = 1;
    b(2, 2) = d;
    return cis_factorisation_choleski(b, 1e-10);
  };
  EXPECT_EQ(deux(1.0), 2);
  EXPECT_EQ(deux(1.0 + 1e-11), 2);
  EXPECT_EQ(deux(1.0 + 1e-9), 0);
}

// A section of walls far beyond any structure whose characteristics overflow
// (a square box of side 1e80 m: I = 2 t a3/3 + ... ~ 1e319 m4): a command error,
// the flag set, and nothing that is not finite left for the note; the same box
// of side 1e20 m is analysed.
TEST(CisAnalyse, CaracteristiquesNonFinies) {
  const struct {
    double cote;
    bool finies;
  } cas[] = {{1e80, false}, {1e20, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cote);
    const double a = c.cote;
    const double t = a / 10;
    const resultat_processus r = executer_dans_processus([&] {
      cis_cisaillement_section s;
      charger(s, {{0, 0}, {a, 0}, {a, a}, {0, a}}, {{1, 2, t, t}, {2, 3, t, t}, {3, 4, t, t}, {4, 1, t, t}});
      bool erreur = false;
      s.cis_calcul_cisaillement_torsion(erreur);
      plt_arreter(erreur == !s.cis_caracteristiques_finies() ? 0 : 3);
    });
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, c.finies ? ""
                                 : " Erreur de commande :\n"
                                   "      - Erreur de calcul du Cisaillement/torsion : caracteristiques non finies\n");
  }
}
