// The tests' own model of the least steel of a reinforced-concrete section
// (moindre_acier.hpp): the laws, the exact integration of an outline, the
// planes at the boundary of the bounds, the margin of a case and the
// least-area search. It uses the standard library only.
#include "moindre_acier.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double infini = std::numeric_limits<double>::infinity();

// ---- Integration

// The three points and weights of Gauss-Legendre on [0, 1]: exact for
// polynomials of degree 5, more than the degree 4 of what an edge integrates.
constexpr std::array<double, 3> gauss_t = {0.5 - 0.3872983346207417, 0.5, 0.5 + 0.3872983346207417};
constexpr std::array<double, 3> gauss_w = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};

// ∫σ dA, ∫σ u dA, ∫σ v dA of the outline in axes (u, v) turned so that the
// strain is ε0 + κ v, v measured along the strain's gradient d and u along
// (d_z, −d_y), both from the point o; by Green's theorem over the closed
// outline, ∮ u σ dv, ∮ u²/2 σ dv and ∮ u v σ dv, each edge cut where the
// strain crosses 0 or εc2 so that σ is one polynomial on each piece.
std::array<double, 3> integrer_contour(const std::vector<point_yz>& contour, const beton_elu& b, const point_yz& o,
                                       const point_yz& d, double eps0, double kappa) {
  std::array<double, 3> r{};
  const std::size_t n = contour.size();
  for (std::size_t i = 0; i < n; ++i) {
    const point_yz& pa = contour[i];
    const point_yz& pb = contour[(i + 1) % n];
    const double ua = (pa[0] - o[0]) * d[1] - (pa[1] - o[1]) * d[0];
    const double va = (pa[0] - o[0]) * d[0] + (pa[1] - o[1]) * d[1];
    const double ub = (pb[0] - o[0]) * d[1] - (pb[1] - o[1]) * d[0];
    const double vb = (pb[0] - o[0]) * d[0] + (pb[1] - o[1]) * d[1];
    const double dv = vb - va;
    if (dv == 0.0) continue;
    const double ea = eps0 + kappa * va;
    const double eb = eps0 + kappa * vb;
    // The pieces: [0, 1] cut where the strain crosses 0 and εc2, in the order met.
    std::array<double, 4> coupures = {0.0, 1.0, 1.0, 1.0};
    std::size_t nc = 1;
    if (ea != eb) {
      const double t0 = (0.0 - ea) / (eb - ea), t2 = (b.eps_c2 - ea) / (eb - ea);
      for (const double t : {std::min(t0, t2), std::max(t0, t2)})
        if (t > 0.0 && t < 1.0) coupures[nc++] = t;
    }
    coupures[nc] = 1.0;
    for (std::size_t k = 0; k < nc; ++k) {
      const double t0 = coupures[k];
      const double lt = coupures[k + 1] - t0;
      if (lt <= 0.0) continue;
      for (std::size_t g = 0; g < 3; ++g) {
        const double t = t0 + lt * gauss_t[g];
        const double u = ua + t * (ub - ua);
        const double v = va + t * dv;
        const double w = gauss_w[g] * lt * dv * contrainte_beton(b, ea + t * (eb - ea));
        r[0] += w * u;
        r[1] += w * u * u * 0.5;
        r[2] += w * u * v;
      }
    }
  }
  return r;
}

// The middle of the box of the outline: the point the concrete is integrated about.
point_yz milieu_contour(const std::vector<point_yz>& contour) {
  point_yz lo = contour.front(), hi = contour.front();
  for (const point_yz& p : contour)
    for (std::size_t k = 0; k < 2; ++k) {
      lo[k] = std::min(lo[k], p[k]);
      hi[k] = std::max(hi[k], p[k]);
    }
  return {(lo[0] + hi[0]) * 0.5, (lo[1] + hi[1]) * 0.5};
}

