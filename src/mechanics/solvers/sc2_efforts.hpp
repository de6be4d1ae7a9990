// Integration of a section of the store: the prepared section (working zone
// table), the closed-form integration of stresses and tangent stiffness over
// its zones, and the Newton equilibrium under a force triple.
//
// A caller prepares a section for one limit state (`eff_section_calcul`),
// which copies out of the store everything the integration needs: per zone its
// points, its mother and daughters, its activity, its own strain plane and a
// private copy of its law. Every later integration works on that table until
// the next preparation or `eff_vider`; nothing reads the store meanwhile. The
// table holds points and own planes about a point of the section (the middle
// of the extent of the points of its active zones), where the integrals keep the size of
// the section wherever it lies; the entries below take and give planes,
// forces and stiffness in the load frame.
//
// Strain plane (Ex, Ry, Rz): the strain at (y, z) of the load frame is
// Ex + Ry z - Rz y. Forces (N, My, Mz) = (int s, int s z, -int s y) over the
// areas. Packed tangent stiffness, six values (K11, K12, K22, K13, K23, K33) =
// (int Et, int Et z, int Et z^2, -int Et y, -int Et y z, int Et y^2): the
// symmetric matrix of the derivatives of (N, My, Mz) with respect to
// (Ex, Ry, Rz). Compression is positive.
//
// The entries that the store's public interface calls (eff_section_calcul,
// eff_vider, eff_surface_zone, eff_efforts_section, eff_solliciter_section)
// are declared in mechanics/store/sc2_solveurs.hpp; this header adds the
// working record and what the sizing and the creep-aware solver use.
#pragma once

#include <array>
#include <vector>

#include "mechanics/store/sc2_gbd_loi.hpp"
#include "mechanics/store/sc2_matrice.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_solveurs.hpp"

// Working record of one zone of the prepared section.
struct Zone_loc_type {
  int num_zone = sc2_par_sans_numero;      // zone number in the store
  int type_zone = sc2_par_sans_type;       // 1001 contour, 1002 trame, 1003 profil, 1004 semis
  int num_zone_mere = sc2_par_sans_mere;   // number of the mother zone
  int rang_zone_mere = 0;                  // rank (1-based) of the mother in the table; 0: none
  double p_matiere = 0.0;                  // thickness of a profil, area of one point of a semis
  double p_encombrement = 0.0;             // the same, as deducted from the mother (footprint)
  double c_remplissage = 1.0;              // fill coefficient (the sizing variable)
  sc2_matrice yz_points;                   // 2 x m: the zone's points about the table's point, row 0 y, row 1 z
  bool active_non_vide = false;            // active with a material: takes part in integrations
  int type_deform = sc2_par_def_initiale;  // own plane added to the section's (-1328) or used instead (1328)
  std::array<double, 3> deform_zone{0.0, 0.0, 0.0};  // own strain plane about the table's point
  gbd_loi loi;                             // the zone's law for the limit state (modified for a grouted tendon)
  double epsilon_z = 0.0;                  // tendon strain: lowers both law bounds in the strain-limit test
  double epsilon_m = 0.0;                  // tendon strain, kept only
  double epsilon_a = 0.0;                  // law modification: added to every point strain in the test
  double rho = 1.0;                        // law modification: the part of a tendon following the section
  double epsilon_p = 0.0;                  // law modification: the fixed strain of the other part, 1 - rho
  std::vector<int> tab_rangs_filles;       // ranks (1-based, increasing) of the daughter zones
};

// The symmetric 3 x 3 matrix of a packed tangent stiffness, by rows (the
// same by columns).
inline std::array<double, 9> eff_raideur_pleine(const std::array<double, 6>& k) {
  return {k[0], k[1], k[3], k[1], k[2], k[4], k[3], k[4], k[5]};
}

// ---- Prepared section

// Number of zones of the last prepared section, active or not.
int eff_nbre_zones();
// Record of rank `rang_zone` (1-based) of the prepared section; nullptr outside the table.
const Zone_loc_type* eff_zone_loc(int rang_zone);
// The point of the load frame about which the records' points and own planes are.
std::array<double, 2> eff_point_table();
// Area of the zone at that rank: its own area (profil and semis with their
// material parameter) less what its daughters deduct; 0 when the zone is not
// active with a material. The zone's own fill coefficient is not applied.
double eff_surface_rang_zone(int rang_zone);
// Area of one shape: closed polygon (contour, trame; signed, positive
// counter-clockwise), open polyline times p (profil), number of points times p
// (semis); 0 when p is 0, for another type or without points.
double eff_surface_forme(int type_zone, const sc2_matrice& yz_points, double p);

// ---- Integration

// Forces of the prepared section at the plane and, when `mat_section` is
// given, its packed tangent stiffness: the sums over the zones active with a
// material and a fill coefficient other than 0. Without the error pair the
// zones' strains are not tested against their law bounds.
void eff_efforts_section(const std::array<double, 3>& deform_section, std::array<double, 3>& efforts_section,
                         std::array<double, 6>* mat_section = nullptr);

// Stiffness of the zone at that rank under the zero section plane (its own
// plane still applies), daughters deducted and fill coefficient applied; six
// zeros when the zone is not active with a material.
std::array<double, 6> eff_mat_zone(int rang_zone);
// Forces of the zone at that rank under the section plane as if its fill
// coefficient were 1, less the hole it makes in its mother; three zeros when
// the zone is not active with a material.
std::array<double, 3> eff_mat_acier(int rang_zone, const std::array<double, 3>& deform_section);

// Closed-form integrals of one shape under one law and one strain plane (the
// zone's total plane), added to eff and, when given, to mat. No trace.
// Closed polygon (last point joined to the first); clockwise gives the negatives.
void eff_integrer_contour(const sc2_matrice& yz_points, const gbd_loi& loi, const std::array<double, 3>& deform,
                          std::array<double, 3>& eff, std::array<double, 6>* mat);
// Open polyline of thickness p.
void eff_integrer_profil(const sc2_matrice& yz_points, double p, const gbd_loi& loi,
                         const std::array<double, 3>& deform, std::array<double, 3>& eff,
                         std::array<double, 6>* mat);
// Points of area p each.
void eff_integrer_semis(const sc2_matrice& yz_points, double p, const gbd_loi& loi,
                        const std::array<double, 3>& deform, std::array<double, 3>& eff, std::array<double, 6>* mat);
