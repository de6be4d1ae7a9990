// The levelling of the last stage of a sizing, on its own rows: the points
// w >= l of a set of equality rows of least p.w (a linear programme, by the
// simplex), then among the points of that least the one of least w.w (an
// active set). Pure arithmetic on the rows it is given; calls the simplex only.
#include <algorithm>
#include <cmath>
#include <vector>

#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/solvers/splx_x2.hpp"

namespace {

// Share of the largest value of a point below which a move of the active
// set is taken for none and a multiplier for nought.
constexpr double precision_point = 1e-12;
// Share of its norm on the free columns below which what is left of a row,
// once the rows before it are taken off it, is taken for a sum of them.
constexpr double precision_libre = 1e-9;
// Share of its norm below which the change of a row of inequality along the
// way, or what is left of it beside the rows taken, counts as none.
constexpr double precision_inegalite = 1e-6;

double loc_max_abs(const std::vector<double>& w) {
  double m = 0.0;
  for (const double v : w) m = std::max(m, std::fabs(v));
  return m;
}

// The least-norm solve of the active set: the rows on the free columns, the
// held columns at their bounds. w: the point of least w.w on the free
// columns, the held ones at their bounds; qt_lambda: Q^T lambda on every
// column, whose free part is w. False when the rows cannot hold with those
// columns held.
bool loc_resoudre_libres(const std::vector<dim_egalite>& lignes, const std::vector<double>& l,
                         const std::vector<char>& tenu, std::vector<double>& w, std::vector<double>& qt_lambda) {
  const std::size_t n = l.size();
  std::vector<dim_egalite> base;  // orthonormal on the free columns, carried on every column
  double echelle_b = 0.0;
  for (const dim_egalite& ligne : lignes) echelle_b = std::max(echelle_b, std::fabs(ligne.b));
  for (const dim_egalite& ligne : lignes) {
    dim_egalite r = ligne;
    double norme = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      if (tenu[i])
        r.b -= ligne.a[i] * l[i];
      else
        norme += ligne.a[i] * ligne.a[i];
    }
    norme = std::sqrt(norme);
    for (const dim_egalite& q : base) {
      double c = 0.0;
      for (std::size_t i = 0; i < n; ++i)
        if (!tenu[i]) c += q.a[i] * r.a[i];
      for (std::size_t i = 0; i < n; ++i) r.a[i] -= c * q.a[i];
      r.b -= c * q.b;
    }
    double reste = 0.0;
    for (std::size_t i = 0; i < n; ++i)
      if (!tenu[i]) reste += r.a[i] * r.a[i];
    reste = std::sqrt(reste);
    if (!(reste > precision_libre * norme) || !(norme > 0.0)) {
      // a sum of the rows before it on the free columns: it must ask what they give
      if (!(std::fabs(r.b) <= precision_libre * std::max(echelle_b, 1.0) * (1.0 + norme))) return false;
      continue;
    }
    for (double& v : r.a) v /= reste;
    r.b /= reste;
    base.push_back(std::move(r));
  }
  qt_lambda.assign(n, 0.0);
  for (const dim_egalite& q : base)
    for (std::size_t i = 0; i < n; ++i) qt_lambda[i] += q.b * q.a[i];
  w = qt_lambda;
  for (std::size_t i = 0; i < n; ++i)
    if (tenu[i]) w[i] = l[i];
  return true;
}

}  // namespace

