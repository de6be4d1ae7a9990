/*
 * Carries out the operations on a whole section: edits its lists of points, zones and saved
 * states, and converts points and strain planes between the section's axes and the load frame.
 * Points and zone planes are stored in the section's axes, so a change of frame does not touch
 * them. Walks and lookups move a cursor kept in the list itself, so a lookup can disturb a walk of
 * the same list. Errors travel in ier_2, and loc_echec passes on those of called operations.
 */
#include "mechanics/store/sc2_gbd_sect.hpp"

#include <unordered_map>
#include <vector>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_point_lst.hpp"
#include "mechanics/store/sc2_gbd_sect_etat_lst.hpp"
#include "mechanics/store/sc2_gbd_zone_etat_lst.hpp"
#include "mechanics/store/sc2_gbd_zone_lst.hpp"

namespace {

// Reports a failure of a called operation again under `nom`; true when there was one.
bool loc_echec(std::array<int, 2>& ier_2, std::string_view nom) {
  if (ier_2[0] == 0) return false;
  err_traiter(nom, ier_2);
  return true;
}

// Copies one list of the section; a failure becomes 40010 unless it is 40000.
template <class T>
bool loc_copier_liste(liste<T>& out, const liste<T>& in, int& ier) {
  lst_copier(out, in, &ier);
  if (ier == 0) return true;
  if (ier != err_interne) ier = err_alloc;
  err_traiter("GBD_SECT_Copier", ier);
  return false;
}

// Restores the frame of a saved state and returns its plane, then gives each zone its
// saved state: every zone (the default state when none was saved), or with
// `completer` only the zones whose saved state is active.
void loc_reprendre_etat(gbd_section& section, int num_etat, std::array<double, 3>* opt_deform_section, bool completer,
                        std::string_view nom, std::array<int, 2>& ier_2) {
  gbd_sect_etat* etat = nullptr;
  gbd_sect_etat_lst_chercher(section.lst_etats, num_etat, &etat, ier_2);
  if (loc_echec(ier_2, nom)) return;
  section.repere = etat->repere;
  if (opt_deform_section != nullptr) *opt_deform_section = etat->deform_section;
  gbd_zone* zone = nullptr;
  gbd_sect_premiere_zone(section, &zone);
  for (int i = 0; i < gbd_sect_nbre_zones(section); ++i) {
    gbd_zone_etat* sauve = nullptr;
    bool existe = false;
    gbd_zone_etat_lst_chercher(etat->lst_etat_zones, zone->num_zone, sauve, existe);
    // A zone missing from the saved state is not an error. Say the state holds zone 1 active and
    // zone 2 inactive, and zone 3 was created later: a recall gives 1 and 2 their saved states and
    // 3 the default one, while completing changes zone 1 alone.
    if (!completer)
      gbd_zone_fixer_etat(*zone, existe ? *sauve : gbd_zone_etat_vide(zone->num_zone));
    else if (existe && sauve->active)
      gbd_zone_fixer_etat(*zone, *sauve);
    gbd_sect_zone_suivante(section, &zone);
  }
}

}  // namespace

gbd_section gbd_sect_vide(std::optional<int> opt_num_section) {
  gbd_section section;
  section.num_section = opt_num_section.value_or(sc2_par_sans_numero);
  return section;
}

int gbd_sect_numero(const gbd_section& section) { return section.num_section; }

void gbd_sect_fixer_numero(gbd_section& section, int num_section) { section.num_section = num_section; }

// Compares the section numbers alone. Two tests are used because a subtraction could overflow with
// numbers of opposite sign.
int gbd_sect_comparer(const gbd_section& section_1, const gbd_section& section_2) {
  if (section_1.num_section < section_2.num_section) return -1;
  return section_1.num_section > section_2.num_section ? 1 : 0;
}

