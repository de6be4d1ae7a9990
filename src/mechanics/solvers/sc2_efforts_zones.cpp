// The prepared section: working zone table built from the store, its release
// and the area queries on it.
#include <cmath>

#include "mechanics/solvers/sc2_efforts_table.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_loi_lst.hpp"

std::vector<Zone_loc_type> glob_loc_zones;
int glob_nbre_zones = 0;
eff_int_centre glob_point_calcul;

namespace {

// Fills record r from store zone z of the section for the limit state.
void loc_zone_calcul(gbd_section& section, gbd_zone& z, int num_etat_lim, Zone_loc_type& r,
                     std::array<int, 2>& ier_2) {
  const bool brut = num_etat_lim == sc2_par_etat_lim_brut;
  gbd_zone* mere = nullptr;
  if (!eff_int_preparer_forme(section, z, brut, r, mere, ier_2)) return;

  // Every zone with a material needs its law, active or not; the gross section has none.
  gbd_loi* loi = nullptr;
  int type_trou = sc2_par_brut;
  if (!brut) {
    gbd_loi_lst_chercher(gbd_zone_num_materiau(z), num_etat_lim, &loi, ier_2);
    if (ier_2[0] != 0) return;
    type_trou = gbd_loi_type_trou(*loi);
  }
  const bool trou_connu = type_trou >= sc2_par_encombrement && type_trou <= sc2_par_brut;
  switch (r.type_zone) {
    case sc2_par_contour: break;
    case sc2_par_trame:
      r.c_remplissage = gbd_zone_c_remplissage(z);
      if (type_trou == sc2_par_brut && mere != nullptr && gbd_zone_num_materiau(*mere) != sc2_par_sans_materiau)
        r.c_remplissage = 0.0;
      break;
    case sc2_par_profil:
    case sc2_par_semis:
      if (!trou_connu) {
        ier_2 = {err_interne, 0};
        return;
      }
      r.p_matiere = gbd_zone_p_matiere(z);
      r.c_remplissage = gbd_zone_c_remplissage(z);
      if (type_trou == sc2_par_encombrement) {
        r.p_encombrement = gbd_zone_p_encombrement(z);
      } else if (type_trou == sc2_par_materiau) {
        r.p_encombrement = r.p_matiere;
      } else if (type_trou == sc2_par_sans_trou) {
        r.p_encombrement = 0.0;
      } else if (r.type_zone == sc2_par_profil) {
        r.p_encombrement = r.p_matiere;  // gross: a plate is deducted by its own area
      } else {
        r.p_encombrement = 0.0;  // gross: the bars neither count nor make a hole
        r.c_remplissage = 0.0;
      }
      break;
    default: ier_2 = {err_interne, 0}; return;
  }

  if (!eff_int_preparer_activite(section, z, mere, r, ier_2)) return;
  int code = 0;
  if (brut) {
    gbd_loi_copier(r.loi, gbd_loi_meca(), &code);
    ier_2[0] = code;
    return;
  }
  gbd_loi_copier(r.loi, *loi, &code);
  ier_2[0] = code;
  if (code != 0) return;
  if (gbd_zone_loi_est_modifiee(z)) rdm_modifier_loi(z, r.loi);
  gbd_zone_lire_epsilon_m_z(z, r.epsilon_m, r.epsilon_z);
  double epsilon_b = 0.0;
  gbd_zone_lire_modif_loi(z, r.rho, r.epsilon_a, epsilon_b, r.epsilon_p);
}

// Signed area of the closed polygon (counter-clockwise positive).
double loc_aire_polygone(const sc2_matrice& yz) {
  const int m = yz.colonnes();
  double s = 0.0;
  for (int i = 0; i < m; ++i) {
    const int j = i + 1 < m ? i + 1 : 0;
    s += (yz(0, i) + yz(0, j)) * (yz(1, j) - yz(1, i));
  }
  return 0.5 * s;
}

// Length of the open polyline from the first point to the last.
double loc_longueur_polyligne(const sc2_matrice& yz) {
  double l = 0.0;
  for (int i = 0; i + 1 < yz.colonnes(); ++i) l += std::hypot(yz(0, i + 1) - yz(0, i), yz(1, i + 1) - yz(1, i));
  return l;
}

}  // namespace

void eff_vider() { eff_int_vider(glob_loc_zones); }

void eff_section_calcul(gbd_section& pt_section, int num_etat_lim, std::array<int, 2>& ier_2) {
  eff_int_preparer_table<Zone_loc_type, loc_zone_calcul>(glob_loc_zones, glob_nbre_zones, glob_point_calcul,
                                                         pt_section, num_etat_lim, "LOC_Zone_Calcul",
                                                         "EFF_Section_Calcul", ier_2);
}

int eff_nbre_zones() { return glob_nbre_zones; }

const Zone_loc_type* eff_zone_loc(int rang_zone) { return eff_int_zone(rang_zone); }

std::array<double, 2> eff_point_table() { return {glob_point_calcul.y, glob_point_calcul.z}; }

double eff_surface_forme(int type_zone, const sc2_matrice& yz_points, double p) {
  if (p == 0.0) return 0.0;
  switch (type_zone) {
    case sc2_par_contour:
    case sc2_par_trame: return loc_aire_polygone(yz_points);
    case sc2_par_profil: return p * loc_longueur_polyligne(yz_points);
    case sc2_par_semis: return p * yz_points.colonnes();
    default: return 0.0;
  }
}

double eff_surface_rang_zone(int rang_zone) { return eff_int_surface_rang(glob_loc_zones, rang_zone); }

double eff_surface_zone(int num_zone) {
  for (std::size_t k = 0; k < glob_loc_zones.size(); ++k)
    if (glob_loc_zones[k].num_zone == num_zone) return eff_surface_rang_zone(static_cast<int>(k) + 1);
  return 0.0;
}
