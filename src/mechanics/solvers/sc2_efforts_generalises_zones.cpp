// The creep solver's prepared section: working zone table built from the
// store, its release and the area query on it.
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_efforts_generalises_interne.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"
#include "mechanics/store/sc2_approx_loi.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_loi_lst.hpp"
#include "mechanics/store/sc2_gbd_sect.hpp"

std::vector<Zone_g_loc_type> glob_g_loc_zones;
int glob_g_nbre_zones = 0;

namespace {

// Fills record r from store zone z of the section for the limit state.
void loc_g_zone_calcul(gbd_section& section, gbd_zone& z, int num_etat_lim, Zone_g_loc_type& r,
                       std::array<int, 2>& ier_2) {
  r.num_zone = gbd_zone_num_zone(z);
  r.type_zone = gbd_zone_type(z);
  r.num_zone_mere = gbd_zone_num_mere(z);
  r.yz_points = sc2_matrice(2, gbd_zone_nbre_points(z));
  ier_2[0] = 0;
  gbd_sect_yz_zone_courant(section, z, r.yz_points, ier_2);
  if (ier_2[0] != 0) return;
  gbd_zone* mere = nullptr;
  gbd_sect_pt_zone_mere(section, z, mere, ier_2);
  if (ier_2[0] != 0) return;
  const bool brut = num_etat_lim == sc2_par_etat_lim_brut;

  // A zone without material is a hole: only its shape counts, as a deduction from its mother.
  if (gbd_zone_num_materiau(z) == sc2_par_sans_materiau) {
    if (r.type_zone == sc2_par_semis) {
      if (!brut) r.p_encombrement = gbd_zone_p_encombrement(z);
    } else if (r.type_zone != sc2_par_contour && r.type_zone != sc2_par_trame && r.type_zone != sc2_par_profil) {
      ier_2 = {err_interne, 0};
    }
    return;
  }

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

  if (!gbd_zone_est_active(z)) return;
  r.active_non_vide = true;
  if (mere != nullptr && !gbd_zone_est_active(*mere)) {
    ier_2 = {err_mere_inactive, gbd_zone_num_zone(*mere)};
    return;
  }
  r.type_deform = gbd_zone_type_deform(z);
  r.deform_zone = gbd_sect_deform_zone(section, z);
  int code = 0;
  gbd_loi_copier(r.loi, *loi, &code);
  ier_2[0] = code;
  if (code != 0 || brut) return;
  if (gbd_zone_loi_est_modifiee(z)) rdm_modifier_loi(z, r.loi);
  double epsilon_m = 0.0;
  gbd_zone_lire_epsilon_m_z(z, epsilon_m, r.epsilon_z);
}

// Daughter list of the record at index k, with the check of the daughters' types.
void loc_liste_filles(std::size_t k, std::array<int, 2>& ier_2) {
  Zone_g_loc_type& r = glob_g_loc_zones[k];
  r.tab_rangs_filles.clear();
  for (std::size_t j = 0; j < glob_g_loc_zones.size(); ++j)
    if (glob_g_loc_zones[j].num_zone_mere == r.num_zone) r.tab_rangs_filles.push_back(static_cast<int>(j) + 1);
  ier_2[0] = 0;
  if (r.tab_rangs_filles.empty()) return;
  switch (r.type_zone) {
    case sc2_par_contour: return;
    case sc2_par_trame:
      for (const int rang : r.tab_rangs_filles) {
        const Zone_g_loc_type& fille = *eff_g_int_zone(rang);
        const bool partielle = (fille.type_zone == sc2_par_profil || fille.type_zone == sc2_par_semis) &&
                               fille.c_remplissage != 1.0 && r.c_remplissage != 0.0;
        if (fille.type_zone == sc2_par_trame || partielle) {
          ier_2 = {err_type_mere, fille.num_zone};
          return;
        }
      }
      return;
    case sc2_par_profil:
    case sc2_par_semis: ier_2 = {err_type_mere, eff_g_int_zone(r.tab_rangs_filles.front())->num_zone}; return;
    default: ier_2 = {err_interne, 0}; return;
  }
}

// Area of one record's own shape, profil and semis with their material
// parameter when `matiere`, else with their footprint.
double loc_surface_zone(const Zone_g_loc_type& zone, bool matiere = false) {
  return eff_surface_forme(zone.type_zone, zone.yz_points, eff_g_int_parametre_surface(zone, matiere));
}

}  // namespace

void eff_g_vider() {
  // Releasing the vector releases every record's points, law arrays and daughter list.
  std::vector<Zone_g_loc_type>().swap(glob_g_loc_zones);
}

void eff_g_section_calcul(gbd_section& pt_section, int num_etat_lim, std::array<int, 2>& ier_2) {
  eff_g_vider();
  glob_g_nbre_zones = gbd_sect_nbre_zones(pt_section);
  glob_g_loc_zones.assign(static_cast<std::size_t>(glob_g_nbre_zones), Zone_g_loc_type{});
  ier_2[0] = 0;
  // The zone cursor stays on the last zone after it: the walk goes by the count.
  gbd_zone* zone = nullptr;
  gbd_sect_premiere_zone(pt_section, &zone);
  for (Zone_g_loc_type& r : glob_g_loc_zones) {
    loc_g_zone_calcul(pt_section, *zone, num_etat_lim, r, ier_2);
    if (ier_2[0] != 0) {
      err_traiter("LOC_G_Zone_Calcul", ier_2);
      err_traiter("EFF_G_Section_Calcul", ier_2);
      return;
    }
    gbd_sect_zone_suivante(pt_section, &zone);
  }
  for (std::size_t k = 0; k < glob_g_loc_zones.size(); ++k) {
    loc_liste_filles(k, ier_2);
    if (ier_2[0] != 0) {
      err_traiter("LOC_Liste_Filles", ier_2);
      err_traiter("EFF_G_Section_Calcul", ier_2);
      return;
    }
  }
  for (std::size_t k = 0; k < glob_g_loc_zones.size(); ++k)
    for (const int rang : glob_g_loc_zones[k].tab_rangs_filles)
      eff_g_int_zone(rang)->rang_zone_mere = static_cast<int>(k) + 1;
}

int eff_g_nbre_zones() { return glob_g_nbre_zones; }

const Zone_g_loc_type* eff_g_zone_loc(int rang_zone) { return eff_g_int_zone(rang_zone); }

double eff_g_surface_rang_zone(int rang_zone) {
  const Zone_g_loc_type* r = eff_g_int_zone(rang_zone);
  if (r == nullptr || !r->active_non_vide) return 0.0;
  double s = loc_surface_zone(*r, true);
  for (const int rang : r->tab_rangs_filles) {
    const Zone_g_loc_type& fille = *eff_g_int_zone(rang);
    switch (fille.type_zone) {
      case sc2_par_contour: s -= loc_surface_zone(fille); break;
      case sc2_par_trame: {
        double s_filles = 0.0;
        for (const int g : fille.tab_rangs_filles) s_filles += loc_surface_zone(*eff_g_int_zone(g));
        s -= s_filles + fille.c_remplissage * (loc_surface_zone(fille) - s_filles);
        break;
      }
      case sc2_par_profil:
      case sc2_par_semis: s -= fille.c_remplissage * loc_surface_zone(fille); break;
      default: break;
    }
  }
  return s;
}
