// The last stage of every sizing, from a fill that holds every case: steps
// of the programme linearised at the exact equilibria, with the steel
// itself as cost, within a region of the steel a variable may lose. A step
// ends where the linearisation says, which a curved limit leaves by a
// little: its planes are solved again at its fill, and steel is restored by
// the programme linearised there (steel added only) until every case holds.
// A step is kept when it then has less steel than before; the region grows
// after a step that kept most of what it promised, and narrows after one
// that did not or was refused. The stage ends when the programme finds less
// than a tenth of a thousandth of the steel to take off within the region.
// A stage that runs out of iterations tries its steps on, keeps none, and
// says what the first that holds would save; it gives up, having found none,
// after as many tries again, or once the region is smaller than the steel
// the programme tells apart (at the least steel when the steel is as small).
//
// The programme is written with the section's own tangent stiffness at each
// plane, however small: at the least steel of a section in tension, every
// bar yielding and the concrete cracked, the stiffness vanishes, and the
// steel alone must carry what a step takes off; a stiffness kept from
// another plane would let the planes carry it, the step would promise steel
// that no fill saves, and the region would shrink until its promise, not
// the steel left above the least, fell below the tolerance.
//
// At the least steel, the fills are levelled (dim_int_niveler): of the fills
// of that steel that carry every case at its plane, the one whose fills
// least differ, so that the fills a sizing leaves do not follow its path.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_jacobie.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"
#include "mechanics/solvers/splx_x2.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

// The stage ends when the programme finds less than this fraction of the
// steel to take off within its region: a tenth of the thousandth within
// which the steel it leaves is the least. The promise of a step is bounded
// by the region, which steps refused near the least have narrowed: with the
// thousandth itself, the stage stopped up to a few thousandths above the
// least.
constexpr double precision_relative = 1e-4;
// Steps tried, once out of iterations, at least.
constexpr int essais_min = 50;
// Steps of the programme that restore the steel of one step.
constexpr int restaurations_max = 6;
// Share of its own norm below which a row of the levelling, once the rows
// before it are taken off it, is taken for a sum of them: the equilibrium of
// least strain leaves bars at the very end of their elastic branch, a
// ten-thousandth below their yield stress, and their rows are those of the
// bars yielding within a thousandth; what this leaves of the forces, the
// restoration puts back.
constexpr double precision_rang = 1e-3;
// The levelling is done again at the planes it leaves, up to this many
// times, while it moves a fill by more than precision_nivellement.
constexpr int passes_nivellement = 3;
constexpr double precision_nivellement = 1e-5;
// The share of its steel the first levelled fill takes more, and the steel
// above the least one a levelling may leave.
constexpr double marge_nivellement = 0.5 * precision_relative;
constexpr double hausse_nivellement = 2.0 * precision_relative;
// Rounds of steps and levelling, at most: a levelled fill with less steel
// than the steps left is taken on by the steps again.
constexpr int tours_max = 3;
// A step that keeps less than this share of the steel it promised narrows the region.
constexpr double part_tenue_faible = 0.25;
// A step that keeps more than this share of it, and reached the region, widens it.
constexpr double part_tenue_forte = 0.75;
// Share of the largest strain of a case by which a restoration keeps within its limits.
constexpr double marge_restauration = 1e-4;

// Working data whose costs are the steel itself: a symmetric pair costs the
// steel it adds. With the pairs cheaper than their zones, the programme would
// lower its cost by passing steel from the zones to their pairs, which moves
// no steel at all, and could take for a gain a step that adds steel.
dim_travail loc_travail_acier(std::optional<int> opt_choix_base_pref) {
  dim_travail travail(opt_choix_base_pref);
  std::fill(travail.c.begin(), travail.c.begin() + sc2_dim::glob_nbre_vars, 1.0);
  return travail;
}

// Linearises every case at its plane (load frame), with the section's
// tangent stiffness there, and sets its margins; false
// when a case cannot be restored or prepared.
bool loc_lineariser(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                    const sc2_matrice& tab_efforts, const std::vector<dim_vec3>& plans) {
  dim_paire ier{0, 0};
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    const dim_vec3& plan = plans[static_cast<std::size_t>(s - 1)];
    dim_int_lineariser_cas(tab_num_etat_lim, tab_num_etat, tab_efforts, s, plan, ier, true);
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

// Steel (m2) the solution adds to the zones.
double loc_pas_acier() {
  double pas = 0.0;
  for (const double d : dim_int_pas_zones()) pas += d;
  return pas;
}

// Applies the whole solution to the zones and adds the change of the pairs to what they have gained.
void loc_appliquer(std::vector<double>& gains) {
  dim_int_appliquer_pas(1.0);
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    if (sc2_dim::glob_sym_vars[k] != glob_simple) gains[k] += sc2_dim::glob_x[k];
  }
}

// The planes the solution predicts: each case's plane moved by its change in the solution.
void loc_plans_prevus(std::vector<dim_vec3>& plans) {
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s)
    dim_int_avancer_plan(s, 1.0, plans[static_cast<std::size_t>(s - 1)]);
}

// The plane of every case at the current fill: its equilibrium within the law
// bounds from the plane predicted, else from the zero plane, when it has one
// (near the least steel every bar that carries a case yields, the stiffness
// all but vanishes, and a search from afar may run past the planes that
// hold); else its equilibrium beyond them, from the zero plane; else the
// plane it had (the one predicted). True when every case holds within its
// bounds.
bool loc_plans(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
               const sc2_matrice& tab_efforts, std::vector<dim_vec3>& plans) {
  bool tous = true;
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    dim_paire ier{0, 0};
    dim_int_preparer_cas(tab_num_etat_lim, tab_num_etat, s, ier);
    if (ier[0] != 0) return false;
    const dim_vec3 efforts = dim_int_efforts(tab_efforts, s);
    dim_vec3 plan = plans[static_cast<std::size_t>(s - 1)];
    eff_solliciter_section(sc2_par_avec_bornes, efforts, plan, ier);
    if (ier[0] != 0) {
      plan = {0.0, 0.0, 0.0};
      ier = {0, 0};
      eff_solliciter_section(sc2_par_avec_bornes, efforts, plan, ier);
    }
    if (ier[0] != 0) {
      tous = false;
      plan = {0.0, 0.0, 0.0};
      ier = {0, 0};
      eff_solliciter_section(sc2_par_sans_bornes, efforts, plan, ier);
      if (ier[0] != 0 && ier[0] != err_epsilon_lim) continue;
    }
    plans[static_cast<std::size_t>(s - 1)] = plan;
  }
  return tous;
}