double dim_produit(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

double dim_retrancher(const std::vector<dim_egalite>& base, dim_egalite& r, std::vector<double>* opt_parts) {
  if (opt_parts != nullptr) opt_parts->clear();
  for (const dim_egalite& q : base) {
    const double c = dim_produit(q.a, r.a);
    for (std::size_t i = 0; i < r.a.size(); ++i) r.a[i] -= c * q.a[i];
    r.b -= c * q.b;
    if (opt_parts != nullptr) opt_parts->push_back(c);
  }
  return std::sqrt(dim_produit(r.a, r.a));
}

std::vector<dim_egalite> dim_orthonormer(const std::vector<dim_egalite>& lignes, double precision) {
  std::vector<dim_egalite> base;
  for (const dim_egalite& ligne : lignes) {
    dim_egalite r = ligne;
    const double norme = std::sqrt(dim_produit(r.a, r.a));
    if (!(norme > 0.0)) continue;
    const double reste = dim_retrancher(base, r);
    if (!(reste > precision * norme)) continue;
    for (double& v : r.a) v /= reste;
    r.b /= reste;
    base.push_back(std::move(r));
  }
  return base;
}

std::optional<std::vector<double>> dim_moindre_somme(const std::vector<dim_egalite>& lignes,
                                                     const std::vector<double>& p, const std::vector<double>& l,
                                                     const std::vector<dim_egalite>& inegalites) {
  const std::size_t n = p.size(), r = lignes.size(), ni = inegalites.size(), m = 2 * r + ni + n;
  if (n == 0) return std::nullopt;
  // a.w <= b and -a.w <= -b for each row, the rows a.w <= b, then -w <= -l; by columns
  std::vector<double> aa(m * n, 0.0), bb(m, 0.0);
  for (std::size_t k = 0; k < r; ++k) {
    for (std::size_t j = 0; j < n; ++j) {
      aa[j * m + k] = lignes[k].a[j];
      aa[j * m + r + k] = -lignes[k].a[j];
    }
    bb[k] = lignes[k].b;
    bb[r + k] = -lignes[k].b;
  }
  for (std::size_t k = 0; k < ni; ++k) {
    for (std::size_t j = 0; j < n; ++j) aa[j * m + 2 * r + k] = inegalites[k].a[j];
    bb[2 * r + k] = inegalites[k].b;
  }
  for (std::size_t j = 0; j < n; ++j) {
    aa[j * m + 2 * r + ni + j] = -1.0;
    bb[2 * r + ni + j] = -l[j];
  }
  std::vector<double> w(n, 0.0);
  std::vector<int> i_ligne(m, 0);
  double f = 0.0;
  int ier = 0;
  splx_solve(splx_matrice{aa, m, n}, bb, p, w, f, ier, i_ligne);
  if (ier != 0) return std::nullopt;
  for (std::size_t j = 0; j < n; ++j) w[j] = std::max(w[j], l[j]);
  return w;
}

std::optional<std::vector<double>> dim_moindre_norme(const std::vector<dim_egalite>& lignes,
                                                     const std::vector<double>& l, std::vector<double> w) {
  const std::size_t n = l.size();
  // Every column free at the start: one at its bound is held only when the
  // way to the least pushes it below (a step of nought). Held from the
  // start, two columns at their bounds on a line of points (more columns
  // than independent rows by one) would each be released alone, and
  // neither can move without the other.
  std::vector<char> tenu(n, 0);
  for (std::size_t i = 0; i < n; ++i) w[i] = std::max(w[i], l[i]);
  // Each pass holds a column more or releases one: the budget is ample.
  const std::size_t passes = 10 * (n + 1);
  for (std::size_t passe = 0; passe < passes; ++passe) {
    std::vector<double> cible, qt_lambda;
    if (!loc_resoudre_libres(lignes, l, tenu, cible, qt_lambda)) return std::nullopt;
    const double echelle = std::max({loc_max_abs(w), loc_max_abs(cible), loc_max_abs(l)});
    double pas = 0.0;
    for (std::size_t i = 0; i < n; ++i) pas = std::max(pas, std::fabs(cible[i] - w[i]));
    if (pas <= precision_point * echelle) {
      // the least on this active set: release the held column whose multiplier is the most negative
      std::size_t libere = n;
      double mu_min = -precision_point * echelle;
      for (std::size_t i = 0; i < n; ++i)
        if (tenu[i] && l[i] - qt_lambda[i] < mu_min) {
          mu_min = l[i] - qt_lambda[i];
          libere = i;
        }
      if (libere == n) return cible;
      tenu[libere] = 0;
      continue;
    }
    // towards the least of this set, as far as the first free column that reaches its bound
    double alpha = 1.0;
    std::size_t bloque = n;
    for (std::size_t i = 0; i < n; ++i) {
      const double d = cible[i] - w[i];
      if (tenu[i] || !(d < 0.0)) continue;
      const double a = (l[i] - w[i]) / d;
      if (a < alpha) {
        alpha = std::max(a, 0.0);
        bloque = i;
      }
    }
    for (std::size_t i = 0; i < n; ++i) w[i] += alpha * (cible[i] - w[i]);
    if (bloque < n) {
      tenu[bloque] = 1;
      w[bloque] = l[bloque];
    }
  }
  return std::nullopt;
}

namespace {

// Rows made orthonormal one after the other, with the triangle that gives
// them back: row k of those kept is the sum of l[k][j] q[j] (j <= k).
struct loc_base_rangee {
  std::vector<dim_egalite> q;
  std::vector<std::vector<double>> l;
  std::vector<std::size_t> origine;  // the place of each kept row in the rows given

  // Adds the row (place k); false, nothing added, when what is left of it
  // once the rows before are taken off is within `precision` of its norm.
  bool ajouter(const dim_egalite& ligne, std::size_t k, double precision) {
    const double norme = std::sqrt(dim_produit(ligne.a, ligne.a));
    if (!(norme > 0.0)) return false;
    dim_egalite r = ligne;
    std::vector<double> coef;
    const double reste = dim_retrancher(q, r, &coef);
    if (!(reste > precision * norme)) return false;
    for (double& v : r.a) v /= reste;
    r.b /= reste;
    coef.push_back(reste);
    q.push_back(std::move(r));
    l.push_back(std::move(coef));
    origine.push_back(k);
    return true;
  }
};

}  // namespace

std::optional<std::vector<double>> dim_moindre_norme_bornee(const std::vector<dim_egalite>& egalites,
                                                            const std::vector<dim_egalite>& inegalites,
                                                            std::vector<double> w) {
  const std::size_t n = w.size(), ni = inegalites.size();
  std::vector<char> actif(ni, 0);
  // Each pass takes a row in or lets one go: the budget is ample.
  const std::size_t passes = 10 * (n + 1) + 2 * ni;
  for (std::size_t passe = 0; passe < passes; ++passe) {
    loc_base_rangee base;
    for (std::size_t k = 0; k < egalites.size(); ++k) base.ajouter(egalites[k], k, precision_libre);
    const std::size_t ne = base.q.size();
    // a row taken that is a sum of the rows before it holds where they hold: it does not bind
    for (std::size_t k = 0; k < ni; ++k)
      if (actif[k]) base.ajouter(inegalites[k], egalites.size() + k, precision_inegalite);
    // the least w.w where every row taken holds
    std::vector<double> cible(n, 0.0);
    for (const dim_egalite& q : base.q)
      for (std::size_t i = 0; i < n; ++i) cible[i] += q.b * q.a[i];
    const double echelle = std::max(loc_max_abs(w), loc_max_abs(cible));
    std::vector<double> p(n);
    for (std::size_t i = 0; i < n; ++i) p[i] = cible[i] - w[i];
    if (loc_max_abs(p) <= precision_inegalite * echelle) {
      // the multipliers (cible + sum mu_k a_k = 0), from the triangle: L^T mu = -Q cible
      const std::size_t nb = base.q.size();
      std::vector<double> mu(nb, 0.0);
      for (std::size_t j = nb; j-- > 0;) {
        double s = -base.q[j].b;
        for (std::size_t k = j + 1; k < nb; ++k) s -= base.l[k][j] * mu[k];
        mu[j] = s / base.l[j][j];
      }
      // an inequality whose multiplier is the most negative is let go
      std::size_t lachee = nb;
      double mu_min = 0.0;
      for (std::size_t j = ne; j < nb; ++j) {
        const dim_egalite& a = inegalites[base.origine[j] - egalites.size()];
        if (mu[j] * std::sqrt(dim_produit(a.a, a.a)) < -precision_point * echelle &&
            (lachee == nb || mu[j] < mu_min)) {
          mu_min = mu[j];
          lachee = j;
        }
      }
      if (lachee == nb) return cible;
      actif[base.origine[lachee] - egalites.size()] = 0;
      continue;
    }
    // towards it, as far as the first inequality not taken that it would break
    const double norme_p = std::sqrt(dim_produit(p, p));
    double alpha = 1.0;
    std::size_t bloque = ni;
    for (std::size_t k = 0; k < ni; ++k) {
      if (actif[k]) continue;
      const dim_egalite& a = inegalites[k];
      const double ap = dim_produit(a.a, p);
      if (!(ap > precision_inegalite * std::sqrt(dim_produit(a.a, a.a)) * norme_p)) continue;
      const double t = std::max((a.b - dim_produit(a.a, w)) / ap, 0.0);
      if (t < alpha) {
        alpha = t;
        bloque = k;
      }
    }
    for (std::size_t i = 0; i < n; ++i) w[i] += alpha * p[i];
    if (bloque < ni) actif[bloque] = 1;
  }
  return std::nullopt;
}