void gbd_sect_copier(gbd_section& section_out, const gbd_section& section_in, int& ier) {
  ier = 0;
  if (&section_out == &section_in) return;
  section_out.num_section = section_in.num_section;
  section_out.repere = section_in.repere;
  // Each list is copied only if the one before succeeded, so ier keeps the first failure. The
  // number and frame are already written by then.
  if (!loc_copier_liste(section_out.lst_points, section_in.lst_points, ier)) return;
  if (!loc_copier_liste(section_out.lst_zones, section_in.lst_zones, ier)) return;
  loc_copier_liste(section_out.lst_etats, section_in.lst_etats, ier);
}

// The values are stored as given. The conversions read cosal and sinal and never alpha, so the
// caller must pass the cosine and sine that belong to alpha.
void gbd_sect_fixer_repere_solls(gbd_section& section, double y_rep, double z_rep, double alpha, double cosal,
                                 double sinal) {
  section.repere = {y_rep, z_rep, alpha, cosal, sinal};
}

void gbd_sect_lire_repere_solls(const gbd_section& section, double& y_rep, double& z_rep, double& alpha, double& cosal,
                                double& sinal) {
  y_rep = section.repere[0];
  z_rep = section.repere[1];
  alpha = section.repere[2];
  cosal = section.repere[3];
  sinal = section.repere[4];
}

// Shifts to the frame's origin, then rotates. With the origin at (1, 2), cosal 0 and sinal 1, the
// point (1, 5) gives dy = 0 and dz = 3, hence u = 3 and v = 0.
std::array<double, 2> gbd_sect_yz_repere_solls(const gbd_section& section, const std::array<double, 2>& yz) {
  const auto& [y_rep, z_rep, alpha, cosal, sinal] = section.repere;
  const double dy = yz[0] - y_rep;
  const double dz = yz[1] - z_rep;
  return {dy * cosal + dz * sinal, dz * cosal - dy * sinal};
}

// Ex becomes the strain at the frame's origin, and Ry and Rz turn with the axes. With the origin
// at (2, 3) and no rotation, (1, 2, 1) becomes (5, 2, 1), since 1 + 3 * 2 - 2 * 1 = 5.
std::array<double, 3> gbd_sect_deform_vers_repere_solls(const gbd_section& section, const std::array<double, 3>& d) {
  const auto& [y_rep, z_rep, alpha, cosal, sinal] = section.repere;
  return {d[0] + z_rep * d[1] - y_rep * d[2], d[1] * cosal + d[2] * sinal, d[2] * cosal - d[1] * sinal};
}

// Inverse of gbd_sect_deform_vers_repere_solls. Ry and Rz are turned back first because the shift
// of Ex needs them in the section's axes.
std::array<double, 3> gbd_sect_deform_vers_axes_section(const gbd_section& section, const std::array<double, 3>& d) {
  const auto& [y_rep, z_rep, alpha, cosal, sinal] = section.repere;
  const double ry = d[1] * cosal - d[2] * sinal;
  const double rz = d[1] * sinal + d[2] * cosal;
  return {d[0] - z_rep * ry + y_rep * rz, ry, rz};
}

void gbd_sect_creer_point(gbd_section& section, int num_point, const std::array<double, 2>& yz_point,
                          std::array<int, 2>& ier_2, const std::optional<std::array<double, 2>>& opt_yz_ecrit) {
  gbd_point_lst_ajouter(section.lst_points, gbd_point_nouveau(num_point, yz_point, opt_yz_ecrit), ier_2);
  loc_echec(ier_2, "GBD_SECT_Creer_Point");
}

void gbd_sect_lire_point(gbd_section& section, int num_point, std::array<double, 2>& yz_point,
                         std::array<int, 2>& ier_2) {
  gbd_point* point = nullptr;
  gbd_point_lst_chercher(section.lst_points, num_point, &point, ier_2);
  // As (0, 0) can also be a real position, ier_2 alone tells a missing point from one at the
  // origin.
  yz_point = point != nullptr ? point->yz_point : std::array<double, 2>{0.0, 0.0};
  loc_echec(ier_2, "GBD_SECT_Lire_Point");
}

