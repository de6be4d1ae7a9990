// Sizing driver: saves the zone states of the section, builds the sizing
// problem (areas, initial fill, variables, strain-limit rows of every case and
// the linear programme), runs the first optimiser and, when it fails, the
// second, then the last stage that takes the fills to the least steel, then
// puts the zone states back and releases the problem.
#include <cmath>
#include <limits>

#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_loi_lst.hpp"

namespace {

// A fill coefficient below this magnitude is taken as no steel at all.
constexpr double residu = 1e-9;
// Fill coefficient of every zone when no case has any strain limit.
constexpr double c_remplissage_sans_limite = 0.01;

// Strain-limit rows of the cases before they go into the programme: per case,
// its rows (coefficients on the case's plane and right-hand sides) and their number.
struct loc_lignes_limites {
  int max_ineg = 0;
  std::vector<double> a_ineg;  // (max_ineg, 3, ns), by columns
  std::vector<double> b_ineg;  // (max_ineg, ns)
  std::vector<int> tab_nbre_ineg;

  double& a(int q, int k, int s) {
    return a_ineg[static_cast<std::size_t>(q - 1) +
                  static_cast<std::size_t>(max_ineg) * (static_cast<std::size_t>(k - 1) + 3 * static_cast<std::size_t>(s - 1))];
  }
  double& b(int q, int s) {
    return b_ineg[static_cast<std::size_t>(q - 1) + static_cast<std::size_t>(max_ineg) * static_cast<std::size_t>(s - 1)];
  }
};

// The zone's strain is bounded by the law on that side.
bool loc_borne(double epsilon) { return epsilon != sc2_par_sans_limite; }

// Rows of one zone for case s from row q: at each critical point, the strain
// of the section plane plus the zone's own stays within the law bounds less
// the tendon strain, with a margin of the strain tolerance squared; the rows
// on the plane in the case's frame. Returns the number of rows written.
int loc_inegalites_zone(gbd_section& section, gbd_zone& zone, const gbd_loi& loi, const dim_repere& repere, int s,
                        int q, loc_lignes_limites& ineg, dim_paire& ier_2) {
  double epsilon_min = 0.0, epsilon_max = 0.0;
  gbd_loi_lire_bornes(loi, epsilon_min, epsilon_max);
  if (!loc_borne(epsilon_min) && !loc_borne(epsilon_max)) return 0;
  double epsilon_m = 0.0, epsilon_z = 0.0;
  gbd_zone_lire_epsilon_m_z(zone, epsilon_m, epsilon_z);
  const dim_vec3 d_z = gbd_sect_deform_zone(section, zone);
  const int nbre_points = gbd_zone_nbre_points(zone);
  sc2_matrice yz(2, nbre_points);
  gbd_sect_yz_zone_courant(section, zone, yz, ier_2);
  const std::vector<bool>& critiques = gbd_zone_pt_critiques(zone);
  const double p2 = sc2_par_precis_deforms * sc2_par_precis_deforms;
  int t = 0;
  for (int j = 0; j < nbre_points; ++j) {
    if (static_cast<std::size_t>(j) >= critiques.size() || !critiques[static_cast<std::size_t>(j)]) continue;
    const double y = yz(0, j), z = yz(1, j);
    const dim_vec3 g = repere.efforts({1.0, z, -y});
    const double e0 = d_z[0] + d_z[1] * z - d_z[2] * y;
    if (loc_borne(epsilon_min)) {
      for (int k = 1; k <= 3; ++k) ineg.a(q + t, k, s) = -g[static_cast<std::size_t>(k - 1)];
      ineg.b(q + t, s) = e0 - (epsilon_min - epsilon_z) - p2;
      ++t;
    }
    if (loc_borne(epsilon_max)) {
      for (int k = 1; k <= 3; ++k) ineg.a(q + t, k, s) = g[static_cast<std::size_t>(k - 1)];
      ineg.b(q + t, s) = (epsilon_max - epsilon_z) - e0 - p2;
      ++t;
    }
  }
  return t;
}

// Strain-limit rows of every case, in the state of the case and under its
// limit state, for the zones that count: active, with a material, some steel
// and an own plane added to the section's; the frame of every case, the
// section's own as prepared for it.
void loc_inegalites(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat, loc_lignes_limites& ineg,
                    dim_paire& ier_2) {
  gbd_section& section = *sc2_dim::glob_pt_section;
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    dim_int_preparer_cas(tab_num_etat_lim, tab_num_etat, s, ier_2);
    const dim_repere& repere = sc2_dim::glob_reperes[static_cast<std::size_t>(s - 1)] = dim_int_repere_section();
    int q = 1;
    for (int j = 1; j <= sc2_dim::glob_nbre_zones && ier_2[0] == 0; ++j) {
      gbd_zone& zone = dim_int_zone(j);
      if (!gbd_zone_est_active(zone) || gbd_zone_num_materiau(zone) == sc2_par_sans_materiau ||
          gbd_zone_c_remplissage(zone) == 0.0 || gbd_zone_type_deform(zone) != sc2_par_def_initiale)
        continue;
      gbd_loi* loi = nullptr;
      gbd_loi_lst_chercher(gbd_zone_num_materiau(zone), tab_num_etat_lim[static_cast<std::size_t>(s - 1)], &loi,
                           ier_2);
      if (ier_2[0] == 0) q += loc_inegalites_zone(section, zone, *loi, repere, s, q, ineg, ier_2);
    }
    if (ier_2[0] != 0) {
      err_traiter("LOC_Inegalites", ier_2);
      return;
    }
    ineg.tab_nbre_ineg[static_cast<std::size_t>(s - 1)] = q - 1;
  }
}