// Narrows the margins of the strain rows of every case by marge_restauration
// of the largest strain of its plane at its critical points: the equilibrium
// search stops within its tolerance of the forces, a little off the exact
// plane, and a fill restored right to a limit would be judged by where it
// stops.
void loc_resserrer_marges() {
  for (const pointeur_soll& p : sc2_dim::glob_pointeurs) {
    if (!p.a_pts.associee()) continue;
    double e_max = 0.0;
    for (int i = 1; i <= p.a_pts.lignes; ++i) e_max = std::max(e_max, std::fabs(p.b_eps_lim(i) - p.b_d_eps(i)));
    for (int i = 1; i <= p.a_pts.lignes; ++i) p.b_d_eps(i) -= marge_restauration * e_max;
  }
}

// Brings every case back within its bounds after a step: the planes solved
// at the fill, then the steel the programme linearised there adds (none
// taken off), aiming within the narrowed margins, and again, up to
// restaurations_max times, while the fill has less steel than `plafond`.
// plans: on entry the planes the step predicts; true when every case holds,
// its equilibrium in plans.
bool loc_restaurer(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                   const sc2_matrice& tab_efforts, dim_travail& travail, std::vector<double>& gains,
                   double plafond) {
  std::vector<dim_vec3>& plans = travail.deforms_depart;
  for (int restauration = 0;; ++restauration) {
    if (loc_plans(tab_num_etat_lim, tab_num_etat, tab_efforts, plans)) return true;
    if (restauration == restaurations_max) return false;
    if (!loc_lineariser(tab_num_etat_lim, tab_num_etat, tab_efforts, plans)) return false;
    loc_resserrer_marges();
    std::fill(sc2_dim::glob_b.begin(), sc2_dim::glob_b.begin() + sc2_dim::glob_nbre_vars, 0.0);
    if (dim_int_resoudre(travail.c, travail.ilign, travail.cas_retenus) != 0) return false;
    dim_int_tracer("          Restauration :", restauration + 1, " Acier ajoute :", loc_pas_acier());
    loc_appliquer(gains);
    loc_plans_prevus(plans);
    if (!(dim_int_acier_total() < plafond)) return false;
  }
}

// A step of the solution reached the region: a variable lost half of it or more.
bool loc_au_bord(double rayon) {
  for (int i = 0; i < sc2_dim::glob_nbre_vars; ++i)
    if (sc2_dim::glob_x[static_cast<std::size_t>(i)] <= -0.5 * rayon) return true;
  return false;
}

// What a step changes, kept to be put back when it is not taken: the fills,
// what the pairs have gained and the planes of the cases.
struct loc_avant_pas {
  std::vector<double> remplissages, gains;
  std::vector<dim_vec3> plans;
  loc_avant_pas(const std::vector<double>& g, const std::vector<dim_vec3>& p)
      : remplissages(dim_int_remplissages()), gains(g), plans(p) {}
  void remettre(std::vector<double>& g, std::vector<dim_vec3>& p) const {
    dim_int_fixer_remplissages(remplissages);
    g = gains;
    p = plans;
  }
};

// What one step of the stage gave.
enum class loc_issue_pas {
  sans_solution,  // the programme has no solution
  negligeable,    // it finds less than precision_relative of the steel to take off
  refuse,         // no fill with less steel holding every case came of it
  tenu,           // a fill with less steel holds every case
};

// One step of the stage within the region from the fill as it stands, every
// case holding at its plane in travail.deforms_depart: the programme solved,
// its steel applied and restored. A step that holds leaves its fill, planes
// and gains when `garder`; any other step leaves them as they were. prevu:
// the steel the programme takes off; gain: the steel the fill that holds
// has less; au_bord: a variable of the solution lost half the region or more.
loc_issue_pas loc_pas(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                      const sc2_matrice& tab_efforts, dim_travail& travail, std::vector<double>& gains,
                      double rayon, bool garder, double& prevu, double& gain, bool& au_bord) {
  std::vector<dim_vec3>& plans = travail.deforms_depart;
  const double acier = dim_int_acier_total();
  prevu = gain = 0.0;
  au_bord = false;
  if (!loc_lineariser(tab_num_etat_lim, tab_num_etat, tab_efforts, plans)) return loc_issue_pas::sans_solution;
  loc_bornes(gains, rayon);
  if (dim_int_resoudre(travail.c, travail.ilign, travail.cas_retenus) != 0) return loc_issue_pas::sans_solution;
  prevu = -loc_pas_acier();
  dim_int_tracer("    Affinage Rayon :", rayon, " Acier en moins prevu :", prevu);
  if (!(prevu > precision_relative * acier)) return loc_issue_pas::negligeable;
  au_bord = loc_au_bord(rayon);
  const loc_avant_pas sauve(gains, plans);
  loc_appliquer(gains);
  loc_plans_prevus(plans);
  loc_issue_pas issue = loc_issue_pas::refuse;
  if (loc_restaurer(tab_num_etat_lim, tab_num_etat, tab_efforts, travail, gains, acier)) {
    gain = acier - dim_int_acier_total();
    if (gain > 0.0) issue = loc_issue_pas::tenu;
  }
  if (issue == loc_issue_pas::tenu)
    dim_int_tracer(garder ? "          ==> Pas accepte - Acier en moins :" : "          ==> Pas tenu - Acier en moins :",
                   gain);
  else
    dim_int_tracer("          ==> Pas refuse");
  if (issue == loc_issue_pas::tenu && garder) return issue;
  sauve.remettre(gains, plans);
  if (issue == loc_issue_pas::refuse) gain = 0.0;
  return issue;
}

