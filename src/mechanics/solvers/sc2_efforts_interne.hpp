// Internal to the section solvers: the plain solver's working zone table,
// shared by its preparation, integration and equilibrium, and the steps that
// the plain and the creep-aware solvers share, written over the record type
// (Zone_loc_type or Zone_g_loc_type: both have the fields read here) or on
// the common fields.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_jacobie.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "platform/format.hpp"

// ---- Either solver's zone table

// Record of a 1-based rank of a table, nullptr outside it.
template <class Table>
inline auto eff_int_rang(Table& table, int rang_zone) -> decltype(&table[0]) {
  if (rang_zone < 1 || rang_zone > static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(rang_zone - 1)];
}

// Record of a rank that a prepared table holds (a daughter's, from a record's
// daughter list).
template <class Z>
inline const Z& eff_int_fille(const std::vector<Z>& table, int rang_zone) {
  return table[static_cast<std::size_t>(rang_zone - 1)];
}

// Area parameter of a record's own shape: 1 for contour and trame; for profil
// and semis the material parameter with `matiere`, else the footprint.
template <class Z>
inline double eff_int_parametre_surface(const Z& zone, bool matiere) {
  if (zone.type_zone == sc2_par_contour || zone.type_zone == sc2_par_trame) return 1.0;
  return matiere ? zone.p_matiere : zone.p_encombrement;
}

// ---- Integration of either solver's zone table

using eff_vec3 = std::array<double, 3>;
using eff_mat6 = std::array<double, 6>;

// a += f b.
inline void eff_int_ajouter(eff_vec3& a, const eff_vec3& b, double f = 1.0) {
  for (std::size_t k = 0; k < 3; ++k) a[k] += f * b[k];
}
inline void eff_int_ajouter(eff_mat6& a, const eff_mat6& b, double f = 1.0) {
  for (std::size_t k = 0; k < 6; ++k) a[k] += f * b[k];
}

// Strain of the plane (Ex, Ry, Rz) at (y, z).
inline double eff_int_deformation(const eff_vec3& d, double y, double z) { return d[0] + d[1] * z - d[2] * y; }

// Strain plane of a zone under a section plane: the section's plus its own
// (initial kind), or its own alone (final kind).
template <class Z>
inline eff_vec3 eff_int_plan_zone(const Z& zone, const eff_vec3& plan_section) {
  if (zone.type_deform != sc2_par_def_initiale) return zone.deform_zone;
  return {plan_section[0] + zone.deform_zone[0], plan_section[1] + zone.deform_zone[1],
          plan_section[2] + zone.deform_zone[2]};
}

// ---- Planes, forces and stiffness about another point

// Forces about a point far from the section are dominated by N times the
// distance, and the stiffness by the area times its square: computed there,
// they lose what the section itself carries (the contour integrals sum terms
// of the size of the coordinates' powers), and tests on them (a tolerance, an
// eigenvalue, a size) measure the distance rather than the section. A
// prepared table therefore holds its points and own planes about a point of
// the section; its integration and the Newton searches work about that
// point, and what a caller gets or gives is turned to the load frame, the
// axes kept.

// A point of the load frame.
struct eff_int_point {
  double y = 0.0, z = 0.0;
};

// The point about which a table is prepared, with the half extents of the
// section about it along the frame's axes.
struct eff_int_centre : eff_int_point {
  double demi_y = 0.0, demi_z = 0.0;
};

// The point about which a table is prepared: the middle of the extent of the
// points of its zones active with a material (the origin of the load frame
// when there is none). It moves with the section, whatever the frame, and
// lies exactly on an axis of symmetry of the points along the frame's axes,
// so that a symmetric section keeps its exact zeros.
template <class Z>
inline eff_int_centre eff_int_point_central(const std::vector<Z>& table) {
  double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
  bool vide = true;
  for (const Z& zone : table) {
    if (!zone.active_non_vide) continue;
    for (int k = 0; k < zone.yz_points.colonnes(); ++k) {
      const double y = zone.yz_points(0, k), z = zone.yz_points(1, k);
      if (vide || y < y_min) y_min = y;
      if (vide || y > y_max) y_max = y;
      if (vide || z < z_min) z_min = z;
      if (vide || z > z_max) z_max = z;
      vide = false;
    }
  }
  eff_int_centre c;
  c.y = (y_min + y_max) / 2.0;
  c.z = (z_min + z_max) / 2.0;
  c.demi_y = (y_max - y_min) / 2.0;
  c.demi_z = (z_max - z_min) / 2.0;
  return c;
}