// Room for the rows of every case (two per point of every zone) and for its frame.
bool loc_allouer_inegalites(loc_lignes_limites& ineg) {
  long long points = 0;
  for (int j = 1; j <= sc2_dim::glob_nbre_zones; ++j) points += gbd_zone_nbre_points(dim_int_zone(j));
  const long long ns = sc2_dim::glob_nbre_sollicitations;
  if (2 * points > std::numeric_limits<int>::max()) return false;
  ineg.max_ineg = static_cast<int>(2 * points);
  const long long lignes = 2 * points * ns;
  return lignes <= std::numeric_limits<int>::max() / 3 && dim_int_allouer(ineg.a_ineg, 3 * lignes) &&
         dim_int_allouer(ineg.b_ineg, lignes) && dim_int_allouer(ineg.tab_nbre_ineg, ns) &&
         dim_int_allouer(sc2_dim::glob_reperes, ns);
}

// Copies the rows of every case into its blocks of the programme.
void loc_copier_inegalites(loc_lignes_limites& ineg) {
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    const pointeur_soll& p = sc2_dim::glob_pointeurs[static_cast<std::size_t>(s - 1)];
    for (int q = 1; q <= ineg.tab_nbre_ineg[static_cast<std::size_t>(s - 1)]; ++q) {
      for (int k = 1; k <= 3; ++k) p.a_pts(q, k) = ineg.a(q, k, s);
      p.b_eps_lim(q) = ineg.b(q, s);
    }
  }
}

// The first optimiser, then, when it fails, the second; then, from the fills
// they leave, the last stage: (0, 1) when it finds no step that saves a
// tenth of a thousandth of the steel (the least steel as far as the programme can
// tell); (0, 2) when it runs out of iterations, ecart_optimum then the steel
// (m2) that a fill found holding every case has less, sc2_par_sans_limite
// when its programme has no solution, or sc2_par_ecart_sans_pas_tenu when it
// spent its budget without a step that holds. When the fills of
// failed methods do not hold every case, the stage starts from the initial
// fill; 53010 when that one does not either: no fill found holds every case.
// Without any variable the methods' outcome stands (53020 with
// sc2_par_sans_limite when they failed). After any of
// these the fill coefficients of no real steel are set to 0.
void loc_optimiser(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                   const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, dim_paire& ier_2,
                   double& ecart_optimum) {
  ecart_optimum = 0.0;
  loc_optimiser_1(tab_num_etat_lim, tab_num_etat, tab_efforts, opt_choix_base_pref, ier_2);
  if (ier_2[0] == err_echec_optim)
    loc_optimiser_2(tab_num_etat_lim, tab_num_etat, tab_efforts, opt_choix_base_pref, ier_2);
  if (ier_2[0] != 0 && ier_2[0] != err_echec_optim) return;
  if (sc2_dim::glob_nbre_vars > 0) {
    dim_affinage a = loc_affiner(tab_num_etat_lim, tab_num_etat, tab_efforts, opt_choix_base_pref, sc2_par_max_iter);
    if (!a.tenu) {
      // The fills the methods failed with do not hold every case: the stage from the initial fill.
      dim_int_fixer_remplissages(sc2_dim::glob_sauve_c_rempl);
      a = loc_affiner(tab_num_etat_lim, tab_num_etat, tab_efforts, opt_choix_base_pref, sc2_par_max_iter);
    }
    if (a.abouti)
      ier_2 = {0, sc2_par_dimensionnement_premiere_methode};
    else if (a.tenu)
      ier_2 = {0, sc2_par_dimensionnement_repli};
    else
      ier_2 = {err_dim_aciers, 0};
    if (a.tenu && !a.abouti)
      ecart_optimum = a.ecart > 0.0 ? a.ecart : a.epuise ? sc2_par_ecart_sans_pas_tenu : sc2_par_sans_limite;
    dim_int_tracer("  ==> Acier en trop : ", a.ecart, " sur ", dim_int_acier_total());
  } else if (ier_2[0] != 0) {
    ecart_optimum = sc2_par_sans_limite;
  }
  for (int j = 1; j <= sc2_dim::glob_nbre_zones; ++j) {
    gbd_zone& zone = dim_int_zone(j);
    if (std::abs(gbd_zone_c_remplissage(zone)) < residu) gbd_zone_fixer_c_remplissage(zone, 0.0);
  }
}

}  // namespace