// The forces per unit area (load frame) of the zones of variables `vars`
// of a case at its plane, those of a zone that works below the largest
// stress of the case (its mean stress, the force per unit area along the
// axis) taken at that stress, the sign kept: at the least steel the zones
// that carry a case yield, and a zone that holds little or no steel there,
// elastic at that plane, would yield as the others do were it given steel.
// Taken at its plane only, its row would tie the fills to the path that
// left it so, and no other fill of the least steel would be seen. A zone
// that carries nothing (its fibres beyond the branch of its law that works)
// is left so; whether a fill so levelled holds is then found by the exact
// equilibrium of every case.
std::vector<dim_vec3> loc_forces_plastiques(const std::vector<int>& vars, const dim_vec3& plan) {
  std::vector<dim_vec3> forces(vars.size());
  double contrainte_max = 0.0;
  for (std::size_t i = 0; i < vars.size(); ++i) {
    loc_mat_acier(vars[i], plan, forces[i]);
    contrainte_max = std::max(contrainte_max, std::fabs(forces[i][0]));
  }
  for (dim_vec3& f : forces) {
    const double contrainte = std::fabs(f[0]);
    if (!(contrainte > 0.0) || !(contrainte < contrainte_max)) continue;
    for (double& v : f) v *= contrainte_max / contrainte;
  }
  return forces;
}

// The forces (load frame) of the concrete of the prepared section at the
// plane: its outlines and grids.
dim_vec3 loc_efforts_beton(const dim_vec3& plan) {
  dim_vec3 f{0.0, 0.0, 0.0};
  for (int r = 1; r <= eff_nbre_zones(); ++r) {
    const Zone_loc_type& zone = *eff_zone_loc(r);
    if (!zone.active_non_vide || (zone.type_zone != sc2_par_contour && zone.type_zone != sc2_par_trame)) continue;
    const dim_vec3 fz = eff_mat_acier(r, plan);
    for (std::size_t k = 0; k < 3; ++k) f[k] += fz[k];
  }
  return f;
}

// Of the points w >= l where the rows hold (on w = y / sqrt(S)), those of
// the least steel sqrt(S).w, and of these the one of least w.w (the one
// point where the rows set every area); none when the rows cannot hold.
std::optional<std::vector<double>> loc_niveau(const std::vector<dim_egalite>& rangees, const std::vector<double>& racine,
                                              const std::vector<double>& minimum) {
  std::vector<dim_egalite> lignes = dim_orthonormer(rangees, precision_rang);
  const std::size_t n = racine.size();
  if (lignes.size() >= n) {
    // n orthonormal rows: the one point Q^T b, when it keeps every area at its least
    std::vector<double> w(n, 0.0);
    for (const dim_egalite& q : lignes)
      for (std::size_t i = 0; i < n; ++i) w[i] += q.b * q.a[i];
    for (std::size_t i = 0; i < n; ++i)
      if (!(w[i] >= minimum[i])) return std::nullopt;
    return w;
  }
  const std::optional<std::vector<double>> moindre_acier = dim_moindre_somme(lignes, racine, minimum);
  if (!moindre_acier) return std::nullopt;
  lignes.push_back({racine, dim_produit(racine, *moindre_acier)});
  return dim_moindre_norme(dim_orthonormer(lignes, precision_rang), minimum, *moindre_acier);
}

// The variables of one zone each (a pair only trades steel between two of
// them), on w = y / sqrt(S E): y the steel of the zone, S its planned area,
// E `echelle`; so that sum w2 is the sum of y2 / S over E.
struct loc_zones_simples {
  std::vector<int> vars;
  std::vector<int> zones;       // the zone of each variable
  std::vector<double> racine;   // sqrt(S E)
  std::vector<double> minimum;  // the least w of each
  bool valables = true;         // each variable has its own zone, of an area

  explicit loc_zones_simples(double echelle) {
    std::vector<char> zone_prise(static_cast<std::size_t>(sc2_dim::glob_nbre_zones) + 1, 0);
    for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) {
      const std::size_t v = static_cast<std::size_t>(i - 1);
      if (sc2_dim::glob_sym_vars[v] != glob_simple) continue;
      const int r = sc2_dim::glob_rangs_zones_vars[v][0];
      const double surface = r > 0 ? dim_int_surface(r) : 0.0;
      if (r <= 0 || zone_prise[static_cast<std::size_t>(r)] || !(surface > 0.0)) {
        valables = false;
        return;
      }
      zone_prise[static_cast<std::size_t>(r)] = 1;
      vars.push_back(i);
      zones.push_back(r);
      racine.push_back(std::sqrt(surface * echelle));
      minimum.push_back(sc2_dim::glob_sect_min_vars[v] / racine.back());
    }
  }
  // The point w of the fill as it stands.
  std::vector<double> point() const {
    std::vector<double> w(vars.size());
    for (std::size_t i = 0; i < w.size(); ++i)
      w[i] = dim_int_surface(zones[i]) * gbd_zone_c_remplissage(dim_int_zone(zones[i])) / racine[i];
    return w;
  }
};

}  // namespace

