// An integration of stresses and tangent stiffness written for the tests,
// independent of the closed-form contour integration of the solvers: a
// polygon is cut into slices parallel to the neutral axis, each slice holding
// a set of chords whose lengths and moments are known; the slices are
// integrated by Gauss-Legendre over pieces bounded by the vertex levels and
// the law's breakpoints, where every integrand is a polynomial of low degree.
// A polyline is integrated by Gauss along its segments cut at the breakpoints.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace indep {

using point = std::array<double, 2>;
using vec3 = std::array<double, 3>;
using mat6 = std::array<double, 6>;

// A piecewise polynomial law: interval starts and one coefficient column per interval (powers 0 upward).
struct loi {
  std::vector<double> starts;
  std::vector<std::vector<double>> colonnes;

  int intervalle(double e) const {  // 0-based
    int i = 0;
    for (std::size_t k = 1; k < starts.size(); ++k)
      if (e >= starts[k]) i = static_cast<int>(k);
    return i;
  }
  double sigma(double e) const {
    double s = 0.0, p = 1.0;
    for (double a : colonnes[static_cast<std::size_t>(intervalle(e))]) {
      s += a * p;
      p *= e;
    }
    return s;
  }
  double module(double e) const {
    const std::vector<double>& c = colonnes[static_cast<std::size_t>(intervalle(e))];
    double s = 0.0, p = 1.0;
    for (std::size_t j = 1; j < c.size(); ++j) {
      s += static_cast<double>(j) * c[j] * p;
      p *= e;
    }
    return s;
  }
};

// Five-point Gauss-Legendre rule on [-1, 1]: exact to degree 9.
inline const std::array<double, 5> gauss_x = [] {
  const double a = std::sqrt(5.0 - 2.0 * std::sqrt(10.0 / 7.0)) / 3.0, b = std::sqrt(5.0 + 2.0 * std::sqrt(10.0 / 7.0)) / 3.0;
  return std::array<double, 5>{-b, -a, 0.0, a, b};
}();
inline const std::array<double, 5> gauss_w = [] {
  const double a = (322.0 + 13.0 * std::sqrt(70.0)) / 900.0, b = (322.0 - 13.0 * std::sqrt(70.0)) / 900.0;
  return std::array<double, 5>{b, a, 128.0 / 225.0, a, b};
}();

// Forces and packed stiffness of the region enclosed by the polygon (whatever its orientation) under the
// plane (Ex, Ry, Rz), strain Ex + Ry z - Rz y.
inline void polygone(const std::vector<point>& pts, const loi& l, const vec3& d, vec3& eff, mat6& mat) {
  eff = {};
  mat = {};
  const double w = std::hypot(d[1], d[2]);
  // n: unit gradient of the strain in (y, z); t: perpendicular. A point is u t + v n.
  const point n = w > 0.0 ? point{-d[2] / w, d[1] / w} : point{0.0, 1.0};
  const point t{n[1], -n[0]};
  const auto v_de = [&](const point& p) { return p[0] * n[0] + p[1] * n[1]; };
  const auto u_de = [&](const point& p) { return p[0] * t[0] + p[1] * t[1]; };
  std::vector<double> niveaux;
  for (const point& p : pts) niveaux.push_back(v_de(p));
  const double v_min = *std::min_element(niveaux.begin(), niveaux.end());
  const double v_max = *std::max_element(niveaux.begin(), niveaux.end());
  if (w > 0.0)
    for (double b : l.starts) {
      const double v = (b - d[0]) / w;
      if (v > v_min && v < v_max) niveaux.push_back(v);
    }
  std::sort(niveaux.begin(), niveaux.end());
  const std::size_t m = pts.size();
  for (std::size_t k = 0; k + 1 < niveaux.size(); ++k) {
    const double va = niveaux[k], vb = niveaux[k + 1];
    if (!(vb > va)) continue;
    for (std::size_t g = 0; g < 5; ++g) {
      const double v = 0.5 * (va + vb) + 0.5 * (vb - va) * gauss_x[g];
      const double poids = 0.5 * (vb - va) * gauss_w[g];
      std::vector<double> us;
      for (std::size_t i = 0; i < m; ++i) {
        const point& p = pts[i];
        const point& q = pts[(i + 1) % m];
        const double vp = v_de(p), vq = v_de(q);
        if ((vp <= v && v < vq) || (vq <= v && v < vp))
          us.push_back(u_de(p) + (v - vp) / (vq - vp) * (u_de(q) - u_de(p)));
      }
      std::sort(us.begin(), us.end());
      double l0 = 0.0, l1 = 0.0, l2 = 0.0;  // int du, int u du, int u^2 du over the chords
      for (std::size_t c = 0; c + 1 < us.size(); c += 2) {
        const double a = us[c], b = us[c + 1];
        l0 += b - a;
        l1 += (b * b - a * a) / 2.0;
        l2 += (b * b * b - a * a * a) / 3.0;
      }
      const double e = d[0] + w * v;
      const double s = l.sigma(e) * poids, et = l.module(e) * poids;
      // y = u t_y + v n_y, z = u t_z + v n_z.
      const double iy = t[0] * l1 + n[0] * v * l0, iz = t[1] * l1 + n[1] * v * l0;
      const double iyy = t[0] * t[0] * l2 + 2.0 * t[0] * n[0] * v * l1 + n[0] * n[0] * v * v * l0;
      const double izz = t[1] * t[1] * l2 + 2.0 * t[1] * n[1] * v * l1 + n[1] * n[1] * v * v * l0;
      const double iyz = t[0] * t[1] * l2 + (t[0] * n[1] + t[1] * n[0]) * v * l1 + n[0] * n[1] * v * v * l0;
      eff[0] += s * l0;
      eff[1] += s * iz;
      eff[2] -= s * iy;
      mat[0] += et * l0;
      mat[1] += et * iz;
      mat[2] += et * izz;
      mat[3] -= et * iy;
      mat[4] -= et * iyz;
      mat[5] += et * iyy;
    }
  }
}