void dim_int_construire_probleme(gbd_section& section, std::span<const int> tab_num_etat_lim,
                                 std::span<const int> tab_num_etat, const sc2_matrice& tab_efforts, int& nbre_ineg,
                                 dim_paire& ier_2) {
  nbre_ineg = 0;
  sc2_dim::glob_pt_section = &section;
  sc2_dim::glob_nbre_zones = gbd_sect_nbre_zones(section);
  sc2_dim::glob_nbre_sollicitations = static_cast<int>(tab_num_etat_lim.size());
  if (!dim_int_allouer_zones(section, ier_2)) return;
  loc_surface_zones(tab_num_etat_lim, tab_num_etat, ier_2);
  if (ier_2[0] != 0) return;
  loc_init_c_remplissage(tab_num_etat_lim, tab_num_etat, tab_efforts, ier_2);
  if (ier_2[0] != 0) return;

  std::vector<int> sym_vars_ini;
  std::vector<dim_paire> rangs_zones_vars_ini;
  int nbre_vars = 0;
  loc_init_vars(tab_num_etat_lim[0], nbre_vars, sym_vars_ini, rangs_zones_vars_ini, ier_2);
  if (ier_2[0] != 0) return;
  if (!sc2_dim::glob_sym_vars.empty() || !sc2_dim::glob_rangs_zones_vars.empty() ||
      !dim_int_allouer(sc2_dim::glob_sect_min_vars, nbre_vars)) {
    ier_2 = {err_alloc, 0};
    return;
  }
  sc2_dim::glob_nbre_vars = nbre_vars;
  sc2_dim::glob_sym_vars = std::move(sym_vars_ini);
  sc2_dim::glob_rangs_zones_vars = std::move(rangs_zones_vars_ini);

  loc_lignes_limites ineg;
  if (!loc_allouer_inegalites(ineg)) {
    ier_2 = {err_alloc, 0};
    return;
  }
  loc_inegalites(tab_num_etat_lim, tab_num_etat, ineg, ier_2);
  if (ier_2[0] != 0) return;
  if (!dim_int_allouer_programme(ineg.tab_nbre_ineg, ier_2)) return;
  loc_copier_inegalites(ineg);
  for (const int nb : ineg.tab_nbre_ineg) nbre_ineg += nb;
}

void dim_dimensionner(gbd_section& pt_section, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                      const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, dim_paire& ier_2,
                      double* opt_ecart_optimum, double* opt_echelle_aires) {
  dim_int_tracer_titre("                              DEBUT OPTIMISATION ");
  ier_2 = {0, 0};
  double ecart_optimum = 0.0;
  // Without any load case there is nothing to size: the section is left as it is.
  if (!tab_num_etat_lim.empty()) {
    gbd_sect_creer_etat(pt_section, sc2_par_etat_tampon, nullptr, ier_2);
    int nbre_ineg = 0;
    if (ier_2[0] == 0)
      dim_int_construire_probleme(pt_section, tab_num_etat_lim, tab_num_etat, tab_efforts, nbre_ineg, ier_2);
    if (ier_2[0] == 0 && nbre_ineg == 0) {
      // No strain limit anywhere: every zone gets a token fill.
      for (int j = 1; j <= sc2_dim::glob_nbre_zones; ++j)
        gbd_zone_fixer_c_remplissage(dim_int_zone(j), c_remplissage_sans_limite);
    } else if (ier_2[0] == 0) {
      loc_optimiser(tab_num_etat_lim, tab_num_etat, tab_efforts, opt_choix_base_pref, ier_2, ecart_optimum);
    }
    // A sizing that ran to its end, optimal or not, gives the zones their states back.
    if (ier_2[0] == 0 || ier_2[0] == err_echec_optim) {
      dim_paire ier_2_nul{0, 0};
      gbd_sect_rappeller_etat(pt_section, sc2_par_etat_tampon, nullptr, ier_2_nul);
    }
    if (ier_2[0] != 0) err_traiter("DIM_Dimensionner", ier_2);
  }
  if (opt_ecart_optimum != nullptr) *opt_ecart_optimum = ecart_optimum;
  if (opt_echelle_aires != nullptr) *opt_echelle_aires = sc2_dim::glob_echelle_aires;
  dim_int_liberer();
  dim_int_tracer_titre("                               FIN OPTIMISATION ");
}
