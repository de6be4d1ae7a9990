/*
 * Builds, checks, changes and reads zone records, and gives the copy and comparison that the list
 * templates call for zones and zone states. Setters that can refuse test their arguments before
 * writing and send failures through one helper, which fills the error pair and reports it under
 * the operation's name. The point numbers and critical flags are two parallel arrays, so
 * operations that resize one also resize the other. Activity, own strain plane and law
 * modification live in the embedded state, which can be read or replaced as a whole.
 */
#include "mechanics/store/sc2_gbd_zone.hpp"

#include <algorithm>

#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

// Only profiles and bar scatters accept the material and footprint parameters; contours and trames
// are refused by both setters.
bool loc_a_des_parametres(const gbd_zone& zone) {
  return zone.type_zone == sc2_par_profil || zone.type_zone == sc2_par_semis;
}

// Fills the pair before reporting, since err_traiter receives that same pair; callers then leave
// without touching the field concerned.
void loc_echec(std::array<int, 2>& ier_2, int code, int detail, std::string_view nom) {
  ier_2 = {code, detail};
  err_traiter(nom, ier_2);
}

}  // namespace

// The output is reset before the checks, so a refused call leaves a default zone and not the
// previous content. For the same reason liste_points must not view the array of the zone being
// built: the reset would release it before it is read.
void gbd_zone_creer(int num_zone, int type_zone, int num_materiau, std::span<const int> liste_points, gbd_zone& zone,
                    std::array<int, 2>& ier_2) {
  zone = gbd_zone{};
  // The range test relies on the four type numbers being consecutive, 1001 to 1004: 1000 and 1005
  // are both refused.
  if (type_zone < sc2_par_contour || type_zone > sc2_par_semis) {
    loc_echec(ier_2, err_type_zone, type_zone, "GBD_ZONE_Creer");
    return;
  }
  if (liste_points.empty()) {
    loc_echec(ier_2, err_dim_liste_pts, 0, "GBD_ZONE_Creer");
    return;
  }
  zone.num_zone = num_zone;
  zone.type_zone = type_zone;
  zone.num_materiau = num_materiau;
  zone.liste_points.assign(liste_points.begin(), liste_points.end());
  // One flag per point, at the same index as its number; later code depends on the two sizes
  // staying equal.
  zone.critiques.assign(liste_points.size(), true);
  // The state carries the zone's number because that number is its key once it is stored in a list
  // of zone states.
  zone.etat_zone.num_zone = num_zone;
  ier_2 = {0, 0};
}

// Serves as a search key when given a number, since comparison looks at nothing else, and as an
// empty value when given none.
gbd_zone gbd_zone_vide(std::optional<int> opt_num_zone) {
  gbd_zone zone;
  zone.num_zone = opt_num_zone.value_or(sc2_par_sans_numero);
  return zone;
}

void gbd_zone_copier(gbd_zone& zone_out, const gbd_zone& zone_in, int& ier) {
  ier = 0;
  // Without this guard, copying a zone onto itself would release its own arrays below before they
  // could be read.
  if (&zone_out == &zone_in) return;
  zone_out.num_zone = zone_in.num_zone;
  zone_out.type_zone = zone_in.type_zone;
  zone_out.num_materiau = zone_in.num_materiau;
  zone_out.num_zone_mere = zone_in.num_zone_mere;
  zone_out.p_matiere = zone_in.p_matiere;
  zone_out.p_encombrement = zone_in.p_encombrement;
  zone_out.c_remplissage = zone_in.c_remplissage;
  zone_out.d_yz_sur_dx = zone_in.d_yz_sur_dx;
  zone_out.dimensionnable = zone_in.dimensionnable;
  zone_out.fluante = zone_in.fluante;
  zone_out.c_fluage = zone_in.c_fluage;
  // The old arrays are released, not merely emptied.
  std::vector<int>().swap(zone_out.liste_points);
  std::vector<bool>().swap(zone_out.critiques);
  // Points and flags are copied together or both left empty, so the copy keeps them paired.
  if (!zone_in.liste_points.empty()) {
    zone_out.liste_points = zone_in.liste_points;
    zone_out.critiques = zone_in.critiques;
  }
  zone_out.etat_zone = zone_in.etat_zone;
}

