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
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_jacobie.hpp"
#include "mechanics/solvers/splx_x2.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

// Degrees of freedom of the section stiffness.
constexpr int nb_ddl = 3;
// Largest change of strain at a critical point in one iteration: the forces
// of the steel and the stiffness the programme is linearised with hold near
// the current plane only (a bar that yields, a concrete fibre that reaches its
// plateau or leaves compression changes them), and a stiffness that is small
// in some direction would let a step carry the plane far beyond.
constexpr double pas_deformation_max = 1e-3;

double loc_norme2(const dim_vec3& v) {
  double s = 0.0;
  for (const double x : v) s += x * x;
  return s;
}

const pointeur_soll& loc_vues(int s) { return sc2_dim::glob_pointeurs[static_cast<std::size_t>(s - 1)]; }
const dim_repere& loc_repere(int s) { return sc2_dim::glob_reperes[static_cast<std::size_t>(s - 1)]; }

// Number of strain rows of case s.
int loc_nbre_lignes_limites(int s) {
  const pointeur_soll& p = loc_vues(s);
  return p.a_pts.associee() ? p.a_pts.lignes : 0;
}

// Largest strain of the plane u of the programme at the critical points of
// case s (the magnitude of its strain rows' left-hand sides); -1 when the
// case has none.
double loc_deformation_points(int s, const dim_vec3& d) {
  const pointeur_soll& p = loc_vues(s);
  double e_max = -1.0;
  for (int i = 1; i <= loc_nbre_lignes_limites(s); ++i)
    e_max = std::max(e_max, std::fabs(p.a_pts(i, 1) * d[0] + p.a_pts(i, 2) * d[1] + p.a_pts(i, 3) * d[2]));
  return e_max;
}

// The change of plane of case s in the solution, in the programme.
dim_vec3 loc_pas_plan(int s) {
  const dim_vue_vecteur& x = loc_vues(s).x_deforms;
  return {x(1), x(2), x(3)};
}

// Step factor: the whole step (steel and planes) is scaled so that, in one
// iteration, no zone loses more than a quarter of the initial-fill area and
// no critical point of a case changes its strain by more than
// pas_deformation_max.
double loc_coeff_moderateur() {
  double ds = std::numeric_limits<double>::lowest();
  for (const double d : dim_int_pas_zones()) ds = std::max(ds, -d);
  const double acier_max = sc2_dim::glob_sect_acier_max;
  double coeff = ds > 0.25 * acier_max ? acier_max / (4.0 * ds) : 1.0;
  for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
    const double variation = loc_deformation_points(s, loc_pas_plan(s));
    if (coeff * variation > pas_deformation_max) coeff = pas_deformation_max / variation;
  }
  return coeff;
}

void loc_tracer_fin() { dim_int_tracer_titre("  Fin   LOC_Optimiser_1 "); }

// The plane d (load frame) of case s stays within sc2_par_deform_max: the
// square of its largest strain at the critical points (of its terms in the
// programme for a case without strain rows) does not exceed it.
bool loc_plan_borne(int s, const dim_vec3& d) {
  const dim_vec3 u = loc_repere(s).plan(d);
  const double e = loc_deformation_points(s, u);
  return (e >= 0.0 ? e * e : loc_norme2(u)) <= sc2_par_deform_max;
}

// The change delta (programme) that led case s to its plane d (load frame)
// is small: at the critical points, within sc2_par_precis_deforms of the
// plane's largest strain, or of pas_deformation_max where the strains are
// smaller (a plane near zero is not made to settle on its rounding);
// relatively to the plane's terms in the programme for a case without strain rows.
bool loc_plan_stable(int s, const dim_vec3& d, const dim_vec3& delta) {
  const double precis = sc2_par_precis_deforms;
  const dim_vec3 u = loc_repere(s).plan(d);
  const double variation = loc_deformation_points(s, delta);
  if (variation < 0.0) return loc_norme2(delta) <= precis * precis * loc_norme2(u);
  return variation <= precis * std::max(loc_deformation_points(s, u), pas_deformation_max);
}
// First row (from 0) of case s in the programme.
std::size_t loc_premiere_ligne(int s) {
  const std::ptrdiff_t pos = loc_vues(s).b_mat_pos.debut - sc2_dim::glob_b.data();
  return static_cast<std::size_t>(pos) - static_cast<std::size_t>(loc_nbre_lignes_limites(s));
}

