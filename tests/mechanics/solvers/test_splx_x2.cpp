#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "mechanics/solvers/splx_x2.hpp"
#include "platform/format.hpp"

namespace {

// A linear programme min c.x subject to rows a(i,:).x <= b(i), rows given as written.
struct programme {
  std::vector<std::vector<double>> lignes;
  std::vector<double> b;
  std::vector<double> c;

  // aa stored by columns.
  std::vector<double> par_colonnes() const {
    const std::size_t m = lignes.size(), n = c.size();
    std::vector<double> v(m * n);
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = 0; j < n; ++j) v[j * m + i] = lignes[i][j];
    return v;
  }
};

struct resultat {
  std::vector<double> x;
  double f = -1.0;
  int ier = -1;
  std::vector<int> flags;
};

resultat resoudre(const programme& p, std::vector<int> flags = {}, bool avec_retries = false) {
  const std::vector<double> aa = p.par_colonnes();
  resultat r;
  r.x.assign(p.c.size(), -7.0);
  r.flags = flags.empty() ? std::vector<int>(p.b.size(), 0) : flags;
  const splx_matrice vue{aa, p.lignes.size(), p.c.size()};
  if (avec_retries)
    splx_solve_g(vue, p.b, p.c, r.x, r.f, r.ier, r.flags);
  else
    splx_solve(vue, p.b, p.c, r.x, r.f, r.ier, r.flags);
  return r;
}

// Solves the n x n system M y = r by elimination with partial pivoting; false when singular.
bool resoudre_systeme(std::vector<std::vector<double>> m, std::vector<double> r, std::vector<double>& y) {
  const std::size_t n = r.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t piv = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(m[i][k]) > std::fabs(m[piv][k])) piv = i;
    if (std::fabs(m[piv][k]) < 1e-9) return false;
    std::swap(m[k], m[piv]);
    std::swap(r[k], r[piv]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const double g = m[i][k] / m[k][k];
      for (std::size_t j = k; j < n; ++j) m[i][j] -= g * m[k][j];
      r[i] -= g * r[k];
    }
  }
  y.assign(n, 0.0);
  for (std::size_t k = n; k-- > 0;) {
    double s = r[k];
    for (std::size_t j = k + 1; j < n; ++j) s -= m[k][j] * y[j];
    y[k] = s / m[k][k];
  }
  return true;
}

// Best vertex by enumeration of every set of n rows taken as equalities.
bool meilleur_sommet(const programme& p, std::vector<double>& x_opt, double& f_opt) {
  const std::size_t m = p.lignes.size(), n = p.c.size();
  bool trouve = false;
  std::vector<bool> choix(m, false);
  std::fill(choix.begin(), choix.begin() + static_cast<std::ptrdiff_t>(n), true);
  do {
    std::vector<std::vector<double>> mat;
    std::vector<double> r, y;
    for (std::size_t i = 0; i < m; ++i)
      if (choix[i]) {
        mat.push_back(p.lignes[i]);
        r.push_back(p.b[i]);
      }
    if (!resoudre_systeme(mat, r, y)) continue;
    bool admissible = true;
    for (std::size_t i = 0; i < m && admissible; ++i) {
      double s = 0.0;
      for (std::size_t j = 0; j < n; ++j) s += p.lignes[i][j] * y[j];
      admissible = s <= p.b[i] + 1e-9 * (1.0 + std::fabs(p.b[i]));
    }
    if (!admissible) continue;
    double f = 0.0;
    for (std::size_t j = 0; j < n; ++j) f += p.c[j] * y[j];
    if (!trouve || f < f_opt) {
      trouve = true;
      f_opt = f;
      x_opt = y;
    }
  } while (std::prev_permutation(choix.begin(), choix.end()));
  return trouve;
}

const programme exemple{{{1, 2}, {3, 1}, {-1, 0}, {0, -1}}, {4, 6, 0, 0}, {-1, -1}};

TEST(SplxSolve, ExempleADeuxVariables) {
  const resultat r = resoudre(exemple);
  ASSERT_EQ(r.ier, 0);
  EXPECT_NEAR(r.x[0], 1.6, 1e-12);
  EXPECT_NEAR(r.x[1], 1.2, 1e-12);
  EXPECT_NEAR(r.f, -2.8, 1e-12);
  EXPECT_EQ(r.flags, (std::vector<int>{1, 1, 0, 0}));
  // the flags passed back make that base the starting one: the same vertex at once
  const resultat r2 = resoudre(exemple, r.flags);
  EXPECT_EQ(r2.ier, 0);
  EXPECT_NEAR(r2.x[0], 1.6, 1e-12);
  EXPECT_NEAR(r2.f, -2.8, 1e-12);
  EXPECT_EQ(r2.flags, r.flags);
}

