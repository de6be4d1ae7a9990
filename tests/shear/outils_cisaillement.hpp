// Test helpers of the shear library: thin-walled sections given as point and
// wall tables, loaded into a shear section and analysed, and reference
// integrals along the walls computed by Simpson's rule.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "shear/cis_classe_cisaillement_section.hpp"
#include "shear/cis_classe_definition_section_en_parois.hpp"

struct point_essai {
  double y, z;
};
struct paroi_essai {
  int debut, fin;  // positions from 1
  double e1, e2;
};

inline cis_point_jonction_parois point_jonction(int no, double y, double z) {
  cis_point_jonction_parois p;
  p.m_no_externe_point = no;
  p.m_y = y;
  p.m_z = z;
  return p;
}

inline cis_paroi paroi(int no, int debut, int fin, double e1, double e2) {
  cis_paroi w;
  w.m_no_externe_paroi = no;
  w.m_ix_point_debut_paroi = debut;
  w.m_ix_point_fin_paroi = fin;
  w.m_epaisseur_debut_paroi = e1;
  w.m_epaisseur_fin_paroi = e2;
  return w;
}

// Creates and fills the section: points numbered 1..n, walls numbered 1..m
// (or from `premier_no_paroi`).
inline void charger(cis_cisaillement_section& s, const std::vector<point_essai>& points,
                    const std::vector<paroi_essai>& parois, int premier_no_paroi = 1) {
  s.cis_creer_section(static_cast<int>(parois.size()), static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i)
    s.cis_set_point_jonction(static_cast<int>(i) + 1,
                             point_jonction(static_cast<int>(i) + 1, points[i].y, points[i].z));
  for (std::size_t j = 0; j < parois.size(); ++j)
    s.cis_set_paroi(static_cast<int>(j) + 1, paroi(premier_no_paroi + static_cast<int>(j), parois[j].debut,
                                                   parois[j].fin, parois[j].e1, parois[j].e2));
}

// Loads and analyses; the analysis must succeed.
inline void analyser(cis_cisaillement_section& s, const std::vector<point_essai>& points,
                     const std::vector<paroi_essai>& parois) {
  charger(s, points, parois);
  bool erreur = false;
  s.cis_calcul_cisaillement_torsion(erreur);
  ASSERT_FALSE(erreur);
}

// An IPE 400 on its mid-line, all lengths times `k` (m): flanges b = 0.18 wide,
// tf = 0.0135 thick, h = 0.4 - tf = 0.3865 apart, web tw = 0.0086; the flanges
// split at the web: points 1 to 3 along the top flange (from y < 0), 4 to 6
// along the bottom one; walls 1, 2 the top flange, 3, 4 the bottom one, 5 the
// web from point 5 up to point 2.
inline constexpr double ipe_b = 0.18, ipe_tf = 0.0135, ipe_tw = 0.0086, ipe_h = 0.4 - 0.0135;
inline void ipe_400(cis_cisaillement_section& s, double k = 1) {
  const double y = k * ipe_b / 2, z = k * ipe_h / 2, tf = k * ipe_tf, tw = k * ipe_tw;
  analyser(s, {{-y, z}, {0, z}, {y, z}, {-y, -z}, {0, -z}, {y, -z}},
           {{1, 2, tf, tf}, {2, 3, tf, tf}, {4, 5, tf, tf}, {5, 6, tf, tf}, {5, 2, tw, tw}});
}

// int_0^L f(x) dx by Simpson's rule on 2000 intervals.
inline double simpson(const std::function<double(double)>& f, double lg) {
  const int n = 2000;
  const double h = lg / n;
  double somme = f(0.0) + f(lg);
  for (int k = 1; k < n; ++k) somme += (k % 2 == 1 ? 4.0 : 2.0) * f(k * h);
  return somme * h / 3.0;
}

// A wall of an analysed section seen by the reference integrals: its
// principal coordinates along its length, its thickness and its sectorial
// coordinate w(x) = w_s + rho x - g int_0^x dx/t, rebuilt from the stored
// results (pole at the shear centre, g = torsion flow times K_t).
struct paroi_analysee {
  double lg, ys, zs, ye, ze, e1, e2, w_s, rho, g;
  double y(double x) const { return ys + (ye - ys) * x / lg; }
  double z(double x) const { return zs + (ze - zs) * x / lg; }
  double t(double x) const { return e1 + (e2 - e1) * x / lg; }
  double omega(double x) const {
    const double integrale_1_sur_t = e1 == e2 ? x / e1 : lg / (e2 - e1) * std::log(t(x) / e1);
    return w_s + rho * x - g * integrale_1_sur_t;
  }
};

