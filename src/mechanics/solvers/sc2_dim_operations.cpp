// Initial fill and the operations the optimisers call: which zones take part
// and their areas, a common steel area that brings every case into
// equilibrium, the sizing variables and their symmetric pairs, the preferred
// simplex base, the effect of a variable on the forces and on the fill
// coefficients, and the final check of every case.
#include <cmath>

#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

// Mark of a sizeable zone whose area is still to be measured.
constexpr double candidate = -1.0;

// The ladder of steel areas (m2) of the initial fill at the area scale 1 of
// the section (times the scale for another): a first step that is nearly
// nothing, then 1e-6 m2 raised by half at each step, up to 126 m2.
constexpr double epsilon_test = 1e-20;
constexpr double delta_acier = 1e-6;
constexpr double coeff_augmentation = 1.5;
constexpr int max_augmentations = 46;

// Steel area (m2) of ladder step a (1 to max_augmentations + 1).
double loc_sect_acier_max(int a) {
  return (a == 1 ? epsilon_test : delta_acier * std::pow(coeff_augmentation, a - 1)) * sc2_dim::glob_echelle_aires;
}

// Signs that mirror the six stiffness terms (K11, K12, K22, K13, K23, K33):
// about Oy (z -> -z: the terms odd in z) and about Oz (y -> -y: those odd in y).
constexpr std::array<double, 6> cfy{1.0, -1.0, 1.0, 1.0, -1.0, 1.0};
constexpr std::array<double, 6> cfz{1.0, 1.0, 1.0, -1.0, -1.0, 1.0};

// Stiffness terms of zone j equal, within tol, those of zone k with the signs cf.
bool loc_miroir(const std::array<double, 6>& rj, const std::array<double, 6>& rk, const std::array<double, 6>& cf,
                double tol) {
  for (std::size_t l = 0; l < 6; ++l)
    if (!(std::abs(rj[l] - rk[l] * cf[l]) < tol)) return false;
  return true;
}

// The six terms (K11, K12, K22, K13, K23, K33) of a stiffness given by rows.
std::array<double, 6> loc_raideur_compacte(const std::array<double, 9>& k) { return {k[0], k[1], k[4], k[2], k[5], k[8]}; }

// Reports a failure of the step under its name; true when there was one.
bool loc_echec(std::string_view nom, dim_paire& ier_2) {
  if (ier_2[0] == 0) return false;
  err_traiter(nom, ier_2);
  return true;
}

// Adds delta (m2) to the steel of the zone of rank r; its fill coefficient never goes below 0.
void loc_modif_zone(int r, double delta) {
  gbd_zone& zone = dim_int_zone(r);
  double c = gbd_zone_c_remplissage(zone) + delta / dim_int_surface(r);
  if (c < 0.0) c = 0.0;
  dim_int_tracer_toujours(" (modif) GBD_ZONE_Fixer_C_Remplissage ", c);
  gbd_zone_fixer_c_remplissage(zone, c);
}

// The zone's own area could not be measured.
void loc_sans_surface(int rang, dim_paire& ier_2) {
  ier_2 = {err_surface_zone, gbd_zone_num_zone(dim_int_zone(rang))};
  err_traiter("LOC_Surface_Zones", ier_2);
}

}  // namespace

void dim_int_preparer_cas(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat, int s,
                          dim_paire& ier_2) {
  const std::size_t k = static_cast<std::size_t>(s - 1);
  gbd_sect_rappeller_etat(*sc2_dim::glob_pt_section, tab_num_etat[k], nullptr, ier_2);
  if (ier_2[0] == 0) eff_section_calcul(*sc2_dim::glob_pt_section, tab_num_etat_lim[k], ier_2);
}

