/*
 * Turns a symmetric matrix towards diagonal form by plane rotations, each aimed at the position
 * that the last maxpq scan returned. The driver sets v to the identity, scans, then alternates
 * zeropq and maxpq until the largest off-diagonal entry is small against the scale from rms. Both
 * a and v are updated in place, so the stiffness entry hands over a copy and then takes the least
 * diagonal value.
 */
#include "mechanics/solvers/sc2_jacobie.hpp"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

constexpr double loc_grand = std::numeric_limits<double>::max();
// Beyond this |theta| (the single-precision value of 1e19) the tangent is taken as 1/(2 theta).
constexpr double loc_theta_grand = 9.999999980506448e18;

// Position of element (i, j), from 1, of an n x n matrix stored by columns.
std::size_t loc_ij(int n, int i, int j) {
  // With n = 3, element (2, 3) falls at 2 * 3 + 1 = 7.
  return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(n) + static_cast<std::size_t>(i - 1);
}

// Number of entries of an n x n matrix (0 for a negative n).
std::size_t loc_taille(int n) {
  return n > 0 ? static_cast<std::size_t>(n) * static_cast<std::size_t>(n) : 0;
}

}  // namespace

void initialv(std::span<double> v, int n) {
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) v[loc_ij(n, i, j)] = i == j ? 1.0 : 0.0;
}

void maxpq(std::span<const double> a, int n, int& p, int& q, double& maxa) {
  p = 1;
  q = 1;
  maxa = 0.0;
  if (n < 2) return;  // no off-diagonal entry
  q = n;
  maxa = std::fabs(a[loc_ij(n, 1, n)]);
  for (int ip = 1; ip <= n - 1; ++ip) {
    for (int iq = ip + 1; iq <= n; ++iq) {
      const double x = std::fabs(a[loc_ij(n, ip, iq)]);
      if (x > maxa) {
        maxa = x;
        p = ip;
        q = iq;
      }
    }
  }
}

double rms(std::span<const double> a, int n) {
  if (n <= 0) return 0.0;
  double somme = 0.0;
  for (std::size_t k = 0; k < loc_taille(n); ++k) somme += a[k];
  return std::sqrt(std::fabs(somme)) / n;
}

void zeropq(std::span<double> a, std::span<double> v, double& c, double& s, int n, int p, int q) {
  c = 1.0;
  s = 0.0;
  const double apq = a[loc_ij(n, p, q)];
  // maxpq gives p = q = 1 for n < 2; leaving here also avoids dividing by a zero apq below.
  if (p == q || apq == 0.0) return;  // nothing to zero
  const double app = a[loc_ij(n, p, p)];
  const double aqq = a[loc_ij(n, q, q)];
  const double theta = (aqq - app) / (2.0 * apq);
  // t is the root of t * t + 2 theta t - 1 = 0 of smaller magnitude, so the rotation stays within
  // 45 degrees. With app = aqq = 2 and apq = 1, theta = 0, t = 1, and the diagonal becomes 1 and
  // 3.
  double t;
  if (theta < loc_theta_grand) {
    t = 1.0 / (std::sqrt(theta * theta + 1.0) + std::fabs(theta));
    if (theta < 0.0) t = -t;
  } else {
    t = 1.0 / std::fabs(2.0 * theta);
  }
  c = 1.0 / std::sqrt(t * t + 1.0);
  s = t * c;

  a[loc_ij(n, p, q)] = 0.0;
  a[loc_ij(n, q, p)] = 0.0;
  a[loc_ij(n, p, p)] = c * c * app + s * s * aqq - 2.0 * c * s * apq;
  a[loc_ij(n, q, q)] = s * s * app + c * c * aqq + 2.0 * c * s * apq;
  // Both triangles are written: maxpq reads the upper one alone, but rms sums the whole matrix.
  for (int k = 1; k <= n; ++k) {
    if (k == p || k == q) continue;
    const double akp = a[loc_ij(n, k, p)];
    const double akq = a[loc_ij(n, k, q)];
    a[loc_ij(n, k, p)] = a[loc_ij(n, p, k)] = c * akp - s * akq;
    a[loc_ij(n, k, q)] = a[loc_ij(n, q, k)] = s * akp + c * akq;
  }
  // The same rotation on the columns of v keeps column k paired with diagonal entry k.
  for (int k = 1; k <= n; ++k) {
    const double vkp = v[loc_ij(n, k, p)];
    const double vkq = v[loc_ij(n, k, q)];
    v[loc_ij(n, k, p)] = c * vkp - s * vkq;
    v[loc_ij(n, k, q)] = s * vkp + c * vkq;
  }
}

void uti_analyse_spectrale_matrice_symetrique_jacobie(std::span<double> a, std::span<double> v, int n,
                                                      double epsilon, int countr, int& stat) {
  stat = 1;
  if (n < 0 || a.size() < loc_taille(n) || v.size() < loc_taille(n)) return;
  initialv(v, n);
  int p, q;
  double maxa;
  maxpq(a, n, p, q, maxa);
  // written so that a scale that is not a number never counts as converged
  if (maxa <= epsilon * rms(a, n)) {
    stat = 0;
    return;
  }
  // When the loop runs out, or countr is negative, stat keeps the 1 set on entry.
  for (int counts = 0; counts <= countr; ++counts) {
    double c, s;
    zeropq(a, v, c, s, n, p, q);
    maxpq(a, n, p, q, maxa);
    if (maxa <= epsilon * rms(a, n)) {
      stat = 0;
      return;
    }
  }
}

double eff_valeur_propre_minimale_rigidite(std::span<const double> rigid, double eps, int nb_ite_max,
                                           int nb_ddl) {
  if (nb_ddl == 0) return loc_grand;
  if (nb_ddl < 0 || rigid.size() < loc_taille(nb_ddl)) return -loc_grand;
  std::vector<double> a(rigid.begin(), rigid.begin() + static_cast<std::ptrdiff_t>(loc_taille(nb_ddl)));
  std::vector<double> v(loc_taille(nb_ddl));
  int stat = 1;
  uti_analyse_spectrale_matrice_symetrique_jacobie(a, v, nb_ddl, eps, nb_ite_max, stat);
  if (stat != 0) return -loc_grand;
  double vp_min = loc_grand;
  for (int i = 1; i <= nb_ddl; ++i) {
    const double d = a[loc_ij(nb_ddl, i, i)];
    // A NaN would fail the comparison below and be passed over silently.
    if (std::isnan(d)) return -loc_grand;
    if (d < vp_min) vp_min = d;
  }
  return vp_min;
}
