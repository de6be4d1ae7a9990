// The principal axes of a section from its second moments about its centroid.
#include "mechanics/store/sc2_axes_principaux.hpp"

#include <algorithm>
#include <cmath>

namespace {

// A product below this fraction of poids l2 is rounding of a zero near the origin.
constexpr double loc_produit_relatif = 1.0e-12;
// Relative rounding of a coordinate read in single precision.
constexpr double loc_arrondi_lecture = 0x1p-24;

// What a place moved by d makes of Iz - Iy and of Iyz at most: each moves by
// 2 poids l d (every point lies within l of the centroid), d the rounding of
// a place to single precision of the extent and what its computation leaves.
double loc_arrondi_egalite(const sc2_inerties_centrales& s) {
  const double l = s.etendue;
  return 2.0 * std::abs(s.poids) * l * (loc_arrondi_lecture * l + s.arrondi_place);
}

}  // namespace

double sc2_arrondi_produit_inertie(const sc2_inerties_centrales& s) {
  return std::abs(s.poids) * s.etendue * std::max(loc_produit_relatif * s.etendue, s.arrondi_place);
}

sc2_axes_principaux sc2_axes_principaux_section(const sc2_inerties_centrales& s) {
  const double iy = s.iy, iz = s.iz, iyz = s.iyz;
  const double egalite = loc_arrondi_egalite(s);
  const bool egales = std::abs(iz - iy) <= egalite;
  if (std::abs(iyz) <= sc2_arrondi_produit_inertie(s) || (egales && std::abs(iyz) <= egalite)) return {0.0, iy, iz};
  const double moyenne = (iy + iz) / 2.0;
  if (egales) return {0.7853981633974483, moyenne - iyz, moyenne + iyz};
  const double alpha = 0.5 * std::atan(2.0 * iyz / (iz - iy));
  const double r = 0.5 * std::sqrt((iy - iz) * (iy - iz) + (2.0 * iyz) * (2.0 * iyz));
  return iz > iy ? sc2_axes_principaux{alpha, moyenne - r, moyenne + r}
                 : sc2_axes_principaux{alpha, moyenne + r, moyenne - r};
}
