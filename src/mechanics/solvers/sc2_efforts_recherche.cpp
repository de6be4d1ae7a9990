// The Newton search of the plane that balances a force triple, shared by the
// plain and the creep-aware equilibrium (eff_int_chercher_equilibre, its
// reasoning in sc2_efforts_interne.hpp): directions from the tangent
// stiffness, regularised where it is not clearly positive definite, lengths
// from the work of the residual along them. Calls the eigenvalue analysis.
#include <cmath>
#include <limits>

#include "mechanics/solvers/sc2_efforts_interne.hpp"
#include "mechanics/solvers/sc2_jacobie.hpp"

namespace {

using vec3 = eff_vec3;
using mat6 = eff_mat6;

// Share of the work w(0) within which the work at the end of a step lets the
// step be taken as it is: |w(t)| <= loc_part_travail w(0) (for a Newton step
// only its overshoot is bounded so: a step that the section does not yet
// resist wholly leads to a plane where the stiffness is taken again).
constexpr double loc_part_travail = 0.5;
// Most evaluations of the forces in the search of one step's length.
constexpr int loc_max_evaluations_pas = 60;
// Regularisation of a stiffness that is not clearly positive definite, as a
// part of the largest stiffness met in the search: at first, and its bounds
// as it follows the lengths taken.
constexpr double loc_regularisation_initiale = 1e-3;
constexpr double loc_regularisation_min = 1e-12;
constexpr double loc_regularisation_max = 1.0;
// Strain at which the secant stiffness of a section that showed none carries the target.
constexpr double loc_deformation_secante = 1e-3;

// Adjugate of a packed tangent stiffness, by rows; returns its determinant.
double loc_adjointe(const mat6& k, std::array<double, 9>& adjointe) {
  const double a1 = k[0], a2 = k[1], a3 = k[3], b2 = k[2], b3 = k[4], c3 = k[5];
  adjointe = {b2 * c3 - b3 * b3, a3 * b3 - a2 * c3, a2 * b3 - a3 * b2,   // row 1
              a3 * b3 - a2 * c3, a1 * c3 - a3 * a3, a2 * a3 - b3 * a1,   // row 2
              a2 * b3 - a3 * b2, a2 * a3 - b3 * a1, a1 * b2 - a2 * a2};  // row 3
  return a1 * adjointe[0] + a2 * adjointe[3] + a3 * adjointe[6];
}

// Newton step K^-1 r: the adjugate times the residual, divided by the determinant.
vec3 loc_pas_newton(const std::array<double, 9>& adjointe, double det, const vec3& r) {
  vec3 delta{};
  for (std::size_t i = 0; i < 3; ++i)
    delta[i] = (adjointe[3 * i] * r[0] + adjointe[3 * i + 1] * r[1] + adjointe[3 * i + 2] * r[2]) / det;
  return delta;
}

// The stiffness on the section's own scale (MN): the curvatures measured by
// the strains they give at the length l, the moments by the forces they make
// at that arm. By rows.
std::array<double, 9> loc_raideur_reduite(const mat6& k, double l) {
  const mat6 ks{k[0], k[1] / l, k[2] / (l * l), k[3] / l, k[4] / (l * l), k[5] / (l * l)};
  return eff_raideur_pleine(ks);
}

// A stiffness on the section's own scale analysed: its eigenvalues and unit
// eigenvectors (columns, in the same order).
struct loc_spectre {
  bool valide = false;  // false when the analysis fails or meets a value that is not a number
  std::array<double, 3> valeurs{};
  std::array<double, 9> vecteurs{};

