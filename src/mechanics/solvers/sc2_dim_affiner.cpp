// Polish of a fill that holds every case but may not be the least steel (the
// fallback's, which stops when its steps become small rather than at the
// least steel): sequential linear programming at the exact equilibria with a
// trust region on the steel a variable may lose in one step. A step the cases
// hold is taken whole and the region widened; a step a case does not hold is
// undone and the region narrowed. It ends when the programme finds no steel
// to take off within the region, or when the region has shrunk to nothing;
// then the programme without the region says how much steel could still go.
#include <algorithm>
#include <cmath>
#include <vector>

#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/solvers/splx_x2.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

// A polish stops when the programme finds less than this fraction of the
// steel to take off within its region.
constexpr double precision_relative = 1e-4;
// Steps that bring the forces back after a step that a case does not hold.
constexpr int corrections_max = 2;
// Below this region (m2 a variable may lose), no step is tried.
constexpr double rayon_min = 1e-8;
// The smallest fraction of the programme's step that an estimate tries.
constexpr double fraction_min = 1.0 / 1024.0;

// Working data whose costs are the steel itself: a symmetric pair costs the
// steel it adds. With the pairs cheaper than their zones, the programme would
// lower its cost by passing steel from the zones to their pairs, which moves
// no steel at all, and could take for a gain a step that adds steel.
dim_travail loc_travail_acier(std::optional<int> opt_choix_base_pref) {
  dim_travail travail(opt_choix_base_pref);
  std::fill(travail.c.begin(), travail.c.begin() + sc2_dim::glob_nbre_vars, 1.0);
  return travail;
}

// Cost of the change of the solution: sum over the variables of cost times change.
double loc_cout_pas(std::span<const double> c) {
  double cout = 0.0;
  for (int i = 0; i < sc2_dim::glob_nbre_vars; ++i)
    cout += c[static_cast<std::size_t>(i)] * sc2_dim::glob_x[static_cast<std::size_t>(i)];
  return cout;
}

// Linearises every case at its plane (load frame) and sets its margins; false
// when a case cannot be restored or prepared.
bool loc_lineariser(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                    const sc2_matrice& tab_efforts, const std::vector<dim_vec3>& plans) {
  dim_paire ier{0, 0};
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    const dim_vec3& plan = plans[static_cast<std::size_t>(s - 1)];
    dim_int_lineariser_cas(tab_num_etat_lim, tab_num_etat, tab_efforts, s, plan, ier);
    if (ier[0] != 0) return false;
    dim_int_marges(s, plan);
  }
  return true;
}

// Bound rows: a simple variable may lose the steel of its zone, a pair what
// it has gained, neither more than the radius.
void loc_bornes(const std::vector<double>& gains, double rayon) {
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const double perte = sc2_dim::glob_sym_vars[k] == glob_simple ? dim_int_aire_zone(i) : gains[k];
    sc2_dim::glob_b[k] = std::min(perte, rayon);
  }
}

}  // namespace

std::vector<double> dim_int_remplissages() {
  std::vector<double> c(static_cast<std::size_t>(sc2_dim::glob_nbre_zones));
  for (int z = 1; z <= sc2_dim::glob_nbre_zones; ++z)
    c[static_cast<std::size_t>(z - 1)] = gbd_zone_c_remplissage(dim_int_zone(z));
  return c;
}

void dim_int_fixer_remplissages(const std::vector<double>& c) {
  for (int z = 1; z <= sc2_dim::glob_nbre_zones; ++z)
    gbd_zone_fixer_c_remplissage(dim_int_zone(z), c[static_cast<std::size_t>(z - 1)]);
}

double dim_int_acier_total() {
  double a = 0.0;
  for (int z = 1; z <= sc2_dim::glob_nbre_zones; ++z) a += dim_int_surface(z) * gbd_zone_c_remplissage(dim_int_zone(z));
  return a;
}

dim_estimation dim_int_estimer_ecart(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                                     const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref) {
  dim_estimation e;
  e.acier = dim_int_acier_total();
  dim_travail travail = loc_travail_acier(opt_choix_base_pref);
  dim_paire ier{0, 0};
  loc_controle_resultat_dimensionnement(tab_num_etat_lim, tab_num_etat, tab_efforts, travail.deforms_depart, ier);
  if (ier[0] != 0 || !loc_lineariser(tab_num_etat_lim, tab_num_etat, tab_efforts, travail.deforms_depart)) return e;
  // a simple variable may lose the steel of its zone, a pair only gain
  loc_bornes(std::vector<double>(static_cast<std::size_t>(sc2_dim::glob_nbre_vars), 0.0), sc2_par_sans_limite);
  if (dim_int_resoudre(travail.c, travail.ilign, travail.cas_retenus) != 0) return e;
  e.estimee = true;
  double pas = 0.0;  // steel the solution adds to the zones
  for (const double d : dim_int_pas_zones()) pas += d;
  if (!(pas < 0.0)) return e;
  // The largest fraction of the step, halved from the whole of it, that every case holds.
  const std::vector<double> remplissages = dim_int_remplissages();
  std::vector<dim_vec3> plans(travail.deforms_depart.size());
  for (double fraction = 1.0; fraction >= fraction_min; fraction *= 0.5) {
    dim_int_appliquer_pas(fraction);
    loc_controle_resultat_dimensionnement(tab_num_etat_lim, tab_num_etat, tab_efforts, plans, ier);
    dim_int_fixer_remplissages(remplissages);
    if (ier[0] == 0) {
      e.ecart = -fraction * pas;
      break;
    }
  }
  return e;
}

