// Public interface: sections, points, zones, the load frame and the emptying of the library.
#include <algorithm>
#include <cmath>
#include <vector>

#include "mechanics/store/sc2_gbd_loi_lst.hpp"
#include "mechanics/store/sc2_gbd_sect_etat_lst.hpp"
#include "mechanics/store/sc2_gbd_sect_lst.hpp"
#include "mechanics/store/sc2_gbd_zone_lst.hpp"
#include "mechanics/store/sc2_sections_interne.hpp"
#include "mechanics/store/sc2_solveurs.hpp"

// Because it clears the stack, callers going through sc2_int_sur_section or sc2_int_sur_zone need
// no clearing of their own. It also means that a second look-up within one procedure wipes the
// reports made before it.
gbd_section* sc2_int_chercher_section(int num_section, sc2_ier& ier_2) {
  sc2_err_effacer();
  gbd_section* section = nullptr;
  gbd_sect_lst_chercher(num_section, section, ier_2);
  return section;
}

// The returned boolean is the one to test, not pt_section: when the section exists but the zone
// does not, pt_section is set and the result is still false. Under sc2_int_sur_zone a failure is
// reported twice, first here and then under the public name.
bool loc_chercher_zone(int num_section, int num_zone, gbd_section*& pt_section, gbd_zone*& pt_zone, sc2_ier& ier_2) {
  pt_zone = nullptr;
  pt_section = sc2_int_chercher_section(num_section, ier_2);
  // Skipped when the section is absent, which avoids a null dereference and keeps the section's
  // error code in ier_2.
  if (pt_section != nullptr) gbd_sect_chercher_zone(*pt_section, num_zone, &pt_zone, &ier_2);
  return !sc2_int_rapporter("LOC_Chercher_Zone", ier_2);
}

// Unlike the section look-up, this one does not clear the stack; sc2_int_sur_loi does it just
// before calling.
gbd_loi* sc2_int_chercher_loi(int num_materiau, int num_etat_lim, sc2_ier& ier_2) {
  gbd_loi* loi = nullptr;
  gbd_loi_lst_chercher(num_materiau, num_etat_lim, &loi, ier_2);
  return loi;
}

// On success ier_2 is left untouched. An array of 2 values checked with err_dim_deform gives
// (err_dim_deform, 2).
bool sc2_int_taille_3(std::size_t taille, int code, sc2_ier& ier_2) {
  if (taille == 3) return true;
  ier_2 = {code, static_cast<int>(taille)};
  return false;
}

// ---- Sections

void sc2_creer_section(int num_section, sc2_ier& ier_2) {
  sc2_err_effacer();
  // No check is made here for a number already in use; the list receives the empty section and
  // sets ier_2.
  gbd_sect_lst_ajouter(gbd_sect_vide(num_section), ier_2);
  sc2_int_rapporter("SC2_Creer_Section", ier_2);
}

void sc2_copier_section(int num_section, int num_section_c, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Copier_Section", ier_2, [&](gbd_section& section) {
    // The copy is built apart from the list and added last, so a failed copy adds nothing to the
    // library.
    gbd_section copie = gbd_sect_vide();
    int code = 0;
    gbd_sect_copier(copie, section, code);
    if (code != 0) {
      // gbd_sect_copier returns a single integer rather than a pair, so it is turned into a pair
      // with 0 as detail for the common report.
      ier_2 = {code, 0};
      return;
    }
    // Must precede the add, so that the list receives the section under its new number and not
    // under that of the source.
    gbd_sect_fixer_numero(copie, num_section_c);
    gbd_sect_lst_ajouter(copie, ier_2);
  });
}

void sc2_supprimer_section(int num_section, sc2_ier& ier_2) {
  sc2_err_effacer();
  gbd_sect_lst_supprimer(num_section, ier_2);
  sc2_int_rapporter("SC2_Supprimer_Section", ier_2);
}

void sc2_lire_section(int num_section, int& nbre_zones, int& nbre_points, int& nbre_etats, sc2_ier& ier_2) {
  // Zeros are set before the look-up, so an absent section reads like an empty one unless ier_2 is
  // tested.
  nbre_zones = nbre_points = nbre_etats = 0;
  sc2_int_sur_section(num_section, "SC2_Lire_Section", ier_2, [&](gbd_section& section) {
    nbre_zones = gbd_sect_nbre_zones(section);
    nbre_points = gbd_sect_nbre_points(section);
    nbre_etats = gbd_sect_nbre_etats(section);
  });
}

