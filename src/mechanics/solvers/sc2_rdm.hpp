// Stress-strain laws as the solvers read them, and the strain and stress at a
// point of a zone.
//
// A law (`gbd_loi`) of k intervals holds the start strain of each interval
// and one polynomial of degree 0 to 3 per interval: on interval i the stress
// is the sum over j of coeffs(j, i-1) times the strain to the power j. The
// first interval's polynomial also applies below its start, the last one's
// above the last start, and a strain equal to a start belongs to the interval
// that starts there. The strain bounds never change a stress; they are only
// tested. Compression is positive.
//
// The entries that the store's public interface calls (stress, modulus and
// inverse of a law, strain and stress at a point of a zone, creep state at a
// point) are declared in mechanics/store/sc2_solveurs.hpp; this header adds
// what the other solvers use.
#pragma once

#include <span>

#include "mechanics/store/sc2_gbd_loi.hpp"
#include "mechanics/store/sc2_gbd_zone.hpp"
#include "mechanics/store/sc2_solveurs.hpp"

// Number (1 to k) of the interval holding the strain among the k interval
// starts: 1 when k <= 1; else the first i from 2 to k whose start is above the
// strain gives i - 1; k when there is none. A strain that is not a number
// falls in interval k.
inline int rdm_intervalle(double epsilon, std::span<const double> epsilons) {
  const int k = static_cast<int>(epsilons.size());
  for (int i = 2; i <= k; ++i)
    if (epsilon < epsilons[static_cast<std::size_t>(i - 1)]) return i - 1;
  return k > 1 ? k : 1;
}

// Value at x of the polynomial of column `colonne` (0-based) of `coeffs`, by
// Horner's rule from the highest power whose coefficient is not exactly 0.
double rdm_valeur_polynome(const sc2_matrice& coeffs, int colonne, double x);
// Value at x of the derivative of that polynomial (the tangent modulus), by
// Horner's rule from the highest power whose coefficient is not exactly 0.
double rdm_pente_polynome(const sc2_matrice& coeffs, int colonne, double x);

// Transforms a copy of a law for the zone's law modification (rho, epsilon_a,
// epsilon_b, epsilon_p) of a grouted tendon: with sigma the law before the
// change, the new law is rho sigma(x + epsilon_a) + sigma_c, sigma_c =
// sigma(epsilon_p) - rho sigma(epsilon_p) - sigma(epsilon_b), and every
// interval start moves by -epsilon_a. The bounds are left as they are; the
// shape is the law's (constant for rho 0).
void rdm_modifier_loi(const gbd_zone& zone, gbd_loi& loi);