// Orders by number alone, so two zones with the same number are equal whatever else they hold.
// Comparing instead of subtracting avoids integer overflow on extreme numbers.
int gbd_zone_comparer(const gbd_zone& zone_1, const gbd_zone& zone_2) {
  if (zone_1.num_zone < zone_2.num_zone) return -1;
  return zone_1.num_zone > zone_2.num_zone ? 1 : 0;
}

void gbd_zone_fixer_num_mere(gbd_zone& zone, int num_zone_mere, std::array<int, 2>& ier_2) {
  // The only rule here is that a zone cannot be its own mother; the mother is not looked up in any
  // list.
  if (num_zone_mere == zone.num_zone) {
    loc_echec(ier_2, err_num_mere, num_zone_mere, "GBD_ZONE_Fixer_Num_Mere");
    return;
  }
  zone.num_zone_mere = num_zone_mere;
  ier_2 = {0, 0};
}

void gbd_zone_fixer_p_matiere(gbd_zone& zone, double p_matiere, std::array<int, 2>& ier_2) {
  // The type is tested before the sign, so a negative value on a contour or trame reports the type
  // error. Zero is accepted.
  if (!loc_a_des_parametres(zone)) {
    loc_echec(ier_2, err_type_zone, zone.type_zone, "GBD_ZONE_Fixer_P_Matiere");
  } else if (p_matiere < 0.0) {
    loc_echec(ier_2, err_matiere, 0, "GBD_ZONE_Fixer_P_Matiere");
  } else {
    zone.p_matiere = p_matiere;
    ier_2 = {0, 0};
  }
}

void gbd_zone_fixer_p_encombrement(gbd_zone& zone, double p_encombrement, std::array<int, 2>& ier_2) {
  if (!loc_a_des_parametres(zone)) {
    loc_echec(ier_2, err_type_zone, zone.type_zone, "GBD_ZONE_Fixer_P_Encombrement");
  } else if (p_encombrement < 0.0) {
    loc_echec(ier_2, err_encombrement, 0, "GBD_ZONE_Fixer_P_Encombrement");
  } else {
    zone.p_encombrement = p_encombrement;
    ier_2 = {0, 0};
  }
}

// The null pointer selects the unchecked path, so passing a pair is what turns the checks on. With
// it, trames, profiles and bar scatters are accepted, and a coefficient of 0 is valid.
void gbd_zone_fixer_c_remplissage(gbd_zone& zone, double c_remplissage, std::array<int, 2>* opt_ier_2) {
  if (opt_ier_2 == nullptr) {
    zone.c_remplissage = c_remplissage;
  } else if (zone.type_zone == sc2_par_contour) {
    loc_echec(*opt_ier_2, err_type_zone, sc2_par_contour, "GBD_ZONE_Fixer_C_Remplissage");
  } else if (c_remplissage < 0.0) {
    loc_echec(*opt_ier_2, err_remplissage, 0, "GBD_ZONE_Fixer_C_Remplissage");
  } else {
    zone.c_remplissage = c_remplissage;
    *opt_ier_2 = {0, 0};
  }
}

// Unlike the fill coefficient, the checked path has no condition on the zone type: a contour may
// receive a creep coefficient.
void gbd_zone_fixer_c_fluage(gbd_zone& zone, double c_fluage, std::array<int, 2>* opt_ier_2) {
  if (opt_ier_2 == nullptr) {
    zone.c_fluage = c_fluage;
  } else if (c_fluage < 0.0) {
    loc_echec(*opt_ier_2, err_fluage, 0, "GBD_ZONE_Fixer_C_Fluage");
  } else {
    zone.c_fluage = c_fluage;
    *opt_ier_2 = {0, 0};
  }
}

void gbd_zone_fixer_dimensionnable(gbd_zone& zone, bool dimensionnable, std::array<int, 2>& ier_2) {
  // Only switching the flag on is refused for a contour; switching it off succeeds for every type.
  if (dimensionnable && zone.type_zone == sc2_par_contour) {
    loc_echec(ier_2, err_type_zone, sc2_par_contour, "GBD_ZONE_Fixer_Dimensionnable");
    return;
  }
  zone.dimensionnable = dimensionnable;
  ier_2 = {0, 0};
}