// Forces of the concrete under the plane, about the origin.
efforts_3 efforts_beton(const section_ba& s, const plan_deformation& p) {
  const point_yz o = milieu_contour(s.contour);
  const double gy = -p.rz, gz = p.ry;  // gradient of the strain over (y, z)
  const double kappa = std::hypot(gy, gz);
  const point_yz d = kappa > 0.0 ? point_yz{gy / kappa, gz / kappa} : point_yz{0.0, 1.0};
  const double eps0 = p.ex + p.ry * o[1] - p.rz * o[0];
  const std::array<double, 3> r = integrer_contour(s.contour, s.beton, o, d, eps0, kappa);
  // Back from (u, v) about o: y − y_o = u d_z + v d_y, z − z_o = −u d_y + v d_z.
  const double sy = d[1] * r[1] + d[0] * r[2];
  const double sz = -d[0] * r[1] + d[1] * r[2];
  return {r[0], sz + o[1] * r[0], -(sy + o[0] * r[0])};
}

// The fill of zone z as the section is integrated: a zone that is not sizeable keeps 1.
double remplissage(const section_ba& s, const std::vector<double>& c, std::size_t z) {
  return s.zones[z].dimensionnable ? c[z] : 1.0;
}

// ---- Planes at the boundary of the bounds

// The boundary of the bounds seen along one direction d: the planes
// ε = e0 + κ d·p, κ ≥ 0, with the concrete at εcu2 at its farthest vertex
// along d (the concrete pivot) or the bounded bar nearest the other side at
// −εud (the steel pivot). A parameter s ∈ [0, 2] runs over them: from the
// uniform εcu2 (s = 0) by the concrete pivot to the plane that reaches both
// bounds (s = 1), then by the steel pivot to the uniform −εud (s = 2). With
// one εud for every bar, every strain of a bar or of compressed concrete
// falls along the way, so the normal force falls too; the concrete below the
// pivot bar, whose strain rises, stays below −εud, in tension, where it
// carries nothing.
struct frontiere {
  point_yz d;
  double vc_max;     // farthest vertex of the outline along d
  double eps_cu;     // εcu2
  std::vector<std::array<double, 2>> bornes;  // (v, εud) of each bounded bar
  double kappa_max;  // curvature of the plane that reaches both bounds

  frontiere(const section_ba& s, const std::vector<double>& c, double angle)
      : d{std::cos(angle), std::sin(angle)}, eps_cu(s.beton.eps_cu2) {
    vc_max = -infini;
    for (const point_yz& p : s.contour) vc_max = std::max(vc_max, d[0] * p[0] + d[1] * p[1]);
    kappa_max = infini;
    for (std::size_t z = 0; z < s.zones.size(); ++z) {
      if (remplissage(s, c, z) == 0.0) continue;
      for (const point_yz& p : s.zones[z].barres) {
        const double v = d[0] * p[0] + d[1] * p[1];
        bornes.push_back({v, s.zones[z].acier.eps_ud});
        kappa_max = std::min(kappa_max, (eps_cu + s.zones[z].acier.eps_ud) / (vc_max - v));
      }
    }
    if (bornes.empty()) {
      // No bar bounds the tension: the concrete alone, which takes none, the
      // plane turned about its farthest vertex up to a strain of −1 there.
      double vc_min = infini;
      for (const point_yz& p : s.contour) vc_min = std::min(vc_min, d[0] * p[0] + d[1] * p[1]);
      bornes.push_back({vc_min, 1.0});
      kappa_max = (eps_cu + 1.0) / (vc_max - vc_min);
    }
    assert(kappa_max > 0.0 && std::isfinite(kappa_max));
  }

  plan_deformation plan(double param) const {
    double kappa = 0.0, e0 = 0.0;
    if (param <= 1.0) {
      kappa = param * kappa_max;
      e0 = eps_cu - kappa * vc_max;
    } else {
      kappa = (2.0 - param) * kappa_max;
      e0 = -infini;
      for (const auto& [v, eps_ud] : bornes) e0 = std::max(e0, -eps_ud - kappa * v);
    }
    return {e0, kappa * d[1], -kappa * d[0]};
  }
};

