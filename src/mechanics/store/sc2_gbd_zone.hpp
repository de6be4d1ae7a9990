// Zone and zone-state records of the mechanics store.
//
// A zone is a part of a section made of one material: a closed contour of
// points, a trame, a steel profile or a scatter of bars. It carries its point
// numbers, its material, its mother zone, the sizing variable (fill
// coefficient) and its current state: activity, own strain plane (in the
// section's axes) and the law modification of a grouted tendon. Zones are
// held in the zone list of their section; the operations that need the
// section are those of sc2_gbd_sect.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "mechanics/store/sc2_gbd_liste.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

struct gbd_zone_etat {
  int num_zone = sc2_par_sans_numero;                   // key of a zone-state list
  bool active = false;                                  // takes part in the integration
  int type_deform = sc2_par_def_initiale;               // kind of the own strain plane
  std::array<double, 3> deform_zone{0.0, 0.0, 0.0};     // own plane (Ex, Ry, Rz), section axes
  bool loi_modifiee = false;                            // law modified (grouted tendon)
  std::array<double, 4> modif_loi{1.0, 0.0, 0.0, 0.0};  // rho, epsilon_a, epsilon_b, epsilon_p
  std::array<double, 2> epsilon_m_z{0.0, 0.0};          // tendon strains epsilon_m, epsilon_z
};

struct gbd_zone {
  int num_zone = sc2_par_sans_numero;  // key of the zone list
  int type_zone = sc2_par_sans_type;   // 1001 contour, 1002 trame, 1003 profil, 1004 semis
  int num_materiau = sc2_par_sans_numero;
  int num_zone_mere = sc2_par_sans_mere;
  double p_matiere = 0.0;                       // material parameter (profil, semis)
  double p_encombrement = 0.0;                  // footprint parameter (profil, semis)
  double c_remplissage = 1.0;                   // fill coefficient, varied by the sizing
  std::array<double, 2> d_yz_sur_dx{0.0, 0.0};  // inclinations dy/dx, dz/dx
  bool dimensionnable = false;                  // the fill coefficient may be sized
  bool fluante = false;                         // subject to creep
  double c_fluage = 0.0;                        // creep coefficient
  std::vector<int> liste_points;                // point numbers in contour order; empty: absent
  std::vector<bool> critiques;                  // per point: tested against the law's bounds
  gbd_zone_etat etat_zone;                      // current state
};

// Building and copying.
// Builds a zone: (45000, type) type outside 1001 to 1004, (45010, 0) no point;
// every critical flag true, the state numbered like the zone. Reports under "GBD_ZONE_Creer".
void gbd_zone_creer(int num_zone, int type_zone, int num_materiau, std::span<const int> liste_points, gbd_zone& zone,
                    std::array<int, 2>& ier_2);
// A default zone of that number (its state keeps the default number).
gbd_zone gbd_zone_vide(std::optional<int> opt_num_zone = std::nullopt);
// Deep copy; ier is 0.
void gbd_zone_copier(gbd_zone& zone_out, const gbd_zone& zone_in, int& ier);
// -1, 0 or +1 by zone number.
int gbd_zone_comparer(const gbd_zone& zone_1, const gbd_zone& zone_2);

// Setters with checks (a failure leaves the zone unchanged and reports under
// "GBD_ZONE_" and the setter's words).
void gbd_zone_fixer_num_mere(gbd_zone& zone, int num_zone_mere, std::array<int, 2>& ier_2);
void gbd_zone_fixer_p_matiere(gbd_zone& zone, double p_matiere, std::array<int, 2>& ier_2);
void gbd_zone_fixer_p_encombrement(gbd_zone& zone, double p_encombrement, std::array<int, 2>& ier_2);
// Without the pair any value is stored (the sizing's way); with it a contour
// zone gives (45000, 1001) and a negative value (45050, 0).
void gbd_zone_fixer_c_remplissage(gbd_zone& zone, double c_remplissage, std::array<int, 2>* opt_ier_2 = nullptr);
// Without the pair any value is stored; with it a negative value gives (45090, 0).
void gbd_zone_fixer_c_fluage(gbd_zone& zone, double c_fluage, std::array<int, 2>* opt_ier_2 = nullptr);
void gbd_zone_fixer_dimensionnable(gbd_zone& zone, bool dimensionnable, std::array<int, 2>& ier_2);
// Sets the creep flag (true or false).
void gbd_zone_fixer_fluante(gbd_zone& zone, bool fluante, std::array<int, 2>& ier_2);
void gbd_zone_fixer_deformation(gbd_zone& zone, int type_deform, const std::array<double, 3>& deform_zone,
                                std::array<int, 2>& ier_2);