// The plane (Ex, Ry, Rz) of the load frame about the point: its Ex is the strain there.
inline eff_vec3 eff_int_plan_vers_point(const eff_vec3& d, const eff_int_point& o) {
  return {eff_int_deformation(d, o.y, o.z), d[1], d[2]};
}
// The plane about the point in the load frame (the inverse).
inline eff_vec3 eff_int_plan_depuis_point(const eff_vec3& d, const eff_int_point& o) {
  return {d[0] - d[1] * o.z + d[2] * o.y, d[1], d[2]};
}
// Forces (N, My, Mz) of the load frame about the point.
inline eff_vec3 eff_int_efforts_vers_point(const eff_vec3& f, const eff_int_point& o) {
  return {f[0], f[1] - f[0] * o.z, f[2] + f[0] * o.y};
}
// Forces about the point in the load frame (the inverse).
inline eff_vec3 eff_int_efforts_depuis_point(const eff_vec3& f, const eff_int_point& o) {
  return {f[0], f[1] + f[0] * o.z, f[2] - f[0] * o.y};
}
// Packed stiffness about the point in the load frame: the forces' change for
// a plane's change, each turned as above (K = T' K_o T, T the plane's map to the point).
inline eff_mat6 eff_int_raideur_depuis_point(const eff_mat6& k, const eff_int_point& o) {
  const double a = k[0], b = k[1], c = k[2], d = k[3], e = k[4], f = k[5], y = o.y, z = o.z;
  return {a,
          b + a * z,
          c + 2.0 * b * z + a * z * z,
          d - a * y,
          e + d * z - b * y - a * y * z,
          f - 2.0 * d * y + a * y * y};
}
// Packed stiffness of the load frame about the point (the inverse).
inline eff_mat6 eff_int_raideur_vers_point(const eff_mat6& k, const eff_int_point& o) {
  return eff_int_raideur_depuis_point(k, {-o.y, -o.z});
}

// ---- The plain solver's table

// The prepared section: one record per zone of the section, in the order of
// the store's zone list (rank k is glob_loc_zones[k - 1]); empty before the
// first preparation and after eff_vider.
extern std::vector<Zone_loc_type> glob_loc_zones;
// Number of zones of the last prepared section (eff_vider keeps it).
extern int glob_nbre_zones;
// The point of the load frame about which the table's points and own planes
// are (eff_int_preparer_table).
extern eff_int_centre glob_point_calcul;

// Record of a 1-based rank, nullptr outside the table.
inline Zone_loc_type* eff_int_zone(int rang_zone) { return eff_int_rang(glob_loc_zones, rang_zone); }

// Forces of the prepared section at the plane, both about the table's point,
// and, when mat_section is given, its stiffness there; with the error pair,
// the strain-limit test of every zone (49010, the first zone beyond its bounds).
void eff_int_efforts_point(const eff_vec3& plan, eff_vec3& efforts, eff_mat6* mat_section, std::array<int, 2>* ier_2);

// ---- Shape integrals of either solver

// Closed-form integral over explicit points under one law and one plane,
// added to eff and, when given, to mat: a closed polygon (contour, trame), an
// open polyline of thickness p (profil), points of area p each (semis); any
// other type adds nothing.
void eff_int_integrer(int type_zone, const sc2_matrice& yz_points, double p, const gbd_loi& loi, const eff_vec3& plan,
                      eff_vec3& eff, eff_mat6* mat);

