// Cubic splines: C1 piecewise-cubic interpolants through knots where the
// slope is imposed, left free (continuous second derivative, zero second
// derivative at a free end) or given by the straight chord from the previous
// knot; and, for the natural spline, the linear operators from ordinates to
// second derivatives, first derivatives, values at other abscissae and the
// integral. Failures come back as an integer code (0: none), never through
// the library's error stack.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "mechanics/store/sc2_matrice.hpp"

// Slope left to the spline at a knot.
inline constexpr double spline_par_libre = 268435456.0;
// The piece ending at this knot is the straight chord from the previous knot.
inline constexpr double spline_par_aligne = 268435457.0;

inline constexpr int spline_err_depart = 4100000;
inline constexpr int spline_err_dimensions = 4110010;  // array sizes
inline constexpr int spline_err_monotonie = 4110020;   // abscissae not ordered
inline constexpr int spline_err_alignement = 4110030;  // a straight-line condition cannot hold
inline constexpr int spline_err_allocation = 4110040;  // memory not obtained
inline constexpr int spline_err_inversion = 4110050;   // system not invertible
inline constexpr int spline_err_non_init = 4110060;    // spline not defined
inline constexpr int spline_err_intervalle = 4110070;  // piece number outside 1 to n
inline constexpr int spline_err_extrema = 4110080;     // more than one extremum on a piece
inline constexpr int spline_err_x_esclave = 4110090;   // slave abscissa outside the control knots

// A spline of n pieces: knots tab_x (n+1 values) and, per piece k (column k-1),
// the coefficients of a0 + a1 t + a2 t^2 + a3 t^3 with t = x - tab_x(k-1).
struct spline_type {
  std::vector<double> tab_x;  // empty: not defined
  sc2_matrice tab_coeffs;     // 4 x n
};

// Builds the spline through (tab_x, tab_y) with, per knot, a slope,
// spline_par_libre or spline_par_aligne. After a failure the spline is not defined.
void spline_definir(spline_type& spline, std::span<const double> tab_x, std::span<const double> tab_y,
                    std::span<const double> tab_yp, int& ier);
void spline_vider(spline_type& spline);
// Number of knots, 0 when not defined.
int spline_n_valeurs(const spline_type& spline);
void spline_tab_x(const spline_type& spline, std::span<double> tab_x, int& ier);
void spline_tab_y(const spline_type& spline, std::span<double> tab_y, int& ier);
// Coefficients of piece k (1 to n), relative to its start knot, into 4 values.
void spline_coefficients(const spline_type& spline, int k, std::span<double> coeffs, int& ier);
// The same in absolute powers of x.
void spline_coefficients_abs(const spline_type& spline, int k, std::span<double> coeffs, int& ier);
// Value, slope and second derivative at x (those of the nearest end knot outside the knots).
void spline_valeurs(const spline_type& spline, double x, double& y, double& yp, double& ys, int& ier);
// The text of a code followed by " (SPLINE_)", in 80 characters (80 blanks for an unknown code).
std::string spline_err_message(int ier);

// Natural spline operators; tab_x holds n+1 increasing knots.
// ys = mat_ys y, (n+1) x (n+1).
void spline_matrice_ys(std::span<const double> tab_x, sc2_matrice& mat_ys, int& ier);
// yp = mat_yp y, from mat_ys.
void spline_matrice_yp(std::span<const double> tab_x, const sc2_matrice& mat_ys, sc2_matrice& mat_yp);
// Integral over [tab_x(0), tab_x(n)] = sum of vt_surface(j) y(j).
void spline_vecteur_surface(std::span<const double> tab_x, std::span<double> vt_surface, int& ier);
// Values at the slave abscissae tab_x (p+1) from ordinates at the control knots tab_xc (m+1):
// mat_c is (p+1) x (m+1).
void spline_matrice_controle(std::span<const double> tab_xc, std::span<const double> tab_x, sc2_matrice& mat_c,
                             int& ier);