// Plane change of case s by its linearised equilibrium under the change of
// steel `acier`: stiffness x plane = force residual - forces of the steel.
dim_vec3 loc_plan_equilibre(int s, std::span<const double> acier) {
  const pointeur_soll& p = loc_vues(s);
  dim_vec3 residu{};
  for (int k = 1; k <= 3; ++k) {
    double r = p.b_mat_pos(k);
    for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) r -= p.a_var_pos(k, i) * acier[static_cast<std::size_t>(i - 1)];
    residu[static_cast<std::size_t>(k - 1)] = r;
  }
  // Gauss elimination with the largest pivot of each column
  std::array<std::array<double, 4>, 3> k{};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) k[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = p.a_mat_pos(i, j);
    k[static_cast<std::size_t>(i - 1)][3] = residu[static_cast<std::size_t>(i - 1)];
  }
  for (std::size_t col = 0; col < 3; ++col) {
    std::size_t pivot = col;
    for (std::size_t i = col + 1; i < 3; ++i)
      if (std::fabs(k[i][col]) > std::fabs(k[pivot][col])) pivot = i;
    std::swap(k[col], k[pivot]);
    for (std::size_t i = col + 1; i < 3; ++i) {
      const double g = k[i][col] / k[col][col];
      for (std::size_t j = col; j < 4; ++j) k[i][j] -= g * k[col][j];
    }
  }
  dim_vec3 d{};
  for (std::size_t i = 3; i-- > 0;) {
    double r = k[i][3];
    for (std::size_t j = i + 1; j < 3; ++j) r -= k[i][j] * d[j];
    d[i] = r / k[i][i];
  }
  return d;
}

// Largest excess of case s over its strain rows at the plane change d, each
// row scaled to unit norm as the simplex scales it (negative when all hold
// with a margin; lowest double without strain rows; not a number when a value is not).
double loc_ecart_limites(int s, const dim_vec3& d) {
  const pointeur_soll& p = loc_vues(s);
  double ecart = std::numeric_limits<double>::lowest();
  for (int i = 1; i <= loc_nbre_lignes_limites(s); ++i) {
    double ad = 0.0, norme = 0.0;
    for (int k = 1; k <= 3; ++k) {
      ad += p.a_pts(i, k) * d[static_cast<std::size_t>(k - 1)];
      norme += p.a_pts(i, k) * p.a_pts(i, k);
    }
    const double e = (ad - p.b_d_eps(i)) / std::sqrt(norme);
    if (std::isnan(e) || e > ecart) ecart = e;
  }
  return ecart;
}

// Drops (sets to nought) the force rows of a case that no change of the
// size of the fill can move by more than the equilibrium's tolerance
// `tolerance` (a force, in the case's frame), alone or beside the rows before
// them, where their right-hand sides follow within it: a row that cannot
// hold is kept. What a row can move is measured with its steel columns
// times the steel of the fill and its strain columns times the largest
// change of strain of one iteration: the forces of such a change. A
// stiffness nought in some direction (every bar yielding, the concrete
// cracked) leaves a row there that only the steel columns write: nought
// where every bar lies on an axis of the section, or made of the rounding
// of the places of the bars (a wall written without D and turned: a
// ten-millionth of its size), which no scaling to unit norm may turn into a
// row. So measured, in the section's frame, the test is the same at every
// size, place and angle.
void loc_lignes_liees(const pointeur_soll& p, double tolerance) {
  const int nv = sc2_dim::glob_nbre_vars;
  const std::size_t n = static_cast<std::size_t>(nv) + 3;
  const double acier = std::max(dim_int_acier_total(), dim_int_precis_acier());
  std::vector<dim_egalite> base;  // orthonormal, the right-hand sides following
  for (int k = 1; k <= 3; ++k) {
    dim_egalite r{std::vector<double>(n, 0.0), p.b_mat_pos(k)};
    for (int i = 1; i <= nv; ++i) r.a[static_cast<std::size_t>(i - 1)] = p.a_var_pos(k, i) * acier;
    for (int j = 1; j <= 3; ++j) r.a[static_cast<std::size_t>(nv + j - 1)] = p.a_mat_pos(k, j) * pas_deformation_max;
    const double reste = dim_retrancher(base, r);
    if (reste > tolerance || !(std::fabs(r.b) <= tolerance)) {
      if (!(reste > 0.0)) continue;
      for (double& v : r.a) v /= reste;
      r.b /= reste;
      base.push_back(std::move(r));
      continue;
    }
    for (int i = 1; i <= nv; ++i) p.a_var_pos(k, i) = p.a_var_neg(k, i) = 0.0;
    for (int j = 1; j <= 3; ++j) p.a_mat_pos(k, j) = p.a_mat_neg(k, j) = 0.0;
    p.b_mat_pos(k) = p.b_mat_neg(k) = 0.0;
  }
}