// The strain e leaves the bounds of the law, both lowered by epsilon_z
// (strict comparisons; false on the side of a missing bound).
inline bool eff_int_deformation_hors_bornes(double e, const gbd_loi& loi, double epsilon_z) {
  return (loi.epsilon_min != sc2_par_sans_limite && e < loi.epsilon_min - epsilon_z) ||
         (loi.epsilon_max != sc2_par_sans_limite && e > loi.epsilon_max - epsilon_z);
}

// The strain under the plane at one of the points, raised by epsilon_a,
// leaves the bounds of the law, both lowered by epsilon_z (false without
// points).
inline bool eff_int_hors_bornes(const sc2_matrice& yz_points, const eff_vec3& plan, const gbd_loi& loi,
                                double epsilon_z, double epsilon_a) {
  const int m = yz_points.colonnes();
  if (m == 0) return false;
  double e_min = eff_int_deformation(plan, yz_points(0, 0), yz_points(1, 0));
  double e_max = e_min;
  for (int k = 1; k < m; ++k) {
    const double e = eff_int_deformation(plan, yz_points(0, k), yz_points(1, k));
    if (e < e_min) e_min = e;
    if (e > e_max) e_max = e;
  }
  return eff_int_deformation_hors_bornes(e_min + epsilon_a, loi, epsilon_z) ||
         eff_int_deformation_hors_bornes(e_max + epsilon_a, loi, epsilon_z);
}

// The integration of a table's zones works through the solver `s`, which
// gives:
// - s.contexte(zone): what the integration of a mother zone reads, and the
//   integration of its daughters' footprints with it (its law and strains);
// - s.propre(zone, ctx, eff, mat): the integral over the zone's own shape
//   with its material parameter, with the solver's strain-limit test;
// - s.empreinte(zone, ctx, eff, mat): the integral over a zone's footprint
//   (its shape with its footprint parameter) with a mother's context.
// Each sets eff and, when given, mat (nullptr: forces only).

// Deducts daughter `fille` from the results of the mother of context ctx: a
// contour wholly; a trame's own daughters are holes in it, only its remainder
// partly filled; a profil or semis by its fill coefficient.
template <class Z, class Ctx, class S>
inline void eff_int_oter_fille(const std::vector<Z>& table, const Z& fille, const Ctx& ctx, const S& s, eff_vec3& eff,
                               eff_mat6* mat) {
  eff_vec3 e_d{};
  eff_mat6 m_d{};
  s.empreinte(fille, ctx, e_d, mat != nullptr ? &m_d : nullptr);
  const double c = fille.c_remplissage;
  switch (fille.type_zone) {
    case sc2_par_contour:
      eff_int_ajouter(eff, e_d, -1.0);
      if (mat != nullptr) eff_int_ajouter(*mat, m_d, -1.0);
      break;
    case sc2_par_trame: {
      eff_vec3 e_g{};
      eff_mat6 m_g{};
      for (const int rang : fille.tab_rangs_filles) {
        eff_vec3 e{};
        eff_mat6 m{};
        s.empreinte(eff_int_fille(table, rang), ctx, e, &m);
        eff_int_ajouter(e_g, e);
        eff_int_ajouter(m_g, m);
      }
      for (std::size_t k = 0; k < 3; ++k) eff[k] -= e_g[k] + c * (e_d[k] - e_g[k]);
      if (mat != nullptr)
        for (std::size_t k = 0; k < 6; ++k) (*mat)[k] -= m_g[k] + c * (m_d[k] - m_g[k]);
      break;
    }
    case sc2_par_profil:
    case sc2_par_semis:
      eff_int_ajouter(eff, e_d, -c);
      if (mat != nullptr) eff_int_ajouter(*mat, m_d, -c);
      break;
    default: break;
  }
}

// One zone's contribution: its own shape, its daughters deducted, its fill coefficient applied.
template <class Z, class S>
inline void eff_int_efforts_zone(const std::vector<Z>& table, const Z& zone, const S& s, eff_vec3& eff, eff_mat6* mat) {
  const auto ctx = s.contexte(zone);
  s.propre(zone, ctx, eff, mat);
  for (const int rang : zone.tab_rangs_filles) eff_int_oter_fille(table, eff_int_fille(table, rang), ctx, s, eff, mat);
  if (zone.c_remplissage != 1.0) {
    for (double& x : eff) x *= zone.c_remplissage;
    if (mat != nullptr)
      for (double& x : *mat) x *= zone.c_remplissage;
  }
}

