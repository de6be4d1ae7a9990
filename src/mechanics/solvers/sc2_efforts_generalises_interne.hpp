// Internal to the module sc2_efforts_generalises: the creep solver's working
// zone table, shared by its preparation, integration and equilibrium.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "mechanics/solvers/sc2_efforts_generalises.hpp"
#include "mechanics/solvers/sc2_efforts_interne.hpp"

// The prepared section: one record per zone of the section, in the order of
// the store's zone list (rank k is glob_g_loc_zones[k - 1]); empty before the
// first preparation and after eff_g_vider.
extern std::vector<Zone_g_loc_type> glob_g_loc_zones;
// Number of zones of the last prepared section (eff_g_vider keeps it).
extern int glob_g_nbre_zones;
// The point of the load frame about which the table's points and own planes
// are (eff_int_preparer_table).
extern eff_int_centre glob_g_point_calcul;

// Record of a 1-based rank, nullptr outside the table.
inline Zone_g_loc_type* eff_g_int_zone(int rang_zone) { return eff_int_rang(glob_g_loc_zones, rang_zone); }

// eff_g_efforts_section with the plane, the history and the results about the table's point.
void eff_g_int_efforts_point(const eff_vec3& deform_section, std::span<const eff_vec3> tab_deform_section,
                             eff_vec3& efforts_section, eff_mat6* mat_section, std::array<int, 2>& ier_2);

// The zone creeps with a coefficient above 0 (and has its approximation law):
// its stresses follow the history of strain planes.
inline bool eff_g_int_calcul_fluage(const Zone_g_loc_type& zone) {
  return zone.fluante && zone.c_fluage > 0.0 && !zone.loi_aff_par_mor.epsilons.empty();
}

// ---- Integration context

using eff_g_vec3 = eff_vec3;
using eff_g_mat6 = eff_mat6;

// What the integration of one mother zone reads, and the integration of its
// daughters' shapes with it: the mother's law and strains.
struct eff_g_contexte {
  const gbd_loi* loi = nullptr;              // the mother's law
  const gbd_loi* loi_aff_par_mor = nullptr;  // its piecewise-affine approximation (creep computed only)
  bool calcul_fluage = false;                // the zone creeps with a coefficient above 0
  double coefficient_fluage = 0.0;           // that coefficient (creep computed only)
  eff_g_vec3 deform_zone{0.0, 0.0, 0.0};     // the zone's current plane
  std::array<eff_g_vec3, eff_g_nb_max_deform> tab_deform_zone{};  // the zone's history (creep computed only)
  int nb_deform_zone = 0;                    // columns of that history
};

// The record's strain at one of the points under the plane leaves the bounds
// of the record's own law, both lowered by its tendon strain epsilon_z
// (strict comparisons; false without points, and on the side of a missing
// bound). The creep solver's laws are not shifted: no strain is added.
inline bool eff_g_int_est_plastifiee(const Zone_g_loc_type& zone, const sc2_matrice& yz_points,
                                     const eff_g_vec3& plan) {
  return eff_int_hors_bornes(yz_points, plan, zone.loi, zone.epsilon_z, 0.0);
}

// ---- History integration of a creeping zone

// A piece of a point list in which the strain under one plane stays within one interval of a law.
struct zone_iso_expression_fluage {
  int intervalle_epsilon = 1;  // interval (1-based) of the law
  sc2_matrice pt_yz_points;    // 2 x m: the piece's points
};

// Splits points into pieces by the intervals of `epsilons` (interval starts)
// holding their strains under the plane. Closed polygon (contour, trame): one
// piece per interval met, the polygon cut along the breakpoint lines, the
// points on a line shared by both pieces. Open polyline (profil): runs of
// consecutive segments in one interval, neighbouring runs sharing their end
// point. Points (semis): each point in the piece of its own interval. Empty
// pieces are left out.
std::vector<zone_iso_expression_fluage> eff_g_partitionner(int type_zone, const sc2_matrice& yz_points,
                                                           const eff_g_vec3& plan, std::span<const double> epsilons);

// Adds to eff and mat the integral over the points (the record's shape or
// part of it) of the creeping zone of the context, with its history of
// nb >= 2 columns: column G's mechanical plane is its total plane less the
// creep plane of the earlier columns, piece by piece; each final piece is
// integrated with the true law at the last column's mechanical plane and its
// points tested against the record's bounds: the first piece beyond them sets
// (49010, the record's zone number) when the code is 0. A history outside 2
// to eff_g_nb_max_deform columns sets (42000, columns), a context without an
// approximation law (40000, 0); nothing is added then.
void int_efforts_fluage(const Zone_g_loc_type& zone_loc, const eff_g_contexte& ctx, const sc2_matrice& yz_points,
                        double param_surface, eff_g_vec3& eff, eff_g_mat6* mat, std::array<int, 2>& ier_2);
