// Public interface of the section-mechanics library.
//
// The application reaches the library only through these procedures: they
// take plain numbers (section, zone, point, material, limit state, state),
// values and arrays, and the error pair `ier_2` (code, detail) last, set to
// (0, 0) on success. Each one clears the error stack when it starts, finds its
// section (47040) and zone (45080) by number, checks the sizes of its arrays
// (a strain plane or a force triple has 3 values: else 42010 or 42020 with the
// size given), runs the store operation or the computation and, on failure,
// sets its outputs to the values said below and reports under "SC2_" and its
// words with capital initials ("SC2_Lire_C_Remplissage"). In print-and-stop
// mode every failure ends the run, except those the callers handle (49010,
// 49020 and 49040 of the equilibrium and 49040 of the limit factor, 53010 and
// 53020 of the sizing, 50020 and 50030 of the interaction contour).
//
// Coordinates of points are in the section's own axes; forces (N, My, Mz) and
// strain planes (Ex, Ry, Rz) in the section's load frame. Strains and stresses
// are positive in compression. A limit-state number is 1000 times the
// design-situation type plus the limit-state type.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "containers/uef_utilit.hpp"
#include "mechanics/store/sc2_matrice.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

using sc2_ier = std::array<int, 2>;

// ---- Sections

void sc2_creer_section(int num_section, sc2_ier& ier_2);
// Copies the section (frame, points, zones, saved states) under the number num_section_c.
void sc2_copier_section(int num_section, int num_section_c, sc2_ier& ier_2);
void sc2_supprimer_section(int num_section, sc2_ier& ier_2);
void sc2_lire_section(int num_section, int& nbre_zones, int& nbre_points, int& nbre_etats, sc2_ier& ier_2);
void sc2_lire_nbre_zones(int num_section, int& nbre_zones, sc2_ier& ier_2);
// Zone numbers in increasing order; the array must have as many elements as
// the section has zones (47050, number of zones); zeros on failure.
void sc2_lire_liste_zones(int num_section, std::span<int> liste_numero_zones, sc2_ier& ier_2);
// Sets the load frame: origin and angle (radians) in the section's axes.
void sc2_fixer_repere_sollicitation(int num_section, double y_rep, double z_rep, double alpha, sc2_ier& ier_2);
void sc2_lire_repere_sollicitation(int num_section, double& y_rep, double& z_rep, double& alpha, sc2_ier& ier_2);

// ---- Points (section axes)

// A point at (y, z) as read and at opt_yz_ecrit as written: where the numbers
// that placed it put it as if every real were written with D ((y, z) when
// not given). The principal axes of the characteristics are decided on the
// places as written.
void sc2_creer_point(int num_section, int num_point, double y, double z, sc2_ier& ier_2,
                     std::optional<std::array<double, 2>> opt_yz_ecrit = std::nullopt);
void sc2_lire_point(int num_section, int num_point, double& y, double& z, sc2_ier& ier_2);
// Removes the point; zones that list it keep its number.
void sc2_supprimer_point(int num_section, int num_point, sc2_ier& ier_2);
// sc2_supprimer_point, then sc2_creer_point with the new coordinates.
void sc2_modifier_point(int num_section, int num_point, double y, double z, sc2_ier& ier_2);
// Removes the point from the section, then from the zone's point list.
void sc2_supprimer_point_zone(int num_section, int num_zone, int num_point, sc2_ier& ier_2);

// ---- Zones

// Builds a zone of type 1001 to 1004 with its material and point numbers.
void sc2_creer_zone(int num_section, int num_zone, int type_zone, int num_materiau, std::span<const int> liste_points,
                    sc2_ier& ier_2);
// Removes the zone and its entries in the saved states.
void sc2_supprimer_zone(int num_section, int num_zone, sc2_ier& ier_2);
void sc2_lire_type_zone(int num_section, int num_zone, int& type_zone, sc2_ier& ier_2);
void sc2_lire_num_materiau(int num_section, int num_zone, int& num_materiau, sc2_ier& ier_2);
void sc2_lire_nbre_pts_zone(int num_section, int num_zone, int& nbre_pts_zone, sc2_ier& ier_2);
// The zone's point numbers in order; the array must have as many elements as
// the zone has points (45010, number of points); zeros on failure.
void sc2_lire_liste_pts_zone(int num_section, int num_zone, std::span<int> liste_points, sc2_ier& ier_2);
// Makes the zone a daughter of num_zone_mere (sc2_par_sans_mere: none).
void sc2_fixer_num_zone_mere(int num_section, int num_zone, int num_zone_mere, sc2_ier& ier_2);
void sc2_lire_num_zone_mere(int num_section, int num_zone, int& num_zone_mere, sc2_ier& ier_2);
// Material parameter, then footprint parameter (opt_p_encombrement, else p_matiere);
// only profile and scatter zones have them.
void sc2_fixer_param_zone(int num_section, int num_zone, double p_matiere, std::optional<double> opt_p_encombrement,
                          sc2_ier& ier_2);