// A root of f between a and b, where f takes the values fa and fb of
// opposite signs, by Brent's method (inverse quadratic interpolation, secant
// steps, bisection when they do not shrink the bracket): the point returned
// has |f| ≤ tol or lies within largeur of a root.
template <class F>
double racine(F&& f, double a, double fa, double b, double fb, double tol, double largeur) {
  double c = a, fc = fa, d = b - a, e = d;
  for (int i = 0; i < 200; ++i) {
    if ((fb > 0.0) == (fc > 0.0) && fb != 0.0 && fc != 0.0) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::abs(fc) < std::abs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol1 = 2.0 * std::numeric_limits<double>::epsilon() * std::abs(b) + 0.5 * largeur;
    const double xm = 0.5 * (c - b);
    if (std::abs(xm) <= tol1 || std::abs(fb) <= tol) return b;
    if (std::abs(e) >= tol1 && std::abs(fa) > std::abs(fb)) {
      double p = 0.0, q = 0.0;
      const double sr = fb / fa;
      if (a == c) {
        p = 2.0 * xm * sr;
        q = 1.0 - sr;
      } else {
        const double qr = fa / fc, r = fb / fc;
        p = sr * (2.0 * xm * qr * (qr - r) - (b - a) * (r - 1.0));
        q = (qr - 1.0) * (r - 1.0) * (sr - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::abs(p);
      if (2.0 * p < std::min(3.0 * xm * q - std::abs(tol1 * q), std::abs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::abs(d) > tol1 ? d : (xm > 0.0 ? tol1 : -tol1);
    fb = f(b);
  }
  return b;
}

// The scale of the forces of the section: its concrete and its steel at their strengths.
double echelle_efforts(const section_ba& s, const std::vector<double>& c) {
  double aire = 0.0;
  const std::size_t n = s.contour.size();
  for (std::size_t i = 0; i < n; ++i) {
    const point_yz& a = s.contour[i];
    const point_yz& b = s.contour[(i + 1) % n];
    aire += a[0] * b[1] - b[0] * a[1];
  }
  double f = 0.5 * std::abs(aire) * s.beton.fcd;
  for (std::size_t z = 0; z < s.zones.size(); ++z)
    f += remplissage(s, c, z) * aire_zone(s, static_cast<int>(z)) * s.zones[z].acier.fyd;
  return f;
}

// The plane of the boundary along `angle` whose normal force is n, which lies
// between the normal forces of the uniform planes nmax and nmin.
plan_deformation plan_a_effort_normal(const section_ba& s, const std::vector<double>& c, const frontiere& fr,
                                      double n, double nmax, double nmin, double echelle) {
  const auto f = [&](double param) { return efforts_section(s, c, fr.plan(param))[0] - n; };
  const double param = racine(f, 0.0, nmax - n, 2.0, nmin - n, 1e-11 * echelle, 1e-14);
  return fr.plan(param);
}

// The moments of the boundary along `angle` at the normal force n.
std::array<double, 2> moments_limites(const section_ba& s, const std::vector<double>& c, double angle, double n,
                                      double nmax, double nmin, double echelle) {
  const frontiere fr(s, c, angle);
  const efforts_3 e = efforts_section(s, c, plan_a_effort_normal(s, c, fr, n, nmax, nmin, echelle));
  return {e[1], e[2]};
}

double produit_vectoriel(const std::array<double, 2>& a, const std::array<double, 2>& b) {
  return a[0] * b[1] - a[1] * b[0];
}

// ---- A small linear programme

// min Σ cout_j x_j over the rows Σ a_ij x_j ≥ b_i and lo ≤ x ≤ hi, the box
// bounded and x = 0 within it, by its vertices: every choice of n rows or
// bounds held as equalities, solved by Gauss's elimination and kept when it
// holds every row. n is at most 4 here, so the choices are a few hundred.
std::vector<double> programme_lineaire(const std::vector<double>& cout, const std::vector<std::vector<double>>& a,
                                       const std::vector<double>& b, const std::vector<double>& lo,
                                       const std::vector<double>& hi) {
  const std::size_t n = cout.size();
  // Every row as g·x ≥ h, the bounds included.
  std::vector<std::vector<double>> g = a;
  std::vector<double> h = b;
  for (std::size_t j = 0; j < n; ++j) {
    std::vector<double> e(n, 0.0);
    e[j] = 1.0;
    g.push_back(e);
    h.push_back(lo[j]);
    e[j] = -1.0;
    g.push_back(e);
    h.push_back(-hi[j]);
  }
  const std::size_t m = g.size();
  std::vector<double> meilleur(n, 0.0);
  double cout_meilleur = 0.0;
  std::vector<std::size_t> choix(n);
  for (std::size_t j = 0; j < n; ++j) choix[j] = j;
  for (;;) {
    // Solve the rows of the choice as equalities.
    std::vector<std::vector<double>> mat(n, std::vector<double>(n + 1));
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) mat[i][j] = g[choix[i]][j];
      mat[i][n] = h[choix[i]];
    }
    bool reguliere = true;
    for (std::size_t k = 0; k < n && reguliere; ++k) {
      std::size_t piv = k;
      for (std::size_t i = k + 1; i < n; ++i)
        if (std::abs(mat[i][k]) > std::abs(mat[piv][k])) piv = i;
      if (std::abs(mat[piv][k]) < 1e-300) {
        reguliere = false;
        break;
      }
      std::swap(mat[k], mat[piv]);
      for (std::size_t i = 0; i < n; ++i) {
        if (i == k) continue;
        const double r = mat[i][k] / mat[k][k];
        for (std::size_t j = k; j <= n; ++j) mat[i][j] -= r * mat[k][j];
      }
    }
    if (reguliere) {
      std::vector<double> x(n);
      for (std::size_t j = 0; j < n; ++j) x[j] = mat[j][n] / mat[j][j];
      bool tient = true;
      for (std::size_t i = 0; i < m && tient; ++i) {
        double gx = 0.0, echelle = std::abs(h[i]);
        for (std::size_t j = 0; j < n; ++j) {
          gx += g[i][j] * x[j];
          echelle += std::abs(g[i][j] * x[j]);
        }
        tient = gx >= h[i] - 1e-12 * echelle;
      }
      double c = 0.0;
      for (std::size_t j = 0; j < n; ++j) c += cout[j] * x[j];
      if (tient && c < cout_meilleur) {
        cout_meilleur = c;
        meilleur = x;
      }
    }
    // Next choice of n rows among m, in increasing order.
    std::size_t k = n;
    while (k > 0 && choix[k - 1] == m - n + k - 1) --k;
    if (k == 0) break;
    ++choix[k - 1];
    for (std::size_t j = k; j < n; ++j) choix[j] = choix[j - 1] + 1;
  }
  return meilleur;
}

// ---- The search

// The fills c with those of the sizeable zones multiplied by t.
std::vector<double> multiplier(const section_ba& s, const std::vector<double>& c, double t) {
  std::vector<double> r = c;
  for (std::size_t z = 0; z < s.zones.size(); ++z)
    if (s.zones[z].dimensionnable) r[z] *= t;
  return r;
}


// The fills c scaled until every case holds, and their area (infinite when no scale does).
moindre_acier restaurer(const section_ba& s, const std::vector<double>& c, const std::vector<efforts_3>& cas,
                        double precision) {
  const double t = facteur_minimal(s, c, cas, precision);
  if (!std::isfinite(t)) return {c, infini};
  std::vector<double> r = multiplier(s, c, t);
  return {r, aire_acier(s, r)};
}

// The step of the sizeable zones' fills (indices `libres`) that the programme
// linearised at the fills of `courant` gives: least area, every case near its
// boundary held by its margin's first-order change (finite differences of a
// hundred-thousandth of the area), each zone's change of area within `rayon`
// times the area, no fill below 0.
std::vector<double> pas_linearise(const section_ba& s, const moindre_acier& courant,
                                  const std::vector<efforts_3>& cas, const std::vector<std::size_t>& libres,
                                  double rayon) {
  const std::size_t n = libres.size();
  const std::vector<double>& c = courant.remplissages;
  std::vector<double> cout(n), lo(n), hi(n);
  for (std::size_t j = 0; j < n; ++j) {
    const double az = aire_zone(s, static_cast<int>(libres[j]));
    cout[j] = az;
    lo[j] = std::max(-c[libres[j]], -rayon * courant.aire / az);
    hi[j] = rayon * courant.aire / az;
  }
  std::vector<std::vector<double>> a;
  std::vector<double> b;
  for (const efforts_3& f : cas) {
    const double m = marge_cas(s, c, f);
    if (m > 0.5) continue;
    std::vector<double> grad(n);
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t z = libres[j];
      const double h = 1e-5 * courant.aire / aire_zone(s, static_cast<int>(z));
      std::vector<double> c1 = c, c2 = c;
      // At a fill of 0 the zone bounds nothing: both points of the difference bound it.
      c1[z] += h;
      c2[z] += 2.0 * h;
      grad[j] = c[z] == 0.0 ? (marge_cas(s, c2, f) - marge_cas(s, c1, f)) / h : (marge_cas(s, c1, f) - m) / h;
    }
    a.push_back(grad);
    b.push_back(-m);
  }
  return programme_lineaire(cout, a, b, lo, hi);
}

}  // namespace

beton_elu beton_elu_ec(double fck) {
  return {1.0 * fck / 1.5, double(0.002f), double(0.0035f)};
}

acier_elu acier_elu_classe_a(double fyk, bool comprime) {
  return {fyk / double(1.15f), 200000.0, double(0.025f), comprime};
}

double contrainte_beton(const beton_elu& b, double eps) {
  if (eps <= 0.0) return 0.0;
  if (eps >= b.eps_c2) return b.fcd;
  const double r = 1.0 - eps / b.eps_c2;
  return b.fcd * (1.0 - r * r);
}

double contrainte_acier(const acier_elu& a, double eps) {
  if (eps > 0.0 && !a.comprime) return 0.0;
  return std::clamp(a.es * eps, -a.fyd, a.fyd);
}

double aire_zone(const section_ba& s, int z) {
  const zone_barres& zone = s.zones[static_cast<std::size_t>(z)];
  return static_cast<double>(zone.barres.size()) * zone.aire_barre;
}

double aire_acier(const section_ba& s, const std::vector<double>& c) {
  double a = 0.0;
  for (std::size_t z = 0; z < s.zones.size(); ++z)
    if (s.zones[z].dimensionnable) a += c[z] * aire_zone(s, static_cast<int>(z));
  return a;
}

efforts_3 efforts_section(const section_ba& s, const std::vector<double>& c, const plan_deformation& p) {
  efforts_3 e = efforts_beton(s, p);
  for (std::size_t z = 0; z < s.zones.size(); ++z) {
    const double cz = remplissage(s, c, z);
    if (cz == 0.0) continue;
    const zone_barres& zone = s.zones[z];
    for (const point_yz& b : zone.barres) {
      const double f = cz * zone.aire_barre * contrainte_acier(zone.acier, p.ex + p.ry * b[1] - p.rz * b[0]);
      e[0] += f;
      e[1] += f * b[1];
      e[2] -= f * b[0];
    }
  }
  return e;
}

plan_deformation plan_limite(const section_ba& s, const std::vector<double>& c, double angle, double n) {
  const frontiere fr(s, c, angle);
  const double nmax = efforts_section(s, c, fr.plan(0.0))[0];
  const double nmin = efforts_section(s, c, fr.plan(2.0))[0];
  return plan_a_effort_normal(s, c, fr, std::clamp(n, nmin, nmax), nmax, nmin, echelle_efforts(s, c));
}

double marge_cas(const section_ba& s, const std::vector<double>& c, const efforts_3& cas) {
  const double echelle = echelle_efforts(s, c);
  const frontiere fr0(s, c, 0.0);
  const double nmax = efforts_section(s, c, fr0.plan(0.0))[0];
  const double nmin = efforts_section(s, c, fr0.plan(2.0))[0];
  const double n = cas[0];
  if (n > nmax) return (nmax - n) / (nmax - nmin);
  if (n < nmin) return (n - nmin) / (nmax - nmin);
  // The boundary at the normal force n: the moments of its planes over a
  // round of directions, then the point of it on the ray from its middle
  // through the case.
  constexpr int nb_angles = 24;
  std::array<std::array<double, 2>, nb_angles> m{};
  std::array<double, nb_angles> angles{};
  for (int i = 0; i < nb_angles; ++i) {
    angles[static_cast<std::size_t>(i)] = 2.0 * std::numbers::pi * i / nb_angles;
    m[static_cast<std::size_t>(i)] = moments_limites(s, c, angles[static_cast<std::size_t>(i)], n, nmax, nmin, echelle);
  }
  // The middle: the centroid of the polygon of those moments (their mean when it has no area).
  double aire = 0.0, gy = 0.0, gz = 0.0, etendue = 0.0;
  std::array<double, 2> moyenne{};
  for (int i = 0; i < nb_angles; ++i) {
    const auto& a = m[static_cast<std::size_t>(i)];
    const auto& b = m[static_cast<std::size_t>((i + 1) % nb_angles)];
    const double w = produit_vectoriel(a, b);
    aire += w;
    gy += w * (a[0] + b[0]);
    gz += w * (a[1] + b[1]);
    moyenne[0] += a[0] / nb_angles;
    moyenne[1] += a[1] / nb_angles;
  }
  for (const auto& p : m) etendue = std::max(etendue, std::hypot(p[0] - moyenne[0], p[1] - moyenne[1]));
  const double longueur = echelle * 1e-12;  // moments below this are rounding
  std::array<double, 2> m0 = moyenne;
  if (std::abs(aire) > etendue * etendue * 1e-9) m0 = {gy / (3.0 * aire), gz / (3.0 * aire)};
  const std::array<double, 2> vers = {cas[1] - m0[0], cas[2] - m0[1]};
  const double r_cas = std::hypot(vers[0], vers[1]);
  if (etendue <= longueur) return -r_cas / echelle;  // the boundary is one point
  if (r_cas <= longueur) return 1.0;
  const std::array<double, 2> u = {vers[0] / r_cas, vers[1] / r_cas};
  // Each side of the polygon that the ray crosses, its crossing refined on the boundary itself.
  double r_bord = infini;
  const auto cote = [&](const std::array<double, 2>& p) { return produit_vectoriel({p[0] - m0[0], p[1] - m0[1]}, u); };
  for (int i = 0; i < nb_angles; ++i) {
    const std::size_t i0 = static_cast<std::size_t>(i), i1 = static_cast<std::size_t>((i + 1) % nb_angles);
    const double fa = cote(m[i0]), fb = cote(m[i1]);
    if ((fa > 0.0) == (fb > 0.0) && fa != 0.0 && fb != 0.0) continue;
    const double da = (m[i0][0] - m0[0]) * u[0] + (m[i0][1] - m0[1]) * u[1];
    const double db = (m[i1][0] - m0[0]) * u[0] + (m[i1][1] - m0[1]) * u[1];
    if (da <= 0.0 && db <= 0.0) continue;
    const double a0 = angles[i0];
    const double a1 = i1 == 0 ? 2.0 * std::numbers::pi : angles[i1];
    const auto f = [&](double angle) { return cote(moments_limites(s, c, angle, n, nmax, nmin, echelle)); };
    const double angle = racine(f, a0, fa, a1, fb, 1e-11 * etendue, 1e-12);
    const std::array<double, 2> p = moments_limites(s, c, angle, n, nmax, nmin, echelle);
    const double r = (p[0] - m0[0]) * u[0] + (p[1] - m0[1]) * u[1];
    if (r > 0.0) r_bord = std::min(r_bord, r);
  }
  if (!std::isfinite(r_bord)) return -1.0;
  return 1.0 - r_cas / r_bord;
}

double marge_cas_tous(const section_ba& s, const std::vector<double>& c, const std::vector<efforts_3>& cas) {
  double m = infini;
  for (const efforts_3& f : cas) {
    m = std::min(m, marge_cas(s, c, f));
    if (m < 0.0) break;
  }
  return m;
}

double facteur_minimal(const section_ba& s, const std::vector<double>& c, const std::vector<efforts_3>& cas,
                       double precision) {
  const auto g = [&](double t) { return marge_cas_tous(s, multiplier(s, c, t), cas); };
  if (g(0.0) >= 0.0) return 0.0;
  // A bracket about 1, widened fourfold at each try: the margin rises with t.
  double bas = 1.0, g_bas = g(1.0), haut = 1.0, g_haut = g_bas;
  for (double pas = 1e-3; pas < 1e30 && (g_bas >= 0.0 || g_haut < 0.0); pas *= 4.0) {
    if (g_haut < 0.0) {
      bas = haut;
      g_bas = g_haut;
      haut = 1.0 + pas;
      g_haut = g(haut);
    } else {
      haut = bas;
      g_haut = g_bas;
      bas = 1.0 / (1.0 + pas);
      g_bas = g(bas);
    }
  }
  if (g_haut < 0.0) return infini;
  if (g_bas >= 0.0) return 0.0;
  double t = racine(g, bas, g_bas, haut, g_haut, 0.0, 0.25 * precision * haut);
  // The side that holds, within the precision.
  t = std::clamp(t, bas, haut);
  while (t < haut && g(t) < 0.0) t = std::min(haut, t * (1.0 + 0.25 * precision));
  return t;
}

moindre_acier rechercher_moindre_acier(const section_ba& s, const std::vector<efforts_3>& cas, double precision) {
  std::vector<std::size_t> libres;
  for (std::size_t z = 0; z < s.zones.size(); ++z)
    if (s.zones[z].dimensionnable) libres.push_back(z);
  const std::size_t n = libres.size();
  std::vector<double> base(s.zones.size(), 1.0);
  // Fills from shares of the steel area (one per sizeable zone, summing to 1).
  const auto remplissages = [&](const std::vector<double>& parts) {
    std::vector<double> c = base;
    for (std::size_t j = 0; j < n; ++j) c[libres[j]] = parts[j] / aire_zone(s, static_cast<int>(libres[j]));
    return c;
  };
  // A grid over the shares: every share a multiple of 1/g.
  const int g = n <= 1 ? 1 : n == 2 ? 8 : n == 3 ? 6 : 4;
  std::vector<std::vector<double>> grille;
  std::vector<int> k(n, 0);
  const auto parcourir = [&](auto&& self, std::size_t j, int reste) -> void {
    if (j + 1 == n) {
      k[j] = reste;
      std::vector<double> parts(n);
      for (std::size_t i = 0; i < n; ++i) parts[i] = static_cast<double>(k[i]) / g;
      grille.push_back(parts);
      return;
    }
    for (int v = 0; v <= reste; ++v) {
      k[j] = v;
      self(self, j + 1, reste - v);
    }
  };
  parcourir(parcourir, 0, g);
  // Each point of the grid scaled until every case holds, the shares first
  // scaled by the area of the equal shares so that the scales are near 1.
  const double a0 = facteur_minimal(s, remplissages(std::vector<double>(n, 1.0 / n)), cas, 1e-2);
  const double unite = std::isfinite(a0) && a0 > 0.0 ? a0 : 1.0;
  std::vector<std::pair<double, std::vector<double>>> departs;
  for (auto parts : grille) {
    for (double& p : parts) p *= unite;
    const std::vector<double> c = remplissages(parts);
    const double t = facteur_minimal(s, c, cas, 1e-2);
    if (std::isfinite(t)) departs.push_back({t, multiplier(s, c, t)});
  }
  std::sort(departs.begin(), departs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  moindre_acier meilleur{{}, infini};
  const double precision_restauration = precision * 1e-2;
  const std::size_t nb_departs = std::min<std::size_t>(departs.size(), n <= 1 ? 1 : 2);
  for (std::size_t i = 0; i < nb_departs; ++i) {
    moindre_acier courant = restaurer(s, departs[i].second, cas, precision_restauration);
    // Steps of the programme linearised on the margins, within a radius (a
    // share of the area), each step's fills scaled until every case holds:
    // the radius doubles after a step that saves steel, else falls fourfold.
    double rayon = 0.25;
    for (int iter = 0; iter < 200 && rayon > precision && n > 1; ++iter) {
      const std::vector<double> pas = pas_linearise(s, courant, cas, libres, rayon);
      std::vector<double> c = courant.remplissages;
      for (std::size_t j = 0; j < n; ++j) c[libres[j]] = std::max(0.0, c[libres[j]] + pas[j]);
      const moindre_acier essai = aire_acier(s, c) < courant.aire ? restaurer(s, c, cas, precision_restauration)
                                                                  : moindre_acier{c, infini};
      if (essai.aire < courant.aire * (1.0 - precision_restauration)) {
        courant = essai;
        rayon = std::min(0.5, rayon * 2.0);
      } else {
        rayon *= 0.25;
      }
    }
    if (courant.aire < meilleur.aire) meilleur = courant;
  }
  return meilleur;
}
