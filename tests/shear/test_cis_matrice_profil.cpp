// The profile matrices of the shear systems: the factor and the solution
// against a dense Cholesky on small matrices, the fill kept within the
// profile, and the numbering that narrows the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "shear/cis_matrice_profil.hpp"

namespace {

using arete = std::array<int, 2>;
using dense = std::vector<std::vector<double>>;  // rows and columns from 0

// The textbook Cholesky A = T^T T of a dense matrix, T upper triangular.
dense cholesky_dense(const dense& a) {
  const std::size_t n = a.size();
  dense t(n, std::vector<double>(n, 0.0));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i; j < n; ++j) {
      double s = a[i][j];
      for (std::size_t p = 0; p < i; ++p) s -= t[p][i] * t[p][j];
      t[i][j] = i == j ? std::sqrt(s) : s / t[i][i];
    }
  return t;
}

// x with A x = b, from the dense factor.
std::vector<double> resoudre_dense(const dense& t, std::vector<double> b) {
  const std::size_t n = t.size();
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t l = 0; l < j; ++l) b[j] -= t[l][j] * b[l];
    b[j] /= t[j][j];
  }
  for (std::size_t j = n; j-- > 0;) {
    for (std::size_t l = j + 1; l < n; ++l) b[j] -= t[j][l] * b[l];
    b[j] /= t[j][j];
  }
  return b;
}

// The matrix of a graph's walls as the shear systems assemble it: a
// conductance d between the ends of each edge (a Laplacian), the last node a
// reference (its row kept only by a coupling row), plus an arrow row n
// coupling every node, as the torsion matrix.
struct essai {
  int n;
  std::vector<arete> aretes;
  dense a;
};
essai matrice_murs(int n, const std::vector<arete>& murs, bool fleche) {
  essai e{n, {}, dense(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n), 0.0))};
  const auto ajouter = [&](int i, int j, double v) {
    e.a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] += v;
    if (i != j) e.a[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)] += v;
  };
  double d = 1.0;
  for (const arete& m : murs) {
    d += 0.25;  // conductances of different sizes
    ajouter(m[0], m[0], d);
    ajouter(m[1], m[1], d);
    ajouter(m[0], m[1], -d);
    e.aretes.push_back(m);
  }
  // The reference: one node's diagonal gets a spring to the ground.
  ajouter(1, 1, 0.5);
  if (fleche) {
    for (int i = 1; i < n; ++i) {
      ajouter(i, n, 0.1 * i - 0.3);
      e.aretes.push_back({i, n});
    }
    ajouter(n, n, 10.0 * n);
  }
  return e;
}

cis_matrice_profil profil(const essai& e) {
  cis_matrice_profil a(e.n, e.aretes);
  for (int i = 1; i <= e.n; ++i)
    for (int j = i; j <= e.n; ++j)
      if (e.a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] != 0.0)
        a(i, j) = e.a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
  return a;
}

}  // namespace

// The profile: the first row of each column is its first non-zero, the
// diagonal always held; entries outside read 0.
TEST(CisMatriceProfil, Profil) {
  const std::vector<arete> non_nuls{{5, 2}, {3, 4}, {1, 5}, {4, 2}};
  const cis_matrice_profil a(5, non_nuls);
  const int premieres[] = {1, 2, 3, 2, 1};
  std::size_t taille = 0;
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(a.premiere_ligne(j), premieres[j - 1]) << j;
    taille += static_cast<std::size_t>(j - premieres[j - 1] + 1);
  }
  EXPECT_EQ(a.taille(), taille);
  EXPECT_EQ(cis_taille_profil(5, non_nuls), taille);
  EXPECT_TRUE(a.dans_profil(3, 5));
  EXPECT_TRUE(a.dans_profil(4, 2));
  EXPECT_FALSE(a.dans_profil(1, 4));
  EXPECT_EQ(a(1, 4), 0.0);
  EXPECT_EQ(a(5, 3), 0.0);
}