void sc2_lire_param_zone(int num_section, int num_zone, double* opt_p_matiere, double* opt_p_encombrement,
                         sc2_ier& ier_2);
void sc2_fixer_c_remplissage(int num_section, int num_zone, double c_remplissage, sc2_ier& ier_2);
void sc2_lire_c_remplissage(int num_section, int num_zone, double& c_remplissage, sc2_ier& ier_2);
void sc2_fixer_dimensionnable(int num_section, int num_zone, bool dimensionnable, sc2_ier& ier_2);
void sc2_lire_dimensionnable(int num_section, int num_zone, bool& dimensionnable, sc2_ier& ier_2);
void sc2_fixer_fluante(int num_section, int num_zone, bool fluante, sc2_ier& ier_2);
void sc2_lire_fluante(int num_section, int num_zone, bool& fluante, sc2_ier& ier_2);
void sc2_fixer_c_fluage(int num_section, int num_zone, double c_fluage, sc2_ier& ier_2);
void sc2_lire_c_fluage(int num_section, int num_zone, double& c_fluage, sc2_ier& ier_2);
void sc2_fixer_inclinaisons_zone(int num_section, int num_zone, double dy_sur_dx, double dz_sur_dx, sc2_ier& ier_2);
void sc2_lire_inclinaisons_zone(int num_section, int num_zone, double& dy_sur_dx, double& dz_sur_dx, sc2_ier& ier_2);
// Law modification (rho, epsilon_a, epsilon_b, epsilon_p) and tendon strains (epsilon_m, epsilon_z).
void sc2_fixer_modif_lois_zone(int num_section, int num_zone, double rho, double epsilon_a, double epsilon_b,
                               double epsilon_p, double epsilon_m, double epsilon_z, sc2_ier& ier_2);
void sc2_lire_modif_lois_zone(int num_section, int num_zone, double& rho, double& epsilon_a, double& epsilon_b,
                              double& epsilon_p, double& epsilon_m, double& epsilon_z, sc2_ier& ier_2);
// Sets (or with `cumul` adds to) the zone's own strain plane, load frame, of kind -1328 or 1328.
void sc2_fixer_deform_zone(int num_section, int num_zone, bool cumul, int type_deform,
                           std::span<const double> deform_zone, sc2_ier& ier_2);
// The kind and the zone's own plane in the load frame (-1328 and zeros on failure).
void sc2_lire_deform_zone(int num_section, int num_zone, int& type_deform, std::span<double> deform_zone,
                          sc2_ier& ier_2);
// Sets the zone's activity, and with `filles` that of every zone whose chain of mothers leads to it.
void sc2_activer_zone(int num_section, int num_zone, bool active, bool filles, sc2_ier& ier_2);
void sc2_activite_zone(int num_section, int num_zone, bool& active, sc2_ier& ier_2);
// Sets the critical flag of each listed point of the zone.
void sc2_fixer_critiques(int num_section, int num_zone, std::span<const int> liste_critiques, bool critique,
                         sc2_ier& ier_2);

// ---- Emptying the library (the application never calls them: the store lives until the end)

// Releases sections, pools and laws, the equilibrium solver's preparation, and resets the parameters.
void sc2_quitter();
// The same, releasing the creep solver's preparation.
void sc2_g_quitter();
// Releases the law registry alone.
void sc2_reinit_loi();

// ---- Laws

// Builds a law from its interval starts and its coefficients (row k: power k,
// column i: interval i+1) and stores it under (num_materiau, num_etat_lim).
// Its shape, whether its stress falls somewhere as its strain grows, is the
// caller's when given (a builder's formula, the values as written of a
// user's law), else that of the starts and coefficients as given; a caller
// that gives it judged within the strain bounds it then sets says whether
// the law falls beyond them only (`decroissante_hors_bornes`), where a search
// held to no bound uses it.
void sc2_creer_loi(int num_materiau, int num_etat_lim, std::span<const double> epsilons, const sc2_matrice& coeffs,
                   sc2_ier& ier_2, std::optional<bool> opt_decroissante = std::nullopt,
                   bool decroissante_hors_bornes = false);
