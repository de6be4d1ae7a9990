// The principal axes of a section from its second moments about its centroid:
// one decision for the store's characteristics and for the thin walls of the
// shear library, so that both give a section the same frame. Calls nothing.
#pragma once

#include <optional>

// The second moments of a section about its centroid along the axes of its
// coordinates (iy = int z2 dA, iz = int y2 dA, iyz = int y z dA, in m4 or
// weighted by a modulus), computed on its places as written, with what
// bounds their rounding: `poids` the area (or E.S) that weighs them, the
// section's extent l (m) and what each of its places as written may be off
// by from the computations that made it (m).
struct sc2_inerties_centrales {
  double iy = 0.0;
  double iz = 0.0;
  double iyz = 0.0;
  double poids = 0.0;
  double etendue = 0.0;
  double arrondi_place = 0.0;
};

// The principal frame: alpha (rad, within (-pi/4, pi/4]) from the y axis to
// the principal axis Y, and the second moments about Y and about Z, the axis
// at alpha + pi/2 (not sorted: I_Y is the larger where the section is
// stiffer about the axis nearer y).
struct sc2_axes_principaux {
  double alpha = 0.0;
  double i_y = 0.0;
  double i_z = 0.0;
};

// Below this a product of inertia is rounding of a zero: poids l times the
// larger of 1e-12 l and arrondi_place, what places known to that can make of
// a zero product.
double sc2_arrondi_produit_inertie(const sc2_inerties_centrales& s);

// The principal axes. Iz and Iy are equal when they differ by no more than
// what moving the places by their rounding to single precision of the extent
// (2^-24 l) and by arrondi_place can make of it: 2 poids l (2^-24 l +
// arrondi_place). The axes are the frame's (alpha 0) when the product is
// rounding of a zero, and when the inertia is the same about every axis
// (equal inertias and a product within that bound: a square, a circle, a
// regular polygon, wherever it lies and however it is turned); at +pi/4 when
// the inertias are equal and the product is not (a rectangle turned by 45
// degrees, an equal-leg angle), Y the axis of (Iy + Iz) / 2 - Iyz, whatever
// sign rounding leaves to Iz - Iy; otherwise at 0.5 atan(2 Iyz / (Iz - Iy)).
sc2_axes_principaux sc2_axes_principaux_section(const sc2_inerties_centrales& s);

// The principal axes of a section whose results are computed on its places
// as read (`lues`) and whose places as written differ (`ecrites`). Equal
// inertias as written decide the axes and their inertias, as written.
// Otherwise the axes as read, when they lie within what rounding of the
// places can turn the axes as written (2 egalite / |I_Y - I_Z|, egalite the
// bound of equal inertias): the product of inertia of the section as read is
// zero in them. Beyond that (a plain file far from the origin, read coarser
// than its size), the axes as written.
sc2_axes_principaux sc2_axes_principaux_section(const sc2_inerties_centrales& lues,
                                                const std::optional<sc2_inerties_centrales>& ecrites);