TEST(SplxSolve, ContreEnumerationDesSommets) {
  // feasible bounded programmes: a box, random rows that the origin satisfies, a random cost
  std::mt19937 gen(20240611);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  int resolus = 0;
  for (int essai = 0; essai < 60; ++essai) {
    const std::size_t n = 2 + static_cast<std::size_t>(essai % 3);
    programme p;
    for (std::size_t j = 0; j < n; ++j) {
      std::vector<double> haut(n, 0.0), bas(n, 0.0);
      haut[j] = 1.0 + u(gen) * 0.5;
      bas[j] = -1.0 - u(gen) * 0.5;
      p.lignes.push_back(haut);
      p.b.push_back(5.0 * std::fabs(haut[j]));
      p.lignes.push_back(bas);
      p.b.push_back(5.0 * std::fabs(bas[j]));
    }
    const std::size_t k = 2 + static_cast<std::size_t>(essai % 4);
    for (std::size_t i = 0; i < k; ++i) {
      std::vector<double> l(n);
      for (double& v : l) v = 10.0 * u(gen);
      p.lignes.push_back(l);
      p.b.push_back(1.0 + 4.0 * std::fabs(u(gen)));
    }
    std::shuffle(p.lignes.begin(), p.lignes.end(), std::mt19937(static_cast<unsigned>(essai)));
    std::shuffle(p.b.begin(), p.b.end(), std::mt19937(static_cast<unsigned>(essai)));
    p.c.resize(n);
    for (double& v : p.c) v = u(gen);

    std::vector<double> x_opt;
    double f_opt = 0.0;
    ASSERT_TRUE(meilleur_sommet(p, x_opt, f_opt));
    SCOPED_TRACE(essai);
    const resultat r = resoudre(p);
    ASSERT_EQ(r.ier, 0);
    EXPECT_NEAR(r.f, f_opt, 1e-9 * (1.0 + std::fabs(f_opt)));
    for (std::size_t j = 0; j < n; ++j) EXPECT_NEAR(r.x[j], x_opt[j], 1e-7);
    // n active rows, and they hold with equality at x
    EXPECT_EQ(std::count(r.flags.begin(), r.flags.end(), 1), static_cast<long>(n));
    for (std::size_t i = 0; i < p.b.size(); ++i) {
      double s = 0.0, norme = 0.0;
      for (std::size_t j = 0; j < n; ++j) {
        s += p.lignes[i][j] * r.x[j];
        norme += p.lignes[i][j] * p.lignes[i][j];
      }
      EXPECT_LE((s - p.b[i]) / std::sqrt(norme), 1e-9);
      if (r.flags[i] == 1) {
        EXPECT_NEAR((s - p.b[i]) / std::sqrt(norme), 0.0, 1e-9);
      }
      EXPECT_TRUE(r.flags[i] == 0 || r.flags[i] == 1);
    }
    ++resolus;
  }
  EXPECT_EQ(resolus, 60);
}

TEST(SplxSolve, AutantDeLignesQueDeVariables) {
  // m = n: the vertex of the base, 2x1 + x2 = 4 and x1 - x2 = -1, with f = c.x
  const programme q{{{2, 1}, {1, -1}}, {4, -1}, {-3, 0}};  // -c = (2, 1) + (1, -1)
  const resultat s = resoudre(q);
  ASSERT_EQ(s.ier, 0);
  EXPECT_NEAR(s.x[0], 1.0, 1e-14);
  EXPECT_NEAR(s.x[1], 2.0, 1e-14);
  EXPECT_NEAR(s.f, -3.0, 1e-14);
  EXPECT_EQ(s.flags, (std::vector<int>{1, 1}));
  // -c = -4/3 (2, 1) + 5/3 (1, -1): a negative multiplier, the cone is unbounded along c
  const programme p{{{2, 1}, {1, -1}}, {4, -1}, {1, 3}};
  EXPECT_EQ(resoudre(p).ier, splx_err_solution);
}