void gbd_zone_fixer_fluante(gbd_zone& zone, bool fluante, std::array<int, 2>& ier_2) {
  zone.fluante = fluante;
  ier_2 = {0, 0};
}

void gbd_zone_fixer_deformation(gbd_zone& zone, int type_deform, const std::array<double, 3>& deform_zone,
                                std::array<int, 2>& ier_2) {
  // The kind is checked before anything is written, so kind and plane change together or not at
  // all.
  if (type_deform != sc2_par_def_initiale && type_deform != sc2_par_def_finale) {
    loc_echec(ier_2, err_type_deform, type_deform, "GBD_ZONE_Fixer_Deformation");
    return;
  }
  zone.etat_zone.type_deform = type_deform;
  zone.etat_zone.deform_zone = deform_zone;
  ier_2 = {0, 0};
}

void gbd_zone_fixer_critiques(gbd_zone& zone, std::span<const int> liste_critiques, bool critique,
                              std::array<int, 2>& ier_2) {
  // Success is set first, so an empty list succeeds and changes nothing.
  ier_2 = {0, 0};
  for (const int num : liste_critiques) {
    bool trouve = false;
    // The scan goes on after a match because a point may occur several times: with points {4, 7,
    // 4}, listing 4 sets positions 0 and 2.
    for (std::size_t k = 0; k < zone.liste_points.size(); ++k) {
      if (zone.liste_points[k] == num) {
        zone.critiques[k] = critique;
        trouve = true;
      }
    }
    // Stops at the first unknown number. With points {4, 7, 4} and the list {7, 9, 4}, the flag of
    // 7 is set, 9 is reported and 4 is not reached.
    if (!trouve) {
      loc_echec(ier_2, err_non_point, num, "GBD_ZONE_Fixer_Critiques");
      return;
    }
  }
}

void gbd_zone_supprimer_point_zone(gbd_zone& zone, int point, std::array<int, 2>& ier_2) {
  // A zone must keep at least one point. This comes before the search, so a one-point zone gives
  // the size error even for a number it does not hold.
  if (zone.liste_points.size() < 2) {
    loc_echec(ier_2, err_dim_liste_pts, 0, "GBD_ZONE_supprimer_point_zone");
    return;
  }
  const auto it = std::find(zone.liste_points.begin(), zone.liste_points.end(), point);
  if (it == zone.liste_points.end()) {
    loc_echec(ier_2, err_non_point, point, "GBD_ZONE_supprimer_point_zone");
    return;
  }
  // The index is taken before the erase, which invalidates the iterator, and then removes the
  // matching flag. Removing 4 from {4, 7, 4} leaves {7, 4} with the flags of the last two
  // positions.
  const auto k = it - zone.liste_points.begin();
  zone.liste_points.erase(it);
  zone.critiques.erase(zone.critiques.begin() + k);
  ier_2 = {0, 0};
}

void gbd_zone_fixer_inclinaisons(gbd_zone& zone, double dy_sur_dx, double dz_sur_dx) {
  zone.d_yz_sur_dx = {dy_sur_dx, dz_sur_dx};
}

void gbd_zone_fixer_activation(gbd_zone& zone, bool active) { zone.etat_zone.active = active; }

void gbd_zone_fixer_epsilon_m_z(gbd_zone& zone, double epsilon_m, double epsilon_z) {
  zone.etat_zone.epsilon_m_z = {epsilon_m, epsilon_z};
}

void gbd_zone_fixer_modif_loi(gbd_zone& zone, double rho, double epsilon_a, double epsilon_b, double epsilon_p) {
  zone.etat_zone.modif_loi = {rho, epsilon_a, epsilon_b, epsilon_p};
  // Exact comparison is intended for the neutral values 1 and 0: storing (1, 0, 0, 0) clears the
  // flag again, while a rho of 0.999 sets it.
  zone.etat_zone.loi_modifiee = !(rho == 1.0 && epsilon_a == 0.0 && epsilon_b == 0.0 && epsilon_p == 0.0);
}

void gbd_zone_fixer_etat(gbd_zone& zone, const gbd_zone_etat& etat_zone) { zone.etat_zone = etat_zone; }