// The part of the programme the simplex is given: the bound rows, then the
// rows of the retained cases in their order, the strain columns of the t-th
// retained case right after those of the one before it (columns nv + 3 t to
// nv + 3 t + 2, from 0); the matrix by rows without its zeros (a value that
// is not a number is kept). Its steel columns are the changes of area in
// units of the section's area scale: the simplex scales each row to unit
// norm and measures its tolerances as distances, and with the areas in m2
// a bound row of a section a thousand times smaller would hold its steel to
// within a tenth of itself; so measured, a section of any size, its forces
// scaled alike, gives the simplex the same programme.
class loc_programme_retenu {
 public:
  std::vector<double> x;  // the solution: the steel columns, then the planes of the retained cases

  // Solves the part for these cases with the costs c of the whole programme
  // (costs of the steel columns first) and the rows preferred in ilign, into
  // x; the final base goes back to ilign: the part's rows as the simplex
  // leaves them, the three "pos" rows of every other case. The simplex's code.
  int resoudre(const std::vector<int>& cas, std::span<const double> c, std::span<int> ilign) {
    const std::size_t nv = static_cast<std::size_t>(sc2_dim::glob_nbre_vars);
    const std::size_t n = nv + 3 * cas.size();
    if (n == 0) {
      x.clear();
      return 0;
    }
    try {
      assembler(cas);
      couts_.assign(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(nv));
      couts_.resize(n, 0.0);
      x.assign(n, 0.0);
    } catch (const std::bad_alloc&) {
      return splx_err_allocation;
    } catch (const std::length_error&) {
      return splx_err_allocation;
    }
    for (std::size_t r = 0; r < lignes_.size(); ++r) flags_[r] = ilign[lignes_[r]];
    const splx_matrice_creuse vue{debuts_, colonnes_, valeurs_, n};
    double f = 0.0;
    int ier = 0;
    splx_solve(vue, b_, couts_, x, f, ier, flags_);
    for (std::size_t j = 0; j < nv; ++j) x[j] *= sc2_dim::glob_echelle_aires;
    const std::size_t m = ilign.size();
    for (std::size_t i = static_cast<std::size_t>(sc2_dim::glob_nbre_vars); i < m; ++i) ilign[i] = 0;
    for (int s = 1; s <= sc2_dim::glob_nbre_sollicitations; ++s) {
      const std::size_t pos = loc_premiere_ligne(s) + static_cast<std::size_t>(loc_nbre_lignes_limites(s));
      for (std::size_t k = 0; k < 3; ++k) ilign[pos + k] = 1;
    }
    for (const int s : cas) {
      const std::size_t premiere = loc_premiere_ligne(s);
      for (std::size_t k = 0; k < static_cast<std::size_t>(loc_nbre_lignes_limites(s)) + 6; ++k) ilign[premiere + k] = 0;
    }
    for (std::size_t r = 0; r < lignes_.size(); ++r) ilign[lignes_[r]] = flags_[r];
    return ier;
  }