TEST(SplxSolve, UneVariable) {
  struct cas {
    programme p;
    int ier;
    double x, f;
    std::vector<int> flags;
  } const table[] = {
      // contradictory rows: phase 1 brings in the second, the first is then violated with
      // no positive tableau entry
      {{{{1}, {-1}}, {1, -2}, {1}}, splx_err_vide, 0.0, 0.0, {0, 1}},
      // unbounded below: the only rate is negative
      {{{{1}}, {1}, {1}}, splx_err_solution, 0.0, 0.0, {0}},
      {{{{1}}, {1}, {-1}}, 0, 1.0, -1.0, {1}},
      {{{{2}, {-3}}, {4, 3}, {1}}, 0, -1.0, -1.0, {0, 1}},
      {{{{2}, {-3}}, {4, 3}, {-1}}, 0, 2.0, -2.0, {1, 0}},
  };
  for (const auto& c : table) {
    const resultat r = resoudre(c.p);
    EXPECT_EQ(r.ier, c.ier);
    EXPECT_DOUBLE_EQ(r.x[0], c.x);
    EXPECT_DOUBLE_EQ(r.f, c.f);
    EXPECT_EQ(r.flags, c.flags);
  }
}

TEST(SplxSolve, ErreursDeDimensions) {
  const std::vector<double> aa = exemple.par_colonnes();
  std::vector<double> x(2, 5.0), x3(3, 5.0);
  std::vector<int> flags{1, 2, 3, 4}, flags3{1, 2, 3};
  double f = 9.0;
  int ier = 0;
  const auto verifier = [&](const splx_matrice& vue, std::span<const double> b, std::span<const double> c,
                            std::span<double> xx, std::span<int> fl) {
    const std::vector<int> avant(fl.begin(), fl.end());
    f = 9.0;
    ier = 0;
    std::fill(xx.begin(), xx.end(), 5.0);
    splx_solve(vue, b, c, xx, f, ier, fl);
    EXPECT_EQ(ier, splx_err_dimensions);
    EXPECT_EQ(f, 0.0);
    for (double v : xx) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(std::vector<int>(fl.begin(), fl.end()), avant);
  };
  const std::vector<double> c{-1, -1}, b{4, 6, 0, 0}, b5{4, 6, 0, 0, 1}, b1{4};
  verifier({aa, 3, 2}, b, c, x, flags);                                 // aa with fewer than m rows
  verifier({aa, 2, 4}, b, c, x, flags);                                 // aa with 4 columns
  verifier({aa, 4, 2}, b, c, x3, flags);                                // x too long
  verifier({aa, 4, 2}, b, c, x, flags3);                                // flags too short
  verifier({aa, 4, 2}, b1, c, x, std::span<int>(flags).first(1));       // m < n
  verifier({aa, 4, 2}, b, {}, std::span<double>(), flags);              // no variable
  verifier({std::span<const double>(aa).first(7), 4, 2}, b, c, x, flags);  // storage too short
  verifier({aa, 5, 2}, b5, c, x, std::span<int>());                     // and a short view
}

// n variables with rows -x_j <= 0 first (the starting base) and then the rows `bornes`
// (sens = -1: x_j >= 1, sens = 1: x_j <= 1), each variable costing `cout`.
programme boite(std::size_t n, double sens, double cout) {
  programme p;
  for (std::size_t k = 0; k < 2 * n; ++k) {
    std::vector<double> l(n, 0.0);
    l[k % n] = k < n ? -1.0 : sens;
    p.lignes.push_back(l);
    p.b.push_back(k < n ? 0.0 : 1.0 * sens);
  }
  p.c.assign(n, cout);
  return p;
}

TEST(SplxSolve, PassesSelonLaTaille) {
  // from x = 0, dual feasible, each pass brings in one row x_j >= 1: n passes, then the
  // pass that finds no violation. A phase may take 10 (m + n) passes, at least 1000: with
  // n = 1100 (m = 2200) the 1101 passes end normally, as the 101 of n = 100 do.
  for (const std::size_t n : {std::size_t{99}, std::size_t{100}, std::size_t{1100}}) {
    const resultat r = resoudre(boite(n, -1.0, 1.0));
    ASSERT_EQ(r.ier, 0) << n;
    EXPECT_NEAR(r.f, static_cast<double>(n), 1e-9 * static_cast<double>(n));
    for (double v : r.x) EXPECT_NEAR(v, 1.0, 1e-12);
    EXPECT_EQ(std::count(r.flags.begin(), r.flags.end(), 1), static_cast<std::ptrdiff_t>(n));
  }
  // phase 1 alike: every variable brought from 0 to its bound 1, one pass each
  const resultat r150 = resoudre(boite(150, 1.0, -1.0));
  ASSERT_EQ(r150.ier, 0);
  EXPECT_NEAR(r150.f, -150.0, 1e-9);
}