bool dim_int_niveler(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                     const sc2_matrice& tab_efforts, dim_travail& travail, std::vector<double>& gains, double plafond,
                     double marge) {
  std::vector<dim_vec3>& plans = travail.deforms_depart;
  const loc_zones_simples simples(1.0);
  if (!simples.valables) return false;
  const std::vector<int>& vars = simples.vars;
  const std::vector<int>& zones = simples.zones;
  const std::vector<double>& racine = simples.racine;
  const std::vector<double>& minimum = simples.minimum;
  const std::size_t n = vars.size();
  std::vector<double> aire = simples.point();
  for (std::size_t i = 0; i < n; ++i) aire[i] *= racine[i];
  // The rows, on w = y / sqrt(S): the three forces of each case; their
  // right-hand sides, the forces the zones carry at the plane as filled,
  // and those with the concrete's added (the steel carrying the case alone).
  std::vector<dim_egalite> lignes;
  std::vector<double> seul;
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    dim_paire ier{0, 0};
    dim_int_preparer_cas(tab_num_etat_lim, tab_num_etat, s, ier);
    if (ier[0] != 0) return false;
    // the forces in the case's frame, the section's own
    const dim_repere& repere = sc2_dim::glob_reperes[static_cast<std::size_t>(s - 1)];
    const dim_vec3& plan = plans[static_cast<std::size_t>(s - 1)];
    std::vector<dim_vec3> forces(n);
    std::vector<dim_vec3> plastiques = loc_forces_plastiques(vars, plan);
    for (std::size_t i = 0; i < n; ++i) {
      loc_mat_acier(vars[i], plan, forces[i]);
      forces[i] = repere.efforts(forces[i]);
      plastiques[i] = repere.efforts(plastiques[i]);
    }
    const dim_vec3 beton = repere.efforts(loc_efforts_beton(plan));
    std::array<dim_egalite, 3> cas;
    double norme_max = 0.0;
    for (std::size_t k = 0; k < 3; ++k) {
      dim_egalite& l = cas[k];
      l.a.assign(n, 0.0);
      for (std::size_t i = 0; i < n; ++i) {
        l.a[i] = plastiques[i][k] * racine[i];
        l.b += forces[i][k] * aire[i];
      }
      norme_max = std::max(norme_max, std::sqrt(dim_produit(l.a, l.a)));
    }
    // a row nought beside the case's largest (a moment about the line the
    // zones lie on, made of the rounding of their places) sets nothing
    for (std::size_t k = 0; k < 3; ++k)
      if (std::sqrt(dim_produit(cas[k].a, cas[k].a)) > precision_rang * norme_max) {
        seul.push_back(cas[k].b + beton[k]);
        lignes.push_back(std::move(cas[k]));
      }
  }
  const std::optional<std::vector<double>> porte = loc_niveau(lignes, racine, minimum);
  if (!porte) return false;
  // The steel alone carrying every case, where it can with less steel: the
  // concrete's force only adds to what the steel carries (a tension, or the
  // sliver of concrete a plane leaves compressed at a corner).
  for (std::size_t k = 0; k < lignes.size(); ++k) lignes[k].b = seul[k];
  std::optional<std::vector<double>> sans_beton = loc_niveau(lignes, racine, minimum);
  // every row of the bars alone must hold there: the forces of every case, not the rows kept of them
  for (const dim_egalite& l : lignes)
    if (sans_beton && !(std::fabs(dim_produit(l.a, *sans_beton) - l.b) <=
                        precision_rang * std::sqrt(dim_produit(l.a, l.a) * dim_produit(*sans_beton, *sans_beton))))
      sans_beton.reset();
  const double acier_porte = dim_produit(*porte, racine);
  const bool essayer_seul =
      sans_beton && dim_produit(*sans_beton, racine) < (1.0 - precision_relative) * acier_porte;
  // The levelled fills; none that moves by more than precision_nivellement: nothing to level.
  const loc_avant_pas sauve(gains, plans);
  const auto essayer = [&](const std::vector<double>& w, double plafond_essai) {
    std::vector<double> niveaux(n);
    double ecart = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      niveaux[i] = w[i] * racine[i] / dim_int_surface(zones[i]);
      ecart = std::max(ecart, std::fabs(niveaux[i] - sauve.remplissages[static_cast<std::size_t>(zones[i] - 1)]));
    }
    if (!(ecart > precision_nivellement)) return false;
    // Every area larger by `marge`: the forces of the steel a little larger
    // than the cases need at their planes, so that no case is left right at
    // the least steel, where the bars that carry it yield together and no
    // search finds the plane.
    for (std::size_t i = 0; i < n; ++i)
      gbd_zone_fixer_c_remplissage(dim_int_zone(zones[i]), (1.0 + marge) * niveaux[i]);
    if (dim_int_acier_total() < plafond_essai &&
        loc_restaurer(tab_num_etat_lim, tab_num_etat, tab_efforts, travail, gains, plafond_essai)) {
      dim_int_tracer("    Nivellement - Acier :", dim_int_acier_total(), " Ecart des remplissages :", ecart);
      return true;
    }
    dim_int_tracer("    Nivellement refuse");
    sauve.remettre(gains, plans);
    return false;
  };
  // the steel alone is taken only where it holds every case with less steel than the fill as it stands
  if (essayer_seul && essayer(*sans_beton, std::min(plafond, dim_int_acier_total()))) return true;
  return acier_porte > 0.0 && essayer(*porte, plafond);
}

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

namespace {

// The linear model of every case at its plane, on the point w of the zones
// (loc_zones_simples), the other variables held: the forces of each case
// B y + K u = r (programme frame, u the change of its plane), its strain
// rows g.u <= margin. Where the stiffness is clearly positive along one of
// its directions, the plane's change along it follows the fill; along the
// others the plane stays and the forces there are rows the fill must hold.
struct loc_modele_ecart {
  // Per case, the forces its plane cannot take up, its strain rows and the
  // rows that keep its bars on their branches (loc_lignes_branches).
  std::vector<std::vector<dim_egalite>> egalites, inegalites, branches;
  // Per case: it binds at the point the model is written at (a force row
  // its plane cannot take up, or a row within marge_active of its bound).
  std::vector<char> lie;
  // Per case, the change of its plane at a point w: u0 + sum w_i u_w[i].
  std::vector<dim_vec3> u0;
  std::vector<std::vector<dim_vec3>> u_w;