// Adds to the section's forces and, when given, stiffness the contributions
// of the zones active with a material and a fill coefficient other than 0,
// in table order.
template <class Z, class S>
inline void eff_int_sommer_zones(const std::vector<Z>& table, const S& s, eff_vec3& efforts_section,
                                 eff_mat6* mat_section) {
  eff_vec3 eff{};
  eff_mat6 mat{};
  for (const Z& zone : table) {
    if (!zone.active_non_vide || zone.c_remplissage == 0.0) continue;
    eff_int_efforts_zone(table, zone, s, eff, mat_section != nullptr ? &mat : nullptr);
    eff_int_ajouter(efforts_section, eff);
    if (mat_section != nullptr) eff_int_ajouter(*mat_section, mat);
  }
}

// Stiffness of the zone at that rank, daughters deducted and fill
// coefficient applied; six zeros outside the table or when the zone is not
// active with a material.
template <class Z, class S>
inline eff_mat6 eff_int_raideur_zone(const std::vector<Z>& table, int rang_zone, const S& s) {
  eff_mat6 mat{};
  const Z* zone = eff_int_rang(table, rang_zone);
  if (zone == nullptr || !zone->active_non_vide) return mat;
  eff_vec3 eff{};
  eff_int_efforts_zone(table, *zone, s, eff, &mat);
  return mat;
}

// Forces of the zone at that rank as if its fill coefficient were 1, less the
// hole its footprint makes in its mother (active with a material); three
// zeros outside the table or when the zone is not active with a material.
template <class Z, class S>
inline eff_vec3 eff_int_efforts_acier(std::vector<Z>& table, int rang_zone, const S& s) {
  eff_vec3 eff{};
  Z* zone = eff_int_rang(table, rang_zone);
  if (zone == nullptr) return eff;
  const double c = zone->c_remplissage;
  zone->c_remplissage = 1.0;
  if (zone->active_non_vide) {
    eff_int_efforts_zone(table, *zone, s, eff, nullptr);
    const Z* mere = eff_int_rang(table, zone->rang_zone_mere);
    if (zone->p_encombrement != 0.0 && mere != nullptr && mere->active_non_vide)
      eff_int_oter_fille(table, *zone, s.contexte(*mere), s, eff, nullptr);
  }
  zone->c_remplissage = c;
  return eff;
}

// ---- Newton search of either solver

// The length that measures a section about its table's point: the larger
// of its half extents (1 for a section without extent).
inline double eff_int_longueur(const eff_int_centre& c) {
  const double l = std::max(c.demi_y, c.demi_z);
  return l > 0.0 ? l : 1.0;
}

// Squared norm.
inline double eff_int_norme2(const eff_vec3& v) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }

// Squared size of forces (N, My, Mz) about the table's point c on the
// section's own scale: the moments divided by its length L (eff_int_longueur),
// so that a force and a moment weigh alike (the force that the moment makes at
// the arm L) and a section s times smaller, its forces s^2 and its moments s^3
// times smaller, measures its forces s^2 times smaller.
inline double eff_int_norme2_efforts(const eff_vec3& f, const eff_int_centre& c) {
  const double l = eff_int_longueur(c);
  return f[0] * f[0] + (f[1] / l) * (f[1] / l) + (f[2] / l) * (f[2] / l);
}

// Squared force scale of a zero target for a section of length 1 m, in MN2
// (1 kN): it follows the square of the length, as forces do.
inline constexpr double eff_int_echelle_effort_nul = 1e-6;

// Squared tolerance of the equilibrium under the target (about the table's
// point c): the relative precision of the forces on the section's own scale;
// a zero target takes the force scale above.
inline double eff_int_tolerance_2(const eff_vec3& cible, const eff_int_centre& c) {
  const double p = sc2_par_precis_efforts, l = eff_int_longueur(c);
  const double f_2 = eff_int_norme2_efforts(cible, c);
  return p * p * (f_2 != 0.0 ? f_2 : eff_int_echelle_effort_nul * l * l * l * l);
}