inline paroi_analysee paroi_vue(cis_cisaillement_section& s, int j) {
  const cis_paroi& w = *s.cis_get_pt_paroi(j);
  const cis_point_jonction_parois& a = *w.m_pt_point_debut_paroi;
  const cis_point_jonction_parois& b = *w.m_pt_point_fin_paroi;
  const double yc = s.m_centre_torsion_rep_principal_curv_final_y;
  const double zc = s.m_centre_torsion_rep_principal_curv_final_z;
  paroi_analysee p{};
  p.lg = w.m_lg_paroi;
  p.ys = a.m_curv_final_y;
  p.zs = a.m_curv_final_z;
  p.ye = b.m_curv_final_y;
  p.ze = b.m_curv_final_z;
  // Flow integrals of a wall of constant thickness take its start thickness.
  p.e1 = w.m_epaisseur_debut_paroi;
  p.e2 = w.m_type_paroi == 1 ? w.m_epaisseur_debut_paroi : w.m_epaisseur_fin_paroi;
  p.w_s = a.m_aire_sectorielle_principale;
  p.rho = ((p.ze - zc) * (p.ys - yc) - (p.zs - zc) * (p.ye - yc)) / p.lg;
  p.g = w.m_flux_torsion * s.m_inertie_torsion_totale;
  return p;
}

// Sum over the walls of int_0^L f(wall, x) dx.
inline double integrale_section(cis_cisaillement_section& s,
                                const std::function<double(const paroi_analysee&, double)>& f) {
  double somme = 0.0;
  for (int j = 1; j <= s.m_nb_parois; ++j) {
    const paroi_analysee p = paroi_vue(s, j);
    somme += simpson([&](double x) { return f(p, x); }, p.lg);
  }
  return somme;
}

// Unit shear flow of wall j at x for a unit force along the principal Y axis
// (direction 1) or Z axis (2), rebuilt from its stored start value:
// q(x) = q(0) - (1/I) int_0^x c t dxi, c the principal coordinate along the
// force, I the inertia about the other axis, t linear between the given thicknesses.
inline double flux_unitaire(cis_cisaillement_section& s, int j, int direction, double x) {
  const cis_paroi& w = *s.cis_get_pt_paroi(j);
  const paroi_analysee p = paroi_vue(s, j);
  const double cs = direction == 1 ? p.ys : p.zs;
  const double ce = direction == 1 ? p.ye : p.ze;
  const double inertie = direction == 1 ? s.m_i_z_principal_curv_final : s.m_i_y_principal_curv_final;
  const double q0 = direction == 1 ? w.m_flux_cisaillement_ori_orth_z : w.m_flux_cisaillement_ori_orth_y;
  const double e1 = w.m_epaisseur_debut_paroi;
  const double de = w.m_epaisseur_fin_paroi - e1;
  const double dc = ce - cs;
  const double l = p.lg;
  // int_0^x (cs + dc u/l)(e1 + de u/l) du
  const double moment = cs * e1 * x + (cs * de + dc * e1) * x * x / (2 * l) + dc * de * x * x * x / (3 * l * l);
  return q0 - moment / inertie;
}

// A definition of the given points (numbered 1..n) and walls (numbered 1..m), bound.
inline void remplir_definition(cis_definition_section_en_parois& d, const std::vector<point_essai>& points,
                               const std::vector<paroi_essai>& parois) {
  for (std::size_t i = 0; i < points.size(); ++i)
    d.m_les_points_jonction_parois.ajouter(point_jonction(static_cast<int>(i) + 1, points[i].y, points[i].z));
  for (std::size_t j = 0; j < parois.size(); ++j) {
    d.m_les_parois.ajouter(paroi(static_cast<int>(j) + 1, parois[j].debut, parois[j].fin, parois[j].e1, parois[j].e2));
    cis_paroi& w = cis_paroi_de_liste(d.m_les_parois, d.m_les_parois.nombre());
    w.m_pt_point_debut_paroi = &cis_point_de_liste(d.m_les_points_jonction_parois, w.m_ix_point_debut_paroi);
    w.m_pt_point_fin_paroi = &cis_point_de_liste(d.m_les_points_jonction_parois, w.m_ix_point_fin_paroi);
  }
}

// Loads a definition into the section as the shear command does: points, then
// walls, in list order and by list position.
inline void charger_definition(cis_cisaillement_section& s, cis_definition_section_en_parois& d) {
  const int nb_points = d.m_les_points_jonction_parois.nombre();
  const int nb_parois = d.m_les_parois.nombre();
  s.cis_creer_section(nb_parois, nb_points);
  for (int i = 1; i <= nb_points; ++i) s.cis_set_point_jonction(i, cis_point_de_liste(d.m_les_points_jonction_parois, i));
  for (int j = 1; j <= nb_parois; ++j) s.cis_set_paroi(j, cis_paroi_de_liste(d.m_les_parois, j));
}