void gbd_sect_supprimer_point(gbd_section& section, int num_point, std::array<int, 2>& ier_2) {
  gbd_point_lst_supprimer(section.lst_points, num_point, ier_2);
  loc_echec(ier_2, "GBD_SECT_Supprimer_Point");
}

int gbd_sect_nbre_points(const gbd_section& section) { return lst_longueur(section.lst_points); }

void gbd_sect_creer_zone(gbd_section& section, int num_zone, int type_zone, int num_materiau,
                         std::span<const int> liste_points, std::array<int, 2>& ier_2) {
  gbd_zone zone;
  // gbd_zone_creer receives no section, so the numbers in liste_points are not compared with the
  // section's points here; a missing one is found when gbd_sect_yz_zone_courant looks it up.
  gbd_zone_creer(num_zone, type_zone, num_materiau, liste_points, zone, ier_2);
  if (ier_2[0] == 0) gbd_zone_ajouter(section.lst_zones, zone, ier_2);
  loc_echec(ier_2, "GBD_SECT_Creer_Zone");
}

void gbd_sect_chercher_zone(gbd_section& section, int num_zone, gbd_zone** opt_pt_zone, std::array<int, 2>* opt_ier_2) {
  gbd_zone_chercher(section.lst_zones, num_zone, opt_pt_zone, opt_ier_2);
  if (opt_ier_2 != nullptr) loc_echec(*opt_ier_2, "GBD_SECT_Chercher_Zone");
}

void gbd_sect_supprimer_zone(gbd_section& section, int num_zone, std::array<int, 2>& ier_2) {
  gbd_zone_supprimer(section.lst_zones, num_zone, ier_2);
  if (loc_echec(ier_2, "GBD_SECT_Supprimer_Zone")) return;
  gbd_sect_etat* etat = nullptr;
  lst_premier(section.lst_etats, &etat);
  for (int i = 0; i < lst_longueur(section.lst_etats); ++i) {
    // Without this, a zone created later under the same number would receive the removed zone's
    // state on the next recall.
    gbd_sect_etat_supprimer_zone(*etat, num_zone);
    lst_suivant(section.lst_etats, &etat);
  }
}

int gbd_sect_nbre_zones(const gbd_section& section) { return lst_longueur(section.lst_zones); }

void gbd_sect_premiere_zone(gbd_section& section, gbd_zone** opt_pt_zone) {
  lst_premier(section.lst_zones, opt_pt_zone);
}

void gbd_sect_zone_suivante(gbd_section& section, gbd_zone** opt_pt_zone) {
  lst_suivant(section.lst_zones, opt_pt_zone);
}

void gbd_sect_pt_zone_mere(gbd_section& section, const gbd_zone& zone, gbd_zone*& pt_zone_mere,
                           std::array<int, 2>& ier_2, bool opt_active) {
  pt_zone_mere = nullptr;
  ier_2 = {0, 0};
  const int num_mere = zone.num_zone_mere;
  if (num_mere == sc2_par_sans_mere) {
    if (opt_active) {
      ier_2 = {err_mere_inactive, 0};
      err_traiter("GBD_SECT_Pt_Zone_Mere", ier_2);
    }
    return;
  }
  // The search moves the zone cursor, so it is saved here and put back straight after; otherwise a
  // caller walking the zones would continue from the mother instead of its own zone.
  maillon<gbd_zone>* const curseur = section.lst_zones.curseur;
  std::array<int, 2> ier_cherche{};
  gbd_sect_chercher_zone(section, num_mere, &pt_zone_mere, &ier_cherche);
  section.lst_zones.curseur = curseur;
  if (ier_cherche[0] != 0) {
    ier_2 = {err_non_mere, num_mere};
  } else if (opt_active && !pt_zone_mere->etat_zone.active) {
    ier_2 = {err_mere_inactive, num_mere};
  }
  if (ier_2[0] != 0) {
    if (ier_2[0] == err_mere_inactive) pt_zone_mere = nullptr;
    err_traiter("GBD_SECT_Pt_Zone_Mere", ier_2);
  }
}

