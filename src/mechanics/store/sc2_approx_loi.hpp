// Piecewise-affine approximation of a law: each curved interval of a law is
// cut into chords whose signed area against the curve stays within a
// tolerance. The result is a law record of its own (limit state -1), not
// entered in the store; the creep-aware solver uses it.
#pragma once

#include <array>

#include "mechanics/store/sc2_gbd_loi.hpp"

// Largest magnitude of the signed area between a chord and the curve (1e-5 in single precision).
inline constexpr double precision_approximation = 9.999999747378752e-06;
// An interval narrower than this is not approximated; a remaining stretch narrower than this ends the chords.
inline constexpr double delta_epsilon_tolerance = 9.999999747378752e-06;
// Most pieces of the result.
inline constexpr int nb_max_intervalles_approximation = 1000;
// Limit-state number of the result.
inline constexpr int etat_limite_approximation = -1;

// Builds in loi_approximante a law of degree 1 (same material, limit state -1,
// hole type 2000, no bounds) that follows loi_approximee. Failures: (56000, 1
// or n) a curved first or last interval open on its side, (56010, 0) an
// interval could not be approximated, (56020, 0) the result cannot be built;
// 56030 is reported first when a 1001st piece would be needed. The result is
// an empty law after any failure. Reports as "Creation_Loi_Approximation_Aff_Par_Mor".
void creation_loi_approximation_aff_par_mor(const gbd_loi& loi_approximee, gbd_loi& loi_approximante,
                                            std::array<int, 2>& ier_2);
