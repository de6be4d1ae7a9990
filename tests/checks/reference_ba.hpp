// An independent model of the reinforced-concrete beam of the tests, written
// from EN 1992-1-1: the parabola-rectangle law of 3.1.7(1) (n = 2, εc2 2 ‰,
// εcu2 3.5 ‰, f_cd = αcc fck / γc with αcc = 1, γc = 1.5), the design law of
// reinforcing steel of 3.2.7(2) with a horizontal top branch (f_yd = f_yk / γs,
// γs = 1.15, Es = 200 000 MPa, εud = 0.05), bars carrying nothing in
// compression; integrated over the section by the midpoint rule.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

struct modele_ba {
  double b = 0.3, h = 0.5;  // rectangle y in [0, b], z in [0, h], m
  double fcd = 30.0 / 1.5;  // MPa
  double ec2 = 0.002, ecu2 = 0.0035;
  double es = 200000.0, fyd = 500.0 / 1.15, eud = 0.05;
  double diametre = 0.02;
  std::vector<std::array<double, 2>> barres{{0.05, 0.05}, {0.15, 0.05}, {0.25, 0.05}};

  double aire_barre() const { return std::numbers::pi * diametre * diametre / 4; }
  double aire_aciers() const { return aire_barre() * static_cast<double>(barres.size()); }
  double d() const { return h - barres[0][1]; }

  // Stress of the concrete, positive in compression (EN 1992-1-1 (3.17), (3.18)).
  double sigma_beton(double eps) const {
    if (eps <= 0) return 0.0;
    if (eps < ec2) return fcd * (1 - (1 - eps / ec2) * (1 - eps / ec2));
    return fcd;
  }
  // Stress of the bars: nothing in compression, elastic then f_yd in tension.
  double sigma_acier(double eps) const {
    if (eps >= 0) return 0.0;
    return std::max(es * eps, -fyd);
  }

  // (N, My, Mz) of the plane (Ex, Ry, Rz) given in the frame of origin (y0, z0)
  // and angle 0: strain Ex + Ry z' − Rz y', My = ∫σ z', Mz = −∫σ y'.
  std::array<double, 3> efforts(const std::array<double, 3>& plan, double y0, double z0, int ny = 30,
                                int nz = 3000) const {
    std::array<double, 3> f{0, 0, 0};
    const double dy = b / ny, dz = h / nz;
    const auto ajouter = [&](double y, double z, double sigma, double aire) {
      f[0] += sigma * aire;
      f[1] += sigma * (z - z0) * aire;
      f[2] -= sigma * (y - y0) * aire;
    };
    const auto deformation = [&](double y, double z) { return plan[0] + plan[1] * (z - z0) - plan[2] * (y - y0); };
    for (int i = 0; i < ny; ++i)
      for (int k = 0; k < nz; ++k) {
        const double y = (i + 0.5) * dy, z = (k + 0.5) * dz;
        ajouter(y, z, sigma_beton(deformation(y, z)), dy * dz);
      }
    // The bars are counted in the concrete too; take their area out of it.
    for (const auto& p : barres) {
      const double e = deformation(p[0], p[1]);
      ajouter(p[0], p[1], sigma_acier(e) - sigma_beton(e), aire_barre());
    }
    return f;
  }

  // Moment capacity of the under-reinforced section by the rectangular block
  // of 3.1.7(3) (λ = 0.8, η = 1), MN·m.
  double moment_bloc() const {
    const double t = aire_aciers() * fyd;
    const double x = t / (0.8 * fcd * b);
    return t * (d() - 0.4 * x);
  }

  // (N, My) of the plane Ex + Ry z (section axes, no y term), strips in z.
  std::array<double, 2> efforts_z(double ex, double ry, int nz = 400) const {
    double n = 0, m = 0;
    const double dz = h / nz;
    for (int k = 0; k < nz; ++k) {
      const double z = (k + 0.5) * dz;
      const double s = sigma_beton(ex + ry * z) * b * dz;
      n += s;
      m += s * z;
    }
    for (const auto& p : barres) {
      const double s = sigma_acier(ex + ry * p[1]) * aire_barre();
      n += s;
      m += s * p[1];
    }
    return {n, m};
  }
  // The moment about z = 0 that the section carries under the axial force n
  // at the largest curvature of sign `signe` whose plane keeps every strain
  // within the bounds (concrete at most εcu2, bars at least −εud): strain
  // compatibility, by bisection on the curvature and, inside, on Ex.
  double moment_limite(double n, int signe) const {
    const auto plan_pour_n = [&](double ry, double& ex) {
      double bas = -1.0, haut = 1.0;
      if (efforts_z(bas, ry)[0] > n || efforts_z(haut, ry)[0] < n) return false;
      for (int i = 0; i < 60; ++i) {
        const double mil = 0.5 * (bas + haut);
        (efforts_z(mil, ry)[0] < n ? bas : haut) = mil;
      }
      ex = 0.5 * (bas + haut);
      return true;
    };
    const auto admissible = [&](double ry, double& ex) {
      if (!plan_pour_n(ry, ex)) return false;
      const double e_max = std::max(ex, ex + ry * h);
      double e_min_acier = 1e9;
      for (const auto& p : barres) e_min_acier = std::min(e_min_acier, ex + ry * p[1]);
      return e_max <= ecu2 * (1 + 1e-9) && e_min_acier >= -eud * (1 + 1e-9);
    };
    double ex = 0;
    double bas = 0.0, haut = 2.0;
    if (!admissible(0.0, ex)) return std::nan("");
    for (int i = 0; i < 50; ++i) {
      const double mil = 0.5 * (bas + haut);
      double e = 0;
      (admissible(signe * mil, e) ? bas : haut) = mil;
    }
    admissible(signe * bas, ex);
    return efforts_z(ex, signe * bas)[1];
  }
};