  dim_vec3 pas_plan(std::size_t s, const std::vector<double>& w) const {
    dim_vec3 u = u0[s];
    for (std::size_t i = 0; i < w.size(); ++i)
      for (std::size_t k = 0; k < 3; ++k) u[k] += w[i] * u_w[s][i][k];
    return u;
  }
};

// Share of the largest force row of a case below which a row the plane
// cannot take up is nought (the moment about the line the zones lie on).
constexpr double precision_ligne_ecart = 1e-6;
// The strain within which a row of a case is at its bound: the case binds.
constexpr double marge_active = 1e-6;

// A strain row of the model: g.u <= b, u the change of a case's plane
// (programme frame).
struct loc_ligne_plan {
  dim_vec3 g;
  double b;
};

// The strain from a branch of a law within which a bar is taken on the
// next branch when that one is softer: a bar a hair from its yield strain,
// as the least steel leaves it (its fills a little above the least, so
// that the equilibrium has a plane), yields at the least steel, and on its
// elastic branch its rows would hold the fills where they stand.
constexpr double marge_branche = 1e-5;

// The rows that keep each bar of steel of the prepared section on the
// branch of its law it works on at the plane d (load frame): the model's
// forces are those of that branch, and a bar that leaves it (yields, or
// stops yielding) carries another force. Bars whose strain follows the
// section's plane only (a tendon's does not). A bar within marge_branche
// of a softer branch is taken on it: its rows are that branch's, and the
// stiffness it adds that it would not have there goes to `raideur`
// (programme frame, by rows), to be taken off the section's, and the force
// it would carry there beyond its own, per unit of its zone's fill, to
// `forces[r]` (programme frame; r the zone's rank).
std::vector<loc_ligne_plan> loc_lignes_branches(const dim_repere& repere, const dim_vec3& d,
                                                std::array<double, 9>& raideur, std::vector<dim_vec3>& forces) {
  std::vector<loc_ligne_plan> lignes;
  raideur.fill(0.0);
  forces.assign(static_cast<std::size_t>(eff_nbre_zones()) + 1, dim_vec3{});
  const std::array<double, 2> o = eff_point_table();
  const double e0 = d[0] + d[1] * o[1] - d[2] * o[0];
  for (int r = 1; r <= eff_nbre_zones(); ++r) {
    const Zone_loc_type& zone = *eff_zone_loc(r);
    const std::vector<double>& bornes = zone.loi.epsilons;
    if (!zone.active_non_vide || zone.type_zone != sc2_par_semis || !(zone.c_remplissage > 0.0) ||
        zone.type_deform != sc2_par_def_initiale || zone.rho != 1.0 || zone.epsilon_a != 0.0 || bornes.empty())
      continue;
    for (int k = 0; k < zone.yz_points.colonnes(); ++k) {
      const double y = zone.yz_points(0, k), z = zone.yz_points(1, k);
      const double e = e0 + zone.deform_zone[0] + (d[1] + zone.deform_zone[1]) * z - (d[2] + zone.deform_zone[2]) * y;
      const dim_vec3 g = repere.efforts({1.0, o[1] + z, -(o[0] + y)});
      // the interval of e (the first one's polynomial holds below its start too)
      const std::size_t b = static_cast<std::size_t>(rdm_intervalle(e, bornes) - 1);
      const auto pente = [&zone](std::size_t i, double x) {
        return rdm_pente_polynome(zone.loi.coeffs, static_cast<int>(i), x);
      };
      const auto contrainte = [&zone](std::size_t i, double x) {
        return rdm_valeur_polynome(zone.loi.coeffs, static_cast<int>(i), x);
      };
      std::size_t k_branche = b;
      const double tangente = pente(b, e);
      if (k_branche + 1 < bornes.size() && bornes[k_branche + 1] - e <= marge_branche &&
          pente(k_branche + 1, bornes[k_branche + 1]) < tangente)
        ++k_branche;
      else if (k_branche >= 1 && e - bornes[k_branche] <= marge_branche &&
               pente(k_branche - 1, bornes[k_branche]) < tangente)
        --k_branche;
      const double ecart = (tangente - pente(k_branche, e)) * zone.p_matiere * zone.c_remplissage;
      const double force = (contrainte(k_branche, e) - contrainte(b, e)) * zone.p_matiere;
      for (std::size_t a = 0; a < 3; ++a) {
        forces[static_cast<std::size_t>(r)][a] += force * g[a];
        for (std::size_t c = 0; c < 3; ++c) raideur[a * 3 + c] += ecart * g[a] * g[c];
      }
      if (k_branche >= 1) lignes.push_back({{-g[0], -g[1], -g[2]}, std::max(e - bornes[k_branche], 0.0)});
      if (k_branche + 1 < bornes.size()) lignes.push_back({g, std::max(bornes[k_branche + 1] - e, 0.0)});
    }
  }
  return lignes;
}

// The model around the point w0, each case linearised at its plane as
// loc_lineariser does; a case written as one before it (the same forces,
// state and frame) takes that one's change of plane and adds no row. False
// when a case cannot be prepared or a stiffness analysed.
bool loc_modele(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                const sc2_matrice& tab_efforts, const std::vector<dim_vec3>& plans, const loc_zones_simples& z,
                const std::vector<double>& w0, loc_modele_ecart& m) {
  const std::size_t n = z.vars.size(), ns = static_cast<std::size_t>(sc2_dim::glob_nbre_sollicitations);
  m.u0.assign(ns, dim_vec3{});
  m.u_w.assign(ns, std::vector<dim_vec3>(n, dim_vec3{}));
  m.egalites.assign(ns, {});
  m.inegalites.assign(ns, {});
  m.branches.assign(ns, {});
  m.lie.assign(ns, 0);
  std::map<std::array<double, 10>, std::size_t> ecrits;  // the first case written so
  for (std::size_t s = 0; s < ns; ++s) {
    const dim_vec3 f = dim_int_efforts(tab_efforts, static_cast<int>(s) + 1);
    const dim_repere& rep = sc2_dim::glob_reperes[s];
    const auto [premier, nouveau] = ecrits.try_emplace(
        {static_cast<double>(tab_num_etat_lim[s]), static_cast<double>(tab_num_etat[s]), f[0], f[1], f[2], rep.y,
         rep.z, rep.l, rep.c, rep.s},
        s);
    if (!nouveau) {
      m.u0[s] = m.u0[premier->second];
      m.u_w[s] = m.u_w[premier->second];
      continue;
    }
    const pointeur_soll& p = sc2_dim::glob_pointeurs[s];
    dim_paire ier{0, 0};
    dim_int_lineariser_cas(tab_num_etat_lim, tab_num_etat, tab_efforts, static_cast<int>(s) + 1, plans[s], ier, true);
    if (ier[0] != 0) return false;
    dim_int_marges(static_cast<int>(s) + 1, plans[s]);
    std::array<double, 9> souplesse{};
    std::vector<dim_vec3> forces_branches;
    std::vector<loc_ligne_plan> lignes =
        loc_lignes_branches(sc2_dim::glob_reperes[s], plans[s], souplesse, forces_branches);
    const std::size_t nb_branches = lignes.size();
    if (p.a_pts.associee())
      for (int j = 1; j <= p.a_pts.lignes; ++j)
        lignes.push_back({{p.a_pts(j, 1), p.a_pts(j, 2), p.a_pts(j, 3)}, p.b_d_eps(j)});
    // B per unit of w, the residual, the stiffness and its directions
    std::array<std::vector<double>, 3> bw;
    dim_vec3 r{};
    std::vector<double> k(9), v(9);
    double norme_max = 0.0;
    for (std::size_t a = 0; a < 3; ++a) {
      bw[a].resize(n);
      r[a] = p.b_mat_pos(static_cast<int>(a) + 1);
      for (std::size_t i = 0; i < n; ++i) {
        // the forces of the branches the bars are taken on
        const int zone = z.zones[i];
        const double f = forces_branches[static_cast<std::size_t>(zone)][a];
        bw[a][i] = (p.a_var_pos(static_cast<int>(a) + 1, z.vars[i]) + f / dim_int_surface(zone)) * z.racine[i];
        r[a] -= f * gbd_zone_c_remplissage(dim_int_zone(zone));
      }
      norme_max = std::max(norme_max, std::sqrt(dim_produit(bw[a], bw[a])));
      for (std::size_t b = 0; b < 3; ++b)
        k[b * 3 + a] = p.a_mat_pos(static_cast<int>(a) + 1, static_cast<int>(b) + 1) - souplesse[a * 3 + b];
    }
    int stat = 0;
    uti_analyse_spectrale_matrice_symetrique_jacobie(k, v, 3, 1e-14, 100, stat);
    if (stat != 0) return false;
    // the plane's change: u = Kp (r - B (w - w0)), Kp the inverse of the
    // stiffness along its positive directions; along the others (P the
    // projection on them) P B (w - w0) = P r, its rows nought beside the
    // largest force row, or sums of the others, left out
    std::array<double, 9> kp{}, pr{};
    for (std::size_t d = 0; d < 3; ++d) {
      const double lambda = k[d * 3 + d];
      const double* q = &v[d * 3];
      for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = 0; b < 3; ++b)
          (dim_int_raideur_positive(lambda) ? kp[a * 3 + b] : pr[a * 3 + b]) +=
              q[a] * q[b] / (dim_int_raideur_positive(lambda) ? lambda : 1.0);
    }
    std::vector<dim_egalite> forces;
    for (std::size_t a = 0; a < 3; ++a) {
      dim_egalite e{std::vector<double>(n, 0.0), 0.0};
      for (std::size_t b = 0; b < 3; ++b) {
        for (std::size_t i = 0; i < n; ++i) e.a[i] += pr[a * 3 + b] * bw[b][i];
        e.b += pr[a * 3 + b] * r[b];
      }
      if (!(std::sqrt(dim_produit(e.a, e.a)) > precision_ligne_ecart * norme_max)) continue;
      e.b += dim_produit(e.a, w0);
      forces.push_back(std::move(e));
    }
    m.egalites[s] = dim_orthonormer(forces, precision_ligne_ecart);
    for (std::size_t a = 0; a < 3; ++a) {
      double c = 0.0;
      for (std::size_t b = 0; b < 3; ++b) {
        c += kp[a * 3 + b] * (r[b] + dim_produit(bw[b], w0));
        for (std::size_t i = 0; i < n; ++i) m.u_w[s][i][a] -= kp[a * 3 + b] * bw[b][i];
      }
      m.u0[s][a] = c;
    }
    for (std::size_t j = 0; j < lignes.size(); ++j) {
      // g.(u0 + U w) <= b
      const loc_ligne_plan& l = lignes[j];
      dim_egalite e{std::vector<double>(n, 0.0), l.b};
      for (std::size_t a = 0; a < 3; ++a) {
        e.b -= l.g[a] * m.u0[s][a];
        for (std::size_t i = 0; i < n; ++i) e.a[i] += l.g[a] * m.u_w[s][i][a];
      }
      if (!(dim_produit(e.a, e.a) > 0.0)) continue;
      if (e.b - dim_produit(e.a, w0) <= marge_active) m.lie[s] = 1;
      (j < nb_branches ? m.branches : m.inegalites)[s].push_back(std::move(e));
    }
    if (!m.egalites[s].empty()) m.lie[s] = 1;
  }
  return true;
}

