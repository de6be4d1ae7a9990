// The creep solver's prepared section: working zone table built from the
// store, its release and the area query on it.
#include "mechanics/solvers/sc2_efforts_generalises_interne.hpp"
#include "mechanics/solvers/sc2_efforts_table.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"
#include "mechanics/store/sc2_approx_loi.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_loi_lst.hpp"

std::vector<Zone_g_loc_type> glob_g_loc_zones;
int glob_g_nbre_zones = 0;
eff_int_centre glob_g_point_calcul;

namespace {

// Fills record r from store zone z of the section for the limit state.
void loc_g_zone_calcul(gbd_section& section, gbd_zone& z, int num_etat_lim, Zone_g_loc_type& r,
                       std::array<int, 2>& ier_2) {
  const bool brut = num_etat_lim == sc2_par_etat_lim_brut;
  gbd_zone* mere = nullptr;
  if (!eff_int_preparer_forme(section, z, brut, r, mere, ier_2)) return;

  // Every zone with a material needs its law, active or not. The gross
  // section has no law: its zones take the unit elastic law, whose
  // approximation is itself, so that a creeping zone creeps there too.
  const gbd_loi loi_meca = brut ? gbd_loi_meca() : gbd_loi{};
  const gbd_loi* loi = &loi_meca;
  int type_trou = sc2_par_brut;
  if (!brut) {
    gbd_loi* trouvee = nullptr;
    gbd_loi_lst_chercher(gbd_zone_num_materiau(z), num_etat_lim, &trouvee, ier_2);
    if (ier_2[0] != 0) return;
    loi = trouvee;
    type_trou = gbd_loi_type_trou(*loi);
  }
  // The approximation follows the law as stored, before any tendon modification.
  r.fluante = gbd_zone_est_fluante(z);
  if (r.fluante) {
    creation_loi_approximation_aff_par_mor(*loi, r.loi_aff_par_mor, ier_2);
    if (ier_2[0] != 0) return;
  }

  switch (r.type_zone) {
    case sc2_par_contour: break;
    case sc2_par_trame:
      r.c_remplissage = gbd_zone_c_remplissage(z);
      if (type_trou == sc2_par_brut && mere != nullptr && gbd_zone_num_materiau(*mere) != sc2_par_sans_materiau)
        r.c_remplissage = 0.0;
      break;
    case sc2_par_profil:
    case sc2_par_semis:
      r.p_matiere = gbd_zone_p_matiere(z);
      r.c_remplissage = gbd_zone_c_remplissage(z);
      switch (type_trou) {
        case sc2_par_encombrement: r.p_encombrement = gbd_zone_p_encombrement(z); break;
        case sc2_par_materiau: r.p_encombrement = r.p_matiere; break;
        case sc2_par_sans_trou: r.p_encombrement = 0.0; break;
        case sc2_par_brut:  // gross: plates and bars neither count nor make a hole
          r.p_encombrement = 0.0;
          r.c_remplissage = 0.0;
          break;
        default: ier_2 = {err_interne, 0}; return;
      }
      break;
    default: ier_2 = {err_interne, 0}; return;
  }
  if (r.fluante) r.c_fluage = gbd_zone_c_fluage(z);

  if (!eff_int_preparer_activite(section, z, mere, r, ier_2)) return;
  int code = 0;
  gbd_loi_copier(r.loi, *loi, &code);
  ier_2[0] = code;
  if (code != 0 || brut) return;
  if (gbd_zone_loi_est_modifiee(z)) rdm_modifier_loi(z, r.loi);
  double epsilon_m = 0.0;
  gbd_zone_lire_epsilon_m_z(z, epsilon_m, r.epsilon_z);
}

}  // namespace

void eff_g_vider() { eff_int_vider(glob_g_loc_zones); }

void eff_g_section_calcul(gbd_section& pt_section, int num_etat_lim, std::array<int, 2>& ier_2) {
  eff_int_preparer_table<Zone_g_loc_type, loc_g_zone_calcul>(glob_g_loc_zones, glob_g_nbre_zones,
                                                             glob_g_point_calcul, pt_section, num_etat_lim,
                                                             "LOC_G_Zone_Calcul", "EFF_G_Section_Calcul", ier_2);
}

int eff_g_nbre_zones() { return glob_g_nbre_zones; }

const Zone_g_loc_type* eff_g_zone_loc(int rang_zone) { return eff_g_int_zone(rang_zone); }

std::array<double, 2> eff_g_point_table() { return {glob_g_point_calcul.y, glob_g_point_calcul.z}; }

double eff_g_surface_rang_zone(int rang_zone) { return eff_int_surface_rang(glob_g_loc_zones, rang_zone); }