// The factor over the profile equals the dense factor, which is zero outside
// the profile (no fill beyond it), and the solution equals the dense one: a
// chain of walls with a closed loop and a branch, with and without the arrow
// row of the torsion matrix, numbered as given.
TEST(CisMatriceProfil, CommeLaFactorisationDense) {
  const std::vector<arete> murs{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 2}, {5, 6}, {6, 7}, {3, 8}};
  for (const bool fleche : {false, true}) {
    SCOPED_TRACE(fleche);
    const essai e = matrice_murs(fleche ? 9 : 8, murs, fleche);
    const dense t = cholesky_dense(e.a);
    cis_matrice_profil a = profil(e);
    cis_factorisation_choleski(a, 1e-10);
    for (int i = 1; i <= e.n; ++i)
      for (int j = i; j <= e.n; ++j) {
        const double attendu = t[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
        if (a.dans_profil(i, j))
          EXPECT_NEAR(std::as_const(a)(i, j), attendu, 1e-14 * std::max(1.0, std::fabs(attendu))) << i << " " << j;
        else
          EXPECT_EQ(attendu, 0.0) << i << " " << j;
      }
    std::vector<double> b(static_cast<std::size_t>(e.n));
    for (std::size_t k = 0; k < b.size(); ++k) b[k] = std::cos(1.0 + static_cast<double>(k));
    const std::vector<double> x_dense = resoudre_dense(t, b);
    std::vector<double> x = b;
    a.resoudre(x);
    for (std::size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(x[k], x_dense[k], 1e-13 * std::fabs(x_dense[k]) + 1e-15) << k;
    // A x = b, to rounding.
    for (std::size_t i = 0; i < x.size(); ++i) {
      double s = 0.0;
      for (std::size_t j = 0; j < x.size(); ++j) s += e.a[i][j] * x[j];
      EXPECT_NEAR(s, b[i], 1e-12) << i;
    }
  }
}

// The numbering is a permutation of 1..n; a chain numbered at random gets
// neighbours in consecutive rows (a profile of one entry above the diagonal
// at most); separate parts and lone nodes are numbered too.
TEST(CisMatriceProfil, NumerotationEtroite) {
  // The chain 7 - 3 - 9 - 1 - 4 - 10 - 2 - 8 - 5, with 6 alone, 11 - 12 apart.
  const std::vector<int> chaine{7, 3, 9, 1, 4, 10, 2, 8, 5};
  std::vector<arete> aretes;
  for (std::size_t k = 0; k + 1 < chaine.size(); ++k) aretes.push_back({chaine[k], chaine[k + 1]});
  aretes.push_back({12, 11});
  aretes.push_back({4, 4});  // a loop adds nothing
  aretes.push_back({1, 4});  // nor a repeat
  const std::vector<int> position = cis_numerotation_profil(12, aretes);
  ASSERT_EQ(position.size(), 13u);
  EXPECT_EQ(position[0], 0);
  EXPECT_EQ(std::set<int>(position.begin() + 1, position.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  for (const arete& a : aretes)
    EXPECT_LE(std::abs(position[static_cast<std::size_t>(a[0])] - position[static_cast<std::size_t>(a[1])]), 1)
        << a[0] << " " << a[1];
}

// The walls of a channel cut into many pieces (a chain of 1000 points), its
// points numbered far apart (neighbours 301 numbers away): the profile of
// their conductance matrix holds about 301 entries a column as numbered, at
// most two once renumbered.
TEST(CisMatriceProfil, ProfilDUnePieceDecoupee) {
  const int n = 1000;
  // Point k of the chain gets the number 1 + (301 k mod n), 301 = 7 x 43 being prime to n.
  const auto numero = [n](int k) { return 1 + (301 * k) % n; };
  std::vector<arete> murs;
  for (int k = 0; k + 1 < n; ++k) murs.push_back({numero(k), numero(k + 1)});
  const std::vector<int> position = cis_numerotation_profil(n, murs);
  std::vector<arete> renumerotes;
  for (const arete& m : murs)
    renumerotes.push_back({position[static_cast<std::size_t>(m[0])], position[static_cast<std::size_t>(m[1])]});
  EXPECT_LE(cis_matrice_profil(n, renumerotes).taille(), static_cast<std::size_t>(2 * n));
  EXPECT_GT(cis_matrice_profil(n, murs).taille(), static_cast<std::size_t>(n) * n / 10);
  // The size from the first rows alone is the built matrix's.
  EXPECT_EQ(cis_taille_profil(n, renumerotes), cis_matrice_profil(n, renumerotes).taille());
  EXPECT_EQ(cis_taille_profil(n, murs), cis_matrice_profil(n, murs).taille());
}

// The size of a profile without building it: the diagonal alone, an entry
// given in either order or repeated, a loop, an empty matrix.
TEST(CisMatriceProfil, TailleSansLaMatrice) {
  const struct {
    const char* nom;
    int n;
    std::vector<arete> non_nuls;
    std::size_t taille;
  } cas[] = {
      {"diagonale", 4, {}, 4},
      {"un terme, deux sens", 4, {{1, 4}, {4, 1}}, 4 + 3},
      {"repetes et boucle", 4, {{2, 3}, {3, 2}, {2, 2}, {1, 3}}, 4 + 2},
      {"vide", 0, {}, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(cis_taille_profil(c.n, c.non_nuls), c.taille);
    EXPECT_EQ(cis_matrice_profil(c.n, c.non_nuls).taille(), c.taille);
  }
}