TEST(SplxSolve, OptimumSurVingtLignesActives) {
  // max x1 + x2 under x1 <= 1, x2 <= 1 and twenty rows x1 + t x2 <= 1 + t (t = 0.1 ... 2),
  // every one of them active at the optimum (1, 1): the passes that tie there end on it
  programme p;
  p.lignes = {{-1, 0}, {0, -1}};
  p.b = {0, 0};
  for (int k = 1; k <= 20; ++k) {
    const double t = 0.1 * k;
    p.lignes.push_back({1, t});
    p.b.push_back(1 + t);
  }
  p.lignes.push_back({1, 0});
  p.lignes.push_back({0, 1});
  p.b.push_back(1);
  p.b.push_back(1);
  p.c = {-1, -1};
  const resultat r = resoudre(p);
  ASSERT_EQ(r.ier, 0);
  EXPECT_NEAR(r.f, -2.0, 1e-12);
  EXPECT_NEAR(r.x[0], 1.0, 1e-12);
  EXPECT_NEAR(r.x[1], 1.0, 1e-12);
}

// Beale's programme, which cycles under the rule of the most violated row
// without a rule against cycling, written in the simplex's own form. Beale's
// standard form, min -3/4 w4 + 20 w5 - 1/2 w6 + 6 w7 under
// 1/4 w4 - 8 w5 - w6 + 9 w7 + w1 = 0, 1/2 w4 - 12 w5 - 1/2 w6 + 3 w7 + w2 = 0,
// w6 + w3 = 1, w >= 0, is the dual of min c.x under rows a_i.x <= b_i whose
// columns are its columns (rows 1 to 7) and c its right-hand side, negated;
// its multipliers are the w, and its passes from the base of rows 1, 2, 3 are
// Beale's pivots: every one degenerate, they come back to that base after six.
// The simplex weighs the violation of a row by the row's norm: a fourth
// variable x4 <= 0 (row 8, always in the base, its multiplier positive)
// leaves every violation as it is and gives rows 1, 4 and 6 the norms
// (7.1, 4.0 and 14.1) under which the most violated rows are Beale's. The
// cost of x4 keeps Beale's optimum within reach of row 8. Beale's optimum,
// w1 = 3/4, w4 = w6 = 1, is the base of rows 1, 4, 6 (and 8): x = (0, -1.5,
// -1.25, 0), f = 5/4.
TEST(SplxSolve, LeProgrammeDeBealeNeBouclePas) {
  const programme beale{{{1, 0, 0, 7},
                         {0, 1, 0, 0},
                         {0, 0, 1, 0},
                         {0.25, 0.5, 0, 4},
                         {-8, -12, 0, 0},
                         {-1, -0.5, 1, 14},
                         {9, 3, 0, 0},
                         {0, 0, 0, 1}},
                        {0, 0, 0, -0.75, 20, -0.5, 6, 0},
                        {0, 0, -1, -25}};
  const resultat r = resoudre(beale, {1, 1, 1, 0, 0, 0, 0, 1});
  ASSERT_EQ(r.ier, 0);
  EXPECT_NEAR(r.f, 1.25, 1e-12);
  const std::vector<double> x{0.0, -1.5, -1.25, 0.0};
  for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(r.x[j], x[j], 1e-12) << j;
  EXPECT_EQ(r.flags, (std::vector<int>{1, 0, 0, 1, 0, 1, 0, 1}));
  std::vector<double> x_opt;
  double f_opt = 0.0;
  ASSERT_TRUE(meilleur_sommet(beale, x_opt, f_opt));
  EXPECT_NEAR(f_opt, 1.25, 1e-12);
}

