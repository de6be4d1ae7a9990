// Interaction diagram of a section: the boundary, in a plane of forces, of
// the force triples (N, My, Mz) that the section can balance for one limit
// state, traced as a closed polygon around an interior point.
//
// The plane is given by a 3 x 3 matrix P and a value c: the point (x, y) of
// the plane stands for the forces F with P F = (x, y, c); the first two rows
// of P are the diagram's axes, the third a combination of forces held at c. A
// point is interior when the equilibrium search from the zero strain plane
// (with the law bounds enforced or not, as asked) succeeds. The boundary is
// found by bisection along rays: first the region's four ends along the
// axes, then, in turn, along the outward normal of the longest side of the
// polygon so far (sides scaled by the polygon's extent). Each point is the
// interior end of its last bracket, a force the section carries, within a
// ten-thousandth of the polygon's extent of the boundary. The points come in
// counter-clockwise order, the first one the end along +x.
//
// The search follows the section, not the load frame nor the metre: its
// axes are the plane's two rows taken on the forces about the prepared
// section's point (its steps, rays and ties measured there and on the
// section's extent), and its points are then written in the plane's
// coordinates; a frame moved along the section, or the section moved with
// its frame, gives the same forces, a section scaled by s the forces scaled
// by s^2 (N) and s^3 (moments).
//
// The entry `dgi_interaction` is declared with the other solver entries of the
// store in mechanics/store/sc2_solveurs.hpp: it prepares the section for the
// limit state (which stays prepared), fills the 2 x n array of points (n >= 4;
// zeros after an early failure) and reports under "DGI_Interaction" and its
// inner procedures: (42000, 0) shapes of the arrays, (50000, 0) fewer than 4
// points, (50010, 0) a plane matrix that cannot be inverted, (50020, 0) no
// interior point, (50030, 0) no boundary point on a ray; a failed ray while
// the polygon is refined leaves the side's midpoint as its point.
#pragma once

#include "mechanics/store/sc2_solveurs.hpp"