  explicit loc_spectre(const std::array<double, 9>& ks) {
    std::array<double, 9> a = ks;
    int stat = 1;
    uti_analyse_spectrale_matrice_symetrique_jacobie(a, vecteurs, 3, sc2_par_precis_efforts, sc2_par_max_iter,
                                                     stat);
    if (stat != 0) return;
    for (std::size_t i = 0; i < 3; ++i) valeurs[i] = a[4 * i];
    valide = std::isfinite(valeurs[0]) && std::isfinite(valeurs[1]) && std::isfinite(valeurs[2]);
  }
  double plus_grande() const { return std::max({valeurs[0], valeurs[1], valeurs[2]}); }
  // The step on the section's own scale for the residual r on that scale:
  // in each eigendirection the residual's component over the eigenvalue (its
  // negative part left out) plus mu; with mu = 0, nothing in the directions
  // whose eigenvalue is no part of the largest (the pseudo-inverse).
  vec3 pas(const vec3& r, double mu) const {
    const double nulle = eff_int_raideur_nulle * plus_grande();
    vec3 delta{};
    for (std::size_t i = 0; i < 3; ++i) {
      const double lambda = std::max(valeurs[i], 0.0) + mu;
      if (mu == 0.0 && !(lambda > nulle)) continue;
      const double* v = &vecteurs[3 * i];
      const double c = (v[0] * r[0] + v[1] * r[1] + v[2] * r[2]) / lambda;
      for (std::size_t j = 0; j < 3; ++j) delta[j] += c * v[j];
    }
    return delta;
  }
};

// The largest t >= 0 with the plane p + t delta within the plane-size limit
// (p within it); +infinity when delta does not move the plane.
double loc_longueur_limite(const vec3& p, const vec3& delta, const eff_int_centre& c) {
  const double l = eff_int_longueur(c);
  const vec3 ps{p[0], p[1] * l, p[2] * l}, ds{delta[0], delta[1] * l, delta[2] * l};
  const double a = eff_int_norme2(ds), b = ps[0] * ds[0] + ps[1] * ds[1] + ps[2] * ds[2];
  const double reste = sc2_par_deform_max * sc2_par_deform_max - eff_int_norme2(ps);
  if (!(a > 0.0)) return std::numeric_limits<double>::infinity();
  return (std::sqrt(b * b + a * std::max(reste, 0.0)) - b) / a;
}

// Length factor of the step delta whose work at its start is w0 > 0:
// `travail(t)` the work of the residual at the plane d + t delta along delta,
// t_lim the length where the plane leaves the plane-size limit. A Newton step
// is taken whole unless it overshoots the least potential along it by more
// than the share loc_part_travail; a regularised step is lengthened (doubled)
// while the section does not resist it, shortened while it overshoots. A
// step along which the potential still falls at the plane-size limit is
// taken past it (the next iteration fails there). The length is narrowed by
// regula falsi (Illinois) on the work between a length where it is positive
// and one where it is negative.
template <class F>
double loc_longueur_pas(F&& travail, double w0, double t_lim, bool newton) {
  const double seuil = loc_part_travail * w0;
  int evaluations = 0;
  const auto w = [&](double t) {
    ++evaluations;
    const double x = travail(t);
    return std::isnan(x) ? -std::numeric_limits<double>::infinity() : x;
  };
  // A length past the plane-size limit (the plane starts within it).
  const double au_dela = t_lim < 1.0 ? 1.0 : 2.0 * t_lim;
  double t = std::min(1.0, t_lim);
  double wt = w(t);
  if (newton ? wt >= -seuil : std::abs(wt) <= seuil) return wt > 0.0 && t == t_lim ? au_dela : t;
  double a = 0.0, wa = w0, b = t, wb = wt;
  if (wt > 0.0) {
    // Lengthened while the section does not resist it.
    for (;;) {
      if (t >= t_lim) return au_dela;
      a = t;
      wa = wt;
      t = std::min(2.0 * t, t_lim);
      wt = w(t);
      if (std::abs(wt) <= seuil && !(wt > 0.0 && t == t_lim)) return t;
      if (wt < 0.0) break;
      if (evaluations >= loc_max_evaluations_pas) return t;
    }
    b = t;
    wb = wt;
  }
  // w(a) > 0 > w(b): regula falsi, the end kept twice halved.
  int cote = 0;
  while (evaluations < loc_max_evaluations_pas) {
    double s = std::isfinite(wb) ? (a * wb - b * wa) / (wb - wa) : 0.5 * (a + b);
    if (!(s > a && s < b)) s = 0.5 * (a + b);
    const double ws = w(s);
    if (std::abs(ws) <= seuil) return s;
    if (ws > 0.0) {
      a = s;
      wa = ws;
      if (cote == 1) wb *= 0.5;
      cote = 1;
    } else {
      b = s;
      wb = ws;
      if (cote == -1) wa *= 0.5;
      cote = -1;
    }
  }
  return a > 0.0 ? a : b;
}

// The step of the stiffness k (about the table's point c) for the residual r:
// Newton's where k is clearly positive definite (`definie`), else the step
// of the spectre of k with mu (loc_spectre::pas); false when k gives none (a
// value that is not a number).
bool loc_pas(const mat6& k, const loc_spectre& spectre, const vec3& r, const eff_int_centre& c, bool definie,
             double mu, vec3& delta) {
  if (definie) {
    std::array<double, 9> adjointe{};
    const double det = loc_adjointe(k, adjointe);
    if (det == 0.0 || !std::isfinite(det)) return false;
    delta = loc_pas_newton(adjointe, det, r);
    return true;
  }
  if (!spectre.valide) return false;
  const double l = eff_int_longueur(c);
  const vec3 d = spectre.pas({r[0], r[1] / l, r[2] / l}, mu);
  delta = {d[0], d[1] / l, d[2] / l};
  return true;
}

// An equilibrium found at the plane of `fin`, refined: the step its
// stiffness gives for the residual left (nothing in the directions it does
// not carry), taken when it leaves a smaller residual, so that the plane is
// the section's to far better than the tolerance, which only tells that
// there is an equilibrium. `fin` then holds the bound verdict and the
// residual of the plane refined.
void loc_affiner(eff_int_probleme& probleme, const vec3& cible, vec3& plan, eff_int_fin& fin) {
  eff_int_probleme::iteration& it = fin.derniere;
  const eff_int_centre& c = probleme.centre;
  vec3 delta{};
  const loc_spectre spectre(loc_raideur_reduite(fin.k, eff_int_longueur(c)));
  if (!loc_pas(fin.k, spectre, it.residu, c, it.rp_min >= sc2_par_precis_efforts, 0.0, delta)) return;
  const vec3 p{plan[0] + delta[0], plan[1] + delta[1], plan[2] + delta[2]};
  vec3 f{};
  std::array<int, 2> ier{0, 0};
  probleme.efforts(p, f, nullptr, &ier);
  const vec3 r{cible[0] - f[0], cible[1] - f[1], cible[2] - f[2]};
  const double r_2 = eff_int_norme2_efforts(r, c);
  if (!(r_2 < it.residu_2)) return;
  plan = p;
  it.plan = p;
  it.residu = r;
  it.residu_2 = r_2;
  fin.ier = ier;
}

}  // namespace

