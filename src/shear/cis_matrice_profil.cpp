// Symmetric matrices stored by their profile: the numbering that keeps the
// profile narrow, the profile of a matrix, its Cholesky factorisation and the
// solution of a system with its factor.
// Calls nothing outside the standard library.
#include "shear/cis_matrice_profil.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The neighbours of each node 1..n, in increasing order, without repeats or loops.
std::vector<std::vector<int>> loc_voisins(int n, std::span<const std::array<int, 2>> aretes) {
  std::vector<std::vector<int>> voisins(static_cast<std::size_t>(n) + 1);
  for (const std::array<int, 2>& a : aretes) {
    if (a[0] == a[1]) continue;
    voisins[static_cast<std::size_t>(a[0])].push_back(a[1]);
    voisins[static_cast<std::size_t>(a[1])].push_back(a[0]);
  }
  for (std::vector<int>& v : voisins) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
  return voisins;
}

// The breadth-first levels of the nodes reachable from `racine` among those
// not yet numbered (`numerote` false): the nodes level by level.
struct loc_niveaux {
  std::vector<int> noeuds;  // every node reached, level by level
  std::size_t debut_dernier = 0;  // where the last level starts in `noeuds`
  int profondeur = 0;             // number of levels after the root's
};
loc_niveaux loc_parcours(const std::vector<std::vector<int>>& voisins, const std::vector<char>& numerote,
                         std::vector<int>& marque, int passage, int racine) {
  loc_niveaux r;
  r.noeuds.push_back(racine);
  marque[static_cast<std::size_t>(racine)] = passage;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = r.noeuds.size();
    for (std::size_t k = debut; k < fin; ++k)
      for (const int v : voisins[static_cast<std::size_t>(r.noeuds[k])]) {
        if (numerote[static_cast<std::size_t>(v)] || marque[static_cast<std::size_t>(v)] == passage) continue;
        marque[static_cast<std::size_t>(v)] = passage;
        r.noeuds.push_back(v);
      }
    if (r.noeuds.size() == fin) {
      r.debut_dernier = debut;
      return r;
    }
    debut = fin;
    ++r.profondeur;
  }
}

// The first row of each column 1..n (element 0 unused) of the profile that
// holds the diagonal and the entries of `non_nuls`: the smallest row of a
// non-zero in the column, the diagonal's when there is none above.
std::vector<int> loc_premieres_lignes(int n, std::span<const std::array<int, 2>> non_nuls) {
  std::vector<int> premiere(static_cast<std::size_t>(n) + 1);
  for (int j = 1; j <= n; ++j) premiere[static_cast<std::size_t>(j)] = j;
  for (const std::array<int, 2>& a : non_nuls) {
    int& p = premiere[static_cast<std::size_t>(std::max(a[0], a[1]))];
    p = std::min(p, std::min(a[0], a[1]));
  }
  return premiere;
}

}  // namespace

std::size_t cis_taille_profil(int n, std::span<const std::array<int, 2>> non_nuls) {
  const std::vector<int> premiere = loc_premieres_lignes(n, non_nuls);
  std::size_t taille = 0;
  for (int j = 1; j <= n; ++j) taille += static_cast<std::size_t>(j - premiere[static_cast<std::size_t>(j)] + 1);
  return taille;
}