// The rounds of the last step, and the halvings of the way each tries.
constexpr int tours_ecart = 10;
constexpr int demis_ecart = 2;
// Share of the largest fill below which the model's point is where the fill is.
constexpr double precision_ecart = 1e-5;
// Share of the least steel taken above which a fill tried is not taken.
constexpr double precision_acier_ecart = 1e-6;
// Share of the steel a fill tried must take off to have less.
constexpr double gain_acier_ecart = 1e-7;
// Share of the sum of y2 / S a round must take off for another to be tried.
constexpr double precision_somme_ecart = 1e-6;

// The point the model aims at: its least steel (dim_moindre_somme; w0
// where the simplex finds none) and, of its points with no more steel than
// that, the one of least sum of w2 (dim_moindre_norme_bornee, from w0 where
// it has no more, else from that least). Its rows are those of the cases
// the point would leave their rows without: from those that bind at w0,
// the case that the point leaves most is taken in and the point sought
// again, until it leaves none by more than the simplex tells apart; so
// that cases that govern nothing (a lesser force of the same kind) leave
// the point as it is without them.
std::optional<std::vector<double>> loc_cible(const loc_modele_ecart& m, const loc_zones_simples& z,
                                             const std::vector<double>& w0) {
  const std::size_t n = z.vars.size(), ns = m.u0.size();
  std::vector<char> pris = m.lie;
  for (std::size_t tour = 0; tour <= ns; ++tour) {
    std::vector<dim_egalite> egalites, inegalites;
    for (std::size_t s = 0; s < ns; ++s) {
      if (!pris[s]) continue;
      egalites.insert(egalites.end(), m.egalites[s].begin(), m.egalites[s].end());
      inegalites.insert(inegalites.end(), m.inegalites[s].begin(), m.inegalites[s].end());
      inegalites.insert(inegalites.end(), m.branches[s].begin(), m.branches[s].end());
    }
    const std::optional<std::vector<double>> moindre = dim_moindre_somme(egalites, z.racine, z.minimum, inegalites);
    // of the fills with the least steel the model sees, from w0 where it has no more, else from that least
    const double acier_modele = dim_produit(z.racine, moindre ? *moindre : w0);
    const std::vector<double> depart = dim_produit(z.racine, w0) <= acier_modele || !moindre ? w0 : *moindre;
    inegalites.push_back({z.racine, acier_modele});
    for (std::size_t i = 0; i < n; ++i) {
      dim_egalite borne{std::vector<double>(n, 0.0), -z.minimum[i]};
      borne.a[i] = -1.0;
      inegalites.push_back(std::move(borne));
    }
    std::optional<std::vector<double>> cible = dim_moindre_norme_bornee(egalites, inegalites, depart);
    if (!cible) return cible;
    // the case the point leaves most (a distance, in units of the largest of its values)
    double echelle = 0.0;
    for (const double v : *cible) echelle = std::max(echelle, std::fabs(v));
    std::size_t pire = ns;
    double ecart_pire = splx_epsilon_a * echelle;
    for (std::size_t s = 0; s < ns; ++s) {
      if (pris[s]) continue;
      const auto ecart = [&](const dim_egalite& l, bool egalite) {
        const double e = (dim_produit(l.a, *cible) - l.b) / std::sqrt(dim_produit(l.a, l.a));
        return egalite ? std::fabs(e) : e;
      };
      double e = 0.0;
      for (const dim_egalite& l : m.egalites[s]) e = std::max(e, ecart(l, true));
      for (const dim_egalite& l : m.inegalites[s]) e = std::max(e, ecart(l, false));
      if (e > ecart_pire) {
        ecart_pire = e;
        pire = s;
      }
    }
    if (pire == ns) return cible;
    pris[pire] = 1;
  }
  return std::nullopt;
}