void sc2_lire_nbre_zones(int num_section, int& nbre_zones, sc2_ier& ier_2) {
  nbre_zones = 0;
  sc2_int_sur_section(num_section, "SC2_Lire_Nbre_Zones", ier_2,
                      [&](gbd_section& section) { nbre_zones = gbd_sect_nbre_zones(section); });
}

// The caller sizes the list from sc2_lire_nbre_zones. The numbers come out in the order in which
// the section links its zones.
void sc2_lire_liste_zones(int num_section, std::span<int> liste_numero_zones, sc2_ier& ier_2) {
  for (int& n : liste_numero_zones) n = 0;
  sc2_int_sur_section(num_section, "SC2_Lire_Liste_Zones", ier_2, [&](gbd_section& section) {
    const int n = gbd_sect_nbre_zones(section);
    // The size must be exact. With 4 zones and room for 3, ier_2 becomes (err_dim_liste_zones, 4),
    // which gives the caller the size needed, and the list stays at zero.
    if (static_cast<std::size_t>(n) != liste_numero_zones.size()) {
      ier_2 = {err_dim_liste_zones, n};
      return;
    }
    gbd_zone* zone = nullptr;
    gbd_sect_premiere_zone(section, &zone);
    // The walk is bounded by the count and not by a null test, so it relies on the section linking
    // n zones. With n = 0 the pointer is never read, and the advance made after the last zone is
    // not read either.
    for (int i = 0; i < n; ++i) {
      liste_numero_zones[i] = zone->num_zone;
      gbd_sect_zone_suivante(section, &zone);
    }
  });
}

void sc2_fixer_repere_sollicitation(int num_section, double y_rep, double z_rep, double alpha, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Fixer_Repere_Sollicitation", ier_2, [&](gbd_section& section) {
    // The cosine and sine are computed here and handed over with the angle, so the three values
    // agree. The angle is in radians, as std::cos expects.
    gbd_sect_fixer_repere_solls(section, y_rep, z_rep, alpha, std::cos(alpha), std::sin(alpha));
  });
}

void sc2_lire_repere_sollicitation(int num_section, double& y_rep, double& z_rep, double& alpha, sc2_ier& ier_2) {
  y_rep = z_rep = alpha = 0.0;
  sc2_int_sur_section(num_section, "SC2_Lire_Repere_Sollicitation", ier_2, [&](gbd_section& section) {
    // The reading call also returns the cosine and sine; they are received here and dropped, since
    // the public procedure gives only the angle.
    double cosal = 0.0;
    double sinal = 0.0;
    gbd_sect_lire_repere_solls(section, y_rep, z_rep, alpha, cosal, sinal);
  });
}

// ---- Points

void sc2_creer_point(int num_section, int num_point, double y, double z, sc2_ier& ier_2,
                     std::optional<std::array<double, 2>> opt_yz_ecrit) {
  sc2_int_sur_section(num_section, "SC2_Creer_Point", ier_2, [&](gbd_section& section) {
    // opt_yz_ecrit goes through unchanged, beside the coordinates given as doubles.
    gbd_sect_creer_point(section, num_point, {y, z}, ier_2, opt_yz_ecrit);
  });
}

void sc2_lire_point(int num_section, int num_point, double& y, double& z, sc2_ier& ier_2) {
  y = z = 0.0;
  sc2_int_sur_section(num_section, "SC2_Lire_Point", ier_2, [&](gbd_section& section) {
    std::array<double, 2> yz{};
    gbd_sect_lire_point(section, num_point, yz, ier_2);
    // The values are copied without testing ier_2, which is why yz starts at zero: a failed read
    // that writes nothing gives zeros.
    y = yz[0];
    z = yz[1];
  });
}

void sc2_supprimer_point(int num_section, int num_point, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Supprimer_Point", ier_2,
                      [&](gbd_section& section) { gbd_sect_supprimer_point(section, num_point, ier_2); });
}

// Moves a point by removing it and creating it again under the same number, with the default for
// opt_yz_ecrit. Each step is a full public procedure that clears the stack and reports for itself,
// so a failure appears under the name of the step and then under SC2_Modifier_Point.
void sc2_modifier_point(int num_section, int num_point, double y, double z, sc2_ier& ier_2) {
  sc2_supprimer_point(num_section, num_point, ier_2);
  // Creation starts by clearing the stack, so running it after a failed removal would erase the
  // report of that removal.
  if (ier_2[0] == 0) sc2_creer_point(num_section, num_point, y, z, ier_2);
  sc2_int_rapporter("SC2_Modifier_Point", ier_2);
}

