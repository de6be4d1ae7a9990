// Creep-aware integration and equilibrium of a section of the store: the
// permanent state under the permanent forces once the creep they cause has
// developed, and the final (long-term) state under the total forces.
//
// The solver keeps its own prepared section, separate from the plain
// solver's: `eff_g_section_calcul` copies out of the store, for one limit
// state, per zone its points, its mother and daughters, its activity, its own
// strain plane, a private copy of its law and, for a zone that creeps, its
// creep coefficient and a piecewise-affine approximation of its law.
// Everything later works on that table until the next preparation or
// `eff_g_vider`. As the plain solver's, the table holds points and own planes
// about a point of the section; the entries below take and give planes,
// histories, forces and stiffness in the load frame.
//
// Creep: a section is followed through a history of strain planes (columns 1
// to nb, the last one the current plane). In a zone that creeps with a
// coefficient c > 0, the stress at column G is the law's stress at the
// mechanical strain: the total strain less c times a weighted mean of the
// stresses of the earlier columns, each taken from the approximation law at
// that column's own mechanical strain. The weights halve from the newest
// column back, the two oldest weighing the same: (1), (1/2, 1/2),
// (1/4, 1/4, 1/2), ... The creep strain is thus c times a stress: c is a
// compliance (strain per unit stress).
//
// Strain plane (Ex, Ry, Rz): the strain at (y, z) is Ex + Ry z - Rz y. Forces
// (N, My, Mz) = (int s, int s z, -int s y); packed tangent stiffness (K11,
// K12, K22, K13, K23, K33) as in the plain solver. Compression is positive.
//
// The entries that the store's public interface calls (eff_g_section_calcul,
// eff_g_vider, eff_solliciter_permanent_section,
// eff_solliciter_final_section) are declared in
// mechanics/store/sc2_solveurs.hpp; this header adds the working record, the
// integration and the Newton search on which they are built.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "mechanics/store/sc2_gbd_loi.hpp"
#include "mechanics/store/sc2_matrice.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_solveurs.hpp"

// Most columns of a strain history in one integration: the recorded
// permanent planes and the plane sought.
inline constexpr int eff_g_nb_max_deform = sc2_par_nb_max_iterations_fluage + 1;

// Working record of one zone of the creep solver's prepared section.
struct Zone_g_loc_type {
  int num_zone = sc2_par_sans_numero;      // zone number in the store
  int type_zone = sc2_par_sans_type;       // 1001 contour, 1002 trame, 1003 profil, 1004 semis
  int num_zone_mere = sc2_par_sans_mere;   // number of the mother zone
  int rang_zone_mere = 0;                  // rank (1-based) of the mother in the table; 0: none
  double p_matiere = 0.0;                  // thickness of a profil, area of one point of a semis
  double p_encombrement = 0.0;             // the same, as deducted from the mother (footprint)
  double c_remplissage = 1.0;              // fill coefficient
  sc2_matrice yz_points;                   // 2 x m: the zone's points about the table's point, row 0 y, row 1 z
  bool active_non_vide = false;            // active with a material: takes part in integrations
  int type_deform = sc2_par_def_initiale;  // own plane added to the section's (-1328) or used instead (1328)
  std::array<double, 3> deform_zone{0.0, 0.0, 0.0};  // own strain plane about the table's point
  gbd_loi loi;                             // the zone's law for the limit state (modified for a grouted tendon)
  bool fluante = false;                    // the zone creeps
  double c_fluage = 0.0;                   // creep coefficient (compliance), read when the zone creeps
  gbd_loi loi_aff_par_mor;                 // piecewise-affine approximation of the law, for a zone that creeps
  double epsilon_z = 0.0;                  // tendon strain: lowers both law bounds in the strain-limit test
  std::vector<int> tab_rangs_filles;       // ranks (1-based, increasing) of the daughter zones
};

// ---- Prepared section

// Number of zones of the last prepared section, active or not.
int eff_g_nbre_zones();
// Record of rank `rang_zone` (1-based) of the prepared section; nullptr outside the table.
const Zone_g_loc_type* eff_g_zone_loc(int rang_zone);
// The point of the load frame about which the records' points and own planes are.
std::array<double, 2> eff_g_point_table();
// Area of the zone at that rank: its own area (profil and semis with their
// material parameter) less what its daughters deduct; 0 when the zone is not
// active with a material. The zone's own fill coefficient is not applied.
double eff_g_surface_rang_zone(int rang_zone);

// ---- Integration

// Forces of the prepared section at the plane `deform_section` with the
// section's history `tab_deform_section` (1 to eff_g_nb_max_deform columns,
// the last one the current plane, equal to deform_section) and, when
// `mat_section` is given, its packed tangent stiffness: the sums over the
// zones active with a material and a fill coefficient other than 0, each
// zone's daughters deducted with the zone's law and strains. A creeping zone
// with a coefficient above 0 integrates with the history (with a single
// column, at that column's plane); any other zone at the current plane.
// ier_2 is (0, 0), or (49010, the first zone in table order whose strains
// leave its law's bounds, a deducted daughter's shape being tested with its
// own bounds), or (42000, columns) for a history outside 1 to
// eff_g_nb_max_deform columns (nothing integrated). Nothing is reported.
void eff_g_efforts_section(const std::array<double, 3>& deform_section,
                           std::span<const std::array<double, 3>> tab_deform_section,
                           std::array<double, 3>& efforts_section, std::array<double, 6>* mat_section,
                           std::array<int, 2>& ier_2);

// Stiffness of the zone at that rank under the zero section plane (its own
// plane still applies) with a one-column history holding that plane,
// daughters deducted and fill coefficient applied; six zeros when the zone
// is not active with a material.
std::array<double, 6> eff_g_mat_zone(int rang_zone);
// Forces of the zone at that rank under the section plane, with a one-column
// history holding that plane, as if its fill coefficient were 1, less the
// hole it makes in its mother; three zeros when the zone is not active with a material.
std::array<double, 3> eff_g_mat_acier(int rang_zone, const std::array<double, 3>& deform_section);

// ---- Equilibrium

// Newton search of the plane balancing `efforts_section` over the prepared
// section with the history `tab_deform_section` (1 to eff_g_nb_max_deform
// columns), whose last column is the plane sought: it receives every
// iterate. `deform_section` is the start plane on entry and the plane found
// on return (the last integrated plane after a failure). The first step is
// taken on a residual brought down to the tolerance, and the first iteration
// never ends the search. ier_2: (0, 0); (49010, zone) equilibrium with a
// strain beyond a law's bound when `bornes` is true (when it is false the
// bound is accepted and the pair cleared); the codes of a search that ends
// without equilibrium as the plain search's (eff_int_code_fin): (49020, 0)
// no equilibrium, (49040, 0) not determined; (42000, columns) for a history
// outside 1 to eff_g_nb_max_deform columns.
// Nothing is reported. Traces its iterations, its convergence and its
// failures on the trace unit.
void eff_g_solliciter_section(bool bornes, const std::array<double, 3>& efforts_section,
                              std::array<double, 3>& deform_section,
                              std::span<std::array<double, 3>> tab_deform_section, std::array<int, 2>& ier_2);
