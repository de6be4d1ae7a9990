// First sizing optimiser: sequential linear programming. Each iteration
// linearises the equilibrium and the strain limits of every case around its
// current plane and the current fill, asks the simplex for the change of
// steel and planes of least cost, applies it (shortened when a simple
// variable would lose more than a quarter of the initial-fill area at once)
// and stops when forces, steel and planes have settled. The result is then
// confirmed by the exact equilibrium of every case within its law bounds.
//
// The steps this optimiser shares with the second one are here too.
#include <algorithm>
#include <cmath>
#include <limits>

#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_jacobie.hpp"
#include "mechanics/solvers/splx_x2.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

// Degrees of freedom of the section stiffness.
constexpr int nb_ddl = 3;

double loc_norme2(const dim_vec3& v) {
  double s = 0.0;
  for (const double x : v) s += x * x;
  return s;
}

const pointeur_soll& loc_vues(int s) { return sc2_dim::glob_pointeurs[static_cast<std::size_t>(s - 1)]; }

// Step factor: the whole step is scaled so that no simple variable loses more
// than a quarter of the initial-fill area in one iteration.
double loc_coeff_moderateur() {
  double ds = std::numeric_limits<double>::lowest();
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i)
    if (sc2_dim::glob_sym_vars[static_cast<std::size_t>(i - 1)] == glob_simple)
      ds = std::max(ds, -sc2_dim::glob_x[static_cast<std::size_t>(i - 1)]);
  const double acier_max = sc2_dim::glob_sect_acier_max;
  return ds > 0.25 * acier_max ? acier_max / (4.0 * ds) : 1.0;
}

void loc_tracer_fin() { dim_int_tracer_titre("  Fin   LOC_Optimiser_1 "); }

}  // namespace

// ---- Steps shared with the second optimiser

void dim_int_initialiser(bool bornes, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                         const sc2_matrice& tab_efforts, std::vector<dim_vec3>& deforms_depart, dim_paire& ier) {
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) {
    double& b = sc2_dim::glob_b[static_cast<std::size_t>(i - 1)];
    b = sc2_dim::glob_sym_vars[static_cast<std::size_t>(i - 1)] == glob_simple ? dim_int_aire_zone(i) : 0.0;
  }
  dim_int_tracer();
  dim_int_tracer("  ==> Initialisation Deformations");
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    dim_int_preparer_cas(tab_num_etat_lim, tab_num_etat, s, ier);
    if (ier[0] != 0) return;
    dim_vec3 deform{0.0, 0.0, 0.0};
    eff_solliciter_section(bornes, dim_int_efforts(tab_efforts, s), deform, ier);
    if (ier[0] != 0) return;
    deforms_depart[static_cast<std::size_t>(s - 1)] = deform;
    dim_int_marges(s, deform);
  }
}

dim_travail::dim_travail(std::optional<int> opt_choix_base_pref)
    : c(sc2_dim::glob_x.size(), 0.0),
      deforms_depart(static_cast<std::size_t>(sc2_dim::glob_nbre_sollicitations)),
      ilign(sc2_dim::glob_b.size(), 0) {
  std::copy(sc2_dim::glob_c.begin(), sc2_dim::glob_c.end(), c.begin());
  if (opt_choix_base_pref) loc_choisir_une_base_preferencielle(*opt_choix_base_pref, ilign);
}

dim_linearisation dim_int_lineariser_cas(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                                         const sc2_matrice& tab_efforts, int s, const dim_vec3& deform_section,
                                         dim_paire& ier) {
  dim_linearisation l;
  dim_int_preparer_cas(tab_num_etat_lim, tab_num_etat, s, ier);
  if (ier[0] != 0) return l;
  dim_int_tracer("          Sollicitation    :", s);
  dim_int_tracer("          Deform_Section   :", deform_section);
  const pointeur_soll& p = loc_vues(s);
  const dim_vec3 efforts_appliques = dim_int_efforts(tab_efforts, s);
  eff_efforts_section(deform_section, l.efforts_section, &l.mat_section);
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) {
    dim_vec3 mat_acier{};
    loc_mat_acier(i, deform_section, mat_acier);
    for (int k = 1; k <= 3; ++k) {
      p.a_var_pos(k, i) = mat_acier[static_cast<std::size_t>(k - 1)];
      p.a_var_neg(k, i) = -mat_acier[static_cast<std::size_t>(k - 1)];
    }
  }
  const std::array<double, 9> r_mat = eff_raideur_pleine(l.mat_section);
  l.rp_min = eff_valeur_propre_minimale_rigidite(r_mat, sc2_par_precis_efforts, sc2_par_max_iter, nb_ddl);
  if (dim_int_raideur_positive(l.rp_min))
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        p.a_mat_pos(i, j) = r_mat[static_cast<std::size_t>(3 * (i - 1) + (j - 1))];
        p.a_mat_neg(i, j) = -p.a_mat_pos(i, j);
      }
  for (int k = 1; k <= 3; ++k) {
    const std::size_t t = static_cast<std::size_t>(k - 1);
    l.delta_efforts[t] = efforts_appliques[t] - l.efforts_section[t];
    p.b_mat_pos(k) = l.delta_efforts[t];
    p.b_mat_neg(k) = -l.delta_efforts[t];
  }
  return l;
}