// The last step of the stage, at the least steel: of the fills that carry
// every case with that steel, the one of least sum of y2 / S (the fills
// that least differ). Each round linearises every case at its exact
// equilibrium (loc_modele) and aims at the model's point (loc_cible); the
// fill so found is tried, then a half of the way, a quarter...: its cases
// solved and restored as after a step, it is taken when every case holds,
// its steel is within precision_acier_ecart of the least taken so far, and
// it has less steel or a smaller sum. The rounds end when the model moves
// no fill by more than precision_ecart of the largest, when no try is
// taken, or when the one taken takes off neither steel nor a share
// precision_somme_ecart of the sum.

void loc_moindre_ecart(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                       const sc2_matrice& tab_efforts, dim_travail& travail, std::vector<double>& gains) {
  std::vector<dim_vec3>& plans = travail.deforms_depart;
  const loc_zones_simples z(sc2_dim::glob_echelle_aires);
  if (!z.valables || z.vars.empty()) return;
  const std::size_t n = z.vars.size();
  double acier_min = dim_int_acier_total();  // the least steel taken
  for (int tour = 1; tour <= tours_ecart; ++tour) {
    const double acier = dim_int_acier_total();
    const std::vector<double> w0 = z.point();
    const double norme = dim_produit(w0, w0);
    loc_modele_ecart m;
    if (!loc_modele(tab_num_etat_lim, tab_num_etat, tab_efforts, plans, z, w0, m)) return;
    const std::optional<std::vector<double>> cible = loc_cible(m, z, w0);
    if (!cible) {
      dim_int_tracer("    Moindre ecart Tour :", tour, " sans solution");
      return;
    }
    double echelle = 0.0, pas = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      echelle = std::max(echelle, std::fabs(w0[i]));
      pas = std::max(pas, std::fabs((*cible)[i] - w0[i]));
    }
    dim_int_tracer("    Moindre ecart Tour :", tour, " Acier prevu :", dim_produit(z.racine, *cible),
                   " Somme prevue :", dim_produit(*cible, *cible), " Pas :", pas);
    if (!(pas > precision_ecart * echelle)) return;
    bool pris = false, fin = false;
    for (int demi = 0; demi <= demis_ecart && !pris; ++demi) {
      const double alpha = std::ldexp(1.0, -demi);
      const loc_avant_pas sauve(gains, plans);
      std::vector<double> w(n);
      for (std::size_t i = 0; i < n; ++i) {
        w[i] = w0[i] + alpha * ((*cible)[i] - w0[i]);
        gbd_zone_fixer_c_remplissage(dim_int_zone(z.zones[i]),
                                     std::max(w[i] * z.racine[i] / dim_int_surface(z.zones[i]), 0.0));
      }
      for (std::size_t s = 0; s < plans.size(); ++s) {
        const dim_vec3 d = sc2_dim::glob_reperes[s].pas_plan(m.pas_plan(s, w));
        for (std::size_t k = 0; k < 3; ++k) plans[s][k] += d[k];
      }
      const double plafond = acier_min * (1.0 + precision_acier_ecart);
      if (loc_restaurer(tab_num_etat_lim, tab_num_etat, tab_efforts, travail, gains, plafond)) {
        const double acier_essai = dim_int_acier_total();
        const std::vector<double> we = z.point();
        const double norme_essai = dim_produit(we, we);
        pris = acier_essai <= plafond &&
               (acier_essai < acier * (1.0 - gain_acier_ecart) || norme_essai < norme);
        fin = pris && !(acier_essai < acier * (1.0 - gain_acier_ecart)) &&
              !(norme_essai < norme * (1.0 - precision_somme_ecart));
        dim_int_tracer(pris ? "          ==> Ecart accepte - Acier :" : "          ==> Ecart refuse - Acier :",
                       acier_essai, " Somme :", norme_essai);
      }
      if (pris)
        acier_min = std::min(acier_min, dim_int_acier_total());
      else
        sauve.remettre(gains, plans);
    }
    if (!pris || fin) return;
  }
}

