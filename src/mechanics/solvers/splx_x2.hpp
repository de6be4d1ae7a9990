// Linear programmes of the reinforcement sizing: minimise c.x over n free real
// variables subject to m >= n inequality rows aa(i,:).x <= bb(i).
//
// A dual simplex on the vertex form: a base is n rows taken as equalities. The
// solver picks n independent rows (those the caller marks first), makes the
// base dual feasible with an artificial row when needed (phase 1), then brings
// in the most violated row until none is violated (phase 2). Rows are scaled
// to unit norm, so every tolerance is a distance. Nothing is printed by
// splx_solve; status codes tell the outcome.
//
// The rows are worked on without their zeros and the inverse of the base is
// updated only where it can change: the programmes of the sizing have
// thousands of rows of a few non-zero values each, and the work of a solve
// grows with their non-zero values rather than with m n. Every sum runs over
// its terms in increasing column or position, and the terms left out are
// zeros: the result is the same whether a matrix is given with its zeros or
// without them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/chaine.hpp"

// Tolerances on the rows scaled to unit norm. A row is violated when a.x - b
// exceeds splx_epsilon_a (a distance); a row is chosen for the starting base
// only with a pivot score above splx_epsilon_a, and phase 1 brings a row in
// only at a rate of change of at least splx_epsilon_a. The ratio tests pivot
// on any entry of the tableau row above 1e-10 (smaller ones count as zero).
inline constexpr double splx_epsilon_a = 1.1000000238418579e-10;

inline constexpr int splx_err_depart = 3100000;       // start of the code family; never returned
inline constexpr int splx_err_dimensions = 3110010;   // shapes of the arguments inconsistent
inline constexpr int splx_err_allocation = 3110020;   // working storage could not be obtained
inline constexpr int splx_err_rang = 3110030;         // fewer than n independent rows
inline constexpr int splx_err_vide = 3110040;         // no feasible point
inline constexpr int splx_err_solution = 3110050;     // unbounded or empty, found in phase 1
inline constexpr int splx_err_bouclage = 3110060;     // a phase did not end within its pass limit (below)
inline constexpr int splx_err_ligne_nulle = 3110070;  // a row of zeros, or a value that is not finite

// Read-only view of a matrix of doubles stored by columns: element (i, j), from 1, is
// valeurs[(j - 1) * lignes + (i - 1)].
struct splx_matrice {
  std::span<const double> valeurs;
  std::size_t lignes = 0;
  std::size_t colonnes = 0;

  double operator()(std::size_t i, std::size_t j) const { return valeurs[(j - 1) * lignes + (i - 1)]; }
};

// Read-only view of a matrix of doubles stored by rows without its zeros: the
// entries of row i (from 1) are valeurs[k] in the columns colonnes[k] (from 0,
// increasing along the row) for k from debuts[i - 1] to debuts[i] - 1; every
// other entry of the row is zero. `colonnes_total` is the number of columns.
struct splx_matrice_creuse {
  std::span<const std::size_t> debuts;
  std::span<const std::uint32_t> colonnes;
  std::span<const double> valeurs;
  std::size_t colonnes_total = 0;
};

// Minimises c.x subject to aa(i,:).x <= bb(i), i = 1..m; m is the length of bb and n that of
// c (n >= 1). aa must have at least m rows (extra rows are ignored) and exactly n columns;
// x has n elements and i_ligne m.
// i_ligne: on entry 1 marks a row preferred in the starting base; after a successful solve
// exactly the n rows of the final base (the active constraints) hold 1, the others 0, so the
// flags can be passed back to the next solve.
// ier: 0 on success (x the minimiser, f the minimum); otherwise one of the codes above, with
// x = 0 and f = 0 (x and f untouched on splx_err_allocation).
// Each phase may take max(1000, 10 (m + n)) passes. After passes that leave the objective
// where it was, the rows entering and leaving the base are chosen by Bland's rule (the
// violated row, or the tied base row, of the lowest number) until a pass moves it again,
// so that a sequence of degenerate bases cannot come round again.
void splx_solve(const splx_matrice& aa, std::span<const double> bb, std::span<const double> c,
                std::span<double> x, double& f, int& ier, std::span<int> i_ligne);

// The same on a matrix stored without its zeros: it must have at least m rows (extra rows
// are ignored) and exactly n columns, its column numbers below n and increasing along each
// row (else splx_err_dimensions). Given the same rows, it returns what the dense form returns.
void splx_solve(const splx_matrice_creuse& aa, std::span<const double> bb, std::span<const double> c,
                std::span<double> x, double& f, int& ier, std::span<int> i_ligne);

// splx_solve with retries: on a failure other than a shape, data or storage error, the
// scaled rows are disturbed by small random amounts (growing with each retry) and the
// programme solved again, up to ten solves in all. Each retry writes two lines on the
// console. Returns what the last solve returned.
void splx_solve_g(const splx_matrice& aa, std::span<const double> bb, std::span<const double> c,
                  std::span<double> x, double& f, int& ier, std::span<int> i_ligne);

// The message of a code followed by " (SPLX_)", blank-padded to 80; 80 blanks for an
// unknown code.
chaine<80> splx_err_message(int ier);