void dim_int_marges(int s, const dim_vec3& deform_section) {
  const pointeur_soll& p = loc_vues(s);
  if (!p.a_pts.associee()) return;
  for (int i = 1; i <= p.a_pts.lignes; ++i)
    p.b_d_eps(i) = p.b_eps_lim(i) - (p.a_pts(i, 1) * deform_section[0] + p.a_pts(i, 2) * deform_section[1] +
                                     p.a_pts(i, 3) * deform_section[2]);
}

void dim_int_ajuster_couts_symetriques(std::vector<double>& c) {
  if (!sc2_par_sym_auto) return;
  double sect_sym[2] = {0.0, 0.0};  // steel of the pairs about Oy, about Oz
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) {
    const int sym = sc2_dim::glob_sym_vars[static_cast<std::size_t>(i - 1)];
    if (sym != glob_simple) sect_sym[sym - glob_sym_oy] += sc2_dim::glob_b[static_cast<std::size_t>(i - 1)];
  }
  int dominante;
  if (sect_sym[0] > 10.0 * sect_sym[1])
    dominante = glob_sym_oy;
  else if (sect_sym[1] > 10.0 * sect_sym[0])
    dominante = glob_sym_oz;
  else
    return;
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i)
    if (sc2_dim::glob_sym_vars[static_cast<std::size_t>(i - 1)] == dominante)
      c[static_cast<std::size_t>(i - 1)] = 0.9 * sc2_dim::glob_c[static_cast<std::size_t>(i - 1)];
}

int dim_int_resoudre(std::span<const double> c, std::span<int> ilign) {
  const sc2_matrice& a = sc2_dim::glob_a;
  const splx_matrice vue{a.valeurs(), static_cast<std::size_t>(a.lignes()), static_cast<std::size_t>(a.colonnes())};
  double f = 0.0;
  int ier = 0;
  splx_solve(vue, sc2_dim::glob_b, c, sc2_dim::glob_x, f, ier, ilign);
  return ier;
}

dim_paire dim_int_code_simplex(int ier_simplex) {
  if (ier_simplex == 0) return {0, 0};
  if (ier_simplex == splx_err_dimensions) return {err_dimen, 0};
  if (ier_simplex == splx_err_allocation) return {err_alloc, 0};
  return {err_echec_optim, 0};
}

dim_paire dim_int_solution(dim_travail& travail, int nbre_iter, std::string_view raison) {
  const int ier_simplex = dim_int_resoudre(travail.c, travail.ilign);
  if (ier_simplex != 0) {
    const dim_paire code = dim_int_code_simplex(ier_simplex);
    if (code[0] == err_echec_optim) dim_int_tracer_echec(nbre_iter, raison);
    return code;
  }
  dim_int_tracer("           ==> Solution optimale courante trouvee");
  dim_int_tracer();
  return {0, 0};
}

double dim_int_aire_zone(int i) {
  const int r = sc2_dim::glob_rangs_zones_vars[static_cast<std::size_t>(i - 1)][0];
  return dim_int_surface(r) * gbd_zone_c_remplissage(dim_int_zone(r)) -
         sc2_dim::glob_sect_min_vars[static_cast<std::size_t>(i - 1)];
}

double dim_int_pas_acier_2() {
  double s = 0.0;
  for (int i = 0; i < sc2_dim::glob_nbre_vars; ++i) {
    const double x = sc2_dim::glob_x[static_cast<std::size_t>(i)];
    s += x * x;
  }
  return s;
}

// ---- The first optimiser