void loc_surface_zones(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat, dim_paire& ier_2) {
  const int nz = sc2_dim::glob_nbre_zones;
  for (int j = 1; j <= nz; ++j) {
    gbd_zone& zone = dim_int_zone(j);
    if (gbd_zone_est_dimensionnable(zone)) {
      dim_int_surface(j) = candidate;
      gbd_zone_fixer_c_remplissage(zone, 0.0);
    } else {
      dim_int_surface(j) = 0.0;
    }
  }
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    dim_int_preparer_cas(tab_num_etat_lim, tab_num_etat, s, ier_2);
    if (loc_echec("LOC_Surface_Zones", ier_2)) return;
    if (s == 1) sc2_dim::glob_echelle_aires = dim_int_echelle_aires();
    for (int j = 1; j <= nz; ++j) {
      gbd_zone& zone = dim_int_zone(j);
      if (dim_int_surface(j) != candidate || !gbd_zone_est_active(zone)) continue;
      double surface = eff_surface_rang_zone(j);
      if (surface < 0.0) return loc_sans_surface(j, ier_2);
      if (!(surface > 0.0)) {
        // A profil or semis given without material parameter is measured with a small one.
        const int type = gbd_zone_type(zone);
        if ((type != sc2_par_profil && type != sc2_par_semis) || gbd_zone_p_matiere(zone) != 0.0)
          return loc_sans_surface(j, ier_2);
        gbd_zone_fixer_p_matiere(zone, 10.0 * dim_int_precis_acier(), ier_2);
        if (ier_2[0] == 0) eff_section_calcul(*sc2_dim::glob_pt_section, tab_num_etat_lim[s - 1], ier_2);
        if (loc_echec("LOC_Surface_Zones", ier_2)) return;
        surface = eff_surface_rang_zone(j);
        if (!(surface > 0.0)) return loc_sans_surface(j, ier_2);
      }
      dim_int_surface(j) = surface;
    }
  }
  for (int j = 1; j <= nz; ++j)
    if (dim_int_surface(j) == candidate) dim_int_surface(j) = 0.0;
}

void loc_init_c_remplissage(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                            const sc2_matrice& tab_efforts, dim_paire& ier_2) {
  const int nz = sc2_dim::glob_nbre_zones;
  double& acier_max = sc2_dim::glob_sect_acier_max;
  ier_2 = {0, 0};
  acier_max = 0.0;
  int a = 1;
  dim_int_tracer();
  dim_int_tracer("DEBUT_LOC_Init_C_Remplissage");
  dim_int_tracer(" Augmentation: ", a, "   Section acier: ", loc_sect_acier_max(a));
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    dim_int_tracer("  Num_Sollicitation : ", s);
    gbd_sect_rappeller_etat(*sc2_dim::glob_pt_section, tab_num_etat[static_cast<std::size_t>(s - 1)], nullptr,
                            ier_2);
    if (loc_echec("LOC_Init_C_Remplissage", ier_2)) return;
    const dim_vec3 efforts = dim_int_efforts(tab_efforts, s);
    for (;;) {
      acier_max = loc_sect_acier_max(a);
      for (int j = 1; j <= nz; ++j) {
        gbd_zone& zone = dim_int_zone(j);
        if (dim_int_surface(j) == 0.0 || !gbd_zone_est_active(zone)) continue;
        const double c = acier_max / dim_int_surface(j);
        dim_int_tracer_toujours(" (init) GBD_ZONE_Fixer_C_Remplissage ", c);
        gbd_zone_fixer_c_remplissage(zone, c);
      }
      eff_section_calcul(*sc2_dim::glob_pt_section, tab_num_etat_lim[static_cast<std::size_t>(s - 1)], ier_2);
      if (loc_echec("LOC_Init_C_Remplissage", ier_2)) return;
      dim_vec3 deform{0.0, 0.0, 0.0};
      eff_solliciter_section(sc2_par_avec_bornes, efforts, deform, ier_2);
      if (ier_2[0] == 0) break;
      if (++a > max_augmentations + 1) {
        ier_2 = {err_dim_aciers, 0};
        dim_int_tracer(" Equilibre non atteint avec Aire :", acier_max);
        dim_int_tracer_titre(" FIN LOC_Init_C_Remplissage");
        err_traiter("LOC_Init_C_Remplissage", ier_2);
        return;
      }
      dim_int_tracer(" Augmentation: ", a, "   Section acier: ", loc_sect_acier_max(a));
    }
  }
  for (int j = 1; j <= nz; ++j)
    sc2_dim::glob_sauve_c_rempl[static_cast<std::size_t>(j - 1)] = gbd_zone_c_remplissage(dim_int_zone(j));
  dim_int_tracer(" Equilibre atteint avec Aire :", acier_max);
  dim_int_tracer_titre(" FIN LOC_Init_C_Remplissage");
}