// Squared size of a strain plane (Ex, Ry, Rz) about the table's point c on
// the section's own scale: the strain there and the strains the curvatures
// give at the length L of the section (for L = 1 m, the plain norm).
inline double eff_int_norme2_plan(const eff_vec3& d, const eff_int_centre& c) {
  const double l = eff_int_longueur(c);
  return d[0] * d[0] + (d[1] * l) * (d[1] * l) + (d[2] * l) * (d[2] * l);
}

// Smallest eigenvalue of a packed tangent stiffness about the table's point
// c, taken on the section's own scale: the curvatures measured by the
// strains they give at the length L of the section (eff_int_longueur), the
// moments by the forces they make at that arm, and the whole divided by L^2,
// so that it is a modulus (MPa), the same for a section of any size (and
// for L = 1 m the stiffness itself). Searched with the force tolerance:
// below it, and for a failed search or a value that is not a number, the
// stiffness is not clearly positive definite.
inline double eff_int_valeur_propre_minimale(const eff_mat6& k, const eff_int_centre& c) {
  const double l = eff_int_longueur(c), l2 = l * l, l3 = l2 * l, l4 = l2 * l2;
  const eff_mat6 ks{k[0] / l2, k[1] / l3, k[2] / l4, k[3] / l3, k[4] / l4, k[5] / l4};
  return eff_valeur_propre_minimale_rigidite(eff_raideur_pleine(ks), sc2_par_precis_efforts, sc2_par_max_iter, 3);
}

// The search of the plane that balances a target: a Newton iteration on the
// tangent stiffness, globalised. For laws whose stress does not decrease
// with the strain, the equilibrium is the minimum of a convex potential of
// the plane d, the strain energy of the section less the work of the target
// forces: its gradient is the residual (with the other sign), its Hessian the
// tangent stiffness K. Each step d -> d + t delta follows a direction of
// descent: the Newton step K^-1 r where K is clearly positive definite, else
// the step of K + mu I (on the section's own scale), which K leaves free in
// the directions it does not carry; its length t follows the work of the
// residual along it, w(t) = delta . r(d + t delta), which falls from w(0) > 0
// as the section resists the step and is 0 at the potential's least value
// along it. A load the section carries is reached; a load beyond it leaves
// the potential falling for ever along some direction, and the plane grows
// past the plane-size limit.

// What a search works on: the integration of a prepared section about its
// table's point, and the records of its trace.
class eff_int_probleme {
 public:
  explicit eff_int_probleme(const eff_int_centre& c) : centre(c) {}
  virtual ~eff_int_probleme() = default;
  eff_int_probleme(const eff_int_probleme&) = delete;
  eff_int_probleme& operator=(const eff_int_probleme&) = delete;

  // The table's point and the section's half extents about it.
  const eff_int_centre centre;
  // Forces at the plane (both about the table's point) and, when asked, the
  // stiffness there and the verdict of the strain bounds (49010 and the first
  // zone beyond them, or 0).
  virtual void efforts(const eff_vec3& plan, eff_vec3& f, eff_mat6* k, std::array<int, 2>* ier) = 0;

  // One iteration as its trace shows it.
  struct iteration {
    int nbre_iter = 1;         // its number, from 1
    eff_vec3 pas{};            // the step that led to its plane (about the table's point)
    eff_vec3 plan{};           // its plane (about the table's point)
    eff_vec3 residu{};         // target less forces (about the table's point)
    double residu_2 = 0.0;     // squared size of the residual (eff_int_norme2_efforts)
    double epsilon_2 = 0.0;    // squared tolerance
    double rp_min = 0.0;       // smallest eigenvalue of the stiffness (eff_int_valeur_propre_minimale)
    int nb_regularisees = 0;   // successive iterations, this one included, whose stiffness was regularised
  };
  // Before the plane of an iteration is integrated.
  virtual void tracer_debut(const iteration&) {}
  // After it is integrated.
  virtual void tracer_residu(const iteration&) {}
  // The stiffness of the iteration regularised by mu (MPa, as rp_min).
  virtual void tracer_regularisation(const iteration&, double) {}
  // Its step taken with the length factor t (other than 1).
  virtual void tracer_longueur(const iteration&, double) {}
};