// Collects numbers and mothers by rank, turns mothers into ranks, then spreads marks down the
// chains. Zones are written only in the last loop, after the error check, so a failure changes
// none.
void gbd_sect_fixer_activ_totale(gbd_section& section, int num_zone_depart, bool active, std::array<int, 2>& ier_2) {
  enum : signed char { non_connu = 1, a_activer = 2, exclue = 3 };
  const int n = lst_longueur(section.lst_zones);
  // Rank 0 is a virtual root standing for "no mother"; ranks 1 to n are the zones in list order.
  std::vector<int> num_meres(static_cast<std::size_t>(n) + 1, sc2_par_sans_mere);
  std::unordered_map<int, int> rang_de;  // first rank holding a number
  // Inserted first, and emplace never replaces a key: having no mother leads to rank 0, and for a
  // repeated zone number the first rank wins.
  rang_de.emplace(sc2_par_sans_mere, 0);
  int rang_depart = -1;
  gbd_zone* zone = nullptr;
  gbd_sect_premiere_zone(section, &zone);
  for (int r = 1; r <= n; ++r) {
    rang_de.emplace(zone->num_zone, r);
    num_meres[r] = zone->num_zone_mere;
    if (zone->num_zone == num_zone_depart && rang_depart < 0) rang_depart = r;
    gbd_sect_zone_suivante(section, &zone);
  }
  ier_2 = {0, 0};
  std::vector<int> rangs_meres(static_cast<std::size_t>(n) + 1, -1);
  if (rang_depart < 0) {
    ier_2 = {err_non_zone, num_zone_depart};
  } else {
    for (int r = 1; r <= n; ++r) {
      const auto it = rang_de.find(num_meres[r]);
      if (it == rang_de.end()) {
        ier_2 = {err_non_mere, num_meres[r]};
        break;
      }
      rangs_meres[r] = it->second;
    }
  }
  std::vector<signed char> marques(static_cast<std::size_t>(n) + 1, exclue);
  if (ier_2[0] == 0) {
    // Zones without a mother start as exclue; the others wait for their mother's mark. The start
    // zone is set afterwards, whether or not it has a mother.
    for (int r = 1; r <= n; ++r) marques[r] = rangs_meres[r] > 0 ? non_connu : exclue;
    marques[rang_depart] = a_activer;
    // Each pass resolves at least one more link of every chain, so n passes suffice.
    for (bool change = true; change;) {
      change = false;
      // Reading a snapshot makes a mark move one link per pass. Take zones 10, 20 (mother 10) and
      // 30 (mother 20), starting from 10: the first pass marks 20, the second marks 30, the third
      // changes nothing and ends the loop.
      const std::vector<signed char> avant = marques;
      for (int r = 1; r <= n; ++r) {
        if (avant[r] == non_connu && avant[rangs_meres[r]] != non_connu) {
          marques[r] = avant[rangs_meres[r]];
          change = true;
        }
      }
    }
    // A zone still non_connu has a chain that reaches neither the root nor the start zone, so it
    // runs into a cycle.
    for (int r = 1; r <= n; ++r)
      if (marques[r] == non_connu) ier_2 = {err_heritage, 0};
  }
  if (ier_2[0] != 0) {
    err_traiter("GBD_SECT_Fixer_Activ_Totale", ier_2);
    return;
  }
  gbd_sect_premiere_zone(section, &zone);
  for (int r = 1; r <= n; ++r) {
    if (marques[r] == a_activer) gbd_zone_fixer_activation(*zone, active);
    gbd_sect_zone_suivante(section, &zone);
  }
}

std::array<double, 3> gbd_sect_deform_zone(const gbd_section& section, const gbd_zone& zone) {
  return gbd_sect_deform_vers_repere_solls(section, zone.etat_zone.deform_zone);
}