void loc_init_vars(int num_etat_lim, int& nbre_vars, std::vector<int>& sym_vars, std::vector<dim_paire>& rangs_zones,
                   dim_paire& ier_2) {
  const int nz = sc2_dim::glob_nbre_zones;
  nbre_vars = 0;
  sym_vars.clear();
  rangs_zones.clear();
  for (int j = 1; j <= nz; ++j) gbd_zone_fixer_activation(dim_int_zone(j), true);
  eff_section_calcul(*sc2_dim::glob_pt_section, num_etat_lim, ier_2);
  if (loc_echec("LOC_Init_Vars", ier_2)) return;
  // Stiffness of each zone taking part at the zero plane, with the fill of
  // the initial fill, in the frame of the section: mirrors about the axes
  // through its point, whatever the load frame.
  const dim_repere repere = dim_int_repere_table();
  std::vector<std::array<double, 6>> r_mats(static_cast<std::size_t>(nz));
  for (int j = 1; j <= nz; ++j) {
    if (dim_int_surface(j) == 0.0) continue;
    sym_vars.push_back(glob_simple);
    rangs_zones.push_back({j, 0});
    const std::array<double, 6>& rj = r_mats[static_cast<std::size_t>(j - 1)] =
        loc_raideur_compacte(repere.raideur(eff_mat_zone(j)));
    const double tol = rj[0] * sc2_par_precis_symetrie;
    for (int k = 1; k < j; ++k) {
      if (dim_int_surface(k) == 0.0) continue;
      const std::array<double, 6>& rk = r_mats[static_cast<std::size_t>(k - 1)];
      const bool sym_oy = loc_miroir(rj, rk, cfy, tol);
      if (sym_oy || loc_miroir(rj, rk, cfz, tol)) {
        sym_vars.push_back(sym_oy ? glob_sym_oy : glob_sym_oz);
        rangs_zones.push_back({j, k});
      }
    }
  }
  nbre_vars = static_cast<int>(sym_vars.size());
}

void loc_choisir_une_base_preferencielle(int choix_base_predefini, std::span<int> i_ligne) {
  const std::size_t nv = static_cast<std::size_t>(sc2_dim::glob_nbre_vars);
  const std::size_t ns = static_cast<std::size_t>(sc2_dim::glob_nbre_sollicitations);
  const std::size_t m = i_ligne.size();
  if (m < nv + 6 * ns) return;
  std::size_t fin;
  if (choix_base_predefini == sc2_par_base_preferentielle_reduite)
    fin = m - 3 * ns;
  else if (choix_base_predefini == sc2_par_base_preferentielle_complete)
    fin = m;
  else
    return;
  for (std::size_t i = 0; i < nv; ++i) i_ligne[i] = 1;
  for (std::size_t i = m - 6 * ns; i < fin; ++i) i_ligne[i] = 1;
}

void loc_mat_acier(int num_var, const dim_vec3& deform_section, dim_vec3& mat_acier) {
  const dim_paire& rangs = sc2_dim::glob_rangs_zones_vars[static_cast<std::size_t>(num_var - 1)];
  const int nbre = dim_int_nbre_zones_var(rangs);
  mat_acier = {0.0, 0.0, 0.0};
  if (nbre == 0) return;
  for (int t = 0; t < nbre; ++t) {
    const int r = rangs[static_cast<std::size_t>(t)];
    const dim_vec3 efforts = eff_mat_acier(r, deform_section);
    for (std::size_t k = 0; k < 3; ++k) mat_acier[k] += efforts[k] / dim_int_surface(r);
  }
  for (double& v : mat_acier) v /= nbre;
}

void loc_modif_c_remplissage(int num_var, double ds_var) {
  const dim_paire& rangs = sc2_dim::glob_rangs_zones_vars[static_cast<std::size_t>(num_var - 1)];
  const int nbre = dim_int_nbre_zones_var(rangs);
  for (int t = 0; t < nbre; ++t) loc_modif_zone(rangs[static_cast<std::size_t>(t)], ds_var / nbre);
}

void dim_int_appliquer_pas(double fraction) {
  const std::vector<double> pas = dim_int_pas_zones();
  for (int r = 1; r <= sc2_dim::glob_nbre_zones; ++r) {
    const double delta = fraction * pas[static_cast<std::size_t>(r - 1)];
    if (delta != 0.0) loc_modif_zone(r, delta);
  }
}

void loc_controle_resultat_dimensionnement(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                                           const sc2_matrice& tab_efforts, std::vector<dim_vec3>& deforms_depart,
                                           dim_paire& ier_2) {
  static constexpr std::string_view fin = "                                          Fin du Controle  du dimensionnement";
  ier_2 = {0, 0};
  dim_int_tracer();
  dim_int_tracer("                                             Controle  du dimensionnement");
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    dim_vec3 deform{0.0, 0.0, 0.0};
    dim_int_preparer_cas(tab_num_etat_lim, tab_num_etat, s, ier_2);
    if (ier_2[0] == 0) eff_solliciter_section(sc2_par_avec_bornes, dim_int_efforts(tab_efforts, s), deform, ier_2);
    if (ier_2[0] != 0) {
      dim_int_tracer("               ==> Controle  sous sollicitation  :", s, " Non OK");
      dim_int_tracer(fin);
      return;
    }
    dim_int_tracer("               ==> Controle  sous sollicitation  :", s, " ok");
    deforms_depart[static_cast<std::size_t>(s - 1)] = deform;
  }
  dim_int_tracer(fin);
}