// One case of a sizing, its strain rows and its equilibrium written as two
// opposite triples of rows: a base holds its row of moments about z (the
// stiffness K33 and couplings 1e-7 of it, from a plane turned by 1e-11 about z)
// with a multiplier 0, and a strain row comes in whose representation on it
// is 3e-7, of rounding size against its others (up to 200). Pivoting there
// would move the plane by 1e6 and leave the opposite row of moments violated
// beyond any pivot: the simplex passes over such an entry (below 1e-8 of the
// largest) and finds the optimum that enumerating the vertices finds.
TEST(SplxSolve, UnPivotDeLOrdreDeLArrondiNEstPasPris) {
  programme p;
  const auto ligne = [&](double b, std::vector<std::pair<std::size_t, double>> v) {
    std::vector<double> l(6, 0.0);
    for (const auto& [j, a] : v) l[j] = a;
    p.lignes.push_back(l);
    p.b.push_back(b);
  };
  ligne(0.0020458122460450976, {{0, -1}});
  ligne(0.0020458122460450976, {{1, -1}});
  ligne(0, {{2, -1}});
  ligne(0.0027416867391959437, {{3, 1}, {4, -0.89442719099991586}, {5, 0.44721359549995793}});
  ligne(0.0027416868551001215, {{3, 1}, {4, -0.89442719099991586}, {5, -0.44721359549995793}});
  ligne(0.0067241290458531205, {{3, 1}, {4, 0.89442719099991586}, {5, -0.44721359549995793}});
  ligne(0.0067241289299489436, {{3, 1}, {4, 0.89442719099991586}, {5, 0.44721359549995793}});
  ligne(0.025426443347728474, {{3, -1}, {4, 0.74535599620215298}, {5, -0.29814240070219505}});
  ligne(0.025426443309093751, {{3, -1}, {4, 0.74535599620215298}});
  ligne(0.025426443270459027, {{3, -1}, {4, 0.74535599620215298}, {5, 0.29814236738218702}});
  ligne(0.022107741579795569, {{3, -1}, {4, -0.7453559628821449}, {5, -0.29814240070219505}});
  ligne(0.022107741541160845, {{3, -1}, {4, -0.7453559628821449}});
  ligne(0.022107741502526122, {{3, -1}, {4, -0.7453559628821449}, {5, 0.29814236738218702}});
  const std::vector<std::vector<double>> equilibre{
      {85.288607312944492, -434.78261770958733, -174.7470051983214, 964.69910619432676, -699.86689330000513,
       9.3928265596341011e-06},
      {-63.570374868433973, -324.06781666734901, -193.8190957678915, -699.86689330000513, 513.29135841097195,
       -5.5679922676961898e-06},
      {2.4830922018842829e-06, -4.8289867761394023e-06, -1.1729472871275595e-06, 9.3928265596341011e-06,
       -5.5679922676961898e-06, 61.282438681581361}};
  const std::vector<double> residu{-6.0916966782009752e-07, 3.2954716667957948e-07, -1.4316119582302124e-14};
  for (const double signe : {1.0, -1.0})
    for (std::size_t k = 0; k < 3; ++k) {
      std::vector<double> l = equilibre[k];
      for (double& a : l) a *= signe;
      p.lignes.push_back(l);
      p.b.push_back(signe * residu[k]);
    }
  p.c = {1, 1, 0.9, 0, 0, 0};
  std::vector<int> flags(p.b.size(), 0);
  for (const std::size_t i : {0, 1, 2, 13, 14, 15}) flags[i] = 1;
  const resultat r = resoudre(p, flags);
  ASSERT_EQ(r.ier, 0);
  std::vector<double> x_opt;
  double f_opt = 0.0;
  ASSERT_TRUE(meilleur_sommet(p, x_opt, f_opt));
  EXPECT_NEAR(r.f, f_opt, 1e-9 * std::fabs(f_opt));
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(r.x[j], x_opt[j], 1e-9) << j;
}

TEST(SplxSolve, LignesEnSurplusIgnorees) {
  // a fifth row that would make the programme empty lies beyond m
  programme p = exemple;
  p.lignes.push_back({1, 1});
  const std::vector<double> aa = p.par_colonnes();
  std::vector<double> x(2);
  std::vector<int> flags(4, 0);
  double f = 0.0;
  int ier = -1;
  const std::vector<double> b = exemple.b;
  splx_solve({aa, 5, 2}, b, exemple.c, x, f, ier, flags);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(f, -2.8, 1e-12);
}

