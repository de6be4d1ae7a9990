// A stress-strain law read back from the mechanics store, for the tests of
// the store and of the materials.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "mechanics/store/sc2_matrice.hpp"
#include "mechanics/store/sc2_sections.hpp"

// A law as the store holds it.
struct loi_lue {
  std::vector<double> eps;  // starting strain of each interval
  sc2_matrice c;            // coefficients, row = power, column = interval - 1
  double e_min = 0.0;
  double e_max = 0.0;
  int trou = 0;
  bool decroissante = false;  // its shape: its stress falls somewhere

  // Stress at x by the store's rule: the last interval starting at or below x
  // (from the second on), else the first.
  double sigma(double x) const {
    int i = 0;
    for (int j = 1; j < static_cast<int>(eps.size()); ++j)
      if (eps[j] <= x) i = j;
    double s = 0.0;
    for (int k = c.lignes() - 1; k >= 0; --k) s = s * x + c(k, i);
    return s;
  }
  // Slope at x, by a central difference of the stress.
  double pente(double x, double h = 1e-9) const { return (sigma(x + h) - sigma(x - h)) / (2 * h); }
};

// True when the store holds a law under (material, limit state).
inline bool loi_existe(int mat, int el) {
  sc2_ier ier{};
  int n = 0, degre = 0;
  sc2_lire_dims_loi(mat, el, n, degre, ier);
  return ier[0] == 0;
}

// The law under (material, limit state); every read must succeed.
inline loi_lue lire_loi(int mat, int el) {
  loi_lue l;
  sc2_ier ier{};
  int n = 0, degre = 0;
  sc2_lire_dims_loi(mat, el, n, degre, ier);
  EXPECT_EQ(ier, (sc2_ier{0, 0})) << "loi " << mat << " " << el;
  if (ier[0] != 0) return l;
  l.eps.resize(static_cast<std::size_t>(n));
  l.c = sc2_matrice(degre + 1, n);
  sc2_lire_tabs_loi(mat, el, l.eps, l.c, ier);
  sc2_lire_bornes_loi(mat, el, l.e_min, l.e_max, ier);
  sc2_lire_type_trou(mat, el, l.trou, ier);
  sc2_lire_forme_loi(mat, el, l.decroissante, ier);
  EXPECT_EQ(ier, (sc2_ier{0, 0})) << "loi " << mat << " " << el;
  return l;
}