// How a search ends.
enum class eff_int_issue {
  equilibre,     // the residual within the tolerance
  iterations,    // the iterations ran out (sc2_par_max_iter)
  deformee,      // the plane left the plane-size limit (sc2_par_deform_max)
  determinant,   // a stiffness that gives no step (not a number)
};

// The end of a search.
struct eff_int_fin {
  eff_int_issue issue = eff_int_issue::iterations;
  eff_int_probleme::iteration derniere;  // the last iteration
  eff_mat6 k{};                          // the stiffness at its plane
  std::array<int, 2> ier{0, 0};          // the bound verdict at its plane
};

// Searches the plane that balances `cible` (about the table's point) from
// `plan` (about the table's point; the last plane integrated on return). The
// first iteration never ends the search, and takes a step on its residual
// brought down to the tolerance. An equilibrium found is refined by one more
// step when that step leaves a smaller residual.
eff_int_fin eff_int_chercher_equilibre(eff_int_probleme& probleme, const eff_vec3& cible, eff_vec3& plan);

// No law that the table integrates (zones active with a material and a fill
// coefficient other than 0) falls, by its shape as written, on the strains
// the search's verdict takes: within the bounds of the laws for a search held
// to them (`bornes`), the whole laws otherwise (gbd_loi_decroissante_sur).
// The potential the search follows is then convex there.
template <class Z>
inline bool eff_int_aucune_loi_decroissante(const std::vector<Z>& table, bool bornes) {
  for (const Z& zone : table)
    if (zone.active_non_vide && zone.c_remplissage != 0.0 && gbd_loi_decroissante_sur(zone.loi, bornes)) return false;
  return true;
}

// The code of the end of a search over the table, the one mapping of every
// search (the plain and the creep-aware equilibria):
// - an equilibrium: the verdict of the strain bounds at its plane, (0, 0) or
//   (49010, the first zone beyond its bounds), which each search then takes
//   by its own rule on bounds;
// - the plane past its size limit: (49020, 0), no equilibrium, when no law
//   falls on the strains the search's verdict takes (`bornes`: within the
//   laws' bounds; the potential, convex there, falls for ever); (49040, 0),
//   not determined, when one does: the plane's flight then shows nothing;
// - the iterations run out: (49040, 0), neither an equilibrium nor its
//   absence is shown;
// - a stiffness that gives no step (not a number): (49020, 0).
template <class Z>
inline std::array<int, 2> eff_int_code_fin(const eff_int_fin& fin, const std::vector<Z>& table, bool bornes) {
  switch (fin.issue) {
    case eff_int_issue::equilibre: return fin.ier;
    case eff_int_issue::deformee:
      return {eff_int_aucune_loi_decroissante(table, bornes) ? err_equilibre : err_equilibre_non_determine, 0};
    case eff_int_issue::iterations: return {err_equilibre_non_determine, 0};
    case eff_int_issue::determinant: break;
  }
  return {err_equilibre, 0};
}

// ---- Steel on one line or at one point

// When the concrete is cracked through and the steel that still works lies
// on one line, the tangent stiffness has nothing about that line: the
// section turns about it freely (rank 2); steel at one point turns freely
// about both axes (rank 1). About the centroid of the stiffness, where its
// first moments vanish, the free directions are curvatures: the one whose
// strain gradient runs across the line, or both. The section balances a
// force that has no moment in those directions, and the plane is then
// determined but for its free part, which is left at zero; a force with such
// a moment it does not balance at those planes.

// A stiffness reduced in that way.
struct eff_int_raideur_reduite {
  int rang = 0;                        // 1 or 2; 0: the stiffness is not reduced in that way
  eff_int_point centre;                // its centroid, about the table's point
  double k_n = 0.0;                    // axial stiffness (MN)
  double k_m = 0.0;                    // bending stiffness of the curvature carried (MN.m2, rank 2)
  std::array<double, 2> porte{0.0, 0.0};  // unit curvature (Ry, Rz) carried (rank 2)
};