// Acts in two stages: the point is removed from the section, then from the zone's own list. The
// section pattern is used outside, and the zone is searched only for the second stage.
void sc2_supprimer_point_zone(int num_section, int num_zone, int num_point, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Supprimer_Point_Zone", ier_2, [&](gbd_section& section) {
    gbd_sect_supprimer_point(section, num_point, ier_2);
    // The zone look-up below clears the stack and searches again with the same ier_2, so a failed
    // removal must leave before it.
    if (ier_2[0] != 0) return;
    // Needed only as an output of loc_chercher_zone; it designates the section already in hand.
    gbd_section* s = nullptr;
    gbd_zone* zone = nullptr;
    if (loc_chercher_zone(num_section, num_zone, s, zone, ier_2))
      gbd_zone_supprimer_point_zone(*zone, num_point, ier_2);
  });
}

// ---- Zones

void sc2_creer_zone(int num_section, int num_zone, int type_zone, int num_materiau, std::span<const int> liste_points,
                    sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Creer_Zone", ier_2, [&](gbd_section& section) {
    // The type, the material and the point list are passed on unchecked; gbd_sect_creer_zone sets
    // ier_2 if it refuses them.
    gbd_sect_creer_zone(section, num_zone, type_zone, num_materiau, liste_points, ier_2);
  });
}

// Follows the section pattern, not the zone one: the section itself finds and removes the zone by
// number, so no "LOC_Chercher_Zone" report is made from here.
void sc2_supprimer_zone(int num_section, int num_zone, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Supprimer_Zone", ier_2,
                      [&](gbd_section& section) { gbd_sect_supprimer_zone(section, num_zone, ier_2); });
}

void sc2_lire_type_zone(int num_section, int num_zone, int& type_zone, sc2_ier& ier_2) {
  // This value remains if the zone is not found, so ier_2 must be read before the type is used.
  type_zone = sc2_par_semis;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Type_Zone", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { type_zone = gbd_zone_type(zone); });
}

void sc2_lire_num_materiau(int num_section, int num_zone, int& num_materiau, sc2_ier& ier_2) {
  // A failed look-up therefore gives sc2_par_sans_materiau and not a number that could designate a
  // material.
  num_materiau = sc2_par_sans_materiau;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Num_Materiau", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { num_materiau = gbd_zone_num_materiau(zone); });
}

void sc2_lire_nbre_pts_zone(int num_section, int num_zone, int& nbre_pts_zone, sc2_ier& ier_2) {
  nbre_pts_zone = 0;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Nbre_Pts_Zone", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { nbre_pts_zone = gbd_zone_nbre_points(zone); });
}

void sc2_lire_liste_pts_zone(int num_section, int num_zone, std::span<int> liste_points, sc2_ier& ier_2) {
  for (int& n : liste_points) n = 0;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Liste_Pts_Zone", ier_2, [&](gbd_section&, gbd_zone& zone) {
    const std::vector<int>& points = gbd_zone_pt_liste_points(zone);
    // The caller sizes the list from sc2_lire_nbre_pts_zone. For a zone of 5 points and room for
    // 4, ier_2 becomes (err_dim_liste_pts, 5) and the list stays at zero.
    if (points.size() != liste_points.size()) {
      ier_2 = {err_dim_liste_pts, static_cast<int>(points.size())};
      return;
    }
    std::copy(points.begin(), points.end(), liste_points.begin());
  });
}

void sc2_fixer_num_zone_mere(int num_section, int num_zone, int num_zone_mere, sc2_ier& ier_2) {
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_Num_Zone_Mere", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { gbd_zone_fixer_num_mere(zone, num_zone_mere, ier_2); });
}

void sc2_lire_num_zone_mere(int num_section, int num_zone, int& num_zone_mere, sc2_ier& ier_2) {
  // A failed look-up and a zone holding this same value give the same output; ier_2 tells them
  // apart.
  num_zone_mere = sc2_par_sans_mere;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Num_Zone_Mere", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { num_zone_mere = gbd_zone_num_mere(zone); });
}

// When opt_p_encombrement is empty, p_matiere serves for both: 0.02 alone sets both parameters to
// 0.02, while 0.02 with 0.03 sets them separately.
void sc2_fixer_param_zone(int num_section, int num_zone, double p_matiere, std::optional<double> opt_p_encombrement,
                          sc2_ier& ier_2) {
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_Param_Zone", ier_2, [&](gbd_section&, gbd_zone& zone) {
    gbd_zone_fixer_p_matiere(zone, p_matiere, ier_2);
    // Runs only if the first value was accepted, so that the code of a refused p_matiere is not
    // overwritten by the second call.
    if (ier_2[0] == 0) gbd_zone_fixer_p_encombrement(zone, opt_p_encombrement.value_or(p_matiere), ier_2);
  });
}