// Whether the stress of a law falls somewhere as its strain grows, judged on
// its starts and coefficients (degree 0 to 3 of each interval) as written,
// each with what it may be off by: a fall within that is no fall. Given its
// strain bounds as written, on the strains between them alone: a law that
// falls only past its upper bound (or before its lower one) does not fall.
bool sc2_loi_decroissante(std::span<const uef_ecrit> debuts, std::span<const std::array<uef_ecrit, 4>> coeffs,
                          std::optional<uef_ecrit> epsilon_min = std::nullopt,
                          std::optional<uef_ecrit> epsilon_max = std::nullopt);
// The shape of the law (false on failure).
void sc2_lire_forme_loi(int num_materiau, int num_etat_lim, bool& decroissante, sc2_ier& ier_2);
void sc2_copier_loi(int num_materiau, int num_etat_lim, int num_materiau_c, int num_etat_lim_c, sc2_ier& ier_2);
void sc2_supprimer_loi(int num_materiau, int num_etat_lim, sc2_ier& ier_2);
// Sets the strain bounds; an absent one is sc2_par_sans_limite (none).
void sc2_fixer_bornes_loi(int num_materiau, int num_etat_lim, std::optional<double> epsilon_min,
                          std::optional<double> epsilon_max, sc2_ier& ier_2);
void sc2_lire_bornes_loi(int num_materiau, int num_etat_lim, double& epsilon_min, double& epsilon_max, sc2_ier& ier_2);
void sc2_fixer_type_trou(int num_materiau, int num_etat_lim, int type_trou, sc2_ier& ier_2);
void sc2_lire_type_trou(int num_materiau, int num_etat_lim, int& type_trou, sc2_ier& ier_2);
// Number of intervals and degree (0 and -1 on failure).
void sc2_lire_dims_loi(int num_materiau, int num_etat_lim, int& nbre_interv, int& degre_loi, sc2_ier& ier_2);
// Copies the starts (n values) and the coefficients ((degre+1) x n), sized by the caller.
void sc2_lire_tabs_loi(int num_materiau, int num_etat_lim, std::span<double> epsilons, sc2_matrice& coeffs,
                       sc2_ier& ier_2);

// ---- Section states

// Saves every zone's state, the frame and the plane under num_etat
// (sc2_par_etat_tampon is replaced when present).
void sc2_creer_etat(int num_section, int num_etat, std::span<const double> deform_section, sc2_ier& ier_2);
// Restores the frame and every zone's state, and returns the saved plane.
void sc2_rappeller_etat(int num_section, int num_etat, std::span<double> deform_section, sc2_ier& ier_2);
// Restores the frame and the zones whose saved state is active, and returns the saved plane.
void sc2_completer_etat(int num_section, int num_etat, std::span<double> deform_section, sc2_ier& ier_2);
void sc2_supprimer_etat(int num_section, int num_etat, sc2_ier& ier_2);

// ---- Computations

// Strain plane in equilibrium with the forces; deform_section is the start on
// entry and the solution on return. 49010 (a strain beyond a bound, `bornes`
// false), 49020 (no equilibrium) and 49040 (not determined: the search did not
// settle, or its plane left its size limit with a law that falls somewhere)
// come back to the caller in every mode.
void sc2_solliciter_section(bool bornes, int num_section, int num_etat_lim, std::span<const double> efforts_section,
                            std::span<double> deform_section, sc2_ier& ier_2);
// Forces produced by the strain plane.
void sc2_deformer_section(int num_section, int num_etat_lim, std::span<const double> deform_section,
                          std::span<double> efforts_section, sc2_ier& ier_2);
// Creep: permanent equilibrium, with the successive planes and their number.
void sc2_solliciter_permanent_section(bool bornes, int num_section, int num_etat_lim,
                                      std::span<const double> efforts_permanents_section,
                                      std::span<double> deform_permanent_section, sc2_tab_deform& tab_deform_section,
                                      int& nb_tab_deform_section, sc2_ier& ier_2);
// Creep: final equilibrium under the total forces from the planes of the permanent computation.
void sc2_solliciter_final_section(bool bornes, int num_section, int num_etat_lim,
                                  const sc2_tab_deform& tab_deform_section, int nb_tab_deform_section,
                                  std::span<const double> efforts_totaux_section,
                                  std::span<double> deform_final_section, sc2_ier& ier_2);
