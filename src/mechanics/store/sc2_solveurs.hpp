// What the store's public interface calls in the solvers: integration of a
// section, equilibrium under a force triple, the creep-aware variant, the
// interaction contour, the sizing optimiser and the law queries.
//
// The solvers work on the store's records in place (sections and zones
// obtained from the registries) and report through the library's error stack
// under their own procedure names. A preparation (`eff_section_calcul`,
// `eff_g_section_calcul`) lives in the solver's module state until the next
// preparation or the matching release.
//
// Strain planes (Ex, Ry, Rz) and force triples (N, My, Mz) are in the
// section's load frame; strains and stresses are positive in compression.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "mechanics/store/sc2_gbd_loi.hpp"
#include "mechanics/store/sc2_gbd_sect.hpp"
#include "mechanics/store/sc2_gbd_zone.hpp"
#include "mechanics/store/sc2_matrice.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

// Equilibrium solver.

// Prepares the section for integration under one limit state: geometry,
// activity, hierarchy and law (zone material, num_etat_lim) of every zone; no
// law with sc2_par_etat_lim_brut or for a zone without material. Failures:
// (43060) missing law, (47010, mother) active zone with an inactive mother,
// 49000, 40010, 40000; reported under "EFF_Section_Calcul".
void eff_section_calcul(gbd_section& pt_section, int num_etat_lim, std::array<int, 2>& ier_2);
// Newton search, from `deform_section`, of the plane in equilibrium with the
// forces over the prepared section; the result is left in `deform_section`.
// Codes set, not reported: 0; 49010 equilibrium with a strain outside a law's
// bounds when `bornes` is false; 49020 no equilibrium, or a bound exceeded
// when `bornes` is true; 49040 the search did not settle, or its plane left
// its size limit with a law that falls somewhere: neither an equilibrium nor
// its absence is shown. Traces its iterations on the trace unit.
void eff_solliciter_section(bool bornes, const std::array<double, 3>& efforts_section,
                            std::array<double, 3>& deform_section, std::array<int, 2>& ier_2);
// Forces of the prepared section at the plane and, when asked, its symmetric
// tangent stiffness K11, K12, K22, K13, K23, K33; 49010 for a strain outside a law's bounds.
void eff_efforts_section(const std::array<double, 3>& deform_section, std::array<double, 3>& efforts_section,
                         std::array<double, 6>* mat_section, std::array<int, 2>& ier_2);
// Area of a zone of the last preparation less what its daughters deduct by
// the hole types of their laws; 0 for a zone not prepared or inactive.
double eff_surface_zone(int num_zone);
// Releases the preparation of the equilibrium solver.
void eff_vider();

// Creep-aware solver (its own preparation).

// As eff_section_calcul, plus the failures of the piecewise-affine
// approximation of the laws (42000, 43000, 43010, 43020, 56000 to 56030).
void eff_g_section_calcul(gbd_section& pt_section, int num_etat_lim, std::array<int, 2>& ier_2);
// Releases the preparation of the creep solver.
void eff_g_vider();
// Permanent equilibrium under the forces; the plane and the successive planes
// (at most sc2_par_nb_max_iterations_fluage) with their number; 49010, 49020, 49030, 49040.
void eff_solliciter_permanent_section(bool bornes, const std::array<double, 3>& efforts_section,
                                      std::array<double, 3>& deform_section, sc2_tab_deform& tab_deform_section,
                                      int& nb_tab_deform_section, std::array<int, 2>& ier_2);
// Final equilibrium under the total forces from the planes of the permanent
// computation; 49010, 49020, 49040; (42000, n) for a history of n planes beyond its capacity.
void eff_solliciter_final_section(bool bornes, const sc2_tab_deform& tab_deform_section, int nb_tab_deform_section,
                                  const std::array<double, 3>& efforts_section, std::array<double, 3>& deform_section,
                                  std::array<int, 2>& ier_2);

// Interaction contour.

// Fills xy_points (2 rows, n columns; set to 0 first) with the n points of the
// interaction contour in the plane of forces given by mat_plan (3 x 3) and c.
// (42000, 0) for array shapes, (50000, 0) for n below 4, 50010, 50020, 50030;
// reported under "DGI_Interaction" and its inner procedures.
void dgi_interaction(bool bornes, gbd_section& pt_section, int num_etat_lim, const sc2_matrice& mat_plan, double c,
                     sc2_matrice& xy_points, std::array<int, 2>& ier_2);

// Sizing.