 private:
  void assembler(const std::vector<int>& cas) {
    const dim_matrice_programme& a = sc2_dim::glob_a;
    const std::size_t m = static_cast<std::size_t>(a.lignes()), nv = static_cast<std::size_t>(a.nv);
    debuts_.assign(1, 0);
    colonnes_.clear();
    valeurs_.clear();
    b_.clear();
    lignes_.clear();
    const double echelle = sc2_dim::glob_echelle_aires;
    const auto ajouter_ligne = [&](std::size_t i, std::size_t colonne_cas, bool avec_cas) {
      const auto ajouter = [&](std::size_t bloc, std::size_t colonne, double facteur) {
        const double v = a.blocs[bloc * m + i];
        if (v == 0.0) return;
        colonnes_.push_back(static_cast<std::uint32_t>(colonne));
        valeurs_.push_back(v * facteur);
      };
      for (std::size_t j = 0; j < nv; ++j) ajouter(j, j, echelle);
      if (avec_cas)
        for (std::size_t t = 0; t < 3; ++t) ajouter(nv + t, colonne_cas + t, 1.0);
      // A row left without a value holds at every point where its right-hand side is not negative.
      if (colonnes_.size() == debuts_.back() && sc2_dim::glob_b[i] >= 0.0) return;
      debuts_.push_back(colonnes_.size());
      b_.push_back(sc2_dim::glob_b[i]);
      lignes_.push_back(i);
    };
    for (std::size_t i = 0; i < nv; ++i) ajouter_ligne(i, 0, false);
    for (std::size_t t = 0; t < cas.size(); ++t) {
      const std::size_t premiere = loc_premiere_ligne(cas[t]);
      const std::size_t nb = static_cast<std::size_t>(loc_nbre_lignes_limites(cas[t]));
      for (std::size_t i = premiere; i < premiere + nb + 6; ++i) ajouter_ligne(i, nv + 3 * t, true);
    }
    flags_.assign(lignes_.size(), 0);
  }

  std::vector<std::size_t> debuts_;
  std::vector<std::uint32_t> colonnes_;
  std::vector<double> valeurs_;
  std::vector<double> b_, couts_;
  std::vector<std::size_t> lignes_;  // the row of the whole programme of each row of the part
  std::vector<int> flags_;
};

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
                                         dim_paire& ier, bool raideur_au_plan) {
  dim_linearisation l;
  dim_int_preparer_cas(tab_num_etat_lim, tab_num_etat, s, ier);
  if (ier[0] != 0) return l;
  dim_int_tracer("          Sollicitation    :", s);
  dim_int_tracer("          Deform_Section   :", deform_section);
  const pointeur_soll& p = loc_vues(s);
  const dim_repere& repere = loc_repere(s);
  const dim_vec3 efforts_appliques = dim_int_efforts(tab_efforts, s);
  eff_efforts_section(deform_section, l.efforts_section, &l.mat_section);
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) {
    dim_vec3 mat_acier{};
    loc_mat_acier(i, deform_section, mat_acier);
    mat_acier = repere.efforts(mat_acier);
    for (int k = 1; k <= 3; ++k) {
      p.a_var_pos(k, i) = mat_acier[static_cast<std::size_t>(k - 1)];
      p.a_var_neg(k, i) = -mat_acier[static_cast<std::size_t>(k - 1)];
    }
  }
  const std::array<double, 9> r_mat = repere.raideur(l.mat_section);
  l.rp_min = eff_valeur_propre_minimale_rigidite(r_mat, sc2_par_precis_efforts, sc2_par_max_iter, nb_ddl);
  if (raideur_au_plan || dim_int_raideur_positive(l.rp_min))
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        p.a_mat_pos(i, j) = r_mat[static_cast<std::size_t>(3 * (i - 1) + (j - 1))];
        p.a_mat_neg(i, j) = -p.a_mat_pos(i, j);
      }
  for (std::size_t t = 0; t < 3; ++t) l.delta_efforts[t] = efforts_appliques[t] - l.efforts_section[t];
  const dim_vec3 residu = repere.efforts(l.delta_efforts);
  for (int k = 1; k <= 3; ++k) {
    p.b_mat_pos(k) = residu[static_cast<std::size_t>(k - 1)];
    p.b_mat_neg(k) = -residu[static_cast<std::size_t>(k - 1)];
  }
  // rows that the stiffness does not part are looked for only where it is not clearly positive definite
  if (!dim_int_raideur_positive(l.rp_min))
    loc_lignes_liees(p, sc2_par_precis_efforts * std::sqrt(loc_norme2(repere.efforts(efforts_appliques))));
  const double precis = sc2_par_precis_efforts;
  l.equilibre = loc_norme2(residu) <= precis * precis * loc_norme2(repere.efforts(efforts_appliques));
  return l;
}