bool loc_affiner(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                 const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref) {
  const int nv = sc2_dim::glob_nbre_vars;
  dim_travail travail = loc_travail_acier(opt_choix_base_pref);
  std::vector<dim_vec3>& plans = travail.deforms_depart;
  dim_int_tracer_titre("  Debut LOC_Affiner ");
  dim_paire ier{0, 0};
  loc_controle_resultat_dimensionnement(tab_num_etat_lim, tab_num_etat, tab_efforts, plans, ier);
  // What a pair has gained during the polish: all it may lose.
  std::vector<double> gains(static_cast<std::size_t>(nv), 0.0);
  double rayon = 0.25 * sc2_dim::glob_sect_acier_max;
  // The programme at the planes, within the region: its code.
  std::vector<dim_vec3> plans_lineaires;  // the planes of the last linearisation
  const auto resoudre = [&]() {
    plans_lineaires = plans;
    if (!loc_lineariser(tab_num_etat_lim, tab_num_etat, tab_efforts, plans)) return splx_err_vide;
    loc_bornes(gains, rayon);
    return dim_int_resoudre(travail.c, travail.ilign, travail.cas_retenus);
  };
  // Applies the solution: its weighted steel; bord when a variable loses much of the region.
  bool bord = false;
  const auto appliquer = [&]() {
    dim_int_appliquer_pas(1.0);
    for (int i = 1; i <= nv; ++i) {
      const std::size_t k = static_cast<std::size_t>(i - 1);
      const double x = sc2_dim::glob_x[k];
      if (sc2_dim::glob_sym_vars[k] != glob_simple) gains[k] += x;
      if (x <= -0.5 * rayon) bord = true;
    }
    return loc_cout_pas(travail.c);
  };
  const auto tenu = [&]() {
    loc_controle_resultat_dimensionnement(tab_num_etat_lim, tab_num_etat, tab_efforts, plans, ier);
    return ier[0] == 0;
  };
  bool abouti = false;
  for (int nbre_iter = 1; ier[0] == 0 && nbre_iter <= sc2_par_max_iter; ++nbre_iter) {
    if (resoudre() != 0) break;
    const double gain = -loc_cout_pas(travail.c);
    dim_int_tracer("    Affinage Iteration :", nbre_iter, " Rayon :", rayon, " Acier en moins prevu :", gain);
    // Nothing worth a step: the least steel within the precision of the polish.
    abouti = !(gain > precision_relative * dim_int_acier_total());
    if (abouti) break;
    const std::vector<double> remplissages = dim_int_remplissages(), gains_avant = gains;
    const std::vector<dim_vec3> plans_avant = plans;
    bord = false;
    double cout = appliquer();
    if (tenu()) {
      dim_int_tracer("          ==> Pas accepte");
      if (bord) rayon *= 2.0;
      continue;
    }
    // A step along a curved limit leaves it by a little: the programme
    // linearised at the planes the step predicted (each within its limits)
    // brings the forces back, and the steps stand when every case holds and
    // they take steel off together.
    bool corrige = false;
    for (int correction = 1; correction <= corrections_max && !corrige; ++correction) {
      for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
        const dim_vue_vecteur& u = sc2_dim::glob_pointeurs[static_cast<std::size_t>(s - 1)].x_deforms;
        const dim_vec3 pas = sc2_dim::glob_reperes[static_cast<std::size_t>(s - 1)].pas_plan({u(1), u(2), u(3)});
        const std::size_t t = static_cast<std::size_t>(s - 1);
        for (std::size_t k = 0; k < 3; ++k) plans[t][k] = plans_lineaires[t][k] + pas[k];
      }
      if (resoudre() != 0) break;
      cout += appliquer();
      corrige = cout < 0.0 && tenu();
    }
    if (corrige) {
      dim_int_tracer("          ==> Pas corrige accepte");
      continue;
    }
    dim_int_tracer("          ==> Pas refuse");
    dim_int_fixer_remplissages(remplissages);
    gains = gains_avant;
    plans = plans_avant;
    ier = {0, 0};
    rayon *= 0.25;
    // No step of the programme holds, however short: as far as the programme can tell, the least steel.
    abouti = rayon < rayon_min;
    if (abouti) break;
  }
  dim_int_tracer_titre("  Fin   LOC_Affiner ");
  return abouti;
}