TEST(SplxSolve, RangInsuffisant) {
  // every row along (1, 1): no row is left for the second column
  const programme p{{{1, 1}, {2, 2}, {-1, -1}}, {1, 2, 0}, {1, 0}};
  const resultat r = resoudre(p, {0, 1, 1});
  EXPECT_EQ(r.ier, splx_err_rang);
  EXPECT_EQ(r.x, (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(r.f, 0.0);
  // the first preferred row was chosen, the other preferred row is left marked 2
  EXPECT_EQ(r.flags, (std::vector<int>{0, 1, 2}));
}

TEST(SplxSolve, PreferenceDansLaBaseDeDepart) {
  // x >= 0, y >= 0 and a preferred row -r x - y <= 0 through the same vertex; every base
  // there is optimal for the cost (1, 1000), so the final flags show the starting base
  for (const double r : {1.01e-3, 0.99e-3}) {
    const programme p{{{-1, 0}, {0, -1}, {-r, -1}}, {0, 0, 0}, {1, 1000}};
    const resultat res = resoudre(p, {0, 1, 1});
    ASSERT_EQ(res.ier, 0);
    EXPECT_EQ(res.f, 0.0);
    if (r > 1e-3)
      EXPECT_EQ(res.flags, (std::vector<int>{0, 1, 1})) << "a preferred row at 1/990 of the best is taken";
    else
      EXPECT_EQ(res.flags, (std::vector<int>{1, 1, 0})) << "at 1/1010 it is not";
  }
}

TEST(SplxSolve, LignesMultiplesDepartageesParLeRang) {
  // a row and a positive multiple of it are the same after scaling: the lower one comes in
  programme p = exemple;
  p.lignes.push_back({3, 6});
  p.b.push_back(12);
  const resultat r = resoudre(p);
  ASSERT_EQ(r.ier, 0);
  EXPECT_NEAR(r.f, -2.8, 1e-12);
  EXPECT_EQ(r.flags, (std::vector<int>{1, 1, 0, 0, 0}));
  programme q = exemple;
  q.lignes.insert(q.lignes.begin(), {0.5, 1});
  q.b.insert(q.b.begin(), 2);
  const resultat s = resoudre(q);
  ASSERT_EQ(s.ier, 0);
  EXPECT_EQ(s.flags, (std::vector<int>{1, 0, 1, 0, 0}));
}

TEST(SplxSolve, LignesNullesEtValeursNonFinies) {
  const double nan_ = std::numeric_limits<double>::quiet_NaN();
  const double inf_ = std::numeric_limits<double>::infinity();
  struct cas {
    programme p;
  } const table[] = {
      {{{{1, 2}, {0, 0}, {-1, 0}, {0, -1}}, {4, 1, 0, 0}, {-1, -1}}},
      {{{{1, 2}, {0, 0}, {-1, 0}, {0, -1}}, {4, -1, 0, 0}, {-1, -1}}},
      {{{{1, nan_}, {3, 1}, {-1, 0}, {0, -1}}, {4, 6, 0, 0}, {-1, -1}}},
      {{{{1, 2}, {3, 1}, {inf_, 0}, {0, -1}}, {4, 6, 0, 0}, {-1, -1}}},
      {{{{1, 2}, {3, 1}, {-1, 0}, {0, -1}}, {4, nan_, 0, 0}, {-1, -1}}},
      {{{{1, 2}, {3, 1}, {-1, 0}, {0, -1}}, {4, 6, 0, 0}, {nan_, -1}}},
      {{{{1, 2}, {3, 1}, {-1, 0}, {0, -1}}, {4, 6, 0, 0}, {-1, -inf_}}},
      {{{{1e-320, 0}, {3, 1}, {-1, 0}, {0, -1}}, {4, 6, 0, 0}, {-1, -1}}},  // b / |a| overflows
  };
  for (const auto& c : table) {
    const resultat r = resoudre(c.p, {1, 0, 1, 0});
    EXPECT_EQ(r.ier, splx_err_ligne_nulle);
    EXPECT_EQ(r.x, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(r.f, 0.0);
    EXPECT_EQ(r.flags, (std::vector<int>{1, 0, 1, 0}));
  }
}

TEST(SplxSolve, Messages) {
  struct cas {
    int code;
    const char* texte;
  } const table[] = {
      {0, "Aucune erreur detectee (SPLX_)"},
      {3110010, "Dimensions des tableaux d'appel incorrectes (SPLX_)"},
      {3110020, "Echec d'allocation dynamique (SPLX_)"},
      {3110030, "Rang de la matrice A plus petit que n (SPLX_)"},
      {3110040, "Pas de solution, ensemble (AX <= B) vide (SPLX_)"},
      {3110050, "Solution infinie ou ensemble (AX <= B) vide (SPLX_)"},
      {3110060, "Boucle infinie (SPLX_)"},
      {3110070, "Ligne nulle ou valeur non finie dans (A, B, C) (SPLX_)"},
      {3100000, ""},
      {-1, ""},
  };
  for (const auto& c : table) {
    const chaine<80> m = splx_err_message(c.code);
    EXPECT_EQ(std::string(m.vue()), ajuster(c.texte, 80)) << c.code;
  }
}

// The rows of a programme by rows, each value kept unless it is zero (zeros too when asked).
struct creuse {
  std::vector<std::size_t> debuts{0};
  std::vector<std::uint32_t> colonnes;
  std::vector<double> valeurs;
  std::size_t n = 0;

  creuse(const programme& p, bool avec_zeros) : n(p.c.size()) {
    for (const std::vector<double>& l : p.lignes) {
      for (std::size_t j = 0; j < l.size(); ++j)
        if (avec_zeros || l[j] != 0.0) {
          colonnes.push_back(static_cast<std::uint32_t>(j));
          valeurs.push_back(l[j]);
        }
      debuts.push_back(colonnes.size());
    }
  }
  splx_matrice_creuse vue() const { return {debuts, colonnes, valeurs, n}; }
};

resultat resoudre_creuse(const programme& p, const creuse& a, std::vector<int> flags = {}) {
  resultat r;
  r.x.assign(p.c.size(), -7.0);
  r.flags = flags.empty() ? std::vector<int>(p.b.size(), 0) : flags;
  splx_solve(a.vue(), p.b, p.c, r.x, r.f, r.ier, r.flags);
  return r;
}

TEST(SplxSolveCreuse, LeMemeResultatQueLaMatricePleine) {
  // programmes of many zeros: boxes, rows of two values, a cost on some variables; with the
  // zeros given or left out, the very same solution, minimum and base
  std::mt19937 gen(20250613);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int essai = 0; essai < 20; ++essai) {
    const std::size_t n = 6 + static_cast<std::size_t>(essai % 5);
    programme p = boite(n, 1.0, 0.0);
    for (std::size_t k = 0; k < 3 * n; ++k) {
      std::vector<double> l(n, 0.0);
      l[k % n] = u(gen);
      l[(k * 7 + 3) % n] += 2.0 * u(gen);
      p.lignes.push_back(l);
      p.b.push_back(0.5 + std::fabs(u(gen)));
    }
    for (std::size_t j = 0; j < n; j += 2) p.c[j] = u(gen);
    SCOPED_TRACE(essai);
    const resultat plein = resoudre(p);
    ASSERT_EQ(plein.ier, 0);
    for (const bool avec_zeros : {false, true}) {
      const resultat r = resoudre_creuse(p, creuse(p, avec_zeros));
      EXPECT_EQ(r.ier, 0);
      EXPECT_EQ(r.x, plein.x);
      EXPECT_EQ(r.f, plein.f);
      EXPECT_EQ(r.flags, plein.flags);
    }
  }
}

TEST(SplxSolveCreuse, FormesIncorrectes) {
  const creuse bonne(exemple, false);  // rows (1 2) (3 1) (-1 .) (. -1)
  struct cas {
    const char* quoi;
    std::vector<std::size_t> debuts;
    std::vector<std::uint32_t> colonnes;
    std::vector<double> valeurs;
    std::size_t n;
  } const table[] = {
      {"a column beyond n", bonne.debuts, {0, 1, 0, 1, 0, 2}, bonne.valeurs, 2},
      {"columns not increasing", bonne.debuts, {1, 0, 0, 1, 0, 1}, bonne.valeurs, 2},
      {"a repeated column", {0, 2, 4, 5, 6}, {0, 0, 0, 1, 0, 1}, bonne.valeurs, 2},
      {"starts decreasing", {0, 2, 1, 5, 6}, bonne.colonnes, bonne.valeurs, 2},
      {"starts beyond the values", {0, 2, 4, 5, 7}, bonne.colonnes, bonne.valeurs, 2},
      {"fewer starts than rows", {0, 2, 4, 5}, bonne.colonnes, bonne.valeurs, 2},
      {"fewer values than columns", bonne.debuts, bonne.colonnes, {1, 2, 3, 1, -1}, 2},
      {"columns other than n", bonne.debuts, bonne.colonnes, bonne.valeurs, 3},
  };
  ASSERT_EQ(bonne.colonnes, (std::vector<std::uint32_t>{0, 1, 0, 1, 0, 1}));
  for (const cas& c : table) {
    std::vector<double> x(2, 5.0);
    std::vector<int> flags{1, 0, 1, 0};
    double f = 9.0;
    int ier = 0;
    splx_solve(splx_matrice_creuse{c.debuts, c.colonnes, c.valeurs, c.n}, exemple.b, exemple.c, x, f, ier, flags);
    EXPECT_EQ(ier, splx_err_dimensions) << c.quoi;
    EXPECT_EQ(x, (std::vector<double>{0.0, 0.0})) << c.quoi;
    EXPECT_EQ(f, 0.0) << c.quoi;
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 1, 0})) << c.quoi;
  }
  // more rows than m are ignored
  creuse plus = bonne;
  plus.colonnes.push_back(0);
  plus.valeurs.push_back(1.0);
  plus.debuts.push_back(plus.colonnes.size());
  const resultat r = resoudre_creuse(exemple, plus);
  EXPECT_EQ(r.ier, 0);
  EXPECT_NEAR(r.f, -2.8, 1e-12);
}

