// The symmetric matrices of the shear section's linear systems, stored by
// their profile (skyline): a numbering of the junction points that keeps the
// profile narrow (reverse Cuthill-McKee), the profile of a matrix from its
// non-zero entries, its Cholesky factorisation in place and the solution of
// a system with the factor. A factorisation costs, for each entry of the
// profile, the overlap of its row's and its column's profiles: the order
// times the square of the profile's width at most, not the cube of the order.
// Calls nothing outside the standard library.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

// A numbering of the nodes 1..n of a graph given by its edges (pairs of nodes
// from 1, in any order, repeats and loops allowed) that keeps the profile of
// its Laplacian narrow: reverse Cuthill-McKee, each connected part from a
// pseudo-peripheral node, neighbours by increasing degree, ties by number.
// Element i (1..n) of the result is the position of node i; element 0 is 0.
std::vector<int> cis_numerotation_profil(int n, std::span<const std::array<int, 2>> aretes);

// A symmetric matrix of order n whose column j holds its entries from row
// premiere_ligne(j) to the diagonal, those above being zero. Its Cholesky
// factor T (A = T^T T, T upper triangular) has the same profile and is stored
// over it.
class cis_matrice_profil;

// The number of entries of the profile of order n that holds the diagonal and
// the entries (i, j) of `non_nuls` (from 1, either order): the taille() of
// cis_matrice_profil(n, non_nuls), from the first row of each column alone,
// without its values.
std::size_t cis_taille_profil(int n, std::span<const std::array<int, 2>> non_nuls);

// Factorises `a` in place into T^T T. Returns 0, or the first row whose
// pivot is not above eps times the absolute value of its diagonal entry
// before factorisation: the factorisation stops there, and the matrix is
// left half factorised.
int cis_factorisation_choleski(cis_matrice_profil& a, double eps);

class cis_matrice_profil {
 public:
  cis_matrice_profil() = default;
  // The profile of order n that holds the diagonal and the entries (i, j) of
  // `non_nuls` (from 1, either order); every entry 0.
  cis_matrice_profil(int n, std::span<const std::array<int, 2>> non_nuls);

  int ordre() const { return n_; }
  int premiere_ligne(int j) const { return premiere_[static_cast<std::size_t>(j)]; }
  // Number of entries stored.
  std::size_t taille() const { return valeurs_.size(); }
  // Whether entry (i, j) (either order) lies within the profile.
  bool dans_profil(int i, int j) const;
  // Entry (i, j) (either order), which must lie within the profile.
  double& operator()(int i, int j);
  // Entry (i, j) (either order); 0 outside the profile.
  double operator()(int i, int j) const;

  // With the factor in place, x holding n values (x[j - 1] for row j):
  // T^T y = b, x holding b on entry and y on return (each row's sum in
  // increasing column order).
  void descendre(std::span<double> x) const;
  // T x = y for the rows `derniere` down to 1, the values of the rows below
  // `derniere` given: x holds y on entry and x on return (each row's sum in
  // increasing column order).
  void remonter(std::span<double> x, int derniere) const;
  // T^T T x = b: both.
  void resoudre(std::span<double> x) const;

 private:
  friend int cis_factorisation_choleski(cis_matrice_profil& a, double eps);
  int n_ = 0;
  std::vector<int> premiere_;        // first row of each column, 1..n (0 unused)
  std::vector<std::size_t> debut_;   // position of (premiere(j), j) in valeurs_, 1..n+1
  std::vector<double> valeurs_;      // the columns one after the other
  // Row j's entries right of the diagonal: the columns l > j whose profile
  // reaches row j, in increasing order, at colonnes_[debut_ligne_[j] ..
  // debut_ligne_[j + 1] - 1].
  std::vector<std::size_t> debut_ligne_;
  std::vector<int> colonnes_;
  std::size_t position(int i, int j) const {
    return debut_[static_cast<std::size_t>(j)] + static_cast<std::size_t>(i - premiere_[static_cast<std::size_t>(j)]);
  }
};