// Forces and packed stiffness of an open polyline of thickness p.
inline void polyligne(const std::vector<point>& pts, double p, const loi& l, const vec3& d, vec3& eff, mat6& mat) {
  eff = {};
  mat = {};
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const point a = pts[i], b = pts[i + 1];
    const double longueur = std::hypot(b[0] - a[0], b[1] - a[1]);
    const double ea = d[0] + d[1] * a[1] - d[2] * a[0], eb = d[0] + d[1] * b[1] - d[2] * b[0];
    std::vector<double> ts{0.0, 1.0};
    for (double s : l.starts)
      if ((s - ea) * (s - eb) < 0.0) ts.push_back((s - ea) / (eb - ea));
    std::sort(ts.begin(), ts.end());
    for (std::size_t k = 0; k + 1 < ts.size(); ++k)
      for (std::size_t g = 0; g < 5; ++g) {
        const double tt = 0.5 * (ts[k] + ts[k + 1]) + 0.5 * (ts[k + 1] - ts[k]) * gauss_x[g];
        const double poids = 0.5 * (ts[k + 1] - ts[k]) * gauss_w[g] * longueur * p;
        const double y = a[0] + tt * (b[0] - a[0]), z = a[1] + tt * (b[1] - a[1]);
        const double e = d[0] + d[1] * z - d[2] * y;
        const double s = l.sigma(e) * poids, et = l.module(e) * poids;
        const vec3 f{s, s * z, -s * y};
        const mat6 k6{et, et * z, et * z * z, -et * y, -et * y * z, et * y * y};
        for (std::size_t j = 0; j < 3; ++j) eff[j] += f[j];
        for (std::size_t j = 0; j < 6; ++j) mat[j] += k6[j];
      }
  }
}

// Forces and stiffness of points of area p each.
inline void semis(const std::vector<point>& pts, double p, const loi& l, const vec3& d, vec3& eff, mat6& mat) {
  eff = {};
  mat = {};
  for (const point& q : pts) {
    const double e = d[0] + d[1] * q[1] - d[2] * q[0];
    const double s = l.sigma(e) * p, et = l.module(e) * p;
    eff[0] += s;
    eff[1] += s * q[1];
    eff[2] -= s * q[0];
    const mat6 k6{et, et * q[1], et * q[1] * q[1], -et * q[0], -et * q[0] * q[1], et * q[0] * q[0]};
    for (std::size_t j = 0; j < 6; ++j) mat[j] += k6[j];
  }
}

}  // namespace indep