// Part, relative to the bending stiffness that the section's axial stiffness
// gives at its length L (k_n L^2), below which a bending stiffness counts as
// none: far below the part of bars set 1 mm off a line in a 1 m section
// (1e-6), far above the rounding of the stiffness moved to its centroid.
inline constexpr double eff_int_raideur_nulle = 1e-9;

// The packed stiffness k about the table's point c, analysed: its rank when
// it is positive but for one or two free curvatures about its centroid, 0
// otherwise (a stiffness without axial part, clearly positive definite, or
// with a negative part).
inline eff_int_raideur_reduite eff_int_analyser_raideur(const eff_mat6& k, const eff_int_centre& c) {
  eff_int_raideur_reduite r;
  const double k_n = k[0];
  if (!(k_n > 0.0) || !std::isfinite(k_n)) return r;
  const eff_int_point g{-k[3] / k_n, k[1] / k_n};
  const eff_mat6 kg = eff_int_raideur_vers_point(k, g);
  // Bending stiffness about the centroid, and its eigenvalues.
  const double b22 = kg[2], b23 = kg[4], b33 = kg[5];
  const double moyenne = 0.5 * (b22 + b33), ecart = std::hypot(0.5 * (b22 - b33), b23);
  const double mu_1 = moyenne + ecart, mu_2 = moyenne - ecart;
  const double l = eff_int_longueur(c), nul = eff_int_raideur_nulle * k_n * l * l;
  if (!std::isfinite(mu_1) || !(std::abs(mu_2) <= nul)) return r;
  r.centre = g;
  r.k_n = k_n;
  if (mu_1 <= nul) {
    r.rang = 1;
    return r;
  }
  r.rang = 2;
  r.k_m = mu_1;
  const double angle = 0.5 * std::atan2(2.0 * b23, b22 - b33);
  r.porte = {std::cos(angle), std::sin(angle)};
  return r;
}

// The plane (about the table's point) without its part in the free
// directions of the stiffness r: the same strains on the steel's line (at
// its point), no curvature along the line (none at all).
inline eff_vec3 eff_int_plan_sans_part_libre(const eff_int_raideur_reduite& r, const eff_vec3& plan) {
  eff_vec3 pg = eff_int_plan_vers_point(plan, r.centre);
  const double porte = r.rang == 2 ? pg[1] * r.porte[0] + pg[2] * r.porte[1] : 0.0;
  pg[1] = porte * r.porte[0];
  pg[2] = porte * r.porte[1];
  return eff_int_plan_depuis_point(pg, r.centre);
}

// Halvings of the part kept when the free part of a plane cannot be wholly taken off.
inline constexpr int eff_int_max_bissections_part_libre = 20;

// An equilibrium found at the plane `plan` (about the table's point) where
// the stiffness r is reduced, its bound verdict `ier_2`, moved to the plane
// nearest to it without free part that the section still balances:
// `equilibre(p, ier)` tells whether it does at the plane p (about the
// table's point) and gives its verdict there. Free parts take the concrete
// out of tension or into it; the plane without any is taken when the
// section balances the forces there within bounds that are not worse,
// otherwise the smallest part of the free part that keeps the equilibrium
// (the planes that do lie between it and the plane found), by bisection.
template <class F>
inline void eff_int_ramener_part_libre(const eff_int_raideur_reduite& r, eff_vec3& plan, std::array<int, 2>& ier_2,
                                       F&& equilibre) {
  const eff_vec3 sans = eff_int_plan_sans_part_libre(r, plan);
  const eff_vec3 libre{plan[0] - sans[0], plan[1] - sans[1], plan[2] - sans[2]};
  if (libre == eff_vec3{0.0, 0.0, 0.0}) return;
  const auto essai = [&](double part, std::array<int, 2>& ier) {
    const eff_vec3 p{sans[0] + part * libre[0], sans[1] + part * libre[1], sans[2] + part * libre[2]};
    return equilibre(p, ier) && (ier[0] == 0 || ier_2[0] != 0);
  };
  std::array<int, 2> ier{};
  double bas = 0.0, haut = 1.0;
  std::array<int, 2> ier_haut = ier_2;
  if (essai(0.0, ier)) {
    haut = 0.0;
    ier_haut = ier;
  } else {
    for (int n = 0; n < eff_int_max_bissections_part_libre; ++n) {
      const double milieu = 0.5 * (bas + haut);
      if (essai(milieu, ier)) {
        haut = milieu;
        ier_haut = ier;
      } else {
        bas = milieu;
      }
    }
  }
  plan = {sans[0] + haut * libre[0], sans[1] + haut * libre[1], sans[2] + haut * libre[2]};
  ier_2 = ier_haut;
}