void loc_optimiser_1(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                     const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, dim_paire& ier) {
  const int nv = sc2_dim::glob_nbre_vars;
  const int ns = sc2_dim::glob_nbre_sollicitations;
  dim_travail travail(opt_choix_base_pref);
  std::vector<dim_vec3>& deforms_depart = travail.deforms_depart;
  ier = {0, 0};
  dim_int_tracer_titre("  Debut LOC_Optimiser_1 ");

  const auto echec = [&](dim_paire code) {
    ier = code;
    err_traiter("LOC_Optimiser_1", ier);
    loc_tracer_fin();
  };

  dim_int_initialiser(sc2_par_sans_bornes, tab_num_etat_lim, tab_num_etat, tab_efforts, deforms_depart, ier);
  if (ier[0] != 0) return echec(ier);
  dim_int_tracer();
  dim_int_tracer("  ==> Fin Initialisation Deformations");

  const double precis_efforts_2 = sc2_par_precis_efforts * sc2_par_precis_efforts;
  for (int nbre_iter = 1;; ++nbre_iter) {
    bool fini = true;
    dim_int_tracer();
    dim_int_tracer("    Optimisation Iteration :", nbre_iter);
    dim_int_tracer("          Composantes      :", "       Ux                          Ry                       RZ");
    for (int s = 1; s <= ns; ++s) {
      const dim_linearisation l = dim_int_lineariser_cas(tab_num_etat_lim, tab_num_etat, tab_efforts, s,
                                                         deforms_depart[static_cast<std::size_t>(s - 1)], ier);
      if (ier[0] != 0) return echec(ier);
      const dim_vec3 efforts = dim_int_efforts(tab_efforts, s);
      if (!dim_int_raideur_positive(l.rp_min) && nbre_iter == 1) {
        dim_int_tracer_echec(nbre_iter, " Echec initial ");
        return echec({err_echec_optim, 0});
      }
      if (!(loc_norme2(l.delta_efforts) <= precis_efforts_2 * loc_norme2(efforts))) fini = false;
      const std::array<double, 6>& m = l.mat_section;
      dim_int_tracer("          Mat_Section      :", m[0], m[2], m[5]);
      dim_int_tracer("          Efforts appliques:", efforts);
      dim_int_tracer("          Efforts resistant:", l.efforts_section);
      dim_int_tracer("          Efforts Residu   :", l.delta_efforts);
      dim_int_tracer(dim_int_raideur_positive(l.rp_min) ? "          Vp rig. min pos. :"
                                                         : "          Vp rig. min neg. :",
                     l.rp_min);
    }

    const dim_paire code = dim_int_solution(travail, nbre_iter, " : Echec simplex");
    if (code[0] != 0) return echec(code);

    const double coeff_moderateur = loc_coeff_moderateur();
    for (int i = 1; i <= nv; ++i) {
      const double ds_var = coeff_moderateur * sc2_dim::glob_x[static_cast<std::size_t>(i - 1)];
      loc_modif_c_remplissage(i, ds_var);
      dim_int_tracer("          Delta_valeur       :", i, ":", ds_var, " Valeur: ", dim_int_aire_zone(i),
                     "Coeff Moderateur: ", coeff_moderateur);
      sc2_dim::glob_b[static_cast<std::size_t>(i - 1)] += ds_var;
    }
    if (!(dim_int_pas_acier_2() <= sc2_par_precis_acier * sc2_par_precis_acier)) fini = false;

    for (int s = 1; s <= ns; ++s) {
      const dim_vue_vecteur& x_deforms = loc_vues(s).x_deforms;
      dim_vec3& deform_section = deforms_depart[static_cast<std::size_t>(s - 1)];
      dim_vec3 delta_deform{};
      for (int k = 1; k <= 3; ++k) {
        delta_deform[static_cast<std::size_t>(k - 1)] = coeff_moderateur * x_deforms(k);
        deform_section[static_cast<std::size_t>(k - 1)] += delta_deform[static_cast<std::size_t>(k - 1)];
      }
      dim_int_marges(s, deform_section);
      const double deform_2 = loc_norme2(deform_section);
      if (!(deform_2 <= sc2_par_deform_max)) {
        dim_int_tracer_echec(nbre_iter, " : deformation max depassee");
        return echec({err_echec_optim, 0});
      }
      const double precis_deforms = sc2_par_precis_deforms;
      if (!(loc_norme2(delta_deform) <= precis_deforms * precis_deforms * deform_2)) fini = false;
    }

    if (fini) break;
    if (nbre_iter > sc2_par_max_iter) {
      dim_int_tracer_echec(nbre_iter, " : Nombre d iterations maximal depasse");
      return echec({err_echec_optim, 0});
    }
    dim_int_ajuster_couts_symetriques(travail.c);
  }

  dim_int_tracer_titre("           ==> Optimisation realisee avec succes ");
  loc_controle_resultat_dimensionnement(tab_num_etat_lim, tab_num_etat, tab_efforts, deforms_depart, ier);
  if (ier[0] != 0) return echec({err_echec_optim, 0});
  loc_tracer_fin();
}
