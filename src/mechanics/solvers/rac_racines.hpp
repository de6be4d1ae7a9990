// Real roots of a polynomial of degree at most 5, with their multiplicities.
//
// A polynomial is an array of doubles indexed from 0: poly[i] is the
// coefficient of x^i. Its degree is the highest index whose coefficient is not
// exactly 0 (a coefficient that is not a number counts as non-zero); zero
// coefficients above it are allowed.
//
// Degrees 1 to 3 are solved in closed form; degrees 4 and 5 look for multiple
// roots through the roots of the derivative, then deflate, or factor into
// quadratics (degree 5 first brackets one real root by bisection). Simple
// roots of degrees 3 to 5 are polished by a guarded Newton iteration. Nothing
// is printed and nothing stops: errors come back as codes.
#pragma once

#include <optional>
#include <span>
#include <vector>

inline constexpr int rac_err_degre = 15000;   // degree above 5
inline constexpr int rac_err_dims = 15100;    // an array too short for the degree, or an empty polynomial
inline constexpr int rac_infinite = -15000;   // number of roots when every coefficient is 0

// Real roots of `poly`, ascending.
// - n_racs: the number of roots returned, or rac_infinite when every coefficient is 0.
// - racs: racs[0 .. n_racs-1] are the roots, every other element 0. It must hold at
//   least as many elements as the degree (else rac_err_dims).
// - rangs_racs (optional): the multiplicity of each returned root (1 simple, 2 double...),
//   every other element 0; same length rule as racs.
// - x_inf, x_sup (optional): keep only the roots with x_inf <= root <= x_sup.
// - impaires (optional): when true, keep only the roots of odd multiplicity (where
//   the polynomial changes sign).
// - opt_ier (optional): 0, rac_err_degre or rac_err_dims.
// On an error n_racs is 0 and racs and rangs_racs are all 0. Values that are not finite
// numbers are never returned as roots.
void rac_chercher(std::span<const double> poly, int& n_racs, std::span<double> racs,
                  std::optional<std::span<int>> rangs_racs = std::nullopt,
                  std::optional<double> x_inf = std::nullopt,
                  std::optional<double> x_sup = std::nullopt,
                  std::optional<bool> impaires = std::nullopt, int* opt_ier = nullptr);

// Value of the polynomial at x by Horner's rule from the last element of the array
// (zero top coefficients included); 0 for an empty array.
double gen_valeur_poly(std::span<const double> poly, double x);
// The same for every element of x.
std::vector<double> gen_valeurs_poly(std::span<const double> poly, std::span<const double> x);
// The derivative: one element shorter, element i-1 = i * poly[i] (empty for an array of
// at most one element).
std::vector<double> rac_poly_derivee(std::span<const double> poly);