// Sets the fill coefficients of the sizeable zones so that every load case
// (limit state, saved state, forces: column i of tab_efforts) holds with the
// least reinforcement. 53000, 53010, 53020, 40010, 40020 and the failures of
// the preparation and of the saved states; reported under "DIM_Dimensionner" and others.
// On success (0, 1) the last stage found no step that saves a tenth of a thousandth of
// the steel: the least steel; (0, 2) it ran out of iterations, and
// opt_ecart_optimum (when given) receives, for (0, 2) and 53020, the steel
// (m2) that a fill found holding every case has less: sc2_par_sans_limite
// when the programme linearised at the fills has no solution, or for 53020
// (both methods failed on a section without sizing variable);
// sc2_par_ecart_sans_pas_tenu when the last stage spent its budget without a
// step that holds every case; 0 after
// (0, 0) and (0, 1). 53010 also when no fill the methods found, nor the
// initial fill, holds every case. opt_echelle_aires (when given) receives the
// area scale the steel was measured against: 1 for a section of 0.5 m from
// its middle to its farthest point, in proportion to the square of its size
// (1 without a load case).
void dim_dimensionner(gbd_section& pt_section, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                      const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref,
                      std::array<int, 2>& ier_2, double* opt_ecart_optimum = nullptr,
                      double* opt_echelle_aires = nullptr);

// Law and point queries.

// Strains at a point (load frame) of a zone for the section's plane:
// epsilon_0, epsilon and delta_epsilon. No failure.
void rdm_deformation_point_zone(const gbd_section& pt_section, const gbd_zone& pt_zone,
                                const std::array<double, 2>& yz_point, const std::array<double, 3>& deform_section,
                                double& epsilon_0, double& epsilon, double& delta_epsilon);
// Stress and stress difference of the zone's law at `epsilon`; (48010, zone)
// below the law's lower bound, (48020, zone) above its upper bound, reported
// under "RDM_Contrainte_Point_Zone" only when `controle_bornes`.
void rdm_contrainte_point_zone(const gbd_zone& zone, const gbd_loi& loi, double epsilon, double& sigma,
                               double& delta_sigma, std::array<int, 2>& ier_2, bool controle_bornes = true);
// The same under the law the equilibrium integrates for the zone: the law
// modified by the zone's grouting (rdm_modifier_loi), read at the strain of
// the plane, x = epsilon - epsilon_a. `epsilon_0` is the part of the strain
// the plane of this equilibrium brings (rdm_deformation_point_zone): the
// difference is the law's stress at x raised by epsilon_z less its stress at
// x - epsilon_0, the stress this plane adds. `epsilon_loi` is the strain of
// the zone under that law, rho (x + epsilon_a) + (1 - rho) epsilon_p -
// epsilon_b (a tendon not grouted: its tension's strain; the tension less,
// under an isostatic prestress held in the forces), which the law's modulus
// turns into sigma in its elastic range. A zone whose law is not modified
// gets the stress of rdm_contrainte_point_zone and epsilon as its strain; the
// bounds are tested as there, on the law before the change.
void rdm_contrainte_equilibre_point_zone(const gbd_zone& zone, const gbd_loi& loi, double epsilon_0, double epsilon,
                                         double& epsilon_loi, double& sigma, double& delta_sigma,
                                         std::array<int, 2>& ier_2, bool controle_bornes = true);
// Stress of the law at the strain. No failure.
double rdm_contrainte_materiau(const gbd_loi& loi, double epsilon);
// First-degree coefficient of the interval holding the strain (0 for degree 0). No failure.
double rdm_young_materiau(const gbd_loi& loi, double epsilon);
// Modulus of the law at zero strain on one side of 0: the first-degree
// coefficient of the interval holding the strains just below 0 (the left
// limit, the tension side) when `traction`, of the interval holding 0
// otherwise (0 for degree 0). No failure.
double rdm_young_origine(const gbd_loi& loi, bool traction);
// The strain nearest to zero at which the law gives `sigma` (the law's own
// strain bounds play no part); false, with epsilon 0 and nothing recorded,
// when no strain gives it.
bool rdm_chercher_deformation_materiau(const gbd_loi& loi, double sigma, double& epsilon);
// The same; (48000, 0) reported under "RDM_Deformation_Materiau" when no strain gives `sigma`.
void rdm_deformation_materiau(const gbd_loi& loi, double sigma, double& epsilon, std::array<int, 2>& ier_2);
// Creep state at a point for the permanent and final planes. No failure.
void rdm_etat_point_zone_fluage(const gbd_loi& loi, const std::array<double, 2>& yz_point, double coefficient_fluage,
                                const std::array<double, 3>& deform_permanent_section,
                                const std::array<double, 3>& deform_final_section, double& epsilon_perm,
                                double& epsilon_fluage, double& epsilon_final, double& sigma_perm, double& sigma_final);