std::vector<int> cis_numerotation_profil(int n, std::span<const std::array<int, 2>> aretes) {
  const std::vector<std::vector<int>> voisins = loc_voisins(n, aretes);
  const auto degre = [&](int i) { return voisins[static_cast<std::size_t>(i)].size(); };
  // Of two nodes, the one of smaller degree, then of smaller number.
  const auto avant = [&](int a, int b) { return degre(a) != degre(b) ? degre(a) < degre(b) : a < b; };
  std::vector<char> numerote(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> marque(static_cast<std::size_t>(n) + 1, 0);
  int passage = 0;
  std::vector<int> ordre;  // Cuthill-McKee order
  ordre.reserve(static_cast<std::size_t>(n));
  for (int depart = 1; depart <= n; ++depart) {
    if (numerote[static_cast<std::size_t>(depart)]) continue;
    // A pseudo-peripheral node of the part of `depart`: from a node, the
    // smallest node of its last level as long as that level lies deeper.
    int racine = depart;
    loc_niveaux niveaux = loc_parcours(voisins, numerote, marque, ++passage, racine);
    while (true) {
      const auto dernier = niveaux.noeuds.begin() + static_cast<std::ptrdiff_t>(niveaux.debut_dernier);
      const int candidat = *std::min_element(dernier, niveaux.noeuds.end(), avant);
      loc_niveaux depuis_candidat = loc_parcours(voisins, numerote, marque, ++passage, candidat);
      if (depuis_candidat.profondeur <= niveaux.profondeur) break;
      racine = candidat;
      niveaux = std::move(depuis_candidat);
    }
    // Cuthill-McKee: level by level, the neighbours of each node by degree.
    const std::size_t debut = ordre.size();
    ordre.push_back(racine);
    numerote[static_cast<std::size_t>(racine)] = 1;
    std::vector<int> nouveaux;
    for (std::size_t k = debut; k < ordre.size(); ++k) {
      nouveaux.clear();
      for (const int v : voisins[static_cast<std::size_t>(ordre[k])])
        if (!numerote[static_cast<std::size_t>(v)]) nouveaux.push_back(v);
      std::sort(nouveaux.begin(), nouveaux.end(), avant);
      for (const int v : nouveaux) {
        numerote[static_cast<std::size_t>(v)] = 1;
        ordre.push_back(v);
      }
    }
  }
  // Reversed, the order narrows the profile further.
  std::vector<int> position(static_cast<std::size_t>(n) + 1, 0);
  for (std::size_t k = 0; k < ordre.size(); ++k)
    position[static_cast<std::size_t>(ordre[k])] = n - static_cast<int>(k);
  return position;
}

cis_matrice_profil::cis_matrice_profil(int n, std::span<const std::array<int, 2>> non_nuls)
    : n_(n), premiere_(loc_premieres_lignes(n, non_nuls)), debut_(static_cast<std::size_t>(n) + 2, 0) {
  for (int j = 1; j <= n; ++j)
    debut_[static_cast<std::size_t>(j) + 1] =
        debut_[static_cast<std::size_t>(j)] + static_cast<std::size_t>(j - premiere_[static_cast<std::size_t>(j)] + 1);
  valeurs_.assign(debut_[static_cast<std::size_t>(n) + 1], 0.0);
  // The rows of the profile right of the diagonal, each in increasing column order.
  debut_ligne_.assign(static_cast<std::size_t>(n) + 2, 0);
  for (int l = 1; l <= n; ++l)
    for (int j = premiere_[static_cast<std::size_t>(l)]; j < l; ++j) ++debut_ligne_[static_cast<std::size_t>(j) + 1];
  for (int j = 1; j <= n; ++j) debut_ligne_[static_cast<std::size_t>(j) + 1] += debut_ligne_[static_cast<std::size_t>(j)];
  colonnes_.resize(debut_ligne_[static_cast<std::size_t>(n) + 1]);
  std::vector<std::size_t> suivant(debut_ligne_.begin(), debut_ligne_.end() - 1);
  for (int l = 1; l <= n; ++l)
    for (int j = premiere_[static_cast<std::size_t>(l)]; j < l; ++j) colonnes_[suivant[static_cast<std::size_t>(j)]++] = l;
}

bool cis_matrice_profil::dans_profil(int i, int j) const {
  const int a = std::min(i, j);
  const int b = std::max(i, j);
  return a >= 1 && b <= n_ && a >= premiere_[static_cast<std::size_t>(b)];
}

double& cis_matrice_profil::operator()(int i, int j) {
  const int a = std::min(i, j);
  const int b = std::max(i, j);
  return valeurs_[position(a, b)];
}

double cis_matrice_profil::operator()(int i, int j) const {
  return dans_profil(i, j) ? valeurs_[position(std::min(i, j), std::max(i, j))] : 0.0;
}

int cis_factorisation_choleski(cis_matrice_profil& a, double eps) {
  const int n = a.n_;
  std::vector<double> inverse(static_cast<std::size_t>(n) + 1, 0.0);  // 1 / T(i, i)
  std::vector<double>& v = a.valeurs_;
  // Column by column, each entry T(i, j) = (a(i, j) - sum over p < i of
  // T(p, i) T(p, j)) / T(i, i), the sum taken from p = i - 1 down, over the
  // rows where both columns lie within the profile (the others are zero).
  for (int j = 1; j <= n; ++j) {
    const int fj = a.premiere_[static_cast<std::size_t>(j)];
    const std::size_t dj = a.debut_[static_cast<std::size_t>(j)];
    for (int i = fj; i <= j; ++i) {
      const int fi = a.premiere_[static_cast<std::size_t>(i)];
      const std::size_t di = a.debut_[static_cast<std::size_t>(i)];
      const std::size_t ij = dj + static_cast<std::size_t>(i - fj);
      double dsum = v[ij];
      for (int p = i - 1; p >= std::max(fi, fj); --p)
        dsum -= v[di + static_cast<std::size_t>(p - fi)] * v[dj + static_cast<std::size_t>(p - fj)];
      if (i < j) {
        v[ij] = dsum * inverse[static_cast<std::size_t>(i)];
        continue;
      }
      // The pivot, against its diagonal entry before factorisation.
      const double tol = std::fabs(eps * v[ij]);
      if (dsum - tol <= 0.0) return j;
      v[ij] = std::sqrt(dsum);
      inverse[static_cast<std::size_t>(j)] = 1.0 / v[ij];
    }
  }
  return 0;
}

void cis_matrice_profil::descendre(std::span<double> x) const {
  const auto xi = [&x](int i) -> double& { return x[static_cast<std::size_t>(i - 1)]; };
  // Row j of T^T is column j of T.
  for (int j = 1; j <= n_; ++j) {
    double s = xi(j);
    for (int l = premiere_[static_cast<std::size_t>(j)]; l < j; ++l) s -= valeurs_[position(l, j)] * xi(l);
    xi(j) = s / valeurs_[position(j, j)];
  }
}

void cis_matrice_profil::remonter(std::span<double> x, int derniere) const {
  const auto xi = [&x](int i) -> double& { return x[static_cast<std::size_t>(i - 1)]; };
  for (int j = derniere; j >= 1; --j) {
    double s = xi(j);
    for (std::size_t k = debut_ligne_[static_cast<std::size_t>(j)]; k < debut_ligne_[static_cast<std::size_t>(j) + 1];
         ++k) {
      const int l = colonnes_[k];
      s -= valeurs_[position(j, l)] * xi(l);
    }
    xi(j) = s / valeurs_[position(j, j)];
  }
}

void cis_matrice_profil::resoudre(std::span<double> x) const {
  descendre(x);
  remonter(x, n_);
}