TEST(SplxSolveG, ResoluDuPremierCoup) {
  const resultat direct = resoudre(exemple);
  resultat g;
  const auto sortie = executer_dans_processus([&] {
    g = resoudre(exemple, {}, true);
    if (g.ier != 0 || std::fabs(g.f - direct.f) > 1e-12 || g.flags != direct.flags) plt_arreter(3);
  });
  EXPECT_EQ(sortie.statut, 0);
  EXPECT_EQ(sortie.sortie, "");
}

TEST(SplxSolveG, InfaisableDixResolutions) {
  const auto sortie = executer_dans_processus([] {
    const programme p{{{1}, {-1}}, {1, -2}, {1}};
    const resultat r = resoudre(p, {}, true);
    if (r.ier != splx_err_vide || r.x[0] != 0.0 || r.f != 0.0) plt_arreter(3);
  });
  EXPECT_EQ(sortie.statut, 0);
  std::vector<std::string> lignes;
  for (std::size_t debut = 0, fin; (fin = sortie.sortie.find('\n', debut)) != std::string::npos; debut = fin + 1)
    lignes.push_back(sortie.sortie.substr(debut, fin - debut));
  ASSERT_EQ(lignes.size(), 20u);
  // first pair: the scaled matrix (1, -1) has norm sqrt(2) before any disturbance
  EXPECT_EQ(lignes[0],
            (fmt_libre() << "Perturbation avant : " << 1 << "norme: " << std::sqrt(2.0) << "IER: " << 3110040).texte());
  for (int k = 1; k <= 10; ++k) {
    const std::string avant = (fmt_libre() << "Perturbation avant : " << k << "norme: ").texte();
    const std::string apres = (fmt_libre() << "Perturbation apres: " << k).texte() + " ";
    EXPECT_EQ(lignes[2 * k - 2].substr(0, avant.size()), avant);
    const std::string fin = (fmt_libre() << "IER: " << 3110040).texte().substr(1);
    EXPECT_TRUE(lignes[2 * k - 2].ends_with(fin)) << lignes[2 * k - 2];
    EXPECT_EQ(lignes[2 * k - 1].substr(0, apres.size()), apres);
    // the disturbances stay far below the unit rows
    const double norme = std::stod(lignes[2 * k - 1].substr(apres.size()));
    EXPECT_NEAR(norme, std::sqrt(2.0), 1e-7);
  }
}

TEST(SplxSolveG, ErreursSansNouvelEssai) {
  const auto sortie = executer_dans_processus([] {
    const std::vector<double> aa = exemple.par_colonnes();
    std::vector<double> x(3, 1.0);
    std::vector<int> flags(4, 0);
    double f = 1.0;
    int ier = 0;
    splx_solve_g({aa, 4, 2}, exemple.b, exemple.c, x, f, ier, flags);  // x too long
    if (ier != splx_err_dimensions || f != 0.0 || x != std::vector<double>(3, 0.0)) plt_arreter(3);
    std::vector<double> x2(2, 1.0);
    splx_solve_g({aa, 3, 2}, exemple.b, exemple.c, x2, f, ier, flags);  // aa shorter than m
    if (ier != splx_err_dimensions) plt_arreter(4);
    const programme nulle{{{1, 2}, {0, 0}, {-1, 0}, {0, -1}}, {4, -1, 0, 0}, {-1, -1}};
    if (resoudre(nulle, {}, true).ier != splx_err_ligne_nulle) plt_arreter(5);
  });
  EXPECT_EQ(sortie.statut, 0);
  EXPECT_EQ(sortie.sortie, "");
}

}  // namespace