void gbd_sect_fixer_deform_zone(gbd_section& section, gbd_zone& zone, bool cumul, int type_deform,
                                const std::array<double, 3>& deform_zone, std::array<int, 2>& ier_2) {
  // The stored plane is in the section's axes, so the given one is converted before the two are
  // added. The conversion is linear, so successive increments in one frame add up correctly.
  std::array<double, 3> d = gbd_sect_deform_vers_axes_section(section, deform_zone);
  if (cumul)
    for (int k = 0; k < 3; ++k) d[k] += zone.etat_zone.deform_zone[k];
  gbd_zone_fixer_deformation(zone, type_deform, d, ier_2);
  loc_echec(ier_2, "GBD_SECT_Fixer_Deform_Zone");
}

void gbd_sect_yz_zone_courant(gbd_section& section, const gbd_zone& zone, sc2_matrice& yz_points,
                              std::array<int, 2>& ier_2) {
  ier_2 = {0, 0};
  const int n = static_cast<int>(zone.liste_points.size());
  if (yz_points.lignes() < 2 || yz_points.colonnes() < n) {
    // An array too small to hold the points is refused rather than overrun.
    ier_2 = {err_dim_tab, 0};
  } else {
    // Column k follows the order of liste_points, not the point numbers. With 3 points and 4
    // columns, column 3 keeps its old values on success.
    for (int k = 0; k < n; ++k) {
      gbd_point* point = nullptr;
      gbd_point_lst_chercher(section.lst_points, zone.liste_points[k], &point, ier_2);
      if (ier_2[0] != 0) break;
      const std::array<double, 2> uv = gbd_sect_yz_repere_solls(section, point->yz_point);
      yz_points(0, k) = uv[0];
      yz_points(1, k) = uv[1];
    }
  }
  if (ier_2[0] != 0) {
    // A point may be missing after some columns were filled, so the whole matrix is cleared.
    yz_points.remplir(0.0);
    err_traiter("GBD_SECT_YZ_Zone_Courant", ier_2);
  }
}

void gbd_sect_creer_etat(gbd_section& section, int num_etat, const std::array<double, 3>* opt_deform_section,
                         std::array<int, 2>& ier_2) {
  // The state is built in locals and added to the section last. Each step runs only while ier_2[0]
  // is 0, which keeps the first error for the report at the end.
  liste<gbd_zone_etat> etats_zones;
  ier_2 = {0, 0};
  gbd_zone* zone = nullptr;
  gbd_sect_premiere_zone(section, &zone);
  for (int i = 0; i < gbd_sect_nbre_zones(section) && ier_2[0] == 0; ++i) {
    gbd_zone_etat_lst_ajouter(etats_zones, zone->etat_zone, ier_2);
    gbd_sect_zone_suivante(section, &zone);
  }
  gbd_sect_etat etat;
  if (ier_2[0] == 0) gbd_sect_etat_creer(num_etat, section.repere, opt_deform_section, etats_zones, etat, ier_2);
  if (ier_2[0] == 0) gbd_sect_etat_lst_ajouter(section.lst_etats, etat, ier_2);
  loc_echec(ier_2, "GBD_SECT_Creer_Etat");
}

void gbd_sect_rappeller_etat(gbd_section& section, int num_etat, std::array<double, 3>* opt_deform_section,
                             std::array<int, 2>& ier_2) {
  loc_reprendre_etat(section, num_etat, opt_deform_section, false, "GBD_SECT_Rappeller_Etat", ier_2);
}

void gbd_sect_completer_etat(gbd_section& section, int num_etat, std::array<double, 3>* opt_deform_section,
                             std::array<int, 2>& ier_2) {
  loc_reprendre_etat(section, num_etat, opt_deform_section, true, "GBD_SECT_Completer_Etat", ier_2);
}

void gbd_sect_supprimer_etat(gbd_section& section, int num_etat, std::array<int, 2>& ier_2) {
  gbd_sect_etat_lst_supprimer(section.lst_etats, num_etat, ier_2);
  loc_echec(ier_2, "GBD_SECT_Supprimer_Etat");
}

int gbd_sect_nbre_etats(const gbd_section& section) { return lst_longueur(section.lst_etats); }