// Either pointer may be null when the caller does not want that value. With both null the call
// still checks that the section and the zone exist.
void sc2_lire_param_zone(int num_section, int num_zone, double* opt_p_matiere, double* opt_p_encombrement,
                         sc2_ier& ier_2) {
  if (opt_p_matiere != nullptr) *opt_p_matiere = 0.0;
  if (opt_p_encombrement != nullptr) *opt_p_encombrement = 0.0;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Param_Zone", ier_2, [&](gbd_section&, gbd_zone& zone) {
    if (opt_p_matiere != nullptr) *opt_p_matiere = gbd_zone_p_matiere(zone);
    if (opt_p_encombrement != nullptr) *opt_p_encombrement = gbd_zone_p_encombrement(zone);
  });
}

void sc2_fixer_c_remplissage(int num_section, int num_zone, double c_remplissage, sc2_ier& ier_2) {
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_C_Remplissage", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { gbd_zone_fixer_c_remplissage(zone, c_remplissage, &ier_2); });
}

void sc2_lire_c_remplissage(int num_section, int num_zone, double& c_remplissage, sc2_ier& ier_2) {
  c_remplissage = 0.0;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_C_Remplissage", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { c_remplissage = gbd_zone_c_remplissage(zone); });
}

void sc2_fixer_dimensionnable(int num_section, int num_zone, bool dimensionnable, sc2_ier& ier_2) {
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_Dimensionnable", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { gbd_zone_fixer_dimensionnable(zone, dimensionnable, ier_2); });
}

void sc2_lire_dimensionnable(int num_section, int num_zone, bool& dimensionnable, sc2_ier& ier_2) {
  // An absent zone reads as false, the same as a zone without the flag, so ier_2 has to be tested
  // first.
  dimensionnable = false;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Dimensionnable", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { dimensionnable = gbd_zone_est_dimensionnable(zone); });
}

void sc2_fixer_fluante(int num_section, int num_zone, bool fluante, sc2_ier& ier_2) {
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_Fluante", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { gbd_zone_fixer_fluante(zone, fluante, ier_2); });
}

void sc2_lire_fluante(int num_section, int num_zone, bool& fluante, sc2_ier& ier_2) {
  fluante = false;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Fluante", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { fluante = gbd_zone_est_fluante(zone); });
}

void sc2_fixer_c_fluage(int num_section, int num_zone, double c_fluage, sc2_ier& ier_2) {
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_C_Fluage", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { gbd_zone_fixer_c_fluage(zone, c_fluage, &ier_2); });
}

void sc2_lire_c_fluage(int num_section, int num_zone, double& c_fluage, sc2_ier& ier_2) {
  c_fluage = 0.0;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_C_Fluage", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { c_fluage = gbd_zone_c_fluage(zone); });
}

void sc2_fixer_inclinaisons_zone(int num_section, int num_zone, double dy_sur_dx, double dz_sur_dx, sc2_ier& ier_2) {
  // The setter takes no ier_2, so the values are not refused here; an error can come only from the
  // look-up of the section or zone.
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_Inclinaisons_Zone", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { gbd_zone_fixer_inclinaisons(zone, dy_sur_dx, dz_sur_dx); });
}

void sc2_lire_inclinaisons_zone(int num_section, int num_zone, double& dy_sur_dx, double& dz_sur_dx, sc2_ier& ier_2) {
  dy_sur_dx = dz_sur_dx = 0.0;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Inclinaisons_Zone", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { gbd_zone_lire_inclinaisons(zone, dy_sur_dx, dz_sur_dx); });
}

void sc2_fixer_modif_lois_zone(int num_section, int num_zone, double rho, double epsilon_a, double epsilon_b,
                               double epsilon_p, double epsilon_m, double epsilon_z, sc2_ier& ier_2) {
  // The six values are stored by two setters, epsilon_m and epsilon_z apart from the rest. Neither
  // takes ier_2, so once the zone is found both run.
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_Modif_Lois_Zone", ier_2, [&](gbd_section&, gbd_zone& zone) {
    gbd_zone_fixer_modif_loi(zone, rho, epsilon_a, epsilon_b, epsilon_p);
    gbd_zone_fixer_epsilon_m_z(zone, epsilon_m, epsilon_z);
  });
}

void sc2_lire_modif_lois_zone(int num_section, int num_zone, double& rho, double& epsilon_a, double& epsilon_b,
                              double& epsilon_p, double& epsilon_m, double& epsilon_z, sc2_ier& ier_2) {
  // When the look-up fails rho is 1.0, whereas the epsilon values are 0.0.
  rho = 1.0;
  epsilon_a = epsilon_b = epsilon_p = epsilon_m = epsilon_z = 0.0;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Modif_Lois_Zone", ier_2, [&](gbd_section&, gbd_zone& zone) {
    gbd_zone_lire_modif_loi(zone, rho, epsilon_a, epsilon_b, epsilon_p);
    gbd_zone_lire_epsilon_m_z(zone, epsilon_m, epsilon_z);
  });
}

