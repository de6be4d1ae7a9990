// A rectangular array of doubles, stored column by column, as the mechanics
// library passes its two-dimensional arrays: the coefficients of a law (row
// k = power k of the strain, column i = interval i+1), point coordinates
// (row 0 = y, row 1 = z, one column per point), force columns of the sizing,
// the plane matrix of an interaction diagram. Indices start at 0.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

class sc2_matrice {
 public:
  sc2_matrice() = default;
  sc2_matrice(int lignes, int colonnes, double valeur = 0.0)
      : nl_(lignes > 0 ? lignes : 0),
        nc_(colonnes > 0 ? colonnes : 0),
        v_(static_cast<std::size_t>(nl_) * static_cast<std::size_t>(nc_), valeur) {}

  int lignes() const { return nl_; }
  int colonnes() const { return nc_; }
  bool vide() const { return v_.empty(); }

  double& operator()(int i, int j) { return v_[indice(i, j)]; }
  double operator()(int i, int j) const { return v_[indice(i, j)]; }

  // Column j, contiguous.
  std::span<double> colonne(int j) { return {v_.data() + indice(0, j), static_cast<std::size_t>(nl_)}; }
  std::span<const double> colonne(int j) const { return {v_.data() + indice(0, j), static_cast<std::size_t>(nl_)}; }
  // Every value, column after column.
  std::span<double> valeurs() { return v_; }
  std::span<const double> valeurs() const { return v_; }

  void remplir(double valeur) {
    for (double& x : v_) x = valeur;
  }
  // Releases the values: the array becomes 0 by 0.
  void liberer() {
    nl_ = nc_ = 0;
    std::vector<double>().swap(v_);
  }

  friend bool operator==(const sc2_matrice&, const sc2_matrice&) = default;

 private:
  std::size_t indice(int i, int j) const {
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(nl_) + static_cast<std::size_t>(i);
  }
  int nl_ = 0;
  int nc_ = 0;
  std::vector<double> v_;
};