int gbd_zone_num_zone(const gbd_zone& zone) { return zone.num_zone; }
int gbd_zone_type(const gbd_zone& zone) { return zone.type_zone; }
int gbd_zone_num_materiau(const gbd_zone& zone) { return zone.num_materiau; }
int gbd_zone_num_mere(const gbd_zone& zone) { return zone.num_zone_mere; }
double gbd_zone_p_matiere(const gbd_zone& zone) { return zone.p_matiere; }
double gbd_zone_p_encombrement(const gbd_zone& zone) { return zone.p_encombrement; }
double gbd_zone_c_remplissage(const gbd_zone& zone) { return zone.c_remplissage; }

void gbd_zone_lire_inclinaisons(const gbd_zone& zone, double& dy_sur_dx, double& dz_sur_dx) {
  dy_sur_dx = zone.d_yz_sur_dx[0];
  dz_sur_dx = zone.d_yz_sur_dx[1];
}

bool gbd_zone_est_dimensionnable(const gbd_zone& zone) { return zone.dimensionnable; }
bool gbd_zone_est_fluante(const gbd_zone& zone) { return zone.fluante; }
double gbd_zone_c_fluage(const gbd_zone& zone) { return zone.c_fluage; }
int gbd_zone_nbre_points(const gbd_zone& zone) { return static_cast<int>(zone.liste_points.size()); }
// Returns a reference into the zone, not a copy: it must not outlive the zone, and iterators taken
// from it are invalidated when the points are removed or replaced.
const std::vector<int>& gbd_zone_pt_liste_points(const gbd_zone& zone) { return zone.liste_points; }

int gbd_zone_nbre_critiques(const gbd_zone& zone) {
  return static_cast<int>(std::count(zone.critiques.begin(), zone.critiques.end(), true));
}

const std::vector<bool>& gbd_zone_pt_critiques(const gbd_zone& zone) { return zone.critiques; }
bool gbd_zone_est_active(const gbd_zone& zone) { return zone.etat_zone.active; }
int gbd_zone_type_deform(const gbd_zone& zone) { return zone.etat_zone.type_deform; }
std::array<double, 3> gbd_zone_deformation(const gbd_zone& zone) { return zone.etat_zone.deform_zone; }
bool gbd_zone_loi_est_modifiee(const gbd_zone& zone) { return zone.etat_zone.loi_modifiee; }

void gbd_zone_lire_modif_loi(const gbd_zone& zone, double& rho, double& epsilon_a, double& epsilon_b,
                             double& epsilon_p) {
  rho = zone.etat_zone.modif_loi[0];
  epsilon_a = zone.etat_zone.modif_loi[1];
  epsilon_b = zone.etat_zone.modif_loi[2];
  epsilon_p = zone.etat_zone.modif_loi[3];
}

void gbd_zone_lire_epsilon_m_z(const gbd_zone& zone, double& epsilon_m, double& epsilon_z) {
  epsilon_m = zone.etat_zone.epsilon_m_z[0];
  epsilon_z = zone.etat_zone.epsilon_m_z[1];
}

// Returns a copy, so changing the result does not affect the zone; gbd_zone_fixer_etat writes a
// state back.
gbd_zone_etat gbd_zone_etat_zone(const gbd_zone& zone) { return zone.etat_zone; }

gbd_zone_etat gbd_zone_etat_vide(int num_zone) {
  gbd_zone_etat etat;
  etat.num_zone = num_zone;
  return etat;
}

// Plain assignment suffices because the state holds only scalars and fixed arrays; the zero status
// feeds the code that lst_element returns.
void gbd_zone_etat_copier(gbd_zone_etat& etat_zone_out, const gbd_zone_etat& etat_zone_in, int& ier) {
  etat_zone_out = etat_zone_in;
  ier = 0;
}

// Same ordering as for zones, so a state holding nothing but a number can act as a search key.
int gbd_zone_etat_comparer(const gbd_zone_etat& etat_1, const gbd_zone_etat& etat_2) {
  if (etat_1.num_zone < etat_2.num_zone) return -1;
  return etat_1.num_zone > etat_2.num_zone ? 1 : 0;
}

bool gbd_zone_etat_zone_active(const gbd_zone_etat& etat_zone) { return etat_zone.active; }