// Elastic characteristics in the section's own axes: centre, E.S, principal
// angle and stiffnesses (all 0 on failure; (54000, section) when E.S is 0).
void sc2_caracteristiques_mecaniques(int num_section, int num_etat_lim, double& yg, double& zg, double& alpha,
                                     double& e_sx, double& e_iy, double& e_iz,
                                     std::optional<std::span<const double>> opt_deform_section, sc2_ier& ier_2);
// Net area of a zone for the limit state (its daughters deducted by their hole types).
void sc2_section_nette_zone(int num_section, int num_zone, int num_etat_lim, double& section_nette, sc2_ier& ier_2);
// Gross area of a zone.
void sc2_section_brute_zone(int num_section, int num_zone, double& section_brute, sc2_ier& ier_2);
// Points of the interaction contour in the plane of forces given by mat_plan
// (3 x 3) and c, written into xy_points (2 x n).
void sc2_diagramme_interaction(bool bornes, int num_section, int num_etat_lim, const sc2_matrice& mat_plan, double c,
                               sc2_matrice& xy_points, sc2_ier& ier_2);
// Largest factor k in [k_min, k_max] for which efforts + k delta_efforts can be
// equilibrated, by bisection on the equilibrium's codes ((54010, 0) and k = 0
// when not even at k_min). A search on the way whose code is 49040 shows
// neither an equilibrium nor its absence: the factor is not determined,
// (49040, 0) and k = 0, which comes back to the caller in every mode.
void sc2_effort_resistant_limite(bool bornes, int num_section, int num_etat_lim,
                                 std::span<const double> efforts_section, std::span<const double> delta_efforts,
                                 double k_min, double k_max, double& k, sc2_ier& ier_2);
// Sizes the sizeable zones for the load cases: limit state tab_num_etat_lim(i),
// saved state tab_num_etat(i), forces column i of tab_efforts (3 rows).
// ier_2 (0, 2) and 53020: fills that are not the least steel; opt_ecart_optimum
// (when given) then receives what the sizing could estimate of the steel in
// excess, opt_echelle_aires the area scale of the section the steel was
// measured against (dim_dimensionner).
void sc2_dimensionner(int num_section, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                      const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, sc2_ier& ier_2,
                      double* opt_ecart_optimum = nullptr, double* opt_echelle_aires = nullptr);

// ---- Tendons (a scatter zone of one point inside the zone of its duct)

// A tendon whose law never gives the stress asked of it (a stress beyond the
// law's top): the tendon takes instead the elastic strain of that stress, the
// stress over the law's modulus at zero strain, where the law gives sigma_loi
// (its top, for a law that is elastic then plastic).
struct sc2_cable_plafonne {
  int num_zone = 0;
  double sigma = 0.0;      // the stress asked
  double sigma_loi = 0.0;  // the stress of the law at the elastic strain
};

// Tensions each listed tendon to its stress: activates the zone, finds the
// strain e of its law (num_etat_lim) giving the stress, and sets the law
// modification (0, e, e or 0 with prec_iso_incluse false, e) and the tendon
// strains (e, 0). A stress beyond the law's reach gives e the elastic strain
// of that stress (over the law's modulus at zero strain on the side of the
// stress: the left limit at 0 for a tension, negative), and the tendon is
// added to *opt_plafonnes when given; a law without a positive modulus there
// then has no such strain: (48000, zone). The tendons before a failing one
// keep their new state.
void sc2_tendre_cable(int num_section, int num_etat_lim, bool prec_iso_incluse, std::span<const int> num_zones_cables,
                      std::span<const double> tab_sigma, sc2_ier& ier_2,
                      std::vector<sc2_cable_plafonne>* opt_plafonnes = nullptr);
// Resets each listed tendon: law modification (0, 0, 0, 0), tendon strains (0, 0).
void sc2_reinitialiser_cable(int num_section, std::span<const int> num_zones_cables, sc2_ier& ier_2);
// Grouts an active tendon at the section plane by the return to state 0:
// rho 1, epsilon_a = epsilon_p = epsilon_m - (strain of the plane at the tendon), epsilon_z 0.
void sc2_injecter_cable_methode_retour_etat_zero(int num_section, int num_zone_cable,
                                                 std::span<const double> deform_section, sc2_ier& ier_2);
