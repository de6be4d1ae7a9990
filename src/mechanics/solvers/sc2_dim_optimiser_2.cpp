// Second sizing optimiser, the fallback of the first: it starts again from the
// fill of the initial fill with every case in equilibrium within its law
// bounds, takes the same linear programme, and searches each step (the whole
// of it, then half, a quarter...) until every case reaches an exact
// equilibrium within its bounds at the new fill; the planes of the next
// linearisation are those equilibria. It stops when the steel actually
// applied in a step is small enough, which may come before the least steel
// (the driver polishes its result).
#include <algorithm>
#include <cmath>

#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

// Applies coeff_moderateur times the steel step of the solution, given that
// coeff_precedent of it is already applied.
void loc_appliquer_pas(double coeff_moderateur, double coeff_precedent) {
  dim_int_appliquer_pas(coeff_moderateur - coeff_precedent);
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) {
    const double ds_var = (coeff_moderateur - coeff_precedent) * sc2_dim::glob_x[static_cast<std::size_t>(i - 1)];
    dim_int_tracer("              Delta_vale     ", i, ":", ds_var, " Valeur: ", dim_int_aire_zone(i));
  }
}

}  // namespace

void loc_optimiser_2(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                     const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, dim_paire& ier) {
  const int nv = sc2_dim::glob_nbre_vars;
  const int ns = sc2_dim::glob_nbre_sollicitations;
  dim_travail travail(opt_choix_base_pref);
  std::vector<dim_vec3>& deforms_depart = travail.deforms_depart;
  ier = {0, 0};
  dim_int_tracer_titre("  Debut LOC_Optimiser_2 ");

  const auto echec = [&](dim_paire code) {
    ier = code;
    err_traiter("LOC_Optimiser_2", ier);
  };

  for (int z = 1; z <= sc2_dim::glob_nbre_zones; ++z)
    gbd_zone_fixer_c_remplissage(dim_int_zone(z), sc2_dim::glob_sauve_c_rempl[static_cast<std::size_t>(z - 1)]);
  dim_int_initialiser(sc2_par_avec_bornes, tab_num_etat_lim, tab_num_etat, tab_efforts, deforms_depart, ier);
  if (ier[0] != 0) return echec(ier);
  dim_int_tracer("  ==> Fin Initialisation Deformations");
  dim_int_tracer();

  double coeff_moderateur = 1.0;
  for (int nbre_iter = 1;; ++nbre_iter) {
    dim_int_tracer();
    dim_int_tracer("    Optimisation Iteration :", nbre_iter);
    for (int s = 1; s <= ns; ++s) {
      const dim_linearisation l = dim_int_lineariser_cas(tab_num_etat_lim, tab_num_etat, tab_efforts, s,
                                                         deforms_depart[static_cast<std::size_t>(s - 1)], ier);
      if (ier[0] != 0) return echec(ier);
      if (!dim_int_raideur_positive(l.rp_min) && nbre_iter == 1) {
        dim_int_tracer();
        dim_int_tracer_echec(nbre_iter, ": Echec initial");
        return echec({err_echec_optim, 0});
      }
      dim_int_tracer(dim_int_raideur_positive(l.rp_min) ? "          Vp rigidite pos  :"
                                                         : "          Vp rigidite neg  :",
                     l.rp_min);
      const std::array<double, 6>& m = l.mat_section;
      dim_int_tracer("          Mat_Section      :", m[0], m[2], m[5]);
      dim_int_tracer("          Delta_Efforts    :", l.delta_efforts);
    }

    const dim_paire code = dim_int_solution(travail, nbre_iter, " : simplex en echec");
    if (code[0] != 0) return echec(code);

    // Step search: the whole step, then half of it, a quarter... until every case holds.
    coeff_moderateur = 1.0;
    double coeff_moderateur_precedent = 0.0;
    for (int ite_recherche_reduction = 1;; ++ite_recherche_reduction) {
      dim_int_tracer("          Recherche du coefficient moderateur - Iteration :", ite_recherche_reduction,
                     " Coefficient  :", coeff_moderateur);
      loc_appliquer_pas(coeff_moderateur, coeff_moderateur_precedent);
      dim_paire ier_controle{0, 0};
      loc_controle_resultat_dimensionnement(tab_num_etat_lim, tab_num_etat, tab_efforts, deforms_depart,
                                            ier_controle);
      if (ier_controle[0] == 0) break;
      coeff_moderateur_precedent = coeff_moderateur;
      coeff_moderateur *= 0.5;
      if (ite_recherche_reduction > sc2_par_max_iter) {
        dim_int_tracer();
        dim_int_tracer_echec(ite_recherche_reduction, " : Nombre d iterations maximal depasse pour moderateur");
        dim_int_tracer();
        return echec({err_echec_optim, 0});
      }
    }
    dim_int_tracer("          Fin Recherche du coefficient moderateur", coeff_moderateur);
    for (int i = 1; i <= nv; ++i)
      sc2_dim::glob_b[static_cast<std::size_t>(i - 1)] += coeff_moderateur * sc2_dim::glob_x[static_cast<std::size_t>(i - 1)];

    if (dim_int_precis_acier() > coeff_moderateur * std::sqrt(dim_int_pas_acier_2())) break;
    if (nbre_iter > sc2_par_max_iter) {
      dim_int_tracer_echec(nbre_iter, " : Nombre d iterations maximal depasse pour optimiseur");
      return echec({err_echec_optim, 0});
    }
    for (int s = 1; s <= ns; ++s) dim_int_marges(s, deforms_depart[static_cast<std::size_t>(s - 1)]);
    dim_int_ajuster_couts_symetriques(travail.c);
  }

  dim_int_tracer();
  dim_int_tracer("           ==> Optimisation realisee avec succes - Variation : ",
                 coeff_moderateur * std::sqrt(dim_int_pas_acier_2()));
  dim_int_tracer();
  loc_controle_resultat_dimensionnement(tab_num_etat_lim, tab_num_etat, tab_efforts, deforms_depart, ier);
  if (ier[0] != 0) return echec({err_echec_optim, 0});
  dim_int_tracer_titre("  Fin LOC_Optimiser_2 ");
}