// Largest strain, relative to the strains' range, of a plane whose
// compressed part counts as a sliver of a section otherwise in tension.
inline constexpr double eff_int_part_comprimee_mince = 0.01;

// The smallest and largest strains of the plane (about the table's point)
// at the points of the zones active with a material that follow the
// section's plane; (0, 0) without such points.
template <class Z>
inline std::array<double, 2> eff_int_bornes_deformations(const std::vector<Z>& table, const eff_vec3& plan) {
  std::array<double, 2> b{0.0, 0.0};
  bool vide = true;
  for (const Z& zone : table) {
    if (!zone.active_non_vide || zone.type_deform != sc2_par_def_initiale) continue;
    const eff_vec3 p = eff_int_plan_zone(zone, plan);
    for (int k = 0; k < zone.yz_points.colonnes(); ++k) {
      const double e = eff_int_deformation(p, zone.yz_points(0, k), zone.yz_points(1, k));
      if (vide || e < b[0]) b[0] = e;
      if (vide || e > b[1]) b[1] = e;
      vide = false;
    }
  }
  return b;
}

// An equilibrium found at the plane `plan` (about the table's point c of
// `table`), of stiffness k and bound verdict `ier_2`, without its free part
// where the steel that works lies on one line or at one point
// (eff_int_ramener_part_libre). A search that came from compressed concrete
// may end where a sliver of it is still compressed, carrying less than the
// tolerance yet giving stiffness in every direction: the free directions are
// then those of the stiffness at the plane moved into tension by twice its
// largest strain (`raideur(p)`: the stiffness at the plane p about c), when
// that strain is a small part of the strains' range.
template <class Z, class K, class F>
inline void eff_int_equilibre_sans_part_libre(const std::vector<Z>& table, const eff_int_centre& c,
                                              const eff_mat6& k, eff_vec3& plan, std::array<int, 2>& ier_2,
                                              K&& raideur, F&& equilibre) {
  eff_int_raideur_reduite r = eff_int_analyser_raideur(k, c);
  if (r.rang == 0) {
    const std::array<double, 2> e = eff_int_bornes_deformations(table, plan);
    if (!(e[1] > 0.0 && e[1] <= eff_int_part_comprimee_mince * (e[1] - e[0]))) return;
    r = eff_int_analyser_raideur(raideur(eff_vec3{plan[0] - 2.0 * e[1], plan[1], plan[2]}), c);
    if (r.rang == 0) return;
  }
  eff_int_ramener_part_libre(r, plan, ier_2, std::forward<F>(equilibre));
}

// ---- Solver trace

// The equilibrium records of the solver trace are asked for, and the trace takes them.
inline bool eff_int_trace_equilibre() { return sc2_trace_active() && sc2_par_trace_equilibre; }

// The record of the solver trace being built: emptied at each call, its storage kept from one record to
// the next. Written with eff_int_tracer.
fmt_libre& eff_int_ligne_trace();
// Writes the record on the trace (sc2_tracer).
void eff_int_tracer(const fmt_libre& ligne);
// Writes an empty record on the trace (sc2_tracer).
void eff_int_tracer_vide();
inline fmt_libre& operator<<(fmt_libre& ligne, const eff_vec3& v) { return ligne << v[0] << v[1] << v[2]; }
