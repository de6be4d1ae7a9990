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

// The principal axes, and whether equal inertias decided them (the frame's
// axes of an inertia the same about every axis, or +45 degrees).
struct loc_decision {
  sc2_axes_principaux axes;
  bool egalite = false;
};

loc_decision loc_decider(const sc2_inerties_centrales& s) {
  const double iy = s.iy, iz = s.iz, iyz = s.iyz;
  const double egalite = loc_arrondi_egalite(s);
  const bool egales = std::abs(iz - iy) <= egalite;
  if (egales && std::abs(iyz) <= egalite) return {{0.0, iy, iz}, true};
  if (std::abs(iyz) <= sc2_arrondi_produit_inertie(s)) return {{0.0, iy, iz}, false};
  const double moyenne = (iy + iz) / 2.0;
  if (egales) return {{0.7853981633974483, moyenne - iyz, moyenne + iyz}, true};
  const double alpha = 0.5 * std::atan(2.0 * iyz / (iz - iy));
  const double r = 0.5 * std::sqrt((iy - iz) * (iy - iz) + (2.0 * iyz) * (2.0 * iyz));
  return {iz > iy ? sc2_axes_principaux{alpha, moyenne - r, moyenne + r}
                  : sc2_axes_principaux{alpha, moyenne + r, moyenne - r},
          false};
}

}  // namespace

double sc2_arrondi_produit_inertie(const sc2_inerties_centrales& s) {
  return std::abs(s.poids) * s.etendue * std::max(loc_produit_relatif * s.etendue, s.arrondi_place);
}

sc2_axes_principaux sc2_axes_principaux_section(const sc2_inerties_centrales& s) { return loc_decider(s).axes; }

sc2_axes_principaux sc2_axes_principaux_section(const sc2_inerties_centrales& lues,
                                                const std::optional<sc2_inerties_centrales>& ecrites) {
  if (!ecrites) return sc2_axes_principaux_section(lues);
  const loc_decision e = loc_decider(*ecrites);
  // The same inertia about every axis: the frame's axes, with the inertias
  // of the section as read, on which its results are computed.
  if (e.egalite) return e.axes.alpha == 0.0 ? sc2_axes_principaux{0.0, lues.iy, lues.iz} : e.axes;
  // Rounding that moves Iz - Iy and Iyz by up to the bound of equality turns
  // the axes by at most that bound over the difference of the principal
  // inertias (twice it, with room): the section as read then keeps its own
  // axes, in which its product of inertia is zero.
  const sc2_axes_principaux l = loc_decider(lues).axes;
  const double ecart = std::abs(e.axes.i_y - e.axes.i_z);
  return std::abs(l.alpha - e.axes.alpha) * ecart <= 2.0 * loc_arrondi_egalite(*ecrites) ? l : e.axes;
}