void sc2_fixer_deform_zone(int num_section, int num_zone, bool cumul, int type_deform,
                           std::span<const double> deform_zone, sc2_ier& ier_2) {
  // The section is needed as well as the zone, because the deformation is set through
  // gbd_sect_fixer_deform_zone, which takes both.
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_Deform_Zone", ier_2, [&](gbd_section& section, gbd_zone& zone) {
    if (sc2_int_taille_3(deform_zone.size(), err_dim_deform, ier_2))
      gbd_sect_fixer_deform_zone(section, zone, cumul, type_deform, sc2_int_tableau<3>(deform_zone), ier_2);
  });
}

void sc2_lire_deform_zone(int num_section, int num_zone, int& type_deform, std::span<double> deform_zone,
                          sc2_ier& ier_2) {
  type_deform = sc2_par_def_initiale;
  for (double& d : deform_zone) d = 0.0;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Lire_Deform_Zone", ier_2, [&](gbd_section& section, gbd_zone& zone) {
    // Comes before type_deform is read, so a wrong size leaves the default type and zeros, never a
    // real type beside an empty plane.
    if (!sc2_int_taille_3(deform_zone.size(), err_dim_deform, ier_2)) return;
    type_deform = gbd_zone_type_deform(zone);
    // Computed from the section and the zone together, as in sc2_fixer_deform_zone, and not read
    // from the zone alone.
    const std::array<double, 3> d = gbd_sect_deform_zone(section, zone);
    std::copy(d.begin(), d.end(), deform_zone.begin());
  });
}

void sc2_activer_zone(int num_section, int num_zone, bool active, bool filles, sc2_ier& ier_2) {
  sc2_int_sur_zone(num_section, num_zone, "SC2_Activer_Zone", ier_2, [&](gbd_section& section, gbd_zone& zone) {
    // With filles true the work is passed to the section, which starts from the zone's number and
    // may set ier_2. Otherwise only the zone just found is changed, and that call returns no
    // error. The zone is looked up in both cases, so an absent number fails in the same way.
    if (filles)
      gbd_sect_fixer_activ_totale(section, num_zone, active, ier_2);
    else
      gbd_zone_fixer_activation(zone, active);
  });
}

void sc2_activite_zone(int num_section, int num_zone, bool& active, sc2_ier& ier_2) {
  active = false;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Activite_Zone", ier_2,
                   [&](gbd_section&, gbd_zone& zone) { active = gbd_zone_est_active(zone); });
}

void sc2_fixer_critiques(int num_section, int num_zone, std::span<const int> liste_critiques, bool critique,
                         sc2_ier& ier_2) {
  sc2_int_sur_zone(num_section, num_zone, "SC2_Fixer_Critiques", ier_2, [&](gbd_section&, gbd_zone& zone) {
    // One flag applies to the whole list passed, so marking some points and unmarking others takes
    // two calls.
    gbd_zone_fixer_critiques(zone, liste_critiques, critique, ier_2);
  });
}

// ---- Emptying the library

namespace {

// Releases the store in the order that sends nested cells to their pools before those are freed.
void loc_vider_magasin() {
  gbd_sect_lst_quitter();
  lst_quitter<gbd_point>();
  gbd_zone_lst_quitter();
  // Same order as for the sections above: the list of section states goes before the cells of zone
  // states it can send back to their pool.
  gbd_sect_etat_lst_quitter();
  lst_quitter<gbd_zone_etat>();
  gbd_loi_lst_quitter();
}

}  // namespace

// Empties the store, then calls eff_vider, then resets the parameters. Pointers to sections, zones
// or laws obtained earlier must not be used afterwards.
void sc2_quitter() {
  loc_vider_magasin();
  eff_vider();
  par_renitialiser();
}

// Same sequence as sc2_quitter, except that eff_g_vider replaces eff_vider; a change to the
// store's release order belongs in loc_vider_magasin, which serves both.
void sc2_g_quitter() {
  loc_vider_magasin();
  eff_g_vider();
  par_renitialiser();
}

// Drops the laws alone: the lists of sections, zones and states are not released here and the
// parameters are not reset. Unlike sc2_supprimer_loi, it neither clears the error stack nor
// returns a code.
void sc2_reinit_loi() { gbd_loi_lst_quitter(); }
