// Helpers of the tests of the creep-aware solver.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "aide_solveurs.hpp"
#include "commun/fichiers_test.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_efforts_generalises.hpp"

namespace aide {

constexpr int el = 1010;  // limit state of the tests

// Makes a zone creep with the coefficient c (strain per unit stress).
inline void fluer(int num_section, int num_zone, double c) {
  paire ier{};
  sc2_fixer_fluante(num_section, num_zone, true, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  sc2_fixer_c_fluage(num_section, num_zone, c, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
}

// Prepares the section for the creep solver, the error stack cleared first.
inline paire preparer_fluage(gbd_section& s, int etat = el) {
  paire ier{-1, -1};
  sc2_err_effacer();
  eff_g_section_calcul(s, etat, ier);
  return ier;
}

// Strain of the plane (Ex, Ry, Rz) at (y, z).
inline double deformation(const std::array<double, 3>& d, double y, double z) { return d[0] + d[1] * z - d[2] * y; }

// A law of the store for the independent integration.
inline indep::loi indep_de(const gbd_loi& l) {
  indep::loi r{l.epsilons, {}};
  for (int i = 0; i < l.coeffs.colonnes(); ++i) {
    const std::span<const double> c = l.coeffs.colonne(i);
    r.colonnes.emplace_back(c.begin(), c.end());
  }
  return r;
}

// The pointwise creep recursion: the stress and modulus of the true law at
// the last column's mechanical strain at (y, z), the earlier stresses read on
// the approximation law at their own mechanical strains.
struct reference_ponctuelle {
  using vec3 = std::array<double, 3>;
  using mat6 = std::array<double, 6>;

  indep::loi vraie, approx;
  double c;
  std::vector<vec3> tab;

  double meca(double y, double z) const {
    std::vector<double> s;
    double m = deformation(tab[0], y, z);
    for (std::size_t g = 2; g <= tab.size(); ++g) {
      s.push_back(approx.sigma(m));
      double moyenne = 0.0;
      for (std::size_t j = 1; j <= g - 1; ++j)
        moyenne += std::ldexp(1.0, j == 1 ? 2 - static_cast<int>(g) : static_cast<int>(j) - static_cast<int>(g)) *
                   s[j - 1];
      m = deformation(tab[g - 1], y, z) - c * moyenne;
    }
    return m;
  }

  // Gauss over fine pieces of the segment from a to b, each piece cut where the
  // true law changes interval (its modulus may jump there); f(y, z, sigma, modulus, weight).
  template <class F>
  void segment(const point& a, const point& b, int pieces, F&& f) const {
    const auto en = [&](double t) { return point{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])}; };
    const auto intervalle = [&](double t) {
      const point q = en(t);
      return vraie.intervalle(meca(q[0], q[1]));
    };
    const auto gauss = [&](double t0, double t1) {
      for (std::size_t g = 0; g < 5; ++g) {
        const double t = 0.5 * (t0 + t1) + 0.5 * (t1 - t0) * indep::gauss_x[g];
        const point q = en(t);
        const double e = meca(q[0], q[1]);
        f(q[0], q[1], vraie.sigma(e), vraie.module(e), 0.5 * (t1 - t0) * indep::gauss_w[g]);
      }
    };
    for (int k = 0; k < pieces; ++k) {
      double t0 = static_cast<double>(k) / pieces, t1 = static_cast<double>(k + 1) / pieces;
      if (intervalle(t0) == intervalle(t1)) {
        gauss(t0, t1);
        continue;
      }
      double lo = t0, hi = t1;
      for (int i = 0; i < 60; ++i) (intervalle(0.5 * (lo + hi)) == intervalle(t0) ? lo : hi) = 0.5 * (lo + hi);
      gauss(t0, lo);
      gauss(lo, t1);
    }
  }

  // Forces and stiffness of the rectangle [y0, y1] x [z0, z1] for planes without Rz.
  void rectangle(double y0, double y1, double z0, double z1, vec3& eff, mat6& mat) const {
    eff = {};
    mat = {};
    const double b = y1 - y0, sy = (y1 * y1 - y0 * y0) / 2.0, syy = (y1 * y1 * y1 - y0 * y0 * y0) / 3.0;
    segment({0.0, z0}, {0.0, z1}, 2000, [&](double, double z, double sigma, double module, double w) {
      const double s = sigma * w * (z1 - z0), e = module * w * (z1 - z0);
      eff[0] += b * s;
      eff[1] += b * s * z;
      eff[2] -= sy * s;
      mat[0] += b * e;
      mat[1] += b * e * z;
      mat[2] += b * e * z * z;
      mat[3] -= sy * e;
      mat[4] -= sy * e * z;
      mat[5] += syy * e;
    });
  }

  // Forces and stiffness of an open polyline of thickness p.
  void polyligne(const std::vector<point>& pts, double p, vec3& eff, mat6& mat) const {
    eff = {};
    mat = {};
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      const double l = std::hypot(pts[i + 1][0] - pts[i][0], pts[i + 1][1] - pts[i][1]) * p;
      segment(pts[i], pts[i + 1], 2000, [&](double y, double z, double sigma, double module, double w) {
        ajouter_point(y, z, sigma * w * l, module * w * l, eff, mat);
      });
    }
  }

  // Adds the force s and the stiffness e carried at (y, z).
  static void ajouter_point(double y, double z, double s, double e, vec3& eff, mat6& mat) {
    eff[0] += s;
    eff[1] += s * z;
    eff[2] -= s * y;
    const mat6 k{e, e * z, e * z * z, -e * y, -e * y * z, e * y * y};
    for (std::size_t j = 0; j < 6; ++j) mat[j] += k[j];
  }

  // Forces and stiffness of points of area p each.
  void semis(const std::vector<point>& pts, double p, vec3& eff, mat6& mat) const {
    eff = {};
    mat = {};
    for (const point& q : pts) {
      const double m = meca(q[0], q[1]);
      ajouter_point(q[0], q[1], vraie.sigma(m) * p, vraie.module(m) * p, eff, mat);
    }
  }
};

}  // namespace aide