eff_int_fin eff_int_chercher_equilibre(eff_int_probleme& probleme, const vec3& cible, vec3& plan) {
  const eff_int_centre& c = probleme.centre;
  const double l = eff_int_longueur(c);
  const double precis = sc2_par_precis_efforts;
  eff_int_fin fin;
  eff_int_probleme::iteration& it = fin.derniere;
  it.epsilon_2 = eff_int_tolerance_2(cible, c);
  // A target too large for its squared norm, or not a number, can never be reached.
  const bool cible_finie = std::isfinite(it.epsilon_2);
  // The largest stiffness met (MN, on the section's own scale), and the
  // regularisation of a stiffness that is not clearly positive definite
  // (MN on that scale; 0 until one is met).
  double raideur_max = 0.0, mu = 0.0;
  vec3 efforts{};
  for (;;) {
    it.plan = plan;
    probleme.tracer_debut(it);
    fin.ier = {0, 0};
    probleme.efforts(plan, efforts, &fin.k, &fin.ier);
    for (std::size_t i = 0; i < 3; ++i) it.residu[i] = cible[i] - efforts[i];
    it.residu_2 = eff_int_norme2_efforts(it.residu, c);
    it.rp_min = eff_int_valeur_propre_minimale(fin.k, c);
    const bool definie = it.rp_min >= precis;
    it.nb_regularisees = definie ? 0 : it.nb_regularisees + 1;
    probleme.tracer_residu(it);

    vec3 r = it.residu;
    if (it.nbre_iter == 1) {
      // The first step is taken on the residual brought down to the tolerance.
      if (it.residu_2 > it.epsilon_2)
        for (double& x : r) x *= it.epsilon_2 / it.residu_2;
    } else if (it.residu_2 <= it.epsilon_2 && cible_finie) {
      loc_affiner(probleme, cible, plan, fin);
      fin.issue = eff_int_issue::equilibre;
      return fin;
    }
    if (it.nbre_iter > sc2_par_max_iter) {
      fin.issue = eff_int_issue::iterations;
      return fin;
    }
    // A plane that is not a number is as lost as one too large.
    if (!(eff_int_norme2_plan(plan, c) <= sc2_par_deform_max * sc2_par_deform_max)) {
      fin.issue = eff_int_issue::deformee;
      return fin;
    }

    // The direction: Newton's where the stiffness is clearly positive
    // definite, else that of the stiffness regularised on the section's scale,
    // at first by a part of the largest stiffness met (or, a section that
    // showed none yet, by the secant stiffness that carries the residual at a
    // small strain), then as the lengths taken tell.
    const loc_spectre spectre(loc_raideur_reduite(fin.k, l));
    if (spectre.valide) raideur_max = std::max(raideur_max, spectre.plus_grande());
    if (!definie && mu == 0.0)
      mu = raideur_max > 0.0 ? loc_regularisation_initiale * raideur_max
                             : std::sqrt(eff_int_norme2_efforts(r, c)) / loc_deformation_secante;
    vec3 delta{};
    if (!(definie || mu > 0.0) || !loc_pas(fin.k, spectre, r, c, definie, mu, delta)) {
      fin.issue = eff_int_issue::determinant;
      return fin;
    }
    if (!definie) probleme.tracer_regularisation(it, mu / (l * l));

    // The length: the work of the residual along the step.
    double t = 1.0;
    const double w0 = delta[0] * r[0] + delta[1] * r[1] + delta[2] * r[2];
    if (it.nbre_iter > 1 && w0 > 0.0) {
      const auto travail = [&](double s) {
        const vec3 p{plan[0] + s * delta[0], plan[1] + s * delta[1], plan[2] + s * delta[2]};
        vec3 f{};
        probleme.efforts(p, f, nullptr, nullptr);
        return delta[0] * (cible[0] - f[0]) + delta[1] * (cible[1] - f[1]) + delta[2] * (cible[2] - f[2]);
      };
      t = loc_longueur_pas(travail, w0, loc_longueur_limite(plan, delta, c), definie);
      if (!definie && raideur_max > 0.0)
        mu = std::clamp(mu / t, loc_regularisation_min * raideur_max, loc_regularisation_max * raideur_max);
      if (t != 1.0) probleme.tracer_longueur(it, t);
    }
    for (std::size_t i = 0; i < 3; ++i) {
      it.pas[i] = t * delta[i];
      plan[i] += it.pas[i];
    }
    ++it.nbre_iter;
  }
}