// Sets the critical flag of every position holding each listed point; (44010,
// number) for a point the zone does not hold (the flags set before it stay).
void gbd_zone_fixer_critiques(gbd_zone& zone, std::span<const int> liste_critiques, bool critique,
                              std::array<int, 2>& ier_2);
// Removes the first position holding the point: (45010, 0) for a zone of fewer
// than 2 points, (44010, point) when absent.
void gbd_zone_supprimer_point_zone(gbd_zone& zone, int point, std::array<int, 2>& ier_2);

// Setters without checks.
void gbd_zone_fixer_inclinaisons(gbd_zone& zone, double dy_sur_dx, double dz_sur_dx);
void gbd_zone_fixer_activation(gbd_zone& zone, bool active);
void gbd_zone_fixer_epsilon_m_z(gbd_zone& zone, double epsilon_m, double epsilon_z);
// Stores the modification; the law counts as modified unless it is (1, 0, 0, 0).
void gbd_zone_fixer_modif_loi(gbd_zone& zone, double rho, double epsilon_a, double epsilon_b, double epsilon_p);
// Replaces the whole state, its number included.
void gbd_zone_fixer_etat(gbd_zone& zone, const gbd_zone_etat& etat_zone);

// Readers.
int gbd_zone_num_zone(const gbd_zone& zone);
int gbd_zone_type(const gbd_zone& zone);
int gbd_zone_num_materiau(const gbd_zone& zone);
int gbd_zone_num_mere(const gbd_zone& zone);
double gbd_zone_p_matiere(const gbd_zone& zone);
double gbd_zone_p_encombrement(const gbd_zone& zone);
double gbd_zone_c_remplissage(const gbd_zone& zone);
void gbd_zone_lire_inclinaisons(const gbd_zone& zone, double& dy_sur_dx, double& dz_sur_dx);
bool gbd_zone_est_dimensionnable(const gbd_zone& zone);
bool gbd_zone_est_fluante(const gbd_zone& zone);
double gbd_zone_c_fluage(const gbd_zone& zone);
int gbd_zone_nbre_points(const gbd_zone& zone);
const std::vector<int>& gbd_zone_pt_liste_points(const gbd_zone& zone);
// Number of points whose critical flag is true.
int gbd_zone_nbre_critiques(const gbd_zone& zone);
const std::vector<bool>& gbd_zone_pt_critiques(const gbd_zone& zone);
bool gbd_zone_est_active(const gbd_zone& zone);
int gbd_zone_type_deform(const gbd_zone& zone);
// Own strain plane in the section's axes.
std::array<double, 3> gbd_zone_deformation(const gbd_zone& zone);
bool gbd_zone_loi_est_modifiee(const gbd_zone& zone);
void gbd_zone_lire_modif_loi(const gbd_zone& zone, double& rho, double& epsilon_a, double& epsilon_b,
                             double& epsilon_p);
void gbd_zone_lire_epsilon_m_z(const gbd_zone& zone, double& epsilon_m, double& epsilon_z);
gbd_zone_etat gbd_zone_etat_zone(const gbd_zone& zone);

// Zone states.
gbd_zone_etat gbd_zone_etat_vide(int num_zone);
void gbd_zone_etat_copier(gbd_zone_etat& etat_zone_out, const gbd_zone_etat& etat_zone_in, int& ier);
int gbd_zone_etat_comparer(const gbd_zone_etat& etat_1, const gbd_zone_etat& etat_2);
bool gbd_zone_etat_zone_active(const gbd_zone_etat& etat_zone);

template <>
struct lst_element<gbd_zone> {
  static int copier(gbd_zone& out, const gbd_zone& in) {
    int ier = 0;
    gbd_zone_copier(out, in, ier);
    return ier;
  }
  static int comparer(const gbd_zone& a, const gbd_zone& b) { return gbd_zone_comparer(a, b); }
};

template <>
struct lst_element<gbd_zone_etat> {
  static int copier(gbd_zone_etat& out, const gbd_zone_etat& in) {
    int ier = 0;
    gbd_zone_etat_copier(out, in, ier);
    return ier;
  }
  static int comparer(const gbd_zone_etat& a, const gbd_zone_etat& b) { return gbd_zone_etat_comparer(a, b); }
};