// The steps of the stage from the fill as it stands, every case holding at
// its plane in travail.deforms_depart, iteration nbre_iter on (counted over
// the whole stage): a.abouti, a.ecart and a.epuise say how they ended.
void loc_etapes(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                const sc2_matrice& tab_efforts, dim_travail& travail, std::vector<double>& gains, int iterations,
                int& nbre_iter, dim_affinage& a) {
  a.abouti = a.epuise = false;
  a.ecart = 0.0;
  double rayon = std::max(0.25 * sc2_dim::glob_sect_acier_max, 0.25 * dim_int_acier_total());
  // The steel the programme tells apart: its tolerance on a steel column,
  // measured in units of the area scale.
  const double resolution = splx_epsilon_a * sc2_dim::glob_echelle_aires;
  for (;; ++nbre_iter) {
    // The budget of the stage: once out of iterations, as many steps tried
    // again (essais_min at least).
    if (nbre_iter > iterations + std::max(iterations, essais_min)) {
      a.epuise = true;
      dim_int_tracer("    Affinage arrete - Iteration :", nbre_iter);
      return;
    }
    // A region the programme cannot tell from nothing: the least steel when
    // the steel itself is as small, else the stage has spent its budget.
    if (!(rayon > resolution)) {
      a.abouti = !(dim_int_acier_total() > resolution);
      a.epuise = !a.abouti;
      dim_int_tracer("    Affinage arrete - Rayon :", rayon);
      return;
    }
    // Out of iterations, the steps are tried on and none is kept: the first that holds says the excess.
    const bool garder = nbre_iter <= iterations;
    double prevu = 0.0, gain = 0.0;
    bool au_bord = false;
    dim_int_tracer("    Affinage Iteration :", nbre_iter);
    const loc_issue_pas issue =
        loc_pas(tab_num_etat_lim, tab_num_etat, tab_efforts, travail, gains, rayon, garder, prevu, gain, au_bord);
    if (issue == loc_issue_pas::sans_solution) return;
    // No step saves a tenth of a thousandth of the steel: as far as the programme can tell, the least steel.
    a.abouti = issue == loc_issue_pas::negligeable;
    if (a.abouti) return;
    if (issue == loc_issue_pas::tenu && !garder) {
      a.ecart = gain;
      return;
    }
    if (issue == loc_issue_pas::refuse)
      rayon *= 0.25;
    else if (gain < part_tenue_faible * prevu)
      rayon *= 0.5;
    else if (gain >= part_tenue_forte * prevu && au_bord)
      rayon *= 2.0;
  }
}

}  // namespace

dim_affinage loc_affiner(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                         const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, int iterations) {
  dim_affinage a;
  dim_travail travail = loc_travail_acier(opt_choix_base_pref);
  dim_int_tracer_titre("  Debut LOC_Affiner ");
  dim_paire ier{0, 0};
  loc_controle_resultat_dimensionnement(tab_num_etat_lim, tab_num_etat, tab_efforts, travail.deforms_depart, ier);
  a.tenu = ier[0] == 0;
  // What a pair has gained during the stage: all it may lose.
  std::vector<double> gains(static_cast<std::size_t>(sc2_dim::glob_nbre_vars), 0.0);
  int nbre_iter = 1;
  for (int tour = 1; a.tenu; ++tour) {
    loc_etapes(tab_num_etat_lim, tab_num_etat, tab_efforts, travail, gains, iterations, nbre_iter, a);
    // The last step, wherever the steps ended with every case holding: the
    // fills levelled (which may find less steel: the steel alone carrying
    // every case where the concrete only adds to what it carries).
    const double avant = dim_int_acier_total();
    const double plafond = avant * (1.0 + hausse_nivellement);
    // A stage out of its iterations keeps nothing more.
    if (!a.abouti && nbre_iter > iterations) break;
    for (int passe = 1; passe <= passes_nivellement; ++passe)
      if (!dim_int_niveler(tab_num_etat_lim, tab_num_etat, tab_efforts, travail, gains, plafond,
                           passe == 1 ? marge_nivellement : 0.0))
        break;
    // A levelled fill with less steel: the steps again from it, to say whether it is the least.
    if (tour == tours_max || !(dim_int_acier_total() < (1.0 - precision_relative) * avant)) break;
    ++nbre_iter;
  }
  if (a.tenu && a.abouti) loc_moindre_ecart(tab_num_etat_lim, tab_num_etat, tab_efforts, travail, gains);
  dim_int_tracer_titre("  Fin   LOC_Affiner ");
  return a;
}