// Grouts an active tendon at the section plane with the factor rho_cable:
// rho = rho_cable, epsilon_a = epsilon_m - (strain of the plane at the tendon).
void sc2_injecter_cable_methode_bp_ec(int num_section, int num_zone_cable, double rho_cable,
                                      std::span<const double> deform_section, sc2_ier& ier_2);
// Permanent state of every active tendon of the material, from its permanent
// law Lp and its final law Lf of modulus E at zero strain on the tension side
// (54040 when not positive): rho becomes rho_injecte for a grouted tendon (rho
// not 0), rho_non_injecte otherwise; epsilon_a = (Lp(epsilon_m) - n s2) / E,
// s2 the host's stress at epsilon_m - epsilon_a under its permanent law and n
// = E / Ec the modular ratio to the host's own concrete, Ec the modulus of the
// host's final law at the strain sc2_par_deformation_module_beton ((54070,
// host zone) when not positive); s2 is 0 at an external tendon (no mother
// zone, or a mother without material); epsilon_p the strain at which Lf gives
// Lp(epsilon_m), the permanent stress that the part left free by grouting
// keeps; epsilon_b the strain at which Lf gives Lp at the old epsilon_b.
// Each of these two strains stays the strain it comes from where Lf gives
// that stress there (the same law); beyond the final law's reach, the
// elastic strain of the stress, the tendon being added once to
// *opt_plafonnes when given.
void sc2_etat_permanent(int num_section, int num_materiau, int num_el_perm, int num_el_final, double rho_non_injecte,
                        double rho_injecte, sc2_ier& ier_2,
                        std::vector<sc2_cable_plafonne>* opt_plafonnes = nullptr);

// ---- Point and material queries

// Strains at the point (y, z) of the section's axes in the zone, for the plane.
void sc2_deformation_point_zone(int num_section, int num_zone, double y, double z,
                                std::span<const double> deform_section, double& epsilon_0, double& epsilon,
                                double& delta_epsilon, sc2_ier& ier_2);
// Stress and stress difference of the zone's law at epsilon; beyond a bound
// (48010/48020, zone) is reported only with controle_bornes, else returned
// with the computed stresses.
void sc2_contrainte_point_zone(int num_section, int num_zone, int num_etat_lim, double epsilon, double& sigma,
                               double& delta_sigma, sc2_ier& ier_2, bool controle_bornes = true);
// The same under the law the equilibrium integrates for the zone, that of a
// grouted or tensioned tendon modified by its grouting coefficient and strains
// (read at epsilon less epsilon_a, the strain of the plane); the law itself for
// any other zone. From the strains epsilon_0 and epsilon of
// sc2_deformation_point_zone: delta_sigma the stress the plane of this
// equilibrium adds (over epsilon_0), epsilon_loi the zone's strain under that
// law (a tendon: rho times its strain grouted plus 1 - rho times its tension's
// strain, the tension's own strain when it is held in the forces taken off).
void sc2_contrainte_equilibre_point_zone(int num_section, int num_zone, int num_etat_lim, double epsilon_0,
                                         double epsilon, double& epsilon_loi, double& sigma, double& delta_sigma,
                                         sc2_ier& ier_2, bool controle_bornes = true);
void sc2_contrainte_materiau(int num_materiau, int num_etat_lim, double epsilon, double& sigma, sc2_ier& ier_2);
// A strain at which the law gives sigma (48000 when none).
void sc2_deformation_materiau(int num_materiau, int num_etat_lim, double sigma, double& epsilon, sc2_ier& ier_2);
// Modulus of the law at epsilon (first-degree coefficient of its interval).
void sc2_young_materiau(int num_materiau, int num_etat_lim, double epsilon, double& e, sc2_ier& ier_2);
// Modulus of the law at zero strain on one side of 0: the left limit (the
// interval just below 0) when `traction`, else the interval that holds 0.
void sc2_young_origine(int num_materiau, int num_etat_lim, bool traction, double& e, sc2_ier& ier_2);
// Creep state at a point of a zone (zeros for a zone that does not creep).
void sc2_etat_point_zone_fluage(int num_section, int num_zone, int num_etat_lim, double coefficient_fluage, double y,
                                double z, std::span<const double> deform_permanent_section,
                                std::span<const double> deform_final_section, double& epsilon_permanent,
                                double& epsilon_final, double& epsilon_fluage, double& sigma_permanent,
                                double& sigma_final, sc2_ier& ier_2);