void dim_int_marges(int s, const dim_vec3& deform_section) {
  const pointeur_soll& p = loc_vues(s);
  if (!p.a_pts.associee()) return;
  const dim_vec3 u = loc_repere(s).plan(deform_section);
  for (int i = 1; i <= p.a_pts.lignes; ++i)
    p.b_d_eps(i) = p.b_eps_lim(i) - (p.a_pts(i, 1) * u[0] + p.a_pts(i, 2) * u[1] + p.a_pts(i, 3) * u[2]);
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

int dim_int_resoudre(std::span<const double> c, std::span<int> ilign, std::vector<int>& cas_retenus) {
  const int nv = sc2_dim::glob_nbre_vars;
  const int ns = sc2_dim::glob_nbre_sollicitations;
  const std::size_t unv = static_cast<std::size_t>(nv);
  loc_programme_retenu programme;
  std::vector<dim_vec3> plans(static_cast<std::size_t>(ns));
  std::vector<char> retenu(static_cast<std::size_t>(ns) + 1, 0);
  for (const int s : cas_retenus) retenu[static_cast<std::size_t>(s)] = 1;
  int ier = 0;
  for (;;) {
    ier = programme.resoudre(cas_retenus, c, ilign);
    if (ier != 0) break;
    const std::span<const double> acier(programme.x.data(), unv);
    // the case that leaves its strain limits most at the planes of its equilibrium
    int pire = 0;
    double ecart_pire = 0.0;
    for (int s = 1; s <= ns; ++s) {
      if (retenu[static_cast<std::size_t>(s)]) continue;
      dim_vec3& d = plans[static_cast<std::size_t>(s - 1)];
      d = loc_plan_equilibre(s, acier);
      const double ecart = loc_ecart_limites(s, d);
      if (!(ecart <= splx_epsilon_a) &&
          (pire == 0 || ecart > ecart_pire || (std::isnan(ecart) && !std::isnan(ecart_pire)))) {
        pire = s;
        ecart_pire = ecart;
      }
    }
    if (pire == 0) break;
    retenu[static_cast<std::size_t>(pire)] = 1;
    cas_retenus.insert(std::upper_bound(cas_retenus.begin(), cas_retenus.end(), pire), pire);
  }
  if (ier == 0) {
    std::copy(programme.x.begin(), programme.x.begin() + static_cast<std::ptrdiff_t>(unv), sc2_dim::glob_x.begin());
    std::size_t t = 0;  // position of the next retained case
    for (int s = 1; s <= ns; ++s) {
      const dim_vue_vecteur& x_deforms = loc_vues(s).x_deforms;
      const bool dedans = retenu[static_cast<std::size_t>(s)] != 0;
      for (int k = 1; k <= 3; ++k)
        x_deforms(k) = dedans ? programme.x[unv + 3 * t + static_cast<std::size_t>(k - 1)]
                              : plans[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(k - 1)];
      if (dedans) ++t;
    }
  }
  if (ier != 0) std::fill(sc2_dim::glob_x.begin(), sc2_dim::glob_x.end(), 0.0);
  return ier;
}

dim_vec3 dim_int_avancer_plan(int s, double fraction, dim_vec3& deform_section) {
  dim_vec3 delta = loc_pas_plan(s);
  for (double& v : delta) v *= fraction;
  const dim_vec3 delta_repere = loc_repere(s).pas_plan(delta);
  for (std::size_t k = 0; k < 3; ++k) deform_section[k] += delta_repere[k];
  return delta;
}

dim_paire dim_int_code_simplex(int ier_simplex) {
  if (ier_simplex == 0) return {0, 0};
  if (ier_simplex == splx_err_dimensions) return {err_dimen, 0};
  if (ier_simplex == splx_err_allocation) return {err_alloc, 0};
  return {err_echec_optim, 0};
}

dim_paire dim_int_solution(dim_travail& travail, int nbre_iter, std::string_view raison) {
  const int ier_simplex = dim_int_resoudre(travail.c, travail.ilign, travail.cas_retenus);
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

std::vector<double> dim_int_pas_zones() {
  std::vector<double> pas(static_cast<std::size_t>(sc2_dim::glob_nbre_zones), 0.0);
  for (int i = 1; i <= sc2_dim::glob_nbre_vars; ++i) {
    const dim_paire& rangs = sc2_dim::glob_rangs_zones_vars[static_cast<std::size_t>(i - 1)];
    const int nbre = dim_int_nbre_zones_var(rangs);
    for (int t = 0; t < nbre; ++t)
      pas[static_cast<std::size_t>(rangs[static_cast<std::size_t>(t)] - 1)] +=
          sc2_dim::glob_x[static_cast<std::size_t>(i - 1)] / nbre;
  }
  return pas;
}

double dim_int_pas_acier_2() {
  double s = 0.0;
  for (const double d : dim_int_pas_zones()) s += d * d;
  return s;
}

// ---- Fills that go round

namespace {

// The method gives up when the fills of the zones come back near those of one
// of the last iterations (but the one before), within precision_cycle of the
// largest fill, though the step that led to them was larger than that and a
// hundred times larger than their distance: the programme goes round between
// solutions of one cost, and the steps do not settle.
constexpr int iterations_cycle = 60;
constexpr double precision_cycle = 1e-4;
constexpr double pas_sur_retour = 100.0;

// Largest difference between two fills of the zones (the largest double when one is not a fill yet).
double loc_ecart_remplissages(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size() || a.empty()) return std::numeric_limits<double>::max();
  double ecart = 0.0;
  for (std::size_t k = 0; k < a.size(); ++k) ecart = std::max(ecart, std::fabs(a[k] - b[k]));
  return ecart;
}

}  // namespace

dim_cycle_remplissages::dim_cycle_remplissages() : derniers_(static_cast<std::size_t>(iterations_cycle)) {}

bool dim_cycle_remplissages::tourne(int nbre_iter, std::vector<double> remplissages) {
  if (remplissages.empty()) return false;
  const std::size_t n = derniers_.size();
  const std::size_t k = static_cast<std::size_t>(nbre_iter) % n;
  const double pas = loc_ecart_remplissages(remplissages, derniers_[(k + n - 1) % n]);
  const double echelle = *std::max_element(remplissages.begin(), remplissages.end());
  bool retour = false;
  for (std::size_t p = 2; p < n && !retour; ++p) {
    const double ecart = loc_ecart_remplissages(remplissages, derniers_[(k + n - p) % n]);
    retour = ecart <= precision_cycle * echelle && pas >= pas_sur_retour * ecart && pas > precision_cycle * echelle;
  }
  derniers_[k] = std::move(remplissages);
  return retour;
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

  dim_cycle_remplissages cycle;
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
      if (!l.equilibre) fini = false;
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
    dim_int_appliquer_pas(coeff_moderateur);
    for (int i = 1; i <= nv; ++i) {
      const double ds_var = coeff_moderateur * sc2_dim::glob_x[static_cast<std::size_t>(i - 1)];
      dim_int_tracer("          Delta_valeur       :", i, ":", ds_var, " Valeur: ", dim_int_aire_zone(i),
                     "Coeff Moderateur: ", coeff_moderateur);
      sc2_dim::glob_b[static_cast<std::size_t>(i - 1)] += ds_var;
    }
    if (!(dim_int_pas_acier_2() <= dim_int_precis_acier() * dim_int_precis_acier())) fini = false;

    for (int s = 1; s <= ns; ++s) {
      dim_vec3& deform_section = deforms_depart[static_cast<std::size_t>(s - 1)];
      const dim_vec3 delta_deform = dim_int_avancer_plan(s, coeff_moderateur, deform_section);
      dim_int_marges(s, deform_section);
      if (!loc_plan_borne(s, deform_section)) {
        dim_int_tracer_echec(nbre_iter, " : deformation max depassee");
        return echec({err_echec_optim, 0});
      }
      if (!loc_plan_stable(s, deform_section, delta_deform)) fini = false;
    }

    if (fini) break;
    if (cycle.tourne(nbre_iter, dim_int_remplissages())) {
      dim_int_tracer_echec(nbre_iter, " : Cycle de remplissages");
      return echec({err_echec_optim, 0});
    }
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
